// The main return form with the module behind it, headless: the layout by law and form version,
// the page commands, yes/no pairs against the annexes, the fields typed over computed values,
// the lists of the four pages, estate items made from typed values, the store with its failure
// and the read-only state. The user's typing is the form model's text followed by the field-left
// message, as the Qt layer sends it.
//
// Longer than one idea's file on purpose: every part drives the same form model over the same
// module object, which one fixture sets up.
#include <cmath>
#include <map>
#include <set>

#include "ERBAnteil.h"
#include "ERBAnteilEx.h"
#include "ERBErben.h"
#include "ERBSNKAktie.h"
#include "ERBSNKBV2009.h"
#include "ERBSNKKapFord.h"
#include "ERBSt1.h"
#include "ERBVermoegensgegenstand.h"
#include "ERBVorschenk.h"
#include "FaultyStorage.h"
#include "FinanzamtAuswahl.h"
#include "GespeichertesWort.h"
#include "QuemCalcAufbau.h"
#include "QuemFormIds.h"
#include "QuemSt1Fixture.h"
#include "QuemSt1FormView.h"
#include "ambrel/FormFile.h"
#include "kavrel/CTDocument.h"
#include "kavrel/CTMsgContextDataExchange.h"

namespace {
namespace F = FormIds::ERB_MB12_1;

// --- layout and pages ---

struct VersionFall {
    const char* name;
    bool alternative;
    PtDate datum;
    const char* version;
    const char* key;
    const char* datei;
    const char* druck3;  // print name of page 3
};
// The 2009 law from 2009-01-01 and for an empty date (§ 37 ErbStG 2009: the new law for
// acquisitions from that day; a declaration without date is a new one); the 2012 form from its
// form version on.
const VersionFall kVersionen[] = {
    {"KeineAlternative", false, PtDate(), kV2012, "ERB", "*erb_1.RRC", "erb_3,3"},
    {"Tag vor 2009", true, PtDate(2008, 12, 31), kV2012, "ERB", "*erb_1.RRC", "erb_3,3"},
    {"2009 alte Version", true, PtDate(2009, 1, 1), kV2009, "ERB09", "*ERB09_1.RRC", "erb09_3,3"},
    {"2009 neue Version", true, PtDate(2009, 1, 1), kV2012, "ERB_MB12", "*ERB_MB12_1.RRC", "ERB_MB12_3,3"},
    {"ohne Datum alte Version", true, PtDate(), kV2009, "ERB09", "*ERB09_1.RRC", "erb09_3,3"},
    {"ohne Datum neue Version", true, PtDate(), kV2012, "ERB_MB12", "*ERB_MB12_1.RRC", "ERB_MB12_3,3"},
};

TEST_F(QuemSt1Test, VersionChoosesKeyFileAndPageNames) {
    for (const VersionFall& f : kVersionen) {
        SCOPED_TRACE(f.name);
        ERBStErklAlternative* alt = Erklaerung(f.datum, f.version);
        const St1Layout l = QuemSt1Layout(f.alternative ? alt : nullptr, m_pApp->MatchVersion());
        EXPECT_STREQ(QuemSt1FormKey(l), f.key);
        EXPECT_STREQ(QuemSt1FormFile(l), f.datei);
        EXPECT_EQ(QuemSt1PrintPage(l, 3), f.druck3);
        if (!f.alternative) continue;
        CQuemSt1FormView& v = Oeffne();
        EXPECT_EQ(v.GetFormFileName(), f.datei);
        EXPECT_EQ(v.GetPage(), 1);
        // The page command asks for the upper-cased key; the page already shown does nothing.
        m_pDoc->OnSeite(2);
        EXPECT_EQ(m_pDoc->GetLastPageKey(), std::string(f.key) + "_2,2");
        EXPECT_EQ(v.GetPage(), 2);
        m_pDoc->OnSeite(2);
        EXPECT_EQ(m_pDoc->m_nAktSeite, 2);
        // Printing page 3 names it in its own case, and the page shown to the user stays.
        m_pDoc->m_nDruckSeite = 2;
        EXPECT_EQ(m_pDoc->PrtSetupPage(), 1);
        EXPECT_EQ(m_pDoc->GetLastPageKey(), f.druck3);
        EXPECT_EQ(v.GetPage(), 3);
        EXPECT_EQ(m_pDoc->m_nAktSeite, 2);
    }
}

TEST_F(QuemSt1Test, EveryBoundIdInEveryFormFileWithFittingKind) {
    // The ids the code names must be in each file in the kind the code treats them as.
    for (St1Layout l : {St1Layout::Alt, St1Layout::Recht2009, St1Layout::Layout2012}) {
        CNFormBase form;
        ASSERT_TRUE(form.LoadForm(QuemSt1FormFile(l))) << form.GetFormError();
        struct Art {
            int id;
            CNItemKind kind;
        } arten[] = {{F::Kopfzeile, CNItemKind::Static}, {F::Finanzamt, CNItemKind::Edit},       {F::LaFoInlandJa, CNItemKind::Check},
                     {F::HausratWert, CNItemKind::Edit}, {F::Aktien, CNItemKind::Button},        {F::Bestattungskosten, CNItemKind::Edit},
                     {F::Tagesdatum, CNItemKind::Check}, {F::Kanzleistempel, CNItemKind::Static}};
        for (const Art& a : arten) {
            const CNItemBase* item = form.FindItem(a.id);
            ASSERT_NE(item, nullptr) << a.id;
            EXPECT_EQ(item->GetKind(), a.kind) << a.id;
        }
        for (unsigned id : CQuemSt1FormView::DialogButtons()) {
            const CNItemBase* item = form.FindItem(static_cast<int>(id));
            ASSERT_NE(item, nullptr) << id;
            EXPECT_EQ(item->GetKind(), CNItemKind::Button) << id;
        }
        // Every item with an id sits on one of the four pages or on all of them.
        for (const auto& item : form.Items())
            if (item->GetItemID()) {
                EXPECT_LE(item->GetPage(), 4) << item->GetItemID();
            }
    }
    // Rows and notes that only the 2012 form has.
    CNFormBase alt, neu;
    ASSERT_TRUE(alt.LoadForm("*erb_1.RRC"));
    ASSERT_TRUE(neu.LoadForm("*ERB_MB12_1.RRC"));
    EXPECT_EQ(alt.FindItem(F::Vorerwerb5Erwerber), nullptr);
    EXPECT_NE(neu.FindItem(F::Vorerwerb6Aktenzeichen), nullptr);
    EXPECT_NE(neu.FindItem(F::Notiz7), nullptr);
    EXPECT_NE(alt.FindItem(FormIds::ERB_1::BetragInEuro), nullptr);
}

TEST_F(QuemSt1Test, EveryItemOfTheThreeLayoutsOnTheSamePageInTheSameKind) {
    // The code names the items of the 2012 form in every layout, so each of them must sit on the
    // same page in the same kind in the older files, except the rows the 2012 form added: legacies
    // 3-4, earlier acquisitions 5-6, notes 4-7, and (before the 2009 law) the capital claims of
    // third parties. The oldest layout alone has the euro flag and the birth date. Every item with
    // an id has a name: the code reaches it (a static is a caption or a result).
    const std::set<int> nur2012 = {F::Vermaechtnis3Erwerber,
                                   F::Vermaechtnis3Gegenstand,
                                   F::Vermaechtnis3Wert,
                                   F::Vermaechtnis4Erwerber,
                                   F::Vermaechtnis4Gegenstand,
                                   F::Vermaechtnis4Wert,
                                   F::Vorerwerb5Erwerber,
                                   F::Vorerwerb5Datum,
                                   F::Vorerwerb5Text,
                                   F::Vorerwerb5Finanzamt,
                                   F::Vorerwerb5Wert,
                                   F::Vorerwerb5Aktenzeichen,
                                   F::Vorerwerb6Erwerber,
                                   F::Vorerwerb6Datum,
                                   F::Vorerwerb6Text,
                                   F::Vorerwerb6Finanzamt,
                                   F::Vorerwerb6Wert,
                                   F::Vorerwerb6Aktenzeichen,
                                   F::Notiz4,
                                   F::Notiz5,
                                   F::Notiz6,
                                   F::Notiz7};
    const std::set<int> ab2009 = {F::KapDrittJa, F::KapDrittNein, F::KapDrittAnzahl, F::KapDrittWert};
    struct {
        const char* datei;
        bool vor2009;
        std::set<int> eigene;  // items only this file has
    } dateien[] = {{"*erb_1.RRC", true, {FormIds::ERB_1::BetragInEuro, FormIds::ERB_1::Geburtsdatum}}, {"*ERB09_1.RRC", false, {}}};
    CNFormBase neu;
    ASSERT_TRUE(neu.LoadForm("*ERB_MB12_1.RRC")) << neu.GetFormError();
    for (const auto& d : dateien) {
        SCOPED_TRACE(d.datei);
        CNFormBase alt;
        ASSERT_TRUE(alt.LoadForm(d.datei)) << alt.GetFormError();
        for (const auto& item : neu.Items()) {
            const int id = item->GetItemID();
            if (!id) continue;
            const CNItemBase* dort = alt.FindItem(id);
            const bool fehlt = nur2012.count(id) || (d.vor2009 && ab2009.count(id));
            if (fehlt) {
                EXPECT_EQ(dort, nullptr) << id;
                continue;
            }
            ASSERT_NE(dort, nullptr) << id;
            EXPECT_EQ(dort->GetKind(), item->GetKind()) << id;
            EXPECT_EQ(dort->GetPage(), item->GetPage()) << id;
        }
        for (const auto& item : alt.Items()) {
            const int id = item->GetItemID();
            if (!id) continue;
            EXPECT_FALSE(item->Spec().m_Name.empty()) << id;
            if (!neu.FindItem(id)) {
                EXPECT_EQ(d.eigene.count(id), 1u) << id;
            }
        }
    }
    for (const auto& item : neu.Items())
        if (item->GetItemID()) {
            EXPECT_FALSE(item->Spec().m_Name.empty()) << item->GetItemID();
        }
}

// --- yes/no pairs ---

TEST(QuemSt1CheckStateTest, WordOfEachBox) {
    struct {
        bool marked;
        unsigned short state, word;
    } faelle[] = {{true, 1, 1}, {false, 1, 0}, {true, 16, 16}, {false, 16, 0}, {true, 17, 16}};
    for (const auto& f : faelle) EXPECT_EQ(CQuemFormView::CheckState(f.marked, f.state), f.word);
}

struct PaarFall {
    const char* name;
    PtDate datum;
    int ja, nein;
    int klick;
    int anlagenSt12, anlagenBV2009;  // older-law business statements, 2009 business records
    int erwartetWort;                // m_BVInland afterwards
    bool meldung;
    bool jaMarke;
};
// "No" for domestic business assets is refused while any business annex exists: the older
// statements under any law. Without annexes the user answers under the older law; under the 2009
// law the pair follows the annexes alone and is read-only.
const PaarFall kPaare[] = {
    {"nein ohne Anlagen", PtDate(2008, 6, 30), F::BVInlandJa, F::BVInlandNein, F::BVInlandNein, 0, 0, 16, false, false},
    {"ja ohne Anlagen", PtDate(2008, 6, 30), F::BVInlandJa, F::BVInlandNein, F::BVInlandJa, 0, 0, 1, false, true},
    // Under the 2009 law the boxes take no click at all: nothing changes and nothing is said.
    {"nein mit Betrieb 2009", PtDate(2012, 6, 30), F::BVInlandJa, F::BVInlandNein, F::BVInlandNein, 0, 1, 1, false, true},
    {"nein mit altem Betrieb", PtDate(2008, 6, 30), F::BVInlandJa, F::BVInlandNein, F::BVInlandNein, 1, 0, 1, true, true},
};

TEST_F(QuemSt1Test, YesNoPairsCheckTheAnnexes) {
    for (const PaarFall& f : kPaare) {
        SCOPED_TRACE(f.name);
        m_Meldungen.clear();
        ERBStErklAlternative* alt = Erklaerung(f.datum, kV2009);
        // The pair shows yes before the click, except where the user answers yes.
        const bool vorherJa = f.klick == f.nein;
        kvtest::Setze(alt->m_BVInland, vorherJa ? 1 : 0);
        alt->m_BVInlandEUAnzahl = vorherJa ? 1 : 0;
        for (int i = 0; i < f.anlagenSt12; ++i) alt->m_objSetERBSt12.AddNew();
        for (int i = 0; i < f.anlagenBV2009; ++i) alt->m_objSetERBSNKBV2009.AddNew();
        Oeffne(2);
        Klicke(f.klick);
        EXPECT_EQ(kvtest::Wort(alt->m_BVInland), f.erwartetWort);
        EXPECT_EQ(Marke(f.ja), f.jaMarke ? 1 : 0);
        EXPECT_EQ(Marke(f.nein), f.jaMarke ? 0 : 1);
        ASSERT_EQ(m_Meldungen.size(), f.meldung ? 1u : 0u);
        if (f.meldung) {
            EXPECT_EQ(m_Meldungen[0], "Es sind noch Anlagen Betriebsvermögen vorhanden!");
        }
        // The marked box is the one the user cannot click.
        EXPECT_FALSE(m_pView->IsFormItemEnabled(f.jaMarke ? f.ja : f.nein));
    }
}

// The pairs of the estate abroad: yes enables the description and amount, no empties them;
// under the 2009 law no is refused while values in third countries are entered; under the older
// law nothing is refused. (The business pair of the 2009 law follows those values read-only.)
using A = ERBStErklAlternative;
struct AuslandFall {
    const char* name;
    PtDate datum;
    benvar::JaNein::Paar32 A::*wort;
    double A::*drittstaaten;
    int ja, nein, text, klick;
    int vorher, erwartetWort;
    bool meldung;
};
const AuslandFall kAuslandFaelle[] = {
    {"LaFo nein 2009 mit Drittstaaten", PtDate(2012, 6, 30), &A::m_LaFoAusland, &A::m_LaFoWertDrittstaaten, F::LaFoAuslandJa,
     F::LaFoAuslandNein, F::LaFoAuslandText, F::LaFoAuslandNein, 1, 1, true},
    {"LaFo nein altes Recht mit Drittstaaten", PtDate(2008, 6, 30), &A::m_LaFoAusland, &A::m_LaFoWertDrittstaaten, F::LaFoAuslandJa,
     F::LaFoAuslandNein, F::LaFoAuslandText, F::LaFoAuslandNein, 1, 16, false},
    {"GV ja 2009 ohne Drittstaaten", PtDate(2012, 6, 30), &A::m_GVAusland, nullptr, F::GVAuslandJa, F::GVAuslandNein, F::GVAuslandText,
     F::GVAuslandJa, 16, 1, false},
    {"BV nein altes Recht mit Drittstaaten", PtDate(2008, 6, 30), &A::m_BVAusland, &A::m_BVWertDrittstaaten, F::BVAuslandJa,
     F::BVAuslandNein, F::BVAuslandText, F::BVAuslandNein, 1, 16, false},
};

TEST_F(QuemSt1Test, AbroadPairsRefuseAnAnswerWhileThirdCountryValuesStandUnderThe2009Law) {
    for (const AuslandFall& f : kAuslandFaelle) {
        SCOPED_TRACE(f.name);
        m_Meldungen.clear();
        ERBStErklAlternative* alt = Erklaerung(f.datum, kV2009);
        kvtest::Setze(alt->*f.wort, f.vorher);
        if (f.drittstaaten) alt->*f.drittstaaten = 100.0;
        Oeffne(2);
        Klicke(f.klick);
        EXPECT_EQ(kvtest::Wort(alt->*f.wort), f.erwartetWort);
        EXPECT_EQ(m_Meldungen.size(), f.meldung ? 1u : 0u);
        EXPECT_EQ(Marke(f.ja), f.erwartetWort == 1 ? 1 : 0);
        EXPECT_EQ(Marke(f.nein), f.erwartetWort == 16 ? 1 : 0);
        EXPECT_EQ(m_pView->IsFormItemEnabled(f.text), f.erwartetWort == 1);
    }
}

TEST_F(QuemSt1Test, ToggleOnAClearedBoxChangesNothing) {
    Erklaerung(PtDate(2008, 6, 30));
    CQuemSt1FormView& v = Oeffne();
    v.SetFormItemCheck(F::DritterNein, 1);
    EXPECT_FALSE(v.ToggleJaNein(F::DritterJa, F::DritterNein));
    EXPECT_EQ(Marke(F::DritterNein), 1);
    Klicke(F::DritterJa);
    EXPECT_EQ(kvtest::Wort(St1()->m_bDritter), 1);
    EXPECT_EQ(Marke(F::DritterNein), 0);
    EXPECT_TRUE(v.IsFormItemEnabled(F::DritterAnschrift));
    Klicke(F::DritterNein);
    EXPECT_EQ(kvtest::Wort(St1()->m_bDritter), 16);
    EXPECT_FALSE(v.IsFormItemEnabled(F::DritterAnschrift));
}

// --- values typed over the computed ones ---

TEST_F(QuemSt1Test, ManualValueFlagFollowsTheDifference) {
    // The flag is set when the typed value differs from the computed one by 0.001 or more.
    struct {
        const char* text;
        unsigned short flag;
        const char* shown;
    } faelle[] = {{"", 0, "250.000,00"},
                  {"250.000,00", 0, "250.000,00"},
                  {"250000,0005", 0, "250000,0005"},
                  {"250000,001", 1, "250000,001"},
                  {"300.000", 1, "300.000"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        ERBStErklAlternative* alt = Erklaerung(PtDate(2008, 6, 30));
        alt->m_LaFoWertInland = 250000;
        kvtest::Setze(alt->m_LaFoInland, 1);
        Oeffne(2);
        St1()->m_bManuellLaFoInlandWert = 1;
        Tippe(F::LaFoInlandWert, f.text);
        EXPECT_EQ(St1()->m_bManuellLaFoInlandWert, f.flag);
        EXPECT_EQ(Text(F::LaFoInlandWert), f.shown);
    }
}

TEST_F(QuemSt1Test, CountHintKeepsCountsTypedByHand) {
    ERBStErklAlternative* alt = Erklaerung(PtDate(2008, 6, 30));
    alt->m_objSetERBBBW2.AddNew();
    alt->m_objSetERBBBW2.AddNew();
    Oeffne(2);
    EXPECT_EQ(Text(F::GVInlandAnzahl), "2");
    Tippe(F::GVInlandAnzahl, "5");
    EXPECT_EQ(St1()->m_bManuellGVInlandAnzahl, 1);
    alt->m_objSetERBBBW2.AddNew();
    CTDocMsg msg(15, 1);
    m_pView->OnUpdate(nullptr, 1, &msg);
    EXPECT_EQ(Text(F::GVInlandAnzahl), "5");  // typed by hand: stays
    Tippe(F::GVInlandAnzahl, "");
    EXPECT_EQ(St1()->m_bManuellGVInlandAnzahl, 0);
    EXPECT_EQ(Text(F::GVInlandAnzahl), "3");
    alt->m_objSetERBBBW2.AddNew();
    m_pView->OnUpdate(nullptr, 1, &msg);
    EXPECT_EQ(Text(F::GVInlandAnzahl), "4");
}

TEST_F(QuemSt1Test, OfficeDataHintsExchangeTheTaxNumberInTheirDirection) {
    // Kind 13 moves the project year's tax office and number: context 0 shows the master data,
    // 1 writes the field into it, and a context that changed nothing moves nothing. Kind 3 (the
    // office data changed) also redisplays page 1, and only page 1.
    struct {
        const char* name;
        int art, seite, richtung;
        bool person, amt;
        const char* feld;        // the tax-number field afterwards
        const char* stamm;       // the project year's tax number afterwards
        const char* standesamt;  // the registry field afterwards
    } faelle[] = {
        {"13 zeigen", 13, 1, 0, false, true, "111 222 333 444", "111 222 333 444", "Alt"},
        {"13 schreiben", 13, 1, 1, true, false, "999 888 777 666", "999 888 777 666", "Alt"},
        {"13 ohne Änderung", 13, 1, 0, false, false, "999 888 777 666", "111 222 333 444", "Alt"},
        {"3 auf Seite 1", 3, 1, 0, false, true, "111 222 333 444", "111 222 333 444", "Neu"},
        {"3 auf Seite 2", 3, 2, 0, false, true, "111 222 333 444", "111 222 333 444", "Alt"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Erklaerung(PtDate(2013, 3, 1));
        St1()->m_Standesamt = "Alt";
        Oeffne();
        MandantenProjektVj* vj = m_pDoc->GetMandantenProjektVj();
        ASSERT_NE(vj, nullptr);
        m_pView->SetFormItemText(F::Steuernummer, "999 888 777 666");
        vj->Setm_SteuerNr("111 222 333 444");
        St1()->m_Standesamt = "Neu";
        if (f.seite != 1) m_pDoc->m_nAktSeite = f.seite;  // another page shown: page 1's items stay
        CTMsgContextDataExchange ctx(f.richtung);
        ctx.m_bPersonGeaendert = f.person;
        ctx.m_bFinanzamtGeaendert = f.amt;
        CTDocMsg msg(f.art, 0, &ctx);
        m_pView->OnUpdate(nullptr, 1, &msg);
        EXPECT_EQ(Text(F::Steuernummer), f.feld);
        EXPECT_EQ(vj->Getm_SteuerNr().Str(), f.stamm);
        EXPECT_EQ(Text(F::Standesamt), f.standesamt);
    }
}

TEST_F(QuemSt1Test, LegacyHintRedisplaysPageFourOnly) {
    // Kind 15, sub-kind 2: a share taken as a legacy after the form opened shows on page 4 at
    // once; on another page the hint leaves page 4's rows for the page's own display.
    for (int seite : {4, 3}) {
        SCOPED_TRACE(seite);
        ERBStErklAlternative* alt = Erklaerung(PtDate(2008, 6, 30));
        quemcalc::NeuerErwerber(*alt, "Kind", "Eins", 1, 1, 1);
        ERBVermoegensgegenstand* konto = quemcalc::NeuerGegenstand(*alt, "Konto", 20000);
        quemcalc::VerteileAlle(*alt);
        Oeffne(seite);
        EXPECT_EQ(Text(F::Vermaechtnis1Wert), "");
        konto->m_objSetERBAnteil.Fetch(0)->m_SonstigerErwerb = 4000;
        CTDocMsg msg(15, 2);
        m_pView->OnUpdate(nullptr, 1, &msg);
        EXPECT_EQ(Text(F::Vermaechtnis1Wert), seite == 4 ? "4.000,00" : "");
        EXPECT_EQ(Text(F::VermaechtnisSumme), seite == 4 ? "4.000,00" : "");
    }
}

TEST_F(QuemSt1Test, Layout2012ShowsAnnexValuesReadOnly) {
    ERBStErklAlternative* alt = Erklaerung(PtDate(2013, 3, 1), kV2012);
    alt->m_GVWertInland = 400000;
    alt->m_GVWertInlandManuell = 123;
    Oeffne(2);
    St1()->m_bManuellGVInlandWert = 1;
    m_pView->UpdateData(FALSE);
    EXPECT_EQ(Text(F::GVInlandWert), "400.000,00");
    EXPECT_FALSE(m_pView->IsFormItemEnabled(F::GVInlandWert));
    EXPECT_FALSE(m_pView->IsFormItemEnabled(F::LaFoAuslandWert));
}

// --- lists ---

TEST_F(QuemSt1Test, AcquirerRows) {
    struct {
        int anzahl;
        const char* zeile1Nr;
        const char* zeile1Name;
        const char* zeile8Name;
    } faelle[] = {{0, "", "", ""}, {8, "1", "Kind, Nr1", "Kind, Nr8"}, {9, "", "siehe Anlageblatt", ""}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.anzahl);
        ERBStErklAlternative* alt = Erklaerung(PtDate(2008, 6, 30));
        for (int i = 1; i <= f.anzahl; ++i) quemcalc::NeuerErwerber(*alt, "Kind", ("Nr" + std::to_string(i)).c_str(), 1, f.anzahl, 1);
        Oeffne();
        EXPECT_EQ(Text(F::Erwerber1Nr), f.zeile1Nr);
        EXPECT_EQ(Text(F::Erwerber1Name), f.zeile1Name);
        EXPECT_EQ(Text(F::Erwerber8Name), f.zeile8Name);
    }
}

TEST_F(QuemSt1Test, SecuritiesRowsSkipContractsForThirdParties) {
    // 3 rows: four lines of which one is under a contract in favour of a third party fit; five
    // overflow to the annex sheet with amount 0 in row 1, the sum of all in 16564.
    struct {
        int anzahl;
        int dritte;
        const char* zeile1;
        const char* wert1;
        const char* zeile3;
        const char* summe;
    } faelle[] = {{3, 0, "Depot 1", "1.000,00", "Depot 3", "6.000,00"},   // 1000 + 2000 + 3000
                  {4, 1, "Depot 2", "2.000,00", "Depot 4", "9.000,00"},   // line 1 skipped: 2000 + 3000 + 4000
                  {5, 0, "siehe Anlageblatt", "0,00", "", "15.000,00"}};  // 1000 + ... + 5000
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.anzahl);
        ERBStErklAlternative* alt = Erklaerung(PtDate(2008, 6, 30));
        for (int i = 1; i <= f.anzahl; ++i) {
            ERBVermoegensgegenstand* item =
                quemcalc::NeueZeile(*alt, alt->m_objSetERBAktien, ("Depot " + std::to_string(i)).c_str(), 1000.0 * i);
            if (i <= f.dritte) item->m_bVertragZugDritter = 1;
        }
        alt->StoreMap(1, 0);
        Oeffne(2);
        EXPECT_EQ(Text(F::Aktie1Name), f.zeile1);
        EXPECT_EQ(Text(F::Aktie1Wert), f.wert1);
        EXPECT_EQ(Text(F::Aktie3Name), f.zeile3);
        EXPECT_EQ(Text(F::AktienSumme), f.summe);
        EXPECT_EQ(Marke(F::AktienJa), 1);
    }
}

TEST_F(QuemSt1Test, ThreeLoansAndSevenEarlierGifts) {
    ERBStErklAlternative* alt = Erklaerung(PtDate(2013, 3, 1), kV2012);
    for (int i = 1; i <= 3; ++i) {
        ERBSNKKapFord* d = alt->m_objSetERBDarlehen.AddNew();
        d->m_Schuldnername = "Bank " + std::to_string(i);
        d->m_Nennbetrag = 10000;
        d->m_Wert = 10000;
    }
    alt->m_SummeDarlehen = 30000;
    for (int i = 0; i < 7; ++i) alt->m_objSetERBVorschenk.AddNew()->m_Steuerwert = 1000;
    Oeffne(3);
    EXPECT_EQ(Text(F::Darlehen1Glaeubiger), "siehe Anlageblatt");
    EXPECT_EQ(Text(F::Darlehen1Nennbetrag), "0,00");
    EXPECT_EQ(Text(F::Darlehen1Wert), "0,00");
    EXPECT_EQ(Text(F::Darlehen2Glaeubiger), "");
    EXPECT_EQ(Text(F::DarlehenSumme), "30.000,00");
    m_pView->OnCommand(CQuemSt1Document::kSeite4);
    EXPECT_EQ(Text(F::Vorerwerb1Erwerber), "siehe Anlageblatt");
    for (int id : {F::Vorerwerb1Wert, F::Vorerwerb4Wert, F::Vorerwerb6Wert}) EXPECT_EQ(Text(id), "0");
    EXPECT_EQ(Text(F::Vorerwerb2Text), "");
    EXPECT_EQ(Marke(F::VorerwerbJa), 1);
}

TEST_F(QuemSt1Test, LegacyTotalIsTheSumOfTheRowsShown) {
    // A share of 5.000 € taken as a legacy of a bank balance, and one of 2.000 € of a tax debt
    // (a debt: shown negative): the rows show 5.000 and -2.000, the total 3.000.
    ERBStErklAlternative* alt = Erklaerung(PtDate(2008, 6, 30));
    quemcalc::NeuerErwerber(*alt, "Kind", "Eins", 1, 1, 1);
    ERBVermoegensgegenstand* konto = quemcalc::NeuerGegenstand(*alt, "Konto", 20000);
    ERBVermoegensgegenstand* schuld = quemcalc::NeuerGegenstand(*alt, "Steuerschulden 2007", 8000);
    quemcalc::VerteileAlle(*alt);
    for (auto [item, wert] : {std::pair{konto, 5000.0}, std::pair{schuld, 2000.0}}) {
        auto anteil = item->m_objSetERBAnteil.Fetch(0);
        ASSERT_TRUE(anteil);
        anteil->m_SonstigerErwerb = wert;
    }
    Oeffne(4);
    EXPECT_EQ(Text(F::Vermaechtnis1Wert), "5.000,00");
    EXPECT_EQ(Text(F::Vermaechtnis2Wert), "-2.000,00");
    EXPECT_EQ(Text(F::VermaechtnisSumme), "3.000,00");
    EXPECT_EQ(Marke(F::VermaechtnisJa), 1);
}

TEST_F(QuemSt1Test, UnreadableShareMarksPageFourIncomplete) {
    // Two accounts of 20.000 € each for one acquirer; of the first he takes 4.000 € as a legacy,
    // the second is his by quota (no legacy). A share that cannot be read is never taken for one
    // without legacy: page 4 is marked incomplete, whichever of the two it is, and the legacy
    // row of a share that can be read stays.
    struct Fall {
        const char* name;
        int kaputt;  // the share of which account is damaged (0: none)
        const char* zeile1;
        const char* summe;
        bool unvollstaendig;
    };
    const Fall faelle[] = {{"alles lesbar", 0, "4.000,00", "4.000,00", false},
                           {"Vermaechtnisanteil kaputt", 1, "", "", true},
                           {"Quotenanteil kaputt", 2, "4.000,00", "4.000,00", true}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        kvtest::ScopedFaultyStorage faults;
        ERBStErklAlternative* alt = Erklaerung(PtDate(2008, 6, 30));
        quemcalc::NeuerErwerber(*alt, "Kind", "Eins", 1, 1, 1);
        ERBVermoegensgegenstand* konten[] = {quemcalc::NeuerGegenstand(*alt, "Konto 1", 20000),
                                             quemcalc::NeuerGegenstand(*alt, "Konto 2", 20000)};
        quemcalc::VerteileAlle(*alt);
        PtOid oids[2] = {};
        for (int k = 0; k < 2; ++k) {
            auto anteil = konten[k]->m_objSetERBAnteil.Fetch(0);
            ASSERT_TRUE(anteil);
            if (k == 0) anteil->m_SonstigerErwerb = 4000;
            oids[k] = anteil->GetObject()->GetOid();
        }
        alt->StoreMap(1, 0);
        ASSERT_EQ(m_pApp->DoProjektSpeichern(true), 0);
        CloseApp();
        CloseDb();
        if (f.kaputt) faults.FailRecord(oids[f.kaputt - 1], kOdbDamaged);
        OpenDb();
        Activated();
        Oeffne(4);
        EXPECT_EQ(Text(F::Vermaechtnis1Wert), f.zeile1);
        EXPECT_EQ(Text(F::Vermaechtnis2Wert), "");
        EXPECT_EQ(Text(F::VermaechtnisSumme), f.summe);
        EXPECT_EQ(m_pView->GetUnvollstaendigeListen().count("Seite 4"), f.unvollstaendig ? 1u : 0u);
        EXPECT_EQ(Text(F::Kopfzeile).find("unvollständig") != std::string::npos, f.unvollstaendig) << Text(F::Kopfzeile);
    }
}

// --- estate items from typed values ---

TEST_F(QuemSt1Test, TypedObjectBecomesEstateItemAndGoesAgain) {
    ERBStErklAlternative* alt = Erklaerung(PtDate(2008, 6, 30));
    quemcalc::NeuerErwerber(*alt, "Kind", "Eins", 1, 2, 1);
    quemcalc::NeuerErwerber(*alt, "Kind", "Zwei", 1, 2, 1);
    const int vorher = alt->m_objSetERBVermoegensgegenstand.GetNum();
    Oeffne(3);
    Tippe(F::HausratWert, "12.000,00");
    ASSERT_TRUE(m_pView->UpdateData(TRUE));
    ASSERT_EQ(alt->m_objSetERBVermoegensgegenstand.GetNum(), vorher + 1);
    {
        auto item = St1()->m_odHausrat.Fetch();
        ASSERT_TRUE(item);
        EXPECT_EQ(item->m_Bezeichnung.Str(), "Hausrat");
        EXPECT_DOUBLE_EQ(item->m_Wert, 12000);
        EXPECT_EQ(item->m_objSetERBAnteil.GetNum(), 2);  // divided among the two acquirers
    }
    EXPECT_EQ(Marke(F::HausratJa), 1);
    Tippe(F::HausratWert, "15.000,00");
    ASSERT_TRUE(m_pView->UpdateData(TRUE));
    EXPECT_DOUBLE_EQ(St1()->m_odHausrat.Fetch()->m_Wert, 15000);
    EXPECT_EQ(alt->m_objSetERBVermoegensgegenstand.GetNum(), vorher + 1);
    // 0 removes it with its shares, and the user hears of it.
    m_Meldungen.clear();
    Tippe(F::HausratWert, "0");
    ASSERT_TRUE(m_pView->UpdateData(TRUE));
    EXPECT_FALSE(St1()->m_odHausrat.Fetch());
    EXPECT_EQ(alt->m_objSetERBVermoegensgegenstand.GetNum(), vorher);
    ASSERT_EQ(m_Meldungen.size(), 1u);
    EXPECT_NE(m_Meldungen[0].find("„Hausrat“ wurde mit seinen Anteilen"), std::string::npos);
    EXPECT_EQ(Marke(F::HausratNein), 1);
}

TEST_F(QuemSt1Test, LetPropertyReductionOnlyUnderThe2009Law) {
    // A typed land value of 500.000 € with let residential property of 100.000 €: § 13c ErbStG
    // (2009) takes 10 % of the let property off: 500.000 - 10.000 = 490.000. Before 2009 there is
    // no such reduction: 500.000.
    struct {
        PtDate datum;
        double wert;
    } faelle[] = {{PtDate(2009, 6, 30), 490000}, {PtDate(2008, 6, 30), 500000}};
    for (const auto& f : faelle) {
        ERBStErklAlternative* alt = Erklaerung(f.datum, kV2009);
        alt->m_GVWertVermietet = 100000;
        kvtest::Setze(alt->m_GVInland, 1);
        Oeffne(2);
        Tippe(F::GVInlandWert, "500.000,00");
        EXPECT_EQ(St1()->m_bManuellGVInlandWert, 1);
        ASSERT_TRUE(m_pView->UpdateData(TRUE));
        auto item = St1()->m_odGVInland.Fetch();
        ASSERT_TRUE(item);
        EXPECT_DOUBLE_EQ(item->m_Wert, f.wert);
    }
}

// --- storing ---

TEST_F(QuemSt1Test, RoundTripOfTheFourPages) {
    Erklaerung(PtDate(2013, 3, 1), kV2012);
    Oeffne();
    Tippe(F::Aktenzeichen, "ERB 12/345");
    Tippe(F::Standesamt, "Standesamt Mitte 17/2013");
    Klicke(F::TestamentJa);
    Tippe(F::Testamentgericht, "AG Musterstadt");
    m_pView->OnCommand(CQuemSt1Document::kSeite4);
    Tippe(F::Bestattungskosten, "4.321,09");
    Tippe(F::Notiz7, "Letzte Bemerkung");
    m_pView->OnCommand((CQuemSt1Document::kSeite1 + 2));
    Tippe(F::ZahlungsmittelWert, "250,50");
    ASSERT_TRUE(m_pView->UpdateData(TRUE));
    EXPECT_TRUE(m_pDoc->IsModified());
    ASSERT_EQ(m_pDoc->OnStoreObject(), 1) << m_pDoc->GetStoreError();
    EXPECT_FALSE(m_pDoc->IsModified());
    m_pView.reset();
    m_pDoc.reset();
    CloseApp();
    CloseDb();
    OpenDb();
    Activated();
    Oeffne();
    EXPECT_EQ(Text(F::Aktenzeichen), "ERB 12/345");
    EXPECT_EQ(Text(F::Standesamt), "Standesamt Mitte 17/2013");
    EXPECT_EQ(Marke(F::TestamentJa), 1);
    EXPECT_EQ(Text(F::Testamentgericht), "AG Musterstadt");
    m_pView->OnCommand(CQuemSt1Document::kSeite4);
    EXPECT_EQ(Text(F::Bestattungskosten), "4.321,09");
    EXPECT_EQ(Text(F::Notiz7), "Letzte Bemerkung");
    m_pView->OnCommand((CQuemSt1Document::kSeite1 + 2));
    EXPECT_EQ(Text(F::ZahlungsmittelWert), "250,50");
}

TEST_F(QuemSt1Test, FailedStoreKeepsTheFormOpenAndModified) {
    kvtest::ScopedFaultyStorage faults;
    CloseDb();
    OpenDb();
    Erklaerung(PtDate(2013, 3, 1), kV2012);
    ASSERT_EQ(m_pApp->DoProjektSpeichern(true), 0);
    const auto groesse = std::filesystem::file_size(m_Path);
    Oeffne();
    Tippe(F::Standesamt, "Neu");
    ASSERT_TRUE(m_pView->UpdateData(TRUE));
    faults.Fail(kvtest::StorageOp::kCommit, kOdbIoError, 0, kvtest::StorageFaults::kAlways);
    m_Meldungen.clear();
    EXPECT_FALSE(m_pDoc->SaveModified());
    EXPECT_TRUE(m_pDoc->IsModified());
    ASSERT_EQ(m_Meldungen.size(), 1u);
    EXPECT_NE(m_Meldungen[0].find("Der Mantelbogen konnte nicht gespeichert werden"), std::string::npos);
    EXPECT_EQ(Text(F::Standesamt), "Neu");
    EXPECT_EQ(std::filesystem::file_size(m_Path), groesse);
    faults.Clear();
    EXPECT_TRUE(m_pDoc->SaveModified());
    EXPECT_FALSE(m_pDoc->IsModified());
}

TEST_F(QuemSt1Test, ReadOnlyDeclarationShowsAndStoresNothing) {
    Erklaerung(PtDate(2013, 3, 1), kV2012);
    St1()->m_Standesamt = "Alt";
    m_pApp->m_bNurLesen = 1;
    CQuemSt1FormView& v = Oeffne();
    EXPECT_EQ(Text(F::Standesamt), "Alt");
    EXPECT_FALSE(v.IsFormItemEnabled(F::Standesamt));
    EXPECT_FALSE(v.IsFormItemEnabled(F::TestamentJa));
    const int vorher = kvtest::Wort(St1()->m_bTestament);
    Klicke(F::TestamentJa);
    EXPECT_EQ(kvtest::Wort(St1()->m_bTestament), vorher);
    v.OnEditChange(F::Standesamt);
    EXPECT_FALSE(m_pDoc->IsModified());
    EXPECT_EQ(m_pDoc->OnStoreObject(), 0);
    EXPECT_TRUE(m_pDoc->SaveModified());
}

// The buttons of the eight asset lists, the earlier gifts, the farm units, the general details
// and the annexes open their dialog; the other estate dialogs are not there yet and say so.
TEST_F(QuemSt1Test, DialogButtonsOpenTheListsOrSayNotAvailable) {
    Erklaerung(PtDate(2013, 3, 1), kV2012);
    Oeffne(2);
    const std::map<unsigned, std::string> listen = {{F::Aktien, "Wertpapiere, andere Anteile und dergleichen"},
                                                    {F::Bankguthaben, "Guthaben bei Geldinstituten"},
                                                    {F::Bausparguthaben, "Bausparguthaben"},
                                                    {F::Steuererstattung, "Steuererstattung"},
                                                    {F::Zinsen, "Zinsen"},
                                                    {F::SonstForderung, "Sonstige Forderungen"},
                                                    {F::Steuerschulden, "Steuerschulden"},
                                                    {F::Versicherungen, "Versicherungen, Sterbegelder, Abfindungen"},
                                                    {F::Schenkung, "Auswahl Schenkungen"},
                                                    {F::LaFoVermoegen, "Land- und forstwirtschaftliches Vermögen"},
                                                    {F::AllgemeineAngaben, "Allgemeine Angaben"},
                                                    {F::Anlagen, "Anlagen zur ERBSt-Erklärung"},
                                                    {F::KapitalForderung, "Auswahl Kapitalforderungen"},
                                                    {F::WkBezuege, "Auswahl wiederkehrende Bezüge"},
                                                    {F::NachlassVerbind, "Auswahl Darlehen"},
                                                    {F::SonstigeVerbind, "Auswahl sonstige Verbindlichkeiten"}};
    static std::string titel;
    m_Ui.m_OnModal = [](CModalTarget& t) {
        if (auto* d = dynamic_cast<CDialog*>(&t)) titel = d->GetWindowText();
    };
    for (unsigned id : CQuemSt1FormView::DialogButtons()) {
        m_Meldungen.clear();
        titel.clear();
        EXPECT_TRUE(m_pView->OnCommand(id)) << id;
        if (auto it = listen.find(id); it != listen.end()) {
            EXPECT_TRUE(m_Meldungen.empty()) << id;
            EXPECT_EQ(titel, it->second);
            continue;
        }
        ASSERT_EQ(m_Meldungen.size(), 1u) << id;
        EXPECT_EQ(m_Meldungen[0], "Diese Funktion ist noch nicht verfügbar.");
    }
    m_Ui.m_OnModal = nullptr;
}

// --- tax office and euro flag ---

// What the user does in the tax-office choice: the search typed (none: left as it opened) and
// the row taken (-1: cancelled). The rows seen are kept for the test.
struct FAWahlSkript {
    const char* suche = nullptr;
    int zeile = -1;
    std::vector<std::string> gesehen;
    int offen = 0;
};
FAWahlSkript* s_FAWahl = nullptr;

void FAWahlBenutzer(CModalTarget& t) {
    auto* d = dynamic_cast<CSteuerFinanzamtAuswahlDlg*>(&t);
    if (!d || !s_FAWahl) return;
    ++s_FAWahl->offen;
    if (s_FAWahl->suche) d->EnterItemText(FormIds::FAWAHL::Suche, s_FAWahl->suche);
    s_FAWahl->gesehen = d->GetZeilen();
    if (s_FAWahl->zeile < 0) return;
    d->ChooseItem(FormIds::FAWAHL::Liste, s_FAWahl->zeile);
    d->OnCommand(IDOK);
}

class QuemSt1FinanzamtTest : public QuemSt1Test {
protected:
    void SetUp() override {
        QuemSt1Test::SetUp();
        m_Ui.m_OnModal = FAWahlBenutzer;
    }
    void TearDown() override {
        s_FAWahl = nullptr;
        QuemSt1Test::TearDown();
    }
    // A 2013 declaration with four offices in the master data, two of one name.
    ERBStErklAlternative* MitAemtern() {
        ERBStErklAlternative* alt = Erklaerung(PtDate(2013, 3, 1));
        Amt("2166", "Finanzamt Nord");
        Amt("2167", "Finanzamt Süd");
        Amt("3002", "Doppelt");
        Amt("3001", "Doppelt");
        return alt;
    }
    void Amt(const char* nr, const char* name) {
        auto* f = new Finanzamt(m_pDb.get());
        f->setFinanzamtsNummer(nr);
        AdressName* n = f->GetOrCreateAdressName();
        n->m_Name1 = name;
        ASSERT_EQ(f->Store(), 0);
        dolmar::Release(n);
    }
};

TEST_F(QuemSt1FinanzamtTest, TaxOfficeFoundByNumberOrExactName) {
    // Names are compared exactly: "%" and "_" are letters, never patterns. A search that does not
    // find exactly one office opens the choice with the typed text as its search; cancelled, the
    // declaration keeps its office.
    struct {
        const char* getippt;
        const char* finanzamt;  // the alternative's tax office afterwards
        const char* id;
        std::vector<std::string> wahl;  // the rows the choice opens with (none: not opened)
    } faelle[] = {
        {"2166", "Finanzamt Nord", "2166", {}},          // digits: by number
        {"Finanzamt Süd", "Finanzamt Süd", "2167", {}},  // by the first name line
        {"Finanzamt %", "", "", {"2166  Finanzamt Nord", "2167  Finanzamt Süd", "3001  Doppelt", "3002  Doppelt"}},
        {"Finanzamt_Nord", "", "", {"2166  Finanzamt Nord", "2167  Finanzamt Süd", "3001  Doppelt", "3002  Doppelt"}},
        {"Doppelt", "", "", {"3001  Doppelt", "3002  Doppelt"}},  // two of that name: the user decides
        {"123a", "", "", {"2166  Finanzamt Nord", "2167  Finanzamt Süd", "3001  Doppelt", "3002  Doppelt"}},
        {"2168", "", "", {"2166  Finanzamt Nord", "2167  Finanzamt Süd", "3001  Doppelt", "3002  Doppelt"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.getippt);
        ERBStErklAlternative* alt = MitAemtern();
        Oeffne();
        FAWahlSkript skript;
        s_FAWahl = &skript;
        m_Meldungen.clear();
        Tippe(F::Finanzamt, f.getippt);
        EXPECT_EQ(alt->m_Finanzamt.Str(), f.finanzamt);
        EXPECT_EQ(alt->m_FinanzamtID.Str(), f.id);
        EXPECT_EQ(Text(F::Finanzamt), f.finanzamt);
        EXPECT_EQ(skript.offen, f.wahl.empty() ? 0 : 1);
        EXPECT_EQ(skript.gesehen, f.wahl);
        EXPECT_TRUE(m_Meldungen.empty());
    }
}

TEST_F(QuemSt1FinanzamtTest, ChoiceTakesTheRowTheUserPicks) {
    struct {
        const char* name;
        const char* getippt;  // typed into the form's field first (none: the button)
        const char* suche;    // typed into the choice's search
        int zeile;
        const char *finanzamt, *id;
        bool geaendert;
    } faelle[] = {
        {"second of two of one name", "Doppelt", nullptr, 1, "Doppelt", "3002", true},
        {"button, narrowed by part of a name", nullptr, "süd", 0, "Finanzamt Süd", "2167", true},
        {"button, narrowed by part of a number", nullptr, "216", 0, "Finanzamt Nord", "2166", true},
        {"cancelled", "Doppelt", nullptr, -1, "Alt", "1111", false},
        {"nothing fits the search: no row to take", nullptr, "Köln", 0, "Alt", "1111", false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        ERBStErklAlternative* alt = MitAemtern();
        alt->m_Finanzamt = "Alt";
        alt->m_FinanzamtID = "1111";
        Oeffne();
        m_pDoc->SetModifiedFlag(0);
        m_pApp->m_bFinanzamtGeaendert = 0;
        FAWahlSkript skript;
        skript.suche = f.suche;
        skript.zeile = f.zeile;
        s_FAWahl = &skript;
        m_Meldungen.clear();
        if (f.getippt)
            Tippe(F::Finanzamt, f.getippt);
        else
            Klicke(F::FinanzamtWahl);
        EXPECT_EQ(skript.offen, 1);
        EXPECT_EQ(alt->m_Finanzamt.Str(), f.finanzamt);
        EXPECT_EQ(alt->m_FinanzamtID.Str(), f.id);
        EXPECT_EQ(Text(F::Finanzamt), f.finanzamt);
        EXPECT_EQ(m_pDoc->IsModified() != 0, f.geaendert || f.getippt);
        EXPECT_EQ(m_pApp->m_bFinanzamtGeaendert != 0, f.geaendert);
        // OK with no row shown is refused with a word, and the dialog stays for another search.
        EXPECT_EQ(m_Meldungen.size(), skript.gesehen.empty() ? 1u : 0u);
        if (skript.gesehen.empty()) {
            EXPECT_EQ(m_Meldungen[0], "Bitte wählen Sie ein Finanzamt aus der Liste.");
        }
    }
}

TEST_F(QuemSt1FinanzamtTest, ChoiceOverUnreadableMasterDataTakesNothing) {
    // Without master data the choice says why it shows nothing, and OK takes nothing.
    ERBStErklAlternative* alt = MitAemtern();
    alt->m_Finanzamt = "Alt";
    Oeffne();
    CSteuerFinanzamtAuswahlDlg dlg(nullptr, "");
    dlg.OnModalStart();
    ASSERT_TRUE(dlg.IsOpen()) << dlg.GetFormError();
    EXPECT_EQ(dlg.GetFormItemText(FormIds::FAWAHL::Hinweis), "Die Finanzämter der Stammdaten können nicht gelesen werden.");
    EXPECT_FALSE(dlg.IsFormItemEnabled(IDOK));
    dlg.OnModalEnd(IDCANCEL);
    EXPECT_EQ(dlg.TakeFinanzamt(), nullptr);
    EXPECT_EQ(alt->m_Finanzamt.Str(), "Alt");
}

TEST_F(QuemSt1Test, EuroFlagTogglesAndRecomputesTheFuneralCosts) {
    // Death in 2001: the lump sum of § 10 Abs. 5 Nr. 3 ErbStG of that date is 20.000 DM. With the
    // euro flag the declaration is kept in euro: 20.000 / 1,95583 = 10.225,84 € (the 10.300 € apply
    // from 2002). No costs entered: the item takes the lump sum.
    ERBStErklAlternative* alt = Erklaerung(PtDate(2001, 6, 30));
    alt->m_BetragInEuro = 0;
    Oeffne();
    namespace FA = FormIds::ERB_1;
    EXPECT_EQ(Text(FA::BetragInEuro), "");
    Klicke(FA::BetragInEuro);
    EXPECT_EQ(alt->m_BetragInEuro, 1);
    EXPECT_EQ(Text(FA::BetragInEuro), "1");
    {
        auto item = St1()->m_odErbfallkosten.Fetch();
        ASSERT_TRUE(item);
        EXPECT_NEAR(item->m_Wert, 10225.84, 0.005);
    }
    Klicke(FA::BetragInEuro);
    EXPECT_EQ(alt->m_BetragInEuro, 0);
    EXPECT_EQ(Text(FA::BetragInEuro), "");
    EXPECT_DOUBLE_EQ(St1()->m_odErbfallkosten.Fetch()->m_Wert, 20000);
}

TEST_F(QuemSt1Test, UnreadableEstateItemMarksTheListIncomplete) {
    // A line whose estate item cannot be read is neither shown nor summed as if it were not there:
    // the header says which list is incomplete.
    kvtest::ScopedFaultyStorage faults;
    ERBStErklAlternative* alt = Erklaerung(PtDate(2013, 3, 1));
    quemcalc::NeueZeile(*alt, alt->m_objSetERBAktien, "Depot gut", 1000);
    ERBVermoegensgegenstand* kaputt = quemcalc::NeueZeile(*alt, alt->m_objSetERBAktien, "Depot kaputt", 2000);
    const PtOid oid = kaputt->GetObject()->GetOid();
    alt->StoreMap(1, 0);
    ASSERT_EQ(m_pApp->DoProjektSpeichern(true), 0);
    CloseApp();
    CloseDb();
    faults.FailRecord(oid, kOdbDamaged);
    OpenDb();
    Activated();
    Oeffne(2);
    EXPECT_EQ(Text(F::Aktie1Name), "Depot gut");
    EXPECT_EQ(Text(F::Aktie2Name), "");
    EXPECT_NE(Text(F::Kopfzeile).find("unvollständig"), std::string::npos) << Text(F::Kopfzeile);
    EXPECT_NE(Text(F::Kopfzeile).find("Wertpapiere"), std::string::npos);
    EXPECT_EQ(m_pView->GetUnvollstaendigeListen().count("Wertpapiere"), 1u);
}

}  // namespace
