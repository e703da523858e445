// Loading, checks and lookups of the StBVV tables (Tabelle A with its Mehrbetrag lines, § 24 Abs.
// 1 Nr. 12 and 13).
#include "law/StBVV.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

#include "law/internal/Csv.h"
#include "law/internal/EmbeddedData.h"

namespace law {

// Kept in a namespace of its own: the library builds its files together, and these short names
// are taken in other files of it.
namespace stbvv {

using internal::Csv;

// One line of Tabelle A: `gebuehr` is the full fee for a value up to and including `bis` that lies
// above the line before.
struct StufeA {
    double bis = 0, gebuehr = 0;
};
// The part of a value above `ueber`, up to `bis`, costs `gebuehr` for each started `schritt`, on
// top of the fee of the last StufeA.
struct Mehrbetrag {
    double ueber = 0;
    std::optional<double> bis;  // none: no upper limit
    double schritt = 0, gebuehr = 0;
};
// `r` is stored ready for return, with `found` already true, so a lookup by `nummer` only copies
// it.
struct Rahmen {
    int nummer = 0;
    Gebuehrenrahmen r;
};
// One state of the regulation: the rows of one `gilt_ab`.
struct StbvvFassung {
    Date ab;
    std::vector<StufeA> stufen;
    std::vector<Mehrbetrag> mehr;
    // Items are matched by `nummer`; a state may hold none for an item, and StBVVRahmen then looks
    // in the later states.
    std::vector<Rahmen> rahmen;
    // Source of Tabelle A for this state, taken from the last of its rows read.
    std::string quelle;
    std::string bezeichnung, verordnung;  // the name on a client's paper and the amending act
    Date gelesen;                         // the day the text was last read (latest state only)
};
// Either the states or an error: when `fehler` is set, Laden has emptied `fassungen`, so a lookup
// must check `fehler` first.
struct StbvvTabellen {
    std::vector<StbvvFassung> fassungen;  // ascending by first day
    std::string fehler;
};

// Accepts year-month-day and leaves `out` unchanged on failure. Month and day are checked against
// 1 to 12 and 1 to 31 only, not against the length of the month.
bool LiesDatum(std::string_view zelleText, Date& out) {
    // sscanf reads up to a terminating zero, which a cell of the table text has not.
    const std::string zelle(zelleText);
    int y = 0, m = 0, d = 0;
    char rest = 0;
    // The trailing %c catches surplus text: "2025-07-01" gives 3 conversions and passes,
    // "2025-07-01x" gives 4 and is refused.
    if (std::sscanf(zelle.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &rest) != 3 || m < 1 || m > 12 || d < 1 || d > 31) return false;
    out = Date{y, m, d};
    return true;
}

// Two-digit day and month, "01.07.2025", for messages and notes; KurzesDatum writes the same day
// without leading zeros.
std::string DatumText(const Date& d) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d.%02d.%04d", d.day, d.month, d.year);
    return text;
}

// The day as the regulation's titles print it: "1.7.2025".
std::string KurzesDatum(const Date& d) { return std::to_string(d.day) + "." + std::to_string(d.month) + "." + std::to_string(d.year); }

// The state of `t` that starts on `ab`, made when it is new; nullptr when `ab` lies before the
// last state already read (rows by ascending date).
StbvvFassung* FassungAb(StbvvTabellen& t, const Date& ab) {
    // Rows of one state must stand together, since only the last state is compared. The returned
    // pointer goes into the vector and is good only until the next state is added, so callers
    // fetch it anew for each row.
    if (!t.fassungen.empty() && t.fassungen.back().ab == ab) return &t.fassungen.back();
    if (!t.fassungen.empty() && ab < t.fassungen.back().ab) return nullptr;
    // The initialisers follow the member order of StbvvFassung; a member added in the middle
    // shifts them.
    t.fassungen.push_back(StbvvFassung{ab, {}, {}, {}, {}, {}, {}, {}});
    return &t.fassungen.back();
}

// Parses `text` and appends to `idx` the position of each name in `spalten`, in that order.
// Callers therefore read c[0], c[1] and so on by the order of their own list, whatever the column
// order in the file; `idx` must come in empty.
bool Oeffne(const char* datei, std::string_view text, Csv& csv, const std::vector<const char*>& spalten, std::vector<int>& idx,
            std::string& fehler) {
    std::string err;
    // An empty text counts as a missing file, so it is reported as such and not as missing
    // columns.
    if (text.empty()) {
        fehler = std::string(datei) + ": Datei fehlt";
        return false;
    }
    if (!internal::ParseCsv(text, csv, err)) {
        fehler = std::string(datei) + " " + err;
        return false;
    }
    for (const char* s : spalten) {
        idx.push_back(csv.Column(s));
        if (idx.back() < 0) {
            fehler = std::string(datei) + ": Spalte " + s + " fehlt";
            return false;
        }
    }
    return true;
}

// An unreadable cell and a cell without a number both give nullopt. Where the two must be told
// apart, as for the open upper limit in LiesMehrbetrag, ParseNumber is called directly.
std::optional<double> Zahl(std::string_view zelle) {
    std::optional<double> v;
    if (!internal::ParseNumber(zelle, v)) return std::nullopt;
    return v;
}

// Start of an error message, with the line number the parser recorded for the row and not the row
// index.
std::string Zeile(const char* datei, const Csv& csv, size_t i) {
    return std::string(datei) + " Zeile " + std::to_string(csv.lines[i]) + ": ";
}

// Tabelle A: rising values with rising fees, per state.
std::string LiesTabelleA(std::string_view text, StbvvTabellen& t) {
    const char* datei = "stbvv_tabelle_a.csv";
    Csv csv;
    std::vector<int> c;
    std::string fehler;
    if (!Oeffne(datei, text, csv, {"gilt_ab", "gegenstandswert_bis", "volle_gebuehr", "quelle"}, c, fehler)) return fehler;
    for (size_t i = 0; i < csv.rows.size(); ++i) {
        const auto& r = csv.rows[i];
        Date ab;
        const auto bis = Zahl(r[c[1]]), gebuehr = Zahl(r[c[2]]);
        StbvvFassung* f = LiesDatum(r[c[0]], ab) ? FassungAb(t, ab) : nullptr;
        // The negated comparisons also refuse a NaN, which a plain `<= 0` would let through.
        if (!f || !bis || !gebuehr || !(*bis > 0) || !(*gebuehr > 0) || r[c[3]].empty())
            return Zeile(datei, csv, i) + "Datum (aufsteigend), positiver Wert, positive Gebühr und Quelle erwartet";
        // StBVVVolleGebuehr takes the first line that reaches the value, so values must rise
        // strictly within a state. The comparison starts afresh with each state.
        if (!f->stufen.empty() && (*bis <= f->stufen.back().bis || *gebuehr <= f->stufen.back().gebuehr))
            return Zeile(datei, csv, i) + "Gegenstandswert und Gebühr steigen nicht";
        f->stufen.push_back({*bis, *gebuehr});
        f->quelle = r[c[3]];
    }
    return {};
}

// The Mehrbetrag lines: each starts where the one before ends, the first at the last value of
// Tabelle A; only the last has no upper limit.
std::string LiesMehrbetrag(std::string_view text, StbvvTabellen& t) {
    const char* datei = "stbvv_tabelle_a_mehrbetrag.csv";
    Csv csv;
    std::vector<int> c;
    std::string fehler;
    if (!Oeffne(datei, text, csv, {"gilt_ab", "ueber", "bis", "je_angefangene", "gebuehr", "quelle"}, c, fehler)) return fehler;
    for (size_t i = 0; i < csv.rows.size(); ++i) {
        const auto& r = csv.rows[i];
        Date ab;
        Mehrbetrag m;
        const auto ueber = Zahl(r[c[1]]), schritt = Zahl(r[c[3]]), gebuehr = Zahl(r[c[4]]);
        std::optional<double> bis;
        // `bisGut` tells whether the cell was readable; `bis` without a value then means no upper
        // limit, which is allowed here.
        const bool bisGut = internal::ParseNumber(r[c[2]], bis);
        StbvvFassung* f = nullptr;
        if (LiesDatum(r[c[0]], ab))
            for (StbvvFassung& k : t.fassungen)
                if (k.ab == ab) f = &k;
        if (!f || f->stufen.empty() || !ueber || !bisGut || !schritt || !(*schritt > 0) || !gebuehr || !(*gebuehr > 0) || r[c[5]].empty())
            return Zeile(datei, csv, i) + "Datum einer Fassung der Tabelle A, Grenzen, Schritt, Gebühr und Quelle erwartet";
        // After an open line there is no end to continue from; the -1 stands in for it, and the
        // last condition below refuses any row that follows one.
        const double anfang = f->mehr.empty() ? f->stufen.back().bis : f->mehr.back().bis.value_or(-1);
        if (*ueber != anfang || (bis && *bis <= *ueber) || (!f->mehr.empty() && !f->mehr.back().bis))
            return Zeile(datei, csv, i) + "die Stufen schließen nicht aneinander an";
        f->mehr.push_back({*ueber, bis, *schritt, *gebuehr});
    }
    // Each state needs at least one Mehrbetrag line and an open last one; otherwise a value above
    // the last limit would be charged only up to that limit.
    for (const StbvvFassung& f : t.fassungen)
        if (f.mehr.empty() || f.mehr.back().bis) return std::string(datei) + ": die Fassung vom " + DatumText(f.ab) + " endet nicht offen";
    return {};
}

std::string LiesP24(std::string_view text, StbvvTabellen& t) {
    const char* datei = "stbvv_p24.csv";
    Csv csv;
    std::vector<int> c;
    std::string fehler;
    if (!Oeffne(datei, text, csv,
                {"gilt_ab", "nummer", "taetigkeit", "zehntel_von", "zehntel_bis", "mindestwert", "gegenstandswert", "quelle"}, c, fehler))
        return fehler;
    for (size_t i = 0; i < csv.rows.size(); ++i) {
        const auto& r = csv.rows[i];
        Date ab;
        const auto nr = Zahl(r[c[1]]), von = Zahl(r[c[3]]), bis = Zahl(r[c[4]]), min = Zahl(r[c[5]]);
        StbvvFassung* f = nullptr;
        if (LiesDatum(r[c[0]], ab))
            for (StbvvFassung& k : t.fassungen)
                if (k.ab == ab) f = &k;
        // The frame must lie within 1 to 30 tenths with the lower end not above the upper; both
        // may be equal, and a minimum value of 0 is allowed.
        if (!f || !nr || !von || !bis || !min || !(*von >= 1) || *bis < *von || *bis > 30 || *min < 0 || r[c[2]].empty() || r[c[7]].empty())
            return Zeile(datei, csv, i) + "Datum einer Fassung der Tabelle A, Nummer, Rahmen in Zehnteln, Mindestwert und Quelle erwartet";
        Rahmen rahmen;
        rahmen.nummer = static_cast<int>(*nr);
        // Positional as well: found, missing, the two tenths, minimum value, activity, meaning of
        // the value, source. `hinweis` is left empty, which marks a frame held for its own state.
        rahmen.r = {true,
                    {},
                    static_cast<int>(*von),
                    static_cast<int>(*bis),
                    *min,
                    std::string(r[c[2]]),
                    std::string(r[c[6]]),
                    std::string(r[c[7]])};
        f->rahmen.push_back(rahmen);
    }
    return {};
}

// The names of the states: one row per state of Tabelle A; only the latest has the day its text
// was read (an order after it may fall under a change not held).
std::string LiesFassungen(std::string_view text, StbvvTabellen& t) {
    const char* datei = "stbvv_fassungen.csv";
    Csv csv;
    std::vector<int> c;
    std::string fehler;
    if (!Oeffne(datei, text, csv, {"gilt_ab", "bezeichnung", "gelesen_am", "quelle"}, c, fehler)) return fehler;
    for (size_t i = 0; i < csv.rows.size(); ++i) {
        const auto& r = csv.rows[i];
        Date ab, gelesen;
        StbvvFassung* f = nullptr;
        if (LiesDatum(r[c[0]], ab))
            for (StbvvFassung& k : t.fassungen)
                if (k.ab == ab) f = &k;
        // The states ascend by date since LiesTabelleA, so the last element is the latest state.
        const bool letzte = f == &t.fassungen.back();
        // A name already set means a second row for the same state. The latest state needs a
        // reading day not before its first day; an earlier state must leave that cell empty.
        if (!f || !f->bezeichnung.empty() || r[c[1]].empty() || r[c[3]].empty() ||
            (letzte ? !LiesDatum(r[c[2]], gelesen) || gelesen < ab : !r[c[2]].empty()))
            return Zeile(datei, csv, i) +
                   "Datum einer Fassung der Tabelle A (einmal), Bezeichnung, Quelle und nur bei der letzten Fassung das Lesedatum "
                   "erwartet";
        f->bezeichnung = r[c[1]];
        f->verordnung = r[c[3]];
        // Stays the empty date for the earlier states; StBVVFassungAm relies on this to give its
        // note for the latest state alone.
        f->gelesen = gelesen;
    }
    for (const StbvvFassung& f : t.fassungen)
        if (f.bezeichnung.empty()) return std::string(datei) + ": die Fassung vom " + DatumText(f.ab) + " hat keine Bezeichnung";
    return {};
}

// Tabelle A must be read first, because it creates the states and the other three readers only
// look them up by date. The first failure stops the loading; without `fassungen` the names are not
// read or checked.
StbvvTabellen Laden(std::string_view a, std::string_view mehr, std::string_view p24, std::optional<std::string_view> fassungen) {
    StbvvTabellen t;
    std::string fehler = LiesTabelleA(a, t);
    if (fehler.empty()) fehler = LiesMehrbetrag(mehr, t);
    if (fehler.empty()) fehler = LiesP24(p24, t);
    if (fehler.empty() && fassungen) fehler = LiesFassungen(*fassungen, t);
    if (!fehler.empty()) {
        // Discards what was read before the failure, so that no fee is computed from a partly
        // loaded set.
        t = StbvvTabellen{};
        t.fehler = fehler;
    }
    return t;
}

const StbvvTabellen& Daten() {
    // Loaded once, on first use, and kept unchanged until the program ends; the pointers FassungAm
    // returns and the reference from StBVVFehler rest on that.
    static const StbvvTabellen t =
        Laden(internal::EmbeddedFile("stbvv_tabelle_a.csv"), internal::EmbeddedFile("stbvv_tabelle_a_mehrbetrag.csv"),
              internal::EmbeddedFile("stbvv_p24.csv"), internal::EmbeddedFile("stbvv_fassungen.csv"));
    return t;
}

// The state in force on `auftrag`; nullptr with `missing` set when there is none.
const StbvvFassung* FassungAm(const Date& auftrag, std::string& missing) {
    const StbvvTabellen& t = Daten();
    if (!t.fehler.empty()) {
        missing = "Gebührentabellen der StBVV nicht geladen: " + t.fehler;
        return nullptr;
    }
    const StbvvFassung* gefunden = nullptr;
    // No break: the states ascend, so the last match is the one in force. If the latest state
    // starts on 1.7.2025, an order of 30.6.2025 gets the one before it and an order of 1.7.2025
    // the latest.
    for (const StbvvFassung& f : t.fassungen)
        if (!auftrag.IsEmpty() && f.ab <= auftrag) gefunden = &f;
    if (!gefunden) {
        missing = auftrag.IsEmpty()
                      ? std::string("StBVV: ohne Auftragsdatum ist keine Fassung bestimmt")
                      : "StBVV: für einen Auftrag vom " + DatumText(auftrag) +
                            " ist die damals geltende Tabelle A nicht hinterlegt (hinterlegt ab " + DatumText(t.fassungen.front().ab) + ")";
    }
    return gefunden;
}

}  // namespace stbvv

using stbvv::FassungAm;
using stbvv::Mehrbetrag;
using stbvv::Rahmen;
using stbvv::StbvvFassung;
using stbvv::StufeA;

// Looks for the item in the state in force first and only then in later ones, nearest first. An
// earlier state is not consulted.
Gebuehrenrahmen StBVVRahmen(int nummer, const Date& auftrag) {
    Gebuehrenrahmen r;
    const StbvvFassung* f = FassungAm(auftrag, r.missing);
    if (!f) return r;
    for (const Rahmen& k : f->rahmen)
        if (k.nummer == nummer) return k.r;
    // The wording of § 24 in force then is not held: the next later state's frame is taken, and
    // the result says so, for a fee resting on it may differ.
    for (const StbvvFassung& spaeter : stbvv::Daten().fassungen) {
        // Skips the state in force and those before it, so the first hit is the nearest later
        // state that holds the item.
        if (!(f->ab < spaeter.ab)) continue;
        for (const Rahmen& k : spaeter.rahmen) {
            if (k.nummer != nummer) continue;
            // The copy replaces the whole result, so `hinweis` must be set after it.
            r = k.r;
            r.hinweis = "Vorläufig: § 24 Abs. 1 Nr. " + std::to_string(nummer) + " StBVV in der Fassung ab " + stbvv::KurzesDatum(f->ab) +
                        " ist nicht hinterlegt; Rahmen und Mindestgegenstandswert sind der Fassung ab " + stbvv::KurzesDatum(spaeter.ab) +
                        " entnommen und vor Rechnungsstellung zu prüfen.";
            return r;
        }
    }
    r.missing = "StBVV: § 24 Abs. 1 Nr. " + std::to_string(nummer) + " ist nicht hinterlegt";
    return r;
}

StBVVFassung StBVVFassungAm(const Date& auftrag) {
    StBVVFassung r;
    const StbvvFassung* f = FassungAm(auftrag, r.missing);
    if (!f) return r;
    r.found = true;
    r.bezeichnung = f->bezeichnung;
    r.quelle = f->verordnung;
    // An order on the reading day itself gets no note; the day after does.
    if (!f->gelesen.IsEmpty() && f->gelesen < auftrag)
        r.hinweis = "Der Auftrag vom " + stbvv::DatumText(auftrag) + " liegt nach dem Stand der hinterlegten StBVV (" +
                    stbvv::DatumText(f->gelesen) + "); eine spätere Änderung der Verordnung ist nicht berücksichtigt.";
    // Only the next later state matters, hence the break. With an order of 1.3.2025 and the next
    // state from 1.7.2025, the text names 31.12.2025 as the last day of the older state.
    for (const StbvvFassung& spaeter : stbvv::Daten().fassungen) {
        if (!(f->ab < spaeter.ab)) continue;
        r.dauervereinbarung =
            "Besteht mit dem Auftraggeber eine Vereinbarung in Textform über auszuführende Tätigkeiten mit einer "
            "Geltungsdauer von mindestens einem Jahr, gilt diese Fassung nur bis zum 31.12." +
            std::to_string(spaeter.ab.year) + "; danach ist die Vergütung nach der " + spaeter.bezeichnung +
            " zu berechnen (§ 41 Satz 2 StBVV).";
        break;
    }
    return r;
}

TableValue StBVVVolleGebuehr(double gegenstandswert, const Date& auftrag) {
    TableValue r;
    const StbvvFassung* f = FassungAm(auftrag, r.missing);
    if (!f) return r;
    // Infinity must be stopped here as well: it would run through to the open Mehrbetrag line and
    // give an infinite fee.
    if (!std::isfinite(gegenstandswert) || !(gegenstandswert > 0)) {
        r.missing = "StBVV Tabelle A: kein positiver Gegenstandswert";
        return r;
    }
    r.found = true;
    // The limit is inclusive: a value equal to `bis` takes the fee of that line, one cent more
    // moves on to the next line or to the Mehrbetrag.
    for (const StufeA& s : f->stufen)
        if (gegenstandswert <= s.bis) {
            r.value = s.gebuehr;
            return r;
        }
    // "je angefangene 50 000 Euro": every started step counts in full.
    r.value = f->stufen.back().gebuehr;
    // The lines add up: a value beyond a limited line pays that line's full range and then its
    // share of the next. They ascend without gaps, so the first line not exceeded ends the sum.
    for (const Mehrbetrag& m : f->mehr) {
        if (gegenstandswert <= m.ueber) break;
        const double teil = (m.bis ? std::min(gegenstandswert, *m.bis) : gegenstandswert) - m.ueber;
        // Steps are counted per line with the plain ceiling, not the tolerant one of
        // law/Rounding.h. For a line above 500000 in steps of 50000, a value of 600000 gives 2
        // steps and 600001 gives 3.
        r.value += m.gebuehr * std::ceil(teil / m.schritt);
    }
    return r;
}

// The reason for a missing state is dropped here; StBVVFassungAm reports it for the same day.
std::string StBVVQuelle(const Date& auftrag) {
    std::string missing;
    const StbvvFassung* f = FassungAm(auftrag, missing);
    return f ? f->quelle : std::string();
}

const std::string& StBVVFehler() { return stbvv::Daten().fehler; }

// Runs Laden on the given texts alone and leaves the tables held by Daten untouched. Empty
// `fassungen` skips the name check, while any of the other three being empty is reported as a
// missing file.
std::string PruefeStBVV(std::string_view tabelleA, std::string_view mehrbetrag, std::string_view p24, std::string_view fassungen) {
    return stbvv::Laden(tabelleA, mehrbetrag, p24, fassungen.empty() ? std::nullopt : std::optional(fassungen)).fehler;
}

}  // namespace law
