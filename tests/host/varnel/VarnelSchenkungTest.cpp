// The real host window, offscreen, with both modules loaded: a client's gift project opened from
// the client tree and the file menu, the inheritance project saved first, menu, tool bars and
// project tree routed to the gift module, and back to the inheritance project. A gift project in a
// client database only read, or open on another workstation, opens for reading; a gift that
// cannot be read is named in the gift choice.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "Durchgang.h"
#include "FaultyStorage.h"
#include "MainWindow.h"
#include "MandantenSchenkung.h"
#include "PalvornBefehlIds.h"
#include "PdfText.h"
#include "QtUi.h"
#include "SchenkStErklAlternative.h"
#include "SchenkungProjekt.h"
#include "TempDir.h"
#include "ambrel_qt/FormWidget.h"
#include "dolmar/Dolmar.h"
#include "dolmar/PtLock.h"
#include "gristel_qt/GXGridView.h"
#include "mfc/UiService.h"
#include "odb/PtBase.h"
#include "tolvane/SteuernStoreList.h"

namespace {

class VarnelSchenkungTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("XDG_CONFIG_HOME", m_Dir.c_str(), 1);
        setenv("XDG_DATA_HOME", m_Dir.c_str(), 1);
        GetGlobalStoreList()->Clear();
        ASSERT_TRUE(m_Db.Open(m_Path).ok());
        GetDolmarTools()->SetStammbase(&m_Db);
        m_Ui.m_bStumm = true;
        UiService::Set(&m_Ui);
        // The gift choice: a new gift, the client as donor; every other form confirmed.
        m_Ui.m_BeiDialog = [this](QDialog& d) {
            m_Dialoge.push_back(d.windowTitle().toStdString());
            if (m_bWahlAbbrechen && d.windowTitle() == "Auswahl Schenkung") {
                d.findChild<QPushButton*>("2")->click();
                return;
            }
            if (m_bWahlAuswaehlen && d.windowTitle() == "Auswahl Schenkung") {
                d.findChild<QPushButton*>("11200")->click();  // "Auswählen": the row marked
                return;
            }
            if (auto* neu = d.findChild<QPushButton*>("11201"); neu && d.windowTitle() == "Auswahl Schenkung") {
                neu->click();
                return;
            }
            if (auto* schenker = d.findChild<QRadioButton*>("14303")) schenker->click();
            if (auto* ok = d.findChild<QPushButton*>("1"))
                ok->click();
            else
                d.reject();
        };
    }
    void TearDown() override {
        UiService::Set(nullptr);
        GetGlobalStoreList()->Clear();
        GetDolmarTools()->SetStammbase(nullptr);
        PtUnlockAll(&m_Db);
        m_Db.Close();
    }
    static std::vector<std::string> Zeilen(QTreeWidget* baum) {
        std::vector<std::string> out;
        for (int i = 0; i < baum->topLevelItemCount(); ++i) out.push_back(baum->topLevelItem(i)->text(0).toStdString());
        return out;
    }
    static std::vector<std::string> Menues(MainWindow& w) {
        std::vector<std::string> out;
        for (QAction* a : w.menuBar()->actions()) out.push_back(a->text().toStdString());
        return out;
    }
    static QTreeWidgetItem* Kind(QTreeWidgetItem* item, const std::string& text) {
        for (int i = 0; item && i < item->childCount(); ++i)
            if (item->child(i)->text(0).toStdString() == text) return item->child(i);
        return nullptr;
    }
    // What a double click (or Enter) on a row of the client tree does.
    static void Waehle(MainWindow& w, QTreeWidgetItem* item) {
        w.GetMandantenbaum()->setCurrentItem(item);
        emit w.GetMandantenbaum()->itemActivated(item, 0);
        QApplication::processEvents();
    }

    kvtest::TempDir m_Tmp{"varnelschenkung"};
    std::string m_Dir = m_Tmp.Path(), m_Path = m_Dir + "/mandanten.kvdb";
    PtBase m_Db;
    QtUi m_Ui;
    std::vector<std::string> m_Dialoge;
    bool m_bWahlAbbrechen = false;
    bool m_bWahlAuswaehlen = false;
};

TEST_F(VarnelSchenkungTest, GiftProjectOpensInTheGiftModuleAfterTheInheritanceProjectIsSaved) {
    MainWindow w(&m_Db, &m_Ui);
    w.show();
    ASSERT_TRUE(w.LadeModul(QUEM_LIBRARY));
    ASSERT_TRUE(w.LadeSchenkungsmodul(PALVORN_LIBRARY));
    Mandant* m = w.NeuerMandant(4711, "Schenker Muster");
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(w.NeuesProjekt(m));
    const std::vector<std::string> erbBaum = Zeilen(w.GetProjektbaum());
    const std::vector<std::string> erbMenues = Menues(w);
    ASSERT_EQ(erbBaum.front(), "Mantelbogen");
    m_Dialoge.clear();
    // A change waiting in the inheritance module's store list.
    m->Setm_Name("Schenker Geändert");
    m->MarkDirty();
    GetGlobalStoreList()->Append(m);

    // The file menu's command, as the user runs it.
    QAction* oeffnen = nullptr;
    for (QAction* a : w.menuBar()->actions().front()->menu()->actions())
        if (a->text() == QString("Schen&kungsteuer-Projekt öffnen")) oeffnen = a;
    ASSERT_NE(oeffnen, nullptr);
    oeffnen->trigger();
    QApplication::processEvents();

    ASSERT_TRUE(w.IstSchenkungAktiv()) << (m_Ui.m_Shown.empty() ? "" : m_Ui.m_Shown.back());
    // The gift choice ("Neu"), who the client is in the gift, the new gift's legal state.
    EXPECT_EQ(m_Dialoge, (std::vector<std::string>{"Auswahl Schenkung", "Auswahl des Schenker/Beschenkter", "Auswahl Rechtsstand"}));
    EXPECT_EQ(w.windowTitle().toStdString(), "Varnel - Schenker Geändert (Mandant 4711) - Schenkungsteuer");
    // The inheritance project was saved before the switch: a second connection reads the change.
    {
        PtBase zweite;
        ASSERT_TRUE(zweite.Open(m_Path, PtBase::kOpenExisting, true).ok());
        Mandant* gelesen = dolmar::FindMandant(&zweite, 4711);
        ASSERT_NE(gelesen, nullptr);
        EXPECT_EQ(gelesen->Getm_Name(), PtString("Schenker Geändert"));
        gelesen->Release();
    }
    // Project tree and commands are the gift module's: its tree starts with the main return of
    // the chosen alternative, and the gift choice (94) is its command.
    const std::vector<std::string> snkBaum = Zeilen(w.GetProjektbaum());
    ASSERT_FALSE(snkBaum.empty());
    EXPECT_NE(snkBaum, erbBaum);
    const size_t vorher = m_Dialoge.size();
    m_bWahlAbbrechen = true;
    w.Befehl(94);
    m_bWahlAbbrechen = false;
    ASSERT_EQ(m_Dialoge.size(), vorher + 1);
    EXPECT_EQ(m_Dialoge.back(), "Auswahl Schenkung");

    // The client tree lists the new gift under "Schenkungsteuer"; its inheritance row leads back.
    QTreeWidgetItem* mandant = w.GetMandantenbaum()->topLevelItem(0);
    QTreeWidgetItem* schenkungen = Kind(mandant, "Schenkungsteuer");
    ASSERT_NE(schenkungen, nullptr);
    ASSERT_EQ(schenkungen->childCount(), 1);
    Waehle(w, Kind(mandant, "Erbschaftsteuer"));
    EXPECT_FALSE(w.IstSchenkungAktiv());
    EXPECT_EQ(Zeilen(w.GetProjektbaum()), erbBaum);
    EXPECT_EQ(Menues(w), erbMenues);
    EXPECT_EQ(w.windowTitle().toStdString(), "Varnel - Schenker Geändert (Mandant 4711) - Erbschaftsteuer");

    // The gift's row opens the gift module again, on the gift it keeps: no second choice.
    const size_t dialoge = m_Dialoge.size();
    mandant = w.GetMandantenbaum()->topLevelItem(0);
    Waehle(w, Kind(mandant, "Schenkungsteuer")->child(0));
    EXPECT_TRUE(w.IstSchenkungAktiv());
    EXPECT_EQ(Zeilen(w.GetProjektbaum()), snkBaum);
    EXPECT_EQ(m_Dialoge.size(), dialoge);
    EXPECT_TRUE(m_Ui.m_Shown.empty()) << m_Ui.m_Shown.front();
    w.BeendeModul();
    EXPECT_EQ(w.GetProjektbaum()->topLevelItemCount(), 0);
}

// Whether the gift module holds the gift stored as `oid` open (its write lock).
bool GeoeffnetGesperrt(PtBase& db, PtOid oid) {
    // The database's fetch takes no hold of its own: nothing to give back.
    PtObject* o = nullptr;
    if (!db.Fetch(oid, o).ok() || !o) return false;
    return PtLockHolds(o, true) > 0;
}

// The names of the host's gift tool bars ("Schenkung:" and the other party).
std::vector<std::string> SchenkungsLeisten(MainWindow& w) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // bars taken away are gone
    std::vector<std::string> out;
    for (QToolBar* bar : w.findChildren<QToolBar*>())
        if (bar->objectName().startsWith("Schenkung:") && !bar->isHidden()) out.push_back(bar->objectName().toStdString());
    return out;
}

// The commands that stand more than once in the tool bars shown.
std::vector<std::string> DoppelteKnoepfe(MainWindow& w) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    std::map<std::string, int> anzahl;
    std::vector<std::string> out;
    for (QToolBar* bar : w.findChildren<QToolBar*>())
        if (!bar->isHidden())
            for (QAction* a : bar->actions())
                if (++anzahl[a->text().toStdString()] == 2) out.push_back(a->text().toStdString());
    return out;
}

// A gift's row in the client tree opens that gift, without the gift choice; a second gift's row
// switches to it while the module is active. One gift tool bar is shown, none after leaving, and
// each command stands once in the tool bars.
TEST_F(VarnelSchenkungTest, GiftRowOpensThatGiftWithoutTheChoice) {
    MainWindow w(&m_Db, &m_Ui);
    w.show();
    ASSERT_TRUE(w.LadeModul(QUEM_LIBRARY));
    ASSERT_TRUE(w.LadeSchenkungsmodul(PALVORN_LIBRARY));
    Mandant* m = w.NeuerMandant(4711, "Schenker Muster");
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(w.NeuesProjekt(m));
    ASSERT_TRUE(w.AktiviereSchenkung(m));  // the choice's "Neu": the first gift
    EXPECT_EQ(DoppelteKnoepfe(w), std::vector<std::string>{});
    w.Befehl(94);  // again "Neu": a second gift, now the current one
    ASSERT_TRUE(w.IstSchenkungAktiv());
    EXPECT_EQ(DoppelteKnoepfe(w), std::vector<std::string>{});

    Waehle(w, Kind(w.GetMandantenbaum()->topLevelItem(0), "Erbschaftsteuer"));
    ASSERT_FALSE(w.IstSchenkungAktiv());
    EXPECT_TRUE(SchenkungsLeisten(w).empty());

    auto zeilen = [&] { return Kind(w.GetMandantenbaum()->topLevelItem(0), "Schenkungsteuer"); };
    ASSERT_NE(zeilen(), nullptr);
    ASSERT_EQ(zeilen()->childCount(), 2);
    const PtOid erste = zeilen()->child(0)->data(0, Qt::UserRole + 3).toLongLong();
    const PtOid zweite = zeilen()->child(1)->data(0, Qt::UserRole + 3).toLongLong();
    ASSERT_NE(erste, 0);
    ASSERT_NE(zweite, 0);
    // The module keeps the gift it had open, locked, while the inheritance project is active.
    EXPECT_TRUE(GeoeffnetGesperrt(m_Db, zweite));
    EXPECT_FALSE(GeoeffnetGesperrt(m_Db, erste));

    struct Schritt {
        int zeile;
        PtOid offen, zu;
    };
    for (const Schritt& s : {Schritt{0, erste, zweite}, Schritt{1, zweite, erste}}) {
        const size_t dialoge = m_Dialoge.size();
        Waehle(w, zeilen()->child(s.zeile));
        EXPECT_TRUE(w.IstSchenkungAktiv()) << s.zeile;
        EXPECT_EQ(m_Dialoge.size(), dialoge) << "no gift choice for row " << s.zeile;
        EXPECT_TRUE(GeoeffnetGesperrt(m_Db, s.offen)) << s.zeile;
        EXPECT_FALSE(GeoeffnetGesperrt(m_Db, s.zu)) << s.zeile;
        EXPECT_EQ(SchenkungsLeisten(w).size(), 1u) << s.zeile;
        EXPECT_EQ(DoppelteKnoepfe(w), std::vector<std::string>{}) << s.zeile;
    }
    EXPECT_TRUE(m_Ui.m_Shown.empty()) << m_Ui.m_Shown.front();
    w.BeendeModul();
}

// The row of client `nummer` in the client tree.
QTreeWidgetItem* MandantenZeile(MainWindow& w, unsigned nummer) {
    QTreeWidget* baum = w.GetMandantenbaum();
    for (int i = 0; i < baum->topLevelItemCount(); ++i)
        if (baum->topLevelItem(i)->text(0).startsWith(QString::number(nummer) + " - ")) return baum->topLevelItem(i);
    return nullptr;
}

// The calculation job of the gift module through the host's job runner (work id 1030 hands it to
// the host as "varnel-job://...menuid=1030"): the current gift computed in a hidden document, its
// sheet written as PDF into the file chosen. A gift of 2015 from a parent to a child (code 1) of
// 500,000 EUR in bank balances: allowance § 16 Abs. 1 Nr. 2 ErbStG 400,000 EUR; taxable
// 100,000 EUR (§ 10 Abs. 1 Satz 6: rounded down to full 100); class I (§ 15 Abs. 1), band up to
// 300,000 EUR at 11 % (§ 19 Abs. 1): 11,000 EUR. The hardship relief of § 19 Abs. 3 does not
// apply: 75,000 at 7 % = 5,250 plus half of 25,000 = 17,750 > 11,000.
// Client 4711's gift of this case, active in `w`.
void BerechenbareSchenkung(MainWindow& w, PtBase& db) {
    ASSERT_TRUE(w.LadeModul(QUEM_LIBRARY));
    ASSERT_TRUE(w.LadeSchenkungsmodul(PALVORN_LIBRARY));
    Mandant* m = w.NeuerMandant(4711, "Schenker Muster");
    ASSERT_TRUE(m && w.NeuesProjekt(m) && w.AktiviereSchenkung(m));
    // Another client made current: the gift module gives client 4711's gift up, and the gift is
    // filled in meanwhile as a second workstation would.
    Mandant* andere = w.NeuerMandant(4712, "Andere Mandantin");
    ASSERT_TRUE(andere && w.NeuesProjekt(andere));
    QTreeWidgetItem* mandant = MandantenZeile(w, 4711);
    QTreeWidgetItem* zeile = nullptr;
    for (int i = 0; mandant && i < mandant->childCount(); ++i)
        if (mandant->child(i)->text(0) == "Schenkungsteuer") zeile = mandant->child(i);
    ASSERT_TRUE(zeile && zeile->childCount() == 1);
    const PtOid oid = zeile->child(0)->data(0, Qt::UserRole + 3).toLongLong();
    {
        PtObject* o = nullptr;
        ASSERT_TRUE(db.Fetch(oid, o).ok());
        MandantenSchenkung schenkung(dynamic_cast<StFormularDimension*>(o), 1);
        SchenkStErklAlternative* alt = nullptr;
        ASSERT_EQ(schenkung.m_objSetAlternativen.Get(alt, 0), 0);
        ASSERT_NE(alt, nullptr);
        alt->m_SchenkungsDatum = PtDate(2015, 6, 1);
        alt->m_BetragInEuro = 1;
        alt->m_VerwandVerhaeltnis = 1;
        ERBSNKAktie* konto = alt->m_objSetBankguthaben.AddNew();
        konto->m_Name = "Girokonto";
        konto->m_Wert = 500000.0;
        alt->StoreMap(1, 0);
        schenkung.m_objSetAlternativen.Unget(alt);
        ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
    }
    ASSERT_TRUE(w.AktiviereSchenkung(m, oid));
}

// The calculation job over that gift.
TEST_F(VarnelSchenkungTest, CalculationJobWritesTheGiftsSheetAsPdf) {
    MainWindow w(&m_Db, &m_Ui);
    w.show();
    BerechenbareSchenkung(w, m_Db);
    if (HasFatalFailure()) return;

    ScriptedUi skript;
    const std::string pdf = m_Dir + "/berechnung.pdf";
    skript.m_Files.push_back(pdf);
    UiService::Set(&skript);
    w.WorkId(1030);
    UiService::Set(&m_Ui);
    ASSERT_EQ(skript.m_Shown.size(), 1u);
    EXPECT_EQ(skript.m_Shown[0], "Die Berechnung wurde in die Datei " + pdf + " geschrieben.");
    // The sheet under the gift's header: its tax line carries the tax worked out above.
    const std::string text = PdfText(pdf);
    EXPECT_NE(text.find("Schenkungsteuer zum 01.06.2015"), std::string::npos) << text;
    EXPECT_NE(text.find("Zuw.: Schenker Muster"), std::string::npos) << text;
    const size_t pos = text.find("festzusetzende Schenkungsteuer");
    ASSERT_NE(pos, std::string::npos) << text;
    const std::string steuer = text.substr(pos, text.find('\n', pos) - pos);
    EXPECT_EQ(steuer.substr(steuer.find_last_not_of(' ') - 5, 6), "11.000") << steuer;

    // Without a file chosen nothing is written, and said so in the status line.
    std::filesystem::remove(pdf);
    skript.m_Shown.clear();
    UiService::Set(&skript);
    w.WorkId(1030);
    UiService::Set(&m_Ui);
    EXPECT_TRUE(skript.m_Shown.empty()) << skript.m_Shown.front();
    EXPECT_NE(w.statusBar()->currentMessage().toStdString().find("keine Datei gewählt"), std::string::npos)
        << w.statusBar()->currentMessage().toStdString();
    EXPECT_FALSE(std::filesystem::exists(pdf));
    w.BeendeModul();
}

// Auswertung › Erläuterungen with the calculation window in front, for the gift of the case
// above: the command computes the sheet anew under the window, which goes on showing the sheet,
// and the document is written.
TEST_F(VarnelSchenkungTest, ExplanationsWithTheCalculationWindowInFront) {
    MainWindow w(&m_Db, &m_Ui);
    w.resize(1280, 900);
    w.show();
    BerechenbareSchenkung(w, m_Db);
    if (HasFatalFailure()) return;
    for (const auto& [befehl, datei] : {std::pair{PalvornBefehl::ErlaeuterungenWord, "Erlaeuterungen.odt"},
                                        std::pair{PalvornBefehl::ErlaeuterungenExcel, "Erlaeuterungen.ods"}}) {
        const std::string pfad = m_Dir + "/" + datei;
        ScriptedUi skript;
        skript.m_Files.push_back(pfad);
        UiService::Set(&skript);
        const durchgang::VorBerechnung v =
            durchgang::MitBerechnungVorn(w, [&w, b = befehl] { EXPECT_EQ(w.Befehl(b), kBefehlAusgefuehrt); });
        UiService::Set(&m_Ui);
        for (const std::string& t : skript.m_Shown) ADD_FAILURE() << datei << ": " << t;
        EXPECT_GT(v.vorher.size(), 10u) << datei;
        EXPECT_EQ(v.nachher, v.vorher) << datei;
        EXPECT_TRUE(std::filesystem::exists(pfad)) << datei;
        w.GetMdiArea()->closeAllSubWindows();
        QApplication::processEvents();
    }
    w.BeendeModul();
}

// The names of the gifts the client tree lists under client `nummer`.
std::vector<std::string> Schenkungen(MainWindow& w, unsigned nummer) {
    std::vector<std::string> out;
    QTreeWidgetItem* mandant = MandantenZeile(w, nummer);
    for (int i = 0; mandant && i < mandant->childCount(); ++i)
        if (mandant->child(i)->text(0) == "Schenkungsteuer")
            for (int j = 0; j < mandant->child(i)->childCount(); ++j) out.push_back(mandant->child(i)->child(j)->text(0).toStdString());
    return out;
}

// The client copy of the gift data from the file menu: the target chosen with the keyboard in the
// host's dialog (Down, Enter); the copy is listed under the target, the source as it was; Escape
// copies nothing; a target that holds a gift project already gets nothing, and is told why.
TEST_F(VarnelSchenkungTest, GiftProjectCopiedToTheClientChosenInTheMenu) {
    MainWindow w(&m_Db, &m_Ui);
    w.show();
    ASSERT_TRUE(w.LadeModul(QUEM_LIBRARY));
    ASSERT_TRUE(w.LadeSchenkungsmodul(PALVORN_LIBRARY));
    ASSERT_NE(w.NeuerMandant(4712, "Erste Andere"), nullptr);
    ASSERT_NE(w.NeuerMandant(4713, "Zweite Andere"), nullptr);
    Mandant* m = w.NeuerMandant(4711, "Schenker Muster");
    ASSERT_TRUE(m && w.NeuesProjekt(m) && w.AktiviereSchenkung(m));
    const std::vector<std::string> quelle = Schenkungen(w, 4711);
    ASSERT_EQ(quelle.size(), 1u);
    QAction* kopieren = durchgang::Menueeintrag(w, "&Datei", "Schenkungsteuer-Projekt &an Mandanten kopieren...");
    ASSERT_NE(kopieren, nullptr);

    struct Schritt {
        const char* was;
        std::vector<int> tasten;  // typed in the dialog's list of target clients
        std::vector<std::string> ziele, meldung;
    } schritte[] = {
        {"Escape", {Qt::Key_Escape}, {}, {}},
        {"second target",
         {Qt::Key_Down, Qt::Key_Return},
         {"4712 - Erste Andere", "4713 - Zweite Andere"},
         {"Das Schenkungsteuer-Projekt des Mandanten 4711 wurde für den Mandanten 4713 kopiert."}},
        {"again",
         {Qt::Key_Down, Qt::Key_Return},
         {"4712 - Erste Andere", "4713 - Zweite Andere"},
         {"Der Mandant 4713 hat bereits ein Schenkungsteuer-Projekt: es wurde nichts kopiert."}},
    };
    for (const Schritt& s : schritte) {
        SCOPED_TRACE(s.was);
        std::vector<std::string> ziele;
        durchgang::BeiQtDialog([&](QDialog& d) {
            QApplication::setActiveWindow(&d);
            auto* liste = d.findChild<QListWidget*>("Zielmandanten");
            ASSERT_NE(liste, nullptr);
            for (int i = 0; i < liste->count(); ++i) ziele.push_back(liste->item(i)->text().toStdString());
            EXPECT_EQ(QApplication::focusWidget(), liste);
            for (int taste : s.tasten) QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(taste));
        });
        m_Ui.m_Shown.clear();
        kopieren->trigger();
        if (!s.ziele.empty()) {
            EXPECT_EQ(ziele, s.ziele);
        }
        EXPECT_EQ(m_Ui.m_Shown, s.meldung);
        // The source keeps its gift; only the chosen client has the copy, under its own name.
        EXPECT_EQ(Schenkungen(w, 4711), quelle);
        EXPECT_TRUE(Schenkungen(w, 4712).empty());
        const std::vector<std::string> kopie = Schenkungen(w, 4713);
        if (std::string(s.was) == "Escape") {
            EXPECT_TRUE(kopie.empty());
            continue;
        }
        ASSERT_EQ(kopie.size(), 1u);
        EXPECT_EQ(kopie[0].rfind("Zweite Andere an ", 0), 0u) << kopie[0];
    }
    // The copy opens in the gift module as the target's gift.
    QTreeWidgetItem* zeile = Kind(MandantenZeile(w, 4713), "Schenkungsteuer")->child(0);
    Waehle(w, zeile);
    EXPECT_TRUE(w.IstSchenkungAktiv());
    EXPECT_EQ(w.GetAktMandant()->Getm_MandantenNr(), 4713u);
    w.BeendeModul();
}

std::string SchenkungBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// A client with a saved gift project of one gift, made through the window as a user makes it.
void GespeicherteSchenkung(PtBase& db, QtUi& ui, unsigned nummer, const char* name) {
    MainWindow w(&db, &ui);
    ASSERT_TRUE(w.LadeModul(QUEM_LIBRARY));
    ASSERT_TRUE(w.LadeSchenkungsmodul(PALVORN_LIBRARY));
    Mandant* m = w.NeuerMandant(nummer, name);
    ASSERT_TRUE(m && w.AktiviereSchenkung(m));
    ASSERT_TRUE(w.Speichern());
    w.BeendeModul();
}

// "Schenkungsteuer-Projekt öffnen" for client `nummer`, chosen in the client tree before, as the
// user does it; the gift choice takes the gift marked.
void OeffneSchenkungUeberMenue(MainWindow& w, unsigned nummer) {
    QTreeWidgetItem* zeile = MandantenZeile(w, nummer);
    ASSERT_NE(zeile, nullptr);
    w.GetMandantenbaum()->setCurrentItem(zeile);
    emit w.GetMandantenbaum()->itemActivated(zeile, 0);
    QApplication::processEvents();
    QAction* oeffnen = durchgang::Menueeintrag(w, "&Datei", "Schen&kungsteuer-Projekt öffnen");
    ASSERT_NE(oeffnen, nullptr);
    oeffnen->trigger();
    QApplication::processEvents();
}

// A client database this user may only read, with a gift project: "Schenkungsteuer-Projekt
// öffnen" opens it for reading, says so in the title and the status line, and Speichern writes
// nothing and does not say it saved.
TEST_F(VarnelSchenkungTest, WriteProtectedDatabaseOpensTheGiftProjectForReading) {
    GespeicherteSchenkung(m_Db, m_Ui, 4711, "Schenker Muster");
    kvtest::ScopedFaultyStorage faults;
    PtUnlockAll(&m_Db);
    m_Db.Close();
    faults.Fail(kvtest::StorageOp::kOpen, kOdbReadOnly);
    ASSERT_TRUE(m_Db.OpenWritableOrReadOnly(m_Path).ok());
    ASSERT_TRUE(m_Db.IsReadOnly());
    const std::string vorher = SchenkungBytes(m_Path);

    MainWindow w(&m_Db, &m_Ui);
    w.show();
    ASSERT_TRUE(w.LadeModul(QUEM_LIBRARY));
    ASSERT_TRUE(w.LadeSchenkungsmodul(PALVORN_LIBRARY));
    m_Ui.m_Shown.clear();
    m_bWahlAuswaehlen = true;
    OeffneSchenkungUeberMenue(w, 4711);
    for (const std::string& t : m_Ui.m_Shown) ADD_FAILURE() << "said: " << t;
    ASSERT_TRUE(w.IstSchenkungAktiv());
    EXPECT_EQ(w.windowTitle().toStdString(), "Varnel - Schenker Muster (Mandant 4711) - Schenkungsteuer [schreibgeschützt]");
    EXPECT_EQ(w.statusBar()->currentMessage().toStdString(),
              "Mandant 4711 Schenker Muster: Schenkungsteuer-Projekt nur zum Lesen geöffnet.");
    EXPECT_FALSE(w.GetProjektbaum()->topLevelItemCount() == 0) << "the gift's forms are offered";
    // The main return paged through and back: each change of page runs the form's exchange, the
    // advisory costs and the assets of page 3 among it, on a gift that stores nothing (under the
    // address sanitizer in the test command: no write may reach a value already freed).
    QAction* mantelbogen = durchgang::Menueeintrag(w, "&Erfassung", "&Mantelbogen");
    ASSERT_NE(mantelbogen, nullptr);
    mantelbogen->trigger();
    QApplication::processEvents();
    QMdiSubWindow* sub = w.GetMdiArea()->activeSubWindow();
    ASSERT_NE(sub, nullptr);
    auto* seiten = sub->widget()->findChild<QTabBar*>();
    ASSERT_NE(seiten, nullptr);
    for (int i : {0, 1, 2, 3, 2, 1, 0}) {
        if (i >= seiten->count()) continue;
        QTest::mouseClick(seiten, Qt::LeftButton, {}, seiten->tabRect(i).center());
        QApplication::processEvents();
    }
    EXPECT_EQ(seiten->currentIndex(), 0);
    for (const std::string& t : m_Ui.m_Shown) ADD_FAILURE() << "said while paging: " << t;
    sub->close();
    QApplication::processEvents();

    m_Ui.m_Shown.clear();
    EXPECT_FALSE(w.Speichern());
    EXPECT_EQ(w.statusBar()->currentMessage().toStdString(), "Nicht gespeichert.");
    ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
    EXPECT_NE(m_Ui.m_Shown[0].find("nicht gespeichert werden"), std::string::npos) << m_Ui.m_Shown[0];
    EXPECT_NE(w.windowTitle().toStdString().find("[schreibgeschützt]"), std::string::npos) << w.windowTitle().toStdString();
    GetGlobalStoreList()->Clear();
    w.BeendeModul();
    EXPECT_TRUE(SchenkungBytes(m_Path) == vorher) << "the file changed";
}

// A client's gift that cannot be read: "Auswahl Schenkung" lists the other gift, a message names
// the unread one by its record and cause, and "Neu" is not offered meanwhile; the gift listed is
// opened.
TEST_F(VarnelSchenkungTest, GiftChoiceNamesAGiftItCannotRead) {
    // The grids of the forms, as the program registers them at its start.
    struct Gitter {
        int nummer = CNFormWidget::AddItemWindowFactory(&GXMakeGridWidget);
        ~Gitter() { CNFormWidget::RemoveItemWindowFactory(nummer); }
    } gitter;
    PtOid unlesbar = 0, lesbar = 0;
    {
        MainWindow w(&m_Db, &m_Ui);
        ASSERT_TRUE(w.LadeModul(QUEM_LIBRARY));
        ASSERT_TRUE(w.LadeSchenkungsmodul(PALVORN_LIBRARY));
        Mandant* m = w.NeuerMandant(4711, "Schenker Muster");
        ASSERT_TRUE(m && w.NeuesProjekt(m) && w.AktiviereSchenkung(m));
        w.Befehl(94);  // "Neu" again: a second gift
        ASSERT_TRUE(w.Speichern());
        Waehle(w, Kind(MandantenZeile(w, 4711), "Erbschaftsteuer"));
        QTreeWidgetItem* zeilen = Kind(MandantenZeile(w, 4711), "Schenkungsteuer");
        ASSERT_TRUE(zeilen && zeilen->childCount() == 2);
        unlesbar = zeilen->child(0)->data(0, Qt::UserRole + 3).toLongLong();
        lesbar = zeilen->child(1)->data(0, Qt::UserRole + 3).toLongLong();
        ASSERT_TRUE(unlesbar != 0 && lesbar != 0);
        w.BeendeModul();
    }
    GetGlobalStoreList()->Clear();
    kvtest::ScopedFaultyStorage faults;
    PtUnlockAll(&m_Db);
    m_Db.Close();
    ASSERT_TRUE(m_Db.Open(m_Path).ok());
    faults.FailRecord(unlesbar, kOdbIoError);

    MainWindow w(&m_Db, &m_Ui);
    w.show();
    ASSERT_TRUE(w.LadeModul(QUEM_LIBRARY));
    ASSERT_TRUE(w.LadeSchenkungsmodul(PALVORN_LIBRARY));
    int zeilen = -1;
    bool neuFrei = true;
    m_Ui.m_BeiDialog = [&](QDialog& d) {
        m_Dialoge.push_back(d.windowTitle().toStdString());
        if (d.windowTitle() != "Auswahl Schenkung") {
            d.reject();
            return;
        }
        auto* grid = d.findChild<CGXGridView*>();
        zeilen = grid && grid->model() ? grid->model()->rowCount() : -1;
        auto* neu = d.findChild<QPushButton*>("11201");
        neuFrei = neu && neu->isEnabled();
        QTest::keyClick(&d, Qt::Key_Return);  // the row marked, taken with Enter
    };
    m_Ui.m_Shown.clear();
    OeffneSchenkungUeberMenue(w, 4711);
    EXPECT_EQ(zeilen, 1) << "the gift that can be read";
    EXPECT_FALSE(neuFrei);
    const std::string name = "Schenkung in Datensatz " + std::to_string(unlesbar) + ": ";
    int genannt = 0;
    for (const std::string& t : m_Ui.m_Shown) genannt += t.find(name) != std::string::npos ? 1 : 0;
    EXPECT_EQ(genannt, 1) << (m_Ui.m_Shown.empty() ? std::string("nothing said") : m_Ui.m_Shown.front());
    ASSERT_TRUE(w.IstSchenkungAktiv());
    EXPECT_TRUE(GeoeffnetGesperrt(m_Db, lesbar)) << "the gift listed is the one opened";
    faults.Clear();
    GetGlobalStoreList()->Clear();
    w.BeendeModul();
}

bool WarteAuf(int fd) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 20000) != 1) return false;
    char c = 0;
    return read(fd, &c, 1) == 1 && c == '1';
}

// Another workstation with client `nummer`'s gift project open: a process of its own that holds
// the project and its gifts as the gift module holds them while the project is active, until the
// test closes it (it then gives everything up and ends) or ends with it.
class SchenkungArbeitsplatz {
public:
    SchenkungArbeitsplatz(const std::string& pfad, unsigned nummer) {
        int fd[2], runter[2];
        if (pipe(fd) != 0 || pipe(runter) != 0) return;
        std::fflush(nullptr);
        m_Pid = fork();
        if (m_Pid == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            close(fd[0]);
            close(runter[1]);
            const PtLockSpec schreiben(kPtLockWrite, 0);
            bool ok = false;
            PtBase db;
            Mandant* m = db.Open(pfad, PtBase::kOpenExisting).ok() ? dolmar::FindMandant(&db, nummer) : nullptr;
            for (int i = 0; m && i < m->GetProjektSet().GetNum(); ++i) {
                PtObject* o = nullptr;
                if (!db.Fetch(m->GetProjektSet().GetOidAt(i), o).ok()) break;
                auto* p = dynamic_cast<MandantenProjekt*>(o);
                if (!p || p->Getm_Projekt() != kProjektArtSchenkung || p->GetProjektVjSet().GetNum() == 0) continue;
                PtObject* dim = nullptr;
                if (!db.Fetch(p->GetProjektVjSet().GetOidAt(0), dim).ok() || PtLockObject(dim, schreiben) != 0) break;
                SchenkungProjekt projekt(dynamic_cast<StFormularDimension*>(dim), 1);
                ok = projekt.m_odMandantenSchenkung.ReadEach([&](MandantenSchenkung& s) { PtLockObject(s.GetObject(), schreiben); }) == 0;
            }
            if (write(fd[1], ok ? "1" : "0", 1) != 1) _exit(2);
            char c = 0;
            while (read(runter[0], &c, 1) > 0) {
            }
            // Closed: the project and its gifts are given up.
            PtUnlockAll(&db);
            db.Close();
            _exit(0);
        }
        close(fd[1]);
        close(runter[0]);
        m_Runter = runter[1];
        m_bHaelt = m_Pid > 0 && WarteAuf(fd[0]);
        close(fd[0]);
    }
    ~SchenkungArbeitsplatz() { Schliesse(); }
    bool Haelt() const { return m_bHaelt; }
    pid_t Pid() const { return m_Pid; }
    // The other workstation closes the project; its exit status.
    int Schliesse() {
        if (m_Pid <= 0) return -1;
        close(m_Runter);
        int status = 0;
        waitpid(m_Pid, &status, 0);
        m_Pid = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t m_Pid = 0;
    int m_Runter = -1;
    bool m_bHaelt = false;
};

// The gift project is open on another workstation: this one opens it meanwhile, is told why it
// may only read, shows so in the title, which keeps it after a save and after the gift choice,
// and Speichern writes nothing and does not say it saved.
TEST_F(VarnelSchenkungTest, SecondWorkstationOpensTheGiftProjectForReading) {
    GespeicherteSchenkung(m_Db, m_Ui, 4711, "Schenker Muster");
    SchenkungArbeitsplatz anderer(m_Path, 4711);
    ASSERT_TRUE(anderer.Haelt());

    MainWindow w(&m_Db, &m_Ui);
    w.show();
    ASSERT_TRUE(w.LadeModul(QUEM_LIBRARY));
    ASSERT_TRUE(w.LadeSchenkungsmodul(PALVORN_LIBRARY));
    m_Ui.m_Shown.clear();
    m_bWahlAuswaehlen = true;
    OeffneSchenkungUeberMenue(w, 4711);
    char rechner[256] = {0};
    ASSERT_EQ(gethostname(rechner, sizeof rechner - 1), 0);
    // Said once, with the workstation and process that hold the project.
    EXPECT_EQ(m_Ui.m_Shown,
              std::vector<std::string>{"Das Projekt wird gerade von einem anderen Benutzer bearbeitet.\nArbeitsplatz: Rechner " +
                                       std::string(rechner) + ", Prozess " + std::to_string(anderer.Pid()) +
                                       ".\nEs wird nur zum Lesen geöffnet; Änderungen werden nicht gespeichert."});
    ASSERT_TRUE(w.IstSchenkungAktiv());
    const std::string titel = "Varnel - Schenker Muster (Mandant 4711) - Schenkungsteuer [schreibgeschützt]";
    EXPECT_EQ(w.windowTitle().toStdString(), titel);
    EXPECT_EQ(w.statusBar()->currentMessage().toStdString(),
              "Mandant 4711 Schenker Muster: Schenkungsteuer-Projekt nur zum Lesen geöffnet.");

    // (The file holds the read locks of this workstation from here on.)
    const std::string vorher = SchenkungBytes(m_Path);
    m_Ui.m_Shown.clear();
    QAction* speichern = durchgang::Menueeintrag(w, "&Datei", "&Speichern");
    ASSERT_NE(speichern, nullptr);
    speichern->trigger();
    EXPECT_NE(w.statusBar()->currentMessage().toStdString(), "Gespeichert.");
    ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
    EXPECT_NE(m_Ui.m_Shown[0].find("nur zum Lesen geöffnet"), std::string::npos) << m_Ui.m_Shown[0];
    EXPECT_EQ(w.windowTitle().toStdString(), titel);

    // The gift choice (cancelled) and the gift's row in the client tree keep the state.
    m_bWahlAuswaehlen = false;
    m_bWahlAbbrechen = true;
    w.Befehl(94);
    m_bWahlAbbrechen = false;
    EXPECT_EQ(w.windowTitle().toStdString(), titel);
    QTreeWidgetItem* gifts = Kind(MandantenZeile(w, 4711), "Schenkungsteuer");
    ASSERT_TRUE(gifts && gifts->childCount() == 1);
    Waehle(w, gifts->child(0));
    EXPECT_EQ(w.windowTitle().toStdString(), titel);
    EXPECT_TRUE(SchenkungBytes(m_Path) == vorher) << "the file changed";
    w.BeendeModul();
}

// A desktop that holds the gift only for reading and only computed it closes without asking about
// changes: computing changes nothing the user typed.
TEST_F(VarnelSchenkungTest, ReadOnlyDesktopThatOnlyComputedClosesWithoutAQuestion) {
    GespeicherteSchenkung(m_Db, m_Ui, 4711, "Schenker Muster");
    SchenkungArbeitsplatz anderer(m_Path, 4711);
    ASSERT_TRUE(anderer.Haelt());
    MainWindow w(&m_Db, &m_Ui);
    w.show();
    ASSERT_TRUE(w.LadeModul(QUEM_LIBRARY));
    ASSERT_TRUE(w.LadeSchenkungsmodul(PALVORN_LIBRARY));
    m_bWahlAuswaehlen = true;
    OeffneSchenkungUeberMenue(w, 4711);
    m_bWahlAuswaehlen = false;
    ASSERT_TRUE(w.IstSchenkungAktiv());
    ASSERT_NE(w.windowTitle().toStdString().find("[schreibgeschützt]"), std::string::npos);
    QAction* berechnung = durchgang::Menueeintrag(w, "A&uswertung", "&Berechnung");
    ASSERT_NE(berechnung, nullptr);
    m_Ui.m_Shown.clear();
    berechnung->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(m_Ui.m_Shown.empty()) << m_Ui.m_Shown.front();
    EXPECT_FALSE(w.GetMdiArea()->subWindowList().isEmpty()) << "the sheet did not open";
    m_Ui.m_Shown.clear();
    w.close();
    QApplication::processEvents();
    EXPECT_TRUE(m_Ui.m_Shown.empty()) << m_Ui.m_Shown.front();
    EXPECT_FALSE(w.isVisible());
    w.BeendeModul();
}

// The other workstation closes the gift project: the desktop that could only read it takes it for
// writing when its window is activated, drops "[schreibgeschützt]" from its title and saves again;
// while the other still holds it, activating changes nothing.
TEST_F(VarnelSchenkungTest, AReadOnlyDesktopTakesTheGiftProjectOnceTheHolderReleasedIt) {
    GespeicherteSchenkung(m_Db, m_Ui, 4711, "Schenker Muster");
    SchenkungArbeitsplatz anderer(m_Path, 4711);
    ASSERT_TRUE(anderer.Haelt());
    MainWindow w(&m_Db, &m_Ui);
    w.show();
    ASSERT_TRUE(w.LadeModul(QUEM_LIBRARY));
    ASSERT_TRUE(w.LadeSchenkungsmodul(PALVORN_LIBRARY));
    m_bWahlAuswaehlen = true;
    OeffneSchenkungUeberMenue(w, 4711);
    m_bWahlAuswaehlen = false;
    ASSERT_TRUE(w.IstSchenkungAktiv());
    const std::string titel = "Varnel - Schenker Muster (Mandant 4711) - Schenkungsteuer";
    ASSERT_EQ(w.windowTitle().toStdString(), titel + " [schreibgeschützt]");
    auto aktiviere = [&w] {
        QApplication::setActiveWindow(nullptr);
        QApplication::processEvents();
        QApplication::setActiveWindow(&w);
        QApplication::processEvents();
        QApplication::processEvents();
    };
    m_Ui.m_Shown.clear();
    aktiviere();
    EXPECT_TRUE(m_Ui.m_Shown.empty()) << m_Ui.m_Shown.front();
    EXPECT_EQ(w.windowTitle().toStdString(), titel + " [schreibgeschützt]");

    ASSERT_EQ(anderer.Schliesse(), 0);
    m_Ui.m_Shown.clear();
    aktiviere();
    EXPECT_EQ(m_Ui.m_Shown,
              std::vector<std::string>{"Das Schenkungsteuer-Projekt wird an keinem anderen Arbeitsplatz mehr bearbeitet. Es ist "
                                       "jetzt hier zum Bearbeiten geöffnet, mit dem Stand, den der andere Arbeitsplatz "
                                       "gespeichert hat."});
    EXPECT_EQ(w.windowTitle().toStdString(), titel);
    EXPECT_TRUE(w.IstSchenkungAktiv());
    m_Ui.m_Shown.clear();
    QAction* speichern = durchgang::Menueeintrag(w, "&Datei", "&Speichern");
    ASSERT_NE(speichern, nullptr);
    speichern->trigger();
    EXPECT_TRUE(m_Ui.m_Shown.empty()) << m_Ui.m_Shown.front();
    EXPECT_EQ(w.statusBar()->currentMessage().toStdString(), "Gespeichert.");
    // The project is this desktop's now: a second workstation meets its lock.
    SchenkungArbeitsplatz dritter(m_Path, 4711);
    EXPECT_FALSE(dritter.Haelt());
    w.BeendeModul();
}

}  // namespace
