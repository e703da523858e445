// The relief command on the offscreen platform: the choice of the favoured record, then the
// relief annex in a window of its own in the MDI area; the user turns the page, ticks and types
// with the keyboard and saves with Ctrl+S; the file opened again holds the value.
#include <QTabBar>
#include <algorithm>
#include <functional>

#include "AnlageFensterFixture.h"
#include "CQuemP13A2016FormView.h"
#include "ERBSNKAnlageAuswahl.h"
#include "ERBSNKBV2009.h"
#include "Entlastung2016Felder.h"
#include "GespeichertesWort.h"
#include "QuemAnlageFormFenster.h"
#include "QuemBefehlIds.h"
#include "QuemCalcDocument.h"
#include "QuemErwerberAuswahlDialog.h"
#include "QuemFormIds.h"

namespace {
namespace E = FormIds::ERB_ENTLASTUNG16_1;
using EntlastungFenster = CQuemAnlageFormFenster<CQuemP13A2016Document, CQuemP13A2016FormView>;

class EntlastungFensterTest : public AnlageFensterTest {
protected:
    void SetUp() override {
        AnlageFensterTest::SetUp();
        m_pAlt->m_Besteuerungszeitpunkt = PtDate(2017, 3, 1);
    }
};

TEST_F(EntlastungFensterTest, CommandChoiceWindowKeyboardSaveAndReopen) {
    Erbe("Kind", "Anna", 1, 1, 1);
    MapBase* m = nullptr;
    ASSERT_EQ(m_pAlt->m_objSetERBSNKBV2009.CreateNewMap(m, true, false), 0);
    auto* b = static_cast<ERBSNKBV2009*>(m);
    b->m_Firmenname = "Muster KG";
    b->m_Ort = "Hannover";
    b->m_Version = "4.0.80.0";
    b->m_odERBVermoegensgegenstand.SetReference(quemcalc::NeuerGegenstand(*m_pAlt, "Muster KG", 1000000));
    quemcalc::VerteileAlle(*m_pAlt);
    for (long pos = 0;; ++pos) {
        ERBSNKErwerber* e = nullptr;
        if (!m_pApp->EnumErwerber(pos, e) || !e) break;
        b->m_objERBSNKBBW1.m_objSetERBSNKErwerber.Append(e);
    }
    ASSERT_EQ(m_pAlt->StoreMap(1, 0), 0);
    ASSERT_EQ(m_pApp->DoProjektSpeichern(true), 0);

    // The choice offers the business; OK takes the row selected.
    m_Ui.m_OnModal = [](CModalTarget& t) {
        auto& d = dynamic_cast<ERBSNKAnlageAuswahlDialog&>(t);
        EXPECT_EQ(d.GetZeilen(), (std::vector<std::string>{"Betriebsvermögen: Muster KG"}));
        d.ChooseItem(20010, 0);
        d.ClickItem(IDOK);
    };
    EXPECT_EQ(m_pApp->HandleMainMenu(Client(), nullptr, QuemBefehl::Steuerentlastungen), 0);
    QApplication::processEvents();
    ASSERT_EQ(m_Mdi.m_Mdi.subWindowList().size(), 1);
    QMdiSubWindow* sub = m_Mdi.m_Mdi.subWindowList().back();
    m_Mdi.m_Mdi.setActiveSubWindow(sub);
    QApplication::setActiveWindow(&m_Mdi.m_Mdi);
    QApplication::processEvents();
    auto* f = dynamic_cast<EntlastungFenster*>(sub->widget());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Dokument().GetERBSNKBV2009(), b);
    EXPECT_EQ(f->Seitenleiste()->count(), 3);  // the annex of 7/2016 has three pages

    // Ctrl+PgDown: page 2; the advance deduction ticked with Space, 20 % typed.
    f->Formular()->ItemWidget(E::Name)->setFocus();
    Taste(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(f->Dokument().m_nAktSeite, 2);
    EXPECT_EQ(f->Seitenleiste()->currentIndex(), 1);
    QWidget* haken = f->Formular()->ItemWidget(E::Vorwegabschlag);
    ASSERT_NE(haken, nullptr);
    haken->setFocus();
    Taste(Qt::Key_Space);
    QWidget* hoehe = f->Formular()->ItemWidget(E::HoeheVorwegabschlag);
    ASSERT_TRUE(hoehe && hoehe->isEnabled());
    hoehe->setFocus();
    QTest::keyClicks(hoehe, QStringLiteral("20"));
    Taste(Qt::Key_Tab);
    EXPECT_TRUE(f->Dokument().IsModified());
    // The command again for the same business brings this window up, with what was typed.
    EXPECT_EQ(Befehl<EntlastungFenster>(QuemBefehl::Steuerentlastungen), f);
    EXPECT_EQ(m_Mdi.m_Mdi.subWindowList().size(), 1);
    EXPECT_TRUE(f->Dokument().IsModified());
    hoehe->setFocus();
    Taste(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(f->Dokument().IsModified()) << f->Dokument().GetStoreError();

    ERBStErklAlternative* alt = WiederGeoeffnet();
    ASSERT_NE(alt, nullptr);
    auto bv = alt->m_objSetERBSNKBV2009.Fetch(0);
    ASSERT_TRUE(bv);
    auto e = bv->m_objERBSNKBBW1.m_objSetERBSNKErwerber.Fetch(0);
    ASSERT_TRUE(e);
    EXPECT_EQ(kvtest::Wort(e->m_P13abVorwegabschlag), 1);
    EXPECT_DOUBLE_EQ(e->m_P13abHoeheVorwegabschlag, 20);
}

// The acquirer's administrative assets on page 2 come from the valuation of the business: shown
// as it works them out, with a hint where they come from, and not typed; saved and opened again
// they are still the valuation's. Working: a sole business given whole (head 1/1) to the one
// heir, securities among its administrative assets 30.000: 30.000 × 1/1 × the heir's whole share
// = 30.000.
TEST_F(EntlastungFensterTest, AdministrativeAssetsComeFromTheValuation) {
    Erbe("Kind", "Anna", 1, 1, 1);
    MapBase* m = nullptr;
    ASSERT_EQ(m_pAlt->m_objSetERBSNKBV2009.CreateNewMap(m, true, false), 0);
    auto* b = static_cast<ERBSNKBV2009*>(m);
    b->m_Firmenname = "Muster";
    b->m_Ort = "Hannover";
    b->m_Version = "4.0.80.0";
    b->m_ArtDesUnternehmens.Setze(gespeichert::ArtDesUnternehmens::Gewerbebetrieb);
    b->m_objERBSNKBBW1.m_Zaehler = 1;
    b->m_objERBSNKBBW1.m_Nenner = 1;
    b->m_objERBSNKVerwVerm[0].m_Wertpapiere = 30000;
    b->m_odERBVermoegensgegenstand.SetReference(quemcalc::NeuerGegenstand(*m_pAlt, "Muster", 1000000));
    quemcalc::VerteileAlle(*m_pAlt);
    for (long pos = 0;; ++pos) {
        ERBSNKErwerber* e = nullptr;
        if (!m_pApp->EnumErwerber(pos, e) || !e) break;
        b->m_objERBSNKBBW1.m_objSetERBSNKErwerber.Append(e);
    }
    b->BerechnenOhneWeitergabe();
    ASSERT_EQ(m_pAlt->StoreMap(1, 0), 0);
    ASSERT_EQ(m_pApp->DoProjektSpeichern(true), 0);

    m_Ui.m_OnModal = [](CModalTarget& t) {
        auto& d = dynamic_cast<ERBSNKAnlageAuswahlDialog&>(t);
        d.ChooseItem(20010, 0);
        d.ClickItem(IDOK);
    };
    EXPECT_EQ(m_pApp->HandleMainMenu(Client(), nullptr, QuemBefehl::Steuerentlastungen), 0);
    QApplication::processEvents();
    ASSERT_EQ(m_Mdi.m_Mdi.subWindowList().size(), 1);
    QMdiSubWindow* sub = m_Mdi.m_Mdi.subWindowList().back();
    m_Mdi.m_Mdi.setActiveSubWindow(sub);
    QApplication::setActiveWindow(&m_Mdi.m_Mdi);
    QApplication::processEvents();
    auto* f = dynamic_cast<EntlastungFenster*>(sub->widget());
    ASSERT_NE(f, nullptr);
    f->Formular()->ItemWidget(E::Name)->setFocus();
    Taste(Qt::Key_PageDown, Qt::ControlModifier);
    ASSERT_EQ(f->Dokument().m_nAktSeite, 2);
    CQuemP13A2016FormView& v = f->Ansicht();
    EXPECT_EQ(v.GetFormItemText(E::Verwaltungsvermoegen), "30.000,00");
    for (int id : {E::Verwaltungsvermoegen, E::JungesVerwaltungsvermoegen, E::Finanzmittel, E::JungeFinanzmittel, E::VerwvermSchulden}) {
        QWidget* feld = f->Formular()->ItemWidget(id);
        ASSERT_NE(feld, nullptr) << id;
        EXPECT_FALSE(feld->isEnabled()) << id;
        EXPECT_EQ(v.GetFormItemHint(id), entlastung2016::kAusBewertung) << id;
    }
    QTest::keyClicks(f->Formular()->ItemWidget(E::Finanzmittel), QStringLiteral("5000"));
    EXPECT_EQ(v.GetFormItemText(E::Finanzmittel), "");
    // Something else typed, so that the page is saved.
    QWidget* haken = f->Formular()->ItemWidget(E::Vorwegabschlag);
    ASSERT_NE(haken, nullptr);
    haken->setFocus();
    Taste(Qt::Key_Space);
    Taste(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(f->Dokument().IsModified()) << f->Dokument().GetStoreError();

    ERBStErklAlternative* alt = WiederGeoeffnet();
    ASSERT_NE(alt, nullptr);
    auto bv = alt->m_objSetERBSNKBV2009.Fetch(0);
    ASSERT_TRUE(bv);
    auto e = bv->m_objERBSNKBBW1.m_objSetERBSNKErwerber.Fetch(0);
    ASSERT_TRUE(e);
    EXPECT_DOUBLE_EQ(e->m_P13abVerwaltungsvermoegen, 30000);
    EXPECT_DOUBLE_EQ(e->m_P13abFinanzmittel, 0);
    EXPECT_EQ(kvtest::Wort(e->m_P13abVorwegabschlag), 1);
}

// Page 3: "Begünstigtes Vermögen veräußert: ja" opens the date of the sale, which the user types;
// the reinvestment with its date after it. Saved, opened again and computed, the sheet works with
// the date typed. Working (§ 13a Abs. 6 Sätze 3 und 4 ErbStG): sold on 10.05.2019, the proceeds
// reinvested on 10.11.2019, the last day of the six months (§ 188 Abs. 2 BGB): the sale takes
// nothing back. The business of 1.000.000 without administrative assets: relief 85 % = 850.000
// (§ 13a Abs. 1), the rest 150.000 within the deduction amount of 150.000 (§ 13a Abs. 2): the
// deduction 150.000 in full.
TEST_F(EntlastungFensterTest, SaleDateOpensWithJaAndTheSheetComputesWithIt) {
    Erbe("Kind", "Anna", 1, 1, 1);
    MapBase* m = nullptr;
    ASSERT_EQ(m_pAlt->m_objSetERBSNKBV2009.CreateNewMap(m, true, false), 0);
    auto* b = static_cast<ERBSNKBV2009*>(m);
    b->m_Firmenname = "Muster KG";
    b->m_Ort = "Hannover";
    b->m_Version = "4.0.80.0";
    b->m_ArtDesUnternehmens.Setze(gespeichert::ArtDesUnternehmens::Gewerbebetrieb);
    b->m_ArtDerErmittlung.SetzeGespeichertesWort(1);
    b->m_VerkaufGWGewerbebetrieb = 1000000;
    b->m_AnzusGemeinerWert = 1000000;
    b->m_odERBVermoegensgegenstand.SetReference(quemcalc::NeuerGegenstand(*m_pAlt, "Muster KG", 1000000));
    quemcalc::VerteileAlle(*m_pAlt);
    for (long pos = 0;; ++pos) {
        ERBSNKErwerber* e = nullptr;
        if (!m_pApp->EnumErwerber(pos, e) || !e) break;
        b->m_objERBSNKBBW1.m_objSetERBSNKErwerber.Append(e);
    }
    ASSERT_EQ(m_pAlt->StoreMap(1, 0), 0);
    ASSERT_EQ(m_pApp->DoProjektSpeichern(true), 0);

    m_Ui.m_OnModal = [](CModalTarget& t) {
        auto& d = dynamic_cast<ERBSNKAnlageAuswahlDialog&>(t);
        d.ChooseItem(20010, 0);
        d.ClickItem(IDOK);
    };
    auto* f = Befehl<EntlastungFenster>(QuemBefehl::Steuerentlastungen);
    ASSERT_NE(f, nullptr);
    f->Formular()->ItemWidget(E::Name)->setFocus();
    Taste(Qt::Key_PageDown, Qt::ControlModifier);
    Taste(Qt::Key_PageDown, Qt::ControlModifier);
    ASSERT_EQ(f->Dokument().m_nAktSeite, 3);
    QWidget* datum = f->Formular()->ItemWidget(E::VeraeussertDatum);
    ASSERT_NE(datum, nullptr);
    EXPECT_FALSE(datum->isEnabled());  // not answered yet
    QWidget* ja = f->Formular()->ItemWidget(E::VeraeussertJa);
    ASSERT_NE(ja, nullptr);
    ja->setFocus();
    Taste(Qt::Key_Space);
    EXPECT_TRUE(datum->isEnabled());
    Tippe(f->Formular(), E::VeraeussertDatum, "10.05.2019");
    QWidget* reinvestiert = f->Formular()->ItemWidget(E::ReinvestJa);
    ASSERT_TRUE(reinvestiert && reinvestiert->isEnabled());
    reinvestiert->setFocus();
    Taste(Qt::Key_Space);
    Tippe(f->Formular(), E::ReinvestDatum, "10.11.2019");
    // No deduction amount claimed before: answered, as an heir made now leaves it open.
    QWidget* abzugNein = f->Formular()->ItemWidget(E::AbzugsbetragNein);
    ASSERT_TRUE(abzugNein && abzugNein->isEnabled());
    abzugNein->setFocus();
    Taste(Qt::Key_Space);
    Taste(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(f->Dokument().IsModified()) << f->Dokument().GetStoreError();

    ERBStErklAlternative* alt = WiederGeoeffnet();
    ASSERT_NE(alt, nullptr);
    ERBErben* h = nullptr;
    alt->m_objSetERBErben.Get(h, 0);
    ASSERT_NE(h, nullptr);
    alt->m_objSetERBErben.Unget(h);
    EXPECT_EQ(kvtest::Wort(h->m_P13abVeraeussert), 1);
    EXPECT_EQ(h->m_P13abVeraeussertDatum, PtDate(2019, 5, 10));
    EXPECT_EQ(h->m_P13abVeraeussertDatumReinvest, PtDate(2019, 11, 10));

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
    for (int i = 0; i < rechnung.m_Berechnung.GetCount(); ++i) sammle(rechnung.m_Berechnung.Get(i));
    for (int i = 0; i < rechnung.m_Hinweise.GetCount(); ++i) sammle(rechnung.m_Hinweise.Get(i));
    std::string blatt;
    for (const auto& z : zeilen) blatt += z + "\n";
    auto hat = [&](const std::string& teil) {
        return std::any_of(zeilen.begin(), zeilen.end(), [&](const std::string& z) { return z.find(teil) != std::string::npos; });
    };
    EXPECT_FALSE(hat("Datum der Veräußerung")) << blatt;
    EXPECT_FALSE(hat("Vorläufige Berechnung")) << blatt;
    EXPECT_TRUE(hat("am 10.05.2019 reinvestiert (am 10.11.2019): nach § 13a Abs. 6 Sätze 3 und 4 ErbStG entfällt die Nachversteuerung"))
        << blatt;
    EXPECT_TRUE(hat("Verschonungsabschlag 85% | -850.000")) << blatt;
    EXPECT_TRUE(hat("Abzugsbetrag | -150.000")) << blatt;
}
// "Neu" in the acquirers' list makes a heir without a name; the relief annex of the business
// open beside it steps onto him with Alt+PgDown and away again with Alt+PgUp, and the annex is
// closed with "Ja" to its question: the determination gets no row for him, and when his form
// is given up he is gone with nothing of him left (read from the file again).
TEST_F(EntlastungFensterTest, SteppingOverANamelessNewHeirKeepsNoRowOfHim) {
    Erbe("Kind", "Anna", 1, 2, 1);
    Erbe("Kind", "Bernd", 1, 2, 1);
    MapBase* m = nullptr;
    ASSERT_EQ(m_pAlt->m_objSetERBSNKBV2009.CreateNewMap(m, true, false), 0);
    auto* b = static_cast<ERBSNKBV2009*>(m);
    b->m_Firmenname = "Muster KG";
    b->m_Ort = "Hannover";
    b->m_Version = "4.0.80.0";
    b->m_odERBVermoegensgegenstand.SetReference(quemcalc::NeuerGegenstand(*m_pAlt, "Muster KG", 1000000));
    quemcalc::VerteileAlle(*m_pAlt);
    for (long pos = 0;; ++pos) {
        ERBSNKErwerber* e = nullptr;
        if (!m_pApp->EnumErwerber(pos, e) || !e) break;
        b->m_objERBSNKBBW1.m_objSetERBSNKErwerber.Append(e);
    }
    ASSERT_EQ(m_pAlt->StoreMap(1, 0), 0);
    ASSERT_EQ(m_pApp->DoProjektSpeichern(true), 0);
    auto& zeilen = b->m_objERBSNKBBW1.m_objSetERBSNKErwerber;
    ASSERT_EQ(zeilen.GetNum(), 2);

    m_Ui.m_OnModal = [](CModalTarget& t) { dynamic_cast<CQuemErwerberAuswahlDialog&>(t).OnCommand(FormIds::F4F::Neu); };
    ASSERT_NE(Befehl<QWidget>(QuemBefehl::Erwerber), nullptr);
    ASSERT_EQ(m_pAlt->m_objSetERBErben.GetNum(), 3);
    m_Ui.m_OnModal = [](CModalTarget& t) {
        auto& d = dynamic_cast<ERBSNKAnlageAuswahlDialog&>(t);
        d.ChooseItem(20010, 0);
        d.ClickItem(IDOK);
    };
    auto* f = Befehl<EntlastungFenster>(QuemBefehl::Steuerentlastungen);
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->Dokument().GetSchrittAnzahl(), 3);
    f->Formular()->ItemWidget(E::Name)->setFocus();
    Taste(Qt::Key_PageDown, Qt::AltModifier);
    Taste(Qt::Key_PageDown, Qt::AltModifier);
    EXPECT_EQ(f->Dokument().m_nErwerber, 2);
    EXPECT_EQ(zeilen.GetNum(), 2) << "a row for the nameless heir";
    EXPECT_NE(f->Dokument().GetHinweis().find("noch keinen Namen"), std::string::npos) << f->Dokument().GetHinweis();
    Taste(Qt::Key_PageUp, Qt::AltModifier);
    EXPECT_EQ(f->Dokument().m_nErwerber, 1);
    EXPECT_EQ(zeilen.GetNum(), 2);

    // Every window closed, each question answered "Ja" (the annex stores what it holds); the
    // nameless heir's form gives him up.
    m_Ui.m_Answers.assign(4, IDYES);
    m_Mdi.m_Mdi.closeAllSubWindows();
    QApplication::processEvents();
    ERBStErklAlternative* alt = WiederGeoeffnet();
    ASSERT_NE(alt, nullptr);
    EXPECT_EQ(alt->m_objSetERBErben.GetNum(), 2);
    auto bv = alt->m_objSetERBSNKBV2009.Fetch(0);
    ASSERT_TRUE(bv);
    std::vector<std::string> namen;
    auto& gespeichert = bv->m_objERBSNKBBW1.m_objSetERBSNKErwerber;
    for (int i = 0; i < gespeichert.GetNum(); ++i)
        if (auto e = gespeichert.Fetch(i)) namen.push_back(e->m_Vorname.Str());
    EXPECT_EQ(namen, (std::vector<std::string>{"Anna", "Bernd"}));
}

}  // namespace
