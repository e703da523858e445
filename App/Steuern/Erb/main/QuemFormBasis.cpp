// The document and form-view bases of the module's forms.
#include "QuemFormBasis.h"

#include <clocale>
#include <cstdio>

#include "ERBMainApp.h"
#include "ERBStErklAlternative.h"
#include "SteuerModulDokumentImpl.h"
#include "dervint/Format.h"
#include "dolmar/Dolmar.h"
#include "law/Rechtsperiode.h"
#include "tolvane/SteuernStoreList.h"

// Defined in ERBModul.cpp, where it looks up the current module object; the constructor of
// CQuemDocument passes the result to its base.
extern "C" ERBMainApp* GetERBApp();

bool quem::Recht2009(const ERBStErklAlternative* alt) {
    return alt && law::Ab(law::Periode::Recht2009, alt->m_Besteuerungszeitpunkt, law::LeeresDatum::NeuesRecht);
}

// The returned text doubles as the answer: empty means the choice exists, anything else is the
// reason to show the user.
std::string quem::OhneWahlrecht2009(const ERBStErklAlternative* alt) {
    if (!alt)
        return "Erst verfügbar, wenn eine Erklärung geöffnet ist: wählen Sie im Mandantenbaum das Erbschaftsteuer-Projekt des Mandanten.";
    constexpr const char* kNur = "Nur für Erbfälle vom 01.01.2007 bis 31.12.2008 (Antrag nach Art. 3 ErbStRG)";
    const PtDate& tag = alt->m_Besteuerungszeitpunkt;
    // An empty date has to be caught before the period tests. They count it as the new law, so it
    // would fall through to the last text with no date to show.
    if (tag.IsEmpty()) return std::string(kNur) + ": im Mantelbogen ist kein Todestag eingetragen.";
    const std::string datum = dervint::FormatDatum(tag);
    // A death on 15.06.2008 returns empty here, one on 31.12.2006 gets the text on the older law,
    // and one on 01.01.2009 reaches the last return.
    if (law::PeriodeAm(tag, law::LeeresDatum::NeuesRecht) == law::Periode::Recht2007) return "";
    if (law::Vor(law::Periode::Recht2007, tag, law::LeeresDatum::NeuesRecht))
        return std::string(kNur) + ": für den Todestag " + datum + " gilt das frühere Recht.";
    return std::string(kNur) + ": der Todestag " + datum +
           " fällt ohnehin unter das Recht ab 2009 mit seinen Freibeträgen; das rechnet Auswertung › Berechnung.";
}

// --- CQuemDocument ---

template class CSteuerModulDocument<ERBMainApp>;

CQuemDocument::CQuemDocument() : CSteuerModulDocument(GetERBApp()) {}

// This and the next three accessors give null when the document has no module object, so callers
// must test the result.
ERBStErklAlternative* CQuemDocument::GetERBStErklAlternative() const { return m_pApp ? m_pApp->GetERBStErklAlternative() : nullptr; }
ERBStamm* CQuemDocument::GetERBStamm() const { return m_pApp ? m_pApp->GetERBStamm() : nullptr; }
MandantenProjektVj* CQuemDocument::GetMandantenProjektVj() const { return m_pApp ? m_pApp->GetMandantenProjektVj() : nullptr; }
PtBase* CQuemDocument::GetProjectBase() const { return m_pApp ? m_pApp->GetProjectBase() : nullptr; }

void CQuemDocument::OnDocMessage(int event, void*) {
    if (event != ERBMainApp::kDocEventAktualisieren) return;
    for (CNFormView* v : GetViews()) v->UpdateData(FALSE);
}

// Nothing is queued until the module object, project year, alternative and the form's own records
// are all there. `nichtOffen` must not be null, since it is assigned to a std::string.
int CQuemDocument::SpeichereErklaerung(bool offen, const char* nichtOffen, const std::string& was, const std::function<bool()>& vormerken,
                                       std::string& fehler) {
    fehler.clear();
    if (!m_pApp || !GetMandantenProjektVj() || !GetERBStErklAlternative() || !offen) {
        fehler = nichtOffen;
        return 0;
    }
    GetGlobalStoreList()->Append(GetMandantenProjektVj());
    if (!vormerken()) {
        fehler = was + " konnte nicht für das Speichern vorbereitet werden.";
        return 0;
    }
    if (!SpeichereProjekt(*m_pApp, fehler)) return 0;
    // Reached only after a successful write, so on failure this method leaves the modified flag as
    // it was and the other views without a redisplay.
    m_pApp->UpdateOpenViews();
    SetModifiedFlag(0);
    return 1;
}

// --- CQuemFormView ---

CQuemFormView::CQuemFormView(const char* formFile) : CSteuerFormView(formFile) {
    OnCmd(quem::kBefehlSpeichern, [this] { OnStore(); });
    OnCmd(quem::kBefehlAuswahl, [this] { OnSelect(); });
    OnCmd(quem::kBefehlSprungliste, [this] { OnActivateJumptoCombo(); });
}

// Save and select arrive here as keys and in the constructor's table as commands; both routes end
// in the same handlers. A null key or another id, the jump list included, goes on to the base.
int CQuemFormView::DoAction(const char* a, const char* b, CNActionKeyDesc* key) {
    if (key && key->m_nID == static_cast<int>(quem::kBefehlSpeichern)) {
        OnStore();  // a refused entry is not stored over
        return 1;
    }
    if (key && key->m_nID == static_cast<int>(quem::kBefehlAuswahl)) {
        OnSelect();
        return 1;
    }
    return CTFormView::DoAction(a, b, key);
}

void CQuemFormView::OnStore() {
    if (!UpdateData(TRUE)) return;
    // The cast in GetQuemDocument gives null for a document of another type, and then nothing is
    // stored.
    if (CQuemDocument* doc = GetQuemDocument()) doc->OnStoreObject();
}

// Reads the controls into the records and writes them back, so that the view shows the values as
// the records hold them.
void CQuemFormView::OnSelect() {
    UpdateData(TRUE);
    UpdateData(FALSE);
}

void CQuemFormView::OnActivateJumptoCombo() {
    CQuemDocument* doc = GetQuemDocument();
    if (doc && doc->HasJumpCombo()) SetFocus(doc->m_nJumpComboId);
}

int CQuemFormView::ShowFormularHeader(CQuemDocument* doc) {
    if (!doc || doc->m_nModus != 1) return 0;
    MandantenProjektVj* vj = doc->GetMandantenProjektVj();
    if (!vj) return -1;
    std::string text;
    // Two blanks set the reference apart from the names: reference A1 with names B and C gives "A1
    // B C". The single blank between the names appears only when both are filled.
    if (ERBStErklAlternative* alt = doc->GetERBStErklAlternative()) text = alt->m_Aktenzeichen.Str() + "  ";
    const std::string eins = vj->Getm_MandantName().Str(), zwei = vj->Getm_TitelVorname().Str();
    text += eins;
    if (!eins.empty() && !zwei.empty()) text += " ";
    text += zwei;
    CNItemBase* item = FindItem(quem::kKopfzeile);
    // The cast also fails on a null item, so this one test covers both a missing header item and
    // one that is not a static.
    if (!dynamic_cast<CNStatic*>(item)) return -1;
    SetFormItemText(quem::kKopfzeile, text);
    return 0;
}
