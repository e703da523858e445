// The head of a plot's determination ("Feststellung des Grundbesitzwerts") in its window, driven
// with the keyboard: what the frame of every valuation form does (open from command, work id and
// tree; choose, new, delete; compute; OK stores all, Abbrechen nothing; bad input; read-only).
#include <QAbstractItemView>
#include <QComboBox>
#include <QMdiSubWindow>
#include <QTabBar>

#include "BewertungsFensterFixture.h"
#include "PdfText.h"
#include "QuemBefehlIds.h"
#include "Tabellentest.h"

namespace {
using bewertungsform::FeldId;
// Page 1 of the head: office, file number, unit-value file number, object, share.
const int kFinanzamt = FeldId(1, 0), kAktenzeichen = FeldId(1, 1), kZaehler = FeldId(1, 4), kNenner = FeldId(1, 5);

class FeststellungFensterTest : public BewertungsFensterTest {};

TEST_F(FeststellungFensterTest, TypedShareIsComputedAndStoredWithTheProject) {
    ERBSNKBBW2* g = GespeichertesGrundstueck(300000);
    CBewertungsFenster* f = Oeffne(ERBSNKBefehl::Grundbesitzwert);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Satz(), g);
    EXPECT_EQ(m_pApp->m_pAktBBW2, g);
    EXPECT_EQ(f->findChild<QComboBox*>("Auswahl")->currentText().toStdString(), "1. Grundstück: 10115 Leipzig, Hauptstraße 1");
    Tippe(f->Formular(), kFinanzamt, "Leipzig I");
    Tippe(f->Formular(), kAktenzeichen, "231/123/45678");
    Tippe(f->Formular(), kZaehler, "1");
    Tippe(f->Formular(), kNenner, "2");
    // Alt+B computes: the plot's value given by hand, 300.000 EUR; the heir's item takes the
    // determined half, 150.000 EUR.
    Klicke(f, "Berechnen");
    EXPECT_NE(f->Ergebnistext().find("Ermittelter Wert: 300.000,00 EUR"), std::string::npos) << f->Ergebnistext();
    EXPECT_NE(f->Ergebnistext().find("Wert des Vermögensgegenstands (Anteil): 150.000,00"), std::string::npos) << f->Ergebnistext();
    Klicke(f, "OK");
    EXPECT_TRUE(m_Mdi.m_Mdi.subWindowList().empty());
    EXPECT_EQ(m_Ui.m_Status.back(), "Gespeichert.");

    ERBStErklAlternative* alt = WiederGeoeffnet();
    auto plot = alt->m_objSetERBBBW2.Fetch(0);
    ASSERT_TRUE(plot);
    ASSERT_NE(plot->m_pobjERBSNKBBW1, nullptr);
    EXPECT_EQ(plot->m_pobjERBSNKBBW1->m_Finanzamt.Str(), "Leipzig I");
    EXPECT_EQ(plot->m_pobjERBSNKBBW1->m_Aktenzeichen.Str(), "231/123/45678");
    EXPECT_EQ(plot->m_pobjERBSNKBBW1->m_Zaehler, 1);
    EXPECT_EQ(plot->m_pobjERBSNKBBW1->m_Nenner, 2);
    EXPECT_DOUBLE_EQ(Gegenstandswert(&*plot), 150000);
    EXPECT_DOUBLE_EQ(alt->m_GVWertInland, 150000);
}

TEST_F(FeststellungFensterTest, CancelAfterComputingLeavesFileAndRecordsAsTheyWere) {
    ERBSNKBBW2* g = GespeichertesGrundstueck(300000);
    const std::string vorher = Dateiinhalt();
    CBewertungsFenster* f = Oeffne(ERBSNKBefehl::Grundbesitzwert);
    ASSERT_NE(f, nullptr);
    Tippe(f->Formular(), kZaehler, "1");
    Tippe(f->Formular(), kNenner, "4");
    Klicke(f, "Berechnen");
    EXPECT_NE(f->Ergebnistext().find("75.000,00"), std::string::npos) << f->Ergebnistext();
    // Escape in a field asks first, the input not being stored; "Nein" cancels the window.
    f->Formular()->ItemWidget(kFinanzamt)->setFocus();
    const size_t meldungen = m_Ui.m_Shown.size();
    m_Ui.m_Answers.push_back(IDNO);
    Taste(Qt::Key_Escape);
    EXPECT_EQ(m_Ui.m_Shown.size(), meldungen + 1);
    EXPECT_TRUE(m_Mdi.m_Mdi.subWindowList().empty());
    EXPECT_EQ(Dateiinhalt(), vorher);
    EXPECT_EQ(g->m_pobjERBSNKBBW1->m_Nenner, 0);
    EXPECT_DOUBLE_EQ(Gegenstandswert(g), 300000);
}

// Escape on a form whose input is not stored, or its window closed: the question names the form
// and has "Ja" (store, as OK), "Nein" (drop, as Abbrechen) and "Abbrechen" (the form stays with
// the input); Enter answers "Ja", which loses nothing. Escape on the open record list closes the
// list only.
struct FrageFall {
    const char* name;
    bool perEscape;  // else the window's own close
    int antwort;
    bool offen;        // the form stays open
    int nennerDanach;  // the plot's Nenner in memory and in the file
    bool dateiGleich;  // the file as before
};
const FrageFall kFragen[] = {
    {"EscapeJa", true, IDYES, false, 4, false},         {"EscapeNein", true, IDNO, false, 0, true},
    {"EscapeAbbrechen", true, IDCANCEL, true, 0, true}, {"SchliessenJa", false, IDYES, false, 4, false},
    {"SchliessenNein", false, IDNO, false, 0, true},    {"SchliessenAbbrechen", false, IDCANCEL, true, 0, true},
};
void PrintTo(const FrageFall& f, std::ostream* os) { *os << f.name; }
class FrageBeimSchliessenTest : public FeststellungFensterTest, public ::testing::WithParamInterface<FrageFall> {};
KV_TEST_P(FrageBeimSchliessenTest, ClosingWithInputNotStoredAsksFirst) {
    const FrageFall& fall = GetParam();
    {
        ERBSNKBBW2* g = GespeichertesGrundstueck(300000);
        const std::string vorher = Dateiinhalt();
        CBewertungsFenster* f = Oeffne(ERBSNKBefehl::Grundbesitzwert);
        ASSERT_NE(f, nullptr);
        Tippe(f->Formular(), kZaehler, "1");
        Tippe(f->Formular(), kNenner, "4");
        // The record list opened and closed with Escape: the form and the input stay.
        auto* auswahl = f->findChild<QComboBox*>("Auswahl");
        auswahl->setFocus();
        QTest::keyClick(auswahl, Qt::Key_Down, Qt::AltModifier);
        QApplication::processEvents();
        ASSERT_TRUE(auswahl->view()->isVisible());
        QWidget* popup = QApplication::activePopupWidget();
        ASSERT_NE(popup, nullptr);
        QTest::keyClick(popup->focusWidget() ? popup->focusWidget() : popup, Qt::Key_Escape);
        QApplication::processEvents();
        ASSERT_EQ(m_Mdi.m_Mdi.subWindowList().size(), 1u);
        EXPECT_FALSE(auswahl->view()->isVisible());
        EXPECT_EQ(Text(f, kNenner), "4");

        const size_t meldungen = m_Ui.m_Shown.size();
        m_Ui.m_Answers.push_back(fall.antwort);
        if (fall.perEscape) {
            f->Formular()->ItemWidget(kFinanzamt)->setFocus();
            Taste(Qt::Key_Escape);
        } else {
            m_Mdi.m_Mdi.subWindowList().front()->close();
            QApplication::processEvents();
        }
        ASSERT_EQ(m_Ui.m_Shown.size(), meldungen + 1);
        EXPECT_NE(m_Ui.m_Shown.back().find("„Feststellung des Grundbesitzwerts“"), std::string::npos) << m_Ui.m_Shown.back();
        EXPECT_EQ(m_Ui.m_Styles.back() & 0xF, unsigned{MB_YESNOCANCEL});
        // "Nein" is the answer that discards: the question says so, and Enter never gives it.
        EXPECT_EQ(m_Ui.m_Styles.back() & (MB_JA_ENDGUELTIG | MB_NEIN_VERWIRFT | MB_OHNE_VERLUST), unsigned{MB_NEIN_VERWIRFT});
        EXPECT_EQ(UiService::Vorgabeantwort(m_Ui.m_Styles.back()), IDCANCEL);
        EXPECT_EQ(m_Mdi.m_Mdi.subWindowList().size(), fall.offen ? 1u : 0u);
        if (fall.offen) {
            EXPECT_EQ(Text(f, kNenner), "4");
            Klicke(f, "Abbrechen");  // the button drops the input without a question
            EXPECT_EQ(m_Ui.m_Shown.size(), meldungen + 1);
            EXPECT_TRUE(m_Mdi.m_Mdi.subWindowList().empty());
        }
        EXPECT_EQ(g->m_pobjERBSNKBBW1->m_Nenner, fall.nennerDanach);
        EXPECT_EQ(Dateiinhalt() == vorher, fall.dateiGleich);
        ERBStErklAlternative* alt = WiederGeoeffnet();
        auto plot = alt->m_objSetERBBBW2.Fetch(0);
        ASSERT_TRUE(plot);
        EXPECT_EQ(plot->m_pobjERBSNKBBW1->m_Nenner, fall.nennerDanach);
    }
}
KV_INSTANTIATE_TEST_SUITE_P(Antworten, FrageBeimSchliessenTest, kvtest::ValuesIn(kFragen),
                            [](const auto& i) { return std::string(i.param.name); });

TEST_F(FeststellungFensterTest, BadInputKeepsTheFieldAndSaysWhy) {
    GespeichertesGrundstueck();
    const std::string vorher = Dateiinhalt();
    CBewertungsFenster* f = Oeffne(ERBSNKBefehl::Grundbesitzwert);
    ASSERT_NE(f, nullptr);
    Tippe(f->Formular(), kNenner, "zwei");
    const size_t meldungen = m_Ui.m_Shown.size();
    Klicke(f, "OK");
    ASSERT_EQ(m_Ui.m_Shown.size(), meldungen + 1);
    EXPECT_NE(m_Ui.m_Shown.back().find("Zahl"), std::string::npos) << m_Ui.m_Shown.back();
    EXPECT_EQ(m_Mdi.m_Mdi.subWindowList().size(), 1u);
    EXPECT_EQ(Text(f, kNenner), "zwei");
    EXPECT_EQ(Dateiinhalt(), vorher);
}

TEST_F(FeststellungFensterTest, NewAndDeleteKeepOneEstateItemPerPlot) {
    GespeichertesGrundstueck();
    const int gegenstaende = m_pAlt->m_objSetERBVermoegensgegenstand.GetNum();
    CBewertungsFenster* f = Oeffne(ERBSNKBefehl::Grundbesitzwert);
    ASSERT_NE(f, nullptr);
    // Neu: the kind of the new plot is chosen (OK), the plot and its item are saved at once.
    m_Ui.m_ModalResults.push_back(IDOK);
    Klicke(f, "Neu");
    auto* auswahl = f->findChild<QComboBox*>("Auswahl");
    EXPECT_EQ(auswahl->count(), 2);
    EXPECT_EQ(f->Position(), 1);
    EXPECT_EQ(m_pAlt->m_objSetERBBBW2.GetNum(), 2);
    EXPECT_EQ(m_pAlt->m_objSetERBVermoegensgegenstand.GetNum(), gegenstaende + 1);
    // The first plot chosen again, then the new one deleted after the question ("Ja").
    f->Waehle(1);
    m_Ui.m_Answers.push_back(IDYES);
    Klicke(f, "Loeschen");
    EXPECT_EQ(auswahl->count(), 1);
    EXPECT_EQ(m_pAlt->m_objSetERBBBW2.GetNum(), 1);
    EXPECT_EQ(m_pAlt->m_objSetERBVermoegensgegenstand.GetNum(), gegenstaende);
    // "Nein" (also Enter) keeps the plot.
    m_Ui.m_Answers.push_back(IDNO);
    Klicke(f, "Loeschen");
    EXPECT_EQ(m_pAlt->m_objSetERBBBW2.GetNum(), 1);
    Klicke(f, "Abbrechen");

    ERBStErklAlternative* alt = WiederGeoeffnet();
    EXPECT_EQ(alt->m_objSetERBBBW2.GetNum(), 1);
    EXPECT_EQ(alt->m_objSetERBVermoegensgegenstand.GetNum(), gegenstaende);
}

TEST_F(FeststellungFensterTest, ReadOnlyDeclarationShowsAndRefuses) {
    GespeichertesGrundstueck();
    const std::string vorher = Dateiinhalt();
    m_pApp->m_bNurLesen = 1;
    CBewertungsFenster* f = Oeffne(ERBSNKBefehl::Grundbesitzwert);
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->Formular()->ItemWidget(kFinanzamt)->isEnabled());
    EXPECT_FALSE(f->findChild<QPushButton*>("Neu")->isEnabled());
    EXPECT_FALSE(f->findChild<QPushButton*>("Loeschen")->isEnabled());
    Klicke(f, "OK");
    EXPECT_EQ(m_Ui.m_Shown.back(), "Die Erklärung ist nur zum Lesen geöffnet; es wird nichts gespeichert.");
    Klicke(f, "Abbrechen");
    EXPECT_EQ(Dateiinhalt(), vorher);
    m_pApp->m_bNurLesen = 0;
}

TEST_F(FeststellungFensterTest, WorkIdOpensTheFormAndACommandAgainBringsItUp) {
    GespeichertesGrundstueck();
    PtStringCSet params;
    EXPECT_EQ(m_pApp->HandleWorkId(Client(), nullptr, 1007, params), 0);
    QApplication::processEvents();
    ASSERT_EQ(m_Mdi.m_Mdi.subWindowList().size(), 1u);
    EXPECT_EQ(m_pApp->HandleMainMenu(Client(), nullptr, ERBSNKBefehl::Grundbesitzwert), 0);
    EXPECT_EQ(m_Mdi.m_Mdi.subWindowList().size(), 1u);
}

}  // namespace

namespace {
// Every form of land and buildings opens over the plot from its command, with its pages: each
// field of the tables has its member in the record's member list.
class LandformenTest : public BewertungsFensterTest, public ::testing::WithParamInterface<std::pair<unsigned, int>> {};

KV_TEST_P(LandformenTest, OpensWithItsPages) {
    GespeichertesGrundstueck();
    CBewertungsFenster* f = Oeffne(GetParam().first);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->findChild<QTabBar*>("Seiten")->count(), GetParam().second);
    EXPECT_EQ(f->Ansicht().GetPageCount(), GetParam().second);
    Klicke(f, "Abbrechen");
}
KV_INSTANTIATE_TEST_SUITE_P(Formen, LandformenTest,
                            kvtest::Values(std::pair{ERBSNKBefehl::Grundbesitzwert, 4}, std::pair{ERBSNKBefehl::Grundstueckswert, 6},
                                           std::pair{ERBSNKBefehl::EinlageblattGrundstueckswert, 5},
                                           std::pair{ERBSNKBefehl::Ausstattungsbogen, 1},
                                           std::pair{ERBSNKBefehl::AusstattungsbogenNichtwohnen, 1},
                                           std::pair{ERBSNKBefehl::AusstattungsbogenSonstige, 1}));
}  // namespace

namespace {
// The hint of page 2's values that come from an annex: the menu entry of the form where it
// exists, else that the annex is not available yet.
TEST(AusAnlagenHinweis, NamesTheWayToTheFormWhereThereIsOne) {
    EXPECT_EQ(CSteuerFormView::AusAnlagen("Grundstückswert"),
              "Wird aus den Anlagen Grundstückswert übernommen und ist hier nicht einzugeben; sie werden unter Erfassung › Anlage "
              "Grundstückswert (Strg+G) erfasst.");
    EXPECT_EQ(CSteuerFormView::AusAnlagen("Betriebsvermögen"),
              "Wird aus den Anlagen Betriebsvermögen übernommen und ist hier nicht einzugeben; sie werden unter Erfassung › Anlage "
              "Betriebsvermögen erfasst.");
    EXPECT_EQ(CSteuerFormView::AusAnlagen("Gibt es nicht"),
              "Wird aus den Anlagen Gibt es nicht übernommen und ist hier nicht einzugeben; diese Anlagen sind noch nicht verfügbar.");
}
}  // namespace

namespace {
// The form prints the plot through the valuation printout "Berechnung Grundbesitzwert" of the
// module, computed first: the value found is on the page.
TEST_F(FeststellungFensterTest, PrintsThePlotThroughTheValuationPrintout) {
    GespeichertesGrundstueck(300000);
    CBewertungsFenster* f = Oeffne(ERBSNKBefehl::Grundstueckswert);
    ASSERT_NE(f, nullptr);
    EXPECT_NE(f->findChild<QPushButton*>("Drucken"), nullptr);
    PrinterInfo pdf;
    pdf.m_Art = PrinterInfo::Pdf;
    pdf.m_PdfDatei = m_Dir + "/grundstueck.pdf";
    std::string fehler;
    ASSERT_TRUE(f->Drucke(pdf, fehler)) << fehler;
    const std::string text = PdfText(pdf.m_PdfDatei);
    EXPECT_NE(text.find("Berechnung Grundbesitzwert"), std::string::npos) << text;
    EXPECT_NE(text.find("300.000"), std::string::npos) << text;
    // A valuation sheet: the forms' labels with the values typed, the steps of the computation,
    // no member names.
    for (const char* teil : {"Straße", "Hauptstraße", "Grundstückswert von Hand (EUR)", "Ermittelter Wert", "Grundstückswert (Eingabe)"})
        EXPECT_NE(text.find(teil), std::string::npos) << teil << "\n" << text;
    EXPECT_EQ(text.find("m_"), std::string::npos) << text;
    EXPECT_EQ(text.find("Grundstueckswert"), std::string::npos) << text;
}
}  // namespace
