// The main return document: layout by law and form version, page commands, print pages and the
// store of the alternative with its main return record.
#include "QuemSt1Document.h"

#include "ERBMainApp.h"
#include "ERBSt1.h"
#include "ERBStErklAlternative.h"
#include "QuemSt1Folgewerte.h"
#include "dolmar/Dolmar.h"
#include "mfc/Trace.h"
#include "tolvane/SteuernStoreList.h"

St1Layout QuemSt1Layout(const ERBStErklAlternative* alt, int matchVersion) {
    if (!quem::Recht2009(alt)) return St1Layout::Alt;
    return matchVersion < 0 ? St1Layout::Recht2009 : St1Layout::Layout2012;
}

const char* QuemSt1FormKey(St1Layout layout) {
    switch (layout) {
        case St1Layout::Alt:
            return "ERB";
        case St1Layout::Recht2009:
            return "ERB09";
        default:
            return "ERB_MB12";
    }
}

const char* QuemSt1FormFile(St1Layout layout) {
    switch (layout) {
        case St1Layout::Alt:
            return "*erb_1.RRC";
        case St1Layout::Recht2009:
            return "*ERB09_1.RRC";
        default:
            return "*ERB_MB12_1.RRC";
    }
}

std::string QuemSt1PrintPage(St1Layout layout, int page) {
    // The print names keep their own case: the page change finds them whatever it is.
    const char* muster = layout == St1Layout::Alt ? "erb_" : layout == St1Layout::Recht2009 ? "erb09_" : "ERB_MB12_";
    return muster + std::string(1, static_cast<char>('0' + page)) + "," + std::to_string(page);
}

CQuemSt1Document::CQuemSt1Document() {
    SetTitle("Mantelbogen Erbschaftsteuer");
    m_Seiten = {"Mantelbogen ERB St1", 4, "", "Der Mantelbogen konnte"};
    if (SteuTraceOn()) SteuTrace("CQuemSt1Document angelegt");
}

CQuemSt1Document::~CQuemSt1Document() {
    if (SteuTraceOn()) SteuTrace("CQuemSt1Document freigegeben");
}

int CQuemSt1Document::SetERBSt1(int fetch) {
    if (!m_pERBSt1 && fetch && GetApp()) m_pERBSt1 = GetApp()->GetERBSt1();
    return 0;
}

St1Layout CQuemSt1Document::GetLayout() const { return QuemSt1Layout(GetERBStErklAlternative(), MatchVersion()); }

int CQuemSt1Document::OnNewDocument() {
    if (!ActivateChild()) return 0;
    SetERBSt1(1);
    return CQuemDocument::OnNewDocument();
}

void CQuemSt1Document::OnSeite(int page) {
    if (page < 1 || page > 4) return;
    GoToPage(QuemSt1FormKey(GetLayout()), page);
}

void CQuemSt1Document::GetDocPageInfo(CNPageInfo& info) {
    // One page set, of the declaration open; none without one.
    if (GetERBStErklAlternative()) info.Add(" ");
}

int CQuemSt1Document::PrtSetupPage() {
    const int seite = m_nDruckSeite + 1;
    ChangePage(QuemSt1PrintPage(GetLayout(), seite), 0);
    // The views exchange the values of the current page only: for the exchange the printed page
    // is the current one, and the page of the screen comes back after it. Without it the print
    // of a form that was never shown on a page (the batch) carries that page's items empty.
    const int gezeigt = m_nAktSeite;
    m_nAktSeite = seite;
    for (CNFormView* v : GetViews()) v->UpdateData(FALSE);
    m_nAktSeite = gezeigt;
    return 1;
}

int CQuemSt1Document::OnStoreObject() {
    if (SteuTraceOn()) SteuTrace("CQuemSt1Document::OnStoreObject");
    // The alternative and the form's record are written together or not at all.
    return SpeichereErklaerung(
        m_pERBSt1 != nullptr, "Es ist keine Erklärung geöffnet.", "Die Erklärung",
        [this] {
            // What page 2 carries from the annexes is written with the return, shown page or not.
            QuemSchreibeFolgewerte(*m_pERBSt1, *GetERBStErklAlternative(), GetLayout());
            return GetERBStErklAlternative()->StoreMap(0, 0) == 0 && m_pERBSt1->StoreMap(3, 0) == 0;
        },
        m_StoreError);
}
