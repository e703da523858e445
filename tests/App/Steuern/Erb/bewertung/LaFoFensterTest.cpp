// Farms typed into the forms of farms and forests with the keyboard and computed: two farms of
// the 2009 law by the simplified method, one in a region the tables hold and one in a region they
// lack, and a farm of the older law. The values equal the figures worked by hand from the BewG
// (the working is in the table); the estate items and the farm total of page 2 follow.
#include <QComboBox>

#include "BewertungsFensterFixture.h"
#include "ERBSNKBBW20.h"
#include "ERBSNKBBW202009.h"
#include "GespeichertesWort.h"
#include "PdfText.h"
#include "Tabellentest.h"

namespace {
using bewertungsform::FeldId;

class LaFoFensterTest : public BewertungsFensterTest {
protected:
    CBewertungsFenster* NeuerHof() {
        CBewertungsFenster* f = Oeffne(ERBSNKBefehl::LaFoGrundbesitzwert);
        EXPECT_NE(f, nullptr);
        if (!f) return nullptr;
        m_Ui.m_ModalResults.push_back(IDOK);  // the older law asks for the kind of farm
        Klicke(f, "Neu");
        return f;
    }
    void Feld(CBewertungsFenster* f, int seite, int feld, const char* text) {
        Seite(f, seite);
        Tippe(f->Formular(), FeldId(seite, feld), text);
    }
    void Auswahl(CBewertungsFenster* f, int seite, int feld, const char* text) {
        Seite(f, seite);
        Waehle(f, FeldId(seite, feld), text);
    }
    // The project opened again, with the windows in the host's MDI area as before.
    ERBStErklAlternative* WiederMitFenstern() {
        m_pAlt = WiederGeoeffnet();
        m_Mdi.m_pStamm = m_pDb.get();
        m_pApp->SetHost(&m_Mdi);
        return m_pAlt;
    }
    double Wert(ERBVermoegensgegenstandQOnDemand& od) {
        double w = -1;
        EXPECT_TRUE(erbvg::WertAusGegenstand(od, w).ok());
        return w;
    }
};

// A farm of the simplified method (§ 164 Abs. 4 BewG, Anlage 14): Land, region and areas.
struct HofFall {
    const char* name;
    const char* land;
    const char* bezirk;
    const char* gruen;
    const char* acker;
    const char* forst;
    double wert;
    const char* hinweis;  // part of the hint; empty: none, the value final
    const char* arbeit;
};

const HofFall kHoefe[] = {
    {"Stuttgart", "Baden-Württemberg", "0", "70,00", "30,00", "", 318060, "",
     "Acker- und Grünland 100 ha × Standarddeckungsbeitrag 604 EUR/ha (Stuttgart) = 60.400 EUR, / 1.200 = 50,3 EGE: "
     "mittlerer Betrieb (40 bis 100). Grünland 70 % > 2/3: Futterbau. Pachtpreis Anlage 14 Stuttgart, Futterbau, "
     "mittel = 171 EUR/ha. 100 ha × 18,6 × 171 = 318.060 EUR."},
    {"StuttgartForstNullGetippt", "Baden-Württemberg", "0", "70,00", "30,00", "0", 318060, "",
     "wie Stuttgart; Forst als 0 getippt: keine Fläche, kein Wert (nicht 0,0001 ha × 18,6 × 5,40 = 0,01 EUR). 318.060 EUR."},
    {"BayernOhneTabelle", "Bayern", "7", "", "10,00", "10,00", 1004.4, "Anlage 14 BewG",
     "Bayern hat die Regierungsbezirke 0 bis 6; für 7 fehlt Anlage 14: die landwirtschaftliche Nutzung bleibt ohne Wert, "
     "der Wert ist vorläufig. Forst 10 ha × 18,6 × 5,40 EUR/ha (Anlage 15) = 1.004,40 EUR."},
};

class LaFo2009Test : public LaFoFensterTest, public ::testing::WithParamInterface<HofFall> {};

KV_TEST_P(LaFo2009Test, TypedFarmHasTheValueWorkedByHand) {
    const HofFall& fall = GetParam();
    Erbe("Kind", "Anna", 1, 1, 1);
    ASSERT_EQ(m_pApp->DoProjektSpeichern(true), 0);
    CBewertungsFenster* f = NeuerHof();
    ASSERT_NE(f, nullptr);
    ASSERT_NE(f->Satz(), nullptr);
    Feld(f, 1, 1, "Ulm");
    Auswahl(f, 2, 0, "Vereinfachtes Verfahren (§ 164 BewG, Anlage 14)");
    Auswahl(f, 2, 2, fall.land);
    Feld(f, 2, 3, fall.bezirk);
    Feld(f, 3, 0, fall.acker);
    if (*fall.gruen) Feld(f, 3, 1, fall.gruen);
    if (*fall.forst) Feld(f, 3, 2, fall.forst);  // a typed 0 is a typed zero, not an empty field
    Klicke(f, "Berechnen");
    auto& hof = static_cast<ERBSNKBBW202009&>(*f->Satz());
    EXPECT_NEAR(hof.m_Grundbesitzwert, fall.wert, 1e-6) << fall.arbeit << "\n" << f->Ergebnistext();
    const std::string text = f->Ergebnistext();
    if (*fall.hinweis) {
        EXPECT_NE(text.find("(vorläufig)"), std::string::npos) << text;
        EXPECT_NE(text.find(fall.hinweis), std::string::npos) << text;
    } else {
        EXPECT_EQ(text.find("vorläufig"), std::string::npos) << text;
    }
    Klicke(f, "OK");
    // The estate item takes a final value only; the farm total of page 2 follows it.
    const double item = *fall.hinweis ? 0 : fall.wert;
    EXPECT_DOUBLE_EQ(Wert(hof.m_odERBVermoegensgegenstand), item);
    EXPECT_DOUBLE_EQ(m_pAlt->m_LaFoWertInland, item);
    ERBStErklAlternative* alt = WiederGeoeffnet();
    ASSERT_EQ(alt->m_objSetERBSNKBBW202009.GetNum(), 1);
    auto gespeichert = alt->m_objSetERBSNKBBW202009.Fetch(0);
    ASSERT_TRUE(gespeichert);
    EXPECT_EQ(gespeichert->m_Ort.Str(), "Ulm");
    EXPECT_DOUBLE_EQ(alt->m_LaFoWertInland, item);
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, LaFo2009Test, kvtest::ValuesIn(kHoefe),
                            [](const ::testing::TestParamInfo<HofFall>& i) { return std::string(i.param.name); });

TEST_F(LaFoFensterTest, OlderLawFarmByItsDateWithItsDwelling) {
    Erbe("Kind", "Anna", 1, 1, 1);
    m_pAlt->m_Besteuerungszeitpunkt = PtDate(2008, 6, 1);
    ASSERT_EQ(m_pAlt->StoreMap(1, 0), 0);
    ASSERT_EQ(m_pApp->DoProjektSpeichern(true), 0);
    CBewertungsFenster* f = NeuerHof();
    ASSERT_NE(f, nullptr);
    ASSERT_NE(f->Satz(), nullptr);
    EXPECT_EQ(m_pAlt->m_objSetERBBBW20.GetNum(), 1);
    // A leased-out farm: the operating value as entered (§ 142 BewG a.F.).
    Feld(f, 1, 1, "Celle");
    Auswahl(f, 2, 0, "ja");
    Feld(f, 2, 2, "50000,00");
    Klicke(f, "Berechnen");
    auto& hof = static_cast<ERBSNKBBW20&>(*f->Satz());
    EXPECT_DOUBLE_EQ(hof.m_GrundbesitzwertBetriebsteil, 50000) << f->Ergebnistext();
    Klicke(f, "OK");
    EXPECT_DOUBLE_EQ(m_pAlt->m_LaFoWertInland, 50000);
    // The dwelling part on the insert sheet of the same farm: no rent, so its minimum value.
    f = Oeffne(ERBSNKBefehl::EinlageblattLaFo);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Form().seiten.size(), 2u);
    Feld(f, 1, 0, "Celle");
    Feld(f, 1, 4, "1000,00");
    Feld(f, 1, 5, "100,00");
    Klicke(f, "Berechnen");
    ASSERT_NE(f->Satz(), nullptr);
    auto& mitWohnung = static_cast<ERBSNKBBW20&>(*f->Satz());
    EXPECT_DOUBLE_EQ(mitWohnung.m_GrundbesitzwertWohnteil, 80000) << f->Ergebnistext();
    EXPECT_DOUBLE_EQ(mitWohnung.m_Grundbesitzwert, 130000)
        << "Betriebsteil 50.000 (verpachtet: Betriebswert). Wohnteil ohne Miete: Mindestwert 1.000 m² × 100 EUR × 80 % = 80.000 "
           "(§ 146 Abs. 6, § 145 Abs. 3 BewG a.F.). 50.000 + 80.000 = 130.000, auf volle 500 EUR abgerundet (§ 139 BewG).\n"
        << f->Ergebnistext();
    Klicke(f, "OK");
    EXPECT_DOUBLE_EQ(m_pAlt->m_LaFoWertInland, 130000);
    ERBStErklAlternative* alt = WiederGeoeffnet();
    auto gespeichert = alt->m_objSetERBBBW20.Fetch(0);
    ASSERT_TRUE(gespeichert);
    EXPECT_EQ(gespeichert->m_Ort.Str(), "Celle");
    EXPECT_EQ(gespeichert->m_objERBSNKBBW20b.m_LageOrt[0].Str(), "Celle");
    EXPECT_DOUBLE_EQ(gespeichert->m_Grundbesitzwert, 130000);
    EXPECT_DOUBLE_EQ(alt->m_LaFoWertInland, 130000);
}

// The asset register of a 2009 farm: a farm building typed into its list and stored.
TEST_F(LaFoFensterTest, AssetRegisterLineIsTypedAndStored) {
    Erbe("Kind", "Anna", 1, 1, 1);
    ASSERT_EQ(m_pApp->DoProjektSpeichern(true), 0);
    CBewertungsFenster* f = NeuerHof();
    ASSERT_NE(f, nullptr);
    auto* unter = f->findChild<QComboBox*>("Unterauswahl");
    ASSERT_NE(unter, nullptr);
    EXPECT_EQ(unter->count(), 3);  // the three lists, empty; a list itself stays
    EXPECT_FALSE(f->findChild<QPushButton*>("UnterLoeschen")->isEnabled());
    Klicke(f, "UnterNeu");
    EXPECT_EQ(unter->count(), 4);
    EXPECT_EQ(f->Unterposition(), 1);
    Feld(f, 5, 0, "Maschinenhalle");
    Feld(f, 5, 1, "1998");
    Feld(f, 5, 2, "40000,00");
    Klicke(f, "OK");
    ERBStErklAlternative* alt = WiederGeoeffnet();
    auto hof = alt->m_objSetERBSNKBBW202009.Fetch(0);
    ASSERT_TRUE(hof);
    ASSERT_EQ(hof->m_objSetERBSNKWirtschaftsgebaeude.GetNum(), 1);
    auto linie = hof->m_objSetERBSNKWirtschaftsgebaeude.Fetch(0);
    ASSERT_TRUE(linie);
    EXPECT_EQ(linie->m_Bezeichnung.Str(), "Maschinenhalle");
    EXPECT_EQ(linie->m_Jahr, 1998);
    EXPECT_DOUBLE_EQ(linie->m_Wert, 40000);
    EXPECT_EQ(hof->m_objSetERBSNKBetriebsmittel.GetNum(), 0);
}

TEST_F(LaFoFensterTest, BadInputKeepsTheFieldAndCancelChangesNothing) {
    Erbe("Kind", "Anna", 1, 1, 1);
    ASSERT_EQ(m_pApp->DoProjektSpeichern(true), 0);
    CBewertungsFenster* f = NeuerHof();
    ASSERT_NE(f, nullptr);
    Klicke(f, "OK");
    const std::string vorher = Dateiinhalt();
    f = Oeffne(ERBSNKBefehl::LaFoGrundbesitzwert);
    ASSERT_NE(f, nullptr);
    Feld(f, 3, 0, "viel");
    EXPECT_FALSE(f->Berechne());
    EXPECT_EQ(Text(f, FeldId(3, 0)), "viel");
    Feld(f, 3, 0, "12,00");
    Feld(f, 1, 1, "Ulm");
    Klicke(f, "Abbrechen");
    EXPECT_EQ(Dateiinhalt(), vorher);
    ERBStErklAlternative* alt = WiederGeoeffnet();
    auto gespeichert = alt->m_objSetERBSNKBBW202009.Fetch(0);
    ASSERT_TRUE(gespeichert);
    EXPECT_TRUE(gespeichert->m_Ort.IsEmpty());
}

// Read-only, the forms of either law show the farm and store nothing (the older farm's annex,
// made in memory for its page, included).
TEST_F(LaFoFensterTest, ReadOnlyDeclarationShowsAndRefuses) {
    Erbe("Kind", "Anna", 1, 1, 1);
    for (const PtDate datum : {PtDate(2021, 3, 1), PtDate(2008, 6, 1)}) {
        m_pAlt->m_Besteuerungszeitpunkt = datum;
        ASSERT_EQ(m_pAlt->StoreMap(1, 0), 0);
        ASSERT_EQ(m_pApp->DoProjektSpeichern(true), 0);
        CBewertungsFenster* f = NeuerHof();
        ASSERT_NE(f, nullptr);
        Klicke(f, "OK");
        const std::string vorher = Dateiinhalt();
        m_pApp->m_bNurLesen = 1;
        for (unsigned befehl : {ERBSNKBefehl::LaFoGrundbesitzwert, ERBSNKBefehl::LaFoSondernutzungen, ERBSNKBefehl::EinlageblattLaFo}) {
            f = Oeffne(befehl);
            ASSERT_NE(f, nullptr) << befehl;
            EXPECT_FALSE(f->findChild<QPushButton*>("Neu")->isEnabled());
            Klicke(f, "OK");
            EXPECT_EQ(m_Ui.m_Shown.back(), "Die Erklärung ist nur zum Lesen geöffnet; es wird nichts gespeichert.");
            Klicke(f, "Abbrechen");
        }
        EXPECT_EQ(Dateiinhalt(), vorher) << datum.GetYear();
        m_pApp->m_bNurLesen = 0;
    }
}

// The insert sheet of a 2009 farm: a plot of the declaration linked as carrying the operator's
// dwelling, its split typed; the dwelling's value joins the farm's.
TEST_F(LaFoFensterTest, DwellingPlotIsLinkedAndSplit) {
    GespeichertesGrundstueck(300000);
    CBewertungsFenster* f = NeuerHof();
    ASSERT_NE(f, nullptr);
    Klicke(f, "OK");
    f = Oeffne(ERBSNKBefehl::EinlageblattLaFo);
    ASSERT_NE(f, nullptr);
    auto* unter = f->findChild<QComboBox*>("Unterauswahl");
    ASSERT_NE(unter, nullptr);
    EXPECT_EQ(unter->count(), 0);
    Klicke(f, "UnterNeu");  // links the plot
    ASSERT_EQ(unter->count(), 1);
    EXPECT_EQ(unter->currentText().toStdString(), "1. Grundstück: 10115 Leipzig, Hauptstraße 1");
    // Linked, the plot's value reaches the estate through the farm: it leaves the land total
    // and keeps its estate item.
    {
        auto plot = m_pAlt->m_objSetERBBBW2.Fetch(0);
        ASSERT_TRUE(plot);
        EXPECT_EQ(plot->m_bIsLinkedToERBSNKSt12, 1);
        EXPECT_TRUE(plot->m_odERBVermoegensgegenstand.Fetch());
    }
    EXPECT_DOUBLE_EQ(m_pAlt->m_GVWertInland, 0);
    Feld(f, 1, 0, "3");
    Feld(f, 1, 2, "1");
    Feld(f, 1, 3, "2");
    Klicke(f, "Berechnen");
    ASSERT_NE(f->Satz(), nullptr);
    auto& hof = static_cast<ERBSNKBBW202009&>(*f->Satz());
    EXPECT_DOUBLE_EQ(hof.m_GrundbesitzwertBetriebswhg, 150000)
        << "Grundstückswert 300.000 × Anteil 1/2 = 150.000 (§ 167 Abs. 1 BewG); ohne engen räumlichen Zusammenhang kein "
           "Abschlag.\n"
        << f->Ergebnistext();
    EXPECT_DOUBLE_EQ(hof.m_Grundbesitzwert, 150000);
    Klicke(f, "OK");
    ERBStErklAlternative* alt = WiederMitFenstern();
    auto gespeichert = alt->m_objSetERBSNKBBW202009.Fetch(0);
    ASSERT_TRUE(gespeichert);
    EXPECT_EQ(gespeichert->m_objSetERBSNKBBW2.GetNum(), 1);
    auto plot = alt->m_objSetERBBBW2.Fetch(0);
    ASSERT_TRUE(plot);
    EXPECT_EQ(plot->m_objERBSNKLaFoGebaeude.m_LageplanNr[0].Str(), "3");
    EXPECT_EQ(plot->m_objERBSNKLaFoGebaeude.m_AnteilNenner[0], 2);
    EXPECT_EQ(plot->m_bIsLinkedToERBSNKSt12, 1);
    EXPECT_DOUBLE_EQ(alt->m_GVWertInland, 0);
    plot.Reset();
    gespeichert.Reset();
    // Taken out of the farm, the plot stands alone again and counts in the land total.
    f = Oeffne(ERBSNKBefehl::EinlageblattLaFo);
    ASSERT_NE(f, nullptr);
    m_Ui.m_Answers.push_back(IDYES);
    Klicke(f, "UnterLoeschen");
    EXPECT_EQ(f->findChild<QComboBox*>("Unterauswahl")->count(), 0);
    Klicke(f, "OK");
    alt = WiederGeoeffnet();
    auto allein = alt->m_objSetERBBBW2.Fetch(0);
    ASSERT_TRUE(allein);
    EXPECT_EQ(allein->m_bIsLinkedToERBSNKSt12, 0);
    EXPECT_DOUBLE_EQ(alt->m_GVWertInland, 300000);
    auto ohne = alt->m_objSetERBSNKBBW202009.Fetch(0);
    ASSERT_TRUE(ohne);
    EXPECT_EQ(ohne->m_objSetERBSNKBBW2.GetNum(), 0);
}

// A dwelling plot linked to a 2009-law farm: its close connection with the farm (§ 167 Abs. 3
// BewG) is open on a plot made now, and "Berechnen" names it while the split's value rests on it,
// valued as not connected: the plot's 300.000 × 1/2 = 150.000, provisional. "nein": 150.000,
// final. "ja": the plot has no land part, so nothing is cut by the five-fold built-up area
// (§ 167 Abs. 2); 15 % less (§ 167 Abs. 3): 150.000 − 22.500 = 127.500.
TEST_F(LaFoFensterTest, TheDwellingPlotsConnectionIsOpenUntilAnswered) {
    GespeichertesGrundstueck(300000);
    CBewertungsFenster* f = NeuerHof();
    ASSERT_NE(f, nullptr);
    Klicke(f, "OK");
    f = Oeffne(ERBSNKBefehl::EinlageblattLaFo);
    ASSERT_NE(f, nullptr);
    Klicke(f, "UnterNeu");  // links the plot
    Seite(f, 1);
    auto* verbindung = qobject_cast<QComboBox*>(f->Formular()->ItemWidget(FeldId(1, 1)));
    ASSERT_NE(verbindung, nullptr);
    EXPECT_EQ(verbindung->currentIndex(), -1) << "a plot made now answers nothing";
    Feld(f, 1, 2, "1");
    Feld(f, 1, 3, "2");
    Klicke(f, "Berechnen");
    ASSERT_NE(f->Satz(), nullptr);
    auto& hof = static_cast<ERBSNKBBW202009&>(*f->Satz());
    std::string text = f->Ergebnistext();
    EXPECT_DOUBLE_EQ(hof.m_Grundbesitzwert, 150000) << text;
    EXPECT_NE(text.find("vorläufig"), std::string::npos) << text;
    EXPECT_NE(text.find("Fehlende Angabe: \"Enger räumlicher Zusammenhang mit dem Betrieb\" des Grundstücks Leipzig, Hauptstraße"),
              std::string::npos)
        << text;
    for (const auto& [antwort, wert] : {std::pair<const char*, double>{"nein", 150000}, {"ja", 127500}}) {
        Auswahl(f, 1, 1, antwort);
        Klicke(f, "Berechnen");
        text = f->Ergebnistext();
        EXPECT_DOUBLE_EQ(hof.m_Grundbesitzwert, wert) << antwort << "\n" << text;
        EXPECT_EQ(text.find("vorläufig"), std::string::npos) << antwort << "\n" << text;
    }
    Klicke(f, "OK");
    ERBStErklAlternative* alt = WiederMitFenstern();
    auto plot = alt->m_objSetERBBBW2.Fetch(0);
    ASSERT_TRUE(plot);
    EXPECT_EQ(antwort::Lies<&ERBSNKLaFoGebaeude::m_RaeumlicheVerbindung>(plot->m_objERBSNKLaFoGebaeude, 0), antwort::Antwort::Ja);
    EXPECT_EQ(antwort::Lies<&ERBSNKLaFoGebaeude::m_RaeumlicheVerbindung>(plot->m_objERBSNKLaFoGebaeude, 1), antwort::Antwort::Offen);
}

// A dwelling split stored before the stand of its answers (stand 0, its words 0): the sheet shows
// its 0 as "nein", as it always read it, and names nothing; OK untouched keeps the word.
TEST_F(LaFoFensterTest, AnOlderDwellingSplitShowsItsZeroAsNein) {
    ERBSNKBBW2* g = GespeichertesGrundstueck(300000);
    ASSERT_NE(g, nullptr);
    g->m_objERBSNKLaFoGebaeude.m_nAntwortStand = antwort::kStandNullIstNein;
    ASSERT_EQ(m_pAlt->StoreMap(1, 0), 0);
    ASSERT_EQ(m_pApp->DoProjektSpeichern(true), 0);
    CBewertungsFenster* f = NeuerHof();
    ASSERT_NE(f, nullptr);
    Klicke(f, "OK");
    f = Oeffne(ERBSNKBefehl::EinlageblattLaFo);
    ASSERT_NE(f, nullptr);
    Klicke(f, "UnterNeu");  // links the plot
    Feld(f, 1, 2, "1");
    Feld(f, 1, 3, "2");
    Seite(f, 1);
    auto* verbindung = qobject_cast<QComboBox*>(f->Formular()->ItemWidget(FeldId(1, 1)));
    ASSERT_NE(verbindung, nullptr);
    EXPECT_EQ(verbindung->currentText().toStdString(), "nein");
    Klicke(f, "Berechnen");
    const std::string text = f->Ergebnistext();
    EXPECT_EQ(text.find("Fehlende Angabe"), std::string::npos) << text;
    EXPECT_DOUBLE_EQ(static_cast<ERBSNKBBW202009&>(*f->Satz()).m_Grundbesitzwert, 150000) << text;
    Klicke(f, "OK");
    auto plot = WiederMitFenstern()->m_objSetERBBBW2.Fetch(0);
    ASSERT_TRUE(plot);
    EXPECT_EQ(plot->m_objERBSNKLaFoGebaeude.m_nAntwortStand, antwort::kStandNullIstNein);
    EXPECT_EQ(kvtest::Wort(plot->m_objERBSNKLaFoGebaeude.m_RaeumlicheVerbindung[0]), 0);
}

// An older-law farm made now: its dwelling's surcharge questions (§ 146 Abs. 5 BewG a.F.) and the
// compensation at the end of its heritable building right (§ 148 Abs. 3 BewG a.F.) are open on
// the forms; answered with the keyboard they are stored and shown again.
TEST_F(LaFoFensterTest, AnOlderFarmMadeNowShowsItsQuestionsOpen) {
    Erbe("Kind", "Anna", 1, 1, 1);
    m_pAlt->m_Besteuerungszeitpunkt = PtDate(2008, 6, 1);
    ASSERT_EQ(m_pAlt->StoreMap(1, 0), 0);
    ASSERT_EQ(m_pApp->DoProjektSpeichern(true), 0);
    CBewertungsFenster* f = NeuerHof();
    ASSERT_NE(f, nullptr);
    const auto gezeigt = [&](int seite, int feld) {
        Seite(f, seite);
        auto* c = qobject_cast<QComboBox*>(f->Formular()->ItemWidget(FeldId(seite, feld)));
        EXPECT_NE(c, nullptr) << seite << "/" << feld;
        return c && c->currentIndex() >= 0 ? c->currentText().toStdString() : std::string();
    };
    EXPECT_EQ(f->Form().seiten[5].titel, std::string("Erbbaurecht"));
    EXPECT_EQ(gezeigt(6, 1), "");
    Auswahl(f, 6, 1, "nein");
    Klicke(f, "OK");
    f = Oeffne(ERBSNKBefehl::EinlageblattLaFo);
    ASSERT_NE(f, nullptr);
    for (int seite : {1, 2})
        for (int feld : {7, 8, 9}) EXPECT_EQ(gezeigt(seite, feld), "") << seite << "/" << feld;
    Auswahl(f, 1, 7, "nein");
    Auswahl(f, 1, 8, "ja");
    Auswahl(f, 1, 9, "nein");
    Klicke(f, "OK");
    ERBStErklAlternative* alt = WiederMitFenstern();
    {
        auto hof = alt->m_objSetERBBBW20.Fetch(0);
        ASSERT_TRUE(hof);
        const ERBSNKBBW20b& d = hof->m_objERBSNKBBW20b;
        EXPECT_EQ(d.m_nAntwortStand, ERBSNKBBW20b::kStandVerbindungOffen);
        EXPECT_EQ(antwort::Lies<&ERBSNKBBW20b::m_BaulicheVerbindung>(d, 0), antwort::Antwort::Nein);
        EXPECT_EQ(antwort::Lies<&ERBSNKBBW20b::m_Wohnzwecke>(d, 0), antwort::Antwort::Ja);
        EXPECT_EQ(antwort::Lies<&ERBSNKBBW20b::m_MehrAls2Wohnungen>(d, 0), antwort::Antwort::Nein);
        EXPECT_EQ(antwort::Lies<&ERBSNKBBW20b::m_BaulicheVerbindung>(d, 1), antwort::Antwort::Offen);
        EXPECT_EQ(antwort::Lies<&ERBSNKErbbaurecht::m_Entschaedigung>(hof->m_objERBSNKErbbaurecht), antwort::Antwort::Nein);
    }
    f = Oeffne(ERBSNKBefehl::EinlageblattLaFo);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(gezeigt(1, 7), "nein");
    EXPECT_EQ(gezeigt(1, 8), "ja");
    EXPECT_EQ(gezeigt(1, 9), "nein");
    EXPECT_EQ(gezeigt(2, 7), "");
    Klicke(f, "Abbrechen");
}

// The spatial connection of an older-law dwelling with the farmstead (§ 143 Abs. 2 and 3 BewG
// a.F.), asked on each page of the insert sheet (row 10, after the surcharge questions). The
// farm's own dwelling part without rent on 2.000 m² at 100 EUR/m², built-up area 100 m²:
//   open (a farm made now; valued as not connected, named, provisional) and "nein": the minimum
//     value 2.000 × 100 × 80 % = 160.000 (§ 146 Abs. 6, § 145 Abs. 3 BewG a.F.)
//   "ja": land at most 5 × 100 = 500 m² (§ 143 Abs. 2): 500 × 100 × 80 % = 40.000, less 15 %
//     (§ 143 Abs. 3) = 6.000: 34.000
constexpr int kVerbindungZeile = 10;
constexpr char kVerbindungFehlt[] =
    "Fehlende Angabe: \"Räumlich mit der Hofstelle verbunden\" (Einlageblatt land- und forstw. Grundbesitzwert, 1. Gebäude, "
    "Seite \"Wohnteil\"; § 143 Abs. 2 und 3 BewG a.F.)";

TEST_F(LaFoFensterTest, AnOlderDwellingsConnectionIsOpenUntilAnswered) {
    Erbe("Kind", "Anna", 1, 1, 1);
    m_pAlt->m_Besteuerungszeitpunkt = PtDate(2008, 6, 1);
    ASSERT_EQ(m_pAlt->StoreMap(1, 0), 0);
    ASSERT_EQ(m_pApp->DoProjektSpeichern(true), 0);
    CBewertungsFenster* f = NeuerHof();
    ASSERT_NE(f, nullptr);
    Klicke(f, "OK");
    f = Oeffne(ERBSNKBefehl::EinlageblattLaFo);
    ASSERT_NE(f, nullptr);
    for (int seite : {1, 2}) {
        Seite(f, seite);
        auto* c = qobject_cast<QComboBox*>(f->Formular()->ItemWidget(FeldId(seite, kVerbindungZeile)));
        ASSERT_NE(c, nullptr) << seite;
        EXPECT_EQ(c->currentIndex(), -1) << "a dwelling made now answers nothing, page " << seite;
    }
    Feld(f, 1, 4, "2000,00");
    Feld(f, 1, 5, "100,00");
    Feld(f, 1, 6, "100,00");
    Auswahl(f, 1, 7, "ja");  // joined to the farm's buildings: no surcharge
    Klicke(f, "Berechnen");
    ASSERT_NE(f->Satz(), nullptr);
    auto& hof = static_cast<ERBSNKBBW20&>(*f->Satz());
    std::string text = f->Ergebnistext();
    EXPECT_DOUBLE_EQ(hof.m_GrundbesitzwertWohnteil, 160000) << text;
    EXPECT_NE(text.find(kVerbindungFehlt), std::string::npos) << text;
    EXPECT_NE(text.find("vorläufig"), std::string::npos) << text;
    for (const auto& [antwort, wert] : {std::pair<const char*, double>{"nein", 160000}, {"ja", 34000}}) {
        Auswahl(f, 1, kVerbindungZeile, antwort);
        Klicke(f, "Berechnen");
        text = f->Ergebnistext();
        EXPECT_DOUBLE_EQ(hof.m_GrundbesitzwertWohnteil, wert) << antwort << "\n" << text;
        EXPECT_EQ(text.find("Fehlende Angabe"), std::string::npos) << antwort << "\n" << text;
        EXPECT_EQ(text.find("vorläufig"), std::string::npos) << antwort << "\n" << text;
    }
    Klicke(f, "OK");
    ERBStErklAlternative* alt = WiederMitFenstern();
    auto gespeichert = alt->m_objSetERBBBW20.Fetch(0);
    ASSERT_TRUE(gespeichert);
    const ERBSNKBBW20b& d = gespeichert->m_objERBSNKBBW20b;
    EXPECT_EQ(d.m_nAntwortStand, ERBSNKBBW20b::kStandVerbindungOffen);
    EXPECT_EQ(antwort::Lies<&ERBSNKBBW20b::m_RaeumlicheVerbindung>(d, 0), antwort::Antwort::Ja);
    EXPECT_EQ(antwort::Lies<&ERBSNKBBW20b::m_RaeumlicheVerbindung>(d, 1), antwort::Antwort::Offen);
}

// A dwelling stored by a version that never asked the connection (stand 1, its word 0): the
// sheet shows its 0 as "nein", as the valuation always read it, names nothing, and OK untouched
// keeps the word and the stand.
TEST_F(LaFoFensterTest, AnOlderDwellingShowsItsUnaskedConnectionAsNein) {
    Erbe("Kind", "Anna", 1, 1, 1);
    m_pAlt->m_Besteuerungszeitpunkt = PtDate(2008, 6, 1);
    ASSERT_EQ(m_pAlt->StoreMap(1, 0), 0);
    ASSERT_EQ(m_pApp->DoProjektSpeichern(true), 0);
    CBewertungsFenster* f = NeuerHof();
    ASSERT_NE(f, nullptr);
    Klicke(f, "OK");
    {
        auto hof = m_pAlt->m_objSetERBBBW20.Fetch(0);
        ASSERT_TRUE(hof);
        hof->m_objERBSNKBBW20b.m_nAntwortStand = antwort::kStandNullIstOffen;
        ASSERT_EQ(hof->StoreMap(1, 0), 0);
    }
    ASSERT_EQ(m_pApp->DoProjektSpeichern(true), 0);
    f = Oeffne(ERBSNKBefehl::EinlageblattLaFo);
    ASSERT_NE(f, nullptr);
    Seite(f, 1);
    auto* c = qobject_cast<QComboBox*>(f->Formular()->ItemWidget(FeldId(1, kVerbindungZeile)));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->currentText().toStdString(), "nein");
    Feld(f, 1, 4, "2000,00");
    Feld(f, 1, 5, "100,00");
    Feld(f, 1, 6, "100,00");
    Klicke(f, "Berechnen");
    const std::string text = f->Ergebnistext();
    EXPECT_EQ(text.find("Räumlich mit der Hofstelle"), std::string::npos) << text;
    EXPECT_DOUBLE_EQ(static_cast<ERBSNKBBW20&>(*f->Satz()).m_GrundbesitzwertWohnteil, 160000) << text;
    Klicke(f, "OK");
    auto hof = WiederMitFenstern()->m_objSetERBBBW20.Fetch(0);
    ASSERT_TRUE(hof);
    EXPECT_EQ(hof->m_objERBSNKBBW20b.m_nAntwortStand, antwort::kStandNullIstOffen);
    EXPECT_EQ(kvtest::Wort(hof->m_objERBSNKBBW20b.m_RaeumlicheVerbindung[0]), 0);
}

// Page 2 of the main return names the way to the form that gives the farm total.
TEST(LaFoSeite2, HintNamesTheFarmForm) {
    EXPECT_EQ(CSteuerFormView::AusAnlagen("land- und forstwirtschaftlicher Grundbesitzwert"),
              "Wird aus den Anlagen land- und forstwirtschaftlicher Grundbesitzwert übernommen und ist hier nicht einzugeben; sie "
              "werden unter Erfassung › Anlage land- und forstw. Grundbesitzwert erfasst.");
}

}  // namespace

namespace {
using bewertungsform::FeldId;

// The pages of the 2009 farm forms the regular valuation reads, as the user finds them.
constexpr int kSeiteBetrieb = 2, kSeiteForst = 9, kSeiteFichte = 12, kSeiteUebrige = 14;
constexpr int kForstEigentum = 0, kFichteIEigentum = 10, kForstSchulden = 18, kFichteIAlter5 = 4, kAbbauland = 0;
constexpr int kSeiteGarten = 2, kGartenEigentum = 0, kBaumschulen = 7, kBaumschulenSelbst = 15;

// Forest, nursery and quarry land of the regular valuation; the forest's liabilities as typed.
struct RegelFall {
    const char* name;
    const char* schulden;
    double wert;
    const char* arbeit;
};
constexpr char kRegelArbeit[] =
    "Forst: Fichte I. Ertragsklasse 10 ha: Ertragswert 105 × 10 × 18,6 = 19.530; Bodenwert 10 × 5,40 × 18,6 = 1.004,40 → "
    "1.004; Besatzkapital Altersklasse V 186,20 × 10 × 18,6 = 34.633,20 → 34.633 (Anlagen 15, 15a). Baumschule 1 ha: "
    "Ertragswert 894 × 18,6 = 16.628,40 → 16.628; Bodenwert 223 × 18,6 = 4.147,80 → 4.147; Besatzkapital 2.359 × 18,6 = "
    "43.877,40 → 43.877; Mindestwert 48.024 (Anlage 17). Abbauland 1 ha: Ertragswert 270 × 18,6 = 5.022; Bodenwert 136 × "
    "18,6 = 2.529,60 → 2.529. Wirtschaftswert 19.530 + 16.628 + 5.022 = 41.180. ";
const RegelFall kRegel[] = {
    {"Getippt", "5000,00", 81190,
     "Forst-Mindestwert 34.633 + 1.004 − 5.000 = 30.637; Mindestwert 30.637 + 48.024 + 2.529 = 81.190 > 41.180: der "
     "Mindestwert ist der Wert des Wirtschaftsteils (§ 165 Abs. 2 BewG)."},
    {"NullGetippt", "0", 86190,
     "Verbindlichkeiten als 0 getippt: keine (nicht 0,0001). Forst-Mindestwert 34.633 + 1.004 = 35.637; Mindestwert 35.637 "
     "+ 48.024 + 2.529 = 86.190."},
};
class LaFoRegelTest : public LaFoFensterTest, public ::testing::WithParamInterface<RegelFall> {};

// A farm of the regular valuation (earnings value and minimum value per use, §§ 163-165 BewG)
// with a spruce forest, a tree nursery and quarry land, typed into the two farm forms.
KV_TEST_P(LaFoRegelTest, FarmOfTheRegularValuationHasTheValueWorkedByHand) {
    const RegelFall& fall = GetParam();
    const char* schulden = fall.schulden;
    const double wert = fall.wert;
    Erbe("Kind", "Anna", 1, 1, 1);
    ASSERT_EQ(m_pApp->DoProjektSpeichern(true), 0);
    CBewertungsFenster* f = NeuerHof();
    ASSERT_NE(f, nullptr);
    Feld(f, 1, 1, "Husum");
    Auswahl(f, kSeiteBetrieb, 0, "Regelbewertung (§§ 163, 164 BewG)");
    Feld(f, kSeiteForst, kForstEigentum, "10,00");
    Feld(f, kSeiteForst, kFichteIEigentum, "10,00");
    Feld(f, kSeiteForst, kForstSchulden, schulden);
    Feld(f, kSeiteFichte, kFichteIAlter5, "10,00");
    Feld(f, kSeiteUebrige, kAbbauland, "1,00");
    Klicke(f, "OK");
    // The nursery on the form of the special uses, of the same farm.
    f = Oeffne(ERBSNKBefehl::LaFoSondernutzungen);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Form().seiten.size(), 5u);
    Feld(f, kSeiteGarten, kGartenEigentum, "1,00");
    Feld(f, kSeiteGarten, kBaumschulen, "1,00");
    Feld(f, kSeiteGarten, kBaumschulenSelbst, "1,00");
    Klicke(f, "Berechnen");
    ASSERT_NE(f->Satz(), nullptr);
    auto& hof = static_cast<ERBSNKBBW202009&>(*f->Satz());
    EXPECT_DOUBLE_EQ(hof.m_Wirtschaftswert, 41180) << f->Ergebnistext();
    EXPECT_DOUBLE_EQ(hof.m_Grundbesitzwert, wert) << kRegelArbeit << fall.arbeit << "\n" << f->Ergebnistext();
    const std::string text = f->Ergebnistext();
    EXPECT_NE(text.find("Ertragswert Forstwirtschaftliche Nutzung: 19.530,00"), std::string::npos) << text;
    EXPECT_NE(text.find("Mindestwert Gärtnerische Nutzung: 48.024,00"), std::string::npos) << text;
    EXPECT_EQ(text.find("vorläufig"), std::string::npos) << text;
    Klicke(f, "OK");
    EXPECT_DOUBLE_EQ(m_pAlt->m_LaFoWertInland, wert);
    ERBStErklAlternative* alt = WiederGeoeffnet();
    auto gespeichert = alt->m_objSetERBSNKBBW202009.Fetch(0);
    ASSERT_TRUE(gespeichert);
    EXPECT_DOUBLE_EQ(gespeichert->m_FichteKlasse[0][5], 10);
    EXPECT_DOUBLE_EQ(gespeichert->m_Baumschulen2, 1);
    EXPECT_DOUBLE_EQ(gespeichert->m_Grundbesitzwert, wert);
    EXPECT_DOUBLE_EQ(alt->m_LaFoWertInland, wert);
}
KV_INSTANTIATE_TEST_SUITE_P(Verbindlichkeiten, LaFoRegelTest, kvtest::ValuesIn(kRegel),
                            [](const ::testing::TestParamInfo<RegelFall>& i) { return std::string(i.param.name); });

// The older farm's leased-land annex and explanations, and a further dwelling on its insert
// sheet: typed, computed, stored; the further dwelling deleted again.
TEST_F(LaFoFensterTest, OlderFarmKeepsItsAnnexAndFurtherDwellings) {
    Erbe("Kind", "Anna", 1, 1, 1);
    m_pAlt->m_Besteuerungszeitpunkt = PtDate(2008, 6, 1);
    ASSERT_EQ(m_pAlt->StoreMap(1, 0), 0);
    ASSERT_EQ(m_pApp->DoProjektSpeichern(true), 0);
    CBewertungsFenster* f = NeuerHof();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Form().seiten.size(), 6u);  // the last one the farm's heritable building right
    Auswahl(f, 2, 0, "ja");
    Feld(f, 2, 2, "50000,00");
    Feld(f, 4, 0, "Acker");
    Feld(f, 4, 3, "Celle-Nord");
    Feld(f, 4, 4, "2,50");
    Feld(f, 5, 0, "Pacht bis 2012");
    Klicke(f, "OK");
    f = Oeffne(ERBSNKBefehl::EinlageblattLaFo);
    ASSERT_NE(f, nullptr);
    auto* unter = f->findChild<QComboBox*>("Unterauswahl");
    ASSERT_NE(unter, nullptr);
    EXPECT_EQ(unter->count(), 1);  // the sheet's own building, which stays
    EXPECT_FALSE(f->findChild<QPushButton*>("UnterLoeschen")->isEnabled());
    Feld(f, 1, 0, "Celle");
    Feld(f, 1, 4, "1000,00");
    Feld(f, 1, 5, "100,00");
    Klicke(f, "UnterNeu");
    ASSERT_EQ(unter->count(), 2);
    EXPECT_EQ(f->Unterposition(), 1);
    Feld(f, 1, 0, "Wietze");
    Feld(f, 1, 4, "500,00");
    Feld(f, 1, 5, "100,00");
    Klicke(f, "Berechnen");
    ASSERT_NE(f->Satz(), nullptr);
    auto& hof = static_cast<ERBSNKBBW20&>(*f->Satz());
    EXPECT_DOUBLE_EQ(hof.m_Grundbesitzwert, 170000)
        << "Betriebsteil 50.000 (verpachtet: Betriebswert). Wohnteil ohne Miete: Mindestwert 1.000 m² × 100 EUR × 80 % = 80.000, "
           "weiteres Gebäude 500 m² × 100 EUR × 80 % = 40.000 (§ 146 Abs. 6 BewG a.F.). 50.000 + 80.000 + 40.000 = 170.000.\n"
        << f->Ergebnistext();
    EXPECT_EQ(unter->itemText(1).toStdString(), "2. Weiteres Gebäude: Wietze");
    Klicke(f, "OK");
    EXPECT_DOUBLE_EQ(m_pAlt->m_LaFoWertInland, 170000);
    ERBStErklAlternative* alt = WiederMitFenstern();
    {
        auto gespeichert = alt->m_objSetERBBBW20.Fetch(0);
        ASSERT_TRUE(gespeichert);
        ASSERT_NE(gespeichert->m_pobjERBSNKBBW20a, nullptr);
        EXPECT_EQ(gespeichert->m_pobjERBSNKBBW20a->m_ZupachtLafo[0].Str(), "Acker");
        EXPECT_EQ(gespeichert->m_pobjERBSNKBBW20a->m_ZupachtGermarkung[0].Str(), "Celle-Nord");
        EXPECT_DOUBLE_EQ(gespeichert->m_pobjERBSNKBBW20a->m_ZupachtFlaeche[0], 2.5);
        EXPECT_EQ(gespeichert->m_pobjERBSNKBBW20a->m_Erlaeuterungen[0].Str(), "Pacht bis 2012");
        ASSERT_EQ(gespeichert->m_objSetERBSNKBBW20b.GetNum(), 1);
        auto weiteres = gespeichert->m_objSetERBSNKBBW20b.Fetch(0);
        ASSERT_TRUE(weiteres);
        EXPECT_EQ(weiteres->m_LageOrt[0].Str(), "Wietze");
        EXPECT_DOUBLE_EQ(alt->m_LaFoWertInland, 170000);
    }
    // The further building deleted: the value without it. The sheet's own one stays.
    f = Oeffne(ERBSNKBefehl::EinlageblattLaFo);
    ASSERT_NE(f, nullptr);
    unter = f->findChild<QComboBox*>("Unterauswahl");
    ASSERT_EQ(unter->count(), 2);
    unter->setFocus();
    QTest::keyClick(unter, Qt::Key_Down);
    QApplication::processEvents();
    ASSERT_EQ(f->Unterposition(), 1);
    m_Ui.m_Answers.push_back(IDYES);
    Klicke(f, "UnterLoeschen");
    EXPECT_EQ(unter->count(), 1);
    Klicke(f, "OK");
    EXPECT_DOUBLE_EQ(m_pAlt->m_LaFoWertInland, 130000);
}

// Each farm form prints its farm through the module's farm printout, computed first; the PDF
// holds the caption and the value found, for either law.
TEST_F(LaFoFensterTest, FarmFormsPrintTheFarm) {
    struct Fall {
        PtDate datum;
        unsigned befehl;
        const char* wert;
    };
    const Fall faelle[] = {{PtDate(2021, 5, 1), ERBSNKBefehl::LaFoGrundbesitzwert, "318.060"},
                           {PtDate(2008, 6, 1), ERBSNKBefehl::EinlageblattLaFo, "50.000"}};
    Erbe("Kind", "Anna", 1, 1, 1);
    for (const Fall& fall : faelle) {
        m_pAlt->m_Besteuerungszeitpunkt = fall.datum;
        ASSERT_EQ(m_pAlt->StoreMap(1, 0), 0);
        ASSERT_EQ(m_pApp->DoProjektSpeichern(true), 0);
        CBewertungsFenster* f = NeuerHof();
        ASSERT_NE(f, nullptr);
        if (fall.datum.GetYear() >= 2009) {
            Auswahl(f, 2, 0, "Vereinfachtes Verfahren (§ 164 BewG, Anlage 14)");
            Auswahl(f, 2, 2, "Baden-Württemberg");
            Feld(f, 2, 3, "0");
            Feld(f, 3, 0, "30,00");
            Feld(f, 3, 1, "70,00");
        } else {
            Auswahl(f, 2, 0, "ja");
            Feld(f, 2, 2, "50000,00");
        }
        Klicke(f, "OK");
        f = Oeffne(fall.befehl);
        ASSERT_NE(f, nullptr);
        ASSERT_NE(f->findChild<QPushButton*>("Drucken"), nullptr);
        PrinterInfo pdf;
        pdf.m_Art = PrinterInfo::Pdf;
        pdf.m_PdfDatei = m_Dir + "/hof" + std::to_string(fall.datum.GetYear()) + ".pdf";
        std::string fehler;
        ASSERT_TRUE(f->Drucke(pdf, fehler)) << fehler;
        const std::string text = PdfText(pdf.m_PdfDatei);
        EXPECT_NE(text.find("LaFo - Berechnung Grundbesitzwert"), std::string::npos) << text;
        EXPECT_NE(text.find(fall.wert), std::string::npos) << text;
        Klicke(f, "Abbrechen");
    }
}

}  // namespace

namespace {
using bewertungsform::FeldId;

// A dairy farm of the regular valuation, classified by its crops and livestock: in a region
// whose standard gross margins the tables hold, and in one they lack (value marked "vorläufig",
// the hint names the region).
struct MilchFall {
    const char* name;
    const char* land;
    double wert;
    const char* hinweis;  // empty: final
    const char* arbeit;
};
const MilchFall kMilch[] = {
    {"Oberbayern", "Bayern", 278510, "",
     "40 Milchkühe × 1.270 = 50.800, Dauergrünland 30 ha × 421 = 12.630, Grünmais 10 ha × 886 = 8.860; Summe 72.290: "
     "Milchvieh (50.800 / 72.290 = 0,70 > 2/3), 72.290 / 1.200 = 60,2 EGE: mittel. Anlage 14 Oberbayern, Milchvieh, mittel: "
     "Reingewinn −96, Pachtpreis 205, Besatzkapital 243 EUR/ha. Ertragswert −96 × 40 × 18,6 = −71.424; Bodenwert 205 × 40 × "
     "18,6 = 152.520; Besatzkapital 243 × (40 + 10) × 18,6 = 225.990; Mindestwert 225.990 + 152.520 − 100.000 = 278.510 > "
     "Ertragswert (§ 164, § 165 Abs. 2 BewG). Vieheinheiten 40 Kühe × 1 + 10 Kälber × 0,3 = 43 (Anlage 19)."},
    {"StuttgartOhneDeckungsbeitraege", "Baden-Württemberg", 0, "Stuttgart",
     "Für Stuttgart fehlen die Standarddeckungsbeiträge: die landwirtschaftliche Nutzung bleibt ohne Wert, der Wert ist "
     "vorläufig und wird nicht übernommen."},
};
class LaFoMilchTest : public LaFoFensterTest, public ::testing::WithParamInterface<MilchFall> {};

KV_TEST_P(LaFoMilchTest, DairyFarmIsClassifiedAndValued) {
    const MilchFall& fall = GetParam();
    Erbe("Kind", "Anna", 1, 1, 1);
    ASSERT_EQ(m_pApp->DoProjektSpeichern(true), 0);
    CBewertungsFenster* f = NeuerHof();
    ASSERT_NE(f, nullptr);
    Auswahl(f, 2, 0, "Regelbewertung (§§ 163, 164 BewG)");
    Auswahl(f, 2, 2, fall.land);
    Feld(f, 2, 3, "0");
    Feld(f, 6, 0, "40,00");      // own area
    Feld(f, 6, 3, "10,00");      // leased in
    Feld(f, 6, 4, "30,00");      // permanent grassland
    Feld(f, 6, 7, "100000,00");  // liabilities of the agricultural use
    Feld(f, 7, 12, "10,00");     // green maize
    Feld(f, 8, 8, "40");         // dairy cows
    Feld(f, 16, 14, "40");       // cows among the livestock units: 40 × 1 (Anlage 19 BewG)
    Feld(f, 16, 10, "10");       // calves: 10 × 0,3
    Klicke(f, "Berechnen");
    ASSERT_NE(f->Satz(), nullptr);
    auto& hof = static_cast<ERBSNKBBW202009&>(*f->Satz());
    EXPECT_DOUBLE_EQ(hof.m_Grundbesitzwert, fall.wert) << fall.arbeit << "\n" << f->Ergebnistext();
    const std::string text = f->Ergebnistext();
    if (*fall.hinweis) {
        EXPECT_NE(text.find("(vorläufig)"), std::string::npos) << text;
        EXPECT_NE(text.find(fall.hinweis), std::string::npos) << text;
    } else {
        EXPECT_EQ(text.find("vorläufig"), std::string::npos) << text;
        EXPECT_NE(text.find("Mindestwert Landwirtschaftliche Nutzung: 278.510,00"), std::string::npos) << text;
        EXPECT_NE(text.find("Vieheinheiten (Anlage 19 BewG): 43,00"), std::string::npos) << text;
    }
    Klicke(f, "OK");
    EXPECT_DOUBLE_EQ(m_pAlt->m_LaFoWertInland, fall.wert);
}
KV_INSTANTIATE_TEST_SUITE_P(Regionen, LaFoMilchTest, kvtest::ValuesIn(kMilch),
                            [](const ::testing::TestParamInfo<MilchFall>& i) { return std::string(i.param.name); });

}  // namespace
