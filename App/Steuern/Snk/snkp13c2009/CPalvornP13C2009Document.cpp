// The gift's let-property annex document: its layouts, pages and print entries.
#include "CPalvornP13C2009Document.h"

#include "ERBSNKBBW2.h"
#include "ERBSNKErwerber.h"
#include "ERBSNKMatchVersion.h"
#include "MandantenSchenkung.h"
#include "SchenkMainApp.h"

namespace {
// The module's form of each layout.
constexpr vermietet::FormTabelle kPalvornVermietetFormen = {{{"SNKVERMIETET", "*SNKVERMIETET_1.RRC"},
                                                             {"SNK_VERMIETET12", "*SNK_VERMIETET12_1.RRC"},
                                                             {"SNK_VERMIETET16", "*SNK_VERMIETET16_1.RRC"}}};
}  // namespace

CPalvornP13C2009Document::CPalvornP13C2009Document() = default;

// The annex of 7/2016 (§ 13d ErbStG) for a gift under the relief law of 4.11.2016, whatever form
// version it is declared on (§ 37 Abs. 12 ErbStG); before, the § 13c annex of its form version.
PalvornVermietetForm CPalvornP13C2009Document::GetForm() const {
    std::vector<int> liste;
    const bool formulare7_2016 = GetApp() && GetApp()->MatchVersion(ERBSNKMatchVersion::GetMatchVersion_7_2016(liste)) >= 0;
    if (palvorn::Entlastung2016(GetSchenkStErklAlternative(), formulare7_2016)) return PalvornVermietetForm::Vermietet16;
    return MatchVersion() >= 0 ? PalvornVermietetForm::Vermietet12 : PalvornVermietetForm::Alt;
}

const char* CPalvornP13C2009Document::GetSeitenName() const { return vermietet::Namen(kPalvornVermietetFormen, GetForm()).seite; }

const char* CPalvornP13C2009Document::GetFormFile() const { return vermietet::Namen(kPalvornVermietetFormen, GetForm()).datei; }

void CPalvornP13C2009Document::GetDocInfo(CNDocInfo& info) {
    info.SetTitle("Steuerbefreiung § 13c  ErbStG");
    info.AddPage("Seite 1");
    if (GetForm() == PalvornVermietetForm::Alt) info.AddPage("Seite 2");
}

std::vector<uint32_t>& CPalvornP13C2009Document::Druckliste() const { return GetApp()->m_PrtP13C2009; }

bool CPalvornP13C2009Document::NimmtGrundstueck(const ERBSNKBBW2& plot) const {
    return antwort::Ja<&ERBSNKBBW2::m_bGVVermietet>(plot) && GetMandantenSchenkung();
}

bool CPalvornP13C2009Document::DrucktErwerber(const ERBSNKErwerber& e) {
    MandantenSchenkung* s = GetMandantenSchenkung();
    return s && e.m_Name.Str() == s->m_BeschenkterName.Str() && e.m_Vorname.Str() == s->m_BeschenkterVorname.Str();
}
