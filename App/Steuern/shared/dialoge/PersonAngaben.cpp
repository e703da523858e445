// The client's person choice, the bank page and the tax-office page of a person's details sheet.
#include "PersonAngaben.h"

#include "dervint/TDX.h"
#include "dolmar/DolmarTools.h"
#include "dolmar/Finanzamt.h"
#include "dolmar/Mandant.h"
#include "dolmar/Person.h"
#include "kavrel/CTDocument.h"
#include "kavrel/Firmenstandort.h"
#include "mfc/UiService.h"
#include "orvid/BOManager.h"
#include "xelortool/FAmtAuswahl.h"
#include "xelortool/Iban.h"

namespace {

// Mask of the tax-number field until an office that has a format of its own supplies another.
constexpr const char* kPersonMaske = "999 999 999 999";

// "Titel Vorname", or the first name alone.
PtString MitTitel(const PtString& titel, const PtString& vorname) { return titel.IsEmpty() ? vorname : titel + PtString(" ") + vorname; }

// The private address of a role into `t`.
void PrivatAnschrift(Rolle& r, auto& t) {
    PtString land, zusatz;
    // Only a return of 0 counts as an address found. Country and supplement are fetched because
    // the call hands them out, and are then dropped.
    t.anschrift = r.getAnschrift(kAnschriftPrivat, t.strasse, t.postfach, t.plz, t.ort, land, zusatz) == 0;
}

// The name and the postcode of the postal address of a tax office.
void Amt(Finanzamt& fa, PtString& id, PtString& name, PtString& plz) {
    // The parameters are references and may be the record's own fields, so id, name and postcode
    // are written in place. The remaining parts of the office's data end in these locals.
    PtString name2, strasse, postfach, ort, land, zusatz;
    fa.getNamen(name, name2);
    id = fa.getFinanzamtsNummer();
    fa.getAnschrift(kAnschriftPost, strasse, postfach, plz, ort, land, zusatz);
}

}  // namespace

// --- the client's persons ---

void SteuerMandantPersonen::Leere() { *this = SteuerMandantPersonen(); }

// The data are gathered in the local `neu` and moved into this object only at the very end. Since
// Leere() runs first, any earlier return leaves no client linked and no entries. An Ok status with
// `gefunden` false means number 0 or no such client; a failed read comes back as an error.
benvar::Status SteuerMandantPersonen::Lies(PtBase* db, unsigned int nummer, bool& gefunden) {
    Leere();
    gefunden = false;
    if (nummer == 0) return benvar::Status();
    Mandant* m = nullptr;
    // Only the current client database: no other client's data is reached from here.
    if (benvar::Status s = dolmar::FindMandant(db, nummer, m); !s.ok()) return s;
    if (!m) return benvar::Status();
    SteuerMandantPersonen neu;
    neu.m_nNummer = nummer;
    TMandant t;
    // From here on a failure is carried in `s` and not returned at once, because `m` has to be
    // released first. The later steps test `s.ok()` and are skipped after an error.
    benvar::Status s = TMandant::Lies(m, t);
    neu.m_Steuernummer = m->Getm_SteuerNr();
    const int art = m->Getm_nArt();
    // Kinds 0 and 2 take the person branch, any other value the company branch: 1 gives "Firma", 2
    // gives "Steuerpflichtiger". After a failed read neither branch runs.
    if (s.ok() && art != 0 && art != 2) {
        neu.m_bFirma = true;
        neu.m_Eintraege = {kFirma};
        // The seat gives the company's name lines and business address; a company without
        // seat is known by the client's name and has no address to give.
        kavrel::FirmenDaten firma;
        bool sitz = false;
        s = kavrel::LiesFirmenDaten(db, nummer, firma, sitz);
        neu.m_Firma.name = sitz ? PtString(firma.name1) : m->Getm_Name();
        if (sitz) {
            neu.m_Firma.vorname = firma.name2;
            neu.m_Firma.strasse = firma.strasse;
            neu.m_Firma.postfach = firma.postfach;
            neu.m_Firma.plz = firma.plz;
            neu.m_Firma.ort = firma.ort;
            neu.m_Firma.plzPostfach = firma.plzPostfach;
            // The flag comes from the seat's data, not from the seat's mere existence. While it is
            // false, Uebertrage leaves the record's address alone.
            neu.m_Firma.anschrift = firma.anschrift;
        }
        std::vector<kavrel::KontoDaten> konten;
        if (s.ok()) s = kavrel::LiesKonten(db, nummer, kKontoFirma, konten);
        // Only the first account is taken over. The comma keeps both assignments under the one
        // condition, so the flag is set exactly when an account is held.
        if (s.ok() && !konten.empty()) neu.m_FirmaKonto = konten.front(), neu.m_bFirmaKonto = true;
    } else if (s.ok()) {
        PersonenMandant* pm = nullptr;
        // If no person data come back, the list of entries stays empty although the client still
        // counts as found. Uebertrage and Fuellt then answer false for every index.
        if (m->GetPersonenMandant(pm) == 0 && pm) {
            PtString anrede, titel, beruf;
            pm->getTiteluBeruf(anrede, titel, beruf);
            PtString name, vorname;
            pm->getNamen(name, vorname);
            neu.m_Stpfl.name = name;
            neu.m_Stpfl.vorname = MitTitel(titel, vorname);
            Person* p = nullptr;
            // The person object is needed for the birthday alone and is released straight after.
            // Without it the birthday stays empty and the reading goes on.
            if (pm->GetPerson(p) == 0 && p) {
                neu.m_Stpfl.geburtstag = p->m_Geburtsdatum;
                dolmar::Release(p);
            }
            neu.m_Stpfl.idNr = t.GetSteuerID();
            PrivatAnschrift(*pm, neu.m_Stpfl);
            neu.m_Eintraege = {kSteuerpflichtiger};
            Rolle* e = nullptr;
            // The spouse is added after the taxpayer and only when there is one, so index 0 is the
            // taxpayer and index 1, where present, the spouse.
            if (pm->GetEhepartner(e) == 0 && e) {
                e->getTiteluBeruf(anrede, titel, beruf);
                e->getNamen(name, vorname);
                neu.m_Ehegatte.name = name;
                neu.m_Ehegatte.vorname = MitTitel(titel, vorname);
                if (e->GetPerson(p) == 0 && p) {
                    neu.m_Ehegatte.geburtstag = p->m_Geburtsdatum;
                    dolmar::Release(p);
                }
                neu.m_Ehegatte.idNr = t.GetEhegatteSteuerID();
                PrivatAnschrift(*e, neu.m_Ehegatte);
                neu.m_Eintraege.push_back(kEhegatte);
                dolmar::Release(e);
            }
            dolmar::Release(pm);
        }
        std::vector<kavrel::KontoDaten> konten;
        // These accounts are kept once, as the taxpayer's. The spouse gets none of their own, and
        // Uebertrage gives both persons the same account.
        s = kavrel::LiesKonten(db, nummer, kKontoPerson, konten);
        if (s.ok() && !konten.empty()) neu.m_StpflKonto = konten.front(), neu.m_bStpflKonto = true;
    }
    // The client's main tax office; none leaves the record's office empty when a person is chosen.
    if (s.ok()) {
        PtBase* stamm = GetDolmarTools()->GetStammbase(nummer);
        Finanzamt* fa = nullptr;
        // A missing office is no error: `s` stays as it is and m_bFinanzamt stays false, which
        // makes Uebertrage write empty office fields.
        if (stamm && GetDolmarTools()->Getm_objHauptfinanzamt(stamm, m, fa) == 0 && fa) {
            Amt(*fa, neu.m_FinanzamtID, neu.m_Finanzamt, neu.m_PLZFinanzamt);
            neu.m_bFinanzamt = true;
            fa->Release(-1, -1);
        }
    }
    // Released before the status is looked at, so that the failing path gives the client back as
    // well.
    m->Release(-1, -1);
    if (!s.ok()) return s;
    *this = std::move(neu);
    gefunden = true;
    return s;
}

// Copies the held texts through the pointers in `f`. Those of person, bank and tax office are
// followed without a test, so the owner must have set them; only `mandtyp` may be null. The client
// number in `mandantID` is not touched here.
bool SteuerMandantPersonen::Uebertrage(int index, SteuerAngabenFelder& f) const {
    // The test for a negative index comes first, which makes the cast to size_t below harmless.
    // After Leere() the list is empty and each index is refused.
    if (index < 0 || index >= static_cast<int>(m_Eintraege.size())) return false;
    const std::string& wer = m_Eintraege[static_cast<size_t>(index)];
    SteuerPersonFelder& p = f.person;
    // The taxpayer's bank details first: the spouse keeps them, the company has its own.
    kavrel::KontoDaten leer;
    // Without an account the blank one is copied, so that bank details left from an earlier choice
    // do not stay beside the new person.
    if (wer != kFirma) SteuerUebernimmKonto(m_bStpflKonto ? &m_StpflKonto : &leer, f.konto);
    auto anschrift = [&](const Texte& t) {
        // An address is taken as a whole or not at all. When one was found its empty parts
        // overwrite too, so street and town of two different addresses are not mixed.
        if (!t.anschrift) return;
        *p.strasse = t.strasse;
        *p.plz = t.plz;
        *p.ort = t.ort;
        *p.postfach = t.postfach;
        *p.plzPostfach = t.plzPostfach;
    };
    if (wer == kSteuerpflichtiger) {
        *p.name = m_Stpfl.name;
        *p.vorname = m_Stpfl.vorname;
        anschrift(m_Stpfl);
        *p.geburtstag = m_Stpfl.geburtstag;
        *p.idNr = m_Stpfl.idNr;
    } else if (wer == kEhegatte) {
        // For the spouse an empty name, street or birthday keeps what the record holds, while
        // first name and identification number are overwritten even when empty. The taxpayer's
        // values, by contrast, are copied without such tests.
        if (!m_Ehegatte.name.IsEmpty()) *p.name = m_Ehegatte.name;
        *p.vorname = m_Ehegatte.vorname;
        // A spouse without postcode and town keeps the record's address.
        if (!m_Ehegatte.strasse.IsEmpty()) *p.strasse = m_Ehegatte.strasse;
        // One of the two is enough, and then all four fields move together: a spouse with a town
        // but no postcode empties the record's postcode.
        if (!m_Ehegatte.plz.IsEmpty() || !m_Ehegatte.ort.IsEmpty()) {
            *p.plz = m_Ehegatte.plz;
            *p.ort = m_Ehegatte.ort;
            *p.postfach = m_Ehegatte.postfach;
            *p.plzPostfach = m_Ehegatte.plzPostfach;
        }
        if (!m_Ehegatte.geburtstag.IsEmpty()) *p.geburtstag = m_Ehegatte.geburtstag;
        *p.idNr = m_Ehegatte.idNr;
    } else {
        *p.name = m_Firma.name;
        *p.vorname = m_Firma.vorname;
        anschrift(m_Firma);
        *p.geburtstag = PtDate();
        SteuerUebernimmKonto(m_bFirmaKonto ? &m_FirmaKonto : &leer, f.konto);
    }
    // The client's tax number and main office: copied with the person, never on a mere opening.
    SteuerFinanzamtFelder& a = f.finanzamt;
    *a.steuernummer = m_Steuernummer;
    *a.finanzamtID = m_bFinanzamt ? m_FinanzamtID : PtString();
    *a.finanzamt = m_bFinanzamt ? m_Finanzamt : PtString();
    *a.plzFinanzamt = m_bFinanzamt ? m_PLZFinanzamt : PtString();
    // Keeps the chosen entry in the record, as an index into Eintraege().
    if (f.mandtyp) *f.mandtyp = index;
    return true;
}

bool SteuerMandantPersonen::Fuellt(int index, SteuerPersonFeld f) const {
    // A record linked but not yet filled from the client's data (no person chosen: below 0)
    // shows the client's first person, which filling takes.
    if (index < 0) index = 0;
    // An index may outlast its entry: 1 for a client that now has no spouse is past the end of a
    // list of one, and the answer is false.
    if (!IstVerknuepft() || index >= static_cast<int>(m_Eintraege.size())) return false;
    const std::string& wer = m_Eintraege[static_cast<size_t>(index)];
    const bool firma = wer == kFirma;
    // Picks the same set of texts that Uebertrage copies for this entry; the two must stay in
    // step, or a sheet would lock fields the client does not fill.
    const Texte& t = firma ? m_Firma : wer == kEhegatte ? m_Ehegatte : m_Stpfl;
    // An address not found leaves the record's own (Uebertrage): none of its fields is the client's.
    auto adresse = [&](const PtString& s) { return t.anschrift && !s.IsEmpty(); };
    switch (f) {
        case SteuerPersonFeld::Name:
            return !t.name.IsEmpty();
        case SteuerPersonFeld::Vorname:
            return !t.vorname.IsEmpty();
        case SteuerPersonFeld::Strasse:
            return adresse(t.strasse);
        case SteuerPersonFeld::PLZ:
            return adresse(t.plz);
        case SteuerPersonFeld::Ort:
            return adresse(t.ort);
        case SteuerPersonFeld::Postfach:
            return adresse(t.postfach);
        case SteuerPersonFeld::PLZPostfach:
            return adresse(t.plzPostfach);
        case SteuerPersonFeld::IdNr:
            // A company's person keeps the record's number.
            return !firma && !t.idNr.IsEmpty();
        case SteuerPersonFeld::Geburtstag:
            // A company has no birthday: the client's data empty it on purpose.
            return firma || !t.geburtstag.IsEmpty();
    }
    // Reached only by a value outside the enumeration, since each case above returns.
    return false;
}

// --- bank details ---

void SteuerUebernimmKonto(const kavrel::KontoDaten* konto, SteuerKontoFelder& f) {
    const kavrel::KontoDaten leer;
    // A null pointer stands for "no account" and acts like a blank one: the fields below are
    // overwritten, not left as they were.
    const kavrel::KontoDaten& k = konto ? *konto : leer;
    *f.bank = k.bankname;
    *f.blz = k.blz;
    *f.kontonummer = k.kontonummer;
    *f.iban = k.iban;
    *f.bic = k.bic;
    // The holder already in the record stays when the account names no differing one.
    if (!k.abwInhaber.empty()) *f.inhaber = k.abwInhaber;
}

void SteuerUebernimmBank(const kavrel::BankDaten& bank, SteuerKontoFelder& f) {
    *f.blz = bank.blz;
    *f.bank = bank.name;
}

bool SteuerIstDeutscheBic(const std::string& bic) {
    std::string land;
    // The country is compared only after BicLand has succeeded, so a malformed BIC is settled by
    // its status.
    return xelortool::BicLand(bic, land).ok() && land == "DE";
}

// The client flag and the client's data are held by reference. The page therefore sees a later
// link or unlink by itself, and the owner must keep both alive as long as the page.
CSteuerBankverbindungPage::CSteuerBankverbindungPage(const char* form, CWnd* parent, SteuerKontoFelder felder,
                                                     const unsigned short& mandantFlag, const SteuerMandantPersonen& mandant, PtBase* db)
    : CNPropertyPage(form, parent), m_F(felder), m_wMandant(mandantFlag), m_Mandant(mandant), m_pDb(db) {
    SetCaption("Bankverbindung");
}

std::vector<int> CSteuerBankverbindungPage::GetGebundeneIds() const { return {kBank, kBLZ, kKonto, kInhaber, kBIC, kIBAN, kBankWahl}; }

BOOL CSteuerBankverbindungPage::OnInitDialog() {
    // A request left over from an earlier showing of the page must not bring up the IBAN question.
    m_bIbanAnstoss = false;
    return CNPropertyPage::OnInitDialog();
}

void CSteuerBankverbindungPage::DoDataExchange(CDataExchange* pDX) {
    // The first pointer stands for the whole group: a page without bound members exchanges
    // nothing.
    if (!m_F.bank) return;
    CNFormData* d = GetFormData();
    _TDX_Text(pDX, kBank, *m_F.bank, d, this);
    _TDX_Text(pDX, kBLZ, *m_F.blz, d, this);
    _TDX_Text(pDX, kKonto, *m_F.kontonummer, d, this);
    _TDX_Text(pDX, kInhaber, *m_F.inhaber, d, this);
    // Tested only when saving, and on the form's text before it reaches the record: 11 characters
    // pass, 12 are refused. The four fields above have been exchanged by then, BIC and IBAN have
    // not.
    if (pDX->m_bSaveAndValidate && GetFormItemText(kBIC).size() > 11) {
        AfxMessageBox("Der BIC hat höchstens 11 Zeichen.", MB_OK | MB_ICONWARNING);
        pDX->Fail(kBIC);
        return;
    }
    _TDX_Text(pDX, kBIC, *m_F.bic, d, this);
    _TDX_Text(pDX, kIBAN, *m_F.iban, d, this);
}

void CSteuerBankverbindungPage::OnFormItemClicked(int id) {
    if (id == kBankWahl) OnBankSelection();
}

// Only notes that a proposal is due; it is made when the account number loses the focus. A changed
// bank code thus waits until the user next leaves the account number.
void CSteuerBankverbindungPage::OnFormItemChanged(int id) {
    if (id == kKonto || id == kBLZ) m_bIbanAnstoss = true;
}

void CSteuerBankverbindungPage::OnFormItemFocusLost(int id) {
    // Leaving the account number or the IBAN while no IBAN is there asks for one, typed or not.
    // The field counts, not the member: what the user sees empty is empty.
    if ((id == kKonto || id == kIBAN) && GetFormItemText(kIBAN).empty()) m_bIbanAnstoss = true;
    if (id == kKonto) OnChangeKontonummer();
}

void CSteuerBankverbindungPage::OnBankSelection() {
    // With the flag set but no client held, the button does nothing; it does not fall back to the
    // bank directory.
    if (m_wMandant != 0) {
        if (!m_Mandant.IstVerknuepft()) return;
        std::vector<kavrel::KontoDaten> konten;
        // A company's list holds the single entry "Firma"; anything else is read as a person's
        // accounts.
        int art =
            m_Mandant.Eintraege().size() == 1 && m_Mandant.Eintraege()[0] == SteuerMandantPersonen::kFirma ? kKontoFirma : kKontoPerson;
        if (benvar::Status s = kavrel::LiesKonten(m_pDb, m_Mandant.Nummer(), art, konten); !s.ok()) {
            AfxMessageBox("Die Konten des Mandanten konnten nicht gelesen werden.\n" + s.message, MB_OK | MB_ICONWARNING);
            return;
        }
        CTBankverbindungDialog auswahl(std::move(konten), "*STBANKVB.RRC", this);
        if (auswahl.DoModal() != IDOK) return;
        // The choice may be "no account", which clears the bank fields. Cancelling has returned
        // above and changes nothing.
        SteuerUebernimmKonto(auswahl.GetAuswahlBankKonto(), m_F);
    } else {
        kavrel::BankDaten bank;
        if (kavrel::StarteBankenAuswahl(this, m_pDb, bank) != 0) return;
        SteuerUebernimmBank(bank, m_F);
    }
    // The choice was written to the record's members, so the form has to be refilled from them.
    UpdateData(FALSE);
}

void CSteuerBankverbindungPage::OnChangeKontonummer() {
    if (!m_bIbanAnstoss) return;
    // The request is used up before the checks below, so one change leads to at most one question,
    // even when a foreign BIC or an empty account number ends it here.
    m_bIbanAnstoss = false;
    // Only a German account has an IBAN that bank code and account number give.
    if (!SteuerIstDeutscheBic(GetFormItemText(kBIC))) return;
    if (GetFormItemText(kKonto).empty()) return;
    OnIBANBerechnen();
}

void CSteuerBankverbindungPage::OnIBANBerechnen() {
    std::string iban;
    // Works on the fields as they stand on the form, since the members may not have been saved
    // yet.
    const benvar::Status s = xelortool::BildeIbanDE(GetFormItemText(kBLZ), GetFormItemText(kKonto), iban);
    if (!s.ok()) {
        AfxMessageBox("Die IBAN konnte aus folgendem Grund nicht berechnet werden:\n\n" + s.message, MB_OK | MB_ICONWARNING);
        return;
    }
    const std::string frage =
        "Aus Bankleitzahl und Kontonummer ergibt sich die IBAN\n\n" + xelortool::IbanGruppiert(iban) + "\n\nSoll sie übernommen werden?";
    if (AfxMessageBox(frage, MB_YESNO | MB_ICONQUESTION | MB_JA_ENDGUELTIG) == IDYES) {
        SetFormItemText(kIBAN, iban);
        // Setting the field alone would leave the record unchanged; this saves the form, with the
        // BIC check in DoDataExchange applying again.
        UpdateData(TRUE);
    } else {
        SetFocusItem(kIBAN);
    }
}

// --- tax office ---

CSteuerFinanzamtPage::CSteuerFinanzamtPage(const char* form, CWnd* parent, SteuerFinanzamtFelder felder, PtString* idNr,
                                           const unsigned short& mandantFlag, const SteuerMandantPersonen* mandant, const int* person)
    : CNPropertyPage(form, parent), m_F(felder), m_pIdNr(idNr), m_wMandant(mandantFlag), m_pMandant(mandant), m_pPerson(person) {
    SetCaption("Finanzamt");
}

std::vector<int> CSteuerFinanzamtPage::GetGebundeneIds() const { return {kPLZ, kName, kSteuernummer, kIdNr, kWahl}; }

BOOL CSteuerFinanzamtPage::OnInitDialog() {
    m_Maske = kPersonMaske;
    PtBase* stamm = GetDolmarTools()->GetStammbase();
    Finanzamt* fa = nullptr;
    // An office is looked up only if the record names one. Without it the default mask and the
    // stored postcode stay.
    if (m_F.finanzamtID && !m_F.finanzamtID->IsEmpty() && stamm && GetDolmarTools()->GetFinanzamt(stamm, *m_F.finanzamtID, fa) == 0 && fa) {
        PtString id, name;
        // Id and name go into locals, so the record keeps its own; only the postcode is refreshed
        // from the office.
        Amt(*fa, id, name, *m_F.plzFinanzamt);
        if (!fa->GetSteuerNrFormat().IsEmpty()) m_Maske = fa->GetSteuerNrFormat().Str();
        fa->Release(-1, -1);
    }
    // Mask and postcode are settled before this call because DoDataExchange hands both to the
    // form.
    const BOOL ok = CNPropertyPage::OnInitDialog();
    EnableAdressDaten();
    return ok;
}

void CSteuerFinanzamtPage::EnableAdressDaten() {
    // Flag 0 leaves the number editable. With the flag set and no client data given, it is locked;
    // with client data, only if the chosen person has a number. A missing person pointer passes
    // -1, which Fuellt takes as the first entry. For a company Fuellt answers false, so the field
    // stays open.
    const bool vomMandanten = m_wMandant != 0 && (!m_pMandant || m_pMandant->Fuellt(m_pPerson ? *m_pPerson : -1, SteuerPersonFeld::IdNr));
    EnableFormItem(kIdNr, vomMandanten ? 0 : 1);
}

void CSteuerFinanzamtPage::DoDataExchange(CDataExchange* pDX) {
    if (!m_F.finanzamt) return;
    CNFormData* d = GetFormData();
    // The mask is set before the tax number is exchanged, so the text meets the format of the
    // current office.
    MaskPictEdit(this, kSteuernummer, m_Maske);
    _TDX_Text(pDX, kPLZ, *m_F.plzFinanzamt, d, this);
    _TDX_Text(pDX, kName, *m_F.finanzamt, d, this);
    _TDX_Text(pDX, kSteuernummer, *m_F.steuernummer, d, this);
    if (m_pIdNr) _TDX_Text(pDX, kIdNr, *m_pIdNr, d, this);
}

void CSteuerFinanzamtPage::OnFormItemClicked(int id) {
    if (id != kWahl) return;
    Finanzamt* fa = nullptr;
    if (StarteFAmtAuswahl(this, GetDolmarTools()->GetStammbase(), fa, GetFormItemText(kName)) != kFAmtGewaehlt || !fa) return;
    // Saves the typed tax number and identification number first. Done after Amt, this would write
    // the old office name and postcode from the form over the new ones.
    UpdateData(TRUE);
    Amt(*fa, *m_F.finanzamtID, *m_F.finanzamt, *m_F.plzFinanzamt);
    // Replaced before the form is refilled, so that the tax number appears in the new office's
    // format; an office without one brings back the default.
    m_Maske = fa->GetSteuerNrFormat().IsEmpty() ? kPersonMaske : fa->GetSteuerNrFormat().Str();
    fa->Release(-1, -1);
    UpdateData(FALSE);
}
