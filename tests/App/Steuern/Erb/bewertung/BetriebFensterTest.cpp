// The valuation forms of businesses and shares in their windows, typed with the keyboard: a 2009
// business by the simplified capitalised-earnings method, shares before and after 2009, the
// apportionment of an older-law statement; the values against figures worked by hand.
#include <QComboBox>
#include <QTabBar>
#include <algorithm>
#include <functional>

#include "Antwort.h"
#include "BewertungsFensterFixture.h"
#include "ERBSNKBV2009.h"
#include "ERBSNKSt12.h"
#include "ERBSNKSt18.h"
#include "GespeichertesWort.h"
#include "PdfText.h"
#include "QuemCalcAufbau.h"
#include "QuemCalcDocument.h"
#include "Tabellentest.h"

namespace {
using bewertungsform::FeldId;

class BetriebFensterTest : public BewertungsFensterTest {
protected:
    // One heir, stored with the project, at the reference date `tag`.
    void ErbeGespeichert(const PtDate& tag = PtDate(2021, 3, 1)) {
        m_pAlt->m_Besteuerungszeitpunkt = tag;
        // The estate-cost lump sum by that date, as storing the main return computes it.
        EXPECT_TRUE(quemcalc::SetzeBestattungskosten(*m_pAlt, 0).ok());
        Erbe("Kind", "Anna", 1, 1, 1);
        quemcalc::VerteileAlle(*m_pAlt);
        ASSERT_EQ(m_pAlt->StoreMap(1, 0), 0);
        ASSERT_EQ(m_pApp->DoProjektSpeichern(true), 0);
    }
    // The user clicks the tab of page `seite` (1-based).
    void Seite(CBewertungsFenster* f, int seite) {
        auto* tabs = f->findChild<QTabBar*>("Seiten");
        ASSERT_NE(tabs, nullptr);
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(seite - 1).center());
        QApplication::processEvents();
        ASSERT_EQ(tabs->currentIndex(), seite - 1);
    }
    // The user picks row `zeile` of a choice with the keyboard.
    void Eintrag(CBewertungsFenster* f, int id, int zeile) {
        auto* c = qobject_cast<QComboBox*>(f->Formular()->ItemWidget(id));
        ASSERT_NE(c, nullptr) << id;
        c->setFocus();
        QTest::keyClick(c, Qt::Key_Home);
        for (int i = c->currentIndex() < 0 ? -1 : 0; i < zeile; ++i) QTest::keyClick(c, Qt::Key_Down);
        QApplication::processEvents();
        ASSERT_EQ(c->currentIndex(), zeile);
    }
    // Types the rows {page, field, text} of a table into the window, page by page.
    struct Eingabe {
        int seite, feld;
        const char* text;
    };
    void Tippe(CBewertungsFenster* f, std::initializer_list<Eingabe> eingaben) {
        int seite = 1;
        for (const Eingabe& e : eingaben) {
            if (e.seite != seite) Seite(f, seite = e.seite);
            BewertungsFensterTest::Tippe(f->Formular(), FeldId(e.seite, e.feld), e.text);
        }
    }
    bool Zeigt(CBewertungsFenster* f, const std::string& zeile) {
        return f->Ergebnistext().find(zeile + "\n") != std::string::npos || f->Ergebnistext().find(zeile) != std::string::npos;
    }
    // The rows of the computation sheet of `alt` (or of its hints), cells joined by " | ".
    static std::vector<std::string> Blatt(ERBStErklAlternative* alt, bool hinweise = false) {
        CQuemCalcAlternativeUmgebung umgebung(alt);
        CQuemCalcDocument rechnung(&umgebung);
        rechnung.DoCalc();
        std::vector<std::string> zeilen;
        std::function<void(const TLineWithFormatter*)> sammle = [&](const TLineWithFormatter* l) {
            if (!l) return;
            std::string row;
            for (int c = 0; c < l->GetColCount(); ++c)
                if (!l->GetCol(c).empty() && l->GetCol(c) != " ") row += (row.empty() ? "" : " | ") + l->GetCol(c);
            if (!row.empty()) zeilen.push_back(row);
            for (int i = 0; i < l->GetSubCount(); ++i) sammle(l->GetSub(i));
        };
        const TDataList& liste = hinweise ? rechnung.m_Hinweise : rechnung.m_Berechnung;
        for (int i = 0; i < liste.GetCount(); ++i) sammle(liste.Get(i));
        return zeilen;
    }
    static bool Hat(const std::vector<std::string>& zeilen, const std::string& z) {
        return std::find(zeilen.begin(), zeilen.end(), z) != zeilen.end();
    }
    static std::string Alle(const std::vector<std::string>& zeilen) {
        std::string t;
        for (const std::string& z : zeilen) t += z + "\n";
        return t;
    }
};

// The pages of "Anlage Betriebsvermögen" (2009 law).
enum : int {
    kUnternehmen = 1,
    kGemeinerWert = 3,
    kErtragswert = 4,
    kJahr1 = 5,
    kJahr2 = 6,
    kJahr3 = 7,
    kSubstanz = 8,
    kVerwaltung = 9,
    kFinanzmittel = 10,
    kJungesVV = 12,
    kVerkaeufe = 13
};

// A sole business of 01.03.2021 by the simplified capitalised-earnings method (§§ 199-203 BewG):
//   2018: profit 120.000 less the owner's pay 20.000 = 100.000, less 30 % (§ 202 Abs. 3) = 70.000
//   2019: 0 typed in: a year with a result of 0, part of the average (§ 201 Abs. 2)
//   2020: profit 90.000 plus income taxes 10.000 = 100.000, less 30 % = 70.000
//   average (70.000 + 0 + 70.000) / 3 = 46.666,67, rounded down 46.666 (without the typed 0 the
//   year would be left out and the average 70.000)
//   factor 13,75 (§ 203 Abs. 1, every date after 2015): 46.666 × 13,75 = 641.657,5 -> 641.657
//   plus non-operating assets 50.000 (§ 200 Abs. 2): capitalised earnings value 691.657
//   no net asset value entered, head share 1/1: the business and the heir's item 691.657.
//   Administrative assets: securities 100.000.
TEST_F(BetriebFensterTest, BusinessBySimplifiedEarningsMethodWithATypedZeroYear) {
    ErbeGespeichert();
    CBewertungsFenster* f = Oeffne(ERBSNKBefehl::Betriebsvermoegen);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Satz(), nullptr);
    EXPECT_EQ(f->findChild<QTabBar*>("Seiten")->count(), 13);
    Klicke(f, "Neu");
    ASSERT_NE(f->Satz(), nullptr);
    EXPECT_EQ(m_pApp->m_pAktBV2009, f->Satz());
    Tippe(f, {{kUnternehmen, 0, "Muster Maschinenbau"}, {kUnternehmen, 3, "Hannover"}});
    Seite(f, kGemeinerWert);
    Eintrag(f, FeldId(kGemeinerWert, 0), 2);
    Tippe(f, {{kErtragswert, 2, "50000"},
              {kJahr1, 0, "2018"},
              {kJahr1, 1, "120000"},
              {kJahr1, 8, "20000"},
              {kJahr2, 0, "2019"},
              {kJahr2, 1, "0"},
              {kJahr3, 0, "2020"},
              {kJahr3, 1, "90000"},
              {kJahr3, 5, "10000"},
              {kVerwaltung, 2, "100000"}});
    Klicke(f, "Berechnen");
    for (const char* z : {"Ermittelter Wert: 691.657,00 EUR", "Durchschnittsertrag: 46.666,00", "Kapitalisierungsfaktor: 13,7500",
                          "Kapitalisierter Jahresertrag: 641.657,00", "Ertragswert (§ 200 BewG): 691.657,00",
                          "Anzusetzender gemeiner Wert: 691.657,00", "Wert des Vermögensgegenstands: 691.657,00"})
        EXPECT_TRUE(Zeigt(f, z)) << z << "\n" << f->Ergebnistext();
    Seite(f, kJahr1);
    EXPECT_EQ(Text(f, FeldId(kJahr1, 14)), "70.000,00");
    Seite(f, kJahr2);
    EXPECT_EQ(Text(f, FeldId(kJahr2, 1)), "0,00");
    Klicke(f, "OK");
    EXPECT_TRUE(m_Mdi.m_Mdi.subWindowList().empty());

    ERBStErklAlternative* alt = WiederGeoeffnet();
    auto b = alt->m_objSetERBSNKBV2009.Fetch(0);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->m_Firmenname.Str(), "Muster Maschinenbau");
    EXPECT_EQ(kvtest::Wort(b->m_ArtDerErmittlung), 1024);
    ASSERT_NE(b->m_pobjERBSNKEW2009, nullptr);
    ERBSNKEW2009Wj& null = b->m_pobjERBSNKEW2009->m_objERBSNKEW2009Wj[1];
    EXPECT_EQ(null.m_Ausgangswert, 0);  // a true 0, its typing kept in the flag
    EXPECT_NE(null.GetGetippteNullFlag(static_cast<const void*>(&null.m_Ausgangswert)), 0);
    EXPECT_DOUBLE_EQ(b->m_pobjERBSNKEW2009->m_Ertragswert, 691657);
    EXPECT_DOUBLE_EQ(b->m_objERBSNKVerwVerm[0].m_Wertpapiere, 100000);
    double wert = 0;
    ASSERT_TRUE(erbvg::WertAusGegenstand(b->m_odERBVermoegensgegenstand, wert).ok());
    EXPECT_DOUBLE_EQ(wert, 691657);
    const std::vector<std::string> blatt = Blatt(alt);
    // The relief follows on the sheet (§ 13b Abs. 6, 7 and § 13a Abs. 1, 2 ErbStG):
    //   administrative assets 100.000, harmless part 10 % × (691.657 − 100.000) = 59.165,70,
    //   net administrative assets 40.834,30; favoured 691.657 − 40.834,30 = 650.822,70 -> 650.823
    //   (quota 100.000 / 691.657 = 14,5 %, below 90 %); relief 85 % = 553.199,55 -> 553.200;
    //   rest 97.623, deduction amount 150.000 capped at the rest: 97.623
    //   acquisition 691.657 − 553.200 − 97.623 − funeral costs 10.300 = 30.534, under the
    //   child's allowance: no tax. The heir's relief questions (a sale within the holding period)
    //   are left open here, so his line is provisional.
    for (const char* z : {"Betriebsvermögen | 691.657", "Betriebsvermögen | 650.823", "Verschonungsabschlag 85% | -553.200",
                          "Abzugsbetrag | -97.623", "Erwerb insgesamt | 30.534", "Zu entrichtende Erbschaftsteuer (vorläufig) | 0"})
        EXPECT_TRUE(Hat(blatt, z)) << z << "\n" << Alle(blatt);
}

// A death of 10.05.2014 with cash in the business, the record typed in its window on the July-2016
// forms (where a new declaration starts) and on the 2012 forms: the relief rules are those of the
// date, the financial means of 2013 (§ 37 Abs. 8 ErbStG, ErbStG as of November 2018),
// whatever the form. Sole business worth 5.000.000 (sales), securities 1.500.000, cash and claims
// 2.000.000, debts 500.000:
//   financial means 2.000.000 − 500.000 = 1.500.000, above 20 % of the value: 500.000; quota
//   (1.500.000 + 500.000) / 5.000.000 = 40 %, not more than 50 % (§ 13b Abs. 2 ErbStG as of 2 July 2012): the whole 5.000.000 favoured;
//   relief 85 % = 4.250.000; rest 750.000, deduction amount 150.000 − ½ × 600.000 < 0 → 0; 5.000.000 − 4.250.000 − estate costs 10.300 −
//   400.000 = 339.700 at 15 % = 50.955. On the July-2016 forms the gross quota of 70 % took the whole relief (tax 872.043); there the sheet
//   names the form's law.
class BetriebRechtFensterTest : public BetriebFensterTest, public ::testing::WithParamInterface<const char*> {};

KV_TEST_P(BetriebRechtFensterTest, ReliefRulesOfTheDeathDateWhateverTheForm) {
    const std::string version = GetParam();
    m_pAlt->m_Version = version.c_str();
    ErbeGespeichert(PtDate(2014, 5, 10));
    CBewertungsFenster* f = Oeffne(ERBSNKBefehl::Betriebsvermoegen);
    ASSERT_NE(f, nullptr);
    Klicke(f, "Neu");
    ASSERT_NE(f->Satz(), nullptr);
    Tippe(f, {{kUnternehmen, 0, "Muster"},
              {kUnternehmen, 3, "Hannover"},
              {kGemeinerWert, 1, "5000000"},
              {kVerwaltung, 2, "1500000"},
              {kFinanzmittel, 0, "2000000"},
              {kFinanzmittel, 1, "500000"}});
    Klicke(f, "Berechnen");
    EXPECT_TRUE(Zeigt(f, "Ermittelter Wert: 5.000.000,00 EUR")) << f->Ergebnistext();
    // The form names the law its figures follow where the form belongs to another.
    EXPECT_EQ(Zeigt(f,
                    "Verwaltungsvermögen, Finanzmittel und Quoten sind nach dem Recht am Bewertungsstichtag berechnet (das Recht "
                    "vom 07.06.2013 bis 30.06.2016), nicht nach dem Recht des Formulars (das Recht ab 01.07.2016)."),
              version == "4.0.80.0")
        << f->Ergebnistext();
    Klicke(f, "OK");

    ERBStErklAlternative* alt = WiederGeoeffnet();
    auto b = alt->m_objSetERBSNKBV2009.Fetch(0);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->m_Version.Str(), version);  // the record keeps the form it was typed on
    EXPECT_DOUBLE_EQ(b->m_Zahlungsmittel, 2000000);
    EXPECT_DOUBLE_EQ(b->m_VerwvermSchulden, 500000);
    const std::vector<std::string> blatt = Blatt(alt);
    for (const char* z : {"Summe des begünstigten Vermögens | 5.000.000", "Verschonungsabschlag 85% | -4.250.000",
                          "Zu entrichtende Erbschaftsteuer (vorläufig) | 50.955"})  // the sale question left open
        EXPECT_TRUE(Hat(blatt, z)) << z << "\n" << Alle(blatt);
    const std::vector<std::string> hinweise = Blatt(alt, true);
    const bool andereForm = version == "4.0.80.0";
    EXPECT_EQ(Hat(hinweise,
                  "Betriebsvermögen 'Muster, Hannover': Die Angaben wurden im Formular für das Recht ab 01.07.2016 "
                  "erfasst. Verwaltungsvermögen, Finanzmittel und Quoten sind nach dem Recht am Besteuerungszeitpunkt "
                  "berechnet (§ 37 Abs. 8 und 12 ErbStG), hier das Recht vom 07.06.2013 bis 30.06.2016."),
              andereForm)
        << Alle(hinweise);
}

KV_INSTANTIATE_TEST_SUITE_P(Formulare, BetriebRechtFensterTest, kvtest::Values("4.0.80.0", "3.7.91.0"),
                            [](const ::testing::TestParamInfo<const char*>& i) {
                                return std::string(i.param) == "4.0.80.0" ? "Juli2016" : "Formular2012";
                            });

// A holding of one business in another, 01.03.2021:
//   the held business "Tochter", valued from sales at 300.000 (1/1): its own value 300.000
//   the holder "Holding", by appraisal without a figure: the net asset value is the minimum
//   (§ 11 Abs. 2 Satz 3 BewG): machines 100.000 + the holding 300.000 = 400.000
//   the heir gets the holder's 400.000; the held business counts only within it.
TEST_F(BetriebFensterTest, HoldingOfOneBusinessInAnother) {
    ErbeGespeichert();
    CBewertungsFenster* f = Oeffne(ERBSNKBefehl::Betriebsvermoegen);
    ASSERT_NE(f, nullptr);
    Klicke(f, "Neu");
    Tippe(f, {{kUnternehmen, 0, "Holding"}});
    Seite(f, kGemeinerWert);
    Eintrag(f, FeldId(kGemeinerWert, 0), 1);
    Tippe(f, {{kSubstanz, 0, "100000"}});
    Klicke(f, "UnterNeu");
    EXPECT_EQ(f->findChild<QComboBox*>("Unterauswahl")->count(), 1);
    ASSERT_EQ(m_pAlt->m_objSetERBSNKBV2009.GetNum(), 2);
    EXPECT_EQ(f->findChild<QComboBox*>("Auswahl")->count(), 2);
    // The held business is chosen as the second business and valued.
    f->findChild<QComboBox*>("Auswahl")->setFocus();
    ASSERT_TRUE(f->Waehle(1));
    EXPECT_EQ(f->findChild<QComboBox*>("Unterauswahl")->count(), 0);
    Tippe(f, {{kUnternehmen, 0, "Tochter"}, {kGemeinerWert, 1, "300000"}});
    Klicke(f, "Berechnen");
    EXPECT_TRUE(Zeigt(f, "Ermittelter Wert: 300.000,00 EUR")) << f->Ergebnistext();
    ASSERT_TRUE(f->Waehle(0));
    Klicke(f, "Berechnen");
    for (const char* z : {"Ermittelter Wert: 400.000,00 EUR", "Substanzwert (§ 11 Abs. 2 Satz 3 BewG): 400.000,00"})
        EXPECT_TRUE(Zeigt(f, z)) << z << "\n" << f->Ergebnistext();
    EXPECT_EQ(f->findChild<QComboBox*>("Unterauswahl")->currentText().toStdString(), "1. Beteiligung: Tochter (300.000,00 EUR)");
    Klicke(f, "OK");

    ERBStErklAlternative* alt = WiederGeoeffnet();
    auto h = alt->m_objSetERBSNKBV2009.Fetch(0);
    auto x = alt->m_objSetERBSNKBV2009.Fetch(1);
    ASSERT_TRUE(h && x);
    EXPECT_EQ(x->m_bIsLinkedToERBSNKSW2009, 1);
    ASSERT_NE(h->m_pobjERBSNKSW2009, nullptr);
    EXPECT_EQ(h->m_pobjERBSNKSW2009->m_objSetERBSNKBV2009PersG.GetNum(), 1);
    EXPECT_DOUBLE_EQ(h->m_pobjERBSNKSW2009->m_Substanzwert, 400000);
    double wert = 0;
    ASSERT_TRUE(erbvg::WertAusGegenstand(h->m_odERBVermoegensgegenstand, wert).ok());
    EXPECT_DOUBLE_EQ(wert, 400000);
    const std::vector<std::string> blatt = Blatt(alt);
    EXPECT_TRUE(Hat(blatt, "Betriebsvermögen | 400.000")) << Alle(blatt);
    EXPECT_FALSE(Hat(blatt, "Betriebsvermögen | 300.000")) << Alle(blatt);
}

// Shares of 30.06.2008 by assets and earnings (R 96 ff. ErbStR 2003), a holding of 50 % without
// influence on the management:
//   capital 100.000; business assets 400.000: asset value 400 per 100
//   results 30.000, 36.000, 42.000 weighted 1, 2, 3: 228.000 / 6 = 38.000: earnings 38 per 100
//   (400 + 5 × 38) × 68 % = 401,20; yield 38 / 400 = 9,5 %: no discount
//   401,20 -> 401 per 100; less 10 %: 361,08 -> 361 per 100
//   361 × 100.000 / 100 × 50 % = 180.500.
TEST_F(BetriebFensterTest, SharesBefore2009ByAssetsAndEarnings) {
    ErbeGespeichert(PtDate(2008, 6, 30));
    CBewertungsFenster* f = Oeffne(ERBSNKBefehl::Anteilsbewertung);
    ASSERT_NE(f, nullptr);
    Klicke(f, "Neu");
    ASSERT_NE(f->Satz(), nullptr);
    Tippe(f, {{1, 0, "Muster GmbH"}, {2, 0, "100000"}, {2, 3, "50"}});
    Eintrag(f, FeldId(2, 4), 2);
    Tippe(f, {{3, 0, "400000"}, {4, 0, "30000"}, {5, 0, "36000"}, {6, 0, "42000"}});
    Klicke(f, "Berechnen");
    for (const char* z : {"Ermittelter Wert: 180.500,00 EUR", "Durchschnittlicher Jahresertrag: 38.000,00", "Gemeiner Wert je 100 EUR: 401",
                          "Gemeiner Wert je 100 EUR nach Abschlag von 10 %: 361"})
        EXPECT_TRUE(Zeigt(f, z)) << z << "\n" << f->Ergebnistext();
    // The form prints its pages and the figures.
    PrinterInfo pdf;
    pdf.m_Art = PrinterInfo::Pdf;
    pdf.m_PdfDatei = m_Dir + "/anteile.pdf";
    std::string fehler;
    ASSERT_TRUE(f->Drucke(pdf, fehler)) << fehler;
    const std::string text = PdfText(pdf.m_PdfDatei);
    for (const char* z : {"Anlage Anteilsbewertung", "Muster GmbH", "400.000,00", "Ermittelter Wert: 180.500,00 EUR"})
        EXPECT_NE(text.find(z), std::string::npos) << z << "\n" << text;
    Klicke(f, "OK");
    ERBStErklAlternative* alt = WiederGeoeffnet();
    auto k = alt->m_objSetERBSt18.Fetch(0);
    ASSERT_TRUE(k);
    double wert = 0;
    ASSERT_TRUE(erbvg::WertAusGegenstand(k->m_odERBVermoegensgegenstand, wert).ok());
    EXPECT_DOUBLE_EQ(wert, 180500);
}

// The same shares with the company's business value taken from its own statement (linked on the
// form's last page): goods 400.000, so the asset value stays 400 per 100 and the value 180.500;
// the statement counts within the shares, not in the business total.
TEST_F(BetriebFensterTest, SharesTakeTheBusinessValueOfTheCompanysLinkedStatement) {
    ErbeGespeichert(PtDate(2008, 6, 30));
    CBewertungsFenster* f = Oeffne(ERBSNKBefehl::Betriebsvermoegen);
    ASSERT_NE(f, nullptr);
    Klicke(f, "Neu");
    Tippe(f, {{1, 0, "Muster GmbH"}, {3, 3, "400000"}});
    Klicke(f, "OK");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_DOUBLE_EQ(m_pAlt->m_BVWertInland, 400000);
    f = Oeffne(ERBSNKBefehl::Anteilsbewertung);
    ASSERT_NE(f, nullptr);
    Klicke(f, "Neu");
    Tippe(f, {{1, 0, "Muster GmbH"}, {2, 0, "100000"}, {2, 3, "50"}});
    Eintrag(f, FeldId(2, 4), 2);
    Tippe(f, {{4, 0, "30000"}, {5, 0, "36000"}, {6, 0, "42000"}});
    Seite(f, 8);
    auto* kandidaten = f->findChild<QComboBox*>("Kandidaten");
    ASSERT_EQ(kandidaten->count(), 1);
    EXPECT_EQ(kandidaten->itemText(0).toStdString(), "1. Betrieb: Muster GmbH");
    Klicke(f, "Verknuepfen");
    EXPECT_EQ(f->findChild<QComboBox*>("Unterauswahl")->count(), 1);
    EXPECT_EQ(kandidaten->count(), 0);  // one company
    Klicke(f, "Berechnen");
    EXPECT_TRUE(Zeigt(f, "Ermittelter Wert: 180.500,00 EUR")) << f->Ergebnistext();
    Klicke(f, "OK");
    auto s = m_pAlt->m_objSetERBSt12.Fetch(0);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->m_bIsLinkedToERBSNKSt18, 1);
    EXPECT_DOUBLE_EQ(m_pAlt->m_BVWertInland, 0);
    EXPECT_DOUBLE_EQ(m_pAlt->m_KapAnteilwert, 180500);
}

// Shares of 01.03.2021 at a value per 100 from sales (§ 11 Abs. 2 Satz 2 BewG): 250 per 100 of a
// capital of 40.000, a holding of 25 %: 250 × 40.000 / 100 × 25 % = 25.000. The method of the
// older law, chosen after 2008, gets the hint that it no longer applies.
TEST_F(BetriebFensterTest, SharesAfter2009AtAValueFromSales) {
    ErbeGespeichert();
    CBewertungsFenster* f = Oeffne(ERBSNKBefehl::Anteilsbewertung);
    ASSERT_NE(f, nullptr);
    Klicke(f, "Neu");
    Tippe(f, {{1, 0, "Beispiel AG"}, {2, 0, "40000"}, {2, 3, "25"}});
    Eintrag(f, FeldId(2, 4), 0);
    Tippe(f, {{2, 5, "250"}});
    Klicke(f, "Berechnen");
    EXPECT_TRUE(Zeigt(f, "Ermittelter Wert: 25.000,00 EUR")) << f->Ergebnistext();
    EXPECT_EQ(f->Ergebnistext().find("Hinweis:"), std::string::npos) << f->Ergebnistext();
    Eintrag(f, FeldId(2, 4), 2);
    Klicke(f, "Berechnen");
    EXPECT_TRUE(Zeigt(f, "Hinweis: Ab 2009 gilt das Stuttgarter Verfahren nicht mehr")) << f->Ergebnistext();
    Eintrag(f, FeldId(2, 4), 0);
    // The sale the value comes from, recorded with it.
    Klicke(f, "UnterNeu");
    Tippe(f, {{7, 0, "15.01.2021"}, {7, 1, "4000"}, {7, 2, "10000"}});
    Klicke(f, "OK");
    ERBStErklAlternative* alt = WiederGeoeffnet();
    auto k = alt->m_objSetERBSt18.Fetch(0);
    ASSERT_TRUE(k);
    EXPECT_EQ(k->m_Firmenname.Str(), "Beispiel AG");
    ASSERT_EQ(k->m_objSetERBSNKVerkauf.GetNum(), 1);
    auto verkauf = k->m_objSetERBSNKVerkauf.Fetch(0);
    ASSERT_TRUE(verkauf);
    EXPECT_EQ(verkauf->m_Zeitpunkt, PtDate(2021, 1, 15));
    EXPECT_DOUBLE_EQ(verkauf->m_Preis, 10000);
    double wert = 0;
    ASSERT_TRUE(erbvg::WertAusGegenstand(k->m_odERBVermoegensgegenstand, wert).ok());
    EXPECT_DOUBLE_EQ(wert, 25000);
}

// A sole business of 30.06.2014 under the 2012 form, valued from sales at 1.000.000 (1/1), with
// holdings whose young administrative assets (held less than two years, § 13b Abs. 2 Satz 3
// ErbStG 2009) the form adds to the administrative assets (the forms before July 2016):
//   securities 100.000 + young administrative assets of "Tochter GmbH" 50.000 and "Enkel KG"
//   30.000 = 180.000; no financial means; quota 180.000 / 1.000.000 = 18 % (§ 13b Abs. 2 Satz 1:
//   not above 50 %, the business stays favoured)
//   a sale of 15.01.2014, nominal 10.000 for 25.000: 25.000 × 100 / 10.000 = 250,00 per 100
// The printed form holds the pages with their values and the computation's figures.
TEST_F(BetriebFensterTest, YoungAdministrativeAssetsAndSalesOnTheirPagesAndPrinted) {
    m_pAlt->m_Version = "3.7.91.0";  // the 2012 form
    ErbeGespeichert(PtDate(2014, 6, 30));
    CBewertungsFenster* f = Oeffne(ERBSNKBefehl::Betriebsvermoegen);
    ASSERT_NE(f, nullptr);
    Klicke(f, "Neu");
    ASSERT_NE(f->Satz(), nullptr);
    Tippe(f, {{kUnternehmen, 0, "Muster Handel"}});
    Seite(f, kGemeinerWert);
    Eintrag(f, FeldId(kGemeinerWert, 0), 0);
    Tippe(f, {{kGemeinerWert, 1, "1000000"}, {kVerwaltung, 2, "100000"}});
    // The page of the young administrative assets has its own entries.
    Seite(f, kJungesVV);
    auto* unter = f->findChild<QComboBox*>("Unterauswahl");
    EXPECT_EQ(unter->count(), 0);
    EXPECT_FALSE(f->Formular()->ItemWidget(FeldId(kJungesVV, 0))->isEnabled());
    for (const auto& [name, wert] : {std::pair{"Tochter GmbH", "50000"}, std::pair{"Enkel KG", "30000"}}) {
        Klicke(f, "UnterNeu");
        Tippe(f, {{kJungesVV, 0, name}, {kJungesVV, 5, wert}});
    }
    EXPECT_EQ(unter->count(), 2);
    EXPECT_EQ(unter->itemText(0).toStdString(), "1. Beteiligung: Tochter GmbH");
    Seite(f, kVerkaeufe);
    EXPECT_EQ(unter->count(), 0);
    Klicke(f, "UnterNeu");
    Tippe(f, {{kVerkaeufe, 0, "15.01.2014"}, {kVerkaeufe, 1, "10000"}, {kVerkaeufe, 2, "25000"}});
    Klicke(f, "Berechnen");
    for (const char* z : {"Ermittelter Wert: 1.000.000,00 EUR", "Verwaltungsvermögen: 180.000,00",
                          "Junges Verwaltungsvermögen aus Beteiligungen: 80.000,00", "Quote des Verwaltungsvermögens (%): 18,00",
                          "Verkauf 1: Kaufpreis in % des Nennwerts: 250,00", "Wert des Vermögensgegenstands: 1.000.000,00"})
        EXPECT_TRUE(Zeigt(f, z)) << z << "\n" << f->Ergebnistext();
    Seite(f, kVerwaltung);
    EXPECT_EQ(Text(f, FeldId(kVerwaltung, 4)), "80.000,00");

    PrinterInfo pdf;
    pdf.m_Art = PrinterInfo::Pdf;
    pdf.m_PdfDatei = m_Dir + "/betrieb.pdf";
    std::string fehler;
    ASSERT_TRUE(f->Drucke(pdf, fehler)) << fehler;
    const std::string text = PdfText(pdf.m_PdfDatei);
    for (const char* z : {"Anlage Betriebsvermögen", "Muster Handel", "1.000.000,00", "Enkel KG", "30.000,00", "25.000,00",
                          "Junges Verwaltungsvermögen aus Beteiligungen: 80.000,00", "Kein amtlicher Vordruck"})
        EXPECT_NE(text.find(z), std::string::npos) << z << "\n" << text;
    EXPECT_EQ(f->findChild<QTabBar*>("Seiten")->currentIndex() + 1, kVerwaltung);  // the page shown stays
    Klicke(f, "OK");

    ERBStErklAlternative* alt = WiederGeoeffnet();
    auto b = alt->m_objSetERBSNKBV2009.Fetch(0);
    ASSERT_TRUE(b);
    ASSERT_EQ(b->m_objSetERBSNKJungesVerwVermoegen.GetNum(), 2);
    auto enkel = b->m_objSetERBSNKJungesVerwVermoegen.Fetch(1);
    ASSERT_TRUE(enkel);
    EXPECT_EQ(enkel->m_Gesellschaft.Str(), "Enkel KG");
    EXPECT_DOUBLE_EQ(enkel->m_Anteilwert, 30000);
    EXPECT_DOUBLE_EQ(b->m_objERBSNKVerwVerm[0].m_JungesVerwVermoegen, 80000);
    ASSERT_EQ(b->m_objSetERBSNKVerkauf.GetNum(), 1);
    auto verkauf = b->m_objSetERBSNKVerkauf.Fetch(0);
    ASSERT_TRUE(verkauf);
    EXPECT_EQ(verkauf->m_Zeitpunkt, PtDate(2014, 1, 15));
    EXPECT_DOUBLE_EQ(verkauf->m_PreisvH, 250);
}

// An existing business linked as a holding of another, 01.03.2021, then the ring and the unlinking:
//   "Holding" by appraisal without a figure, machines 100.000; "Tochter" from sales 300.000
//   linked: the net asset value of Holding 100.000 + 300.000 = 400.000, its item 400.000
//   Tochter linked back into Holding's holder ring: Tochter → Holding → Tochter, refused
//   unlinked: Holding 100.000 and Tochter 300.000 each on their own.
TEST_F(BetriebFensterTest, ExistingBusinessLinkedAsHoldingRingRefusedAndUnlinked) {
    ErbeGespeichert();
    CBewertungsFenster* f = Oeffne(ERBSNKBefehl::Betriebsvermoegen);
    ASSERT_NE(f, nullptr);
    Klicke(f, "Neu");
    Tippe(f, {{kUnternehmen, 0, "Holding"}});
    Seite(f, kGemeinerWert);
    Eintrag(f, FeldId(kGemeinerWert, 0), 1);
    Tippe(f, {{kSubstanz, 0, "100000"}});
    Klicke(f, "Neu");
    Tippe(f, {{kUnternehmen, 0, "Tochter"}, {kGemeinerWert, 1, "300000"}});
    Klicke(f, "Berechnen");
    auto* kandidaten = f->findChild<QComboBox*>("Kandidaten");
    ASSERT_NE(kandidaten, nullptr);
    EXPECT_EQ(kandidaten->count(), 1);  // the other business
    ASSERT_TRUE(f->Waehle(0));
    Seite(f, kUnternehmen);
    ASSERT_EQ(kandidaten->count(), 1);
    EXPECT_EQ(kandidaten->itemText(0).toStdString(), "2. Betrieb: Tochter");
    kandidaten->setFocus();
    QTest::keyClick(kandidaten, Qt::Key_Home);
    QTest::keyClick(kandidaten, Qt::Key_Tab);  // on to "Verknüpfen"
    ASSERT_EQ(QApplication::focusWidget(), f->findChild<QPushButton*>("Verknuepfen"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QApplication::processEvents();
    auto* unter = f->findChild<QComboBox*>("Unterauswahl");
    ASSERT_EQ(unter->count(), 1);
    EXPECT_EQ(unter->itemText(0).toStdString(), "1. Beteiligung: Tochter (300.000,00 EUR)");
    EXPECT_EQ(kandidaten->count(), 0);
    Klicke(f, "Berechnen");
    EXPECT_TRUE(Zeigt(f, "Ermittelter Wert: 400.000,00 EUR")) << f->Ergebnistext();

    // The held business would hold its holder: the ring is named and nothing is linked.
    ASSERT_TRUE(f->Waehle(1));
    ASSERT_EQ(kandidaten->count(), 1);
    EXPECT_EQ(kandidaten->itemText(0).toStdString(), "1. Betrieb: Holding");
    const size_t meldungen = m_Ui.m_Shown.size();
    Klicke(f, "Verknuepfen");
    ASSERT_EQ(m_Ui.m_Shown.size(), meldungen + 1);
    EXPECT_EQ(m_Ui.m_Shown.back(),
              "Die Verknüpfung wurde nicht hergestellt: Das Betriebsvermögen „Holding“ kann nicht verknüpft werden: die Beteiligungen "
              "bildeten einen Kreis (Substanzwert „Tochter“ → Substanzwert „Holding“ → Substanzwert „Tochter“). Die Verknüpfung wurde "
              "nicht gespeichert.");
    EXPECT_EQ(unter->count(), 0);

    // Unlinked, the held business stands alone again.
    ASSERT_TRUE(f->Waehle(0));
    auto* loesen = f->findChild<QPushButton*>("UnterLoeschen");
    EXPECT_EQ(loesen->text().toStdString(), "Lösen");
    m_Ui.m_Answers.push_back(IDYES);
    Klicke(f, "UnterLoeschen");
    EXPECT_NE(m_Ui.m_Shown.back().find("gelöst werden? Der verknüpfte Datensatz bleibt erhalten."), std::string::npos)
        << m_Ui.m_Shown.back();
    EXPECT_EQ(unter->count(), 0);
    EXPECT_EQ(kandidaten->count(), 1);
    Klicke(f, "Berechnen");
    EXPECT_TRUE(Zeigt(f, "Ermittelter Wert: 100.000,00 EUR")) << f->Ergebnistext();
    Klicke(f, "OK");

    ERBStErklAlternative* alt = WiederGeoeffnet();
    auto h = alt->m_objSetERBSNKBV2009.Fetch(0);
    auto x = alt->m_objSetERBSNKBV2009.Fetch(1);
    ASSERT_TRUE(h && x);
    EXPECT_EQ(h->m_bIsLinkedToERBSNKSW2009, 0);
    EXPECT_EQ(x->m_bIsLinkedToERBSNKSW2009, 0);
    ASSERT_NE(h->m_pobjERBSNKSW2009, nullptr);
    EXPECT_EQ(h->m_pobjERBSNKSW2009->m_objSetERBSNKBV2009PersG.GetNum(), 0);
    ASSERT_NE(x->m_pobjERBSNKSW2009, nullptr);
    EXPECT_EQ(x->m_pobjERBSNKSW2009->m_objSetERBSNKBV2009PersG.GetNum(), 0);
    for (const auto& [b, soll] : {std::pair{h.get(), 100000.0}, std::pair{x.get(), 300000.0}}) {
        double wert = 0;
        ASSERT_TRUE(erbvg::WertAusGegenstand(b->m_odERBVermoegensgegenstand, wert).ok());
        EXPECT_DOUBLE_EQ(wert, soll) << b->m_Firmenname.Str();
    }
    const std::vector<std::string> blatt = Blatt(alt);
    EXPECT_TRUE(Hat(blatt, "Betriebsvermögen | 400.000")) << Alle(blatt);  // both on their own
}

// Before 2009 the command opens the statements of the older law.
TEST_F(BetriebFensterTest, Before2009TheBusinessFormIsTheOlderLawStatement) {
    ErbeGespeichert(PtDate(2008, 6, 30));
    CBewertungsFenster* f = Oeffne(ERBSNKBefehl::Betriebsvermoegen);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Form().gilt, &bewertungsform::AltesRecht);
    EXPECT_EQ(f->findChild<QTabBar*>("Seiten")->count(), 7);
    Klicke(f, "Neu");
    EXPECT_EQ(m_pAlt->m_objSetERBSt12.GetNum(), 1);
    Klicke(f, "Abbrechen");
}

// A partnership's statement of 30.06.2008 apportioned to the partner (§ 97 Abs. 1a BewG a.F.):
//   goods 500.000 less bank debts 100.000: business assets 400.000
//   less all capital accounts 150.000: 250.000, the partner's third 83.333,33, in whole euros
//   83.333; plus his own capital account 50.000: his share 133.333, the heir's item.
TEST_F(BetriebFensterTest, OlderLawStatementApportionedToThePartner) {
    ErbeGespeichert(PtDate(2008, 6, 30));
    CBewertungsFenster* f = Oeffne(ERBSNKBefehl::Betriebsvermoegen);
    ASSERT_NE(f, nullptr);
    Klicke(f, "Neu");
    Tippe(f, {{1, 0, "Muster KG"}, {3, 3, "500000"}, {4, 5, "100000"}});
    Klicke(f, "OK");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    f = Oeffne(ERBSNKBefehl::AUF);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->findChild<QComboBox*>("Auswahl")->currentText().toStdString(), "1. Betrieb: Muster KG");
    EXPECT_FALSE(f->Formular()->ItemWidget(FeldId(1, 0))->isEnabled());  // no apportionment yet
    Klicke(f, "UnterNeu");
    Tippe(f, {{1, 0, "1"}, {1, 1, "3"}, {1, 2, "50000"}, {1, 3, "150000"}});
    Klicke(f, "Berechnen");
    for (const char* z : {"Betriebsvermögen der Gesellschaft: 400.000,00", "Anteil des Gesellschafters: 133.333,00",
                          "Wert des Vermögensgegenstands: 133.333,00"})
        EXPECT_TRUE(Zeigt(f, z)) << z << "\n" << f->Ergebnistext();
    Klicke(f, "OK");
    ERBStErklAlternative* alt = WiederGeoeffnet();
    auto s = alt->m_objSetERBSt12.Fetch(0);
    ASSERT_TRUE(s);
    ASSERT_NE(s->m_pobjERBSNKSt13, nullptr);
    EXPECT_DOUBLE_EQ(s->m_pobjERBSNKSt13->m_Nenner, 3);
    EXPECT_DOUBLE_EQ(s->m_pobjERBSNKSt13->m_Anteilwert, 133333);
}

// The links of older-law statements, 30.06.2008 (§§ 95-97, 109 BewG a.F.):
//   "Muster KG": goods 500.000; "Beteiligung OHG": goods 200.000; shares "Muster GmbH": 250 per
//   100 of a capital of 40.000, a holding of 25 %: 25.000
//   the OHG and the shares linked into Muster KG: 500.000 + 200.000 + 25.000 = 725.000, the
//   alternative's business total 725.000 (the OHG counts within its holder)
//   Muster KG linked back into the OHG: a ring, refused and named
//   the OHG unlinked: Muster KG 525.000, the OHG 200.000 on its own, the total 725.000 again.
TEST_F(BetriebFensterTest, OlderLawStatementsHoldPartnershipsAndSharesByLink) {
    ErbeGespeichert(PtDate(2008, 6, 30));
    CBewertungsFenster* f = Oeffne(ERBSNKBefehl::Betriebsvermoegen);
    ASSERT_NE(f, nullptr);
    for (const auto& [name, waren] : {std::pair{"Muster KG", "500000"}, std::pair{"Beteiligung OHG", "200000"}}) {
        Klicke(f, "Neu");
        Tippe(f, {{1, 0, name}, {3, 3, waren}});
        Seite(f, 1);
    }
    Klicke(f, "OK");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    f = Oeffne(ERBSNKBefehl::Anteilsbewertung);
    ASSERT_NE(f, nullptr);
    Klicke(f, "Neu");
    Tippe(f, {{1, 0, "Muster GmbH"}, {2, 0, "40000"}, {2, 3, "25"}});
    Eintrag(f, FeldId(2, 4), 0);
    Tippe(f, {{2, 5, "250"}});
    Klicke(f, "OK");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    f = Oeffne(ERBSNKBefehl::Betriebsvermoegen);
    ASSERT_NE(f, nullptr);
    // The form opens at the statement shown last (the OHG); the user goes to the first.
    ASSERT_EQ(f->Position(), 1);
    auto* auswahl = f->findChild<QComboBox*>("Auswahl");
    ASSERT_NE(auswahl, nullptr);
    auswahl->setFocus();
    QTest::keyClick(auswahl, Qt::Key_Home);
    ASSERT_EQ(f->Position(), 0);
    auto* kandidaten = f->findChild<QComboBox*>("Kandidaten");
    auto* unter = f->findChild<QComboBox*>("Unterauswahl");
    ASSERT_NE(kandidaten, nullptr);
    Seite(f, 6);
    ASSERT_EQ(kandidaten->count(), 1);
    EXPECT_EQ(kandidaten->itemText(0).toStdString(), "2. Betrieb: Beteiligung OHG");
    Klicke(f, "Verknuepfen");
    ASSERT_EQ(unter->count(), 1);
    EXPECT_EQ(unter->itemText(0).toStdString(), "1. Beteiligung: Beteiligung OHG");
    EXPECT_EQ(Text(f, FeldId(6, 0)), "Beteiligung OHG");
    Seite(f, 7);
    ASSERT_EQ(kandidaten->count(), 1);
    EXPECT_EQ(kandidaten->itemText(0).toStdString(), "1. Gesellschaft: Muster GmbH");
    Klicke(f, "Verknuepfen");
    ASSERT_EQ(unter->count(), 1);
    EXPECT_EQ(Text(f, FeldId(7, 1)), "25,00");
    Klicke(f, "Berechnen");
    EXPECT_TRUE(Zeigt(f, "Ermittelter Wert: 725.000,00 EUR")) << f->Ergebnistext();

    // The held statement would hold its holder.
    ASSERT_TRUE(f->Waehle(1));
    Seite(f, 6);
    ASSERT_EQ(kandidaten->count(), 1);
    EXPECT_EQ(kandidaten->itemText(0).toStdString(), "1. Betrieb: Muster KG");
    const size_t meldungen = m_Ui.m_Shown.size();
    Klicke(f, "Verknuepfen");
    ASSERT_EQ(m_Ui.m_Shown.size(), meldungen + 1);
    EXPECT_EQ(m_Ui.m_Shown.back(),
              "Die Verknüpfung wurde nicht hergestellt: Das Betriebsvermögen „Muster KG“ kann nicht verknüpft werden: die Beteiligungen "
              "bildeten einen Kreis (Betriebsvermögen „Beteiligung OHG“ → Betriebsvermögen „Muster KG“ → Betriebsvermögen „Beteiligung "
              "OHG“). Die Verknüpfung wurde nicht gespeichert.");
    EXPECT_EQ(unter->count(), 0);
    Klicke(f, "OK");
    {
        // As stored with the project.
        ERBStErklAlternative* alt = m_pAlt;
        auto kg = alt->m_objSetERBSt12.Fetch(0);
        auto ohg = alt->m_objSetERBSt12.Fetch(1);
        auto gmbh = alt->m_objSetERBSt18.Fetch(0);
        ASSERT_TRUE(kg && ohg && gmbh);
        EXPECT_EQ(kg->m_bIsLinkedToERBSNKSt12, 0);
        EXPECT_EQ(ohg->m_bIsLinkedToERBSNKSt12, 1);
        EXPECT_EQ(gmbh->m_bIsLinkedToERBSNKSt12, 1);
        double wert = 0;
        ASSERT_TRUE(erbvg::WertAusGegenstand(kg->m_odERBVermoegensgegenstand, wert).ok());
        EXPECT_DOUBLE_EQ(wert, 725000);
        EXPECT_DOUBLE_EQ(alt->m_BVWertInland, 725000);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Unlinked, the partnership stands alone. The form opens at the OHG, shown last; the user goes
    // to Muster KG.
    f = Oeffne(ERBSNKBefehl::Betriebsvermoegen);
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->Position(), 1);
    auswahl = f->findChild<QComboBox*>("Auswahl");
    ASSERT_NE(auswahl, nullptr);
    auswahl->setFocus();
    QTest::keyClick(auswahl, Qt::Key_Home);
    ASSERT_EQ(f->Position(), 0);
    Seite(f, 6);
    m_Ui.m_Answers.push_back(IDYES);
    Klicke(f, "UnterLoeschen");
    unter = f->findChild<QComboBox*>("Unterauswahl");
    EXPECT_EQ(unter->count(), 0);
    Klicke(f, "Berechnen");
    EXPECT_TRUE(Zeigt(f, "Ermittelter Wert: 525.000,00 EUR")) << f->Ergebnistext();
    Klicke(f, "OK");
    ERBStErklAlternative* alt = WiederGeoeffnet();
    auto ohg = alt->m_objSetERBSt12.Fetch(1);
    ASSERT_TRUE(ohg);
    EXPECT_EQ(ohg->m_bIsLinkedToERBSNKSt12, 0);
    double wert = 0;
    ASSERT_TRUE(erbvg::WertAusGegenstand(ohg->m_odERBVermoegensgegenstand, wert).ok());
    EXPECT_DOUBLE_EQ(wert, 200000);
    EXPECT_DOUBLE_EQ(alt->m_BVWertInland, 725000);
}

// Bad input keeps the field and says why; cancel leaves the file; read-only shows and refuses.
TEST_F(BetriebFensterTest, BadInputCancelAndReadOnly) {
    ErbeGespeichert();
    CBewertungsFenster* f = Oeffne(ERBSNKBefehl::Betriebsvermoegen);
    ASSERT_NE(f, nullptr);
    Klicke(f, "Neu");
    Klicke(f, "OK");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the closed window goes
    const std::string vorher = Dateiinhalt();
    f = Oeffne(ERBSNKBefehl::Betriebsvermoegen);
    ASSERT_NE(f, nullptr);
    Tippe(f, {{kJahr1, 1, "viel"}});
    const size_t meldungen = m_Ui.m_Shown.size();
    Klicke(f, "OK");
    ASSERT_EQ(m_Ui.m_Shown.size(), meldungen + 1);
    EXPECT_NE(m_Ui.m_Shown.back().find("Zahl"), std::string::npos) << m_Ui.m_Shown.back();
    EXPECT_EQ(Text(f, FeldId(kJahr1, 1)), "viel");
    Tippe(f, {{kJahr1, 1, "50000"}});
    Klicke(f, "Berechnen");
    Klicke(f, "Abbrechen");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Dateiinhalt(), vorher);

    m_pApp->m_bNurLesen = 1;
    f = Oeffne(ERBSNKBefehl::Betriebsvermoegen);
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->Formular()->ItemWidget(FeldId(kUnternehmen, 0))->isEnabled());
    EXPECT_FALSE(f->findChild<QPushButton*>("Neu")->isEnabled());
    Klicke(f, "OK");
    EXPECT_EQ(m_Ui.m_Shown.back(), "Die Erklärung ist nur zum Lesen geöffnet; es wird nichts gespeichert.");
    Klicke(f, "Abbrechen");
    EXPECT_EQ(Dateiinhalt(), vorher);
    m_pApp->m_bNurLesen = 0;
}

// "Neu" followed at once by "Abbrechen" leaves nothing: the new business goes, and the main
// return's answer "Betriebsvermögen im Inland" that making it set to "ja" is back as it was, in
// memory and as stored, so that the sheet names no business. An answer that was "ja" stays.
TEST_F(BetriebFensterTest, NewBusinessCancelledAtOncePutsTheAnswerBack) {
    struct Fall {
        int wort;  // the stored answer before "Neu"
        antwort::Antwort danach;
    };
    const Fall faelle[] = {
        {0, antwort::Antwort::Offen},
        {benvar::JaNein::Nein, antwort::Antwort::Nein},
        {benvar::JaNein::Ja, antwort::Antwort::Ja},
    };
    ErbeGespeichert();
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.wort);
        kvtest::Setze(m_pAlt->m_BVInland, fall.wort);
        ASSERT_EQ(m_pAlt->StoreMap(1, 0), 0);
        ASSERT_EQ(m_pApp->DoProjektSpeichern(true), 0);
        CBewertungsFenster* f = Oeffne(ERBSNKBefehl::Betriebsvermoegen);
        ASSERT_NE(f, nullptr);
        Klicke(f, "Neu");
        ASSERT_TRUE(antwort::Ja<&ERBStErklAlternative::m_BVInland>(*m_pAlt));  // making it answered "ja"
        ASSERT_EQ(m_pAlt->m_objSetERBSNKBV2009.GetNum(), 1);
        Klicke(f, "Abbrechen");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(m_pAlt->m_objSetERBSNKBV2009.GetNum(), 0);
        EXPECT_EQ(antwort::Lies<&ERBStErklAlternative::m_BVInland>(*m_pAlt), fall.danach);
        // ... and so it is stored: read back from the file.
        m_pAlt->RefreshMap();
        EXPECT_EQ(antwort::Lies<&ERBStErklAlternative::m_BVInland>(*m_pAlt), fall.danach);
        EXPECT_EQ(m_pAlt->m_objSetERBSNKBV2009.GetNum(), 0);
        if (fall.danach != antwort::Antwort::Ja) {
            for (const std::string& z : Blatt(m_pAlt)) EXPECT_EQ(z.find("Betriebsvermögen"), std::string::npos) << z;
            for (const std::string& z : Blatt(m_pAlt, true)) EXPECT_EQ(z.find("Betriebsvermögen"), std::string::npos) << z;
        }
    }
}

}  // namespace
