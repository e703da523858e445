// The acquirer details sheet: client link and person choice, the acquirer's address page with
// relationship, quota and § 2 Abs. 3 ErbStG, the bank and tax-office pages, OK and Cancel.
#include "QuemErwerberAngabenDialog.h"

#include <cstdlib>

#include "ERBAnteil.h"
#include "ERBAnteilEx.h"
#include "ERBDialogUmgebung.h"
#include "ERBVermoegensgegenstand.h"
#include "QuemErwerberAuswahlDialog.h"
#include "QuemErwerberDocument.h"
#include "QuemErwerberUmbenennen.h"
#include "dervint/TDX.h"
#include "kavrel/Bankverbindung.h"
#include "law/Rechtsperiode.h"
#include "mfc/UiService.h"

namespace {
const std::vector<int> kVersion3220 = {3, 2, 2, 0};

ERBErben* AngabenErbeVon(CDocument* document, ERBErben* erbe) {
    if (erbe) return erbe;
    auto* doc = dynamic_cast<CQuemErwerberDocument*>(document);
    return doc ? doc->GetERBErben() : nullptr;
}

ERBStErklAlternative* AltVon(CDocument* document, ERBStErklAlternative* alt, ERBDialogUmgebung* u) {
    if (alt) return alt;
    if (auto* doc = dynamic_cast<CQuemDocument*>(document))
        if (ERBStErklAlternative* a = doc->GetERBStErklAlternative()) return a;
    return u ? u->GetERBStErklAlternative() : nullptr;
}

// Every share of every estate item with the heir it names: what the division by a new quota
// reads. 0, or the code of what could not be read.
int LiesAnteileAllerGegenstaende(ERBStErklAlternative& alt) {
    int lese = 0;
    const int rc = alt.m_objSetERBVermoegensgegenstand.ForEach([&](ERBVermoegensgegenstand& v) {
        if (lese != 0) return;
        const int r = v.m_objSetERBAnteil.ForEach([&](ERBAnteil& s) {
            if (lese != 0 || !s.m_pobjERBAnteilEx) return;
            auto heir = s.m_pobjERBAnteilEx->m_odErben.Fetch();
            if (heir.Lesefehler()) lese = heir.Code();
        });
        if (lese == 0) lese = r;
    });
    return rc != 0 ? rc : lese;
}
}  // namespace

std::vector<int> QuemVerwandtschaftsCodes(ERBStErklAlternative* alt) {
    const PtDate d = alt ? alt->m_Besteuerungszeitpunkt : PtDate();
    std::vector<int> codes = {0};
    if (law::Ab(law::Periode::Recht2007, d, law::LeeresDatum::NeuesRecht)) codes.push_back(12);
    for (int c = 1; c <= 10; ++c) codes.push_back(c);
    if (alt && alt->MatchVersion(kVersion3220) >= 0 && law::Ab(law::Periode::Recht2009, d, law::LeeresDatum::NeuesRecht))
        codes.push_back(13);
    codes.push_back(11);
    return codes;
}

bool QuemVerwandtschaftUnzulaessig(const PtDate& besteuerung, int code) {
    return (code == 12 || code == 13) && law::Vor(law::Periode::Recht2007, besteuerung, law::LeeresDatum::NeuesRecht);
}

// --- page 1 ---

CQuemErwerberAngabenPage1::CQuemErwerberAngabenPage1(const char* form, CWnd* parent, ERBErben* erbe, const unsigned short& mandantFlag,
                                                     unsigned short& quoteFlag, ERBStErklAlternative* alt,
                                                     const SteuerMandantPersonen* mandant)
    : CNPropertyPage(form, parent),
      m_pErbe(erbe),
      m_wMandant(mandantFlag),
      m_wQuote(quoteFlag),
      m_pAlt(alt),
      m_pMandant(mandant),
      m_Codes(QuemVerwandtschaftsCodes(alt)) {
    SetCaption("Anschrift");
}

std::vector<int> CQuemErwerberAngabenPage1::GetGebundeneIds() const {
    return {kName,       kVorname,        kStrasse, kPLZ,    kOrt,      kPostfach,  kPLZPostfach,
            kGeburtstag, kVerwandtschaft, kZaehler, kNenner, kAntragJa, kAntragNein};
}

BOOL CQuemErwerberAngabenPage1::OnInitDialog() {
    if (m_pErbe && m_pAlt && QuemVerwandtschaftUnzulaessig(m_pAlt->m_Besteuerungszeitpunkt, m_pErbe->m_VerwandVerhaeltnis)) {
        const int alt = m_pErbe->m_VerwandVerhaeltnis;
        m_pErbe->m_VerwandVerhaeltnis = 11;
        AfxMessageBox(std::string("Das Verwandschaftsverhältnis '") + VerwandtschaftText(alt) +
                          "' ist für den aktuellen Besteuerungszeitpunkt nicht zulässig. " + "Er wird in das Verwandschaftsverhältnis '" +
                          VerwandtschaftText(11) + "' geändert.",
                      MB_OK);
    }
    std::vector<std::string> namen = {""};
    for (int c : m_Codes) namen.emplace_back(VerwandtschaftText(c));
    SetListRows(kVerwandtschaft, namen);
    const BOOL ok = CNPropertyPage::OnInitDialog();
    EnableAdressDaten();
    // The application of § 2 Abs. 3 ErbStG only where the law of the date of death has it.
    if (!AntragAngeboten()) {
        EnableFormItem(kAntragJa, 0);
        EnableFormItem(kAntragNein, 0);
    }
    return ok;
}

bool CQuemErwerberAngabenPage1::AntragAngeboten() const {
    const std::optional<gespeichert::Steuerpflicht> pflicht = m_pAlt ? wahl::Lies(m_pAlt->m_nSteuerpflicht) : std::nullopt;
    return (pflicht == gespeichert::Steuerpflicht::Beschraenkt || pflicht == gespeichert::Steuerpflicht::ErweitertBeschraenkt) &&
           law::HatAntragUnbeschraenkt(m_pAlt->m_Besteuerungszeitpunkt, law::LeeresDatum::NeuesRecht);
}

void CQuemErwerberAngabenPage1::EnableAdressDaten() {
    // A linked client's person fills the address; what its data leave empty stays the user's.
    using F = SteuerPersonFeld;
    const std::pair<int, F> felder[] = {
        {kName, F::Name}, {kVorname, F::Vorname},       {kStrasse, F::Strasse},         {kPLZ, F::PLZ},
        {kOrt, F::Ort},   {kGeburtstag, F::Geburtstag}, {kPLZPostfach, F::PLZPostfach}, {kPostfach, F::Postfach}};
    const int person = m_pErbe ? m_pErbe->m_Mandtyp : -1;
    for (const auto& [id, feld] : felder) {
        const bool vomMandanten = m_wMandant != 0 && (!m_pMandant || m_pMandant->Fuellt(person, feld));
        EnableFormItem(id, vomMandanten ? 0 : 1);
    }
}

void CQuemErwerberAngabenPage1::DoDataExchange(CDataExchange* pDX) {
    if (!m_pErbe) return;
    ERBErben& e = *m_pErbe;
    CNFormData* d = GetFormData();
    _TDX_Text(pDX, kName, e.m_Name, d, this);
    _TDX_Text(pDX, kVorname, e.m_Vorname, d, this);
    if (FindItem(kNationalitaet)) _TDX_Text(pDX, kNationalitaet, e.m_Nationalitaet, d, this);
    _TDX_Text(pDX, kStrasse, e.m_Strasse, d, this);
    _TDX_Text(pDX, kPLZ, e.m_PLZ, d, this);
    _TDX_Text(pDX, kOrt, e.m_Ort, d, this);
    _TDX_Text(pDX, kPostfach, e.m_Postfach, d, this);
    _TDX_Text(pDX, kPLZPostfach, e.m_PLZPostfach, d, this);
    if (FindItem(kTelefon)) _TDX_Text(pDX, kTelefon, e.m_Telefon, d, this);
    _TDX_Datum(pDX, kGeburtstag, e.m_Geburtstag, d, this);
    _TDX_Integer(pDX, kZaehler, e.m_nZaehler, d, this);
    _TDX_Integer(pDX, kNenner, e.m_nNenner, d, this);
    // The relationship through the list: the empty entry 0 or no choice keeps the stored code.
    if (pDX->m_bSaveAndValidate) {
        const int i = GetListSel(kVerwandtschaft);
        if (i > 0 && i <= static_cast<int>(m_Codes.size())) e.m_VerwandVerhaeltnis = m_Codes[static_cast<size_t>(i - 1)];
    } else {
        int i = -1;
        for (size_t k = 0; k < m_Codes.size(); ++k)
            if (m_Codes[k] == e.m_VerwandVerhaeltnis) i = static_cast<int>(k) + 1;
        SetListSel(kVerwandtschaft, i);
    }
    // § 2 Abs. 3 ErbStG: the application, read and written only through erben::Antrag. With
    // unlimited liability already there is nothing to apply for; where the law of the date does
    // not offer it, what is stored stays (an earlier acquisition may have taken it under § 37
    // Abs. 7 Satz 2 ErbStG), and from 25.06.2017, when the law has none, neither box shows. No box
    // ticked keeps the stored word: an open question stays open, a damaged word stays for the
    // sheet to name.
    const bool unbeschraenkt = m_pAlt && (wahl::Ist(m_pAlt->m_nSteuerpflicht, gespeichert::Steuerpflicht::Unbeschraenkt) ||
                                          !law::AntragUnbeschraenktMoeglich(m_pAlt->m_Besteuerungszeitpunkt, law::LeeresDatum::NeuesRecht));
    if (pDX->m_bSaveAndValidate) {
        if (!unbeschraenkt && AntragAngeboten()) {
            if (GetFormItemCheck(kAntragJa))
                erben::SetzeAntrag(e, true);
            else if (GetFormItemCheck(kAntragNein))
                erben::SetzeAntrag(e, false);
        }
    } else {
        const erben::Antrag antrag = erben::LiesAntrag(e);
        SetFormItemCheck(kAntragJa, !unbeschraenkt && antrag == erben::Antrag::Gestellt ? 1 : 0);
        SetFormItemCheck(kAntragNein, !unbeschraenkt && antrag == erben::Antrag::KeinAntrag ? 1 : 0);
    }
}

void CQuemErwerberAngabenPage1::OnFormItemChanged(int id) {
    if (id == kZaehler || id == kNenner) m_wQuote = 1;
}

void CQuemErwerberAngabenPage1::OnFormItemClicked(int id) {
    if (id == kAntragJa && GetFormItemCheck(kAntragJa)) SetFormItemCheck(kAntragNein, 0);
    if (id == kAntragNein && GetFormItemCheck(kAntragNein)) SetFormItemCheck(kAntragJa, 0);
}

// --- the dialog ---

CQuemErwerberAngabenDialog::CQuemErwerberAngabenDialog(CDocument* document, CWnd* parent, ERBErben* erbe, ERBStErklAlternative* alt,
                                                       ERBDialogUmgebung* umgebung)
    : CSteuerMandantDialog("*4F1.RRC", parent),
      m_pErbe(AngabenErbeVon(document, erbe)),
      m_pAlt(AltVon(document, alt, umgebung)),
      m_Sheet("", this, -1) {
    // A read that failed or found nothing leaves the person list empty.
    m_bListeNachJedemLesen = true;
    SetDocument(document);
    if (m_pErbe) {
        ERBErben& e = *m_pErbe;
        m_Felder.person = {&e.m_Name,      &e.m_Vorname,  &e.m_Strasse,     &e.m_PLZ,
                           &e.m_Ort,       &e.m_Postfach, &e.m_PLZPostfach, &e.m_Identifikationsnummer,
                           &e.m_Geburtstag};
        m_Felder.konto = {&e.m_Bankverbindung, &e.m_BLZ, &e.m_Kontonummer, &e.m_Kontoinhaber, &e.m_IBAN, &e.m_SwiftBIC};
        m_Felder.finanzamt = {&e.m_FinanzamtID, &e.m_Finanzamt, &e.m_PLZFinanzamt, &e.m_Steuernummer};
        m_Felder.mandantID = &e.m_MandantID;
        m_Felder.mandtyp = &e.m_Mandtyp;
        Sichere();
    }
}

std::vector<PtString*> CQuemErwerberAngabenDialog::Texte() {
    ERBErben& e = *m_pErbe;
    return {&e.m_Name,           &e.m_Vorname,     &e.m_Strasse,     &e.m_PLZ,           &e.m_Ort,
            &e.m_Postfach,       &e.m_PLZPostfach, &e.m_Telefon,     &e.m_Nationalitaet, &e.m_Identifikationsnummer,
            &e.m_Bankverbindung, &e.m_BLZ,         &e.m_Kontonummer, &e.m_Kontoinhaber,  &e.m_IBAN,
            &e.m_SwiftBIC,       &e.m_FinanzamtID, &e.m_Finanzamt,   &e.m_PLZFinanzamt,  &e.m_Steuernummer};
}

void CQuemErwerberAngabenDialog::Sichere() {
    ERBErben& e = *m_pErbe;
    m_Vorher.texte.clear();
    for (PtString* s : Texte()) m_Vorher.texte.push_back(*s);
    m_Vorher.geburtstag = e.m_Geburtstag;
    m_Vorher.mandantID = e.m_MandantID;
    m_Vorher.mandtyp = e.m_Mandtyp;
    m_Vorher.verwandt = e.m_VerwandVerhaeltnis;
    m_Vorher.zaehler = e.m_nZaehler;
    m_Vorher.nenner = e.m_nNenner;
    m_Vorher.beschraenkt = e.m_bBeschraenkt;
}

void CQuemErwerberAngabenDialog::Zuruecksetzen() {
    ERBErben& e = *m_pErbe;
    const std::vector<PtString*> t = Texte();
    for (size_t i = 0; i < t.size(); ++i) *t[i] = m_Vorher.texte[i];
    e.m_Geburtstag = m_Vorher.geburtstag;
    e.m_MandantID = m_Vorher.mandantID;
    e.m_Mandtyp = m_Vorher.mandtyp;
    e.m_VerwandVerhaeltnis = m_Vorher.verwandt;
    e.m_nZaehler = m_Vorher.zaehler;
    e.m_nNenner = m_Vorher.nenner;
    e.m_bBeschraenkt = m_Vorher.beschraenkt;
}

std::vector<int> CQuemErwerberAngabenDialog::GetGebundeneIds() const { return {kMandantNr, kPerson, kMandantWahl, kBlatt, IDOK, IDCANCEL}; }

int CQuemErwerberAngabenDialog::CreateItem(CNItemBase& item) {
    if (item.GetItemID() == kBlatt) return m_Sheet.CreateItem(item);
    return CTDialog::CreateItem(item);
}

const char* CQuemErwerberAngabenDialog::Seite1Formular() const {
    if (auto* doc = dynamic_cast<CQuemErwerberDocument*>(GetDocument())) {
        switch (doc->GetForm()) {
            case ErwerberForm::Erwerber16:
                return "*4F1A16.RRC";
            case ErwerberForm::Erwerber12:
                return "*4F1A12.RRC";
            default:
                return "*4F1A.RRC";
        }
    }
    // Without a document: by the taxation date alone (an empty date is the 2009 law).
    const PtDate d = m_pAlt ? m_pAlt->m_Besteuerungszeitpunkt : PtDate();
    return law::Vor(law::Periode::Recht2009, d, law::LeeresDatum::NeuesRecht) ? "*4F1A.RRC" : "*4F1A12.RRC";
}

BOOL CQuemErwerberAngabenDialog::OnInitDialog() {
    if (m_pErbe && m_pErbe->m_MandantID != 0) {
        // Linking at the opening copies nothing: the acquirer keeps what is stored.
        bool gefunden = false;
        const benvar::Status s = m_Mandant.Lies(m_pErbe->GetDatabase(), static_cast<unsigned int>(m_pErbe->m_MandantID), gefunden);
        if (!s.ok()) AfxMessageBox("Der Mandant konnte nicht gelesen werden.\n" + s.message, MB_OK | MB_ICONWARNING);
    }
    const BOOL ok = CTDialog::OnInitDialog();
    DisplayMandant();
    m_wMandant = m_Mandant.IstVerknuepft() && Nummer(GetFormItemText(kMandantNr)) == m_Mandant.Nummer() ? 1 : 0;
    SetWindowText("Allgemeine Angaben zur Person");
    if (!m_pErbe) return ok;
    PtBase* db = m_pErbe->GetDatabase();
    m_Sheet.AddPage(new CQuemErwerberAngabenPage1(Seite1Formular(), this, m_pErbe, m_wMandant, m_wQuote, m_pAlt, &m_Mandant));
    m_Sheet.AddPage(new CSteuerBankverbindungPage("*4F1B.RRC", this, m_Felder.konto, m_wMandant, m_Mandant, db));
    m_Sheet.AddPage(new CSteuerFinanzamtPage("*4F1C.RRC", this, m_Felder.finanzamt, &m_pErbe->m_Identifikationsnummer, m_wMandant,
                                             &m_Mandant, &m_pErbe->m_Mandtyp));
    m_Sheet.SetActivePage(0);
    return 1;
}

void CQuemErwerberAngabenDialog::DoDataExchange(CDataExchange* pDX) {
    if (!m_pErbe) return;
    _TDX_Long(pDX, kMandantNr, m_pErbe->m_MandantID, GetFormData(), this);
    if (pDX->m_bSaveAndValidate) {
        const int sel = GetListSel(kPerson);
        if (sel >= 0) m_pErbe->m_Mandtyp = sel;
        if (!m_Sheet.UpdateData(TRUE)) pDX->Fail(kBlatt);
    } else if (m_Sheet.GetActivePage()) {
        m_Sheet.UpdateData(FALSE);
    }
}

int CQuemErwerberAngabenDialog::DisplayMandant() {
    SetListRows(kPerson, m_Mandant.Eintraege());
    const int n = static_cast<int>(m_Mandant.Eintraege().size());
    SetListSel(kPerson, m_pErbe && m_pErbe->m_Mandtyp >= 0 && m_pErbe->m_Mandtyp < n ? m_pErbe->m_Mandtyp : -1);
    return 0;
}

int CQuemErwerberAngabenDialog::DisplayPerson() {
    const int sel = GetListSel(kPerson);
    if (!m_pErbe || sel < 0) return 0;
    // What the user typed on the page stays unless the person overwrites it.
    if (CNPropertyPage* p = m_Sheet.GetActivePage()) p->UpdateData(TRUE);
    m_Mandant.Uebertrage(sel, m_Felder);
    if (CNPropertyPage* p = m_Sheet.GetActivePage()) p->UpdateData(FALSE);
    // Another person may fill other fields.
    EnableAdressDaten();
    return 0;
}

void CQuemErwerberAngabenDialog::EnableAdressDaten() {
    CNPropertyPage* p = m_Sheet.GetActivePage();
    if (auto* p1 = dynamic_cast<CQuemErwerberAngabenPage1*>(p)) p1->EnableAdressDaten();
    if (auto* p3 = dynamic_cast<CSteuerFinanzamtPage*>(p)) p3->EnableAdressDaten();
}

void CQuemErwerberAngabenDialog::Verknuepfe(unsigned int nummer) {
    m_pErbe->m_MandantID = static_cast<long>(nummer);
    m_pErbe->m_Mandtyp = 0;
    SetFormItemText(kMandantNr, std::to_string(nummer));
    m_wMandant = 1;
    EnableAdressDaten();
    DisplayMandant();
    DisplayPerson();
}

void CQuemErwerberAngabenDialog::NummerGetippt(unsigned int nummer) {
    m_wMandant = nummer != 0 ? 1 : 0;
    EnableAdressDaten();
}

void CQuemErwerberAngabenDialog::OnCancel() {
    // Every member the sheet may have changed goes back, the client number too.
    if (m_pErbe) Zuruecksetzen();
    CTDialog::OnCancel();
}

void CQuemErwerberAngabenDialog::OnOK() {
    if (!m_pErbe) {
        CTDialog::OnCancel();
        return;
    }
    if (!UpdateData(TRUE)) return;  // the page's message was shown; the sheet stays open
    std::string fehler, hinweis;
    if (Uebernehmen(fehler, hinweis) != 0) {
        AfxMessageBox("Die Angaben zur Person wurden nicht übernommen. Ihre Eingaben bleiben erhalten.\n" + fehler, MB_OK | MB_ICONWARNING);
        return;
    }
    if (auto* doc = dynamic_cast<CQuemDocument*>(GetDocument())) doc->UserModified(1);
    if (!hinweis.empty()) AfxMessageBox(hinweis, MB_OK | MB_ICONINFORMATION);
    EndDialog(IDOK);
}

int CQuemErwerberAngabenDialog::Uebernehmen(std::string& fehler, std::string& hinweis) {
    ERBErben& e = *m_pErbe;
    // 1. Everything OK changes is read before anything changes: the legacies that name this
    // acquirer by the old name as the one who bears them, and with an edited quota every share
    // of every estate item with its heir. A failure here leaves all of it as it was.
    const PtString bisher = QuemNamensschluessel(m_Vorher.texte[0], m_Vorher.texte[1]);
    const PtString neu = QuemNamensschluessel(e.m_Name, e.m_Vorname);
    QuemUmbenennung umbenennung;
    if (umbenennung.Lies(m_pAlt, bisher, neu) != 0) {
        fehler = "Die Vermächtnisse, die den bisherigen Namen „" + bisher.Str() + "“ tragen, konnten nicht gelesen werden.";
        return -1;
    }
    const bool quote = m_wQuote && m_pAlt;
    if (quote && LiesAnteileAllerGegenstaende(*m_pAlt) != 0) {
        fehler = "Die Anteile an den Vermögensgegenständen konnten nicht gelesen werden.";
        return -1;
    }
    // 2. An edited quota: the shares in every item follow it, and the determinations hear of it.
    if (quote) {
        int rc = 0;
        if (auto* doc = dynamic_cast<CQuemErwerberDocument*>(GetDocument()); doc && doc->GetERBErben() == m_pErbe)
            rc = doc->UpdateVermoegensgegenstaende();
        else
            rc = m_pAlt->UpdateErwerberanteile(m_pErbe);
        if (rc != 0) {
            fehler = "Die Anteile an den Vermögensgegenständen konnten nicht gelesen werden.";
            return -1;
        }
        m_pAlt->UpdateBetriebsvermoegen2009(m_pErbe);
    }
    // 3. Only then the new name reaches the legacies.
    hinweis = QuemUmbenennenMeldung(umbenennung.Uebertrage(), neu);
    e.StoreMap(0, 0);
    Sichere();  // what OK took is what a later Cancel keeps
    return 0;
}
