// The page-full protocol of the lists in the printed PDF: every row once and in the order of its
// set, the row that no longer fits first on the next page, each page's sum the sum of the rows
// so far; two lists on one list object with their own sums; a second run of the same report.
#include <QRegularExpression>

#include "ERBSNKAktie.h"
#include "ERBVermoegensgegenstand.h"
#include "ListenFixture.h"
#include "Tabellentest.h"

namespace {

// Securities "WP 001" … with value 100 × their number; `b` of them, after the `a` estate
// lines, pass under a contract in favour of third parties (list B).
class Seiten : public ListenTest {
protected:
    void Wertpapiere(int a, int b) {
        quemcalc::NeuerErwerber(*m_pAlt, "Kern", "Ida", 1, 1, 0);
        for (int i = 1; i <= a + b; ++i) {
            char name[16];
            std::snprintf(name, sizeof name, "WP %03d", i);
            ERBVermoegensgegenstand* g = quemcalc::NeueZeile(*m_pAlt, m_pAlt->m_objSetERBAktien, name, 100.0 * i);
            ASSERT_NE(g, nullptr);
            if (i > a) g->m_bVertragZugDritter = 1;
        }
        quemcalc::VerteileAlle(*m_pAlt);
    }
    // Per page: the numbers of the rows printed on it and the sums it shows.
    struct Seite {
        std::vector<int> zeilen;
        std::vector<double> summen;
    };
    std::vector<Seite> Seitenweise(const std::string& pdf) {
        std::vector<Seite> out;
        const int n = PdfSeitenzahl(pdf);
        static const QRegularExpression zeile("WP (\\d{3})"), summe("^\\s*Summe\\s+([\\d.]+)\\s*$");
        for (int s = 1; s <= n; ++s) {
            Seite seite;
            for (const QString& l : QString::fromStdString(PdfText(pdf, s)).split('\n')) {
                if (auto m = zeile.match(l); m.hasMatch()) seite.zeilen.push_back(m.captured(1).toInt());
                if (auto m = summe.match(l); m.hasMatch()) seite.summen.push_back(m.captured(1).remove('.').toDouble());
            }
            out.push_back(seite);
        }
        return out;
    }
    // How many rows one page of the securities list holds: measured on the bank balances, which
    // print on the same template.
    int Kapazitaet() {
        for (int i = 1; i <= 150; ++i) quemcalc::NeueZeile(*m_pAlt, m_pAlt->m_objSetERBBankguthaben, "Konto", 1);
        quemcalc::VerteileAlle(*m_pAlt);
        EXPECT_FALSE(Drucke(4).empty());
        static const QRegularExpression zeile("^\\s*Konto\\s");
        int n = 0;
        for (const QString& l : QString::fromStdString(PdfText(m_LetztePdf, 1)).split('\n'))
            if (zeile.match(l).hasMatch()) ++n;
        return n;
    }
};

// Rows of list A and B: factor times a page's capacity plus a number.
struct SeitenFall {
    const char* name;
    double aFaktor;
    int aPlus;
    double bFaktor;
    int bPlus;
    int seiten;
};

class SeitenFaelle : public Seiten, public ::testing::WithParamInterface<SeitenFall> {};

// Every row once, in set order; each list's sum on a page is the sum of its rows so far; list B
// begins on the page on which list A ends and sums only its own rows.
KV_TEST_P(SeitenFaelle, EveryRowOnceAndRunningSums) {
    const SeitenFall& f = GetParam();
    const int k = Kapazitaet();
    ASSERT_GT(k, 5);
    const int a = static_cast<int>(f.aFaktor * k) + f.aPlus, b = static_cast<int>(f.bFaktor * k) + f.bPlus;
    Wertpapiere(a, b);
    ASSERT_FALSE(Drucke(3).empty());
    const std::vector<Seite> seiten = Seitenweise(m_LetztePdf);
    EXPECT_EQ(static_cast<int>(seiten.size()), f.seiten);
    std::vector<int> alle;
    double summeA = 0, summeB = 0;
    for (const Seite& s : seiten) {
        // The sums of a page: list A's (when A is on it), then list B's.
        size_t j = 0;
        bool aAufSeite = false, bAufSeite = false;
        for (int z : s.zeilen) {
            alle.push_back(z);
            (z <= a ? summeA : summeB) += 100.0 * z;
            (z <= a ? aAufSeite : bAufSeite) = true;
        }
        if (aAufSeite) {
            ASSERT_LT(j, s.summen.size());
            EXPECT_DOUBLE_EQ(s.summen[j++], summeA);
        }
        if (bAufSeite) {
            ASSERT_LT(j, s.summen.size());
            EXPECT_DOUBLE_EQ(s.summen[j++], summeB);
        }
        EXPECT_EQ(j, s.summen.size());
    }
    std::vector<int> erwartet;
    for (int i = 1; i <= a + b; ++i) erwartet.push_back(i);
    EXPECT_EQ(alle, erwartet);
    EXPECT_NE(PdfText(m_LetztePdf, 1).find("Seite 1 von " + std::to_string(f.seiten)), std::string::npos);
}

KV_INSTANTIATE_TEST_SUITE_P(Faelle, SeitenFaelle,
                            kvtest::Values(SeitenFall{"KeineZeile", 0, 0, 0, 0, 1}, SeitenFall{"GenauEineSeite", 1, 0, 0, 0, 1},
                                           SeitenFall{"EineSeiteUndEineZeile", 1, 1, 0, 0, 2}, SeitenFall{"DreiSeiten", 3, 0, 0, 0, 3},
                                           SeitenFall{"NurListeB", 0, 0, 0, 3, 1}, SeitenFall{"AEndetMittenAufDerSeite", 0.5, 0, 1, 0, 2},
                                           SeitenFall{"AUndBJeEineZeile", 0, 1, 0, 1, 1}),
                            [](const auto& i) { return std::string(i.param.name); });

// The run's state belongs to the report: the same report printed twice (as after a run broken
// off) starts from its first row both times, and a second report of the list does too.
TEST_F(Seiten, ASecondRunStartsAfresh) {
    Wertpapiere(60, 10);
    CTSBSProtokollInfo info;
    info.m_nListId = 3;
    PrinterInfo p1, p2;
    p1.m_PdfDatei = m_Dir + "/erster.pdf";
    p2.m_PdfDatei = m_Dir + "/zweiter.pdf";
    std::unique_ptr<CQuemAnlagenReport> r = ErzeugeListe(3, nullptr, info, &p1, m_pApp);
    ASSERT_EQ(r->Go(0, 0), 1);
    const std::string erster = PdfText(p1.m_PdfDatei);
    auto zweiterBericht = ErzeugeListe(3, nullptr, info, &p2, m_pApp);
    ASSERT_EQ(zweiterBericht->Go(0, 0), 1);
    EXPECT_EQ(PdfText(p2.m_PdfDatei), erster);
    ASSERT_EQ(r->Go(0, 0), 1);
    EXPECT_EQ(PdfText(p1.m_PdfDatei), erster);
    EXPECT_NE(erster.find("WP 001"), std::string::npos);
}

// The header of a list: the title with the date of death, the acquirer's annex in the subtitle
// (an acquirer without first name without a comma).
TEST_F(ListenTest, HeaderOfAnAcquirersList) {
    m_pAlt->m_Besteuerungszeitpunkt = PtDate(2024, 3, 15);
    ERBErben* e = quemcalc::NeuerErwerber(*m_pAlt, "Roth", "", 1, 1, 1);
    e->m_Notiz = "Bitte beachten";
    const std::string text = Drucke(33);
    EXPECT_NE(text.find("Erbschaftsteuer zum 15.03.2024"), std::string::npos) << text;
    EXPECT_NE(text.find("Anlage Erwerber Roth"), std::string::npos);
    EXPECT_EQ(text.find("Anlage Erwerber Roth,"), std::string::npos);
    EXPECT_NE(text.find("Sonstige Bemerkungen - Bitte beachten"), std::string::npos);
}

}  // namespace
