// Values no entry can hold, found in the records a run read: an amount outside the amount range
// or no finite number, a date that is no calendar date, a negative amount where no entry can be
// negative. One check for the inheritance and the gift run; each value is named as the form
// labels it, with the record's number.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "dervint/Meldungen.h"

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
    enum class Art { Datum, Betrag, Prozent, Negativ, Bereich, Anteil } art = Art::Betrag;
    int index = 0;  // the member's index among its kind
    double zahl = 0;
    int tag = 0, monat = 0, jahr = 0;
    // Bereich: the range the field takes; Anteil: the share's Nenner (zahl is its Zähler).
    dervint::Zahlbereich bereich = {0, 0, false, false, ""};
    double nenner = 0;
    std::string satz;      // the record as its form names it ("Grundstück"), else from the class
    std::string feldname;  // the field as its form labels it, else from the table of labels
};

// A field of a valuation form as the check knows it: record class and member, the record's noun
// and the field's label as the form shows them, and what the field takes. The forms' tables
// give these (bewertungsform::Wertfelder); the check itself knows no form.
struct Wertfeld {
    std::string klasse, feld;
    std::string satz;         // "Grundstück"
    std::string bezeichnung;  // "Fläche (m²)"
    // NurName: a field the forms show but the check does not look at (a date, a computed
    // amount): it is only named by this.
    enum class Art { BetragAbNull, Zahl, Anteil, NurName } art = Art::Zahl;
    dervint::Zahlbereich bereich = {0, 0, false, false, ""};
    std::string nenner;  // Anteil: the member of the share's Nenner (this field is its Zähler)
    // The record's own description ("Grundstück: 10115 Leipzig, Hauptstraße 1"); none: the noun.
    std::function<std::string(MapBase&)> beschreibung;
};
// "Wertpapiere "Depot" (Nummer 17), Steuerwert: der Wert ... liegt außerhalb ...": record and
// field as the user knows them: by the forms' labels where known, by a description for a value
// the program computes, at worst as "Datensatz" and "ein gespeicherter Rechenwert". Never the
// class or member name, which say nothing to the user.
std::string UngueltigerWertText(const UngueltigerWertEingabe& e);
// The same, the record and field named by the valuation forms' fields `felder` where they know them.
std::string UngueltigerWertText(UngueltigerWertEingabe e, const std::vector<Wertfeld>& felder);

// The record as the forms name it ("Grundstück"), for an object in memory with its record;
// empty when there is none or the forms do not name its kind. Never a class name.
std::string SatzName(const PtObject* object);
// The record `oid` of `db` as the forms name it: by the list that holds it where its set names
// its records (a bank balance, though its class is that of the securities), else as above;
// also for a record that is not in memory (damaged) when its list is.
std::string SatzName(PtBase& db, std::int64_t oid);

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

// The lines for the values of the valuation fields `felder` that the record `satz` (in memory)
// holds and its fields cannot take: a negative amount, a number outside its field's range, a
// share that cannot be. `oid`: the record's number in the lines.
std::vector<std::string> UngueltigeBewertungswerte(MapBase& satz, const std::vector<Wertfeld>& felder, unsigned long long oid = 0);

// The fields of the valuation forms as the checks below read them: `derKlasse`, the fields of
// `alle` of one record class, in their order (a NurName one among them is not checked); `alle`,
// every field with its labels, asked for only to name a finding. A run checks the
// classes it has in memory and mostly finds nothing to name: neither list is made for all forms
// before it is needed (bewertungsform::Felder).
struct Feldverzeichnis {
    std::function<const std::vector<Wertfeld>&(const std::string& klasse)> derKlasse;
    std::function<const std::vector<Wertfeld>&()> alle;
};

// The lines for every such value in the records of `db` in memory that `root` reaches (at most
// 20); empty when there is none. `felder`: the fields of the valuation forms, each value of which
// is checked against what its field takes, and named by the form's labels.
std::vector<std::string> UngueltigeWerte(PtBase& db, const PtObject* root, const Feldverzeichnis& felder);
std::vector<std::string> UngueltigeWerte(PtBase& db, const PtObject* root, const std::vector<Wertfeld>& felder = {});
// The stored choices (a valuation form's choice rows) of the records in memory that `root`
// reaches whose word is none of the choice's values, each named with its record and its field as
// the forms label them: "Grundstück ... (Nummer 12), Ermittlung des Bodenwerts: beschädigter Wert
// 3 (...)". A computation names each as a missing entry and its result is provisional.
std::vector<std::string> BeschaedigteWahlen(PtBase& db, const PtObject* root, const Feldverzeichnis& felder);
std::vector<std::string> BeschaedigteWahlen(PtBase& db, const PtObject* root, const std::vector<Wertfeld>& felder = {});

}  // namespace steuercalc
