// The valuation forms of farms and forests: the older-law farms (before 2009) and the farms of
// the 2009 law as the kinds of record chosen, and the field tables of their forms. Each command
// has a form of each law; the reference date chooses, as the computation does.
#include "BewertungsformenLaFo.h"

#include <string>

#include "../bewertung/BewertungsSets.h"
#include "Bewertungsform.h"
#include "ERBSNKBBW20.h"
#include "ERBSNKBBW202009.h"
#include "HalvexBefehlIds.h"
#include "KapForderungDialog.h"
#include "Satzmenge.h"
#include "dervint/Format.h"
#include "engine/GespeicherteCodes.h"
#include "halvex/ERBSNKApp.h"

namespace bewertungsform {
namespace {

// The figures of `zahlen` that found something, as steps of the window.
template <class R>
void HofSchritte(Ergebnis& e, const std::vector<Kennzahl<R>>& zahlen, const R& r) {
    // Every pair that Kennzahlwerte returns is appended as one step, its label with its number
    // formatted by FormatZahl. Because the steps are only appended, calls made one after another
    // build a single list in call order, which Hof09Ergebnis relies on.
    for (const auto& [was, wert] : Kennzahlwerte(zahlen, r)) e.schritte.emplace_back(was, dervint::FormatZahl(wert, 2));
}

// Builds the one-line location shown in the row texts. Postcode "12345", place "Ort", street "Weg"
// and number "5" give "12345 Ort, Weg 5". An empty part brings no stray separator with it, and
// four empty parts give an empty string, which the callers test for before they put a colon.
std::string HofLage(const PtString& plz, const PtString& ort, const PtString& strasse, const PtString& nr) {
    std::string o = plz.Str();
    if (!ort.IsEmpty()) o += (o.empty() ? "" : " ") + ort.Str();
    // Street and number are joined apart from postcode and place, so that the comma can depend on
    // whether each half holds anything.
    std::string s = strasse.Str();
    if (!nr.IsEmpty()) s += (s.empty() ? "" : " ") + nr.Str();
    // The comma is set only between two filled halves: with a street alone the result is "Weg 5",
    // with a place alone it stays "12345 Ort".
    if (!s.empty()) o = o.empty() ? s : o + ", " + s;
    return o;
}

// --- the older-law farms of the alternative ---

constexpr char kBetriebWeg[] = "Der Betrieb ist nicht mehr vorhanden.";
using AltHoefe = Satzmenge<ERBSNKBBW20, ERBSNKBBW20Set, &ERBSNKApp::GetERBSNKBBW20Set, kBetriebWeg>;

// The cast is unchecked: `m` must really be an older-law farm. The functions named in kHofAlt
// depend on this, so they may only be handed records of that kind; a 2009-law farm passed in here
// would be read with the wrong layout.
ERBSNKBBW20& AltHof(MapBase& m) { return static_cast<ERBSNKBBW20&>(m); }

// `i` counts from 0 while the text counts from 1: row 0 without a location reads "1. Betrieb",
// with one "1. Betrieb: 12345 Ort, Weg 5".
std::string AltZeile(MapBase& m, int i) {
    ERBSNKBBW20& h = AltHof(m);
    const std::string lage = HofLage(h.m_PLZ, h.m_Ort, h.m_Strasse, h.m_Hausnummer);
    return std::to_string(i + 1) + ". Betrieb" + (lage.empty() ? "" : ": " + lage);
}
// The hook fills a pointer of the farm's own type, which cannot be bound to a MapBase*& directly,
// hence the local variable. If the hook leaves it null, `neu` becomes null as well; the hook's
// code goes back unchanged.
int AltNeu(ERBSNKApp& app, MapBase*& neu) {
    ERBSNKBBW20* hof = nullptr;
    const int rc = app.OnNewBBW20(hof);
    neu = hof;
    return rc;
}
int AltLoeschen(ERBSNKApp& app, int i, CRuntimeClass* kind) { return app.OnDeleteBBW20(i, kind); }
int AltSpeichern(ERBSNKApp& app, MapBase& m) { return app.OnStoreBBW20(&AltHof(m)); }
void AltBerechnen(MapBase& m, PtDate& stichtag) { AltHof(m).Berechnen(stichtag); }

// Works nothing out itself: it reads the value, the figures and the open questions as they stand
// in the record, so AltBerechnen has to run first for the window to show figures that fit the
// entries.
Ergebnis AltErgebnis(MapBase& m) {
    ERBSNKBBW20& h = AltHof(m);
    Ergebnis e;
    e.wert = dervint::FormatZahl(h.m_Grundbesitzwert, 2) + " EUR";
    HofSchritte(e, HofAltKennzahlen(), h.m_Ergebnis);
    // A read error has its own flag, set whether or not a value was typed by hand, and its message
    // comes ahead of the missing entries in the list of hints.
    if (!h.m_Lesefehler.ok()) {
        e.lesefehler = true;
        e.hinweise.push_back(h.m_Lesefehler.message);
    }
    // The open questions of a farm made now where they decide (none with a value typed by hand).
    if (h.m_GrundbesitzwertManuell == 0) {
        // Each open question becomes a hint of its own, so two open questions on the surcharge
        // give two lines.
        for (const std::string& frage : h.m_ZuschlagOffen)
            e.hinweise.push_back("Fehlende Angabe: " + frage + "; ohne Antwort ist der Zuschlag von 20 % nicht angesetzt.");
        // What follows from leaving the question open is taken from a constant of ERBSNKBBW20b,
        // the class that also holds the answer, so a change of that rule and of this text belong
        // together.
        for (const std::string& frage : h.m_VerbindungOffen)
            e.hinweise.push_back("Fehlende Angabe: " + frage + "; ohne Antwort: " + ERBSNKBBW20b::kVerbindungOffenFolge + ".");
        // This is a single flag and not a list, because the farm embeds just one heritable
        // building right to ask about.
        if (h.m_EntschaedigungOffen)
            e.hinweise.push_back(
                "Fehlende Angabe: \"Gebäude wird bei Ablauf entschädigt\" (Seite \"Erbbaurecht\"; § 148 Abs. 3 BewG a.F.); ohne Antwort "
                "ist das Gebäude als nicht entschädigt verteilt.");
        // One open question of the three sorts is enough to make the value provisional. The old
        // state of the flag is kept in the expression, so this line can set it but does not clear
        // it. It stands inside the test for a typed value: a value entered by hand does not become
        // provisional through these questions.
        e.vorlaeufig = e.vorlaeufig || !h.m_ZuschlagOffen.empty() || !h.m_VerbindungOffen.empty() || h.m_EntschaedigungOffen;
    }
    return e;
}
// Points the application's current-farm pointers at the chosen record, or clears both when `m` is
// null. They refer to the record itself, so they must be moved or cleared before that record goes
// away. In this law the farm holds its ERBSNKBBW1 through a pointer, which is passed on as it is,
// null included.
void AltZeigen(ERBSNKApp& app, MapBase* m) {
    app.m_pAktBBW20 = m ? &AltHof(*m) : nullptr;
    app.m_pAktBBW1 = m ? AltHof(*m).m_pobjERBSNKBBW1 : nullptr;
}

// Both laws print through the module's farm printout of that caption.
constexpr char kHofDruck[] = "LaFo - Berechnung Grundbesitzwert";

// The entries are bound by position to the members of Satzart. The texts share a type, so
// exchanging two of them, for example the printout caption and the class name, would still
// compile. kHof2009 fills the same places in the same order for the other law.
const Satzart kHofAlt = {"Betrieb",   "den Betrieb", AltHoefe::Anzahl,  AltHoefe::Hole, AltHoefe::Gib,
                         AltZeile,    AltNeu,        AltLoeschen,       AltSpeichern,   AltBerechnen,
                         AltErgebnis, AltZeigen,     AltHoefe::Verwirf, kHofDruck,      "ERBSNKBBW20"};

// The use lines of an older-law farm.
ERBSNKNutzungenPacht* AltNutzung(MapBase& w, int i) { return Element<ERBSNKNutzungenPacht>(AltHof(w).m_objSetERBSNKNutzungenPacht, i); }
int AltNutzungen(MapBase& w) { return AltHof(w).m_objSetERBSNKNutzungenPacht.GetNum(); }
// The position in this table is the stored m_nNutzungsart: 0 is "Landwirtschaftliche Nutzung" and
// 13 is "Obstbau". Reordering the texts would rename the uses of existing records. An added text
// goes to the end, and the limit of 14 in AltNutzungZeile has to grow with it.
const char* const kNutzungsarten[] = {"Landwirtschaftliche Nutzung",
                                      "Forstwirtschaftliche Nutzung",
                                      "Gärtnerische Nutzung",
                                      "Weinbau (Flaschenwein)",
                                      "Weinbau (Fasswein)",
                                      "Weinbau (Traubenerzeugung)",
                                      "Gemüsebau",
                                      "Blumen- und Zierpflanzenbau",
                                      "Baumschulen",
                                      "Hopfen",
                                      "Spargel",
                                      "Tabak",
                                      "Sonstige Sondernutzung",
                                      "Obstbau"};
std::string AltNutzungZeile(MapBase& w, int i) {
    const ERBSNKNutzungenPacht* u = AltNutzung(w, i);
    // A record that could not be had counts as -1 and so shares the fallback with numbers outside
    // the table. For the second row, a stored 3 gives "2. Weinbau (Flaschenwein)", while 14 or a
    // missing record gives "2. Nutzung".
    const int art = u ? u->m_nNutzungsart : -1;
    return std::to_string(i + 1) + ". " + (art >= 0 && art < 14 ? kNutzungsarten[art] : "Nutzung");
}
// Adds a use line and returns the row to select, or -1 if none was made. The chosen row plays no
// part: the new line is taken to be the last of the set, and here the row number equals the set
// index.
int AltNutzungNeu(ERBSNKApp&, MapBase& w, int) {
    MapBase* m = nullptr;
    auto& set = AltHof(w).m_objSetERBSNKNutzungenPacht;
    // Both signs of failure are tested, a code other than 0 and a record left null, before the
    // count is used to name the new row.
    if (set.CreateNewMap(m, true, false) != 0 || !m) return -1;
    return set.GetNum() - 1;
}
// Entferne is given the record, not the row number, so the row is resolved through AltNutzung
// first. The line leaves the farm's set directly without a hook of the application; a removal that
// does not succeed is reported as a read error.
int AltNutzungLoeschen(ERBSNKApp&, MapBase& w, int i, CRuntimeClass*) {
    return erbbew::Entferne<ERBSNKNutzungenPacht>(AltHof(w).m_objSetERBSNKNutzungenPacht, AltNutzung(w, i)) ? ERBSNKApp::kHookErledigt
                                                                                                            : ERBSNKApp::kHookLesefehler;
}
// The list ends after the delete function: no function marks certain rows as fixed here, since use
// lines have no row that must stay, unlike kAltGebaeude and kHof09Register.
const Unterart kAltNutzungen = {"Nutzung", AltNutzungen, AltNutzungZeile, AltNutzungNeu, AltNutzungLoeschen};

// The dwelling records of an older-law farm: the sheet's own (row 0) and the further ones of the
// farm's set, one row each; the sheet's own stays.
ERBSNKBBW20b* AltWeiteresGebaeude(MapBase& w, int i) { return Element<ERBSNKBBW20b>(AltHof(w).m_objSetERBSNKBBW20b, i - 1); }
// The embedded building is counted even when the set is empty, so the count is at least 1. Two
// further records in the set give 3 rows: row 0 is the embedded one, rows 1 and 2 are set elements
// 0 and 1.
int AltGebaeude(MapBase& w) { return 1 + AltHof(w).m_objSetERBSNKBBW20b.GetNum(); }
std::string AltGebaeudeZeile(MapBase& w, int i) {
    // Only a further record can turn out null; the embedded one is taken by address. The next line
    // therefore tests `g` before it reads the place.
    const ERBSNKBBW20b* g = i == 0 ? &AltHof(w).m_objERBSNKBBW20b : AltWeiteresGebaeude(w, i);
    // Element 0 is the dwelling part, so the row is named after its place; a place entered only
    // for the company flats in element 1 does not show here.
    const std::string ort = g ? g->m_LageOrt[0].Str() : "";
    return std::to_string(i + 1) + (i == 0 ? ". Gebäude" : ". Weiteres Gebäude") + (ort.empty() ? "" : ": " + ort);
}
// Adds a further dwelling record and returns its row, or -1 on failure.
int AltGebaeudeNeu(ERBSNKApp&, MapBase& w, int) {
    MapBase* m = nullptr;
    auto& set = AltHof(w).m_objSetERBSNKBBW20b;
    if (set.CreateNewMap(m, true, false) != 0 || !m) return -1;
    // The count itself is returned, not the count less one, because row 0 is the embedded
    // building. If the set grows from 1 to 2, the new record is set element 1 and therefore row 2.
    return set.GetNum();
}
// Further buildings go through the application's hook, unlike the use lines, which are taken
// straight out of their set.
int AltGebaeudeLoeschen(ERBSNKApp& app, MapBase& w, int i, CRuntimeClass* kind) {
    // The embedded building is part of the farm record and cannot be taken out, so row 0 or no row
    // ends here with nothing done. Past this test `i - 1` is a set index that is not negative.
    if (i <= 0) return ERBSNKApp::kHookNichts;
    return app.OnDeleteBBW20b(&AltHof(w), i - 1, kind);
}
// Marks the row that stays. It has to use the same limit as AltGebaeudeLoeschen, or the form would
// treat as removable a row whose deletion does nothing.
bool AltEigenesGebaeude(MapBase&, int i) { return i <= 0; }
// The two null entries hold their places so that AltEigenesGebaeude lands in the last one; leaving
// them out would shift it into another slot.
const Unterart kAltGebaeude = {"Gebäude",           AltGebaeude, AltGebaeudeZeile, AltGebaeudeNeu,
                               AltGebaeudeLoeschen, nullptr,     nullptr,          AltEigenesGebaeude};

// The pages on the farm itself show the same record whichever row of the list is chosen, so the
// row number is ignored.
MapBase* AltSelbst(MapBase& w, int) { return &w; }
// Hands the use line on as a MapBase*, the return type that the Teil functions have in common.
MapBase* AltNutzungTeil(MapBase& w, int i) { return AltNutzung(w, i); }
// A row of 0 or below leads to the embedded building, so the dwelling pages have a record even
// when no row is chosen. Higher rows go to the set, shifted by one as in AltWeiteresGebaeude.
MapBase* AltWohnung(MapBase& w, int i) { return i <= 0 ? &AltHof(w).m_objERBSNKBBW20b : AltWeiteresGebaeude(w, i); }
// The leased-land annex; a farm without one gets it in memory, stored with the farm.
MapBase* AltZupacht(MapBase& w, int) {
    ERBSNKBBW20& h = AltHof(w);
    // The annex is created at the first request only; later calls find the pointer set and return
    // the same record, so entries already made are kept. Without a database nothing is created and
    // the function returns null, which callers have to expect.
    if (!h.m_pobjERBSNKBBW20a)
        if (PtBase* db = h.GetDatabase()) h.m_pobjERBSNKBBW20a = new ERBSNKBBW20a(db);
    return h.m_pobjERBSNKBBW20a;
}
// Asks for the annex without creating it, so a farm that has none answers null. Using AltZupacht
// for such a question would attach an empty annex to the farm merely by looking.
MapBase* AltZupachtVorhanden(MapBase& w, int) { return AltHof(w).m_pobjERBSNKBBW20a; }
// The class text is also read by AltLage, which passes it to HofLagefelder for the field names. It
// must therefore be the name of the class that AltSelbst really returns.
const Teil kAltHof = {"ERBSNKBBW20", AltSelbst};
const Teil kAltNutzung = {"ERBSNKNutzungenPacht", AltNutzungTeil};
const Teil kAltWohnung = {"ERBSNKBBW20b", AltWohnung};
// The one part here with two functions: the first supplies a record to fill in and may create it,
// the second only reports an existing one.
const Teil kAltZupacht = {"ERBSNKBBW20a", AltZupacht, AltZupachtVorhanden};
// The farm's heritable building right (embedded: the farm holds it).
MapBase* AltRecht(MapBase& w, int) { return &AltHof(w).m_objERBSNKErbbaurecht; }
const Teil kAltRecht = {"ERBSNKErbbaurecht", AltRecht};

// --- the 2009-law farms of the alternative ---

using Hoefe09 = Satzmenge<ERBSNKBBW202009, ERBSNKBBW202009Set, &ERBSNKApp::GetERBSNKBBW202009Set, kBetriebWeg>;

// Unchecked like AltHof: `m` must be a farm of the 2009 law. The functions entered in kHof2009 all
// come through here, which is why that table must not be paired with records of the other kind.
ERBSNKBBW202009& Neu09(MapBase& m) { return static_cast<ERBSNKBBW202009&>(m); }

// Gives the same row text as AltZeile, so the lists of both laws look alike: a number from 1, and
// the location after a colon if there is one.
std::string Hof09Zeile(MapBase& m, int i) {
    ERBSNKBBW202009& h = Neu09(m);
    const std::string lage = HofLage(h.m_PLZ, h.m_Ort, h.m_Strasse, h.m_Hausnummer);
    return std::to_string(i + 1) + ". Betrieb" + (lage.empty() ? "" : ": " + lage);
}
// The module joins a farm made here to the alternative and gives it its estate item.
int Hof09Neu(ERBSNKApp& app, MapBase*& neu) {
    // Cleared before anything can fail, so every early return leaves the caller with null and not
    // with an old pointer.
    neu = nullptr;
    ERBSNKBBW202009Set* set = app.GetERBSNKBBW202009Set();
    // The new record needs the database its set belongs to, found through the set's owner object.
    // If the set or the database is missing, the function ends before anything has been allocated.
    PtBase* db = set ? GetObjectBase(set->GetOwnerObject()) : nullptr;
    if (!db) return ERBSNKApp::kHookNichts;
    auto* hof = new ERBSNKBBW202009(db);
    // A map without an underlying object cannot be handed to the hook. There is nothing in the
    // database to remove in this case, so deleting the map is enough, in contrast to the failure
    // after the hook.
    if (!hof->GetObject()) {
        delete hof;
        return ERBSNKApp::kHookNichts;
    }
    const int rc = app.OnNewBBW202009(hof);
    // Two codes count as success, and in both cases the farm is kept. The code itself is returned
    // as well, so the caller can still tell the two apart. With another code the record is given
    // up again and `neu` stays null.
    if (rc != ERBSNKApp::kHookErledigt && rc != ERBSNKApp::kHookOhneGegenstand) {
        hof->Delete();  // never stored: the object goes with the map
        return rc;
    }
    neu = hof;
    return rc;
}
int Hof09Loeschen(ERBSNKApp& app, int i, CRuntimeClass* kind) { return app.OnDeleteBBW202009(i, kind); }
int Hof09Speichern(ERBSNKApp& app, MapBase& m) { return app.OnStoreBBW202009(&Neu09(m)); }
// The undivided value, not handed on: storing hands it to the estate item with the shares the
// declaration's form version asks for.
void Hof09Berechnen(MapBase& m, PtDate& stichtag) {
    // Comes before the valuation, so that Berechnen meets livestock units worked out from the
    // present entries and not those of an earlier run.
    Neu09(m).BerechnenVieheinheiten();  // the head counts as typed
    Neu09(m).Berechnen(stichtag);
}

// Gathers the window's content from what the valuation left in the record. The steps come in a
// fixed order: region, figures of the method applied, then the value figures shared by both
// methods. Missing data and open questions follow as hints, and each of them makes the value
// provisional.
Ergebnis Hof09Ergebnis(MapBase& m) {
    ERBSNKBBW202009& h = Neu09(m);
    Ergebnis e;
    e.wert = dervint::FormatZahl(h.m_Grundbesitzwert, 2) + " EUR";
    // The figures of the method the valuation applied: the simplified method names its region.
    using Verfahren = lafo::Hof2009Ergebnis::Verfahren;
    // Only the simplified method is tested for by name; every other value of Verfahren is shown
    // with the regular valuation's figures. A further method added to the enumeration would need a
    // branch of its own here.
    if (h.m_Ergebnis.verfahren == Verfahren::Vereinfacht) {
        PtString region;
        // The name is returned through the parameter. If it stays empty, no region step is added,
        // so the window shows no label without a value.
        h.GetRegierungsbezirk(region);
        if (!region.IsEmpty()) e.schritte.emplace_back("Region", region.Str());
        HofSchritte(e, Hof09VereinfachtKennzahlen(), h.m_Ergebnis);
    } else {
        HofSchritte(e, Hof09RegelKennzahlen(), h.m_Ergebnis);
    }
    // Stands after the branch because these figures are shown for either method; they are appended
    // below the method's own steps.
    HofSchritte(e, Hof09WertKennzahlen(), h.m_Ergebnis);
    // The missing data arrive as one finished text and the open questions as a list. One such text
    // and two questions therefore give three hints, the text first. Unlike in AltErgebnis, a value
    // typed by hand is not looked at here.
    if (!h.m_FehlendeDaten.empty()) {
        e.vorlaeufig = true;
        e.hinweise.push_back(h.m_FehlendeDaten);
    }
    for (const std::string& frage : h.m_OffeneFragen) {
        e.vorlaeufig = true;
        e.hinweise.push_back("Fehlende Angabe: " + frage + ".");
    }
    return e;
}
// Counterpart of AltZeigen. Here the ERBSNKBBW1 is embedded in the farm, so its address is taken
// and is valid just as long as the farm record is.
void Hof09Zeigen(ERBSNKApp& app, MapBase* m) {
    app.m_pAktBBW202009 = m ? &Neu09(*m) : nullptr;
    app.m_pAktBBW1 = m ? &Neu09(*m).m_objERBSNKBBW1 : nullptr;
}

// Filled in the slot order of kHofAlt. Both share the caption kHofDruck for the printout; what
// differs is the functions, the set behind Hoefe09 and the class name at the end.
const Satzart kHof2009 = {"Betrieb",     "den Betrieb", Hoefe09::Anzahl,  Hoefe09::Hole,  Hoefe09::Gib,
                          Hof09Zeile,    Hof09Neu,      Hof09Loeschen,    Hof09Speichern, Hof09Berechnen,
                          Hof09Ergebnis, Hof09Zeigen,   Hoefe09::Verwirf, kHofDruck,      "ERBSNKBBW202009"};

// The plots that carry the farm's dwellings: the farm's links; a new row links the next plot of
// the alternative that stands alone (not linked into this farm or another record). The module's
// link hook then keeps the plot's value out of the land total: it reaches the estate through the
// farm. Taken out again, the plot stands alone once more.
ERBSNKBBW2* Hof09Grundstueck(MapBase& w, int i) { return Element<ERBSNKBBW2>(Neu09(w).m_objSetERBSNKBBW2, i); }
int Hof09Grundstuecke(MapBase& w) { return Neu09(w).m_objSetERBSNKBBW2.GetNum(); }
std::string Hof09GrundstueckZeile(MapBase& w, int i) {
    ERBSNKBBW2* p = Hof09Grundstueck(w, i);
    // A plot that cannot be fetched yields an empty location, so its row still appears with its
    // number alone.
    const std::string lage = p ? HofLage(p->m_PLZ, p->m_Ort, p->m_Strasse, p->m_Hausnummer) : "";
    return std::to_string(i + 1) + ". Grundstück" + (lage.empty() ? "" : ": " + lage);
}
// Goes through the alternative's plots in order and links the first that fits. Returns the row of
// the new link, or -1 if no plot is left or a read fails. With three plots, the first linked
// elsewhere and the second already in this farm, the third is linked and, being the second link,
// comes back as row 1.
int Hof09Verknuepfen(ERBSNKApp& app, MapBase& w, int) {
    ERBSNKBBW2Set* alle = app.GetERBSNKBBW2Set();
    auto& links = Neu09(w).m_objSetERBSNKBBW2;
    // Without a set the count is 0, so the loop is skipped and the function returns -1 like a
    // search that found nothing.
    const int n = alle ? alle->GetNum() : 0;
    for (int i = 0; i < n; ++i) {
        auto p = alle->Fetch(i);
        // A failed read ends the search instead of passing over the plot; otherwise a later plot
        // could be linked in place of one that merely could not be read.
        if (!p) return -1;
        // The plot's own flag shows that some record has already taken it. Linking it here as well
        // would attach one plot in two places.
        if (p->m_bIsLinkedToERBSNKSt12 != 0) continue;
        int pos = -1;
        // Position answers in two ways: its return code tells whether the search worked, `pos`
        // whether the plot was found. Only a search that worked and left `pos` negative means that
        // the plot is not yet among this farm's links.
        if (erbbew::Position<ERBSNKBBW2>(links, p.get(), pos) != 0) return -1;
        if (pos < 0) {
            // The link is entered before the hook runs, so the hook is told of a connection that
            // already exists in the farm.
            links.Append(p.get());
            app.OnConnectBBW2(p.get());
            return links.GetNum() - 1;
        }
    }
    return -1;
}
// Undoes Hof09Verknuepfen: finds the plot in the alternative, takes the link out of the farm and
// then tells the application. The plot record itself is not deleted.
int Hof09Loesen(ERBSNKApp& app, MapBase& w, int i, CRuntimeClass*) {
    ERBSNKBBW2Set* alle = app.GetERBSNKBBW2Set();
    ERBSNKBBW2* link = Hof09Grundstueck(w, i);
    int pos = -1;
    // The plot's place in the alternative is looked up while the link is still in the farm's set,
    // since the link is what identifies the plot and is not to be used after its removal. A
    // failure here returns before anything has been changed.
    if (!alle || !link || erbbew::Position<ERBSNKBBW2>(*alle, link, pos) != 0) return ERBSNKApp::kHookLesefehler;
    if (!erbbew::Entferne<ERBSNKBBW2>(Neu09(w).m_objSetERBSNKBBW2, link)) return ERBSNKApp::kHookLesefehler;
    if (pos < 0) return ERBSNKApp::kHookErledigt;  // the plot is gone from the declaration
    // The hook is given the alternative's own record of the plot, fetched by the position found
    // earlier, and not the link just removed.
    auto p = alle->Fetch(pos);
    if (!p) return ERBSNKApp::kHookLesefehler;
    // By now the link is gone, so the hook's other codes all count as done. Only a read error is
    // passed on as such.
    return app.OnDisconnectBBW2(p.get()) == ERBSNKApp::kHookLesefehler ? ERBSNKApp::kHookLesefehler : ERBSNKApp::kHookErledigt;
}
const Unterart kHof09Grundstuecke = {"Verknüpftes Grundstück", Hof09Grundstuecke, Hof09GrundstueckZeile, Hof09Verknuepfen, Hof09Loesen};

// The asset register of a farm: its three lists (farm buildings, operating equipment, intangible
// assets), each row of the choice a list's own row followed by its lines. A new line goes to the
// list of the chosen row.
using Register = ERBSNKAnlagenverzeichnisSet ERBSNKBBW202009::*;
// Pointers to members let one set of functions serve all three lists: `Neu09(w).*kRegister[l]` is
// list `l` of the given farm. The index is the `liste` of a RegisterZeile and also selects the
// heading in kRegisterNamen, so both tables must keep the same order and length.
const Register kRegister[3] = {&ERBSNKBBW202009::m_objSetERBSNKWirtschaftsgebaeude, &ERBSNKBBW202009::m_objSetERBSNKBetriebsmittel,
                               &ERBSNKBBW202009::m_objSetERBSNKImmaterielleWG};
const char* const kRegisterNamen[3] = {"Wirtschaftsgebäude", "Betriebsmittel", "Immaterielle Wirtschaftsgüter"};
// Names a row by its list and the line within it. The default is the first list's own row, which
// RegisterVon uses as its fallback.
struct RegisterZeile {
    int liste = 0, linie = -1;  // line -1: the list's own row
};
// Lays the three lists out as one run of rows, built anew at each call so that it follows the
// current counts. Two buildings, no equipment and one intangible asset give six rows: 0 heading, 1
// and 2 buildings, 3 heading, 4 heading, 5 the asset.
std::vector<RegisterZeile> RegisterZeilen(MapBase& w) {
    std::vector<RegisterZeile> z;
    for (int l = 0; l < 3; ++l) {
        z.push_back({l, -1});
        for (int i = 0; i < (Neu09(w).*kRegister[l]).GetNum(); ++i) z.push_back({l, i});
    }
    return z;
}
// Turns a row number into list and line. A number outside the rows, such as -1 for no choice,
// becomes the heading of the first list: a new line then goes to the farm buildings, and a delete
// does nothing.
RegisterZeile RegisterVon(MapBase& w, int i) {
    const std::vector<RegisterZeile> z = RegisterZeilen(w);
    return i >= 0 && static_cast<size_t>(i) < z.size() ? z[static_cast<size_t>(i)] : RegisterZeile{};
}
// Null for a heading, so callers must test the result before they use it.
ERBSNKAnlagenverzeichnis* RegisterLinie(MapBase& w, int i) {
    const RegisterZeile z = RegisterVon(w, i);
    return z.linie < 0 ? nullptr : Element<ERBSNKAnlagenverzeichnis>(Neu09(w).*kRegister[z.liste], z.linie);
}
// Never below 3, since the headings count as rows even when their lists are empty.
int RegisterAnzahl(MapBase& w) { return static_cast<int>(RegisterZeilen(w).size()); }
std::string RegisterText(MapBase& w, int i) {
    const RegisterZeile z = RegisterVon(w, i);
    // The heading is recognised before a record is fetched, because it has none.
    if (z.linie < 0) return std::string(kRegisterNamen[z.liste]) + ":";
    const ERBSNKAnlagenverzeichnis* a = RegisterLinie(w, i);
    // Lines are indented under their heading and numbered from 1 within each list, not across the
    // register: with two buildings and one intangible asset, the asset is shown as number 1. A
    // line without a record or a name reads "Eintrag".
    return "   " + std::to_string(z.linie + 1) + ". " + (a && !a->m_Bezeichnung.IsEmpty() ? a->m_Bezeichnung.Str() : "Eintrag");
}
// Adds a line to the list of the chosen row, whether that row is the heading or one of its lines,
// and returns the row of the new line or -1.
int RegisterNeu(ERBSNKApp&, MapBase& w, int i) {
    const RegisterZeile z = RegisterVon(w, i);
    auto& set = Neu09(w).*kRegister[z.liste];
    MapBase* m = nullptr;
    if (set.CreateNewMap(m, true, false) != 0 || !m) return -1;
    // Read after the line was created, for rows listed earlier would not contain it. `z` can still
    // be used, as only its list matters from here on.
    const std::vector<RegisterZeile> alle = RegisterZeilen(w);
    for (size_t k = 0; k < alle.size(); ++k)
        if (alle[k].liste == z.liste && alle[k].linie == set.GetNum() - 1) return static_cast<int>(k);
    return -1;
}
int RegisterLoeschen(ERBSNKApp&, MapBase& w, int i, CRuntimeClass*) {
    const RegisterZeile z = RegisterVon(w, i);
    if (z.linie < 0) return ERBSNKApp::kHookNichts;  // a list's own row stays
    // Both the list and the record are derived from the same row number, so the record is taken
    // from the very list it is removed from.
    return erbbew::Entferne<ERBSNKAnlagenverzeichnis>(Neu09(w).*kRegister[z.liste], RegisterLinie(w, i)) ? ERBSNKApp::kHookErledigt
                                                                                                         : ERBSNKApp::kHookLesefehler;
}
// Marks the headings as rows that stay, by the same test as RegisterLoeschen. Numbers outside the
// rows also answer true, because RegisterVon turns them into a heading.
bool RegisterListe(MapBase& w, int i) { return RegisterVon(w, i).linie < 0; }
const Unterart kHof09Register = {"Anlagenverzeichnis", RegisterAnzahl, RegisterText, RegisterNeu,
                                 RegisterLoeschen,     nullptr,        nullptr,      RegisterListe};
// With a heading chosen there is no line to edit, so the page on the asset line gets null as its
// record.
MapBase* Hof09RegisterTeil(MapBase& w, int i) { return RegisterLinie(w, i); }
const Teil kHof09Linie = {"ERBSNKAnlagenverzeichnis", Hof09RegisterTeil};

MapBase* Hof09Selbst(MapBase& w, int) { return &w; }
// The split is embedded in the plot, not in the farm, so what is typed on these pages changes the
// plot's record. Without a plot in the chosen row the result is null.
MapBase* Hof09Aufteilung(MapBase& w, int i) {
    ERBSNKBBW2* p = Hof09Grundstueck(w, i);
    return p ? &p->m_objERBSNKLaFoGebaeude : nullptr;
}
// As with kAltHof, the class text also feeds the field names, here through Hof09Lage, and must
// match the record that Hof09Selbst returns.
const Teil kHof09 = {"ERBSNKBBW202009", Hof09Selbst};
const Teil kHof09Aufteilung = {"ERBSNKLaFoGebaeude", Hof09Aufteilung};

// --- choices ---

namespace G = gespeichert;
// Used by the yes/no questions of both laws. There is no third entry for an unanswered question;
// such questions reach the user through the hints about missing entries.
const std::vector<Wahl> kHofJaNein = {{G::JaNein::Ja, "ja"}, {G::JaNein::Nein, "nein"}};
// The number of each entry is what a record stores, the text is only shown. Texts may be reworded
// freely, while another code would change what existing records mean.
const std::vector<Wahl> kHofVerfahren = {
    {G::ArtDesBetriebs::Regelverfahren, "Regelbewertung (§§ 163, 164 BewG)"},
    {G::ArtDesBetriebs::VereinfachtesVerfahren, "Vereinfachtes Verfahren (§ 164 BewG, Anlage 14)"},
    {G::ArtDesBetriebs::VereinfachtOhneBeguenstigung, "Vereinfachtes Verfahren, ohne begünstigten Teil"}};
// The casts turn the enumerators into the plain numbers that a Wahl holds, so the codes stay tied
// to their enumeration and are not repeated here as figures.
const std::vector<Wahl> kHofLage = {{static_cast<int>(G::LageDesBetriebs::Inland), "Inland"},
                                    {static_cast<int>(G::LageDesBetriebs::Drittstaat), "Drittstaat"},
                                    {static_cast<int>(G::LageDesBetriebs::EuEwr), "Mitgliedstaat der EU / des EWR"}};
// In the order of G::Bundesland; none is picked for a farm whose state is not chosen.
const std::vector<Wahl> kHofLaender = {{1, "Baden-Württemberg"},
                                       {2, "Bayern"},
                                       {3, "Berlin"},
                                       {4, "Brandenburg"},
                                       {5, "Bremen"},
                                       {6, "Hamburg"},
                                       {7, "Hessen"},
                                       {8, "Mecklenburg-Vorpommern"},
                                       {9, "Niedersachsen"},
                                       {10, "Nordrhein-Westfalen"},
                                       {11, "Rheinland-Pfalz"},
                                       {12, "Saarland"},
                                       {13, "Sachsen"},
                                       {14, "Sachsen-Anhalt"},
                                       {15, "Schleswig-Holstein"},
                                       {16, "Thüringen"}};
const std::vector<Wahl> kAltWohnArt = {
    {static_cast<int>(G::WohnteilArt::Bebaut), "bebaut"},
    {static_cast<int>(G::WohnteilArt::ImZustandDerBebauung), "im Zustand der Bebauung"},
    {static_cast<int>(G::WohnteilArt::ErbbaurechtOderFremderGrund), "Erbbaurecht oder Gebäude auf fremdem Grund und Boden"}};

// The farm's location, alike in the farm records of both laws (`klasse`: K's member list).
template <class K>
std::vector<Feld> HofLagefelder(const char* klasse) {
    // The class name has to come in as text: a macro inside a template sees only the letter K, not
    // the class it stands for. Both farm classes must have all eight members under these names, or
    // the template will not compile for them. The list is returned by value, so each law can
    // append its own fields.
    return {{BF_MITGLIED_VON(K, klasse, m_PLZ), "Postleitzahl", Art::Text},
            {BF_MITGLIED_VON(K, klasse, m_Ort), "Ort", Art::Text},
            {BF_MITGLIED_VON(K, klasse, m_Strasse), "Straße", Art::Text},
            {BF_MITGLIED_VON(K, klasse, m_Hausnummer), "Hausnummer", Art::Text},
            {BF_MITGLIED_VON(K, klasse, m_Gemarkung), "Gemarkung", Art::Text},
            {BF_MITGLIED_VON(K, klasse, m_Flur), "Flur", Art::Text},
            {BF_MITGLIED_VON(K, klasse, m_Flurstueck), "Flurstück", Art::Text},
            {BF_MITGLIED_VON(K, klasse, m_Grundbuchblatt), "Grundbuchblatt", Art::Text}};
}

// --- older law: "Anlage land- und forstw. Grundbesitzwert" ---

// The four pieces of leased-in land of the annex, each with its use, district and area.
const std::vector<Feld> kAltZupachtfelder = {
    {BF_ELEMENT(ERBSNKBBW20a, m_ZupachtLafo, 0), "Zugepachtete Fläche 1: Land- und Forstwirtschaft", Art::Text},
    {BF_ELEMENT(ERBSNKBBW20a, m_ZupachtSpargel, 0), "Zugepachtete Fläche 1: Spargel", Art::Text},
    {BF_ELEMENT(ERBSNKBBW20a, m_ZupachtNutzung, 0), "Zugepachtete Fläche 1: Nutzung", Art::Text},
    {BF_ELEMENT(ERBSNKBBW20a, m_ZupachtGermarkung, 0), "Zugepachtete Fläche 1: Gemarkung", Art::Text},
    {BF_ELEMENT(ERBSNKBBW20a, m_ZupachtFlaeche, 0), "Zugepachtete Fläche 1: Fläche", Art::Betrag},
    {BF_ELEMENT(ERBSNKBBW20a, m_ZupachtLafo, 1), "Zugepachtete Fläche 2: Land- und Forstwirtschaft", Art::Text},
    {BF_ELEMENT(ERBSNKBBW20a, m_ZupachtSpargel, 1), "Zugepachtete Fläche 2: Spargel", Art::Text},
    {BF_ELEMENT(ERBSNKBBW20a, m_ZupachtNutzung, 1), "Zugepachtete Fläche 2: Nutzung", Art::Text},
    {BF_ELEMENT(ERBSNKBBW20a, m_ZupachtGermarkung, 1), "Zugepachtete Fläche 2: Gemarkung", Art::Text},
    {BF_ELEMENT(ERBSNKBBW20a, m_ZupachtFlaeche, 1), "Zugepachtete Fläche 2: Fläche", Art::Betrag},
    {BF_ELEMENT(ERBSNKBBW20a, m_ZupachtLafo, 2), "Zugepachtete Fläche 3: Land- und Forstwirtschaft", Art::Text},
    {BF_ELEMENT(ERBSNKBBW20a, m_ZupachtSpargel, 2), "Zugepachtete Fläche 3: Spargel", Art::Text},
    {BF_ELEMENT(ERBSNKBBW20a, m_ZupachtNutzung, 2), "Zugepachtete Fläche 3: Nutzung", Art::Text},
    {BF_ELEMENT(ERBSNKBBW20a, m_ZupachtGermarkung, 2), "Zugepachtete Fläche 3: Gemarkung", Art::Text},
    {BF_ELEMENT(ERBSNKBBW20a, m_ZupachtFlaeche, 2), "Zugepachtete Fläche 3: Fläche", Art::Betrag},
    {BF_ELEMENT(ERBSNKBBW20a, m_ZupachtLafo, 3), "Zugepachtete Fläche 4: Land- und Forstwirtschaft", Art::Text},
    {BF_ELEMENT(ERBSNKBBW20a, m_ZupachtSpargel, 3), "Zugepachtete Fläche 4: Spargel", Art::Text},
    {BF_ELEMENT(ERBSNKBBW20a, m_ZupachtNutzung, 3), "Zugepachtete Fläche 4: Nutzung", Art::Text},
    {BF_ELEMENT(ERBSNKBBW20a, m_ZupachtGermarkung, 3), "Zugepachtete Fläche 4: Gemarkung", Art::Text},
    {BF_ELEMENT(ERBSNKBBW20a, m_ZupachtFlaeche, 3), "Zugepachtete Fläche 4: Fläche", Art::Betrag},
};
// The nine lines of the annex's explanations.
const std::vector<Feld> kAltErlaeuterungen = {
    {BF_ELEMENT(ERBSNKBBW20a, m_Erlaeuterungen, 0), "Erläuterungen, Zeile 1", Art::Text},
    {BF_ELEMENT(ERBSNKBBW20a, m_Erlaeuterungen, 1), "Erläuterungen, Zeile 2", Art::Text},
    {BF_ELEMENT(ERBSNKBBW20a, m_Erlaeuterungen, 2), "Erläuterungen, Zeile 3", Art::Text},
    {BF_ELEMENT(ERBSNKBBW20a, m_Erlaeuterungen, 3), "Erläuterungen, Zeile 4", Art::Text},
    {BF_ELEMENT(ERBSNKBBW20a, m_Erlaeuterungen, 4), "Erläuterungen, Zeile 5", Art::Text},
    {BF_ELEMENT(ERBSNKBBW20a, m_Erlaeuterungen, 5), "Erläuterungen, Zeile 6", Art::Text},
    {BF_ELEMENT(ERBSNKBBW20a, m_Erlaeuterungen, 6), "Erläuterungen, Zeile 7", Art::Text},
    {BF_ELEMENT(ERBSNKBBW20a, m_Erlaeuterungen, 7), "Erläuterungen, Zeile 8", Art::Text},
    {BF_ELEMENT(ERBSNKBBW20a, m_Erlaeuterungen, 8), "Erläuterungen, Zeile 9", Art::Text},
};

// The share in the farm is added here and not in HofLagefelder because the two laws name the
// members differently: m_Zaehler and m_Nenner in this one, m_InhaberZaehler and m_InhaberNenner in
// the other.
std::vector<Feld> AltLage() {
    std::vector<Feld> f = HofLagefelder<ERBSNKBBW20>(kAltHof.klasse);
    f.push_back({BF_MITGLIED(ERBSNKBBW20, m_Zaehler), "Anteil am Betrieb: Zähler", Art::Zahl});
    f.push_back({BF_MITGLIED(ERBSNKBBW20, m_Nenner), "Anteil am Betrieb: Nenner", Art::Zahl});
    return f;
}

// The page tables above are copied into this form while the program starts, and objects of one
// source file are initialised in the order they are written. The field lists and choices must
// therefore stay above the forms that use them. The form shares its command with kLaFo2009; the
// law in the last entry tells the two apart.
const Form kLaFoAlt = {
    ERBSNKBefehl::LaFoGrundbesitzwert,
    "Anlage land- und forstw. Grundbesitzwert",
    &kHofAlt,
    &kAltNutzungen,
    {
        {"Lage", &kAltHof, AltLage()},
        {"Betrieb",
         &kAltHof,
         {
             {BF_MITGLIED(ERBSNKBBW20, m_Verpachtet), "Der Betrieb ist verpachtet", Art::Wahl, kHofJaNein},
             {BF_MITGLIED(ERBSNKBBW20, m_Einzelertragswert), "Einzelertragswert (§ 142 Abs. 3 BewG a.F.)", Art::Wahl, kHofJaNein},
             {BF_MITGLIED(ERBSNKBBW20, m_Betriebswert), "Betriebswert (EUR)", Art::Betrag},
             {BF_MITGLIED(ERBSNKBBW20, m_ArtDesGrundstuecks), "Wohnteil und Betriebswohnungen", Art::Wahl, kAltWohnArt},
             {BF_MITGLIED(ERBSNKBBW20, m_Forstflaeche10ha), "Forstfläche bis 10 ha (ha)", Art::Betrag},
             {BF_MITGLIED(ERBSNKBBW20, m_UebrigeFlaeche), "Übrige forstwirtschaftliche Fläche (ha)", Art::Betrag},
             {BF_MITGLIED(ERBSNKBBW20, m_Geringstland), "Geringstland (ha)", Art::Betrag},
             {BF_MITGLIED(ERBSNKBBW20, m_Abbauland), "Abbauland (ha)", Art::Betrag},
             {BF_MITGLIED(ERBSNKBBW20, m_GrundbesitzwertManuell), "Grundbesitzwert von Hand (EUR)", Art::Betrag},
             {BF_MITGLIED(ERBSNKBBW20, m_GrundbesitzwertBetriebsteil), "Wert des Betriebsteils (EUR)", Art::Ergebnis},
             {BF_MITGLIED(ERBSNKBBW20, m_Grundbesitzwert), "Grundbesitzwert (EUR)", Art::Ergebnis},
         }},
        {"Nutzungen und Pacht",
         &kAltNutzung,
         {
             {BF_MITGLIED(ERBSNKNutzungenPacht, m_FlaecheEigenSelbst), "Eigene, selbst bewirtschaftete Fläche (Ar)", Art::Betrag},
             {BF_MITGLIED(ERBSNKNutzungenPacht, m_FlaecheEigenSelbstEMZ), "Ertragsmesszahl der eigenen Fläche", Art::Betrag},
             {BF_MITGLIED(ERBSNKNutzungenPacht, m_FlaecheVerpachtet), "Verpachtete Fläche (Ar)", Art::Betrag},
             {BF_MITGLIED(ERBSNKNutzungenPacht, m_FlaecheVerpachtetEMZ), "Ertragsmesszahl der verpachteten Fläche", Art::Betrag},
             {BF_MITGLIED(ERBSNKNutzungenPacht, m_FlaecheZupacht), "Zugepachtete Fläche (Ar)", Art::Betrag},
             {BF_MITGLIED(ERBSNKNutzungenPacht, m_FlaecheZupachtEMZ), "Ertragsmesszahl der zugepachteten Fläche", Art::Betrag},
         }},
        {"Zupachtflächen", &kAltZupacht, kAltZupachtfelder},
        {"Erläuterungen", &kAltZupacht, kAltErlaeuterungen},
        // What splits the dwellings between the right and the encumbered land (§ 148 BewG a.F.).
        {"Erbbaurecht",
         &kAltRecht,
         {
             {BF_MITGLIED(ERBSNKErbbaurecht, m_ErbbaurechtEndetAm), "Erbbaurecht endet am", Art::Datum},
             {BF_MITGLIED(ERBSNKErbbaurecht, m_Entschaedigung), "Gebäude wird bei Ablauf entschädigt (§ 148 Abs. 3 BewG a.F.)", Art::Wahl,
              kHofJaNein},
             {BF_MITGLIED(ERBSNKErbbaurecht, m_Erbbaurechtanteil), "Bei Ablauf zu entschädigender Anteil des Gebäudewerts (%)",
              Art::Prozent},
             {BF_MITGLIED(ERBSNKErbbaurecht, m_AnteilZaehler), "Zu entschädigender Anteil als Bruch: Zähler", Art::Zahl},
             {BF_MITGLIED(ERBSNKErbbaurecht, m_AnteilNenner), "Zu entschädigender Anteil als Bruch: Nenner", Art::Zahl},
         }},
    },
    AltesRecht,
};

// --- older law: "… - Sondernutzungen": the special uses and ancillary businesses ---

const Form kSondernutzungenAlt = {
    ERBSNKBefehl::LaFoSondernutzungen,
    "Anlage land- und forstw. Grundbesitzwert - Sondernutzungen",
    &kHofAlt,
    nullptr,
    {
        {"Sondernutzungen",
         &kAltHof,
         {
             {BF_MITGLIED(ERBSNKBBW20, m_Hopfen), "Hopfen", Art::Wahl, kHofJaNein},
             {BF_MITGLIED(ERBSNKBBW20, m_Spargel), "Spargel", Art::Wahl, kHofJaNein},
             {BF_MITGLIED(ERBSNKBBW20, m_Weinbau), "Weinbau", Art::Wahl, kHofJaNein},
             {BF_MITGLIED(ERBSNKBBW20, m_Gaertnerei), "Gärtnerische Nutzung", Art::Wahl, kHofJaNein},
             {BF_MITGLIED(ERBSNKBBW20, m_WeihnachtsbaeumeEigen), "Weihnachtsbaumkulturen, eigene Fläche (ha)", Art::Betrag},
             {BF_MITGLIED(ERBSNKBBW20, m_WeihnachtsbaeumeZupacht), "Weihnachtsbaumkulturen, zugepachtete Fläche (ha)", Art::Betrag},
         }},
        {"Sonstige Nutzungen",
         &kAltHof,
         {
             {BF_MITGLIED(ERBSNKBBW20, m_BinnenfischereiWert), "Binnenfischerei (EUR)", Art::Betrag},
             {BF_MITGLIED(ERBSNKBBW20, m_TeichwirtschaftWert), "Teichwirtschaft (EUR)", Art::Betrag},
             {BF_MITGLIED(ERBSNKBBW20, m_FischzuchtWert), "Fischzucht (EUR)", Art::Betrag},
             {BF_MITGLIED(ERBSNKBBW20, m_ImkereiWert), "Imkerei (EUR)", Art::Betrag},
             {BF_MITGLIED(ERBSNKBBW20, m_PilzanbauWert), "Pilzanbau (EUR)", Art::Betrag},
             {BF_MITGLIED(ERBSNKBBW20, m_SaatzuchtWert), "Saatzucht (EUR)", Art::Betrag},
             {BF_MITGLIED(ERBSNKBBW20, m_BesamungWert), "Besamungsstationen (EUR)", Art::Betrag},
             {BF_MITGLIED(ERBSNKBBW20, m_SonstigenutzungWert), "Sonstige Nutzung (EUR)", Art::Betrag},
             {BF_MITGLIED(ERBSNKBBW20, m_GemeinTierhaltungWert), "Gemeinschaftliche Tierhaltung (EUR)", Art::Betrag},
         }},
        {"Nebenbetriebe",
         &kAltHof,
         {
             {BF_MITGLIED(ERBSNKBBW20, m_BrennereiWert), "Brennerei (EUR)", Art::Betrag},
             {BF_MITGLIED(ERBSNKBBW20, m_ForellenraeuchWert), "Forellenräucherei (EUR)", Art::Betrag},
             {BF_MITGLIED(ERBSNKBBW20, m_SaegewerkWert), "Sägewerk (EUR)", Art::Betrag},
             {BF_MITGLIED(ERBSNKBBW20, m_KompostierungWert), "Kompostierung (EUR)", Art::Betrag},
             {BF_MITGLIED(ERBSNKBBW20, m_WinzersektWert), "Winzersekt (EUR)", Art::Betrag},
             {BF_MITGLIED(ERBSNKBBW20, m_SonstNebenbetriebWert), "Sonstiger Nebenbetrieb (EUR)", Art::Betrag},
         }},
    },
    AltesRecht,
};

// --- older law: "Einlageblatt": the dwelling part [0] and the company flats [1] ---

std::vector<Feld> AltWohnfelder(int i) {
    // Holds the members of both halves of the sheet, with the element number written out in each
    // entry; `i` only selects the row. It must be 0 for the dwelling part or 1 for the company
    // flats, as nothing checks it.
    static const Mitglied kNamen[2][8] = {
        {BF_ELEMENT(ERBSNKBBW20b, m_LageOrt, 0), BF_ELEMENT(ERBSNKBBW20b, m_LageStrasse, 0), BF_ELEMENT(ERBSNKBBW20b, m_Bezugsfertig, 0),
         BF_ELEMENT(ERBSNKBBW20b, m_Jahresmiete, 0), BF_ELEMENT(ERBSNKBBW20b, m_Grundstuecksflaeche, 0),
         BF_ELEMENT(ERBSNKBBW20b, m_Bodenrichtwert, 0), BF_ELEMENT(ERBSNKBBW20b, m_BebauteFlaeche, 0),
         BF_ELEMENT(ERBSNKBBW20b, m_GrundbesitzwertWohn, 0)},
        {BF_ELEMENT(ERBSNKBBW20b, m_LageOrt, 1), BF_ELEMENT(ERBSNKBBW20b, m_LageStrasse, 1), BF_ELEMENT(ERBSNKBBW20b, m_Bezugsfertig, 1),
         BF_ELEMENT(ERBSNKBBW20b, m_Jahresmiete, 1), BF_ELEMENT(ERBSNKBBW20b, m_Grundstuecksflaeche, 1),
         BF_ELEMENT(ERBSNKBBW20b, m_Bodenrichtwert, 1), BF_ELEMENT(ERBSNKBBW20b, m_BebauteFlaeche, 1),
         BF_ELEMENT(ERBSNKBBW20b, m_GrundbesitzwertWohn, 1)}};
    // From here on the members are matched to their labels by position: n[3] is the yearly rent in
    // either row. A member inserted in the table shifts all the labels behind it unless the list
    // below is changed along with it.
    const Mitglied* n = kNamen[i];
    std::vector<Feld> f = {{n[0], "Ort", Art::Text},
                           {n[1], "Straße, Hausnummer", Art::Text},
                           {n[2], "Bezugsfertig am", Art::Datum},
                           {n[3], "Jahresmiete (EUR)", Art::Betrag},
                           {n[4], "Grundstücksfläche (m²)", Art::Betrag},
                           {n[5], "Bodenrichtwert (EUR/m²)", Art::Betrag},
                           {n[6], "Bebaute Fläche (m²)", Art::Betrag},
                           {n[7], "Grundbesitzwert (EUR)", Art::Ergebnis}};
    // The surcharge of § 146 Abs. 5 BewG a.F. for a building apart that serves housing alone.
    static const Mitglied kZuschlag[2][3] = {{BF_ELEMENT(ERBSNKBBW20b, m_BaulicheVerbindung, 0), BF_ELEMENT(ERBSNKBBW20b, m_Wohnzwecke, 0),
                                              BF_ELEMENT(ERBSNKBBW20b, m_MehrAls2Wohnungen, 0)},
                                             {BF_ELEMENT(ERBSNKBBW20b, m_BaulicheVerbindung, 1), BF_ELEMENT(ERBSNKBBW20b, m_Wohnzwecke, 1),
                                              BF_ELEMENT(ERBSNKBBW20b, m_MehrAls2Wohnungen, 1)}};
    const Mitglied* z = kZuschlag[i];
    // Inserting before the last element keeps the result field at the end of the page. Of the
    // eight fields, seven stay in front, the three questions follow, and the value moves from
    // index 7 to index 10.
    f.insert(f.end() - 1, {{z[0], "Baulich mit den Betriebsgebäuden verbunden", Art::Wahl, kHofJaNein},
                           {z[1], "Dient ausschließlich Wohnzwecken (§ 146 Abs. 5 BewG a.F.)", Art::Wahl, kHofJaNein},
                           {z[2], "Mehr als zwei Wohnungen (§ 146 Abs. 5 BewG a.F.)", Art::Wahl, kHofJaNein}});
    // The spatial connection with the farmstead: the area cap and the reduction of § 143 BewG a.F.
    static const Mitglied kVerbindung[2] = {BF_ELEMENT(ERBSNKBBW20b, m_RaeumlicheVerbindung, 0),
                                            BF_ELEMENT(ERBSNKBBW20b, m_RaeumlicheVerbindung, 1)};
    // Again placed before the result: the question takes index 10, and the value moves on to 11,
    // the last of twelve fields. The type Feld is written out so that exactly one field is
    // inserted and the braces are not taken for a list of fields.
    f.insert(f.end() - 1,
             Feld{kVerbindung[i], "Räumlich mit der Hofstelle verbunden (§ 143 Abs. 2 und 3 BewG a.F.)", Art::Wahl, kHofJaNein});
    return f;
}

// Both pages work on the same dwelling record, the one AltWohnung returns for the chosen row; they
// differ only in the array element they show. Row 0 therefore edits the farm's embedded building,
// a higher row one of the further records.
const Form kEinlageblattAlt = {
    ERBSNKBefehl::EinlageblattLaFo,
    "Einlageblatt land- und forstw. Grundbesitzwert",
    &kHofAlt,
    &kAltGebaeude,
    {
        {"Wohnteil", &kAltWohnung, AltWohnfelder(0)},
        {"Betriebswohnungen", &kAltWohnung, AltWohnfelder(1)},
    },
    AltesRecht,
};

// --- 2009 law: "Anlage land- und forstw. Grundbesitzwert" ---

std::vector<Feld> Hof09Lage() {
    // The shared location fields come first and the holder's share last, as in AltLage, so the
    // page has the same order under both laws.
    std::vector<Feld> f = HofLagefelder<ERBSNKBBW202009>(kHof09.klasse);
    f.push_back({BF_MITGLIED(ERBSNKBBW202009, m_InhaberZaehler), "Anteil am Betrieb: Zähler", Art::Zahl});
    f.push_back({BF_MITGLIED(ERBSNKBBW202009, m_InhaberNenner), "Anteil am Betrieb: Nenner", Art::Zahl});
    return f;
}

// The pages of a form followed by further ones.
std::vector<Seite> Plus(std::vector<Seite> seiten, std::vector<Seite> weitere) {
    // Both lists are taken by value, so the caller's lists stay as they are. The further pages
    // keep their own order and come after the first ones, which decides the order of the pages in
    // the form.
    seiten.insert(seiten.end(), weitere.begin(), weitere.end());
    return seiten;
}
// A page's fields followed by further ones.
std::vector<Feld> Plus(std::vector<Feld> felder, std::vector<Feld> weitere) {
    // The same for fields. The first argument is mostly a bare list in braces, so it is the type
    // of the second, a vector of Feld or of Seite, that clearly settles which of the two functions
    // is meant.
    felder.insert(felder.end(), weitere.begin(), weitere.end());
    return felder;
}

// The pages of the simplified method first, then those the regular valuation reads.
const Form kLaFo2009 = {
    ERBSNKBefehl::LaFoGrundbesitzwert,
    "Anlage land- und forstw. Grundbesitzwert",
    &kHof2009,
    &kHof09Register,
    Plus(
        {
            {"Lage", &kHof09, Hof09Lage()},
            {"Betrieb",
             &kHof09,
             {
                 {BF_MITGLIED(ERBSNKBBW202009, m_ArtDesBetriebs), "Bewertungsverfahren", Art::Wahl, kHofVerfahren},
                 {BF_MITGLIED(ERBSNKBBW202009, m_LageDesBetriebs), "Lage des Betriebs", Art::Wahl, kHofLage},
                 {BF_MITGLIED(ERBSNKBBW202009, m_Bundesland), "Land", Art::Wahl, kHofLaender},
                 {BF_MITGLIED(ERBSNKBBW202009, m_Regierungsbezirk), "Regierungsbezirk (Nummer im Land, ab 0)", Art::Zahl},
             }},
            {"Vereinfachtes Verfahren",
             &kHof09,
             {
                 {BF_MITGLIED(ERBSNKBBW202009, m_Ackerlandflaeche), "Ackerland (ha)", Art::Betrag},
                 {BF_MITGLIED(ERBSNKBBW202009, m_Gruenlandflaeche), "Grünland (ha)", Art::Betrag},
                 {BF_MITGLIED(ERBSNKBBW202009, m_Forstflaeche), "Forstwirtschaftliche Nutzung (ha)", Art::Betrag},
                 {BF_MITGLIED(ERBSNKBBW202009, m_Weinbauflaeche), "Weinbauliche Nutzung (ha)", Art::Betrag},
                 {BF_MITGLIED(ERBSNKBBW202009, m_Gartenland), "Gemüsebau im Freiland (ha)", Art::Betrag},
                 {BF_MITGLIED(ERBSNKBBW202009, m_UnterGlasflaeche), "Nutzung unter Glas (ha)", Art::Betrag},
                 {BF_MITGLIED(ERBSNKBBW202009, m_Baumschuleflaeche), "Baumschulen (ha)", Art::Betrag},
                 {BF_MITGLIED(ERBSNKBBW202009, m_Obstplantage), "Obstbau (ha)", Art::Betrag},
                 {BF_MITGLIED(ERBSNKBBW202009, m_Spargelflaeche), "Spargel (ha)", Art::Betrag},
                 {BF_MITGLIED(ERBSNKBBW202009, m_HopfenTabakflaeche), "Hopfen und Tabak (ha)", Art::Betrag},
                 {BF_MITGLIED(ERBSNKBBW202009, m_SonstNutzungflaeche), "Sonstige land- und forstwirtschaftliche Nutzung (ha)", Art::Betrag},
                 {BF_MITGLIED(ERBSNKBBW202009, m_Abbaulandflaeche), "Abbauland (ha)", Art::Betrag},
                 {BF_MITGLIED(ERBSNKBBW202009, m_Geringstlandflaeche), "Geringstland (ha)", Art::Betrag},
                 {BF_MITGLIED(ERBSNKBBW202009, m_Unlandflaeche), "Unland (ha)", Art::Betrag},
                 {BF_MITGLIED(ERBSNKBBW202009, m_VerbindlichkeitenNutzung), "Verbindlichkeiten des Wirtschaftsteils (EUR)", Art::Betrag},
             }},
            {"Werte",
             &kHof09,
             {
                 {BF_MITGLIED(ERBSNKBBW202009, m_GrundbesitzwertManuell), "Grundbesitzwert von Hand (EUR)", Art::Betrag},
                 {BF_MITGLIED(ERBSNKBBW202009, m_GrundbesitzwertBetriebsteil), "Wert des Wirtschaftsteils (EUR)", Art::Ergebnis},
                 {BF_MITGLIED(ERBSNKBBW202009, m_GrundbesitzwertBetriebswhg), "Wert der Betriebswohnungen (EUR)", Art::Ergebnis},
                 {BF_MITGLIED(ERBSNKBBW202009, m_GrundbesitzwertWohnteil), "Wert des Wohnteils (EUR)", Art::Ergebnis},
                 {BF_MITGLIED(ERBSNKBBW202009, m_Grundbesitzwert), "Grundbesitzwert (EUR)", Art::Ergebnis},
             }},
            {"Anlagenverzeichnis",
             &kHof09Linie,
             {
                 {BF_MITGLIED(ERBSNKAnlagenverzeichnis, m_Bezeichnung), "Bezeichnung", Art::Text},
                 {BF_MITGLIED(ERBSNKAnlagenverzeichnis, m_Jahr), "Jahr der Anschaffung oder Herstellung", Art::Zahl},
                 {BF_MITGLIED(ERBSNKAnlagenverzeichnis, m_Wert), "Wert (EUR)", Art::Betrag},
                 {BF_MITGLIED(ERBSNKAnlagenverzeichnis, m_Nutzflaeche), "Nutzfläche (m²)", Art::Betrag},
             }},
        },
        Hof09RegelSeiten(&kHof09)),
    Recht2009,
};

// --- 2009 law: "… - Sondernutzungen": wine, horticulture and the special uses ---

const Form kSondernutzungen2009 = {
    ERBSNKBefehl::LaFoSondernutzungen,
    "Anlage land- und forstw. Grundbesitzwert - Sondernutzungen",
    &kHof2009,
    nullptr,
    Plus(
        {
            {"Weinbau", &kHof09,
             Plus(
                 {
                     {BF_MITGLIED(ERBSNKBBW202009, m_WeinbauEigentumsflaecheErwerbsvorgang), "Eigentumsfläche (ha)", Art::Betrag},
                     {BF_MITGLIED(ERBSNKBBW202009, m_WeinbauStuecklaendereiFlaeche), "Stückländerei (ha)", Art::Betrag},
                     {BF_MITGLIED(ERBSNKBBW202009, m_NachhaltigeFlaschenweinerzeugung), "Flaschenweinerzeugung (ha)", Art::Betrag},
                     {BF_MITGLIED(ERBSNKBBW202009, m_NachhaltigeFassweinerzeugung), "Fassweinerzeugung (ha)", Art::Betrag},
                     {BF_MITGLIED(ERBSNKBBW202009, m_NachhaltigeTraubenerzeugung), "Traubenerzeugung (ha)", Art::Betrag},
                     {BF_MITGLIED(ERBSNKBBW202009, m_WeinbauSonstigeVerpachtet), "Sonstige verpachtete Fläche (ha)", Art::Betrag},
                     {BF_MITGLIED(ERBSNKBBW202009, m_WeinbauZugepachtet), "Zugepachtete Fläche (ha)", Art::Betrag},
                 },
                 Hof09WeinbauRegel())},
            {"Gärtnerische Nutzung", &kHof09,
             Plus(
                 {
                     {BF_MITGLIED(ERBSNKBBW202009, m_GaertnerEigentumsflaecheErwerbsvorgang), "Eigentumsfläche (ha)", Art::Betrag},
                     {BF_MITGLIED(ERBSNKBBW202009, m_GaertnerStuecklaendereiFlaeche), "Stückländerei (ha)", Art::Betrag},
                     {BF_MITGLIED(ERBSNKBBW202009, m_GemuesebauFreiland), "Gemüsebau, Freiland (ha)", Art::Betrag},
                     {BF_MITGLIED(ERBSNKBBW202009, m_GemuesebauUnterGlas), "Gemüsebau, unter Glas (ha)", Art::Betrag},
                     {BF_MITGLIED(ERBSNKBBW202009, m_BlumenFreiland), "Blumen und Zierpflanzen, Freiland (ha)", Art::Betrag},
                     {BF_MITGLIED(ERBSNKBBW202009, m_BlumenUnterGlas), "Blumen und Zierpflanzen, unter Glas (ha)", Art::Betrag},
                     {BF_MITGLIED(ERBSNKBBW202009, m_Obstbau), "Obstbau (ha)", Art::Betrag},
                     {BF_MITGLIED(ERBSNKBBW202009, m_Baumschulen), "Baumschulen (ha)", Art::Betrag},
                     {BF_MITGLIED(ERBSNKBBW202009, m_GaertnerSonstigeVerpachtet), "Sonstige verpachtete Fläche (ha)", Art::Betrag},
                     {BF_MITGLIED(ERBSNKBBW202009, m_GaertnerZugepachtet), "Zugepachtete Fläche (ha)", Art::Betrag},
                 },
                 Hof09GartenRegel())},
            {"Sondernutzungen", &kHof09,
             Plus(
                 {
                     {BF_MITGLIED(ERBSNKBBW202009, m_SondernutzungEigentumsflaecheErwerbsvorgang), "Eigentumsfläche (ha)", Art::Betrag},
                     {BF_MITGLIED(ERBSNKBBW202009, m_SondernutzungStuecklaendereiFlaeche), "Stückländerei (ha)", Art::Betrag},
                     {BF_MITGLIED(ERBSNKBBW202009, m_SondernutzungHopfen), "Hopfen (ha)", Art::Betrag},
                     {BF_MITGLIED(ERBSNKBBW202009, m_SondernutzungTabak), "Tabak (ha)", Art::Betrag},
                     {BF_MITGLIED(ERBSNKBBW202009, m_SondernutzungSpargel), "Spargel (ha)", Art::Betrag},
                     {BF_MITGLIED(ERBSNKBBW202009, m_SondernutzungSonstigeVerpachtet), "Sonstige verpachtete Fläche (ha)", Art::Betrag},
                     {BF_MITGLIED(ERBSNKBBW202009, m_SondernutzungZugepachtet), "Zugepachtete Fläche (ha)", Art::Betrag},
                     {BF_MITGLIED(ERBSNKBBW202009, m_VerbindlichkeitenSondernutzung), "Verbindlichkeiten der Sondernutzungen (EUR)",
                      Art::Betrag},
                 },
                 Hof09SonderRegel())},
        },
        Hof09NutzungenSeiten(&kHof09)),
    Recht2009,
};

// --- 2009 law: "Einlageblatt": the split of the plots that carry the farm's dwellings ---

std::vector<Feld> Hof09Wohnfelder(int i) {
    // Built like AltWohnfelder, but the elements have the opposite meaning: here 0 is the company
    // flats and 1 the dwelling part, as the pages of kEinlageblatt2009 show. Carrying an index
    // over from the older-law sheet would mix up the two.
    static const Mitglied kNamen[2][6] = {
        {BF_ELEMENT(ERBSNKLaFoGebaeude, m_LageplanNr, 0), BF_ELEMENT(ERBSNKLaFoGebaeude, m_RaeumlicheVerbindung, 0),
         BF_ELEMENT(ERBSNKLaFoGebaeude, m_AnteilZaehler, 0), BF_ELEMENT(ERBSNKLaFoGebaeude, m_AnteilNenner, 0),
         BF_ELEMENT(ERBSNKLaFoGebaeude, m_BebauteFlaeche, 0), BF_ELEMENT(ERBSNKLaFoGebaeude, m_Verbindlichkeiten, 0)},
        {BF_ELEMENT(ERBSNKLaFoGebaeude, m_LageplanNr, 1), BF_ELEMENT(ERBSNKLaFoGebaeude, m_RaeumlicheVerbindung, 1),
         BF_ELEMENT(ERBSNKLaFoGebaeude, m_AnteilZaehler, 1), BF_ELEMENT(ERBSNKLaFoGebaeude, m_AnteilNenner, 1),
         BF_ELEMENT(ERBSNKLaFoGebaeude, m_BebauteFlaeche, 1), BF_ELEMENT(ERBSNKLaFoGebaeude, m_Verbindlichkeiten, 1)}};
    // As there, labels and members are paired by position, and `i` must be 0 or 1. There is no
    // result field among the six, so the list can be returned in one piece.
    const Mitglied* n = kNamen[i];
    return {{n[0], "Nummer im Lageplan", Art::Text},
            {n[1], "Enger räumlicher Zusammenhang mit dem Betrieb (§ 167 Abs. 3 BewG)", Art::Wahl, kHofJaNein},
            {n[2], "Anteil am Grundstück: Zähler", Art::Zahl},
            {n[3], "Anteil am Grundstück: Nenner", Art::Zahl},
            {n[4], "Bebaute Fläche (m²)", Art::Betrag},
            {n[5], "Verbindlichkeiten (EUR)", Art::Betrag}};
}

// The rows of this sheet are the plots linked to the farm, and both pages show the split held by
// the chosen plot. With no plot linked there is no record to fill in, so linking one comes first.
const Form kEinlageblatt2009 = {
    ERBSNKBefehl::EinlageblattLaFo,
    "Einlageblatt land- und forstw. Grundbesitzwert",
    &kHof2009,
    &kHof09Grundstuecke,
    {
        {"Betriebswohnungen", &kHof09Aufteilung, Hof09Wohnfelder(0)},
        {"Wohnteil", &kHof09Aufteilung, Hof09Wohnfelder(1)},
    },
    Recht2009,
};

}  // namespace

// Lists the forms of three commands, each once for either law. A form that is only defined above
// and not entered here is not handed out by this function. The list is built once, at the first
// call, and holds the addresses of objects that last as long as the program, so callers may keep
// the reference and the pointers.
const std::vector<const Form*>& LaFoFormen() {
    static const std::vector<const Form*> formen = {&kLaFo2009,           &kLaFoAlt,          &kSondernutzungen2009,
                                                    &kSondernutzungenAlt, &kEinlageblatt2009, &kEinlageblattAlt};
    return formen;
}

}  // namespace bewertungsform
