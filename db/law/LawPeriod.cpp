// The period of a date from the one table of law changes, and the notice for taxation dates after
// the law this system knows.
#include "law/LawPeriod.h"

#include <cstdio>
#include <iterator>

namespace law {

namespace {

constexpr bool TabelleGeordnet() {
    for (size_t i = 0; i < std::size(kRechtswechsel); ++i) {
        if (static_cast<size_t>(kRechtswechsel[i].periode) != i + 1) return false;
        if (i > 0 && !(kRechtswechsel[i - 1].ab < kRechtswechsel[i].ab)) return false;
    }
    return static_cast<size_t>(Periode::NachRechtsstand) == std::size(kRechtswechsel);
}
static_assert(TabelleGeordnet(), "one row per period after Vor1996, in order of the first day");
// The newest period of the known law, read for a declaration without a date: the row before the
// end of the known law in the table, so that a period added to the table is the newest at once.
constexpr Periode kNeuestePeriode = kRechtswechsel[std::size(kRechtswechsel) - 2].periode;
static_assert(static_cast<int>(kNeuestePeriode) + 1 == static_cast<int>(Periode::NachRechtsstand),
              "the newest period is the one before the end of the known law");

constexpr int TageImMonat(int jahr, int monat) {
    constexpr int kTage[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool schalt = (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0;
    return monat == 2 && schalt ? 29 : kTage[monat - 1];
}

constexpr Date NaechsterTag(Date d) {
    if (++d.day <= TageImMonat(d.year, d.month)) return d;
    d.day = 1;
    if (++d.month > 12) {
        d.month = 1;
        ++d.year;
    }
    return d;
}
// The end is written once as a day (kRechtsstandBis) and once as the first day of the last row:
// moving one without the other does not build.
static_assert(kRechtswechsel[std::size(kRechtswechsel) - 1].ab == NaechsterTag(kRechtsstandBis),
              "the end of the known law is the day before its last period");

}  // namespace

Periode PeriodeAm(const Date& d, LeeresDatum leer) {
    if (d.IsEmpty()) return leer == LeeresDatum::NeuesRecht ? kNeuestePeriode : Periode::Vor1996;
    Periode p = Periode::Vor1996;
    for (const Rechtswechsel& w : kRechtswechsel) {
        if (d < w.ab) break;
        p = w.periode;
    }
    return p;
}

Date LetzterTagVor(Periode p) {
    Date d = ErsterTag(p);
    if (d.IsEmpty()) return d;
    if (--d.day > 0) return d;
    if (--d.month == 0) {
        --d.year;
        d.month = 12;
    }
    d.day = TageImMonat(d.year, d.month);
    return d;
}

const char* Quelle(Periode p) { return p == Periode::Vor1996 ? "" : kRechtswechsel[static_cast<int>(p) - 1].quelle; }

bool NachRechtsstand(const Date& taxationDate) { return Ab(Periode::NachRechtsstand, taxationDate, LeeresDatum::AltesRecht); }

std::string RechtsstandHinweis(const Date& taxationDate) {
    if (!NachRechtsstand(taxationDate)) return {};
    char date[16];
    char ende[16];
    std::snprintf(date, sizeof date, "%02d.%02d.%04d", taxationDate.day, taxationDate.month, taxationDate.year);
    std::snprintf(ende, sizeof ende, "%02d.%02d.%04d", kRechtsstandBis.day, kRechtsstandBis.month, kRechtsstandBis.year);
    return std::string("Besteuerungszeitpunkt ") + date + " liegt nach dem " + ende +
           ": Rechtsänderungen danach sind nicht berücksichtigt. Das Ergebnis ist vorläufig.";
}

}  // namespace law
