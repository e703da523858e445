// The gift's relief annex document for the law from 7/2016.
#include "CPalvornP13A2016Document.h"

#include "SchenkMainApp.h"

void CPalvornP13A2016Document::GetDocInfo(CNDocInfo& info) {
    info.SetTitle("Steuerentlastung §§ 13a, 13b ErbStG");
    info.AddPage("Seite 1");
    info.AddPage("Seite 2");
}

std::vector<uint32_t>& CPalvornP13A2016Document::Druckliste() const { return GetApp()->m_PrtP13A2016; }
