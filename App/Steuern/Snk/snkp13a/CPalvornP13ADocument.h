// The document of the gift's relief annex of the law before 2009 ("Anlage Steuerentlastungen",
// §§ 13a, 19a ErbStG): the recipient with the favoured business assets, farms and corporate
// shares of the gift, their debts and burdens, the renunciations, the allowance and an earlier
// relieved acquisition. Unless the user enters them by hand the values are worked out from the
// gift's records each time the page loads (CalcAuto). All values are members of the recipient.
#pragma once
#include <string>

#include "PalvornFormBasis.h"

class SchenkPerson;

class CPalvornP13ADocument : public CPalvornDocument {
public:
    CPalvornP13ADocument();
    ~CPalvornP13ADocument() override;
    const char* GetRuntimeClassName() const override { return "CPalvornP13ADocument"; }

    static constexpr const char* kFormKey = "snkent";
    static constexpr const char* kFormFile = "*snkent_1.RRC";
    static constexpr const char* kTitel = "Anlage Steuerentlastungen";

    int OnNewDocument() override;
    SchenkPerson* GetErwerber() const { return m_pErwerber; }
    // The recipient of the current alternative; 0.
    int SetErwerber();
    // Why the annex cannot open; empty when it can.
    std::string OeffnenFehler() const { return m_pErwerber ? "" : "der Beschenkte der Schenkung kann nicht gelesen werden."; }
    int m_nDruckInstanz = 0;
    // The automatic values of the recipient (in manual entry only the renunciations' effect).
    // False when a record of the gift could not be read: the recipient's values are then left as
    // they were and GetHinweis says which.
    bool CalcAuto();
    const std::string& GetHinweis() const { return m_Hinweis; }
    // Whether the tariff relief of § 19a ErbStG applies: the recipient's class under the gift
    // tax is II or III (§ 15 Abs. 1 ErbStG for gifts; parents are class II there).
    bool HatP19a() const;
    // Whether the gift falls under the 2009 law (dated on or after 2009-01-01, or undated).
    bool Recht2009() const;

    // Stores the gift project, the gift, the alternative and the recipient in one transaction:
    // 1 when all were stored, 0 when nothing was (GetStoreError says why).
    int OnStoreObject() override;

    // The recipient's name for a gift dated before 2009; nothing for later or undated gifts.
    void GetDocPageInfo(CNPageInfo& info) override;
    int PrtSetupPage() override;
    // The print name of page n: "snkent_2,2".
    static std::string PrintPage(int page);

private:
    SchenkPerson* m_pErwerber = nullptr;  // the alternative's, not owned
    std::string m_Hinweis;
};
