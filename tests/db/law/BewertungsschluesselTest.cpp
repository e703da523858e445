// The § 142 shares, the Anlage 24 weights and the modernisation tables of data/law/, each against
// the law text or the guideline that publishes it, and their load checks.
#include <gtest/gtest.h>

#include <string>

#include "law/Bewertungsschluessel.h"
#include "law/IncompleteTables.h"

namespace {

using law::ModernisierungsRegeln;
using law::ModernisierungsTabelle;

// Two views of the same load are checked: the tables' own error text, and the list that
// law::LoadErrors() returns.
TEST(Bewertungsschluessel, LoadsWithoutError) {
    EXPECT_EQ(law::BewertungsschluesselFehler(), "");
    // Only entries that contain "Bewertungsschlüssel" fail here, so an error of another table in
    // the shared list does not turn this test red.
    for (const std::string& e : law::LoadErrors()) EXPECT_EQ(e.find("Bewertungsschlüssel"), std::string::npos) << e;
}

// The areas sit on both sides of each class limit, because a limit belongs to the class below or
// above it: 24.99 ha gives 51/23/19/7, while 25 and 50 ha both give 58/18/19/5 and 50.01 ha gives
// 64/17/14/5.
TEST(Bewertungsschluessel, P142SharesByKindAndArea) {
    struct Fall {
        int art;
        double flaeche;
        // In percent, in the order the function returns them. Each row adds up to 100, e.g. 51 +
        // 23 + 19 + 7, the same rule the load check enforces on the file.
        double anteil[4];
        const char* quelle;
    } const kFaelle[] = {
        {0, 24.99, {51, 23, 19, 7}, "agriculture below 25 ha"},
        {0, 25, {58, 18, 19, 5}, "25 ha lies in the middle class"},
        {0, 50, {58, 18, 19, 5}, "50 ha still in the middle class"},
        {0, 50.01, {64, 17, 14, 5}, "above 50 ha"},
        {1, 0, {61, 14, 20, 5}, "hops"},
        {3, 2, {75, 11, 14, 0}, "wine up to 2 ha"},
        {3, 2.5, {77, 10, 13, 0}, "wine above 2 ha"},
        {5, 1, {33, 27, 23, 17}, "bottled wine up to 2 ha"},
        {9, 3, {3, 9, 64, 24}, "flowers under heatable glass"},
        {13, 0.2, {62, 17, 12, 9}, "fruit growing"},
    };
    for (const Fall& f : kFaelle) {
        SCOPED_TRACE(f.quelle);
        const law::BetriebswertAnteile a = law::P142Anteile(f.art, f.flaeche);
        ASSERT_TRUE(a.found) << a.missing;
        for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(a.anteil[i], f.anteil[i]) << i;
    }
    // The kinds run from 0 to 13. One step outside at either end must come back as not found, not
    // as shares of 0 or those of a neighbouring kind.
    EXPECT_FALSE(law::P142Anteile(14, 1).found);
    EXPECT_FALSE(law::P142Anteile(-1, 1).found);
}

// The nine printed weights add up to 100. Features 9 to 11 carry no weight, yet the lookup must
// still report them as found with 0.
TEST(Bewertungsschluessel, Anlage24WeightsAsTheLawPrintsThem) {
    // Anlage 24 Teil III BewG (2018 text), column Wägungsanteil: 23, 15, 11, 11, 11, 5, 9, 9, 6.
    const double kProzent[] = {23, 15, 11, 11, 11, 5, 9, 9, 6, 0, 0, 0};
    for (int m = 0; m < 12; ++m) {
        const law::TableValue w = law::Waegungsanteil2016(m);
        ASSERT_TRUE(w.found) << w.missing;
        // Compared exactly, without a tolerance: the expected value is the percentage divided by
        // 100, so a weight that differs in its last bit fails.
        EXPECT_EQ(w.value, kProzent[m] / 100) << "feature " << m;
    }
}

// The points are the sum over the set bits of the mask, and the two sets of rules weigh the same
// bit differently: bit 0 earns 3 under Ab2009 and 4 under Ab2016. A mask that earns nothing is
// still found, with 0.
TEST(Bewertungsschluessel, ModernisationPoints) {
    struct Fall {
        ModernisierungsRegeln regeln;
        // Bit n stands for feature n, so 0x1FF sets all nine features 0 to 8 and 0x11 sets bits 0
        // and 4.
        unsigned bits;
        double punkte;
        const char* rechnung;
    } const kFaelle[] = {
        {ModernisierungsRegeln::Ab2009, 0x1FF, 22, "3+2+2+2+2+2+3+3+3"},
        {ModernisierungsRegeln::Ab2009, 0x1 | 0x40, 6, "bits 0 and 6: 3 + 3"},
        {ModernisierungsRegeln::Ab2009, 0x200, 0, "bit 9 earns nothing"},
        {ModernisierungsRegeln::Ab2016, 0x1FF, 20, "4+2+2+2+4+2+0+2+2"},
        {ModernisierungsRegeln::Ab2016, 0x40, 0, "bit 6 earns nothing"},
        {ModernisierungsRegeln::Ab2016, 0x11, 8, "roof and outer walls: 4 + 4"},
    };
    for (const Fall& f : kFaelle) {
        const law::TableValue p = law::Modernisierungspunkte(f.regeln, f.bits);
        ASSERT_TRUE(p.found) << p.missing;
        EXPECT_EQ(p.value, f.punkte) << f.rechnung;
    }
}

// Ages are picked at the edges of the bands: with L 70, age 69 still reads the band 65-69 (49 in
// variant 1), and age 70 already the open last band (38 in variant 0). An age beyond the whole
// life, such as 95 with L 80, stays in that open band.
TEST(Bewertungsschluessel, RemainingLifeOfModernisedBuildings) {
    struct Fall {
        ModernisierungsRegeln regeln;
        ModernisierungsTabelle tabelle;
        // l is the whole useful life that selects the table, alter the age that selects the band,
        // and variante the column, 0 or 1. A cell may hold "L - age" instead of a number: 80 - 25
        // = 55.
        int l, alter, variante;
        double erwartet;
        const char* zeile;
    } const kFaelle[] = {
        {ModernisierungsRegeln::Ab2009, ModernisierungsTabelle::Restnutzungsdauer, 80, 25, 0, 55, "L 80, 20-29 years, variant 0: L - age"},
        {ModernisierungsRegeln::Ab2009, ModernisierungsTabelle::Restnutzungsdauer, 80, 25, 1, 60, "same band, variant 1: 60"},
        {ModernisierungsRegeln::Ab2009, ModernisierungsTabelle::Restnutzungsdauer, 80, 95, 1, 40, "80 years or more: 32 / 40"},
        {ModernisierungsRegeln::Ab2009, ModernisierungsTabelle::Verschiebung, 40, 39, 1, 11, "L 40, 30-39 years: 8 / 11"},
        {ModernisierungsRegeln::Ab2009, ModernisierungsTabelle::Restnutzungsdauer, 45, 20, 0, 0, "no table for 45 years"},
        {ModernisierungsRegeln::Ab2016, ModernisierungsTabelle::Restnutzungsdauer, 70, 10, 0, 60, "L 70, 10-14 years: 60 / 62"},
        {ModernisierungsRegeln::Ab2016, ModernisierungsTabelle::Restnutzungsdauer, 70, 69, 1, 49, "L 70, 65-69 years: 39 / 49"},
        {ModernisierungsRegeln::Ab2016, ModernisierungsTabelle::Restnutzungsdauer, 70, 70, 0, 38, "70 years or more: 38 / 49"},
        {ModernisierungsRegeln::Ab2016, ModernisierungsTabelle::Verschiebung, 30, 5, 1, 1, "L 30, 5-9 years: 0 / 1"},
        {ModernisierungsRegeln::Ab2016, ModernisierungsTabelle::Verschiebung, 30, 31, 0, 16, "30 years or more: 16 / 21"},
    };
    for (const Fall& f : kFaelle) {
        const law::TableValue v = law::ModernisierungsWert(f.regeln, f.tabelle, f.l, f.alter, f.variante);
        // A life without a table, such as 45 years under Ab2009, also has to pass this: it is
        // found with 0, unlike an age below the first band, which is not found.
        ASSERT_TRUE(v.found) << v.missing;
        EXPECT_EQ(v.value, f.erwartet) << f.zeile;
    }
    // Below the first band of a 2016 table of more than 40 years the table holds nothing.
    EXPECT_FALSE(law::ModernisierungsWert(ModernisierungsRegeln::Ab2016, ModernisierungsTabelle::Restnutzungsdauer, 70, 7, 0).found);
}

TEST(Bewertungsschluessel, AMalformedRowIsAGermanErrorNamingFileAndLine) {
    std::string p142 = "nutzungsart,flaeche_ha,anteil1,anteil2,anteil3,anteil4,quelle\n";
    // The interval "(,)" is open at both ends and covers every area, so one row per kind is
    // complete. It is quoted because it contains the comma that separates the columns.
    for (int art = 0; art < 14; ++art) p142 += std::to_string(art) + ",\"(,)\",25,25,25,25,Q\n";
    std::string gewichte = "merkmal,bezeichnung,waegungsanteil,quelle\n";
    for (int m = 0; m < 9; ++m) gewichte += std::to_string(m) + ",M," + (m == 0 ? "20" : "10") + ",Q\n";
    std::string punkte = "regeln,bit,punkte,quelle\n";
    for (const char* r : {"2009", "2016"})
        for (int b = 0; b < 9; ++b) punkte += std::string(r) + "," + std::to_string(b) + ",2,Q\n";
    const std::string rnd =
        "regeln,tabelle,gesamtnutzungsdauer,alter_von,alter_bis,variante0,variante1,quelle\n"
        "2009,restnutzungsdauer,20,0,9,L-Alter,15,Q\n2009,restnutzungsdauer,20,10,19,10,12,Q\n2009,restnutzungsdauer,20,20,,8,9,Q\n";
    // The unspoiled files must pass first, otherwise a case below could fail for a reason other
    // than the change it makes.
    ASSERT_EQ(law::PruefeBewertungsschluessel(p142, gewichte, punkte, rnd), "");
    struct Fehler {
        std::string p142, gewichte, punkte, rnd, erwartet;
    } const kFehler[] = {
        {p142 + "0,\"(,)\",25,25,25,26,Q\n", gewichte, punkte, rnd, "bewg_p142_anteile.csv Zeile 16: die vier Anteile ergeben nicht 100"},
        {p142 + "14,\"(,)\",25,25,25,25,Q\n", gewichte, punkte, rnd, "bewg_p142_anteile.csv Zeile 16: eine Nutzungsart 0 bis 13"},
        {p142 + "0,\"(,)\",25,25,25,25,\n", gewichte, punkte, rnd, "bewg_p142_anteile.csv Zeile 16: eine Nutzungsart 0 bis 13"},
        {p142 + "0,\"[5,)\",25,25,25,25,Q\n", gewichte, punkte, rnd, "Zeile 16: die Flächenklassen einer Nutzungsart schließen nicht"},
        {"nutzungsart,flaeche_ha,anteil1,anteil2,anteil3,anteil4,quelle\n0,\"(,2]\",25,25,25,25,Q\n", gewichte, punkte, rnd,
         "die Flächenklassen der Nutzungsart 0 fehlen oder enden nicht offen"},
        {p142, gewichte + "8,M,10,Q\n", punkte, rnd, "bewg_anlage24_gewichte.csv Zeile 11: ein noch nicht genanntes Merkmal"},
        {p142, "merkmal,bezeichnung,waegungsanteil,quelle\n0,M,100,Q\n", punkte, rnd, "nicht jedes der Merkmale 0 bis 8"},
        {p142, punkte, punkte, rnd, "bewg_anlage24_gewichte.csv: Spalten merkmal"},
        {p142, gewichte, punkte + "2016,9,2,Q\n", rnd, "gebaeude_modernisierung_punkte.csv Zeile 20: Regeln 2009 oder 2016"},
        {p142, gewichte, "regeln,bit,punkte,quelle\n2009,0,2,Q\n", rnd, "nicht jedes Bit 0 bis 8"},
        {p142, gewichte, punkte, rnd + "2009,verschiebung,20,0,9,0,21,Q\n",
         "gebaeude_modernisierung_rnd.csv Zeile 5: Regeln 2009 oder 2016"},
        {p142, gewichte, punkte, rnd + "2009,verschiebung,20,0,9,0,1,Q\n2009,verschiebung,20,11,,0,1,Q\n",
         "gebaeude_modernisierung_rnd.csv Zeile 6: die Altersbänder schließen nicht lückenlos"},
        {p142, gewichte, punkte, rnd + "2009,verschiebung,20,0,,0,1,Q\n",
         "Zeile 5: nur das Band ab der Gesamtnutzungsdauer ist nach oben offen"},
        {p142, gewichte, punkte, rnd + "2009,verschiebung,20,0,9,0,1,Q\n", "die Tabelle für 20 Jahre Gesamtnutzungsdauer endet nicht"},
        {"", gewichte, punkte, rnd, "bewg_p142_anteile.csv: Datei fehlt"},
    };
    for (const Fehler& f : kFehler) {
        const std::string fehler = law::PruefeBewertungsschluessel(f.p142, f.gewichte, f.punkte, f.rnd);
        // A substring is enough, so the expected text may be just the telling part of a longer
        // message.
        EXPECT_NE(fehler.find(f.erwartet), std::string::npos) << fehler << "\nexpected: " << f.erwartet;
    }
}

}  // namespace
