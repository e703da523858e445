// The view of the gift's let-property annex on the shared annex view (Vermietet2009Ansicht.h):
// the declaration's office and file number, the recipient's row and its debts, the plot's
// address and living areas, and the recipient's share value. The family-home view derives
// from it.
#pragma once
#include "CPalvornP13C2009Document.h"
#include "PalvornFormIds.h"
#include "SchenkStErklAlternative.h"
#include "Vermietet2009Ansicht.h"

// The acquirer shown is the recipient's row among the plot's acquirers; the gift's head has its
// date as the gift's. A plot whose acquirers lack the recipient says so, as the family home does.
struct PalvornVermietet {
    using Basis = CPalvornGrundstueckAnlageAnsicht;
    using Dokument = CPalvornGrundstueckAnlageDocument;
    using Ids = FormIds::SNKVERMIETET_1::Ids;
    static constexpr auto kStichtag = &SchenkStErklAlternative::m_SchenkungsDatum;
    static SchenkStErklAlternative* AlternativeVon(Dokument& doc) { return doc.GetSchenkStErklAlternative(); }
    static ERBSNKErwerber* ErwerberVon(Dokument& doc, bool /*laden*/) { return doc.GetERBSNKErwerber(); }
    static constexpr bool kAnteilwertGanz = false;
    static void OhneErwerber(Dokument& doc, const ERBSNKBBW2& g) { doc.MeldeOhneErwerber(g); }
};

class CPalvornP13C2009FormView : public Vermietet2009Ansicht<PalvornVermietet> {
public:
    explicit CPalvornP13C2009FormView(const char* formFile = nullptr) : Vermietet2009Ansicht(formFile ? formFile : "*SNKVERMIETET_1.RRC") {}
    const char* GetRuntimeClassName() const { return "CPalvornP13C2009FormView"; }
};
