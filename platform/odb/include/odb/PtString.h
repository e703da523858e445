// Persistent string value: UTF-8 text. Lengths and positions count characters (code points),
// not bytes, so German umlauts behave like any other letter.
#pragma once
#include <cstdint>
#include <string>

class PtString {
public:
    PtString() = default;
    PtString(const char* text) : m_Text(text ? text : "") {}
    PtString(std::string text) : m_Text(std::move(text)) {}

    PtString& operator=(const char* text) {
        m_Text = text ? text : "";
        return *this;
    }
    PtString& operator=(const std::string& text) {
        m_Text = text;
        return *this;
    }

    unsigned short operator==(const PtString& o) const { return m_Text == o.m_Text; }
    unsigned short operator==(const char* o) const { return m_Text == (o ? o : ""); }
    bool operator!=(const PtString& o) const { return m_Text != o.m_Text; }
    bool operator<(const PtString& o) const { return m_Text < o.m_Text; }

    const char* StrGet() const { return m_Text.c_str(); }
    const std::string& Str() const { return m_Text; }
    int Len() const;  // characters
    bool IsEmpty() const { return m_Text.empty(); }

    // Position (in characters) of the first occurrence at or after `start`, or -1.
    short Find(char c, short start = 0, short reserved = 0) const;
    short Find(const PtString& s, short start = 0, short reserved = 0) const;

    PtString Left(int count) const;             // first `count` characters
    PtString Copy(int start, int count) const;  // `count` characters from `start`; -1 = to the end
    PtString& Cut(int start, int count);        // keep only Copy(start, count)
    PtString& Trim();                           // drop leading and trailing blanks

    PtString& operator+=(const PtString& s) {
        m_Text += s.m_Text;
        return *this;
    }
    PtString& operator+=(const char* s) {
        m_Text += (s ? s : "");
        return *this;
    }
    PtString operator+(const PtString& s) const { return PtString(m_Text + s.m_Text); }

    // Numeric conversions read a leading number; text that is no number gives 0.
    int ToInt() const;
    double ToDouble() const;
    int64_t ToInt64() const;
    explicit operator int() const { return ToInt(); }
    explicit operator double() const { return ToDouble(); }
    explicit operator int64_t() const { return ToInt64(); }

private:
    size_t ByteOffset(int chars) const;
    std::string m_Text;
};
