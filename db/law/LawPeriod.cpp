// Notice for taxation dates after the law this system knows.
#include "law/LawPeriod.h"

#include <cstdio>

namespace law {

bool NachRechtsstand(const Date& taxationDate) { return !taxationDate.IsEmpty() && taxationDate > kRechtsstandBis; }

std::string RechtsstandHinweis(const Date& taxationDate) {
    if (!NachRechtsstand(taxationDate)) return {};
    char date[16];
    std::snprintf(date, sizeof date, "%02d.%02d.%04d", taxationDate.day, taxationDate.month, taxationDate.year);
    return std::string("Besteuerungszeitpunkt ") + date +
           " liegt nach dem 31.12.2023: Rechtsänderungen danach sind nicht berücksichtigt (z. B. der "
           "Pauschbetrag für Erbfallkosten von 15.000 EUR für Erwerbe ab dem 06.12.2024). Das Ergebnis "
           "ist vorläufig.";
}

}  // namespace law
