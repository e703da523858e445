// The bindings of the four pages of the main gift return, shown in the real widgets of its MDI
// window and typed with the keyboard: persons, relationship, bank account and firm on page 1;
// annex counts, questions, the securities list and the typed values that become asset lines on
// page 2; the one-line lists and the asset groups on page 3; burdens, earlier gifts, exemptions
// and costs on page 4. Every figure is worked out by hand in the comment beside it.
#include <QCheckBox>
#include <QTest>
#include <variant>

#include "ERBSNKAktie.h"
#include "ERBSNKBBW2.h"
#include "ERBSNKBBW20.h"
#include "ERBSNKKapFord.h"
#include "ERBSNKSt18.h"
#include "ERBSNKVorschenk.h"
#include "ERBSNKWkBezuege.h"
#include "FaultyStorage.h"
#include "FinanzamtAuswahl.h"
#include "GespeichertesWort.h"
#include "PalvornFormIds.h"
#include "PalvornSt1Fixture.h"
#include "PdfText.h"
#include "SchenkPerson.h"
#include "SchenkSt1.h"
#include "dolmar/Dolmar.h"
#include "dolmar/Finanzamt.h"

namespace {
namespace F = FormIds::SNK_MB12_1;
namespace FA = FormIds::SNK_1;

class PalvornSt1SeitenTest : public PalvornSt1Test {
protected:
    std::string Text(CPalvornSt1Fenster* f, int id) { return f->Ansicht().GetFormItemText(id); }
    int Marke(CPalvornSt1Fenster* f, int id) { return f->Ansicht().GetFormItemCheck(id); }
    // Turns to page `n` with the keyboard (Ctrl+Page Down from page 1).
    void Seite(CPalvornSt1Fenster* f, int n) {
        f->Formular()->setFocus();
        while (f->Dokument().m_nAktSeite < n) {
            const int vorher = f->Dokument().m_nAktSeite;
            Taste(Qt::Key_PageDown, Qt::ControlModifier);
            ASSERT_NE(f->Dokument().m_nAktSeite, vorher);
        }
    }
    // Stores with Ctrl+S and reopens the gift in a new module object.
    CPalvornSt1Fenster* SpeichernUndNeuOeffnen(CPalvornSt1Fenster* f) {
        Taste(Qt::Key_S, Qt::ControlModifier);
        EXPECT_FALSE(f->Dokument().IsModified()) << (m_Ui.m_Shown.empty() ? "" : m_Ui.m_Shown.back());
        Mdi().m_Mdi.closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        CloseApp();
        PalvornSkript::s_Aktion = Wahl::ErsteZeile;
        Activated();
        m_pApp->SetHost(&Mdi());
        return Oeffne();
    }
    SchenkSt1* St1() { return m_pApp->GetSchenkSt1(); }
    double Zeile(ERBSNKVermoegensgegenstandQOnDemand& od) {
        auto h = od.Fetch();
        EXPECT_FALSE(h.Lesefehler());
        return h ? h->m_Wert : -1.0;
    }
};

// Page 1 by layout. The bank line of the older forms joins the fields that are filled; the 2012
// form shows them apart (IBAN and BIC from form version 3.7.90.0). The application for
// unlimited liability (§ 2 Abs. 3 ErbStG) shows only for a recipient of limited liability.
struct Seite1Fall {
    const char* name;
    PtDate datum;
    const char* version;
    int verhaeltnis, steuerpflicht, antrag;
    const char* bank;  // what 19634 shows
    const char* verwandtschaft;
    int antragJa, antragNein;  // -1: the form has no such box
};
const Seite1Fall kSeite1[] = {
    {"2008_nur_konto", PtDate(2008, 12, 31), "", 1, 2, 1, ", KtoNr. 123", "Kind / Stiefkind", -1, -1},
    {"2009_form", PtDate(2013, 3, 1), "3.0.0.0", 12, 2, 1, "Anna Beispiel, Sparkasse, KtoNr. 123, BLZ 100", "Lebenspartner", -1, -1},
    {"2012_beschraenkt", PtDate(2013, 3, 1), "3.7.91.0", 13, 2, 1, "Anna Beispiel", "geschiedener Lebenspartner", 1, 0},
    {"2012_unbeschraenkt", PtDate(2013, 3, 1), "3.7.91.0", 14, 1, 16, "Anna Beispiel", "", 0, 0},
};

TEST_F(PalvornSt1SeitenTest, Page1PersonsRelationshipAndBankByLayout) {
    for (const Seite1Fall& c : kSeite1) {
        SCOPED_TRACE(c.name);
        Alt()->m_SchenkungsDatum = c.datum;
        Alt()->m_Version = c.version;
        Alt()->m_VerwandVerhaeltnis = c.verhaeltnis;
        kvtest::Setze(Alt()->m_nSteuerpflicht, c.steuerpflicht);
        kvtest::Setze(Alt()->m_nAntragUnbeschraenkt, c.antrag);
        SchenkPerson* schenker = Alt()->m_pobjSchenker;
        SchenkPerson* beschenkter = Alt()->m_pobjBeschenkter;
        ASSERT_TRUE(schenker && beschenkter);
        schenker->m_Strasse = "Hauptstr. 1";
        schenker->m_Geburtstag = PtDate(1950, 3, 12);
        schenker->m_Steuernummer = "12345";
        beschenkter->m_PLZ = "04109";
        beschenkter->m_Ort = "Leipzig";
        beschenkter->m_Identifikationsnummer = "12 345 678 901";
        const bool nurKonto = std::string(c.name) == "2008_nur_konto";
        St1()->m_Kontoinhaber = nurKonto ? "" : "Anna Beispiel";
        St1()->m_Bankverbindung = nurKonto ? "" : "Sparkasse";
        St1()->m_Kontonummer = "123";
        St1()->m_BLZ = nurKonto ? "" : "100";
        St1()->m_IBAN = "DE02120300000000202051";
        St1()->m_BIC = "BYLADEM1001";
        CPalvornSt1Fenster* f = Oeffne();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(Feld<QLineEdit>(f, F::SchenkerStrasse)->text(), QString("Hauptstr. 1"));
        EXPECT_EQ(Text(f, F::SchenkerGeburtstag), "12.03.1950");
        EXPECT_EQ(Text(f, F::BeschenkterPLZ), "04109");
        EXPECT_EQ(Text(f, F::BeschenkterOrt), "Leipzig");
        EXPECT_EQ(Text(f, F::BeschenkterIdNr), "12 345 678 901");
        EXPECT_EQ(Text(f, F::Verwandtschaft), c.verwandtschaft);
        EXPECT_EQ(Feld<QLineEdit>(f, F::Kontoinhaber)->text().toStdString(), c.bank);
        if (c.antragJa >= 0) {
            EXPECT_EQ(Marke(f, F::AntragUnbeschraenktJa), c.antragJa);
            EXPECT_EQ(Marke(f, F::AntragUnbeschraenktNein), c.antragNein);
            EXPECT_EQ(Text(f, F::Geldinstitut), "Sparkasse");
            EXPECT_EQ(Text(f, F::BIC), "BYLADEM1001");
            EXPECT_EQ(Text(f, F::IBAN), "DE02120300000000202051");
        } else {
            EXPECT_EQ(f->Ansicht().FindItem(F::AntragUnbeschraenktJa), nullptr);
        }
        // The euro box is on the form before 2009 only.
        EXPECT_EQ(f->Ansicht().FindItem(FA::BetragInEuro) != nullptr, c.datum < PtDate(2009, 1, 1));
        Mdi().m_Mdi.closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The firm block, the free text and the earlier-gift pair: typed, stored, read back.
TEST_F(PalvornSt1SeitenTest, Page1FirmBlockTypedStoredAndReadBack) {
    Alt()->m_SchenkungsDatum = PtDate(2013, 3, 1);
    ERBSNKVorschenk* v = Alt()->m_objSetERBSNKVorschenk.AddNew();
    ASSERT_NE(v, nullptr);
    v->m_Bezeichnung = "Bargeld";
    CPalvornSt1Fenster* f = Oeffne();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Marke(f, F::VorerwerbeJa), 1);
    EXPECT_EQ(Marke(f, F::VorerwerbeNein), 0);
    Tippe(Feld<QLineEdit>(f, F::EBVName), "Kanzlei Sorgfalt");
    Tippe(Feld<QLineEdit>(f, F::EBVStrasse), "Ring 7");
    Tippe(Feld<QLineEdit>(f, F::EBVPLZ), "01067");
    Tippe(Feld<QLineEdit>(f, F::EBVOrt), "Dresden");
    Tippe(Feld<QLineEdit>(f, F::EBVTelefon), "0351 123");
    Tippe(Feld<QLineEdit>(f, F::Freitext), "Schenkung mit Auflage");
    f = SpeichernUndNeuOeffnen(f);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Alt()->m_EBVName.Str(), "Kanzlei Sorgfalt");
    EXPECT_EQ(Alt()->m_EBVOrt.Str(), "Dresden");
    EXPECT_EQ(St1()->m_FreitextS1.Str(), "Schenkung mit Auflage");
    EXPECT_EQ(Feld<QLineEdit>(f, F::EBVStrasse)->text(), QString("Ring 7"));
    EXPECT_EQ(Feld<QLineEdit>(f, F::EBVPLZ)->text(), QString("01067"));
    EXPECT_EQ(Feld<QLineEdit>(f, F::EBVTelefon)->text(), QString("0351 123"));
}

// Page 2 on the 2012 form: two land-value annexes give the count 2 and, stored, the answer yes
// (1); four securities overflow the three rows: row 1 "siehe Anlageblatt", the total below is
// 1.000,50 + 2.000 + 3.000 + 4.000,25 = 10.000,75.
TEST_F(PalvornSt1SeitenTest, Page2AnnexCountAnswerAndSecuritiesOverflow) {
    Alt()->m_SchenkungsDatum = PtDate(2013, 3, 1);
    Alt()->m_Version = "3.7.91.0";
    for (int i = 0; i < 2; ++i) ASSERT_NE(Alt()->m_objSetERBSNKBBW2.AddNew(), nullptr);
    const double werte[] = {1000.5, 2000, 3000, 4000.25};
    for (double w : werte) {
        ERBSNKAktie* a = Alt()->m_objSetERBSNKAktie.AddNew();
        ASSERT_NE(a, nullptr);
        a->m_Name = "Aktie";
        a->m_Wert = w;
    }
    CPalvornSt1Fenster* f = Oeffne();
    ASSERT_NE(f, nullptr);
    Seite(f, 2);
    EXPECT_EQ(Text(f, F::GVAnzahl), "2");
    EXPECT_EQ(Text(f, F::Aktie1Name), "siehe Anlageblatt");
    EXPECT_EQ(Text(f, F::Aktie1Wert), "0,00");
    EXPECT_EQ(Text(f, F::Aktie2Name), "");
    EXPECT_EQ(Text(f, F::Aktie3Wert), "");
    EXPECT_EQ(Text(f, F::AktienSumme), "10.000,75");
    EXPECT_EQ(Marke(f, F::AktienJa), 1);
    Taste(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(f->Dokument().IsModified());
    EXPECT_EQ(kvtest::Wort(Alt()->m_GVInland), 1);
    EXPECT_EQ(kvtest::Wort(Alt()->m_LaFoInland), 16);  // no farm annex: count 0
}

// How the land question of page 2 shows on the older form under the older law: from the answer
// given, and "ja" while a land annex exists whatever the answer; a stored "nein" stays marked
// beside it. A box is open beside the other's mark; the value field is open with "ja".
struct FrageZeigeFall {
    const char* name;
    int wort;
    bool anlage;
    int jaMarke, neinMarke;
    bool jaOffen, neinOffen, wertOffen;
};
const FrageZeigeFall kFrageZeigeFaelle[] = {
    // Not answered (a new declaration): neither box marked, both open, no answer given for the user.
    {"offen", 0, false, 0, 0, true, true, false},
    {"ja", 1, false, 1, 0, false, true, true},
    {"nein", 16, false, 0, 1, true, false, false},
    {"nein_mit_Anlage", 16, true, 1, 1, true, true, true},  // last: the annex stays
};

TEST_F(PalvornSt1SeitenTest, Page2LandQuestionShowsTheAnswerAndTheAnnexes) {
    for (const FrageZeigeFall& c : kFrageZeigeFaelle) {
        SCOPED_TRACE(c.name);
        Mdi().m_Mdi.closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Alt()->m_SchenkungsDatum = PtDate(2008, 6, 30);
        Alt()->m_Version = "";
        kvtest::Setze(Alt()->m_GVInland, c.wort);
        if (c.anlage) {
            ASSERT_NE(Alt()->m_objSetERBSNKBBW2.AddNew(), nullptr);
        }
        CPalvornSt1Fenster* f = Oeffne();
        ASSERT_NE(f, nullptr);
        Seite(f, 2);
        EXPECT_EQ(Marke(f, F::GVInlandJa), c.jaMarke);
        EXPECT_EQ(Marke(f, F::GVInlandNein), c.neinMarke);
        EXPECT_EQ(f->Ansicht().IsFormItemEnabled(F::GVInlandJa), c.jaOffen);
        EXPECT_EQ(f->Ansicht().IsFormItemEnabled(F::GVInlandNein), c.neinOffen);
        EXPECT_EQ(f->Ansicht().IsFormItemEnabled(F::GVWert), c.wertOffen);
    }
}

// Showing page 2 computes the number of land annexes (2) and the land value they give and writes
// neither; the store of the return writes them.
TEST_F(PalvornSt1SeitenTest, Page2ShowsWhatItCarriesTheStoreWritesIt) {
    Alt()->m_SchenkungsDatum = PtDate(2013, 3, 1);
    Alt()->m_Version = "3.7.91.0";
    for (int i = 0; i < 2; ++i) ASSERT_NE(Alt()->m_objSetERBSNKBBW2.AddNew(), nullptr);
    Alt()->m_GVWertInland = 250000;
    CPalvornSt1Fenster* f = Oeffne();
    ASSERT_NE(f, nullptr);
    Seite(f, 2);
    EXPECT_EQ(Text(f, F::GVAnzahl), "2");
    EXPECT_EQ(Text(f, F::GVWert), "250.000,00");
    EXPECT_EQ(St1()->m_GVAnlagenAnzahl, 0);
    EXPECT_EQ(Alt()->m_GVWert, 0);
    EXPECT_FALSE(f->Dokument().IsModified());
    Taste(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(f->Dokument().IsModified());
    EXPECT_EQ(St1()->m_GVAnlagenAnzahl, 2);
    EXPECT_EQ(Alt()->m_GVWert, Alt()->m_GVWertInland);
    EXPECT_EQ(kvtest::Wort(Alt()->m_GVInland), 1);  // the 2012 form's answer follows the count
}

// Page 2 on the older form of the 2009 law: a land value typed by hand (100.000) with let
// residential land of 50.000 stands as an asset line of 100.000, as typed (the computation
// shows the relief of the let part as a line of its own); under the older law too. Saved and
// reopened, both figures are still there. An answer 0 with a land annex marks both boxes of the
// question.
struct LandFall {
    const char* name;
    PtDate datum;
    double zeile;
};
const LandFall kLand[] = {{"2009_13c", PtDate(2013, 3, 1), 100000}, {"alt_ohne_abschlag", PtDate(2008, 6, 1), 100000}};

TEST_F(PalvornSt1SeitenTest, Page2TypedLandValueBecomesAssetLineByLaw) {
    for (const LandFall& c : kLand) {
        SCOPED_TRACE(c.name);
        Alt()->m_SchenkungsDatum = c.datum;
        Alt()->m_Version = "3.0.0.0";
        kvtest::Setze(Alt()->m_GVInland, 1);
        CPalvornSt1Fenster* f = Oeffne();
        ASSERT_NE(f, nullptr);
        Seite(f, 2);
        ASSERT_TRUE(Feld<QLineEdit>(f, F::GVWert)->isEnabled());
        Tippe(Feld<QLineEdit>(f, F::GVWert), "100.000");
        EXPECT_EQ(St1()->m_bManuellGVInlandWert, 1);
        Tippe(Feld<QLineEdit>(f, F::GVWertVermietet), "50.000");
        Taste(Qt::Key_S, Qt::ControlModifier);
        EXPECT_FALSE(f->Dokument().IsModified()) << (m_Ui.m_Shown.empty() ? "" : m_Ui.m_Shown.back());
        EXPECT_DOUBLE_EQ(Zeile(St1()->m_odGVManuell), c.zeile);
        EXPECT_DOUBLE_EQ(Alt()->m_GVWertVermietet, 50000);
        Mdi().m_Mdi.closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Older law, no answer and a land annex: yes (the annex) marked, "nein" not (nobody said it).
    Alt()->m_SchenkungsDatum = PtDate(2008, 6, 1);
    kvtest::Setze(Alt()->m_GVInland, 0);
    ASSERT_NE(Alt()->m_objSetERBSNKBBW2.AddNew(), nullptr);
    CPalvornSt1Fenster* f = Oeffne();
    ASSERT_NE(f, nullptr);
    Seite(f, 2);
    EXPECT_EQ(Marke(f, F::GVInlandJa), 1);
    EXPECT_EQ(Marke(f, F::GVInlandNein), 0);
}

// Page 3: no value of the objects typed there can be below 0: "-5.000" is refused with the
// message every amount field gives, the page stays and no line is kept, also not one typed
// correctly beside it.
TEST_F(PalvornSt1SeitenTest, Page3NegativeAmountIsRefusedAndKeepsNothing) {
    Alt()->m_SchenkungsDatum = PtDate(2013, 3, 1);
    Alt()->m_Version = "3.7.91.0";
    CPalvornSt1Fenster* f = Oeffne();
    ASSERT_NE(f, nullptr);
    Seite(f, 3);
    for (int feld : {F::ZahlungsmittelWert, F::EdelmetalleWert, F::HausratWert, F::AndereWert, F::RechteWert}) {
        SCOPED_TRACE(feld);
        const int nachbar = feld == F::ZahlungsmittelWert ? F::EdelmetalleWert : F::ZahlungsmittelWert;
        Tippe(Feld<QLineEdit>(f, nachbar), "1.000");
        Tippe(Feld<QLineEdit>(f, feld), "-5.000");
        m_Ui.m_Shown.clear();
        Taste(Qt::Key_S, Qt::ControlModifier);
        const std::string gesagt = m_Ui.m_Shown.empty() ? std::string("(nichts)") : m_Ui.m_Shown.back();
        EXPECT_NE(gesagt.find("„-5.000“ ist negativ. In diesem Feld sind nur Beträge ab 0 erlaubt."), std::string::npos) << gesagt;
        EXPECT_EQ(f->Dokument().m_nAktSeite, 3);
        EXPECT_TRUE(f->Dokument().IsModified());
        for (auto od : {&SchenkSt1::m_odZahlungsmittel, &SchenkSt1::m_odEdelmetalle, &SchenkSt1::m_odHausrat,
                        &SchenkSt1::m_odAndereGegenstaende, &SchenkSt1::m_odSonstigeRechte}) {
            auto item = (St1()->*od).Fetch();
            EXPECT_FALSE(item.Lesefehler());
            EXPECT_FALSE(item) << item->m_Wert;
        }
        // The user empties both fields again (all selected, Delete).
        for (int id : {feld, nachbar}) {
            auto* e = Feld<QLineEdit>(f, id);
            e->setFocus();
            e->selectAll();
            QTest::keyClick(e, Qt::Key_Delete);
            QTest::keyClick(e, Qt::Key_Tab);
        }
    }
}

// The tax-advice costs of page 4 and the amounts of page 2 that no entry can make negative (the
// let part of the land, the significant holdings) refuse "-1.000.000" as every amount field
// does: the message, the page stays, nothing is kept. (The costs took it without a word and the
// computation added it to the enrichment.)
struct NegativFall {
    const char* name;
    const char* version;  // the form: 3.0.0.0 the older one, 3.7.91.0 that of 2012
    int seite, feld;
};
const NegativFall kNegativ[] = {
    {"VermietetZuWohnzwecken", "3.0.0.0", 2, F::GVWertVermietet},
    {"WesentlicheBeteiligungen", "3.7.91.0", 2, F::WesentlicheBeteiligungen},
    {"Steuerberatungskosten", "3.7.91.0", 4, F::Steuerberatungskosten},
};

TEST_F(PalvornSt1SeitenTest, NegativeCostOrPartIsRefusedAndKeepsNothing) {
    for (const NegativFall& c : kNegativ) {
        SCOPED_TRACE(c.name);
        Alt()->m_SchenkungsDatum = PtDate(2013, 3, 1);
        Alt()->m_Version = c.version;
        kvtest::Setze(Alt()->m_GVInland, 1);  // "Grundbesitz im Inland: ja" opens its let part
        CPalvornSt1Fenster* f = Oeffne();
        ASSERT_NE(f, nullptr);
        Seite(f, c.seite);
        ASSERT_TRUE(Feld<QLineEdit>(f, c.feld)->isEnabled());
        Tippe(Feld<QLineEdit>(f, c.feld), "-1.000.000");
        m_Ui.m_Shown.clear();
        Taste(Qt::Key_S, Qt::ControlModifier);
        const std::string gesagt = m_Ui.m_Shown.empty() ? std::string("(nichts)") : m_Ui.m_Shown.back();
        EXPECT_NE(gesagt.find("„-1.000.000“ ist negativ. In diesem Feld sind nur Beträge ab 0 erlaubt."), std::string::npos) << gesagt;
        EXPECT_EQ(f->Dokument().m_nAktSeite, c.seite);
        EXPECT_TRUE(f->Dokument().IsModified());
        EXPECT_FALSE(St1()->m_objSetSteuerberatung.Fetch(0));
        EXPECT_DOUBLE_EQ(Alt()->m_GVWertVermietet, 0);
        EXPECT_DOUBLE_EQ(Alt()->m_WesentlicheBeteiligungenWert, 0);
        // The user empties the field again (all selected, Delete) and closes the window.
        auto* e = Feld<QLineEdit>(f, c.feld);
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClick(e, Qt::Key_Tab);
        Mdi().m_Mdi.closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Page 2 of the older returns: the farm and land values typed by hand carry a market value, as
// the other asset lines do; it is stored with the gift and reaches the asset list, where a mixed
// gift before 2009 needs it for its ratio. The 2012 form takes its values from the annexes and
// has no such field.
TEST_F(PalvornSt1SeitenTest, Page2TypedLandAndFarmValuesCarryAMarketValue) {
    Alt()->m_SchenkungsDatum = PtDate(2007, 6, 1);
    kvtest::Setze(Alt()->m_GVInland, 1);
    kvtest::Setze(Alt()->m_LaFoInland, 1);
    CPalvornSt1Fenster* f = Oeffne();
    ASSERT_NE(f, nullptr);
    Seite(f, 2);
    Tippe(Feld<QLineEdit>(f, F::GVWert), "200.000");
    ASSERT_TRUE(Feld<QLineEdit>(f, FA::GVVerkehrswert)->isEnabled());
    Tippe(Feld<QLineEdit>(f, FA::GVVerkehrswert), "500.000");
    Tippe(Feld<QLineEdit>(f, F::LaFoWert), "80.000");
    Tippe(Feld<QLineEdit>(f, FA::LaFoVerkehrswert), "120.000");
    Taste(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(f->Dokument().IsModified()) << (m_Ui.m_Shown.empty() ? "" : m_Ui.m_Shown.back());
    EXPECT_DOUBLE_EQ(Alt()->m_GVVerkehrswert, 500000);
    EXPECT_DOUBLE_EQ(Alt()->m_LaFoVerkehrswert, 120000);
    EXPECT_DOUBLE_EQ(Zeile(St1()->m_odGVManuell), 200000);
    EXPECT_DOUBLE_EQ(Zeile(St1()->m_odLaFoManuell), 80000);
}

// The questions of page 2 answered with the space key on their boxes: no is refused while the
// category's annexes (or, from 2009, its foreign values) exist, with the message why, and the
// answer stays; otherwise the box's word is stored (1 yes, 16 no).
struct FrageFall {
    const char* name;
    PtDate datum;
    const char* version;
    std::variant<benvar::JaNein::Paar32 SchenkStErklAlternative::*, benvar::JaNein::Paar16 SchenkStErklAlternative::*> antwort;
    int vorher;
    int ja, nein;
    bool klickJa;
    int anlage;  // 0 none, 1 land value, 2 farm, 3 share valuation
    double SchenkStErklAlternative::*wert;
    double betrag;
    int danach;
    const char* meldung;  // empty: none
};
const FrageFall kFragen[] = {
    {"grund_nein_mit_anlage", PtDate(2008, 6, 1), "", &SchenkStErklAlternative::m_GVInland, 1, F::GVInlandJa, F::GVInlandNein, false, 1,
     nullptr, 0, 1, "Es sind noch Anlagen Grundstückswert vorhanden!"},
    {"grund_nein_ohne_anlage", PtDate(2008, 6, 1), "", &SchenkStErklAlternative::m_GVInland, 1, F::GVInlandJa, F::GVInlandNein, false, 0,
     nullptr, 0, 16, ""},
    {"lafo_nein_mit_anlage", PtDate(2008, 6, 1), "", &SchenkStErklAlternative::m_LaFoInland, 1, F::LaFoInlandJa, F::LaFoInlandNein, false,
     2, nullptr, 0, 1, "Es sind noch Anlagen land- und forstwirtschaftlicher Grundbesitzwert vorhanden!"},
    {"anteile_nein_mit_anlage", PtDate(2008, 6, 1), "", &SchenkStErklAlternative::m_KapAnteil, 1, F::KapAnteilJa, F::KapAnteilNein, false,
     3, nullptr, 0, 1, "Es sind noch Anlagen Anteilsbewertung vorhanden!"},
    {"lafo_ausland_nein_2009", PtDate(2013, 3, 1), "3.0.0.0", &SchenkStErklAlternative::m_LaFoAusland, 1, F::LaFoAuslandJa,
     F::LaFoAuslandNein, false, 0, &SchenkStErklAlternative::m_LaFoWertDrittstaaten, 100, 1,
     "Es sind noch Anlagen land- und forstwirtschaftlicher Grundbesitzwert vorhanden!"},
    {"lafo_ausland_nein_alt", PtDate(2008, 6, 1), "", &SchenkStErklAlternative::m_LaFoAusland, 1, F::LaFoAuslandJa, F::LaFoAuslandNein,
     false, 0, &SchenkStErklAlternative::m_LaFoWertDrittstaaten, 100, 16, ""},
    {"buchwert_ja", PtDate(2008, 6, 1), "", &SchenkStErklAlternative::m_Buchwertklausel, 16, F::BuchwertJa, F::BuchwertNein, true, 0,
     nullptr, 0, 1, ""},
};

TEST_F(PalvornSt1SeitenTest, Page2QuestionsRefusedWhileAnnexesExist) {
    for (const FrageFall& c : kFragen) {
        SCOPED_TRACE(c.name);
        Alt()->m_SchenkungsDatum = c.datum;
        Alt()->m_Version = c.version;
        std::visit([&](auto a) { kvtest::Setze(Alt()->*a, c.vorher); }, c.antwort);
        if (c.wert) Alt()->*c.wert = c.betrag;
        if (c.anlage == 1) {
            ASSERT_NE(Alt()->m_objSetERBSNKBBW2.AddNew(), nullptr);
        }
        if (c.anlage == 2) {
            ASSERT_NE(Alt()->m_objSetERBSNKBBW20.AddNew(), nullptr);
        }
        if (c.anlage == 3) {
            ASSERT_NE(Alt()->m_objSetERBSNKSt18.AddNew(), nullptr);
        }
        CPalvornSt1Fenster* f = Oeffne();
        ASSERT_NE(f, nullptr);
        Seite(f, 2);
        auto* box = Feld<QCheckBox>(f, c.klickJa ? c.ja : c.nein);
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(box->isEnabled());
        m_Ui.m_Shown.clear();
        box->setFocus();
        Taste(Qt::Key_Space);
        EXPECT_EQ(std::visit([&](auto a) { return kvtest::Wort(Alt()->*a); }, c.antwort), c.danach);
        if (*c.meldung) {
            ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
            EXPECT_EQ(m_Ui.m_Shown[0], c.meldung);
            EXPECT_FALSE(box->isChecked());
        } else {
            EXPECT_TRUE(m_Ui.m_Shown.empty());
            EXPECT_TRUE(box->isChecked());
            EXPECT_FALSE(box->isEnabled());  // the answered box is locked; the other changes it
        }
        // Stored and read back, the answer is what the boxes show.
        Taste(Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(std::visit([&](auto a) { return kvtest::Wort(Alt()->*a); }, c.antwort), c.danach);
        Mdi().m_Mdi.closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The next case starts without the annexes of this one.
        for (auto* set : {static_cast<MapSet*>(&Alt()->m_objSetERBSNKBBW2), static_cast<MapSet*>(&Alt()->m_objSetERBSNKBBW20),
                          static_cast<MapSet*>(&Alt()->m_objSetERBSNKSt18)})
            while (set->GetNum() > 0) {
                MapBase* m = nullptr;
                set->baseGet(m, 0);
                set->baseUnget(m);
                ASSERT_EQ(set->Delete(), 0);
            }
        if (c.wert) Alt()->*c.wert = 0;
    }
}

// The declaration's tax office typed on page 1 and the item left: digits search by number, other
// text by the exact name; when not exactly one office is found the item shows the office kept
// and the choice opens with the typed text as its search (where the user picks, or cancels).
int s_FAZeile = -1, s_FAOffen = 0;
std::vector<std::string> s_FAZeilen;
void FAWahl(CModalTarget& t) {
    auto* d = dynamic_cast<CSteuerFinanzamtAuswahlDlg*>(&t);
    if (!d) return;
    ++s_FAOffen;
    s_FAZeilen = d->GetZeilen();
    if (s_FAZeile < 0) return;
    d->ChooseItem(FormIds::FAWAHL::Liste, s_FAZeile);
    d->OnCommand(IDOK);
}

TEST_F(PalvornSt1SeitenTest, TaxOfficeTypedFoundOrChosen) {
    auto amt = [this](const char* nr, const char* name) {
        auto* fa = new Finanzamt(m_pDb.get());
        fa->setFinanzamtsNummer(nr);
        AdressName* n = fa->GetOrCreateAdressName();
        n->m_Name1 = name;
        ASSERT_EQ(fa->Store(), 0);
        dolmar::Release(n);
    };
    amt("2166", "Finanzamt Nord");
    amt("2167", "Finanzamt Ost");
    amt("3001", "Doppelt");
    amt("3002", "Doppelt");
    m_Ui.m_OnModal = FAWahl;
    const struct {
        const char* getippt;
        int zeile;  // row picked in the choice; -1 cancels
        const char *finanzamt, *id;
        int offen;
        std::vector<std::string> wahl;
    } faelle[] = {
        {"2166", -1, "Finanzamt Nord", "2166", 0, {}},
        {"Finanzamt Ost", -1, "Finanzamt Ost", "2167", 0, {}},
        {"Doppelt", 1, "Doppelt", "3002", 1, {"3001  Doppelt", "3002  Doppelt"}},
        {"2168", -1, "Doppelt", "3002", 1, {"2166  Finanzamt Nord", "2167  Finanzamt Ost", "3001  Doppelt", "3002  Doppelt"}},
    };
    Alt()->m_SchenkungsDatum = PtDate(2013, 3, 1);
    CPalvornSt1Fenster* f = Oeffne();
    ASSERT_NE(f, nullptr);
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.getippt);
        s_FAZeile = c.zeile;
        s_FAOffen = 0;
        s_FAZeilen.clear();
        Tippe(Feld<QLineEdit>(f, F::Finanzamt), c.getippt);
        EXPECT_EQ(Alt()->m_Finanzamt.Str(), c.finanzamt);
        EXPECT_EQ(Alt()->m_FinanzamtID.Str(), c.id);
        EXPECT_EQ(Feld<QLineEdit>(f, F::Finanzamt)->text().toStdString(), c.finanzamt);
        EXPECT_EQ(s_FAOffen, c.offen);
        EXPECT_EQ(s_FAZeilen, c.wahl);
    }
}

// Leaving a count item: typed text marks it as typed; emptied, it shows the annexes' number
// again. Leaving the business value: the computed 1.000,0005 typed as 1.000,00 differs by
// 0,0005 (< 0,001: not typed), as 1.000,01 by 0,0095 (typed).
TEST_F(PalvornSt1SeitenTest, Page2CountsAndValuesLeftByKeyboard) {
    Alt()->m_SchenkungsDatum = PtDate(2013, 3, 1);
    Alt()->m_Version = "3.0.0.0";
    Alt()->m_BVInlandAnzahl = 1;
    Alt()->m_BVWertInland = 1000.0005;
    ASSERT_NE(Alt()->m_objSetERBSNKBBW2.AddNew(), nullptr);
    CPalvornSt1Fenster* f = Oeffne();
    ASSERT_NE(f, nullptr);
    Seite(f, 2);
    Tippe(Feld<QLineEdit>(f, F::GVAnzahl), "3");
    EXPECT_EQ(St1()->m_bManuellGVInlandAnzahl, 1);
    Feld<QLineEdit>(f, F::GVAnzahl)->setFocus();
    Feld<QLineEdit>(f, F::GVAnzahl)->selectAll();
    Taste(Qt::Key_Delete);
    Taste(Qt::Key_Tab);
    EXPECT_EQ(St1()->m_bManuellGVInlandAnzahl, 0);
    EXPECT_EQ(Text(f, F::GVAnzahl), "1");
    ASSERT_TRUE(Feld<QLineEdit>(f, F::BVWert)->isEnabled());
    Tippe(Feld<QLineEdit>(f, F::BVWert), "1.000,00");
    EXPECT_EQ(St1()->m_bManuellBVInlandWert, 0);
    Tippe(Feld<QLineEdit>(f, F::BVWert), "1.000,01");
    EXPECT_EQ(St1()->m_bManuellBVInlandWert, 1);
}

// Page 3: one capital claim (debtor, nominal 10.000, rate 3,5 %) on its line; three insurances
// give "siehe Anlageblatt" and the total 1.000 + 2.000 + 3.000 = 6.000 in the row and below;
// household goods typed as 15.000 become the asset line "Hausrat", 0 removes it again.
TEST_F(PalvornSt1SeitenTest, Page3ListsAndAssetGroups) {
    Alt()->m_SchenkungsDatum = PtDate(2013, 3, 1);
    Alt()->m_Version = "3.7.91.0";
    ERBSNKKapFord* k = Alt()->m_objSetKapForderungen.AddNew();
    ASSERT_NE(k, nullptr);
    k->m_Bezeichnung = "Darlehen";
    k->m_Schuldnername = "Meier";
    k->m_Nennbetrag = 10000;
    k->m_Zinssatz = 3.5;
    k->m_Wert = 10000;
    for (double w : {1000.0, 2000.0, 3000.0}) {
        ERBSNKAktie* a = Alt()->m_objSetVersicherungen.AddNew();
        ASSERT_NE(a, nullptr);
        a->m_Name = "Police";
        a->m_Wert = w;
    }
    CPalvornSt1Fenster* f = Oeffne();
    ASSERT_NE(f, nullptr);
    Seite(f, 3);
    EXPECT_EQ(Text(f, F::KapFordName), "Darlehen");
    EXPECT_EQ(Text(f, F::KapFordInstitut), "Meier, 10.000, 3,50%");
    EXPECT_EQ(Text(f, F::KapFordWert), "10.000,00");
    EXPECT_EQ(Marke(f, F::KapFordJa), 1);
    EXPECT_EQ(Text(f, F::VersicherungName), "siehe Anlageblatt");
    EXPECT_EQ(Text(f, F::VersicherungWert), "6.000,00");
    EXPECT_EQ(Text(f, F::VersicherungSumme), "6.000,00");
    EXPECT_EQ(Text(f, F::BausparWert), "0,00");
    Tippe(Feld<QLineEdit>(f, F::HausratWert), "15.000");
    EXPECT_EQ(Marke(f, F::HausratJa), 1);
    EXPECT_EQ(Marke(f, F::HausratNein), 0);
    f = SpeichernUndNeuOeffnen(f);
    ASSERT_NE(f, nullptr);
    EXPECT_DOUBLE_EQ(Zeile(St1()->m_odHausrat), 15000);
    EXPECT_EQ(St1()->m_odHausrat.Fetch()->m_Bezeichnung.Str(), "Hausrat");
    Seite(f, 3);
    EXPECT_EQ(Feld<QLineEdit>(f, F::HausratWert)->text(), QString("15.000,00"));
    Tippe(Feld<QLineEdit>(f, F::HausratWert), "0");
    Taste(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(St1()->m_odHausrat.Fetch());
}

// Page 4: two earlier gifts on the 2012 form, the second with the election under § 2 Abs. 3
// ErbStG (marker 94 + row index 1 = "95"), the first valued 12.345; the family home of 300.000
// and a second other exemption of 0 (only the first shows); the tax-advice costs typed as 1.200
// become a line, typed 0 it goes and the no box is marked.
// An asset line of the main return that cannot be read says so where the form shows its value
// instead of showing none, and its pair says neither yes nor no (the damaged database is then
// read only): an asset group on page 3, the tax-advice costs on page 4 of the 2012 form.
struct NichtLesbarFall {
    const char* name;
    int seite, feld, ja, nein;
};
const NichtLesbarFall kNichtLesbar[] = {
    {"Hausrat", 3, F::HausratWert, F::HausratJa, F::HausratNein},
    {"Steuerberatung", 4, F::Steuerberatungskosten, F::BeratungJa, F::BeratungNein},
};

TEST_F(PalvornSt1SeitenTest, UnreadableAssetLineSaysSo) {
    for (const NichtLesbarFall& c : kNichtLesbar) {
        SCOPED_TRACE(c.name);
        kvtest::ScopedFaultyStorage faults;
        Mdi().m_Mdi.closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        CloseApp();
        CloseDb();
        OpenDb();
        PalvornSkript::s_Aktion = Wahl::ErsteZeile;
        Activated();
        m_pApp->SetHost(&Mdi());
        Alt()->m_SchenkungsDatum = PtDate(2013, 3, 1);
        Alt()->m_Version = "3.7.91.0";
        CPalvornSt1Fenster* f = Oeffne();
        ASSERT_NE(f, nullptr);
        Seite(f, c.seite);
        Tippe(Feld<QLineEdit>(f, c.feld), "1.500");
        Taste(Qt::Key_S, Qt::ControlModifier);
        PtOid oid{};
        if (c.seite == 3) {
            auto zeile = St1()->m_odHausrat.Fetch();
            ASSERT_TRUE(zeile);
            oid = zeile->GetObject()->GetOid();
        } else {
            auto zeile = St1()->m_objSetSteuerberatung.Fetch(0);
            ASSERT_TRUE(zeile);
            oid = zeile->GetObject()->GetOid();
        }
        ASSERT_EQ(m_pApp->DoProjektSpeichern(true), 0);
        Mdi().m_Mdi.closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        CloseApp();
        CloseDb();
        faults.FailRecord(oid, kOdbDamaged);
        OpenDb();
        PalvornSkript::s_Aktion = Wahl::ErsteZeile;
        Activated();
        m_pApp->SetHost(&Mdi());
        f = Oeffne();
        ASSERT_NE(f, nullptr);
        Seite(f, c.seite);
        EXPECT_EQ(Text(f, c.feld), "nicht lesbar");
        EXPECT_EQ(Marke(f, c.ja), 0);
        EXPECT_EQ(Marke(f, c.nein), 0);
        Mdi().m_Mdi.closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        CloseApp();
        CloseDb();
        faults.Clear();
        OpenDb();
        PalvornSkript::s_Aktion = Wahl::ErsteZeile;
        Activated();
        m_pApp->SetHost(&Mdi());
    }
}

TEST_F(PalvornSt1SeitenTest, Page4EarlierGiftsExemptionsAndCosts) {
    Alt()->m_SchenkungsDatum = PtDate(2013, 3, 1);
    Alt()->m_Version = "3.7.91.0";
    for (int i = 0; i < 2; ++i) {
        ERBSNKVorschenk* v = Alt()->m_objSetERBSNKVorschenk.AddNew();
        ASSERT_NE(v, nullptr);
        v->m_Bezeichnung = i == 0 ? "Wertpapiere" : "Grundstück";
        v->m_Erwerb = PtDate(2010 + i, 5, 1);
        v->m_Steuerwert = i == 0 ? 12345 : 0;
        kvtest::Setze(v->m_AntragP2Abs3, i == 0 ? 0 : 1);
    }
    kvtest::Setze(Alt()->m_bFamilienwohnheim, 1);
    Alt()->m_Familienwohnheim = 300000;
    kvtest::Setze(Alt()->m_bSonstigeBefreiungen, 1);
    Alt()->m_SonstigeBefreiung1Text = "Kulturgut";
    Alt()->m_SonstigeBefreiung1 = 5000;
    Alt()->m_SonstigeBefreiung2Text = "Rest";
    Alt()->m_SonstigeBefreiung2 = 0;
    CPalvornSt1Fenster* f = Oeffne();
    ASSERT_NE(f, nullptr);
    Seite(f, 4);
    EXPECT_EQ(Text(f, F::Vor1Bezeichnung), "Wertpapiere");
    EXPECT_EQ(Text(f, F::Vor1Datum), "01.05.2010");
    EXPECT_EQ(Text(f, F::Vor1Wert), "12.345 €");
    EXPECT_EQ(Text(f, F::Vor2Bezeichnung), "Grundstück");
    EXPECT_EQ(Text(f, F::Vor2Wert), "");
    EXPECT_EQ(Text(f, F::Vor3Bezeichnung), "");
    EXPECT_EQ(Text(f, F::Antragsmarke1), "95");
    EXPECT_EQ(Marke(f, F::AntragJa), 1);
    EXPECT_EQ(Marke(f, F::AntragNein), 0);
    EXPECT_EQ(Text(f, F::Befreiung1), "Erwerb gem. § 13 Abs. 1 Nr. 4a ErbStG (Familienwohnheim)  Wert: 300.000");
    EXPECT_EQ(Text(f, F::Befreiung2), "Kulturgut  Wert: 5.000");
    EXPECT_EQ(Text(f, F::Befreiung3), "");
    Tippe(Feld<QLineEdit>(f, F::Steuerberatungskosten), "1.200");
    EXPECT_EQ(Marke(f, F::BeratungJa), 1);
    f = SpeichernUndNeuOeffnen(f);
    ASSERT_NE(f, nullptr);
    auto b = St1()->m_objSetSteuerberatung.Fetch(0);
    ASSERT_TRUE(b);
    EXPECT_DOUBLE_EQ(b->m_Wert, 1200);
    b.Reset();
    Seite(f, 4);
    Tippe(Feld<QLineEdit>(f, F::Steuerberatungskosten), "0");
    EXPECT_EQ(Marke(f, F::BeratungNein), 1);
    Taste(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(St1()->m_objSetSteuerberatung.Fetch(0));
}

// Page 4 on the older form: four earlier gifts overflow the three rows; four exemption flags
// overflow the three lines.
TEST_F(PalvornSt1SeitenTest, Page4OverflowOnTheOlderForm) {
    Alt()->m_SchenkungsDatum = PtDate(2008, 6, 1);
    for (int i = 0; i < 4; ++i) {
        ERBSNKVorschenk* v = Alt()->m_objSetERBSNKVorschenk.AddNew();
        ASSERT_NE(v, nullptr);
        v->m_Bezeichnung = "Vorschenkung";
        v->m_Steuerwert = 1000;
    }
    kvtest::Setze(Alt()->m_bFamilienwohnheim, 1);
    kvtest::Setze(Alt()->m_bPflege, 1);
    kvtest::Setze(Alt()->m_bUnterhaltAusbildung, 1);
    kvtest::Setze(Alt()->m_bGelegenheitsgeschenke, 1);
    CPalvornSt1Fenster* f = Oeffne();
    ASSERT_NE(f, nullptr);
    Seite(f, 4);
    EXPECT_EQ(Text(f, F::Vor1Bezeichnung), "siehe Anlageblatt");
    EXPECT_EQ(Text(f, F::Vor1Wert), "");
    EXPECT_EQ(Text(f, F::Vor3Bezeichnung), "");
    EXPECT_EQ(f->Ansicht().FindItem(F::Vor4Bezeichnung), nullptr);
    EXPECT_EQ(Text(f, F::Befreiung1), "siehe Anlageblatt");
    EXPECT_EQ(Text(f, F::Befreiung2), "");
}

// The host's form print: the main return is the first form the gift module registers; counted
// without a printer it has one entry, printed it gives its four pages with the values of the
// gift and the footer, without a window. An index not registered is an error, not a crash.
TEST_F(PalvornSt1SeitenTest, FormPrintGivesTheMainReturnWithItsValues) {
    Alt()->m_SchenkungsDatum = PtDate(2013, 3, 1);
    Alt()->m_Version = "3.7.91.0";
    Alt()->m_Aktenzeichen = "SchSt 12/345";
    Alt()->m_VerwandVerhaeltnis = 1;
    Alt()->m_EBVName = "Kanzlei Sorgfalt";
    ERBSNKWkBezuege* b = Alt()->m_objSetLeistAuflagen.AddNew();
    ASSERT_NE(b, nullptr);
    b->m_Bezeichnung = "Rentenzahlung";
    ASSERT_GE(m_pApp->GetFormularAnzahl(), 2);
    std::string fehler;
    EXPECT_EQ(m_pApp->DruckeFormular(0, nullptr, fehler), 1) << fehler;
    const std::string pdf = m_Dir + "/formulardruck.pdf";
    PrinterInfo ziel;
    ziel.m_PdfDatei = pdf;
    ASSERT_EQ(m_pApp->DruckeFormular(0, &ziel, fehler), 1) << fehler;
    EXPECT_EQ(PdfInfo(pdf, "Pages:"), "4");
    const std::string s1 = PdfText(pdf, 1), s4 = PdfText(pdf, 4);
    for (const char* t :
         {"Schenkungsteuererklärung – Seite 1", "SchSt 12/345", "Kind / Stiefkind", "Kanzlei Sorgfalt", "Kein amtlicher Vordruck"})
        EXPECT_NE(s1.find(t), std::string::npos) << t << "\n" << s1;
    EXPECT_NE(s4.find("Rentenzahlung"), std::string::npos) << s4;
    EXPECT_EQ(m_pApp->DruckeFormular(99, &ziel, fehler), -1);
    EXPECT_EQ(fehler, "Das Formular 99 ist nicht angemeldet.");
}

// Every id the view binds is an item of each of the three form files that carries its page.
TEST(PalvornSt1Formulare, EveryBoundIdIsOnEachLayout) {
    CNSetFormFolder(KV_FORMS_DIR);
    const int gemeinsam[] = {F::Finanzamt,      F::Aktenzeichen,  F::Schenkungsdatum, F::SchenkerStrasse, F::BeschenkterIdNr,
                             F::Verwandtschaft, F::Kontoinhaber,  F::EBVName,         F::Formulardatum,   F::TraegerDritter,
                             F::GVAnzahl,       F::AktienSumme,   F::BankSumme,       F::KapDrittJa,      F::VersicherungSumme,
                             F::BezugSumme,     F::VerbWert,      F::HausratWert,     F::LeistLaufzeit,   F::NutzGeburt2,
                             F::Vor3Wert,       F::Antragsmarke6, F::Befreiung3,      F::P25Nein,         F::GegenWert};
    for (const char* datei : {"*SNK_1.RRC", "*SNK09_1.RRC", "*SNK_MB12_1.RRC"}) {
        SCOPED_TRACE(datei);
        CNFormBase form;
        ASSERT_TRUE(form.LoadForm(datei)) << form.GetFormError();
        for (int id : gemeinsam) {
            // The shares in third countries exist from 2009 only.
            if (id == F::KapDrittJa && std::string(datei) == "*SNK_1.RRC") continue;
            EXPECT_NE(form.FindItem(id), nullptr) << id;
        }
        for (unsigned id : CPalvornSt1FormView::DialogButtons()) EXPECT_NE(form.FindItem(static_cast<int>(id)), nullptr) << id;
    }
    CNSetFormFolder("");
}

}  // namespace
