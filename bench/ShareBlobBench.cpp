// A prototype beside today's layout, not the stored format: each item's shares kept with the
// item, one record (a row with one blob) per item, against today's records (a share and its
// extension per heir and item, the heir's and the item's reference sets). Both hold the same
// declaration (heirs of equal quota, every item divided among all of them); load, save and a
// division of every item are timed against the floor, one SQLite scan of one blob per item read
// from the prototype's file, in the same run. Medians of the rounds.
//
//   KV_BLOB_SIZES=10000x50     sizes (items × heirs; default 1000x20,10000x50)
//   KV_BLOB_ROUNDS=N           rounds (default 3)
#include <malloc.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "ERBAnteilEx.h"
#include "ERBErben.h"
#include "ERBStErklAlternative.h"
#include "ERBVermoegensgegenstand.h"
#include "ERBVerteilungsLauf.h"
#include "TKordavelDLL.h"
#include "dolmar/Datenbankart.h"
#include "odb/PtBase.h"
#include "tolvane/SteuernStoreList.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
double Since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

struct Size {
    int items = 0, heirs = 0;
};

// An unset or empty variable gives the fallback; text that is no number gives 0 from atoi, which
// the caller has to bound.
int EnvInt(const char* name, int fallback) {
    const char* env = std::getenv(name);
    return env && *env ? std::atoi(env) : fallback;
}

// The default applies only when the variable is unset or empty. An entry counts when both numbers
// parse and are positive, so "10000x50" becomes 10000 items and 50 heirs, while "10000" or "0x5"
// is skipped.
std::vector<Size> Sizes() {
    const char* env = std::getenv("KV_BLOB_SIZES");
    std::stringstream ss(env && *env ? env : "1000x20,10000x50");
    std::vector<Size> out;
    std::string part;
    while (std::getline(ss, part, ',')) {
        Size s;
        if (std::sscanf(part.c_str(), "%dx%d", &s.items, &s.heirs) == 2 && s.items > 0 && s.heirs > 0) out.push_back(s);
    }
    return out;
}

// Takes its own copy, so sorting leaves the caller's order alone. An even count gives the upper of
// the two middle values: of four, the third smallest.
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// ---- the prototype: an item row carries its shares ------------------------------------------

// One share as the blob holds it: the heir's id and the share's own members.
struct BlobShare {
    // A 1-based id: position heir - 1 in Proto::heirs.
    std::int64_t heir;
    // For a fixed share prozent is given and sonstiger derived from it; for a quota share prozent
    // is derived from the heir's fraction. wert is the result in both cases.
    double prozent, wert, sonstiger;
    // Bit 0 of flags marks a fixed share. pad spells out the last four bytes, so no undefined
    // padding reaches the file.
    std::int32_t flags, pad;
};
// The blob is the raw memory of the share array, and its length alone gives the count: 8 + 3 × 8 +
// 2 × 4 = 40 bytes, so 50 heirs make 2,000 bytes. Another size or member order would make blobs
// already written unreadable.
static_assert(sizeof(BlobShare) == 40);

struct ProtoItem {
    std::int64_t id;
    std::string name;
    // nichtVerteilt is the amount the fixed shares take, summe the percentage left to the quota
    // heirs. DivideProto sets both anew.
    double wert = 0, nichtVerteilt = 0, summe = 100;
    std::vector<BlobShare> shares;
};
struct ProtoHeir {
    std::int64_t id;
    int zaehler = 0, nenner = 0;
    double vermaechtnis = 0, zugDritter = 0;
    // Positions stay valid when the vectors reallocate or move, which pointers would not. Only
    // LoadProto fills this list.
    std::vector<std::pair<int, int>> shares;  // (item, share) positions: the heir's share list, made at the load
};
struct Proto {
    std::vector<ProtoHeir> heirs;
    std::vector<ProtoItem> items;
};

void Exec(sqlite3* db, const char* sql) { sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

// Writes every item row with its blob (and the heirs) in one transaction.
bool SaveProto(sqlite3* db, const Proto& p) {
    // Without the explicit transaction SQLite would commit each row on its own, and the save would
    // measure commits rather than writing.
    Exec(db, "BEGIN");
    sqlite3_stmt* s = nullptr;
    // REPLACE lets the same function fill the empty tables and later save over rows whose ids
    // already exist, where a plain INSERT would violate the primary key.
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO heir VALUES(?1, ?2, ?3)", -1, &s, nullptr);
    for (const ProtoHeir& h : p.heirs) {
        sqlite3_bind_int64(s, 1, h.id);
        sqlite3_bind_int(s, 2, h.zaehler);
        sqlite3_bind_int(s, 3, h.nenner);
        sqlite3_step(s);
        sqlite3_reset(s);
    }
    sqlite3_finalize(s);
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO item VALUES(?1, ?2, ?3, ?4, ?5, ?6)", -1, &s, nullptr);
    bool ok = true;
    for (const ProtoItem& it : p.items) {
        sqlite3_bind_int64(s, 1, it.id);
        // SQLITE_STATIC makes SQLite use the string and the blob in place without copying. Both
        // belong to p, which stays unchanged until the statement is finalized.
        sqlite3_bind_text(s, 2, it.name.c_str(), static_cast<int>(it.name.size()), SQLITE_STATIC);
        sqlite3_bind_double(s, 3, it.wert);
        sqlite3_bind_double(s, 4, it.nichtVerteilt);
        sqlite3_bind_double(s, 5, it.summe);
        sqlite3_bind_blob(s, 6, it.shares.data(), static_cast<int>(it.shares.size() * sizeof(BlobShare)), SQLITE_STATIC);
        // The step stands left of && so that it runs for every item, even after an earlier one has
        // failed.
        ok = sqlite3_step(s) == SQLITE_DONE && ok;
        sqlite3_reset(s);
    }
    sqlite3_finalize(s);
    Exec(db, "COMMIT");
    return ok;
}

// Reads the heirs and every item row, its shares out of the blob, and gives each heir its list.
bool LoadProto(sqlite3* db, Proto& p) {
    sqlite3_stmt* s = nullptr;
    Exec(db, "BEGIN");
    // The order by id matters: with ids 1..n it puts each heir at position id - 1, where the share
    // lists and DivideProto look for it.
    sqlite3_prepare_v2(db, "SELECT id, zaehler, nenner FROM heir ORDER BY id", -1, &s, nullptr);
    while (sqlite3_step(s) == SQLITE_ROW)
        p.heirs.push_back({sqlite3_column_int64(s, 0), sqlite3_column_int(s, 1), sqlite3_column_int(s, 2), 0, 0, {}});
    sqlite3_finalize(s);
    sqlite3_prepare_v2(db, "SELECT id, name, wert, nichtverteilt, summe, shares FROM item ORDER BY id", -1, &s, nullptr);
    while (sqlite3_step(s) == SQLITE_ROW) {
        ProtoItem it;
        it.id = sqlite3_column_int64(s, 0);
        // SQLite's text and blob pointers last only until the next step, so the name and the
        // shares are copied out here.
        it.name = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
        it.wert = sqlite3_column_double(s, 2);
        it.nichtVerteilt = sqlite3_column_double(s, 3);
        it.summe = sqlite3_column_double(s, 4);
        const auto* blob = static_cast<const BlobShare*>(sqlite3_column_blob(s, 5));
        // Whole shares in the blob: 800 bytes / 40 = 20. An empty blob gives 0 and leaves the list
        // empty.
        const auto n = static_cast<size_t>(sqlite3_column_bytes(s, 5)) / sizeof(BlobShare);
        it.shares.assign(blob, blob + n);
        p.items.push_back(std::move(it));
    }
    sqlite3_finalize(s);
    Exec(db, "COMMIT");
    // Heir ids are 1..n here; a stored format would keep a map from id to heir.
    for (size_t i = 0; i < p.items.size(); ++i)
        for (size_t k = 0; k < p.items[i].shares.size(); ++k) {
            // Id 1 becomes position 0. An id of 0 wraps to a huge unsigned value, which the bounds
            // test below rejects.
            const auto h = static_cast<size_t>(p.items[i].shares[k].heir - 1);
            if (h < p.heirs.size()) p.heirs[h].shares.emplace_back(static_cast<int>(i), static_cast<int>(k));
        }
    return !p.items.empty();
}

// Rounds toward zero, so 50.87 becomes 50 and -50.87 becomes -50.
double RoundDown(double v) { return v < 0 ? std::ceil(v) : std::floor(v); }

// Every item divided by quota (fixed shares first) and every heir's other acquisitions once.
void DivideProto(Proto& p) {
    // Needs every share's heir id within 1..heirs.size(). The first pass must be complete before
    // the second, which divides what the fixed shares leave. Example: 1,000 among four heirs of
    // 1/4, one fixed at 10 %: sonstiger is 100, summe 75, nichtVerteilt 100, and each of the
    // others gets 900 × 25 / 75 = 300.
    for (ProtoItem& it : p.items) {
        // Starting afresh lets a loaded item be divided again without adding to its earlier
        // figures.
        it.nichtVerteilt = 0;
        it.summe = 100;
        for (BlobShare& s : it.shares) {
            const ProtoHeir& h = p.heirs[static_cast<size_t>(s.heir - 1)];
            if (s.flags & 1) {
                s.sonstiger = it.wert * s.prozent / 100;
                // What leaves the sum is the heir's quota, not the fixed percentage: the other
                // heirs share the rest in proportion to their own quotas.
                it.summe -= h.nenner ? 100.0 * h.zaehler / h.nenner : 0;
                it.nichtVerteilt += s.sonstiger;
            } else {
                s.prozent = h.nenner ? 100.0 * h.zaehler / h.nenner : 0;
            }
        }
        // A fixed share keeps its unrounded amount; a quota share is rounded down. When summe is 0
        // the quota share becomes 0 instead of dividing by zero.
        for (BlobShare& s : it.shares)
            s.wert = (s.flags & 1) ? s.sonstiger : it.summe ? RoundDown((it.wert - it.nichtVerteilt) * s.prozent / it.summe) : 0;
    }
    for (ProtoHeir& h : p.heirs) {
        h.vermaechtnis = 0;
        // Walks the heir's list across all items. BuildProto sets no flags, so the total stays 0
        // here, but each share is still visited.
        for (const auto& [i, k] : h.shares) {
            const BlobShare& s = p.items[static_cast<size_t>(i)].shares[static_cast<size_t>(k)];
            if (s.flags & 1) h.vermaechtnis += p.items[static_cast<size_t>(i)].wert * s.prozent / 100;
        }
    }
}

Proto BuildProto(const Size& sz) {
    Proto p;
    for (int h = 0; h < sz.heirs; ++h) p.heirs.push_back({h + 1, 1, sz.heirs, 0, 0, {}});
    for (int i = 0; i < sz.items; ++i) {
        ProtoItem it;
        it.id = i + 1;
        it.name = "Konto " + std::to_string(i + 1);
        // Name and value follow the same formulas as in BuildToday; if one side changes alone, the
        // comparison of the share sums fails.
        it.wert = 1000.0 + 17.31 * i;
        for (int h = 0; h < sz.heirs; ++h) it.shares.push_back({h + 1, 0, 0, 0, 0, 0});
        p.items.push_back(std::move(it));
    }
    // Divided before the save, so the file already holds computed shares. The heirs' lists are
    // still empty at this point, so only the item part does any work.
    DivideProto(p);
    return p;
}

double SumShares(const Proto& p) {
    double sum = 0;
    for (const ProtoItem& it : p.items)
        for (const BlobShare& s : it.shares) sum += s.wert;
    return sum;
}

// The floor: one scan of the item rows, each blob's bytes touched.
double Floor(const std::string& path, long& bytes) {
    // Hands free heap memory back to the system, so the timing does not profit from pages an
    // earlier step released.
    malloc_trim(0);
    const auto t = Clock::now();
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_stmt* s = nullptr;
    Exec(db, "BEGIN");
    sqlite3_prepare_v2(db, "SELECT shares FROM item ORDER BY id", -1, &s, nullptr);
    unsigned char x = 0;
    bytes = 0;
    while (sqlite3_step(s) == SQLITE_ROW) {
        const auto* b = static_cast<const unsigned char*>(sqlite3_column_blob(s, 0));
        const int n = sqlite3_column_bytes(s, 0);
        // One byte in every 64, a usual cache line, is enough to bring the whole blob through the
        // cache.
        for (int i = 0; i < n; i += 64) x ^= b[i];
        bytes += n;
    }
    sqlite3_finalize(s);
    Exec(db, "COMMIT");
    sqlite3_close(db);
    const double sec = Since(t);
    // Using x and bytes in the result keeps the scan loop from being optimised away. bytes is a
    // sum of lengths and never negative, so the value returned is sec.
    return x == 0xFF && bytes < 0 ? -sec : sec;
}

// ---- today's layout, through the record library ---------------------------------------------

template <class Rec, class SetT>
Rec* NewElement(SetT& set) {
    // CreateNewMap reports success with 0 and hands the record back as its base class. The cast is
    // unchecked, so Rec must be the type the set really creates.
    MapBase* m = nullptr;
    return set.CreateNewMap(m, true, false) == 0 ? static_cast<Rec*>(m) : nullptr;
}

bool BuildToday(const Size& sz, const std::string& path) {
    GetGlobalStoreList()->Clear();
    PtBase db;
    if (!db.Open(path, PtBase::kOpenOrCreate, false, dolmar::kArtErklaerung).ok()) return false;
    ERBStErklAlternative alt(&db);
    alt.m_Besteuerungszeitpunkt = PtDate(2024, 3, 15);
    for (int h = 0; h < sz.heirs; ++h) {
        auto* heir = NewElement<ERBErben>(alt.m_objSetERBErben);
        heir->m_Name = "Erbe " + std::to_string(h + 1);
        heir->m_nZaehler = 1;
        heir->m_nNenner = sz.heirs;
    }
    {
        ERBVerteilungsLauf lauf;
        for (int i = 0; i < sz.items; ++i) {
            auto* item = NewElement<ERBVermoegensgegenstand>(alt.m_objSetERBVermoegensgegenstand);
            // RunToday recognises the items to sum by the prefix "Konto"; the two must change
            // together.
            item->m_Bezeichnung = "Konto " + std::to_string(i + 1);
            item->m_Wert = 1000.0 + 17.31 * i;
            alt.DivideVGtoErben(item, &lauf);
            item->Calc(&lauf);
        }
    }
    alt.StoreMap(1, 0);
    // RunToday asks for the declaration under this same root name.
    db.SetNewRoot(dolmar::kWurzelErklaerung, alt.GetObject());
    const bool ok = GetGlobalStoreList()->Store().ok();
    db.Close();
    return ok;
}

struct Today {
    // save is -1 when storing failed. If the file cannot be opened everything stays 0, and main
    // then reports differing sums unless the prototype's sum is 0 too.
    double load = 0, divide = 0, save = 0, sum = 0;
};

// Reopen and load (every share read with its item), divide every item again in one pass, save.
Today RunToday(const std::string& path) {
    Today r;
    GetGlobalStoreList()->Clear();
    malloc_trim(0);
    auto t = Clock::now();
    PtBase db;
    if (!db.Open(path, PtBase::kOpenExisting).ok()) return r;
    {
        // The enclosing block destroys alt while the database is still open; db.Close() follows
        // only after it.
        ERBStErklAlternative alt(dynamic_cast<StSteuerErklaerungsAlternative*>(db.GetRoot(dolmar::kWurzelErklaerung)));
        alt.LoadAllMap();
        alt.m_objSetERBErben.ForEach([&](ERBErben& heir) {
            heir.m_objSetERBAnteil.ReadEach([&](ERBAnteil& share) {
                ERBVermoegensgegenstand* item = nullptr;
                ERBAnteilEx* ex = share.m_pobjERBAnteilEx;
                // Fetching the item through the reference makes the load include it. Each item
                // fetched here is given back with Unget below.
                if (ex && ex->m_odVermoegensgegenstand.Get(item, 0) == 0 && item) {
                    // The estate-cost item every new alternative makes for itself is not in the prototype.
                    if (item->m_Bezeichnung.Left(5) == PtString("Konto")) r.sum += share.m_Anteilwert;
                    ex->m_odVermoegensgegenstand.Unget(item);
                }
            });
        });
        r.load = Since(t);
        t = Clock::now();
        {
            // The block ends before the time is taken, so the destruction of lauf counts as part
            // of the division.
            ERBVerteilungsLauf lauf;
            alt.m_objSetERBVermoegensgegenstand.ForEach([&](ERBVermoegensgegenstand& item) {
                alt.DivideVGtoErben(&item, &lauf);
                item.Calc(&lauf);
            });
        }
        r.divide = Since(t);
        t = Clock::now();
        alt.StoreMap(1, 0);
        if (!GetGlobalStoreList()->Store().ok()) r.save = -1;
        if (r.save == 0) r.save = Since(t);
    }
    db.Close();
    return r;
}

}  // namespace

int main() {
    InitDBDLL();
    const std::string dir = (fs::temp_directory_path() / ("kvblob" + std::to_string(getpid()))).string();
    fs::create_directories(dir);
    // At least one round: with none the medians would be 0 and the ratios 0 / 0.
    const int rounds = std::max(1, EnvInt("KV_BLOB_ROUNDS", 3));
    std::printf("\n%-12s %8s | %8s %7s %8s %7s %8s %7s | %8s %7s %8s %7s %8s %7s\n", "items×heirs", "floor", "blob ld", "/floor", "blob sv",
                "/floor", "blob dv", "/floor", "rec ld", "/floor", "rec sv", "/floor", "rec dv", "/floor");
    for (const Size& sz : Sizes()) {
        const std::string blobPath = dir + "/blob.sqlite", recPath = dir + "/records.kvdb";
        fs::remove(blobPath);
        Proto built = BuildProto(sz);
        sqlite3* db = nullptr;
        sqlite3_open(blobPath.c_str(), &db);
        Exec(db, "CREATE TABLE heir(id INTEGER PRIMARY KEY, zaehler INTEGER, nenner INTEGER)");
        Exec(db, "CREATE TABLE item(id INTEGER PRIMARY KEY, name TEXT, wert REAL, nichtverteilt REAL, summe REAL, shares BLOB)");
        const bool saved = SaveProto(db, built);
        sqlite3_close(db);
        if (!saved || !BuildToday(sz, recPath)) {
            std::printf("%dx%d could not be built\n", sz.items, sz.heirs);
            continue;
        }
        std::vector<double> floors, bl, bs, bd, rl, rs, rd;
        long bytes = 0;
        // Stays true only if every round agrees within a millionth of the sum: for 10,000,000 a
        // difference below 10. The records' sum is taken at their load, so it shows the division
        // saved before: BuildToday's in the first round, the previous round's afterwards.
        bool same = true;
        for (int r = 0; r < rounds; ++r) {
            floors.push_back(Floor(blobPath, bytes));
            malloc_trim(0);
            // The clock starts before the file is opened, as it does in Floor, so both figures
            // include the opening.
            auto t = Clock::now();
            sqlite3_open(blobPath.c_str(), &db);
            Proto p;
            LoadProto(db, p);
            bl.push_back(Since(t));
            t = Clock::now();
            DivideProto(p);
            bd.push_back(Since(t));
            t = Clock::now();
            SaveProto(db, p);
            bs.push_back(Since(t));
            sqlite3_close(db);
            const Today today = RunToday(recPath);
            rl.push_back(today.load);
            rd.push_back(today.divide);
            rs.push_back(today.save);
            // Both layouts hold the same division.
            same = same && std::fabs(SumShares(p) - today.sum) < 1e-6 * std::max(1.0, std::fabs(today.sum));
        }
        const double f = Median(floors);
        // Prints the median in seconds and then as a multiple of the floor: 0.030 s over a floor
        // of 0.010 s gives 3.0.
        auto col = [&](const std::vector<double>& v) { std::printf(" %7.3fs %7.1f", Median(v), Median(v) / f); };
        std::printf("%5d×%-6d %7.3fs |", sz.items, sz.heirs, f);
        // The columns run load, save, division, although each round divides before it saves.
        col(bl);
        col(bs);
        col(bd);
        std::printf(" |");
        col(rl);
        col(rs);
        col(rd);
        std::printf("%s\n", same ? "" : "  (the layouts' share sums differ)");
        std::printf("  blob bytes read by the floor: %ld (%.0f per share)\n", bytes,
                    static_cast<double>(bytes) / (static_cast<double>(sz.items) * sz.heirs));
        fs::remove(blobPath);
        fs::remove(recPath);
    }
    std::printf(
        "floor: one SQLite scan of one blob per item; blob ld/sv/dv: the prototype's load (item rows, shares out of the blobs, each "
        "heir's share list made), save (every item row with its blob in one transaction) and division of every item with every "
        "heir's other acquisitions; rec ld/sv/dv: today's records: load (every share read with its item), the save after the "
        "division (every share stored) and the division of every item in one pass\n");
    fs::remove_all(dir);
    DeInitDBDLL();
    return 0;
}
