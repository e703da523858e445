// The gift's exemption annexes of a plot (let residential property, family home): the share
// value by the acquirer's share worked out by hand, the recipient made the plot's acquirer when
// it has none, the address text, the print pages (two let plots, two pages each with its own
// value; family home only for spouses and registered partners who applied), the living area
// typed by keyboard, the layouts by version and the failing store.
#include <QLineEdit>

#include "CPalvornP13C2009FormView.h"
#include "CPalvornP13_1_2009FormView.h"
#include "ERBSNKBBW1.h"
#include "ERBSNKBBW2.h"
#include "ERBSNKErwerber.h"
#include "ERBSNKMatchVersion.h"
#include "ERBVermoegensgegenstand.h"
#include "Familienheim.h"
#include "FaultyStorage.h"
#include "GespeichertesWort.h"
#include "PalvornAnlageFixture.h"
#include "PalvornFormIds.h"
#include "PdfText.h"
#include "ambrel_qt/FormWidget.h"

namespace {
namespace V = FormIds::SNKVERMIETET_1;
namespace H = FormIds::SNK_FAMILIENHEIM12_1;
// The shared family-home page binds these items by the ids the form gives them: a form changed
// under them does not compile.
static_assert(H::WohnflaecheSelbstGenutzt == familienheim::kWohnflaecheSelbstGenutzt);
using VDoc = CPalvornP13C2009Document;
using VView = CPalvornP13C2009FormView;
using HDoc = CPalvornP13_1_2009Document;
using HView = CPalvornP13_1_2009FormView;

class PalvornBefreiungTest : public PalvornAnlageTest {
protected:
    void SetUp() override {
        PalvornAnlageTest::SetUp();
        Version(true);
    }
    void Version(bool layout2012) {
        std::vector<int> liste;
        Alt()->m_SchenkungsDatum = PtDate(2013, 3, 1);
        Alt()->m_Version = layout2012 ? ERBSNKMatchVersion::VersionText(ERBSNKMatchVersion::GetMatchVersion2012(liste)) : PtString("");
    }
    ERBSNKBBW2* Grundstueck(const char* ort, const char* strasse, const char* nr, double wert, bool vermietet, bool familienheim) {
        ERBSNKBBW2* g = nullptr;
        m_Ui.m_ModalResults.push_back(IDOK);
        EXPECT_EQ(m_pApp->OnNewBBW2(g), 0);
        if (!g) return nullptr;
        g->m_Ort = ort;
        g->m_Strasse = strasse;
        g->m_Hausnummer = nr;
        g->m_PLZ = "10115";
        kvtest::Setze(g->m_bGVVermietet, vermietet ? 1 : 0);
        kvtest::Setze(g->m_bGVFamilienheim, familienheim ? 1 : 0);
        if (!g->m_pobjERBSNKBBW1) g->m_pobjERBSNKBBW1 = new ERBSNKBBW1(m_pApp->GetDatabase());
        auto item = g->m_odERBVermoegensgegenstand.Fetch();
        EXPECT_TRUE(item);
        if (item) item->m_Wert = wert;
        return g;
    }
    ERBSNKErwerber* Erwerber(ERBSNKBBW2* g, const char* name, double prozent, long z = 0, long n = 0, unsigned short beantragt = 0) {
        auto* e = new ERBSNKErwerber(m_pApp->GetDatabase());
        e->m_Name = name;
        e->m_Vorname = std::string(name) == "Kind" ? "Anna" : "";
        e->m_AnteilProzent = prozent;
        e->m_AnteilZaehler = z;
        e->m_AnteilNenner = n;
        kvtest::Setze(e->m_P13_1_Beantragt, beantragt);
        EXPECT_EQ(g->m_pobjERBSNKBBW1->m_objSetERBSNKErwerber.Append(e), 0);
        return e;
    }
    CPalvornAnlageFenster<VDoc, VView>* Vermietet(ERBSNKBBW2* g) {
        m_pApp->m_pAktBBW2 = g;
        return AnlageFenster<VDoc, VView>("CPalvornP13C2009Document");
    }
    CPalvornAnlageFenster<HDoc, HView>* Familienheim(ERBSNKBBW2* g) {
        m_pApp->m_pAktBBW2 = g;
        return AnlageFenster<HDoc, HView>("CPalvornP13_1_2009Document");
    }
};

// Plot worth 120.000: 25 % is 30.000; 0 % and 1/3 is 40.000; 0 % and denominator 0 the whole
// 120.000. A plot without acquirers gets the recipient with 100 %: 120.000.
TEST_F(PalvornBefreiungTest, ShareValueByTheAcquirersShare) {
    const struct {
        const char* name;
        double prozent;
        long z, n;
        bool ohneErwerber;
        double wert;
    } faelle[] = {{"viertel", 25, 0, 0, false, 30000},
                  {"drittel", 0, 1, 3, false, 40000},
                  {"nenner0", 0, 1, 0, false, 120000},
                  {"ohne", 0, 0, 0, true, 120000}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        ERBSNKBBW2* g = Grundstueck("Berlin", "Hauptstr", "1", 120000, true, false);
        ASSERT_NE(g, nullptr);
        if (!fall.ohneErwerber) {
            Erwerber(g, "Dritter", 50);
            Erwerber(g, "Kind", fall.prozent, fall.z, fall.n);
        }
        auto* w = Vermietet(g);
        ASSERT_NE(w, nullptr);
        EXPECT_DOUBLE_EQ(w->Dokument().GetAnteilwert(), fall.wert);
        EXPECT_EQ(w->Ansicht().GetFormItemText(V::Name), "Kind, Anna");
        if (fall.ohneErwerber) {
            ASSERT_EQ(g->m_pobjERBSNKBBW1->m_objSetERBSNKErwerber.GetNum(), 1);
            EXPECT_TRUE(w->Dokument().IsModified());
        }
        w->Dokument().SetModifiedFlag(0);
        Schliesse();
    }
}

TEST_F(PalvornBefreiungTest, AddressText) {
    const struct {
        const char *strasse, *nr, *text;
    } faelle[] = {{"Hauptstr", "5", "Hauptstr 5, 10115 Berlin"}, {"Hauptstr", "", "Hauptstr, 10115 Berlin"}, {"", "", "10115 Berlin"}};
    for (const auto& fall : faelle) {
        ERBSNKBBW2* g = Grundstueck("Berlin", fall.strasse, fall.nr, 1000, true, false);
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(CPalvornGrundstueckAnlageDocument::Anschrift(*g), fall.text);
    }
}

// Two let plots with the recipient among the acquirers of each: two pages in the order of the
// plots, each with its own share value (100.000 at 50 % = 50.000; 200.000 whole); a plot not
// let and another acquirer's row give none.
TEST_F(PalvornBefreiungTest, TwoLetPlotsTwoPagesEachWithItsOwnValue) {
    ERBSNKBBW2* a = Grundstueck("Berlin", "Hauptstr", "1", 100000, true, false);
    ERBSNKBBW2* frei = Grundstueck("Kiel", "Hafen", "2", 70000, false, false);
    ERBSNKBBW2* b = Grundstueck("Bonn", "", "", 200000, true, false);
    ASSERT_TRUE(a && b && frei);
    Erwerber(a, "Dritter", 50);
    Erwerber(a, "Kind", 50);
    Erwerber(frei, "Kind", 100);
    Erwerber(b, "Kind", 100);
    VDoc doc;
    doc.SetApp(m_pApp);
    CNPageInfo info;
    doc.GetDocPageInfo(info);
    EXPECT_EQ(info.m_Eintraege, (std::vector<std::string>{"Berlin, Hauptstr 1 Erwerber: Kind, Anna", "Bonn Erwerber: Kind, Anna"}));
    EXPECT_EQ(m_pApp->m_PrtP13C2009, (std::vector<uint32_t>{ERBSNKApp::PrtEntry(0, 1), ERBSNKApp::PrtEntry(2, 0)}));
    doc.m_nDruckInstanz = 2;
    EXPECT_EQ(doc.PrtSetupPage(), 0);
    EXPECT_FALSE(doc.GetDruckfehler().empty());
    const std::string pdf = m_Dir + "/vermietet.pdf";
    PrinterInfo ziel;
    ziel.m_PdfDatei = pdf;
    std::string fehler;
    ASSERT_EQ(PalvornFindeAnlage("CPalvornP13C2009Document")->m_Drucke(m_pApp, ziel, &fehler), 1) << fehler;
    ASSERT_EQ(PdfInfo(pdf, "Pages:"), "2");
    const std::string s1 = PdfText(pdf, 1), s2 = PdfText(pdf, 2);
    EXPECT_NE(s1.find("50.000,00"), std::string::npos) << s1.substr(0, 800);
    EXPECT_EQ(s1.find("200.000,00"), std::string::npos);
    EXPECT_NE(s2.find("200.000,00"), std::string::npos) << s2.substr(0, 800);
    EXPECT_NE(s2.find("10115 Bonn"), std::string::npos);
    for (const std::string& s : {s1, s2}) EXPECT_NE(s.find("Kein amtlicher Vordruck"), std::string::npos);
}

// The layout by the relief law of the gift's date and, below it, the form version. Working:
// § 13d ErbStG as amended on 4.11.2016 applies to gifts after 30.06.2016 (§ 37 Abs. 12 ErbStG),
// whatever forms they are declared on -> the annex of 7/2016; 30.06.2016 and earlier keep
// § 13c -> the layout of the form version (before the 2012 forms two pages, "Seite 2" last);
// without a date the form version decides alone.
TEST_F(PalvornBefreiungTest, LayoutsByLawAndVersion) {
    enum Formulare { Vor2012, Ab2012, Ab7_2016 };
    const struct {
        PtDate datum;
        Formulare formulare;
        const char* datei;
        const char* seite1;
        size_t seiten;
    } faelle[] = {
        {PtDate(2013, 3, 1), Vor2012, "*SNKVERMIETET_1.RRC", "SNKVERMIETET_1,1", 2},
        {PtDate(2013, 3, 1), Ab2012, "*SNK_VERMIETET12_1.RRC", "SNK_VERMIETET12_1,1", 1},
        {PtDate(2013, 3, 1), Ab7_2016, "*SNK_VERMIETET12_1.RRC", "SNK_VERMIETET12_1,1", 1},
        {PtDate(2016, 6, 30), Ab7_2016, "*SNK_VERMIETET12_1.RRC", "SNK_VERMIETET12_1,1", 1},
        {PtDate(2016, 7, 1), Ab2012, "*SNK_VERMIETET16_1.RRC", "SNK_VERMIETET16_1,1", 1},
        {PtDate(2016, 7, 1), Vor2012, "*SNK_VERMIETET16_1.RRC", "SNK_VERMIETET16_1,1", 1},
        {PtDate(2016, 7, 1), Ab7_2016, "*SNK_VERMIETET16_1.RRC", "SNK_VERMIETET16_1,1", 1},
        {PtDate(), Ab2012, "*SNK_VERMIETET12_1.RRC", "SNK_VERMIETET12_1,1", 1},
        {PtDate(), Ab7_2016, "*SNK_VERMIETET16_1.RRC", "SNK_VERMIETET16_1,1", 1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.datei) + " " + std::to_string(f.formulare));
        std::vector<int> liste;
        Alt()->m_SchenkungsDatum = f.datum;
        Alt()->m_Version = f.formulare == Vor2012  ? PtString("")
                           : f.formulare == Ab2012 ? ERBSNKMatchVersion::VersionText(ERBSNKMatchVersion::GetMatchVersion2012(liste))
                                                   : ERBSNKMatchVersion::VersionText(ERBSNKMatchVersion::GetMatchVersion_7_2016(liste));
        VDoc doc;
        doc.SetApp(m_pApp);
        CNDocInfo info;
        doc.GetDocInfo(info);
        EXPECT_EQ(info.m_Titel, "Steuerbefreiung § 13c  ErbStG");
        EXPECT_EQ(info.m_Seiten.size(), f.seiten);
        EXPECT_STREQ(doc.GetFormFile(), f.datei);
        EXPECT_EQ(doc.PrintPage(1), f.seite1);
    }
}

// The living area by keyboard: the total 120 shows first; 100 typed is by hand; emptied, the
// total comes back. Ctrl+S stores; a failing commit keeps the form modified, says why and
// leaves the file unchanged.
TEST_F(PalvornBefreiungTest, LivingAreaByKeyboardAndFailingStore) {
    kvtest::ScopedFaultyStorage faults;
    Schliesse();
    CloseApp();
    CloseDb();
    OpenDb();
    Oeffne();
    Version(true);
    ERBSNKBBW2* g = Grundstueck("Berlin", "Hauptstr", "1", 100000, true, false);
    ASSERT_NE(g, nullptr);
    g->m_WohnflaecheGesamt = 120;
    Erwerber(g, "Kind", 100);
    ASSERT_EQ(m_pApp->DoProjektSpeichern(true), 0);
    auto* w = Vermietet(g);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Ansicht().GetFormItemText(V::Wohnflaeche), "120");  // square metres, without decimals when whole
    auto* feld = w->Formular()->findChild<QLineEdit*>(QString::number(V::Wohnflaeche));
    ASSERT_NE(feld, nullptr);
    feld->setFocus();
    feld->selectAll();
    QTest::keyClicks(feld, "100");
    Taste(Qt::Key_Tab);
    EXPECT_EQ(g->m_bP13cWohnFlaecheManuell, 1);
    EXPECT_DOUBLE_EQ(g->m_P13cWohnFlaeche, 100);
    feld->setFocus();
    feld->selectAll();
    Taste(Qt::Key_Delete);
    Taste(Qt::Key_Tab);
    EXPECT_EQ(g->m_bP13cWohnFlaecheManuell, 0);
    EXPECT_EQ(w->Ansicht().GetFormItemText(V::Wohnflaeche), "120");
    feld->setFocus();
    feld->selectAll();
    QTest::keyClicks(feld, "80");
    Taste(Qt::Key_Tab);
    const auto groesse = std::filesystem::file_size(m_Path);
    faults.Fail(kvtest::StorageOp::kCommit, kOdbIoError, 0, kvtest::StorageFaults::kAlways);
    m_Ui.m_Shown.clear();
    EXPECT_FALSE(w->Dokument().SaveModified());
    EXPECT_TRUE(w->Dokument().IsModified());
    ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
    EXPECT_NE(m_Ui.m_Shown[0].find("Die Anlage Steuerbefreiung konnte nicht gespeichert werden"), std::string::npos);
    EXPECT_EQ(std::filesystem::file_size(m_Path), groesse);
    faults.Clear();
    feld->setFocus();
    Taste(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(w->Dokument().IsModified());
    EXPECT_DOUBLE_EQ(g->m_P13cWohnFlaeche, 80);
}

// The debts and the let living area typed are stored with the recipient's row and the plot. The
// gift's form has no item for the kind of debts: a kind stored stays as it is.
TEST_F(PalvornBefreiungTest, DebtsAndLetAreaByKeyboard) {
    ERBSNKBBW2* g = Grundstueck("Berlin", "Hauptstr", "1", 100000, true, false);
    ASSERT_NE(g, nullptr);
    ERBSNKErwerber* e = Erwerber(g, "Kind", 100);
    e->m_P13cSchuldenArt = "Hypothek";
    auto* w = Vermietet(g);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Ansicht().GetFormItemText(V::Name), "Kind, Anna");
    EXPECT_EQ(w->Ansicht().GetFormItemText(V::Anschrift), "Hauptstr 1, 10115 Berlin");
    for (auto [id, text] : {std::pair{V::Schulden, "12000"}, std::pair{V::WohnflaecheVermietet, "90"}}) {
        auto* feld = w->Formular()->findChild<QLineEdit*>(QString::number(id));
        ASSERT_NE(feld, nullptr) << id;
        feld->setFocus();
        feld->selectAll();
        QTest::keyClicks(feld, text);
        Taste(Qt::Key_Tab);
    }
    Taste(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(w->Dokument().IsModified());
    ERBSNKErwerber* gespeichert = w->Dokument().GetERBSNKErwerber();
    ASSERT_NE(gespeichert, nullptr);
    EXPECT_DOUBLE_EQ(gespeichert->m_P13cSchulden, 12000);
    EXPECT_EQ(gespeichert->m_P13cSchuldenArt.Str(), "Hypothek");
    EXPECT_DOUBLE_EQ(g->m_WohnflaecheVermietet, 90);
}

// The family home: pages only for rows that applied, and only when the recipient is the
// donor's spouse (0) or registered partner (12) (§ 13 Abs. 1 Nr. 4a ErbStG); the application box
// is enabled for them and disabled and cleared otherwise. The row number is the recipient's.
TEST_F(PalvornBefreiungTest, FamilyHomePagesAndApplicationByRelationship) {
    const struct {
        int code;
        bool darf;
    } faelle[] = {{0, true}, {12, true}, {5, false}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.code);
        Schliesse();
        Oeffne();
        Version(true);
        Alt()->m_VerwandVerhaeltnis = fall.code;
        ERBSNKBBW2* g = Grundstueck("Berlin", "Hauptstr", "1", 300000, false, true);
        ERBSNKBBW2* ohne = Grundstueck("Kiel", "Hafen", "2", 100000, false, true);
        ASSERT_TRUE(g && ohne);
        Erwerber(g, "Dritter", 50, 0, 0, 1);
        Erwerber(g, "Kind", 50, 0, 0, 1);
        Erwerber(ohne, "Kind", 100, 0, 0, 0);
        HDoc doc;
        doc.SetApp(m_pApp);
        CNPageInfo info;
        doc.GetDocPageInfo(info);
        if (fall.darf)
            EXPECT_EQ(info.m_Eintraege,
                      (std::vector<std::string>{"Berlin, Hauptstr 1 Erwerber: Dritter", "Berlin, Hauptstr 1 Erwerber: Kind, Anna"}));
        else
            EXPECT_TRUE(info.m_Eintraege.empty());
        auto* w = Familienheim(g);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->Ansicht().IsFormItemEnabled(H::Beantragt), fall.darf);
        EXPECT_EQ(w->Ansicht().GetFormItemCheck(H::Beantragt), fall.darf ? 1 : 0);
        EXPECT_EQ(w->Ansicht().GetFormItemText(H::LfdNr), "2");
        // 300.000 at 50 %.
        EXPECT_EQ(w->Ansicht().GetFormItemText(H::Anteilwert), "150.000,00");
        w->Dokument().SetModifiedFlag(0);
    }
}

// An application stored for a recipient who may not apply is shown cleared and is stored as 0
// only when the page is stored: opening the page changes no record.
TEST_F(PalvornBefreiungTest, FamilyHomeApplicationOfOthersClearedWhenStored) {
    Version(true);
    Alt()->m_VerwandVerhaeltnis = 5;
    ERBSNKBBW2* g = Grundstueck("Berlin", "Hauptstr", "1", 300000, false, true);
    ASSERT_NE(g, nullptr);
    ERBSNKErwerber* e = Erwerber(g, "Kind", 100, 0, 0, 1);
    auto* w = Familienheim(g);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Ansicht().GetFormItemCheck(H::Beantragt), 0);
    EXPECT_EQ(kvtest::Wort(e->m_P13_1_Beantragt), 1);
    ASSERT_TRUE(w->Ansicht().UpdateData(TRUE));
    EXPECT_EQ(kvtest::Wort(e->m_P13_1_Beantragt), 0);
    w->Dokument().SetModifiedFlag(0);
}

// The self-use pair by keyboard: "ja" stores 1, "nein" stores 0; the recipient's own figures are
// stored with the plot. A plot whose acquirers lack the recipient says so.
// An own-use area beside the answer "nein" is stored as typed and the clash is named once, when
// the entries make it; beside "ja" nothing is said.
TEST_F(PalvornBefreiungTest, FamilyHomeAreaBesideNeinIsNamed) {
    Alt()->m_VerwandVerhaeltnis = 0;
    ERBSNKBBW2* g = Grundstueck("Berlin", "Hauptstr", "1", 300000, false, true);
    ASSERT_NE(g, nullptr);
    Erwerber(g, "Kind", 100, 0, 0, 1);
    kvtest::Setze(g->m_SelbstGenutzt, 1);
    auto* w = Familienheim(g);
    ASSERT_NE(w, nullptr);
    m_Ui.m_Shown.clear();
    auto* feld = w->Formular()->findChild<QLineEdit*>(QString::number(H::WohnflaecheSelbstGenutzt));
    ASSERT_NE(feld, nullptr);
    feld->setFocus();
    QTest::keyClicks(feld, "100");
    Taste(Qt::Key_Tab);
    Taste(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(m_Ui.m_Shown.empty());
    EXPECT_DOUBLE_EQ(g->m_WohnflaecheSelbstGenutzt, 100);
    w->Formular()->findChild<QWidget*>(QString::number(H::SelbstGenutztNein))->setFocus();
    Taste(Qt::Key_Space);
    Taste(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(w->Dokument().IsModified());
    EXPECT_EQ(antwort::Lies<&ERBSNKBBW2::m_SelbstGenutzt>(*g), antwort::Antwort::Nein);
    EXPECT_DOUBLE_EQ(g->m_WohnflaecheSelbstGenutzt, 100);
    ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
    EXPECT_NE(m_Ui.m_Shown[0].find("selbst genutzte Wohnfläche von 100 m² eingetragen"), std::string::npos) << m_Ui.m_Shown[0];
    EXPECT_NE(m_Ui.m_Shown[0].find("mit „nein“ beantwortet"), std::string::npos) << m_Ui.m_Shown[0];
    m_Ui.m_Shown.clear();
    Taste(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(m_Ui.m_Shown.empty());
    Schliesse();
}

TEST_F(PalvornBefreiungTest, FamilyHomeSelfUseAndMissingAcquirer) {
    Alt()->m_VerwandVerhaeltnis = 0;
    ERBSNKBBW2* g = Grundstueck("Berlin", "Hauptstr", "1", 300000, false, true);
    ASSERT_NE(g, nullptr);
    Erwerber(g, "Kind", 100, 0, 0, 1);
    auto* w = Familienheim(g);
    ASSERT_NE(w, nullptr);
    auto box = [&](int id) { return w->Formular()->findChild<QWidget*>(QString::number(id)); };
    // A plot made now stores "nein" as 16 (0 is no answer in it).
    for (auto [id, wert] : {std::pair{H::SelbstGenutztJa, 1}, std::pair{H::SelbstGenutztNein, 16}}) {
        SCOPED_TRACE(id);
        box(id)->setFocus();
        Taste(Qt::Key_Space);
        EXPECT_EQ(w->Ansicht().GetFormItemCheck(id == H::SelbstGenutztJa ? H::SelbstGenutztNein : H::SelbstGenutztJa), 0);
        Taste(Qt::Key_S, Qt::ControlModifier);
        EXPECT_FALSE(w->Dokument().IsModified());
        EXPECT_EQ(kvtest::Wort(g->m_SelbstGenutzt), wert);
    }
    auto* feld = w->Formular()->findChild<QLineEdit*>(QString::number(H::Verpflichtungen));
    ASSERT_NE(feld, nullptr);
    feld->setFocus();
    QTest::keyClicks(feld, "2500");
    Taste(Qt::Key_Tab);
    Taste(Qt::Key_S, Qt::ControlModifier);
    ERBSNKErwerber* e = w->Dokument().GetERBSNKErwerber();
    ASSERT_NE(e, nullptr);
    EXPECT_DOUBLE_EQ(e->m_P13_1_Verpflichtungen, 2500);
    Schliesse();

    ERBSNKBBW2* fremd = Grundstueck("Kiel", "Hafen", "2", 100000, false, true);
    ASSERT_NE(fremd, nullptr);
    Erwerber(fremd, "Dritter", 100, 0, 0, 1);
    m_Ui.m_Shown.clear();
    auto* w2 = Familienheim(fremd);
    ASSERT_NE(w2, nullptr);
    ASSERT_FALSE(m_Ui.m_Shown.empty());
    EXPECT_EQ(m_Ui.m_Shown[0],
              "Der Beschenkte „Kind, Anna“ ist nicht unter den Erwerbern des Grundstücks „Kiel, Hafen 2“ erfasst. Bitte übernehmen Sie "
              "die Erwerber unter Erfassung › Feststellung des Grundbesitzwerts.");
    // Without the recipient's row the share value is the whole plot's.
    EXPECT_EQ(w2->Ansicht().GetFormItemText(H::Anteilwert), "100.000,00");
    w2->Dokument().SetModifiedFlag(0);
}

}  // namespace
