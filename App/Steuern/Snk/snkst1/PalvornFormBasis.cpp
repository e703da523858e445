// The document and form-view bases of the gift module's forms.
#include "PalvornFormBasis.h"

#include "MandantenSchenkung.h"
#include "SchenkMainApp.h"
#include "SchenkStErklAlternative.h"
#include "SchenkungProjekt.h"
#include "SteuerModulDokumentImpl.h"
#include "law/Rechtsperiode.h"

// The pointer is tested before the date is read, so callers may pass a missing alternative
// straight in; PalvornSt1Layout relies on this and then picks the Alt layout.
bool palvorn::Recht2009(const SchenkStErklAlternative* alt) {
    return alt && law::Ab(law::Periode::Recht2009, alt->m_SchenkungsDatum, law::LeeresDatum::NeuesRecht);
}

// palvorn::Entlastung2016 is defined with the calculation (PalvornRecht.cpp), which uses it too.

// --- CPalvornDocument ---

template class CSteuerModulDocument<SchenkMainApp>;

CPalvornDocument::CPalvornDocument() : CSteuerModulDocument(GetSchenkApp()) {}

MandantenSchenkung* CPalvornDocument::GetMandantenSchenkung() const { return m_pApp ? m_pApp->GetMandantenSchenkung() : nullptr; }
SchenkungProjekt* CPalvornDocument::GetSchenkungProjekt() const { return m_pApp ? m_pApp->GetSchenkungProjekt() : nullptr; }
SchenkStamm* CPalvornDocument::GetSchenkStamm() const { return m_pApp ? m_pApp->GetSchenkStamm() : nullptr; }
PalvornDialogUmgebung* CPalvornDocument::GetDialogUmgebung() const { return m_pApp ? m_pApp->GetDialogUmgebung() : nullptr; }

SchenkStErklAlternative* CPalvornDocument::GetSchenkStErklAlternative() const {
    return m_pApp ? m_pApp->GetSchenkStErklAlternative() : nullptr;
}
PtBase* CPalvornDocument::GetProjectBase() const { return m_pApp ? m_pApp->GetDatabase() : nullptr; }
void CPalvornDocument::Abgemeldet() {
    // The project is stored as the form goes; a store that fails is never silent.
    if (!IsNurLesen() && m_pApp->DoProjektSpeichern(true) != 0)
        AfxMessageBox("Das Projekt konnte nicht gespeichert werden: " + m_pApp->GetStoreErrorText(), MB_OK | MB_ICONWARNING);
}

// Works in three stages: check the preconditions, queue the records, then write the queue. Each
// stage returns 0 with its own text in `fehler`, which is cleared first so that no older reason
// survives.
int CPalvornDocument::SpeichereSchenkung(bool offen, const char* nichtOffen, const std::function<int()>& eigene, std::string& fehler) {
    fehler.clear();
    SchenkungProjekt* projekt = GetSchenkungProjekt();
    MandantenSchenkung* schenkung = GetMandantenSchenkung();
    SchenkStErklAlternative* alt = GetSchenkStErklAlternative();
    // One text, `nichtOffen`, covers every missing piece, whether the gift's records or the form's
    // own. Nothing has been queued at this point.
    if (!m_pApp || !projekt || !schenkung || !alt || !offen) {
        fehler = nichtOffen;
        return 0;
    }
    if (IsNurLesen()) {
        fehler = "Das Projekt ist nur zum Lesen geöffnet.";
        return 0;
    }
    // StoreMap only queues here. The chain stops at the first non-zero code, so `eigene` runs last
    // and only once the project, gift and alternative are queued.
    if (projekt->StoreMap(0, 0) != 0 || schenkung->StoreMap(0, 0) != 0 || alt->StoreMap(0, 0) != 0 || eigene() != 0) {
        fehler = "Die Schenkung konnte nicht für das Speichern vorbereitet werden.";
        return 0;
    }
    // The views are refreshed and the modified flag is cleared only after a successful write, so a
    // failed store leaves the document marked as modified.
    if (!SpeichereProjekt(*m_pApp, fehler)) return 0;
    m_pApp->UpdateOpenViews();
    SetModifiedFlag(0);
    return 1;
}

// A message event without a context matches neither branch (6 is not 5) and is dropped.
void CPalvornDocument::OnDocMessage(int event, void* context) {
    // Hint 1 together with the non-null context is what makes CPalvornFormView::OnUpdate return
    // early.
    if (event == palvorn::kDocEventNachricht && context) return UpdateAllViews(nullptr, 1, context);
    if (event != palvorn::kDocEventAktualisieren) return;
    // FALSE copies from the records to the controls, so entries not yet taken into the records are
    // overwritten.
    for (CNFormView* v : GetViews()) v->UpdateData(FALSE);
}

// --- CPalvornFormView ---

CPalvornFormView::CPalvornFormView(const char* formFile) : CSteuerFormView(formFile) {
    if (SchenkMainApp* app = GetSchenkApp()) app->SetToLocalResource();
    OnCmd(steuern::kBefehlSpeichern, [this] { OnStore(); });
    OnCmd(steuern::kBefehlAuswahl, [this] { OnSelect(); });
    OnCmd(steuern::kBefehlSprungliste, [this] { OnActivateJumptoCombo(); });
}

// Returns 1 for a save even when OnStore failed, since 1 only means the key was handled. A null
// key or any other command goes on to CTFormView.
int CPalvornFormView::DoAction(const char* a, const char* b, CNActionKeyDesc* key) {
    if (key && key->m_nID == static_cast<int>(steuern::kBefehlSpeichern)) {
        OnStore();
        return 1;
    }
    if (key && key->m_nID == static_cast<int>(steuern::kBefehlAuswahl)) {
        OnSelect();
        return 1;
    }
    return CTFormView::DoAction(a, b, key);
}

void CPalvornFormView::OnUpdate(CNFormView* sender, long hint, void* object) {
    // Both must be set: a hint with a null object still redisplays the records.
    if (hint && object) return;  // the window repaints itself
    CSteuerFormView::OnUpdate(sender, hint, object);
}

bool CPalvornFormView::OnStore() {
    CPalvornDocument* doc = GetPalvornDocument();
    // A refused entry ends the save before the document's OnStoreObject is reached.
    if (!doc || !UpdateData(TRUE)) return false;
    return doc->OnStoreObject() != 0;
}

// A round trip without storing: typed values go into the records, then the records are shown
// again.
void CPalvornFormView::OnSelect() {
    UpdateData(TRUE);
    UpdateData(FALSE);
}

void CPalvornFormView::OnActivateJumptoCombo() {
    CPalvornDocument* doc = GetPalvornDocument();
    if (doc && doc->HasJumpCombo()) SetFocus(doc->m_nJumpComboId);
}

int CPalvornFormView::ShowFormularHeader(CPalvornDocument* doc) {
    if (!doc || doc->m_nModus != 1) return 0;
    if (!doc->GetSchenkungProjekt()) return -1;
    std::string text;
    if (SchenkStErklAlternative* alt = doc->GetSchenkStErklAlternative()) text = alt->m_Aktenzeichen.Str() + "  ";
    if (MandantenSchenkung* s = doc->GetMandantenSchenkung()) {
        // The space appears only between two filled parts: "A" and "B" give "A B", while "A" and
        // an empty part give "A".
        auto name = [](const PtString& a, const PtString& b) { return a.Str() + (!a.IsEmpty() && !b.IsEmpty() ? " " : "") + b.Str(); };
        text += name(s->m_SchenkerName, s->m_SchenkerVorname) + " / " + name(s->m_BeschenkterName, s->m_BeschenkterVorname);
    }
    if (!dynamic_cast<CNStatic*>(FindItem(steuern::kKopfzeile))) return -1;
    SetFormItemText(steuern::kKopfzeile, text);
    return 0;
}

// --- CPalvornFVBasis ---

CPalvornFVBasis::CPalvornFVBasis(const char* formFile) : CSteuerFVBasis(formFile) {
    // This class does not derive from CPalvornFormView, so it has to select the resources itself
    // and gets none of the commands registered there.
    if (SchenkMainApp* app = GetSchenkApp()) app->SetToLocalResource();
}
