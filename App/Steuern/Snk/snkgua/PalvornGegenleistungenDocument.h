// The document of the gift's counter-performances and burdens: two pages over the lists of the
// current declaration alternative (counter-performances, debts taken over, performance burdens
// on page 1, usage and toleration burdens on page 2). The lists are edited in their dialogs; the
// form only shows them and stores the gift with them in one step.
#pragma once
#include <string>

#include "PalvornFormBasis.h"

class SchenkSt1;

class CPalvornGegenleistungenUndAuflagenDocument : public CPalvornDocument {
public:
    CPalvornGegenleistungenUndAuflagenDocument();
    ~CPalvornGegenleistungenUndAuflagenDocument() override;
    const char* GetRuntimeClassName() const override { return "CPalvornGegenleistungenUndAuflagenDocument"; }

    static constexpr const char* kFormKey = "SNK_GEGEN12";
    static constexpr const char* kFormFile = "*SNK_GEGEN12_1.RRC";
    // The print name of page n: "SNK_GEGEN12_2,2".
    static std::string PrintPage(int page);

    SchenkSt1* GetSchenkSt1() const { return m_pSchenkSt1; }
    int SetSchenkSt1(int fetch);

    int OnNewDocument() override;
    void GetDocPageInfo(CNPageInfo& info) override;
    int PrtSetupPage() override;
    // Stores the gift project, the gift, the alternative and the main return record in one
    // transaction: 1 when all were stored, 0 when nothing was (GetStoreError says why).
    int OnStoreObject() override;

private:
    SchenkSt1* m_pSchenkSt1 = nullptr;
};
