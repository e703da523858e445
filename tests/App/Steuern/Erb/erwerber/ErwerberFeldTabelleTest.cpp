// Every yes/no pair and value field of the acquirer annex, in the form before 2012 and in the
// 2016 form, through the real widgets: ticked or typed with the keyboard, saved with Ctrl+S, the
// window closed, the file opened again and the annex shown anew. A tick or a value the user could
// enter is still there; what is entered elsewhere takes no input and its tool tip says where.
#include <QMdiArea>
#include <QMdiSubWindow>

#include "../../FeldTabelle.h"
#include "ERBErben.h"
#include "QuemBefehlIds.h"
#include "QuemErwerberAuswahlDialog.h"
#include "QuemFixture.h"
#include "QuemFormIds.h"
#include "Tabellentest.h"
#include "qt/QuemErwerberFenster.h"

namespace {
namespace F = FormIds::ERWERBER16_1;
namespace F4F = FormIds::F4F;
using feldtabelle::Tat;
using feldtabelle::Zeile;

class TabellenMdiHost : public RecordingHost {
public:
    bool ShowMdiChild(QWidget* child, const std::string& title) override {
        QMdiSubWindow* sub = m_Mdi.addSubWindow(child);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->setWindowTitle(QString::fromStdString(title));
        sub->resize(1000, 750);
        sub->show();
        return true;
    }
    QMdiArea m_Mdi;
};

struct Fall {
    const char* name;
    PtDate datum;
    const char* version;
    int seiteSonstige;  // the page of the compulsory portion and the other acquisitions
};

std::vector<Zeile> Zeilen(const Fall& fall) {
    const int s = fall.seiteSonstige;
    std::vector<Zeile> z = {
        {1, F::ZugewinnJa, Tat::Ja, "", nullptr, F::ZugewinnNein},
        {1, F::Zugewinnausgleich, Tat::Tippe, "12.500"},
        {1, F::Zaehler, Tat::Tippe, "1"},
        {1, F::Nenner, Tat::Tippe, "3"},
        {s, F::PflichtteilGeltend, Tat::Tippe, "01.03.2017"},
        {s, F::ErwerbPflichtteil, Tat::Tippe, "5.000"},
        {s, F::ErwerbAnderer, Tat::Tippe, "1.000,50"},
        {2, F::ErwerbSchulden, Tat::Tippe, "2.000"},
        {2, F::ErwerbVerbindlichkeiten, Tat::Tippe, "300"},
        {2, F::ErwerbErbfallkosten, Tat::Tippe, "400"},
        {2, F::ErwerbHausrat, Tat::Tippe, "1.500"},
        {2, F::ErwerbSonstGegenstaende, Tat::Tippe, "600"},
        {2, F::VorerwerbJa, Tat::NurLesen, "Schenkungen ...", nullptr, 0, 0},
    };
    if (s == 2) {
        // The 2016 form's pension pair and the reversionary inheritance.
        z.push_back({1, F::VersorgungNein, Tat::NurLesen, "Versorgungsbezüge ...", nullptr, 0, 1});
        z.push_back({2, F::VersteuerungNachJa, Tat::NurLesen, "Nacherbschaft ...", nullptr, 0, 0});
        z.push_back({2, F::ErwerbVermaechtnis, Tat::NurLesen, "Nachlassgegenständen"});
    }
    std::stable_sort(z.begin(), z.end(), [](const Zeile& a, const Zeile& b) { return a.seite < b.seite; });
    return z;
}

class ErwerberFeldTabelleTest : public QuemTest, public ::testing::WithParamInterface<Fall> {
protected:
    void SetUp() override {
        QuemTest::SetUp();
        m_Mdi.m_pStamm = m_pDb.get();
        m_Mdi.m_Mdi.resize(1100, 850);
        m_Mdi.m_Mdi.show();
        CNSetFormFolder(ERBMainApp::GetFormularOrdner());
        // The acquirer's choice takes the first row; any other dialog is left as it comes.
        m_Ui.m_OnModal = [](CModalTarget& t) {
            if (auto* d = dynamic_cast<CQuemErwerberAuswahlDialog*>(&t)) {
                d->Grid().ClickCell(1, 1);
                d->ClickItem(F4F::Auswaehlen);
            }
        };
    }
    void TearDown() override {
        m_Mdi.m_Mdi.closeAllSubWindows();
        QApplication::processEvents();
        QuemTest::TearDown();
    }
    ERBMainApp* Aktiviert() {
        ERBMainApp* app = NewApp();
        app->SetHost(&m_Mdi);
        app->ActivateProjekt2(Client(), nullptr, nullptr);
        return app;
    }
    // The acquirer command with the first row chosen; the window it opened.
    CQuemErwerberFenster* Oeffnen() {
        EXPECT_EQ(m_pApp->HandleMainMenu(Client(), nullptr, QuemBefehl::Erwerber), 0);
        QApplication::processEvents();
        if (m_Mdi.m_Mdi.subWindowList().empty()) return nullptr;
        QMdiSubWindow* sub = m_Mdi.m_Mdi.subWindowList().back();
        m_Mdi.m_Mdi.setActiveSubWindow(sub);
        QApplication::setActiveWindow(&m_Mdi.m_Mdi);
        QApplication::processEvents();
        auto* f = dynamic_cast<CQuemErwerberFenster*>(sub->widget());
        if (f) f->Formular()->setFocus();
        return f;
    }
    void Taste(Qt::Key key, Qt::KeyboardModifiers mod = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, mod);
        QApplication::processEvents();
    }
    auto Blaettern(CQuemErwerberFenster* f) {
        return [this, f](int seite) {
            for (int i = 0; i < 4 && f->Dokument().m_nAktSeite != seite; ++i) {
                if (!QApplication::focusWidget()) f->Formular()->setFocus();
                Taste(f->Dokument().m_nAktSeite < seite ? Qt::Key_PageDown : Qt::Key_PageUp, Qt::ControlModifier);
            }
            ASSERT_EQ(f->Dokument().m_nAktSeite, seite);
        };
    }
    TabellenMdiHost m_Mdi;
};

KV_TEST_P(ErwerberFeldTabelleTest, WhatIsTypedIsThereAfterReopeningOrTheFieldSaysWhereItGoes) {
    const Fall& fall = GetParam();
    const std::vector<Zeile> zeilen = Zeilen(fall);
    ERBStErklAlternative* alt = Aktiviert()->GetERBStErklAlternative();
    ASSERT_NE(alt, nullptr);
    alt->m_Besteuerungszeitpunkt = fall.datum;
    alt->m_Version = fall.version;
    auto* e = new ERBErben(m_pApp->GetProjectBase());
    e->m_Name = "Muster";
    e->m_Vorname = "Anna";
    e->m_VerwandVerhaeltnis = 1;
    ASSERT_EQ(alt->m_objSetERBErben.Append(e), 0);
    ASSERT_EQ(alt->StoreMap(1, 0), 0);
    ASSERT_EQ(m_pApp->DoProjektSpeichern(true), 0);
    CQuemErwerberFenster* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    feldtabelle::Eingeben(f->Formular(), zeilen, Blaettern(f));
    m_Ui.m_Shown.clear();
    Taste(Qt::Key_S, Qt::ControlModifier);
    ASSERT_FALSE(f->Dokument().IsModified()) << (m_Ui.m_Shown.empty() ? "" : m_Ui.m_Shown.back());

    // Closed, the file opened again, the acquirer chosen and the annex shown anew.
    m_Mdi.m_Mdi.closeAllSubWindows();
    QApplication::processEvents();
    CloseApp();
    CloseDb();
    OpenDb();
    m_Mdi.m_pStamm = m_pDb.get();
    Aktiviert();
    f = Oeffnen();
    ASSERT_NE(f, nullptr);
    feldtabelle::Pruefen(f->Formular(), zeilen, Blaettern(f));
}

KV_INSTANTIATE_TEST_SUITE_P(Formulare, ErwerberFeldTabelleTest,
                            kvtest::Values(Fall{"ab_2009", PtDate(2010, 3, 1), "3.0.0.0", 1},
                                           Fall{"formular_2016", PtDate(2017, 2, 1), "4.0.80.0", 2}),
                            [](const ::testing::TestParamInfo<Fall>& i) { return std::string(i.param.name); });

}  // namespace
