// The inheritance module's selection lists of claims, loans, benefits and other liabilities.
#include "QuemAuswahllisten.h"

#include <algorithm>
#include <type_traits>

#include "KapForderungDialog.h"
#include "QuemFormBasis.h"
#include "QuemFormIds.h"
#include "WkBezuegeDialog.h"
#include "mfc/UiService.h"

namespace {
constexpr int kBearbeiten = 11200;  // the default button of the lists opened with a row to edit

// A new item under a contract in favour of a third party goes to that party, not the heirs.
bool QuemOhneDritten(const ERBVermoegensgegenstand& item) { return item.m_bVertragZugDritter == 0; }
// Debts are shared whether or not the item has a contract in favour of a third party.
bool QuemTeilenImmer(const ERBVermoegensgegenstand&) { return true; }
// Gives a benefit or liability record the lifetime term as its starting value; both lists of this
// record class use it as their preparation step.
void QuemLebenslang(ERBSNKWkBezuege& record) { record.m_wLaufzeit.Setze(ERBSNKWkBezuege::kLebenslang); }

// Common to the benefit sheet and the liability sheet, which is why the sheet type is a template
// parameter. The spouse lookup of the list is handed on to the sheet when the list has one, so the
// sheet itself needs no knowledge of the document.
template <class D>
bool QuemRentenBlattZeigen(CSteuerAuswahlDialog& liste, D& blatt, bool neu) {
    return SteuerRentenBlatt(blatt, neu, [&](D& b) {
        if (liste.m_Ehegatte) liste.m_Ehegatte(b.m_Ehegatte);
    });
}
}  // namespace

// A list is described by data and small callbacks; the list class does the work. The callbacks ask
// the list for its alternative on each call and cope with its absence: no set, and a total of 0.
// The column widths add up to 100, here 70 and 30, as they do in the other three lists.
const CQuemKapFordListe::Art kQuemKapitalforderungen{
    .formular = "*KAP1.RRC",
    .grid = 16100,
    .titel = "Auswahl Kapitalforderungen",
    .spalten = {{"Bezeichnung", 70, false}, {"Wert", 30, true}},
    .standard = IDOK,
    .frage = "Soll die Forderung wirklich gelöscht werden?",
    .set = [](CQuemKapFordListe::Basis& l) -> ERBSNKKapFordSet* {
        ERBStErklAlternative* alt = l.Alternative();
        return alt ? &alt->m_objSetERBKapFord : nullptr;
    },
    .blatt =
        [](CQuemKapFordListe::Basis& l, ERBSNKKapFord& record, bool) {
            // The sheet works directly on the list's record, and true is returned for OK only.
            // Whether the record is new makes no difference to this sheet, so that argument is
            // ignored.
            CSteuerKapForderungDialog blatt(&record, l.Alternative(), &l);
            return blatt.DoModal() == IDOK;
        },
    .summe =
        [](CQuemKapFordListe::Basis& l) {
            ERBStErklAlternative* alt = l.Alternative();
            return alt ? alt->CalcKapitalforderungen() : 0;
        },
    .teilen = &QuemOhneDritten,
};

// Loans use the same record class as the capital claims and so the same list type, but live in
// their own set, have their own total and their own sheet.
const CQuemKapFordListe::Art kQuemDarlehen{
    .formular = "*C3_1.RRC",
    .grid = 20010,
    .titel = "Auswahl Darlehen",
    .spalten = {{"Bezeichnung", 75, false}, {"Wert", 25, true}},
    .standard = IDOK,
    .frage = "Soll die Schuld wirklich gelöscht werden?",
    .set = [](CQuemKapFordListe::Basis& l) -> ERBSNKKapFordSet* {
        ERBStErklAlternative* alt = l.Alternative();
        return alt ? &alt->m_objSetERBDarlehen : nullptr;
    },
    .blatt =
        [](CQuemKapFordListe::Basis& l, ERBSNKKapFord& record, bool) {
            ERBStErklAlternative* alt = l.Alternative();
            // The sheet is also told which version of the debt rules applies, derived from the
            // alternative.
            CSteuerDarlehenDialog blatt(&l, &record, SteuerSchuldenVersion(alt), alt);
            return blatt.DoModal() == IDOK;
        },
    .summe =
        [](CQuemKapFordListe::Basis& l) {
            ERBStErklAlternative* alt = l.Alternative();
            return alt ? alt->CalcDarlehensschulden() : 0;
        },
    .rechnen = false,  // the sheet's OK computed it
    .teilen = &QuemTeilenImmer,
};

// Benefits and other liabilities share record class, form and grid. What keeps them apart is the
// set, the sheet, the total and the flag given to SteuerRentenZelle.
const CQuemRentenListe::Art kQuemWkBezuege{
    .formular = "*REN1.RRC",
    .grid = 16100,
    .titel = "Auswahl wiederkehrende Bezüge",
    .spalten = {{"Verpflichteter", 40, false}, {"Art des Anspruchs", 40, false}, {"Kapitalwert", 20, true}},
    .standard = kBearbeiten,
    .frage = "Soll der Bezug wirklich gelöscht werden?",
    .set = [](CQuemRentenListe::Basis& l) -> ERBSNKWkBezuegeSet* {
        ERBStErklAlternative* alt = l.Alternative();
        return alt ? &alt->m_objSetERBWkBezuege : nullptr;
    },
    .blatt =
        [](CQuemRentenListe::Basis& l, ERBSNKWkBezuege& record, bool neu) {
            CSteuerWkBezuegeDialog blatt(&record, l.Alternative(), &l);
            return QuemRentenBlattZeigen(l, blatt, neu);
        },
    .summe =
        [](CQuemRentenListe::Basis& l) {
            ERBStErklAlternative* alt = l.Alternative();
            return alt ? alt->CalcWkBezuege() : 0;
        },
    .zelle = [](ERBSNKWkBezuegeSet* set, int pos, int col, std::string& text,
                double& zahl) { return SteuerRentenZelle(set, pos, col, true, text, zahl); },
    .teilen = &QuemOhneDritten,
    .vorbereite = &QuemLebenslang,
};

// Mirrors kQuemWkBezuege on the liabilities set, with two differences in behaviour: the item is
// shared without looking at a third-party contract, and the sheet receives the version of the debt
// rules.
const CQuemRentenListe::Art kQuemSonstVerb{
    .formular = "*REN1.RRC",
    .grid = 16100,
    .titel = "Auswahl sonstige Verbindlichkeiten",
    .spalten = {{"Bezeichnung", 40, false}, {"Name des Gläubigers", 40, false}, {"Wert", 20, true}},
    .standard = kBearbeiten,
    .frage = "Soll die Verbindlichkeit wirklich gelöscht werden?",
    .set = [](CQuemRentenListe::Basis& l) -> ERBSNKWkBezuegeSet* {
        ERBStErklAlternative* alt = l.Alternative();
        return alt ? &alt->m_objSetERBSonstVerb : nullptr;
    },
    .blatt =
        [](CQuemRentenListe::Basis& l, ERBSNKWkBezuege& record, bool neu) {
            ERBStErklAlternative* alt = l.Alternative();
            CSteuerSonstVerbDialog blatt(&record, alt, &l, SteuerSchuldenVersion(alt));
            return QuemRentenBlattZeigen(l, blatt, neu);
        },
    .summe =
        [](CQuemRentenListe::Basis& l) {
            ERBStErklAlternative* alt = l.Alternative();
            return alt ? alt->CalcSonstSchulden() : 0;
        },
    .zelle = [](ERBSNKWkBezuegeSet* set, int pos, int col, std::string& text,
                double& zahl) { return SteuerRentenZelle(set, pos, col, false, text, zahl); },
    .teilen = &QuemTeilenImmer,
    .vorbereite = &QuemLebenslang,
};

// The button id is looked up in two steps because the lists are of two different types, one per
// record class. The result says whether the button belongs to a list, not how the dialog ended:
// closing the list with Cancel still returns true, while an unknown id opens nothing and gives
// false.
bool QuemZeigeAuswahlliste(unsigned id, CDocument* document, CWnd* parent) {
    namespace F = FormIds::ERB_MB12_1;
    // NachlassVerbind, for example, yields kQuemDarlehen here and leaves renten null, so one list
    // at most is opened.
    const CQuemKapFordListe::Art* kapFord = id == F::KapitalForderung  ? &kQuemKapitalforderungen
                                            : id == F::NachlassVerbind ? &kQuemDarlehen
                                                                       : nullptr;
    const CQuemRentenListe::Art* renten = id == F::WkBezuege ? &kQuemWkBezuege : id == F::SonstigeVerbind ? &kQuemSonstVerb : nullptr;
    if (kapFord) {
        CQuemKapFordListe d(*kapFord, document, parent);
        d.DoModal();
    } else if (renten) {
        CQuemRentenListe d(*renten, document, parent);
        d.DoModal();
    } else {
        return false;
    }
    return true;
}
