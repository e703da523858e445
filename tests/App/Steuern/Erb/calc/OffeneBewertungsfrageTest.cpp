// A plot's valuation question left open on a record made now, through the computation here and
// through the calculation job on the same stored file: the proof of a lower fair market value
// (§ 198 BewG) entered below the value found. "ja" takes the lower value, "nein" the value found;
// unanswered, the value found is taken, the question is named and the result is provisional;
// a plot stored before the stand of its answers reads its 0 as "nein", as it always did.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>

#include "CalcTestSupport.h"
#include "ERBSNKBBW2.h"
#include "ERBSNKGrundstueck.h"
#include "GespeichertesWort.h"
#include "Programmlauf.h"
#include "Tabellentest.h"

// A named namespace: the unity build joins this file with others that have cases of their own.
namespace offene_bewertungsfrage {

// Death on 01.03.2025; the brother Carl (class II, allowance 20.000, § 16 Abs. 1 Nr. 5 ErbStG) is
// sole heir of an undeveloped plot in Leipzig, 1.000 m² at a standard land value of 300 €/m²:
// § 179 BewG 1.000 × 300 = 300.000. A fair market value of 250.000 is entered.
//   value found: 300.000 − 15.000 (§ 10 Abs. 5 Nr. 3 ErbStG from 2025) − 20.000 = 265.000 at 20 %
//     (§ 19 Abs. 1, class II up to 300.000) = 53.000 (§ 19 Abs. 3: 75.000 × 15 % = 11.250 +
//     190.000 / 2 = 106.250, higher)
//   lower value proven: 250.000 − 15.000 − 20.000 = 215.000 at 20 % = 43.000
struct BewertungsFall {
    const char* name;
    int stand;  // the plot's answer stand (0: stored before it)
    int wort;   // the stored answer: 0, 1 ja, 16 nein, 17 both boxes
    const char* steuer;
    bool genannt;
};
const BewertungsFall kBewertungsFaelle[] = {
    {"Ja", antwort::kStandNullIstOffen, 1, "43.000", false},     {"Nein", antwort::kStandNullIstOffen, 16, "53.000", false},
    {"Offen", antwort::kStandNullIstOffen, 0, "53.000", true},   {"BeideKaestchen", antwort::kStandNullIstOffen, 17, "53.000", true},
    {"AltNull", antwort::kStandNullIstNein, 0, "53.000", false},
};

const char* const kFrage = "Fehlende Angabe: \"Niedrigerer gemeiner Wert nachgewiesen (§ 198 BewG)\"";

class OffeneBewertungsfrage : public CalcTest, public ::testing::WithParamInterface<BewertungsFall> {
protected:
    void Grundstueck(const BewertungsFall& f) {
        MapBase* m = nullptr;
        ASSERT_EQ(Alt().m_objSetERBBBW2.CreateNewMap(m, true, false), 0);
        auto* p = static_cast<ERBSNKBBW2*>(m);
        p->m_PLZ = "04109";
        p->m_Ort = "Leipzig";
        p->m_Strasse = "Ringstraße";
        p->m_Hausnummer = "7";
        kvtest::Setze(p->m_ArtDesGrundstuecks, gespeichert::ArtDesGrundstuecks::Unbebaut);
        auto* land = new ERBSNKGrundstueck(&m_Db);
        land->m_Grundstuecksflaeche = 1000;
        land->m_Bodenrichtwert = 300;
        land->StoreMap(1, 0);
        p->m_objSetERBSNKGrundstueck.Append(land);
        p->m_Verkehrswert = 250000;
        p->m_nAntwortStand = f.stand;
        kvtest::Setze(p->m_GemeinerWert, f.wort);
        p->m_odERBVermoegensgegenstand.SetReference(quemcalc::NeuerGegenstand(Alt(), "Grundvermögen", 0));
    }
};

KV_TEST_P(OffeneBewertungsfrage, NamedHereAndInTheJob) {
    const BewertungsFall& f = GetParam();
    Datum(2025, 3, 1);
    Erbe("Bruder", "Carl", 1, 1, 5);
    Grundstueck(f);
    Rechne();
    std::string blatt;
    for (const auto& z : Blatt()) blatt += z + "\n";
    for (const auto& z : Hinweise()) blatt += z + "\n";
    EXPECT_EQ(Betrag(f.genannt ? "Zu entrichtende Erbschaftsteuer (vorläufig)" : "Zu entrichtende Erbschaftsteuer"), f.steuer) << blatt;
    EXPECT_EQ(HatHinweis(kFrage), f.genannt) << blatt;
    EXPECT_EQ(HatHinweis("Ringstraße"), f.genannt) << blatt;  // the plot it belongs to
    EXPECT_EQ(Doc().IstVorlaeufig(), f.genannt) << blatt;

#ifdef KVJOB_PROGRAM
    // The same file through the job: the plot valued there again, with the same reading.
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
    EXPECT_EQ(text.find(kFrage) != std::string::npos, f.genannt) << text;
    EXPECT_EQ(text.find("Vorläufige Berechnung") != std::string::npos, f.genannt) << text;
    ASSERT_TRUE(m_Db.Open(m_Path, PtBase::kOpenExisting).ok());
#endif
}

KV_INSTANTIATE_TEST_SUITE_P(Faelle, OffeneBewertungsfrage, kvtest::ValuesIn(kBewertungsFaelle),
                            [](const auto& i) { return std::string(i.param.name); });

}  // namespace offene_bewertungsfrage
