// The relief annex of the law before 2009 (§§ 13a, 19a ErbStG): the automatic values from the
// declaration's records, the § 19a part by tax class, manual entry forced from 2009, the annex
// storing its own heir (not the module's current one) and the allowance dialog, whose Cancel
// changes nothing.
#include <gtest/gtest.h>

#include "CQuemP13AFormView.h"
#include "CQuemSteuerentlastungDialog.h"
#include "ERBAnteil.h"
#include "ERBSNKKapFord.h"
#include "ERBSNKSt12.h"
#include "ERBVermoegensgegenstand.h"
#include "FaultyStorage.h"
#include "GespeichertesWort.h"
#include "GrundstueckAnlageFixture.h"
#include "QuemFormIds.h"
#include "Tabellentest.h"

namespace {
namespace A = FormIds::anlent_1;

// The items a page's rows and lists name, and the items whose rows a "nein" empties.
template <class P>
std::vector<int> ItemsOf(const entlastungalt::Seite<P>& s) {
    std::vector<int> ids;
    for (const auto* zeilen : {&s.anzeige, &s.werte, &s.spiegel, &s.p19Werte})
        for (const auto& z : *zeilen) {
            ids.push_back(z.id);
            if (z.nein) ids.push_back(z.nein);
            ids.insert(ids.end(), z.folgen.begin(), z.folgen.end());
            ids.insert(ids.end(), z.leeren.begin(), z.leeren.end());
        }
    for (const auto* liste : {&s.manuell, &s.p19, &s.beguenstigt, &s.p19Quellen}) ids.insert(ids.end(), liste->begin(), liste->end());
    return ids;
}
template <class P>
bool IsRowOf(const std::vector<anlage::Zeile<P>>& zeilen, int id) {
    for (const auto& z : zeilen)
        if (z.id == id) return true;
    return false;
}

class SteuerentlastungAltTest : public GrundstueckAnlageTest {
protected:
    void SetUp() override {
        GrundstueckAnlageTest::SetUp();
        m_pAlt->m_Besteuerungszeitpunkt = PtDate(2008, 6, 1);
    }
    void TearDown() override {
        m_pView.reset();
        m_pDoc.reset();
        GrundstueckAnlageTest::TearDown();
    }
    ERBVermoegensgegenstand* Betrieb(const char* name, double wert) {
        MapBase* m = nullptr;
        EXPECT_EQ(m_pAlt->m_objSetERBSt12.CreateNewMap(m, true, false), 0);
        auto* b = static_cast<ERBSNKSt12*>(m);
        b->m_Firmenname = name;
        ERBVermoegensgegenstand* item = quemcalc::NeuerGegenstand(*m_pAlt, name, wert);
        b->m_odERBVermoegensgegenstand.SetReference(item);
        return item;
    }
    void Darlehen(double wert, int zusammenhang) {
        MapBase* m = nullptr;
        EXPECT_EQ(m_pAlt->m_objSetERBDarlehen.CreateNewMap(m, true, false), 0);
        auto* k = static_cast<ERBSNKKapFord*>(m);
        k->m_Wert = wert;
        k->m_nSchuldenzusammenhang = zusammenhang;
        k->m_odERBVermoegensgegenstand.SetReference(quemcalc::NeuerGegenstand(*m_pAlt, "Darlehen", wert));
    }
    // The first heir's share in `item` fixed apart from her quota (an other acquisition).
    void Sonstig(ERBVermoegensgegenstand* item, double wert) {
        for (int i = 0; i < item->m_objSetERBAnteil.GetNum(); ++i) {
            auto a = item->m_objSetERBAnteil.Fetch(i);
            ASSERT_TRUE(a);
            if (i == 0) {
                a->m_Anteilprozent = 100;
                a->m_Anteilwert = wert;
                a->m_SonstigerErwerb = wert;
            }
        }
    }
    CQuemP13AFormView& Oeffne(ERBErben* erbe) {
        m_pApp->SetAktErwerber(erbe);
        m_pDoc = std::make_unique<CQuemP13ADocument>();
        m_pDoc->SetApp(m_pApp);
        EXPECT_EQ(m_pDoc->OnNewDocument(), 1);
        m_pView = std::make_unique<CQuemP13AFormView>();
        m_pView->SetDocument(m_pDoc.get());
        EXPECT_TRUE(m_pView->OnInitialUpdate()) << m_pView->GetFormError();
        return *m_pView;
    }
    std::unique_ptr<CQuemP13ADocument> m_pDoc;
    std::unique_ptr<CQuemP13AFormView> m_pView;
};

// Two children of 1/2 each; Anna's annex (taxation 01.06.2008, older law).
// ZweiErbanfall: businesses Alpha 100.000 and Beta 60.000 by quota: Anna's shares 50.000 +
// 30.000 = 80.000; the first name stands, the second makes it "siehe Anlageblatt".
// ErbanfallUndSonstig: Alpha by quota (50.000), Beta all hers otherwise (60.000): the other
// column's name is "siehe Anlageblatt", as a name by inheritance came first.
// Anteile: holdings of 25 % (40.000) and 25,01 % (20.000): only the one above 25 % counts
// (§ 13a Abs. 4 Nr. 3 ErbStG a. F.): 20.000 / 2 = 10.000.
// Darlehen: loans of 30.000 for farms (code 1) and 50.000 with code 3: 30.000 / 2 = 15.000; code 3
// belongs to no relief.
struct AutoFall {
    const char* name;
    int art;
    const char *firmaErbanfall, *firmaSonstig;
    double bvErbanfall, bvSonstig;
    const char* kapg;
    double kapAnteil, kapWert, schulden, kapSchulden;
};
const AutoFall kAuto[] = {
    {"ZweiErbanfall", 0, "siehe Anlageblatt", "", 80000, 0, "", 0, 0, 0, 0},
    {"ErbanfallUndSonstig", 1, "Alpha", "siehe Anlageblatt", 50000, 60000, "", 0, 0, 0, 0},
    {"Anteile", 2, "", "", 0, 0, "AG2501", 25.01, 10000, 0, 0},
    {"Darlehen", 3, "", "", 0, 0, "", 0, 0, 15000, 0},
};
class CalcAutoTest : public SteuerentlastungAltTest, public ::testing::WithParamInterface<AutoFall> {};

KV_TEST_P(CalcAutoTest, ValuesFromTheRecords) {
    const AutoFall& f = GetParam();
    ERBErben* anna = Erbe("Kind", "Anna", 1, 2, 1);
    Erbe("Kind", "Bernd", 1, 2, 1);
    ERBVermoegensgegenstand* beta = nullptr;
    if (f.art <= 1) {
        Betrieb("Alpha", 100000);
        beta = Betrieb("Beta", 60000);
    }
    if (f.art == 2) {
        quemcalc::NeueZeile(*m_pAlt, m_pAlt->m_objSetERBAktien, "AG25", 40000, 25);
        quemcalc::NeueZeile(*m_pAlt, m_pAlt->m_objSetERBAktien, "AG2501", 20000, 25.01);
    }
    if (f.art == 3) {
        Darlehen(30000, 1);
        Darlehen(50000, 3);
    }
    quemcalc::VerteileAlle(*m_pAlt);
    if (f.art == 1) Sonstig(beta, 60000);
    auto& v = Oeffne(anna);
    EXPECT_STREQ(anna->m_P13aFirmennameErbanfall.StrGet(), f.firmaErbanfall);
    EXPECT_STREQ(anna->m_P13aFirmennameSonstige.StrGet(), f.firmaSonstig);
    EXPECT_DOUBLE_EQ(anna->m_P13aBVWertErbanfall, f.bvErbanfall);
    EXPECT_DOUBLE_EQ(anna->m_P13aBVWertSonstige, f.bvSonstig);
    EXPECT_STREQ(anna->m_P13aKapitalgesellschaftErbanfall.StrGet(), f.kapg);
    EXPECT_DOUBLE_EQ(anna->m_P13aKapitalanteilErbanfall, f.kapAnteil);
    EXPECT_DOUBLE_EQ(anna->m_P13aKapitalwertErbanfall, f.kapWert);
    EXPECT_DOUBLE_EQ(anna->m_P13aSchuldenErbanfall, f.schulden);
    EXPECT_DOUBLE_EQ(anna->m_P13aKapSchuldenErbanfall, f.kapSchulden);
    EXPECT_EQ(v.GetFormItemText(A::FirmaErbanfall), f.firmaErbanfall);
    EXPECT_FALSE(v.IsFormItemEnabled(A::FirmaErbanfall));  // worked out, not typed
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, CalcAutoTest, kvtest::ValuesIn(kAuto), [](const auto& i) { return std::string(i.param.name); });

// § 19a ErbStG relieves the tariff of classes II and III. Parents (code 4) acquiring on death
// are class I (§ 15 Abs. 1 StKl. I Nr. 4), registered partners (12) class I (§ 15 Abs. 1
// StKl. I Nr. 1 i. d. F. JStG 2010 with § 37 Abs. 5 Nr. 1): no part; a sister (5) is class II.
struct P19Fall {
    const char* name;
    int code;
    bool teil;
};
const P19Fall kP19[] = {{"Eltern", 4, false}, {"Schwester", 5, true}, {"Lebenspartner", 12, false}};
class P19aTest : public SteuerentlastungAltTest, public ::testing::WithParamInterface<P19Fall> {};

KV_TEST_P(P19aTest, TariffReliefForClassesTwoAndThree) {
    const P19Fall& f = GetParam();
    ERBErben* e = Erbe("Muster", "Eva", 1, 1, f.code);
    quemcalc::NeueZeile(*m_pAlt, m_pAlt->m_objSetERBAktien, "Muster AG", 20000, 30);
    quemcalc::VerteileAlle(*m_pAlt);
    auto& v = Oeffne(e);
    EXPECT_EQ(m_pDoc->HatP19a(), f.teil);
    EXPECT_EQ(v.IsFormItemVisible(A::P19KapGErbanfall), f.teil);
    EXPECT_EQ(v.GetFormItemText(A::P19KapGErbanfall), f.teil ? "Muster AG" : "");
}
KV_INSTANTIATE_TEST_SUITE_P(Codes, P19aTest, kvtest::ValuesIn(kP19), [](const auto& i) { return std::string(i.param.name); });

// From 2009 on the values are entered by hand only: the annex switches to manual entry with the
// message, and switching back is refused with it.
TEST_F(SteuerentlastungAltTest, ManualEntryForcedFrom2009) {
    m_pAlt->m_Besteuerungszeitpunkt = PtDate(2010, 5, 1);
    ERBErben* e = Erbe("Kind", "Anna", 1, 1, 1);
    m_Ui.m_Shown.clear();
    auto& v = Oeffne(e);
    EXPECT_EQ(e->m_P13abManuelleErfassung, 1);
    ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
    EXPECT_EQ(m_Ui.m_Shown[0], CQuemP13AFormView::kNurManuell);
    EXPECT_TRUE(v.IsFormItemEnabled(A::FirmaErbanfall));
    v.OnCommand(CQuemP13AFormView::kManuell);
    EXPECT_EQ(e->m_P13abManuelleErfassung, 1);
    EXPECT_EQ(m_Ui.m_Shown.size(), 2u);
}

// The division of the allowance: a click sets the answer of the box clicked, and the box of the
// answer given cannot be clicked again (a click on it would not change the answer).
struct FreibetragFall {
    const char* name;
    unsigned short vorher;
    bool ja;  // the box clicked
    unsigned short nachher;
};
const FreibetragFall kFreibetrag[] = {
    {"NeinAufNein", 0, false, 0},
    {"JaAufNein", 0, true, 1},
    {"NeinAufJa", 1, false, 0},
    {"JaAufJa", 1, true, 1},
};
class FreibetragPaarTest : public SteuerentlastungAltTest, public ::testing::WithParamInterface<FreibetragFall> {};

KV_TEST_P(FreibetragPaarTest, TheBoxClickedGivesTheAnswer) {
    const FreibetragFall& f = GetParam();
    ERBErben* e = Erbe("Kind", "Anna", 1, 1, 1);
    // A heir stored by the versions whose older annex wrote "nein" as 0 (stand 0).
    e->m_nAntwortStand = antwort::kStandNullIstNein;
    kvtest::Setze(e->m_bFreibetrag, f.vorher);
    auto& v = Oeffne(e);
    EXPECT_EQ(v.IsFormItemEnabled(A::FreibetragJa), f.vorher == 0);
    EXPECT_EQ(v.IsFormItemEnabled(A::FreibetragNein), f.vorher != 0);
    v.ClickItem(f.ja ? A::FreibetragJa : A::FreibetragNein);
    EXPECT_EQ(kvtest::Wort(e->m_bFreibetrag), f.nachher);
    EXPECT_EQ(v.GetFormItemCheck(A::FreibetragJa), f.nachher == 1 ? 1 : 0);
    EXPECT_EQ(v.GetFormItemCheck(A::FreibetragNein), f.nachher == 0 ? 1 : 0);
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, FreibetragPaarTest, kvtest::ValuesIn(kFreibetrag),
                            [](const auto& i) { return std::string(i.param.name); });

// In manual entry a name typed and then a click on an answer: the page is taken before it is
// shown again, so the name stays on the page and in the heir.
TEST_F(SteuerentlastungAltTest, AnswerClickedKeepsWhatWasTyped) {
    ERBErben* e = Erbe("Kind", "Anna", 1, 1, 1);
    e->m_P13abManuelleErfassung = 1;
    auto& v = Oeffne(e);
    for (int box : {A::FreibetragJa, A::VerzichtJa, A::VerzichtLaFo}) {
        SCOPED_TRACE(box);
        const std::string name = "Firma " + std::to_string(box);
        v.SetFormItemText(A::FirmaSonstige, name);
        v.OnEditChange(A::FirmaSonstige);
        v.ClickItem(box);
        EXPECT_EQ(v.GetFormItemText(A::FirmaSonstige), name);
        EXPECT_EQ(e->m_P13aFirmennameSonstige.Str(), name);
    }
    EXPECT_EQ(kvtest::Wort(e->m_bFreibetrag), 1);
    EXPECT_EQ(kvtest::Wort(e->m_bVerzicht), 1);
    EXPECT_EQ(kvtest::Wort(e->m_bVerzichtLaFo), 1);
}

// The earlier relieved acquisition of a heir of class II (a sister, code 5): the answer ticked
// and the tax number typed in manual entry are taken with the page.
TEST_F(SteuerentlastungAltTest, EarlierReliefAcquisitionIsTaken) {
    ERBErben* e = Erbe("Muster", "Eva", 1, 1, 5);
    // A heir stored by the versions whose older annex wrote "nein" as 0 (stand 0).
    e->m_nAntwortStand = antwort::kStandNullIstNein;
    e->m_P13abManuelleErfassung = 1;
    auto& v = Oeffne(e);
    ASSERT_TRUE(v.IsFormItemVisible(A::EntlastetSteuernummer));
    EXPECT_EQ(v.GetFormItemCheck(A::FruehererErwerbNein), 1);
    v.ClickItem(A::FruehererErwerbJa);
    v.SetFormItemText(A::EntlastetSteuernummer, "12/345/67890");
    v.OnEditChange(A::EntlastetSteuernummer);
    v.OnCommand(CQuemP13ADocument::kSeite2);
    EXPECT_EQ(kvtest::Wort(e->m_P13abFruehererErwerbEntlastet), 1);
    EXPECT_EQ(e->m_P13aEntlastetSteuernummer.Str(), "12/345/67890");
}

// The allowance claimed is entered in its dialog: the page's pair only shows it, and a click on
// it ticks nothing that the next showing would undo.
TEST_F(SteuerentlastungAltTest, AllowanceClaimedIsOnlyShown) {
    ERBErben* e = Erbe("Kind", "Anna", 1, 1, 1);
    // A heir stored by the versions whose older annex wrote "nein" as 0 (stand 0).
    e->m_nAntwortStand = antwort::kStandNullIstNein;
    auto& v = Oeffne(e);
    for (int box : {A::P13FreibetragJa, A::P13FreibetragNein}) {
        EXPECT_FALSE(v.IsFormItemEnabled(box));
        EXPECT_EQ(v.GetFormItemHint(box), "Wird unter „Freibetrag ...“ eingetragen.");
    }
    v.ClickItem(A::P13FreibetragJa);
    EXPECT_EQ(v.GetFormItemCheck(A::P13FreibetragJa), 0);
    EXPECT_EQ(v.GetFormItemCheck(A::P13FreibetragNein), 1);
    EXPECT_EQ(kvtest::Wort(e->m_bP13Freibetrag), 0);
}

// Every item the page's rows and lists name is on the form, and what a "nein" empties is a row
// of the page (a wrong id would leave an item unbound without a word).
TEST_F(SteuerentlastungAltTest, RowsNameItemsOfTheForm) {
    auto& v = Oeffne(Erbe("Kind", "Anna", 1, 1, 1));
    const auto& seite = QuemEntlastungAlt::Seite1();
    for (int id : ItemsOf(seite)) EXPECT_NE(v.FindItem(id), nullptr) << id;
    for (const auto& z : seite.werte)
        for (int id : z.leeren) EXPECT_TRUE(IsRowOf(seite.werte, id)) << id;
}

// The annex stores its own heir even when the module shows another acquirer by then: a second
// annex of another heir does not take its edits.
TEST_F(SteuerentlastungAltTest, StoresItsOwnHeir) {
    ERBErben* anna = Erbe("Kind", "Anna", 1, 2, 1);
    ERBErben* bernd = Erbe("Kind", "Bernd", 1, 2, 1);
    ASSERT_EQ(m_pAlt->StoreMap(1, 0), 0);
    ASSERT_EQ(m_pApp->DoProjektSpeichern(true), 0);
    auto& v = Oeffne(anna);
    m_pApp->SetAktErwerber(bernd);  // another annex opened meanwhile
    v.OnCommand(CQuemP13AFormView::kManuell);
    v.SetFormItemText(A::FirmaErbanfall, "Annas Firma");
    v.OnEditChange(A::FirmaErbanfall);
    EXPECT_TRUE(m_pDoc->SaveModified());
    EXPECT_FALSE(m_pDoc->IsModified());
    m_pDoc.reset();
    m_pView.reset();
    GetGlobalStoreList()->Clear();
    CloseApp();
    CloseDb();
    OpenDb();
    ERBStErklAlternative* wieder = Activated()->GetERBStErklAlternative();
    ASSERT_NE(wieder, nullptr);
    auto e = wieder->m_objSetERBErben.Fetch(0);
    ASSERT_TRUE(e);
    EXPECT_STREQ(e->m_P13aFirmennameErbanfall.StrGet(), "Annas Firma");
    EXPECT_EQ(e->m_P13abManuelleErfassung, 1);
}

// The allowance dialog: the attribution switched off and Cancel leaves the attributed allowance
// as it was; OK with the allowance unclaimed clears number and office.
TEST_F(SteuerentlastungAltTest, AllowanceDialogCancelChangesNothing) {
    ERBErben* e = Erbe("Kind", "Anna", 1, 1, 1);
    // A heir stored by the versions whose older annex wrote "nein" as 0 (stand 0).
    e->m_nAntwortStand = antwort::kStandNullIstNein;
    kvtest::Setze(e->m_bP13Freibetrag, 1);
    kvtest::Setze(e->m_bFreibetrag, 1);
    e->m_FreibetragZugerechnet = 100000;
    e->m_FreibetragSteuernummer = "12/345/67890";
    e->m_FreibetragFinanzamtID = "2301";
    auto& v = Oeffne(e);
    static bool ok;
    m_Ui.m_OnModal = [](CModalTarget& t) {
        auto& d = dynamic_cast<CQuemSteuerentlastungDialog&>(t);
        EXPECT_EQ(d.GetWindowText(), "Steuerentlastung nach §13a ErbStG");
        d.ClickItem(15135);          // attribution: no
        if (ok) d.ClickItem(15125);  // allowance no longer claimed
        d.ClickItem(ok ? IDOK : IDCANCEL);
    };
    ok = false;
    v.OnCommand(A::Steuerentlastung);
    EXPECT_DOUBLE_EQ(e->m_FreibetragZugerechnet, 100000);
    EXPECT_EQ(kvtest::Wort(e->m_bFreibetrag), 1);
    EXPECT_STREQ(e->m_FreibetragSteuernummer.StrGet(), "12/345/67890");
    ok = true;
    v.OnCommand(A::Steuerentlastung);
    m_Ui.m_OnModal = nullptr;
    EXPECT_DOUBLE_EQ(e->m_FreibetragZugerechnet, 0);
    EXPECT_EQ(kvtest::Wort(e->m_bFreibetrag), 0);
    EXPECT_EQ(kvtest::Wort(e->m_bP13Freibetrag), 0);
    EXPECT_STREQ(e->m_FreibetragSteuernummer.StrGet(), "");
    EXPECT_STREQ(e->m_FreibetragFinanzamtID.StrGet(), "");
    EXPECT_TRUE(m_pDoc->IsModified());
}

}  // namespace
