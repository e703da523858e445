// The valuation printouts: for every list id and both law sides, on a declaration holding each
// kind of valuation record, the printout names the record the entry means and shows the value
// that reaches its estate item; a value resting on a missing published figure is provisional;
// the caption table covers every member a printout can show.
#include <algorithm>
#include <tuple>

#include "Bewertungsausdruck.h"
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
#include "ERBSNKGrundstueck.h"
#include "ERBSNKKapFord.h"
#include "ERBSNKSt12.h"
#include "ERBSNKSt18.h"
#include "ERBSNKWkBezuege.h"
#include "GespeicherteCodes.h"
#include "GespeichertesWort.h"
#include "ListenFixture.h"
#include "QuemBewertung.h"
#include "QuemListenVorlagen.h"
#include "dervint/StrmFmt.h"
#include "repalt/RepTemplate.h"

namespace {

// The record each list prints under the 2009 law and under the older law ("": nothing). A plot
// prints once, as its valuation sheet under id 39; a business or share valuation under 35 (the
// older law's business statement under 34); a farm of either law under 42 (a 2009-law farm with
// its equipment lines).
struct Bewertungsliste {
    int id;
    const char* neu;
    const char* alt;
};

const std::vector<Bewertungsliste>& Listen() {
    static const std::vector<Bewertungsliste> t = {
        {34, "", "Alpha KG"},
        {35, "Gamma KG", "Beta GmbH"},
        {36, "", ""},
        {37, "", ""},
        {38, "", ""},
        {39, "Leipzig", "Leipzig"},
        {41, "", ""},
        {42, "Neuhof", "Dorfhof"},
        {43, "", ""},
        {44, "", ""},
        {45, "", ""},
        {46, "", ""},
        {47, "", ""},
        {48, "", ""},
        {49, "", ""},
        {50, "", ""},
        {51, "", ""},
        {52, "", ""},
        {53, "", ""},
        {54, "", ""},
        {55, "", ""},
        {56, "", ""},
        {57, "", ""},
        {60, "", ""},
        {61, "Posten 61", "Posten 61"},
        {62, "Posten 62", "Posten 62"},
        {63, "Posten 63", "Posten 63"},
        {64, "Posten 64", "Posten 64"},
        {65, "Posten 65", "Posten 65"},
        {66, "Posten 66", "Posten 66"},
        {67, "Posten 67", "Posten 67"},
        {68, "Posten 68", "Posten 68"},
        {69, "Posten 69", "Posten 69"},
        {70, "Posten 70", "Posten 70"},
        {71, "Posten 71", "Posten 71"},
        {72, "Posten 72", "Posten 72"},
        {73, "Posten 73", "Posten 73"},
        {74, "Posten 74", "Posten 74"},
        {75, "Posten 75", "Posten 75"},
        {76, "Posten 76", "Posten 76"},
        {77, "Posten 77", "Posten 77"},
        {78, "Posten 78", "Posten 78"},
        {79, "Posten 79", "Posten 79"},
        {80, "Posten 80", "Posten 80"},
        {81, "Posten 81", "Posten 81"},
    };
    return t;
}

class Bewertung : public ListenTest {
protected:
    // One record of each kind, each with its estate item (value 1,000 per record's number), and
    // a statement of jointly held assets with one line in each of its sets.
    void Baue() {
        ERBStErklAlternative& a = *m_pAlt;
        quemcalc::NeuerErwerber(a, "Kern", "Ida", 1, 1, 1);
        auto item = [&](const char* name, double wert) { return quemcalc::NeuerGegenstand(a, name, wert); };
        auto* st12 = Neu<ERBSNKSt12>(a.m_objSetERBSt12);
        st12->m_Firmenname = "Alpha KG";
        st12->m_odERBVermoegensgegenstand.SetReference(item("Alpha KG", 100000));
        auto* st18 = Neu<ERBSNKSt18>(a.m_objSetERBSt18);
        st18->m_Firmenname = "Beta GmbH";
        st18->m_odERBVermoegensgegenstand.SetReference(item("Beta GmbH", 50000));
        auto* bv = Neu<ERBSNKBV2009>(a.m_objSetERBSNKBV2009);
        bv->m_Firmenname = "Gamma KG";
        bv->m_odERBVermoegensgegenstand.SetReference(item("Gamma KG", 200000));
        auto* bbw2 = Neu<ERBSNKBBW2>(a.m_objSetERBBBW2);
        bbw2->m_Ort = "Leipzig";
        bbw2->m_Strasse = "Hauptstraße";
        bbw2->m_odERBVermoegensgegenstand.SetReference(item("Grundstück Leipzig", 300000));
        auto* bbw20 = Neu<ERBSNKBBW20>(a.m_objSetERBBBW20);
        bbw20->m_Ort = "Dorfhof";
        bbw20->m_odERBVermoegensgegenstand.SetReference(item("Betrieb Dorfhof", 80000));
        auto* hof = Neu<ERBSNKBBW202009>(a.m_objSetERBSNKBBW202009);
        hof->m_Ort = "Neuhof";
        hof->m_odERBVermoegensgegenstand.SetReference(item("Betrieb Neuhof", 90000));
        const char* linien[] = {"Stall", "Traktor", "Lieferrecht"};
        ERBSNKAnlagenverzeichnisSet* saetze[] = {&hof->m_objSetERBSNKWirtschaftsgebaeude, &hof->m_objSetERBSNKBetriebsmittel,
                                                 &hof->m_objSetERBSNKImmaterielleWG};
        for (int i = 0; i < 3; ++i) {
            auto* l = Neu<ERBSNKAnlagenverzeichnis>(*saetze[i]);
            l->m_Bezeichnung = linien[i];
            l->m_Wert = 1000.0 * (i + 1);
        }
        auto* bbw70 = Neu<ERBSNKBBW70>(a.m_objSetERBSNKBBW70);
        bbw70->m_Bezeichnung = "Gemeinschaft";
        for (int id = 61; id <= 81; ++id) Posten(*bbw70, id);
    }

    // The valuation lists (34 to 60) whose first entry names `name` and has content.
    std::vector<int> Angekuendigt(const std::string& name) {
        std::vector<int> ids;
        for (int id = 34; id <= 60; ++id) {
            CTSBSProtokollInfo info;
            info.m_nListId = id;
            info.m_nEintrag = 0;
            quemdruck::GetCTSBSProtokollInfo(m_pApp, id, info);
            if (info.m_bInhalt && info.m_Bezeichnung.find(name) != std::string::npos) ids.push_back(id);
        }
        return ids;
    }

    void Posten(ERBSNKBBW70& r, int id) {
        const std::string name = "Posten " + std::to_string(id);
        auto aktie = [&](ERBSNKAktieSet& s) {
            auto* x = Neu<ERBSNKAktie>(s);
            x->m_Name = name;
            x->m_Wert = 10.0 * id;
        };
        switch (id) {
            case 61:
                Neu<ERBSNKAuslLaFo>(r.m_objSetERBSNKAuslLaFo)->m_Bezeichnung = name;
                break;
            case 62:
                Neu<ERBSNKAuslGV>(r.m_objSetERBSNKAuslGV)->m_Bezeichnung = name;
                break;
            case 63:
                Neu<ERBSNKAuslBV>(r.m_objSetERBSNKAuslBV)->m_Bezeichnung = name;
                break;
            case 64:
            case 79: {
                auto* k = Neu<ERBSNKKapFord>(id == 64 ? r.m_objSetERBSNKKapFord : r.m_objSetERBSNKSchulden);
                k->m_Bezeichnung = name;
                k->m_Wert = 10.0 * id;
                break;
            }
            case 74:
            case 81: {
                auto* w = Neu<ERBSNKWkBezuege>(id == 74 ? r.m_objSetERBSNKWkBezuege : r.m_objSetERBSNKLasten);
                w->m_Bezeichnung = name;
                w->m_Kapitalwert = 10.0 * id;
                break;
            }
            case 65:
                aktie(r.m_objSetERBSNKSteuererstattung);
                break;
            case 66:
                aktie(r.m_objSetERBSNKStilleBeteiligung);
                break;
            case 67:
                aktie(r.m_objSetERBSNKInlZahlungsmittel);
                break;
            case 68:
                aktie(r.m_objSetERBSNKAuslZahlungsmittel);
                break;
            case 69:
                aktie(r.m_objSetERBSNKFestzinspapiere);
                break;
            case 70:
                aktie(r.m_objSetERBSNKKapitalGesellschaften);
                break;
            case 71:
                aktie(r.m_objSetERBSNKInvestmentzertifikate);
                break;
            case 72:
                aktie(r.m_objSetERBSNKGenossenschaften);
                break;
            case 73:
                aktie(r.m_objSetERBSNKOptionsrechte);
                break;
            case 75:
                aktie(r.m_objSetERBSNKVersicherungen);
                break;
            case 76:
                aktie(r.m_objSetERBSNKEdelmetalle);
                break;
            case 77:
                aktie(r.m_objSetERBSNKKunstgegenstaende);
                break;
            case 78:
                aktie(r.m_objSetERBSNKWeiteresVermoegen);
                break;
            default:
                aktie(r.m_objSetERBSNKSteuerschulden);
                break;
        }
    }
};

// Every id on both law sides: the record of the entry, with the value its estate item holds
// after the computation the list runs (the lines of a set: their own value).
TEST_F(Bewertung, EveryIdPrintsItsRecordWithTheValueReachingItsItem) {
    Baue();
    for (const PtDate datum : {PtDate(2008, 6, 30), PtDate(2014, 6, 30)}) {
        m_pAlt->m_Besteuerungszeitpunkt = datum;
        const bool neu = !(datum < PtDate(2009, 1, 1));
        for (const Bewertungsliste& l : Listen()) {
            const std::string name = neu ? l.neu : l.alt;
            SCOPED_TRACE(std::to_string(l.id) + (neu ? " neu" : " alt"));
            quemdruck::Druck d = quemdruck::Druck::Fehler;
            std::string fehler;
            const std::string text = Einzeilig(Drucke(l.id, 0, &d, &fehler));
            if (name.empty()) {
                EXPECT_EQ(d, quemdruck::Druck::Nichts) << fehler;
                CTSBSProtokollInfo info;
                info.m_nListId = l.id;
                quemdruck::GetCTSBSProtokollInfo(m_pApp, l.id, info);
                EXPECT_FALSE(info.m_bInhalt);
                continue;
            }
            ASSERT_EQ(d, quemdruck::Druck::Gedruckt) << fehler;
            EXPECT_NE(text.find(name), std::string::npos) << text;
            // The value first: that of the estate item, or for a line of a set its own.
            std::vector<bewertung::Zeile> zeilen;
            std::string vorlage;
            ASSERT_TRUE(quemdruck::SammleBewertung(m_pApp, l.id, 0, zeilen, vorlage, fehler)) << fehler;
            ASSERT_GE(zeilen.size(), 2u);
            EXPECT_EQ(zeilen[0].m_Objekt, "Abschnitt");
            EXPECT_TRUE(zeilen[1].m_Text.rfind("Wert", 0) == 0 || zeilen[1].m_Text == "Kapitalwert" || zeilen[1].m_Text == "Gemeiner Wert")
                << zeilen[1].m_Text;
            EXPECT_NE(text.find(zeilen[1].m_Text + " " + zeilen[1].m_Wert), std::string::npos) << text;
        }
    }
}

// A heritable building right valued by the income method on a date in 2023 rests on the
// consumer price index of October 2022 for the management costs, which is not held as published:
// the printout names it and calls the value provisional.
TEST_F(Bewertung, ValueOnAMissingFigureIsProvisional) {
    Baue();
    m_pAlt->m_Besteuerungszeitpunkt = PtDate(2023, 3, 1);
    m_pAlt->m_objSetERBBBW2.ForEach([](ERBSNKBBW2& p) {
        kvtest::Setze(p.m_ArtDesGrundstuecks, gespeichert::ArtDesGrundstuecks::ErbbaurechtOderFremderGrund);
        kvtest::Setze(p.m_ArtDerBewertung, gespeichert::ArtDerBewertung::Ertragswert);
        kvtest::Setze(p.m_SonstigeAngaben, gespeichert::SonstigeAngaben::Erbbaurecht);
        // The income method takes its rates from the plot's kind: a block of flats.
        kvtest::Setze(p.m_Grundstuecksart, gespeichert::Grundstuecksart::Mietwohngrundstueck);
    });
    const std::string text = Einzeilig(Drucke(39));
    EXPECT_NE(text.find("Verbraucherpreisindex Oktober 2022"), std::string::npos) << text;
    EXPECT_NE(text.find("vorläufig"), std::string::npos) << text;
}

// Two plots: each is announced once in the protocol the form print walks (under "Berechnung
// Grundbesitzwert"), and its printout is its valuation sheet: the forms' German labels, the chosen
// texts instead of codes, the steps of the computation with their values; no member names.
TEST_F(Bewertung, APlotPrintsOnceAsItsValuationSheet) {
    Baue();
    m_pAlt->m_Besteuerungszeitpunkt = PtDate(2014, 6, 30);
    auto* dresden = Neu<ERBSNKBBW2>(m_pAlt->m_objSetERBBBW2);
    dresden->m_Ort = "Dresden";
    dresden->m_odERBVermoegensgegenstand.SetReference(quemcalc::NeuerGegenstand(*m_pAlt, "Grundvermögen", 1000));
    // Leipzig: land only, 800 m² at a standard land value of 250 EUR/m².
    m_pAlt->m_objSetERBBBW2.ForEach([](ERBSNKBBW2& p) {
        if (p.m_Ort.Str() != "Leipzig") return;
        kvtest::Setze(p.m_ArtDesGrundstuecks, gespeichert::ArtDesGrundstuecks::Unbebaut);
        p.m_PLZ = "04109";
        auto* flaeche = Neu<ERBSNKGrundstueck>(p.m_objSetERBSNKGrundstueck);
        flaeche->m_Grundstuecksflaeche = 800;
        flaeche->m_Bodenrichtwert = 250;
    });
    int angekuendigt = 0;
    for (int id = 34; id <= 81; ++id) {
        if (id == 60) continue;  // the annex of all values on demand, a list of its own
        for (int eintrag = 0;; ++eintrag) {
            CTSBSProtokollInfo info;
            info.m_nListId = id;
            info.m_nEintrag = eintrag;
            const bool weitere = quemdruck::GetCTSBSProtokollInfo(m_pApp, id, info);
            if (info.m_bInhalt && id >= 37 && id <= 39) {
                ++angekuendigt;
                EXPECT_EQ(id, 39);
            }
            if (!weitere) break;
        }
    }
    EXPECT_EQ(angekuendigt, 2);
    const std::string text = Einzeilig(Drucke(39, 0));
    // Working: Bodenwert 800 m² × 250 EUR/m² = 200.000 EUR (§ 179 BewG).
    for (const char* teil :
         {"Anlage Grundstückswert – Lage", "Ort Leipzig", "Postleitzahl 04109", "Art des Grundstücks unbebautes Grundstück",
          "Fläche (m²) 800", "Bodenrichtwert (EUR/m²) 250,00", "Berechnung", "Bodenwert 200.000,00", "Ermittelter Wert"})
        EXPECT_NE(text.find(teil), std::string::npos) << teil << "\n" << text;
    for (const char* teil : {"m_", "Art Des Grundstücks", "Calc"}) EXPECT_EQ(text.find(teil), std::string::npos) << teil << "\n" << text;
    const std::string zweites = Einzeilig(Drucke(39, 1));
    EXPECT_NE(zweites.find("Ort Dresden"), std::string::npos) << zweites;
    EXPECT_EQ(zweites.find("Leipzig"), std::string::npos) << zweites;
}

// A farm of the 2009 law prints its computation as its valuation sheet: the forms' labels and
// the steps of the computation, no member names.
TEST_F(Bewertung, AFarmPrintsItsValuationSheet) {
    Baue();
    m_pAlt->m_Besteuerungszeitpunkt = PtDate(2014, 6, 30);
    const std::string text = Einzeilig(Drucke(42, 0));
    for (const char* teil : {"Ort Neuhof", "Berechnung", "Ermittelter Wert", "Stall", "Traktor", "Lieferrecht"})
        EXPECT_NE(text.find(teil), std::string::npos) << teil << "\n" << text;
    for (const char* teil : {"m_", "Calc"}) EXPECT_EQ(text.find(teil), std::string::npos) << teil << "\n" << text;
    // Announced once among all valuation lists of the form print.
    EXPECT_EQ(Angekuendigt("Neuhof"), std::vector<int>{42});
}

// A farm of the older law prints once, under its computation list, as its valuation sheet: the
// forms' labels, the chosen texts, the steps with their values, no member names. Printing makes
// no record: the farm holds no leased-land annex before, and none after.
// Working (§ 142 Abs. 2 BewG a.F.): forest up to 10 ha 5 ha = 500 Ar × 0,26 EUR = 130 EUR;
// marginal land 2 ha = 200 Ar × 0,26 EUR = 52 EUR; value of the farm part 182 EUR.
TEST_F(Bewertung, AnOlderLawFarmPrintsOnceAsItsValuationSheetAndMakesNoRecord) {
    Baue();
    m_pAlt->m_Besteuerungszeitpunkt = PtDate(2008, 6, 30);
    int hoefe = 0;
    m_pAlt->m_objSetERBBBW20.ForEach([&](ERBSNKBBW20& h) {
        h.m_PLZ = "29221";
        h.m_Forstflaeche10ha = 5;
        h.m_Geringstland = 2;
        EXPECT_EQ(h.m_pobjERBSNKBBW20a, nullptr);
        ++hoefe;
    });
    ASSERT_EQ(hoefe, 1);
    EXPECT_EQ(Angekuendigt("Dorfhof"), std::vector<int>{42});
    const std::string text = Einzeilig(Drucke(42, 0));
    for (const char* teil :
         {"Anlage land- und forstw. Grundbesitzwert – Lage", "Ort Dorfhof", "Postleitzahl 29221", "Wohnteil und Betriebswohnungen bebaut",
          "Forstfläche bis 10 ha (ha) 5,00", "Geringstland (ha) 2,00", "Berechnung", "Wert des Betriebsteils 182,00", "Ermittelter Wert"})
        EXPECT_NE(text.find(teil), std::string::npos) << teil << "\n" << text;
    for (const char* teil : {"m_", "Calc", "Forstflaeche"}) EXPECT_EQ(text.find(teil), std::string::npos) << teil << "\n" << text;
    // Nobody has answered whether the farm is leased: the sheet prints no answer for the user.
    for (const char* teil : {"Der Betrieb ist verpachtet nein", "Der Betrieb ist verpachtet ja"})
        EXPECT_EQ(text.find(teil), std::string::npos) << teil << "\n" << text;
    m_pAlt->m_objSetERBBBW20.ForEach([](ERBSNKBBW20& h) { EXPECT_EQ(h.m_pobjERBSNKBBW20a, nullptr); });
}

// A business and a share valuation: each is announced once among the valuation lists the form
// print walks, and prints as its valuation sheet with the forms' German labels, no member names.
TEST_F(Bewertung, ABusinessAndAShareValuationPrintOnceAsSheets) {
    Baue();
    struct Fall {
        PtDate datum;
        const char* firma;
        int id;
        const char* label;
    };
    const Fall faelle[] = {
        {PtDate(2014, 6, 30), "Gamma KG", 35, "Firma Gamma KG"},
        {PtDate(2008, 6, 30), "Alpha KG", 34, "Firma Alpha KG"},
        {PtDate(2008, 6, 30), "Beta GmbH", 35, "Firma der Kapitalgesellschaft Beta GmbH"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.firma);
        m_pAlt->m_Besteuerungszeitpunkt = f.datum;
        EXPECT_EQ(Angekuendigt(f.firma), std::vector<int>{f.id});
        const std::string text = Einzeilig(Drucke(f.id, 0));
        for (const char* teil : {f.label, "Berechnung"}) EXPECT_NE(text.find(teil), std::string::npos) << teil << "\n" << text;
        for (const char* teil : {"m_", "Calc"}) EXPECT_EQ(text.find(teil), std::string::npos) << teil << "\n" << text;
    }
}

// Every scalar member of every class a valuation printout shows has its caption in the table.
// A record printed by its members shows a stored answer as its declaration reads it, never its
// word: a plot's "nein" (16) to the lower fair market value prints "nein", its "ja" (1) "ja", an
// open answer (0, or the 17 of both boxes) nothing; a farm's lease question likewise.
TEST_F(Bewertung, AnAnswerPrintsAsItsReadingNotItsWord) {
    Baue();
    const struct {
        int wort;
        const char* text;  // nullptr: no line
    } faelle[] = {{16, "nein"}, {1, "ja"}, {0, nullptr}, {17, nullptr}};
    for (const auto& f : faelle) {
        auto* p = Neu<ERBSNKBBW2>(m_pAlt->m_objSetERBBBW2);
        kvtest::Setze(p->m_GemeinerWert, f.wort);
        auto* hof = Neu<ERBSNKBBW20>(m_pAlt->m_objSetERBBBW20);
        kvtest::Setze(hof->m_Verpachtet, f.wort);
        for (const auto& [satz, layout, glied] :
             {std::tuple<MapBase*, const kordavel::MapLayout*, const char*>{p, &ERBSNKBBW2::Layout(), "m_GemeinerWert"},
              {hof, &ERBSNKBBW20::Layout(), "m_Verpachtet"}}) {
            std::vector<bewertung::Zeile> z;
            bewertung::Mitglieder(*satz, *layout, z);
            const std::string beschriftung = bewertung::Beschriftung(layout->className, glied);
            const auto zeile = std::find_if(z.begin(), z.end(), [&](const bewertung::Zeile& l) { return l.m_Text == beschriftung; });
            if (f.text) {
                ASSERT_NE(zeile, z.end()) << glied << " " << f.wort;
                EXPECT_EQ(zeile->m_Wert, f.text) << glied << " " << f.wort;
            } else {
                EXPECT_EQ(zeile, z.end()) << glied << " " << f.wort;
            }
        }
    }
}

TEST(BewertungsBeschriftungen, CoverEveryPrintedMember) {
    const kordavel::MapLayout* layouts[] = {
        &ERBSNKSt12::Layout(),     &ERBSNKSt18::Layout(),      &ERBSNKBV2009::Layout(), &ERBSNKBBW2::Layout(),
        &ERBSNKBBW20::Layout(),    &ERBSNKBBW202009::Layout(), &ERBSNKBBW70::Layout(),  &ERBSNKAnlagenverzeichnis::Layout(),
        &ERBSNKAuslLaFo::Layout(), &ERBSNKAuslGV::Layout(),    &ERBSNKAuslBV::Layout(), &ERBSNKAktie::Layout(),
        &ERBSNKKapFord::Layout(),  &ERBSNKWkBezuege::Layout()};
    for (const kordavel::MapLayout* l : layouts) {
        std::vector<std::string> ohne;
        EXPECT_TRUE(bewertung::AlleBeschriftet(*l, ohne)) << l->className << ": " << (ohne.empty() ? "" : ohne.front());
    }
    EXPECT_EQ(bewertung::Beschriftung("ERBSNKBBW202009", "m_GrundbesitzwertBeguenstigt"), "Grundbesitzwert Begünstigt");
}

// Every template a valuation list names can be loaded (the "DM" variant of id 38 included).
TEST(BewertungsVorlagen, EveryNameLoads) {
    RegistriereListenvorlagen();
    for (const std::string& name : quemdruck::BewertungsVorlagen()) {
        std::string fehler;
        EXPECT_NE(RepTemplate::Load(name, fehler), nullptr) << name << ": " << fehler;
    }
}

}  // namespace
