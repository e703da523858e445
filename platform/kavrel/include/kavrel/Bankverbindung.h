// Bank details of the clients as the tax modules copy them into their records: the clients'
// accounts and the bank directory, both kept in the client database (no national directory is
// shipped: the directory holds the banks the client database knows), and the two choices the
// user makes, one of a client's accounts and a bank of the directory.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "benvar/Status.h"
#include "dervint/TDialog.h"
#include "dolmar/DolmarObject.h"

class CWnd;

// Class ids of the client database's bank records (written to disk).
enum KavrelClassIds : uint16_t {
    kClassKreditinstitut = 1301,
    kClassBankKonto = 1302,
};

// A bank of the directory.
class Kreditinstitut : public DolmarObject {
public:
    Kreditinstitut();
    explicit Kreditinstitut(PtBase* db) : Kreditinstitut() { AdoptInto(db); }
    static PtObject* Factory() { return new Kreditinstitut(); }

    PtString m_Bankleitzahl;  // eight digits for a German bank
    PtString m_Name1;         // first name line
    PtString m_BIC;

    void Save(OdbWriter& w) const override;
    bool Load(OdbReader& r) override;
};

// Whose account it is: the client's person (taxpayer) or the client's company.
enum KontoInhaber : int { kKontoPerson = 0, kKontoFirma = 1 };

// An account of a client; its bank is the directory's bank of the same bank code.
class BankKonto : public DolmarObject {
public:
    BankKonto();
    explicit BankKonto(PtBase* db) : BankKonto() { AdoptInto(db); }
    static PtObject* Factory() { return new BankKonto(); }

    unsigned int m_MandantenNr = 0;
    int m_nInhaber = kKontoPerson;
    PtString m_Bankleitzahl;
    PtString m_Kontonummer;
    PtString m_IBAN;
    PtString m_BIC;
    PtString m_AbwKontoinhaber;  // empty: the client holds it

    void Save(OdbWriter& w) const override;
    bool Load(OdbReader& r) override;
};

namespace kavrel {

// A bank as the modules use it.
struct BankDaten {
    std::string blz, name, bic;
};
// An account with its bank's code and name.
struct KontoDaten {
    PtOid oid = 0;
    std::string blz, bankname, kontonummer, iban, bic;
    std::string abwInhaber;  // the differing account holder, empty when none
    bool bankGefunden = false;
};

// Ok and the bank with code `blz` (`gefunden` false when the directory has none); an error
// when a bank record cannot be read (it may be the one).
benvar::Status SucheBank(PtBase* db, const std::string& blz, BankDaten& out, bool& gefunden);
// Ok and the accounts of client `mandantenNr` held by `inhaber`, in the order they were made;
// each with its bank from the directory. An error, and none, when a record cannot be read.
benvar::Status LiesKonten(PtBase* db, unsigned int mandantenNr, int inhaber, std::vector<KontoDaten>& out);
// A new account, written at once: ok, or the storage error (nothing made).
benvar::Status LegeKontoAn(PtBase* db, unsigned int mandantenNr, int inhaber, const KontoDaten& konto);
// A new bank of the directory, written at once.
benvar::Status LegeBankAn(PtBase* db, const BankDaten& bank);

// The directory's selection window: 0 and the bank chosen; another value when none was.
using BankenAuswahlFenster = std::function<int(CWnd* parent, PtBase* db, BankDaten& out)>;
void SetBankenAuswahlFenster(BankenAuswahlFenster fenster);
// 0 and the bank chosen; 1 when the user chose none; -1 without database or window.
int StarteBankenAuswahl(CWnd* parent, PtBase* db, BankDaten& out);

// The client selection of the host: 0 and the number of the client chosen.
using MandantenAuswahlFenster = std::function<int(CWnd* parent, PtBase* db, unsigned int& nummer)>;
void SetMandantenAuswahlFenster(MandantenAuswahlFenster fenster);
// 0 and the client's number; 1 when the user chose none; -1 without database or window.
int StarteMandantenAuswahl(CWnd* parent, PtBase* db, unsigned int& nummer);

}  // namespace kavrel

// The choice among a client's accounts on the form "*STBANKVB.RRC": one row per account (bank,
// bank code, account number, IBAN). OK with a row chosen gives that account; OK without one
// gives none.
class CTBankverbindungDialog : public CTDialog {
public:
    CTBankverbindungDialog(std::vector<kavrel::KontoDaten> konten, const std::string& formFile, CWnd* parent);
    BOOL OnInitDialog() override;
    void OnOK() override;
    std::vector<int> GetGebundeneIds() const override;
    // The account chosen with OK; none when no row was chosen.
    const kavrel::KontoDaten* GetAuswahlBankKonto() const;

    static constexpr int kListe = 16100;

private:
    std::vector<kavrel::KontoDaten> m_Konten;
    int m_nAuswahl = -1;
};
