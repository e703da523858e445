// Plots on the computation sheet: two plots whose estate items keep the name every new plot gets
// are named by their location, and a let plot without its areas names the missing entries in
// the § 13d block instead of dividing by 0, the result resting on them marked provisional.
#include <gtest/gtest.h>

#include <algorithm>

#include "CalcTestSupport.h"
#include "ERBSNKBBW2.h"
#include "Faelle.h"
#include "GespeichertesWort.h"
#include "QuemCalcLauf.h"

namespace {

class GrundstueckBlatt : public CalcTest {
protected:
    // A let plot valued by hand at `wert`, with the item's name every new plot gets.
    ERBSNKBBW2* Vermietet(const char* plz, const char* ort, const char* strasse, const char* nr, double wert, double flaeche,
                          double vermietet) {
        MapBase* m = nullptr;
        EXPECT_EQ(Alt().m_objSetERBBBW2.CreateNewMap(m, true, false), 0);
        auto* p = static_cast<ERBSNKBBW2*>(m);
        p->m_PLZ = plz;
        p->m_Ort = ort;
        p->m_Strasse = strasse;
        p->m_Hausnummer = nr;
        p->m_GrundstueckswertManuell = wert;
        kvtest::Setze(p->m_bGVVermietet, 1);
        p->m_P13cWohnFlaeche = flaeche;
        p->m_WohnflaecheVermietet = vermietet;
        p->m_odERBVermoegensgegenstand.SetReference(quemcalc::NeuerGegenstand(Alt(), "Grundvermögen", wert));
        return p;
    }
    bool HatZeile(const std::string& zeile) const {
        const std::vector<std::string> b = Blatt();
        return std::find(b.begin(), b.end(), zeile) != b.end();
    }
};

// 1.3.2025, a child sole heir of two let houses of 500.000 each (§ 13d ErbStG). Leipzig: 300 of
// 400 m² let, favoured 500.000 × 300 / 400 = 375.000. Dresden: no areas entered: its let part
// cannot be worked out; the whole 500.000 stands, the missing areas are named and the result is
// provisional.
TEST_F(GrundstueckBlatt, PlotsAreNamedByLocationAndMissingAreasAreNamed) {
    Datum(2025, 3, 1);
    Erbe("Kind", "Anna", 1, 1, 1);
    Vermietet("04109", "Leipzig", "Ringstraße", "7", 500000, 400, 300);
    Vermietet("01067", "Dresden", "Am Markt", "1", 500000, 0, 0);
    Rechne();
    const std::string leipzig = "Grundvermögen 04109 Leipzig, Ringstraße 7";
    const std::string dresden = "Grundvermögen 01067 Dresden, Am Markt 1";
    EXPECT_TRUE(HatZeile(leipzig + " | 500.000"));
    EXPECT_TRUE(HatZeile(dresden + " | 500.000"));
    EXPECT_FALSE(HatZeile("Grundvermögen | 500.000"));
    EXPECT_TRUE(HatZeile(leipzig));
    EXPECT_TRUE(HatZeile("500.000 * 300 / 400 =  | 375.000"));
    EXPECT_TRUE(HatZeile(dresden));
    EXPECT_TRUE(HatZeile("Wohnflächen nicht angegeben (vorläufig) =  | 500.000"));
    for (const std::string& z : Blatt()) EXPECT_EQ(z.find("/ 0 ="), std::string::npos) << z;
    EXPECT_TRUE(HatHinweis("Fehlende Angabe: Wohnfläche und vermietete Wohnfläche des Grundstücks " + dresden + " (§ 13d ErbStG)"));
    EXPECT_TRUE(Doc().IstVorlaeufig());
    // 375.000 + 500.000 = 875.000 favoured, 10 % exempt (§ 13d Abs. 1 ErbStG).
    EXPECT_EQ(Betrag("Summe Wert der vermieteten Grundstücke"), "875.000");
}

}  // namespace
