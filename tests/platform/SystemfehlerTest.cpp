// System errors reach the user in German: the one table of causes, and a database write that
// runs into the file size limit, which the storage engine reports as a mere write error.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "FileSizeLimit.h"
#include "Tabellentest.h"
#include "TempDir.h"
#include "benvar/Systemfehler.h"
#include "odb/PtBase.h"

namespace {

struct Ursache {
    const char* name;
    int errnum;
    const char* systemText;  // the module loader's words, "" for none
    const char* text;
    friend void PrintTo(const Ursache& u, std::ostream* os) { *os << u.name; }
};

const Ursache kUrsachen[] = {
    {"KeineBerechtigung", EACCES, "", "Keine Berechtigung"},
    {"NichtErlaubt", EPERM, "", "Keine Berechtigung"},
    {"DatentraegerVoll", ENOSPC, "", "Der Datenträger ist voll oder die Dateigrößengrenze ist erreicht"},
    {"DateiZuGross", EFBIG, "", "Der Datenträger ist voll oder die Dateigrößengrenze ist erreicht"},
    {"NurLesbar", EROFS, "", "Der Datenträger ist schreibgeschützt"},
    {"FehltDatei", ENOENT, "", "Die Datei oder der Ordner existiert nicht"},
    {"EinAusgabe", EIO, "", "Lese- oder Schreibfehler des Datenträgers"},
    {"OhneNamen", 9999, "", "Systemfehler Nr. 9999"},
    {"LaderKeinElf", 0, "/x/libQuem.so: invalid ELF header", "Die Datei ist keine Modulbibliothek"},
    {"LaderZuKurz", 0, "/x/libQuem.so: file too short", "Die Datei ist keine Modulbibliothek"},
    {"LaderBerechtigung", 0, "/x/libQuem.so: cannot open shared object file: Permission denied", "Keine Berechtigung"},
    {"LaderFehlt", 0, "/x/libQuem.so: cannot open shared object file: No such file or directory",
     "Die Datei oder der Ordner existiert nicht"},
    {"LaderAndereKlasse", 0, "/x/libQuem.so: wrong ELF class: ELFCLASS32", "Die Modulbibliothek ist für ein anderes System gebaut"},
    {"LaderNameFehlt", 0, "/x/libQuem.so: undefined symbol: _ZN3Foo3BarEv",
     "Die Modulbibliothek passt nicht zu diesem Programm (ein benötigter Name fehlt)"},
    {"LaderUnbekannt", 0, "/x/libQuem.so: something else", "Die Datei kann nicht als Modulbibliothek geladen werden"},
};
class SystemfehlerTest : public ::testing::TestWithParam<Ursache> {};

KV_TEST_P(SystemfehlerTest, NamesTheCauseInGerman) {
    const Ursache& u = GetParam();
    EXPECT_EQ(benvar::Systemfehler(u.errnum, u.systemText), u.text);
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, SystemfehlerTest, kvtest::ValuesIn(kUrsachen), [](const auto& i) { return std::string(i.param.name); });

// A record of its own, so that the file grows with each save.
constexpr uint16_t kClassBlock = 64041;
class Block : public PtObject {
public:
    Block() : PtObject(kClassBlock) {}
    static PtObject* Factory() { return new Block; }
    void Save(OdbWriter& w) const override { w.Str(m_Text); }
    bool Load(OdbReader& r) override {
        m_Text = r.Str();
        return true;
    }
    std::string m_Text;
};
const PtMetaClass kMetaBlock(kClassBlock, "SystemfehlerTestBlock", &Block::Factory, &PtMetaClass::Root());

// Saves under a file size limit of 64 KiB run past it: the save fails as a full disk, in the
// words the user can act on, not as a read or write error. The limit is set in a child process
// alone; the child reports code and message through a pipe.
TEST(OdbDateigroesse, SaveBeyondTheFileSizeLimitSaysSo) {
    kvtest::TempDir tmp("kvfsize");
    const std::string dir = tmp.Path();
    const std::string pfad = dir + "/voll.kvdb";
    int rohr[2];
    ASSERT_EQ(pipe(rohr), 0);
    fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        close(rohr[0]);
        std::string bericht = "kein Fehler";
        {
            PtBase db;
            if (!db.Open(pfad).ok() || !kvtest::LimitFileSize(64 * 1024)) _exit(2);
            uint32_t zufall = 1;
            for (int i = 0; i < 200; ++i) {
                auto* b = new Block;
                for (int k = 0; k < 4000; ++k) {  // letters no compression shrinks
                    zufall = zufall * 1103515245u + 12345u;
                    b->m_Text += static_cast<char>('a' + (zufall >> 16) % 26);
                }
                db.Adopt(b);
                const benvar::Status st = db.Commit({b});
                if (!st.ok()) {
                    bericht = std::to_string(st.code) + "|" + st.message;
                    break;
                }
            }
        }
        if (write(rohr[1], bericht.data(), bericht.size()) < 0) _exit(3);
        _exit(0);
    }
    close(rohr[1]);
    std::string bericht;
    char buf[512];
    for (ssize_t n; (n = read(rohr[0], buf, sizeof buf)) > 0;) bericht.append(buf, static_cast<size_t>(n));
    close(rohr[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(bericht.substr(0, bericht.find('|')), std::to_string(kOdbDiskFull)) << bericht;
    EXPECT_NE(bericht.find("Der Datenträger ist voll oder die Dateigrößengrenze ist erreicht"), std::string::npos) << bericht;
}

}  // namespace
