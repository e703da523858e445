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
#include "odb/PtString.h"

namespace steuerlisten {

using Zellen = std::initializer_list<std::pair<std::string, std::string>>;

// Amounts in whole euros; `Zahl` keeps the cents of an amount that has them, so that a written
// formula holds as printed; `Dn` n decimals; dates "15.03.2024".
std::string Betrag(double v);
std::string Zahl(double v);
std::string Dn(double v, int n);
std::string Datum(const PtDate& d);

// The tax office `finanzamtID` of the client database: its name, and `aktenzeichen` in its picture
// of a tax number. Both stay as they are when there is no such office.
void FinanzamtVon(const PtString& finanzamtID, const PtString& aktenzeichen, std::string& name, std::string& nummer);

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

    // Takes the heading at `kopf` out again when no row came under it (the last row is that
    // heading): a block without any part is left out, title and all.
    void OhneLeerenKopf(int kopf);

private:
    ListenTeil& m_Teil;
};

// The list of remarks and applications of both modules: its titles, a row per application made
// with its text and its amount, and no sum.
class Antragsliste {
public:
    explicit Antragsliste(ListenInhalt& out);
    // A row; `betrag` none for an application without an amount. A text longer than a row can
    // show is cut and marked, so that a row never outgrows a page.
    void Zeile(const std::string& text, const double* betrag);
    // `text`, followed by " - " and the user's own words when there are any.
    static std::string MitText(const std::string& text, const PtString& eigene);

    // The rows both modules' declarations have, each only when it applies: another exemption
    // (amount, the user's words), the waiver of §§ 13a, 19a ErbStG, the progression reserve for
    // tax-free foreign assets and the tax already paid.
    void SonstigeBefreiung(const double& betrag, const PtString& text);
    void Verzicht13a19a(bool verzichtet);
    void Progressionsvorbehalt(bool beantragt, const PtString& bezeichnung, const PtString& staat, const double& wert);
    void BereitsEntrichtet(const double& betrag, const PtString& text);

private:
    ListenInhalt& m_Out;
};

// The sublists of the relief lists: rows of a text, a percentage (shares) and a value, under three
// titles and a value column, closed by their sum.
struct Posten {
    std::string text;
    double prozent = 0;
    double wert = 0;
};
using Postenliste = std::vector<Posten>;
struct Subliste {
    const char* titel1;
    const char* titel2;
    const char* titel3;
    int prozentStellen;  // > 0: the second column shows the row's percentage with this many decimals
};
// The sublist's titles, its rows and its sum under the heading `ueber`; nothing for an empty list.
// A sublist longer than a page continues on the next under its titles again.
void DruckeSubliste(Folge& f, int ueber, const Subliste& s, const Postenliste& zeilen);
// The favoured business assets and farms, as every relief list heads them.
inline constexpr Subliste kSublisteBV{"Begünstigtes Betriebsvermögen", "Firma", "", 0};
inline constexpr Subliste kSublisteLaFo{"Begünstigtes land- und forstwirtschaftliches Vermögen", "Lage", "", 0};

}  // namespace steuerlisten
