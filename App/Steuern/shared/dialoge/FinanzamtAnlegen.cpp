// Adding a tax office to the master data from the tax-office choice (see FinanzamtAnlegen.h).
#include "FinanzamtAnlegen.h"

#include "SteuernFormIds.h"
#include "mfc/UiService.h"

namespace {
namespace FA = FormIds::FAANLEG;

// The fields and the office's entries they hold, in one table.
const std::pair<int, std::string dolmar::FinanzamtAngaben::*> kFelder[] = {
    {FA::Nummer, &dolmar::FinanzamtAngaben::nummer}, {FA::Name, &dolmar::FinanzamtAngaben::name},
    {FA::Name2, &dolmar::FinanzamtAngaben::name2},   {FA::Strasse, &dolmar::FinanzamtAngaben::strasse},
    {FA::PLZ, &dolmar::FinanzamtAngaben::plz},       {FA::Ort, &dolmar::FinanzamtAngaben::ort},
};

std::string Getrimmt(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t");
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(" \t") - a + 1);
}
}  // namespace

BEGIN_MESSAGE_MAP(CSteuerFinanzamtAnlegenDlg, CDialog)
ON_COMMAND(IDOK, OnOK)
END_MESSAGE_MAP()

CSteuerFinanzamtAnlegenDlg::CSteuerFinanzamtAnlegenDlg(PtBase* stamm, const std::string& vorgabe, CWnd* parent)
    : CNDialog(FA::kFormFile, parent), m_pStamm(stamm) {
    const std::string text = Getrimmt(vorgabe);
    const bool nummer = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
    (nummer ? m_Angaben.nummer : m_Angaben.name) = text;
}

std::vector<int> CSteuerFinanzamtAnlegenDlg::GetGebundeneIds() const {
    std::vector<int> ids{FA::Hinweis};
    for (const auto& [id, feld] : kFelder) ids.push_back(id);
    return ids;
}

BOOL CSteuerFinanzamtAnlegenDlg::OnInitDialog() {
    SetWindowText("Finanzamt anlegen");
    for (const auto& [id, feld] : kFelder) SetFormItemText(id, m_Angaben.*feld);
    // The cursor where the first entry is missing.
    SetFocusItem(m_Angaben.nummer.empty() ? FA::Nummer : FA::Name);
    return CNDialog::OnInitDialog();
}

void CSteuerFinanzamtAnlegenDlg::OnOK() {
    dolmar::FinanzamtAngaben a = m_Angaben;
    for (const auto& [id, feld] : kFelder) a.*feld = Getrimmt(GetFormItemText(id));
    if (const benvar::Status st = dolmar::SchreibeFinanzamt(m_pStamm, a); !st.ok()) {
        UiService::Get().MessageBox(st.message, "Finanzamt anlegen", MB_OK | MB_ICONWARNING);
        return;
    }
    m_Angaben = a;
    EndDialog(IDOK);
}
