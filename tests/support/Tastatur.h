// Keys typed as a user types them: each key goes to the widget that has the focus at that moment.
// A grid opens its cell editor on the first key, and the keys after it belong to the editor;
// QTest::keyClicks would send them all to the grid. Letters outside ASCII (ä, ö, ß) go as key
// events with their text, which QTest's own key table does not take.
#pragma once
#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>

namespace kvtest {

inline void TippeInsFokus(const QString& text) {
    for (const QChar c : text) {
        QWidget* w = QApplication::focusWidget();
        if (!w) return;
        if (c.unicode() < 0x80) {
            QTest::keyClick(w, c.toLatin1());
        } else {
            QKeyEvent druck(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QKeyEvent los(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &druck);
            QApplication::sendEvent(w, &los);
        }
        QApplication::processEvents();
    }
}

}  // namespace kvtest
