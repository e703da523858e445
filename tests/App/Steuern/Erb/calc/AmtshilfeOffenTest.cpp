// Let residential land in a third country from 2025 (§ 13d Abs. 3 Nr. 2 ErbStG as of the JStG
// 2024): whether its state gives administrative assistance to the OECD standard decides the
// relief. Through the computation here and through the calculation job on the same stored file:
// "ja" grants it, "nein" refuses it; unanswered in a plot made now, the relief is not granted,
// the question is named and the result is provisional; a plot stored before the stand of its
// answers reads its 0 as "nein", as it always did.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>

#include "CalcTestSupport.h"
#include "ERBSNKBBW2.h"
#include "GespeichertesWort.h"
#include "Programmlauf.h"
#include "Tabellentest.h"

// A named namespace: the unity build joins this file with others that have cases of their own.
namespace amtshilfe_offen {

// Death on 01.03.2025; the child Anna (class I, allowance 400.000, § 16 Abs. 1 Nr. 2 ErbStG) is
// sole heir of an apartment house in Zürich valued at 1.000.000, 300 of its 400 m² let for housing.
//   relief (§ 13d Abs. 1, 3 ErbStG): 1.000.000 × 300 / 400 = 750.000 favoured, 10 % = 75.000
//   with relief: 1.000.000 − 75.000 − 15.000 (§ 10 Abs. 5 Nr. 3 ErbStG from 2025) − 400.000
//     = 510.000 at 15 % (§ 19 Abs. 1, class I up to 600.000) = 76.500 (§ 19 Abs. 3: 300.000 at
//     11 % = 33.000 + 210.000 / 2 = 138.000, higher)
//   without: 1.000.000 − 15.000 − 400.000 = 585.000 at 15 % = 87.750 (33.000 + 285.000 / 2
//     = 175.500, higher)
struct AmtshilfeFall {
    const char* name;
    int stand;  // the plot's answer stand (0: stored before it)
    int wort;   // the stored answer: 0, 1 ja, 16 nein
    const char* steuer;
    bool genannt;
};
const AmtshilfeFall kAmtshilfeFaelle[] = {
    {"Ja", antwort::kStandNullIstOffen, 1, "76.500", false},   {"Nein", antwort::kStandNullIstOffen, 16, "87.750", false},
    {"Offen", antwort::kStandNullIstOffen, 0, "87.750", true}, {"AltNull", antwort::kStandNullIstNein, 0, "87.750", false},
    {"AltJa", antwort::kStandNullIstNein, 1, "76.500", false},
};

const char* const kAmtshilfeFrage = "Fehlende Angabe: \"Drittstaat leistet Amtshilfe nach OECD-Standard\"";

class AmtshilfeOffen : public CalcTest, public ::testing::WithParamInterface<AmtshilfeFall> {
protected:
    void Grundstueck(const AmtshilfeFall& f) {
        MapBase* m = nullptr;
        ASSERT_EQ(Alt().m_objSetERBBBW2.CreateNewMap(m, true, false), 0);
        auto* p = static_cast<ERBSNKBBW2*>(m);
        p->m_Ort = "Zürich";
        p->m_Strasse = "Seestrasse";
        p->m_Hausnummer = "12";
        p->m_GrundstueckswertManuell = 1000000;
        kvtest::Setze(p->m_LageDesGrundstuecks, gespeichert::Lage::Drittstaat);
        kvtest::Setze(p->m_bGVVermietet, 1);
        p->m_P13cWohnFlaeche = 400;
        p->m_WohnflaecheVermietet = 300;
        p->m_nAntwortStand = f.stand;
        kvtest::Setze(p->m_DrittstaatAmtshilfe, f.wort);
        p->m_odERBVermoegensgegenstand.SetReference(quemcalc::NeuerGegenstand(Alt(), "Mietshaus Zürich", 1000000));
        m = nullptr;
        ASSERT_EQ(p->m_pobjERBSNKBBW1->m_objSetERBSNKErwerber.CreateNewMap(m, true, false), 0);
        auto* w = static_cast<ERBSNKErwerber*>(m);
        w->m_Name = "Kind";
        w->m_Vorname = "Anna";
    }
};

KV_TEST_P(AmtshilfeOffen, NamedHereAndInTheJob) {
    const AmtshilfeFall& f = GetParam();
    Datum(2025, 3, 1);
    Erbe("Kind", "Anna", 1, 1, 1);
    Grundstueck(f);
    Rechne();
    std::string blatt;
    for (const auto& z : Blatt()) blatt += z + "\n";
    for (const auto& z : Hinweise()) blatt += z + "\n";
    EXPECT_EQ(Betrag(f.genannt ? "Zu entrichtende Erbschaftsteuer (vorläufig)" : "Zu entrichtende Erbschaftsteuer"), f.steuer) << blatt;
    EXPECT_EQ(HatHinweis(kAmtshilfeFrage), f.genannt) << blatt;
    EXPECT_EQ(HatHinweis("Mietshaus Zürich"), f.genannt) << blatt;  // the plot it belongs to
    EXPECT_EQ(Doc().IstVorlaeufig(), f.genannt) << blatt;

#ifdef KVJOB_PROGRAM
    // The same file through the job, with the same reading.
    quemcalc::SetzeBestattungskosten(Alt(), St1().m_Bestattungskosten);
    quemcalc::VerteileAlle(Alt());
    Alt().StoreMap(1, 0);
    m_Db.SetRoot("alternative", Alt().GetObject());
    ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
    m_Doc.reset();
    m_Umgebung.reset();
    GetGlobalStoreList()->Clear();
    m_Alt.reset();
    m_Db.Close();
    const std::string daten = m_Dir + "/daten";
    std::filesystem::create_directories(daten);
    const std::string datei = m_Dir + "/ausgabe.txt";
    kvtest::Programmlauf l = kvtest::Starte(KVJOB_PROGRAM, {"--ausgabe", datei, m_Path}, daten, m_Dir);
    ASSERT_EQ(l.rc, 0) << l.err;
    // One line per hint: the job wraps long ones.
    std::string text = kvtest::EineZeile(kvtest::LiesDatei(datei));
    EXPECT_NE(text.find(std::string(f.genannt ? "Zu entrichtende Erbschaftsteuer (vorläufig)" : "Zu entrichtende Erbschaftsteuer")),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(f.steuer), std::string::npos) << text;
    EXPECT_EQ(text.find(kAmtshilfeFrage) != std::string::npos, f.genannt) << text;
    EXPECT_EQ(text.find("Vorläufige Berechnung") != std::string::npos, f.genannt) << text;
    ASSERT_TRUE(m_Db.Open(m_Path, PtBase::kOpenExisting).ok());
#endif
}

KV_INSTANTIATE_TEST_SUITE_P(Faelle, AmtshilfeOffen, kvtest::ValuesIn(kAmtshilfeFaelle),
                            [](const auto& i) { return std::string(i.param.name); });

}  // namespace amtshilfe_offen
