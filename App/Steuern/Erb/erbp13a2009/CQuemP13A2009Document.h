// The document of the relief annex of the 2009 law ("Steuerentlastung §§ 13a, 13b ErbStG"): one
// separately valued item of favoured property (a 2009 farm, a 2009 business or a share holding)
// and one heir of the declaration at a time with the acquirer record of the same person in the
// item's determination. It resolves the acquirer (acquisition by inheritance, share value),
// names one print entry per acquirer and item, and stores acquirers, heirs and the item
// together. The annex of the law from 7/2016 derives from it.
#pragma once
#include <string>
#include <vector>

#include "QuemAnlageDokument.h"

class ERBErben;
class ERBSNKAktie;
class ERBSNKBBW1;
class ERBSNKBBW202009;
class ERBSNKBV2009;
class ERBSNKErwerber;
class MapBase;

class CQuemP13A2009Document : public CQuemAnlageDocument {
public:
    CQuemP13A2009Document();
    ~CQuemP13A2009Document() override;
    const char* GetRuntimeClassName() const override { return "CQuemP13A2009Document"; }

    // Takes the record of the relief selection (farm before business before share holding) and
    // sets the title; 0.
    int SetVermoegen() override;
    ERBSNKBBW202009* GetERBSNKBBW202009() const { return m_pBBW202009; }
    ERBSNKBV2009* GetERBSNKBV2009() const { return m_pBV2009; }
    ERBSNKAktie* GetERBSNKAktie() const { return m_pAktie; }
    ERBSNKBBW1* GetERBSNKBBW1() const;
    // The acquirer record of the heir at m_nErwerber (held until the next lookup). While the
    // head has no acquirers the user is asked (`fragen`) to take over those of the main return;
    // a heir without a row of his own then gets one, made from the heir and appended to the set.
    // Never while printing or in a batch run: then nothing is made and GetHinweis says why.
    ERBSNKErwerber* GetErwerber(bool fragen = true) override;

    // Stores project year, alternative, every acquirer of the head, every heir and the item in
    // one transaction: 1 when all were stored, 0 when nothing was (GetStoreError says why).
    int OnStoreObject() override;

    // Farms, then businesses not linked into a net asset value, then share holdings, one entry
    // per acquirer of each; the list is emptied first. Only under the 2009 law before the
    // forms of 7/2016.
    void GetDocPageInfo(CNPageInfo& info) override;
    int PrtSetupPage() override;

    const char* GetSeitenName() const override;
    const char* GetFormFile() const override;
    static constexpr unsigned kSeite3 = 10904;

protected:
    // The print entries of the three kinds of record and the counts that split them.
    void BaueDruckeintraege(CNPageInfo& info, std::vector<uint32_t>& eintraege);
    std::vector<uint32_t>& Druckliste() const override;
    int m_nAnzahlLaFo = 0, m_nAnzahlLaFoBV = 0;

private:
    void SetzeVermoegen(ERBSNKBBW202009* farm, ERBSNKBV2009* business, ERBSNKAktie* aktie);
    MapBase* GetVermoegen() const;
    // The steps of GetErwerber after the heir at m_nErwerber is held: his row among the
    // acquirers of `head` held, taken over or made when `fragen` (false: none, GetHinweis says
    // why); his share value and acquisition by inheritance from the record's estate item.
    bool HalteErwerberDesErben(ERBSNKBBW1& head, bool fragen);
    void RechneAnteilwert();

    ERBSNKBBW202009* m_pBBW202009 = nullptr;
    ERBSNKBV2009* m_pBV2009 = nullptr;
    ERBSNKAktie* m_pAktie = nullptr;
};
