// Binary encoding of persistent objects (written to disk: the byte layout is part of the file
// format of schema version 1). Little-endian, length-prefixed strings; the reader checks every
// bound and reports damage instead of reading past the end.
#pragma once
#include <cstdint>
#include <cstring>
#include <string>

class OdbWriter {
public:
    void U8(uint8_t v) { m_Buf.push_back(static_cast<char>(v)); }
    void U16(uint16_t v) { Raw(&v, 2); }
    void I32(int32_t v) { Raw(&v, 4); }
    void I64(int64_t v) { Raw(&v, 8); }
    void F64(double v) { Raw(&v, 8); }
    void Var(uint64_t v) {
        while (v >= 0x80) {
            U8(static_cast<uint8_t>(v | 0x80));
            v >>= 7;
        }
        U8(static_cast<uint8_t>(v));
    }
    void Str(const std::string& s) {
        Var(s.size());
        m_Buf.append(s);
    }
    const std::string& Data() const { return m_Buf; }
    std::string& Data() { return m_Buf; }

private:
    void Raw(const void* p, size_t n) { m_Buf.append(static_cast<const char*>(p), n); }
    std::string m_Buf;
};

class OdbReader {
public:
    OdbReader(const char* data, size_t size) : m_p(data), m_End(data + size) {}
    explicit OdbReader(const std::string& s) : OdbReader(s.data(), s.size()) {}

    uint8_t U8() { return Fixed<uint8_t>(); }
    uint16_t U16() { return Fixed<uint16_t>(); }
    int32_t I32() { return Fixed<int32_t>(); }
    int64_t I64() { return Fixed<int64_t>(); }
    double F64() { return Fixed<double>(); }
    uint64_t Var() {
        uint64_t v = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            uint8_t b = U8();
            v |= static_cast<uint64_t>(b & 0x7F) << shift;
            if (!(b & 0x80) || m_bFailed) return v;
        }
        m_bFailed = true;
        return 0;
    }
    std::string Str() {
        uint64_t n = Var();
        if (m_bFailed || n > static_cast<uint64_t>(m_End - m_p)) {
            m_bFailed = true;
            return {};
        }
        std::string s(m_p, static_cast<size_t>(n));
        m_p += n;
        return s;
    }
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
