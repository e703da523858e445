// Master data on two workstations: a second process opens the same file and saves between this
// session's read and its save. The save that checks what it read is refused with what happened
// (changed, deleted), writes nothing and leaves the other's save as it is; overwriting on purpose
// writes this session's values; a record the other deleted never comes back unasked.
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "DolmarTestDb.h"
#include "Tabellentest.h"
#include "dolmar/Abrechnungsposition.h"
#include "dolmar/Finanzaemter.h"
#include "dolmar/Mandant.h"
#include "dolmar/Stammdatenstand.h"

namespace {

using dolmar::AbrechnungsWert;
using dolmar::FinanzamtAngaben;

// Runs `tun` in a forked process on its own session of the file; true when it reported success.
bool ImAnderenProzess(const std::string& pfad, const std::function<bool(PtBase&)>& tun) {
    const pid_t pid = fork();
    if (pid == 0) {
        bool ok = false;
        {
            PtBase db;
            ok = db.Open(pfad, PtBase::kOpenExisting).ok() && tun(db);
            db.Close();
        }
        _exit(ok ? 0 : 1);
    }
    int status = -1;
    if (pid < 0 || waitpid(pid, &status, 0) != pid) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

const FinanzamtAngaben kKusel{0, "2166", "Finanzamt Kusel-Landstuhl", "", "Trierer Str. 46", "66869", "Kusel"};

enum class Anderer { kAendert, kLoescht };
enum class Hier { kSpeichert, kUeberschreibt, kLoescht };

struct FinanzamtFall {
    const char* name;
    Anderer anderer;
    Hier hier;
    int erwartet;           // status code of this session's step
    const char* ortDanach;  // the office's town as stored afterwards; nullptr: no office
};

// The other user moves the office to "Landstuhl" or deletes it; this session had read it as it
// was and typed "Kaiserslautern".
const FinanzamtFall kFinanzamtFaelle[] = {
    {"GeaendertWirdGemeldet", Anderer::kAendert, Hier::kSpeichert, dolmar::kStammdatenGeaendert, "Landstuhl"},
    {"GeaendertUeberschrieben", Anderer::kAendert, Hier::kUeberschreibt, 0, "Kaiserslautern"},
    {"GeloeschtWirdGemeldet", Anderer::kLoescht, Hier::kSpeichert, dolmar::kStammdatenGeloescht, nullptr},
    {"GeloeschtKommtBeimUeberschreibenNichtWieder", Anderer::kLoescht, Hier::kUeberschreibt, dolmar::kStammdatenGeloescht, nullptr},
    {"GeaendertWirdNichtGeloescht", Anderer::kAendert, Hier::kLoescht, dolmar::kStammdatenGeaendert, "Landstuhl"},
    {"SchonGeloeschtWirdGemeldet", Anderer::kLoescht, Hier::kLoescht, dolmar::kStammdatenGeloescht, nullptr},
};

class FinanzamtZweiPlaetze : public DolmarTestDb, public ::testing::WithParamInterface<FinanzamtFall> {};

KV_TEST_P(FinanzamtZweiPlaetze, Fall) {
    const FinanzamtFall& f = GetParam();
    FinanzamtAngaben a = kKusel;
    ASSERT_TRUE(dolmar::SchreibeFinanzamt(m_Stamm.get(), a).ok());
    std::vector<FinanzamtAngaben> liste;
    ASSERT_TRUE(dolmar::LiesFinanzaemter(m_Stamm.get(), liste).ok());
    ASSERT_EQ(liste.size(), 1u);
    const FinanzamtAngaben gelesen = liste[0];

    ASSERT_TRUE(ImAnderenProzess(m_StammPath, [&](PtBase& db) {
        FinanzamtAngaben b = gelesen;
        if (f.anderer == Anderer::kLoescht) return dolmar::LoescheFinanzamt(&db, b.oid, &b).ok();
        b.ort = "Landstuhl";
        return dolmar::SchreibeFinanzamt(&db, b, &gelesen).ok();
    }));

    FinanzamtAngaben hier = gelesen;
    hier.ort = "Kaiserslautern";
    benvar::Status st;
    if (f.hier == Hier::kSpeichert)
        st = dolmar::SchreibeFinanzamt(m_Stamm.get(), hier, &gelesen);
    else if (f.hier == Hier::kUeberschreibt)
        st = dolmar::SchreibeFinanzamt(m_Stamm.get(), hier);
    else
        st = dolmar::LoescheFinanzamt(m_Stamm.get(), gelesen.oid, &gelesen);
    EXPECT_EQ(st.code, f.erwartet) << st.message;
    if (f.erwartet == dolmar::kStammdatenGeaendert)
        EXPECT_EQ(st.message, "Das Finanzamt 2166 Finanzamt Kusel-Landstuhl wurde inzwischen von einem anderen Benutzer geändert.");
    if (f.erwartet == dolmar::kStammdatenGeloescht)
        EXPECT_EQ(st.message,
                  "Das Finanzamt 2166 Finanzamt Kusel-Landstuhl wurde inzwischen von einem anderen Benutzer aus den "
                  "Stammdaten gelöscht.");

    // What the file holds, as a new session reads it.
    Reopen();
    ASSERT_TRUE(dolmar::LiesFinanzaemter(m_Stamm.get(), liste).ok());
    if (!f.ortDanach) {
        EXPECT_TRUE(liste.empty());
    } else {
        ASSERT_EQ(liste.size(), 1u);
        EXPECT_EQ(liste[0].ort, f.ortDanach);
        EXPECT_EQ(liste[0].oid, gelesen.oid);
    }
}

KV_INSTANTIATE_TEST_SUITE_P(Faelle, FinanzamtZweiPlaetze, kvtest::ValuesIn(kFinanzamtFaelle),
                            [](const ::testing::TestParamInfo<FinanzamtFall>& i) { return std::string(i.param.name); });

struct PositionenFall {
    const char* name;
    Anderer anderer;
    Hier hier;  // kSpeichert or kUeberschreibt
    int erwartet;
    const char* meldung;
    std::vector<double> gebuehrenDanach;  // the stored fees afterwards, by id
};

// Two positions stored (fees 100 and 200); the other user sets the first to 150 or deletes it;
// this session had read both and sets the first to 120.
const PositionenFall kPositionenFaelle[] = {
    {"GeaendertWirdGemeldet",
     Anderer::kAendert,
     Hier::kSpeichert,
     dolmar::kStammdatenGeaendert,
     "Die Abrechnungspositionen wurden inzwischen von einem anderen Benutzer geändert (1 Position geändert).",
     {150, 200}},
    {"GeaendertUeberschrieben", Anderer::kAendert, Hier::kUeberschreibt, 0, "", {120, 200}},
    {"GeloeschtWirdGemeldet",
     Anderer::kLoescht,
     Hier::kSpeichert,
     dolmar::kStammdatenGeaendert,
     "Die Abrechnungspositionen wurden inzwischen von einem anderen Benutzer geändert (1 Position gelöscht).",
     {200}},
    {"GeloeschtKommtBeimUeberschreibenNichtWieder",
     Anderer::kLoescht,
     Hier::kUeberschreibt,
     dolmar::kStammdatenGeloescht,
     "Eine Abrechnungsposition wurde inzwischen von einem anderen Benutzer gelöscht.",
     {200}},
};

class PositionenZweiPlaetze : public DolmarTestDb, public ::testing::WithParamInterface<PositionenFall> {};

KV_TEST_P(PositionenZweiPlaetze, Fall) {
    const PositionenFall& f = GetParam();
    Mandant* m = dolmar::CreateMandant(m_Projekt.get(), 4711, "Muster", 0);
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(dolmar::SchreibeAbrechnungspositionen(
                    m, {{0, PtDate(2026, 12, 1), "Besprechung", 0, 100, "", ""}, {0, PtDate(2026, 12, 2), "Erklärung", 0, 200, "", ""}})
                    .ok());
    std::vector<AbrechnungsWert> gelesen;
    ASSERT_TRUE(dolmar::LiesAbrechnungspositionen(m, gelesen).ok());
    ASSERT_EQ(gelesen.size(), 2u);
    const PtOid mandant = m->GetOid();

    ASSERT_TRUE(ImAnderenProzess(m_ProjektPath, [&](PtBase& db) {
        auto* dort = dynamic_cast<Mandant*>(db.Get(mandant));
        std::vector<AbrechnungsWert> l;
        if (!dort || !dolmar::LiesAbrechnungspositionen(dort, l).ok() || l.size() != 2) return false;
        const std::vector<AbrechnungsWert> vorher = l;
        if (f.anderer == Anderer::kLoescht)
            l.erase(l.begin());
        else
            l[0].gebuehr = 150;
        return dolmar::SchreibeAbrechnungspositionen(dort, l, &vorher).ok();
    }));

    std::vector<AbrechnungsWert> hier = gelesen;
    hier[0].gebuehr = 120;
    const benvar::Status st = dolmar::SchreibeAbrechnungspositionen(m, hier, f.hier == Hier::kSpeichert ? &gelesen : nullptr);
    EXPECT_EQ(st.code, f.erwartet) << st.message;
    EXPECT_EQ(st.message, f.meldung);
    m->Release(-1, -1);

    Reopen();
    auto* neu = dynamic_cast<Mandant*>(m_Projekt->Get(mandant));
    ASSERT_NE(neu, nullptr);
    std::vector<AbrechnungsWert> danach;
    ASSERT_TRUE(dolmar::LiesAbrechnungspositionen(neu, danach).ok());
    std::vector<double> gebuehren;
    for (const AbrechnungsWert& w : danach) gebuehren.push_back(w.gebuehr);
    EXPECT_EQ(gebuehren, f.gebuehrenDanach);
}

KV_INSTANTIATE_TEST_SUITE_P(Faelle, PositionenZweiPlaetze, kvtest::ValuesIn(kPositionenFaelle),
                            [](const ::testing::TestParamInfo<PositionenFall>& i) { return std::string(i.param.name); });

// A save of master data waits while another process holds the lock for its save, and goes on
// once it is given back.
TEST_F(DolmarTestDb, StammdatenSperreWartetAufDenAnderen) {
    int hin[2], zurueck[2];
    ASSERT_EQ(pipe(hin), 0);
    ASSERT_EQ(pipe(zurueck), 0);
    const pid_t pid = fork();
    if (pid == 0) {
        PtBase db;
        bool ok = db.Open(m_StammPath, PtBase::kOpenExisting).ok();
        char c = 0;
        {
            const dolmar::StammdatenSperre sperre(&db);
            ok = ok && sperre.Status().ok();
            c = ok ? 'g' : 'f';
            if (write(zurueck[1], &c, 1) != 1) _exit(2);
            // Held until the test says so.
            if (read(hin[0], &c, 1) != 1) _exit(2);
        }
        db.Close();
        _exit(ok ? 0 : 1);
    }
    ASSERT_GT(pid, 0);
    char c = 0;
    ASSERT_EQ(read(zurueck[0], &c, 1), 1);
    ASSERT_EQ(c, 'g');
    // The other holds it: this save cannot take it meanwhile ...
    {
        const dolmar::StammdatenSperre belegt(m_Stamm.get());
        EXPECT_EQ(belegt.Status().code, kOdbLockConflict);
        EXPECT_NE(belegt.Status().message.find("von einem anderen Benutzer gespeichert"), std::string::npos);
    }
    // ... and takes it once the other has saved.
    ASSERT_EQ(write(hin[1], "x", 1), 1);
    int status = -1;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const dolmar::StammdatenSperre frei(m_Stamm.get());
    EXPECT_TRUE(frei.Status().ok()) << frei.Status().message;
}

}  // namespace
