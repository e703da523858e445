// The acquisitions dialog of an acquirer: the shares typed as percent or amount and checked
// against the rest of their item, the duplicate item refused on any row, New, Delete and edits
// as one unit (Cancel leaves records and file as they were, OK carries all of it out and the
// reopened file holds it), a record that cannot be read (the dialog opens read-only; a failing
// OK keeps the rows and says why), and the dialog in its widgets driven by the keyboard, with a
// screenshot of a legacy share and a sub-legacy row.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <map>

#include "DialogTestUmgebung.h"
#include "ERBAnteilEx.h"
#include "ERBAnteilPruefung.h"
#include "ERBErben.h"
#include "ERBSNKAktie.h"
#include "ERBSt1.h"
#include "FaultyStorage.h"
#include "Programmlauf.h"
#include "QuemErwerbeDialog.h"
#include "Tabellentest.h"
#include "ambrel_qt/FormWidget.h"
#include "ambrel_qt/QtDialogs.h"
#include "gristel_qt/GXGridView.h"

namespace {

constexpr int kAnteile = 20010, kVermoegen = 16100, kNeu = 11201, kLoeschen = 11202;

class Erwerbe : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        m_StdOid = m_pU->Neu("Standard")->GetOid();
        m_pU->Waehle(m_pU->m_Alternativen[0]);
        // Anna inherits everything (1/1); Clara is a legatee without quota.
        m_pAnna = Erbe("Berg", "Anna", 1, 1);
        m_pClara = Erbe("Vogel", "Clara", 0, 0);
        m_pHaus = Gegenstand("Haus", 300000);
        Gegenstand("Konto", 90000);
        auto* hausrat = Gegenstand("Hausrat", 6000);
        Alt().m_pobjERBSt1->m_odHausrat.SetReference(hausrat);
        Speichere();
    }
    void TearDown() override {
        m_pFenster.reset();
        m_pDlg.reset();
        DialogTest::TearDown();
    }
    ERBStErklAlternative& Alt() { return *m_pU->GetERBStErklAlternative(); }
    ERBErben* Erbe(const char* name, const char* vorname, int z, int n) {
        MapBase* m = nullptr;
        Alt().m_objSetERBErben.CreateNewMap(m, true, false);
        auto* e = static_cast<ERBErben*>(m);
        e->m_Name = name;
        e->m_Vorname = vorname;
        e->m_nZaehler = z;
        e->m_nNenner = n;
        return e;
    }
    ERBVermoegensgegenstand* Gegenstand(const char* name, double wert) {
        MapBase* m = nullptr;
        Alt().m_objSetERBVermoegensgegenstand.CreateNewMap(m, true, false);
        auto* v = static_cast<ERBVermoegensgegenstand*>(m);
        v->m_Bezeichnung = name;
        v->m_Wert = wert;
        Alt().DivideVGtoErben(v);
        return v;
    }
    // A stored legacy share of `erbe` in `item`, as an amount.
    void Vermaechtnis(ERBErben* erbe, ERBVermoegensgegenstand* item, double betrag) {
        auto* s = new ERBAnteil(&m_Db);
        ASSERT_EQ(s->Insert(item, erbe), 0);
        std::string meldung;
        ASSERT_EQ(item->AnteilEingeben(s, erbe, false, betrag, meldung), 0) << meldung;
        s->m_pobjERBAnteilEx->m_odErben.StoreSet();
        s->m_pobjERBAnteilEx->m_odVermoegensgegenstand.StoreSet();
        s->StoreMap(1, 0);
        Speichere();
    }
    void Speichere() {
        Alt().StoreMap(1, 0);
        ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
    }
    void Oeffne(ERBErben* erbe) {
        m_pDlg = std::make_unique<CQuemErwerbeDialog>(nullptr, nullptr, erbe, nullptr, m_pU.get());
        m_pDlg->OnModalStart();
        ASSERT_TRUE(m_pDlg->IsOpen()) << m_pDlg->GetFormError();
        // Positions in the choice list, in the order of the alternative's items (the main
        // return's own items come first).
        for (size_t i = 0; i < m_pDlg->Gegenstaende().size(); ++i) m_Pos[m_pDlg->Gegenstaende()[i].name] = static_cast<int>(i);
        kHaus = m_Pos.at("Haus");
        kKonto = m_Pos.at("Konto");
        kHausrat = m_Pos.at("Hausrat");
    }
    // The acquirer at `i`, held for the rest of the test.
    ERBErben* Halte(int i) {
        ERBErben* e = nullptr;
        EXPECT_EQ(Alt().m_objSetERBErben.Get(e, i), 0);
        return e;
    }
    ERBErben* Clara() { return Halte(1); }
    // The shares of an acquirer: item name, percent, amount, legacy part.
    struct Anteil {
        std::string item;
        double prozent, betrag, sonstiger;
    };
    std::vector<Anteil> Anteile(ERBErben* erbe) {
        std::vector<Anteil> out;
        EXPECT_EQ(erbe->m_objSetERBAnteil.ForEach([&](ERBAnteil& s) {
            auto v = s.m_pobjERBAnteilEx->m_odVermoegensgegenstand.Fetch();
            out.push_back({v ? v->m_Bezeichnung.Str() : "?", s.m_Anteilprozent, s.m_Anteilwert, s.m_SonstigerErwerb});
        }),
                  0);
        return out;
    }
    double NichtVerteilt(const char* name) {
        double n = -1;
        Alt().m_objSetERBVermoegensgegenstand.ForEach([&](ERBVermoegensgegenstand& v) {
            if (v.m_Bezeichnung == PtString(name)) n = v.m_NichtVerteilt;
        });
        return n;
    }
    // Opens the file again (nothing of it in memory).
    void WiederOeffnen() {
        m_pDlg.reset();
        m_pU->Waehle(nullptr);
        GetGlobalStoreList()->Clear();
        m_Db.Close();
        ASSERT_TRUE(m_Db.Open(m_Dir + "/erklaerung.kvdb").ok());
        PtObject* o = nullptr;
        ASSERT_TRUE(m_Db.Fetch(m_StdOid, o).ok());
        auto* a = dynamic_cast<StSteuerErklaerungsAlternative*>(o);
        ASSERT_NE(a, nullptr);
        m_pU->m_Alternativen = {a};
        m_pU->m_Namen = {{a, "Standard"}};
        m_pU->Waehle(a);
    }

    PtOid m_StdOid = 0;
    ERBErben *m_pAnna = nullptr, *m_pClara = nullptr;
    ERBVermoegensgegenstand* m_pHaus = nullptr;
    std::unique_ptr<CQuemErwerbeDialog> m_pDlg;
    std::unique_ptr<CNQtDialog> m_pFenster;
    std::map<std::string, int> m_Pos;
    int kHaus = -1, kKonto = -1, kHausrat = -1;
};

// Clara's own share in the house (300.000,00), typed in a new row against a stored legacy of
// Dora's of 120.000,00, so the rest open to Clara is 300.000 - 120.000 = 180.000,00. Columns:
// typed text, column (2 percent, 3 amount) -> percent and amount shown, message, red text.
struct PruefFall {
    const char* name;
    const char* eingabe;
    int spalte;
    const char* prozent;  // as shown
    const char* betrag;
    const char* meldung;  // nullptr: none
    bool rot;
    friend void PrintTo(const PruefFall& f, std::ostream* os) { *os << f.name; }
};
const PruefFall kPruefung[] = {
    // 200.000 > rest 180.000: the rest; 180.000 / 300.000 = 60 %.
    {"UeberDemRest", "200.000", 3, "60,00", "180.000,00", erbanteil::kUeberRest, true},
    // exactly the rest: taken, no message.
    {"GenauDerRest", "180.000", 3, "60,00", "180.000,00", nullptr, true},
    // 10 % of 300.000 = 30.000 (below the rest).
    {"Prozent", "10", 2, "10,00", "30.000,00", nullptr, true},
    // 70 % = 210.000 > 180.000: 180.000 / 300.000 = 60 %.
    {"ProzentUeberDemRest", "70", 2, "60,00", "180.000,00", erbanteil::kUeberRest, true},
    // 0: back to the quota; Clara has none (0 %, 0,00), black.
    {"NullZurueckZurQuote", "0", 3, "", "0,00", nullptr, false},
    // a negative share of an asset is refused, the row stays empty.
    {"Negativ", "-5.000", 3, "", "0,00", erbanteil::kVorzeichen, false},
};
class ErwerbePruefung : public Erwerbe, public ::testing::WithParamInterface<PruefFall> {};
KV_TEST_P(ErwerbePruefung, TypedShareCheckedAgainstTheRest) {
    const PruefFall& f = GetParam();
    ERBErben* dora = Erbe("Lang", "Dora", 0, 0);
    Vermaechtnis(dora, m_pHaus, 120000);
    Oeffne(m_pClara);
    m_pDlg->ClickItem(kNeu);
    ASSERT_TRUE(m_pDlg->Grid().StoreChoice(1, 1, kHaus));
    m_Ui.m_Shown.clear();
    EXPECT_TRUE(m_pDlg->Grid().StoreEditText(1, f.spalte, f.eingabe));
    EXPECT_EQ(m_pDlg->Grid().GetDisplayText(1, 2), f.prozent);
    EXPECT_EQ(m_pDlg->Grid().GetDisplayText(1, 3), f.betrag);
    if (f.meldung) {
        ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
        EXPECT_EQ(m_Ui.m_Shown[0], f.meldung);
    } else {
        EXPECT_TRUE(m_Ui.m_Shown.empty());
    }
    const CGXStyle s = m_pDlg->Grid().ComposeStyleRowCol(1, 3);
    EXPECT_EQ(*s.GetTextColor(), f.rot ? GXRgb(255, 0, 0) : GXRgb(0, 0, 0));
    EXPECT_EQ(s.GetToolTip(), f.rot ? "Anteil am Vermächtnis!" : "Anteil am Erbanfall!");
    // Nothing is stored before OK: the house still carries Dora's legacy alone.
    EXPECT_DOUBLE_EQ(NichtVerteilt("Haus"), 120000.0);
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, ErwerbePruefung, kvtest::ValuesIn(kPruefung), [](const auto& i) { return std::string(i.param.name); });

// A house fully given away (Dora 300.000 of 300.000) keeps Clara's old value with its message;
// an amount on an item worth 0 is refused (no division by 0, nothing infinite shown or stored).
TEST_F(Erwerbe, FullyGivenAwayAndWorthNothing) {
    ERBErben* dora = Erbe("Lang", "Dora", 0, 0);
    Vermaechtnis(dora, m_pHaus, 300000);
    Gegenstand("Leer", 0);
    Speichere();
    Oeffne(m_pClara);
    m_pDlg->ClickItem(kNeu);
    ASSERT_TRUE(m_pDlg->Grid().StoreChoice(1, 1, kHaus));
    m_Ui.m_Shown.clear();
    EXPECT_TRUE(m_pDlg->Grid().StoreEditText(1, 3, "1.000"));
    ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
    EXPECT_EQ(m_Ui.m_Shown[0], erbanteil::kGanzVerteilt);
    EXPECT_EQ(m_pDlg->Grid().GetDisplayText(1, 3), "0,00");
    m_pDlg->ClickItem(kNeu);
    ASSERT_TRUE(m_pDlg->Grid().StoreChoice(2, 1, m_Pos.at("Leer")));
    m_Ui.m_Shown.clear();
    EXPECT_TRUE(m_pDlg->Grid().StoreEditText(2, 3, "100"));
    ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
    EXPECT_EQ(m_Ui.m_Shown[0], erbanteil::kOhneWert);
    EXPECT_EQ(m_pDlg->Grid().GetDisplayText(2, 2), "");
}

// A second row on an item that a row already has is refused, on whichever row: the last row's
// item counts too.
TEST_F(Erwerbe, DuplicateItemRefusedOnEveryRow) {
    Oeffne(m_pClara);
    m_pDlg->ClickItem(kNeu);
    m_pDlg->ClickItem(kNeu);
    ASSERT_TRUE(m_pDlg->Grid().StoreChoice(2, 1, kHaus));
    EXPECT_FALSE(m_pDlg->Grid().StoreChoice(1, 1, kHaus));
    EXPECT_EQ(m_pDlg->Grid().GetLastWarning(), "Für die Vermögensart wurde bereits ein Erbanteil angelegt");
    EXPECT_EQ(m_pDlg->Grid().GetDisplayText(1, 1), "");
    EXPECT_TRUE(m_pDlg->Grid().StoreChoice(1, 1, kKonto));
    EXPECT_FALSE(m_pDlg->Grid().StoreChoice(2, 1, kKonto));
}

// Clara holds 100.000 of the house. In the dialog: a new share in the account, the house share
// deleted, then Cancel: records, item division and file exactly as before, no record left over.
TEST_F(Erwerbe, NewDeleteEditThenCancelLeavesEverything) {
    Vermaechtnis(m_pClara, m_pHaus, 100000);
    const auto vorher = kvtest::LiesDatei(m_Dir + "/erklaerung.kvdb");
    m_Db.FreeDeleted();
    const size_t objekte = m_Db.GetHeldCount();
    Oeffne(m_pClara);
    ASSERT_EQ(m_pDlg->Grid().GetRowCount(), 1);
    EXPECT_EQ(m_pDlg->Grid().GetDisplayText(1, 1), "Haus");
    EXPECT_FALSE(m_pDlg->Grid().IsCellEditable(1, 1)) << "a stored share keeps its item";
    ASSERT_TRUE(m_pDlg->Grid().StoreEditText(1, 3, "50.000"));
    m_pDlg->ClickItem(kNeu);
    ASSERT_TRUE(m_pDlg->Grid().StoreChoice(2, 1, kKonto));
    ASSERT_TRUE(m_pDlg->Grid().StoreEditText(2, 3, "30.000"));
    m_pDlg->Grid().SetCurrentCell(1, 2);
    m_Ui.m_Answers = {IDYES};
    m_pDlg->ClickItem(kLoeschen);
    EXPECT_EQ(m_pDlg->Grid().GetRowCount(), 1);
    EXPECT_EQ(m_pDlg->VermoegenGrid().GetDisplayText(kHaus + 1, 3), "0,00") << "the house shown without Clara's legacy";
    m_pDlg->ClickItem(IDCANCEL);
    EXPECT_EQ(m_pDlg->GetEndCode(), IDCANCEL);
    const auto a = Anteile(m_pClara);
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].item, "Haus");
    EXPECT_DOUBLE_EQ(a[0].betrag, 100000.0);
    EXPECT_DOUBLE_EQ(NichtVerteilt("Haus"), 100000.0);
    EXPECT_DOUBLE_EQ(NichtVerteilt("Konto"), 0.0);
    ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
    EXPECT_EQ(kvtest::LiesDatei(m_Dir + "/erklaerung.kvdb"), vorher);
    m_pDlg.reset();
    m_Db.FreeDeleted();
    EXPECT_EQ(m_Db.GetHeldCount(), objekte) << "no record of the new row left over";
}

// OK: 100.000 of the house (100.000 x 100 / 300.000 = 33,33...% = 1/3 exactly in double) and
// 5.000 of the household goods (the main return's household item: Clara's m_ErwerbHausrat).
// Anna keeps the rest of the house by her quota 1/1: 300.000 - 100.000 = 200.000. The same
// after the file is saved and opened again.
TEST_F(Erwerbe, OkStoresSharesItemsAndHouseholdGoods) {
    Oeffne(m_pClara);
    m_pDlg->ClickItem(kNeu);
    ASSERT_TRUE(m_pDlg->Grid().StoreChoice(1, 1, kHaus));
    ASSERT_TRUE(m_pDlg->Grid().StoreEditText(1, 3, "100.000"));
    m_pDlg->ClickItem(kNeu);
    ASSERT_TRUE(m_pDlg->Grid().StoreChoice(2, 1, kHausrat));
    ASSERT_TRUE(m_pDlg->Grid().StoreEditText(2, 3, "5.000"));
    EXPECT_EQ(m_pDlg->VermoegenGrid().GetDisplayText(kHaus + 1, 3), "100.000,00");
    m_pDlg->ClickItem(IDOK);
    ASSERT_EQ(m_pDlg->GetEndCode(), IDOK);
    for (int runde = 0; runde < 2; ++runde) {
        SCOPED_TRACE(runde ? "wieder geöffnet" : "im Speicher");
        ERBErben* clara = runde ? Clara() : m_pClara;
        ASSERT_NE(clara, nullptr);
        const auto a = Anteile(clara);
        ASSERT_EQ(a.size(), 2u);
        EXPECT_EQ(a[0].item, "Haus");
        EXPECT_DOUBLE_EQ(a[0].prozent, 100.0 / 3.0);
        EXPECT_DOUBLE_EQ(a[0].betrag, 100000.0);
        EXPECT_EQ(a[1].item, "Hausrat");
        EXPECT_DOUBLE_EQ(a[1].betrag, 5000.0);
        EXPECT_DOUBLE_EQ(clara->m_ErwerbHausrat, 5000.0);
        EXPECT_DOUBLE_EQ(NichtVerteilt("Haus"), 100000.0);
        ERBErben* anna = Halte(0);
        const auto b = Anteile(anna);
        ASSERT_GE(b.size(), 1u);
        EXPECT_EQ(b[0].item, "Haus");
        EXPECT_DOUBLE_EQ(b[0].betrag, 200000.0);
        if (runde == 0) {
            Speichere();
            WiederOeffnen();
        }
    }
}

// OK with a legacy in each of many items recomputes every acquirer once for all rows: row by row
// each item's division walked all shares of its acquirers again (rows × shares). The share walks
// of the acquirers' recomputes are counted; the amounts stay as typed.
TEST_F(Erwerbe, OkOverManyRowsWalksEachAcquirerOnce) {
    constexpr int kZeilen = 40;
    for (int i = 0; i < kZeilen; ++i) {
        auto* item = Gegenstand(("Depot " + std::to_string(i + 1)).c_str(), 10000);
        auto* s = new ERBAnteil(&m_Db);
        ASSERT_EQ(s->Insert(item, m_pClara), 0);
        std::string meldung;
        ASSERT_EQ(item->AnteilEingeben(s, m_pClara, false, 1000, meldung), 0) << meldung;
        s->StoreMap(1, 0);
    }
    Speichere();
    Oeffne(m_pClara);
    const long long vorher = ERBErben::AnteileNeuberechnet();
    m_pDlg->ClickItem(IDOK);
    ASSERT_EQ(m_pDlg->GetEndCode(), IDOK);
    const long long walks = ERBErben::AnteileNeuberechnet() - vorher;
    // Anna holds a share in every item (3 + 40), Clara one in each depot.
    const long long anteile = (3 + kZeilen) + kZeilen;
    EXPECT_LE(walks, 3 * anteile);
    const auto a = Anteile(m_pClara);
    ASSERT_EQ(a.size(), static_cast<size_t>(kZeilen));
    for (const Anteil& x : a) EXPECT_DOUBLE_EQ(x.betrag, 1000.0) << x.item;
    EXPECT_DOUBLE_EQ(NichtVerteilt("Depot 40"), 1000.0);
}

// An acquirer with a quota has no shares of its own to add or delete. An item under a contract
// for a third party (Anna takes it whole) is in neither grid nor the choice, nor is her share in it.
TEST_F(Erwerbe, QuotaAcquirerHasNoNewOrDelete) {
    auto* police = Gegenstand("Police", 50000);
    police->m_bVertragZugDritter = 1;
    ASSERT_EQ(police->DoVertragZugDritter(m_pAnna), 0);
    Speichere();
    Oeffne(m_pAnna);
    EXPECT_EQ(m_pDlg->Auswahlliste().find("Police"), std::string::npos);
    EXPECT_EQ(m_Pos.count("Police"), 0u);
    EXPECT_EQ(m_pDlg->GetWindowText(), "Zurechnung des Erwerbs - [Berg, Anna]");
    EXPECT_FALSE(m_pDlg->IsFormItemEnabled(kNeu));
    EXPECT_FALSE(m_pDlg->IsFormItemEnabled(kLoeschen));
    // Her shares by quota in house, account and household goods; the policy's share is not shown.
    EXPECT_EQ(m_pDlg->Grid().GetRowCount(), 3);
    EXPECT_EQ(m_pDlg->Grid().GetDisplayText(0, 2), "Anteil");
    EXPECT_EQ(m_pDlg->Grid().ComposeStyleRowCol(0, 3).GetToolTip(),
              "Tragen Sie in diese Spalte den gewünschten absoluten Anteil am Vermögensgegenstand ein.");
}

// Storage faults: a share that cannot be read opens the dialog read-only with the reason,
// makes the whole declaration read-only (no other dialog changes it, nothing of it is saved)
// and deletes nothing; an item that cannot be read when OK reads keeps the dialog open with its
// rows, says why, and changes nothing.
class ErwerbeFehler : public Erwerbe {
protected:
    void SetUp() override {
        m_pFaults = std::make_unique<kvtest::ScopedFaultyStorage>();
        Erwerbe::SetUp();
    }
    void TearDown() override {
        Erwerbe::TearDown();
        m_pFaults.reset();
    }
    std::unique_ptr<kvtest::ScopedFaultyStorage> m_pFaults;
};

TEST_F(ErwerbeFehler, UnreadableShareOpensReadOnlyAndDeletesNothing) {
    Vermaechtnis(m_pClara, m_pHaus, 100000);
    PtOid anteil = 0;
    m_pClara->m_objSetERBAnteil.ForEach([&](ERBAnteil& s) { anteil = s.GetObject()->GetOid(); });
    WiederOeffnen();
    m_pFaults->FailRecord(anteil, kOdbIoError);
    m_Ui.m_Shown.clear();
    Oeffne(Clara());
    ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
    EXPECT_NE(m_Ui.m_Shown[0].find("Die Anteile des Erwerbers konnten nicht vollständig gelesen werden."), std::string::npos)
        << m_Ui.m_Shown[0];
    EXPECT_NE(m_Ui.m_Shown[0].find("Die Erklärung wird nur zum Lesen geöffnet"), std::string::npos) << m_Ui.m_Shown[0];
    EXPECT_TRUE(m_pDlg->IstNurLesen());
    EXPECT_TRUE(m_pU->IstNurLesen()) << "the whole declaration";
    EXPECT_EQ(m_pU->m_NurLesenGrund, "Die Anteile des Erwerbers konnten nicht vollständig gelesen werden.");
    EXPECT_FALSE(m_pDlg->IsFormItemEnabled(kNeu));
    m_pDlg->ClickItem(IDOK);
    m_pFaults->Clear();
    m_pDlg.reset();
    const auto a = Anteile(Clara());
    ASSERT_EQ(a.size(), 1u);
    EXPECT_DOUBLE_EQ(a[0].betrag, 100000.0);
}

TEST_F(ErwerbeFehler, FailingOkKeepsTheRowsAndSaysWhy) {
    // Anna's share in the account: the dialog does not read it, OK does.
    PtOid annasAnteil = 0;
    m_pAnna->m_objSetERBAnteil.ForEach([&](ERBAnteil& s) {
        auto v = s.m_pobjERBAnteilEx->m_odVermoegensgegenstand.Fetch();
        if (v && v->m_Bezeichnung == PtString("Konto")) annasAnteil = s.GetObject()->GetOid();
    });
    ASSERT_NE(annasAnteil, 0);
    WiederOeffnen();
    Oeffne(Clara());
    ASSERT_FALSE(m_pDlg->IstNurLesen());
    m_pDlg->ClickItem(kNeu);
    ASSERT_TRUE(m_pDlg->Grid().StoreChoice(1, 1, kKonto));
    ASSERT_TRUE(m_pDlg->Grid().StoreEditText(1, 3, "30.000"));
    m_pFaults->FailRecord(annasAnteil, kOdbIoError);
    m_Ui.m_Shown.clear();
    m_pDlg->ClickItem(IDOK);
    m_pFaults->Clear();
    EXPECT_FALSE(m_pDlg->IsEnded());
    ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
    EXPECT_NE(m_Ui.m_Shown[0].find("Ihre Eingaben bleiben erhalten"), std::string::npos) << m_Ui.m_Shown[0];
    EXPECT_EQ(m_pDlg->Grid().GetDisplayText(1, 3), "30.000,00");
    EXPECT_TRUE(Anteile(Clara()).empty());
    // The storage works again: the same OK goes through.
    m_pDlg->ClickItem(IDOK);
    EXPECT_EQ(m_pDlg->GetEndCode(), IDOK);
    ASSERT_EQ(Anteile(Clara()).size(), 1u);
}

// In the widgets, by keyboard: New with the space bar, the item chosen in the drop-down, the
// amount typed, OK with the space bar. Then the dialog again with a legacy share (red) and a
// sub-legacy row (blue) that Anna's legacy puts on Clara: screenshot for review.
TEST_F(Erwerbe, KeyboardAndScreenshot) {
    MapBase* m = nullptr;
    m_pAnna->m_objSetERBErwerberWkBezuege.CreateNewMap(m, true, false);
    auto* rente = static_cast<ERBSNKWkBezuege*>(m);
    rente->m_Bezeichnung = "Rente an Bruder";
    rente->m_Schuldner = "Vogel, Clara";
    rente->m_Kapitalwert = 12000;
    Speichere();
    CNFormWidget::AddItemWindowFactory(&GXMakeGridWidget);
    Oeffne(m_pClara);
    m_pFenster = std::make_unique<CNQtDialog>(*m_pDlg);
    m_pFenster->show();
    QApplication::setActiveWindow(m_pFenster.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_pFenster.get()));
    auto* view = m_pFenster->findChild<CGXGridView*>(QString::number(kAnteile));
    ASSERT_NE(view, nullptr);
    auto taste = [&](int id) {
        auto* b = m_pFenster->findChild<QPushButton*>(QString::number(id));
        ASSERT_NE(b, nullptr) << id;
        b->setFocus();
        QTest::keyClick(b, Qt::Key_Space);
        QApplication::processEvents();
    };
    taste(kNeu);
    ASSERT_EQ(m_pDlg->Grid().GetRowCount(), 2) << "the new row before the sub-legacy";
    // The item: F2 opens the drop-down editor, Alt+Down its list, Home, Down to "Konto", Enter.
    view->setFocus();
    m_pDlg->Grid().SetCurrentCell(1, 1);
    QApplication::processEvents();
    QTest::keyClick(view, Qt::Key_F2);
    QApplication::processEvents();
    QComboBox* combo = nullptr;
    for (auto* c : view->viewport()->findChildren<QComboBox*>())
        if (c->isVisible()) combo = c;
    ASSERT_NE(combo, nullptr);
    QTest::keyClick(combo, Qt::Key_Down, Qt::AltModifier);
    QApplication::processEvents();
    QTest::keyClick(combo->view(), Qt::Key_Home);
    for (int i = 0; i < kKonto; ++i) QTest::keyClick(combo->view(), Qt::Key_Down);
    QTest::keyClick(combo->view(), Qt::Key_Return);
    QApplication::processEvents();
    QTest::keyClick(combo, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(m_pDlg->Grid().GetDisplayText(1, 1), "Konto");
    // The amount: F2, typed, Enter.
    view->setFocus();
    m_pDlg->Grid().SetCurrentCell(1, 3);
    QApplication::processEvents();
    QTest::keyClick(view, Qt::Key_F2);
    QApplication::processEvents();
    QLineEdit* edit = nullptr;
    for (auto* e : view->viewport()->findChildren<QLineEdit*>())
        if (e->isVisible()) edit = e;
    ASSERT_NE(edit, nullptr);
    edit->selectAll();
    QTest::keyClicks(edit, "45.000");
    QTest::keyClick(edit, Qt::Key_Return);
    QApplication::processEvents();
    // 45.000 / 90.000 = 50 %.
    EXPECT_EQ(m_pDlg->Grid().GetDisplayText(1, 2), "50,00");
    EXPECT_EQ(m_pDlg->Grid().GetDisplayText(2, 1), "Untervermächtnis - Rente an Bruder");
    EXPECT_EQ(m_pDlg->Grid().GetDisplayText(2, 2), "100.00");
    EXPECT_EQ(m_pDlg->Grid().GetDisplayText(2, 3), "12.000,00");
    EXPECT_EQ(*m_pDlg->Grid().ComposeStyleRowCol(2, 3).GetTextColor(), GXRgb(0, 0, 255));
    EXPECT_FALSE(m_pDlg->Grid().IsCellEditable(2, 3));
    QDir().mkpath(KV_ARTEFACTS_DIR);
    EXPECT_TRUE(m_pFenster->grab().save(QString(KV_ARTEFACTS_DIR) + "/zurechnung_erwerb.png"));
    taste(IDOK);
    EXPECT_EQ(m_pDlg->GetEndCode(), IDOK);
    const auto a = Anteile(m_pClara);
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].item, "Konto");
    EXPECT_DOUBLE_EQ(a[0].prozent, 50.0);
    EXPECT_DOUBLE_EQ(a[0].betrag, 45000.0);
}

// A legacy share in a securities holding says what it leaves: the securities themselves or an
// amount paid out of them (the column "Vermacht ist", asked of no other item). A new share leaves
// it open; chosen by keyboard, it is stored with OK and read through its one reading after the
// file is opened again; Cancel keeps what was stored; a share stored before the question was
// asked keeps its stand when OK passes it untouched.
TEST_F(Erwerbe, LegacyOfSecuritiesSaysWhatItLeaves) {
    MapBase* m = nullptr;
    ASSERT_EQ(Alt().m_objSetERBAktien.CreateNewMap(m, true, false), 0);
    auto* depot = static_cast<ERBSNKAktie*>(m);
    depot->m_odERBVermoegensgegenstand.SetReference(Gegenstand("Depot", 200000));
    Vermaechtnis(m_pClara, m_pHaus, 100000);
    // The house share stored before the question: its stand as those files hold it.
    m_pClara->m_objSetERBAnteil.ForEach([](ERBAnteil& s) { s.m_nAntwortStand = antwort::kStandNullIstNein; });
    Speichere();
    CNFormWidget::AddItemWindowFactory(&GXMakeGridWidget);
    Oeffne(m_pClara);
    EXPECT_EQ(m_pDlg->Grid().GetDisplayText(0, 4), "Vermacht ist");
    EXPECT_NE(m_pDlg->Grid().ComposeStyleRowCol(0, 4).GetToolTip().find("Nur bei einem Wertpapierbestand"), std::string::npos);
    EXPECT_FALSE(m_pDlg->Grid().IsCellEditable(1, 4)) << "the house is no securities holding";
    m_pDlg->ClickItem(kNeu);
    ASSERT_TRUE(m_pDlg->Grid().StoreChoice(2, 1, m_Pos.at("Depot")));
    ASSERT_TRUE(m_pDlg->Grid().StoreEditText(2, 3, "50.000"));
    EXPECT_TRUE(m_pDlg->Grid().IsCellEditable(2, 4));
    EXPECT_EQ(m_pDlg->Grid().GetDisplayText(2, 4), "") << "a new share answers nothing";
    m_pDlg->ClickItem(IDOK);
    ASSERT_EQ(m_pDlg->GetEndCode(), IDOK);
    auto arten = [&](ERBErben* erbe) {
        std::map<std::string, erbanteil::Wertpapiervermaechtnis> out;
        erbe->m_objSetERBAnteil.ForEach([&](ERBAnteil& s) {
            auto v = s.m_pobjERBAnteilEx->m_odVermoegensgegenstand.Fetch();
            out[v ? v->m_Bezeichnung.Str() : "?"] = erbanteil::Vermaechtnisart(s);
        });
        return out;
    };
    using Art = erbanteil::Wertpapiervermaechtnis;
    EXPECT_EQ(arten(m_pClara).at("Depot"), Art::Offen);
    EXPECT_EQ(arten(m_pClara).at("Haus"), Art::NichtGefragt);
    Speichere();

    // In the widgets: F2 opens the drop-down, Alt+Down its list, "ein Betrag daraus", Enter, OK.
    WiederOeffnen();
    Oeffne(Clara());
    m_pFenster = std::make_unique<CNQtDialog>(*m_pDlg);
    m_pFenster->show();
    QApplication::setActiveWindow(m_pFenster.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_pFenster.get()));
    auto* view = m_pFenster->findChild<CGXGridView*>(QString::number(kAnteile));
    ASSERT_NE(view, nullptr);
    auto waehle = [&](int zeilen) {
        view->setFocus();
        m_pDlg->Grid().SetCurrentCell(2, 4);
        QApplication::processEvents();
        QTest::keyClick(view, Qt::Key_F2);
        QApplication::processEvents();
        QComboBox* combo = nullptr;
        for (auto* c : view->viewport()->findChildren<QComboBox*>())
            if (c->isVisible()) combo = c;
        ASSERT_NE(combo, nullptr);
        QTest::keyClick(combo, Qt::Key_Down, Qt::AltModifier);
        QApplication::processEvents();
        QTest::keyClick(combo->view(), Qt::Key_Home);
        for (int i = 0; i < zeilen; ++i) QTest::keyClick(combo->view(), Qt::Key_Down);
        QTest::keyClick(combo->view(), Qt::Key_Return);
        QApplication::processEvents();
        QTest::keyClick(combo, Qt::Key_Return);
        QApplication::processEvents();
    };
    waehle(1);
    EXPECT_EQ(m_pDlg->Grid().GetDisplayText(2, 4), "ein Betrag daraus");
    auto* ok = m_pFenster->findChild<QPushButton*>(QString::number(IDOK));
    ASSERT_NE(ok, nullptr);
    ok->setFocus();
    QTest::keyClick(ok, Qt::Key_Space);
    QApplication::processEvents();
    ASSERT_EQ(m_pDlg->GetEndCode(), IDOK);
    m_pFenster.reset();
    Speichere();
    WiederOeffnen();
    EXPECT_EQ(arten(Clara()).at("Depot"), Art::Geldbetrag);
    EXPECT_EQ(arten(Clara()).at("Haus"), Art::NichtGefragt) << "OK wrote no answer the user did not give";

    // "die Wertpapiere selbst", then Cancel: the stored answer stays.
    Oeffne(Clara());
    EXPECT_EQ(m_pDlg->Grid().GetDisplayText(2, 4), "ein Betrag daraus");
    ASSERT_TRUE(m_pDlg->Grid().StoreChoice(2, 4, 0));
    EXPECT_EQ(m_pDlg->Grid().GetDisplayText(2, 4), "die Wertpapiere selbst");
    m_pDlg->ClickItem(IDCANCEL);
    EXPECT_EQ(arten(Clara()).at("Depot"), Art::Geldbetrag);
    // ... and with OK it is stored.
    Oeffne(Clara());
    ASSERT_TRUE(m_pDlg->Grid().StoreChoice(2, 4, 0));
    m_pDlg->ClickItem(IDOK);
    ASSERT_EQ(m_pDlg->GetEndCode(), IDOK);
    Speichere();
    WiederOeffnen();
    EXPECT_EQ(arten(Clara()).at("Depot"), Art::Sache);
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
