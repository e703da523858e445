// Reading and writing of the settings file.
#include "exwel/Settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "benvar/NeueDatei.h"
#include "benvar/Systemfehler.h"

namespace exwel {
namespace {
std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// The file a settings path names: where it is a symbolic link (settings kept elsewhere and
// linked in), the file the link leads to, so that a save changes that file and keeps the link.
// False when the links go round or lead too deep.
bool FolgeVerknuepfung(std::filesystem::path& pfad) {
    for (int tiefe = 0; tiefe < 40; ++tiefe) {
        std::error_code ec;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(pfad, ec)) || ec) return true;
        const std::filesystem::path ziel = std::filesystem::read_symlink(pfad, ec);
        if (ec) return false;
        pfad = ziel.is_absolute() ? ziel : pfad.parent_path() / ziel;
    }
    return false;
}

const std::string kNichtGeschrieben = "Die Einstellungen konnten nicht geschrieben werden: ";

// `inhalt` written over the file `ziel` itself: the file keeps its owner, mode and every link to
// it. The file is made no shorter before the new content is written, so that a write that fails
// midway leaves the old content's end rather than an empty file.
benvar::Status SchreibeAmOrt(const std::string& ziel, const std::string& inhalt, const std::string& schreibgeschuetzt) {
    const int fd = open(ziel.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        const int fehler = errno;
        if (fehler == EACCES || fehler == EPERM || fehler == EROFS) return benvar::Status::Error(fehler, schreibgeschuetzt);
        return benvar::Status::Error(fehler, kNichtGeschrieben + ziel + ": " + benvar::Systemfehler(fehler) + ".");
    }
    std::string_view rest = inhalt;
    int fehler = 0;
    while (!rest.empty() && !fehler) {
        const ssize_t n = write(fd, rest.data(), rest.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
            fehler = n < 0 ? errno : ENOSPC;
        else
            rest.remove_prefix(static_cast<std::size_t>(n));
    }
    if (!fehler && ftruncate(fd, static_cast<off_t>(inhalt.size())) != 0) fehler = errno;
    if (!fehler && fsync(fd) != 0) fehler = errno;
    if (close(fd) != 0 && !fehler && errno != EINTR) fehler = errno;
    if (fehler) return benvar::Status::Error(fehler, kNichtGeschrieben + ziel + ": " + benvar::Systemfehler(fehler) + ".");
    return benvar::Status::Ok();
}
}  // namespace

Schreibweise WaehleSchreibweise(bool dateiDa, bool dateiSchreibbar, bool ordnerSchreibbar) {
    if (dateiDa) {
        if (!dateiSchreibbar) return Schreibweise::Verweigert;
        return ordnerSchreibbar ? Schreibweise::Ersetzen : Schreibweise::AmOrt;
    }
    return ordnerSchreibbar ? Schreibweise::Ersetzen : Schreibweise::Verweigert;
}

std::string Settings::ConfigFolder(const std::string& program) {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    std::string base;
    if (xdg && *xdg)
        base = xdg;
    else {
        const char* home = std::getenv("HOME");
        base = std::string(home ? home : ".") + "/.config";
    }
    return base + "/" + program;
}

Settings::Settings(const std::string& program) : m_Path(ConfigFolder(program) + "/app.ini") { Load(); }

Settings Settings::FromFile(const std::string& path) {
    Settings s;
    s.m_Path = path;
    s.Load();
    return s;
}

void Settings::Load() {
    // No file is no settings; a file that is there but cannot be read is not: its values would
    // otherwise read as defaults and a later Save would write over them.
    std::error_code ec;
    const auto art = std::filesystem::status(m_Path, ec).type();
    if (art == std::filesystem::file_type::not_found) return;
    const std::string grund = "Die Einstellungen " + m_Path + " können nicht gelesen werden.";
    if (ec || art != std::filesystem::file_type::regular) {
        m_LeseFehler = grund;
        return;
    }
    std::ifstream in(m_Path);
    if (!in.is_open()) {
        m_LeseFehler = grund;
        return;
    }
    std::string line, section;
    bool erste = true;
    while (std::getline(in, line)) {
        // An editor may start the file with the UTF-8 byte-order mark; it is no part of the
        // first section's name.
        if (erste && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
        erste = false;
        line = Trim(line);
        if (line.empty() || line[0] == ';' || line[0] == '#') continue;
        if (line.front() == '[' && line.back() == ']') {
            section = Trim(line.substr(1, line.size() - 2));
            continue;
        }
        size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        m_Values[section][Trim(line.substr(0, eq))] = Trim(line.substr(eq + 1));
    }
    if (in.bad()) {
        m_Values.clear();
        m_LeseFehler = grund;
    }
}

std::string Settings::GetString(const std::string& section, const std::string& key, const std::string& def) const {
    auto s = m_Values.find(section);
    if (s == m_Values.end()) return def;
    auto k = s->second.find(key);
    return k == s->second.end() ? def : k->second;
}

int Settings::GetInt(const std::string& section, const std::string& key, int def) const {
    std::string v = GetString(section, key);
    if (v.empty()) return def;
    char* end = nullptr;
    errno = 0;
    const long n = std::strtol(v.c_str(), &end, 10);
    // A number that is no int (too large, or followed by other text) counts as not given: cut
    // to an int it would be some other number.
    if (!end || *end != '\0' || errno == ERANGE || n < INT_MIN || n > INT_MAX) return def;
    return static_cast<int>(n);
}

void Settings::SetString(const std::string& section, const std::string& key, const std::string& value) { m_Values[section][key] = value; }

std::string Settings::Text(const Einstellung& e) const {
    const std::string v = GetString(std::string(e.abschnitt), std::string(e.schluessel));
    return v.empty() ? std::string(e.vorgabe) : v;
}

int Settings::Zahl(const Einstellung& e) const {
    const int vorgabe = std::atoi(std::string(e.vorgabe).c_str());
    return GetInt(std::string(e.abschnitt), std::string(e.schluessel), vorgabe);
}

void Settings::Setze(const Einstellung& e, const std::string& value) {
    SetString(std::string(e.abschnitt), std::string(e.schluessel), value);
}

benvar::Status Settings::Save() const {
    if (!m_LeseFehler.empty()) return benvar::Status::Error(-1, m_LeseFehler + " Sie werden nicht überschrieben.");
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(m_Path).parent_path(), ec);
    // The new file goes beside the file the link leads to, never onto the link: the link stays.
    std::filesystem::path ziel(m_Path);
    if (!FolgeVerknuepfung(ziel))
        return benvar::Status::Error(
            -1, "Die Einstellungen konnten nicht geschrieben werden: " + m_Path + " ist eine Verknüpfung, die im Kreis führt.");
    std::ostringstream out;
    for (const auto& [section, keys] : m_Values) {
        out << '[' << section << "]\n";
        for (const auto& [k, v] : keys) out << k << '=' << v << '\n';
    }
    const std::string datei = ziel.string();
    const std::string ordner = ziel.has_parent_path() ? ziel.parent_path().string() : std::string(".");
    const std::string verweis = datei == m_Path ? std::string() : " (" + m_Path + " verweist darauf)";
    struct stat alt {};
    const bool da = lstat(datei.c_str(), &alt) == 0;
    const std::string schreibgeschuetzt =
        kNichtGeschrieben + "Die Datei " + datei + verweis + " ist schreibgeschützt; Sie dürfen sie nicht ändern.";
    const bool dateiSchreibbar = da && access(datei.c_str(), W_OK) == 0;
    struct stat o {};
    int ordnerFehler = stat(ordner.c_str(), &o) != 0 ? errno : (S_ISDIR(o.st_mode) ? 0 : ENOTDIR);
    if (!ordnerFehler && access(ordner.c_str(), W_OK | X_OK) != 0) ordnerFehler = errno;
    const bool ordnerSchreibbar = ordnerFehler == 0;
    Schreibweise weise = WaehleSchreibweise(da, dateiSchreibbar, ordnerSchreibbar);
    // A file with further names would lose them when replaced.
    if (weise == Schreibweise::Ersetzen && da && S_ISREG(alt.st_mode) && alt.st_nlink > 1) weise = Schreibweise::AmOrt;
    if (weise == Schreibweise::Verweigert) {
        if (da) return benvar::Status::Error(EACCES, schreibgeschuetzt);
        if (ordnerFehler != EACCES && ordnerFehler != EPERM && ordnerFehler != EROFS)
            return benvar::Status::Error(ordnerFehler, kNichtGeschrieben + "Der Ordner " + ordner +
                                                           " kann nicht benutzt werden: " + benvar::Systemfehler(ordnerFehler) + ".");
        return benvar::Status::Error(
            EACCES, kNichtGeschrieben + "Im Ordner " + ordner + " dürfen Sie die Datei " + datei + verweis + " nicht anlegen.");
    }
    if (weise == Schreibweise::Ersetzen) {
        benvar::NeueDatei neu;
        benvar::Status st = neu.Anlegen(datei);
        if (st.ok()) st = neu.Schreibe(out.str());
        bool besitzer = true;
        if (st.ok() && da && S_ISREG(alt.st_mode)) {
            // The new file takes the old one's owner; where the user may not give it that owner,
            // the old file is written where it is instead.
            struct stat jetzt {};
            besitzer = fstat(neu.Handle(), &jetzt) == 0 &&
                       ((jetzt.st_uid == alt.st_uid && jetzt.st_gid == alt.st_gid) || fchown(neu.Handle(), alt.st_uid, alt.st_gid) == 0);
        }
        if (st.ok() && besitzer) st = neu.Abschliessen();
        if (!st.ok()) return benvar::Status::Error(st.code, kNichtGeschrieben + st.message);
        if (besitzer) return benvar::Status::Ok();
        neu.Verwerfen();
    }
    if (const benvar::Status st = SchreibeAmOrt(datei, out.str(), schreibgeschuetzt); !st.ok()) return st;
    return benvar::Status::Ok();
}

}  // namespace exwel
