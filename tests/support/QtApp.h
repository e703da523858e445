// The application object of a widget test program whose main makes none: made at first use and
// kept to the end. Every test of the program goes through here, so there is never a second one
// (a second application object overwrites Qt's process-wide state and leaks the first's).
#pragma once

#include <QApplication>

namespace kvtest {

inline QApplication* QtApp() {
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) return app;
    static int argc = 1;
    static char name[] = "test";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* app = new QApplication(argc, argv);
    return app;
}

}  // namespace kvtest
