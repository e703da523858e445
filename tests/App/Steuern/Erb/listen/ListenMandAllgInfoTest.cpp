// The general client information of the module's documents and the explanations document's
// client header: project line, address, office and file reference as entered, client number,
// and the document written through the computation's export.
#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>

#include "ListenFixture.h"
#include "QuemMandAllgInfo.h"
#include "QuemWWViewZusatz.h"
#include "Tabellentest.h"

namespace {

// One row per combination of filled and empty parts. The street, office, file reference and form
// date are the same for every row and are set in the test body.
struct InfoFall {
    const char* name;
    const char* bez1;
    const char* bez2;
    const char* plz;
    const char* ort;
    const char* projekt;  // expected: ", " only when both designations are there
    const char* plzOrt;   // expected: one blank only when both are there
};

// Joins the ListenTest fixture with the parameter interface, because these cases need the
// fixture's application, client and alternative and not just a parameter.
class MandAllgInfoTest : public ListenTest, public ::testing::WithParamInterface<InfoFall> {};

// The two designations are set on the project year and the address and office data on the
// alternative, so the result shows that both sources are read.
KV_TEST_P(MandAllgInfoTest, FilledFromClientYearAndAlternative) {
    const InfoFall& f = GetParam();
    MandantenProjektVj* vj = m_pApp->GetMandantenProjektVj();
    ASSERT_NE(vj, nullptr);
    vj->Setm_MandantName(f.bez1);
    vj->Setm_TitelVorname(f.bez2);
    m_pAlt->m_PLZ = f.plz;
    m_pAlt->m_Ort = f.ort;
    m_pAlt->m_StrasseHausNr = "Ring 2";
    m_pAlt->m_Finanzamt = "Kusel";
    m_pAlt->m_Aktenzeichen = "12/3";
    m_pAlt->m_FormularDatum.m_Text = "01.07.2024";
    MandAllgInfo info;
    ASSERT_EQ(GetMandAllgInfo(&info, m_pApp->GetMandant(), m_pAlt, vj), 0);
    EXPECT_EQ(info.m_Projekt, f.projekt);
    EXPECT_EQ(info.m_PLZOrt, f.plzOrt);
    EXPECT_EQ(info.m_StrasseHausNr, "Ring 2");
    EXPECT_EQ(info.m_Finanzamt, "Kusel");
    EXPECT_EQ(info.m_Aktenzeichen, "12/3");
    EXPECT_EQ(info.m_FormularDatum, "01.07.2024");
    EXPECT_EQ(info.m_nMandantenNr, 4711u);
    EXPECT_EQ(info.m_Steuerart, "Erbschaftsteuer");
    EXPECT_EQ(info.m_nSteuerartNr, 0);
    // The test sets neither this letter nor the number below; both have to come from
    // GetMandAllgInfo itself.
    EXPECT_EQ(info.m_Kennbuchstabe, 'R');
    EXPECT_EQ(info.m_nKennzahl, 8);
    EXPECT_EQ(info.m_Zusatz, "");
}

// With "Muster" and "Erika" the line is "Muster, Erika"; if either is empty, the other stands
// alone without a comma. Postcode and town follow the same pattern with a blank.
KV_INSTANTIATE_TEST_SUITE_P(Faelle, MandAllgInfoTest,
                            kvtest::Values(InfoFall{"Beide", "Muster", "Erika", "67657", "Kusel", "Muster, Erika", "67657 Kusel"},
                                           // the list header would print ", Erika" here
                                           InfoFall{"ErsteLeer", "", "Erika", "", "Kusel", "Erika", "Kusel"},
                                           InfoFall{"ZweiteLeer", "Muster", "", "67657", "", "Muster", "67657"}),
                            [](const auto& i) { return std::string(i.param.name); });

// A missing argument writes nothing.
TEST_F(ListenTest, MandAllgInfoWithoutAnArgumentWritesNothing) {
    MandantenProjektVj* vj = m_pApp->GetMandantenProjektVj();
    Mandant* m = m_pApp->GetMandant();
    MandAllgInfo info;
    // A marker value: it would be lost if a refused call cleared or partly filled the structure.
    info.m_Projekt = "unberührt";
    EXPECT_EQ(GetMandAllgInfo(nullptr, m, m_pAlt, vj), -1);
    EXPECT_EQ(GetMandAllgInfo(&info, nullptr, m_pAlt, vj), -1);
    EXPECT_EQ(GetMandAllgInfo(&info, m, nullptr, vj), -1);
    EXPECT_EQ(GetMandAllgInfo(&info, m, m_pAlt, nullptr), -1);
    EXPECT_EQ(info.m_Projekt, "unberührt");
    EXPECT_EQ(info.m_Kennbuchstabe, 0);
}

// Returns the unpacked bytes of one part of a zip archive. On failure it returns a marker that
// contains none of the texts searched for, so the caller's search fails instead of passing
// unnoticed.
std::string Inhalt(const std::string& datei, const char* teil) {
    int code = 0;
    // ZIP_CHECKCONS adds libzip's stricter consistency checks, so an archive with contradictory
    // headers does not open.
    zip_t* z = zip_open(datei.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!z) return "<kein zip>";
    std::string daten = "<fehlt>";
    zip_stat_t st;
    if (zip_stat(z, teil, 0, &st) == 0)
        if (zip_file_t* f = zip_fopen(z, teil, 0)) {
            // zip_fread writes into an existing buffer, so the string first gets the unpacked size
            // that zip_stat reported.
            daten.assign(st.size, '\0');
            zip_fread(f, daten.data(), st.size);
            zip_fclose(f);
        }
    zip_close(z);
    return daten;
}

// The explanations document carries the client header of the export, in both formats; a bad
// target leaves nothing and says why.
TEST_F(ListenTest, ExplanationsDocumentHasTheClientHeader) {
    MandAllgInfo info;
    info.m_Projekt = "Muster, Erika";
    info.m_StrasseHausNr = "Ring 2";
    info.m_PLZOrt = "67657 Kusel";
    info.m_FormularDatum = "01.07.2024";
    info.m_Finanzamt = "Kusel";
    info.m_Aktenzeichen = "12/3";
    info.m_nMandantenNr = 4711;
    // Both formats are zip packages; the second member names the part that holds the body text.
    const struct {
        const char* datei;
        const char* teil;
    } formate[] = {{"erl.odt", "content.xml"}, {"erl.docx", "word/document.xml"}};
    for (const auto& f : formate) {
        const std::string datei = m_Dir + "/" + f.datei;
        CQuemWWViewZusatz view(datei);
        ASSERT_EQ(view.PrintKopfzeile(info), 0) << view.GetFehler();
        const std::string x = Inhalt(datei, f.teil);
        // The search runs over the raw XML, so each label and its value must stand together
        // without markup between them. The file reference appears here under the label
        // "Steuernummer".
        for (const char* text : {"Erläuterungen", "Muster, Erika", "Ring 2", "67657 Kusel", "Finanzamt: Kusel", "Steuernummer: 12/3",
                                 "Mandant: 4711", "Datum: 01.07.2024"})
            EXPECT_NE(x.find(text), std::string::npos) << f.datei << ": " << text;
    }
    // The test does not create the folder "fehlt", so the document has no place to be written.
    const std::string falsch = m_Dir + "/fehlt/erl.odt";
    CQuemWWViewZusatz view(falsch);
    EXPECT_EQ(view.PrintKopfzeile(info), 1);
    EXPECT_NE(view.GetFehler().find("Ordner"), std::string::npos) << view.GetFehler();
    EXPECT_FALSE(std::filesystem::exists(falsch));
}

}  // namespace
