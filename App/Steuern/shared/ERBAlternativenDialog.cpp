// Management of the declaration alternatives of a project year or a gift.
#include "ERBAlternativenDialog.h"

#include <algorithm>

#include "AlternativeNameAendernDlg.h"
#include "ERBAnteil.h"
#include "ERBAnteilEx.h"
#include "ERBStErklAlternative.h"
#include "Loeschfrage.h"
#include "ObjektbaumAdapter.h"
#include "SteuernFormIds.h"
#include "odb/PtBase.h"

namespace {
namespace ERBALTER = FormIds::ERBALTER;
const PtString kStandardName("Standard");

// The list's rows are the alternatives of the year, exchanged by the dialog itself.
const CTBindung<AlternativeDialog> kBindungen[] = {Bindung::Liste<AlternativeDialog>(ERBALTER::Liste)};

void AlternativenMeldung(const char* text) { UiService::Get().MessageBox(text, "Alternativen", MB_OK); }

// Whether the alternatives may change; in a project open for reading only the user is told
// why not. Nothing of such a project may reach the file: a copy is written at once, and a
// deleted tree would go with the next commit of whatever the process writes.
bool Aenderbar(AlternativenUmgebung* app) {
    if (!app || !app->IstNurLesen()) return true;
    AlternativenMeldung("Das Projekt ist nur zum Lesen geöffnet; die Alternativen können nicht geändert werden.");
    return false;
}

// Asks for a name with the name dialog; false when the user cancels.
bool FrageName(CWnd* parent, PtString start, PtString& name) {
    AlternativeNameAendernDlg dlg(parent, start);
    if (dlg.DoModal() != IDOK) return false;
    name = dlg.m_Name;
    return true;
}

// Every share of every heir, with the heir: the walk both cross-reference passes share. 0, or
// the code of the heir or share that could not be read (the walk stopped there).
template <class F>
int FuerJedenAnteil(ERBStErklAlternative* alt, F f) {
    int innen = 0;
    const int rc = MapSetWalk<ERBErben>(alt->m_objSetERBErben, [&](ERBErben& erbe) {
        if (innen != 0) return;
        innen = MapSetWalk<ERBAnteil>(erbe.m_objSetERBAnteil, [&](ERBAnteil& anteil) {
            if (anteil.m_pobjERBAnteilEx) f(&erbe, *anteil.m_pobjERBAnteilEx);
        });
    });
    return rc != 0 ? rc : innen;
}
}  // namespace

BEGIN_MESSAGE_MAP(AlternativeDialog, CTDialog)
ON_COMMAND(IDOK, OnSchliessen)
ON_COMMAND(IDCANCEL, OnCancel)
ON_COMMAND(ERBALTER::Auswaehlen, OnOK)
ON_COMMAND(ERBALTER::Neu, OnNeu)
ON_COMMAND(ERBALTER::Loeschen, OnDelete)
ON_COMMAND(ERBALTER::AlsStandard, OnStandard)
END_MESSAGE_MAP()

AlternativeDialog::AlternativeDialog(StSteuerErklaerungsAlternative* current, CWnd* parent, AlternativenUmgebung* app)
    : CTTabellenDialog(ERBALTER::kFormFile, parent, kBindungen,
                       {ERBALTER::Auswaehlen, ERBALTER::Neu, ERBALTER::Loeschen, ERBALTER::AlsStandard}),
      m_pApp(app),
      m_bHatProjektVj(app && app->HatProjektVj()),
      m_pAktuelle(current) {}

AlternativeDialog::~AlternativeDialog() = default;

BOOL AlternativeDialog::OnInitDialog() {
    SetWindowText("Alternative auswählen");
    return CTDialog::OnInitDialog();
}

void AlternativeDialog::RefreshListbox() { UpdateData(FALSE); }

int AlternativeDialog::DoListExchange(long row, TNLDataExchange& ex) {
    if (!m_pApp || !m_bHatProjektVj) return 0;
    const int action = ex.GetAction();
    if (action == TNLDataExchange::kLoad || action == TNLDataExchange::kStoreEdited || action == TNLDataExchange::kStore) {
        auto alt = m_pApp->HoldAlternative(row);
        if (!alt) return 0;
        PtString name = m_pApp->GetAlternativenBez(alt.get());
        const PtString vorher = name;
        ex.TDXData(0, name);
        if (action != TNLDataExchange::kLoad && name != vorher) {
            // A rename that slipped past the check (the save of the whole list) never takes
            // the standard's name away or gives a second alternative a used name.
            int q = 1;
            if (vorher != kStandardName) m_pApp->HoldQuery(name, q);
            if (q == 0 && !name.IsEmpty()) {
                m_pApp->SetAlternativenBez(alt.get(), name);
                m_pApp->StoreAlternative(alt.get());
            }
        }
        return 1;
    }
    if (action == TNLDataExchange::kCheck) {
        const PtString text(ex.GetText());
        if (text.IsEmpty()) return 1;
        if (!Aenderbar(m_pApp)) return 1;
        int q = 0;
        m_pApp->HoldQuery(text, q);
        if (q < 0) return 1;
        if (q > 0) {
            AlternativenMeldung("Der Alternativenname ist bereits vergeben.");
            return 1;
        }
        bool standard = false;
        {
            auto alt = m_pApp->HoldAlternative(row);
            if (!alt) return 0;
            standard = m_pApp->GetAlternativenBez(alt.get()) == kStandardName;
        }
        if (standard) {
            AlternativenMeldung("Der Name \"Standard\" ist nicht änderbar.");
            return 1;
        }
        return 0;
    }
    return 0;
}

AlternativenUmgebung::AlternativeHold AlternativeDialog::GetAusgewaehlte() {
    const int row = GetListSel(ERBALTER::Liste);
    if (row < 0 || !m_pApp) return {};
    return m_pApp->HoldAlternative(row);
}

void AlternativeDialog::OnOK() {
    auto alt = GetAusgewaehlte();
    if (!alt) {
        AlternativenMeldung("Fehler bei der Auswahl der Alternative");
        return;
    }
    const PtString name = m_pApp->GetAlternativenBez(alt.get());
    const int rc = m_pApp->ChangeAlternative(name, 0);
    alt.Reset();
    if (rc != 0) {
        AlternativenMeldung("Fehler beim Setzen der Alternative");
        return;
    }
    EndDialog(IDOK);
}

void AlternativeDialog::OnSchliessen() { Beende(); }

void AlternativeDialog::OnCancel() {
    // Abbrechen (Escape, the window's ×) keeps nothing of what "Neu" made here; when that cannot
    // be written the dialog stays open with the alternatives as they are, and OK keeps them.
    if (!NimmNeueZurueck()) return;
    Beende();
}

void AlternativeDialog::Beende() {
    if (m_bAktuelleGeloescht && m_pApp && m_pApp->ChangeAlternative(kStandardName, 0) != 0)
        AlternativenMeldung("Fehler beim Setzen der Standard-Alternative");
    EndDialog(0);
}

bool AlternativeDialog::NimmNeueZurueck() {
    if (m_Neue.empty() || !m_pApp) return true;
    const auto fehler = [] {
        AlternativenMeldung("Die neu angelegten Alternativen konnten nicht verworfen werden; sie sind noch da.");
        return false;
    };
    // The new ones among the owner's alternatives, by their ids; every one of them must be found
    // (a list that cannot be read to its end takes back nothing).
    struct Neue {
        StSteuerErklaerungsAlternative* alt;
        PtString name;
    };
    std::vector<Neue> weg;
    for (long row = 0;; ++row) {
        auto alt = m_pApp->HoldAlternative(row);
        if (!alt) break;
        if (std::find(m_Neue.begin(), m_Neue.end(), alt->GetOid()) != m_Neue.end())
            weg.push_back({alt.get(), m_pApp->GetAlternativenBez(alt.get())});
    }
    if (weg.size() != m_Neue.size()) return fehler();
    PtBase* db = weg.front().alt->GetBase();
    if (!db) return fehler();
    // Everything the delete takes is read before anything changes.
    for (const Neue& n : weg)
        if (!db->ReadOwned(n.alt).ok()) return fehler();
    // Out of the owner's list, the trees marked, and then one save writes the list and removes
    // the records together: the file never names an alternative whose records are gone, and a
    // save that fails leaves everything as it was.
    size_t entfernt = 0;
    bool ok = true;
    for (; entfernt < weg.size() && ok; ++entfernt) ok = m_pApp->RemoveAlternative(weg[entfernt].alt) == 0;
    if (!ok) --entfernt;
    std::vector<PtObject*> markiert;
    for (size_t i = 0; ok && i < weg.size(); ++i) {
        std::vector<PtObject*> baum;
        ok = db->ReadOwned(weg[i].alt, &baum).ok() && LoescheObjektbaum(weg[i].alt) == 0;
        markiert.insert(markiert.end(), baum.begin(), baum.end());
    }
    if (ok) ok = m_pApp->StoreProjektVj() == 0;
    if (!ok) {
        db->Undelete(markiert);
        for (size_t i = 0; i < entfernt; ++i) {
            m_pApp->AppendAlternative(weg[i].alt);
            m_pApp->SetAlternativenBez(weg[i].alt, weg[i].name);
        }
        RefreshListbox();
        return fehler();
    }
    m_Neue.clear();
    return true;
}

int AlternativeDialog::DeleteAllErbanteilEx(ERBStErklAlternative* alt, std::vector<AnteilVerweise>* cleared) {
    if (!alt) return 0;
    return FuerJedenAnteil(alt, [cleared](ERBErben*, ERBAnteilEx& ex) {
        if (cleared) {
            AnteilVerweise v{&ex, {}, {}};
            if (auto* e = ex.m_odVermoegensgegenstand.GetEintrag()) v.gegenstand = e->Elements();
            if (auto* e = ex.m_odErben.GetEintrag()) v.erbe = e->Elements();
            cleared->push_back(std::move(v));
        }
        ex.m_odVermoegensgegenstand.SetReference(nullptr);
        ex.m_odErben.SetReference(nullptr);
        ex.StoreMap(1, 0);
    });
}

void AlternativeDialog::RestoreErbanteilEx(const std::vector<AnteilVerweise>& cleared) {
    for (const AnteilVerweise& v : cleared) {
        if (auto* e = v.ex->m_odVermoegensgegenstand.GetEintrag()) {
            e->Elements() = v.gegenstand;
            e->MarkChanged();
        }
        if (auto* e = v.ex->m_odErben.GetEintrag()) {
            e->Elements() = v.erbe;
            e->MarkChanged();
        }
        v.ex->StoreMap(1, 0);
    }
}

int AlternativeDialog::GenerateAllErbanteilEx(ERBStErklAlternative* alt) {
    if (!alt) return 0;
    const int rc = FuerJedenAnteil(alt, [](ERBErben* erbe, ERBAnteilEx& ex) {
        ex.m_odErben.SetReference(erbe);
        ex.m_odErben.StoreSet();
        ex.StoreMap(1, 0);
    });
    if (rc != 0) return rc;
    int innen = 0;
    const int rcVg = MapSetWalk<ERBVermoegensgegenstand>(alt->m_objSetERBVermoegensgegenstand, [&](ERBVermoegensgegenstand& vg) {
        if (innen != 0) return;
        innen = MapSetWalk<ERBAnteil>(vg.m_objSetERBAnteil, [&](ERBAnteil& anteil) {
            if (ERBAnteilEx* ex = anteil.m_pobjERBAnteilEx) {
                ex->m_odVermoegensgegenstand.SetReference(&vg);
                ex->m_odVermoegensgegenstand.StoreSet();
                ex->StoreMap(1, 0);
            }
        });
    });
    return rcVg != 0 ? rcVg : innen;
}

void AlternativeDialog::OnNeu() {
    if (!m_pApp || !Aenderbar(m_pApp)) return;
    PtString name;
    if (!FrageName(this, PtString(), name)) return;
    if (name.IsEmpty()) {
        AlternativenMeldung("Die Alternative muß einen Namen haben.");
        return;
    }
    int q = 0;
    m_pApp->HoldQuery(name, q);
    if (q > 0) {
        AlternativenMeldung("Der Alternativenname ist bereits vergeben.");
        return;
    }
    // A name that could not be looked up is not known to be free: a second alternative of the
    // same name would make every later choice by name ambiguous.
    if (q < 0) {
        AlternativenMeldung("Der Alternativenname konnte nicht geprüft werden; es wurde keine Alternative angelegt.");
        return;
    }
    auto gehalten = GetAusgewaehlte();
    StSteuerErklaerungsAlternative* quelle = gehalten.get();
    if (!quelle) {
        RefreshListbox();
        return;
    }
    m_pApp->AlternativeWirdGewechselt();
    StSteuerErklaerungsAlternative* neu = nullptr;
    if (m_pApp->KopiereAlternative(quelle, neu) != 0) neu = nullptr;
    if (neu) {
        m_pApp->SetAlternativenBez(neu, name);
        m_pApp->AppendAlternative(neu);
        m_pApp->StoreAlternative(neu);
        m_pApp->StoreProjektVj();
        m_Neue.push_back(neu->GetOid());  // until the dialog is confirmed
    }
    gehalten.Reset();
    if (!neu) AlternativenMeldung("Die Alternative konnte nicht kopiert werden.");
    RefreshListbox();
}

void AlternativeDialog::OnDelete() {
    if (m_pApp && !Aenderbar(m_pApp)) return;
    auto gehalten = GetAusgewaehlte();
    StSteuerErklaerungsAlternative* const alt = gehalten.get();
    if (!alt) {
        AlternativenMeldung("Fehler beim Löschen der Alternative");
        return;
    }
    const PtString name = m_pApp->GetAlternativenBez(alt);
    if (name == kStandardName) {
        AlternativenMeldung("Die Standardalternative kann nicht gelöscht werden.");
        return;
    }
    // Deleting cannot be undone: ask first, with "Nein" as the default answer.
    if (!SteuerLoeschenBestaetigt("Soll die Alternative \"" + name.Str() + "\" mit allen Daten gelöscht werden?")) return;
    // The module must not keep the alternative's forms and record open over deleted objects:
    // switch to the standard first (which closes the forms); stop when that is refused.
    const bool aktuelle = alt == m_pApp->GetAktAlternative();
    if (aktuelle && m_pApp->ChangeAlternative(kStandardName, 0) != 0) {
        AlternativenMeldung("Fehler beim Setzen der Standard-Alternative");
        return;
    }
    gehalten.Reset();  // the tree goes next; `alt` only names it from here on
    // The year's list is written first, without the alternative, and only then is the tree
    // marked (the mark is written with the next commit of the file): a year that cannot be
    // written (a read-only project, a full disk) keeps the alternative with all its records,
    // and a year on disk never names an alternative whose records are gone. Everything the
    // delete takes is read before the year changes.
    PtBase* db = alt->GetBase();
    if ((db && !db->ReadOwned(alt).ok()) || m_pApp->RemoveAlternative(alt) != 0) {
        AlternativenMeldung("Fehler beim Löschen der Alternative");
        RefreshListbox();
        return;
    }
    if (m_pApp->StoreProjektVj() != 0) {
        m_pApp->AppendAlternative(alt);
        m_pApp->SetAlternativenBez(alt, name);
        AlternativenMeldung("Fehler beim Löschen der Alternative");
        RefreshListbox();
        return;
    }
    if (LoescheObjektbaum(alt) != 0) AlternativenMeldung("Fehler beim Löschen der Alternative");
    std::erase(m_Neue, alt->GetOid());
    RefreshListbox();
    if (alt == m_pAktuelle) m_bAktuelleGeloescht = 1;
}

void AlternativeDialog::OnStandard() {
    if (m_pApp && !Aenderbar(m_pApp)) return;
    auto gehalten = GetAusgewaehlte();
    StSteuerErklaerungsAlternative* const alt = gehalten.get();
    if (!alt) return;
    if (m_pApp->GetAlternativenBez(alt) == kStandardName) {
        return;
    }
    PtString neuerName;
    if (!FrageName(this, kStandardName, neuerName)) {
        return;
    }
    if (neuerName.IsEmpty()) {
        AlternativenMeldung("Es muß ein Alternativenname eingegeben werden.");
        return;
    }
    int q = 0;
    m_pApp->HoldQuery(neuerName, q);
    if (q != 0) {
        if (q > 0) AlternativenMeldung("Der neue Alternativenname ist bereits vergeben.");
        return;
    }
    if (auto bisher = m_pApp->HoldQuery(kStandardName, q); q > 0 && bisher) {
        m_pApp->SetAlternativenBez(bisher.get(), neuerName);
        m_pApp->StoreAlternative(bisher.get());
    }
    m_pApp->SetAlternativenBez(alt, kStandardName);
    m_pApp->StoreAlternative(alt);
    // The standard is confirmed in its own dialog: Abbrechen never takes it away.
    std::erase(m_Neue, alt->GetOid());
    if (m_pApp->ChangeAlternative(kStandardName, 1) != 0) AlternativenMeldung("Fehler beim Alternativenwechsel");
    m_pApp->StandardGewechselt();
    RefreshListbox();
}
