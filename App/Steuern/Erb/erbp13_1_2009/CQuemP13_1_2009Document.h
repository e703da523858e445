// The document of the family-home annex ("Steuerbefreiung § 13 Abs. 1 ErbStG"): one plot of the
// declaration that served as the family home, and one heir of the declaration at a time with
// the acquirer record of the same person in the plot's separate determination. It resolves the
// heir's acquirer, names one print entry per heir who applied, and stores plot, heirs and
// acquirers together.
#pragma once
#include <string>
#include <vector>

#include "QuemFormBasis.h"
#include "QuemGrundstueckAnlage.h"

class ERBErben;
class ERBSNKBBW1;
class ERBSNKBBW2;
class ERBSNKErwerber;
class ERBVermoegensgegenstand;

// Relationship codes that may apply for the exemption on this annex: spouse (0), child or
// stepchild (1), descendant of a deceased child (2), registered partner (12) (§ 13 Abs. 1
// Nr. 4b, 4c ErbStG).
bool QuemFamilienheimBerechtigt(int verwandtschaft);

class CQuemP13_1_2009Document : public CQuemDocument {
public:
    CQuemP13_1_2009Document();
    ~CQuemP13_1_2009Document() override;
    const char* GetRuntimeClassName() const override { return "CQuemP13_1_2009Document"; }

    int OnNewDocument() override;
    // Takes the plot of the plot selection and sets the title; 0.
    int SetVermoegen();
    ERBSNKBBW2* GetERBSNKBBW2() const { return m_pBBW2; }
    ERBSNKBBW1* GetERBSNKBBW1() const;
    ERBVermoegensgegenstand* GetERBVermoegensgegenstand() const;
    ERBErben* GetErbe() const { return m_pErbe; }
    // The acquirer record of the heir at m_nErwerber (held by the document until the next
    // lookup); null without plot, head, heir or matching acquirer. While the acquirer set is
    // empty the user is asked (`fragen`) to take over the acquirers of the main return (never
    // while printing or in a batch run); no acquirer is ever made outside the set.
    ERBSNKErwerber* GetErwerber(bool fragen = true);
    bool GetErbanfall() const { return m_bErbanfall; }
    double GetAnteilwert() const { return m_dAnteilwert; }
    // Why the last lookup found no acquirer, in German (empty when found, or without heir).
    const std::string& GetHinweis() const { return m_Hinweis; }
    int GetErbenAnzahl() const;

    // Stores project year, alternative, plot with its head and acquirers, and the heirs in one
    // transaction: 1 when all were stored, 0 when nothing was (GetStoreError says why).
    int OnStoreObject() override;
    bool SaveModified() override;
    const std::string& GetStoreError() const { return m_StoreError; }

    void GetDocInfo(CNDocInfo& info) override;
    // One entry per heir who applied, of a relationship that may, for every family-home plot;
    // the entry list of the module object is emptied first.
    void GetDocPageInfo(CNPageInfo& info) override;
    int PrtSetupPage() override;
    // The page of the print entry m_nDruckInstanz; 0 for an index outside the entries.
    int DoSeitenwechsel();
    int m_nDruckInstanz = 0;
    bool IsDruck() const { return m_bDruck; }

    // "FAMILIENHEIM", or "ERB_FAMILIENHEIM12" in the 2012 layout.
    const char* GetSeitenName() const;
    const char* GetFormFile() const;
    virtual void OnSeite(int page);
    bool OnCommand(unsigned id);
    static constexpr unsigned kSeite1 = 10902, kSeite2 = 10903;

    // The acquirer buttons with their state for the heir shown.
    std::vector<quemanlage::ErwerberKnopf> GetErwerberKnoepfe() const;
    void SetMenuToolbarButtonsVisible(std::vector<quemanlage::ErwerberKnopf>& knoepfe) const;

    int m_nErwerber = 0;  // 0-based position of the heir in the alternative's heir set

private:
    void HalteErbe(ERBErben* erbe);
    void HalteErwerber(ERBSNKErwerber* erwerber);
    void HalteGrundstueck(ERBSNKBBW2* plot);

    ERBErben* m_pErbe = nullptr;
    ERBSNKErwerber* m_pErwerber = nullptr;
    ERBSNKBBW2* m_pBBW2 = nullptr;
    double m_dAnteilwert = 0;
    bool m_bErbanfall = false;
    bool m_bDruck = false;
    std::string m_Hinweis, m_StoreError;
};
