// The table of the gift's valuation printouts and the catalogue entry and lines it gives: per
// print id and law side the set whose record an entry names, the computation the record runs at
// the gift date before printing, the template. The captions are the module's string table
// (31600 + id) and the annexes' titles.
#include "PalvornBewertung.h"

#include <set>

#include "Bewertungsleser.h"
#include "ERBSNKAnlagenverzeichnis.h"
#include "ERBSNKAuslBV.h"
#include "ERBSNKAuslGV.h"
#include "ERBSNKAuslLaFo.h"
#include "ERBSNKBBW1.h"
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
#include "ERBVermoegensgegenstand.h"
#include "PalvornListen.h"
#include "PalvornRecht.h"
#include "SchenkMainApp.h"
#include "SchenkStErklAlternative.h"
#include "kavrel/CTSBSProtokollInfo.h"
#include "law/Rechtsperiode.h"

namespace palvorndruck {

namespace {

using bewertung::Zeile;

using bewertungsleser::Eintragsname;

// The lines of one record under the heading `titel`; a record whose estate item cannot be read
// prints the failure as its note.
template <class Rec>
void Abschnitt(Rec& r, const std::string& titel, std::vector<Zeile>& z, SchenkMainApp* app = nullptr) {
    std::string fehler;
    if (!bewertungsleser::Abschnitt(r, titel, z, fehler, app)) z.push_back({"Hinweis", fehler, ""});
}

// The lines of every record of one set of a statement of jointly held assets, each with a heading
// left empty: the printout heads it with its caption.
template <auto Set>
bool Linien(ERBSNKBBW70& r, std::vector<Zeile>& z, std::string&) {
    (r.*Set).ForEach([&](auto& zeile) { Abschnitt(zeile, std::string(), z); });
    return true;
}

// `fn` with the set of the gift that `satz` names; false without a set.
template <class Fn>
bool MitSatz(SchenkStErklAlternative& a, BewertungsSatz satz, Fn fn) {
    switch (satz) {
        case BewertungsSatz::BV2009:
            return fn(a.m_objSetERBSNKBV2009);
        case BewertungsSatz::St12:
            return fn(a.m_objSetERBSNKSt12);
        case BewertungsSatz::St18:
            return fn(a.m_objSetERBSNKSt18);
        case BewertungsSatz::BBW2:
            return fn(a.m_objSetERBSNKBBW2);
        case BewertungsSatz::BBW20:
            return fn(a.m_objSetERBSNKBBW20);
        case BewertungsSatz::BBW202009:
            return fn(a.m_objSetERBSNKBBW202009);
        case BewertungsSatz::BBW70:
            return fn(a.m_objSetERBSNKBBW70);
        case BewertungsSatz::Keiner:
            break;
    }
    return false;
}

using Satz = BewertungsSatz;
constexpr BewertungsInhalt kNichts = BewertungsInhalt::Nichts;
constexpr BewertungsInhalt kBlatt = BewertungsInhalt::Blatt;
constexpr BewertungsInhalt kZeilen = BewertungsInhalt::Zeilen;

using bewertungszeile::Beide;
using bewertungszeile::S;
// The sides of a farm's printout: the 2009 law's farm and the older law's.
BewertungsSeite Hof2009(const char* titel, const char* vorlage, BewertungsInhalt inhalt = kNichts) {
    return S(titel, vorlage, Satz::BBW202009, "BBW202009 - ", inhalt);
}
BewertungsSeite Hof(const char* titel, const char* vorlage, BewertungsInhalt inhalt = kNichts) {
    return S(titel, vorlage, Satz::BBW20, "BBW20 - ", inhalt);
}
// A farm's printout on the same template under both laws.
BewertungsDefinition Hofliste(int id, const char* titel, const char* vorlage) {
    return {id, Hof2009(titel, vorlage), Hof(titel, vorlage), BewertungSpalten()};
}
// An annex of the statements of jointly held assets: the lines of one of their sets.
BewertungsDefinition Anlageblatt(int id, const char* titel, Bbw70Zeilen zeilen) {
    const BewertungsSeite s = S(titel, "ERBBewertung", Satz::BBW70, "Vermögen und Schulden - ", kZeilen);
    return {id, s, s, BewertungSpalten(), nullptr, nullptr, nullptr, zeilen};
}

// One row per valuation printout, all on the common valuation template (a template name without a
// file of its own takes it). Every business, share valuation, plot and farm prints once, as its
// valuation sheet: the older law's business statement under 20; the 2009 law's business under
// "Erwerber" of the shares' printouts (21), or under the calculation of favoured business assets
// (45) where the relief law of 4.11.2016 follows the gift's date (§ 37 Abs. 12 ErbStG); a share
// valuation of the older law under 21; a plot under 25; a farm of either law under 28. The heads,
// parts, annexes, dwellings, leases and equipment lines are pages of those sheets, so their
// printouts print nothing more. 26 (a heritable building right) has no printout.
const std::vector<BewertungsDefinition>& Bewertungen() {
    static const std::vector<BewertungsDefinition> t = [] {
        std::vector<BewertungsDefinition> t = {
            {20, S("Betriebsvermögen Erwerber", "ERBSt12Erwerber", Satz::BV2009, "BV - "),
             S("Betriebsvermögen Erwerber", "ERBSt12Erwerber", Satz::St12, "SchenkSt12 - ", kBlatt), BewertungSpalten()},
            {21, S("Betriebsvermögen Erwerber", "ERBSt12Erwerber", Satz::BV2009, "BV - ", kBlatt, BewertungsEntlastung::Vor2016),
             S("Anteilsbewertung Erwerber", "ERBSt18Erwerber", Satz::St18, "SchenkSt18 - ", kBlatt), BewertungSpalten()},
            {22, S("Betriebsvermögen Verkäufe", "ERBSt18Verkaeufe", Satz::BV2009, "BV - "),
             S("Anteilsbewertung Verkäufe", "ERBSt18Verkaeufe", Satz::St18, "SchenkSt18 - "), BewertungSpalten()},
            Beide(23, S("Grundbesitzwert Erwerber", "SNKBBW1Erwerber", Satz::BBW2, "BBW2 - ")),
            {24, S("Berechnung Bodenwert", "ERBBBW2GrundUndBoden", Satz::BBW2, "BBW2 - "),
             S("Berechnung Bodenwert", "ERBBBW2GrundUndBoden", Satz::BBW2, "BBW2 - "), BewertungSpalten(), "ERBBBW2GrundUndBodenDM"},
            Beide(25, S("Berechnung Grundbesitzwert", "ERBBBW2Berechnung", Satz::BBW2, "BBW1 - ", kBlatt)),
            {27, S("Grundbesitzwert Erwerber", "SNKBBW1Erwerber", Satz::BBW202009, "ErbBBW1 - "),
             S("Grundbesitzwert Erwerber", "SNKBBW1Erwerber", Satz::BBW20, "ErbBBW1 - "), BewertungSpalten()},
            {28, Hof2009("LaFo - Berechnung Grundbesitzwert", "ERBBBW202009Berechnung", kBlatt),
             Hof("LaFo - Berechnung Grundbesitzwert", "ERBBBW20Berechnung", kBlatt), BewertungSpalten()},
            {29, Hof2009("LaFo - Wert des Betriebsteils", "ERBBBW202009Bewertung"),
             Hof("LaFo - Wert des Betriebsteils", "ERBBBW20Betriebsteil"), BewertungSpalten()},
            Hofliste(30, "LaFo - Wert des Wohnteils", "ERBBBW20Wohnteil"),
            Hofliste(31, "LaFo - Wert der Betriebswohnung(en)", "ERBBBW20Wohnteil"),
            Hofliste(32, "LaFo - Zu- und Verpachtung", "ERBBBW20Pacht"),
            Hofliste(33, "LaFO - Grundbesitzwert Erbbaurecht", "SNKERBBAURECHT"),
            Hofliste(34, "LaFo - Vereinfachte Bewertung", "ERBBBW202009Bewertung"),
            Hofliste(35, "LaFo - Wirtschaftsgebäude", "ERBBewertung"),
            Hofliste(36, "LaFo - Betriebsmittel", "ERBBewertung"),
            Hofliste(37, "LaFo - Immaterielle Wirtschaftsgüter", "ERBBewertung"),
            Hofliste(38, "LaFo - Aufteilung Grundbesitzwert", "ERBBBW202009Bewertung"),
            {39, S("Anlageblatt Betriebsvermögen", "ERBSt12Anlage", Satz::BV2009, "BV - "),
             S("Anlageblatt Betriebsvermögen", "ERBSt12Anlage", Satz::St12, "SchenkSt12 - "), BewertungSpalten()},
            {40, S("Anlageblatt AUF", "ERBSt13Anlage", Satz::BV2009, "BV - "),
             S("Anlageblatt AUF", "ERBSt13Anlage", Satz::St12, "SchenkSt12 - SchenkSt13 - "), BewertungSpalten()},
            {41, S("Anlageblatt Betriebsvermögen", "ERBSt18Anlage", Satz::BV2009, "BV - "),
             S("Anlageblatt Anteilsbewertung", "ERBSt18Anlage", Satz::St18, "SchenkSt18 - "), BewertungSpalten()},
            {43, S("Anlageblatt enthaltene Vermögen", "ERBSt12Anlage2", Satz::BV2009, "BV - "),
             S("Anlageblatt enthaltene Vermögen", "ERBSt12Anlage2", Satz::St12, "SchenkSt12 - "), BewertungSpalten()},
            {44, S("Anlageblatt junges Verwaltungsvermögen", "ERBSt13Anlage", Satz::BV2009, "BV - "),
             S("Anlageblatt junges Verwaltungsvermögen", "ERBSt13Anlage", Satz::St18, "SchenkSt18 - "), BewertungSpalten()},
            {45,
             S("Berechnung begünstigtes Betriebsvermögen", "ERBBBW2Berechnung", Satz::BV2009, "BV - ", kBlatt,
               BewertungsEntlastung::Ab2016),
             S("Berechnung begünstigtes Betriebsvermögen", "ERBBBW2Berechnung", Satz::St18, "SchenkSt18 - "), BewertungSpalten()},
            // The annex of all values on demand: a single entry, labelled by its form. Every plot,
            // farm and business prints its valuation sheet under its own printout: it prints
            // nothing more.
            {46, S("Anlage Angaben zu Bedarfswerten", "ERBBedarfswert", Satz::Keiner, ""),
             S("Anlage Angaben zu Bedarfswerten", "ERBBedarfswert", Satz::Keiner, ""), BewertungSpalten(), nullptr, nullptr, "Erb 63"},
            Anlageblatt(47, "Anlageblatt ausländisches LaFo-Vermögen", Linien<&ERBSNKBBW70::m_objSetERBSNKAuslLaFo>),
            Anlageblatt(48, "Anlageblatt ausländisches Grundvermögen", Linien<&ERBSNKBBW70::m_objSetERBSNKAuslGV>),
            Anlageblatt(49, "Anlageblatt ausländisches Betriebsvermögen", Linien<&ERBSNKBBW70::m_objSetERBSNKAuslBV>),
            Anlageblatt(50, "Anlageblatt Kapitalforderungen", Linien<&ERBSNKBBW70::m_objSetERBSNKKapFord>),
            Anlageblatt(51, "Anlageblatt Steuererstattungsansprüche", Linien<&ERBSNKBBW70::m_objSetERBSNKSteuererstattung>),
            Anlageblatt(52, "Anlageblatt Forderungen aus stiller Beteiligung", Linien<&ERBSNKBBW70::m_objSetERBSNKStilleBeteiligung>),
            Anlageblatt(53, "Anlageblatt inländische Zahlungsmittel und Guthaben", Linien<&ERBSNKBBW70::m_objSetERBSNKInlZahlungsmittel>),
            Anlageblatt(54, "Anlageblatt ausländische Zahlungsmittel und Guthaben", Linien<&ERBSNKBBW70::m_objSetERBSNKAuslZahlungsmittel>),
            Anlageblatt(55, "Anlageblatt Festverzinsliche Wertpapiere", Linien<&ERBSNKBBW70::m_objSetERBSNKFestzinspapiere>),
            Anlageblatt(56, "Anlageblatt notierte Anteile an Kapitalgesellschaften",
                        Linien<&ERBSNKBBW70::m_objSetERBSNKKapitalGesellschaften>),
            Anlageblatt(57, "Anlageblatt Investmentzertifikate", Linien<&ERBSNKBBW70::m_objSetERBSNKInvestmentzertifikate>),
            Anlageblatt(58, "Anlageblatt Geschäftsguthaben bei Genossenschaften", Linien<&ERBSNKBBW70::m_objSetERBSNKGenossenschaften>),
            Anlageblatt(59, "Anlageblatt Options- und Bezugsrechte", Linien<&ERBSNKBBW70::m_objSetERBSNKOptionsrechte>),
            Anlageblatt(60, "Anlageblatt Renten und wiederkehrende Bezüge", Linien<&ERBSNKBBW70::m_objSetERBSNKWkBezuege>),
            Anlageblatt(61, "Anlageblatt Lebens- und Kapitalversicherungen", Linien<&ERBSNKBBW70::m_objSetERBSNKVersicherungen>),
            Anlageblatt(62, "Anlageblatt Edelmetalle, Edelsteine, etc.", Linien<&ERBSNKBBW70::m_objSetERBSNKEdelmetalle>),
            Anlageblatt(63, "Anlageblatt Kunstgegenstände und Sammlungen", Linien<&ERBSNKBBW70::m_objSetERBSNKKunstgegenstaende>),
            Anlageblatt(64, "Anlageblatt weiteres Vermögen", Linien<&ERBSNKBBW70::m_objSetERBSNKWeiteresVermoegen>),
            Anlageblatt(65, "Anlageblatt Schulden", Linien<&ERBSNKBBW70::m_objSetERBSNKSchulden>),
            Anlageblatt(66, "Anlageblatt Steuerschulden", Linien<&ERBSNKBBW70::m_objSetERBSNKSteuerschulden>),
            Anlageblatt(67, "Anlageblatt Lasten aus Renten und wiederkehrenden Nutzungen und Leistungen",
                        Linien<&ERBSNKBBW70::m_objSetERBSNKLasten>),
        };
        // The annex of a 2009 business is that of its net asset value unless the business takes
        // its fair value from sales.
        for (BewertungsDefinition& d : t)
            if (d.m_nId == 39) d.m_TitelSubstanzwert = "Anlageblatt Substanzwert";
        return t;
    }();
    return t;
}

// The side of row `d` under the law of the gift's date (the newest law without a gift, as the
// inheritance's printouts read it).
const BewertungsSeite& Seite(const BewertungsDefinition& d, const SchenkStErklAlternative* alt) {
    return bewertungsleser::Seite(d, alt ? &alt->m_SchenkungsDatum : nullptr);
}

// Whether side `s` prints for the gift under the relief law in force: the law of 4.11.2016 by the
// gift's date, a gift without a date by its form version.
bool GiltEntlastung(const BewertungsSeite& s, SchenkMainApp* app, const SchenkStErklAlternative& alt) {
    if (s.m_Entlastung == BewertungsEntlastung::Immer) return true;
    std::vector<int> liste;
    const bool ab2016 = palvorn::Entlastung2016(&alt, app && app->MatchVersion(ERBSNKMatchVersion::GetMatchVersion_7_2016(liste)) >= 0);
    return ab2016 == (s.m_Entlastung == BewertungsEntlastung::Ab2016);
}

}  // namespace

const std::vector<BewertungsDefinition>& SchenkBewertungstabelle() { return Bewertungen(); }

bool IstSchenkBewertung(int id) { return FindeBewertung(Bewertungen(), id) != nullptr; }

bool IstSchenkDruckId(int id) { return id == 0 || IstSchenkListe(id) || IstSchenkBewertung(id); }

bool SchenkBewertungseintrag(SchenkMainApp* app, SchenkStErklAlternative* alt, int id, CTSBSProtokollInfo& info,
                             std::vector<Zeile>& zeilen) {
    const BewertungsDefinition* d = FindeBewertung(Bewertungen(), id);
    if (!d) return false;
    const BewertungsSeite& s = Seite(*d, alt);
    if (s.m_Satz == Satz::Keiner) {
        // A single entry with nothing of its own to print.
        info.m_Ueberschrift = s.m_Titel;
        if (d->m_Bezeichnung) info.m_Bezeichnung = d->m_Bezeichnung;
        return false;
    }
    if (!alt) return false;
    SchenkStErklAlternative& a = *alt;
    info.m_Ueberschrift = s.m_Titel;
    const int i = info.m_nEintrag;
    return MitSatz(a, s.m_Satz, [&](auto& set) {
        if (auto r = set.Fetch(i)) {
            info.m_Bezeichnung = s.m_Eintrag + Eintragsname(*r);
            // A business whose fair value is not taken from sales prints its net asset value.
            if constexpr (requires { wahl::Ist(r->m_ArtDerErmittlung, gespeichert::ErmittlungBetrieb::Verkaeufe); })
                if (d->m_TitelSubstanzwert && &s == &d->m_Neu &&
                    !wahl::Ist(r->m_ArtDerErmittlung, gespeichert::ErmittlungBetrieb::Verkaeufe))
                    info.m_Ueberschrift = d->m_TitelSubstanzwert;
            switch (s.m_Inhalt) {
                case BewertungsInhalt::Nichts:
                    break;
                case BewertungsInhalt::Blatt:
                    if (!GiltEntlastung(s, app, a)) break;
                    info.m_bInhalt = true;
                    // A farm of the 2009 law prints without its shares: the gift's value is its own.
                    bewertungsleser::VorDemDruck(*r, a.m_SchenkungsDatum, false);
                    Abschnitt(*r, info.m_Bezeichnung, zeilen, app);
                    break;
                case BewertungsInhalt::Zeilen:
                    if constexpr (std::is_same_v<std::decay_t<decltype(*r)>, ERBSNKBBW70>) {
                        // The statement's own members, then the lines of the set, each headed by
                        // the caption; an entry without a line of that set has no content.
                        std::vector<Zeile> linien;
                        std::string fehler;
                        if (!d->m_Zeilen || !d->m_Zeilen(*r, linien, fehler) || linien.empty()) break;
                        info.m_bInhalt = true;
                        Abschnitt(*r, info.m_Bezeichnung, zeilen);
                        for (Zeile& l : linien) {
                            if (l.m_Objekt == "Abschnitt" && l.m_Text.empty()) l.m_Text = s.m_Titel;
                            zeilen.push_back(std::move(l));
                        }
                    }
                    break;
            }
        }
        return i + 1 < set.GetNum();
    });
}

std::string SchenkBewertungsVorlage(int id, const SchenkStErklAlternative* alt) {
    const BewertungsDefinition* d = FindeBewertung(Bewertungen(), id);
    if (!d) return {};
    return bewertungsleser::Vorlage(*d, alt ? &alt->m_SchenkungsDatum : nullptr);
}

std::vector<std::string> SchenkBewertungsVorlagen() {
    std::set<std::string> namen;
    for (const BewertungsDefinition& d : Bewertungen()) {
        namen.insert(d.m_Neu.m_Vorlage);
        namen.insert(d.m_Alt.m_Vorlage);
        if (d.m_VorlageVorEuro) namen.insert(d.m_VorlageVorEuro);
    }
    return {namen.begin(), namen.end()};
}

}  // namespace palvorndruck
