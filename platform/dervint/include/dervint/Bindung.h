// A dialog's data exchange as a table: one row per control (control id, member, kind, format)
// and one generic controller that runs the rows in both directions, all or nothing, and tells
// the form which ids it binds so that a form lacking one refuses to open. A dialog class holds
// only what the table cannot say (its commands and checks across fields).
#pragma once
#include <functional>
#include <span>
#include <type_traits>
#include <vector>

#include "dervint/TDialog.h"

enum class CTBindArt { Text, Betrag, Prozent, Double, Integer, Datum, Mark, Combo, Liste };

// One row: `m_Austausch` runs the exchange helper of its kind on the member of the target.
template <class T>
struct CTBindung {
    int m_nId;
    CTBindArt m_Art;
    int m_nFormat;  // marks: the value the mark stands for; otherwise 0
    std::function<void(CDataExchange*, CNFormBase*, CNFormData*, T&)> m_Austausch;
};

// Rows, one function per kind; the member type decides the helper's overload.
namespace Bindung {

template <class T>
CTBindung<T> Text(int id, PtString T::*member) {
    return {id, CTBindArt::Text, 0,
            [id, member](CDataExchange* dx, CNFormBase* f, CNFormData* d, T& t) { _TDX_Text(dx, id, t.*member, d, f); }};
}
template <class T>
CTBindung<T> Betrag(int id, double T::*member) {
    return {id, CTBindArt::Betrag, 0,
            [id, member](CDataExchange* dx, CNFormBase* f, CNFormData* d, T& t) { _TDX_Betrag(dx, id, t.*member, d, f); }};
}
template <class T>
CTBindung<T> Prozent(int id, double T::*member) {
    return {id, CTBindArt::Prozent, 0,
            [id, member](CDataExchange* dx, CNFormBase* f, CNFormData* d, T& t) { _TDX_Prozent(dx, id, t.*member, d, f); }};
}
template <class T, class M>
CTBindung<T> Integer(int id, M T::*member) {
    return {id, CTBindArt::Integer, 0,
            [id, member](CDataExchange* dx, CNFormBase* f, CNFormData* d, T& t) { _TDX_Integer(dx, id, t.*member, d, f); }};
}
template <class T>
CTBindung<T> Datum(int id, PtDate T::*member) {
    return {id, CTBindArt::Datum, 0,
            [id, member](CDataExchange* dx, CNFormBase* f, CNFormData* d, T& t) { _TDX_Datum(dx, id, t.*member, d, f); }};
}
// A mark that stands for `value` of the member (radios of one group share the member).
template <class T, class M>
CTBindung<T> Mark(int id, M T::*member, std::type_identity_t<M> value) {
    return {id, CTBindArt::Mark, static_cast<int>(value),
            [id, member, value](CDataExchange* dx, CNFormBase* f, CNFormData* d, T& t) { _TDX_Mark(dx, id, t.*member, value, d, f); }};
}
template <class T>
CTBindung<T> Combo(int id, int T::*member) {
    return {id, CTBindArt::Combo, 0,
            [id, member](CDataExchange* dx, CNFormBase* f, CNFormData* d, T& t) { _TDX_ComboBox(dx, id, t.*member, d, f); }};
}
// A list whose rows the target itself exchanges (it is a TNLListExchange).
template <class T>
CTBindung<T> Liste(int id) {
    return {id, CTBindArt::Liste, 0, [id](CDataExchange* dx, CNFormBase* f, CNFormData* d, T& t) { _TDX_ListBox(dx, id, &t, d, f); }};
}

}  // namespace Bindung

// The generic controller: a form-file dialog whose exchange is its binding table over the
// target that Ziel() names (none: nothing is exchanged). `weitereIds` are ids the dialog's
// code addresses by hand (hints, buttons); the form must hold them as well.
template <class T>
class CTTabellenDialog : public CTDialog {
public:
    CTTabellenDialog(const std::string& formFile, CWnd* parent, std::span<const CTBindung<T>> tabelle, std::vector<int> weitereIds = {})
        : CTDialog(formFile, parent), m_Tabelle(tabelle), m_WeitereIds(std::move(weitereIds)) {}

    void DoDataExchange(CDataExchange* pDX) override {
        T* ziel = Ziel();
        if (!ziel) return;
        for (const CTBindung<T>& b : m_Tabelle) b.m_Austausch(pDX, this, GetFormData(), *ziel);
    }
    std::vector<int> GetGebundeneIds() const override {
        std::vector<int> ids = m_WeitereIds;
        for (const CTBindung<T>& b : m_Tabelle) ids.push_back(b.m_nId);
        return ids;
    }

protected:
    virtual T* Ziel() = 0;

private:
    std::span<const CTBindung<T>> m_Tabelle;
    std::vector<int> m_WeitereIds;
};
