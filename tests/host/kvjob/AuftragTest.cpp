// The command line of kvjob read into its job description: one table of calls, each with the
// fields it fills or the usage error it gives; and the help and the call lines made from the same
// option table: every option the reading knows is named there and every option named there is
// read, and the program prints the same call lines with --help and with every usage error.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>
#include <vector>

#include "Auftrag.h"
#include "Programmlauf.h"
#include "Tabellentest.h"
#include "TempDir.h"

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
    const char* mandant = "";
    const char* art = "";
    const char* schenkung = "";
};

const Fall kFaelle[] = {
    {{}, nullptr},
    {{"a.kvdb"}, nullptr, kvjob::Auftrag::kRechnen, "a.kvdb"},
    {{"--ausgabe", "x.txt", "a.kvdb"}, nullptr, kvjob::Auftrag::kRechnen, "a.kvdb", "x.txt"},
    {{"--ausgabe=x.txt", "--pdf=b.pdf", "--email", "a@b.de"}, nullptr, kvjob::Auftrag::kRechnen, "", "x.txt", "b.pdf", "a@b.de"},
    {{"--demo-schenkung"}, nullptr, kvjob::Auftrag::kRechnen, "", "", "", "", true},
    {{"--", "-seltsam.kvdb"}, nullptr, kvjob::Auftrag::kRechnen, "-seltsam.kvdb"},
    {{"--mandant", "4711", "m.kvdb"}, nullptr, kvjob::Auftrag::kRechnen, "m.kvdb", "", "", "", false, "4711"},
    {{"m.kvdb", "--mandant=12"}, nullptr, kvjob::Auftrag::kRechnen, "m.kvdb", "", "", "", false, "12"},
    {{"--mandant", "7", "--art", "schenkung", "--schenkung=2", "m.kvdb"},
     nullptr,
     kvjob::Auftrag::kRechnen,
     "m.kvdb",
     "",
     "",
     "",
     false,
     "7",
     "schenkung",
     "2"},
    // --help and --version end the reading: what follows is not looked at.
    {{"-h", "--unbekannt"}, nullptr, kvjob::Auftrag::kHilfe},
    {{"--version", "a", "b"}, nullptr, kvjob::Auftrag::kVersion},
    {{"--unbekannt", "--help"}, "Unbekannte Option --unbekannt."},
    {{"--help=ja"}, "Unbekannte Option --help=ja."},
    {{"--ausgabe"}, "--ausgabe braucht einen Dateinamen."},
    {{"--ausgabe", ""}, "--ausgabe braucht einen Dateinamen."},
    {{"--ausgabe="}, "--ausgabe braucht einen Dateinamen."},
    {{"--email="}, "--email braucht eine E-Mail-Adresse."},
    {{"--mandant"}, "--mandant braucht eine Mandantennummer."},
    {{"--mandant=1", "--mandant", "2"}, "--mandant ist zweimal angegeben."},
    {{"--mandant=1", "--art"}, "--art braucht erbschaft oder schenkung."},
    {{"--mandant=1", "--schenkung="}, "--schenkung braucht eine Schenkungsnummer."},
    {{"--art=erbschaft", "--art=schenkung"}, "--art ist zweimal angegeben."},
    {{"--ausgabe=a", "--ausgabe"}, "--ausgabe ist zweimal angegeben."},
    {{"--odt", "a.odt", "--odt=b.odt"}, "--odt ist zweimal angegeben."},
    {{"--demo-schenkung", "--demo-schenkung"}, "--demo-schenkung ist zweimal angegeben."},
    {{"a.kvdb", "b.kvdb"}, "Nur eine Datenbank kann angegeben werden."},
    {{"--", "a.kvdb", "b.kvdb"}, "Zu viele Angaben."},
    {{"a.kvdb", "--", "b.kvdb"}, "Zu viele Angaben."},
};

class AuftragTest : public ::testing::TestWithParam<Fall> {};

KV_TEST_P(AuftragTest, LiestDieAufrufzeile) {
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
    EXPECT_EQ(a.m_Mandant, f.mandant);
    EXPECT_EQ(a.m_Art, f.art);
    EXPECT_EQ(a.m_Schenkung, f.schenkung);
}

KV_INSTANTIATE_TEST_SUITE_P(Faelle, AuftragTest, kvtest::ValuesIn(kFaelle));

// Every option the reading knows stands in the help, each on a line of its own.
TEST(AuftragHilfe, NenntJedeOption) {
    const std::string hilfe = kvjob::Hilfetext();
    for (const char* zeile : {"\n  --ausgabe DATEI   ", "\n  --pdf DATEI       ", "\n  --odt DATEI       ", "\n  --docx DATEI      ",
                              "\n  --email ADRESSEN  ", "\n  --mandant NUMMER  ", "\n  --art ART         ", "\n  --schenkung NR    ",
                              "\n  --demo-schenkung  ", "\n  --help            ", "\n  --version         "})
        EXPECT_NE(hilfe.find(zeile), std::string::npos) << zeile;
    EXPECT_EQ(hilfe.rfind("Aufruf: kvjob", 0), 0u);
}

// The options a text names: "--name" and "-x" where a word begins (after a blank, "[", "(" or "|").
std::set<std::string> GenannteOptionen(const std::string& text) {
    static const std::regex kOption(R"((?:^|[\s\[(|])(--?[a-z][a-z0-9-]*))");
    std::set<std::string> namen;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), kOption); it != std::sregex_iterator(); ++it) namen.insert((*it)[1]);
    return namen;
}

// Whether the reading takes `name` as an option (with a value where it needs one).
bool Gelesen(const std::string& name) {
    for (const std::vector<const char*>& args :
         {std::vector<const char*>{"kvjob", name.c_str()}, std::vector<const char*>{"kvjob", name.c_str(), "wert"}}) {
        kvjob::Auftrag a;
        std::string fehler;
        if (kvjob::LeseAuftrag(static_cast<int>(args.size()), args.data(), a, fehler)) return true;
        if (fehler.rfind("Unbekannte Option", 0) == 0) return false;
    }
    return true;  // known, refused only for what it was given
}

TEST(AuftragHilfe, OptionenUndHilfeSindDieselben) {
    const std::vector<std::string> bekannt = kvjob::Optionsnamen();
    ASSERT_FALSE(bekannt.empty());
    const std::set<std::string> genannt = GenannteOptionen(kvjob::Hilfetext());
    const std::set<std::string> inAufruf = GenannteOptionen(kvjob::Aufrufzeilen());
    for (const std::string& n : bekannt) {
        EXPECT_TRUE(Gelesen(n)) << n;
        EXPECT_TRUE(genannt.count(n)) << n << " fehlt in der Hilfe";
        // Each long name has its place in a call line; a short name is the other name of one.
        if (n.rfind("--", 0) == 0) {
            EXPECT_TRUE(inAufruf.count(n)) << n << " fehlt in den Aufrufzeilen";
        }
    }
    for (const std::string& n : genannt) {
        EXPECT_TRUE(Gelesen(n)) << n << " steht in der Hilfe, wird aber nicht gelesen";
        EXPECT_NE(std::find(bekannt.begin(), bekannt.end(), n), bekannt.end()) << n;
    }
    // Names near the known ones are not read.
    for (const char* n : {"--hilfe", "-v", "--pdfs", "--e-mail", "--demo"}) EXPECT_FALSE(Gelesen(n)) << n;
}

// The call lines as --help shows them: wrapped under "kvjob", an option that goes with another
// inside its brackets.
TEST(AuftragHilfe, Aufrufzeilen) {
    EXPECT_EQ(kvjob::Aufrufzeilen(),
              "Aufruf: kvjob [--ausgabe DATEI] [--pdf DATEI [--email ADRESSEN]] [--odt DATEI] [--docx DATEI]\n"
              "             [--mandant NUMMER [--art ART] [--schenkung NR]] [DATENBANK]\n"
              "       kvjob --demo-schenkung [--ausgabe DATEI] [--pdf DATEI [--email ADRESSEN]] [--odt DATEI]\n"
              "            [--docx DATEI]\n"
              "       kvjob --help | --version\n");
    EXPECT_EQ(kvjob::Hilfetext().rfind(kvjob::Aufrufzeilen(), 0), 0u);
}

// The program prints the help and, with every usage error (of the reading and of the checks
// after it), the same call lines.
TEST(AuftragHilfe, ProgrammZeigtUeberallDieselbenAufrufzeilen) {
    kvtest::TempDir tmp{"kvjobaufruf"};
    const std::string daten = tmp.Path() + "/daten";
    std::filesystem::create_directories(daten);
    const kvtest::Programmlauf hilfe = kvtest::Starte(KVJOB_PROGRAM, {"--help"}, daten, tmp.Path());
    EXPECT_EQ(hilfe.rc, 0);
    EXPECT_EQ(hilfe.out, kvjob::Hilfetext());
    struct Fehlaufruf {
        std::vector<std::string> args;
        std::string fehler;
    };
    const Fehlaufruf faelle[] = {
        {{"--gibtsnicht"}, "Unbekannte Option --gibtsnicht."},
        {{"--ausgabe"}, "--ausgabe braucht einen Dateinamen."},
        {{"--demo-schenkung", "a.kvdb"},
         "--demo-schenkung legt das Beispiel nur in der Standarddatenbank für Schenkungen an; keine DATENBANK angeben."},
    };
    for (const Fehlaufruf& f : faelle) {
        const kvtest::Programmlauf l = kvtest::Starte(KVJOB_PROGRAM, f.args, daten, tmp.Path());
        EXPECT_EQ(l.rc, 2) << f.fehler;
        EXPECT_EQ(l.err, kvjob::Aufruffehlertext(f.fehler));
        EXPECT_NE(l.err.find(kvjob::Aufrufzeilen()), std::string::npos) << l.err;
    }
    EXPECT_TRUE(std::filesystem::is_empty(daten)) << "a usage error makes no database";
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
