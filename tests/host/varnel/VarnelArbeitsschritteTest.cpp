// The forms and evaluations a module opens by work id, reached as a user reaches them: the main
// window with both modules loaded as the program loads them, offscreen; each row of the project
// tree's groups taken with Enter (one with a double click), and each of the menu entries for them
// triggered. Every one opens its window, dialog or instruction, or says in German why it cannot
// (no plot entered, no gift open); none does nothing.
#include <QDesktopServices>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <QUrl>

#include "Durchgang.h"
#include "ambrel_qt/Hilfe.h"

namespace {

using namespace durchgang;

// The documents the program hands to the desktop (the instructions): noted, not opened.
class Dokumentfaenger : public QObject {
    Q_OBJECT
public:
    std::vector<std::string> m_Dateien;
public slots:
    void Oeffne(const QUrl& url) { m_Dateien.push_back(url.fileName().toStdString()); }
};

// What a row or an entry shows.
enum class Art { kFenster, kDialog, kMeldung, kAnleitung };
struct Erwartung {
    Art art;
    const char* text;  // window title's start, dialog title, part of the message, or file name
};

struct Zeilenfall {
    bool schenkung;  // the gift project is active
    const char* gruppe;
    const char* zeile;
    Erwartung erwartet;
    friend void PrintTo(const Zeilenfall& f, std::ostream* os) {
        *os << (f.schenkung ? "Schenkung/" : "Erbschaft/") << f.gruppe << "/" << f.zeile;
    }
};

class VarnelArbeitsschritte : public Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        m_pW = new MainWindow(&m_Db, &m_Ui);
        m_Ui.SetParent(m_pW);
        m_pW->resize(1280, 900);
        m_pW->show();
        ASSERT_TRUE(m_pW->LadeModul(QUEM_LIBRARY));
        ASSERT_TRUE(m_pW->LadeSchenkungsmodul(PALVORN_LIBRARY));
        m_pMandant = m_pW->NeuerMandant(4711, "Schenker Muster");
        ASSERT_TRUE(m_pMandant && m_pW->NeuesProjekt(m_pMandant));
        m_Ui.m_Unerwartet.clear();
        m_Ui.m_SpeicherDatei = m_Dir + "/Berechnung.pdf";
        QDesktopServices::setUrlHandler("file", &m_Dokumente, "Oeffne");
        // The catcher stands for the desktop's PDF viewer (the offscreen desktop names none).
        CNSetPdfBetrachter(
            [](const std::string& pfad) { return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(pfad))); });
        QApplication::processEvents();
    }
    void TearDown() override {
        m_Wache.stop();
        QDesktopServices::unsetUrlHandler("file");
        CNSetPdfBetrachter(nullptr);
        m_Ui.SetParent(nullptr);
        delete m_pW;
        m_pW = nullptr;
        Fixture::TearDown();
    }

    // The client's gift project: a new gift, the client as its donor (or the choice cancelled).
    void Schenkung(bool waehlen = true) {
        for (int i = 0; waehlen && i < 3; ++i)
            Dann([](QDialog& d) {
                if (auto* neu = d.findChild<QPushButton*>("11201"); neu && d.windowTitle() == "Auswahl Schenkung") {
                    neu->click();
                    return;
                }
                if (auto* schenker = d.findChild<QRadioButton*>("14303")) schenker->click();
                Klicke(&d, IDOK);
            });
        if (!waehlen) Dann([](QDialog& d) { Klicke(&d, IDCANCEL); });
        const bool geoeffnet = m_pW->AktiviereSchenkung(m_pMandant);
        if (waehlen) EXPECT_TRUE(geoeffnet);
        ASSERT_TRUE(m_pW->IstSchenkungAktiv());
        m_Ui.m_Schritte.clear();
        m_Ui.m_Unerwartet.clear();
    }

    QTreeWidgetItem* Zeile(const char* gruppe, const char* text) {
        QTreeWidget* baum = m_pW->GetProjektbaum();
        for (int i = 0; i < baum->topLevelItemCount(); ++i)
            if (baum->topLevelItem(i)->text(0) == QString::fromUtf8(gruppe))
                for (int j = 0; j < baum->topLevelItem(i)->childCount(); ++j)
                    if (baum->topLevelItem(i)->child(j)->text(0) == QString::fromUtf8(text)) return baum->topLevelItem(i)->child(j);
        return nullptr;
    }

    // Before each step: no window open, nothing said or opened yet; a dialog of the host (the
    // job chain) noted and closed with Escape.
    void Vorher() {
        for (QMdiSubWindow* sub : m_pW->GetMdiArea()->subWindowList()) sub->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_Ui.m_Shown.clear();
        m_Dokumente.m_Dateien.clear();
        m_Dialog.clear();
        // The watch is the test's own: it ends with the step, whether a dialog came or not.
        m_Wache.setInterval(10);
        m_Wache.disconnect();
        QObject::connect(&m_Wache, &QTimer::timeout, [this] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()); d && d->objectName() == "Jobkette") {
                m_Wache.stop();
                m_Dialog = d->windowTitle().toStdString();
                QTest::keyClick(d, Qt::Key_Escape);
            }
        });
        m_Wache.start();
    }

    void Pruefe(const Erwartung& e, const std::string& wo) {
        QApplication::processEvents();
        m_Wache.stop();
        std::string gesagt;
        for (const std::string& s : m_Ui.m_Shown) gesagt += s + " | ";
        switch (e.art) {
            case Art::kFenster: {
                QMdiSubWindow* sub = m_pW->GetMdiArea()->activeSubWindow();
                ASSERT_NE(sub, nullptr) << wo << " opened no window; said: " << gesagt;
                EXPECT_EQ(sub->windowTitle().toStdString().rfind(e.text, 0), 0u) << wo << ": " << sub->windowTitle().toStdString();
                break;
            }
            case Art::kDialog:
                EXPECT_EQ(m_Dialog, e.text) << wo << "; said: " << gesagt;
                break;
            case Art::kMeldung:
                EXPECT_NE(gesagt.find(e.text), std::string::npos) << wo << " said: " << gesagt;
                break;
            case Art::kAnleitung:
                EXPECT_EQ(m_Dokumente.m_Dateien, std::vector<std::string>{e.text}) << wo << "; said: " << gesagt;
                break;
        }
        if (e.art != Art::kMeldung) EXPECT_TRUE(m_Ui.m_Shown.empty()) << wo << " said: " << gesagt;
        if (e.art != Art::kDialog) EXPECT_EQ(m_Dialog, "") << wo;
        EXPECT_TRUE(m_Ui.m_Unerwartet.empty()) << wo << ": " << m_Ui.m_Unerwartet.front();
        m_Ui.m_Unerwartet.clear();
    }

    MainWindow* m_pW = nullptr;
    Mandant* m_pMandant = nullptr;
    Dokumentfaenger m_Dokumente;
    std::string m_Dialog;
    QTimer m_Wache;
};

constexpr const char* kAnlagen = "Weitere Anlagen";
constexpr const char* kAuswertungen = "Weitere Auswertungen";
constexpr const char* kAnleitungen = "Ausfüllanleitungen";

// A new project and a new gift: no plot is entered, so the exemption annexes say so; their
// dates are empty, which counts as the newest law (the land instruction of the 2016 valuation).
const Zeilenfall kZeilen[] = {
    {false,
     kAnlagen,
     "Steuerbefreiung vermietete Wohngrundstücke",
     {Art::kMeldung, "Es ist kein zu Wohnzwecken vermietetes Grundstück erfasst."}},
    {false, kAnlagen, "Steuerbefreiung Familienheim", {Art::kMeldung, "Es ist kein Grundstück als Familienheim erfasst."}},
    // The 2009 law is chosen only for a death of 2007 or 2008 (Art. 3 ErbStRG): without a date
    // of death the row says so and computes nothing (VarnelRechtsstandTest: the dates).
    {false,
     kAuswertungen,
     "Berechnung nach dem Recht ab 2009",
     {Art::kMeldung,
      "Die Berechnung nach dem Recht ab 2009 wird nicht gestartet. Nur für Erbfälle vom 01.01.2007 bis 31.12.2008 (Antrag nach Art. 3 "
      "ErbStRG): im Mantelbogen ist kein Todestag eingetragen."}},
    {false, kAuswertungen, "Berechnung ausgeben", {Art::kMeldung, "Die Berechnung wurde in die Datei "}},
    {false, kAuswertungen, "Jobkette", {Art::kDialog, "Jobkette"}},
    {false, kAnleitungen, "Erbschaftsteuererklärung", {Art::kAnleitung, "Anleitung_zur_Erbschaftsteuererklaerung_Erb_10.PDF"}},
    {false,
     kAnleitungen,
     "Anlage Steuerentlastung",
     {Art::kAnleitung, "Anleitung_zur_Anlage_Steuerentlastung_fuer_Unternehmensvermoegen_zur_Erbschaftsteuererklaerung_Erb_10a.PDF"}},
    {false, kAnleitungen, "Feststellung des Grundbesitzwerts", {Art::kAnleitung, "BBW_3_16_Anleitung_Anlage_Grundstueck.pdf"}},
    {false, kAnleitungen, "Anlage Bedarfsbewertung", {Art::kAnleitung, "Anleitung_zur_Anlage_Bedarfsbewertung_BBW_51.PDF"}},
    {false,
     kAnleitungen,
     "Vereinfachtes Ertragswertverfahren",
     {Art::kAnleitung, "Anleitung_zur_Anlage_Vereinfachtes_Ertragswertverfahren_BBW_53.PDF"}},
    {false, kAnleitungen, "Ermittlung des Substanzwerts", {Art::kAnleitung, "Anleitung_zur_Anlage_Ermittlung_Substanzwert_BBW_55.PDF"}},
    {false, kAnleitungen, "Land- und Forstwirtschaft", {Art::kAnleitung, "Anleitung_zur_Anlage_Land_und_Forstwirtschaft_BBW_30_10.pdf"}},
    {true, kAnlagen, "Gegenleistungen und Auflagen", {Art::kFenster, "Gegenleistungen"}},
    {true,
     kAnlagen,
     "Steuerbefreiung vermietete Wohngrundstücke",
     {Art::kMeldung, "Es ist kein zu Wohnzwecken vermietetes Grundstück erfasst."}},
    {true, kAnlagen, "Steuerbefreiung Familienheim", {Art::kMeldung, "Es ist kein Grundstück als Familienheim erfasst."}},
    {true, kAuswertungen, "Berechnung ausgeben", {Art::kMeldung, "Die Berechnung wurde in die Datei "}},
    {true, kAuswertungen, "Jobkette", {Art::kDialog, "Jobkette"}},
    {true, kAnleitungen, "Schenkungsteuererklärung", {Art::kAnleitung, "Anleitung_zur_Schenkungsteuererklärung_Erb_15.PDF"}},
    {true, kAnleitungen, "Anlage Steuerentlastungen", {Art::kAnleitung, "Anleitung_zur_Anlage_Steuerentlastungen_Erb_15a.PDF"}},
    {true, kAnleitungen, "Feststellung des Grundbesitzwerts", {Art::kAnleitung, "BBW_3_16_Anleitung_Anlage_Grundstueck.pdf"}},
    {true, kAnleitungen, "Anlage Bedarfsbewertung", {Art::kAnleitung, "Anleitung_zur_Anlage_Bedarfsbewertung_BBW_51.PDF"}},
    {true,
     kAnleitungen,
     "Vereinfachtes Ertragswertverfahren",
     {Art::kAnleitung, "Anleitung_zur_Anlage_Vereinfachtes_Ertragswertverfahren_BBW_53.PDF"}},
    {true, kAnleitungen, "Ermittlung des Substanzwerts", {Art::kAnleitung, "Anleitung_zur_Anlage_Ermittlung_Substanzwert_BBW_55.PDF"}},
    {true, kAnleitungen, "Land- und Forstwirtschaft", {Art::kAnleitung, "Anleitung_zur_Anlage_Land_und_Forstwirtschaft_BBW_30_10.pdf"}},
};

class VarnelArbeitsschrittZeile : public VarnelArbeitsschritte, public ::testing::WithParamInterface<Zeilenfall> {};

// The row taken with the keyboard: focus in the tree, Down to the row, Enter.
TEST_P(VarnelArbeitsschrittZeile, EnterOnTheRowOpensWhatItNames) {
    const Zeilenfall& f = GetParam();
    if (f.schenkung) Schenkung();
    QTreeWidgetItem* zeile = Zeile(f.gruppe, f.zeile);
    ASSERT_NE(zeile, nullptr);
    QTreeWidget* baum = m_pW->GetProjektbaum();
    QApplication::setActiveWindow(m_pW);
    baum->setFocus();
    baum->setCurrentItem(baum->topLevelItem(0));
    for (int i = 0; i < 100 && baum->currentItem() != zeile; ++i) QTest::keyClick(baum, Qt::Key_Down);
    ASSERT_EQ(baum->currentItem(), zeile) << "the row cannot be reached with the arrow keys";
    Vorher();
    QTest::keyClick(baum, Qt::Key_Return);
    Pruefe(f.erwartet, f.zeile);
}

INSTANTIATE_TEST_SUITE_P(Zeilen, VarnelArbeitsschrittZeile, ::testing::ValuesIn(kZeilen), [](const auto& info) {
    return std::string(info.param.schenkung ? "Schenkung" : "Erbschaft") + std::to_string(info.index);
});

// A double click on the row does the same; a second one brings the open form to the front
// instead of a second window.
TEST_F(VarnelArbeitsschritte, DoubleClickOpensTheCounterPerformancesOnce) {
    Schenkung();
    QTreeWidget* baum = m_pW->GetProjektbaum();
    for (int mal = 0; mal < 2; ++mal) {
        QTreeWidgetItem* zeile = Zeile(kAnlagen, "Gegenleistungen und Auflagen");
        ASSERT_NE(zeile, nullptr);
        baum->scrollToItem(zeile);
        QApplication::processEvents();
        const QPoint punkt = baum->visualItemRect(zeile).center();
        ASSERT_TRUE(baum->viewport()->rect().contains(punkt));
        m_Ui.m_Shown.clear();
        QTest::mouseClick(baum->viewport(), Qt::LeftButton, Qt::NoModifier, punkt);
        QTest::mouseDClick(baum->viewport(), Qt::LeftButton, Qt::NoModifier, punkt);
        Pruefe({Art::kFenster, "Gegenleistungen"}, "Doppelklick");
    }
    ASSERT_EQ(m_pW->GetMdiArea()->subWindowList().size(), 1);
    // Its title as the menu words it (it once read "Gegenleistungen Und Auflagen").
    EXPECT_EQ(m_pW->GetMdiArea()->subWindowList().front()->windowTitle().toStdString().rfind("Gegenleistungen und Auflagen", 0), 0u)
        << m_pW->GetMdiArea()->subWindowList().front()->windowTitle().toStdString();
}

// Abbrechen in the billing list closes it without a box: the user chose not to save (a box once
// said the positions were not saved).
TEST_F(VarnelArbeitsschritte, CancelInTheBillingListSaysNothing) {
    QAction* eintrag = Menueeintrag(*m_pW, "A&uswertung", "&Erstellen Abrechnungspositionen");
    ASSERT_NE(eintrag, nullptr);
    // The values the list takes over come from a computation.
    QAction* berechnung = Menueeintrag(*m_pW, "A&uswertung", "&Berechnung");
    ASSERT_NE(berechnung, nullptr);
    berechnung->trigger();
    QApplication::processEvents();
    Vorher();
    std::string titel;
    BeiQtDialog([&titel](QDialog& d) {
        titel = d.windowTitle().toStdString();
        for (QPushButton* b : d.findChildren<QPushButton*>())
            if (b->text() == "Abbrechen") {
                b->setFocus();
                QTest::keyClick(b, Qt::Key_Space);
                return;
            }
        d.reject();
    });
    eintrag->trigger();
    QApplication::processEvents();
    EXPECT_EQ(titel.rfind("Abrechnungspositionen", 0), 0u) << titel << (m_Ui.m_Shown.empty() ? "" : " / " + m_Ui.m_Shown.front());
    EXPECT_TRUE(m_Ui.m_Shown.empty()) << m_Ui.m_Shown.front();
}

// The billing list of a declaration with nothing yet to bill (the new project, computed) shows no
// position: none of 0,00 is made that the user never asked for; "Neu" makes the first one.
TEST_F(VarnelArbeitsschritte, BillingListOfAnEmptyDeclarationMakesNoPosition) {
    QAction* berechnung = Menueeintrag(*m_pW, "A&uswertung", "&Berechnung");
    ASSERT_NE(berechnung, nullptr);
    berechnung->trigger();
    QApplication::processEvents();
    std::vector<std::string> zeilen;
    int nachNeu = -1;
    BeiQtDialog([&](QDialog& d) {
        auto* tabelle = d.findChild<QTableWidget*>("Positionen");
        for (int r = 0; tabelle && r < tabelle->rowCount(); ++r) {
            std::string z;
            for (int c = 0; c < tabelle->columnCount(); ++c)
                z += (c ? " | " : "") + (tabelle->item(r, c) ? tabelle->item(r, c)->text().toStdString() : "");
            zeilen.push_back(z);
        }
        if (auto* neu = d.findChild<QPushButton*>("Neu")) {
            neu->click();
            if (tabelle) nachNeu = tabelle->rowCount();
        }
        for (QPushButton* b : d.findChildren<QPushButton*>())
            if (b->text() == "Abbrechen") {
                b->click();
                return;
            }
        d.reject();
    });
    Menueeintrag(*m_pW, "A&uswertung", "&Erstellen Abrechnungspositionen")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(zeilen, std::vector<std::string>{});
    EXPECT_EQ(nachNeu, 1);
}

// The explanation entries of the evaluation menu stand in the same order in both modules.
TEST_F(VarnelArbeitsschritte, TheExplanationsStandInTheSameOrderInBothModules) {
    auto erlaeuterungen = [this] {
        std::vector<std::string> out;
        for (QAction* menue : m_pW->menuBar()->actions()) {
            if (!menue->menu() || menue->text().remove('&') != "Auswertung") continue;
            for (QAction* a : menue->menu()->actions())
                if (a->text().remove('&').startsWith(QString::fromUtf8("Erläuterungen")))
                    out.push_back(a->text().remove('&').toStdString());
        }
        return out;
    };
    const std::vector<std::string> erwartet = {"Erläuterungen (Winword)", "Erläuterungen (Excel)"};
    EXPECT_EQ(erlaeuterungen(), erwartet);
    Schenkung();
    EXPECT_EQ(erlaeuterungen(), erwartet);
}

// The groups follow the module's rows, in both modules; a module row still runs its command.
TEST_F(VarnelArbeitsschritte, TheGroupsFollowTheModulesRows) {
    auto oben = [this] {
        std::vector<std::string> out;
        for (int i = 0; i < m_pW->GetProjektbaum()->topLevelItemCount(); ++i)
            out.push_back(m_pW->GetProjektbaum()->topLevelItem(i)->text(0).toStdString());
        return out;
    };
    EXPECT_EQ(oben(), (std::vector<std::string>{"Mantelbogen", "Erwerber", "§§ 13a, 19a ErbStG", "Berechnung", "Formulardruck", kAnlagen,
                                                kAuswertungen, kAnleitungen}));
    Schenkung();
    // The gift's relief row in the law's words, as the inheritance module names it (it once read
    // "§13A, §19A").
    EXPECT_EQ(oben(), (std::vector<std::string>{"Mantelbogen", "§§ 13a, 19a ErbStG", "Berechnung", "Formulardruck", kAnlagen, kAuswertungen,
                                                kAnleitungen}));
    QTreeWidget* baum = m_pW->GetProjektbaum();
    baum->setFocus();
    baum->setCurrentItem(baum->topLevelItem(0));
    Vorher();
    QTest::keyClick(baum, Qt::Key_Return);
    Pruefe({Art::kFenster, "Mantelbogen"}, "Mantelbogen");
    // A group row itself opens nothing and says nothing.
    baum->setCurrentItem(baum->topLevelItem(4));
    Vorher();
    QTest::keyClick(baum, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(m_pW->GetMdiArea()->subWindowList().empty());
    EXPECT_TRUE(m_Ui.m_Shown.empty());
}

// Without a gift open (the choice cancelled) the gift's rows say so instead of doing nothing.
TEST_F(VarnelArbeitsschritte, WithoutAGiftTheRowsSaySo) {
    Schenkung(false);
    // The module offers none of its rows without a gift; the host's rows stay.
    ASSERT_GT(m_pW->GetProjektbaum()->topLevelItemCount(), 0);
    EXPECT_EQ(m_pW->GetProjektbaum()->topLevelItem(0)->text(0).toStdString(), kAnlagen);
    const struct {
        const char* gruppe;
        const char* zeile;
    } faelle[] = {{kAnlagen, "Gegenleistungen und Auflagen"},
                  {kAnlagen, "Steuerbefreiung vermietete Wohngrundstücke"},
                  {kAnlagen, "Steuerbefreiung Familienheim"},
                  {kAuswertungen, "Jobkette"}};
    for (const auto& f : faelle) {
        QTreeWidgetItem* zeile = Zeile(f.gruppe, f.zeile);
        ASSERT_NE(zeile, nullptr) << f.zeile;
        QTreeWidget* baum = m_pW->GetProjektbaum();
        baum->setFocus();
        baum->setCurrentItem(zeile);
        Vorher();
        QTest::keyClick(baum, Qt::Key_Return);
        Pruefe({Art::kMeldung, "es ist keine Schenkung geöffnet"}, f.zeile);
        EXPECT_TRUE(m_pW->GetMdiArea()->subWindowList().empty()) << f.zeile;
    }
}

// The menu entries for the same forms, where a user looks for them: the annexes under
// Erfassung, the job chain under Auswertung, the instructions under Hilfe.
struct Menuefall {
    bool schenkung;
    const char* menue;
    const char* eintrag;
    Erwartung erwartet;
    friend void PrintTo(const Menuefall& f, std::ostream* os) { *os << f.menue << "/" << f.eintrag; }
};

// The 2009 computation's entry is greyed for the new project without a date of death; it is
// taken on a death of 2007 or 2008 in VarnelRechtsstandTest.
const Menuefall kMenue[] = {
    {false, "A&uswertung", "&Jobkette...", {Art::kDialog, "Jobkette"}},
    {false, "&Hilfe", "Anleitung zur Erbschaftsteuer&erklärung", {Art::kAnleitung, "Anleitung_zur_Erbschaftsteuererklaerung_Erb_10.PDF"}},
    {false,
     "&Hilfe",
     "Anleitung zur Anlage &Land- und Forstwirtschaft",
     {Art::kAnleitung, "Anleitung_zur_Anlage_Land_und_Forstwirtschaft_BBW_30_10.pdf"}},
    {true, "&Erfassung", "Gegenleistunge&n und Auflagen", {Art::kFenster, "Gegenleistungen"}},
    {true,
     "&Erfassung",
     "Anlage Steuer&befreiung vermietete Wohngrundstücke",
     {Art::kMeldung, "Es ist kein zu Wohnzwecken vermietetes Grundstück erfasst."}},
    {true, "&Erfassung", "Anlage Steuerbefreiung Familien&heim", {Art::kMeldung, "Es ist kein Grundstück als Familienheim erfasst."}},
    {true, "A&uswertung", "&Jobkette...", {Art::kDialog, "Jobkette"}},
    {true, "&Hilfe", "Anleitung zur Schenkungsteuer&erklärung", {Art::kAnleitung, "Anleitung_zur_Schenkungsteuererklärung_Erb_15.PDF"}},
    {true,
     "&Hilfe",
     "Anleitung zur Ermittlung des &Substanzwerts",
     {Art::kAnleitung, "Anleitung_zur_Anlage_Ermittlung_Substanzwert_BBW_55.PDF"}},
};

class VarnelArbeitsschrittMenue : public VarnelArbeitsschritte, public ::testing::WithParamInterface<Menuefall> {};

TEST_P(VarnelArbeitsschrittMenue, TheMenuEntryOpensWhatItNames) {
    const Menuefall& f = GetParam();
    if (f.schenkung) Schenkung();
    QAction* a = Menueeintrag(*m_pW, f.menue, f.eintrag);
    ASSERT_NE(a, nullptr);
    if (auto* m = qobject_cast<QMenu*>(a->parent())) emit m->aboutToShow();
    ASSERT_TRUE(a->isEnabled());
    Vorher();
    a->trigger();
    Pruefe(f.erwartet, f.eintrag);
}

INSTANTIATE_TEST_SUITE_P(Menue, VarnelArbeitsschrittMenue, ::testing::ValuesIn(kMenue), [](const auto& info) {
    return std::string(info.param.schenkung ? "Schenkung" : "Erbschaft") + std::to_string(info.index);
});

}  // namespace

#include "VarnelArbeitsschritteTest.moc"
