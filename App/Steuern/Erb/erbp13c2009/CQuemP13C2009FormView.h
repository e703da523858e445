// The view of the let-property annex on the shared annex view (Vermietet2009Ansicht.h): the
// heir's division of the estate beside page 1's rows, and the steps through the acquirers of
// the plot's determination; page 2 carries only notes.
#pragma once
#include "CQuemP13C2009Document.h"
#include "ERBStErklAlternative.h"
#include "QuemAnlageAnsicht.h"
#include "QuemFormIds.h"
#include "Vermietet2009Ansicht.h"

// The acquirer shown is the one at the current step of the determination; the user may be asked
// to take over the main return's acquirers when the page is loaded.
struct QuemVermietet {
    using Basis = CQuemAnlageFormView;
    using Dokument = CQuemP13C2009Document;
    using Ids = FormIds::VERMIETET_1::Ids;
    static constexpr auto kStichtag = &ERBStErklAlternative::m_Besteuerungszeitpunkt;
    static ERBStErklAlternative* AlternativeVon(Dokument& doc) { return doc.GetERBStErklAlternative(); }
    static ERBSNKErwerber* ErwerberVon(Dokument& doc, bool laden) { return doc.GetErwerber(laden); }
    static constexpr bool kAnteilwertGanz = true;
    // An empty acquirer set stays empty only when the user declined to take over the main
    // return's acquirers, just asked: nothing more to say.
    static void OhneErwerber(Dokument&, const ERBSNKBBW2&) {}
};

class CQuemP13C2009FormView : public Vermietet2009Ansicht<QuemVermietet> {
public:
    explicit CQuemP13C2009FormView(const char* formFile = nullptr);
    const char* GetRuntimeClassName() const { return "CQuemP13C2009FormView"; }
    CQuemP13C2009Document* GetP13Document() const { return GetVermietetDokument(); }

    void EnableFormItemErwerber() override;
    // The acquirer chosen from the determination's acquirers (30334).
    void OnErwerber();

protected:
    // Acquisition by inheritance, the acquirer's step and the division of the estate.
    void TauscheErwerber(CDataExchange* pDX, CQuemP13C2009Document& doc, ERBSNKErwerber& e) override;
};
