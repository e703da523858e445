// Adding a tax office to the master data from the tax-office choice (see FinanzamtAnlegen.h).
#include "FinanzamtAnlegen.h"

#include "SteuernFormIds.h"
#include "mfc/UiService.h"

namespace {
namespace FA = FormIds::FAANLEG;
using FD = CSteuerFinanzamtAnlegenDlg;
using AmtAngaben = dolmar::FinanzamtAngaben;

// Takes in the entries for one office, prefilled from the caller's text, and writes them to the
// master database on OK. The first table binds form ids to the dialog's string members, the second
// pairs those members with the office record, so a new field belongs in both. On OK the entries go
// from the form into the members and, trimmed, into a copy of the record, which replaces m_Angaben
// once the write has succeeded.
const CTBindung<FD> kFinanzamtFelder[] = {
    Bindung::Text<FD>(FA::Nummer, &FD::m_Nummer),   Bindung::Text<FD>(FA::Name, &FD::m_Name), Bindung::Text<FD>(FA::Name2, &FD::m_Name2),
    Bindung::Text<FD>(FA::Strasse, &FD::m_Strasse), Bindung::Text<FD>(FA::PLZ, &FD::m_PLZ),   Bindung::Text<FD>(FA::Ort, &FD::m_Ort),
};

// The dialog's fields and the office's entries they stand for.
const std::pair<PtString FD::*, std::string AmtAngaben::*> kFinanzamtAngaben[] = {
    {&FD::m_Nummer, &AmtAngaben::nummer},   {&FD::m_Name, &AmtAngaben::name}, {&FD::m_Name2, &AmtAngaben::name2},
    {&FD::m_Strasse, &AmtAngaben::strasse}, {&FD::m_PLZ, &AmtAngaben::plz},   {&FD::m_Ort, &AmtAngaben::ort},
};

// Strips spaces and tabs at both ends; a string of nothing else comes back empty. "  Bonn " starts
// at 2 and ends at 5, so 4 characters are kept.
std::string Getrimmt(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t");
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(" \t") - a + 1);
}
}  // namespace

BEGIN_MESSAGE_MAP(CSteuerFinanzamtAnlegenDlg, CTDialog)
ON_COMMAND(IDOK, OnOK)
END_MESSAGE_MAP()

CSteuerFinanzamtAnlegenDlg::CSteuerFinanzamtAnlegenDlg(PtBase* stamm, const std::string& vorgabe, CWnd* parent)
    : CTTabellenDialog(FA::kFormFile, parent, kFinanzamtFelder, {FA::Hinweis}), m_pStamm(stamm) {
    const std::string text = Getrimmt(vorgabe);
    // "1234" goes to the number, "Bonn 2" to the name. An empty text has no non-digit either,
    // hence the separate check.
    const bool nummer = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
    (nummer ? m_Angaben.nummer : m_Angaben.name) = text;
    for (const auto& [feld, angabe] : kFinanzamtAngaben) this->*feld = PtString((m_Angaben.*angabe).c_str());
}

BOOL CSteuerFinanzamtAnlegenDlg::OnInitDialog() {
    SetWindowText("Finanzamt anlegen");
    // The cursor where the first entry is missing.
    SetFocusItem(m_Angaben.nummer.empty() ? FA::Nummer : FA::Name);
    return CTDialog::OnInitDialog();
}

void CSteuerFinanzamtAnlegenDlg::OnOK() {
    if (!UpdateData(TRUE)) return;
    // A copy, so that a refused write leaves m_Angaben as it was for the next try.
    AmtAngaben a = m_Angaben;
    for (const auto& [feld, angabe] : kFinanzamtAngaben) a.*angabe = Getrimmt((this->*feld).Str());
    if (const benvar::Status st = dolmar::SchreibeFinanzamt(m_pStamm, a); !st.ok()) {
        UiService::Get().MessageBox(st.message, "Finanzamt anlegen", MB_OK | MB_ICONWARNING);
        return;
    }
    m_Angaben = a;
    EndDialog(IDOK);
}
