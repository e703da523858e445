// Demo client and project.
#include "Demo.h"

#include <cstdlib>

#include "MainWindow.h"
#include "ambrel/NDialog.h"
#include "dolmar/Dolmar.h"

namespace {
constexpr unsigned kDemoNummer = 1;

// While the demonstration project is made, its questions are answered as a demonstration
// client would answer them: each choice group takes its first choice unless one is made (an
// inheritance, unlimited tax liability), and the dialog is confirmed. Messages still reach the
// user.
class DemoUi : public UiService {
public:
    explicit DemoUi(UiService& echt) : m_Echt(echt) {}
    int MessageBox(const std::string& text, const std::string& caption, unsigned style) override {
        return m_Echt.MessageBox(text, caption, style);
    }
    std::string ChooseFile(const std::string& c, const std::string& f, bool save) override { return m_Echt.ChooseFile(c, f, save); }
    void Statusmeldung(const std::string& text) override { m_Echt.Statusmeldung(text); }
    int RunModal(CModalTarget& target) override {
        target.OnModalStart();
        if (auto* dlg = dynamic_cast<CNDialog*>(&target); dlg && !dlg->IsEnded()) {
            for (auto& item : dlg->Items()) {
                if (item->GetKind() != CNItemKind::Radio || !item->Spec().m_nGroup) continue;
                bool gewaehlt = false;
                for (auto& o : dlg->Items())
                    gewaehlt =
                        gewaehlt || (o->GetKind() == CNItemKind::Radio && o->Spec().m_nGroup == item->Spec().m_nGroup && o->m_nCheck);
                if (!gewaehlt) dlg->SetFormItemCheck(item->GetItemID(), 1);
            }
        }
        target.OnModalEnd(IDOK);
        return IDOK;
    }

private:
    UiService& m_Echt;
};
}  // namespace

std::string DatenOrdner() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    std::string base = (xdg && *xdg) ? std::string(xdg) : std::string(home ? home : ".") + "/.local/share";
    return base + "/varnel";
}

std::string DemoDatenbank() { return DatenOrdner() + "/demo.kvdb"; }

bool OeffneDemo(MainWindow& window) {
    PtBase* db = window.GetStammBase();
    Mandant* m = dolmar::FindMandant(db, kDemoNummer);
    if (m)
        m->Release(-1, -1);
    else
        m = window.NeuerMandant(kDemoNummer, "Demo-Mandant Erbfall");
    if (!m) return false;
    // A project that cannot be read may be the demo's: no second one is made beside it.
    MandantenProjekt* projekt = nullptr;
    if (const benvar::Status st = window.ErbschaftProjekt(m, projekt); !st.ok()) {
        UiService::Get().MessageBox("Die Projekte des Demo-Mandanten können nicht gelesen werden:\n" + st.message, "Varnel",
                                    MB_OK | MB_ICONERROR);
        return false;
    }
    if (projekt) return window.AktiviereProjekt(m) && window.OeffneBeispiel(m);
    UiService& echt = UiService::Get();
    DemoUi demo(echt);
    UiService::Set(&demo);
    const bool ok = window.NeuesProjekt(m);
    UiService::Set(&echt);
    return ok && window.OeffneBeispiel(m);
}
