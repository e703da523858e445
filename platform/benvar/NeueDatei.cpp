// New files beside their target (see NeueDatei.h). The new file is named ".<target>.<random>.tmp"
// and locked (flock) for as long as its writer works on it: a file of that form that nobody
// holds was left by a killed run, and the next run for the same target removes it.
#include "benvar/NeueDatei.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <vector>

#include "benvar/Systemfehler.h"

namespace benvar {

namespace {

std::atomic<std::string (*)()> g_Namensquelle{nullptr};

constexpr std::size_t kZufall = 8;
constexpr const char* kEndung = ".tmp";

std::string Zufall() {
    static const char kZeichen[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char b[kZufall] = {};
    std::size_t n = 0;
    while (n < sizeof b) {
        const ssize_t r = getrandom(b + n, sizeof b - n, 0);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) break;
        n += static_cast<std::size_t>(r);
    }
    // Without the system's random numbers the address of a local and the time still differ
    // between runs; a name in use is passed over anyway.
    std::size_t mix = reinterpret_cast<std::size_t>(&n) ^ static_cast<std::size_t>(getpid()) ^ static_cast<std::size_t>(time(nullptr));
    std::string s;
    for (std::size_t i = 0; i < kZufall; ++i) {
        if (n < sizeof b) b[i] = static_cast<unsigned char>(b[i] ^ (mix >> (i * 7)));
        s += kZeichen[b[i] % (sizeof kZeichen - 1)];
    }
    return s;
}

// The start of every new file's name for `name`: ".<name>.", the name cut so that the whole
// stays within the system's limit of a file name.
std::string Anfang(const std::string& name) {
    const std::size_t platz = NAME_MAX - 2 - kZufall - std::strlen(kEndung);
    return "." + name.substr(0, platz) + ".";
}

bool GleicheDatei(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// A target that is there and is no regular file (a device, a pipe, a socket) is never replaced:
// the new file would take the place of the device itself. `folgen`: through a link to it.
Status KeinGeraet(const std::string& ziel, bool folgen) {
    struct stat st {};
    if ((folgen ? stat(ziel.c_str(), &st) : lstat(ziel.c_str(), &st)) != 0) return Status::Ok();
    if (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)) return Status::Ok();
    if (S_ISDIR(st.st_mode)) return Status::Error(EISDIR, ziel + " ist ein Ordner.");
    return Status::Error(EINVAL, ziel + " ist keine gewöhnliche Datei (ein Gerät, eine Pipe oder ein Socket) und wird nicht ersetzt.");
}

// Removes `pfad` when it is a file of this user that nobody holds and the name still names it.
// True when removed.
bool EntferneVerlassene(const std::string& pfad) {
    const int fd = open(pfad.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    bool weg = false;
    struct stat offen {
    }, name{};
    if (fstat(fd, &offen) == 0 && S_ISREG(offen.st_mode) && offen.st_uid == geteuid() && flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        lstat(pfad.c_str(), &name) == 0 && GleicheDatei(offen, name))
        weg = unlink(pfad.c_str()) == 0;
    close(fd);  // the lock is held until the name is gone
    return weg;
}

// Removes the new files that killed runs left for `name` in `ordner`, and the files their
// writers named after them (a database's journal, "<new file>-journal").
void RaeumeAuf(const std::string& ordner, const std::string& name) {
    DIR* d = opendir(ordner.c_str());
    if (!d) return;
    const std::string anfang = Anfang(name);
    const std::size_t laenge = anfang.size() + kZufall + std::strlen(kEndung);
    std::vector<std::string> verlassen, beiwerk;
    while (const dirent* e = readdir(d)) {
        const std::string n = e->d_name;
        if (n.compare(0, anfang.size(), anfang) != 0) continue;
        if (n.size() == laenge && n.compare(laenge - std::strlen(kEndung), std::string::npos, kEndung) == 0) {
            if (EntferneVerlassene(ordner + "/" + n)) verlassen.push_back(n);
        } else if (n.size() > laenge && n[laenge] == '-') {
            beiwerk.push_back(n);
        }
    }
    closedir(d);
    for (const std::string& b : beiwerk) {
        bool zuVerlassenem = false;
        for (const std::string& v : verlassen) zuVerlassenem = zuVerlassenem || b.compare(0, v.size(), v) == 0;
        struct stat sb {};
        const std::string pfad = ordner + "/" + b;
        if (zuVerlassenem && lstat(pfad.c_str(), &sb) == 0 && S_ISREG(sb.st_mode) && sb.st_uid == geteuid()) unlink(pfad.c_str());
    }
}

Status SyncOrdner(const std::string& ordner) {
    const int fd = open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return Status::Ok();  // the name is there; only its durability is not assured
    const int rc = fsync(fd);
    const int fehler = errno;
    close(fd);
    // Some file systems do not sync folders (EINVAL); an I/O error is a true failure.
    if (rc != 0 && fehler == EIO) return Status::Error(EIO, "Der Ordner " + ordner + " kann nicht auf den Datenträger geschrieben werden.");
    return Status::Ok();
}

}  // namespace

void NeueDatei::SetzeNamensquelle(std::string (*quelle)()) { g_Namensquelle = quelle; }

NeueDatei::~NeueDatei() { Verwerfen(); }

Status NeueDatei::Fehler(int fehler, const std::string& was) const {
    switch (fehler) {
        case ENOSPC:
        case EDQUOT:
            return Status::Error(fehler, "Der Datenträger ist voll: " + m_Ziel + " kann nicht " + was + " werden.");
        case EFBIG:
            return Status::Error(fehler, "Die Datei " + m_Ziel + " wird größer, als das System erlaubt.");
        case EACCES:
        case EPERM:
        case EROFS:
            return Status::Error(fehler, "Im Ordner " + m_Ordner + " darf nicht geschrieben werden.");
        case ENOENT:
            return Status::Error(fehler, "Den Ordner " + m_Ordner + " gibt es nicht.");
        case ENOTDIR:
            return Status::Error(fehler, "Der Ordner " + m_Ordner + " kann nicht benutzt werden: " + Systemfehler(fehler) + ".");
        case EISDIR:
            return Status::Error(fehler, m_Ziel + " ist ein Ordner.");
        default:
            return Status::Error(fehler ? fehler : EIO,
                                 "Die Datei " + m_Ziel + " kann nicht " + was + " werden: " + Systemfehler(fehler ? fehler : EIO));
    }
}

Status NeueDatei::Anlegen(const std::string& ziel) {
    Verwerfen();
    m_bVorhanden = false;
    m_Ziel = ziel;
    const std::size_t slash = ziel.find_last_of('/');
    const std::string name = slash == std::string::npos ? ziel : ziel.substr(slash + 1);
    m_Ordner = slash == std::string::npos ? "." : (slash == 0 ? "/" : ziel.substr(0, slash));
    if (name.empty() || name == "." || name == "..") return Status::Error(EISDIR, ziel + " ist kein Dateiname.");
    if (Status st = KeinGeraet(ziel, true); !st.ok()) return st;
    RaeumeAuf(m_Ordner, name);
    const std::string anfang = m_Ordner + (m_Ordner == "/" ? "" : "/") + Anfang(name);
    for (int versuch = 0; versuch < 100; ++versuch) {
        std::string (*quelle)() = g_Namensquelle;
        const std::string pfad = anfang + (quelle ? quelle() : Zufall()) + kEndung;
        // O_EXCL: made here and now, never a file or link found under the name.
        const int fd = open(pfad.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST || errno == ELOOP) continue;
            return Fehler(errno, "angelegt");
        }
        // Held until the file is in place. Should a clean-up of another run have taken the file
        // between its making and the lock, the name no longer names it: another name is tried.
        struct stat offen {
        }, benannt{};
        if (flock(fd, LOCK_EX | LOCK_NB) != 0 || fstat(fd, &offen) != 0 || lstat(pfad.c_str(), &benannt) != 0 ||
            !GleicheDatei(offen, benannt)) {
            close(fd);
            continue;
        }
        fchmod(fd, 0600);  // whatever the process's umask
        m_fd = fd;
        m_Pfad = pfad;
        return Status::Ok();
    }
    return Status::Error(EEXIST, "Im Ordner " + m_Ordner + " kann keine neue Datei für " + m_Ziel + " angelegt werden.");
}

Status NeueDatei::Schreibe(std::string_view daten) {
    if (m_fd < 0) return Status::Error(EBADF, "Die Datei " + m_Ziel + " ist nicht angelegt.");
    while (!daten.empty()) {
        const ssize_t n = write(m_fd, daten.data(), daten.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return Fehler(n < 0 ? errno : ENOSPC, "geschrieben");
        daten.remove_prefix(static_cast<std::size_t>(n));
    }
    return Status::Ok();
}

Status NeueDatei::Abschliessen(bool ersetzen) {
    if (m_fd < 0) return Status::Error(EBADF, "Die Datei " + m_Ziel + " ist nicht angelegt.");
    Status st;
    if (fsync(m_fd) != 0) st = Fehler(errno, "geschrieben");
    if (st.ok() && ersetzen && m_pLauf && m_pLauf->Nimmt(m_Ziel)) {
        // Written whole; it waits for the other files of its run, still held (and locked).
        m_pLauf->Uebernimm({m_Ziel, m_Ordner, m_Pfad, m_fd});
        m_fd = -1;
        m_Pfad.clear();
        return Status::Ok();
    }
    if (st.ok() && ersetzen) st = KeinGeraet(m_Ziel, false);  // made one meanwhile
    if (st.ok() && ersetzen) {
        struct stat alt {};
        if (lstat(m_Ziel.c_str(), &alt) == 0 && S_ISREG(alt.st_mode)) fchmod(m_fd, alt.st_mode & 07777);
        if (rename(m_Pfad.c_str(), m_Ziel.c_str()) != 0) st = Fehler(errno, "geschrieben");
    } else if (st.ok()) {
        if (link(m_Pfad.c_str(), m_Ziel.c_str()) == 0)
            unlink(m_Pfad.c_str());
        else if (errno == EEXIST)
            m_bVorhanden = true;
        else
            st = Fehler(errno, "geschrieben");
    }
    if (!st.ok()) {
        Verwerfen();
        return st;
    }
    if (m_bVorhanden) unlink(m_Pfad.c_str());
    close(m_fd);
    m_fd = -1;
    m_Pfad.clear();
    return SyncOrdner(m_Ordner);
}

void NeueDatei::Verwerfen() {
    if (m_fd < 0) return;
    struct stat offen {
    }, benannt{};
    // Only while the name still names this file: it may have been moved into place already.
    if (fstat(m_fd, &offen) == 0 && lstat(m_Pfad.c_str(), &benannt) == 0 && GleicheDatei(offen, benannt)) unlink(m_Pfad.c_str());
    close(m_fd);
    m_fd = -1;
    m_Pfad.clear();
}

Ausgabenlauf::Ausgabenlauf(std::vector<std::string> ziele) : m_Ziele(std::move(ziele)) {}

Ausgabenlauf::~Ausgabenlauf() { Verwerfen(); }

bool Ausgabenlauf::Nimmt(const std::string& ziel) const {
    for (const std::string& z : m_Ziele)
        if (z == ziel) return true;
    return false;
}

void Ausgabenlauf::Uebernimm(Bereite b) {
    const std::lock_guard<std::mutex> sperre(m_Sperre);
    // A second file for the same target replaces the first one kept for it.
    for (Bereite& alt : m_Bereit)
        if (alt.ziel == b.ziel) {
            unlink(alt.pfad.c_str());
            close(alt.fd);
            alt = std::move(b);
            return;
        }
    m_Bereit.push_back(std::move(b));
}

std::vector<std::string> Ausgabenlauf::Bereit() const {
    const std::lock_guard<std::mutex> sperre(m_Sperre);
    std::vector<std::string> ziele;
    for (const Bereite& b : m_Bereit) ziele.push_back(b.ziel);
    return ziele;
}

Status Ausgabenlauf::Abschliessen() {
    const std::lock_guard<std::mutex> sperre(m_Sperre);
    std::vector<std::string> ordner, fertig;
    Status st;
    for (Bereite& b : m_Bereit) {
        if (!st.ok()) break;
        if (Status s = KeinGeraet(b.ziel, false); !s.ok()) {
            st = s;
            break;
        }
        struct stat alt {};
        if (lstat(b.ziel.c_str(), &alt) == 0 && S_ISREG(alt.st_mode)) fchmod(b.fd, alt.st_mode & 07777);
        if (rename(b.pfad.c_str(), b.ziel.c_str()) != 0) {
            NeueDatei hilfe;  // for the message of the failure
            hilfe.m_Ziel = b.ziel;
            hilfe.m_Ordner = b.ordner;
            st = hilfe.Fehler(errno, "geschrieben");
            if (!fertig.empty()) {
                std::string schon;
                for (const std::string& f : fertig) schon += (schon.empty() ? "" : ", ") + f;
                st.message += " Schon geschrieben: " + schon + ".";
            }
            break;
        }
        fertig.push_back(b.ziel);
        close(b.fd);
        b.fd = -1;
        b.pfad.clear();
        if (std::find(ordner.begin(), ordner.end(), b.ordner) == ordner.end()) ordner.push_back(b.ordner);
    }
    Raeume();
    for (const std::string& o : ordner)
        if (Status s = SyncOrdner(o); !s.ok() && st.ok()) st = s;
    return st;
}

void Ausgabenlauf::Verwerfen() {
    const std::lock_guard<std::mutex> sperre(m_Sperre);
    Raeume();
}

void Ausgabenlauf::Raeume() {
    for (Bereite& b : m_Bereit) {
        if (b.fd < 0) continue;
        struct stat offen {
        }, benannt{};
        if (fstat(b.fd, &offen) == 0 && lstat(b.pfad.c_str(), &benannt) == 0 && GleicheDatei(offen, benannt)) unlink(b.pfad.c_str());
        close(b.fd);
    }
    m_Bereit.clear();
}

Status SchreibeDatei(const std::string& ziel, std::string_view inhalt, Ausgabenlauf* lauf) {
    NeueDatei datei(lauf);
    Status st = datei.Anlegen(ziel);
    if (st.ok()) st = datei.Schreibe(inhalt);
    if (st.ok()) st = datei.Abschliessen();
    return st;
}

std::string NichtGeschrieben(const std::string& was, const std::string& ziel, const std::string& grund) {
    const bool genannt = !ziel.empty() && grund.find(ziel) != std::string::npos;
    return was + (genannt ? "" : " " + ziel) + " kann nicht geschrieben werden" + (grund.empty() ? "." : ": " + grund);
}

}  // namespace benvar
