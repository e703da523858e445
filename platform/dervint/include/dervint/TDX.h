// Data exchange between form items and members, one item and one member per call, in the
// exchange's direction. Loading shows the member in the item; saving writes the item back.
// An item the form does not have leaves its member alone, and so does a number field whose
// text the user did not touch (an amount shown rounded keeps its exact stored value). A text
// that is no valid number or date fails the exchange; a saving exchange queues its writes on the
// CDataExchange, which carries them out only when no control failed (CDataExchange::Commit).
#pragma once
#include <type_traits>

#include "ambrel/ListExchange.h"
#include "ambrel/NDialog.h"
#include "dervint/Meldungen.h"
#include "odb/PtDate.h"
#include "odb/PtString.h"

namespace dervint {
// Whether a saving exchange may queue a write into `ziel`: a local of the exchange's own run is
// gone when it commits, so the field fails (with a German message) instead. Hand-written
// writes of a form check their targets with it too; a value made for one exchange is held by
// CDataExchange::Halte.
bool ZielHaltbar(CDataExchange* pDX, int id, const void* ziel);

}  // namespace dervint

void _TDX_Text(CDataExchange* pDX, int id, PtString& value, CNFormData* = nullptr, CNFormBase* form = nullptr, int = 0, int = 0);
// Amounts: 0 shows empty; the typed zero 0.0001 shows "0,00"; typing 0 stores 0.0001.
void _TDX_Betrag(CDataExchange* pDX, int id, double& value, CNFormData* = nullptr, CNFormBase* form = nullptr, int = 0, int = 0);
// The same for an amount no entry can make negative (costs, values of assets): a negative one is
// refused with a German message and the member kept.
void _TDX_BetragAbNull(CDataExchange* pDX, int id, double& value, CNFormData* = nullptr, CNFormBase* form = nullptr);
// Amounts whose typed zero the caller keeps in a flag: typing 0 stores 0 and sets the flag,
// emptying the field stores 0 and clears it.
void _TDX_BetragNull(CDataExchange* pDX, int id, double& value, bool& typedZero, CNFormData* = nullptr, CNFormBase* form = nullptr, int = 0,
                     int = 0);
void _TDX_BetragNull(CDataExchange* pDX, int id, double& value, unsigned short& typedZero, CNFormData* = nullptr,
                     CNFormBase* form = nullptr, int = 0, int = 0);
void _TDX_BetragNullAbNull(CDataExchange* pDX, int id, double& value, unsigned short& typedZero, CNFormData* = nullptr,
                           CNFormBase* form = nullptr);
// Percentages with two to four decimals ("33,3333"); 0 shows empty.
void _TDX_Prozent(CDataExchange* pDX, int id, double& value, CNFormData* = nullptr, CNFormBase* form = nullptr, int = 0, int = 0);
void _TDX_Double(CDataExchange* pDX, int id, double& value, CNFormData* = nullptr, CNFormBase* form = nullptr, int = 0, int = 0);
void _TDX_Integer(CDataExchange* pDX, int id, short& value, CNFormData* = nullptr, CNFormBase* form = nullptr, int = 0, int = 0);
void _TDX_Integer(CDataExchange* pDX, int id, unsigned short& value, CNFormData* = nullptr, CNFormBase* form = nullptr, int = 0, int = 0);
void _TDX_Integer(CDataExchange* pDX, int id, int& value, CNFormData* = nullptr, CNFormBase* form = nullptr, int = 0, int = 0);
void _TDX_Long(CDataExchange* pDX, int id, long& value, CNFormData* = nullptr, CNFormBase* form = nullptr, int = 0, int = 0);
void _TDX_Long(CDataExchange* pDX, int id, int& value, CNFormData* = nullptr, CNFormBase* form = nullptr, int = 0, int = 0);
// The same within a range: a number outside it is refused with a German message naming the range,
// and the member kept.
void _TDX_Integer(CDataExchange* pDX, int id, int& value, const dervint::Zahlbereich& bereich, CNFormBase* form);
void _TDX_Integer(CDataExchange* pDX, int id, unsigned short& value, const dervint::Zahlbereich& bereich, CNFormBase* form);
void _TDX_Long(CDataExchange* pDX, int id, long& value, const dervint::Zahlbereich& bereich, CNFormBase* form);
void _TDX_Prozent(CDataExchange* pDX, int id, double& value, const dervint::Zahlbereich& bereich, CNFormBase* form);
void _TDX_Datum(CDataExchange* pDX, int id, PtDate& value, CNFormData* = nullptr, CNFormBase* form = nullptr, int = 0, int = 0);
// A count kept in an amount member (employees): shown without decimals when whole, with at most
// two otherwise; a negative count is refused.
void _TDX_Anzahl(CDataExchange* pDX, int id, double& value, CNFormData* = nullptr, CNFormBase* form = nullptr, int = 0, int = 0);
// A dialog's own state shown by marks (a radio group or a check box over no record): never
// stored, and a type of its own, so that a mark binds only this, a stored answer or a stored
// choice, never a plain number (which may be a record's word the mark would read its own way).
template <class V>
class CTDialogWert {
public:
    constexpr CTDialogWert(V wert = V{}) : m_Wert(wert) {}
    constexpr operator V() const { return m_Wert; }
    constexpr CTDialogWert& operator=(V wert) {
        m_Wert = wert;
        return *this;
    }
    // The value for the marks' exchange.
    constexpr V& Wort() { return m_Wert; }

private:
    V m_Wert;
};

namespace dervint::detail {
// Marks: the item is marked when the word equals `markValue`. Saving a marked item stores
// `markValue`; an unmarked radio leaves the word to the marked radio of its group; an unmarked
// check box stores 0 when `markValue` is 1 (a check box of its own) and leaves the word alone
// otherwise. Only the typed marks below and in dervint/Bindung.h call it.
void TauscheMarke(CDataExchange* pDX, int id, unsigned short& wort, unsigned short markValue, CNFormBase* form);
void TauscheMarke(CDataExchange* pDX, int id, int& wort, int markValue, CNFormBase* form);
void TauscheMarke(CDataExchange* pDX, int id, bool& wort, bool markValue, CNFormBase* form);
}  // namespace dervint::detail

// A mark over a dialog's own state: ticked for `markValue`.
template <class V>
void _TDX_Mark(CDataExchange* pDX, int id, CTDialogWert<V>& value, std::type_identity_t<V> markValue, CNFormData* = nullptr,
               CNFormBase* form = nullptr) {
    dervint::detail::TauscheMarke(pDX, id, value.Wort(), markValue, form);
}
// Combo box: the 0-based position of the choice, -1 for none.
void _TDX_ComboBox(CDataExchange* pDX, int id, int& position, CNFormData* = nullptr, CNFormBase* form = nullptr, int = 0, int = 0);
// List box: loading asks `rows` for row 0, 1, ... until it answers 0; saving hands each row's
// text back to it. Rows edited in place reach it through the form (CNFormBase::EditListRow).
void _TDX_ListBox(CDataExchange* pDX, int id, TNLListExchange* rows, CNFormData* = nullptr, CNFormBase* form = nullptr, int = 0, int = 0);
