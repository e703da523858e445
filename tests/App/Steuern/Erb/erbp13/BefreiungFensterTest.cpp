// The exemption commands and the per-heir relief command of the law before 2009 on the offscreen
// platform: the choice, the annex in a window of its own, the acquirer buttons and the fields
// driven with the keyboard, Ctrl+S; the command run again brings the same window up; the file
// opened again holds what was typed.
#include <QPushButton>
#include <QTabBar>

#include "AnlageFensterFixture.h"
#include "CQuemP13AFormView.h"
#include "ERBSNKAnlageAuswahl.h"
#include "GespeichertesWort.h"
#include "QuemAnlageFormFenster.h"
#include "QuemBefehlIds.h"
#include "QuemCalcDocument.h"
#include "QuemErwerberAuswahlDialog.h"
#include "QuemErwerberFormView.h"
#include "QuemFormIds.h"
#include "Tabellentest.h"

namespace {
namespace V = FormIds::ERB_VERMIETET16_1;
namespace FH = FormIds::ERB_FAMILIENHEIM12_1;
namespace A = FormIds::anlent_1;
using VermietetFenster = CQuemAnlageFormFenster<CQuemP13C2009Document, CQuemP13C2009FormView>;
using FamilienheimFenster = CQuemAnlageFormFenster<CQuemP13_1_2009Document, CQuemP13_1_2009FormView>;
using AltFenster = CQuemAnlageFormFenster<CQuemP13ADocument, CQuemP13AFormView>;

// The plot choice takes the row `s_Zeile`.
int s_Zeile = 0;
void WaehleGrundstueck(CModalTarget& t) {
    auto& d = dynamic_cast<ERBSNKAnlageAuswahlDialog&>(t);
    d.ChooseItem(20010, s_Zeile);
    d.ClickItem(IDOK);
}

class BefreiungFensterTest : public AnlageFensterTest {
protected:
    // Two heirs and two plots, the second let and a family home, with the heirs as acquirers.
    ERBSNKBBW2* Grundstuecke() {
        Erbe("Kind", "Anna", 1, 2, 1);
        Erbe("Kind", "Bernd", 1, 2, 1);
        Grundstueck("Celle", "Markt", 200000, false, false);
        ERBSNKBBW2* g = Grundstueck("Berlin", "Hauptstraße", 400000, true, true, 250);
        quemcalc::VerteileAlle(*m_pAlt);
        ErwerberUebernehmen(g);
        EXPECT_EQ(m_pAlt->StoreMap(1, 0), 0);
        EXPECT_EQ(m_pApp->DoProjektSpeichern(true), 0);
        return g;
    }
    ERBSNKErwerber* GespeicherterErwerber(ERBStErklAlternative* alt, int grundstueck, int erwerber) {
        auto g = alt->m_objSetERBBBW2.Fetch(grundstueck);
        EXPECT_TRUE(g);
        if (!g || !g->m_pobjERBSNKBBW1) return nullptr;
        ERBSNKErwerber* e = nullptr;
        g->m_pobjERBSNKBBW1->m_objSetERBSNKErwerber.Get(e, erwerber);
        if (e) g->m_pobjERBSNKBBW1->m_objSetERBSNKErwerber.Unget(e);
        return e;
    }
};

TEST_F(BefreiungFensterTest, LetPropertyCommandStepsThroughAcquirersByKeyboard) {
    ERBSNKBBW2* g = Grundstuecke();
    s_Zeile = 0;
    m_Ui.m_OnModal = [](CModalTarget& t) {
        // Only the let plot is offered.
        EXPECT_EQ(dynamic_cast<ERBSNKAnlageAuswahlDialog&>(t).GetZeilen(), std::vector<std::string>{"Berlin, Hauptstraße 1"});
        WaehleGrundstueck(t);
    };
    auto* f = Befehl<VermietetFenster>(QuemBefehl::SteuerbefreiungVermietet);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Dokument().GetERBSNKBBW2(), g);
    EXPECT_EQ(f->Seitenleiste()->count(), 2);
    // Two acquirers: the buttons show; at the first, "Erster" and "Vorheriger" are disabled.
    QPushButton* naechster = f->Erwerberknopf(steueranlage::kNaechster);
    ASSERT_NE(naechster, nullptr);
    EXPECT_FALSE(naechster->isHidden());
    EXPECT_TRUE(naechster->isEnabled());
    EXPECT_FALSE(f->Erwerberknopf(steueranlage::kErster)->isEnabled());

    // Alt+PgDown: the second acquirer; his debts typed, the living area left as taken over.
    f->Formular()->ItemWidget(V::Schulden)->setFocus();
    Taste(Qt::Key_PageDown, Qt::AltModifier);
    EXPECT_EQ(f->Dokument().m_nErwerber, 1);
    EXPECT_FALSE(naechster->isEnabled());
    EXPECT_TRUE(f->Erwerberknopf(steueranlage::kVorheriger)->isEnabled());
    Tippe(f->Formular(), V::Schulden, "5000");
    EXPECT_TRUE(f->Dokument().IsModified());

    // The command again for the same plot: the same window, nothing lost.
    EXPECT_EQ(Befehl<VermietetFenster>(QuemBefehl::SteuerbefreiungVermietet), f);
    EXPECT_EQ(m_Mdi.m_Mdi.subWindowList().size(), 1);
    EXPECT_TRUE(f->Dokument().IsModified());
    f->Formular()->ItemWidget(V::Schulden)->setFocus();
    Taste(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(f->Dokument().IsModified()) << f->Dokument().GetStoreError();

    ERBStErklAlternative* alt = WiederGeoeffnet();
    ASSERT_NE(alt, nullptr);
    ERBSNKErwerber* zweiter = GespeicherterErwerber(alt, 1, 1);
    ASSERT_NE(zweiter, nullptr);
    EXPECT_EQ(zweiter->m_Vorname.Str(), "Bernd");
    EXPECT_DOUBLE_EQ(zweiter->m_P13cSchulden, 5000);
    EXPECT_DOUBLE_EQ(GespeicherterErwerber(alt, 1, 0)->m_P13cSchulden, 0);
    auto plot = alt->m_objSetERBBBW2.Fetch(1);
    ASSERT_TRUE(plot);
    EXPECT_DOUBLE_EQ(plot->m_P13cWohnFlaeche, 250);  // the total living area taken over
}

TEST_F(BefreiungFensterTest, FamilyHomeCommandTicksTheApplicationByKeyboard) {
    Grundstuecke();
    s_Zeile = 0;
    m_Ui.m_OnModal = WaehleGrundstueck;
    auto* f = Befehl<FamilienheimFenster>(QuemBefehl::SteuerbefreiungFamilienheim);
    ASSERT_NE(f, nullptr);
    // The first heir: the application ticked with Space, the area he lives in typed.
    QWidget* antrag = f->Formular()->ItemWidget(FH::Beantragt);
    ASSERT_TRUE(antrag && antrag->isEnabled());
    antrag->setFocus();
    Taste(Qt::Key_Space);
    Tippe(f->Formular(), FH::WohnflaecheJetzt, "180");
    EXPECT_EQ(Befehl<FamilienheimFenster>(QuemBefehl::SteuerbefreiungFamilienheim), f);
    EXPECT_EQ(m_Mdi.m_Mdi.subWindowList().size(), 1);
    antrag->setFocus();
    Taste(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(f->Dokument().IsModified()) << f->Dokument().GetStoreError();

    ERBStErklAlternative* alt = WiederGeoeffnet();
    ASSERT_NE(alt, nullptr);
    ERBSNKErwerber* erster = GespeicherterErwerber(alt, 1, 0);
    ASSERT_NE(erster, nullptr);
    EXPECT_EQ(kvtest::Wort(erster->m_P13_1_Beantragt), 1);
    EXPECT_DOUBLE_EQ(erster->m_P13_1_WohnflaecheJetztSelbstGenutzt, 180);
}

// A command that puts the module's documents away and leaves their windows open (the master data
// taken over, the legal status confirmed): the annex command again for the same plot brings the
// open window up. Two windows over the same plot would each store over what the other typed.
TEST_F(BefreiungFensterTest, AnnexLeftOpenByTakingOverTheMasterDataIsNotOpenedTwice) {
    Grundstuecke();
    s_Zeile = 0;
    m_Ui.m_OnModal = WaehleGrundstueck;
    auto* f = Befehl<FamilienheimFenster>(QuemBefehl::SteuerbefreiungFamilienheim);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(m_pApp->HandleMainMenu(Client(), nullptr, QuemBefehl::StammdatenUebernehmen), 0);
    ASSERT_EQ(m_Mdi.m_Mdi.subWindowList().size(), 1);
    EXPECT_EQ(Befehl<FamilienheimFenster>(QuemBefehl::SteuerbefreiungFamilienheim), f);
    EXPECT_EQ(m_Mdi.m_Mdi.subWindowList().size(), 1);
}

TEST_F(BefreiungFensterTest, ExemptionsBefore2009AreRefusedWithAMessage) {
    Grundstuecke();
    m_pAlt->m_Besteuerungszeitpunkt = PtDate(2008, 6, 1);
    m_Ui.m_Shown.clear();
    EXPECT_EQ(m_pApp->HandleMainMenu(Client(), nullptr, QuemBefehl::SteuerbefreiungVermietet), 0);
    EXPECT_TRUE(m_Mdi.m_Mdi.subWindowList().empty());
    ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
    EXPECT_NE(m_Ui.m_Shown[0].find("erst für Erwerbe ab dem 1.1.2009"), std::string::npos);
}

// The heir the acquirer choice takes (1-based row).
int s_Erbe = 1;

TEST_F(BefreiungFensterTest, ReliefBefore2009OpensTheHeirsAnnex) {
    m_pAlt->m_Besteuerungszeitpunkt = PtDate(2008, 6, 1);
    m_pAlt->m_Version = "";
    Erbe("Kind", "Anna", 1, 2, 1);
    Erbe("Kind", "Bernd", 1, 2, 1);
    ASSERT_EQ(m_pAlt->StoreMap(1, 0), 0);
    ASSERT_EQ(m_pApp->DoProjektSpeichern(true), 0);
    m_Ui.m_OnModal = [](CModalTarget& t) {
        auto& d = dynamic_cast<CQuemErwerberAuswahlDialog&>(t);
        d.Grid().ClickCell(s_Erbe, 1);
        d.ClickItem(FormIds::F4F::Auswaehlen);
    };
    s_Erbe = 2;
    auto* f = Befehl<AltFenster>(QuemBefehl::Steuerentlastungen);
    ASSERT_NE(f, nullptr);
    ASSERT_NE(f->Dokument().GetErwerber(), nullptr);
    EXPECT_EQ(f->Dokument().GetErwerber()->m_Vorname.Str(), "Bernd");
    // The renunciation ticked with Space.
    QWidget* verzicht = f->Formular()->ItemWidget(A::VerzichtJa);
    ASSERT_TRUE(verzicht && verzicht->isEnabled());
    verzicht->setFocus();
    Taste(Qt::Key_Space);
    EXPECT_TRUE(f->Dokument().IsModified());
    // The same heir again: this window; another heir: a window of his own.
    EXPECT_EQ(Befehl<AltFenster>(QuemBefehl::Steuerentlastungen), f);
    EXPECT_EQ(m_Mdi.m_Mdi.subWindowList().size(), 1);
    s_Erbe = 1;
    auto* anna = Befehl<AltFenster>(QuemBefehl::Steuerentlastungen);
    ASSERT_NE(anna, nullptr);
    EXPECT_NE(anna, f);
    EXPECT_EQ(m_Mdi.m_Mdi.subWindowList().size(), 2);
    EXPECT_EQ(anna->Dokument().GetErwerber()->m_Vorname.Str(), "Anna");
    EXPECT_TRUE(f->Speichern()) << f->Dokument().GetStoreError();

    ERBStErklAlternative* alt = WiederGeoeffnet();
    ASSERT_NE(alt, nullptr);
    auto bernd = alt->m_objSetERBErben.Fetch(1);
    ASSERT_TRUE(bernd);
    EXPECT_EQ(kvtest::Wort(bernd->m_bVerzicht), 1);
    EXPECT_EQ(kvtest::Wort(alt->m_objSetERBErben.Fetch(0)->m_bVerzicht), 0);
}

// The family home whichever was entered first. The acquirer typed into the acquirer form after the
// plot gets an empty row in the plot's determination; typed before it, none. Either way the
// application is open until it is answered in the family-home annex: the computation names it and
// is provisional; ticked there (Space, the area typed, Ctrl+S), the home is exempt.
// Death 01.03.2021; the spouse inherits the house in Berlin (300.000, 120 m², used by the deceased)
// alone. Working: applied with all 120 m² used by her now, § 13 Abs. 1 Nr. 4b ErbStG exempts her
// share of 300.000 in full: "Steuerbefreiung für Familienheim -300.000".
struct Reihenfolge {
    const char* name;
    bool grundstueckZuerst;
    bool beantragt;       // the application ticked in the annex window
    const char* hinweis;  // the start of the hint that names what is missing; empty: none
};
const Reihenfolge kReihenfolgen[] = {
    {"GrundstueckZuerstLeer", true, false, "Antrag auf Steuerbefreiung des Familienheims"},
    {"ErwerberZuerstOhneZeile", false, false, "Anlage Familienheim (§ 13 Abs. 1 Nr. 4b, 4c ErbStG)"},
    {"GrundstueckZuerstBeantragt", true, true, ""},
    {"ErwerberZuerstBeantragt", false, true, ""},
};

class FamilienheimReihenfolgeTest : public BefreiungFensterTest, public ::testing::WithParamInterface<Reihenfolge> {
protected:
    // The plot marked as family home, with its estate item divided.
    ERBSNKBBW2* Haus() {
        ERBSNKBBW2* g = Grundstueck("Berlin", "Hauptstraße", 300000, true, false, 120);
        kvtest::Setze(g->m_SelbstGenutzt, 1);
        g->m_P13cWohnFlaeche = 120;
        quemcalc::VerteileAlle(*m_pAlt);
        return g;
    }
    // The spouse's quota typed into her acquirer form with the keyboard (1/1), and stored.
    void QuoteGetippt(ERBErben* erbe) {
        namespace EW = FormIds::ERWERBER16_1;
        m_pApp->SetAktErwerber(erbe);
        CQuemErwerberDocument doc;
        doc.SetApp(m_pApp);
        ASSERT_EQ(doc.OnNewDocument(), 1);
        CQuemErwerberFormView view;
        view.SetDocument(&doc);
        ASSERT_TRUE(view.OnInitialUpdate()) << view.GetFormError();
        CNFormWidget w(view);
        // As the form's window connects them: typing edits, leaving a field checks it.
        w.SetEditHandler([&view](int id) { view.OnEditChange(id); });
        w.SetLeaveHandler([&view](int id) { view.OnFeldVerlassen(id); });
        w.show();
        QApplication::processEvents();
        for (const auto& [id, text] : {std::pair{EW::Zaehler, "1"}, std::pair{EW::Nenner, "1"}}) {
            QWidget* feld = w.ItemWidget(id);
            ASSERT_TRUE(feld && feld->isEnabled()) << id;
            feld->setFocus();
            QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(feld, text);
            QTest::keyClick(feld, Qt::Key_Tab);
            QApplication::processEvents();
        }
        ASSERT_EQ(erbe->m_nNenner, 1);
        ASSERT_EQ(doc.OnStoreObject(), 1) << doc.GetStoreError();
    }
    // The sheet and the hints of the declaration as the forms left it.
    void Rechne(std::vector<std::string>& blatt, std::vector<std::string>& hinweise, bool& vorlaeufig) {
        CQuemCalcAlternativeUmgebung umgebung(m_pAlt);
        CQuemCalcDocument doc(&umgebung);
        doc.DoCalc();
        blatt.clear();
        hinweise.clear();
        std::string text;
        doc.SheetTextAn(true, text);
        for (size_t a = 0, e; a < text.size(); a = e + 1) {
            e = text.find('\n', a);
            if (e == std::string::npos) e = text.size();
            blatt.push_back(text.substr(a, e - a));
        }
        text.clear();
        doc.HinweisTextAn(text);
        for (size_t a = 0, e; a < text.size(); a = e + 1) {
            e = text.find('\n', a);
            if (e == std::string::npos) e = text.size();
            hinweise.push_back(text.substr(a, e - a));
        }
        vorlaeufig = doc.IstVorlaeufig();
    }
};

KV_TEST_P(FamilienheimReihenfolgeTest, TheApplicationIsOpenUntilAnsweredWhicheverCameFirst) {
    const Reihenfolge& f = GetParam();
    ERBErben* witwe = Erbe("Witwe", "Erna", 0, 0, 0);
    ERBSNKBBW2* g = nullptr;
    if (f.grundstueckZuerst) {
        g = Haus();
        QuoteGetippt(witwe);
        // Her row was made with her quota, and holds nothing of the annex.
        ASSERT_EQ(g->m_pobjERBSNKBBW1->m_objSetERBSNKErwerber.GetNum(), 1);
        EXPECT_EQ(kvtest::Wort(Erwerber(g, 0)->m_P13_1_Beantragt), 0);
    } else {
        QuoteGetippt(witwe);
        g = Haus();
        EXPECT_EQ(g->m_pobjERBSNKBBW1->m_objSetERBSNKErwerber.GetNum(), 0);
    }
    ASSERT_EQ(m_pAlt->StoreMap(1, 0), 0);
    ASSERT_EQ(m_pApp->DoProjektSpeichern(true), 0);
    if (f.beantragt) {
        s_Zeile = 0;
        m_Ui.m_OnModal = WaehleGrundstueck;
        // Without her row the annex offers to take the acquirers over: "Ja".
        m_Ui.m_Answers.assign(f.grundstueckZuerst ? 0 : 1, IDYES);
        auto* fenster = Befehl<FamilienheimFenster>(QuemBefehl::SteuerbefreiungFamilienheim);
        ASSERT_NE(fenster, nullptr);
        QWidget* antrag = fenster->Formular()->ItemWidget(FH::Beantragt);
        ASSERT_TRUE(antrag && antrag->isEnabled());
        antrag->setFocus();
        Taste(Qt::Key_Space);
        Tippe(fenster->Formular(), FH::WohnflaecheJetzt, "120");
        antrag->setFocus();
        Taste(Qt::Key_S, Qt::ControlModifier);
        EXPECT_FALSE(fenster->Dokument().IsModified()) << fenster->Dokument().GetStoreError();
    }
    std::vector<std::string> blatt, hinweise;
    bool vorlaeufig = false;
    Rechne(blatt, hinweise, vorlaeufig);
    auto enthaelt = [](const std::vector<std::string>& zeilen, const std::string& teil) {
        for (const std::string& z : zeilen)
            if (z.find(teil) != std::string::npos) return true;
        return false;
    };
    if (*f.hinweis) EXPECT_TRUE(enthaelt(hinweise, std::string(f.hinweis))) << testing::PrintToString(hinweise);
    EXPECT_EQ(enthaelt(hinweise, "Antrag auf Steuerbefreiung des Familienheims"), !f.beantragt && f.grundstueckZuerst);
    EXPECT_EQ(enthaelt(hinweise, "Anlage Familienheim (§ 13 Abs. 1 Nr. 4b, 4c ErbStG)"), !f.beantragt && !f.grundstueckZuerst);
    EXPECT_EQ(vorlaeufig, !f.beantragt);
    bool befreit = false;
    for (const std::string& z : blatt)
        if (z.find("Steuerbefreiung für Familienheim") != std::string::npos) {
            befreit = z.find("-300.000") != std::string::npos;
        }
    EXPECT_EQ(befreit, f.beantragt) << testing::PrintToString(blatt);
}
KV_INSTANTIATE_TEST_SUITE_P(Reihenfolgen, FamilienheimReihenfolgeTest, kvtest::ValuesIn(kReihenfolgen),
                            [](const auto& i) { return std::string(i.param.name); });

}  // namespace
