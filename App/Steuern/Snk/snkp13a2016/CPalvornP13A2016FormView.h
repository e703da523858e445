// The view of the gift's relief annex for the law from 7/2016: page 1 the asset, the share
// value, the debts and the administrative-asset figures of the acquirer with their quota; page 2
// the advance deduction (at most 30 %, § 13a Abs. 9 Satz 4 ErbStG), the jointly held assets, the
// threshold, the tapering relief and the dates.
#pragma once
#include "CPalvornP13A2009FormView.h"
#include "CPalvornP13A2016Document.h"
#include "Entlastung2016Ansicht.h"
#include "PalvornFormIds.h"
#include "SchenkPerson.h"

// The recipient's annex of 7/2016 on the shared annex view: the recipient's answers of page 2;
// the rate typed is read as a percentage, and one that is no number keeps the field's message.
struct PalvornEntlastung2016 {
    using Basis = CPalvornP13A2009FormView;
    using Person = SchenkPerson;
    using Ids = FormIds::SNK_ENTLASTUNG16_1::Ids;
    // The gift's form has the deduction amount's mark on page 2.
    static constexpr int kAbzugsbetrag = Ids::AbzugsbetragS2;
    // Page 2 repeats page 1's deduction amount as its "ja" box alone (page 1 asks the pair).
    static constexpr int kAbzugsbetragNein = 0;
    static constexpr auto kSchwellenwertWert = &SchenkPerson::m_P13abSchwellenwertBetrag;
    static constexpr entlastung2016::VerwaltungFelder kVerwaltung = {
        FormIds::SNK_ENTLASTUNG16_1::Verwaltungsvermoegen, FormIds::SNK_ENTLASTUNG16_1::JungesVerwaltungsvermoegen,
        FormIds::SNK_ENTLASTUNG16_1::Finanzmittel, FormIds::SNK_ENTLASTUNG16_1::JungeFinanzmittel,
        FormIds::SNK_ENTLASTUNG16_1::VerwvermSchulden};
    static SchenkPerson* PersonVon(CPalvornP13A2009Document& doc) { return doc.GetBeschenkter(); }
    static ERBSNKErwerber* ErwerberVon(CPalvornP13A2009Document& doc) { return doc.GetERBSNKErwerber(); }
    static const std::vector<const std::vector<anlage::Zeile<SchenkPerson>>*>& AntwortSeiten();
    static bool LiesHoehe(CSteuerFormView& v, const ERBSNKErwerber& e, double& wert);
};

class CPalvornP13A2016FormView : public Entlastung2016Ansicht<PalvornEntlastung2016> {
public:
    explicit CPalvornP13A2016FormView(const char* formFile = nullptr);
    const char* GetRuntimeClassName() const { return "CPalvornP13A2016FormView"; }
    CPalvornP13A2016Document* GetP13A2016Document() const { return dynamic_cast<CPalvornP13A2016Document*>(GetDocument()); }

    void DoDataExchange(CDataExchange* pDX) override;
    void OnInitialPageUpdate() override;
    void ExchangeS1(CDataExchange* pDX, CPalvornP13A2016Document* doc);
    void ExchangeS2(CDataExchange* pDX, CPalvornP13A2016Document* doc);

private:
    static const Seite& Seite1Freigabe();
    // The reinvestment's boxes can be used only while "veräußert: ja" is ticked, its date only
    // after a reinvestment as well (`rw`: the form can be written).
    void FreigebenReinvest(const SchenkPerson* p, bool rw);
};
