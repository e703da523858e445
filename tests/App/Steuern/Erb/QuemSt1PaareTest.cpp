// The yes/no pairs of the main return's declaration questions (will, certificate, safe deposit,
// third party, waiver, present value): what a click stores and enables, what "nein" clears, and
// how a stored answer is shown again.
#include <vector>

#include "ERBSNKBBW2.h"
#include "ERBSNKBBW20.h"
#include "ERBSNKSt18.h"
#include "ERBSt1.h"
#include "GespeichertesWort.h"
#include "QuemSt1Fixture.h"

namespace {
namespace FP = FormIds::ERB_MB12_1;
using A = ERBStErklAlternative;

// A pair, the page it is on, the stored word it sets (1 with "ja"; with "nein" 0 or 16), the
// items a "ja" opens and a "nein" empties and closes.
struct ErklaerungsPaar {
    const char* name;
    int seite, ja, nein;
    bool wort16;  // the word is a 32-bit one
    benvar::JaNein::Paar16 ERBSt1::*wort;
    benvar::JaNein::Paar32 ERBSt1::*wort32;
    int neinWort;  // the word a click on "nein" stores in a return made now
    std::vector<int> folgen;
};
const ErklaerungsPaar kErklaerungsPaare[] = {
    {"Testament", 1, FP::TestamentJa, FP::TestamentNein, true, &ERBSt1::m_bTestament, nullptr, 16, {FP::Testamentgericht}},
    {"Erbschein", 1, FP::ErbscheinJa, FP::ErbscheinNein, true, &ERBSt1::m_bErbschein, nullptr, 16, {FP::Erbscheingericht}},
    {"Schliessfach",
     1,
     FP::SchliessfachJa,
     FP::SchliessfachNein,
     true,
     &ERBSt1::m_bSchliessfach,
     nullptr,
     16,
     {FP::Geldinstitut, FP::Schliessfachwert}},
    {"Dritter", 1, FP::DritterJa, FP::DritterNein, true, &ERBSt1::m_bDritter, nullptr, 16, {FP::DritterAnschrift}},
    {"Verzicht", 3, FP::VerzichtJa, FP::VerzichtNein, false, nullptr, &ERBSt1::m_VerzichtSteuerfrei, 16, {}},
    {"Barwert", 3, FP::BarwertJa, FP::BarwertNein, false, nullptr, &ERBSt1::m_AbgezinsterBarwert, 16, {}},
};

class QuemSt1PaareTest : public QuemSt1Test {
protected:
    int Wort(const ErklaerungsPaar& p) { return p.wort16 ? kvtest::Wort(St1()->*p.wort) : kvtest::Wort(St1()->*p.wort32); }
};

TEST_F(QuemSt1PaareTest, ClickStoresTheAnswerOpensWithYesAndClearsWithNo) {
    for (const ErklaerungsPaar& p : kErklaerungsPaare) {
        SCOPED_TRACE(p.name);
        Erklaerung(PtDate(2013, 3, 1), kV2012);
        CQuemSt1FormView& v = Oeffne(p.seite);
        Klicke(p.ja);
        EXPECT_EQ(Wort(p), 1);
        EXPECT_EQ(Marke(p.ja), 1);
        EXPECT_EQ(Marke(p.nein), 0);
        EXPECT_FALSE(v.IsFormItemEnabled(p.ja));
        EXPECT_TRUE(v.IsFormItemEnabled(p.nein));
        EXPECT_TRUE(m_pDoc->IsModified());
        for (int f : p.folgen) {
            EXPECT_TRUE(v.IsFormItemEnabled(f)) << f;
            v.SetFormItemText(f, "Angabe");
        }
        Klicke(p.nein);
        EXPECT_EQ(Wort(p), p.neinWort);
        EXPECT_EQ(Marke(p.ja), 0);
        EXPECT_EQ(Marke(p.nein), 1);
        EXPECT_TRUE(v.IsFormItemEnabled(p.ja));
        EXPECT_FALSE(v.IsFormItemEnabled(p.nein));
        for (int f : p.folgen) {
            EXPECT_FALSE(v.IsFormItemEnabled(f)) << f;
            EXPECT_EQ(Text(f), "") << f;
        }
        // Saved and shown again, the answer stands.
        ASSERT_TRUE(v.UpdateData(TRUE));
        ASSERT_TRUE(v.UpdateData(FALSE));
        EXPECT_EQ(Wort(p), p.neinWort);
        EXPECT_EQ(Marke(p.ja), 0);
        EXPECT_EQ(Marke(p.nein), 1);
        for (int f : p.folgen) EXPECT_FALSE(v.IsFormItemEnabled(f)) << f;
    }
}

// How a stored word shows on page 1: the word of will, certificate and safe deposit says "nein"
// with 16 and, in a return stored by the versions that wrote "nein" as 0 (stand 0), with 0; in a
// return made now 0 is open, as the third party's always is; "ja" with 1. The box marked is the
// one the user cannot click, and the items of the answer are open with "ja".
struct ZeigeFall {
    const char* name;
    benvar::JaNein::Paar16 ERBSt1::*wort;
    unsigned short wert;
    int ja, nein, folge;
    bool jaMarke, neinMarke;
    int stand = antwort::kStandNullIstOffen;
};
const ZeigeFall kZeigeFaelle[] = {
    {"Testament 0", &ERBSt1::m_bTestament, 0, FP::TestamentJa, FP::TestamentNein, FP::Testamentgericht, false, false},
    {"Testament 0, older return", &ERBSt1::m_bTestament, 0, FP::TestamentJa, FP::TestamentNein, FP::Testamentgericht, false, true,
     antwort::kStandNullIstNein},
    {"Testament 1", &ERBSt1::m_bTestament, 1, FP::TestamentJa, FP::TestamentNein, FP::Testamentgericht, true, false},
    {"Testament 16", &ERBSt1::m_bTestament, 16, FP::TestamentJa, FP::TestamentNein, FP::Testamentgericht, false, true},
    {"Schliessfach 1", &ERBSt1::m_bSchliessfach, 1, FP::SchliessfachJa, FP::SchliessfachNein, FP::Schliessfachwert, true, false},
    {"Dritter 0", &ERBSt1::m_bDritter, 0, FP::DritterJa, FP::DritterNein, FP::DritterAnschrift, false, false},
    {"Dritter 1", &ERBSt1::m_bDritter, 1, FP::DritterJa, FP::DritterNein, FP::DritterAnschrift, true, false},
    {"Dritter 16", &ERBSt1::m_bDritter, 16, FP::DritterJa, FP::DritterNein, FP::DritterAnschrift, false, true},
};

TEST_F(QuemSt1PaareTest, StoredWordShowsItsBoxesOnPageOne) {
    for (const ZeigeFall& f : kZeigeFaelle) {
        SCOPED_TRACE(f.name);
        Erklaerung(PtDate(2013, 3, 1), kV2012);
        kvtest::Setze(St1()->*f.wort, f.wert);
        St1()->m_nAntwortStand = f.stand;
        CQuemSt1FormView& v = Oeffne(1);
        EXPECT_EQ(Marke(f.ja), f.jaMarke ? 1 : 0);
        EXPECT_EQ(Marke(f.nein), f.neinMarke ? 1 : 0);
        EXPECT_EQ(v.IsFormItemEnabled(f.ja), f.neinMarke || !f.jaMarke);
        EXPECT_EQ(v.IsFormItemEnabled(f.nein), f.jaMarke || !f.neinMarke);
        EXPECT_EQ(v.IsFormItemEnabled(f.folge), f.jaMarke);
    }
}

// How the land question of page 2 shows on the older form under the older law: from the answer
// given, and "ja" while a land annex exists whatever the answer; "nein" is then not marked. The
// box marked is closed, an unmarked one open; the value field is open with "ja".
struct FrageFall {
    const char* name;
    int wort;
    bool anlage;
    int jaMarke, neinMarke;
    bool jaOffen, neinOffen, wertOffen;
};
const FrageFall kFrageFaelle[] = {
    // Not answered (a new declaration): neither box marked, both open, no answer given for the user.
    {"offen", 0, false, 0, 0, true, true, false},
    {"ja", 1, false, 1, 0, false, true, true},
    {"nein", 16, false, 0, 1, true, false, false},
    {"nein mit Anlage", 16, true, 1, 0, false, true, true},
};

TEST_F(QuemSt1PaareTest, LandQuestionOfPageTwoShowsTheAnswerAndTheAnnexes) {
    for (const FrageFall& f : kFrageFaelle) {
        SCOPED_TRACE(f.name);
        ERBStErklAlternative* alt = Erklaerung(PtDate(2008, 6, 30), kV2009);
        kvtest::Setze(alt->m_GVInland, f.wort);
        if (f.anlage) {
            ASSERT_NE(alt->m_objSetERBBBW2.AddNew(), nullptr);
        }
        CQuemSt1FormView& v = Oeffne(2);
        EXPECT_EQ(Marke(FP::GVInlandJa), f.jaMarke);
        EXPECT_EQ(Marke(FP::GVInlandNein), f.neinMarke);
        EXPECT_EQ(v.IsFormItemEnabled(FP::GVInlandJa), f.jaOffen);
        EXPECT_EQ(v.IsFormItemEnabled(FP::GVInlandNein), f.neinOffen);
        EXPECT_EQ(v.IsFormItemEnabled(FP::GVInlandWert), f.wertOffen);
    }
}

// A click on a category question of page 2 while annexes of the category exist (older form,
// older law): "ja" on farms is stored but leaves the value field to the annexes; "ja" on land
// keeps the word as it was (the annexes answer it); "nein" on farms and any answer on shares
// are refused with the message, "ja" kept marked. The document counts as modified when the click was taken.
struct AnlagenKlickFall {
    const char* name;
    benvar::JaNein::Paar32 A::*wort;
    int ja, nein, wert, klick;
    int anlagen;       // 1 farm, 2 land, 3 shares
    int erwartetWort;  // -1: as it was
    bool geaendert;
    const char* meldung;
};
const AnlagenKlickFall kAnlagenKlicks[] = {
    {"LaFo ja", &A::m_LaFoInland, FP::LaFoInlandJa, FP::LaFoInlandNein, FP::LaFoInlandWert, FP::LaFoInlandJa, 1, 1, true, nullptr},
    {"LaFo nein", &A::m_LaFoInland, FP::LaFoInlandJa, FP::LaFoInlandNein, FP::LaFoInlandWert, FP::LaFoInlandNein, 1, -1, false,
     "Es sind noch Anlagen land- und forstwirtschaftlicher Grundbesitzwert vorhanden!"},
    {"GV ja", &A::m_GVInland, FP::GVInlandJa, FP::GVInlandNein, FP::GVInlandWert, FP::GVInlandJa, 2, -1, true, nullptr},
    {"Kap ja", &A::m_KapAnteil, FP::KapAnteilJa, FP::KapAnteilNein, FP::KapAnteilWert, FP::KapAnteilJa, 3, -1, false,
     "Es sind noch Anlagen Anteilsbewertung vorhanden!"},
};

TEST_F(QuemSt1PaareTest, CategoryClickWhileAnnexesExist) {
    for (const AnlagenKlickFall& f : kAnlagenKlicks) {
        SCOPED_TRACE(f.name);
        m_Meldungen.clear();
        ERBStErklAlternative* alt = Erklaerung(PtDate(2008, 6, 30), kV2009);
        if (f.anlagen == 1) {
            ASSERT_NE(alt->m_objSetERBBBW20.AddNew(), nullptr);
        }
        if (f.anlagen == 2) {
            ASSERT_NE(alt->m_objSetERBBBW2.AddNew(), nullptr);
        }
        if (f.anlagen == 3) {
            ASSERT_NE(alt->m_objSetERBSt18.AddNew(), nullptr);
        }
        CQuemSt1FormView& v = Oeffne(2);
        const int vorher = kvtest::Wort(alt->*f.wort);
        const bool wertOffen = v.IsFormItemEnabled(f.wert);
        // The box as the user's click leaves it before the command.
        v.SetFormItemCheck(f.klick, 1);
        v.OnCommand(static_cast<unsigned>(f.klick));
        EXPECT_EQ(kvtest::Wort(alt->*f.wort), f.erwartetWort < 0 ? vorher : f.erwartetWort);
        EXPECT_EQ(m_pDoc->IsModified(), f.geaendert);
        ASSERT_EQ(m_Meldungen.size(), f.meldung ? 1u : 0u);
        if (f.meldung) {
            EXPECT_EQ(m_Meldungen[0], f.meldung);
            EXPECT_EQ(Marke(f.ja), 1);
            EXPECT_EQ(Marke(f.nein), 0);
        }
        // The value field is the annexes': the click leaves it as it was.
        EXPECT_EQ(v.IsFormItemEnabled(f.wert), wertOffen);
    }
}

// A new return has answered neither will, certificate of inheritance nor safe deposit box: no
// box of the three pairs is ticked, and the page saved without a click keeps them unanswered
// (nothing prints "nein" for them). A click on "nein" then stores the form's "nein".
TEST_F(QuemSt1PaareTest, NewReturnShowsItsQuestionsOpen) {
    Erklaerung(PtDate(2013, 3, 1), kV2012);
    CQuemSt1FormView& v = Oeffne(1);
    for (int id : {FP::TestamentJa, FP::TestamentNein, FP::ErbscheinJa, FP::ErbscheinNein, FP::SchliessfachJa, FP::SchliessfachNein})
        EXPECT_EQ(Marke(id), 0) << id;
    ASSERT_TRUE(v.UpdateData(TRUE));
    EXPECT_EQ(antwort::Lies<&ERBSt1::m_bTestament>(*St1()), benvar::JaNein::Antwort::Offen);
    EXPECT_EQ(antwort::Lies<&ERBSt1::m_bErbschein>(*St1()), benvar::JaNein::Antwort::Offen);
    EXPECT_EQ(antwort::Lies<&ERBSt1::m_bSchliessfach>(*St1()), benvar::JaNein::Antwort::Offen);
    Klicke(FP::ErbscheinNein);
    EXPECT_EQ(antwort::Lies<&ERBSt1::m_bErbschein>(*St1()), benvar::JaNein::Antwort::Nein);
    EXPECT_EQ(antwort::Lies<&ERBSt1::m_bTestament>(*St1()), benvar::JaNein::Antwort::Offen);
}

}  // namespace
