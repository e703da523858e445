// The document of the gift's relief annex of the 2009 law ("Anlage Steuerentlastung", §§ 13a,
// 13b ErbStG): one favoured asset of the gift (a 2009 farm valuation, a business statement or a
// share holding) and the recipient's share in it, with the recipient's answers on the option,
// the deduction amount and a disposal. For printing it lists one page per asset record and
// acquirer and binds each record in turn; every page works out its own share value. The annex of
// the law from 7/2016 derives from it.
#pragma once
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "AnlageSeiten.h"
#include "PalvornFormBasis.h"

class ERBSNKAktie;
class ERBSNKBBW1;
class ERBSNKBBW202009;
class ERBSNKBV2009;
class ERBSNKErwerber;
class ERBVermoegensgegenstand;
class MapBase;
class SchenkPerson;

class CPalvornP13A2009Document : public AnlageSeitenDokument<CPalvornDocument> {
public:
    CPalvornP13A2009Document();
    ~CPalvornP13A2009Document() override;
    const char* GetRuntimeClassName() const override { return "CPalvornP13A2009Document"; }

    static constexpr const char* kTitel = "Anlage Steuerentlastung";

    int OnNewDocument() override;
    // Binds the module's current relief record (farm, business statement, share holding) and
    // sets the title; 0.
    int SetVermoegen();
    std::string OeffnenFehler() const;

    SchenkPerson* GetBeschenkter() const;
    ERBSNKBBW202009* GetERBSNKBBW202009() const { return m_pBBW202009; }
    ERBSNKBV2009* GetERBSNKBV2009() const { return m_pBV2009; }
    ERBSNKAktie* GetERBSNKAktie() const { return m_pAktie; }
    ERBSNKBBW1* GetERBSNKBBW1();
    // The recipient's row among the acquirers of the bound record (on a print page: the row of
    // the page's entry). An empty acquirer set first gets the module's acquirer, the recipient
    // with 100 %, which is stored with the annex. None without a match.
    ERBSNKErwerber* GetERBSNKErwerber();
    // The recipient's share in the bound record's value, worked out for the record bound now.
    // 0 with GetHinweis saying why when a value it rests on is 0 where it divides.
    double GetAnteilwert();
    const std::string& GetHinweis() const { return m_Hinweis; }

    // Whether the forms of 2012 or of 7/2016 apply to the gift.
    bool Version2012() const { return MatchVersion() >= 0; }
    bool Version2016() const;
    // Whether the relief law of 7/2016 applies to the gift: by its date, without one by the
    // form version (palvorn::Entlastung2016).
    bool Recht2016() const;

    // Stores the gift project, the gift, the alternative, the acquirers, the bound record of any
    // kind and the recipient in one transaction: 1 when all were stored, 0 when nothing was
    // (GetStoreError says why).
    int OnStoreObject() override;
    bool SaveModified() override;
    int StoreAllErwerber();

    void GetDocInfo(CNDocInfo& info) override;
    // Farms (the recipient's rows), business statements not linked into a net asset value
    // (every acquirer), share holdings above 25 % (the recipient); the module's list is emptied
    // first.
    void GetDocPageInfo(CNPageInfo& info) override;
    // Binds the record of print entry m_nDruckInstanz and turns to its page; 0 and
    // GetDruckfehler for an entry outside the list.
    int PrtSetupPage() override;
    const std::string& GetDruckfehler() const { return m_Druckfehler; }
    int m_nDruckInstanz = 0;

    const char* GetSeitenName() const override;
    virtual const char* GetFormFile() const;

protected:
    virtual bool ListetSeiten() const;
    virtual std::vector<uint32_t>& Druckliste() const;
    void SetzeVermoegen(ERBSNKBBW202009* farm, ERBSNKBV2009* business, ERBSNKAktie* aktie);
    int m_nAnzahlLaFo = 0, m_nAnzahlLaFoBV = 0;

private:
    MapBase* GetVermoegen() const;
    ERBSNKBBW202009* m_pBBW202009 = nullptr;
    ERBSNKBV2009* m_pBV2009 = nullptr;
    ERBSNKAktie* m_pAktie = nullptr;
    ERBSNKErwerber* m_pErwerber = nullptr;  // held
    int m_nDruckErwerber = -1;              // the acquirer position of the page printed, -1 else
    double m_dAnteilwert = 0;
    bool m_bAnteilwert = false;  // worked out for the record bound now
    std::string m_Hinweis, m_Druckfehler;
};
