// The valuation printout of a separately valued asset: under the master data of the case, the
// value the record hands to its estate item first, then the record's members that hold a value,
// each with its German caption from the caption table of its class (Beschriftungen.tsv, data;
// the member lists hold names, kinds and indices, no captions). A value resting on a missing
// published figure is marked provisional. One report prints every valuation list.
#pragma once
#include <string>
#include <vector>

#include "engine/MapLayout.h"
#include "repalt/Repalt.h"

struct ERBSNKStamm;

namespace bewertung {

// One printed line: a record's heading ("Abschnitt"), a caption with its value ("Listzeile") or
// a note ("Hinweis").
struct Zeile {
    std::string m_Objekt;
    std::string m_Text;
    std::string m_Wert;
};

// The caption of `member` (an element "m_X[2]" takes the caption of m_X and its number) of
// `klasse`; empty when the table has none.
std::string Beschriftung(const std::string& klasse, const std::string& member);
// Whether the table has a caption for every scalar member of the layout; the members without one
// go into `ohne`.
bool AlleBeschriftet(const kordavel::MapLayout& layout, std::vector<std::string>& ohne);

// The scalar members of `record` that hold a value (not 0, not empty), in the order of its
// member list, with their captions.
void Mitglieder(MapBase& record, const kordavel::MapLayout& layout, std::vector<Zeile>& out);

// The master-data lines of the head: client, taxation date, tax office and tax number.
std::vector<std::string> StammZeilen(const ERBSNKStamm& stamm);

// Amounts with their cents when they have them, else whole euros.
std::string Betrag(double v);

class CBewertungsReport : public ToReport {
public:
    // `kopf`: the list header (title, subtitle, client, the master-data lines); `titel` heads the list.
    CBewertungsReport(CWnd* parent, const std::string& vorlage, const PrinterInfo* printer, const trListKopfFussInfo& kopf,
                      unsigned mandant, const std::string& titel, std::vector<Zeile> zeilen, const std::string& text2);
    int PgPaint() override;
    int PrePrint() override;
    const std::vector<Zeile>& Zeilen() const { return m_Zeilen; }

private:
    std::string m_Titel;
    std::vector<Zeile> m_Zeilen;
    size_t m_nNaechste = 0;  // the line printed next (state of the run)
};

}  // namespace bewertung
