// The gift's selection lists: the owner hooks over the gift alternative, the columns, sets,
// sheets and totals of each list.
#include "PalvornAuswahllisten.h"

#include "PalvornDialogUmgebung.h"
#include "PalvornKapForderungDialog.h"
#include "PalvornRentenBlatt.h"
#include "PalvornVorschenk.h"
#include "SatzAuswahl.h"
#include "SteuernFormIds.h"
#include "ambrel/NFormView.h"
#include "dervint/Format.h"
#include "mfc/UiService.h"

namespace {
// Describes the gift's selection lists as tables over one shared dialog. Each table names form,
// grid, columns and question, and supplies functions that find the record set, open the edit sheet
// and, where given, add up the total or fill a cell. These functions reach the data through
// SchenkAlternative of the list and answer null, 0 or false when there is nothing to read. The
// farm list does more on closing: it brings the alternative's m_AnlageLaFo mark into line with its
// contents.
constexpr int kBearbeiten = 11200;
}  // namespace

// --- the owner ---

template <class R, class S>
SchenkStErklAlternative* CPalvornSatzAuswahl<R, S>::SchenkAlternative() const {
    // Asked from the surroundings at each call and not cached. It can be null, so whoever uses the
    // result has to check it first.
    return m_pUmgebung ? m_pUmgebung->GetSchenkStErklAlternative() : nullptr;
}

template <class R, class S>
PtBase* CPalvornSatzAuswahl<R, S>::Datenbank() const {
    SchenkStErklAlternative* alt = SchenkAlternative();
    return alt ? alt->GetDatabase() : nullptr;
}

template <class R, class S>
int CPalvornSatzAuswahl<R, S>::SpeichereEigner() {
    SchenkStErklAlternative* alt = SchenkAlternative();
    // Without an alternative there is nothing to store and the result is 0.
    return alt ? alt->StoreMap(1, 0) : 0;
}

template <class R, class S>
bool CPalvornSatzAuswahl<R, S>::EignerNurLesen() const {
    // Without surroundings the list counts as writable.
    return m_pUmgebung && m_pUmgebung->IstNurLesen();
}

// The cast gives null for no document or one of another class, and then no view is touched. A
// nonzero direction takes the controls' contents into the data, 0 shows the data in the controls.
// The result is 0 in either case, so a view whose update fails is not reported.
template <class R, class S>
int CPalvornSatzAuswahl<R, S>::UpdateDocViews(int direction) {
    // The gift's return forms are form views of the dialog's document, when it has one.
    if (auto* doc = dynamic_cast<CNDocument*>(this->GetDocument()))
        for (CNFormView* view : doc->GetViews()) view->UpdateData(direction ? TRUE : FALSE);
    return 0;
}

template <class R, class S>
void CPalvornSatzAuswahl<R, S>::Bewerte(R& record) {
    SchenkStErklAlternative* alt = SchenkAlternative();
    // Decided at compile time: record classes without a Calc that takes the gift date get an empty
    // body. The expression inside `requires` is never executed, so a null `alt` does no harm
    // there; the check below it covers the real call.
    if constexpr (requires { record.Calc(alt->m_SchenkungsDatum); }) {
        if (alt) record.Calc(alt->m_SchenkungsDatum);
    }
}

// The record-class part for the gift's own record classes.
template class CSteuerSatzAuswahl<ERBSNKVorschenk, ERBSNKVorschenkSet>;
template class CSteuerSatzAuswahl<SNKLaFo, SNKLaFoSet>;

// The member functions are defined in this source file and not in the header, so other files can
// link only to the instances listed here. A list over a new record class needs its own line.
template class CPalvornSatzAuswahl<ERBSNKWkBezuege, ERBSNKWkBezuegeSet>;
template class CPalvornSatzAuswahl<ERBSNKKapFord, ERBSNKKapFordSet>;
template class CPalvornSatzAuswahl<ERBSNKVorschenk, ERBSNKVorschenkSet>;
template class CPalvornSatzAuswahl<SNKLaFo, SNKLaFoSet>;

// --- benefits and burdens ---

namespace {
using RL = CPalvornRentenListe::Basis;

// The member pointer selects one of the alternative's three sets of the same class. The result
// points into the alternative and is valid only as long as that lives.
ERBSNKWkBezuegeSet* RentenSet(RL& l, ERBSNKWkBezuegeSet SchenkStErklAlternative::*set) {
    SchenkStErklAlternative* alt = l.SchenkAlternative();
    return alt ? &(alt->*set) : nullptr;
}

// Calls the selected calculation on the alternative; a list without one shows 0.
int RentenSumme(RL& l, int (SchenkStErklAlternative::*summe)()) {
    SchenkStErklAlternative* alt = l.SchenkAlternative();
    return alt ? (alt->*summe)() : 0;
}

// `art` tells the sheet which of the three lists the record belongs to. Donor and spouse are
// filled in through the callback; without surroundings both stay as the sheet set them.
bool RentenBlattZeigen(RL& l, PalvornRentenArt art, ERBSNKWkBezuege& record, bool neu) {
    CPalvornRentenBlatt blatt(art, &record, l.SchenkAlternative(), &l);
    return SteuerRentenBlatt(blatt, neu, [&l](CPalvornRentenBlatt& b) {
        if (PalvornDialogUmgebung* u = l.Umgebung()) u->GetSchenkerUndEhegatte(b.m_Schenker, b.m_Ehegatte);
    });
}

// Serves the three lists of benefits and burdens as their `vorbereite` step and sets the record's
// duration to lifelong.
void RentenLebenslang(ERBSNKWkBezuege& record) { record.m_wLaufzeit.Setze(ERBSNKWkBezuege::kLebenslang); }

// The `false` goes with the column order: burdens show the kind first and then the name, while the
// benefits list, which passes true, has the name first. Change the flag and the headings together.
bool LastZelle(ERBSNKWkBezuegeSet* set, int pos, int col, std::string& text, double& zahl) {
    return SteuerRentenZelle(set, pos, col, false, text, zahl);
}

// Shared by the two lists of burdens and therefore defined ahead of them. The widths add up to 100
// (40 + 40 + 20), as they do in the other lists here.
const std::vector<SteuerAuswahlSpalte> kLastSpalten = {
    {"Art der Last", 40, false}, {"Name des Berechtigten", 40, false}, {"Wert", 20, true}};
}  // namespace

// Set, sheet kind and total each name the benefits; they have to be changed together, or the list
// would show one set and add up another.
const CPalvornRentenListe::Art kPalvornWkBezuege{
    .formular = "*REN1.RRC",
    .grid = 16100,
    .titel = "Auswahl wiederkehrende Bezüge",
    .spalten = {{"Name des Schuldners", 40, false}, {"Art des Anspruchs", 40, false}, {"Kapitalwert", 20, true}},
    .standard = kBearbeiten,
    .frage = "Soll der Bezug wirklich gelöscht werden?",
    .set = [](RL& l) { return RentenSet(l, &SchenkStErklAlternative::m_objSetWkBezuege); },
    .blatt = [](RL& l, ERBSNKWkBezuege& r, bool neu) { return RentenBlattZeigen(l, PalvornRentenArt::WkBezuege, r, neu); },
    .summe = [](RL& l) { return RentenSumme(l, &SchenkStErklAlternative::CalcWkBezuege); },
    .zelle = [](ERBSNKWkBezuegeSet* set, int pos, int col, std::string& text,
                double& zahl) { return SteuerRentenZelle(set, pos, col, true, text, zahl); },
    .vorbereite = &RentenLebenslang,
};

// Differs from the usage burdens below only in title, set, sheet kind and total.
const CPalvornRentenListe::Art kPalvornLeistAuflagen{
    .formular = "*REN1.RRC",
    .grid = 16100,
    .titel = "Auswahl Leistungsauflagen",
    .spalten = kLastSpalten,
    .standard = kBearbeiten,
    .frage = "Soll die Verbindlichkeit wirklich gelöscht werden?",
    .set = [](RL& l) { return RentenSet(l, &SchenkStErklAlternative::m_objSetLeistAuflagen); },
    .blatt = [](RL& l, ERBSNKWkBezuege& r, bool neu) { return RentenBlattZeigen(l, PalvornRentenArt::LeistAuflagen, r, neu); },
    .summe = [](RL& l) { return RentenSumme(l, &SchenkStErklAlternative::CalcLeistAuflagen); },
    .zelle = &LastZelle,
    .vorbereite = &RentenLebenslang,
};

const CPalvornRentenListe::Art kPalvornNutzAuflagen{
    .formular = "*REN1.RRC",
    .grid = 16100,
    .titel = "Auswahl Nutzungsauflagen",
    .spalten = kLastSpalten,
    .standard = kBearbeiten,
    .frage = "Soll die Verbindlichkeit wirklich gelöscht werden?",
    .set = [](RL& l) { return RentenSet(l, &SchenkStErklAlternative::m_objSetNutzAuflagen); },
    .blatt = [](RL& l, ERBSNKWkBezuege& r, bool neu) { return RentenBlattZeigen(l, PalvornRentenArt::NutzAuflagen, r, neu); },
    .summe = [](RL& l) { return RentenSumme(l, &SchenkStErklAlternative::CalcNutzAuflagen); },
    .zelle = &LastZelle,
    .vorbereite = &RentenLebenslang,
};

// --- capital claims and obligations ---

namespace {
using KL = CPalvornKapFordListe::Basis;
}  // namespace

// The total comes from the alternative and not from the rows shown, so it covers what
// CalcKapitalforderungen takes into account.
const CPalvornKapFordListe::Art kPalvornKapForderungen{
    .formular = "*C3_1.RRC",
    .grid = 20010,
    .titel = "Auswahl Kapitalforderungen",
    .spalten = {{"Bezeichnung", 70, false}, {"Wert", 30, true}},
    .standard = IDOK,
    .frage = "Soll die Forderung wirklich gelöscht werden?",
    .set = [](KL& l) -> ERBSNKKapFordSet* {
        SchenkStErklAlternative* alt = l.SchenkAlternative();
        return alt ? &alt->m_objSetKapForderungen : nullptr;
    },
    .blatt =
        [](KL& l, ERBSNKKapFord& record, bool) {
            // The sheet works on the record passed in; only IDOK reports the edit as accepted.
            CPalvornKapForderungDialog blatt(&record, l.SchenkAlternative(), &l);
            return blatt.DoModal() == IDOK;
        },
    .summe =
        [](KL& l) {
            SchenkStErklAlternative* alt = l.SchenkAlternative();
            return alt ? alt->CalcKapitalforderungen() : 0;
        },
    .rechnen = false,  // the sheet's OK valued it
};

// Same form and record class as the capital claims, but over the set of assumed debts and with its
// own dialog class.
const CPalvornKapFordListe::Art kPalvornUebernVerb{
    .formular = "*C3_1.RRC",
    .grid = 20010,
    .titel = "Auswahl Übernommene Verbindlichkeiten",
    .spalten = {{"Bezeichnung", 75, false}, {"Wert", 25, true}},
    .standard = IDOK,
    .frage = "Soll die Schuld wirklich gelöscht werden?",
    .set = [](KL& l) -> ERBSNKKapFordSet* {
        SchenkStErklAlternative* alt = l.SchenkAlternative();
        return alt ? &alt->m_objSetUebernVerb : nullptr;
    },
    .blatt =
        [](KL& l, ERBSNKKapFord& record, bool) {
            // The arguments stand in another order than for the claims dialog: list, record,
            // alternative.
            CPalvornUebernVerbDialog blatt(&l, &record, l.SchenkAlternative());
            return blatt.DoModal() == IDOK;
        },
    .summe =
        [](KL& l) {
            SchenkStErklAlternative* alt = l.SchenkAlternative();
            return alt ? alt->CalcUebernVerb() : 0;
        },
    .rechnen = false,
};

// --- earlier gifts ---

const CPalvornVorschenkListe::Art kPalvornVorschenk{
    .formular = "*A1.RRC",
    .grid = 20010,
    .titel = "Auswahl Schenkungen",
    .spalten = {{"Zuwendung", 78, false}, {"Datum", 22, false}},
    .standard = kBearbeiten,
    .frage = "Soll die Schenkung wirklich gelöscht werden?",
    .set = [](CPalvornVorschenkListe::Basis& l) -> ERBSNKVorschenkSet* {
        // This list has no `summe`, as both of its columns are text.
        SchenkStErklAlternative* alt = l.SchenkAlternative();
        return alt ? &alt->m_objSetERBSNKVorschenk : nullptr;
    },
    .blatt =
        [](CPalvornVorschenkListe::Basis& l, ERBSNKVorschenk& record, bool neu) {
            // The form has to be chosen before DoModal, which opens the dialog with it.
            CPalvornVorschenkDialog blatt(&l, &record);
            // An existing gift of a declaration on the 2012 forms opens on their layout; a new one
            // always on the sheet's own.
            if (!neu && PalvornFormulare2012(l.SchenkAlternative())) blatt.SetFormular("*A1_B12.RRC");
            return blatt.DoModal() == IDOK;
        },
    .zelle =
        [](ERBSNKVorschenkSet* set, int pos, int col, std::string& text, double&) {
            // False means that there is no such row; the text is then left untouched.
            if (!set) return false;
            auto r = set->Fetch(pos);
            if (!r) return false;
            // Column 0 is the description, and every other column gets the date of acquisition.
            text = col == 0 ? r->m_Bezeichnung.Str() : dervint::FormatDatum(r->m_Erwerb);
            return true;
        },
    .rechnen = false,
};

// --- farms ---

namespace {
namespace LAFO1 = FormIds::LAFO1;
// Each row ties a form field to a member of the farm record, as text or as an amount. A new field
// on the form needs a row here to reach the record.
const CTBindung<SNKLaFo> kLaFo[] = {
    Bindung::Text<SNKLaFo>(LAFO1::Lage, &SNKLaFo::m_Bezeichnung),
    Bindung::Text<SNKLaFo>(LAFO1::Finanzamt, &SNKLaFo::m_Finanzamt),
    Bindung::Text<SNKLaFo>(LAFO1::Aktenzeichen, &SNKLaFo::m_Aktenzeichen),
    Bindung::Betrag<SNKLaFo>(LAFO1::Wert, &SNKLaFo::m_Wert),
    Bindung::Betrag<SNKLaFo>(LAFO1::Beguenstigt, &SNKLaFo::m_WertBeguenstigt),
};
}  // namespace

CPalvornLaFoVermoegenDialog::CPalvornLaFoVermoegenDialog(SNKLaFo* farm, CWnd* parent)
    : CTSatzTabellenDialog<SNKLaFo>(LAFO1::kFormFile, parent, kLaFo), m_pLaFo(farm) {}

BOOL CPalvornLaFoVermoegenDialog::OnInitDialog() {
    // The base goes first so that the title set afterwards is the one that stays. The 0 returned
    // tells the dialog code not to move the focus to the default control.
    CTSatzTabellenDialog<SNKLaFo>::OnInitDialog();
    SetWindowText("Land- und Forstwirtschaftliches Vermögen");
    return 0;
}

const CPalvornLaFoListe::Art kPalvornLaFo{
    .formular = "*LAFO.RRC",
    .grid = 16100,
    .titel = "Land- und forstwirtschaftliches Vermögen",
    .spalten = {{"Lage des Betriebs", 44, false}, {"Finanzamt", 30, false}, {"Wert", 26, true}},
    .standard = IDOK,
    .frage = "Soll das Vermögen wirklich gelöscht werden?",
    .set = [](CPalvornLaFoListe::Basis& l) -> SNKLaFoSet* {
        SchenkStErklAlternative* alt = l.SchenkAlternative();
        return alt ? &alt->m_objSetLaFo : nullptr;
    },
    .blatt =
        [](CPalvornLaFoListe::Basis& l, SNKLaFo& record, bool) {
            // The list itself is the parent window, so the sheet opens above it.
            CPalvornLaFoVermoegenDialog dialog(&record, &l);
            return dialog.DoModal() == IDOK;
        },
    .summe =
        [](CPalvornLaFoListe::Basis& l) {
            SchenkStErklAlternative* alt = l.SchenkAlternative();
            if (!alt) return 0;
            // The farm total depends on the recipient. Without surroundings both names stay empty
            // and the calculation runs with them.
            PtString name, vorname;
            if (PalvornDialogUmgebung* u = l.Umgebung()) u->GetBeschenkter(name, vorname);
            return alt->CalcLaFoWertInland(name, vorname);
        },
    .zelle =
        [](SNKLaFoSet* set, int pos, int col, std::string& text, double& zahl) {
            if (!set) return false;
            auto r = set->Fetch(pos);
            if (!r) return false;
            // The text is set only for the first two columns. `zahl` is set for each column, but
            // only the third is declared as a number.
            if (col == 0) text = r->m_Bezeichnung.Str();
            if (col == 1) text = r->m_Finanzamt.Str();
            zahl = r->m_Wert;
            return true;
        },
    .rechnen = false,
};

// Accepting keeps the new farms; only the cancel path takes them back.
void CPalvornLaFoAuswahlDialog::OnOK() { Schliesse(IDOK); }
void CPalvornLaFoAuswahlDialog::OnCancel() {
    // Without a cancel button, closing the window counts as accepting, so new farms stay and
    // nothing below runs.
    if (!HatAbbrechen()) return OnOK();  // × and Escape as "Schließen"
    // What "Neu" added goes again before the mark follows the list.
    if (!m_bNurLesen && HatEigner() && VerwirfNeue() == 1) NachAenderung(0);
    // Example: the list was empty, one farm was added and the user cancels. Once the farm has been
    // dropped, Schliesse counts 0 and the mark becomes "nein"; in the reverse order it would have
    // become "ja".
    Schliesse(IDCANCEL);
}

// Both ways of closing end here, so the mark is adjusted after a cancel too. A read-only list, or
// one without an alternative, only closes.
void CPalvornLaFoAuswahlDialog::Schliesse(int code) {
    SchenkStErklAlternative* alt = SchenkAlternative();
    if (alt && !m_bNurLesen) {
        // The choice follows the list: "ja" with a farm in it, else "nein"; stored only when it changes.
        const antwort::Antwort mark = Anzahl() > 0 ? antwort::Antwort::Ja : antwort::Antwort::Nein;
        // Compares first, so that opening and closing the list unchanged does not store the
        // alternative.
        if (antwort::Lies<&SchenkStErklAlternative::m_AnlageLaFo>(*alt) != mark) {
            alt->m_AnlageLaFo.Setze(mark);
            // The result of storing goes to MeldeSpeichern; the dialog closes whatever it is.
            MeldeSpeichern(SpeichereEigner(), "Die Erklärungsalternative");
        }
    }
    EndDialog(code);
    // Comes after the mark has been set, so the forms show its new value; 0 means from the data to
    // the controls.
    UpdateDocViews(0);
}
