// The module object behind its dialogs: the services the choice and alternatives dialogs use
// (current alternative, switching, the project year's alternatives), where the module's form
// files are found at run time, and the start of the alternatives dialog.

#include "ERBAlternativenDialog.h"
#include "ERBAuswahlDialoge.h"
#include "ERBDialogUmgebung.h"
#include "ERBMainApp.h"
#include "ERBSNKMatchVersion.h"
#include "ERBStErklAlternative.h"
#include "FormularOrdner.h"
#include "ambrel/FormFile.h"
#include "dolmar/Dolmar.h"
#include "exwel/Settings.h"
#include "mfc/Trace.h"
#include "tolvane/SteuernStoreList.h"

namespace {

// The project year and its alternatives as the dialogs see them, over one module object.
class ModulUmgebung : public ERBDialogUmgebung {
public:
    explicit ModulUmgebung(ERBMainApp& app) : m_App(app) {}

    ERBStErklAlternative* GetERBStErklAlternative() override { return m_App.GetERBStErklAlternative(); }
    StSteuerErklaerungsAlternative* GetAktAlternative() override { return m_App.GetAlternativeObject(); }
    int ChangeAlternative(const PtString& name, int force) override {
        PtString n(name);
        return m_App.ChangeAlternative(n, force);
    }
    int GetStandardSteAl(ERBStErklAlternative*& record, int& made) override { return m_App.GetStandardSteAl(record, made); }
    void AlternativeWirdGewechselt() override {
        if (m_App.GetHost()) m_App.GetHost()->OnBeforeCloseDocuments();
    }
    int CloseAllDocuments() override { return m_App.CloseAllDocuments() ? 0 : -1; }
    int LoescheBetrieb2009(int position) override { return m_App.OnDeleteBetriebsvermoegen(position, nullptr); }
    void TraceInformation(const std::string& line) override { ::TraceInformation("{0}", line); }
    int GetKonfigurationsWert(const exwel::Einstellung& e) override {
        // "app.ini" of the program, in the user's configuration folder.
        return exwel::Settings("varnel").Zahl(e);
    }

    bool IstNurLesen() override { return m_App.IsProjektReadOnly(); }
    void SetzeNurLesen(const std::string& grund) override { m_App.SetzeNurLesenWegenLesefehler(grund); }
    bool HatProjektVj() override { return Vj() != nullptr; }
    unsigned short GetStammdatenabgleich() override { return Vj() ? Vj()->Getm_bStammdatenabgleich() : 0; }
    int SetStammdatenabgleich(unsigned short flag) override {
        if (!Vj()) return -1;
        Vj()->Setm_bStammdatenabgleich(flag);
        return StoreProjektVj();
    }
    int StoreProjektVj() override {
        // Another user edits the project: nothing of it is written from here.
        if (!Vj() || m_App.IsProjektReadOnly()) return -1;
        return Vj()->Store();
    }

    int GetAlternative(long row, StSteuerErklaerungsAlternative*& out) override {
        out = nullptr;
        if (!Vj() || row < 0 || row >= Vj()->GetNumAlternativen()) return -1;
        return Vj()->GetAlternative(out, static_cast<int>(row));
    }
    void ReleaseAlternative(StSteuerErklaerungsAlternative* alternative) override { dolmar::Release(alternative); }
    PtString GetAlternativenBez(StSteuerErklaerungsAlternative* alternative) override {
        if (!alternative) return PtString();
        if (Vj() && Vj()->GetAlternativenSet().Find(alternative) == 0) return Vj()->GetAlternativenBez(alternative);
        return alternative->GetAlternativenBez();
    }
    int SetAlternativenBez(StSteuerErklaerungsAlternative* alternative, const PtString& name) override {
        if (!alternative) return -1;
        // A copy not yet in the year's set carries its name until it is added.
        if (Vj() && Vj()->GetAlternativenSet().Find(alternative) == 0) return Vj()->SetAlternativenBez(alternative, name);
        alternative->SetAlternativenBez(name);
        return 0;
    }
    int QueryAlternative(const PtString& name, StSteuerErklaerungsAlternative*& hit) override {
        hit = nullptr;
        if (!Vj()) return -1;
        SteuerErklaerungsAlternativeQuery query;
        query.Setm_AlternativenBez(name);
        SteuerErklaerungsAlternativeIndirectCSet hits;
        if (query.Run(Vj(), hits) != 0) return -1;
        if (hits.GetNum() == 0) return 0;
        if (hits.Get(hit, 0) != 0) return -1;
        return 1;
    }
    int StoreAlternative(StSteuerErklaerungsAlternative* alternative) override {
        if (!alternative || !Vj() || m_App.IsProjektReadOnly()) return -1;
        // The name lives on the alternative and in the year's list: both are written together,
        // with the records the dialog queued (the rebuilt share references of a new copy), so
        // that what the dialog did is on disk when it says so.
        GetGlobalStoreList()->Append(alternative);
        GetGlobalStoreList()->Append(Vj());
        benvar::Status st = GetGlobalStoreList()->Store();
        return st.ok() ? 0 : (st.code ? st.code : -1);
    }
    int AppendAlternative(StSteuerErklaerungsAlternative* alternative) override {
        if (!alternative || !Vj()) return -1;
        return Vj()->InsertAlternative(alternative, alternative->GetAlternativenBez());
    }
    int RemoveAlternative(StSteuerErklaerungsAlternative* alternative) override { return Vj() ? Vj()->RemoveAlternative(alternative) : -1; }

private:
    MandantenProjektVj* Vj() const { return m_App.GetMandantenProjektVj(); }
    ERBMainApp& m_App;
};

// An address inside this library, for dladdr.
void ImModul() {}

}  // namespace

// The module's form folder ("ERB" beside this library); VARNEL_FORMS overrides it (form layer).
std::string ERBMainApp::GetFormularOrdner() { return SteuerFormularOrdner(reinterpret_cast<const void*>(&ImModul)); }

void ERBMainApp::BereiteDialogeVor() {
    if (!m_pDialogUmgebung) m_pDialogUmgebung = new ModulUmgebung(*this);
    CNSetFormFolder(GetFormularOrdner());
}

void ERBMainApp::WaehleVersionNeuerErklaerung() {
    if (!m_pAlternative) return;
    // The current forms unless the user chooses otherwise; a run without a person (batch)
    // keeps them.
    std::vector<int> list;
    m_pAlternative->m_Version = ERBSNKMatchVersion::VersionText(ERBSNKMatchVersion::GetMatchVersion_7_2016(list));
    if (m_bNurLesen) return;
    BereiteDialogeVor();
    CQuemAuswahlVersionDlg dlg(*m_pDialogUmgebung, GetActiveWindow());
    dlg.DoModal();
}

int ERBMainApp::StarteWechselDialog(CWnd* parent) {
    BereiteDialogeVor();
    int rc = 0;
    {
        AlternativeDialog dlg(m_pobjAlternative, parent, m_pDialogUmgebung);
        rc = dlg.DoModal();
    }
    if (m_pobjAlternative && m_pobjMandantenProjektVj)
        SetTBTextAlternative(m_pobjMandantenProjektVj->GetAlternativenBez(m_pobjAlternative));
    return rc;
}
