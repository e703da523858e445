// The module's dialogs with the real module object behind them: the commands and work ids that
// open them, the alternatives dialog (new as copy, choose, delete) over the project year in the
// database, and the choices asked when a new project is made. The user is scripted.
#include <functional>
#include <set>

#include "AlternativeNameAendernDlg.h"
#include "ERBAlternativenDialog.h"
#include "ERBAnteil.h"
#include "ERBAnteilEx.h"
#include "ERBAuswahlDialoge.h"
#include "FaultyStorage.h"
#include "GespeichertesWort.h"
#include "QuemBefehlIds.h"
#include "QuemFixture.h"
#include "QuemFormIds.h"
#include "Tabellentest.h"

namespace {
using namespace FormIds;

constexpr int kListe = ERBALTER::Liste;
constexpr unsigned kWaehlen = ERBALTER::Auswaehlen, kNeu = ERBALTER::Neu, kLoeschen = ERBALTER::Loeschen;

class QuemDialogTest : public QuemTest {
protected:
    void SetUp() override {
        QuemTest::SetUp();
        s_User = nullptr;
        m_Ui.m_OnModal = [](CModalTarget& t) {
            if (s_User) s_User(t);
        };
    }
    void TearDown() override {
        s_User = nullptr;
        QuemTest::TearDown();
    }
    // What the user does in each modal dialog, by its class; dialogs of other classes are
    // left to the service's default answer.
    template <class D>
    static std::function<void(CModalTarget&)> Bei(std::function<void(D&)> user) {
        return [user](CModalTarget& t) {
            if (auto* d = dynamic_cast<D*>(&t)) user(*d);
        };
    }
    static void Benutzer(std::vector<std::function<void(CModalTarget&)>> handlers) {
        s_User = [handlers](CModalTarget& t) {
            for (auto& h : handlers) h(t);
        };
    }
    // The user types `name` into the name dialog and confirms it.
    static std::function<void(CModalTarget&)> Tippt(const char* name) {
        return Bei<AlternativeNameAendernDlg>([name](AlternativeNameAendernDlg& d) {
            d.SetFormItemText(ERBNALT::Name, name);
            d.ClickItem(IDOK);
        });
    }
    // Opens the alternatives dialog through the module's menu command; `user` acts in it, then
    // closes it with Cancel unless it ended already.
    void Alternativen(std::function<void(AlternativeDialog&)> user, std::function<void(CModalTarget&)> name = {}) {
        // A dialog the step leaves open is closed with OK, which keeps what was done in it.
        Benutzer({Bei<AlternativeDialog>([user](AlternativeDialog& d) {
                      user(d);
                      if (!d.IsEnded()) d.ClickItem(IDOK);
                  }),
                  name ? name : [](CModalTarget&) {}});
        EXPECT_EQ(m_pApp->HandleMainMenu(Client(), nullptr, QuemBefehl::Alternativen), 0);
        s_User = nullptr;
    }
    std::vector<std::string> Alternativnamen() {
        std::vector<std::string> out;
        MandantenProjektVj* vj = m_pApp->GetMandantenProjektVj();
        for (int i = 0; vj && i < vj->GetNumAlternativen(); ++i) out.push_back(vj->GetAlternativenBezAt(i).Str());
        return out;
    }
    StSteuerErklaerungsAlternative* Alternative(const char* name) {
        StSteuerErklaerungsAlternative* hit = nullptr;
        SteuerErklaerungsAlternativeQuery query;
        query.Setm_AlternativenBez(name);
        SteuerErklaerungsAlternativeIndirectCSet hits;
        if (query.Run(m_pApp->GetMandantenProjektVj(), hits) != 0 || hits.GetNum() == 0) return nullptr;
        hits.Get(hit, 0);
        hit->Release(-1, -1);  // the database keeps it
        return hit;
    }
    // Two heirs sharing one bank account half and half.
    static void Befuelle(ERBStErklAlternative& alt) {
        for (const char* name : {"Anna", "Bernd"}) {
            MapBase* m = nullptr;
            alt.m_objSetERBErben.CreateNewMap(m, true, false);
            auto* h = static_cast<ERBErben*>(m);
            h->m_Name = name;
            h->m_nZaehler = 1;
            h->m_nNenner = 2;
        }
        MapBase* m = nullptr;
        alt.m_objSetERBVermoegensgegenstand.CreateNewMap(m, true, false);
        auto* v = static_cast<ERBVermoegensgegenstand*>(m);
        v->m_Bezeichnung = "Bankguthaben";
        v->m_Wert = 1000.0;
        alt.DivideVGtoErben(v);
        alt.StoreMap(1, 0);
    }
    template <class S>
    static std::set<PtObject*> Objekte(S& set) {
        std::set<PtObject*> out;
        for (int i = 0; i < set.GetNum(); ++i) {
            MapBase* m = nullptr;
            if (set.baseGet(m, i, 0) != 0 || !m) continue;
            out.insert(m->GetObject());
            set.baseUnget(m);
        }
        return out;
    }
    // Shares whose extension names the heir owning the share and an item of the same
    // alternative (never one of another alternative).
    static int EigeneVerweise(ERBStErklAlternative& alt) {
        std::set<PtObject*> items;
        for (int i = 0; i < alt.m_objSetERBVermoegensgegenstand.GetNum(); ++i) {
            ERBVermoegensgegenstand* v = nullptr;
            alt.m_objSetERBVermoegensgegenstand.Get(v, i);
            items.insert(v->GetObject());
            alt.m_objSetERBVermoegensgegenstand.Unget(v);
        }
        int n = 0;
        for (int i = 0; i < alt.m_objSetERBErben.GetNum(); ++i) {
            ERBErben* h = nullptr;
            alt.m_objSetERBErben.Get(h, i);
            for (int j = 0; j < h->m_objSetERBAnteil.GetNum(); ++j) {
                ERBAnteil* s = nullptr;
                h->m_objSetERBAnteil.Get(s, j);
                ERBErben* eh = nullptr;
                ERBVermoegensgegenstand* ev = nullptr;
                ERBAnteilEx* ex = s->m_pobjERBAnteilEx;
                if (ex && ex->m_odErben.Get(eh, 0) == 0 && eh && eh->GetObject() == h->GetObject() &&
                    ex->m_odVermoegensgegenstand.Get(ev, 0) == 0 && ev && items.count(ev->GetObject()))
                    ++n;
                if (eh) ex->m_odErben.Unget(eh);
                if (ev) ex->m_odVermoegensgegenstand.Unget(ev);
                h->m_objSetERBAnteil.Unget(s);
            }
            alt.m_objSetERBErben.Unget(h);
        }
        return n;
    }
    static std::vector<std::string> Gegenstaende(ERBStErklAlternative& alt) {
        std::vector<std::string> out;
        for (int i = 0; i < alt.m_objSetERBVermoegensgegenstand.GetNum(); ++i) {
            ERBVermoegensgegenstand* v = nullptr;
            alt.m_objSetERBVermoegensgegenstand.Get(v, i);
            out.push_back(v->m_Bezeichnung.Str());
            alt.m_objSetERBVermoegensgegenstand.Unget(v);
        }
        return out;
    }
    // Stored objects of the declaration classes (alternatives, records and their sets).
    size_t Datensaetze() {
        size_t n = 0;
        for (uint16_t cls = kClassStSteuerErklaerungsAlternative; cls <= kClassStFormularVerweisDimensionEx; ++cls)
            n += m_pDb->ListObjects(cls).size();
        return n;
    }
    // Closes and reopens the database and activates the project again, as the next session.
    void NaechsteSitzung() {
        CloseApp();
        CloseDb();
        OpenDb();
        Activated();
    }

    static inline std::function<void(CModalTarget&)> s_User;
};

// Which dialog each menu command or work id opens, with its German title.
struct OeffnetFall {
    const char* name;
    bool workId;
    unsigned long id;
    const char* titel;
};
const OeffnetFall kOeffnet[] = {
    {"Alternativen", false, QuemBefehl::Alternativen, "Alternative auswählen"},
    {"AlternativenWorkId", true, 1013, "Alternative auswählen"},
    {"Steuerpflicht", false, QuemBefehl::Steuerpflicht, "Auswahl Steuerpflicht"},
    {"SteuerpflichtWorkId", true, 1015, "Auswahl Steuerpflicht"},
    {"Anbindung", false, QuemBefehl::Anbindung, "Anbindung Mandantenstammdaten"},
    {"AnbindungWorkId", true, 1029, "Anbindung Mandantenstammdaten"},
    {"Rechtsstand", true, 1053, "Auswahl Rechtsstand"},
};
class OeffnetTest : public QuemDialogTest, public ::testing::WithParamInterface<OeffnetFall> {};

KV_TEST_P(OeffnetTest, CommandOpensItsDialogOverTheModulesForm) {
    const OeffnetFall& f = GetParam();
    Activated();
    std::vector<std::string> titel;
    std::string fehler;
    s_User = [&](CModalTarget& t) {
        auto* d = dynamic_cast<CNDialog*>(&t);
        ASSERT_NE(d, nullptr);
        titel.push_back(d->GetWindowText());
        fehler = d->GetFormError();
    };
    m_Ui.m_Shown.clear();
    PtStringCSet params;
    const int rc = f.workId ? m_pApp->HandleWorkId(Client(), nullptr, f.id, params)
                            : m_pApp->HandleMainMenu(Client(), nullptr, static_cast<unsigned>(f.id));
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(titel, std::vector<std::string>{f.titel}) << fehler;
    EXPECT_TRUE(m_Ui.m_Shown.empty());  // no "not available" message
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, OeffnetTest, kvtest::ValuesIn(kOeffnet), FallName());

TEST_F(QuemDialogTest, NewAsCopyCopiesTheCurrentAlternativeWithItsShareReferences) {
    Activated();
    Befuelle(*m_pApp->GetERBStErklAlternative());
    StSteuerErklaerungsAlternative* standard = m_pApp->GetAlternativeObject();
    std::vector<std::string> zeilen;
    Alternativen(
        [&](AlternativeDialog& d) {
            d.SetListSel(kListe, 0);
            d.ClickItem(kNeu);
            zeilen = d.GetListRows(kListe);
        },
        Tippt("Kopie"));
    EXPECT_EQ(zeilen, (std::vector<std::string>{"Standard", "Kopie"}));
    EXPECT_EQ(Alternativnamen(), zeilen);
    // The module keeps working on the source; its references are intact.
    EXPECT_EQ(m_pApp->GetAlternativeObject(), standard);
    EXPECT_EQ(m_Host.m_Alternative, "Standard");
    EXPECT_EQ(EigeneVerweise(*m_pApp->GetERBStErklAlternative()), 2);

    // The copy is in the file: both heirs, the items, each share pointing into the copy.
    NaechsteSitzung();
    EXPECT_EQ(Alternativnamen(), (std::vector<std::string>{"Standard", "Kopie"}));
    StSteuerErklaerungsAlternative* kopie = Alternative("Kopie");
    ASSERT_NE(kopie, nullptr);
    EXPECT_NE(kopie, m_pApp->GetAlternativeObject());
    ERBStErklAlternative record(kopie);
    EXPECT_FALSE(record.IsNew());
    EXPECT_EQ(record.m_objSetERBErben.GetNum(), 2);
    // A new declaration carries its estate costs item; the copy has it as well.
    EXPECT_EQ(Gegenstaende(record), (std::vector<std::string>{"Erbfallkosten", "Bankguthaben"}));
    EXPECT_EQ(Gegenstaende(*m_pApp->GetERBStErklAlternative()), Gegenstaende(record));
    for (PtObject* o : Objekte(record.m_objSetERBVermoegensgegenstand))  // copies, not shared
        EXPECT_EQ(Objekte(m_pApp->GetERBStErklAlternative()->m_objSetERBVermoegensgegenstand).count(o), 0u);
    EXPECT_EQ(EigeneVerweise(record), 2);
    EXPECT_EQ(EigeneVerweise(*m_pApp->GetERBStErklAlternative()), 2);
}

TEST_F(QuemDialogTest, ChoosingInTheDialogSwitchesTheModulesAlternative) {
    Activated();
    Alternativen(
        [](AlternativeDialog& d) {
            d.SetListSel(kListe, 0);
            d.ClickItem(kNeu);
        },
        Tippt("Variante"));
    int ende = -1;
    Alternativen([&](AlternativeDialog& d) {
        d.SetListSel(kListe, 1);
        d.ClickItem(kWaehlen);
        ende = d.IsEnded() ? d.GetEndCode() : -1;
    });
    EXPECT_EQ(ende, IDOK);
    ASSERT_NE(m_pApp->GetAlternativeObject(), nullptr);
    EXPECT_EQ(m_pApp->GetAlternativeObject(), Alternative("Variante"));
    EXPECT_EQ(m_pApp->GetERBStErklAlternative()->GetObject(), m_pApp->GetAlternativeObject());
    EXPECT_EQ(m_Host.m_Alternative, "Variante");  // the tool bar shows it
}

TEST_F(QuemDialogTest, DeletingAsksFirstAndTheProjectSaveRemovesTheAlternative) {
    Activated();
    Befuelle(*m_pApp->GetERBStErklAlternative());
    ASSERT_EQ(m_pApp->DoProjektSpeichern(false), 0);
    const size_t gespeichert = Datensaetze();
    Alternativen(
        [](AlternativeDialog& d) {
            d.SetListSel(kListe, 0);
            d.ClickItem(kNeu);
        },
        Tippt("Variante"));
    ASSERT_EQ(Alternativnamen(), (std::vector<std::string>{"Standard", "Variante"}));
    EXPECT_GT(Datensaetze(), gespeichert);  // the copy is in the file at once
    StSteuerErklaerungsAlternative* variante = Alternative("Variante");
    ASSERT_NE(variante, nullptr);
    const PtOid oid = variante->GetOid();

    // No: nothing happens.
    m_Ui.m_Shown.clear();
    m_Ui.m_Answers = {IDNO};
    Alternativen([](AlternativeDialog& d) {
        d.SetListSel(kListe, 1);
        d.ClickItem(kLoeschen);
    });
    EXPECT_EQ(m_Ui.m_Shown, std::vector<std::string>{"Soll die Alternative \"Variante\" mit allen Daten gelöscht werden?"});
    EXPECT_EQ(Alternativnamen(), (std::vector<std::string>{"Standard", "Variante"}));
    EXPECT_FALSE(variante->IsDeleted());

    // Yes: gone from the list; after the project save gone from the file.
    m_Ui.m_Answers = {IDYES};
    std::vector<std::string> zeilen;
    Alternativen([&](AlternativeDialog& d) {
        d.SetListSel(kListe, 1);
        d.ClickItem(kLoeschen);
        zeilen = d.GetListRows(kListe);
    });
    EXPECT_EQ(zeilen, std::vector<std::string>{"Standard"});
    EXPECT_EQ(Alternativnamen(), zeilen);
    EXPECT_EQ(m_pApp->DoProjektSpeichern(false), 0);
    NaechsteSitzung();
    EXPECT_EQ(Alternativnamen(), std::vector<std::string>{"Standard"});
    EXPECT_EQ(m_pDb->Get(oid), nullptr);
    EXPECT_EQ(Alternative("Variante"), nullptr);
    EXPECT_EQ(Datensaetze(), gespeichert);  // nothing of the deleted tree is left behind
}

TEST_F(QuemDialogTest, DeletingTheCurrentAlternativeLeavesTheModuleOnStandard) {
    Activated();
    Alternativen(
        [](AlternativeDialog& d) {
            d.SetListSel(kListe, 0);
            d.ClickItem(kNeu);
        },
        Tippt("Variante"));
    Alternativen([](AlternativeDialog& d) {
        d.SetListSel(kListe, 1);
        d.ClickItem(kWaehlen);
    });
    ASSERT_EQ(m_Host.m_Alternative, "Variante");
    m_Ui.m_Answers = {IDYES};
    Alternativen([](AlternativeDialog& d) {
        d.SetListSel(kListe, 1);
        d.ClickItem(kLoeschen);
    });
    EXPECT_EQ(Alternativnamen(), std::vector<std::string>{"Standard"});
    EXPECT_EQ(m_pApp->GetAlternativeObject(), Alternative("Standard"));
    EXPECT_EQ(m_Host.m_Alternative, "Standard");
}

// A new project: the form version of the new declaration is asked first, then the tax
// liability; both answers are stored with the project.
TEST_F(QuemDialogTest, NewProjectAsksFormVersionThenTaxLiability) {
    NewApp();
    std::vector<std::string> titel;
    Benutzer({Bei<CQuemAuswahlVersionDlg>([&](CQuemAuswahlVersionDlg& d) {
                  titel.push_back(d.GetWindowText());
                  d.ClickItem(AUSW_VERSION::Version2016);  // the law from 2016
                  d.ClickItem(IDOK);
              }),
              Bei<CQuemAuswahlSteuerpflichtDlg>([&](CQuemAuswahlSteuerpflichtDlg& d) {
                  titel.push_back(d.GetWindowText());
                  EXPECT_TRUE(d.IsFormItemVisible(IDCANCEL));  // Abbrechen leaves the liability unchosen
                  d.ClickItem(AUSW_ERB::Beschraenkt);
                  d.ClickItem(IDOK);
              })});
    MandantenProjekt* projekt = nullptr;
    MandantenProjektVj* projektVj = nullptr;
    EXPECT_EQ(m_pApp->CreateNewProjekt(Client(), projekt, projektVj), 0);
    if (projekt) projekt->Release(-1, -1);
    if (projektVj) projektVj->Release(-1, -1);
    s_User = nullptr;
    EXPECT_EQ(titel, (std::vector<std::string>{"Auswahl Rechtsstand", "Auswahl Steuerpflicht"}));
    EXPECT_EQ(kvtest::Wort(m_pApp->GetERBStErklAlternative()->m_nSteuerpflicht), 2);
    EXPECT_STREQ(m_pApp->GetERBStErklAlternative()->m_Version.StrGet(), "3.11.0.0");

    NaechsteSitzung();
    EXPECT_EQ(kvtest::Wort(m_pApp->GetERBStErklAlternative()->m_nSteuerpflicht), 2);
    EXPECT_STREQ(m_pApp->GetERBStErklAlternative()->m_Version.StrGet(), "3.11.0.0");
    EXPECT_EQ(m_Ui.m_Dialogs.size(), 2u);  // the reopened declaration asks nothing
}

// Without a person to ask (the batch service) a new declaration gets the current forms.
TEST_F(QuemDialogTest, NewDeclarationWithoutAPersonGetsTheCurrentForms) {
    BatchUi batch;
    UiService::Set(&batch);
    Activated();
    EXPECT_STREQ(m_pApp->GetERBStErklAlternative()->m_Version.StrGet(), "4.0.80.0");
    UiService::Set(&m_Ui);
}

// Deleting an alternative whose project year cannot be written: the year is read-only (another
// user holds it) or its store finds the disk full. The year must never name an alternative
// whose records are gone, nor lose one whose records stay: the alternative is kept, in the list
// and in the file, and the user is told.
struct LoeschFehlerFall {
    const char* name;
    bool nurLesen;
    std::vector<std::string> meldungen;
};
const LoeschFehlerFall kLoeschFehler[] = {
    {"NurLesen", true, {"Das Projekt ist nur zum Lesen geöffnet; die Alternativen können nicht geändert werden."}},
    {"PlatteVoll", false, {"Soll die Alternative \"Variante\" mit allen Daten gelöscht werden?", "Fehler beim Löschen der Alternative"}},
};
class LoeschFehlerTest : public QuemDialogTest, public ::testing::WithParamInterface<LoeschFehlerFall> {};

KV_TEST_P(LoeschFehlerTest, KeepsTheAlternative) {
    const LoeschFehlerFall& f = GetParam();
    kvtest::ScopedFaultyStorage faults;
    Activated();
    Befuelle(*m_pApp->GetERBStErklAlternative());
    ASSERT_EQ(m_pApp->DoProjektSpeichern(false), 0);
    Alternativen(
        [](AlternativeDialog& d) {
            d.SetListSel(kListe, 0);
            d.ClickItem(kNeu);
        },
        Tippt("Variante"));
    ASSERT_EQ(m_pApp->DoProjektSpeichern(false), 0);
    NaechsteSitzung();
    StSteuerErklaerungsAlternative* variante = Alternative("Variante");
    ASSERT_NE(variante, nullptr);
    const PtOid oid = variante->GetOid();

    if (f.nurLesen)
        m_pApp->m_bNurLesen = 1;
    else
        faults.Fail(kvtest::StorageOp::kCommit, kOdbDiskFull, 0, 1);  // the next commit finds the disk full
    m_Ui.m_Shown.clear();
    m_Ui.m_Answers = {IDYES};
    std::vector<std::string> zeilen;
    Alternativen([&](AlternativeDialog& d) {
        d.SetListSel(kListe, 1);
        d.ClickItem(kLoeschen);
        zeilen = d.GetListRows(kListe);
    });
    faults.Clear();
    EXPECT_EQ(m_Ui.m_Shown, f.meldungen);
    EXPECT_EQ(zeilen, (std::vector<std::string>{"Standard", "Variante"}));
    EXPECT_FALSE(variante->IsDeleted());
    if (f.nurLesen) {
        GetGlobalStoreList()->Forget(m_pDb.get());
        m_pApp->m_bNurLesen = 0;
    } else {
        EXPECT_EQ(m_pApp->DoProjektSpeichern(false), 0);
    }
    NaechsteSitzung();
    EXPECT_EQ(Alternativnamen(), (std::vector<std::string>{"Standard", "Variante"}));
    PtObject* o = nullptr;
    EXPECT_TRUE(m_pDb->Fetch(oid, o).ok());
    EXPECT_NE(o, nullptr);
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, LoeschFehlerTest, kvtest::ValuesIn(kLoeschFehler), FallName());

}  // namespace
