// Building a declaration in code (see QuemCalcAufbau.h).
#include "QuemCalcAufbau.h"

#include <optional>

#include "ERBSNKBBW2.h"
#include "ERBSNKGebaeude.h"
#include "ERBSNKGrundstueck.h"
#include "ERBSNKRaum.h"
#include "ERBSNKWkBezuege.h"
#include "ERBSNKWkBezuegePerson.h"
#include "ERBVersFb.h"
#include "ERBVerteilungsLauf.h"
#include "ERBVorschenk.h"
#include "GespeicherteCodes.h"

namespace quemcalc {
namespace {
template <class Rec, class SetT>
Rec* NewElement(SetT& set) {
    MapBase* m = nullptr;
    return set.CreateNewMap(m, true, false) == 0 ? static_cast<Rec*>(m) : nullptr;
}
}  // namespace

ERBErben* NeuerErwerber(ERBStErklAlternative& alt, const char* name, const char* vorname, int zaehler, int nenner, int verwandtschaft) {
    auto* h = NewElement<ERBErben>(alt.m_objSetERBErben);
    if (!h) return nullptr;
    h->m_Name = name;
    h->m_Vorname = vorname;
    h->m_nZaehler = zaehler;
    h->m_nNenner = nenner;
    h->m_VerwandVerhaeltnis = verwandtschaft;
    return h;
}

ERBVermoegensgegenstand* NeuerGegenstand(ERBStErklAlternative& alt, const char* name, double wert) {
    auto* item = NewElement<ERBVermoegensgegenstand>(alt.m_objSetERBVermoegensgegenstand);
    if (!item) return nullptr;
    item->m_Bezeichnung = name;
    item->m_Wert = wert;
    return item;
}

ERBVermoegensgegenstand* NeueZeile(ERBStErklAlternative& alt, ERBSNKAktieSet& set, const char* name, double wert, double anteilProzent) {
    auto* zeile = NewElement<ERBSNKAktie>(set);
    ERBVermoegensgegenstand* item = NeuerGegenstand(alt, name, wert);
    if (!zeile || !item) return nullptr;
    zeile->m_Name = name;
    zeile->m_Wert = wert;
    zeile->m_Anteil = anteilProzent;
    zeile->m_odERBVermoegensgegenstand.SetReference(item);
    return item;
}

ERBVermoegensgegenstand* NeuesSt1Item(ERBStErklAlternative& alt, ERBVermoegensgegenstandQOnDemand& od, const char* name, double wert) {
    ERBVermoegensgegenstand* item = NeuerGegenstand(alt, name, wert);
    if (item) od.SetReference(item);
    return item;
}

ERBVermoegensgegenstand* NeueVerbindlichkeit(ERBStErklAlternative& alt, const char* name, double wert) {
    auto* v = NewElement<ERBSNKWkBezuege>(alt.m_objSetERBSonstVerb);
    ERBVermoegensgegenstand* item = NeuerGegenstand(alt, name, wert);
    if (!v || !item) return nullptr;
    v->m_Bezeichnung = name;
    v->m_wLaufzeit.Setze(ERBSNKWkBezuege::kImmerwaehrend);
    v->m_KapitalwertManuell = wert;
    v->m_Kapitalwert = wert;
    v->m_odERBVermoegensgegenstand.SetReference(item);
    return item;
}

benvar::Status SetzeBestattungskosten(ERBStErklAlternative& alt, double kosten) {
    benvar::Status status;
    if (ERBSt1* st1 = alt.m_pobjERBSt1) {
        st1->m_Bestattungskosten = kosten;
        double getragen = 0;
        alt.CalcGesErbfallkosten(getragen);
        // The grave care is capitalised by the law of the date of death (or the 2009 law chosen
        // for it); the option word is not stored with the main return.
        st1->m_nOptionRecht2009 = alt.m_bBerechnungRecht2009 != 0 ? 1 : 0;
        if (st1->Berechnen(alt.m_BetragInEuro, alt.m_Besteuerungszeitpunkt, getragen, status) != 0 && status.ok())
            status = benvar::Status::Error(kMapSetLesefehler, "Die Erbfallkosten konnten nicht berechnet werden.");
    }
    return status;
}

void VerteileAlle(ERBStErklAlternative& alt, ERBVerteilungsLauf* lauf) {
    // One pass for all items: item by item, every heir would walk all its shares for each item.
    std::optional<ERBVerteilungsLauf> eigener;
    if (!lauf) lauf = &eigener.emplace();
    alt.m_objSetERBVermoegensgegenstand.ForEach([&](ERBVermoegensgegenstand& item) {
        alt.DivideVGtoErben(&item, lauf);
        item.Calc(lauf);
    });
}

namespace {
// The family's house in Leipzig, valued as the plot form values it (Anlage Grundstückswert, then
// "Berechnen"): a one-family house by the comparison method with a comparison value of the
// building alone (§ 183 Abs. 2 Satz 3 BewG), the land at its standard land value (§ 179 BewG):
// 600 m² × 450 EUR/m² = 270.000 + building 420.000 = 690.000 EUR. Its estate item takes the value.
benvar::Status BaueDemoGrundstueck(ERBStErklAlternative& alt) {
    namespace G = gespeichert;
    const benvar::Status fehler = benvar::Status::Error(-1, "Das Grundstück des Beispiels konnte nicht angelegt werden.");
    auto* plot = NewElement<ERBSNKBBW2>(alt.m_objSetERBBBW2);
    if (!plot) return fehler;
    plot->m_Version = alt.m_Version;
    plot->m_PLZ = "04109";
    plot->m_Ort = "Leipzig";
    plot->m_Strasse = "Lindenstraße";
    plot->m_Hausnummer = "12";
    plot->m_Gemarkung1 = "Leipzig";
    plot->m_Flur1 = "3";
    plot->m_Flurstueck1 = "417/2";
    plot->m_ArtDesGrundstuecks.Setze(G::Grundstuecksfall::Bebaut);
    plot->m_ArtDerBewertung.Setze(G::ArtDerBewertung::Vergleichswert);
    plot->m_Grundstuecksart.Setze(G::Grundstuecksart::EinUndZweifamilienhaus);
    plot->m_VergleichsGebäudepreis = 420000;
    plot->m_bCheckVergleichswertGebaeudeOnly.SetzeJa();
    auto* boden = NewElement<ERBSNKGrundstueck>(plot->m_objSetERBSNKGrundstueck);
    if (!boden) return fehler;
    boden->m_Grundstuecksflaeche = 600;
    boden->m_Bodenrichtwert = 450;
    // A new plot has its building already; a second is never made beside it, and one that cannot
    // be read is no reason to make one.
    auto gehalten = plot->m_objSetERBSNKGebaeude.Fetch(0);
    if (gehalten.Lesefehler()) return fehler;
    ERBSNKGebaeude* haus = gehalten ? gehalten.get() : NewElement<ERBSNKGebaeude>(plot->m_objSetERBSNKGebaeude);
    if (!haus) return fehler;
    haus->m_Bezeichnung = "Einfamilienhaus";
    haus->m_Bezugsfertig = PtDate(1998, 10, 1);
    haus->m_BebauteFlaeche = 210;
    if (auto* raum = NewElement<ERBSNKRaum>(haus->m_objSetERBSNKRaum)) {
        raum->m_Lage = "Erd- und Obergeschoss";
        raum->m_ArtDerNutzung = "Wohnung";
        raum->m_WohnFlaeche = 145;
        raum->m_Wohnzwecke.SetzeJa();
    }
    gehalten.Reset();
    ERBVermoegensgegenstand* item = NeuerGegenstand(alt, "Grundvermögen", 0);
    if (!item) return fehler;
    plot->m_odERBVermoegensgegenstand.SetReference(item);
    alt.m_GVInland.SetzeJa();
    PtDate stichtag = alt.m_Besteuerungszeitpunkt;
    plot->Berechnen(stichtag);
    if (!plot->m_Lesefehler.ok() || alt.CalcGVWertInland() != 0) return fehler;
    return benvar::Status::Ok();
}
}  // namespace

benvar::Status BaueDemofall(ERBStErklAlternative& alt, ERBVerteilungsLauf* lauf) {
    static_cast<StSteuerErklaerungsAlternative*>(alt.GetObject())->SetAlternativenBez("Standard");
    alt.m_Besteuerungszeitpunkt = PtDate(2023, 9, 14);
    alt.m_BetragInEuro = 1;
    alt.m_nSteuerpflicht.Setze(gespeichert::Steuerpflicht::Unbeschraenkt);
    ERBErben* anna = NeuerErwerber(alt, "Berger", "Anna", 1, 2, ERBErben::kEhegatte);
    ERBErben* jonas = NeuerErwerber(alt, "Berger", "Jonas", 1, 4, ERBErben::kKind);
    ERBErben* lea = NeuerErwerber(alt, "Berger", "Lea", 1, 4, ERBErben::kKind);
    ERBErben* maria = NeuerErwerber(alt, "Vogt", "Maria", 0, 0, 11);
    if (!anna || !jonas || !lea || !maria) return benvar::Status::Error(-1, "Die Erwerber des Beispiels konnten nicht angelegt werden.");
    anna->m_Geburtstag = PtDate(1963, 4, 12);
    jonas->m_Geburtstag = PtDate(1995, 5, 10);
    lea->m_Geburtstag = PtDate(2010, 8, 1);
    // A legacy of money to a friend of the family (an other acquisition of hers).
    maria->m_ErwerbAnderer = 30000;

    ERBSt1* st1 = alt.m_pobjERBSt1;
    NeueZeile(alt, alt.m_objSetERBBankguthaben, "Girokonto Sparkasse", 48250.17);
    NeueZeile(alt, alt.m_objSetERBBankguthaben, "Tagesgeld Direktbank", 185000);
    NeueZeile(alt, alt.m_objSetERBAktien, "Wertpapierdepot", 853400);
    NeueZeile(alt, alt.m_objSetERBSteuerschulden, "Einkommensteuer 2023", 6420);
    if (benvar::Status st = BaueDemoGrundstueck(alt); !st.ok()) return st;
    if (st1) {
        NeuesSt1Item(alt, st1->m_odHausrat, "Hausrat", 45000);
        NeuesSt1Item(alt, st1->m_odAndereGegenstaende, "Schmuck", 8000);
    }
    if (benvar::Status st = SetzeBestattungskosten(alt, 11800); !st.ok()) return st;

    // The widow's pension from the deceased's occupational scheme (§ 17 Abs. 1 ErbStG).
    MapBase* m = nullptr;
    if (anna->m_objSetERBVersFb.CreateNewMap(m, true, false) == 0 && m) {
        auto* rente = static_cast<ERBVersFb*>(m);
        rente->m_Anspruchsart = "Witwenrente";
        rente->m_Anstalt = "Versorgungswerk";
        rente->m_wLaufzeit.Setze(ERBVersFb::kLebenslang);
        rente->m_Jahreswert = 9600;
        rente->m_nAnzahlRaten = 12;
        MapBase* p = nullptr;
        if (rente->m_objSetERBSNKWkBezuegePerson.CreateNewMap(p, true, false) == 0 && p) {
            auto* person = static_cast<ERBSNKWkBezuegePerson*>(p);
            person->m_Name = "Berger, Anna";
            person->m_bGeschlecht = 1;  // female
            person->m_Geburtstag = anna->m_Geburtstag;
        }
        rente->Calc(alt.m_Besteuerungszeitpunkt, anna);
    }
    // An earlier gift to Jonas within the ten years (§ 14 ErbStG).
    MapBase* v = nullptr;
    if (alt.m_objSetERBVorschenk.CreateNewMap(v, true, false) == 0 && v) {
        auto* gabe = static_cast<ERBVorschenk*>(v);
        gabe->m_Bezeichnung = "Schenkung Geldbetrag";
        gabe->m_Erwerb = PtDate(2019, 6, 1);
        gabe->m_Steuerwert = 50000;
        gabe->m_Freibetrag = 400000;
        gabe->m_odERBErben.SetReference(jonas);
    }
    VerteileAlle(alt, lauf);
    return benvar::Status::Ok();
}

}  // namespace quemcalc
