// The sites of company clients in the client database, as the tax modules copy a company into
// their records: each site has its kind (0 the company's own seat), the company's two name
// lines as that site writes them, and its addresses by kind (3 the business address).
#pragma once
#include <string>
#include <vector>

#include "benvar/Status.h"
#include "dolmar/DolmarObject.h"

// Class id of the site record (written to disk).
enum KavrelStandortClassIds : uint16_t {
    kClassFirmenStandort = 1303,
};

// Site kind of the company's seat, and address kind of a business address.
constexpr int kStandortSitz = 0;
constexpr int kAnschriftGeschaeft = 3;

// A site of a company client.
class FirmenStandort : public DolmarObject {
public:
    FirmenStandort();
    explicit FirmenStandort(PtBase* db) : FirmenStandort() { AdoptInto(db); }
    static PtObject* Factory() { return new FirmenStandort(); }

    struct Adresse {
        int art = 0;
        PtString strasse, postfach, plz, ort, plzPostfach;
    };
    unsigned int m_MandantenNr = 0;
    int m_nArt = kStandortSitz;
    PtString m_Name1, m_Name2;
    std::vector<Adresse> m_Anschriften;  // in the order they were entered

    void Save(OdbWriter& w) const override;
    bool Load(OdbReader& r) override;
};

namespace kavrel {

// What a module takes of a company: the name lines and the business address.
struct FirmenDaten {
    std::string name1, name2;
    std::string strasse, postfach, plz, ort, plzPostfach;
    bool anschrift = false;  // the site has a business address
};
// A site as it is entered.
struct StandortDaten {
    int art = kStandortSitz;
    std::string name1, name2;
    struct Adresse {
        int art = kAnschriftGeschaeft;
        std::string strasse, postfach, plz, ort, plzPostfach;
    };
    std::vector<Adresse> anschriften;
};

// Ok and the company texts of client `mandantenNr`: the first site entered whose kind is the
// seat gives the name lines, and its first business address the address (`anschrift` false
// without one); `gefunden` false when the client has no seat. An error when a site record
// cannot be read (it may be the one).
benvar::Status LiesFirmenDaten(PtBase* db, unsigned int mandantenNr, FirmenDaten& out, bool& gefunden);
// A new site of client `mandantenNr`, written at once: ok, or the storage error (nothing made).
benvar::Status LegeStandortAn(PtBase* db, unsigned int mandantenNr, const StandortDaten& standort);

}  // namespace kavrel
