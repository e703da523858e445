// A dwelling plot of a 2009-law farm whose close spatial connection with the farm (§ 167 Abs. 2
// and 3 BewG) a plot made now leaves open, through the computation here and through the
// calculation job on the same stored file: "ja" caps nothing here (the plot has no land part)
// and takes 15 % off, "nein" takes the part whole; unanswered, the part is valued as not
// connected, the question is named and the result is provisional; a split stored before the
// stand of its answers reads its 0 as "nein", as it always did.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>

#include "CalcTestSupport.h"
#include "ERBSNKBBW2.h"
#include "ERBSNKBBW202009.h"
#include "ERBSNKLaFoGebaeude.h"
#include "GespeichertesWort.h"
#include "Programmlauf.h"
#include "Tabellentest.h"

// A named namespace: the unity build joins this file with others that have cases of their own.
namespace hof_verbindung_offen {

// Death on 30.06.2012; the child Anna (class I, allowance 400.000, § 16 Abs. 1 Nr. 2 ErbStG) is
// sole heir of a 2009-law farm without farm part whose operator dwellings are the whole of a
// linked plot valued by hand at 1.000.000 (share 1/1).
//   connected: 1.000.000 − 15 % (§ 167 Abs. 3 BewG) = 850.000; − 10.300 (§ 10 Abs. 5 Nr. 3 ErbStG)
//     − 400.000 = 439.700 at 15 % (§ 19 Abs. 1, class I up to 600.000) = 65.955 (§ 19 Abs. 3:
//     300.000 at 11 % = 33.000 + 139.700 / 2 = 102.850, higher)
//   not connected: 1.000.000 − 10.300 − 400.000 = 589.700 at 15 % = 88.455 (33.000 + 289.700 / 2
//     = 177.850, higher)
struct VerbindungFall {
    const char* name;
    int stand;  // the split's answer stand (0: stored before it)
    int wort;   // 0, 1 ja, 16 nein
    const char* steuer;
    bool genannt;
};
const VerbindungFall kHofFaelle[] = {
    {"Ja", antwort::kStandNullIstOffen, 1, "65.955", false},
    {"Nein", antwort::kStandNullIstOffen, 16, "88.455", false},
    {"Offen", antwort::kStandNullIstOffen, 0, "88.455", true},
    {"AltNull", antwort::kStandNullIstNein, 0, "88.455", false},
};

const char* const kHofFrage = "Fehlende Angabe: \"Enger räumlicher Zusammenhang mit dem Betrieb\" des Grundstücks Hofstadt, Feldweg 3";

class HofVerbindungOffen : public CalcTest, public ::testing::WithParamInterface<VerbindungFall> {
protected:
    void Hof(const VerbindungFall& f) {
        MapBase* m = nullptr;
        ASSERT_EQ(Alt().m_objSetERBSNKBBW202009.CreateNewMap(m, true, false), 0);
        auto* hof = static_cast<ERBSNKBBW202009*>(m);
        hof->m_Ort = "Hofstadt";
        hof->m_Strasse = "Feldweg";
        hof->m_ArtDesBetriebs.SetzeGespeichertesWort(0);  // no farm part: the dwellings alone
        hof->m_odERBVermoegensgegenstand.SetReference(quemcalc::NeuerGegenstand(Alt(), "Hof Feldweg", 0));
        m = nullptr;
        ASSERT_EQ(Alt().m_objSetERBBBW2.CreateNewMap(m, true, false), 0);
        auto* p = static_cast<ERBSNKBBW2*>(m);
        p->m_Ort = "Hofstadt";
        p->m_Strasse = "Feldweg";
        p->m_Hausnummer = "3";
        p->m_bIsLinkedToERBSNKSt12 = 1;
        p->m_GrundstueckswertManuell = 1000000;
        p->m_odERBVermoegensgegenstand.SetReference(quemcalc::NeuerGegenstand(Alt(), "Wohnhaus Feldweg", 1000000));
        ERBSNKLaFoGebaeude& g = p->m_objERBSNKLaFoGebaeude;
        g.m_nAntwortStand = f.stand;
        g.m_AnteilZaehler[0] = g.m_AnteilNenner[0] = 1;
        kvtest::Setze(g.m_RaeumlicheVerbindung[0], f.wort);
        ASSERT_EQ(hof->m_objSetERBSNKBBW2.Append(p), 0);
    }
};

KV_TEST_P(HofVerbindungOffen, NamedHereAndInTheJob) {
    const VerbindungFall& f = GetParam();
    Datum(2012, 6, 30);
    Erbe("Kind", "Anna", 1, 1, 1);
    Hof(f);
    Rechne();
    std::string blatt;
    for (const auto& z : Blatt()) blatt += z + "\n";
    for (const auto& z : Hinweise()) blatt += z + "\n";
    EXPECT_NE(blatt.find(f.steuer), std::string::npos) << blatt;
    EXPECT_EQ(HatHinweis(kHofFrage), f.genannt) << blatt;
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
    EXPECT_NE(text.find(f.steuer), std::string::npos) << text;
    EXPECT_EQ(text.find(kHofFrage) != std::string::npos, f.genannt) << text;
    EXPECT_EQ(text.find("Vorläufige Berechnung") != std::string::npos, f.genannt) << text;
    ASSERT_TRUE(m_Db.Open(m_Path, PtBase::kOpenExisting).ok());
#endif
}

KV_INSTANTIATE_TEST_SUITE_P(Faelle, HofVerbindungOffen, kvtest::ValuesIn(kHofFaelle),
                            [](const auto& i) { return std::string(i.param.name); });

}  // namespace hof_verbindung_offen
