// The header of the shared document export speaks the module's words only: without them it names
// neither tax nor case, and each module's labels stand where it puts them.
#include <gtest/gtest.h>
#include <zip.h>

#include <string>
#include <vector>

#include "SteuerDokument.h"
#include "Tabellentest.h"
#include "TempDir.h"
#include "dervint/TDataList.h"

namespace {

// One set of labels and the lines the header must make of it; an empty m_Zeilen means no case line
// at all.
struct KopfWorteFall {
    const char* m_Was;
    std::string m_Titel, m_NamenLabel, m_StichtagLabel;
    std::vector<std::string> m_Zeilen;  // the case lines of a printed list
};

class KopfWorte : public ::testing::TestWithParam<KopfWorteFall> {
protected:
    // Names and date are filled in for each row, so a case line can only be missing because its
    // label is empty: the gift's row has no name label and expects the date line alone.
    SteuerDokumentKopf Kopf() const {
        SteuerDokumentKopf k;
        k.m_Name1 = "Muster";
        k.m_Name2 = "Anna";
        k.m_Stichtag = "05.05.2005";
        k.m_Titel = GetParam().m_Titel;
        k.m_NamenLabel = GetParam().m_NamenLabel;
        k.m_StichtagLabel = GetParam().m_StichtagLabel;
        return k;
    }
};

// The content of the written document (.odt: content.xml).
std::string DokumentInhalt(const std::string& datei) {
    int code = 0;
    zip_t* z = zip_open(datei.c_str(), ZIP_RDONLY, &code);
    if (!z) return "<nicht lesbar>";
    std::string inhalt;
    zip_stat_t st;
    if (zip_stat(z, "content.xml", 0, &st) == 0)
        if (zip_file_t* f = zip_fopen(z, "content.xml", 0)) {
            // zip_fread writes raw bytes and cannot grow the string, so it needs its full size
            // first.
            inhalt.resize(st.size);
            zip_fread(f, inhalt.data(), st.size);
            zip_fclose(f);
        }
    zip_close(z);
    return inhalt;
}

KV_TEST_P(KopfWorte, CaseLinesAndTitleAreTheModulesWords) {
    const KopfWorteFall& f = GetParam();
    EXPECT_EQ(SteuerKopfAngaben(Kopf(), false), f.m_Zeilen) << f.m_Was;

    kvtest::TempDir dir("kopfworte");
    const std::string datei = dir.Path() + "/berechnung.odt";
    // The list is empty, so no entry can bring in one of the words checked below.
    ASSERT_EQ(SteuerSchreibeDokument(TDataList(), false, Kopf(), datei), 0) << f.m_Was;
    const std::string inhalt = DokumentInhalt(datei);
    // Guards the checks for absent words, which would also pass on empty content.
    EXPECT_NE(inhalt.find("Muster"), std::string::npos) << f.m_Was;
    for (const char* wort : {"Erbschaftsteuer", "Schenkungsteuer", "Erblasser", "Todestag", "Schenkung"}) {
        // The name label is left out here, so "Erblasser" must be absent from the document even in
        // the inheritance's row, whose printed lines carry it.
        const bool vomModul = f.m_Titel.find(wort) != std::string::npos || f.m_StichtagLabel.find(wort) != std::string::npos;
        EXPECT_EQ(inhalt.find(wort) != std::string::npos, vomModul) << f.m_Was << ": " << wort;
    }
}

KV_INSTANTIATE_TEST_SUITE_P(
    Dokument, KopfWorte,
    kvtest::Values(KopfWorteFall{"no words of a module", "", "", "", {}},
                   KopfWorteFall{"the inheritance's words",
                                 "Erbschaftsteuerberechnung",
                                 "Erblasser",
                                 "Todestag",
                                 {"Erblasser: Muster, Anna", "Todestag: 05.05.2005"}},
                   KopfWorteFall{
                       "the gift's words", "Schenkungsteuerberechnung", "", "Tag der Schenkung", {"Tag der Schenkung: 05.05.2005"}}));

}  // namespace
