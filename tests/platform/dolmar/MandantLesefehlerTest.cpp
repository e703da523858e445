// A client record that cannot be read may hold any number: no client is made, and no number is
// offered, while it or the list of clients is unreadable; the file stays as it is. A year's key
// that cannot be read is not filed a second time, nor are fee-basis values written beside old
// ones that cannot be read.
#include <sqlite3.h>

#include <fstream>
#include <sstream>

#include "DolmarTestDb.h"
#include "Faelle.h"
#include "FaultyStorage.h"
#include "Tabellentest.h"
#include "dolmar/ProjektGGW.h"
#include "tolvane/StObjects.h"

namespace {

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

struct ReadFault {
    const char* name;
    OdbError code;
};

class MandantLesefehlerTest : public DolmarTestDb, public ::testing::WithParamInterface<ReadFault> {};

KV_TEST_P(MandantLesefehlerTest, UnreadableClientBlocksNewNumbers) {
    for (unsigned nr : {4711u, 4712u}) {
        Mandant* m = dolmar::CreateMandant(m_Projekt.get(), nr, "Muster", 0);
        ASSERT_NE(m, nullptr);
        dolmar::Release(m);
    }
    kvtest::ScopedFaultyStorage faults;
    Reopen();
    const std::string before = Bytes(m_ProjektPath);
    faults.Fail(kvtest::StorageOp::kRead, GetParam().code, 1);  // the second client cannot be read

    Mandant* m = nullptr;
    benvar::Status st = dolmar::CreateMandant(m_Projekt.get(), 4712, "Doppelt", 0, m);
    EXPECT_EQ(st.code, GetParam().code) << st.message;
    EXPECT_NE(st.message.find("Mandant"), std::string::npos) << st.message;
    EXPECT_EQ(m, nullptr);
    EXPECT_TRUE(Bytes(m_ProjektPath) == before) << "nothing was written";

    faults.Fail(kvtest::StorageOp::kRead, GetParam().code, 0, kvtest::StorageFaults::kAlways);
    unsigned next = 99;
    EXPECT_EQ(dolmar::NaechsteMandantenNr(m_Projekt.get(), next).code, GetParam().code);
    EXPECT_EQ(next, 0u) << "no number is offered";

    // Readable again: the number is known to be taken, the next one is offered.
    faults.Clear();
    EXPECT_EQ(dolmar::CreateMandant(m_Projekt.get(), 4712, "Doppelt", 0, m).code, dolmar::kMandantVergeben);
    ASSERT_TRUE(dolmar::NaechsteMandantenNr(m_Projekt.get(), next).ok());
    EXPECT_EQ(next, 4713u);
}

// The list of client records that cannot be read is not an empty list.
KV_TEST_P(MandantLesefehlerTest, ClientListThatCannotBeReadBlocksNewNumbers) {
    Mandant* m = dolmar::CreateMandant(m_Projekt.get(), 4711, "Muster", 0);
    ASSERT_NE(m, nullptr);
    dolmar::Release(m);
    kvtest::ScopedFaultyStorage faults;
    Reopen();
    const std::string before = Bytes(m_ProjektPath);

    faults.Fail(kvtest::StorageOp::kList, GetParam().code);
    m = nullptr;
    benvar::Status st = dolmar::CreateMandant(m_Projekt.get(), 4711, "Doppelt", 0, m);
    EXPECT_EQ(st.code, GetParam().code) << st.message;
    EXPECT_NE(st.message.find("Mandant"), std::string::npos) << st.message;
    EXPECT_EQ(m, nullptr);
    EXPECT_TRUE(Bytes(m_ProjektPath) == before) << "nothing was written";
    faults.Fail(kvtest::StorageOp::kList, GetParam().code);
    EXPECT_EQ(dolmar::FindMandant(m_Projekt.get(), 4711, m).code, GetParam().code);
    EXPECT_EQ(m, nullptr);
    faults.Fail(kvtest::StorageOp::kList, GetParam().code);
    unsigned next = 99;
    EXPECT_EQ(dolmar::NaechsteMandantenNr(m_Projekt.get(), next).code, GetParam().code);
    EXPECT_EQ(next, 0u) << "no number is offered";

    faults.Clear();
    ASSERT_TRUE(dolmar::NaechsteMandantenNr(m_Projekt.get(), next).ok());
    EXPECT_EQ(next, 4712u);
}

// A year's fee-basis values are replaced whole or not at all: an old value, or the list of them,
// that cannot be read fails the replacement, and the year keeps the values it had.
KV_TEST_P(MandantLesefehlerTest, UnreadableFeeValuesAreNotKeptBesideNewOnes) {
    auto* vj = new MandantenProjektVj(m_Projekt.get());
    ASSERT_TRUE(m_Projekt->Commit({vj}).ok());
    const PtOid vjOid = vj->GetOid();
    std::vector<dolmar::GGWWert> werte(2);
    werte[0].art = 70, werte[0].wert = 1000;
    werte[1].art = 71, werte[1].wert = 400, werte[1].nummer = 1;
    ASSERT_EQ(dolmar::ErsetzeProjektGGWs(vj, werte), 0);
    const std::vector<PtOid> stored = m_Projekt->ListObjects(kClassProjektGGW);
    ASSERT_EQ(stored.size(), 2u);

    kvtest::ScopedFaultyStorage faults;
    werte[0].wert = 2000;
    werte[1].wert = 800;
    for (const bool wholeList : {true, false}) {
        Reopen();
        vj = m_Projekt->GetAs<MandantenProjektVj>(vjOid);
        ASSERT_NE(vj, nullptr);
        const std::string before = Bytes(m_ProjektPath);
        if (wholeList)
            faults.Fail(kvtest::StorageOp::kList, GetParam().code);
        else
            faults.FailRecord(stored[0], GetParam().code);
        EXPECT_EQ(dolmar::ErsetzeProjektGGWs(vj, werte), GetParam().code) << (wholeList ? "list" : "one value");
        faults.Clear();
        EXPECT_TRUE(Bytes(m_ProjektPath) == before) << "nothing was written";
    }

    Reopen();
    vj = m_Projekt->GetAs<MandantenProjektVj>(vjOid);
    ASSERT_NE(vj, nullptr);
    std::vector<ProjektGGW*> werteNachher;
    ASSERT_TRUE(dolmar::GetProjektGGWs(vj, werteNachher).ok());
    ASSERT_EQ(werteNachher.size(), 2u);
    EXPECT_EQ(werteNachher[0]->m_Wert, 1000);
    EXPECT_EQ(werteNachher[1]->m_Wert, 400);
    for (ProjektGGW* g : werteNachher) dolmar::Release(g);
    faults.Fail(kvtest::StorageOp::kList, GetParam().code);
    EXPECT_EQ(dolmar::GetProjektGGWs(vj, werteNachher).code, GetParam().code);
    EXPECT_TRUE(werteNachher.empty());
}

// Filing control data again while its key cannot be read: the error comes back and no second key
// is filed beside the unreadable one; readable again, the one key takes the new year.
KV_TEST_P(MandantLesefehlerTest, UnreadableKeyIsNotFiledTwice) {
    ProjektVj* made = dolmar::CreateProjektVj(m_Projekt.get(), 19, 0);
    ASSERT_NE(made, nullptr);
    const PtOid oid = made->GetOid();
    dolmar::Release(made);
    const std::vector<PtOid> keys = m_Projekt->ListObjects(kClassProjektVjSchluessel);
    ASSERT_EQ(keys.size(), 1u);

    kvtest::ScopedFaultyStorage faults;
    Reopen();
    auto* object = dynamic_cast<ProjektVj*>(m_Projekt->Get(oid));
    ASSERT_NE(object, nullptr);
    const std::string before = Bytes(m_ProjektPath);
    faults.FailRecord(keys[0], GetParam().code);
    EXPECT_EQ(dolmar::RegisterProjektVj(object, 19, 1), GetParam().code);
    int kind = 0, vj = -1;
    EXPECT_EQ(dolmar::GetProjektVjKey(object, kind, vj), GetParam().code);
    EXPECT_TRUE(Bytes(m_ProjektPath) == before) << "nothing was written";

    faults.Clear();
    Reopen();  // a damaged record keeps its file read-only for the session that met it
    object = dynamic_cast<ProjektVj*>(m_Projekt->Get(oid));
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(dolmar::RegisterProjektVj(object, 19, 1), 0);
    EXPECT_EQ(m_Projekt->ListObjects(kClassProjektVjSchluessel), keys);
    ASSERT_EQ(dolmar::GetProjektVjKey(object, kind, vj), 0);
    EXPECT_EQ(vj, 1);
}

// An alternative of the project year that cannot be read is told apart from one that is not
// there: the first gives the storage's error, the second none and no error.
KV_TEST_P(MandantLesefehlerTest, UnreadableAlternativeIsNotAbsent) {
    auto* vj = new MandantenProjektVj(m_Projekt.get());
    auto* standard = new StSteuerErklaerungsAlternative(m_Projekt.get());
    auto* weg = new StSteuerErklaerungsAlternative(m_Projekt.get());
    vj->InsertAlternative(standard, "Standard");
    vj->InsertAlternative(weg, "Weg");
    ASSERT_TRUE(m_Projekt->Commit({vj, standard, weg}).ok());
    ASSERT_TRUE(m_Projekt->Delete(weg).ok());
    ASSERT_TRUE(m_Projekt->Commit({vj}).ok());
    const PtOid vjOid = vj->GetOid(), standardOid = standard->GetOid();

    kvtest::ScopedFaultyStorage faults;
    Reopen();
    vj = m_Projekt->GetAs<MandantenProjektVj>(vjOid);
    ASSERT_NE(vj, nullptr);
    ASSERT_EQ(vj->GetNumAlternativen(), 2);
    faults.FailRecord(standardOid, GetParam().code);
    struct Fall {
        int m_nPos;
        int m_nCode;  // the status's code; 0: ok
        bool m_bDa;   // an alternative is given
    };
    for (const Fall& f : {Fall{0, GetParam().code, false}, Fall{1, 0, false}, Fall{2, 0, false}}) {
        StSteuerErklaerungsAlternative* alt = nullptr;
        EXPECT_EQ(vj->LeseAlternative(f.m_nPos, alt).code, f.m_nCode) << f.m_nPos;
        EXPECT_EQ(alt != nullptr, f.m_bDa) << f.m_nPos;
        EXPECT_EQ(vj->GetAlternative(alt, f.m_nPos), -1) << f.m_nPos << ": the old answer for either";
    }
    faults.Clear();
    StSteuerErklaerungsAlternative* alt = nullptr;
    ASSERT_TRUE(vj->LeseAlternative(0, alt).ok());
    ASSERT_NE(alt, nullptr);
    EXPECT_EQ(alt->GetOid(), standardOid);
    dolmar::Release(alt);
}

KV_INSTANTIATE_TEST_SUITE_P(Faults, MandantLesefehlerTest,
                            kvtest::Values(ReadFault{"Busy", kOdbBusy}, ReadFault{"IoError", kOdbIoError},
                                           ReadFault{"Damaged", kOdbDamaged}),
                            [](const auto& info) { return std::string(info.param.name); });

// A client year that cannot be read is not "no year": find-or-create fails instead of making a
// second year 0 beside it.
KV_TEST_P(MandantLesefehlerTest, UnreadableYearIsNotMadeTwice) {
    {
        Mandant* m = dolmar::CreateMandant(m_Projekt.get(), 4711, "Muster", 0);
        ASSERT_NE(m, nullptr);
        MandantVj* vj = nullptr;
        ASSERT_EQ(dolmar::FindOrCreateMandantVj(m, 0, 1, vj), 0);
        PtUnlockObject(vj, PtLockSpec(kPtLockRead, 0));
        dolmar::Release(vj);
        dolmar::Release(m);
    }
    kvtest::ScopedFaultyStorage faults;
    Reopen();
    Mandant* m = dolmar::FindMandant(m_Projekt.get(), 4711);
    ASSERT_NE(m, nullptr);
    faults.Fail(kvtest::StorageOp::kRead, GetParam().code, 0, kvtest::StorageFaults::kAlways);
    MandantVj* vj = nullptr;
    EXPECT_EQ(dolmar::FindOrCreateMandantVj(m, 0, 1, vj), GetParam().code);
    EXPECT_EQ(vj, nullptr);
    EXPECT_EQ(m->GetMandantVjSet().GetNum(), 1) << "no second year";
    faults.Clear();
    ASSERT_EQ(dolmar::FindOrCreateMandantVj(m, 0, 1, vj), 0) << "found once readable";
    EXPECT_EQ(m->GetMandantVjSet().GetNum(), 1);
    PtUnlockObject(vj, PtLockSpec(kPtLockRead, 0));
    dolmar::Release(vj);
    dolmar::Release(m);
}

// One changed byte in a client record of the file.
TEST_F(DolmarTestDb, DamagedClientRecordIsNamedAndItsNumberNotGivenAgain) {
    PtOid oid = 0;
    {
        Mandant* m = dolmar::CreateMandant(m_Projekt.get(), 4711, "Musterfrau-Erbengemeinschaft", 0);
        ASSERT_NE(m, nullptr);
        oid = m->GetOid();
        dolmar::Release(m);
    }
    m_Projekt.reset();
    std::string record;
    {
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open_v2(m_ProjektPath.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        sqlite3_stmt* q = nullptr;
        sqlite3_prepare_v2(raw, "SELECT data FROM objects WHERE oid = ?1", -1, &q, nullptr);
        sqlite3_bind_int64(q, 1, oid);
        if (sqlite3_step(q) == SQLITE_ROW)
            record.assign(static_cast<const char*>(sqlite3_column_blob(q, 0)), static_cast<size_t>(sqlite3_column_bytes(q, 0)));
        sqlite3_finalize(q);
        sqlite3_close(raw);
    }
    std::string bytes = Bytes(m_ProjektPath);
    const size_t at = bytes.find(record);
    ASSERT_FALSE(record.empty());
    ASSERT_NE(at, std::string::npos);
    bytes[at + record.size() / 2] ^= 0x5A;
    {
        std::ofstream out(m_ProjektPath, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    Reopen();
    Mandant* m = nullptr;
    benvar::Status st = dolmar::FindMandant(m_Projekt.get(), 4711, m);
    EXPECT_EQ(st.code, kOdbDamaged);
    EXPECT_NE(st.message.find(std::to_string(oid)), std::string::npos) << "the record is named: " << st.message;
    EXPECT_EQ(dolmar::CreateMandant(m_Projekt.get(), 4711, "Doppelt", 0, m).code, kOdbDamaged);
    EXPECT_TRUE(Bytes(m_ProjektPath) == bytes) << "nothing was written into the damaged file";
}

}  // namespace
