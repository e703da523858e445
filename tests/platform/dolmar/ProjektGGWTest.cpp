// A year's fee-basis values replaced by the same values (a computation run again on an unchanged
// declaration) stay as they are stored: the same records, the file not written; any difference
// replaces them all, in the order given.
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include "DolmarTestDb.h"
#include "Tabellentest.h"
#include "dolmar/ProjektGGW.h"

namespace {

// Reads the file in binary mode, byte for byte, so that two snapshots can be compared to tell
// whether anything was written between them.
std::string GGWDateiBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The fields are art, wert, datum, text, nummer and flags. The last row carries 0, an empty date
// and an empty text, which the cases "keineZahlWie0" and "minusNull" build on.
std::vector<dolmar::GGWWert> Werte() {
    return {
        {70, 977915, PtDate(2012, 6, 30), "Erwerb", 0, 2}, {71, 250000.5, PtDate(2012, 6, 30), "Haus", 1, 2}, {71, 0, PtDate(), "", 2, 2}};
}

// One change to the stored set: `aendere` edits a fresh copy of Werte() in place, and `ersetzt`
// picks which outcome the test demands.
struct GGWFall {
    const char* name;
    void (*aendere)(std::vector<dolmar::GGWWert>&);
    bool ersetzt;  // new records in place of the old ones
};

class ProjektGGWTest : public DolmarTestDb, public ::testing::WithParamInterface<GGWFall> {};

KV_TEST_P(ProjektGGWTest, SameValuesStayDifferentOnesReplaceAll) {
    auto* vj = new MandantenProjektVj(m_Projekt.get());
    ASSERT_TRUE(m_Projekt->Commit({vj}).ok());
    const PtOid vjOid = vj->GetOid();
    ASSERT_EQ(dolmar::ErsetzeProjektGGWs(vj, Werte()), 0);
    // The second call has to compare with what the file holds, not with objects left from the
    // first. The year is therefore fetched again by its id.
    Reopen();
    vj = m_Projekt->GetAs<MandantenProjektVj>(vjOid);
    ASSERT_NE(vj, nullptr);
    const std::vector<PtOid> vorher = m_Projekt->ListObjects(kClassProjektGGW);
    ASSERT_EQ(vorher.size(), 3u);
    // Taken after the reopening and right before the second call, so that only this call can make
    // the bytes differ.
    const std::string bytes = GGWDateiBytes(m_ProjektPath);

    std::vector<dolmar::GGWWert> werte = Werte();
    GetParam().aendere(werte);
    ASSERT_EQ(dolmar::ErsetzeProjektGGWs(vj, werte), 0);
    const std::vector<PtOid> nachher = m_Projekt->ListObjects(kClassProjektGGW);
    // Holds for both outcomes: 3 records normally, 4 for "einerMehr", 2 for "einerWeniger". Old
    // records left beside new ones would raise the count.
    ASSERT_EQ(nachher.size(), werte.size());
    if (GetParam().ersetzt) {
        // Rows that did not change need new records too: "betrag" alters only the second row, yet
        // none of the three old ids may remain.
        for (PtOid oid : nachher) EXPECT_EQ(std::count(vorher.begin(), vorher.end(), oid), 0) << "a new record";
    } else {
        EXPECT_EQ(nachher, vorher) << "the same records";
        // Compared inside EXPECT_TRUE so that a failure does not print the whole database file.
        EXPECT_TRUE(GGWDateiBytes(m_ProjektPath) == bytes) << "nothing was written";
    }

    // Read in a new session: the values given, in their order (a value that is no number as 0).
    Reopen();
    vj = m_Projekt->GetAs<MandantenProjektVj>(vjOid);
    ASSERT_NE(vj, nullptr);
    std::vector<ProjektGGW*> gelesen;
    ASSERT_TRUE(dolmar::GetProjektGGWs(vj, gelesen).ok());
    ASSERT_EQ(gelesen.size(), werte.size());
    for (size_t i = 0; i < werte.size(); ++i) {
        EXPECT_EQ(gelesen[i]->m_nArt, werte[i].art) << i;
        // NaN equals nothing, itself included, so the expected value is turned into 0 first. Since
        // -0.0 == 0.0, this line cannot tell the sign; "minusNull" rests on the record ids above.
        EXPECT_EQ(gelesen[i]->m_Wert, std::isfinite(werte[i].wert) ? werte[i].wert : 0.0) << i;
        EXPECT_TRUE(gelesen[i]->m_Datum == werte[i].datum) << i;
        EXPECT_EQ(gelesen[i]->m_Text.Str(), werte[i].text) << i;
        EXPECT_EQ(gelesen[i]->m_nNummer, werte[i].nummer) << i;
        EXPECT_EQ(gelesen[i]->m_wFlags, werte[i].flags) << i;
    }
    for (ProjektGGW* g : gelesen) dolmar::Release(g);
}

KV_INSTANTIATE_TEST_SUITE_P(
    Werte, ProjektGGWTest,
    ::testing::
        Values(GGWFall{"gleich", [](std::vector<dolmar::GGWWert>&) {}, false},
               // Written as 0 either way: the stored 0 is that value.
               GGWFall{"keineZahlWie0", [](std::vector<dolmar::GGWWert>& w) { w[2].wert = std::numeric_limits<double>::quiet_NaN(); },
                       false},
               GGWFall{"betrag", [](std::vector<dolmar::GGWWert>& w) { w[1].wert = 250000.25; }, true},
               // -0 is written as other bytes than 0.
               GGWFall{"minusNull", [](std::vector<dolmar::GGWWert>& w) { w[2].wert = -0.0; }, true},
               GGWFall{"datum", [](std::vector<dolmar::GGWWert>& w) { w[0].datum = PtDate(2012, 7, 30); }, true},
               GGWFall{"text", [](std::vector<dolmar::GGWWert>& w) { w[1].text = "Haus 2"; }, true},
               GGWFall{"art", [](std::vector<dolmar::GGWWert>& w) { w[2].art = 70; }, true},
               GGWFall{"nummer", [](std::vector<dolmar::GGWWert>& w) { w[2].nummer = 3; }, true},
               GGWFall{"flags", [](std::vector<dolmar::GGWWert>& w) { w[0].flags = 0; }, true},
               GGWFall{"reihenfolge", [](std::vector<dolmar::GGWWert>& w) { std::swap(w[1], w[2]); }, true},
               GGWFall{
                   "einerMehr",
                   [](std::vector<dolmar::GGWWert>& w) {
                       // The first three rows stay equal to the stored ones, so a comparison that
                       // stopped at the shorter length would miss this case.
                       w.push_back({71, 5, PtDate(), "Hof", 3, 2});
                   },
                   true},
               GGWFall{"einerWeniger", [](std::vector<dolmar::GGWWert>& w) { w.pop_back(); }, true}),
    [](const ::testing::TestParamInfo<GGWFall>& i) { return std::string(i.param.name); });

}  // namespace
