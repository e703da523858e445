// A zip archive written front to back into a new file, part after part: a part may be handed
// over whole or piece by piece (packed as it comes, its sizes and checksum behind its data), so
// that a document of hundreds of megabytes never stands in memory whole, neither as text nor
// packed. Packing and writing happen in a thread of their own, in the order handed over, while
// the caller makes the next pieces: packing a large sheet costs more than writing its markup.
// Parts and archive stay below 4 GB (no zip64): a larger one is refused with an error.
#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "benvar/Status.h"

namespace benvar {
class NeueDatei;
}

namespace steuerdok {

class ZipStrom {
public:
    // Writes into `datei`, made (Anlegen) and not yet finished; the caller finishes it after
    // Abschliessen.
    explicit ZipStrom(benvar::NeueDatei& datei);
    ~ZipStrom();
    ZipStrom(const ZipStrom&) = delete;
    ZipStrom& operator=(const ZipStrom&) = delete;

    // A part whose content is at hand, packed or (`packen` false) stored as it is.
    void Teil(const std::string& name, std::string_view daten, bool packen);
    // A packed part written piece by piece: Beginne, Schreibe as often as needed, Beende.
    void Beginne(const std::string& name);
    void Schreibe(std::string_view daten);
    // The piece handed over as it is; `daten` comes back as an empty buffer (one given back
    // by the thread where there is one), to be filled again.
    void Schreibe(std::string& daten);
    void Beende();
    // The directory of the parts at the end of the archive, and the rest of the buffer written.
    // Ok, or the first error met on the way (its German message names what failed).
    benvar::Status Abschliessen();
    // Ok, or the first error so far (packing runs behind the caller: an error shows a little
    // later than the piece it came with).
    benvar::Status Zustand() const;
    bool Gut() const { return !m_bFehler.load(std::memory_order_relaxed); }

private:
    struct Eintrag {
        std::string name;
        std::uint16_t methode = 0, flags = 0;
        std::uint32_t crc = 0;
        std::uint64_t gepackt = 0, groesse = 0, offset = 0;
    };
    // One step for the thread: a stored part, the start, a piece or the end of a packed part.
    struct Auftrag {
        enum Art { kUngepackt, kAnfang, kDaten, kSchluss } art = kDaten;
        std::string name, daten;
    };
    void Gib(Auftrag a);
    void Arbeite();
    void Erledige(Auftrag& a);
    void Warte();
    void SpeichereTeil(const std::string& name, std::string_view daten);
    void BeginneTeil(const std::string& name);
    void PackeStueck(std::string_view daten);
    void BeendeTeil();
    void Kopf(const Eintrag& e);
    void Packe(std::string_view daten, bool ende);
    void Roh(std::string_view daten);
    void Leeren();
    void Fehler(const std::string& text);

    benvar::NeueDatei& m_Datei;
    // The thread's own until Warte returns.
    std::string m_Puffer;  // written to the file whenever it holds about a megabyte
    std::uint64_t m_nGeschrieben = 0;
    std::vector<Eintrag> m_Eintraege;
    struct Packer;
    std::unique_ptr<Packer> m_pPacker;  // of the part being written
    std::uint16_t m_Zeit = 0, m_Datum = 0;
    // Shared with the thread, under m_Sperre.
    mutable std::mutex m_Sperre;
    std::condition_variable m_Neu, m_Weiter;
    std::deque<Auftrag> m_Auftraege;
    int m_nOffen = 0;  // handed over, not yet done
    bool m_bEnde = false;
    std::vector<std::string> m_Frei;  // piece buffers given back
    benvar::Status m_Status;
    std::atomic<bool> m_bFehler{false};
    std::thread m_Faden;
};

// Text for a zip part, gathered into pieces of some hundred kilobytes that go into the part as
// they fill; or, for a small document put together in memory, appended to a string.
class ZipText {
public:
    explicit ZipText(ZipStrom& zip) : m_pZip(&zip) { m_Puffer.reserve(kStueck); }
    explicit ZipText(std::string& ziel) : m_pZiel(&ziel) {}
    ~ZipText() { Leeren(); }
    ZipText(const ZipText&) = delete;
    ZipText& operator=(const ZipText&) = delete;
    ZipText& operator<<(std::string_view s) {
        m_Puffer.append(s);
        if (m_Puffer.size() >= kStueck) Leeren();
        return *this;
    }
    // The piece being gathered, for text appended in place; Weiter after it.
    std::string& Puffer() { return m_Puffer; }
    void Weiter() {
        if (m_Puffer.size() >= kStueck) Leeren();
    }
    void Leeren() {
        if (m_Puffer.empty()) return;
        if (m_pZip) {
            m_pZip->Schreibe(m_Puffer);  // handed over whole, an empty buffer back
            m_Puffer.reserve(kStueck);
            return;
        }
        m_pZiel->append(m_Puffer);
        m_Puffer.clear();
    }

private:
    static constexpr std::size_t kStueck = 256 * 1024;
    ZipStrom* m_pZip = nullptr;
    std::string* m_pZiel = nullptr;
    std::string m_Puffer;
};

}  // namespace steuerdok
