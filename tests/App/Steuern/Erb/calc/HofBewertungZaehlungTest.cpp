// The computation values each older-law farm anew at the date once, and its hints read that
// valuation; the valuation splits each of the farm's use lines once. Counted (LaFoZaehlung.h)
// over the declaration in memory (the desktop's forms) and over the saved file opened again and
// only read (the job's way), with the same sheet on both.
#include <string>
#include <vector>

#include "CalcTestSupport.h"
#include "ERBSNKBBW20.h"
#include "LaFoZaehlung.h"

// A named namespace: the unity build joins this file with others that have cases of their own.
namespace hof_bewertung_zaehlung {

// Death on 1.3.2008, two children of a half each; three farms of the older law, each with its 17
// use lines and its land value entered by hand, rounded down to full 500 EUR (§ 139 BewG):
//   2.500 -> 2.500, a half 1.250;  5.000 -> 5.000, a half 2.500;  7.750 -> 7.500, a half 3.750.
// Each child's assets: 1.250 + 2.500 + 3.750 = 7.500.
constexpr double kHofwerte[] = {2500, 5000, 7750};
constexpr int kHoefe = 3;
constexpr int kLinienJeHof = 17;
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
        const long long hoefe = lafo::HofBewertungen(), linien = lafo::LinienAufteilungen();
        m_Doc->DoCalc();
        EXPECT_FALSE(m_Doc->HatLesefehler()) << m_Doc->Fehlertext();
        return {lafo::HofBewertungen() - hoefe, lafo::LinienAufteilungen() - linien};
    }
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
    const std::vector<std::string> zeilen = Vermoegenszeilen();
    ASSERT_EQ(zeilen.size(), 2u);
    for (const std::string& z : zeilen) EXPECT_NE(z.find("7.500"), std::string::npos) << z;
    const std::string blatt = Doc().SheetText(true);

    // The saved file opened again and only read: the lines come from their stored objects.
    SpeichereUndOeffne();
    EXPECT_EQ(Zaehle(), einmal);
    EXPECT_EQ(Doc().SheetText(true), blatt);
}

}  // namespace hof_bewertung_zaehlung
