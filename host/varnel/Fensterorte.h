// Where each kind of window was last: a form window of the MDI area or a form dialog opens where
// the user left the last one of its kind in this session, and not wherever the free space happens
// to be among the windows open at that moment. Each kind keeps its own place.
#pragma once
#include <QObject>
#include <QRect>
#include <QString>
#include <map>

class QWidget;

class Fensterorte : public QObject {
public:
    // The kind of a window: its class, its form (the help page it names) and its title without
    // the name of the person or record it shows ("Anlage Erwerber - Berger, Anna").
    static QString Art(const QWidget& fenster, const QString& titel);
    // Puts `fenster` where the last window of `art` was: its position, with `groesse` its size
    // too. False when no window of that kind was seen yet (it is left where it is).
    bool Setze(QWidget& fenster, const QString& art, bool groesse) const;
    // From now on the place of `fenster`, wherever it is moved or sized, is the place of `art`.
    void Verfolge(QWidget& fenster, const QString& art);
    // The place kept for a kind; empty when none.
    QRect Ort(const QString& art) const;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    std::map<QString, QRect> m_Orte;
};
