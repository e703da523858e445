// Storing and loading 100,000 records of 20 scalar members through the record machinery, against
// the same inserts and reads in plain SQLite (one table, 20 columns), in the same run. The
// figures to read are the ratios machinery/plain that the run prints at the end.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "engine/Record.h"
#include "odb/LargePages.h"
#include "tolvane/SteuernStoreList.h"

// Times the storing and loading of the same generated rows in two ways and prints the quotients.
// Fill gives each BenchRecord its values, and the binds in PlainSqlite repeat them column by
// column, so a change to one side must be made on the other as well. Both benchmarks write a fresh
// temporary file, close it, open it again and read it back, adding their seconds to g_Seconds.
// main reads those sums only after the benchmarks have run.
KV_DECLARE_COMPANIONS(BenchRecord)

// clang-format off
#define BenchRecord_LAYOUT(F, R, E) \
    F(INT32, m_n0, 0) F(INT32, m_n1, 1) F(INT32, m_n2, 2) F(INT32, m_n3, 3) F(INT32, m_n4, 4) \
    F(LONG, m_l0, 0) F(LONG, m_l1, 1)                                                          \
    F(STRING, m_s0, 0) F(STRING, m_s1, 1) F(STRING, m_s2, 2) F(STRING, m_s3, 3)                \
    F(DATE, m_d0, 0) F(DATE, m_d1, 1)                                                          \
    F(BETRAG, m_b0, 0) F(BETRAG, m_b1, 1) F(BETRAG, m_b2, 2) F(BETRAG, m_b3, 3)                \
    F(PROZENT, m_p0, 0) F(PROZENT, m_p1, 1) F(INT16, m_w0, 5)
// clang-format on

class BenchRecord : public kordavel::Record<BenchRecord> {
public:
    using Record::Record;
    // The same layout list is handed to KV_DEFINE_RECORD below, so a member is added or removed in
    // one place. The table and the binds in PlainSqlite do not use the list and must be changed by
    // hand.
    KV_MEMBERS(BenchRecord_LAYOUT)
};

// The owner holds the one set with all the records. It is stored as the root object of the file,
// which is how the load finds the records again after reopening.
KV_DECLARE_COMPANIONS(BenchOwner)
#define BenchOwner_LAYOUT(F, R, E) R(SET, BenchRecordSet, m_objSetRecords, 0, "BenchRecordSet")
class BenchOwner : public kordavel::Record<BenchOwner> {
public:
    using Record::Record;
    KV_MEMBERS(BenchOwner_LAYOUT)
};

KV_DEFINE_RECORD(BenchRecord, 1, BenchRecord_LAYOUT)
KV_DEFINE_RECORD(BenchOwner, 1, BenchOwner_LAYOUT)

namespace {

// Text that does not start with a number gives 0 through atoi, and with 0 or less the loops insert
// nothing.
int Records() {
    const char* env = std::getenv("KV_BENCH_RECORDS");
    return env ? std::atoi(env) : 100000;
}

// The process number in the name keeps two runs at the same time out of each other's files; the
// prefix keeps the two benchmarks apart.
std::string TempPath(const char* name) {
    return (std::filesystem::temp_directory_path() / (std::string(name) + std::to_string(getpid()) + ".db")).string();
}

void Fill(BenchRecord& r, int i) {
    r.m_n0 = i;
    r.m_n1 = i + 1;
    r.m_n2 = i * 2;
    r.m_n3 = -i;
    r.m_n4 = 7;
    // The long factor makes the product long: the last of 100,000 records gets 99,999,000,000,
    // more than 32 bits hold.
    r.m_l0 = 1000000L * i;
    r.m_l1 = i;
    r.m_s0 = "Müller";
    r.m_s1 = "Hauptstraße 1";
    r.m_s2 = "80331";
    r.m_s3 = "München";
    // The remainder keeps the day within 1 to 28, valid in January: i = 30 gives day 3, and the
    // plain insert gets 20090103.
    r.m_d0 = PtDate(2009, 1, 1 + i % 28);
    r.m_d1 = PtDate(1950, 6, 15);
    r.m_b0 = i * 1.25;
    r.m_b1 = 10300;
    r.m_b2 = 0.0001;
    r.m_b3 = -5;
    r.m_p0 = 33.3;
    r.m_p1 = 50;
    // Wraps at 65,536: i = 70,000 becomes 4,464. The plain insert masks with 0xFFFF to reach the
    // same value.
    r.m_w0 = static_cast<unsigned short>(i);
}

// Sums over all iterations, not averages. The ratios hold because both benchmarks run equally
// often.
std::map<std::string, double> g_Seconds;

void MachineryStore(benchmark::State& state) {
    const int n = Records();
    for (auto _ : state) {
        std::string path = TempPath("kvbench_m");
        std::filesystem::remove(path);
        PtBase db;
        db.Open(path);
        auto t0 = std::chrono::steady_clock::now();
        // Declared outside the block so that the time taken inside it is still there after the
        // owner is gone.
        auto t1 = t0;
        {
            // The inner block ends the owner's life before db.Close(), since the owner was built
            // on that database.
            BenchOwner owner(&db);
            for (int i = 0; i < n; ++i) Fill(*static_cast<BenchRecord*>(owner.m_objSetRecords.AddNewElement()), i);
            owner.StoreMap(1, 0);
            // The name must be the one passed to GetRoot in the load below.
            db.SetRoot("owner", owner.GetObject());
            if (!GetGlobalStoreList()->Store().ok()) state.SkipWithError("save failed");
            t1 = std::chrono::steady_clock::now();  // freeing the maps afterwards is not part of the save
        }
        db.Close();
        long sum = 0;
        // The clock starts before the file is opened, so opening counts as loading, as it does in
        // PlainSqlite.
        auto t2 = std::chrono::steady_clock::now();
        auto t3 = t2;
        {
            PtBase again;
            again.Open(path, PtBase::kOpenExisting);
            BenchOwner owner(dynamic_cast<StFormularDimension*>(again.GetRoot("owner")), 1);
            owner.LoadAllMap();
            for (int i = 0; i < owner.m_objSetRecords.GetNum(); ++i) {
                BenchRecord* r = nullptr;
                owner.m_objSetRecords.Get(r, i);
                sum += r->m_n0;
                // Hands back each record taken with Get before the next one is fetched.
                owner.m_objSetRecords.Unget(r);
            }
            t3 = std::chrono::steady_clock::now();
        }
        benchmark::DoNotOptimize(sum);
        g_Seconds["machinery_store"] += std::chrono::duration<double>(t1 - t0).count();
        g_Seconds["machinery_load"] += std::chrono::duration<double>(t3 - t2).count();
        std::filesystem::remove(path);
    }
}

void PlainSqlite(benchmark::State& state) {
    const int n = Records();
    for (auto _ : state) {
        std::string path = TempPath("kvbench_p");
        std::filesystem::remove(path);
        sqlite3* db = nullptr;
        sqlite3_open(path.c_str(), &db);
        // FULL makes the commit wait for the disk, and the commit lies inside the timed store.
        sqlite3_exec(db, "PRAGMA synchronous=FULL;", nullptr, nullptr, nullptr);
        // The value columns have no declared type, so SQLite keeps each value in the class it was
        // bound with: 10300 bound as a double comes back as SQLITE_FLOAT, which the switch in the
        // load relies on.
        sqlite3_exec(
            db, "CREATE TABLE r(id INTEGER PRIMARY KEY, n0, n1, n2, n3, n4, l0, l1, s0, s1, s2, s3, d0, d1, b0, b1, b2, b3, p0, p1, w0);",
            nullptr, nullptr, nullptr);
        auto t0 = std::chrono::steady_clock::now();
        // One transaction around all inserts; without it each insert would be its own commit with
        // its own sync.
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* ins = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO r VALUES(?1,?2,?3,?4,?5,?6,?7,?8,?9,?10,?11,?12,?13,?14,?15,?16,?17,?18,?19,?20,?21)", -1, &ins,
                           nullptr);
        for (int i = 0; i < n; ++i) {
            // Parameters count from 1, and c++ walks them in column order: id first, then the 20
            // members. Swapping two binds would put values into the wrong columns.
            int c = 1;
            sqlite3_bind_int64(ins, c++, i + 1);
            sqlite3_bind_int(ins, c++, i);
            sqlite3_bind_int(ins, c++, i + 1);
            sqlite3_bind_int(ins, c++, i * 2);
            sqlite3_bind_int(ins, c++, -i);
            sqlite3_bind_int(ins, c++, 7);
            sqlite3_bind_int64(ins, c++, 1000000L * i);
            sqlite3_bind_int64(ins, c++, i);
            // SQLITE_STATIC lets SQLite use the text without copying it, which is allowed because
            // literals live as long as the program.
            sqlite3_bind_text(ins, c++, "Müller", -1, SQLITE_STATIC);
            sqlite3_bind_text(ins, c++, "Hauptstraße 1", -1, SQLITE_STATIC);
            sqlite3_bind_text(ins, c++, "80331", -1, SQLITE_STATIC);
            sqlite3_bind_text(ins, c++, "München", -1, SQLITE_STATIC);
            sqlite3_bind_int(ins, c++, 20090101 + i % 28);
            sqlite3_bind_int(ins, c++, 19500615);
            sqlite3_bind_double(ins, c++, i * 1.25);
            sqlite3_bind_double(ins, c++, 10300);
            sqlite3_bind_double(ins, c++, 0.0001);
            sqlite3_bind_double(ins, c++, -5);
            sqlite3_bind_double(ins, c++, 33.3);
            sqlite3_bind_double(ins, c++, 50);
            sqlite3_bind_int(ins, c++, i & 0xFFFF);
            sqlite3_step(ins);
            // A stepped statement must be reset before it can take new values for the next row.
            sqlite3_reset(ins);
        }
        sqlite3_finalize(ins);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        auto t1 = std::chrono::steady_clock::now();
        sqlite3_close(db);
        auto t2 = std::chrono::steady_clock::now();
        sqlite3_open(path.c_str(), &db);
        sqlite3_stmt* sel = nullptr;
        // id is the table's row key, so this order follows the table itself and needs no sort.
        sqlite3_prepare_v2(db, "SELECT * FROM r ORDER BY id", -1, &sel, nullptr);
        long sum = 0;
        while (sqlite3_step(sel) == SQLITE_ROW) {
            // Read every column, as the machinery loads every member.
            for (int c = 0; c < 21; ++c) {
                switch (sqlite3_column_type(sel, c)) {
                    case SQLITE_TEXT:
                        sum += sqlite3_column_bytes(sel, c);
                        break;
                    case SQLITE_FLOAT:
                        sum += static_cast<long>(sqlite3_column_double(sel, c));
                        break;
                    default:
                        sum += sqlite3_column_int64(sel, c);
                }
            }
        }
        sqlite3_finalize(sel);
        sqlite3_close(db);
        auto t3 = std::chrono::steady_clock::now();
        // Using the sum keeps the compiler from dropping the work of reading.
        benchmark::DoNotOptimize(sum);
        g_Seconds["plain_store"] += std::chrono::duration<double>(t1 - t0).count();
        g_Seconds["plain_load"] += std::chrono::duration<double>(t3 - t2).count();
        std::filesystem::remove(path);
    }
}

// The fixed count must stay the same on both lines, or the summed seconds would no longer compare.
BENCHMARK(PlainSqlite)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(MachineryStore)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    // The same heap as the programs use (and plain SQLite beside it in the same process).
    odb::StartWithLargePages(argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // A filter on the command line can leave out one benchmark; its missing entries then read as
    // 0, and the check avoids dividing by them.
    if (g_Seconds["plain_store"] > 0 && g_Seconds["plain_load"] > 0) {
        std::printf("seconds: machinery store %.3f load %.3f, plain SQLite store %.3f load %.3f\n", g_Seconds["machinery_store"],
                    g_Seconds["machinery_load"], g_Seconds["plain_store"], g_Seconds["plain_load"]);
        // Above 1 the machinery is slower: 1.2 s against 0.4 s prints 3.00.
        std::printf("ratio store (machinery/plain SQLite): %.2f\n", g_Seconds["machinery_store"] / g_Seconds["plain_store"]);
        std::printf("ratio load  (machinery/plain SQLite): %.2f\n", g_Seconds["machinery_load"] / g_Seconds["plain_load"]);
    }
    return 0;
}
