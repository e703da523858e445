// The view of the family-home annex: page 1 binds the plot (address, living areas, the
// testator's own use), the heir's acquirer record (application, own use, division of the
// estate, debts) and the heir's share value; page 2 carries only notes. It steps through the
// heirs with the acquirer buttons. Page 1 is the shared family-home page (Familienheim2009Ansicht.h).
#pragma once
#include "CQuemP13_1_2009Document.h"
#include "ERBErben.h"
#include "ERBStErklAlternative.h"
#include "Familienheim2009Ansicht.h"
#include "QuemAnlageAnsicht.h"
#include "QuemFormIds.h"

// The heir's family home: the heir stepped to, his acquirer row in the plot, and whether his
// relationship may apply; the share value in whole euros.
struct QuemFamilienheim2009 {
    using Basis = CQuemAnlageFormView;
    using Dokument = CQuemP13_1_2009Document;
    using Ids = FormIds::ERB_FAMILIENHEIM12_1::Ids;
    static constexpr auto kStichtag = &ERBStErklAlternative::m_Besteuerungszeitpunkt;
    static constexpr bool kAnteilwertAlsBetrag = false;
    static ERBStErklAlternative* AlternativeVon(Dokument& doc) { return doc.GetERBStErklAlternative(); }
    static ERBSNKErwerber* ErwerberVon(Dokument& doc, bool laden) { return doc.GetErwerber(laden); }
    static bool DarfBeantragen(Dokument& doc) { return doc.GetErbe() && QuemFamilienheimBerechtigt(doc.GetErbe()->m_VerwandVerhaeltnis); }
    // The heir is shown even without an acquirer row.
    static bool PersonGezeigt(Dokument& doc, const ERBSNKErwerber*) { return doc.GetErbe() != nullptr; }
    static std::string NameVon(Dokument& doc, const ERBSNKErwerber*) {
        return steueranlage::PersonName(doc.GetErbe()->m_Name, doc.GetErbe()->m_Vorname);
    }
    static int Position(Dokument& doc) { return doc.m_nErwerber; }
};

class CQuemP13_1_2009FormView : public Familienheim2009Ansicht<QuemFamilienheim2009> {
public:
    explicit CQuemP13_1_2009FormView(const char* formFile = nullptr);
    const char* GetRuntimeClassName() const { return "CQuemP13_1_2009FormView"; }
    CQuemP13_1_2009Document* GetP13Document() const { return dynamic_cast<CQuemP13_1_2009Document*>(GetDocument()); }

    void InitFormularInfo() override;
    void DoDataExchange(CDataExchange* pDX) override;

    void EnableFormItemErwerber() override;
    void OnClickSelbstgenutzt(unsigned first, unsigned second, bool ja);
    // Heir choice (30334); the steps through the heirs (30330, 30332, 30336, 30338) are shared.
    void OnErben();

protected:
    // The family home frees the heir's items before showing him too.
    void VorDemZeigen() override { EnableFormItemErwerber(); }

    // The own use: 1 yes, 0 no (a click stores 16 for no until the next save); the reasons
    // against it can be given only without a yes.
    void TauscheSelbstGenutzt(CDataExchange* pDX, ERBSNKBBW2& g) override;
    // An heir missing among the plot's acquirers: said once per heir and plot.
    void OhneErwerber(CQuemP13_1_2009Document& doc, const ERBSNKBBW2& g) override;
    // Acquisition by inheritance or otherwise, and the assets given away in the division.
    void TauschePerson(CDataExchange* pDX, CQuemP13_1_2009Document& doc, ERBSNKErwerber* e) override;
    // The heir's reasons against his own use, his inherited share and the debts tied to the home.
    void TauscheErwerber(CDataExchange* pDX, CQuemP13_1_2009Document& doc, ERBSNKErwerber& e) override;
};
