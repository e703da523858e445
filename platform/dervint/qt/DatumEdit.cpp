// The date field of the windows of our own (see DatumEdit.h).
#include "dervint_qt/DatumEdit.h"

#include <QDate>
#include <QKeyEvent>

#include "dervint/Format.h"

namespace dervint_qt {

namespace {
QString Text(const PtDate& d) { return QString::fromStdString(dervint::FormatDatum(d)); }
}  // namespace

DatumEdit::DatumEdit(const PtDate& datum, QWidget* parent) : QLineEdit(parent), m_Datum(datum) {
    setPlaceholderText(QStringLiteral("TT.MM.JJJJ"));
    setText(Text(datum));
    connect(this, &QLineEdit::textChanged, this, [this] { Lies(); });
}

void DatumEdit::SetDatum(const PtDate& datum) {
    m_Datum = datum;
    setText(Text(datum));  // reads it back and tells
}

void DatumEdit::Lies() {
    PtDate d;
    const std::string eingabe = text().trimmed().toStdString();
    if (dervint::ParseDatum(eingabe, d)) {
        m_Datum = d;
        m_Fehler.clear();
    } else {
        m_Fehler = "„" + dervint::Sichtbar(eingabe) + "“ ist kein gültiges Datum (TT.MM.JJJJ, das Jahr vierstellig)";
    }
    if (m_BeiAenderung) m_BeiAenderung();
}

void DatumEdit::keyPressEvent(QKeyEvent* e) {
    const int k = e->key();
    if ((k == Qt::Key_Up || k == Qt::Key_Down || k == Qt::Key_PageUp || k == Qt::Key_PageDown) && Gueltig()) {
        QDate q = m_Datum.IsEmpty() ? QDate::currentDate() : QDate(m_Datum.GetYear(), m_Datum.GetMonth(), m_Datum.GetDay());
        if (!m_Datum.IsEmpty()) {
            const int schritt = k == Qt::Key_Up || k == Qt::Key_PageUp ? 1 : -1;
            q = k == Qt::Key_Up || k == Qt::Key_Down ? q.addDays(schritt) : q.addMonths(schritt);
        }
        if (q.isValid()) SetDatum(PtDate(q.year(), q.month(), q.day()));
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void DatumEdit::focusOutEvent(QFocusEvent* e) {
    // A date read is shown in its whole form ("15052024" as 15.05.2024), so that what is kept can
    // be seen; a text that is no date stays as typed, to be mended.
    if (Gueltig() && text() != Text(m_Datum)) {
        const QSignalBlocker still(this);
        setText(Text(m_Datum));
    }
    QLineEdit::focusOutEvent(e);
}

}  // namespace dervint_qt
