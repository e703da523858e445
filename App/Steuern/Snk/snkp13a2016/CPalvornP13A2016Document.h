// The document of the gift's relief annex for the law from 7/2016: the 2009 annex with a second
// page (advance deduction, jointly held assets, threshold of earlier acquisitions, tapering
// relief, dates of the deduction amount, the disposal and the reinvestment), on its own form.
#pragma once
#include "CPalvornP13A2009Document.h"

class CPalvornP13A2016Document : public CPalvornP13A2009Document {
public:
    const char* GetRuntimeClassName() const override { return "CPalvornP13A2016Document"; }
    void GetDocInfo(CNDocInfo& info) override;
    const char* GetSeitenName() const override { return "SNK_ENTLASTUNG16"; }
    const char* GetFormFile() const override { return "*SNK_ENTLASTUNG16_1.RRC"; }

protected:
    // Pages are listed only for a gift under the relief law of 7/2016.
    bool ListetSeiten() const override { return GetSchenkStErklAlternative() && Recht2016(); }
    std::vector<uint32_t>& Druckliste() const override;
};
