// What each cell kind takes from the user and shows: German amounts and numbers with the layout
// of their user attributes, choices by position, dates; a text the cell does not take is refused
// with a German message and the cell keeps its value.
#include <gtest/gtest.h>

#include "Tabellentest.h"
#include "gristel/GXGridCore.h"
#include "gristel/GXZelle.h"
#include "mfc/UiService.h"

namespace {

// One grid of one row: column 1 an amount (the list attributes 9, 0, ".,", 1, 5), column 2 a
// percentage (3 digits, 2 decimals, zero shown empty), column 3 a choice, column 4 a date.
class EinZeilenGitter : public ::testing::Test {
protected:
    void SetUp() override {
        UiService::Set(&m_Ui);
        m_Grid.Initialize();
        m_Grid.SetColCount(4);
        m_Grid.SetRowCount(1);
        m_Grid.SetStyleRange(CGXRange(1, 1, 1, 1), CGXStyle()
                                                       .SetControl(kGXCtrlZahl)
                                                       .SetUserAttribute(kGXAttrStellen, "9")
                                                       .SetUserAttribute(kGXAttrNachkomma, "0")
                                                       .SetUserAttribute(kGXAttrTrenner, ".,")
                                                       .SetUserAttribute(kGXAttrBetrag, "1")
                                                       .SetUserAttribute(kGXAttrNachkommaMax, "5")
                                                       .SetValue(7.5));
        m_Grid.SetStyleRange(CGXRange(1, 2, 1, 2), CGXStyle()
                                                       .SetControl(kGXCtrlZahl)
                                                       .SetUserAttribute(kGXAttrNullText, "")
                                                       .SetUserAttribute(kGXAttrStellen, "3")
                                                       .SetUserAttribute(kGXAttrNachkomma, "2")
                                                       .SetUserAttribute(kGXAttrTrenner, ".,")
                                                       .SetValue(7.5));
        m_Grid.SetStyleRange(CGXRange(1, 3, 1, 3),
                             CGXStyle().SetControl(kGXCtrlAuswahl).SetChoiceList("Meier, Anna\nMeier, Bert\nMeier, Bert\n").SetChoice(0));
        m_Grid.SetStyleRange(CGXRange(1, 4, 1, 4), CGXStyle().SetControl(kGXCtrlDatum).SetValue(PtDate(2000, 1, 1)));
    }
    void TearDown() override { UiService::Set(nullptr); }

    ScriptedUi m_Ui;
    CGXGridCore m_Grid;
};

struct EingabeFall {
    const char* name;
    ROWCOL col;
    const char* eingabe;
    bool angenommen;
    const char* gezeigt;  // shown afterwards (the old value when refused)
    const char* meldung;  // start of the warning when refused
};

// The old values: 7,50 (amount), 7,50 (percentage), "Meier, Anna", 01.01.2000.
const EingabeFall kEingaben[] = {
    {"BetragTausender", 1, "1.234,56", true, "1.234,56", ""},
    {"BetragEinCent", 1, "1234,5", true, "1.234,50", ""},
    {"BetragNegativ", 1, "-0,01", true, "-0,01", ""},
    {"BetragNurTausender", 1, "1.234", true, "1.234,00", ""},
    {"BetragPunktAlsKomma", 1, "1.5", false, "7,50", "Die Eingabe „1.5“ ist keine gültige Zahl."},
    {"BetragText", 1, "abc", false, "7,50", "Die Eingabe „abc“ ist keine gültige Zahl."},
    {"BetragLeer", 1, "", true, "", ""},
    {"BetragGroesster", 1, "999.999.999.999,99", true, "999.999.999.999,99", ""},
    {"BetragUeberBereich", 1, "1.000.000.000.000", false, "7,50", "Der eingegebene Betrag liegt außerhalb des erlaubten Bereichs."},
    {"BetragDreiNachkomma", 1, "12,345", false, "7,50", "Die Eingabe „12,345“ hat mehr als zwei Nachkommastellen."},
    {"ProzentVierStellen", 2, "33,3333", true, "33,3333", ""},
    {"ProzentGanz", 2, "5", true, "5,00", ""},
    {"ProzentNullLeer", 2, "0", true, "", ""},
    {"ProzentZuLang", 2, "1234", false, "7,50", "In diesem Feld sind Zahlen mit höchstens 3 Stellen vor und 6 Stellen nach"},
    {"AuswahlZweite", 3, "Meier, Bert", true, "Meier, Bert", ""},
    {"AuswahlLeer", 3, "", true, "", ""},
    {"AuswahlFremd", 3, "Xaver", false, "Meier, Anna", "Die Eingabe „Xaver“ steht nicht in der Auswahlliste."},
    {"DatumKurz", 4, "1.2.1950", true, "01.02.1950", ""},
    {"DatumUngueltig", 4, "31.02.2000", false, "01.01.2000", "Die Eingabe „31.02.2000“ ist kein gültiges Datum."},
    {"DatumLeer", 4, "", true, "", ""},
};
class EingabeTest : public EinZeilenGitter, public ::testing::WithParamInterface<EingabeFall> {};

KV_TEST_P(EingabeTest, TakesWhatTheKindAllowsAndKeepsTheOldValueOtherwise) {
    const EingabeFall& f = GetParam();
    EXPECT_EQ(m_Grid.StoreEditText(1, f.col, f.eingabe), f.angenommen);
    EXPECT_EQ(m_Grid.GetDisplayText(1, f.col), f.gezeigt);
    if (f.angenommen) {
        EXPECT_TRUE(m_Ui.m_Shown.empty());
        EXPECT_EQ(m_Grid.GetLastWarning(), "");
    } else {
        ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
        EXPECT_EQ(m_Ui.m_Shown[0].rfind(f.meldung, 0), 0u) << m_Ui.m_Shown[0];
        EXPECT_NE(m_Ui.m_Shown[0].find("Der gespeicherte Wert bleibt unverändert."), std::string::npos);
        EXPECT_EQ(m_Grid.GetLastWarning(), m_Ui.m_Shown[0]);
    }
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, EingabeTest, kvtest::ValuesIn(kEingaben), [](const auto& i) { return std::string(i.param.name); });

// A number cell whose field never holds a negative number (51055 "1") refuses one with the German
// message and keeps its value; 0 and positive numbers are taken.
TEST_F(EinZeilenGitter, NegativeRefusedWhereTheFieldIsNeverBelowZero) {
    m_Grid.SetStyleRange(CGXRange(1, 1, 1, 1), CGXStyle().SetUserAttribute(kGXAttrAbNull, "1"));
    const struct {
        const char* eingabe;
        bool angenommen;
        const char* gezeigt;
    } faelle[] = {{"-5", false, "7,50"}, {"-0,01", false, "7,50"}, {"0", true, "0,00"}, {"12,50", true, "12,50"}};
    for (const auto& f : faelle) {
        m_Ui.m_Shown.clear();
        EXPECT_EQ(m_Grid.StoreEditText(1, 1, f.eingabe), f.angenommen) << f.eingabe;
        EXPECT_EQ(m_Grid.GetDisplayText(1, 1), f.gezeigt) << f.eingabe;
        if (f.angenommen) {
            EXPECT_TRUE(m_Ui.m_Shown.empty()) << f.eingabe;
            continue;
        }
        ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
        EXPECT_EQ(m_Ui.m_Shown[0],
                  "Die Eingabe „" + std::string(f.eingabe) +
                      "“ ist negativ. In diesem Feld sind nur Beträge ab 0 erlaubt. Der gespeicherte Wert bleibt unverändert.");
    }
}

// Typed cents are kept exactly: the stored number is the typed one, not a value rounded for
// showing; a choice is stored as its position and an empty choice as -1.
TEST_F(EinZeilenGitter, StoresTheTypedValueItself) {
    struct Fall {
        ROWCOL col;
        const char* eingabe;
        double zahl;
        int wahl;
    } const faelle[] = {
        {1, "1.234,56", 1234.56, -1}, {1, "-0,01", -0.01, -1}, {2, "33,3333", 33.3333, -1}, {3, "Meier, Bert", 0, 1}, {3, "", 0, -1}};
    for (const Fall& f : faelle) {
        ASSERT_TRUE(m_Grid.StoreEditText(1, f.col, f.eingabe)) << f.eingabe;
        CGXStyle s;
        ASSERT_TRUE(m_Grid.GetStyleRowCol(1, f.col, s));
        if (f.col == 3) {
            EXPECT_EQ(s.GetValueType(), GXWertArt::Text);
            EXPECT_EQ(s.GetChoice(), f.wahl) << f.eingabe;
            EXPECT_EQ(s.GetValue(), std::to_string(f.wahl));
        } else {
            EXPECT_EQ(s.GetValueType(), GXWertArt::Zahl);
            EXPECT_EQ(s.GetDoubleValue(), f.zahl) << f.eingabe;
        }
    }
    // A choice by position: the second of two equal entries stays the second.
    ASSERT_TRUE(m_Grid.StoreChoice(1, 3, 2));
    CGXStyle s;
    m_Grid.GetStyleRowCol(1, 3, s);
    EXPECT_EQ(s.GetChoice(), 2);
    EXPECT_EQ(m_Grid.GetDisplayText(1, 3), "Meier, Bert");
    EXPECT_FALSE(m_Grid.StoreChoice(1, 3, 3));
    EXPECT_FALSE(m_Grid.StoreChoice(1, 1, 0));
}

// The choice-list lookup: exact finds the first equal entry, otherwise an entry that begins with
// the text (any case) counts; -1 when none.
TEST(ChoiceList, FindsThePositionOfTheEntry) {
    struct Fall {
        const char* gesucht;
        int exact;
        int pos;
        const char* gefunden;
    } const faelle[] = {{"Berta", 1, 1, "Berta"}, {"Bert", 1, -1, ""}, {"bert", 0, 1, "Berta"},
                        {"Anna", 1, 0, "Anna"},   {"", 1, -1, ""},     {"Zoe", 0, -1, ""}};
    for (const Fall& f : faelle) {
        std::string found = "x";
        EXPECT_EQ(CGXControl::FindStringInChoiceList(found, f.gesucht, "Anna\nBerta\nBerta\n", f.exact), f.pos) << f.gesucht;
        EXPECT_EQ(found, f.gefunden);
    }
}

// The layout of a number field comes from its user attributes; an amount is always two
// decimals within the amount range, whatever its digit count says.
TEST(ZahlLayout, ReadsTheUserAttributes) {
    struct Fall {
        const char* name;
        std::vector<std::pair<int, const char*>> attribute;
        double wert;
        const char* gezeigt;
    } const faelle[] = {
        {"ListenBetrag", {{51049, "9"}, {51050, "0"}, {51045, ".,"}, {51047, "1"}, {51048, "5"}}, 1234567.891, "1.234.567,89"},
        {"ListenBetragNull", {{51049, "9"}, {51050, "0"}, {51047, "1"}}, 0, "0,00"},
        {"Prozent", {{51054, ""}, {51049, "3"}, {51050, "2"}, {51045, ".,"}}, 12.5, "12,50"},
        {"ProzentNull", {{51054, ""}, {51049, "3"}, {51050, "2"}}, 0, ""},
        {"Zahl", {}, 2.125, "2,125"},
        {"ZahlOhneDezimalen", {{51048, "0"}}, 2.5, "3"},
    };
    for (const Fall& f : faelle) {
        CGXStyle s;
        s.SetControl(kGXCtrlZahl).SetValue(f.wert);
        for (const auto& [id, text] : f.attribute) s.SetUserAttribute(id, text);
        EXPECT_EQ(GXZeigeWert(s), f.gezeigt) << f.name;
    }
}

}  // namespace
