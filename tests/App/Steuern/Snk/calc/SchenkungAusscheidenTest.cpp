// The acquisition on a partner's withdrawal (§ 7 Abs. 7 ErbStG) as the gift's dialog records it,
// and the box of a repeated acquisition (§ 27 ErbStG), through a stored gift computed whole.
#include <gtest/gtest.h>

#include <cctype>

#include "ERBSNKAktie.h"
#include "GespeichertesWort.h"
#include "PalvornCalcBetrieb.h"
#include "PalvornCalcDocument.h"
#include "Rechtslage.h"
#include "SchenkStErklAlternative.h"
#include "Tabellentest.h"
#include "TempDir.h"
#include "odb/PtBase.h"
#include "tolvane/SteuernStoreList.h"

namespace {

// The lines and the check of the shown total, from the dialog's three amounts.
struct AusscheidenFall {
    const char* name;
    palvorncalc::AusscheidenAngabe a;
    std::vector<std::pair<std::string, double>> zeilen;
    bool hinweis;
};
const AusscheidenFall kAusscheiden[] = {
    {"Nichts", {0, 0, 0, 0}, {}, false},
    {"NurBetrieb", {300000, 0, 0, 300000}, {{"Erwerb bei Ausscheiden aus einer Gesellschaft", 300000}}, false},
    // the partnership's parts on one line, the shares on their own
    {"AlleDrei",
     {300000, 150000, 100000, 450000},
     {{"Erwerb bei Ausscheiden aus einer Gesellschaft", 450000}, {"Erwerb bei Ausscheiden - Anteile an Kapitalgesellschaften", 100000}},
     false},
    {"NurAnteile", {0, 0, 100000, 0}, {{"Erwerb bei Ausscheiden - Anteile an Kapitalgesellschaften", 100000}}, false},
    // a shown total the parts do not give (an older file, a damaged one): the parts count
    {"SummeVeraltet", {300000, 150000, 0, 400000}, {{"Erwerb bei Ausscheiden aus einer Gesellschaft", 450000}}, true},
    {"SummeOhneTeile", {0, 0, 0, 7}, {}, true},
    {"CentGenau", {300000, 0.004, 0, 300000}, {{"Erwerb bei Ausscheiden aus einer Gesellschaft", 300000.004}}, false},
};

class AusscheidenZeilen : public ::testing::TestWithParam<AusscheidenFall> {};

KV_TEST_P(AusscheidenZeilen, LinesFromTheParts) {
    const AusscheidenFall& f = GetParam();
    const palvorncalc::AusscheidenErgebnis r = palvorncalc::Ausscheiden(f.a);
    ASSERT_EQ(r.zeilen.size(), f.zeilen.size());
    for (size_t i = 0; i < f.zeilen.size(); ++i) {
        EXPECT_EQ(r.zeilen[i].text, f.zeilen[i].first);
        EXPECT_DOUBLE_EQ(r.zeilen[i].steuerwert, f.zeilen[i].second);
        EXPECT_DOUBLE_EQ(r.zeilen[i].verkehrswert, f.zeilen[i].second);
    }
    EXPECT_EQ(r.hinweise.size(), f.hinweis ? 1u : 0u);
}

KV_INSTANTIATE_TEST_SUITE_P(Faelle, AusscheidenZeilen, kvtest::ValuesIn(kAusscheiden),
                            [](const auto& i) { return std::string(i.param.name); });

// A child receives on 15.03.2012 a withdrawal's acquisition and waives the business relief
// (§§ 13a, 19a), so every part is taxed at its value; allowance 400.000, class I.
//   all three parts: 300.000 + 150.000 + 100.000 = 550.000 − 400.000 = 150.000 at 11 % = 16.500
//     (hardship limit at 75.000: 5.250 + 75.000 / 2 = 42.750, higher);
//   without the shares: 450.000 − 400.000 = 50.000 at 7 % = 3.500.
// The box of a repeated acquisition changes nothing: § 27 ErbStG reduces only a tax on death.
struct AusscheidenGesamtFall {
    const char* name;
    double anteile, gezeigt;
    int mehrfach;  // the stored word of the box
    double steuer;
    bool summenHinweis, p27Hinweis;
};
const AusscheidenGesamtFall kAusscheidenGesamt[] = {
    {"MitAnteilen", 100000, 450000, 0, 16500, false, false},     {"OhneAnteile", 0, 450000, 0, 3500, false, false},
    {"SummeVeraltet", 100000, 400000, 0, 16500, true, false},    {"MehrfachAngekreuzt", 100000, 450000, 1, 16500, false, true},
    {"MehrfachWort16", 100000, 450000, 16, 16500, false, false},
};

class SchenkungAusscheiden : public ::testing::TestWithParam<AusscheidenGesamtFall> {
protected:
    void SetUp() override {
        GetGlobalStoreList()->Clear();
        ASSERT_TRUE(m_Db.Open(m_Dir.Path() + "/schenkung.kvdb").ok());
    }
    void TearDown() override {
        GetGlobalStoreList()->Clear();
        m_Db.Close();
    }
    kvtest::TempDir m_Dir{"kvtest"};
    PtBase m_Db;
};

KV_TEST_P(SchenkungAusscheiden, TaxOfTheStoredGift) {
    const AusscheidenGesamtFall& f = GetParam();
    {
        SchenkStErklAlternative alt(&m_Db);
        alt.m_BetragInEuro = 1;
        alt.m_VerwandVerhaeltnis = 1;  // Kind
        kvtest::Setze(alt.m_nSteuerpflicht, 1);
        alt.m_pobjSchenkSt1->m_SteuerTraeger.Setze(gespeichert::SteuerTraeger::Beschenkter);
        alt.m_SchenkungsDatum = PtDate(2012, 3, 15);
        kvtest::Setze(alt.m_bVerzichtP13aP19a, 1);
        alt.m_ErwerbAusscheidenPersG = 300000;
        alt.m_dAusscheidenBetrag2 = 150000;
        alt.m_ErwerbAusscheidenKapG = f.anteile;
        alt.m_ErwerbBeiAusscheiden = f.gezeigt;
        kvtest::Setze(alt.m_bMehrfacherwerb, f.mehrfach);
        ASSERT_EQ(alt.StoreMap(1, 0), 0);
        m_Db.SetRoot("alternative", alt.GetObject());
        ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
    }
    GetGlobalStoreList()->Clear();
    m_Db.Close();
    ASSERT_TRUE(m_Db.Open(m_Dir.Path() + "/schenkung.kvdb", PtBase::kOpenExisting).ok());
    auto* obj = dynamic_cast<StFormularDimension*>(m_Db.GetRoot("alternative"));
    ASSERT_NE(obj, nullptr);
    SchenkStErklAlternative alt(obj);
    CPalvornCalcDocument doc;
    doc.DoCalc(&alt);
    ASSERT_FALSE(doc.HatLesefehler()) << doc.HinweisText();
    std::string hinweise;
    for (char c : doc.HinweisText())
        if (!(std::isspace(static_cast<unsigned char>(c)) && (hinweise.empty() || hinweise.back() == ' ')))
            hinweise += std::isspace(static_cast<unsigned char>(c)) ? ' ' : c;
    EXPECT_DOUBLE_EQ(doc.Ergebnis().steuer, f.steuer) << doc.SheetText(true) << hinweise;
    EXPECT_EQ(hinweise.find("Der Erwerb bei Ausscheiden eines Gesellschafters steht auf dem Mantelbogen mit 400.000,00, die "
                            "Angaben zum Ausscheiden ergeben 450.000,00.") != std::string::npos,
              f.summenHinweis)
        << hinweise;
    EXPECT_EQ(hinweise.find("die Steuerermäßigung nach § 27 ErbStG gilt nur für Erwerbe von Todes wegen") != std::string::npos,
              f.p27Hinweis)
        << hinweise;
}

KV_INSTANTIATE_TEST_SUITE_P(Faelle, SchenkungAusscheiden, kvtest::ValuesIn(kAusscheidenGesamt),
                            [](const auto& i) { return std::string(i.param.name); });

// The business relief values typed by hand for a gift before 2009: a value typed in the column of
// 85 % is favoured with the other (the older law has one relief for a gift; the 2009 rules could
// be chosen only for an inheritance). 100.000 + 50.000 = 150.000 favoured; the asset list found
// none, so the typed value is named as the higher.
TEST(SchenkungBetriebVonHand, ColumnOf85Favoured) {
    GetGlobalStoreList()->Clear();
    kvtest::TempDir dir{"kvtest"};
    PtBase db;
    ASSERT_TRUE(db.Open(dir.Path() + "/schenkung.kvdb").ok());
    {
        SchenkStErklAlternative alt(&db);
        alt.m_SchenkungsDatum = PtDate(2005, 6, 1);
        alt.m_pobjBeschenkter->m_bManuelleErfassung = 1;
        alt.m_pobjBeschenkter->m_P13aBVWert = 100000;
        alt.m_pobjBeschenkter->m_P13aBVWert85 = 50000;
        erbst::Stichtag tag;
        tag.datum = alt.m_SchenkungsDatum;
        tag.euro = true;
        const palvorncalc::BetriebeLesen r = palvorncalc::LiesBetriebe(alt, "", "", false, steuercalc::RechtslageAm(tag));
        EXPECT_TRUE(r.status.ok());
        EXPECT_DOUBLE_EQ(r.beguenstigtBV, 150000);
        ASSERT_EQ(r.hinweise.size(), 1u);
        EXPECT_NE(r.hinweise[0].argument.find("manuell erfaßte Betriebsvermögen ist höher"), std::string::npos);
    }
    GetGlobalStoreList()->Clear();
    db.Close();
}

// The debts typed on the relief annex of a gift before 2009 beside the favoured farms and shares
// are the acquisition costs tied to them: the computation takes the acquisition costs and names a
// typed amount that differs; the tax is the same either way.
struct SchuldenVonHandFall {
    const char* name;
    double schuldenLaFo, kapSchulden;
    bool hinweisLaFo, hinweisKap;
};
const SchuldenVonHandFall kSchuldenVonHand[] = {
    {"WieDieKosten", 1000, 500, false, false},
    {"LaFoAnders", 3000, 500, true, false},
    {"KapAnders", 1000, 0, false, true},
};

class SchenkungSchuldenVonHand : public ::testing::TestWithParam<SchuldenVonHandFall> {};

KV_TEST_P(SchenkungSchuldenVonHand, AcquisitionCostsCount) {
    const SchuldenVonHandFall& f = GetParam();
    auto rechne = [](double schuldenLaFo, double kapSchulden) {
        GetGlobalStoreList()->Clear();
        kvtest::TempDir dir{"kvtest"};
        PtBase db;
        EXPECT_TRUE(db.Open(dir.Path() + "/schenkung.kvdb").ok());
        std::pair<double, std::string> r;
        {
            SchenkStErklAlternative alt(&db);
            alt.m_BetragInEuro = 1;
            alt.m_VerwandVerhaeltnis = 1;  // Kind
            kvtest::Setze(alt.m_nSteuerpflicht, 1);
            alt.m_pobjSchenkSt1->m_SteuerTraeger.Setze(gespeichert::SteuerTraeger::Beschenkter);
            alt.m_SchenkungsDatum = PtDate(2005, 6, 1);
            alt.m_Erwerbsnebenkosten = 1500;
            alt.m_ErwerbsnebenkostenLaFo = 1000;
            alt.m_ErwerbsnebenkostenKapG = 500;
            SchenkPerson& p = *alt.m_pobjBeschenkter;
            p.m_bManuelleErfassung = 1;
            p.m_P13aLaFoWert = 100000;
            p.m_P13aKapitalwert = 50000;
            p.m_P13aSchuldenLaFo = schuldenLaFo;
            p.m_P13aKapSchulden = kapSchulden;
            ERBSNKAktie* konto = alt.m_objSetBankguthaben.AddNew();
            konto->m_Name = "Girokonto";
            konto->m_Wert = 300000;
            CPalvornCalcDocument doc;
            doc.DoCalc(&alt);
            EXPECT_FALSE(doc.HatLesefehler()) << doc.HinweisText();
            std::string h;
            for (char c : doc.HinweisText())
                if (!(std::isspace(static_cast<unsigned char>(c)) && (h.empty() || h.back() == ' ')))
                    h += std::isspace(static_cast<unsigned char>(c)) ? ' ' : c;
            r = {doc.Ergebnis().steuer, h};
        }
        GetGlobalStoreList()->Clear();
        db.Close();
        return r;
    };
    const auto [steuer, hinweise] = rechne(f.schuldenLaFo, f.kapSchulden);
    const auto [wieKosten, ohne] = rechne(1000, 500);
    EXPECT_DOUBLE_EQ(steuer, wieKosten);
    EXPECT_EQ(hinweise.find("Schulden in Zusammenhang mit begünstigtem land- und forstwirtschaftlichem Vermögen (3.000 Euro) "
                            "weichen von den Erwerbsnebenkosten für dieses Vermögen (1.000 Euro) ab") != std::string::npos,
              f.hinweisLaFo)
        << hinweise;
    EXPECT_EQ(hinweise.find("Schulden in Zusammenhang mit begünstigten Anteilen an Kapitalgesellschaften (0 Euro) weichen von "
                            "den Erwerbsnebenkosten für dieses Vermögen (500 Euro) ab") != std::string::npos,
              f.hinweisKap)
        << hinweise;
    EXPECT_EQ(ohne.find("weichen von den Erwerbsnebenkosten"), std::string::npos);
}

KV_INSTANTIATE_TEST_SUITE_P(Faelle, SchenkungSchuldenVonHand, kvtest::ValuesIn(kSchuldenVonHand),
                            [](const auto& i) { return std::string(i.param.name); });

}  // namespace
