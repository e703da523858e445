// The document export of the computation sheet: an OpenDocument text (.odt) or a Word document
// (.docx) written by our own code from the templates built into the program. The header holds
// the client's and the case's data; the sheet follows as a table of six (or more) columns.
// Nothing is run from a document or a template: no macros, no automation.
#pragma once
#include <string>
#include <vector>

namespace benvar {
class Ausgabenlauf;
}
class TDataList;

// The header fields; an unknown field stays empty. The words that name the tax and its case
// (title, labels) are the module's: the export has none of its own, and a line whose label the
// module left empty is not written.
struct SteuerDokumentKopf {
    std::string m_Name1, m_Name2;     // who the case is about, in two lines
    std::string m_Strasse, m_PLZOrt;  // their address
    std::string m_Stichtag;           // the case's reference date
    std::string m_Finanzamt, m_Steuernummer;
    std::string m_Mandantennummer, m_Mandantenname;
    std::string m_Datum;              // form date of the current alternative
    std::string m_Titel;              // the sheet's title, as the module names its computation
    std::string m_Alternative;        // the declaration alternative computed
    std::string m_Kanzlei;            // the office handing the sheet out (app.ini, [Kanzlei] Name)
    std::string m_Waehrung = "Euro";  // heads the amount columns
    // Labels of the case lines: who the case is about and its reference date, in the module's
    // words.
    std::string m_NamenLabel;
    std::string m_StichtagLabel;
};

// The lines that name the case (label and value, "Datum: 01.02.2023"), in a fixed order; a field
// not known, or one the module gave no label, is left out with its label. For a `dokument` the name stands in the address block and the
// client and the date join the lines; a printed list names the client in its header already.
std::vector<std::string> SteuerKopfAngaben(const SteuerDokumentKopf& kopf, bool dokument);

// The tax number placed into the office's picture ("999/999/99999"): each 9 takes the next digit.
// Without picture, or when the digits do not fit it, the number as stored.
std::string SteuerFormatiereSteuerNr(const std::string& nummer, const std::string& bild);

// Writes the sheet (with its sub-lines when `lang`) under the header into `datei`; the format
// follows the ending ".odt" or ".docx". The file appears only whole: on any failure nothing is
// left at `datei` and `fehler` holds the German reason. 0 when written, -1 otherwise. With a run
// `lauf` naming `datei`, the document waits for the run's other files (benvar::Ausgabenlauf).
int SteuerSchreibeDokument(const TDataList& blatt, bool lang, const SteuerDokumentKopf& kopf, const std::string& datei,
                           std::string* fehler = nullptr, benvar::Ausgabenlauf* lauf = nullptr);

// Pieces of the export for documents made from other templates (the explanations): the sheet as
// tables of the document's kind (.odt `table:table`, .docx `w:tbl`) and, for .odt, the automatic
// styles those tables name.
struct SteuerBlattXml {
    std::string m_Stile;
    std::string m_Tabellen;
};
SteuerBlattXml SteuerBlattAlsXml(const TDataList& blatt, bool lang, const std::string& waehrung, bool odt);
// Text made safe as the content of a document's XML.
std::string SteuerXmlText(const std::string& text);
// Writes the parts (name in the container, content) as a zip container to `datei`, whole or not
// at all; the first part stored unpacked when `ersterUngepackt` (an OpenDocument "mimetype").
// 0 when written; otherwise -1 and the German reason in `fehler`.
int SteuerSchreibeContainer(const std::vector<std::pair<std::string, std::string>>& teile, bool ersterUngepackt, const std::string& datei,
                            std::string* fehler);
