// The gift lists: the list base with the gift's header, and what each list reads from the gift
// alternative: the asset lists, the applications, earlier gifts, obligations and burdens, the
// capital-value printouts and the relief list of §§ 13a, 19a ErbStG.
#include "PalvornListen.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>

#include "ERBSNKAktie.h"
#include "ERBSNKBBW20.h"
#include "ERBSNKKapFord.h"
#include "ERBSNKMatchVersion.h"
#include "ERBSNKSt12.h"
#include "ERBSNKSt18.h"
#include "ERBSNKVorschenk.h"
#include "ERBSNKWkBezuege.h"
#include "ERBSNKWkBezuegePerson.h"
#include "ERBVermoegensgegenstand.h"
#include "ListenBerechnung.h"
#include "ListenFolge.h"
#include "ListenKopf.h"
#include "ListenVorlagen.h"
#include "MandantenSchenkung.h"
#include "PalvornKopf.h"
#include "SchenkMainApp.h"
#include "SchenkPerson.h"
#include "SchenkStErklAlternative.h"
#include "SteuerDokument.h"
#include "dervint/StrmFmt.h"
#include "dolmar/Dolmar.h"
#include "dolmar/DolmarTools.h"
#include "dolmar/Finanzamt.h"
#include "law/Rechtsperiode.h"
#include "repalt/RepTemplate.h"

using steuerlisten::Betrag;
using steuerlisten::Datum;
using steuerlisten::Dn;
using steuerlisten::Folge;

namespace {

// Gives 0 when there is no module or no open client, so the report constructor can pass the number
// on without a check of its own.
unsigned MandantenNr(SchenkMainApp* app) {
    return app && app->GetMandant() ? static_cast<unsigned>(app->GetMandant()->Getm_MandantenNr()) : 0;
}

// Null without a module or while the module has no gift alternative open. Any non-null result
// therefore also proves that `app` is non-null, which Gilt2012 relies on.
SchenkStErklAlternative* Alternative(SchenkMainApp* app) {
    return app && app->GetAlternativeObject() ? app->GetSchenkStErklAlternative() : nullptr;
}

// The 2009 law holds from 2009-01-01, and without a gift date.
bool NeuesRecht(const SchenkStErklAlternative& alt) {
    // A gift of 2008-12-31 falls under the older law, one of 2009-01-01 under the new one. The
    // third argument decides the case of the empty date, so a gift still without a date gets no §
    // 25 deferral text and can qualify for the 2012 counter-performances.
    return law::Ab(law::Periode::Recht2009, alt.m_SchenkungsDatum, law::LeeresDatum::NeuesRecht);
}

using steuerlisten::Lies;

// Cell names and texts of a list's heading: the first is the title of the whole list, the other
// three are column captions. An empty string leaves its caption blank, which the lists without a
// third column use.
std::vector<std::pair<std::string, std::string>> Titel(const char* t1, const char* t2, const char* t3, const char* t4) {
    return {{"Titel 1", t1}, {"Titel 2", t2}, {"Titel 3", t3}, {"Titel 4", t4}};
}

// The sort code grouped by the mask "999 999 99": the digits fill the mask's places in order.
std::string Bankleitzahl(const std::string& text) {
    // Everything that is not a digit is dropped first, so blanks or hyphens typed by the user do
    // not shift the grouping.
    std::string ziffern;
    // The cast is needed because std::isdigit is undefined for negative values, which a plain char
    // can hold for umlauts.
    for (char c : text)
        if (std::isdigit(static_cast<unsigned char>(c))) ziffern += c;
    static const std::string maske = "999 999 99";
    std::string out;
    size_t i = 0;
    // "12345678" becomes "123 456 78". The check for remaining digits comes before each mask
    // character, so "123" stops ahead of the blank and gets no trailing space. Digits beyond the
    // eighth are dropped, and a text without digits gives an empty string.
    for (char m : maske) {
        if (i >= ziffern.size()) break;
        out += m == '9' ? ziffern[i++] : m;
    }
    return out;
}

// The annual value of a benefit or burden: the typed value, replaced by its cap when the cap is
// set and the value is above it or 0.
double Jahreswert(const ERBSNKWkBezuege& b) {
    // With a cap of 5000, a typed 6000 gives 5000, a typed 4000 stays 4000 and a typed 0 gives
    // 5000. With a cap of 0 the typed value is returned as it is, even when it is 0.
    const double j = b.m_JahreswertManuell;
    return b.m_Maximalwert != 0.0 && (j > b.m_Maximalwert || j == 0.0) ? b.m_Maximalwert : j;
}

// --- lists of asset lines (securities, balances, claims, insurance) ---

enum class Institut { BIC, BLZ, Ohne };

// Common reader of the lists kept as ERBSNKAktie records; AktienAus supplies the set, the
// institute style and the heading. It writes into m_Teile[0], so the part must already exist,
// which SammleSchenkListe sees to. The result is that of Lies, false when the set could not be
// read.
bool Aktien(ERBSNKAktieSet& set, Institut institut, std::vector<std::pair<std::string, std::string>> titel, ListenInhalt& out) {
    out.m_Teile[0].m_Titel = std::move(titel);
    // The maximum keeps a negative count from turning into a huge size_t, which would make reserve
    // throw.
    out.m_Teile[0].m_Zeilen.reserve(static_cast<size_t>(std::max(0, set.GetNum())));
    return Lies(set, out, [&](ERBSNKAktie& a) {
        ListenZeile z;
        z.Zelle("Spalte 1", a.m_Name.Str());
        // BIC and sort code come from the same field, m_Bankleitzahl, and only the list's style
        // decides how it is read: a BIC is printed as stored, a sort code is grouped. The label is
        // added on a second line of the cell even when the field is empty.
        std::string zwei = a.m_Geldinstitut.Str();
        if (institut == Institut::BIC) zwei += "\nBIC: " + a.m_Bankleitzahl.Str();
        if (institut == Institut::BLZ) zwei += "\nBLZ: " + Bankleitzahl(a.m_Bankleitzahl.Str());
        z.Zelle("Spalte 2", std::move(zwei));
        z.Zelle("Spalte 3", Betrag(a.m_Verkehrswert));
        z.Zelle("Spalte 4", Betrag(a.m_Wert));
        // The row carries the amount as a number beside the formatted text of "Spalte 4"; both
        // must come from the same field, or the printed amount and the row's value would differ.
        z.m_dWert = a.m_Wert;
        out.m_Teile[0].m_Zeilen.push_back(std::move(z));
    });
}

// Serves three lists: capital claims, liabilities taken over and the counter-performances on the
// 2012 forms. `verkehrswert` must match the flag given to KapSpalten in the same table row, so
// that the cells written and the columns described agree.
bool KapFord(ERBSNKKapFordSet& set, bool verkehrswert, std::vector<std::pair<std::string, std::string>> titel, ListenInhalt& out) {
    out.m_Teile[0].m_Titel = std::move(titel);
    return Lies(set, out, [&](ERBSNKKapFord& k) {
        ListenZeile z;
        z.Zelle("Spalte 1", k.m_Bezeichnung.Str());
        z.Zelle("Spalte 1a", Betrag(k.m_Nennbetrag));
        z.Zelle("Spalte 1b", StrmFmt(k.m_Zinssatz, 1, 2));
        z.Zelle("Spalte 2", k.m_Schuldnername.Str());
        // Without the flag the cell is left out altogether rather than written empty.
        if (verkehrswert) z.Zelle("Spalte 3", Betrag(k.m_Verkehrswert));
        z.Zelle("Spalte 4", Betrag(k.m_Wert));
        z.m_dWert = k.m_Wert;
        out.m_Teile[0].m_Zeilen.push_back(std::move(z));
    });
}

// Recurring benefits and performance burdens: the annual value, the duration, the applications.
bool Bezuege(SchenkStErklAlternative& alt, ERBSNKWkBezuegeSet& set, std::vector<std::pair<std::string, std::string>> titel,
             ListenInhalt& out) {
    out.m_Teile[0].m_Titel = std::move(titel);
    return Lies(set, out, [&](ERBSNKWkBezuege& b) {
        // The capped value is computed once and used for the printed cell and for m_dWert, so the
        // two cannot drift apart.
        const double j = Jahreswert(b);
        ListenZeile z;
        z.Zelle("Spalte 1", b.m_Bezeichnung.Str());
        z.Zelle("Spalte 2", b.m_Schuldner.Str());
        // The text is worked out with the gift passed along, because the duration is read against
        // the gift's date.
        z.Zelle("Spalte 3", SchenkLaufzeitText(b, &alt));
        z.Zelle("Spalte 4", Betrag(j));
        // Deferral under § 25 ErbStG only for gifts before 2009, when the section was repealed.
        std::string lang;
        // The result is empty when the stored word is none of the known choices. The row then
        // prints the damaged value as its note instead of passing it off as "no application"; only
        // a valid "Keine" leaves the note empty.
        const std::optional<gespeichert::JaehrlicheVersteuerung> jaehrlich = wahl::Lies(b.m_nJaehrlicheVersteuerung);
        if (!jaehrlich)
            lang = "Jährliche Versteuerung gemäß § 23 ErbStG beschädigt (gespeicherter Wert " +
                   wahl::WortText(b.m_nJaehrlicheVersteuerung) + ")";
        else if (*jaehrlich != gespeichert::JaehrlicheVersteuerung::Keine)
            lang = "Antrag auf jährliche Versteuerung gemäß § 23 ErbStG";
        // Both notes share one cell, and the deferral is tested last, so it replaces the text on
        // annual taxation when a gift before 2009 has both.
        if (antwort::Ja<&ERBSNKWkBezuege::m_bStundung>(b) && !NeuesRecht(alt)) lang = "Stundung gemäß § 25 ErbStG";
        // The cell is only created when there is a note, so rows without an application have no
        // "Spalte 1 lang".
        if (!lang.empty()) z.Zelle("Spalte 1 lang", lang);
        z.m_dWert = j;
        out.m_Teile[0].m_Zeilen.push_back(std::move(z));
    });
}

// Usage burdens: each burden row, then the persons whose death ends it and the burdened asset,
// as rows of their own under it (each printed once; a page break repeats the burden's row above).
bool NutzAuflagen(SchenkStErklAlternative& alt, ListenInhalt& out) {
    out.m_Teile[0].m_Titel =
        Titel("Aufstellung der Nutzungsauflagen oder wiederkehrenden Leistungen", "Art der Last", "Name des Berechtigten", "Wert");
    // All rows of a burden, its own and the ones below it, go into this one vector, in print
    // order.
    std::vector<ListenZeile>& zeilen = out.m_Teile[0].m_Zeilen;
    // The callback for a burden returns nothing, so a failure in its inner set of persons is
    // remembered here and joined with the outer result at the end.
    bool ok = true;
    const bool gelesen = Lies(alt.m_objSetNutzAuflagen, out, [&](ERBSNKWkBezuege& b) {
        const double j = Jahreswert(b);
        ListenZeile z;
        z.Zelle("Spalte 1", b.m_Bezeichnung.Str());
        z.Zelle("Spalte 2", b.m_Schuldner.Str());
        z.Zelle("Spalte 3", SchenkLaufzeitText(b, &alt));
        z.Zelle("Spalte 4", Betrag(j));
        z.m_dWert = j;
        // Index the burden's row is about to get, so it has to be taken before the push_back: with
        // four rows present it is 4. The rows below refer to it by index because a pointer or
        // reference would dangle once the vector grows.
        const int kopf = static_cast<int>(zeilen.size());
        zeilen.push_back(std::move(z));
        // Persons are listed only for a burden that runs for life, since only then does a death
        // end it. The caption row is written before the set is read and therefore appears even if
        // no person follows.
        if (wahl::Ist(b.m_wLaufzeit, ERBSNKWkBezuege::kLebenslang)) {
            ListenZeile t;
            // The object name sets these rows apart from the ordinary list rows; the column
            // entries of list 16 in the table use the same name, so the two must be changed
            // together.
            t.m_Objekt = "ListzeilePerson";
            t.m_nKopf = kopf;
            t.Zelle("Titel", "Angaben zu den Personen, mit deren Tod das Recht erlischt");
            t.Zelle("Spalte 1", "Name und Anschrift");
            t.Zelle("Spalte 3", "Geburtsdatum");
            t.Zelle("Spalte 4", "Geschlecht");
            zeilen.push_back(std::move(t));
            const int rc = b.m_objSetERBSNKWkBezuegePerson.ForEach([&](ERBSNKWkBezuegePerson& p) {
                // A person with role 0 is skipped; the return leaves only this callback, and the
                // walk goes on with the next person.
                if (p.m_nRolle == 0) return;
                ListenZeile r;
                r.m_Objekt = "ListzeilePerson";
                r.m_nKopf = kopf;
                r.Zelle("Spalte 1", p.m_Name.Str() + ", " + p.m_Anschrift.Str());
                r.Zelle("Spalte 3", Datum(p.m_Geburtstag));
                // Any value other than 0 prints as female, 0 as male.
                r.Zelle("Spalte 4", p.m_bGeschlecht != 0 ? "weiblich" : "männlich");
                // The donor and the donor's spouse: § 25 ErbStG, for gifts before 2009.
                if (p.m_nRolle < 3 && !NeuesRecht(alt)) r.Zelle("Spalte 1 lang", "Stundung gemäß § 25 ErbStG");
                zeilen.push_back(std::move(r));
            });
            // A failed read of the persons does not stop the list: the remaining burdens are still
            // collected and only the result turns false.
            if (rc != 0) ok = false;
        }
        // The two asset rows depend on the tax value alone, whatever the duration. An asset that
        // has a description but a value of 0 is not printed.
        if (b.m_WGSteuerwert != 0.0) {
            ListenZeile w;
            w.m_Objekt = "ListzeilePerson";
            w.m_nKopf = kopf;
            w.Zelle("Spalte 1 lang", "Bei wiederkehrenden Nutzungen eines Wirtschaftsguts: Bezeichnung, Lage");
            w.Zelle("Spalte 4", "Wert nach BewG");
            zeilen.push_back(std::move(w));
            // The second of the two rows holds the data under the captions above. Its amount goes
            // into "Spalte 4R", not "Spalte 4", and it sets no m_dWert: only the burden's own row
            // does, with the annual value.
            ListenZeile v;
            v.m_Objekt = "ListzeilePerson";
            v.m_nKopf = kopf;
            v.Zelle("Spalte 1", b.m_WGBezeichnung.Str());
            v.Zelle("Spalte 4R", Betrag(b.m_WGSteuerwert));
            zeilen.push_back(std::move(v));
        }
    });
    // A message already set while the set was read is kept; this one is only filled in when there
    // is none.
    if (!ok && out.m_Fehler.empty()) out.m_Fehler = "Eine Person einer Nutzungsauflage konnte nicht gelesen werden.";
    return gelesen && ok;
}

// Sets no heading of its own, unlike the other readers here. The row is built by the shared
// helper, and the tax value stands in the third column, which is why the sum's cell is named
// "Summe Sp 3".
bool Vorschenkungen(SchenkStErklAlternative& alt, ListenInhalt& out) {
    out.m_SummeZelle = "Summe Sp 3";
    return Lies(alt.m_objSetERBSNKVorschenk, out, [&](ERBSNKVorschenk& v) {
        out.m_Teile[0].m_Zeilen.push_back(steuerlisten::VorschenkungsZeile(v, v.m_FinanzamtName.Str(), nullptr));
    });
}

// Remarks and applications: the gift's applications with an amount, in the order of the return,
// then the rows both declarations have.
const steuerlisten::Antragsfelder<SchenkStErklAlternative, 4> kSchenkAntraege{
    {{"Erwerb gem. § 13 Abs. 1 Nr. 4a ErbStG (Familienwohnheim)", antwort::Ja<&SchenkStErklAlternative::m_bFamilienwohnheim>,
      &SchenkStErklAlternative::m_Familienwohnheim},
     {"Geldzuwendung für Pflege gem. § 13 Abs. 1 Nr. 9a ErbStG", antwort::Ja<&SchenkStErklAlternative::m_bPflege>,
      &SchenkStErklAlternative::m_Pflege},
     {"Zuwendung für Unterhalt/Ausbildung gem. § 13 Abs. 1 Nr. 12 ErbStG", antwort::Ja<&SchenkStErklAlternative::m_bUnterhaltAusbildung>,
      &SchenkStErklAlternative::m_UnterhaltAusbildung},
     {"Gelegenheitsgeschenke gem. § 13 Abs. 1 Nr. 14 ErbStG", antwort::Ja<&SchenkStErklAlternative::m_bGelegenheitsgeschenke>,
      &SchenkStErklAlternative::m_Gelegenheitsgeschenke}},
    {&SchenkStErklAlternative::m_SonstigeBefreiung1, &SchenkStErklAlternative::m_SonstigeBefreiung2},
    {&SchenkStErklAlternative::m_SonstigeBefreiung1Text, &SchenkStErklAlternative::m_SonstigeBefreiung2Text},
    antwort::Ja<&SchenkStErklAlternative::m_bVerzichtP13aP19a>,
    antwort::Ja<&SchenkStErklAlternative::m_bProgressionsvorbehalt>,
    &SchenkStErklAlternative::m_ProgressionsvorbehaltBezeichnung,
    &SchenkStErklAlternative::m_ProgressionsvorbehaltStaat,
    &SchenkStErklAlternative::m_SteuerfreiProgression};

// The calls fix the print order: the applications described by kSchenkAntraege come first, the
// entry of BereitsEntrichtet after them.
void Antraege(SchenkStErklAlternative& a, ListenInhalt& out) {
    steuerlisten::Antragsliste liste(out);
    liste.Antraege(a, kSchenkAntraege);
    liste.BereitsEntrichtet(a.m_dSonstAntraege, a.m_strSonstAntraege);
}

// The three captions belong to columns 1 to 3; the value goes into column 4, for which Titel has
// no place.
bool LaFo(SchenkStErklAlternative& alt, ListenInhalt& out) {
    out.m_Teile[0].m_Titel =
        Titel("Aufstellung über das inländische land- und forstwirtschaftliche Vermögen", "Lage des Betriebs", "Finanzamt", "Aktenzeichen");
    return Lies(alt.m_objSetLaFo, out, [&](SNKLaFo& l) {
        steuerlisten::Zeile(out,
                            {{"Spalte 1", l.m_Bezeichnung.Str()},
                             {"Spalte 2", l.m_Finanzamt.Str()},
                             {"Spalte 3", l.m_Aktenzeichen.Str()},
                             {"Spalte 4", Betrag(l.m_Wert)}},
                            l.m_Wert);
    });
}

// The older form of the counter-performances, used whenever the condition Gilt2012 does not hold.
// There is no third column, hence the empty last caption and no "Spalte 3" cell.
bool Gegenleistungen(SchenkStErklAlternative& alt, ListenInhalt& out) {
    out.m_Teile[0].m_Titel =
        Titel("Aufstellung der zur Schenkung gehörenden übernommenen Gegenleistungen", "Art", "Name des Berechtigten", "");
    return Lies(alt.m_objSetGegenleistungen, out, [&](SNKGegenleistung& g) {
        steuerlisten::Zeile(out, {{"Spalte 1", g.m_Bezeichnung.Str()}, {"Spalte 2", g.m_Empfaenger.Str()}, {"Spalte 4", Betrag(g.m_Wert)}},
                            g.m_Wert);
    });
}

// Both conditions must hold: the form version, and the 2009 law, which also covers a gift without
// a date. `app` is used unchecked, so a caller has to make sure it is not null.
bool Gegenleistungen2012(SchenkMainApp* app, const SchenkStErklAlternative& alt) { return app->MatchVersion() >= 0 && NeuesRecht(alt); }

// The choice of the 2009 law for an acquisition of 2007 or 2008 (Art. 3 Abs. 1 ErbStRG) is open
// to acquisitions by death only: a gift is valued by the law of its date, which the valuation
// tables take from the date itself.
constexpr bool kSchenkungOhneOptionRecht2009 = false;

// The gift's capital-value printouts against the inheritance ones: a benefit for life that runs
// on to the survivor shows the survivor's annual value and is split between the two persons (a
// benefit for a term is not); performance burdens print no § 16 BewG cap rows; usage burdens
// write the cap in the first amount column.
constexpr BezuegeDruckart kGiftBezuege{.aufteilung = true, .aufteilungLebenslang = true, .jahreswertUeberlebender = true};
constexpr BezuegeDruckart kGiftLeistAuflagen{
    .aufteilung = true, .aufteilungLebenslang = true, .jahreswertUeberlebender = true, .begrenzung = false};
// Fourth caption of every list built by AktienAus; it heads the differing market value that Aktien
// writes into "Spalte 3".
constexpr const char* kAbw = "abw. Verkehrswert";

constexpr BezuegeDruckart kGiftNutzAuflagen{
    .aufteilung = true, .aufteilungLebenslang = true, .jahreswertUeberlebender = true, .begrenzungSpalte1a = true};

}  // namespace

// Stands outside the anonymous namespace so that it has external linkage. Its signature is already
// that of a table collector, so row 42 names it directly without an adapter.
bool SammleSchenkEntlastung(SchenkMainApp* app, SchenkStErklAlternative& alt, ListenInhalt& out);

// --- header, duration, base ---

int FuelleSchenkListKopf(SchenkMainApp* app, trListKopfFussInfo& kopf, const std::string& titel, const std::string& untertitel) {
    // Returns before touching `kopf`, so a caller recognises the case by the empty title and can
    // set one itself.
    if (!app || !app->GetMandant()) return 0;
    // The gift's own header: donor and recipient, the gift date after the title, the form date.
    const PalvornKopfQuelle quelle = PalvornLeseKopf(app->GetMandant(), app->GetMandantenSchenkung(), Alternative(app));
    return FillListKopfFuss(kopf, quelle, titel, untertitel, 1, 0, nullptr);
}

// The duration is measured from the gift's date; without a gift the shared function receives no
// date at all, which is not the same as an empty one.
std::string SchenkLaufzeitText(ERBSNKWkBezuege& b, const SchenkStErklAlternative* alt) {
    return LaufzeitText(b, alt ? &alt->m_SchenkungsDatum : nullptr);
}

CPalvornAnlagenReport::CPalvornAnlagenReport(CWnd* parent, const std::string& vorlage, const CTSBSProtokollInfo& info,
                                             const PrinterInfo* printer, SchenkMainApp* app, int id)
    : CSteuerListenReport(parent, printer), m_pSchenkApp(app), m_nId(id) {
    // Must come before Init, which names a template: the templates have to be registered by then.
    palvorndruck::RegistriereSchenkVorlagen();
    trListKopfFussInfo kopf;
    // The header's own list date stays in place unless the protocol entry brings one.
    if (!info.m_ListDatum.IsEmpty()) kopf.m_ListDatum = info.m_ListDatum;
    FuelleSchenkListKopf(app, kopf, "Schenkungsteuer", "");
    // Without an open client the call above leaves the header untouched, so the title is set here
    // and the printout is still headed.
    if (kopf.m_Titel.empty()) SetListKopfTitel(kopf, "Schenkungsteuer", "");
    Init(palvorndruck::Vorlagenname(vorlage), 0, 0, 0, 0, MandantenNr(app), 3, &kopf, 1, info.m_ListTitel);
    m_RepStr = info.m_Text2;
}

// The gift is read when this runs, not when the report is constructed. The module object passed to
// the constructor must therefore still exist at that time.
bool CPalvornAnlagenReport::Sammle(ListenInhalt& inhalt) { return palvorndruck::SammleSchenkListe(m_nId, m_pSchenkApp, inhalt); }

namespace palvorndruck {

namespace {
using Definition = ListenDefinition<SchenkSammler>;

// Reads the list without looking at the module object.
template <bool (*F)(SchenkStErklAlternative&, ListenInhalt&)>
bool Aus(SchenkMainApp*, SchenkStErklAlternative& a, ListenInhalt& out) {
    return F(a, out);
}

// The test of `alt` also protects `app`: ZeileFuer takes `alt` from Alternative, which yields a
// gift only for a module that is not null. Without a gift the condition is false and the older row
// applies.
bool Gilt2012(SchenkMainApp* app, const SchenkStErklAlternative* alt) { return alt && Gegenleistungen2012(app, *alt); }

// An asset list on SNKAktien: its set, how the institute is shown, its heading and the captions
// of its first two columns.
struct AktienListe {
    // A pointer to member lets a constant name the set without having a gift; AktienAus binds it
    // to the gift at hand.
    ERBSNKAktieSet SchenkStErklAlternative::*set;
    Institut institut;
    const char* titel;
    const char* spalte1;
    const char* spalte2;
};
constexpr AktienListe kWertpapiere{&SchenkStErklAlternative::m_objSetERBSNKAktie, Institut::BIC,
                                   "Aufstellung der zur Schenkung gehörenden Wertpapiere, anderen Anteile und dergleichen",
                                   "Bezeichnung des Wertpapiers", "Geldinstitut"};
constexpr AktienListe kBankguthaben{&SchenkStErklAlternative::m_objSetBankguthaben, Institut::BLZ,
                                    "Aufstellung der zur Schenkung gehörenden Guthaben bei Geldinstituten", "Kontonummer", "Geldinstitut"};
constexpr AktienListe kBausparguthaben{&SchenkStErklAlternative::m_objSetBausparguthaben, Institut::Ohne,
                                       "Aufstellung der zur Schenkung gehörenden Bausparguthaben", "Bausparnummer", "Bausparkasse"};
constexpr AktienListe kZinsen{&SchenkStErklAlternative::m_objSetZinsen, Institut::Ohne,
                              "Aufstellung der zur Schenkung gehörenden Zinsansprüche", "Bezeichnung", "Name des Schuldners"};
constexpr AktienListe kSonstForderungen{&SchenkStErklAlternative::m_objSetSonstForderungen, Institut::Ohne,
                                        "Aufstellung der zur Schenkung gehörenden sonstigen Forderungen", "Bezeichnung",
                                        "Name des Schuldners"};
constexpr AktienListe kVersicherungen{&SchenkStErklAlternative::m_objSetVersicherungen, Institut::Ohne,
                                      "Aufstellung der zur Schenkung gehörenden Versicherungen, Sterbegelder, Abfindungen",
                                      "ggf. Vers.-Nr.", "Name des Schuldners"};

// Each constant passed as template argument yields a plain function of its own with the
// collector's signature, so the table can hold it like any other. This needs constants with static
// storage duration, which they have at namespace scope.
template <const AktienListe& L>
bool AktienAus(SchenkMainApp*, SchenkStErklAlternative& a, ListenInhalt& out) {
    return Aktien(a.*L.set, L.institut, Titel(L.titel, L.spalte1, L.spalte2, kAbw), out);
}

// Captions for the table's column description, separate from the printed heading built by Titel.
// The names "Spalte 1" to "Spalte 4" must match the cells written by Aktien.
std::vector<ListenSpalte> AktienSpalten(const char* bezeichnung, const char* institut) {
    return {{"Spalte 1", bezeichnung}, {"Spalte 2", institut}, {"Spalte 3", "abweichender Verkehrswert"}, {"Spalte 4", "Wert"}};
}
// `verkehrswert` has to be the flag the row's collector passes to KapFord: true for lists 5 and
// 13, false for 12. Otherwise a column would be described that no row fills, or a filled one would
// be missing.
std::vector<ListenSpalte> KapSpalten(const char* schuldner, bool verkehrswert) {
    std::vector<ListenSpalte> s = {
        {"Spalte 1", "Bezeichnung"}, {"Spalte 1a", "Nennbetrag"}, {"Spalte 1b", "Zinssatz in %"}, {"Spalte 2", schuldner}};
    // Inserted before "Spalte 4" so that the columns stay in their printed order.
    if (verkehrswert) s.push_back({"Spalte 3", "Verkehrswert"});
    s.push_back({"Spalte 4", "Wert"});
    return s;
}
// Describes the cells Bezuege writes, for lists 10 and 14. The last column is filled only in rows
// with an application. List 16 has columns of its own because of its person and asset rows.
std::vector<ListenSpalte> BezuegeSpalten(const char* schuldner) {
    return {{"Spalte 1", "Bezeichnung"},
            {"Spalte 2", schuldner},
            {"Spalte 3", "Laufzeit"},
            {"Spalte 4", "Jahreswert"},
            {"Spalte 1 lang", "Antrag"}};
}

// The lists read by a call of their own.
bool KapitalforderungenListe(SchenkMainApp*, SchenkStErklAlternative& a, ListenInhalt& out) {
    return KapFord(
        a.m_objSetKapForderungen, true,
        Titel("Aufstellung der zur Schenkung gehörenden Kapitalforderungen", "Bezeichnung", "Name des Schuldners", "Verkehrswert"), out);
}

// The computation runs over the same set as list 5, valued at the gift's date.
bool KapitalforderungenBerechnung(SchenkMainApp*, SchenkStErklAlternative& a, ListenInhalt& out) {
    return SammleBerechnungKapitalforderungen(a.m_objSetKapForderungen, a.m_SchenkungsDatum,
                                              "Berechnung der Ansprüche aus den zur Schenkung gehörenden Kapitalforderungen", out);
}

bool BezuegeListe(SchenkMainApp*, SchenkStErklAlternative& a, ListenInhalt& out) {
    return Bezuege(a, a.m_objSetWkBezuege,
                   Titel("Aufstellung der Renten oder anderen wiederkehrenden Bezüge", "Bezeichnung", "Name des Schuldners", "Jahreswert"),
                   out);
}

bool BezuegeBerechnung(SchenkMainApp*, SchenkStErklAlternative& a, ListenInhalt& out) {
    return SammleBerechnungBezuege(a.m_objSetWkBezuege, a.m_SchenkungsDatum, kSchenkungOhneOptionRecht2009, kGiftBezuege,
                                   "Berechnung der Ansprüche aus wiederkehrenden Bezügen und Nutzungen", out);
}

// These records carry a creditor and no market value here, hence the false and the empty last
// caption.
bool UebernVerbListe(SchenkMainApp*, SchenkStErklAlternative& a, ListenInhalt& out) {
    return KapFord(
        a.m_objSetUebernVerb, false,
        Titel("Aufstellung der zur Schenkung gehörenden übernommenen Verbindlichkeiten", "Bezeichnung", "Name des Gläubigers", ""), out);
}

// Reached only through the condition Gilt2012 in the table; otherwise number 13 is read by
// Gegenleistungen from a different set.
bool Gegenleistungen2012Liste(SchenkMainApp*, SchenkStErklAlternative& a, ListenInhalt& out) {
    return KapFord(a.m_objSetGegenleistung2012, true,
                   Titel("Aufstellung der zur Schenkung gehörenden Gegenleistungen", "Bezeichnung", "Name des Schuldners", "Verkehrswert"),
                   out);
}

bool LeistAuflagenListe(SchenkMainApp*, SchenkStErklAlternative& a, ListenInhalt& out) {
    return Bezuege(
        a, a.m_objSetLeistAuflagen,
        Titel("Aufstellung der Leistungsauflagen oder wiederkehrenden Leistungen", "Bezeichnung", "Name des Berechtigten", "Jahreswert"),
        out);
}

bool LeistAuflagenBerechnung(SchenkMainApp*, SchenkStErklAlternative& a, ListenInhalt& out) {
    return SammleBerechnungBezuege(a.m_objSetLeistAuflagen, a.m_SchenkungsDatum, kSchenkungOhneOptionRecht2009, kGiftLeistAuflagen,
                                   "Berechnung der Ansprüche aus Leistungsauflagen oder wiederkehrenden Leistungen", out);
}

bool NutzAuflagenBerechnung(SchenkMainApp*, SchenkStErklAlternative& a, ListenInhalt& out) {
    return SammleBerechnungBezuege(a.m_objSetNutzAuflagen, a.m_SchenkungsDatum, kSchenkungOhneOptionRecht2009, kGiftNutzAuflagen,
                                   "Berechnung der Ansprüche aus Nutzungsauflagen oder wiederkehrenden Nutzungen", out);
}

// Always true: the entries come from fields of the gift itself, and Antraege reports no failure. A
// gift without applications or remarks is no error.
bool BemerkungenListe(SchenkMainApp*, SchenkStErklAlternative& a, ListenInhalt& out) {
    Antraege(a, out);
    return true;
}

// One row per list of the gift module, named by its protocol caption; the counter-performances
// (13) have a row for the 2012 forms under the 2009 law before their older row: the first row
// whose condition holds is the list.
const std::vector<Definition>& Tabelle() {
    // Built once, on the first call, and never changed afterwards. ZeileFuer hands out pointers to
    // the rows, so the vector must stay constant. The conditional row 13 has to stand before the
    // unconditional one, which would otherwise be found first for every gift.
    static const std::vector<Definition> t = {
        {1,
         "Land-/Forstwirt. Vermögen",
         "SNKAktien",
         ListenArt::Eine,
         {{"Spalte 1", "Lage des Betriebs"}, {"Spalte 2", "Finanzamt"}, {"Spalte 3", "Aktenzeichen"}, {"Spalte 4", "Wert"}},
         {Aus<LaFo>}},
        {2,
         "Wertpapiere",
         "SNKAktien",
         ListenArt::Eine,
         AktienSpalten("Bezeichnung des Wertpapiers", "Geldinstitut und BIC"),
         {AktienAus<kWertpapiere>}},
        {3,
         "Bankguthaben",
         "SNKAktien",
         ListenArt::Eine,
         AktienSpalten("Kontonummer", "Geldinstitut und Bankleitzahl"),
         {AktienAus<kBankguthaben>}},
        {4, "Bausparguthaben", "SNKAktien", ListenArt::Eine, AktienSpalten("Bausparnummer", "Bausparkasse"), {AktienAus<kBausparguthaben>}},
        {5, "Kapitalforderungen", "SNKKap", ListenArt::Eine, KapSpalten("Name des Schuldners", true), {KapitalforderungenListe}},
        {6, "Berechnung Kapitalforderungen", "ERBWKBBerechnung", ListenArt::Eine, BerechnungSpalten(), {KapitalforderungenBerechnung}},
        {7, "Zinsen", "SNKAktien", ListenArt::Eine, AktienSpalten("Bezeichnung", "Name des Schuldners"), {AktienAus<kZinsen>}},
        {8,
         "Sonstige Forderungen",
         "SNKAktien",
         ListenArt::Eine,
         AktienSpalten("Bezeichnung", "Name des Schuldners"),
         {AktienAus<kSonstForderungen>}},
        {9,
         "Versicherungen",
         "SNKAktien",
         ListenArt::Eine,
         AktienSpalten("Versicherungsnummer", "Name des Schuldners"),
         {AktienAus<kVersicherungen>}},
        {10, "Wiederkehrende Bezüge", "SNKWKBEZUEGE", ListenArt::Eine, BezuegeSpalten("Name des Schuldners"), {BezuegeListe}},
        {11, "Berechnung Wiederkehrende Bezüge", "ERBWKBBerechnung", ListenArt::Eine, BerechnungSpalten(), {BezuegeBerechnung}},
        {12, "Übernommene Verbindlichkeiten", "SNKKap", ListenArt::Eine, KapSpalten("Name des Gläubigers", false), {UebernVerbListe}},
        {13, "Gegenleistungen", "SNKKap", ListenArt::Eine, KapSpalten("Name des Schuldners", true), {Gegenleistungen2012Liste, Gilt2012}},
        {13,
         "Gegenleistungen",
         "SNKAktien",
         ListenArt::Eine,
         {{"Spalte 1", "Art"}, {"Spalte 2", "Name des Berechtigten"}, {"Spalte 4", "Wert"}},
         {Aus<Gegenleistungen>}},
        {14, "Leistungsauflagen", "SNKWKBEZUEGE", ListenArt::Eine, BezuegeSpalten("Name des Berechtigten"), {LeistAuflagenListe}},
        {15, "Berechnung Leistungsauflagen", "ERBWKBBerechnung", ListenArt::Eine, BerechnungSpalten(), {LeistAuflagenBerechnung}},
        {16,
         "Nutzungsauflagen",
         "SNKWKBEZUEGE",
         ListenArt::Eine,
         {{"Spalte 1", "Art der Last"},
          {"Spalte 2", "Name des Berechtigten"},
          {"Spalte 3", "Laufzeit"},
          {"Spalte 4", "Jahreswert"},
          {"Spalte 1", "Name und Anschrift der Person", "ListzeilePerson"},
          {"Spalte 3", "Geburtsdatum", "ListzeilePerson"},
          {"Spalte 4", "Geschlecht", "ListzeilePerson"},
          {"Spalte 1 lang", "Stundung oder Angaben zum Wirtschaftsgut", "ListzeilePerson"},
          {"Spalte 4R", "Wert des Wirtschaftsguts nach BewG", "ListzeilePerson"}},
         {Aus<NutzAuflagen>}},
        {17, "Berechnung Nutzungsauflagen", "ERBWKBBerechnung", ListenArt::Eine, BerechnungSpalten(), {NutzAuflagenBerechnung}},
        {18,
         "Schenkungen an den Erwerber",
         "SNKVorschenkungen",
         ListenArt::Eine,
         {{"Spalte 2", "Gegenstand"},
          {"Spalte 2a", "Datum der Zuwendung"},
          {"Spalte 3", "Steuerwert"},
          {"Spalte 4", "Finanzamt"},
          {"Spalte 4a", "Steuernummer"}},
         {Aus<Vorschenkungen>}},
        {19,
         "Bemerkungen/Anträge",
         "SNKBemerkungen",
         ListenArt::Eine,
         {{"Spalte 1", "Antrag oder Bemerkung"}, {"Spalte 2", "Betrag"}},
         {BemerkungenListe}},
        {42, "Anlageblatt Steuerentlastungen", "ERBSteuerentlastung", ListenArt::Eine, EntlastungSpalten(), {SammleSchenkEntlastung}},
    };
    return t;
}

// The gift's own templates (files in the list templates' folder).
constexpr const char* kEigene[] = {"SNKAktien", "SNKKap", "SNKWKBEZUEGE", "SNKVorschenkungen", "SNKBemerkungen"};

// The row of list `id` for the gift of `app` (the first whose condition holds).
const Definition* ZeileFuer(int id, SchenkMainApp* app) {
    SchenkStErklAlternative* alt = Alternative(app);
    // A row without a condition matches on its number alone. For 13, a gift of 2015 with a
    // matching form version gets the row on "SNKKap"; a gift of 2008, or no open gift, falls
    // through to the one on "SNKAktien".
    for (const Definition& d : Tabelle())
        if (d.m_nId == id && (!d.m_Sammle.m_Gilt || d.m_Sammle.m_Gilt(app, alt))) return &d;
    return nullptr;
}
}  // namespace

const std::vector<ListenDefinition<SchenkSammler>>& SchenkListentabelle() { return Tabelle(); }

// Asks by number only, without looking at a gift, so the answer is the same whether or not one is
// open.
bool IstSchenkListe(int id) { return FindeListe(Tabelle(), id) != nullptr; }

// Depends on the open gift, since number 13 has two templates; empty for a number that is no list.
std::string SchenkListenVorlage(int id, SchenkMainApp* app) {
    const Definition* d = ZeileFuer(id, app);
    return d ? d->m_Vorlage : std::string();
}

// Brings one of the gift's own template names to the spelling it is registered under: "snkaktien"
// becomes "SNKAktien". Other names, such as "ERBWKBBerechnung", are returned unchanged.
std::string Vorlagenname(const std::string& name) {
    auto gleich = [&](const char* k) {
        const std::string s = k;
        // The lengths are compared first because std::equal is given no end for the second range
        // and would read past a shorter name.
        return s.size() == name.size() &&
               std::equal(s.begin(), s.end(), name.begin(), [](char a, char b) { return std::tolower(a) == std::tolower(b); });
    };
    for (const char* k : kEigene)
        if (gleich(k)) return k;
    return name;
}

namespace {
// Does nothing and is never called; its address lies inside this module and serves to locate the
// library, and with it the templates' folder.
void ImModul() {}

// The list templates' folder beside the module library.
std::string Ordner() { return ListenVorlagenOrdnerBei(reinterpret_cast<void*>(&ImModul), "SNKAktien.rpt"); }

// The text of template file `name` of the list templates' folder; empty when it cannot be read.
std::string Vorlagentext(const std::string& name) { return ListenVorlagentext(Ordner(), name); }
}  // namespace

std::string SchenkVorlagenOrdner() { return Ordner(); }

void RegistriereSchenkVorlagen() {
    // Registration runs once per process, also when several threads ask at the same time; the
    // others wait until it is done. A template that could not be read in that run is not tried
    // again later.
    static std::once_flag einmal;
    std::call_once(einmal, [] {
        // The gift's own templates, and those its lists share with the inheritance printouts.
        std::set<std::string> namen(std::begin(kEigene), std::end(kEigene));
        // The set keeps names unique: "SNKAktien" is listed in kEigene and used by several rows,
        // yet is registered once.
        for (const Definition& d : Tabelle()) namen.insert(d.m_Vorlage);
        // A file that yields no text is skipped, so no empty template is registered under its
        // name.
        for (const std::string& name : namen)
            if (const std::string text = Vorlagentext(name); !text.empty()) RepTemplate::RegisterBuiltin(name, text);
    });
}

void RegistriereAnnexVorlage(const std::string& name) {
    RegistriereSchenkVorlagen();
    static std::mutex m;
    static std::set<std::string> registriert;
    // Guards the set of names and the registration below it, as several printouts may ask at once.
    // The list templates are registered before the lock is taken.
    std::lock_guard<std::mutex> lock(m);
    // The name is noted before its file is read, so each name gets a single attempt, even if that
    // attempt finds no text.
    if (!registriert.insert(name).second) return;
    // The annexes print alike through the generic valuation printout: a name without a file of
    // its own takes the common valuation template.
    std::string text = Vorlagentext(name);
    // The common template's text is registered under the requested name, not under "ERBBewertung",
    // so a printout can go on using the name from its table row.
    if (text.empty()) text = Vorlagentext("ERBBewertung");
    if (!text.empty()) RepTemplate::RegisterBuiltin(name, text);
}

bool SammleSchenkListe(int id, SchenkMainApp* app, ListenInhalt& out) {
    // Gives the collectors the one part they write to as m_Teile[0] and discards rows left over
    // from an earlier run.
    out.m_Teile.assign(1, ListenTeil());
    SchenkStErklAlternative* alt = Alternative(app);
    const Definition* d = ZeileFuer(id, app);
    // No open gift or an unknown number is not a failure: the list stays empty with its one part.
    // False is left to the collectors, for records that could not be read.
    if (!alt || !d) return true;
    return d->m_Sammle.m_Sammle(app, *alt, out);
}

std::unique_ptr<CPalvornAnlagenReport> ErzeugeSchenkListe(int id, CWnd* parent, const CTSBSProtokollInfo& info, const PrinterInfo* printer,
                                                          SchenkMainApp* app) {
    // Null for every number that is no list, including the valuation printouts, so the caller has
    // to check the result before using it.
    if (!IstSchenkListe(id)) return nullptr;
    // The template is chosen here, while Sammle looks up the row again when it reads. Both go
    // through ZeileFuer, so for number 13 the cells fit the template as long as the gift's date
    // and form version stay the same in between.
    return std::make_unique<CPalvornAnlagenReport>(parent, SchenkListenVorlage(id, app), info, printer, app, id);
}

}  // namespace palvorndruck
