// Page 1 of the acquirer form, headless: the four short lists with 0 to 3 entries ("siehe
// Anlageblatt" with the total), the pension-allowance boxes by relationship, the tax-number mask
// of the acquirer's tax office, and the buttons: the dialog registered for a button gets the
// records as the page shows them and the page shows what it changed; a button without a dialog
// gives the one "not available".
#include <map>
#include <string>

#include "ERBErben.h"
#include "ERBSNKAktie.h"
#include "ERBSNKKapFord.h"
#include "ERBSNKWkBezuege.h"
#include "ERBVersFb.h"
#include "FinanzamtAuswahl.h"
#include "QuemErwerberFormView.h"
#include "QuemErwerberKnoepfe.h"
#include "QuemFixture.h"
#include "QuemFormIds.h"
#include "Tabellentest.h"
#include "dolmar/Finanzamt.h"
#include "kavrel/CTMsgContextDataExchange.h"

namespace {
namespace F = FormIds::ERWERBER16_1;

class ErwerberSeite1Test : public QuemTest {
protected:
    void SetUp() override {
        QuemTest::SetUp();
        CNSetFormFolder(ERBMainApp::GetFormularOrdner());
        m_pAlt = Activated()->GetERBStErklAlternative();
        ASSERT_NE(m_pAlt, nullptr);
        m_pAlt->m_Besteuerungszeitpunkt = PtDate(2017, 2, 1);
        m_pAlt->m_Version = "4.0.80.0";
        m_pErbe = new ERBErben(m_pApp->GetProjectBase());
        m_pErbe->m_Name = "Muster";
        m_pErbe->m_Vorname = "Anna";
        m_pErbe->m_VerwandVerhaeltnis = 1;
        ASSERT_EQ(m_pAlt->m_objSetERBErben.Append(m_pErbe), 0);
    }
    void TearDown() override {
        m_pView.reset();
        m_pDoc.reset();
        QuemTest::TearDown();
    }
    CQuemErwerberFormView& Oeffne() {
        m_pApp->SetAktErwerber(m_pErbe);
        m_pDoc = std::make_unique<CQuemErwerberDocument>();
        m_pDoc->SetApp(m_pApp);
        EXPECT_EQ(m_pDoc->OnNewDocument(), 1);
        m_pView = std::make_unique<CQuemErwerberFormView>();
        m_pView->SetDocument(m_pDoc.get());
        EXPECT_TRUE(m_pView->OnInitialUpdate()) << m_pView->GetFormError();
        return *m_pView;
    }
    std::vector<std::string> Zeile(std::initializer_list<int> ids) {
        std::vector<std::string> out;
        for (int id : ids) out.push_back(m_pView->GetFormItemText(id));
        return out;
    }

    ERBStErklAlternative* m_pAlt = nullptr;
    ERBErben* m_pErbe = nullptr;
    std::unique_ptr<CQuemErwerberDocument> m_pDoc;
    std::unique_ptr<CQuemErwerberFormView> m_pView;
};

// Entry i (from 1) of each list: pension "Rentenkasse i" with 1.200 × i a year; debt "Darlehen
// i" to "Bank i" of 1.000 × i; estate costs "Kosten i" of 100 × i; legacy "Rente i" borne for
// "Muster, Anna" with a capital value of 5.000 × i.
using Z = std::vector<std::string>;
struct ListenFall {
    const char* name;
    int eintraege;
    Z rente1, rente2, schuld1, schuld2, kosten, last1, last2;
};
const ListenFall kListen[] = {
    {"Keine", 0, {"", "", ""}, {"", "", ""}, {"", ""}, {"", ""}, {"", ""}, {"", "", ""}, {"", "", ""}},
    {"Einer",
     1,
     {"Rentenkasse 1", "1.200,00", ""},
     {"", "", ""},
     {"Darlehen 1, Bank 1", "1.000,00"},
     {"", ""},
     {"Kosten 1", "100,00"},
     {"Rente 1", "Muster, Anna", "5.000,00"},
     {"", "", ""}},
    // Two estate costs need the annex sheet (one row): 100 + 200 = 300.
    {"Zwei",
     2,
     {"Rentenkasse 1", "1.200,00", ""},
     {"Rentenkasse 2", "2.400,00", ""},
     {"Darlehen 1, Bank 1", "1.000,00"},
     {"Darlehen 2, Bank 2", "2.000,00"},
     {"siehe Anlageblatt", "300,00"},
     {"Rente 1", "Muster, Anna", "5.000,00"},
     {"Rente 2", "Muster, Anna", "10.000,00"}},
    // Three: every list on the annex sheet; debts 1.000 + 2.000 + 3.000 = 6.000, costs 100 + 200
    // + 300 = 600, legacies 5.000 + 10.000 + 15.000 = 30.000; pensions show no total.
    {"Drei",
     3,
     {"siehe Anlageblatt", "0,00", "0,00"},
     {"", "", ""},
     {"siehe Anlageblatt", "6.000,00"},
     {"", ""},
     {"siehe Anlageblatt", "600,00"},
     {"siehe Anlageblatt", "", "30.000,00"},
     {"", "", ""}},
};
class ErwerberListenTest : public ErwerberSeite1Test, public ::testing::WithParamInterface<ListenFall> {};

KV_TEST_P(ErwerberListenTest, ShortListsShowTheirFirstEntriesOrTheAnnexSheet) {
    const ListenFall& f = GetParam();
    for (int i = 1; i <= f.eintraege; ++i) {
        const std::string n = std::to_string(i);
        auto* r = new ERBVersFb(m_pApp->GetProjectBase());
        r->m_Zahlungsverpflichteter = ("Rentenkasse " + n).c_str();
        r->m_Jahreswert = 1200.0 * i;
        ASSERT_EQ(m_pErbe->m_objSetERBVersFb.Append(r), 0);
        auto* s = new ERBSNKKapFord(m_pApp->GetProjectBase());
        s->m_Bezeichnung = ("Darlehen " + n).c_str();
        s->m_Schuldnername = ("Bank " + n).c_str();
        s->m_Wert = 1000.0 * i;
        ASSERT_EQ(m_pErbe->m_objSetERBSchulden.Append(s), 0);
        auto* k = new ERBSNKAktie(m_pApp->GetProjectBase());
        k->m_Name = ("Kosten " + n).c_str();
        k->m_Wert = 100.0 * i;
        ASSERT_EQ(m_pErbe->m_objSetERBErbfallkosten.Append(k), 0);
        auto* w = new ERBSNKWkBezuege(m_pApp->GetProjectBase());
        w->m_Bezeichnung = ("Rente " + n).c_str();
        w->m_Schuldner = "Muster, Anna";
        w->m_Kapitalwert = 5000.0 * i;
        ASSERT_EQ(m_pErbe->m_objSetERBErwerberWkBezuege.Append(w), 0);
    }
    Oeffne();
    EXPECT_EQ(Zeile({F::Versorgung1Text, F::Versorgung1Jahreswert, F::Versorgung1Einmal}), f.rente1);
    EXPECT_EQ(Zeile({F::Versorgung2Text, F::Versorgung2Jahreswert, F::Versorgung2Einmal}), f.rente2);
    EXPECT_EQ(Zeile({F::Schuld1Text, F::Schuld1Wert}), f.schuld1);
    EXPECT_EQ(Zeile({F::Schuld2Text, F::Schuld2Wert}), f.schuld2);
    EXPECT_EQ(Zeile({F::Erbfallkosten1Text, F::Erbfallkosten1Wert}), f.kosten);
    EXPECT_EQ(Zeile({F::Last1Text, F::Last1Schuldner, F::Last1Wert}), f.last1);
    EXPECT_EQ(Zeile({F::Last2Text, F::Last2Schuldner, F::Last2Wert}), f.last2);
    // The child (relationship 1) is asked for the pension allowance: entries, or none.
    EXPECT_EQ(m_pView->GetFormItemCheck(F::VersorgungJa), f.eintraege > 0);
    EXPECT_EQ(m_pView->GetFormItemCheck(F::VersorgungNein), f.eintraege == 0);
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, ErwerberListenTest, kvtest::ValuesIn(kListen), [](const auto& i) { return std::string(i.param.name); });

// The pension allowance of § 17 ErbStG is for spouses (and partners) and children only: the boxes
// stay clear for everybody else; "not chosen" shows no relationship text.
struct VersorgungFall {
    const char* name;
    int verwandtschaft;
    bool bezuege;
    bool ja, nein;
    const char* text;
};
const VersorgungFall kVersorgung[] = {
    {"EhegatteMitBezuegen", 0, true, true, false, "Ehegatte"},
    {"KindOhneBezuege", 1, false, false, true, "Kind / Stiefkind"},
    {"GeschwisterMitBezuegen", 5, true, false, false, "Bruder / Schwester"},
    {"NichtGewaehlt", -1, false, false, false, ""},
};
class ErwerberVersorgungTest : public ErwerberSeite1Test, public ::testing::WithParamInterface<VersorgungFall> {};

KV_TEST_P(ErwerberVersorgungTest, PensionBoxesByRelationship) {
    const VersorgungFall& f = GetParam();
    m_pErbe->m_VerwandVerhaeltnis = f.verwandtschaft;
    if (f.bezuege) {
        ASSERT_EQ(m_pErbe->m_objSetERBVersFb.Append(new ERBVersFb(m_pApp->GetProjectBase())), 0);
    }
    auto& v = Oeffne();
    EXPECT_EQ(v.GetFormItemCheck(F::VersorgungJa) != 0, f.ja);
    EXPECT_EQ(v.GetFormItemCheck(F::VersorgungNein) != 0, f.nein);
    EXPECT_EQ(v.GetFormItemText(F::Verwandtschaft), f.text);
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, ErwerberVersorgungTest, kvtest::ValuesIn(kVersorgung),
                            [](const auto& i) { return std::string(i.param.name); });

TEST_F(ErwerberSeite1Test, TaxNumberInTheFormatOfTheAcquirersTaxOffice) {
    auto* fa = new Finanzamt(m_pDb.get());
    fa->setFinanzamtsNummer("9181");
    fa->SetSteuerNrFormat("999/999/99999");
    ASSERT_EQ(fa->Store(), 0);
    m_pErbe->m_FinanzamtID = "9181";
    auto& v = Oeffne();
    EXPECT_EQ(v.FindItem(F::Steuernummer)->m_Maske, "999/999/99999");
    // An office not in the master data: the general format.
    m_pErbe->m_FinanzamtID = "0000";
    v.BestimmeSteuerNrFormat();
    v.UpdateData(FALSE);
    EXPECT_EQ(v.FindItem(F::Steuernummer)->m_Maske, "999 999 999 999");
}

// A dialog registered for a button: it sees what the page shows (the quota typed), changes the
// acquirer, and the page shows the change; the page it was opened from says which sets it edits.
TEST_F(ErwerberSeite1Test, ButtonHookGetsTheRecordsAndThePageShowsItsChanges) {
    int seite = 0, zaehlerImDialog = 0;
    const ErwerberKnopfHook* registriert = QuemErwerberKnoepfe::Finde(QuemErwerberKnoepfe::NachlassVerbind);
    const ErwerberKnopfHook gebaut = registriert ? *registriert : ErwerberKnopfHook{};
    QuemErwerberKnoepfe::Setze(QuemErwerberKnoepfe::NachlassVerbind, [&](const ErwerberKnopfAufruf& a) {
        seite = a.m_nSeite;
        zaehlerImDialog = a.m_Erwerber.m_nZaehler;
        EXPECT_EQ(&a.Schulden(), a.m_nSeite == 1 ? &a.m_Erwerber.m_objSetERBSchulden : &a.m_Erwerber.m_objSetERBSchuldenSonst);
        a.m_Erwerber.m_Zugewinnausgleich = 4321;
        return IDOK;
    });
    auto& v = Oeffne();
    v.SetFormItemText(F::Zaehler, "2");
    v.ClickItem(F::NachlassVerbind);
    EXPECT_EQ(seite, 1);
    EXPECT_EQ(zaehlerImDialog, 2);
    EXPECT_EQ(v.GetFormItemText(F::Zugewinnausgleich), "4.321,00");
    v.OnCommand(CQuemErwerberDocument::kSeite2);
    v.ClickItem(F::NachlassVerbind2);
    EXPECT_EQ(seite, 2);
    QuemErwerberKnoepfe::Setze(QuemErwerberKnoepfe::NachlassVerbind, gebaut);
    EXPECT_TRUE(m_Ui.m_Shown.empty());
}

// The buttons whose lists are built open them on the acquirer shown (the scripted user closes
// each one at once); nothing is stored and no message comes.
TEST_F(ErwerberSeite1Test, ButtonsOpenTheirLists) {
    namespace K = QuemErwerberKnoepfe;
    const std::map<unsigned, std::string> erwartet = {{K::AllgemeineAngaben, "Allgemeine Angaben zur Person"},
                                                      {K::SonstigeErwerbe, "Zurechnung des Erwerbs"},
                                                      {K::VersorgungsFB, "Versorgungsfreibetrag"},
                                                      {K::NachlassVerbind, "Schulden"},
                                                      {K::Erbfallkosten, "Erbfallkosten"},
                                                      {K::Vermaechtnisse, "Vermächtnisse"},
                                                      {K::Anrechnung, "ausländische"},
                                                      {K::Nacherbschaft, "Nacherb"},
                                                      {K::Schenkung, "Schenkungen"}};
    static std::string titel;
    m_Ui.m_OnModal = [](CModalTarget& t) {
        if (auto* d = dynamic_cast<CDialog*>(&t)) titel = d->GetWindowText();
    };
    auto& v = Oeffne();
    for (const auto& [id, teil] : erwartet) {
        ASSERT_TRUE(K::Finde(id)) << id;
        const int seite = v.FindItem(static_cast<int>(id))->GetPage();
        if (seite != m_pDoc->m_nAktSeite) v.OnCommand(seite == 1 ? CQuemErwerberDocument::kSeite1 : CQuemErwerberDocument::kSeite2);
        titel.clear();
        m_Ui.m_Shown.clear();
        v.ClickItem(static_cast<int>(id));
        EXPECT_NE(titel.find(teil), std::string::npos) << id << ": " << titel;
        EXPECT_TRUE(m_Ui.m_Shown.empty()) << id;
    }
    m_Ui.m_OnModal = nullptr;
}

// Every button of the form without its dialog gives the module's one message and changes nothing.
TEST_F(ErwerberSeite1Test, ButtonsWithoutTheirDialogSayNotAvailable) {
    auto& v = Oeffne();
    for (unsigned id : QuemErwerberKnoepfe::Alle()) {
        if (QuemErwerberKnoepfe::Finde(id)) continue;  // built meanwhile
        const int seite = v.FindItem(static_cast<int>(id))->GetPage();
        if (seite != m_pDoc->m_nAktSeite) v.OnCommand(seite == 1 ? CQuemErwerberDocument::kSeite1 : CQuemErwerberDocument::kSeite2);
        m_Ui.m_Shown.clear();
        v.ClickItem(static_cast<int>(id));
        ASSERT_EQ(m_Ui.m_Shown.size(), 1u) << id;
        EXPECT_EQ(m_Ui.m_Shown[0], "Diese Funktion ist noch nicht verfügbar.") << id;
    }
    EXPECT_FALSE(m_pDoc->IsModified());
}

// The module's hints: event 3 shows page 1 again; events 3 and 13 with a data-exchange context
// move the declaration's tax office between form and record in the context's direction.
TEST_F(ErwerberSeite1Test, UpdateHintsReloadAndExchangeTheTaxOffice) {
    auto& v = Oeffne();
    m_pErbe->m_Zugewinnausgleich = 55;
    m_pAlt->m_Finanzamt = "Finanzamt Nord";
    CTDocMsg neu(3);
    v.OnUpdate(nullptr, 1, &neu);
    EXPECT_EQ(v.GetFormItemText(F::Zugewinnausgleich), "55,00");
    EXPECT_EQ(v.GetFormItemText(F::Finanzamt), "Finanzamt Nord");
    CTMsgContextDataExchange ctx(1);  // the declaration into the master data: the form's value first
    ctx.m_bFinanzamtGeaendert = true;
    CTDocMsg austausch(13, 0, &ctx);
    v.SetFormItemText(F::Finanzamt, "Finanzamt Süd");
    v.OnUpdate(nullptr, 1, &austausch);
    EXPECT_EQ(m_pAlt->m_Finanzamt.Str(), "Finanzamt Süd");
    ctx.BuildComplement();  // the master data into the declaration: the record's value shown
    m_pAlt->m_Finanzamt = "Finanzamt West";
    v.OnUpdate(nullptr, 1, &austausch);
    EXPECT_EQ(v.GetFormItemText(F::Finanzamt), "Finanzamt West");
}

// The tax-office button: the office chosen in the master data's list becomes the declaration's.
TEST_F(ErwerberSeite1Test, TaxOfficeChosenFromTheMasterData) {
    for (const auto& [nr, name] : {std::pair{"2166", "Finanzamt Nord"}, std::pair{"2167", "Finanzamt Süd"}}) {
        auto* f = new Finanzamt(m_pDb.get());
        f->setFinanzamtsNummer(nr);
        AdressName* n = f->GetOrCreateAdressName();
        n->m_Name1 = name;
        ASSERT_EQ(f->Store(), 0);
        dolmar::Release(n);
    }
    m_Ui.m_OnModal = [](CModalTarget& t) {
        auto* d = dynamic_cast<CSteuerFinanzamtAuswahlDlg*>(&t);
        if (!d) return;
        d->ChooseItem(FormIds::FAWAHL::Liste, 1);
        d->OnCommand(IDOK);
    };
    auto& v = Oeffne();
    v.ClickItem(F::FinanzamtWahl);
    EXPECT_EQ(m_pAlt->m_Finanzamt.Str(), "Finanzamt Süd");
    EXPECT_EQ(m_pAlt->m_FinanzamtID.Str(), "2167");
    EXPECT_EQ(v.GetFormItemText(F::Finanzamt), "Finanzamt Süd");
    EXPECT_TRUE(m_pDoc->IsModified());
}

}  // namespace
