// The fee regulation's tables (data/law/stbvv_*.csv) against the regulation's text: Tabelle A of
// both states held (from 1.7.2020 and from 1.7.2025, § 41 StBVV: the order's day decides) line by
// line at its edges, the Mehrbetrag lines worked by hand, the frames of § 24 Abs. 1 Nr. 12 and 13,
// a date before the states held, which is reported and never filled in, and one after the text.
#include <gtest/gtest.h>

#include "Tabellentest.h"
#include "law/StBVV.h"

namespace {

using law::Date;

constexpr Date kAuftrag{2026, 12, 15};

struct GebuehrFall {
    double wert, gebuehr;
    const char* rechnung;
    Date auftrag = kAuftrag;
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
    {300, 31, "first day of the 2025 table (1.7.2025): bis 300 Euro 31", Date{2025, 7, 1}},
    {25000001, 61404, "order 1.7.2025: 61 316 + one started step x 88", Date{2025, 7, 1}},
    // Order on the last day of the 2020 table: Tabelle A of 25.6.2020 (bis 300 Euro 29, bis 600
    // Euro 53, bis 16 000 Euro 665, bis 500 000 Euro 3 051, bis 600 000 Euro 3 211; above it 141,
    // 106 and 83 per started 50 000 Euro).
    {300, 29, "2020: bis 300 Euro 29", Date{2025, 6, 30}},
    {300.01, 53, "2020: bis 600 Euro 53", Date{2025, 6, 30}},
    {16000, 665, "2020: bis 16 000 Euro 665", Date{2025, 6, 30}},
    {500000, 3051, "2020: bis 500 000 Euro 3 051", Date{2020, 7, 1}},
    {600000, 3211, "2020: last line 3 211", Date{2025, 6, 30}},
    {600001, 3352, "2020: 3 211 + 141", Date{2025, 6, 30}},
    {5000000, 15619, "2020: 3 211 + 88 x 141 = 15 619", Date{2025, 6, 30}},
    {5000001, 15725, "2020: 15 619 + 106", Date{2025, 6, 30}},
    {25000000, 58019, "2020: 15 619 + 400 x 106 = 58 019", Date{2025, 6, 30}},
    {30000000, 66319, "2020: 58 019 + 100 x 83 = 66 319", Date{2025, 6, 30}},
};

class StBVVTabelleA : public ::testing::TestWithParam<GebuehrFall> {};

KV_TEST_P(StBVVTabelleA, VolleGebuehr) {
    const GebuehrFall& f = GetParam();
    const law::TableValue v = law::StBVVVolleGebuehr(f.wert, f.auftrag);
    ASSERT_TRUE(v.found) << v.missing;
    EXPECT_DOUBLE_EQ(v.value, f.gebuehr) << f.rechnung;
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, StBVVTabelleA, kvtest::ValuesIn(kGebuehren));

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

// § 41 StBVV: an order given before the states held is not computed by a later table.
TEST(StBVV, AuftragVorDerHinterlegtenFassung) {
    const law::TableValue v = law::StBVVVolleGebuehr(100000, Date{2020, 6, 30});
    EXPECT_FALSE(v.found);
    EXPECT_EQ(v.missing,
              "StBVV: für einen Auftrag vom 30.06.2020 ist die damals geltende Tabelle A nicht hinterlegt (hinterlegt ab 01.07.2020)");
    EXPECT_FALSE(law::StBVVRahmen(13, Date{2020, 1, 1}).found);
    EXPECT_FALSE(law::StBVVFassungAm(Date{2019, 3, 1}).found);
    EXPECT_FALSE(law::StBVVVolleGebuehr(100000, Date{}).found);
    EXPECT_FALSE(law::StBVVVolleGebuehr(0, kAuftrag).found);
}

// Each state is named in words on a client's paper; an order after the day the text was read is
// marked; the 2020 wording of § 24 is not held, so its frame comes from 2025 and says so.
TEST(StBVV, FassungenInWorten) {
    const struct {
        Date auftrag;
        const char* bezeichnung;
        bool nachDemStand;
    } faelle[] = {
        {Date{2020, 7, 1}, "StBVV, Tabelle A in der Fassung ab 1.7.2020", false},
        {Date{2025, 6, 30}, "StBVV, Tabelle A in der Fassung ab 1.7.2020", false},
        {Date{2025, 7, 1}, "StBVV, Tabelle A in der Fassung ab 1.7.2025", false},
        {Date{2026, 12, 15}, "StBVV, Tabelle A in der Fassung ab 1.7.2025", false},
        {Date{2026, 12, 16}, "StBVV, Tabelle A in der Fassung ab 1.7.2025", true},
    };
    for (const auto& f : faelle) {
        const law::StBVVFassung v = law::StBVVFassungAm(f.auftrag);
        ASSERT_TRUE(v.found) << v.missing;
        EXPECT_EQ(v.bezeichnung, f.bezeichnung);
        EXPECT_EQ(!v.hinweis.empty(), f.nachDemStand) << v.hinweis;
    }
    EXPECT_EQ(law::StBVVFassungAm(Date{2026, 12, 16}).hinweis,
              "Der Auftrag vom 16.12.2026 liegt nach dem Stand der hinterlegten StBVV (15.12.2026); eine spätere Änderung der "
              "Verordnung ist nicht berücksichtigt.");
    const law::Gebuehrenrahmen alt = law::StBVVRahmen(12, Date{2024, 5, 2});
    ASSERT_TRUE(alt.found) << alt.missing;
    EXPECT_EQ(alt.hinweis,
              "Vorläufig: § 24 Abs. 1 Nr. 12 StBVV in der Fassung ab 1.7.2020 ist nicht hinterlegt; Rahmen und Mindestgegenstandswert "
              "sind der Fassung ab 1.7.2025 entnommen und vor Rechnungsstellung zu prüfen.");
    EXPECT_EQ(law::StBVVRahmen(12, Date{2025, 7, 1}).hinweis, "");
}

// § 41 Satz 2 StBVV (StBVV as of December 2025): under a standing agreement in text form of a year or
// more the state of the order holds only to the end of the year in which a change came into force
// (the change of 1.7.2025: to 31.12.2025). The program cannot know of such an agreement: an order
// before a later state names the rule; an order under the newest state has nothing to name.
TEST(StBVV, DauervereinbarungNachParagraph41Satz2) {
    const std::string hinweis =
        "Besteht mit dem Auftraggeber eine Vereinbarung in Textform über auszuführende Tätigkeiten mit einer Geltungsdauer von "
        "mindestens einem Jahr, gilt diese Fassung nur bis zum 31.12.2025; danach ist die Vergütung nach der StBVV, Tabelle A in der "
        "Fassung ab 1.7.2025 zu berechnen (§ 41 Satz 2 StBVV).";
    EXPECT_EQ(law::StBVVFassungAm(Date{2020, 7, 1}).dauervereinbarung, hinweis);
    EXPECT_EQ(law::StBVVFassungAm(Date{2025, 6, 30}).dauervereinbarung, hinweis);
    EXPECT_EQ(law::StBVVFassungAm(Date{2025, 7, 1}).dauervereinbarung, "");
    EXPECT_EQ(law::StBVVFassungAm(Date{2026, 12, 16}).dauervereinbarung, "");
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
    const std::string kopfF = "gilt_ab,bezeichnung,gelesen_am,quelle\n";
    EXPECT_EQ(law::PruefeStBVV(a, m, kP24, kopfF + "2026-12-15,\"StBVV, Tabelle A\",2026-12-20,Q\n"), "");
    EXPECT_NE(law::PruefeStBVV(a, m, kP24, kopfF).find("hat keine Bezeichnung"), std::string::npos);
    EXPECT_NE(law::PruefeStBVV(a, m, kP24, kopfF + "2026-12-15,\"StBVV, Tabelle A\",,Q\n").find("Lesedatum"), std::string::npos);
    EXPECT_NE(law::PruefeStBVV(a, m, kP24, kopfF + "2020-01-01,\"StBVV, Tabelle A\",2026-12-20,Q\n").find("Lesedatum"), std::string::npos);
}

}  // namespace
