// What a person's details sheet takes from the client database, whoever owns the record: the
// members it writes are named by pointers (an acquirer here; a gift's recipient or donor may
// hand its own), so the client's person choice, the bank page and the tax-office page work on
// any record with these members. The acquirer's own page (relationship, quota, § 2 Abs. 3
// ErbStG) lives with the acquirer's sheet.
#pragma once
#include <string>
#include <vector>

#include "ambrel/PropertySheet.h"
#include "benvar/Status.h"
#include "kavrel/Bankverbindung.h"
#include "odb/PtDate.h"
#include "odb/PtString.h"

class Mandant;

// The record's person members.
struct SteuerPersonFelder {
    PtString *name = nullptr, *vorname = nullptr, *strasse = nullptr, *plz = nullptr, *ort = nullptr;
    PtString *postfach = nullptr, *plzPostfach = nullptr, *idNr = nullptr;
    PtDate* geburtstag = nullptr;
};
// The record's bank members.
struct SteuerKontoFelder {
    PtString *bank = nullptr, *blz = nullptr, *kontonummer = nullptr, *inhaber = nullptr, *iban = nullptr, *bic = nullptr;
};
// The record's tax-office members.
struct SteuerFinanzamtFelder {
    PtString *finanzamtID = nullptr, *finanzamt = nullptr, *plzFinanzamt = nullptr, *steuernummer = nullptr;
};
// Everything the sheet writes into its owner's record, and the owner's client link.
struct SteuerAngabenFelder {
    SteuerPersonFelder person;
    SteuerKontoFelder konto;
    SteuerFinanzamtFelder finanzamt;
    long* mandantID = nullptr;  // number of the linked client (0: none)
    int* mandtyp = nullptr;     // the person chosen in the person list
};

// The person fields a linked client's data may fill.
enum class SteuerPersonFeld { Name, Vorname, Strasse, PLZ, Ort, Postfach, PLZPostfach, IdNr, Geburtstag };

// The client's texts, read once when the client is linked, kept until a person is chosen.
class SteuerMandantPersonen {
public:
    // The person list's entries.
    static constexpr const char* kSteuerpflichtiger = "Steuerpflichtiger";
    static constexpr const char* kEhegatte = "Ehegatte";
    static constexpr const char* kFirma = "Firma";

    // Reads client `nummer` of the client database `db` (the declaration's project database).
    // Ok and `gefunden`; an error when the client or a part of it cannot be read (nothing is
    // then held: a part not read is unknown, not empty).
    benvar::Status Lies(PtBase* db, unsigned int nummer, bool& gefunden);
    void Leere();
    bool IstVerknuepft() const { return m_nNummer != 0; }
    unsigned int Nummer() const { return m_nNummer; }
    // "Steuerpflichtiger" [, "Ehegatte"] for a person client, "Firma" for a company.
    const std::vector<std::string>& Eintraege() const { return m_Eintraege; }
    // The person of entry `index` into the record: names, address, birthday, identification
    // number and bank details, and the client's tax number and main tax office. False when
    // there is no such entry (nothing is copied).
    bool Uebertrage(int index, SteuerAngabenFelder& f) const;
    // Whether the client's data fill field `f` for the person of entry `index`: a client is
    // linked and holds a value for it. A field they leave empty is the user's to fill in, so a
    // details sheet locks only the fields this answers true for. No person chosen yet (`index`
    // below 0) stands for the first entry.
    bool Fuellt(int index, SteuerPersonFeld f) const;

private:
    struct Texte {
        PtString name, vorname, strasse, plz, ort, postfach, plzPostfach, idNr;
        PtDate geburtstag;
        bool anschrift = false;  // an address was found (else the record keeps its own)
    };
    unsigned int m_nNummer = 0;
    bool m_bFirma = false;
    Texte m_Stpfl, m_Ehegatte, m_Firma;
    kavrel::KontoDaten m_StpflKonto, m_FirmaKonto;
    bool m_bStpflKonto = false, m_bFirmaKonto = false;
    PtString m_Steuernummer;
    bool m_bFinanzamt = false;
    PtString m_FinanzamtID, m_Finanzamt, m_PLZFinanzamt;
    std::vector<std::string> m_Eintraege;
};

// An account chosen from the client's accounts (none: OK without a choice) into the record:
// bank, bank code, account number, IBAN and BIC (empty without account), the holder only when
// the account names a differing one.
void SteuerUebernimmKonto(const kavrel::KontoDaten* konto, SteuerKontoFelder& f);
// A bank of the directory: bank code and name only; account number, IBAN and BIC stay.
void SteuerUebernimmBank(const kavrel::BankDaten& bank, SteuerKontoFelder& f);
// Whether a BIC names a German bank; an empty or malformed BIC names none.
bool SteuerIstDeutscheBic(const std::string& bic);

// The bank page ("Bankverbindung", "*4F1B.RRC") on the owner's bank members. The bank choice
// takes the linked client's accounts, or the bank directory without client; leaving the
// account number of a German account proposes the IBAN formed from bank code and account
// number, which the user confirms.
class CSteuerBankverbindungPage : public CNPropertyPage {
public:
    CSteuerBankverbindungPage(const char* form, CWnd* parent, SteuerKontoFelder felder, const unsigned short& mandantFlag,
                              const SteuerMandantPersonen& mandant, PtBase* db);
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    std::vector<int> GetGebundeneIds() const override;
    void OnFormItemClicked(int id) override;
    void OnFormItemChanged(int id) override;
    void OnFormItemFocusLost(int id) override;
    void OnBankSelection();
    void OnChangeKontonummer();
    void OnIBANBerechnen();

    static constexpr int kBank = 19670, kBLZ = 19630, kKonto = 19632, kInhaber = 19634, kBIC = 19636, kIBAN = 19637, kBankWahl = 10345;

private:
    SteuerKontoFelder m_F;
    const unsigned short& m_wMandant;
    const SteuerMandantPersonen& m_Mandant;
    PtBase* m_pDb;
    bool m_bIbanAnstoss = false;
};

// The tax-office page ("Finanzamt", "*4F1C.RRC"): office, its postcode, the tax number in the
// office's mask and the identification number (locked while a client is linked whose data give
// it: with `mandant`, the person of entry `*person` must give one).
class CSteuerFinanzamtPage : public CNPropertyPage {
public:
    CSteuerFinanzamtPage(const char* form, CWnd* parent, SteuerFinanzamtFelder felder, PtString* idNr, const unsigned short& mandantFlag,
                         const SteuerMandantPersonen* mandant = nullptr, const int* person = nullptr);
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    std::vector<int> GetGebundeneIds() const override;
    void OnFormItemClicked(int id) override;
    void EnableAdressDaten();

    static constexpr int kPLZ = 10089, kName = 10091, kSteuernummer = 10092, kIdNr = 10188, kWahl = 10341;

private:
    SteuerFinanzamtFelder m_F;
    PtString* m_pIdNr;
    const unsigned short& m_wMandant;
    const SteuerMandantPersonen* m_pMandant;
    const int* m_pPerson;
    std::string m_Maske;
};
