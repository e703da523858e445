// The view of the gift's family-home annex: the plot's living areas and its use by the donor,
// the acquirer's application, the living area now used by the acquirer and since when, and the
// acquirer's obligations and later expenses. Page 1 is the shared family-home page
// (Familienheim2009Ansicht.h) on the gift's plot annex view.
#pragma once
#include "CPalvornP13C2009FormView.h"
#include "CPalvornP13_1_2009Document.h"
#include "Familienheim2009Ansicht.h"
#include "PalvornFormIds.h"
#include "SchenkStErklAlternative.h"

// The recipient's family home: the one acquirer row of the gift, shown only with that row;
// spouses and registered partners may apply; the share value as an amount.
struct PalvornFamilienheim2009 {
    using Basis = CPalvornP13C2009FormView;
    using Dokument = CPalvornP13_1_2009Document;
    using Ids = FormIds::SNK_FAMILIENHEIM12_1::Ids;
    static constexpr auto kStichtag = &SchenkStErklAlternative::m_SchenkungsDatum;
    static constexpr bool kAnteilwertAlsBetrag = true;
    static SchenkStErklAlternative* AlternativeVon(Dokument& doc) { return doc.GetSchenkStErklAlternative(); }
    static ERBSNKErwerber* ErwerberVon(Dokument& doc, bool) { return doc.GetERBSNKErwerber(); }
    static bool DarfBeantragen(Dokument& doc) { return doc.DarfBeantragen(); }
    static bool PersonGezeigt(Dokument&, const ERBSNKErwerber* e) { return e != nullptr; }
    static std::string NameVon(Dokument&, const ERBSNKErwerber* e) { return steueranlage::PersonName(e->m_Name, e->m_Vorname); }
    static int Position(Dokument& doc) { return doc.m_nErwerberIndex; }
};

class CPalvornP13_1_2009FormView : public Familienheim2009Ansicht<PalvornFamilienheim2009> {
public:
    explicit CPalvornP13_1_2009FormView(const char* formFile = nullptr);
    const char* GetRuntimeClassName() const { return "CPalvornP13_1_2009FormView"; }

protected:
    void ExchangeS1(CDataExchange* pDX, CPalvornGrundstueckAnlageDocument* doc) override;
    // The own use: only "ja" is bound, so an unticked "ja" stores 0 ("nein").
    void TauscheSelbstGenutzt(CDataExchange* pDX, ERBSNKBBW2& g) override;
    // The recipient missing among the plot's acquirers: said once per plot.
    void OhneErwerber(CPalvornP13_1_2009Document& doc, const ERBSNKBBW2& g) override;
    // The recipient's obligations and later expenses tied to the home.
    void TauscheErwerber(CDataExchange* pDX, CPalvornP13_1_2009Document& doc, ERBSNKErwerber& e) override;
};
