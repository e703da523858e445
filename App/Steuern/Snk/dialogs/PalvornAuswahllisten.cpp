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
constexpr int kBearbeiten = 11200;
}  // namespace

// --- the owner ---

template <class R, class S>
SchenkStErklAlternative* CPalvornSatzAuswahl<R, S>::SchenkAlternative() const {
    return GetPalvornDialogUmgebung()->GetSchenkStErklAlternative();
}

template <class R, class S>
PtBase* CPalvornSatzAuswahl<R, S>::Datenbank() const {
    SchenkStErklAlternative* alt = SchenkAlternative();
    return alt ? alt->GetDatabase() : nullptr;
}

template <class R, class S>
int CPalvornSatzAuswahl<R, S>::SpeichereEigner() {
    SchenkStErklAlternative* alt = SchenkAlternative();
    return alt ? alt->StoreMap(1, 0) : 0;
}

template <class R, class S>
bool CPalvornSatzAuswahl<R, S>::EignerNurLesen() const {
    return GetPalvornDialogUmgebung()->IstNurLesen();
}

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
    if constexpr (requires { record.Calc(alt->m_SchenkungsDatum); }) {
        if (alt) record.Calc(alt->m_SchenkungsDatum);
    }
}

// The record-class part for the gift's own record classes.
template class CSteuerSatzAuswahl<ERBSNKVorschenk, ERBSNKVorschenkSet>;
template class CSteuerSatzAuswahl<SNKLaFo, SNKLaFoSet>;

template class CPalvornSatzAuswahl<ERBSNKWkBezuege, ERBSNKWkBezuegeSet>;
template class CPalvornSatzAuswahl<ERBSNKKapFord, ERBSNKKapFordSet>;
template class CPalvornSatzAuswahl<ERBSNKVorschenk, ERBSNKVorschenkSet>;
template class CPalvornSatzAuswahl<SNKLaFo, SNKLaFoSet>;

// --- benefits and burdens ---

namespace {
const char* RentenTitel(PalvornRentenListe l) {
    switch (l) {
        case PalvornRentenListe::WkBezuege:
            return "Auswahl wiederkehrende Bezüge";
        case PalvornRentenListe::LeistAuflagen:
            return "Auswahl Leistungsauflagen";
        case PalvornRentenListe::NutzAuflagen:
            return "Auswahl Nutzungsauflagen";
    }
    return "";
}
std::vector<SteuerAuswahlSpalte> RentenSpalten(PalvornRentenListe l) {
    if (l == PalvornRentenListe::WkBezuege)
        return {{"Name des Schuldners", 40, false}, {"Art des Anspruchs", 40, false}, {"Kapitalwert", 20, true}};
    return {{"Art der Last", 40, false}, {"Name des Berechtigten", 40, false}, {"Wert", 20, true}};
}
}  // namespace

CPalvornRentenAuswahlDialog::CPalvornRentenAuswahlDialog(PalvornRentenListe liste, CDocument* doc, CWnd* parent)
    : CPalvornSatzAuswahl("*REN1.RRC", 16100, RentenTitel(liste), RentenSpalten(liste), kBearbeiten, doc, parent), m_Liste(liste) {}

ERBSNKWkBezuegeSet* CPalvornRentenAuswahlDialog::Set() {
    SchenkStErklAlternative* alt = SchenkAlternative();
    if (!alt) return nullptr;
    switch (m_Liste) {
        case PalvornRentenListe::WkBezuege:
            return &alt->m_objSetWkBezuege;
        case PalvornRentenListe::LeistAuflagen:
            return &alt->m_objSetLeistAuflagen;
        case PalvornRentenListe::NutzAuflagen:
            return &alt->m_objSetNutzAuflagen;
    }
    return nullptr;
}

bool CPalvornRentenAuswahlDialog::Zelle(int pos, int col, std::string& text, double& zahl) {
    ERBSNKWkBezuegeSet* set = Set();
    if (!set) return false;
    auto r = set->Fetch(pos);
    if (!r) return false;
    const bool schuldnerZuerst = m_Liste == PalvornRentenListe::WkBezuege;
    if (col == 0) text = (schuldnerZuerst ? r->m_Schuldner : r->m_Bezeichnung).Str();
    if (col == 1) text = (schuldnerZuerst ? r->m_Bezeichnung : r->m_Schuldner).Str();
    zahl = r->m_Kapitalwert;
    return true;
}

const char* CPalvornRentenAuswahlDialog::Frage() const {
    return m_Liste == PalvornRentenListe::WkBezuege ? "Soll der Bezug wirklich gelöscht werden?"
                                                    : "Soll die Verbindlichkeit wirklich gelöscht werden?";
}

bool CPalvornRentenAuswahlDialog::Blatt(ERBSNKWkBezuege& record, bool neu) {
    const PalvornRentenArt art = m_Liste == PalvornRentenListe::WkBezuege       ? PalvornRentenArt::WkBezuege
                                 : m_Liste == PalvornRentenListe::LeistAuflagen ? PalvornRentenArt::LeistAuflagen
                                                                                : PalvornRentenArt::NutzAuflagen;
    CPalvornRentenBlatt blatt(art, &record, SchenkAlternative(), this);
    if (blatt.GetLesefehler() != 0) {
        AfxMessageBox("Die Personen des Eintrags können nicht gelesen werden; er wird nicht geöffnet.", MB_OK | MB_ICONWARNING);
        return false;
    }
    if (!neu) blatt.KonvertiereAlter();
    GetPalvornDialogUmgebung()->GetSchenkerUndEhegatte(blatt.m_Schenker, blatt.m_Ehegatte);
    return blatt.DoModal() == IDOK;
}

int CPalvornRentenAuswahlDialog::Summe() {
    SchenkStErklAlternative* alt = SchenkAlternative();
    if (!alt) return 0;
    switch (m_Liste) {
        case PalvornRentenListe::WkBezuege:
            return alt->CalcWkBezuege();
        case PalvornRentenListe::LeistAuflagen:
            return alt->CalcLeistAuflagen();
        case PalvornRentenListe::NutzAuflagen:
            return alt->CalcNutzAuflagen();
    }
    return 0;
}

// --- capital claims and obligations ---

CPalvornKapFordAuswahlDialog::CPalvornKapFordAuswahlDialog(CDocument* doc, CWnd* parent)
    : CPalvornKapFordAuswahlDialog("Auswahl Kapitalforderungen", 70, doc, parent) {}

CPalvornKapFordAuswahlDialog::CPalvornKapFordAuswahlDialog(const char* titel, int breite, CDocument* doc, CWnd* parent)
    : CPalvornSatzAuswahl("*C3_1.RRC", 20010, titel, {{"Bezeichnung", breite, false}, {"Wert", 100 - breite, true}}, IDOK, doc, parent) {}

ERBSNKKapFordSet* CPalvornKapFordAuswahlDialog::Set() {
    SchenkStErklAlternative* alt = SchenkAlternative();
    return alt ? &alt->m_objSetKapForderungen : nullptr;
}

bool CPalvornKapFordAuswahlDialog::Zelle(int pos, int col, std::string& text, double& zahl) {
    return SteuerBezeichnungUndWert(Set(), pos, col, text, zahl);
}

bool CPalvornKapFordAuswahlDialog::Blatt(ERBSNKKapFord& record, bool) {
    CPalvornKapForderungDialog blatt(&record, SchenkAlternative(), this);
    return blatt.DoModal() == IDOK;
}

int CPalvornKapFordAuswahlDialog::Summe() {
    SchenkStErklAlternative* alt = SchenkAlternative();
    return alt ? alt->CalcKapitalforderungen() : 0;
}

CPalvornUebernVerbAuswahlDialog::CPalvornUebernVerbAuswahlDialog(CDocument* doc, CWnd* parent, ERBSNKKapFordSet* set)
    : CPalvornKapFordAuswahlDialog("Auswahl Übernommene Verbindlichkeiten", 75, doc, parent), m_pObjSet(set) {}

ERBSNKKapFordSet* CPalvornUebernVerbAuswahlDialog::Set() {
    if (m_pObjSet) return m_pObjSet;
    SchenkStErklAlternative* alt = SchenkAlternative();
    return alt ? &alt->m_objSetUebernVerb : nullptr;
}

bool CPalvornUebernVerbAuswahlDialog::Blatt(ERBSNKKapFord& record, bool) {
    CPalvornUebernVerbDialog blatt(this, &record, SchenkAlternative());
    return blatt.DoModal() == IDOK;
}

int CPalvornUebernVerbAuswahlDialog::Summe() {
    SchenkStErklAlternative* alt = SchenkAlternative();
    // Another set than the gift's own has no total in the alternative.
    if (!alt || (m_pObjSet && m_pObjSet != &alt->m_objSetUebernVerb)) return 0;
    return alt->CalcUebernVerb();
}

// --- earlier gifts ---

CPalvornVorschenkAuswahlDialog::CPalvornVorschenkAuswahlDialog(CDocument* doc, CWnd* parent)
    : CPalvornSatzAuswahl("*A1.RRC", 20010, "Auswahl Schenkungen", {{"Zuwendung", 78, false}, {"Datum", 22, false}}, kBearbeiten, doc,
                          parent) {}

ERBSNKVorschenkSet* CPalvornVorschenkAuswahlDialog::Set() {
    SchenkStErklAlternative* alt = SchenkAlternative();
    return alt ? &alt->m_objSetERBSNKVorschenk : nullptr;
}

bool CPalvornVorschenkAuswahlDialog::Zelle(int pos, int col, std::string& text, double&) {
    ERBSNKVorschenkSet* set = Set();
    if (!set) return false;
    auto r = set->Fetch(pos);
    if (!r) return false;
    text = col == 0 ? r->m_Bezeichnung.Str() : dervint::FormatDatum(r->m_Erwerb);
    return true;
}

bool CPalvornVorschenkAuswahlDialog::Blatt(ERBSNKVorschenk& record, bool neu) {
    CPalvornVorschenkDialog blatt(this, &record);
    // An existing gift of a declaration on the 2012 forms opens on their layout; a new one always
    // on the sheet's own.
    if (!neu && PalvornFormulare2012(SchenkAlternative())) blatt.SetFormular("*A1_B12.RRC");
    return blatt.DoModal() == IDOK;
}

// --- farms ---

namespace {
namespace LAFO1 = FormIds::LAFO1;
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
    CTSatzTabellenDialog<SNKLaFo>::OnInitDialog();
    SetWindowText("Land- und Forstwirtschaftliches Vermögen");
    return 0;
}

CPalvornLaFoAuswahlDialog::CPalvornLaFoAuswahlDialog(CDocument* doc, CWnd* parent)
    : CPalvornSatzAuswahl("*LAFO.RRC", 16100, "Land- und forstwirtschaftliches Vermögen",
                          {{"Lage des Betriebs", 44, false}, {"Finanzamt", 30, false}, {"Wert", 26, true}}, IDOK, doc, parent) {}

SNKLaFoSet* CPalvornLaFoAuswahlDialog::Set() {
    SchenkStErklAlternative* alt = SchenkAlternative();
    return alt ? &alt->m_objSetLaFo : nullptr;
}

bool CPalvornLaFoAuswahlDialog::Zelle(int pos, int col, std::string& text, double& zahl) {
    SNKLaFoSet* set = Set();
    if (!set) return false;
    auto r = set->Fetch(pos);
    if (!r) return false;
    if (col == 0) text = r->m_Bezeichnung.Str();
    if (col == 1) text = r->m_Finanzamt.Str();
    zahl = r->m_Wert;
    return true;
}

bool CPalvornLaFoAuswahlDialog::Blatt(SNKLaFo& record, bool) {
    CPalvornLaFoVermoegenDialog dialog(&record, this);
    return dialog.DoModal() == IDOK;
}

int CPalvornLaFoAuswahlDialog::Summe() {
    SchenkStErklAlternative* alt = SchenkAlternative();
    if (!alt) return 0;
    PtString name, vorname;
    GetPalvornDialogUmgebung()->GetBeschenkter(name, vorname);
    return alt->CalcLaFoWertInland(name, vorname);
}

void CPalvornLaFoAuswahlDialog::OnOK() { Schliesse(IDOK); }
void CPalvornLaFoAuswahlDialog::OnCancel() { Schliesse(IDCANCEL); }

void CPalvornLaFoAuswahlDialog::Schliesse(int code) {
    SchenkStErklAlternative* alt = SchenkAlternative();
    if (alt && !m_bNurLesen) {
        const int mark = Anzahl() > 0 ? 1 : 16;
        if (alt->m_AnlageLaFo != mark) {
            alt->m_AnlageLaFo = mark;
            MeldeSpeichern(SpeichereEigner(), "Die Erklärungsalternative");
        }
    }
    EndDialog(code);
    UpdateDocViews(0);
}

void PalvornZeigeAuswahlliste(PalvornRentenListe liste, CDocument* document, CWnd* parent) {
    CPalvornRentenAuswahlDialog dialog(liste, document, parent);
    dialog.DoModal();
}
