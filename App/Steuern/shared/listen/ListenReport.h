// The report base of the modules' printed lists. A list is read into its rows before the first
// page (PrePrint); the pages then print the rows by the page-full protocol: a row that does not
// fit is printed first on the next page, every page's sum is the sum of the rows so far. All
// state of a run (row counters, the list-B flag) belongs to the report object and starts afresh
// in PrePrint, so a run broken off (printer error, preview closed) leaves nothing behind.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "kavrel/CTSBSProtokollInfo.h"
#include "odb/PtDate.h"
#include "repalt/Repalt.h"

class ERBSNKWkBezuege;

// One printed row: its cells and the value it adds to the sum. A list of several sections names
// the template object of each row (a heading, a sum line); a row continued on a new page has the
// headings it stands under repeated above it.
struct ListenZeile {
    std::vector<std::pair<std::string, std::string>> m_Zellen;
    double m_dWert = 0;
    std::string m_Objekt;  // the template object; empty: the list's row object
    int m_nKopf = -1;      // the row of the same part whose heading this row stands under; -1: none
    // A list has thousands of rows of a few cells: the texts are moved in, and room for a row's
    // usual cells is made at once.
    void Zelle(std::string name, std::string text) {
        if (m_Zellen.empty()) m_Zellen.reserve(4);
        m_Zellen.emplace_back(std::move(name), std::move(text));
    }
};

// One list of a report (a two-list report has list A and list B): its title cells and rows.
struct ListenTeil {
    std::vector<std::pair<std::string, std::string>> m_Titel;
    std::vector<ListenZeile> m_Zeilen;
};

// What a list reads from the declaration; `fehler` names a record that could not be read.
struct ListenInhalt {
    std::vector<ListenTeil> m_Teile;          // one, or A and B
    std::string m_SummeZelle = "Summe Sp 4";  // empty: no sum
    int m_nSummeStellen = 0;                  // decimals of the sum
    bool m_bSummeLeer = false;                // the sum cells show the empty text
    bool m_bGesamtsumme = false;              // "Summentitel": "Zwischensumme" on pages before the last, "Gesamtsumme" on it
    std::vector<std::pair<std::string, std::string>> m_Fest;  // fixed cells of the list area
    std::string m_Fehler;
};

// The duration text of a recurring benefit ("Tod von ...", a date, "unbestimmt", ...) at
// `stichtag` (none: the benefit as it was last computed). With one person only, that person is
// named, whatever the multipliers say.
std::string LaufzeitText(ERBSNKWkBezuege& bezug, const PtDate* stichtag);

// A one-list report: the rows read before the first page, printed by the page-full protocol.
class CSteuerListenReport : public ToReport {
public:
    int PgPaint() override;
    int PrePrint() override;

    virtual void PrnTitel(RepObjDef* liste);
    virtual void PrnSumme(RepObjDef* liste);
    virtual unsigned char Obj_Listzeile(RepObjDef* zeile);
    unsigned char Obj_Laufzeit(RepObjDef* zeile, const std::string& zelle, ERBSNKWkBezuege& bezug);
    unsigned char PrintAbstandKopf();
    unsigned char PrintAbstandFuss();

    // The rows read for the run; and the reading itself (false with m_Inhalt.m_Fehler set).
    const ListenInhalt& Inhalt() const { return m_Inhalt; }
    // The sum after the rows printed so far of the list being printed.
    double GetSumme() const { return m_dSumme; }

protected:
    // The derived list fills the header and loads the template itself.
    CSteuerListenReport(CWnd* parent, const PrinterInfo* printer) : ToReport(parent, printer, 0) {}

    virtual bool Sammle(ListenInhalt& inhalt) = 0;
    // Prints rows of `teil` from its counter on; 1 when the part is complete, 0 when the page is full.
    unsigned char DruckeZeilen(RepObjDef* zeile, int teil);
    void SetzeTitel(RepObjDef* liste, int teil);
    // The date the duration of a recurring benefit is told at (none: as last computed).
    virtual const PtDate* LaufzeitStichtag() const { return nullptr; }

    ListenInhalt m_Inhalt;
    double m_dSumme = 0;
    std::vector<int> m_nNaechste;  // per part: the row printed next (the run's row counter)
    bool m_bGelesen = false;
    bool m_bFertig = false;  // the page being printed ends the list
};
