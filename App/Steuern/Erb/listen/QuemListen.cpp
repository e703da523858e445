// What each list of the module reads (the table in QuemListentabelle.cpp names them by print id),
// its titles and its cells. Amounts are whole euros
// (StrmFmt value, 1, 0), percentages and interest rates two decimals, dates "15.03.2024". Each
// list reads all its records before the first page, so a record that cannot be read stops the
// print with its reason instead of printing a list that silently lacks it.
#include <cmath>
#include <functional>
#include <map>

#include "AuslaendischeERBSNKSt.h"
#include "ERBAnteil.h"
#include "ERBAnteilEx.h"
#include "ERBErben.h"
#include "ERBLaFo.h"
#include "ERBMainApp.h"
#include "ERBSNKAktie.h"
#include "ERBSNKBBW1.h"
#include "ERBSNKBBW2.h"
#include "ERBSNKErwerber.h"
#include "ERBSNKKapFord.h"
#include "ERBSNKWkBezuege.h"
#include "ERBStErklAlternative.h"
#include "ERBVermoegensgegenstand.h"
#include "ERBVersFb.h"
#include "ERBVorschenk.h"
#include "QuemDokument.h"
#include "QuemListenSammeln.h"
#include "QuemListenVorlagen.h"
#include "dervint/StrmFmt.h"
#include "dolmar/Dolmar.h"
#include "dolmar/Finanzamt.h"

namespace quemlisten {

using Titel = std::vector<std::pair<std::string, std::string>>;

// The one place that fixes how amounts are printed in this file; the rows carry the unformatted
// number separately in m_dWert.
std::string GanzerBetrag(double v) { return StrmFmt(v, 1, 0); }
std::string Prozent(double v) { return StrmFmt(v, 1, 2); }
std::string Datum(const PtDate& d) { return StrmFmt(d, 0); }

using steuerlisten::Lies;

// "Muster, Eva" with a first name, plain "Muster" without one, so that no comma is left dangling.
std::string NameText(const ERBErben& e) {
    std::string s = e.m_Name.Str();
    if (!e.m_Vorname.IsEmpty()) s += ", " + e.m_Vorname.Str();
    return s;
}

// Builds a multi-line cell: the name, then the street, then postcode and town, each on a new line.
// Parts that are empty add no line break, so an acquirer with only a name stays on one line.
std::string Adressblock(const ERBErben& e) {
    std::string s = NameText(e);
    if (!e.m_Strasse.IsEmpty()) s += "\n" + e.m_Strasse.Str();
    if (!e.m_PLZ.IsEmpty() || !e.m_Ort.IsEmpty()) s += "\n" + e.m_PLZ.Str() + " " + e.m_Ort.Str();
    return s;
}

// The acquirer a share belongs to; none when the share names none. -1 on a read error.
int AnteilErwerber(ERBAnteil& a, const std::function<void(ERBErben&)>& fn) {
    ERBAnteilEx* ex = a.m_pobjERBAnteilEx;
    if (!ex) return 0;
    // An empty result can mean "no acquirer" or "read failed", so the read error is asked for
    // first. Without an acquirer `fn` is not called and 0 is returned; a name the caller fills
    // through `fn` then keeps its old value.
    const auto e = ex->m_odErben.Fetch();
    if (e.Lesefehler()) return -1;
    if (e) fn(*e);
    return 0;
}

// The estate item of a line; `fn` sees it (or nothing). False on a read error.
template <class Line>
bool Gegenstand(Line& line, ListenInhalt& out, const std::function<void(ERBVermoegensgegenstand*)>& fn) {
    // On a read error `fn` does not run at all. A line that has no item is no error: `fn` gets a
    // null pointer and must test it.
    const auto g = line.m_odERBVermoegensgegenstand.Fetch();
    if (g.Lesefehler()) {
        out.m_Fehler = "Der Vermögensgegenstand einer Zeile konnte nicht gelesen werden.";
        return false;
    }
    fn(g.get());
    return true;
}

// The beneficiary of a contract item: the acquirer of its first share.
bool Beguenstigter(ERBVermoegensgegenstand& g, std::string& name, ListenInhalt& out) {
    // An item without shares, or whose first share names no acquirer, leaves `name` as it was and
    // still counts as success. The test on `a` stands before the dereference for that reason.
    auto a = g.m_objSetERBAnteil.Fetch(0);
    if (a.Lesefehler() || (a && AnteilErwerber(*a, [&](ERBErben& e) { name = NameText(e); }) != 0)) {
        out.m_Fehler = "Der Begünstigte eines Vertrags zugunsten Dritter konnte nicht gelesen werden.";
        return false;
    }
    return true;
}

// The lines of a set split into list A (estate) and B (contracts in favour of third parties,
// with the beneficiary in "Spalte 3"); a line without estate item is in neither.
template <class SetT, class Fill>
bool Teile(SetT& set, ListenInhalt& out, Fill fill) {
    // Both parts exist from the start, even when one stays without rows, because the callers set
    // the titles of m_Teile[1] afterwards. The lists that do not come through here use m_Teile[0]
    // without a resize and so need an `out` that already has one part.
    out.m_Teile.resize(2);
    bool ok = true;
    const bool gelesen = Lies(set, out, [&](auto& line) {
        // The callback cannot end the loop, so after an item that could not be read the flag turns
        // the remaining lines into no-ops and keeps the first message.
        if (!ok) return;
        ok = Gegenstand(line, out, [&](ERBVermoegensgegenstand* g) {
            if (!g) return;
            ListenZeile z;
            // The cells common to both lists are filled before the split, so `fill` need not know
            // in which part the row ends up.
            fill(line, z);
            if (g->m_bVertragZugDritter) {
                std::string name;
                if (!Beguenstigter(*g, name, out)) ok = false;
                z.Zelle("Spalte 3", name);
                out.m_Teile[1].m_Zeilen.push_back(std::move(z));
            } else {
                out.m_Teile[0].m_Zeilen.push_back(std::move(z));
            }
        });
    });
    return gelesen && ok;
}

// Numbers the texts by position from 1: T({"Aufstellung", "Art", "Wert"}) gives "Titel 1" =
// Aufstellung, "Titel 2" = Art, "Titel 3" = Wert. Leaving out an entry in the middle moves the
// later headings to other template fields.
Titel T(std::initializer_list<std::string> texte) {
    Titel t;
    int i = 1;
    for (const std::string& s : texte) t.emplace_back("Titel " + std::to_string(i++), s);
    return t;
}

// The family of asset lines (ERBSNKAktie) with list A and B: titles and whether the third
// column "Spalte 2b" is printed.
struct AktienListe {
    // A pointer to member, so that one function can serve several sets of the same line type; it
    // is applied as alt.*set.
    ERBSNKAktieSet ERBStErklAlternative::*set;
    // Titles of list A and of list B. An initializer_list does not own its texts, so the struct is
    // built in the argument list of AktienTeile and must not be copied to a place that outlives
    // that call.
    std::initializer_list<std::string> a, b;
    bool spalte2b;
};

// Runs Teile with one common cell layout for the asset lines and then adds the titles. The fields
// of the line are reused from list to list: m_Name holds the security, the account number or the
// description, depending on the titles the caller gives.
bool AktienTeile(ERBStErklAlternative& alt, const AktienListe& l, ListenInhalt& out) {
    if (!Teile(alt.*l.set, out, [&](ERBSNKAktie& k, ListenZeile& z) {
            z.Zelle("Spalte 1", k.m_Name.Str());
            z.Zelle("Spalte 2a", k.m_Geldinstitut.Str());
            if (l.spalte2b) z.Zelle("Spalte 2b", k.m_Bankleitzahl.Str());
            z.Zelle("Spalte 4", GanzerBetrag(k.m_Wert));
            // The value itself, not the rounded text of "Spalte 4", so that adding up rows does
            // not add up rounding differences: 0.40 three times prints as 0 each but comes to
            // 1.20.
            z.m_dWert = k.m_Wert;
        }))
        return false;
    // Both indexes are valid because Teile has set up two parts, whether or not they have rows.
    // After a failed read no titles are set.
    out.m_Teile[0].m_Titel = T(l.a);
    out.m_Teile[1].m_Titel = T(l.b);
    return true;
}

// Shared by the capital claims and the loans. "Spalte 2" comes from the caller, as one prints the
// bare name and the other a name with address. The nominal amount in "Spalte 1a" is shown for
// information; the row's value is m_Wert.
void KapZeile(ERBSNKKapFord& k, ListenZeile& z, const std::string& spalte2) {
    z.Zelle("Spalte 1", k.m_Bezeichnung.Str());
    z.Zelle("Spalte 1a", GanzerBetrag(k.m_Nennbetrag));
    z.Zelle("Spalte 1b", Prozent(k.m_Zinssatz));
    z.Zelle("Spalte 2", spalte2);
    z.Zelle("Spalte 4", GanzerBetrag(k.m_Wert));
    z.m_dWert = k.m_Wert;
}

// The annual value of a benefit, capped at its maximum (a maximum also stands in for a missing
// annual value).
double Jahreswert(const ERBSNKWkBezuege& b) {
    // A maximum of 0 means no cap. With a maximum of 10,000 an annual value of 12,000 gives
    // 10,000, 8,000 stays 8,000, and 0 gives 10,000; without a maximum the manual value is
    // returned as it is, even when it is 0.
    if (b.m_Maximalwert != 0 && (b.m_JahreswertManuell > b.m_Maximalwert || b.m_JahreswertManuell == 0)) return b.m_Maximalwert;
    return b.m_JahreswertManuell;
}

// Indexed by ERBErben::m_VerwandVerhaeltnis, so the order is fixed by the stored numbers: an entry
// inserted in the middle would relabel the acquirers behind it. The 14 entries match the literal
// bound in Beteiligte; change both together.
const char* const kVerwandtschaft[] = {
    "Ehegatte",      "Kind / Stiefkind",          "Abkömmling d. verst. Kindes", "Abkömmling d. lebend. Kindes",
    "(Vor-)Eltern",  "Bruder / Schwester",        "Kind v. Bruder/Schwester",    "Stiefmutter / -vater",
    "Schwiegerkind", "Schwiegermutter / -vater",  "geschiedener Ehegatte",       "sonstiger Erwerber",
    "Lebenspartner", "geschiedener Lebenspartner"};

// Whether the share makes the heir a legatee: a share of an ordinary item that differs from the
// heir's quota (compared with the tolerance of the distribution, 0.001 percentage points, so that
// 1/3 against 33.333 % is the same quota).
bool AbweichenderAnteil(double anteilProzent, const ERBErben& e) {
    // Without a denominator there is no quota to differ from, and the division below would be by
    // zero; such an acquirer does not become a legatee through this test.
    if (e.m_nNenner == 0) return false;
    // The casts make this a floating-point division; 1/4 in integers would be 0. With 1/4 the
    // quota is 25.0: a share of 25.0005 counts as equal, one of 25.01 as different.
    const double quote = static_cast<double>(e.m_nZaehler) / static_cast<double>(e.m_nNenner) * 100.0;
    return std::fabs(anteilProzent - quote) >= 0.001;
}

bool Beteiligte(ERBStErklAlternative& alt, ListenInhalt& out) {
    // The value column holds percentages, not euros, so the total gets two decimals like the cells
    // above it.
    out.m_nSummeStellen = 2;
    int nr = 0;
    bool ok = true;
    const bool gelesen = Lies(alt.m_objSetERBErben, out, [&](ERBErben& e) {
        ++nr;
        // The quota as a percentage, 1/3 giving 33.33 in print. A missing denominator gives 0
        // instead of a division by zero, so an acquirer who is no heir still gets a row.
        const double quote = e.m_nNenner != 0 ? static_cast<double>(e.m_nZaehler) * 100.0 / static_cast<double>(e.m_nNenner) : 0.0;
        bool vermaechtnis = false, vertrag = false;
        const int rc = e.m_objSetERBAnteil.ForEach([&](ERBAnteil& a) {
            // A share without m_pobjERBAnteilEx leads to no estate item and says nothing about the
            // role.
            if (vertrag || !a.m_pobjERBAnteilEx) return;
            const auto g = a.m_pobjERBAnteilEx->m_odVermoegensgegenstand.Fetch();
            // Only noted here, as the callback has no way to end the loop; the message is set once
            // after all acquirers.
            if (g.Lesefehler()) {
                ok = false;
                return;
            }
            if (!g) return;
            // The contract is tested first: an item under a contract in favour of a third party
            // does not go by the heir's quota, so a share of it that differs from the quota is no
            // legacy.
            if (g->m_bVertragZugDritter)
                vertrag = true;
            else if (AbweichenderAnteil(a.m_Anteilprozent, e))
                vermaechtnis = true;
        });
        if (rc != 0) ok = false;
        std::string rollen;
        // The roles add up, one per line: an heir with 1/2 who also benefits from a contract gets
        // "Erbe" and "Vertrag zugunsten Dritter". A quota of 0/1 makes no heir, hence the test of
        // the numerator as well.
        if (e.m_nZaehler != 0 && e.m_nNenner != 0) rollen += "Erbe\n";
        if (vermaechtnis) rollen += "Vermächtnis\n";
        if (vertrag) rollen += "Vertrag zugunsten Dritter\n";
        if (e.m_ErwerbPflichtteil != 0) rollen += "Pflichtteil";
        ListenZeile z;
        z.Zelle("Spalte 0", std::to_string(nr));
        z.Zelle("Spalte 1", Adressblock(e));
        const int v = e.m_VerwandVerhaeltnis;
        // The stored number is checked against the table before it is used as an index; outside 0
        // to 13 the cell stays empty.
        z.Zelle("Spalte 2", v >= 0 && v < 14 ? kVerwandtschaft[v] : "");
        z.Zelle("Spalte 3", rollen);
        z.Zelle("Spalte 4", Prozent(quote));
        // The unrounded quota: three heirs with 1/3 come to 100.00, while their printed 33.33
        // would come to 99.99.
        z.m_dWert = quote;
        out.m_Teile[0].m_Zeilen.push_back(std::move(z));
    });
    if (!ok) out.m_Fehler = "Ein Anteil eines Erwerbers konnte nicht gelesen werden.";
    return gelesen && ok;
}

// Joins two sources in one part: first the estate items under such a contract, then the tax-free
// pension benefits of the acquirers. Both put their amount in "Spalte 3", which is what the total
// cell named here stands under.
bool VertragZugDritter(ERBStErklAlternative& alt, ListenInhalt& out) {
    out.m_SummeZelle = "Summe Sp 3";
    bool ok = true;
    if (!Lies(alt.m_objSetERBVermoegensgegenstand, out, [&](ERBVermoegensgegenstand& g) {
            if (!g.m_bVertragZugDritter) return;
            std::string name;
            // A beneficiary that cannot be read does not end the loop, but it makes the function
            // return false; Beguenstigter has already set the message.
            if (!Beguenstigter(g, name, out)) ok = false;
            ListenZeile z;
            z.Zelle("Spalte 1", name);
            z.Zelle("Spalte 2", g.m_Bezeichnung.Str());
            z.Zelle("Spalte 3", GanzerBetrag(g.m_Wert));
            z.m_dWert = g.m_Wert;
            out.m_Teile[0].m_Zeilen.push_back(std::move(z));
        }))
        return false;
    // The order of the operands matters: the second set is read only when the first went through,
    // and the last `ok` must be tested after Lies, since the callback may have cleared it.
    return ok &&
           Lies(alt.m_objSetERBErben, out,
                [&](ERBErben& e) {
                    // One row per benefit, so an acquirer with two benefits appears twice under
                    // the same name.
                    const int rc = e.m_objSetERBVersFb.ForEach([&](ERBVersFb& v) {
                        ListenZeile z;
                        z.Zelle("Spalte 1", NameText(e));
                        z.Zelle("Spalte 2", "steuerfreie Versorgungsbezüge");
                        z.Zelle("Spalte 3", GanzerBetrag(v.m_Kapitalwert));
                        z.m_dWert = v.m_Kapitalwert;
                        out.m_Teile[0].m_Zeilen.push_back(std::move(z));
                    });
                    if (rc != 0) ok = false;
                }) &&
           ok;
}

bool ListenIstVerbindlichkeit(const std::string& bez) {
    // Compares the start of the description only: "Steuerschulden 2. Quartal" matches, "Alte
    // Steuerschulden" does not, and case counts. The words decide the sign in
    // ListenVermaechtnisse, so they must stay in step with the descriptions the items carry.
    for (const char* p : {"Darlehensschuld", "Steuerschulden", "Sonstige Verbindlichkeit", "Erbfallkosten"})
        if (bez.rfind(p, 0) == 0) return true;
    return false;
}

// Collects other acquisitions from three sources in one part: shares in estate items marked as
// such, the acquirers' amounts for other acquisition, and the legacies recorded with the
// acquirers. The sources are read one after the other, which gives the order of the rows.
bool ListenVermaechtnisse(ERBStErklAlternative& alt, ListenInhalt& out) {
    out.m_SummeZelle = "Summe Sp 3";
    bool ok = true;
    if (!Lies(alt.m_objSetERBVermoegensgegenstand, out, [&](ERBVermoegensgegenstand& g) {
            // Contracts in favour of third parties have their own list, VertragZugDritter; taking
            // them here too would show them twice.
            if (g.m_bVertragZugDritter) return;
            const int rc = g.m_objSetERBAnteil.ForEach([&](ERBAnteil& a) {
                if (a.m_SonstigerErwerb == 0) return;
                // A share in a debt reduces the acquisition: a value of 5,000 in an item named
                // "Darlehensschuld Bank" goes in as -5,000, both in the cell and in m_dWert, so
                // that the total nets it.
                const double wert = ListenIstVerbindlichkeit(g.m_Bezeichnung.Str()) ? -a.m_Anteilwert : a.m_Anteilwert;
                std::string name;
                // A share that names no acquirer still gets its row, with an empty name; a failed
                // read clears `ok`, and the function then returns false at the end.
                if (AnteilErwerber(a, [&](ERBErben& e) { name = NameText(e); }) != 0) ok = false;
                ListenZeile z;
                z.Zelle("Spalte 1", name);
                z.Zelle("Spalte 2", g.m_Bezeichnung.Str());
                z.Zelle("Spalte 3", GanzerBetrag(wert));
                z.m_dWert = wert;
                out.m_Teile[0].m_Zeilen.push_back(std::move(z));
            });
            if (rc != 0) ok = false;
        }))
        return false;
    if (!Lies(alt.m_objSetERBErben, out, [&](ERBErben& e) {
            // An amount of 0 means nothing was entered, so the acquirer gets no row here.
            if (e.m_ErwerbAnderer == 0) return;
            ListenZeile z;
            z.Zelle("Spalte 1", NameText(e));
            z.Zelle("Spalte 2", "Anderer sonstiger Erwerb");
            z.Zelle("Spalte 3", GanzerBetrag(e.m_ErwerbAnderer));
            z.m_dWert = e.m_ErwerbAnderer;
            out.m_Teile[0].m_Zeilen.push_back(std::move(z));
        }))
        return false;
    // A second loop over the same acquirers instead of one shared with the loop above: the
    // legacies thus follow as a block after the other acquisitions and are not mixed in acquirer
    // by acquirer.
    const bool teil3 = Lies(alt.m_objSetERBErben, out, [&](ERBErben& e) {
        if (e.m_objSetERBErwerberWkBezuege.ForEach([&](ERBSNKWkBezuege& b) {
                ListenZeile z;
                // Unlike in the two blocks before, the first column names the debtor of the
                // legacy, not the acquirer.
                z.Zelle("Spalte 1", b.m_Schuldner.Str());
                z.Zelle("Spalte 2", b.m_Bezeichnung.Str());
                z.Zelle("Spalte 3", GanzerBetrag(b.m_Kapitalwert));
                z.m_dWert = b.m_Kapitalwert;
                out.m_Teile[0].m_Zeilen.push_back(std::move(z));
            }) != 0)
            ok = false;
    });
    // A message that is already there is more precise and is kept; the general text only fills the
    // gap when a nested read failed without one.
    if (!ok && out.m_Fehler.empty()) out.m_Fehler = "Ein Anteil oder Vermächtnis konnte nicht gelesen werden.";
    return teil3 && ok;
}

bool Pflichtteile(ERBStErklAlternative& alt, ListenInhalt& out) {
    out.m_SummeZelle = "Summe Sp 3";
    return Lies(alt.m_objSetERBErben, out, [&](ERBErben& e) {
        // Acquirers without a claim to a compulsory portion are left out, so the list may end up
        // without rows and still be read successfully.
        if (e.m_ErwerbPflichtteil == 0) return;
        ListenZeile z;
        z.Zelle("Spalte 1", Adressblock(e));
        z.Zelle("Spalte 2", Datum(e.m_PflichtteilGeltend));
        z.Zelle("Spalte 3", GanzerBetrag(e.m_ErwerbPflichtteil));
        z.m_dWert = e.m_ErwerbPflichtteil;
        out.m_Teile[0].m_Zeilen.push_back(std::move(z));
    });
}

// Whether the earlier acquisition names acquirer `e` first.
bool GehoertZu(const ERBVorschenk& v, const ERBErben& e) {
    // Compares the stored object ids and does not fetch the acquirer, so there is no read that
    // could fail. Without an entry, or for an acquirer without an object, the answer is false.
    // Only the first element counts; an acquirer named second does not match.
    const StSubObjectMengeEintrag* eintrag = v.m_odERBErben.GetEintrag();
    return eintrag && e.GetObject() && eintrag->Elements().GetOidAt(0) == e.GetObject()->GetOid();
}

ListenZeile VorschenkZeile(const ERBVorschenk& v, const std::string& adresse) {
    // The address is handed over by pointer and is never null here, even when the text is empty,
    // as for a gift without an acquirer.
    return steuerlisten::VorschenkungsZeile(v, std::string(), &adresse);
}

bool Schenkungen(ERBStErklAlternative& alt, ListenInhalt& out) {
    out.m_SummeZelle = "Summe Sp 3";
    bool ok = true;
    const bool gelesen = Lies(alt.m_objSetERBVorschenk, out, [&](ERBVorschenk& v) {
        std::string adresse;
        const auto e = v.m_odERBErben.Fetch();
        // A failed read must not pass for a gift without an acquirer: the first fails the whole
        // list, the second prints its row with an empty address.
        if (e.Lesefehler()) {
            ok = false;
            return;
        }
        if (e) adresse = Adressblock(*e);
        out.m_Teile[0].m_Zeilen.push_back(VorschenkZeile(v, adresse));
    });
    if (!ok) out.m_Fehler = "Der Erwerber einer Vorschenkung konnte nicht gelesen werden.";
    return gelesen && ok;
}

// --- lists of one acquirer ---

bool ErwerberSchenkungen(ERBStErklAlternative& alt, ERBErben& e, ListenInhalt& out) {
    // The earlier gifts hang on the alternative, not on the acquirer, so the whole set is run
    // through and filtered with GehoertZu. The address can be taken from `e` directly, which saves
    // the fetch that Schenkungen needs.
    out.m_SummeZelle = "Summe Sp 3";
    return Lies(alt.m_objSetERBVorschenk, out, [&](ERBVorschenk& v) {
        if (GehoertZu(v, e)) out.m_Teile[0].m_Zeilen.push_back(VorschenkZeile(v, Adressblock(e)));
    });
}

// The acquirer's applications with an amount, in the order of the annex.
const steuerlisten::Antragsfelder<ERBErben, 5> kErwerberAntraege{
    {{"Erwerb gem. § 1969 BGB, § 13 Abs. 1 Nr. 4 ErbStG", antwort::Ja<&ERBErben::m_bErwerbP1969BGB>, &ERBErben::m_ErwerbP1969BGB},
     {"Befreiung von Schulden gem. § 13 Abs. 1 Nr. 5 ErbStG", antwort::Ja<&ERBErben::m_bSchuldenbefreiung>, &ERBErben::m_Schuldenbefreiung},
     {"Zuwendung für Unterhalt/Ausbildung gem. § 13 Abs. 1 Nr. 12 ErbStG", antwort::Ja<&ERBErben::m_bZuwendungUnterhalt>,
      &ERBErben::m_ZuwendungUnterhalt},
     {"Geldzuwendung für Pflege und Unterhalt gem. § 13 Abs. 1 Nr. 9 ErbStG", antwort::Ja<&ERBErben::m_bZuwendungPflege>,
      &ERBErben::m_ZuwendungPflege},
     {"Rückerwerb gem. § 13 Abs. 1 Nr. 10 ErbStG", antwort::Ja<&ERBErben::m_bRueckerwerb>, &ERBErben::m_Rueckerwerb}},
    {&ERBErben::m_SonstSteuerbefreiung1, &ERBErben::m_SonstSteuerbefreiung2},
    {&ERBErben::m_SonstSteuerbefreiung1Text, &ERBErben::m_SonstSteuerbefreiung2Text},
    antwort::Ja<&ERBErben::m_bVerzichtP13aP19a>,
    antwort::Ja<&ERBErben::m_bProgressionsvorbehalt>,
    &ERBErben::m_AuslVermoegenBezeichnung,
    &ERBErben::m_AuslVermoegenStaat,
    &ERBErben::m_AuslVermoegenSteuerwert};

// Writes text rows through `liste`, which fills `out`: first the applications of the table above,
// then repeated acquisition, tax already paid and remarks. The fields come from the acquirer
// already in hand, with no set to read, so the result is true throughout.
bool Antraege(ERBErben& e, ListenInhalt& out) {
    steuerlisten::Antragsliste liste(out);
    liste.Antraege(e, kErwerberAntraege);
    // One row for several fields. The amount handed over is the tax, not the taxable value, which
    // appears only within the text.
    if (antwort::Ja<&ERBErben::m_bMehrfacherwerb>(e))
        liste.Zeile("Steuerermäßigung bei mehrf. Erwerb desselben Vermögens (§ 27 ErbStG)  " + e.m_MehrfacherwerbBezeichnung.Str() +
                        "  Datum: " + Datum(e.m_MehrfacherwerbDatum) + "  Steuerwert: " + GanzerBetrag(e.m_MehrfacherwerbSteuerwert) +
                        "  ErbSt: " + GanzerBetrag(e.m_MehrfacherwerbERBSt),
                    &e.m_MehrfacherwerbERBSt);
    liste.BereitsEntrichtet(e.m_Vorauszahlung, e.m_VorauszahlungText);
    // A remark has no amount, hence the null pointer.
    if (!e.m_Notiz.IsEmpty()) liste.Zeile("Sonstige Bemerkungen - " + e.m_Notiz.Str(), nullptr);
    return true;
}

// Debts of let residential land borne by the acquirer: its own row of each plot's determination
// (the one match of heirs to determination acquirers); an ambiguous row stops the list.
bool SchuldenP13c(ERBStErklAlternative& alt, ERBErben& e, ListenInhalt& out) {
    out.m_SummeZelle = "Summe Sp 2";
    out.m_Teile[0].m_Titel = T({"Auflistung der Schulden und Lasten von Grundstücken in Zusammenhang mit §13c i.V.m. § 10 Ab.s 6 ErbStG",
                                "Grundstück", "Wert in EUR"});
    bool ok = true;
    const bool gelesen = Lies(alt.m_objSetERBBBW2, out, [&](ERBSNKBBW2& g) {
        // After the first failure the remaining plots are skipped, so the message keeps naming the
        // plot that caused it. A plot without determination data has no acquirer rows to search.
        if (!ok || !g.m_pobjERBSNKBBW1) return;
        // The estate's acquirer and the determination's acquirer are separate records, so they are
        // matched by client id, name, first name and date of birth.
        const ErwerberZuordnung z = g.m_pobjERBSNKBBW1->FindeErwerber({e.m_MandantID, e.m_Name, e.m_Vorname, e.m_Geburtstag});
        // The acquirer has no row in this plot's determination. That is normal and no error; the
        // plot is simply not listed.
        if (z.m_Art == ErwerberZuordnung::Keiner) return;
        // Anything other than a unique match yields an empty result of the same type as Fetch,
        // obtained through decltype. An ambiguous match and a row that cannot be fetched thus both
        // end in the error branch below.
        auto eintrag = z.m_Art == ErwerberZuordnung::Gefunden ? g.m_pobjERBSNKBBW1->m_objSetERBSNKErwerber.Fetch(z.m_nIndex)
                                                              : decltype(g.m_pobjERBSNKBBW1->m_objSetERBSNKErwerber.Fetch(0))();
        if (!eintrag) {
            ok = false;
            // The hint of the match explains an ambiguity better than the general text, which is
            // used when the row was matched but could not be fetched.
            out.m_Fehler = "Grundstück " + g.m_Ort.Str() + ", " + g.m_Strasse.Str() + ": " +
                           (z.m_Hinweis.empty() ? std::string("Der Erwerber konnte nicht gelesen werden.") : z.m_Hinweis);
            return;
        }
        ListenZeile r;
        r.Zelle("Spalte 1", g.m_Ort.Str() + ", " + g.m_Strasse.Str());
        r.Zelle("Spalte 2", GanzerBetrag(eintrag->m_P13cSchulden));
        r.m_dWert = eintrag->m_P13cSchulden;
        out.m_Teile[0].m_Zeilen.push_back(std::move(r));
    });
    return gelesen && ok;
}

// A list of separately borne items of kind 3 (inheritance) or 2 (other acquisition).
template <class SetT, class Fill>
bool Gesondert(SetT& set, const std::string& was, int art, ListenInhalt& out, Fill fill) {
    // `art` only words the title and does not filter the set, so the caller must pass the set that
    // belongs to it. "Schulden" with 3 gives "Aufstellung der gesondert zu tragenden Schulden, die
    // den Erbanfall betreffen"; a value other than 3 gives the wording for other acquisition.
    out.m_SummeZelle = "Summe Sp 2";
    const std::string titel = "Aufstellung der gesondert zu tragenden " + was +
                              (art == 3 ? ", die den Erbanfall betreffen" : ", die den sonstigen Erwerb betreffen");
    out.m_Teile[0].m_Titel = T({titel, "Art", "Wert"});
    return Lies(set, out, [&](auto& r) {
        ListenZeile z;
        fill(r, z);
        out.m_Teile[0].m_Zeilen.push_back(std::move(z));
    });
}

// --- the estate lists whose reading is one loop over a set ---

bool LaFo(ERBStErklAlternative& a, ListenInhalt& out) {
    out.m_Teile[0].m_Titel =
        T({"Aufstellung über das inländische land- und forstwirtschaftliche Vermögen", "Lage des Betriebs", "Finanzamt", "Aktenzeichen"});
    return Lies(a.m_objSetERBLaFo, out, [&](ERBLaFo& l) {
        // One local feeds both the printed cell and the row's value, so the two cannot drift
        // apart.
        const double wert = l.m_GemeinerWertSelbstermittelt;
        steuerlisten::Zeile(out,
                            {{"Spalte 1", l.m_LageInland.Str()},
                             {"Spalte 2a", l.m_Finanzamt.Str()},
                             {"Spalte 2b", l.m_Aktenzeichen.Str()},
                             {"Spalte 4", GanzerBetrag(wert)}},
                            wert);
    });
}

bool Kapitalforderungen(ERBStErklAlternative& a, ListenInhalt& out) {
    // Uses Teile directly, since AktienTeile is tied to the ERBSNKAktie line; the titles follow
    // only after a successful read because Teile creates the second part.
    if (!Teile(a.m_objSetERBKapFord, out, [](ERBSNKKapFord& k, ListenZeile& z) { KapZeile(k, z, k.m_Schuldnername.Str()); })) return false;
    out.m_Teile[0].m_Titel = T({"Aufstellung der zum Nachlass gehörenden Kapitalforderungen", "Bezeichnung", "Name des Schuldners"});
    out.m_Teile[1].m_Titel = T({"Vertrag zugunsten Dritter", "Bezeichnung", "Name des Schuldners"});
    return true;
}

// Recurring benefits (list 12, by their annual value) and other liabilities (17, by their value).
bool WkBezuege(ERBStErklAlternative& a, bool bezuege, ListenInhalt& out) {
    out.m_Teile[0].m_Titel =
        bezuege ? T({"Aufstellung der Renten oder anderen wiederkehrenden Bezüge", "Bezeichnung", "Name des Schuldners", "Jahreswert"})
                : T({"Aufstellung der zum Nachlass gehörenden sonstigen Verbindlichkeiten", "Bezeichnung", "Name des Gläubigers", "Wert"});
    // Both sets have to be of the same type: only then does the conditional name the set itself
    // and not a temporary copy of it.
    return Lies(bezuege ? a.m_objSetERBWkBezuege : a.m_objSetERBSonstVerb, out, [&](ERBSNKWkBezuege& b) {
        // With a capital value of 50,000 and an annual value of 6,000 the row shows 6,000 as a
        // benefit and 50,000 as a liability.
        const double wert = bezuege ? Jahreswert(b) : b.m_Kapitalwert;
        ListenZeile z;
        z.Zelle("Spalte 1", b.m_Bezeichnung.Str());
        z.Zelle("Spalte 2", b.m_Schuldner.Str());
        z.Zelle("Spalte 3", LaufzeitText(b, &a));
        z.Zelle("Spalte 4", GanzerBetrag(wert));
        z.m_dWert = wert;
        out.m_Teile[0].m_Zeilen.push_back(std::move(z));
    });
}

bool Darlehen(ERBStErklAlternative& a, ListenInhalt& out) {
    out.m_Teile[0].m_Titel = T({"Aufstellung der zum Nachlass gehörenden Darlehensschulden", "Bezeichnung", "Name des Gläubigers"});
    return Lies(a.m_objSetERBDarlehen, out, [&](ERBSNKKapFord& k) {
        // The line type is shared with the capital claims, so the field called debtor holds the
        // creditor here, as the title says. The address goes below the name when there is one.
        std::string glaeubiger = k.m_Schuldnername.Str();
        if (!k.m_Anschrift.IsEmpty()) glaeubiger += "\n" + k.m_Anschrift.Str();
        ListenZeile z;
        KapZeile(k, z, glaeubiger);
        out.m_Teile[0].m_Zeilen.push_back(std::move(z));
    });
}

bool Steuerschulden(ERBStErklAlternative& a, ListenInhalt& out) {
    out.m_Teile[0].m_Titel = T({"Aufstellung der Steuerschulden des Erblassers", "Finanzamt", "Steuernummer"});
    return Lies(a.m_objSetERBSteuerschulden, out, [&](ERBSNKAktie& k) {
        // The asset line is reused: m_Name carries the tax office and m_Bankleitzahl the tax
        // number, as the titles show.
        steuerlisten::Zeile(
            out, {{"Spalte 1", k.m_Name.Str()}, {"Spalte 2a", k.m_Bankleitzahl.Str()}, {"Spalte 4", GanzerBetrag(k.m_Wert)}}, k.m_Wert);
    });
}

// --- the lists of one acquirer whose reading is one loop over a set ---

bool Versorgungsbezuege(ERBStErklAlternative&, ERBErben& e, ListenInhalt& out) {
    out.m_SummeZelle.clear();  // the sum line shows only "Summe"
    return Lies(e.m_objSetERBVersFb, out, [&](ERBVersFb& v) {
        // Two amounts of different kinds, the annual value and the one-off payment, stand side by
        // side, so no m_dWert is set for the row.
        ListenZeile z;
        z.Zelle("Spalte 1", v.m_Zahlungsverpflichteter.Str());
        z.Zelle("Spalte 2", GanzerBetrag(v.m_Jahreswert));
        z.Zelle("Spalte 3", GanzerBetrag(v.m_Einmalbetrag));
        out.m_Teile[0].m_Zeilen.push_back(std::move(z));
    });
}

bool AuslaendischeSteuer(ERBStErklAlternative&, ERBErben& e, ListenInhalt& out) {
    // A fixed text of the whole list, not of one part; it labels the total as foreign tax.
    out.m_Fest.emplace_back("Titel Summe", "Summe ausländische Erbschaftsteuer");
    out.m_Teile[0].m_Titel = T({"Aufstellung der anrechenbaren gezahlten ausländischen Erbschaftsteuer", "Bez. des Auslandsvermögens",
                                "Belegenheitsstaat", "Wert", "ausl. ErbSt"});
    return Lies(e.m_objSetERBAuslaendischeERBSt, out, [&](AuslaendischeERBSNKSt& a) {
        ListenZeile z;
        z.Zelle("Spalte 1", a.m_Bezeichnung.Str());
        z.Zelle("Spalte 2", a.m_Staat.Str());
        z.Zelle("Spalte 3", GanzerBetrag(a.m_Wert));
        z.Zelle("Spalte 4", GanzerBetrag(a.m_Steuer));
        // The total is that of the tax paid, so the row's value is m_Steuer and not the value of
        // the asset in "Spalte 3".
        z.m_dWert = a.m_Steuer;
        out.m_Teile[0].m_Zeilen.push_back(std::move(z));
    });
}

// Schuld, Kosten and Vermaechtnis are the row fillers for Gesondert, one per line type. They must
// put the amount in "Spalte 2" and in m_dWert, because Gesondert places its total under that
// column.
void Schuld(ERBSNKKapFord& k, ListenZeile& z) {
    z.Zelle("Spalte 1", k.m_Bezeichnung.Str());
    z.Zelle("Spalte 2", GanzerBetrag(k.m_Wert));
    z.m_dWert = k.m_Wert;
}
void Kosten(ERBSNKAktie& k, ListenZeile& z) {
    z.Zelle("Spalte 1", k.m_Name.Str());
    z.Zelle("Spalte 2", GanzerBetrag(k.m_Wert));
    z.m_dWert = k.m_Wert;
}
// A legacy counts with its capital value here, not with its annual value as in list 12.
void Vermaechtnis(ERBSNKWkBezuege& b, ListenZeile& z) {
    z.Zelle("Spalte 1", b.m_Bezeichnung.Str());
    z.Zelle("Spalte 2", GanzerBetrag(b.m_Kapitalwert));
    z.m_dWert = b.m_Kapitalwert;
}

// --- the lists of one family, each with its set and titles ---

// The asset lines of ERBAktien with list A and B.
bool Wertpapiere(ERBStErklAlternative& a, ListenInhalt& out) {
    return AktienTeile(a,
                       {&ERBStErklAlternative::m_objSetERBAktien,
                        {"Aufstellung der zum Nachlass gehörenden Wertpapiere, anderen Anteile und dergleichen",
                         "Bezeichnung des Wertpapiers", "Geldinstitut", "BIC"},
                        {"Verträge zugunsten Dritter", "Bezeichnung des Wertpapiers", "Geldinstitut", "BIC", "Name des Begünstigten"},
                        true},
                       out);
}
// In this set m_Name holds the account number, which therefore stands in the first column.
bool Bankguthaben(ERBStErklAlternative& a, ListenInhalt& out) {
    return AktienTeile(
        a,
        {&ERBStErklAlternative::m_objSetERBBankguthaben,
         {"Aufstellung der zum Nachlass gehörenden Guthaben bei Geldinstituten", "Kontonummer", "Geldinstitut", "Bankleitzahl"},
         {"Vertrag zugunsten Dritter", "Kontonummer", "Geldinstitut", "Bankleitzahl"},
         true},
        out);
}
bool Bausparguthaben(ERBStErklAlternative& a, ListenInhalt& out) {
    return AktienTeile(a,
                       {&ERBStErklAlternative::m_objSetERBBausparguthaben,
                        {"Aufstellung der zum Nachlass gehörenden Bausparguthaben", "Bausparnummer", "Bausparkasse"},
                        {"Vertrag zugunsten Dritter", "Bausparnummer", "Bausparkasse", "", "Name des Begünstigten"},
                        true},
                       out);
}
// The tax office and the tax number take the places of the bank and its code in the shared line.
bool Steuererstattungen(ERBStErklAlternative& a, ListenInhalt& out) {
    return AktienTeile(a,
                       {&ERBStErklAlternative::m_objSetERBSteuererstattung,
                        {"Aufstellung der zum Nachlass gehörenden Steuererstattungsansprüche", "Bezeichnung", "Finanzamt", "Steuernummer"},
                        {"Vertrag zugunsten Dritter", "Bezeichnung", "Finanzamt", "Steuernummer"},
                        true},
                       out);
}
// The debtor's name is kept in m_Geldinstitut, and without "Spalte 2b" the bank code field is not
// printed.
bool SonstigeForderungen(ERBStErklAlternative& a, ListenInhalt& out) {
    return AktienTeile(a,
                       {&ERBStErklAlternative::m_objSetERBSonstFord,
                        {"Aufstellung der zum Nachlass gehörenden sonstigen Forderungen", "Bezeichnung", "Name des Schuldners"},
                        {"Vertrag zugunsten Dritter", "Bezeichnung", "Name des Schuldners"},
                        false},
                       out);
}
// The fourth title of list B keeps its place, so that the beneficiary's heading becomes "Titel 5",
// the same number as in Wertpapiere.
bool Zinsansprueche(ERBStErklAlternative& a, ListenInhalt& out) {
    return AktienTeile(a,
                       {&ERBStErklAlternative::m_objSetERBZinsen,
                        {"Aufstellung der zum Nachlass gehörenden Zinsansprüche", "Bezeichnung", "Name des Schuldners"},
                        {"Verträge zugunsten Dritter", "Bezeichnung", "Name des Schuldners", "", "Name des Begünstigten"},
                        false},
                       out);
}
bool Versicherungen(ERBStErklAlternative& a, ListenInhalt& out) {
    return AktienTeile(
        a,
        {&ERBStErklAlternative::m_objSetERBVersicherungen,
         {"Aufstellung der zum Nachlass gehörenden Versicherungen, Sterbegelder, Abfindungen", "ggf. Vers.-Nr.", "Name des Schuldners"},
         {"Vertrag zugunsten Dritter", "ggf. Vers.-Nr.", "Name des Schuldners"},
         false},
        out);
}
// Binds the flag so that the function has the same signature as the other estate lists.
bool Bezuege(ERBStErklAlternative& a, ListenInhalt& out) { return WkBezuege(a, true, out); }
bool SonstigeVerbindlichkeiten(ERBStErklAlternative& a, ListenInhalt& out) { return WkBezuege(a, false, out); }

// The separately borne items of an acquirer: kind 3 concerns the inheritance, kind 2 the other
// acquisition.
bool SchuldenErbanfall(ERBStErklAlternative&, ERBErben& e, ListenInhalt& out) {
    // The set and the number 3 belong together: here the debts of the inheritance, in the next
    // function those of the other acquisition with 2. The pairs below follow the same pattern.
    return Gesondert(e.m_objSetERBSchulden, "Schulden", 3, out, Schuld);
}
bool SchuldenSonstigerErwerb(ERBStErklAlternative&, ERBErben& e, ListenInhalt& out) {
    return Gesondert(e.m_objSetERBSchuldenSonst, "Schulden", 2, out, Schuld);
}
bool ErbfallkostenErbanfall(ERBStErklAlternative&, ERBErben& e, ListenInhalt& out) {
    return Gesondert(e.m_objSetERBErbfallkosten, "Erbfallkosten", 3, out, Kosten);
}
bool ErbfallkostenSonstigerErwerb(ERBStErklAlternative&, ERBErben& e, ListenInhalt& out) {
    return Gesondert(e.m_objSetERBErbfallkostenSonst, "Erbfallkosten", 2, out, Kosten);
}
bool VermaechtnisseErbanfall(ERBStErklAlternative&, ERBErben& e, ListenInhalt& out) {
    // The same set that ListenVermaechtnisse reads for all acquirers in its last block; a change
    // to how it is filled shows in both lists.
    return Gesondert(e.m_objSetERBErwerberWkBezuege, "Vermächtnisse", 3, out, Vermaechtnis);
}
bool VermaechtnisseSonstigerErwerb(ERBStErklAlternative&, ERBErben& e, ListenInhalt& out) {
    return Gesondert(e.m_objSetERBErwerberWkBezuegeSonst, "Vermächtnisse", 2, out, Vermaechtnis);
}
// Adapts Antraege to the common signature of the per-acquirer lists; the alternative is not
// needed.
bool Bemerkungen(ERBStErklAlternative&, ERBErben& e, ListenInhalt& out) { return Antraege(e, out); }

}  // namespace quemlisten
