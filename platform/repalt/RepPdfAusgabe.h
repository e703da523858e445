// The report PDF's file output: the objects handed over are compressed and written in a thread
// of their own, in the order they came, while the pages after them are laid out. Compressing
// and writing a long list's pages costs as much as laying them out.
#pragma once
#include <QtGlobal>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

class QIODevice;
struct libdeflate_compressor;

class RepPdfAusgabe {
public:
    // `ziel`: open for writing; from now until Warte (or the end) only this object writes to it.
    explicit RepPdfAusgabe(QIODevice* ziel);
    // Writes what was handed over and ends the thread.
    ~RepPdfAusgabe();
    RepPdfAusgabe(const RepPdfAusgabe&) = delete;
    RepPdfAusgabe& operator=(const RepPdfAusgabe&) = delete;

    // Bytes of the file; with `nr` >= 0 they are object `nr`'s body ("nr 0 obj" goes before).
    void Roh(std::string text, int nr = -1);
    // Object `nr` as a stream: the dictionary's entries (without /Length and /Filter) and its
    // data, compressed when `packen`; then object `folgeNr`'s body `folge`, when there is one
    // (a page after its content).
    void Strom(int nr, std::string eintraege, std::string daten, bool packen = true, int folgeNr = -1, std::string folge = {});
    // The bodies of several objects (number, body) at once: many small objects cost less so.
    void Objekte(std::vector<std::pair<int, std::string>> objekte);
    // A buffer for the next data handed over, with the room of one used before where there is
    // one: pages reuse their buffers instead of growing new ones.
    std::string Puffer();

    // Waits until everything handed over is in the file, then: the bytes written, and where
    // each object begins (-1: none there).
    void Warte();
    qint64 Geschrieben() const { return m_nGeschrieben; }
    qint64 Versatz(int nr) const;
    // True when a write failed (the file is then incomplete); final after Warte.
    bool Fehler() const;

private:
    struct Auftrag {
        int nr = -1;
        bool strom = false, packen = false;
        std::string text;   // the raw bytes, or the stream's entries
        std::string daten;  // the stream's data
        int folgeNr = -1;   // the object after the stream
        std::string folge;
        std::vector<std::pair<int, std::string>> objekte;  // Objekte
    };
    void Arbeite();
    void Erledige(Auftrag& a);
    void BeginneObjekt(int nr);
    void Aus(const char* p, size_t n);
    void Leere();

    QIODevice* m_pZiel;
    // Shared with the thread, under m_Sperre.
    mutable std::mutex m_Sperre;
    std::condition_variable m_Neu, m_Weiter;
    std::deque<Auftrag> m_Auftraege;
    int m_nOffen = 0;  // handed over, not yet written
    bool m_bEnde = false;
    std::vector<std::string> m_Frei;  // buffers given back
    // The thread's own until Warte returns.
    std::string m_Puffer;  // written to the file in blocks
    qint64 m_nGeschrieben = 0;
    std::vector<qint64> m_Versatz;
    std::vector<char> m_Gepackt;
    libdeflate_compressor* m_pPacker = nullptr;
    bool m_bFehler = false;
    std::thread m_Faden;
};
