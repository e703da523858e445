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
}  // namespace

// --- capital claims ---

CQuemKapFordAuswahlDialog::CQuemKapFordAuswahlDialog(CDocument* doc, CWnd* parent)
    : CQuemSatzAuswahl("*KAP1.RRC", 16100, "Auswahl Kapitalforderungen", {{"Bezeichnung", 70, false}, {"Wert", 30, true}}, IDOK, doc,
                       parent) {}

ERBSNKKapFordSet* CQuemKapFordAuswahlDialog::Set() {
    ERBStErklAlternative* alt = Alternative();
    return alt ? &alt->m_objSetERBKapFord : nullptr;
}

bool CQuemKapFordAuswahlDialog::Zelle(int pos, int col, std::string& text, double& zahl) {
    return SteuerBezeichnungUndWert(Set(), pos, col, text, zahl);
}

bool CQuemKapFordAuswahlDialog::Blatt(ERBSNKKapFord& record, bool) {
    CSteuerKapForderungDialog blatt(&record, Alternative(), this);
    return blatt.DoModal() == IDOK;
}

int CQuemKapFordAuswahlDialog::Summe() {
    ERBStErklAlternative* alt = Alternative();
    return alt ? alt->CalcKapitalforderungen() : 0;
}

// --- loans ---

CQuemNachlassVerbAuswahlDialog::CQuemNachlassVerbAuswahlDialog(CDocument* doc, CWnd* parent, ERBSNKKapFordSet* set, std::string titel)
    : CQuemSatzAuswahl("*C3_1.RRC", 20010, "Auswahl " + titel, {{"Bezeichnung", 75, false}, {"Wert", 25, true}}, IDOK, doc, parent),
      m_pSet(set),
      m_TitelText(titel) {}

ERBSNKKapFordSet* CQuemNachlassVerbAuswahlDialog::Set() {
    if (m_pSet) return m_pSet;
    ERBStErklAlternative* alt = Alternative();
    return alt ? &alt->m_objSetERBDarlehen : nullptr;
}

bool CQuemNachlassVerbAuswahlDialog::Zelle(int pos, int col, std::string& text, double& zahl) {
    return SteuerBezeichnungUndWert(Set(), pos, col, text, zahl);
}

bool CQuemNachlassVerbAuswahlDialog::Blatt(ERBSNKKapFord& record, bool) {
    ERBStErklAlternative* alt = Alternative();
    CSteuerDarlehenDialog blatt(this, &record, SteuerSchuldenVersion(alt), alt);
    blatt.m_Titel = m_TitelText;
    return blatt.DoModal() == IDOK;
}

int CQuemNachlassVerbAuswahlDialog::Summe() {
    ERBStErklAlternative* alt = Alternative();
    if (!alt || (m_pSet && m_pSet != &alt->m_objSetERBDarlehen)) return 0;
    return alt->CalcDarlehensschulden();
}

// --- recurring benefits and other liabilities ---

namespace {
bool RentenZelle(ERBSNKWkBezuegeSet* set, int pos, int col, bool schuldnerZuerst, std::string& text, double& zahl) {
    if (!set) return false;
    auto r = set->Fetch(pos);
    if (!r) return false;
    if (col == 0) text = (schuldnerZuerst ? r->m_Schuldner : r->m_Bezeichnung).Str();
    if (col == 1) text = (schuldnerZuerst ? r->m_Bezeichnung : r->m_Schuldner).Str();
    zahl = r->m_Kapitalwert;
    return true;
}

template <class D>
bool RentenBlatt(D& blatt, CSteuerAuswahlDialog& liste, bool neu) {
    if (blatt.GetLesefehler() != 0) {
        AfxMessageBox("Die Personen des Eintrags können nicht gelesen werden; er wird nicht geöffnet.", MB_OK | MB_ICONWARNING);
        return false;
    }
    if (!neu) blatt.KonvertiereAlter();
    if (liste.m_Ehegatte) liste.m_Ehegatte(blatt.m_Ehegatte);
    return blatt.DoModal() == IDOK;
}
}  // namespace

CQuemWkBezuegeAuswahlDialog::CQuemWkBezuegeAuswahlDialog(CDocument* doc, CWnd* parent)
    : CQuemSatzAuswahl("*REN1.RRC", 16100, "Auswahl wiederkehrende Bezüge",
                       {{"Verpflichteter", 40, false}, {"Art des Anspruchs", 40, false}, {"Kapitalwert", 20, true}}, kBearbeiten, doc,
                       parent) {}

ERBSNKWkBezuegeSet* CQuemWkBezuegeAuswahlDialog::Set() {
    ERBStErklAlternative* alt = Alternative();
    return alt ? &alt->m_objSetERBWkBezuege : nullptr;
}

bool CQuemWkBezuegeAuswahlDialog::Zelle(int pos, int col, std::string& text, double& zahl) {
    return RentenZelle(Set(), pos, col, true, text, zahl);
}

bool CQuemWkBezuegeAuswahlDialog::Blatt(ERBSNKWkBezuege& record, bool neu) {
    CSteuerWkBezuegeDialog blatt(&record, Alternative(), this);
    return RentenBlatt(blatt, *this, neu);
}

int CQuemWkBezuegeAuswahlDialog::Summe() {
    ERBStErklAlternative* alt = Alternative();
    return alt ? alt->CalcWkBezuege() : 0;
}

CQuemSonstVerbAuswahlDialog::CQuemSonstVerbAuswahlDialog(CDocument* doc, CWnd* parent)
    : CQuemSatzAuswahl("*REN1.RRC", 16100, "Auswahl sonstige Verbindlichkeiten",
                       {{"Bezeichnung", 40, false}, {"Name des Gläubigers", 40, false}, {"Wert", 20, true}}, kBearbeiten, doc, parent) {}

ERBSNKWkBezuegeSet* CQuemSonstVerbAuswahlDialog::Set() {
    ERBStErklAlternative* alt = Alternative();
    return alt ? &alt->m_objSetERBSonstVerb : nullptr;
}

bool CQuemSonstVerbAuswahlDialog::Zelle(int pos, int col, std::string& text, double& zahl) {
    return RentenZelle(Set(), pos, col, false, text, zahl);
}

bool CQuemSonstVerbAuswahlDialog::Blatt(ERBSNKWkBezuege& record, bool neu) {
    ERBStErklAlternative* alt = Alternative();
    CSteuerSonstVerbDialog blatt(&record, alt, this, SteuerSchuldenVersion(alt));
    return RentenBlatt(blatt, *this, neu);
}

int CQuemSonstVerbAuswahlDialog::Summe() {
    ERBStErklAlternative* alt = Alternative();
    return alt ? alt->CalcSonstSchulden() : 0;
}

bool QuemZeigeAuswahlliste(unsigned id, CDocument* document, CWnd* parent) {
    namespace F = FormIds::ERB_MB12_1;
    if (id == F::KapitalForderung) {
        CQuemKapFordAuswahlDialog d(document, parent);
        d.DoModal();
    } else if (id == F::WkBezuege) {
        CQuemWkBezuegeAuswahlDialog d(document, parent);
        d.DoModal();
    } else if (id == F::NachlassVerbind) {
        CQuemNachlassVerbAuswahlDialog d(document, parent, nullptr, "Darlehen");
        d.DoModal();
    } else if (id == F::SonstigeVerbind) {
        CQuemSonstVerbAuswahlDialog d(document, parent);
        d.DoModal();
    } else {
        return false;
    }
    return true;
}
