// The foreign-tax list (§ 21 ErbStG): the working-copy list over the owner's set, its columns and
// row exchange, and the live total.
#include "AuslSteuerDialog.h"

#include "dervint/Format.h"

namespace {

constexpr int kListe = 16100, kSummeText = 10150, kSumme = 23128;
constexpr int kSteuerSpalte = 4;

// Columns 3 and 4 are amounts.
std::vector<ArbeitskopieSpalte> SpaltenVon(const SteuerAuslSteuerArt& art) {
    std::vector<ArbeitskopieSpalte> spalten;
    for (int i = 0; i < 4; ++i) spalten.push_back({art.spalten[i].titel, art.spalten[i].breite, i >= 2});
    return spalten;
}

}  // namespace

BEGIN_MESSAGE_MAP(CSteuerAuslSteuerDialog, CArbeitskopieListe)
ON_COMMAND(IDCANCEL, OnCancel)
ON_COMMAND(CArbeitskopieListe::kLoeschen, OnDelete)
END_MESSAGE_MAP()

CSteuerAuslSteuerDialog::CSteuerAuslSteuerDialog(const SteuerAuslSteuerArt& art, CDocument* document, CWnd* parent)
    : CArbeitskopieSatzListe("*4e2.RRC", kListe, art.titel, "Die ausländischen Steuern", SpaltenVon(art), parent), m_pArt(&art) {
    SetDocument(document);
}

std::vector<int> CSteuerAuslSteuerDialog::GetGebundeneIds() const {
    std::vector<int> ids = CArbeitskopieListe::GetGebundeneIds();
    ids.insert(ids.end(), {IDCANCEL, kSumme});
    return ids;
}

BOOL CSteuerAuslSteuerDialog::OnInitDialog() {
    const BOOL rc = CArbeitskopieListe::OnInitDialog();
    if (!m_pData) return rc;  // no owner: no total either
    SetFormItemText(kSummeText, Art().summenText);
    UpdateBerechnung();
    return rc;
}

int CSteuerAuslSteuerDialog::DoListExchange(long row, TNLDataExchange& ex) {
    using Z = SteuerAuslSteuerZeile;
    if (!TauscheZeile(row, ex, &Z::m_Bezeichnung, &Z::m_Staat, &Z::m_Wert, &Z::m_Steuer)) return 0;
    if (ex.GetAction() == TNLDataExchange::kStoreEdited && ex.GetZelle(kSteuerSpalte)) UpdateBerechnung();
    return 1;
}

void CSteuerAuslSteuerDialog::UpdateBerechnung() {
    double summe = 0;
    for (const SteuerAuslSteuerZeile& z : Zeilen()) summe += z.m_Steuer;
    if (!m_bNurLesen) SetzeSumme(summe);
    // Shown, never typed: a typed total would stand against the sum of the entries.
    SetFormItemText(kSumme, dervint::FormatZahl(summe, 2));
}

void CSteuerAuslSteuerDialog::OnDelete() {
    CArbeitskopieListe::OnDelete();
    UpdateBerechnung();
}

void CSteuerAuslSteuerDialog::OnCancel() {
    // The set was not touched: the total is the stored entries' again.
    if (!m_bNurLesen) BerechneSumme();
    CArbeitskopieListe::OnCancel();
}

void CSteuerAuslSteuerDialog::Schreibe(const SteuerAuslSteuerZeile& z, AuslaendischeERBSNKSt& e) {
    e.m_Bezeichnung = z.m_Bezeichnung;
    e.m_Staat = z.m_Staat;
    e.m_Wert = z.m_Wert;
    e.m_Steuer = z.m_Steuer;
}

void CSteuerAuslSteuerDialog::NachUebernahme() {
    BerechneSumme();
    SpeichereEigner();
    Geaendert();
}
