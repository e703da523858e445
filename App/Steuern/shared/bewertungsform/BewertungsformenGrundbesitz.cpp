// The valuation forms of land and buildings: the plots of the alternative as the kind of record
// chosen, and the field tables of their forms.
#include <algorithm>
#include <string>
#include <utility>

#include "../bewertung/BewertungsSets.h"
#include "Bewertungsform.h"
#include "ERBSNKBBW2.h"
#include "ERBSNKGebaeudeTabellen.h"
#include "ERBSNKRaum.h"
#include "HalvexBefehlIds.h"
#include "KapForderungDialog.h"
#include "KennzahlenGrundbesitz.h"
#include "Satzmenge.h"
#include "dervint/Format.h"
#include "engine/GespeicherteCodes.h"
#include "halvex/ERBSNKApp.h"

namespace bewertungsform {
namespace {
namespace G = gespeichert;

// --- the plots of the alternative ---

constexpr char kGrundstueckWeg[] = "Das Grundstück ist nicht mehr vorhanden.";
using Plots = Satzmenge<ERBSNKBBW2, ERBSNKBBW2Set, &ERBSNKApp::GetERBSNKBBW2Set, kGrundstueckWeg>;

// The cast is unchecked. Every callback here that takes a MapBase goes through it, so these
// callbacks may only be handed plots. The tables below keep this rule because they are used solely
// by forms whose record kind is kGrundstueck.
ERBSNKBBW2& Plot(MapBase& m) { return static_cast<ERBSNKBBW2&>(m); }

// The address is put together from the parts that are filled, so no separator is left over when
// one is empty. With street "Musterweg", number "5", postcode "12345" and town "Musterstadt", row
// 0 reads "1. Grundstück: 12345 Musterstadt, Musterweg 5". With the street and number alone it
// reads "1. Grundstück: Musterweg 5", and with nothing entered only "1. Grundstück".
std::string PlotZeile(MapBase& m, int i) {
    ERBSNKBBW2& p = Plot(m);
    std::string lage = p.m_Strasse.Str();
    if (!p.m_Hausnummer.IsEmpty()) lage += (lage.empty() ? "" : " ") + p.m_Hausnummer.Str();
    std::string ort = p.m_PLZ.Str();
    if (!p.m_Ort.IsEmpty()) ort += (ort.empty() ? "" : " ") + p.m_Ort.Str();
    if (!ort.empty()) lage = lage.empty() ? ort : ort + ", " + lage;
    return std::to_string(i + 1) + ". Grundstück" + (lage.empty() ? "" : ": " + lage);
}

// OnNewBBW2 fills a pointer of the plot's own type, and a MapBase*& cannot bind to that, hence the
// detour through a local. `neu` is set whatever the return code is, and stays null if the app
// created nothing, so the caller has to look at the code first.
int PlotNeu(ERBSNKApp& app, MapBase*& neu) {
    ERBSNKBBW2* plot = nullptr;
    const int rc = app.OnNewBBW2(plot);
    neu = plot;
    return rc;
}

int PlotLoeschen(ERBSNKApp& app, int i, CRuntimeClass* kind) { return app.OnDeleteBBW2(i, kind); }
int PlotSpeichern(ERBSNKApp& app, MapBase& m) { return app.OnStoreBBW2(&Plot(m)); }
void PlotBerechnen(MapBase& m, PtDate& stichtag) { Plot(m).Berechnen(stichtag); }

// The test for 0 is made on the unrounded value: 0.4 with 0 decimals still gives a row, while an
// exact 0 gives none. Rows that must appear even at 0, or that say an entry is missing, are
// therefore added to e.schritte directly and not through this function.
void Schritt(Ergebnis& e, const char* was, double wert, int stellen = 2) {
    if (wert != 0) e.schritte.emplace_back(was, dervint::FormatZahl(wert, stellen));
}

// A building without its date of readiness for occupation has no age: the methods that need it
// (income and asset value) then rest on a missing entry, which is named, never an age counted
// from the year 0.
void Baujahre(ERBSNKBBW2& p, Ergebnis& e) {
    // The counter lives in the lambda, which is why it is mutable. It goes up before the early
    // return, so buildings that have a date are counted too and the number in the text is the
    // building's place in the set, starting at 1.
    p.m_objSetERBSNKGebaeude.ForEach([&e, &p, i = 0](ERBSNKGebaeude& g) mutable {
        ++i;
        if (!g.m_Bezugsfertig.IsEmpty()) return;
        // The result is marked provisional for each building without the date, also when the text
        // itself is held back below because the plot names it already.
        e.vorlaeufig = true;
        // Named once: the plot's own mark of what is missing names it where a method ran.
        const std::string text = BezugsfertigkeitFehltText(i);
        // PlotErgebnis later adds the whole of m_FehlenderTabellenwert as a note of its own.
        // Without this search the user would read the same sentence twice. The text may stand
        // anywhere in the mark, so the whole string is searched and not just its beginning.
        if (p.m_FehlenderTabellenwert.find(text) == std::string::npos) e.hinweise.push_back(text);
    });
}

// The figure rows of `zahlen` over the plot's result, each with its decimals; rows of value 0
// are left out, as the window shows only the steps that found something.
void Kennzahlschritte(Ergebnis& e, const std::vector<Kennzahl<bbw2::Ergebnis>>& zahlen, const bbw2::Ergebnis& r) {
    // The rows come out in the order of the table, so the order of the steps in the window is
    // changed in the table and not here.
    for (const Kennzahl<bbw2::Ergebnis>& k : zahlen) Schritt(e, k.text, k.Wert(r), k.stellen);
}

// The steps of the method applied. The asset value shows each building's standard costs and
// ages, which the buildings compute, before its own steps.
void Verfahrensschritte(ERBSNKBBW2& p, Ergebnis& e) {
    using V = bbw2::Verfahren;
    // This is the method recorded in the result, and so the one whose figures are there to show.
    // The code read further down with BewertungZahl() is used for a different question, namely
    // which entries the valuation needs, and the two may differ when no method ran.
    const V v = p.m_Ergebnis.verfahren;
    if (v == V::Sachwert2009 || v == V::Sachwert2016)
        p.m_objSetERBSNKGebaeude.ForEach([&e, i = 0](ERBSNKGebaeude& g) mutable {
            // The number goes up here once for each building, even if all of its rows are then
            // left out for being 0. The prefix, such as "Gebäude 2: ", thus keeps matching the
            // building's place in the set.
            const std::string n = "Gebäude " + std::to_string(++i) + ": ";
            Schritt(e, (n + "Regelherstellungskosten (EUR/m²)").c_str(), g.m_Regelherstellungskosten);
            // Without a date the row is added directly, because Schritt would drop an age of 0 and
            // the missing entry would go unseen. With a date, an age of 0 shows no row.
            if (g.m_Bezugsfertig.IsEmpty())
                e.schritte.emplace_back(n + "Alter (Jahre)", "nicht angegeben");
            else
                Schritt(e, (n + "Alter (Jahre)").c_str(), g.m_AlterJahre, 0);
            Schritt(e, (n + "Gesamtnutzungsdauer (Jahre)").c_str(), g.m_Gesamtnutzungsdauer, 0);
        });
    // The table of figures is picked by the method, but all tables read from the same result
    // record. A figure the method did not set stays out of the list as long as it is 0.
    Kennzahlschritte(e, PlotVerfahrensKennzahlen(v), p.m_Ergebnis);
    // The entries the income and asset value of a built-up plot need, also where no method ran.
    const int b = p.BewertungZahl();
    // Only the kind "Bebaut" is asked about the date, and only for the income method with or
    // without multiplier and for the asset value. For a comparative value, say, a building without
    // the date leaves the result as it is.
    if (wahl::Ist(p.m_ArtDesGrundstuecks, G::Grundstuecksfall::Bebaut) &&
        (b == G::ArtDerBewertung::Ertragswert || b == G::ArtDerBewertung::OhneVervielfaeltiger || b == G::ArtDerBewertung::Sachwert))
        Baujahre(p, e);
}

// The commercial share a mixed-use plot's rates and costs rest on, and what it was taken from:
// the rooms' areas or the share stored with the plot. Named once where the rooms contradict the
// kind of plot, which the provisional note already says.
void GewerblicherAnteil(ERBSNKBBW2& p, Ergebnis& e) {
    const bbw2::Ergebnis& r = p.m_Ergebnis;
    // An empty origin means that no commercial share was worked out for this plot, so neither a
    // row nor a note is wanted.
    if (r.gewerbeanteilHerkunft.empty()) return;
    // Added directly and not through Schritt, so that a share of 0 % is shown as well: with an
    // origin present, 0 is a finding and not a gap.
    e.schritte.emplace_back("Gewerblicher Anteil (%)", dervint::FormatZahl(r.gewerbeanteil, 2));
    // rfind with start position 0 can only match at the very beginning, so this asks whether the
    // mark starts with the origin text. If it does, PlotErgebnis puts the whole mark among the
    // notes and the origin must not be listed a second time.
    if (p.m_FehlenderTabellenwert.rfind(r.gewerbeanteilHerkunft, 0) != 0) e.hinweise.push_back(r.gewerbeanteilHerkunft);
}

// Collects what the plot already holds and does not value it again, so PlotBerechnen has to run
// first for the figures to match the entries. The order of the calls is the order of the rows in
// the window: land, method, commercial share, right on land, then the final value. The notes
// gather along the way in the same manner.
Ergebnis PlotErgebnis(MapBase& m) {
    ERBSNKBBW2& p = Plot(m);
    Ergebnis e;
    e.wert = dervint::FormatZahl(p.m_Grundstueckswert, 2) + " EUR";
    Kennzahlschritte(e, PlotBodenKennzahlen(), p.m_Ergebnis);
    Verfahrensschritte(p, e);
    GewerblicherAnteil(p, e);
    // The steps of a right on land; all 0, so none shown, for a plot valued otherwise.
    Kennzahlschritte(e, PlotRechtKennzahlen(), p.m_Ergebnis);
    Kennzahlschritte(e, PlotWertKennzahlen(), p.m_Ergebnis);
    double anteil = 0;
    // The share is read from the asset the plot belongs to. If that read fails, only this row is
    // left out. If it succeeds, the row appears even for a share of 0, since it does not pass
    // through Schritt.
    if (erbvg::WertAusGegenstand(p.m_odERBVermoegensgegenstand, anteil).ok())
        e.schritte.emplace_back("Wert des Vermögensgegenstands (Anteil)", dervint::FormatZahl(anteil, 2));
    if (!p.m_FehlenderTabellenwert.empty()) {
        e.vorlaeufig = true;
        e.hinweise.push_back(p.m_FehlenderTabellenwert);
    }
    // An invalid building entry adds a note but does not by itself make the result provisional,
    // unlike a missing table value above.
    if (!p.m_UngueltigeGebaeudeangabe.empty()) e.hinweise.push_back(p.m_UngueltigeGebaeudeangabe);
    // A read error sets its own flag, separate from `vorlaeufig`, so the caller can tell figures
    // that rest on incomplete reading from figures that rest on incomplete entries. Both flags can
    // be set at once, and each then has its note.
    if (!p.m_Lesefehler.ok()) {
        e.lesefehler = true;
        e.hinweise.push_back(p.m_Lesefehler.message);
    }
    return e;
}

// Sets the app's current plot and its current head together, so that the two belong to the same
// plot. Passing null clears both, which is needed when no plot is on show: otherwise the app would
// go on pointing at a record that may be gone.
void PlotZeigen(ERBSNKApp& app, MapBase* m) {
    app.m_pAktBBW2 = m ? &Plot(*m) : nullptr;
    app.m_pAktBBW1 = m ? Plot(*m).m_pobjERBSNKBBW1 : nullptr;
}

// The callbacks are given by position, in the order the Satzart declares them. Two entries of the
// same signature that trade places would still compile, so check the order against the declaration
// when changing this table. The counting, fetching and discarding come from the Plots template,
// the rest from the functions above.
const Satzart kGrundstueck = {
    "Grundstück", "das Grundstück", Plots::Anzahl, Plots::Hole,  Plots::Gib, PlotZeile,      PlotNeu,
    PlotLoeschen, PlotSpeichern,    PlotBerechnen, PlotErgebnis, PlotZeigen, Plots::Verwirf, "Berechnung Grundbesitzwert",
    "ERBSNKBBW2"};

// --- the parts of a plot the pages show ---

MapBase* Kopf(MapBase& w, int) { return Plot(w).m_pobjERBSNKBBW1; }
// The row number is ignored because a plot has one head. The accessor hands on the plot's own
// pointer, so what is entered on these pages goes straight into that record.
const Teil kKopf = {"ERBSNKBBW1", Kopf};

// --- "Feststellung des Grundbesitzwerts": the head of the determination ---

const Form kFeststellung = {
    ERBSNKBefehl::Grundbesitzwert,
    "Feststellung des Grundbesitzwerts",
    &kGrundstueck,
    nullptr,
    {
        {"Feststellung",
         &kKopf,
         {
             {BF_MITGLIED(ERBSNKBBW1, m_Finanzamt), "Finanzamt", Art::Text},
             {BF_MITGLIED(ERBSNKBBW1, m_Aktenzeichen), "Aktenzeichen", Art::Text},
             {BF_MITGLIED(ERBSNKBBW1, m_EinheitswertAktenzeichen), "Einheitswert-Aktenzeichen", Art::Text},
             {BF_MITGLIED(ERBSNKBBW1, m_Bezeichnung), "Gegenstand der Feststellung", Art::Text},
             {BF_MITGLIED(ERBSNKBBW1, m_Zaehler), "Anteil am Grundbesitz: Zähler", Art::Zahl},
             {BF_MITGLIED(ERBSNKBBW1, m_Nenner), "Anteil am Grundbesitz: Nenner", Art::Zahl},
             {BF_MITGLIED(ERBSNKBBW1, m_AnteilProzent), "Anteil am Grundbesitz in %", Art::Prozent},
         }},
        {"Erklärende Person",
         &kKopf,
         {
             {BF_MITGLIED(ERBSNKBBW1, m_Name), "Name", Art::Text},
             {BF_MITGLIED(ERBSNKBBW1, m_Vorname), "Vorname", Art::Text},
             {BF_MITGLIED(ERBSNKBBW1, m_Geburtstag), "Geburtsdatum", Art::Datum},
             {BF_MITGLIED(ERBSNKBBW1, m_StrasseHausNr), "Straße, Hausnummer", Art::Text},
             {BF_MITGLIED(ERBSNKBBW1, m_PLZ), "Postleitzahl", Art::Text},
             {BF_MITGLIED(ERBSNKBBW1, m_Ort), "Ort", Art::Text},
             {BF_MITGLIED(ERBSNKBBW1, m_Wohnsitzfinanzamt), "Wohnsitzfinanzamt", Art::Text},
             {BF_MITGLIED(ERBSNKBBW1, m_Steuernummer), "Steuernummer", Art::Text},
             {BF_MITGLIED(ERBSNKBBW1, m_Identifikationsnummer), "Identifikationsnummer", Art::Text},
         }},
        {"Empfangsbevollmächtigter",
         &kKopf,
         {
             {BF_MITGLIED(ERBSNKBBW1, m_EBVName), "Name", Art::Text},
             {BF_MITGLIED(ERBSNKBBW1, m_EBVVorname), "Vorname", Art::Text},
             {BF_MITGLIED(ERBSNKBBW1, m_EBVStrasse), "Straße, Hausnummer", Art::Text},
             {BF_MITGLIED(ERBSNKBBW1, m_EBVPLZ), "Postleitzahl", Art::Text},
             {BF_MITGLIED(ERBSNKBBW1, m_EBVOrt), "Ort", Art::Text},
             {BF_MITGLIED(ERBSNKBBW1, m_EBVPostfach), "Postfach", Art::Text},
             {BF_MITGLIED(ERBSNKBBW1, m_EBVPLZPostfach), "Postleitzahl des Postfachs", Art::Text},
             {BF_MITGLIED(ERBSNKBBW1, m_EBVTelefon), "Telefon", Art::Text},
         }},
        {"Erbengemeinschaft",
         &kKopf,
         {
             {BF_MITGLIED(ERBSNKBBW1, m_Erbengemeinschaft), "Bezeichnung der Erbengemeinschaft", Art::Text},
             {BF_MITGLIED(ERBSNKBBW1, m_ErbengemeinschaftName1), "Beteiligter 1", Art::Text},
             {BF_MITGLIED(ERBSNKBBW1, m_ErbengemeinschaftName2), "Beteiligter 2", Art::Text},
             {BF_MITGLIED(ERBSNKBBW1, m_ErbengemeinschaftName3), "Beteiligter 3", Art::Text},
             {BF_MITGLIED(ERBSNKBBW1, m_ErbengemeinschaftName4), "Beteiligter 4", Art::Text},
             {BF_MITGLIED(ERBSNKBBW1, m_ErbengemeinschaftName5), "Beteiligter 5", Art::Text},
             {BF_MITGLIED(ERBSNKBBW1, m_ErbengemEBVName), "Empfangsbevollmächtigter: Name", Art::Text},
             {BF_MITGLIED(ERBSNKBBW1, m_ErbengemEBVStrasseHausNr), "Empfangsbevollmächtigter: Straße, Hausnummer", Art::Text},
             {BF_MITGLIED(ERBSNKBBW1, m_ErbengemEBVPLZ), "Empfangsbevollmächtigter: Postleitzahl", Art::Text},
             {BF_MITGLIED(ERBSNKBBW1, m_ErbengemEBVOrt), "Empfangsbevollmächtigter: Ort", Art::Text},
             {BF_MITGLIED(ERBSNKBBW1, m_ErbengemEBVTelefon), "Empfangsbevollmächtigter: Telefon", Art::Text},
         }},
    },
};

// --- sub-records: the land parts and the buildings with their rooms ---

template <class S>
int Anhaengen(S& set) {
    // Returns the index of the new record, which is the last one of the set, or -1 if the set
    // reported an error or gave no record. The callers pass the -1 on as "no row", so a failure
    // must not be turned into an index: GetNum() - 1 would then name an older record.
    MapBase* m = nullptr;
    if (set.CreateNewMap(m, true, false) != 0 || !m) return -1;
    return set.GetNum() - 1;
}

// The rows of the land choice: the land parts, then the outdoor facilities.
int TeilflaechenZahl(MapBase& w) { return Plot(w).m_objSetERBSNKGrundstueck.GetNum(); }
// Gives null for a row that belongs to the outdoor facilities. TeilflaecheLoeschen relies on this
// to tell the two kinds apart, and the land page thereby has no record when such a row is chosen.
MapBase* Teilflaeche(MapBase& w, int i) {
    return i < TeilflaechenZahl(w) ? Element<ERBSNKGrundstueck>(Plot(w).m_objSetERBSNKGrundstueck, i) : nullptr;
}
// The facilities follow the land parts, so their index is the row less the number of land parts.
// With 3 land parts, row 3 is facility 0 and row 4 is facility 1, while rows 0 to 2 give null.
ERBSNKAussenAnlagen* Aussenanlage(MapBase& w, int i) {
    const int n = TeilflaechenZahl(w);
    return i >= n ? Element<ERBSNKAussenAnlagen>(Plot(w).m_objSetERBSNKAussenAnlagen, i - n) : nullptr;
}
// A Teil needs a function that returns MapBase*. A pointer to a function returning the derived
// type does not convert to that, so this wrapper is needed beside the typed accessor.
MapBase* AussenanlageTeil(MapBase& w, int i) { return Aussenanlage(w, i); }
// Has to count the same two sets, in the same order, that the accessors and the row texts split
// the row number by. A third kind of row would have to be added in all of them together.
int TeilflaechenAnzahl(MapBase& w) { return TeilflaechenZahl(w) + Plot(w).m_objSetERBSNKAussenAnlagen.GetNum(); }
// Each kind is numbered from 1 on its own. With 3 land parts, row 2 reads "3. Fläche" and row 4
// reads "2. Außenanlage", since 4 - 3 + 1 = 2.
std::string TeilflaecheZeile(MapBase& w, int i) {
    const int n = TeilflaechenZahl(w);
    if (i >= n) {
        ERBSNKAussenAnlagen* a = Aussenanlage(w, i);
        const int art = a ? wahl::Zahl(a->m_Art) : 0;
        // The stored kind is used as an index into kAussenanlagen, so it is checked against both
        // ends first. Kind 0, or a stored number beyond the table, leaves just the numbered word
        // "Außenanlage".
        const bool bekannt = art > 0 && art < kAnzahlAussenanlagenArten;
        return std::to_string(i - n + 1) + ". Außenanlage" + (bekannt ? std::string(": ") + kAussenanlagen[art].bezeichnung : "");
    }
    auto* t = static_cast<ERBSNKGrundstueck*>(Teilflaeche(w, i));
    // An area of 0 counts as not entered and is left out, so that a new land part reads "1.
    // Fläche" and not "1. Fläche: 0 m²".
    return std::to_string(i + 1) + ". Fläche" +
           (t && t->m_Grundstuecksflaeche ? ": " + std::to_string(t->m_Grundstuecksflaeche) + " m²" : "");
}
// The index within the set is also the row here, because the land parts come first. Each new one
// moves all facility rows down by one, so row numbers of facilities taken before the call no
// longer hold.
int TeilflaecheNeu(ERBSNKApp&, MapBase& w, int) { return Anhaengen(Plot(w).m_objSetERBSNKGrundstueck); }
// Anhaengen gives the index within the facilities, which has to be turned into a row of the joint
// list: with 3 land parts, the second facility has index 1 and so row 4. The failure value is
// checked before adding, as -1 plus 3 would otherwise look like the last land part.
int AussenanlageNeu(ERBSNKApp&, MapBase& w, int) {
    const int a = Anhaengen(Plot(w).m_objSetERBSNKAussenAnlagen);
    return a < 0 ? -1 : TeilflaechenZahl(w) + a;
}
// The two accessors decide which set the row belongs to, as at most one of them gives a record for
// it. If neither does, or the set did not remove the record, nothing was deleted and the caller
// gets the read-error code. The rows behind a deleted one move up, so row numbers must be taken
// anew afterwards.
int TeilflaecheLoeschen(ERBSNKApp&, MapBase& w, int i, CRuntimeClass*) {
    bool weg = false;
    if (MapBase* t = Teilflaeche(w, i))
        weg = erbbew::Entferne<ERBSNKGrundstueck>(Plot(w).m_objSetERBSNKGrundstueck, t);
    else if (ERBSNKAussenAnlagen* a = Aussenanlage(w, i))
        weg = erbbew::Entferne<ERBSNKAussenAnlagen>(Plot(w).m_objSetERBSNKAussenAnlagen, a);
    return weg ? ERBSNKApp::kHookErledigt : ERBSNKApp::kHookLesefehler;
}
// One list serves two kinds of record, hence the second "new" entry with its own caption and
// function. The & in the caption marks the letter to be used as keyboard shortcut.
const Unterart kTeilflaechen = {"Grund und Boden / Außenanlagen",
                                TeilflaechenAnzahl,
                                TeilflaecheZeile,
                                TeilflaecheNeu,
                                TeilflaecheLoeschen,
                                "Neue &Außenanlage",
                                AussenanlageNeu,
                                nullptr,
                                true};

// The right is a member held inside the plot and not in a set, so the same record comes back for
// every row and the address is never null. The page can be filled in whichever land part or
// facility is chosen.
MapBase* Erbbaurecht(MapBase& w, int) { return &Plot(w).m_objERBSNKErbbaurecht; }
// Returns the plot itself for every row, so that pages on the plot's own members go through the
// same Teil mechanism as pages on its sub-records.
MapBase* Grundstueck(MapBase& w, int) { return &w; }

// The rows of the building choice: each building, then its rooms and, while the plot is valued in
// special cases, its special-case lines (a building keeps twenty of them). Row -> building, room
// and special case (-1 for none).
struct Zeile {
    // With all three at -1 the value stands for "no such row". In a real row `gebaeude` is set,
    // and at most one of the other two: both are -1 for the building's own row.
    int gebaeude = -1, raum = -1, sonder = -1;
};
// The index counts buildings, not rows of the list. Passing a row number here would pick the wrong
// building as soon as an earlier one has rooms, so rows go through ZeileVon first. The result can
// be null and the callers check for that.
ERBSNKGebaeude* Gebaeude(MapBase& w, int g) { return Element<ERBSNKGebaeude>(Plot(w).m_objSetERBSNKGebaeude, g); }
// Decides only whether the special-case lines are listed. They stay stored with their building
// when another method is chosen, and come back into the list when the method is changed back.
bool InSonderfaellen(MapBase& w) {
    const int verfahren = Plot(w).BewertungZahl();
    return verfahren == G::ArtDerBewertung::Sonderfall || verfahren == G::ArtDerBewertung::Mischverfahren;
}
// Lays the tree of buildings out flat and is built anew on each call, so it fits the current state
// of the plot. Example: building 1 has two rooms and building 2 none. Rows 0 to 2 are then
// building 1 and its rooms, and building 2 is row 3. With twenty special-case lines in building 1
// these take rows 3 to 22, and building 2 becomes row 23. A row number is therefore good only
// until something is added, removed or the method changes.
std::vector<Zeile> Zeilen(MapBase& w) {
    std::vector<Zeile> z;
    const int n = Plot(w).m_objSetERBSNKGebaeude.GetNum();
    const bool sonder = InSonderfaellen(w);
    for (int g = 0; g < n; ++g) {
        z.push_back({g, -1, -1});
        ERBSNKGebaeude* b = Gebaeude(w, g);
        // A building that cannot be fetched keeps its own row, so the numbers of the buildings
        // after it stay right, but it shows no rooms or special cases.
        if (!b) continue;
        for (int r = 0; r < b->m_objSetERBSNKRaum.GetNum(); ++r) z.push_back({g, r, -1});
        if (sonder)
            for (int f = 0; f < b->m_objSetERBSNKGebaeudeSonderfall.GetNum(); ++f) z.push_back({g, -1, f});
    }
    return z;
}
// A row outside the list gives the empty Zeile with -1 in all members. The sign is tested before
// the cast, because a negative number cast to size_t would become a very large one.
Zeile ZeileVon(MapBase& w, int i) {
    const std::vector<Zeile> z = Zeilen(w);
    return i >= 0 && static_cast<size_t>(i) < z.size() ? z[static_cast<size_t>(i)] : Zeile{};
}
// For the row of a room or special case this gives the building around it, so the building pages
// stay filled while one of its parts is chosen. Raum and Sonderfall are stricter and give null for
// rows of another kind.
MapBase* GebaeudeTeil(MapBase& w, int i) { return Gebaeude(w, ZeileVon(w, i).gebaeude); }
// Goes from the row to the building and then to the room within it. It ends in null if the row is
// a building or special case, or if the building cannot be fetched, and only a room row reaches
// Element for the rooms.
ERBSNKRaum* Raum(MapBase& w, int i) {
    const Zeile z = ZeileVon(w, i);
    ERBSNKGebaeude* b = z.raum >= 0 ? Gebaeude(w, z.gebaeude) : nullptr;
    return b ? Element<ERBSNKRaum>(b->m_objSetERBSNKRaum, z.raum) : nullptr;
}
ERBSNKGebaeudeSonderfall* Sonderfall(MapBase& w, int i) {
    const Zeile z = ZeileVon(w, i);
    ERBSNKGebaeude* b = z.sonder >= 0 ? Gebaeude(w, z.gebaeude) : nullptr;
    return b ? Element<ERBSNKGebaeudeSonderfall>(b->m_objSetERBSNKGebaeudeSonderfall, z.sonder) : nullptr;
}
MapBase* SonderfallTeil(MapBase& w, int i) { return Sonderfall(w, i); }
MapBase* RaumTeil(MapBase& w, int i) { return Raum(w, i); }
// The rent page works on a record held by the room, namely the one Jahr(1) refers to, and has none
// when the chosen row is no room.
MapBase* MieteTeil(MapBase& w, int i) {
    ERBSNKRaum* r = Raum(w, i);
    return r ? &r->Jahr(1) : nullptr;
}
int GebaeudeZeilen(MapBase& w) { return static_cast<int>(Zeilen(w).size()); }
std::string GebaeudeZeile(MapBase& w, int i) {
    const Zeile z = ZeileVon(w, i);
    ERBSNKGebaeude* b = Gebaeude(w, z.gebaeude);
    // Special cases have to be sorted out before the test on `raum`: their `raum` is -1 as well,
    // and they would otherwise be labelled as the building itself.
    if (z.sonder >= 0) {
        ERBSNKGebaeudeSonderfall* f = Sonderfall(w, i);
        return "    " + std::to_string(z.gebaeude + 1) + ".S" + std::to_string(z.sonder + 1) + " Sonderfall" +
               (f && !f->m_Gebaeudebezeichnung.IsEmpty() ? ": " + f->m_Gebaeudebezeichnung.Str() : "");
    }
    if (z.raum < 0)
        return std::to_string(z.gebaeude + 1) + ". Gebäude" + (b && !b->m_Bezeichnung.IsEmpty() ? ": " + b->m_Bezeichnung.Str() : "");
    ERBSNKRaum* r = Raum(w, i);
    return "    " + std::to_string(z.gebaeude + 1) + "." + std::to_string(z.raum + 1) + " Wohnung/Raum" +
           (r && !r->m_Lage.IsEmpty() ? ": " + r->m_Lage.Str() : "");
}
// Turns a building's index into its row, which differs once earlier buildings have rooms: after a
// building with two rooms, building index 1 stands in row 3. The tests for -1 pick the building's
// own row and pass over its parts, which carry the same building index.
int ZeileDesGebaeudes(MapBase& w, int g) {
    const std::vector<Zeile> z = Zeilen(w);
    for (size_t i = 0; i < z.size(); ++i)
        if (z[i].gebaeude == g && z[i].raum < 0 && z[i].sonder < 0) return static_cast<int>(i);
    return -1;
}
// The new building is the last in its set, but the caller wants a row of the flat list, so the
// index is looked up there. The rows before it are not moved.
int GebaeudeNeu(ERBSNKApp&, MapBase& w, int) {
    const int g = Anhaengen(Plot(w).m_objSetERBSNKGebaeude);
    return g < 0 ? -1 : ZeileDesGebaeudes(w, g);
}
// Any row of a building will do as a starting point, be it the building, one of its rooms or a
// special case: the new room goes to the building the row belongs to. With no building to be had,
// the result is -1.
int RaumNeu(ERBSNKApp&, MapBase& w, int i) {
    const Zeile z = ZeileVon(w, i);
    ERBSNKGebaeude* b = Gebaeude(w, z.gebaeude);
    if (!b || Anhaengen(b->m_objSetERBSNKRaum) < 0) return -1;
    // The list is built again because the one behind `z` was made before the room was added. The
    // building index in `z` still holds, as no building was added or removed in between.
    const std::vector<Zeile> alle = Zeilen(w);
    // The new room is the last of its building, so it is found by building index and highest room
    // index. Its row usually lies in the middle of the list, with the special cases and later
    // buildings now one row further down.
    for (size_t k = 0; k < alle.size(); ++k)
        if (alle[k].gebaeude == z.gebaeude && alle[k].raum == b->m_objSetERBSNKRaum.GetNum() - 1) return static_cast<int>(k);
    return -1;
}
// A building is deleted through the app, which gets the kind as well, whereas a room or special
// case is taken directly out of its building's set. The index handed to the app is that of the
// building, not the row.
int GebaeudeLoeschen(ERBSNKApp& app, MapBase& w, int i, CRuntimeClass* kind) {
    const Zeile z = ZeileVon(w, i);
    if (z.raum < 0 && z.sonder < 0) return app.OnDeleteBBW2a(&Plot(w), z.gebaeude, kind);
    ERBSNKGebaeude* b = Gebaeude(w, z.gebaeude);
    // Sonderfall and Raum work out the row once more from `i`. That gives the same record as `z`
    // because nothing has been removed yet, so the lookup has to stay ahead of the removal.
    const bool weg = !b              ? false
                     : z.sonder >= 0 ? erbbew::Entferne<ERBSNKGebaeudeSonderfall>(b->m_objSetERBSNKGebaeudeSonderfall, Sonderfall(w, i))
                                     : erbbew::Entferne<ERBSNKRaum>(b->m_objSetERBSNKRaum, Raum(w, i));
    return weg ? ERBSNKApp::kHookErledigt : ERBSNKApp::kHookLesefehler;
}
// Buildings and rooms are added by separate entries, since a room needs a building to go into and
// RaumNeu takes that from the chosen row. There is no entry for adding special cases.
const Unterart kGebaeude = {"Gebäude", GebaeudeZeilen, GebaeudeZeile, GebaeudeNeu, GebaeudeLoeschen, "Neue &Wohnung", RaumNeu};
// The equipment sheets choose buildings only.
int NurGebaeudeAnzahl(MapBase& w) { return Plot(w).m_objSetERBSNKGebaeude.GetNum(); }
// In this list the row is the building's index, as there are no rooms between the buildings. The
// functions of kNurGebaeude therefore use `i` directly, without ZeileVon.
std::string NurGebaeudeZeile(MapBase& w, int i) {
    ERBSNKGebaeude* b = Gebaeude(w, i);
    return std::to_string(i + 1) + ". Gebäude" + (b && !b->m_Bezeichnung.IsEmpty() ? ": " + b->m_Bezeichnung.Str() : "");
}
// The index from Anhaengen can be returned as the row as it is, -1 for failure included.
// GebaeudeNeu has to look the row up because its list holds rooms too.
int NurGebaeudeNeu(ERBSNKApp&, MapBase& w, int) { return Anhaengen(Plot(w).m_objSetERBSNKGebaeude); }
int NurGebaeudeLoeschen(ERBSNKApp& app, MapBase& w, int i, CRuntimeClass* kind) { return app.OnDeleteBBW2a(&Plot(w), i, kind); }
const Unterart kNurGebaeude = {"Gebäude", NurGebaeudeAnzahl, NurGebaeudeZeile, NurGebaeudeNeu, NurGebaeudeLoeschen};
// Belongs with kNurGebaeude, where row 1 is the second building. GebaeudeTeil belongs with
// kGebaeude, where row 1 may be the first room of the first building. Mixing them up would compile
// and show or change the wrong building.
MapBase* AusstattungTeil(MapBase& w, int i) { return Gebaeude(w, i); }

// Each Teil pairs a class name with the accessor that finds the record for the chosen row. The
// pages that use a Teil must list members of just that class, since the fields are applied to the
// record the accessor returns.
const Teil kPlot = {"ERBSNKBBW2", Grundstueck};
const Teil kTeilflaeche = {"ERBSNKGrundstueck", Teilflaeche};
const Teil kErbbaurecht = {"ERBSNKErbbaurecht", Erbbaurecht};
const Teil kGebaeudeTeil = {"ERBSNKGebaeude", GebaeudeTeil};
const Teil kRaum = {"ERBSNKRaum", RaumTeil};
const Teil kMiete = {"ERBSNKMietermittlung", MieteTeil};
const Teil kAussenanlage = {"ERBSNKAussenAnlagen", AussenanlageTeil};
const Teil kSonderfall = {"ERBSNKGebaeudeSonderfall", SonderfallTeil};
const Teil kAusstattung = {"ERBSNKGebaeude", AusstattungTeil};

// --- choices ---

const std::vector<Wahl> kJaNein = {{G::JaNein::Ja, "ja"}, {G::JaNein::Nein, "nein"}};
// 0, as stored before, reads as the first: no location outside the EU/EEA recorded.
// In the order of the values of each choice; none is picked for one not chosen.
const std::vector<Wahl> kBelegenheit = {{static_cast<int>(G::LageDesGrundstuecks::InlandEuEwr), "Inland, EU oder EWR"},
                                        {static_cast<int>(G::LageDesGrundstuecks::Drittstaat), "Drittstaat"}};
// Only the second of these, "bebautes Grundstück", makes Verfahrensschritte ask for the buildings'
// dates.
const std::vector<Wahl> kArtDesGrundstuecks = {
    {static_cast<int>(G::Grundstuecksfall::Unbebaut), "unbebautes Grundstück"},
    {static_cast<int>(G::Grundstuecksfall::Bebaut), "bebautes Grundstück"},
    {static_cast<int>(G::Grundstuecksfall::ImZustandDerBebauung), "Grundstück im Zustand der Bebauung"},
    {static_cast<int>(G::Grundstuecksfall::ErbbaurechtOderFremderGrund), "Erbbaurecht oder Gebäude auf fremdem Grund und Boden"}};
// The methods the law of the reference date has: the special case of § 147 BewG valued plots up
// to 2008, the mixed method up to 2001 (later it is valued as a special case). The income method
// without multiplier is no method of its own: chosen, it values nothing, so it is not offered.
// A stored method the date does not have is shown and named, never changed unasked.
constexpr law::Periode k2009 = law::Periode::Recht2009;
// The two periods of a choice are its first period and the first one no longer covered. The
// special case, from Vor1996 to k2009, is thus offered up to the end of 2008 and not in 2009. A
// choice without periods is offered throughout. The final `false` keeps the method without
// multiplier out of the offer although its periods span the whole law.
const std::vector<Wahl> kVerfahren = {
    {G::ArtDerBewertung::Vergleichswert, "Vergleichswertverfahren (§ 183 BewG)"},
    {G::ArtDerBewertung::Ertragswert, "Ertragswertverfahren (§§ 184-188 BewG)"},
    {G::ArtDerBewertung::Sachwert, "Sachwertverfahren (§§ 189-191 BewG)"},
    {G::ArtDerBewertung::Sonderfall, "Sonderfall (§ 147 BewG)", false, law::Periode::Vor1996, k2009},
    {G::ArtDerBewertung::Mischverfahren, "Mischverfahren (bis 2001)", false, law::Periode::Vor1996, law::Periode::Euro},
    {G::ArtDerBewertung::OhneVervielfaeltiger, "Ertragswertverfahren ohne Vervielfältiger", false, law::Periode::Vor1996,
     law::Periode::NachRechtsstand, false}};
// Every kind of § 181 Abs. 1 BewG, in its order; part ownership is the kind the ownership gives.
// The older codes read as the one- and two-family house are shown only where a plot holds one,
// for the user to choose a kind of today's list.
constexpr law::Periode kNie = law::Periode::Vor1996;
// The four older codes run from kNie to kNie. As the end period is not included, that span is
// empty and no date ever offers them, while their texts are still there for a plot that holds such
// a code.
const std::vector<Wahl> kGrundstuecksart = {
    {G::Grundstuecksart::EinUndZweifamilienhaus, "Ein- und Zweifamilienhaus"},
    {G::Grundstuecksart::Mietwohngrundstueck, "Mietwohngrundstück"},
    {G::Grundstuecksart::Wohnungseigentum, "Wohnungseigentum"},
    {G::Grundstuecksart::Teileigentum, "Teileigentum"},
    {G::Grundstuecksart::Geschaeftsgrundstueck, "Geschäftsgrundstück"},
    {G::Grundstuecksart::GemischtGenutzt, "gemischt genutztes Grundstück"},
    {G::Grundstuecksart::SonstigesBebautes, "sonstiges bebautes Grundstück"},
    {G::Grundstuecksart::WieEinfamilienhaus8, "Ein- und Zweifamilienhaus (älterer Schlüssel 8)", false, kNie, kNie},
    {G::Grundstuecksart::WieEinfamilienhaus9, "Ein- und Zweifamilienhaus (älterer Schlüssel 9)", false, kNie, kNie},
    {G::Grundstuecksart::WieEinfamilienhaus16, "Ein- und Zweifamilienhaus (älterer Schlüssel 16)", false, kNie, kNie},
    {G::Grundstuecksart::WieEinfamilienhaus17, "Ein- und Zweifamilienhaus (älterer Schlüssel 17)", false, kNie, kNie}};
const std::vector<Wahl> kSonstigeAngaben = {
    {G::SonstigeAngaben::Erbbaurecht, "Erbbaurecht (§ 193 BewG)"},
    {G::SonstigeAngaben::ErbbaurechtBelastet, "mit Erbbaurecht belastetes Grundstück (§ 194 BewG)"},
    {G::SonstigeAngaben::GebaeudeAufFremdemGrund, "Gebäude auf fremdem Grund und Boden (§ 195 BewG)"},
    {G::SonstigeAngaben::FremdesGebaeudeBelastet, "mit fremdem Gebäude belastetes Grundstück"}};
// The kinds of calculation need different entries of the land page: the floor-area ratios serve
// the second and the value by hand the last. All these fields are on the page at the same time,
// whichever kind is chosen.
const std::vector<Wahl> kKorrektur = {
    {static_cast<int>(G::Bodenwertermittlung::RichtwertMalFlaeche), "Bodenrichtwert × Fläche"},
    {static_cast<int>(G::Bodenwertermittlung::Geschossflaechenzahl), "Umrechnung nach der Geschossflächenzahl"},
    {static_cast<int>(G::Bodenwertermittlung::Grundstuecksgroesse), "Umrechnung nach der Grundstücksgröße"},
    {static_cast<int>(G::Bodenwertermittlung::VonHand), "Bodenwert von Hand"}};
// A feature not rated yet shows no row.
const std::vector<Wahl> kStufen = {{static_cast<int>(G::Standardstufe::Stufe1), "Standardstufe 1"},
                                   {static_cast<int>(G::Standardstufe::Stufe2), "Standardstufe 2"},
                                   {static_cast<int>(G::Standardstufe::Stufe3), "Standardstufe 3"},
                                   {static_cast<int>(G::Standardstufe::Stufe4), "Standardstufe 4"},
                                   {static_cast<int>(G::Standardstufe::Stufe5), "Standardstufe 5"}};

// The kinds of outdoor facility: the rows of their table of costs; none is picked for a facility
// whose kind is not chosen yet.
const std::vector<Wahl>& AussenanlagenArten() {
    // Built once, on the first call, and shared from then on. That first call comes while
    // kGrundstueckswertSeiten is being set up, which is why this is a function and needs no place
    // in the order of the constants.
    static const std::vector<Wahl> arten = [] {
        std::vector<Wahl> w;
        // Starts at 1 because 0 stands for a kind not chosen. The number stored with a facility is
        // the index into kAussenanlagen, so putting that table in another order would change the
        // meaning of facilities already stored.
        for (int i = 1; i < kAnzahlAussenanlagenArten; ++i) w.push_back({i, kAussenanlagen[i].bezeichnung});
        return w;
    }();
    return arten;
}

// The storeys and roof of a house (the last digits of its type's code in Anlage 24 Teil II).
// In the order of G::Hausausfuehrung; none is picked for a house whose storeys are not chosen.
const std::vector<Wahl> kHausausfuehrung = {{1, "Keller- und Erdgeschoss, Dachgeschoss ausgebaut"},
                                            {2, "Keller- und Erdgeschoss, Dachgeschoss nicht ausgebaut"},
                                            {3, "Keller- und Erdgeschoss, Flachdach"},
                                            {4, "Keller-, Erd- und Obergeschoss, Dachgeschoss ausgebaut"},
                                            {5, "Keller-, Erd- und Obergeschoss, Dachgeschoss nicht ausgebaut"},
                                            {6, "Keller-, Erd- und Obergeschoss, Flachdach"},
                                            {7, "Erdgeschoss, nicht unterkellert, Dachgeschoss ausgebaut"},
                                            {8, "Erdgeschoss, nicht unterkellert, Dachgeschoss nicht ausgebaut"},
                                            {9, "Erdgeschoss, nicht unterkellert, Flachdach"},
                                            {10, "Erd- und Obergeschoss, nicht unterkellert, Dachgeschoss ausgebaut"},
                                            {11, "Erd- und Obergeschoss, nicht unterkellert, Dachgeschoss nicht ausgebaut"},
                                            {12, "Erd- und Obergeschoss, nicht unterkellert, Flachdach"}};

// The building types of the rules the plot's buildings were entered by, each shown after its
// number, their texts those of the building-type tables; none is picked for a building whose type
// is not chosen yet.
template <class T, int N>
std::vector<Wahl> Gebaeudearten(const T (&tabelle)[N]) {
    // The size N is taken from the table itself, so a type added at its end appears without a
    // change here. Entry 0 is passed over, as 0 means no type chosen, and the remaining numbers
    // are the table indexes that get stored.
    std::vector<Wahl> w;
    for (int i = 1; i < N; ++i) w.push_back({i, tabelle[i].bezeichnung, true});
    return w;
}
// The choice depends on the plot and so cannot be a fixed list like the others, which is why the
// field takes this function and an empty list. A stored number is an index into one of the two
// tables and has to be read with the list it was entered by. Every answer of ErfassungsListe()
// other than 2009 gets the list of 2016.
const std::vector<Wahl>& GebaeudeartenListe(MapBase& w) {
    static const std::vector<Wahl> a2009 = Gebaeudearten(kGebaeudearten2009);
    static const std::vector<Wahl> a2016 = Gebaeudearten(kGebaeudearten2016);
    return Plot(w).ErfassungsListe() == 2009 ? a2009 : a2016;
}

// --- "Anlage Grundstückswert": the plot, its land, its method and its heritable building right ---

// Each row is asked in the law periods the valuation reads its member in. From 2023 the pages
// take the valuation board's data and the dwellings of Anlage 23, and the board's rates carry
// their new names; from 2009 the area and rent of other use and the rates entered in place of the
// law's; before 2009 the surcharge of § 146 Abs. 5 BewG a.F., before 2007 the holder's ground rent
// of § 148 BewG a.F.
constexpr law::Periode k2007 = law::Periode::Recht2007;
constexpr law::Periode k2023 = law::Periode::Bewertung2023;

// The common stock of rows from which the forms below are cut by SeitenIn, not a form itself. Ab
// and Bis bound a row by period, Bis without the period named: m_Sachwertfaktor appears twice, as
// "Wertzahl" up to 2022 and as "Sachwertfaktor" from 2023, so no form shows both. The constant
// must stay below the choice lists and above the forms, because objects in one source file are
// initialised in the order they are written.
const std::vector<Seite> kGrundstueckswertSeiten = {
    {"Lage",
     &kPlot,
     {
         {BF_MITGLIED(ERBSNKBBW2, m_PLZ), "Postleitzahl", Art::Text},
         {BF_MITGLIED(ERBSNKBBW2, m_Ort), "Ort", Art::Text},
         {BF_MITGLIED(ERBSNKBBW2, m_Strasse), "Straße", Art::Text},
         {BF_MITGLIED(ERBSNKBBW2, m_Hausnummer), "Hausnummer", Art::Text},
         {BF_MITGLIED(ERBSNKBBW2, m_Gemarkung1), "Gemarkung", Art::Text},
         {BF_MITGLIED(ERBSNKBBW2, m_Flur1), "Flur", Art::Text},
         {BF_MITGLIED(ERBSNKBBW2, m_Flurstueck1), "Flurstück", Art::Text},
         {BF_MITGLIED(ERBSNKBBW2, m_Grundbuchblatt1), "Grundbuchblatt", Art::Text},
         {BF_MITGLIED(ERBSNKBBW2, m_Zaehler), "Anteil am Grundstück: Zähler", Art::Zahl},
         {BF_MITGLIED(ERBSNKBBW2, m_Nenner), "Anteil am Grundstück: Nenner", Art::Zahl},
         {BF_MITGLIED(ERBSNKBBW2, m_LageDesGrundstuecks), "Belegenheit", Art::Wahl, kBelegenheit},
         {BF_MITGLIED(ERBSNKBBW2, m_DrittstaatAmtshilfe), "Drittstaat leistet Amtshilfe nach OECD-Standard (§ 13d Abs. 3 ErbStG, ab 2025)",
          Art::Wahl, kJaNein},
     }},
    {"Art und Verfahren",
     &kPlot,
     {
         {BF_MITGLIED(ERBSNKBBW2, m_ArtDesGrundstuecks), "Art des Grundstücks", Art::Wahl, kArtDesGrundstuecks},
         {BF_MITGLIED(ERBSNKBBW2, m_ArtDerBewertung), "Bewertungsverfahren", Art::Wahl, kVerfahren},
         {BF_MITGLIED(ERBSNKBBW2, m_Grundstuecksart), "Grundstücksart (§ 181 BewG)", Art::Wahl, kGrundstuecksart},
         {BF_MITGLIED(ERBSNKBBW2, m_SonstigeAngaben), "Erbbaurecht / Gebäude auf fremdem Grund und Boden", Art::Wahl, kSonstigeAngaben},
         // What the reliefs of the tax computation ask of the plot; the areas of a plot let
         // only in part are on their annexes.
         {BF_KAESTCHEN(ERBSNKBBW2, m_bGVVermietet, "Zu Wohnzwecken vermietet (§ 13d ErbStG)")},
         InSchenkung("Familienheim (§ 13 Abs. 1 Nr. 4a ErbStG)",
                     {BF_KAESTCHEN(ERBSNKBBW2, m_bGVFamilienheim, "Familienheim (§ 13 Abs. 1 Nr. 4b, 4c ErbStG)")}),
         // The surcharge of the older law (§ 146 Abs. 5 BewG a.F.) for valuation dates before 2009.
         Bis(k2009, {BF_MITGLIED(ERBSNKBBW2, m_Wohnzwecke), "Dient ausschließlich Wohnzwecken (Stichtag vor 2009, § 146 Abs. 5 BewG a.F.)",
                     Art::Wahl, kJaNein}),
         Bis(k2009, {BF_MITGLIED(ERBSNKBBW2, m_MehrAls2Wohnungen), "Mehr als zwei Wohnungen (Stichtag vor 2009, § 146 Abs. 5 BewG a.F.)",
                     Art::Wahl, kJaNein}),
         // The older law's holder of a right: whether the capitalised ground rent stays undeducted.
         Bis(k2007, {BF_MITGLIED(ERBSNKBBW2, m_Erbbaurecht),
                     "Erbbaurecht ohne Abzug des kapitalisierten Erbbauzinses (Stichtag vor 2007, § 148 BewG a.F.)", Art::Wahl, kJaNein}),
     }},
    {"Grund und Boden",
     &kTeilflaeche,
     {
         {BF_MITGLIED(ERBSNKGrundstueck, m_Grundstuecksflaeche), "Fläche (m²)", Art::Zahl},
         {BF_MITGLIED(ERBSNKGrundstueck, m_Bodenrichtwert), "Bodenrichtwert (EUR/m²)", Art::Betrag},
         {BF_MITGLIED(ERBSNKGrundstueck, m_wKorrektur), "Ermittlung des Bodenwerts", Art::Wahl, kKorrektur},
         {BF_MITGLIED(ERBSNKGrundstueck, m_GFZBewertungsGrdst), "Geschossflächenzahl des Grundstücks", Art::Betrag},
         {BF_MITGLIED(ERBSNKGrundstueck, m_GFZRichtwertGrdst), "Geschossflächenzahl des Bodenrichtwertgrundstücks", Art::Betrag},
         {BF_MITGLIED(ERBSNKGrundstueck, m_BodenrichtwertManuell), "Bodenwert von Hand (EUR)", Art::Betrag},
         {BF_MITGLIED(ERBSNKGrundstueck, m_Bodenwert), "Bodenwert (EUR)", Art::Ergebnis},
     }},
    {"Werte",
     &kPlot,
     {
         {BF_MITGLIED(ERBSNKBBW2, m_VergleichsGebäudepreis), "Vergleichswert (EUR)", Art::Betrag},
         {BF_KAESTCHEN(ERBSNKBBW2, m_bCheckVergleichswertGebaeudeOnly, "Vergleichswert nur des Gebäudes (zuzüglich Bodenwert)")},
         {BF_MITGLIED(ERBSNKBBW2, m_Bewirtschaftungskosten), "Bewirtschaftungskosten (EUR, statt der Pauschale)", Art::Betrag},
         Ab(k2023, {BF_MITGLIED(ERBSNKBBW2, m_AnzWohnungen), "Anzahl der Wohnungen", Art::Zahl}),
         Ab(k2009, {BF_MITGLIED(ERBSNKBBW2, m_NutzflaecheNichtwohnen), "Nutzfläche der Nichtwohnnutzung (m²)", Art::Betrag}),
         Ab(k2009, {BF_MITGLIED(ERBSNKBBW2, m_RohertragNichtwohnen), "Rohertrag der Nichtwohnnutzung (EUR/Jahr)", Art::Betrag}),
         Ab(k2009, Bis(k2023, {BF_MITGLIED(ERBSNKBBW2, m_BodenwertzinssatzManuell), "Liegenschaftszinssatz (%, statt des gesetzlichen)",
                               Art::Prozent})),
         Ab(k2023, {BF_MITGLIED(ERBSNKBBW2, m_BodenwertzinssatzManuell), "Liegenschaftszinssatz des Gutachterausschusses", Art::Prozent}),
         Bis(k2023, {BF_MITGLIED(ERBSNKBBW2, m_Sachwertfaktor), "Wertzahl (statt der gesetzlichen)", Art::Faktor}),
         Ab(k2023, {BF_MITGLIED(ERBSNKBBW2, m_Sachwertfaktor), "Sachwertfaktor des Gutachterausschusses", Art::Faktor}),
         Ab(k2023, {BF_MITGLIED(ERBSNKBBW2, m_Regionalfaktor), "Regionalfaktor des Gutachterausschusses", Art::Faktor}),
         Ab(k2023, {BF_MITGLIED(ERBSNKBBW2, m_GutachterDatenStichtag), "Stichtag der Daten des Gutachterausschusses", Art::Datum}),
         {BF_MITGLIED(ERBSNKBBW2, m_HerstellkostenBSP), "Herstellungskosten bis zum Bewertungsstichtag (EUR)", Art::Betrag},
         {BF_MITGLIED(ERBSNKBBW2, m_HerstellkostenFertig), "Herstellungskosten des fertigen Gebäudes (EUR)", Art::Betrag},
         {BF_MITGLIED(ERBSNKBBW2, m_Fertigstellungsgrad), "Fertigstellungsgrad (%)", Art::Prozent},
         {BF_MITGLIED(ERBSNKBBW2, m_GemeinerWert), "Niedrigerer gemeiner Wert nachgewiesen (§ 198 BewG)", Art::Wahl, kJaNein},
         {BF_MITGLIED(ERBSNKBBW2, m_Verkehrswert), "Nachgewiesener gemeiner Wert (EUR)", Art::Betrag},
         {BF_MITGLIED(ERBSNKBBW2, m_GrundstueckswertManuell), "Grundstückswert von Hand (EUR)", Art::Betrag},
         {BF_MITGLIED(ERBSNKBBW2, m_Grundstueckswert), "Grundstückswert (EUR)", Art::Ergebnis},
     }},
    {"Erbbaurecht",
     &kErbbaurecht,
     {
         {BF_MITGLIED(ERBSNKErbbaurecht, m_ErbbaurechtEndetAm), "Das Erbbaurecht endet am", Art::Datum},
         {BF_MITGLIED(ERBSNKErbbaurecht, m_Erbbauzins), "Jährlicher Erbbauzins (EUR)", Art::Betrag},
         Ab(k2009, Bis(k2023, {BF_MITGLIED(ERBSNKErbbaurecht, m_LiegenschaftsZinssatzManuell),
                               "Liegenschaftszinssatz (%, statt des gesetzlichen)", Art::Prozent})),
         Ab(k2023, {BF_MITGLIED(ERBSNKErbbaurecht, m_LiegenschaftsZinssatzManuell), "Zinssatz des Gutachterausschusses (Erbbaurecht)",
                    Art::Prozent}),
         Ab(k2023, {BF_MITGLIED(ERBSNKErbbaurecht, m_Erbbaurechtskoeffizient), "Erbbaurechtskoeffizient", Art::Faktor}),
         Ab(k2023, {BF_MITGLIED(ERBSNKErbbaurecht, m_Erbbaurechtsfaktor), "Erbbaurechtsfaktor", Art::Faktor}),
         Ab(k2023, {BF_MITGLIED(ERBSNKErbbaurecht, m_Erbbaugrundstueckskoeffizient), "Erbbaugrundstückskoeffizient", Art::Faktor}),
         Ab(k2023, {BF_MITGLIED(ERBSNKErbbaurecht, m_Erbbaugrundstuecksfaktor), "Erbbaugrundstücksfaktor", Art::Faktor}),
         {BF_MITGLIED(ERBSNKErbbaurecht, m_Entschaedigung), "Gebäude wird bei Ablauf entschädigt", Art::Wahl, kJaNein},
         {BF_MITGLIED(ERBSNKErbbaurecht, m_Erbbaurechtanteil), "Bei Ablauf zu entschädigender Anteil des Gebäudewerts (%, leer: ganz)",
          Art::Prozent},
         {BF_MITGLIED(ERBSNKErbbaurecht, m_AnteilZaehler), "Zu entschädigender Anteil als Bruch: Zähler", Art::Zahl},
         {BF_MITGLIED(ERBSNKErbbaurecht, m_AnteilNenner), "Zu entschädigender Anteil als Bruch: Nenner", Art::Zahl},
         Ab(k2023, {BF_MITGLIED(ERBSNKErbbaurecht, m_Immerwaehrend), "Immerwährendes Erbbaurecht (ohne Ende)", Art::Wahl, kJaNein}),
         {BF_MITGLIED(ERBSNKErbbaurecht, m_Beseitigungspflicht), "Gebäude ist bei Ablauf zu beseitigen (§ 195 BewG)", Art::Wahl, kJaNein},
     }},
    {"Außenanlagen",
     &kAussenanlage,
     {
         {BF_MITGLIED(ERBSNKAussenAnlagen, m_Art), "Art der Außenanlage", Art::Wahl, AussenanlagenArten()},
         {BF_MITGLIED(ERBSNKAussenAnlagen, m_Baujahr), "Baujahr", Art::Zahl},
         {BF_MITGLIED(ERBSNKAussenAnlagen, m_Groesse), "Größe (lfd. m oder m², wie die Art sie misst)", Art::Betrag},
     }},
};

// One form for each stretch of law over which the rows stay the same (a test holds each row to
// its periods).
const Form kGrundstueckswertVor2007 = {ERBSNKBefehl::Grundstueckswert,
                                       "Anlage Grundstückswert",
                                       &kGrundstueck,
                                       &kTeilflaechen,
                                       SeitenIn(law::Periode::Ab1996, kGrundstueckswertSeiten),
                                       VorRecht2007};
// All four forms share one command, so it is the last entry that tells which one applies to a
// plot. Here the ground-rent row bounded by Bis(k2007) is gone, while the two rows on the
// surcharge, bounded by Bis(k2009), are still asked.
const Form kGrundstueckswert2007 = {
    ERBSNKBefehl::Grundstueckswert,           "Anlage Grundstückswert", &kGrundstueck, &kTeilflaechen,
    SeitenIn(k2007, kGrundstueckswertSeiten), Recht2007Bis2008,
};
// The rows are cut at the first period of the stretch and then serve until 2022. That holds only
// while no row begins or ends inside the stretch: one that started in 2016, say, would be absent
// here and call for a further form. Compared with 2007, the surcharge rows are gone and the area,
// rent and rates from 2009 are added.
const Form kGrundstueckswert = {
    ERBSNKBefehl::Grundstueckswert,           "Anlage Grundstückswert", &kGrundstueck, &kTeilflaechen,
    SeitenIn(k2009, kGrundstueckswertSeiten), Recht2009Bis2022,
};
// From here the rate and the factor are the same members as before under their new titles, so a
// value entered under the older form is still in the record. Number of dwellings, regional factor,
// the date of the board's data and the coefficients of the heritable building right are added.
const Form kGrundstueckswert2023 = {ERBSNKBefehl::Grundstueckswert,
                                    "Anlage Grundstückswert",
                                    &kGrundstueck,
                                    &kTeilflaechen,
                                    SeitenIn(k2023, kGrundstueckswertSeiten),
                                    Recht2023};

// --- "Einlageblatt Grundstückswert": the buildings with their flats and rents ---

const Form kEinlageblatt = {
    ERBSNKBefehl::EinlageblattGrundstueckswert,
    "Einlageblatt Grundstückswert",
    &kGrundstueck,
    &kGebaeude,
    {
        {"Gebäude",
         &kGebaeudeTeil,
         {
             {BF_MITGLIED(ERBSNKGebaeude, m_Bezeichnung), "Bezeichnung des Gebäudes", Art::Text},
             {BF_MITGLIED(ERBSNKGebaeude, m_ArtDerBebauung), "Gebäudeart", Art::Wahl, {}, 1, GebaeudeartenListe},
             {BF_MITGLIED(ERBSNKGebaeude, m_Gebaeudeart), "Geschosse und Dach (Häuser)", Art::Wahl, kHausausfuehrung},
             {BF_MITGLIED(ERBSNKGebaeude, m_Bezugsfertig), "Bezugsfertig am", Art::Datum},
             {BF_MITGLIED(ERBSNKGebaeude, m_BebauteFlaeche), "Brutto-Grundfläche (m²)", Art::Zahl},
             {BF_MITGLIED(ERBSNKGebaeude, m_LetzteModernisierung), "Letzte Modernisierung am", Art::Datum},
             {BF_MITGLIED(ERBSNKGebaeude, m_RegelherstellungskostenManuell), "Regelherstellungskosten (EUR/m², statt der Tabelle)",
              Art::Betrag},
             {BF_MITGLIED(ERBSNKGebaeude, m_WertzahlManuell), "Wertzahl (statt der gesetzlichen)", Art::Faktor},
             {BF_KAESTCHEN(ERBSNKGebaeude, m_Abbruchverpflichtung, "Abbruchverpflichtung")},
             {BF_MITGLIED(ERBSNKGebaeude, m_Abbruchzeitpunkt), "Abbruch zum", Art::Datum},
         }},
        {"Garagen und Stellplätze",
         &kGebaeudeTeil,
         {
             {BF_MITGLIED(ERBSNKGebaeude, m_AnzGaragen), "Anzahl der Garagen", Art::Zahl},
             {BF_MITGLIED(ERBSNKGebaeude, m_Garagenflaeche), "Fläche der Garagen (m²)", Art::Zahl},
             {BF_MITGLIED(ERBSNKGebaeude, m_GaragenBaujahr), "Baujahr der Garagen", Art::Zahl},
             {BF_MITGLIED(ERBSNKGebaeude, m_GaragenMonatsmiete), "Garagen: übliche Monatsmiete (EUR)", Art::Betrag},
             {BF_MITGLIED(ERBSNKGebaeude, m_GaragenMiete), "Garagen: vereinbarte Monatsmiete (EUR)", Art::Betrag},
             {BF_MITGLIED(ERBSNKGebaeude, m_AnzStellplaetze), "Anzahl der Stellplätze", Art::Zahl},
             {BF_MITGLIED(ERBSNKGebaeude, m_StellplaetzeMonatsmiete), "Stellplätze: übliche Monatsmiete (EUR)", Art::Betrag},
             {BF_MITGLIED(ERBSNKGebaeude, m_StellplaetzeMiete), "Stellplätze: vereinbarte Monatsmiete (EUR)", Art::Betrag},
         }},
        {"Wohnung/Raum",
         &kRaum,
         {
             {BF_MITGLIED(ERBSNKRaum, m_Lage), "Lage im Gebäude", Art::Text},
             {BF_MITGLIED(ERBSNKRaum, m_ArtDerNutzung), "Art der Nutzung", Art::Text},
             {BF_MITGLIED(ERBSNKRaum, m_WohnFlaeche), "Wohn-/Nutzfläche (m²)", Art::Zahl},
             {BF_MITGLIED(ERBSNKRaum, m_Wohnzwecke), "Dient Wohnzwecken", Art::Wahl, kJaNein},
         }},
        {"Miete",
         &kMiete,
         {
             {BF_MITGLIED(ERBSNKMietermittlung, m_MieteF), "Übliche Miete je m² und Monat (EUR)", Art::Betrag},
             {BF_MITGLIED(ERBSNKMietermittlung, m_MieteLEU), "Vereinbarte Monatsmiete (EUR)", Art::Betrag},
             {BF_MITGLIED(ERBSNKMietermittlung, m_NutzungLEU), "Nutzung", Art::Text},
         }},
        {"Sonderfall",
         &kSonderfall,
         {
             {BF_MITGLIED(ERBSNKGebaeudeSonderfall, m_Lageplan), "Nummer im Lageplan", Art::Zahl},
             {BF_MITGLIED(ERBSNKGebaeudeSonderfall, m_Gebaeudebezeichnung), "Bezeichnung des Gebäudeteils", Art::Text},
             {BF_KAESTCHEN(ERBSNKGebaeudeSonderfall, m_bEigennutzung, "Eigennutzung")},
             {BF_MITGLIED(ERBSNKGebaeudeSonderfall, m_GebaeudewertAZP), "Gebäudewert zum letzten Abschlusszeitpunkt (EUR)", Art::Betrag},
             {BF_MITGLIED(ERBSNKGebaeudeSonderfall, m_AnteiligeAfA), "Anteilige AfA bis zum Besteuerungszeitpunkt (EUR)", Art::Betrag},
             {BF_MITGLIED(ERBSNKGebaeudeSonderfall, m_GebaeudewertBZP), "Gebäudewert zum Besteuerungszeitpunkt (EUR, § 147 BewG)",
              Art::Betrag},
         }},
    },
};

// --- the equipment sheets of the 2016 asset-value method (Anlage 24 Teil II BewG) ---

std::vector<Feld> Merkmale(std::initializer_list<const char*> namen) {
    // The place of a name in the list decides which element of m_Ausstattung it is for: the third
    // name gets index 2. There are twelve elements, so at most twelve names may be passed, as a
    // thirteenth would read beyond the end of kIndex. Fewer names leave the last elements without
    // a field.
    static const Mitglied kIndex[] = {BF_ELEMENT(ERBSNKGebaeude, m_Ausstattung, 0),  BF_ELEMENT(ERBSNKGebaeude, m_Ausstattung, 1),
                                      BF_ELEMENT(ERBSNKGebaeude, m_Ausstattung, 2),  BF_ELEMENT(ERBSNKGebaeude, m_Ausstattung, 3),
                                      BF_ELEMENT(ERBSNKGebaeude, m_Ausstattung, 4),  BF_ELEMENT(ERBSNKGebaeude, m_Ausstattung, 5),
                                      BF_ELEMENT(ERBSNKGebaeude, m_Ausstattung, 6),  BF_ELEMENT(ERBSNKGebaeude, m_Ausstattung, 7),
                                      BF_ELEMENT(ERBSNKGebaeude, m_Ausstattung, 8),  BF_ELEMENT(ERBSNKGebaeude, m_Ausstattung, 9),
                                      BF_ELEMENT(ERBSNKGebaeude, m_Ausstattung, 10), BF_ELEMENT(ERBSNKGebaeude, m_Ausstattung, 11)};
    std::vector<Feld> f;
    // f.size() is evaluated before the new field goes in, so it is the index of the name now being
    // handled: 0 for the first, 1 for the second. No separate counter is needed.
    for (const char* n : namen) f.push_back({kIndex[f.size()], n, Art::Wahl, kStufen});
    return f;
}

// Nine features, held in elements 0 to 8 of the building's ratings. The order of the names is part
// of the stored data: moving one would attach ratings already entered to another feature.
const Form kAusstattungWohnen = {
    ERBSNKBefehl::Ausstattungsbogen,
    "Ausstattungsbogen",
    &kGrundstueck,
    &kNurGebaeude,
    {{"Standardmerkmale", &kAusstattung,
      Merkmale({"Außenwände", "Dach", "Fenster und Außentüren", "Innenwände und -türen", "Deckenkonstruktion und Treppen", "Fußböden",
                "Sanitäreinrichtungen", "Heizung", "Sonstige technische Ausstattung"})}},
};
// The features lie in the same elements as on the sheet for dwellings, so both sheets show and
// change the same ratings of a building.
const Form kAusstattungNichtwohnen = {
    ERBSNKBefehl::AusstattungsbogenNichtwohnen,
    "Ausstattungsbogen Nichtwohnen",
    &kGrundstueck,
    &kNurGebaeude,
    {{"Standardmerkmale", &kAusstattung,
      Merkmale({"Außenwände", "Dach", "Fenster- und Außentüren", "Innenwände und -türen", "Deckenkonstruktion und Treppen", "Fußböden",
                "Sanitäreinrichtungen", "Heizung", "Sonstige technische Ausstattung"})}},
};
// Uses all twelve elements, and from index 6 on with other meanings: index 6 is
// "Sanitäreinrichtungen" on the two sheets above and "Baukonstruktive Einbauten" here. A rating
// entered on one sheet thus shows up under the other name on this one, because the building has a
// single set of ratings.
const Form kAusstattungSonstige = {
    ERBSNKBefehl::AusstattungsbogenSonstige,
    "Ausstattungsbogen Sonstige",
    &kGrundstueck,
    &kNurGebaeude,
    {{"Standardmerkmale", &kAusstattung,
      Merkmale({"Außenwände", "Dach", "Fenster und Außentüren bzw. -tore", "Innenwände", "Deckenkonstruktionen", "Fußböden",
                "Baukonstruktive Einbauten", "Abwasser-, Wasser-, Gasanlagen", "Wärmeversorgungsanlagen", "Lufttechnische Anlagen",
                "Starkstrom-Anlage", "Nutzungsspezifische Anlagen"})}},
};

}  // namespace

// The forms are local to this source file and reach the rest of the program only through this
// list, so a new form has to be entered here too. The pointers stay valid for the whole run
// because the forms are constants of the file. Their contents are set up at program start, so the
// list should not be used by initialisers of other source files, which may run earlier.
const std::vector<const Form*>& GrundbesitzFormen() {
    static const std::vector<const Form*> formen = {&kFeststellung,      &kGrundstueckswertVor2007, &kGrundstueckswert2007,
                                                    &kGrundstueckswert,  &kGrundstueckswert2023,    &kEinlageblatt,
                                                    &kAusstattungWohnen, &kAusstattungNichtwohnen,  &kAusstattungSonstige};
    return formen;
}

}  // namespace bewertungsform
