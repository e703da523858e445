// The batch print of the forms the module registered: the host's form print walks the
// registrations and has the main return, the acquirer annex (one page set per acquirer) and each
// relief and exemption annex (one per print entry) print into its collection, without a window
// and without asking anything. What an annex left out and why goes back as its print notes.
#include <utility>

#include "CQuemP13A2009FormView.h"
#include "CQuemP13A2016FormView.h"
#include "CQuemP13AFormView.h"
#include "CQuemP13C2009FormView.h"
#include "CQuemP13_1_2009FormView.h"
#include "ERBMainApp.h"
#include "QuemErwerberFormView.h"
#include "QuemSt1Document.h"
#include "QuemSt1FormView.h"
#include "SteuerAnlageDruck.h"
#include "kavrel/SteuerModul.h"

namespace {

// The entries of form `D`, or its entries printed into `ziel` by view `V`.
template <class D, class V>
int DruckeAnlage(ERBMainApp* app, PrinterInfo* ziel, std::string& fehler) {
    return SteuerDruckeFormular<D, V>(app, ziel, fehler, "Erklärung");
}

}  // namespace

int ERBMainApp::GetFormularAnzahl() { return m_pFormularHandler ? m_pFormularHandler->GetCount() : 0; }

int ERBMainApp::DruckeFormular(int index, PrinterInfo* ziel, std::string& fehler) {
    const FormularPrintInfo* info = m_pFormularHandler ? m_pFormularHandler->GetAt(index) : nullptr;
    if (!info) {
        fehler = "Das Formular " + std::to_string(index) + " ist nicht angemeldet.";
        return -1;
    }
    // The annexes print every entry from the records; the module's current choices (heir, plot,
    // favoured record) stay as they are, and none of them is taken by the print.
    SteuerAuswahlBleibt bleibt(*this);
    bleibt.Leere();
    ERBErben* erwerber = std::exchange(m_pAktErwerber, nullptr);
    int rc = 0;
    const std::string& klasse = info->m_DocClass;
    if (klasse == "CQuemSt1Document")
        rc = DruckeAnlage<CQuemSt1Document, CQuemSt1FormView>(this, ziel, fehler);
    else if (klasse == "CQuemErwerberDocument")
        rc = DruckeAnlage<CQuemErwerberDocument, CQuemErwerberFormView>(this, ziel, fehler);
    else if (klasse == "CQuemP13ADocument")
        rc = DruckeAnlage<CQuemP13ADocument, CQuemP13AFormView>(this, ziel, fehler);
    else if (klasse == "CQuemP13A2009Document")
        rc = DruckeAnlage<CQuemP13A2009Document, CQuemP13A2009FormView>(this, ziel, fehler);
    else if (klasse == "CQuemP13A2016Document")
        rc = DruckeAnlage<CQuemP13A2016Document, CQuemP13A2016FormView>(this, ziel, fehler);
    else if (klasse == "CQuemP13C2009Document")
        rc = DruckeAnlage<CQuemP13C2009Document, CQuemP13C2009FormView>(this, ziel, fehler);
    else if (klasse == "CQuemP13_1_2009Document")
        rc = DruckeAnlage<CQuemP13_1_2009Document, CQuemP13_1_2009FormView>(this, ziel, fehler);
    m_pAktErwerber = erwerber;
    return rc;
}
