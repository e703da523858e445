// Perpetual burdens and burdens of indefinite duration through the whole run (§ 13 Abs. 2 BewG):
// 18 and 9 times the yearly value for a death before 2009, 18.6 and 9.3 from 2009-01-01 (Art. 2
// ErbStRG). The customary grave care in the funeral costs is a burden of indefinite duration.
// Each value is worked by hand in the table.
#include <gtest/gtest.h>

#include "CalcTestSupport.h"
#include "ERBSNKWkBezuege.h"
#include "Faelle.h"
#include "Tabellentest.h"

namespace {

struct DauerFall {
    const char* name;
    int jahr, monat, tag;
    bool option2009;  // the declaration applies the 2009 law (Art. 3 ErbStRG)
    double erbfallkosten, immerwaehrend, unbestimmt;
};

// Funeral 20.000 and grave care 1.000 a year; two other liabilities of 1.000 a year.
// clang-format off
const DauerFall kDauerFaelle[] = {
    // 20.000 + 9 x 1.000 = 29.000; 18 x 1.000; 9 x 1.000
    {"Tod31122008", 2008, 12, 31, false, 29000, 18000, 9000},
    // 20.000 + 9,3 x 1.000 = 29.300; 18,6 x 1.000; 9,3 x 1.000
    {"Tod01012009", 2009, 1, 1, false, 29300, 18600, 9300},
    // The 2009 law chosen for a death in 2008 (Art. 3 ErbStRG) brings the 2009 valuation law:
    // 29.300; 18.600; 9.300
    {"Tod31122008Option2009", 2008, 12, 31, true, 29300, 18600, 9300},
};
// clang-format on

class DauerVervielfaeltiger : public CalcTest, public ::testing::WithParamInterface<DauerFall> {
protected:
    ERBSNKWkBezuege* Verbindlichkeit(const char* name, gespeichert::Laufzeit laufzeit) {
        MapBase* m = nullptr;
        EXPECT_EQ(Alt().m_objSetERBSonstVerb.CreateNewMap(m, true, false), 0);
        auto* w = static_cast<ERBSNKWkBezuege*>(m);
        w->m_Bezeichnung = name;
        w->m_wLaufzeit.Setze(laufzeit);
        w->m_nAnzahlRaten = 1;
        w->m_HoeheDerRate = 1000;
        w->m_odERBVermoegensgegenstand.SetReference(quemcalc::NeuerGegenstand(Alt(), name, 0));
        return w;
    }
    double Erbfallkosten() {
        ERBVermoegensgegenstand* item = nullptr;
        if (St1().m_odErbfallkosten.Get(item, 0) != 0 || !item) return -1;
        const double wert = item->m_Wert;
        St1().m_odErbfallkosten.Unget(item);
        return wert;
    }
};

KV_TEST_P(DauerVervielfaeltiger, NachDemRechtDesTodestags) {
    const DauerFall& f = GetParam();
    Datum(f.jahr, f.monat, f.tag);
    Alt().m_bBerechnungRecht2009 = f.option2009 ? 1 : 0;
    Erbe("Kind", "Eva", 1, 1, 1);
    Bank("Girokonto", 1000000);
    St1().m_Bestattungskosten = 20000;
    St1().m_GrabpflegekostenJahr = 1000;
    ERBSNKWkBezuege* immer = Verbindlichkeit("Reallast", ERBSNKWkBezuege::kImmerwaehrend);
    ERBSNKWkBezuege* unbestimmt = Verbindlichkeit("Rente unbestimmter Dauer", ERBSNKWkBezuege::kUnbestimmt);
    Rechne();
    EXPECT_DOUBLE_EQ(Erbfallkosten(), f.erbfallkosten);
    EXPECT_DOUBLE_EQ(immer->m_Kapitalwert, f.immerwaehrend);
    EXPECT_DOUBLE_EQ(unbestimmt->m_Kapitalwert, f.unbestimmt);
    EXPECT_FALSE(Doc().IstVorlaeufig());
}

KV_INSTANTIATE_TEST_SUITE_P(Calc, DauerVervielfaeltiger, kvtest::ValuesIn(kDauerFaelle),
                            [](const auto& info) { return std::string(info.param.name); });

}  // namespace
