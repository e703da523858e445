// Bills against hand-worked figures from the regulation (StBVV § 16 lump sum, § 15 VAT at 19 %)
// and the office's billing settings.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "Tabellentest.h"
#include "kavrel/Rechnung.h"

namespace {

// Checks the way from a fee to the gross amount, then the reading of the settings that steer it.
// The table test passes fee, optional actual costs and settings to BerechneRechnung and compares
// the four amounts returned. The settings test writes small ini files and reads them back through
// LiesAbrechnungseinstellungen, expecting either values or an error text. Both meet in
// Abrechnungseinstellungen, whose defaults, 19 % and no small business, stand behind each empty {}
// in the table.
struct RechnungFall {
    const char* name;
    double gebuehr;
    // Empty means the lump sum; a value replaces it altogether, so 7.35 is billed although 20 % of
    // the fee would reach the cap of 20.
    std::optional<double> tatsaechlich;
    Abrechnungseinstellungen e;
    double auslagen, netto, ust, brutto;
    const char* rechnung;
};
void PrintTo(const RechnungFall& f, std::ostream* os) { *os << f.name; }

// VAT is rounded to the cent before it is added: 22.8095 becomes 22.81, and 120.05 + 22.81 =
// 142.86.
const RechnungFall kRechnungen[] = {
    {"PauschaleUnterDerGrenze", 80, std::nullopt, {}, 16, 96, 18.24, 114.24, "20 % of 80 = 16,00; 96 x 19 % = 18,24"},
    {"PauschaleGenauAnDerGrenze", 100, std::nullopt, {}, 20, 120, 22.80, 142.80, "20 % of 100 = 20,00 = the cap"},
    {"PauschaleUeberDerGrenze",
     100.05,
     std::nullopt,
     {},
     20,
     120.05,
     22.81,
     142.86,
     "20 % of 100,05 = 20,01 -> at most 20; 120,05 x 19 % = 22,8095"},
    {"TatsaechlicheKosten", 1940.40, 7.35, {}, 7.35, 1947.75, 370.07, 2317.82, "actual costs instead: 1 947,75 x 19 % = 370,0725"},
    {"Kleinunternehmer", 1940.40, std::nullopt, {19, true}, 20, 1960.40, 0, 1960.40, "§ 19 UStG: no VAT (§ 15 Satz 2 StBVV)"},
    {"Satz7", 1940.40, std::nullopt, {7, false}, 20, 1960.40, 137.23, 2097.63, "rate set to 7 %: 1 960,40 x 7 % = 137,228"},
};

class Rechnungen : public ::testing::TestWithParam<RechnungFall> {};

KV_TEST_P(Rechnungen, Betraege) {
    const RechnungFall& f = GetParam();
    const Rechnung r = BerechneRechnung(f.gebuehr, f.tatsaechlich, f.e);
    SCOPED_TRACE(f.rechnung);
    // EXPECT_DOUBLE_EQ allows only a few units in the last place, so an amount left unrounded
    // fails.
    EXPECT_DOUBLE_EQ(r.auslagen, f.auslagen);
    EXPECT_DOUBLE_EQ(r.netto, f.netto);
    EXPECT_DOUBLE_EQ(r.umsatzsteuer, f.ust);
    EXPECT_DOUBLE_EQ(r.brutto, f.brutto);
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, Rechnungen, kvtest::ValuesIn(kRechnungen), [](const auto& i) { return std::string(i.param.name); });

// The office's settings: a rate with the German comma, the small business mark; a value that is
// none is refused with the setting named, never read as 0 %.
TEST(Abrechnungseinstellungen, AusDerDatei) {
    const std::string datei = testing::TempDir() + "/gebuehr_app.ini";
    // In rows with ok false, satz and klein are not compared; only fehlerTeil counts.
    const struct {
        const char* inhalt;
        bool ok;
        double satz;
        bool klein;
        const char* fehlerTeil;
    } faelle[] = {
        {"", true, 19, false, ""},
        {"[Kanzlei]\nUmsatzsteuersatz=7,5\n", true, 7.5, false, ""},
        {"[Kanzlei]\nKleinunternehmer=1\n", true, 19, true, ""},
        {"[Kanzlei]\nUmsatzsteuersatz=neunzehn\n", false, 0, false, "Umsatzsteuersatz \"neunzehn\""},
        {"[Kanzlei]\nUmsatzsteuersatz=-1\n", false, 0, false, "kein Prozentsatz"},
        {"[Kanzlei]\nUmsatzsteuersatz=19,25\n", true, 19.25, false, ""},
        // Shown as "0 %" on the bill, computed as 0,001 %: refused.
        {"[Kanzlei]\nUmsatzsteuersatz=0,001\n", false, 0, false, "höchstens zwei Nachkommastellen"},
        {"[Kanzlei]\nKleinunternehmer=ja\n", false, 0, false, "Kleinunternehmer \"ja\""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.inhalt);
        // The temporary stream truncates the file and closes it at the end of the statement, so
        // the text is on disk before it is read.
        std::ofstream(datei) << f.inhalt;
        // Made anew for each case, so a rate from the row before cannot pass for a default.
        Abrechnungseinstellungen e;
        std::string fehler;
        EXPECT_EQ(LiesAbrechnungseinstellungen(datei, e, fehler), f.ok);
        if (f.ok) {
            EXPECT_DOUBLE_EQ(e.ustSatz, f.satz);
            EXPECT_EQ(e.kleinunternehmer, f.klein);
        } else {
            // Looks for a part of the message only, so the wording around it may change.
            EXPECT_NE(fehler.find(f.fehlerTeil), std::string::npos) << fehler;
        }
    }
    std::remove(datei.c_str());
}

}  // namespace
