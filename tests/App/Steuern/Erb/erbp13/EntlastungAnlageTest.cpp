// The relief annex of the 2009 law and of the law from 7/2016 (§§ 13a, 13b ErbStG): the
// acquirer of the heir shown (taken over with consent, made for a heir without a row, never in a
// batch, never guessed between two heirs of one name), acquisition by inheritance, the favoured
// part of a farm without a division by 0, the print entries of farms, businesses and share
// holdings, the advance deduction of at most 30 % and what the computation makes of it.
#include <gtest/gtest.h>

#include "CQuemP13A2016FormView.h"
#include "ERBErben.h"
#include "ERBSNKAktie.h"
#include "ERBSNKBBW202009.h"
#include "ERBSNKBV2009.h"
#include "Entlastung2016Person.h"
#include "GespeichertesWort.h"
#include "GrundstueckAnlageFixture.h"
#include "PdfText.h"
#include "QuemCalcDocument.h"
#include "QuemFormIds.h"
#include "SteuerAnlageDruck.h"
#include "Tabellentest.h"

namespace {
namespace E = FormIds::ERB_ENTLASTUNG16_1;
// The shared rows bind these items by the ids the form gives them: a form changed under them
// does not compile.
static_assert(E::WertAnteilGHV == entlastung2016::kGHV.wertAnteil &&
              E::VerwaltungsvermoegenGHV == entlastung2016::kGHV.verwaltungsvermoegen &&
              E::JungesVerwaltungsvermoegenGHV == entlastung2016::kGHV.jungesVerwaltungsvermoegen &&
              E::FinanzmittelGHV == entlastung2016::kGHV.finanzmittel &&
              E::JungeFinanzmittelGHV == entlastung2016::kGHV.jungeFinanzmittel && E::SchuldenGHV == entlastung2016::kGHV.schulden);
static_assert(E::Vorwegabschlag == entlastung2016::kVorwegabschlag && E::HoeheVorwegabschlag == entlastung2016::kHoeheVorwegabschlag);

class EntlastungTest : public GrundstueckAnlageTest {
protected:
    void SetUp() override {
        GrundstueckAnlageTest::SetUp();
        m_pAlt->m_Besteuerungszeitpunkt = PtDate(2017, 3, 1);
    }
    void TearDown() override {
        m_pView.reset();
        m_pDoc.reset();
        GrundstueckAnlageTest::TearDown();
    }
    ERBSNKBV2009* Betrieb(const char* name, double wert, bool verbunden = false) {
        MapBase* m = nullptr;
        EXPECT_EQ(m_pAlt->m_objSetERBSNKBV2009.CreateNewMap(m, true, false), 0);
        auto* b = static_cast<ERBSNKBV2009*>(m);
        b->m_Firmenname = name;
        b->m_Ort = "Hannover";
        b->m_Version = "4.0.80.0";
        b->m_ArtDesUnternehmens.Setze(gespeichert::ArtDesUnternehmens::Gewerbebetrieb);
        b->m_ArtDerErmittlung.SetzeGespeichertesWort(1);
        b->m_VerkaufGWGewerbebetrieb = wert;
        b->m_AnzusGemeinerWert = wert;
        b->m_bIsLinkedToERBSNKSW2009 = verbunden ? 1 : 0;
        b->m_odERBVermoegensgegenstand.SetReference(quemcalc::NeuerGegenstand(*m_pAlt, name, wert));
        return b;
    }
    ERBSNKBBW202009* Betrieb20(const char* ort, double wert, double grundbesitzwert, double beguenstigt) {
        MapBase* m = nullptr;
        EXPECT_EQ(m_pAlt->m_objSetERBSNKBBW202009.CreateNewMap(m, true, false), 0);
        auto* f = static_cast<ERBSNKBBW202009*>(m);
        f->m_Ort = ort;
        f->m_Grundbesitzwert = grundbesitzwert;
        f->m_GrundbesitzwertBeguenstigt = beguenstigt;
        f->m_odERBVermoegensgegenstand.SetReference(quemcalc::NeuerGegenstand(*m_pAlt, ort, wert));
        return f;
    }
    template <class R>
    void Uebernehmen(R* r) {
        for (long pos = 0;; ++pos) {
            ERBSNKErwerber* e = nullptr;
            if (!m_pApp->EnumErwerber(pos, e) || !e) break;
            r->m_objERBSNKBBW1.m_objSetERBSNKErwerber.Append(e);
        }
    }
    template <class R>
    int Anzahl(R* r) {
        return r->m_objERBSNKBBW1.m_objSetERBSNKErwerber.GetNum();
    }
    CQuemP13A2016FormView& Oeffne(ERBSNKBV2009* b, ERBSNKBBW202009* f = nullptr) {
        m_pView.reset();  // the view goes before its document
        m_pApp->m_pAktBV2009 = b;
        m_pApp->m_pAktBBW202009 = f;
        m_pDoc = std::make_unique<CQuemP13A2016Document>();
        m_pDoc->SetApp(m_pApp);
        EXPECT_EQ(m_pDoc->OnNewDocument(), 1);
        m_pView = std::make_unique<CQuemP13A2016FormView>();
        m_pView->SetDocument(m_pDoc.get());
        EXPECT_TRUE(m_pView->OnInitialUpdate()) << m_pView->GetFormError();
        return *m_pView;
    }
    std::unique_ptr<CQuemP13A2016Document> m_pDoc;
    std::unique_ptr<CQuemP13A2016FormView> m_pView;
};

// § 13a Abs. 9 Satz 4 ErbStG: the advance deduction is at most 30 %. 30 passes silently; 30,01
// gives the message and 30; clearing the mark empties the percentage on the screen.
struct VorwegFall {
    const char* name;
    const char* getippt;
    double gespeichert;
    bool meldung;
};
const VorwegFall kVorweg[] = {{"Dreissig", "30", 30, false}, {"Darueber", "30,01", 30, true}, {"Zwanzig", "20", 20, false}};
class VorwegabschlagTest : public EntlastungTest, public ::testing::WithParamInterface<VorwegFall> {};

KV_TEST_P(VorwegabschlagTest, AtMostThirtyPercent) {
    const VorwegFall& f = GetParam();
    Erbe("Kind", "Anna", 1, 1, 1);
    ERBSNKBV2009* b = Betrieb("Muster GmbH & Co. KG", 1000000);
    quemcalc::VerteileAlle(*m_pAlt);
    Uebernehmen(b);
    auto& v = Oeffne(b);
    EXPECT_TRUE(v.OnCommand(CQuemP13A2009Document::kSeite2));
    EXPECT_EQ(m_pDoc->GetLastPageKey(), "ERB_ENTLASTUNG16_2,2");
    EXPECT_FALSE(v.IsFormItemEnabled(E::HoeheVorwegabschlag));
    v.ClickItem(E::Vorwegabschlag);
    EXPECT_TRUE(v.IsFormItemEnabled(E::HoeheVorwegabschlag));
    m_Ui.m_Shown.clear();
    v.SetFormItemText(E::HoeheVorwegabschlag, f.getippt);
    v.OnFeldVerlassen(E::HoeheVorwegabschlag);
    ASSERT_EQ(m_Ui.m_Shown.size(), f.meldung ? 1u : 0u);
    if (f.meldung) {
        EXPECT_EQ(m_Ui.m_Shown[0], "Eine Erfassung über 30% ist nicht zulässig!");
    }
    ASSERT_TRUE(v.UpdateData(TRUE));
    ERBSNKErwerber* e = m_pDoc->GetErwerber(false);
    ASSERT_NE(e, nullptr);
    EXPECT_DOUBLE_EQ(e->m_P13abHoeheVorwegabschlag, f.gespeichert);
    EXPECT_EQ(kvtest::Wort(e->m_P13abVorwegabschlag), 1);
    v.ClickItem(E::Vorwegabschlag);  // cleared: the percentage goes on the screen
    EXPECT_EQ(v.GetFormItemText(E::HoeheVorwegabschlag), "");
    EXPECT_FALSE(v.IsFormItemEnabled(E::HoeheVorwegabschlag));
}
KV_INSTANTIATE_TEST_SUITE_P(Werte, VorwegabschlagTest, kvtest::ValuesIn(kVorweg), [](const auto& i) { return std::string(i.param.name); });

// The boxes that items follow: the threshold's mark (page 2: its date and value) and the "ja" of
// the deduction amount (page 3: its date). The box frees them, taking it back (the mark cleared,
// the deduction amount's "nein") empties and locks them, and a page shown again frees them by
// the answer stored.
struct MarkeFall {
    const char* name;
    unsigned seite;
    int marke;
    int zurueck;                                      // the box that takes it back
    std::vector<std::pair<int, const char*>> folgen;  // each item with a text typed into it
};
const MarkeFall kMarken[] = {
    {"Schwellenwert",
     CQuemP13A2009Document::kSeite2,
     E::Schwellenwert,
     E::Schwellenwert,
     {{E::SchwellenwertDatum, "01.02.2020"}, {E::SchwellenwertWert, "1000"}}},
    {"Abzugsbetrag", CQuemP13A2009Document::kSeite3, E::Abzugsbetrag, E::AbzugsbetragNein, {{E::AbzugsbetragDatum, "01.02.2020"}}},
};
class MarkeTest : public EntlastungTest, public ::testing::WithParamInterface<MarkeFall> {};

KV_TEST_P(MarkeTest, FreesAndClearsWhatFollows) {
    const MarkeFall& f = GetParam();
    Erbe("Kind", "Anna", 1, 1, 1);
    ERBSNKBV2009* b = Betrieb("Muster GmbH & Co. KG", 1000000);
    quemcalc::VerteileAlle(*m_pAlt);
    Uebernehmen(b);
    auto& v = Oeffne(b);
    ASSERT_TRUE(v.OnCommand(f.seite));
    for (const auto& [id, text] : f.folgen) EXPECT_FALSE(v.IsFormItemEnabled(id)) << id;
    v.ClickItem(f.marke);
    for (const auto& [id, text] : f.folgen) {
        EXPECT_TRUE(v.IsFormItemEnabled(id)) << id;
        v.SetFormItemText(id, text);
    }
    EXPECT_TRUE(m_pDoc->IsModified());
    ASSERT_TRUE(v.UpdateData(TRUE));
    v.UpdateData(FALSE);
    v.EnableFormItemErwerber();
    for (const auto& [id, text] : f.folgen) EXPECT_TRUE(v.IsFormItemEnabled(id)) << id;
    v.ClickItem(f.zurueck);
    for (const auto& [id, text] : f.folgen) {
        EXPECT_FALSE(v.IsFormItemEnabled(id)) << id;
        EXPECT_EQ(v.GetFormItemText(id), "") << id;
    }
}
KV_INSTANTIATE_TEST_SUITE_P(Marken, MarkeTest, kvtest::ValuesIn(kMarken), [](const auto& i) { return std::string(i.param.name); });

// The sale on the 7/2016 annex: unanswered, neither box is ticked and the reinvestment cannot be
// answered; "ja" stores 1 and opens the reinvestment, "nein" stores 16 and closes it again; the
// page shown anew from the record shows the same.
TEST_F(EntlastungTest, SaleShownOpenAndReinvestmentOnlyAfterASale) {
    Erbe("Kind", "Anna", 1, 1, 1);
    ERBSNKBV2009* b = Betrieb("Muster GmbH & Co. KG", 1000000);
    quemcalc::VerteileAlle(*m_pAlt);
    Uebernehmen(b);
    auto& v = Oeffne(b);
    ASSERT_TRUE(v.OnCommand(CQuemP13A2009Document::kSeite3));
    ERBErben* h = m_pDoc->GetErbe();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(v.GetFormItemCheck(E::VeraeussertJa), 0);
    EXPECT_EQ(v.GetFormItemCheck(E::VeraeussertNein), 0);
    EXPECT_FALSE(v.IsFormItemEnabled(E::ReinvestJa));
    EXPECT_FALSE(v.IsFormItemEnabled(E::ReinvestNein));
    v.ClickItem(E::VeraeussertJa);
    EXPECT_EQ(kvtest::Wort(h->m_P13abVeraeussert), 1);
    EXPECT_TRUE(v.IsFormItemEnabled(E::ReinvestJa));
    EXPECT_TRUE(v.IsFormItemEnabled(E::ReinvestNein));
    v.ClickItem(E::VeraeussertNein);
    EXPECT_EQ(kvtest::Wort(h->m_P13abVeraeussert), 16);
    EXPECT_FALSE(v.IsFormItemEnabled(E::ReinvestJa));
    EXPECT_FALSE(v.IsFormItemEnabled(E::ReinvestNein));
    ASSERT_TRUE(v.UpdateData(TRUE));
    EXPECT_EQ(antwort::Lies<&ERBErben::m_P13abVeraeussert>(*h), benvar::JaNein::Antwort::Nein);
    v.UpdateData(FALSE);
    v.EnableFormItemErwerber();
    EXPECT_EQ(v.GetFormItemCheck(E::VeraeussertNein), 1);
    EXPECT_FALSE(v.IsFormItemEnabled(E::ReinvestJa));
}

// The yes/no pairs of the 2009 annex's page 2 (deduction amount, sale): unanswered shows "nein"
// with only "ja" open; "ja" stores 1 and opens what follows the answer; "nein" stores 16, closes
// it and clears its texts; what is typed after a "ja" is stored.
TEST_F(EntlastungTest, YesNoPairsOfThe2009Annex) {
    namespace E9 = FormIds::ERB_ENTLASTUNG12_1;
    m_pAlt->m_Besteuerungszeitpunkt = PtDate(2010, 3, 1);
    Erbe("Kind", "Anna", 1, 1, 1);
    ERBSNKBV2009* b = Betrieb("Muster KG", 1000000);
    quemcalc::VerteileAlle(*m_pAlt);
    Uebernehmen(b);
    m_pApp->m_pAktBV2009 = b;
    CQuemP13A2009Document doc;
    doc.SetApp(m_pApp);
    ASSERT_EQ(doc.OnNewDocument(), 1);
    CQuemP13A2009FormView v;
    v.SetDocument(&doc);
    ASSERT_TRUE(v.OnInitialUpdate()) << v.GetFormError();
    EXPECT_TRUE(v.OnCommand(CQuemP13A2009Document::kSeite2));
    ERBErben* h = doc.GetErbe();
    ASSERT_NE(h, nullptr);
    const struct {
        int ja, nein, feld;
        benvar::JaNein::Paar16 ERBErben::*antwort;
    } paare[] = {{E9::AbzugsbetragJa, E9::AbzugsbetragNein, E9::AbzugsbetragDatum, &ERBErben::m_P13abAbzugsbetrag},
                 {E9::VeraeussertJa, E9::VeraeussertNein, E9::VeraeussertDatum, &ERBErben::m_P13abVeraeussert}};
    for (const auto& p : paare) {
        SCOPED_TRACE(p.ja);
        EXPECT_EQ(v.GetFormItemCheck(p.nein), 0);  // not answered: no "nein" given for the user
        EXPECT_TRUE(v.IsFormItemEnabled(p.ja));
        EXPECT_FALSE(v.IsFormItemEnabled(p.feld));
        v.ClickItem(p.ja);
        EXPECT_EQ(kvtest::Wort(h->*p.antwort), 1);
        EXPECT_EQ(v.GetFormItemCheck(p.nein), 0);
        EXPECT_TRUE(v.IsFormItemEnabled(p.feld));
        EXPECT_TRUE(v.IsFormItemEnabled(p.nein));
        v.SetFormItemText(p.feld, "01.02.2011");
        v.ClickItem(p.nein);
        EXPECT_EQ(kvtest::Wort(h->*p.antwort), 16);
        EXPECT_FALSE(v.IsFormItemEnabled(p.feld));
        EXPECT_EQ(v.GetFormItemText(p.feld), "");
        v.ClickItem(p.ja);
    }
    v.SetFormItemText(E9::VeraeussertAnteil, "25");
    ASSERT_TRUE(v.UpdateData(TRUE));
    EXPECT_EQ(kvtest::Wort(h->m_P13abAbzugsbetrag), 1);
    EXPECT_EQ(kvtest::Wort(h->m_P13abVeraeussert), 1);
    EXPECT_DOUBLE_EQ(h->m_P13abVeraeussertAnteil, 25);
    // A "nein" stays "nein" when the page is saved (its box also stands for not answered).
    v.ClickItem(E9::AbzugsbetragNein);
    ASSERT_TRUE(v.UpdateData(TRUE));
    EXPECT_EQ(kvtest::Wort(h->m_P13abAbzugsbetrag), 16);
}

// The acquirer of the heir shown, with two heirs and a business whose determination has no
// acquirers yet. "Ja": both heirs' rows, the head's share 50 + 50 = 100 %; "Nein": only the row
// of the heir shown; a batch run: nothing, and the reason. Either way no second question.
struct AufloesungFall {
    const char* name;
    int antwort;  // 0: batch
    int erwerber;
    double kopfAnteil;
    bool gefunden;
};
const AufloesungFall kAufloesung[] = {{"Ja", IDYES, 2, 100, true}, {"Nein", IDNO, 1, 0, true}, {"Stapel", 0, 0, 0, false}};
class ErwerberAufloesungTest : public EntlastungTest, public ::testing::WithParamInterface<AufloesungFall> {};

KV_TEST_P(ErwerberAufloesungTest, AcquirersTakenOverOnlyWithConsent) {
    const AufloesungFall& f = GetParam();
    Erbe("Kind", "Anna", 1, 2, 1);
    Erbe("Kind", "Bernd", 1, 2, 1);
    ERBSNKBV2009* b = Betrieb("Muster KG", 1000000);
    quemcalc::VerteileAlle(*m_pAlt);
    BatchUi stapel;
    if (f.antwort)
        m_Ui.m_Answers = {f.antwort};
    else
        UiService::Set(&stapel);
    m_Ui.m_Shown.clear();
    Oeffne(b);
    ERBSNKErwerber* e = m_pDoc->GetErwerber();
    UiService::Set(&m_Ui);
    EXPECT_EQ(m_Ui.m_Shown.size(), f.antwort ? 1u : 0u);
    EXPECT_EQ(Anzahl(b), f.erwerber);
    EXPECT_DOUBLE_EQ(b->m_objERBSNKBBW1.m_AnteilProzent, f.kopfAnteil);
    EXPECT_EQ(e != nullptr, f.gefunden);
    if (e) {
        EXPECT_STREQ(e->m_Vorname.StrGet(), "Anna");
        EXPECT_TRUE(m_pDoc->GetErbanfall());                // 50 % of the item = the quota 1/2
        EXPECT_DOUBLE_EQ(m_pDoc->GetAnteilwert(), 500000);  // 1.000.000 × 1/2
    } else {
        EXPECT_EQ(m_pDoc->GetHinweis(), "Der Erwerber Kind, Anna ist in der Feststellung nicht eingetragen.");
    }
}
KV_INSTANTIATE_TEST_SUITE_P(Antworten, ErwerberAufloesungTest, kvtest::ValuesIn(kAufloesung),
                            [](const auto& i) { return std::string(i.param.name); });

// A heir whose name matches no row gets a row of his own at once; two heirs of one name and
// birthday share a row nobody can tell apart: neither gets it.
TEST_F(EntlastungTest, NoRowMadeForTwoHeirsOfOneName) {
    Erbe("Kind", "Anna", 1, 2, 1);
    Erbe("Kind", "Anna", 1, 2, 1);
    Erbe("Neffe", "Carl", 0, 0, 5);
    ERBSNKBV2009* b = Betrieb("Muster KG", 1000000);
    quemcalc::VerteileAlle(*m_pAlt);
    Uebernehmen(b);
    auto& v = Oeffne(b);
    EXPECT_EQ(m_pDoc->GetErwerber(), nullptr);
    EXPECT_NE(m_pDoc->GetHinweis().find("mehrfach eingetragen"), std::string::npos);
    const int vorher = Anzahl(b);
    v.OnCommand(steueranlage::kLetzter);
    EXPECT_EQ(m_pDoc->m_nErwerber, 2);
    ERBSNKErwerber* carl = m_pDoc->GetErwerber();
    ASSERT_NE(carl, nullptr);
    EXPECT_STREQ(carl->m_Vorname.StrGet(), "Carl");
    EXPECT_EQ(Anzahl(b), vorher);          // Carl's row came with the takeover; none was added
    EXPECT_FALSE(m_pDoc->GetErbanfall());  // no quota: nothing by inheritance
}

// The favoured part of a farm: the share scaled by the favoured value against the whole value,
// rounded up to whole euros. Share 300.000 (the only heir); favoured 250.000 of 400.000:
// 300.000 × 250.000 / 400.000 = 187.500; favoured 100.000 of 700.000: 42.857,14 rounded up to
// 42.858. A whole value of 0 gives 0 and a hint, never infinity.
struct LaFoFall {
    const char* name;
    double grundbesitzwert, beguenstigt, anteilwert;
    bool hinweis;
};
const LaFoFall kLaFo[] = {
    {"Anteilig", 400000, 250000, 187500, false}, {"Aufgerundet", 700000, 100000, 42858, false}, {"OhneGesamtwert", 0, 250000, 0, true}};
class LaFoAnteilTest : public EntlastungTest, public ::testing::WithParamInterface<LaFoFall> {};

KV_TEST_P(LaFoAnteilTest, FavouredPartOfTheFarm) {
    const LaFoFall& f = GetParam();
    Erbe("Kind", "Anna", 1, 1, 1);
    ERBSNKBBW202009* farm = Betrieb20("Celle", 300000, f.grundbesitzwert, f.beguenstigt);
    quemcalc::VerteileAlle(*m_pAlt);
    Uebernehmen(farm);
    auto& v = Oeffne(nullptr, farm);
    ASSERT_NE(m_pDoc->GetErwerber(), nullptr);
    EXPECT_DOUBLE_EQ(m_pDoc->GetAnteilwert(), f.anteilwert);
    EXPECT_TRUE(std::isfinite(m_pDoc->GetAnteilwert()));
    EXPECT_EQ(!m_pDoc->GetHinweis().empty(), f.hinweis);
    EXPECT_EQ(v.GetFormItemText(E::LaFoOrt), "Celle");
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, LaFoAnteilTest, kvtest::ValuesIn(kLaFo), [](const auto& i) { return std::string(i.param.name); });

// Two farms, two businesses (the second linked into a net asset value: no page of its own, but
// counted in the positions), one share holding; two heirs. The entries: farms first (count 4),
// then the business (count 6), then the holding; the same after a second preparation. The PDF
// prints each entry's three pages once.
TEST_F(EntlastungTest, PrintEntriesOfFarmsBusinessesAndHoldings) {
    Erbe("Kind", "Anna", 1, 2, 1);
    Erbe("Kind", "Bernd", 1, 2, 1);
    ERBSNKBBW202009* farms[] = {Betrieb20("Celle", 100000, 100000, 0), Betrieb20("Uelzen", 100000, 100000, 0)};
    ERBSNKBV2009* betriebe[] = {Betrieb("Muster KG", 500000), Betrieb("Tochter GmbH", 200000, true)};
    quemcalc::NeueZeile(*m_pAlt, m_pAlt->m_objSetERBAktien, "Muster AG", 80000, 30);
    quemcalc::VerteileAlle(*m_pAlt);
    for (auto* f : farms) Uebernehmen(f);
    for (auto* b : betriebe) Uebernehmen(b);
    auto aktie = m_pAlt->m_objSetERBAktien.Fetch(0);
    ASSERT_TRUE(aktie);
    Uebernehmen(aktie.get());
    aktie.Reset();
    auto& v = Oeffne(betriebe[0]);
    const std::vector<std::string> soll = {"Celle Erwerber: Kind, Anna",     "Celle Erwerber: Kind, Bernd",
                                           "Uelzen Erwerber: Kind, Anna",    "Uelzen Erwerber: Kind, Bernd",
                                           "Muster KG Erwerber: Kind, Anna", "Muster KG Erwerber: Kind, Bernd",
                                           "Muster AG Erwerber: Kind, Anna", "Muster AG Erwerber: Kind, Bernd"};
    for (int runde = 0; runde < 2; ++runde) {
        CNPageInfo info;
        m_pDoc->GetDocPageInfo(info);
        EXPECT_EQ(info.m_Eintraege, soll);
        EXPECT_EQ(m_pApp->m_PrtP13A2016, (std::vector<uint32_t>{0x00000000u, 0x00000001u, 0x00010000u, 0x00010001u, 0x00000000u,
                                                                0x00000001u, 0x00000000u, 0x00000001u}));
    }
    // The 2009 annex's list stays as it was: these forms are the 7/2016 ones.
    EXPECT_TRUE(m_pApp->m_PrtP13A2009.empty());
    m_pDoc->m_nDruckInstanz = 8;
    EXPECT_EQ(m_pDoc->DoSeitenwechsel(), 0);
    EXPECT_EQ(m_pDoc->PrtSetupPage(), 0);
    m_pDoc->m_nDruckInstanz = 3;
    m_pDoc->m_nDruckSeite = 0;
    EXPECT_EQ(m_pDoc->PrtSetupPage(), 1);
    EXPECT_EQ(v.GetFormItemText(E::LaFoOrt), "Uelzen");
    EXPECT_EQ(v.GetFormItemText(E::Name), "Kind, Bernd");
    EXPECT_EQ(m_pDoc->GetERBSNKBV2009(), betriebe[0]);  // the record shown comes back
    EXPECT_EQ(m_pDoc->m_nErwerber, 0);

    const std::string pdf = m_Dir + "/entlastung.pdf";
    PrinterInfo ziel;
    ziel.m_PdfDatei = pdf;
    std::string fehler;
    SteuerAnlageDruckErgebnis ergebnis;
    ASSERT_EQ(SteuerDruckeAnlage(
                  *m_pDoc, v, [this](int i) { m_pDoc->m_nDruckInstanz = i; }, ziel, &fehler, &ergebnis),
              1)
        << fehler;
    EXPECT_EQ(ergebnis.m_nSeiten, 24);
    EXPECT_EQ(PdfInfo(pdf, "Pages:"), "24");
    const std::string seite13 = PdfText(pdf, 13);  // entry 5 (Muster KG, Anna), page 1
    EXPECT_NE(seite13.find("Muster KG Erwerber: Kind, Anna"), std::string::npos);
    EXPECT_NE(seite13.find("Kein amtlicher Vordruck"), std::string::npos);
    EXPECT_NE(PdfText(pdf, 24).find("Muster AG Erwerber: Kind, Bernd"), std::string::npos);
}

// An annex over a farm or a share holding stores as one over a business does: all of it, and
// the form is no longer modified afterwards.
TEST_F(EntlastungTest, FarmAndHoldingAnnexesStoreAndAreDone) {
    Erbe("Kind", "Anna", 1, 1, 1);
    ERBSNKBBW202009* farm = Betrieb20("Celle", 100000, 100000, 0);
    quemcalc::NeueZeile(*m_pAlt, m_pAlt->m_objSetERBAktien, "Muster AG", 80000, 30);
    quemcalc::VerteileAlle(*m_pAlt);
    Uebernehmen(farm);
    auto aktie = m_pAlt->m_objSetERBAktien.Fetch(0);
    ASSERT_TRUE(aktie);
    Uebernehmen(aktie.get());
    ASSERT_EQ(m_pAlt->StoreMap(1, 0), 0);
    ASSERT_EQ(m_pApp->DoProjektSpeichern(true), 0);
    for (int art : {0, 1}) {
        m_pApp->m_pAktAktie = art == 1 ? aktie.get() : nullptr;
        auto& v = Oeffne(nullptr, art == 0 ? farm : nullptr);
        v.SetFormItemText(art == 0 ? E::SchuldenLaFo : E::SchuldenKapG, "5.000,00");
        v.OnEditChange(E::SchuldenLaFo);
        EXPECT_TRUE(m_pDoc->SaveModified()) << m_pDoc->GetStoreError();
        EXPECT_FALSE(m_pDoc->IsModified()) << art;
        ERBSNKErwerber* e = m_pDoc->GetErwerber(false);
        ASSERT_NE(e, nullptr);
        EXPECT_DOUBLE_EQ(art == 0 ? e->m_P13aSchuldenBBW20 : e->m_P13aKapSchulden, 5000);
    }
}

// The 2009 annex (2012 forms, taxation 01.05.2013): the partner's share of a partnership is
// shown as counter × 100 / denominator; a denominator of 0 shows 0, never infinity. The print
// entries go to the 2009 list, the 2016 list stays as it was.
TEST_F(EntlastungTest, PartnershipShareWithoutDenominatorIsZero) {
    m_pAlt->m_Besteuerungszeitpunkt = PtDate(2013, 5, 1);
    m_pAlt->m_Version = "3.7.91.0";
    Erbe("Kind", "Anna", 1, 1, 1);
    ERBSNKBV2009* b = Betrieb("Muster KG", 500000);
    b->m_PersGZaehler = 1;
    b->m_PersGNenner = 0;
    quemcalc::VerteileAlle(*m_pAlt);
    Uebernehmen(b);
    m_pApp->m_pAktBV2009 = b;
    CQuemP13A2009Document doc;
    doc.SetApp(m_pApp);
    ASSERT_EQ(doc.OnNewDocument(), 1);
    CQuemP13A2009FormView v;
    v.SetDocument(&doc);
    ASSERT_TRUE(v.OnInitialUpdate()) << v.GetFormError();
    EXPECT_EQ(v.GetFormFileName(), "*ERB_ENTLASTUNG12_1.RRC");
    namespace G = FormIds::ERB_ENTLASTUNG12_1;
    EXPECT_EQ(v.GetFormItemText(G::Firmenname), "Muster KG");
    EXPECT_EQ(v.GetFormItemText(G::BVProzent), "0,00");
    b->m_PersGNenner = 4;
    v.UpdateData(FALSE);
    EXPECT_EQ(v.GetFormItemText(G::BVProzent), "25,00");  // 1 × 100 / 4
    CNPageInfo info;
    doc.GetDocPageInfo(info);
    EXPECT_EQ(info.m_Eintraege, (std::vector<std::string>{"Muster KG Erwerber: Kind, Anna"}));
    EXPECT_EQ(m_pApp->m_PrtP13A2009, (std::vector<uint32_t>{0x00000000u}));
    EXPECT_TRUE(m_pApp->m_PrtP13A2016.empty());
    v.SetDocument(nullptr);
}

// The 2009 annex (2012 forms, taxation 01.05.2013), page 1, the lines of the business by its
// kind, with the sole heir's share of the business worth 500.000. A corporation shows its name
// beside its office and tax number, or in their place without them, and the acquirer's
// participation through the holder's and the determination's shares: 100 % × 50 % × 1/2 = 25 %.
// The debts the heir entered for the business move to the corporation's line.
struct BetriebsZeilenFall {
    const char* name;
    int art;
    const char* amt;
    const char* nummer;
    std::vector<std::pair<int, const char*>> zeilen;  // item, text shown
};
namespace G12 = FormIds::ERB_ENTLASTUNG12_1;
const BetriebsZeilenFall kBetriebsZeilen[] = {
    {"Einzelbetrieb",
     1,
     "FA Celle",
     "12/345",
     {{G12::Firmenname, "Muster KG"},
      {G12::BVFinanzamt, "FA Celle"},
      {G12::BVSteuernummer, "12/345"},
      {G12::BVAnteilwert, "500.000,00"},
      {G12::BVProzent, "25,00"},  // 1 × 100 / 4
      {G12::KapGName, ""},
      {G12::KapGFinanzamt, ""},
      {G12::SchuldenBV, "3.000,00"},
      {G12::SchuldenKapG, ""}}},
    {"KapitalgesellschaftMitAmt",
     4,
     "FA Celle",
     "12/345",
     {{G12::KapGName, "Muster KG"},
      {G12::KapGFinanzamt, "FA Celle, 12/345"},
      {G12::KapGProzent, "25,00"},
      {G12::KapGAnteilwert, "500.000,00"},
      {G12::Firmenname, ""},
      {G12::SchuldenBV, ""},
      {G12::SchuldenKapG, "3.000,00"}}},
    {"KapitalgesellschaftOhneAmt", 4, "", "", {{G12::KapGName, ""}, {G12::KapGFinanzamt, "Muster KG"}, {G12::KapGProzent, "25,00"}}},
};
class BetriebsZeilenTest : public EntlastungTest, public ::testing::WithParamInterface<BetriebsZeilenFall> {};

KV_TEST_P(BetriebsZeilenTest, Page1ShowsTheBusinessByItsKind) {
    const BetriebsZeilenFall& f = GetParam();
    m_pAlt->m_Besteuerungszeitpunkt = PtDate(2013, 5, 1);
    m_pAlt->m_Version = "3.7.91.0";
    Erbe("Kind", "Anna", 1, 1, 1);
    ERBSNKBV2009* b = Betrieb("Muster KG", 500000);
    kvtest::Setze(b->m_ArtDesUnternehmens, f.art);
    b->m_Finanzamt = f.amt;
    b->m_Steuernummer = f.nummer;
    b->m_PersGZaehler = 1;
    b->m_PersGNenner = 4;
    b->m_InhaberBeteiligungvH = 50;
    b->m_objERBSNKBBW1.m_Zaehler = 1;
    b->m_objERBSNKBBW1.m_Nenner = 2;
    quemcalc::VerteileAlle(*m_pAlt);
    Uebernehmen(b);
    ERBSNKErwerber* e = nullptr;
    ASSERT_EQ(b->m_objERBSNKBBW1.m_objSetERBSNKErwerber.Get(e, 0), 0);
    e->m_AnteilProzent = 100;
    e->m_P13aSchuldenBV2009 = 3000;
    b->m_objERBSNKBBW1.m_objSetERBSNKErwerber.Unget(e);
    m_pApp->m_pAktBV2009 = b;
    CQuemP13A2009Document doc;
    doc.SetApp(m_pApp);
    ASSERT_EQ(doc.OnNewDocument(), 1);
    CQuemP13A2009FormView v;
    v.SetDocument(&doc);
    ASSERT_TRUE(v.OnInitialUpdate()) << v.GetFormError();
    for (const auto& [id, text] : f.zeilen) EXPECT_EQ(v.GetFormItemText(id), text) << id;
    EXPECT_EQ(v.GetFormItemText(G12::Name), "Kind, Anna");
    EXPECT_EQ(v.GetFormItemText(G12::LfdNr), "1");
    // The debts can be entered on the line of the business's kind only.
    EXPECT_EQ(v.IsFormItemEnabled(G12::SchuldenBV), f.art != 4);
    EXPECT_EQ(v.IsFormItemEnabled(G12::SchuldenKapG), f.art == 4);
    EXPECT_FALSE(v.IsFormItemEnabled(G12::SchuldenLaFo));
    doc.SetModifiedFlag(0);
    v.SetDocument(nullptr);
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, BetriebsZeilenTest, kvtest::ValuesIn(kBetriebsZeilen),
                            [](const auto& i) { return std::string(i.param.name); });

// End to end, law from 7/2016: death 01.03.2017; the only heir, a child, inherits a family
// business worth 1.000.000 without administrative assets and enters an advance deduction of
// 20 % in the annex. Working: § 13a Abs. 9 ErbStG: 1.000.000 × 20 % = 200.000; § 13a Abs. 1:
// (1.000.000 − 200.000) × 85 % = 680.000.
TEST_F(EntlastungTest, AdvanceDeductionReachesTheSheet) {
    Erbe("Kind", "Anna", 1, 1, 1);
    ERBSNKBV2009* b = Betrieb("Muster KG", 1000000);
    quemcalc::VerteileAlle(*m_pAlt);
    m_Ui.m_Answers = {IDYES};
    auto& v = Oeffne(b);
    ASSERT_EQ(Anzahl(b), 1);
    v.OnCommand(CQuemP13A2009Document::kSeite2);
    v.ClickItem(E::Vorwegabschlag);
    v.SetFormItemText(E::HoeheVorwegabschlag, "20");
    v.OnFeldVerlassen(E::HoeheVorwegabschlag);
    ASSERT_TRUE(v.UpdateData(TRUE));
    CQuemCalcAlternativeUmgebung umgebung(m_pAlt);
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
    auto hat = [&](const std::string& z) { return std::find(zeilen.begin(), zeilen.end(), z) != zeilen.end(); };
    EXPECT_TRUE(hat("Vorwegabschlag | -200.000"));
    EXPECT_TRUE(hat("Verschonungsabschlag 85% | -680.000"));
}

}  // namespace
