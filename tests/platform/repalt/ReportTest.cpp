// The report engine: templates, the line-list report with its page breaks, the page-full
// protocol of a report with rows, header and footer; PDF files turned back into text.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "Faelle.h"
#include "FileSizeLimit.h"
#include "PdfText.h"
#include "Tabellentest.h"
#include "TempDir.h"
#include "kavrel/CTSteuLineFFormatter.h"
#include "repalt/RepPdfSammlung.h"
#include "repalt/TPrnVw.h"

namespace {

const int kPos[] = {400, 500, 600, 700, 750, 800};

class Repalt : public ::testing::Test {
protected:
    void SetUp() override {
        m_Formate.SetFormat("Standard", new CTSteuLineFFormatter("Standard", 5, kPos, 0, 0));
        m_Formate.SetFormat("ÜberschriftFett", new CTSteuLineFFormatter("ÜberschriftFett", 5, kPos));
        static const int null[] = {0};
        m_Formate.SetFormat("Seitenumbruch", new TLineFFormatter("Seitenumbruch", 1, null, 0, 0));
        auto* o = new CTSteuLineFFormatter("OberstrichS5", 5, kPos, 0, 0);
        SetOberstrichCols(o, 4, -1);
        m_Formate.SetFormat("OberstrichS5", o);
    }

    TLineWithFormatter* Zeile(const std::string& text, const std::string& betrag, const char* format = "Standard") {
        auto* l = new TLineWithFormatter;
        *l << text << ""
           << ""
           << "" << betrag;
        m_Liste.Add(l);
        l->SetFormatter(m_Formate.GetFormat(format));
        return l;
    }
    // Prints the list to a PDF; the report's page starts are kept.
    int Drucke(int tiefe, std::vector<int>* anfaenge = nullptr, const std::string& datei = "liste.pdf") {
        PrinterInfo pi;
        pi.m_PdfDatei = m_Dir + "/" + datei;
        TPrnVw vw(nullptr, &pi);
        trListKopfFussInfo kopf;
        kopf.m_Titel = "Erbschaftsteuerberechnung";
        kopf.m_Mandant = "4711 Muster, Erika";
        kopf.m_ListDatum = PtDate(2024, 3, 15);
        EXPECT_EQ(vw.Init(&m_Liste, tiefe, "Erbschaftsteuerberechnung", 0, 0, 0, 1, 4711, nullptr, 3, &kopf, 1), 0);
        int rc = vw.Go(0, 0);
        EXPECT_TRUE(vw.GetFehler().empty()) << (vw.GetFehler().empty() ? "" : vw.GetFehler().front());
        if (anfaenge) *anfaenge = vw.GetSeitenAnfaenge();
        return rc;
    }
    std::string Pdf(const std::string& datei = "liste.pdf") const { return m_Dir + "/" + datei; }

    kvtest::TempDir m_Tmp{"kvrepalt"};
    std::string m_Dir = m_Tmp.Path();
    TFormatList m_Formate;
    TDataList m_Liste;
};

TEST_F(Repalt, ShortListIsOnePageWithHeaderFooterAndAlignedAmounts) {
    Zeile("1. Erwerber: Kind, Anna", "", "ÜberschriftFett");
    Zeile("Girokonto", "900.000");
    Zeile("Erbfallkosten", "-20.000");
    Zeile("Erwerb insgesamt", "880.000", "OberstrichS5");
    ASSERT_EQ(Drucke(10000), 1);
    const std::string text = PdfText(Pdf());
    std::string fehlt;
    EXPECT_TRUE(InReihenfolge(text,
                              {"Erbschaftsteuerberechnung", "15.03.2024", "1. Erwerber: Kind, Anna", "Girokonto", "900.000",
                               "Erbfallkosten", "-20.000", "Erwerb insgesamt", "880.000", "Seite 1"},
                              &fehlt))
        << "fehlt: " << fehlt << "\n"
        << text;
    EXPECT_NE(text.find("4711 Muster, Erika"), std::string::npos);
    EXPECT_EQ(PdfSeiten(Pdf()), 1);
    EXPECT_EQ(text.find("Seite 2"), std::string::npos);
    // The amounts end in the same column (right-aligned at the last position).
    auto ende = [&](const std::string& betrag) {
        size_t p = text.find(betrag);
        size_t zeilenAnfang = text.rfind('\n', p);
        return p + betrag.size() - (zeilenAnfang == std::string::npos ? 0 : zeilenAnfang);
    };
    EXPECT_EQ(ende("900.000"), ende("-20.000"));
    EXPECT_EQ(ende("900.000"), ende("880.000"));
}

TEST_F(Repalt, SubLinesPrintOnlyWithDepth) {
    TLineWithFormatter* kopf = Zeile("Hinterlassene Vermögenswerte", "");
    auto* sub = new TLineWithFormatter;
    *sub << "Girokonto Sparkasse"
         << ""
         << ""
         << ""
         << "12.345";
    sub->SetParent(kopf);
    kopf->AppendSub(sub);
    sub->SetFormatter(m_Formate.GetFormat("Standard"));
    ASSERT_EQ(Drucke(10000, nullptr, "lang.pdf"), 1);
    ASSERT_EQ(Drucke(0, nullptr, "kurz.pdf"), 1);
    EXPECT_NE(PdfText(Pdf("lang.pdf")).find("Girokonto Sparkasse"), std::string::npos);
    EXPECT_EQ(PdfText(Pdf("kurz.pdf")).find("Girokonto Sparkasse"), std::string::npos);
    EXPECT_NE(PdfText(Pdf("kurz.pdf")).find("Hinterlassene Vermögenswerte"), std::string::npos);
}

// 150 lines do not fit on one A4 page: every page holds the rows that fit, the first row that
// did not fit begins the next page, every page is numbered, no row is lost or doubled.
TEST_F(Repalt, LongListBreaksWherePageIsFull) {
    for (int i = 1; i <= 150; ++i) Zeile("Position " + std::to_string(i) + " Ende", std::to_string(i * 10));
    std::vector<int> anfaenge;
    ASSERT_EQ(Drucke(10000, &anfaenge), 1);
    const int seiten = PdfSeiten(Pdf());
    ASSERT_GE(seiten, 3);
    ASSERT_EQ(static_cast<int>(anfaenge.size()), seiten);
    EXPECT_EQ(anfaenge[0], 0);
    for (int s = 1; s <= seiten; ++s) {
        const std::string seite = PdfText(Pdf(), s);
        EXPECT_NE(seite.find("Seite " + std::to_string(s)), std::string::npos) << seite;
        // The page's first row is the one the report counted; the previous one is on the page before.
        const int erste = anfaenge[static_cast<size_t>(s - 1)] + 1;
        EXPECT_NE(seite.find("Position " + std::to_string(erste) + " Ende"), std::string::npos) << "Seite " << s;
        if (s > 1) {
            EXPECT_EQ(seite.find("Position " + std::to_string(erste - 1) + " Ende"), std::string::npos) << "Seite " << s;
        }
    }
    std::vector<std::string> alle;
    for (int i = 1; i <= 150; ++i) alle.push_back("Position " + std::to_string(i) + " Ende");
    std::string fehlt;
    EXPECT_TRUE(InReihenfolge(PdfText(Pdf()), alle, &fehlt)) << fehlt;
}

TEST_F(Repalt, PageBreakLineStartsNewPageButNotAtTheEnd) {
    Zeile("Erster Erwerber", "1");
    Zeile("", "", "Seitenumbruch");
    Zeile("Zweiter Erwerber", "2");
    Zeile("", "", "Seitenumbruch");
    std::vector<int> anfaenge;
    ASSERT_EQ(Drucke(10000, &anfaenge), 1);
    EXPECT_EQ(PdfSeiten(Pdf()), 2);
    EXPECT_NE(PdfText(Pdf(), 1).find("Erster Erwerber"), std::string::npos);
    EXPECT_EQ(PdfText(Pdf(), 1).find("Zweiter Erwerber"), std::string::npos);
    EXPECT_NE(PdfText(Pdf(), 2).find("Zweiter Erwerber"), std::string::npos);
    EXPECT_NE(PdfText(Pdf(), 2).find("Seite 2"), std::string::npos);
}

// A report of the list kind: a list area with a title and a sum, rows printed with the row
// protocol (counter steps back when the page is full).
class ZeilenReport : public ToReport {
public:
    ZeilenReport(const PrinterInfo* pi, int n) : ToReport(nullptr, pi, 0), m_n(n) {}
    int PgPaint() override {
        PrintListKopf();
        PrintListFuss();
        RepObjDef* liste = FindObj("Liste");
        EXPECT_EQ(FindObj("Gibt es nicht"), nullptr);
        if (liste) {
            Arrange(liste, 1);
            Set(liste, "Titel 1", "Bankguthaben");
            Zeilen(FindObj("Listzeile"));
            Set(liste, "Summe Sp 4", std::to_string(m_Summe));
            PrintObj(liste, 1);
        }
        PrintPage(0, 0);
        return 0;
    }
    int Zeilen(RepObjDef* zeile) {
        if (!zeile) return 1;
        for (;;) {
            int i = m_Zaehler++;
            if (i >= m_n) {
                m_Zaehler = 0;
                return 1;
            }
            Set(zeile, "Spalte 0", "Konto " + std::to_string(i + 1));
            Set(zeile, "Spalte 4", std::to_string(100));
            if (!PrintObj(zeile, 1)) {
                --m_Zaehler;
                ClearObj(zeile);
                return 0;
            }
            m_Summe += 100;
        }
    }
    int m_n, m_Zaehler = 0, m_Summe = 0;
};

TEST_F(Repalt, RowProtocolRepeatsTheRowThatDidNotFit) {
    const std::string vorlage =
        "seite A4\nrand 15 15 12 20\nschrift \"DejaVu Sans\" 9\n"
        "objekt Kopf kopf 12\nzelle Titel 0 0 120 6 fett\nzelle Datum 120 0 55 6 rechts\n"
        "objekt Fuss fuss 8\nzelle Seite 0 2 175 5 mitte\n"
        "objekt Liste bereich 8\nzelle \"Titel 1\" 0 0 100 6 fett\nzelle \"Summe Sp 4\" 120 1 55 6 rechts unten linie\n"
        "objekt Listzeile zeile 5\nzelle \"Spalte 0\" 0 0 100 5\nzelle \"Spalte 4\" 120 0 55 5 rechts\n";
    RepTemplate::RegisterBuiltin("TestBankliste", vorlage);
    PrinterInfo pi;
    pi.m_PdfDatei = Pdf("zeilen.pdf");
    ZeilenReport r(&pi, 120);
    trListKopfFussInfo kopf;
    kopf.m_Titel = "Erbschaftsteuer";
    ASSERT_EQ(r.Init("TestBankliste", 0, 0, 0, 0, 0, 3, &kopf, 1, "Bankguthaben"), 0);
    ASSERT_EQ(r.Go(0, 0), 1);
    EXPECT_EQ(r.m_Zaehler, 0);
    EXPECT_EQ(r.m_Summe, 12000);
    const int seiten = PdfSeiten(Pdf("zeilen.pdf"));
    EXPECT_GE(seiten, 2);
    EXPECT_EQ(r.GetSeitenzahl(), seiten);
    std::vector<std::string> alle;
    for (int i = 1; i <= 120; ++i) alle.push_back("Konto " + std::to_string(i) + " ");
    std::string text = PdfText(Pdf("zeilen.pdf")), fehlt;
    text += " ";
    for (size_t p = text.find('\n'); p != std::string::npos; p = text.find('\n', p + 2)) text.insert(p, " ");
    EXPECT_TRUE(InReihenfolge(text, alle, &fehlt)) << fehlt;
    // Every page shows its own running sum under its rows; the last one is the total.
    EXPECT_NE(PdfText(Pdf("zeilen.pdf"), seiten).find("12000"), std::string::npos);
}

// A report whose rows are given as (cell text, amount) pairs.
class ZellenReport : public ToReport {
public:
    ZellenReport(const PrinterInfo* pi, std::vector<std::pair<std::string, std::string>> zeilen)
        : ToReport(nullptr, pi, 0), m_Zeilen(std::move(zeilen)) {}
    int PgPaint() override {
        PrintListKopf();
        PrintListFuss();
        for (const auto& [text, betrag] : m_Zeilen) {
            RepObjDef* zeile = FindObj("Listzeile");
            Set(zeile, "Text", text);
            Set(zeile, "Betrag", betrag);
            EXPECT_EQ(PrintObj(zeile, 1), 1);
        }
        PrintPage(0, 0);
        return 0;
    }
    std::vector<std::pair<std::string, std::string>> m_Zeilen;
};

// The cells of a report go into its PDF without Qt's layout: every character is found again
// (umlauts, the euro sign, a character the face lacks through Qt's layout), a paragraph breaks
// at its line break and a long text at its spaces inside the cell, and right-aligned amounts
// end at the cell's right edge.
TEST_F(Repalt, CellsKeepEveryCharacterTheirLinesAndTheirRightEdge) {
    const std::string vorlage =
        "seite A4\nrand 15 15 12 20\nschrift \"DejaVu Sans\" 9\n"
        "objekt Kopf kopf 12\nzelle Titel 0 0 120 6 fett\nzelle Datum 120 0 55 6 rechts\n"
        "objekt Fuss fuss 8\nzelle Seite 0 2 175 5 mitte linie\n"
        "objekt Listzeile zeile 14\nzelle Text 0 0 60 14\nzelle Betrag 120 0 55 14 rechts\n";
    RepTemplate::RegisterBuiltin("TestZellen", vorlage);
    const std::vector<std::pair<std::string, std::string>> zeilen = {
        {"Grundstück „Am Süßbach“ Größe ½", "1.250.000 €"},
        {"Bankhaus Müller\nBIC: MARKDEF1100", "-20,50"},
        {"Wort1 Wort2 Wort3 Wort4 Wort5 Wort6 Wort7 Wort8 Ende", "7"},
        {"Zeichen ☃ außerhalb", "880.000"},
    };
    PrinterInfo pi;
    pi.m_PdfDatei = Pdf("zellen.pdf");
    ZellenReport r(&pi, zeilen);
    trListKopfFussInfo kopf;
    kopf.m_Titel = "Schenkungsteuer";
    ASSERT_EQ(r.Init("TestZellen", 0, 0, 0, 0, 0, 3, &kopf, 1, "Zellen"), 0);
    ASSERT_EQ(r.Go(0, 0), 1) << (r.GetFehler().empty() ? "" : r.GetFehler().front());
    const std::string text = PdfText(Pdf("zellen.pdf"));
    for (const char* t : {"Grundstück „Am Süßbach“ Größe ½", "1.250.000 €", "Bankhaus Müller", "BIC: MARKDEF1100", "Ende", "☃", "außerhalb",
                          "Schenkungsteuer", "Seite 1"})
        EXPECT_NE(text.find(t), std::string::npos) << t << "\n" << text;
    const std::vector<PdfZeile> z = PdfZeilen(Pdf("zellen.pdf"), 1);
    auto zeile = [&](const std::string& anfang) {
        return std::find_if(z.begin(), z.end(), [&](const PdfZeile& l) { return l.m_Text.rfind(anfang, 0) == 0; });
    };
    // The break and the wrap: the second line of a cell is a line of its own.
    ASSERT_NE(zeile("BIC: MARKDEF1100"), z.end());
    ASSERT_NE(zeile("Wort1"), z.end());
    EXPECT_EQ(zeile("Wort1")->m_Text.find("Ende"), std::string::npos) << zeile("Wort1")->m_Text;
    // The amounts end at the same right edge.
    const auto euro = std::find_if(z.begin(), z.end(), [](const PdfZeile& l) { return l.m_Text.ends_with("1.250.000 €"); });
    const auto minus = std::find_if(z.begin(), z.end(), [](const PdfZeile& l) { return l.m_Text.ends_with("-20,50"); });
    ASSERT_NE(euro, z.end());
    ASSERT_NE(minus, z.end());
    EXPECT_NEAR(euro->m_dRechts, minus->m_dRechts, 0.3);
}

// A bold label longer than its line wraps before the line's amount and never runs into it;
// the amount keeps the right edge of its column.
TEST_F(Repalt, LongBoldLabelWrapsBeforeItsAmount) {
    std::string lang;
    for (int i = 1; i <= 14; ++i) lang += "Wort" + std::to_string(i) + " ";
    lang += "Ende";
    Zeile(lang, "123.456", "ÜberschriftFett");
    Zeile("Girokonto", "900.000");
    ASSERT_EQ(Drucke(10000), 1);
    const std::vector<PdfZeile> zeilen = PdfZeilen(Pdf(), 1);
    const auto betrag = std::find_if(zeilen.begin(), zeilen.end(), [](const PdfZeile& z) { return z.m_Text.ends_with(" 123.456"); });
    const auto giro = std::find_if(zeilen.begin(), zeilen.end(), [](const PdfZeile& z) { return z.m_Text == "Girokonto 900.000"; });
    ASSERT_NE(betrag, zeilen.end());
    ASSERT_NE(giro, zeilen.end());
    EXPECT_LT(betrag->m_dDavorRechts + 3, betrag->m_dLetztesLinks) << betrag->m_Text;
    EXPECT_NEAR(betrag->m_dRechts, giro->m_dRechts, 0.3);
    EXPECT_EQ(betrag->m_Text.find("Ende"), std::string::npos) << "der Text ist nicht umbrochen";
    EXPECT_NE(std::next(betrag)->m_Text.find("Ende"), std::string::npos) << std::next(betrag)->m_Text;
}

// "Seite n von m" on every page, with the rows and sums the report prints. Into the engine's own
// PDF the report runs once and the page texts are drawn at the end; into a collection (Qt's PDF
// writer, as a printer) the engine counts the pages in a run beforehand, and the report starts
// afresh in PrePrint.
TEST_F(Repalt, PageTextCountsThePagesOfTheWholeReport) {
    struct Neu : ZeilenReport {
        using ZeilenReport::ZeilenReport;
        int PrePrint() override {
            m_Zaehler = m_Summe = 0;
            ++m_nLaeufe;
            return 1;
        }
        int m_nLaeufe = 0;
    };
    const std::string vorlage =
        "seite A4\nrand 15 15 12 20\nschrift \"DejaVu Sans\" 9\n"
        "objekt Kopf kopf 12\nzelle Titel 0 0 120 6 fett\n"
        "objekt Fuss fuss 8\nzelle Seite 0 2 175 5 mitte\n"
        "objekt Liste bereich 8\nzelle \"Titel 1\" 0 0 100 6 fett\nzelle \"Summe Sp 4\" 120 1 55 6 rechts unten linie\n"
        "objekt Listzeile zeile 5\nzelle \"Spalte 0\" 0 0 100 5\nzelle \"Spalte 4\" 120 0 55 5 rechts\n";
    RepTemplate::RegisterBuiltin("TestSeitenzahl", vorlage);
    for (const bool sammlung : {false, true}) {
        SCOPED_TRACE(sammlung ? "Sammlung" : "eigenes PDF");
        const std::string datei = Pdf(sammlung ? "sammlung.pdf" : "seiten.pdf");
        RepPdfSammlung stapel(datei, "Bankguthaben");
        std::string fehler;
        ASSERT_TRUE(!sammlung || stapel.Beginne(fehler)) << fehler;
        PrinterInfo pi;
        pi.m_PdfDatei = datei;
        if (sammlung) {
            pi.m_Art = PrinterInfo::Sammlung;
            pi.m_pSammlung = &stapel;
        }
        Neu r(&pi, 120);
        trListKopfFussInfo kopf;
        kopf.m_Titel = "Bankguthaben";
        kopf.m_Seitentext = "Seite %u von %n";
        kopf.m_Angaben = {"Todestag: 05.05.2005", "", "Finanzamt: München"};
        ASSERT_EQ(r.Init("TestSeitenzahl", 0, 0, 0, 0, 0, 3, &kopf, 1, "Bankguthaben"), 0);
        ASSERT_EQ(r.Go(0, 0), 1) << (r.GetFehler().empty() ? "" : r.GetFehler().front());
        ASSERT_TRUE(!sammlung || stapel.Abschliessen(fehler)) << fehler;
        EXPECT_EQ(r.m_nLaeufe, sammlung ? 2 : 1);
        const int seiten = PdfSeiten(datei);
        ASSERT_GE(seiten, 2);
        EXPECT_EQ(PdfSeitenzahl(datei), seiten);
        EXPECT_EQ(r.GetSeitenzahl(), seiten);
        EXPECT_EQ(r.m_Summe, 12000);
        for (int s = 1; s <= seiten; ++s) {
            const std::string seite = PdfText(datei, s);
            EXPECT_NE(seite.find("Seite " + std::to_string(s) + " von " + std::to_string(seiten)), std::string::npos) << seite;
            EXPECT_NE(seite.find("Todestag: 05.05.2005"), std::string::npos) << seite;
            EXPECT_NE(seite.find("Finanzamt: München"), std::string::npos) << seite;
        }
        EXPECT_NE(PdfText(datei, seiten).find("12000"), std::string::npos);
    }
}

// The page texts drawn at the end stand where the pages would have drawn them: every word of
// every page, the page text's own included, where it is with the number of pages written into the
// page text from the start (to a hundredth of a point: a text placed on its own is placed to the
// millionth, one after others to the hundredth of a pixel), in the header and in the footer, left, centred and right-aligned, with
// its rule; numbers of one and of two digits.
struct SeitentextLage {
    const char* name;
    const char* zellen;  // the page text's cells
};
class SeitentextAmEnde : public Repalt, public ::testing::WithParamInterface<SeitentextLage> {};

KV_TEST_P(SeitentextAmEnde, StandsWhereThePageWouldHaveDrawnIt) {
    struct Neu : ZeilenReport {
        using ZeilenReport::ZeilenReport;
        int PrePrint() override {
            m_Zaehler = m_Summe = 0;
            return 1;
        }
    };
    const std::string name = std::string("TestSeitentext") + GetParam().name;
    RepTemplate::RegisterBuiltin(name, std::string("seite 148 210\nrand 10 10 10 10\nschrift \"DejaVu Sans\" 9\n") + GetParam().zellen +
                                           "objekt Liste bereich 8\nzelle \"Titel 1\" 0 0 60 6 fett\n"
                                           "objekt Listzeile zeile 5\nzelle \"Spalte 0\" 0 0 60 5\nzelle \"Spalte 4\" 80 0 48 5 rechts\n");
    std::vector<std::vector<PdfZeile>> seiten[2];
    for (int gesamt = 0; gesamt < 2; ++gesamt) {
        const std::string datei = Pdf(gesamt ? "gesamt.pdf" : "amende.pdf");
        PrinterInfo pi;
        pi.m_PdfDatei = datei;
        Neu r(&pi, 400);
        trListKopfFussInfo kopf;
        kopf.m_Titel = "Bank";
        // The second time the number is known beforehand: the pages draw their text themselves.
        kopf.m_Seitentext = gesamt ? "Seite %u von " + std::to_string(seiten[0].size()) : "Seite %u von %n";
        ASSERT_EQ(r.Init(name, 0, 0, 0, 0, 0, 3, &kopf, 1, "Bank"), 0);
        ASSERT_EQ(r.Go(0, 0), 1) << (r.GetFehler().empty() ? "" : r.GetFehler().front());
        for (int s = 1; s <= r.GetSeitenzahl(); ++s) seiten[gesamt].push_back(PdfZeilen(datei, s));
    }
    ASSERT_GE(seiten[0].size(), 10u);
    ASSERT_EQ(seiten[0].size(), seiten[1].size());
    const std::string n = std::to_string(seiten[0].size());
    for (size_t s = 0; s < seiten[0].size(); ++s) {
        const std::vector<PdfZeile>&a = seiten[0][s], &b = seiten[1][s];
        ASSERT_EQ(a.size(), b.size()) << "Seite " << s + 1;
        EXPECT_TRUE(std::any_of(
            a.begin(), a.end(),
            [&](const PdfZeile& z) { return z.m_Text.find("Seite " + std::to_string(s + 1) + " von " + n) != std::string::npos; }))
            << "Seite " << s + 1;
        for (size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i].m_Text, b[i].m_Text) << "Seite " << s + 1;
            EXPECT_NEAR(a[i].m_dRechts, b[i].m_dRechts, 0.01) << a[i].m_Text;
            EXPECT_NEAR(a[i].m_dLetztesLinks, b[i].m_dLetztesLinks, 0.01) << a[i].m_Text;
            EXPECT_NEAR(a[i].m_dDavorRechts, b[i].m_dDavorRechts, 0.01) << a[i].m_Text;
        }
    }
}

KV_INSTANTIATE_TEST_SUITE_P(Repalt, SeitentextAmEnde,
                            kvtest::Values(SeitentextLage{"FussMitte",
                                                          "objekt Kopf kopf 8\nzelle Titel 0 0 60 6 fett\n"
                                                          "objekt Fuss fuss 8\nzelle Seite 0 2 128 5 mitte linie\n"},
                                           SeitentextLage{"FussRechts", "objekt Fuss fuss 8\nzelle Seite 0 2 128 5 rechts\n"},
                                           SeitentextLage{"KopfLinks",
                                                          "objekt Kopf kopf 8\nzelle Titel 0 0 60 6 fett\nzelle Seite 70 0 58 6 fett\n"},
                                           SeitentextLage{"KopfRechtsUndFuss",
                                                          "objekt Kopf kopf 8\nzelle Seite 70 0 58 6 rechts\n"
                                                          "objekt Fuss fuss 8\nzelle Seite 0 2 128 5 mitte\n"}),
                            [](const ::testing::TestParamInfo<SeitentextLage>& i) { return std::string(i.param.name); });

// A report far longer than any page limit the engine once had (5,000 pages) prints whole: every
// page counted and numbered, the last row and the total on the last page. A small page keeps the
// test short: 5 rows a page (page 50 mm, margins 2 + 2, header 6, footer 5, list title 5, sum
// 5: 25 mm for rows of 5 mm), so 26,000 rows fill 5,200 pages.
TEST_F(Repalt, ReportOfThousandsOfPagesPrintsWhole) {
    struct Neu : ZeilenReport {
        using ZeilenReport::ZeilenReport;
        int PrePrint() override {
            m_Zaehler = m_Summe = 0;
            return 1;
        }
    };
    const std::string vorlage =
        "seite 60 50\nrand 2 2 2 2\nschrift \"DejaVu Sans\" 6\n"
        "objekt Kopf kopf 6\nzelle Titel 0 0 30 5 fett\n"
        "objekt Fuss fuss 5\nzelle Seite 0 0 56 5 mitte\n"
        "objekt Liste bereich 5\nzelle \"Titel 1\" 0 0 30 5 fett\nzelle \"Summe Sp 4\" 30 0 26 5 rechts unten\n"
        "objekt Listzeile zeile 5\nzelle \"Spalte 0\" 0 0 30 5\nzelle \"Spalte 4\" 30 0 26 5 rechts\n";
    RepTemplate::RegisterBuiltin("TestLang", vorlage);
    constexpr int kSeiten = 5200, kZeilen = 5 * kSeiten;
    PrinterInfo pi;
    pi.m_PdfDatei = Pdf("lang.pdf");
    Neu r(&pi, kZeilen);
    trListKopfFussInfo kopf;
    kopf.m_Titel = "Bank";
    kopf.m_Seitentext = "Seite %u von %n";
    ASSERT_EQ(r.Init("TestLang", 0, 0, 0, 0, 0, 3, &kopf, 1, "Bank"), 0);
    ASSERT_EQ(r.Go(0, 0), 1) << (r.GetFehler().empty() ? "" : r.GetFehler().front());
    EXPECT_EQ(r.GetSeitenzahl(), kSeiten);
    EXPECT_EQ(PdfSeitenzahl(Pdf("lang.pdf")), kSeiten);
    EXPECT_EQ(r.m_Summe, 100 * kZeilen);
    const std::string letzte = PdfText(Pdf("lang.pdf"), kSeiten);
    for (const std::string& soll : {"Konto " + std::to_string(kZeilen - 4), "Konto " + std::to_string(kZeilen),
                                    std::to_string(100 * kZeilen), "Seite " + std::to_string(kSeiten) + " von " + std::to_string(kSeiten)})
        EXPECT_NE(letzte.find(soll), std::string::npos) << soll << "\n" << letzte;
}

// Each page names only its own resources: the fonts and the "Seite n von m" form it draws, never
// the forms of all the other pages (a reader resolves a page's whole list when it opens it, so
// one shared list made a long PDF take minutes a page). Page dictionaries are plain text in the
// file; 30 pages of 5 rows as above.
TEST_F(Repalt, EachPageNamesOnlyItsOwnForms) {
    struct Neu : ZeilenReport {
        using ZeilenReport::ZeilenReport;
        int PrePrint() override {
            m_Zaehler = m_Summe = 0;
            return 1;
        }
    };
    RepTemplate::RegisterBuiltin("TestDreissig",
                                 "seite 60 50\nrand 2 2 2 2\nschrift \"DejaVu Sans\" 6\n"
                                 "objekt Kopf kopf 6\nzelle Titel 0 0 30 5 fett\n"
                                 "objekt Fuss fuss 5\nzelle Seite 0 0 56 5 mitte\n"
                                 "objekt Liste bereich 5\nzelle \"Titel 1\" 0 0 30 5 fett\nzelle \"Summe Sp 4\" 30 0 26 5 rechts unten\n"
                                 "objekt Listzeile zeile 5\nzelle \"Spalte 0\" 0 0 30 5\nzelle \"Spalte 4\" 30 0 26 5 rechts\n");
    constexpr int kSeiten = 30;
    PrinterInfo pi;
    pi.m_PdfDatei = Pdf("dreissig.pdf");
    Neu r(&pi, 5 * kSeiten);
    trListKopfFussInfo kopf;
    kopf.m_Titel = "Bank";
    kopf.m_Seitentext = "Seite %u von %n";
    ASSERT_EQ(r.Init("TestDreissig", 0, 0, 0, 0, 0, 3, &kopf, 1, "Bank"), 0);
    ASSERT_EQ(r.Go(0, 0), 1) << (r.GetFehler().empty() ? "" : r.GetFehler().front());
    std::ifstream in(Pdf("dreissig.pdf"), std::ios::binary);
    const std::string datei((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Every page's resources, and the forms ("/S<n> <object> 0 R") they name.
    std::vector<std::string> formen;
    int seiten = 0;
    for (std::size_t p = datei.find("/Type /Page /"); p != std::string::npos; p = datei.find("/Type /Page /", p + 1)) {
        ++seiten;
        const std::size_t a = datei.find("/Resources ", p), b = datei.find(" /Contents", p);
        ASSERT_TRUE(a != std::string::npos && b != std::string::npos && a < b) << "page " << seiten;
        const std::string res = datei.substr(a, b - a);
        std::vector<std::string> namen;
        for (std::size_t s = res.find("/S"); s != std::string::npos; s = res.find("/S", s + 1))
            namen.push_back(res.substr(s, res.find(" 0 R", s) + 4 - s));
        ASSERT_EQ(namen.size(), 1u) << "page " << seiten << ": " << res;
        formen.push_back(namen[0]);
        EXPECT_NE(res.find("/Font "), std::string::npos) << res;
    }
    EXPECT_EQ(seiten, kSeiten);
    std::sort(formen.begin(), formen.end());
    EXPECT_EQ(std::unique(formen.begin(), formen.end()), formen.end()) << "each page its own form";
    // A form names no other form either.
    for (std::size_t p = datei.find("/Subtype /Form"); p != std::string::npos; p = datei.find("/Subtype /Form", p + 1)) {
        const std::string kopfteil = datei.substr(p + 14, datei.find("stream", p) - p - 14);
        EXPECT_EQ(kopfteil.find("/S"), std::string::npos) << kopfteil;
    }
    for (int s : {1, kSeiten})
        EXPECT_NE(PdfText(Pdf("dreissig.pdf"), s).find("Seite " + std::to_string(s) + " von " + std::to_string(kSeiten)), std::string::npos)
            << s;
}

// A report that keeps asking for pages and prints nothing on them makes no progress: it is stopped
// with the reason, and no file is left.
TEST_F(Repalt, ReportThatPrintsNothingOnPageAfterPageIsStopped) {
    struct Endlos : ToReport {
        using ToReport::ToReport;
        int PgPaint() override {
            PrintListKopf();
            PrintListFuss();
            PrintPage(1, 0);
            return 0;
        }
    };
    PrinterInfo pi;
    pi.m_PdfDatei = Pdf("endlos.pdf");
    Endlos r(nullptr, &pi, 0);
    trListKopfFussInfo kopf;
    kopf.m_Titel = "Bank";
    ASSERT_EQ(r.Init("Liste", 0, 0, 0, 0, 0, 3, &kopf, 1, "Bank"), 0);
    EXPECT_EQ(r.Go(0, 0), 0);
    ASSERT_FALSE(r.GetFehler().empty());
    EXPECT_NE(r.GetFehler().front().find("Seiten nacheinander blieben leer"), std::string::npos) << r.GetFehler().front();
    EXPECT_TRUE(std::filesystem::is_empty(m_Dir));
}

// A disk that fills while the PDF is written: the report fails with the reason, the file of that
// name from before stays as it was, and nothing half-written is left beside it.
TEST_F(Repalt, PdfCutShortByFullDiskFailsAndKeepsTheOldFile) {
    for (int i = 1; i <= 150; ++i) Zeile("Position " + std::to_string(i) + " Ende", std::to_string(i * 10));
    { std::ofstream(Pdf()) << "alte Datei\n"; }
    PrinterInfo pi;
    pi.m_PdfDatei = Pdf();
    TPrnVw vw(nullptr, &pi);
    trListKopfFussInfo kopf;
    kopf.m_Titel = "Erbschaftsteuerberechnung";
    ASSERT_EQ(vw.Init(&m_Liste, 10000, "Erbschaftsteuerberechnung", 0, 0, 0, 1, 4711, nullptr, 3, &kopf, 1), 0);
    int rc = -1;
    {
        kvtest::ScopedFileSizeLimit voll(4096);
        ASSERT_TRUE(voll.Gesetzt());
        rc = vw.Go(0, 0);
    }
    EXPECT_EQ(rc, 0);
    ASSERT_FALSE(vw.GetFehler().empty());
    EXPECT_NE(vw.GetFehler().back().find("kann nicht geschrieben werden"), std::string::npos) << vw.GetFehler().back();
    std::ifstream alt(Pdf());
    std::string inhalt;
    std::getline(alt, inhalt);
    EXPECT_EQ(inhalt, "alte Datei");
    std::vector<std::string> dateien;
    for (const auto& e : std::filesystem::directory_iterator(m_Dir)) dateien.push_back(e.path().filename().string());
    EXPECT_EQ(dateien, std::vector<std::string>{"liste.pdf"});
    // With room again the same list is written whole.
    ASSERT_EQ(Drucke(10000), 1);
    EXPECT_GE(PdfSeiten(Pdf()), 3);
}

struct VorlagenFall {
    const char* name;
    const char* text;
    const char* meldung;
};
class VorlagenFehler : public ::testing::TestWithParam<VorlagenFall> {};

KV_TEST_P(VorlagenFehler, AreRefusedWithLine) {
    RepTemplate t;
    std::string fehler;
    EXPECT_FALSE(RepTemplate::Parse(GetParam().text, "T", t, fehler));
    EXPECT_NE(fehler.find(GetParam().meldung), std::string::npos) << fehler;
}
KV_INSTANTIATE_TEST_SUITE_P(Repalt, VorlagenFehler,
                            kvtest::Values(VorlagenFall{"UnbekanntesWort", "seite A4\nfarbe rot\n", "Zeile 2: unbekanntes Wort"},
                                           VorlagenFall{"ZelleOhneObjekt", "zelle A 0 0 10 5\n", "Zeile 1: zelle vor dem ersten objekt"},
                                           VorlagenFall{"ObjektDoppelt", "objekt A zeile 5\nobjekt A zeile 5\n",
                                                        "Zeile 2: Objekt \"A\" doppelt"},
                                           VorlagenFall{"OffenesAnfuehrungszeichen", "objekt \"A zeile 5\n", "Anführungszeichen"},
                                           VorlagenFall{"NegativeHoehe", "objekt A zeile -5\n", "objekt braucht"},
                                           VorlagenFall{"RaenderZuGross", "rand 150 10 150 10\n", "Ränder"}),
                            [](const auto& info) { return std::string(info.param.name); });

// The line lists, the inheritance sheet and the gift sheet each print on a layout of their own
// name, built into the program with header and footer.
TEST(RepaltVorlage, BuiltInLayoutsOfTheListsAndSheets) {
    for (const char* name : {"Liste", "Berechnung", "SNKBerechnung"}) {
        std::string fehler;
        const std::unique_ptr<RepTemplate> t = RepTemplate::Load(name, fehler);
        ASSERT_NE(t, nullptr) << name << ": " << fehler;
        EXPECT_EQ(t->m_Name, name);
        EXPECT_NE(t->FindArt(RepObjArt::Kopf), nullptr) << name;
        EXPECT_NE(t->FindArt(RepObjArt::Fuss), nullptr) << name;
    }
    // A sheet print names its layout; without a name it is "Berechnung".
    TDataList liste;
    for (const char* name : {"SNKBerechnung", "Berechnung"}) {
        PrinterInfo pi;
        TPrnVw vw(nullptr, &pi);
        if (std::string(name) != "Berechnung") vw.SetVorlage(name);
        ASSERT_EQ(vw.Init(&liste, 0, "Test", 0, 0, 0, 0, 0, nullptr, 3, nullptr, 1), 0) << name;
        ASSERT_NE(vw.GetTemplate(), nullptr);
        EXPECT_EQ(vw.GetTemplate()->m_Name, name);
    }
}

TEST(RepaltVorlage, NamesWithPathsAreRefusedAndMissingTemplatesReported) {
    std::string fehler;
    EXPECT_EQ(RepTemplate::Load("../etc/passwd", fehler), nullptr);
    EXPECT_NE(fehler.find("Ungültiger Vorlagenname"), std::string::npos);
    EXPECT_EQ(RepTemplate::Load("GibtEsNicht", fehler), nullptr);
    EXPECT_NE(fehler.find("fehlt"), std::string::npos);
    kvtest::TempDir tmp("kvrepaltnie");
    PrinterInfo pi;
    pi.m_PdfDatei = tmp.Datei("nie-geschrieben.pdf");
    ZeilenReport r(&pi, 1);
    EXPECT_NE(r.Init("GibtEsNicht", 0, 0, 0, 0, 0, 3, nullptr, 1), 0);
    EXPECT_EQ(r.Go(0, 0), 0);
    EXPECT_FALSE(std::filesystem::exists(pi.m_PdfDatei));
}

// The fonts of a report's PDF as pdffonts (beside pdftotext) lists them: one line per font.
std::vector<std::string> PdfSchriften(const std::string& pdf) {
    QString programm = QString(PDFTOTEXT);
    programm.replace("pdftotext", "pdffonts");
    QProcess p;
    p.start(programm, {QString::fromStdString(pdf)});
    if (!p.waitForFinished(-1) || p.exitCode() != 0) return {};
    std::vector<std::string> zeilen;
    const QStringList alle = QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    for (qsizetype i = 2; i < alle.size(); ++i) zeilen.push_back(alle[i].toStdString());  // after the two heading lines
    return zeilen;
}

// The report's own PDF writer: its fonts are embedded subsets with a text map, so that every
// character drawn is found again in the text, and its pages have the template's size.
TEST_F(Repalt, PdfEmbedsItsFontsAndEveryCharacterIsFoundAgain) {
    const struct {
        const char* text;
        const char* betrag;
        const char* format;
    } zeilen[] = {
        {"Grundstück „Am Süßbach“ – § 13 Abs. 1 Nr. 4b ErbStG", "1.250.000 €", "Standard"},
        {"Ölgemälde, Æquivalenz ½ Anteil (Größe: 3 × 4 m²)", "-0,50", "Standard"},
        {"ÄÖÜ äöü ß ‰ ‚einfach‘ «Winkel» … Ende", "12", "ÜberschriftFett"},
        // A combining accent needs Qt's text layout: the line is drawn the long way, in the
        // same faces.
        {"Rene\u0301e Du\u0308rr, Anteil", "7", "Standard"},
    };
    for (const auto& z : zeilen) Zeile(z.text, z.betrag, z.format);
    ASSERT_EQ(Drucke(10000), 1);
    const std::string text = PdfText(Pdf());
    for (const auto& z : zeilen) {
        EXPECT_NE(text.find(z.text), std::string::npos) << z.text << "\n" << text;
        EXPECT_NE(text.find(z.betrag), std::string::npos) << z.betrag;
    }
    const std::vector<std::string> schriften = PdfSchriften(Pdf());
    ASSERT_EQ(schriften.size(), 2u);  // the template's face, regular and bold
    for (const std::string& s : schriften) EXPECT_NE(s.find("CID TrueType      Identity-H       yes yes yes"), std::string::npos) << s;
    EXPECT_EQ(PdfInfo(Pdf(), "Page size:"), "595 x 842 pts (A4)");
    EXPECT_EQ(PdfTitel(Pdf()), "Erbschaftsteuerberechnung");
}

}  // namespace

int main(int argc, char** argv) {
    // Test discovery runs the program without the test environment: never a real display.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
