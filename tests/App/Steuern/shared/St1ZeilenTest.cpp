// The driver of the main return's page tables: showing runs every row of the form version (a
// counted pair is marked by its list and made read-only, a row shown from the annexes gets the
// form version); saving writes the typed rows only, never a disabled field, always a yes/no
// pair, and never a row of the other form version or one that is shown only.
#include <gtest/gtest.h>

#include "St1Zeilen.h"
#include "Tabellentest.h"
#include "ambrel/FormFile.h"
#include "mfc/UiService.h"

namespace {

enum Id { kBetrag = 1, kText = 2, kJa = 3, kNein = 4, kNeu = 5, kListeJa = 6, kListeNein = 7, kAnlage = 8, kWortJa = 9, kWortNein = 10 };

// A list of the record: only its number of entries counts here.
struct Liste {
    int m_nAnzahl = 0;
    int GetNum() const { return m_nAnzahl; }
};

struct Satz {
    double m_Betrag = 12.5;
    PtString m_Text = "Notiz";
    int m_Wort = 1;  // 1 ja, 16 nein
    PtString m_Neu = "nur 2012";
    Liste m_Liste;
    int m_P25 = 16;  // changed by its boxes' clicks only
};

class Seite : public CSteuerFormView {
public:
    Seite() {
        CNFormSpec spec;
        std::string error;
        EXPECT_TRUE(
            CNParseForm("form \"t\" 10 10\nitem 1 edit 0 0 1 1 \"Betrag\"\nitem 2 edit 0 0 1 1 \"Text\"\n"
                        "item 3 check 0 0 1 1 \"ja\"\nitem 4 check 0 0 1 1 \"nein\"\nitem 5 edit 0 0 1 1 \"Neu\"\n"
                        "item 6 check 0 0 1 1 \"ja\"\nitem 7 check 0 0 1 1 \"nein\"\nitem 8 edit 0 0 1 1 \"Anlage\"\n"
                        "item 9 check 0 0 1 1 \"ja\"\nitem 10 check 0 0 1 1 \"nein\"\n",
                        spec, error))
            << error;
        LoadFormSpec(spec);
    }
    void ZeigeAnlage(Satz&, bool neu) {
        ++m_nGezeigt;
        SetFormItemText(kAnlage, neu ? "2012" : "älter");
    }
    int m_nGezeigt = 0;
};

using V = Seite;
const st1zeilen::Zeile<V, Satz> kSeite[] = {
    st1zeilen::Betrag<V, Satz>(kBetrag, &Satz::m_Betrag),
    st1zeilen::Text<V, Satz>(kText, &Satz::m_Text),
    st1zeilen::Gebunden<V, Satz>(Bindung::JaNein<Satz>(kJa, kNein, &Satz::m_Wort)),
    st1zeilen::Text<V, Satz>(kNeu, &Satz::m_Neu).NurNeu(),
    st1zeilen::Anzahl<V, Satz>(kListeJa, kListeNein, &Satz::m_Liste, "aus der Liste"),
    st1zeilen::AusAnlage<V, Satz>(&V::ZeigeAnlage),
    st1zeilen::JaNeinZeigen<V, Satz>(kWortJa, kWortNein, &Satz::m_P25),
};

void Zeige(Seite& s, Satz& satz, bool neu) {
    CDataExchange dx(&s, FALSE);
    st1zeilen::Tausche<V, Satz>(&dx, s, kSeite, satz, neu);
}

// Saves what the page shows; true when the exchange took it.
bool Speichere(Seite& s, Satz& satz, bool neu) {
    CDataExchange dx(&s, TRUE);
    st1zeilen::Tausche<V, Satz>(&dx, s, kSeite, satz, neu);
    return !dx.m_bFailed && dx.Commit();
}

struct Anzeige {
    const char* name;
    bool neu;
    int eintraege;        // entries of the list
    const char* neuText;  // what the 2012-only field shows
    int listeJa, listeNein;
    const char* anlage;
};
const Anzeige kAnzeigen[] = {
    {"AeltereFormLeereListe", false, 0, "", 0, 1, "älter"},
    {"AeltereFormVolleListe", false, 2, "", 1, 0, "älter"},
    {"Form2012EinEintrag", true, 1, "nur 2012", 1, 0, "2012"},
};

class St1ZeilenAnzeige : public ::testing::TestWithParam<Anzeige> {};

KV_TEST_P(St1ZeilenAnzeige, ShowingRunsTheRowsOfTheFormVersion) {
    const Anzeige& c = GetParam();
    Seite s;
    Satz satz;
    satz.m_Liste.m_nAnzahl = c.eintraege;
    Zeige(s, satz, c.neu);
    EXPECT_EQ(s.GetFormItemText(kBetrag), "12,50");
    EXPECT_EQ(s.GetFormItemText(kText), "Notiz");
    EXPECT_EQ(s.GetFormItemCheck(kJa), 1);
    EXPECT_EQ(s.GetFormItemCheck(kNein), 0);
    EXPECT_EQ(s.GetFormItemText(kNeu), c.neuText);
    EXPECT_EQ(s.GetFormItemCheck(kListeJa), c.listeJa);
    EXPECT_EQ(s.GetFormItemCheck(kListeNein), c.listeNein);
    // The counted pair only shows what the list says.
    EXPECT_FALSE(s.IsFormItemEnabled(kListeJa));
    EXPECT_FALSE(s.IsFormItemEnabled(kListeNein));
    EXPECT_EQ(s.GetFormItemHint(kListeJa), "aus der Liste");
    EXPECT_EQ(s.GetFormItemText(kAnlage), c.anlage);
    EXPECT_EQ(s.m_nGezeigt, 1);
    EXPECT_EQ(s.GetFormItemCheck(kWortJa), 0);
    EXPECT_EQ(s.GetFormItemCheck(kWortNein), 1);
}

KV_INSTANTIATE_TEST_SUITE_P(Faelle, St1ZeilenAnzeige, kvtest::ValuesIn(kAnzeigen), [](const auto& i) { return std::string(i.param.name); });

TEST(St1Zeilen, SavingWritesTheTypedRowsButNoDisabledFieldAndAlwaysTheYesNoPair) {
    Seite s;
    Satz satz;
    Zeige(s, satz, true);
    s.SetFormItemText(kBetrag, "99,00");
    s.SetFormItemText(kText, "geändert");
    s.SetFormItemCheck(kJa, 0);
    s.SetFormItemCheck(kNein, 1);
    s.SetFormItemText(kNeu, "neu getippt");
    s.SetFormItemCheck(kWortJa, 1);
    s.SetFormItemCheck(kWortNein, 0);
    // A computed amount and a pair that follows other records are shown disabled.
    s.EnableFormItem(kBetrag, 0);
    s.EnableFormItem(kJa, 0);
    s.EnableFormItem(kNein, 0);
    ASSERT_TRUE(Speichere(s, satz, true));
    EXPECT_EQ(satz.m_Betrag, 12.5);
    EXPECT_EQ(satz.m_Text.Str(), "geändert");
    EXPECT_EQ(satz.m_Wort, 16);
    EXPECT_EQ(satz.m_Neu.Str(), "neu getippt");
    EXPECT_EQ(satz.m_P25, 16);   // its own clicks change it, saving the page does not
    EXPECT_EQ(s.m_nGezeigt, 1);  // the annex rows are not run on saving
}

TEST(St1Zeilen, SavingLeavesTheRowsOfTheOtherFormVersionAlone) {
    Seite s;
    Satz satz;
    Zeige(s, satz, false);
    s.SetFormItemText(kNeu, "auf der älteren Form verborgen");
    s.SetFormItemText(kBetrag, "1,00");
    ASSERT_TRUE(Speichere(s, satz, false));
    EXPECT_EQ(satz.m_Neu.Str(), "nur 2012");
    EXPECT_EQ(satz.m_Betrag, 1.0);
}

TEST(St1Zeilen, AnAmountThatIsNoNumberFailsTheSaveAndWritesNothing) {
    ScriptedUi ui;
    UiService::Set(&ui);
    Seite s;
    Satz satz;
    Zeige(s, satz, true);
    s.SetFormItemText(kBetrag, "zwölf");
    s.SetFormItemText(kText, "geändert");
    EXPECT_FALSE(Speichere(s, satz, true));
    UiService::Set(nullptr);
    EXPECT_EQ(satz.m_Betrag, 12.5);
    EXPECT_EQ(satz.m_Text.Str(), "Notiz");
}

}  // namespace
