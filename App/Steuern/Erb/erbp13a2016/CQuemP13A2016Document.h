// The document of the relief annex of the law from 7/2016: the 2009 annex with a third page and
// its own print entries, made when the declaration's form version is one of the 7/2016 forms.
#pragma once
#include "CQuemP13A2009Document.h"

class CQuemP13A2016Document : public CQuemP13A2009Document {
public:
    CQuemP13A2016Document();
    ~CQuemP13A2016Document() override;
    const char* GetRuntimeClassName() const override { return "CQuemP13A2016Document"; }

    // The print entries of the 2009 annex, when the form version is one of the 7/2016 forms
    // (whatever the taxation date); otherwise the list stays as it is.
    void GetDocPageInfo(CNPageInfo& info) override;
    const char* GetSeitenName() const override { return "ERB_ENTLASTUNG16"; }
    const char* GetFormFile() const override { return "*ERB_ENTLASTUNG16_1.RRC"; }
    int GetSeitenAnzahl() const override { return 3; }
    void OnSeite3() { OnSeite(3); }

protected:
    std::vector<uint32_t>& Druckliste() const override;
};
