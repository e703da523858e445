// The counter-performances of the 2012 forms: capital claims of the gift alternative that the
// recipient owes for the gift, listed in a grid (description, recipient, value) with New, Edit
// (also a double click) and Delete. It is the gift's selection list over another set: each one is
// entered on the claim sheet of the gift and valued at the gift date when it is confirmed, every
// change is stored at once, and OK and Cancel end the list alike (there is nothing left to
// undo); the forms of the gift show the new state when the list closes.
#pragma once
#include <string>

#include "ERBSNKKapFord.h"
#include "KapForderungDialog.h"
#include "PalvornAuswahllisten.h"

class CPalvornDocument;
class SchenkStErklAlternative;

// The sheet of one counter-performance: the data page of a debt (description, recipient, nominal
// amount, interest, repayment) and the calculation pages at the gift date. Cancel reads the
// record back from its object.
class CPalvornGegenleistungBlatt : public CSteuerKapFordBlatt {
public:
    // The calculation pages value it themselves; OK does not.
    CPalvornGegenleistungBlatt(ERBSNKKapFord* claim, SchenkStErklAlternative* alt, CWnd* parent)
        : CSteuerKapFordBlatt(parent, claim, nullptr), m_pAlt(alt) {}
    BOOL OnInitDialog() override;

private:
    SchenkStErklAlternative* m_pAlt;
};

// The grid window and its cells over the alternative's counter-performances.
class SchenkKapFordData : public ERBAuswahlData {
public:
    using ERBAuswahlData::ERBAuswahlData;
};
using SchenkKapFordGrid = ERBAuswahlGrid;

class CPalvornGegenleistungen2012Dialog : public CPalvornSatzAuswahl<ERBSNKKapFord, ERBSNKKapFordSet> {
public:
    CPalvornGegenleistungen2012Dialog(CPalvornDocument* document, CWnd* parent);

    // The alternative and the read-only state of the dialog's gift document (another document
    // counts as none).
    SchenkStErklAlternative* SchenkAlternative() const override;
    bool EignerNurLesen() const override;
    // A row whose claim cannot be read says so in its description.
    bool Zelle(int pos, int col, std::string& text, double& zahl) override;

    static constexpr int kGrid = 20010, kBearbeiten = 11200, kNeu = 11201, kLoeschen = 11202;

protected:
    ERBAuswahlData* NeueDaten() override { return new SchenkKapFordData(*this); }
    ERBSNKKapFordSet* Set() override;
    // Runs the claim sheet for `record`; true on OK.
    bool Blatt(ERBSNKKapFord& record, bool neu) override;
    const char* Frage() const override { return "Soll die Forderung wirklich gelöscht werden?"; }
    // The totals of the alternative's claims, recomputed after every change.
    int Summe() override;
};

// Opens the list for the document's gift; the result is not used.
void PalvornZeigeGegenleistungen2012(CPalvornDocument* document, CWnd* parent);
