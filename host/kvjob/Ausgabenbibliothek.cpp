// Opens the job's output library when a run first asks for a PDF or a document. This is the Linux
// form of a lazily loaded DLL: the job is not linked against the library, so a text run starts
// without Qt, the printing support and the zip writer, and only a run with file outputs loads
// them (dlopen of our own library beside the program, bound through its one C entry point).
#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Dokumentausgaben.h"

namespace kvjob {

namespace {

constexpr const char* kBibliothek = "libkvjob_ausgaben.so";
using Einsprung = int (*)(Ausgabeauftrag*);

// The folder of the running program, read from the system (not from argv[0]).
std::filesystem::path Programmordner() {
    std::error_code ec;
    const std::filesystem::path p = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : p.parent_path();
}

// The entry point, or null with the reason in `fehler`. Looked for beside the program (the build
// tree) and in the installed library folder; a name without folder is never searched for.
Einsprung Lade(std::string& fehler) {
    static Einsprung einsprung = nullptr;
    if (einsprung) return einsprung;
    const std::filesystem::path ordner = Programmordner();
    if (ordner.empty()) {
        fehler = "Der Ordner des Programms ist nicht bekannt.";
        return nullptr;
    }
    for (const std::filesystem::path& kandidat : {ordner / kBibliothek, ordner / ".." / "lib" / "varnel" / kBibliothek}) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(kandidat, ec)) continue;
        void* lib = dlopen(kandidat.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!lib) {
            const char* grund = dlerror();
            fehler = grund ? grund : kandidat.string();
            return nullptr;
        }
        // Stays loaded until the program ends: the Qt objects it made live until then.
        einsprung = reinterpret_cast<Einsprung>(dlsym(lib, "kvjob_SchreibeAusgaben"));
        if (!einsprung) fehler = kandidat.string() + " ist unvollständig (Einsprungpunkt fehlt).";
        return einsprung;
    }
    fehler = std::string(kBibliothek) + " liegt nicht beim Programm.";
    return nullptr;
}

int Beauftrage(Ausgabeauftrag& auftrag) {
    std::string fehler;
    const Einsprung schreibe = Lade(fehler);
    if (!schreibe) {
        std::fprintf(stderr, "PDF und Dokumente können nicht geschrieben werden: %s\n", fehler.c_str());
        return 1;
    }
    return schreibe(&auftrag);
}

}  // namespace

int SchreibeDokumentausgaben(const Dokumentziele& ziele, CQuemCalcDocument& doc, ERBStErklAlternative& alt, const std::string& alternative,
                             std::vector<std::string>& meldungen, benvar::Ausgabenlauf* lauf) {
    Ausgabeauftrag auftrag;
    auftrag.m_pZiele = &ziele;
    auftrag.m_pDoc = &doc;
    auftrag.m_pAlt = &alt;
    auftrag.m_pAlternative = &alternative;
    auftrag.m_pMeldungen = &meldungen;
    auftrag.m_pLauf = lauf;
    return Beauftrage(auftrag);
}

Dokumentfaden::~Dokumentfaden() {
    std::vector<std::string> meldungen;
    if (m_pLauf) Ende(meldungen);
}

int Dokumentfaden::Beginne(const Dokumentziele& ziele, CQuemCalcDocument& doc, ERBStErklAlternative& alt, const std::string& alternative,
                           benvar::Ausgabenlauf* lauf) {
    if (ziele.m_Odt.empty() && ziele.m_Docx.empty()) return 0;
    // Only the documents: the PDF is printed on the program's own thread.
    m_Ziele.m_Odt = ziele.m_Odt;
    m_Ziele.m_Docx = ziele.m_Docx;
    Ausgabeauftrag auftrag;
    auftrag.m_Schritt = Ausgabeauftrag::kDokumenteBeginnen;
    auftrag.m_pZiele = &m_Ziele;
    auftrag.m_pDoc = &doc;
    auftrag.m_pAlt = &alt;
    auftrag.m_pAlternative = &alternative;
    auftrag.m_pLauf = lauf;
    const int rc = Beauftrage(auftrag);
    m_pLauf = auftrag.m_pFaden;
    return rc;
}

int Dokumentfaden::Ende(std::vector<std::string>& meldungen) {
    if (!m_pLauf) return 0;
    Ausgabeauftrag auftrag;
    auftrag.m_Schritt = Ausgabeauftrag::kDokumenteBeenden;
    auftrag.m_pFaden = m_pLauf;
    auftrag.m_pMeldungen = &meldungen;
    m_pLauf = nullptr;
    return Beauftrage(auftrag);
}

int SchreibeSchenkungsausgaben(const Dokumentziele& ziele, CPalvornCalcDocument& doc, SchenkStErklAlternative& alt,
                               std::vector<std::string>& meldungen, benvar::Ausgabenlauf* lauf) {
    Ausgabeauftrag auftrag;
    auftrag.m_pZiele = &ziele;
    auftrag.m_pSchenkDoc = &doc;
    auftrag.m_pSchenkAlt = &alt;
    auftrag.m_pMeldungen = &meldungen;
    auftrag.m_pLauf = lauf;
    return Beauftrage(auftrag);
}

}  // namespace kvjob
