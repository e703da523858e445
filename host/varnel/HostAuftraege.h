// The jobs a module asks the host to run ("varnel-job://jk?mandant=...?menuid=..."): the form
// print walks the module's protocol of printed lists and prints the computation sheet, every
// entry with content and the forms into one PDF file; the annex sheets do the same for the
// annexes of the separate valuations; the calculation runs the module's calculation job, which
// writes the computation sheet as PDF, as a document for the word processor or sends the PDF
// files by e-mail, by the kind of file chosen; the fee jobs make the client's billing positions from the
// module's fee-basis values and the fee proposal for its declaration.
#pragma once
#include <string>

class TModulDll;

struct HostAuftrag {
    int m_nRc = 0;                // kBefehlAusgefuehrt, kBefehlNichtVerfuegbar or kBefehlFehlgeschlagen
    std::string m_Meldung;        // what the user is told (German)
    std::string m_Datei;          // the PDF written; empty when none
    int m_nEintraege = 0;         // entries printed
    bool m_bAbgebrochen = false;  // the user cancelled the file choice: nothing went wrong
};

// Runs the job of `url` for `modul`. The PDF goes to `datei`; when that is empty the user is
// asked for it (no answer: nothing is printed). Nothing is written unless every announced entry
// printed: a failed entry fails the job, naming the list and entry.
HostAuftrag StarteHostAuftrag(TModulDll* modul, const std::string& url, const std::string& datei = {});
// The same for the job `job` ("formulardruck", "berechnung" ...) whatever the address's menu id.
HostAuftrag StarteHostJob(TModulDll* modul, const std::string& job, const std::string& url, const std::string& datei);
