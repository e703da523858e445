// Dialogs the gift forms open, in their Qt windows on the offscreen platform, driven with the
// keyboard: the list of the 2012 counter-performances (empty at first with Edit and Delete
// greyed, a new counter-performance entered on its sheet and valued at the gift date, edited,
// the delete question answered no and then yes) and the gift's declaration alternatives (a new
// one as a copy of the selected one, taken, deleted again).
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>

#include "ERBAlternativenDialog.h"
#include "PalvornFixture.h"
#include "PalvornGegenleistungen2012Dialog.h"
#include "PalvornGegenleistungenDocument.h"
#include "ambrel_qt/QtDialogs.h"
#include "gristel_qt/GXGridView.h"

namespace {

// Runs each form dialog in its Qt window and does there the next step the test queued.
class FensterUi : public ScriptedUi {
public:
    int RunModal(CModalTarget& target) override {
        auto* dialog = dynamic_cast<CNDialog*>(&target);
        if (!dialog || m_Schritte.empty()) return ScriptedUi::RunModal(target);
        auto schritt = std::move(m_Schritte.front());
        m_Schritte.pop_front();
        dialog->OnModalStart();
        if (dialog->IsEnded()) return dialog->GetEndCode();
        int result = IDCANCEL;
        {
            CNQtDialog window(*dialog);
            QTimer::singleShot(0, &window, [&window, &schritt] {
                window.activateWindow();
                QApplication::setActiveWindow(&window);
                if (!QTest::qWaitForWindowActive(&window)) ADD_FAILURE() << "window not active";
                schritt(window);
                if (window.isVisible()) window.reject();
            });
            result = window.exec();
        }
        dialog->OnModalEnd(IDCANCEL);
        return dialog->IsEnded() ? dialog->GetEndCode() : result;
    }
    std::deque<std::function<void(QDialog&)>> m_Schritte;
};

// Gives `w` the keyboard focus, its window made the active one first (a window a nested dialog
// covered is active again only when the user comes back to it).
void Fokus(QWidget* w) {
    QWidget* fenster = w->window();
    if (QApplication::activeWindow() != fenster) {
        fenster->activateWindow();
        QApplication::setActiveWindow(fenster);
        if (!QTest::qWaitForWindowActive(fenster)) ADD_FAILURE() << "window not active";
    }
    w->setFocus();
    QApplication::processEvents();
}
void Taste(Qt::Key key, Qt::KeyboardModifiers mod = Qt::NoModifier) {
    QWidget* w = QApplication::focusWidget();
    ASSERT_NE(w, nullptr);
    QTest::keyClick(w, key, mod);
    QApplication::processEvents();
}
template <class W = QWidget>
W* Item(QDialog& w, int id) {
    return w.findChild<W*>(QString::number(id));
}
// Presses the button `id` of the window with the space key.
void Knopf(QDialog& w, int id) {
    auto* b = Item<QPushButton>(w, id);
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(b->isEnabled()) << id;
    Fokus(b);
    Taste(Qt::Key_Space);
}
void Tippe(QDialog& w, int id, const char* text) {
    auto* e = Item<QLineEdit>(w, id);
    ASSERT_NE(e, nullptr) << id;
    Fokus(e);
    e->selectAll();
    QTest::keyClicks(e, QString::fromUtf8(text));
    Taste(Qt::Key_Tab);
}
std::vector<std::string> Zeile(QDialog& w, int row) {
    std::vector<std::string> out;
    auto* grid = dynamic_cast<CGXGridView*>(Item(w, CPalvornGegenleistungen2012Dialog::kGrid));
    if (!grid) return out;
    for (int c = 0; c < grid->model()->columnCount(); ++c) out.push_back(grid->model()->index(row, c).data().toString().toStdString());
    return out;
}
int Zeilen(QDialog& w) {
    auto* grid = dynamic_cast<CGXGridView*>(Item(w, CPalvornGegenleistungen2012Dialog::kGrid));
    return grid ? grid->model()->rowCount() : -1;
}

// The claim sheet's fields (the data page of a debt).
constexpr int kBezeichnung = 10150, kName = 10093, kNennbetrag = 18510, kFaelligkeit = 18590, kInEinerSumme = 18635;

class PalvornFormDialogeTest : public PalvornTest {
protected:
    void SetUp() override {
        PalvornTest::SetUp();
        Activated();
        m_Fenster.m_OnModal = &PalvornSkript::OnModal;
        UiService::Set(&m_Fenster);
    }
    void TearDown() override {
        UiService::Set(&m_Ui);
        PalvornTest::TearDown();
    }
    SchenkStErklAlternative* Alt() { return m_pApp->GetSchenkStErklAlternative(); }
    FensterUi m_Fenster;
};

// A counter-performance of 12.000 due at once stands at its nominal amount (§ 12 Abs. 1 BewG):
// 12.000; edited to 10.000, interest-free and due 2020-01-01, at the gift date 2015-01-01 five
// years at 5,5 % (§ 12 Abs. 3 BewG, Anlage 9a: factor 0,765) give 10.000 x 0,765 = 7.650.
TEST_F(PalvornFormDialogeTest, NewEditDeleteByKeyboard) {
    Alt()->m_SchenkungsDatum = PtDate(2015, 1, 1);
    CPalvornGegenleistungenUndAuflagenDocument doc;
    doc.SetApp(m_pApp);
    std::vector<std::string> nachNeu, nachBearbeiten;
    bool leerGesperrt = false, danachFrei = false, amEndeGesperrt = false;
    int zeilenNachNein = -1;
    std::string titel;
    m_Fenster.m_Schritte.push_back([&](QDialog& w) {
        titel = w.windowTitle().toStdString();
        leerGesperrt = !Item(w, CPalvornGegenleistungen2012Dialog::kBearbeiten)->isEnabled() &&
                       !Item(w, CPalvornGegenleistungen2012Dialog::kLoeschen)->isEnabled();
        // New: the sheet of the counter-performance.
        m_Fenster.m_Schritte.push_front([](QDialog& s) {
            Tippe(s, kBezeichnung, "Pflegeleistung");
            Tippe(s, kName, "Mutter");
            Tippe(s, kNennbetrag, "12.000");
            // Repaid in one sum; no due date yet: due at once.
            auto* summe = Item<QRadioButton>(s, kInEinerSumme);
            ASSERT_NE(summe, nullptr);
            Fokus(summe);
            Taste(Qt::Key_Space);
            Taste(Qt::Key_Return);  // OK is the default button
        });
        Knopf(w, CPalvornGegenleistungen2012Dialog::kNeu);
        nachNeu = Zeile(w, 0);
        danachFrei = Item(w, CPalvornGegenleistungen2012Dialog::kBearbeiten)->isEnabled() &&
                     Item(w, CPalvornGegenleistungen2012Dialog::kLoeschen)->isEnabled();
        // Edit the selected row: the nominal amount becomes 10.000, due 2020-01-01.
        m_Fenster.m_Schritte.push_front([](QDialog& s) {
            Tippe(s, kNennbetrag, "10.000");
            ASSERT_TRUE(Item(s, kFaelligkeit)->isEnabled());
            Tippe(s, kFaelligkeit, "01.01.2020");
            Taste(Qt::Key_Return);
        });
        Knopf(w, CPalvornGegenleistungen2012Dialog::kBearbeiten);
        nachBearbeiten = Zeile(w, 0);
        // Delete: no keeps it, yes removes it.
        m_Fenster.m_Answers = {IDNO, IDYES};
        Knopf(w, CPalvornGegenleistungen2012Dialog::kLoeschen);
        zeilenNachNein = Zeilen(w);
        Knopf(w, CPalvornGegenleistungen2012Dialog::kLoeschen);
        amEndeGesperrt = !Item(w, CPalvornGegenleistungen2012Dialog::kBearbeiten)->isEnabled() &&
                         !Item(w, CPalvornGegenleistungen2012Dialog::kLoeschen)->isEnabled();
        Knopf(w, IDOK);
    });
    PalvornZeigeGegenleistungen2012(&doc, nullptr);
    EXPECT_EQ(titel, "Auswahl Gegenleistungen");
    EXPECT_TRUE(leerGesperrt);
    EXPECT_EQ(nachNeu, (std::vector<std::string>{"Pflegeleistung", "Mutter", "12.000,00"}));
    EXPECT_TRUE(danachFrei);
    EXPECT_EQ(nachBearbeiten, (std::vector<std::string>{"Pflegeleistung", "Mutter", "7.650,00"}));
    EXPECT_EQ(zeilenNachNein, 1);
    EXPECT_TRUE(amEndeGesperrt);
    ASSERT_EQ(m_Fenster.m_Shown.size(), 2u);
    EXPECT_EQ(m_Fenster.m_Shown[0], "Soll die Forderung wirklich gelöscht werden?");
    EXPECT_EQ(Alt()->m_objSetGegenleistung2012.GetNum(), 0);
}

// A sheet left with Cancel leaves no record behind; one confirmed stays in the set with its
// value, stored with the project.
TEST_F(PalvornFormDialogeTest, CancelledSheetLeavesNothing) {
    Alt()->m_SchenkungsDatum = PtDate(2015, 1, 1);
    CPalvornGegenleistungenUndAuflagenDocument doc;
    doc.SetApp(m_pApp);
    m_Fenster.m_Schritte.push_back([&](QDialog& w) {
        m_Fenster.m_Schritte.push_front([](QDialog& s) {
            Tippe(s, kBezeichnung, "Verworfen");
            Taste(Qt::Key_Escape);
        });
        Knopf(w, CPalvornGegenleistungen2012Dialog::kNeu);
        EXPECT_EQ(Zeilen(w), 0);
        m_Fenster.m_Schritte.push_front([](QDialog& s) {
            Tippe(s, kBezeichnung, "Wohnrecht");
            Tippe(s, kNennbetrag, "5.000");
            Taste(Qt::Key_Return);
        });
        Knopf(w, CPalvornGegenleistungen2012Dialog::kNeu);
        Knopf(w, IDOK);
    });
    PalvornZeigeGegenleistungen2012(&doc, nullptr);
    ASSERT_EQ(Alt()->m_objSetGegenleistung2012.GetNum(), 1);
    EXPECT_EQ(Alt()->m_objSetGegenleistung2012.Fetch(0)->m_Bezeichnung.Str(), "Wohnrecht");
    EXPECT_EQ(m_pApp->DoProjektSpeichern(true), 0);
}

// The list is the gift's selection list: Escape ends it as Abbrechen does, and what its "Neu"
// added (the sheet confirmed it) leaves the set again; the project save writes nothing of it and
// a new module object finds none.
TEST_F(PalvornFormDialogeTest, CancelOfTheListTakesBackWhatNewAdded) {
    Alt()->m_SchenkungsDatum = PtDate(2015, 1, 1);
    CPalvornGegenleistungenUndAuflagenDocument doc;
    doc.SetApp(m_pApp);
    int code = 0;
    m_Fenster.m_Schritte.push_back([&](QDialog& w) {
        m_Fenster.m_Schritte.push_front([](QDialog& s) {
            Tippe(s, kBezeichnung, "Pflege");
            Tippe(s, kNennbetrag, "3.000");
            Taste(Qt::Key_Return);
        });
        Knopf(w, CPalvornGegenleistungen2012Dialog::kNeu);
        EXPECT_EQ(Zeilen(w), 1);
        Fokus(Item(w, CPalvornGegenleistungen2012Dialog::kNeu));
        Taste(Qt::Key_Escape);
    });
    {
        CPalvornGegenleistungen2012Dialog liste(&doc, nullptr);
        code = liste.DoModal();
    }
    EXPECT_EQ(code, IDCANCEL);
    EXPECT_EQ(Alt()->m_objSetGegenleistung2012.GetNum(), 0);
    ASSERT_EQ(m_pApp->DoProjektSpeichern(true), 0);
    CloseApp();
    PalvornSkript::s_Aktion = Wahl::ErsteZeile;
    Activated();
    EXPECT_EQ(Alt()->m_objSetGegenleistung2012.GetNum(), 0);
}

// The alternatives of the gift: "Neu ..." copies the selected alternative under the name typed
// ("Variante"), Enter takes the row chosen with the Down key and the tool bar names it; deleting
// it again (asked first) switches back to "Standard".
TEST_F(PalvornFormDialogeTest, AlternativesNewTakeAndDeleteByKeyboard) {
    Alt()->m_Aktenzeichen = "A-1";
    ASSERT_EQ(m_pApp->DoProjektSpeichern(true), 0);
    std::vector<std::string> zeilen;
    m_Fenster.m_Schritte.push_back([&](QDialog& w) {
        EXPECT_EQ(w.windowTitle().toStdString(), "Alternative auswählen");
        auto* liste = Item<QListWidget>(w, 20010);
        ASSERT_NE(liste, nullptr);
        Fokus(liste);
        liste->setCurrentRow(0);
        m_Fenster.m_Schritte.push_front([](QDialog& n) {
            Tippe(n, 10150, "Variante");
            Taste(Qt::Key_Return);
        });
        Knopf(w, 11201);
        for (int i = 0; i < liste->count(); ++i) zeilen.push_back(liste->item(i)->text().toStdString());
        Fokus(liste);
        liste->setCurrentRow(0);
        Taste(Qt::Key_Down);
        Taste(Qt::Key_Return);  // "Auswählen" is the default button
    });
    EXPECT_EQ(m_pApp->BefehlAlternativen(TBefehlsAufruf{}), kBefehlAusgefuehrt);
    EXPECT_EQ(zeilen, (std::vector<std::string>{"Standard", "Variante"}));
    ASSERT_NE(m_pApp->GetAlternativeObject(), nullptr);
    EXPECT_EQ(m_pApp->GetAlternativeObject()->GetAlternativenBez().Str(), "Variante");
    EXPECT_EQ(m_Host.m_Alternative, "Variante");
    EXPECT_EQ(Alt()->m_Aktenzeichen.Str(), "A-1");  // a copy of the standard alternative
    EXPECT_EQ(m_pApp->GetMandantenSchenkung()->m_objSetAlternativen.GetNum(), 2);

    m_Fenster.m_Answers = {IDYES};
    m_Fenster.m_Schritte.push_back([&](QDialog& w) {
        auto* liste = Item<QListWidget>(w, 20010);
        ASSERT_NE(liste, nullptr);
        Fokus(liste);
        liste->setCurrentRow(1);
        Knopf(w, 11202);
        EXPECT_EQ(liste->count(), 1);
        Taste(Qt::Key_Escape);
    });
    EXPECT_EQ(m_pApp->BefehlAlternativen(TBefehlsAufruf{}), kBefehlAusgefuehrt);
    EXPECT_EQ(m_pApp->GetAlternativeObject()->GetAlternativenBez().Str(), "Standard");
    EXPECT_EQ(m_Host.m_Alternative, "Standard");
    EXPECT_EQ(m_pApp->GetMandantenSchenkung()->m_objSetAlternativen.GetNum(), 1);
}

}  // namespace
