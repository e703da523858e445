// A plot whose stored method or kind is none of the choice's values, through the computation
// here and through the calculation job on the same stored file: the damaged word is named, and
// not only the head of the sheet but every acquirer's tax line says "vorläufig".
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
namespace beschaedigte_wahl_lauf {

// Death on 01.03.2025; the brother Carl and the sister Dora (class II, allowance 20.000 each,
// § 16 Abs. 1 Nr. 5 ErbStG) inherit 1/2 each: a bank balance of 300.000 and a one-family house in
// Leipzig valued by the comparison method with a comparison value of the building alone (§ 183
// Abs. 2 Satz 3 BewG): land 600 m² × 450 €/m² = 270.000 (§ 179 BewG) + building 420.000 = 690.000.
// The lump sum for the estate costs is 15.000 (§ 10 Abs. 5 Nr. 3 ErbStG from 2025), 7.500 each.
//   intact: 990.000 / 2 = 495.000 − 7.500 − 20.000 = 467.500 at 25 % (§ 19 Abs. 1, class II up
//     to 600.000) = 116.875 (§ 19 Abs. 3: 300.000 × 20 % = 60.000 + 167.500 / 2 = 83.750, together
//     143.750, higher)
//   method or kind damaged: no method values the plot, it stands at 0 and is named:
//     300.000 / 2 = 150.000 − 7.500 − 20.000 = 122.500 at 20 % (up to 300.000) = 24.500
//     (§ 19 Abs. 3: 75.000 × 15 % = 11.250 + 47.500 / 2 = 23.750, together 35.000, higher)
struct WahlFall {
    const char* name;
    const char* member;  // the damaged choice, or nullptr
    int wort;
    const char* steuer;  // of each acquirer
    const char* feld;    // the field as the plot's form labels it
};
const WahlFall kWahlFaelle[] = {
    {"Unversehrt", nullptr, 0, "116.875", ""},
    {"Verfahren3", "m_ArtDerBewertung", 3, "24.500", "Bewertungsverfahren"},
    {"VerfahrenFFFF", "m_ArtDerBewertung", 0xFFFF, "24.500", "Bewertungsverfahren"},
    {"ArtFFFF", "m_ArtDesGrundstuecks", 0xFFFF, "24.500", "Art des Grundstücks"},
};

class BeschaedigteWahlLauf : public CalcTest, public ::testing::WithParamInterface<WahlFall> {
protected:
    void Grundstueck(const WahlFall& f) {
        namespace G = gespeichert;
        MapBase* m = nullptr;
        ASSERT_EQ(Alt().m_objSetERBBBW2.CreateNewMap(m, true, false), 0);
        auto* p = static_cast<ERBSNKBBW2*>(m);
        p->m_PLZ = "04109";
        p->m_Ort = "Leipzig";
        p->m_Strasse = "Lindenstraße";
        p->m_Hausnummer = "12";
        p->m_ArtDesGrundstuecks.Setze(G::Grundstuecksfall::Bebaut);
        p->m_ArtDerBewertung.Setze(G::ArtDerBewertung::Vergleichswert);
        p->m_Grundstuecksart.Setze(G::Grundstuecksart::EinUndZweifamilienhaus);
        p->m_VergleichsGebäudepreis = 420000;
        p->m_bCheckVergleichswertGebaeudeOnly.SetzeJa();
        auto* land = new ERBSNKGrundstueck(&m_Db);
        land->m_Grundstuecksflaeche = 600;
        land->m_Bodenrichtwert = 450;
        land->StoreMap(1, 0);
        p->m_objSetERBSNKGrundstueck.Append(land);
        if (f.member) {
            const kordavel::MemberDef* d = nullptr;
            for (const kordavel::MemberDef& md : ERBSNKBBW2::Layout().members)
                if (std::string(md.name) == f.member) d = &md;
            ASSERT_TRUE(d && d->wahl);
            *static_cast<int*>(kordavel::Speicherort(*d, *p)) = f.wort;
        }
        p->m_odERBVermoegensgegenstand.SetReference(quemcalc::NeuerGegenstand(Alt(), "Grundvermögen", 0));
    }
    std::string Beschaedigt(const WahlFall& f) const {
        return std::string("„") + f.feld + "“: beschädigter Wert " + std::to_string(f.wort) + " (keiner der Einträge der Auswahl";
    }
};

// How often `teil` stands in `text`.
size_t Anzahl(const std::string& text, const std::string& teil) {
    size_t n = 0;
    for (size_t i = text.find(teil); i != std::string::npos; i = text.find(teil, i + teil.size())) ++n;
    return n;
}

KV_TEST_P(BeschaedigteWahlLauf, EveryAcquirersTaxIsProvisionalHereAndInTheJob) {
    const WahlFall& f = GetParam();
    const bool beschaedigt = f.member != nullptr;
    Datum(2025, 3, 1);
    Erbe("Bruder", "Carl", 1, 2, 5);
    Erbe("Schwester", "Dora", 1, 2, 5);
    Bank("Girokonto", 300000);
    Grundstueck(f);
    Rechne();
    std::string blatt;
    for (const auto& z : Blatt()) blatt += z + "\n";
    for (const auto& z : Hinweise()) blatt += z + "\n";
    const std::string steuerzeile = beschaedigt ? "Zu entrichtende Erbschaftsteuer (vorläufig)" : "Zu entrichtende Erbschaftsteuer";
    size_t zeilen = 0, endgueltig = 0;
    for (const std::string& z : Blatt()) {
        if (z == steuerzeile + " | " + f.steuer) ++zeilen;
        if (z.rfind("Zu entrichtende Erbschaftsteuer | ", 0) == 0) ++endgueltig;
    }
    EXPECT_EQ(zeilen, 2u) << "each acquirer's line\n" << blatt;
    if (beschaedigt) EXPECT_EQ(endgueltig, 0u) << "no acquirer's tax stands as final\n" << blatt;
    EXPECT_EQ(Doc().IstVorlaeufig(), beschaedigt) << blatt;
    EXPECT_EQ(HatHinweis("beschädigter Wert"), beschaedigt) << blatt;
    if (beschaedigt) {
        EXPECT_TRUE(HatHinweis(Beschaedigt(f))) << blatt;
        EXPECT_TRUE(HatHinweis("Leipzig")) << blatt;  // the plot it belongs to
    }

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
    EXPECT_EQ(Anzahl(text, steuerzeile + " " + f.steuer), 2u) << text;
    if (beschaedigt) {
        EXPECT_EQ(Anzahl(text, "Zu entrichtende Erbschaftsteuer "), Anzahl(text, "Zu entrichtende Erbschaftsteuer (vorläufig) ")) << text;
        EXPECT_NE(text.find(Beschaedigt(f)), std::string::npos) << text;
    }
    EXPECT_EQ(text.find("Vorläufige Berechnung") != std::string::npos, beschaedigt) << text;
    ASSERT_TRUE(m_Db.Open(m_Path, PtBase::kOpenExisting).ok());
#endif
}

KV_INSTANTIATE_TEST_SUITE_P(Faelle, BeschaedigteWahlLauf, kvtest::ValuesIn(kWahlFaelle),
                            [](const auto& i) { return std::string(i.param.name); });

}  // namespace beschaedigte_wahl_lauf
