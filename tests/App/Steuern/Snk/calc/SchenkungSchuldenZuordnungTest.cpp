// Where what the recipient of a gift owes is put, and what the relief takes with it, worked by
// hand from the ErbStG:
// - code 9 "mit der ZuordnungGesamtheit aller (ggf. dem einzigen) erworbenen Vermögensgegenstände": with
//   several assets a debt tied to no single one, spread from 29.12.2020 (§ 10 Abs. 6 Satz 5
//   ErbStG, ErbStG as of November 2018); with one asset tied to it (§ 10 Abs. 6 Sätze 1-5);
// - the advance deduction of § 13a Abs. 9 is part of the relief: the value before §§ 13a, 13c of
//   § 10 Abs. 6 Satz 5 (2016) and of the spread is the value before it;
// - § 19a Abs. 3 (ErbStG as of November 2018): the favoured assets after the relief and net of
//   the deductible debts tied to them;
// - the sheet shows a tax with its cents also under § 23 and in the due amount, and a text whose
//   argument ends a sentence has one full stop.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "Blatt.h"
#include "ERBSNKBBW1.h"
#include "ERBSNKBBW2.h"
#include "ERBSNKErwerber.h"
#include "ERBVermoegensgegenstand.h"
#include "GespeichertesWort.h"
#include "PalvornCalcLesen.h"
#include "PalvornCalcStufen.h"
#include "SchenkStErklAlternative.h"
#include "Tabellentest.h"
#include "TempDir.h"
#include "odb/PtBase.h"
#include "tolvane/SteuernStoreList.h"

using palvorncalc::Lesung;
using palvorncalc::SchenkungEingabe;
using palvorncalc::SchenkungErgebnis;
using steuercalc::Schuldengruppe;

namespace {

// The sheet's lines as "text | cell | cell", sub-lines after their line.
std::string ZuordnungZeilen(const std::vector<steuercalc::Blattzeile>& zeilen) {
    std::string s;
    for (const auto& z : zeilen) {
        s += z.Beschriftung();
        for (const auto& c : z.zellen)
            if (!c.Darstellung().empty()) s += " | " + c.Darstellung();
        s += "\n";
        s += ZuordnungZeilen(z.unter);
    }
    return s;
}

// A gift to a child on 1.3.2021 in a temporary database, changed by the case; the head of the
// return read first, as the whole reading does.
class ZuordnungGabe : public ::testing::Test {
protected:
    void SetUp() override {
        GetGlobalStoreList()->Clear();
        ASSERT_TRUE(m_Db.Open(m_Dir.Path() + "/schenkung.kvdb").ok());
        m_Alt = std::make_unique<SchenkStErklAlternative>(&m_Db);
        m_Alt->m_SchenkungsDatum = PtDate(2021, 3, 1);
        m_Alt->m_BetragInEuro = 1;
        m_Alt->m_VerwandVerhaeltnis = 1;
        kvtest::Setze(m_Alt->m_nSteuerpflicht, 1);
    }
    void TearDown() override {
        m_Alt.reset();
        GetGlobalStoreList()->Clear();
        m_Db.Close();
    }
    Lesung Lesen(const std::string& name = "") {
        palvorncalc::LiesGrunddaten(*m_Alt, e);
        return Lesung{*m_Alt, name, "", e, r, true, "Euro"};
    }
    void Konto(const char* name, double wert) {
        ERBSNKAktie* b = m_Alt->m_objSetBankguthaben.AddNew();
        b->m_Name = name;
        b->m_Wert = wert;
    }
    void Schuld(double wert, int zusammenhang) {
        ERBSNKKapFord* k = m_Alt->m_objSetUebernVerb.AddNew();
        k->m_Bezeichnung = "Darlehen";
        k->m_Wert = wert;
        k->m_nSchuldenzusammenhang = zusammenhang;
    }
    std::string Hinweise() const {
        std::string s;
        for (const auto& h : r.hinweise) s += h.Beschriftung() + "\n";
        return s;
    }

    kvtest::TempDir m_Dir{"kvtest"};
    PtBase m_Db;
    std::unique_ptr<SchenkStErklAlternative> m_Alt;
    SchenkungEingabe e;
    palvorncalc::Leseergebnis r;
};

// ---- Code 9 with one and with several assets -------------------------------------------------

struct ZuordnungGesamtheitFall {
    const char* name;
    std::vector<double> konten;
    int code;
    bool auflage;  // a performance burden naming an asset instead of a debt taken over
    double ohne;   // spread, tied to no single asset
    const char* warum;
    friend void PrintTo(const ZuordnungGesamtheitFall& f, std::ostream* os) { *os << f.name; }
};

const ZuordnungGesamtheitFall kZuordnungGesamtheit[] = {
    {"Code9MehrereGegenstaende", {100000, 50000}, 9, false, 30000, "all assets: tied to no single one"},
    {"Code9EinGegenstand", {100000}, 9, false, 0, "the one asset's own debt: deducted with it"},
    {"Code9AuflageMitGegenstand", {100000, 50000}, 9, true, 30000, "the code says all assets, whatever asset is named"},
    {"Code0EinGegenstand", {100000}, 0, false, 30000, "no connection: spread, as before"},
    {"Code8MehrereGegenstaende", {100000, 50000}, 8, false, 0, "tied to the assets not favoured: deducted in full"},
};

class ZuordnungGesamtheit : public ZuordnungGabe, public ::testing::WithParamInterface<ZuordnungGesamtheitFall> {};

KV_TEST_P(ZuordnungGesamtheit, SpreadOnlyWithSeveralAssets) {
    const ZuordnungGesamtheitFall& f = GetParam();
    SCOPED_TRACE(f.warum);
    int i = 0;
    for (double wert : f.konten) Konto(("Konto " + std::to_string(++i)).c_str(), wert);
    if (f.auflage) {
        ERBSNKWkBezuege* w = m_Alt->m_objSetLeistAuflagen.AddNew();
        w->m_Bezeichnung = "Zahlung an Schwester";
        w->m_Kapitalwert = 30000;
        w->m_WGBezeichnung = "Konto 1";
        w->m_nSchuldenzusammenhang = f.code;
    } else {
        Schuld(30000, f.code);
    }
    Lesung l = Lesen();
    palvorncalc::LiesKapitalUndSonstiges(l);
    palvorncalc::LiesVerbindlichkeiten(l);
    ASSERT_TRUE(r.status.ok());
    EXPECT_DOUBLE_EQ(e.schuldenOhneZusammenhang, f.ohne);
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, ZuordnungGesamtheit, kvtest::ValuesIn(kZuordnungGesamtheit),
                            [](const auto& i) { return std::string(i.param.name); });

// The one asset is a favoured business of 2.000.000 (relief 85 % = 1.700.000, deduction amount
// 75.000, after / before 225.000 / 2.000.000 = 11,25 %): a debt of 100.000 with code 9 is tied to
// it and deductible with 11,25 % = 11.250; 88.750 are added back (§ 10 Abs. 6 Satz 5 ErbStG 2016).
TEST_F(ZuordnungGabe, Code9OfTheOneFavouredBusinessIsItsOwnDebt) {
    Schuld(100000, 9);
    Lesung l = Lesen();
    e.vermoegen.push_back({"Betriebsvermögen - Muster GmbH", 2000000, 0});
    const palvorncalc::Zusammenhang z = palvorncalc::LiesVerbindlichkeiten(l);
    palvorncalc::Beguenstigt w;
    w.betriebsvermoegen = 2000000;
    palvorncalc::LiesEntlastungen(l, w, {}, z);
    ASSERT_TRUE(r.status.ok());
    EXPECT_DOUBLE_EQ(e.schuldenOhneZusammenhang, 0);
    double nicht = 0;
    for (const auto& b : e.schuldenabzug) nicht -= b.betrag;
    EXPECT_DOUBLE_EQ(nicht, 88750);
}

// The one asset is the family home of 600.000 given to the spouse, exempt whole (§ 13 Abs. 1
// Nr. 4a ErbStG): a debt of 120.000 with code 9 is tied to it and not deductible as far as the
// home is exempt (§ 10 Abs. 6 Satz 3 ErbStG 2018): all 120.000 are added back, nothing spread.
TEST_F(ZuordnungGabe, Code9OfTheOneFamilyHomeIsItsOwnDebt) {
    m_Alt->m_VerwandVerhaeltnis = 0;
    ERBSNKBBW2* p = m_Alt->m_objSetERBSNKBBW2.AddNew();
    kvtest::Setze(p->m_bGVFamilienheim, 1);
    p->m_P13cWohnFlaeche = 200;
    p->m_WohnflaecheSelbstGenutzt = 200;
    kvtest::Setze(p->m_SelbstGenutzt, 1);  // "zu eigenen Wohnzwecken genutzt: ja"
    auto* item = new ERBVermoegensgegenstand(&m_Db);
    item->m_Bezeichnung = "Einfamilienhaus Bonn";
    item->m_Wert = 600000;
    p->m_odERBVermoegensgegenstand.SetReference(item);
    ASSERT_EQ(item->StoreMap(1, 0), 0);
    item->Forget();
    if (!p->m_pobjERBSNKBBW1) p->m_pobjERBSNKBBW1 = new ERBSNKBBW1(&m_Db);
    auto* w = new ERBSNKErwerber(&m_Db);
    w->m_Name = "Ehegatte";
    w->m_AnteilProzent = 100;
    kvtest::Setze(w->m_P13_1_Beantragt, 1);
    ASSERT_EQ(p->m_pobjERBSNKBBW1->m_objSetERBSNKErwerber.Append(w), 0);
    Schuld(120000, 9);
    Lesung l = Lesen("Ehegatte");
    palvorncalc::LiesLaFoUndGrund(l);
    palvorncalc::LiesBefreiungen(l, palvorncalc::LiesVerbindlichkeiten(l));

    ASSERT_TRUE(r.status.ok()) << r.status.message;
    EXPECT_DOUBLE_EQ(e.schuldenOhneZusammenhang, 0);
    double nicht = 0;
    for (const auto& b : e.grundbesitz)
        if (b.betrag < 0) nicht -= b.betrag;
    EXPECT_DOUBLE_EQ(nicht, 120000) << Hinweise();
}

// ---- The advance deduction of § 13a Abs. 9 ------------------------------------------------------

struct ZuordnungVorwegFall {
    const char* name;
    double vorweg;  // the advance deduction; the favoured business after it is 1.400.000
    double nicht, wert, befreit;
    const char* rechnung;
    friend void PrintTo(const ZuordnungVorwegFall& f, std::ostream* os) { *os << f.name; }
};

// Relief 85 % of 1.400.000 = 1.190.000; rest 210.000; deduction amount 150.000 − 30.000 = 120.000;
// after the relief 90.000. A debt of 100.000 tied to the business.
const ZuordnungVorwegFall kZuordnungVorweg[] = {
    {"MitVorwegabschlag", 600000, 95500, 2000000, 0.955,
     "before §§ 13a, 13c 2.000.000: 90.000 / 2.000.000 = 4,50 % of 100.000 deductible, 95.500 added back; in the spread the "
     "business counts 2.000.000, 95,5 % relieved"},
    {"OhneVorwegabschlag", 0, 93570, 1400000, 0.9357,
     "90.000 / 1.400.000 = 6,428..% → 6,43 % (rounded up) of 100.000 = 6.430 deductible, 93.570 added back"},
};

class ZuordnungVorweg : public ZuordnungGabe, public ::testing::WithParamInterface<ZuordnungVorwegFall> {};

KV_TEST_P(ZuordnungVorweg, AdvanceDeductionIsPartOfTheRelief) {
    const ZuordnungVorwegFall& f = GetParam();
    SCOPED_TRACE(f.rechnung);
    Lesung l = Lesen();
    palvorncalc::Beguenstigt w;
    w.betriebsvermoegen = 1400000;
    palvorncalc::BetriebeLesen b;
    b.beguenstigtBV = 1400000;
    b.vorwegabschlag = f.vorweg;
    palvorncalc::Zusammenhang z;
    z.produktiv = 100000;
    palvorncalc::LiesEntlastungen(l, w, b, z);
    ASSERT_TRUE(r.status.ok());
    EXPECT_DOUBLE_EQ(e.vorwegabschlag, f.vorweg);
    EXPECT_DOUBLE_EQ(e.abzug13a, 1310000);
    double nicht = 0;
    for (const auto& s : e.schuldenabzug) nicht -= s.betrag;
    EXPECT_DOUBLE_EQ(nicht, f.nicht);
    ASSERT_EQ(e.aufteilung.size(), 1u);
    EXPECT_EQ(e.aufteilung[0].gruppe, Schuldengruppe::Beguenstigt);
    EXPECT_DOUBLE_EQ(e.aufteilung[0].wert, f.wert);
    EXPECT_DOUBLE_EQ(e.aufteilung[0].schulden, 100000);
    EXPECT_NEAR(e.aufteilung[0].befreit, f.befreit, 1e-12);
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, ZuordnungVorweg, kvtest::ValuesIn(kZuordnungVorweg),
                            [](const auto& i) { return std::string(i.param.name); });

// ---- § 19a Abs. 3 with and without a tied debt -------------------------------------------------

struct ZuordnungTarifFall {
    const char* name;
    double schulden;  // taken over, tied to the business (code 4)
    double steuer;    // by hand
    const char* steuerText;
    const char* rechnung;
    friend void PrintTo(const ZuordnungTarifFall& f, std::ostream* os) { *os << f.name; }
};

// 1.6.2019, a niece (class II): a business of 3.000.000 (relief 85 % = 2.550.000, rest 450.000,
// deduction amount 0; after / before 15 %) and 500.000 in cash.
const ZuordnungTarifFall kZuordnungTarif[] = {
    {"OhneSchuld", 0, 279000 - 102300 * 450000.0 / 950000, "230.542,11",
     "enrichment 3.500.000 − 2.550.000 = 950.000 − 20.000 = 930.000: class II 30 % = 279.000, class I 19 % = 176.700; favoured "
     "450.000 / 950.000; relief 102.300 × 450 / 950 = 48.457,89; 230.542,11"},
    {"MitSchuld", 200000, 270000 - 99000 * 420000.0 / 920000, "224.804,35",
     "15 % of 200.000 = 30.000 deductible, 170.000 added back: 3.500.000 − 200.000 − 2.550.000 + 170.000 = 920.000 − 20.000 = "
     "900.000: class II 30 % = 270.000, class I 19 % = 171.000; favoured 450.000 − 30.000 = 420.000 / 920.000; relief 99.000 × "
     "420 / 920 = 45.195,65; 224.804,35"},
};

class ZuordnungTarif : public ZuordnungGabe, public ::testing::WithParamInterface<ZuordnungTarifFall> {};

KV_TEST_P(ZuordnungTarif, FavouredShareNetOfItsTiedDebts) {
    const ZuordnungTarifFall& f = GetParam();
    SCOPED_TRACE(f.rechnung);
    m_Alt->m_SchenkungsDatum = PtDate(2019, 6, 1);
    m_Alt->m_VerwandVerhaeltnis = 6;
    Lesung l = Lesen();
    palvorncalc::Beguenstigt w;
    w.betriebsvermoegen = 3000000;
    palvorncalc::Zusammenhang z;
    z.produktiv = f.schulden;
    palvorncalc::LiesEntlastungen(l, w, {}, z);
    ASSERT_TRUE(r.status.ok());
    e.vermoegen.push_back({"Betriebsvermögen - Muster GmbH", 3000000, 0});
    e.vermoegen.push_back({"Bargeld", 500000, 0});
    e.verbindlichkeiten = f.schulden;
    const SchenkungErgebnis s = palvorncalc::Schenkungsteuer(e);
    const std::string zeilen = ZuordnungZeilen(s.zeilen);
    EXPECT_NEAR(s.steuer, f.steuer, 0.005) << zeilen;
    EXPECT_NE(zeilen.find(std::string("festzusetzende Schenkungsteuer | ") + f.steuerText), std::string::npos) << zeilen;
    EXPECT_NE(zeilen.find(std::string("fälliger Betrag | ") + f.steuerText), std::string::npos) << zeilen;
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, ZuordnungTarif, kvtest::ValuesIn(kZuordnungTarif),
                            [](const auto& i) { return std::string(i.param.name); });

// ---- The sheet -----------------------------------------------------------------------------------

// § 23, reduction method: a child in 2010 is given 300.000 in cash and an annuity of 25.000 a
// year worth 300.000. 600.000 − 400.000 = 200.000 × 11 % = 22.000, all of it on the annuity; the
// cash leaves 100.000 of the allowance: (300.000 − 100.000) / 300.000 = 66,67 % of 25.000 =
// 16.666,67 × 11 % = 1.833,33 a year, with its cents wherever the sheet shows it.
TEST(SchenkungZuordnungBlatt, AnnualTaxWithItsCents) {
    SchenkungEingabe e;
    e.datum = PtDate(2010, 6, 1);
    e.verwandtschaft = 1;
    e.vermoegen.push_back({"Bargeld", 300000, 0});
    e.vermoegen.push_back({"Rente", 300000, 0});
    e.kuerzung = {300000, 25000};
    const SchenkungErgebnis r = palvorncalc::Schenkungsteuer(e);
    const std::string zeilen = ZuordnungZeilen(r.zeilen);
    EXPECT_NEAR(r.jahressteuer, 1833.33, 0.005) << zeilen;
    EXPECT_NE(zeilen.find("\nJahressteuer | 1.833,33\n"), std::string::npos) << zeilen;
    EXPECT_NE(zeilen.find("Jahressteuer bei jährlicher Versteuerung von Renten, Nutzungen | 1.833,33\n"), std::string::npos) << zeilen;
    EXPECT_NE(zeilen.find("festzusetzende Schenkungsteuer | 22.000\n"), std::string::npos) << zeilen;
}

// An argument that ends its own sentence takes the text's full stop: one stop.
TEST(SchenkungZuordnungBlatt, OneFullStopAfterAnArgumentEndingASentence) {
    using steuercalc::BlattText;
    const std::string angabe = steuercalc::Text(
        BlattText::FehlendeAngabe, "Beschenkter (die Datei enthält die Erklärung ohne die Schenkung); die Steuer ist vorläufig.");
    EXPECT_EQ(angabe.find(".."), std::string::npos) << angabe;
    EXPECT_NE(angabe.find("die Steuer ist vorläufig. Das Ergebnis ist vorläufig"), std::string::npos) << angabe;
    const std::string tabelle =
        steuercalc::Text(BlattText::FehlenderTabellenwert, "Vervielfältiger 2023 für 85 Jahre. Der Wert ist vorläufig.");
    EXPECT_EQ(tabelle.find(".."), std::string::npos) << tabelle;
    // Without a stop of its own the text's stays.
    EXPECT_EQ(steuercalc::Text(BlattText::FehlendeAngabe, "Datum der Schenkung"),
              "Fehlende Angabe: Datum der Schenkung. Das Ergebnis ist vorläufig und nicht als endgültige Steuer anzusehen.");
}

}  // namespace
