// Line difference by the longest common subsequence of the lines between the common head and
// tail of both texts (a changed layout differs in a few places of a long dump).
#include "TextDiff.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace kvtest {

namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            out.push_back(text.substr(start));
            break;
        }
        out.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

struct Op {
    char kind;    // ' ' both, '-' expected only, '+' actual only
    size_t a, b;  // line positions in expected and actual before this line
    const std::string* line;
};

// The edit steps of a[lo..ha) against b[lo..hb) by their longest common subsequence.
void Middle(const std::vector<std::string>& a, const std::vector<std::string>& b, size_t lo, size_t ha, size_t hb, std::vector<Op>& ops) {
    const size_t n = ha - lo, m = hb - lo;
    // lcs[i][j]: the common subsequence of a[lo+i..ha) and b[lo+j..hb).
    std::vector<std::vector<unsigned>> lcs(n + 1, std::vector<unsigned>(m + 1, 0));
    for (size_t i = n; i-- > 0;)
        for (size_t j = m; j-- > 0;) lcs[i][j] = a[lo + i] == b[lo + j] ? lcs[i + 1][j + 1] + 1 : std::max(lcs[i + 1][j], lcs[i][j + 1]);
    size_t i = 0, j = 0;
    while (i < n || j < m) {
        if (i < n && j < m && a[lo + i] == b[lo + j]) {
            ops.push_back({' ', lo + i, lo + j, &a[lo + i]});
            ++i, ++j;
        } else if (i < n && (j == m || lcs[i + 1][j] >= lcs[i][j + 1])) {
            ops.push_back({'-', lo + i, lo + j, &a[lo + i]});  // a removed line before its replacement
            ++i;
        } else {
            ops.push_back({'+', lo + i, lo + j, &b[lo + j]});
            ++j;
        }
    }
}

}  // namespace

std::string LineDiff(const std::string& expected, const std::string& actual, int context) {
    const std::vector<std::string> a = Lines(expected), b = Lines(actual);
    size_t head = 0;
    while (head < a.size() && head < b.size() && a[head] == b[head]) ++head;
    size_t tail = 0;
    while (tail < a.size() - head && tail < b.size() - head && a[a.size() - 1 - tail] == b[b.size() - 1 - tail]) ++tail;

    std::vector<Op> ops;
    for (size_t i = 0; i < head; ++i) ops.push_back({' ', i, i, &a[i]});
    Middle(a, b, head, a.size() - tail, b.size() - tail, ops);
    for (size_t k = tail; k > 0; --k) ops.push_back({' ', a.size() - k, b.size() - k, &a[a.size() - k]});

    // Each line that differs shows with `context` lines either side; overlapping spans join.
    const size_t c = static_cast<size_t>(std::max(context, 0));
    std::vector<bool> shown(ops.size(), false);
    for (size_t k = 0; k < ops.size(); ++k) {
        if (ops[k].kind == ' ') continue;
        const size_t from = k >= c ? k - c : 0, to = std::min(ops.size(), k + c + 1);
        for (size_t s = from; s < to; ++s) shown[s] = true;
    }
    std::string out;
    for (size_t k = 0; k < ops.size(); ++k) {
        if (!shown[k]) continue;
        if (k == 0 || !shown[k - 1]) out += "@@ -" + std::to_string(ops[k].a + 1) + " +" + std::to_string(ops[k].b + 1) + " @@\n";
        out += ops[k].kind;
        out += *ops[k].line;
        out += '\n';
    }
    if (out.empty() && expected != actual) out = "(the texts differ only in the line break at the end)\n";
    return out;
}

}  // namespace kvtest
