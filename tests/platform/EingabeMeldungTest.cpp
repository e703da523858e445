// Text that is no number, a whole number beyond what the field holds, or no calendar date is
// refused with a German message that says what the field takes; the stored value stays, and a
// valid entry is taken without a message.
#include <gtest/gtest.h>

#include "Faelle.h"
#include "Tabellentest.h"
#include "ambrel/FormFile.h"
#include "dervint/TDX.h"
#include "dervint/TDialog.h"
#include "mfc/UiService.h"

namespace {

// Puts one text into one field of a five-field dialog, reads the dialog back and compares the
// outcome and the exact wording shown. ZahlFormular links each field to a member of a different
// type, and that type decides which entries fit. Each row names a field, a text and the first part
// of the expected message. The scripted UiService collects what is shown, so a row can check that
// exactly one message came, or none.
class ZahlFormular : public CTDialog {
public:
    ZahlFormular() : CTDialog("", nullptr) {
        CNFormSpec spec;
        std::string error;
        EXPECT_TRUE(
            CNParseForm("form \"t\" 10 10\nitem 1 edit 0 0 1 1 \"Betrag\"\nitem 2 edit 0 0 1 1 \"Kurz\"\n"
                        "item 3 edit 0 0 1 1 \"Ganz\"\nitem 4 edit 0 0 1 1 \"Wort\"\nitem 5 edit 0 0 1 1 \"Datum\"\n",
                        spec, error))
            << error;
        LoadFormSpec(spec);
    }
    void DoDataExchange(CDataExchange* pDX) override {
        _TDX_Betrag(pDX, 1, m_Betrag, GetFormData(), this);
        // The three whole-number fields use the same call and differ in the member's type, so
        // changing a type below changes the limits the rows expect: short ends at 32.767, unsigned
        // short at 65.535.
        _TDX_Integer(pDX, 2, m_Kurz, GetFormData(), this);
        _TDX_Integer(pDX, 3, m_Ganz, GetFormData(), this);
        _TDX_Integer(pDX, 4, m_Wort, GetFormData(), this);
        _TDX_Datum(pDX, 5, m_Datum, GetFormData(), this);
    }
    double m_Betrag = 7;
    short m_Kurz = 7;
    int m_Ganz = 7;
    unsigned short m_Wort = 7;
    PtDate m_Datum{2020, 1, 1};
};

// Closes each refusal; the leading space separates it from the row's own sentence when the two are
// joined.
const char* const kBleibt = " Der gespeicherte Wert bleibt unverändert.";

struct Eingabe {
    const char* name;
    int feld;
    const char* getippt;
    std::string meldung;  // empty: accepted
};

class EingabeMeldungTest : public ::testing::TestWithParam<Eingabe> {};

KV_TEST_P(EingabeMeldungTest, RefusedWithGermanMessage) {
    const Eingabe& c = GetParam();
    ScriptedUi ui;
    UiService::Set(&ui);
    ZahlFormular f;
    // Writes valid starting values into all five fields, because UpdateData(TRUE) exchanges them
    // all and only the typed one may cause a refusal.
    f.UpdateData(FALSE);
    f.SetFormItemText(c.feld, c.getippt);
    const bool angenommen = f.UpdateData(TRUE);
    // Done before the checks, since a failing ASSERT_EQ returns at once and ui ends with the
    // function.
    UiService::Set(nullptr);
    EXPECT_EQ(angenommen, c.meldung.empty());
    if (c.meldung.empty()) {
        EXPECT_TRUE(ui.m_Shown.empty());
        return;
    }
    ASSERT_EQ(ui.m_Shown.size(), 1u);
    EXPECT_EQ(ui.m_Shown[0], c.meldung + kBleibt);
    EXPECT_EQ(ui.m_Styles[0], static_cast<unsigned>(MB_OK | MB_ICONWARNING));
    // All five members are compared, not just the one typed into, so a refusal that altered a
    // neighbouring value would also show.
    EXPECT_DOUBLE_EQ(f.m_Betrag, 7);
    EXPECT_EQ(f.m_Kurz, 7);
    EXPECT_EQ(f.m_Ganz, 7);
    EXPECT_EQ(f.m_Wort, 7);
    EXPECT_EQ(f.m_Datum, PtDate(2020, 1, 1));
}

// 32.768 is one above the largest short, while -32.768 is its smallest value and passes. The long
// text has 43 characters and is quoted with its first 40 and an ellipsis. 31.02.2023 has the right
// shape but names no real day; 29.02.2024 does, as 2024 is a leap year.
KV_INSTANTIATE_TEST_SUITE_P(
    Faelle, EingabeMeldungTest,
    kvtest::Values(
        Eingabe{"BetragMitBuchstaben", 1, "12a",
                "Die Eingabe „12a“ ist keine gültige Zahl. Bitte geben Sie eine Zahl ein, zum Beispiel 1.234,56."},
        Eingabe{"BetragFalschGruppiert", 1, "1.23,4",
                "Die Eingabe „1.23,4“ ist keine gültige Zahl. Bitte geben Sie eine Zahl ein, zum Beispiel 1.234,56."},
        Eingabe{
            "LangeEingabeGekuerzt", 3, "abcdefghijabcdefghijabcdefghijabcdefghijXYZ",
            "Die Eingabe „abcdefghijabcdefghijabcdefghijabcdefghij…“ ist keine gültige Zahl. Bitte geben Sie eine Zahl ein, zum Beispiel "
            "1.234,56."},
        Eingabe{"KurzeZahlZuGross", 2, "32.768", "In diesem Feld sind nur ganze Zahlen von -32.768 bis 32.767 erlaubt."},
        Eingabe{"KurzeZahlGrenze", 2, "-32.768", ""},
        Eingabe{"GanzeZahlMitKomma", 3, "1,5", "In diesem Feld sind nur ganze Zahlen von -2.147.483.648 bis 2.147.483.647 erlaubt."},
        Eingabe{"GanzeZahlZuGross", 3, "2147483648", "In diesem Feld sind nur ganze Zahlen von -2.147.483.648 bis 2.147.483.647 erlaubt."},
        Eingabe{"WortNegativ", 4, "-1", "In diesem Feld sind nur ganze Zahlen von 0 bis 65.535 erlaubt."},
        Eingabe{"WortGrenze", 4, "65535", ""},
        Eingabe{"KeinKalendertag", 5, "31.02.2023",
                "Die Eingabe „31.02.2023“ ist kein gültiges Datum. Bitte geben Sie das Datum als TT.MM.JJJJ ein, zum Beispiel 31.12.2008."},
        Eingabe{"DatumGueltig", 5, "29.02.2024", ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
