// Rows of the lists made of sections (calculation annexes, relief list, overviews): headings,
// rows and sum lines, each in its own template object, with the number notation of the lists.
// A row knows the heading it stands under, so that a section continued on a new page is headed
// again there (the list report prints them).
#pragma once
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "ListenReport.h"
#include "odb/PtDate.h"

namespace steuerlisten {

using Zellen = std::initializer_list<std::pair<std::string, std::string>>;

// Amounts in whole euros; `Zahl` keeps the cents of an amount that has them, so that a written
// formula holds as printed; `Dn` n decimals; dates "15.03.2024".
std::string Betrag(double v);
std::string Zahl(double v);
std::string Dn(double v, int n);
std::string Datum(const PtDate& d);

// The line that marks a value resting on a missing published figure or entry, as the sheet says
// it: the table or entry named, the value provisional.
std::string Vorlaeufig(const std::string& hinweis, bool angabe);

class Folge {
public:
    explicit Folge(ListenTeil& teil) : m_Teil(teil) {}
    // A heading in `objekt` under the heading `ueber` (-1: none); its position, for the rows below it.
    int Kopf(const std::string& objekt, Zellen zellen, int ueber = -1);
    // A row in `objekt` under heading `kopf`, adding `wert` to the list's sum.
    void Zeile(const std::string& objekt, Zellen zellen, int kopf, double wert = 0);
    ListenTeil& Teil() { return m_Teil; }

private:
    ListenTeil& m_Teil;
};

}  // namespace steuerlisten
