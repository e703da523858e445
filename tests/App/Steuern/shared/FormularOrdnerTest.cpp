// The form files where the program reads them: each module's form folder is "ERB" beside its own
// library, every form a source file names ("*NAME.RRC") loads from there, every form file of the
// sources is there as it is in the sources, and an installation lays out the same files beside
// the installed modules.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "ERBMainApp.h"
#include "Programmlauf.h"
#include "SchenkMainApp.h"
#include "TempDir.h"
#include "ambrel/FormBase.h"
#include "ambrel/FormFile.h"

namespace {
namespace fs = std::filesystem;

std::string Lies(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::string Gross(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Every "*NAME.RRC" written in the code of the program (modules, layers, host), with one file
// that names it.
std::map<std::string, std::string> GenannteFormulare() {
    const std::regex muster(R"re("\*([A-Za-z0-9_]+\.[Rr][Rr][Cc])")re");
    std::map<std::string, std::string> namen;
    for (const char* teil : {"App", "platform", "host", "db"}) {
        for (const auto& e : fs::recursive_directory_iterator(fs::path(KV_SOURCE_DIR) / teil)) {
            const std::string ext = e.path().extension().string();
            if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            std::istringstream text(Lies(e.path()));
            for (std::string zeile; std::getline(text, zeile);) {
                // What a comment names is an example, not a form the program opens.
                const std::string code = zeile.substr(0, zeile.find("//"));
                for (std::sregex_iterator it(code.begin(), code.end(), muster), end; it != end; ++it)
                    namen.emplace((*it)[1].str(), fs::relative(e.path(), KV_SOURCE_DIR).string());
            }
        }
    }
    return namen;
}

// The form files of the sources: the modules' own, the gift dialogs' and the shared ones.
std::vector<fs::path> FormularQuellen() {
    std::vector<fs::path> dateien;
    for (const char* ordner :
         {"App/Steuern/Erb/forms", "App/Steuern/Snk/forms", "App/Steuern/Snk/dialogs/forms", "App/Steuern/shared/forms"})
        for (const auto& e : fs::directory_iterator(fs::path(KV_SOURCE_DIR) / ordner))
            if (e.path().extension() == ".RRC") dateien.push_back(e.path());
    return dateien;
}

TEST(FormularOrdner, BothModulesReadTheFolderBesideTheirLibrary) {
    const fs::path erb = ERBMainApp::GetFormularOrdner();
    const fs::path snk = SchenkMainApp::GetFormularOrdner();
    EXPECT_EQ(erb.filename(), "ERB");
    EXPECT_TRUE(fs::exists(erb.parent_path() / "libQuem.so")) << erb;
    EXPECT_TRUE(fs::exists(snk.parent_path() / "libPalvorn.so")) << snk;
    EXPECT_EQ(fs::canonical(erb), fs::canonical(snk));
}

// The fault this guards against: the gift dialogs' forms were built but never put where the
// module reads its forms, and every test read them from a copy of its own.
TEST(FormularOrdner, EveryFormTheSourcesNameLoadsFromTheModulesFolder) {
    const auto namen = GenannteFormulare();
    ASSERT_GT(namen.size(), 50u);
    for (const std::string& ordner : {ERBMainApp::GetFormularOrdner(), SchenkMainApp::GetFormularOrdner()}) {
        CNSetFormFolder(ordner);
        for (const auto& [name, quelle] : namen) {
            CNFormBase form;
            EXPECT_TRUE(form.LoadForm("*" + name)) << name << " (genannt in " << quelle << "): " << form.GetFormError();
        }
    }
    CNSetFormFolder("");
}

TEST(FormularOrdner, EveryFormFileOfTheSourcesIsInTheFolderAsWritten) {
    const fs::path ordner = ERBMainApp::GetFormularOrdner();
    std::set<std::string> gross;
    for (const fs::path& quelle : FormularQuellen()) {
        EXPECT_TRUE(gross.insert(Gross(quelle.filename().string())).second) << "zwei Formulare gleichen Namens: " << quelle;
        const fs::path kopie = ordner / quelle.filename();
        ASSERT_TRUE(fs::exists(kopie)) << kopie;
        EXPECT_EQ(Lies(kopie), Lies(quelle)) << kopie;
    }
}

// An installation puts every form file into "ERB" beside the installed module libraries, the
// folder the modules then read.
TEST(FormularOrdner, AnInstallationHoldsEveryFormBesideTheModules) {
    kvtest::TempDir tmp("formulare");
    const auto lauf =
        kvtest::Starte(KV_CMAKE, {"--install", KV_BINARY_DIR, "--component", "Formulare", "--prefix", tmp.Path()}, tmp.Path(), tmp.Path());
    ASSERT_EQ(lauf.rc, 0) << lauf.err;
    const fs::path installiert = fs::path(tmp.Path()) / "lib/varnel/ERB";
    std::set<std::string> da;
    // The folder also holds the explanations' templates in a folder of their own (Vorlagen).
    for (const auto& e : fs::directory_iterator(installiert))
        if (e.is_regular_file()) da.insert(e.path().filename().string());
    EXPECT_TRUE(fs::is_regular_file(installiert / "Vorlagen" / "ToERBE.odt"));
    std::set<std::string> soll;
    for (const fs::path& quelle : FormularQuellen()) soll.insert(quelle.filename().string());
    EXPECT_EQ(da, soll);
}

}  // namespace
