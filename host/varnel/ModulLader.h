// Loads a module library with dlopen, binds its C entry points and starts its module object
// over the project database; unloads it again (also when the host ends).
#pragma once
#include <string>

#include "morvane/TModulDll.h"

class ModulLader {
public:
    ModulLader() = default;
    ~ModulLader() { Entladen(); }
    ModulLader(const ModulLader&) = delete;
    ModulLader& operator=(const ModulLader&) = delete;

    // Loads the module file `path` and starts the module over `database`; false with a German
    // message in `fehler`. A name without a folder is a file of the module folder. The file's
    // symbol table must show the C entry points before any of its code runs. A file another
    // loader holds already (the same file, under whatever name) is refused: the system's loader
    // would hand out the one library twice, and both would start and end its one module object.
    bool Laden(const std::string& path, PtBase* database, std::string& fehler);
    void Entladen();

    TModulDll* GetModul() const { return m_pModul; }
    const std::string& GetProjektName() const { return m_ProjektName; }
    // The library in the module folder: <program dir>/../modules/lib<name>.so, or the folder
    // named by VARNEL_MODULE_DIR; the bare file name (which Laden then refuses) when none holds it.
    static std::string StandardPfad(const std::string& name);

private:
    void* m_pLib = nullptr;
    TModulDll* m_pModul = nullptr;
    int (*m_DeInit)() = nullptr;
    std::string m_ProjektName;
    // The device and file number of the file loaded (0 when none).
    unsigned long long m_Geraet = 0, m_Datei = 0;
};
