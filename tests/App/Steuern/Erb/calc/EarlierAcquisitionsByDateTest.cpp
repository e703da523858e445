// Earlier acquisitions within ten years (§ 14 Abs. 1 ErbStG) by the law of the last acquisition's
// date: before 2009 only the fictitious tax on the earlier acquisitions is deducted (Satz 2 of the
// text in force to 31.12.2008); from 2009 the tax paid then when higher (Satz 3) and the floor of
// the tax on the last acquisition alone (Satz 4) apply (ErbStRG). Each row carries its working by
// hand.
#include <gtest/gtest.h>

#include "CalcTestSupport.h"
#include "ERBVorschenk.h"
#include "Faelle.h"
#include "Tabellentest.h"

namespace {

// A child adopted after a gift of 300.000 from the adoptive parent, who then dies leaving the
// child a bank balance of 700.000. The gift was taxed in class III (allowance 5.200 used, tax
// paid 78.280: 294.800 in the band 256.000-512.000 at 29 %, hardship relief 23 % × 256.000 +
// 50 % × 38.800 = 78.280, § 19 Abs. 3); the fictitious tax is that of class I now.
// Acquisition: 700.000 − lump sum 10.300 = 689.700 + 300.000 = 989.700.
struct Fall14 {
    const char* name;
    PtDate tod, schenkung;
    const char* fiktiv;        // the fictitious tax (Satz 2)
    const char* anrechenbar;   // the credit after Satz 3
    const char* allein;        // the tax on the last acquisition alone where Satz 4 caps the credit, else ""
    const char* zuEntrichten;  // the tax payable
};

class Vorerwerb14 : public CalcTest, public ::testing::WithParamInterface<Fall14> {};

KV_TEST_P(Vorerwerb14, CreditByTheLawOfTheLastAcquisition) {
    const Fall14& f = GetParam();
    Datum(f.tod.GetYear(), f.tod.GetMonth(), f.tod.GetDay());
    ERBErben* kind = Erbe("Kind", "Lena", 1, 1, 1);
    Bank("Girokonto", 700000);
    MapBase* m = nullptr;
    ASSERT_EQ(Alt().m_objSetERBVorschenk.CreateNewMap(m, true, false), 0);
    auto* v = static_cast<ERBVorschenk*>(m);
    v->m_Bezeichnung = "Schenkung";
    v->m_Erwerb = f.schenkung;
    v->m_Steuerwert = 300000;
    v->m_Freibetrag = 5200;
    v->m_ErbStBezahlt = 78280;
    v->m_odERBErben.SetReference(kind);
    Rechne();

    EXPECT_EQ(Betrag("Erwerb insgesamt"), "989.700");
    EXPECT_EQ(Betrag("Fiktive Erbschaftsteuer"), f.fiktiv);
    EXPECT_EQ(Betrag("Vormals entrichtete SchenkSt"), "78.280");
    EXPECT_EQ(Betrag("Anrechenbare SchenkSt"), f.anrechenbar);
    EXPECT_EQ(Betrag("Steuer auf den letzten Erwerb allein (§ 14 Abs. 1 Satz 4 ErbStG)"),
              *f.allein ? std::string(f.allein) : "<fehlt: Steuer auf den letzten Erwerb allein (§ 14 Abs. 1 Satz 4 ErbStG)>");
    EXPECT_EQ(Betrag("Zu entrichtende Erbschaftsteuer"), f.zuEntrichten);
    // Before 2009 a hint says why the higher tax paid then is not deducted.
    EXPECT_EQ(HatHinweis("(§ 14 Abs. 1 Satz 2 ErbStG in der bis 31.12.2008 geltenden Fassung)"), f.tod < PtDate(2009, 1, 1));
}

KV_INSTANTIATE_TEST_SUITE_P(Calc, Vorerwerb14,
                            kvtest::Values(
                                // Death 30.06.2005, gift 01.03.2003: euro law to 2008, class I.
                                // Total: 989.700 − 205.000 (§ 16 Abs. 1 Nr. 2 a.F.) = 784.700, band 512.000-5.113.000: 19 %
                                // (hardship limit 578.000 passed) = 149.093.
                                // Fictitious: 300.000 − 5.200 (used then, not above 205.000 now) = 294.800, band
                                // 256.000-512.000: 15 % (hardship limit 285.200 passed) = 44.220.
                                // § 14 Abs. 1 a.F.: only these 44.220 are deducted, the 78.280 paid then are not, and there
                                // is no floor: 149.093 − 44.220 = 104.873.
                                Fall14{"Tod2005Schenkung2003", PtDate(2005, 6, 30), PtDate(2003, 3, 1), "44.220", "44.220", "", "104.873"},
                                // Death 30.06.2010, gift 01.03.2005: 2009 law, class I.
                                // Total: 989.700 − 400.000 (§ 16 Abs. 1 Nr. 2) = 589.700, band 300.000-600.000: 15 %
                                // (hardship limit 334.200 passed) = 88.455.
                                // Fictitious: 300.000 − 5.200 = 294.800, band 75.000-300.000: 11 % (hardship limit 82.600
                                // passed) = 32.428; Satz 3: the 78.280 paid are higher and take its place.
                                // Satz 4: last acquisition alone 689.700 − 400.000 = 289.700 at 11 % = 31.867; the credit
                                // is cut to 88.455 − 31.867 = 56.588, the tax payable is 31.867.
                                Fall14{"Tod2010Schenkung2005", PtDate(2010, 6, 30), PtDate(2005, 3, 1), "32.428", "78.280", "31.867",
                                       "31.867"}),
                            [](const auto& info) { return std::string(info.param.name); });

}  // namespace
