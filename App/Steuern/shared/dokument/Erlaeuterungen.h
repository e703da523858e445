// The explanations of a computed declaration for the client: a document made from a template
// shipped with the program, which the office may change in its office suite. The places to fill
// are bookmarks (word processor) or named cells (spreadsheet); a place the template does not
// have is left out, a place of the template no value is known for stays as it is.
//
// Word-processor form (.odt, .docx): the template "ToERBE" takes at its bookmark "Kopfzeile" the
// client header block of the template "ToRKopf" (bookmarks Name1, Name2, Strasse, PLZOrt, Datum,
// Finanzamt, Steuernummer, Mandantennummer, Todestag), at "Berechnung" the computation sheet and
// at "Hinweise" the computation's hints; further bookmarks take single texts (Titel, and the
// office's Kanzlei, Ansprechpartner, Telefon, EMail, Beraternummer).
// Spreadsheet form (.ods, .xlsx): the template "esammeur" with cells of the same names; the
// sheet's rows start at the cell "Berechnung", amounts as numbers, the hints at "Hinweise".
// Nothing in a template is run: no macros, no scripts.
#pragma once
#include <string>
#include <utility>
#include <vector>

class TDataList;

struct ErlaeuterungFeld {
    std::string m_Name;  // the bookmark or the named cell
    std::string m_Text;
};

struct ErlaeuterungInhalt {
    std::vector<ErlaeuterungFeld> m_Kopf;    // the client header block, in the order filled
    std::vector<ErlaeuterungFeld> m_Felder;  // single texts of the explanations template
    const TDataList* m_pBlatt = nullptr;     // the computation sheet
    bool m_bLang = true;                     // with the sheet's sub-lines
    std::string m_Waehrung = "Euro";
    std::vector<std::string> m_Hinweise;  // one paragraph (row) each
};

namespace erlaeuterung {
constexpr const char* kTextvorlage = "ToERBE";
constexpr const char* kKopfvorlage = "ToRKopf";
constexpr const char* kTabellenvorlage = "esammeur";

// The parts of a template file (name in the container, content). Only a plain file directly in
// `ordner` is read (no link, no device, at most a few megabytes, a sound container whose XML parts
// are whole); -1 with the German reason otherwise.
using Teile = std::vector<std::pair<std::string, std::string>>;
int LeseVorlage(const std::string& ordner, const std::string& datei, Teile& teile, std::string* fehler);

// Whether `xml` is a whole, well-formed XML document (no document type declared); else false
// and where it breaks ("Zeile 12") in `grund`.
bool XmlGanz(const std::string& xml, std::string* grund);

// Gives every bookmark of a Word document part an id of its own, each end the id of its start.
void TextmarkenEindeutig(std::string& xml);

// 0 when `datei` may be written with the templates of `ordner`; -1 and the German reason when it
// is one of the templates (under whatever name) or a file that is read-only.
int PruefeZiel(const std::string& ordner, const std::string& datei, std::string* fehler);

// Inserts `text` at the bookmark `name` of a word-processor document part (content.xml or
// word/document.xml); 1 when the part has it, else 0.
int FuelleTextmarke(std::string& xml, bool odt, const std::string& name, const std::string& text);
}  // namespace erlaeuterung

// The hints of a computation as paragraphs (rows): one per line of the list and of its
// sub-lines, whole however long (the list's text form wraps long lines; a hint must not).
std::vector<std::string> ErlaeuterungHinweise(const TDataList& hinweise);

// Writes the explanations to `datei`, by its ending .odt, .docx, .ods or .xlsx, from the
// templates in `vorlagenOrdner`. The file appears whole or not at all: 0 when written, otherwise
// -1 and the German reason in `fehler`.
int SchreibeErlaeuterungen(const std::string& vorlagenOrdner, const ErlaeuterungInhalt& inhalt, const std::string& datei,
                           std::string* fehler = nullptr);

// The computation sheet as a word-processor document (.odt or .docx by the ending of `datei`)
// made from the header template "ToRKopf" of `vorlagenOrdner`: its bookmarks filled from
// `inhalt.m_Kopf`, then the field "Titel" of `inhalt.m_Felder` as a heading and the sheet's
// tables. 0 when written; -2 when the header template cannot be read (`fehler` says why); -1
// when the document cannot be written. The file appears whole or not at all.
int SchreibeBlattMitKopfvorlage(const std::string& vorlagenOrdner, const ErlaeuterungInhalt& inhalt, const std::string& datei,
                                std::string* fehler = nullptr);
