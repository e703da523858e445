// The counter-performances document: pages, print names and the store of the whole gift.
#include "PalvornGegenleistungenDocument.h"

#include "MandantenSchenkung.h"
#include "SchenkMainApp.h"
#include "SchenkSt1.h"
#include "SchenkStErklAlternative.h"
#include "SchenkungProjekt.h"
#include "mfc/Trace.h"

// Sets up the two-page form, picks the form for each printed page and stores the gift behind it.
// OnNewDocument fetches the gift from the application, and storing depends on that pointer: while
// it is null, the store gets a message instead of a gift. Printing moves the same page number that
// the view reads to choose its content.
CPalvornGegenleistungenUndAuflagenDocument::CPalvornGegenleistungenUndAuflagenDocument() {
    SetTitle("Gegenleistungen und Auflagen");
    m_Seiten = {"Gegenleistungen und Auflagen", 2, kFormKey, "Die Gegenleistungen und Auflagen konnten"};
    if (SteuTraceOn()) SteuTrace("CPalvornGegenleistungenUndAuflagenDocument angelegt");
}

CPalvornGegenleistungenUndAuflagenDocument::~CPalvornGegenleistungenUndAuflagenDocument() {
    if (SteuTraceOn()) SteuTrace("CPalvornGegenleistungenUndAuflagenDocument freigegeben");
}

std::string CPalvornGegenleistungenUndAuflagenDocument::PrintPage(int page) {
    return std::string(kFormKey) + "_" + std::string(1, static_cast<char>('0' + page)) + "," + std::to_string(page);
}

// Keeps a gift already held; the application is asked only when there is none and fetch is set.
// The result is 0 in either case, so it tells nothing about success.
int CPalvornGegenleistungenUndAuflagenDocument::SetSchenkSt1(int fetch) {
    if (!m_pSchenkSt1 && fetch && GetApp()) m_pSchenkSt1 = GetApp()->GetSchenkSt1();
    return 0;
}

int CPalvornGegenleistungenUndAuflagenDocument::OnNewDocument() {
    if (!ActivateChild()) return 0;
    SetSchenkSt1(1);
    return CPalvornDocument::OnNewDocument();
}

void CPalvornGegenleistungenUndAuflagenDocument::GetDocPageInfo(CNPageInfo& info) {
    if (MatchVersion() >= 0) info.Add(" ");
}

// m_nDruckSeite counts from 0: 1 selects page 2, while 2 gives page 3 and returns 0 with nothing
// changed.
int CPalvornGegenleistungenUndAuflagenDocument::PrtSetupPage() {
    // The printed page shows its own page's values: the view exchanges by the current page.
    const int page = m_nDruckSeite + 1;
    if (page < 1 || page > 2) return 0;
    m_nAktSeite = page;
    ChangePage(PrintPage(page), 1);
    return 1;
}

int CPalvornGegenleistungenUndAuflagenDocument::OnStoreObject() {
    if (SteuTraceOn()) SteuTrace("CPalvornGegenleistungenUndAuflagenDocument::OnStoreObject");
    return SpeichereSchenkung(
        m_pSchenkSt1 != nullptr, "Es ist keine Schenkung geöffnet.", [this] { return m_pSchenkSt1->StoreMap(3, 0); }, m_StoreError);
}
