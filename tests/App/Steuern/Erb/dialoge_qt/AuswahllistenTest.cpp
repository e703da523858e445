// The sheets and selection lists of capital claims, loans, recurring benefits and other
// liabilities, driven through their form models over a temporary declaration (one run through
// the real widgets for a screenshot): contract in favour of a third party, repayment kind and
// annuity, form version of the debt pages, the annual-value rule, the term page with its persons
// and roles, Cancel leaving record, persons and file as they were, the calculation pages against
// hand-worked values (§§ 12-14 BewG), and New, Edit, Delete with their totals.
//
// Longer on purpose: the sheets are opened from the lists, and both share the fixture over one
// temporary declaration and the hand-worked calculation figures.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <cmath>

#include "DialogTestUmgebung.h"
#include "ERBAnteil.h"
#include "ERBAnteilEx.h"
#include "ERBErben.h"
#include "GespeichertesWort.h"
#include "KapForderungDialog.h"
#include "Programmlauf.h"
#include "QuemAuswahllisten.h"
#include "Tabellentest.h"
#include "Tastatur.h"
#include "WkBezuegeDialog.h"
#include "ambrel_qt/FormWidget.h"
#include "ambrel_qt/QtDialogs.h"
#include "gristel_qt/GXGridView.h"

namespace {

using P = ERBSNKWkBezuegePerson;
using W = ERBSNKWkBezuege;
constexpr int kKnopfBearbeiten = 11200, kKnopfNeu = 11201, kKnopfLoeschen = 11202;

class BlattTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        m_pU->Waehle(m_pU->Neu("Standard"));
        Alt().m_Besteuerungszeitpunkt = PtDate(2010, 6, 30);
        Speichere();
    }
    ERBStErklAlternative& Alt() { return *m_pU->GetERBStErklAlternative(); }
    void Speichere() {
        Alt().StoreMap(1, 0);
        ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
    }
    void Erben(std::initializer_list<std::pair<const char*, const char*>> namen) {
        for (auto [name, vorname] : namen) {
            MapBase* m = nullptr;
            Alt().m_objSetERBErben.CreateNewMap(m, true, false);
            auto* h = static_cast<ERBErben*>(m);
            h->m_Name = name;
            h->m_Vorname = vorname;
            h->m_nZaehler = 1;
            h->m_nNenner = static_cast<int>(namen.size());
        }
        Speichere();
    }
    // A stored record of `set` with its item, divided among the heirs, under contract for heir
    // `dritter` (-1: none).
    template <class R, class S>
    R* Satz(S& set, const char* name, int dritter = -1) {
        MapBase* m = nullptr;
        set.CreateNewMap(m, true, false);
        auto* r = static_cast<R*>(m);
        r->m_Bezeichnung = name;
        Alt().m_objSetERBVermoegensgegenstand.CreateNewMap(m, true, false);
        auto* item = static_cast<ERBVermoegensgegenstand*>(m);
        item->m_Bezeichnung = name;
        Alt().DivideVGtoErben(item);
        r->m_odERBVermoegensgegenstand.SetReference(item);
        if (dritter >= 0) {
            auto heir = Alt().m_objSetERBErben.Fetch(dritter);
            item->m_bVertragZugDritter = 1;
            item->DoVertragZugDritter(heir.get());
        }
        return r;
    }
    ERBSNKKapFord* Forderung(const char* name, double nenn, int dritter = -1) {
        auto* k = Satz<ERBSNKKapFord>(Alt().m_objSetERBKapFord, name, dritter);
        k->m_Nennbetrag = nenn;
        kvtest::Setze(k->m_bTilgungsart, 1);
        k->m_Faelligkeit = PtDate(2010, 6, 30);
        k->Calc(Alt().m_Besteuerungszeitpunkt);
        Speichere();
        return k;
    }
    W* Bezug(ERBSNKWkBezuegeSet& set, const char* name, gespeichert::Laufzeit laufzeit) {
        auto* b = Satz<W>(set, name);
        b->m_wLaufzeit.Setze(laufzeit);
        b->m_nAnzahlRaten = 12;
        b->m_HoeheDerRate = 100;
        b->Calc(Alt().m_Besteuerungszeitpunkt);
        Speichere();
        return b;
    }
    // The share values of the item by heir position.
    template <class R>
    std::map<int, double> Anteile(R& r, bool* vertrag = nullptr) {
        std::map<int, double> out;
        std::vector<PtObject*> erben;
        Alt().m_objSetERBErben.ForEach([&](ERBErben& e) { erben.push_back(e.GetObject()); });
        auto item = r.m_odERBVermoegensgegenstand.Fetch();
        if (!item) return out;
        if (vertrag) *vertrag = item->m_bVertragZugDritter != 0;
        item->m_objSetERBAnteil.ForEach([&](ERBAnteil& a) {
            auto heir = a.m_pobjERBAnteilEx->m_odErben.Fetch();
            const auto at = std::find(erben.begin(), erben.end(), heir ? heir->GetObject() : nullptr);
            out[static_cast<int>(at - erben.begin())] += a.m_Anteilwert;
        });
        return out;
    }
    template <class R>
    std::string ItemName(R& r) {
        auto item = r.m_odERBVermoegensgegenstand.Fetch();
        return item ? item->m_Bezeichnung.Str() : "-";
    }
    auto Datei() { return kvtest::LiesDatei(m_Dir + "/erklaerung.kvdb"); }
    // Opens a dialog as the modal run does and leaves it open.
    void Oeffne(CDialog& d) {
        d.OnModalStart();
        ASSERT_TRUE(d.IsOpen());
    }
};

// --- claim sheet ---

// The contract in favour of a third party, among two heirs of one name (found by identity).
// Hand working: nominal 1.000,00 due on the taxation date -> value 1.000,00; under contract the
// heir holds 1.000; divided, each heir 500.
struct VertragFall {
    const char* name;
    int vorher, gewaehlt;  // heir under contract before (-1 none) and chosen in the sheet
    std::map<int, double> anteile;
    bool vertrag;
    friend void PrintTo(const VertragFall& f, std::ostream* os) { *os << f.name; }
};
class VertragTest : public BlattTest, public ::testing::WithParamInterface<VertragFall> {};
const VertragFall kVertraege[] = {
    {"KeinerZuErbe", -1, 1, {{1, 1000.0}}, true},
    {"DerselbeErbe", 1, 1, {{1, 1000.0}}, true},
    {"AndererErbe", 1, 0, {{0, 1000.0}}, true},
    {"Aufgehoben", 1, -1, {{0, 500.0}, {1, 500.0}}, false},
};
KV_TEST_P(VertragTest, ClaimItemAfterOk) {
    const VertragFall& f = GetParam();
    Erben({{"Berg", "Anna"}, {"Berg", "Anna"}});
    ERBSNKKapFord* k = Forderung("Darlehen an Nachbarn", 1000, f.vorher);
    CSteuerKapForderungDialog d(k, &Alt(), nullptr);
    Oeffne(d);
    EXPECT_EQ(d.GetWindowText(), "Kapitalforderung");
    ASSERT_EQ(d.Sheet().GetPageCount(), 3);
    EXPECT_EQ(d.Page(0)->GetCaption(), "Kapitalforderung");
    EXPECT_EQ(d.Page(1)->GetCaption(), "Berechnung");
    EXPECT_EQ(d.Page(2)->GetCaption(), "Berechnung Raten");
    CNPropertyPage& p = *d.Page(0);
    EXPECT_EQ(p.GetListRows(19682), (std::vector<std::string>{"Berg, Anna", "Berg, Anna"}));
    EXPECT_EQ(p.GetListSel(19682), f.vorher);
    EXPECT_EQ(p.GetFormItemCheck(18645), f.vorher >= 0 ? 1 : 0);
    if (f.gewaehlt >= 0) {
        if (!p.GetFormItemCheck(18645)) p.ClickItem(18645);
        p.ChooseItem(19682, f.gewaehlt);
    } else {
        p.ClickItem(18645);
        EXPECT_FALSE(p.IsFormItemEnabled(19682));
    }
    d.OnCommand(IDOK);
    ASSERT_EQ(d.GetEndCode(), IDOK);
    bool vertrag = false;
    EXPECT_EQ(Anteile(*k, &vertrag), f.anteile);
    EXPECT_EQ(vertrag, f.vertrag);
    EXPECT_EQ(ItemName(*k), "Kapitalforderungen - Darlehen an Nachbarn");
}
KV_INSTANTIATE_TEST_SUITE_P(Vertraege, VertragTest, kvtest::ValuesIn(kVertraege), [](const auto& i) { return std::string(i.param.name); });

// Repaid in one sum: maturity open, further details greyed; in instalments the other way round,
// the maturity emptied. In the further details the annuity greys and empties the last instalment.
TEST_F(BlattTest, RepaymentKindAndAnnuity) {
    ERBSNKKapFord* k = Forderung("Privatdarlehen", 5000);
    CSteuerKapForderungDialog d(k, &Alt(), nullptr);
    Oeffne(d);
    CNPropertyPage& p = *d.Page(0);
    EXPECT_TRUE(p.IsFormItemEnabled(18590));
    EXPECT_FALSE(p.IsFormItemEnabled(11102));
    EXPECT_EQ(p.GetFormItemText(18590), "30.06.2010");
    p.ClickItem(18640);
    EXPECT_FALSE(p.IsFormItemEnabled(18590));
    EXPECT_EQ(p.GetFormItemText(18590), "");
    EXPECT_TRUE(p.IsFormItemEnabled(11102));
    bool gesehen = false;
    Als<CSteuerWeitereAngabenDialog>([&gesehen](CSteuerWeitereAngabenDialog& w) {
        gesehen = true;
        EXPECT_EQ(w.GetWindowText(), "Weitere Angaben");
        EXPECT_TRUE(w.IsFormItemEnabled(18660));
        w.SetFormItemText(18660, "31.12.2015");
        w.ClickItem(18670);
        EXPECT_FALSE(w.IsFormItemEnabled(18660));
        EXPECT_EQ(w.GetFormItemText(18660), "");
        w.ClickItem(18670);
        EXPECT_TRUE(w.IsFormItemEnabled(18660));
        w.SetFormItemText(18650, "250,00");
        w.SetFormItemText(18665, "4");
        w.OnCommand(IDOK);
    });
    p.ClickItem(11102);
    EXPECT_TRUE(gesehen);
    EXPECT_DOUBLE_EQ(k->m_objERBSNKKapWAng.m_HoeheDerRate, 250.0);
    EXPECT_EQ(k->m_objERBSNKKapWAng.m_nAnzahlRaten, 4);
    p.ClickItem(18635);
    EXPECT_TRUE(p.IsFormItemEnabled(18590));
    EXPECT_FALSE(p.IsFormItemEnabled(11102));
}

// Cancel after edits on every page (and the further details) leaves the claim in memory and the
// file as stored.
TEST_F(BlattTest, ClaimCancelLeavesRecordAndFile) {
    ERBSNKKapFord* k = Forderung("Sparbrief", 2000);
    const auto vorher = Datei();
    CSteuerKapForderungDialog d(k, &Alt(), nullptr);
    Oeffne(d);
    d.Page(0)->SetFormItemText(10150, "Geändert");
    d.Page(0)->SetFormItemText(18510, "9.999,00");
    ASSERT_TRUE(d.Sheet().SetActivePage(1));
    EXPECT_EQ(std::string(k->m_Bezeichnung.Str()), "Geändert");  // the page saved when it was left
    ASSERT_TRUE(d.Sheet().SetActivePage(0));
    Als<CSteuerWeitereAngabenDialog>([](CSteuerWeitereAngabenDialog& w) {
        w.SetFormItemText(18650, "10,00");
        w.OnCommand(IDOK);
    });
    d.Page(0)->ClickItem(18640);
    d.Page(0)->ClickItem(11102);
    d.OnCommand(IDCANCEL);
    EXPECT_EQ(d.GetEndCode(), IDCANCEL);
    EXPECT_EQ(std::string(k->m_Bezeichnung.Str()), "Sparbrief");
    EXPECT_DOUBLE_EQ(k->m_Nennbetrag, 2000);
    EXPECT_DOUBLE_EQ(k->m_objERBSNKKapWAng.m_HoeheDerRate, 0);
    EXPECT_EQ(kvtest::Wort(k->m_bTilgungsart), 1);
    EXPECT_EQ(ItemName(*k), "Sparbrief");
    ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
    EXPECT_EQ(Datei(), vorher);
}

// The calculation pages against hand-worked values (§ 12 BewG, BewG Anlage 9a), taxation date
// 2020-01-01. One block per claim; the others stay empty.
struct KapBlockFall {
    const char* name;
    double nenn, zins;
    PtDate faellig;
    std::map<int, std::string> felder;
    friend void PrintTo(const KapBlockFall& f, std::ostream* os) { *os << f.name; }
};
class KapBlockTest : public BlattTest, public ::testing::WithParamInterface<KapBlockFall> {};
const KapBlockFall kBloecke[] = {
    // 2 %, exactly 4 years: loss 1 % x 100,000 x 3.602 = 3,602; value 96,398
    {"Niedrig",
     100000,
     2,
     {2024, 1, 1},
     {{18600, "100.000,00"},
      {18610, "3.602,00"},
      {18625, "96.398,00"},
      {18530, "3.602,00"},
      {18595, ""},
      {18605, ""},
      {18618, "96.398,00"}}},
    // 10 %, exactly 10 years: gain 1 % x 100,000 x 7.745 = 7,745; value 107,745
    {"Hoch",
     100000,
     10,
     {2030, 1, 1},
     {{18605, "100.000,00"}, {18615, "7.745,00"}, {18630, "107.745,00"}, {18600, ""}, {18595, ""}, {18618, "107.745,00"}}},
    // interest-free, 2 years and a day: 0.898 (§ 12 Abs. 3 BewG); 10,000 x 0.898 = 8,980
    {"Sonst", 10000, 0, {2022, 1, 2}, {{18595, "10.000,00"}, {18620, "8.980,00"}, {18980, "0,898"}, {18600, ""}, {18605, ""}}},
};
KV_TEST_P(KapBlockTest, CalculationPage) {
    const KapBlockFall& f = GetParam();
    Alt().m_Besteuerungszeitpunkt = PtDate(2020, 1, 1);
    ERBSNKKapFord* k = Forderung("Forderung", f.nenn);
    k->m_Zinssatz = f.zins;
    k->m_Faelligkeit = f.faellig;
    CSteuerKapForderungDialog d(k, &Alt(), nullptr);
    Oeffne(d);
    ASSERT_TRUE(d.Sheet().SetActivePage(1));
    for (const auto& [id, text] : f.felder) EXPECT_EQ(d.Page(1)->GetFormItemText(id), text) << id;
    EXPECT_EQ(d.Page(1)->GetFormItemText(18999), "");
}
KV_INSTANTIATE_TEST_SUITE_P(Bloecke, KapBlockTest, kvtest::ValuesIn(kBloecke), [](const auto& i) { return std::string(i.param.name); });

// --- loan sheet ---

// The form version by taxation date: before 2009 the connection list has no entries, is not
// shown and stores nothing (the member keeps its value); from 2009-01-01 or without a date it offers four
// entries. A loan offers no contract in favour of a third party.
struct VersionFall {
    const char* name;
    PtDate datum;
    int version;
    size_t eintraege;
    int gespeichert;  // m_nSchuldenzusammenhang after choosing entry 2 (when offered) and OK
    friend void PrintTo(const VersionFall& f, std::ostream* os) { *os << f.name; }
};
class VersionTest : public BlattTest, public ::testing::WithParamInterface<VersionFall> {};
const VersionFall kVersionen[] = {
    {"Vor2009", {2008, 12, 31}, 1, 0, 3},
    {"Ab2009", {2009, 1, 1}, 2, 4, 2},
    {"OhneDatum", {}, 2, 4, 2},
};
KV_TEST_P(VersionTest, LoanConnectionList) {
    const VersionFall& f = GetParam();
    Alt().m_Besteuerungszeitpunkt = f.datum;
    auto* l = Satz<ERBSNKKapFord>(Alt().m_objSetERBDarlehen, "Hypothek");
    l->m_Nennbetrag = 50000;
    kvtest::Setze(l->m_bTilgungsart, 1);
    l->m_nSchuldenzusammenhang = 3;
    l->m_Faelligkeit = f.datum;
    Speichere();
    EXPECT_EQ(SteuerSchuldenVersion(&Alt()), f.version);
    CSteuerDarlehenDialog d(nullptr, l, f.version, &Alt());
    Oeffne(d);
    EXPECT_EQ(d.GetWindowText(), "Angaben zu Darlehen");
    CNPropertyPage& p = *d.Page(0);
    EXPECT_EQ(p.GetCaption(), "Darlehen");
    EXPECT_EQ(p.GetListRows(23220).size(), f.eintraege);
    EXPECT_FALSE(p.IsFormItemVisible(18645));
    EXPECT_FALSE(p.IsFormItemVisible(19682));
    // The list and its caption "Wirtschaftlicher Zusammenhang mit" show only with entries: before
    // 2009 an empty list once stood there to be chosen from.
    EXPECT_EQ(p.IsFormItemVisible(23220), f.eintraege > 0);
    EXPECT_EQ(p.IsFormItemVisible(23229), f.eintraege > 0);
    if (f.eintraege) {
        EXPECT_EQ(p.GetListSel(23220), 3);
        p.ChooseItem(23220, 2);
    }
    p.SetFormItemText(10150, "Grundschuld");
    d.OnCommand(IDOK);
    ASSERT_EQ(d.GetEndCode(), IDOK);
    EXPECT_EQ(l->m_nSchuldenzusammenhang, f.gespeichert);
    EXPECT_EQ(ItemName(*l), "Darlehensschuld - Grundschuld");
    // The sheet's OK valued the loan: due on the taxation date, nominal 50,000.
    if (!f.datum.IsEmpty()) {
        EXPECT_DOUBLE_EQ(l->m_Wert, 50000);
    }
}
KV_INSTANTIATE_TEST_SUITE_P(Versionen, VersionTest, kvtest::ValuesIn(kVersionen), [](const auto& i) { return std::string(i.param.name); });

// A loan of the estate names the asset it burdens (from 2009), which ties it to that asset in the
// computation: the page offers the estate's assets to choose from (not the debts: the loan's own
// item is none of them), chosen with the keyboard; OK stores the chosen asset's name, Abbrechen
// keeps the stored one. A stored name no asset bears is offered, marked, and stays unless another
// is chosen. Before 2009 the field is not offered and the member keeps its value.
struct BelastetFall {
    const char* name;
    PtDate datum;
    bool angeboten;
    const char* vorher;       // m_WGBezeichnung before
    int runter;               // Down presses in the choice
    int ende;                 // IDOK or IDCANCEL
    const char* gespeichert;  // m_WGBezeichnung afterwards
    friend void PrintTo(const BelastetFall& f, std::ostream* os) { *os << f.name; }
};
class BelastetTest : public BlattTest, public ::testing::WithParamInterface<BelastetFall> {};
const BelastetFall kBelastet[] = {
    {"Ab2009Ok", {2021, 3, 1}, true, "Sparbrief Kiel", 1, IDOK, "Ferienhaus Sylt"},
    {"Ab2009Keines", {2021, 3, 1}, true, "Sparbrief Kiel", -1, IDOK, ""},
    {"Ab2009Abbrechen", {2021, 3, 1}, true, "Sparbrief Kiel", 1, IDCANCEL, "Sparbrief Kiel"},
    {"NichtImNachlassBleibt", {2021, 3, 1}, true, "Wohnung Kiel", 0, IDOK, "Wohnung Kiel"},
    {"NichtImNachlassGewechselt", {2021, 3, 1}, true, "Wohnung Kiel", -1, IDOK, "Ferienhaus Sylt"},
    {"Vor2009", {2008, 12, 31}, false, "Wohnung Kiel", 0, IDOK, "Wohnung Kiel"},
};
KV_TEST_P(BelastetTest, LoanChoosesTheAssetItBurdens) {
    const BelastetFall& f = GetParam();
    Alt().m_Besteuerungszeitpunkt = f.datum;
    Satz<ERBSNKKapFord>(Alt().m_objSetERBKapFord, "Sparbrief Kiel")->m_Nennbetrag = 20000;
    Satz<ERBSNKKapFord>(Alt().m_objSetERBKapFord, "Ferienhaus Sylt")->m_Nennbetrag = 30000;
    auto* l = Satz<ERBSNKKapFord>(Alt().m_objSetERBDarlehen, "Grundschuld");
    l->m_Nennbetrag = 100000;
    kvtest::Setze(l->m_bTilgungsart, 1);
    l->m_Faelligkeit = f.datum;
    l->m_WGBezeichnung = f.vorher;
    Speichere();
    CSteuerDarlehenDialog d(nullptr, l, SteuerSchuldenVersion(&Alt()), &Alt());
    Oeffne(d);
    CNPropertyPage& p = *d.Page(0);
    EXPECT_EQ(p.IsFormItemVisible(18910), f.angeboten);
    EXPECT_EQ(p.IsFormItemVisible(18911), f.angeboten);
    if (f.angeboten) {
        CNFormWidget w(d);
        w.show();
        QApplication::processEvents();
        QApplication::setActiveWindow(&w);
        QComboBox* wahl = nullptr;
        for (QComboBox* c : w.findChildren<QComboBox*>("18910"))
            if (c->isVisible()) wahl = c;
        ASSERT_NE(wahl, nullptr);
        std::vector<std::string> zeilen;
        for (int i = 0; i < wahl->count(); ++i) zeilen.push_back(wahl->itemText(i).toStdString());
        std::vector<std::string> soll = {"", "Sparbrief Kiel", "Ferienhaus Sylt"};
        if (std::string(f.vorher) == "Wohnung Kiel") soll.push_back("Wohnung Kiel (nicht im Nachlass)");
        EXPECT_EQ(zeilen, soll);
        EXPECT_EQ(wahl->currentText().toStdString(), std::string(f.vorher) == "Wohnung Kiel" ? soll.back() : f.vorher);
        wahl->setFocus();
        for (int i = 0; i < std::abs(f.runter); ++i) QTest::keyClick(wahl, f.runter > 0 ? Qt::Key_Down : Qt::Key_Up);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QApplication::processEvents();
    }
    d.OnCommand(f.ende);
    ASSERT_EQ(d.GetEndCode(), f.ende);
    EXPECT_EQ(l->m_WGBezeichnung.Str(), f.gespeichert);
}
KV_INSTANTIATE_TEST_SUITE_P(Versionen, BelastetTest, kvtest::ValuesIn(kBelastet), [](const auto& i) { return std::string(i.param.name); });

// The connection list of a loan and of another liability of the estate, as the user opens it,
// names the relief of let residential plots by the law of the taxation date: § 13c ErbStG until
// 30.6.2016, § 13d ErbStG from 1.7.2016 (the law of that day moved it), and with no date yet the
// newest law. The entry keeps its place, which is what is stored.
struct VermietetFall {
    const char* name;
    PtDate datum;
    const char* eintrag;  // entry 2 of the list
    friend void PrintTo(const VermietetFall& f, std::ostream* os) { *os << f.name; }
};
class VermietetTest : public BlattTest, public ::testing::WithParamInterface<VermietetFall> {};
const VermietetFall kVermietet[] = {
    {"Bis30Juni2016", {2016, 6, 30}, "begünstigtem Vermögen gemäß § 13c ErbStG"},
    {"Ab1Juli2016", {2016, 7, 1}, "begünstigtem Vermögen gemäß § 13d ErbStG"},
    {"OhneDatum", {}, "begünstigtem Vermögen gemäß § 13d ErbStG"},
};
KV_TEST_P(VermietetTest, LetResidentialPlotsNamedByTheLawOfTheDate) {
    const VermietetFall& f = GetParam();
    Alt().m_Besteuerungszeitpunkt = f.datum;
    auto* l = Satz<ERBSNKKapFord>(Alt().m_objSetERBDarlehen, "Hypothek");
    l->m_Nennbetrag = 50000;
    kvtest::Setze(l->m_bTilgungsart, 1);
    l->m_nSchuldenzusammenhang = 2;
    l->m_Faelligkeit = f.datum;
    W* v = Satz<W>(Alt().m_objSetERBSonstVerb, "Pacht");
    v->m_nSchuldenzusammenhang = 2;
    Speichere();
    ASSERT_EQ(SteuerSchuldenVersion(&Alt()), 2);
    // The entries of the connection list the user sees on the dialog's first page.
    auto liste = [](auto& d) {
        CNFormWidget w(d);
        w.show();
        QApplication::processEvents();
        std::vector<std::string> zeilen;
        for (QComboBox* c : w.findChildren<QComboBox*>("23220"))
            if (c->isVisible()) {
                for (int i = 0; i < c->count(); ++i) zeilen.push_back(c->itemText(i).toStdString());
                EXPECT_EQ(c->currentIndex(), 2);
            }
        return zeilen;
    };
    {
        CSteuerDarlehenDialog d(nullptr, l, SteuerSchuldenVersion(&Alt()), &Alt());
        Oeffne(d);
        const std::vector<std::string> zeilen = liste(d);
        ASSERT_EQ(zeilen.size(), 4u);
        EXPECT_EQ(zeilen[2], f.eintrag);
        d.OnCommand(IDCANCEL);
    }
    {
        CSteuerSonstVerbDialog d(v, &Alt(), nullptr, SteuerSchuldenVersion(&Alt()));
        Oeffne(d);
        const std::vector<std::string> zeilen = liste(d);
        ASSERT_EQ(zeilen.size(), 4u);
        EXPECT_EQ(zeilen[2], f.eintrag);
        d.OnCommand(IDCANCEL);
    }
    EXPECT_EQ(l->m_nSchuldenzusammenhang, 2);
}
KV_INSTANTIATE_TEST_SUITE_P(Daten, VermietetTest, kvtest::ValuesIn(kVermietet), [](const auto& i) { return std::string(i.param.name); });

// --- dates typed ---

// A form's date item keeps the date as typed, whichever way it is typed with the keyboard (here the
// due date of a claim); a year of two digits is refused with a German message that says so, and
// the stored date stays: a century is never guessed.
struct FormDatumFall {
    const char* name;
    const char* getippt;
    PtDate gespeichert;
    const char* meldung;  // the message on OK; none when taken
    friend void PrintTo(const FormDatumFall& f, std::ostream* os) { *os << f.name; }
};
const FormDatumFall kFormDaten[] = {
    {"MitPunkten", "15.05.2024", {2024, 5, 15}, nullptr},
    {"OhnePunkte", "15052024", {2024, 5, 15}, nullptr},
    {"Einstellig", "15.5.2024", {2024, 5, 15}, nullptr},
    {"ZweistelligesJahr",
     "15.5.24",
     {2010, 6, 30},
     "Die Eingabe „15.5.24“ hat ein zweistelliges Jahr. Bitte geben Sie das Jahr vierstellig ein (TT.MM.JJJJ), zum Beispiel "
     "31.12.2008. Der gespeicherte Wert bleibt unverändert."},
};
class FormDatumTest : public BlattTest, public ::testing::WithParamInterface<FormDatumFall> {};

KV_TEST_P(FormDatumTest, DueDateStoredAsTyped) {
    const FormDatumFall& f = GetParam();
    ERBSNKKapFord* k = Forderung("Sparbrief", 100);
    CSteuerKapForderungDialog d(k, &Alt(), nullptr);
    Oeffne(d);
    CNFormWidget w(d);
    w.show();
    QApplication::processEvents();
    QApplication::setActiveWindow(&w);
    QLineEdit* feld = nullptr;
    for (QLineEdit* l : w.findChildren<QLineEdit*>("18590"))
        if (l->isVisible()) feld = l;
    ASSERT_NE(feld, nullptr);
    feld->setFocus();
    QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
    kvtest::TippeInsFokus(QString::fromUtf8(f.getippt));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QApplication::processEvents();
    m_Ui.m_Shown.clear();
    d.OnCommand(IDOK);
    if (f.meldung) {
        EXPECT_FALSE(d.IsEnded());
        ASSERT_FALSE(m_Ui.m_Shown.empty());
        EXPECT_EQ(m_Ui.m_Shown.back(), f.meldung);
    } else {
        ASSERT_EQ(d.GetEndCode(), IDOK) << (m_Ui.m_Shown.empty() ? "" : m_Ui.m_Shown.back());
    }
    EXPECT_EQ(k->m_Faelligkeit, f.gespeichert);
}
KV_INSTANTIATE_TEST_SUITE_P(Eingaben, FormDatumTest, kvtest::ValuesIn(kFormDaten), [](const auto& i) { return std::string(i.param.name); });

// --- benefit sheet ---

// Annual value from payment and count, one table: what is typed in 18650 / 18665 / 18812 (and the
// field left) and what the three fields then show and the record holds.
struct JahreswertFall {
    const char* name;
    double rateVorher;
    int anzahlVorher;
    double jahrVorher;
    int feld;
    const char* eingabe;
    const char* rate;
    const char* anzahl;
    const char* jahr;
    bool jahrGetippteNull;
    friend void PrintTo(const JahreswertFall& f, std::ostream* os) { *os << f.name; }
};
class JahreswertTest : public BlattTest, public ::testing::WithParamInterface<JahreswertFall> {};
const JahreswertFall kJahreswerte[] = {
    // 500 with count 0: count 1, annual value 500
    {"Zahlung500Anzahl0", 0, 0, 0, 18650, "500", "500,00", "1", "500,00", false},
    // the payment emptied: count 0, annual value 0 (empty)
    {"LeereZahlung", 100, 12, 1200, 18650, "", "", "0", "", false},
    // a typed zero payment: count stays (at least 1), the annual value a typed zero
    {"GetippteNull", 100, 12, 1200, 18650, "0", "0,00", "12", "0,00", true},
    // an annual value typed by hand stays while payment and count stay
    {"JahreswertVonHand", 100, 12, 1200, 18812, "1.000,00", "100,00", "12", "1.000,00", false},
    // a new count: 100 x 4
    {"NeueAnzahl", 100, 12, 1200, 18665, "4", "100,00", "4", "400,00", false},
};
KV_TEST_P(JahreswertTest, AnnualValueRule) {
    const JahreswertFall& f = GetParam();
    W* b = Bezug(Alt().m_objSetERBWkBezuege, "Rente", W::kImmerwaehrend);
    b->m_HoeheDerRate = f.rateVorher;
    b->m_nAnzahlRaten = f.anzahlVorher;
    b->m_JahreswertManuell = f.jahrVorher;
    CSteuerWkBezuegeDialog d(b, &Alt(), nullptr);
    Oeffne(d);
    CNPropertyPage& p = *d.Page(0);
    EXPECT_EQ(p.GetCaption(), "Allgemeine Angaben");
    p.EnterItemTextAndLeave(f.feld, f.eingabe);
    EXPECT_EQ(p.GetFormItemText(18650), f.rate);
    EXPECT_EQ(p.GetFormItemText(18665), f.anzahl);
    EXPECT_EQ(p.GetFormItemText(18812), f.jahr);
    d.OnCommand(IDOK);
    ASSERT_EQ(d.GetEndCode(), IDOK);
    EXPECT_EQ(b->GetGetippteNullFlag("m_JahreswertManuell") != 0, f.jahrGetippteNull);
}
KV_INSTANTIATE_TEST_SUITE_P(Regeln, JahreswertTest, kvtest::ValuesIn(kJahreswerte),
                            [](const auto& i) { return std::string(i.param.name); });

// Typed key by key into the rendered page, as a user types: the payment keeps its digits while
// they are typed (500, not 5,00 with the zeros lost) and shows its German form once left; the
// annual value follows each key. 500 x 12 = 6.000.
TEST_F(BlattTest, PaymentTypedKeyByKeyKeepsItsDigits) {
    W* b = Bezug(Alt().m_objSetERBWkBezuege, "Rente", W::kImmerwaehrend);
    b->m_HoeheDerRate = 0;
    b->m_nAnzahlRaten = 0;
    b->m_JahreswertManuell = 0;
    CSteuerWkBezuegeDialog d(b, &Alt(), nullptr);
    Oeffne(d);
    CNFormWidget w(d);
    w.show();
    QApplication::processEvents();
    QApplication::setActiveWindow(&w);
    auto feld = [&](int id) {
        QLineEdit* e = nullptr;
        for (QLineEdit* f : w.findChildren<QLineEdit*>(QString::number(id)))
            if (f->isVisible()) e = f;
        return e;
    };
    const struct {
        int id;
        const char* tasten;
        const char* rate;
        const char* anzahl;
        const char* jahr;
    } schritte[] = {
        {18650, "500", "500,00", "1", "500,00"},
        {18665, "12", "500,00", "12", "6.000,00"},
    };
    for (const auto& s : schritte) {
        QLineEdit* e = feld(s.id);
        ASSERT_NE(e, nullptr) << s.id;
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, s.tasten);
        EXPECT_EQ(e->text().toStdString(), s.tasten) << "while typed";
        QTest::keyClick(e, Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_EQ(d.Page(0)->GetFormItemText(18650), s.rate) << s.tasten;
        EXPECT_EQ(d.Page(0)->GetFormItemText(18665), s.anzahl) << s.tasten;
        EXPECT_EQ(d.Page(0)->GetFormItemText(18812), s.jahr) << s.tasten;
        EXPECT_EQ(feld(18650)->text().toStdString(), s.rate) << s.tasten;
    }
    d.OnCommand(IDOK);
    ASSERT_EQ(d.GetEndCode(), IDOK);
    EXPECT_DOUBLE_EQ(b->m_HoeheDerRate, 500);
    EXPECT_EQ(b->m_nAnzahlRaten, 12);
    EXPECT_DOUBLE_EQ(b->m_JahreswertManuell, 6000);
}

// Amounts a claim or a recurring benefit never holds below 0 (as the check of stored values knows
// them): "-5" typed with the keyboard and OK give the German message, the sheet stays open with
// the field still holding "-5" and the record keeps its value; 5 typed then is taken with OK.
struct NegativBlattFall {
    const char* name;
    int id;
    double ERBSNKKapFord::*forderung;  // the claim's member, or none for the benefit's
    double W::*bezug;
    friend void PrintTo(const NegativBlattFall& f, std::ostream* os) { *os << f.name; }
};
const NegativBlattFall kNegativBlatt[] = {
    {"Nennbetrag", 18510, &ERBSNKKapFord::m_Nennbetrag, nullptr},
    {"NichtGutgeschrZinsen", 18520, &ERBSNKKapFord::m_NichtGutgeschrZinsen, nullptr},
    {"WertManuell", 18540, &ERBSNKKapFord::m_WertManuell, nullptr},
    {"HoeheDerZahlung", 18650, nullptr, &W::m_HoeheDerRate},
};
class NegativBlattTest : public BlattTest, public ::testing::WithParamInterface<NegativBlattFall> {};

KV_TEST_P(NegativBlattTest, NegativeAmountRefusedWhenTyped) {
    const NegativBlattFall& f = GetParam();
    ERBSNKKapFord* k = f.forderung ? Forderung("Sparbrief", 100) : nullptr;
    W* b = f.bezug ? Bezug(Alt().m_objSetERBWkBezuege, "Rente", W::kImmerwaehrend) : nullptr;
    if (k) k->*f.forderung = 100;
    auto wert = [&] { return k ? k->*f.forderung : b->*f.bezug; };
    std::unique_ptr<CTDialog> d;
    if (k)
        d = std::make_unique<CSteuerKapForderungDialog>(k, &Alt(), nullptr);
    else
        d = std::make_unique<CSteuerWkBezuegeDialog>(b, &Alt(), nullptr);
    Oeffne(*d);
    CNFormWidget w(*d);
    w.show();
    QApplication::processEvents();
    QApplication::setActiveWindow(&w);
    auto feld = [&] {
        QLineEdit* e = nullptr;
        for (QLineEdit* l : w.findChildren<QLineEdit*>(QString::number(f.id)))
            if (l->isVisible()) e = l;
        return e;
    };
    auto tippe = [&](const char* text) {
        QLineEdit* e = feld();
        ASSERT_NE(e, nullptr);
        e->setFocus();
        e->selectAll();
        kvtest::TippeInsFokus(text);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QApplication::processEvents();
    };
    m_Ui.m_Shown.clear();
    tippe("-5");
    d->OnCommand(IDOK);
    EXPECT_FALSE(d->IsEnded());
    ASSERT_FALSE(m_Ui.m_Shown.empty());
    EXPECT_EQ(m_Ui.m_Shown.back(),
              "Die Eingabe „-5“ ist negativ. In diesem Feld sind nur Beträge ab 0 erlaubt. Der gespeicherte Wert bleibt unverändert.");
    ASSERT_NE(feld(), nullptr);
    EXPECT_EQ(feld()->text().toStdString(), "-5");
    EXPECT_DOUBLE_EQ(wert(), 100.0);
    tippe("5");
    d->OnCommand(IDOK);
    ASSERT_EQ(d->GetEndCode(), IDOK);
    EXPECT_DOUBLE_EQ(wert(), 5.0);
}
KV_INSTANTIATE_TEST_SUITE_P(Felder, NegativBlattTest, kvtest::ValuesIn(kNegativBlatt),
                            [](const auto& i) { return std::string(i.param.name); });

// Annual taxation 0, 1 and 16 load and save unchanged; a word that is none of them (each value
// + 1, the largest 16-bit word) ticks nothing, keeps its way radios closed and is saved unchanged
// until the box is ticked, which asks for the consumption unless a way is chosen.
TEST_F(BlattTest, AnnualTaxationSurvivesASave) {
    const struct {
        int vorher;
        bool jaehrlich, art1, art16;
        int klick;  // the box or radio clicked before OK, 0 for none
        int nachher;
    } faelle[] = {
        {0, false, false, false, 0, 0},     {1, true, true, false, 0, 1},        {16, true, false, true, 0, 16},
        {2, false, false, false, 0, 2},     {17, false, false, false, 0, 17},    {0xFFFF, false, false, false, 0, 0xFFFF},
        {2, false, false, false, 18990, 1}, {17, false, false, false, 18990, 1},
    };
    for (const auto& f : faelle) {
        W* b = Bezug(Alt().m_objSetERBWkBezuege, "Nießbrauch", W::kImmerwaehrend);
        kvtest::Setze(b->m_nJaehrlicheVersteuerung, f.vorher);
        CSteuerWkBezuegeDialog d(b, &Alt(), nullptr);
        Oeffne(d);
        CNPropertyPage& p = *d.Page(0);
        EXPECT_EQ(p.GetFormItemCheck(18990), f.jaehrlich) << f.vorher;
        EXPECT_EQ(p.GetFormItemCheck(14307), f.art1) << f.vorher;
        EXPECT_EQ(p.GetFormItemCheck(14309), f.art16) << f.vorher;
        EXPECT_EQ(p.IsFormItemEnabled(14309), f.jaehrlich) << f.vorher;
        if (f.klick) p.ClickItem(f.klick);
        d.OnCommand(IDOK);
        EXPECT_EQ(kvtest::Wort(b->m_nJaehrlicheVersteuerung), f.nachher) << f.vorher;
    }
}

// Term kinds: the fields each kind enables and what it clears. A stored benefit until an event
// keeps its minimum and maximum term when opened; clicking the kind clears them.
struct LaufzeitFall {
    const char* name;
    gespeichert::Laufzeit laufzeit;  // stored
    int klick;                       // 0: only opened
    bool personen, termine, grenzen, grenzenBleiben;
    friend void PrintTo(const LaufzeitFall& f, std::ostream* os) { *os << f.name; }
};
class LaufzeitTest : public BlattTest, public ::testing::WithParamInterface<LaufzeitFall> {};
const LaufzeitFall kLaufzeiten[] = {
    {"EreignisGeoeffnet", W::kUnbestimmt, 0, false, false, true, true},
    {"EreignisGeklickt", W::kLebenslang, 18770, false, false, true, false},
    {"Lebenszeit", W::kLebenslang, 0, true, true, true, true},
    {"Bis", W::kLebenslang, 18750, false, true, false, false},
    {"Ewig", W::kLebenslang, 18780, false, false, false, false},
};
KV_TEST_P(LaufzeitTest, EnabledAndCleared) {
    const LaufzeitFall& f = GetParam();
    W* b = Bezug(Alt().m_objSetERBWkBezuege, "Rente", f.laufzeit);
    kvtest::Setze(b->m_bMindestlaufzeit, 1);
    b->m_MindestlaufzeitBis = PtDate(2015, 12, 31);
    kvtest::Setze(b->m_bHoechstlaufzeit, 1);
    b->m_HoechstlaufzeitBis = PtDate(2030, 12, 31);
    Speichere();
    CSteuerWkBezuegeDialog d(b, &Alt(), nullptr);
    Oeffne(d);
    ASSERT_TRUE(d.Sheet().SetActivePage(1));
    CNPropertyPage& p = *d.Page(1);
    EXPECT_EQ(p.GetCaption(), "Bezugsdauer");
    if (f.klick) p.ClickItem(f.klick);
    EXPECT_EQ(p.IsFormItemEnabled(19682), f.personen);
    EXPECT_EQ(p.IsFormItemEnabled(18817), f.personen);
    EXPECT_EQ(p.IsFormItemEnabled(18655), f.termine);
    EXPECT_EQ(p.IsFormItemEnabled(18790), f.grenzen);
    EXPECT_EQ(p.GetFormItemCheck(18790), f.grenzenBleiben);
    EXPECT_EQ(p.GetFormItemText(18795), f.grenzenBleiben ? "31.12.2015" : "");
    EXPECT_EQ(p.IsFormItemEnabled(18795), f.grenzen && f.grenzenBleiben);
    d.OnCommand(IDOK);
    ASSERT_EQ(d.GetEndCode(), IDOK);
    EXPECT_EQ(kvtest::Wort(b->m_bMindestlaufzeit) != 0, f.grenzenBleiben);
    EXPECT_EQ(kvtest::Wort(b->m_bHoechstlaufzeit) != 0, f.grenzenBleiben);
    EXPECT_EQ(b->m_HoechstlaufzeitBis, f.grenzenBleiben ? PtDate(2030, 12, 31) : PtDate());
}
KV_INSTANTIATE_TEST_SUITE_P(Arten, LaufzeitTest, kvtest::ValuesIn(kLaufzeiten), [](const auto& i) { return std::string(i.param.name); });

// Roles and shares: only person 1, only person 2, both; 120 typed becomes 100 and 0. The spouse
// fills name, address and birthday but no sex (the client database holds none). Choosing the
// role a person has keeps what was typed.
TEST_F(BlattTest, RolesSharesAndSpouse) {
    W* b = Bezug(Alt().m_objSetERBWkBezuege, "Rente", W::kLebenslang);
    CSteuerWkBezuegeDialog d(b, &Alt(), nullptr);
    d.m_Ehegatte = stPerson{"Berg, Anna", "Hauptstr. 1, 10115 Berlin", PtDate(1950, 3, 1)};
    Oeffne(d);
    ASSERT_TRUE(d.Sheet().SetActivePage(1));
    CNPropertyPage& p = *d.Page(1);
    EXPECT_EQ(p.GetListRows(19682), (std::vector<std::string>{"", "Ehegatte des Erblassers", "Andere Person"}));
    EXPECT_FALSE(p.IsFormItemEnabled(10093));
    p.ChooseItem(19682, 1);
    EXPECT_TRUE(p.IsFormItemEnabled(10093));
    EXPECT_EQ(p.GetFormItemText(10093), "Berg, Anna");
    EXPECT_EQ(p.GetFormItemText(19686), "01.03.1950");
    EXPECT_EQ(p.GetListSel(18715), -1);  // the user enters the sex
    EXPECT_EQ(d.Person(0)->m_bGeschlecht, P::kUnbekannt);
    EXPECT_EQ(p.GetFormItemText(18817), "100,00");
    EXPECT_EQ(p.GetFormItemText(18818), "");
    p.ChooseItem(19694, 2);
    EXPECT_EQ(p.GetFormItemText(18817), "50,00");
    EXPECT_EQ(p.GetFormItemText(18818), "50,00");
    p.EnterItemText(10192, "Kuhn, Bernd");
    p.ChooseItem(19694, 2);  // the same role again: the name stays
    EXPECT_EQ(p.GetFormItemText(10192), "Kuhn, Bernd");
    p.ChooseItem(19682, 0);
    EXPECT_EQ(p.GetFormItemText(18817), "");
    EXPECT_EQ(p.GetFormItemText(18818), "100,00");
    EXPECT_FALSE(p.IsFormItemEnabled(10093));
    EXPECT_EQ(p.GetFormItemText(10093), "");
    p.EnterItemText(18817, "120");
    EXPECT_EQ(p.GetFormItemText(18817), "100,00");
    EXPECT_EQ(p.GetFormItemText(18818), "0,00");
}

// Cancel after edits on every page, a role chosen and persons typed: benefit, persons and file
// as they were; no person was made in the file.
TEST_F(BlattTest, BenefitCancelLeavesRecordPersonsAndFile) {
    W* b = Bezug(Alt().m_objSetERBWkBezuege, "Rente", W::kLebenslang);
    const auto vorher = Datei();
    m_Db.FreeDeleted();
    const size_t objekte = m_Db.GetHeldCount();
    {
        CSteuerWkBezuegeDialog d(b, &Alt(), nullptr);
        Oeffne(d);
        d.Page(0)->EnterItemText(18650, "250");
        ASSERT_TRUE(d.Sheet().SetActivePage(1));
        CNPropertyPage& p = *d.Page(1);
        p.ChooseItem(19682, 2);
        p.EnterItemText(10093, "Kuhn, Bernd");
        p.EnterItemText(19686, "1.2.1950");
        p.ChooseItem(18715, 0);
        p.ChooseItem(19694, 2);
        ASSERT_TRUE(d.Sheet().SetActivePage(2));
        d.OnCommand(IDCANCEL);
        EXPECT_EQ(d.GetEndCode(), IDCANCEL);
    }
    EXPECT_DOUBLE_EQ(b->m_HoeheDerRate, 100);
    EXPECT_DOUBLE_EQ(b->m_JahreswertAnteil, 0);
    EXPECT_EQ(b->m_objSetERBSNKWkBezuegePerson.GetNum(), 0);
    ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
    EXPECT_EQ(Datei(), vorher);
    m_Db.FreeDeleted();
    EXPECT_EQ(m_Db.GetHeldCount(), objekte);
}

// The calculation page against hand-worked values, taxation date 2010-06-30, 100 a month
// (annual value 1,200): perpetual 18.6, until an event 9.3 (§ 13 Abs. 2 BewG), for life by the
// 2010 table (§ 14 Abs. 1 BewG; man 60 12.590, woman 60 13.706).
struct RentenWertFall {
    const char* name;
    gespeichert::Laufzeit laufzeit;
    int personen;  // persons entered on the term page (men first, then a woman)
    unsigned short bezugsende;
    const char* ueber;  // annual value after the first death
    std::map<int, std::string> felder;
    friend void PrintTo(const RentenWertFall& f, std::ostream* os) { *os << f.name; }
};
class RentenWertTest : public BlattTest, public ::testing::WithParamInterface<RentenWertFall> {};
const RentenWertFall kRentenWerte[] = {
    // 18.6 x 1,200 = 22,320
    {"Ewig", W::kImmerwaehrend, 0, 0, "", {{18813, "1.200,00"}, {18980, "18,6"}, {18960, "22.320,00"}, {18966, "22.320,00"}}},
    // 9.3 x 1,200 = 11,160
    {"Ereignis", W::kUnbestimmt, 0, 0, "", {{18980, "9,3"}, {18966, "11.160,00"}}},
    // man 60: 12.590 x 1,200 = 15,108
    {"EinLeben", W::kLebenslang, 1, 0, "", {{18980, "12,59"}, {18966, "15.108,00"}, {18814, ""}}},
    // ends with the first death: the lower multiplier 12.590 -> 15,108; the woman's row
    // 13.706 x 1,200 = 16,447.20
    {"ZweiLeben",
     W::kLebenslang,
     2,
     0,
     "",
     {{18980, "12,59"}, {18960, "15.108,00"}, {18985, "13,706"}, {18962, "16.447,20"}, {18966, "15.108,00"}}},
    // continues to the survivor with 600 a year: 15,108 + (13.706 - 12.590) x 600
    // = 15,108 + 669.60 = 15,777.60 -> 15,778
    {"ZweiLebenFortsetzung", W::kLebenslang, 2, 1, "600", {{18987, "1,116"}, {18815, "600,00"}, {18964, "669,60"}, {18966, "15.778,00"}}},
};
KV_TEST_P(RentenWertTest, CalculationPage) {
    const RentenWertFall& f = GetParam();
    W* b = Bezug(Alt().m_objSetERBWkBezuege, "Rente", f.laufzeit);
    CSteuerWkBezuegeDialog d(b, &Alt(), nullptr);
    Oeffne(d);
    ASSERT_TRUE(d.Sheet().SetActivePage(1));
    CNPropertyPage& p = *d.Page(1);
    const char* geburt[] = {"30.06.1950", "30.06.1950"};
    const int rolle[] = {19682, 19694}, name[] = {10093, 10192}, geb[] = {19686, 19698}, sex[] = {18715, 19695};
    for (int i = 0; i < f.personen; ++i) {
        p.ChooseItem(rolle[i], 2);
        p.EnterItemText(name[i], i == 0 ? "Mann" : "Frau");
        p.EnterItemText(geb[i], geburt[i]);
        p.ChooseItem(sex[i], i == 0 ? 0 : 1);
    }
    if (f.bezugsende) p.ClickItem(18835);
    if (*f.ueber) p.EnterItemText(18816, f.ueber);
    ASSERT_TRUE(d.Sheet().SetActivePage(2));
    for (const auto& [id, text] : f.felder) EXPECT_EQ(d.Page(2)->GetFormItemText(id), text) << id;
    EXPECT_EQ(d.Page(2)->GetFormItemText(18999), "");
    d.OnCommand(IDOK);
    ASSERT_EQ(d.GetEndCode(), IDOK);
    EXPECT_EQ(b->m_objSetERBSNKWkBezuegePerson.GetNum(), f.personen);
}
KV_INSTANTIATE_TEST_SUITE_P(Werte, RentenWertTest, kvtest::ValuesIn(kRentenWerte), [](const auto& i) { return std::string(i.param.name); });

// A person for life without sex or birthday: OK asks for it and the sheet stays open.
TEST_F(BlattTest, PersonCheckOnOk) {
    W* b = Bezug(Alt().m_objSetERBWkBezuege, "Rente", W::kLebenslang);
    CSteuerWkBezuegeDialog d(b, &Alt(), nullptr);
    Oeffne(d);
    ASSERT_TRUE(d.Sheet().SetActivePage(1));
    CNPropertyPage& p = *d.Page(1);
    p.ChooseItem(19682, 2);
    p.EnterItemText(19686, "1.2.1950");
    m_Ui.m_Shown.clear();
    d.OnCommand(IDOK);
    EXPECT_FALSE(d.IsEnded());
    ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
    EXPECT_NE(m_Ui.m_Shown[0].find("Geschlecht der Person 1"), std::string::npos) << m_Ui.m_Shown[0];
    p.ChooseItem(18715, 1);
    d.OnCommand(IDOK);
    EXPECT_EQ(d.GetEndCode(), IDOK);
    ASSERT_EQ(b->m_objSetERBSNKWkBezuegePerson.GetNum(), 1);
    EXPECT_EQ(b->m_objSetERBSNKWkBezuegePerson.Fetch(0)->m_Geburtstag, PtDate(1950, 2, 1));
}

// --- the four lists ---

enum class Liste { Forderungen, Darlehen, Bezuege, Verbindlichkeiten };
struct AuswahlListenFall {
    const char* name;
    Liste liste;
    const char* titel;
    const char* praefix;  // of the estate item's name
    double ERBStErklAlternative::*summe;
    const char* frage;
    friend void PrintTo(const AuswahlListenFall& f, std::ostream* os) { *os << f.name; }
};
const AuswahlListenFall kAuswahlListen[] = {
    {"Forderungen", Liste::Forderungen, "Auswahl Kapitalforderungen", "Kapitalforderungen - ",
     &ERBStErklAlternative::m_SummeKapitalforderung, "Soll die Forderung wirklich gelöscht werden?"},
    {"Darlehen", Liste::Darlehen, "Auswahl Darlehen", "Darlehensschuld - ", &ERBStErklAlternative::m_SummeDarlehen,
     "Soll die Schuld wirklich gelöscht werden?"},
    {"Bezuege", Liste::Bezuege, "Auswahl wiederkehrende Bezüge", "Rente - ", &ERBStErklAlternative::m_SummeWkBezuege,
     "Soll der Bezug wirklich gelöscht werden?"},
    {"Verbindlichkeiten", Liste::Verbindlichkeiten, "Auswahl sonstige Verbindlichkeiten", "Sonstige Verbindlichkeit - ",
     &ERBStErklAlternative::m_SummeSonstSchulden, "Soll die Verbindlichkeit wirklich gelöscht werden?"},
};

class ListeTest : public BlattTest, public ::testing::WithParamInterface<AuswahlListenFall> {
protected:
    std::unique_ptr<CSteuerAuswahlDialog> Mache() {
        switch (GetParam().liste) {
            case Liste::Forderungen:
                return std::make_unique<CQuemKapFordListe>(*m_pU, kQuemKapitalforderungen, nullptr, nullptr);
            case Liste::Darlehen:
                return std::make_unique<CQuemKapFordListe>(*m_pU, kQuemDarlehen, nullptr, nullptr);
            case Liste::Bezuege:
                return std::make_unique<CQuemRentenListe>(*m_pU, kQuemWkBezuege, nullptr, nullptr);
            case Liste::Verbindlichkeiten:
                return std::make_unique<CQuemRentenListe>(*m_pU, kQuemSonstVerb, nullptr, nullptr);
        }
        return nullptr;
    }
    bool Kapital() const { return GetParam().liste == Liste::Forderungen || GetParam().liste == Liste::Darlehen; }
    int Anzahl() {
        switch (GetParam().liste) {
            case Liste::Forderungen:
                return Alt().m_objSetERBKapFord.GetNum();
            case Liste::Darlehen:
                return Alt().m_objSetERBDarlehen.GetNum();
            case Liste::Bezuege:
                return Alt().m_objSetERBWkBezuege.GetNum();
            case Liste::Verbindlichkeiten:
                return Alt().m_objSetERBSonstVerb.GetNum();
        }
        return 0;
    }
    int Gegenstaende() { return Alt().m_objSetERBVermoegensgegenstand.GetNum(); }
    // Whatever sheet opens: the designation typed, a value given (claims 1.000 due on the
    // taxation date: 1,000; benefits 100 a month perpetual: 18.6 x 1,200 = 22,320), then OK or
    // Cancel.
    void Blatt(const char* bezeichnung, bool ok) {
        s_Ok = ok;
        s_Bez = bezeichnung;
        s_User = [](CModalTarget& t) {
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
                d->Sheet().SetActivePage(1);
                d->Page(1)->ClickItem(18780);
            }
            d->OnCommand(s_Ok ? IDOK : IDCANCEL);
        };
    }
    double Wert() const { return Kapital() ? 1000.0 : 22320.0; }
    static inline bool s_Ok = true;
    static inline const char* s_Bez = "";
};

// New OK / Cancel, Edit OK / Cancel, double click, Delete No / Yes: after each the set, the
// estate items, the total, the buttons; the file reopened holds what was stored.
KV_TEST_P(ListeTest, NewEditDelete) {
    const AuswahlListenFall& f = GetParam();
    auto d = Mache();
    d->OnModalStart();
    ASSERT_TRUE(d->IsOpen()) << d->GetFormError();
    EXPECT_EQ(d->GetWindowText(), f.titel);
    EXPECT_TRUE(d->IsFormItemEnabled(kKnopfNeu));
    EXPECT_FALSE(d->IsFormItemEnabled(kKnopfBearbeiten));
    EXPECT_FALSE(d->IsFormItemEnabled(kKnopfLoeschen));
    const int items = Gegenstaende();

    m_Db.FreeDeleted();
    const size_t objekte = m_Db.GetHeldCount();
    Blatt("Erster", false);
    d->OnCommand(kKnopfNeu);
    EXPECT_EQ(Anzahl(), 0);
    EXPECT_EQ(Gegenstaende(), items);
    m_Db.FreeDeleted();
    EXPECT_EQ(m_Db.GetHeldCount(), objekte);  // no orphan of the cancelled record or its item

    Blatt("Erster", true);
    d->OnCommand(kKnopfNeu);
    EXPECT_EQ(Anzahl(), 1);
    EXPECT_EQ(Gegenstaende(), items + 1);
    EXPECT_DOUBLE_EQ(Alt().*f.summe, Wert());
    EXPECT_TRUE(d->IsFormItemEnabled(kKnopfBearbeiten));
    EXPECT_TRUE(d->IsFormItemEnabled(kKnopfLoeschen));
    EXPECT_EQ(d->Grid().GetRowCount(), 1);
    EXPECT_EQ(d->Grid().GetDisplayText(1, Kapital() ? 1 : (f.liste == Liste::Bezuege ? 2 : 1)), "Erster");
    EXPECT_FALSE(d->Grid().IsCellEditable(1, Kapital() ? 2 : 3));  // the value is shown, not edited

    Blatt("Umbenannt", false);
    d->OnCommand(kKnopfBearbeiten);
    Blatt("Umbenannt", true);
    d->Grid().OnLButtonDblClkRowCol(1, 1);
    EXPECT_EQ(Anzahl(), 1);
    EXPECT_DOUBLE_EQ(Alt().*f.summe, Wert());

    m_Ui.m_Answers.clear();  // no answer is No (the default button)
    d->OnCommand(kKnopfLoeschen);
    EXPECT_EQ(Anzahl(), 1);
    ASSERT_FALSE(m_Ui.m_Shown.empty());
    EXPECT_EQ(m_Ui.m_Shown.back(), f.frage);
    EXPECT_NE(m_Ui.m_Styles.back() & MB_JA_ENDGUELTIG, 0u);
    ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
    // The stored record carries the item's name and the sheet's edit.
    std::string itemName;
    Alt().m_objSetERBVermoegensgegenstand.ForEach([&](ERBVermoegensgegenstand& v) {
        if (v.m_Bezeichnung.Str().rfind(f.praefix, 0) == 0) itemName = v.m_Bezeichnung.Str();
    });
    EXPECT_EQ(itemName, std::string(f.praefix) + "Umbenannt");

    m_Ui.m_Answers.push_back(IDYES);
    d->OnCommand(kKnopfLoeschen);
    EXPECT_EQ(Anzahl(), 0);
    EXPECT_EQ(Gegenstaende(), items);
    EXPECT_DOUBLE_EQ(Alt().*f.summe, 0.0);
    EXPECT_FALSE(d->IsFormItemEnabled(kKnopfBearbeiten));
    EXPECT_FALSE(d->IsFormItemEnabled(kKnopfLoeschen));
    d->OnCommand(IDCANCEL);
    EXPECT_TRUE(d->IsEnded());
    ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
}
KV_INSTANTIATE_TEST_SUITE_P(Listen, ListeTest, kvtest::ValuesIn(kAuswahlListen), [](const auto& i) { return std::string(i.param.name); });

bool g_BlattOk = true;

// An older benefit holding only an age: opening it makes the person of that age at the taxation
// date (sex the inverse of the record's flag); Cancel leaves record and file, OK stores the
// person and clears the age.
TEST_F(BlattTest, OlderRecordConvertedOnlyOnOk) {
    W* b = Bezug(Alt().m_objSetERBWkBezuege, "Altrente", W::kLebenslang);
    b->m_Alter = 60;
    b->m_bGeschlecht = 1;  // the record's coding: a man
    Speichere();
    const auto vorher = Datei();
    for (bool ok : {false, true}) {
        CQuemRentenListe liste(*m_pU, kQuemWkBezuege, nullptr, nullptr);
        liste.OnModalStart();
        g_BlattOk = ok;
        s_User = [](CModalTarget& t) {
            auto* d = dynamic_cast<CSteuerWkBezuegeDialog*>(&t);
            if (!d) return;
            ASSERT_NE(d->Person(0), nullptr);
            EXPECT_EQ(d->Person(0)->m_Geburtstag, PtDate(1950, 6, 30));  // 60 on 2010-06-30
            EXPECT_EQ(d->Person(0)->m_bGeschlecht, P::kMaennlich);
            d->OnCommand(g_BlattOk ? IDOK : IDCANCEL);
        };
        liste.OnCommand(kKnopfBearbeiten);
        if (!ok) {
            EXPECT_EQ(b->m_Alter, 60);
            EXPECT_EQ(b->m_objSetERBSNKWkBezuegePerson.GetNum(), 0);
            ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
            EXPECT_EQ(Datei(), vorher);
        } else {
            EXPECT_EQ(b->m_Alter, 0);
            ASSERT_EQ(b->m_objSetERBSNKWkBezuegePerson.GetNum(), 1);
            // 2010 table, man 60: 12.590 x 1,200 = 15,108
            EXPECT_DOUBLE_EQ(b->m_Kapitalwert, 15108);
            EXPECT_DOUBLE_EQ(Alt().m_SummeWkBezuege, 15108);
        }
    }
}
// Screenshot (kept): the benefit's term page with two persons, filled, at its real size.
TEST_F(BlattTest, TermPageScreenshot) {
    W* b = Bezug(Alt().m_objSetERBWkBezuege, "Rente", W::kLebenslang);
    CSteuerWkBezuegeDialog d(b, &Alt(), nullptr);
    d.m_Ehegatte = stPerson{"Berg, Anna", "Hauptstr. 1, 10115 Berlin", PtDate(1950, 3, 1)};
    Oeffne(d);
    ASSERT_TRUE(d.Sheet().SetActivePage(1));
    CNPropertyPage& p = *d.Page(1);
    p.ChooseItem(19682, 1);
    p.ChooseItem(18715, 1);
    p.ChooseItem(19694, 2);
    p.EnterItemText(10192, "Kuhn, Bernd");
    p.EnterItemText(10162, "Lindenweg 4, 80331 München");
    p.EnterItemText(19698, "12.8.1948");
    p.ChooseItem(19695, 0);
    p.ClickItem(18835);
    p.EnterItemText(18816, "600");
    CNFormWidget w(d);
    w.show();
    QApplication::processEvents();
    auto* tabs = w.findChild<QTabWidget*>("20000");
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->currentIndex(), 1);
    QDir().mkpath(QString(KV_ARTEFACTS_DIR) + "/forms");
    EXPECT_TRUE(w.grab().save(QString(KV_ARTEFACTS_DIR) + "/forms/bezugsdauer_zwei_personen.png"));
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
