// UTF-8 aware string operations of the persistent string.
#include "odb/PtString.h"

#include <cstdlib>

namespace {
// Continuation bytes have the form 10xxxxxx. Counting only the other bytes counts characters: "ä"
// is C3 A4, and only C3 counts.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

int PtString::Len() const {
    int n = 0;
    for (unsigned char c : m_Text)
        if (!IsContinuation(c)) ++n;
    return n;
}

// Gives the byte where character number `chars` begins, or the text's size when there are fewer,
// so cuts made here never split a character. In "aäb", character 2 begins at byte 3.
size_t PtString::ByteOffset(int chars) const {
    if (chars <= 0) return 0;
    int seen = 0;
    for (size_t i = 0; i < m_Text.size(); ++i) {
        if (!IsContinuation(static_cast<unsigned char>(m_Text[i]))) {
            if (seen == chars) return i;
            ++seen;
        }
    }
    return m_Text.size();
}

static short CharIndexOfByte(const std::string& text, size_t byte) {
    int n = 0;
    for (size_t i = 0; i < byte && i < text.size(); ++i)
        if (!IsContinuation(static_cast<unsigned char>(text[i]))) ++n;
    return static_cast<short>(n);
}

short PtString::Find(char c, short start, short) const {
    // The search runs on bytes, while callers count characters: `start` is converted on the way
    // in, the hit on the way out.
    size_t pos = m_Text.find(c, ByteOffset(start));
    return pos == std::string::npos ? -1 : CharIndexOfByte(m_Text, pos);
}

short PtString::Find(const PtString& s, short start, short) const {
    size_t pos = m_Text.find(s.m_Text, ByteOffset(start));
    return pos == std::string::npos ? -1 : CharIndexOfByte(m_Text, pos);
}

PtString PtString::Left(int count) const { return PtString(m_Text.substr(0, ByteOffset(count))); }

PtString PtString::Copy(int start, int count) const {
    size_t b = ByteOffset(start);
    // A negative count copies to the end. A start past the end gives an empty string, since
    // ByteOffset stops at the size and substr accepts that.
    if (count < 0) return PtString(m_Text.substr(b));
    size_t e = ByteOffset(start + count);
    return PtString(m_Text.substr(b, e - b));
}

// Keeps the given range and drops the rest.
PtString& PtString::Cut(int start, int count) {
    *this = Copy(start, count);
    return *this;
}

PtString& PtString::Trim() {
    size_t b = m_Text.find_first_not_of(" \t\r\n");
    // Text of blanks alone has no first character to keep, and substr would throw on npos.
    if (b == std::string::npos) {
        m_Text.clear();
        return *this;
    }
    size_t e = m_Text.find_last_not_of(" \t\r\n");
    m_Text = m_Text.substr(b, e - b + 1);
    return *this;
}

// Reading stops at the first character that does not fit: "12a" gives 12, and text without a
// leading number gives 0.
int PtString::ToInt() const { return static_cast<int>(std::strtol(m_Text.c_str(), nullptr, 10)); }
double PtString::ToDouble() const { return std::strtod(m_Text.c_str(), nullptr); }
int64_t PtString::ToInt64() const { return std::strtoll(m_Text.c_str(), nullptr, 10); }
