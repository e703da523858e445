// A gift of a 2009-law farm whose operator dwellings are a linked plot: the plot's close spatial
// connection with the farm (§ 167 Abs. 3 BewG) left open in a plot made now is named on the gift's
// sheet and the result is provisional; answered, or read from a split stored before the stand of
// its answers, it is not. The farm's value worked by hand: the plot 1.000.000, share 1/1, no land
// part (nothing cut by the five-fold built-up area); connected 15 % less = 850.000, else 1.000.000.
// Open, every line of the tax to be set says "vorläufig" (the tax line and its repetition where
// it falls due), not only the hints; the farm is valued here, not given, so the tax is 0.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "ERBSNKBBW2.h"
#include "ERBSNKBBW202009.h"
#include "ERBSNKLaFoGebaeude.h"
#include "GespeichertesWort.h"
#include "PalvornCalcDocument.h"
#include "SchenkStErklAlternative.h"
#include "Tabellentest.h"
#include "TempDir.h"
#include "odb/PtBase.h"
#include "tolvane/SteuernStoreList.h"

namespace schenkung_hof_verbindung {

struct VerbindungFall {
    const char* name;
    int stand;
    int wort;
    double hofwert;
    bool genannt;
};
const VerbindungFall kHofVerbindungFaelle[] = {
    {"Ja", antwort::kStandNullIstOffen, 1, 850000, false},
    {"Nein", antwort::kStandNullIstOffen, 16, 1000000, false},
    {"Offen", antwort::kStandNullIstOffen, 0, 1000000, true},
    {"AltNull", antwort::kStandNullIstNein, 0, 1000000, false},
};

class SchenkungHofVerbindung : public ::testing::TestWithParam<VerbindungFall> {};

KV_TEST_P(SchenkungHofVerbindung, NamedOnTheSheetWhileOpen) {
    const VerbindungFall& f = GetParam();
    GetGlobalStoreList()->Clear();
    kvtest::TempDir dir{"kvtest"};
    PtBase db;
    ASSERT_TRUE(db.Open(dir.Path() + "/schenkung.kvdb").ok());
    {
        SchenkStErklAlternative alt(&db);
        alt.m_BetragInEuro = 1;
        alt.m_VerwandVerhaeltnis = 1;  // Kind
        kvtest::Setze(alt.m_nSteuerpflicht, 1);
        alt.m_pobjSchenkSt1->m_SteuerTraeger.Setze(gespeichert::SteuerTraeger::Beschenkter);
        alt.m_SchenkungsDatum = PtDate(2012, 6, 30);
        ERBSNKBBW202009* hof = alt.m_objSetERBSNKBBW202009.AddNew();
        ASSERT_NE(hof, nullptr);
        hof->m_Ort = "Hofstadt";
        hof->m_Strasse = "Feldweg";
        hof->m_ArtDesBetriebs.SetzeGespeichertesWort(0);  // no farm part: the dwellings alone
        ERBSNKBBW2* p = alt.m_objSetERBSNKBBW2.AddNew();
        ASSERT_NE(p, nullptr);
        p->m_Ort = "Hofstadt";
        p->m_Strasse = "Feldweg";
        p->m_Hausnummer = "3";
        p->m_bIsLinkedToERBSNKSt12 = 1;
        p->m_GrundstueckswertManuell = 1000000;
        auto* item = new ERBVermoegensgegenstand(&db);
        item->m_Bezeichnung = "Wohnhaus Feldweg";
        item->m_Wert = 1000000;
        ASSERT_EQ(item->StoreMap(1, 0), 0);
        p->m_odERBVermoegensgegenstand.SetReference(item);
        item->Forget();
        ERBSNKLaFoGebaeude& g = p->m_objERBSNKLaFoGebaeude;
        g.m_nAntwortStand = f.stand;
        g.m_AnteilZaehler[0] = g.m_AnteilNenner[0] = 1;
        kvtest::Setze(g.m_RaeumlicheVerbindung[0], f.wort);
        ASSERT_EQ(hof->m_objSetERBSNKBBW2.Append(p), 0);
        CPalvornCalcDocument doc;
        doc.DoCalc(&alt);
        ASSERT_FALSE(doc.HatLesefehler()) << doc.HinweisText();
        std::string hinweise;
        for (char c : doc.HinweisText())
            if (!(std::isspace(static_cast<unsigned char>(c)) && (hinweise.empty() || hinweise.back() == ' ')))
                hinweise += std::isspace(static_cast<unsigned char>(c)) ? ' ' : c;
        EXPECT_DOUBLE_EQ(hof->m_Grundbesitzwert, f.hofwert) << hinweise;
        EXPECT_EQ(hinweise.find("Fehlende Angabe: \"Enger räumlicher Zusammenhang mit dem Betrieb\" des Grundstücks Hofstadt, Feldweg 3") !=
                      std::string::npos,
                  f.genannt)
            << hinweise;
        EXPECT_EQ(doc.IstVorlaeufig(), f.genannt) << hinweise;
        // The lines of the tax to be set: the tax line and its repetition where it falls due.
        std::vector<std::string> steuerzeilen;
        for (const steuercalc::Blattzeile& z : doc.Ergebnis().zeilen)
            if (z.Beschriftung().rfind("festzusetzende Schenkungsteuer", 0) == 0) steuerzeilen.push_back(z.Beschriftung());
        const std::string label = f.genannt ? "festzusetzende Schenkungsteuer (vorläufig)" : "festzusetzende Schenkungsteuer";
        EXPECT_EQ(steuerzeilen, std::vector<std::string>(2, label)) << hinweise;
    }
    GetGlobalStoreList()->Clear();
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, SchenkungHofVerbindung, kvtest::ValuesIn(kHofVerbindungFaelle),
                            [](const auto& i) { return std::string(i.param.name); });

}  // namespace schenkung_hof_verbindung
