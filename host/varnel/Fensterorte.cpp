// Places of the desktop's windows by kind, for the session.
#include "Fensterorte.h"

#include <QEvent>
#include <QVariant>
#include <QWidget>

namespace {
const char* const kArt = "fensterart";
}  // namespace

QString Fensterorte::Art(const QWidget& fenster, const QString& titel) {
    QString ohneName = titel;
    if (const qsizetype i = ohneName.indexOf(QStringLiteral(" - ")); i >= 0) ohneName.truncate(i);
    return QString::fromUtf8(fenster.metaObject()->className()) + '|' + fenster.property("hilfeseite").toString() + '|' + ohneName;
}

bool Fensterorte::Setze(QWidget& fenster, const QString& art, bool groesse) const {
    const QRect ort = Ort(art);
    if (ort.isNull()) return false;
    // The place is kept with the frame (pos()), so that a top-level dialog does not creep by
    // its frame each time.
    fenster.move(ort.topLeft());
    if (groesse) fenster.resize(ort.size());
    return true;
}

void Fensterorte::Verfolge(QWidget& fenster, const QString& art) {
    fenster.setProperty(kArt, art);
    fenster.installEventFilter(this);
}

QRect Fensterorte::Ort(const QString& art) const {
    const auto it = m_Orte.find(art);
    return it == m_Orte.end() ? QRect() : it->second;
}

bool Fensterorte::eventFilter(QObject* o, QEvent* e) {
    if (e->type() != QEvent::Move && e->type() != QEvent::Resize) return false;
    auto* w = qobject_cast<QWidget*>(o);
    // A maximized or minimized window says nothing about where the user put it.
    if (!w || !w->isVisible() || (w->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))) return false;
    const QString art = w->property(kArt).toString();
    if (!art.isEmpty()) m_Orte[art] = QRect(w->pos(), w->size());
    return false;
}
