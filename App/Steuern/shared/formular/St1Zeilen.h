// The pages of the main return as tables of binding rows, one row per field or pair: typed
// amounts, texts and yes/no pairs over the page's record, yes/no pairs that count the entries
// of an annex list, and fields shown read-only from the annexes. Each module declares its pages'
// rows; one driver runs a page in the exchange's direction, so that no page is a long function,
// and one runs the click on a pair's box, so that no module writes its pairs' handlers again.
#pragma once
#include <functional>
#include <span>
#include <vector>

#include "SteuerFormBasis.h"
#include "dervint/Bindung.h"

namespace st1zeilen {

enum class Art {
    Betrag,     // an amount typed over a member
    Text,       // a text typed over a member
    Wert,       // another value typed over a member (a mark, a date, a number)
    JaNein,     // a yes/no pair over a stored word (1 yes, 16 no)
    Anzahl,     // a yes/no pair that says whether an annex list has entries: shown only
    AusAnlage,  // fields filled from the annexes: shown only, their dialogs edit them
};

// Which form versions a row is on: the older forms, the 2012 form, or both.
enum class Gilt { Immer, NurNeu, NurAlt };

// How the stored word of a yes/no pair says its answer.
enum class Wort {
    NullIstNein,   // 0 is "nein", any other value "ja"; a box cleared again changes nothing
    EinsSechzehn,  // 1 is "ja", 16 "nein", 0 not answered; a box cleared again stores 0
};

// One row over the view `V` and the page's record `Z`. A row that is shown only runs when the
// page is shown; the others run in both directions.
template <class V, class Z>
struct Zeile {
    Art m_Art;
    int m_nId = 0;                    // the field; a pair: its "ja" box
    int m_nNeinId = 0;                // a pair: its "nein" box
    const char* m_Hinweis = nullptr;  // a counted pair: the hint of its read-only boxes
    Gilt m_Gilt = Gilt::Immer;
    std::function<void(CDataExchange*, V&, Z&, bool neu)> m_Austausch;
    bool m_bNurZeigen = false;     // shown only: a pair whose clicks change its word, a field another dialog edits
    bool m_bAuchGesperrt = false;  // written back also while the form shows the field disabled
    // A pair's click on its "ja" (true) or "nein" box: true when the stored answer changed.
    std::function<bool(V&, Z&, bool ja)> m_Klick{};

    bool NurAnzeige() const { return m_Art == Art::Anzahl || m_Art == Art::AusAnlage || m_bNurZeigen; }
    // The row is on the 2012 form only (or on the older forms only).
    Zeile NurNeu() const {
        Zeile z = *this;
        z.m_Gilt = Gilt::NurNeu;
        return z;
    }
    Zeile NurAlt() const {
        Zeile z = *this;
        z.m_Gilt = Gilt::NurAlt;
        return z;
    }
    // The row is shown, never written back (another dialog edits the member).
    Zeile Zeigen() const {
        Zeile z = *this;
        z.m_bNurZeigen = true;
        return z;
    }
    // The field is written back whatever its enabled state.
    Zeile AuchGesperrt() const {
        Zeile z = *this;
        z.m_bAuchGesperrt = true;
        return z;
    }
};

// A typed row from a binding of the dialogs' table (amount, text, yes/no pair, ...).
template <class V, class Z>
Zeile<V, Z> Gebunden(const CTBindung<Z>& b) {
    const Art art = b.m_Art == CTBindArt::JaNein   ? Art::JaNein
                    : b.m_Art == CTBindArt::Text   ? Art::Text
                    : b.m_Art == CTBindArt::Betrag ? Art::Betrag
                                                   : Art::Wert;
    return {art,     b.m_nId,     b.m_nNeinId,
            nullptr, Gilt::Immer, [b](CDataExchange* pDX, V& v, Z& z, bool) { b.m_Austausch(pDX, &v, v.GetFormData(), z); }};
}
template <class V, class Z>
Zeile<V, Z> Betrag(int id, double Z::*member) {
    return Gebunden<V, Z>(Bindung::Betrag<Z>(id, member));
}
template <class V, class Z>
Zeile<V, Z> Text(int id, PtString Z::*member) {
    return Gebunden<V, Z>(Bindung::Text<Z>(id, member));
}

// A row of the view's own over the record, in the exchange's direction (`neu`: the 2012 form).
template <class V, class Z>
Zeile<V, Z> Eigen(std::function<void(CDataExchange*, V&, Z&, bool neu)> fn) {
    return {Art::Wert, 0, 0, nullptr, Gilt::Immer, std::move(fn)};
}
template <class V, class Z>
Zeile<V, Z> Datum(int id, PtDate Z::*member) {
    return Gebunden<V, Z>(Bindung::Datum<Z>(id, member));
}

// The click on the "ja" (`aufJa`) or "nein" box of the pair `ja`/`nein` over `wort`: the other
// box cleared, the answer stored as `art` says; "ja" opens the items `folgen`, "nein" empties and
// closes them. True when the answer changed.
template <class V, class M>
bool KlickePaar(V& v, int ja, int nein, M& wort, Wort art, const std::vector<int>& folgen, bool aufJa) {
    const bool marked = aufJa ? v.ToggleJaNein(ja, nein) : v.ToggleJaNein(nein, ja);
    if (art == Wort::NullIstNein) {
        if (!marked) return false;
        wort = aufJa ? 1 : 0;
    } else {
        wort = CSteuerFormView::CheckState(marked, aufJa ? 1 : 16);
    }
    for (int id : folgen) {
        if (!aufJa) v.SetFormItemText(id, "");
        v.EnableFormItem(id, aufJa && wort == 1);
    }
    return true;
}

// A pair shown from the word `member` (1 yes, 16 no): its boxes' clicks change the word, so
// saving the page leaves it alone.
template <class V, class Z, class M>
Zeile<V, Z> JaNeinZeigen(int ja, int nein, M Z::*member) {
    Zeile<V, Z> z{Art::JaNein, ja, nein, nullptr, Gilt::Immer, [ja, nein, member](CDataExchange*, V& v, Z& ziel, bool) {
                      v.SetFormItemCheck(ja, (ziel.*member & 1) ? 1 : 0);
                      v.SetFormItemCheck(nein, (ziel.*member & 16) ? 1 : 0);
                  }};
    z.m_bNurZeigen = true;
    return z;
}
// ... whose clicks are the pair's own: "ja" stores 1, "nein" 16, a box cleared again 0.
template <class V, class Z, class M>
Zeile<V, Z> JaNeinKlick(int ja, int nein, M Z::*member) {
    Zeile<V, Z> z = JaNeinZeigen<V, Z>(ja, nein, member);
    z.m_Klick = [ja, nein, member](V& v, Z& ziel, bool aufJa) {
        return KlickePaar(v, ja, nein, ziel.*member, Wort::EinsSechzehn, {}, aufJa);
    };
    return z;
}

// A pair over the word `member` whose "ja" opens the items `folgen`; shown from the word (the
// box of the answer marked and closed, the other open), changed by its clicks only.
template <class V, class Z, class M>
Zeile<V, Z> JaNeinFolgen(int ja, int nein, M Z::*member, Wort art, std::vector<int> folgen) {
    Zeile<V, Z> z{Art::JaNein, ja, nein, nullptr, Gilt::Immer, [=](CDataExchange*, V& v, Z& ziel, bool) {
                      const auto w = ziel.*member;
                      const bool jaMarke = art == Wort::NullIstNein ? w != 0 : w == 1;
                      const bool neinMarke = art == Wort::NullIstNein ? w == 0 : w == 16;
                      v.SetFormItemCheck(ja, jaMarke ? 1 : 0);
                      v.SetFormItemCheck(nein, neinMarke ? 1 : 0);
                      v.EnableFormItem(ja, neinMarke || !jaMarke);
                      v.EnableFormItem(nein, jaMarke || !neinMarke);
                      for (int id : folgen) v.EnableFormItem(id, jaMarke);
                  }};
    z.m_bNurZeigen = true;
    z.m_Klick = [=](V& v, Z& ziel, bool aufJa) { return KlickePaar(v, ja, nein, ziel.*member, art, folgen, aufJa); };
    return z;
}

// The item `id` is open while one of the marks `a` and `b` of the record is set (shown only).
template <class V, class Z, class M>
Zeile<V, Z> OffenMit(int id, M Z::*a, M Z::*b) {
    Zeile<V, Z> z{Art::Wert, id,          0,
                  nullptr,   Gilt::Immer, [id, a, b](CDataExchange*, V& v, Z& ziel, bool) { v.EnableFormItem(id, ziel.*a || ziel.*b); }};
    z.m_bNurZeigen = true;
    return z;
}

// A pair marked "ja" while the list `set` of the record has entries, "nein" while it has none.
// With `hinweis` the boxes are read-only with it as their hint (no tick the next showing undoes).
template <class V, class Z, class S>
Zeile<V, Z> Anzahl(int ja, int nein, S Z::*set, const char* hinweis = nullptr) {
    return {Art::Anzahl, ja, nein, hinweis, Gilt::Immer, [ja, nein, set, hinweis](CDataExchange*, V& v, Z& z, bool) {
                const bool voll = (z.*set).GetNum() > 0;
                v.SetFormItemCheck(ja, voll ? 1 : 0);
                v.SetFormItemCheck(nein, voll ? 0 : 1);
                if (hinweis) v.NurAnzeige(ja, nein, hinweis);
            }};
}

// Fields the view fills from the annexes with `zeige` (its own member: the rows and the
// "siehe Anlageblatt" rule of a list; `neu`: the 2012 form).
template <class V, class Z>
Zeile<V, Z> AusAnlage(void (V::*zeige)(Z&, bool neu)) {
    return {Art::AusAnlage, 0, 0, nullptr, Gilt::Immer, [zeige](CDataExchange*, V& v, Z& z, bool neu) { (v.*zeige)(z, neu); }};
}

// Runs the rows of `seite` that are on the form (`neu`: the 2012 form) over `ziel`. Showing
// runs every row; saving runs the typed rows, and a field the form shows disabled (read-only,
// or computed) is never written back, a yes/no pair always is.
template <class V, class Z>
void Tausche(CDataExchange* pDX, V& view, std::span<const Zeile<V, Z>> seite, Z& ziel, bool neu) {
    for (const Zeile<V, Z>& z : seite) {
        if ((z.m_Gilt == Gilt::NurNeu && !neu) || (z.m_Gilt == Gilt::NurAlt && neu)) continue;
        if (pDX->m_bSaveAndValidate) {
            if (z.NurAnzeige()) continue;
            const CNItemBase* item = view.FindItem(z.m_nId);
            if (item && !item->m_bEnabled && z.m_Art != Art::JaNein && !z.m_bAuchGesperrt) continue;
        }
        z.m_Austausch(pDX, view, ziel, neu);
    }
}

// The row of `seite` whose pair has the box `id`; none.
template <class V, class Z>
const Zeile<V, Z>* Paar(std::span<const Zeile<V, Z>> seite, int id) {
    for (const Zeile<V, Z>& z : seite)
        if (z.m_Klick && (z.m_nId == id || z.m_nNeinId == id)) return &z;
    return nullptr;
}

// The click on box `id` of a pair of `seite` over `ziel`: true when its answer changed (the
// caller marks the document modified); false also when no pair of `seite` has the box.
template <class V, class Z>
bool Klick(V& view, std::span<const Zeile<V, Z>> seite, Z& ziel, int id) {
    const Zeile<V, Z>* z = Paar(seite, id);
    return z && z->m_Klick(view, ziel, z->m_nId == id);
}

}  // namespace st1zeilen
