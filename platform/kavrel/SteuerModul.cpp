// Documents by class, job start and master-data coupling of the tax modules.
#include "kavrel/SteuerModul.h"

#include <cstring>

#include "exwel/Settings.h"
#include "kavrel/SteuJob.h"

// Finds form print data and open documents by class name, starts global jobs through the host and
// reads the master-data coupling setting. A job menu entry becomes a URL carrying client, module
// kind and menu id, which is passed to the host.
const FormularPrintInfo* CTFormularHandler::Find(const std::string& docClass) const {
    for (const auto& i : m_Infos)
        if (i->m_DocClass == docClass) return i.get();
    return nullptr;
}

std::vector<CDocument*> SteuerModul::GetOpenDocuments(const char* className) const {
    std::vector<CDocument*> out;
    // Names are compared by content, not by pointer; a null name gives an empty list.
    for (CDocument* d : GetDocuments())
        if (className && std::strcmp(d->GetRuntimeClassName(), className) == 0) out.push_back(d);
    return out;
}

std::string SteuerModul::BuildJobUrl(unsigned long menuId) const {
    return "varnel-job://jk?mandant=" + std::to_string(GetMandantenNr()) + "?prjid=" + std::to_string(GetModulArt()) +
           "?vj=0?menuid=" + std::to_string(menuId);
}

std::unique_ptr<CTSteuJKFactory> SteuerModul::GetJobFactory(const std::string&) { return nullptr; }

// The GUI object is the job factory itself, so without a factory there is none.
std::unique_ptr<JK_GuiObjekt> SteuerModul::GetGUIObject(const std::string& url, const std::string&, QWidget*) { return GetJobFactory(url); }

int SteuerModul::StarteGlobalJobMenu(unsigned long menuId, int) {
    // Without a host nothing is started and 1 is returned.
    if (!GetHost()) return 1;
    return GetHost()->StarteGlobalJob(BuildJobUrl(menuId), 1);
}

int SteuerModul::GetBasisdatenKopplung() {
    exwel::Settings settings("varnel");
    return settings.Zahl(exwel::einstellung::StammdatenBasisdatenkopplung) != 0 ? 1 : 0;
}
