// The report PDF's output thread: objects in the order handed over, streams compressed there,
// the file written in blocks. At most a few pages wait at a time, so a long report holds no
// more of itself in memory than before.
#include "RepPdfAusgabe.h"

#include <libdeflate.h>

#include <QIODevice>
#include <cstdio>

namespace {
// Fast compression: a page's text compresses well at any level, and the higher levels cost
// more than all the rest of the writing.
constexpr int kPackStufe = 1;
// Pages handed over and not yet written, at most: the layout waits beyond that.
constexpr int kMaxOffen = 48;
// The thread is woken when this many wait (or the end is near): waking it costs about as much
// as writing a page.
constexpr int kWecken = 32;
constexpr size_t kBlock = size_t{1} << 20;
constexpr int kLeeren = -2;  // the order to write out what is buffered
}  // namespace

RepPdfAusgabe::RepPdfAusgabe(QIODevice* ziel) : m_pZiel(ziel), m_Faden([this] { Arbeite(); }) {}

RepPdfAusgabe::~RepPdfAusgabe() {
    {
        std::lock_guard<std::mutex> sperre(m_Sperre);
        m_bEnde = true;
    }
    m_Neu.notify_one();
    m_Faden.join();
    if (m_pPacker) libdeflate_free_compressor(m_pPacker);
}

void RepPdfAusgabe::Roh(std::string text, int nr) {
    Auftrag a;
    a.nr = nr;
    a.text = std::move(text);
    std::unique_lock<std::mutex> sperre(m_Sperre);
    ++m_nOffen;
    m_Auftraege.push_back(std::move(a));
    const bool wecken = m_nOffen >= kWecken || nr == kLeeren;
    sperre.unlock();
    if (wecken) m_Neu.notify_one();
}

void RepPdfAusgabe::Strom(int nr, std::string eintraege, std::string daten, bool packen, int folgeNr, std::string folge) {
    Auftrag a;
    a.nr = nr;
    a.strom = true;
    a.packen = packen;
    a.text = std::move(eintraege);
    a.daten = std::move(daten);
    a.folgeNr = folgeNr;
    a.folge = std::move(folge);
    std::unique_lock<std::mutex> sperre(m_Sperre);
    m_Weiter.wait(sperre, [this] { return m_nOffen < kMaxOffen; });
    ++m_nOffen;
    m_Auftraege.push_back(std::move(a));
    const bool wecken = m_nOffen >= kWecken;
    sperre.unlock();
    if (wecken) m_Neu.notify_one();
}

void RepPdfAusgabe::Objekte(std::vector<std::pair<int, std::string>> objekte) {
    Auftrag a;
    a.objekte = std::move(objekte);
    std::unique_lock<std::mutex> sperre(m_Sperre);
    m_Weiter.wait(sperre, [this] { return m_nOffen < kMaxOffen; });
    ++m_nOffen;
    m_Auftraege.push_back(std::move(a));
    const bool wecken = m_nOffen >= kWecken;
    sperre.unlock();
    if (wecken) m_Neu.notify_one();
}

std::string RepPdfAusgabe::Puffer() {
    std::lock_guard<std::mutex> sperre(m_Sperre);
    if (m_Frei.empty()) return {};
    std::string p = std::move(m_Frei.back());
    m_Frei.pop_back();
    return p;
}

void RepPdfAusgabe::Warte() {
    Roh({}, kLeeren);
    std::unique_lock<std::mutex> sperre(m_Sperre);
    m_Weiter.wait(sperre, [this] { return m_nOffen == 0; });
}

qint64 RepPdfAusgabe::Versatz(int nr) const {
    return nr >= 0 && static_cast<size_t>(nr) < m_Versatz.size() ? m_Versatz[static_cast<size_t>(nr)] : -1;
}

bool RepPdfAusgabe::Fehler() const {
    std::lock_guard<std::mutex> sperre(m_Sperre);
    return m_bFehler;
}

void RepPdfAusgabe::Arbeite() {
    std::unique_lock<std::mutex> sperre(m_Sperre);
    for (;;) {
        m_Neu.wait(sperre, [this] { return !m_Auftraege.empty() || m_bEnde; });
        if (m_Auftraege.empty()) break;  // the end, and nothing left
        Auftrag a = std::move(m_Auftraege.front());
        m_Auftraege.pop_front();
        sperre.unlock();
        Erledige(a);
        sperre.lock();
        if (a.daten.capacity() > 0 && m_Frei.size() < kMaxOffen + 1) {
            a.daten.clear();
            m_Frei.push_back(std::move(a.daten));
        }
        --m_nOffen;
        m_Weiter.notify_all();
    }
    sperre.unlock();
    Leere();
}

void RepPdfAusgabe::Erledige(Auftrag& a) {
    if (a.nr == kLeeren) {
        Leere();
        return;
    }
    for (const auto& [nr, text] : a.objekte) {
        BeginneObjekt(nr);
        Aus(text.data(), text.size());
    }
    if (!a.objekte.empty()) return;
    BeginneObjekt(a.nr);
    if (!a.strom) {
        Aus(a.text.data(), a.text.size());
        return;
    }
    const char* inhalt = a.daten.data();
    size_t laenge = a.daten.size();
    std::string kopf = "<< " + a.text;
    if (a.packen) {
        if (!m_pPacker) m_pPacker = libdeflate_alloc_compressor(kPackStufe);
        const size_t grenze = m_pPacker ? libdeflate_zlib_compress_bound(m_pPacker, laenge) : 0;
        if (m_Gepackt.size() < grenze) m_Gepackt.resize(grenze);
        const size_t n = m_pPacker ? libdeflate_zlib_compress(m_pPacker, inhalt, laenge, m_Gepackt.data(), grenze) : 0;
        if (n > 0) {
            inhalt = m_Gepackt.data();
            laenge = n;
            kopf += " /Filter /FlateDecode";
        }
    }
    kopf += " /Length " + std::to_string(laenge) + " >>\nstream\n";
    Aus(kopf.data(), kopf.size());
    Aus(inhalt, laenge);
    static const char kEnde[] = "\nendstream\nendobj\n";
    Aus(kEnde, sizeof kEnde - 1);
    if (a.folgeNr >= 0) {
        BeginneObjekt(a.folgeNr);
        Aus(a.folge.data(), a.folge.size());
    }
}

void RepPdfAusgabe::BeginneObjekt(int nr) {
    if (nr < 0) return;
    if (m_Versatz.size() <= static_cast<size_t>(nr)) m_Versatz.resize(static_cast<size_t>(nr) + 1, -1);
    m_Versatz[static_cast<size_t>(nr)] = m_nGeschrieben + static_cast<qint64>(m_Puffer.size());
    char kopf[32];
    const int n = std::snprintf(kopf, sizeof kopf, "%d 0 obj\n", nr);
    Aus(kopf, static_cast<size_t>(n));
}

void RepPdfAusgabe::Aus(const char* p, size_t n) {
    m_Puffer.append(p, n);
    if (m_Puffer.size() >= kBlock) Leere();
}

// A failed write does not stop the output: the file's owner checks the file and names the
// cause (a full disk).
void RepPdfAusgabe::Leere() {
    if (m_Puffer.empty()) return;
    const qint64 n = static_cast<qint64>(m_Puffer.size());
    if (m_pZiel->write(m_Puffer.data(), n) != n) {
        std::lock_guard<std::mutex> sperre(m_Sperre);
        m_bFehler = true;
    }
    m_nGeschrieben += n;
    m_Puffer.clear();
}
