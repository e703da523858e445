// Where a debt of the estate is tied, under the 2009 law (§ 10 Abs. 6 ErbStG, from 2025 § 10
// Abs. 6a): the connection typed on a liability ties it to favoured let land (code 2), to favoured
// business assets (code 1) or to exempt assets, the family home (code 3), whether or not its amount
// is typed again on the annex; an annex's debts are never more than the liabilities entered and
// never negative, and a disagreement is named; a loan that names the asset it burdens is tied to
// that asset and not spread over all (§ 10 Abs. 6 Satz 5 as of 29.12.2020, § 10 Abs. 6a Satz 3);
// a plot marked as family home in the return without the acquirer's family-home annex makes the
// result provisional. First the stage on its own, then whole computations worked by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "CalcTestSupport.h"
#include "ERBSNKBBW2.h"
#include "ERBSNKErwerber.h"
#include "ERBSNKKapFord.h"
#include "Faelle.h"
#include "GespeichertesWort.h"
#include "Schuldenbindung.h"
#include "Tabellentest.h"

namespace {

using quemcalc::Schuldbindung;

// ---- The stage --------------------------------------------------------------------------------

struct BindungFall {
    const char* name;
    double anlage, verbindlichkeiten, ohne;  // of the family home
    bool traeger;
    double gebunden;      // by hand
    const char* hinweis;  // part of the hint; "" none
};

const BindungFall kBindung[] = {
    // The loans typed "steuerfreiem Vermögen" tie themselves, no annex amount needed.
    {"NurVerbindlichkeiten", 0, 100000, 0, true, 100000, ""},
    {"GleicherBetrag", 100000, 100000, 0, true, 100000, ""},
    // The annex names less than the loans typed with the connection: the loans count.
    {"AnlageUnterVerbindlichkeiten", 50000, 100000, 0, true, 100000, "Es gilt der Zusammenhang der Verbindlichkeiten: 100.000 Euro"},
    // The annex names more: the rest is taken from those typed with no connection, as far as
    // there are any.
    {"AnlageAusOhneZusammenhang", 100000, 0, 100000, true, 100000, "Die übrigen 100.000 Euro werden den Verbindlichkeiten ohne"},
    {"AnlageTeilsGedeckt", 150000, 60000, 40000, true, 100000, "Berücksichtigt werden 100.000 Euro"},
    // No liability at all: the annex alone ties nothing.
    {"AnlageOhneVerbindlichkeiten", 600000, 0, 0, true, 0, "übersteigen die erfassten Nachlassverbindlichkeiten"},
    {"AnlageGroesstmoeglich", 999999999999.99, 0, 0, true, 0, "Berücksichtigt werden 0 Euro"},
    // A negative amount is no debt.
    {"AnlageNegativ", -100000, 0, 100000, true, 0, "sind negativ und bleiben unberücksichtigt"},
    // No family home applied for: the loans stay with the estate, named.
    {"OhneFamilienheim", 0, 100000, 0, false, 0, "kein nach § 13 Abs. 1 Nr. 4b, 4c ErbStG befreites Familienheim"},
};

class BindungStufe : public testing::TestWithParam<BindungFall> {};

KV_TEST_P(BindungStufe, NeverMoreThanTheLiabilitiesEntered) {
    const BindungFall& f = GetParam();
    quemcalc::SchuldbindungEingabe in;
    auto& heim = in.arten[static_cast<size_t>(Schuldbindung::Familienheim)];
    heim.anlage = f.anlage;
    heim.verbindlichkeiten = f.verbindlichkeiten;
    heim.traeger = f.traeger;
    in.ohneZusammenhang = f.ohne;
    const quemcalc::SchuldbindungErgebnis r = quemcalc::Schuldbindung(in);
    EXPECT_DOUBLE_EQ(r.gebunden[static_cast<size_t>(Schuldbindung::Familienheim)], f.gebunden);
    EXPECT_LE(r.gebunden[static_cast<size_t>(Schuldbindung::Familienheim)], f.verbindlichkeiten + f.ohne);
    std::string hinweise;
    for (const auto& h : r.hinweise) hinweise += h.argument + "\n";
    if (*f.hinweis) {
        EXPECT_NE(hinweise.find(f.hinweis), std::string::npos) << hinweise;
    } else {
        EXPECT_TRUE(hinweise.empty()) << hinweise;
    }
}

KV_INSTANTIATE_TEST_SUITE_P(Faelle, BindungStufe, kvtest::ValuesIn(kBindung),
                            [](const testing::TestParamInfo<BindungFall>& i) { return std::string(i.param.name); });

// The liabilities typed with no connection are taken once: what the family-home annex took of them
// is not there for the let-land annex.
TEST(BindungArten, LiabilitiesWithoutConnectionAreTakenOnce) {
    quemcalc::SchuldbindungEingabe in;
    in.arten[static_cast<size_t>(Schuldbindung::Vermietet)].anlage = 80000;
    in.arten[static_cast<size_t>(Schuldbindung::Familienheim)].anlage = 80000;
    in.ohneZusammenhang = 100000;
    const quemcalc::SchuldbindungErgebnis r = quemcalc::Schuldbindung(in);
    EXPECT_DOUBLE_EQ(r.gebunden[static_cast<size_t>(Schuldbindung::Vermietet)], 80000);
    EXPECT_DOUBLE_EQ(r.gebunden[static_cast<size_t>(Schuldbindung::Familienheim)], 20000);
    EXPECT_DOUBLE_EQ(r.gebunden[static_cast<size_t>(Schuldbindung::Betrieb)], 0);
}

// ---- Whole computations -----------------------------------------------------------------------

std::string BindungZahl(double v) {
    std::string s = std::to_string(static_cast<long long>(v < 0 ? -v : v));
    for (int i = static_cast<int>(s.size()) - 3; i > 0; i -= 3) s.insert(static_cast<size_t>(i), ".");
    return (v < 0 ? "-" : "") + s;
}

class Bindungsfall : public CalcTest {
protected:
    // A plot valued by hand at `wert`; with `erwerber` the acquirer's row of its annex.
    ERBSNKBBW2* Grundstueck(const char* name, double wert, ERBSNKErwerber** eintrag = nullptr, const char* erwerber = "Kind",
                            const char* vorname = "Anna") {
        MapBase* m = nullptr;
        EXPECT_EQ(Alt().m_objSetERBBBW2.CreateNewMap(m, true, false), 0);
        auto* p = static_cast<ERBSNKBBW2*>(m);
        p->m_GrundstueckswertManuell = wert;
        p->m_odERBVermoegensgegenstand.SetReference(quemcalc::NeuerGegenstand(Alt(), name, wert));
        if (eintrag) {
            m = nullptr;
            EXPECT_EQ(p->m_pobjERBSNKBBW1->m_objSetERBSNKErwerber.CreateNewMap(m, true, false), 0);
            *eintrag = static_cast<ERBSNKErwerber*>(m);
            (*eintrag)->m_Name = erwerber;
            (*eintrag)->m_Vorname = vorname;
        }
        return p;
    }
    // A family home of 200 m² used whole by the acquirer, `schulden` on its annex row.
    ERBSNKBBW2* Familienheim(const char* name, double wert, double schulden, const char* erwerber = "Kind", const char* vorname = "Anna") {
        ERBSNKErwerber* w = nullptr;
        ERBSNKBBW2* p = Grundstueck(name, wert, &w, erwerber, vorname);
        kvtest::Setze(p->m_bGVFamilienheim, 1);
        kvtest::Setze(p->m_SelbstGenutzt, 1);
        p->m_P13cWohnFlaeche = 200;
        kvtest::Setze(w->m_P13_1_Beantragt, 1);
        w->m_P13_1_WohnflaecheJetztSelbstGenutzt = 200;
        w->m_P13_1_Schulden = schulden;
        return p;
    }
    // A loan of the estate with its typed connection and the asset it names as burdened.
    void Darlehen(const char* name, double betrag, int code, const char* belastet = "") {
        MapBase* m = nullptr;
        ASSERT_EQ(Alt().m_objSetERBDarlehen.CreateNewMap(m, true, false), 0);
        auto* k = static_cast<ERBSNKKapFord*>(m);
        k->m_Bezeichnung = name;
        k->m_Nennbetrag = betrag;
        k->m_nSchuldenzusammenhang = code;
        k->m_WGBezeichnung = belastet;
        k->m_odERBVermoegensgegenstand.SetReference(quemcalc::NeuerGegenstand(Alt(), name, betrag));
    }
    void Betrieb(double wert) {
        St1().m_bManuellBVInlandWert = 1;
        quemcalc::NeuesSt1Item(Alt(), St1().m_odBVInland, "Betriebsvermögen", wert);
    }
};

// 1. The loan's typed connection ties it, with or without the annex entry; one tax each.
//    Child sole heir, 01.03.2021: the parents' house 500.000 (200 m², exempt whole, § 13 Abs. 1
//    Nr. 4c), a bank balance of 500.000, an estate loan of 100.000.
//    Tied to the home (code 3, or code 0 with the annex naming it): not deductible (§ 10 Abs. 6
//    Satz 3, home exempt whole); liabilities = lump sum 10.300; 1.000.000 − 500.000 − 10.300 =
//    489.700 − 400.000 = 89.700 × 11 % = 9.867.
//    Code 0 without the annex: tied to no asset, spread: home 500.000 / 1.000.000 → 50.000 not
//    deductible; liabilities 60.300; 439.700 − 400.000 = 39.700 × 7 % = 2.779.
//    (Before, code 3 without the annex was deducted in full: 389.700 below the allowance, 0.)
struct BindungHeimFall {
    const char* name;
    int code;
    double anlage;
    double verbindlichkeiten;  // "Anteiliger Wert der Nachlassverbindlichkeiten", by hand
    double steuer;
};
const BindungHeimFall kBindungHeim[] = {
    {"Code0OhneAnlage", 0, 0, 60300, 2779},
    {"Code0MitAnlage", 0, 100000, 10300, 9867},
    {"Code3OhneAnlage", 3, 0, 10300, 9867},
    {"Code3MitAnlage", 3, 100000, 10300, 9867},
    // The annex names half the loan typed with the connection: the whole loan is the home's.
    {"Code3AnlageHalb", 3, 50000, 10300, 9867},
};
class Heimfall : public Bindungsfall, public testing::WithParamInterface<BindungHeimFall> {};

KV_TEST_P(Heimfall, LoanTiedToTheHomeByItsConnection) {
    const BindungHeimFall& f = GetParam();
    Datum(2021, 3, 1);
    Erbe("Kind", "Anna", 1, 1, 1);
    Familienheim("Elternhaus Kassel", 500000, f.anlage);
    Bank("Girokonto", 500000);
    Darlehen("Darlehen Elternhaus", 100000, f.code);
    Rechne();
    EXPECT_EQ(Betrag("Steuerbefreiung für Familienheim"), "-500.000") << f.name;
    EXPECT_EQ(Betrag("Anteiliger Wert der Nachlassverbindlichkeiten"), BindungZahl(-f.verbindlichkeiten)) << f.name;
    EXPECT_EQ(Betrag("Zu entrichtende Erbschaftsteuer"), BindungZahl(f.steuer)) << f.name;
}
KV_INSTANTIATE_TEST_SUITE_P(Calc, Heimfall, kvtest::ValuesIn(kBindungHeim),
                            [](const testing::TestParamInfo<BindungHeimFall>& i) { return std::string(i.param.name); });

// 1. Let land, 30.06.2015, child sole heir: an apartment house of 1.000.000, 300 of its 400 m² let
//    as dwellings (favoured 750.000, exempt 10 % = 75.000, § 13c); a bank balance of 100.000; a
//    loan of 200.000 typed "§ 13c", entered on the let-land annex or not, or in part.
//    The loan leaves the liabilities (200.000 + 10.300 − 200.000 = 10.300) and is deductible at
//    90 % = 180.000 (§ 10 Abs. 6 Satz 5 a.F.): 1.100.000 − 10.300 − 75.000 − 180.000 = 834.700 −
//    400.000 = 434.700 × 15 % = 65.205. (Before, without the annex: 62.205.)
//    The same house not let: nothing is favoured, so nothing limits the loan (§ 10 Abs. 6 Satz 5
//    a.F. limits only debts of exempt let land): it stays with the liabilities in full, whatever
//    the annex says: 1.100.000 − 210.300 = 889.700 − 400.000 = 489.700 × 15 % = 73.455.
//    Each stage takes the value the one before handed on: the annex amount read at the head
//    (200.000 or 50.000), the tied debts (200.000), what the exemption deducts (the tied debts
//    with let land favoured, none without), and the liabilities take out only the last.
struct BindungVermietetFall {
    const char* name;
    double anlage;
    bool vermietet;
    const char *verbindlichkeiten, *steuer;
    const char* schuldenAbzug;  // the let land's debts deducted at 90 %; nullptr: no such line
};
const BindungVermietetFall kBindungVermietet[] = {
    {"OhneAnlage", 0, true, "-10.300", "65.205", "-180.000"},
    {"MitAnlage", 200000, true, "-10.300", "65.205", "-180.000"},
    {"AnlageUnterDarlehen", 50000, true, "-10.300", "65.205", "-180.000"},
    {"NichtVermietet", 200000, false, "-210.300", "73.455", nullptr},
};
class Vermietetfall : public Bindungsfall, public testing::WithParamInterface<BindungVermietetFall> {};

KV_TEST_P(Vermietetfall, LoanTiedToLetLandByItsConnection) {
    const BindungVermietetFall& f = GetParam();
    Datum(2015, 6, 30);
    Erbe("Kind", "Anna", 1, 1, 1);
    ERBSNKErwerber* w = nullptr;
    ERBSNKBBW2* p = Grundstueck("Mietshaus Bonn", 1000000, &w);
    kvtest::Setze(p->m_bGVVermietet, f.vermietet ? 1 : 0);
    p->m_P13cWohnFlaeche = 400;
    p->m_WohnflaecheVermietet = f.vermietet ? 300 : 0;
    w->m_P13cSchulden = f.anlage;
    Bank("Girokonto", 100000);
    Darlehen("Darlehen Mietshaus", 200000, 2);
    Rechne();
    EXPECT_EQ(Betrag("Anteiliger Wert der Nachlassverbindlichkeiten"), f.verbindlichkeiten) << f.name;
    if (f.schuldenAbzug)
        EXPECT_EQ(Betrag("Anteilige Schulden in Zusammenhang mit begünstigtem Grundvermögen"), f.schuldenAbzug) << f.name;
    else
        EXPECT_FALSE(HatZeile("Anteilige Schulden in Zusammenhang mit begünstigtem Grundvermögen")) << f.name;
    EXPECT_EQ(Betrag("Zu entrichtende Erbschaftsteuer"), f.steuer) << f.name;
}
KV_INSTANTIATE_TEST_SUITE_P(Calc, Vermietetfall, kvtest::ValuesIn(kBindungVermietet),
                            [](const testing::TestParamInfo<BindungVermietetFall>& i) { return std::string(i.param.name); });

// 1. The spread takes the let land's debts as tied, not as the annex typed them: 01.03.2021, child
//    sole heir, the same house let (favoured 750.000, exempt 10 % = 75.000, § 13d), a bank balance
//    of 100.000, the loan of 200.000 typed "§ 13d" with 50.000 on the annex, and an income tax
//    debt of 110.000 tied to no asset.
//    Spread of 110.000 over the house net of its debts 1.000.000 − 200.000 = 800.000 and the bank
//    100.000 (900.000): house 88,89 % = 97.777,78, 10 % of its value exempt ((0,1 × 750.000) /
//    1.000.000 = 7,5 %) → 7.333,33 → 7.333 not deductible.
//    Liabilities 200.000 + 110.000 + 10.300 − 7.333 − 200.000 = 112.967; 1.100.000 − 75.000 −
//    180.000 − 112.967 = 732.033 − 400.000 = 332.033 → 332.000 × 15 % = 49.800, at most 300.000 ×
//    11 % = 33.000 + half of the 32.000 above the band = 49.000 (§ 19 Abs. 3 ErbStG).
//    (Taking the annex's 50.000 as the house's debts: net 950.000, the bank's 150.000 of the rest
//    leave it no net value, 8.250 not deductible.)
TEST_F(Bindungsfall, SpreadTakesTheLetLandsDebtsAsTied) {
    Datum(2021, 3, 1);
    Erbe("Kind", "Anna", 1, 1, 1);
    ERBSNKErwerber* w = nullptr;
    ERBSNKBBW2* p = Grundstueck("Mietshaus Bonn", 1000000, &w);
    kvtest::Setze(p->m_bGVVermietet, 1);
    p->m_P13cWohnFlaeche = 400;
    p->m_WohnflaecheVermietet = 300;
    w->m_P13cSchulden = 50000;
    Bank("Girokonto", 100000);
    Darlehen("Darlehen Mietshaus", 200000, 2);
    quemcalc::NeueZeile(Alt(), Alt().m_objSetERBSteuerschulden, "Einkommensteuer 2020", 110000);
    Rechne();
    EXPECT_TRUE(HatZeile("Vermietete Wohngrundstücke (§ 13d): netto 800.000 | 88,89 % | 97.777,78"));
    EXPECT_TRUE(HatZeile("davon nicht abzugsfähig (7,50 %) | 7.333"));
    EXPECT_EQ(Betrag("Anteilige Schulden in Zusammenhang mit begünstigtem Grundvermögen"), "-180.000");
    EXPECT_EQ(Betrag("Anteiliger Wert der Nachlassverbindlichkeiten"), "-112.967");
    EXPECT_EQ(Betrag("Zu entrichtende Erbschaftsteuer"), "49.000");
}

// 1. Favoured business, 01.03.2021, child sole heir: business assets 2.000.000, a bank balance of
//    2.000.000, a loan of 100.000 typed "§§ 13a, 13b" (no business annex names it).
//    Relief 85 % = 1.700.000, deduction amount 150.000 − (300.000 − 150.000) / 2 = 75.000; after /
//    before = 225.000 / 2.000.000 = 11,25 %: the loan leaves the liabilities (110.300 − 100.000 =
//    10.300) and 11,25 % of it = 11.250 is deducted (§ 10 Abs. 6 Satz 4).
//    4.000.000 − 1.700.000 − 75.000 − 11.250 − 10.300 = 2.203.450 − 400.000 = 1.803.450 →
//    1.803.400 × 19 % = 342.646. (Before, in full: 325.793.)
//    The loan's hint says why and how much of it is not deductible: 88,75 % = 88.750.
TEST_F(Bindungsfall, LoanTiedToFavouredBusinessByItsConnection) {
    Datum(2021, 3, 1);
    OhneVerkaufUndAbzug(Erbe("Kind", "Anna", 1, 1, 1));
    Betrieb(2000000);
    Bank("Girokonto", 2000000);
    Darlehen("Darlehen Betrieb", 100000, 1);
    Rechne();
    EXPECT_EQ(Betrag("Anteiliger Wert der Nachlassverbindlichkeiten"), "-10.300");
    EXPECT_FALSE(HatZeile("Nicht zugeordnete Schulden"));
    EXPECT_EQ(Betrag("Zu entrichtende Erbschaftsteuer"), "342.646");
    EXPECT_TRUE(
        HatHinweis("Darlehensschulden in Zusammenhang mit steuerbegünstigtem Vermögen gemäß §§13a, 13b ErbStG für: Darlehen "
                   "Betrieb. Sie sind nur im Verhältnis des Werts des begünstigten Vermögens nach zu vor der Verschonung "
                   "abzugsfähig (11,25 %, § 10 Abs. 6 Satz 4 ErbStG): nicht abzugsfähig 88.750 von 100.000"));
}

// 2. The family-home annex's debts against the liabilities entered (01.03.2021, child sole heir,
//    home 500.000 exempt whole, bank 500.000), each by hand:
//    - no liability, 600.000 on the annex: nothing is the home's; liabilities 10.300; 89.700 ×
//      11 % = 9.867 (before: an addition of 589.700 and a tax of 131.043);
//    - the same with the largest amount a field holds: 9.867;
//    - a loan of 100.000 with no connection, 50.000 on the annex (below): 50.000 the home's, not
//      deductible; the other 50.000 spread over home net 450.000 and bank 500.000: 50.000 ×
//      450.000 / 950.000 = 23.684,21 → 23.684 not deductible; liabilities 110.300 − 50.000 −
//      23.684 = 36.616; 1.000.000 − 500.000 − 36.616 = 463.384 − 400.000 = 63.384 → 63.300 × 7 % =
//      4.431;
//    - equal, 100.000: the loan is the home's; 9.867;
//    - above, 600.000: only the 100.000 entered; 9.867 (before: 88.455);
//    - negative, −100.000: no debt; the loan is spread as tied to none: 2.779 (before: 0).
struct AnlageFall {
    const char* name;
    double darlehen;  // an estate loan with no connection; 0 none
    double anlage;
    double verbindlichkeiten, steuer;
    const char* hinweis;  // part of a hint; "" none
};
const AnlageFall kAnlage[] = {
    {"OhneVerbindlichkeit", 0, 600000, 10300, 9867, "übersteigen die erfassten Nachlassverbindlichkeiten"},
    {"Groesstwert", 0, 999999999999.99, 10300, 9867, "Berücksichtigt werden 0 Euro"},
    {"Darunter", 100000, 50000, 36616, 4431, "Die übrigen 50.000 Euro werden den Verbindlichkeiten ohne Zusammenhang entnommen"},
    {"Gleich", 100000, 100000, 10300, 9867, "Die übrigen 100.000 Euro werden den Verbindlichkeiten ohne Zusammenhang entnommen"},
    {"Darueber", 100000, 600000, 10300, 9867, "Berücksichtigt werden 100.000 Euro"},
    {"Negativ", 100000, -100000, 60300, 2779, "sind negativ und bleiben unberücksichtigt"},
};
class Anlagefall : public Bindungsfall, public testing::WithParamInterface<AnlageFall> {};

KV_TEST_P(Anlagefall, AnnexDebtsNeverMoreThanTheLiabilities) {
    const AnlageFall& f = GetParam();
    Datum(2021, 3, 1);
    Erbe("Kind", "Anna", 1, 1, 1);
    Familienheim("Elternhaus Kassel", 500000, f.anlage);
    Bank("Girokonto", 500000);
    if (f.darlehen > 0) Darlehen("Nachlassdarlehen", f.darlehen, 0);
    Rechne();
    EXPECT_EQ(Betrag("Anteiliger Wert der Nachlassverbindlichkeiten"), BindungZahl(-f.verbindlichkeiten)) << f.name;
    EXPECT_EQ(Betrag("Zu entrichtende Erbschaftsteuer"), BindungZahl(f.steuer)) << f.name;
    EXPECT_TRUE(HatHinweis(f.hinweis)) << f.name;
    EXPECT_FALSE(Doc().IstVorlaeufig()) << f.name;
}
KV_INSTANTIATE_TEST_SUITE_P(Calc, Anlagefall, kvtest::ValuesIn(kAnlage),
                            [](const testing::TestParamInfo<AnlageFall>& i) { return std::string(i.param.name); });

// 3. A mortgage on a fully taxable holiday home, 01.03.2021, child sole heir: the parents' house
//    500.000 (exempt whole), a holiday home 300.000, a bank balance of 400.000, a loan of 100.000
//    with no connection code.
//    Naming the holiday home it burdens: tied to it, deducted in full; liabilities 110.300;
//    1.200.000 − 500.000 − 110.300 = 589.700 − 400.000 = 189.700 × 11 % = 20.867.
//    Naming none: spread over 1.200.000, on the home 100.000 × 500.000 / 1.200.000 = 41.666,67 →
//    41.666 not deductible; liabilities 68.634; 631.366 − 400.000 = 231.366 → 231.300 × 11 % = 25.443.
struct BelastetFall {
    const char* name;
    const char* belastet;
    double verbindlichkeiten, steuer;
    bool verteilt;
};
const BelastetFall kBelastet[] = {
    {"Ferienhaus", "Ferienhaus Sylt", 110300, 20867, false},
    {"Ferienhausmitleerzeichen", "  Ferienhaus Sylt ", 110300, 20867, false},
    {"Keines", "", 68634, 25443, true},
};
class Belastetfall : public Bindungsfall, public testing::WithParamInterface<BelastetFall> {};

KV_TEST_P(Belastetfall, LoanNamingATaxableAssetIsNotSpread) {
    const BelastetFall& f = GetParam();
    Datum(2021, 3, 1);
    Erbe("Kind", "Anna", 1, 1, 1);
    Familienheim("Elternhaus Kassel", 500000, 0);
    Grundstueck("Ferienhaus Sylt", 300000);
    Bank("Girokonto", 400000);
    Darlehen("Grundschuld Ferienhaus", 100000, 0, f.belastet);
    Rechne();
    EXPECT_EQ(HatZeile("Nicht zugeordnete Schulden"), f.verteilt) << f.name;
    EXPECT_EQ(Betrag("Anteiliger Wert der Nachlassverbindlichkeiten"), BindungZahl(-f.verbindlichkeiten)) << f.name;
    EXPECT_EQ(Betrag("Zu entrichtende Erbschaftsteuer"), BindungZahl(f.steuer)) << f.name;
}
KV_INSTANTIATE_TEST_SUITE_P(Calc, Belastetfall, kvtest::ValuesIn(kBelastet),
                            [](const testing::TestParamInfo<BelastetFall>& i) { return std::string(i.param.name); });

// 4. A loan with no connection code that names the asset it burdens is tied to that asset, whatever
//    it is; a name that matches no asset of the estate ties nothing. Loan 100.000 each time.
//    - the exempt family home (01.03.2021, home 500.000 exempt whole, bank 500.000): as code 3,
//      not deductible; liabilities 10.300; 489.700 − 400.000 = 89.700 × 11 % = 9.867 (before,
//      deducted in full: 0);
//    - let land (30.06.2015, the apartment house 1.000.000 of case 1 with the bank 100.000, loan
//      200.000): as code 2, deductible at 90 % = 180.000: 65.205 (before, in full: 814.700 −
//      400.000 = 414.700 × 15 % = 62.205);
//    - the favoured business assets (01.03.2021, business 2.000.000, bank 2.000.000): as code 1,
//      11,25 % deductible: 342.646 (before, in full: 325.793);
//    - a taxable asset (the holiday home of case 3): in full, 20.867;
//    - a name the estate does not hold, and a lone no-break space: tied to none, spread as in
//      case 3: 25.443 (before, the name deducted it in full: 20.867); the name is in the hints;
//    - a name two assets of different kinds bear (the home and the bank balance of the first
//      case, both "Elternhaus Kassel"): tied to none, spread as code 0 without the annex in
//      case 1: liabilities 60.300, 2.779 (before, in full: 0); named in the hints.
enum class Gut { Heim, Vermietet, Betrieb, Ferienhaus, Fehlt, Leerzeichen, Mehrdeutig };
struct GutFall {
    const char* name;
    Gut gut;
    double verbindlichkeiten, steuer;
    const char* hinweis;  // part of a hint; "" none about the name
};
const GutFall kGut[] = {
    {"Familienheim", Gut::Heim, 10300, 9867, ""},
    {"Vermietet", Gut::Vermietet, 10300, 65205, ""},
    {"Betrieb", Gut::Betrieb, 10300, 342646, ""},
    {"Steuerpflichtig", Gut::Ferienhaus, 110300, 20867, ""},
    {"NichtImNachlass", Gut::Fehlt, 68634, 25443, "nennt als belastetes Wirtschaftsgut 'Ferienwohnung Usedom', das im Nachlass nicht"},
    {"GeschuetztesLeerzeichen", Gut::Leerzeichen, 68634, 25443, ""},
    {"Mehrdeutig", Gut::Mehrdeutig, 60300, 2779, "so heißen mehrere Vermögensgegenstände verschiedener Art"},
};
class Gutfall : public Bindungsfall, public testing::WithParamInterface<GutFall> {};

KV_TEST_P(Gutfall, LoanNamingAnAssetIsTiedToWhatItIs) {
    const GutFall& f = GetParam();
    OhneVerkaufUndAbzug(Erbe("Kind", "Anna", 1, 1, 1));
    switch (f.gut) {
        case Gut::Heim:
        case Gut::Mehrdeutig:
            Datum(2021, 3, 1);
            Familienheim("Elternhaus Kassel", 500000, 0);
            Bank(f.gut == Gut::Heim ? "Girokonto" : "Elternhaus Kassel", 500000);
            Darlehen("Darlehen Elternhaus", 100000, 0, "Elternhaus Kassel");
            break;
        case Gut::Vermietet: {
            Datum(2015, 6, 30);
            ERBSNKErwerber* w = nullptr;
            ERBSNKBBW2* p = Grundstueck("Mietshaus Bonn", 1000000, &w);
            kvtest::Setze(p->m_bGVVermietet, 1);
            p->m_P13cWohnFlaeche = 400;
            p->m_WohnflaecheVermietet = 300;
            Bank("Girokonto", 100000);
            Darlehen("Darlehen Mietshaus", 200000, 0, "Mietshaus Bonn");
            break;
        }
        case Gut::Betrieb:
            Datum(2021, 3, 1);
            Betrieb(2000000);
            Bank("Girokonto", 2000000);
            Darlehen("Darlehen Betrieb", 100000, 0, "Betriebsvermögen");
            break;
        default:
            Datum(2021, 3, 1);
            Familienheim("Elternhaus Kassel", 500000, 0);
            Grundstueck("Ferienhaus Sylt", 300000);
            Bank("Girokonto", 400000);
            Darlehen("Grundschuld", 100000, 0,
                     f.gut == Gut::Ferienhaus ? "Ferienhaus Sylt"
                     : f.gut == Gut::Fehlt    ? "Ferienwohnung Usedom"
                                              : "\u00a0");
            break;
    }
    Rechne();
    EXPECT_EQ(Betrag("Anteiliger Wert der Nachlassverbindlichkeiten"), BindungZahl(-f.verbindlichkeiten)) << f.name;
    EXPECT_EQ(Betrag("Zu entrichtende Erbschaftsteuer"), BindungZahl(f.steuer)) << f.name;
    EXPECT_EQ(HatHinweis("nennt als belastetes Wirtschaftsgut"), *f.hinweis != 0) << f.name;
    if (*f.hinweis) {
        EXPECT_TRUE(HatHinweis(f.hinweis)) << f.name;
    }
}
KV_INSTANTIATE_TEST_SUITE_P(Calc, Gutfall, kvtest::ValuesIn(kGut),
                            [](const testing::TestParamInfo<GutFall>& i) { return std::string(i.param.name); });

// 8. A plot marked as family home in the return, without the family-home annex of the acquirer:
//    the exemption is not computed, the hint names the missing annex and the result is
//    provisional. The widow (code 0), 01.03.2021: house 500.000, bank 500.000; without the
//    exemption 1.000.000 − 10.300 = 989.700 − 500.000 − 256.000 (§ 17 Abs. 1) = 233.700 × 11 % =
//    25.707. A brother (not entitled to the exemption) needs no annex; a row without the
//    application is a choice.
struct MarkFall {
    const char* name;
    int code;            // relationship
    int zeile;           // 0 no annex row, 1 a row without the application, 2 applied for
    bool fehlt;          // the annex is named as missing
    const char* steuer;  // nullptr: not checked here
};
const MarkFall kMark[] = {
    {"WitweOhneAnlage", 0, 0, true, "25.707"}, {"KindOhneAnlage", 1, 0, true, nullptr},    {"WitweZeileOhneAntrag", 0, 1, false, "25.707"},
    {"WitweMitAntrag", 0, 2, false, "0"},      {"BruderOhneAnlage", 5, 0, false, nullptr},
};
class Markfall : public Bindungsfall, public testing::WithParamInterface<MarkFall> {};

KV_TEST_P(Markfall, MarkedHomeWithoutAnnexIsNamedAndProvisional) {
    const MarkFall& f = GetParam();
    Datum(2021, 3, 1);
    Erbe("Erbe", "Eva", 1, 1, f.code);
    ERBSNKErwerber* w = nullptr;
    ERBSNKBBW2* p = Grundstueck("Wohnhaus Celle", 500000, f.zeile ? &w : nullptr, "Erbe", "Eva");
    kvtest::Setze(p->m_bGVFamilienheim, 1);
    kvtest::Setze(p->m_SelbstGenutzt, 1);
    p->m_P13cWohnFlaeche = 150;
    if (w) {
        kvtest::Setze(w->m_P13_1_Beantragt, f.zeile == 2 ? 1 : 0);
        w->m_P13_1_WohnflaecheJetztSelbstGenutzt = 150;
    }
    Bank("Girokonto", 500000);
    Rechne();
    EXPECT_EQ(HatHinweis("Fehlende Angabe: Anlage Familienheim (§ 13 Abs. 1 Nr. 4b, 4c ErbStG) des Erwerbers Erbe, Eva für das "
                         "Grundstück Wohnhaus Celle"),
              f.fehlt)
        << f.name;
    EXPECT_EQ(Doc().IstVorlaeufig(), f.fehlt) << f.name;
    if (f.steuer) {
        // The missing annex leaves the acquirer's own tax line provisional too.
        EXPECT_EQ(Betrag(f.fehlt ? "Zu entrichtende Erbschaftsteuer (vorläufig)" : "Zu entrichtende Erbschaftsteuer"), f.steuer) << f.name;
    }
}
KV_INSTANTIATE_TEST_SUITE_P(Calc, Markfall, kvtest::ValuesIn(kMark),
                            [](const testing::TestParamInfo<MarkFall>& i) { return std::string(i.param.name); });

}  // namespace
