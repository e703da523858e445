// The journal beside a database file (see Journal.h).
#include "odb/Journal.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "benvar/Satzende.h"
#include "odb/OdbStorage.h"

namespace {

std::string OrdnerVon(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
}

// Whether another process holds the storage's writer lock on the file right now. SQLite marks a
// writer by a write lock on the bytes at 1 GiB (its pending and reserved bytes); it holds them
// from before it makes the journal until the journal is gone. The file is only opened to ask.
bool SchreiberAmWerk(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    struct flock frage {};
    frage.l_type = F_WRLCK;
    frage.l_whence = SEEK_SET;
    frage.l_start = 0x40000000;  // the pending byte; the reserved byte follows it
    frage.l_len = 2;
    const bool belegt = fcntl(fd, F_GETLK, &frage) == 0 && frage.l_type != F_UNLCK;
    close(fd);
    return belegt;
}

// Whether the journal holds a save the engine would play back: the engine writes a journal's
// header zeroed and puts its magic in place only when it syncs the journal, just before the file
// itself changes. A journal whose first byte is 0 (killed before that sync, a remnant of a
// persisting journal mode, zeros) is no save at all: the file is whole. One that cannot be read
// counts as played back, as the engine takes it; the reason is said then (OdbJournalHindernis).
bool HaeltSpeichern(const std::string& journal) {
    const int fd = open(journal.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
    if (fd < 0) return errno != ENOENT;  // gone meanwhile: the save ended
    unsigned char erstes = 0;
    struct stat sb {};
    const bool heiss = fstat(fd, &sb) == 0 && S_ISREG(sb.st_mode) && read(fd, &erstes, 1) == 1 && erstes != 0;
    close(fd);
    return heiss;
}

const char* Art(mode_t m) {
    return S_ISDIR(m)                 ? "ein Ordner"
           : S_ISFIFO(m)              ? "eine Pipe"
           : S_ISCHR(m) || S_ISBLK(m) ? "ein Gerät"
           : S_ISSOCK(m)              ? "ein Socket"
           : S_ISLNK(m)               ? "ein Verweis"
                                      : "keine gewöhnliche Datei";
}

}  // namespace

OdbJournal OdbPruefeJournal(const std::string& path) {
    OdbJournal j;
    char echt[PATH_MAX];
    j.datei = realpath(path.c_str(), echt) ? std::string(echt) : path;
    j.journal = j.datei + "-journal";
    struct stat sb {};
    if (lstat(j.journal.c_str(), &sb) != 0) return j;
    if (!S_ISREG(sb.st_mode)) {
        j.stand = OdbJournal::kKeineDatei;
        j.was = Art(sb.st_mode);
        return j;
    }
    if (sb.st_size == 0) return j;
    // A journal that went away meanwhile was a save that ended.
    if (SchreiberAmWerk(j.datei)) {
        j.stand = OdbJournal::kSchreiberAmWerk;
        return j;
    }
    if (lstat(j.journal.c_str(), &sb) != 0 || sb.st_size == 0) return j;
    // The engine plays back only a journal of a file with pages (one without is made anew).
    struct stat datei {};
    if (stat(j.datei.c_str(), &datei) != 0 || datei.st_size == 0 || !HaeltSpeichern(j.journal)) return j;
    j.stand = OdbJournal::kLiegengeblieben;
    return j;
}

std::string OdbJournalHindernis(const OdbJournal& j) {
    const std::string ordner = OrdnerVon(j.datei);
    if (access(j.datei.c_str(), W_OK) != 0)
        return errno == EROFS ? "sie liegt auf einem Datenträger, der nur gelesen werden kann"
                              : "dieser Benutzer darf die Datei nicht ändern";
    if (access(ordner.c_str(), W_OK | X_OK) != 0)
        return errno == EROFS ? "sie liegt auf einem Datenträger, der nur gelesen werden kann"
                              : "im Ordner " + ordner + " darf dieser Benutzer nicht schreiben (das Journal wird dort entfernt)";
    if (access(j.journal.c_str(), R_OK) != 0) return "dieser Benutzer darf das Journal nicht lesen";
    return {};
}

benvar::Status OdbBereiteJournalVor(const std::string& path, const std::string& genannt, bool zurueckspielen) {
    const OdbJournal j = OdbPruefeJournal(path);
    if (j.stand == OdbJournal::kKeineDatei)
        return benvar::Status::Error(kOdbNotADatabase, "Neben der Datenbank " + genannt + " liegt unter dem Namen ihres Journals (" +
                                                           j.journal + ") " + j.was +
                                                           ", keine Datei. Solange es dort liegt, kann die Datenbank nicht sicher "
                                                           "geöffnet werden. Die Datei wurde nicht verändert.");
    if (j.stand != OdbJournal::kLiegengeblieben) return benvar::Status::Ok();
    const std::string lage = "Die Datenbank " + genannt + " wurde beim Speichern unterbrochen; ihr Journal " + j.journal +
                             " liegt noch daneben, und ihre zuletzt gespeicherte Fassung kann erst gelesen werden, wenn es "
                             "zurückgespielt ist.\n";
    if (const std::string hindernis = OdbJournalHindernis(j); !hindernis.empty())
        return benvar::Status::Error(kOdbInterrupted, lage + "Das Zurückspielen geht nicht: " + hindernis +
                                                          ". Es geschieht, sobald ein Benutzer, der die Datei ändern darf, sie "
                                                          "öffnet.\nDie Datei wurde nicht verändert.");
    if (!zurueckspielen) return benvar::Status::Ok();  // the storage plays it back as it opens for writing
    // Played back by the engine as it first reads the file opened for writing.
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(j.datei.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    const std::string fehler = db ? sqlite3_errmsg(db) : "kein Speicher";
    sqlite3_close(db);
    if (rc != SQLITE_OK)
        return benvar::Status::Error(kOdbInterrupted, lage + benvar::MitPunkt("Das Zurückspielen ist fehlgeschlagen: " + fehler));
    // The engine's own word for a journal it left in place would be "not an error".
    if (OdbPruefeJournal(path).stand == OdbJournal::kLiegengeblieben)
        return benvar::Status::Error(kOdbInterrupted,
                                     lage + "Das Zurückspielen ist fehlgeschlagen: das Journal liegt danach noch daneben.");
    return benvar::Status::Ok();
}
