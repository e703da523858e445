// The gift module's printing as the host drives it: the catalogue of ids 0 to 67 (caption,
// content, further records) on an empty and a rich gift under a 2008, a 2009 and no date, and
// the print of each entry to a PDF whose text the tests read; the page breaks of a list; the
// relief list; the fee-proposal header and the office-stamp date.
//
// Longer on purpose: every print case reads the same empty and rich gifts under the same three
// dates, which one fixture builds.
#include <sys/stat.h>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "ERBSNKAktie.h"
#include "ERBSNKBBW1.h"
#include "ERBSNKBBW20.h"
#include "ERBSNKBBW202009.h"
#include "ERBSNKBV2009.h"
#include "ERBSNKErwerber.h"
#include "ERBSNKKapFord.h"
#include "ERBSNKMatchVersion.h"
#include "ERBSNKSW2009.h"
#include "ERBSNKSt18.h"
#include "ERBSNKVorschenk.h"
#include "ERBSNKWkBezuege.h"
#include "ERBSNKWkBezuegePerson.h"
#include "GespeichertesWort.h"
#include "HostAuftraege.h"
#include "ListenTabellePruefung.h"
#include "MandantenSchenkung.h"
#include "PalvornFixture.h"
#include "PalvornListen.h"
#include "PdfText.h"
#include "SchenkPerson.h"
#include "dervint/StrmFmt.h"
#include "kavrel/SteuerModul.h"
#include "morvane/TToolBase.h"
#include "repalt/Repalt.h"

namespace {

bool Existiert(const std::string& pfad) {
    struct stat sb {};
    return stat(pfad.c_str(), &sb) == 0;
}

class PalvornDruckTest : public PalvornTest {
protected:
    void Beginne(const PtDate& datum) {
        PalvornSkript::s_Aktion = Wahl::Neu;
        Activated();
        m_pAlt = m_pApp->GetSchenkStErklAlternative();
        ASSERT_NE(m_pAlt, nullptr);
        m_pApp->GetMandantenSchenkung()->m_BeschenkterName = "Kind";
        m_pApp->GetMandantenSchenkung()->m_BeschenkterVorname = "Eins";
        m_pAlt->m_SchenkungsDatum = datum;
    }
    // Every cell list `id` fills is a column of the table row the gift prints it by.
    void PruefeZellen(int id) {
        ListenInhalt l;
        ASSERT_TRUE(palvorndruck::SammleSchenkListe(id, m_pApp, l)) << l.m_Fehler;
        for (const auto& d : palvorndruck::SchenkListentabelle()) {
            if (d.m_nId != id || (d.m_Sammle.m_Gilt && !d.m_Sammle.m_Gilt(m_pApp, m_pAlt))) continue;
            EXPECT_EQ(d.m_Vorlage, palvorndruck::SchenkListenVorlage(id, m_pApp));
            for (const std::string& b : listenpruefung::GegenZeile(d, l)) ADD_FAILURE() << b;
            return;
        }
        ADD_FAILURE() << "Liste " << id << " ohne Zeile der Tabelle";
    }
    // One record in every list of the gift, each naming its list by a marker text ("Zeile<id>").
    void Fuelle() {
        SchenkStErklAlternative& a = *m_pAlt;
        auto aktie = [](ERBSNKAktieSet& set, const char* name, double wert) {
            ERBSNKAktie* x = set.AddNew();
            x->m_Name = name;
            x->m_Wert = wert;
        };
        a.m_objSetLaFo.AddNew()->m_Bezeichnung = "Zeile1";
        aktie(a.m_objSetERBSNKAktie, "Zeile2", 1000);
        aktie(a.m_objSetBankguthaben, "Zeile3", 2000);
        aktie(a.m_objSetBausparguthaben, "Zeile4", 3000);
        aktie(a.m_objSetZinsen, "Zeile7", 4000);
        aktie(a.m_objSetSonstForderungen, "Zeile8", 5000);
        aktie(a.m_objSetVersicherungen, "Zeile9", 6000);
        for (auto [set, name] : {std::pair{&a.m_objSetKapForderungen, "Zeile5"}, std::pair{&a.m_objSetUebernVerb, "Zeile12"},
                                 std::pair{&a.m_objSetGegenleistung2012, "Zeile13"}}) {
            ERBSNKKapFord* k = set->AddNew();
            k->m_Bezeichnung = name;
            k->m_Nennbetrag = 10000;
            k->m_WertManuell = 10000;
        }
        a.m_objSetGegenleistungen.AddNew()->m_Bezeichnung = "Zeile13";
        for (auto [set, name] : {std::pair{&a.m_objSetWkBezuege, "Zeile10"}, std::pair{&a.m_objSetLeistAuflagen, "Zeile14"},
                                 std::pair{&a.m_objSetNutzAuflagen, "Zeile16"}}) {
            ERBSNKWkBezuege* w = set->AddNew();
            w->m_Bezeichnung = name;
            w->m_wLaufzeit.Setze(ERBSNKWkBezuege::kUnbestimmt);
            w->m_JahreswertManuell = 1200;
        }
        ERBSNKVorschenk* v = a.m_objSetERBSNKVorschenk.AddNew();
        v->m_Bezeichnung = "Zeile18";
        v->m_Steuerwert = 7000;
        kvtest::Setze(a.m_bFamilienwohnheim, 1);
        a.m_Familienwohnheim = 300000;
        // Separate determinations: a plot, a farm of each law, a statement or business, shares.
        ERBSNKBBW2* p = nullptr;
        m_Ui.m_ModalResults.push_back(IDOK);
        ASSERT_EQ(m_pApp->OnNewBBW2(p), 0);
        p->m_Ort = "Musterstadt";
        kvtest::Setze(p->m_ArtDesGrundstuecks, 1);
        p->m_Zaehler = p->m_Nenner = 1;
        p->m_GrundstueckswertManuell = 250000;
        ASSERT_EQ(m_pApp->OnStoreBBW2(p), 0);
        ERBSNKSt12* s = nullptr;
        ASSERT_EQ(m_pApp->OnNewSt12(s), 0);
        s->m_Firmenname = "Firma";
        s->m_WarenBewG = 80000;
        ASSERT_EQ(m_pApp->OnStoreSt12(s), 0);
        auto* b = new ERBSNKBV2009(m_pApp->GetDatabase());
        ASSERT_EQ(m_pApp->OnNewBetriebsvermoegen(b), 0);
        b->m_Firmenname = "Betrieb";
        b->m_pobjERBSNKSW2009 = new ERBSNKSW2009(m_pApp->GetDatabase());
        ASSERT_EQ(m_pApp->OnNewSubstanzwert(b->m_pobjERBSNKSW2009), 0);
        b->m_objERBSNKBBW1.m_objSetERBSNKErwerber.AddNew()->m_Name = "Kind";
        ASSERT_EQ(m_pApp->OnStoreBetriebsvermoegen(b), 0);
        ERBSNKBBW70* g = new ERBSNKBBW70(m_pApp->GetDatabase());
        ASSERT_EQ(m_pApp->OnNewBBW70(g), 0);
        g->m_Bezeichnung = "Gesamthand";
        g->m_objSetERBSNKKapFord.AddNew()->m_Bezeichnung = "Forderung";
        ASSERT_EQ(m_pApp->OnStoreBBW70(g), 0);
    }
    // Beside the rich gift's records: a farm of each law, a share valuation and a second business
    // of the 2009 law valued by appraisal (the first takes its value from sales).
    void FuelleBewertungen() {
        Fuelle();
        ERBSNKBBW20* hof = nullptr;
        m_Ui.m_ModalResults.push_back(IDOK);
        ASSERT_EQ(m_pApp->OnNewBBW20(hof), 0);
        hof->m_Ort = "Zuckerhof";
        hof->m_Forstflaeche10ha = 5;
        ASSERT_EQ(m_pApp->OnStoreBBW20(hof), 0);
        auto* neu = new ERBSNKBBW202009(m_pApp->GetDatabase());
        ASSERT_EQ(m_pApp->OnNewBBW202009(neu), 0);
        neu->m_Ort = "Neuhof";
        ASSERT_EQ(m_pApp->OnStoreBBW202009(neu), 0);
        auto* k = new ERBSNKSt18(m_pApp->GetDatabase());
        ASSERT_EQ(m_pApp->OnNewSt18(k), 0);
        k->m_Firmenname = "Anteile";
        ASSERT_EQ(m_pApp->OnStoreSt18(k), 0);
        auto* b = new ERBSNKBV2009(m_pApp->GetDatabase());
        ASSERT_EQ(m_pApp->OnNewBetriebsvermoegen(b), 0);
        b->m_Firmenname = "Gutachten";
        b->m_ArtDerErmittlung.SetzeGespeichertesWort(512);
        ASSERT_EQ(m_pApp->OnStoreBetriebsvermoegen(b), 0);
    }
    CTSBSProtokollInfo Info(int id, int eintrag = 0) {
        CTSBSProtokollInfo info;
        info.m_nListId = id;
        info.m_nEintrag = eintrag;
        m_bWeitere = m_pApp->GetCTSBSProtokollInfo(id, info);
        return info;
    }
    // Prints entry `info`; the PDF's text, empty when nothing was printed.
    std::string Drucke(CTSBSProtokollInfo info) {
        PrinterInfo p;
        p.m_PdfDatei = m_Dir + "/liste" + std::to_string(info.m_nListId) + "_" + std::to_string(++m_nDrucke) + ".pdf";
        EXPECT_TRUE(m_pApp->PrintWindow(false, info, p)) << info.m_nListId << " " << info.m_Meldung;
        return Existiert(p.m_PdfDatei) ? PdfText(p.m_PdfDatei) : std::string();
    }

    SchenkStErklAlternative* m_pAlt = nullptr;
    bool m_bWeitere = false;
    int m_nDrucke = 0;
};

// The lists whose print shows a row marker of the rich gift ("Zeile<id>"); the calculation
// printouts show the record's name too.
const std::set<int> kMitMarke = {1, 2, 3, 4, 5, 7, 8, 9, 10, 12, 13, 14, 16, 18};

TEST_F(PalvornDruckTest, EveryIdOnAnEmptyAndARichGiftAnnouncesWhatItPrints) {
    const struct {
        const char* name;
        PtDate datum;
    } daten[] = {{"2008", PtDate(2008, 6, 30)}, {"2009", PtDate(2009, 6, 30)}, {"ohne Datum", PtDate()}};
    for (bool reich : {false, true}) {
        for (const auto& d : daten) {
            SCOPED_TRACE(std::string(reich ? "reich " : "leer ") + d.name);
            Beginne(d.datum);
            if (reich) Fuelle();
            for (int id = 0; id <= 68; ++id) {
                SCOPED_TRACE(id);
                const CTSBSProtokollInfo info = Info(id);
                if (id == 26 || id > 67) {
                    EXPECT_FALSE(info.m_bInhalt);
                    EXPECT_EQ(info.m_Bezeichnung, "SchenkSt1");
                    EXPECT_FALSE(m_bWeitere);
                    EXPECT_EQ(Drucke(info), "");
                    continue;
                }
                EXPECT_FALSE(info.m_Ueberschrift.empty());
                // Every set holds at most one record here: no further record follows.
                EXPECT_FALSE(m_bWeitere);
                if (id == 0) {
                    EXPECT_EQ(info.m_Ueberschrift, "Berechnungsprotokoll");
                    EXPECT_FALSE(info.m_bInhalt);
                    continue;
                }
                if (!reich && id != 46) {
                    EXPECT_FALSE(info.m_bInhalt);
                }
                const std::string text = Drucke(info);
                // A column is headed by what it shows, never by its template cell's name.
                EXPECT_EQ(text.find("Spalte"), std::string::npos) << text;
                const bool eigene = id <= 19 || id == 42;
                if (!eigene) {
                    EXPECT_EQ(!text.empty(), info.m_bInhalt) << "an annex prints exactly when announced";
                }
                if (info.m_bInhalt) {
                    EXPECT_FALSE(text.empty()) << "announced with content, nothing printed";
                }
                if (reich && eigene) PruefeZellen(id);
                if (reich && kMitMarke.count(id)) {
                    EXPECT_TRUE(info.m_bInhalt);
                    EXPECT_NE(text.find("Zeile" + std::to_string(id)), std::string::npos) << text;
                }
                if (!reich && eigene) {
                    EXPECT_EQ(text.find("Zeile"), std::string::npos);
                }
            }
            CloseApp();
        }
    }
}

// The gift's list table against the templates as the module loads them from the build tree:
// every column a list fills is a cell of its template, and the reverse.
TEST(SchenkListentabelle, JedeZeilePasstZuIhrerVorlage) {
    palvorndruck::RegistriereSchenkVorlagen();
    for (const std::string& b : listenpruefung::GegenVorlagen(palvorndruck::SchenkListentabelle())) ADD_FAILURE() << b;
    std::set<int> ids;
    for (const auto& d : palvorndruck::SchenkListentabelle()) {
        ids.insert(d.m_nId);
        EXPECT_NE(d.m_Sammle.m_Sammle, nullptr) << d.m_nId;
        EXPECT_TRUE(palvorndruck::IstSchenkListe(d.m_nId));
    }
    // Lists 1 to 19 and the relief list 42.
    EXPECT_EQ(ids.size(), 20u);
    for (int id : {0, 20, 41, 43}) EXPECT_FALSE(palvorndruck::IstSchenkListe(id)) << id;
}

// The batch print of the gift on the host's job runner. The form print walks the catalogue and
// prints every entry announced with content into one PDF, each list's rows in it; the annex
// sheets print the annexes of the separate valuations (ids 20 to 67 without the relief list 42)
// and none of the gift's own lists.
TEST_F(PalvornDruckTest, BatchPrintOfTheGiftGivesOnePdf) {
    Beginne(PtDate(2008, 6, 30));
    Fuelle();
    int alle = 0, anlagen = 0;
    for (int id = 1; id <= 67; ++id)
        for (int eintrag = 0;; ++eintrag) {
            if (Info(id, eintrag).m_bInhalt) {
                ++alle;
                if (id >= 20 && id != 42) ++anlagen;
            }
            if (!m_bWeitere) break;
        }
    // The rich gift has rows in every own list but the relief list, and annexes of the plot, the
    // statement and the jointly held assets.
    ASSERT_GE(anlagen, 3);
    ASSERT_GT(alle, anlagen + 15);

    const std::string formulare = m_Dir + "/formulardruck.pdf";
    const HostAuftrag a = StarteHostAuftrag(m_pApp, "varnel-job://jk?mandant=4711?prjid=1?vj=0?menuid=44444", formulare);
    ASSERT_EQ(a.m_nRc, kBefehlAusgefuehrt) << a.m_Meldung;
    // After the lists the forms: the main return, the older relief annex of the recipient (the
    // gift of 2008 holds a business and shares) and the counter-performances form.
    EXPECT_EQ(a.m_nEintraege, alle + 3);
    EXPECT_EQ(a.m_Datei, formulare);
    const std::string text = PdfText(formulare);
    EXPECT_NE(text.find("Anlage Steuerentlastungen"), std::string::npos);
    for (int id : kMitMarke) EXPECT_NE(text.find("Zeile" + std::to_string(id)), std::string::npos) << id;
    EXPECT_NE(text.find("Musterstadt"), std::string::npos);
    EXPECT_NE(text.find("Gesamthand"), std::string::npos);
    EXPECT_GE(PdfSeitenzahl(formulare), alle);
    EXPECT_EQ(PdfTitel(formulare), "Formulardruck");

    const std::string blaetter = m_Dir + "/anlageblaetter.pdf";
    const HostAuftrag b = StarteHostAuftrag(m_pApp, "varnel-job://jk?mandant=4711?prjid=1?vj=0?menuid=45454", blaetter);
    ASSERT_EQ(b.m_nRc, kBefehlAusgefuehrt) << b.m_Meldung;
    EXPECT_EQ(b.m_nEintraege, anlagen);
    const std::string anlagentext = PdfText(blaetter);
    EXPECT_NE(anlagentext.find("Musterstadt"), std::string::npos);
    EXPECT_NE(anlagentext.find("Gesamthand"), std::string::npos);
    EXPECT_EQ(anlagentext.find("Zeile"), std::string::npos) << "no own list among the annex sheets";
    EXPECT_EQ(PdfTitel(blaetter), "Anlageblätter");
}

// The protocol captions of the gift's own lists, each list's name in the list table (the 2012
// counter-performances under the same caption as the older ones).
TEST_F(PalvornDruckTest, CaptionsOfTheOwnLists) {
    const std::map<int, std::string> erwartet = {{0, "Berechnungsprotokoll"},
                                                 {1, "Land-/Forstwirt. Vermögen"},
                                                 {2, "Wertpapiere"},
                                                 {3, "Bankguthaben"},
                                                 {4, "Bausparguthaben"},
                                                 {5, "Kapitalforderungen"},
                                                 {6, "Berechnung Kapitalforderungen"},
                                                 {7, "Zinsen"},
                                                 {8, "Sonstige Forderungen"},
                                                 {9, "Versicherungen"},
                                                 {10, "Wiederkehrende Bezüge"},
                                                 {11, "Berechnung Wiederkehrende Bezüge"},
                                                 {12, "Übernommene Verbindlichkeiten"},
                                                 {13, "Gegenleistungen"},
                                                 {14, "Leistungsauflagen"},
                                                 {15, "Berechnung Leistungsauflagen"},
                                                 {16, "Nutzungsauflagen"},
                                                 {17, "Berechnung Nutzungsauflagen"},
                                                 {18, "Schenkungen an den Erwerber"},
                                                 {19, "Bemerkungen/Anträge"},
                                                 {42, "Anlageblatt Steuerentlastungen"}};
    for (const PtDate& datum : {PtDate(2008, 6, 30), PtDate(2013, 6, 30)}) {
        Beginne(datum);
        for (const auto& [id, titel] : erwartet) EXPECT_EQ(Info(id).m_Ueberschrift, titel) << id;
        CloseApp();
    }
}

// Captions of the table and the one built from two strings; the label of a per-record entry.
TEST_F(PalvornDruckTest, CaptionsAndLabels) {
    Beginne(PtDate(2008, 6, 30));
    Fuelle();
    EXPECT_EQ(Info(15).m_Ueberschrift, "Berechnung Leistungsauflagen");
    EXPECT_EQ(Info(17).m_Ueberschrift, "Berechnung Nutzungsauflagen");
    EXPECT_EQ(Info(12).m_Ueberschrift, "Übernommene Verbindlichkeiten");
    EXPECT_EQ(Info(18).m_Ueberschrift, "Schenkungen an den Erwerber");
    const CTSBSProtokollInfo plot = Info(25);
    EXPECT_EQ(plot.m_Ueberschrift, "Berechnung Grundbesitzwert");
    EXPECT_EQ(plot.m_Bezeichnung, "BBW1 - Musterstadt");
    EXPECT_EQ(Info(20).m_Bezeichnung, "SchenkSt12 - Firma");
    const CTSBSProtokollInfo b = Info(46);
    EXPECT_EQ(b.m_Ueberschrift, "Anlage Angaben zu Bedarfswerten");
    EXPECT_EQ(b.m_Bezeichnung, "Erb 63");
    // Each value on demand prints as its record's valuation sheet under its own list.
    EXPECT_FALSE(b.m_bInhalt);
    const CTSBSProtokollInfo g = Info(50);
    EXPECT_EQ(g.m_Bezeichnung, "Vermögen und Schulden - Gesamthand");
    EXPECT_TRUE(g.m_bInhalt);
    EXPECT_FALSE(Info(51).m_bInhalt);
}

// The older law's business statement and the 2009 law's business: each is announced once among
// the annexes the form print walks, and prints as its valuation sheet with the forms' German
// labels and the steps of its computation, no member names.
TEST_F(PalvornDruckTest, ABusinessPrintsOnceAsItsValuationSheet) {
    const struct {
        PtDate datum;
        const char* firma;
        int id;
    } faelle[] = {{PtDate(2008, 6, 30), "Firma", 20}, {PtDate(2014, 6, 30), "Betrieb", 21}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.firma);
        Beginne(f.datum);
        Fuelle();
        std::vector<int> ids;
        for (int id = 20; id <= 46; ++id) {
            const CTSBSProtokollInfo info = Info(id);
            if (info.m_bInhalt && info.m_Bezeichnung.find(f.firma) != std::string::npos) ids.push_back(id);
        }
        EXPECT_EQ(ids, std::vector<int>{f.id});
        // pdftotext puts the cells of a row apart by several blanks: cut each run to one.
        std::string text;
        for (char c : Drucke(Info(f.id)))
            if (!(c == ' ' && !text.empty() && text.back() == ' ')) text += c;
        for (const std::string& teil : {std::string("Firma ") + f.firma, std::string("Berechnung")})
            EXPECT_NE(text.find(teil), std::string::npos) << teil << "\n" << text;
        for (const char* teil : {"m_", "Calc"}) EXPECT_EQ(text.find(teil), std::string::npos) << teil << "\n" << text;
        CloseApp();
    }
}

// A farm of the older law prints once, under its computation (28), as its valuation sheet: the
// forms' labels, the chosen texts, the steps with their values, no member names; printing makes
// no record (the farm holds no leased-land annex before, and none after).
// Working (§ 142 Abs. 2 BewG a.F.): forest up to 10 ha 5 ha = 500 Ar × 0,26 EUR = 130 EUR;
// marginal land 2 ha = 200 Ar × 0,26 EUR = 52 EUR; value of the farm part 182 EUR.
TEST_F(PalvornDruckTest, AnOlderLawFarmPrintsOnceAsItsValuationSheetAndMakesNoRecord) {
    Beginne(PtDate(2008, 6, 30));
    ERBSNKBBW20* hof = nullptr;
    m_Ui.m_ModalResults.push_back(IDOK);
    ASSERT_EQ(m_pApp->OnNewBBW20(hof), 0);
    ASSERT_NE(hof, nullptr);
    hof->m_Ort = "Zuckerhof";
    hof->m_PLZ = "29221";
    hof->m_Forstflaeche10ha = 5;
    hof->m_Geringstland = 2;
    ASSERT_EQ(m_pApp->OnStoreBBW20(hof), 0);
    auto ohneZupacht = [&] {
        int n = 0;
        m_pAlt->m_objSetERBSNKBBW20.ForEach([&](ERBSNKBBW20& h) {
            EXPECT_EQ(h.m_pobjERBSNKBBW20a, nullptr);
            ++n;
        });
        EXPECT_EQ(n, 1);
    };
    ohneZupacht();
    std::vector<int> ids;
    for (int id = 20; id <= 46; ++id) {
        const CTSBSProtokollInfo info = Info(id);
        if (info.m_bInhalt && info.m_Bezeichnung.find("Zuckerhof") != std::string::npos) ids.push_back(id);
    }
    EXPECT_EQ(ids, std::vector<int>{28});
    std::string text;
    for (char c : Drucke(Info(28)))
        if (!(c == ' ' && !text.empty() && text.back() == ' ')) text += c;
    for (const char* teil :
         {"Anlage land- und forstw. Grundbesitzwert – Lage", "Ort Zuckerhof", "Postleitzahl 29221", "Forstfläche bis 10 ha (ha) 5,00",
          "Geringstland (ha) 2,00", "Berechnung", "Wert des Betriebsteils 182,00", "Ermittelter Wert"})
        EXPECT_NE(text.find(teil), std::string::npos) << teil << "\n" << text;
    // The lease question was not answered on the new farm: no answer is printed for it.
    EXPECT_EQ(text.find("Der Betrieb ist verpachtet"), std::string::npos) << text;
    for (const char* teil : {"m_", "Calc", "Forstflaeche"}) EXPECT_EQ(text.find(teil), std::string::npos) << teil << "\n" << text;
    ohneZupacht();
    CloseApp();
}

// The catalogue of the valuation printouts (20 to 67) on a gift with a plot, a farm of each law,
// a business statement and two businesses of the 2009 law, a share valuation and a statement of
// jointly held assets: per id the caption and label of entry 0 under the older law (2008) and the
// 2009 law (2014). A caption is the printout's; a label names the record of its set under the law
// of the gift's date; ids 26 and 68 answer nothing.
TEST_F(PalvornDruckTest, CatalogueOfTheValuationPrintouts) {
    const char* const st12 = "SchenkSt12 - Firma";
    const char* const st18 = "SchenkSt18 - Anteile";
    const char* const bv = "BV - Betrieb";
    const char* const hof = "BBW20 - Zuckerhof";
    const char* const hof9 = "BBW202009 - Neuhof";
    const char* const bbw70 = "Vermögen und Schulden - Gesamthand";
    const struct {
        int id;
        const char* titelAlt;
        const char* bezeichnungAlt;
        const char* titelNeu;
        const char* bezeichnungNeu;
    } faelle[] = {
        {20, "Betriebsvermögen Erwerber", st12, "Betriebsvermögen Erwerber", bv},
        {21, "Anteilsbewertung Erwerber", st18, "Betriebsvermögen Erwerber", bv},
        {22, "Anteilsbewertung Verkäufe", st18, "Betriebsvermögen Verkäufe", bv},
        {23, "Grundbesitzwert Erwerber", "BBW2 - Musterstadt", "Grundbesitzwert Erwerber", "BBW2 - Musterstadt"},
        {24, "Berechnung Bodenwert", "BBW2 - Musterstadt", "Berechnung Bodenwert", "BBW2 - Musterstadt"},
        {25, "Berechnung Grundbesitzwert", "BBW1 - Musterstadt", "Berechnung Grundbesitzwert", "BBW1 - Musterstadt"},
        {26, "", "SchenkSt1", "", "SchenkSt1"},
        {27, "Grundbesitzwert Erwerber", "ErbBBW1 - Zuckerhof", "Grundbesitzwert Erwerber", "ErbBBW1 - Neuhof"},
        {28, "LaFo - Berechnung Grundbesitzwert", hof, "LaFo - Berechnung Grundbesitzwert", hof9},
        {29, "LaFo - Wert des Betriebsteils", hof, "LaFo - Wert des Betriebsteils", hof9},
        {30, "LaFo - Wert des Wohnteils", hof, "LaFo - Wert des Wohnteils", hof9},
        {31, "LaFo - Wert der Betriebswohnung(en)", hof, "LaFo - Wert der Betriebswohnung(en)", hof9},
        {32, "LaFo - Zu- und Verpachtung", hof, "LaFo - Zu- und Verpachtung", hof9},
        {33, "LaFO - Grundbesitzwert Erbbaurecht", hof, "LaFO - Grundbesitzwert Erbbaurecht", hof9},
        {34, "LaFo - Vereinfachte Bewertung", hof, "LaFo - Vereinfachte Bewertung", hof9},
        {35, "LaFo - Wirtschaftsgebäude", hof, "LaFo - Wirtschaftsgebäude", hof9},
        {36, "LaFo - Betriebsmittel", hof, "LaFo - Betriebsmittel", hof9},
        {37, "LaFo - Immaterielle Wirtschaftsgüter", hof, "LaFo - Immaterielle Wirtschaftsgüter", hof9},
        {38, "LaFo - Aufteilung Grundbesitzwert", hof, "LaFo - Aufteilung Grundbesitzwert", hof9},
        {39, "Anlageblatt Betriebsvermögen", st12, "Anlageblatt Betriebsvermögen", bv},
        {40, "Anlageblatt AUF", "SchenkSt12 - SchenkSt13 - Firma", "Anlageblatt AUF", bv},
        {41, "Anlageblatt Anteilsbewertung", st18, "Anlageblatt Betriebsvermögen", bv},
        {43, "Anlageblatt enthaltene Vermögen", st12, "Anlageblatt enthaltene Vermögen", bv},
        {44, "Anlageblatt junges Verwaltungsvermögen", st18, "Anlageblatt junges Verwaltungsvermögen", bv},
        {45, "Berechnung begünstigtes Betriebsvermögen", st18, "Berechnung begünstigtes Betriebsvermögen", bv},
        {46, "Anlage Angaben zu Bedarfswerten", "Erb 63", "Anlage Angaben zu Bedarfswerten", "Erb 63"},
        {47, "Anlageblatt ausländisches LaFo-Vermögen", bbw70, "Anlageblatt ausländisches LaFo-Vermögen", bbw70},
        {48, "Anlageblatt ausländisches Grundvermögen", bbw70, "Anlageblatt ausländisches Grundvermögen", bbw70},
        {49, "Anlageblatt ausländisches Betriebsvermögen", bbw70, "Anlageblatt ausländisches Betriebsvermögen", bbw70},
        {50, "Anlageblatt Kapitalforderungen", bbw70, "Anlageblatt Kapitalforderungen", bbw70},
        {51, "Anlageblatt Steuererstattungsansprüche", bbw70, "Anlageblatt Steuererstattungsansprüche", bbw70},
        {52, "Anlageblatt Forderungen aus stiller Beteiligung", bbw70, "Anlageblatt Forderungen aus stiller Beteiligung", bbw70},
        {53, "Anlageblatt inländische Zahlungsmittel und Guthaben", bbw70, "Anlageblatt inländische Zahlungsmittel und Guthaben", bbw70},
        {54, "Anlageblatt ausländische Zahlungsmittel und Guthaben", bbw70, "Anlageblatt ausländische Zahlungsmittel und Guthaben", bbw70},
        {55, "Anlageblatt Festverzinsliche Wertpapiere", bbw70, "Anlageblatt Festverzinsliche Wertpapiere", bbw70},
        {56, "Anlageblatt notierte Anteile an Kapitalgesellschaften", bbw70, "Anlageblatt notierte Anteile an Kapitalgesellschaften",
         bbw70},
        {57, "Anlageblatt Investmentzertifikate", bbw70, "Anlageblatt Investmentzertifikate", bbw70},
        {58, "Anlageblatt Geschäftsguthaben bei Genossenschaften", bbw70, "Anlageblatt Geschäftsguthaben bei Genossenschaften", bbw70},
        {59, "Anlageblatt Options- und Bezugsrechte", bbw70, "Anlageblatt Options- und Bezugsrechte", bbw70},
        {60, "Anlageblatt Renten und wiederkehrende Bezüge", bbw70, "Anlageblatt Renten und wiederkehrende Bezüge", bbw70},
        {61, "Anlageblatt Lebens- und Kapitalversicherungen", bbw70, "Anlageblatt Lebens- und Kapitalversicherungen", bbw70},
        {62, "Anlageblatt Edelmetalle, Edelsteine, etc.", bbw70, "Anlageblatt Edelmetalle, Edelsteine, etc.", bbw70},
        {63, "Anlageblatt Kunstgegenstände und Sammlungen", bbw70, "Anlageblatt Kunstgegenstände und Sammlungen", bbw70},
        {64, "Anlageblatt weiteres Vermögen", bbw70, "Anlageblatt weiteres Vermögen", bbw70},
        {65, "Anlageblatt Schulden", bbw70, "Anlageblatt Schulden", bbw70},
        {66, "Anlageblatt Steuerschulden", bbw70, "Anlageblatt Steuerschulden", bbw70},
        {67, "Anlageblatt Lasten aus Renten und wiederkehrenden Nutzungen und Leistungen", bbw70,
         "Anlageblatt Lasten aus Renten und wiederkehrenden Nutzungen und Leistungen", bbw70},
        {68, "", "SchenkSt1", "", "SchenkSt1"},
    };
    for (const bool neu : {false, true}) {
        SCOPED_TRACE(neu ? "2014" : "2008");
        Beginne(neu ? PtDate(2014, 6, 30) : PtDate(2008, 6, 30));
        FuelleBewertungen();
        for (const auto& f : faelle) {
            SCOPED_TRACE(f.id);
            const CTSBSProtokollInfo info = Info(f.id);
            EXPECT_EQ(info.m_Ueberschrift, neu ? f.titelNeu : f.titelAlt);
            EXPECT_EQ(info.m_Bezeichnung, neu ? f.bezeichnungNeu : f.bezeichnungAlt);
            // Two businesses under the 2009 law: a further entry follows the first of their sets.
            const bool bv2009 = neu && std::string(f.bezeichnungNeu) == bv;
            EXPECT_EQ(m_bWeitere, bv2009);
            if (bv2009) {
                // The second business takes its value by appraisal: its annex 39 is that of its
                // net asset value.
                const CTSBSProtokollInfo zweite = Info(f.id, 1);
                EXPECT_EQ(zweite.m_Bezeichnung, "BV - Gutachten");
                EXPECT_EQ(zweite.m_Ueberschrift, f.id == 39 ? "Anlageblatt Substanzwert" : f.titelNeu);
                EXPECT_FALSE(m_bWeitere);
            }
        }
        CloseApp();
    }
}

// Which entries of the valuation printouts have content, and what their print prints, on the same
// gift under the older law, the 2009 law before and after the relief law of 4.11.2016 and without
// a date: each record prints once, as its valuation sheet; the statement of jointly held assets
// prints its own members, then each line of a set headed by the printout's caption. The lines are
// read in their order from the PDF (runs of blanks cut to one).
TEST_F(PalvornDruckTest, ValuationPrintoutsPrintEachRecordOnce) {
    using Eintrag = std::pair<int, int>;
    const std::vector<std::string> gesamthand = {
        "Anlageblatt Kapitalforderungen", "Vermögen und Schulden - Gesamthand", "Wert des Vermögensgegenstands Vermögen und Schulden 0",
        "Bezeichnung Gesamthand",         "Anlageblatt Kapitalforderungen",     "Bezeichnung Forderung"};
    const std::vector<std::string> grundstueck = {
        "Berechnung Grundbesitzwert",    "BBW1 - Musterstadt", "Wert des Vermögensgegenstands Grundvermögen 250.000",
        "Anlage Grundstückswert – Lage", "Ort Musterstadt",    "Berechnung"};
    auto betrieb = [](const char* titel, const char* name) {
        return std::vector<std::string>{titel,
                                        std::string("BV - ") + name,
                                        "Wert des Vermögensgegenstands Betriebsvermögen 0",
                                        "Anlage Betriebsvermögen – Unternehmen",
                                        std::string("Firma ") + name,
                                        "Berechnung"};
    };
    auto hof = [](const char* bezeichnung, const char* ort) {
        return std::vector<std::string>{"LaFo - Berechnung Grundbesitzwert",
                                        bezeichnung,
                                        "Wert des Vermögensgegenstands Grundbesitzwert",
                                        "Anlage land- und forstw. Grundbesitzwert – Lage",
                                        std::string("Ort ") + ort,
                                        "Berechnung"};
    };
    const auto neuerHof = hof("BBW202009 - Neuhof", "Neuhof");
    const auto ab2016 =
        std::map<Eintrag, std::vector<std::string>>{{{25, 0}, grundstueck},
                                                    {{28, 0}, neuerHof},
                                                    {{45, 0}, betrieb("Berechnung begünstigtes Betriebsvermögen", "Betrieb")},
                                                    {{45, 1}, betrieb("Berechnung begünstigtes Betriebsvermögen", "Gutachten")},
                                                    {{50, 0}, gesamthand}};
    const struct {
        const char* name;
        PtDate datum;
        std::map<Eintrag, std::vector<std::string>> drucke;
    } faelle[] = {
        {"2008",
         PtDate(2008, 6, 30),
         {{{20, 0},
           {"Betriebsvermögen Erwerber", "SchenkSt12 - Firma", "Wert des Vermögensgegenstands Betriebsvermögen", "Firma Firma",
            "Berechnung"}},
          {{21, 0},
           {"Anteilsbewertung Erwerber", "SchenkSt18 - Anteile", "Wert des Vermögensgegenstands Anteilsbewertung 0",
            "Anlage Anteilsbewertung – Gesellschaft", "Firma der Kapitalgesellschaft Anteile", "Berechnung"}},
          {{25, 0}, grundstueck},
          {{28, 0}, hof("BBW20 - Zuckerhof", "Zuckerhof")},
          {{50, 0}, gesamthand}}},
        {"2014",
         PtDate(2014, 6, 30),
         {{{21, 0}, betrieb("Betriebsvermögen Erwerber", "Betrieb")},
          {{21, 1}, betrieb("Betriebsvermögen Erwerber", "Gutachten")},
          {{25, 0}, grundstueck},
          {{28, 0}, neuerHof},
          {{50, 0}, gesamthand}}},
        {"2017", PtDate(2017, 6, 30), ab2016},
        // Without a date by the form version of the new gift, those of 7/2016.
        {"ohne Datum", PtDate(), ab2016},
    };
    auto kurz = [](const std::string& text) {
        std::string k;
        for (char c : text)
            if (!(c == ' ' && !k.empty() && (k.back() == ' ' || k.back() == '\n'))) k += c;
        return k;
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Beginne(f.datum);
        FuelleBewertungen();
        std::map<Eintrag, std::vector<std::string>> gedruckt;
        for (int id = 20; id <= 67; ++id)
            for (int eintrag = 0;; ++eintrag) {
                const CTSBSProtokollInfo info = Info(id, eintrag);
                const bool weitere = m_bWeitere;
                const std::string text = kurz(Drucke(info));
                EXPECT_EQ(!text.empty(), info.m_bInhalt) << id << "/" << eintrag;
                if (id != 42 && info.m_bInhalt) {
                    auto it = f.drucke.find({id, eintrag});
                    if (it == f.drucke.end()) {
                        ADD_FAILURE() << id << "/" << eintrag << " gedruckt:\n" << text;
                    } else {
                        std::size_t pos = 0;
                        for (const std::string& teil : it->second) {
                            const std::size_t bei = text.find(teil, pos);
                            EXPECT_NE(bei, std::string::npos) << id << "/" << eintrag << ": " << teil << "\n" << text;
                            if (bei != std::string::npos) pos = bei + teil.size();
                        }
                        for (const char* teil : {"m_", "Calc"}) EXPECT_EQ(text.find(teil), std::string::npos) << teil << "\n" << text;
                    }
                    gedruckt[{id, eintrag}];
                }
                if (!weitere) break;
            }
        std::set<Eintrag> erwartet, ist;
        for (const auto& [e, teile] : f.drucke) erwartet.insert(e);
        for (const auto& [e, teile] : gedruckt) ist.insert(e);
        EXPECT_EQ(ist, erwartet);
        CloseApp();
    }
}

// Entry 45, the calculation of favoured business assets, belongs to the relief law of 4.11.2016:
// it has content for a gift after 30.06.2016 (§ 37 Abs. 12 ErbStG) whatever form version it is
// declared on, none for one on or before that day; a gift without a date goes by its form
// version. The rich gift holds one business record with the recipient as acquirer.
TEST_F(PalvornDruckTest, FavouredBusinessCalculationByTheLawOfTheGiftsDate) {
    const struct {
        const char* name;
        PtDate datum;
        bool formulare7_2016;
        bool inhalt;
    } faelle[] = {
        {"30.06.2016 Formulare 7/2016", PtDate(2016, 6, 30), true, false},
        {"2013 Formulare 7/2016", PtDate(2013, 3, 1), true, false},
        {"01.07.2016 Formulare 2012", PtDate(2016, 7, 1), false, true},
        {"01.07.2016 Formulare 7/2016", PtDate(2016, 7, 1), true, true},
        {"ohne Datum Formulare 2012", PtDate(), false, false},
        {"ohne Datum Formulare 7/2016", PtDate(), true, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Beginne(f.datum);
        std::vector<int> liste;
        m_pAlt->m_Version = ERBSNKMatchVersion::VersionText(f.formulare7_2016 ? ERBSNKMatchVersion::GetMatchVersion_7_2016(liste)
                                                                              : ERBSNKMatchVersion::GetMatchVersion2012(liste));
        Fuelle();
        const CTSBSProtokollInfo info = Info(45);
        EXPECT_EQ(info.m_Ueberschrift, "Berechnung begünstigtes Betriebsvermögen");
        EXPECT_EQ(info.m_Bezeichnung, "BV - Betrieb");
        EXPECT_EQ(info.m_bInhalt, f.inhalt);
        CloseApp();
    }
}

// Three business records under the 2009 law: a further one follows entries 0 and 1, not 2.
TEST_F(PalvornDruckTest, MoreRecordsFollow) {
    Beginne(PtDate());
    for (const char* name : {"A", "B", "C"}) {
        auto* b = new ERBSNKBV2009(m_pApp->GetDatabase());
        ASSERT_EQ(m_pApp->OnNewBetriebsvermoegen(b), 0);
        b->m_Firmenname = name;
    }
    for (int i = 0; i < 3; ++i) {
        const CTSBSProtokollInfo info = Info(20, i);
        EXPECT_EQ(m_bWeitere, i < 2) << i;
        EXPECT_EQ(info.m_Bezeichnung, std::string("BV - ") + "ABC"[i]);
    }
    Info(20, 3);
    EXPECT_FALSE(m_bWeitere);
}

// The securities list across pages: every row once, in set order, and the sum of all rows on the
// last page. Row i is worth 1.000 € × i: the sum of n rows is 1.000 × n(n+1)/2. The rows of a
// full first page (R) are counted from a long list; then 0 rows, R, R + 1 and 3R.
TEST_F(PalvornDruckTest, PageBreaksPrintEveryRowOnce) {
    Beginne(PtDate(2012, 1, 1));
    auto fuelle = [&](int n) {
        while (m_pAlt->m_objSetERBSNKAktie.GetNum() > 0) {
            ERBSNKAktie* x = nullptr;
            m_pAlt->m_objSetERBSNKAktie.Get(x, 0);
            m_pAlt->m_objSetERBSNKAktie.Delete();
        }
        for (int i = 1; i <= n; ++i) {
            ERBSNKAktie* x = m_pAlt->m_objSetERBSNKAktie.AddNew();
            x->m_Name = "Papier " + std::to_string(1000 + i);
            x->m_Wert = 1000.0 * i;
        }
    };
    fuelle(150);
    ASSERT_FALSE(Drucke(Info(2)).empty());
    const std::string erste = PdfText(m_Dir + "/liste2_" + std::to_string(m_nDrucke) + ".pdf", 1);
    int r = 0;
    for (int i = 1; i <= 150; ++i)
        if (erste.find("Papier " + std::to_string(1000 + i)) != std::string::npos) r = i;
    ASSERT_GT(r, 1);
    ASSERT_LT(3 * r, 150);
    for (int n : {0, r, r + 1, 3 * r}) {
        SCOPED_TRACE(n);
        fuelle(n);
        const std::string text = Drucke(Info(2));
        ASSERT_FALSE(text.empty());
        size_t pos = 0;
        for (int i = 1; i <= n; ++i) {
            const std::string name = "Papier " + std::to_string(1000 + i);
            const size_t p = text.find(name, pos);
            ASSERT_NE(p, std::string::npos) << name;
            EXPECT_EQ(text.find(name, p + 1), std::string::npos) << name << " twice";
            pos = p;
        }
        const double summe = 1000.0 * n * (n + 1) / 2;
        EXPECT_NE(text.rfind(StrmFmt(summe, 1, 0)), std::string::npos) << StrmFmt(summe, 1, 0);
        // R rows fill one page; one more takes a second.
        const std::string zweite = PdfText(m_Dir + "/liste2_" + std::to_string(m_nDrucke) + ".pdf", 2);
        if (n == r) {
            EXPECT_EQ(zweite.find("Papier"), std::string::npos);
        }
        if (n == r + 1) {
            EXPECT_NE(zweite.find("Papier " + std::to_string(1000 + r + 1)), std::string::npos);
        }
    }
}

// A recurring benefit: annual value capped, § 23 and § 25 texts; § 25 only before 2009.
// Annual value 5.000, cap 3.000 → 3.000; value 0, cap 3.000 → 3.000; cap 0 → the value. An
// annual-taxation word that is none of its values (2, 17, 0xFFFF) is printed as damaged.
TEST_F(PalvornDruckTest, RecurringBenefitRows) {
    const struct {
        PtDate datum;
        double jahreswert, maximal;
        unsigned short jaehrlich, stundung;
        double erwartet;
        const char* lang;
    } faelle[] = {
        {PtDate(2008, 6, 30), 5000, 3000, 0, 0, 3000, nullptr},
        {PtDate(2008, 6, 30), 0, 3000, 1, 0, 3000, "Antrag auf jährliche Versteuerung gemäß § 23 ErbStG"},
        {PtDate(2008, 6, 30), 5000, 0, 1, 1, 5000, "Stundung gemäß § 25 ErbStG"},
        {PtDate(2009, 1, 1), 5000, 0, 1, 1, 5000, "Antrag auf jährliche Versteuerung gemäß § 23 ErbStG"},
        {PtDate(2009, 1, 1), 5000, 0, 16, 0, 5000, "Antrag auf jährliche Versteuerung gemäß § 23 ErbStG"},
        {PtDate(2009, 1, 1), 5000, 0, 2, 0, 5000, "Jährliche Versteuerung gemäß § 23 ErbStG beschädigt (gespeicherter Wert 2)"},
        {PtDate(2009, 1, 1), 5000, 0, 17, 0, 5000, "Jährliche Versteuerung gemäß § 23 ErbStG beschädigt (gespeicherter Wert 17)"},
        {PtDate(2009, 1, 1), 5000, 0, 0xFFFF, 0, 5000, "Jährliche Versteuerung gemäß § 23 ErbStG beschädigt (gespeicherter Wert 65535)"},
    };
    for (const auto& f : faelle) {
        Beginne(f.datum);
        ERBSNKWkBezuege* w = m_pAlt->m_objSetWkBezuege.AddNew();
        w->m_Bezeichnung = "Rente";
        w->m_wLaufzeit.Setze(ERBSNKWkBezuege::kUnbestimmt);
        w->m_JahreswertManuell = f.jahreswert;
        w->m_Maximalwert = f.maximal;
        kvtest::Setze(w->m_nJaehrlicheVersteuerung, f.jaehrlich);
        kvtest::Setze(w->m_bStundung, f.stundung);
        ListenInhalt l;
        ASSERT_TRUE(palvorndruck::SammleSchenkListe(10, m_pApp, l));
        ASSERT_EQ(l.m_Teile.at(0).m_Zeilen.size(), 1u);
        const ListenZeile& z = l.m_Teile[0].m_Zeilen[0];
        EXPECT_DOUBLE_EQ(z.m_dWert, f.erwartet);
        std::string lang;
        for (const auto& c : z.m_Zellen)
            if (c.first == "Spalte 1 lang") lang = c.second;
        EXPECT_EQ(lang, f.lang ? f.lang : "");
        CloseApp();
    }
}

// The gift's capital-value printouts (ids 11, 15, 17) where they differ from the inheritance ones,
// worked by hand at the gift date 2012-06-30:
// - "Leibrente": 12.000 € a year for life on a man born 1950-01-01 (62: multiplier 12,140) and a
//   woman born 1955-01-01 (57: 14,397; § 14 Abs. 1 BewG, table of 2012), running on to the
//   survivor at 6.000 €. Common part 12.000 × 12,140 = 145.680; survivor 6.000 × (14,397 − 12,140)
//   = 6.000 × 2,257 = 13.542; capital value 159.222. Split at 50 %: 72.840 each, the survivor's
//   part to the second person (the higher multiplier): 72.840 + 13.542 = 86.382.
// - "Dauerlast": 3.000 € a year for an indefinite term (§ 13 Abs. 2 BewG: 9,3) on an asset of
//   37.200 €: cap 37.200 / 18,6 = 2.000 (§ 16 BewG); 9,3 × 2.000 = 18.600. With 0 € a year the cap
//   stands as the annual value: 18.600 too. It runs on to a survivor, but a term is never split.
TEST_F(PalvornDruckTest, CapitalValuePrintoutsOfTheGift) {
    struct Zelle {
        const char* name;
        const char* wert;
    };
    const struct {
        const char* name;
        int id;
        bool lebenslang;
        double jahreswert;
        std::vector<Zelle> mit;
        std::vector<const char*> ohne;
    } faelle[] = {
        {"Bezug für Leben mit Überlebendem",
         11,
         true,
         12000,
         {{"Spalte 1 fett", "Jahreswert des Überlebenden"},
          {"Spalte 2 fett", "6.000"},
          {"Spalte 1", "12.000 * 12,14000 = "},
          {"Spalte 2", "145.680"},
          {"Spalte 1", "6.000 * 2,25700 = "},
          {"Spalte 2 fett", "159.222"},
          {"Titel", "Aufteilung des Kapitalwerts"},
          {"Spalte 2", "72.840"},
          {"Spalte 2 fett", "86.382"}},
         {}},
        {"Bezug auf unbestimmte Zeit",
         11,
         false,
         3000,
         {{"Titel", "Begrenzung des Jahreswert gemäß § 16 BewG"},
          {"Spalte 1 fett", "Jahreswert vor Begrenzung"},
          {"Spalte 2", "2.000"},
          {"Spalte 2 fett", "18.600"}},
         {"Jahreswert des Überlebenden", "Aufteilung des Kapitalwerts"}},
        {"Leistungsauflage ohne Begrenzungszeilen",
         15,
         false,
         3000,
         {{"Spalte 2 fett", "2.000"}, {"Spalte 2 fett", "18.600"}},
         {"Begrenzung des Jahreswert gemäß § 16 BewG", "Jahreswert vor Begrenzung", "Aufteilung des Kapitalwerts"}},
        {"Nutzungsauflage: Begrenzung in der ersten Spalte",
         17,
         false,
         3000,
         {{"Spalte 1a", "2.000"}, {"Spalte 2 fett", "18.600"}},
         {"Aufteilung des Kapitalwerts"}},
        {"Nutzungsauflage ohne Jahreswert",
         17,
         false,
         0,
         {{"Spalte 1 fett", "Anzusetzender Jahreswert"}, {"Spalte 2 fett", "2.000"}, {"Spalte 2 fett", "18.600"}},
         {"Jahreswert vor Begrenzung"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Beginne(PtDate(2012, 6, 30));
        ERBSNKWkBezuegeSet& set = f.id == 11   ? m_pAlt->m_objSetWkBezuege
                                  : f.id == 15 ? m_pAlt->m_objSetLeistAuflagen
                                               : m_pAlt->m_objSetNutzAuflagen;
        ERBSNKWkBezuege* w = set.AddNew();
        w->m_Bezeichnung = f.lebenslang ? "Leibrente" : "Dauerlast";
        w->m_JahreswertManuell = f.jahreswert;
        kvtest::Setze(w->m_bBezugsende, 1);
        if (f.lebenslang) {
            w->m_wLaufzeit.Setze(ERBSNKWkBezuege::kLebenslang);
            w->m_JahreswertUeberManuell = 6000;
            w->m_JahreswertAnteil = 50;
            unsigned i = 0;
            for (auto [name, geburt, geschlecht] : {std::tuple{"Vater", PtDate(1950, 1, 1), ERBSNKWkBezuegePerson::kMaennlich},
                                                    std::tuple{"Mutter", PtDate(1955, 1, 1), ERBSNKWkBezuegePerson::kWeiblich}}) {
                ERBSNKWkBezuegePerson* p = nullptr;
                w->GetERBSNKWkBezuegePerson(i++, p);
                ASSERT_NE(p, nullptr);
                p->m_Name = name;
                p->m_Geburtstag = geburt;
                p->m_bGeschlecht = geschlecht;
                p->m_nRolle = 1;
            }
        } else {
            w->m_wLaufzeit.Setze(ERBSNKWkBezuege::kUnbestimmt);
            w->m_WGSteuerwert = 37200;
        }
        ListenInhalt l;
        ASSERT_TRUE(palvorndruck::SammleSchenkListe(f.id, m_pApp, l)) << l.m_Fehler;
        std::vector<std::string> zellen;
        for (const ListenZeile& z : l.m_Teile.at(0).m_Zeilen)
            for (const auto& c : z.m_Zellen) zellen.push_back(c.first + "=" + c.second);
        auto hat = [&](const std::string& z) { return std::find(zellen.begin(), zellen.end(), z) != zellen.end(); };
        for (const Zelle& z : f.mit) EXPECT_TRUE(hat(std::string(z.name) + "=" + z.wert)) << z.name << " " << z.wert;
        // pdftotext puts the cells of a row apart by several blanks: cut each run to one.
        std::string text;
        for (char c : Drucke(Info(f.id)))
            if (!(c == ' ' && !text.empty() && text.back() == ' ')) text += c;
        for (const Zelle& z : f.mit) EXPECT_NE(text.find(z.wert), std::string::npos) << z.wert;
        for (const char* o : f.ohne) EXPECT_EQ(text.find(o), std::string::npos) << o;
        CloseApp();
    }
}

// The capital-value printout of a gift values a life annuity by the law of the gift date. The
// choice of the 2009 law for an acquisition of 2007 or 2008 (Art. 3 Abs. 1 ErbStRG) is open to
// acquisitions by death only: a gift of those years stays under the older law, a gift from 2009
// takes the 2009 law. 12.000 € a year for life on a man aged 40 at the gift date:
// - gift 2007-06-01 or 2008-06-01: § 14 Abs. 1 BewG a.F., Anlage 9, man 40: 14,945;
//   12.000 × 14,945 = 179.340.
// - gift 2010-06-01: § 14 Abs. 1 BewG, BMF table for 2010 (Sterbetafel 2006/2008), man 40:
//   16,296; 12.000 × 16,296 = 195.552.
TEST_F(PalvornDruckTest, CapitalValuesFollowTheLawOfTheGiftDate) {
    const struct {
        PtDate datum, geburt;
        const char* rechnung;
        const char* kapitalwert;
    } faelle[] = {
        {PtDate(2007, 6, 1), PtDate(1967, 1, 1), "12.000 * 14,94500 = ", "179.340"},
        {PtDate(2008, 6, 1), PtDate(1968, 1, 1), "12.000 * 14,94500 = ", "179.340"},
        {PtDate(2010, 6, 1), PtDate(1970, 1, 1), "12.000 * 16,29600 = ", "195.552"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.datum.GetYear());
        Beginne(f.datum);
        ERBSNKWkBezuege* w = m_pAlt->m_objSetWkBezuege.AddNew();
        w->m_Bezeichnung = "Leibrente";
        w->m_JahreswertManuell = 12000;
        w->m_wLaufzeit.Setze(ERBSNKWkBezuege::kLebenslang);
        ERBSNKWkBezuegePerson* p = nullptr;
        w->GetERBSNKWkBezuegePerson(0, p);
        ASSERT_NE(p, nullptr);
        p->m_Name = "Vater";
        p->m_Geburtstag = f.geburt;
        p->m_bGeschlecht = ERBSNKWkBezuegePerson::kMaennlich;
        p->m_nRolle = 1;
        ListenInhalt l;
        ASSERT_TRUE(palvorndruck::SammleSchenkListe(11, m_pApp, l)) << l.m_Fehler;
        std::vector<std::string> zellen;
        for (const ListenZeile& z : l.m_Teile.at(0).m_Zeilen)
            for (const auto& c : z.m_Zellen) zellen.push_back(c.first + "=" + c.second);
        for (const std::string& z : {std::string("Spalte 1=") + f.rechnung, std::string("Spalte 2 fett=") + f.kapitalwert})
            EXPECT_NE(std::find(zellen.begin(), zellen.end(), z), zellen.end()) << z;
        CloseApp();
    }
}

// The catalogue's entry i of a per-record annex fetches record i, not the records before it: on a
// gift of 2,000 plots, freshly opened, the last plot's entry reads that plot and what hangs on it
// (a walk from the start would read all 2,000). Its print then prints what the catalogue read.
TEST_F(PalvornDruckTest, CatalogueEntryOfALateRecordReadsNoneBeforeIt) {
    constexpr int kGrundstuecke = 2000;
    Beginne(PtDate(2012, 6, 30));
    for (int i = 0; i < kGrundstuecke; ++i) {
        ERBSNKBBW2* p = m_pAlt->m_objSetERBSNKBBW2.AddNew();
        p->m_Ort = ("Ort " + std::to_string(i + 1)).c_str();
        p->m_Strasse = "Weg";
    }
    m_pAlt->StoreMap(1, 0);
    ASSERT_EQ(m_pApp->DoProjektSpeichern(true), 0);
    CloseApp();
    CloseDb();
    OpenDb();
    PalvornSkript::s_Aktion = Wahl::ErsteZeile;
    Activated();
    ASSERT_NE(m_pApp->GetSchenkStErklAlternative(), nullptr);
    const size_t vorher = m_pDb->GetCachedCount();
    // The plot's one printout, its valuation sheet.
    const CTSBSProtokollInfo info = Info(25, kGrundstuecke - 1);
    const size_t gelesen = m_pDb->GetCachedCount() - vorher;
    EXPECT_FALSE(m_bWeitere);
    EXPECT_EQ(info.m_Bezeichnung, "BBW1 - Ort " + std::to_string(kGrundstuecke) + ", Weg");
    EXPECT_LT(gelesen, 50u) << "records read for one catalogue entry";
    EXPECT_NE(Drucke(info).find("Ort " + std::to_string(kGrundstuecke)), std::string::npos);
    // The measure shows a walk: walking the plots reads the others.
    const size_t vorWalk = m_pDb->GetCachedCount();
    int n = 0;
    ASSERT_EQ(m_pApp->GetSchenkStErklAlternative()->m_objSetERBSNKBBW2.ForEach([&](ERBSNKBBW2&) { ++n; }), 0);
    EXPECT_EQ(n, kGrundstuecke);
    EXPECT_GE(m_pDb->GetCachedCount() - vorWalk, static_cast<size_t>(kGrundstuecke - 1));
}

// The relief list: rows gathered from the records and typed by hand; § 19a for tax class II and
// III (code 4: parents, class II for a gift; code 12: class I); § 25 burdens only before 2009.
// Shares: more than 25 % of the nominal capital (§ 13a Abs. 4 Nr. 3 ErbStG): 25.0 no, 25.01 yes.
TEST_F(PalvornDruckTest, ReliefList) {
    const struct {
        const char* name;
        PtDate datum;
        int verwandt;
        bool manuell, verzichtKap;
        double anteil;
        bool p19a, kap, p25;
    } faelle[] = {
        {"Klasse II", PtDate(2008, 6, 30), 4, false, false, 25.01, true, true, true},
        {"Klasse I", PtDate(2008, 6, 30), 12, false, false, 25.01, false, true, true},
        {"25 Prozent", PtDate(2008, 6, 30), 5, false, false, 25.0, true, false, true},
        {"Verzicht", PtDate(2008, 6, 30), 5, false, true, 30.0, true, false, true},
        {"ab 2009", PtDate(2009, 6, 30), 4, false, false, 30.0, true, true, false},
        {"von Hand", PtDate(2008, 6, 30), 12, true, false, 0, false, true, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Beginne(f.datum);
        m_pAlt->m_VerwandVerhaeltnis = f.verwandt;
        SchenkPerson* person = m_pAlt->m_pobjBeschenkter;
        ASSERT_NE(person, nullptr);
        person->m_bManuelleErfassung = f.manuell;
        kvtest::Setze(person->m_bVerzichtKapital, f.verzichtKap);
        person->m_P13aKapitalgesellschaft = "Von Hand GmbH";
        person->m_P13aKapitalwert = 90000;
        person->m_P13aAuflagenKapG = 1000;
        person->m_P13aAuflagenKapGP25 = 500;
        ERBSNKAktie* x = m_pAlt->m_objSetERBSNKAktie.AddNew();
        x->m_Name = "Aktie GmbH";
        x->m_Anteil = f.anteil;
        x->m_Wert = 50000;
        m_pAlt->m_objSetLaFo.AddNew()->m_Bezeichnung = "Hof";
        ERBSNKWkBezuege* w = m_pAlt->m_objSetNutzAuflagen.AddNew();
        w->m_Bezeichnung = "Nießbrauch";
        w->m_nSchuldenzusammenhang = 2;
        kvtest::Setze(w->m_bStundung, 1);
        ListenInhalt l;
        ASSERT_TRUE(palvorndruck::SammleSchenkListe(42, m_pApp, l)) << l.m_Fehler;
        std::string alles;
        for (const ListenZeile& z : l.m_Teile.at(0).m_Zeilen)
            for (const auto& c : z.m_Zellen) alles += c.second + "|";
        // From 2009 the relief for productive assets is that of §§ 13a, 13b ErbStG.
        const bool ab2009 = std::string(f.name) == "ab 2009";
        EXPECT_NE(alles.find(ab2009 ? "Steuerentlastungen nach §§ 13a, 13b  ErbStG" : "Steuerentlastungen nach § 13a ErbStG"),
                  std::string::npos);
        EXPECT_EQ(alles.find("Steuerentlastungen nach § 19a ErbStG") != std::string::npos, f.p19a) << alles;
        const char* gesellschaft = f.manuell ? "Von Hand GmbH" : "Aktie GmbH";
        EXPECT_EQ(alles.find(gesellschaft) != std::string::npos, f.kap) << alles;
        // The share burdens print with the block, shares or not.
        EXPECT_EQ(alles.find("darin enthaltenen Belastungen im Sinne des § 25 ErbStG") != std::string::npos, f.p25) << alles;
        CloseApp();
    }
}

// The list of remarks and applications: each application made is a row with its amount (a marked
// exemption in the order of the return, 0 too; an amount without its mark none), one not made (no
// amount, no words) is none, and a text longer than a row can show is cut and marked.
TEST_F(PalvornDruckTest, ApplicationsListRows) {
    Beginne(PtDate(2020, 5, 1));
    kvtest::Setze(m_pAlt->m_bGelegenheitsgeschenke, 1);
    m_pAlt->m_Gelegenheitsgeschenke = 500;
    kvtest::Setze(m_pAlt->m_bFamilienwohnheim, 1);
    m_pAlt->m_Familienwohnheim = 0;
    kvtest::Setze(m_pAlt->m_bPflege, 0);
    m_pAlt->m_Pflege = 900;
    m_pAlt->m_SonstigeBefreiung1 = 1200;
    m_pAlt->m_SonstigeBefreiung1Text = PtString(std::string(300, 'x').c_str());
    m_pAlt->m_SonstigeBefreiung2 = 0;
    m_pAlt->m_SonstigeBefreiung2Text = "ohne Betrag";
    kvtest::Setze(m_pAlt->m_bVerzichtP13aP19a, 1);
    kvtest::Setze(m_pAlt->m_bProgressionsvorbehalt, 1);
    m_pAlt->m_ProgressionsvorbehaltBezeichnung = "Ferienhaus";
    m_pAlt->m_ProgressionsvorbehaltStaat = "Italien";
    m_pAlt->m_SteuerfreiProgression = 80000;
    m_pAlt->m_dSonstAntraege = 0;
    m_pAlt->m_strSonstAntraege = "Vorauszahlung";
    ListenInhalt l;
    ASSERT_TRUE(palvorndruck::SammleSchenkListe(19, m_pApp, l)) << l.m_Fehler;
    std::vector<std::string> zeilen;
    for (const ListenZeile& z : l.m_Teile.at(0).m_Zeilen) {
        std::string text, betrag = "-";
        for (const auto& [name, wert] : z.m_Zellen) (name == "Spalte 1" ? text : betrag) = wert;
        zeilen.push_back(text + " | " + betrag);
    }
    const std::vector<std::string> erwartet = {
        "Erwerb gem. § 13 Abs. 1 Nr. 4a ErbStG (Familienwohnheim) | " + StrmFmt(0.0, 1, 0),
        "Gelegenheitsgeschenke gem. § 13 Abs. 1 Nr. 14 ErbStG | " + StrmFmt(500.0, 1, 0),
        "Sonstige Steuerbefreiungen - " + std::string(201, 'x') + " … (gekürzt) | " + StrmFmt(1200.0, 1, 0),
        "§§ 13a, 19a ErbStG werden nicht in Anspruch genommen | -",
        "Progressionsvorbehalt bei steuerfreiem Auslandsvermögen (§ 19(2) ErbStG) Ferienhaus  Staat: Italien  Wert: " +
            StrmFmt(80000.0, 1, 0) + " | " + StrmFmt(80000.0, 1, 0),
        "Bereits entrichtete Steuer - Vorauszahlung | " + StrmFmt(0.0, 1, 0),
    };
    EXPECT_EQ(zeilen, erwartet);
    EXPECT_TRUE(l.m_bSummeLeer);
}

// The relief list under each law, over the same gift: a business record of the 2009 law (base
// value rule 400.000 €, the recipient's entry 50 %: 200.000), a farm of the 2009 law (value
// 300.000 €, favoured 240.000: the favoured part of the whole item, § 13b Abs. 1 Nr. 1 ErbStG:
// 240.000 × 300.000 / 300.000 = 240.000), an older-law statement (goods 80.000 €) and a farm entry
// of the main return (50.000 €). From 2009 the list takes the 2009 records under §§ 13a, 13b; before,
// the older-law statement and the farm entry under § 13a. The § 19a block follows for tax class
// II (code 4); § 25 ErbStG only before 2009.
TEST_F(PalvornDruckTest, ReliefListUnderEachLaw) {
    const struct {
        const char* name;
        PtDate datum;
        std::vector<const char*> mit, ohne;
    } faelle[] = {
        {"2009",
         PtDate(2012, 6, 30),
         {"Steuerentlastungen nach §§ 13a, 13b  ErbStG", "Werkstatt KG|200.000", "Feldheim  Feldweg 1|240.000",
          "Steuerentlastungen nach § 19a ErbStG", "Nießbrauch|12.000"},
         {"Firma alt", "Hof alt", "Steuerentlastungen nach § 13a ErbStG", "§ 25 ErbStG"}},
        {"vor 2009",
         PtDate(2008, 6, 30),
         {"Steuerentlastungen nach § 13a ErbStG", "Firma alt|80.000", "Hof alt|50.000", "Steuerentlastungen nach § 19a ErbStG",
          "darin enthaltenen Belastungen im Sinne des § 25 ErbStG"},
         {"Werkstatt KG", "Feldheim", "13b"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Beginne(f.datum);
        m_pAlt->m_VerwandVerhaeltnis = 4;
        PtBase* db = m_pApp->GetDatabase();
        auto* b = new ERBSNKBV2009(db);
        ASSERT_EQ(m_pApp->OnNewBetriebsvermoegen(b), 0);
        b->m_Firmenname = "Werkstatt KG";
        kvtest::Setze(b->m_objERBSNKBasiswert.m_bBasiswertregelung, 1);
        b->m_objERBSNKBasiswert.m_Basiswert = 400000;
        ERBSNKErwerber* e = b->m_objERBSNKBBW1.m_objSetERBSNKErwerber.AddNew();
        e->m_Name = "Kind";
        e->m_Vorname = "Eins";
        e->m_AnteilProzent = 50;
        ASSERT_EQ(m_pApp->OnStoreBetriebsvermoegen(b), 0);
        auto* hof = new ERBSNKBBW202009(db);
        ASSERT_EQ(m_pApp->OnNewBBW202009(hof), 0);
        hof->m_Ort = "Feldheim";
        hof->m_Strasse = "Feldweg";
        hof->m_Hausnummer = "1";
        hof->m_GrundbesitzwertManuell = 300000;
        hof->m_GrundbesitzwertBeguenstigt = 240000;
        ASSERT_EQ(m_pApp->OnStoreBBW202009(hof), 0);
        ERBSNKSt12* st = nullptr;
        ASSERT_EQ(m_pApp->OnNewSt12(st), 0);
        st->m_Firmenname = "Firma alt";
        st->m_WarenBewG = 80000;
        ASSERT_EQ(m_pApp->OnStoreSt12(st), 0);
        SNKLaFo* lafo = m_pAlt->m_objSetLaFo.AddNew();
        lafo->m_Bezeichnung = "Hof alt";
        lafo->m_Wert = 50000;
        ERBSNKWkBezuege* w = m_pAlt->m_objSetNutzAuflagen.AddNew();
        w->m_Bezeichnung = "Nießbrauch";
        w->m_nSchuldenzusammenhang = 1;
        kvtest::Setze(w->m_bStundung, 1);
        w->m_Kapitalwert = 12000;
        ListenInhalt l;
        ASSERT_TRUE(palvorndruck::SammleSchenkListe(42, m_pApp, l)) << l.m_Fehler;
        std::string alles;
        for (const ListenZeile& z : l.m_Teile.at(0).m_Zeilen)
            for (const auto& c : z.m_Zellen) alles += c.second + "|";
        for (const char* t : f.mit) EXPECT_NE(alles.find(t), std::string::npos) << t << "\n" << alles;
        for (const char* t : f.ohne) EXPECT_EQ(alles.find(t), std::string::npos) << t << "\n" << alles;
        // The first row of the business assets stands in the printed list.
        const std::string zeile = f.mit[1];
        const std::string text = Drucke(Info(42));
        EXPECT_NE(text.find(zeile.substr(0, zeile.find('|'))), std::string::npos) << text;
        CloseApp();
    }
}

// The recipient's part of a share valuation in the relief list: the acquirer entry that came
// from the recipient's client (number 12) whatever its name; two entries of the recipient's name
// without a client number are refused with a hint, never guessed. A nominal capital of 40.000 €
// valued at 150 per 100 (§ 11 Abs. 2 BewG): 60.000; the holding of 30 %: item 18.000; the
// recipient's 50 % of it: 9.000.
TEST_F(PalvornDruckTest, ReliefListFindsTheRecipientsEntryByIdentity) {
    const struct {
        const char* name;
        std::vector<std::pair<long, const char*>> erwerber;  // client number, first name
        bool gelesen;
        const char* betrag;
    } faelle[] = {
        {"Mandant", {{0, "Eins"}, {12, "Anders"}}, true, "9.000"},
        {"mehrdeutig", {{0, "Eins"}, {0, "Eins"}}, false, ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Beginne(PtDate(2008, 6, 30));
        m_pApp->GetMandantenSchenkung()->m_MandantenNrBeschenkter = 12;
        auto* k = new ERBSNKSt18(m_pApp->GetDatabase());
        ASSERT_EQ(m_pApp->OnNewSt18(k), 0);
        k->m_Firmenname = "Anteil GmbH";
        k->m_Nennkapital = 40000;
        k->m_GemeinerWertZ27 = 150;
        k->m_BeteiligungvH = 30;
        ASSERT_NE(k->m_pobjERBSNKBBW1, nullptr);
        for (const auto& [nr, vorname] : f.erwerber) {
            ERBSNKErwerber* e = k->m_pobjERBSNKBBW1->m_objSetERBSNKErwerber.AddNew();
            e->m_MandantID = nr;
            e->m_Name = "Kind";
            e->m_Vorname = vorname;
            e->m_AnteilProzent = 50;
        }
        ASSERT_EQ(m_pApp->OnStoreSt18(k), 0);
        ListenInhalt l;
        EXPECT_EQ(palvorndruck::SammleSchenkListe(42, m_pApp, l), f.gelesen) << l.m_Fehler;
        if (f.gelesen) {
            std::string alles;
            for (const ListenZeile& z : l.m_Teile.at(0).m_Zeilen)
                for (const auto& c : z.m_Zellen) alles += c.second + "|";
            EXPECT_NE(alles.find("Anteil GmbH|30,00|" + std::string(f.betrag)), std::string::npos) << alles;
        } else {
            EXPECT_NE(l.m_Fehler.find("Anteil GmbH"), std::string::npos) << l.m_Fehler;
        }
        CloseApp();
    }
}

// The print registrations of the gift forms, in the order the module object makes them: the
// main return, the five relief and exemption annexes, the counter-performances.
TEST_F(PalvornDruckTest, PrintRegistrationsInOrder) {
    const CTFormularHandler* h = NewApp()->GetFormularHandler();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->GetKey(), "Schenk");
    const char* const erwartet[][2] = {{"CPalvornSt1Document", "CPalvornSt1FormView"},
                                       {"CPalvornP13ADocument", "CPalvornP13AFormView"},
                                       {"CPalvornP13A2009Document", "CPalvornP13A2009FormView"},
                                       {"CPalvornP13A2016Document", "CPalvornP13A2016FormView"},
                                       {"CPalvornP13C2009Document", "CPalvornP13C2009FormView"},
                                       {"CPalvornP13_1_2009Document", "CPalvornP13_1_2009FormView"},
                                       {"CPalvornGegenleistungenUndAuflagenDocument", "CPalvornGegenleistungenUndAuflagenFormView"}};
    ASSERT_EQ(h->GetCount(), 7);
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        const FormularPrintInfo* f = h->GetAt(i);
        EXPECT_EQ(f->m_DocClass, erwartet[i][0]);
        EXPECT_EQ(f->m_ViewClass, erwartet[i][1]);
        EXPECT_EQ(f->m_FrameClass, "CTMDIChildWnd");
        EXPECT_EQ(std::vector<int>({f->m_n1, f->m_n2, f->m_n3, f->m_n4}), std::vector<int>({1, 0, 0, 0}));
        EXPECT_TRUE(f->m_FormParams.empty());
    }
}

// Template names are matched regardless of case.
TEST(PalvornVorlagen, NamesMatchRegardlessOfCase) {
    EXPECT_EQ(palvorndruck::Vorlagenname("SNKAKTIEN"), "SNKAktien");
    EXPECT_EQ(palvorndruck::Vorlagenname("snkkap"), "SNKKap");
    EXPECT_EQ(palvorndruck::Vorlagenname("ERBWKBBerechnung"), "ERBWKBBerechnung");
}

// The fee proposal's header: "Schenkungsteuer", the alternative "Standard", from the module
// object of the current task.
TEST_F(PalvornDruckTest, FeeProposalHeader) {
    PalvornSkript::s_Aktion = Wahl::Neu;
    auto* app = static_cast<SchenkMainApp*>(GetSchenkModulTask().InitNewTask(m_pDb.get()));
    ASSERT_NE(app, nullptr);
    app->SetHost(&m_Host);
    app->ActivateProjekt2(Client(), nullptr, nullptr);
    int (*kopf)(trListKopfFussInfo&) = nullptr;
    void (*infos)(ToReport*, const std::string&) = nullptr;
    app->GetFuncGebuehrenvorschlag(kopf, infos);
    ASSERT_NE(kopf, nullptr);
    ASSERT_NE(infos, nullptr);
    // The gift's own header names donor and recipient.
    ASSERT_NE(app->GetMandantenSchenkung(), nullptr);
    app->GetMandantenSchenkung()->m_SchenkerName = "Berg";
    app->GetMandantenSchenkung()->m_SchenkerVorname = "Otto";
    app->GetMandantenSchenkung()->m_BeschenkterName = "Berg";
    app->GetMandantenSchenkung()->m_BeschenkterVorname = "Lena";
    trListKopfFussInfo info;
    EXPECT_GT(kopf(info), 0);
    EXPECT_NE(info.m_Titel.find("Schenkungsteuer"), std::string::npos);
    EXPECT_EQ(info.m_Alternative, "Standard");
    std::string angaben;
    for (const std::string& a : info.m_Angaben) angaben += a + "\n";
    EXPECT_NE(angaben.find("Zuw.: "), std::string::npos) << angaben;
    EXPECT_NE(angaben.find("Erw.: "), std::string::npos) << angaben;
    EXPECT_NE(angaben.find("Lena"), std::string::npos) << angaben;
    GetSchenkModulTask().DeinitNewTask();
}

// The office-stamp date: nothing without project year or client; without alternatives false.
TEST_F(PalvornDruckTest, OfficeStampDate) {
    EXPECT_FALSE(palvorn::ConvertKanzleistempeldatum(nullptr, nullptr));
    Beginne(PtDate(2010, 3, 1));
    EXPECT_FALSE(palvorn::ConvertKanzleistempeldatum(m_pApp->GetMandantenProjektVj(), nullptr));
}

}  // namespace
