// A file that appears under its name only whole: written as a new file of its own beside the
// target, synced, then moved onto the target. Every output of the programs (PDF, text, documents,
// settings) and every new database is made this way, since they hold tax data.
#pragma once
#include <string>
#include <string_view>

#include "benvar/Status.h"

namespace benvar {

class NeueDatei {
public:
    NeueDatei() = default;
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
    Status Fehler(int fehler, const std::string& was) const;

    std::string m_Ziel, m_Ordner, m_Pfad;
    int m_fd = -1;
    bool m_bVorhanden = false;
};

// `inhalt` as the whole content of `ziel`, through a NeueDatei.
Status SchreibeDatei(const std::string& ziel, std::string_view inhalt);

}  // namespace benvar
