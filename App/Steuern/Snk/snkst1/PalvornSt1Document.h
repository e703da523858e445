// The document of the main gift tax return ("Mantelbogen"): four pages over the main return
// record of the current declaration alternative, in the layout of its law and form version; it
// turns pages, names the pages for printing, values every dated record anew when the gift date
// changed and stores the gift project, the gift, the alternative and the record in one step.
#pragma once
#include <string>

#include "PalvornFormBasis.h"

class SchenkSt1;

// Which layout of the main return applies: before 2009, 2009 law, 2012 form version.
enum class SnkSt1Layout { Alt, Recht2009, Layout2012 };

// The layout of an alternative (none: the older law) at the form-version match `matchVersion`.
SnkSt1Layout PalvornSt1Layout(const SchenkStErklAlternative* alt, int matchVersion);
// Form key ("SNK", "SNK09", "SNK_MB12"), form file ("*SNK_1.RRC", ...) and the print page name of
// page n ("Snk_2,2", ...) of a layout.
const char* PalvornSt1FormKey(SnkSt1Layout layout);
const char* PalvornSt1FormFile(SnkSt1Layout layout);
std::string PalvornSt1PrintPage(SnkSt1Layout layout, int page);

class CPalvornSt1Document : public CPalvornDocument {
public:
    CPalvornSt1Document();
    ~CPalvornSt1Document() override;
    const char* GetRuntimeClassName() const override { return "CPalvornSt1Document"; }

    SchenkSt1* GetSchenkSt1() const { return m_pSchenkSt1; }
    int SetSchenkSt1(int fetch);
    SnkSt1Layout GetLayout() const;

    int OnNewDocument() override;
    void GetDocPageInfo(CNPageInfo& info) override;
    int PrtSetupPage() override;
    // Values the dated records anew when the gift date changed, then stores the gift project, the
    // gift, the alternative, the main return record and the revalued records in one transaction:
    // 1 when all were stored, 0 when nothing was (GetStoreError says why, the form stays modified).
    int OnStoreObject() override;

    // The pages are those of the layout's form.
    void OnSeite(int page) override;

    // The user changed the gift date: the dated records are valued anew before the next store.
    void OnChangeBSP() { m_bChangedBSP = true; }
    bool IsChangedBSP() const { return m_bChangedBSP; }
    // Values every record of `alt` whose value depends on the gift date anew at that date and
    // queues it for the store; 0, or the code of the record that could not be read (the flag then
    // stays set, so that the next store tries again).
    int ChangedBSP(SchenkStErklAlternative* alt);

private:
    SchenkSt1* m_pSchenkSt1 = nullptr;
    bool m_bChangedBSP = false;
};
