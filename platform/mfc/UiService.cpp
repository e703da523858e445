// The batch and scripted UI services and the current-service switch.
#include "mfc/UiService.h"

namespace {
BatchUi g_Batch;
UiService* g_Current = nullptr;
}  // namespace

UiService& UiService::Get() { return g_Current ? *g_Current : g_Batch; }
void UiService::Set(UiService* service) { g_Current = service; }

int BatchUi::MessageBox(const std::string& text, const std::string&, unsigned style) {
    m_Log.push_back(text);
    unsigned buttons = style & 0xF;
    if (buttons == MB_YESNO || buttons == MB_YESNOCANCEL) return IDNO;
    return IDOK;
}

int ScriptedUi::MessageBox(const std::string& text, const std::string&, unsigned style) {
    m_Shown.push_back(text);
    m_Styles.push_back(style);
    if (m_Answers.empty()) return IDOK;
    int a = m_Answers.front();
    m_Answers.pop_front();
    return a;
}

int ScriptedUi::RunModal(CModalTarget& dialog) {
    m_Dialogs.push_back(&dialog);
    dialog.OnModalStart();
    if (m_OnModal) m_OnModal(dialog);
    int r = IDCANCEL;
    if (!m_ModalResults.empty()) {
        r = m_ModalResults.front();
        m_ModalResults.pop_front();
    }
    dialog.OnModalEnd(r);
    return r;
}

std::string ScriptedUi::ChooseFile(const std::string&, const std::string&, bool) {
    if (m_Files.empty()) return {};
    std::string f = m_Files.front();
    m_Files.pop_front();
    return f;
}
