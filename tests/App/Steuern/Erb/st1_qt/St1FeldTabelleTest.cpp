// Every yes/no pair and value field of the main return, in each of its three layouts, through the
// real widgets: ticked or typed with the keyboard, saved with Ctrl+S, the window closed, the file
// opened again and the return shown anew. A tick or a value the user could enter is still there;
// a field whose value comes from the annexes (or a list) takes no input and its tool tip names
// where it is entered.
#include <QMdiArea>
#include <QMdiSubWindow>

#include "../../FeldTabelle.h"
#include "QuemBefehlIds.h"
#include "QuemFixture.h"
#include "QuemFormIds.h"
#include "QuemSt1Fenster.h"
#include "Tabellentest.h"
#include "ambrel/FormFile.h"

namespace {
namespace F = FormIds::ERB_MB12_1;
using feldtabelle::Tat;
using feldtabelle::Zeile;

// Puts the return into a real QMdiArea window, so that focus, Ctrl+S and page turning go through
// Qt as they would for a user. The area is public because the fixture shows it, lists its windows
// and closes them directly.
class TabellenMdiHost : public RecordingHost {
public:
    bool ShowMdiChild(QWidget* child, const std::string& title) override {
        QMdiSubWindow* sub = m_Mdi.addSubWindow(child);
        // Qt only hides a closed subwindow without this attribute. It would then stay in the
        // area's list, and Oeffnen, which wants exactly one window, would return null on the
        // second opening.
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->setWindowTitle(QString::fromStdString(title));
        sub->resize(900, 700);
        sub->show();
        return true;
    }
    QMdiArea m_Mdi;
};

// One layout of the return: tax date and program version are set on the record before the window
// opens, and the rows are what is entered and later checked. The name becomes part of the test's
// name, so it must be unique and hold only letters, digits and underscores.
struct Fall {
    const char* name;
    PtDate datum;
    const char* version;
    std::vector<Zeile> zeilen;
};

// Page 1, 3 and 4 are the same in every layout.
std::vector<Zeile> Seiten134() {
    // In a Ja row the last id is the opposite box of the pair. In a Tippe row the text is the
    // input, in German notation ("1.250,50" is 1250.50); in a NurLesen row it is the wording
    // expected in the tool tip, and a closing 0 or 1 is the tick expected there. Some ticks follow
    // from typed rows: the 1.250,50 typed into ZahlungsmittelWert leaves ZahlungsmittelJa at 1,
    // and the 2.000 in SonstigeRechteWert leaves SonstigeRechteNein at 0.
    return {
        {1, F::TestamentJa, Tat::Ja, "", nullptr, F::TestamentNein},
        {1, F::Testamentgericht, Tat::Tippe, "AG Mitte"},
        {1, F::ErbscheinJa, Tat::Ja, "", nullptr, F::ErbscheinNein},
        {1, F::Erbscheingericht, Tat::Tippe, "AG Nord"},
        {1, F::SchliessfachJa, Tat::Ja, "", nullptr, F::SchliessfachNein},
        {1, F::Geldinstitut, Tat::Tippe, "Sparkasse Mitte"},
        {1, F::Schliessfachwert, Tat::Tippe, "etwa 1.500 Euro"},
        {1, F::DritterJa, Tat::Ja, "", nullptr, F::DritterNein},
        {1, F::DritterAnschrift, Tat::Tippe, "Dritte GmbH, Berlin"},
        {3, F::ZinsenJa, Tat::NurLesen, "Liste", nullptr, 0, 0},
        {3, F::VersicherungNein, Tat::NurLesen, "Liste", nullptr, 0, 1},
        {3, F::VerzichtJa, Tat::Ja, "", nullptr, F::VerzichtNein},
        {3, F::BarwertJa, Tat::Ja, "", nullptr, F::BarwertNein},
        {3, F::ZahlungsmittelWert, Tat::Tippe, "1.250,50"},
        {3, F::ZahlungsmittelJa, Tat::NurLesen, "Betrag", nullptr, 0, 1},
        {3, F::EdelmetalleWert, Tat::Tippe, "300"},
        {3, F::HausratWert, Tat::Tippe, "15.000"},
        {3, F::AndereGegenstaendeWert, Tat::Tippe, "700,25"},
        {3, F::SonstigeRechteWert, Tat::Tippe, "2.000"},
        {3, F::SonstigeRechteNein, Tat::NurLesen, "Betrag", nullptr, 0, 0},
        {4, F::Bestattungskosten, Tat::Tippe, "4.321,09"},
        {4, F::Grabsteinkosten, Tat::Tippe, "2.500"},
        {4, F::Grabpflegekosten, Tat::Tippe, "120"},
        {4, F::Nachlassregelungskosten, Tat::Tippe, "800"},
        {4, F::Kostenersatz, Tat::Tippe, "400"},
        {4, F::VermaechtnisJa, Tat::NurLesen, "Anlage Erwerber", nullptr, 0, 0},
        {4, F::PflichtteilNein, Tat::NurLesen, "Anlage Erwerber", nullptr, 0, 1},
        {4, F::VorerwerbJa, Tat::NurLesen, "früheren Erwerben", nullptr, 0, 0},
    };
}

// Page 2 where the answers are typed (farm and land before the 2012 layout).
std::vector<Zeile> LaFoUndGrundGetippt() {
    // Used by the two cases before the 2012 form; that case brings its own rows for the same
    // fields, where only the counts are still typed. Amounts come with and without decimals, so
    // both ways of typing are covered.
    return {
        {2, F::LaFoInlandJa, Tat::Ja, "", nullptr, F::LaFoInlandNein},
        {2, F::LaFoInlandAnzahl, Tat::Tippe, "1"},
        {2, F::LaFoInlandWert, Tat::Tippe, "12.000,00"},
        {2, F::LaFoAuslandJa, Tat::Ja, "", nullptr, F::LaFoAuslandNein},
        {2, F::LaFoAuslandText, Tat::Tippe, "Hof in Tirol"},
        {2, F::LaFoAuslandWert, Tat::Tippe, "30.000"},
        {2, F::GVInlandJa, Tat::Ja, "", nullptr, F::GVInlandNein},
        {2, F::GVInlandAnzahl, Tat::Tippe, "2"},
        {2, F::GVInlandWert, Tat::Tippe, "250.000,00"},
        {2, F::GVAuslandJa, Tat::Ja, "", nullptr, F::GVAuslandNein},
        {2, F::GVAuslandText, Tat::Tippe, "Wohnung in Nizza"},
        {2, F::GVAuslandWert, Tat::Tippe, "90.000"},
    };
}

// Business assets and shares under the 2009 law: the answers follow the annexes or the number
// of them typed; the values come from the annexes.
std::vector<Zeile> BVUndAnteileAusAnlagen() {
    // The ticks here depend on the counts in the same list: BVInlandAnzahl 1 gives BVInlandJa 1,
    // and KapAnteilAnzahl 3 gives KapAnteilNein 0. No count is typed for BVAusland, so its Ja
    // stays 0. Changing a count to 0 or dropping it means changing the expected tick as well.
    return {
        {2, F::BVInlandJa, Tat::NurLesen, "Anlagen Betriebsvermögen", nullptr, 0, 1},
        {2, F::BVInlandAnzahl, Tat::Tippe, "1"},
        {2, F::BVAuslandJa, Tat::NurLesen, "Anlagen Betriebsvermögen", nullptr, 0, 0},
        {2, F::BVAuslandWert, Tat::NurLesen, "Anlagen Betriebsvermögen"},
        {2, F::KapAnteilNein, Tat::NurLesen, "Anlagen Anteilsbewertung", nullptr, 0, 0},
        {2, F::KapAnteilAnzahl, Tat::Tippe, "3"},
        {2, F::KapDrittWert, Tat::NurLesen, "Anlagen Anteilsbewertung"},
        {2, F::KapDrittAnzahl, Tat::NurLesen, "Anlagen Anteilsbewertung"},
    };
}

std::vector<Zeile> Liste() {
    // The test enters no shares or bank balances, so Ja is expected empty for the one and Nein
    // ticked for the other.
    return {{2, F::AktienJa, Tat::NurLesen, "Liste", nullptr, 0, 0}, {2, F::BankNein, Tat::NurLesen, "Liste", nullptr, 0, 1}};
}

// Joins the row lists in the order given and drops no duplicates, so a field that stands in two of
// the parts would be handled twice.
std::vector<Zeile> Zusammen(std::initializer_list<std::vector<Zeile>> teile) {
    std::vector<Zeile> alle;
    for (const auto& t : teile) alle.insert(alle.end(), t.begin(), t.end());
    return alle;
}

// Where a layout treats a field differently, the row is in that case's own list and not in a
// shared one. BVInlandWert, for example, is typed in vor_2009 but read-only in formular_2012.
std::vector<Fall> Faelle() {
    return {
        {"vor_2009", PtDate(2008, 6, 1), "3.0.0.0",
         Zusammen({Seiten134(),
                   LaFoUndGrundGetippt(),
                   Liste(),
                   {
                       {2, F::BVInlandJa, Tat::Ja, "", nullptr, F::BVInlandNein},
                       {2, F::BVInlandAnzahl, Tat::Tippe, "1"},
                       {2, F::BVInlandWert, Tat::Tippe, "80.000,00"},
                       {2, F::BVAuslandJa, Tat::Ja, "", nullptr, F::BVAuslandNein},
                       {2, F::BVAuslandText, Tat::Tippe, "Werkstatt in Basel"},
                       {2, F::BVAuslandWert, Tat::Tippe, "40.000"},
                       {2, F::KapAnteilJa, Tat::Ja, "", nullptr, F::KapAnteilNein},
                       {2, F::KapAnteilAnzahl, Tat::Tippe, "1"},
                       {2, F::KapAnteilWert, Tat::Tippe, "5.000,00"},
                   }})},
        {"ab_2009", PtDate(2010, 3, 1), "3.0.0.0", Zusammen({Seiten134(), LaFoUndGrundGetippt(), BVUndAnteileAusAnlagen(), Liste()})},
        // The 2012 form takes farm, land, business and share values from the annexes only; the
        // number of annexes is typed and gives the answer "ja".
        {"formular_2012", PtDate(2013, 3, 1), "3.7.91.0",
         Zusammen({Seiten134(),
                   BVUndAnteileAusAnlagen(),
                   Liste(),
                   {
                       {2, F::LaFoInlandJa, Tat::NurLesen, "land- und forstwirtschaftlicher Grundbesitzwert", nullptr, 0, 1},
                       {2, F::LaFoInlandAnzahl, Tat::Tippe, "1"},
                       {2, F::LaFoInlandWert, Tat::NurLesen, "land- und forstwirtschaftlicher Grundbesitzwert"},
                       {2, F::LaFoAuslandJa, Tat::NurLesen, "land- und forstwirtschaftlicher Grundbesitzwert", nullptr, 0, 0},
                       {2, F::LaFoAuslandWert, Tat::NurLesen, "land- und forstwirtschaftlicher Grundbesitzwert"},
                       {2, F::GVInlandJa, Tat::NurLesen, "Anlagen Grundstückswert", nullptr, 0, 1},
                       {2, F::GVInlandNein, Tat::NurLesen, "Anlagen Grundstückswert", nullptr, 0, 0},
                       {2, F::GVInlandAnzahl, Tat::Tippe, "2"},
                       {2, F::GVInlandWert, Tat::NurLesen, "Anlagen Grundstückswert"},
                       {2, F::GVAuslandJa, Tat::NurLesen, "Anlagen Grundstückswert", nullptr, 0, 0},
                       {2, F::GVAuslandText, Tat::NurLesen, "Anlagen Grundstückswert"},
                       {2, F::BVInlandWert, Tat::NurLesen, "Anlagen Betriebsvermögen"},
                       {2, F::KapAnteilWert, Tat::NurLesen, "Anlagen Anteilsbewertung"},
                   }})},
    };
}

// The base fixture supplies database, application and recorded messages; this one adds the window
// area and the keyboard. A test calls Oeffnen first, since Taste needs a focused widget and
// Blaettern an open window.
class St1FeldTabelleTest : public QuemTest, public ::testing::WithParamInterface<Fall> {
protected:
    void SetUp() override {
        QuemTest::SetUp();
        // Read after the base SetUp, as the host keeps a plain pointer to the database. It has to
        // be set again whenever the database is reopened.
        m_Mdi.m_pStamm = m_pDb.get();
        m_Mdi.m_Mdi.resize(1000, 800);
        m_Mdi.m_Mdi.show();
        CNSetFormFolder(ERBMainApp::GetFormularOrdner());
    }
    void TearDown() override {
        // Windows go before the base class tears down what they work on.
        m_Mdi.m_Mdi.closeAllSubWindows();
        QApplication::processEvents();
        QuemTest::TearDown();
    }
    // Opens the return through its menu command. Gives null if the area does not hold exactly one
    // window afterwards or if that window is of another class, so callers must check the result
    // before using it.
    CQuemSt1Fenster* Oeffnen() {
        EXPECT_EQ(m_pApp->HandleMainMenu(Client(), nullptr, QuemBefehl::Mantelbogen), 0);
        if (m_Mdi.m_Mdi.subWindowList().size() != 1) return nullptr;
        m_Mdi.m_Mdi.setActiveSubWindow(m_Mdi.m_Mdi.subWindowList().front());
        // Without an active window Qt reports no focus widget, and Taste would have nothing to
        // send its keys to.
        QApplication::setActiveWindow(&m_Mdi.m_Mdi);
        QApplication::processEvents();
        return dynamic_cast<CQuemSt1Fenster*>(m_Mdi.m_Mdi.subWindowList().front()->widget());
    }
    void Taste(Qt::Key key, Qt::KeyboardModifiers mod = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, mod);
        // Lets queued events run, so that the next step sees the effect of the key.
        QApplication::processEvents();
    }
    // Turns the pages with Ctrl+Page Down and Ctrl+Page Up.
    auto Blaettern(CQuemSt1Fenster* f) {
        // The returned function holds the window pointer, so it is good only while that window is
        // open; the test makes a new one after reopening.
        return [this, f](int seite) {
            // From page 1 to page 3 this presses Ctrl+Page Down twice. The rows use pages 1 to 4,
            // so three turns are enough for any move, and the limit of four ends the loop if a key
            // has no effect.
            for (int i = 0; i < 4 && f->Dokument().m_nAktSeite != seite; ++i) {
                if (!QApplication::focusWidget()) f->Formular()->setFocus();
                Taste(f->Dokument().m_nAktSeite < seite ? Qt::Key_PageDown : Qt::Key_PageUp, Qt::ControlModifier);
            }
            // A failed ASSERT leaves only this lambda, not the test that called it.
            ASSERT_EQ(f->Dokument().m_nAktSeite, seite);
        };
    }
    // Both application instances of a test get the address of this one host.
    TabellenMdiHost m_Mdi;
};

KV_TEST_P(St1FeldTabelleTest, WhatIsTypedIsThereAfterReopeningOrTheFieldSaysWhereItGoes) {
    const Fall& fall = GetParam();
    ERBMainApp* app = NewApp();
    app->SetHost(&m_Mdi);
    app->ActivateProjekt2(Client(), nullptr, nullptr);
    ERBStErklAlternative* alt = app->GetERBStErklAlternative();
    ASSERT_NE(alt, nullptr);
    alt->m_Besteuerungszeitpunkt = fall.datum;
    alt->m_Version = fall.version;
    // Date and version must be in the file before the return is opened, because nothing sets them
    // again after the reopening and the same layout has to appear then.
    ASSERT_EQ(app->DoProjektSpeichern(true), 0);
    CQuemSt1Fenster* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    feldtabelle::Eingeben(f->Formular(), fall.zeilen, Blaettern(f));
    // Emptied so that a message printed with the failure below comes from this save and not from
    // the typing before it.
    m_Ui.m_Shown.clear();
    Taste(Qt::Key_S, Qt::ControlModifier);
    ASSERT_FALSE(f->Dokument().IsModified()) << (m_Ui.m_Shown.empty() ? "" : m_Ui.m_Shown.back());

    // Closed, the file opened again, the return shown anew.
    m_Mdi.m_Mdi.closeAllSubWindows();
    // From here on the old window pointer is dead; f is assigned anew before its next use.
    QApplication::processEvents();
    // Application and database are both replaced, so the values checked below can only come from
    // the file and not from objects still in memory.
    CloseApp();
    CloseDb();
    OpenDb();
    m_Mdi.m_pStamm = m_pDb.get();
    NewApp()->SetHost(&m_Mdi);
    m_pApp->ActivateProjekt2(Client(), nullptr, nullptr);
    f = Oeffnen();
    ASSERT_NE(f, nullptr);
    // The same rows serve as input and as expectation, so a row added to a case is entered and
    // checked without further code.
    feldtabelle::Pruefen(f->Formular(), fall.zeilen, Blaettern(f));
}

KV_INSTANTIATE_TEST_SUITE_P(Layouts, St1FeldTabelleTest, kvtest::ValuesIn(Faelle()),
                            [](const ::testing::TestParamInfo<Fall>& i) { return std::string(i.param.name); });

}  // namespace
