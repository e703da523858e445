// The readers of the gift return one by one, each over a gift held in a temporary database (a
// child, 01.06.2015, nothing else entered unless the case says so): what each takes over into the
// input of the computation, worked by hand from the entries and the ErbStG.
#include <gtest/gtest.h>

#include <functional>

#include "../../AntwortWorte.h"
#include "ERBSNKBBW1.h"
#include "ERBSNKBBW2.h"
#include "ERBSNKBBW202009.h"
#include "ERBSNKErwerber.h"
#include "ERBSNKVermoegensgegenstand.h"
#include "ERBSNKVorschenk.h"
#include "ERBSNKWkBezuegePerson.h"
#include "ERBVermoegensgegenstand.h"
#include "GespeicherteCodes.h"
#include "GespeichertesWort.h"
#include "PalvornCalcGrundbesitz.h"
#include "PalvornCalcLesen.h"
#include "SchenkPerson.h"
#include "SchenkStErklAlternative.h"
#include "Tabellentest.h"
#include "TempDir.h"
#include "odb/PtBase.h"
#include "tolvane/SteuernStoreList.h"

using palvorncalc::Lesung;
using palvorncalc::SchenkungEingabe;
using palvorncalc::Steuertraeger;

namespace {

using Aenderung = std::function<void(SchenkStErklAlternative&, PtBase&)>;

// A reading of a fresh gift changed by `aendern`: the date, currency and liability are read
// first, as the whole reading does.
class Leserfall {
public:
    // Builds the gift in a fixed order: the defaults first, then the case's own change, then
    // LiesGrunddaten. So a case can replace the date, the currency or the liability and the reader
    // of the head still sees its value; a change made to alt after construction would no longer
    // reach date, currency or liability in e.
    explicit Leserfall(PtBase& db, const Aenderung& aendern) : alt(&db) {
        alt.m_SchenkungsDatum = PtDate(2015, 6, 1);
        alt.m_BetragInEuro = 1;
        alt.m_VerwandVerhaeltnis = 1;
        kvtest::Setze(alt.m_nSteuerpflicht, 1);
        // The answer who bears the tax lies on a separate object of the gift, hence the check
        // before it is written. With the recipient as default a case starts from an answered
        // question; kTraeger replaces the word to try the others.
        if (alt.m_pobjSchenkSt1) alt.m_pobjSchenkSt1->m_SteuerTraeger.Setze(gespeichert::SteuerTraeger::Beschenkter);
        aendern(alt, db);
        palvorncalc::LiesGrunddaten(alt, e);
    }
    // Gives the readers their view of this gift. They write their results through it into e and r,
    // which the tests look at afterwards, so the Leserfall has to outlive the Lesung. The flag for
    // the law from 2009 comes from the date already read into e: 01.06.2008 gives false,
    // 01.01.2009 and later true. The name is that of the recipient in view; most tests leave it
    // out.
    Lesung Lesen(const std::string& name = "") {
        return Lesung{alt, name, "", e, r, !(e.datum < PtDate(2009, 1, 1)), e.euro ? "Euro" : "DM"};
    }

    // The parts are public because the tests check them directly: alt is the stored gift, e the
    // input the readers fill, r their status, their notices and the mark of a provisional result.
    // Each test case makes its own set, so no result carries over from one case to the next.
    SchenkStErklAlternative alt;
    SchenkungEingabe e;
    palvorncalc::Leseergebnis r;
};

// Shared by the fixtures with and without parameters: it holds one database in a temporary
// directory and leaves the calls of Oeffnen and Schliessen to their SetUp and TearDown. It does
// not derive from a gtest class itself, so it can stand beside either base.
class Datenbank {
protected:
    // The global store list is emptied first, so that a test does not start with entries of the
    // one before it. A failed ASSERT_TRUE only leaves this function, but as it is called from
    // SetUp, gtest then skips the test body and goes on to TearDown.
    void Oeffnen() {
        GetGlobalStoreList()->Clear();
        ASSERT_TRUE(m_Db.Open(m_Dir.Path() + "/schenkung.kvdb").ok());
    }
    // The list is emptied before the database is closed, in this order, so that it holds nothing
    // of this database once it is gone. It also runs after a failed Oeffnen, since gtest calls
    // TearDown then too.
    void Schliessen() {
        GetGlobalStoreList()->Clear();
        m_Db.Close();
    }
    // The directory stands before the database on purpose: members are destroyed in reverse order,
    // so the database goes before the directory that holds its file.
    kvtest::TempDir m_Dir{"kvtest"};
    PtBase m_Db;
};

// Fixture for the table tests: the case type is the gtest parameter, and each test run gets a
// fresh database. Every group of cases below names it through an alias of its own, which serves as
// the name of the suite; a new group needs a case type, a table, an alias and the instantiation.
template <class Fall>
class LeserTest : public ::testing::TestWithParam<Fall>, protected Datenbank {
protected:
    void SetUp() override { Oeffnen(); }
    void TearDown() override { Schliessen(); }
};

// Joins the notices of a reading, one per line, so that a test can search for a part of a text
// without knowing its position, and print the whole on failure. Without notices the result is
// empty, which the test of the quotas relies on.
std::string Hinweise(const palvorncalc::Leseergebnis& r) {
    std::string s;
    for (const auto& h : r.hinweise) s += h.Beschriftung() + "\n";
    return s;
}

// An item typed on the main return with its value.
ERBSNKVermoegensgegenstand* Gegenstand(PtBase& db, const char* text, double wert) {
    // Only creates and fills the item; it is neither stored nor attached yet. The result is meant
    // to go straight into Setze, which does both and ends with Forget, so the callers keep no
    // pointer to it.
    auto* item = new ERBSNKVermoegensgegenstand(&db);
    item->m_Bezeichnung = text;
    item->m_Wert = wert;
    return item;
}
template <class Ref>
void Setze(Ref& ref, ERBSNKVermoegensgegenstand* item) {
    // The item is attached first, then stored, and let go of last, because StoreMap still needs
    // the pointer. The check is an EXPECT and not an ASSERT, so that Forget is reached even when
    // storing fails. Not to be mixed up with kvtest::Setze, which writes a raw word into an answer
    // field.
    ref.SetReference(item);
    EXPECT_EQ(item->StoreMap(1, 0), 0);
    item->Forget();
}

// --- The head of the return -----------------------------------------------------------------

struct GrundFall {
    // Becomes the last part of the test's name, so it has to be unique within the table and may
    // hold only letters, digits and underscores; gtest refuses other names.
    const char* name;
    Aenderung aendern;
    // What the head must read as: the currency and whether the liability is limited. The line
    // below it is the amount expected in wertNichtBeschraenkt, which is 0 wherever the case does
    // not reach the rule, even if an amount was entered.
    bool euro, beschraenkt;
    double nichtBeschraenkt;
    // The reason for the expected values. It goes into SCOPED_TRACE, so a failing case prints the
    // rule it was worked from.
    const char* warum;
    // gtest finds this friend by the type of its argument and prints the case by its name; without
    // it the parameter would appear as a dump of bytes.
    friend void PrintTo(const GrundFall& f, std::ostream* os) { *os << f.name; }
};

// Each case changes only what it needs against the defaults of Leserfall (01.06.2015, Euro, code
// 1). Several come in pairs that differ little but in the date, so that the expected values show
// which side of the change in the law applies.
const GrundFall kGrund[] = {
    {"Unbeschraenkt", [](SchenkStErklAlternative&, PtBase&) {}, true, false, 0, "liability code 1"},
    {"BeschraenktVor2017OhneMinderung",
     [](SchenkStErklAlternative& a, PtBase&) {
         // The 50.000 is entered although 0 is expected: the default date 01.06.2015 lies before
         // 25.06.2017, and an empty field could not show that the date is what keeps the amount
         // out.
         kvtest::Setze(a.m_nSteuerpflicht, 2);
         a.m_WertNichtBeschraenkt = 50000;
     },
     true, true, 0, "§ 16 Abs. 2 ErbStG 2017 applies from 25.06.2017 only"},
    {"Beschraenkt2019MitMinderung",
     [](SchenkStErklAlternative& a, PtBase&) {
         a.m_SchenkungsDatum = PtDate(2019, 6, 1);
         kvtest::Setze(a.m_nSteuerpflicht, 4);
         a.m_WertNichtBeschraenkt = 50000;
     },
     true, true, 50000, "code 4 is limited too; the value outside it is taken"},
    {"AntragAufUnbeschraenkt",
     [](SchenkStErklAlternative& a, PtBase&) {
         kvtest::Setze(a.m_nSteuerpflicht, 2);
         kvtest::Setze(a.m_nAntragUnbeschraenkt, 1);
     },
     true, false, 0, "the application for unlimited liability (§ 2 Abs. 3 ErbStG) lifts it"},
    {"AntragNachDerAufhebung",
     [](SchenkStErklAlternative& a, PtBase&) {
         // The same two words as in the case before, only the date moved to 2019. There the
         // application makes beschraenkt false, here it stays true.
         a.m_SchenkungsDatum = PtDate(2019, 6, 1);
         kvtest::Setze(a.m_nSteuerpflicht, 2);
         kvtest::Setze(a.m_nAntragUnbeschraenkt, 1);
     },
     true, true, 0, "from 25.06.2017 the law has no application (§ 37 Abs. 14 ErbStG): a stored one lifts nothing"},
    {"DM2001",
     [](SchenkStErklAlternative& a, PtBase&) {
         // The constructor marks the gift as kept in Euro, so the case has to clear that mark
         // besides moving the date before 2002.
         a.m_SchenkungsDatum = PtDate(2001, 6, 1);
         a.m_BetragInEuro = 0;
     },
     false, false, 0, "before 2002 a gift may be kept in DM"},
};

using SchenkungLeserGrunddaten = LeserTest<GrundFall>;

// No reader is called here, since the constructor of Leserfall has already run LiesGrunddaten and
// l.e holds the result. The relationship is expected as 1 throughout because no case of the table
// changes that default.
KV_TEST_P(SchenkungLeserGrunddaten, Kopf) {
    const GrundFall& f = GetParam();
    Leserfall l(m_Db, f.aendern);
    SCOPED_TRACE(f.warum);
    EXPECT_EQ(l.e.euro, f.euro);
    EXPECT_EQ(l.e.beschraenkt, f.beschraenkt);
    EXPECT_DOUBLE_EQ(l.e.wertNichtBeschraenkt, f.nichtBeschraenkt);
    EXPECT_EQ(l.e.verwandtschaft, 1);
}
// Runs the test once for each entry of the table; the lambda takes the case's name in place of the
// running number gtest would use. A case added to the table is picked up without a change here.
KV_INSTANTIATE_TEST_SUITE_P(Faelle, SchenkungLeserGrunddaten, kvtest::ValuesIn(kGrund),
                            [](const auto& i) { return std::string(i.param.name); });

// --- Shares, capital assets and other assets ------------------------------------------------

struct KapitalFall {
    const char* name;
    Aenderung aendern;
    std::vector<std::pair<std::string, double>> zeilen;  // text and tax value, in this order
    // The sums for household goods and other movables, and the annual value expected in
    // e.aufzehrung only. The reduction method has a sum of its own, which the separate test after
    // this table checks.
    double hausrat, andere, jahreswert;
    // Whether the reader reports that the shares were typed on the main return. This comes back in
    // its return value, not in e.
    bool manuell;
    const char* warum;
    friend void PrintTo(const KapitalFall& f, std::ostream* os) { *os << f.name; }
};

const KapitalFall kKapital[] = {
    {"KontenInIhrerReihenfolge",
     [](SchenkStErklAlternative& a, PtBase&) {
         // The interest is entered before the shares and the bank account last, while the expected
         // lines run shares, bank, interest. The order must therefore come from the reader and not
         // from the order of entry.
         ERBSNKAktie* z = a.m_objSetZinsen.AddNew();
         z->m_Name = "Stückzinsen";
         z->m_Wert = 300;
         ERBSNKAktie* d = a.m_objSetERBSNKAktie.AddNew();
         d->m_Name = "Depot";
         d->m_Wert = 800000;
         ERBSNKAktie* b = a.m_objSetBankguthaben.AddNew();
         b->m_Name = "Girokonto";
         b->m_Wert = 100000;
         // Gets a name but no value, and so must not appear: four entries, three expected lines.
         a.m_objSetBankguthaben.AddNew()->m_Name = "leeres Konto";
     },
     {{"Aktienvermögen - Depot", 800000}, {"Bankguthaben - Girokonto", 100000}, {"Zinsen - Stückzinsen", 300}},
     0,
     0,
     0,
     false,
     "shares, then the accounts by kind; a line without value is left out"},
    {"AnteileVor2009",
     [](SchenkStErklAlternative& a, PtBase&) {
         a.m_SchenkungsDatum = PtDate(2008, 6, 1);
         a.m_KapAnteilwert = 30000;
     },
     {{"Anteile an Kapitalgesellschaften", 30000}},
     0,
     0,
     0,
     false,
     "before 2009 the share valuations give one line"},
    {"AnteileGetippt",
     [](SchenkStErklAlternative& a, PtBase& db) {
         // The mark and the item belong together: the mark says that the typed item counts, the
         // item brings text and value. Its text is expected as typed, without a heading before it
         // as the accounts have.
         a.m_pobjSchenkSt1->m_bManuellKAPAnteilWert = 1;
         Setze(a.m_pobjSchenkSt1->m_odKapAnteilManuell, Gegenstand(db, "Anteile Muster GmbH", 40000));
     },
     {{"Anteile Muster GmbH", 40000}},
     0,
     0,
     0,
     true,
     "typed on the main return in place of the valuations"},
    {"HausratUndAndere",
     [](SchenkStErklAlternative& a, PtBase& db) {
         // Entered in another order than expected, as the cash comes first in the result. The word
         // 'Auto' is not expected anywhere: the line for the other movables carries its heading
         // instead of the typed text. Household goods and other movables count twice over, as
         // lines of the assets and as the sums 50.000 and 20.000; the cash is in neither sum.
         Setze(a.m_pobjSchenkSt1->m_odHausrat, Gegenstand(db, "Hausrat", 50000));
         Setze(a.m_pobjSchenkSt1->m_odAndereGegenstaende, Gegenstand(db, "Auto", 20000));
         Setze(a.m_pobjSchenkSt1->m_odZahlungsmittel, Gegenstand(db, "Bargeld", 1000));
     },
     {{"Bargeld", 1000}, {"Hausrat", 50000}, {"Andere bewegliche körperliche Gegenstände", 20000}},
     50000,
     20000,
     0,
     false,
     "the items of the main return in its order; household goods and other movables summed for § 13 Abs. 1 Nr. 1"},
    {"RenteJaehrlichMitHoechstwert",
     [](SchenkStErklAlternative& a, PtBase&) {
         // Two values of one benefit go separate ways: the capital value 60.000 becomes the line
         // of the assets, uncut, while the annual value goes to the consumption method (stored
         // word 1) as the lesser of 6.000 and the maximum 5.000.
         ERBSNKWkBezuege* w = a.m_objSetWkBezuege.AddNew();
         w->m_Bezeichnung = "Leibrente";
         w->m_Kapitalwert = 60000;
         kvtest::Setze(w->m_nJaehrlicheVersteuerung, 1);
         w->m_JahreswertManuell = 6000;
         w->m_Maximalwert = 5000;
     },
     {{"Rente - Leibrente", 60000}},
     0,
     0,
     5000,
     false,
     "§ 23 chosen: the annual value 6.000 is capped at 5.000"},
};

using SchenkungLeserKapital = LeserTest<KapitalFall>;

// The reader delivers in two ways, the lines and sums through the Lesung into l.e and the mark for
// typed shares as its result. The status is checked first, as it carries the message that explains
// missing lines, and the count before the loop, as the loop indexes both lists by the length of
// the expected one.
KV_TEST_P(SchenkungLeserKapital, Zeilen) {
    const KapitalFall& f = GetParam();
    Leserfall l(m_Db, f.aendern);
    Lesung lesung = l.Lesen();
    const palvorncalc::KapitalLesen k = palvorncalc::LiesKapitalUndSonstiges(lesung);
    SCOPED_TRACE(f.warum);
    ASSERT_TRUE(l.r.status.ok()) << l.r.status.message;
    ASSERT_EQ(l.e.vermoegen.size(), f.zeilen.size());
    for (size_t i = 0; i < f.zeilen.size(); ++i) {
        EXPECT_EQ(l.e.vermoegen[i].text, f.zeilen[i].first);
        EXPECT_DOUBLE_EQ(l.e.vermoegen[i].steuerwert, f.zeilen[i].second);
    }
    EXPECT_DOUBLE_EQ(l.e.hausrat, f.hausrat);
    EXPECT_DOUBLE_EQ(l.e.andere, f.andere);
    EXPECT_DOUBLE_EQ(l.e.aufzehrung.jahreswert, f.jahreswert);
    EXPECT_EQ(k.manuell, f.manuell);
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, SchenkungLeserKapital, kvtest::ValuesIn(kKapital),
                            [](const auto& i) { return std::string(i.param.name); });

// The method of § 23 as the benefit stores it: 1 the consumption, 16 the reduction; a benefit
// without annual taxation counts in neither, nor does one whose word is none of the three (2,
// 17, 0xFFFF), which is named as damaged and leaves the result provisional.
TEST_F(SchenkungLeserKapital, JaehrlicheVersteuerungNachMethode) {
    // A single test beside the table, on the same fixture. It is a TEST_F and has no parameter, so
    // GetParam must not be called in it.
    Leserfall l(m_Db, [](SchenkStErklAlternative& a, PtBase&) {
        // The values are chosen so that a wrong assignment shows in the sums. Consumption takes
        // the first alone, 60.000 and 5.000; reduction takes 120.000 + 30.000 = 150.000 and 9.000
        // + 2.000 = 11.000. The word 17 is 16 + 1: read as bits it would add its 80.000 to both
        // methods. No maximum is entered, so the annual values come uncut.
        const struct {
            unsigned short art;
            double kapital, jahreswert;
        } renten[] = {{1, 60000, 5000}, {16, 120000, 9000}, {16, 30000, 2000},    {0, 50000, 4000},
                      {2, 70000, 6000}, {17, 80000, 7000},  {0xFFFF, 90000, 8000}};
        for (const auto& r : renten) {
            ERBSNKWkBezuege* w = a.m_objSetWkBezuege.AddNew();
            w->m_Bezeichnung = "Rente";
            w->m_Kapitalwert = r.kapital;
            kvtest::Setze(w->m_nJaehrlicheVersteuerung, r.art);
            w->m_JahreswertManuell = r.jahreswert;
        }
    });
    Lesung lesung = l.Lesen();
    palvorncalc::LiesKapitalUndSonstiges(lesung);
    // Damaged words are no error of the reading: the status stays ok, and only the mark as
    // provisional and the notices tell of them.
    ASSERT_TRUE(l.r.status.ok()) << l.r.status.message;
    EXPECT_DOUBLE_EQ(l.e.aufzehrung.kapitalwert, 60000);
    EXPECT_DOUBLE_EQ(l.e.aufzehrung.jahreswert, 5000);
    EXPECT_DOUBLE_EQ(l.e.kuerzung.kapitalwert, 150000);
    EXPECT_DOUBLE_EQ(l.e.kuerzung.jahreswert, 11000);
    EXPECT_TRUE(l.r.vorlaeufig);
    std::string hinweise;
    for (const auto& h : l.r.hinweise) hinweise += h.Beschriftung() + "\n";
    // Each word is looked for inside the full sentence, between 'gespeicherter Wert' and 'ist
    // beschädigt', so that the 2 is not found by chance in '§ 23' or in another number. 0xFFFF has
    // to appear as 65535, the stored word without a sign.
    for (const char* wort : {"2", "17", "65535"})
        EXPECT_NE(hinweise.find("jährliche Versteuerung nach § 23 ErbStG des Bezugs 'Rente' (gespeicherter Wert " + std::string(wort) +
                                " ist beschädigt)"),
                  std::string::npos)
            << hinweise;
}

// --- The answers to the tax -------------------------------------------------------------------

struct TraegerFall {
    const char* name;
    // An int and not a 16-bit word, so that the table can hold 0x10001 as it is. Cut to 16 bits it
    // would be 1, the plain recipient, and the case could not tell a damaged word from a proper
    // answer.
    int code;
    Steuertraeger traeger;
    friend void PrintTo(const TraegerFall& f, std::ostream* os) { *os << f.name; }
};

// Of these words only 1 gives the recipient. 0 has a result of its own and does not fall back to
// either party, while 2, 3, 5 and 7 all lead to the donor.
const TraegerFall kTraeger[] = {
    {"Beschenkter", 1, Steuertraeger::Beschenkter},
    {"NichtBeantwortet", 0, Steuertraeger::Unbeantwortet},
    {"Schenker", 2, Steuertraeger::Schenker},
    {"Dritter", 3, Steuertraeger::Schenker},
    // The boxes as bits: the recipient with a third party is the donor's, as always; a word with
    // a bit no box stores is damaged, a word beyond 16 bits not cut down to the recipient.
    {"BeschenkterUndDritter", 5, Steuertraeger::Schenker},
    {"Alle", 7, Steuertraeger::Schenker},
    {"Bit8", 8, Steuertraeger::Beschaedigt},
    {"Wort16", 16, Steuertraeger::Beschaedigt},
    {"Wort0xFFFF", 0xFFFF, Steuertraeger::Beschaedigt},
    {"Wort0x10001", 0x10001, Steuertraeger::Beschaedigt},
};

using SchenkungLeserAngaben = LeserTest<TraegerFall>;

// The costs and the progression value are the same in every case and expected in every case: a
// damaged or missing answer on who bears the tax must not keep the reader from taking over the
// rest, nor turn the status into an error.
KV_TEST_P(SchenkungLeserAngaben, TraegerUndKosten) {
    const TraegerFall& f = GetParam();
    Leserfall l(m_Db, [&](SchenkStErklAlternative& a, PtBase&) {
        // Replaces the recipient the constructor of Leserfall has entered; the change runs after
        // the defaults, so this word is the one that gets read.
        kvtest::Setze(a.m_pobjSchenkSt1->m_SteuerTraeger, f.code);
        a.m_Erwerbsnebenkosten = 3000;
        a.m_ErwerbsnebenkostenLaFo = 1000;
        a.m_bProgressionsvorbehalt.SetzeJa();  // as the applications dialog stores it with the value
        a.m_SteuerfreiProgression = 70000;
    });
    Lesung lesung = l.Lesen();
    palvorncalc::LiesAngabenZurSteuer(lesung);
    EXPECT_EQ(l.e.traeger, f.traeger);
    EXPECT_DOUBLE_EQ(l.e.erwerbsnebenkosten, 3000);
    EXPECT_DOUBLE_EQ(l.e.erwerbsnebenkostenLaFo, 1000);
    EXPECT_DOUBLE_EQ(l.e.steuerfreiProgression, 70000);
    EXPECT_TRUE(l.r.status.ok());
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, SchenkungLeserAngaben, kvtest::ValuesIn(kTraeger),
                            [](const auto& i) { return std::string(i.param.name); });

// --- What the recipient owes ----------------------------------------------------------------

struct SchuldFall {
    const char* name;
    Aenderung aendern;
    // Expected sums of the input, kept apart by where the burden was entered: debts taken over,
    // counter-performance, usage burdens. An amount that may not be deducted is missing from all
    // three.
    double verbindlichkeiten, gegenleistungen, duldungsauflagen;
    // The parts of those amounts tied to favoured business assets and to let residential land.
    // They come back in the Zusammenhang, from which LiesEntlastungen later works, and are no
    // deduction of their own: the 100.000 of the first case stands in both columns.
    double produktiv, vermietet;
    // How many burdens with deferred tax the reader must have recorded.
    size_t stundungslasten;
    const char* hinweis;  // "" none
    const char* warum;
    friend void PrintTo(const SchuldFall& f, std::ostream* os) { *os << f.name; }
};

// Adds one debt to a set of the gift, used for debts taken over and for counter-performance alike.
// The last argument is the code of the assets it is tied to; the tables use 0 for none, 1 for
// favoured business assets, 5 for let residential land and 6 for the family home.
ERBSNKKapFord* Schuld(ERBSNKKapFordSet& set, double wert, int zusammenhang) {
    ERBSNKKapFord* k = set.AddNew();
    k->m_Bezeichnung = "Darlehen";
    k->m_Wert = wert;
    k->m_nSchuldenzusammenhang = zusammenhang;
    return k;
}

const SchuldFall kSchulden[] = {
    {"SchuldZumBetrieb", [](SchenkStErklAlternative& a, PtBase&) { Schuld(a.m_objSetUebernVerb, 100000, 1); }, 100000, 0, 0, 100000, 0, 0,
     "", "code 1: tied to favoured business assets"},
    {"SchuldZumBetriebVerzicht",
     [](SchenkStErklAlternative& a, PtBase&) {
         // The same debt with the same code as in the case before. The waiver takes away only the
         // tie, from 100.000 to 0; the debt itself stays deductible in full.
         Schuld(a.m_objSetUebernVerb, 100000, 1);
         kvtest::Setze(a.m_bVerzichtP13aP19a, 1);
     },
     100000, 0, 0, 0, 0, 0, "", "§§ 13a, 19a waived: no favoured assets to tie it to"},
    {"GegenleistungZumVermietetenGrund", [](SchenkStErklAlternative& a, PtBase&) { Schuld(a.m_objSetGegenleistung2012, 50000, 5); }, 0,
     50000, 0, 0, 50000, 0, "", "code 5: let residential land (§ 13c)"},
    {"AuflageZuSteuerfreiemVermoegen",
     [](SchenkStErklAlternative& a, PtBase&) {
         // The 40.000 turns up in no sum, as code 3 ties it to exempt assets. So that the amount
         // does not vanish unseen, the reader has to name the burden by its typed text.
         ERBSNKWkBezuege* w = a.m_objSetNutzAuflagen.AddNew();
         w->m_Bezeichnung = "Wohnrecht";
         w->m_Kapitalwert = 40000;
         w->m_nSchuldenzusammenhang = 3;
     },
     0, 0, 0, 0, 0, 0, "Die Nutzungs-/Duldungsauflage \"Wohnrecht\" ist nicht abzugsfähig",
     "tied to exempt assets: not deducted (§ 10 Abs. 6 Satz 1 ErbStG)"},
    {"NiessbrauchDesSchenkers2008",
     [](SchenkStErklAlternative& a, PtBase&) {
         // The date decides what becomes of the burden. In 2008, marked for deferral and with the
         // donor as the person entitled (role 1), it is expected as one deferred burden and not as
         // a deduction.
         a.m_SchenkungsDatum = PtDate(2008, 6, 1);
         ERBSNKWkBezuege* w = a.m_objSetNutzAuflagen.AddNew();
         w->m_Bezeichnung = "Nießbrauch";
         kvtest::Setze(w->m_bStundung, 1);
         w->m_Kapitalwert = 100000;
         w->m_KapitalwertBasis = 100000;
         w->m_Multiplikator = 10;
         ERBSNKWkBezuegePerson* p = w->m_objSetERBSNKWkBezuegePerson.AddNew();
         p->m_Name = "Vater";
         p->m_nRolle = 1;
     },
     0, 0, 0, 0, 0, 1, "", "§ 25 a.F.: the donor's usufruct is not deducted; its tax is deferred"},
    {"NiessbrauchDesSchenkers2009",
     [](SchenkStErklAlternative& a, PtBase&) {
         // The mark for deferral is still set and the donor still entitled, as in the case of
         // 2008. That the 100.000 is now deducted and nothing deferred shows that an old mark has
         // no effect from 2009.
         a.m_SchenkungsDatum = PtDate(2009, 6, 1);
         ERBSNKWkBezuege* w = a.m_objSetNutzAuflagen.AddNew();
         w->m_Bezeichnung = "Nießbrauch";
         kvtest::Setze(w->m_bStundung, 1);
         w->m_Kapitalwert = 100000;
         ERBSNKWkBezuegePerson* p = w->m_objSetERBSNKWkBezuegePerson.AddNew();
         p->m_Name = "Vater";
         p->m_nRolle = 1;
     },
     0, 0, 100000, 0, 0, 0, "", "from 2009 § 25 is gone: deducted in full"},
};

using SchenkungLeserVerbindlichkeiten = LeserTest<SchuldFall>;

// One call gives both halves of the result: the sums and the deferred burdens in l.e, the tied
// parts in its return value. The notices are printed on failure, as they tell why an amount was
// left out.
KV_TEST_P(SchenkungLeserVerbindlichkeiten, SummenUndZusammenhang) {
    const SchuldFall& f = GetParam();
    Leserfall l(m_Db, f.aendern);
    Lesung lesung = l.Lesen();
    const palvorncalc::Zusammenhang z = palvorncalc::LiesVerbindlichkeiten(lesung);
    SCOPED_TRACE(f.warum);
    ASSERT_TRUE(l.r.status.ok());
    EXPECT_DOUBLE_EQ(l.e.verbindlichkeiten, f.verbindlichkeiten);
    EXPECT_DOUBLE_EQ(l.e.gegenleistungen, f.gegenleistungen);
    EXPECT_DOUBLE_EQ(l.e.duldungsauflagen, f.duldungsauflagen);
    EXPECT_DOUBLE_EQ(z.produktiv, f.produktiv);
    EXPECT_DOUBLE_EQ(z.vermietet, f.vermietet);
    EXPECT_EQ(l.e.stundungslasten.size(), f.stundungslasten);
    EXPECT_NE(Hinweise(l.r).find(f.hinweis), std::string::npos) << Hinweise(l.r);
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, SchenkungLeserVerbindlichkeiten, kvtest::ValuesIn(kSchulden),
                            [](const auto& i) { return std::string(i.param.name); });

// § 25 Abs. 1 Satz 3 ErbStG a.F.: the deferred tax falls due when the burden ends, and its
// redemption is its present value to then (§ 12 Abs. 3 BewG, 5,5 %). The donor's usufruct of ten
// yearly uses from 01.06.2008 to 01.06.2017 ends after the tenth year, the term its capital value
// counts: 1,055^-10 = 0,5854306, not cut to 0,585 and not the nine years from the first to the
// last use (1,055^-9 = 0,6176293). Twelve monthly uses from 01.06.2008 to 01.05.2009 end after a
// year: 1,055^-1 = 0,9478673.
class SchenkungLeserStundung : public ::testing::Test, protected Datenbank {
protected:
    // Plain SetUp and TearDown on a fixture without parameter; the two cases of this group run in
    // a loop within one test and share its database.
    void SetUp() override { Oeffnen(); }
    void TearDown() override { Schliessen(); }
};

// Builds a new gift for each case in the same database and checks the factor by which the deferred
// tax is discounted. Beyond the cases of kSchulden it enters a term with first and last use, from
// which the end of the burden has to be worked out.
TEST_F(SchenkungLeserStundung, WirdAufDasEndeDerLastAbgezinst) {
    struct Fall {
        // The date of the last use, not the end of the burden. With one use a year the end lies a
        // year after it, 01.06.2018 for the first case; with twelve it lies a month after,
        // 01.06.2009 for the second.
        PtDate letzte;
        int raten;
        double faktor;
    } faelle[] = {{PtDate(2017, 6, 1), 1, 0.5854305794}, {PtDate(2009, 5, 1), 12, 0.9478672986}};
    for (const Fall& f : faelle) {
        Leserfall l(m_Db, [&](SchenkStErklAlternative& a, PtBase&) {
            a.m_SchenkungsDatum = PtDate(2008, 6, 1);
            ERBSNKWkBezuege* w = a.m_objSetNutzAuflagen.AddNew();
            w->m_Bezeichnung = "Nießbrauch";
            kvtest::Setze(w->m_bStundung, 1);
            // The burden must be marked as limited in time, since the two dates below describe a
            // fixed term and the expected factors count years up to its end.
            w->m_wLaufzeit.Setze(ERBSNKWkBezuege::kBefristet);
            w->m_nAnzahlRaten = f.raten;
            w->m_NaechsteRate = PtDate(2008, 6, 1);
            w->m_LetzteRate = f.letzte;
            w->m_Kapitalwert = 100000;
            w->m_KapitalwertBasis = 100000;
            w->m_Multiplikator = 10;
            ERBSNKWkBezuegePerson* p = w->m_objSetERBSNKWkBezuegePerson.AddNew();
            p->m_Name = "Vater";
            p->m_nRolle = 1;
        });
        Lesung lesung = l.Lesen();
        palvorncalc::LiesVerbindlichkeiten(lesung);
        ASSERT_TRUE(l.r.status.ok());
        // The count is an ASSERT because the next lines take the first element; with an empty list
        // they would read past its end.
        ASSERT_EQ(l.e.stundungslasten.size(), 1u);
        EXPECT_TRUE(l.e.stundungslasten[0].barwertBekannt);
        // The expected factors carry ten decimals, so the tolerance of 1e-9 allows for their
        // rounding but not for a factor cut to three places: 0,585 would be off by about 0,00043.
        EXPECT_NEAR(l.e.stundungslasten[0].barwertfaktor, f.faktor, 1e-9) << f.raten;
    }
}

// What the recipient owes tied to no single asset, spread over the assets of a gift after
// 28.12.2020 (§ 10 Abs. 6 Sätze 5 bis 10 ErbStG, ErbStG as of November 2018): a debt or
// counter-performance without a connection code, a performance burden without one that names no
// asset. A usage burden always burdens the asset it uses; a code ties the debt to its assets.
struct OhneZusammenhangFall {
    const char* name;
    Aenderung aendern;
    // The part of the burdens expected in schuldenOhneZusammenhang, which is either the whole
    // amount of the one entry or 0.
    double ohne;
    const char* warum;
    friend void PrintTo(const OhneZusammenhangFall& f, std::ostream* os) { *os << f.name; }
};

// The counterpart of Schuld for burdens, used for performance and usage burdens. The last argument
// is the asset the burden names, which decides for a performance burden whether it is spread or
// stays with that asset.
ERBSNKWkBezuege* Auflage(ERBSNKWkBezuegeSet& set, double wert, const char* belastet) {
    ERBSNKWkBezuege* w = set.AddNew();
    w->m_Bezeichnung = "Rente an Schwester";
    w->m_Kapitalwert = wert;
    w->m_WGBezeichnung = belastet;
    return w;
}

// Each case enters a single burden, and the cases face each other: the same kind of debt with and
// without a code, the same performance burden with and without 'Haus Bonn'. So each expected 0 is
// due to the tie and not to the kind or the amount.
const OhneZusammenhangFall kOhneZusammenhang[] = {
    {"SchuldOhneCode", [](SchenkStErklAlternative& a, PtBase&) { Schuld(a.m_objSetUebernVerb, 100000, 0); }, 100000,
     "a debt taken over without a connection"},
    {"SchuldZumBetrieb", [](SchenkStErklAlternative& a, PtBase&) { Schuld(a.m_objSetUebernVerb, 100000, 1); }, 0,
     "code 1: tied to the favoured assets"},
    {"GleichstellungsgeldOhneCode", [](SchenkStErklAlternative& a, PtBase&) { Schuld(a.m_objSetGegenleistung2012, 50000, 0); }, 50000,
     "a payment to a sibling for the whole gift"},
    {"GegenleistungZumFamilienheim", [](SchenkStErklAlternative& a, PtBase&) { Schuld(a.m_objSetGegenleistung2012, 50000, 6); }, 0,
     "code 6: tied to the family home"},
    {"LeistungsauflageOhneGegenstand", [](SchenkStErklAlternative& a, PtBase&) { Auflage(a.m_objSetLeistAuflagen, 30000, ""); }, 30000,
     "a performance burden naming no asset"},
    {"LeistungsauflageAufDemHaus", [](SchenkStErklAlternative& a, PtBase&) { Auflage(a.m_objSetLeistAuflagen, 30000, "Haus Bonn"); }, 0,
     "it names the asset it burdens"},
    {"Nutzungsauflage", [](SchenkStErklAlternative& a, PtBase&) { Auflage(a.m_objSetNutzAuflagen, 30000, ""); }, 0,
     "a usage burden burdens what it uses"},
};

using SchenkungLeserOhneZusammenhang = LeserTest<OhneZusammenhangFall>;

KV_TEST_P(SchenkungLeserOhneZusammenhang, SchuldenOhneZusammenhang) {
    const OhneZusammenhangFall& f = GetParam();
    // Puts all cases of the table after 28.12.2020 before the case's own change runs, so that the
    // table need not repeat the date. With the default of 2015 the rule on spreading would not
    // apply yet.
    Leserfall l(m_Db, [&](SchenkStErklAlternative& a, PtBase& db) {
        a.m_SchenkungsDatum = PtDate(2021, 3, 1);
        f.aendern(a, db);
    });
    Lesung lesung = l.Lesen();
    palvorncalc::LiesVerbindlichkeiten(lesung);
    SCOPED_TRACE(f.warum);
    ASSERT_TRUE(l.r.status.ok());
    EXPECT_DOUBLE_EQ(l.e.schuldenOhneZusammenhang, f.ohne);
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, SchenkungLeserOhneZusammenhang, kvtest::ValuesIn(kOhneZusammenhang),
                            [](const auto& i) { return std::string(i.param.name); });

// --- The exemptions of § 13 ErbStG ----------------------------------------------------------

struct BefreiungFall {
    const char* name;
    Aenderung aendern;
    // The exemption lines in the order the reader must give them, each with its full text and
    // amount; an empty list means that no line may appear.
    std::vector<std::pair<std::string, double>> befreiungen;
    friend void PrintTo(const BefreiungFall& f, std::ostream* os) { *os << f.name; }
};

// An exemption needs both its tick and an amount. The cases leave out one or the other: 20.000 for
// care without the tick gives no line, and a further exemption with a text but no amount gives
// none either.
const BefreiungFall kBefreiungen[] = {
    {"Pflege",
     [](SchenkStErklAlternative& a, PtBase&) {
         kvtest::Setze(a.m_bPflege, 1);
         a.m_Pflege = 20000;
     },
     {{"Geldzuwendung für Pflege gem. § 13 Abs. 1 Nr. 9a ErbStG", 20000}}},
    {"OhneHakenKeineBefreiung", [](SchenkStErklAlternative& a, PtBase&) { a.m_Pflege = 20000; }, {}},
    {"SonstigeNurMitBetrag",
     [](SchenkStErklAlternative& a, PtBase&) {
         // One tick covers both further exemptions. The first has text and amount and gives a
         // line, its text joined to the heading; the second has only a text and is left out.
         kvtest::Setze(a.m_bSonstigeBefreiungen, 1);
         a.m_SonstigeBefreiung1 = 5000;
         a.m_SonstigeBefreiung1Text = "Stiftung";
         a.m_SonstigeBefreiung2Text = "leer";
     },
     {{"Sonstige Steuerbefreiungen - Stiftung", 5000}}},
    // The family home of Nr. 4a only for the spouse (relationship 0) or registered partner.
    {"InDerReihenfolgeDerErklaerung",
     [](SchenkStErklAlternative& a, PtBase&) {
         // Replaces the child of the defaults by the spouse, without whom the family home would
         // give no line. The occasional gifts are entered first but expected second, so the order
         // is the reader's own.
         a.m_VerwandVerhaeltnis = 0;
         kvtest::Setze(a.m_bGelegenheitsgeschenke, 1);
         a.m_Gelegenheitsgeschenke = 500;
         kvtest::Setze(a.m_bFamilienwohnheim, 1);
         a.m_Familienwohnheim = 300000;
     },
     {{"Erwerb gem. § 13 Abs. 1 Nr. 4a ErbStG (Familienwohnheim)", 300000}, {"Gelegenheitsgeschenke gem. § 13 Abs. 1 Nr. 14 ErbStG", 500}}},
};

using SchenkungLeserBefreiungen = LeserTest<BefreiungFall>;

// The second argument is passed empty, so that the lines come from the entries of the gift alone.
// The count is checked before the loop, which indexes both lists.
KV_TEST_P(SchenkungLeserBefreiungen, Zeilen) {
    const BefreiungFall& f = GetParam();
    Leserfall l(m_Db, f.aendern);
    Lesung lesung = l.Lesen();
    palvorncalc::LiesBefreiungen(lesung, {});
    ASSERT_TRUE(l.r.status.ok());
    ASSERT_EQ(l.e.befreiungen.size(), f.befreiungen.size());
    for (size_t i = 0; i < f.befreiungen.size(); ++i) {
        EXPECT_EQ(l.e.befreiungen[i].text, f.befreiungen[i].first);
        EXPECT_DOUBLE_EQ(l.e.befreiungen[i].betrag, f.befreiungen[i].second);
    }
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, SchenkungLeserBefreiungen, kvtest::ValuesIn(kBefreiungen),
                            [](const auto& i) { return std::string(i.param.name); });

// --- Let residential land in a third country ----------------------------------------------------

// § 13d Abs. 3 Nr. 2 ErbStG as of the JStG 2024 (ErbStG as of June 2026; for tax arising
// after 31.12.2024, § 37 Abs. 21): a plot in a third country is favoured as let residential land when
// that state gives administrative assistance to the OECD standard; before, only in Germany, the
// EU or the EEA. A flat in Zürich worth 800.000, all 200 m² let: favoured 800.000 with the
// assistance from 2025, else nothing; marked as family home too, it never is one there (§ 13
// Abs. 1 Nr. 4a knows no third country). A plot stored before the stand of its answers holds 0:
// no assistance recorded, as always. Left open in a plot made now, the relief is not granted
// either, but from 2025, where the answer decides, the question is named and the result is
// provisional.
struct DrittstaatGrundFall {
    const char* name;
    PtDate datum;
    // The stored word of the answer on administrative assistance: 1 is yes, 16 is no, and what 0
    // means depends on stand.
    int amtshilfe;
    double vermietet;
    // Says how a stored 0 is to be read, as still open or as a no. The default is the open
    // question of a plot made now; the case GespeichertVorher2025 sets the other, and with the
    // same 0 and the same date it expects no notice.
    int stand = antwort::kStandNullIstOffen;
    // Stands for two results at once, the notice about the missing answer and the mark as
    // provisional, which must appear together or not at all.
    bool genannt = false;
    friend void PrintTo(const DrittstaatGrundFall& f, std::ostream* os) { *os << f.name; }
};
// The years are tried from the last day of the old law, 31.12.2024, and from 01.03.2025. A yes
// changes the value only in 2025, and an open answer is named only there, as in 2024 it would
// decide nothing.
const DrittstaatGrundFall kDrittstaat[] = {
    {"MitAmtshilfe2025", PtDate(2025, 3, 1), 1, 800000},
    {"OhneAmtshilfe2025", PtDate(2025, 3, 1), 16, 0},
    {"GespeichertVorher2025", PtDate(2025, 3, 1), 0, 0, antwort::kStandNullIstNein},
    {"MitAmtshilfe2024", PtDate(2024, 12, 31), 1, 0},
    {"Offen2025", PtDate(2025, 3, 1), 0, 0, antwort::kStandNullIstOffen, true},
    {"Offen2024", PtDate(2024, 12, 31), 0, 0},
};

using SchenkungLeserDrittstaat = LeserTest<DrittstaatGrundFall>;

// Calls the reader of the plots directly, without a Lesung, and so checks its return value instead
// of l.e and l.r. Leserfall only serves to build the gift.
KV_TEST_P(SchenkungLeserDrittstaat, VermietetMitAmtshilfeAb2025) {
    const DrittstaatGrundFall& f = GetParam();
    Leserfall l(m_Db, [&](SchenkStErklAlternative& a, PtBase& db) {
        a.m_SchenkungsDatum = f.datum;
        a.m_VerwandVerhaeltnis = 0;  // the spouse: the family home would be open to him
        ERBSNKBBW2* p = a.m_objSetERBSNKBBW2.AddNew();
        kvtest::Setze(p->m_LageDesGrundstuecks, gespeichert::Lage::Drittstaat);
        p->m_Ort = "Zürich";
        // Stored together with the word of the answer, since a 0 cannot be understood without it.
        p->m_nAntwortStand = f.stand;
        kvtest::Setze(p->m_DrittstaatAmtshilfe, f.amtshilfe);
        kvtest::Setze(p->m_bGVVermietet, 1);
        kvtest::Setze(p->m_bGVFamilienheim, 1);
        // Both areas are 200, so the let share is 200 of 200 and the whole 800.000 is open to the
        // relief. Any part cut off the expected value would have to come from the rule on third
        // countries.
        p->m_P13cWohnFlaeche = 200;
        p->m_WohnflaecheVermietet = 200;
        // The same order as in Setze, written out for another item type: fill, attach, store, and
        // let go of the pointer last.
        auto* item = new ERBVermoegensgegenstand(&db);
        item->m_Bezeichnung = "Wohnung Zürich";
        item->m_Wert = 800000;
        p->m_odERBVermoegensgegenstand.SetReference(item);
        EXPECT_EQ(item->StoreMap(1, 0), 0);
        item->Forget();
        // The spouse as the plot's acquirer, who applied for the family-home exemption.
        if (!p->m_pobjERBSNKBBW1) p->m_pobjERBSNKBBW1 = new ERBSNKBBW1(&db);
        // Carries the same name, 'Ehegatte', with which the reader is called below, and holds the
        // whole plot, so that no share reduces the value.
        auto* w = new ERBSNKErwerber(&db);
        w->m_Name = "Ehegatte";
        w->m_AnteilProzent = 100;
        kvtest::Setze(w->m_P13_1_Beantragt, 1);
        EXPECT_EQ(p->m_pobjERBSNKBBW1->m_objSetERBSNKErwerber.Append(w), 0);
    });
    const palvorncalc::GrundbesitzLesen r = palvorncalc::LiesGrundbesitz(l.alt, "Ehegatte", "");
    ASSERT_TRUE(r.status.ok()) << r.status.message;
    EXPECT_DOUBLE_EQ(r.vermietet, f.vermietet);
    // Expected as 0 in every case, although the spouse, the mark on the plot and the application
    // are all there. Only the position in a third country stands against the exemption.
    EXPECT_DOUBLE_EQ(r.familienheim, 0);
    EXPECT_EQ(r.vorlaeufig, f.genannt);
    // Looks through all notices and compares at the end in both directions: a missing notice fails
    // the test where the answer is open and matters, and so does a superfluous one elsewhere. The
    // text must also name the place, so that the user finds the plot.
    bool genannt = false;
    for (const steuercalc::Blattzeile& z : r.hinweise)
        if (z.Beschriftung().find("Fehlende Angabe: \"Drittstaat leistet Amtshilfe nach OECD-Standard\" für das zu Wohnzwecken "
                                  "vermietete Grundstück Zürich") != std::string::npos)
            genannt = true;
    EXPECT_EQ(genannt, f.genannt);
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, SchenkungLeserDrittstaat, kvtest::ValuesIn(kDrittstaat),
                            [](const auto& i) { return std::string(i.param.name); });

// --- The administrative-asset quota of the farms --------------------------------------------

struct LeserQuotenFall {
    const char* name;
    PtDate datum;
    // A fraction and not a percentage: 0.6 is the 60,00 % of the notice.
    double quote;
    bool option;
    // Passed to Lesen as the recipient in view; the farms are judged for him only.
    const char* empfaenger;
    // The flag is independent of the notice: a quota of 30 % without the option sets it but gives
    // no text.
    bool quotenflag;
    const char* hinweis;  // "" none
    const char* warum;
    friend void PrintTo(const LeserQuotenFall& f, std::ostream* os) { *os << f.name; }
};

// Parts of the two notices, with the percentage of the cases in them. Whoever changes the 0.6 or
// 0.3 in the table has to change the number here too.
const char* kRegelGrenze = "beträgt 60,00 % und übersteigt die zulässige Grenze";
const char* kOptionsGrenze = "beträgt 30,00 % und übersteigt die Grenze der Optionsverschonung";

// The quotas lie on either side of the two limits. 60 % is over 50 % and gives the notice of the
// general rule even without the option; 30 % lies between 10 % and 50 % and gives a notice only
// with the option; 5 % is under both and leaves neither flag nor notice.
const LeserQuotenFall kQuoten[] = {
    {"UeberDerRegelgrenze", PtDate(2012, 6, 1), 0.6, false, "Muster", true, kRegelGrenze, "more than 50 % (§ 13b Abs. 2 ErbStG 2009)"},
    {"UeberDerOptionsgrenzeMitOption", PtDate(2012, 6, 1), 0.3, true, "Muster", true, kOptionsGrenze,
     "more than 10 % with the option declared (§ 13a Abs. 8 Nr. 3 ErbStG 2009)"},
    {"UeberDerOptionsgrenzeOhneOption", PtDate(2012, 6, 1), 0.3, false, "Muster", true, "", "no option: the flag only"},
    {"UnterZehnProzent", PtDate(2012, 6, 1), 0.05, true, "Muster", false, "", "within both limits"},
    {"Regeln2016", PtDate(2017, 6, 1), 0.6, false, "Muster", false, "", "the 2016 rules judge the businesses themselves"},
    {"OhneEmpfaenger", PtDate(2012, 6, 1), 0.6, false, "", false, "", "no recipient current: no farm listed for him"},
};

using SchenkungLeserQuoten = LeserTest<LeserQuotenFall>;

// Enters one farm with its address and quota and lets the reader check it. The option is written
// in every case, as 1 or 0, so that no case depends on what a fresh recipient holds.
KV_TEST_P(SchenkungLeserQuoten, HinweisUndMarke) {
    const LeserQuotenFall& f = GetParam();
    Leserfall l(m_Db, [&](SchenkStErklAlternative& a, PtBase&) {
        a.m_SchenkungsDatum = f.datum;
        kvtest::Setze(a.m_pobjBeschenkter->m_P13abOptionsverschonung, f.option ? 1 : 0);
        ERBSNKBBW202009* b = a.m_objSetERBSNKBBW202009.AddNew();
        b->m_Ort = "Bonn";
        b->m_Strasse = "Hofweg";
        b->m_Hausnummer = "1";
        b->m_QuoteVerwverm = f.quote;
    });
    Lesung lesung = l.Lesen(f.empfaenger);
    palvorncalc::PruefeLaFoQuoten(lesung);
    SCOPED_TRACE(f.warum);
    EXPECT_EQ(l.e.quotenflag, f.quotenflag);
    const std::string h = Hinweise(l.r);
    // A case with a text needs both the right limit and the farm named by its address. A case
    // without one allows no notice at all, which is stricter than not finding a certain text.
    if (*f.hinweis) {
        EXPECT_NE(h.find(f.hinweis), std::string::npos) << h;
        EXPECT_NE(h.find("'Bonn, Hofweg 1'"), std::string::npos) << h;
    } else {
        EXPECT_EQ(h, "");
    }
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, SchenkungLeserQuoten, kvtest::ValuesIn(kQuoten),
                            [](const auto& i) { return std::string(i.param.name); });

// --- The favoured values and the reliefs ----------------------------------------------------

struct WerteFall {
    const char* name;
    Aenderung aendern;
    // The three favoured values expected: business assets, corporations and farms. The first is
    // 100.000 throughout, as neither the date nor the annex typed by hand touches it in these
    // cases.
    double bv, kap, lafo;
    const char* hinweis;
    const char* warum;
    friend void PrintTo(const WerteFall& f, std::ostream* os) { *os << f.name; }
};

// The asset list found 100.000 of favoured business assets and 50.000 of corporations; the farms
// are listed at 300.000, of them 100.000 not favoured.
const WerteFall kWerte[] = {
    {"Recht2009", [](SchenkStErklAlternative& a, PtBase&) { a.m_LaFoWertInland = 300000; }, 100000, 50000, 200000, "",
     "from 2009 the farms' part that is no favoured asset comes off"},
    {"Vor2009MitAnteilswert",
     [](SchenkStErklAlternative& a, PtBase&) {
         // The older law differs here in two values at once: the corporations are 50.000 found in
         // the list + 40.000 of valuations = 90.000, and the farms stay at 300.000 instead of
         // 300.000 - 100.000 = 200.000.
         a.m_SchenkungsDatum = PtDate(2005, 6, 1);
         a.m_LaFoWertInland = 300000;
         a.m_KapAnteilwert = 40000;
     },
     100000, 90000, 300000, "", "before 2009 the share valuations add to the corporations; the farms count whole"},
    {"Vor2009VonHandHoeher",
     [](SchenkStErklAlternative& a, PtBase&) {
         // With the mark for entry by hand the typed 20.000 takes the place of the 50.000 found,
         // it is not added to it. The farms are typed at 350.000 against 300.000 listed, and
         // because the typed value is the higher one, a notice is expected.
         a.m_SchenkungsDatum = PtDate(2005, 6, 1);
         a.m_LaFoWertInland = 300000;
         a.m_pobjBeschenkter->m_bManuelleErfassung = 1;
         a.m_pobjBeschenkter->m_P13aLaFoWert = 350000;
         a.m_pobjBeschenkter->m_P13aKapitalwert = 20000;
     },
     100000, 20000, 350000, "erfaßte land- und forstw. Vermögen ist höher",
     "the relief annex typed by hand replaces farms and corporations; the higher farm value is named"},
    {"Vor2009VonHandMit85",
     [](SchenkStErklAlternative& a, PtBase&) {
         // Both columns are filled, so that taking one alone would show: 250.000 or 20.000 instead
         // of the sums 290.000 and 30.000. The farms stay below the 300.000 listed.
         a.m_SchenkungsDatum = PtDate(2005, 6, 1);
         a.m_LaFoWertInland = 300000;
         a.m_pobjBeschenkter->m_bManuelleErfassung = 1;
         a.m_pobjBeschenkter->m_P13aLaFoWert = 250000;
         a.m_pobjBeschenkter->m_P13aLaFoWert85 = 40000;
         a.m_pobjBeschenkter->m_P13aKapitalwert = 20000;
         a.m_pobjBeschenkter->m_P13aKapitalwert85 = 10000;
     },
     100000, 30000, 290000, "",
     "a value typed in the column of 85 % is favoured too: 250.000 + 40.000 farms, 20.000 + 10.000 corporations (the "
     "older law knows no other rate for a gift)"},
};

using SchenkungLeserBeguenstigt = LeserTest<WerteFall>;

// The results of the earlier readers are filled in by hand, so that only the putting together of
// the values is tested and no assets have to be entered. They are the same for every case; what
// differs comes from the gift itself.
KV_TEST_P(SchenkungLeserBeguenstigt, Werte) {
    const WerteFall& f = GetParam();
    Leserfall l(m_Db, f.aendern);
    Lesung lesung = l.Lesen();
    palvorncalc::LaFoGrundLesen lafo;
    lafo.lafoNichtBeguenstigt = 100000;
    palvorncalc::BetriebeLesen betriebe;
    betriebe.beguenstigtBV = 100000;
    betriebe.beguenstigtKapG = 50000;
    const palvorncalc::Beguenstigt w = palvorncalc::BeguenstigteWerte(lesung, lafo, betriebe, {});
    SCOPED_TRACE(f.warum);
    EXPECT_DOUBLE_EQ(w.betriebsvermoegen, f.bv);
    EXPECT_DOUBLE_EQ(w.kapitalgesellschaften, f.kap);
    EXPECT_DOUBLE_EQ(w.lafo, f.lafo);
    EXPECT_NE(Hinweise(l.r).find(f.hinweis), std::string::npos) << Hinweise(l.r);
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, SchenkungLeserBeguenstigt, kvtest::ValuesIn(kWerte),
                            [](const auto& i) { return std::string(i.param.name); });

struct EntlastungFall {
    const char* name;
    Aenderung aendern;
    // Input of the case, handed to LiesEntlastungen as if the earlier steps had found it: the
    // favoured business assets and the debts tied to them. The numbers on the next line are what
    // must come out.
    double betriebsvermoegen, schulden;
    double produktiv, abzug13a, nichtAbzugsfaehig;
    const char* warum;
    friend void PrintTo(const EntlastungFall& f, std::ostream* os) { *os << f.name; }
};

// The recipient of a gift made now answers the annex's sale and deduction-amount questions: "nein"
// to both (left open, each would be named and the result provisional).
void NichtVerkauftNichtBeansprucht(SchenkStErklAlternative& a, PtBase&) {
    a.m_pobjBeschenkter->m_P13abVeraeussert.SetzeNein();
    a.m_pobjBeschenkter->m_P13abAbzugsbetrag.SetzeNein();
}

// The first two cases lie on both sides of the point where the deduction amount begins to melt. Of
// 2.000.000 there remain 300.000 after 85 %, more than 150.000, so it falls to 75.000 and the
// relief is 1.700.000 + 75.000 = 1.775.000. Of 1.000.000 there remain just 150.000, so it is
// granted in full and covers the rest.
const EntlastungFall kEntlastungen[] = {
    {"Verschonung2015", &NichtVerkauftNichtBeansprucht, 2000000, 0, 2000000, 1775000, 0,
     "85 % = 1.700.000; 300.000 left: deduction amount 150.000 less half of 150.000 = 75.000 (§ 13a Abs. 2 ErbStG 2009)"},
    {"SchuldenGanzVerschont2015", &NichtVerkauftNichtBeansprucht, 1000000, 100000, 1000000, 1000000, 100000,
     "850.000 + the full deduction amount 150.000 leave nothing taxed: the tied debts 100.000 are not deductible (§ 10 Abs. 6 S. 4)"},
    {"Entlastung2005", [](SchenkStErklAlternative& a, PtBase&) { a.m_SchenkungsDatum = PtDate(2005, 6, 1); }, 500000, 0, 500000, 321250, 0,
     "§ 13a a.F. (HBeglG 2004): allowance 225.000, then 35 % of 275.000 = 96.250"},
    {"Verzicht", [](SchenkStErklAlternative& a, PtBase&) { kvtest::Setze(a.m_bVerzichtP13aP19a, 1); }, 2000000, 0, 0, 0, 0,
     "§§ 13a, 19a waived"},
    {"OhneBeguenstigtes", [](SchenkStErklAlternative&, PtBase&) {}, 0, 0, 0, 0, 0, "nothing favoured"},
};

using SchenkungLeserEntlastungen = LeserTest<EntlastungFall>;

// Sets the favoured assets and the tied debts directly instead of reading them, and checks what
// the relief makes of them. That the waiver gives 0 although 2.000.000 is handed in shows that
// this step heeds the waiver itself.
KV_TEST_P(SchenkungLeserEntlastungen, Abzug) {
    const EntlastungFall& f = GetParam();
    Leserfall l(m_Db, f.aendern);
    Lesung lesung = l.Lesen();
    palvorncalc::Beguenstigt w;
    w.betriebsvermoegen = f.betriebsvermoegen;
    palvorncalc::Zusammenhang z;
    z.produktiv = f.schulden;
    palvorncalc::LiesEntlastungen(lesung, w, {}, z);
    SCOPED_TRACE(f.warum);
    EXPECT_DOUBLE_EQ(l.e.produktiv, f.produktiv);
    EXPECT_DOUBLE_EQ(l.e.abzug13a, f.abzug13a);
    double nicht = 0;
    // The debts that are not deductible are recorded as negative amounts, so they are subtracted
    // here to compare with the positive number of the table: an entry of -100.000 gives 100.000,
    // no entry gives 0.
    for (const auto& b : l.e.schuldenabzug) nicht -= b.betrag;
    EXPECT_DOUBLE_EQ(nicht, f.nichtAbzugsfaehig);
    // No case may end as provisional. The cases of 2005, of the waiver and of nothing favoured
    // leave the questions on sale and deduction amount open, so there they must not be asked.
    EXPECT_FALSE(l.r.vorlaeufig) << Hinweise(l.r);
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, SchenkungLeserEntlastungen, kvtest::ValuesIn(kEntlastungen),
                            [](const auto& i) { return std::string(i.param.name); });

// --- The earlier gifts ------------------------------------------------------------------------

class SchenkungLeserVorerwerbe : public ::testing::Test, protected Datenbank {
protected:
    void SetUp() override { Oeffnen(); }
    void TearDown() override { Schliessen(); }
};

// Two earlier gifts with different values in each field, so that a mix-up of the two or of their
// fields would show. They are expected in the order of entry and with the amounts as entered, the
// tax paid included.
TEST_F(SchenkungLeserVorerwerbe, JedeFruehereSchenkungMitIhrenWerten) {
    Leserfall l(m_Db, [](SchenkStErklAlternative& a, PtBase&) {
        ERBSNKVorschenk* v = a.m_objSetERBSNKVorschenk.AddNew();
        v->m_Erwerb = PtDate(2010, 3, 1);
        v->m_Steuerwert = 300000;
        v->m_Freibetrag = 300000;
        v->m_ErbStBezahlt = 0;
        ERBSNKVorschenk* w = a.m_objSetERBSNKVorschenk.AddNew();
        w->m_Erwerb = PtDate(2012, 3, 1);
        w->m_Steuerwert = 200000;
        w->m_Freibetrag = 100000;
        w->m_ErbStBezahlt = 7000;
    });
    Lesung lesung = l.Lesen();
    palvorncalc::LiesVorerwerbe(lesung);
    // Must hold before the elements are taken; an ASSERT ends the test here where an EXPECT would
    // go on to read a missing one.
    ASSERT_EQ(l.e.vorerwerbe.size(), 2u);
    EXPECT_EQ(l.e.vorerwerbe[0].datum, PtDate(2010, 3, 1));
    EXPECT_DOUBLE_EQ(l.e.vorerwerbe[0].steuerwert, 300000);
    EXPECT_DOUBLE_EQ(l.e.vorerwerbe[1].freibetrag, 100000);
    EXPECT_DOUBLE_EQ(l.e.vorerwerbe[1].steuerBezahlt, 7000);
}

// The gift's single boxes (exemptions, waivers, progression reserve, multiple acquisition): only
// a stored 1 is ticked, as the form shows it; 0, the 16 of files that asked a pair there and 17
// are not ticked, in every reader alike.
class SchenkungMarken : public ::testing::Test, protected Datenbank {
protected:
    void SetUp() override { Oeffnen(); }
    void TearDown() override { Schliessen(); }
};

TEST_F(SchenkungMarken, OnlyOneIsTicked) {
    using S = SchenkStErklAlternative;
    // Each row names the same field twice, as a pointer to member for writing and as the instance
    // of antwort::Ja for reading, because the template takes the field at compile time. A row
    // naming two different fields would test nothing of either.
    const struct {
        const char* name;
        benvar::JaNein::Mark16 S::*glied;
        bool (*ja)(const S&);
    } marken[] = {
        {"Familienwohnheim", &S::m_bFamilienwohnheim, antwort::Ja<&S::m_bFamilienwohnheim>},
        {"Pflege", &S::m_bPflege, antwort::Ja<&S::m_bPflege>},
        {"Unterhalt", &S::m_bUnterhaltAusbildung, antwort::Ja<&S::m_bUnterhaltAusbildung>},
        {"Gelegenheitsgeschenke", &S::m_bGelegenheitsgeschenke, antwort::Ja<&S::m_bGelegenheitsgeschenke>},
        {"Sonstige", &S::m_bSonstigeBefreiungen, antwort::Ja<&S::m_bSonstigeBefreiungen>},
        {"Progressionsvorbehalt", &S::m_bProgressionsvorbehalt, antwort::Ja<&S::m_bProgressionsvorbehalt>},
        {"Mehrfacherwerb", &S::m_bMehrfacherwerb, antwort::Ja<&S::m_bMehrfacherwerb>},
        {"Verzicht13a19a", &S::m_bVerzichtP13aP19a, antwort::Ja<&S::m_bVerzichtP13aP19a>},
        {"Verzicht13c", &S::m_bVerzichtP13c, antwort::Ja<&S::m_bVerzichtP13c>},
    };
    // 17 is the telling word: it holds the bit of the 1, so a reading that only masks that bit
    // would show it as ticked. The same goes for a test on 'not zero', which 16 would expose.
    const struct {
        unsigned short wort;
        bool ja;
    } worte[] = {{0, false}, {1, true}, {16, false}, {17, false}};
    // Created without Leserfall, since no reader runs here; only the stored words and their
    // reading are compared.
    S alt(&m_Db);
    // Nine fields by four words on one gift. The object can be used again because each step
    // overwrites the field before reading it, and the trace names field and word of a failing
    // pair.
    for (const auto& m : marken)
        for (const auto& w : worte) {
            SCOPED_TRACE(std::string(m.name) + " " + std::to_string(w.wort));
            // Reads as alt.*(m.glied), the field of this gift that the row points to.
            // kvtest::Setze writes the raw word, so that words the form would not store, such as
            // 17, can be tried too.
            kvtest::Setze(alt.*m.glied, w.wort);
            EXPECT_EQ(m.ja(alt), w.ja);
        }
    // The recipient's waivers on the relief annex before 2009.
    SchenkPerson person(&m_Db);
    // Both waivers get the same word at once and are read one by one; they are on the recipient
    // and not on the gift, so the table above cannot hold them.
    for (const auto& w : worte) {
        SCOPED_TRACE(w.wort);
        kvtest::Setze(person.m_bVerzichtLaFo, w.wort);
        kvtest::Setze(person.m_bVerzichtKapital, w.wort);
        EXPECT_EQ(antwort::Ja<&SchenkPerson::m_bVerzichtLaFo>(person), w.ja);
        EXPECT_EQ(antwort::Ja<&SchenkPerson::m_bVerzichtKapital>(person), w.ja);
    }
}

// Every declared answer and mark of the gift's records (its return, the acquirer, earlier gifts)
// with every word older files hold: the declared reading gives what the table of words says. The
// fields come from the declarations.
TEST_F(SchenkungMarken, EveryDeclaredFieldReadsAsTheWordTableSays) {
    // One fresh object for each record type, with the rows built from its declared list of
    // answers, so that a field added to the list is tested without a change here. The third list
    // bears another name than its class, ERBVorschenk_ANTWORTEN for ERBSNKVorschenk.
    SchenkStErklAlternative alt(&m_Db);
    antwortzeilen::PruefeWorte(KV_ANTWORTZEILEN(SchenkStErklAlternative, SchenkStErklAlternative_ANTWORTEN), alt);
    SchenkPerson person(&m_Db);
    antwortzeilen::PruefeWorte(KV_ANTWORTZEILEN(SchenkPerson, SchenkPerson_ANTWORTEN), person);
    ERBSNKVorschenk vorschenk(&m_Db);
    antwortzeilen::PruefeWorte(KV_ANTWORTZEILEN(ERBSNKVorschenk, ERBVorschenk_ANTWORTEN), vorschenk);
}

}  // namespace
