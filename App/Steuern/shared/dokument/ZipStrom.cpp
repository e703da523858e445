// The zip format as far as a document needs it: local headers, deflated or stored data, a data
// descriptor behind each part written piece by piece, the central directory and its end record.
#include "ZipStrom.h"

#include <libdeflate.h>
#include <zlib.h>

#include <ctime>
#include <limits>

#include "benvar/NeueDatei.h"

namespace steuerdok {

namespace {

constexpr std::uint32_t kLokal = 0x04034b50, kDeskriptor = 0x08074b50, kZentral = 0x02014b50, kEnde = 0x06054b50;
constexpr std::uint16_t kUtf8 = 1u << 11, kGroessenDahinter = 1u << 3;
constexpr std::uint16_t kGespeichert = 0, kGepackt = 8;
constexpr std::size_t kSchreibpuffer = 1u << 20;  // the file is written in blocks of about this size
constexpr std::uint64_t kGrenze = std::numeric_limits<std::uint32_t>::max();
constexpr int kHoechstensOffen = 4;  // pieces handed over and not yet packed
constexpr int kTabelle = 6;          // zlib's memLevel: 2^(6+7) entries in the match table

void Le16(std::string& out, std::uint32_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}
void Le32(std::string& out, std::uint64_t v) {
    Le16(out, static_cast<std::uint32_t>(v & 0xFFFF));
    Le16(out, static_cast<std::uint32_t>((v >> 16) & 0xFFFF));
}

// The zip checksum (CRC-32) continued over `daten`: libdeflate's takes the processor's carry-less
// multiplication, several times as fast as zlib's over a document's hundreds of megabytes.
std::uint32_t Pruefsumme(std::uint32_t crc, std::string_view daten) { return libdeflate_crc32(crc, daten.data(), daten.size()); }

}  // namespace

struct ZipStrom::Packer {
    z_stream z{};
    bool offen = false;
    Eintrag eintrag;
    ~Packer() {
        if (offen) deflateEnd(&z);
    }
};

ZipStrom::ZipStrom(benvar::NeueDatei& datei) : m_Datei(datei) {
    m_Puffer.reserve(kSchreibpuffer + 64 * 1024);
    // The parts carry the time the document was made, in the form zip keeps (local time).
    const std::time_t jetzt = std::time(nullptr);
    std::tm t{};
    if (localtime_r(&jetzt, &t) && t.tm_year >= 80) {
        m_Zeit = static_cast<std::uint16_t>((t.tm_hour << 11) | (t.tm_min << 5) | (t.tm_sec / 2));
        m_Datum = static_cast<std::uint16_t>(((t.tm_year - 80) << 9) | ((t.tm_mon + 1) << 5) | t.tm_mday);
    } else {
        m_Datum = (1 << 5) | 1;  // 1 January 1980
    }
    m_Faden = std::thread([this] { Arbeite(); });
}

ZipStrom::~ZipStrom() { Warte(); }

// Hands a step to the thread; waits while a few pieces are still to be packed, so that a fast
// caller does not gather the document in memory after all.
void ZipStrom::Gib(Auftrag a) {
    std::unique_lock<std::mutex> l(m_Sperre);
    m_Weiter.wait(l, [this] { return m_nOffen < kHoechstensOffen || m_bEnde; });
    if (m_bEnde) return;
    ++m_nOffen;
    m_Auftraege.push_back(std::move(a));
    m_Neu.notify_one();
}

void ZipStrom::Arbeite() {
    std::unique_lock<std::mutex> l(m_Sperre);
    while (true) {
        m_Neu.wait(l, [this] { return !m_Auftraege.empty() || m_bEnde; });
        if (m_Auftraege.empty()) return;
        Auftrag a = std::move(m_Auftraege.front());
        m_Auftraege.pop_front();
        l.unlock();
        Erledige(a);
        l.lock();
        if (a.art == Auftrag::kDaten && m_Frei.size() < static_cast<std::size_t>(kHoechstensOffen)) {
            a.daten.clear();
            m_Frei.push_back(std::move(a.daten));
        }
        --m_nOffen;
        m_Weiter.notify_all();
    }
}

void ZipStrom::Erledige(Auftrag& a) {
    switch (a.art) {
        case Auftrag::kUngepackt:
            return SpeichereTeil(a.name, a.daten);
        case Auftrag::kAnfang:
            return BeginneTeil(a.name);
        case Auftrag::kDaten:
            return PackeStueck(a.daten);
        case Auftrag::kSchluss:
            return BeendeTeil();
    }
}

// Everything handed over done, the thread ended; from here the caller's thread writes.
void ZipStrom::Warte() {
    if (!m_Faden.joinable()) return;
    {
        std::lock_guard<std::mutex> l(m_Sperre);
        m_bEnde = true;
    }
    m_Neu.notify_one();
    m_Faden.join();
}

benvar::Status ZipStrom::Zustand() const {
    std::lock_guard<std::mutex> l(m_Sperre);
    return m_Status;
}

void ZipStrom::Fehler(const std::string& text) {
    std::lock_guard<std::mutex> l(m_Sperre);
    if (!m_Status.ok()) return;
    m_Status = benvar::Status::Error(-1, text);
    m_bFehler = true;
}

void ZipStrom::Leeren() {
    if (m_Puffer.empty()) return;
    if (Gut()) {
        if (const benvar::Status st = m_Datei.Schreibe(m_Puffer); !st.ok()) {
            std::lock_guard<std::mutex> l(m_Sperre);
            m_Status = st;
            m_bFehler = true;
        }
    }
    m_Puffer.clear();
}

void ZipStrom::Roh(std::string_view daten) {
    m_nGeschrieben += daten.size();
    m_Puffer.append(daten);
    if (m_Puffer.size() >= kSchreibpuffer) Leeren();
}

void ZipStrom::Kopf(const Eintrag& e) {
    std::string k;
    Le32(k, kLokal);
    Le16(k, 20);
    Le16(k, e.flags);
    Le16(k, e.methode);
    Le16(k, m_Zeit);
    Le16(k, m_Datum);
    // A part written piece by piece has its checksum and sizes in the descriptor behind it.
    const bool dahinter = (e.flags & kGroessenDahinter) != 0;
    Le32(k, dahinter ? 0 : e.crc);
    Le32(k, dahinter ? 0 : e.gepackt);
    Le32(k, dahinter ? 0 : e.groesse);
    Le16(k, static_cast<std::uint32_t>(e.name.size()));
    Le16(k, 0);
    k += e.name;
    Roh(k);
}

void ZipStrom::Teil(const std::string& name, std::string_view daten, bool packen) {
    if (!packen) return Gib({Auftrag::kUngepackt, name, std::string(daten)});
    Beginne(name);
    Schreibe(daten);
    Beende();
}

void ZipStrom::Beginne(const std::string& name) { Gib({Auftrag::kAnfang, name, {}}); }

void ZipStrom::Schreibe(std::string_view daten) {
    std::string stueck(daten);
    Schreibe(stueck);
}

void ZipStrom::Schreibe(std::string& daten) {
    if (daten.empty()) return;
    Gib({Auftrag::kDaten, {}, std::move(daten)});
    std::lock_guard<std::mutex> l(m_Sperre);
    daten.clear();
    if (!m_Frei.empty()) {
        daten = std::move(m_Frei.back());
        m_Frei.pop_back();
    }
}

void ZipStrom::Beende() { Gib({Auftrag::kSchluss, {}, {}}); }

void ZipStrom::SpeichereTeil(const std::string& name, std::string_view daten) {
    Eintrag e{name, kGespeichert, kUtf8, Pruefsumme(0, daten), daten.size(), daten.size(), m_nGeschrieben};
    if (daten.size() > kGrenze) return Fehler("Der Dokumentteil " + name + " ist für das Format zu groß.");
    Kopf(e);
    Roh(daten);
    m_Eintraege.push_back(e);
}

void ZipStrom::BeginneTeil(const std::string& name) {
    m_pPacker = std::make_unique<Packer>();
    Packer& p = *m_pPacker;
    p.eintrag = Eintrag{name, kGepackt, static_cast<std::uint16_t>(kUtf8 | kGroessenDahinter), Pruefsumme(0, {}), 0, 0, m_nGeschrieben};
    // Raw deflate at the fastest level with a smaller match table: a sheet's rows repeat the same
    // markup, which packs well anyway (half a million rows: about 15 % faster, 4-8 % larger),
    // and the document is written while the user waits.
    if (deflateInit2(&p.z, Z_BEST_SPEED, Z_DEFLATED, -MAX_WBITS, kTabelle, Z_DEFAULT_STRATEGY) != Z_OK)
        return Fehler("Der Dokumentteil " + name + " kann nicht gepackt werden.");
    p.offen = true;
    Kopf(p.eintrag);
}

void ZipStrom::Packe(std::string_view daten, bool ende) {
    Packer& p = *m_pPacker;
    p.z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(daten.data()));
    p.z.avail_in = static_cast<uInt>(daten.size());
    char raus[64 * 1024];
    int rc = Z_OK;
    do {
        p.z.next_out = reinterpret_cast<Bytef*>(raus);
        p.z.avail_out = sizeof raus;
        rc = deflate(&p.z, ende ? Z_FINISH : Z_NO_FLUSH);
        if (rc == Z_STREAM_ERROR) return Fehler("Der Dokumentteil " + p.eintrag.name + " kann nicht gepackt werden.");
        const std::size_t n = sizeof raus - p.z.avail_out;
        p.eintrag.gepackt += n;
        Roh({raus, n});
    } while (p.z.avail_out == 0 || (ende && rc != Z_STREAM_END));
}

void ZipStrom::PackeStueck(std::string_view daten) {
    if (!m_pPacker || !m_pPacker->offen || !Gut() || daten.empty()) return;
    Eintrag& e = m_pPacker->eintrag;
    e.crc = Pruefsumme(e.crc, daten);
    e.groesse += daten.size();
    if (e.groesse > kGrenze) return Fehler("Der Dokumentteil " + e.name + " ist für das Format zu groß.");
    Packe(daten, false);
}

void ZipStrom::BeendeTeil() {
    if (!m_pPacker) return;
    if (m_pPacker->offen && Gut()) {
        Packe({}, true);
        Eintrag& e = m_pPacker->eintrag;
        if (e.gepackt > kGrenze) Fehler("Der Dokumentteil " + e.name + " ist für das Format zu groß.");
        std::string d;
        Le32(d, kDeskriptor);
        Le32(d, e.crc);
        Le32(d, e.gepackt);
        Le32(d, e.groesse);
        Roh(d);
        m_Eintraege.push_back(e);
    }
    m_pPacker.reset();
}

benvar::Status ZipStrom::Abschliessen() {
    Warte();
    if (m_pPacker) BeendeTeil();
    const std::uint64_t anfang = m_nGeschrieben;
    for (const Eintrag& e : m_Eintraege) {
        if (e.offset > kGrenze) Fehler("Das Dokument ist für das Format zu groß.");
        std::string z;
        Le32(z, kZentral);
        Le16(z, (3u << 8) | 20);  // made on Unix, format 2.0
        Le16(z, 20);
        Le16(z, e.flags);
        Le16(z, e.methode);
        Le16(z, m_Zeit);
        Le16(z, m_Datum);
        Le32(z, e.crc);
        Le32(z, e.gepackt);
        Le32(z, e.groesse);
        Le16(z, static_cast<std::uint32_t>(e.name.size()));
        Le16(z, 0);  // extra field
        Le16(z, 0);  // comment
        Le16(z, 0);  // disk
        Le16(z, 0);  // internal attributes
        Le32(z, std::uint64_t{0100644} << 16);
        Le32(z, e.offset);
        z += e.name;
        Roh(z);
    }
    const std::uint64_t laenge = m_nGeschrieben - anfang;
    if (anfang > kGrenze || m_Eintraege.size() > 0xFFFF) Fehler("Das Dokument ist für das Format zu groß.");
    std::string ende;
    Le32(ende, kEnde);
    Le16(ende, 0);
    Le16(ende, 0);
    Le16(ende, static_cast<std::uint32_t>(m_Eintraege.size()));
    Le16(ende, static_cast<std::uint32_t>(m_Eintraege.size()));
    Le32(ende, laenge);
    Le32(ende, anfang);
    Le16(ende, 0);
    Roh(ende);
    Leeren();
    return Zustand();
}

}  // namespace steuerdok
