// dlopen and the module entry points. Nothing of a file runs before it is known to be a module:
// a name without a folder is looked up in the module folder only (dlopen would search the
// system's library path for it), and the file's symbol table must show the entry points.
#include "ModulLader.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <set>
#include <utility>

#include "ModulDatei.h"
#include "benvar/Systemfehler.h"

namespace {

// The folders where modules are looked for: the one named by VARNEL_MODULE_DIR, else those
// beside the program (build tree and installation).
std::vector<std::filesystem::path> ModulOrdner() {
    if (const char* dir = std::getenv("VARNEL_MODULE_DIR"); dir && *dir) return {dir};
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    return {exe.parent_path() / "../../modules", exe.parent_path() / "../modules", exe.parent_path() / "modules",
            exe.parent_path() / "../lib/varnel"};
}

// The file `name` in a module folder; empty when no module folder holds it.
std::string ImModulordner(const std::string& name) {
    std::error_code ec;
    for (const auto& ordner : ModulOrdner())
        if (std::filesystem::is_regular_file(ordner / name, ec)) return std::filesystem::weakly_canonical(ordner / name, ec).string();
    return {};
}

// The files loaded by every loader, by device and file number: a name is no identity (links,
// "./", a second folder of the same files).
using Dateikennung = std::pair<unsigned long long, unsigned long long>;
std::set<Dateikennung>& Geladene() {
    static std::set<Dateikennung> geladene;
    return geladene;
}
std::mutex& GeladeneSperre() {
    static std::mutex sperre;
    return sperre;
}

}  // namespace

bool ModulLader::Laden(const std::string& angabe, PtBase* database, std::string& fehler) {
    Entladen();
    std::string path = angabe;
    if (path.find('/') == std::string::npos) {
        path = ImModulordner(angabe);
        if (path.empty()) {
            fehler = "Das Modul " + angabe + " liegt nicht im Modulordner.";
            return false;
        }
    }
    // The file is checked as data; the loader then gets the very file checked, by its full name.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        fehler = "Das Modul " + path + " gibt es nicht oder es darf nicht gelesen werden.";
        return false;
    }
    std::string grund;
    const ModulDatei art = PruefeModulDatei(fd, {"_InitModul", "_DeInitModul", "GetProjektName"}, grund);
    std::error_code ec;
    const std::string voll = std::filesystem::canonical(path, ec).string();
    struct stat geprueft {
    }, geladen{};
    const bool dieselbe = !ec && fstat(fd, &geprueft) == 0 && stat(voll.c_str(), &geladen) == 0 && geprueft.st_dev == geladen.st_dev &&
                          geprueft.st_ino == geladen.st_ino;
    if (art != ModulDatei::Modul) {
        close(fd);
        fehler = art == ModulDatei::OhneEinsprung ? "Das Modul " + path + " ist unvollständig (Einsprungpunkte fehlen)."
                                                  : "Das Modul " + path + " ist keine Modulbibliothek: " + grund;
        return false;
    }
    if (!dieselbe) {
        close(fd);
        fehler = "Das Modul " + path + " wurde während des Ladens ersetzt.";
        return false;
    }
    const Dateikennung kennung{static_cast<unsigned long long>(geprueft.st_dev), static_cast<unsigned long long>(geprueft.st_ino)};
    {
        const std::lock_guard<std::mutex> sperre(GeladeneSperre());
        if (!Geladene().insert(kennung).second) {
            close(fd);
            fehler = "Das Modul " + path + " ist bereits geladen.";
            return false;
        }
    }
    m_Geraet = kennung.first;
    m_Datei = kennung.second;
    m_pLib = dlopen(voll.c_str(), RTLD_NOW | RTLD_LOCAL);
    close(fd);
    if (!m_pLib) {
        // The loader's words are English and name the file once more: the cause is said in ours.
        const char* e = dlerror();
        fehler = "Das Modul konnte nicht geladen werden: " + path + "\n" + benvar::Systemfehler(0, e ? e : "") + ".";
        Entladen();
        return false;
    }
    auto init = reinterpret_cast<TModulDll* (*)(PtBase*)>(dlsym(m_pLib, "_InitModul"));
    m_DeInit = reinterpret_cast<int (*)()>(dlsym(m_pLib, "_DeInitModul"));
    auto name = reinterpret_cast<const char* (*)()>(dlsym(m_pLib, "GetProjektName"));
    if (!init || !m_DeInit || !name) {
        fehler = "Das Modul " + path + " ist unvollständig (Einsprungpunkte fehlen).";
        Entladen();
        return false;
    }
    m_ProjektName = name();
    m_pModul = init(database);
    if (!m_pModul) {
        fehler = "Das Modul " + m_ProjektName + " konnte nicht gestartet werden.";
        Entladen();
        return false;
    }
    return true;
}

void ModulLader::Entladen() {
    if (m_pModul && m_DeInit) m_DeInit();
    m_pModul = nullptr;
    m_DeInit = nullptr;
    if (m_pLib) dlclose(m_pLib);
    m_pLib = nullptr;
    if (m_Geraet != 0 || m_Datei != 0) {
        const std::lock_guard<std::mutex> sperre(GeladeneSperre());
        Geladene().erase({m_Geraet, m_Datei});
    }
    m_Geraet = m_Datei = 0;
}

std::string ModulLader::StandardPfad(const std::string& name) {
    const std::string file = "lib" + name + ".so";
    const std::string gefunden = ImModulordner(file);
    return gefunden.empty() ? file : gefunden;
}
