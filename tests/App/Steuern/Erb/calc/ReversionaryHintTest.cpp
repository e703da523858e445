// A reversionary inheritance (§ 6 ErbStG) is not computed: where an acquirer has one entered, the
// hint says so and the result is marked provisional, at the top of the sheet and on that
// acquirer's tax; the other acquirers' taxes stand as computed.
#include <gtest/gtest.h>

#include "CalcTestSupport.h"
#include "ERBSNKAktie.h"

namespace {

class Nacherbschaft : public CalcTest {};

// 30.06.2015, two children with half each of a bank balance of 1.000.000; the first also has a
// reversionary inheritance of 50.000 entered. Each: 500.000 − 5.150 (half the lump sum 10.300)
// − 400.000 = 94.850 → 94.800 at 11 % (hardship limit 82.600 passed) = 10.428.
TEST_F(Nacherbschaft, ResultIsProvisional) {
    Datum(2015, 6, 30);
    ERBErben* anna = Erbe("Kind", "Anna", 1, 2, 1);
    Erbe("Kind", "Ben", 1, 2, 1);
    Bank("Girokonto", 1000000);
    MapBase* m = nullptr;
    ASSERT_EQ(anna->m_objSetERBNacherbschaft.CreateNewMap(m, true, false), 0);
    auto* nach = static_cast<ERBSNKAktie*>(m);
    nach->m_Name = "Nacherbschaft nach Onkel Karl";
    nach->m_Wert = 50000;
    Rechne();

    EXPECT_TRUE(HatHinweis("Die Abbildung einer Vor- bzw. Nacherbschaft wird mit dem aktuellen Programmstand noch nicht unterstützt."));
    EXPECT_TRUE(Doc().IstVorlaeufig());
    ASSERT_FALSE(Blatt().empty());
    EXPECT_EQ(Blatt().front(),
              "Vorläufige Berechnung: das Ergebnis beruht auf einer nicht berechneten Vor- und Nacherbschaft nach § 6 ErbStG (siehe "
              "Hinweise)");
    const auto rows = Blatt();
    int ben = 0;
    while (ben < static_cast<int>(rows.size()) && rows[ben].rfind("2. Erwerber", 0) != 0) ++ben;
    ASSERT_LT(ben, static_cast<int>(rows.size()));
    EXPECT_EQ(Betrag("Zu entrichtende Erbschaftsteuer (vorläufig)"), "10.428");
    EXPECT_EQ(Betrag("Zu entrichtende Erbschaftsteuer (vorläufig)", ben), "<fehlt: Zu entrichtende Erbschaftsteuer (vorläufig)>");
    EXPECT_EQ(Betrag("Zu entrichtende Erbschaftsteuer", ben), "10.428") << "the second child's tax is not provisional";
}

}  // namespace
