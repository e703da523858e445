// The host as a tax module's tests see it: what the module asks of the host is written down, and
// a host without jobs and list view answers as the desktop program does.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "mfc/Afx.h"
#include "morvane/TAppMessage.h"
#include "morvane/TModulHost.h"

class RecordingHost : public TModulHost {
public:
    void SetModuleMenu(const TMenuResource& menu) override { m_Menu = menu; }
    void SetToolbar(const std::string& name, const std::vector<unsigned>& ids) override { m_Toolbars[name] = ids; }
    void RemoveToolbar(const std::string& name) override { m_Toolbars.erase(name); }
    void SetAlternativeText(const std::string& name) override { m_Alternative = name; }
    void ResetProjektTree() override { ++m_nTreeResets; }
    int StarteGlobalJob(const std::string& url, int) override {
        if (m_bOhneAuftraege) return NichtVerfuegbar();
        m_Jobs.push_back(url);
        return 0;
    }
    int StartLMView(PtBase*) override {
        if (m_bOhneAuftraege) return NichtVerfuegbar();
        ++m_nLMViews;
        return 0;
    }
    PtBase* GetStammBase() override { return m_pStamm; }
    CWnd* GetActiveWindow() override { return m_pFenster; }
    bool IsEmbedded() const override { return m_bEingebettet; }
    void SendAppMessage(TAppMessage* message) override {
        m_Sent.push_back(message->m_nId);
        delete message;
    }

    // A host that runs no jobs and no list view yet, as the desktop program: it says so with the
    // one message.
    bool m_bOhneAuftraege = false;
    int NichtVerfuegbar() {
        AfxMessageBox("Diese Funktion ist noch nicht verfügbar.", MB_OK | MB_ICONINFORMATION);
        return kBefehlNichtVerfuegbar;
    }

    bool m_bEingebettet = false;  // runs embedded in the online platform
    PtBase* m_pStamm = nullptr;
    CWnd* m_pFenster = nullptr;  // the main window; none: a host without one
    TMenuResource m_Menu;
    std::map<std::string, std::vector<unsigned>> m_Toolbars;
    std::string m_Alternative;
    int m_nTreeResets = 0, m_nLMViews = 0;
    std::vector<std::string> m_Jobs;
    std::vector<int> m_Sent;
};
