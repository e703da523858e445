// The table of the valuation printouts: per list id and law side the set whose record the entry
// names, the computation the record runs at the taxation date before printing, the template;
// and the lines every printout shows: the value handed to the estate item first, a note where
// the value rests on a missing published figure, then the record's members with their captions.
#include "QuemBewertung.h"

#include <set>

#include "Bewertungsform.h"
#include "Blatt.h"
#include "ERBMainApp.h"
#include "ERBSNKAktie.h"
#include "ERBSNKAnlagenverzeichnis.h"
#include "ERBSNKAuslBV.h"
#include "ERBSNKAuslGV.h"
#include "ERBSNKAuslLaFo.h"
#include "ERBSNKBBW2.h"
#include "ERBSNKBBW20.h"
#include "ERBSNKBBW202009.h"
#include "ERBSNKBBW70.h"
#include "ERBSNKBV2009.h"
#include "ERBSNKKapFord.h"
#include "ERBSNKMatchVersion.h"
#include "ERBSNKSt12.h"
#include "ERBSNKSt18.h"
#include "ERBSNKWkBezuege.h"
#include "ERBStErklAlternative.h"
#include "ERBVermoegensgegenstand.h"
#include "ERBVerteilungsLauf.h"
#include "QuemListenKopf.h"
#include "QuemListenVorlagen.h"
#include "dolmar/Mandant.h"
#include "halvex/ERBSNKApp.h"
#include "law/Rechtsperiode.h"

namespace quemdruck {

namespace {

using bewertung::Zeile;

bool BewertungNeuesRecht(const ERBStErklAlternative& alt) {
    return law::Ab(law::Periode::Recht2009, alt.m_Besteuerungszeitpunkt, law::LeeresDatum::NeuesRecht);
}

std::string Provisorisch(const std::string& was) { return steuercalc::VorlaeufigerWert(was); }

// The lines of one record: heading, the value first, a provisional note, then the valuation
// sheet of its forms where it has forms (their labels and choice texts, the steps of the
// computation), else its members with their captions.
template <class Rec>
bool Abschnitt(Rec& r, const std::string& titel, std::vector<Zeile>& z, std::string& fehler, ERBSNKApp* app = nullptr) {
    z.push_back({"Abschnitt", titel, ""});
    bool wert = false;
    if constexpr (requires { r.m_odERBVermoegensgegenstand; }) {
        const auto g = r.m_odERBVermoegensgegenstand.Fetch();
        if (g.Lesefehler()) {
            fehler = "Der Vermögensgegenstand von '" + titel + "' konnte nicht gelesen werden.";
            return false;
        }
        if (g) {
            z.push_back({"Listzeile", "Wert des Vermögensgegenstands " + g->m_Bezeichnung.Str(), bewertung::Betrag(g->m_Wert)});
            wert = true;
        }
    }
    if constexpr (requires { r.m_Kapitalwert; }) {
        if (!wert) z.push_back({"Listzeile", "Kapitalwert", bewertung::Betrag(r.m_Kapitalwert)});
    } else if constexpr (requires { r.m_Wert; }) {
        if (!wert) z.push_back({"Listzeile", "Wert", bewertung::Betrag(r.m_Wert)});
    } else if constexpr (requires { r.m_GemeinerWert; }) {
        if (!wert) z.push_back({"Listzeile", "Gemeiner Wert", bewertung::Betrag(r.m_GemeinerWert)});
    }
    if constexpr (requires { r.m_FehlenderTabellenwert; }) {
        if (!r.m_FehlenderTabellenwert.empty()) z.push_back({"Hinweis", Provisorisch(r.m_FehlenderTabellenwert), ""});
    }
    if constexpr (requires { r.m_FehlendeDaten; }) {
        if (!r.m_FehlendeDaten.empty()) z.push_back({"Hinweis", r.m_FehlendeDaten + " Der Wert ist vorläufig.", ""});
    }
    if constexpr (requires { r.m_VerschonungFehlt; }) {
        if (!r.m_VerschonungFehlt.empty()) z.push_back({"Hinweis", Provisorisch(r.m_VerschonungFehlt), ""});
    }
    if constexpr (requires { r.m_bTabellenwertFehlt; }) {
        if (r.m_bTabellenwertFehlt) z.push_back({"Hinweis", Provisorisch(r.m_TabellenHinweis), ""});
    }
    std::vector<bewertungsform::Blattzeile> blatt;
    if (app && bewertungsform::Bewertungsblatt(*app, Rec::Layout().className, r, blatt)) {
        for (bewertungsform::Blattzeile& b : blatt) z.push_back({std::move(b.objekt), std::move(b.text), std::move(b.wert)});
        return true;
    }
    bewertung::Mitglieder(r, Rec::Layout(), z);
    return true;
}

// The record at `eintrag` of `set`, computed by `rechne`, as lines; nothing without it.
template <class Set, class Rechne>
bool Eintrag(Set& set, int eintrag, std::vector<Zeile>& z, std::string& fehler, Rechne rechne, ERBSNKApp* app = nullptr) {
    auto r = set.Fetch(eintrag);
    if (r.Lesefehler()) {
        fehler = "Der Datensatz der Liste konnte nicht gelesen werden: " + r.GetStatus().message;
        return false;
    }
    if (!r) return true;
    rechne(*r);
    std::string titel;
    if constexpr (requires { r->m_Firmenname; })
        titel = r->m_Firmenname.Str();
    else if constexpr (requires { r->m_Strasse; })
        titel = r->m_Ort.Str() + (r->m_Strasse.IsEmpty() ? "" : ", " + r->m_Strasse.Str());
    else if constexpr (requires { r->m_Bezeichnung; })
        titel = r->m_Bezeichnung.Str();
    return Abschnitt(*r, titel, z, fehler, app);
}

// Every line of a set (the lines of a farm or of a statement of jointly held assets).
template <class Set>
bool Alle(Set& set, std::vector<Zeile>& z, std::string& fehler) {
    bool ok = true;
    const int rc = set.ForEach([&](auto& r) {
        if (!ok) return;
        std::string titel;
        if constexpr (requires { r.m_Bezeichnung; }) titel = r.m_Bezeichnung.Str();
        if constexpr (requires { r.m_Name; }) titel = r.m_Name.Str();
        ok = Abschnitt(r, titel, z, fehler);
    });
    if (rc != 0 && fehler.empty()) fehler = "Ein Datensatz der Liste konnte nicht gelesen werden: " + set.ReadErrorFor(rc).message;
    return rc == 0 && ok;
}

// The lines of every record of one set of a statement of jointly held assets.
template <auto Set>
bool Linien(ERBSNKBBW70& r, std::vector<Zeile>& z, std::string& fehler) {
    return Alle(r.*Set, z, fehler);
}

// The computation a record runs at the taxation date before it prints: the plots and farms
// compute their values; the businesses and share valuations print what they hold.
// The record computed for its printout hands on only a value its item does not hold yet: the
// sheet shows the item's value, not its shares, and printing the sheets of many records would
// otherwise divide each item among the heirs again.
template <class Rec, class Fn>
void ImDruck(Rec& r, Fn rechne) {
    ERBVerteilungsLauf lauf;
    lauf.UnveraenderteBelassen();
    const erbvg::ImLauf<Rec> imLauf(r, &lauf);
    rechne();
}
void VorDemDruck(ERBSNKBBW2& r, PtDate& datum) {
    ImDruck(r, [&] { r.Berechnen(datum); });
}
void VorDemDruck(ERBSNKBBW20& r, PtDate& datum) {
    ImDruck(r, [&] { r.Berechnen(datum); });
}
void VorDemDruck(ERBSNKBBW202009& r, PtDate& datum) {
    ImDruck(r, [&] { r.Berechnen(datum); });
}
template <class Rec>
void VorDemDruck(Rec&, PtDate&) {}

// `fn` with the set of the alternative that `satz` names; false without a set.
template <class Fn>
bool MitSatz(ERBStErklAlternative& a, BewertungsSatz satz, Fn fn) {
    switch (satz) {
        case BewertungsSatz::BV2009:
            return fn(a.m_objSetERBSNKBV2009);
        case BewertungsSatz::St12:
            return fn(a.m_objSetERBSt12);
        case BewertungsSatz::St18:
            return fn(a.m_objSetERBSt18);
        case BewertungsSatz::BBW2:
            return fn(a.m_objSetERBBBW2);
        case BewertungsSatz::BBW20:
            return fn(a.m_objSetERBBBW20);
        case BewertungsSatz::BBW202009:
            return fn(a.m_objSetERBSNKBBW202009);
        case BewertungsSatz::BBW70:
            return fn(a.m_objSetERBSNKBBW70);
        case BewertungsSatz::Keiner:
            break;
    }
    return false;
}

std::string OrtStrasse(const std::string& ort, const std::string& strasse) { return strasse.empty() ? ort : ort + ", " + strasse; }

// The name a record gives the label of its entry: the firm, the plot's or farm's location, the
// statement's designation.
template <class Rec>
std::string Eintragsname(Rec& r) {
    if constexpr (requires { r.m_Firmenname; })
        return r.m_Firmenname.Str();
    else if constexpr (requires { r.m_Strasse; })
        return OrtStrasse(r.m_Ort.Str(), r.m_Strasse.Str());
    else
        return r.m_Bezeichnung.Str();
}

using Satz = BewertungsSatz;
constexpr BewertungsInhalt kNichts = BewertungsInhalt::Nichts;
constexpr BewertungsInhalt kBlatt = BewertungsInhalt::Blatt;
constexpr BewertungsInhalt kZeilen = BewertungsInhalt::Zeilen;

using bewertungszeile::Beide;
using bewertungszeile::S;
// The sides of a farm's list: the 2009 law's farm and the older law's.
BewertungsSeite Hof2009(const char* titel, const char* vorlage, BewertungsInhalt inhalt = kNichts) {
    return S(titel, vorlage, Satz::BBW202009, "ErbBBW202009 - ", inhalt);
}
BewertungsSeite Hof(const char* titel, const char* vorlage, BewertungsInhalt inhalt = kNichts) {
    return S(titel, vorlage, Satz::BBW20, "ErbBBW20 - ", inhalt);
}
// An annex of the statements of jointly held assets: the lines of one of their sets.
BewertungsDefinition Anlageblatt(int id, const char* titel, const char* vorlage, Bbw70Zeilen zeilen,
                                 std::vector<ListenSpalte> spalten = BewertungSpalten()) {
    const BewertungsSeite s = S(titel, vorlage, Satz::BBW70, "Vermögen und Schulden - ", kZeilen);
    return {id, s, s, std::move(spalten), nullptr, nullptr, nullptr, zeilen};
}

// One row per valuation printout. The captions are the module's string table (31600 + id) and
// the annexes' titles. Every business, share valuation, plot and farm prints once, as its
// valuation sheet: the older law's business statement under 34, a business (2009 law) or share
// valuation (older law) under 35, a plot under 39, a farm of either law under 42; the heads,
// parts, annexes, dwellings, leases and equipment lines are pages of those sheets, so their
// lists print nothing more. The lists on a list template fill its row only.
const std::vector<BewertungsDefinition>& Bewertungstabelle() {
    // The cells on a list's template: its value column is column 4, on the remarks' template 2.
    static const std::vector<ListenSpalte> kListe = BewertungSpaltenAufListe("Spalte 4");
    static const std::vector<ListenSpalte> kListeSpalte2 = BewertungSpaltenAufListe("Spalte 2");
    static const std::vector<BewertungsDefinition> t = {
        {34, S("Betriebsvermögen Erwerber", "ERBSt12Erwerber", Satz::BV2009, "BV - "),
         S("Betriebsvermögen Erwerber", "ERBSt12Erwerber", Satz::St12, "ErbSt12 - ", kBlatt), BewertungSpalten()},
        {35, S("Betriebsvermögen Erwerber", "ERBSt12Erwerber", Satz::BV2009, "BV - ", kBlatt),
         S("Anteilsbewertung Erwerber", "ERBSt18Erwerber", Satz::St18, "ErbSt18 - ", kBlatt), BewertungSpalten()},
        {36, S("Betriebsvermögen Verkäufe", "ERBSt18Verkaeufe", Satz::BV2009, "BV - "),
         S("Anteilsbewertung Verkäufe", "ERBSt18Verkaeufe", Satz::St18, "ErbSt18 - "), BewertungSpalten()},
        Beide(37, S("Grundbesitzwert Erwerber", "ERBBBW1Erwerber", Satz::BBW2, "ErbBBW1 - ")),
        {38, S("Berechnung Bodenwert", "ERBBBW2GrundUndBoden", Satz::BBW2, "ErbBBW2 - "),
         S("Berechnung Bodenwert", "ERBBBW2GrundUndBoden", Satz::BBW2, "ErbBBW2 - "), BewertungSpalten(), "ERBBBW2GrundUndBodenDM"},
        Beide(39, S("Berechnung Grundbesitzwert", "ERBBBW2Berechnung", Satz::BBW2, "ErbBBW2 - ", kBlatt)),
        {41, S("Grundbesitzwert Erwerber", "ERBBBW1Erwerber", Satz::BBW202009, "ErbBBW1 - "),
         S("Grundbesitzwert Erwerber", "ERBBBW1Erwerber", Satz::BBW20, "ErbBBW1 - "), BewertungSpalten()},
        {42, Hof2009("LaFo - Berechnung Grundbesitzwert", "ERBBBW202009Berechnung", kBlatt),
         Hof("LaFo - Berechnung Grundbesitzwert", "ERBBBW20Berechnung", kBlatt), BewertungSpalten()},
        {43, Hof2009("LaFo - Wert des Betriebsteils", "ERBBBW202009Bewertung"),
         Hof("LaFo - Wert des Betriebsteils", "ERBBBW20Betriebsteil"), BewertungSpalten()},
        {44, Hof2009("LaFo - Wert des Wohnteils", "ERBBBW20Wohnteil"), Hof("LaFo - Wert des Wohnteils", "ERBBBW20Wohnteil"),
         BewertungSpalten()},
        {45, Hof2009("LaFo - Wert der Betriebswohnung(en)", "ERBBBW20Wohnteil"),
         Hof("LaFo - Wert der Betriebswohnung(en)", "ERBBBW20Wohnteil"), BewertungSpalten()},
        {46, Hof2009("LaFo - Zu- und Verpachtung", "ERBBBW20Pacht"), Hof("LaFo - Zu- und Verpachtung", "ERBBBW20Pacht"),
         BewertungSpalten()},
        {47, Hof2009("LaFo - Vereinfachte Bewertung", "ERBBBW202009Bewertung"),
         Hof("LaFo - Vereinfachte Bewertung", "ERBBBW202009Bewertung"), BewertungSpalten()},
        {48, Hof2009("LaFo - Wirtschaftsgebäude", "ERBAktien"), Hof("LaFo - Wirtschaftsgebäude", "ERBAktien"), kListe},
        {49, Hof2009("LaFo - Betriebsmittel", "ERBAktien"), Hof("LaFo - Betriebsmittel", "ERBAktien"), kListe},
        {50, Hof2009("LaFo - Immaterielle Wirtschaftsgüter", "ERBAktien"), Hof("LaFo - Immaterielle Wirtschaftsgüter", "ERBAktien"),
         kListe},
        {51, Hof2009("LaFo - Aufteilung Grundbesitzwert", "ERBBBW202009Bewertung"),
         Hof("LaFo - Aufteilung Grundbesitzwert", "ERBBBW202009Bewertung"), BewertungSpalten()},
        {52, S("Anlageblatt Substanzwert", "ERBSt12Anlage", Satz::BV2009, "BV - "),
         S("Anlageblatt Betriebsvermögen", "ERBSt12Anlage", Satz::St12, "ErbSt12 - "), BewertungSpalten()},
        {53, S("Anlageblatt AUF", "ERBSt13Anlage", Satz::BV2009, "BV - "),
         S("Anlageblatt AUF", "ERBSt13Anlage", Satz::St12, "ErbSt12 - ErbSt13 - "), BewertungSpalten()},
        {54, S("Anlageblatt Betriebsvermögen", "ERBSt18Anlage", Satz::BV2009, "BV - "),
         S("Anlageblatt Anteilsbewertung", "ERBSt18Anlage", Satz::St18, "ErbSt18 - "), BewertungSpalten()},
        {55, S("Anlageblatt enthaltene Vermögen", "ERBBBW2Berechnung", Satz::BV2009, "BV - "),
         S("Anlageblatt enthaltene Vermögen", "ERBBBW2Berechnung", Satz::St18, "ErbSt18 - "), BewertungSpalten(), nullptr,
         "Berechnung begünstigtes Betriebsvermögen"},
        // 56 and 57 have no text of their own in the string table: without one the caption would be empty.
        {56, S("Anlageblatt verbundene Vermögen", "ERBSt12Anlage2", Satz::BV2009, "BV - "),
         S("Anlageblatt verbundene Vermögen", "ERBSt12Anlage2", Satz::St12, "ErbSt12 - "), BewertungSpalten()},
        {57, S("Anlageblatt junges Verwaltungsvermögen", "ERBSt13Anlage", Satz::BV2009, "BV - "),
         S("Anlageblatt junges Verwaltungsvermögen", "ERBSt13Anlage", Satz::St12, "ErbSt12 - "), BewertungSpalten()},
        // The annex of all values on demand: a single entry, labelled by its form.
        {60, S("Anlage Angaben zu Bedarfswerten", "ERBBedarfswert", Satz::Keiner, ""),
         S("Anlage Angaben zu Bedarfswerten", "ERBBedarfswert", Satz::Keiner, ""), BewertungSpalten(), nullptr, nullptr, "Erb 63"},
        Anlageblatt(61, "Anlageblatt ausländisches LaFo-Vermögen", "SNKAktien", Linien<&ERBSNKBBW70::m_objSetERBSNKAuslLaFo>, kListe),
        Anlageblatt(62, "Anlageblatt ausländisches Grundvermögen", "SNKAktien", Linien<&ERBSNKBBW70::m_objSetERBSNKAuslGV>, kListe),
        Anlageblatt(63, "Anlageblatt ausländisches Betriebsvermögen", "SNKAktien", Linien<&ERBSNKBBW70::m_objSetERBSNKAuslBV>, kListe),
        Anlageblatt(64, "Anlageblatt Kapitalforderungen", "ERBKap", Linien<&ERBSNKBBW70::m_objSetERBSNKKapFord>, kListe),
        Anlageblatt(65, "Anlageblatt Steuererstattungsansprüche", "SNKAktien", Linien<&ERBSNKBBW70::m_objSetERBSNKSteuererstattung>,
                    kListe),
        Anlageblatt(66, "Anlageblatt Forderungen aus stiller Beteiligung", "SNKAktien",
                    Linien<&ERBSNKBBW70::m_objSetERBSNKStilleBeteiligung>, kListe),
        Anlageblatt(67, "Anlageblatt inländische Zahlungsmittel und Guthaben", "SNKAktien",
                    Linien<&ERBSNKBBW70::m_objSetERBSNKInlZahlungsmittel>, kListe),
        Anlageblatt(68, "Anlageblatt ausländische Zahlungsmittel und Guthaben", "SNKAktien",
                    Linien<&ERBSNKBBW70::m_objSetERBSNKAuslZahlungsmittel>, kListe),
        Anlageblatt(69, "Anlageblatt Festverzinsliche Wertpapiere", "SNKAktien", Linien<&ERBSNKBBW70::m_objSetERBSNKFestzinspapiere>,
                    kListe),
        Anlageblatt(70, "Anlageblatt notierte Anteile an Kapitalgesellschaften", "ERBBBW70KapGes",
                    Linien<&ERBSNKBBW70::m_objSetERBSNKKapitalGesellschaften>),
        Anlageblatt(71, "Anlageblatt Investmentzertifikate", "SNKAktien", Linien<&ERBSNKBBW70::m_objSetERBSNKInvestmentzertifikate>,
                    kListe),
        Anlageblatt(72, "Anlageblatt Geschäftsguthaben bei Genossenschaften", "SNKAktien",
                    Linien<&ERBSNKBBW70::m_objSetERBSNKGenossenschaften>, kListe),
        Anlageblatt(73, "Anlageblatt Options- und Bezugsrechte", "SNKAktien", Linien<&ERBSNKBBW70::m_objSetERBSNKOptionsrechte>, kListe),
        Anlageblatt(74, "Anlageblatt Renten und wiederkehrende Bezüge", "SNKWKBEZUEGE", Linien<&ERBSNKBBW70::m_objSetERBSNKWkBezuege>,
                    kListe),
        Anlageblatt(75, "Anlageblatt Lebens- und Kapitalversicherungen", "ERBBBW70Versicherungen",
                    Linien<&ERBSNKBBW70::m_objSetERBSNKVersicherungen>),
        Anlageblatt(76, "Anlageblatt Edelmetalle, Edelsteine, etc.", "ERBBemerkungen", Linien<&ERBSNKBBW70::m_objSetERBSNKEdelmetalle>,
                    kListeSpalte2),
        Anlageblatt(77, "Anlageblatt Kunstgegenstände und Sammlungen", "ERBBemerkungen",
                    Linien<&ERBSNKBBW70::m_objSetERBSNKKunstgegenstaende>, kListeSpalte2),
        Anlageblatt(78, "Anlageblatt weiteres Vermögen", "SNKAktien", Linien<&ERBSNKBBW70::m_objSetERBSNKWeiteresVermoegen>, kListe),
        Anlageblatt(79, "Anlageblatt Schulden", "ERBKap", Linien<&ERBSNKBBW70::m_objSetERBSNKSchulden>, kListe),
        Anlageblatt(80, "Anlageblatt Steuerschulden", "SNKAktien", Linien<&ERBSNKBBW70::m_objSetERBSNKSteuerschulden>, kListe),
        Anlageblatt(81, "Anlageblatt Lasten aus Renten und wiederkehrenden Nutzungen und Leistungen", "SNKWKBEZUEGE",
                    Linien<&ERBSNKBBW70::m_objSetERBSNKLasten>, kListe),
    };
    return t;
}

// The side of row `d` under the law in force for `alt` (the 2009 law without an alternative).
const BewertungsSeite& Seite(const BewertungsDefinition& d, const ERBStErklAlternative* alt) {
    return !alt || BewertungNeuesRecht(*alt) ? d.m_Neu : d.m_Alt;
}

// The template of a row under the law in force; the "DM" variant before the euro.
std::string Vorlage(const BewertungsDefinition& d, const ERBStErklAlternative& alt) {
    if (d.m_VorlageVorEuro && law::Vor(law::Periode::Euro, alt.m_Besteuerungszeitpunkt, law::LeeresDatum::NeuesRecht))
        return d.m_VorlageVorEuro;
    return Seite(d, &alt).m_Vorlage;
}

// The entry `eintrag` of a statement of jointly held assets: the lines of the row's set.
bool Bbw70Eintrag(const BewertungsDefinition& d, ERBStErklAlternative& alt, int eintrag, std::vector<Zeile>& z, std::string& fehler) {
    auto r = alt.m_objSetERBSNKBBW70.Fetch(eintrag);
    if (r.Lesefehler()) {
        fehler = "Der Datensatz der Liste konnte nicht gelesen werden: " + r.GetStatus().message;
        return false;
    }
    if (!r) return true;
    return d.m_Zeilen(*r, z, fehler);
}

}  // namespace

const std::vector<BewertungsDefinition>& QuemBewertungstabelle() { return Bewertungstabelle(); }

bool IstBewertungsliste(int id) { return FindeBewertung(Bewertungstabelle(), id) != nullptr; }

std::vector<std::string> BewertungsVorlagen() {
    std::set<std::string> namen;
    for (const BewertungsDefinition& d : Bewertungstabelle()) {
        namen.insert(d.m_Neu.m_Vorlage);
        namen.insert(d.m_Alt.m_Vorlage);
        if (d.m_VorlageVorEuro) namen.insert(d.m_VorlageVorEuro);
    }
    return {namen.begin(), namen.end()};
}

bool BewertungsProtokoll(ERBMainApp* app, ERBStErklAlternative* alt, int id, CTSBSProtokollInfo& info) {
    const BewertungsDefinition* d = FindeBewertung(Bewertungstabelle(), id);
    if (!d) return false;
    const BewertungsSeite& s = Seite(*d, alt);
    info.m_Ueberschrift = s.m_Titel;
    if (d->m_TitelFassung2016 && &s == &d->m_Neu) {
        std::vector<int> liste;
        if (app && app->MatchVersion(ERBSNKMatchVersion::GetMatchVersion_7_2016(liste)) >= 0) info.m_Ueberschrift = d->m_TitelFassung2016;
    }
    if (d->m_Bezeichnung) info.m_Bezeichnung = d->m_Bezeichnung;
    if (!alt) return false;
    // The label names the record of the entry; it stays as it is without one.
    return MitSatz(*alt, s.m_Satz, [&](auto& set) {
        if (auto r = set.Fetch(info.m_nEintrag)) info.m_Bezeichnung = s.m_Eintrag + Eintragsname(*r);
        return info.m_nEintrag + 1 < set.GetNum();
    });
}

bool SammleBewertung(ERBMainApp* app, int id, int eintrag, std::vector<Zeile>& z, std::string& vorlage, std::string& fehler) {
    ERBStErklAlternative* a = app ? app->GetERBStErklAlternative() : nullptr;
    const BewertungsDefinition* d = FindeBewertung(Bewertungstabelle(), id);
    if (!a || !d) return true;
    ERBStErklAlternative& alt = *a;
    const BewertungsSeite& s = Seite(*d, &alt);
    vorlage = Vorlage(*d, alt);
    PtDate datum = alt.m_Besteuerungszeitpunkt;
    switch (s.m_Inhalt) {
        case BewertungsInhalt::Nichts:
            return true;
        case BewertungsInhalt::Blatt:
            return MitSatz(alt, s.m_Satz, [&](auto& set) {
                return Eintrag(
                    set, eintrag, z, fehler, [&](auto& r) { VorDemDruck(r, datum); }, app);
            });
        case BewertungsInhalt::Zeilen:
            break;
    }
    return Bbw70Eintrag(*d, alt, eintrag, z, fehler);
}

bool BewertungHatInhalt(ERBMainApp* app, int id, int eintrag) {
    ERBStErklAlternative* alt = app ? app->GetERBStErklAlternative() : nullptr;
    const BewertungsDefinition* d = FindeBewertung(Bewertungstabelle(), id);
    // A list that prints nothing under the law in force has no content: nothing is read.
    if (!alt || !d || Seite(*d, alt).m_Inhalt == BewertungsInhalt::Nichts) return false;
    std::vector<Zeile> z;
    std::string vorlage, fehler;
    // A record that cannot be read is announced: its print then names the failure.
    if (!SammleBewertung(app, id, eintrag, z, vorlage, fehler)) return true;
    for (const Zeile& l : z)
        if (l.m_Objekt == "Listzeile") return true;
    return false;
}

Druck DruckeBewertung(ERBMainApp* app, const CTSBSProtokollInfo& info, const PrinterInfo& printer, std::string& fehler) {
    std::vector<Zeile> z;
    std::string vorlage;
    if (!SammleBewertung(app, info.m_nListId, info.m_nEintrag, z, vorlage, fehler)) return Druck::Fehler;
    if (z.empty()) return Druck::Nichts;
    // Caption and label as the batch protocol names the entry.
    CTSBSProtokollInfo name = info;
    GetCTSBSProtokollInfo(app, info.m_nListId, name);
    ERBSNKStamm stamm;
    app->GetERBSNKStamm(stamm);
    trListKopfFussInfo kopf;
    if (!info.m_ListDatum.IsEmpty()) kopf.m_ListDatum = info.m_ListDatum;
    const std::string untertitel = name.m_Bezeichnung == "ErbSt1" ? std::string() : name.m_Bezeichnung;
    FillListKopfFuss(app, kopf, "Erbschaftsteuer", untertitel, nullptr, 0, 0, 1, nullptr);
    if (kopf.m_Titel.empty()) SetListKopfTitel(kopf, "Erbschaftsteuer", untertitel);
    for (const std::string& zeile : bewertung::StammZeilen(stamm)) kopf.m_Angaben.push_back(zeile);
    RegistriereListenvorlagen();
    bewertung::CBewertungsReport report(nullptr, vorlage, &printer, kopf, stamm.m_nMandantenNr,
                                        name.m_Ueberschrift.empty() ? info.m_ListTitel : name.m_Ueberschrift, std::move(z), info.m_Text2);
    if (!report.GetTemplate()) {
        fehler = report.GetFehler().empty() ? "Die Druckvorlage fehlt." : report.GetFehler().front();
        return Druck::Fehler;
    }
    app->AddListInfos(&report, info.m_ListTitel);
    if (!report.Go(0, 0)) {
        fehler = report.GetFehler().empty() ? "Die Liste konnte nicht gedruckt werden." : report.GetFehler().front();
        return Druck::Fehler;
    }
    return Druck::Gedruckt;
}

}  // namespace quemdruck
