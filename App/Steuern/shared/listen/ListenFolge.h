// Rows of the lists made of sections (calculation annexes, relief list, overviews): headings,
// rows and sum lines, each in its own template object, with the number notation of the lists.
// A row knows the heading it stands under, so that a section continued on a new page is headed
// again there (the list report prints them). Also what the plain lists of both modules build
// their rows with: the walk over a list's records, a row from its cells, the earlier-gift row and
// the remarks and applications list.
#pragma once
#include <cstddef>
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

// A walk over the records of a list: false, with the list's reason, when one cannot be read.
template <class SetT, class Fn>
bool Lies(SetT& set, ListenInhalt& out, Fn fn) {
    const int rc = set.ForEach(fn);
    if (rc == 0) return true;
    out.m_Fehler = "Ein Datensatz der Liste konnte nicht gelesen werden: " + set.ReadErrorFor(rc).message;
    return false;
}

// A row of the list's first part from its cells, adding `wert` to the sum.
void Zeile(ListenInhalt& out, Zellen zellen, double wert);

// The row of an earlier gift: designation, date, tax value, and the tax office with its picture
// of the file number (the records of both modules keep them under the same names). `amt` is the
// office's name when the client database does not know it; `spalte1` the first column where the
// list has one.
template <class V>
ListenZeile VorschenkungsZeile(const V& v, std::string amt, const std::string* spalte1) {
    std::string nummer;
    FinanzamtVon(v.m_FinanzamtID, v.m_Aktenzeichen, amt, nummer);
    ListenZeile z;
    if (spalte1) z.Zelle("Spalte 1", *spalte1);
    z.Zelle("Spalte 2", v.m_Bezeichnung.Str());
    z.Zelle("Spalte 2a", Datum(v.m_Erwerb));
    z.Zelle("Spalte 3", Betrag(v.m_Steuerwert));
    z.Zelle("Spalte 4", std::move(amt));
    z.Zelle("Spalte 4a", std::move(nummer));
    z.m_dWert = v.m_Steuerwert;
    return z;
}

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

template <class R, size_t N>
struct Antragsfelder;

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

    // The rows of a declaration record `r` as `felder` place them (see Antragsfelder below).
    template <class R, size_t N>
    void Antraege(const R& r, const Antragsfelder<R, N>& felder);

private:
    ListenInhalt& m_Out;
};

// Where a declaration record R keeps its applications: the exemptions marked with their amount
// (N of them, in the order they are listed), the two other exemptions with the user's words, the
// waiver of §§ 13a, 19a ErbStG and the progression reserve. Both modules' records hold them
// under names of their own.
template <class R, size_t N>
struct Antragsfelder {
    struct Markiert {
        const char* text;
        bool (*ja)(const R&);  // the mark's declared reading (antwort::Ja)
        double R::*betrag;
    };
    Markiert markiert[N];
    double R::*sonstige[2];
    PtString R::*sonstigeText[2];
    bool (*verzicht)(const R&);  // the marks' declared readings (antwort::Ja)
    bool (*progression)(const R&);
    PtString R::*progressionBezeichnung;
    PtString R::*progressionStaat;
    double R::*progressionWert;
};

template <class R, size_t N>
void Antragsliste::Antraege(const R& r, const Antragsfelder<R, N>& f) {
    for (const auto& m : f.markiert)
        if (m.ja(r)) Zeile(m.text, &(r.*m.betrag));
    for (int i = 0; i < 2; ++i) SonstigeBefreiung(r.*f.sonstige[i], r.*f.sonstigeText[i]);
    Verzicht13a19a(f.verzicht(r));
    Progressionsvorbehalt(f.progression(r), r.*f.progressionBezeichnung, r.*f.progressionStaat, r.*f.progressionWert);
}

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
