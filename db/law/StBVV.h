// The fee regulation for tax advisers (StBVV) as far as the declarations of both modules need it:
// the frame of § 24 Abs. 1 Nr. 12 (inheritance tax return) and Nr. 13 (gift tax return) and the
// full fee of Tabelle A (Anlage 1), read from data/law/stbvv_*.csv, dated rows with their
// sources. § 41 Satz 1 StBVV: the fee follows the regulation in force on the day the order was given; a
// day before the first state held is reported as missing, never filled in, and a day after the
// text was last read is marked, since a later change may not be held.
#pragma once

#include <string>

#include "law/Date.h"
#include "law/TableValue.h"

namespace law {

// The frame of one item of § 24 Abs. 1 StBVV at a date.
struct Gebuehrenrahmen {
    bool found = false;
    std::string missing;  // empty when found
    int zehntelVon = 0;   // the least and the highest share of the full fee, in tenths
    int zehntelBis = 0;
    double mindestwert = 0;       // euro: the least Gegenstandswert
    std::string taetigkeit;       // the work as the regulation names it
    std::string gegenstandswert;  // what the Gegenstandswert is
    std::string quelle;
    // Not empty when the frame of the state in force is not held and a later state's frame is
    // taken instead: the result rests on it and says so.
    std::string hinweis;
};

// The state of the regulation in force on a day, named as a client reads it.
struct StBVVFassung {
    bool found = false;
    std::string missing;      // empty when found
    std::string bezeichnung;  // "StBVV, Tabelle A in der Fassung ab 1.7.2025"
    std::string quelle;       // the amending regulation
    // Not empty for a day after the held text was last read: a later change may apply.
    std::string hinweis;
    // Not empty when a later state of the regulation came into force after the order: under a
    // standing agreement in text form of a year or more the state of the order holds only to the
    // end of the year of that change, the later one after it (§ 41 Satz 2 StBVV). Whether such
    // an agreement exists the program does not know, so the proposal names the rule.
    std::string dauervereinbarung;
};
StBVVFassung StBVVFassungAm(const Date& auftrag);

// § 24 Abs. 1 Nr. `nummer` StBVV (12 or 13) in force on `auftrag`.
Gebuehrenrahmen StBVVRahmen(int nummer, const Date& auftrag);

// The full fee (10/10, euro) of Tabelle A for a Gegenstandswert in euro, by the table in force on
// `auftrag`: the first line whose value reaches it, above the last line the fee per started step
// of the Mehrbetrag lines added. Missing for a date the table does not hold, a value of 0 or
// less, or a table that failed its load check.
TableValue StBVVVolleGebuehr(double gegenstandswert, const Date& auftrag);

// The source of Tabelle A in force on `auftrag` ("" when none is held).
std::string StBVVQuelle(const Date& auftrag);

// The first failed check of the StBVV tables (German); empty when they loaded.
const std::string& StBVVFehler();
// The same checks over given file texts, for tests of damaged tables: the first failure or "".
// Without `fassungen` the names of the states are not checked.
std::string PruefeStBVV(std::string_view tabelleA, std::string_view mehrbetrag, std::string_view p24, std::string_view fassungen = {});

}  // namespace law
