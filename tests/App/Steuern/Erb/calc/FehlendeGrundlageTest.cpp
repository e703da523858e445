// What a provisional result rests on is named as what it is: a missing entry of the user's as a
// missing entry, a published figure the tables do not hold as a missing published figure; both
// keep the word that the result is provisional. A valuation's own text naming a missing entry
// ("Fehlende Angabe: Ausstattungsbogen ...") once reached the sheet and the printed lists as
// "Fehlender veröffentlichter Tabellenwert: Fehlende Angabe: Ausstattungsbogen ...".
#include <gtest/gtest.h>

#include "Blatt.h"
#include "ERBSNKGebaeude.h"
#include "Tabellentest.h"

namespace {

using steuercalc::BlattText;

const std::string kBlattEnde = ". Das Ergebnis ist vorläufig und nicht als endgültige Steuer anzusehen.";
const std::string kWertEnde = ". Der Wert ist vorläufig.";

struct GrundlageFall {
    const char* name;
    std::string was;
    bool angabe;  // the caller knows it is an entry
    std::string blatt, liste;
    friend void PrintTo(const GrundlageFall& f, std::ostream* os) { *os << f.name; }
};

const GrundlageFall kGrundlageFaelle[] = {
    {"Ausstattungsbogen", ERBSNKGebaeude::kOhneAusstattung, false,
     "Fehlende Angabe: Ausstattungsbogen des Gebäudes (Seite \"Standardmerkmale\": Standardstufe der Merkmale). Ohne ihn hat das "
     "Gebäude keinen Sachwert; der Grundstückswert ist vorläufig" +
         kBlattEnde,
     "Fehlende Angabe: Ausstattungsbogen des Gebäudes (Seite \"Standardmerkmale\": Standardstufe der Merkmale). Ohne ihn hat das "
     "Gebäude keinen Sachwert; der Grundstückswert ist vorläufig" +
         kWertEnde},
    {"Tabellenwert", "Regelherstellungskosten (Anlage 24 BewG) für 2031", false,
     "Fehlender veröffentlichter Tabellenwert: Regelherstellungskosten (Anlage 24 BewG) für 2031" + kBlattEnde,
     "Fehlender veröffentlichter Tabellenwert: Regelherstellungskosten (Anlage 24 BewG) für 2031" + kWertEnde},
    {"AngabeVomAufrufer", "Datum der nächsten Rate", true, "", "Fehlende Angabe: Datum der nächsten Rate" + kWertEnde},
};

class FehlendeGrundlage : public ::testing::TestWithParam<GrundlageFall> {};

KV_TEST_P(FehlendeGrundlage, NamedAsWhatIsMissing) {
    const GrundlageFall& f = GetParam();
    if (!f.blatt.empty()) {
        EXPECT_EQ(steuercalc::Text(BlattText::FehlenderTabellenwert, f.was), f.blatt);
    }
    EXPECT_EQ(steuercalc::VorlaeufigerWert(f.was, f.angabe), f.liste);
    for (const std::string& t : {steuercalc::Text(BlattText::FehlenderTabellenwert, f.was), steuercalc::VorlaeufigerWert(f.was, f.angabe)})
        EXPECT_EQ(t.find("Tabellenwert: Fehlende Angabe"), std::string::npos) << t;
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, FehlendeGrundlage, kvtest::ValuesIn(kGrundlageFaelle),
                            [](const auto& i) { return std::string(i.param.name); });

}  // namespace
