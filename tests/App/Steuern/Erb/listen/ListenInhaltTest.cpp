// What the lists read from small declarations made by hand: the estate lines with their list A
// and B, titles and cells; the persons with their roles; legacies, earlier gifts, the remarks
// and the debts of let residential land of one acquirer, with the one match of heirs to the
// acquirers of a separate determination.
#include "AuslaendischeERBSNKSt.h"
#include "ERBAnteil.h"
#include "ERBLaFo.h"
#include "ERBSNKAktie.h"
#include "ERBSNKBBW1.h"
#include "ERBSNKBBW2.h"
#include "ERBSNKErwerber.h"
#include "ERBSNKKapFord.h"
#include "ERBSNKWkBezuege.h"
#include "ERBSNKWkBezuegePerson.h"
#include "ERBVermoegensgegenstand.h"
#include "ERBVorschenk.h"
#include "GespeichertesWort.h"
#include "ListenFixture.h"
#include "Tabellentest.h"
#include "dervint/StrmFmt.h"
#include "dolmar/Dolmar.h"
#include "dolmar/Finanzamt.h"

namespace {

// The estate of the family table. Heirs: Roth (no first name) 1/2, Kern, Ida 1/2.
// Securities "Depot A" 1000 (estate), "Depot B" 2000 (contract in favour of third parties: its
// first share is Roth's), "Ohne Gegenstand" (no estate item: in neither list). A claim 5000 at
// 3.5 % worth 4800; benefits 1200/1000, 0/1000, 800/0 (annual value / maximum); a loan with an
// address and no creditor name; a farm; a tax debt.
class Familie : public ListenTest {
protected:
    void SetUp() override {
        ListenTest::SetUp();
        ERBStErklAlternative& a = *m_pAlt;
        a.m_Besteuerungszeitpunkt = PtDate(2012, 6, 30);
        quemcalc::NeuerErwerber(a, "Roth", "", 1, 2, 1);
        quemcalc::NeuerErwerber(a, "Kern", "Ida", 1, 2, 1);
        auto* aktie = quemcalc::NeueZeile(a, a.m_objSetERBAktien, "Depot A", 1000);
        ASSERT_NE(aktie, nullptr);
        ERBVermoegensgegenstand* dritter = quemcalc::NeueZeile(a, a.m_objSetERBAktien, "Depot B", 2000);
        ASSERT_NE(dritter, nullptr);
        auto* ohne = Neu<ERBSNKAktie>(a.m_objSetERBAktien);
        ohne->m_Name = "Ohne Gegenstand";
        ohne->m_Wert = 5;
        quemcalc::NeueZeile(a, a.m_objSetERBBankguthaben, "Konto 4711", 300);

        auto* kap = Neu<ERBSNKKapFord>(a.m_objSetERBKapFord);
        kap->m_Bezeichnung = "Darlehen an Neffen";
        kap->m_Schuldnername = "Neffe";
        kap->m_Nennbetrag = 5000;
        kap->m_Zinssatz = 3.5;
        kap->m_Wert = 4800;
        kap->m_odERBVermoegensgegenstand.SetReference(quemcalc::NeuerGegenstand(a, "Kapitalforderung", 4800));

        const double werte[][2] = {{1200, 1000}, {0, 1000}, {800, 0}};
        for (const auto& w : werte) {
            auto* b = Neu<ERBSNKWkBezuege>(a.m_objSetERBWkBezuege);
            b->m_Bezeichnung = "Rente " + StrmFmt(w[0], 1, 0);
            b->m_Schuldner = "Versicherung";
            b->m_wLaufzeit.Setze(ERBSNKWkBezuege::kImmerwaehrend);
            b->m_JahreswertManuell = w[0];
            b->m_Maximalwert = w[1];
        }
        auto* darlehen = Neu<ERBSNKKapFord>(a.m_objSetERBDarlehen);
        darlehen->m_Bezeichnung = "Hypothek";
        darlehen->m_Anschrift = "Hauptstr. 1, 04109 Leipzig";
        darlehen->m_Wert = 90000;
        auto* lafo = Neu<ERBLaFo>(a.m_objSetERBLaFo);
        lafo->m_LageInland = "Hof am See";
        lafo->m_Finanzamt = "Kusel";
        lafo->m_Aktenzeichen = "12/345";
        lafo->m_GemeinerWertSelbstermittelt = 250000;
        quemcalc::NeueZeile(a, a.m_objSetERBSteuerschulden, "Finanzamt Kusel", 640);
        quemcalc::VerteileAlle(a);
        // Marked after the distribution, so that the item keeps the heirs' shares: its first
        // share is Roth's.
        dritter->m_bVertragZugDritter = 1;
    }
};

struct ZellFall {
    const char* name;
    int id, teil, zeile;
    const char* zelle;
    const char* erwartet;
};

class FamilieZellen : public Familie, public ::testing::WithParamInterface<ZellFall> {};

KV_TEST_P(FamilieZellen, RowCell) {
    const ZellFall& c = GetParam();
    const ListenInhalt l = Lies(c.id);
    ASSERT_LT(static_cast<size_t>(c.teil), l.m_Teile.size());
    const ListenTeil& t = l.m_Teile[static_cast<size_t>(c.teil)];
    if (std::string(c.zelle).rfind("Titel", 0) == 0) {
        EXPECT_EQ(Titel(t, c.zelle), c.erwartet);
        return;
    }
    if (c.zeile < 0) {  // the number of rows
        EXPECT_EQ(std::to_string(t.m_Zeilen.size()), c.erwartet);
        return;
    }
    ASSERT_LT(static_cast<size_t>(c.zeile), t.m_Zeilen.size());
    EXPECT_EQ(Zelle(t.m_Zeilen[static_cast<size_t>(c.zeile)], c.zelle), c.erwartet);
}

KV_INSTANTIATE_TEST_SUITE_P(
    Faelle, FamilieZellen,
    kvtest::Values(
        // securities: A holds the estate's line, B the contract with its beneficiary; the line
        // without estate item is in neither
        ZellFall{"AktienAZeilen", 3, 0, -1, "", "1"}, ZellFall{"AktienBZeilen", 3, 1, -1, "", "1"},
        ZellFall{"AktienA", 3, 0, 0, "Spalte 1", "Depot A"}, ZellFall{"AktienAWert", 3, 0, 0, "Spalte 4", "1.000"},
        ZellFall{"AktienB", 3, 1, 0, "Spalte 1", "Depot B"},
        // the beneficiary without first name: the surname alone, no comma
        ZellFall{"Beguenstigter", 3, 1, 0, "Spalte 3", "Roth"},
        ZellFall{"AktienTitelA", 3, 0, 0, "Titel 1",
                 "Aufstellung der zum Nachlass gehörenden Wertpapiere, anderen Anteile und dergleichen"},
        ZellFall{"AktienTitelA4", 3, 0, 0, "Titel 4", "BIC"}, ZellFall{"AktienTitelB", 3, 1, 0, "Titel 1", "Verträge zugunsten Dritter"},
        ZellFall{"AktienTitelB5", 3, 1, 0, "Titel 5", "Name des Begünstigten"},
        ZellFall{"BankTitelA", 4, 0, 0, "Titel 1", "Aufstellung der zum Nachlass gehörenden Guthaben bei Geldinstituten"},
        ZellFall{"BankTitelB", 4, 1, 0, "Titel 1", "Vertrag zugunsten Dritter"}, ZellFall{"BankOhneTitel5", 4, 1, 0, "Titel 5", "<keine>"},
        ZellFall{"Bank", 4, 0, 0, "Spalte 1", "Konto 4711"}, ZellFall{"KapTitel", 7, 0, 0, "Titel 3", "Name des Schuldners"},
        ZellFall{"KapNenn", 7, 0, 0, "Spalte 1a", "5.000"}, ZellFall{"KapZins", 7, 0, 0, "Spalte 1b", "3,50"},
        ZellFall{"KapSchuldner", 7, 0, 0, "Spalte 2", "Neffe"}, ZellFall{"KapWert", 7, 0, 0, "Spalte 4", "4.800"},
        // the annual value is capped at the maximum, which also stands in for a missing value
        ZellFall{"Jahreswert1200Max1000", 12, 0, 0, "Spalte 4", "1.000"}, ZellFall{"Jahreswert0Max1000", 12, 0, 1, "Spalte 4", "1.000"},
        ZellFall{"Jahreswert800Max0", 12, 0, 2, "Spalte 4", "800"}, ZellFall{"Laufzeit", 12, 0, 0, "Spalte 3", "immer während"},
        ZellFall{"BezuegeTitel4", 12, 0, 0, "Titel 4", "Jahreswert"},
        // a creditor without name: a line break, then the address
        ZellFall{"DarlehenAnschrift", 15, 0, 0, "Spalte 2", "\nHauptstr. 1, 04109 Leipzig"},
        ZellFall{"DarlehenTitel", 15, 0, 0, "Titel 1", "Aufstellung der zum Nachlass gehörenden Darlehensschulden"},
        ZellFall{"LaFo", 2, 0, 0, "Spalte 2a", "Kusel"}, ZellFall{"LaFoWert", 2, 0, 0, "Spalte 4", "250.000"},
        ZellFall{"Steuerschuld", 16, 0, 0, "Spalte 1", "Finanzamt Kusel"}, ZellFall{"SteuerschuldTitel", 16, 0, 0, "Titel 2", "Finanzamt"}),
    [](const auto& i) { return std::string(i.param.name); });

// Roles of the persons involved: three heirs of 1/3. Kern's share of the house is the quota
// (33.333… %, within the tolerance of 0.001 points: no legacy); Roth's share is 50 % (a legacy);
// Lenz also claims a compulsory portion.
TEST_F(ListenTest, RolesOfThePersonsInvolved) {
    ERBStErklAlternative& a = *m_pAlt;
    ERBErben* kern = quemcalc::NeuerErwerber(a, "Kern", "Ida", 1, 3, 0);
    ERBErben* roth = quemcalc::NeuerErwerber(a, "Roth", "Udo", 1, 3, 1);
    ERBErben* lenz = quemcalc::NeuerErwerber(a, "Lenz", "", 1, 3, 1);
    kern->m_Strasse = "Ring 2";
    kern->m_PLZ = "04109";
    kern->m_Ort = "Leipzig";
    lenz->m_ErwerbPflichtteil = 12000;
    quemcalc::NeuerGegenstand(a, "Haus", 300000);
    quemcalc::VerteileAlle(a);
    {
        auto anteil = roth->m_objSetERBAnteil.Fetch(0);
        ASSERT_TRUE(anteil);
        anteil->m_Anteilprozent = 50;
    }
    const ListenInhalt l = Lies(1);
    ASSERT_EQ(l.m_Teile[0].m_Zeilen.size(), 3u);
    const auto& z = l.m_Teile[0].m_Zeilen;
    EXPECT_EQ(Zelle(z[0], "Spalte 3"), "Erbe\n");
    EXPECT_EQ(Zelle(z[1], "Spalte 3"), "Erbe\nVermächtnis\n");
    EXPECT_EQ(Zelle(z[2], "Spalte 3"), "Erbe\nPflichtteil");
    EXPECT_EQ(Zelle(z[0], "Spalte 1"), "Kern, Ida\nRing 2\n04109 Leipzig");
    EXPECT_EQ(Zelle(z[0], "Spalte 2"), "Ehegatte");
    EXPECT_EQ(Zelle(z[2], "Spalte 0"), "3");
    EXPECT_EQ(Zelle(z[0], "Spalte 4"), "33,33");
}

// Legacies: a share of an item whose name begins with a liability prefix counts negative.
TEST_F(ListenTest, LegacyOfALiabilityIsNegative) {
    ERBStErklAlternative& a = *m_pAlt;
    quemcalc::NeuerErwerber(a, "Kern", "Ida", 1, 1, 0);
    quemcalc::NeuerGegenstand(a, "Erbfallkosten Notar", 900);
    quemcalc::NeuerGegenstand(a, "Gemälde", 4000);
    quemcalc::VerteileAlle(a);
    int n = 0;
    a.m_objSetERBVermoegensgegenstand.ForEach([&](ERBVermoegensgegenstand& g) {
        g.m_objSetERBAnteil.ForEach([&](ERBAnteil& s) {
            s.m_SonstigerErwerb = s.m_Anteilwert;
            ++n;
        });
    });
    ASSERT_GE(n, 2);
    const ListenInhalt l = Lies(19);
    double summe = 0;
    std::vector<std::string> werte;
    for (const ListenZeile& z : l.m_Teile[0].m_Zeilen)
        if (Zelle(z, "Spalte 2") == "Erbfallkosten Notar" || Zelle(z, "Spalte 2") == "Gemälde") {
            werte.push_back(Zelle(z, "Spalte 3"));
            summe += z.m_dWert;
        }
    EXPECT_EQ(werte, (std::vector<std::string>{"-900", "4.000"}));
    EXPECT_DOUBLE_EQ(summe, 3100);  // 4000 - 900
}

// Earlier gifts to the acquirer: another acquirer's gift is left out; with its tax office known
// the office's name and the formatted number, without it both empty.
TEST_F(ListenTest, EarlierGiftsWithAndWithoutTheirTaxOffice) {
    ERBStErklAlternative& a = *m_pAlt;
    ERBErben* kern = quemcalc::NeuerErwerber(a, "Kern", "Ida", 1, 2, 0);
    ERBErben* roth = quemcalc::NeuerErwerber(a, "Roth", "", 1, 2, 1);
    auto* amt = new Finanzamt(m_pDb.get());
    amt->setFinanzamtsNummer("2166");
    amt->SetSteuerNrFormat("999/999/99999");
    AdressName* n = amt->GetOrCreateAdressName();
    n->m_Name1 = "Finanzamt Kusel";
    ASSERT_EQ(amt->Store(), 0);
    dolmar::Release(n);
    dolmar::Release(amt);
    struct Gabe {
        ERBErben* an;
        const char* bez;
        const char* amt;
        double wert;
    } gaben[] = {{kern, "Geld", "2166", 10000}, {kern, "Auto", "9999", 5000}, {roth, "Uhr", "2166", 700}};
    for (const Gabe& g : gaben) {
        auto* v = Neu<ERBVorschenk>(a.m_objSetERBVorschenk);
        v->m_Bezeichnung = g.bez;
        v->m_FinanzamtID = g.amt;
        v->m_Aktenzeichen = "12345678901";
        v->m_Steuerwert = g.wert;
        v->m_Erwerb = PtDate(2019, 6, 1);
        v->m_odERBErben.SetReference(g.an);
    }
    const ListenInhalt l = Lies(31, 0);
    ASSERT_EQ(l.m_Teile[0].m_Zeilen.size(), 2u);
    const auto& z = l.m_Teile[0].m_Zeilen;
    EXPECT_EQ(Zelle(z[0], "Spalte 1"), "Kern, Ida");  // no street, no town: one line
    EXPECT_EQ(Zelle(z[0], "Spalte 4"), "Finanzamt Kusel");
    EXPECT_EQ(Zelle(z[0], "Spalte 4a"), "123/456/78901");
    EXPECT_EQ(Zelle(z[0], "Spalte 2a"), "01.06.2019");
    EXPECT_EQ(Zelle(z[1], "Spalte 4"), "");
    EXPECT_EQ(Zelle(z[1], "Spalte 4a"), "");
    EXPECT_DOUBLE_EQ(z[0].m_dWert + z[1].m_dWert, 15000);  // 10000 + 5000, not Roth's 700
    EXPECT_EQ(Lies(21).m_Teile[0].m_Zeilen.size(), 3u);
}

// The lists of separately borne items: the kind chooses set and title.
TEST_F(ListenTest, KindsThreeAndTwoChooseSetAndTitle) {
    ERBStErklAlternative& a = *m_pAlt;
    ERBErben* e = quemcalc::NeuerErwerber(a, "Kern", "Ida", 1, 1, 0);
    Neu<ERBSNKAktie>(e->m_objSetERBErbfallkosten)->m_Name = "Notar";
    Neu<ERBSNKAktie>(e->m_objSetERBErbfallkostenSonst)->m_Name = "Gutachten";
    const ListenInhalt drei = Lies(26, 0), zwei = Lies(30, 0);
    EXPECT_EQ(Titel(drei.m_Teile[0], "Titel 1"), "Aufstellung der gesondert zu tragenden Erbfallkosten, die den Erbanfall betreffen");
    EXPECT_EQ(Titel(zwei.m_Teile[0], "Titel 1"),
              "Aufstellung der gesondert zu tragenden Erbfallkosten, die den sonstigen Erwerb betreffen");
    ASSERT_EQ(drei.m_Teile[0].m_Zeilen.size(), 1u);
    ASSERT_EQ(zwei.m_Teile[0].m_Zeilen.size(), 1u);
    EXPECT_EQ(Zelle(drei.m_Teile[0].m_Zeilen[0], "Spalte 1"), "Notar");
    EXPECT_EQ(Zelle(zwei.m_Teile[0].m_Zeilen[0], "Spalte 1"), "Gutachten");
}

// The remarks list: only the advance payment's text gives its row, its amount is not summed,
// and a note too long for a row is cut and marked.
TEST_F(ListenTest, RemarksRowsAndACutNote) {
    ERBStErklAlternative& a = *m_pAlt;
    ERBErben* e = quemcalc::NeuerErwerber(a, "Kern", "Ida", 1, 1, 0);
    e->m_VorauszahlungText = "Abschlag März";
    e->m_Notiz = std::string(1000, 'x');
    const ListenInhalt l = Lies(33, 0);
    ASSERT_EQ(l.m_Teile[0].m_Zeilen.size(), 2u);
    EXPECT_EQ(Zelle(l.m_Teile[0].m_Zeilen[0], "Spalte 1"), "Bereits entrichtete Steuer - Abschlag März");
    EXPECT_DOUBLE_EQ(l.m_Teile[0].m_Zeilen[0].m_dWert, 0);
    const std::string notiz = Zelle(l.m_Teile[0].m_Zeilen[1], "Spalte 1");
    EXPECT_LT(notiz.size(), 300u);
    EXPECT_NE(notiz.find("(gekürzt)"), std::string::npos);
    EXPECT_TRUE(l.m_bSummeLeer);
}

// The acquirer's applications with an amount: a row for each one marked, in the order of the
// annex, with its amount (0 too); an amount without its mark gives none.
TEST_F(ListenTest, MarkedApplicationsInTheAnnexOrder) {
    ERBStErklAlternative& a = *m_pAlt;
    ERBErben* e = quemcalc::NeuerErwerber(a, "Kern", "Ida", 1, 1, 0);
    kvtest::Setze(e->m_bRueckerwerb, 1);
    e->m_Rueckerwerb = 2500;
    kvtest::Setze(e->m_bErwerbP1969BGB, 1);
    kvtest::Setze(e->m_bZuwendungPflege, 0);
    e->m_ZuwendungPflege = 700;
    const ListenInhalt l = Lies(33, 0);
    std::vector<std::string> zeilen;
    for (const ListenZeile& z : l.m_Teile.at(0).m_Zeilen) zeilen.push_back(Zelle(z, "Spalte 1") + " | " + Zelle(z, "Spalte 2"));
    const std::vector<std::string> erwartet = {"Erwerb gem. § 1969 BGB, § 13 Abs. 1 Nr. 4 ErbStG | 0",
                                               "Rückerwerb gem. § 13 Abs. 1 Nr. 10 ErbStG | 2.500"};
    EXPECT_EQ(zeilen, erwartet);
}

// A benefit for life with one person and a minimum term names that person; the absent second
// person is never asked for.
TEST_F(ListenTest, DurationOfOnePersonWithMinimumTerm) {
    ERBStErklAlternative& a = *m_pAlt;
    a.m_Besteuerungszeitpunkt = PtDate(2012, 6, 30);
    auto* b = Neu<ERBSNKWkBezuege>(a.m_objSetERBWkBezuege);
    b->m_wLaufzeit.Setze(ERBSNKWkBezuege::kLebenslang);
    kvtest::Setze(b->m_bBezugsende, 1);
    kvtest::Setze(b->m_bMindestlaufzeit, 1);
    b->m_MindestlaufzeitBis = PtDate(2020, 12, 31);
    b->m_JahreswertManuell = 1200;
    auto* p = Neu<ERBSNKWkBezuegePerson>(b->m_objSetERBSNKWkBezuegePerson);
    p->m_Name = "Kern, Ida";
    p->m_Geburtstag = PtDate(1950, 1, 1);
    p->m_bGeschlecht = 1;
    EXPECT_EQ(LaufzeitText(*b, &a), "Tod von Kern, Ida, mindestens bis 31.12.2020");
    auto* ohne = Neu<ERBSNKWkBezuege>(a.m_objSetERBWkBezuege);
    ohne->m_wLaufzeit.Setze(ERBSNKWkBezuege::kLebenslang);
    kvtest::Setze(ohne->m_bHoechstlaufzeit, 1);
    ohne->m_HoechstlaufzeitBis = PtDate(2030, 1, 1);
    EXPECT_EQ(LaufzeitText(*ohne, &a), ", maximal bis 01.01.2030");
}

// Debts of let residential land: two heirs of one name each find their own row of the
// determination (by birthday), not the first of that name; a determination listing the same
// person twice stops the list with a hint instead of guessing.
TEST_F(ListenTest, LetLandDebtsFindTheHeirsOwnRow) {
    ERBStErklAlternative& a = *m_pAlt;
    ERBErben* alt = quemcalc::NeuerErwerber(a, "Kern", "Ida", 1, 2, 1);
    ERBErben* jung = quemcalc::NeuerErwerber(a, "Kern", "Ida", 1, 2, 1);
    alt->m_Geburtstag = PtDate(1950, 1, 1);
    jung->m_Geburtstag = PtDate(1990, 1, 1);
    auto* g = Neu<ERBSNKBBW2>(a.m_objSetERBBBW2);
    ASSERT_NE(g, nullptr);
    g->m_Ort = "Leipzig";
    g->m_Strasse = "Ring 2";
    ASSERT_NE(g->m_pobjERBSNKBBW1, nullptr);
    auto eintrag = [&](PtDate geb, double schulden) {
        auto* e = g->m_pobjERBSNKBBW1->m_objSetERBSNKErwerber.AddNew();
        e->m_Name = "Kern";
        e->m_Vorname = "Ida";
        e->m_Geburtstag = geb;
        e->m_P13cSchulden = schulden;
    };
    eintrag(PtDate(1990, 1, 1), 7000);  // the younger first: a match by name alone would swap the rows
    eintrag(PtDate(1950, 1, 1), 3000);
    const ListenInhalt l0 = Lies(82, 0), l1 = Lies(82, 1);
    ASSERT_EQ(l0.m_Teile[0].m_Zeilen.size(), 1u);
    ASSERT_EQ(l1.m_Teile[0].m_Zeilen.size(), 1u);
    EXPECT_EQ(Zelle(l0.m_Teile[0].m_Zeilen[0], "Spalte 2"), "3.000");
    EXPECT_EQ(Zelle(l1.m_Teile[0].m_Zeilen[0], "Spalte 2"), "7.000");
    EXPECT_EQ(Zelle(l0.m_Teile[0].m_Zeilen[0], "Spalte 1"), "Leipzig, Ring 2");

    eintrag(PtDate(1950, 1, 1), 1);
    ListenInhalt mehrdeutig;
    EXPECT_FALSE(SammleListe(82, m_pAlt, 0, mehrdeutig));
    EXPECT_NE(mehrdeutig.m_Fehler.find("mehrfach eingetragen"), std::string::npos) << mehrdeutig.m_Fehler;
}

}  // namespace
