// § 22 ErbStG: a tax not above the small-amount limit is not assessed. 100 DM for acquisitions up
// to 31.12.2001 (ErbStG as published on 27.02.1997), 50 euro from 2002 on (StEuglG 2000); the
// limit is compared in the currency of the case's amounts (1 euro = 1,95583 DM).
#include "CalcTestSupport.h"
#include "ErbStTarif.h"
#include "Faelle.h"
#include "Tabellentest.h"

namespace {

struct GrenzFall {
    const char* name;
    PtDate datum;
    bool euro;  // the case's amounts are in euro
    double grenze;
    bool dm;  // the law's own amount is in DM
};

class Kleinbetragsgrenze : public ::testing::TestWithParam<GrenzFall> {};

KV_TEST_P(Kleinbetragsgrenze, NachDatumUndWaehrung) {
    const GrenzFall& f = GetParam();
    erbst::Stichtag s;
    s.datum = f.datum;
    s.euro = f.euro;
    bool dm = !f.dm;
    EXPECT_NEAR(erbst::Kleinbetragsgrenze(s, &dm), f.grenze, 1e-9);
    EXPECT_EQ(dm, f.dm);
}

KV_INSTANTIATE_TEST_SUITE_P(Calc, Kleinbetragsgrenze,
                            kvtest::Values(
                                // 100 DM in a DM case
                                GrenzFall{"Dm2001InDm", PtDate(2001, 12, 31), false, 100.0, true},
                                // 100 DM = 100 / 1,95583 = 51,129... euro in a euro case before 2002
                                GrenzFall{"Dm2001InEuro", PtDate(1999, 6, 30), true, 100.0 / 1.95583, true},
                                // 50 euro from 2002 on
                                GrenzFall{"Euro2002", PtDate(2002, 1, 1), true, 50.0, false},
                                // 50 euro = 97,79 DM in a DM case after 2001
                                GrenzFall{"Euro2002InDm", PtDate(2002, 1, 1), false, 50.0 * 1.95583, false},
                                // no date of death: the newest law
                                GrenzFall{"OhneDatum", PtDate(), true, 50.0, false}),
                            [](const auto& info) { return std::string(info.param.name); });

// Child, DM, 30.06.2001: bank 421.400 DM − estate-cost lump sum 20.000 DM (§ 10 Abs. 5 Nr. 3 a.F.)
// − allowance 400.000 DM (§ 16 Abs. 1 Nr. 2 a.F.) = 1.400 DM at 7 % (§ 19 Abs. 1 a.F.) = 98 DM:
// not above 100 DM, so nothing is assessed (under a limit of 50 it would have been payable).
TEST_F(CalcTest, DmTaxNotAbove100DmIsNotAssessed) {
    Datum(2001, 6, 30, false);
    Erbe("Kind", "Anna", 1, 1, 1);
    Bank("Girokonto", 421400);
    Rechne();
    EXPECT_EQ(Betrag("Steuerpflichtiger Erwerb"), "1.400");
    EXPECT_EQ(Betrag("Erbschaftsteuer auf Gesamterwerb"), "98");
    EXPECT_EQ(Betrag("Zu entrichtende Erbschaftsteuer"), "0");
    EXPECT_TRUE(HatHinweis(
        "Die festzusetzende Steuer beträgt nicht mehr als 100,00 DM. Daher ist von Seiten der Finanzverwaltung auf eine Festsetzung der "
        "Erbschaftsteuer abzusehen (§ 22 ErbStG)."));
}

// The same with bank 421.500 DM: 1.500 DM at 7 % = 105 DM, above 100 DM: payable, in euro
// 105 / 1,95583 = 53,69.
TEST_F(CalcTest, DmTaxAbove100DmIsPayable) {
    Datum(2001, 6, 30, false);
    Erbe("Kind", "Anna", 1, 1, 1);
    Bank("Girokonto", 421500);
    Rechne();
    EXPECT_EQ(Betrag("Zu entrichtende Erbschaftsteuer"), "105");
    EXPECT_EQ(Betrag("Erbschaftsteuer in EUR (nachrichtlich)"), "54");
    EXPECT_FALSE(HatHinweis("(§ 22 ErbStG)"));
}

// A case in euro before 2002 shows its tax in euro once: the line "in EUR (nachrichtlich)"
// would divide a euro amount by the rate again.
TEST_F(CalcTest, EuroCaseBefore2002HasNoSecondEuroLine) {
    Datum(2001, 6, 30, true);
    Erbe("Kind", "Anna", 1, 1, 1);
    Bank("Girokonto", 421500);
    Rechne();
    EXPECT_TRUE(HatZeile("Zu entrichtende Erbschaftsteuer"));
    EXPECT_FALSE(HatZeile("Erbschaftsteuer in EUR (nachrichtlich)"));
}

}  // namespace
