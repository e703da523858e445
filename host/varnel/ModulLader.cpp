// dlopen and the module entry points.
#include "ModulLader.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "benvar/Systemfehler.h"

bool ModulLader::Laden(const std::string& path, PtBase* database, std::string& fehler) {
    Entladen();
    m_pLib = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!m_pLib) {
        // The loader's words are English and name the file once more: the cause is said in ours.
        const char* e = dlerror();
        fehler = "Das Modul konnte nicht geladen werden: " + path + "\n" + benvar::Systemfehler(0, e ? e : "") + ".";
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
}

std::string ModulLader::StandardPfad(const std::string& name) {
    std::string file = "lib" + name + ".so";
    if (const char* dir = std::getenv("VARNEL_MODULE_DIR"); dir && *dir) return std::string(dir) + "/" + file;
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return file;
    for (auto candidate : {exe.parent_path() / "../../modules", exe.parent_path() / "../modules", exe.parent_path() / "modules",
                           exe.parent_path() / "../lib/varnel"}) {
        if (std::filesystem::exists(candidate / file)) return std::filesystem::weakly_canonical(candidate / file).string();
    }
    return file;
}
