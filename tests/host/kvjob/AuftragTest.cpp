// The command line of kvjob read into its job description: one table of calls, each with the
// fields it fills or the usage error it gives; and the help made from the same option table.
#include <gtest/gtest.h>

#include <vector>

#include "Auftrag.h"

namespace {

struct Fall {
    std::vector<const char*> args;  // after the program name
    const char* fehler;             // the usage error, or null when read
    kvjob::Auftrag::Aktion aktion = kvjob::Auftrag::kRechnen;
    const char* datenbank = "";
    const char* ausgabe = "";
    const char* pdf = "";
    const char* email = "";
    bool demo = false;
};

const Fall kFaelle[] = {
    {{}, nullptr},
    {{"a.kvdb"}, nullptr, kvjob::Auftrag::kRechnen, "a.kvdb"},
    {{"--ausgabe", "x.txt", "a.kvdb"}, nullptr, kvjob::Auftrag::kRechnen, "a.kvdb", "x.txt"},
    {{"--ausgabe=x.txt", "--pdf=b.pdf", "--email", "a@b.de"}, nullptr, kvjob::Auftrag::kRechnen, "", "x.txt", "b.pdf", "a@b.de"},
    {{"--demo-schenkung"}, nullptr, kvjob::Auftrag::kRechnen, "", "", "", "", true},
    {{"--", "-seltsam.kvdb"}, nullptr, kvjob::Auftrag::kRechnen, "-seltsam.kvdb"},
    // --help and --version end the reading: what follows is not looked at.
    {{"-h", "--unbekannt"}, nullptr, kvjob::Auftrag::kHilfe},
    {{"--version", "a", "b"}, nullptr, kvjob::Auftrag::kVersion},
    {{"--unbekannt", "--help"}, "Unbekannte Option --unbekannt."},
    {{"--help=ja"}, "Unbekannte Option --help=ja."},
    {{"--ausgabe"}, "--ausgabe braucht einen Dateinamen."},
    {{"--ausgabe", ""}, "--ausgabe braucht einen Dateinamen."},
    {{"--ausgabe="}, "--ausgabe braucht einen Dateinamen."},
    {{"--email="}, "--email braucht eine E-Mail-Adresse."},
    {{"--ausgabe=a", "--ausgabe"}, "--ausgabe ist zweimal angegeben."},
    {{"--odt", "a.odt", "--odt=b.odt"}, "--odt ist zweimal angegeben."},
    {{"--demo-schenkung", "--demo-schenkung"}, "--demo-schenkung ist zweimal angegeben."},
    {{"a.kvdb", "b.kvdb"}, "Nur eine Datenbank kann angegeben werden."},
    {{"--", "a.kvdb", "b.kvdb"}, "Zu viele Angaben."},
    {{"a.kvdb", "--", "b.kvdb"}, "Zu viele Angaben."},
};

class AuftragTest : public ::testing::TestWithParam<Fall> {};

TEST_P(AuftragTest, LiestDieAufrufzeile) {
    const Fall& f = GetParam();
    std::vector<const char*> argv{"kvjob"};
    argv.insert(argv.end(), f.args.begin(), f.args.end());
    kvjob::Auftrag a;
    std::string fehler;
    const bool ok = kvjob::LeseAuftrag(static_cast<int>(argv.size()), argv.data(), a, fehler);
    if (f.fehler) {
        EXPECT_FALSE(ok);
        EXPECT_EQ(fehler, f.fehler);
        return;
    }
    ASSERT_TRUE(ok) << fehler;
    EXPECT_EQ(a.m_Aktion, f.aktion);
    EXPECT_EQ(a.m_Datenbank, f.datenbank);
    EXPECT_EQ(a.m_bDatenbankGenannt, *f.datenbank != 0);
    EXPECT_EQ(a.m_Ausgabe, f.ausgabe);
    EXPECT_EQ(a.m_Ziele.m_Pdf, f.pdf);
    EXPECT_EQ(a.m_Ziele.m_EMail, f.email);
    EXPECT_EQ(a.m_bDemoSchenkung, f.demo);
}

INSTANTIATE_TEST_SUITE_P(Faelle, AuftragTest, ::testing::ValuesIn(kFaelle));

// Every option the reading knows stands in the help, each on a line of its own.
TEST(AuftragHilfe, NenntJedeOption) {
    const std::string hilfe = kvjob::Hilfetext();
    for (const char* zeile : {"\n  --ausgabe DATEI   ", "\n  --pdf DATEI       ", "\n  --odt DATEI       ", "\n  --docx DATEI      ",
                              "\n  --email ADRESSEN  ", "\n  --demo-schenkung  ", "\n  --help            ", "\n  --version         "})
        EXPECT_NE(hilfe.find(zeile), std::string::npos) << zeile;
    EXPECT_EQ(hilfe.rfind("Aufruf: kvjob", 0), 0u);
}

// The demonstration gift is given out as a declaration is: its form of a call names the same
// outputs (the manual shows the forms as the help gives them).
TEST(AuftragHilfe, DieDemonstrationNenntIhreAusgaben) {
    const std::string hilfe = kvjob::Hilfetext();
    const size_t ab = hilfe.find("kvjob --demo-schenkung");
    ASSERT_NE(ab, std::string::npos);
    std::string form;
    for (size_t i = ab; i < hilfe.size() && hilfe.compare(i, 2, "\n\n") != 0 && hilfe.compare(i, 14, "\n       kvjob ") != 0; ++i)
        form += hilfe[i];
    for (const char* teil : {"[--ausgabe DATEI]", "[--pdf DATEI [--email ADRESSEN]]", "[--odt DATEI]", "[--docx DATEI]"})
        EXPECT_NE(form.find(teil), std::string::npos) << teil << " fehlt in: " << form;
    EXPECT_EQ(form.find("DATENBANK"), std::string::npos) << form;
}

}  // namespace
