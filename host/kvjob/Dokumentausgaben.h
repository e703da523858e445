// The calculation job's file outputs beside its text: the sheet and the hints as PDF
// (--pdf DATEI), the sheet as document (--odt DATEI, --docx DATEI).
#pragma once
#include <string>
#include <vector>

class CQuemCalcDocument;
class CPalvornCalcDocument;
class ERBStErklAlternative;
class SchenkStErklAlternative;
namespace benvar {
class Ausgabenlauf;
}

namespace kvjob {

struct Dokumentziele {
    std::string m_Pdf, m_Odt, m_Docx;
    std::string m_EMail;  // --email: the addresses the PDF files are sent to
    bool Leer() const { return m_Pdf.empty() && m_Odt.empty() && m_Docx.empty(); }
};

// The message of --email beside the PDF: "berechnung.pdf" -> "berechnung.eml".
std::string EMailDatei(const std::string& pdf);

// Once the run's files are in place: the PDF and its hints attached to a message (one for all
// addresses) kept as EMailDatei and handed to the mail program of the settings ([EMail]
// Programm), the sender the office ([Kanzlei] EMail, Name). 0 when written and (with a program)
// taken; 1 otherwise. What happened goes to `meldungen`, a failure to stderr.
int SendeEMail(const Dokumentziele& ziele, const std::string& titel, std::vector<std::string>& meldungen);

// Checks every target before anything is computed or written: the folder exists, the name is no
// folder, no device, pipe or socket, and not the database, and no two outputs of the run (the hints beside the PDF and the
// text output `ausgabe`, when given, included) are one file. Empty when all are usable, else the
// German reason.
std::string PruefeDokumentziele(const Dokumentziele& ziele, const std::string& datenbank, const std::string& ausgabe);

// Whether two names lead to the same file, also while neither exists yet (the database is made
// only later): compared as files where they exist, else as normalised absolute paths.
bool GleicheDatei(const std::string& a, const std::string& b);

// The reason an output that is there as a device, a pipe or a socket is refused: it is never
// replaced by a file.
std::string KeineDatei(const std::string& ziel);

// The file with the hints beside the PDF of the sheet: "berechnung.pdf" -> "berechnung-Hinweise.pdf".
std::string HinweisPdf(const std::string& pdf);

// Every file a run writes: the PDF and the hints beside it, the documents and the text output
// `ausgabe` (when given). They appear together or not at all (benvar::Ausgabenlauf).
std::vector<std::string> Ausgabedateien(const Dokumentziele& ziele, const std::string& ausgabe);

// Writes the requested files, each whole and as files of the run `lauf`, and stops at the first
// that fails. The PDF is printed on Qt's offscreen platform. 0 when all were written, with what to
// say once they are in place added to `meldungen`; 1 (reasons on stderr) otherwise. The writers
// live in the output library, opened here on first use.
int SchreibeDokumentausgaben(const Dokumentziele& ziele, CQuemCalcDocument& doc, ERBStErklAlternative& alt, const std::string& alternative,
                             std::vector<std::string>& meldungen, benvar::Ausgabenlauf* lauf);

// The documents (--odt, --docx) of an inheritance in a thread of their own, while the job renders
// its text: Beginne reads the header and starts them, Ende waits for them and adds what to say to
// `meldungen`. 0 when written (or none asked for); 1 (reasons on stderr) otherwise. The sheet of
// `doc` is only read meanwhile, by both.
class Dokumentfaden {
public:
    Dokumentfaden() = default;
    ~Dokumentfaden();
    Dokumentfaden(const Dokumentfaden&) = delete;
    Dokumentfaden& operator=(const Dokumentfaden&) = delete;
    int Beginne(const Dokumentziele& ziele, CQuemCalcDocument& doc, ERBStErklAlternative& alt, const std::string& alternative,
                benvar::Ausgabenlauf* lauf);
    int Ende(std::vector<std::string>& meldungen);

private:
    void* m_pLauf = nullptr;  // the output library's, while the documents are written
    Dokumentziele m_Ziele;
};

// Qt's libraries, which the PDF needs, loaded in a thread of their own from the moment a run that
// writes a PDF has checked its arguments, while the job reads and computes: loading them costs as
// much as the hints' whole PDF. Only the system's libraries are loaded there; the output library
// itself, and with it the job's own code, is opened on the job's thread when first used (which
// waits for this loading first). The destructor waits for the thread.
class Qtvorlauf {
public:
    explicit Qtvorlauf(bool pdf);
    ~Qtvorlauf();
    Qtvorlauf(const Qtvorlauf&) = delete;
    Qtvorlauf& operator=(const Qtvorlauf&) = delete;
};

// The same for a gift: the sheet and hints of `doc` under the header of the alternative `alt`
// computed (the job knows no client and no gift record: their fields stay blank).
int SchreibeSchenkungsausgaben(const Dokumentziele& ziele, CPalvornCalcDocument& doc, SchenkStErklAlternative& alt,
                               std::vector<std::string>& meldungen, benvar::Ausgabenlauf* lauf);

// What the job hands to the output library's entry point kvjob_SchreibeAusgaben. The library is
// built with the job; the version guards against one left from another build.
struct Ausgabeauftrag {
    static constexpr int kVersion = 3;
    int m_nVersion = kVersion;
    // Everything asked for at once, or the documents in a thread of their own: begun (the
    // library's handle into m_pFaden), then ended.
    enum Schritt { kAlles, kDokumenteBeginnen, kDokumenteBeenden } m_Schritt = kAlles;
    void* m_pFaden = nullptr;
    const Dokumentziele* m_pZiele = nullptr;
    CQuemCalcDocument* m_pDoc = nullptr;  // an inheritance, or
    ERBStErklAlternative* m_pAlt = nullptr;
    CPalvornCalcDocument* m_pSchenkDoc = nullptr;  // a gift
    SchenkStErklAlternative* m_pSchenkAlt = nullptr;
    const std::string* m_pAlternative = nullptr;
    std::vector<std::string>* m_pMeldungen = nullptr;
    benvar::Ausgabenlauf* m_pLauf = nullptr;
};

}  // namespace kvjob
