// Loading and dated lookup of the fallback rates of §§ 188 and 193 BewG. Each file covers one law
// period; the load check holds its first and last day against the law-period service, so that a
// rate is never read on a date its law did not cover.
#include "law/Zinssaetze.h"

#include <cstdio>
#include <optional>

#include "law/LawPeriod.h"
#include "law/internal/Csv.h"

namespace law {

namespace {

using internal::Csv;

struct Zinszeile {
    Date ab, bis;  // bis empty: open
    std::string vorschrift, art;
    double satz = 0;
};

struct Zinstabellen {
    std::vector<Zinszeile> zeilen;
    std::vector<std::string> errors;
};

bool ZinsDatum(std::string_view zelle, Date& out) {
    out = Date{};
    if (zelle.empty()) return true;
    const std::string cell(zelle);
    int y = 0, m = 0, d = 0;
    char rest = 0;
    if (std::sscanf(cell.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &rest) != 3 || m < 1 || m > 12 || d < 1 || d > 31) return false;
    out = Date{y, m, d};
    return true;
}

// One file: every row valid from `ab` to `bis` (empty: open), ten rates (four of § 188, six of
// § 193), each kind once per paragraph.
void LadeZinsdatei(const char* datei, const Date& ab, const Date& bis, Zinstabellen& t) {
    Csv csv;
    if (!internal::OpenEmbeddedCsv(datei, csv, t.errors)) return;
    const int cab = csv.Column("gilt_ab"), cbis = csv.Column("gilt_bis"), cv = csv.Column("vorschrift"), ca = csv.Column("art"),
              cz = csv.Column("zinssatz"), cq = csv.Column("quelle");
    if (cab < 0 || cbis < 0 || cv < 0 || ca < 0 || cz < 0 || cq < 0) {
        t.errors.push_back(std::string(datei) + ": Spalten gilt_ab, gilt_bis, vorschrift, art, zinssatz und quelle erwartet");
        return;
    }
    int p188 = 0, p193 = 0;
    const size_t vorher = t.zeilen.size();
    for (size_t i = 0; i < csv.rows.size(); ++i) {
        const auto& r = csv.rows[i];
        Zinszeile z;
        std::optional<double> satz;
        const bool ok = ZinsDatum(r[cab], z.ab) && ZinsDatum(r[cbis], z.bis) && internal::ParseNumber(r[cz], satz) && satz && *satz > 0 &&
                        *satz < 100 && (r[cv] == "p188" || r[cv] == "p193") && !r[ca].empty() && !r[cq].empty();
        if (!ok || z.ab != ab || z.bis != bis) {
            t.errors.push_back(std::string(datei) + " Zeile " + std::to_string(csv.lines[i]) +
                               ": ungültig oder nicht im Zeitraum der Datei");
            continue;
        }
        z.vorschrift = r[cv];
        z.art = r[ca];
        z.satz = *satz;
        for (size_t k = vorher; k < t.zeilen.size(); ++k)
            if (t.zeilen[k].vorschrift == z.vorschrift && t.zeilen[k].art == z.art)
                t.errors.push_back(std::string(datei) + ": " + z.vorschrift + " " + z.art + " doppelt");
        ++(z.vorschrift == "p188" ? p188 : p193);
        t.zeilen.push_back(std::move(z));
    }
    if (p188 != 4 || p193 != 6) t.errors.push_back(std::string(datei) + ": 4 und 6 Zinssätze erwartet");
}

const Zinstabellen& Zinsen() {
    static const Zinstabellen t = [] {
        Zinstabellen s;
        LadeZinsdatei("bewg_zinssaetze_2009.csv", ErsterTag(Periode::Recht2009), LetzterTagVor(Periode::Bewertung2023), s);
        LadeZinsdatei("bewg_zinssaetze_2023.csv", ErsterTag(Periode::Bewertung2023), Date{}, s);
        return s;
    }();
    return t;
}

const char* Zinsschluessel(Zinsart art) {
    switch (art) {
        case Zinsart::EinUndZweifamilienhaus:
            return "efh";
        case Zinsart::Mietwohngrundstueck:
            return "mietwohn";
        case Zinsart::GemischtBis50:
            return "gemischt_bis50";
        case Zinsart::GemischtUeber50:
            return "gemischt_ueber50";
        case Zinsart::SonstigesBebautes:
            return "sonstige";
        default:
            return "geschaeft";
    }
}

std::string Zinstag(const Date& d) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d.%02d.%04d", d.day, d.month, d.year);
    return text;
}

TableValue Zinssatz(const char* vorschrift, const char* name, Zinsart art, const Date& stichtag) {
    const Zinstabellen& t = Zinsen();
    if (!t.errors.empty()) return TableValue{false, 0.0, "Zinssätze nicht geladen: " + t.errors.front()};
    // The empty date reads as the newest law, as everywhere in the plot valuation.
    const Date tag = stichtag.IsEmpty() ? ErsterTag(PeriodeAm(stichtag, LeeresDatum::NeuesRecht)) : stichtag;
    const std::string schluessel = Zinsschluessel(art);
    for (const Zinszeile& z : t.zeilen)
        if (z.vorschrift == vorschrift && z.art == schluessel && tag >= z.ab && (z.bis.IsEmpty() || tag <= z.bis))
            return TableValue{true, z.satz, {}};
    // Before 2009, or a kind the paragraph does not name.
    return TableValue{false, 0.0, std::string(name) + " nennt für diese Grundstücksart zum " + Zinstag(tag) + " keinen Zinssatz"};
}

}  // namespace

TableValue Liegenschaftszinssatz(Zinsart art, const Date& stichtag) { return Zinssatz("p188", "§ 188 Abs. 2 BewG", art, stichtag); }
TableValue Erbbauzinssatz(Zinsart art, const Date& stichtag) { return Zinssatz("p193", "§ 193 Abs. 4 BewG", art, stichtag); }

const std::vector<std::string>& ZinssatzFehler() { return Zinsen().errors; }

}  // namespace law
