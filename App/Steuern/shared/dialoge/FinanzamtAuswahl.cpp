// The tax-office choice: the offices of the master database read once when the dialog opens,
// narrowed in memory as the user types (no query text is built from his input); an office not
// there yet is added from here.
#include "FinanzamtAuswahl.h"

#include <algorithm>
#include <cctype>

#include "FinanzamtAnlegen.h"
#include "SteuernFormIds.h"
#include "dolmar/DolmarObject.h"
#include "dolmar/Queries.h"
#include "xelortool/FAmtAuswahl.h"

namespace {
namespace W = FormIds::FAWAHL;

std::string Klein(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

void Meldung(const char* text) { UiService::Get().MessageBox(text, "Finanzamt auswählen", MB_OK | MB_ICONINFORMATION); }

int ZeigeAuswahl(CWnd* parent, PtBase* stamm, const std::string& vorgabe, Finanzamt*& out) {
    out = nullptr;
    CSteuerFinanzamtAuswahlDlg dlg(stamm, vorgabe, parent);
    if (dlg.DoModal() != IDOK) return 1;
    out = dlg.TakeFinanzamt();
    return out ? 0 : 1;
}
using AuswahlZeiger = int (*)(CWnd*, PtBase*, const std::string&, Finanzamt*&);

// The module objects that set the choice dialog and have not gone yet (both modules may be
// loaded at once; they share this library).
int g_Nutzer = 0;
}  // namespace

void SetzeSteuerFinanzamtFenster() {
    ++g_Nutzer;
    xelortool::SetFAmtAuswahlFenster(&ZeigeAuswahl);
}

void GibSteuerFinanzamtFensterFrei() {
    if (g_Nutzer > 0 && --g_Nutzer > 0) return;
    // The selection held in the platform layer would otherwise point into this library's code
    // once it is unloaded, and its next use, or its end with the process, jumps there.
    const xelortool::FAmtAuswahlFenster fenster = xelortool::GetFAmtAuswahlFenster();
    if (const AuswahlZeiger* z = fenster.target<AuswahlZeiger>(); z && *z == &ZeigeAuswahl) xelortool::SetFAmtAuswahlFenster(nullptr);
}

BEGIN_MESSAGE_MAP(CSteuerFinanzamtAuswahlDlg, CDialog)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(W::Neu, OnNeu)
END_MESSAGE_MAP()

CSteuerFinanzamtAuswahlDlg::CSteuerFinanzamtAuswahlDlg(PtBase* stamm, const std::string& vorgabe, CWnd* parent)
    : CNDialog(W::kFormFile, parent), m_pStamm(stamm), m_Vorgabe(vorgabe) {}

CSteuerFinanzamtAuswahlDlg::~CSteuerFinanzamtAuswahlDlg() {
    if (m_pGewaehlt) m_pGewaehlt->Release(-1, -1);
}

std::vector<int> CSteuerFinanzamtAuswahlDlg::GetGebundeneIds() const { return {W::Suche, W::Liste, W::Hinweis}; }

BOOL CSteuerFinanzamtAuswahlDlg::OnInitDialog() {
    SetWindowText("Finanzamt auswählen");
    if (!Lade()) {
        // A list that could not be read is no empty list: nothing can be chosen from it.
        SetFormItemText(W::Hinweis, "Die Finanzämter der Stammdaten können nicht gelesen werden.");
        EnableFormItem(W::Suche, 0);
        EnableFormItem(W::Liste, 0);
        EnableFormItem(IDOK, 0);
        EnableFormItem(W::Neu, 0);
        return CNDialog::OnInitDialog();
    }
    SetFormItemText(W::Suche, m_Vorgabe);
    Filtere(m_Vorgabe);
    if (m_Gezeigt.empty() && !m_Vorgabe.empty()) {
        // The office typed is not in the master data: the whole list shows, and adding it is
        // offered (the cursor on "Neu ...", the typed text kept for it).
        SetFormItemText(W::Suche, "");
        Filtere("");
        SetFormItemText(W::Hinweis, "\"" + m_Vorgabe + "\" ist nicht in den Stammdaten; \"Neu ...\" legt es an.");
        SetFocusItem(W::Neu);
        return CNDialog::OnInitDialog();
    }
    SetFocusItem(m_Gezeigt.empty() ? W::Neu : W::Liste);
    return CNDialog::OnInitDialog();
}

bool CSteuerFinanzamtAuswahlDlg::Lade() {
    m_Alle.clear();
    if (!m_pStamm) return false;
    FinanzamtIndirectCSet alle;
    if (FinanzamtQuery().Run(m_pStamm, alle) != 0) return false;
    for (int i = 0; i < alle.GetNum(); ++i) {
        Finanzamt* fa = nullptr;
        if (alle.Get(fa, i) != 0 || !fa) return false;
        PtString name1, name2;
        // An office whose name cannot be read is not shown as one without a name.
        if (fa->getNamen(name1, name2) != 0) {
            fa->Release(-1, -1);
            return false;
        }
        Zeile z{alle.GetOidAt(i), fa->getFinanzamtsNummer().Str(), name1.Str(), {}};
        z.suchtext = Klein(z.nummer + " " + z.name);
        m_Alle.push_back(std::move(z));
        fa->Release(-1, -1);
    }
    std::stable_sort(m_Alle.begin(), m_Alle.end(), [](const Zeile& a, const Zeile& b) {
        // Office numbers are four digits; a shorter one still sorts before a longer one.
        if (a.nummer.size() != b.nummer.size()) return a.nummer.size() < b.nummer.size();
        return a.nummer < b.nummer;
    });
    return true;
}

void CSteuerFinanzamtAuswahlDlg::Filtere(const std::string& text) {
    const std::string such = Klein(text);
    m_Gezeigt.clear();
    std::vector<std::string> zeilen;
    for (size_t i = 0; i < m_Alle.size(); ++i) {
        if (!such.empty() && m_Alle[i].suchtext.find(such) == std::string::npos) continue;
        m_Gezeigt.push_back(i);
        zeilen.push_back(m_Alle[i].nummer + "  " + m_Alle[i].name);
    }
    SetListRows(W::Liste, zeilen);
    SetListSel(W::Liste, zeilen.empty() ? -1 : 0);
    if (m_Alle.empty())
        SetFormItemText(W::Hinweis, "In den Stammdaten ist kein Finanzamt erfasst; \"Neu ...\" legt eines an.");
    else if (zeilen.empty())
        SetFormItemText(W::Hinweis, "Kein Finanzamt passt zu dieser Suche; \"Neu ...\" legt es an.");
    else
        SetFormItemText(W::Hinweis, std::to_string(zeilen.size()) + (zeilen.size() == 1 ? " Finanzamt" : " Finanzämter"));
}

void CSteuerFinanzamtAuswahlDlg::OnFormItemChanged(int id) {
    if (id == W::Suche) Filtere(GetFormItemText(W::Suche));
}

void CSteuerFinanzamtAuswahlDlg::OnOK() {
    const int sel = GetListSel(W::Liste);
    if (sel < 0 || static_cast<size_t>(sel) >= m_Gezeigt.size()) {
        Meldung("Bitte wählen Sie ein Finanzamt aus der Liste.");
        return;
    }
    Finanzamt* fa = dolmar::Fetch<Finanzamt>(m_pStamm, m_Alle[m_Gezeigt[static_cast<size_t>(sel)]].oid);
    if (!fa) {
        Meldung("Das gewählte Finanzamt kann nicht gelesen werden; es wurde nicht übernommen.");
        return;
    }
    if (m_pGewaehlt) m_pGewaehlt->Release(-1, -1);
    m_pGewaehlt = fa;
    EndDialog(IDOK);
}

void CSteuerFinanzamtAuswahlDlg::OnNeu() {
    // What the user typed names the new office: the search, else what the form handed over.
    std::string text = GetFormItemText(W::Suche);
    if (text.empty()) text = m_Vorgabe;
    CSteuerFinanzamtAnlegenDlg anlegen(m_pStamm, text, this);
    if (anlegen.DoModal() != IDOK) return;
    // The office added is the one chosen.
    Finanzamt* fa = dolmar::Fetch<Finanzamt>(m_pStamm, anlegen.Angaben().oid);
    if (!fa) {
        Meldung("Das angelegte Finanzamt kann nicht gelesen werden; es wurde nicht übernommen.");
        return;
    }
    if (m_pGewaehlt) m_pGewaehlt->Release(-1, -1);
    m_pGewaehlt = fa;
    EndDialog(IDOK);
}

Finanzamt* CSteuerFinanzamtAuswahlDlg::TakeFinanzamt() {
    Finanzamt* fa = m_pGewaehlt;
    m_pGewaehlt = nullptr;
    return fa;
}

std::vector<std::string> CSteuerFinanzamtAuswahlDlg::GetZeilen() const { return GetListRows(W::Liste); }
