// The acquirer form, headless, in the 2016 version: page 1 shows the identity, relationship, bank
// details by IBAN and the community-of-property marks; storing page 1 writes only the quota, the
// equalisation claim, the marks and the alternative's fields; the page switch finds page 2 in
// the form file; typing marks the document modified; a project open for reading shows read-only.
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <cmath>
#include <filesystem>

#include "ERBAnteil.h"
#include "ERBErben.h"
#include "ERBVermoegensgegenstand.h"
#include "GespeichertesWort.h"
#include "QuemErwerberFormView.h"
#include "QuemFixture.h"
#include "QuemFormIds.h"
#include "Tabellentest.h"
#include "ambrel/FormFile.h"
#include "ambrel_qt/FormWidget.h"

namespace {
namespace F = FormIds::ERWERBER16_1;

class ErwerberFormularTest : public QuemTest {
protected:
    void SetUp() override {
        QuemTest::SetUp();
        CNSetFormFolder(ERBMainApp::GetFormularOrdner());
        m_pAlt = Activated()->GetERBStErklAlternative();
        ASSERT_NE(m_pAlt, nullptr);
        m_pAlt->m_Besteuerungszeitpunkt = PtDate(2017, 2, 1);
        m_pAlt->m_Version = "4.0.80.0";
        kvtest::Setze(m_pAlt->m_nSteuerpflicht, 0);
        m_pErbe = new ERBErben(m_pApp->GetProjectBase());
        m_pErbe->m_Name = "Muster";
        m_pErbe->m_Vorname = "Anna";
        m_pErbe->m_VerwandVerhaeltnis = 0;
        m_pErbe->m_Strasse = "Hauptstraße 1";
        m_pErbe->m_Geburtstag = PtDate(1960, 4, 7);
        m_pErbe->m_IBAN = "DE02120300000000202051";
        m_pErbe->m_SwiftBIC = "BYLADEM1001";
        m_pErbe->m_BLZ = "12030000";
        m_pErbe->m_nZaehler = 1;
        m_pErbe->m_nNenner = 2;
        kvtest::Setze(m_pErbe->m_bZugewinngemeinschaft, 1);
        ASSERT_EQ(m_pAlt->m_objSetERBErben.Append(m_pErbe), 0);
        m_pErbe->m_nErwerberNr = 1;
    }
    void TearDown() override {
        m_pView.reset();
        m_pDoc.reset();
        QuemTest::TearDown();
    }
    CQuemErwerberFormView& Oeffne() {
        m_pApp->SetAktErwerber(m_pErbe);
        m_pDoc = std::make_unique<CQuemErwerberDocument>();
        m_pDoc->SetApp(m_pApp);
        EXPECT_EQ(m_pDoc->OnNewDocument(), 1);
        m_pView = std::make_unique<CQuemErwerberFormView>();
        m_pView->SetDocument(m_pDoc.get());
        EXPECT_TRUE(m_pView->OnInitialUpdate()) << m_pView->GetFormError();
        return *m_pView;
    }
    std::string Text(int id) { return m_pView->GetFormItemText(id); }

    ERBStErklAlternative* m_pAlt = nullptr;
    ERBErben* m_pErbe = nullptr;
    std::unique_ptr<CQuemErwerberDocument> m_pDoc;
    std::unique_ptr<CQuemErwerberFormView> m_pView;
};

TEST_F(ErwerberFormularTest, PageOneShowsTheAcquirer) {
    erben::SetzeAntrag(*m_pErbe, true);  // the application of § 2 Abs. 3 ErbStG made
    auto& v = Oeffne();
    EXPECT_EQ(v.GetFormFileName(), "*ERWERBER16_1.RRC");
    EXPECT_EQ(m_pDoc->GetTitle(), "Anlage Erwerber - Muster, Anna");
    EXPECT_EQ(Text(F::Name), "Muster, Anna");
    EXPECT_EQ(Text(F::Verwandtschaft), "Ehegatte");
    EXPECT_EQ(Text(F::Strasse), "Hauptstraße 1");
    EXPECT_EQ(Text(F::GebTag), "7");
    EXPECT_EQ(Text(F::GebMonat), "4");
    EXPECT_EQ(Text(F::GebJahr), "1960");
    EXPECT_EQ(Text(F::LfdNr), "1");
    // Version 4.0.80.0 is not older than 3.7.90.0: IBAN and BIC, not account and bank code.
    EXPECT_EQ(Text(F::IBAN), "DE02120300000000202051");
    EXPECT_EQ(Text(F::BIC), "BYLADEM1001");
    EXPECT_TRUE(v.GetFormItemCheck(F::Unbeschraenkt));
    EXPECT_FALSE(v.GetFormItemCheck(F::Beschraenkt));
    EXPECT_TRUE(v.GetFormItemCheck(F::ZugewinnJa));
    EXPECT_FALSE(v.GetFormItemCheck(F::ZugewinnNein));
    EXPECT_EQ(Text(F::Zaehler), "1");
    EXPECT_EQ(Text(F::Nenner), "2");
}

// The liability boxes of the acquirer form, of a declaration under limited liability, from the one
// reading of the application (erben::LiesAntrag) by the acquirer's answer stand: "unbeschränkt"
// for the application made, "beschränkt" for none; open or damaged ticks neither. For a death
// from 25.06.2017 the law has no application: "beschränkt", as computed, whatever is stored.
struct FormAntragFall {
    const char* name;
    int stand, wort;
    bool unbeschraenkt, beschraenkt;
    PtDate tod = PtDate(2017, 2, 1);
};
const FormAntragFall kFormAntrag[] = {
    {"AltNull", 0, 0, true, false},
    {"AltEins", 0, 1, false, true},
    {"NeuUnberuehrt", 2, 0, false, false},
    {"NeuJa", 2, 0x41, true, false},
    {"NeuNein", 2, 0x4B, false, true},
    {"AltZwei", 0, 2, false, false},
    {"AltSechzehn", 0, 16, false, false},
    {"NeuWort0xFFFF", 2, 0xFFFF, false, false},
    {"NeuEins", 2, 1, false, false},
    {"Ab2017NeuUnberuehrt", 2, 0, false, true, PtDate(2023, 9, 14)},
    {"Ab2017NeuJa", 2, 0x41, false, true, PtDate(2017, 6, 25)},
    {"Ab2017AltNull", 0, 0, false, true, PtDate(2023, 9, 14)},
};
class ErwerberFormularAntrag : public ErwerberFormularTest, public ::testing::WithParamInterface<FormAntragFall> {};
KV_TEST_P(ErwerberFormularAntrag, BoxesShowTheOneReading) {
    const FormAntragFall& f = GetParam();
    kvtest::Setze(m_pAlt->m_nSteuerpflicht, 2);
    m_pAlt->m_Besteuerungszeitpunkt = f.tod;
    m_pErbe->m_nAntwortStand = f.stand;
    kvtest::Setze(m_pErbe->m_bBeschraenkt, f.wort);
    auto& v = Oeffne();
    EXPECT_EQ(v.GetFormItemCheck(F::Unbeschraenkt) != 0, f.unbeschraenkt);
    EXPECT_EQ(v.GetFormItemCheck(F::Beschraenkt) != 0, f.beschraenkt);
    EXPECT_EQ(kvtest::Wort(m_pErbe->m_bBeschraenkt), f.wort);
}
KV_INSTANTIATE_TEST_SUITE_P(Worte, ErwerberFormularAntrag, kvtest::ValuesIn(kFormAntrag),
                            [](const auto& i) { return std::string(i.param.name); });

TEST_F(ErwerberFormularTest, StoringPageOneWritesOnlyItsOwnFields) {
    auto& v = Oeffne();
    v.SetFormItemText(F::Name, "Überschrieben");
    v.SetFormItemText(F::Strasse, "Nebenweg 2");
    v.SetFormItemText(F::Zaehler, "1");
    v.SetFormItemText(F::Nenner, "3");
    v.SetFormItemText(F::Aktenzeichen, "ErbSt 12/17");
    v.ClickItem(F::ZugewinnNein);
    v.OnEditChange(F::Nenner);
    EXPECT_TRUE(m_pDoc->IsModified());
    ASSERT_TRUE(v.UpdateData(TRUE));
    EXPECT_EQ(m_pErbe->m_nNenner, 3);
    EXPECT_EQ(kvtest::Wort(m_pErbe->m_bZugewinngemeinschaft), 16);
    EXPECT_STREQ(m_pAlt->m_Aktenzeichen.StrGet(), "ErbSt 12/17");
    EXPECT_STREQ(m_pErbe->m_Name.StrGet(), "Muster");
    EXPECT_STREQ(m_pErbe->m_Strasse.StrGet(), "Hauptstraße 1");
}

TEST_F(ErwerberFormularTest, PageSwitchFindsPageTwoInTheFormFile) {
    m_pErbe->m_ErwerbHausrat = 12000;
    auto& v = Oeffne();
    EXPECT_TRUE(v.OnCommand(CQuemErwerberDocument::kSeite2));
    EXPECT_EQ(m_pDoc->m_nAktSeite, 2);
    EXPECT_EQ(m_pDoc->GetLastPageKey(), "ERWERBER16_2,2");
    EXPECT_EQ(Text(F::ErwerbHausrat), "12.000,00");
    v.SetFormItemText(F::ErwerbHausrat, "13.000,00");
    EXPECT_TRUE(v.OnCommand(CQuemErwerberDocument::kSeite1));
    EXPECT_EQ(m_pDoc->m_nAktSeite, 1);
    EXPECT_DOUBLE_EQ(m_pErbe->m_ErwerbHausrat, 13000);
    // Print pages of the same version exist in the same file.
    m_pDoc->m_nDruckSeite = 1;
    EXPECT_EQ(m_pDoc->PrtSetupPage(), 1);
    EXPECT_EQ(v.ShowPageByKey("ERWERBER16_2,2"), 1);
}

TEST_F(ErwerberFormularTest, ReadOnlyProjectShowsTheFormReadOnly) {
    m_pApp->m_bNurLesen = 1;
    auto& v = Oeffne();
    EXPECT_TRUE(v.IsReadOnly());
    v.OnEditChange(F::Zaehler);
    EXPECT_FALSE(m_pDoc->IsModified());
    v.ClickItem(F::ZugewinnNein);
    EXPECT_EQ(kvtest::Wort(m_pErbe->m_bZugewinngemeinschaft), 1);
}

// The quota typed on page 1 reaches the acquirer's share in the estate item at once.
struct QuoteFall {
    const char* name;
    const char *zaehler, *nenner;
    double anteil;  // the acquirer's share of an item of 900
};
const QuoteFall kQuoten[] = {
    {"EinDrittel", "1", "3", 300},    // 900 × 1 / 3 = 300
    {"Unveraendert", "1", "2", 450},  // 900 × 1 / 2 = 450
    {"NullNull", "0", "0", 0},        // no quota: no share, never a division by 0
};
class ErwerberQuoteTest : public ErwerberFormularTest, public ::testing::WithParamInterface<QuoteFall> {};

KV_TEST_P(ErwerberQuoteTest, QuotaTypedMovesTheShareInTheItem) {
    const QuoteFall& f = GetParam();
    auto* item = new ERBVermoegensgegenstand(m_pApp->GetProjectBase());
    item->m_Wert = 900;
    ASSERT_EQ(m_pAlt->m_objSetERBVermoegensgegenstand.Append(item), 0);
    ASSERT_EQ(m_pAlt->UpdateErwerberanteile(m_pErbe), 0);
    auto& v = Oeffne();
    v.SetFormItemText(F::Zaehler, f.zaehler);
    v.SetFormItemText(F::Nenner, f.nenner);
    v.OnFeldVerlassen(F::Nenner);
    EXPECT_EQ(m_pErbe->m_nNenner, std::atoi(f.nenner));
    item->Calc();  // the amounts of the shares, as the computation divides the item
    double anteil = 0;
    int anteile = 0;
    for (int i = 0; i < item->m_objSetERBAnteil.GetNum(); ++i) {
        auto s = item->m_objSetERBAnteil.Fetch(i);
        ASSERT_TRUE(s);
        anteil += s->m_Anteilwert;
        ++anteile;
    }
    EXPECT_TRUE(std::isfinite(anteil));
    EXPECT_DOUBLE_EQ(anteil, f.anteil);
    EXPECT_EQ(anteile, f.anteil != 0 ? 1 : 0);
}
KV_INSTANTIATE_TEST_SUITE_P(Quoten, ErwerberQuoteTest, kvtest::ValuesIn(kQuoten), [](const auto& i) { return std::string(i.param.name); });

// Page 1 filled, in its widgets at real size (kept as a screenshot); the user types the quota
// with the keyboard, and the page stores it.
TEST_F(ErwerberFormularTest, UserTypesTheQuotaInTheWidgets) {
    auto& v = Oeffne();
    CNFormWidget w(v);
    w.SetEditHandler([&v](int id) { v.OnEditChange(id); });
    w.show();
    QApplication::processEvents();
    auto* name = qobject_cast<QLineEdit*>(w.ItemWidget(F::Name));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text().toStdString(), "Muster, Anna");
    EXPECT_FALSE(name->isEnabled());
    EXPECT_EQ(w.ItemWidget(F::ErwerbHausrat)->isVisible(), false);  // page 2 is not shown
    auto* nenner = qobject_cast<QLineEdit*>(w.ItemWidget(F::Nenner));
    ASSERT_NE(nenner, nullptr);
    nenner->setFocus();
    nenner->selectAll();
    QTest::keyClicks(nenner, "3");
    QTest::keyClick(nenner, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_TRUE(m_pDoc->IsModified());
    ASSERT_TRUE(v.UpdateData(TRUE));
    EXPECT_EQ(m_pErbe->m_nNenner, 3);
    const std::string dir = std::string(KV_ARTEFACTS_DIR) + "/erwerber";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(w.grab().save(QString::fromStdString(dir + "/ERWERBER16_Seite1.png")));
}

}  // namespace
