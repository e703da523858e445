// Amounts typed into a form: within the range that fits every real estate they are stored and
// shown back exactly as typed; beyond it they are refused and the stored value stays.
#include <gtest/gtest.h>

#include "Faelle.h"
#include "Tabellentest.h"
#include "ambrel/FormFile.h"
#include "benvar/CTBetrag.h"
#include "dervint/TDX.h"
#include "dervint/TDialog.h"
#include "mfc/UiService.h"

namespace {

// Types each amount into a small dialog and compares the message shown, the stored member and the
// text written back. BetragFormular ties two fields to two members in DoDataExchange, which
// UpdateData runs both ways: FALSE fills the fields from the members, TRUE reads them back. The
// table test runs each row against both fields, with a fresh dialog and a scripted UiService per
// pass. A last test checks the limit without a dialog.
class BetragFormular : public CTDialog {
public:
    BetragFormular() : CTDialog("", nullptr) {
        CNFormSpec spec;
        std::string error;
        EXPECT_TRUE(CNParseForm("form \"t\" 10 10\nitem 1 edit 0 0 1 1 \"Betrag\"\nitem 2 edit 0 0 1 1 \"BetragNull\"\n", spec, error))
            << error;
        LoadFormSpec(spec);
    }
    void DoDataExchange(CDataExchange* pDX) override {
        _TDX_Betrag(pDX, 1, m_Betrag, GetFormData(), this);
        _TDX_BetragNull(pDX, 2, m_Null, m_bGetippt, GetFormData(), this);
    }
    // No accepted row expects 7, so a member still at 7 shows that a refused entry was not stored.
    double m_Betrag = 7, m_Null = 7;
    bool m_bGetippt = false;
};

struct BetragEingabe {
    const char* name;
    const char* getippt;
    bool angenommen;
    double wert;  // stored when accepted
};

class BetragBereichTest : public ::testing::TestWithParam<BetragEingabe> {};

KV_TEST_P(BetragBereichTest, GrosseBetraege) {
    const BetragEingabe& c = GetParam();
    for (int id : {1, 2}) {
        ScriptedUi ui;
        UiService::Set(&ui);
        BetragFormular f;
        // Gives both fields a valid 7 first; UpdateData(TRUE) reads both, so only the typed one
        // can be refused.
        f.UpdateData(FALSE);
        f.SetFormItemText(id, c.getippt);
        EXPECT_EQ(static_cast<bool>(f.UpdateData(TRUE)), c.angenommen) << "Feld " << id;
        // ui is local to the pass, so it is deregistered before a failing ASSERT below can return
        // and leave a pointer to it behind.
        UiService::Set(nullptr);
        if (c.angenommen) {
            EXPECT_TRUE(ui.m_Shown.empty()) << "Feld " << id;
        } else {
            // The user is told why, with the field's limit, once.
            ASSERT_EQ(ui.m_Shown.size(), 1u) << "Feld " << id;
            EXPECT_EQ(ui.m_Shown[0],
                      "Der eingegebene Betrag liegt außerhalb des erlaubten Bereichs. In diesem Feld sind Beträge von "
                      "-999.999.999.999,99 bis 999.999.999.999,99 erlaubt. Der gespeicherte Wert bleibt unverändert.");
            EXPECT_EQ(ui.m_Styles[0], static_cast<unsigned>(MB_OK | MB_ICONWARNING));
        }
        const double gespeichert = id == 1 ? f.m_Betrag : f.m_Null;
        EXPECT_DOUBLE_EQ(gespeichert, c.angenommen ? c.wert : 7.0) << "Feld " << id;
        if (c.angenommen) {
            f.UpdateData(FALSE);
            EXPECT_EQ(f.GetFormItemText(id), c.getippt) << "shown back as typed";
        }
    }
}

KV_INSTANTIATE_TEST_SUITE_P(Faelle, BetragBereichTest,
                            kvtest::Values(BetragEingabe{"Hoechstbetrag", "999.999.999.999,99", true, 999999999999.99},
                                           BetragEingabe{"NegativerHoechstbetrag", "-999.999.999.999,99", true, -999999999999.99},
                                           BetragEingabe{"EinCentDarueber", "1.000.000.000.000,00", false, 0},
                                           BetragEingabe{"Riesig", "99999999999999999999", false, 0},
                                           BetragEingabe{"NegativRiesig", "-5.000.000.000.000,00", false, 0}),
                            [](const auto& info) { return std::string(info.param.name); });

TEST(BetragBereich, Grenzen) {
    EXPECT_TRUE(IstBetragImBereich(kBetragMax));
    EXPECT_TRUE(IstBetragImBereich(-kBetragMax));
    EXPECT_FALSE(IstBetragImBereich(1e12));
    // 0.0 / 0.0 is NaN, for which < and > are both false; a check that only looks for values
    // beyond a limit would let it through.
    EXPECT_FALSE(IstBetragImBereich(0.0 / 0.0));
}

}  // namespace
