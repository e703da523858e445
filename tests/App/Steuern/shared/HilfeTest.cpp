// The help as shipped: every window and dialog of both modules has its page in the help folder
// the program reads (build/modules/Hilfe), no link of a page leads nowhere and every page is
// reached from the contents, the instructions of both modules are PDF files there, and F1 and
// the "Hilfe" button of a dialog show the dialog's page in the help window (offscreen).
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <filesystem>
#include <fstream>
#include <map>
#include <queue>
#include <regex>
#include <set>
#include <sstream>

#include "Bewertungsform.h"
#include "ERBMainApp.h"
#include "PalvornAnleitungen.h"
#include "PdfText.h"
#include "QtApp.h"
#include "SteuerAnleitung.h"
#include "TempDir.h"
#include "ambrel_qt/Hilfe.h"
#include "ambrel_qt/QtDialogs.h"
#include "kavrel/SteuernHilfe.h"

namespace fs = std::filesystem;

namespace {

std::string Lies(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<fs::path> Dateien(const std::string& ordner, const std::string& endung) {
    std::vector<fs::path> r;
    for (const auto& e : fs::directory_iterator(ordner))
        if (e.path().extension() == endung) r.push_back(e.path());
    std::sort(r.begin(), r.end());
    return r;
}

// Every form file the modules load has its page: what it is for, its fields, its law, and what
// the program does not do there.
TEST(Hilfe, EveryFormOfBothModulesHasItsPage) {
    const std::vector<fs::path> formulare = Dateien(KV_FORMS_DIR, ".RRC");
    ASSERT_GT(formulare.size(), 80u);
    for (const fs::path& f : formulare) {
        SCOPED_TRACE(f.filename().string());
        const fs::path seite = fs::path(KV_HILFE_DIR) / CNHilfeseiteDesFormulars("*" + f.filename().string());
        ASSERT_TRUE(fs::is_regular_file(seite)) << seite;
        const std::string text = Lies(seite);
        for (const char* teil : {"<h1>", "<h2>Felder</h2>", "<h2>Rechtsgrundlage</h2>", "<h2>Was das Programm hier nicht tut</h2>"})
            EXPECT_NE(text.find(teil), std::string::npos) << teil;
    }
}

// Every field row of every page as built names the field and says more than that a value is
// shown: a row without a label, or whose content is only the generic sentence, fails.
TEST(Hilfe, EveryFieldRowNamesItsFieldAndSaysWhatBelongsThere) {
    const std::regex zeile("<tr><td>(.*?)</td><td>(.*?)</td></tr>");
    int zeilen = 0;
    for (const fs::path& p : Dateien(KV_HILFE_DIR, ".html")) {
        const std::string text = Lies(p);
        for (std::sregex_iterator it(text.begin(), text.end(), zeile), ende; it != ende; ++it) {
            ++zeilen;
            const std::string feld = (*it)[1], inhalt = (*it)[2];
            EXPECT_FALSE(feld.empty()) << p.filename() << ": Zeile ohne Namen: " << inhalt;
            EXPECT_EQ(inhalt.find("wird angezeigt (aus anderen Angaben übernommen)"), std::string::npos)
                << p.filename() << ": " << feld << " sagt nicht, woher der Wert kommt";
            EXPECT_FALSE(inhalt.empty()) << p.filename() << ": " << feld;
        }
    }
    EXPECT_GT(zeilen, 1500);
}

// The windows without a form file and the help files the modules name (contents of each module
// and law) have theirs too.
// Every valuation form (built from field tables, not form files) has its own page under its help
// key: what it is for, its law, what the program does not do, and every page and field of the
// form as the form labels it.
std::string Html(const std::string& s) {
    std::string r;
    for (char c : s) r += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : c == '"' ? "&quot;" : std::string(1, c);
    return r;
}

TEST(Hilfe, EveryValuationFormHasItsPageWithItsFieldsAsLabelled) {
    ASSERT_GE(bewertungsform::AlleFormen().size(), 17u);
    for (const bewertungsform::Form* form : bewertungsform::AlleFormen()) {
        SCOPED_TRACE(bewertungsform::Hilfeschluessel(*form));
        const fs::path seite = fs::path(KV_HILFE_DIR) / (bewertungsform::Hilfeschluessel(*form) + ".html");
        ASSERT_TRUE(fs::is_regular_file(seite)) << seite;
        const std::string text = Lies(seite);
        for (const char* teil : {"<h2>Felder</h2>", "<h2>Rechtsgrundlage</h2>", "<h2>Was das Programm hier nicht tut</h2>", "BewG"})
            EXPECT_NE(text.find(teil), std::string::npos) << teil;
        for (const bewertungsform::Seite& s : form->seiten) {
            EXPECT_NE(text.find(Html(std::string("Registerblatt „") + s.titel + "“")), std::string::npos) << s.titel;
            for (const bewertungsform::Feld& f : s.felder)
                EXPECT_NE(text.find("<td>" + Html(f.label) + "</td>"), std::string::npos) << f.label;
        }
    }
}

TEST(Hilfe, WindowsAndHelpFilesHaveTheirPages) {
    for (const std::string& seite : {std::string("index.html"), std::string("ERB_BERECHNUNG.html"), std::string("SNK_BERECHNUNG.html"),
                                     SteuernHilfeSeite("ERB2012.HLP"), SteuernHilfeSeite("ERB.HLP"), SteuernHilfeSeite("SCHENK12.HLP"),
                                     SteuernHilfeSeite("SchenkSt.HLP")})
        EXPECT_TRUE(fs::is_regular_file(fs::path(KV_HILFE_DIR) / seite)) << seite;
}

// Each link of each page names a file of the folder, and every page is reached from the
// contents by following links.
TEST(Hilfe, NoLinkLeadsNowhereAndEveryPageIsReached) {
    const std::regex href("href=\"([^\"#]*)(#[^\"]*)?\"");
    std::set<std::string> erreicht{"index.html"};
    std::queue<std::string> offen;
    offen.push("index.html");
    while (!offen.empty()) {
        const std::string seite = offen.front();
        offen.pop();
        const std::string text = Lies(fs::path(KV_HILFE_DIR) / seite);
        for (std::sregex_iterator it(text.begin(), text.end(), href), ende; it != ende; ++it) {
            const std::string ziel = (*it)[1];
            if (ziel.empty()) continue;  // an anchor of the same page
            EXPECT_TRUE(fs::is_regular_file(fs::path(KV_HILFE_DIR) / ziel)) << seite << " -> " << ziel;
            if (fs::path(ziel).extension() == ".html" && erreicht.insert(ziel).second) offen.push(ziel);
        }
    }
    for (const fs::path& p : Dateien(KV_HILFE_DIR, ".html")) EXPECT_TRUE(erreicht.count(p.filename().string())) << p.filename();
}

// The contents and every page name the pages by their titles, never by a form's file name (the
// contents once listed "(Formular BEW30241)" after each form).
TEST(Hilfe, PagesAreNamedByTheirTitlesNotByFormIds) {
    const std::regex verweis("<a href=\"[^\"]*\">([^<]*)</a>");
    const std::regex kennung("[A-Z][A-Z_]*[0-9][A-Z0-9_]*");
    for (const fs::path& p : Dateien(KV_HILFE_DIR, ".html")) {
        SCOPED_TRACE(p.filename().string());
        const std::string text = Lies(p);
        EXPECT_EQ(text.find("(Formular "), std::string::npos);
        for (std::sregex_iterator it(text.begin(), text.end(), verweis), ende; it != ende; ++it)
            EXPECT_FALSE(std::regex_match((*it)[1].str(), kennung)) << (*it)[0];
    }
}

// The instructions carry the fields of their forms, read from the form files at build time: a
// label of the form is in the PDF's text.
TEST(Hilfe, InstructionsListTheFieldsOfTheirForms) {
    const struct {
        const char* datei;
        const char* feld;  // a label of the form the instruction names
    } faelle[] = {
        {"Anleitung_zur_Erbschaftsteuererklaerung_Erb_10.PDF", "Familienstand"},
        {"Anleitung_zur_Schenkungsteuererklärung_Erb_15.PDF", "Die Felder des Formulars"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.datei);
        const std::string text = PdfText((fs::path(KV_HILFE_DIR) / f.datei).string());
        ASSERT_FALSE(text.empty());
        EXPECT_NE(text.find(f.feld), std::string::npos);
        EXPECT_TRUE(fs::is_regular_file(fs::path(KV_HILFE_DIR) / CNAnleitungsSeite(f.datei)));
    }
}

// The instructions of the work ids of both modules are our own PDF files in the help folder.
TEST(Hilfe, InstructionsOfBothModulesArePdfFiles) {
    std::set<std::string> dateien;
    for (unsigned long id : {1040ul, 1041ul, 1042ul, 1043ul, 1044ul, 1045ul, 1048ul})
        for (bool b2016 : {false, true}) dateien.insert(ERBMainApp::AnleitungDatei(id, b2016));
    for (unsigned long id : {1039ul, 1040ul, 1041ul, 1042ul, 1043ul, 1044ul, 1048ul})
        for (bool b2016 : {false, true}) dateien.insert(palvorn::AnleitungDatei(id, b2016));
    EXPECT_EQ(dateien.size(), 10u);  // the valuation annexes have one instruction for both modules
    for (const std::string& d : dateien) {
        SCOPED_TRACE(d);
        const fs::path pfad = fs::path(KV_HILFE_DIR) / d;
        ASSERT_TRUE(fs::is_regular_file(pfad));
        EXPECT_EQ(Lies(pfad).substr(0, 5), "%PDF-");
        EXPECT_NE(PdfText(pfad.string()).find("Anleitung"), std::string::npos);
    }
}

// --- the help window through real widgets ---

QApplication* App() { return kvtest::QtApp(); }

class HilfeFenster : public ::testing::Test {
protected:
    void SetUp() override {
        App();
        CNSetFormFolder(KV_FORMS_DIR);
        CNSetHilfeOrdner(KV_HILFE_DIR);
        // F1 as the program sets it up, also for a test that runs alone.
        CNRichteHilfetasteEin();
        UiService::Set(&m_Ui);
    }
    void TearDown() override {
        if (QWidget* f = CNHilfefenster()) f->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        CNSetHilfeOhneSeite(nullptr);
        UiService::Set(nullptr);
    }
    static std::string Gezeigt() {
        QTextBrowser* b = CNHilfeBrowser();
        return b && CNHilfefenster()->isVisible() ? b->source().fileName().toStdString() : std::string();
    }
    ScriptedUi m_Ui;
};

// F1 in a dialog, from the field that has the focus, and its "Hilfe" button: the dialog's page.
TEST_F(HilfeFenster, F1AndTheHelpButtonOfADialogShowItsPage) {
    for (const char* form : {"*4F.RRC", "*ERBALTER.RRC", "*SNK_AUSW_ERB.RRC", "*erwerb_1.RRC"}) {
        SCOPED_TRACE(form);
        CNDialog dlg(form, nullptr);
        ASSERT_TRUE(dlg.LoadForm(form)) << dlg.GetFormError();
        CNQtDialog fenster(dlg);
        fenster.setModal(true);
        fenster.show();
        fenster.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
        const std::string seite = CNHilfeseiteDesFormulars(form);
        QWidget* ziel = QApplication::focusWidget() ? QApplication::focusWidget() : &fenster;
        QTest::keyClick(ziel, Qt::Key_F1);
        EXPECT_EQ(Gezeigt(), seite);
        CNHilfefenster()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        auto* knopf = fenster.findChild<QPushButton*>("Hilfe");
        ASSERT_NE(knopf, nullptr);
        QTest::mouseClick(knopf, Qt::LeftButton);
        EXPECT_EQ(Gezeigt(), seite);
        CNHilfefenster()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        fenster.hide();
    }
    EXPECT_TRUE(m_Ui.m_Shown.empty());
}

// A window without a page: F1 asks what the program set (the host: the active module's help),
// else shows the contents.
TEST_F(HilfeFenster, F1WithoutAPageInFrontShowsTheContentsOrAsksTheHost) {
    QWidget leer;
    leer.show();
    leer.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&leer));
    QTest::keyClick(&leer, Qt::Key_F1);
    EXPECT_EQ(Gezeigt(), "index.html");
    ASSERT_NE(CNHilfefenster(), nullptr);
    CNHilfefenster()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    int gefragt = 0;
    CNSetHilfeOhneSeite([&] { ++gefragt; });
    leer.activateWindow();
    QTest::keyClick(&leer, Qt::Key_F1);
    EXPECT_EQ(gefragt, 1);
}

// The window's own links, back and forward, and the search within the page; a page that is not
// installed is said, and no window opens.
TEST_F(HilfeFenster, LinksHistoryAndSearchWithinThePage) {
    ASSERT_TRUE(CNZeigeHilfe("ERB_MB12_1.html"));
    QTextBrowser* b = CNHilfeBrowser();
    ASSERT_NE(b, nullptr);
    // A picture of a page for review.
    fs::create_directories(KV_ARTEFACTS_DIR);
    CNHilfefenster()->grab().save(QString::fromStdString(std::string(KV_ARTEFACTS_DIR) + "/hilfe.png"));
    ASSERT_TRUE(CNZeigeHilfe("4F.html"));
    b->setSource(b->source().resolved(QUrl("4F1.html")));
    EXPECT_EQ(Gezeigt(), "4F1.html");
    QTest::mouseClick(CNHilfefenster()->findChild<QPushButton*>("Zurueck"), Qt::LeftButton);
    EXPECT_EQ(Gezeigt(), "4F.html");
    QTest::mouseClick(CNHilfefenster()->findChild<QPushButton*>("Vorwaerts"), Qt::LeftButton);
    EXPECT_EQ(Gezeigt(), "4F1.html");
    QTest::mouseClick(CNHilfefenster()->findChild<QPushButton*>("Inhalt"), Qt::LeftButton);
    EXPECT_EQ(Gezeigt(), "index.html");

    auto* suche = CNHilfefenster()->findChild<QLineEdit*>("Suche");
    ASSERT_NE(suche, nullptr);
    QTest::keyClicks(suche, "Schenkungsteuer");
    QTest::keyClick(suche, Qt::Key_Return);
    EXPECT_EQ(b->textCursor().selectedText(), "Schenkungsteuer");
    suche->clear();
    QTest::keyClicks(suche, "gibt es nirgends");
    QTest::keyClick(suche, Qt::Key_Return);
    EXPECT_EQ(CNHilfefenster()->findChild<QLabel*>("Treffer")->text(), "nicht gefunden");
    CNHilfefenster()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_FALSE(CNZeigeHilfe("GIBTESNICHT.html"));
    EXPECT_EQ(CNHilfefenster(), nullptr);
    ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
    EXPECT_EQ(m_Ui.m_Shown[0],
              std::string("Die Hilfeseite \"GIBTESNICHT.html\" ist nicht installiert (Hilfeordner \"") + KV_HILFE_DIR + "\").");
}

// The search finds a word on every page: typed into the search field, Enter lists the pages that
// hold it; Down goes into the list, Enter on a page shows it at the word.
TEST_F(HilfeFenster, SearchOverAllPagesWithTheKeyboard) {
    ASSERT_TRUE(CNZeigeHilfe("index.html", true));
    auto* suche = CNHilfefenster()->findChild<QLineEdit*>("Suche");
    auto* liste = CNHilfefenster()->findChild<QListWidget*>("Suchergebnis");
    ASSERT_NE(suche, nullptr);
    ASSERT_NE(liste, nullptr);
    CNHilfefenster()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(CNHilfefenster()));
    EXPECT_TRUE(suche->hasFocus());
    // On the pensions' page, not on the contents shown.
    QTest::keyClicks(suche, "Hinterbliebenenrente");
    QTest::keyClick(suche, Qt::Key_Return);
    ASSERT_TRUE(liste->isVisible());
    ASSERT_GE(liste->count(), 1);
    std::set<std::string> gefunden;
    for (int i = 0; i < liste->count(); ++i) gefunden.insert(liste->item(i)->data(Qt::UserRole).toString().toStdString());
    EXPECT_TRUE(gefunden.count("4D_1.html"));
    EXPECT_FALSE(gefunden.count("index.html"));
    EXPECT_NE(CNHilfefenster()->findChild<QLabel*>("Treffer")->text().toStdString().find("nicht auf dieser"), std::string::npos);
    QTest::keyClick(suche, Qt::Key_Down);
    EXPECT_TRUE(liste->hasFocus());
    while (liste->currentItem()->data(Qt::UserRole).toString() != "4D_1.html" && liste->currentRow() + 1 < liste->count())
        QTest::keyClick(liste, Qt::Key_Down);
    QTest::keyClick(liste, Qt::Key_Return);
    EXPECT_EQ(Gezeigt(), "4D_1.html");
    EXPECT_EQ(CNHilfeBrowser()->textCursor().selectedText().toStdString(), "Hinterbliebenenrente");

    // A word on no page: said, and no list.
    suche->setFocus();
    suche->clear();
    QTest::keyClicks(suche, "Quxzwortnirgends");
    QTest::keyClick(suche, Qt::Key_Return);
    EXPECT_EQ(CNHilfefenster()->findChild<QLabel*>("Treffer")->text(), "nicht gefunden");
    EXPECT_FALSE(liste->isVisible());
    EXPECT_TRUE(m_Ui.m_Shown.empty());
}

// Without a PDF viewer, an instruction opens as its page in the help window: from the module's
// command and from a link of a help page.
TEST_F(HilfeFenster, InstructionsOpenInTheHelpWindowWithoutAViewer) {
    std::vector<std::string> versucht;
    CNSetPdfBetrachter([&](const std::string& pfad) {
        versucht.push_back(pfad);
        return false;
    });
    steueranleitung::SetzeBetrachter(nullptr);
    const std::string datei = "Anleitung_zur_Erbschaftsteuererklaerung_Erb_10.PDF";
    std::string fehler;
    EXPECT_TRUE(steueranleitung::Oeffne(KV_HILFE_DIR, datei, fehler)) << fehler;
    EXPECT_EQ(versucht, std::vector<std::string>{(fs::path(KV_HILFE_DIR) / datei).string()});
    EXPECT_EQ(Gezeigt(), "Anleitung_zur_Erbschaftsteuererklaerung_Erb_10.html");
    const std::string text = CNHilfeBrowser()->toPlainText().toStdString();
    EXPECT_NE(text.find("Anleitung zur Erbschaftsteuererklärung"), std::string::npos);
    EXPECT_NE(text.find("Standesamt, Nr. der Sterbeurkunde"), std::string::npos);

    ASSERT_TRUE(CNZeigeHilfe("SCHENK12.html"));
    emit CNHilfeBrowser()->anchorClicked(QUrl("Anleitung_zur_Anlage_Steuerentlastungen_Erb_15a.PDF"));
    EXPECT_EQ(Gezeigt(), "Anleitung_zur_Anlage_Steuerentlastungen_Erb_15a.html");
    EXPECT_EQ(versucht.size(), 2u);
    EXPECT_TRUE(m_Ui.m_Shown.empty());
    CNSetPdfBetrachter(nullptr);
}

// A desktop whose PDF query hangs counts as one without a viewer: the query is ended, not
// waited for, and the instruction opens as its page in the help window.
TEST_F(HilfeFenster, AHangingDesktopQueryIsEndedAndThePageShown) {
    kvtest::TempDir tmp("kvxdg");
    const fs::path ordner = tmp.Path();
    const fs::path pidDatei = ordner / "pid";
    {
        std::ofstream skript(ordner / "xdg-mime");
        skript << "#!/bin/sh\necho $$ > '" << pidDatei.string() << "'\nexec sleep 600\n";
    }
    fs::permissions(ordner / "xdg-mime", fs::perms::owner_all);
    const QByteArray alterPfad = qgetenv("PATH");
    qputenv("PATH", QByteArray::fromStdString(ordner.string()) + ":" + alterPfad);
    CNSetPdfBetrachter(nullptr);
    steueranleitung::SetzeBetrachter(nullptr);
    const std::string datei = "Anleitung_zur_Erbschaftsteuererklaerung_Erb_10.PDF";
    std::string fehler;
    const bool geoeffnet = steueranleitung::Oeffne(KV_HILFE_DIR, datei, fehler);
    qputenv("PATH", alterPfad);
    EXPECT_TRUE(geoeffnet) << fehler;
    EXPECT_EQ(Gezeigt(), "Anleitung_zur_Erbschaftsteuererklaerung_Erb_10.html");
    std::ifstream in(pidDatei);
    pid_t pid = 0;
    ASSERT_TRUE(in >> pid);
    EXPECT_NE(::kill(pid, 0), 0) << "the query still runs";
}

}  // namespace

// The contents and every list of pages name each entry so that it can be told from the others:
// pages sharing a title (the versions of a form) say what each is for.
TEST(Hilfe, NoListOfPagesNamesTwoEntriesAlike) {
    const std::regex eintrag("<li><a href=\"[^\"]*\">([^<]*)</a></li>");
    for (const fs::path& p : Dateien(KV_HILFE_DIR, ".html")) {
        const std::string text = Lies(p);
        for (size_t ab = 0; (ab = text.find("<ul>\n", ab)) != std::string::npos;) {
            const size_t ende = text.find("</ul>", ab);
            const std::string kSiehe = "<h2>Siehe auch</h2>\n";  // links a page chose, not a list of pages
            const bool siehe = ab >= kSiehe.size() && text.compare(ab - kSiehe.size(), kSiehe.size(), kSiehe) == 0;
            const std::string liste = text.substr(ab, ende - ab);
            ab = ende;
            if (siehe) continue;
            std::map<std::string, int> namen;
            for (auto it = std::sregex_iterator(liste.begin(), liste.end(), eintrag); it != std::sregex_iterator(); ++it)
                EXPECT_EQ(++namen[(*it)[1].str()], 1) << p.filename() << ": " << (*it)[1].str();
        }
    }
}
