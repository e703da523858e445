// The module's windows in the desktop program's MDI area, offscreen at the size the walkthrough
// uses: the acquirer annex's title names the acquirer as soon as he has a name (and after a
// rename); a window opens no larger than the area, with all its buttons in sight, and where the
// last window of its kind was left; a list's column is as wide as its longest entry.
#include <QAbstractButton>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>

#include "Durchgang.h"
#include "QuemFormIds.h"

namespace {

using namespace durchgang;
namespace MB = FormIds::ERB_MB12_1;
namespace F4F = FormIds::F4F;
namespace P = FormIds::F4F1A16;
namespace EF = FormIds::ERWERBER16_1;

class VarnelMdiFensterTest : public Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        m_pW = std::make_unique<MainWindow>(&m_Db, &m_Ui);
        m_Ui.SetParent(m_pW.get());
        m_pW->resize(1280, 900);
        m_pW->show();
        ASSERT_TRUE(m_pW->LadeModul(QUEM_LIBRARY));
        Mandant* m = m_pW->NeuerMandant(4711, "Erbfall Berger");
        ASSERT_TRUE(m && m_pW->NeuesProjekt(m));
        m_Ui.m_Unerwartet.clear();  // the new project's questions, answered with their defaults
        QApplication::processEvents();
    }
    void TearDown() override {
        GetGlobalStoreList()->Clear();
        if (m_pW) m_pW->BeendeModul();
        m_pW.reset();
        Fixture::TearDown();
    }
    QMdiSubWindow* Oeffne(const char* eintrag) {
        Menueeintrag(*m_pW, "&Erfassung", eintrag)->trigger();
        QApplication::processEvents();
        return m_pW->GetMdiArea()->activeSubWindow();
    }
    // The acquirer's personal details typed into their dialog and confirmed.
    void Angaben(QWidget* form, const char* name, const char* vorname) {
        Dann([=](QDialog& d) {
            Tippe(&d, P::Name, name);
            Tippe(&d, P::Vorname, vorname);
            Klicke(&d, IDOK);
        });
        Klicke(form, EF::AllgemeineAngaben);
    }
    // Whether all of `w` lies inside the MDI area's visible part.
    bool ImBereich(QWidget* w) const {
        const QWidget* bereich = m_pW->GetMdiArea()->viewport();
        const QRect r(w->mapTo(bereich, QPoint(0, 0)), w->size());
        return bereich->rect().contains(r);
    }

    std::unique_ptr<MainWindow> m_pW;
};

TEST_F(VarnelMdiFensterTest, AcquirerTitleNamesTheAcquirerOnceKnownAndAfterARename) {
    Dann([](QDialog& d) { Klicke(&d, F4F::Neu); });
    QMdiSubWindow* sub = Oeffne("Anlage &Erwerber");
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->windowTitle().toStdString(), "Anlage Erwerber - ");
    const struct {
        const char *name, *vorname, *titel;
    } schritte[] = {{"Berger", "Anna", "Anlage Erwerber - Berger, Anna"}, {"Lindner", "Anna", "Anlage Erwerber - Lindner, Anna"}};
    for (const auto& s : schritte) {
        Angaben(sub->widget(), s.name, s.vorname);
        EXPECT_EQ(sub->windowTitle().toStdString(), s.titel);
        EXPECT_EQ(sub->widget()->windowTitle().toStdString(), s.titel);
    }
    for (auto& t : m_Ui.m_Unerwartet) ADD_FAILURE() << "dialog not waited for: " << t;
}

// The acquirers' list chooses the row clicked, by Auswählen, by a double click and by Enter:
// a closed annex opens in a window of its own, an open one comes to the front (no second window).
TEST_F(VarnelMdiFensterTest, ChoosingAnAcquirerOpensOrRaisesItsAnnex) {
    const char* namen[][2] = {{"Berger", "Anna"}, {"Berger", "Jonas"}};
    for (const auto& n : namen) {
        Dann([](QDialog& d) { Klicke(&d, F4F::Neu); });
        QMdiSubWindow* sub = Oeffne("Anlage &Erwerber");
        ASSERT_NE(sub, nullptr);
        Angaben(sub->widget(), n[0], n[1]);
        sub->widget()->findChild<QPushButton*>("Speichern")->click();
        QApplication::processEvents();
    }
    auto fenster = [&] { return static_cast<int>(m_pW->GetMdiArea()->subWindowList().size()); };
    auto aktiv = [&] {
        QMdiSubWindow* sub = m_pW->GetMdiArea()->activeSubWindow();
        return sub ? sub->windowTitle().toStdString() : std::string();
    };
    // A click on the row's first cell, then the way of choosing.
    enum class Weg { Knopf, Doppelklick, Eingabe };
    auto waehle = [&](int zeile, Weg weg) {
        Dann([=](QDialog& d) {
            auto* grid = d.findChild<CGXGridView*>(QString::number(F4F::Liste));
            ASSERT_NE(grid, nullptr);
            const QPoint p = grid->visualRect(grid->model()->index(zeile - 1, 0)).center();
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, p);
            QApplication::processEvents();
            switch (weg) {
                case Weg::Knopf:
                    Klicke(&d, F4F::Auswaehlen);
                    break;
                case Weg::Doppelklick:
                    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, p);
                    break;
                case Weg::Eingabe:
                    QTest::keyClick(grid, Qt::Key_Return);
                    break;
            }
            QApplication::processEvents();
        });
        Oeffne("Anlage &Erwerber");
    };
    const struct {
        const char* name;
        int zeile;
        Weg weg;
        bool schliessen;  // the chosen acquirer's window closed before
        const char* titel;
        int neu;  // windows more than before
    } faelle[] = {
        {"offen, Auswählen", 1, Weg::Knopf, false, "Anlage Erwerber - Berger, Anna", 0},
        {"geschlossen, Auswählen", 2, Weg::Knopf, true, "Anlage Erwerber - Berger, Jonas", 1},
        {"geschlossen, Doppelklick", 1, Weg::Doppelklick, true, "Anlage Erwerber - Berger, Anna", 1},
        {"offen, Eingabe", 2, Weg::Eingabe, false, "Anlage Erwerber - Berger, Jonas", 0},
        {"geschlossen, Eingabe", 1, Weg::Eingabe, true, "Anlage Erwerber - Berger, Anna", 1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        if (f.schliessen)
            for (QMdiSubWindow* sub : m_pW->GetMdiArea()->subWindowList())
                if (sub->windowTitle().toStdString() == f.titel) sub->close();
        QApplication::processEvents();
        const int vorher = fenster();
        waehle(f.zeile, f.weg);
        EXPECT_EQ(aktiv(), f.titel);
        EXPECT_EQ(fenster(), vorher + f.neu);
    }
    for (auto& t : m_Ui.m_Unerwartet) ADD_FAILURE() << "dialog not waited for: " << t;
    for (auto& t : m_Ui.m_Shown) ADD_FAILURE() << "message: " << t;
}

// Each form opens inside the area with its buttons in sight; the form scrolls within the window.
TEST_F(VarnelMdiFensterTest, WindowsOpenInsideTheAreaWithEveryButtonInSight) {
    const struct {
        const char* eintrag;
        std::function<void(QDialog&)> auswahl;
    } faelle[] = {{"&Mantelbogen", nullptr}, {"Anlage &Erwerber", [](QDialog& d) { Klicke(&d, F4F::Neu); }}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.eintrag);
        if (f.auswahl) Dann(f.auswahl);
        QMdiSubWindow* sub = Oeffne(f.eintrag);
        ASSERT_NE(sub, nullptr);
        EXPECT_TRUE(ImBereich(sub)) << "window " << sub->width() << "x" << sub->height() << " at " << sub->x() << "," << sub->y()
                                    << ", area " << m_pW->GetMdiArea()->viewport()->width() << "x"
                                    << m_pW->GetMdiArea()->viewport()->height();
        for (const char* knopf : {"Speichern", "Drucken", "Vorschau", "Pdf"}) {
            auto* b = sub->widget()->findChild<QPushButton*>(knopf);
            ASSERT_NE(b, nullptr) << knopf;
            EXPECT_TRUE(ImBereich(b)) << knopf;
            EXPECT_GE(b->width(), b->sizeHint().width()) << knopf << ": its text is cut";
        }
        sub->close();
        QApplication::processEvents();
    }
}

// A window opens where the last one of its kind was left, whatever else is open: the main return
// and the acquirer annex (of a new acquirer) each moved, sized and closed, then opened again with
// the other one open in its own place. The form dialogs the same (the alternatives and the name
// dialog over it).
TEST_F(VarnelMdiFensterTest, WindowsOpenWhereTheLastOfTheirKindWasLeft) {
    const struct {
        const char* eintrag;
        QRect ort;
        bool neu;  // "Neu" in the list the entry opens
    } formen[] = {{"&Mantelbogen", QRect(150, 70, 700, 500), false}, {"Anlage &Erwerber", QRect(40, 120, 760, 520), true}};
    const auto oeffne = [&](const auto& f) {
        if (f.neu) Dann([](QDialog& d) { Klicke(&d, F4F::Neu); });
        const auto vorher = m_pW->GetMdiArea()->subWindowList();
        QMdiSubWindow* sub = Oeffne(f.eintrag);
        return vorher.contains(sub) ? nullptr : sub;
    };
    std::vector<QPointer<QMdiSubWindow>> offen;
    for (const auto& f : formen) {
        QMdiSubWindow* sub = oeffne(f);
        ASSERT_NE(sub, nullptr) << f.eintrag;
        sub->setGeometry(f.ort);
        offen.push_back(sub);
    }
    // Each closed and opened again while the other stays open where it is (twice: the second
    // time each is opened last).
    for (int runde = 0; runde < 2; ++runde)
        for (size_t i = 0; i < std::size(formen); ++i) {
            SCOPED_TRACE(std::string(formen[i].eintrag) + " Runde " + std::to_string(runde));
            ASSERT_TRUE(offen[i]);
            offen[i]->close();
            QApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            ASSERT_FALSE(offen[i]) << "the window is still there";
            QMdiSubWindow* sub = oeffne(formen[i]);
            ASSERT_NE(sub, nullptr);
            EXPECT_EQ(sub->geometry(), formen[i].ort);
            offen[i] = sub;
            const size_t anderes = 1 - i;
            ASSERT_TRUE(offen[anderes]);
            EXPECT_EQ(offen[anderes]->geometry(), formen[anderes].ort) << "the other kind moved";
        }

    // The dialogs: the alternatives moved and closed, its name dialog (Neu, then Abbrechen) moved
    // elsewhere; opened again, each is where it was left.
    const QPoint liste(333, 222), name(12, 34);
    std::vector<QPoint> orte;
    for (int runde = 0; runde < 2; ++runde) {
        Dann([&](QDialog& d) {
            orte.push_back(d.pos());
            d.move(liste);
            Dann([&](QDialog& n) {
                orte.push_back(n.pos());
                n.move(name);
                Klicke(&n, IDCANCEL);
            });
            Klicke(&d, 11201);  // "Neu ..."
            Klicke(&d, IDCANCEL);
        });
        m_pW->Befehl(45451);
        QApplication::processEvents();
    }
    ASSERT_EQ(orte.size(), 4u);
    EXPECT_EQ(orte[2], liste);
    EXPECT_EQ(orte[3], name);
    for (auto& t : m_Ui.m_Unerwartet) ADD_FAILURE() << "dialog not waited for: " << t;
}

// The bank list at the walkthrough's size: an IBAN written in groups fits its column, and every
// column title fits its column.
TEST_F(VarnelMdiFensterTest, ListColumnsAreAsWideAsTheirLongestEntry) {
    QMdiSubWindow* sub = Oeffne("&Mantelbogen");
    ASSERT_NE(sub, nullptr);
    const QString iban = "DE02 8605 5592 1090 0012 34";
    Dann([&](QDialog& d) {
        auto* grid = d.findChild<CGXGridView*>("16100");
        ASSERT_NE(grid, nullptr);
        Klicke(&d, 11201);  // Neu
        const QModelIndex i = grid->model()->index(grid->model()->rowCount({}) - 1, 0);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(i).center());
        QTest::keyClick(grid, Qt::Key_F2);
        QLineEdit* edit = nullptr;
        for (auto* e : grid->viewport()->findChildren<QLineEdit*>())
            if (e->isVisible()) edit = e;
        ASSERT_NE(edit, nullptr);
        Tippe(edit, iban, Qt::Key_Return);
        ASSERT_EQ(grid->model()->data(i).toString(), iban);
        const QFontMetrics fm(grid->font());
        EXPECT_GE(grid->columnWidth(0), fm.horizontalAdvance(iban)) << "the IBAN is cut";
        for (int c = 0; c < grid->model()->columnCount({}); ++c) {
            const QString titel = grid->model()->headerData(c, Qt::Horizontal).toString();
            EXPECT_GE(grid->columnWidth(c), QFontMetrics(grid->horizontalHeader()->font()).horizontalAdvance(titel)) << titel.toStdString();
        }
        Klicke(&d, IDCANCEL);
    });
    auto* seiten = sub->widget()->findChild<QTabBar*>();
    ASSERT_NE(seiten, nullptr);
    seiten->setCurrentIndex(1);
    QApplication::processEvents();
    Klicke(sub->widget(), MB::Bankguthaben);
    for (auto& t : m_Ui.m_Unerwartet) ADD_FAILURE() << "dialog not waited for: " << t;
}

}  // namespace
