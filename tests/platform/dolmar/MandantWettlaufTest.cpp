// Two workstations making a client of the same number at the same moment: one gets it, the other
// is told the number is taken, and the file holds one client of that number. Each workstation is
// a process of its own on the same file, both let go at once.
#include <sys/wait.h>
#include <unistd.h>

#include <map>

#include "DolmarTestDb.h"
#include "dolmar/DolmarTools.h"

namespace {

class MandantWettlauf : public DolmarTestDb {};

struct Antwort {
    int code = 1;
    char text[400] = {};
};

TEST_F(MandantWettlauf, OneNumberIsOneClientAlsoFromTwoWorkstations) {
    // Only the workstations hold the file while they race.
    GetDolmarTools()->SetStammbase(nullptr);
    m_Projekt.reset();
    m_Stamm.reset();
    constexpr int kRunden = 20;
    for (int runde = 0; runde < kRunden; ++runde) {
        SCOPED_TRACE("round " + std::to_string(runde));
        const unsigned nummer = 5000u + static_cast<unsigned>(runde);
        int bereit[2], los[2], antwort[2];
        ASSERT_EQ(pipe(bereit), 0);
        ASSERT_EQ(pipe(los), 0);
        ASSERT_EQ(pipe(antwort), 0);
        std::fflush(nullptr);
        pid_t plaetze[2];
        for (int platz = 0; platz < 2; ++platz) {
            plaetze[platz] = fork();
            if (plaetze[platz] == 0) {
                close(los[1]);
                alarm(120);
                PtBase db;
                Antwort a;
                const bool offen = db.Open(m_ProjektPath, PtBase::kOpenExisting).ok();
                char c = 1;
                if (write(bereit[1], &c, 1) != 1) _exit(2);
                (void)!read(los[0], &c, 1);  // both go when the test closes the pipe
                if (offen) {
                    Mandant* m = nullptr;
                    const benvar::Status st = dolmar::CreateMandant(&db, nummer, PtString(platz == 0 ? "Platz A" : "Platz B"), 0, m);
                    a.code = st.code;
                    std::snprintf(a.text, sizeof a.text, "%s", st.message.c_str());
                }
                if (write(antwort[1], &a, sizeof a) != sizeof a) _exit(3);
                _exit(0);
            }
        }
        close(bereit[1]);
        close(los[0]);
        close(antwort[1]);
        char c = 0;
        for (int platz = 0; platz < 2; ++platz) ASSERT_EQ(read(bereit[0], &c, 1), 1);
        close(los[1]);
        Antwort a[2];
        for (Antwort& x : a) ASSERT_EQ(read(antwort[0], &x, sizeof x), static_cast<ssize_t>(sizeof x));
        for (pid_t p : plaetze) waitpid(p, nullptr, 0);
        close(bereit[0]);
        close(antwort[0]);
        const int angelegt = (a[0].code == 0) + (a[1].code == 0);
        EXPECT_EQ(angelegt, 1) << a[0].text << " / " << a[1].text;
        for (const Antwort& x : a)
            if (x.code != 0) {
                EXPECT_EQ(x.code, dolmar::kMandantVergeben) << x.text;
                EXPECT_EQ(std::string(x.text), "Die Mandantennummer " + std::to_string(nummer) + " ist schon vergeben.");
            }
    }
    Open();
    std::vector<PtOid> oids;
    ASSERT_TRUE(dolmar::ListMandanten(m_Projekt.get(), oids).ok());
    std::map<unsigned, int> je;
    for (PtOid oid : oids) {
        PtObject* o = nullptr;
        ASSERT_TRUE(m_Projekt->Fetch(oid, o).ok());
        auto* m = dynamic_cast<Mandant*>(o);
        ASSERT_NE(m, nullptr);
        ++je[m->Getm_MandantenNr()];
    }
    EXPECT_EQ(je.size(), static_cast<size_t>(kRunden));
    for (const auto& [nummer, anzahl] : je) EXPECT_EQ(anzahl, 1) << "client number " << nummer;
}

}  // namespace
