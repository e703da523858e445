// What the commands and forms offer follows the law of the declaration's date, through the real
// host window offscreen with both modules loaded as the program loads them: the computation under
// the 2009 law only for a death of 2007 or 2008, every greyed menu entry saying why (tool tip,
// status tip and the status line), the plot's valuation methods that the law of the date has
// (a stored older one shown and named, not changed), and the heading of the plot-kind window.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTreeWidget>

#include "Durchgang.h"
#include "QuemFormIds.h"

namespace {

using namespace durchgang;
namespace AL = FormIds::ER1_AL0;
constexpr int kAllgemeineAngaben = FormIds::ERB_MB12_1::AllgemeineAngaben;
// The plot form's fields: page 2 "Art und Verfahren", kind of plot and method.
constexpr int kFeldArtDesGrundstuecks = 20000 + 2 * 200 + 0, kFeldVerfahren = 20000 + 2 * 200 + 1;

const std::string kNur2007 = "Nur für Erbfälle vom 01.01.2007 bis 31.12.2008 (Antrag nach Art. 3 ErbStRG)";

class VarnelRechtsstand : public Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        m_pW = std::make_unique<MainWindow>(&m_Db, &m_Ui);
        m_Ui.SetParent(m_pW.get());
        m_pW->resize(1280, 900);
        m_pW->show();
        ASSERT_TRUE(m_pW->LadeModul(QUEM_LIBRARY));
        ASSERT_TRUE(m_pW->LadeSchenkungsmodul(PALVORN_LIBRARY));
        m_pMandant = m_pW->NeuerMandant(4711, "Familie Berger");
        ASSERT_TRUE(m_pMandant && m_pW->NeuesProjekt(m_pMandant));
        m_Ui.m_Unerwartet.clear();
        QApplication::processEvents();
    }
    void TearDown() override {
        m_Ui.m_Schritte.clear();
        SchliesseFenster();
        GetGlobalStoreList()->Clear();
        if (m_pW) m_pW->BeendeModul();
        m_Ui.SetParent(nullptr);
        m_pW.reset();
        Fixture::TearDown();
    }
    void SchliesseFenster() {
        if (!m_pW) return;
        for (QMdiSubWindow* sub : m_pW->GetMdiArea()->subWindowList()) sub->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
    // The date of death typed where a user types it: Mantelbogen, "Allgemeine Angaben", Todestag;
    // saved, the main return closed.
    void Todestag(const char* datum) {
        Eintrag("&Erfassung", "&Mantelbogen")->trigger();
        QApplication::processEvents();
        QMdiSubWindow* sub = m_pW->GetMdiArea()->activeSubWindow();
        ASSERT_NE(sub, nullptr);
        Dann([datum](QDialog& d) {
            Tippe(&d, AL::Todestag, datum);
            Klicke(&d, IDOK);
        });
        Klicke(sub->widget(), kAllgemeineAngaben);
        EXPECT_TRUE(m_Ui.m_Schritte.empty());
        ASSERT_TRUE(m_pW->Speichern());
        SchliesseFenster();
        EXPECT_TRUE(m_Ui.m_Unerwartet.empty()) << m_Ui.m_Unerwartet.front();
    }
    // The gift module with a new gift (or with the gift choice cancelled).
    void Schenkung(bool waehlen) {
        const auto bisher = m_Ui.m_BeiDialog;
        m_Ui.m_BeiDialog = [waehlen](QDialog& d) {
            if (!waehlen) return d.reject();
            if (auto* neu = d.findChild<QPushButton*>("11201"); neu && d.windowTitle() == "Auswahl Schenkung") return neu->click();
            if (auto* schenker = d.findChild<QRadioButton*>("14303")) schenker->click();
            if (auto* ok = d.findChild<QPushButton*>("1")) return ok->click();
            d.reject();
        };
        m_pW->AktiviereSchenkung(m_pMandant);
        m_Ui.m_BeiDialog = bisher;
        QApplication::processEvents();
        ASSERT_TRUE(m_pW->IstSchenkungAktiv());
    }
    // A menu entry as its menu is about to open: its state follows the declaration as it is now.
    QAction* Eintrag(const char* menue, const char* text) {
        for (QAction* m : m_pW->menuBar()->actions())
            if (m->menu()) emit m->menu()->aboutToShow();
        return Menueeintrag(*m_pW, menue, text);
    }
    // A greyed entry says why: tool tip, status tip, and the status line while it is pointed at.
    void PruefeGrau(const char* menue, const char* text, const std::string& warum) {
        SCOPED_TRACE(text);
        QAction* a = Eintrag(menue, text);
        ASSERT_NE(a, nullptr);
        EXPECT_FALSE(a->isEnabled());
        EXPECT_EQ(a->toolTip().toStdString(), warum);
        EXPECT_EQ(a->statusTip().toStdString(), warum);
        auto* m = qobject_cast<QMenu*>(a->parent());
        ASSERT_NE(m, nullptr);
        m_pW->statusBar()->clearMessage();
        m->popup(m_pW->mapToGlobal(QPoint(10, 10)));
        QApplication::processEvents();
        // From another place onto the entry: a pointer already standing there moves not at all.
        QTest::mouseMove(m, QPoint(m->width() - 2, m->height() - 2));
        QApplication::processEvents();
        QTest::mouseMove(m, m->actionGeometry(a).center());
        QApplication::processEvents();
        EXPECT_EQ(m_pW->statusBar()->currentMessage().toStdString(), warum);
        m->hide();
        QApplication::processEvents();
    }
    QTreeWidgetItem* Zeile(const char* gruppe, const char* text) {
        QTreeWidget* baum = m_pW->GetProjektbaum();
        for (int i = 0; i < baum->topLevelItemCount(); ++i)
            if (baum->topLevelItem(i)->text(0) == QString::fromUtf8(gruppe))
                for (int j = 0; j < baum->topLevelItem(i)->childCount(); ++j)
                    if (baum->topLevelItem(i)->child(j)->text(0) == QString::fromUtf8(text)) return baum->topLevelItem(i)->child(j);
        return nullptr;
    }
    // The plot form, open; its first plot made when it has none (the kind of plot as offered).
    QWidget* Grundstueckswert(std::string* titel = nullptr) {
        Eintrag("&Erfassung", "Anlage &Grundstückswert")->trigger();
        QApplication::processEvents();
        QMdiSubWindow* sub = m_pW->GetMdiArea()->activeSubWindow();
        if (!sub || !sub->windowTitle().startsWith("Anlage Grundstückswert")) return nullptr;
        QWidget* g = sub->widget();
        if (g->findChild<QComboBox*>("Auswahl")->count() == 0) {
            Dann([titel](QDialog& d) {
                if (titel) *titel = d.windowTitle().toStdString();
                Klicke(&d, IDOK);
            });
            g->findChild<QPushButton*>("Neu")->click();
            QApplication::processEvents();
        }
        return g;
    }
    static std::vector<std::string> Zeilen(QWidget* form, int id) {
        std::vector<std::string> z;
        if (auto* c = Kind<QComboBox>(form, id))
            for (int i = 0; i < c->count(); ++i) z.push_back(c->itemText(i).toStdString());
        return z;
    }
    static void Seite(QWidget* form, int seite) {
        auto* seiten = form->findChild<QTabBar*>("Seiten");
        ASSERT_NE(seiten, nullptr);
        seiten->setCurrentIndex(seite - 1);
        QApplication::processEvents();
    }

    std::unique_ptr<MainWindow> m_pW;
    Mandant* m_pMandant = nullptr;
};

// "Berechnung nach dem Recht ab 2009" is the application of Art. 3 ErbStRG: a death of 2007 or
// 2008 taxed under the 2009 law with the older allowances. Outside those years the entry is grey
// with the reason, and the project tree's row (which cannot be greyed) says the same and computes
// nothing: a 2025 sheet headed "nach neuem Recht mit alten Freibeträgen" would say what it is not.
struct Recht2009Fall {
    const char* name;
    const char* todestag;
    const char* warum;  // none: offered
};
const Recht2009Fall kRecht2009Faelle[] = {
    {"Tod2025", "14.09.2025",
     ": der Todestag 14.09.2025 fällt ohnehin unter das Recht ab 2009 mit seinen Freibeträgen; das rechnet Auswertung › Berechnung."},
    {"Tod2009", "01.01.2009",
     ": der Todestag 01.01.2009 fällt ohnehin unter das Recht ab 2009 mit seinen Freibeträgen; das rechnet Auswertung › Berechnung."},
    {"Tod2006", "31.12.2006", ": für den Todestag 31.12.2006 gilt das frühere Recht."},
    {"Tod2007", "01.01.2007", nullptr},
    {"Tod2008", "31.12.2008", nullptr},
};
class VarnelRecht2009 : public VarnelRechtsstand, public ::testing::WithParamInterface<Recht2009Fall> {};

TEST_P(VarnelRecht2009, OfferedOnlyForADeathOf2007Or2008) {
    const Recht2009Fall& f = GetParam();
    Todestag(f.todestag);
    constexpr const char* kEintrag = "Berechnung nach dem &Recht ab 2009";
    if (!f.warum) {
        QAction* a = Eintrag("A&uswertung", kEintrag);
        ASSERT_NE(a, nullptr);
        EXPECT_TRUE(a->isEnabled());
        m_Ui.m_Shown.clear();
        a->trigger();
        QApplication::processEvents();
        QMdiSubWindow* sub = m_pW->GetMdiArea()->activeSubWindow();
        ASSERT_NE(sub, nullptr);
        EXPECT_EQ(sub->windowTitle().toStdString().rfind("Berechnung", 0), 0u);
        return;
    }
    const std::string warum = kNur2007 + f.warum;
    PruefeGrau("A&uswertung", kEintrag, warum);
    // The project tree's row: the reason, no computation.
    QTreeWidgetItem* zeile = Zeile("Weitere Auswertungen", "Berechnung nach dem Recht ab 2009");
    ASSERT_NE(zeile, nullptr);
    QTreeWidget* baum = m_pW->GetProjektbaum();
    baum->setFocus();
    baum->setCurrentItem(zeile);
    m_Ui.m_Shown.clear();
    QTest::keyClick(baum, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
    EXPECT_EQ(m_Ui.m_Shown[0], "Die Berechnung nach dem Recht ab 2009 wird nicht gestartet. " + warum);
    EXPECT_TRUE(m_pW->GetMdiArea()->subWindowList().empty());
}
INSTANTIATE_TEST_SUITE_P(Todestage, VarnelRecht2009, ::testing::ValuesIn(kRecht2009Faelle),
                         [](const auto& i) { return std::string(i.param.name); });

// Every greyed entry of the module menus says why, as the manual promises: its tool tip and
// status tip name the reason (never empty), in each state a declaration can be in. Named entries
// are checked with their reason.
struct GrauFall {
    const char* name;
    const char* todestag;                                   // inheritance: the date of death typed; none: the gift module
    bool schenkung;                                         // gift module with a gift open
    std::vector<std::pair<const char*, std::string>> grau;  // entry of "Erfassung"/"Auswertung", reason
};
const std::string kOhneSchenkung =
    "Erst verfügbar, wenn eine Schenkung geöffnet ist: wählen Sie im Mandantenbaum die Schenkung des Mandanten.";
const std::string kOhneBeguenstigtes =
    "Erst verfügbar, wenn im Mantelbogen unter „Anlagen ...“ Betriebsvermögen, Anteile an Kapitalgesellschaften oder land- und "
    "forstwirtschaftliches Vermögen angekreuzt oder ein solcher Gegenstand erfasst ist.";
const GrauFall kGrauFaelle[] = {
    {"Erbschaft2025",
     "14.09.2025",
     false,
     {{"Anlage S&teuerentlastungen", kOhneBeguenstigtes},
      {"Anlage Steuer&befreiung vermietete Wohngrundstücke",
       "Erst verfügbar, wenn ein Grundstück erfasst ist (Erfassung › Anlage Grundstückswert) oder im Mantelbogen unter „Anlagen "
       "...“ Grundvermögen angekreuzt ist."},
      {"Berechnung nach dem &Recht ab 2009",
       kNur2007 + ": der Todestag 14.09.2025 fällt ohnehin unter das Recht ab 2009 mit seinen Freibeträgen; das rechnet Auswertung › "
                  "Berechnung."}}},
    {"Erbschaft2005",
     "01.05.2005",
     false,
     {{"Anlage Steuerbefreiung Familien&heim",
       "Nur für Erbfälle ab 01.01.2009: die Steuerbefreiung gibt es erst seit der Erbschaftsteuerreform 2009."},
      {"Berechnung nach dem &Recht ab 2009", kNur2007 + ": für den Todestag 01.05.2005 gilt das frühere Recht."}}},
    {"OhneSchenkung",
     nullptr,
     false,
     {{"&Mantelbogen", kOhneSchenkung}, {"Gegenleistunge&n und Auflagen", kOhneSchenkung}, {"&Berechnung", kOhneSchenkung}}},
    {"MitSchenkung", nullptr, true, {{"Anlage S&teuerentlastungen", kOhneBeguenstigtes}}},
};
class VarnelGrau : public VarnelRechtsstand, public ::testing::WithParamInterface<GrauFall> {};

TEST_P(VarnelGrau, EveryGreyedEntrySaysWhy) {
    const GrauFall& f = GetParam();
    if (f.todestag)
        Todestag(f.todestag);
    else
        Schenkung(f.schenkung);
    for (const auto& [eintrag, warum] : f.grau) {
        const bool erfassung = Eintrag("&Erfassung", eintrag) != nullptr;
        PruefeGrau(erfassung ? "&Erfassung" : "A&uswertung", eintrag, warum);
    }
    int grau = 0;
    for (QAction* m : m_pW->menuBar()->actions()) {
        if (!m->menu()) continue;
        emit m->menu()->aboutToShow();
        for (QAction* a : m->menu()->actions()) {
            if (a->isSeparator() || a->menu() || a->isEnabled()) continue;
            ++grau;
            EXPECT_FALSE(a->statusTip().isEmpty()) << m->text().toStdString() << " › " << a->text().toStdString();
            EXPECT_EQ(a->toolTip(), a->statusTip()) << a->text().toStdString();
        }
    }
    EXPECT_GE(grau, static_cast<int>(f.grau.size()));
}
INSTANTIATE_TEST_SUITE_P(Lagen, VarnelGrau, ::testing::ValuesIn(kGrauFaelle), [](const auto& i) { return std::string(i.param.name); });

// The plot form offers the methods the law of the reference date has; the kind-of-plot window
// names the law the new plot is valued by.
struct VerfahrenFall {
    const char* name;
    const char* todestag;
    const char* titel;  // of the kind-of-plot window
    bool sonderfall, mischverfahren;
};
const VerfahrenFall kVerfahrenFaelle[] = {
    {"Tod2001", "01.03.2001", "Neues Grundstück (Bewertung bis 2008)", true, true},
    {"Tod2005", "01.03.2005", "Neues Grundstück (Bewertung bis 2008)", true, false},
    {"Tod2012", "01.03.2012", "Neues Grundstück (Bewertung 2009 bis 2015)", false, false},
    {"Tod2021", "01.03.2021", "Neues Grundstück (Bewertung ab 2016)", false, false},
    {"Tod2023", "14.09.2023", "Neues Grundstück (Bewertung ab 2023)", false, false},
    {"Tod2025", "14.09.2025", "Neues Grundstück (Bewertung ab 2025)", false, false},
};
class VarnelVerfahren : public VarnelRechtsstand, public ::testing::WithParamInterface<VerfahrenFall> {};

TEST_P(VarnelVerfahren, MethodsAndHeadingFollowTheDate) {
    const VerfahrenFall& f = GetParam();
    Todestag(f.todestag);
    std::string titel;
    QWidget* g = Grundstueckswert(&titel);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(titel, f.titel);
    Seite(g, 2);
    std::vector<std::string> erwartet = {"Vergleichswertverfahren (§ 183 BewG)", "Ertragswertverfahren (§§ 184-188 BewG)",
                                         "Sachwertverfahren (§§ 189-191 BewG)"};
    if (f.sonderfall) erwartet.push_back("Sonderfall (§ 147 BewG)");
    if (f.mischverfahren) erwartet.push_back("Mischverfahren (bis 2001)");
    EXPECT_EQ(Zeilen(g, kFeldVerfahren), erwartet);
}
INSTANTIATE_TEST_SUITE_P(Stichtage, VarnelVerfahren, ::testing::ValuesIn(kVerfahrenFaelle),
                         [](const auto& i) { return std::string(i.param.name); });

// A plot valued by the mixed method on a death of 2001, whose date is then corrected to 2025:
// the form shows the stored method, named as one the date does not have, and OK keeps it (the
// computation says what it does with it); the user changes it only by choosing another.
TEST_F(VarnelRechtsstand, StoredOlderMethodIsShownAndNamedNotChanged) {
    Todestag("01.03.2001");
    QWidget* g = Grundstueckswert();
    ASSERT_NE(g, nullptr);
    Seite(g, 2);
    Waehle(g, kFeldArtDesGrundstuecks, "bebautes Grundstück");
    Waehle(g, kFeldVerfahren, "Mischverfahren (bis 2001)");
    g->findChild<QPushButton*>("OK")->click();
    QApplication::processEvents();
    SchliesseFenster();

    Todestag("14.09.2025");
    const std::string gespeichert = "Mischverfahren (bis 2001) – gilt nicht für den Bewertungsstichtag";
    for (int mal = 0; mal < 2; ++mal) {
        SCOPED_TRACE(mal);
        g = Grundstueckswert();
        ASSERT_NE(g, nullptr);
        Seite(g, 2);
        auto* verfahren = Kind<QComboBox>(g, kFeldVerfahren);
        ASSERT_NE(verfahren, nullptr);
        EXPECT_EQ(verfahren->currentText().toStdString(), gespeichert);
        EXPECT_EQ(Zeilen(g, kFeldVerfahren),
                  (std::vector<std::string>{"Vergleichswertverfahren (§ 183 BewG)", "Ertragswertverfahren (§§ 184-188 BewG)",
                                            "Sachwertverfahren (§§ 189-191 BewG)", gespeichert}));
        g->findChild<QPushButton*>("OK")->click();  // kept as it is
        QApplication::processEvents();
        SchliesseFenster();
    }
    EXPECT_TRUE(m_Ui.m_Unerwartet.empty()) << m_Ui.m_Unerwartet.front();
}

}  // namespace
