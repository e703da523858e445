// A dialog's data exchange as a table: one row per control (control id, member, kind, format,
// whether it must be filled in and when it is enabled) and one generic controller that runs the
// rows in both directions, all or nothing, and tells the form which ids it binds so that a form
// lacking one refuses to open. A dialog class holds only what the table cannot say (its
// commands and checks across fields).
#pragma once
#include <any>
#include <functional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "benvar/JaNein.h"
#include "dervint/TDialog.h"

enum class CTBindArt { Text, Betrag, Prozent, Double, Integer, Datum, Mark, Combo, Liste, JaNein };

template <class T>
class CTFormZustand;

namespace Bindung {
// A pair's exchange (the stored word of benvar::JaNein, 0 not answered): loading marks the box of
// the word; saving writes the word of the marks, whatever the boxes' enabled state (a pair that
// follows other records is shown disabled and still says what it says).
void TauscheJaNein(CDataExchange* pDX, CNFormBase& form, int ja, int nein, int& wort);
void TauscheJaNein(CDataExchange* pDX, CNFormBase& form, int ja, int nein, unsigned short& wort);
}  // namespace Bindung

// One row: `m_Austausch` runs the exchange helper of its kind on the member of the target. A
// yes/no pair is one row over two boxes and one word.
// Pflicht() and AktivWenn() add to a row: Bindung::Text<A>(id, &A::m_Name).Pflicht("Name").
// Tausche runs a table over a form that is no table dialog (a form view's page).
template <class T>
struct CTBindung {
    using Bedingung = std::function<bool(const CTFormZustand<T>&)>;

    int m_nId;
    CTBindArt m_Art;
    int m_nFormat;  // marks: the value the mark stands for; otherwise 0
    std::function<void(CDataExchange*, CNFormBase*, CNFormData*, T&)> m_Austausch;
    std::any m_Member;                    // the bound member (M T::*), so that conditions find its marks
    const char* m_Pflichtfeld = nullptr;  // must be filled in: the field's name in the message
    Bedingung m_Aktiv;                    // when the control is enabled; none: the form decides
    int m_nNeinId = 0;                    // a yes/no pair: the id of its "nein" box (m_nId is "ja")

    // The field must be filled in (a mark of its group chosen) while it is enabled; OK then
    // names it and stores nothing.
    CTBindung Pflicht(const char* feldname) const {
        CTBindung b = *this;
        b.m_Pflichtfeld = feldname;
        return b;
    }
    // The control is enabled while `bedingung` holds, on what the dialog shows at the time.
    CTBindung AktivWenn(Bedingung bedingung) const {
        CTBindung b = *this;
        b.m_Aktiv = std::move(bedingung);
        return b;
    }
    // ... while `member` has the value `wert` (as its marks in the dialog show it).
    template <class M>
    CTBindung AktivWenn(M T::*member, std::type_identity_t<M> wert) const {
        return AktivWenn([member, wert](const CTFormZustand<T>& z) { return z.Wert(member) == wert; });
    }
    // ... while the mark `markId` is marked.
    CTBindung AktivWennMarkiert(int markId) const {
        return AktivWenn([markId](const CTFormZustand<T>& z) { return z.Markiert(markId); });
    }
};

// What an enabling condition sees: the marks of the form as the user left them, and the
// target's members. A member bound to marks has the value of its marked mark (0 for a check
// box of its own left clear); other members have their stored value until OK writes them.
template <class T>
class CTFormZustand {
public:
    CTFormZustand(const CNFormBase& form, const T& ziel, std::span<const CTBindung<T>> tabelle)
        : m_Form(form), m_Ziel(ziel), m_Tabelle(tabelle) {}

    bool Markiert(int id) const { return m_Form.GetFormItemCheck(id) == 1; }
    const T& Ziel() const { return m_Ziel; }
    const CNFormBase& Form() const { return m_Form; }

    template <class M>
    M Wert(M T::*member) const {
        if constexpr (std::is_arithmetic_v<M> || std::is_enum_v<M>) {
            bool allein = false;
            for (const CTBindung<T>& b : m_Tabelle) {
                if (b.m_Art == CTBindArt::JaNein) {
                    const auto* m = std::any_cast<M T::*>(&b.m_Member);
                    if (m && *m == member && m_Form.FindItem(b.m_nId))
                        return static_cast<M>((Markiert(b.m_nId) ? benvar::JaNein::Ja : 0) |
                                              (Markiert(b.m_nNeinId) ? benvar::JaNein::Nein : 0));
                    continue;
                }
                if (b.m_Art != CTBindArt::Mark) continue;
                const auto* m = std::any_cast<M T::*>(&b.m_Member);
                const CNItemBase* item = m && *m == member ? m_Form.FindItem(b.m_nId) : nullptr;
                if (!item) continue;
                if (item->m_nCheck) return static_cast<M>(b.m_nFormat);
                if (item->GetKind() == CNItemKind::Check && b.m_nFormat == 1) allein = true;
            }
            if (allein) return static_cast<M>(0);
        }
        return m_Ziel.*member;
    }

private:
    const CNFormBase& m_Form;
    const T& m_Ziel;
    std::span<const CTBindung<T>> m_Tabelle;
};

// Rows, one function per kind; the member type decides the helper's overload.
namespace Bindung {

template <class T>
CTBindung<T> Text(int id, PtString T::*member) {
    return {id,     CTBindArt::Text,
            0,      [id, member](CDataExchange* dx, CNFormBase* f, CNFormData* d, T& t) { _TDX_Text(dx, id, t.*member, d, f); },
            member, nullptr,
            {}};
}
template <class T>
CTBindung<T> Betrag(int id, double T::*member) {
    return {id,     CTBindArt::Betrag,
            0,      [id, member](CDataExchange* dx, CNFormBase* f, CNFormData* d, T& t) { _TDX_Betrag(dx, id, t.*member, d, f); },
            member, nullptr,
            {}};
}
template <class T>
CTBindung<T> Prozent(int id, double T::*member) {
    return {id,     CTBindArt::Prozent,
            0,      [id, member](CDataExchange* dx, CNFormBase* f, CNFormData* d, T& t) { _TDX_Prozent(dx, id, t.*member, d, f); },
            member, nullptr,
            {}};
}
template <class T, class M>
CTBindung<T> Integer(int id, M T::*member) {
    return {id,     CTBindArt::Integer,
            0,      [id, member](CDataExchange* dx, CNFormBase* f, CNFormData* d, T& t) { _TDX_Integer(dx, id, t.*member, d, f); },
            member, nullptr,
            {}};
}
template <class T>
CTBindung<T> Datum(int id, PtDate T::*member) {
    return {id,     CTBindArt::Datum,
            0,      [id, member](CDataExchange* dx, CNFormBase* f, CNFormData* d, T& t) { _TDX_Datum(dx, id, t.*member, d, f); },
            member, nullptr,
            {}};
}
// A mark that stands for `value` of the member (radios of one group share the member).
template <class T, class M>
CTBindung<T> Mark(int id, M T::*member, std::type_identity_t<M> value) {
    return {id,
            CTBindArt::Mark,
            static_cast<int>(value),
            [id, member, value](CDataExchange* dx, CNFormBase* f, CNFormData* d, T& t) { _TDX_Mark(dx, id, t.*member, value, d, f); },
            member,
            nullptr,
            {}};
}
template <class T>
CTBindung<T> Combo(int id, int T::*member) {
    return {id,     CTBindArt::Combo,
            0,      [id, member](CDataExchange* dx, CNFormBase* f, CNFormData* d, T& t) { _TDX_ComboBox(dx, id, t.*member, d, f); },
            member, nullptr,
            {}};
}
// A yes/no pair: the boxes `ja` and `nein` over the word `member` (1 yes, 16 no, 0 open).
template <class T, class M>
CTBindung<T> JaNein(int ja, int nein, M T::*member) {
    CTBindung<T> b{
        ja,     CTBindArt::JaNein,
        0,      [ja, nein, member](CDataExchange* dx, CNFormBase* f, CNFormData*, T& t) { TauscheJaNein(dx, *f, ja, nein, t.*member); },
        member, nullptr,
        {}};
    b.m_nNeinId = nein;
    return b;
}
// A list whose rows the target itself exchanges (it is a TNLListExchange).
template <class T>
CTBindung<T> Liste(int id) {
    return {id, CTBindArt::Liste, 0, [id](CDataExchange* dx, CNFormBase* f, CNFormData* d, T& t) { _TDX_ListBox(dx, id, &t, d, f); },
            {}, nullptr,          {}};
}

}  // namespace Bindung

namespace Bindung {

// Whether the item holds no entry: a blank text field, a combo box with no choice, a mark left
// clear (for a radio: no radio of its group marked).
bool IstLeer(const CNFormBase& form, const CNItemBase& item);
// The message for a required field left empty: names the field, says nothing was stored.
std::string PflichtMeldung(const char* feldname, const CNItemBase& item);

}  // namespace Bindung

namespace Bindung {

// Runs `tabelle` over `ziel` in the exchange's direction on `form`: a control the form shows
// disabled (read-only, or computed) is never written back; a yes/no pair always is.
template <class T, class Form, size_t N>
void Tausche(CDataExchange* pDX, Form& form, const CTBindung<T> (&tabelle)[N], T& ziel) {
    for (const CTBindung<T>& b : tabelle) {
        const CNItemBase* item = form.FindItem(b.m_nId);
        if (pDX->m_bSaveAndValidate && item && !item->m_bEnabled && b.m_Art != CTBindArt::JaNein) continue;
        b.m_Austausch(pDX, &form, form.GetFormData(), ziel);
    }
}

}  // namespace Bindung

// The generic controller: a form-file dialog whose exchange is its binding table over the
// target that Ziel() names (none: nothing is exchanged). `weitereIds` are ids the dialog's
// code addresses by hand (hints, buttons); the form must hold them as well.
// Rows with an enabling condition are enabled after loading, after every click in the dialog
// and after every change of a field's text or choice; a disabled control is never written; a
// required enabled field left empty fails OK with a message naming it and the cursor in it, and
// then nothing is written at all (the exchange is all or nothing).
template <class T>
class CTTabellenDialog : public CTDialog {
public:
    CTTabellenDialog(const std::string& formFile, CWnd* parent, std::span<const CTBindung<T>> tabelle, std::vector<int> weitereIds = {})
        : CTDialog(formFile, parent), m_Tabelle(tabelle), m_WeitereIds(std::move(weitereIds)) {}

    void DoDataExchange(CDataExchange* pDX) override {
        T* ziel = Ziel();
        if (!ziel) return;
        if (!pDX->m_bSaveAndValidate) {
            for (const CTBindung<T>& b : m_Tabelle) b.m_Austausch(pDX, this, GetFormData(), *ziel);
            AktualisiereAktiv();
            return;
        }
        AktualisiereAktiv();
        for (const CTBindung<T>& b : m_Tabelle) {
            const CNItemBase* item = FindItem(b.m_nId);
            if (item && !item->m_bEnabled && b.m_Art != CTBindArt::JaNein) continue;
            if (item && b.m_Pflichtfeld && Bindung::IstLeer(*this, *item)) {
                pDX->Fail(b.m_nId, Bindung::PflichtMeldung(b.m_Pflichtfeld, *item));
                continue;
            }
            // An amount the target never holds below 0 refuses a negative entry.
            const auto* betrag = b.m_Art == CTBindArt::Betrag ? std::any_cast<double T::*>(&b.m_Member) : nullptr;
            if (betrag && NieNegativ(*ziel, ziel->**betrag))
                _TDX_BetragAbNull(pDX, b.m_nId, ziel->**betrag, GetFormData(), this);
            else
                b.m_Austausch(pDX, this, GetFormData(), *ziel);
        }
        if (pDX->m_bFailed && pDX->m_idFailed) SetFocus(pDX->m_idFailed);
    }
    // Enables the rows that have a condition as it holds now.
    void AktualisiereAktiv() {
        const T* ziel = Ziel();
        if (!ziel) return;
        const CTFormZustand<T> zustand(*this, *ziel, m_Tabelle);
        for (const CTBindung<T>& b : m_Tabelle)
            if (b.m_Aktiv && FindItem(b.m_nId)) EnableFormItem(b.m_nId, b.m_Aktiv(zustand) ? 1 : 0);
    }
    void OnFormItemClicked(int) override { AktualisiereAktiv(); }
    void OnFormItemChanged(int) override { AktualisiereAktiv(); }
    std::vector<int> GetGebundeneIds() const override {
        std::vector<int> ids = m_WeitereIds;
        for (const CTBindung<T>& b : m_Tabelle) {
            ids.push_back(b.m_nId);
            if (b.m_nNeinId) ids.push_back(b.m_nNeinId);
        }
        return ids;
    }

protected:
    virtual T* Ziel() = 0;
    // Whether the amount `betrag` of the target takes no negative entry (a dialog over records
    // asks what the record allows); here every amount may be negative.
    virtual bool NieNegativ(T&, const double&) { return false; }

private:
    std::span<const CTBindung<T>> m_Tabelle;
    std::vector<int> m_WeitereIds;
};
