// The alternatives dialog: the list of the project year's alternatives, renaming in place,
// choosing, deleting (with the question and the switch away from a deleted current one),
// making a standard, new alternatives as copies with their share cross-references, and the
// name dialog.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "AlternativeNameAendernDlg.h"
#include "DialogTestUmgebung.h"
#include "ERBAlternativenDialog.h"
#include "ERBAnteil.h"
#include "ERBAnteilEx.h"
#include "FaultyStorage.h"
#include "ObjektbaumAdapter.h"
#include "QuemFormIds.h"
#include "Tabellentest.h"

namespace {
using namespace FormIds;

constexpr int kListe = ERBALTER::Liste;

class AlternativenTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        m_pStandard = m_pU->Neu("Standard");
        m_pVariante = m_pU->Neu("Variante A");
        m_pU->Neu("Variante B");
        m_pU->Waehle(m_pVariante);
        m_pDlg = std::make_unique<AlternativeDialog>(m_pVariante, nullptr, m_pU.get());
        m_pDlg->OnModalStart();  // the form and the list, as when the dialog opens
        ASSERT_FALSE(m_pDlg->IsEnded()) << m_pDlg->GetFormError();
    }
    void TearDown() override {
        m_pDlg.reset();
        DialogTest::TearDown();
    }
    void Waehle(int row) { m_pDlg->SetListSel(kListe, row); }
    // The name the user types in the name dialog (nullptr: the user cancels).
    void Tippe(const char* name) {
        Als<AlternativeNameAendernDlg>([name](AlternativeNameAendernDlg& d) {
            if (!name) return d.ClickItem(IDCANCEL);
            d.SetFormItemText(ERBNALT::Name, name);
            d.ClickItem(IDOK);
        });
    }

    StSteuerErklaerungsAlternative* m_pStandard = nullptr;
    StSteuerErklaerungsAlternative* m_pVariante = nullptr;
    std::unique_ptr<AlternativeDialog> m_pDlg;
};

TEST_F(AlternativenTest, ListShowsTheYearsAlternativesInOrder) {
    EXPECT_EQ(m_pDlg->GetWindowText(), "Alternative auswählen");
    EXPECT_EQ(m_pDlg->GetListRows(kListe), (std::vector<std::string>{"Standard", "Variante A", "Variante B"}));
    EXPECT_EQ(m_pU->m_nGehalten, 0);  // every fetched alternative given back
}

// Renaming in place: the list asks whether the text may stand; names in use (the row's own
// included) and the standard's row are refused.
struct UmbenennenFall {
    const char* name;
    int row;
    const char* text;
    bool angenommen;
    const char* meldung;
};
const UmbenennenFall kUmbenennen[] = {
    {"neuerName", 1, "Variante C", true, nullptr},
    {"eigenerName", 1, "Variante A", false, "Der Alternativenname ist bereits vergeben."},
    {"andererName", 2, "Variante A", false, "Der Alternativenname ist bereits vergeben."},
    {"standardZeile", 0, "Erbfall", false, "Der Name \"Standard\" ist nicht änderbar."},
    {"aufStandard", 1, "Standard", false, "Der Alternativenname ist bereits vergeben."},
    {"leer", 1, "", false, nullptr},
};
class UmbenennenTest : public AlternativenTest, public ::testing::WithParamInterface<UmbenennenFall> {};

KV_TEST_P(UmbenennenTest, EditedRowIsCheckedThenStored) {
    const UmbenennenFall& f = GetParam();
    const std::vector<std::string> vorher = m_pU->Namen();
    EXPECT_EQ(m_pDlg->EditListRow(kListe, f.row, f.text), f.angenommen);
    std::vector<std::string> erwartet = vorher;
    if (f.angenommen) erwartet[static_cast<size_t>(f.row)] = f.text;
    EXPECT_EQ(m_pU->Namen(), erwartet);
    EXPECT_EQ(m_pDlg->GetListRows(kListe), erwartet);
    if (f.meldung) {
        ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
        EXPECT_EQ(m_Ui.m_Shown[0], f.meldung);
    } else {
        EXPECT_TRUE(m_Ui.m_Shown.empty());
    }
    // Saving the whole list keeps every name (nothing renamed twice, nothing lost).
    m_pDlg->UpdateData(TRUE);
    EXPECT_EQ(m_pU->Namen(), erwartet);
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, UmbenennenTest, kvtest::ValuesIn(kUmbenennen), FallName());

TEST_F(AlternativenTest, ChoosingSwitchesOnlyThroughTheChooseCommand) {
    m_pDlg->OnCommand(ERBALTER::Auswaehlen);  // nothing selected
    EXPECT_EQ(m_Ui.m_Shown, std::vector<std::string>{"Fehler bei der Auswahl der Alternative"});
    EXPECT_FALSE(m_pDlg->IsEnded());

    Waehle(2);
    m_pU->m_bSchliessenVerweigert = true;  // the module cannot close its forms
    m_pDlg->OnCommand(ERBALTER::Auswaehlen);
    EXPECT_EQ(m_Ui.m_Shown.back(), "Fehler beim Setzen der Alternative");
    EXPECT_FALSE(m_pDlg->IsEnded());

    m_pU->m_bSchliessenVerweigert = false;
    m_pDlg->OnCommand(ERBALTER::Auswaehlen);
    EXPECT_TRUE(m_pDlg->IsEnded());
    EXPECT_EQ(m_pDlg->GetEndCode(), IDOK);
    EXPECT_EQ(m_pU->GetAlternativenBez(m_pU->GetAktAlternative()), PtString("Variante B"));
    EXPECT_EQ(m_pU->m_nGehalten, 0);
}

TEST_F(AlternativenTest, OkAndCancelCloseWithoutSwitching) {
    for (unsigned command : {IDOK, IDCANCEL}) {
        AlternativeDialog dlg(m_pVariante, nullptr, m_pU.get());
        dlg.OnModalStart();
        dlg.SetListSel(kListe, 2);
        dlg.OnCommand(command);
        EXPECT_TRUE(dlg.IsEnded());
        EXPECT_EQ(dlg.GetEndCode(), 0);
    }
    EXPECT_TRUE(m_pU->m_Wechsel.empty());
    EXPECT_EQ(m_pU->GetAktAlternative(), m_pVariante);
}

// Alternatives made with "Neu" stay with OK, with choosing one and when one of them became the
// standard (confirmed in its own dialog); Abbrechen (Escape and × reach it) takes back every
// other one, with its records, and leaves the rest as it was.
struct NeuEndeFall {
    const char* name;
    unsigned befehl;                 // what ends the dialog
    bool alsStandard;                // the second new one made the standard before
    std::vector<std::string> namen;  // the alternatives afterwards
};
const NeuEndeFall kNeuEnde[] = {
    {"abbrechen", IDCANCEL, false, {"Standard", "Variante A", "Variante B"}},
    {"ok", IDOK, false, {"Standard", "Variante A", "Variante B", "Kopie 1", "Kopie 2"}},
    {"auswaehlen", ERBALTER::Auswaehlen, false, {"Standard", "Variante A", "Variante B", "Kopie 1", "Kopie 2"}},
    {"standardBleibt", IDCANCEL, true, {"Erster Entwurf", "Variante A", "Variante B", "Standard"}},
};
class NeuEndeTest : public AlternativenTest, public ::testing::WithParamInterface<NeuEndeFall> {};

KV_TEST_P(NeuEndeTest, AbbrechenTakesBackWhatNeuMade) {
    const NeuEndeFall& f = GetParam();
    std::vector<StSteuerErklaerungsAlternative*> neue;
    for (const char* name : {"Kopie 1", "Kopie 2"}) {
        Tippe(name);
        Waehle(0);
        m_pDlg->OnCommand(ERBALTER::Neu);
        ASSERT_EQ(m_pU->GetAlternativenBez(m_pU->m_Alternativen.back()), PtString(name));
        neue.push_back(m_pU->m_Alternativen.back());
    }
    if (f.alsStandard) {
        Als<AlternativeNameAendernDlg>([](AlternativeNameAendernDlg& d) {
            d.SetFormItemText(ERBNALT::Name, "Erster Entwurf");
            d.ClickItem(IDOK);
        });
        Waehle(4);
        m_pDlg->OnCommand(ERBALTER::AlsStandard);
    }
    if (f.befehl == ERBALTER::Auswaehlen) Waehle(1);
    const int gespeichert = m_pU->m_nProjektVjGespeichert;
    m_pDlg->OnCommand(f.befehl);
    EXPECT_TRUE(m_pDlg->IsEnded());
    EXPECT_EQ(m_pU->Namen(), f.namen);
    for (size_t i = 0; i < neue.size(); ++i) {
        const bool bleibt = std::count(m_pU->m_Alternativen.begin(), m_pU->m_Alternativen.end(), neue[i]) != 0;
        EXPECT_EQ(neue[i]->IsDeleted(), !bleibt) << i;
    }
    // One save takes them back; a dialog that keeps them writes nothing more.
    const bool zurueck = f.namen.size() < 5;
    EXPECT_EQ(m_pU->m_nProjektVjGespeichert - gespeichert, zurueck ? 1 : 0);
    EXPECT_TRUE(m_Ui.m_Shown.empty()) << m_Ui.m_Shown.front();
    EXPECT_EQ(m_pU->m_nGehalten, 0);
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, NeuEndeTest, kvtest::ValuesIn(kNeuEnde), FallName());

// A new alternative deleted again in the dialog is not taken back a second time.
TEST_F(AlternativenTest, NewAlternativeDeletedInTheDialogIsGoneOnce) {
    Tippe("Kopie");
    Waehle(0);
    m_pDlg->OnCommand(ERBALTER::Neu);
    Waehle(3);
    m_Ui.m_Answers.push_back(IDYES);
    m_pDlg->OnCommand(ERBALTER::Loeschen);
    const int gespeichert = m_pU->m_nProjektVjGespeichert;
    m_pDlg->OnCommand(IDCANCEL);
    EXPECT_TRUE(m_pDlg->IsEnded());
    EXPECT_EQ(m_pU->Namen(), (std::vector<std::string>{"Standard", "Variante A", "Variante B"}));
    EXPECT_EQ(m_pU->m_nProjektVjGespeichert, gespeichert);
    EXPECT_EQ(m_pU->m_nGehalten, 0);
}

TEST_F(AlternativenTest, StandardCannotBeDeleted) {
    Waehle(0);
    m_pDlg->OnCommand(ERBALTER::Loeschen);
    EXPECT_EQ(m_Ui.m_Shown, std::vector<std::string>{"Die Standardalternative kann nicht gelöscht werden."});
    EXPECT_EQ(m_pU->Namen().size(), 3u);
    m_pDlg->SetListSel(kListe, -1);
    m_pDlg->OnCommand(ERBALTER::Loeschen);
    EXPECT_EQ(m_Ui.m_Shown.back(), "Fehler beim Löschen der Alternative");
}

TEST_F(AlternativenTest, DeletingAsksFirst) {
    Waehle(2);
    m_Ui.m_Answers.push_back(IDNO);
    m_pDlg->OnCommand(ERBALTER::Loeschen);
    EXPECT_EQ(m_pU->Namen().size(), 3u);
    ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
    EXPECT_EQ(m_Ui.m_Shown[0], "Soll die Alternative \"Variante B\" mit allen Daten gelöscht werden?");
}

TEST_F(AlternativenTest, DeletingTheCurrentAlternativeLeavesTheModuleOnStandard) {
    Waehle(1);
    m_Ui.m_Answers.push_back(IDYES);
    m_pDlg->OnCommand(ERBALTER::Loeschen);
    // The forms are closed and the module works on "Standard" before the objects go.
    EXPECT_EQ(m_pU->m_Wechsel, std::vector<std::string>{"Standard"});
    EXPECT_EQ(m_pU->GetAktAlternative(), m_pStandard);
    EXPECT_GE(m_pU->m_nSchliessen, 1);
    EXPECT_TRUE(m_pVariante->IsDeleted());
    EXPECT_EQ(m_pU->Namen(), (std::vector<std::string>{"Standard", "Variante B"}));
    EXPECT_EQ(m_pDlg->GetListRows(kListe), m_pU->Namen());
    EXPECT_TRUE(m_pDlg->AktuelleGeloescht());
    m_pDlg->OnCommand(IDCANCEL);
    EXPECT_EQ(m_pU->m_Wechsel.back(), "Standard");
    EXPECT_EQ(m_pU->GetAktAlternative(), m_pStandard);
    EXPECT_EQ(m_pU->m_nGehalten, 0);
}

TEST_F(AlternativenTest, CurrentAlternativeIsKeptWhenItsFormsCannotClose) {
    Waehle(1);
    m_Ui.m_Answers.push_back(IDYES);
    m_pU->m_bSchliessenVerweigert = true;
    m_pDlg->OnCommand(ERBALTER::Loeschen);
    EXPECT_FALSE(m_pVariante->IsDeleted());
    EXPECT_EQ(m_pU->Namen().size(), 3u);
    EXPECT_EQ(m_Ui.m_Shown.back(), "Fehler beim Setzen der Standard-Alternative");
}

TEST_F(AlternativenTest, MakingStandardOfStandardDoesNothing) {
    Waehle(0);
    m_pDlg->OnCommand(ERBALTER::AlsStandard);
    EXPECT_TRUE(m_Ui.m_Dialogs.empty());
    EXPECT_TRUE(m_pU->m_Wechsel.empty());
}

struct StandardFall {
    const char* name;
    const char* getippt;  // nullptr: cancelled
    const char* meldung;
    std::vector<std::string> namen;
};
const StandardFall kStandard[] = {
    {"umbenannt", "Erster Entwurf", nullptr, {"Erster Entwurf", "Standard", "Variante B"}},
    {"abgebrochen", nullptr, nullptr, {"Standard", "Variante A", "Variante B"}},
    {"leer", "", "Es muß ein Alternativenname eingegeben werden.", {"Standard", "Variante A", "Variante B"}},
    {"nameStandard", "Standard", "Der neue Alternativenname ist bereits vergeben.", {"Standard", "Variante A", "Variante B"}},
    {"nameVergeben", "Variante B", "Der neue Alternativenname ist bereits vergeben.", {"Standard", "Variante A", "Variante B"}},
};
class StandardTest : public AlternativenTest, public ::testing::WithParamInterface<StandardFall> {};

KV_TEST_P(StandardTest, FormerStandardGetsTheNewName) {
    const StandardFall& f = GetParam();
    std::string titel;
    Als<AlternativeNameAendernDlg>([&](AlternativeNameAendernDlg& d) {
        titel = d.GetWindowText();
        if (!f.getippt) return d.ClickItem(IDCANCEL);
        d.SetFormItemText(ERBNALT::Name, f.getippt);
        d.ClickItem(IDOK);
    });
    Waehle(1);
    m_pDlg->OnCommand(ERBALTER::AlsStandard);
    EXPECT_EQ(titel, "Standardalternative setzen");
    EXPECT_EQ(m_pU->Namen(), f.namen);
    if (f.meldung) {
        EXPECT_EQ(m_Ui.m_Shown, std::vector<std::string>{f.meldung});
    }
    const bool umbenannt = f.namen[1] == "Standard";
    EXPECT_EQ(m_pU->m_Wechsel, umbenannt ? std::vector<std::string>{"Standard!"} : std::vector<std::string>{});
    EXPECT_EQ(m_pDlg->GetListRows(kListe), f.namen);
    EXPECT_EQ(m_pU->m_nGehalten, 0);
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, StandardTest, kvtest::ValuesIn(kStandard), FallName());

TEST_F(AlternativenTest, NewNameIsCheckedBeforeAnythingIsCopied) {
    struct {
        const char* getippt;
        const char* meldung;
    } faelle[] = {
        {"", "Die Alternative muß einen Namen haben."},
        {"Variante B", "Der Alternativenname ist bereits vergeben."},
    };
    Waehle(1);
    for (auto& f : faelle) {
        m_Ui.m_Shown.clear();
        Tippe(f.getippt);
        m_pDlg->OnCommand(ERBALTER::Neu);
        EXPECT_EQ(m_Ui.m_Shown, std::vector<std::string>{f.meldung});
        EXPECT_EQ(m_pU->Namen().size(), 3u);
    }
}

// A name the lookup could not check is not taken as free: nothing is copied.
TEST_F(AlternativenTest, NewNameThatCannotBeCheckedCreatesNothing) {
    Waehle(1);
    m_pU->m_bQueryFehler = true;
    m_Ui.m_Shown.clear();
    Tippe("Kopie");
    m_pDlg->OnCommand(ERBALTER::Neu);
    EXPECT_EQ(m_Ui.m_Shown,
              std::vector<std::string>{"Der Alternativenname konnte nicht geprüft werden; es wurde keine Alternative angelegt."});
    EXPECT_EQ(m_pU->Namen().size(), 3u);
}

// A project open for reading only (another user holds the project year): new, delete, make
// standard and rename in place are refused with a message; the list and the file stay as they
// were.
struct NurLesenFall {
    const char* name;
    int befehl;  // the button, or 0 for a rename in place
};
const NurLesenFall kNurLesen[] = {
    {"neu", ERBALTER::Neu},
    {"loeschen", ERBALTER::Loeschen},
    {"alsStandard", ERBALTER::AlsStandard},
    {"umbenennen", 0},
};
class NurLesenTest : public AlternativenTest, public ::testing::WithParamInterface<NurLesenFall> {};

KV_TEST_P(NurLesenTest, ChangesNothing) {
    const NurLesenFall& f = GetParam();
    m_pU->m_bNurLesen = true;
    const std::vector<std::string> vorher = m_pU->Namen();
    const size_t objekte = m_Db.ListObjects(kClassStSteuerErklaerungsAlternative).size();
    Tippe("Kopie");
    m_Ui.m_Answers = {IDYES};
    Waehle(1);
    if (f.befehl)
        m_pDlg->OnCommand(f.befehl);
    else
        EXPECT_FALSE(m_pDlg->EditListRow(kListe, 1, "Variante C"));
    EXPECT_EQ(m_Ui.m_Shown,
              std::vector<std::string>{"Das Projekt ist nur zum Lesen geöffnet; die Alternativen können nicht geändert werden."});
    EXPECT_EQ(m_pU->Namen(), vorher);
    EXPECT_EQ(m_pDlg->GetListRows(kListe), vorher);
    EXPECT_FALSE(m_pVariante->IsDeleted());
    EXPECT_EQ(m_pU->m_Wechsel, std::vector<std::string>{});
    EXPECT_EQ(m_Db.ListObjects(kClassStSteuerErklaerungsAlternative).size(), objekte);
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, NurLesenTest, kvtest::ValuesIn(kNurLesen), FallName());

// Two heirs, 1/2 each, and one item of 1,000 for each name, divided among them and stored; the
// items' ids.
std::vector<PtOid> ZweiErbenMitGegenstaenden(ERBStErklAlternative& alt, std::initializer_list<const char*> gegenstaende) {
    for (const char* name : {"Anna", "Bernd"}) {
        MapBase* m = nullptr;
        alt.m_objSetERBErben.CreateNewMap(m, true, false);
        auto* h = static_cast<ERBErben*>(m);
        h->m_Name = name;
        h->m_nZaehler = 1;
        h->m_nNenner = 2;
    }
    std::vector<PtOid> items;
    for (const char* name : gegenstaende) {
        MapBase* m = nullptr;
        alt.m_objSetERBVermoegensgegenstand.CreateNewMap(m, true, false);
        auto* v = static_cast<ERBVermoegensgegenstand*>(m);
        v->m_Bezeichnung = name;
        v->m_Wert = 1000.0;
        alt.DivideVGtoErben(v);
        items.push_back(v->GetObject()->GetOid());
    }
    alt.StoreMap(1, 0);
    EXPECT_TRUE(GetGlobalStoreList()->Store().ok());
    return items;
}

// Shares whose extension names both the heir owning them and an item.
int VollstaendigeVerweise(ERBStErklAlternative& alt) {
    int n = 0;
    MapSetWalk<ERBErben>(alt.m_objSetERBErben, [&](ERBErben& h) {
        MapSetWalk<ERBAnteil>(h.m_objSetERBAnteil, [&](ERBAnteil& s) {
            ERBAnteilEx* ex = s.m_pobjERBAnteilEx;
            if (!ex) return;
            auto erbe = ex->m_odErben.Fetch();
            auto item = ex->m_odVermoegensgegenstand.Fetch();
            if (erbe && erbe->GetObject() == h.GetObject() && item) ++n;
        });
    });
    return n;
}

// An alternative with two heirs sharing one item: every share extension names its item and heir.
class KopieTest : public AlternativenTest {
protected:
    void Befuelle(ERBStErklAlternative& alt) { ZweiErbenMitGegenstaenden(alt, {"Bankguthaben"}); }
};

TEST_F(KopieTest, CrossReferencesAreRebuiltOnTheSource) {
    {
        ERBStErklAlternative quelle(m_pStandard);
        Befuelle(quelle);
        ASSERT_EQ(VollstaendigeVerweise(quelle), 2);
        AlternativeDialog::DeleteAllErbanteilEx(&quelle);
        EXPECT_EQ(VollstaendigeVerweise(quelle), 0);
        AlternativeDialog::GenerateAllErbanteilEx(&quelle);
        EXPECT_EQ(VollstaendigeVerweise(quelle), 2);
    }
}

TEST_F(KopieTest, NewAlternativeIsACopyOfTheSelectedOne) {
    {
        ERBStErklAlternative quelle(m_pStandard);
        Befuelle(quelle);
    }
    Tippe("Kopie");
    Waehle(0);  // not the current alternative
    m_pDlg->OnCommand(ERBALTER::Neu);
    EXPECT_EQ(m_pU->GetAktAlternative(), m_pVariante);  // the current alternative stays
    EXPECT_EQ(m_pU->m_nGehalten, 0);
    ERBStErklAlternative quelle(m_pStandard);
    EXPECT_EQ(VollstaendigeVerweise(quelle), 2);  // the source keeps its references either way
    ASSERT_EQ(m_pU->Namen(), (std::vector<std::string>{"Standard", "Variante A", "Variante B", "Kopie"}));
    EXPECT_EQ(m_pDlg->GetListRows(kListe), m_pU->Namen());
    ERBStErklAlternative kopie(m_pU->m_Alternativen[3]);
    EXPECT_EQ(kopie.m_objSetERBErben.GetNum(), 2);
    EXPECT_EQ(VollstaendigeVerweise(kopie), 2);
}

// A copy that fails because a record of the source cannot be read (a busy file, an I/O error)
// leaves the source as it was: every share keeps its item and heir, also after the pending
// stores are written and the file is opened again. The source "Standard" has two heirs, 1/2
// each, and two items: 2 x 2 = 4 shares, each naming its item and heir.
class KopieFehlerTest : public DialogTest, public ::testing::WithParamInterface<int> {
protected:
    kvtest::ScopedFaultyStorage m_Faults;  // made before SetUp opens the database

    void Baue() {
        m_StdOid = m_pU->Neu("Standard")->GetOid();
        m_VarOid = m_pU->Neu("Variante A")->GetOid();
        ERBStErklAlternative alt(m_pU->m_Alternativen[0]);
        m_Items = ZweiErbenMitGegenstaenden(alt, {"Bankguthaben", "Wertpapiere"});
    }
    // Opens the file again (nothing of it in memory), with "Variante A" as the current one.
    void Oeffne() {
        m_pU->Waehle(nullptr);
        GetGlobalStoreList()->Clear();
        m_Db.Close();
        ASSERT_TRUE(m_Db.Open(m_Dir + "/erklaerung.kvdb").ok());
        m_pU->m_Alternativen.clear();
        m_pU->m_Namen.clear();
        for (auto [oid, name] : {std::pair{m_StdOid, "Standard"}, std::pair{m_VarOid, "Variante A"}}) {
            PtObject* o = nullptr;
            ASSERT_TRUE(m_Db.Fetch(oid, o).ok());
            auto* a = dynamic_cast<StSteuerErklaerungsAlternative*>(o);
            ASSERT_NE(a, nullptr);
            m_pU->m_Alternativen.push_back(a);
            m_pU->m_Namen[a] = name;
        }
        m_pU->Waehle(m_pU->m_Alternativen[1]);
    }
    PtOid m_StdOid = 0, m_VarOid = 0;
    std::vector<PtOid> m_Items;
};

KV_TEST_P(KopieFehlerTest, FailedCopyLeavesTheSourceAsItWas) {
    Baue();
    Oeffne();
    m_Faults.FailRecord(m_Items[static_cast<size_t>(GetParam())], kOdbIoError);
    {
        AlternativeDialog dlg(m_pU->m_Alternativen[1], nullptr, m_pU.get());
        dlg.OnModalStart();
        dlg.SetListSel(kListe, 0);  // "Standard", not the current alternative
        Als<AlternativeNameAendernDlg>([](AlternativeNameAendernDlg& d) {
            d.SetFormItemText(ERBNALT::Name, "Kopie");
            d.ClickItem(IDOK);
        });
        dlg.OnCommand(ERBALTER::Neu);
        EXPECT_EQ(m_Ui.m_Shown, std::vector<std::string>{"Die Alternative konnte nicht kopiert werden."});
        EXPECT_EQ(m_pU->Namen(), (std::vector<std::string>{"Standard", "Variante A"}));
    }
    m_Faults.Clear();
    ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
    Oeffne();
    ERBStErklAlternative quelle(m_pU->m_Alternativen[0]);
    EXPECT_EQ(VollstaendigeVerweise(quelle), 4);
}
KV_INSTANTIATE_TEST_SUITE_P(UnlesbarerGegenstand, KopieFehlerTest, kvtest::Values(0, 1),
                            [](const auto& i) { return "Gegenstand" + std::to_string(i.param); });

// The name dialog: its title and prompt by the starting name; OK returns the typed name,
// Cancel ends with 0.
TEST_F(DialogTest, NameDialogAsksForANewOrTheFormerStandardsName) {
    struct {
        const char* start;
        const char* titel;
        const char* hinweis;
    } faelle[] = {
        {"", "Neuer Name", "Geben Sie einen Namen ein:"},
        {"Standard", "Standardalternative setzen", "Neuer Name der bisherigen Standardalternative:"},
    };
    for (auto& f : faelle) {
        std::string titel, hinweis, feld;
        Als<AlternativeNameAendernDlg>([&](AlternativeNameAendernDlg& d) {
            titel = d.GetWindowText();
            hinweis = d.GetFormItemText(ERBNALT::Hinweis);
            feld = d.GetFormItemText(ERBNALT::Name);
            d.SetFormItemText(ERBNALT::Name, "Variante Ä");
            d.ClickItem(IDOK);
        });
        PtString start(f.start);
        AlternativeNameAendernDlg dlg(nullptr, start);
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(titel, f.titel);
        EXPECT_EQ(hinweis, f.hinweis);
        EXPECT_EQ(feld, f.start);
        EXPECT_STREQ(dlg.m_Name.StrGet(), "Variante Ä");
    }
    Als<AlternativeNameAendernDlg>([](AlternativeNameAendernDlg& d) {
        d.SetFormItemText(ERBNALT::Name, "verworfen");
        d.ClickItem(IDCANCEL);
    });
    PtString start("x");
    AlternativeNameAendernDlg dlg(nullptr, start);
    EXPECT_EQ(dlg.DoModal(), 0);
    EXPECT_STREQ(dlg.m_Name.StrGet(), "x");
}

}  // namespace
