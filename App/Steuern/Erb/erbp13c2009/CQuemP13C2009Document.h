// The document of the let-property annex ("Steuerbefreiung § 13c  ErbStG"; § 13d since 2016):
// one plot of the declaration let for residential purposes, and one acquirer of its separate
// determination at a time. It resolves the acquirer's heir (acquisition by inheritance, share
// value), names one print entry per acquirer of every let plot, and stores plot and acquirers
// together.
#pragma once
#include <string>
#include <vector>

#include "QuemFormBasis.h"
#include "QuemGrundstueckAnlage.h"

class ERBSNKBBW1;
class ERBSNKBBW2;
class ERBSNKErwerber;

// The three layouts of the annex.
enum class VermietetForm { Alt, Vermietet12, Vermietet16 };

class CQuemP13C2009Document : public CQuemDocument {
public:
    CQuemP13C2009Document();
    ~CQuemP13C2009Document() override;
    const char* GetRuntimeClassName() const override { return "CQuemP13C2009Document"; }

    int OnNewDocument() override;
    int SetVermoegen();
    ERBSNKBBW2* GetERBSNKBBW2() const { return m_pBBW2; }
    ERBSNKBBW1* GetERBSNKBBW1() const;
    // The acquirer at m_nErwerber (held by the document until the next lookup); null without
    // plot, head or acquirer there. While the set is empty the user is asked (`fragen`) to take
    // over the acquirers of the main return, never while printing or in a batch run. The heir
    // of the same person gives acquisition by inheritance and the share value.
    ERBSNKErwerber* GetErwerber(bool fragen = true);
    bool GetErbanfall() const { return m_bErbanfall; }
    double GetAnteilwert() const { return m_dAnteilwert; }
    int GetErwerberAnzahl() const;

    // Stores project year, alternative, plot and every acquirer in one transaction: 1 when all
    // were stored, 0 when nothing was (GetStoreError says why).
    int OnStoreObject() override;
    bool SaveModified() override;
    const std::string& GetStoreError() const { return m_StoreError; }

    void GetDocInfo(CNDocInfo& info) override;
    // One entry per acquirer of every let plot; the entry list is emptied first.
    void GetDocPageInfo(CNPageInfo& info) override;
    int PrtSetupPage() override;
    int DoSeitenwechsel();
    int m_nDruckInstanz = 0;
    bool IsDruck() const { return m_bDruck; }

    VermietetForm GetForm() const;
    const char* GetSeitenName() const;
    const char* GetFormFile() const;
    virtual void OnSeite(int page);
    bool OnCommand(unsigned id);
    static constexpr unsigned kSeite1 = 10902, kSeite2 = 10903;

    std::vector<quemanlage::ErwerberKnopf> GetErwerberKnoepfe() const;
    void SetMenuToolbarButtonsVisible(std::vector<quemanlage::ErwerberKnopf>& knoepfe) const;

    int m_nErwerber = 0;  // 0-based position in the head's acquirer set

private:
    void HalteErwerber(ERBSNKErwerber* erwerber);
    void HalteGrundstueck(ERBSNKBBW2* plot);

    ERBSNKErwerber* m_pErwerber = nullptr;
    ERBSNKBBW2* m_pBBW2 = nullptr;
    double m_dAnteilwert = 0;
    bool m_bErbanfall = false;
    bool m_bDruck = false;
    std::string m_StoreError;
};
