// The acquirers of a separate determination: a changed quota of a known acquirer is saved, and
// which acquirer an update reaches.
#include <gtest/gtest.h>

#include <string>

#include "ERBSNKBBW1.h"
#include "ERBSNKErwerber.h"
#include "Faelle.h"
#include "Tabellentest.h"
#include "db/DbTestSupport.h"

namespace {

class ErwerberAnteil : public TempDbTest {};

TEST_F(ErwerberAnteil, NewAndChangedQuotasReachTheFile) {
    PtOid headOid = 0;
    {
        ERBSNKBBW1 head(&m_Db);
        ERBSNKErwerber arg(&m_Db);
        arg.m_MandantID = 4711;
        arg.m_Name = "Müller";
        arg.m_AnteilZaehler = 1;
        arg.m_AnteilNenner = 3;
        head.UpdateErwerberanteil(&arg);  // new acquirer: 1/3 = 33.333 %
        head.StoreMap(1, 0);
        headOid = head.GetObject()->GetOid();
        m_Db.SetRoot("head", head.GetObject());
        Save();

        arg.m_AnteilZaehler = 1;
        arg.m_AnteilNenner = 2;
        head.UpdateErwerberanteil(&arg);  // same client number: quota becomes 1/2 = 50 %
        Save();                           // the head itself is not stored again
    }
    Reopen();
    ERBSNKBBW1 head(dynamic_cast<StFormularDimension*>(m_Db.Get(headOid)), 1);
    ASSERT_EQ(head.m_objSetERBSNKErwerber.GetNum(), 1);
    ERBSNKErwerber* e = nullptr;
    ASSERT_EQ(head.m_objSetERBSNKErwerber.Get(e, 0), 0);
    EXPECT_EQ(e->m_AnteilZaehler, 1);
    EXPECT_EQ(e->m_AnteilNenner, 2);
    EXPECT_DOUBLE_EQ(e->m_AnteilProzent, 50.0);
    head.m_objSetERBSNKErwerber.Unget(e);
}

}  // namespace

namespace {

// Which acquirer of a head an update reaches: the same client number, or without one the same
// name, first name and date of birth; anything else is a further acquirer.
struct MatchCase {
    const char* name;
    long idVorhanden, idNeu;
    const char* vornameNeu;
    PtDate geburtstagNeu;
    int anzahl;  // acquirers afterwards
};

class ErwerberMatch : public TempDbTest, public ::testing::WithParamInterface<MatchCase> {};

KV_TEST_P(ErwerberMatch, UpdateOrAppend) {
    const MatchCase& c = GetParam();
    ERBSNKBBW1 head(&m_Db);
    ERBSNKErwerber vorhanden(&m_Db);
    vorhanden.m_MandantID = c.idVorhanden;
    vorhanden.m_Name = "Kern";
    vorhanden.m_Vorname = "Ida";
    vorhanden.m_Geburtstag = PtDate(1970, 2, 3);
    vorhanden.m_AnteilZaehler = 1;
    vorhanden.m_AnteilNenner = 2;
    head.UpdateErwerberanteil(&vorhanden);
    ERBSNKErwerber neu(&m_Db);
    neu.m_MandantID = c.idNeu;
    neu.m_Name = "Kern";
    neu.m_Vorname = c.vornameNeu;
    neu.m_Geburtstag = c.geburtstagNeu;
    neu.m_AnteilZaehler = 1;
    neu.m_AnteilNenner = 3;
    head.UpdateErwerberanteil(&neu);
    ASSERT_EQ(head.m_objSetERBSNKErwerber.GetNum(), c.anzahl);
    ERBSNKErwerber* e = nullptr;
    ASSERT_EQ(head.m_objSetERBSNKErwerber.Get(e, 0), 0);
    // 1/3 is formed as the quotient times 100
    EXPECT_DOUBLE_EQ(e->m_AnteilProzent, c.anzahl == 1 ? 1.0 / 3.0 * 100.0 : 50.0);
    head.m_objSetERBSNKErwerber.Unget(e);
}

KV_INSTANTIATE_TEST_SUITE_P(Cases, ErwerberMatch,
                            kvtest::Values(MatchCase{"SameClientNumber", 7, 7, "Other", PtDate(1999, 1, 1), 1},
                                           MatchCase{"ClientNumberAgainstNone", 0, 7, "Ida", PtDate(1970, 2, 3), 2},
                                           MatchCase{"NoneAgainstClientNumber", 7, 0, "Ida", PtDate(1970, 2, 3), 2},
                                           MatchCase{"SamePersonWithoutNumber", 0, 0, "Ida", PtDate(1970, 2, 3), 1},
                                           MatchCase{"OtherFirstName", 0, 0, "Iris", PtDate(1970, 2, 3), 2},
                                           MatchCase{"OtherBirthday", 0, 0, "Ida", PtDate(1970, 2, 4), 2}),
                            [](const auto& i) { return std::string(i.param.name); });

}  // namespace

namespace {

// Which acquirer of a head is a given heir. The head lists Kern, Ida (1970) without a number,
// Kern, Ida (1980) without a number, and Kern, Otto with client number 7; the "Doppelt" case
// adds a second Kern, Ida (1970) without a number.
struct ZuordnungCase {
    const char* name;
    long id;
    const char* vorname;
    PtDate geburtstag;
    bool doppelt;
    ErwerberZuordnung::Art art;
    int index;
};

class ErwerberZuordnen : public TempDbTest, public ::testing::WithParamInterface<ZuordnungCase> {};

KV_TEST_P(ErwerberZuordnen, OneAcquirerOrNone) {
    const ZuordnungCase& c = GetParam();
    ERBSNKBBW1 head(&m_Db);
    auto fuege = [&](long id, const char* vorname, PtDate geb) {
        ERBSNKErwerber* neu = head.m_objSetERBSNKErwerber.AddNew();
        ASSERT_NE(neu, nullptr);
        neu->m_MandantID = id;
        neu->m_Name = "Kern";
        neu->m_Vorname = vorname;
        neu->m_Geburtstag = geb;
        neu->StoreMap(1, 0);
    };
    fuege(0, "Ida", PtDate(1970, 2, 3));
    fuege(0, "Ida", PtDate(1980, 5, 6));
    fuege(7, "Otto", PtDate(1960, 1, 1));
    if (c.doppelt) fuege(0, "Ida", PtDate(1970, 2, 3));
    const ErwerberZuordnung z = head.FindeErwerber({c.id, "Kern", c.vorname, c.geburtstag});
    EXPECT_EQ(z.m_Art, c.art);
    EXPECT_EQ(z.m_nIndex, c.index);
    EXPECT_EQ(z.m_Hinweis.empty(), c.art != ErwerberZuordnung::Mehrdeutig);
}

KV_INSTANTIATE_TEST_SUITE_P(
    Cases, ErwerberZuordnen,
    kvtest::Values(
        // the client number decides, whatever the name data say
        ZuordnungCase{"Mandantennummer", 7, "Anders", PtDate(1999, 9, 9), false, ErwerberZuordnung::Gefunden, 2},
        ZuordnungCase{"NameUndGeburtstag", 0, "Ida", PtDate(1980, 5, 6), false, ErwerberZuordnung::Gefunden, 1},
        // two heirs of one name each find their own row, not the first of that name
        ZuordnungCase{"GleicherNameErsteZeile", 0, "Ida", PtDate(1970, 2, 3), false, ErwerberZuordnung::Gefunden, 0},
        ZuordnungCase{"NummerUnbekanntNameGilt", 9, "Ida", PtDate(1980, 5, 6), false, ErwerberZuordnung::Gefunden, 1},
        ZuordnungCase{"AndererGeburtstag", 0, "Ida", PtDate(1990, 1, 1), false, ErwerberZuordnung::Keiner, -1},
        ZuordnungCase{"Mehrdeutig", 0, "Ida", PtDate(1970, 2, 3), true, ErwerberZuordnung::Mehrdeutig, -1}),
    [](const auto& i) { return std::string(i.param.name); });

}  // namespace
