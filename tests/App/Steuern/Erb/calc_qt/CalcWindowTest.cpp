// The calculation window of a golden case (spouse and child, 2005: the sheet of the golden sheet
// test) on the offscreen platform: panes, expand and collapse, commands, recompute; the sheet and
// the hints as PDF with their lines in order, page breaks and page numbers.
#include <QApplication>
#include <QMenu>
#include <QScrollBar>
#include <QSplitter>
#include <QToolBar>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "CalcTestSupport.h"
#include "PdfText.h"
#include "QuemCalcFrame.h"
#include "mfc/UiService.h"

namespace {

class CalcWindow : public CalcTest {
protected:
    void SetUp() override {
        CalcTest::SetUp();
        UiService::Set(&m_Ui);
    }
    void TearDown() override {
        UiService::Set(nullptr);
        CalcTest::TearDown();
    }
    // Golden case 2 of the golden sheets: spouse 1/2 and child 1/2, 05.05.2005.
    void Fall() {
        Datum(2005, 5, 5);
        Erbe("Witwe", "Inge", 1, 2, 0);
        Erbe("Kind", "Ben", 1, 2, 1);
        Bank("Girokonto", 700000);
        quemcalc::NeueZeile(Alt(), Alt().m_objSetERBSteuerschulden, "Einkommensteuer 2004", 20000);
        quemcalc::NeuesSt1Item(Alt(), St1().m_odHausrat, "Hausrat", 50000);
        Rechne();
    }
    CQuemCalcDienste Dienste() {
        CQuemCalcDienste d;
        d.m_MandantenNr = [] { return 4711u; };
        d.m_MandantenName = [] { return std::string("Muster, Erika"); };
        d.m_AlternativenName = [] { return std::string("Standard"); };
        d.m_AlleProjektansichtenAktualisieren = [this] {
            ++m_nAktualisiert;
            return true;
        };
        return d;
    }
    static void Bild(QWidget& w, const std::string& name) {
        std::filesystem::create_directories(KV_ARTEFACTS_DIR);
        QApplication::processEvents();
        EXPECT_TRUE(w.grab().save(QString::fromStdString(std::string(KV_ARTEFACTS_DIR) + "/" + name)));
    }
    // Number of lines of the list, with sub-lines when `lang`.
    static int Zeilen(const TDataList& l, bool lang) {
        int n = 0;
        std::function<void(const TLineWithFormatter*)> zaehle = [&](const TLineWithFormatter* z) {
            ++n;
            if (lang)
                for (int i = 0; i < z->GetSubCount(); ++i) zaehle(z->GetSub(i));
        };
        for (int i = 0; i < l.GetCount(); ++i) zaehle(l.Get(i));
        return n;
    }
    std::string Pdf(const std::string& name) const { return m_Dir + "/" + name; }
    ERBVorschenk* Vorschenkung(ERBErben* erbe, PtDate datum, double wert, double freibetrag, double steuer) {
        MapBase* m = nullptr;
        EXPECT_EQ(Alt().m_objSetERBVorschenk.CreateNewMap(m, true, false), 0);
        auto* v = static_cast<ERBVorschenk*>(m);
        v->m_Bezeichnung = "Schenkung";
        v->m_Erwerb = datum;
        v->m_Steuerwert = wert;
        v->m_Freibetrag = freibetrag;
        v->m_ErbStBezahlt = steuer;
        v->m_odERBErben.SetReference(erbe);
        return v;
    }

    ScriptedUi m_Ui;
    int m_nAktualisiert = 0;
};

TEST_F(CalcWindow, RendersSheetAndHintsAndExpandsAndCollapses) {
    Fall();
    CQuemCalcChildWnd w(&Doc(), Dienste());
    w.resize(900, 700);
    w.show();
    ASSERT_NE(w.GetSplitter(), nullptr);
    EXPECT_EQ(w.GetSplitter()->orientation(), Qt::Vertical);
    EXPECT_EQ(w.GetSplitter()->widget(0), w.GetSheetView());
    EXPECT_EQ(w.GetSplitter()->widget(1), w.GetErrorView());
    // The full sheet first: every line with its sub-lines.
    const int lang = Zeilen(Doc().m_Berechnung, true), kurz = Zeilen(Doc().m_Berechnung, false);
    ASSERT_LT(kurz, lang);
    EXPECT_TRUE(w.GetSheetView()->IstLang());
    EXPECT_EQ(w.GetSheetView()->Anzeige().count(), lang);
    EXPECT_EQ(w.GetErrorView()->Anzeige().count(), Zeilen(Doc().m_Hinweise, true));
    EXPECT_GT(w.GetErrorView()->Anzeige().count(), 0);
    Bild(w, "berechnungsfenster_lang.png");

    EXPECT_TRUE(w.OnCommand(ID_QUEM_ANZEIGE));
    EXPECT_FALSE(w.GetSheetView()->IstLang());
    EXPECT_EQ(w.GetSheetView()->Anzeige().count(), kurz);
    // The acquirer headings and results stay; the asset workings go.
    auto texte = [&] {
        std::vector<std::string> t;
        for (int i = 0; i < w.GetSheetView()->Anzeige().count(); ++i)
            t.push_back(w.GetSheetView()->Anzeige().item(i)->text().toStdString());
        return t;
    };
    auto hat = [&](const std::string& teil) {
        for (const auto& s : texte())
            if (s.find(teil) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(hat("Zu entrichtende Erbschaftsteuer  14.278"));
    EXPECT_TRUE(hat("2. Erwerber: Kind, Ben"));
    Bild(w, "berechnungsfenster_kurz.png");
    EXPECT_TRUE(w.OnCommand(ID_QUEM_ANZEIGE));
    EXPECT_EQ(w.GetSheetView()->Anzeige().count(), lang);
    EXPECT_TRUE(hat("Girokonto  350.000"));
}

TEST_F(CalcWindow, ToolbarMenuTreeAndCommandBarsAreThoseOfTheWindow) {
    Fall();
    CQuemCalcChildWnd w(&Doc(), Dienste());
    std::vector<std::string> menu;
    for (QAction* a : w.GetMenu()->actions())
        if (!a->isSeparator()) menu.push_back(a->text().toStdString());
    EXPECT_EQ(menu, (std::vector<std::string>{"A&nzeige kurz/lang", "Wordausgabe &kurz", "Wordausgabe &lang", "&Druck", "&Hinweisdruck",
                                              "Neu &berechnen", "Druck&vorschau", "Als &PDF speichern..."}));
    CTMenuTreeItem baum;
    w.GetSheetView()->OnGetMenuTree(baum);
    EXPECT_EQ(baum.m_Text, "Menu");
    EXPECT_EQ(baum.m_nId, 1u);
    std::vector<unsigned> ids;
    for (const auto& k : baum.m_Kinder) ids.push_back(k.m_nId);
    EXPECT_EQ(ids, (std::vector<unsigned>{32911, 32912, 32913, 32924, 32923, 32915}));
    // The tool bar: short/long, a separator, document export, print (then the window's extras).
    std::vector<unsigned> leiste;
    for (QAction* a : w.GetToolbar()->actions())
        if (a->isSeparator())
            leiste.push_back(0);
        else if (a->data().isValid())
            leiste.push_back(a->data().toUInt());
    ASSERT_GE(leiste.size(), 5u);
    EXPECT_EQ(std::vector<unsigned>(leiste.begin() + 1, leiste.begin() + 5), (std::vector<unsigned>{32911, 0, 32912, 57607}));

    struct Fall {
        bool embedded;
        unsigned wordBild, druckBild;
    };
    for (Fall f : {Fall{false, 10042, 10005}, Fall{true, 1040, 1005}}) {
        CQuemCalcDienste d = Dienste();
        d.m_bEmbedded = f.embedded;
        CQuemCalcView v(&Doc(), &d);
        auto e = v.OnGetToolbarIds();
        ASSERT_EQ(e.size(), 4u);
        EXPECT_EQ(e[0].m_nImage, 10097u);
        EXPECT_EQ(e[0].m_nId, 32915u);
        EXPECT_EQ(e[1].m_nImage, f.wordBild);
        EXPECT_EQ(e[1].m_nId, 32913u);
        EXPECT_TRUE(e[1].m_bBeginGroup);
        EXPECT_EQ(e[2].m_nImage, f.druckBild);
        EXPECT_EQ(e[2].m_nId, 32924u);
        EXPECT_FALSE(e[2].m_bBeginGroup);
        EXPECT_EQ(e[3].m_nImage, 10098u);
        EXPECT_EQ(e[3].m_nId, 32911u);
    }
}

TEST_F(CalcWindow, RecomputeRefreshesTheProjectFirstThenBothPanes) {
    Fall();
    CQuemCalcChildWnd w(&Doc(), Dienste());
    const int vorher = w.GetSheetView()->Anzeige().count();
    Bank("Tagesgeld", 100000);
    quemcalc::VerteileAlle(Alt());
    EXPECT_TRUE(w.OnCommand(ID_QUEM_NEU_BERECHNEN));
    EXPECT_EQ(m_nAktualisiert, 1);
    EXPECT_GT(w.GetSheetView()->Anzeige().count(), vorher);
    EXPECT_TRUE(HatZeile("Tagesgeld | 50.000"));
}

// The sheet as PDF: the lines in the order of the sheet, amounts beside their labels, each
// acquirer on a page of its own (the page-break line), pages numbered.
TEST_F(CalcWindow, SheetPdfHoldsTheLinesInOrderWithPageNumbers) {
    Fall();
    CQuemCalcChildWnd w(&Doc(), Dienste());
    ASSERT_EQ(w.GetSheetView()->OnPdf(Pdf("berechnung.pdf")), 1);
    std::filesystem::create_directories(KV_ARTEFACTS_DIR);
    std::filesystem::copy_file(Pdf("berechnung.pdf"), std::string(KV_ARTEFACTS_DIR) + "/berechnung.pdf",
                               std::filesystem::copy_options::overwrite_existing);
    const std::string text = PdfText(Pdf("berechnung.pdf"));
    std::string fehlt;
    EXPECT_TRUE(InReihenfolge(text,
                              {"Erbschaftsteuerberechnung",
                               "Mandant 4711 Muster, Erika",
                               "1. Erwerber: Witwe, Inge",
                               "Erbanteil: 1 / 2",
                               "Girokonto",
                               "350.000",
                               "Hausrat",
                               "25.000",
                               "Einkommensteuer 2004",
                               "10.000",
                               "Erwerb insgesamt",
                               "334.850",
                               "persönlicher Freibetrag",
                               "-307.000",
                               "Zu entrichtende Erbschaftsteuer",
                               "0",
                               "Seite 1",
                               "2. Erwerber: Kind, Ben",
                               "persönlicher Freibetrag",
                               "-205.000",
                               "Gerundet auf 100 Euro",
                               "129.800",
                               "Erbschaftsteuer auf Gesamterwerb",
                               "14.278",
                               "Zu entrichtende Erbschaftsteuer",
                               "14.278",
                               "Seite 2"},
                              &fehlt))
        << "fehlt: " << fehlt << "\n"
        << text;
    EXPECT_EQ(PdfSeiten(Pdf("berechnung.pdf")), 2);
    EXPECT_EQ(PdfTitel(Pdf("berechnung.pdf")), "Erbschaftsteuerberechnung");  // also the preview's and print queue's name
    EXPECT_EQ(PdfText(Pdf("berechnung.pdf"), 1).find("Kind, Ben"), std::string::npos);
    // The short sheet leaves the workings out.
    w.OnCommand(ID_QUEM_ANZEIGE);
    ASSERT_EQ(w.GetSheetView()->OnPdf(Pdf("kurz.pdf")), 1);
    const std::string kurz = PdfText(Pdf("kurz.pdf"));
    EXPECT_NE(kurz.find("Berechnung kurz"), std::string::npos);
    EXPECT_NE(kurz.find("Zu entrichtende Erbschaftsteuer"), std::string::npos);
    EXPECT_EQ(kurz.find("Einkommensteuer 2004"), std::string::npos);
}

// The hints wrap at the pane's width: no sideways scrolling, a long hint over several lines.
TEST_F(CalcWindow, HintsWrapInTheWindow) {
    Fall();
    CQuemCalcChildWnd w(&Doc(), Dienste());
    w.resize(420, 700);
    w.show();
    QApplication::processEvents();
    TMDataView& hinweise = w.GetErrorView()->Anzeige();
    ASSERT_GT(hinweise.count(), 0);
    EXPECT_TRUE(hinweise.IsUmbrechen());
    EXPECT_LE(hinweise.GetHorizontalExtent(), hinweise.viewport()->width());
    EXPECT_EQ(hinweise.horizontalScrollBar()->maximum(), 0);
    int hoechste = 0;
    for (int i = 0; i < hinweise.count(); ++i) hoechste = std::max(hoechste, hinweise.visualItemRect(hinweise.item(i)).height());
    EXPECT_GT(hoechste, 2 * hinweise.fontMetrics().height()) << "kein Hinweis geht über mehrere Zeilen";
    // The sheet keeps its columns and scrolls instead.
    EXPECT_FALSE(w.GetSheetView()->Anzeige().IsUmbrechen());
}

// "Wordausgabe kurz" writes the short sheet, "lang" the full one; the save dialogs propose a name
// and a name without ending gets the ending of the filter chosen.
TEST_F(CalcWindow, DocumentExportShortOrLongAndSaveDialogsProposeNameAndEnding) {
    Fall();
    std::vector<std::pair<std::string, bool>> ausgaben;
    CQuemCalcDienste d = Dienste();
    d.m_Dokumentausgabe = [&](const std::string& datei, bool lang) {
        ausgaben.emplace_back(datei, lang);
        return 0;
    };
    CQuemCalcChildWnd w(&Doc(), std::move(d));
    struct Fall {
        unsigned m_nBefehl;
        std::string m_Eingabe;
        int m_nFilter;  // 0 OpenDocument, 1 Word
        std::string m_Datei, m_Vorschlag;
        bool m_bLang;
    };
    const Fall faelle[] = {
        {ID_QUEM_WORD_KURZ, Pdf("blatt"), 1, Pdf("blatt.docx"), "Erbschaftsteuerberechnung kurz.odt", false},
        {ID_QUEM_WORD_LANG, Pdf("blatt"), 0, Pdf("blatt.odt"), "Erbschaftsteuerberechnung.odt", true},
        {ID_QUEM_WORD_LANG, Pdf("blatt.DOCX"), 0, Pdf("blatt.DOCX"), "Erbschaftsteuerberechnung.odt", true},
    };
    for (const Fall& f : faelle) {
        ausgaben.clear();
        m_Ui.m_Vorschlaege.clear();
        m_Ui.m_Files = {f.m_Eingabe};
        m_Ui.m_FilterWahl = {f.m_nFilter};
        ASSERT_TRUE(w.OnCommand(f.m_nBefehl));
        ASSERT_EQ(ausgaben.size(), 1u) << f.m_Eingabe;
        EXPECT_EQ(ausgaben[0], std::make_pair(f.m_Datei, f.m_bLang));
        EXPECT_EQ(m_Ui.m_Vorschlaege, std::vector<std::string>{f.m_Vorschlag});
    }
    m_Ui.m_Vorschlaege.clear();
    m_Ui.m_Files = {Pdf("blatt")};
    ASSERT_TRUE(w.OnCommand(ID_QUEM_PDF));
    EXPECT_EQ(m_Ui.m_Vorschlaege, std::vector<std::string>{"Erbschaftsteuerberechnung.pdf"});
    EXPECT_TRUE(std::filesystem::exists(Pdf("blatt.pdf")));
}

// A PDF or document saved from the window says in the status line where it went; one that was
// not written says nothing of the kind (and why it failed).
TEST_F(CalcWindow, SavingSaysWhereTheFileWentOnlyWhenItWasWritten) {
    Fall();
    int dokumentRc = 0;
    CQuemCalcDienste d = Dienste();
    d.m_Dokumentausgabe = [&](const std::string&, bool) { return dokumentRc; };
    CQuemCalcChildWnd w(&Doc(), std::move(d));
    struct Fall {
        unsigned m_nBefehl;
        std::string m_Datei;
        int m_nDokumentRc;
        std::string m_Status;  // empty: no note
    };
    const std::string ohneOrdner = Pdf("fehlt") + "/blatt.pdf";
    const Fall faelle[] = {
        {ID_QUEM_PDF, Pdf("gespeichert.pdf"), 0, "Berechnung als PDF gespeichert: " + Pdf("gespeichert.pdf")},
        {ID_QUEM_PDF, ohneOrdner, 0, ""},
        {ID_QUEM_WORD_LANG, Pdf("blatt.odt"), 0, "Berechnung gespeichert: " + Pdf("blatt.odt")},
        {ID_QUEM_WORD_KURZ, Pdf("kurz.odt"), 1, ""},
    };
    for (const Fall& f : faelle) {
        m_Ui.m_Status.clear();
        m_Ui.m_Shown.clear();
        m_Ui.m_Files = {f.m_Datei};
        dokumentRc = f.m_nDokumentRc;
        ASSERT_TRUE(w.OnCommand(f.m_nBefehl));
        if (f.m_Status.empty()) {
            EXPECT_TRUE(m_Ui.m_Status.empty()) << f.m_Datei << ": " << m_Ui.m_Status.front();
        } else {
            EXPECT_EQ(m_Ui.m_Status, std::vector<std::string>{f.m_Status});
        }
        // The PDF that could not be written says why.
        if (f.m_Datei == ohneOrdner) {
            ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
            EXPECT_EQ(m_Ui.m_Shown[0].rfind("Das Speichern als PDF ist fehlgeschlagen", 0), 0u) << m_Ui.m_Shown[0];
            EXPECT_FALSE(std::filesystem::exists(ohneOrdner));
        }
    }
}

// Every page of the sheet names the case and counts the pages; its words can be searched for (no
// ligature glyph in "Steuerpflichtiger").
TEST_F(CalcWindow, EveryPageNamesTheCaseAndCountsThePages) {
    Fall();
    CQuemCalcDienste d = Dienste();
    d.m_Fallangaben = [] {
        return std::vector<std::string>{"Erblasser: Muster, Max",          "Todestag: 05.05.2005", "",
                                        "Kanzlei: Steuerkanzlei Beispiel", "Finanzamt: München",   "Steuernummer: 143/123/45678"};
    };
    PrinterInfo pi;
    pi.m_PdfDatei = Pdf("kopf.pdf");
    ASSERT_EQ(QuemDruckeBerechnung(Doc(), &pi, true, 0, PtDate(2024, 1, 31), d), 1);
    ASSERT_EQ(PdfSeiten(pi.m_PdfDatei), 2);
    for (int s = 1; s <= 2; ++s) {
        const std::string seite = PdfText(pi.m_PdfDatei, s);
        for (const char* angabe :
             {"Mandant 4711 Muster, Erika", "Erblasser: Muster, Max", "Todestag: 05.05.2005", "Erklärungsalternative: Standard",
              "Kanzlei: Steuerkanzlei Beispiel", "Finanzamt: München", "Steuernummer: 143/123/45678"})
            EXPECT_NE(seite.find(angabe), std::string::npos) << "Seite " << s << ": " << angabe << "\n" << seite;
        EXPECT_NE(seite.find("Seite " + std::to_string(s) + " von 2"), std::string::npos) << seite;
        EXPECT_NE(seite.find("Steuerpflichtiger Erwerb"), std::string::npos) << seite;
    }
    // A case without client and tax office: no label stands alone.
    CQuemCalcDienste leer;
    pi.m_PdfDatei = Pdf("ohne.pdf");
    ASSERT_EQ(QuemDruckeBerechnung(Doc(), &pi, true, 0, PtDate(2024, 1, 31), leer), 1);
    const std::string ohne = PdfText(pi.m_PdfDatei);
    for (const char* label : {"Mandant", "Finanzamt", "Steuernummer", "Kanzlei", "Erklärungsalternative"})
        EXPECT_EQ(ohne.find(label), std::string::npos) << label;
}

// One right edge per amount column, whatever the kind of line: the sub-amounts of the workings,
// the rates, the lines of the § 14 ErbStG block and the totals, plain or bold. A label runs on
// over the columns its line leaves empty (it stays on the amount's line) and wraps before its
// amount. Case: a child,
// 15.03.2020, bank 500.000, two earlier gifts (one just outside ten years).
TEST_F(CalcWindow, AmountsOfEveryLineKindShareTheirColumnsRightEdge) {
    Datum(2020, 3, 15);
    ERBErben* k = Erbe("Kind", "Ben", 1, 1, 1);
    Bank("Girokonto", 500000);
    Vorschenkung(k, PtDate(2010, 3, 15), 80000, 80000, 0);
    ERBVorschenk* innen = Vorschenkung(k, PtDate(2010, 3, 16), 500000, 400000, 19800);
    innen->m_FreibetragVorerwerb = 80000;
    Rechne();
    PrinterInfo pi;
    pi.m_PdfDatei = Pdf("kanten.pdf");
    ASSERT_EQ(QuemDruckeBerechnung(Doc(), &pi, true, 0, PtDate(2024, 1, 31), Dienste()), 1);
    struct Fall {
        const char* m_Zeile;  // label and amount as the line reads
        int m_nSpalte;        // the sheet's column of the amount (2 to 5)
    };
    const Fall faelle[] = {
        {"Fiktiver Steuersatz 11 %", 2},  // the § 14 block's rate
        {"Frühere Erwerbe § 14 ErbStG 500.000", 3},
        {"Persönlicher Freibetrag (max. beim Vorerwerb verbrauchter FB) -320.000", 3},  // a long label         // the § 14 block
        {"Fiktive Erbschaftsteuer 19.800", 3},                                          // its tax
        {"Davon älter als 10 Jahre 80.000", 3},                                         // its earlier gifts
        {"Girokonto 500.000", 4},                                                       // a sub-line's amount
        {"Erbfallkosten 10.300", 4},                                                    // a debt of the workings
        {"Anrechenbare SchenkSt 19.800", 4},                                            // the § 14 block's result
        {"Individueller Steuersatz 15 %", 4},                                           // the rate
        {"Anteiliger Wert der hinterlassenen Vermögenswerte 500.000", 5},               // a total
        {"Erwerb insgesamt 989.700", 5},                                                // bold total
        {"Erbschaftsteuer auf Gesamterwerb 88.455", 5},                                 // the tax
        {"Zu entrichtende Erbschaftsteuer 68.655", 5},                                  // the result
    };
    std::vector<PdfZeile> zeilen;
    for (int s = 1; s <= PdfSeiten(pi.m_PdfDatei); ++s)
        for (const PdfZeile& z : PdfZeilen(pi.m_PdfDatei, s)) zeilen.push_back(z);
    std::string alle;
    for (const PdfZeile& z : zeilen) alle += z.m_Text + " @" + std::to_string(z.m_dRechts) + "\n";
    std::map<int, double> kante;
    for (const Fall& f : faelle) {
        const auto it = std::find_if(zeilen.begin(), zeilen.end(), [&](const PdfZeile& z) { return z.m_Text == f.m_Zeile; });
        ASSERT_NE(it, zeilen.end()) << f.m_Zeile << "\n" << alle;
        const auto [k, neu] = kante.emplace(f.m_nSpalte, it->m_dRechts);
        if (!neu) {
            EXPECT_NEAR(it->m_dRechts, k->second, 0.3) << f.m_Zeile;
        }
    }
    // The columns stand apart, left to right, the last at the right margin (15 mm = 42.5 pt).
    for (int c = 3; c <= 5; ++c) EXPECT_GT(kante[c], kante[c - 1] + 20) << c;
    EXPECT_NEAR(kante[5], 595.3 - 42.5, 1.5);
}

TEST_F(CalcWindow, HintsPdfHasItsOwnTitle) {
    Fall();
    CQuemCalcDienste d = Dienste();
    ASSERT_EQ(QuemDruckeHinweise(
                  Doc(),
                  [&] {
                      static PrinterInfo pi;
                      pi.m_PdfDatei = Pdf("hinweise.pdf");
                      return &pi;
                  }(),
                  PtDate(2024, 1, 31), d),
              1);
    std::filesystem::copy_file(Pdf("hinweise.pdf"), std::string(KV_ARTEFACTS_DIR) + "/berechnungshinweise.pdf",
                               std::filesystem::copy_options::overwrite_existing);
    const std::string text = PdfText(Pdf("hinweise.pdf"));
    EXPECT_TRUE(
        InReihenfolge(text, {"Hinweise zur Erbschaftsteuerberechnung", "31.01.2024", "Berechnungshinweise", "§ 22 ErbStG", "Seite 1"}))
        << text;
    EXPECT_EQ(PdfTitel(Pdf("hinweise.pdf")), "Erbschaftsteuerberechnung");
}

// A sheet longer than a page: the page-full protocol moves the first line that no longer fits to
// the next page; every account line is printed once, in order, and every page is numbered.
TEST_F(CalcWindow, LongSheetBreaksAcrossPages) {
    Datum(2012, 3, 1);
    Erbe("Kind", "Anna", 1, 1, 1);
    for (int i = 1; i <= 90; ++i) Bank(("Konto Nr. " + std::to_string(1000 + i)).c_str(), 1000.0 * i);
    Rechne();
    PrinterInfo pi;
    pi.m_PdfDatei = Pdf("lang.pdf");
    ASSERT_EQ(QuemDruckeBerechnung(Doc(), &pi, true, 0, PtDate(), Dienste()), 1);
    const int seiten = PdfSeiten(Pdf("lang.pdf"));
    ASSERT_GE(seiten, 2);
    std::vector<std::string> konten;
    for (int i = 1; i <= 90; ++i) konten.push_back("Konto Nr. " + std::to_string(1000 + i));
    const std::string text = PdfText(Pdf("lang.pdf"));
    std::string fehlt;
    EXPECT_TRUE(InReihenfolge(text, konten, &fehlt)) << fehlt;
    for (int s = 1; s <= seiten; ++s) EXPECT_NE(PdfText(Pdf("lang.pdf"), s).find("Seite " + std::to_string(s)), std::string::npos);
    // No account printed twice.
    for (const std::string& k : konten) EXPECT_EQ(text.find(k), text.rfind(k)) << k;
}

}  // namespace

int main(int argc, char** argv) {
    // Test discovery runs the program without the test environment: never a real display.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
