// The choice dialogs on the current declaration alternative and the project year: marks shown
// from the members and written back, the locked master-data link, the form version of a new
// declaration and the irreversible legal-status change answered Yes and No.
#include <gtest/gtest.h>

#include "DialogTestUmgebung.h"
#include "ERBAuswahlDialoge.h"
#include "GespeichertesWort.h"
#include "QuemFormIds.h"
#include "Tabellentest.h"
#include "VersionMatch.h"

namespace {
using namespace FormIds;

class AuswahlDialogTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        m_pU->Waehle(m_pU->Neu("Standard"));
        m_pAlt = m_pU->GetERBStErklAlternative();
        ASSERT_TRUE(GetGlobalStoreList()->Store().ok());  // an alternative already saved once
    }
    // Values the alternative holds before the dialog opens, stored.
    void Vorher(std::function<void(ERBStErklAlternative&)> set) {
        set(*m_pAlt);
        m_pAlt->StoreMap(0, 0);
    }
    // The alternative as its object holds it: what the dialog stored.
    std::unique_ptr<ERBStErklAlternative> Gespeichert() { return std::make_unique<ERBStErklAlternative>(m_pU->GetAktAlternative()); }
    ERBStErklAlternative* m_pAlt = nullptr;
};

// Tax liability: one radio group over m_nSteuerpflicht (1 unlimited, 2 limited, 4 extended
// limited). At most one mark shows; a click marks one and clears the others; the value stored
// is the one the marked radio stands for, and without a mark the stored value stays.
struct SteuerpflichtFall {
    const char* name;
    int vorher;      // m_nSteuerpflicht before
    int gezeigt[3];  // marks Unbeschraenkt, Beschraenkt, ErweitertBeschraenkt as shown
    int klick;       // the radio the user clicks, 0 for none
    int nachher;     // stored
};
const SteuerpflichtFall kSteuerpflichtFaelle[] = {
    {"unveraendert", 1, {1, 0, 0}, 0, 1},
    {"beschraenkt", 1, {1, 0, 0}, AUSW_ERB::Beschraenkt, 2},
    {"erweitert", 2, {0, 1, 0}, AUSW_ERB::ErweitertBeschraenkt, 4},
    {"zurueckAufUnbeschraenkt", 4, {0, 0, 1}, AUSW_ERB::Unbeschraenkt, 1},
    {"neueErklaerungOhneWahl", 0, {0, 0, 0}, 0, 0},
    // A value no single mark stands for is shown without a mark and kept unless one is chosen.
    {"fremderWertBleibt", 7, {0, 0, 0}, 0, 7},
    {"fremderWertGewaehlt", 7, {0, 0, 0}, AUSW_ERB::Beschraenkt, 2},
    // Every value + 1, a 16, the largest 16-bit word and a word beyond 16 bits (whose low half is
    // 1, unlimited): none of the values, no mark, kept.
    {"wort3", 3, {0, 0, 0}, 0, 3},
    {"wort5", 5, {0, 0, 0}, 0, 5},
    {"wort16", 16, {0, 0, 0}, 0, 16},
    {"wortFFFF", 0xFFFF, {0, 0, 0}, 0, 0xFFFF},
    {"wort10001", 0x10001, {0, 0, 0}, 0, 0x10001},
    {"wort10001Gewaehlt", 0x10001, {0, 0, 0}, AUSW_ERB::ErweitertBeschraenkt, 4},
};

class SteuerpflichtTest : public AuswahlDialogTest, public ::testing::WithParamInterface<SteuerpflichtFall> {};

KV_TEST_P(SteuerpflichtTest, MarksShowAndStoreTheChoice) {
    const SteuerpflichtFall& f = GetParam();
    const int ids[3] = {AUSW_ERB::Unbeschraenkt, AUSW_ERB::Beschraenkt, AUSW_ERB::ErweitertBeschraenkt};
    Vorher([&](ERBStErklAlternative& a) { kvtest::Setze(a.m_nSteuerpflicht, f.vorher); });
    int gezeigt[3] = {-1, -1, -1}, markiert = -1;
    bool cancelSichtbar = true;
    Als<CQuemAuswahlSteuerpflichtDlg>([&](CQuemAuswahlSteuerpflichtDlg& d) {
        for (int i = 0; i < 3; ++i) gezeigt[i] = d.GetFormItemCheck(ids[i]);
        if (f.klick) d.ClickItem(f.klick);
        markiert = 0;
        for (int id : ids) markiert += d.GetFormItemCheck(id);
        cancelSichtbar = d.IsFormItemVisible(IDCANCEL);
        EXPECT_EQ(d.GetWindowText(), "Auswahl Steuerpflicht");
        d.ClickItem(IDOK);
    });
    CQuemAuswahlSteuerpflichtDlg dlg(*m_pU, nullptr);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(gezeigt[i], f.gezeigt[i]) << i;
    EXPECT_EQ(markiert, f.klick ? 1 : f.gezeigt[0] + f.gezeigt[1] + f.gezeigt[2]);  // one mark at most
    EXPECT_TRUE(cancelSichtbar);
    EXPECT_EQ(kvtest::Wort(m_pAlt->m_nSteuerpflicht), f.nachher);
    EXPECT_EQ(kvtest::Wort(Gespeichert()->m_nSteuerpflicht), f.nachher);  // stored by OK
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, SteuerpflichtTest, kvtest::ValuesIn(kSteuerpflichtFaelle), FallName());

// Abbrechen after a click changes nothing: neither the alternative nor what is stored.
TEST_F(AuswahlDialogTest, CancelledTaxLiabilityChangesNothing) {
    Vorher([](ERBStErklAlternative& a) {
        kvtest::Setze(a.m_nSteuerpflicht, 1);
        kvtest::Setze(a.m_bErbschaftSchenkung, 0);
    });
    Als<CQuemAuswahlSteuerpflichtDlg>([&](CQuemAuswahlSteuerpflichtDlg& d) {
        d.ClickItem(AUSW_ERB::Beschraenkt);
        d.ClickItem(AUSW_ERB::Schenkung);
        d.ClickItem(IDCANCEL);
    });
    CQuemAuswahlSteuerpflichtDlg dlg(*m_pU, nullptr);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(kvtest::Wort(m_pAlt->m_nSteuerpflicht), 1);
    EXPECT_EQ(kvtest::Wort(m_pAlt->m_bErbschaftSchenkung), 0);
    EXPECT_EQ(kvtest::Wort(Gespeichert()->m_nSteuerpflicht), 1);
    EXPECT_EQ(kvtest::Wort(Gespeichert()->m_bErbschaftSchenkung), 0);
}

// The kind of acquisition: one radio pair over m_bErbschaftSchenkung (0 inheritance, 1 gift). A
// word that is neither (a 2, a 16, the largest 16-bit word) shows no mark and stays unless one
// is chosen; a click on the other radio clears its partner.
struct ErwerbsartFall {
    const char* name;
    int vorher;
    int erb, schenk;  // marks shown
    int klick;        // 0 for none
    int nachher;
};
const ErwerbsartFall kErwerbsartFaelle[] = {
    {"erbschaftAufSchenkung", 0, 1, 0, AUSW_ERB::Schenkung, 1},
    {"schenkungAufErbschaft", 1, 0, 1, AUSW_ERB::Erbschaft, 0},
    {"erbschaftBleibt", 0, 1, 0, 0, 0},
    {"wort2Bleibt", 2, 0, 0, 0, 2},
    {"wort16Bleibt", 16, 0, 0, 0, 16},
    {"wortFFFFBleibt", 0xFFFF, 0, 0, 0, 0xFFFF},
    {"wort2Gewaehlt", 2, 0, 0, AUSW_ERB::Erbschaft, 0},
};
class ErwerbsartTest : public AuswahlDialogTest, public ::testing::WithParamInterface<ErwerbsartFall> {};

KV_TEST_P(ErwerbsartTest, ErbschaftOderSchenkungIsOneRadioPair) {
    const ErwerbsartFall& f = GetParam();
    Vorher([&](ERBStErklAlternative& a) { kvtest::Setze(a.m_bErbschaftSchenkung, f.vorher); });
    int erb = -1, schenk = -1, markiert = -1;
    Als<CQuemAuswahlSteuerpflichtDlg>([&](CQuemAuswahlSteuerpflichtDlg& d) {
        erb = d.GetFormItemCheck(AUSW_ERB::Erbschaft);
        schenk = d.GetFormItemCheck(AUSW_ERB::Schenkung);
        if (f.klick) d.ClickItem(f.klick);
        markiert = d.GetFormItemCheck(AUSW_ERB::Erbschaft) + d.GetFormItemCheck(AUSW_ERB::Schenkung);
        d.ClickItem(IDOK);
    });
    CQuemAuswahlSteuerpflichtDlg dlg(*m_pU, nullptr);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(erb, f.erb);
    EXPECT_EQ(schenk, f.schenk);
    EXPECT_EQ(markiert, f.klick ? 1 : f.erb + f.schenk);
    EXPECT_EQ(kvtest::Wort(m_pAlt->m_bErbschaftSchenkung), f.nachher);
    EXPECT_EQ(kvtest::Wort(Gespeichert()->m_bErbschaftSchenkung), f.nachher);
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, ErwerbsartTest, kvtest::ValuesIn(kErwerbsartFaelle), FallName());

TEST_F(AuswahlDialogTest, WithoutAlternativeNothingIsExchangedOrStored) {
    m_pU->Waehle(nullptr);
    Als<CQuemAuswahlSteuerpflichtDlg>([](CQuemAuswahlSteuerpflichtDlg& d) {
        EXPECT_EQ(d.GetFormItemCheck(AUSW_ERB::Unbeschraenkt), 0);
        d.SetFormItemCheck(AUSW_ERB::ErweitertBeschraenkt, 1);
        d.ClickItem(IDOK);
    });
    CQuemAuswahlSteuerpflichtDlg dlg(*m_pU, nullptr);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(GetGlobalStoreList()->GetCount(), 0);
}

TEST_F(AuswahlDialogTest, MissingFormFileOpensNothingAndWritesNothing) {
    CNSetFormFolder(m_Dir);  // no form files here
    kvtest::Setze(m_pAlt->m_nSteuerpflicht, 2);
    m_Ui.m_ModalResults.push_back(IDOK);
    CQuemAuswahlSteuerpflichtDlg dlg(*m_pU, nullptr);
    EXPECT_EQ(dlg.DoModal(), -1);
    EXPECT_EQ(kvtest::Wort(m_pAlt->m_nSteuerpflicht), 2);
}

// Master-data link: selection from the project year's flag; the setting locks both marks.
struct AnbindungFall {
    const char* name;
    int gesperrt;  // KeinSteuernXelorStammdatenaustausch
    unsigned short flagVorher;
    int klick;  // mark the user clicks (0: none)
    unsigned short flagNachher;
    bool hinweisSichtbar;  // item Gesperrt
};
const AnbindungFall kAnbindungFaelle[] = {
    {"abgleichAbschalten", 0, 1, XelorANBD::AbgleichNein, 0, false},
    {"abgleichEinschalten", 0, 0, XelorANBD::AbgleichJa, 1, false},
    {"unveraendert", 0, 1, 0, 1, false},
    {"gesperrtBleibtAn", 1, 1, XelorANBD::AbgleichNein, 1, true},
    {"gesperrtBleibtAus", 1, 0, XelorANBD::AbgleichJa, 0, true},
};
class AnbindungTest : public AuswahlDialogTest, public ::testing::WithParamInterface<AnbindungFall> {};

KV_TEST_P(AnbindungTest, SelectionFollowsFlagAndSetting) {
    const AnbindungFall& f = GetParam();
    m_pU->m_wAbgleich = f.flagVorher;
    m_pU->m_Einstellungen["STEUERN/KeinSteuernXelorStammdatenaustausch"] = f.gesperrt;
    bool hinweis = false, aktiv = true;
    int ja = -1;
    Als<CQuemXelorAnbindungDialog>([&](CQuemXelorAnbindungDialog& d) {
        hinweis = d.IsFormItemVisible(XelorANBD::Gesperrt);
        aktiv = d.IsFormItemEnabled(XelorANBD::AbgleichJa) && d.IsFormItemEnabled(XelorANBD::AbgleichNein);
        ja = d.GetFormItemCheck(XelorANBD::AbgleichJa);
        if (f.klick) d.ClickItem(f.klick);  // a greyed mark does not react
        d.ClickItem(IDOK);
    });
    CQuemXelorAnbindungDialog dlg(*m_pU, nullptr);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(hinweis, f.hinweisSichtbar);
    EXPECT_EQ(aktiv, f.gesperrt == 0);
    EXPECT_EQ(ja, f.flagVorher ? 1 : 0);
    EXPECT_EQ(m_pU->m_wAbgleich, f.flagNachher);
    EXPECT_EQ(m_pU->m_nProjektVjGespeichert, 1);  // OK stores the project year, locked or not
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, AnbindungTest, kvtest::ValuesIn(kAnbindungFaelle), FallName());

// Form version of a new declaration: the marks give the version list written to m_Version.
struct VersionFall {
    const char* name;
    PtDate datum;      // taxation date (empty for a new declaration)
    int vorgewaehlt;   // mark shown
    int klick;         // mark the user chooses (0: none)
    unsigned command;  // OK, or Cancel which takes no mark
    const char* version;
};
const VersionFall kVersion[] = {
    {"unberuehrt", PtDate(), AUSW_VERSION::Version_7_2016, 0, IDOK, "4.0.80.0"},
    // Abbrechen takes no mark: the declaration keeps the version it had.
    {"abbrechen", PtDate(), AUSW_VERSION::Version_7_2016, AUSW_VERSION::OhneVersion, IDCANCEL, "1.0.0.0"},
    {"ohneVersion", PtDate(), AUSW_VERSION::Version_7_2016, AUSW_VERSION::OhneVersion, IDOK, ""},
    {"recht2009", PtDate(), AUSW_VERSION::Version_7_2016, AUSW_VERSION::Version2009, IDOK, "3.7.91.0"},
    {"recht2016", PtDate(), AUSW_VERSION::Version_7_2016, AUSW_VERSION::Version2016, IDOK, "3.11.0.0"},
    // An alternative with a taxation date is offered the law in force on that date.
    {"stichtag2008", PtDate(2008, 12, 31), AUSW_VERSION::OhneVersion, 0, IDOK, ""},
    {"stichtag2009", PtDate(2009, 1, 1), AUSW_VERSION::Version2009, 0, IDOK, "3.7.91.0"},
    {"stichtag2016", PtDate(2016, 6, 30), AUSW_VERSION::Version2016, 0, IDOK, "3.11.0.0"},
    {"stichtag7_2016", PtDate(2016, 7, 1), AUSW_VERSION::Version_7_2016, 0, IDOK, "4.0.80.0"},
};
class VersionTest : public AuswahlDialogTest, public ::testing::WithParamInterface<VersionFall> {};

KV_TEST_P(VersionTest, ChosenLawBecomesTheFormVersion) {
    const VersionFall& f = GetParam();
    Vorher([&](ERBStErklAlternative& a) {
        a.m_Besteuerungszeitpunkt = f.datum;
        a.m_Version = "1.0.0.0";
    });
    int gezeigt = 0;
    Als<CQuemAuswahlVersionDlg>([&](CQuemAuswahlVersionDlg& d) {
        for (int id : {AUSW_VERSION::OhneVersion, AUSW_VERSION::Version2009, AUSW_VERSION::Version2016, AUSW_VERSION::Version_7_2016})
            if (d.GetFormItemCheck(id)) gezeigt = gezeigt ? -1 : id;
        EXPECT_TRUE(d.IsFormItemVisible(IDCANCEL));
        if (f.klick) d.ClickItem(f.klick);
        d.OnCommand(f.command);
    });
    CQuemAuswahlVersionDlg dlg(*m_pU, nullptr);
    EXPECT_EQ(dlg.DoModal(), f.command);
    EXPECT_EQ(gezeigt, f.vorgewaehlt);
    EXPECT_STREQ(m_pAlt->m_Version.StrGet(), f.version);
    EXPECT_STREQ(Gespeichert()->m_Version.StrGet(), f.version);
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, VersionTest, kvtest::ValuesIn(kVersion), FallName());

TEST_F(AuswahlDialogTest, StoredVersionMatchesItsListOnly) {
    // The 7/2016 version is at least every list; the 2016 version is below the 7/2016 list.
    m_pAlt->m_Version = "4.0.80.0";
    EXPECT_EQ(kordavel::CompareVersion(m_pAlt->m_Version, {4, 0, 80, 0}), 0);
    EXPECT_EQ(kordavel::CompareVersion(m_pAlt->m_Version, {3, 11, 0, 0}), 1);
    m_pAlt->m_Version = "3.11.0.0";
    EXPECT_EQ(kordavel::CompareVersion(m_pAlt->m_Version, {4, 0, 80, 0}), -1);
    EXPECT_EQ(kordavel::CompareVersion(m_pAlt->m_Version, {3, 7, 91, 0}), 1);
}

// Legal status: only AUSW_VERSION::Version_7_2016 can be marked; OK is greyed until then; Yes changes the version
// and closes the forms, anything else changes nothing. A business record stays with the new
// version: nothing is discarded (the relief rules follow the date of death, not the forms).
struct RechtsstandFall {
    const char* name;
    bool markieren;
    int antwort;
    const char* version;
    int schliessen;
    size_t fragen;
    bool loeschenScheitert;
};
const RechtsstandFall kRechtsstandFaelle[] = {
    {"ohneMarke", false, IDYES, "3.11.0.0", 0, 0, false},   {"nein", true, IDNO, "3.11.0.0", 0, 1, false},
    {"abbrechen", true, IDCANCEL, "3.11.0.0", 0, 1, false}, {"ja", true, IDYES, "4.0.80.0", 1, 1, false},
    {"betriebBleibt", true, IDYES, "4.0.80.0", 1, 1, true},
};
class RechtsstandTest : public AuswahlDialogTest, public ::testing::WithParamInterface<RechtsstandFall> {};

KV_TEST_P(RechtsstandTest, IrreversibleChangeOnlyAfterYes) {
    const RechtsstandFall& f = GetParam();
    Vorher([&](ERBStErklAlternative& a) {
        a.m_Version = "3.11.0.0";
        if (!f.loeschenScheitert) return;
        auto* bv = new ERBSNKBV2009(a.GetDatabase());
        bv->m_Firmenname = "Werk A";
        a.m_objSetERBSNKBV2009.Append(bv);
    });
    m_pU->m_nLoeschenFehler = f.loeschenScheitert ? -4 : 0;
    m_Ui.m_Answers.push_back(f.antwort);
    Als<CQuemRechtsstandDlg>([&](CQuemRechtsstandDlg& d) {
        EXPECT_EQ(d.GetFormItemCheck(AUSW_VERSION::Version2016), 1);
        EXPECT_EQ(d.GetFormItemCheck(AUSW_VERSION::Version_7_2016), 0);
        EXPECT_FALSE(d.IsFormItemEnabled(IDOK));
        EXPECT_FALSE(d.IsFormItemEnabled(AUSW_VERSION::OhneVersion));
        EXPECT_EQ(d.GetFormItemText(AUSW_VERSION::Hinweis),
                  "Der Rechtsstand bestimmt die Formulare. Die Betriebsvermögen bleiben \nerhalten; ihre Befreiungen folgen dem Recht am "
                  "Besteuerungszeitpunkt.");
        d.ClickItem(IDOK);  // greyed: no effect
        EXPECT_FALSE(d.IsEnded());
        if (f.markieren) {
            d.ClickItem(AUSW_VERSION::Version_7_2016);
            EXPECT_EQ(d.GetFormItemCheck(AUSW_VERSION::Version2016), 0);
            EXPECT_TRUE(d.IsFormItemEnabled(IDOK));
        }
        d.OnCommand(IDOK);
    });
    CQuemRechtsstandDlg dlg(*m_pU, nullptr);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_STREQ(m_pAlt->m_Version.StrGet(), f.version);
    EXPECT_STREQ(Gespeichert()->m_Version.StrGet(), f.version);
    EXPECT_EQ(m_pU->m_nSchliessen, f.schliessen);
    EXPECT_EQ(m_Ui.m_Shown.size(), f.fragen);
    if (f.fragen) {
        EXPECT_EQ(m_Ui.m_Shown[0], "Wollen sie den Rechtsstand unwiderruflich ändern?");
    }
    if (f.loeschenScheitert) {
        EXPECT_EQ(m_pAlt->m_objSetERBSNKBV2009.GetNum(), 1);
        EXPECT_EQ(Gespeichert()->m_objSetERBSNKBV2009.GetNum(), 1);
    }
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, RechtsstandTest, kvtest::ValuesIn(kRechtsstandFaelle), FallName());

// Abbrechen after the new law is marked: no question, the version stays, no form is closed.
TEST_F(AuswahlDialogTest, CancelledLegalStatusChangesNothing) {
    Vorher([](ERBStErklAlternative& a) { a.m_Version = "3.11.0.0"; });
    bool cancelAktiv = false;
    Als<CQuemRechtsstandDlg>([&](CQuemRechtsstandDlg& d) {
        d.ClickItem(AUSW_VERSION::Version_7_2016);
        cancelAktiv = d.IsFormItemVisible(IDCANCEL) && d.IsFormItemEnabled(IDCANCEL);
        d.ClickItem(IDCANCEL);
    });
    CQuemRechtsstandDlg dlg(*m_pU, nullptr);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(cancelAktiv);
    EXPECT_STREQ(m_pAlt->m_Version.StrGet(), "3.11.0.0");
    EXPECT_STREQ(Gespeichert()->m_Version.StrGet(), "3.11.0.0");
    EXPECT_EQ(m_pU->m_nSchliessen, 0);
    EXPECT_TRUE(m_Ui.m_Shown.empty());
}

// Neither Yes nor No deletes a 2009-law business record of the alternative: the records stay,
// stored with the alternative, and nothing is traced as deleted; Yes changes the version.
TEST_F(AuswahlDialogTest, LegalStatusChangeKeepsTheBusinessRecords) {
    for (bool ja : {false, true}) {
        SCOPED_TRACE(ja ? "ja" : "nein");
        Vorher([](ERBStErklAlternative& a) {
            for (const char* name : {"Werk A", "Werk B"}) {
                auto* bv = new ERBSNKBV2009(a.GetDatabase());
                bv->m_Firmenname = name;
                a.m_objSetERBSNKBV2009.Append(bv);
            }
        });
        const int vorher = m_pAlt->m_objSetERBSNKBV2009.GetNum();
        m_pU->m_Trace.clear();
        m_Ui.m_Answers.push_back(ja ? IDYES : IDNO);
        Als<CQuemRechtsstandDlg>([](CQuemRechtsstandDlg& d) {
            d.ClickItem(AUSW_VERSION::Version_7_2016);
            d.ClickItem(IDOK);
        });
        CQuemRechtsstandDlg dlg(*m_pU, nullptr);
        dlg.DoModal();
        EXPECT_EQ(m_pAlt->m_objSetERBSNKBV2009.GetNum(), vorher);
        EXPECT_TRUE(m_pU->m_Trace.empty());
        if (!ja) continue;
        EXPECT_STREQ(m_pAlt->m_Version.StrGet(), "4.0.80.0");
        EXPECT_EQ(Gespeichert()->m_objSetERBSNKBV2009.GetNum(), vorher);
        EXPECT_EQ(vorher, 4);  // the two kept by the "nein" round and the two new ones
    }
}

TEST_F(AuswahlDialogTest, LegalStatusWithoutAlternativeStillClosesTheForms) {
    m_pU->Waehle(nullptr);
    m_Ui.m_Answers.push_back(IDYES);
    Als<CQuemRechtsstandDlg>([](CQuemRechtsstandDlg& d) {
        d.ClickItem(AUSW_VERSION::Version_7_2016);
        d.ClickItem(IDOK);
    });
    CQuemRechtsstandDlg dlg(*m_pU, nullptr);
    dlg.DoModal();
    EXPECT_EQ(m_pU->m_nSchliessen, 1);
}

}  // namespace
