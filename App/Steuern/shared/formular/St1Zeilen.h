// The pages of the main return as tables of binding rows, one row per field or pair: typed
// amounts, texts and yes/no pairs over the page's record, yes/no pairs that count the entries
// of an annex list, and fields shown read-only from the annexes. Each row is a binding row of the
// dialogs (CTBindung: its control, member, a pair's "nein" box and word, the items its answer
// opens); a main-return row adds only what binding rows cannot say: the form versions it is on,
// what the view shows itself, and whether a pair is answered by its clicks. Each module declares
// its pages' rows; one driver runs a page in the exchange's direction, so that no page is a long
// function, and one runs the click on a pair's box, so that no module writes its pairs' handlers
// again.
#pragma once
#include <functional>
#include <span>
#include <type_traits>
#include <vector>

#include "SteuerFormBasis.h"
#include "Wertpruefung.h"
#include "dervint/Bindung.h"

namespace st1zeilen {

enum class Art {
    Betrag,     // an amount typed over a member
    Text,       // a text typed over a member
    Wert,       // another value typed over a member (a mark, a date, a number)
    JaNein,     // a yes/no pair over a stored word (benvar::JaNein)
    Anzahl,     // a yes/no pair that says whether an annex list has entries: shown only
    AusAnlage,  // fields filled from the annexes: shown only, their dialogs edit them
};

// Which form versions a row is on: the older forms, the 2012 form, or both.
enum class Gilt { Immer, NurNeu, NurAlt };

// How the stored word of a yes/no pair says its answer: CTJaNein (Bindung::JaNeinWort knows it).
using Wort = CTJaNein;

// One row over the view `V` and the page's record `Z`. A row that is shown only runs when the
// page is shown; the others run in both directions.
template <class V, class Z>
struct Zeile {
    using Eigen = std::function<void(CDataExchange*, V&, Z&, bool neu)>;

    Art m_Art;
    CTBindung<Z> m_Bindung;           // the control over the member; a row of the view's own: its ids only
    const char* m_Hinweis = nullptr;  // a counted pair: the hint of its read-only boxes
    Gilt m_Gilt = Gilt::Immer;
    Eigen m_Eigen{};               // what the view shows itself (`neu`: the 2012 form); none: the binding's exchange
    bool m_bNurZeigen = false;     // shown only: a pair whose clicks change its word, a field another dialog edits
    bool m_bAuchGesperrt = false;  // written back also while the form shows the field disabled
    bool m_bKlick = false;         // a pair answered by the clicks on its boxes

    int Id() const { return m_Bindung.id; }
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

// The ids of a row the view runs itself (`nein`: a pair's "nein" box).
template <class Z>
CTBindung<Z> Ids(int id, int nein = 0) {
    CTBindung<Z> b{CTBindArt::Liste, id, 0, {}, {}};
    b.nein = nein;
    return b;
}

// A row of the view's own.
template <class V, class Z>
Zeile<V, Z> Ansicht(Art art, CTBindung<Z> ids, typename Zeile<V, Z>::Eigen eigen, const char* hinweis = nullptr) {
    Zeile<V, Z> z{art, std::move(ids), hinweis};
    z.m_Eigen = std::move(eigen);
    return z;
}

// A typed row from a binding of the dialogs' table (amount, text, yes/no pair, ...).
template <class V, class Z>
Zeile<V, Z> Gebunden(const CTBindung<Z>& b) {
    const Art art = b.IstPaar() ? Art::JaNein : b.art == CTBindArt::Text ? Art::Text : b.art == CTBindArt::Betrag ? Art::Betrag : Art::Wert;
    return {art, b};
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
    return Ansicht<V, Z>(Art::Wert, Ids<Z>(0), std::move(fn));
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
    // A word of "0 is nein" keeps its answer while neither box is ticked.
    if (art == Wort::NullIstNein && !marked) return false;
    wort = static_cast<M>(Bindung::KlickWort(art, aufJa, marked, static_cast<int>(wort)));
    const bool offen = aufJa && Bindung::Marken(art, static_cast<int>(wort)).ja;
    for (int id : folgen) {
        if (!aufJa) v.SetFormItemText(id, "");
        v.EnableFormItem(id, offen);
    }
    return true;
}

// A pair answered by its clicks, `b`: shown from its word, never taken back (the clicks store it).
template <class V, class Z>
Zeile<V, Z> KlickPaar(CTBindung<Z> b) {
    Zeile<V, Z> z{Art::JaNein, std::move(b)};
    z.m_bNurZeigen = true;
    z.m_bKlick = true;
    return z;
}

// A pair shown from the word `member` (each box its bit): its boxes' clicks change the word, so
// saving the page leaves it alone.
template <class V, class Z, class M>
Zeile<V, Z> JaNeinZeigen(int ja, int nein, M Z::*member) {
    Zeile<V, Z> z = KlickPaar<V, Z>(Bindung::JaNein<Z>(ja, nein, member));
    z.m_bKlick = false;
    return z;
}
// ... whose clicks are the pair's own: the clicked box is the answer, a box cleared again none.
// Shown as the answer is read (1 "ja", 16 "nein", any other word neither box), so that a word no
// click writes shows no "ja" that the computation does not see.
template <class V, class Z, class M>
Zeile<V, Z> JaNeinKlick(int ja, int nein, M Z::*member) {
    return KlickPaar<V, Z>(Bindung::JaNein<Z>(ja, nein, member, CTJaNein::Eindeutig));
}

// A pair over the word `member` whose "ja" opens the items `folgen`; shown from the word (the
// box of the answer marked and closed, the other open), changed by its clicks only.
template <class V, class Z, class M>
Zeile<V, Z> JaNeinFolgen(int ja, int nein, M Z::*member, Wort art, std::vector<int> folgen) {
    return KlickPaar<V, Z>(Bindung::JaNein<Z>(ja, nein, member, art).Folgen(std::move(folgen)));
}

// The item `id` is open while one of the marks `a` and `b` of the record is ticked, each read
// through its declaration (antwort::Ja; shown only).
template <class V, class Z>
Zeile<V, Z> OffenMit(int id, bool (*a)(const Z&), bool (*b)(const Z&)) {
    Zeile<V, Z> z =
        Ansicht<V, Z>(Art::Wert, Ids<Z>(id), [id, a, b](CDataExchange*, V& v, Z& ziel, bool) { v.EnableFormItem(id, a(ziel) || b(ziel)); });
    z.m_bNurZeigen = true;
    return z;
}

// A pair marked "ja" while the list `set` of the record has entries, "nein" while it has none.
// With `hinweis` the boxes are read-only with it as their hint (no tick the next showing undoes).
template <class V, class Z, class S>
Zeile<V, Z> Anzahl(int ja, int nein, S Z::*set, const char* hinweis = nullptr) {
    return Ansicht<V, Z>(
        Art::Anzahl, Ids<Z>(ja, nein),
        [ja, nein, set, hinweis](CDataExchange*, V& v, Z& z, bool) {
            const bool voll = (z.*set).GetNum() > 0;
            v.SetFormItemCheck(ja, voll ? 1 : 0);
            v.SetFormItemCheck(nein, voll ? 0 : 1);
            if (hinweis) v.NurAnzeige(ja, nein, hinweis);
        },
        hinweis);
}

// Fields the view fills from the annexes with `zeige` (its own member: the rows and the
// "siehe Anlageblatt" rule of a list; `neu`: the 2012 form).
template <class V, class Z>
Zeile<V, Z> AusAnlage(void (V::*zeige)(Z&, bool neu)) {
    return Ansicht<V, Z>(Art::AusAnlage, Ids<Z>(0), [zeige](CDataExchange*, V& v, Z& z, bool neu) { (v.*zeige)(z, neu); });
}

// Shows pair `z` that its clicks answer from its word in `ziel`; a pair whose answer opens items
// shows the box of the answer closed and the other open, and the items open with "ja".
template <class V, class Z>
void ZeigeKlickPaar(V& v, const Zeile<V, Z>& z, const Z& ziel) {
    const CTBindung<Z>& b = z.m_Bindung;
    const CTJaNeinMarken m = Bindung::Marken(b.WortIn(ziel), b.Antwort(ziel));
    v.SetFormItemCheck(b.id, m.ja ? 1 : 0);
    v.SetFormItemCheck(b.nein, m.nein ? 1 : 0);
    if (b.folgen.empty()) return;
    v.EnableFormItem(b.id, m.nein || !m.ja);
    v.EnableFormItem(b.nein, m.ja || !m.nein);
    for (int id : b.folgen) v.EnableFormItem(id, m.ja);
}

// The amount member of the row `b` over `ziel` when no entry of it can be negative (as the check
// of stored values knows it: costs, values of assets); none otherwise.
template <class Z>
double* BetragAbNull(const CTBindung<Z>& b, Z& ziel) {
    if constexpr (std::is_base_of_v<MapBase, Z>) {
        const auto* glied = b.art == CTBindArt::Betrag ? std::any_cast<double Z::*>(&b.glied) : nullptr;
        if (glied && steuercalc::NieNegativ(ziel, &(ziel.**glied))) return &(ziel.**glied);
    }
    return nullptr;
}

// Runs the rows of `seite` that are on the form (`neu`: the 2012 form) over `ziel`. Showing
// runs every row; saving runs the typed rows, and a field the form shows disabled (read-only,
// or computed) is never written back, a yes/no pair always is. A negative entry in an amount
// that is never below 0 is refused, as in the dialogs.
template <class V, class Z>
void Tausche(CDataExchange* pDX, V& view, std::span<const Zeile<V, Z>> seite, Z& ziel, bool neu) {
    for (const Zeile<V, Z>& z : seite) {
        if ((z.m_Gilt == Gilt::NurNeu && !neu) || (z.m_Gilt == Gilt::NurAlt && neu)) continue;
        if (pDX->m_bSaveAndValidate) {
            if (z.NurAnzeige()) continue;
            const CNItemBase* item = view.FindItem(z.Id());
            if (item && !item->m_bEnabled && z.m_Art != Art::JaNein && !z.m_bAuchGesperrt) continue;
        }
        if (z.m_Eigen)
            z.m_Eigen(pDX, view, ziel, neu);
        else if (z.m_Art == Art::JaNein && z.m_bNurZeigen)
            ZeigeKlickPaar(view, z, ziel);
        else if (double* betrag = pDX->m_bSaveAndValidate ? BetragAbNull(z.m_Bindung, ziel) : nullptr)
            _TDX_BetragAbNull(pDX, z.m_Bindung.id, *betrag, view.GetFormData(), &view);
        else
            z.m_Bindung.austausch(pDX, &view, view.GetFormData(), ziel);
    }
}

// The row of `seite` whose pair has the box `id`; none.
template <class V, class Z>
const Zeile<V, Z>* Paar(std::span<const Zeile<V, Z>> seite, int id) {
    for (const Zeile<V, Z>& z : seite)
        if (z.m_bKlick && (z.m_Bindung.id == id || z.m_Bindung.nein == id)) return &z;
    return nullptr;
}

// The click on box `id` of a pair of `seite` over `ziel`: true when its answer changed (the
// caller marks the document modified); false also when no pair of `seite` has the box.
template <class V, class Z>
bool Klick(V& view, std::span<const Zeile<V, Z>> seite, Z& ziel, int id) {
    const Zeile<V, Z>* z = Paar(seite, id);
    if (!z) return false;
    const CTBindung<Z>& b = z->m_Bindung;
    int wort = b.Antwort(ziel);
    const bool geaendert = KlickePaar(view, b.id, b.nein, wort, b.WortIn(ziel), b.folgen, b.id == id);
    if (geaendert) b.SetzeAntwort(ziel, wort);
    return geaendert;
}

}  // namespace st1zeilen
