// The batch print of the gift forms the module registered: the host's form print walks the
// registrations and has each form print its pages without a window and without asking anything
// (the main return its four pages, the counter-performances and burdens their two under the
// 2012 forms, each relief and exemption annex one page set per print entry).
#include "PalvornAnlagen.h"
#include "PalvornGegenleistungenDocument.h"
#include "PalvornGegenleistungenFormView.h"
#include "PalvornSt1Document.h"
#include "PalvornSt1FormView.h"
#include "SchenkMainApp.h"
#include "SteuerAnlageDruck.h"
#include "kavrel/SteuerModul.h"

namespace {

// The entries of form `D`, or its pages printed into `ziel` by view `V`.
template <class D, class V>
int DruckeForm(SchenkMainApp* app, PrinterInfo* ziel, std::string& fehler) {
    return SteuerDruckeFormular<D, V>(app, ziel, fehler, "Schenkung");
}

// The entries of an annex with its notes on what it leaves out (no printer), or those entries
// printed into `ziel`. An annex without entries for this gift (its law or version does not
// apply, nothing favoured) prints nothing.
int DruckeAnlage(SchenkMainApp* app, const PalvornAnlage& anlage, PrinterInfo* ziel, std::string& fehler) {
    // Printing binds each entry's record itself; the module's current choices stay as they are.
    const SteuerAuswahlBleibt bleibt(*app);
    int n = anlage.m_Zaehle(app, &fehler);
    if (ziel && n >= 0) fehler.clear();  // the notes belong to the count
    if (n > 0 && ziel && anlage.m_Drucke(app, *ziel, &fehler) != 1) n = -1;
    return n;
}

}  // namespace

int SchenkMainApp::GetFormularAnzahl() { return m_pFormularHandler ? m_pFormularHandler->GetCount() : 0; }

int SchenkMainApp::DruckeFormular(int index, PrinterInfo* ziel, std::string& fehler) {
    const FormularPrintInfo* info = m_pFormularHandler ? m_pFormularHandler->GetAt(index) : nullptr;
    if (!info) {
        fehler = "Das Formular " + std::to_string(index) + " ist nicht angemeldet.";
        return -1;
    }
    if (!m_pAlternative && !GetSchenkStErklAlternative()) {
        fehler = "Es ist keine Schenkung geöffnet.";
        return -1;
    }
    const std::string& klasse = info->m_DocClass;
    if (klasse == "CPalvornSt1Document") return DruckeForm<CPalvornSt1Document, CPalvornSt1FormView>(this, ziel, fehler);
    if (klasse == "CPalvornGegenleistungenUndAuflagenDocument")
        return DruckeForm<CPalvornGegenleistungenUndAuflagenDocument, CPalvornGegenleistungenUndAuflagenFormView>(this, ziel, fehler);
    if (const PalvornAnlage* anlage = PalvornFindeAnlage(klasse)) return DruckeAnlage(this, *anlage, ziel, fehler);
    return 0;
}
