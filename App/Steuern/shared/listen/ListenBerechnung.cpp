// The calculation annexes of capital values over a set of recurring benefits or capital claims,
// for the lists of both modules.
// Each record first computes itself at the taxation date, as the computation does; the annex
// then writes the figures its value came from. Every formula printed holds with the figures
// printed: the products keep their cents, the record's rounding is a line of its own.
#include "ListenBerechnung.h"

#include <cmath>
#include <string>

#include "ERBSNKKapFord.h"
#include "ERBSNKWkBezuege.h"
#include "ERBSNKWkBezuegePerson.h"
#include "ERBVerteilungsLauf.h"
#include "ListenFolge.h"

using namespace steuerlisten;

namespace {

// Turns the records of a set into the rows of a calculation annex. For each record the walk runs
// Calc first, then writes a heading whose index the record's rows carry, then the figures read
// back from the members Calc filled; the formatting helpers therefore rely on Calc having run.
// Products are multiplied out here from those members, while closing values come straight from the
// record. A failed record or read makes the walk return false with a text in out.m_Fehler, and
// rows written by then stay in the part.
constexpr const char* kZeile = "Listzeile";
constexpr const char* kTitel = "Zwischentitel";
constexpr const char* kHinweis = "Hinweis";

std::string Geschlecht(unsigned short g) { return g == ERBSNKWkBezuegePerson::kMaennlich ? "männlich" : "weiblich"; }

// The capital value of one benefit from the figures its Calc used.
void Kapitalwert(ERBSNKWkBezuege& b, const BezuegeDruckart& art, Folge& f, int kopf) {
    // A capital value entered by hand replaces the whole derivation: one row with the value, and
    // no annual value, multiplier or split, since none of them led to it.
    if (b.m_KapitalwertManuell != 0) {
        f.Zeile(kZeile, {{"Spalte 1 fett", "Selbst ermittelter Kapitalwert"}, {"Spalte 2 fett", Zahl(b.m_Kapitalwert)}}, kopf);
        return;
    }
    const double j = b.m_JahreswertAngesetzt, m = b.m_Multiplikator;
    // The cap is shown for a benefit tied to an asset with a tax value, if the printout wants it.
    // The row prints the division as text but takes the quotient from m_Maximalwert: 186,000 /
    // 18.6 stands beside a maximum of 10,000.
    if (b.m_WGSteuerwert != 0 && art.begrenzung) {
        // The value before the cap appears when the cap really lowered it: 12,000 entered against
        // a maximum of 10,000 prints the row, 9,000 entered does not.
        if (b.m_JahreswertManuell > b.m_Maximalwert)
            f.Zeile(kZeile, {{"Spalte 1 fett", "Jahreswert vor Begrenzung"}, {"Spalte 2 fett", Zahl(b.m_JahreswertManuell)}}, kopf);
        f.Zeile(kTitel, {{"Titel", " "}}, kopf);
        f.Zeile(kTitel, {{"Titel", "Begrenzung des Jahreswert gemäß § 16 BewG"}}, kopf);
        f.Zeile(kZeile,
                {{"Spalte 1", "Wert des Wirtschaftsguts " + Zahl(b.m_WGSteuerwert) + " / 18,6 = "},
                 {art.begrenzungSpalte1a ? "Spalte 1a" : "Spalte 2", Zahl(b.m_Maximalwert)}},
                kopf);
    }
    // Benefits for life differ below in three places: the survivor's annual value, the title of
    // the common part and whether the split is printed.
    const bool lebenslang = wahl::Ist(b.m_wLaufzeit, ERBSNKWkBezuege::kLebenslang);
    f.Zeile(kZeile, {{"Spalte 1 fett", "Anzusetzender Jahreswert"}, {"Spalte 2 fett", Zahl(j)}}, kopf);
    f.Zeile(kTitel, {{"Titel", " "}}, kopf);
    if (art.jahreswertUeberlebender && lebenslang && wahl::Ist(b.m_bBezugsende, gespeichert::Bezugsende::LetzterTod))
        f.Zeile(kZeile, {{"Spalte 1 fett", "Jahreswert des Überlebenden"}, {"Spalte 2 fett", Zahl(b.m_JahreswertUeber)}}, kopf);
    // A multiplier of 0 means there is none for that person, so its row is left out.
    if (b.m_MultiplikatorPerson1 != 0)
        f.Zeile(kZeile, {{"Spalte 1", "Vervielfältiger 1. Person"}, {"Spalte 1a", Dn(b.m_MultiplikatorPerson1, 3)}}, kopf);
    if (b.m_MultiplikatorPerson2 != 0)
        f.Zeile(kZeile, {{"Spalte 1", "Vervielfältiger 2. Person"}, {"Spalte 1a", Dn(b.m_MultiplikatorPerson2, 3)}}, kopf);
    f.Zeile(kTitel, {{"Titel", lebenslang ? "Kapitalwert des gemeinsamen Teils" : "Kapitalwert"}}, kopf);
    // The product is taken from the unrounded factors and printed with its cents: 1,200.50 * 11.5
    // gives 13,805.75. Rounding it here would make the printed formula fail to hold; the rounded
    // value follows in a row of its own.
    f.Zeile(kZeile, {{"Spalte 1", Zahl(j) + " * " + Dn(m, 5) + " = "}, {"Spalte 2", Zahl(j * m)}}, kopf);
    // The survivor's part exactly when the computation added it (§ 14 Abs. 3 BewG).
    const double d = std::fabs(b.m_MultiplikatorPerson1 - b.m_MultiplikatorPerson2);
    // The survivor's part is the annual value after the first death times the difference of the
    // two multipliers: 12.5 and 10 leave 2.5, so 6,000 a year adds 15,000. Without a second
    // multiplier the difference would be the whole first one, and with equal multipliers nothing
    // is left to add, so both cases are excluded.
    const bool ueberlebender = wahl::Ist(b.m_bBezugsende, gespeichert::Bezugsende::LetzterTod) && b.m_MultiplikatorPerson2 != 0 && d != 0;
    if (ueberlebender) {
        f.Zeile(kTitel, {{"Titel", "Kapitalwert des Überlebenden"}}, kopf);
        f.Zeile(kZeile, {{"Spalte 1", Zahl(b.m_JahreswertUeber) + " * " + Dn(d, 5) + " = "}, {"Spalte 2", Zahl(b.m_JahreswertUeber * d)}},
                kopf);
    }
    // Rounded to whole euros, then discounted for the time until the first instalment (§ 12 Abs. 3 BewG).
    if (b.m_FaktorAufschub != 1) {
        // A deferral factor of 1 stands for no deferral here, whereas the capital claims below use
        // 0 for it. The discounted row starts from m_KapitalwertVorAufschub, so the rounded value
        // has to be shown before it.
        f.Zeile(kZeile, {{"Spalte 1", "Kapitalwert, gerundet"}, {"Spalte 2", Betrag(b.m_KapitalwertVorAufschub)}}, kopf);
        f.Zeile(kZeile,
                {{"Spalte 1", "abgezinst bis zur ersten Rate: " + Betrag(b.m_KapitalwertVorAufschub) + " * " + Dn(b.m_FaktorAufschub, 3) +
                                  ", abgerundet"},
                 {"Spalte 2", Betrag(b.m_Kapitalwert)}},
                kopf);
    }
    // The closing value is the one Calc stored, not a sum of the rows above; the caption changes
    // to the total when a survivor's part was printed.
    f.Zeile(kZeile, {{"Spalte 1 fett", ueberlebender ? "Gesamter Kapitalwert" : "Kapitalwert"}, {"Spalte 2 fett", Betrag(b.m_Kapitalwert)}},
            kopf);
    // The split makes sense where the benefit runs until the last death. aufteilungLebenslang
    // selects which kind gets it: false splits the terms other than for life, true the benefits
    // for life.
    if (!art.aufteilung || !wahl::Ist(b.m_bBezugsende, gespeichert::Bezugsende::LetzterTod) || lebenslang != art.aufteilungLebenslang)
        return;
    // Split of the common part between the two persons by the second person's share.
    const double c = b.m_KapitalwertBasis, p = b.m_JahreswertAnteil;
    // Rounded before it is added to a person's part, so that the whole-euro rows add up as
    // printed.
    const double u = std::round(d * b.m_JahreswertUeber);
    // p is the second person's share in percent: a common part of 50,000 with p = 40 gives the
    // first person 30,000 and the second 20,000. Each part is rounded to whole euros by itself.
    const double c1 = std::round((100 - p) * c / 100), c2 = std::round(c * p / 100);
    // The survivor's part goes to the person with the larger multiplier. At most one of the two
    // flags is set; with equal multipliers neither is, and both persons keep just their share of
    // the common part.
    const bool u1 = b.m_MultiplikatorPerson1 > b.m_MultiplikatorPerson2, u2 = b.m_MultiplikatorPerson2 > b.m_MultiplikatorPerson1;
    f.Zeile(kTitel, {{"Titel", "Aufteilung des Kapitalwerts"}}, kopf);
    f.Zeile(kZeile, {{"Spalte 1 fett", "1. Person "}}, kopf);
    f.Zeile(kZeile, {{"Spalte 1", Dn(100 - p, 3) + "% * " + Betrag(c)}, {"Spalte 2", Betrag(c1)}}, kopf);
    if (u1) f.Zeile(kZeile, {{"Spalte 1", "Kapitalwert des Überlebenden"}, {"Spalte 2", Betrag(u)}}, kopf);
    f.Zeile(kZeile, {{"Spalte 1", "Der 1.Person zuzurechnender Kapitalwert"}, {"Spalte 2 fett", Betrag(u1 ? c1 + u : c1)}}, kopf);
    f.Zeile(kTitel, {{"Titel", " "}}, kopf);
    f.Zeile(kZeile, {{"Spalte 1 fett", "2. Person "}}, kopf);
    f.Zeile(kZeile, {{"Spalte 1", Dn(p, 3) + "% * " + Betrag(c)}, {"Spalte 2", Betrag(c2)}}, kopf);
    if (u2) f.Zeile(kZeile, {{"Spalte 1", "Kapitalwert des Überlebenden"}, {"Spalte 2", Betrag(u)}}, kopf);
    f.Zeile(kZeile, {{"Spalte 1", "Der 2.Person zuzurechnender Kapitalwert"}, {"Spalte 2 fett", Betrag(u2 ? c2 + u : c2)}}, kopf);
}

// Computes and prints each benefit in a single walk. Kapitalwert reads the members Calc leaves in
// the record, so the law option, Calc, the error check and the rows have to follow in this order.
bool Bezuege(const PtDate& stichtag, bool recht2009, ERBSNKWkBezuegeSet& set, const BezuegeDruckart& art, Folge& f, ListenInhalt& out) {
    bool ok = true;
    // The values reach their items in one division pass: each heir is recomputed once at its end.
    ERBVerteilungsLauf lauf;
    // The callback returns nothing, so a failed record reports through `ok` and out.m_Fehler,
    // while rc stands for the walk itself. The division pass is declared outside the walk because
    // all Calc calls share it.
    const int rc = set.ForEach([&](ERBSNKWkBezuege& b) {
        // Set before Calc, which computes under the law this option names.
        b.m_nOptionRecht2009 = recht2009 ? 1 : 0;
        b.Calc(stichtag, &lauf);
        // A record that could not be computed gets no heading and no rows; its figures would not
        // belong to a finished calculation.
        if (!b.m_Lesefehler.ok()) {
            out.m_Fehler = "Die Leistung '" + b.m_Bezeichnung.Str() + "' konnte nicht berechnet werden: " + b.m_Lesefehler.message;
            ok = false;
            return;
        }
        const int kopf = f.Kopf("Abschnitt", {{"Spalte 1 fett", b.m_Bezeichnung.Str()},
                                              {"Spalte 1", Laufzeit(b.m_wLaufzeit, b.m_NaechsteRate, b.m_LetzteRate)}});
        // Persons matter for a benefit for life, whose end depends on them. Personen reports a
        // failure without a text; the fallback after the walk supplies one.
        if (wahl::Ist(b.m_wLaufzeit, ERBSNKWkBezuege::kLebenslang) && !Personen(b.m_objSetERBSNKWkBezuegePerson, f, kopf, true)) ok = false;
        if (b.m_bTabellenwertFehlt) f.Zeile(kHinweis, {{"Spalte 1", Vorlaeufig(b.m_TabellenHinweis, b.m_bAngabeFehlt)}}, kopf);
        Kapitalwert(b, art, f, kopf);
    });
    // A text already set by a record names the benefit concerned and is more precise, so the
    // general read error does not replace it.
    if (rc != 0 && out.m_Fehler.empty())
        out.m_Fehler = "Eine Leistung der Liste konnte nicht gelesen werden: " + set.ReadErrorFor(rc).message;
    // Reached with an empty text when Personen failed, the one failure above that sets `ok`
    // without a message.
    if (!ok && out.m_Fehler.empty()) out.m_Fehler = "Eine Person einer Leistung konnte nicht gelesen werden.";
    return rc == 0 && ok;
}

// Parts that are 0 are left out and the plural follows the number: 1 day, 6 months and 2 years
// give "1 Tag 6 Mon. 2 Jahre". A term of 0 throughout gives an empty text.
std::string LaufzeitText(short tage, short monate, short jahre) {
    std::string s;
    if (tage != 0) s += std::to_string(tage) + " Tag" + (tage > 1 ? "e" : "") + " ";
    if (monate != 0) s += std::to_string(monate) + " Mon. ";
    if (jahre != 0) s += std::to_string(jahre) + " Jahr" + (jahre > 1 ? "e" : "");
    return s;
}

// The interest loss or gain of a claim (§ 12 Abs. 1 BewG: below 3 % and above 9 % a year).
void Zinsdifferenz(ERBSNKKapFord& k, bool raten, Folge& f, int kopf) {
    // The caller comes here for low and high interest claims alone, so whatever is not low is
    // high.
    const bool niedrig = k.m_nBewertung == ERBSNKKapFord::kNiedrigverzinslich;
    const double n = k.m_Nennbetrag, r = k.m_Zinssatz;
    // The rate is the distance to the nearer limit and comes out positive on both sides: 100,000
    // at 1 % lacks 2 %, at 11 % exceeds by 2 %, and either way the yearly difference is 2,000.
    const double satz = niedrig ? 3 - r : r - 9, jahr = satz * n / 100;
    // The capitalised difference is taken from the record, since for instalments it cannot be
    // rebuilt from the yearly difference and one multiplier.
    const double differenz = niedrig ? k.m_Zinsverlust : k.m_Zinsgewinn;
    const std::string wort = niedrig ? "Zinsverlust" : "Zinsgewinn";
    f.Zeile(kTitel, {{"Titel", niedrig ? "Niedrig verzinsliche Forderung" : "Hoch verzinsliche Forderung"}}, kopf);
    f.Zeile(kZeile, {{"Spalte 1", "1. " + wort}}, kopf);
    f.Zeile(kZeile,
            {{"Spalte 1", niedrig ? "3 % - Zinssatz " + Dn(r, 2) + " % = Zinsverlust " + Dn(satz, 2) + " %, Betrag"
                                  : "Zinssatz " + Dn(r, 2) + " % - 9 % = Zinsgewinn " + Dn(satz, 2) + " %, Betrag"},
             {"Spalte 2", Zahl(jahr)}},
            kopf);
    f.Zeile(kZeile, {{"Spalte 1", "2. Kapitalisierter " + wort}}, kopf);
    // A claim repaid at once: the yearly difference times the multiplier of its term. Repaid in
    // instalments or deferred, the difference follows the instalment tables: its figures stand
    // in the key data.
    if (!raten)
        f.Zeile(kZeile, {{"Spalte 1", wort + " " + Zahl(jahr) + " * Vervielfältiger " + Dn(k.m_Faktor, 3)}, {"Spalte 2", Zahl(differenz)}},
                kopf);
    else
        f.Zeile(kZeile, {{"Spalte 1", "Kapitalisierter " + wort + " der Raten"}, {"Spalte 2", Zahl(differenz)}}, kopf);
    f.Zeile(kZeile, {{"Spalte 1", "3. Gegenwartswert"}}, kopf);
    f.Zeile(kZeile, {{"Spalte 1", "Nennbetrag"}, {"Spalte 1a", Zahl(n)}}, kopf);
    // The sign stands in the caption and the amount is printed as stored. A nominal of 100,000
    // with a loss of 9,000 leads to 91,000 in the closing row.
    f.Zeile(kZeile, {{"Spalte 1", niedrig ? "- Zinsverlust" : "+ Zinsgewinn"}, {"Spalte 1a", Zahl(differenz)}}, kopf);
    f.Zeile(kZeile, {{"Spalte 1 fett", "= Gegenwartswert, gerundet"}, {"Spalte 2 fett", Betrag(k.m_Wert)}}, kopf);
}

// Works like Bezuege: Calc first, then the heading, the notice and the rows. An entered value ends
// a record early; otherwise the valuation kind chooses the formula.
bool Kapitalforderungen(ERBSNKKapFordSet& set, const PtDate& stichtag, Folge& f, ListenInhalt& out) {
    bool ok = true;
    // The values reach their items in one division pass: each heir is recomputed once at its end.
    ERBVerteilungsLauf lauf;
    const int rc = set.ForEach([&](ERBSNKKapFord& k) {
        k.Calc(stichtag, &lauf);
        if (!k.m_Lesefehler.ok()) {
            out.m_Fehler = "Die Kapitalforderung '" + k.m_Bezeichnung.Str() + "' konnte nicht berechnet werden: " + k.m_Lesefehler.message;
            ok = false;
            return;
        }
        const bool raten = wahl::Ist(k.m_bTilgungsart, gespeichert::Tilgungsart::InRaten);
        const int kopf = f.Kopf("Abschnitt", {{"Spalte 1", k.m_Bezeichnung.Str()}});
        // The key data explain a calculation by instalments, so they are dropped when an entered
        // value makes that calculation irrelevant.
        if (raten && k.m_WertManuell == 0) {
            const ERBSNKKapWAng& w = k.m_objERBSNKKapWAng;
            f.Zeile(kTitel, {{"Titel", "Eckdaten"}}, kopf);
            f.Zeile(kZeile, {{"Spalte 1", "Anzahl der Raten"}, {"Spalte 1a", Betrag(w.m_nAnzahlRaten)}}, kopf);
            f.Zeile(kZeile, {{"Spalte 1", "Höhe der Rate"}, {"Spalte 1a", Zahl(w.m_HoeheDerRate)}}, kopf);
            f.Zeile(kZeile, {{"Spalte 1", "Fälligkeit nächste Rate"}, {"Spalte 1a", Datum(w.m_NaechsteRate)}}, kopf);
            f.Zeile(kZeile, {{"Spalte 1", "Fälligkeit letzte Rate"}, {"Spalte 1a", Datum(w.m_LetzteRate)}}, kopf);
            f.Zeile(kZeile,
                    {{"Spalte 1", "Laufzeit"}, {"Spalte 1a", LaufzeitText(k.m_nLaufzeitTage, k.m_nLaufzeitMonate, k.m_nLaufzeitJahre)}},
                    kopf);
            f.Zeile(kZeile, {{"Spalte 1", "Vervielfältiger"}, {"Spalte 1a", Dn(k.m_Faktor, 3)}}, kopf);
            if (k.m_FaktorAufschub != 0)
                f.Zeile(kZeile, {{"Spalte 1", "Vervielfältiger Aufschub"}, {"Spalte 1a", Dn(k.m_FaktorAufschub, 3)}}, kopf);
        }
        // Stands ahead of the check for an entered value, so the notice is printed in that case
        // too.
        if (k.m_bTabellenwertFehlt) f.Zeile(kHinweis, {{"Spalte 1", Vorlaeufig(k.m_TabellenHinweis, k.m_bAngabeFehlt)}}, kopf);
        // Returns from the callback and so ends this record alone, past the switch and the common
        // closing row.
        if (k.m_WertManuell != 0) {
            f.Zeile(kZeile, {{"Spalte 1 fett", "Selbst ermittelter Wert"}, {"Spalte 2 fett", Betrag(k.m_Wert)}}, kopf);
            return;
        }
        switch (k.m_nBewertung) {
            case ERBSNKKapFord::kUnverzinslich: {
                const ERBSNKKapWAng& w = k.m_objERBSNKKapWAng;
                f.Zeile(kTitel, {{"Titel", "Unverzinsliche Forderung"}}, kopf);
                if (!raten) {
                    f.Zeile(kZeile,
                            {{"Spalte 1", "Nennbetrag " + Zahl(k.m_Nennbetrag) + " * Vervielfältiger " + Dn(k.m_Faktor, 3) + " ="},
                             {"Spalte 2", Zahl(k.m_Nennbetrag * k.m_Faktor)}},
                            kopf);
                    break;
                }
                // The base is the product of number and amount: 12 instalments of 500 give 6,000.
                // A multiplier of 4.5 makes 27,000, and a deferral factor of 0.9 then 24,300. None
                // of these steps is rounded in between; the closing row shows the rounded value.
                const double a = w.m_nAnzahlRaten * w.m_HoeheDerRate;
                f.Zeile(kZeile, {{"Spalte 1", "Tilgungszeitraum"}}, kopf);
                f.Zeile(kZeile, {{"Spalte 1", "Jahreswert"}, {"Spalte 1a", Zahl(a)}}, kopf);
                f.Zeile(kZeile, {{"Spalte 1", "(Anzahl der Raten * Ratenbetrag)"}}, kopf);
                f.Zeile(kZeile,
                        {{"Spalte 1", "Jahreswert " + Zahl(a) + " * Vervielfältiger " + Dn(k.m_Faktor, 3) + " ="},
                         {"Spalte 2", Zahl(a * k.m_Faktor)}},
                        kopf);
                if (k.m_FaktorAufschub != 0)
                    f.Zeile(kZeile,
                            {{"Spalte 1",
                              "abgezinst bis zur nächsten Rate: " + Zahl(a * k.m_Faktor) + " * " + Dn(k.m_FaktorAufschub, 3) + " ="},
                             {"Spalte 2", Zahl(a * k.m_Faktor * k.m_FaktorAufschub)}},
                            kopf);
                break;
            }
            case ERBSNKKapFord::kNiedrigverzinslich:
            case ERBSNKKapFord::kHochverzinslich:
                // Zinsdifferenz writes its own closing row, hence the return: a break would print
                // the present value a second time.
                Zinsdifferenz(k, raten, f, kopf);
                return;
            default:
                f.Zeile(kZeile, {{"Spalte 1", "Nennbetrag (keine Ab- oder Aufzinsung)"}, {"Spalte 2", Zahl(k.m_Nennbetrag)}}, kopf);
                break;
        }
        // Shared end of the cases that leave the switch by break: interest-free claims and those
        // taken at their nominal value.
        f.Zeile(kZeile, {{"Spalte 1 fett", "Gegenwartswert, gerundet"}, {"Spalte 2 fett", Betrag(k.m_Wert)}}, kopf);
    });
    if (rc != 0 && out.m_Fehler.empty())
        out.m_Fehler = "Eine Kapitalforderung konnte nicht gelesen werden: " + set.ReadErrorFor(rc).message;
    return rc == 0 && ok;
}

}  // namespace

namespace steuerlisten {

// The two dates enter the text for a fixed term alone. A stored value that is none of the known
// kinds is reported as damaged together with its raw value, instead of passing for some valid
// kind.
std::string Laufzeit(const benvar::Gewaehlt<unsigned short, gespeichert::Laufzeit>& laufzeit, const PtDate& naechste,
                     const PtDate& letzte) {
    std::string s = "Bezugsdauer  ";
    const std::optional<gespeichert::Laufzeit> art = wahl::Lies(laufzeit);
    if (!art) return s + "beschädigt (gespeicherter Wert " + wahl::WortText(laufzeit) + ")";
    switch (*art) {
        case ERBSNKWkBezuege::kLebenslang:
            return s + "lebenslänglich";
        case ERBSNKWkBezuege::kBefristet:
            return s + "von " + Datum(naechste) + " bis " + Datum(letzte);
        case ERBSNKWkBezuege::kUnbestimmt:
            return s + "unbestimmte Dauer";
        case ERBSNKWkBezuege::kImmerwaehrend:
            return s + "immer während";
        default:
            return s;
    }
}

// The title is written before the walk and so appears even if no person follows. A read error
// returns false without a text, which leaves the wording to the caller.
bool Personen(ERBSNKWkBezuegePersonSet& set, Folge& f, int kopf, bool rollen) {
    f.Zeile(kTitel, {{"Titel", "Angaben zu den Personen, mit deren Tod das Recht erlischt"}}, kopf);
    int n = 0, gedruckt = 0;
    const int rc = set.ForEach([&](ERBSNKWkBezuegePerson& p) {
        // Counted before the role check, so that a skipped person keeps its number: with roles 0,
        // 1 and 1 the printed persons are the 2nd and the 3rd.
        ++n;
        if (rollen && p.m_nRolle == 0) return;
        // The blank row separates persons and is tied to the printed count, not to n; otherwise a
        // skipped first person would leave a gap under the title.
        if (rollen && gedruckt > 0) f.Zeile(kTitel, {{"Titel", " "}}, kopf);
        ++gedruckt;
        const std::string name = p.m_Name.Str() + ", " + p.m_Anschrift.Str();
        if (rollen)
            f.Zeile(kZeile, {{"Spalte 1 fett", std::to_string(n) + ". Person " + name}}, kopf);
        else
            f.Zeile(kZeile, {{"Spalte 1", name}}, kopf);
        f.Zeile(kZeile, {{"Spalte 1", "Geburtstag"}, {"Spalte 1a", Datum(p.m_Geburtstag)}}, kopf);
        f.Zeile(kZeile, {{"Spalte 1", "Geschlecht"}, {"Spalte 1a", Geschlecht(p.m_bGeschlecht)}}, kopf);
    });
    return rc == 0;
}

}  // namespace steuerlisten

// `out` must already hold a part, as at(0) throws otherwise. The sum cell is cleared because the
// annex rows carry no amount to add up. Folge keeps a reference to the part, so m_Teile must not
// change during the walk.
bool SammleBerechnungKapitalforderungen(ERBSNKKapFordSet& set, const PtDate& stichtag, const std::string& titel, ListenInhalt& out) {
    out.m_SummeZelle.clear();
    ListenTeil& teil = out.m_Teile.at(0);
    Folge f(teil);
    teil.m_Titel = {{"Titel", titel}};
    return Kapitalforderungen(set, stichtag, f, out);
}

// Same preparation as for the capital claims; the law and the print style are handed through to
// the walk.
bool SammleBerechnungBezuege(ERBSNKWkBezuegeSet& set, const PtDate& stichtag, bool recht2009, const BezuegeDruckart& art,
                             const std::string& titel, ListenInhalt& out) {
    out.m_SummeZelle.clear();
    ListenTeil& teil = out.m_Teile.at(0);
    Folge f(teil);
    teil.m_Titel = {{"Titel", titel}};
    return Bezuege(stichtag, recht2009, set, art, f, out);
}
