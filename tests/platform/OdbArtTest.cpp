// What a database file is: the kind a new file carries from its first moment, plain files only
// (a device or a pipe is refused with what it is), and an entry point that must be new, which a
// second process that also found it missing cannot set again.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "TempDir.h"
#include "odb/PtBase.h"

namespace {

constexpr uint16_t kClassZettel = 64051;
class Zettel : public PtObject {
public:
    Zettel() : PtObject(kClassZettel) {}
    static PtObject* Factory() { return new Zettel; }
    void Save(OdbWriter& w) const override { w.Str(m_Text); }
    bool Load(OdbReader& r) override {
        m_Text = r.Str();
        return true;
    }
    std::string m_Text;
};
const PtMetaClass kMetaZettel(kClassZettel, "OdbTestZettel", &Zettel::Factory, &PtMetaClass::Root());

std::string ArtBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class OdbArt : public ::testing::Test {
protected:
    void SetUp() override {}
    kvtest::TempDir m_Tmp{"kvodbart"};
    std::string m_Dir = m_Tmp.Path();
};

TEST_F(OdbArt, NewFileCarriesItsKindAndOlderFilesNone) {
    const std::string mit = m_Dir + "/mit.kvdb", ohne = m_Dir + "/ohne.kvdb", leer = m_Dir + "/leer.kvdb";
    { std::ofstream{leer}; }  // what a killed program left behind: made anew, with the kind
    for (const auto& [pfad, kind] : {std::pair{mit, "erklaerung"}, {ohne, ""}, {leer, "mandanten"}}) {
        PtBase db;
        ASSERT_TRUE(db.Open(pfad, PtBase::kOpenOrCreate, false, kind).ok()) << pfad;
        std::string gelesen = "?";
        ASSERT_TRUE(db.GetKind(gelesen).ok());
        EXPECT_EQ(gelesen, kind) << pfad;
        db.Close();
        // Opened again with another kind in mind: the file keeps its own.
        ASSERT_TRUE(db.Open(pfad, PtBase::kOpenOrCreate, false, "andere").ok());
        ASSERT_TRUE(db.GetKind(gelesen).ok());
        EXPECT_EQ(gelesen, kind) << pfad;
    }
}

// Anything but a plain file is refused with what it is, before the engine reads or writes it.
TEST_F(OdbArt, SpecialFilesAreRefusedWithWhatTheyAre) {
    const std::string pipe = m_Dir + "/rohr", sock = m_Dir + "/sockel";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const int s = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::snprintf(addr.sun_path, sizeof addr.sun_path, "%s", sock.c_str());
    ASSERT_EQ(bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    const struct {
        std::string pfad;
        const char* was;
    } faelle[] = {
        {"/dev/null", "/dev/null ist keine gewöhnliche Datei, sondern ein Gerät"},
        {"/dev/zero", "/dev/zero ist keine gewöhnliche Datei, sondern ein Gerät"},
        {pipe, " ist keine gewöhnliche Datei, sondern eine Pipe"},
        {sock, " ist keine gewöhnliche Datei, sondern ein Socket"},
        {m_Dir, " ist ein Ordner, keine Datenbank"},
    };
    for (const auto& f : faelle)
        for (PtBase::OpenMode mode : {PtBase::kOpenExisting, PtBase::kOpenOrCreate}) {
            PtBase db;
            const benvar::Status st = db.Open(f.pfad, mode);
            EXPECT_EQ(st.code, kOdbNotADatabase) << f.pfad;
            EXPECT_NE(st.message.find(f.was), std::string::npos) << st.message;
            EXPECT_FALSE(db.IsOpen());
        }
    close(s);
    EXPECT_TRUE(std::filesystem::is_fifo(pipe)) << "the pipe is left as it was";
}

// Two sessions that both found the entry point missing: the first sets it, the second's save
// is refused whole and changes nothing.
TEST_F(OdbArt, NewEntryPointIsSetOnce) {
    const std::string pfad = m_Dir + "/eins.kvdb";
    PtBase a, b;
    ASSERT_TRUE(a.Open(pfad).ok());
    ASSERT_TRUE(b.Open(pfad).ok());
    bool da = true;
    ASSERT_TRUE(b.HasRoot("start", da).ok());
    EXPECT_FALSE(da);
    auto* za = new Zettel;
    za->m_Text = "erster";
    a.Adopt(za);
    a.SetNewRoot("start", za);
    auto* zb = new Zettel;
    zb->m_Text = "zweiter";
    b.Adopt(zb);
    b.SetNewRoot("start", zb);
    ASSERT_TRUE(a.Commit({za}).ok());
    const std::string nachErstem = ArtBytes(pfad);
    EXPECT_EQ(b.Commit({zb}).code, kOdbRootTaken);
    EXPECT_TRUE(ArtBytes(pfad) == nachErstem) << "the refused save wrote nothing";
    ASSERT_TRUE(b.HasRoot("start", da).ok());
    EXPECT_TRUE(da);
    a.Close();
    b.Close();
    PtBase c;
    ASSERT_TRUE(c.Open(pfad, PtBase::kOpenExisting).ok());
    auto* z = dynamic_cast<Zettel*>(c.GetRoot("start"));
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->m_Text, "erster");
    std::vector<PtOid> alle;
    ASSERT_TRUE(c.ListObjects(kClassZettel, alle).ok());
    EXPECT_EQ(alle.size(), 1u);
}

}  // namespace
