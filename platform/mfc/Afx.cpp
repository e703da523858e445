// Resource handle, string tables, application object and message boxes of the MFC subset.
#include "mfc/Afx.h"

namespace {
// Key into Tables(), not an owned object; while it is null or names no registered table,
// LoadString fails.
HINSTANCE g_Resource = nullptr;
CWinApp* g_App = nullptr;
// Built on the first call, so a Register run from another file's static initialiser already finds
// a constructed map.
std::map<HINSTANCE, const std::map<unsigned, std::string>*>& Tables() {
    static std::map<HINSTANCE, const std::map<unsigned, std::string>*> t;
    return t;
}
}  // namespace

// Only the pointer is kept: the map must outlive its registration. Registering an instance again
// replaces its table.
void CResourceTable::Register(HINSTANCE instance, const std::map<unsigned, std::string>* strings) { Tables()[instance] = strings; }
void CResourceTable::Unregister(HINSTANCE instance) {
    Tables().erase(instance);
    if (g_Resource == instance) g_Resource = nullptr;
}
bool CResourceTable::Find(HINSTANCE instance, unsigned id, std::string& out) {
    auto t = Tables().find(instance);
    // A null table counts as missing; on either failure `out` keeps its old value.
    if (t == Tables().end() || !t->second) return false;
    auto s = t->second->find(id);
    if (s == t->second->end()) return false;
    out = s->second;
    return true;
}

bool CString::LoadString(unsigned id) {
    std::string s;
    if (!CResourceTable::Find(g_Resource, id, s)) return false;
    assign(s);
    return true;
}

HINSTANCE AfxGetResourceHandle() { return g_Resource; }
void AfxSetResourceHandle(HINSTANCE instance) { g_Resource = instance; }
CWinApp* AfxGetApp() { return g_App; }
void AfxSetApp(CWinApp* app) { g_App = app; }

int AfxMessageBox(const std::string& text, unsigned style) {
    std::string caption = g_App ? g_App->m_AppName : std::string("Varnel");
    return UiService::Get().MessageBox(text, caption, style);
}

int AfxMessageBox(unsigned stringId, unsigned style) {
    CString text;
    if (!text.LoadString(stringId)) text = "Meldung " + std::to_string(stringId);
    // `text` is a CString, so this picks the string overload and does not recurse.
    return AfxMessageBox(text, style);
}
