// The gift calculation window on the offscreen platform over the demonstration gift (worked by
// hand in PalvornDemofall.cpp: 900.000 less the usufruct 200.000 = 700.000; with the earlier gift
// of 01.03.2010 1.000.000 less 400.000 = 600.000 at 15 % = 90.000): panes, short and long at
// normal size and twice the size, menu and tool bar, recompute after the gift date changed; the
// sheet and the hints as PDF with the gift's header, lines in order and page numbers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPixmap>
#include <QSplitter>
#include <QToolBar>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "PalvornCalcFrame.h"
#include "PalvornDemofall.h"
#include "PdfText.h"
#include "SchenkStErklAlternative.h"
#include "TempDir.h"
#include "mfc/UiService.h"
#include "odb/PtBase.h"
#include "tolvane/SteuernStoreList.h"

namespace {

class PalvornCalcWindow : public ::testing::Test {
protected:
    void SetUp() override {
        GetGlobalStoreList()->Clear();
        UiService::Set(&m_Ui);
        ASSERT_TRUE(m_Db.Open(m_Dir.Path() + "/schenkung.kvdb").ok());
        m_pAlt = std::make_unique<SchenkStErklAlternative>(&m_Db);
        ASSERT_TRUE(palvorncalc::BaueSchenkungsDemo(*m_pAlt).ok());
        m_pAlt->m_FormularDatum.m_Datum = PtDate(2015, 7, 1);
        m_Doc.DoCalc(m_pAlt.get());
        ASSERT_FALSE(m_Doc.HatLesefehler());
    }
    void TearDown() override {
        UiService::Set(nullptr);
        m_pAlt.reset();
        GetGlobalStoreList()->Clear();
        m_Db.Close();
    }
    std::function<void(CPalvornCalcDocument&)> Berechne() {
        return [this](CPalvornCalcDocument& d) { d.DoCalc(m_pAlt.get()); };
    }
    PalvornKopfQuelle Quelle() const {
        PalvornKopfQuelle q;
        q.m_bMandant = true;
        q.m_nMandantenNr = 4711;
        q.m_MandantenName = "Muster, Erika";
        q.m_bSchenkung = true;
        q.m_SchenkerName = "Muster";
        q.m_SchenkerVorname = "Erika";
        q.m_BeschenkterName = "Muster";
        q.m_BeschenkterVorname = "Ben";
        q.m_bAlternative = true;
        q.m_AlternativeName = "Standard";
        q.m_Finanzamt = "München";
        q.m_Aktenzeichen = "143/123/45678";
        q.m_SchenkungsDatum = m_pAlt->m_SchenkungsDatum;
        q.m_FormularDatum = PtDate(2015, 7, 1);
        return q;
    }
    CSteuCalcDienste Dienste() {
        CSteuCalcDienste d = PalvornCalcDienste([this] { return Quelle(); });
        d.m_AlleProjektansichtenAktualisieren = [this] {
            ++m_nAktualisiert;
            return true;
        };
        return d;
    }
    // The window as the user sees it, at normal size and at twice the size (a high-resolution
    // screen), kept as test artefacts.
    static void Bilder(QWidget& w, const std::string& name) {
        std::filesystem::create_directories(KV_ARTEFACTS_DIR);
        QApplication::processEvents();
        const std::string basis = std::string(KV_ARTEFACTS_DIR) + "/" + name;
        EXPECT_TRUE(w.grab().save(QString::fromStdString(basis + ".png")));
        QPixmap doppelt(w.size() * 2);
        doppelt.setDevicePixelRatio(2);
        doppelt.fill(Qt::white);
        w.render(&doppelt);
        EXPECT_TRUE(doppelt.save(QString::fromStdString(basis + "@2x.png")));
    }
    static int Zeilen(const TDataList& l, bool lang) {
        int n = 0;
        std::function<void(const TLineWithFormatter*)> zaehle = [&](const TLineWithFormatter* z) {
            ++n;
            if (lang)
                for (int i = 0; i < z->GetSubCount(); ++i) zaehle(z->GetSub(i));
        };
        for (int i = 0; i < l.GetCount(); ++i) zaehle(l.Get(i));
        return n;
    }
    static bool Zeigt(TMDataView& v, const std::string& teil) {
        for (int i = 0; i < v.count(); ++i)
            if (v.item(i)->text().toStdString().find(teil) != std::string::npos) return true;
        return false;
    }
    std::string Datei(const std::string& name) const { return m_Dir.Path() + "/" + name; }

    kvtest::TempDir m_Dir{"kvtest"};
    PtBase m_Db;
    std::unique_ptr<SchenkStErklAlternative> m_pAlt;
    CPalvornCalcDocument m_Doc;
    ScriptedUi m_Ui;
    int m_nAktualisiert = 0;
};

TEST_F(PalvornCalcWindow, ShowsSheetAboveHintsShortAndLongAtBothSizes) {
    CPalvornCalcChildWnd w(&m_Doc, Berechne(), Dienste());
    w.resize(900, 700);
    w.show();
    ASSERT_NE(w.GetSplitter(), nullptr);
    EXPECT_EQ(w.GetSplitter()->orientation(), Qt::Vertical);
    EXPECT_EQ(w.GetSplitter()->widget(0), w.GetSheetView());
    EXPECT_EQ(w.GetSplitter()->widget(1), w.GetErrorView());
    EXPECT_EQ(w.GetSheetView()->GetDocument(), &m_Doc);
    const int lang = Zeilen(m_Doc.m_listBerechnung, true), kurz = Zeilen(m_Doc.m_listBerechnung, false);
    ASSERT_LT(kurz, lang);
    EXPECT_TRUE(w.GetSheetView()->IstLang());
    EXPECT_EQ(w.GetSheetView()->Anzeige().count(), lang);
    EXPECT_EQ(w.GetErrorView()->Anzeige().count(), Zeilen(m_Doc.m_listHinweise, true));
    EXPECT_GT(w.GetErrorView()->Anzeige().count(), 0);
    EXPECT_TRUE(Zeigt(w.GetSheetView()->Anzeige(), "Duldungsauflage  200.000"));
    Bilder(w, "schenkung_berechnungsfenster_lang");

    EXPECT_TRUE(w.OnCommand(ID_STEUCALC_ANZEIGE));
    EXPECT_FALSE(w.GetSheetView()->IstLang());
    EXPECT_EQ(w.GetSheetView()->Anzeige().count(), kurz);
    // The results stay; the workings under them go.
    EXPECT_TRUE(Zeigt(w.GetSheetView()->Anzeige(), "festzusetzende Schenkungsteuer  90.000"));
    EXPECT_FALSE(Zeigt(w.GetSheetView()->Anzeige(), "Duldungsauflage"));
    Bilder(w, "schenkung_berechnungsfenster_kurz");
    EXPECT_TRUE(w.OnCommand(ID_STEUCALC_ANZEIGE));
    EXPECT_EQ(w.GetSheetView()->Anzeige().count(), lang);
}

TEST_F(PalvornCalcWindow, MenuBerechnungAndToolbarOfTheGiftWindow) {
    CPalvornCalcChildWnd w(&m_Doc, Berechne(), Dienste());
    EXPECT_EQ(w.GetMenu()->title().toStdString(), "&Berechnung");
    std::vector<std::string> menu;
    for (QAction* a : w.GetMenu()->actions())
        if (!a->isSeparator()) menu.push_back(a->text().toStdString());
    EXPECT_EQ(menu, (std::vector<std::string>{"A&nzeige kurz/lang", "Wordausgabe &kurz", "Wordausgabe &lang", "&Druck", "&Hinweisdruck",
                                              "Neu &berechnen", "Druck&vorschau", "Als &PDF speichern..."}));
    CTMenuTreeItem baum;
    w.GetSheetView()->OnGetMenuTree(baum);
    std::vector<unsigned> ids;
    for (const auto& k : baum.m_Kinder) ids.push_back(k.m_nId);
    EXPECT_EQ(ids, (std::vector<unsigned>{32911, 32912, 32913, 32924, 32923, 32915}));
    std::vector<unsigned> leiste;
    for (QAction* a : w.GetToolbar()->actions())
        if (a->isSeparator())
            leiste.push_back(0);
        else if (a->data().isValid())
            leiste.push_back(a->data().toUInt());
    ASSERT_GE(leiste.size(), 5u);
    EXPECT_EQ(std::vector<unsigned>(leiste.begin() + 1, leiste.begin() + 5), (std::vector<unsigned>{32911, 0, 32912, 57607}));
    // The PDF command proposes the gift's file name.
    m_Ui.m_Files = {Datei("blatt")};
    ASSERT_TRUE(w.OnCommand(ID_STEUCALC_PDF));
    EXPECT_EQ(m_Ui.m_Vorschlaege, std::vector<std::string>{"Schenkungsteuerberechnung.pdf"});
    EXPECT_TRUE(std::filesystem::exists(Datei("blatt.pdf")));
}

// As a child of the host's MDI area (as the host shows it): the command of the window goes to the
// pane that has the focus, so short/long with the hints focused changes the hints only.
TEST_F(PalvornCalcWindow, InTheMdiAreaCommandsGoToThePaneWithTheFocus) {
    QMdiArea mdi;
    mdi.resize(1000, 800);
    auto* w = new CPalvornCalcChildWnd(&m_Doc, Berechne(), Dienste());
    QMdiSubWindow* sub = mdi.addSubWindow(w);
    sub->setWindowTitle("Berechnung");
    mdi.show();
    sub->show();
    QApplication::processEvents();
    w->GetErrorView()->Anzeige().setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(w->GetErrorView()->isAncestorOf(QApplication::focusWidget()));
    EXPECT_TRUE(w->OnCommand(ID_STEUCALC_ANZEIGE));
    EXPECT_FALSE(w->GetErrorView()->IstLang());
    EXPECT_TRUE(w->GetSheetView()->IstLang());
    w->GetSheetView()->Anzeige().setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(w->OnCommand(ID_STEUCALC_ANZEIGE));
    EXPECT_FALSE(w->GetSheetView()->IstLang());
    EXPECT_FALSE(w->GetErrorView()->IstLang());
    sub->close();  // the area owns the window and deletes it on close
    QApplication::processEvents();
    EXPECT_TRUE(mdi.subWindowList().isEmpty());
}

// The gift date moves past ten years after the earlier gift of 01.03.2010: recomputed, the earlier
// gift no longer counts (§ 14 Abs. 1 ErbStG). By hand: 700.000 less 400.000 (§ 16 Abs. 1 Nr. 2) =
// 300.000, in the band up to 300.000 at 11 % (§ 19 Abs. 1, class I) = 33.000.
TEST_F(PalvornCalcWindow, RecomputesAfterTheGiftDateChanged) {
    CPalvornCalcChildWnd w(&m_Doc, Berechne(), Dienste());
    ASSERT_TRUE(Zeigt(w.GetSheetView()->Anzeige(), "festzusetzende Schenkungsteuer  90.000"));
    m_pAlt->m_SchenkungsDatum = PtDate(2021, 6, 1);
    EXPECT_TRUE(w.OnCommand(ID_STEUCALC_NEU_BERECHNEN));
    EXPECT_EQ(m_nAktualisiert, 1);
    EXPECT_DOUBLE_EQ(m_Doc.Ergebnis().steuer, 33000);
    EXPECT_TRUE(Zeigt(w.GetSheetView()->Anzeige(), "Berechnung der Schenkungsteuer zum 01.06.2021"));
    EXPECT_TRUE(Zeigt(w.GetSheetView()->Anzeige(), "festzusetzende Schenkungsteuer  33.000"));
    EXPECT_FALSE(Zeigt(w.GetSheetView()->Anzeige(), "90.000"));
    // A project that could not be saved leaves the sheet as it was.
    CSteuCalcDienste d = Dienste();
    d.m_AlleProjektansichtenAktualisieren = [] { return false; };
    CPalvornCalcChildWnd v(&m_Doc, Berechne(), std::move(d));
    m_pAlt->m_SchenkungsDatum = PtDate(2015, 6, 1);
    EXPECT_TRUE(v.OnCommand(ID_STEUCALC_NEU_BERECHNEN));
    EXPECT_DOUBLE_EQ(m_Doc.Ergebnis().steuer, 33000);
}

// The sheet as PDF under the gift's header: the title with the gift date, donor and recipient, the
// office and file reference on every page, the lines in the sheet's order, pages numbered; the
// hints in a file of their own with their own title.
TEST_F(PalvornCalcWindow, SheetAndHintsPdfWithTheGiftHeader) {
    CSteuCalcDienste d = Dienste();
    PrinterInfo pi;
    pi.m_PdfDatei = Datei("berechnung.pdf");
    ASSERT_EQ(PalvornDruckeBerechnung(m_Doc, &pi, true, 0, PtDate(), d), 1);
    std::filesystem::create_directories(KV_ARTEFACTS_DIR);
    std::filesystem::copy_file(pi.m_PdfDatei, std::string(KV_ARTEFACTS_DIR) + "/schenkung_berechnung.pdf",
                               std::filesystem::copy_options::overwrite_existing);
    const std::string text = PdfText(pi.m_PdfDatei);
    std::string fehlt;
    EXPECT_TRUE(InReihenfolge(text,
                              {"Schenkungsteuer zum 01.06.2015",
                               "01.07.2015",
                               "Mandant 4711 Muster, Erika",
                               "Zuw.: Muster, Erika",
                               "AZ: 143/123/45678",
                               "Erw.: Muster, Ben",
                               "FA: München",
                               "Berechnung",
                               "Berechnung der Schenkungsteuer zum 01.06.2015",
                               "Wertpapierdepot",
                               "800.000",
                               "Girokonto",
                               "100.000",
                               "Wert der Bereicherung",
                               "700.000",
                               "Erwerb vor Freibetrag",
                               "1.000.000",
                               "persönlicher Freibetrag",
                               "-400.000",
                               "steuerpflichtiger Erwerb",
                               "600.000",
                               "festzusetzende Schenkungsteuer",
                               "90.000"},
                              &fehlt))
        << "fehlt: " << fehlt << "\n"
        << text;
    // Each page names the gift and counts the pages.
    const int seiten = PdfSeiten(pi.m_PdfDatei);
    ASSERT_GE(seiten, 1);
    for (int s = 1; s <= seiten; ++s) {
        const std::string seite = PdfText(pi.m_PdfDatei, s);
        EXPECT_NE(seite.find("Seite " + std::to_string(s) + " von " + std::to_string(seiten)), std::string::npos) << seite;
        EXPECT_NE(seite.find("Erw.: Muster, Ben"), std::string::npos) << seite;
    }
    EXPECT_EQ(PdfTitel(pi.m_PdfDatei), "Schenkungsteuerberechnung");
    EXPECT_EQ(text.find("Alternative:"), std::string::npos);  // "Standard" is not named

    pi.m_PdfDatei = Datei("hinweise.pdf");
    ASSERT_EQ(PalvornDruckeHinweise(m_Doc, &pi, PtDate(2024, 1, 31), d), 1);
    const std::string hinweise = PdfText(pi.m_PdfDatei);
    EXPECT_TRUE(InReihenfolge(
        hinweise, {"Hinweise Schenkungsteuerberechnung zum 01.06.2015", "31.01.2024", "Berechnungshinweise", "Vorschenkungen", "Seite 1"}))
        << hinweise;
    EXPECT_EQ(hinweise.find("Wertpapierdepot"), std::string::npos);

    // Short, from the window: "Berechnung kurz", the workings left out.
    CPalvornCalcChildWnd w(&m_Doc, Berechne(), Dienste());
    w.OnCommand(ID_STEUCALC_ANZEIGE);
    ASSERT_EQ(w.GetSheetView()->OnPdf(Datei("kurz.pdf")), 1);
    const std::string kurz = PdfText(Datei("kurz.pdf"));
    EXPECT_NE(kurz.find("Berechnung kurz"), std::string::npos) << kurz;
    EXPECT_NE(kurz.find("festzusetzende Schenkungsteuer"), std::string::npos);
    EXPECT_EQ(kurz.find("Duldungsauflage"), std::string::npos);

    // Without a client the report names no list and no client; it still prints.
    CSteuCalcDienste ohne = PalvornCalcDienste([] { return PalvornKopfQuelle(); });
    pi.m_PdfDatei = Datei("ohne.pdf");
    ASSERT_EQ(PalvornDruckeBerechnung(m_Doc, &pi, true, 0, PtDate(), ohne), 1);
    const std::string leer = PdfText(pi.m_PdfDatei);
    for (const char* label : {"Mandant", "Zuw.:", "Erw.:", "FA:", "AZ:", "Berechnung kurz"})
        EXPECT_EQ(leer.find(label), std::string::npos) << label;
    EXPECT_NE(leer.find("festzusetzende Schenkungsteuer"), std::string::npos);
}

// A sheet longer than a page breaks by the page-full protocol: every asset line once, in order,
// every page numbered.
TEST_F(PalvornCalcWindow, LongSheetBreaksAcrossPages) {
    for (int i = 1; i <= 90; ++i) {
        ERBSNKAktie* konto = m_pAlt->m_objSetBankguthaben.AddNew();
        konto->m_Name = "Konto Nr. " + std::to_string(1000 + i);
        konto->m_Wert = 1000.0 * i;
    }
    m_Doc.DoCalc(m_pAlt.get());
    PrinterInfo pi;
    pi.m_PdfDatei = Datei("lang.pdf");
    ASSERT_EQ(PalvornDruckeBerechnung(m_Doc, &pi, true, 0, PtDate(), Dienste()), 1);
    const int seiten = PdfSeiten(pi.m_PdfDatei);
    ASSERT_GE(seiten, 2);
    std::vector<std::string> konten;
    for (int i = 1; i <= 90; ++i) konten.push_back("Konto Nr. " + std::to_string(1000 + i));
    const std::string text = PdfText(pi.m_PdfDatei);
    std::string fehlt;
    EXPECT_TRUE(InReihenfolge(text, konten, &fehlt)) << fehlt;
    for (const std::string& k : konten) EXPECT_EQ(text.find(k), text.rfind(k)) << k;
    for (int s = 1; s <= seiten; ++s) {
        const std::string seite = PdfText(pi.m_PdfDatei, s);
        EXPECT_NE(seite.find("Seite " + std::to_string(s) + " von " + std::to_string(seiten)), std::string::npos) << seite;
        EXPECT_NE(seite.find("Zuw.: Muster, Erika"), std::string::npos) << s;
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Test discovery runs the program without the test environment: never a real display.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
