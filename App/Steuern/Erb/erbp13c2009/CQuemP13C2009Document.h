// The document of the let-property annex ("Steuerbefreiung § 13c  ErbStG"; § 13d since 2016):
// one plot of the declaration let for residential purposes, and one acquirer of its separate
// determination at a time. It resolves the acquirer's heir (acquisition by inheritance, share
// value), names one print entry per acquirer of every let plot, and stores plot and acquirers
// together.
#pragma once
#include <string>
#include <vector>

#include "Familienheim.h"
#include "QuemAnlageDokument.h"

class ERBSNKBBW1;
class ERBSNKBBW2;
class ERBSNKErwerber;

// The three layouts of the annex.
using VermietetForm = vermietet::Form;

class CQuemP13C2009Document : public CQuemGrundstueckDocument {
public:
    CQuemP13C2009Document();
    ~CQuemP13C2009Document() override;
    const char* GetRuntimeClassName() const override { return "CQuemP13C2009Document"; }

    // The acquirer at m_nErwerber (held by the document until the next lookup); null without
    // plot, head or acquirer there. While the set is empty the user is asked (`fragen`) to take
    // over the acquirers of the main return, never while printing or in a batch run. The heir
    // of the same person gives acquisition by inheritance and the share value.
    ERBSNKErwerber* GetErwerber(bool fragen = true) override;
    int GetErwerberAnzahl() const;

    // Stores project year, alternative, plot and every acquirer in one transaction: 1 when all
    // were stored, 0 when nothing was (GetStoreError says why).
    int OnStoreObject() override;

    // One entry per acquirer of every let plot; the entry list is emptied first.
    void GetDocPageInfo(CNPageInfo& info) override;

    VermietetForm GetForm() const;
    const char* GetSeitenName() const override;
    const char* GetFormFile() const override;

protected:
    std::vector<uint32_t>& Druckliste() const override;
    // The acquirer buttons step through the acquirers of the plot's determination.
    int GetSchrittAnzahl() const override { return GetErwerberAnzahl(); }
};
