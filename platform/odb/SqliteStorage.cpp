// SQLite behind the storage interface. One file per database; every statement is prepared with
// bound parameters. The file is checked on open: not a database, another program's database,
// an unknown schema version or a damaged file is refused and nothing in it is changed.
// Over 800 lines: every SQL statement the program runs against a database file is here, so that
// they are read and checked in one place.
#include <fcntl.h>
#include <libdeflate.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>

#include "benvar/NeueDatei.h"
#include "benvar/Systemfehler.h"
#include "odb/Journal.h"
#include "odb/LockHolder.h"
#include "odb/OdbStorage.h"

using benvar::Status;

namespace {

const char* kFormatName = "kordavel-odb";
// The table definitions, as written into every new file and checked in every opened one.
const char* kTableMeta = "CREATE TABLE meta(key TEXT PRIMARY KEY, value TEXT NOT NULL)";
const char* kTableObjects = "CREATE TABLE objects(oid INTEGER PRIMARY KEY, cls INTEGER NOT NULL, data BLOB NOT NULL)";
const char* kTableLocks =
    "CREATE TABLE locks(resource TEXT NOT NULL, owner_pid INTEGER NOT NULL, owner_host TEXT NOT NULL, exclusive INTEGER NOT NULL)";
// Lists of one class (all projects, all clients) read this index instead of every record.
// Files of the first version lack it; it is added when such a file is first opened for writing.
const char* kIndexObjectsCls = "CREATE INDEX objects_cls ON objects(cls)";
constexpr int kOdbSchemaWithoutIndex = 1;

class Stmt {
public:
    Stmt(sqlite3* db, const char* sql) { m_rc = sqlite3_prepare_v2(db, sql, -1, &m_p, nullptr); }
    ~Stmt() { sqlite3_finalize(m_p); }
    bool ok() const { return m_rc == SQLITE_OK; }
    int rc() const { return m_rc; }
    Stmt& Bind(int i, int64_t v) {
        sqlite3_bind_int64(m_p, i, v);
        return *this;
    }
    Stmt& Bind(int i, const std::string& v) {
        sqlite3_bind_text(m_p, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Stmt& BindBlob(int i, const std::string& v) {
        sqlite3_bind_blob(m_p, i, v.data(), static_cast<int>(v.size()), SQLITE_STATIC);
        return *this;
    }
    int Step() { return sqlite3_step(m_p); }
    void Reset() {
        sqlite3_reset(m_p);
        sqlite3_clear_bindings(m_p);
    }
    int64_t Int(int c) { return sqlite3_column_int64(m_p, c); }
    std::string Text(int c) {
        const unsigned char* t = sqlite3_column_text(m_p, c);
        return t ? std::string(reinterpret_cast<const char*>(t), static_cast<size_t>(sqlite3_column_bytes(m_p, c))) : std::string();
    }
    std::string Blob(int c) {
        const void* b = sqlite3_column_blob(m_p, c);
        return b ? std::string(static_cast<const char*>(b), static_cast<size_t>(sqlite3_column_bytes(m_p, c))) : std::string();
    }
    sqlite3_stmt* get() { return m_p; }

private:
    sqlite3_stmt* m_p = nullptr;
    int m_rc;
};

Status ErrorFrom(sqlite3* db, int rc, const std::string& what) {
    // The primary code decides; the extended one only refines the I/O errors.
    switch (rc & 0xff) {
        case SQLITE_NOTADB:
            return OdbStatus(kOdbNotADatabase);
        case SQLITE_CORRUPT:
            return OdbStatus(kOdbDamaged);
        case SQLITE_READONLY:
            return OdbStatus(kOdbReadOnly);
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return OdbStatus(kOdbBusy);
        case SQLITE_FULL:
            return OdbStatus(kOdbDiskFull);
        case SQLITE_IOERR:
        case SQLITE_CANTOPEN: {
            // The engine reports a write past the file size limit (EFBIG) as an I/O error; the
            // system's error number tells what it is.
            int sys = db ? sqlite3_system_errno(db) : 0;
            // A failed write at commit leaves the number only with the file.
            if (db && !sys && sqlite3_file_control(db, "main", SQLITE_FCNTL_LAST_ERRNO, &sys) != SQLITE_OK) sys = 0;
            if (sys == ENOSPC || sys == EFBIG || sys == EDQUOT) return OdbStatus(kOdbDiskFull);
            if (sys)
                return Status::Error(kOdbIoError,
                                     "Die Datenbank kann nicht gelesen oder geschrieben werden: " + benvar::Systemfehler(sys) + ".");
            return OdbStatus(kOdbIoError);
        }
        default:
            break;
    }
    // Anything else is a fault of this program, not of the file; the engine's words help the
    // trace, the German sentence the user.
    return Status::Error(kOdbIoError, "Fehler der Datenbank beim " + what + " (" + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)) + ").");
}

// Every record written carries a checksum after its bytes: the CRC-32 of its id, class and
// bytes, then a mark. Records written before there were checksums have no mark and are read as
// they are.
constexpr unsigned char kSumMark[4] = {0xFF, 'K', 'S', 0x01};
constexpr size_t kSumSize = 8;

// The mark of a clean close (written to disk): a row of the meta table, set last by a session
// that wrote and ended well: "<change counter> <seconds> <nanoseconds>". The change counter
// (bytes 24-27 of the file's header, which every transaction steps on by one) is the one after
// the mark's own commit; the time is the modification time the file is given right after it.
// The mark holds only while both still agree: a transaction of any program since, also of one
// that knows no mark, steps the counter on, and any write into the file (a save cut short whose
// pages reached the file, a foreign program, damage written over it) moves the time. Nothing
// needs to be written to take the mark back, so a save that fails leaves the file as it was.
const char* kCleanKey = "clean_close";

std::atomic<int64_t> g_FullChecks{0};
// Write transactions committed to a file of this process, each its own statement's or a
// Begin/Commit pair: every one syncs the journal and the file (synchronous=FULL).
std::atomic<int64_t> g_WriteCommits{0};

// Counts a write transaction as SQLite commits it; 0 lets the commit go on.
int CountCommit(void*) {
    ++g_WriteCommits;
    return 0;
}

// The page cache for reading and writing alike (see Open), in kilobytes.
const char* kCacheSize = "PRAGMA cache_size=-2000";

// The sum of the ten bytes in front of a record's own: its id (8 bytes, lowest first) and class
// (2 bytes, lowest first).
uint32_t HeadSum(PtOid oid, uint16_t cls) {
    unsigned char head[10];
    for (size_t i = 0; i < 8; ++i) head[i] = static_cast<unsigned char>(static_cast<uint64_t>(oid) >> (8 * i));
    head[8] = static_cast<unsigned char>(cls);
    head[9] = static_cast<unsigned char>(cls >> 8);
    return libdeflate_crc32(0, head, sizeof head);
}

// The checksum of a record: CRC-32 over its id, class and bytes. The ten bytes in front are
// summed first, the record's bytes then from where they lie (no copy).
uint32_t RecordSum(PtOid oid, uint16_t cls, const char* data, size_t size) {
    const uint32_t head = HeadSum(oid, cls);
    return size ? libdeflate_crc32(head, data, size) : head;
}

// Appends the checksum of the record (`data`, `size`) to `out`.
void AppendSum(PtOid oid, uint16_t cls, const char* data, size_t size, std::string& out) {
    const uint32_t sum = RecordSum(oid, cls, data, size);
    char tail[kSumSize];
    for (int i = 0; i < 4; ++i) tail[i] = static_cast<char>(sum >> (8 * i));
    std::memcpy(tail + 4, kSumMark, 4);
    out.append(tail, kSumSize);
}

// The insert of `rows` records in one statement.
std::string WriteSql(size_t rows) {
    std::string sql = "INSERT OR REPLACE INTO objects(oid, cls, data) VALUES";
    for (size_t i = 0; i < rows; ++i) {
        const std::string c = std::to_string(3 * i + 1);
        sql += (i ? ",(?" : "(?") + c + ",?" + std::to_string(3 * i + 2) + ",?" + std::to_string(3 * i + 3) + ")";
    }
    return sql;
}
constexpr size_t kRows = 32;

// The record's own bytes without the checksum; false when the checksum does not match.
bool CheckSum(PtOid oid, uint16_t cls, const char* data, size_t& size) {
    if (size < kSumSize || std::memcmp(data + size - 4, kSumMark, 4) != 0) return true;  // written before checksums
    const size_t body = size - kSumSize;
    uint32_t stored = 0;
    for (int i = 0; i < 4; ++i) stored |= static_cast<uint32_t>(static_cast<unsigned char>(data[body + i])) << (8 * i);
    if (stored != RecordSum(oid, cls, data, body)) return false;
    size = body;
    return true;
}

Status DamagedRecord(PtOid oid) {
    return Status::Error(kOdbDamaged, "Datensatz " + std::to_string(oid) + " ist beschädigt (Prüfsumme stimmt nicht).");
}

bool ProcessAlive(int64_t pid) {
    if (pid <= 0) return false;
    return kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

std::string ReadFirstLine(const std::string& file) {
    std::string line;
    if (FILE* f = std::fopen(file.c_str(), "r")) {
        char buf[256];
        if (std::fgets(buf, sizeof buf, f)) line = buf;
        std::fclose(f);
    }
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    return line;
}

// When the process started, in clock ticks since boot (field 22 of /proc/<pid>/stat); empty
// when there is no such process. With the boot id it tells a reused process id apart.
std::string StartTime(int64_t pid) {
    const std::string stat = ReadFirstLine("/proc/" + std::to_string(pid) + "/stat");
    const size_t close = stat.rfind(')');  // the command name may hold blanks and brackets
    if (close == std::string::npos) return {};
    size_t pos = close + 2;
    for (int field = 3; field < 22 && pos != std::string::npos; ++field) {
        pos = stat.find(' ', pos);
        if (pos != std::string::npos) ++pos;
    }
    if (pos == std::string::npos) return {};
    return stat.substr(pos, stat.find(' ', pos) - pos);
}

std::string BootId() { return ReadFirstLine("/proc/sys/kernel/random/boot_id"); }

std::string HostPart(const std::string& owner) { return owner.substr(0, owner.find('|')); }

// Whether the owner recorded with a lock still runs. An owner recorded with boot id and start
// time (host|boot|start) is the same process only when both still match; one recorded by an
// older version with the host alone is judged by its process id. Owners on other hosts cannot
// be asked and count as alive.
bool OwnerAlive(int64_t pid, const std::string& owner, const std::string& self) {
    if (HostPart(owner) != HostPart(self)) return true;
    const size_t a = owner.find('|');
    if (a == std::string::npos) return ProcessAlive(pid);
    const size_t b = owner.find('|', a + 1);
    if (b == std::string::npos) return ProcessAlive(pid);
    const std::string boot = owner.substr(a + 1, b - a - 1);
    const std::string start = owner.substr(b + 1);
    if (boot != BootId()) return false;  // recorded before the last reboot
    if (!ProcessAlive(pid)) return false;
    const std::string now = StartTime(pid);
    return now.empty() || now == start;  // unknown start time: be careful, keep it
}

int& BusyWait() {
    static int ms = 5000;
    return ms;
}

// What identifies one state of a file: any write, also by another process, changes the change
// time, which no program can set back.
struct FileStamp {
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = 0;
    timespec mtime{}, ctime{};
    bool operator==(const FileStamp& o) const {
        return dev == o.dev && ino == o.ino && size == o.size && mtime.tv_sec == o.mtime.tv_sec && mtime.tv_nsec == o.mtime.tv_nsec &&
               ctime.tv_sec == o.ctime.tv_sec && ctime.tv_nsec == o.ctime.tv_nsec;
    }
};

bool StampOf(const std::string& path, FileStamp& out) {
    struct stat sb;
    if (stat(path.c_str(), &sb) != 0) return false;
    out = FileStamp{sb.st_dev, sb.st_ino, sb.st_size, sb.st_mtim, sb.st_ctim};
    return true;
}

// Files this process found intact and that changed since only through its own transactions:
// opening one again skips the whole-file check, which reads every page.
std::mutex g_CheckedMutex;
std::map<std::string, FileStamp>& CheckedFiles() {
    static std::map<std::string, FileStamp> files;
    return files;
}

// The folder of `path`, where the database keeps its journal while it saves.
std::string FolderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
}

class SqliteStorage final : public OdbStorage {
public:
    ~SqliteStorage() override { Close(); }

    Status Open(const std::string& path, bool create, bool readOnly, const std::string& kind) override {
        struct stat sb {};
        bool exists = stat(path.c_str(), &sb) == 0;
        if (!exists && errno != ENOENT)
            return Status::Error(kOdbIoError,
                                 "Die Datenbank " + path + " kann nicht geöffnet werden: " + benvar::Systemfehler(errno) + ".");
        // Only a plain file can hold a database: a device such as /dev/null reads as empty and
        // takes every write without keeping it, a pipe blocks the reader.
        if (exists && S_ISDIR(sb.st_mode)) return Status::Error(kOdbNotADatabase, path + " ist ein Ordner, keine Datenbank.");
        if (exists && !S_ISREG(sb.st_mode)) {
            const char* was = S_ISCHR(sb.st_mode) || S_ISBLK(sb.st_mode) ? "ein Gerät"
                              : S_ISFIFO(sb.st_mode)                     ? "eine Pipe"
                              : S_ISSOCK(sb.st_mode)                     ? "ein Socket"
                                                                         : "keine Datei";
            return Status::Error(kOdbNotADatabase,
                                 path + " ist keine gewöhnliche Datei, sondern " + was + "; darin kann keine Datenbank liegen.");
        }
        // A journal beside the real file: an interrupted save is played back, or said why it
        // cannot be; anything but a file under the journal's name is refused before the engine
        // opens it (a pipe there would block it for ever).
        if (exists && sb.st_size > 0) {
            Status journal = OdbBereiteJournalVor(path, path, readOnly);
            if (!journal.ok()) return journal;
        }
        // An empty file holds nothing: it is what a program killed while making a database left
        // behind (before new files were made aside), and it is made anew like a missing one.
        const bool empty = exists && S_ISREG(sb.st_mode) && sb.st_size == 0;
        if ((!exists || empty) && (!create || readOnly))
            return Status::Error(exists ? kOdbNotADatabase : kOdbIoError,
                                 exists ? "Die Datei " + path + " ist leer." : "Die Datenbank " + path + " gibt es nicht.");
        // The file as found: opening and checking it change nothing. Should another process
        // change it meanwhile, the stamp is older than the file, and the next open checks it whole.
        FileStamp stamp{sb.st_dev, sb.st_ino, sb.st_size, sb.st_mtim, sb.st_ctim};
        bool stamped = exists;
        if (!exists || empty) {
            Status made = CreateAside(path, empty ? &sb : nullptr, kind);
            if (!made.ok()) return made;
            stamped = StampOf(path, stamp);
        }
        int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
        int rc = sqlite3_open_v2(path.c_str(), &m_db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
        if (rc != SQLITE_OK) {
            Status st = ErrorFrom(m_db, rc, "Öffnen");
            Close();
            return st;
        }
        sqlite3_busy_timeout(m_db, BusyWait());
        sqlite3_commit_hook(m_db, &CountCommit, nullptr);
        bool known = false;
        if (stamped) {
            std::lock_guard<std::mutex> lock(g_CheckedMutex);
            auto it = CheckedFiles().find(path);
            known = it != CheckedFiles().end() && it->second == stamp;
        }
        Status st = Check(!known, stamp.mtime);
        if (!st.ok()) {
            Close();
            return st;
        }
        // The engine opens a file it may not write for reading without a word, and its saves
        // would fail only after the user's work: said here, so the caller can open it for reading.
        if (!readOnly) {
            st = Writable(path);
            if (!st.ok()) {
                Close();
                return st;
            }
        }
        m_Path = path;
        m_bReadOnly = readOnly;
        m_bIntact = stamped;
        m_Stamp = stamp;
        Exec("PRAGMA synchronous=FULL");
        // A small page cache for reading and writing alike. A load passes over the file once;
        // a save's pages are written out as the cache fills (the rollback journal is synced
        // first, so a crash still leaves the old state), and the cache's memory is used again.
        // A cache that held a whole save would fill tens of megabytes of fresh memory, which
        // costs more than writing the pages early.
        Exec(kCacheSize);
        if (!readOnly && m_bOhneIndex) AddClassIndex();
        return Status::Ok();
    }

    void Close() override {
        if (m_db && m_bWrote && !m_bInTxn && !m_bReadOnly && !m_bDamageSeen) WriteCleanMark();
        if (!m_Path.empty()) {
            // Unchanged since found intact, but for this process's own transactions: the next
            // open here may skip the whole-file check.
            FileStamp now;
            const bool keep = m_bIntact && !m_bInTxn && StampOf(m_Path, now) && now == m_Stamp;
            std::lock_guard<std::mutex> lock(g_CheckedMutex);
            if (keep)
                CheckedFiles()[m_Path] = now;
            else
                CheckedFiles().erase(m_Path);
        }
        m_Path.clear();
        m_bReadOnly = false;
        m_bIntact = false;
        m_bWrote = false;
        m_bDamageSeen = false;
        m_bOhneIndex = false;
        m_bOpenSeq = false;
        m_OpenSeq.clear();
        m_Scan.reset();
        m_nReadDepth = 0;
        m_bReadTxn = false;
        m_Read.reset();
        m_Write.reset();
        m_WriteMany.reset();
        m_ReadRange.reset();
        m_Remove.reset();
        if (m_db) sqlite3_close_v2(m_db);
        m_db = nullptr;
        m_bInTxn = false;
    }

    Status Begin() override {
        if (!m_db) return Status::Error(kOdbNotOpen, "Die Datenbank ist nicht geöffnet.");
        EndReadTxn();  // a write transaction cannot start inside a read transaction
        Status st = Exec("BEGIN IMMEDIATE");
        if (st.ok())
            m_bInTxn = true;
        else
            ResumeReadTxn();
        // Holding the write lock now: whoever changed the file before is seen here.
        if (st.ok()) NoteOwnChange(false);
        return st;
    }
    Status Commit() override {
        Status st = Exec("COMMIT");
        if (st.ok()) {
            m_bWrote = true;
            m_bInTxn = false;
            NoteOwnChange(true);
            ResumeReadTxn();
        }
        return st;
    }
    void Rollback() override {
        if (m_bInTxn) Exec("ROLLBACK");
        if (m_bInTxn) NoteOwnChange(true);
        m_bInTxn = false;
        ResumeReadTxn();
    }

    void BeginRead() override {
        if (m_nReadDepth++ == 0) ResumeReadTxn();
    }
    void EndRead() override {
        if (m_nReadDepth == 0 || --m_nReadDepth > 0) return;
        EndReadTxn();
    }

    Status ScanObjects(PtOid from, ScanRow row, void* context, bool& supported) override {
        supported = true;
        if (!m_db) return Status::Error(kOdbNotOpen, "Die Datenbank ist nicht geöffnet.");
        Stmt& s = Cached(m_Scan, "SELECT oid, cls, data FROM objects WHERE oid >= ?1 ORDER BY oid");
        s.Bind(1, from);
        int rc;
        while ((rc = s.Step()) == SQLITE_ROW) {
            const PtOid oid = s.Int(0);
            const int64_t storedClass = s.Int(1);
            const auto cls = static_cast<uint16_t>(storedClass);
            const char* data = static_cast<const char*>(sqlite3_column_blob(s.get(), 2));
            size_t size = static_cast<size_t>(sqlite3_column_bytes(s.get(), 2));
            if (storedClass < 0 || storedClass > 0xFFFF || (size != 0 && !data) || !CheckSum(oid, cls, data, size)) {
                m_bDamageSeen = true;
                continue;
            }
            if (!row(context, oid, cls, data, size)) {
                rc = SQLITE_DONE;
                break;
            }
        }
        s.Reset();
        return rc == SQLITE_DONE ? Status::Ok() : ErrorFrom(m_db, rc, "Lesen");
    }

    Status ReadObject(PtOid oid, uint16_t& classId, std::string& data, bool& found) override {
        found = false;
        if (!m_db) return Status::Error(kOdbNotOpen, "Die Datenbank ist nicht geöffnet.");
        Stmt& s = Cached(m_Read, "SELECT cls, data FROM objects WHERE oid = ?1");
        s.Bind(1, oid);
        int rc = s.Step();
        bool intact = true;
        if (rc == SQLITE_ROW) {
            classId = static_cast<uint16_t>(s.Int(0));
            data = s.Blob(1);
            size_t size = data.size();
            intact = s.Int(0) >= 0 && s.Int(0) <= 0xFFFF && CheckSum(oid, classId, data.data(), size);
            data.resize(size);
            found = intact;
            rc = SQLITE_DONE;
        }
        s.Reset();
        if (!intact) {
            m_bDamageSeen = true;
            return DamagedRecord(oid);
        }
        return rc == SQLITE_DONE ? Status::Ok() : ErrorFrom(m_db, rc, "Lesen");
    }

    Status ReadObjects(const std::vector<PtOid>& oids, const std::function<void(PtOid, uint16_t, const char*, size_t)>& found) override {
        if (!m_db) return Status::Error(kOdbNotOpen, "Die Datenbank ist nicht geöffnet.");
        if (oids.empty()) return Status::Ok();
        // One range scan per run of nearby ids: one statement, one lock, instead of one per object.
        Stmt& s = Cached(m_ReadRange, "SELECT oid, cls, data FROM objects WHERE oid BETWEEN ?1 AND ?2");
        size_t i = 0;
        while (i < oids.size()) {
            size_t j = i;
            while (j + 1 < oids.size() && oids[j + 1] - oids[j] < 64 && j - i < 4096) ++j;
            s.Bind(1, oids[i]).Bind(2, oids[j]);
            size_t k = i;
            int rc;
            while ((rc = s.Step()) == SQLITE_ROW) {
                PtOid oid = s.Int(0);
                while (k <= j && oids[k] < oid) ++k;
                if (k <= j && oids[k] == oid) {
                    // A damaged record is left out here; reading it alone reports it.
                    const auto cls = static_cast<uint16_t>(s.Int(1));
                    const char* data = static_cast<const char*>(sqlite3_column_blob(s.get(), 2));
                    size_t size = static_cast<size_t>(sqlite3_column_bytes(s.get(), 2));
                    if (s.Int(1) >= 0 && s.Int(1) <= 0xFFFF && (size == 0 || data) && CheckSum(oid, cls, data, size))
                        found(oid, cls, data, size);
                    else
                        m_bDamageSeen = true;
                }
            }
            s.Reset();
            if (rc != SQLITE_DONE) return ErrorFrom(m_db, rc, "Lesen");
            i = j + 1;
        }
        return Status::Ok();
    }

    Status WriteObject(PtOid oid, uint16_t classId, const std::string& data) override {
        const OdbRecord one{oid, classId, data.data(), data.size()};
        return WriteObjects(&one, 1);
    }

    // Rows go in by kRows per statement: most of an insert's cost is the statement's run, not
    // the row.
    Status WriteObjects(const OdbRecord* records, size_t count) override {
        if (!m_db) return Status::Error(kOdbNotOpen, "Die Datenbank ist nicht geöffnet.");
        while (count > 0) {
            const size_t n = count >= kRows ? kRows : 1;
            // Every record sealed with its checksum into one buffer, bound from there.
            m_Sealed.clear();
            for (size_t i = 0; i < n; ++i) {
                m_Sealed.append(records[i].data, records[i].size);
                AppendSum(records[i].oid, records[i].classId, records[i].data, records[i].size, m_Sealed);
            }
            std::unique_ptr<Stmt>& slot = n == kRows ? m_WriteMany : m_Write;
            if (!slot) slot = std::make_unique<Stmt>(m_db, WriteSql(n).c_str());
            Stmt& s = *slot;
            size_t at = 0;
            for (size_t i = 0; i < n; ++i) {
                const size_t size = records[i].size + kSumSize;
                const int c = static_cast<int>(3 * i);
                sqlite3_bind_int64(s.get(), c + 1, records[i].oid);
                sqlite3_bind_int(s.get(), c + 2, records[i].classId);
                sqlite3_bind_blob(s.get(), c + 3, m_Sealed.data() + at, static_cast<int>(size), SQLITE_STATIC);
                at += size;
            }
            const int rc = s.Step();
            sqlite3_reset(s.get());
            if (rc != SQLITE_DONE) return ErrorFrom(m_db, rc, "Schreiben");
            records += n;
            count -= n;
        }
        return Status::Ok();
    }

    Status RemoveObject(PtOid oid) override {
        // One statement for all deletes: a save removes hundreds of objects (a computation on the
        // desktop replaces the fee-basis values of every annex), and making it anew for each cost
        // more than the delete.
        Stmt& s = Cached(m_Remove, "DELETE FROM objects WHERE oid = ?1");
        s.Bind(1, oid);
        const int rc = s.Step();
        Status st = rc == SQLITE_DONE ? Status::Ok() : ErrorFrom(m_db, rc, "Löschen");
        s.Reset();
        if (!s.ok()) m_Remove.reset();  // made again at the next delete
        return st;
    }

    Status ListObjects(uint16_t classId, std::vector<PtOid>& out) override {
        Stmt s(m_db, "SELECT oid FROM objects WHERE cls = ?1 ORDER BY oid");
        s.Bind(1, classId);
        int rc;
        while ((rc = s.Step()) == SQLITE_ROW) out.push_back(s.Int(0));
        return rc == SQLITE_DONE ? Status::Ok() : ErrorFrom(m_db, rc, "Lesen");
    }

    Status ReserveIds(int64_t count, PtOid& first) override {
        if (!m_db) return Status::Error(kOdbNotOpen, "Die Datenbank ist nicht geöffnet.");
        // Inside the caller's write transaction the reservation goes with it; else in its own.
        OdbTransaction txn(*this);
        const bool own = !m_bInTxn;
        if (own) {
            Status st = txn.Begin();
            if (!st.ok()) return st;
        }
        std::string value;
        bool found = false;
        Status st = ReadMeta("next_oid", value, found);
        PtOid next = 1;
        if (st.ok() && found && !ParseId(value, next)) st = OdbStatus(kOdbDamaged);
        next = std::max<PtOid>(1, next);
        // Never below an id already in the file (files written before ids were reserved).
        if (st.ok()) {
            Stmt mx(m_db, "SELECT COALESCE(MAX(oid), 0) FROM objects");
            int rc = mx.Step();
            if (rc == SQLITE_ROW)
                next = std::max<PtOid>(next, mx.Int(0) + 1);
            else
                st = ErrorFrom(m_db, rc, "Lesen");
        }
        if (st.ok()) st = WriteMeta("next_oid", std::to_string(next + count));
        if (st.ok() && own) st = txn.Commit();
        if (st.ok()) first = next;
        return st;
    }

    Status HighestId(PtOid& high) override {
        high = 0;
        if (!m_db) return Status::Error(kOdbNotOpen, "Die Datenbank ist nicht geöffnet.");
        Stmt mx(m_db, "SELECT COALESCE(MAX(oid), 0) FROM objects");
        const int rc = mx.Step();
        if (rc != SQLITE_ROW) return ErrorFrom(m_db, rc, "Lesen");
        const PtOid stored = mx.Int(0);
        std::string value;
        bool found = false;
        PtOid next = 0;
        Status st = ReadMeta("next_oid", value, found);
        if (!st.ok()) return st;
        if (found && !ParseId(value, next)) return OdbStatus(kOdbDamaged);
        high = std::max<PtOid>(stored, next - 1);
        return Status::Ok();
    }

    bool CounterAtOpen(std::string& value, bool& found) override {
        if (!m_db) return false;
        found = m_bOpenSeq;
        value = m_OpenSeq;
        return true;
    }

    Status ReadMeta(const std::string& key, std::string& value, bool& found) override {
        found = false;
        Stmt s(m_db, "SELECT value FROM meta WHERE key = ?1");
        s.Bind(1, key);
        int rc = s.Step();
        if (rc == SQLITE_ROW) {
            value = s.Text(0);
            found = true;
            return Status::Ok();
        }
        return rc == SQLITE_DONE ? Status::Ok() : ErrorFrom(m_db, rc, "Lesen");
    }

    Status WriteMeta(const std::string& key, const std::string& value) override {
        Stmt s(m_db, "INSERT OR REPLACE INTO meta(key, value) VALUES(?1, ?2)");
        s.Bind(1, key).Bind(2, value);
        int rc = s.Step();
        return rc == SQLITE_DONE ? Status::Ok() : ErrorFrom(m_db, rc, "Schreiben");
    }

    Status AcquireLock(const std::string& resource, int64_t pid, const std::string& host, bool exclusive) override {
        if (!m_db) return OdbStatus(kOdbNotOpen);
        if (m_bReadOnly) return LockReading(resource, pid, host, exclusive);
        OdbTransaction txn(*this);
        const bool own = !m_bInTxn;
        if (own) {
            Status st = txn.Begin();
            if (!st.ok()) return st;
        }
        Status result = Status::Ok();
        bool mine = false;
        bool mineShared = false;
        {
            Stmt s(m_db, "SELECT owner_pid, owner_host, exclusive FROM locks WHERE resource = ?1");
            s.Bind(1, resource);
            std::vector<std::tuple<int64_t, std::string, int64_t>> rows;
            while (s.Step() == SQLITE_ROW) rows.emplace_back(s.Int(0), s.Text(1), s.Int(2));
            for (auto& [opid, ohost, oexcl] : rows) {
                if (opid == pid && ohost == host) {
                    mine = true;
                    mineShared = !oexcl;
                    continue;
                }
                if (!OwnerAlive(opid, ohost, host)) {
                    // The owner died (or the machine was restarted) without giving the lock
                    // back: free it.
                    Stmt d(m_db, "DELETE FROM locks WHERE resource = ?1 AND owner_pid = ?2 AND owner_host = ?3");
                    d.Bind(1, resource).Bind(2, opid).Bind(3, ohost);
                    if (d.Step() != SQLITE_DONE) result = ErrorFrom(m_db, sqlite3_errcode(m_db), "Sperren");
                    continue;
                }
                if (exclusive || oexcl) result = OdbStatus(kOdbLockConflict);
            }
        }
        if (result.ok() && mine && exclusive == mineShared) {
            // Reading turns into writing (nobody else holds the resource now), or writing back
            // into reading, in place: the row is never given up in between.
            Stmt up(m_db, "UPDATE locks SET exclusive = ?4 WHERE resource = ?1 AND owner_pid = ?2 AND owner_host = ?3");
            up.Bind(1, resource).Bind(2, pid).Bind(3, host).Bind(4, exclusive ? 1 : 0);
            if (up.Step() != SQLITE_DONE) result = ErrorFrom(m_db, sqlite3_errcode(m_db), "Sperren");
        }
        if (result.ok() && !mine) {
            Stmt ins(m_db, "INSERT INTO locks(resource, owner_pid, owner_host, exclusive) VALUES(?1, ?2, ?3, ?4)");
            ins.Bind(1, resource).Bind(2, pid).Bind(3, host).Bind(4, exclusive ? 1 : 0);
            if (ins.Step() != SQLITE_DONE) result = ErrorFrom(m_db, sqlite3_errcode(m_db), "Sperren");
        }
        // A conflict still keeps the freeing of dead owners' locks.
        if (own && (result.ok() || result.code == kOdbLockConflict)) {
            Status c = txn.Commit();
            if (!c.ok()) return c;
        }
        return result;
    }

    Status ReleaseLock(const std::string& resource, int64_t pid, const std::string& host) override {
        if (!m_db) return Status::Error(kOdbNotOpen, "Die Datenbank ist nicht geöffnet.");
        if (m_bReadOnly) return Status::Ok();  // a session that only reads wrote no row
        Stmt d(m_db, "DELETE FROM locks WHERE resource = ?1 AND owner_pid = ?2 AND owner_host = ?3");
        d.Bind(1, resource).Bind(2, pid).Bind(3, host);
        int rc = d.Step();
        return rc == SQLITE_DONE ? Status::Ok() : ErrorFrom(m_db, rc, "Entsperren");
    }

private:
    // Whether this user may write the database: the file itself, and its folder, where every
    // save keeps its journal until it is complete.
    Status Writable(const std::string& path) {
        if (access(path.c_str(), W_OK) != 0) {
            if (errno == EROFS)
                return Status::Error(
                    kOdbReadOnly,
                    "Die Datenbank " + path + " ist schreibgeschützt: sie liegt auf einem Datenträger, der nur gelesen werden kann.");
            return Status::Error(kOdbReadOnly,
                                 "Die Datenbank " + path + " ist schreibgeschützt: dieser Benutzer darf die Datei nicht ändern.");
        }
        if (sqlite3_db_readonly(m_db, "main") == 1)
            return Status::Error(kOdbReadOnly,
                                 "Die Datenbank " + path + " ist schreibgeschützt: dieser Benutzer darf die Datei nicht ändern.");
        const std::string folder = FolderOf(path);
        if (access(folder.c_str(), W_OK | X_OK) != 0)
            return Status::Error(kOdbReadOnly,
                                 "Die Datenbank " + path + " ist schreibgeschützt: im Ordner " + folder +
                                     " darf dieser Benutzer nicht schreiben, und jedes Speichern legt dort eine Hilfsdatei an.");
        return Status::Ok();
    }

    // A session that only reads writes no lock row: reading is granted while no other living
    // owner writes the resource, writing is refused. Another process may still take the
    // resource for writing afterwards; the refresh of the next lock then reads its changes.
    Status LockReading(const std::string& resource, int64_t pid, const std::string& host, bool exclusive) {
        if (exclusive)
            return Status::Error(kOdbReadOnly, "Die Datenbank ist nur zum Lesen geöffnet; es kann nichts darin geändert werden.");
        Stmt s(m_db, "SELECT owner_pid, owner_host, exclusive FROM locks WHERE resource = ?1");
        if (!s.ok()) return ErrorFrom(m_db, s.rc(), "Sperren");
        s.Bind(1, resource);
        int rc;
        while ((rc = s.Step()) == SQLITE_ROW) {
            const int64_t opid = s.Int(0);
            const std::string ohost = s.Text(1);
            if (s.Int(2) && !(opid == pid && ohost == host) && OwnerAlive(opid, ohost, host)) return OdbStatus(kOdbLockConflict);
        }
        return rc == SQLITE_DONE ? Status::Ok() : ErrorFrom(m_db, rc, "Sperren");
    }

public:
    // The other running processes holding `resource`, as the lock table names them.
    Status Holders(const std::string& resource, int64_t pid, const std::string& host, std::vector<OdbLockHolder>& out) {
        out.clear();
        if (!m_db) return OdbStatus(kOdbNotOpen);
        Stmt s(m_db, "SELECT owner_pid, owner_host, exclusive FROM locks WHERE resource = ?1 ORDER BY owner_pid");
        if (!s.ok()) return ErrorFrom(m_db, s.rc(), "Sperren");
        s.Bind(1, resource);
        int rc;
        while ((rc = s.Step()) == SQLITE_ROW) {
            const int64_t opid = s.Int(0);
            const std::string ohost = s.Text(1);
            if ((opid == pid && ohost == host) || !OwnerAlive(opid, ohost, host)) continue;
            out.push_back({HostPart(ohost), opid, s.Int(2) != 0});
        }
        return rc == SQLITE_DONE ? Status::Ok() : ErrorFrom(m_db, rc, "Sperren");
    }

private:
    // A new database is made whole in a file of its own beside `path` and only then put in its
    // place, so that a program killed meanwhile leaves no half-made file under the name. A file
    // that another process put there first is kept; the empty one found at open (`empty`) is
    // replaced, unless another process replaced it first. The new file is private to its owner:
    // it holds tax data.
    Status CreateAside(const std::string& path, const struct stat* empty, const std::string& kind) {
        benvar::NeueDatei neu;
        Status st = neu.Anlegen(path);
        if (!st.ok()) {
            switch (st.code) {
                case ENOSPC:
                case EDQUOT:
                    return OdbStatus(kOdbDiskFull);
                case EACCES:
                case EPERM:
                case EROFS:
                    return Status::Error(kOdbReadOnly, st.message);
                default:
                    return Status::Error(kOdbIoError, st.message);
            }
        }
        int rc = sqlite3_open_v2(neu.Pfad().c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
        if (rc == SQLITE_OK) Exec("PRAGMA synchronous=FULL");
        st = rc == SQLITE_OK ? Initialise(kind) : ErrorFrom(m_db, rc, "Anlegen");
        if (m_db) sqlite3_close_v2(m_db);
        m_db = nullptr;
        if (st.ok()) {
            struct stat now {};
            const bool stillEmpty =
                empty && stat(path.c_str(), &now) == 0 && now.st_dev == empty->st_dev && now.st_ino == empty->st_ino && now.st_size == 0;
            const Status placed = neu.Abschliessen(stillEmpty);
            if (!placed.ok())
                st = placed.code == ENOSPC || placed.code == EDQUOT ? OdbStatus(kOdbDiskFull) : Status::Error(kOdbIoError, placed.message);
        }
        return st;
    }

    // The file's change counter as it is on the disk; false when it cannot be read. Only under a
    // lock of this connection, so that no other process writes meanwhile.
    bool ChangeCounter(int64_t& value) {
        sqlite3_file* file = nullptr;
        if (sqlite3_file_control(m_db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file || !file->pMethods) return false;
        unsigned char b[4] = {};
        if (file->pMethods->xRead(file, b, sizeof b, 24) != SQLITE_OK) return false;
        value = (int64_t{b[0]} << 24) | (int64_t{b[1]} << 16) | (int64_t{b[2]} << 8) | int64_t{b[3]};
        return true;
    }

    // Whether the stored mark of a clean close (its value `mark`) still holds for the file as
    // found at open (`modified`).
    bool CleanMarkHolds(const std::string& mark, const timespec& modified) {
        const size_t a = mark.find(' '), b = a == std::string::npos ? a : mark.find(' ', a + 1);
        if (b == std::string::npos) return false;
        int64_t stored = 0, sec = 0, nsec = 0, counter = 0;
        return ParseId(mark.substr(0, a), stored) && ParseId(mark.substr(a + 1, b - a - 1), sec) && ParseId(mark.substr(b + 1), nsec) &&
               sec == modified.tv_sec && nsec == modified.tv_nsec && ChangeCounter(counter) && stored == counter;
    }

    // The mark of a clean close, written last. A failure leaves the file without it: the next
    // open then checks it whole, as after a crash.
    void WriteCleanMark() {
        EndReadTxn();
        if (!Exec("BEGIN IMMEDIATE").ok()) return;
        int64_t counter = 0;
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        Status st = ChangeCounter(counter) ? WriteMeta(kCleanKey, std::to_string((counter + 1) & 0xFFFFFFFF) + " " +
                                                                      std::to_string(now.tv_sec) + " " + std::to_string(now.tv_nsec))
                                           : OdbStatus(kOdbIoError);
        if (st.ok()) st = Exec("COMMIT");
        if (!st.ok() && !sqlite3_get_autocommit(m_db)) Exec("ROLLBACK");
        if (!st.ok()) return;
        // A file system that keeps coarser times leaves the mark stale: the next open checks whole.
        const timespec times[2] = {{0, UTIME_OMIT}, now};
        utimensat(AT_FDCWD, m_Path.c_str(), times, 0);
        NoteOwnChange(true);
    }

    Status Exec(const char* sql) {
        char* err = nullptr;
        int rc = sqlite3_exec(m_db, sql, nullptr, nullptr, &err);
        sqlite3_free(err);
        return rc == SQLITE_OK ? Status::Ok() : ErrorFrom(m_db, rc, sql);
    }

    // At the start of a write transaction the file must be as this process last left it; at
    // its end, the file's new state is this process's own.
    void NoteOwnChange(bool ended) {
        if (!m_bIntact) return;
        FileStamp now;
        if (!StampOf(m_Path, now))
            m_bIntact = false;
        else if (ended)
            m_Stamp = now;
        else if (!(now == m_Stamp))
            m_bIntact = false;
    }

    // The read transaction of BeginRead: deferred, so it takes the shared lock at the first read
    // and keeps it until it ends. Without one, each statement locks and unlocks the file.
    // A load reads the file in order, once: it needs a page cache only for the way down the
    // tree (16 pages hold the paths of the few statements a load keeps open), and a larger one
    // would cost fresh memory for pages never read again (a declaration of 100 items and 5 heirs
    // is 23 pages). The cache is small while the read transaction lasts and back to its size
    // before anything is written.
    void ResumeReadTxn() {
        if (m_nReadDepth == 0 || m_bReadTxn || m_bInTxn || !m_db) return;
        m_bReadTxn = Exec("BEGIN").ok();
        if (m_bReadTxn) Exec("PRAGMA cache_size=-64");
    }
    void EndReadTxn() {
        if (!m_bReadTxn) return;
        // The cached statements must not keep the read open.
        if (m_Scan) m_Scan->Reset();
        if (m_ReadRange) m_ReadRange->Reset();
        if (m_Read) m_Read->Reset();
        Exec("COMMIT");
        Exec(kCacheSize);
        m_bReadTxn = false;
    }

    Stmt& Cached(std::unique_ptr<Stmt>& slot, const char* sql) {
        if (!slot) slot = std::make_unique<Stmt>(m_db, sql);
        return *slot;
    }

    Status Initialise(const std::string& kind) {
        Status st = Exec("BEGIN");
        if (st.ok()) st = Exec(kTableMeta);
        if (st.ok()) st = Exec(kTableObjects);
        if (st.ok()) st = Exec(kTableLocks);
        if (st.ok()) st = Exec(kIndexObjectsCls);
        if (!st.ok()) {
            Exec("ROLLBACK");
            return st;
        }
        st = WriteMeta("format", kFormatName);
        if (st.ok()) st = WriteMeta("schema_version", std::to_string(kOdbSchemaVersion));
        if (st.ok() && !kind.empty()) st = WriteMeta("kind", kind);  // written to disk
        if (!st.ok()) {
            Exec("ROLLBACK");
            return st;
        }
        return Exec("COMMIT");
    }

    // `full`: also the check of every page, skipped for a file this process found intact and
    // that nobody changed since. All of it reads in one transaction: one lock and one look at
    // the file's header instead of one for each statement.
    Status Check(bool full, const timespec& modified) {
        Status st = Exec("BEGIN");
        if (!st.ok()) return st;
        st = CheckInRead(full, modified);
        if (st.ok()) {
            st = Exec("COMMIT");
            if (st.ok()) return st;
        }
        // Nothing was written; a failed statement may have ended the transaction already.
        if (!sqlite3_get_autocommit(m_db)) Exec("ROLLBACK");
        return st;
    }

    Status CheckInRead(bool full, const timespec& modified) {
        // The header is the first access to the file's pages: a file that is not a database
        // fails here, before anything could be written. Reading it also starts the transaction,
        // which the schema is then read in.
        {
            Stmt head(m_db, "PRAGMA schema_version");
            int rc = head.ok() ? head.Step() : head.rc();
            if (rc != SQLITE_ROW) return ErrorFrom(m_db, rc, "Öffnen");
        }
        // The stored table definitions; compared below, after the format and the version.
        std::vector<std::string> tables;
        {
            Stmt s(m_db, "SELECT type, name, tbl_name, COALESCE(sql, '') FROM sqlite_master ORDER BY name");
            if (!s.ok()) return ErrorFrom(m_db, s.rc(), "Öffnen");
            int rc;
            while ((rc = s.Step()) == SQLITE_ROW) tables.push_back(s.Text(0) + "|" + s.Text(1) + "|" + s.Text(2) + "|" + s.Text(3));
            if (rc != SQLITE_DONE) return ErrorFrom(m_db, rc, "Öffnen");
        }
        // Format, version, counters and entry points in one pass over the meta table.
        std::string format, version, clean;
        bool hasFormat = false, hasVersion = false;
        std::vector<std::pair<std::string, std::string>> numbers;
        int rc;
        bool readFailed = false;
        {
            // The table holds a handful of rows: read whole, it needs no list of keys to look up
            // (which the engine would build as a temporary table, with a page cache of its own).
            Stmt s(m_db, "SELECT key, value, key = 'commit_seq' OR key = 'next_oid' OR key LIKE 'root:%' FROM meta");
            rc = s.ok() ? SQLITE_ROW : s.rc();
            while (s.ok() && (rc = s.Step()) == SQLITE_ROW) {
                std::string key = s.Text(0);
                if (s.Int(2))
                    numbers.emplace_back(std::move(key), s.Text(1));
                else if (key == "format")
                    hasFormat = true, format = s.Text(1);
                else if (key == "schema_version")
                    hasVersion = true, version = s.Text(1);
                else if (key == kCleanKey)
                    clean = s.Text(1);
            }
            // A table that cannot be prepared is not ours; one that fails while it is read is
            // reported as what went wrong, not as a foreign file or a missing entry.
            readFailed = s.ok() && rc != SQLITE_DONE;
        }
        if (readFailed || rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB) return ErrorFrom(m_db, rc, "Öffnen");
        if (!hasFormat || format != kFormatName || !hasVersion)
            return Status::Error(kOdbForeignDatabase, "Die Datei ist keine Datenbank dieses Programms.");
        m_bOhneIndex = version == std::to_string(kOdbSchemaWithoutIndex);
        if (version != std::to_string(kOdbSchemaVersion) && !m_bOhneIndex)
            return Status::Error(kOdbUnknownVersion, "Die Datenbank hat die unbekannte Version " + version + ".");
        // After a clean close nothing but the engine's own journal can have changed the file, and
        // the engine has rolled that back before the first read: the pages need no check.
        if (full && !CleanMarkHolds(clean, modified)) {
            ++g_FullChecks;
            Stmt chk(m_db, "PRAGMA quick_check(1)");
            const int qrc = chk.Step();
            if (qrc != SQLITE_ROW) return ErrorFrom(m_db, qrc, "Prüfen");
            if (chk.Text(0) != "ok") return OdbStatus(kOdbDamaged);
        }
        // The stored table definitions must be exactly ours: one changed byte in them passes the
        // quick check, yet can hide every record from the statements.
        std::vector<std::string> expected = {
            std::string("table|locks|locks|") + kTableLocks,
            std::string("table|meta|meta|") + kTableMeta,
            std::string("table|objects|objects|") + kTableObjects,
            std::string("index|objects_cls|objects|") + kIndexObjectsCls,
            "index|sqlite_autoindex_meta_1|meta|",
        };
        if (m_bOhneIndex) expected.erase(expected.begin() + 3);
        if (tables != expected) return Status::Error(kOdbDamaged, "Die Tabellenbeschreibung der Datenbank ist beschädigt.");
        // Counters and entry points are numbers; a damaged one refuses the file.
        m_bOpenSeq = false;
        for (const auto& [key, value] : numbers) {
            int64_t v = 0;
            if (!ParseId(value, v) || v < 0) return Status::Error(kOdbDamaged, "Die Datenbank ist beschädigt (Eintrag \"" + key + "\").");
            if (key == "commit_seq") {
                m_bOpenSeq = true;
                m_OpenSeq = value;
            }
        }
        return Status::Ok();
    }

    // A file of the first version gets the class index in one transaction. Should that fail (the
    // file busy, the disk full), the file stays as it was and is used without the index, which
    // only makes lists of one class slower; the next open for writing tries again.
    void AddClassIndex() {
        if (!Begin().ok()) return;
        Status st = Exec(kIndexObjectsCls);
        if (st.ok()) st = WriteMeta("schema_version", std::to_string(kOdbSchemaVersion));
        if (st.ok()) st = Commit();
        if (st.ok())
            m_bOhneIndex = false;
        else
            Rollback();
    }

    sqlite3* m_db = nullptr;
    bool m_bOhneIndex = false;  // a file of the first version, without the class index
    bool m_bInTxn = false;
    bool m_bReadOnly = false;  // opened for reading: no lock rows, no writes
    std::string m_Path;
    bool m_bIntact = false;      // found intact at open, changed since only by this process
    bool m_bWrote = false;       // a transaction of this session committed: the mark is set at close
    bool m_bDamageSeen = false;  // a damaged record was read: no mark of a clean close
    FileStamp m_Stamp;           // the file as this process last left it
    int m_nReadDepth = 0;        // nesting of BeginRead
    bool m_bReadTxn = false;     // a read transaction is open
    std::unique_ptr<Stmt> m_Scan;
    std::unique_ptr<Stmt> m_Read, m_Write, m_WriteMany, m_ReadRange, m_Remove;
    std::string m_Sealed;     // the records being written, each with its checksum
    bool m_bOpenSeq = false;  // the save counter as the check at open read it
    std::string m_OpenSeq;
};

}  // namespace

std::unique_ptr<OdbStorage> MakeSqliteStorage() { return std::make_unique<SqliteStorage>(); }

benvar::Status OdbLockHolders(OdbStorage* storage, const std::string& resource, std::vector<OdbLockHolder>& out) {
    out.clear();
    auto* sqlite = dynamic_cast<SqliteStorage*>(storage);
    if (!sqlite) return benvar::Status::Ok();  // a storage without a lock table of its own names nobody
    return sqlite->Holders(resource, getpid(), OdbLockOwner(getpid()), out);
}

int64_t OdbFullChecks() { return g_FullChecks.load(); }

int64_t OdbWriteCommits() { return g_WriteCommits.load(); }

void OdbSetBusyWait(int milliseconds) { BusyWait() = milliseconds < 0 ? 0 : milliseconds; }

std::string OdbLockOwner(int64_t pid) {
    char buf[256] = {0};
    std::string host = gethostname(buf, sizeof buf - 1) == 0 ? buf : "localhost";
    for (char& c : host)
        if (c == '|') c = '_';
    return host + "|" + BootId() + "|" + StartTime(pid);
}

namespace {
OdbStorageFactory& CurrentFactory() {
    static OdbStorageFactory factory;
    return factory;
}
}  // namespace

OdbStorageFactory OdbSetStorageFactory(OdbStorageFactory factory) {
    OdbStorageFactory before = std::move(CurrentFactory());
    CurrentFactory() = std::move(factory);
    return before;
}

std::unique_ptr<OdbStorage> OdbMakeStorage() {
    const OdbStorageFactory& factory = CurrentFactory();
    return factory ? factory() : MakeSqliteStorage();
}

Status OdbStatus(OdbError code) {
    switch (code) {
        case kOdbOk:
            return Status::Ok();
        case kOdbIoError:
            return Status::Error(code, "Die Datenbank konnte wegen eines Lese- oder Schreibfehlers nicht gelesen oder geschrieben werden.");
        case kOdbNotADatabase:
            return Status::Error(code, "Die Datei ist keine Datenbank.");
        case kOdbForeignDatabase:
            return Status::Error(code, "Die Datei ist keine Datenbank dieses Programms.");
        case kOdbUnknownVersion:
            return Status::Error(code, "Die Datenbank hat eine unbekannte Version.");
        case kOdbDamaged:
            return Status::Error(code, "Die Datenbank ist beschädigt.");
        case kOdbNotOpen:
            return Status::Error(code, "Die Datenbank ist nicht geöffnet.");
        case kOdbReadOnly:
            return Status::Error(code, "Die Datenbank ist schreibgeschützt.");
        case kOdbLockConflict:
            return Status::Error(code, "Gesperrt durch einen anderen Benutzer.");
        case kOdbBusy:
            return Status::Error(code, "Die Datenbank wird gerade von einem anderen Programm benutzt. Bitte später erneut versuchen.");
        case kOdbDiskFull:
            return Status::Error(code,
                                 "Der Datenträger ist voll oder die Dateigrößengrenze ist erreicht; die Daten wurden nicht gespeichert.");
        case kOdbRootTaken:
            return Status::Error(code, "Ein anderes Programm hat denselben Inhalt inzwischen angelegt; es wurde nichts gespeichert.");
        case kOdbInterrupted:
            return Status::Error(
                code,
                "Die Datenbank wurde beim Speichern unterbrochen; ihr Journal kann von diesem Benutzer nicht zurückgespielt "
                "werden.");
    }
    return Status::Error(code, "Unbekannter Fehler der Datenbank.");
}

bool ParseId(const std::string& text, int64_t& value) {
    // Checked: a damaged digit string is refused, never thrown on or read half.
    if (text.empty() || text.size() > 19) return false;
    const char* b = text.data();
    const char* e = b + text.size();
    auto [end, ec] = std::from_chars(b, e, value);
    return ec == std::errc() && end == e;
}
