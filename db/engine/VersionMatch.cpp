// Version comparison of the declaration alternative's legal-status version.
#include "VersionMatch.h"

namespace kordavel {

int CompareVersion(const PtString& text, const std::vector<int>& number) {
    if (text.IsEmpty()) return -1;
    PtString rest = text;
    for (int component : number) {
        // The leading number of the remaining text; an exhausted text reads as 0. The last
        // component (after the last dot) is compared as well: "3.2.2.1" is newer than 3, 2, 2, 0.
        const int stored = rest.ToInt();
        if (stored < component) return -1;
        if (stored > component) return 1;
        const short dot = rest.Find('.');
        rest = dot < 0 ? PtString() : rest.Copy(dot + 1, -1);
    }
    return 0;
}

}  // namespace kordavel
