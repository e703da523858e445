// The fonts the tests measure text in, pinned: the application font is DejaVu Sans (installed
// by scripts/setup.sh, package fonts-dejavu-core) and the faces the forms and grids name ("Arial",
// "MS Sans Serif", ...) are read as it, whatever other fonts the machine has. Without the pin a
// font package installed later (a metric-compatible Arial, say) changed what the tests measured.
#pragma once
#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <string>

namespace kvtest {

constexpr const char* kTestSchrift = "DejaVu Sans";

// Call once the application exists. Gives the family the font resolves to, kTestSchrift when
// the font is installed.
inline std::string PinneSchriften() {
    for (const char* name : {"Arial", "Helvetica", "MS Sans Serif", "MS Shell Dlg", "MS Shell Dlg 2", "Tahoma", "Verdana", "Segoe UI"})
        QFont::insertSubstitution(QString::fromLatin1(name), QString::fromLatin1(kTestSchrift));
    QFont font(QString::fromLatin1(kTestSchrift), 9);
    QApplication::setFont(font);
    return QFontInfo(QApplication::font()).family().toStdString();
}

}  // namespace kvtest
