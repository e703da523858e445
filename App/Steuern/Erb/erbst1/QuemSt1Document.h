// The document of the main inheritance tax return ("Mantelbogen"): four pages over the main
// return record of the current declaration alternative, in the layout of its law and form
// version; it turns pages, names the pages for printing and stores the alternative and the record.
#pragma once
#include <string>

#include "QuemFormBasis.h"

class ERBSt1;

// Which layout of the main return applies: before 2009, 2009 law, 2012 form version.
enum class St1Layout { Alt, Recht2009, Layout2012 };

// The layout of an alternative (none: the older law) at the form-version match `matchVersion`.
St1Layout QuemSt1Layout(const ERBStErklAlternative* alt, int matchVersion);
// Form key ("ERB", "ERB09", "ERB_MB12"), form file ("*erb_1.RRC", ...) and the print page name of
// page n ("erb_%c,%d", ...) of a layout.
const char* QuemSt1FormKey(St1Layout layout);
const char* QuemSt1FormFile(St1Layout layout);
std::string QuemSt1PrintPage(St1Layout layout, int page);

class CQuemSt1Document : public CQuemDocument {
public:
    CQuemSt1Document();
    ~CQuemSt1Document() override;
    const char* GetRuntimeClassName() const override { return "CQuemSt1Document"; }

    ERBSt1* GetERBSt1() const { return m_pERBSt1; }
    int SetERBSt1(int fetch);
    St1Layout GetLayout() const;

    int OnNewDocument() override;
    void GetDocPageInfo(CNPageInfo& info) override;
    int PrtSetupPage() override;
    // Stores the project year, the alternative and the main return record in one transaction:
    // 1 when all were stored, 0 when nothing was (the user is told why, the form stays modified).
    int OnStoreObject() override;

    // The pages are those of the layout's form.
    void OnSeite(int page) override;

private:
    ERBSt1* m_pERBSt1 = nullptr;
};
