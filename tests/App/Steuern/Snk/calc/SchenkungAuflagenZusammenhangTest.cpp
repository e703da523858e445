// A performance burden of a gift states its tie to favoured assets twice: by the code of its
// economic connection and by the box "Zusammenhang mit begünstigtem Vermögen". The code counts; a
// box ticked beside a code of no favoured assets is named.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "ERBSNKWkBezuege.h"
#include "GespeichertesWort.h"
#include "PalvornCalcDocument.h"
#include "SchenkStErklAlternative.h"
#include "Tabellentest.h"
#include "TempDir.h"
#include "odb/PtBase.h"
#include "tolvane/SteuernStoreList.h"

namespace {

struct AuflageZusammenhangFall {
    const char* name;
    int code;    // the economic connection (2012 forms: 1 farms, 2 corporations, 4 business, 8 none favoured)
    int kasten;  // the stored word of the box
    bool hinweis;
};
const AuflageZusammenhangFall kAuflageZusammenhang[] = {
    {"BetriebAngekreuzt", 4, 1, false}, {"BetriebOhneKasten", 4, 0, false},  {"NichtBegAngekreuzt", 8, 1, true},
    {"OhneCodeAngekreuzt", 0, 1, true}, {"NichtBegOhneKasten", 8, 0, false}, {"NichtBegWort16", 8, 16, false},
};

class SchenkungAuflageZusammenhang : public ::testing::TestWithParam<AuflageZusammenhangFall> {};

KV_TEST_P(SchenkungAuflageZusammenhang, TheCodeCounts) {
    const AuflageZusammenhangFall& f = GetParam();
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
        alt.m_SchenkungsDatum = PtDate(2012, 3, 15);
        ERBSNKWkBezuege* a = alt.m_objSetLeistAuflagen.AddNew();
        ASSERT_NE(a, nullptr);
        a->m_Bezeichnung = "Zahlung an die Schwester";
        a->m_nSchuldenzusammenhang = f.code;
        kvtest::Setze(a->m_bSchuldenzusammenhang2, static_cast<unsigned short>(f.kasten));
        CPalvornCalcDocument doc;
        doc.DoCalc(&alt);
        ASSERT_FALSE(doc.HatLesefehler()) << doc.HinweisText();
        std::string hinweise;
        for (char c : doc.HinweisText())
            if (!(std::isspace(static_cast<unsigned char>(c)) && (hinweise.empty() || hinweise.back() == ' ')))
                hinweise += std::isspace(static_cast<unsigned char>(c)) ? ' ' : c;
        EXPECT_EQ(hinweise.find("Leistungsauflage - Zahlung an die Schwester: \"Zusammenhang mit begünstigtem Vermögen\" ist "
                                "angekreuzt") != std::string::npos,
                  f.hinweis)
            << hinweise;
    }
    GetGlobalStoreList()->Clear();
    db.Close();
}

KV_INSTANTIATE_TEST_SUITE_P(Faelle, SchenkungAuflageZusammenhang, kvtest::ValuesIn(kAuflageZusammenhang),
                            [](const auto& i) { return std::string(i.param.name); });

}  // namespace
