// The real host window, offscreen: loads the module, creates a client with an inheritance
// project, checks title, menus and project tree, runs the alternatives dialog window, and saves
// screenshots for review.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTest>
#include <QTreeWidget>
#include <filesystem>
#include <map>

#include "Demo.h"
#include "FaultyStorage.h"
#include "MainWindow.h"
#include "QtUi.h"
#include "QuemFormIds.h"
#include "TempDir.h"
#include "ambrel_qt/QtDialogs.h"
#include "dolmar/Dolmar.h"
#include "odb/PtBase.h"

namespace {

class VarnelFensterTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("XDG_CONFIG_HOME", m_Dir.c_str(), 1);
        setenv("XDG_DATA_HOME", m_Dir.c_str(), 1);
        ASSERT_TRUE(m_Db.Open(m_Dir + "/mandanten.kvdb").ok());
        GetDolmarTools()->SetStammbase(&m_Db);
        m_Ui.m_bStumm = true;
        UiService::Set(&m_Ui);
    }
    void TearDown() override {
        UiService::Set(nullptr);
        GetDolmarTools()->SetStammbase(nullptr);
        PtUnlockAll(&m_Db);
        m_Db.Close();
    }
    // A new client with its inheritance project, saved; the client.
    Mandant* GespeicherterMandant(MainWindow& w, unsigned nummer, const std::string& name) {
        Mandant* m = w.NeuerMandant(nummer, name);
        EXPECT_NE(m, nullptr);
        if (!m) return nullptr;
        EXPECT_TRUE(w.NeuesProjekt(m));
        EXPECT_TRUE(w.Speichern());
        return m;
    }
    std::vector<std::string> Projektbaum(MainWindow& w) {
        std::vector<std::string> out;
        for (int i = 0; i < w.GetProjektbaum()->topLevelItemCount(); ++i)
            out.push_back(w.GetProjektbaum()->topLevelItem(i)->text(0).toStdString());
        return out;
    }

    kvtest::TempDir m_Tmp{"varneltest"};
    std::string m_Dir = m_Tmp.Path();
    PtBase m_Db;
    QtUi m_Ui;
};

TEST_F(VarnelFensterTest, OpensAClientsInheritanceProjectAndShowsTheModule) {
    MainWindow w(&m_Db, &m_Ui);
    w.show();
    ASSERT_TRUE(w.LadeModul(QUEM_LIBRARY)) << (m_Ui.m_Shown.empty() ? "" : m_Ui.m_Shown.back());
    Mandant* m = w.NeuerMandant(4711, "Erblasser Muster");
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(w.NeuesProjekt(m));
    QApplication::processEvents();

    EXPECT_EQ(w.windowTitle().toStdString(), "Varnel - Erblasser Muster (Mandant 4711) - Erbschaftsteuer");
    // The module's rows, then the host's groups of the rows that send work ids.
    EXPECT_EQ(Projektbaum(w), (std::vector<std::string>{"Mantelbogen", "Erwerber", "§§ 13a, 19a ErbStG", "Berechnung", "Formulardruck",
                                                        "Weitere Anlagen", "Weitere Auswertungen", "Ausfüllanleitungen"}));
    std::vector<std::string> menues;
    for (QAction* a : w.menuBar()->actions()) menues.push_back(a->text().toStdString());
    // The host's own menus (Datei, Stammdaten), then the module's.
    EXPECT_EQ(menues, (std::vector<std::string>{"&Datei", "S&tammdaten", "&Erfassung", "A&uswertung", "&Druck", "&Optionen", "&Hilfe"}));
    // The client tree shows client, project and the declaration; an inheritance declaration is
    // tied to no year (its client year reads 0), so no year is named.
    QTreeWidgetItem* mandant = w.GetMandantenbaum()->topLevelItem(0);
    ASSERT_NE(mandant, nullptr);
    EXPECT_EQ(mandant->text(0).toStdString(), "4711 - Erblasser Muster");
    ASSERT_EQ(mandant->childCount(), 1);
    EXPECT_EQ(mandant->child(0)->text(0).toStdString(), "Erbschaftsteuer");
    ASSERT_EQ(mandant->child(0)->childCount(), 1);
    EXPECT_EQ(mandant->child(0)->child(0)->text(0).toStdString(), "Erklärung");

    // The main return opens in the MDI area; an annex with nothing to show answers with its message.
    m_Ui.m_Shown.clear();
    w.Befehl(10201);
    EXPECT_TRUE(m_Ui.m_Shown.empty());
    auto* mdi = w.findChild<QMdiArea*>();
    ASSERT_NE(mdi, nullptr);
    ASSERT_EQ(mdi->subWindowList().size(), 1);
    EXPECT_EQ(mdi->subWindowList().front()->windowTitle().toStdString(), "Mantelbogen");
    w.Befehl(10259);  // the relief annex: the declaration has no favoured property to choose
    ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
    EXPECT_EQ(m_Ui.m_Shown[0],
              "Es ist kein begünstigtes Vermögen erfasst (land- und forstwirtschaftliches Vermögen, Betriebsvermögen oder Anteile an "
              "Kapitalgesellschaften).");

    std::filesystem::create_directories(ARTEFAKTE);
    std::string bild = std::string(ARTEFAKTE) + "/varnel_hauptfenster.png";
    EXPECT_TRUE(w.grab().save(QString::fromStdString(bild)));

    w.BeendeModul();
    EXPECT_EQ(w.GetProjektbaum()->topLevelItemCount(), 0);
}

// The deceased is not the client: the client (usually an heir) gets an inheritance project whose
// general details do not start with the client's name, and the deceased typed there does not
// rename the client's person in the client database when the project is saved.
TEST_F(VarnelFensterTest, GeneralDetailsOfTheDeceasedAreNotTheClients) {
    MainWindow w(&m_Db, &m_Ui);
    w.show();
    ASSERT_TRUE(w.LadeModul(QUEM_LIBRARY));
    Mandant* m = w.NeuerMandant(4711, "Erbin Anna");
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(w.NeuesProjekt(m));
    w.Befehl(10201);
    auto* mdi = w.findChild<QMdiArea*>();
    ASSERT_NE(mdi, nullptr);
    ASSERT_EQ(mdi->subWindowList().size(), 1);
    QWidget* mantelbogen = mdi->subWindowList().front();
    auto* knopf = mantelbogen->findChild<QAbstractButton*>(QString::number(FormIds::ERB_MB12_1::AllgemeineAngaben));
    ASSERT_NE(knopf, nullptr);

    std::string nameAmAnfang = "(nicht geöffnet)", vornameAmAnfang;
    m_Ui.m_BeiDialog = [&](QDialog& d) {
        auto* name = d.findChild<QLineEdit*>(QString::number(FormIds::ER1_AL0::Name));
        auto* vorname = d.findChild<QLineEdit*>(QString::number(FormIds::ER1_AL0::Vorname));
        if (!name || !vorname) return d.reject();
        nameAmAnfang = name->text().toStdString();
        vornameAmAnfang = vorname->text().toStdString();
        QApplication::setActiveWindow(&d);
        name->setFocus();
        name->selectAll();
        QTest::keyClicks(name, "Berger");
        QTest::keyClick(name, Qt::Key_Tab);
        d.findChild<QAbstractButton*>("1")->click();
    };
    knopf->click();
    QApplication::processEvents();
    m_Ui.m_BeiDialog = nullptr;
    EXPECT_EQ(nameAmAnfang, "");
    EXPECT_EQ(vornameAmAnfang, "");
    ASSERT_TRUE(w.Speichern());

    PtBase zweite;
    ASSERT_TRUE(zweite.Open(m_Dir + "/mandanten.kvdb", PtBase::kOpenExisting, true).ok());
    Mandant* gelesen = dolmar::FindMandant(&zweite, 4711);
    ASSERT_NE(gelesen, nullptr);
    PersonenMandant* person = nullptr;
    ASSERT_EQ(gelesen->GetPersonenMandant(person), 0);
    PtString name, vorname;
    person->getNamen(name, vorname);
    EXPECT_EQ(name.Str(), "Erbin Anna");
    dolmar::Release(person);
    gelesen->Release();
    w.BeendeModul();
}

// The alternatives dialog as the user sees it: opened from the module's menu command, a new
// alternative made as a copy through the name dialog, then chosen; screenshot for review.
TEST_F(VarnelFensterTest, AlternativesDialogWindowMakesAndChoosesAnAlternative) {
    MainWindow w(&m_Db, &m_Ui);
    w.show();
    ASSERT_TRUE(w.LadeModul(QUEM_LIBRARY));
    Mandant* m = w.NeuerMandant(4712, "Erblasserin Beispiel");
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(w.NeuesProjekt(m));

    std::vector<std::string> titel, zeilenVorher, zeilenNachher, knoepfe;
    bool bildGespeichert = false;
    std::filesystem::create_directories(ARTEFAKTE);
    const QString bild = QString::fromStdString(std::string(ARTEFAKTE) + "/varnel_alternativen.png");
    auto zeilen = [](QListWidget* l) {
        std::vector<std::string> out;
        for (int i = 0; l && i < l->count(); ++i) out.push_back(l->item(i)->text().toStdString());
        return out;
    };
    m_Ui.m_BeiDialog = [&](QDialog& d) {
        titel.push_back(d.windowTitle().toStdString());
        if (d.windowTitle() == "Neuer Name") {
            auto* feld = d.findChild<QLineEdit*>("10150");
            ASSERT_NE(feld, nullptr);
            feld->clear();
            feld->insert("Variante Ü");  // as typed
            d.findChild<QPushButton*>("1")->click();
            return;
        }
        auto* liste = d.findChild<QListWidget*>("20010");
        ASSERT_NE(liste, nullptr);
        zeilenVorher = zeilen(liste);
        for (const char* id : {"11200", "11201", "11202", "11203", "1", "2"})
            if (auto* b = d.findChild<QPushButton*>(id)) knoepfe.push_back(b->text().toStdString());
        liste->setCurrentRow(0);
        d.findChild<QPushButton*>("11201")->click();  // "Neu ...": the name dialog opens
        zeilenNachher = zeilen(liste);
        liste->setCurrentRow(1);
        bildGespeichert = d.grab().save(bild);
        d.findChild<QPushButton*>("11200")->click();  // "Auswählen" closes the dialog
    };
    w.Befehl(45451);
    m_Ui.m_BeiDialog = nullptr;

    EXPECT_EQ(titel, (std::vector<std::string>{"Alternative auswählen", "Neuer Name"}));
    EXPECT_EQ(zeilenVorher, std::vector<std::string>{"Standard"});
    EXPECT_EQ(zeilenNachher, (std::vector<std::string>{"Standard", "Variante Ü"}));
    EXPECT_EQ(knoepfe, (std::vector<std::string>{"Auswählen", "Neu ...", "Löschen", "Als Standard", "OK", "Abbrechen"}));
    EXPECT_TRUE(bildGespeichert);
    // The module works on the chosen alternative; the status line says so.
    bool angezeigt = false;
    for (QLabel* l : w.statusBar()->findChildren<QLabel*>()) angezeigt = angezeigt || l->text() == "Alternative: Variante Ü";
    EXPECT_TRUE(angezeigt);
    EXPECT_TRUE(m_Ui.m_Shown.empty()) << m_Ui.m_Shown.front();
    w.BeendeModul();
}

// A client or project record that cannot be read shows as such in the client tree, and choosing
// the client says that its projects cannot be read, not that it has no inheritance project yet
// (from which the user would make a second one beside the unreadable one).
TEST_F(VarnelFensterTest, UnreadableClientAndProjectAreShownAsSuch) {
    PtOid mandantOid = 0, projektOid = 0;
    {
        MainWindow w(&m_Db, &m_Ui);
        ASSERT_TRUE(w.LadeModul(QUEM_LIBRARY));
        Mandant* m = GespeicherterMandant(w, 4713, "Erblasser Lesefehler");
        ASSERT_NE(m, nullptr);
        mandantOid = m->GetOid();
        projektOid = m->GetProjektSet().GetOidAt(0);
        w.BeendeModul();
    }
    ASSERT_NE(projektOid, 0);
    kvtest::ScopedFaultyStorage faults;
    const std::string pfad = m_Dir + "/mandanten.kvdb";
    for (const bool mandantUnlesbar : {false, true}) {
        SCOPED_TRACE(mandantUnlesbar ? "client" : "project");
        PtUnlockAll(&m_Db);
        m_Db.Close();
        faults.Clear();
        faults.FailRecord(mandantUnlesbar ? mandantOid : projektOid, kOdbIoError);
        ASSERT_TRUE(m_Db.Open(pfad, PtBase::kOpenExisting).ok());
        MainWindow w(&m_Db, &m_Ui);
        w.FuelleMandantenbaum();
        ASSERT_EQ(w.GetMandantenbaum()->topLevelItemCount(), 1);
        QTreeWidgetItem* zeile = w.GetMandantenbaum()->topLevelItem(0);
        m_Ui.m_Shown.clear();
        if (mandantUnlesbar) {
            EXPECT_EQ(zeile->text(0).toStdString().rfind(
                          "Ein Mandant (Datensatz " + std::to_string(mandantOid) + ") kann nicht gelesen werden: ", 0),
                      0u)
                << zeile->text(0).toStdString();
            emit w.GetMandantenbaum()->itemActivated(zeile, 0);  // opens nothing
            EXPECT_EQ(w.GetAktMandant(), nullptr);
            EXPECT_TRUE(m_Ui.m_Shown.empty());
        } else {
            EXPECT_EQ(zeile->text(0).toStdString(), "4713 - Erblasser Lesefehler");
            ASSERT_EQ(zeile->childCount(), 1);
            EXPECT_EQ(zeile->child(0)->text(0).toStdString().rfind(
                          "Ein Projekt (Datensatz " + std::to_string(projektOid) + ") kann nicht gelesen werden: ", 0),
                      0u)
                << zeile->child(0)->text(0).toStdString();
            emit w.GetMandantenbaum()->itemActivated(zeile, 0);
            ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
            EXPECT_EQ(m_Ui.m_Shown[0].rfind("Die Projekte des Mandanten können nicht gelesen werden:", 0), 0u) << m_Ui.m_Shown[0];
            EXPECT_EQ(w.statusBar()->currentMessage().toStdString().find("noch kein"), std::string::npos);
        }
    }
    faults.Clear();
}

// A client list that cannot be read is said in the tree, not shown as a database without clients.
TEST_F(VarnelFensterTest, UnreadableClientListIsNotAnEmptyTree) {
    {
        MainWindow w(&m_Db, &m_Ui);
        ASSERT_NE(w.NeuerMandant(4714, "Erblasser Liste"), nullptr);
    }
    kvtest::ScopedFaultyStorage faults;
    PtUnlockAll(&m_Db);
    m_Db.Close();
    ASSERT_TRUE(m_Db.Open(m_Dir + "/mandanten.kvdb", PtBase::kOpenExisting).ok());
    faults.Fail(kvtest::StorageOp::kList, kOdbIoError, 0, kvtest::StorageFaults::kAlways);
    MainWindow w(&m_Db, &m_Ui);
    w.FuelleMandantenbaum();
    ASSERT_EQ(w.GetMandantenbaum()->topLevelItemCount(), 1);
    QTreeWidgetItem* zeile = w.GetMandantenbaum()->topLevelItem(0);
    EXPECT_EQ(zeile->text(0).toStdString().rfind("Die Mandanten können nicht gelesen werden: ", 0), 0u) << zeile->text(0).toStdString();
    m_Ui.m_Shown.clear();
    emit w.GetMandantenbaum()->itemActivated(zeile, 0);  // opens nothing
    EXPECT_EQ(w.GetAktMandant(), nullptr);
    faults.Clear();
    w.FuelleMandantenbaum();
    ASSERT_EQ(w.GetMandantenbaum()->topLevelItemCount(), 1);
    EXPECT_EQ(w.GetMandantenbaum()->topLevelItem(0)->text(0).toStdString(), "4714 - Erblasser Liste");
}

// Module commands keep their keys only where they do not take a standard editing key, and the
// menu shows the key an entry really has.
TEST_F(VarnelFensterTest, ModuleKeysLeaveTheEditingKeysAlone) {
    MainWindow w(&m_Db, &m_Ui);
    ASSERT_TRUE(w.LadeModul(QUEM_LIBRARY));
    Mandant* m = w.NeuerMandant(4713, "Tasten");
    ASSERT_TRUE(w.NeuesProjekt(m));
    std::map<std::string, std::string> tasten;
    for (QMenu* menu : w.GetModulMenues())
        for (QAction* a : menu->actions()) tasten[a->text().toStdString()] = a->shortcut().toString().toStdString();
    EXPECT_EQ(tasten["Anlage &Erwerber"], "Ctrl+E");
    EXPECT_EQ(tasten["&Formulare"], "Ctrl+D");
    for (const char* frei :
         {"Anlage A&UF zu BV", "Anlage Betriebs&vermögen", "Anlage &Anteilsbewertung", "&Feststellung des Grundbesitzwerts",
          "Anlage land- und &forstw. Grundbesitzwert - Sondernutzungen", "Einlageblatt land- und forstw. Grundbesitz&wert"})
        EXPECT_EQ(tasten[frei], "") << frei;
    for (const auto& [text, taste] : tasten) EXPECT_EQ(text.find('\t'), std::string::npos) << text;
    w.BeendeModul();
}

// Qt's own texts are German, and a capital umlaut keeps its dots in a list row.
TEST_F(VarnelFensterTest, QtTextsAreGermanAndUmlautsShowInRows) {
    QDialogButtonBox box(QDialogButtonBox::Cancel);
    EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text().toStdString(), "Abbrechen");
    // The dots of "Ü" lie above the top of "U": rows above the capital's top differ.
    auto zeile = [](const QString& text) {
        QListWidget l;
        l.addItem(text);
        l.resize(120, 60);
        l.show();
        QApplication::processEvents();
        return l.grab().toImage();
    };
    const QImage u = zeile("U"), ue = zeile(QString::fromUtf8("Ü"));
    std::filesystem::create_directories(ARTEFAKTE);
    ue.save(QString::fromStdString(std::string(ARTEFAKTE) + "/varnel_umlaut_zeile.png"));
    int verschieden = 0;
    for (int y = 0; y < u.height(); ++y)
        for (int x = 0; x < 30; ++x) verschieden += qGray(u.pixel(x, y)) / 64 != qGray(ue.pixel(x, y)) / 64;
    EXPECT_GE(verschieden, 2);
}

TEST_F(VarnelFensterTest, DemoOpensWithoutAQuestion) {
    MainWindow w(&m_Db, &m_Ui);
    ASSERT_TRUE(w.LadeModul(QUEM_LIBRARY));
    int dialoge = 0;
    m_Ui.m_BeiDialog = [&](QDialog& d) {
        ++dialoge;
        d.reject();
    };
    ASSERT_TRUE(OeffneDemo(w));
    m_Ui.m_BeiDialog = nullptr;
    EXPECT_EQ(dialoge, 0);
    EXPECT_TRUE(m_Ui.m_Shown.empty());
    // Eleven rows of the module (with the house, the land forms: Feststellung, Grundstückswert,
    // Einlageblatt and the three feature sheets), three groups of the host.
    EXPECT_EQ(Projektbaum(w), (std::vector<std::string>{"Mantelbogen", "Erwerber", "§§ 13a, 19a ErbStG", "Feststellung Grundbesitzwert",
                                                        "Grundstückswert", "Einlageblatt Grundstückswert", "Ausstattungsbogen",
                                                        "Ausstattungsbogen Nichtwohnen", "Ausstattungsbogen Sonstige", "Berechnung",
                                                        "Formulardruck", "Weitere Anlagen", "Weitere Auswertungen", "Ausfüllanleitungen"}));
    w.show();
    QApplication::processEvents();
    std::filesystem::create_directories(ARTEFAKTE);
    EXPECT_TRUE(w.grab().save(QString::fromStdString(std::string(ARTEFAKTE) + "/varnel_demo.png")));
    w.BeendeModul();
}

// The README's first steps: the demonstration holds a plot to value. Erfassung › Anlage
// Grundstückswert shows the family's house; "Berechnen" values it by the comparison method of
// the building alone plus the land (§ 183 Abs. 2 Satz 3, § 179 BewG): 600 m² × 450 EUR/m² =
// 270.000 + 420.000 = 690.000 EUR.
TEST_F(VarnelFensterTest, DemoHoldsAPlotToValue) {
    MainWindow w(&m_Db, &m_Ui);
    w.resize(1280, 900);
    w.show();
    ASSERT_TRUE(w.LadeModul(QUEM_LIBRARY));
    ASSERT_TRUE(OeffneDemo(w));
    QAction* eintrag = nullptr;
    for (QAction* m : w.menuBar()->actions())
        if (m->text() == "&Erfassung" && m->menu()) {
            emit m->menu()->aboutToShow();
            for (QAction* a : m->menu()->actions())
                if (a->text() == QString::fromUtf8("Anlage &Grundstückswert")) eintrag = a;
        }
    ASSERT_NE(eintrag, nullptr);
    ASSERT_TRUE(eintrag->isEnabled());
    eintrag->trigger();
    QApplication::processEvents();
    QMdiSubWindow* sub = w.GetMdiArea()->activeSubWindow();
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->windowTitle().toStdString().rfind("Anlage Grundstückswert", 0), 0u) << sub->windowTitle().toStdString();
    auto* auswahl = sub->widget()->findChild<QComboBox*>("Auswahl");
    ASSERT_NE(auswahl, nullptr);
    ASSERT_EQ(auswahl->count(), 1);
    EXPECT_NE(auswahl->currentText().toStdString().find("Leipzig"), std::string::npos) << auswahl->currentText().toStdString();
    auto* berechnen = sub->widget()->findChild<QPushButton*>("Berechnen");
    ASSERT_NE(berechnen, nullptr);
    QTest::mouseClick(berechnen, Qt::LeftButton);
    QApplication::processEvents();
    auto* ergebnis = sub->widget()->findChild<QPlainTextEdit*>("Ergebnis");
    ASSERT_NE(ergebnis, nullptr);
    const std::string text = ergebnis->toPlainText().toStdString();
    EXPECT_NE(text.find("Ermittelter Wert: 690.000"), std::string::npos) << text;
    EXPECT_EQ(text.find("vorläufig"), std::string::npos) << text;
    EXPECT_TRUE(m_Ui.m_Shown.empty()) << m_Ui.m_Shown.front();
    sub->widget()->findChild<QPushButton*>("Abbrechen")->click();
    QApplication::processEvents();
    w.BeendeModul();
}

// A project year whose client year cannot be read shows that, not year 0.
TEST_F(VarnelFensterTest, YearRowSaysWhenItsClientYearCannotBeRead) {
    PtOid mvjOid = 0;
    {
        MainWindow w(&m_Db, &m_Ui);
        ASSERT_TRUE(w.LadeModul(QUEM_LIBRARY));
        Mandant* m = GespeicherterMandant(w, 4714, "Erblasser Jahr");
        ASSERT_NE(m, nullptr);
        auto* p = dynamic_cast<MandantenProjekt*>(m_Db.Get(m->GetProjektSet().GetOidAt(0)));
        ASSERT_NE(p, nullptr);
        auto* vj = dynamic_cast<MandantenProjektVj*>(m_Db.Get(p->GetProjektVjSet().GetOidAt(0)));
        ASSERT_NE(vj, nullptr);
        ASSERT_TRUE(vj->Getm_Vj().IsEmpty()) << "a declaration's year names none of its own";
        mvjOid = vj->GetMandantVjOid();
        w.BeendeModul();
    }
    ASSERT_NE(mvjOid, 0);
    kvtest::ScopedFaultyStorage faults;
    PtUnlockAll(&m_Db);
    m_Db.Close();
    faults.FailRecord(mvjOid, kOdbIoError);
    ASSERT_TRUE(m_Db.Open(m_Dir + "/mandanten.kvdb", PtBase::kOpenExisting).ok());
    MainWindow w(&m_Db, &m_Ui);
    w.FuelleMandantenbaum();
    ASSERT_EQ(w.GetMandantenbaum()->topLevelItemCount(), 1);
    QTreeWidgetItem* projekt = w.GetMandantenbaum()->topLevelItem(0)->child(0);
    ASSERT_NE(projekt, nullptr);
    ASSERT_EQ(projekt->childCount(), 1);
    EXPECT_EQ(projekt->child(0)->text(0).toStdString().rfind("Jahr (kann nicht gelesen werden: ", 0), 0u)
        << projekt->child(0)->text(0).toStdString();
    faults.Clear();
}

// The demo client's project cannot be read: the demo says so and makes no second project beside
// it; once the project reads again, the demo opens it.
TEST_F(VarnelFensterTest, DemoMakesNoSecondProjectBesideAnUnreadableOne) {
    PtOid mandantOid = 0, projektOid = 0;
    {
        MainWindow w(&m_Db, &m_Ui);
        ASSERT_TRUE(w.LadeModul(QUEM_LIBRARY));
        ASSERT_TRUE(OeffneDemo(w));
        ASSERT_TRUE(w.Speichern());
        mandantOid = w.GetAktMandant()->GetOid();
        projektOid = w.GetAktMandant()->GetProjektSet().GetOidAt(0);
        w.BeendeModul();
    }
    ASSERT_NE(projektOid, 0);
    kvtest::ScopedFaultyStorage faults;
    const std::string pfad = m_Dir + "/mandanten.kvdb";
    auto oeffne = [&](bool unlesbar) {
        PtUnlockAll(&m_Db);
        m_Db.Close();
        faults.Clear();
        if (unlesbar) faults.FailRecord(projektOid, kOdbBusy);
        ASSERT_TRUE(m_Db.Open(pfad, PtBase::kOpenExisting).ok());
    };
    oeffne(true);
    {
        MainWindow w(&m_Db, &m_Ui);
        ASSERT_TRUE(w.LadeModul(QUEM_LIBRARY));
        m_Ui.m_Shown.clear();
        EXPECT_FALSE(OeffneDemo(w));
        ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
        EXPECT_EQ(m_Ui.m_Shown[0].rfind("Die Projekte des Demo-Mandanten können nicht gelesen werden:", 0), 0u) << m_Ui.m_Shown[0];
        w.BeendeModul();
    }
    oeffne(false);
    auto* mandant = dynamic_cast<Mandant*>(m_Db.Get(mandantOid));
    ASSERT_NE(mandant, nullptr);
    EXPECT_EQ(mandant->GetProjektSet().GetNum(), 1) << "no second project";
    MainWindow w(&m_Db, &m_Ui);
    ASSERT_TRUE(w.LadeModul(QUEM_LIBRARY));
    EXPECT_TRUE(OeffneDemo(w));
    EXPECT_EQ(w.GetAktMandant()->GetProjektSet().GetOidAt(0), projektOid);
    w.BeendeModul();
}

TEST_F(VarnelFensterTest, DemoOpensTheDemoClientTwiceWithoutMakingItAgain) {
    for (int lauf = 0; lauf < 2; ++lauf) {
        MainWindow w(&m_Db, &m_Ui);
        ASSERT_TRUE(w.LadeModul(QUEM_LIBRARY));
        ASSERT_TRUE(OeffneDemo(w));
        EXPECT_NE(w.windowTitle().toStdString().find("Demo-Mandant Erbfall"), std::string::npos);
        std::vector<PtOid> mandanten;
        ASSERT_TRUE(dolmar::ListMandanten(&m_Db, mandanten).ok());
        EXPECT_EQ(mandanten.size(), 1u);
        w.BeendeModul();
    }
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    CNLadeQtUebersetzung(app);
    CNRichteOberflaecheEin(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

namespace {

// The module's calculation command opens the calculation window inside the host's MDI area, and
// a second run refreshes that window instead of opening another.
TEST_F(VarnelFensterTest, CalculationCommandOpensTheCalculationWindowAsMdiChild) {
    MainWindow w(&m_Db, &m_Ui);
    w.resize(1200, 800);
    w.show();
    ASSERT_TRUE(w.LadeModul(QUEM_LIBRARY));
    Mandant* m = w.NeuerMandant(4712, "Erblasserin Probe");
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(w.NeuesProjekt(m));
    m_Ui.m_Shown.clear();
    w.Befehl(44445);
    QApplication::processEvents();
    ASSERT_EQ(w.GetMdiArea()->subWindowList().size(), 1);
    QMdiSubWindow* sub = w.GetMdiArea()->subWindowList().front();
    EXPECT_EQ(sub->windowTitle().toStdString(), "Berechnung");
    ASSERT_NE(sub->widget(), nullptr);
    EXPECT_EQ(sub->widget()->objectName().toStdString(), "Berechnungsfenster");
    EXPECT_NE(sub->widget()->findChild<QListWidget*>("Liste1026"), nullptr);
    // No message box with the sheet: the window shows it.
    for (const std::string& s : m_Ui.m_Shown) EXPECT_EQ(s.find("Zu entrichtende"), std::string::npos);
    std::filesystem::create_directories(ARTEFAKTE);
    EXPECT_TRUE(w.grab().save(QString::fromStdString(std::string(ARTEFAKTE) + "/varnel_berechnung.png")));
    w.Befehl(44445);
    QApplication::processEvents();
    EXPECT_EQ(w.GetMdiArea()->subWindowList().size(), 1);
    w.BeendeModul();
    QApplication::processEvents();
    EXPECT_EQ(w.GetMdiArea()->subWindowList().size(), 0);
}

// The status line says in words what just happened and what to do first: after the module is
// loaded (no client yet, or clients to choose from), after a new client, after a new project,
// after a client switch.
TEST_F(VarnelFensterTest, StatusLineSaysWhatHappenedAndWhatToDoFirst) {
    const auto zeile = [](MainWindow& w) { return w.statusBar()->currentMessage().toStdString(); };
    const auto waehle = [](MainWindow& w, const std::string& anfang) {
        for (int i = 0; i < w.GetMandantenbaum()->topLevelItemCount(); ++i)
            if (QTreeWidgetItem* it = w.GetMandantenbaum()->topLevelItem(i); it->text(0).toStdString().rfind(anfang, 0) == 0)
                emit w.GetMandantenbaum()->itemActivated(it, 0);
    };
    {
        MainWindow w(&m_Db, &m_Ui);
        ASSERT_TRUE(w.LadeModul(QUEM_LIBRARY));
        EXPECT_EQ(zeile(w),
                  "Erbschaftsteuer-Modul geladen. Legen Sie zuerst einen Mandanten an: Datei, Neuer Mandant (ein Beispiel öffnet varnel "
                  "--demo).");
        Mandant* m = w.NeuerMandant(4711, "Erblasser Muster");
        ASSERT_NE(m, nullptr);
        // The first step is done: the line no longer asks for it, it names the next one.
        EXPECT_EQ(zeile(w),
                  "Mandant 4711 Erblasser Muster angelegt. Wählen Sie ihn im Mandantenbaum (Doppelklick) und legen Sie sein Projekt an "
                  "(Datei, Neues Erbschaftsteuer-Projekt).");
        ASSERT_TRUE(w.NeuesProjekt(m));
        EXPECT_EQ(zeile(w), "Mandant 4711 Erblasser Muster: neues Erbschaftsteuer-Projekt angelegt.");
        ASSERT_NE(GespeicherterMandant(w, 4712, "Erblasserin Zwei"), nullptr);
        ASSERT_NE(w.NeuerMandant(4713, "Ohne Projekt"), nullptr);
        waehle(w, "4711 - ");
        EXPECT_EQ(zeile(w), "Mandant 4711 Erblasser Muster: Erbschaftsteuer-Projekt geöffnet.");
        waehle(w, "4713 - ");
        EXPECT_EQ(zeile(w), "Der Mandant hat noch kein Erbschaftsteuer-Projekt (Datei, Neues Erbschaftsteuer-Projekt).");
        waehle(w, "4712 - ");
        EXPECT_EQ(zeile(w), "Mandant 4712 Erblasserin Zwei: Erbschaftsteuer-Projekt geöffnet.");
        w.BeendeModul();
    }
    MainWindow w(&m_Db, &m_Ui);
    ASSERT_TRUE(w.LadeModul(QUEM_LIBRARY));
    EXPECT_EQ(zeile(w), "Erbschaftsteuer-Modul geladen. Wählen Sie einen Mandanten im Mandantenbaum (Doppelklick).");
    w.BeendeModul();
}

// The legal-status change is reached from the Erfassung menu; Abbrechen there and in the
// tax-liability choice changes nothing: opened again, each shows the marks it showed before.
TEST_F(VarnelFensterTest, ChoiceDialogsCancelWithoutChangeAndLegalStatusIsInTheMenu) {
    MainWindow w(&m_Db, &m_Ui);
    w.show();
    ASSERT_TRUE(w.LadeModul(QUEM_LIBRARY));
    Mandant* m = w.NeuerMandant(4715, "Erblasser Abbruch");
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(w.NeuesProjekt(m));
    QAction* rechtsstand = nullptr;
    for (QAction* a : w.menuBar()->actions())
        if (a->text() == "&Erfassung" && a->menu())
            for (QAction* b : a->menu()->actions())
                if (b->text().startsWith("Rechts&stand ab 1.7.2016")) rechtsstand = b;
    ASSERT_NE(rechtsstand, nullptr);
    EXPECT_TRUE(rechtsstand->isEnabled());

    // Marks as shown, each time the dialog opens; the first time, `klicks` are clicked, then Abbrechen.
    std::vector<std::vector<bool>> marken;
    std::vector<std::string> titel;
    const auto bediene = [&](std::vector<const char*> ids, std::vector<const char*> klicks) {
        m_Ui.m_BeiDialog = [&, ids, klicks](QDialog& d) {
            titel.push_back(d.windowTitle().toStdString());
            std::vector<bool> zeile;
            for (const char* id : ids) {
                auto* r = d.findChild<QRadioButton*>(id);
                zeile.push_back(r && r->isChecked());
            }
            marken.push_back(zeile);
            if (marken.size() % 2 == 1)
                for (const char* k : klicks)
                    if (auto* r = d.findChild<QRadioButton*>(k)) r->click();
            auto* abbrechen = d.findChild<QPushButton*>("2");
            ASSERT_NE(abbrechen, nullptr);
            EXPECT_TRUE(abbrechen->isVisible());
            EXPECT_EQ(abbrechen->text().toStdString(), "Abbrechen");
            abbrechen->click();
        };
    };
    bediene({"13230", "13232"}, {"13232"});
    rechtsstand->trigger();
    rechtsstand->trigger();
    bediene({"13220", "13222"}, {"13222"});
    w.Befehl(10445);
    w.Befehl(10445);
    m_Ui.m_BeiDialog = nullptr;
    EXPECT_EQ(titel,
              (std::vector<std::string>{"Auswahl Rechtsstand", "Auswahl Rechtsstand", "Auswahl Steuerpflicht", "Auswahl Steuerpflicht"}));
    ASSERT_EQ(marken.size(), 4u);
    EXPECT_EQ(marken[1], marken[0]);
    EXPECT_EQ(marken[0], (std::vector<bool>{true, false}));
    EXPECT_EQ(marken[3], marken[2]);
    EXPECT_TRUE(m_Ui.m_Shown.empty()) << m_Ui.m_Shown.front();  // no question about the irreversible change
    w.BeendeModul();
}

// The demo opens the calculation job's example declaration: Berechnung shows its sheet (the
// acquirers of the example with their tax classes), not the message that no date of death is given. A
// second start finds it and builds nothing twice.
TEST_F(VarnelFensterTest, DemoCalculationShowsTheExampleDeclarationsSheet) {
    std::vector<std::vector<std::string>> blaetter;
    for (int lauf = 0; lauf < 2; ++lauf) {
        MainWindow w(&m_Db, &m_Ui);
        w.show();
        ASSERT_TRUE(w.LadeModul(QUEM_LIBRARY));
        ASSERT_TRUE(OeffneDemo(w));
        w.Befehl(44445);
        QApplication::processEvents();
        ASSERT_EQ(w.GetMdiArea()->subWindowList().size(), 1);
        auto* liste = w.GetMdiArea()->subWindowList().front()->widget()->findChild<QListWidget*>("Liste1026");
        ASSERT_NE(liste, nullptr);
        std::vector<std::string> zeilen;
        for (int i = 0; i < liste->count(); ++i) zeilen.push_back(liste->item(i)->text().toStdString());
        blaetter.push_back(zeilen);
        for (const std::string& s : m_Ui.m_Shown) EXPECT_EQ(s.find("kein Todestag"), std::string::npos) << s;
        w.BeendeModul();
    }
    std::string blatt;
    for (const std::string& z : blaetter[0]) blatt += z + "\n";
    for (const char* teil :
         {"1. Erwerber: Berger, Anna", "2. Erwerber: Berger, Jonas", "3. Erwerber: Berger, Lea", "4. Erwerber: Vogt, Maria"})
        EXPECT_NE(blatt.find(teil), std::string::npos) << teil << "\n" << blatt;
    EXPECT_EQ(blatt.find("kein Todestag"), std::string::npos);
    EXPECT_EQ(blaetter[1], blaetter[0]);
}

}  // namespace

namespace {

// In the program's own dialog window, one Escape after typing asks once whether the change is
// thrown away; the default answer keeps the dialog open with it. Once the field holds what it
// held, Escape closes the dialog without a question.
TEST_F(VarnelFensterTest, OfficeDetailsAskOnceForOneEscape) {
    MainWindow w(&m_Db, &m_Ui);
    w.show();
    ASSERT_TRUE(w.LadeModul(QUEM_LIBRARY));
    Mandant* m = w.NeuerMandant(4717, "Erblasser Kanzleifrage");
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(w.NeuesProjekt(m));
    std::vector<std::size_t> fragen;  // messages shown after each Escape
    bool nochOffen = false, zuletztOffen = true;
    std::string frage;
    m_Ui.m_BeiDialog = [&](QDialog& d) {
        auto* feld = d.findChild<QLineEdit*>();
        ASSERT_NE(feld, nullptr);
        feld->setFocus();
        QTest::keyClick(feld, Qt::Key_End);
        QTest::keyClick(feld, Qt::Key_X);
        QTest::keyClick(feld, Qt::Key_Tab);
        m_Ui.m_Shown.clear();
        QTest::keyClick(d.focusWidget() ? d.focusWidget() : &d, Qt::Key_Escape);
        QApplication::processEvents();
        fragen.push_back(m_Ui.m_Shown.size());
        nochOffen = d.isVisible();
        if (!m_Ui.m_Shown.empty()) frage = m_Ui.m_Shown.front();
        feld->setFocus();
        QTest::keyClick(feld, Qt::Key_End);
        QTest::keyClick(feld, Qt::Key_Backspace);
        QTest::keyClick(feld, Qt::Key_Tab);
        m_Ui.m_Shown.clear();
        QTest::keyClick(d.focusWidget() ? d.focusWidget() : &d, Qt::Key_Escape);
        QApplication::processEvents();
        fragen.push_back(m_Ui.m_Shown.size());
        zuletztOffen = d.isVisible();
        if (zuletztOffen) d.done(QDialog::Rejected);  // a failed case must not hang the run
    };
    w.Befehl(kBefehlKanzleiangaben);
    m_Ui.m_BeiDialog = nullptr;
    ASSERT_EQ(fragen.size(), 2u);
    EXPECT_EQ(fragen[0], 1u);
    // The question every window asks: Ja stores, Nein discards.
    EXPECT_NE(frage.find("Sollen sie gespeichert werden?"), std::string::npos) << frage;
    EXPECT_TRUE(nochOffen);
    EXPECT_EQ(fragen[1], 0u);
    EXPECT_FALSE(zuletztOffen);
}

// Settings that cannot be read (app.ini a folder): the office details say so and open nothing
// that could write over them; no form error is added, as the form itself is sound. With readable
// settings the same command shows the dialog.
TEST_F(VarnelFensterTest, OfficeDetailsWithUnreadableSettingsSayOnlyThat) {
    MainWindow w(&m_Db, &m_Ui);
    w.show();
    ASSERT_TRUE(w.LadeModul(QUEM_LIBRARY));
    Mandant* m = w.NeuerMandant(4716, "Erblasser Kanzlei");
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(w.NeuesProjekt(m));
    std::vector<std::string> titel;
    m_Ui.m_BeiDialog = [&](QDialog& d) {
        titel.push_back(d.windowTitle().toStdString());
        d.reject();
    };
    const std::string ini = m_Dir + "/varnel/app.ini";
    std::filesystem::remove(ini);
    std::filesystem::create_directories(ini);
    m_Ui.m_Shown.clear();
    w.Befehl(kBefehlKanzleiangaben);
    EXPECT_TRUE(titel.empty());
    ASSERT_EQ(m_Ui.m_Shown.size(), 1u) << m_Ui.m_Shown.back();
    EXPECT_EQ(m_Ui.m_Shown[0], "Die Einstellungen " + ini + " können nicht gelesen werden.");
    EXPECT_TRUE(std::filesystem::is_directory(ini));

    std::filesystem::remove(ini);
    m_Ui.m_Shown.clear();
    w.Befehl(kBefehlKanzleiangaben);
    EXPECT_EQ(titel.size(), 1u);
    EXPECT_TRUE(m_Ui.m_Shown.empty()) << m_Ui.m_Shown.front();
    m_Ui.m_BeiDialog = nullptr;
}

}  // namespace
