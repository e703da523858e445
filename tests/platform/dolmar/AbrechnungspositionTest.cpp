// The billing positions of a client: a list made, changed and shortened, reread in a new
// session (actual costs kept with a position included); positions of another client untouched; a
// bad row refused before anything changes; a position as an earlier version stored it (without
// actual costs) bills the lump sum.
#include <sqlite3.h>

#include "DolmarTestDb.h"
#include "dolmar/Abrechnungsposition.h"
#include "dolmar/Mandant.h"

namespace {

using dolmar::AbrechnungsWert;

class AbrechnungspositionTest : public DolmarTestDb {
protected:
    Mandant* Neu(unsigned nr) {
        Mandant* m = dolmar::CreateMandant(m_Projekt.get(), nr, "Muster", 0);
        EXPECT_NE(m, nullptr);
        return m;
    }
    std::vector<AbrechnungsWert> Lies(Mandant* m) {
        std::vector<AbrechnungsWert> l;
        EXPECT_TRUE(dolmar::LiesAbrechnungspositionen(m, l).ok());
        return l;
    }
};

TEST_F(AbrechnungspositionTest, AnlegenAendernLoeschenUeberNeueSitzung) {
    Mandant* a = Neu(4711);
    Mandant* b = Neu(4712);
    const AbrechnungsWert erste{
        0, PtDate(2026, 12, 15), "Anfertigung der Schenkungsteuererklärung", 500000, 1940.4, "Meier", "Schenkung 100", 7.35};
    const AbrechnungsWert zweite{0, PtDate(2026, 12, 1), "Besprechung", 0, 120, "Meier", ""};
    ASSERT_TRUE(dolmar::SchreibeAbrechnungspositionen(a, {erste, zweite}).ok());
    ASSERT_TRUE(dolmar::SchreibeAbrechnungspositionen(b, {zweite}).ok());
    std::vector<AbrechnungsWert> l = Lies(a);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].taetigkeit, "Besprechung");  // by day
    EXPECT_EQ(l[1].herkunft, "Schenkung 100");
    EXPECT_DOUBLE_EQ(l[1].gebuehr, 1940.4);
    EXPECT_EQ(l[1].entgelte, std::optional<double>(7.35));
    EXPECT_EQ(l[0].entgelte, std::nullopt);
    // Change the first, drop the second.
    l[1].gebuehr = 2000;
    l[1].bearbeiter = "Schulz";
    ASSERT_TRUE(dolmar::SchreibeAbrechnungspositionen(a, {l[1]}).ok());
    const PtOid aOid = a->GetOid(), bOid = b->GetOid();
    Reopen();
    auto* a2 = dolmar::Fetch<Mandant>(m_Projekt.get(), aOid);
    auto* b2 = dolmar::Fetch<Mandant>(m_Projekt.get(), bOid);
    ASSERT_TRUE(a2 && b2);
    const std::vector<AbrechnungsWert> neu = Lies(a2);
    ASSERT_EQ(neu.size(), 1u);
    EXPECT_EQ(neu[0], l[1]);
    EXPECT_EQ(Lies(b2).size(), 1u);  // the other client's position stays
    dolmar::Release(a2);
    dolmar::Release(b2);
}

TEST_F(AbrechnungspositionTest, UngueltigeZeileAendertNichts) {
    Mandant* a = Neu(4711);
    Mandant* b = Neu(4712);
    ASSERT_TRUE(dolmar::SchreibeAbrechnungspositionen(b, {{0, PtDate(2026, 12, 1), "Fremd", 0, 10, "", ""}}).ok());
    const PtOid fremd = Lies(b)[0].oid;
    ASSERT_TRUE(dolmar::SchreibeAbrechnungspositionen(a, {{0, PtDate(2026, 12, 1), "Eigen", 0, 10, "", ""}}).ok());
    const std::vector<AbrechnungsWert> vorher = Lies(a);
    const std::vector<std::vector<AbrechnungsWert>> schlecht = {
        {{0, PtDate(2026, 12, 1), "Negativ", 0, -1, "", ""}},
        {{0, PtDate(2026, 12, 1), "Unendlich", std::numeric_limits<double>::infinity(), 1, "", ""}},
        {{fremd, PtDate(2026, 12, 1), "Fremd", 0, 10, "", ""}},
        {{0, PtDate(2026, 12, 1), "Entgelte negativ", 0, 10, "", "", -0.01}},
        {{0, PtDate(2026, 12, 1), "Entgelte keine Zahl", 0, 10, "", "", std::numeric_limits<double>::quiet_NaN()}},
    };
    for (const auto& l : schlecht) {
        EXPECT_FALSE(dolmar::SchreibeAbrechnungspositionen(a, l).ok()) << l[0].taetigkeit;
        EXPECT_EQ(Lies(a), vorher) << l[0].taetigkeit;
    }
    EXPECT_EQ(Lies(b).size(), 1u);
}

}  // namespace

namespace {

// A file opened only for reading: the save is refused with that reason, before any lock is asked
// for, and the stored positions stay.
TEST_F(AbrechnungspositionTest, NurZumLesenGeoeffnetWirdGesagt) {
    Mandant* a = Neu(4711);
    ASSERT_TRUE(dolmar::SchreibeAbrechnungspositionen(a, {{0, PtDate(2026, 12, 1), "Besprechung", 0, 100, "", ""}}).ok());
    const PtOid oid = a->GetOid();
    a->Release(-1, -1);
    GetGlobalStoreList()->Clear();
    PtBase lesen;
    ASSERT_TRUE(lesen.Open(m_ProjektPath, PtBase::kOpenExisting, true).ok());
    auto* m = dynamic_cast<Mandant*>(lesen.Get(oid));
    ASSERT_NE(m, nullptr);
    std::vector<AbrechnungsWert> l;
    ASSERT_TRUE(dolmar::LiesAbrechnungspositionen(m, l).ok());
    ASSERT_EQ(l.size(), 1u);
    const std::vector<AbrechnungsWert> gelesen = l;
    l[0].gebuehr = 150;
    const benvar::Status st = dolmar::SchreibeAbrechnungspositionen(m, l, &gelesen);
    EXPECT_EQ(st.code, kOdbReadOnly);
    EXPECT_EQ(st.message, "Die Mandantendatenbank ist nur zum Lesen geöffnet; die Abrechnungspositionen wurden nicht gespeichert.");
    ASSERT_TRUE(dolmar::LiesAbrechnungspositionen(m, l).ok());
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].gebuehr, 100);
}

}  // namespace

namespace {

// A position as an earlier version stored it ends after its client, without the actual costs: it
// reads as a position billed with the lump sum, and a save keeps it so.
TEST_F(AbrechnungspositionTest, PositionOhneEntgelteAusFruehererVersion) {
    Mandant* a = Neu(4711);
    ASSERT_TRUE(dolmar::SchreibeAbrechnungspositionen(a, {{0, PtDate(2026, 12, 1), "Besprechung", 0, 120, "Meier", ""}}).ok());
    const PtOid mandant = a->GetOid(), oid = Lies(a)[0].oid;
    dolmar::Release(a);
    GetDolmarTools()->SetStammbase(nullptr);
    GetGlobalStoreList()->Clear();
    m_Projekt.reset();
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(m_ProjektPath.c_str(), &raw), SQLITE_OK);
    std::string record;
    sqlite3_stmt* q = nullptr;
    sqlite3_prepare_v2(raw, "SELECT data FROM objects WHERE oid = ?1", -1, &q, nullptr);
    sqlite3_bind_int64(q, 1, oid);
    if (sqlite3_step(q) == SQLITE_ROW)
        record.assign(static_cast<const char*>(sqlite3_column_blob(q, 0)), static_cast<size_t>(sqlite3_column_bytes(q, 0)));
    sqlite3_finalize(q);
    // The record's checksum (eight bytes: sum and mark) and its last byte, "no actual costs", off:
    // as a version before both wrote it.
    const std::string mark = {'\xFF', 'K', 'S', '\x01'};
    ASSERT_GT(record.size(), 9u);
    ASSERT_EQ(record.substr(record.size() - 4), mark);
    record.resize(record.size() - 8);
    ASSERT_EQ(record.back(), '\0');
    record.pop_back();
    sqlite3_prepare_v2(raw, "UPDATE objects SET data = ?1 WHERE oid = ?2", -1, &q, nullptr);
    sqlite3_bind_blob(q, 1, record.data(), static_cast<int>(record.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int64(q, 2, oid);
    EXPECT_EQ(sqlite3_step(q), SQLITE_DONE);
    sqlite3_finalize(q);
    sqlite3_close(raw);
    Open();
    auto* m = dolmar::Fetch<Mandant>(m_Projekt.get(), mandant);
    ASSERT_NE(m, nullptr);
    std::vector<AbrechnungsWert> l = Lies(m);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0], (AbrechnungsWert{oid, PtDate(2026, 12, 1), "Besprechung", 0, 120, "Meier", ""}));
    l[0].gebuehr = 130;
    ASSERT_TRUE(dolmar::SchreibeAbrechnungspositionen(m, l).ok());
    EXPECT_EQ(Lies(m), l);
    dolmar::Release(m);
}

}  // namespace
