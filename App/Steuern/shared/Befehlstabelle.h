// One command table per tax module: each row names a command with its menu place and text, its
// key, its enabling rule, its project-tree rows, the work ids that run it, whether the tool bar
// carries it, and its handler. The menu, the tool bar, the project tree, the work-id dispatch and
// the enabling all read this one table, so adding a form, a dialog or a job is adding one row.
// The inheritance and the gift module each keep such a table of their module object `App`; the
// frame both are built on (SteuerModulRahmen.h) reads it. Rows both modules carry alike come from
// GemeinsameBefehle.h and Bewertungsformen.h.
#pragma once
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "mfc/Afx.h"
#include "morvane/TModulHost.h"
#include "odb/PtSet.h"

class Mandant;

// What a handler is called with: the host's client and frame, the command or work id.
struct TBefehlsAufruf {
    Mandant* m_pMandant = nullptr;
    CNMDIFrameWnd* m_pFrame = nullptr;
    unsigned long m_nId = 0;
    PtStringCSet* m_pParams = nullptr;  // work ids only
};

// A row's handler: a function of the module object and the call. TBefehlsHandler makes one
// from a member function or for a dialog.
template <class App>
using TBefehlsFn = int (*)(App&, const TBefehlsAufruf&);

template <class App>
struct TBefehlsHandler {
    // A member function of the module object (or of the frame it is built on) as the handler.
    template <auto Methode>
    static int Mit(App& app, const TBefehlsAufruf& aufruf) {
        return (app.*Methode)(aufruf);
    }
    // A command that shows one modal dialog: the module readies what its dialogs use
    // (App::BereiteDialogeVor), then the dialog runs over the active window and does its own
    // storing. No dialog needs a handler of its own.
    // A dialog that works in the module object's dialog environment is handed it.
    template <class Dialog>
    static int Zeige(App& app, const TBefehlsAufruf&) {
        app.BereiteDialogeVor();
        if constexpr (requires { Dialog(*app.GetDialogUmgebung(), app.GetActiveWindow()); }) {
            Dialog dlg(*app.GetDialogUmgebung(), app.GetActiveWindow());
            dlg.DoModal();
        } else {
            Dialog dlg(app.GetActiveWindow());
            dlg.DoModal();
        }
        return kBefehlAusgefuehrt;
    }
};

// The popups of the module menu, alike in both modules.
namespace befehlsmenue {
constexpr const char* kErfassung = "&Erfassung";
constexpr const char* kAuswertung = "A&uswertung";
constexpr const char* kDruck = "&Druck";
constexpr const char* kOptionen = "&Optionen";
constexpr const char* kHilfe = "&Hilfe";
}  // namespace befehlsmenue

template <class App>
struct TBaumZeile {
    const char* m_Text;    // caption in the project tree
    bool (*m_Wenn)(App&);  // shown when this holds
};

template <class App>
struct TBefehl {
    unsigned m_nId = 0;                    // command id; 0 for a row of work ids alone
    const char* m_Menue = nullptr;         // popup of the module menu; none: not in the menu
    const char* m_Text = nullptr;          // menu text with "&" and the key text after "\t"
    const char* m_Taste = "";              // key in portable form ("Ctrl+E"); "" for none
    bool (*m_Aktiv)(App&) = nullptr;       // enabling rule; none: the host decides
    std::vector<TBaumZeile<App>> m_Baum;   // project-tree rows, in table order
    std::vector<unsigned long> m_WorkIds;  // work ids that run the command (or the handler)
    bool m_bToolbar = false;               // on the module's "Formulare" tool bar
    TBefehlsFn<App> m_Handler = nullptr;   // none: the base class handles it
    // Why the entry is greyed, while m_Aktiv refuses it (the host shows it as the entry's tool
    // tip and in the status line); none: nothing is said.
    std::string (*m_Warum)(App&) = nullptr;
};

template <class App>
class TBefehlstabelle {
public:
    explicit TBefehlstabelle(std::span<const TBefehl<App>> rows) : m_Rows(rows) {}

    const TBefehl<App>* Befehl(unsigned id) const {
        for (const TBefehl<App>& b : m_Rows)
            if (id != 0 && b.m_nId == id) return &b;
        return nullptr;
    }
    const TBefehl<App>* WorkId(unsigned long workId) const {
        for (const TBefehl<App>& b : m_Rows)
            for (unsigned long w : b.m_WorkIds)
                if (w == workId) return &b;
        return nullptr;
    }
    TMenuResource Menue() const {
        TMenuResource menu;
        for (const TBefehl<App>& b : m_Rows)
            if (b.m_Menue) menu.push_back({b.m_Menue, b.m_nId, b.m_Text, b.m_Taste});
        return menu;
    }
    std::vector<unsigned> Toolbar() const {
        std::vector<unsigned> ids;
        for (const TBefehl<App>& b : m_Rows)
            if (b.m_bToolbar) ids.push_back(b.m_nId);
        return ids;
    }
    // 0 after setting the item's state (and the reason of a greyed one), 1 for an id whose
    // state the host decides.
    int Enabling(App& app, unsigned id, CCmdUI* ui) const {
        const TBefehl<App>* b = Befehl(id);
        if (!b || !b->m_Aktiv) return 1;
        if (!ui) return 0;
        const bool an = b->m_Aktiv(app);
        ui->Enable(an ? 1 : 0);
        ui->m_Hinweis = !an && b->m_Warum ? b->m_Warum(app) : std::string();
        return 0;
    }
    std::vector<std::pair<int, const char*>> Baum(App& app) const {
        std::vector<std::pair<int, const char*>> rows;
        for (const TBefehl<App>& b : m_Rows)
            for (const TBaumZeile<App>& z : b.m_Baum)
                if (!z.m_Wenn || z.m_Wenn(app)) rows.emplace_back(static_cast<int>(b.m_nId), z.m_Text);
        return rows;
    }
    std::span<const TBefehl<App>> Zeilen() const { return m_Rows; }

private:
    std::span<const TBefehl<App>> m_Rows;
};
