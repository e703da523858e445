// Management of the declaration alternatives of a project year.
#include "ERBAlternativenDialog.h"

#include "AlternativeNameAendernDlg.h"
#include "ERBAnteil.h"
#include "ERBAnteilEx.h"
#include "ERBDialogUmgebung.h"
#include "ERBStErklAlternative.h"
#include "ObjektbaumAdapter.h"
#include "QuemFormIds.h"

namespace {
namespace ERBALTER = FormIds::ERBALTER;
// The reserved name that marks the standard alternative. Renaming and deleting are refused by
// comparing with it, and OnCancel and OnDelete switch to it when the alternative in use is gone or
// about to go.
const PtString kStandardName("Standard");

// The list's rows are the alternatives of the year, exchanged by the dialog itself.
const CTBindung<AlternativeDialog> kBindungen[] = {Bindung::Liste<AlternativeDialog>(ERBALTER::Liste)};

void Meldung(const char* text) { UiService::Get().MessageBox(text, "Alternativen", MB_OK); }

// Asks for a name with the name dialog; false when the user cancels.
bool FrageName(CWnd* parent, PtString start, PtString& name) {
    // `start` is handed to the name dialog as its initial text. On cancel `name` stays untouched;
    // an empty name still counts as an answer, so the callers test for it.
    AlternativeNameAendernDlg dlg(parent, start);
    if (dlg.DoModal() != IDOK) return false;
    name = dlg.m_Name;
    return true;
}

// Every share of every heir, with the heir: the walk both cross-reference passes share.
template <class F>
void FuerJedenAnteil(ERBStErklAlternative* alt, F f) {
    // Both loops run by index until Get reports an error or gives null, so `f` must not add or
    // remove heirs or shares. Each object got is given back with Unget after its use; `f` must
    // therefore not keep the references it receives.
    for (int i = 0;; ++i) {
        ERBErben* erbe = nullptr;
        if (alt->m_objSetERBErben.Get(erbe, i) != 0 || !erbe) break;
        for (int j = 0;; ++j) {
            ERBAnteil* anteil = nullptr;
            if (erbe->m_objSetERBAnteil.Get(anteil, j) != 0 || !anteil) break;
            // A share without an ERBAnteilEx has no cross-references to set and is passed over.
            if (anteil->m_pobjERBAnteilEx) f(erbe, *anteil->m_pobjERBAnteilEx);
            erbe->m_objSetERBAnteil.Unget(anteil);
        }
        alt->m_objSetERBErben.Unget(erbe);
    }
}
}  // namespace

// IDOK is mapped to OnCancel, so it closes the dialog without switching. Only the Auswaehlen
// button reaches OnOK.
BEGIN_MESSAGE_MAP(AlternativeDialog, CTDialog)
ON_COMMAND(IDOK, OnCancel)
ON_COMMAND(IDCANCEL, OnCancel)
ON_COMMAND(ERBALTER::Auswaehlen, OnOK)
ON_COMMAND(ERBALTER::Neu, OnNeu)
ON_COMMAND(ERBALTER::Loeschen, OnDelete)
ON_COMMAND(ERBALTER::AlsStandard, OnStandard)
END_MESSAGE_MAP()

AlternativeDialog::AlternativeDialog(StSteuerErklaerungsAlternative* current, CWnd* parent, ERBDialogUmgebung* app)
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

// Serves one row per call. For load and store, 1 means that the row exists and 0 that no
// alternative stands there. For the check, 1 goes with a refused name and 0 with an accepted one.
int AlternativeDialog::DoListExchange(long row, TNLDataExchange& ex) {
    if (!m_pApp || !m_bHatProjektVj) return 0;
    const int action = ex.GetAction();
    if (action == TNLDataExchange::kLoad || action == TNLDataExchange::kStoreEdited || action == TNLDataExchange::kStore) {
        auto alt = m_pApp->HoldAlternative(row);
        if (!alt) return 0;
        PtString name = m_pApp->GetAlternativenBez(alt.get());
        // Kept because TDXData may overwrite `name`; only a difference from this value counts as a
        // rename.
        const PtString vorher = name;
        ex.TDXData(0, name);
        if (action != TNLDataExchange::kLoad && name != vorher) {
            // A rename that slipped past the check (the save of the whole list) never takes
            // the standard's name away or gives a second alternative a used name.
            int q = 1;
            // `q` starts at 1, so the standard skips the query and stays refused. For another row
            // only a count of exactly 0 lets the rename through: changing "A" to "B" while a "B"
            // exists gives a count above 0, and "A" stays.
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
        int q = 0;
        m_pApp->HoldQuery(text, q);
        // A negative count gives no answer about the name, so it is refused without a message.
        if (q < 0) return 1;
        if (q > 0) {
            Meldung("Der Alternativenname ist bereits vergeben.");
            return 1;
        }
        bool standard = false;
        {
            // The inner block releases the alternative before the message box opens, so it isn't
            // held while the user reads.
            auto alt = m_pApp->HoldAlternative(row);
            if (!alt) return 0;
            standard = m_pApp->GetAlternativenBez(alt.get()) == kStandardName;
        }
        if (standard) {
            Meldung("Der Name \"Standard\" ist nicht änderbar.");
            return 1;
        }
        return 0;
    }
    return 0;
}

// An empty holder stands for no selection or no application. OnOK, OnDelete and OnStandard rely on
// this: once the holder is filled, they use m_pApp without testing it themselves.
ERBDialogUmgebung::AlternativeHold AlternativeDialog::GetAusgewaehlte() {
    const int row = GetListSel(ERBALTER::Liste);
    if (row < 0 || !m_pApp) return {};
    return m_pApp->HoldAlternative(row);
}

void AlternativeDialog::OnOK() {
    auto alt = GetAusgewaehlte();
    if (!alt) {
        Meldung("Fehler bei der Auswahl der Alternative");
        return;
    }
    const PtString name = m_pApp->GetAlternativenBez(alt.get());
    // The switch goes by name, not by pointer, so the hold can be released right after it and
    // before any message. If it fails, the dialog stays open for another choice.
    const int rc = m_pApp->ChangeAlternative(name, 0);
    alt.Reset();
    if (rc != 0) {
        Meldung("Fehler beim Setzen der Alternative");
        return;
    }
    EndDialog(IDOK);
}

void AlternativeDialog::OnCancel() {
    // Needed when the alternative the dialog was opened with has been deleted in it: the module
    // then goes to the standard. The dialog closes even if that switch fails.
    if (m_bAktuelleGeloescht && m_pApp && m_pApp->ChangeAlternative(kStandardName, 0) != 0)
        Meldung("Fehler beim Setzen der Standard-Alternative");
    EndDialog(0);
}

// Clears and stores the references to asset and heir; the ERBAnteilEx objects themselves remain.
// GenerateAllErbanteilEx can therefore set them again.
void AlternativeDialog::DeleteAllErbanteilEx(ERBStErklAlternative* alt) {
    if (!alt) return;
    FuerJedenAnteil(alt, [](ERBErben*, ERBAnteilEx& ex) {
        ex.m_odVermoegensgegenstand.SetReference(nullptr);
        ex.m_odErben.SetReference(nullptr);
        ex.StoreMap(1, 0);
    });
}

// Rebuilds what DeleteAllErbanteilEx cleared, in two passes, because each side knows only its own
// shares: the walk over the heirs sets the heir, the walk over the assets sets the asset. Both
// ownership sets have to be intact for this.
void AlternativeDialog::GenerateAllErbanteilEx(ERBStErklAlternative* alt) {
    if (!alt) return;
    FuerJedenAnteil(alt, [](ERBErben* erbe, ERBAnteilEx& ex) {
        ex.m_odErben.SetReference(erbe);
        ex.m_odErben.StoreSet();
        ex.StoreMap(1, 0);
    });
    for (int i = 0;; ++i) {
        ERBVermoegensgegenstand* vg = nullptr;
        if (alt->m_objSetERBVermoegensgegenstand.Get(vg, i) != 0 || !vg) break;
        for (int j = 0;; ++j) {
            ERBAnteil* anteil = nullptr;
            if (vg->m_objSetERBAnteil.Get(anteil, j) != 0 || !anteil) break;
            if (ERBAnteilEx* ex = anteil->m_pobjERBAnteilEx) {
                ex->m_odVermoegensgegenstand.SetReference(vg);
                ex->m_odVermoegensgegenstand.StoreSet();
                ex->StoreMap(1, 0);
            }
            vg->m_objSetERBAnteil.Unget(anteil);
        }
        alt->m_objSetERBVermoegensgegenstand.Unget(vg);
    }
}

void AlternativeDialog::OnNeu() {
    if (!m_pApp) return;
    PtString name;
    if (!FrageName(this, PtString(), name)) return;
    if (name.IsEmpty()) {
        Meldung("Die Alternative muß einen Namen haben.");
        return;
    }
    int q = 0;
    m_pApp->HoldQuery(name, q);
    if (q > 0) {
        Meldung("Der Alternativenname ist bereits vergeben.");
        return;
    }
    // The selection is read only after the name is settled. Without one the list is just reloaded
    // and nothing has been changed.
    auto gehalten = GetAusgewaehlte();
    StSteuerErklaerungsAlternative* quelle = gehalten.get();
    if (!quelle) {
        RefreshListbox();
        return;
    }
    m_pApp->AlternativeWirdGewechselt();
    ERBStErklAlternative* record = nullptr;
    ERBStErklAlternative* temporaer = nullptr;
    // If the source is the alternative in use, its open record is used instead of a second one on
    // the same data. Otherwise a temporary record is made, and `temporaer` remembers that it has
    // to be deleted here.
    if (quelle == m_pApp->GetAktAlternative()) record = m_pApp->GetERBStErklAlternative();
    if (!record) record = temporaer = new ERBStErklAlternative(quelle);

    // The cross-references are rebuilt from the ownership structure on both trees, so the
    // copy does not carry references into the source.
    DeleteAllErbanteilEx(record);
    PtObject* kopie = nullptr;
    const int rc = KopiereObjektbaum(quelle, kopie);
    // Null after a failed copy and also when the copied root has another type; the steps below
    // test only `neu`.
    auto* neu = rc == 0 ? dynamic_cast<StSteuerErklaerungsAlternative*>(kopie) : nullptr;
    if (neu) {
        m_pApp->SetAlternativenBez(neu, name);
        m_pApp->AppendAlternative(neu);
    }
    // Runs whether or not the copy succeeded, because the source lost its references above and
    // must get them back.
    GenerateAllErbanteilEx(record);
    record->StoreMap(1, 0);
    // Null when the application's own record was used, and then this does nothing.
    delete temporaer;
    if (neu) {
        // The copy was made without references, so it gets its own from its own heirs and assets.
        // They are stored before the alternative and the project year that now lists it.
        ERBStErklAlternative kopieRecord(neu);
        GenerateAllErbanteilEx(&kopieRecord);
        kopieRecord.StoreMap(1, 0);
        m_pApp->StoreAlternative(neu);
        m_pApp->StoreProjektVj();
    }
    gehalten.Reset();
    if (!neu) Meldung("Die Alternative konnte nicht kopiert werden.");
    RefreshListbox();
}

void AlternativeDialog::OnDelete() {
    auto gehalten = GetAusgewaehlte();
    StSteuerErklaerungsAlternative* const alt = gehalten.get();
    if (!alt) {
        Meldung("Fehler beim Löschen der Alternative");
        return;
    }
    const PtString name = m_pApp->GetAlternativenBez(alt);
    // The standard has to exist as the fallback for the switch below and for OnCancel.
    if (name == kStandardName) {
        Meldung("Die Standardalternative kann nicht gelöscht werden.");
        return;
    }
    // Deleting cannot be undone: ask first, with "Nein" as the default answer.
    if (UiService::Get().MessageBox("Soll die Alternative \"" + name.Str() + "\" mit allen Daten gelöscht werden?", "Alternativen",
                                    MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES) {
        return;
    }
    // The module must not keep the alternative's forms and record open over deleted objects:
    // switch to the standard first (which closes the forms); stop when that is refused.
    const bool aktuelle = alt == m_pApp->GetAktAlternative();
    if (aktuelle && m_pApp->ChangeAlternative(kStandardName, 0) != 0) {
        Meldung("Fehler beim Setzen der Standard-Alternative");
        return;
    }
    gehalten.Reset();  // the tree goes next; `alt` only names it from here on
    if (LoescheObjektbaum(alt) != 0) {
        Meldung("Fehler beim Löschen der Alternative");
        RefreshListbox();
        return;
    }
    // Done only after the tree was deleted, so a failed deletion leaves the alternative in the
    // list. The project year is stored next, so that its saved list no longer names it.
    m_pApp->RemoveAlternative(alt);
    m_pApp->StoreProjektVj();
    RefreshListbox();
    // Compares addresses only. m_pAktuelle is the alternative given to the constructor; the flag
    // makes OnCancel switch to the standard.
    if (alt == m_pAktuelle) m_bAktuelleGeloescht = 1;
}

// Makes the selected alternative the standard by exchanging names; no data is moved. With
// "Standard" and "B", choosing "B" and entering "Alt" turns the old standard into "Alt" and "B"
// into "Standard".
void AlternativeDialog::OnStandard() {
    auto gehalten = GetAusgewaehlte();
    StSteuerErklaerungsAlternative* const alt = gehalten.get();
    if (!alt) return;
    if (m_pApp->GetAlternativenBez(alt) == kStandardName) {
        return;
    }
    PtString neuerName;
    // Asks for the future name of the present standard. Its old name is offered as the start;
    // leaving it unchanged is refused below, as that name is still in use.
    if (!FrageName(this, kStandardName, neuerName)) {
        return;
    }
    if (neuerName.IsEmpty()) {
        Meldung("Es muß ein Alternativenname eingegeben werden.");
        return;
    }
    int q = 0;
    m_pApp->HoldQuery(neuerName, q);
    if (q != 0) {
        if (q > 0) Meldung("Der neue Alternativenname ist bereits vergeben.");
        return;
    }
    // The query sets `q` anew before the condition reads it. If no standard is found, the renaming
    // is skipped and the selected alternative still becomes the standard.
    if (auto bisher = m_pApp->HoldQuery(kStandardName, q); q > 0 && bisher) {
        m_pApp->SetAlternativenBez(bisher.get(), neuerName);
        m_pApp->StoreAlternative(bisher.get());
    }
    // Comes after the old standard was renamed, so that two alternatives never carry the reserved
    // name at once.
    m_pApp->SetAlternativenBez(alt, kStandardName);
    m_pApp->StoreAlternative(alt);
    // Has to follow both renames: the switch goes by name, and "Standard" now belongs to the
    // selected alternative.
    if (m_pApp->ChangeAlternative(kStandardName, 1) != 0) Meldung("Fehler beim Alternativenwechsel");
    ERBStErklAlternative* standard = nullptr;
    int made = 0;
    m_pApp->GetStandardSteAl(standard, made);
    // A nonzero `made` means the record was created for this call and belongs to it; otherwise it
    // must not be deleted here.
    if (made) delete standard;
    RefreshListbox();
}
