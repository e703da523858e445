// The stored word of a yes/no pair (1 yes, 16 no, 0 not answered) and its two boxes, each way of
// reading it, from one function: the table gives the boxes every stored word ticks and the word
// every set of ticks stores; then the same pairs in a dialog through the real check boxes on the
// offscreen platform, keyboard included: what is shown is what the table says, OK without a
// change keeps every answered word, and an unticked "ja" never overwrites a stored "nein" unless
// the user changed the answer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QTest>
#include <fstream>

#include "GespeichertesWort.h"
#include "QtApp.h"
#include "TempDir.h"
#include "ambrel_qt/FormWidget.h"
#include "ambrel_qt/QtDialogs.h"
#include "dervint/Bindung.h"

namespace {

using A = CTJaNein;

struct ZeigeFall {
    A art;
    int wort;
    bool ja, nein;
};
// Each box its bit (dialogs); 1 and 16 only (annex pairs); "nein" also for not answered (the
// older annexes' pairs); 0 and 16 "nein", 1 "ja", any other word neither (a 16 written into such a
// field by a later form is no "ja").
const ZeigeFall kZeigen[] = {
    {A::Paar, 0, false, false},
    {A::Paar, 1, true, false},
    {A::Paar, 16, false, true},
    {A::Paar, 17, true, true},
    {A::Paar, 2, false, false},
    {A::Eindeutig, 0, false, false},
    {A::Eindeutig, 1, true, false},
    {A::Eindeutig, 16, false, true},
    {A::Eindeutig, 17, false, false},
    {A::Eindeutig, 2, false, false},
    {A::Offen, 0, false, true},
    {A::Offen, 1, true, false},
    {A::Offen, 16, false, true},
    {A::Offen, 17, false, false},
    {A::Offen, 2, false, false},
    {A::NullIstNein, 0, false, true},
    {A::NullIstNein, 1, true, false},
    {A::NullIstNein, 16, false, true},
    {A::NullIstNein, 17, false, false},
    {A::NullIstNein, 2, false, false},
    // A word with bits beside the pair's two (256 of a question not shown yet, damage) is no
    // answer in any reading: each box its bit shows neither.
    {A::Paar, 256, false, false},
    {A::Paar, 257, false, false},
    {A::Paar, 0xffff, false, false},
    {A::Eindeutig, 257, false, false},
    {A::Offen, 257, false, false},
};

TEST(JaNeinWort, TheStoredWordTicksTheBoxesOfItsAnswer) {
    for (const ZeigeFall& f : kZeigen) {
        int wort = f.wort;
        CTJaNeinMarken m{!f.ja, !f.nein};
        Bindung::JaNeinWort(f.art, true, wort, m);
        EXPECT_EQ(m, (CTJaNeinMarken{f.ja, f.nein})) << static_cast<int>(f.art) << " " << f.wort;
        EXPECT_EQ(wort, f.wort) << "showing leaves the word alone";
    }
}

struct SichereFall {
    A art;
    bool ja, nein;
    int vorher, nachher;
};
const SichereFall kSichern[] = {
    {A::Paar, true, false, 16, 1},
    {A::Paar, false, true, 1, 16},
    {A::Paar, false, false, 16, 0},
    {A::Paar, true, true, 0, 17},
    {A::Eindeutig, true, false, 16, 1},
    {A::Eindeutig, false, true, 0, 16},
    {A::Eindeutig, false, false, 1, 0},
    {A::Eindeutig, true, true, 0, 16},
    // Only "ja" is taken back: an unticked "ja" keeps a stored "nein" and clears a stored "ja".
    {A::Offen, true, false, 16, 1},
    {A::Offen, false, true, 16, 16},
    {A::Offen, false, false, 16, 16},
    {A::Offen, false, true, 1, 0},
    {A::Offen, false, true, 0, 0},
    // A word it shows as neither stays as it is (an open word of a "0 is nein" field would
    // else become "nein").
    {A::Offen, false, false, 2, 2},
    {A::Offen, false, false, 17, 17},
    {A::NullIstNein, true, false, 0, 1},
    {A::NullIstNein, false, true, 1, 0},
    {A::NullIstNein, false, false, 1, 1},
    {A::NullIstNein, false, false, 0, 0},
    // A later form's "nein" (16) ticked "nein" again stays as stored.
    {A::NullIstNein, false, true, 16, 16},
};

TEST(JaNeinWort, TheTicksStoreTheirWordOverTheStoredOne) {
    for (const SichereFall& f : kSichern) {
        int wort = f.vorher;
        CTJaNeinMarken m{f.ja, f.nein};
        Bindung::JaNeinWort(f.art, false, wort, m);
        EXPECT_EQ(wort, f.nachher) << static_cast<int>(f.art) << " " << f.ja << f.nein << " " << f.vorher;
        EXPECT_EQ(m, (CTJaNeinMarken{f.ja, f.nein})) << "saving leaves the ticks alone";
    }
}

// A click answers with the box clicked, whatever the pair shows for not answered; a box cleared
// again is no answer (a word of "0 is nein" keeps its answer).
TEST(JaNeinWort, AClickAnswersWithTheBoxClicked) {
    const struct {
        A art;
        bool aufJa, markiert;
        int vorher, nachher;
    } faelle[] = {
        {A::Paar, true, true, 16, 1},       {A::Paar, false, true, 1, 16},       {A::Paar, true, false, 1, 0},
        {A::Eindeutig, false, true, 0, 16}, {A::Eindeutig, false, false, 16, 0}, {A::Offen, false, true, 0, 16},
        {A::Offen, true, true, 16, 1},      {A::Offen, false, false, 16, 0},     {A::NullIstNein, false, true, 1, 0},
        {A::NullIstNein, true, true, 0, 1}, {A::NullIstNein, true, false, 1, 1},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Bindung::KlickWort(f.art, f.aufJa, f.markiert, f.vorher), f.nachher)
            << static_cast<int>(f.art) << " " << f.aufJa << f.markiert << " " << f.vorher;
}

// --- the same pairs through the real check boxes of a dialog ---

QApplication* JaNeinApp() { return kvtest::QtApp(); }

const char* const kPaareForm =
    "form \"Paare\" 220 120\n"
    "item 20 check 6 6 60 12 tab=1 \"ja\"\n"
    "item 21 check 80 6 60 12 tab=2 \"nein\"\n"
    "item 22 check 6 24 60 12 tab=3 \"ja\"\n"
    "item 23 check 80 24 60 12 tab=4 \"nein\"\n"
    "item 24 check 6 42 60 12 tab=5 \"ja\"\n"
    "item 25 check 80 42 60 12 tab=6 \"nein\"\n"
    "item 26 check 6 60 60 12 tab=7 \"ja\"\n"
    "item 27 check 80 60 60 12 tab=8 \"nein\"\n"
    "item 1 button 60 96 50 14 tab=9 default=1 \"OK\"\n"
    "item 2 button 120 96 50 14 tab=10 \"Abbrechen\"\n";

// One pair of each kind over its own word.
struct Paare {
    unsigned short m_Paar = 0, m_Eindeutig = 0, m_Offen = 0, m_NullIstNein = 0;
};
using P = Paare;
constexpr A kArten[4] = {A::Paar, A::Eindeutig, A::Offen, A::NullIstNein};
constexpr unsigned short P::*kWorte[4] = {&P::m_Paar, &P::m_Eindeutig, &P::m_Offen, &P::m_NullIstNein};
int JaId(int i) { return 20 + 2 * i; }
int NeinId(int i) { return 21 + 2 * i; }

const CTBindung<P> kPaare[] = {
    Bindung::JaNein<P>(20, 21, &P::m_Paar, A::Paar),
    Bindung::JaNein<P>(22, 23, &P::m_Eindeutig, A::Eindeutig),
    Bindung::JaNein<P>(24, 25, &P::m_Offen, A::Offen),
    Bindung::JaNein<P>(26, 27, &P::m_NullIstNein, A::NullIstNein),
};

class PaareDlg : public CTTabellenDialog<P> {
public:
    PaareDlg(const std::string& form, P& ziel) : CTTabellenDialog(form, nullptr, kPaare), m_Ziel(ziel) {}

protected:
    P* Ziel() override { return &m_Ziel; }

private:
    P& m_Ziel;
};

class JaNeinFenster : public ::testing::Test {
protected:
    void SetUp() override {
        JaNeinApp();
        { std::ofstream(m_Tmp.Datei("PAARE.RRC")) << kPaareForm; }
    }
    void TearDown() override {
        if (m_pDlg && m_pDlg->IsOpen()) m_pDlg->OnModalEnd(IDCANCEL);
        m_pFenster.reset();
        m_pDlg.reset();
    }
    void Oeffne() {
        m_pDlg = std::make_unique<PaareDlg>(m_Tmp.Datei("PAARE.RRC"), m_Ziel);
        m_pDlg->OnModalStart();
        ASSERT_TRUE(m_pDlg->IsOpen()) << m_pDlg->GetFormError();
        m_pFenster = std::make_unique<CNQtDialog>(*m_pDlg);
        m_pFenster->show();
        QApplication::setActiveWindow(m_pFenster.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_pFenster.get()));
    }
    QCheckBox* Box(int id) {
        auto* w = m_pFenster->findChild<QCheckBox*>(QString::number(id));
        EXPECT_NE(w, nullptr) << id;
        return w;
    }
    // The space bar on box `id`.
    void Leertaste(int id) {
        Box(id)->setFocus();
        QTest::keyClick(Box(id), Qt::Key_Space);
    }
    // Enter: the form's default button, OK.
    void Eingabetaste() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }

    kvtest::TempDir m_Tmp{"kvjanein"};
    P m_Ziel;
    std::unique_ptr<PaareDlg> m_pDlg;
    std::unique_ptr<CNQtDialog> m_pFenster;
};

// Every stored word shows the boxes the table gives; OK without a change stores the word of what
// is shown: an answered word (1, 16; for "0 is nein" also 0) comes back as it was, a pair that
// shows no answer stores 0 (each box its bit: both bits).
TEST_F(JaNeinFenster, TheBoxesShowTheStoredWordAndOkWithoutAChangeKeepsAnAnsweredOne) {
    for (int wort : {0, 1, 16, 17, 2}) {
        for (int i = 0; i < 4; ++i) m_Ziel.*kWorte[i] = static_cast<unsigned short>(wort);
        Oeffne();
        for (int i = 0; i < 4; ++i) {
            const CTJaNeinMarken m = Bindung::Marken(kArten[i], wort);
            EXPECT_EQ(Box(JaId(i))->isChecked(), m.ja) << i << " " << wort;
            EXPECT_EQ(Box(NeinId(i))->isChecked(), m.nein) << i << " " << wort;
        }
        Eingabetaste();
        ASSERT_EQ(m_pDlg->GetEndCode(), IDOK);
        const int zurueck[4] = {
            wort == 2 ? 0 : wort,                // each box its bit
            wort == 1 || wort == 16 ? wort : 0,  // 1 and 16 only
            wort,                                // "nein" also for not answered: a word shown as neither is kept
            wort,                                // 0 and 16 "nein", 1 "ja", other words neither: each kept
        };
        for (int i = 0; i < 4; ++i) EXPECT_EQ(m_Ziel.*kWorte[i], zurueck[i]) << i << " " << wort;
        TearDown();
    }
}

// A stored "nein" with "ja" unticked stays "nein" on OK, also after "ja" was ticked and cleared
// again; a "ja" the user ticks, or a stored "ja" the user clears, is what is stored.
TEST_F(JaNeinFenster, AnUntickedJaNeverOverwritesAStoredNeinUnlessTheUserChangedIt) {
    const struct {
        const char* name;
        int vorher;
        int leertasten;  // presses of the space bar on "ja"
        int nachher[4];  // by kind: bit, 1/16 only, open, 0 is nein
    } faelle[] = {
        {"NeinUnberuehrt", 16, 0, {16, 16, 16, 16}},
        {"NeinJaHinUndZurueck", 16, 2, {16, 16, 16, 16}},
        {"NeinZuJa", 16, 1, {17, 16, 1, 1}},
        {"JaGeloescht", 1, 1, {0, 0, 0, 1}},
    };
    for (const auto& f : faelle) {
        for (int i = 0; i < 4; ++i) m_Ziel.*kWorte[i] = static_cast<unsigned short>(f.vorher);
        Oeffne();
        for (int i = 0; i < 4; ++i)
            for (int n = 0; n < f.leertasten; ++n) Leertaste(JaId(i));
        Eingabetaste();
        ASSERT_EQ(m_pDlg->GetEndCode(), IDOK) << f.name;
        for (int i = 0; i < 4; ++i) EXPECT_EQ(m_Ziel.*kWorte[i], f.nachher[i]) << f.name << " " << i;
        TearDown();
    }
}

// --- a row over a stored answer takes its kind from the member's type ---

const char* const kAntwortenForm =
    "form \"Antworten\" 220 80\n"
    "item 30 check 6 6 60 12 tab=1 \"Antrag\"\n"
    "item 32 check 6 24 60 12 tab=2 \"ja\"\n"
    "item 33 check 80 24 60 12 tab=3 \"nein\"\n"
    "item 1 button 60 56 50 14 tab=4 default=1 \"OK\"\n"
    "item 2 button 120 56 50 14 tab=5 \"Abbrechen\"\n";

struct Antworten {
    benvar::JaNein::Mark16 m_Antrag;  // a single box
    benvar::JaNein::Paar16 m_Frage;   // a pair
};
using S = Antworten;

// Rows written with kinds their members do not have: the members' types decide.
const CTBindung<S> kAntworten[] = {
    {CTBindArt::Integer, 30, &S::m_Antrag},
    {CTBindArt::Text, 32, &S::m_Frage, 33},
};

TEST(AntwortZeile, TheMembersTypeGivesTheRowItsKind) {
    EXPECT_EQ(kAntworten[0].art, CTBindArt::Mark);
    EXPECT_EQ(kAntworten[0].format, 1);
    EXPECT_EQ(kAntworten[1].art, CTBindArt::JaNein);
    EXPECT_TRUE(kAntworten[1].IstPaar());
    EXPECT_EQ(kAntworten[1].wort, CTJaNein::Eindeutig);
}

class AntwortenDlg : public CTTabellenDialog<S> {
public:
    AntwortenDlg(const std::string& form, S& ziel) : CTTabellenDialog(form, nullptr, kAntworten), m_Ziel(ziel) {}

protected:
    S* Ziel() override { return &m_Ziel; }

private:
    S& m_Ziel;
};

// Through the real boxes: a mark holding the 16 of an older file shows unticked (only 1 ticks
// it), the pair's 16 shows "nein"; the space bar ticks the mark and OK stores its 1 and keeps
// the pair's answer.
TEST(AntwortZeile, ShownAndStoredAsTheTypeSays) {
    JaNeinApp();
    kvtest::TempDir tmp{"kvantwort"};
    { std::ofstream(tmp.Datei("ANTWORT.RRC")) << kAntwortenForm; }
    S ziel;
    kvtest::Setze(ziel.m_Antrag, 16);
    kvtest::Setze(ziel.m_Frage, 16);
    AntwortenDlg dlg(tmp.Datei("ANTWORT.RRC"), ziel);
    dlg.OnModalStart();
    ASSERT_TRUE(dlg.IsOpen()) << dlg.GetFormError();
    CNQtDialog fenster(dlg);
    fenster.show();
    QApplication::setActiveWindow(&fenster);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
    auto* antrag = fenster.findChild<QCheckBox*>("30");
    auto* ja = fenster.findChild<QCheckBox*>("32");
    auto* nein = fenster.findChild<QCheckBox*>("33");
    ASSERT_TRUE(antrag && ja && nein);
    EXPECT_FALSE(antrag->isChecked());
    EXPECT_FALSE(ja->isChecked());
    EXPECT_TRUE(nein->isChecked());
    antrag->setFocus();
    QTest::keyClick(antrag, Qt::Key_Space);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(dlg.GetEndCode(), IDOK);
    EXPECT_EQ(kvtest::Wort(ziel.m_Antrag), 1);
    EXPECT_EQ(kvtest::Wort(ziel.m_Frage), 16);
}

}  // namespace
