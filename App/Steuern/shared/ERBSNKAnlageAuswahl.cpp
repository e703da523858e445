// The selection dialogs of the relief and exemption annexes.
#include "ERBSNKAnlageAuswahl.h"

#include "ERBSNKAktie.h"
#include "ERBSNKBBW2.h"
#include "ERBSNKBBW202009.h"
#include "ERBSNKBV2009.h"
#include "ERBSNKErwerber.h"
#include "SteuernFormIds.h"
#include "halvex/ERBSNKApp.h"

namespace {
namespace AW = FormIds::ERB12AW;

// Builds the address part of a row. The house number appears only together with a street: place
// "Ulm", street "Ring" and number "5" give "Ulm, Ring 5", while an empty street gives just "Ulm".
std::string Lage(const PtString& ort, const PtString& strasse, const PtString& nr) {
    std::string s = ort.Str();
    if (!strasse.IsEmpty()) s += std::string(", ") + strasse.StrGet() + " " + nr.StrGet();
    return s;
}

// Walks a set by position, handing each readable record on; false with the reason when one
// cannot be read (the list is then incomplete and is not offered).
template <class SetT, class Fn>
bool Jedes(SetT* set, std::string& fehler, Fn fn) {
    // A missing set counts as an empty one and not as a failure, so a chain of calls joined with
    // && goes on to the next set.
    if (!set) return true;
    for (int pos = 0; pos < set->GetNum(); ++pos) {
        auto r = set->Fetch(pos);
        if (r.Lesefehler()) {
            fehler = r.GetStatus().message;
            return false;
        }
        // A position that yields no record but no read error either is skipped, yet pos still
        // advances. What fn receives is therefore the position in the set, which Fetch needs again
        // later, and not the number of the row.
        if (r) fn(*r, pos);
    }
    return true;
}

// The chosen record as the module's current one: its set keeps it open, as for every current
// record; the annex that opens over it holds it while it is open.
template <class R>
void Setze(R*& aktuell, R* neu) {
    aktuell = neu;
}
}  // namespace

BEGIN_MESSAGE_MAP(ERBSNKAnlageAuswahlDialog, CTDialog)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

ERBSNKAnlageAuswahlDialog::ERBSNKAnlageAuswahlDialog(ERBSNKApp* app, CWnd* parent, std::string titel)
    : CTDialog("*ERB12AW.RRC", parent), m_pApp(app), m_Titel(std::move(titel)) {}

// Collects the rows anew. m_Fehler has to be cleared before Sammle runs, because Sammle returns
// nothing and reports a failed read only through that text.
void ERBSNKAnlageAuswahlDialog::Lies() {
    m_Rows.clear();
    m_Zeilen.clear();
    m_Fehler.clear();
    Sammle(m_Rows);
    // Rows gathered before the failed read are dropped too, so DoModal finds nothing to offer and
    // shows the reason instead of a partial list.
    if (!m_Fehler.empty()) m_Rows.clear();
    // m_Zeilen keeps the order and length of m_Rows; OnOK relies on this when it uses the selected
    // list row as an index into m_Rows.
    for (const Zeile& z : m_Rows) m_Zeilen.push_back(z.text);
}

// The records are read before any window exists and again on every call, so the rows match the
// sets at the time of opening.
int ERBSNKAnlageAuswahlDialog::DoModal() {
    Lies();
    if (m_Rows.empty()) {
        AfxMessageBox(m_Fehler.empty() ? Leer() : "Die Auswahl kann nicht angezeigt werden: " + m_Fehler, MB_OK | MB_ICONINFORMATION);
        return IDCANCEL;
    }
    return CTDialog::DoModal();
}

BOOL ERBSNKAnlageAuswahlDialog::OnInitDialog() {
    const BOOL r = CTDialog::OnInitDialog();
    SetWindowText(m_Titel);
    SetListRows(AW::Liste, m_Zeilen);
    // Row 0 exists here, since DoModal returns before opening the window when there are no rows.
    SetListSel(AW::Liste, 0);
    return r;
}

void ERBSNKAnlageAuswahlDialog::OnOK() {
    const int sel = GetListSel(AW::Liste);
    // The negative case is tested first; cast to size_t, a negative selection would become a huge
    // index.
    if (sel < 0 || static_cast<size_t>(sel) >= m_Rows.size()) {
        AfxMessageBox("Bitte wählen Sie einen Eintrag aus.", MB_OK | MB_ICONINFORMATION);
        return;
    }
    // When the record can't be made current the dialog stays open, so the user can pick another
    // row or cancel.
    if (!Waehle(m_Rows[static_cast<size_t>(sel)])) {
        AfxMessageBox("Der Eintrag kann nicht geöffnet werden: " + m_Fehler, MB_OK | MB_ICONWARNING);
        return;
    }
    EndDialog(IDOK);
}

// --- relief annex ---

ERBSNKP13aAuswahlDialog::ERBSNKP13aAuswahlDialog(ERBSNKApp* app, CWnd* parent)
    : ERBSNKAnlageAuswahlDialog(app, parent, "Auswahl Steuerentlastung §§ 13a, 13b ErbStG") {}

const char* ERBSNKP13aAuswahlDialog::Leer() const {
    return "Es ist kein begünstigtes Vermögen erfasst (land- und forstwirtschaftliches Vermögen, Betriebsvermögen oder Anteile an "
           "Kapitalgesellschaften).";
}

// The && chain stops at the first set with a read error, which keeps that error's text in
// m_Fehler. The second value of each row (0, 1 or 2) records which set it came from, and Waehle
// uses it to go back to the same set.
void ERBSNKP13aAuswahlDialog::Sammle(std::vector<Zeile>& zeilen) {
    if (!m_pApp) return;
    Jedes(m_pApp->GetERBSNKBBW202009Set(), m_Fehler,
          [&](ERBSNKBBW202009& f, int pos) {
              zeilen.push_back({"Land- und Forstwirtschaft: " + Lage(f.m_Ort, f.m_Strasse, f.m_Hausnummer), 0, pos});
          }) &&
        Jedes(m_pApp->GetERBSNKBV2009Set(), m_Fehler,
              [&](ERBSNKBV2009& b, int pos) {
                  // A linked business is left out but still uses up its position: of three
                  // businesses with the middle one linked, the rows carry positions 0 and 2.
                  if (!b.m_bIsLinkedToERBSNKSW2009) zeilen.push_back({"Betriebsvermögen: " + b.m_Firmenname.Str(), 1, pos});
              }) &&
        Jedes(m_pApp->GetERBSNKAktieSet(), m_Fehler, [&](ERBSNKAktie& a, int pos) {
            zeilen.push_back({"Anteile: " + a.m_Name.Str(), 2, pos});
        });
}

bool ERBSNKP13aAuswahlDialog::Waehle(const Zeile& z) {
    // One record of the relief selection at a time.
    m_pApp->m_pAktBBW202009 = nullptr;
    m_pApp->m_pAktBV2009 = nullptr;
    m_pApp->m_pAktAktie = nullptr;
    // Takes the module's pointer by reference, so one body serves all three record types. If the
    // set is missing or the fetch fails, nothing is assigned and all three pointers stay null from
    // the reset above.
    auto nimm = [&](auto* set, auto*& aktuell) {
        if (!set) return false;
        auto r = set->Fetch(z.position);
        if (!r) {
            m_Fehler = r.Lesefehler() ? r.GetStatus().message : "Der Eintrag ist nicht mehr vorhanden.";
            return false;
        }
        Setze(aktuell, r.get());
        return true;
    };
    if (z.art == 0) return nimm(m_pApp->GetERBSNKBBW202009Set(), m_pApp->m_pAktBBW202009);
    if (z.art == 1) return nimm(m_pApp->GetERBSNKBV2009Set(), m_pApp->m_pAktBV2009);
    return nimm(m_pApp->GetERBSNKAktieSet(), m_pApp->m_pAktAktie);
}

// --- plots ---

namespace {
// Collects the plots that pred accepts, each with its position in the set. A missing app or set
// leaves the list empty without an error, which leads to the dialog's Leer message.
template <class Pred>
void Grundstuecke(ERBSNKApp* app, std::string& fehler, std::vector<std::pair<std::string, int>>& out, Pred pred) {
    if (!app) return;
    Jedes(app->GetERBSNKBBW2Set(), fehler, [&](ERBSNKBBW2& g, int pos) {
        if (pred(g)) out.push_back({Lage(g.m_Ort, g.m_Strasse, g.m_Hausnummer), pos});
    });
}

// Shared by both plot dialogs. The current plot is replaced only after a successful fetch; on
// failure the earlier one stays current, unlike in the relief selection, which clears its pointers
// first.
bool NimmGrundstueck(ERBSNKApp* app, int position, std::string& fehler) {
    ERBSNKBBW2Set* set = app->GetERBSNKBBW2Set();
    if (!set) return false;
    auto r = set->Fetch(position);
    if (!r) {
        fehler = r.Lesefehler() ? r.GetStatus().message : "Der Eintrag ist nicht mehr vorhanden.";
        return false;
    }
    Setze(app->m_pAktBBW2, r.get());
    return true;
}
}  // namespace

ERBSNKBBW2P13cAuswahlDialog::ERBSNKBBW2P13cAuswahlDialog(ERBSNKApp* app, CWnd* parent)
    : ERBSNKAnlageAuswahlDialog(app, parent, "Auswahl Steuerbefreiung § 13c ErbStG") {}

const char* ERBSNKBBW2P13cAuswahlDialog::Leer() const { return "Es ist kein zu Wohnzwecken vermietetes Grundstück erfasst."; }

void ERBSNKBBW2P13cAuswahlDialog::Sammle(std::vector<Zeile>& zeilen) {
    std::vector<std::pair<std::string, int>> g;
    Grundstuecke(m_pApp, m_Fehler, g, [](ERBSNKBBW2& p) { return antwort::Ja<&ERBSNKBBW2::m_bGVVermietet>(p); });
    // All rows come from the one plot set, so the kind stays 0 and Waehle looks only at the
    // position.
    for (auto& [text, pos] : g) zeilen.push_back({text, 0, pos});
}

bool ERBSNKBBW2P13cAuswahlDialog::Waehle(const Zeile& z) { return NimmGrundstueck(m_pApp, z.position, m_Fehler); }

ERBSNKBBW2P13_1AuswahlDialog::ERBSNKBBW2P13_1AuswahlDialog(ERBSNKApp* app, CWnd* parent)
    : ERBSNKAnlageAuswahlDialog(app, parent, "Auswahl Steuerbefreiung § 13 Abs. 1 ErbStG (Familienheim)") {}

const char* ERBSNKBBW2P13_1AuswahlDialog::Leer() const { return "Es ist kein Grundstück als Familienheim erfasst."; }

void ERBSNKBBW2P13_1AuswahlDialog::Sammle(std::vector<Zeile>& zeilen) {
    std::vector<std::pair<std::string, int>> g;
    Grundstuecke(m_pApp, m_Fehler, g, [](ERBSNKBBW2& p) { return antwort::Ja<&ERBSNKBBW2::m_bGVFamilienheim>(p); });
    for (auto& [text, pos] : g) zeilen.push_back({text, 0, pos});
}

bool ERBSNKBBW2P13_1AuswahlDialog::Waehle(const Zeile& z) { return NimmGrundstueck(m_pApp, z.position, m_Fehler); }

// --- acquirers of a separate determination ---

ESErwerberAuswahlDialog::ESErwerberAuswahlDialog(CWnd* parent, ERBSNKErwerberSet* erwerber, int aktuell)
    : ERBSNKAnlageAuswahlDialog(nullptr, parent, "Auswahl eines Erwerbers"), m_pErwerber(erwerber), m_nPosition(aktuell) {}

const char* ESErwerberAuswahlDialog::Leer() const { return "Es sind keine Erwerber erfasst."; }

// Works on the set given to the constructor; the base class gets a null app here, so neither this
// method nor Waehle may use m_pApp.
void ESErwerberAuswahlDialog::Sammle(std::vector<Zeile>& zeilen) {
    Jedes(m_pErwerber, m_Fehler, [&](ERBSNKErwerber& e, int pos) {
        std::string text = e.m_Name.Str();
        if (!e.m_Vorname.IsEmpty()) text += std::string(", ") + e.m_Vorname.StrGet();
        zeilen.push_back({text, 0, pos});
    });
}

BOOL ESErwerberAuswahlDialog::OnInitDialog() {
    const BOOL r = ERBSNKAnlageAuswahlDialog::OnInitDialog();
    // Runs after the base class has filled the list and selected row 0; a start value outside the
    // list leaves that first row selected.
    if (m_nPosition >= 0 && static_cast<size_t>(m_nPosition) < GetZeilen().size()) SetListSel(AW::Liste, m_nPosition);
    return r;
}

// Only notes the position and fetches nothing, so it can't fail. Without a confirmed choice,
// GetPosition still returns the value passed to the constructor.
bool ESErwerberAuswahlDialog::Waehle(const Zeile& z) {
    m_nPosition = z.position;
    return true;
}
