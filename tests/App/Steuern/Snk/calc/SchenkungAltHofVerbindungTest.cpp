// A gift of an older-law farm whose dwelling part's spatial connection with the farmstead (§ 143
// Abs. 2 and 3 BewG a.F.) a farm made now leaves open: named on the gift's sheet and the result
// provisional, the dwelling valued as not connected; answered, or read from a dwelling stored
// before the forms asked it, it is not named. The farm's value worked by hand: gift on 1.3.2008,
// no farm part; the dwelling part 150.000 from its rent (100 m² × 10 EUR × 12 × 12,5, first
// occupied 1.1.2008, joined to the farm's buildings) on 2.000 m² at 100 EUR/m², built-up area
// 100 m²: not connected the minimum value 2.000 × 100 × 80 % = 160.000 (§ 146 Abs. 6 BewG a.F.);
// connected the land capped at 500 m² (minimum value 40.000) and 150.000 − 15 % = 127.500.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "ERBSNKBBW20.h"
#include "ERBSNKRaum.h"
#include "GespeichertesWort.h"
#include "PalvornCalcDocument.h"
#include "SchenkStErklAlternative.h"
#include "Tabellentest.h"
#include "TempDir.h"
#include "odb/PtBase.h"
#include "tolvane/SteuernStoreList.h"

namespace schenkung_alt_hof_verbindung {

struct AltVerbindungFall {
    const char* name;
    int stand;
    int wort;
    double hofwert;
    bool genannt;
};
const AltVerbindungFall kAltHofVerbindungFaelle[] = {
    {"Ja", ERBSNKBBW20b::kStandVerbindungOffen, 1, 127500, false},
    {"Nein", ERBSNKBBW20b::kStandVerbindungOffen, 16, 160000, false},
    {"Offen", ERBSNKBBW20b::kStandVerbindungOffen, 0, 160000, true},
    {"BeideKaestchen", ERBSNKBBW20b::kStandVerbindungOffen, 17, 160000, true},
    {"AltNull", antwort::kStandNullIstNein, 0, 160000, false},
};

class SchenkungAltHofVerbindung : public ::testing::TestWithParam<AltVerbindungFall> {};

KV_TEST_P(SchenkungAltHofVerbindung, NamedOnTheSheetWhileOpen) {
    const AltVerbindungFall& f = GetParam();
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
        alt.m_SchenkungsDatum = PtDate(2008, 3, 1);
        ERBSNKBBW20* hof = alt.m_objSetERBSNKBBW20.AddNew();
        ASSERT_NE(hof, nullptr);
        hof->m_Ort = "Altdorf";
        hof->m_Strasse = "Auweg";
        for (auto* frage : {&hof->m_Verpachtet, &hof->m_Einzelertragswert, &hof->m_GewerbTierhaltung, &hof->m_GebaeudeAndereZwecke})
            frage->SetzeNein();
        hof->m_ArtDesGrundstuecks.Setze(gespeichert::WohnteilArt::Bebaut);
        auto* item = new ERBVermoegensgegenstand(&db);
        item->m_Bezeichnung = "Hof Auweg";
        ASSERT_EQ(item->StoreMap(1, 0), 0);
        hof->m_odERBVermoegensgegenstand.SetReference(item);
        item->Forget();
        ERBSNKBBW20b& d = hof->m_objERBSNKBBW20b;
        EXPECT_EQ(d.m_nAntwortStand, ERBSNKBBW20b::kStandVerbindungOffen) << "a farm made now";
        if (d.m_objSetERBSNKRaum.GetNum() == 0) {
            auto* neu = new ERBSNKRaum(&db);
            neu->StoreMap(1, 0);
            d.m_objSetERBSNKRaum.Append(neu);
        }
        if (auto raum = d.m_objSetERBSNKRaum.Fetch(0)) {
            raum->m_WohnFlaeche = 100;
            raum->m_objERBSNKMietermittlungJahr1.m_MieteF = 10;
        } else {
            ADD_FAILURE() << "the dwelling's room could not be read";
        }
        d.m_Bezugsfertig[0] = PtDate(2008, 1, 1);
        d.m_BaulicheVerbindung[0].SetzeJa();
        d.m_RaeumlicheVerbindung[1].SetzeNein();
        d.m_nAntwortStand = f.stand;
        kvtest::Setze(d.m_RaeumlicheVerbindung[0], f.wort);
        d.m_Grundstuecksflaeche[0] = 2000;
        d.m_Bodenrichtwert[0] = 100;
        d.m_BebauteFlaeche[0] = 100;
        CPalvornCalcDocument doc;
        doc.DoCalc(&alt);
        ASSERT_FALSE(doc.HatLesefehler()) << doc.HinweisText();
        std::string hinweise;
        for (char c : doc.HinweisText())
            if (!(std::isspace(static_cast<unsigned char>(c)) && (hinweise.empty() || hinweise.back() == ' ')))
                hinweise += std::isspace(static_cast<unsigned char>(c)) ? ' ' : c;
        EXPECT_DOUBLE_EQ(hof->m_Grundbesitzwert, f.hofwert) << hinweise;
        EXPECT_EQ(hinweise.find("Fehlende Angabe: \"Räumlich mit der Hofstelle verbunden\" (Einlageblatt land- und forstw. "
                                "Grundbesitzwert, 1. Gebäude, Seite \"Wohnteil\"; § 143 Abs. 2 und 3 BewG a.F.)") != std::string::npos,
                  f.genannt)
            << hinweise;
        EXPECT_EQ(doc.IstVorlaeufig(), f.genannt) << hinweise;
    }
    GetGlobalStoreList()->Clear();
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, SchenkungAltHofVerbindung, kvtest::ValuesIn(kAltHofVerbindungFaelle),
                            [](const auto& i) { return std::string(i.param.name); });

}  // namespace schenkung_alt_hof_verbindung
