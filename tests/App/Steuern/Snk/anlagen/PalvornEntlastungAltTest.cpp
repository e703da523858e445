// The gift's relief annex of the law before 2009: the automatic values for small gifts worked
// out by hand, manual entry and the 2009 rule, the § 19a part by tax class, the pairs by
// keyboard through the real widgets, the failing store and the printed pages.
#include <QCheckBox>
#include <QPushButton>
#include <functional>

#include "CPalvornP13AFormView.h"
#include "ERBSNKAktie.h"
#include "ERBSNKBBW1.h"
#include "ERBSNKBBW20.h"
#include "ERBSNKBV2009.h"
#include "ERBSNKErwerber.h"
#include "ERBSNKSt12.h"
#include "ERBSNKSt18.h"
#include "ERBSNKVorschenk.h"
#include "ERBSNKWkBezuege.h"
#include "ERBVermoegensgegenstand.h"
#include "FaultyStorage.h"
#include "GespeichertesWort.h"
#include "PalvornAnlageFixture.h"
#include "PalvornFormIds.h"
#include "PdfText.h"
#include "ambrel_qt/FormWidget.h"

namespace {
namespace E = FormIds::snkent_1;
using AltDoc = CPalvornP13ADocument;
using AltView = CPalvornP13AFormView;
using AltFenster = CPalvornAnlageFenster<AltDoc, AltView>;

// The items a page's rows and lists name, and the items whose rows a "nein" empties.
template <class P>
std::vector<int> ItemsOf(const entlastungalt::Seite<P>& s) {
    std::vector<int> ids;
    for (const auto* zeilen : {&s.anzeige, &s.werte, &s.spiegel, &s.p19Werte})
        for (const auto& z : *zeilen) {
            ids.push_back(z.id);
            if (z.nein) ids.push_back(z.nein);
            ids.insert(ids.end(), z.folgen.begin(), z.folgen.end());
            ids.insert(ids.end(), z.leeren.begin(), z.leeren.end());
        }
    for (const auto* liste : {&s.manuell, &s.p19, &s.beguenstigt, &s.p19Quellen}) ids.insert(ids.end(), liste->begin(), liste->end());
    return ids;
}
template <class P>
bool IsRowOf(const std::vector<anlage::Zeile<P>>& zeilen, int id) {
    for (const auto& z : zeilen)
        if (z.id == id) return true;
    return false;
}

class PalvornEntlastungAltTest : public PalvornAnlageTest {
protected:
    void SetUp() override {
        PalvornAnlageTest::SetUp();
        Alt()->m_SchenkungsDatum = PtDate(2008, 6, 1);
        Alt()->m_VerwandVerhaeltnis = 1;
    }
    AltFenster* Anlage() { return AnlageFenster<AltDoc, AltView>("CPalvornP13ADocument"); }
    void Betrieb(const char* name, unsigned short teil = 0) {
        ERBSNKSt12* s = Alt()->m_objSetERBSNKSt12.AddNew();
        ASSERT_NE(s, nullptr);
        s->m_Firmenname = name;
        s->m_bIsLinkedToERBSNKSt12 = teil;
    }
    // A farm: farm part and dwellings, the annex's fraction, the recipient's share in percent
    // (0: the recipient is no acquirer of the determination), typed and favoured value.
    void Hof(double teil, double whg, long z, long n, double prozent, double manuell = 0, double beguenstigt = 0) {
        MapBase* m = nullptr;
        ASSERT_EQ(Alt()->m_objSetERBSNKBBW20.CreateNewMap(m, true, false), 0);
        auto* f = static_cast<ERBSNKBBW20*>(m);
        f->m_Ort = "Hof";
        f->m_Strasse = "Weg";
        f->m_Hausnummer = "1";
        f->m_GrundbesitzwertBetriebsteil = teil;
        f->m_GrundbesitzwertBetriebswhg = whg;
        f->m_Zaehler = z;
        f->m_Nenner = n;
        f->m_GrundbesitzwertManuell = manuell;
        f->m_GrundbesitzwertBeguenstigt = beguenstigt;
        if (!f->m_pobjERBSNKBBW1) f->m_pobjERBSNKBBW1 = new ERBSNKBBW1(m_pApp->GetDatabase());
        if (prozent > 0) {
            auto* e = new ERBSNKErwerber(m_pApp->GetDatabase());
            e->m_Name = "Kind";
            e->m_Vorname = "Anna";
            e->m_AnteilProzent = prozent;
            ASSERT_EQ(f->m_pobjERBSNKBBW1->m_objSetERBSNKErwerber.Append(e), 0);
        }
    }
    void Aktie(const char* name, double anteil, double wert) {
        ERBSNKAktie* a = Alt()->m_objSetERBSNKAktie.AddNew();
        ASSERT_NE(a, nullptr);
        a->m_Name = name;
        a->m_Anteil = anteil;
        a->m_Wert = wert;
    }
    void Auflage(long zusammenhang, double kapital, unsigned short stundung) {
        ERBSNKWkBezuege* b = Alt()->m_objSetNutzAuflagen.AddNew();
        ASSERT_NE(b, nullptr);
        b->m_nSchuldenzusammenhang = zusammenhang;
        b->m_Kapitalwert = kapital;
        kvtest::Setze(b->m_bStundung, stundung);
    }
    std::string Text(AltFenster* f, int id) { return f->Ansicht().GetFormItemText(id); }
};

// The automatic values. Each case starts from an empty gift dated 2008-06-01.
TEST_F(PalvornEntlastungAltTest, AutomaticValuesWorkedByHand) {
    struct Fall {
        const char* name;
        std::function<void()> fuelle;
        const char *firma, *bv, *lafo, *lafoWert, *schuldenLaFo, *kapg, *kapProzent, *kapWert, *auflagenLaFo, *auflagenP25;
    };
    const Fall faelle[] = {
        // Two statements of their own and one part of another: the line "siehe Anlageblatt"; the
        // business value of the alternative 100.000 + leaving a partnership 20.000 = 120.000, once
        // (not once per statement: 240.000).
        {"zwei_betriebe",
         [this] {
             Betrieb("Meier KG");
             Betrieb("Meier GmbH & Co");
             Betrieb("Teilbetrieb", 1);
             Alt()->m_BVWert = 100000;
             Alt()->m_ErwerbAusscheidenPersG = 20000;
         },
         "siehe Anlageblatt", "120.000,00", "", "", "", "", "", "", "", ""},
        // Farm part 60.000 + dwellings 40.000 = 100.000, annex fraction 1/2 = 50.000, recipient's
        // 50 % = 25.000; acquisition costs of the farm 1.500 are its debts.
        {"hof_anteil",
         [this] {
             Hof(60000, 40000, 1, 2, 50);
             Alt()->m_ErwerbsnebenkostenLaFo = 1500;
         },
         "", "", "Hof  Weg 1", "25.000,00", "1.500,00", "", "", "", "", ""},
        // A favoured value 70.000 counts whatever else; a second farm (typed 30.000, recipient no
        // acquirer): "siehe Anlageblatt", 70.000 + 30.000 = 100.000.
        {"hof_beguenstigt",
         [this] {
             Hof(60000, 40000, 0, 0, 100, 90000, 70000);
             Hof(10000, 0, 0, 0, 0, 30000);
         },
         "", "", "siehe Anlageblatt", "100.000,00", "", "", "", "", "", ""},
        // Holdings of exactly 25 % are not favoured (§ 13a Abs. 4 Nr. 3: more than a quarter);
        // 25,01 % is: its name, its share, its value 30.000 plus leaving a corporation 5.000.
        {"anteile_25",
         [this] {
             Aktie("Viertel AG", 25.0, 10000);
             Aktie("Mehr AG", 25.01, 30000);
             Alt()->m_ErwerbAusscheidenKapG = 5000;
         },
         "", "", "", "", "", "Mehr AG", "25,01", "35.000,00", "", ""},
        // Two holdings above 25 %: "siehe Anlageblatt", no share, values 30.000 + 50.000.
        {"anteile_zwei",
         [this] {
             Aktie("Erste AG", 30, 30000);
             Aktie("Zweite AG", 40, 50000);
         },
         "", "", "", "", "", "siehe Anlageblatt", "", "80.000,00", "", ""},
        // Burdens connected with farms: 5.000 deferred (§ 25 ErbStG) and 2.000 not, both in the
        // burdens, the deferred one also apart; connections 0 and 3 count nowhere. Under the
        // renunciation of the farm relief the burdens still count, the farm does not.
        {"auflagen_verzicht",
         [this] {
             Hof(60000, 0, 0, 0, 100);
             kvtest::Setze(Person()->m_bVerzicht, 1);
             kvtest::Setze(Person()->m_bVerzichtLaFo, 1);
             Auflage(1, 5000, 1);
             Auflage(1, 2000, 0);
             Auflage(0, 900, 1);
             Auflage(3, 800, 1);
         },
         "", "", "", "", "", "", "", "", "7.000,00", "5.000,00"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Schliesse();
        Oeffne();
        Alt()->m_SchenkungsDatum = PtDate(2008, 6, 1);
        fall.fuelle();
        AltFenster* f = Anlage();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(Text(f, E::Firma), fall.firma);
        EXPECT_EQ(Text(f, E::BVWert), fall.bv);
        EXPECT_EQ(Text(f, E::LaFo), fall.lafo);
        EXPECT_EQ(Text(f, E::LaFoWert), fall.lafoWert);
        EXPECT_EQ(Text(f, E::SchuldenLaFo), fall.schuldenLaFo);
        EXPECT_EQ(Text(f, E::KapG), fall.kapg);
        EXPECT_EQ(Text(f, E::KapBeteiligung), fall.kapProzent);
        EXPECT_EQ(Text(f, E::KapWert), fall.kapWert);
        EXPECT_EQ(Text(f, E::AuflagenLaFo), fall.auflagenLaFo);
        EXPECT_EQ(Text(f, E::AuflagenLaFoP25), fall.auflagenP25);
        EXPECT_EQ(Text(f, E::Name), "Kind, Anna");
        f->Dokument().SetModifiedFlag(0);
    }
}

// A holding in unlisted shares of 40 %: the recipient's share in the acquirer list, 1/4 of the
// item's 80.000 = 20.000. From 2007 the list of the head record, before it the valuation's own.
TEST_F(PalvornEntlastungAltTest, UnlistedSharesByTheAcquirerListOfTheDate) {
    struct Fall {
        PtDate datum;
        double kopf, eigen;
        const char* wert;
    } faelle[] = {{PtDate(2008, 6, 1), 25, 50, "20.000,00"}, {PtDate(2006, 12, 31), 25, 50, "40.000,00"}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.wert);
        Schliesse();
        Oeffne();
        Alt()->m_SchenkungsDatum = fall.datum;
        auto* s = new ERBSNKSt18(m_pApp->GetDatabase());
        ASSERT_EQ(m_pApp->OnNewSt18(s), 0);
        ASSERT_NE(s, nullptr);
        s->m_Firmenname = "Familien GmbH";
        s->m_BeteiligungvH = 40;
        {
            auto item = s->m_odERBVermoegensgegenstand.Fetch();
            ASSERT_TRUE(item);
            item->m_Wert = 80000;
        }
        if (!s->m_pobjERBSNKBBW1) s->m_pobjERBSNKBBW1 = new ERBSNKBBW1(m_pApp->GetDatabase());
        for (auto [set, prozent] :
             {std::pair{&s->m_pobjERBSNKBBW1->m_objSetERBSNKErwerber, fall.kopf}, std::pair{&s->m_objSetERBSNKErwerber, fall.eigen}}) {
            auto* e = new ERBSNKErwerber(m_pApp->GetDatabase());
            e->m_Name = "Kind";
            e->m_Vorname = "Anna";
            e->m_AnteilProzent = prozent;
            ASSERT_EQ(set->Append(e), 0);
        }
        AltFenster* f = Anlage();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(Text(f, E::KapG), "Familien GmbH");
        EXPECT_EQ(Text(f, E::KapWert), fall.wert);
        f->Dokument().SetModifiedFlag(0);
    }
}

// Manual entry: two statements of the 2009 law leave the name empty; the typed values stay; the
// 85 % values can be typed only from 2009 on, where manual entry is forced with the message.
TEST_F(PalvornEntlastungAltTest, ManualEntryAndThe2009Rule) {
    for (const char* name : {"Erste KG", "Zweite KG"}) {
        auto* b = new ERBSNKBV2009(m_pApp->GetDatabase());
        b->m_Firmenname = name;
        ASSERT_EQ(Alt()->m_objSetERBSNKBV2009.Append(b), 0);
    }
    Person()->m_bManuelleErfassung = 1;
    Person()->m_P13aLaFoWert = 12345;
    Person()->m_P13aFirmenname = "alt";
    m_Ui.m_Shown.clear();
    AltFenster* f = Anlage();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(m_Ui.m_Shown.empty());
    EXPECT_EQ(Text(f, E::Firma), "");
    EXPECT_EQ(Text(f, E::LaFoWert), "12.345,00");
    EXPECT_TRUE(f->Ansicht().IsFormItemEnabled(E::LaFoWert));
    EXPECT_FALSE(f->Ansicht().IsFormItemEnabled(E::LaFoWert85));
    EXPECT_FALSE(f->Ansicht().IsFormItemVisible(E::HinweisManuell));
    // Back to automatic by the form's button: the values are worked out again.
    auto* knopf = f->Formular()->findChild<QPushButton*>(QString::number(AltView::kManuell));
    ASSERT_NE(knopf, nullptr);
    knopf->setFocus();
    Taste(Qt::Key_Space);
    EXPECT_EQ(Person()->m_bManuelleErfassung, 0);
    EXPECT_EQ(Text(f, E::LaFoWert), "");
    EXPECT_FALSE(f->Ansicht().IsFormItemEnabled(E::LaFoWert));
    f->Dokument().SetModifiedFlag(0);
    Schliesse();

    Alt()->m_SchenkungsDatum = PtDate(2009, 1, 1);
    Person()->m_bManuelleErfassung = 0;
    m_Ui.m_Shown.clear();
    f = Anlage();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
    EXPECT_EQ(m_Ui.m_Shown[0], AltView::kNurManuell);
    EXPECT_EQ(Person()->m_bManuelleErfassung, 1);
    EXPECT_TRUE(f->Ansicht().IsFormItemEnabled(E::LaFoWert85));
    EXPECT_TRUE(f->Ansicht().IsFormItemVisible(E::HinweisManuell));
    // It cannot be switched off: the message again, nothing changed.
    f->Ansicht().OnCommand(AltView::kManuell);
    EXPECT_EQ(m_Ui.m_Shown.size(), 2u);
    EXPECT_EQ(Person()->m_bManuelleErfassung, 1);
    f->Dokument().SetModifiedFlag(0);
}

// The § 19a part by the gift's tax class: parents (code 4) are class II for a gift, so the part
// shows and the earlier relieved gift is found; children (1) and registered partners (12) are
// class I; other acquirers (11) class III.
TEST_F(PalvornEntlastungAltTest, TariffReliefPartByTaxClass) {
    struct Fall {
        int code;
        bool p19;
    } faelle[] = {{1, false}, {4, true}, {11, true}, {12, false}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.code);
        Schliesse();
        Oeffne();
        Alt()->m_SchenkungsDatum = PtDate(2008, 6, 1);
        Alt()->m_VerwandVerhaeltnis = fall.code;
        ERBSNKVorschenk* v = Alt()->m_objSetERBSNKVorschenk.AddNew();
        ASSERT_NE(v, nullptr);
        v->m_EnthP19ASteuerbeg = 40000;
        v->m_Aktenzeichen = "12/345/67890";
        Aktie("Mehr AG", 30, 30000);
        AltFenster* f = Anlage();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Ansicht().IsFormItemVisible(E::P19KapWert), fall.p19);
        EXPECT_EQ(kvtest::Wort(Person()->m_bP13aEntlastet), fall.p19 ? 1 : 0);
        if (fall.p19) {
            EXPECT_EQ(Text(f, E::P19KapWert), "30.000,00");
            EXPECT_EQ(Text(f, E::P19KapG), "Mehr AG");
            EXPECT_EQ(f->Ansicht().GetFormItemCheck(E::EntlastetJa), 1);
            EXPECT_EQ(Person()->m_P13aEntlastetSteuernummer.Str(), "12/345/67890");
        }
        f->Dokument().SetModifiedFlag(0);
    }
}

// By keyboard: Space on "ja" of the renunciation sets it and enables "nein" and the two kinds;
// Space on "nein" clears all three; the several-acquirers pair enables the share; Ctrl+PageDown
// turns to page 2 and Ctrl+S stores the gift.
TEST_F(PalvornEntlastungAltTest, PairsByKeyboardAndStore) {
    AltFenster* f = Anlage();
    ASSERT_NE(f, nullptr);
    auto box = [&](int id) { return f->Formular()->findChild<QCheckBox*>(QString::number(id)); };
    ASSERT_NE(box(E::VerzichtJa), nullptr);
    EXPECT_FALSE(f->Ansicht().IsFormItemEnabled(E::VerzichtNein));
    box(E::VerzichtJa)->setFocus();
    Taste(Qt::Key_Space);
    EXPECT_EQ(kvtest::Wort(Person()->m_bVerzicht), 1);
    EXPECT_TRUE(f->Ansicht().IsFormItemEnabled(E::VerzichtNein));
    EXPECT_TRUE(f->Ansicht().IsFormItemEnabled(E::VerzichtLaFo));
    EXPECT_FALSE(f->Ansicht().IsFormItemEnabled(E::VerzichtJa));
    box(E::VerzichtLaFo)->setFocus();
    Taste(Qt::Key_Space);
    EXPECT_EQ(kvtest::Wort(Person()->m_bVerzichtLaFo), 1);
    box(E::VerzichtNein)->setFocus();
    Taste(Qt::Key_Space);
    // A recipient made now stores "nein" as 16 (only a record of the versions that wrote it as 0
    // keeps that word); the renunciation's kind is a mark, cleared 0.
    EXPECT_EQ(kvtest::Wort(Person()->m_bVerzicht), 16);
    EXPECT_EQ(kvtest::Wort(Person()->m_bVerzichtLaFo), 0);
    EXPECT_EQ(f->Ansicht().GetFormItemCheck(E::VerzichtNein), 1);
    EXPECT_FALSE(f->Ansicht().IsFormItemEnabled(E::VerzichtLaFo));
    EXPECT_FALSE(f->Ansicht().IsFormItemEnabled(E::FreibetragAnteil));
    box(E::MehrereErwerberJa)->setFocus();
    Taste(Qt::Key_Space);
    EXPECT_EQ(kvtest::Wort(Person()->m_bMehrereErwerber), 1);
    EXPECT_TRUE(f->Ansicht().IsFormItemEnabled(E::FreibetragAnteil));
    box(E::MehrereErwerberNein)->setFocus();
    Taste(Qt::Key_Space);
    EXPECT_EQ(kvtest::Wort(Person()->m_bMehrereErwerber), 16);
    EXPECT_DOUBLE_EQ(Person()->m_P13aFreibetragAnteil, 0);
    Taste(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(f->Dokument().m_nAktSeite, 2);
    Taste(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(f->Dokument().IsModified());
}

// Every item the page's rows and lists name is on the form, and what a "nein" empties is a row
// of the page (a wrong id would leave an item unbound without a word).
TEST_F(PalvornEntlastungAltTest, RowsNameItemsOfTheForm) {
    AltFenster* f = Anlage();
    ASSERT_NE(f, nullptr);
    const auto& seite = PalvornEntlastungAlt::Seite1();
    for (int id : ItemsOf(seite)) EXPECT_NE(f->Ansicht().FindItem(id), nullptr) << id;
    for (const auto& z : seite.werte)
        for (int id : z.leeren) EXPECT_TRUE(IsRowOf(seite.werte, id)) << id;
    f->Dokument().SetModifiedFlag(0);
}

TEST_F(PalvornEntlastungAltTest, FailedCommitKeepsTheFormOpenModifiedAndTheFileUnchanged) {
    kvtest::ScopedFaultyStorage faults;
    Schliesse();
    CloseApp();
    CloseDb();
    OpenDb();
    Oeffne();
    Alt()->m_SchenkungsDatum = PtDate(2008, 6, 1);
    ASSERT_EQ(m_pApp->DoProjektSpeichern(true), 0);
    const auto groesse = std::filesystem::file_size(m_Path);
    AltFenster* f = Anlage();
    ASSERT_NE(f, nullptr);
    kvtest::Setze(Person()->m_bVerzicht, 1);
    f->Dokument().UserModified(1);
    faults.Fail(kvtest::StorageOp::kCommit, kOdbIoError, 0, kvtest::StorageFaults::kAlways);
    m_Ui.m_Shown.clear();
    EXPECT_FALSE(f->Dokument().SaveModified());
    EXPECT_TRUE(f->Dokument().IsModified());
    ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
    EXPECT_NE(m_Ui.m_Shown[0].find("Die Anlage Steuerentlastungen konnte nicht gespeichert werden"), std::string::npos);
    EXPECT_EQ(std::filesystem::file_size(m_Path), groesse);
    faults.Clear();
    EXPECT_TRUE(f->Dokument().SaveModified());
    EXPECT_FALSE(f->Dokument().IsModified());
}

// Both pages in order with the caption, the recipient, a value and the footer; the print page
// list names the recipient only before 2009.
TEST_F(PalvornEntlastungAltTest, PdfAndPrintPages) {
    EXPECT_EQ(AltDoc::PrintPage(2), "snkent_2,2");
    Aktie("Mehr AG", 30, 30000);
    const std::string pdf = m_Dir + "/entlastung_alt.pdf";
    PrinterInfo ziel;
    ziel.m_PdfDatei = pdf;
    std::string fehler;
    const PalvornAnlage* a = PalvornFindeAnlage("CPalvornP13ADocument");
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->m_Drucke(m_pApp, ziel, &fehler), 1) << fehler;
    EXPECT_EQ(PdfInfo(pdf, "Pages:"), "2");
    const std::string s1 = PdfText(pdf, 1), s2 = PdfText(pdf, 2);
    EXPECT_NE(s1.find("Anlage Steuerentlastungen"), std::string::npos) << s1.substr(0, 600);
    EXPECT_NE(s1.find("Kind, Anna"), std::string::npos);
    EXPECT_NE(s1.find("30.000,00"), std::string::npos);
    for (const std::string& s : {s1, s2}) EXPECT_NE(s.find("Kein amtlicher Vordruck"), std::string::npos);
    EXPECT_NE(s2.find("Seite 2"), std::string::npos);
    Alt()->m_SchenkungsDatum = PtDate(2009, 1, 1);
    AltDoc doc;
    doc.SetApp(m_pApp);
    CNPageInfo info;
    doc.GetDocPageInfo(info);
    EXPECT_TRUE(info.m_Eintraege.empty());
}

}  // namespace
