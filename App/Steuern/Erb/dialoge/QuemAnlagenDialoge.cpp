// The annexes of the return and the holdings of the deceased.
#include "QuemAnlagenDialoge.h"

#include <string>

#include "ERBMainApp.h"
#include "ERBSNKBBW1.h"
#include "ERBSNKBBW2.h"
#include "ERBSNKBV2009.h"
#include "ERBSNKSt12.h"
#include "ERBStErklAlternative.h"
#include "GespeicherteCodes.h"
#include "QuemErwerberAuswahlDialog.h"
#include "QuemFormBasis.h"
#include "QuemFormIds.h"
#include "QuemSt1Document.h"
#include "mfc/UiService.h"

namespace {
namespace ANL = FormIds::ERBMANL;
namespace ANL09 = FormIds::ERBMANL09;
namespace B349 = FormIds::B3_49;
using A = ERBStErklAlternative;
using S = ERBSt1;

// The marks are passed by position, so their order here decides which member each form mark reads
// and writes: farms, business, land, family home, shares.
constexpr SteuerAnlagenMarken<A> kMarken{&A::m_LaFoInland, &A::m_BVInland, &A::m_GVInland, &A::m_GVFamilienheim, &A::m_KapAnteil};
// A valuation by expert opinion (m_GutachtenErmittlung, written to disk).
constexpr int kGutachten = 0x1000;

// The base dialog moves these fields between form and record by this table alone. It knows nothing
// of marks that depend on each other; resetting the fields of a cleared mark is left to
// DoDataExchange, which runs after it.
const CTBindung<S> kBeteiligung[] = {
    Bindung::Mark<S>(B349::Erbengemeinschaft, &S::m_Erbengemeinschaft, 1),
    Bindung::Mark<S>(B349::Guetergemeinschaft, &S::m_Guetergemeinschaft, 1),
    Bindung::Betrag<S>(B349::AnteilVermoegen, &S::m_AnteilVermoegen),
    Bindung::Betrag<S>(B349::AnteilSchulden, &S::m_AnteilSchulden),
    Bindung::Betrag<S>(B349::AnteilGesamt, &S::m_AnteilGesamt),
    Bindung::Mark<S>(B349::Vorerbe, &S::m_Vorerbe, 1),
    Bindung::Mark<S>(B349::Vorvermaechtnis, &S::m_Vorvermaechtnis, 1),
    Bindung::Mark<S>(B349::Verwandtschaftsgrad, &S::m_bVerwandschaftsgrad, 1),
    Bindung::Betrag<S>(B349::Nacherbfolge, &S::m_Nacherbfolgevermoegen),
    Bindung::Combo<S>(B349::VorVerwandtschaft, &S::m_VorVerwandschaft),
    Bindung::Datum<S>(B349::Faelligkeit, &S::m_Faelligkeit),
};
}  // namespace

// Walks the land valuations and then the valuations of the law in force, adding up as it goes. A
// failed read lowers vollstaendig but does not stop the remaining sets from being counted. Without
// an alternative the result is all zeros and still counts as complete, because nothing failed.
QuemAnlagenZaehler QuemZaehleAnlagen(ERBStErklAlternative* alt) {
    QuemAnlagenZaehler z;
    if (!alt) return z;
    auto pruefe = [&](int rc) {
        if (rc != 0) z.vollstaendig = false;
    };
    z.erwerber = alt->m_objSetERBErben.GetNum();
    pruefe(alt->m_objSetERBBBW2.ReadEach([&](ERBSNKBBW2& bbw) {
        // Three buildings on one land valuation add 2, a single one adds 0. The test for n > 0
        // keeps a valuation without buildings from adding -1.
        if (const int n = bbw.m_objSetERBSNKGebaeude.GetNum(); n > 0) z.gebaeude += n - 1;
        if (bbw.m_pobjERBSNKBBW1) z.grundErwerber += bbw.m_pobjERBSNKBBW1->m_objSetERBSNKErwerber.GetNum();
        if (antwort::Ja<&ERBSNKBBW2::m_bGVFamilienheim>(bbw)) ++z.familienheime;
    }));
    // The two laws keep their valuations in different sets, so just one branch runs: under the
    // 2009 law anteile stays 0, under the older law substanzwert and gutachten do.
    if (quem::Recht2009(alt)) {
        pruefe(alt->m_objSetERBSNKBV2009.ReadEach([&](ERBSNKBV2009& bv) {
            if (bv.m_bSubstanzwertverfahren) ++z.substanzwert;
            // A test of one bit: 0x1001 counts, 0x0001 does not. It is independent of the line
            // before, so one valuation can raise both counters.
            if (bv.m_GutachtenErmittlung & kGutachten) ++z.gutachten;
        }));
    } else {
        pruefe(alt->m_objSetERBSt12.ReadEach([&](ERBSNKSt12& st12) {
            if (st12.m_pobjERBSNKSt13) ++z.anteile;
        }));
    }
    return z;
}

// --- annexes ---

BEGIN_MESSAGE_MAP(CQuemAnlagenDialog, CTDialog)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(ANL::GVInland, OnClickBBW2)
END_MESSAGE_MAP()

CQuemAnlagenDialog::CQuemAnlagenDialog(CQuemSt1Document* doc, CWnd* parent)
    : CSteuerAnlagenDialog(ANL::kFormFile, parent, "Anlagen zur ERBSt-Erklärung", doc ? doc->GetERBStErklAlternative() : nullptr, kMarken,
                           false),
      m_pDoc(doc) {
    SetDocument(doc);
    if (!m_pAlt) return;
    // The base constructor was given the older form because the law can only be asked once m_pAlt
    // is set. The exchange has to happen here, before the window is built from m_Formular.
    if (Recht2009()) m_Formular = ANL09::kFormFile;
    // The counts are taken once and stay fixed while the dialog is open; Zeige and Sperre both
    // read them from m_Zaehler.
    m_Zaehler = QuemZaehleAnlagen(m_pAlt);
}

bool CQuemAnlagenDialog::Recht2009() const { return quem::Recht2009(m_pAlt); }

std::vector<int> CQuemAnlagenDialog::GetGebundeneIds() const {
    std::vector<int> ids = CSteuerAnlagenDialog::GetGebundeneIds();
    ids.insert(ids.end(), {ANL::Erwerber, ANL::GrundErwerber});
    // The expert-opinion field belongs to the 2009 form, so its id is added according to the form
    // the constructor chose.
    if (m_Formular == ANL09::kFormFile) ids.push_back(ANL09::Gutachten);
    return ids;
}

void CQuemAnlagenDialog::Zeige(ERBStErklAlternative& alt) {
    // Existing 2009 business valuations tick the mark on the form whatever the alternative holds;
    // Sperre greys that mark under the 2009 law, so the user cannot take the tick back.
    if (Recht2009() && alt.m_objSetERBSNKBV2009.GetNum() > 0) SetFormItemCheck(ANL::BVInland, 1);
    ERBSt1* st1 = m_pDoc->GetERBSt1();
    // Without a main return record the numbers stay blank, but the business mark above has been
    // set already.
    if (!st1) return;
    ZeigeZahl(ANL::Erwerber, m_Zaehler.erwerber);
    ZeigeZahl(ANL::Gebaeude, m_Zaehler.gebaeude);
    ZeigeZahl(ANL::Anteile, m_Zaehler.anteile);
    ZeigeZahl(ANL::Anteile, m_Zaehler.substanzwert);
    ZeigeZahl(ANL::GrundErwerber, m_Zaehler.grundErwerber);
    // The valuations by expert opinion have their own field on the 2009 form.
    if (FindItem(ANL09::Gutachten)) ZeigeZahl(ANL09::Gutachten, m_Zaehler.gutachten);
    // Under the 2009 law the number of business annexes is the size of the valuation set; under
    // the older law it is the number entered in the main return record.
    ZeigeAnzahlen(st1->m_LaFoInlandAnzahl,
                  Recht2009() ? std::to_string(alt.m_objSetERBSNKBV2009.GetNum()) : Ganzzahl(st1->m_BVInlandAnzahl), st1->m_GVInlandAnzahl,
                  st1->m_KAPAnteilAnzahl);
}

// A mark is open for ticking by hand only as long as no valuation of its kind exists, since
// existing records already answer the question. With one land valuation, for example, the land
// mark is greyed.
void CQuemAnlagenDialog::Sperre(ERBStErklAlternative& alt) {
    const bool recht2009 = Recht2009();
    // Page 2 of the main return answers some of these itself on every store, from the values and
    // counts of the annexes (farms and land under the 2012 layout, business and shares under the
    // 2009 law): a tick here would be overwritten there, so those marks show its answer only.
    const bool seite2Neu = m_pDoc && m_pDoc->GetLayout() == St1Layout::Layout2012;
    EnableFormItem(ANL::LaFoInland, !seite2Neu && alt.m_objSetERBBBW20.GetNum() == 0 && alt.m_objSetERBSNKBBW202009.GetNum() == 0 ? 1 : 0);
    EnableFormItem(ANL::BVInland, !recht2009 && alt.m_objSetERBSt12.GetNum() == 0 ? 1 : 0);
    EnableFormItem(ANL::GVInland, !seite2Neu && alt.m_objSetERBBBW2.GetNum() == 0 ? 1 : 0);
    // The family home mark works the other way round: it needs at least one land valuation, and
    // none that carries the family home mark itself. Two unmarked valuations leave it open; as
    // soon as one of them is marked it is greyed.
    EnableFormItem(ANL::Familienheim, alt.m_objSetERBBBW2.GetNum() > 0 && m_Zaehler.familienheime == 0 ? 1 : 0);
    EnableFormItem(ANL::KapAnteil, !recht2009 && alt.m_objSetERBSt18.GetNum() == 0 ? 1 : 0);
}

bool CQuemAnlagenDialog::Gesperrt() const { return !m_pDoc || m_pDoc->IsNurLesen(); }

// A family home cannot stand without domestic land, so unticking land unticks it too. Ticking land
// leaves the family home mark as it is.
void CQuemAnlagenDialog::OnClickBBW2() {
    if (!GetFormItemCheck(ANL::GVInland)) SetFormItemCheck(ANL::Familienheim, 0);
}

void CQuemAnlagenDialog::Uebernommen() {
    m_pDoc->UserModified(1);
    // The project tree shows the valuation forms of the annexes marked.
    if (ERBMainApp* app = m_pDoc->GetApp()) app->OnChangeProjektTreeEntries();
}

// --- holdings ---

BEGIN_MESSAGE_MAP(CQuemBetErblasserDialog, CTDialog)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(B349::Erbengemeinschaft, OnErbengemeinschaft)
ON_COMMAND(B349::Guetergemeinschaft, OnGuetergemeinschaft)
ON_COMMAND(B349::Vorerbe, OnVorerbe)
ON_COMMAND(B349::Vorvermaechtnis, OnVorerbe)
END_MESSAGE_MAP()

CQuemBetErblasserDialog::CQuemBetErblasserDialog(CQuemSt1Document* doc, CWnd* parent)
    : CTSatzTabellenDialog<ERBSt1>(B349::kFormFile, parent, kBeteiligung), m_pDoc(doc) {
    SetDocument(doc);
}

// Prefers the first open main return document, so that the dialog edits the record its views show
// and the change is saved with it. Otherwise m_pSt1 is used and m_pDoc stays null, which is how
// OnOK tells the two cases apart.
CQuemBetErblasserDialog::CQuemBetErblasserDialog(CWnd* parent) : CTSatzTabellenDialog<ERBSt1>(B349::kFormFile, parent, kBeteiligung) {
    ERBMainApp* app = GetERBApp();
    if (!app) return;
    for (CDocument* d : app->GetOpenDocuments("CQuemSt1Document"))
        if (auto* doc = dynamic_cast<CQuemSt1Document*>(d)) {
            m_pDoc = doc;
            SetDocument(doc);
            return;
        }
    m_pSt1 = app->GetERBSt1();
}

// Null when there is no application or no main return record, so callers have to test the result.
ERBSt1* CQuemBetErblasserDialog::Ziel() { return m_pDoc ? m_pDoc->GetERBSt1() : m_pSt1; }

// Text is removed only when the field is closed. Opening a field keeps what it shows, which lets
// OnInitDialog run the mark handlers over freshly loaded amounts without losing them.
void CQuemBetErblasserDialog::Leere(int id, bool aktiv) {
    EnableFormItem(id, aktiv ? 1 : 0);
    if (!aktiv) SetFormItemText(id, "");
}

// The enabled state set here is more than display: DoDataExchange reads it on saving to decide
// whether the two shares are kept or set to 0.
void CQuemBetErblasserDialog::OnErbengemeinschaft() {
    const bool an = GetFormItemCheck(B349::Erbengemeinschaft) != 0;
    Leere(B349::AnteilVermoegen, an);
    Leere(B349::AnteilSchulden, an);
}

void CQuemBetErblasserDialog::OnGuetergemeinschaft() { Leere(B349::AnteilGesamt, GetFormItemCheck(B349::Guetergemeinschaft) != 0); }

// Serves both marks, because either one is enough to open the fields: unticking Vorerbe while
// Vorvermaechtnis is still ticked changes nothing.
void CQuemBetErblasserDialog::OnVorerbe() {
    const bool an = GetFormItemCheck(B349::Vorerbe) || GetFormItemCheck(B349::Vorvermaechtnis);
    Leere(B349::Nacherbfolge, an);
    EnableFormItem(B349::Verwandtschaftsgrad, an ? 1 : 0);
    if (!an) SetFormItemCheck(B349::Verwandtschaftsgrad, 0);
    EnableFormItem(B349::VorVerwandtschaft, an ? 1 : 0);
}

// On saving, the base class first writes the bound fields and the reset follows, as the reverse
// order would let the table overwrite it. One field stands for its group: AnteilVermoegen also for
// AnteilSchulden, Nacherbfolge also for the Verwandtschaftsgrad mark, since the handlers switch
// them together.
void CQuemBetErblasserDialog::DoDataExchange(CDataExchange* pDX) {
    CTSatzTabellenDialog<ERBSt1>::DoDataExchange(pDX);
    ERBSt1* st1 = Ziel();
    if (!st1 || !pDX->m_bSaveAndValidate) return;
    // A field its mark cleared is greyed and empty: it keeps nothing.
    const bool gemeinschaft = IsFormItemEnabled(B349::AnteilVermoegen), guetergemeinschaft = IsFormItemEnabled(B349::AnteilGesamt),
               vorerbe = IsFormItemEnabled(B349::Nacherbfolge);
    pDX->Write([st1, gemeinschaft, guetergemeinschaft, vorerbe] {
        if (!gemeinschaft) st1->m_AnteilVermoegen = st1->m_AnteilSchulden = 0;
        if (!guetergemeinschaft) st1->m_AnteilGesamt = 0;
        if (!vorerbe) {
            st1->m_Nacherbfolgevermoegen = 0;
            st1->m_bVerwandschaftsgrad.SetzeNein();
        }
    });
}

BOOL CQuemBetErblasserDialog::OnInitDialog() {
    std::vector<std::string> texte;
    // The codes run from 0 without a gap and the first empty text ends the list, so the row number
    // equals the code. An empty text in the middle would cut off the rows behind it.
    for (int code = 0; *VerwandtschaftText(code); ++code) texte.push_back(VerwandtschaftText(code));
    SetListRows(B349::VorVerwandtschaft, texte);
    CTSatzTabellenDialog<ERBSt1>::OnInitDialog();
    // The handlers read the ticks, so they have to run after the base class has loaded the record
    // into the form.
    OnErbengemeinschaft();
    OnGuetergemeinschaft();
    OnVorerbe();
    SetWindowText("Beteiligung");
    return 1;
}

void CQuemBetErblasserDialog::OnOK() {
    // With no record to write to, OK ends the dialog like Cancel.
    if (!Ziel()) {
        EndDialog(IDCANCEL);
        return;
    }
    // When the transfer fails the dialog stays open and nothing is marked modified or stored.
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
    if (m_pDoc) {
        // The fields are the document's: it is saved with the document.
        m_pDoc->UserModified(1);
        // Refreshes the open views from the record; otherwise they would go on showing the old
        // values.
        for (CNFormView* view : m_pDoc->GetViews()) view->UpdateData(FALSE);
        return;
    }
    // Without an open main return the module's record is stored with the project.
    ERBMainApp* app = GetERBApp();
    if (!app) return;
    // The alternative is stored before the project is saved. The dialog has already ended with
    // IDOK by then, so a failed save is reported by message and the entered values remain in the
    // record in memory.
    if (ERBStErklAlternative* alt = app->GetERBStErklAlternative()) alt->StoreMap(1, 0);
    if (app->DoProjektSpeichern(false) != 0)
        AfxMessageBox("Die Beteiligung konnte nicht gespeichert werden: " + app->GetStoreErrorText(), MB_OK | MB_ICONWARNING);
}
