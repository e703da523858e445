// A date field of a window of our own: the date is typed as text and read as every date field of
// the program reads it (dervint::ParseDatum: "15.05.2024", "15.5.2024", "15052024"), so a date is
// stored as typed whichever way it was typed. Up and Down step a day, Page Up and Page Down a
// month. A text that is no date is never taken for one: the field says why (Fehler()) and its
// date stays the last one read.
#pragma once
#include <QLineEdit>
#include <functional>
#include <string>

#include "odb/PtDate.h"

namespace dervint_qt {

class DatumEdit : public QLineEdit {
public:
    explicit DatumEdit(const PtDate& datum, QWidget* parent = nullptr);
    // The date of the text (the empty date for an empty text); while Gueltig() is false the last
    // date read.
    const PtDate& Datum() const { return m_Datum; }
    bool Gueltig() const { return m_Fehler.empty(); }
    // Why the text is no date, in German; empty when it is one.
    const std::string& Fehler() const { return m_Fehler; }
    void SetDatum(const PtDate& datum);
    // Called after each change of the text (typed, stepped or set), Datum() and Gueltig() read anew.
    void BeiAenderung(std::function<void()> f) { m_BeiAenderung = std::move(f); }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void Lies();
    PtDate m_Datum;
    std::string m_Fehler;
    std::function<void()> m_BeiAenderung;
};

}  // namespace dervint_qt
