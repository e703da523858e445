// The family-home annex (§ 13 Abs. 1 Nr. 4b/4c ErbStG): who may apply by relationship, the
// living area typed or taken over, the steps through the heirs, the acquirers taken over from
// the main return only with consent (never in a batch, never as records outside the set), a
// failed store that keeps the form open, the print entries and their PDF pages, and the
// exemption the computation makes of what the annex holds.
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <filesystem>

#include "Familienheim.h"
#include "FaultyStorage.h"
#include "GespeichertesWort.h"
#include "GrundstueckAnlageFixture.h"
#include "PdfText.h"
#include "QuemCalcDocument.h"
#include "QuemFormIds.h"
#include "SteuerAnlageDruck.h"
#include "Tabellentest.h"
#include "ambrel_qt/FormWidget.h"

namespace {
namespace FH = FormIds::ERB_FAMILIENHEIM12_1;
// The shared family-home page binds these items by the ids the form gives them: a form changed
// under them does not compile.
static_assert(FH::WohnflaecheSelbstGenutzt == familienheim::kWohnflaecheSelbstGenutzt);

class FamilienheimTest : public GrundstueckAnlageTest {};

// Relationship codes (the positions of the module's list): 0 spouse, 1 child, 2 descendant of
// a deceased child, 4 parents, 12 registered partner. § 13 Abs. 1 Nr. 4b ErbStG exempts the home
// for the spouse and the partner, Nr. 4c for children and children of deceased children; parents
// get no exemption, so their application box is off and no page is printed for them.
struct VerwandtFall {
    const char* name;
    int code;
    bool darf;
};
const VerwandtFall kVerwandt[] = {
    {"Ehegatte", 0, true}, {"Kind", 1, true}, {"Enkel", 2, true}, {"Eltern", 4, false}, {"Lebenspartner", 12, true}};
class FamilienheimVerwandtTest : public FamilienheimTest, public ::testing::WithParamInterface<VerwandtFall> {};

KV_TEST_P(FamilienheimVerwandtTest, OnlyTheCloseFamilyMayApply) {
    const VerwandtFall& f = GetParam();
    Erbe("Muster", "Anna", 1, 1, f.code);
    ERBSNKBBW2* g = Grundstueck("Berlin", "Weg", 300000, true, false, 120);
    quemcalc::VerteileAlle(*m_pAlt);
    ErwerberUebernehmen(g);
    kvtest::Setze(Erwerber(g, 0)->m_P13_1_Beantragt, 1);
    auto& v = Familienheim(g);
    EXPECT_EQ(v.IsFormItemEnabled(FH::Beantragt), f.darf);
    EXPECT_EQ(v.GetFormItemCheck(FH::Beantragt) != 0, f.darf);
    ASSERT_TRUE(v.UpdateData(TRUE));
    EXPECT_EQ(kvtest::Wort(Erwerber(g, 0)->m_P13_1_Beantragt), f.darf ? 1 : 0);
    CNPageInfo info;
    m_pFDoc->GetDocPageInfo(info);
    EXPECT_EQ(info.m_Eintraege.size(), f.darf ? 1u : 0u);
}
KV_INSTANTIATE_TEST_SUITE_P(Codes, FamilienheimVerwandtTest, kvtest::ValuesIn(kVerwandt),
                            [](const auto& i) { return std::string(i.param.name); });

// The plot's total living area is 180 m². Typed 180: the same as the total, no manual flag, the
// next load takes the total again; typed 150,5: kept as typed; cleared: the total comes back.
struct FlaecheFall {
    const char* name;
    const char* getippt;
    double flaeche;
    unsigned short manuell;
    const char* angezeigt;
};
const FlaecheFall kFlaechen[] = {
    {"GleichGesamt", "180", 180, 0, "180"},
    {"Abweichend", "150,5", 150.5, 1, "150,5"},
    {"Geleert", "", 180, 0, "180"},
};
class FamilienheimFlaecheTest : public FamilienheimTest, public ::testing::WithParamInterface<FlaecheFall> {};

KV_TEST_P(FamilienheimFlaecheTest, LivingAreaTypedOrTakenOver) {
    const FlaecheFall& f = GetParam();
    Erbe("Muster", "Anna", 1, 1, 1);
    ERBSNKBBW2* g = Grundstueck("Berlin", "Weg", 300000, true, false, 180);
    quemcalc::VerteileAlle(*m_pAlt);
    ErwerberUebernehmen(g);
    auto& v = Familienheim(g);
    EXPECT_EQ(v.GetFormItemText(FH::Wohnflaeche), "180");  // taken over from the plot, square metres without decimals
    v.SetFormItemText(FH::Wohnflaeche, f.getippt);
    v.OnFeldVerlassen(FH::Wohnflaeche);
    EXPECT_EQ(g->m_bP13cWohnFlaecheManuell, f.manuell);
    EXPECT_DOUBLE_EQ(g->m_P13cWohnFlaeche, f.flaeche);
    EXPECT_EQ(v.GetFormItemText(FH::Wohnflaeche), f.angezeigt);
    ASSERT_TRUE(v.UpdateData(TRUE));
    EXPECT_DOUBLE_EQ(g->m_P13cWohnFlaeche, f.flaeche);
    g->m_WohnflaecheGesamt = 190;  // the plot's form changes the total
    v.UpdateData(FALSE);
    EXPECT_DOUBLE_EQ(g->m_P13cWohnFlaeche, f.manuell ? f.flaeche : 190);
}
KV_INSTANTIATE_TEST_SUITE_P(Flaechen, FamilienheimFlaecheTest, kvtest::ValuesIn(kFlaechen),
                            [](const auto& i) { return std::string(i.param.name); });

// The five heir buttons: hidden with one heir; with more, first and previous from the second
// heir on, next and last up to the one before the last.
struct KnopfFall {
    const char* name;
    int erben, position;
    bool sichtbar, zurueck, vor;
};
const KnopfFall kKnoepfe[] = {
    {"EinErbe", 1, 0, false, false, false},
    {"ZweiErster", 2, 0, true, false, true},
    {"ZweiZweiter", 2, 1, true, true, false},
    {"DreiMitte", 3, 1, true, true, true},
};
class FamilienheimKnopfTest : public FamilienheimTest, public ::testing::WithParamInterface<KnopfFall> {};

KV_TEST_P(FamilienheimKnopfTest, HeirButtonsFollowThePosition) {
    const KnopfFall& f = GetParam();
    const char* namen[] = {"Anna", "Bernd", "Clara"};
    for (int i = 0; i < f.erben; ++i) Erbe("Muster", namen[i], 1, f.erben, 1);
    ERBSNKBBW2* g = Grundstueck("Berlin", "Weg", 300000, true, false, 120);
    quemcalc::VerteileAlle(*m_pAlt);
    ErwerberUebernehmen(g);
    auto& v = Familienheim(g);
    for (int i = 0; i < f.position; ++i) v.OnCommand(steueranlage::kNaechster);
    EXPECT_EQ(m_pFDoc->m_nErwerber, f.position);
    EXPECT_EQ(v.GetFormItemText(FH::Name), std::string("Muster, ") + namen[f.position]);
    EXPECT_EQ(v.GetFormItemText(FH::LfdNr), std::to_string(f.position + 1));
    for (const auto& k : m_pFDoc->GetErwerberKnoepfe()) {
        EXPECT_EQ(k.m_bSichtbar, f.sichtbar) << k.m_Caption;
        if (k.m_nId == steueranlage::kErster || k.m_nId == steueranlage::kVorheriger) {
            EXPECT_EQ(k.m_bAktiv, f.zurueck) << k.m_Caption;
        }
        if (k.m_nId == steueranlage::kNaechster || k.m_nId == steueranlage::kLetzter) {
            EXPECT_EQ(k.m_bAktiv, f.vor) << k.m_Caption;
        }
    }
}
KV_INSTANTIATE_TEST_SUITE_P(Knoepfe, FamilienheimKnopfTest, kvtest::ValuesIn(kKnoepfe),
                            [](const auto& i) { return std::string(i.param.name); });

// A plot whose determination lists no acquirer yet: "Ja" takes over the heirs of the main return
// (the head's share becomes 1/2 + 1/4 = 75 %); "Nein" leaves the set empty and makes no acquirer
// anywhere; a batch run asks nothing and creates nothing.
struct UebernahmeFall {
    const char* name;
    int antwort;  // 0: batch
    int erwerber;
    double anteil;
};
const UebernahmeFall kUebernahmen[] = {{"Ja", IDYES, 2, 75}, {"Nein", IDNO, 0, 0}, {"Stapel", 0, 0, 0}};
class FamilienheimUebernahmeTest : public FamilienheimTest, public ::testing::WithParamInterface<UebernahmeFall> {};

KV_TEST_P(FamilienheimUebernahmeTest, AcquirersOnlyWithConsent) {
    const UebernahmeFall& f = GetParam();
    Erbe("Muster", "Anna", 1, 2, 0);
    Erbe("Muster", "Bernd", 1, 4, 1);
    ERBSNKBBW2* g = Grundstueck("Berlin", "Weg", 300000, true, false, 120);
    quemcalc::VerteileAlle(*m_pAlt);
    BatchUi stapel;
    if (f.antwort)
        m_Ui.m_Answers = {f.antwort};
    else
        UiService::Set(&stapel);
    m_Ui.m_Shown.clear();
    Familienheim(g);
    UiService::Set(&m_Ui);
    EXPECT_EQ(g->m_pobjERBSNKBBW1->m_objSetERBSNKErwerber.GetNum(), f.erwerber);
    EXPECT_DOUBLE_EQ(g->m_pobjERBSNKBBW1->m_AnteilProzent, f.anteil);
    const bool gefragt = !m_Ui.m_Shown.empty() && m_Ui.m_Shown[0].find("Möchten Sie die Erwerber aus dem Mantelbogen übernehmen?") == 0;
    EXPECT_EQ(gefragt, f.antwort != 0);
    EXPECT_TRUE(stapel.m_Log.empty());
    if (f.erwerber == 0) {
        // No acquirer of the heir: the page says so, and nothing is stored outside the set.
        EXPECT_EQ(m_pFDoc->GetErwerber(false), nullptr);
        CNPageInfo info;
        m_pFDoc->GetDocPageInfo(info);
        EXPECT_TRUE(info.m_Eintraege.empty());
        ASSERT_EQ(info.m_Hinweise.size(), 1u);
        EXPECT_NE(info.m_Hinweise[0].find("diesem Vermögen ist noch kein Erwerber zugeordnet"), std::string::npos);
    } else {
        EXPECT_STREQ(Erwerber(g, 1)->m_Vorname.StrGet(), "Bernd");
        EXPECT_TRUE(m_pFDoc->IsModified());
    }
}
KV_INSTANTIATE_TEST_SUITE_P(Antworten, FamilienheimUebernahmeTest, kvtest::ValuesIn(kUebernahmen),
                            [](const auto& i) { return std::string(i.param.name); });

TEST_F(FamilienheimTest, FailedStoreKeepsTheFormOpenAndModified) {
    kvtest::ScopedFaultyStorage faults;
    CloseApp();
    CloseDb();
    OpenDb();
    m_pAlt = Activated()->GetERBStErklAlternative();
    ASSERT_NE(m_pAlt, nullptr);
    m_pAlt->m_Besteuerungszeitpunkt = PtDate(2021, 3, 1);
    Erbe("Muster", "Anna", 1, 1, 1);
    ERBSNKBBW2* g = Grundstueck("Berlin", "Weg", 300000, true, false, 120);
    quemcalc::VerteileAlle(*m_pAlt);
    ErwerberUebernehmen(g);
    ASSERT_EQ(m_pAlt->StoreMap(1, 0), 0);
    ASSERT_EQ(m_pApp->DoProjektSpeichern(true), 0);
    auto& v = Familienheim(g);
    v.SetFormItemText(FH::Schulden, "12.000,00");
    v.OnEditChange(FH::Schulden);
    faults.Fail(kvtest::StorageOp::kCommit, kOdbIoError, 0, kvtest::StorageFaults::kAlways);
    m_Ui.m_Shown.clear();
    EXPECT_FALSE(m_pFDoc->SaveModified());
    EXPECT_TRUE(m_pFDoc->IsModified());
    ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
    EXPECT_EQ(m_Ui.m_Shown[0].rfind("Die Anlage Steuerbefreiung konnte nicht gespeichert werden", 0), 0u);
    EXPECT_DOUBLE_EQ(Erwerber(g, 0)->m_P13_1_Schulden, 12000);  // the entry is kept
    faults.Clear();
    EXPECT_TRUE(m_pFDoc->SaveModified());
    EXPECT_FALSE(m_pFDoc->IsModified());
}

// Three plots, the middle one no family home, and two heirs: the child (code 1) and a parent
// (code 4), both applying. Only the child gets pages: plot 0 and plot 2, the middle plot counted
// in the positions. A second preparation gives the same two entries; an index past them prints
// nothing. The PDF has both page sets (2 entries x 2 pages), each with the footer.
TEST_F(FamilienheimTest, PrintEntriesPerApplyingHeirAndPdfPages) {
    Erbe("Kind", "Anna", 1, 2, 1);
    Erbe("Vater", "Bernd", 1, 2, 4);
    ERBSNKBBW2* plots[] = {Grundstueck("Berlin", "Weg", 300000, true, false, 120), Grundstueck("Hamburg", "", 100000, false, false),
                           Grundstueck("Köln", "Gasse", 200000, true, false, 90)};
    quemcalc::VerteileAlle(*m_pAlt);
    for (ERBSNKBBW2* g : plots) {
        ErwerberUebernehmen(g);
        kvtest::Setze(Erwerber(g, 0)->m_P13_1_Beantragt, 1);
        kvtest::Setze(Erwerber(g, 1)->m_P13_1_Beantragt, 1);
    }
    auto& v = Familienheim(plots[0]);
    for (int runde = 0; runde < 2; ++runde) {
        CNPageInfo info;
        m_pFDoc->GetDocPageInfo(info);
        EXPECT_EQ(info.m_Eintraege, (std::vector<std::string>{"Berlin, Weg 1 Erbe: Kind, Anna", "Köln, Gasse 1 Erbe: Kind, Anna"}));
        EXPECT_EQ(m_pApp->m_PrtP13_1_2009, (std::vector<uint32_t>{0x00000000u, 0x00020000u}));
    }
    m_pFDoc->m_nDruckInstanz = 1;
    m_pFDoc->m_nDruckSeite = 0;
    EXPECT_EQ(m_pFDoc->PrtSetupPage(), 1);
    EXPECT_EQ(v.GetFormItemText(FH::Anschrift), "Gasse 1, 10115 Köln");
    EXPECT_EQ(m_pFDoc->GetERBSNKBBW2(), plots[0]);  // the plot shown comes back
    m_pFDoc->m_nDruckInstanz = 2;
    EXPECT_EQ(m_pFDoc->DoSeitenwechsel(), 0);
    EXPECT_EQ(m_pFDoc->PrtSetupPage(), 0);

    const std::string pdf = m_Dir + "/familienheim.pdf";
    PrinterInfo ziel;
    ziel.m_PdfDatei = pdf;
    std::string fehler;
    SteuerAnlageDruckErgebnis ergebnis;
    ASSERT_EQ(SteuerDruckeAnlage(
                  *m_pFDoc, v, [this](int i) { m_pFDoc->m_nDruckInstanz = i; }, ziel, &fehler, &ergebnis),
              1)
        << fehler;
    EXPECT_EQ(ergebnis.m_nSeiten, 4);
    EXPECT_EQ(PdfInfo(pdf, "Pages:"), "4");
    const struct {
        int seite;
        const char* text;
    } seiten[] = {{1, "Berlin, Weg 1 Erbe: Kind, Anna"}, {2, "Berlin, Weg 1 Erbe: Kind, Anna"}, {3, "Köln"}, {4, "Köln"}};
    for (const auto& s : seiten) {
        const std::string text = PdfText(pdf, s.seite);
        EXPECT_NE(text.find(s.text), std::string::npos) << s.seite;
        EXPECT_NE(text.find("Kein amtlicher Vordruck"), std::string::npos) << s.seite;
    }
    EXPECT_NE(PdfText(pdf, 1).find("Weg 1, 10115 Berlin"), std::string::npos);
    EXPECT_NE(PdfText(pdf, 3).find("Gasse 1, 10115 Köln"), std::string::npos);
}

// The heir types the area she now uses with the keyboard, in the form's widgets.
TEST_F(FamilienheimTest, UserTypesTheAreaInTheWidgets) {
    Erbe("Muster", "Anna", 1, 1, 1);
    ERBSNKBBW2* g = Grundstueck("Berlin", "Weg", 300000, true, false, 180);
    quemcalc::VerteileAlle(*m_pAlt);
    ErwerberUebernehmen(g);
    auto& v = Familienheim(g);
    CNFormWidget w(v);
    w.SetEditHandler([&v](int id) { v.OnEditChange(id); });
    w.SetLeaveHandler([&v](int id) { v.OnFeldVerlassen(id); });
    w.SetClickHandler([&v](int id) { v.OnCommand(static_cast<unsigned>(id)); });
    w.show();
    QApplication::processEvents();
    auto* flaeche = qobject_cast<QLineEdit*>(w.ItemWidget(FH::Wohnflaeche));
    ASSERT_NE(flaeche, nullptr);
    EXPECT_EQ(flaeche->text().toStdString(), "180");  // whole square metres, without decimals
    flaeche->setFocus();
    flaeche->selectAll();
    QTest::keyClicks(flaeche, "150");
    QTest::keyClick(flaeche, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_TRUE(m_pFDoc->IsModified());
    EXPECT_EQ(g->m_bP13cWohnFlaecheManuell, 1);
    auto* jetzt = qobject_cast<QLineEdit*>(w.ItemWidget(FH::WohnflaecheJetzt));
    ASSERT_NE(jetzt, nullptr);
    jetzt->setFocus();
    QTest::keyClicks(jetzt, "150");
    QTest::keyClick(jetzt, Qt::Key_Tab);
    QApplication::processEvents();
    ASSERT_TRUE(v.UpdateData(TRUE));
    EXPECT_DOUBLE_EQ(g->m_P13cWohnFlaeche, 150);
    EXPECT_DOUBLE_EQ(Erwerber(g, 0)->m_P13_1_WohnflaecheJetztSelbstGenutzt, 150);
    // Shown again from the record: the areas as typed, not "150,00".
    v.UpdateData(FALSE);
    QApplication::processEvents();
    EXPECT_EQ(flaeche->text().toStdString(), "150");
    EXPECT_EQ(jetzt->text().toStdString(), "150");
    const std::string dir = std::string(KV_ARTEFACTS_DIR) + "/erbp13";
    std::filesystem::create_directories(dir);
    w.grab().save(QString::fromStdString(dir + "/familienheim_seite1.png"));
}

// End to end: death 01.03.2021; the only heir, a child, inherits a house worth 400.000 whose
// dwelling has 250 m²; the testator lived there, the child applies and lives in all 250 m².
// Working (§ 13 Abs. 1 Nr. 4c ErbStG): exempt only as far as the living area does not exceed
// 200 m²: 400.000 x 200 / 250 = 320.000, the sheet's exemption line -320.000.
TEST_F(FamilienheimTest, AnnexEntriesReachTheSheet) {
    Erbe("Kind", "Anna", 1, 1, 1);
    ERBSNKBBW2* g = Grundstueck("Berlin", "Weg", 400000, true, false, 250);
    quemcalc::VerteileAlle(*m_pAlt);
    ErwerberUebernehmen(g);
    auto& v = Familienheim(g);
    v.ClickItem(FH::SelbstGenutztJa);
    v.ClickItem(FH::Beantragt);
    v.SetFormItemText(FH::WohnflaecheJetzt, "250");
    ASSERT_TRUE(v.UpdateData(TRUE));
    EXPECT_EQ(kvtest::Wort(g->m_SelbstGenutzt), 1);
    EXPECT_DOUBLE_EQ(g->m_P13cWohnFlaeche, 250);
    CQuemCalcAlternativeUmgebung umgebung(m_pAlt);
    CQuemCalcDocument rechnung(&umgebung);
    rechnung.DoCalc();
    std::vector<std::string> befreiungen;
    std::function<void(const TLineWithFormatter*)> sammle = [&](const TLineWithFormatter* l) {
        if (!l) return;
        if (l->GetColCount() > 0 && l->GetCol(0) == "Steuerbefreiung für Familienheim")
            for (int c = l->GetColCount() - 1; c > 0; --c)
                if (!l->GetCol(c).empty() && l->GetCol(c) != " ") {
                    befreiungen.push_back(l->GetCol(c));
                    break;
                }
        for (int i = 0; i < l->GetSubCount(); ++i) sammle(l->GetSub(i));
    };
    for (int i = 0; i < rechnung.m_Berechnung.GetCount(); ++i) sammle(rechnung.m_Berechnung.Get(i));
    EXPECT_EQ(befreiungen, (std::vector<std::string>{"-320.000"}));
}

}  // namespace

namespace {

// A batch run prints what it can and asks nothing: the plot whose determination lists no
// acquirers gets no page, no acquirer is made for it, and the protocol says why.
TEST_F(FamilienheimTest, BatchPrintAsksNothingAndNamesMissingAcquirers) {
    Erbe("Kind", "Anna", 1, 1, 1);
    ERBSNKBBW2* ohne = Grundstueck("Berlin", "Weg", 300000, true, false, 120);
    ERBSNKBBW2* mit = Grundstueck("Köln", "Gasse", 200000, true, false, 90);
    quemcalc::VerteileAlle(*m_pAlt);
    ErwerberUebernehmen(mit);
    kvtest::Setze(Erwerber(mit, 0)->m_P13_1_Beantragt, 1);
    BatchUi stapel;
    UiService::Set(&stapel);
    auto& v = Familienheim(mit);
    const std::string pdf = m_Dir + "/stapel.pdf";
    PrinterInfo ziel;
    ziel.m_PdfDatei = pdf;
    std::string fehler;
    SteuerAnlageDruckErgebnis ergebnis;
    const int rc = SteuerDruckeAnlage(
        *m_pFDoc, v, [this](int i) { m_pFDoc->m_nDruckInstanz = i; }, ziel, &fehler, &ergebnis);
    UiService::Set(&m_Ui);
    ASSERT_EQ(rc, 1) << fehler;
    EXPECT_TRUE(stapel.m_Log.empty());
    EXPECT_EQ(ohne->m_pobjERBSNKBBW1->m_objSetERBSNKErwerber.GetNum(), 0);
    EXPECT_EQ(ergebnis.m_nSeiten, 2);
    ASSERT_EQ(ergebnis.m_Hinweise.size(), 1u);
    // The declaration has acquirers: the plot has none of them yet.
    EXPECT_EQ(ergebnis.m_Hinweise[0],
              "Familienheim Berlin, Weg 1: diesem Vermögen ist noch kein Erwerber zugeordnet (die Erwerber des Mantelbogens lassen "
              "sich beim Öffnen der Anlage übernehmen), die Anlage wird nicht gedruckt.");
}

// A declaration open for reading only: the annex shows read-only, asks nothing, makes no
// acquirer and changes nothing on a click.
TEST_F(FamilienheimTest, ReadOnlyDeclarationStaysAsItIs) {
    Erbe("Kind", "Anna", 1, 1, 1);
    ERBSNKBBW2* g = Grundstueck("Berlin", "Weg", 300000, true, false, 120);
    quemcalc::VerteileAlle(*m_pAlt);
    m_pApp->m_bNurLesen = 1;
    m_Ui.m_Shown.clear();
    auto& v = Familienheim(g);
    EXPECT_TRUE(v.IsReadOnly());
    EXPECT_EQ(g->m_pobjERBSNKBBW1->m_objSetERBSNKErwerber.GetNum(), 0);
    for (const std::string& m : m_Ui.m_Shown) EXPECT_EQ(m.find("Möchten Sie"), std::string::npos);
    v.ClickItem(FH::SelbstGenutztJa);
    v.OnEditChange(FH::Wohnflaeche);
    EXPECT_EQ(kvtest::Wort(g->m_SelbstGenutzt), 0);
    EXPECT_FALSE(m_pFDoc->IsModified());
}

}  // namespace
