// A file that appears under its name only whole: written as a new file of its own beside the
// target, synced, then moved onto the target. Every output of the programs (PDF, text, documents,
// settings) and every new database is made this way, since they hold tax data.
#pragma once
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "benvar/Status.h"

namespace benvar {

class Ausgabenlauf;

class NeueDatei {
public:
    NeueDatei() = default;
    // A file of the run `lauf`, when the run names its target: at Abschliessen it waits for the
    // run's other files instead of being put in place (see Ausgabenlauf). Null: no run.
    explicit NeueDatei(Ausgabenlauf* lauf) : m_pLauf(lauf) {}
    ~NeueDatei();  // a file not finished is removed
    NeueDatei(const NeueDatei&) = delete;
    NeueDatei& operator=(const NeueDatei&) = delete;

    // Makes the new file in the folder of `ziel` under a name nobody else uses: made exclusively,
    // never through a link found there, readable by its owner only (0600). Removes what runs that
    // were killed meanwhile left there for the same target. The code of a failure is the system's
    // error number, the message German.
    Status Anlegen(const std::string& ziel);
    int Handle() const { return m_fd; }
    // The new file's own name, for writers that open it by name (a database).
    const std::string& Pfad() const { return m_Pfad; }
    Status Schreibe(std::string_view daten);
    // Syncs the file and puts it in place: `ersetzen` replaces what the target was (a replaced
    // file's mode is kept); else a target that is there stays as it is (Vorhanden()). Then the
    // folder is synced, so that the new name is on the disk as well.
    Status Abschliessen(bool ersetzen = true);
    // Removes the new file; the target stays as it was.
    void Verwerfen();
    bool Vorhanden() const { return m_bVorhanden; }

    // For tests: the source of the random part of the names (nullptr: chance), so that a test can
    // put something in the way of the names a run will try.
    static void SetzeNamensquelle(std::string (*quelle)());

private:
    friend class Ausgabenlauf;
    Status Fehler(int fehler, const std::string& was) const;

    std::string m_Ziel, m_Ordner, m_Pfad;
    int m_fd = -1;
    bool m_bVorhanden = false;
    Ausgabenlauf* m_pLauf = nullptr;
};

// The files of one run that appear together or not at all (a job's PDF, its hints beside it, its
// documents and its text). A NeueDatei made for the run (NeueDatei(&lauf)) whose target the run
// names is, at Abschliessen, synced and kept aside under its new name instead of being moved onto
// its target. Abschliessen of the run then moves them all in place, one right after the other,
// once every one of them is written whole; Verwerfen, or the end of a run never finished, removes
// them, and no target has changed. Every writer is handed its run: runs on one thread, one inside
// or beside the other, keep their files apart. Files of one run may be finished on threads of
// their own (a job writes its documents beside its PDF).
class Ausgabenlauf {
public:
    explicit Ausgabenlauf(std::vector<std::string> ziele);
    ~Ausgabenlauf();
    Ausgabenlauf(const Ausgabenlauf&) = delete;
    Ausgabenlauf& operator=(const Ausgabenlauf&) = delete;

    // Moves every file kept aside onto its target (a replaced file's mode is kept), then syncs
    // their folders. Should a move fail, the files not yet moved are removed and the error names
    // the target; the message then also names those already in place.
    Status Abschliessen();
    void Verwerfen();
    // The targets whose files are written and wait to be put in place, in the order written.
    std::vector<std::string> Bereit() const;

private:
    friend class NeueDatei;
    struct Bereite {
        std::string ziel, ordner, pfad;
        int fd = -1;
    };
    bool Nimmt(const std::string& ziel) const;
    void Uebernimm(Bereite b);
    void Raeume();  // Verwerfen under the lock held

    std::vector<std::string> m_Ziele;
    mutable std::mutex m_Sperre;  // over m_Bereit
    std::vector<Bereite> m_Bereit;
};

// `inhalt` as the whole content of `ziel`, through a NeueDatei of the run `lauf` (null: none).
Status SchreibeDatei(const std::string& ziel, std::string_view inhalt, Ausgabenlauf* lauf = nullptr);

// "<was> <ziel> kann nicht geschrieben werden: <grund>", the path left out where the reason
// names it already, so that a message passed up through several layers names it once.
std::string NichtGeschrieben(const std::string& was, const std::string& ziel, const std::string& grund);

}  // namespace benvar
