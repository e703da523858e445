// The printing report of a line list (the computation sheet, the hint list): the lines with their
// formats, sub-lines down to the depth given, header and footer of the list, a new page at every
// page-break line and wherever the next line no longer fits.
#pragma once
#include <string>
#include <vector>

#include "dervint/TDataList.h"
#include "repalt/Repalt.h"

class TPrnVw : public ToReport {
public:
    TPrnVw(CWnd* parent, const PrinterInfo* printer) : ToReport(parent, printer, 0) {}

    // `tiefe`: 0 the list's own lines, 10000 every sub-line. `jobName` names the print job.
    // `zusatz`: a further line under the title (the client and list lines). 0 when ready.
    int Init(const TDataList* list, int tiefe, const std::string& jobName, int, int a, int b, int art, unsigned mandant, const char* text,
             int, const trListKopfFussInfo* kopf, int);
    // The print layout the next Init loads ("Berechnung" unless set).
    void SetVorlage(const std::string& name) { m_Vorlage = name; }
    // A line of list information under the title ("Berechnung kurz", the client's name).
    void AddListInfo(const std::string& text);

    int PgPaint() override;
    int PrePrint() override;
    void PostPrint() override;

    // For tests: the index of the first visible row of every page (page 1 at [0]).
    const std::vector<int>& GetSeitenAnfaenge() const { return m_SeitenAnfang; }

private:
    std::string m_Vorlage = "Berechnung";
    const TDataList* m_pList = nullptr;
    int m_nTiefe = 0;
    // The walk over the visible rows: for the row printed next and each line above it, the
    // line it hangs from (null: the list) and its index there; empty past the last row. A
    // sheet has hundreds of thousands of rows: they are walked, not gathered.
    struct Stelle {
        const TLineWithFormatter* eltern;
        int index;
    };
    std::vector<Stelle> m_Weg;
    void Anfang();
    void Weiter();
    int Kinder(const TLineWithFormatter* eltern) const;
    const TLineWithFormatter* Kind(const TLineWithFormatter* eltern, int i) const;
    const TLineWithFormatter* Zeile() const { return Kind(m_Weg.back().eltern, m_Weg.back().index); }
    std::vector<double> m_Hoehen;  // of every row in mm, as the page count measured it (-1: not yet)
    int m_nHoehenLauf = 0;         // the counting run that measured m_Hoehen
    int m_nNaechste = 0;           // the row printed next (the page-full protocol's counter)
    std::vector<int> m_SeitenAnfang;
    bool Umbruch(const TLineFFormatter* f);
    const TLineFFormatter* m_pLetztesFormat = nullptr;  // the format Umbruch told last, and what
    bool m_bLetztesUmbruch = false;
    std::vector<std::string> m_Infos;
};
