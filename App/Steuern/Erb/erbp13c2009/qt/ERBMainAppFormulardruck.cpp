// The batch print of the forms the module registered: the host's form print walks the
// registrations and has the main return, the acquirer annex (one page set per acquirer) and each
// relief and exemption annex (one per print entry) print into its collection, without a window
// and without asking anything. What an annex left out and why goes back as its print notes.
#include <memory>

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

// The print entry a document prints next: the annexes and the acquirer annex step through
// theirs; the main return has one.
template <class D>
void SetzeInstanz(D& d, int i) {
    if constexpr (requires { d.m_nDruckInstanz; }) d.m_nDruckInstanz = i;
}

// The print notes, one a line.
std::string Zeilen(const std::vector<std::string>& hinweise) {
    std::string s;
    for (const std::string& h : hinweise) s += (s.empty() ? "" : "\n") + h;
    return s;
}

// The entries of form `D` with its print notes in `fehler` (no printer), or its entries printed
// into `ziel` by view `V`.
template <class D, class V>
int DruckeAnlage(ERBMainApp* app, PrinterInfo* ziel, std::string& fehler) {
    auto doc = std::make_unique<D>();
    doc->SetApp(app);
    if (!ziel) {
        CNPageInfo info;
        doc->GetDocPageInfo(info);
        if (!info.m_Fehler.empty()) {
            fehler = info.m_Fehler;
            return -1;
        }
        fehler = Zeilen(info.m_Hinweise);
        return static_cast<int>(info.m_Eintraege.size());
    }
    if (!doc->OnNewDocument()) {
        fehler = "Das Formular kann nicht geöffnet werden: es ist keine Erklärung geöffnet.";
        return -1;
    }
    auto view = std::make_unique<V>();
    view->SetDocument(doc.get());
    int rc = -1;
    if (!view->OnInitialUpdate()) {
        fehler = "Das Formular kann nicht geöffnet werden: " + view->GetFormError();
    } else {
        SteuerAnlageDruckErgebnis ergebnis;
        D* d = doc.get();
        if (SteuerDruckeAnlage(
                *d, *view, [d](int i) { SetzeInstanz(*d, i); }, *ziel, &fehler, &ergebnis) == 1) {
            rc = ergebnis.m_nEintraege;
            fehler.clear();
        } else if (ergebnis.m_nEintraege == 0 && fehler.rfind("Es gibt nichts zu drucken", 0) == 0) {
            fehler.clear();  // an annex without entries prints nothing
            rc = 0;
        }
    }
    view->SetDocument(nullptr);
    view.reset();
    doc->OnCloseDocument();
    return rc;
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
    ERBErben* erwerber = m_pAktErwerber;
    ERBSNKBBW2* bbw2 = m_pAktBBW2;
    ERBSNKBV2009* bv = m_pAktBV2009;
    ERBSNKBBW202009* lafo = m_pAktBBW202009;
    ERBSNKAktie* aktie = m_pAktAktie;
    m_pAktErwerber = nullptr;
    m_pAktBBW2 = nullptr;
    m_pAktBV2009 = nullptr;
    m_pAktBBW202009 = nullptr;
    m_pAktAktie = nullptr;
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
    m_pAktBBW2 = bbw2;
    m_pAktBV2009 = bv;
    m_pAktBBW202009 = lafo;
    m_pAktAktie = aktie;
    return rc;
}
