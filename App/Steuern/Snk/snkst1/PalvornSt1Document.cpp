// The main gift return document: layout by law and form version, page commands, print pages, the
// new valuation after a change of the gift date and the store of the whole gift.
#include "PalvornSt1Document.h"

#include "ERBSNKBBW2.h"
#include "ERBSNKBBW20.h"
#include "ERBSNKBBW202009.h"
#include "ERBSNKKapFord.h"
#include "ERBSNKSt12.h"
#include "ERBSNKWkBezuege.h"
#include "MandantenSchenkung.h"
#include "PalvornSt1Folgewerte.h"
#include "SchenkMainApp.h"
#include "SchenkSt1.h"
#include "SchenkStErklAlternative.h"
#include "SchenkungProjekt.h"
#include "mfc/Trace.h"
#include "tolvane/SteuernStoreList.h"

namespace {
const PtString kStandardName("Standard");
}

SnkSt1Layout PalvornSt1Layout(const SchenkStErklAlternative* alt, int matchVersion) {
    if (!palvorn::Recht2009(alt)) return SnkSt1Layout::Alt;
    return matchVersion < 0 ? SnkSt1Layout::Recht2009 : SnkSt1Layout::Layout2012;
}

const char* PalvornSt1FormKey(SnkSt1Layout layout) {
    switch (layout) {
        case SnkSt1Layout::Alt:
            return "SNK";
        case SnkSt1Layout::Recht2009:
            return "SNK09";
        default:
            return "SNK_MB12";
    }
}

const char* PalvornSt1FormFile(SnkSt1Layout layout) {
    switch (layout) {
        case SnkSt1Layout::Alt:
            return "*SNK_1.RRC";
        case SnkSt1Layout::Recht2009:
            return "*SNK09_1.RRC";
        default:
            return "*SNK_MB12_1.RRC";
    }
}

std::string PalvornSt1PrintPage(SnkSt1Layout layout, int page) {
    // The print names keep their own case: the page change finds them whatever it is.
    const char* muster = layout == SnkSt1Layout::Alt ? "Snk_" : layout == SnkSt1Layout::Recht2009 ? "Snk09_" : "SNK_MB12_";
    return muster + std::string(1, static_cast<char>('0' + page)) + "," + std::to_string(page);
}

CPalvornSt1Document::CPalvornSt1Document() {
    SetTitle("Mantelbogen Schenkungsteuer");
    m_Seiten = {"Mantelbogen Schenk St1", 4, "", "Der Mantelbogen konnte"};
    if (SteuTraceOn()) SteuTrace("CPalvornSt1Document angelegt");
}

CPalvornSt1Document::~CPalvornSt1Document() {
    if (SteuTraceOn()) SteuTrace("CPalvornSt1Document freigegeben");
}

int CPalvornSt1Document::SetSchenkSt1(int fetch) {
    if (!m_pSchenkSt1 && fetch && GetApp()) m_pSchenkSt1 = GetApp()->GetSchenkSt1();
    return 0;
}

SnkSt1Layout CPalvornSt1Document::GetLayout() const { return PalvornSt1Layout(GetSchenkStErklAlternative(), MatchVersion()); }

int CPalvornSt1Document::OnNewDocument() {
    if (!ActivateChild()) return 0;
    SetSchenkSt1(1);
    return CPalvornDocument::OnNewDocument();
}

void CPalvornSt1Document::OnSeite(int page) {
    if (page < 1 || page > 4) return;
    GoToPage(PalvornSt1FormKey(GetLayout()), page);
}

void CPalvornSt1Document::GetDocPageInfo(CNPageInfo& info) { info.Add(" "); }

int CPalvornSt1Document::PrtSetupPage() {
    // The printed page shows its own page's values: the views exchange by the current page, which
    // the print restores afterwards.
    const int page = m_nDruckSeite + 1;
    m_nAktSeite = page;
    ChangePage(PalvornSt1PrintPage(GetLayout(), page), 1);
    return 1;
}

int CPalvornSt1Document::ChangedBSP(SchenkStErklAlternative* alt) {
    if (!m_bChangedBSP || !alt) return 0;
    PtDate datum = alt->m_SchenkungsDatum;
    int rc = 0;
    auto weiter = [&rc](int r) {
        if (rc == 0) rc = r;
    };
    // Every set whose values the gift date decides: claims, debts taken over and the 2012
    // counter-performances (interest and terms at the date), benefits and both kinds of burdens
    // (life expectancy and § 14 BewG factors), the business statements and the land and farm
    // valuations of the date.
    for (ERBSNKKapFordSet* set : {&alt->m_objSetKapForderungen, &alt->m_objSetUebernVerb, &alt->m_objSetGegenleistung2012})
        weiter(MapSetWalk<ERBSNKKapFord>(*set, [&](ERBSNKKapFord& r) {
            r.Calc(datum);
            r.StoreMap(1, 0);
        }));
    for (ERBSNKWkBezuegeSet* set : {&alt->m_objSetWkBezuege, &alt->m_objSetLeistAuflagen, &alt->m_objSetNutzAuflagen})
        weiter(MapSetWalk<ERBSNKWkBezuege>(*set, [&](ERBSNKWkBezuege& r) {
            r.Calc(datum);
            r.StoreMap(1, 0);
        }));
    weiter(MapSetWalk<ERBSNKSt12>(alt->m_objSetERBSNKSt12, [&](ERBSNKSt12& r) {
        r.Berechnen(datum);
        r.StoreMap(3, 0);
    }));
    weiter(MapSetWalk<ERBSNKBBW2>(alt->m_objSetERBSNKBBW2, [&](ERBSNKBBW2& r) {
        r.Berechnen(datum);
        r.StoreMap(1, 0);
    }));
    weiter(MapSetWalk<ERBSNKBBW20>(alt->m_objSetERBSNKBBW20, [&](ERBSNKBBW20& r) {
        r.Berechnen(datum);
        r.StoreMap(1, 0);
    }));
    weiter(MapSetWalk<ERBSNKBBW202009>(alt->m_objSetERBSNKBBW202009, [&](ERBSNKBBW202009& r) {
        r.Berechnen(datum);
        r.StoreMap(1, 0);
    }));
    if (rc == 0) m_bChangedBSP = false;
    return rc;
}

int CPalvornSt1Document::OnStoreObject() {
    if (SteuTraceOn()) SteuTrace("CPalvornSt1Document::OnStoreObject");
    m_StoreError.clear();
    SchenkMainApp* app = GetApp();
    SchenkungProjekt* projekt = GetSchenkungProjekt();
    MandantenSchenkung* schenkung = GetMandantenSchenkung();
    SchenkStErklAlternative* alt = GetSchenkStErklAlternative();
    if (!app || !projekt || !schenkung || !alt || !m_pSchenkSt1) {
        m_StoreError = "Es ist keine Schenkung geöffnet.";
        return 0;
    }
    if (IsNurLesen()) {
        m_StoreError = "Das Projekt ist nur zum Lesen geöffnet.";
        return 0;
    }
    // The gift carries the date of its standard declaration.
    if (alt->GetAlternativenBez() == kStandardName) schenkung->m_Datum = alt->m_SchenkungsDatum;
    // Everything goes onto the store list first and is written in one transaction, the records
    // valued anew at a changed gift date with it: either all is stored, or nothing is.
    int rc = ChangedBSP(alt);
    // The profit share's capital value rests on the yearly amount and the gift date.
    alt->CalcKapitalwert();
    // What page 2 carries from the annexes is written with the return, shown page or not.
    if (rc == 0) PalvornSchreibeFolgewerte(*m_pSchenkSt1, *alt, GetLayout());
    if (rc != 0) {
        m_StoreError = "Die Werte zum neuen Schenkungsdatum konnten nicht ermittelt werden: ein Datensatz ist nicht lesbar.";
    } else if (projekt->StoreMap(0, 0) != 0 || schenkung->StoreMap(0, 0) != 0 || alt->StoreMap(0, 0) != 0 ||
               m_pSchenkSt1->StoreMap(3, 0) != 0) {
        m_StoreError = "Die Schenkung konnte nicht für das Speichern vorbereitet werden.";
        rc = 1;
    } else if (!SpeichereProjekt(*app, m_StoreError)) {
        rc = 1;
    }
    // A failed store keeps what it queued: the next store writes it all again.
    if (rc != 0) return 0;
    app->UpdateOpenViews();
    SetModifiedFlag(0);
    return 1;
}
