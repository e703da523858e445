// The gift's six selection lists with their sheets, over a temporary gift declaration: New
// (cancelled and taken), Edit, the double click, Delete with its question, the totals by hand
// from the valuation law, the rows after a middle row is deleted, a list that leaves the file's
// bytes as they were after a cancelled sheet, a failing store that keeps the change in memory and
// says so, and one run through the real widgets with the keyboard.
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "FaultyStorage.h"
#include "GespeichertesWort.h"
#include "PalvornAuswahllisten.h"
#include "PalvornKapForderungDialog.h"
#include "PalvornRentenBlatt.h"
#include "PalvornVorschenk.h"
#include "Programmlauf.h"
#include "SchenkDialogTestUmgebung.h"
#include "Tabellentest.h"
#include "ambrel_qt/FormWidget.h"
#include "ambrel_qt/QtDialogs.h"
#include "gristel_qt/GXGridView.h"

namespace {

constexpr int kBearbeiten = 11200, kNeu = 11201, kLoeschen = 11202;
using A = SchenkStErklAlternative;

enum class L { WkBezuege, KapFord, UebernVerb, Vorschenk, LeistAuflagen, NutzAuflagen };
struct ListenFall {
    const char* name;
    L liste;
    const char* titel;
    const char* frage;
    double A::*summe;  // none for the earlier gifts
    int nameSpalte;    // where the designation shows
    double wert;       // the value of the sheet's entry, worked by hand (see Blatt below)
    friend void PrintTo(const ListenFall& f, std::ostream* os) { *os << f.name; }
};

// Values: a claim or an obligation of 1.000,00 due on the gift date is worth its nominal amount
// (§ 12 Abs. 1 BewG); a perpetual benefit of 100 a month is 18,6 × 1.200 = 22.320 (§ 13 Abs. 2 BewG).
const ListenFall kListen[] = {
    {"WkBezuege", L::WkBezuege, "Auswahl wiederkehrende Bezüge", "Soll der Bezug wirklich gelöscht werden?", &A::m_SummeWkBezuege, 2,
     22320.0},
    {"KapFord", L::KapFord, "Auswahl Kapitalforderungen", "Soll die Forderung wirklich gelöscht werden?", &A::m_SummeKapFord, 1, 1000.0},
    {"UebernVerb", L::UebernVerb, "Auswahl Übernommene Verbindlichkeiten", "Soll die Schuld wirklich gelöscht werden?",
     &A::m_SummeUebernVerb, 1, 1000.0},
    {"Vorschenk", L::Vorschenk, "Auswahl Schenkungen", "Soll die Schenkung wirklich gelöscht werden?", nullptr, 1, 0.0},
    {"LeistAuflagen", L::LeistAuflagen, "Auswahl Leistungsauflagen", "Soll die Verbindlichkeit wirklich gelöscht werden?",
     &A::m_SummeLeistAuflagen, 1, 22320.0},
    {"NutzAuflagen", L::NutzAuflagen, "Auswahl Nutzungsauflagen", "Soll die Verbindlichkeit wirklich gelöscht werden?",
     &A::m_SummeNutzAuflagen, 1, 22320.0},
};

class AuswahlTest : public SchenkDialogTest {
protected:
    void SetUp() override {
        SchenkDialogTest::SetUp();
        Schenkung().m_SchenkungsDatum = PtDate(2010, 6, 30);
        Speichere();
    }
    void Speichere() {
        Schenkung().StoreMap(1, 0);
        ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
    }
    std::unique_ptr<CSteuerAuswahlDialog> Mache(L l) {
        switch (l) {
            case L::WkBezuege:
                return std::make_unique<CPalvornWkBezuegeAuswahlDialog>(Umg(), nullptr, nullptr);
            case L::KapFord:
                return std::make_unique<CPalvornKapFordAuswahlDialog>(Umg(), nullptr, nullptr);
            case L::UebernVerb:
                return std::make_unique<CPalvornUebernVerbAuswahlDialog>(Umg(), nullptr, nullptr, &Schenkung().m_objSetUebernVerb);
            case L::Vorschenk:
                return std::make_unique<CPalvornVorschenkAuswahlDialog>(Umg(), nullptr, nullptr);
            case L::LeistAuflagen:
                return std::make_unique<CPalvornLeistAuflagenAuswahlDialog>(Umg(), nullptr, nullptr);
            case L::NutzAuflagen:
                return std::make_unique<CPalvornNutzAuflagenAuswahlDialog>(Umg(), nullptr, nullptr);
        }
        return nullptr;
    }
    int Anzahl(L l) {
        switch (l) {
            case L::WkBezuege:
                return Schenkung().m_objSetWkBezuege.GetNum();
            case L::KapFord:
                return Schenkung().m_objSetKapForderungen.GetNum();
            case L::UebernVerb:
                return Schenkung().m_objSetUebernVerb.GetNum();
            case L::Vorschenk:
                return Schenkung().m_objSetERBSNKVorschenk.GetNum();
            case L::LeistAuflagen:
                return Schenkung().m_objSetLeistAuflagen.GetNum();
            case L::NutzAuflagen:
                return Schenkung().m_objSetNutzAuflagen.GetNum();
        }
        return 0;
    }
    auto Datei() { return kvtest::LiesDatei(m_Dir + "/erklaerung.kvdb"); }
    // Whatever sheet opens: the designation typed, a value given, then OK or Cancel.
    void Blatt(const char* bezeichnung, bool ok) {
        s_Ok = ok;
        s_Bez = bezeichnung;
        s_User = [](CModalTarget& t) {
            if (auto* v = dynamic_cast<CPalvornVorschenkDialog*>(&t)) {
                v->EnterItemText(10150, s_Bez);
                v->EnterItemText(15120, "01.02.2005");
                v->OnCommand(s_Ok ? IDOK : IDCANCEL);
                return;
            }
            auto* d = dynamic_cast<CSteuerBlattDialog*>(&t);
            if (!d) return;
            CNPropertyPage& p = *d->Page(0);
            p.EnterItemText(10150, s_Bez);
            if (p.FindItem(18510)) {
                p.EnterItemText(18510, "1.000,00");
                p.ClickItem(18635);
                p.EnterItemText(18590, "30.06.2010");
            } else {
                p.EnterItemText(18650, "100");
                p.EnterItemText(18665, "12");
                // The term page: the one before the calculation page (a page builds its items when shown).
                const int dauer = d->Sheet().GetPageCount() - 2;
                d->Sheet().SetActivePage(dauer);
                d->Page(dauer)->ClickItem(18780);
            }
            d->OnCommand(s_Ok ? IDOK : IDCANCEL);
        };
    }
    static inline bool s_Ok = true;
    static inline const char* s_Bez = "";
};

class ListeTest : public AuswahlTest, public ::testing::WithParamInterface<ListenFall> {};

// New cancelled (nothing stays, not even in memory), New, Edit cancelled and taken, the double
// click, Delete answered No and Yes, then Cancel of the list: after each the set, the total, the
// grid and the buttons; the file reopened holds what was stored.
KV_TEST_P(ListeTest, NewEditDelete) {
    const ListenFall& f = GetParam();
    auto d = Mache(f.liste);
    d->OnModalStart();
    ASSERT_TRUE(d->IsOpen()) << d->GetFormError();
    EXPECT_EQ(d->GetWindowText(), f.titel);
    EXPECT_TRUE(d->IsFormItemEnabled(kNeu));
    EXPECT_FALSE(d->IsFormItemEnabled(kBearbeiten));
    EXPECT_FALSE(d->IsFormItemEnabled(kLoeschen));

    const auto vorher = Datei();
    m_Db.FreeDeleted();
    const size_t objekte = m_Db.GetHeldCount();
    Blatt("Erster", false);
    d->OnCommand(kNeu);
    EXPECT_EQ(Anzahl(f.liste), 0);
    m_Db.FreeDeleted();
    EXPECT_EQ(m_Db.GetHeldCount(), objekte);  // no orphan of the cancelled record
    EXPECT_EQ(Datei(), vorher);

    Blatt("Erster", true);
    d->OnCommand(kNeu);
    ASSERT_EQ(Anzahl(f.liste), 1);
    if (f.summe) {
        EXPECT_DOUBLE_EQ(Schenkung().*f.summe, f.wert);
    }
    EXPECT_TRUE(d->IsFormItemEnabled(kBearbeiten));
    EXPECT_TRUE(d->IsFormItemEnabled(kLoeschen));
    EXPECT_EQ(d->Grid().GetRowCount(), 1u);
    EXPECT_EQ(d->Grid().GetDisplayText(1, f.nameSpalte), "Erster");

    Blatt("Umbenannt", false);
    d->OnCommand(kBearbeiten);
    EXPECT_EQ(d->Grid().GetDisplayText(1, f.nameSpalte), "Erster");
    Blatt("Umbenannt", true);
    d->Grid().OnLButtonDblClkRowCol(1, 1);
    EXPECT_EQ(d->Grid().GetDisplayText(1, f.nameSpalte), "Umbenannt");
    if (f.summe) {
        EXPECT_DOUBLE_EQ(Schenkung().*f.summe, f.wert);
    }

    m_Ui.m_Answers.clear();  // no answer is No (the default button)
    d->OnCommand(kLoeschen);
    EXPECT_EQ(Anzahl(f.liste), 1);
    ASSERT_FALSE(m_Ui.m_Shown.empty());
    EXPECT_EQ(m_Ui.m_Shown.back(), f.frage);
    EXPECT_NE(m_Ui.m_Styles.back() & MB_JA_ENDGUELTIG, 0u);

    SpeichernUndNeuOeffnen();
    EXPECT_EQ(Anzahl(f.liste), 1);
    if (f.summe) {
        EXPECT_DOUBLE_EQ(Schenkung().*f.summe, f.wert);
    }
    d = Mache(f.liste);
    d->OnModalStart();
    EXPECT_EQ(d->Grid().GetDisplayText(1, f.nameSpalte), "Umbenannt");
    m_Ui.m_Answers.push_back(IDYES);
    d->OnCommand(kLoeschen);
    EXPECT_EQ(Anzahl(f.liste), 0);
    if (f.summe) {
        EXPECT_DOUBLE_EQ(Schenkung().*f.summe, 0.0);
    }
    EXPECT_FALSE(d->IsFormItemEnabled(kBearbeiten));
    EXPECT_FALSE(d->IsFormItemEnabled(kLoeschen));
    // Cancel ends the list as OK does: the deletion is stored already.
    d->OnCommand(IDCANCEL);
    EXPECT_TRUE(d->IsEnded());
    SpeichernUndNeuOeffnen();
    EXPECT_EQ(Anzahl(f.liste), 0);
}
KV_INSTANTIATE_TEST_SUITE_P(Listen, ListeTest, kvtest::ValuesIn(kListen), [](const auto& i) { return std::string(i.param.name); });

// Three earlier gifts, the middle one deleted: the rows show the first and the third, and Edit of
// row 2 opens the third.
TEST_F(AuswahlTest, EarlierGiftRowsAfterDeletingTheMiddle) {
    for (const char* name : {"Erste", "Zweite", "Dritte"}) {
        auto* g = new ERBSNKVorschenk(&m_Db);
        g->m_Bezeichnung = name;
        g->m_Erwerb = PtDate(2005, 1, 1);
        ASSERT_EQ(Schenkung().m_objSetERBSNKVorschenk.Append(g), 0);
    }
    Speichere();
    CPalvornVorschenkAuswahlDialog d(Umg(), nullptr, nullptr);
    d.OnModalStart();
    ASSERT_TRUE(d.IsOpen()) << d.GetFormError();
    EXPECT_EQ(d.Grid().GetDisplayText(2, 2), "01.01.2005");
    d.Grid().SetCurrentCell(2, 1);
    d.Grid().SelectRange(CGXRange().SetRows(2, 2), true);
    m_Ui.m_Answers.push_back(IDYES);
    d.OnCommand(kLoeschen);
    ASSERT_EQ(d.Grid().GetRowCount(), 2u);
    EXPECT_EQ(d.Grid().GetDisplayText(1, 1), "Erste");
    EXPECT_EQ(d.Grid().GetDisplayText(2, 1), "Dritte");
    std::string gesehen;
    Als<CPalvornVorschenkDialog>([&](CPalvornVorschenkDialog& v) {
        gesehen = v.GetFormItemText(10150);
        v.OnCommand(IDCANCEL);
    });
    d.Grid().SetCurrentCell(2, 1);
    d.Grid().SelectRange(CGXRange().SetRows(2, 2), true);
    d.OnCommand(kBearbeiten);
    EXPECT_EQ(gesehen, "Dritte");
}

// A save that fails: the new record stays in the set and in memory with what was typed, and the
// next save writes it.
TEST_F(AuswahlTest, FailingStoreKeepsTheEntry) {
    kvtest::ScopedFaultyStorage faults;
    SpeichernUndNeuOeffnen();  // the file now goes through the failing storage
    CPalvornKapFordAuswahlDialog d(Umg(), nullptr, nullptr);
    d.OnModalStart();
    faults.Fail(kvtest::StorageOp::kCommit, kOdbDiskFull, 0, -1);
    Blatt("Darlehen an Sohn", true);
    d.OnCommand(kNeu);
    ASSERT_EQ(Anzahl(L::KapFord), 1);
    EXPECT_FALSE(GetGlobalStoreList()->Store().ok());
    EXPECT_EQ(d.Grid().GetDisplayText(1, 1), "Darlehen an Sohn");
    EXPECT_DOUBLE_EQ(Schenkung().m_SummeKapFord, 1000.0);
    faults.Clear();
    d.OnCommand(IDOK);
    SpeichernUndNeuOeffnen();
    ASSERT_EQ(Anzahl(L::KapFord), 1);
    EXPECT_EQ(Schenkung().m_objSetKapForderungen.Fetch(0)->m_Bezeichnung.Str(), "Darlehen an Sohn");
    EXPECT_DOUBLE_EQ(Schenkung().m_SummeKapFord, 1000.0);
}

// Through the real widgets: Space on "Neu" opens the sheet, Escape closes the list; a read-only
// gift offers no New.
TEST_F(AuswahlTest, KeyboardThroughTheWidgets) {
    static bool registriert = false;
    if (!registriert) CNFormWidget::AddItemWindowFactory(&GXMakeGridWidget);
    registriert = true;
    CPalvornLeistAuflagenAuswahlDialog d(Umg(), nullptr, nullptr);
    d.OnModalStart();
    ASSERT_TRUE(d.IsOpen()) << d.GetFormError();
    auto fenster = std::make_unique<CNQtDialog>(d);
    fenster->show();
    QApplication::setActiveWindow(fenster.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
    Blatt("Wohnrecht", true);
    auto* neu = fenster->findChild<QPushButton*>(QString::number(kNeu));
    ASSERT_NE(neu, nullptr);
    neu->setFocus();
    QTest::keyClick(neu, Qt::Key_Space);
    QApplication::processEvents();
    EXPECT_EQ(Anzahl(L::LeistAuflagen), 1);
    EXPECT_DOUBLE_EQ(Schenkung().m_SummeLeistAuflagen, 22320.0);
    fenster->grab().save(QString(KV_ARTEFACTS_DIR) + "/schenkung_auswahl_leistungsauflagen.png");
    QTest::keyClick(fenster.get(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(d.IsEnded());
    fenster.reset();

    m_pS->m_bNurLesen = true;
    CPalvornLeistAuflagenAuswahlDialog nurLesen(Umg(), nullptr, nullptr);
    nurLesen.OnModalStart();
    EXPECT_FALSE(nurLesen.IsFormItemEnabled(kNeu));
    EXPECT_FALSE(nurLesen.IsFormItemEnabled(kLoeschen));
}

// The farm list: New cancelled adds nothing; New taken enables Edit and Delete and totals the
// domestic farm value (the value typed, 80.000); closing by OK keeps it and sets the farm annex
// mark 1, stored; the list has only "Schließen", so its Cancel (Escape, ×) ends it as that does
// and a farm made anew stays (80.000 + 80.000 = 160.000); deleting the only farm stores the
// deletion and closing sets the mark 16.
TEST_F(AuswahlTest, FarmList) {
    auto farm = [](bool ok) {
        s_Ok = ok;
        s_User = [](CModalTarget& t) {
            auto* d = dynamic_cast<CPalvornLaFoVermoegenDialog*>(&t);
            if (!d) return;
            EXPECT_EQ(d->GetWindowText(), "Land- und Forstwirtschaftliches Vermögen");
            d->EnterItemText(16200, "Gemarkung Au");
            d->EnterItemText(10091, "Finanzamt Nord");
            d->EnterItemText(16265, "80.000,00");
            d->OnCommand(s_Ok ? IDOK : IDCANCEL);
        };
    };
    const auto vorher = Datei();
    {
        CPalvornLaFoAuswahlDialog d(Umg(), nullptr, nullptr);
        d.OnModalStart();
        ASSERT_TRUE(d.IsOpen()) << d.GetFormError();
        EXPECT_EQ(d.GetWindowText(), "Land- und forstwirtschaftliches Vermögen");
        EXPECT_FALSE(d.IsFormItemEnabled(kBearbeiten));
        farm(false);
        d.OnCommand(kNeu);
        EXPECT_EQ(Schenkung().m_objSetLaFo.GetNum(), 0);
        EXPECT_EQ(Datei(), vorher);
        farm(true);
        d.OnCommand(kNeu);
        EXPECT_TRUE(d.IsFormItemEnabled(kBearbeiten));
        EXPECT_TRUE(d.IsFormItemEnabled(kLoeschen));
        EXPECT_EQ(d.Grid().GetDisplayText(1, 1), "Gemarkung Au");
        EXPECT_EQ(d.Grid().GetDisplayText(1, 2), "Finanzamt Nord");
        EXPECT_DOUBLE_EQ(Schenkung().m_LaFoWertInland, 80000.0);
        d.OnCommand(IDOK);
        EXPECT_EQ(kvtest::Wort(Schenkung().m_AnlageLaFo), 1);
    }
    SpeichernUndNeuOeffnen();
    ASSERT_EQ(Schenkung().m_objSetLaFo.GetNum(), 1);
    EXPECT_EQ(kvtest::Wort(Schenkung().m_AnlageLaFo), 1);
    EXPECT_DOUBLE_EQ(Schenkung().m_objSetLaFo.Fetch(0)->m_Wert, 80000.0);
    {
        // A second farm made with Neu and OK stays when the list ends with its Cancel.
        CPalvornLaFoAuswahlDialog d(Umg(), nullptr, nullptr);
        d.OnModalStart();
        farm(true);
        d.OnCommand(kNeu);
        EXPECT_EQ(Schenkung().m_objSetLaFo.GetNum(), 2);
        d.OnCommand(IDCANCEL);
        EXPECT_TRUE(d.IsEnded());
        EXPECT_EQ(Schenkung().m_objSetLaFo.GetNum(), 2);
        EXPECT_DOUBLE_EQ(Schenkung().m_LaFoWertInland, 160000.0);
        EXPECT_EQ(kvtest::Wort(Schenkung().m_AnlageLaFo), 1);
    }
    SpeichernUndNeuOeffnen();
    ASSERT_EQ(Schenkung().m_objSetLaFo.GetNum(), 2);
    {
        // The second one deleted again, for the only farm below.
        CPalvornLaFoAuswahlDialog d(Umg(), nullptr, nullptr);
        d.OnModalStart();
        d.Grid().SelectRange(CGXRange().SetRows(2, 2), true);
        m_Ui.m_Answers.push_back(IDYES);
        d.OnCommand(kLoeschen);
        EXPECT_EQ(Schenkung().m_objSetLaFo.GetNum(), 1);
        EXPECT_DOUBLE_EQ(Schenkung().m_LaFoWertInland, 80000.0);
        d.OnCommand(IDOK);
    }
    {
        CPalvornLaFoAuswahlDialog d(Umg(), nullptr, nullptr);
        d.OnModalStart();
        m_Ui.m_Answers.push_back(IDYES);
        d.OnCommand(kLoeschen);
        EXPECT_EQ(m_Ui.m_Shown.back(), "Soll das Vermögen wirklich gelöscht werden?");
        EXPECT_FALSE(d.IsFormItemEnabled(kBearbeiten));
        EXPECT_DOUBLE_EQ(Schenkung().m_LaFoWertInland, 0.0);
        d.OnCommand(IDOK);
    }
    SpeichernUndNeuOeffnen();
    EXPECT_EQ(Schenkung().m_objSetLaFo.GetNum(), 0);
    EXPECT_EQ(kvtest::Wort(Schenkung().m_AnlageLaFo), 16);
}

}  // namespace
