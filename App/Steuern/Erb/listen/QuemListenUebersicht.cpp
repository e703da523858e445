// The overviews of the estate: all assets by kind (list 58, CQuemVGReport) and all liabilities
// (list 59, CQuemNlVbReport), each group with its rows and sum, the running total of the rows
// printed so far at the foot of every page ("Zwischensumme") and of all rows on the last
// ("Gesamtsumme"). Every row is printed once: a group longer than a page continues on the next
// under its headings, and its sum follows its last row. A row's value is that of the estate
// item its record hands its value to, the figure the computation divides.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "ERBAnteil.h"
#include "ERBAnteilEx.h"
#include "ERBErben.h"
#include "ERBLaFo.h"
#include "ERBSNKAktie.h"
#include "ERBSNKBBW2.h"
#include "ERBSNKBBW20.h"
#include "ERBSNKBBW202009.h"
#include "ERBSNKBV2009.h"
#include "ERBSNKKapFord.h"
#include "ERBSNKSt12.h"
#include "ERBSNKSt18.h"
#include "ERBSNKWkBezuege.h"
#include "ERBSt1.h"
#include "ERBStErklAlternative.h"
#include "ERBVermoegensgegenstand.h"
#include "GespeicherteCodes.h"
#include "ListenFolge.h"
#include "QuemListenSammeln.h"
#include "dervint/StrmFmt.h"

using namespace steuerlisten;

namespace {

using Zeilen = std::vector<std::pair<std::string, double>>;

// Collects the rows of both overviews. Sammle sets up this object over the first part of the
// output and runs Aktiva or Passiva, which gather text and value pairs per sublist and pass them
// to Sub, where headings, rows and sums are written. Reading goes on after an error, but one
// failure makes the whole overview fail, with the first message as its text. Each group's title
// must be set before its sublists, since Sub writes the heading only when a sublist is really
// printed.
struct Uebersicht {
    ERBStErklAlternative& alt;
    Folge f;
    std::string fehler;
    int gruppe = -1;  // the heading of the group being built, -1 before its first sublist
    std::string gruppenTitel;

    // Always returns false, so a caller can report and fail in one expression. Later messages are
    // dropped, because the first one names the cause.
    bool Fehler(const std::string& text) {
        if (fehler.empty()) fehler = text;
        return false;
    }

    // Only notes the title; a group whose sublists are all left out therefore prints no heading.
    void Gruppe(const std::string& titel) {
        gruppenTitel = titel;
        gruppe = -1;
    }

    // A sublist with its rows and sum. `leerDrucken`: printed with a sum of 0 when it has no rows;
    // `nullWeglassen`: left out, rows and all, when its rows sum to exactly 0.
    void Sub(const std::string& titel, const Zeilen& zeilen, bool leerDrucken = false, bool nullWeglassen = false) {
        double summe = 0;
        for (const auto& z : zeilen) summe += z.second;
        // The test runs before any heading is written, so a sublist that is left out leaves no
        // trace. With `nullWeglassen`, rows of 500 and -500 vanish together. The comparison is
        // exact: 0.1 + 0.2 - 0.3 leaves a tiny remainder in double and the sublist is printed.
        if ((zeilen.empty() && !leerDrucken) || (nullWeglassen && summe == 0)) return;
        // Written once per group, with its first printed sublist; the sublists after it reuse the
        // index. Without a group title the index stays -1 and the sublist has no parent.
        if (gruppe < 0 && !gruppenTitel.empty()) gruppe = f.Kopf("Teil", {{"Titel 1", gruppenTitel}});
        const int kopf = f.Kopf("Subliste", {{"Titel 2", titel}, {"Titel 4", "Wert"}}, gruppe);
        // The row carries its number next to the formatted text. The sum line below passes no
        // number, as its amount is already contained in the rows.
        for (const auto& z : zeilen) f.Zeile("Listzeile", {{"Spalte 1", z.first}, {"Spalte 4", Betrag(z.second)}}, kopf, z.second);
        f.Zeile("Sublistensumme", {{"Summe Sp 4", Betrag(summe)}}, kopf);
    }

    // The value of the estate item a record names (0 without one).
    template <class Rec>
    bool Wert(Rec& r, double& wert) {
        const benvar::Status st = erbvg::WertAusGegenstand(r.m_odERBVermoegensgegenstand, wert);
        return st.ok() || Fehler("Der Vermögensgegenstand einer Zeile konnte nicht gelesen werden: " + st.message);
    }

    // The rows of a set: text by `text`, value of the linked item.
    template <class Set, class Text>
    bool Reihe(Set& set, Zeilen& out, Text text) {
        // A row whose item cannot be read is still appended and the loop goes on; `ok` then makes
        // the whole result fail, so such a row must not be used.
        bool ok = true;
        const int rc = set.ForEach([&](auto& r) {
            double w = 0;
            if (!Wert(r, w)) ok = false;
            out.emplace_back(text(r), w);
        });
        if (rc != 0) return Fehler("Ein Datensatz der Liste konnte nicht gelesen werden: " + set.ReadErrorFor(rc).message);
        return ok;
    }

    // The item a reference of the main return names, as one row with its designation or `text`.
    bool St1Zeile(ERBVermoegensgegenstandQOnDemand& od, Zeilen& out, const std::string& text = {}) {
        // A missing item is no error: it adds no row and returns true. An item that exists gets a
        // row even when its value is 0.
        const auto g = od.Fetch();
        if (g.Lesefehler()) return Fehler("Ein Vermögensgegenstand der Erklärung konnte nicht gelesen werden.");
        if (g) out.emplace_back(text.empty() ? g->m_Bezeichnung.Str() : text, g->m_Wert);
        return true;
    }
};

// Joins the parts that are present: "12345", "Ort", "Weg" and "7" give "12345 Ort, Weg 7".
std::string Lage(const std::string& plz, const std::string& ort, const std::string& strasse, const std::string& nr) {
    std::string s;
    if (!plz.empty()) s += plz + " ";
    if (!ort.empty()) s += ort;
    if (!strasse.empty()) s += ", " + strasse;
    if (!nr.empty()) s += " " + nr;
    return s;
}

template <class Rec>
std::string Firma(Rec& r) {
    std::string s = r.m_Firmenname.Str() + "  " + r.m_PLZ.Str() + " " + r.m_Ort.Str();
    if (!r.m_StrasseHausnummer.IsEmpty()) s += ", " + r.m_StrasseHausnummer.Str();
    return s;
}

std::string AktieMitBLZ(ERBSNKAktie& a) {
    std::string s = a.m_Name.Str() + "  ";
    // The bank code appears only together with the institution's name; a code without a name is
    // not printed.
    if (!a.m_Geldinstitut.IsEmpty()) s += a.m_Geldinstitut.Str() + " BLZ: " + a.m_Bankleitzahl.Str();
    return s;
}

std::string Aktie(ERBSNKAktie& a) { return a.m_Name.Str() + "  " + a.m_Geldinstitut.Str(); }

std::string KapFord(ERBSNKKapFord& k) {
    std::string s = k.m_Bezeichnung.Str() + "  ";
    if (!k.m_Schuldnername.IsEmpty()) s += "  " + k.m_Schuldnername.Str();
    // Nominal amount and interest rate are shown only while no manual value is set.
    if (k.m_WertManuell == 0) s += ", " + StrmFmt(k.m_Nennbetrag, 1, 0) + ", " + StrmFmt(k.m_Zinssatz, 1, 2) + "%";
    return s;
}

std::string Bezug(ERBSNKWkBezuege& b) {
    std::string s = b.m_Bezeichnung.Str() + "  ";
    if (!b.m_Schuldner.IsEmpty()) s += "  " + b.m_Schuldner.Str();
    if (!b.m_LetzteRate.IsEmpty()) s += ", " + Datum(b.m_LetzteRate);
    return s;
}

std::string Name(const ERBErben& e) { return e.m_Name.Str() + (e.m_Vorname.IsEmpty() ? "" : ", " + e.m_Vorname.Str()); }

// Which groups of assets the overview lists: a group whose question the return answers "ja" or
// whose records are entered; an unanswered question is no "ja".
struct Gruppen {
    using A = ERBStErklAlternative;
    static bool LaFo(A& a) {
        return antwort::Ja<&A::m_LaFoInland>(a) || antwort::Ja<&A::m_LaFoAusland>(a) || a.m_objSetERBBBW20.GetNum() > 0 ||
               a.m_objSetERBSNKBBW202009.GetNum() > 0 || a.m_objSetERBLaFo.GetNum() > 0;
    }
    static bool GV(A& a) { return antwort::Ja<&A::m_GVInland>(a) || antwort::Ja<&A::m_GVAusland>(a) || a.m_objSetERBBBW2.GetNum() > 0; }
    static bool BV(A& a) {
        // The two share counts open the group even when there are no valuation records; it can
        // then have no rows at all.
        return antwort::Ja<&A::m_BVInland>(a) || antwort::Ja<&A::m_BVAusland>(a) || a.m_KAPAnteilInlandEUAnzahl > 0 ||
               a.m_KAPAnteilDrittstaatenAnzahl > 0 || a.m_objSetERBSNKBV2009.GetNum() > 0 || a.m_objSetERBSt12.GetNum() > 0;
    }
    static bool Kap(A& a) { return antwort::Ja<&A::m_KapAnteil>(a) || a.m_objSetERBSt18.GetNum() > 0; }
};

bool Aktiva(Uebersicht& u) {
    ERBStErklAlternative& a = u.alt;
    ERBSt1* st1 = a.m_pobjERBSt1;
    bool ok = true;
    // Inland from the valuation records, else the value entered on the main return.
    auto inland = [&](bool aufzeichnungen, ERBVermoegensgegenstandQOnDemand ERBSt1::*od, Zeilen& z) {
        // St1Zeile stands on the left of && so that it runs even after an earlier failure; the
        // same pattern is used for the other reads. As soon as valuation records exist, the main
        // return's item is ignored, so the same assets are not listed twice.
        if (!aufzeichnungen && z.empty() && st1) ok = u.St1Zeile(st1->*od, z) && ok;
    };
    // Foreign assets come from the main return alone. Without an item there, the row list stays
    // empty and Sub leaves the sublist out.
    auto ausland = [&](ERBVermoegensgegenstandQOnDemand ERBSt1::*od) {
        Zeilen z;
        if (st1) ok = u.St1Zeile(st1->*od, z) && ok;
        u.Sub("Im Ausland", z);
    };
    if (Gruppen::LaFo(a)) {
        u.Gruppe("Land- und forstwirtschaftliches Vermögen");
        Zeilen z;
        // One record in either of these two sets is enough to shut out the ERBLaFo records below;
        // both sets feed the same domestic sublist.
        const bool neu = a.m_objSetERBBBW20.GetNum() > 0 || a.m_objSetERBSNKBBW202009.GetNum() > 0;
        if (neu) {
            ok = u.Reihe(a.m_objSetERBBBW20, z, [](ERBSNKBBW20& f) {
                return Lage(f.m_PLZ.Str(), f.m_Ort.Str(), f.m_Strasse.Str(), f.m_Hausnummer.Str());
            }) && ok;
            ok = u.Reihe(a.m_objSetERBSNKBBW202009, z, [](ERBSNKBBW202009& f) {
                return Lage(f.m_PLZ.Str(), f.m_Ort.Str(), f.m_Strasse.Str(), f.m_Hausnummer.Str());
            }) && ok;
        } else {
            // These rows take the value stored in the record itself, not that of a linked estate
            // item, and so do not go through Reihe.
            const int rc =
                a.m_objSetERBLaFo.ForEach([&](ERBLaFo& l) { z.emplace_back(l.m_LageInland.Str(), l.m_GemeinerWertSelbstermittelt); });
            if (rc != 0)
                ok = u.Fehler("Ein Datensatz der Liste konnte nicht gelesen werden: " + a.m_objSetERBLaFo.ReadErrorFor(rc).message);
        }
        inland(neu || a.m_objSetERBLaFo.GetNum() > 0, &ERBSt1::m_odLaFoInland, z);
        u.Sub("Im Inland", z);
        ausland(&ERBSt1::m_odLaFoAusland);
    }
    if (Gruppen::GV(a)) {
        u.Gruppe("Grundvermögen");
        Zeilen z;
        ok = u.Reihe(a.m_objSetERBBBW2, z, [](ERBSNKBBW2& g) {
            return g.m_Ort.Str() + ", " + g.m_Strasse.Str() + " " + g.m_Hausnummer.Str();
        }) && ok;
        inland(a.m_objSetERBBBW2.GetNum() > 0, &ERBSt1::m_odGVInland, z);
        u.Sub("Im Inland", z);
        ausland(&ERBSt1::m_odGVAusland);
    }
    if (Gruppen::BV(a)) {
        u.Gruppe("Betriebsvermögen");
        Zeilen z;
        // The two kinds of records exclude each other: a single ERBSNKBV2009 record keeps all
        // ERBSNKSt12 records out of the list.
        const bool bv2009 = a.m_objSetERBSNKBV2009.GetNum() > 0;
        if (bv2009)
            ok = u.Reihe(a.m_objSetERBSNKBV2009, z, [](ERBSNKBV2009& r) { return Firma(r); }) && ok;
        else
            ok = u.Reihe(a.m_objSetERBSt12, z, [](ERBSNKSt12& r) { return Firma(r); }) && ok;
        inland(bv2009 || a.m_objSetERBSt12.GetNum() > 0, &ERBSt1::m_odBVInland, z);
        // Printed with a sum of 0 even without rows, for instance when only a share count opened
        // the group.
        u.Sub("Im Inland", z, true);
        ausland(&ERBSt1::m_odBVAusland);
    }
    // Set without a condition, as the remaining sublists all belong here; the heading still
    // appears only if one of them is printed.
    u.Gruppe("Übriges Vermögen");
    if (Gruppen::Kap(a)) {
        Zeilen z;
        ok = u.Reihe(a.m_objSetERBSt18, z, [](ERBSNKSt18& r) { return Firma(r); }) && ok;
        inland(a.m_objSetERBSt18.GetNum() > 0, &ERBSt1::m_odKAPAnteil, z);
        u.Sub("Anteilsbewertung", z);
    }
    // Describes a sublist by title, member pointer to its set and whether the row text shows the
    // bank code. The sets share one record type, so a single lambda can serve them all.
    struct Art {
        const char* titel;
        ERBSNKAktieSet ERBStErklAlternative::*set;
        bool blz;
    };
    auto aktien = [&](const Art& art) {
        Zeilen z;
        ok = u.Reihe(a.*art.set, z, [&](ERBSNKAktie& k) { return art.blz ? AktieMitBLZ(k) : Aktie(k); }) && ok;
        u.Sub(art.titel, z);
    };
    aktien({"Wertpapiere, andere Anteile und dergleichen", &ERBStErklAlternative::m_objSetERBAktien, true});
    aktien({"Guthaben bei Geldinstituten", &ERBStErklAlternative::m_objSetERBBankguthaben, true});
    aktien({"Bausparguthaben", &ERBStErklAlternative::m_objSetERBBausparguthaben, false});
    aktien({"Steuererstattungsansprüche", &ERBStErklAlternative::m_objSetERBSteuererstattung, false});
    {
        Zeilen z;
        ok = u.Reihe(a.m_objSetERBKapFord, z, KapFord) && ok;
        u.Sub("Kapitalforderungen", z);
    }
    aktien({"Sonstige Forderungen", &ERBStErklAlternative::m_objSetERBSonstFord, false});
    aktien({"Zinsansprüche", &ERBStErklAlternative::m_objSetERBZinsen, false});
    aktien({"Versicherungen, Sterbegelder, Abfindungen", &ERBStErklAlternative::m_objSetERBVersicherungen, false});
    {
        Zeilen z;
        ok = u.Reihe(a.m_objSetERBWkBezuege, z, Bezug) && ok;
        u.Sub("Renten, andere wiederkehrende Bezüge", z);
    }
    // Each of these is a single item of the main return. The fixed texts replace the item's own
    // designation.
    if (st1) {
        Zeilen z;
        ok = u.St1Zeile(st1->m_odZahlungsmittel, z, "in- und ausländische Zahlungsmittel (Bargeld)") && ok;
        ok = u.St1Zeile(st1->m_odEdelmetalle, z, "Münzen, unverarbeitete Edelmetalle, Edelsteine, Perlen") && ok;
        ok = u.St1Zeile(st1->m_odHausrat, z, "Hausrat") && ok;
        ok = u.St1Zeile(st1->m_odAndereGegenstaende, z, "Andere bewegliche körperliche Gegenstände") && ok;
        ok = u.St1Zeile(st1->m_odSonstigeRechte, z, "Sonstige Rechte (Urheberrechte, Erfindungen, Patente und Ähnliches)") && ok;
        u.Sub("Beschreibung", z);
    }
    return ok;
}

// A typed zero (stored as 0.0001) counts as 0.
double OhneNull(double v) { return erbst1::IsGetippteNull(v) ? 0.0 : v; }

// The costs of the inheritance as the computation takes them: the grave care by the multiple
// BerechnenSummen applies at the taxation date, and, where the item of the costs carries another
// value (the lump sum of § 10 Abs. 5 Nr. 3 ErbStG), the difference, so that the group's sum is
// the value the computation deducts.
bool Erbfallkosten(Uebersicht& u, Zeilen& z) {
    ERBSt1* st1 = u.alt.m_pobjERBSt1;
    if (!st1) return true;
    // Set before BerechnenSummen so that the call already sees it. This writes to the
    // alternative's own ERBSt1 object, not to a copy.
    st1->m_nOptionRecht2009 = u.alt.m_bBerechnungRecht2009 != 0 ? 1 : 0;
    st1->BerechnenSummen(u.alt.m_Besteuerungszeitpunkt);
    const double jahr = OhneNull(st1->m_GrabpflegekostenJahr);
    // The multiple is worked back from the computed total: 2790 at 300 a year gives "9,3", while
    // 3000 gives "10,0", cut to "10" below. A yearly amount of 0 would divide by zero and yields
    // "0" instead.
    std::string faktor = jahr != 0 ? Dn(st1->m_Grabpflegekosten / jahr, 1) : std::string("0");
    // The length check also keeps size() - 2 from wrapping round on a very short text.
    if (faktor.size() > 2 && faktor.compare(faktor.size() - 2, 2, ",0") == 0) faktor.resize(faktor.size() - 2);
    // The reimbursement is entered as a negative amount, so adding up the entries already deducts
    // it.
    const std::pair<std::string, double> posten[] = {
        {"Kosten der Bestattung des Erblassers", OhneNull(st1->m_Bestattungskosten)},
        {"Kosten für ein angemessenes Grabdenkmal", OhneNull(st1->m_Grabsteinkosten)},
        {"Kosten für die übliche Grabpflege (" + faktor + "-facher Jahreswert)", OhneNull(st1->m_Grabpflegekosten)},
        {"Kosten der Nachlassregelung", OhneNull(st1->m_Nachlassregelungskosten)},
        {"abzüglich Kostenersatz (Sterbegeld u.ä.)", -OhneNull(st1->m_KostenersatzKrankenkasse)},
    };
    double summe = 0;
    // Typed zeros have become 0 by now; as 0.0001 they would pass this test and get a row of their
    // own.
    for (const auto& p : posten)
        if (p.second != 0) {
            z.push_back(p);
            summe += p.second;
        }
    const auto g = st1->m_odErbfallkosten.Fetch();
    if (g.Lesefehler()) return u.Fehler("Der Vermögensgegenstand der Erbfallkosten konnte nicht gelesen werden.");
    // The lump sum alone belongs to an estate that holds something besides the costs' item; a
    // declaration with nothing entered has no liabilities to list.
    const bool nurPauschbetrag = z.empty() && u.alt.m_objSetERBVermoegensgegenstand.GetNum() <= 1;
    // Differences below half a cent count as rounding. With entries of 5500 and an item of 8000, a
    // row of 2500 is added; with an item of 5000, a row of -500. Either way the group adds up to
    // the item's value.
    if (g && std::fabs(g->m_Wert - summe) >= 0.005 && !nurPauschbetrag) {
        if (z.empty())
            z.emplace_back("Pauschbetrag nach § 10 Abs. 5 Nr. 3 ErbStG", g->m_Wert);
        else if (g->m_Wert > summe)
            z.emplace_back("Erhöhung auf den Pauschbetrag nach § 10 Abs. 5 Nr. 3 ErbStG", g->m_Wert - summe);
        else
            z.emplace_back("Unterschied zum angesetzten Wert der Erbfallkosten", g->m_Wert - summe);
    }
    return true;
}

// Decides by the start of the designation, with exact case, so longer texts beginning with one of
// these words match too. The sign of a share depends on it: items named differently would count as
// assets.
bool IstVerbindlichkeit(const std::string& bez) {
    for (const char* p : {"Darlehensschuld", "Steuerschulden", "Sonstige Verbindlichkeit", "Erbfallkosten"})
        if (bez.rfind(p, 0) == 0) return true;
    return false;
}

// Collects from three sources in turn: the shares of estate items marked as other acquisition,
// each acquirer's single amount for it, and the acquirers' two sets of recurring benefits. Each
// failure returns at once, before the next source is read.
bool Vermaechtnisse(Uebersicht& u, Zeilen& z) {
    ERBStErklAlternative& a = u.alt;
    bool ok = true;
    int rc = a.m_objSetERBVermoegensgegenstand.ForEach([&](ERBVermoegensgegenstand& g) {
        if (g.m_bVertragZugDritter) return;
        const int rcA = g.m_objSetERBAnteil.ForEach([&](ERBAnteil& an) {
            if (an.m_SonstigerErwerb == 0) return;
            std::string name;
            // A share without a linked acquirer still gets its row, only with an empty name.
            if (an.m_pobjERBAnteilEx) {
                const auto e = an.m_pobjERBAnteilEx->m_odErben.Fetch();
                if (e.Lesefehler()) ok = false;
                if (e) name = Name(*e);
            }
            // A share in a liability lowers the legacies: 500 of an item "Steuerschulden" is
            // entered as -500.
            const double wert = IstVerbindlichkeit(g.m_Bezeichnung.Str()) ? -an.m_Anteilwert : an.m_Anteilwert;
            z.emplace_back(name + "  " + g.m_Bezeichnung.Str(), wert);
        });
        if (rcA != 0) ok = false;
    });
    if (rc != 0 || !ok) return u.Fehler("Ein Anteil oder Vermächtnis konnte nicht gelesen werden.");
    rc = a.m_objSetERBErben.ForEach([&](ERBErben& e) {
        if (e.m_ErwerbAnderer != 0) z.emplace_back(Name(e) + "  Anderer sonstiger Erwerb", e.m_ErwerbAnderer);
    });
    if (rc != 0) return u.Fehler("Ein Erwerber konnte nicht gelesen werden.");
    rc = a.m_objSetERBErben.ForEach([&](ERBErben& e) {
        // The value is the capital value held in the benefit's own record, not that of an estate
        // item.
        for (ERBSNKWkBezuegeSet* set : {&e.m_objSetERBErwerberWkBezuege, &e.m_objSetERBErwerberWkBezuegeSonst})
            if (set->ForEach(
                    [&](ERBSNKWkBezuege& b) { z.emplace_back(b.m_Schuldner.Str() + "  " + b.m_Bezeichnung.Str(), b.m_Kapitalwert); }) != 0)
                ok = false;
    });
    if (rc != 0 || !ok) return u.Fehler("Ein Vermächtnis eines Erwerbers konnte nicht gelesen werden.");
    return true;
}

bool Passiva(Uebersicht& u) {
    ERBStErklAlternative& a = u.alt;
    bool ok = true;
    // One list serves all sublists in turn and must be cleared after each Sub call, or the rows
    // would be printed again under the next title. No group is set here, so the sublists stand
    // without a heading above them.
    Zeilen z;
    ok = u.Reihe(a.m_objSetERBDarlehen, z, KapFord) && ok;
    u.Sub("Darlehensschulden", z, false, true);
    z.clear();
    ok = u.Reihe(a.m_objSetERBSteuerschulden, z, Aktie) && ok;
    u.Sub("Steuerschulden", z, false, true);
    z.clear();
    ok = u.Reihe(a.m_objSetERBSonstVerb, z, Bezug) && ok;
    u.Sub("Sonstige Verbindlichkeiten", z, false, true);
    z.clear();
    ok = Erbfallkosten(u, z) && ok;
    u.Sub("Erbfallkosten", z, false, true);
    z.clear();
    ok = Vermaechtnisse(u, z) && ok;
    u.Sub("Vermächtnisse und Auflagen", z, false, true);
    z.clear();
    const int rc = a.m_objSetERBErben.ForEach([&](ERBErben& e) {
        // Acquirers without a claimed compulsory share are left out. For the others the address
        // follows in the same text after line breaks, so one row can take up to three lines.
        if (e.m_ErwerbPflichtteil == 0) return;
        std::string s = Name(e);
        if (!e.m_Strasse.IsEmpty()) s += "\n" + e.m_Strasse.Str();
        if (!e.m_PLZ.IsEmpty() || !e.m_Ort.IsEmpty()) s += "\n" + e.m_PLZ.Str() + " " + e.m_Ort.Str();
        z.emplace_back(s, e.m_ErwerbPflichtteil);
    });
    if (rc != 0) ok = u.Fehler("Ein Erwerber konnte nicht gelesen werden.");
    u.Sub("Pflichtteilsansprüche, die geltend gemacht wurden", z, false, true);
    return ok;
}

bool Sammle(ERBStErklAlternative& alt, ListenInhalt& out, const char* titel, bool (*gruppen)(Uebersicht&)) {
    out.m_bGesamtsumme = true;
    // The output must already hold at least one part; at(0) does not create it.
    ListenTeil& teil = out.m_Teile.at(0);
    teil.m_Titel = {{"Titel 1", titel}};
    // The values are assigned by position, so a new field in Uebersicht has to be matched here.
    Uebersicht u{alt, Folge(teil), {}, -1, {}};
    // On failure the rows gathered so far stay in the part, so the caller must go by the return
    // value.
    if (!gruppen(u)) {
        out.m_Fehler = u.fehler;
        return false;
    }
    // Headings and sums alone are no content: without a single row the overview is empty.
    bool zeilen = false;
    // An empty business group, for instance, leaves a heading and a sum of 0 but no "Listzeile";
    // clearing the part makes the overview count as empty.
    for (const ListenZeile& z : teil.m_Zeilen) zeilen = zeilen || z.m_Objekt == "Listzeile";
    if (!zeilen) teil.m_Zeilen.clear();
    return true;
}

}  // namespace

bool SammleVermoegensuebersicht(ERBStErklAlternative& alt, ListenInhalt& out) {
    return Sammle(alt, out, "Aufstellung der Vermögensgegenstände", Aktiva);
}

bool SammleVerbindlichkeiten(ERBStErklAlternative& alt, ListenInhalt& out) {
    return Sammle(alt, out, "Aufstellung der Nachlassverbindlichkeiten", Passiva);
}
