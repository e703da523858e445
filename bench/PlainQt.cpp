// The baseline of a program start: a Qt program that makes its application object and exits at
// once, linked against the Qt libraries of a desktop program (widgets, GUI, core).
#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return 0;
}
