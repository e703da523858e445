// Form-version lists of the law periods.
#include "ERBSNKMatchVersion.h"

#include <string>

namespace {
// Program versions from which each period's forms apply (written to disk in m_Version).
const std::vector<int> kVersion2009 = {3, 7, 91, 0};
const std::vector<int> kVersion2012 = {3, 7, 91, 0};
const std::vector<int> kVersion2016 = {3, 11, 0, 0};
const std::vector<int> kVersion_7_2016 = {4, 0, 80, 0};

// Start dates of the periods: § 37 Abs. 1 ErbStG (2009), § 205 Abs. 10 BewG (2016),
// § 37 Abs. 12 ErbStG (acquisitions after 30.6.2016).
const PtDate kAb2009(2009, 1, 1);
const PtDate kAb2016(2016, 1, 1);
const PtDate kAb_7_2016(2016, 7, 1);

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
    if (date.IsEmpty() || !(date < kAb_7_2016)) return GetMatchVersion_7_2016(list);
    if (!(date < kAb2016)) return GetMatchVersion2016(list);
    if (!(date < kAb2009)) return GetMatchVersion(list);
    list.clear();  // older law: no form version
    return list;
}

PtString ERBSNKMatchVersion::VersionText(const std::vector<int>& list) {
    std::string text;
    for (int n : list) text += std::to_string(n) + ".";
    if (!text.empty()) text.pop_back();
    return PtString(text);
}
