// Form-version lists of the law periods.
#include "ERBSNKMatchVersion.h"

#include <string>

#include "law/Rechtsperiode.h"

namespace {
// Program versions from which each period's forms apply (written to disk in m_Version).
const std::vector<int> kVersion2009 = {3, 7, 91, 0};
const std::vector<int> kVersion2012 = {3, 7, 91, 0};
const std::vector<int> kVersion2016 = {3, 11, 0, 0};
const std::vector<int> kVersion_7_2016 = {4, 0, 80, 0};

std::vector<int>& Fill(std::vector<int>& list, const std::vector<int>& from) {
    list = from;
    return list;
}
}  // namespace

std::vector<int>& ERBSNKMatchVersion::GetMatchVersion(std::vector<int>& list) { return Fill(list, kVersion2009); }
std::vector<int>& ERBSNKMatchVersion::GetMatchVersion2012(std::vector<int>& list) { return Fill(list, kVersion2012); }
std::vector<int>& ERBSNKMatchVersion::GetMatchVersion2016(std::vector<int>& list) { return Fill(list, kVersion2016); }
std::vector<int>& ERBSNKMatchVersion::GetMatchVersion_7_2016(std::vector<int>& list) { return Fill(list, kVersion_7_2016); }

std::vector<int>& ERBSNKMatchVersion::GetMatchVersionZumDatum(const PtDate& date, std::vector<int>& list) {
    // The empty date is the newest law: the forms of the July-2016 relief rules.
    const law::Periode p = law::PeriodeAm(date, law::LeeresDatum::NeuesRecht);
    if (p >= law::Periode::Verschonung2016) return GetMatchVersion_7_2016(list);
    if (p >= law::Periode::Bewertung2016) return GetMatchVersion2016(list);
    if (p >= law::Periode::Recht2009) return GetMatchVersion(list);
    list.clear();  // older law: no form version
    return list;
}

PtString ERBSNKMatchVersion::VersionText(const std::vector<int>& list) {
    std::string text;
    for (int n : list) text += std::to_string(n) + ".";
    if (!text.empty()) text.pop_back();
    return PtString(text);
}
