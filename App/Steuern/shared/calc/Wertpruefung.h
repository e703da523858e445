// Values no entry can hold, found in the records a run read: an amount outside the amount range
// or no finite number, a date that is no calendar date, a negative amount where no entry can be
// negative. One check for the inheritance and the gift run; each value is named as the form
// labels it, with the record's number.
#pragma once

#include <string>
#include <vector>

class MapBase;
class PtBase;
class PtObject;

namespace steuercalc {

// A value no entry can hold: the line that names it.
struct UngueltigerWertEingabe {
    std::string klasse;  // the record class, or "unbekannt"
    std::string name;    // the record's own description, empty when it has none
    std::string feld;    // the member, or empty when the layout does not name it
    unsigned long long oid = 0;
    enum class Art { Datum, Betrag, Prozent, Negativ } art = Art::Betrag;
    int index = 0;  // the member's index among its kind
    double zahl = 0;
    int tag = 0, monat = 0, jahr = 0;
};
// "Wertpapiere "Depot" (Nummer 17), Steuerwert: der Wert ... liegt außerhalb ...": record and
// field by their form labels where the table knows them, else by class and member.
std::string UngueltigerWertText(const UngueltigerWertEingabe& e);

// Whether no entry of the member `feld` of the record class `klasse` can be negative. The forms
// and lists refuse a negative amount typed there by this, and the check below refuses one stored.
bool NieNegativ(const std::string& klasse, const std::string& feld);
// The same for the amount at `betrag`, a member of the record `satz`.
bool NieNegativ(MapBase& satz, const double* betrag);
// The same for the amount member `feld` of the record class R (asked of a record without an
// object, which only lends the member's place).
template <class R>
bool NieNegativ(double R::*feld) {
    R muster;
    return NieNegativ(muster, &(muster.*feld));
}

// The lines for every such value in the records of `db` in memory that `root` reaches (at most
// 20); empty when there is none.
std::vector<std::string> UngueltigeWerte(PtBase& db, const PtObject* root);

}  // namespace steuercalc
