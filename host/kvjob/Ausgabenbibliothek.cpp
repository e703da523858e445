// Opens the job's output libraries when a run first asks for a PDF or a document. This is the Linux
// form of a lazily loaded DLL: the job is not linked against the libraries, so a text run starts
// without Qt, the printing support and the zip writer, and only a run with file outputs loads
// them (dlopen of our own libraries beside the program, each bound through its one C entry
// point). An inheritance's documents come from a library without Qt.
#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "Dokumentausgaben.h"

namespace kvjob {

namespace {

using Einsprung = int (*)(Ausgabeauftrag*);

// The thread that loads Qt's libraries ahead (Qtvorlauf); only the job's thread touches it.
std::thread g_Vorlauf;

void WarteAufVorlauf() {
    if (g_Vorlauf.joinable()) g_Vorlauf.join();
}

// A library the job opens on first use and its entry point.
struct Bibliothek {
    const char* datei;
    const char* einsprung;
};
// The PDF (with Qt and the printing support) and a gift's documents.
constexpr Bibliothek kAusgaben{"libkvjob_ausgaben.so", "kvjob_SchreibeAusgaben"};
// An inheritance's documents, without Qt.
constexpr Bibliothek kDokumente{"libkvjob_dokumente.so", "kvjob_SchreibeDokumente"};

// The folder of the running program, read from the system (not from argv[0]).
std::filesystem::path Programmordner() {
    std::error_code ec;
    const std::filesystem::path p = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : p.parent_path();
}

// The entry point, or null with the reason in `fehler`. Looked for beside the program (the build
// tree) and in the installed library folder; a name without folder is never searched for.
Einsprung Lade(const Bibliothek& b, std::string& fehler) {
    const std::filesystem::path ordner = Programmordner();
    if (ordner.empty()) {
        fehler = "Der Ordner des Programms ist nicht bekannt.";
        return nullptr;
    }
    for (const std::filesystem::path& kandidat : {ordner / b.datei, ordner / ".." / "lib" / "varnel" / b.datei}) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(kandidat, ec)) continue;
        void* lib = dlopen(kandidat.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!lib) {
            const char* grund = dlerror();
            fehler = grund ? grund : kandidat.string();
            return nullptr;
        }
        // Stays loaded until the program ends: the Qt objects it made live until then.
        const auto einsprung = reinterpret_cast<Einsprung>(dlsym(lib, b.einsprung));
        if (!einsprung) fehler = kandidat.string() + " ist unvollständig (Einsprungpunkt fehlt).";
        return einsprung;
    }
    fehler = std::string(b.datei) + " liegt nicht beim Programm.";
    return nullptr;
}

Einsprung Lade(const Bibliothek& b, Einsprung& geladen, std::string& fehler) {
    WarteAufVorlauf();
    if (!geladen) geladen = Lade(b, fehler);
    return geladen;
}

int Beauftrage(Ausgabeauftrag& auftrag) {
    static Einsprung ausgaben = nullptr, dokumente = nullptr;
    std::string fehler;
    const bool nurDokumente = auftrag.m_Schritt != Ausgabeauftrag::kAlles;
    const Einsprung schreibe = nurDokumente ? Lade(kDokumente, dokumente, fehler) : Lade(kAusgaben, ausgaben, fehler);
    if (!schreibe) {
        std::fprintf(stderr, "PDF und Dokumente können nicht geschrieben werden: %s\n", fehler.c_str());
        return 1;
    }
    return schreibe(&auftrag);
}

}  // namespace

Qtvorlauf::Qtvorlauf(bool pdf) {
    if (!pdf || g_Vorlauf.joinable()) return;
    // What fails here fails again when the output library is opened, and is reported there. The
    // libraries stay loaded, as the output library keeps them.
    g_Vorlauf = std::thread([] { dlopen(KVJOB_QT_DRUCK, RTLD_NOW | RTLD_LOCAL); });
}

Qtvorlauf::~Qtvorlauf() { WarteAufVorlauf(); }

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
