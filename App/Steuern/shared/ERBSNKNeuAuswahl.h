// The windows of the selections a new plot or farm begins with (the valuation hooks make them):
// the kind of plot, undeveloped, built-up, under construction, or a heritable building right or
// building on another's land, which OK writes into the new record (a farm's kind is that of its
// dwelling part, never undeveloped). A module switches them on when it is loaded; until then
// the selections run headless through the UI service (batch runs and tests script them there).
#pragma once
#include <vector>

#include "dervint/TDialog.h"

class ERBSNKAuswahlDialog;

class ERBSNKNeuAuswahlFenster : public CTDialog {
public:
    // The selection `auswahl` (a new plot, of the older or the 2016 forms, or a new farm).
    explicit ERBSNKNeuAuswahlFenster(ERBSNKAuswahlDialog& auswahl);
    BOOL OnInitDialog() override;
    void OnOK() override;
    std::vector<int> GetGebundeneIds() const override;

    // The kind the record has (m_ArtDesGrundstuecks), -1 for none of those offered.
    int GetArt() const;

private:
    ERBSNKAuswahlDialog& m_Auswahl;
    bool m_bLaFo = false;

    DECLARE_MESSAGE_MAP()
};

// Shows every selection of a new plot or farm of this module in its window from now on (false:
// headless again).
void ERBSNKMeldeNeuAuswahlFensterAn(bool an = true);
// Shows the selection `auswahl`: in its window when switched on, else as it is; IDOK when chosen.
int ERBSNKZeigeAuswahl(ERBSNKAuswahlDialog& auswahl);
