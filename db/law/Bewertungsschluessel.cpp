// Loading, checks and lookups of the § 142 shares, the Anlage 24 weights and the modernisation
// tables.
#include "law/Bewertungsschluessel.h"

#include <cmath>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "law/internal/Csv.h"
#include "law/internal/EmbeddedData.h"

namespace law {

namespace {

using internal::Csv;

// Reads four CSV texts into one Tabellen value and answers the public lookups from it. Laden runs
// the four readers in a fixed order, each one only while `fehler` is still empty, so the first
// failed check ends the load. TheSchluessel does this once, on first use, with the embedded files;
// the public lookups test its `fehler` before they read a table and put the message into
// `missing`. PruefeBewertungsschluessel sends the caller's texts through the same readers without
// touching the shared tables.
constexpr int kNutzungsarten = 14;  // kinds of use 0..13 of the older-law farm
constexpr int kMerkmale = 9;        // standard features weighed by Anlage 24 Teil III
constexpr int kBits = 9;            // modernisation measures 0..8

// One area class of a kind of use: an interval of hectares, either end open, closed or unbounded.
struct Klasse {
    std::optional<double> von, bis;  // nullopt: unbounded
    // Open means that the bound itself lies outside the class. An unbounded end has to be open,
    // which LiesIntervall enforces.
    bool vonOffen = true, bisOffen = true;
    std::array<double, 4> anteil{};

    // The comparisons are written in the positive and then negated, so a NaN area fails at an end
    // that has a bound. An area of 25 lies in "[25,50]" but not in "(,25)".
    bool Enthaelt(double a) const {
        if (von && (vonOffen ? !(a > *von) : !(a >= *von))) return false;
        if (bis && (bisOffen ? !(a < *bis) : !(a <= *bis))) return false;
        return true;
    }
};

// One row of a modernisation table; `wert` nullopt stands for "L less the age".
struct Band {
    int von = 0;
    std::optional<int> bis;  // nullopt: every age from `von`
    // The index is the `variante`; an unset value makes ModernisierungsWert compute the result
    // from the age.
    std::optional<int> wert[2];
};

using TabellenSchluessel = std::tuple<int, int, int>;  // rules, table, total useful life

// Laden returns either complete, checked tables with an empty `fehler`, or empty tables with the
// message.
struct Tabellen {
    // Indexed by kind of use. The classes stand in ascending order and join up, the first without
    // a lower bound and the last without an upper one.
    std::vector<Klasse> p142[kNutzungsarten];
    // Fractions of 1, whereas the CSV file holds whole percentages.
    double gewicht[kMerkmale] = {};
    // The first index is the numeric value of ModernisierungsRegeln, 0 for Ab2009 and 1 for
    // Ab2016.
    int punkte[2][kBits] = {};
    std::map<TabellenSchluessel, std::vector<Band>> baender;
    std::string fehler;  // first failed check, German
};

// An empty text counts as a missing file and is reported before parsing. On failure the message
// goes into `fehler`, and the calling reader returns at once.
bool Oeffne(const char* datei, std::string_view text, Csv& csv, std::string& fehler) {
    std::string err;
    if (text.empty()) {
        fehler = std::string(datei) + ": Datei fehlt";
        return false;
    }
    if (!internal::ParseCsv(text, csv, err)) {
        fehler = std::string(datei) + " " + err;
        return false;
    }
    return true;
}

// Reports the line number kept by the parser, because the row index `i` counts data rows and not
// lines of the file.
std::string Wo(const char* datei, const Csv& csv, size_t i) { return std::string(datei) + " Zeile " + std::to_string(csv.lines[i]) + ": "; }

bool Ganzzahl(std::string_view zelle, int& out) {
    std::optional<double> v;
    // An empty cell can parse successfully and leave `v` unset, hence the separate test. NaN fails
    // because it is unequal to its own floor, and the limit of a million keeps the cast below
    // within the range of int. 7.5 is refused, and `out` keeps its old value on failure.
    if (!internal::ParseNumber(zelle, v) || !v || *v != std::floor(*v) || std::fabs(*v) > 1e6) return false;
    out = static_cast<int>(*v);
    return true;
}

// "(,25)", "[25,50]", "(2,)": an interval of hectares; an empty end is unbounded and must be open.
bool LiesIntervall(std::string_view zelle, Klasse& k) {
    // The shortest valid form is "(,)"; the test also ensures that front() and back() have a
    // character to read.
    if (zelle.size() < 3) return false;
    const char links = zelle.front(), rechts = zelle.back();
    const size_t komma = zelle.find(',');
    // With a bracket at each end, the comma can only sit between index 1 and size - 2, so neither
    // length computed below can wrap around. For "(,25)" the comma is at 1, the lower part is
    // empty and the upper part is "25".
    if ((links != '(' && links != '[') || (rechts != ')' && rechts != ']') || komma == std::string::npos) return false;
    if (!internal::ParseNumber(zelle.substr(1, komma - 1), k.von) ||
        !internal::ParseNumber(zelle.substr(komma + 1, zelle.size() - komma - 2), k.bis))
        return false;
    k.vonOffen = links == '(';
    k.bisOffen = rechts == ')';
    if ((!k.von && !k.vonOffen) || (!k.bis && !k.bisOffen)) return false;
    // Refuses intervals that contain nothing: bounds in falling order, or equal bounds unless both
    // ends are closed. "[25,25]" passes as a single point, "(25,25]" does not.
    return !(k.von && k.bis && (*k.bis < *k.von || (*k.bis == *k.von && (k.vonOffen || k.bisOffen))));
}

// The rows of one kind must stand in ascending order of area, since each row is compared with the
// last class stored for its kind. Rows of different kinds may be mixed.
void LiesP142(std::string_view text, Tabellen& t) {
    const char* datei = "bewg_p142_anteile.csv";
    Csv csv;
    if (!Oeffne(datei, text, csv, t.fehler)) return;
    const int cn = csv.Column("nutzungsart"), cf = csv.Column("flaeche_ha"), cq = csv.Column("quelle");
    const int ca[4] = {csv.Column("anteil1"), csv.Column("anteil2"), csv.Column("anteil3"), csv.Column("anteil4")};
    // A negative index marks a column that was not found; it must be caught here because the
    // indices are used on each row without a further test.
    if (cn < 0 || cf < 0 || cq < 0 || ca[0] < 0 || ca[1] < 0 || ca[2] < 0 || ca[3] < 0) {
        t.fehler = std::string(datei) + ": Spalten nutzungsart, flaeche_ha, anteil1 bis anteil4 und quelle erwartet";
        return;
    }
    for (size_t i = 0; i < csv.rows.size(); ++i) {
        const auto& r = csv.rows[i];
        int art = -1;
        Klasse k;
        double summe = 0;
        // The range of `art` is tested here because it later indexes `p142`. A failure also keeps
        // the loop over the shares from running.
        bool ok = Ganzzahl(r[cn], art) && art >= 0 && art < kNutzungsarten && LiesIntervall(r[cf], k) && !r[cq].empty();
        for (int c = 0; ok && c < 4; ++c) {
            std::optional<double> v;
            ok = internal::ParseNumber(r[ca[c]], v) && v && *v >= 0 && *v <= 100;
            if (ok) k.anteil[c] = *v;
            if (ok) summe += *v;
        }
        if (!ok) {
            t.fehler = Wo(datei, csv, i) +
                       "eine Nutzungsart 0 bis 13, eine Flächenklasse wie (,25) oder [25,50], vier Anteile von 0 bis 100 "
                       "und eine Quelle erwartet";
            return;
        }
        // The shares may have decimals, whose binary sum can miss 100 by a tiny amount, so the
        // comparison needs a tolerance.
        if (std::fabs(summe - 100) > 1e-9) {
            t.fehler = Wo(datei, csv, i) + "die vier Anteile ergeben nicht 100";
            return;
        }
        // The classes of a kind follow each other without gap or overlap, from no lower bound on.
        std::vector<Klasse>& klassen = t.p142[art];
        // Neighbours must share a bound that belongs to exactly one of them. After "(,25)" comes
        // "[25,50]"; "(25,50]" would leave out 25, and after "(,25]" a class "[25,50]" would hold
        // 25 twice. Nothing can follow a class without an upper bound.
        const bool anschluss = klassen.empty()
                                   ? !k.von
                                   : klassen.back().bis && k.von && *k.von == *klassen.back().bis && k.vonOffen != klassen.back().bisOffen;
        if (!anschluss) {
            t.fehler = Wo(datei, csv, i) + "die Flächenklassen einer Nutzungsart schließen nicht lückenlos aneinander an";
            return;
        }
        klassen.push_back(k);
    }
    // The first class has no lower bound and the row check rules out gaps, so an open last class
    // means that each real area falls into exactly one class.
    for (int art = 0; art < kNutzungsarten; ++art)
        if (t.p142[art].empty() || t.p142[art].back().bis) {
            t.fehler =
                std::string(datei) + ": die Flächenklassen der Nutzungsart " + std::to_string(art) + " fehlen oder enden nicht offen";
            return;
        }
}

void LiesGewichte(std::string_view text, Tabellen& t) {
    const char* datei = "bewg_anlage24_gewichte.csv";
    Csv csv;
    if (!Oeffne(datei, text, csv, t.fehler)) return;
    const int cm = csv.Column("merkmal"), cb = csv.Column("bezeichnung"), cw = csv.Column("waegungsanteil"), cq = csv.Column("quelle");
    if (cm < 0 || cb < 0 || cw < 0 || cq < 0) {
        t.fehler = std::string(datei) + ": Spalten merkmal, bezeichnung, waegungsanteil und quelle erwartet";
        return;
    }
    // Catches a feature named twice while reading and a feature left out at the end.
    bool gesehen[kMerkmale] = {};
    int summe = 0;
    for (size_t i = 0; i < csv.rows.size(); ++i) {
        const auto& r = csv.rows[i];
        int m = -1, w = -1;
        // The order matters: `m` must be known to lie in range before it indexes `gesehen`.
        if (!Ganzzahl(r[cm], m) || m < 0 || m >= kMerkmale || gesehen[m] || !Ganzzahl(r[cw], w) || w <= 0 || w > 100 || r[cb].empty() ||
            r[cq].empty()) {
            t.fehler = Wo(datei, csv, i) +
                       "ein noch nicht genanntes Merkmal 0 bis 8, seine Bezeichnung, ein Wägungsanteil von 1 bis 100 Prozent "
                       "und eine Quelle erwartet";
            return;
        }
        gesehen[m] = true;
        // The sum is kept in whole percent, so the final comparison with 100 is exact. The stored
        // weight is the fraction: 23 becomes 0.23.
        summe += w;
        t.gewicht[m] = w / 100.0;
    }
    for (bool g : gesehen)
        if (!g) {
            t.fehler = std::string(datei) + ": nicht jedes der Merkmale 0 bis 8 hat einen Wägungsanteil";
            return;
        }
    if (summe != 100) t.fehler = std::string(datei) + ": die Wägungsanteile ergeben nicht 100 Prozent";
}

// Turns the year in the cell into the enum's numeric value, which serves as array index in
// LiesPunkte and as part of the map key in LiesRestnutzung. `out` is left alone for other text.
bool LiesRegeln(std::string_view zelle, int& out) {
    if (zelle == "2009")
        out = static_cast<int>(ModernisierungsRegeln::Ab2009);
    else if (zelle == "2016")
        out = static_cast<int>(ModernisierungsRegeln::Ab2016);
    else
        return false;
    return true;
}

void LiesPunkte(std::string_view text, Tabellen& t) {
    const char* datei = "gebaeude_modernisierung_punkte.csv";
    Csv csv;
    if (!Oeffne(datei, text, csv, t.fehler)) return;
    const int cr = csv.Column("regeln"), cb = csv.Column("bit"), cp = csv.Column("punkte"), cq = csv.Column("quelle");
    if (cr < 0 || cb < 0 || cp < 0 || cq < 0) {
        t.fehler = std::string(datei) + ": Spalten regeln, bit, punkte und quelle erwartet";
        return;
    }
    bool gesehen[2][kBits] = {};
    for (size_t i = 0; i < csv.rows.size(); ++i) {
        const auto& r = csv.rows[i];
        int regeln = -1, bit = -1, p = -1;
        // LiesRegeln and the range test of `bit` come first because both numbers index `gesehen`
        // in the same condition.
        if (!LiesRegeln(r[cr], regeln) || !Ganzzahl(r[cb], bit) || bit < 0 || bit >= kBits || gesehen[regeln][bit] || !Ganzzahl(r[cp], p) ||
            p < 0 || p > 10 || r[cq].empty()) {
            t.fehler = Wo(datei, csv, i) +
                       "Regeln 2009 oder 2016, ein noch nicht genanntes Bit 0 bis 8, Punkte von 0 bis 10 und eine Quelle erwartet";
            return;
        }
        gesehen[regeln][bit] = true;
        t.punkte[regeln][bit] = p;
    }
    // A measure that earns nothing still needs a row with 0 points, so that a forgotten row is not
    // taken for zero.
    for (const auto& regeln : gesehen)
        for (bool g : regeln)
            if (!g) {
                t.fehler = std::string(datei) + ": nicht jedes Bit 0 bis 8 hat Punkte unter den Regeln 2009 und 2016";
                return;
            }
}

// A cell of a remaining-life table: whole years from 0 to the total useful life, or "L-Alter".
bool LiesWert(std::string_view zelle, int l, std::optional<int>& out) {
    // The unset value is a valid result here and not a failure; the subtraction waits for the
    // lookup, where the age is known.
    if (zelle == "L-Alter") {
        out.reset();
        return true;
    }
    int v = -1;
    if (!Ganzzahl(zelle, v) || v < 0 || v > l) return false;
    out = v;
    return true;
}

void LiesRestnutzung(std::string_view text, Tabellen& t) {
    const char* datei = "gebaeude_modernisierung_rnd.csv";
    Csv csv;
    if (!Oeffne(datei, text, csv, t.fehler)) return;
    const int cr = csv.Column("regeln"), ct = csv.Column("tabelle"), cl = csv.Column("gesamtnutzungsdauer"), cv = csv.Column("alter_von"),
              cb = csv.Column("alter_bis"), c0 = csv.Column("variante0"), c1 = csv.Column("variante1"), cq = csv.Column("quelle");
    if (cr < 0 || ct < 0 || cl < 0 || cv < 0 || cb < 0 || c0 < 0 || c1 < 0 || cq < 0) {
        t.fehler = std::string(datei) +
                   ": Spalten regeln, tabelle, gesamtnutzungsdauer, alter_von, alter_bis, variante0, variante1 und quelle erwartet";
        return;
    }
    for (size_t i = 0; i < csv.rows.size(); ++i) {
        const auto& r = csv.rows[i];
        int regeln = -1, l = -1;
        // These numbers must follow the order of ModernisierungsTabelle, because
        // ModernisierungsWert builds its key by casting that enum.
        const int tabelle = r[ct] == "restnutzungsdauer" ? 0 : r[ct] == "verschiebung" ? 1 : -1;
        Band b;
        int bis = -1;
        // Evaluated from left to right: `l` has to be read before LiesWert uses it as upper limit,
        // and `b.von` before `bis` is compared with it. An empty `alter_bis` is accepted and
        // leaves the band open.
        const bool ok = LiesRegeln(r[cr], regeln) && tabelle >= 0 && Ganzzahl(r[cl], l) && l > 0 && l <= 100 && Ganzzahl(r[cv], b.von) &&
                        b.von >= 0 && (r[cb].empty() || (Ganzzahl(r[cb], bis) && bis >= b.von)) && LiesWert(r[c0], l, b.wert[0]) &&
                        LiesWert(r[c1], l, b.wert[1]) && !r[cq].empty();
        if (!ok) {
            t.fehler = Wo(datei, csv, i) +
                       "Regeln 2009 oder 2016, die Tabelle restnutzungsdauer oder verschiebung, eine Gesamtnutzungsdauer, ein "
                       "Altersband, zwei Werte von 0 bis zur Gesamtnutzungsdauer (oder L-Alter) und eine Quelle erwartet";
            return;
        }
        if (!r[cb].empty()) b.bis = bis;
        // The bands of one table follow each other without gap; the last, from the total useful
        // life on, is open.
        std::vector<Band>& baender = t.baender[{regeln, tabelle, l}];
        // Both ends of a band belong to it, so a band ending at age 9 must be followed by one
        // starting at 10. An open band can have no successor.
        if (!baender.empty() && (!baender.back().bis || b.von != *baender.back().bis + 1)) {
            t.fehler = Wo(datei, csv, i) + "die Altersbänder schließen nicht lückenlos aneinander an";
            return;
        }
        // With a total useful life of 80 years, a band without an upper end has to start at
        // exactly 80.
        if (!b.bis && b.von != l) {
            t.fehler = Wo(datei, csv, i) + "nur das Band ab der Gesamtnutzungsdauer ist nach oben offen";
            return;
        }
        baender.push_back(b);
    }
    // No list is empty here, since a new map entry either gets its first band or the reader
    // returns with an error. Together with the row checks, an open last band covers each age from
    // the first band on.
    for (const auto& [schluessel, baender] : t.baender)
        if (baender.back().bis) {
            t.fehler = std::string(datei) + ": die Tabelle für " + std::to_string(std::get<2>(schluessel)) +
                       " Jahre Gesamtnutzungsdauer endet nicht mit dem offenen Band";
            return;
        }
}

Tabellen Laden(std::string_view p142, std::string_view gewichte, std::string_view punkte, std::string_view restnutzung) {
    Tabellen t;
    LiesP142(p142, t);
    if (t.fehler.empty()) LiesGewichte(gewichte, t);
    if (t.fehler.empty()) LiesPunkte(punkte, t);
    if (t.fehler.empty()) LiesRestnutzung(restnutzung, t);
    // Drops whatever the readers had stored before the failure, so that no half-filled table
    // remains. The message is copied first because the assignment overwrites it.
    if (!t.fehler.empty()) {
        const std::string fehler = t.fehler;
        t = Tabellen{};
        t.fehler = fehler;
    }
    return t;
}

// The local static is initialised on the first call, and C++ runs that initialiser once even if
// several threads arrive together. The returned reference stays valid until the program ends.
const Tabellen& TheSchluessel() {
    static const Tabellen t =
        Laden(internal::EmbeddedFile("bewg_p142_anteile.csv"), internal::EmbeddedFile("bewg_anlage24_gewichte.csv"),
              internal::EmbeddedFile("gebaeude_modernisierung_punkte.csv"), internal::EmbeddedFile("gebaeude_modernisierung_rnd.csv"));
    return t;
}

// Meant for callers that have already found `fehler` set; it puts the names of the tables in front
// of the message.
std::string NichtGeladen() {
    return "Bewertungsschlüssel (§ 142 BewG, Anlage 24 BewG, Modernisierung) nicht geladen: " + TheSchluessel().fehler;
}

}  // namespace

BetriebswertAnteile P142Anteile(int nutzungsart, double flaecheHa) {
    BetriebswertAnteile r;
    if (!TheSchluessel().fehler.empty()) {
        r.missing = NichtGeladen();
        return r;
    }
    // A kind outside 0 to 13 skips the search and ends at the message below.
    if (nutzungsart >= 0 && nutzungsart < kNutzungsarten)
        for (const Klasse& k : TheSchluessel().p142[nutzungsart])
            if (k.Enthaelt(flaecheHa)) {
                r.found = true;
                r.anteil = k.anteil;
                return r;
            }
    r.missing = "§ 142 Abs. 4 BewG: keine Anteile für die Nutzungsart " + std::to_string(nutzungsart);
    return r;
}

TableValue Waegungsanteil2016(int merkmal) {
    TableValue r;
    if (!TheSchluessel().fehler.empty()) {
        r.missing = NichtGeladen();
        return r;
    }
    r.found = true;
    // An unknown feature is a valid question with the answer 0, so `found` stays true; the range
    // test also guards the array access.
    r.value = merkmal >= 0 && merkmal < kMerkmale ? TheSchluessel().gewicht[merkmal] : 0.0;
    return r;
}

TableValue Modernisierungspunkte(ModernisierungsRegeln regeln, unsigned massnahmen) {
    TableValue r;
    if (!TheSchluessel().fehler.empty()) {
        r.missing = NichtGeladen();
        return r;
    }
    r.found = true;
    // Adds up the points of the bits that are set: a value of 5 (binary 101) adds those of bits 0
    // and 2. An empty set is found with 0 points.
    for (int bit = 0; bit < kBits; ++bit)
        if (massnahmen & (1u << bit)) r.value += TheSchluessel().punkte[static_cast<int>(regeln)][bit];
    return r;
}

TableValue ModernisierungsWert(ModernisierungsRegeln regeln, ModernisierungsTabelle tabelle, int l, int alter, int variante) {
    TableValue r;
    if (!TheSchluessel().fehler.empty()) {
        r.missing = NichtGeladen();
        return r;
    }
    // The key must be built just as in LiesRestnutzung: rules, table, total useful life.
    const auto it = TheSchluessel().baender.find({static_cast<int>(regeln), static_cast<int>(tabelle), l});
    if (it == TheSchluessel().baender.end()) {
        r.found = true;  // no table for this total useful life: nothing is lengthened or shifted
        return r;
    }
    const int band = alter < 0 ? 0 : alter;  // a negative age reads the first band
    for (const Band& b : it->second) {
        if (band < b.von || (b.bis && band > *b.bis)) continue;
        // Any `variante` other than 0 reads the second column.
        const std::optional<int>& w = b.wert[variante != 0 ? 1 : 0];
        r.found = true;
        // The subtraction uses `alter` itself: with `l` 80 and age 30, an unset cell gives 50.
        r.value = w ? *w : l - alter;
        return r;
    }
    // Reached when the age lies before the first band, because later bands have no gaps and the
    // last one is open.
    r.missing = "Modernisierung: kein Tabellenwert für " + std::to_string(l) + " Jahre Gesamtnutzungsdauer und ein Alter von " +
                std::to_string(alter) + " Jahren";
    return r;
}

const std::string& BewertungsschluesselFehler() { return TheSchluessel().fehler; }

std::string PruefeBewertungsschluessel(std::string_view p142, std::string_view gewichte, std::string_view punkte,
                                       std::string_view restnutzung) {
    // Works on a Tabellen value of its own, which is discarded after the message has been taken.
    return Laden(p142, gewichte, punkte, restnutzung).fehler;
}

}  // namespace law
