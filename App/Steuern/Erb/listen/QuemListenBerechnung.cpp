// The inheritance module's calculation annexes of capital values: recurring benefits and usufructs
// (list 13), other recurring liabilities (18), capital claims (8) over the shared printouts, and
// the pension benefits of one acquirer (23).
#include <string>

#include "ERBErben.h"
#include "ERBSNKWkBezuegePerson.h"
#include "ERBStErklAlternative.h"
#include "ERBVersFb.h"
#include "ListenFolge.h"
#include "QuemListenSammeln.h"

using namespace steuerlisten;

namespace {
constexpr const char* kZeile = "Listzeile";
constexpr const char* kHinweis = "Hinweis";
}  // namespace

// Valued at the alternative's taxation date. The sum cell is cleared first, as in the other
// annexes here, so this list names no cell for a sum.
bool SammleKapitalforderungenBerechnung(ERBStErklAlternative& alt, ListenInhalt& out) {
    out.m_SummeZelle.clear();
    return SammleBerechnungKapitalforderungen(alt.m_objSetERBKapFord, alt.m_Besteuerungszeitpunkt,
                                              "Berechnung des Gegenwartswerts von Kapitalforderungen", out);
}

bool SammleBezuegeBerechnung(ERBStErklAlternative& alt, ListenInhalt& out) {
    out.m_SummeZelle.clear();
    return SammleBerechnungBezuege(alt.m_objSetERBWkBezuege, alt.m_Besteuerungszeitpunkt, alt.m_bBerechnungRecht2009 != 0,
                                   BezuegeDruckart{}, "Berechnung der Ansprüche aus wiederkehrenden Bezügen und Nutzungen", out);
}

// Shares the printout of the recurring benefits, but reads the other liabilities and switches
// aufteilung off; the law flag is passed on in the same way.
bool SammleSonstVerbBerechnung(ERBStErklAlternative& alt, ListenInhalt& out) {
    out.m_SummeZelle.clear();
    return SammleBerechnungBezuege(alt.m_objSetERBSonstVerb, alt.m_Besteuerungszeitpunkt, alt.m_bBerechnungRecht2009 != 0,
                                   BezuegeDruckart{.aufteilung = false},
                                   "Berechnung der Nachlassverbindlichkeiten aus sonstigen Verbindlichkeiten", out);
}

// Recalculates each pension record of the acquirer in place, then prints it as a section: heading,
// persons, note, the basis of the value and the capital value.
bool SammleVersbezBerechnung(ERBStErklAlternative& alt, ERBErben& e, ListenInhalt& out) {
    out.m_SummeZelle.clear();
    // at() throws when out has no part, so the caller must have created the first one.
    ListenTeil& teil = out.m_Teile.at(0);
    teil.m_Titel = {{"Titel", "Berechnung des Kapitalwerts des Versorgungsbezugs"}};
    Folge f(teil);
    bool ok = true;
    const int rc = e.m_objSetERBVersFb.ForEach([&](ERBVersFb& v) {
        // Set before Calc, so that the record carries the alternative's choice of law as 1 or 0
        // when it is computed.
        v.m_nOptionRecht2009 = alt.m_bBerechnungRecht2009 != 0 ? 1 : 0;
        v.Calc(alt.m_Besteuerungszeitpunkt, &e);
        if (!v.m_Lesefehler.ok()) {
            out.m_Fehler =
                "Der Versorgungsbezug '" + v.m_Zahlungsverpflichteter.Str() + "' konnte nicht berechnet werden: " + v.m_Lesefehler.message;
            ok = false;
            // Leaves only this record's callback, before any of its rows is filed; ok keeps the
            // failure for the return value.
            return;
        }
        const int kopf = f.Kopf("Abschnitt", {{"Spalte 1 fett", v.m_Zahlungsverpflichteter.Str()},
                                              {"Spalte 1", Laufzeit(v.m_wLaufzeit, v.m_NaechsteRate, v.m_LetzteRate)}});
        // Persons are listed only for a lifelong term. A failure here sets no text; that follows
        // after the loop.
        if (wahl::Ist(v.m_wLaufzeit, ERBVersFb::kLebenslang) && !Personen(v.m_objSetERBSNKWkBezuegePerson, f, kopf, false)) ok = false;
        // An incomplete computation is no failure: the note is printed and the figures still
        // follow.
        if (!v.CalcVollstaendig()) f.Zeile(kHinweis, {{"Spalte 1", Vorlaeufig(v.GetCalcFehler(), false)}}, kopf);
        // A nonzero manual value takes precedence, then a nonzero lump sum; otherwise the annual
        // amount and its multiplier are shown.
        if (v.m_KapitalwertManuell != 0) {
            f.Zeile(kZeile, {{"Spalte 1 fett", "Selbst ermittelter Kapitalwert"}, {"Spalte 2 fett", Betrag(v.m_KapitalwertManuell)}}, kopf);
        } else if (v.m_Einmalbetrag == 0) {
            f.Zeile(kZeile, {{"Spalte 1 fett", "Jahresbetrag"}, {"Spalte 2 fett", Zahl(v.m_Jahreswert)}}, kopf);
            f.Zeile(kZeile, {{"Spalte 1", "Vervielfältiger"}, {"Spalte 2", Dn(v.m_Multiplikator, 3)}}, kopf);
            // The product is formed for display only, e.g. 1,000 * 9.5 = 9,500; the capital value
            // printed below comes from the record.
            f.Zeile(kZeile,
                    {{"Spalte 1", Zahl(v.m_Jahreswert) + " * " + Dn(v.m_Multiplikator, 3) + " = " +
                                      Zahl(v.m_Jahreswert * v.m_Multiplikator) + ", abgerundet"}},
                    kopf);
        } else {
            f.Zeile(kZeile, {{"Spalte 1 fett", "Einmalbetrag"}, {"Spalte 2 fett", Zahl(v.m_Einmalbetrag)}}, kopf);
        }
        f.Zeile(kZeile, {{"Spalte 1 fett", "Kapitalwert"}, {"Spalte 2 fett", Betrag(v.m_Kapitalwert)}}, kopf);
    });
    // Keeps a more specific message already set by a record.
    if (rc != 0 && out.m_Fehler.empty())
        out.m_Fehler = "Ein Versorgungsbezug konnte nicht gelesen werden: " + e.m_objSetERBVersFb.ReadErrorFor(rc).message;
    // Without a message, ok can only be false through Personen, since a failed Calc sets its own
    // text.
    if (!ok && out.m_Fehler.empty()) out.m_Fehler = "Eine Person eines Versorgungsbezugs konnte nicht gelesen werden.";
    return rc == 0 && ok;
}
