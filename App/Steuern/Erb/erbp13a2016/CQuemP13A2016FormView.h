// The view of the relief annex of the law from 7/2016: page 1 as in 2009 with the share of the
// business by the acquirer's quota; page 2 the advance deduction for family businesses (at most
// 30 %, § 13a Abs. 9 ErbStG), the acquirer's administrative assets and financial means, the
// base amount, the option, the threshold of 26 million euros and the fade-out; page 3 the
// deduction amount, the deferral, the sale with reinvestment and the payroll figures.
#pragma once
#include "CQuemP13A2009FormView.h"
#include "CQuemP13A2016Document.h"
#include "ERBErben.h"
#include "Entlastung2016Ansicht.h"
#include "QuemFormIds.h"

// The heir's annex of 7/2016 on the shared annex view: the heir's answers of pages 2 and 3; the
// rate typed is taken as a number or not at all (the page's check names the field when stored).
struct QuemEntlastung2016 {
    using Basis = CQuemP13A2009FormView;
    using Person = ERBErben;
    using Ids = FormIds::ERB_ENTLASTUNG16_1::Ids;
    static constexpr int kAbzugsbetrag = Ids::Abzugsbetrag;
    static constexpr int kAbzugsbetragNein = Ids::AbzugsbetragNein;
    static constexpr auto kSchwellenwertWert = &ERBErben::m_P13abSchwellenwertWert;
    static constexpr entlastung2016::VerwaltungFelder kVerwaltung = {
        FormIds::ERB_ENTLASTUNG16_1::Verwaltungsvermoegen, FormIds::ERB_ENTLASTUNG16_1::JungesVerwaltungsvermoegen,
        FormIds::ERB_ENTLASTUNG16_1::Finanzmittel, FormIds::ERB_ENTLASTUNG16_1::JungeFinanzmittel,
        FormIds::ERB_ENTLASTUNG16_1::VerwvermSchulden};
    static ERBErben* PersonVon(CQuemP13A2009Document& doc) { return doc.GetErbe(); }
    static ERBSNKErwerber* ErwerberVon(CQuemP13A2009Document& doc) { return doc.GetErwerber(false); }
    static const std::vector<const std::vector<anlage::Zeile<ERBErben>>*>& AntwortSeiten();
    static bool LiesHoehe(CSteuerFormView& v, const ERBSNKErwerber& e, double& wert);
};

class CQuemP13A2016FormView : public Entlastung2016Ansicht<QuemEntlastung2016> {
public:
    explicit CQuemP13A2016FormView(const char* formFile = nullptr);
    const char* GetRuntimeClassName() const { return "CQuemP13A2016FormView"; }
    CQuemP13A2016Document* Get2016Document() const { return dynamic_cast<CQuemP13A2016Document*>(GetDocument()); }

    void InitFormularInfo() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void EnableFormItemErwerber() override;

    void ExchangeS2(CDataExchange* pDX, CQuemP13A2016Document* doc);
    void ExchangeS3(CDataExchange* pDX, CQuemP13A2016Document* doc);

protected:
    void ExchangeVermoegen(CDataExchange* pDX, CQuemP13A2009Document* doc, ERBSNKErwerber* e) override;

private:
    // A click on "ja" (`ja`) or "nein" of the sale: the answer stored, the day of the sale and the
    // reinvestment opened only after a sale.
    void OnClickVeraeussert(bool ja);
    // The day of the sale and the reinvestment's boxes can be used only while "veräußert: ja" is
    // ticked, the reinvestment's date only after a reinvestment as well (`rw`: the form can be
    // written).
    void FreigebenReinvest(const ERBErben* h, bool rw);
};
