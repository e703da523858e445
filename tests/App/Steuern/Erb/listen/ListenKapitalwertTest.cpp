// The calculation annexes of capital values in the printed PDF: per case the record's value and
// its estate item's value as worked by hand from BewG §§ 12-16 with Anlage 9a and the § 14
// tables, and the written formulas in the order the annex prints them.
#include <map>
#include <string>
#include <utility>

#include "ERBAnteilEx.h"
#include "ERBSNKKapFord.h"
#include "ERBSNKWkBezuege.h"
#include "ERBSNKWkBezuegePerson.h"
#include "ERBVersFb.h"
#include "GespeichertesWort.h"
#include "ListenFixture.h"
#include "Tabellentest.h"

namespace {

// Builds benefits, claims, liabilities and pension rights by hand, lets the annexes of lists 13,
// 18, 8 and 23 value them, and compares the stored values and printed formulas with the expected
// ones. The valuation takes place while an annex is printed or read, so results are looked at only
// after Drucke or Lies. Two tests run over tables of cases, and their items start at 0 so that a
// value found there must have come from the record. One test also counts how often the heirs'
// shares are walked.
struct Person {
    const char* name;
    // With 0 the annex prints no block for this person, who still counts in the valuation: in
    // "Zwei Leben" the man's 12.713 is compared although he has role 0.
    int rolle;
    PtDate geburtstag;
    unsigned short geschlecht;  // 0 male
};

// A recurring benefit (list 13) or other liability (list 18).
struct Bezug {
    const char* name;
    int liste;
    PtDate stichtag;
    gespeichert::Laufzeit laufzeit;
    // The yearly value entered, the one left to the survivor, and the value of the asset whose
    // 18.6th part caps the yearly value. A 0 in the last means no cap.
    double jahreswert, ueber, wgSteuerwert;
    // For two persons, 0 ends the benefit at the first death and 1 lets it run on to the survivor.
    unsigned short bezugsende;
    // Filled only for benefits for life; the other durations take their multiplier without a
    // person.
    std::vector<Person> personen;
    // First and last instalment, which give a fixed term its length. "Befristet ohne Daten" leaves
    // them empty on purpose and expects the value 0 with a hint.
    PtDate naechste, letzte;
    double kapitalwert;  // by hand
    // Pieces that must occur in the printed text in this order; other text may stand between them.
    std::vector<std::string> text;
    // The calculation in words, shown when the record's value differs.
    const char* working;
};

// The two dates lie on either side of 2009, when the multipliers rose from 9 to 9.3 for an
// uncertain duration and from 18 to 18.6 for a perpetual one.
const PtDate k2014(2014, 6, 30), k2008(2008, 6, 30);
// On 30.06.2014 he is 60 and she is 65, the ages that give 12.713 and 12.508. Another birthday or
// valuation date may need other multipliers in the cases.
const Person kMann60{"Albers, Karl", 1, PtDate(1954, 1, 15), 0}, kFrau65{"Albers, Rita", 1, PtDate(1949, 2, 1), 1};

// The rows are filled by position, so a new member in Bezug needs its value at the same place in
// every row. Where two rows differ only in the date, they pin the change of a multiplier.
const std::vector<Bezug>& Bezuege() {
    // Built at the first call and kept until the program ends, so references to the rows stay
    // valid. The dates and persons above have to be constructed before that call.
    static const std::vector<Bezug> t = {
        {"Leibrente",
         13,
         k2014,
         ERBSNKWkBezuege::kLebenslang,
         12000,
         0,
         0,
         0,
         {kMann60},
         {},
         {},
         152556,
         {"Leibrente", "Bezugsdauer lebenslänglich", "1. Person Albers, Karl", "Geburtstag 15.01.1954", "Geschlecht männlich",
          "Anzusetzender Jahreswert 12.000", "Kapitalwert des gemeinsamen Teils", "12.000 * 12,71300 = 152.556", "Kapitalwert 152.556"},
         "man of 60 on 30.06.2014 (table 2013, valid 2014): 12.713; 12,000 x 12.713 = 152,556"},
        {"Zwei Leben",
         13,
         k2014,
         ERBSNKWkBezuege::kLebenslang,
         10000,
         0,
         0,
         0,
         {{"Albers, Karl", 0, PtDate(1954, 1, 15), 0}, kFrau65},
         {},
         {},
         125080,
         {"2. Person Albers, Rita", "Vervielfältiger 1. Person 12,713", "Vervielfältiger 2. Person 12,508", "10.000 * 12,50800 = 125.080",
          "Kapitalwert 125.080"},
         "ends at the first death: the lower of 12.713 (man 60) and 12.508 (woman 65); 10,000 x 12.508; the first person has no role: "
         "not printed, the second keeps its number"},
        {"Mit Überlebendem",
         13,
         k2014,
         ERBSNKWkBezuege::kLebenslang,
         10000,
         6000,
         0,
         1,
         {kMann60, kFrau65},
         {},
         {},
         126310,
         {"10.000 * 12,50800 = 125.080", "Kapitalwert des Überlebenden", "6.000 * 0,20500 = 1.230", "Gesamter Kapitalwert 126.310"},
         "§ 14 Abs. 3 BewG: common part 10,000 x 12.508 = 125,080; survivor 6,000 x (12.713 - 12.508) = 1,230; 126,310"},
        {"Befristet",
         13,
         k2014,
         ERBSNKWkBezuege::kBefristet,
         1000,
         0,
         0,
         0,
         {},
         k2014,
         PtDate(2024, 6, 29),
         7745,
         {"Bezugsdauer von 30.06.2014 bis 29.06.2024", "Anzusetzender Jahreswert 1.000", "1.000 * 7,74500 = 7.745", "Kapitalwert 7.745"},
         "30.06.2014 to 29.06.2024 is 10 years, Anlage 9a: 7.745"},
        {"Unbestimmt 2014",
         13,
         k2014,
         ERBSNKWkBezuege::kUnbestimmt,
         1000,
         0,
         0,
         0,
         {},
         {},
         {},
         9300,
         {"Bezugsdauer unbestimmte Dauer", "1.000 * 9,30000 = 9.300"},
         "§ 13 Abs. 2 BewG from 2009: 9.3"},
        {"Unbestimmt 2008",
         13,
         k2008,
         ERBSNKWkBezuege::kUnbestimmt,
         1000,
         0,
         0,
         0,
         {},
         {},
         {},
         9000,
         {"1.000 * 9,00000 = 9.000"},
         "§ 13 Abs. 2 BewG before 2009: 9"},
        {"Immerwährend 2014",
         13,
         k2014,
         ERBSNKWkBezuege::kImmerwaehrend,
         1000,
         0,
         0,
         0,
         {},
         {},
         {},
         18600,
         {"Bezugsdauer immer während", "1.000 * 18,60000 = 18.600"},
         "§ 13 Abs. 2 BewG from 2009: 18.6"},
        {"Immerwährend 2008",
         13,
         k2008,
         ERBSNKWkBezuege::kImmerwaehrend,
         1000,
         0,
         0,
         0,
         {},
         {},
         {},
         18000,
         {"1.000 * 18,00000 = 18.000"},
         "before 2009: 18"},
        {"Gedeckelt",
         13,
         k2014,
         ERBSNKWkBezuege::kUnbestimmt,
         2000,
         0,
         18600,
         0,
         {},
         {},
         {},
         9300,
         {"Jahreswert vor Begrenzung 2.000", "Begrenzung des Jahreswert gemäß § 16 BewG", "Wert des Wirtschaftsguts 18.600 / 18,6 = 1.000",
          "Anzusetzender Jahreswert 1.000", "1.000 * 9,30000 = 9.300"},
         "§ 16 BewG: at most 18,600 / 18.6 = 1,000 a year; 1,000 x 9.3"},
        {"Deckel ohne Jahreswert",
         13,
         k2014,
         ERBSNKWkBezuege::kUnbestimmt,
         0,
         0,
         18600,
         0,
         {},
         {},
         {},
         9300,
         {"Anzusetzender Jahreswert 1.000", "1.000 * 9,30000 = 9.300"},
         "no yearly value: the cap 1,000 stands in; 1,000 x 9.3"},
        {"Befristet ohne Daten",
         13,
         k2014,
         ERBSNKWkBezuege::kBefristet,
         1000,
         0,
         0,
         0,
         {},
         {},
         {},
         0,
         {"Fehlende Angabe: Datum der nächsten und der letzten Rate", "Der Wert ist vorläufig.", "Kapitalwert 0"},
         "a fixed term without its instalment dates has no multiplier: the value 0 rests on the missing entry"},
        {"Sonstige Verbindlichkeit",
         18,
         k2014,
         ERBSNKWkBezuege::kUnbestimmt,
         1500,
         0,
         0,
         0,
         {},
         {},
         {},
         13950,
         {"Berechnung der Nachlassverbindlichkeiten aus sonstigen Verbindlichkeiten", "Anzusetzender Jahreswert 1.500",
          "1.500 * 9,30000 = 13.950"},
         "the entered yearly value 1,500 (no instalments entered) x 9.3"},
    };
    return t;
}

class Kapitalwerte : public ListenTest, public ::testing::WithParamInterface<Bezug> {};

KV_TEST_P(Kapitalwerte, FormulaHoldsAndValueReachesItsItem) {
    const Bezug& f = GetParam();
    // The date decides which multipliers apply: a perpetual 1,000 gives 18,600 in 2014 but 18,000
    // in 2008.
    m_pAlt->m_Besteuerungszeitpunkt = f.stichtag;
    // Benefits and other liabilities share one record type and differ only in the set that holds
    // them. Any list number but 13 lands among the liabilities, so a case for a further list needs
    // its own branch.
    ERBSNKWkBezuegeSet& set = f.liste == 13 ? m_pAlt->m_objSetERBWkBezuege : m_pAlt->m_objSetERBSonstVerb;
    auto* b = Neu<ERBSNKWkBezuege>(set);
    ERBVermoegensgegenstand* item = quemcalc::NeuerGegenstand(*m_pAlt, f.name, 0);
    ASSERT_TRUE(b && item);
    b->m_Bezeichnung = f.name;
    b->m_wLaufzeit.Setze(f.laufzeit);
    b->m_JahreswertManuell = f.jahreswert;
    b->m_JahreswertUeberManuell = f.ueber;
    b->m_WGSteuerwert = f.wgSteuerwert;
    kvtest::Setze(b->m_bBezugsende, f.bezugsende);
    b->m_NaechsteRate = f.naechste;
    b->m_LetzteRate = f.letzte;
    // The link over which the annex hands the value to the estate item; the check of item->m_Wert
    // below rests on it.
    b->m_odERBVermoegensgegenstand.SetReference(item);
    // The order of the persons gives their printed numbers, so kFrau65 as the second entry becomes
    // "2. Person".
    for (const Person& p : f.personen) {
        auto* x = Neu<ERBSNKWkBezuegePerson>(b->m_objSetERBSNKWkBezuegePerson);
        ASSERT_NE(x, nullptr);
        x->m_Name = p.name;
        x->m_nRolle = p.rolle;
        x->m_Geburtstag = p.geburtstag;
        x->m_bGeschlecht = p.geschlecht;
    }
    // The expected pieces are written with single blanks, so the layout's wider gaps have to be
    // cut before the search.
    const std::string text = Einzeilig(Drucke(f.liste));
    ASSERT_FALSE(text.empty());
    // Compared exactly, since every expected value is a whole number, such as 152,556 for 12,000 x
    // 12.713.
    EXPECT_EQ(b->m_Kapitalwert, f.kapitalwert) << f.working;
    EXPECT_EQ(item->m_Wert, f.kapitalwert);
    std::string fehlt;
    EXPECT_TRUE(InReihenfolge(text, f.text, &fehlt)) << fehlt << "\n" << text;
    // The second person's heading is expected by the case itself; here the first person's must be
    // absent, which shows that the numbers are not moved up.
    if (f.personen.size() == 2 && f.personen[0].rolle == 0) {
        EXPECT_EQ(text.find("1. Person Albers"), std::string::npos);
    }
    // Only the recurring-benefit annex splits a benefit running on to the survivor.
    if (f.liste == 18) {
        EXPECT_EQ(text.find("Aufteilung"), std::string::npos);
    }
}

// Test names may hold only ASCII letters, digits and underscores, so blanks and the bytes of
// umlauts are dropped: "Immerwährend 2014" becomes "Immerwhrend2014". Case names must still differ
// after this.
KV_INSTANTIATE_TEST_SUITE_P(Faelle, Kapitalwerte, kvtest::ValuesIn(Bezuege()), [](const auto& i) {
    std::string n;
    // The cast is needed because isalnum is undefined for negative values, which the bytes of an
    // umlaut can have as char.
    for (char c : std::string(i.param.name))
        if (std::isalnum(static_cast<unsigned char>(c))) n += c;
    return n;
});

// Capital claims (list 8), valued on 30.06.2014, nominal 10,000.
struct Forderung {
    const char* name;
    // In percent a year, so 2 stands for 2 %.
    double zins;
    // Years until the single repayment, or the number of yearly instalments when `raten` is set.
    int jahre;
    bool raten;  // one instalment of 1,000 a year from the valuation date
    double wert;
    std::vector<std::string> text;
    const char* working;
    // Null when the case excludes nothing.
    const char* ohne;  // a text the annex must not print
};

// The cases sit on both sides of each limit. Over four years 3 % and 9 % leave the nominal value,
// while 2 % lowers it to 9,640 and 10 % raises it to 10,360. With three years even 2 % and 10 %
// change nothing, and without interest one year stays nominal while three are discounted.
const std::vector<Forderung>& Forderungen() {
    static const std::vector<Forderung> t = {
        {"Null1",
         0,
         1,
         false,
         10000,
         {"Null1", "Nennbetrag (keine Ab- oder Aufzinsung) 10.000", "Gegenwartswert, gerundet 10.000"},
         "§ 12 Abs. 3 BewG discounts only a term of more than one year",
         "Unverzinsliche"},
        {"Null3",
         0,
         3,
         false,
         8520,
         {"Unverzinsliche Forderung", "Nennbetrag 10.000 * Vervielfältiger 0,852 = 8.520", "Gegenwartswert, gerundet 8.520"},
         "1.055^-3 = 0.852 (3 decimals); 10,000 x 0.852",
         nullptr},
        {"Zwei3", 2, 3, false, 10000, {"Nennbetrag (keine Ab- oder Aufzinsung) 10.000"}, "a term of three years: nominal", "Zinsverlust"},
        {"Zwei4",
         2,
         4,
         false,
         9640,
         {"Niedrig verzinsliche Forderung", "3 % - Zinssatz 2,00 % = Zinsverlust 1,00 %, Betrag 100",
          "Zinsverlust 100 * Vervielfältiger 3,602 360,20", "Nennbetrag 10.000", "- Zinsverlust 360,20",
          "= Gegenwartswert, gerundet 9.640"},
         "1 % of 10,000 = 100 a year x 3.602 (Anlage 9a, 4 years) = 360.20; 10,000 - 360.20 = 9,639.80, rounded 9,640",
         nullptr},
        {"Drei4", 3, 4, false, 10000, {"Nennbetrag (keine Ab- oder Aufzinsung) 10.000"}, "3 %: no loss", "Zinsverlust"},
        {"Neun4", 9, 4, false, 10000, {"Nennbetrag (keine Ab- oder Aufzinsung) 10.000"}, "9 %: no gain", "Zinsgewinn"},
        {"Zehn4",
         10,
         4,
         false,
         10360,
         {"Hoch verzinsliche Forderung", "Zinssatz 10,00 % - 9 % = Zinsgewinn 1,00 %, Betrag 100",
          "Zinsgewinn 100 * Vervielfältiger 3,602 360,20", "+ Zinsgewinn 360,20", "= Gegenwartswert, gerundet 10.360"},
         "1 % of 10,000 = 100 x 3.602 = 360.20; 10,000 + 360.20 = 10,360.20, rounded 10,360",
         "- Zinsgewinn"},
        {"Zehn3", 10, 3, false, 10000, {"Nennbetrag (keine Ab- oder Aufzinsung) 10.000"}, "three years: nominal", "Zinsgewinn"},
        {"Raten0",
         0,
         3,
         true,
         2772,
         {"Eckdaten", "Anzahl der Raten 1", "Höhe der Rate 1.000", "Laufzeit 3 Jahre", "Jahreswert 1.000 * Vervielfältiger 2,772 = 2.772",
          "Gegenwartswert, gerundet 2.772"},
         "instalments of 1,000 on 30.06.2014, 2015 and 2016, interest-free: three, 1,000 x 2.772 (Anlage 9a, 3 years)",
         nullptr},
    };
    return t;
}

class Kapitalforderungen : public ListenTest, public ::testing::WithParamInterface<Forderung> {};

KV_TEST_P(Kapitalforderungen, BranchOfTheValuationAndItsFormula) {
    const Forderung& f = GetParam();
    m_pAlt->m_Besteuerungszeitpunkt = k2014;
    auto* k = Neu<ERBSNKKapFord>(m_pAlt->m_objSetERBKapFord);
    ERBVermoegensgegenstand* item = quemcalc::NeuerGegenstand(*m_pAlt, f.name, 0);
    ASSERT_TRUE(k && item);
    k->m_Bezeichnung = f.name;
    // Left at 0 for instalments, so that the value can only come from them: 1,000 x 2.772 = 2,772.
    k->m_Nennbetrag = f.raten ? 0 : 10000;
    k->m_Zinssatz = f.zins;
    kvtest::Setze(k->m_bTilgungsart, f.raten ? 0 : 1);  // the form's words: 0 by instalments, 1 in one sum
    k->m_Faelligkeit = PtDate(2014 + f.jahre, 6, 30);
    if (f.raten) {
        // One instalment a year, not the total; the total follows from the first and last dates.
        k->m_objERBSNKKapWAng.m_nAnzahlRaten = 1;
        k->m_objERBSNKKapWAng.m_HoeheDerRate = 1000;
        k->m_objERBSNKKapWAng.m_NaechsteRate = k2014;
        // The first instalment falls on the valuation date itself, hence the - 1: three years run
        // from 2014 to 2016. Without it a fourth instalment would be counted.
        k->m_objERBSNKKapWAng.m_LetzteRate = PtDate(2014 + f.jahre - 1, 6, 30);  // `jahre` instalments
    }
    k->m_odERBVermoegensgegenstand.SetReference(item);
    const std::string text = Einzeilig(Drucke(8));
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(k->m_Wert, f.wert) << f.working;
    // The item takes the rounded value, for example 9,640 and not 9,639.80.
    EXPECT_EQ(item->m_Wert, f.wert);
    std::string fehlt;
    EXPECT_TRUE(InReihenfolge(text, f.text, &fehlt)) << fehlt << "\n" << text;
    // Guards the search against a null pointer. The excluded text shows that no other branch was
    // printed; for "Zehn4" it is the sign, as a gain must be added and not deducted.
    if (f.ohne) {
        EXPECT_EQ(text.find(f.ohne), std::string::npos) << text;
    }
}

KV_INSTANTIATE_TEST_SUITE_P(Faelle, Kapitalforderungen, kvtest::ValuesIn(Forderungen()),
                            [](const auto& i) { return std::string(i.param.name); });

// The annexes of the claims (list 8) and of the other liabilities (18) value each record anew and
// hand its value to its item, divided again among the heirs: each heir is recomputed once per
// annex, not once per record (ERBErben::AnteileNeuberechnet counts its walks over its shares).
// 40 of each, saved with their items at 0, 4 heirs of a quarter each, date 30.6.2014:
//   claim: nominal 1,000, no interest, repaid in one sum on 30.6.2024 (§ 12 Abs. 3 BewG, Anlage
//     Tabelle 1: 10 years 0.585): 585, a share 585 / 4 = 146.25, rounded down 146;
//   other liability, perpetual, its capital value entered as 100: a share 25.
TEST_F(ListenTest, AnnexesOfManyRecordsRecomputeEachHeirOnce) {
    m_pAlt->m_Besteuerungszeitpunkt = k2014;
    constexpr int kErben = 4, kJeArt = 40;
    // The heirs must exist before the distribution below, which gives each of them a share of
    // every item.
    for (int h = 0; h < kErben; ++h)
        ASSERT_NE(quemcalc::NeuerErwerber(*m_pAlt, "Erbe", std::to_string(h + 1).c_str(), 1, kErben, 1), nullptr);
    for (int i = 0; i < kJeArt; ++i) {
        const std::string nr = std::to_string(i + 1);
        auto* k = Neu<ERBSNKKapFord>(m_pAlt->m_objSetERBKapFord);
        ERBVermoegensgegenstand* item = quemcalc::NeuerGegenstand(*m_pAlt, ("Forderung " + nr).c_str(), 0);
        ASSERT_TRUE(k && item);
        k->m_Bezeichnung = item->m_Bezeichnung;
        kvtest::Setze(k->m_bTilgungsart, 1);
        k->m_Nennbetrag = 1000;
        k->m_Faelligkeit = PtDate(2024, 6, 30);
        k->m_odERBVermoegensgegenstand.SetReference(item);
        item = quemcalc::NeueVerbindlichkeit(*m_pAlt, ("Verbindlichkeit " + nr).c_str(), 100);
        ASSERT_NE(item, nullptr);
        // The item was created with the value 100. Set back to 0, it can reach 100 again only
        // through annex 18.
        item->m_Wert = 0;
    }
    // Runs while all items still stand at 0, so the shares exist but are worth nothing yet. The
    // amounts checked at the end must therefore come from the two annexes.
    quemcalc::VerteileAlle(*m_pAlt);
    // Shares of all heirs together: 2 kinds x 40 items x 4 heirs = 320. This is also the number of
    // steps when each heir is recomputed once.
    const long anteile = 2L * kJeArt * kErben;

    // The counter is static and may already hold the walks of earlier work such as the
    // distribution, so only the difference counts.
    const long long vorher = ERBErben::AnteileNeuberechnet();
    // Each annex is read exactly once; a further Lies in this stretch would add to the walks and
    // could break the limit below.
    EXPECT_EQ(Lies(8).m_Teile.at(0).m_Zeilen.empty(), false);
    EXPECT_EQ(Lies(18).m_Teile.at(0).m_Zeilen.empty(), false);
    const long long walks = ERBErben::AnteileNeuberechnet() - vorher;
    // Once per annex. Record by record it was every heir's shares once per record: 80 × 320.
    EXPECT_LE(walks, 2 * anteile + 4 * kErben) << "share walks of the heirs' recomputes";

    // A missing key starts at value 0 and count 0, on which the first-share test below relies.
    std::map<std::string, std::pair<double, long>> art;  // share value and count by kind
    m_pAlt->m_objSetERBErben.ForEach([&](ERBErben& heir) {
        heir.m_objSetERBAnteil.ForEach([&](ERBAnteil& share) {
            auto item = share.m_pobjERBAnteilEx->m_odVermoegensgegenstand.Fetch();
            // Inside the lambda this leaves only the current call, so the walk goes on with the
            // next share.
            ASSERT_TRUE(item);
            const std::string name = item->m_Bezeichnung.Str();
            // The part before the first blank is the kind, so "Forderung 7" counts under
            // "Forderung". The item names above must keep this form.
            auto& [wert, zahl] = art[name.substr(0, name.find(' '))];
            // The first share of a kind sets the value that the rest of its kind must match.
            if (zahl++ == 0) wert = share.m_Anteilwert;
            EXPECT_EQ(share.m_Anteilwert, wert) << name;
        });
    });
    // 160 shares of each kind, 40 items x 4 heirs. The count proves that no share was lost or
    // doubled in the new division.
    EXPECT_EQ(art["Forderung"], std::make_pair(146.0, long{kJeArt * kErben}));
    EXPECT_EQ(art["Verbindlichkeit"], std::make_pair(25.0, long{kJeArt * kErben}));
}

// Pension benefits of an acquirer (list 23): an own value, a lump sum, the yearly amount times
// the multiplier (woman of 60 on 30.06.2014: 13.772; 9,600 x 13.772 = 132,211.20, rounded down).
TEST_F(ListenTest, PensionBenefitsPrintTheValueTheirAllowanceUses) {
    m_pAlt->m_Besteuerungszeitpunkt = k2014;
    ERBErben* e = quemcalc::NeuerErwerber(*m_pAlt, "Albers", "Rita", 1, 1, 0);
    ASSERT_NE(e, nullptr);
    // The cases show the order of precedence: an own value wins over a lump sum, 50,000 over
    // 20,000, and the yearly amount is multiplied only when both are 0.
    struct Fall {
        const char* name;
        double manuell, einmal, jahr;
        double kapitalwert;
    } faelle[] = {{"Eigener Wert", 50000, 20000, 0, 50000}, {"Einmal", 0, 20000, 0, 20000}, {"Witwenrente", 0, 0, 9600, 132211}};
    std::vector<ERBVersFb*> v;
    for (const Fall& f : faelle) {
        auto* r = Neu<ERBVersFb>(e->m_objSetERBVersFb);
        ASSERT_NE(r, nullptr);
        r->m_Zahlungsverpflichteter = f.name;
        r->m_wLaufzeit.Setze(ERBVersFb::kLebenslang);
        r->m_KapitalwertManuell = f.manuell;
        r->m_Einmalbetrag = f.einmal;
        r->m_Jahreswert = f.jahr;
        auto* p = Neu<ERBSNKWkBezuegePerson>(r->m_objSetERBSNKWkBezuegePerson);
        ASSERT_NE(p, nullptr);
        p->m_Name = "Albers, Rita";
        // She turned 60 on 01.03.2014, before the valuation date, which gives the multiplier
        // 13.772.
        p->m_Geburtstag = PtDate(1954, 3, 1);
        p->m_bGeschlecht = 1;
        // Kept in the order of `faelle`, because the check after the print pairs the two by index.
        v.push_back(r);
    }
    // Entry 0 is the one acquirer created above.
    const std::string text = Einzeilig(Drucke(23, 0));
    ASSERT_FALSE(text.empty());
    for (size_t i = 0; i < v.size(); ++i) EXPECT_EQ(v[i]->m_Kapitalwert, faelle[i].kapitalwert) << faelle[i].name;
    std::string fehlt;
    // "Kapitalwert" occurs once per benefit, so the order, with each benefit's name before its
    // value, is what ties the amounts to the right one.
    EXPECT_TRUE(InReihenfolge(
        text,
        {"Berechnung des Kapitalwerts des Versorgungsbezugs", "Eigener Wert", "Selbst ermittelter Kapitalwert 50.000", "Kapitalwert 50.000",
         "Einmal", "Einmalbetrag 20.000", "Kapitalwert 20.000", "Witwenrente", "Geburtstag 01.03.1954", "Geschlecht weiblich",
         "Jahresbetrag 9.600", "Vervielfältiger 13,772", "9.600 * 13,772 = 132.211,20, abgerundet", "Kapitalwert 132.211"},
        &fehlt))
        << fehlt << "\n"
        << text;
    // Einzeilig cuts only blanks and keeps line breaks, so this looks for two neighbouring lines:
    // the lump sum must not stand as the basis of the own value.
    EXPECT_EQ(text.find("Einmalbetrag 20.000\nKapitalwert 50.000"), std::string::npos);
}

}  // namespace
