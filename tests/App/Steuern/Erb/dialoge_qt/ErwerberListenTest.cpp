// The acquirer's lists of pension entitlements and separately borne debts (page 1 and page 2),
// rows of the one selection-list and sheet design: New, Edit, double click, Delete with the set,
// the file (no orphan) and the buttons after each; the person checks of a life-long pension, the
// persons grid, Cancel leaving entitlement, persons and file as they were, an older record's age
// made a person only on OK, and the capital values against hand-worked figures (§§ 13, 14 BewG).
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <mutex>

#include "DialogTestUmgebung.h"
#include "ERBErben.h"
#include "GespeichertesWort.h"
#include "Programmlauf.h"
#include "QuemErwerberListen.h"
#include "QuemErwerberWkBezuege.h"
#include "Tabellentest.h"
#include "Tastatur.h"
#include "ambrel_qt/FormWidget.h"
#include "ambrel_qt/QtDialogs.h"
#include "dervint/Format.h"
#include "gristel_qt/GXGridView.h"

namespace {

using P = ERBSNKWkBezuegePerson;
using V = ERBVersFb;
constexpr int kBearbeiten = 11200, kNeu = 11201, kLoeschen = 11202;

// The program shows a dialog's grid in its form (the host registers the grid's window at start).
void ZeigeGitterImFormular() {
    static std::once_flag einmal;
    std::call_once(einmal, [] { CNFormWidget::AddItemWindowFactory(&GXMakeGridWidget); });
}

class ErwerberListenTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        m_pU->Waehle(m_pU->Neu("Standard"));
        Alt().m_Besteuerungszeitpunkt = PtDate(2010, 6, 30);
        MapBase* m = nullptr;
        Alt().m_objSetERBErben.CreateNewMap(m, true, false);
        m_pErbe = static_cast<ERBErben*>(m);
        m_pErbe->m_Name = "Berg";
        m_pErbe->m_Vorname = "Anna";
        m_pErbe->m_nZaehler = 1;
        m_pErbe->m_nNenner = 1;
        Speichere();
    }
    ERBStErklAlternative& Alt() { return *m_pU->GetERBStErklAlternative(); }
    void Speichere() {
        Alt().StoreMap(1, 0);
        ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
    }
    auto Datei() { return kvtest::LiesDatei(m_Dir + "/erklaerung.kvdb"); }
    size_t Objekte() {
        m_Db.FreeDeleted();
        return m_Db.GetHeldCount();
    }
    V* Rente(gespeichert::Laufzeit laufzeit, double jahreswert = 1200) {
        MapBase* m = nullptr;
        m_pErbe->m_objSetERBVersFb.CreateNewMap(m, true, false);
        auto* v = static_cast<V*>(m);
        v->m_Zahlungsverpflichteter = "Versorgungswerk";
        v->m_wLaufzeit.Setze(laufzeit);
        v->m_Jahreswert = jahreswert;
        v->m_nAnzahlRaten = 12;
        Speichere();
        return v;
    }
    ERBErben* m_pErbe = nullptr;
};

// --- one table over the lists ---

enum class Art { Renten, Schulden1, Schulden2 };
struct ListenFall {
    const char* name;
    Art art;
    const char* titel;
    const char* frage;
    friend void PrintTo(const ListenFall& f, std::ostream* os) { *os << f.name; }
};
const ListenFall kListen[] = {
    {"Versorgung", Art::Renten, "Auswahl Versorgungsfreibetrag", "Soll der Versorgungsfreibetrag wirklich gelöscht werden?"},
    {"SchuldenSeite1", Art::Schulden1, "Gesondert zu tragende Schulden", "Soll die Schuld wirklich gelöscht werden?"},
    {"SchuldenSeite2", Art::Schulden2, "Gesondert zu tragende Schulden", "Soll die Schuld wirklich gelöscht werden?"},
};

bool g_Ok = true;
const char* g_Name = "";

class ErwerberListeTest : public ErwerberListenTest, public ::testing::WithParamInterface<ListenFall> {
protected:
    std::unique_ptr<CSteuerAuswahlDialog> Mache() {
        switch (GetParam().art) {
            case Art::Renten:
                return std::make_unique<CQuemVersFbAuswahlDialog>(nullptr, nullptr, m_pErbe, m_pU.get());
            case Art::Schulden1:
                return std::make_unique<CQuemSchuldenAuswahlDialog>(nullptr, nullptr, &m_pErbe->m_objSetERBSchulden, m_pErbe, m_pU.get());
            case Art::Schulden2:
                return std::make_unique<CQuemSchuldenAuswahlDialog>(nullptr, nullptr, &m_pErbe->m_objSetERBSchuldenSonst, m_pErbe,
                                                                    m_pU.get());
        }
        return nullptr;
    }
    int Anzahl() {
        switch (GetParam().art) {
            case Art::Renten:
                return m_pErbe->m_objSetERBVersFb.GetNum();
            case Art::Schulden1:
                return m_pErbe->m_objSetERBSchulden.GetNum();
            case Art::Schulden2:
                return m_pErbe->m_objSetERBSchuldenSonst.GetNum();
        }
        return 0;
    }
    int Andere() {  // the other debt set stays untouched
        return GetParam().art == Art::Schulden1 ? m_pErbe->m_objSetERBSchuldenSonst.GetNum() : m_pErbe->m_objSetERBSchulden.GetNum();
    }
    // The sheet: page 1's first field named, a value given, then OK or Cancel. A pension of
    // 1.200 a year until an event: 9.3 x 1,200 = 11,160 (§ 13 Abs. 2 BewG); a debt of 1.000
    // due on the taxation date: 1,000.
    void Blatt(const char* name, bool ok) {
        g_Ok = ok;
        g_Name = name;
        s_User = [](CModalTarget& t) {
            auto* d = dynamic_cast<CSteuerBlattDialog*>(&t);
            if (!d) return;
            CNPropertyPage& p = *d->Page(0);
            if (p.FindItem(19515)) {
                p.EnterItemText(19515, g_Name);
                p.EnterItemText(19540, "1.200,00");
                ASSERT_TRUE(d->Sheet().SetActivePage(1));
                d->Page(1)->ClickItem(18770);
            } else {
                p.EnterItemText(10150, g_Name);
                p.EnterItemText(18510, "1.000,00");
                p.ClickItem(18635);
                p.EnterItemText(18590, "30.06.2010");
            }
            d->OnCommand(g_Ok ? IDOK : IDCANCEL);
        };
    }
    double Wert() const { return GetParam().art == Art::Renten ? 11160.0 : 1000.0; }
};

KV_TEST_P(ErwerberListeTest, NewEditDelete) {
    const ListenFall& f = GetParam();
    auto d = Mache();
    d->OnModalStart();
    ASSERT_TRUE(d->IsOpen()) << d->GetFormError();
    EXPECT_EQ(d->GetWindowText(), f.titel);
    EXPECT_TRUE(d->IsFormItemEnabled(kNeu));
    EXPECT_FALSE(d->IsFormItemEnabled(kBearbeiten));
    EXPECT_FALSE(d->IsFormItemEnabled(kLoeschen));
    const auto vorher = Datei();
    const size_t objekte = Objekte();

    Blatt("Erster", false);
    d->OnCommand(kNeu);
    EXPECT_EQ(Anzahl(), 0);
    EXPECT_EQ(Objekte(), objekte);  // the cancelled record is gone, not left in no set
    ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
    EXPECT_EQ(Datei(), vorher);

    Blatt("Erster", true);
    d->OnCommand(kNeu);
    ASSERT_EQ(Anzahl(), 1);
    EXPECT_EQ(Andere(), 0);
    EXPECT_EQ(d->Grid().GetDisplayText(1, 1), "Erster");
    EXPECT_EQ(d->Grid().GetDisplayText(1, 2), dervint::FormatZahl(Wert(), 2));
    EXPECT_TRUE(d->IsFormItemEnabled(kBearbeiten));
    EXPECT_TRUE(d->IsFormItemEnabled(kLoeschen));

    Blatt("Geändert", false);
    d->OnCommand(kBearbeiten);
    EXPECT_EQ(d->Grid().GetDisplayText(1, 1), "Erster");
    Blatt("Geändert", true);
    d->Grid().OnLButtonDblClkRowCol(1, 1);
    EXPECT_EQ(d->Grid().GetDisplayText(1, 1), "Geändert");
    ASSERT_TRUE(GetGlobalStoreList()->Store().ok());

    m_Ui.m_Answers.clear();
    d->OnCommand(kLoeschen);
    EXPECT_EQ(Anzahl(), 1);
    ASSERT_FALSE(m_Ui.m_Shown.empty());
    EXPECT_EQ(m_Ui.m_Shown.back(), f.frage);
    EXPECT_NE(m_Ui.m_Styles.back() & MB_JA_ENDGUELTIG, 0u);
    m_Ui.m_Answers.push_back(IDYES);
    d->OnCommand(kLoeschen);
    EXPECT_EQ(Anzahl(), 0);
    EXPECT_FALSE(d->IsFormItemEnabled(kBearbeiten));
    EXPECT_FALSE(d->IsFormItemEnabled(kLoeschen));
    d->OnCommand(IDOK);
    ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
}
KV_INSTANTIATE_TEST_SUITE_P(Listen, ErwerberListeTest, kvtest::ValuesIn(kListen), [](const auto& i) { return std::string(i.param.name); });

// Without a declaration alternative (no taxation date to value at) New and Edit are disabled.
TEST_F(ErwerberListenTest, NoAlternativeNoNewNoEdit) {
    Rente(V::kUnbestimmt);
    // The heir the dialog shows lives in the declaration let go of: it stays until the dialog goes.
    std::unique_ptr<ERBStErklAlternative> alt;
    CQuemVersFbAuswahlDialog d(nullptr, nullptr, m_pErbe, m_pU.get());
    alt = m_pU->Abwaehlen();
    d.OnModalStart();
    EXPECT_FALSE(d.IsFormItemEnabled(kNeu));
    EXPECT_FALSE(d.IsFormItemEnabled(kBearbeiten));
    EXPECT_FALSE(d.IsFormItemEnabled(kLoeschen));
}

// --- the pension sheet ---

// Person checks of a life-long pension: no persons passes; one person without sex; a second
// without birthday; both complete.
struct PruefFall {
    const char* name;
    std::vector<std::tuple<const char*, const char*>> personen;  // birthday cell, sex cell
    const char* meldung;                                         // "" passes
    friend void PrintTo(const PruefFall& f, std::ostream* os) { *os << f.name; }
};
class PruefTest : public ErwerberListenTest, public ::testing::WithParamInterface<PruefFall> {};
const PruefFall kPruefungen[] = {
    {"OhnePersonen", {}, ""},
    {"OhneGeschlecht",
     {{"1.2.1950", ""}},
     "Bei einer Person von deren Lebensdauer der Bezug abhängig ist, wurde kein Geschlecht eingetragen!"},
    {"ZweiteOhneGeburtstag",
     {{"1.2.1950", "männlich"}, {"", "weiblich"}},
     "Bei einer Person von deren Lebensdauer der Bezug abhängig ist, wurde kein Geburtstag eingetragen!"},
    {"Vollstaendig", {{"1.2.1950", "männlich"}, {"3.4.1952", "weiblich"}}, ""},
};
KV_TEST_P(PruefTest, PersonChecksOnOk) {
    const PruefFall& f = GetParam();
    V* v = Rente(V::kLebenslang);
    CQuemVersFbDialog d(v, &Alt(), m_pErbe, nullptr);
    d.OnModalStart();
    ASSERT_TRUE(d.Sheet().SetActivePage(1));
    auto& seite = dynamic_cast<CQuemVersFbPage2&>(*d.Page(1));
    for (size_t i = 0; i < f.personen.size(); ++i) {
        seite.ClickItem(11201);
        const auto row = static_cast<ROWCOL>(i + 1);
        EXPECT_TRUE(seite.Grid().StoreEditText(row, 1, "Person"));
        if (*std::get<0>(f.personen[i])) {
            EXPECT_TRUE(seite.Grid().StoreEditText(row, 3, std::get<0>(f.personen[i])));
        }
        if (*std::get<1>(f.personen[i])) {
            EXPECT_TRUE(seite.Grid().StoreEditText(row, 4, std::get<1>(f.personen[i])));
        }
    }
    m_Ui.m_Shown.clear();
    d.OnCommand(IDOK);
    if (*f.meldung) {
        EXPECT_FALSE(d.IsEnded());
        ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
        EXPECT_EQ(m_Ui.m_Shown[0], f.meldung);
        EXPECT_EQ(v->m_objSetERBSNKWkBezuegePerson.GetNum(), 0);
    } else {
        EXPECT_EQ(d.GetEndCode(), IDOK);
        EXPECT_EQ(v->m_objSetERBSNKWkBezuegePerson.GetNum(), static_cast<int>(f.personen.size()));
    }
}
KV_INSTANTIATE_TEST_SUITE_P(Pruefungen, PruefTest, kvtest::ValuesIn(kPruefungen), [](const auto& i) { return std::string(i.param.name); });

// The persons grid: "männlich", "weiblich", another text (refused with a German message, the
// sex stays), a birthday "1.2.1950", an emptied birthday.
TEST_F(ErwerberListenTest, PersonsGridCells) {
    V* v = Rente(V::kLebenslang);
    CQuemVersFbDialog d(v, &Alt(), m_pErbe, nullptr);
    d.OnModalStart();
    ASSERT_TRUE(d.Sheet().SetActivePage(1));
    auto& seite = dynamic_cast<CQuemVersFbPage2&>(*d.Page(1));
    seite.ClickItem(11201);
    seite.ClickItem(11201);
    auto& g = seite.Grid();
    EXPECT_EQ(g.GetDisplayText(0, 4), "Geschlecht");
    EXPECT_EQ(g.GetDisplayText(1, 4), "");  // not entered
    EXPECT_TRUE(g.StoreEditText(1, 4, "männlich"));
    EXPECT_TRUE(g.StoreEditText(2, 4, "weiblich"));
    EXPECT_FALSE(g.StoreEditText(2, 4, "divers"));
    EXPECT_FALSE(g.GetLastWarning().empty());
    EXPECT_EQ(g.GetDisplayText(2, 4), "weiblich");
    EXPECT_TRUE(g.StoreEditText(1, 3, "1.2.1950"));
    EXPECT_TRUE(g.StoreEditText(2, 3, "3.4.1952"));
    EXPECT_TRUE(g.StoreEditText(2, 3, ""));
    ASSERT_TRUE(d.Sheet().SetActivePage(0));  // the page saves
    EXPECT_EQ(d.Personen().Get(0)->m_bGeschlecht, P::kMaennlich);
    EXPECT_EQ(d.Personen().Get(1)->m_bGeschlecht, P::kWeiblich);
    EXPECT_EQ(d.Personen().Get(0)->m_Geburtstag, PtDate(1950, 2, 1));
    EXPECT_TRUE(d.Personen().Get(1)->m_Geburtstag.IsEmpty());
}

// "Neu" on the persons page leaves the keyboard in the new person's first cell: what is typed
// next is that cell's text.
TEST_F(ErwerberListenTest, NewPersonTakesWhatIsTypedNext) {
    ZeigeGitterImFormular();
    V* v = Rente(V::kLebenslang);
    CQuemVersFbDialog d(v, &Alt(), m_pErbe, nullptr);
    d.OnModalStart();
    ASSERT_TRUE(d.Sheet().SetActivePage(1));
    auto& seite = dynamic_cast<CQuemVersFbPage2&>(*d.Page(1));
    CNQtDialog fenster(d);
    fenster.show();
    QApplication::setActiveWindow(&fenster);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
    QPushButton* neu = nullptr;
    for (auto* b : fenster.findChildren<QPushButton*>("11201"))
        if (b->isVisible()) neu = b;
    ASSERT_NE(neu, nullptr);
    neu->setFocus();
    QTest::keyClick(neu, Qt::Key_Space);
    QApplication::processEvents();
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    kvtest::TippeInsFokus("Muster");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(seite.Grid().GetRowCount(), 1);
    EXPECT_EQ(seite.Grid().GetDisplayText(1, 1), "Muster");
}

// A grid's date cell keeps the birthday as typed, whichever way it is typed with the keyboard; a
// year of two digits is refused with a word and the cell stays empty.
struct GitterDatumFall {
    const char* name;
    const char* getippt;
    PtDate gespeichert;  // empty: refused
    friend void PrintTo(const GitterDatumFall& f, std::ostream* os) { *os << f.name; }
};
const GitterDatumFall kGitterDaten[] = {
    {"MitPunkten", "15.05.1950", {1950, 5, 15}},
    {"OhnePunkte", "15051950", {1950, 5, 15}},
    {"Einstellig", "15.5.1950", {1950, 5, 15}},
    {"ZweistelligesJahr", "15.5.50", {}},
};
class GitterDatumTest : public ErwerberListenTest, public ::testing::WithParamInterface<GitterDatumFall> {};

KV_TEST_P(GitterDatumTest, BirthdayStoredAsTyped) {
    const GitterDatumFall& f = GetParam();
    ZeigeGitterImFormular();
    V* v = Rente(V::kLebenslang);
    CQuemVersFbDialog d(v, &Alt(), m_pErbe, nullptr);
    d.OnModalStart();
    ASSERT_TRUE(d.Sheet().SetActivePage(1));
    auto& seite = dynamic_cast<CQuemVersFbPage2&>(*d.Page(1));
    CNQtDialog fenster(d);
    fenster.show();
    QApplication::setActiveWindow(&fenster);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
    QPushButton* neu = nullptr;
    for (auto* b : fenster.findChildren<QPushButton*>("11201"))
        if (b->isVisible()) neu = b;
    ASSERT_NE(neu, nullptr);
    neu->setFocus();
    QTest::keyClick(neu, Qt::Key_Space);
    QApplication::processEvents();
    kvtest::TippeInsFokus("Muster");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    for (int i = 0; i < 2; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    kvtest::TippeInsFokus(QString::fromUtf8(f.getippt));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    auto& g = seite.Grid();
    if (f.gespeichert.IsEmpty()) {
        EXPECT_NE(g.GetLastWarning().find("zweistelliges Jahr"), std::string::npos) << g.GetLastWarning();
        EXPECT_EQ(g.GetDisplayText(1, 3), "");
    } else {
        EXPECT_EQ(g.GetDisplayText(1, 3), dervint::FormatDatum(f.gespeichert));
    }
    ASSERT_TRUE(d.Sheet().SetActivePage(0));  // the page saves
    ASSERT_EQ(d.Personen().Anzahl(), 1);
    EXPECT_EQ(d.Personen().Get(0)->m_Name.Str(), "Muster");
    EXPECT_EQ(d.Personen().Get(0)->m_Geburtstag, f.gespeichert);
}
KV_INSTANTIATE_TEST_SUITE_P(Eingaben, GitterDatumTest, kvtest::ValuesIn(kGitterDaten),
                            [](const auto& i) { return std::string(i.param.name); });

// Cancel after a stored person's cells were changed, a person added and a person deleted:
// entitlement, persons and file as they were.
TEST_F(ErwerberListenTest, CancelRestoresPersonsAndFile) {
    V* v = Rente(V::kLebenslang);
    for (const char* name : {"Erste", "Zweite"}) {
        MapBase* m = nullptr;
        v->m_objSetERBSNKWkBezuegePerson.CreateNewMap(m, true, false);
        auto* p = static_cast<P*>(m);
        p->m_Name = name;
        p->m_Geburtstag = PtDate(1950, 1, 1);
        p->m_bGeschlecht = P::kWeiblich;
    }
    Speichere();
    const auto vorher = Datei();
    const size_t objekte = Objekte();
    {
        CQuemVersFbDialog d(v, &Alt(), m_pErbe, nullptr);
        d.OnModalStart();
        d.Page(0)->EnterItemText(19515, "Anders");
        ASSERT_TRUE(d.Sheet().SetActivePage(1));
        auto& seite = dynamic_cast<CQuemVersFbPage2&>(*d.Page(1));
        EXPECT_EQ(seite.Grid().GetDisplayText(1, 1), "Erste");
        EXPECT_TRUE(seite.Grid().StoreEditText(1, 1, "Umbenannt"));
        seite.Grid().SetCurrentCell(2, 1);
        m_Ui.m_Answers.push_back(IDYES);  // "Löschen" asks first
        seite.ClickItem(11202);
        seite.ClickItem(11201);
        ASSERT_TRUE(d.Sheet().SetActivePage(2));
        d.OnCommand(IDCANCEL);
    }
    EXPECT_EQ(std::string(v->m_Zahlungsverpflichteter.Str()), "Versorgungswerk");
    ASSERT_EQ(v->m_objSetERBSNKWkBezuegePerson.GetNum(), 2);
    EXPECT_EQ(std::string(v->m_objSetERBSNKWkBezuegePerson.Fetch(0)->m_Name.Str()), "Erste");
    ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
    EXPECT_EQ(Datei(), vorher);
    EXPECT_EQ(Objekte(), objekte);
}

// An entitlement stored in the older form (age 80, for life): the sheet holds a person who is 80
// on the taxation date 2010-06-30 (born 1930-06-30), sex not entered, so OK asks for it; Cancel
// leaves record and file; OK with the sex stores the person and clears the age.
TEST_F(ErwerberListenTest, OlderRecordConvertedOnlyOnOk) {
    V* v = Rente(V::kLebenslang);
    v->m_Alter = 80;
    Speichere();
    const auto vorher = Datei();
    CQuemVersFbAuswahlDialog liste(nullptr, nullptr, m_pErbe, m_pU.get());
    liste.OnModalStart();
    for (bool ok : {false, true}) {
        g_Ok = ok;
        s_User = [](CModalTarget& t) {
            auto* d = dynamic_cast<CQuemVersFbDialog*>(&t);
            if (!d) return;
            ASSERT_EQ(d->Personen().Anzahl(), 1);
            EXPECT_EQ(d->Personen().Get(0)->m_Geburtstag, PtDate(1930, 6, 30));
            EXPECT_EQ(d->Personen().Get(0)->m_bGeschlecht, P::kUnbekannt);
            if (!g_Ok) {
                d->OnCommand(IDCANCEL);
                return;
            }
            d->OnCommand(IDOK);
            EXPECT_FALSE(d->IsEnded());  // the person check asks for the sex
            ASSERT_TRUE(d->Sheet().SetActivePage(1));
            auto& seite = dynamic_cast<CQuemVersFbPage2&>(*d->Page(1));
            EXPECT_TRUE(seite.Grid().StoreEditText(1, 4, "weiblich"));
            d->OnCommand(IDOK);
        };
        liste.OnCommand(kBearbeiten);
        if (!ok) {
            EXPECT_EQ(v->m_Alter, 80);
            EXPECT_EQ(v->m_objSetERBSNKWkBezuegePerson.GetNum(), 0);
            ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
            EXPECT_EQ(Datei(), vorher);
        } else {
            EXPECT_EQ(v->m_Alter, 0);
            ASSERT_EQ(v->m_objSetERBSNKWkBezuegePerson.GetNum(), 1);
        }
    }
}

// Capital values on the calculation page, annual value 1,200, taxation date 2010-06-30:
// perpetual 18.6 -> 22,320; until an event 9.3 -> 11,160 (§ 13 Abs. 2 BewG); for life by the
// 2010 table (§ 14 Abs. 1 BewG): man 60 12.590 -> 15,108; woman 60 13.706 -> 16,447.20 -> 16,447.
struct WertFall {
    const char* name;
    gespeichert::Laufzeit laufzeit;
    const char* geschlecht;  // a person born 1950-06-30, or none
    const char* faktor;
    const char* kapitalwert;
    friend void PrintTo(const WertFall& f, std::ostream* os) { *os << f.name; }
};
class RentenwertTest : public ErwerberListenTest, public ::testing::WithParamInterface<WertFall> {};
const WertFall kWerte[] = {
    {"Ewig", V::kImmerwaehrend, "", "18,6", "22.320,00"},
    {"Ereignis", V::kUnbestimmt, "", "9,3", "11.160,00"},
    {"LebenMann", V::kLebenslang, "männlich", "12,59", "15.108,00"},
    {"LebenFrau", V::kLebenslang, "weiblich", "13,706", "16.447,00"},
};
KV_TEST_P(RentenwertTest, CalculationPage) {
    const WertFall& f = GetParam();
    V* v = Rente(f.laufzeit);
    CQuemVersFbDialog d(v, &Alt(), m_pErbe, nullptr);
    d.OnModalStart();
    ASSERT_TRUE(d.Sheet().SetActivePage(1));
    if (*f.geschlecht) {
        auto& seite = dynamic_cast<CQuemVersFbPage2&>(*d.Page(1));
        seite.ClickItem(11201);
        EXPECT_TRUE(seite.Grid().StoreEditText(1, 3, "30.6.1950"));
        EXPECT_TRUE(seite.Grid().StoreEditText(1, 4, f.geschlecht));
    }
    ASSERT_TRUE(d.Sheet().SetActivePage(2));
    EXPECT_EQ(d.Page(2)->GetFormItemText(18980), f.faktor);
    EXPECT_EQ(d.Page(2)->GetFormItemText(18960), f.kapitalwert);
    EXPECT_EQ(d.Page(2)->GetFormItemText(18999), "");
}
KV_INSTANTIATE_TEST_SUITE_P(Werte, RentenwertTest, kvtest::ValuesIn(kWerte), [](const auto& i) { return std::string(i.param.name); });

// Term kinds on the pension's page 2: until a date and perpetual grey the persons and clear the
// minimum and maximum term; until an event greys the persons and offers both.
TEST_F(ErwerberListenTest, TermKinds) {
    V* v = Rente(V::kLebenslang);
    kvtest::Setze(v->m_bMindestlaufzeit, 1);
    v->m_MindestlaufzeitBis = PtDate(2015, 12, 31);
    CQuemVersFbDialog d(v, &Alt(), m_pErbe, nullptr);
    d.OnModalStart();
    ASSERT_TRUE(d.Sheet().SetActivePage(1));
    CNPropertyPage& p = *d.Page(1);
    EXPECT_TRUE(p.IsFormItemEnabled(20010));
    EXPECT_TRUE(p.IsFormItemEnabled(18795));
    p.ClickItem(18770);
    EXPECT_FALSE(p.IsFormItemEnabled(20010));
    EXPECT_FALSE(p.IsFormItemEnabled(11201));
    EXPECT_TRUE(p.IsFormItemEnabled(18790));
    EXPECT_EQ(p.GetFormItemText(18795), "31.12.2015");
    p.ClickItem(18780);
    EXPECT_FALSE(p.IsFormItemEnabled(18790));
    EXPECT_EQ(p.GetFormItemCheck(18790), 0);
    EXPECT_EQ(p.GetFormItemText(18795), "");
    EXPECT_EQ(kvtest::Wort(v->m_bMindestlaufzeit), 0);
}

// The debt's page: the connection list by form version, no contract in favour of a third party.
TEST_F(ErwerberListenTest, DebtPageOffersNoThirdParty) {
    for (PtDate datum : {PtDate(2008, 12, 31), PtDate(2009, 1, 1)}) {
        Alt().m_Besteuerungszeitpunkt = datum;
        ERBSNKKapFord k(&m_Db);
        CQuemSchuldenDialog d(nullptr, &k, m_pErbe, SteuerSchuldenVersion(&Alt()), &Alt());
        d.OnModalStart();
        EXPECT_EQ(d.GetWindowText(), "Angaben zu den Schulden");
        CNPropertyPage& p = *d.Page(0);
        EXPECT_EQ(p.GetCaption(), "Schulden");
        EXPECT_EQ(p.GetListRows(23220).size(), datum.GetYear() >= 2009 ? 4u : 0u);
        EXPECT_FALSE(p.IsFormItemVisible(18645));
        EXPECT_FALSE(p.IsFormItemVisible(19682));
        d.OnCommand(IDCANCEL);
    }
}

// Screenshot (kept): the pension's term page with two persons in the grid, at its real size.
TEST_F(ErwerberListenTest, PensionTermPageScreenshot) {
    ZeigeGitterImFormular();
    V* v = Rente(V::kLebenslang);
    CQuemVersFbDialog d(v, &Alt(), m_pErbe, nullptr);
    d.OnModalStart();
    ASSERT_TRUE(d.Sheet().SetActivePage(1));
    auto& seite = dynamic_cast<CQuemVersFbPage2&>(*d.Page(1));
    const char* zeilen[2][4] = {{"Berg, Anna", "Hauptstr. 1, 10115 Berlin", "1.3.1950", "weiblich"},
                                {"Kuhn, Bernd", "Lindenweg 4, 80331 München", "12.8.1948", "männlich"}};
    for (int i = 0; i < 2; ++i) {
        seite.ClickItem(11201);
        for (int c = 0; c < 4; ++c)
            EXPECT_TRUE(seite.Grid().StoreEditText(static_cast<ROWCOL>(i + 1), static_cast<ROWCOL>(c + 1), zeilen[i][c]));
    }
    CNFormWidget w(d);
    w.show();
    QApplication::processEvents();
    auto* tabs = w.findChild<QTabWidget*>("20000");
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->currentIndex(), 1);
    QDir().mkpath(QString(KV_ARTEFACTS_DIR) + "/forms");
    EXPECT_TRUE(w.grab().save(QString(KV_ARTEFACTS_DIR) + "/forms/versorgung_bezugsdauer_zwei_personen.png"));
}

// --- legacies to be borne ---

// Two acquirers, Müller and Kuhn; the legacies list of Müller's page 1. A legacy of 500 a month
// (500 x 12 = 6,000 a year) perpetual: 18.6 x 6,000 = 111,600 (§ 13 Abs. 2 BewG). The obliged
// acquirer's sub-legacies are that capital value; moved to the other acquirer, both totals
// follow in one step; deleted, the named acquirer's total is 0 again.
class VermaechtnisTest : public ErwerberListenTest {
protected:
    void SetUp() override {
        ErwerberListenTest::SetUp();
        m_pErbe->m_Name = "Müller";
        MapBase* m = nullptr;
        Alt().m_objSetERBErben.CreateNewMap(m, true, false);
        m_pKuhn = static_cast<ERBErben*>(m);
        m_pKuhn->m_Name = "Kuhn";
        m_pKuhn->m_Vorname = "Bernd";
        Speichere();
    }
    // The sheet: the obliged person typed, 500 x 12, perpetual, OK.
    static void Blatt(const char* verpflichteter) {
        g_Name = verpflichteter;
        s_User = [](CModalTarget& t) {
            auto* d = dynamic_cast<CQuemErwerberWkBezuegeDialog*>(&t);
            if (!d) return;
            CNPropertyPage& p = *d->Page(0);
            EXPECT_EQ(p.GetCaption(), "Allgemeine Angaben");
            EXPECT_FALSE(p.IsFormItemVisible(10190));
            p.SetFormItemText(20010, "");
            p.EnterItemText(20010, g_Name);
            p.EnterItemText(10150, "Rente");
            p.EnterItemText(18650, "500");
            p.EnterItemText(18665, "12");
            EXPECT_EQ(p.GetFormItemText(18812), "6.000,00");
            ASSERT_TRUE(d->Sheet().SetActivePage(1));
            d->Page(1)->ClickItem(18780);
            d->OnCommand(IDOK);
        };
    }
    ERBErben* m_pKuhn = nullptr;
};

TEST_F(VermaechtnisTest, ObligedPersonAndTotals) {
    CQuemErwerberWkBezuegeAuswahlDialog liste(nullptr, nullptr, &m_pErbe->m_objSetERBErwerberWkBezuege, m_pU.get());
    liste.OnModalStart();
    ASSERT_TRUE(liste.IsOpen()) << liste.GetFormError();
    EXPECT_EQ(liste.GetWindowText(), "Auswahl Gesondert zu tragende Vermächtnisse");
    // Completion: "mü" finds "Müller, Anna".
    Blatt("mü");
    liste.OnCommand(kNeu);
    ASSERT_EQ(m_pErbe->m_objSetERBErwerberWkBezuege.GetNum(), 1);
    auto v = m_pErbe->m_objSetERBErwerberWkBezuege.Fetch(0);
    EXPECT_EQ(std::string(v->m_Schuldner.Str()), "Müller, Anna");
    EXPECT_DOUBLE_EQ(v->m_Kapitalwert, 111600);
    EXPECT_DOUBLE_EQ(m_pErbe->m_ErwerbUntervermaechtnis, 111600);
    EXPECT_DOUBLE_EQ(m_pKuhn->m_ErwerbUntervermaechtnis, 0);
    // Moved from Müller to Kuhn: both totals in one step.
    Blatt("Kuhn, Bernd");
    liste.OnCommand(kBearbeiten);
    EXPECT_EQ(std::string(v->m_Schuldner.Str()), "Kuhn, Bernd");
    EXPECT_DOUBLE_EQ(m_pErbe->m_ErwerbUntervermaechtnis, 0);
    EXPECT_DOUBLE_EQ(m_pKuhn->m_ErwerbUntervermaechtnis, 111600);
    // Free text: no acquirer is obliged.
    Blatt("Stiftung Nord");
    liste.OnCommand(kBearbeiten);
    EXPECT_EQ(std::string(v->m_Schuldner.Str()), "Stiftung Nord");
    EXPECT_DOUBLE_EQ(m_pKuhn->m_ErwerbUntervermaechtnis, 0);
    // Back to Kuhn, then deleted: Kuhn's total is recomputed.
    Blatt("Kuhn, Bernd");
    liste.OnCommand(kBearbeiten);
    EXPECT_DOUBLE_EQ(m_pKuhn->m_ErwerbUntervermaechtnis, 111600);
    v.Reset();
    m_Ui.m_Answers.push_back(IDYES);
    liste.OnCommand(kLoeschen);
    EXPECT_EQ(m_Ui.m_Shown.back(), "Soll das Vermächtnis wirklich gelöscht werden?");
    EXPECT_EQ(m_pErbe->m_objSetERBErwerberWkBezuege.GetNum(), 0);
    EXPECT_DOUBLE_EQ(m_pKuhn->m_ErwerbUntervermaechtnis, 0);
    ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
}

}  // namespace
