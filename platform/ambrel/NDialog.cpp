// Dialogs over form files; list row exchange.
#include "ambrel/NDialog.h"

#include "ambrel/ListExchange.h"

// Builds a dialog from its form file, passes clicks, typed text and row choices into the form
// model before calling the hooks, and moves single values between members and a row's text or
// cells. Creation fails when the file does not load or a bound id has no item in it. In the
// exchange, kLoad copies members out, and any other action writes them back only if Speichert()
// agrees.
bool CNDialog::CreateDialogItems() {
    if (!LoadForm(m_FormFileName)) return false;
    for (int id : GetGebundeneIds()) {
        if (!FindItem(id)) {
            SetFormError(m_FormFileName + ": das Formular hat kein Feld mit der Id " + std::to_string(id));
            return false;
        }
    }
    // A title set beforehand wins over the caption in the form file.
    if (GetWindowText().empty()) SetWindowText(GetFormSpec().m_Caption);
    return true;
}

// The mark is set before the hooks run, so a check at 0 has already been given 1 by then. A radio
// is given 1 even when it is marked, so a second click does not clear it.
void CNDialog::ClickItem(int id) {
    CNItemBase* item = FindItem(id);
    if (!item || !item->m_bEnabled) return;
    if (item->GetKind() == CNItemKind::Check)
        SetFormItemCheck(id, item->m_nCheck ? 0 : 1);
    else if (item->GetKind() == CNItemKind::Radio)
        SetFormItemCheck(id, 1);
    OnFormItemClicked(id);
    OnCommand(static_cast<unsigned>(id));
}

void CNDialog::EnterItemText(int id, const std::string& text) {
    const CNItemBase* item = FindItem(id);
    if (!item || !item->m_bEnabled) return;
    SetFormItemText(id, text);
    OnFormItemChanged(id);
}

void CNDialog::ChooseItem(int id, int row) {
    const CNItemBase* item = FindItem(id);
    if (!item || !item->m_bEnabled) return;
    SetListSel(id, row);
    OnFormItemChanged(id);
}

void TNLDataExchange::TDXData(int column, PtString& value) {
    if (column > 0) {  // a grid cell
        if (m_nAction == kLoad)
            SetZelle(column, TNLZelle::Text(value.Str()));
        else if (const TNLZelle* z = GetZelle(column); z && Speichert())
            value = z->art == TNLZelle::Art::Text ? z->text : std::string();
        return;
    }
    if (column != 0) return;
    if (m_nAction == kLoad)
        m_Text = value.Str();
    else if (Speichert())
        value = m_Text;
}

void TNLDataExchange::TDXData(int column, double& value) {
    if (column < 1) return;
    if (m_nAction == kLoad)
        SetZelle(column, TNLZelle::Zahl(value));
    else if (const TNLZelle* z = GetZelle(column); z && Speichert())
        value = z->art == TNLZelle::Art::Zahl ? z->zahl : 0.0;
}

// Without a cell for the column, choice keeps its value; a cell of another kind stores -1.
void TNLDataExchange::TDXData(int column, int& choice) {
    if (column < 1) return;
    if (m_nAction == kLoad)
        SetZelle(column, TNLZelle::Wahl(choice));
    else if (const TNLZelle* z = GetZelle(column); z && Speichert())
        choice = z->art == TNLZelle::Art::Wahl ? z->wahl : -1;
}

const TNLZelle* TNLDataExchange::GetZelle(int column) const {
    const auto it = m_Zellen.find(column);
    return it == m_Zellen.end() ? nullptr : &it->second;
}
