// A per-acquirer list printed without an acquirer (entry -1): the user chooses one of the
// acquirers by name; cancelled or without acquirers nothing is printed.
#include <gtest/gtest.h>

#include <filesystem>

#include "ERBSNKAktie.h"
#include "ListenFixture.h"
#include "QuemErwerberWahl.h"
#include "Tabellentest.h"

namespace {

// Prints list 26 with entry -1 and scripts the dialog that picks the acquirer. A case puts the
// dialog's end code into m_ModalResults and its row into g_nZeile, which WaehleZeile passes on
// while the dialog runs. Both must be set before Drucke, whose result code, file and text are then
// checked.
int g_nZeile = 0;
void WaehleZeile(CModalTarget& t) {
    // Any other modal target fails the cast and is left as it is.
    if (auto* w = dynamic_cast<QuemErwerberWahl*>(&t)) w->SetAuswahl(g_nZeile);
}

class ErwerberWahl : public ListenTest {
protected:
    // One item each, under different names, so the printed text shows whose list it is.
    void ZweiErwerber() {
        ERBErben* kern = quemcalc::NeuerErwerber(*m_pAlt, "Kern", "Ida", 1, 2, 0);
        ERBErben* roth = quemcalc::NeuerErwerber(*m_pAlt, "Roth", "", 1, 2, 0);
        Neu<ERBSNKAktie>(kern->m_objSetERBErbfallkosten)->m_Name = "Notar";
        Neu<ERBSNKAktie>(roth->m_objSetERBErbfallkosten)->m_Name = "Gutachten";
    }
};

struct WahlFall {
    const char* name;
    int ergebnis;  // the dialog's end code
    int zeile;     // the row selected
    const char* gedruckt;
    const char* nicht;
};

class ErwerberWahlFaelle : public ErwerberWahl, public ::testing::WithParamInterface<WahlFall> {};

KV_TEST_P(ErwerberWahlFaelle, PrintsTheChosenAcquirersList) {
    const WahlFall& f = GetParam();
    ZweiErwerber();
    m_Ui.m_ModalResults = {f.ergebnis};
    g_nZeile = f.zeile;
    m_Ui.m_OnModal = &WaehleZeile;
    const size_t vorher = m_Ui.m_Dialogs.size();
    // Starts at Fehler, so Nichts or Gedruckt can only come from Drucke.
    quemdruck::Druck d = quemdruck::Druck::Fehler;
    const std::string text = Drucke(26, -1, &d);
    m_Ui.m_OnModal = nullptr;
    ASSERT_EQ(m_Ui.m_Dialogs.size(), vorher + 1);
    // An empty text marks the case that prints nothing. It returns here because find("") would
    // match at position 0.
    if (!*f.gedruckt) {
        EXPECT_EQ(d, quemdruck::Druck::Nichts);
        EXPECT_FALSE(std::filesystem::exists(m_LetztePdf));
        return;
    }
    EXPECT_EQ(d, quemdruck::Druck::Gedruckt);
    EXPECT_NE(text.find(f.gedruckt), std::string::npos) << text;
    EXPECT_EQ(text.find(f.nicht), std::string::npos) << text;
}

// Row -1 with IDOK falls back to the first acquirer, Kern, hence "Notar".
KV_INSTANTIATE_TEST_SUITE_P(Faelle, ErwerberWahlFaelle,
                            kvtest::Values(WahlFall{"Zweiter", IDOK, 1, "Gutachten", "Notar"},
                                           WahlFall{"KeineZeileIstDerErste", IDOK, -1, "Notar", "Gutachten"},
                                           WahlFall{"Abgebrochen", IDCANCEL, 1, "", ""}),
                            [](const auto& i) { return std::string(i.param.name); });

TEST_F(ErwerberWahl, NamesInSetOrderAndNoDialogWithoutAcquirers) {
    quemdruck::Druck d = quemdruck::Druck::Fehler;
    const size_t vorher = m_Ui.m_Dialogs.size();
    Drucke(26, -1, &d);
    EXPECT_EQ(d, quemdruck::Druck::Nichts);
    EXPECT_EQ(m_Ui.m_Dialogs.size(), vorher);
    ZweiErwerber();
    // Built without being shown; Roth has no first name and so gets no comma.
    const QuemErwerberWahl wahl(m_pAlt);
    EXPECT_EQ(wahl.GetNamen(), (std::vector<std::string>{"Kern, Ida", "Roth"}));
}

}  // namespace
