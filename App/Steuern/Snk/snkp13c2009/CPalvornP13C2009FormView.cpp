// The gift's let-property annex view.
#include "CPalvornP13C2009FormView.h"

#include "AnlageKopf.h"
#include "ERBSNKBBW2.h"
#include "ERBSNKErwerber.h"
#include "Familienheim.h"
#include "PalvornFormIds.h"
#include "SchenkStErklAlternative.h"
#include "SteuerAnlageTeile.h"
#include "dervint/TDX.h"

namespace {
namespace VM = FormIds::SNKVERMIETET_1;
}  // namespace

CPalvornP13C2009FormView::CPalvornP13C2009FormView(const char* formFile) : CPalvornFormView(formFile ? formFile : "*SNKVERMIETET_1.RRC") {
    for (unsigned id : {CPalvornGrundstueckAnlageDocument::kSeite1, CPalvornGrundstueckAnlageDocument::kSeite2})
        OnCmd(id, [this, id] {
            if (auto* doc = GetAnlageDocument()) {
                // The current page is saved before the switch, and a value that fails validation
                // keeps the user on it. A read-only view has nothing to save and switches at once.
                if (!IsReadOnly() && !UpdateData(TRUE)) return;
                doc->OnCommand(id);
            }
        });
}

bool CPalvornP13C2009FormView::OnInitialUpdate() {
    auto* doc = GetAnlageDocument();
    if (doc) {
        // The layout depends on the gift, so the document's form file has to be set before the
        // base class initialises the view; the page is selected afterwards, and only if that
        // succeeded.
        SetFormFileName(doc->GetFormFile());
        if (doc->IsNurLesen()) SetReadOnly(true);
    }
    const bool ok = CPalvornFormView::OnInitialUpdate();
    if (ok && doc) SetPage(doc->m_nAktSeite);
    return ok;
}

void CPalvornP13C2009FormView::InitFormularInfo() {
    CNDocInfo info;
    if (auto* doc = GetAnlageDocument()) doc->GetDocInfo(info);
    // The document decides the number of pages: for CPalvornP13C2009Document only the Alt layout
    // lists a second one. Without a document the list is empty and one page is set up.
    if (info.m_Seiten.size() > 1)
        SetFormularInfo({CPalvornGrundstueckAnlageDocument::kSeite1, CPalvornGrundstueckAnlageDocument::kSeite2});
    else
        SetFormularInfo({CPalvornGrundstueckAnlageDocument::kSeite1});
}

void CPalvornP13C2009FormView::OnEditChange(int) {
    if (IsReadOnly()) return;
    if (auto* doc = GetAnlageDocument()) doc->UserModified(1);
}

void CPalvornP13C2009FormView::OnFeldVerlassen(int id) {
    if (id == VM::Wohnflaeche) ChangeWohnFlaecheManuell();
}

void CPalvornP13C2009FormView::DoDataExchange(CDataExchange* pDX) {
    if (CNMDIChildWnd* frame = GetParentFrame()) frame->InvalidateChild(10031);
    // Only page 1 has bound fields here; on another page just the base exchange runs.
    if (auto* doc = GetAnlageDocument(); doc && doc->m_nAktSeite == 1) ExchangeS1(pDX, doc);
    CPalvornFormView::DoDataExchange(pDX);
}

void CPalvornP13C2009FormView::ExchangeS1(CDataExchange* pDX, CPalvornGrundstueckAnlageDocument* doc) {
    const bool laden = !pDX->m_bSaveAndValidate;
    // The form has no taxation date: the head's date row finds no item.
    if (SchenkStErklAlternative* alt = doc->GetSchenkStErklAlternative())
        anlage::Tausche(pDX, *this, anlage::KopfZeilen<&SchenkStErklAlternative::m_SchenkungsDatum>(), *alt);
    if (ERBSNKErwerber* e = doc->GetERBSNKErwerber()) {
        if (laden) SetFormItemText(VM::Name, steueranlage::PersonName(e->m_Name, e->m_Vorname));
        _TDX_Betrag(pDX, VM::Schulden, e->m_P13cSchulden, GetFormData(), this);
    }
    if (ERBSNKBBW2* g = doc->GetERBSNKBBW2()) {
        if (laden) SetFormItemText(VM::Anschrift, CPalvornGrundstueckAnlageDocument::Anschrift(*g));
        // Runs before the area rows are exchanged, so that they show the area it leaves in the
        // plot. On saving it is skipped and the typed areas count.
        if (laden) steueranlage::UebernimmWohnflaeche(*g);
        anlage::Tausche(pDX, *this, vermietet::FlaechenZeilen(), *g);
    }
    if (laden) {
        // A local copy for display: the share value is derived by the document and is never read
        // back from the form.
        double s = doc->GetAnteilwert();
        _TDX_Betrag(pDX, VM::Anteilwert, s, GetFormData(), this);
    }
}

void CPalvornP13C2009FormView::ChangeWohnFlaecheManuell() {
    auto* doc = GetAnlageDocument();
    ERBSNKBBW2* g = doc ? doc->GetERBSNKBBW2() : nullptr;
    if (!g || IsReadOnly()) return;
    double wert = 0;
    // A false result means there is no typed area to take over. If the field was emptied, the
    // plot's total area returns: with a total of 120, clearing the field stores 120 and shows it
    // again. Any other rejected entry leaves the stored area unchanged.
    if (!steueranlage::WohnflaecheGetippt(GetFormItemText(VM::Wohnflaeche), g->m_WohnflaecheGesamt, wert, g->m_bP13cWohnFlaecheManuell)) {
        if (GetFormItemText(VM::Wohnflaeche).empty()) {
            g->m_P13cWohnFlaeche = g->m_WohnflaecheGesamt;
            SetFormItemValue(VM::Wohnflaeche, g->m_WohnflaecheGesamt);
        }
        return;
    }
    // Reached only with an accepted entry, for example 95 out of 120, which is stored and marks
    // the document as changed.
    g->m_P13cWohnFlaeche = wert;
    doc->UserModified(1);
}
