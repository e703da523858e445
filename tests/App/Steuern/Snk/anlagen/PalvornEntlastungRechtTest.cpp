// Which relief annex a gift of the 2009 law gets: the relief as amended on 4.11.2016 applies to
// acquisitions whose tax arises after 30.06.2016 (§ 37 Abs. 12 ErbStG; for a gift on the day it
// is carried out, § 9 Abs. 1 Nr. 2 ErbStG), whatever form version the gift is declared on. Only
// a gift without a date goes by its form version.
#include "ERBSNKAktie.h"
#include "ERBSNKAnlageAuswahl.h"
#include "ERBSNKMatchVersion.h"
#include "PalvornAnlageFixture.h"
#include "PalvornBefehlIds.h"
#include "Tabellentest.h"

namespace {

struct RechtFall {
    const char* name;
    PtDate datum;
    bool formulare7_2016;  // declared on the forms of 7/2016 (else on those of 2012)
    const char* dokument;  // the annex the command opens
    const char* formular;  // its form file
    int eintraege2009, eintraege2016;
};
// Working: 30.06.2016 is not after 30.06.2016 -> the law before the change (2009 annex on the
// 2012 or 7/2016 layout of its version); 01.07.2016 is -> the 2016 annex, also on the 2012
// forms; 2013 on the forms of 7/2016 -> the law of 2013; no date -> the form version decides.
// One favoured share holding (30 % of the Mehr AG) gives one print entry in the annex of the
// law that applies and none in the other.
const RechtFall kFaelle[] = {
    {"30_6_2016_Formulare_2012", PtDate(2016, 6, 30), false, "CPalvornP13A2009Document", "*SNK_ENTLASTUNG12_1.RRC", 1, 0},
    {"30_6_2016_Formulare_7_2016", PtDate(2016, 6, 30), true, "CPalvornP13A2009Document", "*SNK_ENTLASTUNG12_1.RRC", 1, 0},
    {"1_7_2016_Formulare_2012", PtDate(2016, 7, 1), false, "CPalvornP13A2016Document", "*SNK_ENTLASTUNG16_1.RRC", 0, 1},
    {"1_7_2016_Formulare_7_2016", PtDate(2016, 7, 1), true, "CPalvornP13A2016Document", "*SNK_ENTLASTUNG16_1.RRC", 0, 1},
    {"2013_Formulare_7_2016", PtDate(2013, 3, 1), true, "CPalvornP13A2009Document", "*SNK_ENTLASTUNG12_1.RRC", 1, 0},
    {"ohne_Datum_Formulare_2012", PtDate(), false, "CPalvornP13A2009Document", "*SNK_ENTLASTUNG12_1.RRC", 1, 0},
    {"ohne_Datum_Formulare_7_2016", PtDate(), true, "CPalvornP13A2016Document", "*SNK_ENTLASTUNG16_1.RRC", 0, 1},
};

class PalvornEntlastungRechtTest : public PalvornAnlageTest, public ::testing::WithParamInterface<RechtFall> {
protected:
    int Eintraege(const char* klasse) {
        const CTFormularHandler* h = m_pApp->GetFormularHandler();
        for (int i = 0; h && i < h->GetCount(); ++i)
            if (h->GetAt(i)->m_DocClass == klasse) {
                std::string fehler;
                const int n = m_pApp->DruckeFormular(i, nullptr, fehler);
                EXPECT_TRUE(fehler.empty()) << klasse << ": " << fehler;
                return n;
            }
        ADD_FAILURE() << klasse << " is not registered";
        return -1;
    }
};

KV_TEST_P(PalvornEntlastungRechtTest, AnnexByTheLawOfTheGiftsDate) {
    const RechtFall& f = GetParam();
    std::vector<int> liste;
    Alt()->m_SchenkungsDatum = f.datum;
    Alt()->m_Version = ERBSNKMatchVersion::VersionText(f.formulare7_2016 ? ERBSNKMatchVersion::GetMatchVersion_7_2016(liste)
                                                                         : ERBSNKMatchVersion::GetMatchVersion2012(liste));
    ERBSNKAktie* a = Alt()->m_objSetERBSNKAktie.AddNew();
    ASSERT_NE(a, nullptr);
    a->m_Name = "Mehr AG";
    a->m_Anteil = 30;
    a->m_Wert = 30000;
    EXPECT_EQ(Eintraege("CPalvornP13A2009Document"), f.eintraege2009);
    EXPECT_EQ(Eintraege("CPalvornP13A2016Document"), f.eintraege2016);
    // The command of the module's menu: the share holding is chosen with Enter in the choice.
    m_Ui.m_OnModal = [](CModalTarget& t) {
        auto& d = dynamic_cast<ERBSNKAnlageAuswahlDialog&>(t);
        ASSERT_FALSE(d.GetZeilen().empty());
        d.ClickItem(IDOK);
    };
    m_Ui.m_Shown.clear();
    EXPECT_EQ(m_pApp->HandleMainMenu(Client(), nullptr, PalvornBefehl::Steuerentlastungen), 0);
    QApplication::processEvents();
    const auto fenster = m_pMdi->m_Mdi.subWindowList();
    ASSERT_EQ(fenster.size(), 1) << (m_Ui.m_Shown.empty() ? std::string() : m_Ui.m_Shown.back());
    auto* anlage = dynamic_cast<CSteuerAnlageFenster*>(fenster.back()->widget());
    ASSERT_NE(anlage, nullptr);
    EXPECT_STREQ(anlage->Basisdokument().GetRuntimeClassName(), f.dokument);
    EXPECT_EQ(anlage->Basisansicht().GetFormFileName(), f.formular);
}

KV_INSTANTIATE_TEST_SUITE_P(Faelle, PalvornEntlastungRechtTest, kvtest::ValuesIn(kFaelle),
                            [](const ::testing::TestParamInfo<RechtFall>& i) { return std::string(i.param.name); });

}  // namespace
