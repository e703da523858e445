// The declaration alternatives of the current gift in the alternatives dialog both modules
// share: the gift's set of alternatives as the dialog sees it, and the command that opens it
// and shows the then current alternative's name in the tool bar.
#include "ERBAlternativenDialog.h"
#include "MandantenSchenkung.h"
#include "ObjektbaumAdapter.h"
#include "SarvikMengen.h"
#include "SchenkMainApp.h"
#include "SchenkStErklAlternative.h"
#include "morvane/TModulHost.h"
#include "tolvane/SteuernStoreList.h"

namespace {

// The gift and its alternatives, over one module object.
class SchenkAlternativenUmgebung : public AlternativenUmgebung {
public:
    explicit SchenkAlternativenUmgebung(SchenkMainApp& app) : m_App(app) {}

    StSteuerErklaerungsAlternative* GetAktAlternative() override { return m_App.GetAlternativeObject(); }
    int ChangeAlternative(const PtString& name, int force) override { return m_App.ChangeAlternative(name, force); }
    void AlternativeWirdGewechselt() override {
        if (m_App.GetHost()) m_App.GetHost()->OnBeforeCloseDocuments();
    }
    bool IstNurLesen() override { return m_App.IsProjektReadOnly(); }
    bool HatProjektVj() override { return Schenkung() != nullptr; }
    int StoreProjektVj() override {
        // Another user edits the gift: nothing of it is written from here.
        if (!Schenkung() || m_App.IsProjektReadOnly()) return -1;
        if (const int rc = Schenkung()->StoreMap(0, 0); rc != 0) return rc;
        const benvar::Status st = GetGlobalStoreList()->Store();
        return st.ok() ? 0 : (st.code ? st.code : -1);
    }
    int GetAlternative(long row, StSteuerErklaerungsAlternative*& out) override {
        out = nullptr;
        if (!Schenkung() || row < 0) return -1;
        StFormularDimension* objekt = nullptr;
        const int rc = sarvik::ElementObjekt(Schenkung()->m_objSetAlternativen, static_cast<int>(row), objekt);
        if (rc != 0) return rc;
        out = dynamic_cast<StSteuerErklaerungsAlternative*>(objekt);
        if (!out && objekt) objekt->Release(-1, -1);
        return out ? 0 : -1;
    }
    void ReleaseAlternative(StSteuerErklaerungsAlternative* alternative) override {
        if (alternative) alternative->Release(-1, -1);
    }
    PtString GetAlternativenBez(StSteuerErklaerungsAlternative* alternative) override {
        return alternative ? alternative->GetAlternativenBez() : PtString();
    }
    int SetAlternativenBez(StSteuerErklaerungsAlternative* alternative, const PtString& name) override {
        if (!alternative) return -1;
        alternative->SetAlternativenBez(name);
        return 0;
    }
    int QueryAlternative(const PtString& name, StSteuerErklaerungsAlternative*& hit) override {
        hit = nullptr;
        if (!Schenkung()) return -1;
        const int rc = sarvik::AlternativeNachName(Schenkung()->m_objSetAlternativen, name, hit);
        if (rc == 0) return 1;
        // A lookup that could not read an alternative knows no answer: never "free".
        return rc == -1 ? 0 : -1;
    }
    int StoreAlternative(StSteuerErklaerungsAlternative* alternative) override {
        if (!alternative || !Schenkung() || m_App.IsProjektReadOnly()) return -1;
        // The name lives on the alternative; the gift lists it: both go in one commit.
        GetGlobalStoreList()->Append(alternative);
        Schenkung()->StoreMap(0, 0);
        const benvar::Status st = GetGlobalStoreList()->Store();
        return st.ok() ? 0 : (st.code ? st.code : -1);
    }
    int AppendAlternative(StSteuerErklaerungsAlternative* alternative) override {
        if (!alternative || !Schenkung()) return -1;
        return sarvik::HaengeObjektAn(Schenkung()->m_objSetAlternativen, alternative);
    }
    int RemoveAlternative(StSteuerErklaerungsAlternative* alternative) override {
        if (!alternative || !Schenkung()) return -1;
        return sarvik::EntferneObjekt(Schenkung()->m_objSetAlternativen, alternative->GetOid());
    }
    int KopiereAlternative(StSteuerErklaerungsAlternative* quelle, StSteuerErklaerungsAlternative*& neu) override {
        neu = nullptr;
        if (!quelle) return -1;
        // The current alternative's record holds what the forms changed: into its objects first.
        if (quelle == GetAktAlternative())
            if (SchenkStErklAlternative* aktuell = m_App.GetSchenkStErklAlternative()) aktuell->StoreMap(1, 1);
        PtObject* kopie = nullptr;
        const int rc = KopiereObjektbaum(quelle, kopie);
        neu = rc == 0 ? dynamic_cast<StSteuerErklaerungsAlternative*>(kopie) : nullptr;
        if (!neu) {
            if (kopie) LoescheObjektbaum(kopie);
            return rc != 0 ? rc : 1;
        }
        return 0;
    }

private:
    MandantenSchenkung* Schenkung() const { return m_App.GetMandantenSchenkung(); }
    SchenkMainApp& m_App;
};

}  // namespace

int SchenkMainApp::BefehlAlternativen(const TBefehlsAufruf&) {
    if (!GetMandantenSchenkung()) return kBefehlAusgefuehrt;
    BereiteDialogeVor();
    SchenkAlternativenUmgebung umgebung(*this);
    {
        AlternativeDialog dlg(GetAlternativeObject(), GetActiveWindow(), &umgebung);
        dlg.DoModal();
    }
    // The tool bar names the alternative the user works on now.
    if (GetHost() && GetAlternativeObject()) GetHost()->SetAlternativeText(GetAlternativeObject()->GetAlternativenBez().Str());
    return kBefehlAusgefuehrt;
}
