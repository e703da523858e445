// Binary encoding of persistent objects (written to disk: the byte layout is part of the file
// format of schema version 1). Little-endian, length-prefixed strings; the reader checks every
// bound and reports damage instead of reading past the end.
#pragma once
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

class OdbWriter {
public:
    void U8(uint8_t v) { *Room(1) = static_cast<char>(v); }
    void U16(uint16_t v) { Raw(&v, 2); }
    void I32(int32_t v) { Raw(&v, 4); }
    void I64(int64_t v) { Raw(&v, 8); }
    void F64(double v) { Raw(&v, 8); }
    void Var(uint64_t v) {
        char* p = Room(10);  // the longest a 64-bit number gets
        size_t n = 0;
        while (v >= 0x80) {
            p[n++] = static_cast<char>(v | 0x80);
            v >>= 7;
        }
        p[n++] = static_cast<char>(v);
        m_nSize -= 10 - n;
    }
    void Str(const std::string& s) {
        Var(s.size());
        Raw(s.data(), s.size());
    }
    // The bytes written so far.
    const std::string& Data() const {
        Sync();
        return m_Buf;
    }
    std::string& Data() {
        Sync();
        return m_Buf;
    }
    const char* Bytes() const { return m_Buf.data(); }
    size_t Size() const { return m_bSynced ? m_Buf.size() : m_nSize; }
    // Starts again with no bytes, keeping the room made so far.
    void Clear() {
        m_bSynced = false;
        m_nSize = 0;
    }

private:
    // The buffer runs ahead of the bytes written (m_nSize), so that a value is one copy and no
    // call; Data() trims it to the bytes, and a caller may change it there.
    void Sync() const {
        if (m_bSynced) return;
        m_Buf.resize(m_nSize);
        m_bSynced = true;
    }
    [[gnu::always_inline]] char* Room(size_t n) {
        if (m_bSynced || m_Buf.size() - m_nSize < n) [[unlikely]]
            Grow(n);
        char* p = m_Buf.data() + m_nSize;
        m_nSize += n;
        return p;
    }
    [[gnu::noinline]] void Grow(size_t n) {
        if (m_bSynced) {
            m_nSize = m_Buf.size();
            m_bSynced = false;
        }
        if (m_Buf.size() - m_nSize < n) m_Buf.resize(std::max<size_t>(2 * m_Buf.size(), m_nSize + n + 256));
    }
    void Raw(const void* p, size_t n) {
        if (n) std::memcpy(Room(n), p, n);
    }
    mutable std::string m_Buf;
    size_t m_nSize = 0;
    mutable bool m_bSynced = true;  // m_Buf holds exactly the bytes written
};

class OdbReader {
public:
    OdbReader(const char* data, size_t size) : m_p(data), m_End(data + size) {}
    explicit OdbReader(const std::string& s) : OdbReader(s.data(), s.size()) {}

    uint8_t U8() {
        if (!m_bFailed && m_p != m_End) [[likely]]
            return static_cast<uint8_t>(*m_p++);
        return Fixed<uint8_t>();
    }
    uint16_t U16() { return Fixed<uint16_t>(); }
    int32_t I32() { return Fixed<int32_t>(); }
    int64_t I64() { return Fixed<int64_t>(); }
    double F64() { return Fixed<double>(); }
    uint64_t Var() {
        // Most numbers (counts, small ids' lengths) fit into one byte.
        if (!m_bFailed && m_p != m_End && static_cast<uint8_t>(*m_p) < 0x80) [[likely]]
            return static_cast<uint8_t>(*m_p++);
        // Ids take two or three: with room for the longest number left, no byte needs a check.
        if (!m_bFailed && m_End - m_p >= kLongestVar) [[likely]] {
            uint64_t v = 0;
            for (int shift = 0; shift < 64; shift += 7) {
                const auto b = static_cast<uint8_t>(*m_p++);
                v |= static_cast<uint64_t>(b & 0x7F) << shift;
                if (!(b & 0x80)) return v;
            }
            m_bFailed = true;
            return 0;
        }
        uint64_t v = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            uint8_t b = U8();
            v |= static_cast<uint64_t>(b & 0x7F) << shift;
            if (!(b & 0x80) || m_bFailed) return v;
        }
        m_bFailed = true;
        return 0;
    }
    // The bytes left, to be read in place by a caller that decodes a run of them itself; Skip
    // then takes as many as it read (more than are left fails the reader).
    const char* Rest(size_t& left) const {
        left = m_bFailed ? 0 : static_cast<size_t>(m_End - m_p);
        return m_p;
    }
    void Skip(size_t n) {
        if (m_bFailed || static_cast<size_t>(m_End - m_p) < n)
            m_bFailed = true;
        else
            m_p += n;
    }
    // The next `n` bytes, to be read in place; none (and the reader fails) when fewer are left.
    const char* Take(size_t n) {
        if (m_bFailed || static_cast<size_t>(m_End - m_p) < n) {
            m_bFailed = true;
            return nullptr;
        }
        const char* p = m_p;
        m_p += n;
        return p;
    }
    // A text read in place: valid while the bytes read are. Empty (and the reader fails) when
    // its length runs past the end.
    std::string_view StrView() {
        uint64_t n = Var();
        if (m_bFailed || n > static_cast<uint64_t>(m_End - m_p)) {
            m_bFailed = true;
            return {};
        }
        std::string_view s(m_p, static_cast<size_t>(n));
        m_p += n;
        return s;
    }
    std::string Str() { return std::string(StrView()); }
    // A count of elements that each need at least `minBytes`: checked against what is left.
    size_t Count(size_t minBytes = 1) {
        uint64_t n = Var();
        if (m_bFailed || n > static_cast<uint64_t>(m_End - m_p) / (minBytes ? minBytes : 1)) {
            m_bFailed = true;
            return 0;
        }
        return static_cast<size_t>(n);
    }
    bool Failed() const { return m_bFailed; }
    bool AtEnd() const { return m_p == m_End; }

private:
    static constexpr long kLongestVar = 10;  // bytes of a 64-bit number in 7-bit groups
    // A value of fixed width in the machine's byte order; 0 past the end (the reader then fails).
    template <class T>
    T Fixed() {
        T v{};
        Raw(&v, sizeof v);
        return v;
    }
    void Raw(void* out, size_t n) {
        if (m_bFailed || static_cast<size_t>(m_End - m_p) < n) {
            m_bFailed = true;
            std::memset(out, 0, n);
            return;
        }
        std::memcpy(out, m_p, n);
        m_p += n;
    }
    const char* m_p;
    const char* m_End;
    bool m_bFailed = false;
};
