// The document of the family-home annex ("Steuerbefreiung § 13 Abs. 1 ErbStG"): one plot of the
// declaration that served as the family home, and one heir of the declaration at a time with
// the acquirer record of the same person in the plot's separate determination. It resolves the
// heir's acquirer, names one print entry per heir who applied, and stores plot, heirs and
// acquirers together.
#pragma once
#include <string>
#include <vector>

#include "QuemAnlageDokument.h"

class ERBErben;
class ERBSNKBBW1;
class ERBSNKBBW2;
class ERBSNKErwerber;
class ERBVermoegensgegenstand;

// Relationship codes that may apply for the exemption on this annex: spouse (0), child or
// stepchild (1), descendant of a deceased child (2), registered partner (12) (§ 13 Abs. 1
// Nr. 4b, 4c ErbStG).
bool QuemFamilienheimBerechtigt(int verwandtschaft);

class CQuemP13_1_2009Document : public CQuemGrundstueckDocument {
public:
    CQuemP13_1_2009Document();
    ~CQuemP13_1_2009Document() override;
    const char* GetRuntimeClassName() const override { return "CQuemP13_1_2009Document"; }

    ERBVermoegensgegenstand* GetERBVermoegensgegenstand() const;
    // The acquirer record of the heir at m_nErwerber (held by the document until the next
    // lookup); null without plot, head, heir or matching acquirer. While the acquirer set is
    // empty the user is asked (`fragen`) to take over the acquirers of the main return (never
    // while printing or in a batch run); no acquirer is ever made outside the set.
    ERBSNKErwerber* GetErwerber(bool fragen = true) override;

    // Stores project year, alternative, plot with its head and acquirers, and the heirs in one
    // transaction: 1 when all were stored, 0 when nothing was (GetStoreError says why).
    int OnStoreObject() override;

    // One entry per heir who applied, of a relationship that may, for every family-home plot;
    // the entry list of the module object is emptied first.
    void GetDocPageInfo(CNPageInfo& info) override;

    // "FAMILIENHEIM", or "ERB_FAMILIENHEIM12" in the 2012 layout.
    const char* GetSeitenName() const override;
    const char* GetFormFile() const override;

protected:
    std::vector<uint32_t>& Druckliste() const override;
};
