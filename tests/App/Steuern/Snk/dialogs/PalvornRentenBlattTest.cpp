// The gift's benefit, burden, claim and obligation sheets over a temporary gift declaration:
// layouts by gift date and form version, the fields each kind binds, the term kinds with the
// fields they enable, the donor and spouse roles with the shares of the annual value (a share
// below 0 refused), the annual value with a typed zero, the survivor's value, the deferral of a
// usage burden, the economic connection, Cancel leaving record and file as they were, the
// values at the gift date against hand-worked figures, and the keyboard through the widgets.
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "ERBSNKMatchVersion.h"
#include "GespeichertesWort.h"
#include "PalvornKapForderungDialog.h"
#include "PalvornRentenBlatt.h"
#include "Programmlauf.h"
#include "SchenkDialogTestUmgebung.h"
#include "Tabellentest.h"
#include "ambrel_qt/QtDialogs.h"

namespace {

using W = ERBSNKWkBezuege;
using P = ERBSNKWkBezuegePerson;
using Art = PalvornRentenArt;

class RentenBlattTest : public SchenkDialogTest {
protected:
    void SetUp() override {
        SchenkDialogTest::SetUp();
        Datum(PtDate(2010, 6, 30), true);
    }
    void Datum(const PtDate& datum, bool formulare2012) {
        Schenkung().m_SchenkungsDatum = datum;
        std::vector<int> l;
        Schenkung().m_Version =
            formulare2012 ? ERBSNKMatchVersion::VersionText(ERBSNKMatchVersion::GetMatchVersion2012(l)) : PtString("1.0");
        Speichere();
    }
    void Speichere() {
        Schenkung().StoreMap(1, 0);
        ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
    }
    ERBSNKWkBezuegeSet& Set(Art a) {
        return a == Art::WkBezuege       ? Schenkung().m_objSetWkBezuege
               : a == Art::LeistAuflagen ? Schenkung().m_objSetLeistAuflagen
                                         : Schenkung().m_objSetNutzAuflagen;
    }
    W* Bezug(Art a, gespeichert::Laufzeit laufzeit) {
        MapBase* m = nullptr;
        Set(a).CreateNewMap(m, true, false);
        auto* b = static_cast<W*>(m);
        b->m_Bezeichnung = "Nießbrauch";
        b->m_wLaufzeit.Setze(laufzeit);
        b->m_nAnzahlRaten = 12;
        b->m_HoeheDerRate = 100;
        Speichere();
        return b;
    }
    void Oeffne(CTDialog& d) {
        d.OnModalStart();
        ASSERT_TRUE(d.IsOpen()) << d.GetFormError();
    }
    // The index of the sheet's term page.
    static int Dauerseite(CPalvornRentenBlatt& d) { return d.GetArt() == Art::LeistAuflagen ? 1 : 2; }
    auto Datei() { return kvtest::LiesDatei(m_Dir + "/erklaerung.kvdb"); }
};

// Layouts: the older forms for a gift before 2009 or a declaration not on the 2012 forms; a
// benefit keeps its general form in both generations.
struct LayoutFall {
    const char* name;
    Art art;
    PtDate datum;
    bool version2012;
    const char* allgemein;
    const char* niessbrauch;  // "" without that page
    int seiten;
    const char* titel;
    friend void PrintTo(const LayoutFall& f, std::ostream* os) { *os << f.name; }
};
const LayoutFall kLayouts[] = {
    {"Bezug2010", Art::WkBezuege, PtDate(2010, 1, 1), true, "*SNKREN2A.RRC", "*SNKREN2C12.RRC", 4, "Wiederkehrende Bezüge"},
    {"Bezug2008", Art::WkBezuege, PtDate(2008, 12, 31), true, "*SNKREN2A.RRC", "*SNKREN2C.RRC", 4, "Wiederkehrende Bezüge"},
    {"Leistung2009", Art::LeistAuflagen, PtDate(2009, 1, 1), true, "*SNKREN2A12.RRC", "", 3,
     "Leistungsauflagen, wiederkehrende Leistungen"},
    {"LeistungAlteVersion", Art::LeistAuflagen, PtDate(2010, 1, 1), false, "*SNKREN2A.RRC", "", 3,
     "Leistungsauflagen, wiederkehrende Leistungen"},
    {"NutzungOhneDatum", Art::NutzAuflagen, PtDate(), true, "*SNKREN2A12.RRC", "*SNKREN2C12.RRC", 4,
     "Nutzungs-/Duldungsauflagen, wiederkehrende Nutzungen"},
    {"Nutzung2008", Art::NutzAuflagen, PtDate(2008, 12, 31), true, "*SNKREN2A.RRC", "*SNKREN2C.RRC", 4,
     "Nutzungs-/Duldungsauflagen, wiederkehrende Nutzungen"},
};
class LayoutTest : public RentenBlattTest, public ::testing::WithParamInterface<LayoutFall> {};
KV_TEST_P(LayoutTest, FormsByDateAndVersion) {
    const LayoutFall& f = GetParam();
    Datum(f.datum, f.version2012);
    W* b = Bezug(f.art, W::kLebenslang);
    CPalvornRentenBlatt d(f.art, b, &Schenkung(), nullptr);
    Oeffne(d);
    EXPECT_EQ(d.GetWindowText(), f.titel);
    EXPECT_EQ(d.Sheet().GetPageCount(), f.seiten);
    EXPECT_EQ(d.Page(0)->GetFormFile(), f.allgemein);
    EXPECT_EQ(d.Page(0)->GetCaption(), "Allgemeine Angaben");
    EXPECT_EQ(d.Page(f.seiten - 2)->GetCaption(), "Bezugsdauer");
    EXPECT_EQ(d.Page(f.seiten - 1)->GetCaption(), "Berechnung");
    // What each kind binds: a benefit's market value and annual taxation; a burden's address and
    // deferral.
    CNPropertyPage& p = *d.Page(0);
    EXPECT_EQ(p.IsFormItemEnabled(22980), f.art == Art::WkBezuege);
    EXPECT_EQ(p.IsFormItemVisible(18990), f.art == Art::WkBezuege);
    EXPECT_EQ(p.IsFormItemEnabled(10096), f.art != Art::WkBezuege);
    EXPECT_EQ(p.IsFormItemVisible(23124), f.art != Art::WkBezuege);
    EXPECT_EQ(p.IsFormItemEnabled(18920), f.art != Art::LeistAuflagen);
    if (*f.niessbrauch) {
        // A page builds its items when it is first shown.
        ASSERT_TRUE(d.Sheet().SetActivePage(1));
        EXPECT_EQ(d.Page(1)->GetFormFile(), f.niessbrauch);
        EXPECT_EQ(d.Page(1)->GetCaption(), "Nießbrauch");
        EXPECT_TRUE(d.Page(1)->IsFormItemEnabled(18920));
        EXPECT_EQ(d.Page(1)->FindItem(10150), nullptr);
    }
    d.OnCommand(IDCANCEL);
}
KV_INSTANTIATE_TEST_SUITE_P(Layouts, LayoutTest, kvtest::ValuesIn(kLayouts), [](const auto& i) { return std::string(i.param.name); });

// Term kinds (1 for life, 16 until a date, 256 until an event, 4096 perpetual) and the fields
// they enable, on all three sheets.
struct LaufzeitFall {
    const char* name;
    gespeichert::Laufzeit laufzeit;
    bool personen, termine, grenzen;
    friend void PrintTo(const LaufzeitFall& f, std::ostream* os) { *os << f.name; }
};
const LaufzeitFall kLaufzeiten[] = {
    {"Lebenszeit", W::kLebenslang, true, true, true},
    {"Bis", W::kBefristet, false, true, false},
    {"Ereignis", W::kUnbestimmt, false, false, true},
    {"Ewig", W::kImmerwaehrend, false, false, false},
};
class LaufzeitTest : public RentenBlattTest, public ::testing::WithParamInterface<LaufzeitFall> {};
KV_TEST_P(LaufzeitTest, FieldsByKind) {
    const LaufzeitFall& f = GetParam();
    for (Art a : {Art::WkBezuege, Art::LeistAuflagen, Art::NutzAuflagen}) {
        W* b = Bezug(a, f.laufzeit);
        CPalvornRentenBlatt d(a, b, &Schenkung(), nullptr);
        Oeffne(d);
        const int s = Dauerseite(d);
        ASSERT_TRUE(d.Sheet().SetActivePage(s));
        CNPropertyPage& p = *d.Page(s);
        EXPECT_EQ(p.GetFormItemCheck(18740), f.laufzeit == W::kLebenslang);
        EXPECT_EQ(p.IsFormItemEnabled(19682), f.personen);
        EXPECT_EQ(p.IsFormItemEnabled(18817), f.personen);
        EXPECT_EQ(p.IsFormItemEnabled(18816), f.personen);
        EXPECT_EQ(p.IsFormItemEnabled(18655), f.termine);
        EXPECT_EQ(p.IsFormItemEnabled(18790), f.grenzen);
        d.OnCommand(IDOK);
        EXPECT_EQ(kvtest::Wort(b->m_wLaufzeit), static_cast<int>(f.laufzeit));
    }
}
KV_INSTANTIATE_TEST_SUITE_P(Arten, LaufzeitTest, kvtest::ValuesIn(kLaufzeiten), [](const auto& i) { return std::string(i.param.name); });

// Roles: donor and donor's spouse fill name, address and birth date (no sex: the user enters
// it); both persons share the annual value 50/50, the second alone takes 100, none 0. Typed 120
// becomes 100 and 0; typed −10 is refused with a message and the shares stay.
TEST_F(RentenBlattTest, RolesAndShares) {
    W* b = Bezug(Art::WkBezuege, W::kLebenslang);
    CPalvornWkBezuegeDialog d(b, &Schenkung(), nullptr);
    d.m_Schenker = stPerson{"Adler, Karl", "Ringstr. 3, 50667 Köln", PtDate(1940, 5, 2)};
    d.m_Ehegatte = stPerson{"Adler, Erna", "Ringstr. 3, 50667 Köln", PtDate(1942, 7, 9)};
    Oeffne(d);
    ASSERT_TRUE(d.Sheet().SetActivePage(2));
    CNPropertyPage& p = *d.Page(2);
    EXPECT_EQ(p.GetListRows(19682), (std::vector<std::string>{"", "Schenker", "Ehegatte des Schenkers", "Andere Person"}));
    p.ChooseItem(19682, 1);
    EXPECT_EQ(p.GetFormItemText(10093), "Adler, Karl");
    EXPECT_EQ(p.GetFormItemText(19687), "Ringstr. 3, 50667 Köln");
    EXPECT_EQ(p.GetFormItemText(19686), "02.05.1940");
    EXPECT_EQ(p.GetListSel(18715), -1);
    EXPECT_EQ(p.GetFormItemText(18817), "100,00");
    p.ChooseItem(19694, 2);
    EXPECT_EQ(p.GetFormItemText(10192), "Adler, Erna");
    EXPECT_EQ(p.GetFormItemText(18817), "50,00");
    EXPECT_EQ(p.GetFormItemText(18818), "50,00");
    p.ChooseItem(19694, 3);  // another person: empty fields open for input
    EXPECT_EQ(p.GetFormItemText(10192), "");
    EXPECT_TRUE(p.IsFormItemEnabled(10192));
    p.ChooseItem(19682, 0);
    EXPECT_EQ(p.GetFormItemText(18817), "");
    EXPECT_EQ(p.GetFormItemText(18818), "100,00");
    p.ChooseItem(19694, 0);
    EXPECT_DOUBLE_EQ(b->m_JahreswertAnteil, 0.0);
    p.ChooseItem(19682, 1);
    p.ChooseItem(19694, 2);
    p.EnterItemText(18817, "120");
    EXPECT_EQ(p.GetFormItemText(18817), "100,00");
    EXPECT_EQ(p.GetFormItemText(18818), "0,00");
    m_Ui.m_Shown.clear();
    p.EnterItemText(18818, "-10");
    ASSERT_FALSE(m_Ui.m_Shown.empty());
    EXPECT_EQ(m_Ui.m_Shown.back(), "Der Anteil am Jahreswert muss zwischen 0 und 100 Prozent liegen.");
    EXPECT_EQ(p.GetFormItemText(18818), "0,00");
    EXPECT_EQ(p.GetFormItemText(18817), "100,00");
}

// A person for life without a sex is refused at OK with a German message; nothing is stored as
// an unknown sex, and the sheet stays open.
TEST_F(RentenBlattTest, PersonWithoutSexRefused) {
    W* b = Bezug(Art::LeistAuflagen, W::kLebenslang);
    CPalvornLeistAuflagenDialog d(b, &Schenkung(), nullptr);
    d.m_Schenker = stPerson{"Adler, Karl", "", PtDate(1940, 5, 2)};
    Oeffne(d);
    ASSERT_TRUE(d.Sheet().SetActivePage(1));
    CNPropertyPage& p = *d.Page(1);
    p.ChooseItem(19682, 1);
    m_Ui.m_Shown.clear();
    d.OnCommand(IDOK);
    EXPECT_FALSE(d.IsEnded());
    ASSERT_FALSE(m_Ui.m_Shown.empty());
    EXPECT_NE(m_Ui.m_Shown.back().find("Geschlecht"), std::string::npos);
    p.ChooseItem(18715, 0);
    d.OnCommand(IDOK);
    EXPECT_EQ(d.GetEndCode(), IDOK);
    ASSERT_EQ(b->m_objSetERBSNKWkBezuegePerson.GetNum(), 1);
    EXPECT_EQ(b->m_objSetERBSNKWkBezuegePerson.Fetch(0)->m_bGeschlecht, 0);
}

// The annual value: a typed zero instalment gives a count of 1 and a typed-zero annual value; the
// survivor's value is stored; the calculation page shows the perpetual value at the gift date:
// 18,6 × 1.200 = 22.320 (§ 13 Abs. 2 BewG).
TEST_F(RentenBlattTest, AnnualValueSurvivorAndCalculation) {
    W* b = Bezug(Art::NutzAuflagen, W::kImmerwaehrend);
    {
        CPalvornNutzAuflagenDialog d(b, &Schenkung(), nullptr);
        Oeffne(d);
        ASSERT_TRUE(d.Sheet().SetActivePage(3));
        EXPECT_EQ(d.Page(3)->GetFormItemText(18966), "22.320,00");
        d.OnCommand(IDCANCEL);
    }
    CPalvornNutzAuflagenDialog d(b, &Schenkung(), nullptr);
    Oeffne(d);
    CNPropertyPage& p = *d.Page(0);
    p.EnterItemText(18665, "0");
    p.EnterItemText(18650, "0");
    EXPECT_EQ(p.GetFormItemText(18665), "1");
    EXPECT_EQ(p.GetFormItemText(18812), "0,00");
    ASSERT_TRUE(d.Sheet().SetActivePage(2));
    d.Page(2)->ClickItem(18740);
    d.Page(2)->EnterItemText(18816, "600");
    d.OnCommand(IDOK);
    ASSERT_EQ(d.GetEndCode(), IDOK);
    EXPECT_NE(b->GetGetippteNullFlag("m_JahreswertManuell"), 0);
    EXPECT_EQ(b->m_nAnzahlRaten, 1);
    EXPECT_DOUBLE_EQ(b->m_JahreswertUeberManuell, 600.0);
    EXPECT_EQ(kvtest::Wort(b->m_wLaufzeit), static_cast<int>(W::kLebenslang));
}

// A usage burden for the donor defers the tax at OK; for another person it does not.
TEST_F(RentenBlattTest, UsageBurdenDeferralFromRoles) {
    for (int rolle : {1, 3}) {
        W* b = Bezug(Art::NutzAuflagen, W::kLebenslang);
        CPalvornNutzAuflagenDialog d(b, &Schenkung(), nullptr);
        d.m_Schenker = stPerson{"Adler, Karl", "", PtDate(1940, 5, 2)};
        Oeffne(d);
        ASSERT_TRUE(d.Sheet().SetActivePage(2));
        CNPropertyPage& p = *d.Page(2);
        p.ChooseItem(19682, rolle);
        if (rolle == 3) p.EnterItemText(19686, "01.01.1950");
        p.ChooseItem(18715, 1);
        d.OnCommand(IDOK);
        ASSERT_EQ(d.GetEndCode(), IDOK) << rolle;
        EXPECT_EQ(kvtest::Wort(b->m_bStundung), rolle == 1 ? 1 : 0);
    }
}

// The economic connection under the 2012 forms goes through the code table (stored 4 is the
// second entry); under the older forms the position is the code.
TEST_F(RentenBlattTest, EconomicConnection) {
    for (bool neu : {true, false}) {
        Datum(neu ? PtDate(2010, 6, 30) : PtDate(2008, 6, 30), true);
        W* b = Bezug(Art::LeistAuflagen, W::kImmerwaehrend);
        b->m_nSchuldenzusammenhang = 4;
        CPalvornLeistAuflagenDialog d(b, &Schenkung(), nullptr);
        Oeffne(d);
        CNPropertyPage& p = *d.Page(0);
        EXPECT_EQ(p.GetListSel(23220), neu ? 1 : 4);
        p.ChooseItem(23220, 2);
        d.OnCommand(IDOK);
        EXPECT_EQ(b->m_nSchuldenzusammenhang, neu ? 1 : 2);
    }
}

// The connection with let residential plots names the relief of the gift's law: § 13c ErbStG
// up to 30.6.2016, § 13d ErbStG from 1.7.2016 (§ 37 Abs. 12 ErbStG), in the usage-burden sheet
// and in the obligation's sheet alike.
TEST_F(RentenBlattTest, LetPlotsNameTheReliefOfTheGiftsLaw) {
    const struct {
        PtDate datum;
        const char* paragraf;
    } faelle[] = {{PtDate(2016, 6, 30), "§ 13c ErbStG"}, {PtDate(2016, 7, 1), "§ 13d ErbStG"}, {PtDate(2024, 3, 1), "§ 13d ErbStG"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.paragraf);
        Datum(f.datum, true);
        const std::string erwartet =
            std::string("begünstigten zu Wohnzwecken vermieteten Grundstücken/Grundstücksteilen (") + f.paragraf + ")";
        W* b = Bezug(Art::NutzAuflagen, W::kImmerwaehrend);
        CPalvornNutzAuflagenDialog d(b, &Schenkung(), nullptr);
        Oeffne(d);
        const std::vector<std::string> zeilen = d.Page(0)->GetListRows(23220);
        ASSERT_GT(zeilen.size(), 4u);
        EXPECT_EQ(zeilen[4], erwartet);
        d.OnCommand(IDCANCEL);
        MapBase* m = nullptr;
        Schenkung().m_objSetKapForderungen.CreateNewMap(m, true, false);
        CPalvornKapForderungDialog k(static_cast<ERBSNKKapFord*>(m), &Schenkung(), nullptr);
        Oeffne(k);
        const std::vector<std::string> kap = k.Page(0)->GetListRows(23220);
        ASSERT_GT(kap.size(), 4u);
        EXPECT_EQ(kap[4], erwartet);
        k.OnCommand(IDCANCEL);
    }
}

// Cancel after edits on every page: record, persons and file as they were.
TEST_F(RentenBlattTest, CancelLeavesRecordAndFile) {
    W* b = Bezug(Art::WkBezuege, W::kLebenslang);
    const auto vorher = Datei();
    {
        CPalvornWkBezuegeDialog d(b, &Schenkung(), nullptr);
        d.m_Schenker = stPerson{"Adler, Karl", "", PtDate(1940, 5, 2)};
        Oeffne(d);
        d.Page(0)->EnterItemText(18650, "250");
        d.Page(0)->EnterItemText(22980, "5.000");
        ASSERT_TRUE(d.Sheet().SetActivePage(2));
        d.Page(2)->ChooseItem(19682, 1);
        d.OnCommand(IDCANCEL);
    }
    EXPECT_DOUBLE_EQ(b->m_HoeheDerRate, 100.0);
    EXPECT_DOUBLE_EQ(b->m_Verkehrswert, 0.0);
    EXPECT_EQ(b->m_objSetERBSNKWkBezuegePerson.GetNum(), 0);
    ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
    EXPECT_EQ(Datei(), vorher);
}

// Claim and obligation: titles, layers, the market value and connection, the value at the gift
// date (nominal 2.000 due on the gift date: 2.000, § 12 Abs. 1 BewG), Cancel restoring.
TEST_F(RentenBlattTest, ClaimAndObligationSheets) {
    for (bool schuld : {false, true}) {
        MapBase* m = nullptr;
        (schuld ? Schenkung().m_objSetUebernVerb : Schenkung().m_objSetKapForderungen).CreateNewMap(m, true, false);
        auto* k = static_cast<ERBSNKKapFord*>(m);
        k->m_Bezeichnung = "Darlehen";
        Speichere();
        std::unique_ptr<CPalvornKapFordBlatt> d;
        if (schuld)
            d = std::make_unique<CPalvornUebernVerbDialog>(nullptr, k, &Schenkung());
        else
            d = std::make_unique<CPalvornKapForderungDialog>(k, &Schenkung(), nullptr);
        Oeffne(*d);
        EXPECT_EQ(d->GetWindowText(), schuld ? "Angaben zu den übernommenen Verbindlichkeiten" : "Kapitalforderung");
        CNPropertyPage& p = *d->Page(0);
        EXPECT_EQ(p.GetFormFile(), "*SNKKAP.RRC");
        EXPECT_EQ(p.GetLayer(), schuld ? 4 : 3);
        p.EnterItemText(18510, "2.000,00");
        p.ClickItem(18635);
        p.EnterItemText(18590, "30.06.2010");
        p.EnterItemText(22980, "2.500,00");
        p.ChooseItem(23220, 8);
        d->OnCommand(IDOK);
        ASSERT_EQ(d->GetEndCode(), IDOK);
        EXPECT_DOUBLE_EQ(k->m_Wert, 2000.0);
        EXPECT_DOUBLE_EQ(k->m_Verkehrswert, 2500.0);
        EXPECT_EQ(k->m_nSchuldenzusammenhang, 9);
        ASSERT_EQ(k->StoreMap(1, 0), 0);
        Speichere();
        const auto vorher = Datei();
        d.reset();
        if (schuld)
            d = std::make_unique<CPalvornUebernVerbDialog>(nullptr, k, &Schenkung());
        else
            d = std::make_unique<CPalvornKapForderungDialog>(k, &Schenkung(), nullptr);
        Oeffne(*d);
        d->Page(0)->EnterItemText(18510, "9.999,00");
        d->OnCommand(IDCANCEL);
        EXPECT_DOUBLE_EQ(k->m_Nennbetrag, 2000.0);
        ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
        EXPECT_EQ(Datei(), vorher);
    }
}

// Through the real widgets: the designation typed, Tab, Escape; nothing of it stays.
TEST_F(RentenBlattTest, KeyboardThroughTheWidgets) {
    W* b = Bezug(Art::NutzAuflagen, W::kImmerwaehrend);
    CPalvornNutzAuflagenDialog d(b, &Schenkung(), nullptr);
    Oeffne(d);
    auto fenster = std::make_unique<CNQtDialog>(d);
    fenster->show();
    QApplication::setActiveWindow(fenster.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
    auto* e = fenster->findChild<QLineEdit*>(QString::number(10150));
    ASSERT_NE(e, nullptr);
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, "Wohnrecht");
    QTest::keyClick(e, Qt::Key_Tab);
    QApplication::processEvents();
    fenster->grab().save(QString(KV_ARTEFACTS_DIR) + "/schenkung_nutzungsauflage.png");
    QTest::keyClick(fenster.get(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(d.GetEndCode(), IDCANCEL);
    EXPECT_EQ(b->m_Bezeichnung.Str(), "Nießbrauch");
}

// The kind of term as stored, on the term page of the shared benefit sheet: each value ticks its
// radio alone; a word that is none of them (a value with another bit, two kinds at once, a foreign
// word) ticks none, is kept through OK, and is replaced by the radio the user presses. The field is
// 16 bits wide: 0x10001 cannot be stored there.
struct LaufzeitWortFall {
    const char* name;
    int wort;
    int radio;  // the radio ticked, 0 none
};
const LaufzeitWortFall kLaufzeitWorte[] = {
    {"Offen", 0, 0},
    {"Lebenslang", 0x1, 18740},
    {"LebenslangPlus1", 0x2, 0},
    {"Befristet", 0x10, 18750},
    {"BefristetPlus1", 0x11, 0},
    {"Unbestimmt", 0x100, 18770},
    {"UnbestimmtPlus1", 0x101, 0},
    {"Immerwaehrend", 0x1000, 18780},
    {"ImmerwaehrendPlus1", 0x1001, 0},
    {"Wort0xFFFF", 0xFFFF, 0},
};
class LaufzeitWortTest : public RentenBlattTest, public ::testing::WithParamInterface<LaufzeitWortFall> {};
KV_TEST_P(LaufzeitWortTest, TheRadioOfTheStoredValueOrNone) {
    const LaufzeitWortFall& f = GetParam();
    for (bool klicken : {false, true}) {
        W* b = Bezug(Art::WkBezuege, W::kLebenslang);
        kvtest::Setze(b->m_wLaufzeit, f.wort);
        CPalvornRentenBlatt d(Art::WkBezuege, b, &Schenkung(), nullptr);
        Oeffne(d);
        const int s = Dauerseite(d);
        ASSERT_TRUE(d.Sheet().SetActivePage(s));
        CNPropertyPage& p = *d.Page(s);
        for (int id : {18740, 18750, 18770, 18780}) EXPECT_EQ(p.GetFormItemCheck(id) != 0, id == f.radio) << id;
        if (klicken) p.ClickItem(18780);
        d.OnCommand(IDOK);
        EXPECT_EQ(kvtest::Wort(b->m_wLaufzeit), klicken ? 0x1000 : f.wort) << klicken;
    }
}
KV_INSTANTIATE_TEST_SUITE_P(Worte, LaufzeitWortTest, kvtest::ValuesIn(kLaufzeitWorte),
                            [](const auto& i) { return std::string(i.param.name); });

}  // namespace
