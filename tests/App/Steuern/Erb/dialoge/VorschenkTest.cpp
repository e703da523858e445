// The earlier gifts: the list of all acquirers or of one with its row map and buttons, New
// through the acquirer selection or for the list's acquirer, OK and Cancel of the gift dialog,
// deleting, Escape after New; the gift form by date and version; the § 2 Abs. 3 ErbStG marks;
// the required date; the tax office taken over only with OK.
#include "DialogeFixture.h"
#include "ERBVorschenk.h"
#include "FinanzamtAuswahl.h"
#include "GespeichertesWort.h"
#include "QuemErwerberAuswahlDialog.h"
#include "QuemFormIds.h"
#include "QuemVorschenkDialoge.h"
#include "Tabellentest.h"
#include "xelortool/FAmtAuswahl.h"

namespace {
namespace A1 = FormIds::A1;
namespace A1B = FormIds::A1_B12;
namespace F4F = FormIds::F4F;

class VorschenkTest : public DialogeTest {
protected:
    // Anna and Ben; Anna's money, Ben's car, Anna's picture, saved.
    void SetUp() override {
        DialogeTest::SetUp();
        ERBErben* anna = Erwerber("Muster", "Anna");
        ERBErben* ben = Erwerber("Muster", "Ben");
        Geschenk(anna, "Geld", PtDate(2010, 2, 1));
        Geschenk(ben, "Auto", PtDate(2011, 4, 3));
        Geschenk(anna, "Bild", PtDate(2012, 6, 5));
        ASSERT_EQ(Alt()->StoreMap(1, 0), 0);
        Neu();
    }
    void TearDown() override {
        m_pDlg.reset();
        DialogeTest::TearDown();
    }
    void Geschenk(ERBErben* erbe, const char* was, const PtDate& datum) {
        auto* g = new ERBVorschenk(m_pApp->GetProjectBase());
        g->m_Bezeichnung = was;
        g->m_Erwerb = datum;
        g->m_odERBErben.SetReference(erbe);
        ASSERT_EQ(Alt()->m_objSetERBVorschenk.Append(g), 0);
    }
    CQuemVorschenkAuswahlDialog& Liste(ERBErben* filter) {
        m_pDlg = std::make_unique<CQuemVorschenkAuswahlDialog>(m_pDoc.get(), nullptr, filter);
        m_pDlg->OnModalStart();
        EXPECT_FALSE(m_pDlg->IsEnded()) << m_pDlg->GetFormError();
        return *m_pDlg;
    }
    // The rows shown, "name|gift|date".
    std::vector<std::string> Zeilen() {
        std::vector<std::string> out;
        auto& g = m_pDlg->Grid();
        for (ROWCOL r = 1; r <= g.GetRowCount(); ++r)
            out.push_back(g.GetDisplayText(r, 1) + "|" + g.GetDisplayText(r, 2) + "|" + g.GetDisplayText(r, 3));
        return out;
    }
    // The gifts of the set, "name|gift".
    std::vector<std::string> Set() {
        std::vector<std::string> out;
        Alt()->m_objSetERBVorschenk.ForEach([&](ERBVorschenk& v) {
            auto e = v.m_odERBErben.Fetch();
            out.push_back((e ? QuemErwerberName(*e) : std::string("?")) + "|" + v.m_Bezeichnung.Str());
        });
        return out;
    }
    void WaehleZeile(ROWCOL r) { m_pDlg->Grid().SelectRange(CGXRange().SetRows(r, r)); }

    std::unique_ptr<CQuemVorschenkAuswahlDialog> m_pDlg;
};

// What the user does, one case per row; after it the rows shown, the row map, the buttons, the
// set and the file.
struct ListenFall {
    const char* name;
    int filter;          // -1: all acquirers; else the acquirer's position
    const char* aktion;  // "", "neu", "loeschen"
    int auswahl;         // New without filter: the acquirer chosen (row), -1 cancelled
    bool geschenkOk;     // the gift dialog: OK with "Schmuck" and a date, or Cancel
    ROWCOL zeile;        // the row selected before Delete
    std::vector<std::string> zeilen;
    std::vector<unsigned> zeilenMap;
    bool knoepfe;  // Edit and Delete enabled
    std::vector<std::string> datei;
};
const ListenFall kListenFaelle[] = {
    {"alle",
     -1,
     "",
     0,
     false,
     0,
     {"Muster, Anna|Geld|1.2.2010", "Muster, Ben|Auto|3.4.2011", "Muster, Anna|Bild|5.6.2012"},
     {0, 1, 2},
     true,
     {"Muster, Anna|Geld", "Muster, Ben|Auto", "Muster, Anna|Bild"}},
    {"nurAnna",
     0,
     "",
     0,
     false,
     0,
     {"Muster, Anna|Geld|1.2.2010", "Muster, Anna|Bild|5.6.2012"},
     {0, 2},
     true,
     {"Muster, Anna|Geld", "Muster, Ben|Auto", "Muster, Anna|Bild"}},
    {"neuFuerBenOk",
     1,
     "neu",
     0,
     true,
     0,
     {"Muster, Ben|Auto|3.4.2011", "Muster, Ben|Schmuck|1.1.2013"},
     {1, 3},
     true,
     {"Muster, Anna|Geld", "Muster, Ben|Auto", "Muster, Anna|Bild", "Muster, Ben|Schmuck"}},
    // Cancel: the new gift is in neither set nor file.
    {"neuFuerBenAbgebrochen",
     1,
     "neu",
     0,
     false,
     0,
     {"Muster, Ben|Auto|3.4.2011"},
     {1},
     true,
     {"Muster, Anna|Geld", "Muster, Ben|Auto", "Muster, Anna|Bild"}},
    {"neuMitAuswahlBen",
     -1,
     "neu",
     2,
     true,
     0,
     {"Muster, Anna|Geld|1.2.2010", "Muster, Ben|Auto|3.4.2011", "Muster, Anna|Bild|5.6.2012", "Muster, Ben|Schmuck|1.1.2013"},
     {0, 1, 2, 3},
     true,
     {"Muster, Anna|Geld", "Muster, Ben|Auto", "Muster, Anna|Bild", "Muster, Ben|Schmuck"}},
    {"neuAuswahlAbgebrochen",
     -1,
     "neu",
     -1,
     true,
     0,
     {"Muster, Anna|Geld|1.2.2010", "Muster, Ben|Auto|3.4.2011", "Muster, Anna|Bild|5.6.2012"},
     {0, 1, 2},
     true,
     {"Muster, Anna|Geld", "Muster, Ben|Auto", "Muster, Anna|Bild"}},
    // The middle row goes; each remaining row keeps its own gift.
    {"mittlereLoeschen",
     -1,
     "loeschen",
     0,
     false,
     2,
     {"Muster, Anna|Geld|1.2.2010", "Muster, Anna|Bild|5.6.2012"},
     {0, 1},
     true,
     {"Muster, Anna|Geld", "Muster, Anna|Bild"}},
    {"annasZweiteLoeschen",
     0,
     "loeschen",
     0,
     false,
     2,
     {"Muster, Anna|Geld|1.2.2010"},
     {0},
     true,
     {"Muster, Anna|Geld", "Muster, Ben|Auto"}},
    // Ben's last gift while Anna still has hers: the list is empty, so are Edit and Delete.
    {"bensLetzteLoeschen", 1, "loeschen", 0, false, 1, {}, {}, false, {"Muster, Anna|Geld", "Muster, Anna|Bild"}},
};

class VorschenkListeTest : public VorschenkTest, public ::testing::WithParamInterface<ListenFall> {};

KV_TEST_P(VorschenkListeTest, RowsMapButtonsAndFile) {
    const ListenFall& f = GetParam();
    static int s_Auswahl;
    static bool s_Ok;
    s_Auswahl = f.auswahl;
    s_Ok = f.geschenkOk;
    int auswahlOffen = 0;
    std::string titel;
    Als<CQuemErwerberAuswahlDialog>([&](CQuemErwerberAuswahlDialog& d) {
        ++auswahlOffen;
        if (s_Auswahl < 0) {
            d.OnCommand(F4F::Schliessen);
            return;
        }
        d.Grid().WaehleZeile(static_cast<ROWCOL>(s_Auswahl));
        d.OnCommand(F4F::Auswaehlen);
    });
    Als<CQuemVorschenkDialog>([&](CQuemVorschenkDialog& d) {
        titel = d.GetWindowText();
        d.EnterItemText(A1B::Zuwendung, "Schmuck");
        d.EnterItemText(A1B::Datum, "01.01.2013");
        d.OnCommand(s_Ok ? IDOK : IDCANCEL);
    });
    m_Ui.m_Answers.push_back(IDYES);
    auto& d = Liste(f.filter < 0 ? nullptr : ErwerberNr(f.filter));
    EXPECT_EQ(d.GetWindowText(), "Auswahl Schenkungen");
    if (std::string(f.aktion) == "neu") d.OnCommand(A1::Neu);
    if (std::string(f.aktion) == "loeschen") {
        WaehleZeile(f.zeile);
        d.OnCommand(A1::Loeschen);
        EXPECT_EQ(m_Meldungen.back(), "Soll die Schenkung wirklich gelöscht werden?");
    }
    EXPECT_EQ(auswahlOffen, std::string(f.aktion) == "neu" && f.filter < 0 ? 1 : 0);
    if (!titel.empty()) {
        EXPECT_EQ(titel.rfind("Vorschenkung - [Muster, ", 0), 0u) << titel;
    }
    EXPECT_EQ(Zeilen(), f.zeilen);
    EXPECT_EQ(d.Zeilen(), f.zeilenMap);
    EXPECT_EQ(d.IsFormItemEnabled(A1::Bearbeiten), f.knoepfe);
    EXPECT_EQ(d.IsFormItemEnabled(A1::Loeschen), f.knoepfe);
    EXPECT_EQ(Set(), f.datei);
    d.OnCommand(IDOK);
    m_pDlg.reset();
    Neu();
    EXPECT_EQ(Set(), f.datei);  // as the file holds it
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, VorschenkListeTest, kvtest::ValuesIn(kListenFaelle), FallName());

// The list has no Abbrechen, only "Schließen": Escape and × (both the list's Cancel) end it as
// that does, and the gifts "Neu" made and their sheets confirmed stay; one deleted on its own
// stays deleted.
TEST_F(VorschenkTest, EscapeEndsTheListAsSchliessenAndKeepsWhatNeuMade) {
    static int s_Nr;
    s_Nr = 0;
    Als<CQuemVorschenkDialog>([](CQuemVorschenkDialog& d) {
        d.EnterItemText(A1B::Zuwendung, ++s_Nr == 1 ? "Schmuck" : "Uhr");
        d.EnterItemText(A1B::Datum, "01.01.2013");
        d.OnCommand(IDOK);
    });
    auto& d = Liste(ErwerberNr(1));
    d.OnCommand(A1::Neu);
    d.OnCommand(A1::Neu);
    EXPECT_EQ(Set(), (std::vector<std::string>{"Muster, Anna|Geld", "Muster, Ben|Auto", "Muster, Anna|Bild", "Muster, Ben|Schmuck",
                                               "Muster, Ben|Uhr"}));
    m_Ui.m_Answers.push_back(IDYES);
    WaehleZeile(1);
    d.OnCommand(A1::Loeschen);
    EXPECT_EQ(Zeilen(), (std::vector<std::string>{"Muster, Ben|Schmuck|1.1.2013", "Muster, Ben|Uhr|1.1.2013"}));
    d.OnCommand(IDCANCEL);
    EXPECT_EQ(d.GetEndCode(), IDOK);
    const std::vector<std::string> bleibt{"Muster, Anna|Geld", "Muster, Anna|Bild", "Muster, Ben|Schmuck", "Muster, Ben|Uhr"};
    EXPECT_EQ(Set(), bleibt);
    m_pDlg.reset();
    Neu();
    EXPECT_EQ(Set(), bleibt);  // as the file holds it
}

// Edit: OK writes what was typed, Cancel writes nothing, also not the tax office chosen.
TEST_F(VorschenkTest, EditWritesOnlyWithOk) {
    Amt("2166", "Finanzamt Nord", "", "999/999/99999");
    const xelortool::FAmtAuswahlFenster modul = xelortool::GetFAmtAuswahlFenster();
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        static bool s_Ok;
        s_Ok = ok;
        xelortool::SetFAmtAuswahlFenster([](CWnd*, PtBase* stamm, const std::string&, Finanzamt*& out) {
            return GetDolmarTools()->GetFinanzamt(stamm, "2166", out) == 0 ? 0 : 1;
        });
        std::string maske;
        Als<CQuemVorschenkDialog>([&](CQuemVorschenkDialog& d) {
            d.EnterItemText(A1B::Zuwendung, "Geld und Gold");
            d.OnCommand(A1B::FinanzamtWahl);
            maske = d.GetMaske();
            EXPECT_EQ(d.GetFormItemText(A1B::Finanzamt), "Finanzamt Nord");
            d.OnCommand(s_Ok ? IDOK : IDCANCEL);
        });
        auto& d = Liste(nullptr);
        WaehleZeile(1);
        d.OnCommand(A1::Bearbeiten);
        EXPECT_EQ(maske, "999/999/99999");
        EXPECT_EQ(m_pDlg->Grid().GetDisplayText(1, 2), ok ? "Geld und Gold" : "Geld");
        d.OnCommand(IDOK);
        m_pDlg.reset();
        Neu();
        auto g = Alt()->m_objSetERBVorschenk.Fetch(0);
        ASSERT_TRUE(g);
        EXPECT_EQ(g->m_Bezeichnung.Str(), ok ? "Geld und Gold" : "Geld");
        EXPECT_EQ(g->m_FinanzamtID.Str(), ok ? "2166" : "");
    }
    xelortool::SetFAmtAuswahlFenster(modul);
}

// The form by version and date. Versions: below the 2012 forms 3.0.0.0, the 2012 forms
// 3.7.91.0, the forms from 1.7.2016 4.0.80.0. An existing gift takes the 2012 form only
// under the 2009 law (§ 37 ErbStG: acquisitions from 2009-01-01; an empty date is the new law).
struct FormFall {
    const char* name;
    PtDate datum;
    const char* version;
    bool neu;
    const char* formular;
};
const FormFall kFormFaelle[] = {
    {"vor2009_alt_neu", PtDate(2008, 12, 31), "3.0.0.0", true, "*A1_B.RRC"},
    {"vor2009_alt_bestehend", PtDate(2008, 12, 31), "3.0.0.0", false, "*A1_B.RRC"},
    {"vor2009_2012_neu", PtDate(2008, 12, 31), "3.7.91.0", true, "*A1_B12.RRC"},
    {"vor2009_2012_bestehend", PtDate(2008, 12, 31), "3.7.91.0", false, "*A1_B.RRC"},
    {"vor2009_2016_bestehend", PtDate(2008, 12, 31), "4.0.80.0", false, "*A1_B16.RRC"},
    {"ab2009_alt_neu", PtDate(2009, 1, 1), "3.0.0.0", true, "*A1_B.RRC"},
    {"ab2009_2012_bestehend", PtDate(2009, 1, 1), "3.7.91.0", false, "*A1_B12.RRC"},
    {"ab2009_2016_neu", PtDate(2009, 1, 1), "4.0.80.0", true, "*A1_B16.RRC"},
    {"leer_alt_bestehend", PtDate(), "3.0.0.0", false, "*A1_B.RRC"},
    {"leer_2012_bestehend", PtDate(), "3.7.91.0", false, "*A1_B12.RRC"},
    {"leer_2016_neu", PtDate(), "4.0.80.0", true, "*A1_B16.RRC"},
};
class VorschenkFormTest : public VorschenkTest, public ::testing::WithParamInterface<FormFall> {};

KV_TEST_P(VorschenkFormTest, FormByDateAndVersion) {
    const FormFall& f = GetParam();
    Alt()->m_Besteuerungszeitpunkt = f.datum;
    Alt()->m_Version = f.version;
    std::string formular;
    Als<CQuemVorschenkDialog>([&](CQuemVorschenkDialog& d) {
        formular = d.GetFormular();
        EXPECT_TRUE(d.IsFormLoaded()) << d.GetFormError();
        d.OnCommand(IDCANCEL);
    });
    auto& d = Liste(f.neu ? ErwerberNr(0) : nullptr);
    if (f.neu) {
        d.OnCommand(A1::Neu);
    } else {
        WaehleZeile(1);
        d.OnCommand(A1::Bearbeiten);
    }
    EXPECT_EQ(formular, f.formular);
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, VorschenkFormTest, kvtest::ValuesIn(kFormFaelle), FallName());

// § 2 Abs. 3 ErbStG: stored 0 (not answered), 1 (yes), 16 (no); clicks; one mark at most.
struct AntragFall {
    const char* name;
    int vorher;
    std::vector<int> klicks;
    int ja, nein;  // marks shown after the clicks
    int nachher;
};
const AntragFall kAntraege[] = {
    {"offen", 0, {}, 0, 0, 0},
    {"jaBleibt", 1, {}, 1, 0, 1},
    {"neinBleibt", 16, {}, 0, 1, 16},
    {"offenAufJa", 0, {A1B::AntragJa}, 1, 0, 1},
    {"jaAufNein", 1, {A1B::AntragNein}, 0, 1, 16},
    {"neinAufJa", 16, {A1B::AntragJa}, 1, 0, 1},
    {"jaWeg", 1, {A1B::AntragJa}, 0, 0, 0},
};
class VorschenkAntragTest : public VorschenkTest, public ::testing::WithParamInterface<AntragFall> {};

KV_TEST_P(VorschenkAntragTest, MarksLoadClickAndSave) {
    const AntragFall& f = GetParam();
    auto* g = new ERBVorschenk(m_pApp->GetProjectBase());
    ERBVorschenk& gift = *g;
    kvtest::Setze(gift.m_AntragP2Abs3, f.vorher);
    gift.m_Erwerb = PtDate(2010, 1, 1);
    CQuemVorschenkDialog d(nullptr, &gift);
    d.SetFormular("*A1_B12.RRC");
    d.OnModalStart();
    ASSERT_FALSE(d.IsEnded()) << d.GetFormError();
    EXPECT_EQ(d.GetFormItemCheck(A1B::AntragJa), f.vorher == 1);
    EXPECT_EQ(d.GetFormItemCheck(A1B::AntragNein), f.vorher == 16);
    for (int id : f.klicks) d.ClickItem(id);
    EXPECT_EQ(d.GetFormItemCheck(A1B::AntragJa), f.ja);
    EXPECT_EQ(d.GetFormItemCheck(A1B::AntragNein), f.nein);
    d.OnCommand(IDOK);
    EXPECT_EQ(d.GetEndCode(), IDOK);
    EXPECT_EQ(kvtest::Wort(gift.m_AntragP2Abs3), f.nachher);
    g->Delete();
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, VorschenkAntragTest, kvtest::ValuesIn(kAntraege), FallName());

TEST_F(VorschenkTest, DateIsRequiredAndToolTipNamesTheLastGift) {
    auto* g = new ERBVorschenk(m_pApp->GetProjectBase());
    ERBVorschenk& gift = *g;
    gift.m_Bezeichnung = "Geld";
    CQuemVorschenkDialog d(nullptr, &gift);
    d.SetFormular("*A1_B16.RRC");
    d.OnModalStart();
    ASSERT_FALSE(d.IsEnded()) << d.GetFormError();
    EXPECT_EQ(d.FindItem(A1B::Freibetrag)->Spec().m_Label,
              "In der zeitlich letzten Vorschenkung ist die Summe des bis dahin verbrauchten Freibetrags zu erfassen!");
    d.EnterItemText(A1B::Zuwendung, "Gold");
    d.OnCommand(IDOK);
    EXPECT_FALSE(d.IsEnded());
    ASSERT_EQ(m_Meldungen.size(), 1u);
    EXPECT_EQ(m_Meldungen[0], "Sie müssen ein Datum eingeben");
    EXPECT_EQ(d.GetFocusItem(), A1B::Datum);
    EXPECT_EQ(gift.m_Bezeichnung.Str(), "Geld");  // nothing written
    d.EnterItemText(A1B::Datum, "24.12.2015");
    d.OnCommand(IDOK);
    EXPECT_TRUE(d.IsEnded());
    EXPECT_EQ(gift.m_Bezeichnung.Str(), "Gold");
    EXPECT_EQ(gift.m_Erwerb, PtDate(2015, 12, 24));
    g->Delete();
}

}  // namespace
