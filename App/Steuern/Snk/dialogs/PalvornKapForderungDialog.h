// The sheets of a gift's capital claim and of an obligation the recipient takes over (both
// ERBSNKKapFord records): the inheritance module's claim pages over the gift, with the gift's data
// page ("*SNKKAP.RRC": market value and the economic connection with the acquired assets). The
// sheet edits the record in memory; OK values it at the gift date, Cancel reads it back from its
// object.
#pragma once
#include <string>

#include "KapForderungDialog.h"

class SchenkStErklAlternative;

class CPalvornKapForderungPage1 : public CSteuerKapDatenSeite {
public:
    // `schuld`: the obligation's labels (layer 4) instead of the claim's (layer 3).
    // `p13d`: the gift is under the law from 1.7.2016 (the connection names § 13d ErbStG).
    CPalvornKapForderungPage1(const char* form, CWnd* parent, ERBSNKKapFord* record, bool schuld, bool formulare2012, bool p13d = false);
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    std::vector<int> GetGebundeneIds() const override;

private:
    bool m_bSchuld;
    bool m_b2012;
    bool m_bP13d;
};

// One sheet for both: the claim ("Kapitalforderung") and the obligation taken over.
// Valued at the gift date when confirmed; Cancel reads the estate item back as well.
class CPalvornKapFordBlatt : public CSteuerKapFordBlatt {
public:
    CPalvornKapFordBlatt(ERBSNKKapFord* record, SchenkStErklAlternative* alt, CWnd* parent, bool schuld);
    BOOL OnInitDialog() override;

private:
    bool m_bSchuld;
    bool m_b2012;
    bool m_bP13d;
};

class CPalvornKapForderungDialog : public CPalvornKapFordBlatt {
public:
    CPalvornKapForderungDialog(ERBSNKKapFord* record, SchenkStErklAlternative* alt, CWnd* parent)
        : CPalvornKapFordBlatt(record, alt, parent, false) {}
};

class CPalvornUebernVerbDialog : public CPalvornKapFordBlatt {
public:
    CPalvornUebernVerbDialog(CWnd* parent, ERBSNKKapFord* record, SchenkStErklAlternative* alt)
        : CPalvornKapFordBlatt(record, alt, parent, true) {}
};
