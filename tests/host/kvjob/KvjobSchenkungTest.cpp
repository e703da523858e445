// The calculation job on a gift as a separate process: --demo-schenkung builds the gift
// demonstration in its own default database and computes it; a second run and a run naming that
// database compute the stored gift (the kind told by its entry point) with the same sheet; the
// document outputs, which exist for inheritances only, are refused. The tax of the demonstration,
// 90.000, is worked by hand in PalvornDemofall.cpp.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Programmlauf.h"
#include "TempDir.h"

namespace {

class KvjobSchenkung : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directories(m_Daten); }
    kvtest::Programmlauf Starte(const std::vector<std::string>& args) { return kvtest::Starte(KVJOB_PROGRAM, args, m_Daten, m_Dir); }
    // The sheet and the hints, without the line that says whether the database was new.
    static std::string Blatt(const std::string& out) {
        const size_t p = out.find("\nBerechnung\n");
        return p == std::string::npos ? std::string() : out.substr(p);
    }
    kvtest::TempDir m_Tmp{"kvjob"};
    std::string m_Dir = m_Tmp.Path(), m_Daten = m_Dir + "/daten";
};

TEST_F(KvjobSchenkung, DemoUndGespeicherteSchenkung) {
    const kvtest::Programmlauf erst = Starte({"--demo-schenkung"});
    ASSERT_EQ(erst.rc, 0) << erst.err;
    EXPECT_NE(erst.out.find("(neu angelegt)"), std::string::npos);
    EXPECT_NE(erst.out.find("Berechnung der Schenkungsteuer zum 01.06.2015"), std::string::npos) << erst.out;
    const std::string blatt = Blatt(erst.out);
    EXPECT_NE(blatt.find("festzusetzende Schenkungsteuer"), std::string::npos) << blatt;
    EXPECT_NE(blatt.find("90.000"), std::string::npos) << blatt;

    const kvtest::Programmlauf wieder = Starte({"--demo-schenkung"});
    ASSERT_EQ(wieder.rc, 0) << wieder.err;
    EXPECT_NE(wieder.out.find("(vorhanden)"), std::string::npos);
    EXPECT_EQ(Blatt(wieder.out), blatt);

    const kvtest::Programmlauf benannt = Starte({m_Daten + "/kordavel/schenkung.kvdb"});
    ASSERT_EQ(benannt.rc, 0) << benannt.err;
    EXPECT_EQ(Blatt(benannt.out), blatt);

    const kvtest::Programmlauf pdf = Starte({"--pdf", m_Dir + "/s.pdf", m_Daten + "/kordavel/schenkung.kvdb"});
    EXPECT_EQ(pdf.rc, 2);
    EXPECT_NE(pdf.err.find("nur für Erbschaften"), std::string::npos) << pdf.err;
    EXPECT_FALSE(std::filesystem::exists(m_Dir + "/s.pdf"));
}

TEST_F(KvjobSchenkung, DemoNurInDerStandarddatenbank) {
    const kvtest::Programmlauf l = Starte({"--demo-schenkung", m_Dir + "/andere.kvdb"});
    EXPECT_EQ(l.rc, 2);
    EXPECT_FALSE(std::filesystem::exists(m_Dir + "/andere.kvdb"));
}

}  // namespace
