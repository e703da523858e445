// The host's fee billing: the fee-basis values a module hands over become billing positions
// (worked by hand: the fee at the middle of § 24 Abs. 1 Nr. 13 StBVV), a second hand-over updates
// them; the billing positions window and the fee proposal window through their real widgets,
// offscreen, with the keyboard: a position typed in, a wrong amount refused with nothing written,
// the tenths changed with the arrow keys, an order day the tables do not hold; the bill (lump sum
// or actual costs, VAT by the office's settings, net and gross) and both printouts read back with
// pdftotext: every word of a long text on the paper, no line beyond the right margin.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <deque>
#include <fstream>
#include <functional>
#include <optional>

#include "HonorarDialoge.h"
#include "PdfText.h"
#include "Tastatur.h"
#include "TempDir.h"
#include "dervint/Format.h"
#include "dervint_qt/DatumEdit.h"
#include "dolmar/Dolmar.h"
#include "dolmar/Mandant.h"
#include "mfc/UiService.h"
#include "tolvane/SteuernStoreList.h"

namespace {

const PtDate kHeute(2026, 12, 15);

struct UebernahmeFall {
    const char* name;
    std::vector<TGegenstandswert> werte;
    PtDate tag;
    std::vector<dolmar::AbrechnungsWert> erwartet;  // oid and origin not compared
    const char* rechnung;
};
void PrintTo(const UebernahmeFall& f, std::ostream* os) { *os << f.name; }

const UebernahmeFall kUebernahmen[] = {
    {"SchenkungMitGesondertemWert",
     {{130, 500000, PtDate(2026, 3, 1), "Kind, Karl Stichtag: 01.03.2026", 100}, {71, 200000, PtDate(2026, 3, 1), "Haus", 101}},
     kHeute,
     {{0, kHeute, "Anfertigung der Schenkungsteuererklärung: Kind, Karl Stichtag: 01.03.2026", 500000, 1940.40, "", ""},
      {0, kHeute, "Gesondert ermittelter Wert: Haus", 200000, 0, "", ""}},
     "Tabelle A bis 500 000 Euro 3 234, 6/10 = 1 940,40; the separately valued house gets no fee of its own here"},
    {"TagNichtHinterlegt",
     {{130, 500000, PtDate(2019, 3, 1), "Kind, Karl", 100}},
     PtDate(2020, 6, 1),
     {{0, PtDate(2020, 6, 1), "Anfertigung der Schenkungsteuererklärung: Kind, Karl", 500000, 0, "", ""}},
     "Tabelle A is not held for 01.06.2020 (held from 1.7.2020): the fee stays 0 to be typed"},
    {"DMUmgerechnet",
     {{130, 977915, PtDate(2001, 3, 1), "Kind, Karl", 100, false}, {71, 19558.30, PtDate(2001, 3, 1), "Haus", 101, false}},
     kHeute,
     {{0, kHeute, "Anfertigung der Schenkungsteuererklärung: Kind, Karl", 500000, 1940.40, "", ""},
      {0, kHeute, "Gesondert ermittelter Wert: Haus", 10000, 0, "", ""}},
     "a gift of 2001 kept in DM: 977 915 DM / 1,95583 = 500 000,00 Euro, 6/10 of 3 234 = 1 940,40; 19 558,30 DM = 10 000,00 Euro"},
    {"NichtsZuAbrechnen",
     {{130, 0, kHeute, "", 100}, {71, 0, kHeute, "Haus", 101}},
     kHeute,
     {},
     "a declaration not yet filled in: both values 0, nothing to bill, no position of 0,00"},
};

class HonorarUebernahme : public ::testing::TestWithParam<UebernahmeFall> {};

TEST_P(HonorarUebernahme, Positionen) {
    const UebernahmeFall& f = GetParam();
    std::vector<dolmar::AbrechnungsWert> liste;
    const ::HonorarUebernahme u = UebernimmGegenstandswerte(liste, f.werte, kStBVVSchenkungsteuer, f.tag);
    SCOPED_TRACE(f.rechnung);
    EXPECT_EQ(u.neu, static_cast<int>(f.erwartet.size()));
    ASSERT_EQ(liste.size(), f.erwartet.size());
    for (size_t i = 0; i < liste.size(); ++i) {
        dolmar::AbrechnungsWert w = liste[i];
        w.herkunft.clear();
        EXPECT_EQ(w, f.erwartet[i]) << i << ": " << liste[i].taetigkeit << " " << liste[i].gebuehr;
    }
}
INSTANTIATE_TEST_SUITE_P(Faelle, HonorarUebernahme, ::testing::ValuesIn(kUebernahmen),
                         [](const auto& i) { return std::string(i.param.name); });

// A second hand-over after a new computation changes the fee basis of the position it made and
// keeps what the user changed; a value handed over for the first time is added.
TEST(HonorarUebernahmeZweimal, AktualisiertStattZwilling) {
    std::vector<dolmar::AbrechnungsWert> liste;
    UebernimmGegenstandswerte(liste, {{130, 500000, kHeute, "Kind", 100}}, kStBVVSchenkungsteuer, kHeute);
    liste[0].gebuehr = 2000;
    liste[0].bearbeiter = "Meier";
    const ::HonorarUebernahme u = UebernimmGegenstandswerte(liste, {{130, 550000, kHeute, "Kind", 100}, {71, 1000, kHeute, "Bild", 101}},
                                                            kStBVVSchenkungsteuer, kHeute);
    EXPECT_EQ(u.neu, 1);
    EXPECT_EQ(u.aktualisiert, 1);
    ASSERT_EQ(liste.size(), 2u);
    EXPECT_DOUBLE_EQ(liste[0].gegenstandswert, 550000);
    EXPECT_DOUBLE_EQ(liste[0].gebuehr, 2000);
    EXPECT_EQ(liste[0].bearbeiter, "Meier");
}

class HonorarFenster : public ::testing::Test {
protected:
    void SetUp() override {
        GetGlobalStoreList()->Clear();
        // The office's settings (app.ini) come from the test's folder, never the user's.
        setenv("XDG_CONFIG_HOME", m_Dir.Path().c_str(), 1);
        ASSERT_TRUE(m_Db.Open(m_Dir.Path() + "/mandanten.kvdb").ok());
        m_pMandant = dolmar::CreateMandant(&m_Db, 4711, "Muster", 0);
        ASSERT_NE(m_pMandant, nullptr);
        UiService::Set(&m_Ui);
    }
    void TearDown() override {
        UiService::Set(nullptr);
        GetGlobalStoreList()->Clear();
        m_Db.Close();
        unsetenv("XDG_CONFIG_HOME");
    }
    void Einstellungen(const std::string& inhalt) {
        std::filesystem::create_directories(m_Dir.Path() + "/varnel");
        std::ofstream(m_Dir.Path() + "/varnel/app.ini") << inhalt;
    }
    std::vector<dolmar::AbrechnungsWert> Gespeichert() {
        std::vector<dolmar::AbrechnungsWert> l;
        EXPECT_TRUE(dolmar::LiesAbrechnungspositionen(m_pMandant, l).ok());
        return l;
    }
    // Tab until the control named `name` has the focus (at most once round the window).
    static bool TabBis(const char* name) {
        for (int i = 0; i < 12; ++i) {
            QWidget* w = QApplication::focusWidget();
            if (w && w->objectName() == name) return true;
            QTest::keyClick(w, Qt::Key_Tab);
            QApplication::processEvents();
        }
        return false;
    }
    // Types `text` into the current cell (the first key opens its editor), ends it with Enter and
    // moves to the next cell with the arrow key.
    static void Zelle(const QString& text, bool weiter = true) {
        kvtest::TippeInsFokus(text);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
        if (weiter) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    }
    // A new row typed with the keyboard: day, activity, fee basis 0, `gebuehr`, the actual costs
    // `entgelte` (empty: the cell is passed by, the lump sum), "Meier".
    void NeuePosition(AbrechnungspositionenDialog& dlg, const QString& gebuehr, const QString& entgelte = {}) {
        dlg.show();
        QApplication::setActiveWindow(&dlg);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
        ASSERT_TRUE(TabBis("Neu"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QApplication::processEvents();
        // The editor of the new row's day is open with today: its text replaced.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        Zelle("01.12.2026");
        Zelle("Besprechung");
        Zelle("0");
        Zelle(gebuehr);
        if (entgelte.isEmpty())
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        else
            Zelle(entgelte);
        Zelle("Meier", false);
    }

    kvtest::TempDir m_Dir{"kvtest"};
    PtBase m_Db;
    Mandant* m_pMandant = nullptr;
    ScriptedUi m_Ui;
};

TEST_F(HonorarFenster, PositionMitTastaturAnlegenUndSpeichern) {
    std::vector<dolmar::AbrechnungsWert> liste;
    UebernimmGegenstandswerte(liste, {{130, 500000, kHeute, "Kind, Karl", 100}}, kStBVVSchenkungsteuer, kHeute);
    AbrechnungspositionenDialog dlg(nullptr, m_pMandant, liste, "Mandant 4711 Muster");
    NeuePosition(dlg, "120,50");
    if (HasFatalFailure()) return;
    auto* tabelle = dlg.findChild<QTableWidget*>("Positionen");
    ASSERT_EQ(tabelle->rowCount(), 2);
    EXPECT_EQ(tabelle->item(0, 3)->text(), "1.940,40");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // the dialog's default button
    QApplication::processEvents();
    EXPECT_EQ(dlg.result(), QDialog::Accepted) << (m_Ui.m_Shown.empty() ? "" : m_Ui.m_Shown.back());
    const std::vector<dolmar::AbrechnungsWert> l = Gespeichert();
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].taetigkeit, "Besprechung");  // by day
    EXPECT_EQ(l[0].datum, PtDate(2026, 12, 1));
    EXPECT_DOUBLE_EQ(l[0].gebuehr, 120.5);
    EXPECT_EQ(l[0].bearbeiter, "Meier");
    EXPECT_DOUBLE_EQ(l[1].gebuehr, 1940.4);
}

// Runs `tun` in a forked process (a second workstation) on its own session of the file; true
// when it reported success.
bool ImAnderenProzess(const std::string& pfad, const std::function<bool(PtBase&)>& tun) {
    const pid_t pid = fork();
    if (pid == 0) {
        bool ok = false;
        {
            PtBase db;
            ok = db.Open(pfad, PtBase::kOpenExisting).ok() && tun(db);
            db.Close();
        }
        _exit(ok ? 0 : 1);
    }
    int status = -1;
    if (pid < 0 || waitpid(pid, &status, 0) != pid) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Two workstations: the positions window is open with the client's stored position (fee 100);
// a second process sets that fee to 150, deletes the position, or adds one of its own (fee 200 on
// 20.12.); this window adds a row of 120,50 and presses OK. It says so, and the answers decide;
// the other's save is never written over unasked, nor a deleted position brought back, nor an
// added one dropped: it is named and kept unless the user chooses to delete it.
enum class Anderer { kAendert, kLoescht, kFuegtHinzu };
struct PositionenPlatzFall {
    const char* name;
    Anderer anderer;
    std::deque<int> wahl;        // the buttons chosen in the questions
    size_t fragen;               // questions asked
    bool offen;                  // the window is still open afterwards
    std::vector<double> danach;  // the stored fees afterwards, by day
    friend void PrintTo(const PositionenPlatzFall& f, std::ostream* os) { *os << f.name; }
};

const PositionenPlatzFall kPositionenPlatz[] = {
    {"GeaendertNeuLaden", Anderer::kAendert, {0}, 1, true, {150}},
    {"GeaendertUeberschreiben", Anderer::kAendert, {1}, 1, false, {120.5, 100}},
    {"GeaendertAbbrechen", Anderer::kAendert, {2}, 1, true, {150}},
    {"GeloeschtUeberschreibenWiederAnlegen", Anderer::kLoescht, {1, 0}, 2, false, {120.5, 100}},
    {"GeloeschtUeberschreibenWeglassen", Anderer::kLoescht, {1, 1}, 2, false, {120.5}},
    {"GeloeschtNeuLaden", Anderer::kLoescht, {0}, 1, true, {}},
    {"HinzugefuegtUeberschreibenBehalten", Anderer::kFuegtHinzu, {1, 0}, 2, false, {120.5, 100, 200}},
    {"HinzugefuegtUeberschreibenLoeschen", Anderer::kFuegtHinzu, {1, 1}, 2, false, {120.5, 100}},
    {"HinzugefuegtUeberschreibenAbbrechen", Anderer::kFuegtHinzu, {1, 2}, 2, true, {100, 200}},
    {"HinzugefuegtNeuLaden", Anderer::kFuegtHinzu, {0}, 1, true, {100, 200}},
};

class PositionenZweiterPlatz : public HonorarFenster, public ::testing::WithParamInterface<PositionenPlatzFall> {};

TEST_P(PositionenZweiterPlatz, Fall) {
    const PositionenPlatzFall& f = GetParam();
    ASSERT_TRUE(dolmar::SchreibeAbrechnungspositionen(m_pMandant, {{0, PtDate(2026, 12, 10), "Erklärung", 0, 100, "", ""}}).ok());
    const std::vector<dolmar::AbrechnungsWert> gelesen = Gespeichert();
    ASSERT_EQ(gelesen.size(), 1u);
    AbrechnungspositionenDialog dlg(nullptr, m_pMandant, gelesen, "Mandant 4711 Muster");
    const PtOid mandant = m_pMandant->GetOid();
    ASSERT_TRUE(ImAnderenProzess(m_Db.GetPath(), [&](PtBase& db) {
        auto* dort = dynamic_cast<Mandant*>(db.Get(mandant));
        std::vector<dolmar::AbrechnungsWert> l;
        if (!dort || !dolmar::LiesAbrechnungspositionen(dort, l).ok() || l.size() != 1) return false;
        const std::vector<dolmar::AbrechnungsWert> vorher = l;
        if (f.anderer == Anderer::kLoescht)
            l.clear();
        else if (f.anderer == Anderer::kAendert)
            l[0].gebuehr = 150;
        else
            l.push_back({0, PtDate(2026, 12, 20), "Nachtrag", 0, 200, "Schulz", ""});
        return dolmar::SchreibeAbrechnungspositionen(dort, l, &vorher).ok();
    }));
    NeuePosition(dlg, "120,50");
    if (HasFatalFailure()) return;
    m_Ui.m_AuswahlIndex = f.wahl;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // the dialog's default button
    QApplication::processEvents();
    ASSERT_EQ(m_Ui.m_AuswahlKnoepfe.size(), f.fragen);
    EXPECT_EQ(m_Ui.m_AuswahlKnoepfe[0], (std::vector<std::string>{"Neu laden", "Überschreiben", "Abbrechen"}));
    const char* const was[] = {"geändert).", "gelöscht).", "hinzugefügt)."};
    EXPECT_EQ(
        m_Ui.m_Shown[0].rfind(std::string("Die Abrechnungspositionen wurden inzwischen von einem anderen Benutzer geändert (1 Position ") +
                                  was[static_cast<int>(f.anderer)],
                              0),
        0u)
        << m_Ui.m_Shown[0];
    if (f.fragen == 2 && f.anderer == Anderer::kLoescht) {
        EXPECT_EQ(m_Ui.m_AuswahlKnoepfe[1], (std::vector<std::string>{"Wieder anlegen", "Weglassen", "Abbrechen"}));
        EXPECT_EQ(m_Ui.m_Shown[1].rfind("1 Position dieses Fensters wurde inzwischen von einem anderen Benutzer gelöscht.", 0), 0u);
    }
    if (f.fragen == 2 && f.anderer == Anderer::kFuegtHinzu) {
        // The row the other added is named; the answer that deletes it is never the default.
        EXPECT_EQ(m_Ui.m_AuswahlKnoepfe[1], (std::vector<std::string>{"Behalten", "Löschen", "Abbrechen"}));
        EXPECT_EQ(m_Ui.m_Shown[1].rfind("Ein anderer Benutzer hat inzwischen diese Position hinzugefügt:\n20.12.2026 Nachtrag, Gebühr "
                                        "200,00 Euro (Schulz)\n",
                                        0),
                  0u)
            << m_Ui.m_Shown[1];
    }
    EXPECT_EQ(dlg.isVisible(), f.offen);
    std::vector<double> gebuehren;
    for (const dolmar::AbrechnungsWert& w : Gespeichert()) gebuehren.push_back(w.gebuehr);
    EXPECT_EQ(gebuehren, f.danach);
    // Reloaded: the window shows what is stored.
    if (f.offen && f.wahl.front() == 0) {
        auto* tabelle = dlg.findChild<QTableWidget*>("Positionen");
        ASSERT_EQ(tabelle->rowCount(), static_cast<int>(f.danach.size()));
        for (size_t i = 0; i < f.danach.size(); ++i)
            EXPECT_EQ(tabelle->item(static_cast<int>(i), 3)->text().toStdString(), dervint::FormatZahl(f.danach[i], 2));
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, PositionenZweiterPlatz, ::testing::ValuesIn(kPositionenPlatz),
                         [](const ::testing::TestParamInfo<PositionenPlatzFall>& i) { return std::string(i.param.name); });

TEST_F(HonorarFenster, FalscherBetragWirdGemeldetUndNichtsGeschrieben) {
    AbrechnungspositionenDialog dlg(nullptr, m_pMandant, {}, "Mandant 4711 Muster");
    NeuePosition(dlg, "zwölf");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(dlg.isVisible());
    ASSERT_FALSE(m_Ui.m_Shown.empty());
    EXPECT_EQ(m_Ui.m_Shown.back(), "Zeile 1: \"zwölf\" ist kein Betrag.");
    EXPECT_TRUE(Gespeichert().empty());
    // Escape asks about the typed row: Abbrechen keeps the window with it, Nein closes without a
    // change.
    m_Ui.m_Shown.clear();
    m_Ui.m_Answers = {IDCANCEL, IDNO};
    QTest::keyClick(&dlg, Qt::Key_Escape);
    EXPECT_TRUE(dlg.isVisible());
    QTest::keyClick(&dlg, Qt::Key_Escape);
    EXPECT_FALSE(dlg.isVisible());
    ASSERT_EQ(m_Ui.m_Shown.size(), 2u);
    EXPECT_EQ(m_Ui.m_Shown[0].rfind("In „Abrechnungspositionen“ sind Änderungen noch nicht gespeichert.", 0), 0u) << m_Ui.m_Shown[0];
    EXPECT_TRUE(Gespeichert().empty());
}

// The Abbrechen button keeps nothing and asks nothing; the window's own close with nothing changed
// asks nothing either.
TEST_F(HonorarFenster, AbbrechenVerwirftOhneFrage) {
    AbrechnungspositionenDialog dlg(nullptr, m_pMandant, {}, "Mandant 4711 Muster");
    NeuePosition(dlg, "12,00");
    m_Ui.m_Shown.clear();
    QPushButton* abbrechen = nullptr;
    for (QPushButton* b : dlg.findChildren<QPushButton*>())
        if (b->text() == "Abbrechen") abbrechen = b;
    ASSERT_NE(abbrechen, nullptr);
    abbrechen->click();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_TRUE(m_Ui.m_Shown.empty());
    EXPECT_TRUE(Gespeichert().empty());
    AbrechnungspositionenDialog leer(nullptr, m_pMandant, {}, "Mandant 4711 Muster");
    leer.show();
    leer.close();
    EXPECT_FALSE(leer.isVisible());
    EXPECT_TRUE(m_Ui.m_Shown.empty());
}

// Actual costs the positions window would refuse are refused by the proposal too, by the same
// check: three places after the comma, and costs whose bill lies beyond the largest amount
// (1.940,40 fee + 999.999.999.999,99 costs, 19 % VAT: above 999.999.999.999,99 gross).
TEST_F(HonorarFenster, GebuehrenvorschlagPrueftEntgelteWieDiePositionen) {
    const struct {
        const char* text;
        const char* beginn;
    } faelle[] = {
        {"12,345",
         "Kein Gebührenvorschlag: Die tatsächlichen Entgelte \"12,345\" sind kein Betrag in Euro und Cent (höchstens zwei "
         "Nachkommastellen)."},
        {"999.999.999.999,99", "Kein Gebührenvorschlag: Die Positionen ergeben eine Rechnung über "},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        GebuehrenvorschlagDialog dlg(nullptr, m_pMandant, kStBVVSchenkungsteuer, {130, 500000, kHeute, "Kind, Karl", 100}, kHeute);
        dlg.show();
        QApplication::setActiveWindow(&dlg);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
        QTest::keyClick(&dlg, Qt::Key_T, Qt::AltModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QTest::keyClick(&dlg, Qt::Key_E, Qt::AltModifier);
        auto* auslagen = dlg.findChild<QLineEdit*>("Auslagen");
        ASSERT_EQ(QApplication::focusWidget(), auslagen);
        QTest::keyClicks(auslagen, QString::fromUtf8(f.text));
        const std::string text = dlg.findChild<QLabel*>("Vorschlag")->text().toStdString();
        EXPECT_EQ(text.rfind(f.beginn, 0), 0u) << text;
        EXPECT_FALSE(dlg.findChild<QPushButton*>("Uebernehmen")->isEnabled());
        m_Ui.m_Answers = {IDNO};
        dlg.reject();
    }
    EXPECT_TRUE(Gespeichert().empty());
}

// The fee proposal changed and not kept: its close asks; Ja keeps it as a billing position.
TEST_F(HonorarFenster, GeaenderterGebuehrenvorschlagFragtBeimSchliessen) {
    GebuehrenvorschlagDialog dlg(nullptr, m_pMandant, kStBVVSchenkungsteuer, {130, 500000, kHeute, "Kind, Karl", 100}, kHeute);
    dlg.show();
    QApplication::setActiveWindow(&dlg);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    auto* zehntel = dlg.findChild<QSpinBox*>("Zehntel");
    QTest::keyClick(&dlg, Qt::Key_G, Qt::AltModifier);
    QTest::keyClick(zehntel, Qt::Key_Up);
    m_Ui.m_Shown.clear();
    m_Ui.m_Answers = {IDCANCEL, IDYES};
    dlg.close();
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_TRUE(Gespeichert().empty());
    QTest::keyClick(&dlg, Qt::Key_Escape);
    EXPECT_FALSE(dlg.isVisible());
    ASSERT_GE(m_Ui.m_Shown.size(), 2u);
    EXPECT_EQ(m_Ui.m_Shown[0].rfind("Der geänderte Gebührenvorschlag ist nicht als Abrechnungsposition übernommen.", 0), 0u)
        << m_Ui.m_Shown[0];
    const std::vector<dolmar::AbrechnungsWert> l = Gespeichert();
    ASSERT_EQ(l.size(), 1u);
    // 3 234 (Tabelle A, 500 000 Euro) x 7/10 = 2 263,80.
    EXPECT_DOUBLE_EQ(l[0].gebuehr, 2263.80);
}

// What the bill could not show as typed is refused with the row and cell named, and nothing is
// written: a fee with three places, a text with a control character (pasted), and rows whose
// bill lies beyond the largest amount.
TEST_F(HonorarFenster, WasDieRechnungNichtZeigenKannWirdNichtGespeichert) {
    struct Fall {
        const char* name;
        QString gebuehr;
        const char* taetigkeit;  // null: as typed
        const char* meldung;
    };
    const Fall faelle[] = {
        {"dreiStellen", "12,345", nullptr, "Zeile 1: \"12,345\" ist kein Betrag in Euro und Cent (höchstens zwei Nachkommastellen)."},
        {"steuerzeichen", "12,00", "Bespre\tchung", "Zeile 1: \"Bespre\tchung\" ist keine Tätigkeit: der Text enthält Steuerzeichen"},
        // 999.999.999.999,99 + 20 lump sum (§ 16 StBVV) = 1.000.000.000.019,99 net, 19 % VAT
        // 190.000.000.003,80, gross 1.190.000.000.023,79
        {"summeZuGross", "999.999.999.999,99", nullptr,
         "Die Positionen ergeben eine Rechnung über 1.190.000.000.023,79 Euro brutto; der größte Betrag ist 999.999.999.999,99 Euro."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        m_Ui.m_Shown.clear();
        AbrechnungspositionenDialog dlg(nullptr, m_pMandant, {}, "Mandant 4711 Muster");
        NeuePosition(dlg, f.gebuehr);
        if (HasFatalFailure()) return;
        auto* tabelle = dlg.findChild<QTableWidget*>("Positionen");
        if (f.taetigkeit) tabelle->item(0, 1)->setText(QString::fromUtf8(f.taetigkeit));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_TRUE(dlg.isVisible());
        ASSERT_FALSE(m_Ui.m_Shown.empty());
        EXPECT_EQ(m_Ui.m_Shown.back().rfind(f.meldung, 0), 0u) << m_Ui.m_Shown.back();
        EXPECT_TRUE(Gespeichert().empty());
        if (std::string(f.name) == "summeZuGross") {
            EXPECT_EQ(dlg.findChild<QLabel*>("Summen")->text().toStdString().rfind("Keine Rechnungssumme: Die Positionen ergeben", 0), 0u)
                << dlg.findChild<QLabel*>("Summen")->text().toStdString();
        }
        dlg.reject();
    }
}

TEST_F(HonorarFenster, GebuehrenvorschlagZehntelUndUebernahme) {
    GebuehrenvorschlagDialog dlg(nullptr, m_pMandant, kStBVVSchenkungsteuer, {130, 500000, kHeute, "Kind, Karl", 100}, kHeute);
    dlg.show();
    QApplication::setActiveWindow(&dlg);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    auto* text = dlg.findChild<QLabel*>("Vorschlag");
    auto* zehntel = dlg.findChild<QSpinBox*>("Zehntel");
    EXPECT_NE(text->text().indexOf("Gebühr 6/10: 1.940,40 Euro"), -1) << text->text().toStdString();
    // Alt+G to the tenths, two steps up: 3 234 x 0,8 = 2 587,20.
    QTest::keyClick(&dlg, Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), zehntel);
    QTest::keyClick(zehntel, Qt::Key_Up);
    QTest::keyClick(zehntel, Qt::Key_Up);
    EXPECT_DOUBLE_EQ(dlg.Vorschlag().gebuehr, 2587.20);
    EXPECT_NE(text->text().indexOf("Gebühr 8/10: 2.587,20 Euro"), -1) << text->text().toStdString();
    // Up again stops at the frame's end.
    for (int i = 0; i < 5; ++i) QTest::keyClick(zehntel, Qt::Key_Up);
    EXPECT_EQ(dlg.Vorschlag().zehntel, 10);
    // On to "Als Abrechnungsposition übernehmen" and press it.
    ASSERT_TRUE(TabBis("Uebernehmen"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    const std::vector<dolmar::AbrechnungsWert> l = Gespeichert();
    ASSERT_EQ(l.size(), 1u);
    EXPECT_DOUBLE_EQ(l[0].gebuehr, 3234);
    EXPECT_EQ(l[0].taetigkeit, "Anfertigung der Schenkungsteuererklärung: Kind, Karl (10/10)");
}

// A proposal whose frame is taken from a later state of § 24 (Nr. 12 before 1.7.2025 is not held)
// says so on the position kept from it. Fee worked by hand: Tabelle A (1.7.2020) bis 500 000 Euro
// 3 051, frame 2/10 bis 10/10 of the 2025 text, 6/10 = 1 830,60.
TEST_F(HonorarFenster, VorlaeufigerVorschlagBleibtAlsPositionVorlaeufig) {
    GebuehrenvorschlagDialog dlg(nullptr, m_pMandant, kStBVVErbschaftsteuer, {130, 500000, kHeute, "Erbe, Emil", 100}, kHeute);
    dlg.show();
    QApplication::setActiveWindow(&dlg);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    dlg.findChild<dervint_qt::DatumEdit*>("Auftrag")->SetDatum(PtDate(2024, 5, 2));
    ASSERT_TRUE(dlg.Vorschlag().ok) << dlg.Vorschlag().fehler;
    EXPECT_TRUE(dlg.Vorschlag().vorlaeufig);
    EXPECT_NE(dlg.findChild<QLabel*>("Vorschlag")->text().indexOf("Vorläufig: § 24 Abs. 1 Nr. 12"), -1);
    ASSERT_TRUE(TabBis("Uebernehmen"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    const std::vector<dolmar::AbrechnungsWert> l = Gespeichert();
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].taetigkeit.rfind("Anfertigung der Erbschaftsteuererklärung", 0), 0u) << l[0].taetigkeit;
    const std::string ende = ": Erbe, Emil (6/10, vorläufig)";
    ASSERT_GE(l[0].taetigkeit.size(), ende.size());
    EXPECT_EQ(l[0].taetigkeit.substr(l[0].taetigkeit.size() - ende.size()), ende);
    EXPECT_DOUBLE_EQ(l[0].gebuehr, 1830.60);
}

// A return is billed once: the fee proposal kept and the hand-over of the declaration's values
// ("Erstellen Abrechnungspositionen"), in either order and more than once, leave one position of
// the declaration; the separately determined value keeps its own. Fee worked by hand: Tabelle A
// bis 500 000 Euro 3 234, 6/10 = 1 940,40 (proposal kept as it opens).
TEST_F(HonorarFenster, ErklaerungWirdEinmalAbgerechnet) {
    const std::vector<TGegenstandswert> werte = {{130, 500000, kHeute, "Kind, Karl Stichtag: 01.03.2026", 100},
                                                 {71, 200000, kHeute, "Haus", 101}};
    auto vorschlag = [&] {
        GebuehrenvorschlagDialog dlg(nullptr, m_pMandant, kStBVVSchenkungsteuer, werte.front(), kHeute);
        dlg.show();
        QApplication::setActiveWindow(&dlg);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
        ASSERT_TRUE(TabBis("Uebernehmen"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    };
    auto erstellen = [&] {
        std::vector<dolmar::AbrechnungsWert> liste;
        ASSERT_TRUE(dolmar::LiesAbrechnungspositionen(m_pMandant, liste).ok());
        UebernimmGegenstandswerte(liste, werte, kStBVVSchenkungsteuer, kHeute);
        AbrechnungspositionenDialog dlg(nullptr, m_pMandant, liste, "Mandant 4711 Muster");
        dlg.show();
        QApplication::setActiveWindow(&dlg);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
        ASSERT_EQ(dlg.result(), QDialog::Accepted);
    };
    const struct {
        const char* name;
        std::vector<std::function<void()>> schritte;
        const char* letzteMeldung;
    } faelle[] = {
        {"VorschlagDannErstellen", {vorschlag, erstellen}, "Die Gebühr von 1.940,40 Euro wurde als Abrechnungsposition übernommen."},
        {"ErstellenDannVorschlag",
         {erstellen, vorschlag},
         "Die Erklärung hat bereits eine Abrechnungsposition; sie wurde auf die Gebühr von 1.940,40 Euro geändert."},
        {"ZweimalVorschlagDannErstellen",
         {vorschlag, vorschlag, erstellen, erstellen},
         "Die Erklärung hat bereits eine Abrechnungsposition; sie wurde auf die Gebühr von 1.940,40 Euro geändert."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(dolmar::SchreibeAbrechnungspositionen(m_pMandant, {}).ok());
        m_Ui.m_Shown.clear();
        for (const auto& s : f.schritte) {
            s();
            if (HasFatalFailure()) return;
        }
        const std::vector<dolmar::AbrechnungsWert> l = Gespeichert();
        ASSERT_EQ(l.size(), 2u);
        int erklaerung = 0;
        for (const dolmar::AbrechnungsWert& w : l) {
            if (w.taetigkeit.rfind("Gesondert ermittelter Wert: Haus", 0) == 0) {
                EXPECT_DOUBLE_EQ(w.gebuehr, 0);
                continue;
            }
            ++erklaerung;
            EXPECT_DOUBLE_EQ(w.gegenstandswert, 500000);
            EXPECT_DOUBLE_EQ(w.gebuehr, 1940.40);
        }
        EXPECT_EQ(erklaerung, 1);
        ASSERT_FALSE(m_Ui.m_Shown.empty());
        EXPECT_EQ(m_Ui.m_Shown.back(), f.letzteMeldung);
    }
}

// A date is stored as typed, whichever way it is typed: in the fee proposal's "Auftrag vom" and
// in the date cell of the billing list. Each row types over the whole field with the keyboard and
// reads back the date kept as the billing position's date. The window opens on 16.12.2026: the
// platform's date edit once kept that day when "15.05.2024" was typed (16.05.2024). A year of two
// digits is refused with a word, never completed by a guessed century.
struct DatumFall {
    const char* name;
    const char* getippt;
    Qt::Key taste;       // pressed after the text (Qt::Key_unknown: none)
    PtDate gespeichert;  // the empty date: refused, nothing stored
    friend void PrintTo(const DatumFall& f, std::ostream* os) { *os << f.name; }
};
const DatumFall kDatumFaelle[] = {
    {"MitPunkten", "15.05.2024", Qt::Key_unknown, PtDate(2024, 5, 15)}, {"OhnePunkte", "15052024", Qt::Key_unknown, PtDate(2024, 5, 15)},
    {"Einstellig", "15.5.2024", Qt::Key_unknown, PtDate(2024, 5, 15)},  {"PfeilHoch", "14.05.2024", Qt::Key_Up, PtDate(2024, 5, 15)},
    {"BildAb", "15.06.2024", Qt::Key_PageDown, PtDate(2024, 5, 15)},    {"ZweistelligesJahr", "15.5.24", Qt::Key_unknown, PtDate()},
};
class HonorarDatum : public HonorarFenster, public ::testing::WithParamInterface<DatumFall> {};

TEST_P(HonorarDatum, GebuehrenvorschlagAuftragVom) {
    const DatumFall& f = GetParam();
    const PtDate oeffnet(2026, 12, 16);
    GebuehrenvorschlagDialog dlg(nullptr, m_pMandant, kStBVVSchenkungsteuer, {130, 500000, oeffnet, "Kind, Karl", 100}, oeffnet);
    dlg.show();
    QApplication::setActiveWindow(&dlg);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    QTest::keyClick(&dlg, Qt::Key_V, Qt::AltModifier);  // "Auftrag &vom"
    ASSERT_EQ(QApplication::focusWidget(), dlg.findChild<QWidget*>("Auftrag"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    kvtest::TippeInsFokus(QString::fromUtf8(f.getippt));
    if (f.taste != Qt::Key_unknown) QTest::keyClick(QApplication::focusWidget(), f.taste);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QApplication::processEvents();
    auto* uebernehmen = dlg.findChild<QPushButton*>("Uebernehmen");
    const std::string text = dlg.findChild<QLabel*>("Vorschlag")->text().toStdString();
    if (f.gespeichert.IsEmpty()) {
        EXPECT_FALSE(uebernehmen->isEnabled());
        EXPECT_NE(text.find("vierstellig"), std::string::npos) << text;
        EXPECT_TRUE(Gespeichert().empty());
        return;
    }
    ASSERT_TRUE(uebernehmen->isEnabled()) << text;
    ASSERT_TRUE(TabBis("Uebernehmen"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    const std::vector<dolmar::AbrechnungsWert> l = Gespeichert();
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].datum, f.gespeichert) << dervint::FormatDatum(l[0].datum);
}

TEST_P(HonorarDatum, AbrechnungspositionDatumszelle) {
    const DatumFall& f = GetParam();
    if (f.taste != Qt::Key_unknown) GTEST_SKIP() << "a cell has no date keys";
    AbrechnungspositionenDialog dlg(nullptr, m_pMandant, {}, "Mandant 4711 Muster");
    dlg.show();
    QApplication::setActiveWindow(&dlg);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    ASSERT_TRUE(TabBis("Neu"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QApplication::processEvents();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    Zelle(QString::fromUtf8(f.getippt));
    Zelle("Besprechung", false);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // the dialog's default button
    QApplication::processEvents();
    if (f.gespeichert.IsEmpty()) {
        EXPECT_TRUE(dlg.isVisible());
        ASSERT_FALSE(m_Ui.m_Shown.empty());
        EXPECT_EQ(m_Ui.m_Shown.back(), "Zeile 1: \"" + std::string(f.getippt) + "\" ist kein Datum (TT.MM.JJJJ).");
        EXPECT_TRUE(Gespeichert().empty());
        return;
    }
    EXPECT_EQ(dlg.result(), QDialog::Accepted) << (m_Ui.m_Shown.empty() ? "" : m_Ui.m_Shown.back());
    const std::vector<dolmar::AbrechnungsWert> l = Gespeichert();
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].datum, f.gespeichert) << dervint::FormatDatum(l[0].datum);
}
INSTANTIATE_TEST_SUITE_P(Eingaben, HonorarDatum, ::testing::ValuesIn(kDatumFaelle),
                         [](const auto& i) { return std::string(i.param.name); });

// The proposal opens at a size that shows its whole text: the check box's words and every line of
// a provisional proposal (its first line and the "Vorläufig" lines were once cut off).
TEST_F(HonorarFenster, GebuehrenvorschlagZeigtDenGanzenText) {
    const PtDate auftrag(2024, 5, 2);  // Nr. 12 before 1.7.2025: the frame from the later text, marked
    GebuehrenvorschlagDialog dlg(nullptr, m_pMandant, kStBVVErbschaftsteuer, {130, 977915, auftrag, "Erbe, Emil", 100}, auftrag);
    dlg.show();
    QApplication::setActiveWindow(&dlg);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    QApplication::processEvents();
    auto* text = dlg.findChild<QLabel*>("Vorschlag");
    ASSERT_NE(text->text().indexOf(QString::fromUtf8("Vorläufig")), -1) << text->text().toStdString();
    EXPECT_GE(text->height(), text->heightForWidth(text->width())) << text->text().toStdString();
    EXPECT_TRUE(dlg.rect().contains(text->geometry()));
    for (QAbstractButton* b : dlg.findChildren<QAbstractButton*>()) EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
    for (QLabel* l : dlg.findChildren<QLabel*>())
        if (!l->wordWrap()) {
            EXPECT_GE(l->width(), l->sizeHint().width()) << l->text().toStdString();
        }
    // The window fits on the screen it opens on.
    EXPECT_LE(dlg.frameGeometry().height(), dlg.screen()->availableGeometry().height());
}

TEST_F(HonorarFenster, GebuehrenvorschlagFuerNichtHinterlegtenTag) {
    GebuehrenvorschlagDialog dlg(nullptr, m_pMandant, kStBVVSchenkungsteuer, {130, 500000, kHeute, "Kind, Karl", 100}, kHeute);
    dlg.show();
    dlg.findChild<dervint_qt::DatumEdit*>("Auftrag")->SetDatum(PtDate(2020, 6, 30));
    EXPECT_FALSE(dlg.Vorschlag().ok);
    EXPECT_EQ(dlg.findChild<QLabel*>("Vorschlag")->text().toStdString(),
              "Kein Gebührenvorschlag: StBVV: für einen Auftrag vom 30.06.2020 ist die damals geltende Tabelle A nicht hinterlegt "
              "(hinterlegt ab 01.07.2020).");
    EXPECT_FALSE(dlg.findChild<QPushButton*>("Uebernehmen")->isEnabled());
    EXPECT_FALSE(dlg.findChild<QPushButton*>("Drucken")->isEnabled());
}

// Actual costs that are no amount: the proposal says why in one sentence with one full stop (the
// reason is a sentence of its own and once had a second one added).
TEST_F(HonorarFenster, GebuehrenvorschlagOhneBetragEndetMitEinemPunkt) {
    GebuehrenvorschlagDialog dlg(nullptr, m_pMandant, kStBVVSchenkungsteuer, {130, 500000, kHeute, "Kind, Karl", 100}, kHeute);
    dlg.show();
    QApplication::setActiveWindow(&dlg);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    ASSERT_TRUE(TabBis("Tatsaechlich"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    ASSERT_TRUE(TabBis("Auslagen"));
    QTest::keyClicks(QApplication::focusWidget(), "viel");
    EXPECT_FALSE(dlg.Vorschlag().ok);
    EXPECT_EQ(dlg.findChild<QLabel*>("Vorschlag")->text().toStdString(),
              "Kein Gebührenvorschlag: Die tatsächlichen Entgelte \"viel\" sind kein Betrag.");
    EXPECT_FALSE(dlg.findChild<QPushButton*>("Uebernehmen")->isEnabled());
}

// The words of `text` in `pdf`'s text in this order (other columns may stand between them where
// a long text wraps beside its amounts).
::testing::AssertionResult GanzGedruckt(const std::string& pdfText, const std::string& text) {
    std::vector<std::string> woerter;
    for (const QString& w : QString::fromStdString(text).split(' ', Qt::SkipEmptyParts)) woerter.push_back(w.toStdString());
    std::string fehlt;
    if (InReihenfolge(pdfText, woerter, &fehlt)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << fehlt << "\" of \"" << text << "\" missing";
}

// Every line of every page ends within the right margin (A4: 595 points, one inch margin).
void InnerhalbDerSeite(const std::string& pdf) {
    const int seiten = PdfSeitenzahl(pdf);
    ASSERT_GE(seiten, 1);
    for (int s = 1; s <= seiten; ++s)
        for (const PdfZeile& z : PdfZeilen(pdf, s)) EXPECT_LE(z.m_dRechts, 595.3 - 72 + 1) << "page " << s << ": " << z.m_Text;
}

// The proposal as a bill: the fee, the lump sum, net, 19 % VAT and gross; the actual costs typed
// instead; printed whole with its law in words. Worked by hand: 3 234 x 6/10 = 1 940,40; lump sum
// 20 % = 388,08, at most 20; 1 960,40 x 19 % = 372,476 -> 372,48; 2 332,88. With actual costs of
// 7,35: 1 947,75 x 19 % = 370,0725 -> 370,07; 2 317,82.
TEST_F(HonorarFenster, GebuehrenvorschlagAlsRechnungGedruckt) {
    const std::string lang =
        "Kind, Karl Friedrich Wilhelm von Hohenzollern-Sigmaringen, Schenkung des Grundstücks Musterstraße 12 "
        "in 12345 Musterstadt samt Inventar, Stichtag: 01.03.2026";
    GebuehrenvorschlagDialog dlg(nullptr, m_pMandant, kStBVVSchenkungsteuer, {130, 500000, kHeute, lang, 100}, kHeute);
    dlg.show();
    QApplication::setActiveWindow(&dlg);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    const QString text = dlg.findChild<QLabel*>("Vorschlag")->text();
    for (const char* zeile : {"Gebühr 6/10: 1.940,40 Euro", "Summe netto: 1.960,40 Euro", "Umsatzsteuer 19 % (§ 15 StBVV): 372,48 Euro",
                              "Gesamtbetrag brutto: 2.332,88 Euro", "Rechtsgrundlage: StBVV, Tabelle A in der Fassung ab 1.7.2025"})
        EXPECT_NE(text.indexOf(QString::fromUtf8(zeile)), -1) << zeile << "\n" << text.toStdString();
    // Tab to the choice of the actual costs, Space, Tab on, type them.
    ASSERT_TRUE(TabBis("Tatsaechlich"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    ASSERT_TRUE(TabBis("Auslagen"));
    QTest::keyClicks(QApplication::focusWidget(), "7,35");
    EXPECT_DOUBLE_EQ(dlg.Vorschlag().rechnung.auslagen, 7.35);
    EXPECT_DOUBLE_EQ(dlg.Vorschlag().rechnung.umsatzsteuer, 370.07);
    EXPECT_DOUBLE_EQ(dlg.Vorschlag().rechnung.brutto, 2317.82);
    const std::string pdf = m_Dir.Path() + "/vorschlag.pdf";
    m_Ui.m_Files.push_back(pdf);
    ASSERT_TRUE(TabBis("Drucken"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    ASSERT_FALSE(m_Ui.m_Shown.empty());
    EXPECT_EQ(m_Ui.m_Shown.back(), "Der Gebührenvorschlag wurde in die Datei " + pdf + " gedruckt.");
    const std::string gedruckt = PdfText(pdf);
    for (const std::string& t :
         {std::string("Gebührenvorschlag"), lang, std::string("Anfertigung der Schenkungsteuererklärung (§ 24 Abs. 1 Nr. 13 StBVV)"),
          // A text that wraps has its amount beside its first line: text and amount apart.
          std::string("Gegenstandswert: der Rohwert der Schenkung"), std::string("500.000,00 Euro"),
          std::string("646,80 Euro bis 3.234,00 Euro"),
          std::string("Entgelte für Post- und Telekommunikation, tatsächlich entstanden (§ 16 StBVV)"), std::string("7,35 Euro"),
          std::string("Summe netto 1.947,75 Euro"), std::string("Umsatzsteuer 19 % (§ 15 StBVV) 370,07 Euro"),
          std::string("Gesamtbetrag brutto 2.317,82 Euro"), std::string("Rechtsgrundlage: StBVV, Tabelle A in der Fassung ab 1.7.2025")})
        EXPECT_TRUE(GanzGedruckt(gedruckt, t)) << gedruckt;
    for (const char* verboten : {".csv", ".md", "Zeile", "copy", "Quelle"})
        EXPECT_EQ(gedruckt.find(verboten), std::string::npos) << verboten;
    InnerhalbDerSeite(pdf);
}

// Actual costs typed in the proposal go with the position kept from it: the positions window
// shows them beside the fee, bills them instead of the lump sum, on the window and on paper, and
// OK keeps them; the proposal kept again with the lump sum takes them off. Worked by hand: fee
// 3 234 x 6/10 = 1 940,40; with actual costs of 7,35 net 1 947,75, 19 % VAT 370,0725 -> 370,07,
// gross 2 317,82; the lump sum 20 % = 388,08, at most 20: net 1 960,40.
TEST_F(HonorarFenster, TatsaechlicheEntgelteGehenInDieAbrechnungsposition) {
    auto vorschlag = [&](const char* entgelte) {
        GebuehrenvorschlagDialog dlg(nullptr, m_pMandant, kStBVVSchenkungsteuer, {130, 500000, kHeute, "Kind, Karl", 100}, kHeute);
        dlg.show();
        QApplication::setActiveWindow(&dlg);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
        if (entgelte) {
            ASSERT_TRUE(TabBis("Tatsaechlich"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
            ASSERT_TRUE(TabBis("Auslagen"));
            QTest::keyClicks(QApplication::focusWidget(), entgelte);
        }
        ASSERT_TRUE(TabBis("Uebernehmen"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    };
    vorschlag("7,35");
    if (HasFatalFailure()) return;
    ASSERT_FALSE(m_Ui.m_Shown.empty());
    EXPECT_EQ(m_Ui.m_Shown.back(),
              "Die Gebühr von 1.940,40 Euro und tatsächliche Entgelte von 7,35 Euro wurden als Abrechnungsposition übernommen.");
    std::vector<dolmar::AbrechnungsWert> l = Gespeichert();
    ASSERT_EQ(l.size(), 1u);
    EXPECT_DOUBLE_EQ(l[0].gebuehr, 1940.40);
    EXPECT_EQ(l[0].entgelte, std::optional<double>(7.35));
    {
        AbrechnungspositionenDialog dlg(nullptr, m_pMandant, l, "Mandant 4711 Muster");
        dlg.show();
        QApplication::setActiveWindow(&dlg);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
        auto* tabelle = dlg.findChild<QTableWidget*>("Positionen");
        EXPECT_EQ(tabelle->horizontalHeaderItem(4)->text(), "Tatsächliche Entgelte");
        EXPECT_EQ(tabelle->item(0, 4)->text(), "7,35");
        EXPECT_EQ(dlg.findChild<QLabel*>("Summen")->text().toStdString(),
                  "Gebühren 1.940,40 Euro, Auslagen (§ 16 StBVV) 7,35 Euro, netto 1.947,75 Euro, Umsatzsteuer 19 % 370,07 Euro, brutto "
                  "2.317,82 Euro");
        const std::string pdf = m_Dir.Path() + "/entgelte.pdf";
        m_Ui.m_Files.push_back(pdf);
        ASSERT_TRUE(TabBis("Drucken"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        const std::string gedruckt = PdfText(pdf);
        for (const std::string& t : {std::string("Auslagen: tatsächliche Entgelte"), std::string("1.940,40 7,35 1.947,75 370,07 2.317,82"),
                                     std::string("Summe 1.940,40 7,35 1.947,75 370,07 2.317,82"),
                                     std::string("wo genannt, die tatsächlich entstandenen Entgelte.")})
            EXPECT_TRUE(GanzGedruckt(gedruckt, t)) << gedruckt;
        ASSERT_TRUE(TabBis("Positionen"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // the dialog's default button
        QApplication::processEvents();
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
    }
    EXPECT_EQ(Gespeichert(), l);
    // Kept again with the lump sum: the position bills the lump sum.
    vorschlag(nullptr);
    if (HasFatalFailure()) return;
    EXPECT_EQ(m_Ui.m_Shown.back(),
              "Die Erklärung hat bereits eine Abrechnungsposition; sie wurde auf die Gebühr von 1.940,40 Euro geändert.");
    l = Gespeichert();
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].entgelte, std::nullopt);
}

// Actual costs typed into a position's cell are billed instead of its lump sum and stored; a
// cell emptied again bills the lump sum. Worked by hand: 120,50 with actual costs of 3,10 net
// 123,60; the lump sum 24,10 -> at most 20: net 140,50.
TEST_F(HonorarFenster, TatsaechlicheEntgelteInDerZelle) {
    AbrechnungspositionenDialog dlg(nullptr, m_pMandant, {}, "Mandant 4711 Muster");
    NeuePosition(dlg, "120,50", "3,10");
    if (HasFatalFailure()) return;
    EXPECT_NE(dlg.findChild<QLabel*>("Summen")->text().indexOf("netto 123,60 Euro"), -1)
        << dlg.findChild<QLabel*>("Summen")->text().toStdString();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(dlg.result(), QDialog::Accepted) << (m_Ui.m_Shown.empty() ? "" : m_Ui.m_Shown.back());
    std::vector<dolmar::AbrechnungsWert> l = Gespeichert();
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].entgelte, std::optional<double>(3.10));
    AbrechnungspositionenDialog wieder(nullptr, m_pMandant, l, "Mandant 4711 Muster");
    wieder.findChild<QTableWidget*>("Positionen")->item(0, 4)->setText("");
    EXPECT_NE(wieder.findChild<QLabel*>("Summen")->text().indexOf("netto 140,50 Euro"), -1)
        << wieder.findChild<QLabel*>("Summen")->text().toStdString();
    wieder.accept();
    l = Gespeichert();
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].entgelte, std::nullopt);
}

// A value kept in DM is converted, never read as euro.
TEST_F(HonorarFenster, GebuehrenvorschlagAusDM) {
    GebuehrenvorschlagDialog dlg(nullptr, m_pMandant, kStBVVSchenkungsteuer, {130, 977915, PtDate(2001, 3, 1), "Kind", 100, false}, kHeute);
    dlg.show();
    EXPECT_EQ(dlg.findChild<QLabel*>("Gegenstand")->text().toStdString(), "Kind: 977.915,00 DM");
    const QString text = dlg.findChild<QLabel*>("Vorschlag")->text();
    EXPECT_NE(text.indexOf("in Euro umgerechnet (1,95583 DM = 1 Euro): 500.000,00 Euro"), -1) << text.toStdString();
    EXPECT_DOUBLE_EQ(dlg.Vorschlag().gebuehr, 1940.40);
}

// The billing positions' bill: each position with its lump sum (at most 20 Euro), net, VAT and
// gross, and their sums, on the window and on paper; under § 19 UStG no VAT. Worked by hand:
// 1 940,40 + 20 = 1 960,40; 120,50 + 20 % = 24,10 -> at most 20 -> 140,50; 80 + 16 = 96. Sum net
// 2 196,90; with 19 %: 372,48 + 26,70 + 18,24 = 417,42; gross 2 614,32.
TEST_F(HonorarFenster, PositionenMitRechnungGedruckt) {
    const std::string lang =
        "Anfertigung der Schenkungsteuererklärung: Kind, Karl Friedrich Wilhelm, Schenkung des Grundstücks "
        "Musterstraße 12 in 12345 Musterstadt mit Nebengebäuden, Stichtag: 01.03.2026 (6/10)";
    const std::vector<dolmar::AbrechnungsWert> liste = {{0, PtDate(2026, 12, 1), lang, 500000, 1940.40, "Meier", ""},
                                                        {0, PtDate(2026, 12, 2), "Besprechung", 0, 120.50, "", ""},
                                                        {0, PtDate(2026, 12, 3), "Schriftverkehr", 0, 80, "", ""}};
    const struct {
        const char* name;
        const char* ini;
        std::vector<std::string> gedruckt;
        const char* summen;
    } faelle[] = {
        {"Regelbesteuert",
         "",
         {"Brutto", "01.12.2026 " + lang + " (Meier)", "500.000,00 1.940,40 20,00 1.960,40 372,48 2.332,88",
          "Besprechung 0,00 120,50 20,00 140,50 26,70 167,20", "Schriftverkehr", "0,00 80,00 16,00 96,00 18,24 114,24",
          "Summe 2.140,90 56,00 2.196,90 417,42 2.614,32", "Umsatzsteuer nach § 15 StBVV."},
         "Gebühren 2.140,90 Euro, Auslagen (§ 16 StBVV) 56,00 Euro, netto 2.196,90 Euro, Umsatzsteuer 19 % 417,42 Euro, brutto 2.614,32 "
         "Euro"},
        {"Kleinunternehmer",
         "[Kanzlei]\nKleinunternehmer=1\n",
         {"Summe 2.140,90 56,00 2.196,90 0,00 2.196,90", "Keine Umsatzsteuer: Kleinunternehmer nach § 19 Abs. 1 UStG (§ 15 Satz 2 StBVV)."},
         "Gebühren 2.140,90 Euro, Auslagen (§ 16 StBVV) 56,00 Euro, netto 2.196,90 Euro, keine Umsatzsteuer (§ 19 UStG), brutto 2.196,90 "
         "Euro"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Einstellungen(f.ini);
        AbrechnungspositionenDialog dlg(nullptr, m_pMandant, liste, "Mandant 4711 Muster");
        dlg.show();
        QApplication::setActiveWindow(&dlg);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
        EXPECT_EQ(dlg.findChild<QLabel*>("Summen")->text().toStdString(), f.summen);
        const std::string pdf = m_Dir.Path() + "/positionen_" + f.name + ".pdf";
        m_Ui.m_Files.push_back(pdf);
        ASSERT_TRUE(TabBis("Drucken"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        ASSERT_FALSE(m_Ui.m_Shown.empty());
        EXPECT_EQ(m_Ui.m_Shown.back(), "Die Abrechnungspositionen wurden in die Datei " + pdf + " gedruckt.");
        const std::string gedruckt = PdfText(pdf);
        for (const std::string& t : f.gedruckt) EXPECT_TRUE(GanzGedruckt(gedruckt, t)) << gedruckt;
        InnerhalbDerSeite(pdf);
    }
    // A row deleted leaves the sums of the others: 1 960,40 + 140,50 = 2 100,90 net; 372,48 + 26,70
    // = 399,18 VAT; 2 500,08 gross.
    {
        Einstellungen("");
        AbrechnungspositionenDialog dlg(nullptr, m_pMandant, liste, "Mandant 4711 Muster");
        dlg.findChild<QTableWidget*>("Positionen")->setCurrentCell(2, 0);
        m_Ui.m_Answers.push_back(IDYES);
        dlg.findChild<QPushButton*>("Loeschen")->click();
        EXPECT_EQ(dlg.findChild<QLabel*>("Summen")->text().toStdString(),
                  "Gebühren 2.060,90 Euro, Auslagen (§ 16 StBVV) 40,00 Euro, netto 2.100,90 Euro, Umsatzsteuer 19 % 399,18 Euro, brutto "
                  "2.500,08 Euro");
    }
    // A setting that is no rate prints nothing and says why.
    Einstellungen("[Kanzlei]\nUmsatzsteuersatz=viel\n");
    AbrechnungspositionenDialog dlg(nullptr, m_pMandant, liste, "Mandant 4711 Muster");
    const std::string pdf = m_Dir.Path() + "/nie.pdf";
    m_Ui.m_Files.push_back(pdf);
    dlg.findChild<QPushButton*>("Drucken")->click();
    EXPECT_NE(m_Ui.m_Shown.back().find("Umsatzsteuersatz \"viel\""), std::string::npos) << m_Ui.m_Shown.back();
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
