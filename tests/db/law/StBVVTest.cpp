// The fee regulation's tables (data/law/stbvv_*.csv) against the regulation's text: Tabelle A
// line by line at its edges, the Mehrbetrag lines worked by hand, the frames of § 24 Abs. 1 Nr. 12
// and 13, and a date before the state held, which is reported and never filled in.
#include <gtest/gtest.h>

#include "law/StBVV.h"

namespace {

using law::Date;

constexpr Date kAuftrag{2026, 12, 15};

struct GebuehrFall {
    double wert, gebuehr;
    const char* rechnung;
};

const GebuehrFall kGebuehren[] = {
    {1, 31, "Tabelle A, first line: bis 300 Euro 31"},
    {300, 31, "bis 300 Euro: 300 itself"},
    {300.01, 56, "a cent above 300 reads the next line, 600 Euro: 56"},
    {16000, 705, "bis 16 000 Euro 705: the least Gegenstandswert of § 24 Abs. 1 Nr. 12, 13"},
    {16000.5, 755, "above 16 000: bis 19 000 Euro 755"},
    {500000, 3234, "bis 500 000 Euro 3 234"},
    {600000, 3404, "last line, bis 600 000 Euro 3 404"},
    {600001, 3553, "one started step of 50 000 above 600 000: 3 404 + 149"},
    {650001, 3702, "two started steps: 3 404 + 2 x 149"},
    {1000000, 4596, "400 000 above: 8 steps, 3 404 + 8 x 149 = 4 596"},
    {5000000, 16516, "4 400 000 above: 88 steps, 3 404 + 88 x 149 = 16 516"},
    {5000001, 16628, "one started step above 5 000 000: 16 516 + 112"},
    {25000000, 61316, "16 516 + 400 x 112 = 61 316"},
    {30000000, 70116, "61 316 + 100 x 88 = 70 116"},
};

class StBVVTabelleA : public ::testing::TestWithParam<GebuehrFall> {};

TEST_P(StBVVTabelleA, VolleGebuehr) {
    const GebuehrFall& f = GetParam();
    const law::TableValue v = law::StBVVVolleGebuehr(f.wert, kAuftrag);
    ASSERT_TRUE(v.found) << v.missing;
    EXPECT_DOUBLE_EQ(v.value, f.gebuehr) << f.rechnung;
}
INSTANTIATE_TEST_SUITE_P(Faelle, StBVVTabelleA, ::testing::ValuesIn(kGebuehren));

TEST(StBVV, TabellenGeladen) { EXPECT_EQ(law::StBVVFehler(), ""); }

TEST(StBVV, Rahmen24Nr12Und13) {
    const law::Gebuehrenrahmen erb = law::StBVVRahmen(12, kAuftrag);
    ASSERT_TRUE(erb.found) << erb.missing;
    EXPECT_EQ(erb.zehntelVon, 2);
    EXPECT_EQ(erb.zehntelBis, 10);
    EXPECT_DOUBLE_EQ(erb.mindestwert, 16000);
    EXPECT_EQ(erb.gegenstandswert, "der Wert des Erwerbs von Todes wegen vor Abzug der Schulden und Lasten");
    const law::Gebuehrenrahmen schenk = law::StBVVRahmen(13, kAuftrag);
    ASSERT_TRUE(schenk.found) << schenk.missing;
    EXPECT_EQ(schenk.taetigkeit, "Anfertigung der Schenkungsteuererklärung");
    EXPECT_EQ(schenk.gegenstandswert, "der Rohwert der Schenkung");
    EXPECT_NE(schenk.quelle.find("§ 24 Abs. 1 Nr. 13"), std::string::npos);
    EXPECT_FALSE(law::StBVVRahmen(11, kAuftrag).found);
}

// § 41 StBVV: an order given before the state held is not computed by a later table.
TEST(StBVV, AuftragVorDerHinterlegtenFassung) {
    const law::TableValue v = law::StBVVVolleGebuehr(100000, Date{2026, 6, 1});
    EXPECT_FALSE(v.found);
    EXPECT_EQ(v.missing, "StBVV: für einen Auftrag vom 01.06.2026 ist keine Fassung hinterlegt (hinterlegt ab 15.12.2026)");
    EXPECT_FALSE(law::StBVVRahmen(13, Date{2020, 1, 1}).found);
    EXPECT_FALSE(law::StBVVVolleGebuehr(100000, Date{}).found);
    EXPECT_FALSE(law::StBVVVolleGebuehr(0, kAuftrag).found);
}

struct KaputtFall {
    const char* name;
    const char* a;
    const char* mehr;
    const char* fehler;
};

const char kKopfA[] = "gilt_ab,gegenstandswert_bis,volle_gebuehr,quelle\n";
const char kKopfM[] = "gilt_ab,ueber,bis,je_angefangene,gebuehr,quelle\n";
const char kP24[] =
    "gilt_ab,nummer,taetigkeit,zehntel_von,zehntel_bis,mindestwert,gegenstandswert,quelle\n"
    "2026-12-15,13,Anfertigung,2,10,16000,Rohwert,Q\n";

TEST(StBVV, BeschaedigteTabellenWerdenGemeldet) {
    const std::string a = std::string(kKopfA) + "2026-12-15,300,31,Q\n2026-12-15,600,56,Q\n";
    const std::string m = std::string(kKopfM) + "2026-12-15,600,1000,500,10,Q\n2026-12-15,1000,,500,5,Q\n";
    EXPECT_EQ(law::PruefeStBVV(a, m, kP24), "");
    EXPECT_NE(law::PruefeStBVV(std::string(kKopfA) + "2026-12-15,600,56,Q\n2026-12-15,300,31,Q\n", m, kP24).find("steigen nicht"),
              std::string::npos);
    EXPECT_NE(law::PruefeStBVV(a, std::string(kKopfM) + "2026-12-15,700,,500,10,Q\n", kP24).find("schließen nicht"), std::string::npos);
    EXPECT_NE(law::PruefeStBVV(a, std::string(kKopfM) + "2026-12-15,600,1000,500,10,Q\n", kP24).find("endet nicht offen"),
              std::string::npos);
    EXPECT_NE(law::PruefeStBVV(a, m, "").find("Datei fehlt"), std::string::npos);
}

}  // namespace
