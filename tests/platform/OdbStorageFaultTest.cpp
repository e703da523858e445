// The object database under storage faults: a failed save changes nothing in the file and keeps
// the changes in memory for the next save; a failed read is an error, never an absent object;
// damaged numbers in the meta data are refused, not thrown on.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "Faelle.h"
#include "FaultyStorage.h"
#include "Tabellentest.h"
#include "TempDir.h"
#include "odb/PtBase.h"

using kvtest::ScopedFaultyStorage;
using kvtest::StorageOp;

namespace {

constexpr uint16_t kClassNote = 64001;

// A small stored class of its own, so that these tests need nothing above the database.
class Note : public PtObject {
public:
    Note() : PtObject(kClassNote) {}
    static PtObject* Factory() { return new Note; }
    void Save(OdbWriter& w) const override { w.Str(m_Text); }
    bool Load(OdbReader& r) override {
        m_Text = r.Str();
        return true;
    }
    std::string m_Text;
};
const PtMetaClass kMetaNote(kClassNote, "OdbTestNote", &Note::Factory, &PtMetaClass::Root());

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class OdbFaultTest : public ::testing::Test {
protected:
    void SetUp() override { m_Path = m_Dir + "/notes.kvdb"; }

    // A file holding one saved note "alt"; returns its id.
    PtOid MakeFileWithNote() {
        PtBase db;
        EXPECT_TRUE(db.Open(m_Path).ok());
        auto* n = new Note;
        n->m_Text = "alt";
        db.Adopt(n);
        db.SetRoot("note", n);
        EXPECT_TRUE(db.Commit({n}).ok());
        return n->GetOid();
    }
    // Another database on the same file saves `text` into the note: a save by someone else.
    ::testing::AssertionResult SaveNoteElsewhere(PtOid oid, const char* text) {
        PtBase other;
        if (!other.Open(m_Path, PtBase::kOpenExisting).ok()) return ::testing::AssertionFailure() << "not opened";
        Note* n = other.GetAs<Note>(oid);
        if (!n) return ::testing::AssertionFailure() << "no note " << oid;
        n->m_Text = text;
        n->MarkDirty();
        if (!other.Commit({n}).ok()) return ::testing::AssertionFailure() << "not saved";
        return ::testing::AssertionSuccess();
    }
    std::string NoteText(PtOid oid) {
        PtBase db;
        if (!db.Open(m_Path, PtBase::kOpenExisting).ok()) return "<nicht geöffnet>";
        Note* n = db.GetAs<Note>(oid);
        return n ? n->m_Text : "<fehlt>";
    }

    kvtest::TempDir m_Tmp{"kvodbfault"};
    std::string m_Dir = m_Tmp.Path(), m_Path;
};

struct CommitFault {
    const char* name;
    StorageOp op;
    OdbError code;
};

class OdbCommitFaultTest : public OdbFaultTest, public ::testing::WithParamInterface<CommitFault> {};

KV_TEST_P(OdbCommitFaultTest, FailedSaveChangesNothingAndTheNextSaveWritesAll) {
    const CommitFault& c = GetParam();
    const PtOid oid = MakeFileWithNote();
    ScopedFaultyStorage faults;
    PtBase db;
    ASSERT_TRUE(db.Open(m_Path, PtBase::kOpenExisting).ok());
    Note* n = db.GetAs<Note>(oid);
    ASSERT_NE(n, nullptr);
    n->m_Text = "neu";
    n->MarkDirty();
    auto* added = new Note;
    added->m_Text = "dazu";
    db.Adopt(added);
    const std::string before = Bytes(m_Path);

    faults.Fail(c.op, c.code);
    benvar::Status st = db.Commit({n, added});
    EXPECT_EQ(st.code, c.code);
    EXPECT_FALSE(st.message.empty());
    EXPECT_TRUE(Bytes(m_Path) == before) << "a failed save leaves the file as it was";
    EXPECT_TRUE(n->IsDirty()) << "the change stays in memory";
    EXPECT_FALSE(added->IsWritten());

    // The fault is gone: the same save now writes everything.
    ASSERT_TRUE(db.Commit({n, added}).ok());
    const PtOid addedOid = added->GetOid();
    db.Close();
    EXPECT_EQ(NoteText(oid), "neu");
    EXPECT_EQ(NoteText(addedOid), "dazu");
}

// A delete is kept for the next save after a failed one, unless the caller gives its change up
// whole and takes the delete back: then the object is present again and no later save removes
// it. A delete that a save carried out, or of an object never saved, is not taken back.
KV_TEST_P(OdbCommitFaultTest, DeleteTakenBackAfterAFailedSaveStaysInTheFile) {
    const CommitFault& c = GetParam();
    const PtOid oid = MakeFileWithNote();
    ScopedFaultyStorage faults;
    PtBase db;
    ASSERT_TRUE(db.Open(m_Path, PtBase::kOpenExisting).ok());
    Note* n = db.GetAs<Note>(oid);
    ASSERT_NE(n, nullptr);
    ASSERT_TRUE(db.Delete(n).ok());
    auto* added = new Note;
    added->m_Text = "dazu";
    db.Adopt(added);
    faults.Fail(c.op, c.code);
    EXPECT_EQ(db.Commit({added}).code, c.code);
    EXPECT_TRUE(n->IsDeleted()) << "kept for the next save";

    db.Undelete({n});
    EXPECT_FALSE(n->IsDeleted());
    EXPECT_EQ(db.GetAs<Note>(oid), n);
    EXPECT_FALSE(db.HasPendingChanges());
    ASSERT_TRUE(db.Commit({added}).ok()) << "a later save of something else";
    EXPECT_EQ(db.GetAs<Note>(oid), n);

    // Carried out by a save, or never in the file: the delete stands.
    ASSERT_TRUE(db.Delete(added).ok());
    auto* neu = new Note;
    db.Adopt(neu);
    ASSERT_TRUE(db.Delete(neu).ok());
    ASSERT_TRUE(db.Commit({}).ok());
    db.Undelete({added, neu});
    EXPECT_TRUE(added->IsDeleted());
    EXPECT_TRUE(neu->IsDeleted());
    const PtOid addedOid = added->GetOid();
    ASSERT_TRUE(db.Commit({n}).ok());
    db.Close();
    EXPECT_EQ(NoteText(oid), "alt");
    EXPECT_EQ(NoteText(addedOid), "<fehlt>");
}

KV_INSTANTIATE_TEST_SUITE_P(Faults, OdbCommitFaultTest,
                            kvtest::Values(CommitFault{"BusyAtBegin", StorageOp::kBegin, kOdbBusy},
                                           CommitFault{"DiskFullOnWrite", StorageOp::kWrite, kOdbDiskFull},
                                           CommitFault{"IoErrorOnCounter", StorageOp::kWriteMeta, kOdbIoError},
                                           CommitFault{"CommitFails", StorageOp::kCommit, kOdbIoError},
                                           CommitFault{"DiskFullAtCommit", StorageOp::kCommit, kOdbDiskFull}),
                            [](const auto& info) { return std::string(info.param.name); });

struct ReadFault {
    const char* name;
    OdbError code;
};

class OdbReadFaultTest : public OdbFaultTest, public ::testing::WithParamInterface<ReadFault> {};

KV_TEST_P(OdbReadFaultTest, FailedReadIsAnErrorNotAnAbsentObject) {
    const PtOid oid = MakeFileWithNote();
    ScopedFaultyStorage faults;
    PtBase db;
    ASSERT_TRUE(db.Open(m_Path, PtBase::kOpenExisting).ok());
    faults.Fail(StorageOp::kRead, GetParam().code);
    EXPECT_EQ(db.Get(oid), nullptr);
    EXPECT_EQ(db.GetLastError().code, GetParam().code) << "the failure is told, not taken for absence";
    EXPECT_NE(db.GetAs<Note>(oid), nullptr) << "read again once the storage answers";
}

KV_INSTANTIATE_TEST_SUITE_P(Faults, OdbReadFaultTest,
                            kvtest::Values(ReadFault{"IoError", kOdbIoError}, ReadFault{"Busy", kOdbBusy},
                                           ReadFault{"Damaged", kOdbDamaged}),
                            [](const auto& info) { return std::string(info.param.name); });

// The rows of the lock table for `resource`, read past the database layer.
int LockRows(const std::string& path, const std::string& resource) {
    sqlite3* s = nullptr;
    int n = -1;
    if (sqlite3_open_v2(path.c_str(), &s, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* q = nullptr;
        sqlite3_prepare_v2(s, "SELECT COUNT(*) FROM locks WHERE resource = ?1", -1, &q, nullptr);
        sqlite3_bind_text(q, 1, resource.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(q) == SQLITE_ROW) n = sqlite3_column_int(q, 0);
        sqlite3_finalize(q);
    }
    sqlite3_close(s);
    return n;
}

// Taking a lock reads anew what another database saved. When that read fails, the lock is
// refused with the read error and given back, and the save counts as not seen: the next lock
// reads it. Locking with the old copy would let the next save undo the other's change.
KV_TEST_P(OdbReadFaultTest, LockThatCannotReadAnewIsRefusedAndGivenBack) {
    const PtOid oid = MakeFileWithNote();
    ScopedFaultyStorage faults;
    PtBase db;
    ASSERT_TRUE(db.Open(m_Path, PtBase::kOpenExisting).ok());
    Note* mine = db.GetAs<Note>(oid);
    ASSERT_NE(mine, nullptr);
    ASSERT_TRUE(SaveNoteElsewhere(oid, "zweite"));
    faults.Fail(StorageOp::kRead, GetParam().code);
    const benvar::Status st = db.Lock("notes", true);
    EXPECT_EQ(st.code, GetParam().code) << st.message;
    EXPECT_EQ(LockRows(m_Path, "notes"), 0) << "the lock was given back";
    ASSERT_TRUE(db.Lock("notes", true).ok()) << "once the storage answers";
    EXPECT_EQ(mine->m_Text, "zweite") << "the save is read at the next lock";
    EXPECT_TRUE(db.Unlock("notes").ok());
}

TEST_F(OdbFaultTest, RootThatCannotBeReadIsNotTakenForNoRoot) {
    MakeFileWithNote();
    ScopedFaultyStorage faults;
    PtBase db;
    ASSERT_TRUE(db.Open(m_Path, PtBase::kOpenExisting).ok());
    faults.Fail(StorageOp::kReadMeta, kOdbBusy);
    EXPECT_EQ(db.GetRoot("note"), nullptr);
    EXPECT_EQ(db.GetLastError().code, kOdbBusy);
    EXPECT_NE(db.GetRoot("note"), nullptr);
    EXPECT_EQ(db.GetRoot("keine"), nullptr) << "a root never set is simply absent";
}

TEST_F(OdbFaultTest, TransactionRollsBackUnlessCommitted) {
    PtBase db;
    ASSERT_TRUE(db.Open(m_Path).ok());
    OdbStorage& s = *db.GetStorage();
    {
        OdbTransaction txn(s);
        ASSERT_TRUE(txn.Begin().ok());
        ASSERT_TRUE(s.WriteMeta("probe", "1").ok());
    }
    std::string value;
    bool found = true;
    ASSERT_TRUE(s.ReadMeta("probe", value, found).ok());
    EXPECT_FALSE(found) << "left without commit: rolled back";
    {
        OdbTransaction txn(s);
        ASSERT_TRUE(txn.Begin().ok());
        ASSERT_TRUE(s.WriteMeta("probe", "2").ok());
        ASSERT_TRUE(txn.Commit().ok());
    }
    ASSERT_TRUE(s.ReadMeta("probe", value, found).ok());
    EXPECT_TRUE(found);
    EXPECT_EQ(value, "2");
}

struct IdText {
    const char* name;
    const char* text;
    bool ok;
    int64_t value;
};

class ParseIdTest : public ::testing::TestWithParam<IdText> {};

KV_TEST_P(ParseIdTest, ReadsOnlyPlainNumbers) {
    int64_t v = -1;
    EXPECT_EQ(ParseId(GetParam().text, v), GetParam().ok);
    if (GetParam().ok) {
        EXPECT_EQ(v, GetParam().value);
    }
}

KV_INSTANTIATE_TEST_SUITE_P(Texts, ParseIdTest,
                            kvtest::Values(IdText{"Plain", "4097", true, 4097}, IdText{"Zero", "0", true, 0}, IdText{"Empty", "", false, 0},
                                           IdText{"TrailingLetter", "12x", false, 0}, IdText{"LeadingSpace", " 12", false, 0},
                                           IdText{"Overflow", "99999999999999999999", false, 0}, IdText{"FlippedDigit", "1:3", false, 0}),
                            [](const auto& info) { return std::string(info.param.name); });

// A flipped digit in a stored counter: the file is refused as damaged, and left as it is.
class OdbDamagedMetaTest : public OdbFaultTest, public ::testing::WithParamInterface<const char*> {};

KV_TEST_P(OdbDamagedMetaTest, DamagedCounterRefusesTheFile) {
    MakeFileWithNote();
    {
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(m_Path.c_str(), &raw), SQLITE_OK);
        sqlite3_stmt* s = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(raw, "UPDATE meta SET value = '1:3' WHERE key = ?1", -1, &s, nullptr), SQLITE_OK);
        sqlite3_bind_text(s, 1, GetParam(), -1, SQLITE_STATIC);
        EXPECT_EQ(sqlite3_step(s), SQLITE_DONE);
        sqlite3_finalize(s);
        EXPECT_EQ(sqlite3_changes(raw), 1);
        sqlite3_close(raw);
    }
    const std::string before = Bytes(m_Path);
    PtBase db;
    benvar::Status st = db.Open(m_Path, PtBase::kOpenExisting);
    EXPECT_EQ(st.code, kOdbDamaged) << st.message;
    EXPECT_FALSE(db.IsOpen());
    EXPECT_TRUE(Bytes(m_Path) == before);
}

KV_INSTANTIATE_TEST_SUITE_P(Keys, OdbDamagedMetaTest, kvtest::Values("commit_seq", "next_oid", "root:note"), [](const auto& info) {
    std::string n = info.param;
    for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

// Sets one meta entry through a connection of its own; false when another connection still
// holds the file (no waiting: a lock left behind shows at once).
bool SetMetaRaw(const std::string& path, const std::string& key, const std::string& value) {
    sqlite3* raw = nullptr;
    if (sqlite3_open(path.c_str(), &raw) != SQLITE_OK) return false;
    bool ok = sqlite3_exec(raw, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_stmt* s = nullptr;
    ok = ok && sqlite3_prepare_v2(raw, "UPDATE meta SET value = ?2 WHERE key = ?1", -1, &s, nullptr) == SQLITE_OK;
    if (ok) {
        sqlite3_bind_text(s, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(s, 2, value.c_str(), -1, SQLITE_TRANSIENT);
        ok = sqlite3_step(s) == SQLITE_DONE && sqlite3_changes(raw) == 1;
    }
    sqlite3_finalize(s);
    ok = sqlite3_exec(raw, ok ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr) == SQLITE_OK && ok;
    sqlite3_close(raw);
    return ok;
}

// A file refused by the check at open: the refusal holds no lock and no transaction, so the
// same database can open the file again once it is repaired, and save into it.
struct Refusal {
    const char* name;
    const char* key;
    const char* bad;
    OdbError code;
};

class OdbRefusedFileTest : public OdbFaultTest, public ::testing::WithParamInterface<Refusal> {};

KV_TEST_P(OdbRefusedFileTest, RefusalLeavesTheFileFreeAndTheRepairedFileOpensAndSaves) {
    const Refusal& c = GetParam();
    const PtOid oid = MakeFileWithNote();
    std::string good;
    {
        PtBase db;
        ASSERT_TRUE(db.Open(m_Path, PtBase::kOpenExisting).ok());
        bool found = false;
        ASSERT_TRUE(db.GetStorage()->ReadMeta(c.key, good, found).ok());
        ASSERT_TRUE(found) << c.key;
    }
    ASSERT_TRUE(SetMetaRaw(m_Path, c.key, c.bad));
    PtBase db;
    for (int attempt = 0; attempt < 2; ++attempt) {
        benvar::Status st = db.Open(m_Path, PtBase::kOpenExisting);
        EXPECT_EQ(st.code, c.code) << st.message;
        EXPECT_FALSE(st.message.empty());
        EXPECT_FALSE(db.IsOpen());
    }
    ASSERT_TRUE(SetMetaRaw(m_Path, c.key, good)) << "the refused file is not held by anyone";
    ASSERT_TRUE(db.Open(m_Path, PtBase::kOpenExisting).ok());
    Note* n = dynamic_cast<Note*>(db.GetRoot("note"));
    ASSERT_NE(n, nullptr);
    n->m_Text = "neu";
    n->MarkDirty();
    ASSERT_TRUE(db.Commit({n}).ok());
    db.Close();
    EXPECT_EQ(NoteText(oid), "neu");
}

KV_INSTANTIATE_TEST_SUITE_P(Checks, OdbRefusedFileTest,
                            kvtest::Values(Refusal{"ForeignFormat", "format", "andere-datenbank", kOdbForeignDatabase},
                                           Refusal{"UnknownVersion", "schema_version", "99", kOdbUnknownVersion},
                                           Refusal{"DamagedCounter", "commit_seq", "1:3", kOdbDamaged},
                                           Refusal{"DamagedRoot", "root:note", "-", kOdbDamaged}),
                            [](const auto& info) { return std::string(info.param.name); });

// Another connection holds the file for writing while the database opens: the open reports
// the file busy after the wait, holds nothing, and succeeds once the file is free.
TEST_F(OdbFaultTest, OpenWhileTheFileIsHeldIsBusyAndLaterSucceeds) {
    const PtOid oid = MakeFileWithNote();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(m_Path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    OdbSetBusyWait(50);
    PtBase db;
    benvar::Status st = db.Open(m_Path, PtBase::kOpenExisting);
    OdbSetBusyWait(5000);
    EXPECT_EQ(st.code, kOdbBusy) << st.message;
    EXPECT_FALSE(db.IsOpen());
    EXPECT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK) << "the failed open left no lock behind";
    sqlite3_close(other);
    ASSERT_TRUE(db.Open(m_Path, PtBase::kOpenExisting).ok());
    EXPECT_NE(db.GetAs<Note>(oid), nullptr);
}

// A database opened only for reading reads and refuses to save; the file stays as it is.
TEST_F(OdbFaultTest, ReadOnlyOpenReadsAndRefusesToSave) {
    const PtOid oid = MakeFileWithNote();
    const std::string before = Bytes(m_Path);
    {
        PtBase db;
        ASSERT_TRUE(db.Open(m_Path, PtBase::kOpenExisting, true).ok());
        Note* n = dynamic_cast<Note*>(db.GetRoot("note"));
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(n->m_Text, "alt");
        n->m_Text = "neu";
        n->MarkDirty();
        EXPECT_EQ(db.Commit({n}).code, kOdbReadOnly);
    }
    EXPECT_TRUE(Bytes(m_Path) == before);
    EXPECT_EQ(NoteText(oid), "alt");
}

namespace {
int g_nRefreshed = 0;
void CountRefreshed(PtObject*) { ++g_nRefreshed; }
}  // namespace

// The save counter a database starts from is the file's at open: taking a lock reads nothing
// anew until another database has saved, and then what it saved.
TEST_F(OdbFaultTest, LockReadsAnewOnlyWhatWasSavedSinceTheOpen) {
    static const bool added = (PtBase::AddRefreshListener(&CountRefreshed), true);
    (void)added;
    const PtOid oid = MakeFileWithNote();
    ASSERT_TRUE(SaveNoteElsewhere(oid, "zweite"));
    PtBase db;
    ASSERT_TRUE(db.Open(m_Path, PtBase::kOpenExisting).ok());
    Note* mine = db.GetAs<Note>(oid);
    ASSERT_NE(mine, nullptr);
    g_nRefreshed = 0;
    ASSERT_TRUE(db.Lock("notes", true).ok());
    EXPECT_EQ(g_nRefreshed, 0) << "nothing was saved since the open";
    ASSERT_TRUE(db.Unlock("notes").ok());
    ASSERT_TRUE(SaveNoteElsewhere(oid, "dritte"));
    ASSERT_TRUE(db.Lock("notes", true).ok());
    EXPECT_EQ(g_nRefreshed, 1);
    EXPECT_EQ(mine->m_Text, "dritte");
}

// One byte changed in a copy of a real file: the damage is found where it is, reported with
// the record, and the file is never written.
struct ByteDamage {
    const char* name;
    const char* needle;  // bytes in the file next to the one changed
    int offset;          // of the changed byte within the needle
    char replacement;
    bool opens;  // the file opens (the damage is in one record) or is refused
};

class OdbByteDamageTest : public OdbFaultTest, public ::testing::WithParamInterface<ByteDamage> {};

KV_TEST_P(OdbByteDamageTest, DamageIsFoundAndTheFileStaysAsItIs) {
    const ByteDamage& c = GetParam();
    PtOid oid = 0;
    {
        PtBase db;
        ASSERT_TRUE(db.Open(m_Path).ok());
        auto* n = new Note;
        n->m_Text = "Sparbuch-Kennung-4711";
        db.Adopt(n);
        db.SetRoot("note", n);
        ASSERT_TRUE(db.Commit({n}).ok());
        oid = n->GetOid();
    }
    std::string bytes = Bytes(m_Path);
    const size_t at = bytes.find(c.needle);
    ASSERT_NE(at, std::string::npos);
    bytes[at + static_cast<size_t>(c.offset)] = c.replacement;
    {
        std::ofstream out(m_Path, std::ios::binary | std::ios::trunc);
        out << bytes;
    }

    PtBase db;
    benvar::Status st = db.Open(m_Path, PtBase::kOpenExisting);
    if (!c.opens) {
        EXPECT_EQ(st.code, kOdbDamaged) << st.message;
    } else {
        ASSERT_TRUE(st.ok()) << st.message;
        PtObject* found = nullptr;
        st = db.Fetch(oid, found);
        EXPECT_EQ(st.code, kOdbDamaged) << "a damaged record is not an absent one";
        EXPECT_EQ(found, nullptr);
        ASSERT_EQ(db.GetDamaged().size(), 1u);
        EXPECT_EQ(db.GetDamaged()[0].oid, oid);
        EXPECT_EQ(db.GetDamaged()[0].classId, kClassNote);
        auto* other = new Note;
        db.Adopt(other);
        EXPECT_EQ(db.Commit({other}).code, kOdbDamaged) << "a file with a damaged record is only read";
        db.Close();
    }
    EXPECT_TRUE(Bytes(m_Path) == bytes) << "nothing was written into the damaged file";
}

KV_INSTANTIATE_TEST_SUITE_P(Bytes, OdbByteDamageTest,
                            kvtest::Values(ByteDamage{"RecordText", "Sparbuch-Kennung-4711", 9, 'X', true},
                                           ByteDamage{"TableDefinition", "cls INTEGER NOT NULL", 0, 'd', false},
                                           ByteDamage{"MetaCounter", "commit_seq1", 10, ':', false}),
                            [](const auto& info) { return std::string(info.param.name); });

TEST_F(OdbFaultTest, RecordWrittenWithoutChecksumStillOpens) {
    const PtOid oid = MakeFileWithNote();
    {
        // As files written before records carried checksums: the bare bytes.
        OdbWriter w;
        w.Str("vorher");
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(m_Path.c_str(), &raw), SQLITE_OK);
        sqlite3_stmt* s = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(raw, "UPDATE objects SET data = ?1 WHERE oid = ?2", -1, &s, nullptr), SQLITE_OK);
        sqlite3_bind_blob(s, 1, w.Data().data(), static_cast<int>(w.Data().size()), SQLITE_STATIC);
        sqlite3_bind_int64(s, 2, oid);
        EXPECT_EQ(sqlite3_step(s), SQLITE_DONE);
        sqlite3_finalize(s);
        sqlite3_close(raw);
    }
    EXPECT_EQ(NoteText(oid), "vorher");
}

TEST_F(OdbFaultTest, AbsentObjectIsNoError) {
    MakeFileWithNote();
    PtBase db;
    ASSERT_TRUE(db.Open(m_Path, PtBase::kOpenExisting).ok());
    PtObject* found = reinterpret_cast<PtObject*>(1);
    EXPECT_TRUE(db.Fetch(999999, found).ok());
    EXPECT_EQ(found, nullptr);
    EXPECT_FALSE(db.IsDamaged());
}

TEST_F(OdbFaultTest, EmptyFileLeftByAKilledProgramIsMadeAnew) {
    { std::ofstream touch(m_Path); }
    PtBase reader;
    EXPECT_FALSE(reader.Open(m_Path, PtBase::kOpenExisting).ok()) << "opening an existing one makes nothing";
    EXPECT_EQ(std::filesystem::file_size(m_Path), 0u);
    PtBase db;
    ASSERT_TRUE(db.Open(m_Path).ok());
    auto* n = new Note;
    n->m_Text = "neu";
    db.Adopt(n);
    ASSERT_TRUE(db.Commit({n}).ok());
    const PtOid oid = n->GetOid();
    db.Close();
    EXPECT_EQ(NoteText(oid), "neu");
}

TEST_F(OdbFaultTest, MissingFolderIsNotMade) {
    const std::string path = m_Dir + "/fehlt/notes.kvdb";
    PtBase db;
    benvar::Status st = db.Open(path);
    EXPECT_FALSE(st.ok());
    EXPECT_NE(st.message.find("Ordner"), std::string::npos) << st.message;
    EXPECT_FALSE(std::filesystem::exists(m_Dir + "/fehlt"));
}

// A program killed at any moment while it makes new databases leaves none under its name that
// does not open.
TEST_F(OdbFaultTest, NewDatabaseAppearsOnlyWhole) {
    for (int round = 0; round < 5; ++round) {
        int fertig[2];
        ASSERT_EQ(pipe(fertig), 0);
        pid_t child = fork();
        if (child == 0) {
            close(fertig[0]);
            for (int i = 0;; ++i) {
                PtBase db;
                db.Open(m_Dir + "/r" + std::to_string(round) + "-" + std::to_string(i) + ".kvdb");
                const char c = 1;
                (void)!write(fertig[1], &c, 1);
            }
        }
        close(fertig[1]);
        // Wait for the first whole database of this round, however slow the machine, so the kill
        // below lands while the child is in the middle of making further ones.
        char c = 0;
        ASSERT_EQ(read(fertig[0], &c, 1), 1);
        usleep(static_cast<useconds_t>(round * 7000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        close(fertig[0]);
    }
    int made = 0;
    for (const auto& e : std::filesystem::directory_iterator(m_Dir)) {
        const std::string name = e.path().filename().string();
        if (name.empty() || name[0] == '.') continue;  // files being made, under their own names
        PtBase db;
        benvar::Status st = db.Open(e.path().string(), PtBase::kOpenExisting);
        EXPECT_TRUE(st.ok()) << name << ": " << st.message;
        ++made;
    }
    EXPECT_GT(made, 0);
}

}  // namespace

namespace {

// Turns a file of this version back into one of the first version, which had no class index.
bool MakeFirstVersion(const std::string& path) {
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) return false;
    const bool ok = sqlite3_exec(db, "DROP INDEX objects_cls; UPDATE meta SET value = '1' WHERE key = 'schema_version';", nullptr, nullptr,
                                 nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

// The stored version and whether the class index is there, read past the database layer.
std::string VersionAndIndex(const std::string& path) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return "<nicht geöffnet>";
    std::string out;
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT (SELECT value FROM meta WHERE key = 'schema_version') || '/' || "
                       "(SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name = 'objects_cls')",
                       -1, &s, nullptr);
    if (s && sqlite3_step(s) == SQLITE_ROW) out = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    sqlite3_finalize(s);
    sqlite3_close(db);
    return out;
}

}  // namespace

// New files carry the class index. A file of the first version is read as it is, unchanged,
// when opened for reading, and gets the index at the first open for writing; while another
// connection holds the file for writing the open still succeeds and the index waits for the next.
TEST_F(OdbFaultTest, FirstVersionFileGetsTheClassIndexWhenOpenedForWriting) {
    const PtOid oid = MakeFileWithNote();
    EXPECT_EQ(VersionAndIndex(m_Path), "2/1");
    ASSERT_TRUE(MakeFirstVersion(m_Path));
    const std::string before = Bytes(m_Path);
    {
        PtBase db;
        ASSERT_TRUE(db.Open(m_Path, PtBase::kOpenExisting, true).ok());
        EXPECT_EQ(db.ListObjects(kClassNote), std::vector<PtOid>{oid});
    }
    EXPECT_TRUE(Bytes(m_Path) == before) << "opened for reading, the older file stays as it was";

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(m_Path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    OdbSetBusyWait(50);
    {
        PtBase db;
        const benvar::Status st = db.Open(m_Path, PtBase::kOpenExisting);
        ASSERT_TRUE(st.ok()) << st.message;
        EXPECT_EQ(db.ListObjects(kClassNote), std::vector<PtOid>{oid});
    }
    OdbSetBusyWait(5000);
    EXPECT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    EXPECT_EQ(VersionAndIndex(m_Path), "1/0") << "the file was held: nothing was changed";

    {
        PtBase db;
        ASSERT_TRUE(db.Open(m_Path, PtBase::kOpenExisting).ok());
        EXPECT_EQ(db.ListObjects(kClassNote), std::vector<PtOid>{oid});
    }
    EXPECT_EQ(VersionAndIndex(m_Path), "2/1");
    EXPECT_EQ(NoteText(oid), "alt");
}

namespace {
// Whether another process (a second workstation) is refused `resource` for reading or writing.
bool RefusedElsewhere(const std::string& path, const char* resource, bool exclusive) {
    const pid_t child = fork();
    if (child == 0) {
        PtBase other;
        if (!other.Open(path, PtBase::kOpenExisting).ok()) _exit(2);
        _exit(other.Lock(resource, exclusive).code == kOdbLockConflict ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
}  // namespace

// The locks of a round reach the file together at its end, in one transaction: before it the
// file holds none of them, afterwards all, and another process is refused them as usual. A save
// within the round writes the locks taken before it first. A round whose write fails holds none
// of its locks and says so at its end (each time it is asked); the next lock is taken alone.
TEST_F(OdbFaultTest, LockRoundWritesItsLocksTogether) {
    const PtOid oid = MakeFileWithNote();
    ScopedFaultyStorage faults;
    PtBase db;
    ASSERT_TRUE(db.Open(m_Path, PtBase::kOpenExisting).ok());
    int commits = faults.Faults().Calls(StorageOp::kCommit);
    {
        PtBase::LockRound runde(&db);
        ASSERT_TRUE(db.Lock("jahr", false).ok());
        ASSERT_TRUE(db.Lock("projekt", true).ok());
        ASSERT_TRUE(db.Lock("schenkung", true).ok());
        EXPECT_EQ(faults.Faults().Calls(StorageOp::kCommit), commits);
        EXPECT_EQ(LockRows(m_Path, "projekt"), 0) << "not in the file before the round's end";
        EXPECT_TRUE(runde.End().ok());
    }
    EXPECT_EQ(faults.Faults().Calls(StorageOp::kCommit), commits + 1) << "one transaction for three locks";
    for (const char* r : {"jahr", "projekt", "schenkung"}) EXPECT_EQ(LockRows(m_Path, r), 1) << r;
    EXPECT_TRUE(RefusedElsewhere(m_Path, "projekt", false));
    EXPECT_TRUE(RefusedElsewhere(m_Path, "schenkung", true));
    EXPECT_TRUE(RefusedElsewhere(m_Path, "jahr", true));

    {
        PtBase::LockRound runde(&db);
        ASSERT_TRUE(db.Lock("vorher", true).ok());
        Note* n = db.GetAs<Note>(oid);
        ASSERT_NE(n, nullptr);
        n->m_Text = "neu";
        n->MarkDirty();
        ASSERT_TRUE(db.Commit({n}).ok());
        EXPECT_EQ(LockRows(m_Path, "vorher"), 1) << "written before the save";
        ASSERT_TRUE(db.Lock("nachher", true).ok());
        EXPECT_TRUE(runde.End().ok());
    }
    EXPECT_EQ(LockRows(m_Path, "nachher"), 1);
    EXPECT_EQ(NoteText(oid), "neu");

    faults.Fail(StorageOp::kCommit, kOdbDiskFull);
    commits = faults.Faults().Calls(StorageOp::kCommit);
    {
        PtBase::LockRound runde(&db);
        ASSERT_TRUE(db.Lock("alternative", true).ok());
        ASSERT_TRUE(db.Unlock("jahr").ok());
        EXPECT_EQ(runde.End().code, kOdbDiskFull);
        EXPECT_EQ(runde.End().code, kOdbDiskFull) << "asked again";
    }
    EXPECT_EQ(faults.Faults().Calls(StorageOp::kCommit), commits + 1);
    EXPECT_EQ(LockRows(m_Path, "alternative"), 0);
    EXPECT_EQ(LockRows(m_Path, "jahr"), 1) << "the unlock of the failed round did not happen either";
    EXPECT_FALSE(RefusedElsewhere(m_Path, "alternative", true));
    ASSERT_TRUE(db.Lock("alternative", true).ok()) << "taken anew, alone";
    EXPECT_EQ(LockRows(m_Path, "alternative"), 1);
    EXPECT_TRUE(RefusedElsewhere(m_Path, "alternative", true));
    EXPECT_FALSE(RefusedElsewhere(m_Path, "jahr", false)) << "reading stays shared";
}

// Every write transaction that reaches the file is counted once, whoever began it: a lock taken
// alone, one given back alone (a statement of its own), a save; a lock round once for all its
// locks and releases; reading none.
TEST_F(OdbFaultTest, WriteCommitsCountEverySyncedWrite) {
    const PtOid oid = MakeFileWithNote();
    PtBase db;
    ASSERT_TRUE(db.Open(m_Path, PtBase::kOpenExisting).ok());
    struct Schritt {
        const char* name;
        std::function<void()> tun;
        int64_t commits;
    };
    const Schritt schritte[] = {
        {"lesen", [&] { ASSERT_NE(db.GetAs<Note>(oid), nullptr); }, 0},
        {"Sperre allein", [&] { ASSERT_TRUE(db.Lock("a", true).ok()); }, 1},
        {"Freigabe allein", [&] { ASSERT_TRUE(db.Unlock("a").ok()); }, 1},
        {"Runde mit drei Sperren und zwei Freigaben",
         [&] {
             PtBase::LockRound runde(&db);
             ASSERT_TRUE(db.Lock("b", false).ok());
             ASSERT_TRUE(db.Lock("c", false).ok());
             ASSERT_TRUE(db.Lock("d", true).ok());
             ASSERT_TRUE(db.Unlock("b").ok());
             ASSERT_TRUE(db.Unlock("c").ok());
             ASSERT_TRUE(runde.End().ok());
         },
         1},
        {"Speichern",
         [&] {
             Note* n = db.GetAs<Note>(oid);
             ASSERT_NE(n, nullptr);
             n->m_Text = "neu";
             n->MarkDirty();
             ASSERT_TRUE(db.Commit({n}).ok());
         },
         1},
    };
    for (const Schritt& s : schritte) {
        const int64_t vorher = OdbWriteCommits();
        s.tun();
        EXPECT_EQ(OdbWriteCommits() - vorher, s.commits) << s.name;
    }
    EXPECT_EQ(LockRows(m_Path, "d"), 1);
    EXPECT_EQ(LockRows(m_Path, "b"), 0);
}
