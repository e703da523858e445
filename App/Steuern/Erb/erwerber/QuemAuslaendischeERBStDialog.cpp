// The foreign-tax list of an acquirer (§ 21 ErbStG): the working-copy list over the acquirer's
// set, its columns and row exchange, and the live total.
#include "QuemAuslaendischeERBStDialog.h"

#include "ERBErben.h"
#include "QuemErwerberDocument.h"
#include "QuemFormBasis.h"
#include "dervint/Format.h"

namespace {

constexpr int kListe = 16100, kSummeText = 10150, kSumme = 23128;
constexpr int kSteuerSpalte = 4;

// Columns 3 and 4 are amounts.
std::vector<ArbeitskopieSpalte> SpaltenVon(const QuemAuslSteuerArt& art) {
    std::vector<ArbeitskopieSpalte> spalten;
    for (int i = 0; i < 4; ++i) spalten.push_back({art.spalten[i].titel, art.spalten[i].breite, i >= 2});
    return spalten;
}

}  // namespace

// Column 0 is the row header (3 %).
const QuemAuslSteuerArt kQuemAuslERBSt{
    "Anrechnung ausländischer ErbSt (§ 21 ErbStG)",
    "Anrechenbare ausländische ErbSt",
    {{"Bezeichnung des Auslandsvermögens", 40}, {"Belegenheitsstaat", 27}, {"Wert", 15}, {"ausl. ErbSt", 15}}};

BEGIN_MESSAGE_MAP(CQuemAuslaendischeERBStDialog, CArbeitskopieListe)
ON_COMMAND(IDCANCEL, OnCancel)
ON_COMMAND(CArbeitskopieListe::kLoeschen, OnDelete)
END_MESSAGE_MAP()

CQuemAuslaendischeERBStDialog::CQuemAuslaendischeERBStDialog(CDocument* document, CWnd* parent, ERBErben* erbe)
    : CQuemAuslaendischeERBStDialog(kQuemAuslERBSt, document, parent) {
    m_pErbe = erbe;
    if (!m_pErbe)
        if (auto* doc = dynamic_cast<CQuemErwerberDocument*>(document)) m_pErbe = doc->GetERBErben();
}

CQuemAuslaendischeERBStDialog::CQuemAuslaendischeERBStDialog(const QuemAuslSteuerArt& art, CDocument* document, CWnd* parent)
    : CArbeitskopieSatzListe("*4e2.RRC", kListe, art.titel, "Die ausländischen Steuern", SpaltenVon(art), parent), m_pArt(&art) {
    SetDocument(document);
}

AuslaendischeERBSNKStSet* CQuemAuslaendischeERBStDialog::EintragsSet() {
    return m_pErbe ? &m_pErbe->m_objSetERBAuslaendischeERBSt : nullptr;
}

PtBase* CQuemAuslaendischeERBStDialog::Datenbank() { return m_pErbe ? m_pErbe->GetDatabase() : nullptr; }

void CQuemAuslaendischeERBStDialog::SetzeSumme(double summe) {
    if (m_pErbe) m_pErbe->m_SummeAuslERBSt = summe;
}

void CQuemAuslaendischeERBStDialog::BerechneSumme() {
    if (m_pErbe) m_pErbe->CalcAnrechenbareAuslErbschaftssteuer();
}

void CQuemAuslaendischeERBStDialog::SpeichereEigner() {
    if (m_pErbe) m_pErbe->StoreMap(1, 0);
}

bool CQuemAuslaendischeERBStDialog::EignerNurLesen() {
    auto* doc = dynamic_cast<CQuemDocument*>(GetDocument());
    return doc && doc->IsNurLesen();
}

std::vector<int> CQuemAuslaendischeERBStDialog::GetGebundeneIds() const {
    std::vector<int> ids = CArbeitskopieListe::GetGebundeneIds();
    ids.insert(ids.end(), {IDCANCEL, kSumme});
    return ids;
}

BOOL CQuemAuslaendischeERBStDialog::OnInitDialog() {
    const BOOL rc = CArbeitskopieListe::OnInitDialog();
    if (!m_pData) return rc;  // no owner: no total either
    SetFormItemText(kSummeText, Art().summenText);
    UpdateBerechnung();
    return rc;
}

int CQuemAuslaendischeERBStDialog::DoListExchange(long row, TNLDataExchange& ex) {
    if (row < 0 || row >= static_cast<long>(Zeilen().size())) return 0;
    if (ex.GetAction() == TNLDataExchange::kCheck) return 0;  // the grid read the cell by its kind
    QuemAuslERBStZeile& z = Zeilen()[static_cast<size_t>(row)];
    ex.TDXData(1, z.m_Bezeichnung);
    ex.TDXData(2, z.m_Staat);
    ex.TDXData(3, z.m_Wert);
    ex.TDXData(4, z.m_Steuer);
    if (ex.GetAction() == TNLDataExchange::kStoreEdited && ex.GetZelle(kSteuerSpalte)) UpdateBerechnung();
    return 1;
}

void CQuemAuslaendischeERBStDialog::UpdateBerechnung() {
    double summe = 0;
    for (const QuemAuslERBStZeile& z : Zeilen()) summe += z.m_Steuer;
    if (!m_bNurLesen) SetzeSumme(summe);
    // Shown, never typed: a typed total would stand against the sum of the entries.
    SetFormItemText(kSumme, dervint::FormatZahl(summe, 2));
}

void CQuemAuslaendischeERBStDialog::OnDelete() {
    CArbeitskopieListe::OnDelete();
    UpdateBerechnung();
}

void CQuemAuslaendischeERBStDialog::OnCancel() {
    // The set was not touched: the total is the stored entries' again.
    if (!m_bNurLesen) BerechneSumme();
    CArbeitskopieListe::OnCancel();
}

void CQuemAuslaendischeERBStDialog::Schreibe(const QuemAuslERBStZeile& z, AuslaendischeERBSNKSt& e) {
    e.m_Bezeichnung = z.m_Bezeichnung;
    e.m_Staat = z.m_Staat;
    e.m_Wert = z.m_Wert;
    e.m_Steuer = z.m_Steuer;
}

void CQuemAuslaendischeERBStDialog::NachUebernahme() {
    BerechneSumme();
    SpeichereEigner();
    if (auto* doc = dynamic_cast<CQuemDocument*>(GetDocument())) doc->UserModified(1);
}

void QuemZeigeAuslaendischeERBSt(CDocument* document, CWnd* parent) {
    CQuemAuslaendischeERBStDialog dialog(document, parent);
    dialog.DoModal();
}
