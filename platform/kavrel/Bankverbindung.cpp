// The clients' accounts and the bank directory in the client database, and the choices over them.
#include "kavrel/Bankverbindung.h"

#include <algorithm>

#include "mfc/UiService.h"

namespace {
// Leading byte of both record kinds below. Load refuses any other value, so changing the fields or
// their order in either Save under the same number would make stored records read wrongly.
constexpr uint8_t kBankFormat = 1;

const PtMetaClass kMetaKreditinstitut(kClassKreditinstitut, "Kreditinstitut", &Kreditinstitut::Factory);
const PtMetaClass kMetaBankKonto(kClassBankKonto, "BankKonto", &BankKonto::Factory);

// Built on the first call, so the setter works however early it runs. The reference lets the
// setter assign through it; until then the holder tests as empty and the start function returns
// -1.
kavrel::BankenAuswahlFenster& BankenFenster() {
    static kavrel::BankenAuswahlFenster f;
    return f;
}
kavrel::MandantenAuswahlFenster& MandantenFenster() {
    static kavrel::MandantenAuswahlFenster f;
    return f;
}

// Every stored object of the class, each given to `fn` while held; an error when one cannot be read.
template <class T, class Fn>
benvar::Status Walk(PtBase* db, uint16_t classId, Fn fn) {
    if (!db) return benvar::Status::Error(-1, "Die Mandantendatenbank ist nicht geöffnet.");
    std::vector<PtOid> oids;
    if (benvar::Status s = db->ListObjects(classId, oids); !s.ok()) return s;
    for (PtOid oid : oids) {
        PtObject* o = nullptr;
        // The first unreadable object ends the walk. `fn` has already seen the earlier ones, so
        // whatever a caller gathered is incomplete when the status is an error.
        if (benvar::Status s = db->Fetch(oid, o); !s.ok()) return s;
        // An object of another type than T is passed over without an error.
        if (auto* t = dynamic_cast<T*>(o)) fn(*t);
    }
    return benvar::Status();
}
}  // namespace

Kreditinstitut::Kreditinstitut() : DolmarObject(kClassKreditinstitut) {}

void Kreditinstitut::Save(OdbWriter& w) const {
    w.U8(kBankFormat);
    w.Str(m_Bankleitzahl.Str());
    w.Str(m_Name1.Str());
    w.Str(m_BIC.Str());
}

// Reads in exactly the order Save writes. On false some members may already be overwritten.
bool Kreditinstitut::Load(OdbReader& r) {
    if (r.U8() != kBankFormat || r.Failed()) return false;
    m_Bankleitzahl = r.Str();
    m_Name1 = r.Str();
    m_BIC = r.Str();
    return !r.Failed();
}

BankKonto::BankKonto() : DolmarObject(kClassBankKonto) {}

void BankKonto::Save(OdbWriter& w) const {
    w.U8(kBankFormat);
    // Stored in 64 bits because the number is unsigned: 3000000000 would not fit a signed 32-bit
    // field. Load casts it back without loss.
    w.I64(m_MandantenNr);
    w.I32(m_nInhaber);
    // The order of this list is the stored layout; the list in Load must stay the same.
    for (const PtString* s : {&m_Bankleitzahl, &m_Kontonummer, &m_IBAN, &m_BIC, &m_AbwKontoinhaber}) w.Str(s->Str());
}

bool BankKonto::Load(OdbReader& r) {
    if (r.U8() != kBankFormat || r.Failed()) return false;
    m_MandantenNr = static_cast<unsigned int>(r.I64());
    m_nInhaber = r.I32();
    for (PtString* s : {&m_Bankleitzahl, &m_Kontonummer, &m_IBAN, &m_BIC, &m_AbwKontoinhaber}) *s = r.Str();
    return !r.Failed();
}

namespace kavrel {

// An unknown code is no error: the status is ok and `gefunden` stays false. Among duplicates the
// first one listed wins. The walk still reads the rest, so a later unreadable record gives an
// error even after a match; test the status first.
benvar::Status SucheBank(PtBase* db, const std::string& blz, BankDaten& out, bool& gefunden) {
    gefunden = false;
    out = BankDaten();
    return Walk<Kreditinstitut>(db, kClassKreditinstitut, [&](Kreditinstitut& k) {
        if (gefunden || k.m_Bankleitzahl.Str() != blz) return;
        gefunden = true;
        out = {k.m_Bankleitzahl.Str(), k.m_Name1.Str(), k.m_BIC.Str()};
    });
}

// Gathers into a local list and hands it over only at the end, so `out` is empty after any error.
benvar::Status LiesKonten(PtBase* db, unsigned int mandantenNr, int inhaber, std::vector<KontoDaten>& out) {
    out.clear();
    std::vector<KontoDaten> konten;
    benvar::Status s = Walk<BankKonto>(db, kClassBankKonto, [&](BankKonto& k) {
        if (k.m_MandantenNr != mandantenNr || k.m_nInhaber != inhaber) return;
        KontoDaten d;
        d.oid = k.GetOid();
        d.blz = k.m_Bankleitzahl.Str();
        d.kontonummer = k.m_Kontonummer.Str();
        d.iban = k.m_IBAN.Str();
        d.bic = k.m_BIC.Str();
        d.abwInhaber = k.m_AbwKontoinhaber.Str();
        konten.push_back(d);
    });
    if (!s.ok()) return s;
    // Sorting by object id keeps the order independent of how the database lists the objects.
    std::sort(konten.begin(), konten.end(), [](const KontoDaten& a, const KontoDaten& b) { return a.oid < b.oid; });
    for (KontoDaten& d : konten) {
        BankDaten bank;
        // Assigns the outer `s`, which is also the final result. Each account walks the whole
        // directory once: three accounts, three passes. A bank that is not found leaves the name
        // empty and the account in the list.
        if (s = SucheBank(db, d.blz, bank, d.bankGefunden); !s.ok()) return s;
        if (d.bankGefunden) d.bankname = bank.name;
    }
    out = std::move(konten);
    return s;
}

// Takes over neither `oid` nor the bank's name from `konto`: LiesKonten looks the name up by the
// bank code on each read.
benvar::Status LegeKontoAn(PtBase* db, unsigned int mandantenNr, int inhaber, const KontoDaten& konto) {
    if (!db) return benvar::Status::Error(-1, "Die Mandantendatenbank ist nicht geöffnet.");
    auto* k = new BankKonto(db);
    k->m_MandantenNr = mandantenNr;
    k->m_nInhaber = inhaber;
    k->m_Bankleitzahl = konto.blz;
    k->m_Kontonummer = konto.kontonummer;
    k->m_IBAN = konto.iban;
    k->m_BIC = konto.bic;
    k->m_AbwKontoinhaber = konto.abwInhaber;
    return db->Commit({k});
}

benvar::Status LegeBankAn(PtBase* db, const BankDaten& bank) {
    if (!db) return benvar::Status::Error(-1, "Die Mandantendatenbank ist nicht geöffnet.");
    auto* k = new Kreditinstitut(db);
    k->m_Bankleitzahl = bank.blz;
    k->m_Name1 = bank.name;
    k->m_BIC = bank.bic;
    return db->Commit({k});
}

void SetBankenAuswahlFenster(BankenAuswahlFenster fenster) { BankenFenster() = std::move(fenster); }

// Returns 0 when chosen, 1 when the window answers anything but 0, -1 without a database or
// window. The window fills a local record, so `out` stays empty unless a choice was made.
int StarteBankenAuswahl(CWnd* parent, PtBase* db, BankDaten& out) {
    out = BankDaten();
    if (!db || !BankenFenster()) return -1;
    BankDaten gewaehlt;
    if (BankenFenster()(parent, db, gewaehlt) != 0) return 1;
    out = gewaehlt;
    return 0;
}

void SetMandantenAuswahlFenster(MandantenAuswahlFenster fenster) { MandantenFenster() = std::move(fenster); }

// Same results as StarteBankenAuswahl; `nummer` is 0 unless a client was chosen.
int StarteMandantenAuswahl(CWnd* parent, PtBase* db, unsigned int& nummer) {
    nummer = 0;
    if (!db || !MandantenFenster()) return -1;
    unsigned int gewaehlt = 0;
    if (MandantenFenster()(parent, db, gewaehlt) != 0) return 1;
    nummer = gewaehlt;
    return 0;
}

}  // namespace kavrel

// --- the account choice ---

CTBankverbindungDialog::CTBankverbindungDialog(std::vector<kavrel::KontoDaten> konten, const std::string& formFile, CWnd* parent)
    : CTDialog(formFile, parent), m_Konten(std::move(konten)) {}

std::vector<int> CTBankverbindungDialog::GetGebundeneIds() const { return {kListe, IDOK, IDCANCEL}; }

BOOL CTBankverbindungDialog::OnInitDialog() {
    const BOOL ok = CTDialog::OnInitDialog();
    std::vector<std::string> zeilen;
    for (const kavrel::KontoDaten& k : m_Konten) {
        // With a known bank the row reads "Name (code), Konto 123, IBAN ..."; otherwise the bare
        // code stands in front. Rows follow m_Konten one to one, since the selected row is later
        // used as its index.
        std::string z = k.bankname.empty() ? k.blz : k.bankname + " (" + k.blz + ")";
        z += ", Konto " + k.kontonummer;
        if (!k.iban.empty()) z += ", IBAN " + k.iban;
        zeilen.push_back(z);
    }
    SetListRows(kListe, zeilen);
    if (!m_Konten.empty()) SetListSel(kListe, 0);
    return ok;
}

void CTBankverbindungDialog::OnOK() {
    // Kept as an index so that GetAuswahlBankKonto does not need the list control afterwards.
    m_nAuswahl = GetListSel(kListe);
    CTDialog::OnOK();
}

// The pointer leads into the dialog's own list, so it must not outlive the dialog. Null when the
// stored row lies outside the list, as with no accounts.
const kavrel::KontoDaten* CTBankverbindungDialog::GetAuswahlBankKonto() const {
    if (m_nAuswahl < 0 || m_nAuswahl >= static_cast<int>(m_Konten.size())) return nullptr;
    return &m_Konten[static_cast<size_t>(m_nAuswahl)];
}
