// The computation values each older-law farm anew at the date once, and its hints read that
// valuation; the valuation splits each of the farm's use lines once; the farms' relief reads the
// acquirers' shares without making their records. Counted (LaFoZaehlung.h, AnteilZaehlung.h)
// over the declaration in memory (the desktop's forms) and over the saved file opened again and
// only read (the job's way), with the same sheet on both.
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "AnteilZaehlung.h"
#include "CalcTestSupport.h"
#include "ERBSNKBBW20.h"
#include "LaFoZaehlung.h"
#include "Programmlauf.h"
#include "QuemCalcStufen.h"

// A named namespace: the unity build joins this file with others that have cases of their own.
namespace hof_bewertung_zaehlung {

// Death on 1.3.2008, two children of a half each; three farms of the older law, each with its 17
// use lines and its land value entered by hand, rounded down to full 500 EUR (§ 139 BewG):
//   2.500 -> 2.500, a half 1.250;  5.000 -> 5.000, a half 2.500;  7.750 -> 7.500, a half 3.750.
// Each child's assets: 1.250 + 2.500 + 3.750 = 7.500. Each farm's farmland line holds 1 ha of
// its own with 100 yield index points (its operating part 100 x 0,35 = 35 EUR, § 142 Abs. 2 Nr. 1a
// BewG a.F.; the value typed by hand decides the land value); its other 16 lines hold no area.
constexpr double kHofwerte[] = {2500, 5000, 7750};
constexpr int kHoefe = 3;
constexpr int kLinienJeHof = 17;
constexpr int kLinienMitFlaeche = 1;
const char* const kVermoegen = "Anteiliger Wert der hinterlassenen Vermögenswerte";

class HofBewertungZaehlung : public CalcTest {
protected:
    void Fall() {
        Datum(2008, 3, 1);
        OhneVerkaufUndAbzug(Erbe("Kind", "Anna", 1, 2, 1));
        OhneVerkaufUndAbzug(Erbe("Kind", "Ben", 1, 2, 1));
        int nr = 0;
        for (double wert : kHofwerte) {
            auto* hof = Alt().m_objSetERBBBW20.AddNew();
            ASSERT_NE(hof, nullptr);
            ASSERT_EQ(hof->m_objSetERBSNKNutzungenPacht.GetNum(), kLinienJeHof) << "a farm made now";
            hof->m_Ort = ("Hof " + std::to_string(++nr)).c_str();
            hof->m_GrundbesitzwertManuell = wert;
            int ackerland = 0;
            ASSERT_EQ(hof->m_objSetERBSNKNutzungenPacht.ForEach([&](ERBSNKNutzungenPacht& u) {
                if (u.m_nNutzungsart != 0) return;
                ++ackerland;
                u.m_FlaecheEigenSelbst = 1;
                u.m_FlaecheEigenSelbstEMZ = 100;
            }),
                      0);
            ASSERT_EQ(ackerland, kLinienMitFlaeche);
            hof->m_odERBVermoegensgegenstand.SetReference(quemcalc::NeuerGegenstand(Alt(), hof->m_Ort.Str().c_str(), 0));
        }
    }
    void SpeichereUndOeffne() {
        Alt().StoreMap(1, 0);
        m_Db.SetRoot("alternative", Alt().GetObject());
        ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
        m_Doc.reset();
        m_Umgebung.reset();
        m_Alt.reset();
        GetGlobalStoreList()->Clear();
        m_Db.Close();
        ASSERT_TRUE(m_Db.Open(m_Path, PtBase::kOpenExisting).ok());
        m_Alt = std::make_unique<ERBStErklAlternative>(dynamic_cast<StSteuerErklaerungsAlternative*>(m_Db.GetRoot("alternative")));
        ASSERT_NE(m_Alt->GetObject(), nullptr);
    }
    // One computation of the document: the farm valuations and line splits it made.
    std::vector<long long> Zaehle() {
        if (!m_Doc) {
            m_Umgebung = std::make_unique<CQuemCalcAlternativeUmgebung>(m_Alt.get());
            m_Doc = std::make_unique<CQuemCalcDocument>(m_Umgebung.get());
        }
        const long long hoefe = lafo::HofBewertungen(), linien = lafo::LinienAufteilungen(), karten = erbanteil::AnteilKarten();
        const long long vorlauf = quemcalc::VorlaufHofLesungen();
        m_Doc->DoCalc();
        EXPECT_FALSE(m_Doc->HatLesefehler()) << m_Doc->Fehlertext();
        m_AnteilKarten = erbanteil::AnteilKarten() - karten;
        m_VorlaufHoefe = quemcalc::VorlaufHofLesungen() - vorlauf;
        return {lafo::HofBewertungen() - hoefe, lafo::LinienAufteilungen() - linien};
    }
    // Records of shares the last Zaehle's computation made.
    long long m_AnteilKarten = 0;
    // Farms the last Zaehle's productive-assets pre-pass read (with their items and shares).
    long long m_VorlaufHoefe = 0;
    // The assets line of each child as the sheet shows it.
    std::vector<std::string> Vermoegenszeilen() const {
        std::vector<std::string> out;
        for (const std::string& z : Blatt())
            if (z.rfind(kVermoegen, 0) == 0) out.push_back(z);
        return out;
    }
};

TEST_F(HofBewertungZaehlung, EachFarmValuedOnceAndEachUseLineSplitOnce) {
    Fall();
    Rechne();
    const std::vector<long long> einmal = {kHoefe, static_cast<long long>(kHoefe) * kLinienJeHof};
    // The records open, as the desktop's forms hold them.
    EXPECT_EQ(Zaehle(), einmal);
    EXPECT_EQ(m_AnteilKarten, 0) << "the shares are open records already";
    // Shares open as records (perhaps edited) are read by each acquirer's pass: 3 farms x 2.
    EXPECT_EQ(m_VorlaufHoefe, 2 * kHoefe);
    const std::vector<std::string> zeilen = Vermoegenszeilen();
    ASSERT_EQ(zeilen.size(), 2u);
    for (const std::string& z : zeilen) EXPECT_NE(z.find("7.500"), std::string::npos) << z;
    const std::string blatt = Doc().SheetText(true);

    EXPECT_DOUBLE_EQ(Alt().m_objSetERBBBW20.Fetch(0)->m_GrundbesitzwertBetriebsteil, 35);

    // The saved file opened again and only read: the lines come from their stored objects, and a
    // stored line without any area is worth 0 whatever its split: it is not split at all.
    SpeichereUndOeffne();
    EXPECT_EQ(Zaehle(), (std::vector<long long>{kHoefe, static_cast<long long>(kHoefe) * kLinienMitFlaeche}));
    EXPECT_EQ(Doc().SheetText(true), blatt);
    EXPECT_DOUBLE_EQ(Alt().m_objSetERBBBW20.Fetch(0)->m_GrundbesitzwertBetriebsteil, 35);
    // Records of shares only where a stage needs the record itself: the division pass makes those
    // of the shares whose values it hands on (7 here, for the 6 shares); the productive-assets
    // pre-pass and each acquirer's farm line read a share's amount from its object (a record for
    // each acquirer and farm would make 6 more).
    EXPECT_EQ(m_AnteilKarten, 7);
    // The pre-pass of the productive assets reads each farm, its item and its shares once for
    // both acquirers (a pass of its own for each acquirer would read 6).
    EXPECT_EQ(m_VorlaufHoefe, kHoefe);
}

// After a farm's hint that single yield values are entered both for the whole farm part and for
// further uses, no later farm gets hints; each is still valued at the date and its open
// questions named. Death on 1.3.2008, two children of a half each; two older-law farms:
//   Hof 1: land value typed by hand 2.500 -> 2.500 (§ 139 BewG a.F., full 500 EUR); a single
//          yield value for the farm part (1.000, not used: the typed value decides) and, in the
//          second run, one for fruit growing (20 a, 100 EMZ) as well: hints 37 and 39.
//   Hof 2: valued by its single yield value for the farm part (§ 142 Abs. 3 BewG a.F.), no
//          dwelling; commercial animal husbandry left open (named, the result provisional);
//          buildings for other ends "ja" and a fruit-growing line of 4 a with 50 EMZ: hints 38,
//          39 and 41 in the first run, none once Hof 1 gives hint 39.
//   first run:  20.000 -> 20.000;  each child (2.500 + 20.000) / 2 = 11.250
//   then its single yield value changes to 30.250 -> 30.000 (rounded down to 500);
//   second run: each child (2.500 + 30.000) / 2 = 16.250 (11.250 would be the stale value)
struct HofHinweisFall {
    double betriebswert;
    const char* kindAnteil;
};
const HofHinweisFall kErsterLauf = {20000, "11.250"};
const HofHinweisFall kZweiterLauf = {30250, "16.250"};
const char* const kDoppelt = "Sie haben einen Einzelertragswert für den gesammten Betriebsteil und zusätzlich Einzelertragswerte";
const char* const kTierhaltungOffen =
    "Fehlende Angabe: Gewerbliche Tierhaltung (§ 51 BewG) in der Anlage Land- und Forstwirtschaft für den Betrieb Hof 2 Feldweg: "
    "nicht beantwortet; der Betrieb ist ohne sie bewertet";
// Hints of the kind that stop after the double single yield values.
const char* const kGestoppt[] = {"gewerbliche Tierhaltung vorliegt", "zu anderen Zwecken genutzt werden", "Flächen für Obstbau",
                                 "Selbst ermittelter land- und forstwirtschaftlicher Grundbesitzwert - Hof 2"};

size_t Anzahl(const std::string& text, const std::string& teil) {
    size_t n = 0;
    for (size_t p = text.find(teil); p != std::string::npos; p = text.find(teil, p + 1)) ++n;
    return n;
}

class HofHinweisEnde : public HofBewertungZaehlung {
protected:
    // Hands the farm's fruit-growing line to `setze`, held for the call (every farm has one).
    template <class Fn>
    void Obstbau(ERBSNKBBW20* hof, Fn setze) {
        int gefunden = 0;
        const int rc = hof->m_objSetERBSNKNutzungenPacht.ForEach([&](ERBSNKNutzungenPacht& u) {
            if (u.m_nNutzungsart != 13) return;
            ++gefunden;
            setze(u);
        });
        EXPECT_EQ(rc, 0) << "a use line could not be read";
        EXPECT_EQ(gefunden, 1) << "every farm has one fruit-growing line";
    }
    ERBSNKBBW20* NeuerHof(const char* ort) {
        auto* hof = Alt().m_objSetERBBBW20.AddNew();
        if (!hof) return nullptr;
        hof->m_Ort = ort;
        hof->m_Strasse = "Feldweg";
        for (auto& verbindung : hof->m_objERBSNKBBW20b.m_RaeumlicheVerbindung) verbindung.SetzeNein();
        hof->m_odERBVermoegensgegenstand.SetReference(quemcalc::NeuerGegenstand(Alt(), ort, 0));
        return hof;
    }
    void Faelle() {
        Datum(2008, 3, 1);
        OhneVerkaufUndAbzug(Erbe("Kind", "Anna", 1, 2, 1));
        OhneVerkaufUndAbzug(Erbe("Kind", "Ben", 1, 2, 1));
        m_Hof1 = NeuerHof("Hof 1");
        m_Hof2 = NeuerHof("Hof 2");
        ASSERT_TRUE(m_Hof1 && m_Hof2);
        for (auto* frage : {&m_Hof1->m_Verpachtet, &m_Hof1->m_Einzelertragswert, &m_Hof1->m_GewerbTierhaltung,
                            &m_Hof1->m_GebaeudeAndereZwecke, &m_Hof2->m_Verpachtet})
            frage->SetzeNein();
        m_Hof1->m_GrundbesitzwertManuell = 2500;
        m_Hof1->m_Betriebswert = 1000;
        Obstbau(m_Hof1, [](ERBSNKNutzungenPacht& n) { n.m_FlaecheEigenSelbst = 20; });
        m_Hof2->m_Einzelertragswert.SetzeJa();
        m_Hof2->m_GebaeudeAndereZwecke.SetzeJa();
        m_Hof2->m_GewerbTierhaltung.SetzeOffen();
        m_Hof2->m_Betriebswert = kErsterLauf.betriebswert;
        Obstbau(m_Hof2, [](ERBSNKNutzungenPacht& n) {
            n.m_FlaecheEigenSelbst = 4;
            n.m_FlaecheEigenSelbstEMZ = 50;
        });
    }
    // The second run's entries: Hof 1's fruit growing gets its own single yield value, Hof 2's
    // single yield value changes.
    void Aendere() {
        Obstbau(m_Hof1, [](ERBSNKNutzungenPacht& n) { n.m_FlaecheEigenSelbstEMZ = 100; });
        m_Hof2->m_Betriebswert = kZweiterLauf.betriebswert;
    }
    // Sheet and hints of the computation here as one text, and each child's assets line.
    void PruefeRechnung(const HofHinweisFall& f, bool hof1Doppelt) {
        std::string text;
        for (const auto& z : Blatt()) text += z + "\n";
        for (const auto& z : Hinweise()) text += z + "\n";
        const std::vector<std::string> zeilen = Vermoegenszeilen();
        ASSERT_EQ(zeilen.size(), 2u) << text;
        for (const std::string& z : zeilen) EXPECT_NE(z.find(f.kindAnteil), std::string::npos) << z;
        EXPECT_TRUE(HatHinweis(kTierhaltungOffen)) << text;
        EXPECT_TRUE(Doc().IstVorlaeufig()) << text;
        EXPECT_TRUE(HatZeile("Zu entrichtende Erbschaftsteuer (vorläufig)")) << text;
        std::string hinweise;
        for (const auto& z : Hinweise()) hinweise += z + "\n";
        // Once: from Hof 2 while Hof 1 has none, from Hof 1 once it has them.
        EXPECT_EQ(Anzahl(hinweise, kDoppelt), 1u) << hinweise;
        if (hof1Doppelt) {
            for (const char* teil : kGestoppt) EXPECT_EQ(hinweise.find(teil), std::string::npos) << teil << "\n" << hinweise;
        } else {
            for (const char* teil : {kGestoppt[1], kGestoppt[2]})
                EXPECT_NE(hinweise.find(teil), std::string::npos) << teil << "\n" << hinweise;
        }
    }
    ERBSNKBBW20* m_Hof1 = nullptr;
    ERBSNKBBW20* m_Hof2 = nullptr;
};

TEST_F(HofHinweisEnde, LaterFarmValuedAndItsQuestionNamedThoughItsHintsStop) {
    Faelle();
    Rechne();
    PruefeRechnung(kErsterLauf, false);
    EXPECT_DOUBLE_EQ(m_Hof2->m_Grundbesitzwert, 20000);

    // The changed entries saved uncomputed: the file holds Hof 2's value of the first run.
    Aendere();
    quemcalc::SetzeBestattungskosten(Alt(), St1().m_Bestattungskosten);
    quemcalc::VerteileAlle(Alt());
    Alt().StoreMap(1, 0);
    m_Db.SetRoot("alternative", Alt().GetObject());
    ASSERT_TRUE(GetGlobalStoreList()->Store().ok());

    // The records open, as the desktop's forms hold them.
    Rechne();
    EXPECT_DOUBLE_EQ(m_Hof2->m_Grundbesitzwert, 30000);
    PruefeRechnung(kZweiterLauf, true);
    m_Hof1 = m_Hof2 = nullptr;
    m_Doc.reset();
    m_Umgebung.reset();
    m_Alt.reset();
    GetGlobalStoreList()->Clear();
    m_Db.Close();

#ifdef KVJOB_PROGRAM
    // The saved file through the job.
    const std::string daten = m_Dir + "/daten";
    std::filesystem::create_directories(daten);
    const std::string datei = m_Dir + "/ausgabe.txt";
    kvtest::Programmlauf l = kvtest::Starte(KVJOB_PROGRAM, {"--ausgabe", datei, m_Path}, daten, m_Dir);
    ASSERT_EQ(l.rc, 0) << l.err;
    // One line per hint: the job wraps long ones.
    std::string text = kvtest::EineZeile(kvtest::LiesDatei(datei));
    EXPECT_EQ(Anzahl(text, kZweiterLauf.kindAnteil), Anzahl(text, std::string(kVermoegen) + " ")) << text;
    EXPECT_NE(text.find(kZweiterLauf.kindAnteil), std::string::npos) << text;
    EXPECT_EQ(text.find(kErsterLauf.kindAnteil), std::string::npos) << text;
    EXPECT_NE(text.find(kTierhaltungOffen), std::string::npos) << text;
    EXPECT_NE(text.find("Zu entrichtende Erbschaftsteuer (vorläufig)"), std::string::npos) << text;
    EXPECT_NE(text.find("Vorläufige Berechnung"), std::string::npos) << text;
    EXPECT_EQ(Anzahl(text, kDoppelt), 1u) << text;
    for (const char* teil : kGestoppt) EXPECT_EQ(text.find(teil), std::string::npos) << teil << "\n" << text;
#endif

    // The saved file opened again and only read, computed here.
    ASSERT_TRUE(m_Db.Open(m_Path, PtBase::kOpenExisting).ok());
    m_Alt = std::make_unique<ERBStErklAlternative>(dynamic_cast<StSteuerErklaerungsAlternative*>(m_Db.GetRoot("alternative")));
    ASSERT_NE(m_Alt->GetObject(), nullptr);
    m_Umgebung = std::make_unique<CQuemCalcAlternativeUmgebung>(m_Alt.get());
    m_Doc = std::make_unique<CQuemCalcDocument>(m_Umgebung.get());
    m_Doc->DoCalc();
    EXPECT_FALSE(m_Doc->HatLesefehler()) << m_Doc->Fehlertext();
    PruefeRechnung(kZweiterLauf, true);
}

}  // namespace hof_bewertung_zaehlung
