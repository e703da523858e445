// The view of the 2009 relief annex: page 1 binds the record (farm, business or share holding),
// the acquirer's debts and the division of the estate; page 2 the heir's deduction amount, sale
// and option and the business figures (payroll, administrative assets). It steps through the
// heirs with the acquirer buttons. The view of the annex from 7/2016 derives from it.
#pragma once
#include "CQuemP13A2009Document.h"
#include "Entlastung2009Ansicht.h"
#include "QuemAnlageAnsicht.h"
#include "QuemEntlastungPerson.h"

// The heir's annex on the shared annex view: the heir shown is the one at the current step,
// looked up anew from the acquirer before a typed office; an emptied office field forgets the
// office. The acquirer's row is looked up anew on each page, asking to take the acquirers over
// only while loading.
struct QuemEntlastung2009 : QuemEntlastungPerson {
    using Basis = CQuemAnlageFormView;
    using Dokument = CQuemP13A2009Document;
    static ERBErben* PersonVon(Dokument& doc) { return doc.GetErbe(); }
    static ERBErben* PersonFrisch(Dokument& doc) {
        doc.GetErwerber(false);
        return doc.GetErbe();
    }
    static ERBSNKErwerber* ErwerberFuer(Dokument& doc, bool fragen) { return doc.GetErwerber(fragen); }
    static ERBStErklAlternative* Alternative(Dokument& doc) { return doc.GetERBStErklAlternative(); }
    static bool HatErklaerung(Dokument& doc) { return doc.GetERBStErklAlternative() != nullptr; }
    static constexpr bool kLeerLoeschtFA = true;
    // A figure that is no number counts as 0.
    static double LiesBetrag(CSteuerFormView& v, int id);
};

class CQuemP13A2009FormView : public Entlastung2009Ansicht<QuemEntlastung2009> {
public:
    using Seite = entlastung2009::Seite<CQuemP13A2009FormView, QuemEntlastung2009>;

    explicit CQuemP13A2009FormView(const char* formFile = nullptr);
    const char* GetRuntimeClassName() const { return "CQuemP13A2009FormView"; }

    void InitFormularInfo() override;
    void DoDataExchange(CDataExchange* pDX) override;

    void EnableFormItemErwerber() override;
    void ExchangeS1(CDataExchange* pDX, CQuemP13A2009Document* doc);
    void OnErben();

protected:
    // Page 1's lines of the record; the 2016 view shows the business share by the acquirer's quota.
    virtual void ExchangeVermoegen(CDataExchange* pDX, CQuemP13A2009Document* doc, ERBSNKErwerber* e);

private:
    // The two pages and the record's lines of page 1.
    static const std::vector<Seite>& Seiten();
    static const Seite& Vermoegen();
};
