// Page 2 of the acquirer form, headless and in its widgets: the remarks and applications in the
// room of each form version, the earlier gifts of this acquirer (with the § 2 Abs. 3 ErbStG
// answer left as stored), the reversionary inheritance, the recipient of the assessment on the
// ids of page 1 (typed, and taken from the firm's stamp), the other acquisitions and the legacy
// field after a quota of 0/0.
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "ERBErben.h"
#include "ERBSNKAktie.h"
#include "ERBVorschenk.h"
#include "GespeichertesWort.h"
#include "QuemErwerberFormView.h"
#include "QuemFixture.h"
#include "QuemFormIds.h"
#include "Tabellentest.h"
#include "ambrel_qt/FormWidget.h"
#include "kavrel/KanzleiStempel.h"

namespace {
namespace F = FormIds::ERWERBER16_1;
namespace F09 = FormIds::ERWERBER09_1;

class ErwerberSeite2Test : public QuemTest {
protected:
    void SetUp() override {
        QuemTest::SetUp();
        CNSetFormFolder(ERBMainApp::GetFormularOrdner());
        m_pAlt = Activated()->GetERBStErklAlternative();
        ASSERT_NE(m_pAlt, nullptr);
        Version(PtDate(2017, 2, 1), "4.0.80.0");
        m_pErbe = Erwerber("Muster", "Anna");
    }
    void TearDown() override {
        m_pView.reset();
        m_pDoc.reset();
        QuemTest::TearDown();
    }
    void Version(const PtDate& datum, const char* version) {
        m_pAlt->m_Besteuerungszeitpunkt = datum;
        m_pAlt->m_Version = version;
    }
    ERBErben* Erwerber(const char* name, const char* vorname) {
        auto* e = new ERBErben(m_pApp->GetProjectBase());
        e->m_Name = name;
        e->m_Vorname = vorname;
        e->m_nZaehler = 1;
        e->m_nNenner = 2;
        EXPECT_EQ(m_pAlt->m_objSetERBErben.Append(e), 0);
        return e;
    }
    ERBVorschenk* Schenkung(ERBErben* an, const char* was, double wert, int antrag) {
        auto* g = new ERBVorschenk(m_pApp->GetProjectBase());
        g->m_Bezeichnung = was;
        g->m_Steuerwert = wert;
        g->m_Erwerb = PtDate(2010, 5, 3);
        g->m_Aktenzeichen = "123/456/789";
        kvtest::Setze(g->m_AntragP2Abs3, antrag);
        g->m_odERBErben.SetReference(an);
        EXPECT_EQ(m_pAlt->m_objSetERBVorschenk.Append(g), 0);
        return g;
    }
    // The form of the acquirer, turned to `seite`.
    CQuemErwerberFormView& Oeffne(int seite) {
        m_pView.reset();
        m_pApp->SetAktErwerber(m_pErbe);
        m_pDoc = std::make_unique<CQuemErwerberDocument>();
        m_pDoc->SetApp(m_pApp);
        EXPECT_EQ(m_pDoc->OnNewDocument(), 1);
        m_pView = std::make_unique<CQuemErwerberFormView>();
        m_pView->SetDocument(m_pDoc.get());
        EXPECT_TRUE(m_pView->OnInitialUpdate()) << m_pView->GetFormError();
        if (seite == 2) {
            EXPECT_TRUE(m_pView->OnCommand(CQuemErwerberDocument::kSeite2));
        }
        EXPECT_EQ(m_pDoc->m_nAktSeite, seite);
        return *m_pView;
    }
    std::string Text(int id) { return m_pView->GetFormItemText(id); }

    ERBStErklAlternative* m_pAlt = nullptr;
    ERBErben* m_pErbe = nullptr;
    std::unique_ptr<CQuemErwerberDocument> m_pDoc;
    std::unique_ptr<CQuemErwerberFormView> m_pView;
};

// --- remarks and applications ---

struct BemerkungFall {
    const char* name;
    PtDate datum;
    const char* version;
    bool alleAchtArten;  // the eight kinds of remark flagged, else only § 1969 BGB and § 13 Nr. 10
    const char* notiz;
    std::vector<std::string> zeilen;  // the remark lines of the form in order (room of the version)
};
const std::string kP1969 = "Erwerb gem. § 1969 BGB, § 13 Abs. 1 Nr. 4 ErbStG  Wert: 1.000";
const std::string kRueck = "Rückerwerb gem. § 13 Abs. 1 Nr. 10 ErbStG  Wert: 2.500";
const std::string kLang = "Erste Zeile der Notiz\nzweite\ndritte\nvierte\nfünfte\nsechste";  // six lines: with two kinds more than seven
const BemerkungFall kBemerkungen[] = {
    // Older law: room 3; eight kinds count eight: the annex sheet.
    {"AltesRechtAchtArten", PtDate(2008, 12, 31), "4.0.80.0", true, "", {"siehe Anlageblatt", "", ""}},
    // 2009 forms: room 4; two kinds and a note of one line fill three.
    {"Formular2009ZweiArtenUndNotiz", PtDate(2009, 6, 1), "3.0.0.0", false, "Kurz", {kP1969, kRueck, "Kurz", ""}},
    // 2016 forms: room 7; a note of six lines after two kinds needs eight: the annex sheet.
    {"Formular2016LangeNotiz", PtDate(2017, 2, 1), "4.0.80.0", false, kLang.c_str(), {"siehe Anlageblatt", "", "", "", "", "", ""}},
    // 2016 forms: two kinds and a note of two lines.
    {"Formular2016KurzeNotiz",
     PtDate(2017, 2, 1),
     "4.0.80.0",
     false,
     "Notiz\nzweite Zeile",
     {kP1969, kRueck, "Notiz", "zweite Zeile", "", "", ""}},
};
class ErwerberBemerkungTest : public ErwerberSeite2Test, public ::testing::WithParamInterface<BemerkungFall> {};

KV_TEST_P(ErwerberBemerkungTest, RemarksFillTheRoomOfTheFormVersion) {
    const BemerkungFall& f = GetParam();
    Version(f.datum, f.version);
    ERBErben& e = *m_pErbe;
    kvtest::Setze(e.m_bErwerbP1969BGB, 1);
    e.m_ErwerbP1969BGB = 1000;
    kvtest::Setze(e.m_bRueckerwerb, 1);
    e.m_Rueckerwerb = 2500;
    if (f.alleAchtArten) {
        kvtest::Setze(e.m_bSchuldenbefreiung, 1);
        kvtest::Setze(e.m_bZuwendungUnterhalt, 1);
        kvtest::Setze(e.m_bZuwendungPflege, 1);
        kvtest::Setze(e.m_bSonstSteuerbefreiung, 1);
        kvtest::Setze(e.m_bProgressionsvorbehalt, 1);
        kvtest::Setze(e.m_bMehrfacherwerb, 1);
    }
    e.m_Notiz = f.notiz;
    Oeffne(2);
    const int ids[] = {F::Bemerkung1, F::Bemerkung2, F::Bemerkung3, F::Bemerkung4, F::Bemerkung5, F::Bemerkung6, F::Bemerkung7};
    for (size_t i = 0; i < f.zeilen.size(); ++i) {
        ASSERT_NE(m_pView->FindItem(ids[i]), nullptr) << i;
        EXPECT_EQ(Text(ids[i]), f.zeilen[i]) << "Zeile " << i + 1;
    }
    // The room of the version is all the form has.
    if (f.zeilen.size() < 7) {
        EXPECT_EQ(m_pView->FindItem(ids[f.zeilen.size()]), nullptr);
    }
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, ErwerberBemerkungTest, kvtest::ValuesIn(kBemerkungen),
                            [](const auto& i) { return std::string(i.param.name); });

TEST(ErwerberUmbruch, NoteBreaksAtBlanksWithinTheWidth) {
    using V = std::vector<std::string>;
    EXPECT_EQ(CQuemErwerberFormView::BrichUm("eins zwei drei", 9, 100), (V{"eins zwei", "drei"}));
    EXPECT_EQ(CQuemErwerberFormView::BrichUm("Grundstücksübertragung", 10, 100), (V{"Grundstück", "sübertragu", "ng"}));
    EXPECT_EQ(CQuemErwerberFormView::BrichUm("a\n\nb", 5, 100), (V{"a", "", "b"}));
    EXPECT_EQ(CQuemErwerberFormView::BrichUm("a b c d", 1, 2), (V{"a", "b"}));
}

// --- earlier gifts ---

TEST_F(ErwerberSeite2Test, GiftsOfThisAcquirerWithTheirApplicationUnderThe2012Forms) {
    Version(PtDate(2013, 5, 1), "3.7.91.0");
    ERBErben* bernd = Erwerber("Neumann", "Bernd");
    Schenkung(m_pErbe, "Bargeld", 20000, 0x10);
    Schenkung(bernd, "Wertpapiere", 5000, 0x01);  // another acquirer's: not on Anna's form
    Schenkung(m_pErbe, "Grundstück", 0, 0x01);
    Oeffne(2);
    EXPECT_EQ(Text(F::Schenkung1Text), "Bargeld");
    EXPECT_EQ(Text(F::Schenkung1Wert), "20.000 €");
    EXPECT_EQ(Text(F::Schenkung1Datum), "03.05.2010");
    EXPECT_EQ(Text(F::Schenkung2Text), "Grundstück");
    EXPECT_EQ(Text(F::Schenkung2Wert), "");  // no value: no text
    EXPECT_EQ(Text(F::Schenkung3Text), "");
    EXPECT_EQ(m_pView->FindItem(F09::Schenkung4Text), nullptr);  // the 2012 forms have three rows
    // The application names the second row: line 50 + 1 of the official form.
    EXPECT_EQ(Text(F::AntragP2Abs3Nr1), "51");
    EXPECT_EQ(Text(F::AntragP2Abs3Nr2), "");
    EXPECT_TRUE(m_pView->GetFormItemCheck(F::VorerwerbJa));
    EXPECT_FALSE(m_pView->GetFormItemCheck(F::VorerwerbNein));
    EXPECT_TRUE(m_pView->GetFormItemCheck(F::AntragP2Abs3Ja));
    EXPECT_FALSE(m_pView->GetFormItemCheck(F::AntragP2Abs3Nein));
}

// The application shown under the 2012 forms from the earlier gifts' answers: "ja" when one
// answers "ja", "nein" only when every one answers "nein"; one left open (a gift entered now
// whose question nobody answered) ticks neither box.
TEST_F(ErwerberSeite2Test, AnApplicationLeftOpenOnAnEarlierGiftTicksNeitherBox) {
    struct Fall {
        const char* name;
        std::vector<int> worte;  // the gifts' stored answers: 0x01 ja, 0x10 nein, 0 open
        bool ja, nein;
    };
    const Fall faelle[] = {
        {"AlleNein", {0x10, 0x10}, false, true},
        {"EineOffen", {0}, false, false},
        {"NeinUndOffen", {0x10, 0}, false, false},
        {"JaUndOffen", {0x01, 0}, true, false},
        {"OffenNachDenZeilen", {0x10, 0x10, 0x10, 0}, false, false},  // the fourth gift is on the annex sheet only
    };
    Version(PtDate(2013, 5, 1), "3.7.91.0");
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // An acquirer of its own for each case: another acquirer's gifts are not on his form.
        m_pErbe = Erwerber("Fall", f.name);
        for (int wort : f.worte) Schenkung(m_pErbe, "Bargeld", 1000, wort);
        Oeffne(2);
        EXPECT_EQ(m_pView->GetFormItemCheck(F::AntragP2Abs3Ja) != 0, f.ja);
        EXPECT_EQ(m_pView->GetFormItemCheck(F::AntragP2Abs3Nein) != 0, f.nein);
    }
}

TEST_F(ErwerberSeite2Test, MoreGiftsThanRowsGoToTheAnnexSheet) {
    Version(PtDate(2009, 6, 1), "3.0.0.0");  // the 2009 forms: four rows
    for (const char* was : {"a", "b", "c", "d", "e"}) Schenkung(m_pErbe, was, 100, 0);
    Oeffne(2);
    EXPECT_EQ(Text(F::Schenkung1Text), "siehe Anlageblatt");
    for (int id : {F::Schenkung1Az, F::Schenkung1Wert, F::Schenkung2Text, F09::Schenkung4Text, F09::Schenkung4Wert})
        EXPECT_EQ(Text(id), "") << id;
}

// Under the forms from 7/2016 the § 2 Abs. 3 answer is not asked: the form shows none, and the
// answer stored survives loading, storing and reopening.
TEST_F(ErwerberSeite2Test, The2016FormsLeaveTheStoredApplicationAsItIs) {
    ERBVorschenk* g = Schenkung(m_pErbe, "Bargeld", 20000, 0x01);
    ASSERT_EQ(m_pAlt->StoreMap(1, 0), 0);
    ASSERT_EQ(m_pApp->DoProjektSpeichern(true), 0);
    Oeffne(2);
    EXPECT_EQ(kvtest::Wort(g->m_AntragP2Abs3), 0x01);
    // Not asked: neither box is ticked (a "nein" there would be an answer nobody gave).
    EXPECT_FALSE(m_pView->GetFormItemCheck(F::AntragP2Abs3Ja));
    EXPECT_FALSE(m_pView->GetFormItemCheck(F::AntragP2Abs3Nein));
    EXPECT_EQ(Text(F::AntragP2Abs3Nr1), "");
    m_pDoc->UserModified(1);
    ASSERT_TRUE(m_pDoc->SaveModified());
    // The whole declaration stored with every record it holds: the gift as it was.
    ASSERT_EQ(m_pAlt->StoreMap(1, 0), 0);
    ASSERT_EQ(m_pApp->DoProjektSpeichern(true), 0);
    m_pView.reset();
    m_pDoc.reset();
    m_pApp->SetAktErwerber(nullptr);
    GetGlobalStoreList()->Clear();
    CloseApp();
    CloseDb();
    OpenDb();
    ERBStErklAlternative* wieder = Activated()->GetERBStErklAlternative();
    ASSERT_NE(wieder, nullptr);
    auto gelesen = wieder->m_objSetERBVorschenk.Fetch(0);
    ASSERT_TRUE(gelesen);
    EXPECT_STREQ(gelesen->m_Bezeichnung.StrGet(), "Bargeld");
    EXPECT_EQ(kvtest::Wort(gelesen->m_AntragP2Abs3), 0x01);
}

// --- reversionary inheritance, other acquisitions, legacies ---

TEST_F(ErwerberSeite2Test, ReversionaryInheritanceSumsItsItems) {
    for (double w : {1000.0, 2500.0}) {
        auto* a = new ERBSNKAktie(m_pApp->GetProjectBase());
        a->m_Wert = w;
        ASSERT_EQ(m_pErbe->m_objSetERBNacherbschaft.Append(a), 0);
    }
    m_pErbe->m_VerwandVerhaeltnis = 1;
    m_pErbe->m_VerwandVerhaeltnis2 = 4;
    kvtest::Setze(m_pErbe->m_VersteuerungNach, 16);
    Oeffne(2);
    EXPECT_DOUBLE_EQ(m_pErbe->m_ErwerbNacherbschaft, 3500);  // 1.000 + 2.500
    EXPECT_EQ(Text(F::ErwerbNacherbschaft), "3.500,00");
    EXPECT_EQ(Text(F::Verwandtschaft2), "(Vor-)Eltern");
    EXPECT_FALSE(m_pView->GetFormItemCheck(F::VersteuerungNachJa));
    EXPECT_TRUE(m_pView->GetFormItemCheck(F::VersteuerungNachNein));
}

// The other acquisitions are on page 2 of the newer forms and on page 1 of the older ones; the
// quota 0/0 empties the legacy field there.
struct SonstigeFall {
    const char* name;
    PtDate datum;
    const char* version;
    int seite;
};
const SonstigeFall kSonstige[] = {
    {"AltesRechtSeite1", PtDate(2008, 12, 31), "4.0.80.0", 1},
    {"Formular2016Seite2", PtDate(2017, 2, 1), "4.0.80.0", 2},
};
class ErwerberSonstigeTest : public ErwerberSeite2Test, public ::testing::WithParamInterface<SonstigeFall> {};

KV_TEST_P(ErwerberSonstigeTest, OtherAcquisitionsAreStoredFromTheirPage) {
    const SonstigeFall& f = GetParam();
    Version(f.datum, f.version);
    m_pErbe->m_ErwerbVermaechtnis = 500;
    auto& v = Oeffne(f.seite);
    EXPECT_EQ(Text(F::ErwerbVermaechtnis), "500,00");
    v.SetFormItemText(F::ErwerbPflichtteil, "7.500,00");
    v.SetFormItemText(F::PflichtteilGeltend, "01.03.2017");
    ASSERT_TRUE(v.UpdateData(TRUE));
    EXPECT_DOUBLE_EQ(m_pErbe->m_ErwerbPflichtteil, 7500);
    EXPECT_EQ(m_pErbe->m_PflichtteilGeltend, PtDate(2017, 3, 1));
    // The quota 0/0 on page 1: the legacy field is emptied, the legacies stay for the computation.
    if (f.seite == 2) v.OnCommand(CQuemErwerberDocument::kSeite1);
    v.SetFormItemText(F::Zaehler, "0");
    v.SetFormItemText(F::Nenner, "0");
    v.OnFeldVerlassen(F::Nenner);
    EXPECT_EQ(m_pErbe->m_nNenner, 0);
    EXPECT_EQ(v.FindItem(F::ErwerbVermaechtnis)->m_Text, "");
    // The module's refresh after the legacies changed shows them again.
    m_pErbe->m_ErwerbVermaechtnis = 800;
    v.UpdateVermaechtnis();
    EXPECT_EQ(v.FindItem(F::ErwerbVermaechtnis)->m_Text, "800,00");
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, ErwerberSonstigeTest, kvtest::ValuesIn(kSonstige),
                            [](const auto& i) { return std::string(i.param.name); });

// --- the recipient of the assessment ---

TEST_F(ErwerberSeite2Test, RecipientUsesTheIdsOfPageOneOnPageTwo) {
    m_pErbe->m_Strasse = "Hauptstraße 1";
    m_pErbe->m_EBVName = "Vertreter";
    auto& v = Oeffne(1);
    EXPECT_EQ(Text(F::Name), "Muster, Anna");
    EXPECT_EQ(Text(F::Strasse), "Hauptstraße 1");
    v.OnCommand(CQuemErwerberDocument::kSeite2);
    EXPECT_EQ(Text(F::EBVName), "Vertreter");
    EXPECT_EQ(Text(F::EBVStrasse), "");
    v.SetFormItemText(F::EBVStrasse, "Kanzleiweg 3");
    v.OnCommand(CQuemErwerberDocument::kSeite1);
    EXPECT_STREQ(m_pErbe->m_EBVStrasse.StrGet(), "Kanzleiweg 3");
    EXPECT_STREQ(m_pErbe->m_Strasse.StrGet(), "Hauptstraße 1");
    EXPECT_EQ(Text(F::Strasse), "Hauptstraße 1");
}

TEST_F(ErwerberSeite2Test, FirmStampBecomesTheRecipient) {
    const std::string ordner = m_Dir + "/varnel";
    std::filesystem::create_directories(ordner);
    std::ofstream(ordner + "/app.ini") << "[Kanzlei]\nName=Steuerbüro Kluge\nName2=Partner mbB\nStrasse=Marktplatz 2\nPLZ=80331\n"
                                          "Ort=München\nTelefon=089 123456\n";
    m_pErbe->m_EBVPostfach = "12 34";
    auto& v = Oeffne(2);
    v.ClickItem(F::EBVKanzlei);
    EXPECT_EQ(Text(F::EBVName), "Steuerbüro Kluge  Partner mbB");
    EXPECT_EQ(Text(F::EBVPostfach), "");
    EXPECT_TRUE(m_pDoc->IsModified());
    ASSERT_TRUE(v.UpdateData(TRUE));
    EXPECT_STREQ(m_pErbe->m_EBVName.StrGet(), "Steuerbüro Kluge  Partner mbB");
    EXPECT_STREQ(m_pErbe->m_EBVOrt.StrGet(), "München");
    EXPECT_STREQ(m_pErbe->m_EBVTelefon.StrGet(), "089 123456");
    EXPECT_STREQ(m_pErbe->m_EBVPostfach.StrGet(), "");
}

TEST_F(ErwerberSeite2Test, WithoutAFirmStampTheRecipientStays) {
    m_pErbe->m_EBVName = "Vertreter";
    auto& v = Oeffne(2);
    v.ClickItem(F::EBVKanzlei);
    EXPECT_EQ(Text(F::EBVName), "Vertreter");
    EXPECT_FALSE(m_pDoc->IsModified());
    // The user learns why nothing changed.
    ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
    EXPECT_EQ(m_Ui.m_Shown[0], kOhneKanzleiStempel);
}

// The user turns to page 2 and types the recipient with the keyboard in the widgets; page 1's
// field of the same id keeps the acquirer's name.
TEST_F(ErwerberSeite2Test, UserTypesTheRecipientInTheWidgets) {
    auto& v = Oeffne(1);
    CNFormWidget w(v);
    w.SetEditHandler([&v](int id) { v.OnEditChange(id); });
    w.SetClickHandler([&v](int id) { v.ClickItem(id); });
    w.show();
    QApplication::processEvents();
    auto* name1 = qobject_cast<QLineEdit*>(w.ItemWidget(F::Name));
    ASSERT_NE(name1, nullptr);
    v.OnCommand(CQuemErwerberDocument::kSeite2);
    QApplication::processEvents();
    auto* ebv = qobject_cast<QLineEdit*>(w.ItemWidget(F::EBVName));
    ASSERT_NE(ebv, nullptr);
    EXPECT_NE(ebv, name1);
    EXPECT_TRUE(ebv->isVisible());
    EXPECT_FALSE(name1->isVisible());
    ebv->setFocus();
    QTest::keyClicks(ebv, "Vertreter GmbH");
    QTest::keyClick(ebv, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_TRUE(m_pDoc->IsModified());
    ASSERT_TRUE(v.UpdateData(TRUE));
    EXPECT_STREQ(m_pErbe->m_EBVName.StrGet(), "Vertreter GmbH");
    EXPECT_STREQ(m_pErbe->m_Name.StrGet(), "Muster");
    v.OnCommand(CQuemErwerberDocument::kSeite1);
    QApplication::processEvents();
    EXPECT_EQ(name1->text().toStdString(), "Muster, Anna");
    EXPECT_TRUE(name1->isVisible());
    const std::string dir = std::string(KV_ARTEFACTS_DIR) + "/erwerber";
    std::filesystem::create_directories(dir);
    v.OnCommand(CQuemErwerberDocument::kSeite2);
    QApplication::processEvents();
    EXPECT_TRUE(w.grab().save(QString::fromStdString(dir + "/ERWERBER16_Seite2.png")));
}

}  // namespace
