// The let-property annex (§ 13c ErbStG 2009, § 13d since 2016): the acquirer's heir decides
// acquisition by inheritance (share percent against quota, to 0.001 points), the steps through
// the acquirers, the division of the estate with the assets dialog (Cancel changes nothing), the
// print entries of let plots only, and the layouts by form version.
#include <gtest/gtest.h>

#include "CQuemHingegebeneVGDialog.h"
#include "ERBAnteil.h"
#include "ERBVermoegensgegenstand.h"
#include "GespeichertesWort.h"
#include "GrundstueckAnlageFixture.h"
#include "QuemFormIds.h"
#include "Tabellentest.h"

namespace {
namespace F = FormIds::ERB_VERMIETET16_1;

class VermietetTest : public GrundstueckAnlageTest {};

// The heir's quota is 1/2 (50 %). Her share in the plot counts as inheritance while it differs
// from the quota by less than 0.001 percentage points; from 0.001 on it is an other acquisition.
struct AnteilFall {
    const char* name;
    double prozent;
    bool erbanfall;
};
const AnteilFall kAnteile[] = {
    {"Quote", 50, true}, {"KnappDarunter", 50.0009, true}, {"KnappDarueber", 50.0011, false}, {"Darunter", 49.998, false}};
class VermietetAnteilTest : public VermietetTest, public ::testing::WithParamInterface<AnteilFall> {};

KV_TEST_P(VermietetAnteilTest, ShareAgainstQuotaDecidesInheritance) {
    const AnteilFall& f = GetParam();
    Erbe("Muster", "Anna", 1, 2, 1);
    ERBSNKBBW2* g = Grundstueck("Berlin", "Weg", 300000, false, true, 200);
    quemcalc::VerteileAlle(*m_pAlt);
    ErwerberUebernehmen(g);
    auto item = g->m_odERBVermoegensgegenstand.Fetch();
    ASSERT_TRUE(item);
    auto anteil = item->m_objSetERBAnteil.Fetch(0);
    ASSERT_TRUE(anteil);
    anteil->m_Anteilprozent = f.prozent;
    auto& v = Vermietet(g);
    EXPECT_EQ(m_pVDoc->GetErbanfall(), f.erbanfall);
    EXPECT_EQ(v.GetFormItemCheck(F::ErbanfallJa) != 0, f.erbanfall);
    EXPECT_EQ(v.GetFormItemCheck(F::ErbanfallNein) != 0, !f.erbanfall);
    EXPECT_EQ(v.IsFormItemEnabled(F::Hingegeben), f.erbanfall);
}
KV_INSTANTIATE_TEST_SUITE_P(Anteile, VermietetAnteilTest, kvtest::ValuesIn(kAnteile),
                            [](const auto& i) { return std::string(i.param.name); });

// Two heirs of one name and birthday: the determination cannot tell which row is whose, so
// neither is taken as the acquirer's heir (no acquisition by inheritance is claimed).
TEST_F(VermietetTest, TwoHeirsOfOneNameAreNotGuessed) {
    Erbe("Muster", "Anna", 1, 2, 1);
    Erbe("Muster", "Anna", 1, 2, 1);
    ERBSNKBBW2* g = Grundstueck("Berlin", "Weg", 300000, false, true, 200);
    quemcalc::VerteileAlle(*m_pAlt);
    ErwerberUebernehmen(g);
    Vermietet(g);
    EXPECT_NE(m_pVDoc->GetErwerber(false), nullptr);
    EXPECT_FALSE(m_pVDoc->GetErbanfall());
    EXPECT_DOUBLE_EQ(m_pVDoc->GetAnteilwert(), 0);
}

// Three acquirers: stepping with the buttons shows each one; the buttons follow the position.
TEST_F(VermietetTest, AcquirerButtonsStepThroughTheDetermination) {
    for (const char* n : {"Anna", "Bernd", "Clara"}) Erbe("Muster", n, 1, 3, 1);
    ERBSNKBBW2* g = Grundstueck("Berlin", "Weg", 300000, false, true, 200);
    quemcalc::VerteileAlle(*m_pAlt);
    ErwerberUebernehmen(g);
    auto& v = Vermietet(g);
    const struct {
        unsigned knopf;
        int position;
        const char* name;
        bool zurueck, vor;
    } schritte[] = {{steueranlage::kNaechster, 1, "Muster, Bernd", true, true},
                    {steueranlage::kLetzter, 2, "Muster, Clara", true, false},
                    {steueranlage::kNaechster, 2, "Muster, Clara", true, false},
                    {steueranlage::kVorheriger, 1, "Muster, Bernd", true, true},
                    {steueranlage::kErster, 0, "Muster, Anna", false, true}};
    for (const auto& s : schritte) {
        v.OnCommand(s.knopf);
        EXPECT_EQ(m_pVDoc->m_nErwerber, s.position);
        EXPECT_EQ(v.GetFormItemText(F::Name), s.name);
        for (const auto& k : m_pVDoc->GetErwerberKnoepfe()) {
            EXPECT_TRUE(k.m_bSichtbar);
            if (k.m_nId == steueranlage::kErster || k.m_nId == steueranlage::kVorheriger) {
                EXPECT_EQ(k.m_bAktiv, s.zurueck) << s.name;
            }
            if (k.m_nId == steueranlage::kNaechster || k.m_nId == steueranlage::kLetzter) {
                EXPECT_EQ(k.m_bAktiv, s.vor) << s.name;
            }
        }
    }
}

// The assets given away: OK takes the three amounts and shows total and favoured part; Cancel
// changes nothing; "Nein" to the division clears what was received and given away.
TEST_F(VermietetTest, DivisionOfTheEstateAndTheAssetsDialog) {
    Erbe("Muster", "Anna", 1, 1, 1);
    ERBSNKBBW2* g = Grundstueck("Berlin", "Weg", 300000, false, true, 200);
    quemcalc::VerteileAlle(*m_pAlt);
    ErwerberUebernehmen(g);
    auto& v = Vermietet(g);
    v.ClickItem(F::ErbanteilJa);
    EXPECT_EQ(antwort::Lies<&ERBSNKErwerber::m_P13cErbanteil>(*Erwerber(g, 0)), antwort::Antwort::Ja);
    EXPECT_TRUE(v.IsFormItemEnabled(F::Erhalten));
    static bool ok;
    m_Ui.m_OnModal = [](CModalTarget& t) {
        auto& d = dynamic_cast<CQuemHingegebeneVGDialog&>(t);
        d.EnterItemText(23304, "50.000,00");
        d.EnterItemText(23299, "20.000,00");
        d.EnterItemText(23298, "5.000,00");
        d.ClickItem(ok ? IDOK : IDCANCEL);
    };
    for (bool mitOk : {false, true}) {
        ok = mitOk;
        v.OnCommand(F::Hingegeben);
        ERBSNKErwerber* e = Erwerber(g, 0);
        EXPECT_DOUBLE_EQ(e->m_P13cNachlassteilungHingegebenesVermoegen, mitOk ? 50000 : 0);
        EXPECT_DOUBLE_EQ(e->m_P13cNachlassteilungHingegebenesBeguenstigtesVermoegen, mitOk ? 20000 : 0);
        EXPECT_DOUBLE_EQ(e->m_P13cNachlassteilungSchuldenHingegebenesBeguenstigtesVermoegen, mitOk ? 5000 : 0);
    }
    m_Ui.m_OnModal = nullptr;
    EXPECT_EQ(v.GetFormItemText(F::HingegebenText1), "gesamt");
    EXPECT_EQ(v.GetFormItemText(F::HingegebenWert1), "50.000");
    EXPECT_EQ(v.GetFormItemText(F::HingegebenText2), "davon begünst.");
    EXPECT_EQ(v.GetFormItemText(F::HingegebenWert2), "20.000");
    v.UpdateData(FALSE);
    EXPECT_EQ(v.GetFormItemText(F::HingegebenText2), "davon begünstigt");  // the 2016 layout's wording
    Erwerber(g, 0)->m_P13cNachlassteilungErhaltenesVermoegen = 7000;
    v.ClickItem(F::ErbanteilNein);
    ERBSNKErwerber* e = Erwerber(g, 0);
    // An entry made now stores "nein" as 16 (0 is no answer there).
    EXPECT_EQ(antwort::Lies<&ERBSNKErwerber::m_P13cErbanteil>(*e), antwort::Antwort::Nein);
    EXPECT_EQ(kvtest::Wort(e->m_P13cErbanteil), benvar::JaNein::Nein);
    EXPECT_DOUBLE_EQ(e->m_P13cNachlassteilungErhaltenesVermoegen, 0);
    EXPECT_DOUBLE_EQ(e->m_P13cNachlassteilungHingegebenesVermoegen, 0);
    EXPECT_DOUBLE_EQ(e->m_P13cNachlassteilungSchuldenHingegebenesBeguenstigtesVermoegen, 0);
    EXPECT_FALSE(v.IsFormItemEnabled(F::Erhalten));
    EXPECT_EQ(v.GetFormItemText(F::HingegebenWert1), "");
}

// Let plots only, one entry per acquirer; the plot that is not let still counts in the
// positions. A second preparation does not add to the list.
TEST_F(VermietetTest, PrintEntriesOfLetPlotsOnly) {
    Erbe("Muster", "Anna", 1, 2, 1);
    Erbe("Muster", "Bernd", 1, 2, 1);
    ERBSNKBBW2* plots[] = {Grundstueck("Hamburg", "", 100000, false, false), Grundstueck("Berlin", "Weg", 300000, false, true, 200),
                           Grundstueck("Köln", "", 200000, false, true, 90)};
    quemcalc::VerteileAlle(*m_pAlt);
    for (ERBSNKBBW2* g : plots) ErwerberUebernehmen(g);
    Vermietet(plots[1]);
    for (int runde = 0; runde < 2; ++runde) {
        CNPageInfo info;
        m_pVDoc->GetDocPageInfo(info);
        EXPECT_EQ(info.m_Eintraege,
                  (std::vector<std::string>{"Berlin, Weg 1 Erwerber: Muster, Anna", "Berlin, Weg 1 Erwerber: Muster, Bernd",
                                            "Köln Erwerber: Muster, Anna", "Köln Erwerber: Muster, Bernd"}));
        EXPECT_EQ(m_pApp->m_PrtP13C2009, (std::vector<uint32_t>{0x00010000u, 0x00010001u, 0x00020000u, 0x00020001u}));
    }
    m_pVDoc->m_nDruckInstanz = 4;
    EXPECT_EQ(m_pVDoc->DoSeitenwechsel(), 0);
    EXPECT_EQ(m_pVDoc->PrtSetupPage(), 0);
}

// Page 1's fields typed are taken into the acquirer's row and the plot, and shown again.
TEST_F(VermietetTest, PageOneFieldsAreStoredAndShownAgain) {
    Erbe("Muster", "Anna", 1, 1, 1);
    ERBSNKBBW2* g = Grundstueck("Berlin", "Weg", 300000, false, true, 200);
    quemcalc::VerteileAlle(*m_pAlt);
    ErwerberUebernehmen(g);
    auto& v = Vermietet(g);
    const struct {
        int id;
        const char* getippt;
        const char* gezeigt;
    } felder[] = {{F::SchuldenArt, "Hypothek", "Hypothek"}, {F::Schulden, "12000", "12.000,00"}, {F::WohnflaecheVermietet, "90", "90"}};
    for (const auto& f : felder) v.SetFormItemText(f.id, f.getippt);
    ASSERT_TRUE(v.UpdateData(TRUE));
    ERBSNKErwerber* e = Erwerber(g, 0);
    EXPECT_EQ(e->m_P13cSchuldenArt.Str(), "Hypothek");
    EXPECT_DOUBLE_EQ(e->m_P13cSchulden, 12000);
    EXPECT_DOUBLE_EQ(g->m_WohnflaecheVermietet, 90);
    for (const auto& f : felder) v.SetFormItemText(f.id, "");
    v.UpdateData(FALSE);
    for (const auto& f : felder) EXPECT_EQ(v.GetFormItemText(f.id), f.gezeigt) << f.id;
    EXPECT_EQ(v.GetFormItemText(F::Name), "Muster, Anna");
}

// The plot's address on page 1: a plot without a street starts with its postcode, not with a
// comma.
TEST_F(VermietetTest, AddressWithAndWithoutStreet) {
    const struct {
        const char* ort;
        const char* strasse;
        const char* anschrift;
    } faelle[] = {{"Berlin", "Weg", "Weg 1, 10115 Berlin"}, {"Köln", "", "10115 Köln"}};
    Erbe("Muster", "Anna", 1, 1, 1);
    for (const auto& f : faelle) {
        ERBSNKBBW2* g = Grundstueck(f.ort, f.strasse, 300000, false, true, 200);
        quemcalc::VerteileAlle(*m_pAlt);
        ErwerberUebernehmen(g);
        EXPECT_EQ(Vermietet(g).GetFormItemText(F::Anschrift), f.anschrift) << f.ort;
    }
}

// The layout by form version: the 7/2016 forms, the 2012 forms, the older layout.
struct LayoutFall {
    const char* name;
    const char* version;
    const char* datei;
    const char* seite2;
};
const LayoutFall kLayouts[] = {{"Form2016", "4.0.80.0", "*ERB_VERMIETET16_1.RRC", "ERB_VERMIETET16_2,2"},
                               {"Form2012", "3.7.91.0", "*ERB_VERMIETET12_1.RRC", "ERB_VERMIETET12_2,2"},
                               {"Aelter", "3.0.0.0", "*VERMIETET_1.RRC", "VERMIETET_2,2"}};
class VermietetLayoutTest : public VermietetTest, public ::testing::WithParamInterface<LayoutFall> {};

KV_TEST_P(VermietetLayoutTest, LayoutFollowsTheFormVersion) {
    const LayoutFall& f = GetParam();
    m_pAlt->m_Version = f.version;
    Erbe("Muster", "Anna", 1, 1, 1);
    ERBSNKBBW2* g = Grundstueck("Berlin", "Weg", 300000, false, true, 200);
    quemcalc::VerteileAlle(*m_pAlt);
    ErwerberUebernehmen(g);
    auto& v = Vermietet(g);
    EXPECT_EQ(v.GetFormFileName(), f.datei);
    EXPECT_EQ(v.GetFormItemText(F::Anschrift), "Weg 1, 10115 Berlin");
    EXPECT_TRUE(v.OnCommand(CQuemP13C2009Document::kSeite2));
    EXPECT_EQ(m_pVDoc->GetLastPageKey(), f.seite2);
    EXPECT_EQ(m_pVDoc->m_nAktSeite, 2);
}
KV_INSTANTIATE_TEST_SUITE_P(Layouts, VermietetLayoutTest, kvtest::ValuesIn(kLayouts),
                            [](const auto& i) { return std::string(i.param.name); });

}  // namespace
