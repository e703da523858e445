// The dwelling part of an older-law farm whose spatial connection with the farmstead (§ 143
// Abs. 2 and 3 BewG a.F.) a farm made now leaves open, through the computation here and through
// the calculation job on the same stored file: "ja" caps the land at five times the built-up area
// and takes 15 % off, "nein" takes the dwelling whole; unanswered (or a damaged word), the
// dwelling is valued as not connected, the question is named and the result is provisional; a
// dwelling stored before the forms asked it reads its 0 as "nein", as it always did.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>

#include "CalcTestSupport.h"
#include "ERBSNKBBW20.h"
#include "ERBSNKRaum.h"
#include "GespeichertesWort.h"
#include "Programmlauf.h"
#include "Tabellentest.h"

// A named namespace: the unity build joins this file with others that have cases of their own.
namespace alt_hof_verbindung_offen {

// Death on 1.3.2008 (rules from 2007); the farm's questions answered "nein", no farm part. Its
// dwelling part (building 1): one room of 100 m² at 10 EUR a month = 12.000 a year × 12,5 =
// 150.000 (§ 146 Abs. 2 BewG a.F.), first occupied 1.1.2008 (no age reduction, § 146 Abs. 4),
// joined to the farm's buildings (no surcharge, § 146 Abs. 5); plot 2.000 m² at 100 EUR/m²,
// built-up area 100 m².
//   not connected: minimum value 2.000 × 100 × 80 % = 160.000 > 150.000 (§ 146 Abs. 6, § 145
//     Abs. 3): 160.000
//   connected: land 5 × 100 = 500 m² (§ 143 Abs. 2): minimum value 40.000 < 150.000; 150.000
//     − 15 % (§ 143 Abs. 3) = 127.500
//   the farm's value: rounded down to 500 EUR (§ 139 BewG): 160.000 and 127.500.
struct AltVerbindungFall {
    const char* name;
    int stand;  // the dwelling's answer stand
    int wort;   // 0, 1 ja, 16 nein, another word damaged
    double hofwert;
    bool genannt;
};
const AltVerbindungFall kAltHofFaelle[] = {
    {"Ja", ERBSNKBBW20b::kStandVerbindungOffen, 1, 127500, false},   {"Nein", ERBSNKBBW20b::kStandVerbindungOffen, 16, 160000, false},
    {"Offen", ERBSNKBBW20b::kStandVerbindungOffen, 0, 160000, true}, {"Beschaedigt", ERBSNKBBW20b::kStandVerbindungOffen, 5, 160000, true},
    {"AltNull", antwort::kStandNullIstOffen, 0, 160000, false},
};

const char* const kAltHofFrage =
    "Fehlende Angabe: \"Räumlich mit der Hofstelle verbunden\" (Einlageblatt land- und forstw. Grundbesitzwert, 1. Gebäude, Seite "
    "\"Wohnteil\"; § 143 Abs. 2 und 3 BewG a.F.)";

class AltHofVerbindungOffen : public CalcTest, public ::testing::WithParamInterface<AltVerbindungFall> {
protected:
    ERBSNKBBW20* Hof(const AltVerbindungFall& f) {
        MapBase* m = nullptr;
        EXPECT_EQ(Alt().m_objSetERBBBW20.CreateNewMap(m, true, false), 0);
        auto* hof = static_cast<ERBSNKBBW20*>(m);
        if (!hof) return nullptr;
        hof->m_Ort = "Altdorf";
        hof->m_Strasse = "Auweg";
        for (auto* frage : {&hof->m_Verpachtet, &hof->m_Einzelertragswert, &hof->m_GewerbTierhaltung, &hof->m_GebaeudeAndereZwecke})
            frage->SetzeNein();
        hof->m_odERBVermoegensgegenstand.SetReference(quemcalc::NeuerGegenstand(Alt(), "Hof Auweg", 0));
        hof->m_ArtDesGrundstuecks.Setze(gespeichert::WohnteilArt::Bebaut);
        ERBSNKBBW20b& d = hof->m_objERBSNKBBW20b;
        EXPECT_EQ(d.m_nAntwortStand, ERBSNKBBW20b::kStandVerbindungOffen) << "a farm made now";
        if (d.m_objSetERBSNKRaum.GetNum() == 0) {
            MapBase* r = nullptr;
            EXPECT_EQ(d.m_objSetERBSNKRaum.CreateNewMap(r, true, false), 0);
        }
        if (auto raum = d.m_objSetERBSNKRaum.Fetch(0)) {
            raum->m_WohnFlaeche = 100;
            raum->m_objERBSNKMietermittlungJahr1.m_MieteF = 10;
        } else {
            ADD_FAILURE() << "the dwelling's room could not be read";
        }
        d.m_Bezugsfertig[0] = PtDate(2008, 1, 1);
        d.m_BaulicheVerbindung[0].SetzeJa();
        d.m_RaeumlicheVerbindung[1].SetzeNein();  // the company flats: none, answered
        d.m_nAntwortStand = f.stand;
        kvtest::Setze(d.m_RaeumlicheVerbindung[0], f.wort);
        d.m_Grundstuecksflaeche[0] = 2000;
        d.m_Bodenrichtwert[0] = 100;
        d.m_BebauteFlaeche[0] = 100;
        return hof;
    }
};

KV_TEST_P(AltHofVerbindungOffen, NamedHereAndInTheJob) {
    const AltVerbindungFall& f = GetParam();
    Datum(2008, 3, 1);
    Erbe("Kind", "Anna", 1, 1, 1);
    ERBSNKBBW20* hof = Hof(f);
    ASSERT_NE(hof, nullptr);
    Rechne();
    std::string blatt;
    for (const auto& z : Blatt()) blatt += z + "\n";
    for (const auto& z : Hinweise()) blatt += z + "\n";
    EXPECT_DOUBLE_EQ(hof->m_Grundbesitzwert, f.hofwert) << blatt;
    EXPECT_EQ(HatHinweis(kAltHofFrage), f.genannt) << blatt;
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
    EXPECT_EQ(text.find(kAltHofFrage) != std::string::npos, f.genannt) << text;
    EXPECT_EQ(text.find("Vorläufige Berechnung") != std::string::npos, f.genannt) << text;
    ASSERT_TRUE(m_Db.Open(m_Path, PtBase::kOpenExisting).ok());
#endif
}

KV_INSTANTIATE_TEST_SUITE_P(Faelle, AltHofVerbindungOffen, kvtest::ValuesIn(kAltHofFaelle),
                            [](const auto& i) { return std::string(i.param.name); });

}  // namespace alt_hof_verbindung_offen
