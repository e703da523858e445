// The donor's and the recipient's person data: form by law and form version, the bindings to the
// gift's person record, the client link and person choice, the tax office choice, the relationship
// list, the tax number's picture and its check, OK moving the gift's link and Cancel putting
// everything back.
#include "PalvornPersonAngabenDialog.h"

#include <algorithm>
#include <cstdlib>

#include "MandantenSchenkung.h"
#include "PalvornDialogUmgebung.h"
#include "PalvornFormBasis.h"
#include "PalvornRentenBlatt.h"
#include "SchenkPerson.h"
#include "SchenkStErklAlternative.h"
#include "SteuerPerson.h"
#include "ambrel/NFormView.h"
#include "dervint/Bindung.h"
#include "dervint/TDX.h"
#include "dolmar/Dolmar.h"
#include "kavrel/Bankverbindung.h"
#include "kavrel/QuoralIntegration.h"
#include "law/Rechtsperiode.h"
#include "mfc/UiService.h"
#include "xelortool/FAmtAuswahl.h"

std::vector<int> PalvornVerwandtschaftsCodes(SchenkStErklAlternative* alt) {
    const bool recht2009 = alt && palvorn::Recht2009(alt);
    std::vector<int> codes = {0};
    if (recht2009) codes.push_back(12);
    for (int c = 1; c <= 10; ++c) codes.push_back(c);
    if (recht2009 && PalvornFormulare2012(alt)) codes.push_back(13);
    codes.push_back(11);
    return codes;
}

bool PalvornSteuernummerPasst(const std::string& nummer, const std::string& maske) {
    if (nummer.empty()) return true;
    std::string ziffern;
    for (char c : nummer)
        if (c >= '0' && c <= '9') ziffern += c;
    const auto stellen = static_cast<size_t>(std::count(maske.begin(), maske.end(), '9'));
    const bool allgemein = maske == kPalvornSteuernummerMaske;
    if (ziffern.empty() || ziffern.size() > stellen || (!allgemein && ziffern.size() != stellen)) return false;
    if (nummer == ziffern) return true;
    std::string bild;  // the digits set into the picture, up to the last one
    size_t i = 0;
    for (char m : maske) {
        if (i == ziffern.size()) break;
        bild += m == '9' ? ziffern[i++] : m;
    }
    return nummer == bild;
}

CPalvornPersonAngabenDialog::CPalvornPersonAngabenDialog(PalvornDialogUmgebung& umgebung, CDocument* document, CWnd* parent, bool schenker)
    : CSteuerMandantDialog(PalvornFormulare2012(umgebung.GetSchenkStErklAlternative()) ? "*SNK_ERWERB12.RRC" : "*ERWERB.RRC", parent),
      m_Umgebung(umgebung),
      m_bSchenker(schenker),
      m_pAlt(umgebung.GetSchenkStErklAlternative()),
      m_Codes(PalvornVerwandtschaftsCodes(m_pAlt)) {
    SetDocument(document);
    m_pSchenkung = umgebung.GetMandantenSchenkung();
    m_bNurLesen = umgebung.IstNurLesen();
    if (m_pAlt) m_pPerson = schenker ? m_pAlt->m_pobjSchenker : m_pAlt->m_pobjBeschenkter;
    if (m_pSchenkung) {
        m_nMandant = schenker ? m_pSchenkung->m_MandantenNrSchenker : m_pSchenkung->m_MandantenNrBeschenkter;
        m_Name = schenker ? m_pSchenkung->m_SchenkerName : m_pSchenkung->m_BeschenkterName;
        m_Vorname = schenker ? m_pSchenkung->m_SchenkerVorname : m_pSchenkung->m_BeschenkterVorname;
    }
    m_nVorher = m_nMandant;
    if (m_pPerson) {
        SchenkPerson& p = *m_pPerson;
        m_Felder.person = {&m_Name,        &m_Vorname,    &p.m_Strasse,     &p.m_PLZ,
                           &p.m_Ort,       &p.m_Postfach, &p.m_PLZPostfach, &p.m_Identifikationsnummer,
                           &p.m_Geburtstag};
        m_Felder.konto = {&m_Konto[0], &m_Konto[1], &m_Konto[2], &m_Konto[3], &m_Konto[4], &m_Konto[5]};
        m_Felder.finanzamt = {&p.m_FinanzamtID, &p.m_Finanzamt, &p.m_PLZFinanzamt, &p.m_Steuernummer};
        m_Felder.mandantID = &m_nMandant;
        m_Felder.mandtyp = &p.m_PersonAuswahl;
    }
}

std::vector<int> CPalvornPersonAngabenDialog::GetGebundeneIds() const {
    std::vector<int> ids = {kMandantNr,    kName, kVorname,    kNationalitaet, kStrasse,      kPLZPostfach,
                            kPostfach,     kPLZ,  kOrt,        kTelefon,       kPLZFinanzamt, kFinanzamt,
                            kSteuernummer, kIdNr, kGeburtstag, kPerson,        kMandantWahl,  kFinanzamtWahl};
    if (!m_bSchenker) ids.insert(ids.end(), {kAntragJa, kAntragNein, kVerwandtschaft});
    return ids;
}

std::vector<PtString*> CPalvornPersonAngabenDialog::Texte() {
    if (!m_pPerson) return {};
    SchenkPerson& p = *m_pPerson;
    return {&p.m_Nationalitaet, &p.m_Strasse,     &p.m_PLZ,       &p.m_Ort,          &p.m_Postfach,     &p.m_PLZPostfach,
            &p.m_Telefon,       &p.m_FinanzamtID, &p.m_Finanzamt, &p.m_PLZFinanzamt, &p.m_Steuernummer, &p.m_Identifikationsnummer};
}

BOOL CPalvornPersonAngabenDialog::OnInitDialog() {
    // What the dialog can change, as it was: Cancel puts it back.
    for (PtString* t : Texte()) m_Vorher.texte.push_back(*t);
    if (m_pPerson) {
        m_Vorher.geburtstag = m_pPerson->m_Geburtstag;
        m_Vorher.personAuswahl = m_pPerson->m_PersonAuswahl;
    }
    if (m_pAlt) {
        m_Vorher.verwandt = m_pAlt->m_VerwandVerhaeltnis;
        m_Vorher.antrag = m_pAlt->m_nAntragUnbeschraenkt;  // the word unchanged, to put back
    }
    // The return form's fields reach the records first.
    if (auto* doc = dynamic_cast<CNDocument*>(GetDocument()))
        for (CNFormView* view : doc->GetViews()) view->UpdateData(TRUE);
    if (!m_bSchenker && m_pAlt) {
        // A registered partner has a class of his own only under the 2009 law (§ 15 ErbStG).
        const int code = m_pAlt->m_VerwandVerhaeltnis;
        if ((code == 12 || code == 13) && std::find(m_Codes.begin(), m_Codes.end(), code) == m_Codes.end()) {
            m_pAlt->m_VerwandVerhaeltnis = 11;
            AfxMessageBox(std::string("Das Verwandschaftsverhältnis '") + VerwandtschaftText(code) +
                              "' ist für den aktuellen Besteuerungszeitpunkt nicht zulässig. Er wird in das Verwandschaftsverhältnis '" +
                              VerwandtschaftText(11) + "' geändert.",
                          MB_OK);
        }
        std::vector<std::string> texte = {""};
        for (int c : m_Codes) texte.push_back(VerwandtschaftText(c));
        SetListRows(kVerwandtschaft, texte);
    }
    SetLayer(m_bSchenker ? 0 : (PalvornFormulare2012(m_pAlt) ? 3 : 2));
    LiesFinanzamt(true);
    if (m_nMandant != 0 && m_pAlt) {
        bool gefunden = false;
        if (!m_Mandant.Lies(m_pAlt->GetDatabase(), static_cast<unsigned>(m_nMandant), gefunden).ok() || !gefunden) m_Mandant.Leere();
    }
    CTDialog::OnInitDialog();
    SetWindowText("Allgemeine Angaben zur Person");
    SetListRows(kPerson, m_Mandant.Eintraege());
    if (m_pPerson) SetListSel(kPerson, m_Mandant.IstVerknuepft() ? m_pPerson->m_PersonAuswahl : -1);
    EnableAdressDaten();
    if (!m_bSchenker && !AntragAngeboten()) {
        EnableFormItem(kAntragJa, 0);
        EnableFormItem(kAntragNein, 0);
    }
    if (m_bNurLesen || !m_pPerson)
        for (int id : GetGebundeneIds()) EnableFormItem(id, 0);
    return 1;
}

bool CPalvornPersonAngabenDialog::AntragAngeboten() const {
    return m_pAlt && law::HatAntragUnbeschraenkt(m_pAlt->m_SchenkungsDatum, law::LeeresDatum::NeuesRecht);
}

void CPalvornPersonAngabenDialog::DoDataExchange(CDataExchange* pDX) {
    CNFormData* f = GetFormData();
    if (!pDX->m_bSaveAndValidate) SetFormItemText(kMandantNr, m_nMandant ? std::to_string(m_nMandant) : "");
    _TDX_Text(pDX, kName, m_Name, f, this);
    _TDX_Text(pDX, kVorname, m_Vorname, f, this);
    if (m_pPerson) {
        SchenkPerson& p = *m_pPerson;
        _TDX_Text(pDX, kNationalitaet, p.m_Nationalitaet, f, this);
        _TDX_Text(pDX, kStrasse, p.m_Strasse, f, this);
        _TDX_Text(pDX, kPLZPostfach, p.m_PLZPostfach, f, this);
        _TDX_Text(pDX, kPostfach, p.m_Postfach, f, this);
        _TDX_Text(pDX, kPLZ, p.m_PLZ, f, this);
        _TDX_Text(pDX, kOrt, p.m_Ort, f, this);
        _TDX_Text(pDX, kTelefon, p.m_Telefon, f, this);
        _TDX_Text(pDX, kPLZFinanzamt, p.m_PLZFinanzamt, f, this);
        _TDX_Text(pDX, kFinanzamt, p.m_Finanzamt, f, this);
        if (!pDX->m_bSaveAndValidate) SetFormItemMask(kSteuernummer, m_Maske);
        _TDX_Text(pDX, kSteuernummer, p.m_Steuernummer, f, this);
        _TDX_Text(pDX, kIdNr, p.m_Identifikationsnummer, f, this);
        _TDX_Datum(pDX, kGeburtstag, p.m_Geburtstag, f, this);
    }
    if (m_bSchenker || !m_pAlt) return;
    // The recipient: relationship through the code list (the empty entry keeps the stored code)
    // and the application under § 2 Abs. 3 ErbStG, ticked as its one reading gives it (an open or
    // unreadable word ticks neither box). From 25.06.2017 the law has none: neither box shows.
    SchenkStErklAlternative& a = *m_pAlt;
    if (!pDX->m_bSaveAndValidate) {
        const auto it = std::find(m_Codes.begin(), m_Codes.end(), a.m_VerwandVerhaeltnis);
        SetListSel(kVerwandtschaft, it == m_Codes.end() ? -1 : static_cast<int>(it - m_Codes.begin()) + 1);
        const bool moeglich = law::AntragUnbeschraenktMoeglich(a.m_SchenkungsDatum, law::LeeresDatum::NeuesRecht);
        const antwort::Antwort antrag = antwort::Lies<&SchenkStErklAlternative::m_nAntragUnbeschraenkt>(a);
        SetFormItemCheck(kAntragJa, moeglich && antrag == antwort::Antwort::Ja ? 1 : 0);
        SetFormItemCheck(kAntragNein, moeglich && antrag == antwort::Antwort::Nein ? 1 : 0);
        return;
    }
    const int sel = GetListSel(kVerwandtschaft);
    // Only a ticked box is written: none ticked keeps the word (an open question stays open).
    // Where the law of the gift's date does not offer it, what is stored stays (§ 37 Abs. 7
    // Satz 2 ErbStG let an earlier gift take it).
    benvar::JaNein::Paar32 antrag = a.m_nAntragUnbeschraenkt;  // the word unchanged
    if (AntragAngeboten()) {
        if (GetFormItemCheck(kAntragJa))
            antrag.SetzeJa();
        else if (GetFormItemCheck(kAntragNein))
            antrag.SetzeNein();
    }
    const int code = sel >= 1 && sel <= static_cast<int>(m_Codes.size()) ? m_Codes[static_cast<size_t>(sel - 1)] : a.m_VerwandVerhaeltnis;
    pDX->Write([&a, antrag, code] {
        a.m_nAntragUnbeschraenkt = antrag;
        a.m_VerwandVerhaeltnis = code;
    });
}

void CPalvornPersonAngabenDialog::EnableAdressDaten() {
    // A linked client's person fills the address: those fields follow the client database; a
    // field its data leave empty stays the user's to fill in.
    using F = SteuerPersonFeld;
    const std::pair<int, F> felder[] = {
        {kName, F::Name}, {kVorname, F::Vorname},       {kStrasse, F::Strasse},         {kPLZ, F::PLZ},
        {kOrt, F::Ort},   {kGeburtstag, F::Geburtstag}, {kPLZPostfach, F::PLZPostfach}, {kPostfach, F::Postfach},
        {kIdNr, F::IdNr}};
    const int person = m_pPerson ? m_pPerson->m_PersonAuswahl : -1;
    for (const auto& [id, feld] : felder) EnableFormItem(id, !m_bNurLesen && !m_Mandant.Fuellt(person, feld));
    // The gift's owner stays its owner: that party's client does not change here.
    const bool eigentuemer = m_pSchenkung && m_nVorher != 0 && m_nVorher == m_pSchenkung->m_MandantenNrEigentuemer;
    EnableFormItem(kMandantNr, !eigentuemer && !m_bNurLesen);
    EnableFormItem(kMandantWahl, !eigentuemer && !m_bNurLesen);
}

void CPalvornPersonAngabenDialog::Verknuepfe(unsigned int nummer) {
    m_nMandant = static_cast<long>(nummer);
    if (m_pPerson) m_pPerson->m_PersonAuswahl = 0;
    SetFormItemText(kMandantNr, std::to_string(nummer));
    SetListRows(kPerson, m_Mandant.Eintraege());
    SetListSel(kPerson, 0);
    EnableAdressDaten();
    DisplayPerson();
}

int CPalvornPersonAngabenDialog::DisplayPerson() {
    const int sel = GetListSel(kPerson);
    if (!m_pPerson || sel < 0) return 0;
    UpdateData(TRUE);  // what was typed stays unless the person overwrites it
    m_Mandant.Uebertrage(sel, m_Felder);
    m_pPerson->m_PersonAuswahl = sel;
    LiesFinanzamt(false);
    UpdateData(FALSE);
    // Another person may fill other fields.
    EnableAdressDaten();
    return 0;
}

PtBase* CPalvornPersonAngabenDialog::MandantenDatenbank() const { return m_pAlt && !m_bNurLesen ? m_pAlt->GetDatabase() : nullptr; }

int CPalvornPersonAngabenDialog::DisplayMandant() {
    SetListRows(kPerson, m_Mandant.Eintraege());
    return 0;
}

void CPalvornPersonAngabenDialog::Entknuepft() {
    m_nMandant = 0;
    EnableAdressDaten();
}

bool CPalvornPersonAngabenDialog::WaehleMandant(unsigned int& nummer) {
    if (!m_Umgebung.IstEingebettet()) return CSteuerMandantDialog::WaehleMandant(nummer);
    unsigned long plattform = 0;
    const bool gewaehlt = QuoralIntegration::ShowMandantSelectForm(this, plattform) && plattform <= 0xffffffffUL;
    nummer = static_cast<unsigned int>(plattform);
    return gewaehlt;
}

void CPalvornPersonAngabenDialog::OnFinanzamtSelection() {
    if (!m_pPerson || m_bNurLesen) return;
    Finanzamt* amt = nullptr;
    if (StarteFAmtAuswahl(this, GetDolmarTools()->GetStammbase(), amt) != kFAmtGewaehlt || !amt) return;
    UpdateData(TRUE);
    PtString name1, name2;
    amt->getNamen(name1, name2);
    m_pPerson->m_FinanzamtID = amt->getFinanzamtsNummer();
    m_pPerson->m_Finanzamt = name1;
    amt->Release(-1, -1);
    LiesFinanzamt(true);
    UpdateData(FALSE);
}

void CPalvornPersonAngabenDialog::LiesFinanzamt(bool plz) {
    m_Maske = kPalvornSteuernummerMaske;
    m_AmtName.clear();
    PtBase* stamm = GetDolmarTools()->GetStammbase();
    Finanzamt* fa = nullptr;
    if (!m_pPerson || m_pPerson->m_FinanzamtID.IsEmpty() || !stamm ||
        GetDolmarTools()->GetFinanzamt(stamm, m_pPerson->m_FinanzamtID, fa) != 0 || !fa)
        return;  // no office known: the general picture
    if (!fa->GetSteuerNrFormat().IsEmpty()) {
        PtString name1, name2;
        fa->getNamen(name1, name2);
        m_Maske = fa->GetSteuerNrFormat().Str();
        m_AmtName = name1.Str();
    }
    if (plz) {
        PtString strasse, postfach, postleitzahl, ort, land, zusatz;
        fa->getAnschrift(kAnschriftPost, strasse, postfach, postleitzahl, ort, land, zusatz);
        m_pPerson->m_PLZFinanzamt = postleitzahl;
    }
    fa->Release(-1, -1);
}

bool CPalvornPersonAngabenDialog::PruefeSteuernummer() {
    const std::string nummer = GetFormItemText(kSteuernummer);
    if (PalvornSteuernummerPasst(nummer, m_Maske)) return true;
    const std::string form = " die Form " + m_Maske + " (jede 9 eine Ziffer)";
    AfxMessageBox("Die Steuernummer „" + nummer + "“ " +
                      (m_AmtName.empty() ? "hat nicht" + form : "passt nicht zum Finanzamt „" + m_AmtName + "“: sie hat dort" + form) +
                      ". Es wurde nichts gespeichert.",
                  MB_OK | MB_ICONWARNING);
    SetFocus(kSteuernummer);
    return false;
}

void CPalvornPersonAngabenDialog::OnFormItemClicked(int id) {
    CSteuerMandantDialog::OnFormItemClicked(id);
    if (id == kFinanzamtWahl) OnFinanzamtSelection();
    // Yes and no exclude each other; clearing one leaves the other.
    if (id == kAntragJa && GetFormItemCheck(kAntragJa)) SetFormItemCheck(kAntragNein, 0);
    if (id == kAntragNein && GetFormItemCheck(kAntragNein)) SetFormItemCheck(kAntragJa, 0);
}

void CPalvornPersonAngabenDialog::OnOK() {
    if (m_bNurLesen || !m_pPerson) {
        OnCancel();
        return;
    }
    // A tax number that does not fit its office's picture stops OK before anything is taken.
    if (!PruefeSteuernummer()) return;
    if (!UpdateData(TRUE)) return;
    if (m_pSchenkung && m_nMandant != m_nVorher) {
        // The link moves whole or not at all; until it has, nothing of the dialog is taken over.
        std::string fehler;
        if (m_Umgebung.VerschiebeSchenkung(static_cast<unsigned>(m_nVorher), static_cast<unsigned>(m_nMandant), fehler) != 0) {
            AfxMessageBox("Die Schenkung konnte nicht dem Mandanten " + std::to_string(m_nMandant) +
                              " zugeordnet werden. Ihre Eingaben bleiben erhalten.\n" + fehler,
                          MB_OK | MB_ICONWARNING);
            return;
        }
    }
    if (m_pSchenkung) {
        (m_bSchenker ? m_pSchenkung->m_MandantenNrSchenker : m_pSchenkung->m_MandantenNrBeschenkter) = static_cast<int>(m_nMandant);
        (m_bSchenker ? m_pSchenkung->m_SchenkerName : m_pSchenkung->m_BeschenkterName) = m_Name;
        (m_bSchenker ? m_pSchenkung->m_SchenkerVorname : m_pSchenkung->m_BeschenkterVorname) = m_Vorname;
        m_pSchenkung->StoreMap(1, 0);
    }
    m_pPerson->StoreMap(1, 0);
    EndDialog(IDOK);
    if (auto* doc = dynamic_cast<CNDocument*>(GetDocument())) {
        doc->SetModifiedFlag(TRUE);
        for (CNFormView* view : doc->GetViews()) view->UpdateData(FALSE);
    }
}

void CPalvornPersonAngabenDialog::OnCancel() {
    // Everything the dialog wrote goes back: the person record, the relationship and the
    // application (the gift record and the links change only with OK).
    const std::vector<PtString*> texte = Texte();
    for (size_t i = 0; i < texte.size() && i < m_Vorher.texte.size(); ++i) *texte[i] = m_Vorher.texte[i];
    if (m_pPerson) {
        m_pPerson->m_Geburtstag = m_Vorher.geburtstag;
        m_pPerson->m_PersonAuswahl = m_Vorher.personAuswahl;
    }
    if (m_pAlt && !m_Vorher.texte.empty()) {
        m_pAlt->m_VerwandVerhaeltnis = m_Vorher.verwandt;
        m_pAlt->m_nAntragUnbeschraenkt = m_Vorher.antrag;
    }
    CTDialog::OnCancel();
}

void PalvornZeigePersonAngaben(PalvornDialogUmgebung& umgebung, CDocument* document, CWnd* parent, bool schenker) {
    CPalvornPersonAngabenDialog dialog(umgebung, document, parent, schenker);
    dialog.DoModal();
}
