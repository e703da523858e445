// Dialogs over form files; list row exchange.
#include "ambrel/NDialog.h"

#include "ambrel/ListExchange.h"

bool CNDialog::CreateDialogItems() {
    if (!LoadForm(m_FormFileName)) return false;
    for (int id : GetGebundeneIds()) {
        if (!FindItem(id)) {
            SetFormError(m_FormFileName + ": das Formular hat kein Feld mit der Id " + std::to_string(id));
            return false;
        }
    }
    if (GetWindowText().empty()) SetWindowText(GetFormSpec().m_Caption);
    return true;
}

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
    if (column != 0) return;  // our lists show one column
    if (m_nAction == kLoad)
        m_Text = value.Str();
    else if (m_nAction == kStore || m_nAction == kStoreEdited)
        value = m_Text;
}
