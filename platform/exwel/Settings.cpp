// Reading and writing of the settings file.
#include "exwel/Settings.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "benvar/NeueDatei.h"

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
}  // namespace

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
    if (const benvar::Status st = benvar::SchreibeDatei(ziel.string(), out.str()); !st.ok())
        return benvar::Status::Error(-1, "Die Einstellungen konnten nicht geschrieben werden: " + st.message);
    return benvar::Status::Ok();
}

}  // namespace exwel
