// Loading, checks and lookups of the dated inheritance tax figures and the § 27 percentages.
#include "law/ErbStBetraege.h"

#include <cmath>
#include <cstdio>
#include <iterator>
#include <optional>
#include <vector>

#include "benvar/CTBetrag.h"
#include "law/Waehrung.h"
#include "law/internal/Csv.h"
#include "law/internal/EmbeddedData.h"

namespace law {

namespace {

using internal::Csv;

// Parses three embedded CSV texts into one shared, checked set of tables and answers lookups by
// figure and date from it. TheBetraege builds that set on first use; the first failed check
// empties it and leaves only the message, so the value lookups then report missing with that text.
// Dated lookups go through ZeileAm, which picks the row in force, and differ in the units they
// accept and in what they do with the value. A row keeps its own unit because one figure may
// change currency between two rows. The § 27 percentages carry no dates and are read directly by
// year.
enum class Einheit { DM, Euro, Prozent, Jahre, Zahl };

// Names in the file, in the order of Groesse.
constexpr const char* kNamen[] = {
    "p13a_freibetrag",
    "p13a_abzugsbetrag",
    "p13a_abzugsbetrag_sperrfrist",
    "p13a_bewertungsabschlag",
    "verschonungsabschlag",
    "optionsverschonung",
    "behaltensfrist",
    "behaltensfrist_option",
    "p19a_entlastung",
    "p13a_schwellenwert",
    "p13c_schritt",
    "p13c_grenze",
    "erbfallkosten_pauschbetrag",
    "p17_ehegatte",
    "p17_kind_bis5",
    "p17_kind_bis10",
    "p17_kind_bis15",
    "p17_kind_bis20",
    "p17_kind_bis27",
    "p16_beschraenkte_pflicht",
    "p13_hausrat",
    "p13_andere_gegenstaende",
    "p13_nr9_pflege",
    "verwaltungsvermoegen_grenze",
    "verwaltungsvermoegen_grenze_option",
    "vorwegabschlag_hoechstsatz",
    "p13a_abzugsbetrag_minderung",
    // bewg_betraege.csv from here
    "bewg_abschlag_raeumliche_verbindung",
    "bewg_mindest_restnutzungsdauer",
    "bewg_alterswertminderung_hoechst",
    "bewg_bodenwert_anteil",
    "bewg_bodenwert_anteil_sonderfall",
    "bewg_gebaeudewert_anteil_erbbaurecht",
    "bewg_gebaeudewert_anteil_im_bau",
    "bewg_gfz_koeffizient_wurzel",
    "bewg_gfz_koeffizient_linear",
    "bewg_gfz_koeffizient_fest",
};
// The assertion compares counts only. The order has to be kept in step with Groesse by hand,
// because a position in kNamen serves both as the enum value and as the index into `zeilen`.
constexpr int kAnzahl = static_cast<int>(std::size(kNamen));
static_assert(kAnzahl == static_cast<int>(Groesse::BewGGfzKoeffizientFest) + 1, "one name per figure");
// The figures of erbst_betraege.csv come first, those of bewg_betraege.csv after them.
constexpr int kErstesBewG = static_cast<int>(Groesse::BewGAbschlagRaeumlicheVerbindung);

// The value stays in the unit the file gives; conversion to a fraction or another currency happens
// at lookup, not at load.
struct Zeile {
    Date ab;  // empty: from the oldest law held
    double wert = 0;
    Einheit einheit = Einheit::Euro;
    std::string quelle;
};

// `p27` has 11 slots so that a year count of 1 to 10 is the index itself; slot 0 stays empty.
struct BetraegeTabellen {
    std::vector<Zeile> zeilen[kAnzahl];  // by Groesse, ascending by first day
    std::optional<double> p27[11];       // by "not more than n years"
    std::string fehler;                  // first failed check, German
};

bool LiesDatum(std::string_view zelleText, Date& out) {
    // sscanf reads up to a terminating zero, which a cell of the table text has not.
    const std::string zelle(zelleText);
    // An empty cell is valid and becomes 0/0/0, which compares before every real date, so such a
    // row applies from the beginning.
    if (zelle.empty()) {
        out = Date{};
        return true;
    }
    int y = 0, m = 0, d = 0;
    char rest = 0;
    // The trailing %c must find nothing: "2009-01-01x" gives four conversions and "2009-01" only
    // two, and both are refused.
    if (std::sscanf(zelle.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &rest) != 3 || m < 1 || m > 12 || d < 1 || d > 31) return false;
    out = Date{y, m, d};
    return true;
}

bool LiesEinheit(std::string_view zelle, Einheit& out) {
    if (zelle == "DM")
        out = Einheit::DM;
    else if (zelle == "EUR")
        out = Einheit::Euro;
    else if (zelle == "Prozent")
        out = Einheit::Prozent;
    else if (zelle == "Jahre")
        out = Einheit::Jahre;
    else if (zelle == "Zahl")
        out = Einheit::Zahl;
    else
        return false;
    return true;
}

// The -1 for an unknown name is below any `von`, so the range check in LiesBetraege turns it into
// an error before it is used as an index.
int Index(std::string_view name) {
    for (int i = 0; i < kAnzahl; ++i)
        if (name == kNamen[i]) return i;
    return -1;
}

// The file's text parsed; false with a message naming the file when it is absent or malformed.
bool BetraegeOeffne(const char* datei, std::string_view text, Csv& csv, std::vector<std::string>& fehler) {
    std::string err;
    if (text.empty()) {
        fehler.push_back(std::string(datei) + ": Datei fehlt");
        return false;
    }
    if (!internal::ParseCsv(text, csv, err)) {
        fehler.push_back(std::string(datei) + " " + err);
        return false;
    }
    return true;
}

// The figures `von` to `bis` - 1 of Groesse from one file.
void LiesBetraege(std::string_view text, const char* datei, int von, int bis, BetraegeTabellen& t, std::vector<std::string>& fehler) {
    Csv csv;
    // The message is already in `fehler` here, so the caller sees the failure through that list
    // and needs no return value.
    if (!BetraegeOeffne(datei, text, csv, fehler)) return;
    const int cg = csv.Column("groesse"), cd = csv.Column("gilt_ab"), cw = csv.Column("wert"), ce = csv.Column("einheit"),
              cq = csv.Column("quelle");
    if (cg < 0 || cd < 0 || cw < 0 || ce < 0 || cq < 0) {
        fehler.push_back(std::string(datei) + ": Spalten groesse, gilt_ab, wert, einheit und quelle erwartet");
        return;
    }
    for (size_t i = 0; i < csv.rows.size(); ++i) {
        const auto& r = csv.rows[i];
        const std::string wo = std::string(datei) + " Zeile " + std::to_string(csv.lines[i]) + ": ";
        const int g = Index(r[cg]);
        Zeile z;
        std::optional<double> v;
        // Also refuses a known name in the wrong file: a valuation figure in erbst_betraege.csv
        // has an index at or above `bis`.
        if (g < von || g >= bis) {
            fehler.push_back(wo + "unbekannte Größe '" + std::string(r[cg]) + "'");
            return;
        }
        // Written as !(*v > 0) rather than *v <= 0, the test also refuses a NaN. The calls to the
        // right fill `z` as they check it, so `z` is complete only once the whole condition has
        // passed.
        if (!internal::ParseNumber(r[cw], v) || !v || !(*v > 0) || !LiesDatum(r[cd], z.ab) || !LiesEinheit(r[ce], z.einheit) ||
            r[cq].empty()) {
            fehler.push_back(wo +
                             "ein positiver Wert, ein Datum (JJJJ-MM-TT oder leer), die Einheit DM, EUR, Prozent, Jahre oder Zahl "
                             "und eine Quelle erwartet");
            return;
        }
        if ((z.einheit == Einheit::Prozent && *v > 100) || (z.einheit == Einheit::Jahre && *v > 50)) {
            fehler.push_back(wo + "Prozentsatz über 100 oder Frist über 50 Jahre");
            return;
        }
        std::vector<Zeile>& zeilen = t.zeilen[g];
        // Dates must rise strictly, so a repeated date fails, and an empty date can stand only in
        // the first row. ZeileAm relies on this order: it takes the last match as the latest row
        // and back() as the newest.
        if (!zeilen.empty() && (z.ab.IsEmpty() || z.ab <= zeilen.back().ab)) {
            fehler.push_back(wo + "Zeilen einer Größe nach aufsteigendem Datum, nur die erste ohne Datum");
            return;
        }
        // Deutsche Mark only before the euro law, euro only from it on.
        const bool vorEuro = Vor(Periode::Euro, z.ab, LeeresDatum::AltesRecht);
        // An undated euro row passes, since without a first day it cannot be placed before the
        // euro; a euro row dated 1996 fails, as does a DM row dated 2002 or later. Percentages,
        // years and plain numbers are not affected.
        if ((z.einheit == Einheit::DM && !vorEuro) || (z.einheit == Einheit::Euro && vorEuro && !z.ab.IsEmpty())) {
            fehler.push_back(wo + "Beträge in DM bis zum 31.12.2001, in EUR ab dem 01.01.2002");
            return;
        }
        z.wert = *v;
        z.quelle = r[cq];
        zeilen.push_back(z);
    }
    // Each figure needs at least one row, because ZeileAm calls back() on its list without testing
    // for an empty one.
    for (int g = von; g < bis; ++g)
        if (t.zeilen[g].empty()) {
            fehler.push_back(std::string(datei) + ": keine Zeile für '" + kNamen[g] + "'");
            return;
        }
}

void LiesP27(std::string_view text, BetraegeTabellen& t, std::vector<std::string>& fehler) {
    const char* datei = "erbst_p27.csv";
    Csv csv;
    if (!BetraegeOeffne(datei, text, csv, fehler)) return;
    const int cv = csv.Column("mehr_als_jahre"), cb = csv.Column("bis_jahre"), cp = csv.Column("prozent"), cq = csv.Column("quelle");
    if (cv < 0 || cb < 0 || cp < 0 || cq < 0) {
        fehler.push_back(std::string(datei) + ": Spalten mehr_als_jahre, bis_jahre, prozent und quelle erwartet");
        return;
    }
    // `bisher` is the end of the previous step and must equal the start of the next one, which
    // rules out gaps and overlaps. `letzter` starts at 101 so that a first step of 100 percent
    // still counts as falling.
    int bisher = 0;
    double letzter = 101;
    for (size_t i = 0; i < csv.rows.size(); ++i) {
        const auto& r = csv.rows[i];
        std::optional<double> von, bis, p;
        // Steps without gaps from 0 to 10 years, the percentage falling with each step.
        if (!internal::ParseNumber(r[cv], von) || !internal::ParseNumber(r[cb], bis) || !internal::ParseNumber(r[cp], p) || !von || !bis ||
            !p || *von != bisher || *bis <= *von || *bis > 10 || *bis != static_cast<int>(*bis) || !(*p > 0) || !(*p < letzter) ||
            r[cq].empty()) {
            fehler.push_back(std::string(datei) + " Zeile " + std::to_string(csv.lines[i]) +
                             ": lückenlose Stufen von 0 bis 10 Jahren mit fallendem Prozentsatz und Quelle erwartet");
            return;
        }
        // Spreads a step over its years: one from 6 to 8 fills slots 7 and 8, as "more than 6"
        // begins with the seventh year. The check above keeps `bis` whole and at most 10, hence
        // within the array.
        for (int n = bisher + 1; n <= static_cast<int>(*bis); ++n) t.p27[n] = *p;
        bisher = static_cast<int>(*bis);
        letzter = *p;
    }
    // Also catches a table without data rows, where `bisher` is still 0.
    if (bisher != 10) fehler.push_back(std::string(datei) + ": die Stufen enden nicht bei 10 Jahren");
}

// The two texts are parameters so that the same checks can run on other contents;
// bewg_betraege.csv is taken from the embedded data in either case. Each file is read only if the
// ones before it passed, so at most one message is collected.
BetraegeTabellen BetraegeLaden(std::string_view betraege, std::string_view p27) {
    BetraegeTabellen t;
    std::vector<std::string> fehler;
    LiesBetraege(betraege, "erbst_betraege.csv", 0, kErstesBewG, t, fehler);
    if (fehler.empty()) LiesBetraege(internal::EmbeddedFile("bewg_betraege.csv"), "bewg_betraege.csv", kErstesBewG, kAnzahl, t, fehler);
    if (fehler.empty()) LiesP27(p27, t, fehler);
    if (!fehler.empty()) {
        // Drops rows read before the failure, so that no lookup can answer from a half-filled set.
        t = BetraegeTabellen{};
        t.fehler = fehler.front();
    }
    return t;
}

const BetraegeTabellen& TheBetraege() {
    // A function-local static is initialised once, even with concurrent first calls, and lives to
    // the end of the program. The row pointers from ZeileAm and the reference from
    // ErbStBetraegeFehler depend on that.
    static const BetraegeTabellen t = BetraegeLaden(internal::EmbeddedFile("erbst_betraege.csv"), internal::EmbeddedFile("erbst_p27.csv"));
    return t;
}

std::string DatumText(const Date& d) {
    if (d.IsEmpty()) return "ohne Datum";
    char text[16];
    std::snprintf(text, sizeof text, "%02d.%02d.%04d", d.day, d.month, d.year);
    return text;
}

// The row of `g` in force at `date`; nullptr with `missing` set when there is none.
const Zeile* ZeileAm(Groesse g, const Date& date, LeeresDatum leer, std::string& missing) {
    if (!TheBetraege().fehler.empty()) {
        missing = "Gesetzliche Beträge (erbst_betraege.csv, bewg_betraege.csv, erbst_p27.csv) nicht geladen: " + TheBetraege().fehler;
        return nullptr;
    }
    const std::vector<Zeile>& zeilen = TheBetraege().zeilen[static_cast<int>(g)];
    const Zeile* gefunden = nullptr;
    // With NeuesRecht the empty date means the newest row. Otherwise it goes through the loop as
    // 0/0/0 and can match only an undated row.
    if (date.IsEmpty() && leer == LeeresDatum::NeuesRecht) {
        gefunden = &zeilen.back();
    } else {
        // No break, since the rows ascend and the last match is the latest. With an undated row
        // and one from 2009-01-01, the date 2008-12-31 takes the first and 2009-01-01 the second.
        for (const Zeile& z : zeilen)
            if (z.ab <= date) gefunden = &z;
    }
    // Reached when the first row is dated later than `date`: a figure that starts in 2009 has no
    // value for 2008.
    if (!gefunden)
        missing = std::string("Gesetzlicher Wert '") + kNamen[static_cast<int>(g)] + "' für den " + DatumText(date) + " nicht vorhanden";
    return gefunden;
}

}  // namespace

TableValue Gesetzeswert(Groesse g, const Date& date, LeeresDatum leer) {
    TableValue r;
    if (const Zeile* z = ZeileAm(g, date, leer, r.missing)) {
        r.found = true;
        r.value = z->wert;
    }
    return r;
}

TableValue Gesetzesanteil(Groesse g, const Date& date, LeeresDatum leer) {
    TableValue r;
    const Zeile* z = ZeileAm(g, date, leer, r.missing);
    if (!z) return r;
    // The unit is that of the row in force, so the same figure could pass at one date and be
    // refused at another.
    if (z->einheit != Einheit::Prozent) {
        r.missing = std::string("Gesetzlicher Wert '") + kNamen[static_cast<int>(g)] + "' ist kein Prozentsatz";
        return r;
    }
    r.found = true;
    r.value = z->wert / 100;
    return r;
}

TableValue Gesetzesbetrag(Groesse g, const Date& date, bool inEuro, LeeresDatum leer) {
    TableValue r;
    const Zeile* z = ZeileAm(g, date, leer, r.missing);
    if (!z) return r;
    if (z->einheit != Einheit::DM && z->einheit != Einheit::Euro) {
        r.missing = std::string("Gesetzlicher Wert '") + kNamen[static_cast<int>(g)] + "' ist kein Betrag";
        return r;
    }
    double betrag = z->wert;
    // At most one of the two conversions applies. At 1.95583 DM per euro, a row of 500000 DM read
    // for a euro declaration becomes 255645.94.
    if (z->einheit == Einheit::DM && inEuro) betrag /= kDMJeEuro;
    if (z->einheit == Einheit::Euro && !inEuro) betrag *= kDMJeEuro;
    r.found = true;
    // Rounds unconverted amounts as well, so every result has at most two decimals.
    r.value = CTBetrag(betrag).dKaufmaennischRunden(2);
    return r;
}

TableValue GfzUmrechnungskoeffizient(double gfz, const Date& date, LeeresDatum leer) {
    TableValue r;
    // The order fixes the meaning of k: factor of the root, linear factor, constant. All three are
    // read at the same date, and one missing part makes the whole coefficient missing.
    const Groesse teile[] = {Groesse::BewGGfzKoeffizientWurzel, Groesse::BewGGfzKoeffizientLinear, Groesse::BewGGfzKoeffizientFest};
    double k[3] = {};
    for (int i = 0; i < 3; ++i) {
        const Zeile* z = ZeileAm(teile[i], date, leer, r.missing);
        if (!z) return r;
        if (z->einheit != Einheit::Zahl) {
            r.missing = std::string("Gesetzlicher Wert '") + kNamen[static_cast<int>(teile[i])] + "' ist keine Zahl";
            return r;
        }
        k[i] = z->wert;
    }
    r.found = true;
    // With coefficients 0.5, 0.25 and 0.25, a `gfz` of 4 gives 1 + 1 + 0.25 = 2.25. `gfz` must not
    // be negative, as the root has no real value there.
    r.value = k[0] * std::sqrt(gfz) + k[1] * gfz + k[2];
    return r;
}

std::string GesetzeswertQuelle(Groesse g, const Date& date, LeeresDatum leer) {
    std::string missing;
    const Zeile* z = ZeileAm(g, date, leer, missing);
    // The reason for a missing row is dropped: a failed load and a date without a figure both give
    // the empty string.
    return z ? z->quelle : std::string();
}

TableValue MehrfacherwerbProzent(int jahre) {
    TableValue r;
    // The load error comes first because the emptied set would otherwise look like a year without
    // a percentage. The range test must stay ahead of the array access in the same condition.
    if (!TheBetraege().fehler.empty()) {
        r.missing = "§ 27 ErbStG (erbst_p27.csv) nicht geladen: " + TheBetraege().fehler;
    } else if (jahre < 1 || jahre > 10 || !TheBetraege().p27[jahre]) {
        r.missing = "§ 27 Abs. 1 ErbStG: kein Prozentsatz für " + std::to_string(jahre) + " Jahre";
    } else {
        r.found = true;
        r.value = *TheBetraege().p27[jahre];
    }
    return r;
}

const std::string& ErbStBetraegeFehler() { return TheBetraege().fehler; }

// Builds a separate set and discards it, leaving the shared one untouched. A failure in the
// embedded bewg_betraege.csv is reported here too.
std::string PruefeErbStBetraege(std::string_view betraege, std::string_view p27) { return BetraegeLaden(betraege, p27).fehler; }

}  // namespace law
