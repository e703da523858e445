// The shared parts of the annex views: division of the estate, steps, pages and living area.
#include "QuemAnlageAnsicht.h"

#include "CQuemHingegebeneVGDialog.h"
#include "ERBSNKBBW2.h"
#include "QuemFormIds.h"
#include "mfc/Afx.h"

namespace {
// The division's items stand at the same ids on every annex form.
namespace VM = FormIds::ERB_VERMIETET16_1;
}  // namespace

// Runs the division of the estate and the stepping for annexes that differ only in their fields,
// which it reaches through the member pointers in m_Felder. Commands registered here lead to the
// handlers below; a handler looks the acquirer up in the document again instead of keeping a
// pointer, changes it, adjusts the items and reports the change with UserModified. Each step goes
// through GeheZu, which saves the old position, sets the new one, reloads the page and frees its
// items.
CQuemAnlageFormView::CQuemAnlageFormView(const char* formFile, const quemanlage::Teilungsfelder& felder, unsigned seiten, const char* titel)
    : AnlageSeitenAnsicht(seiten, formFile), m_Felder(felder), m_Titel(titel) {
    OnCmd(VM::ErbanteilJa, [this] { OnErbanteilJa(); });
    OnCmd(VM::ErbanteilNein, [this] { OnErbanteilNein(); });
    OnCmd(VM::Hingegeben, [this] { OnVermoegensgegenstaende(); });
    OnCmd(VM::HingegebenAendern, [this] { OnVermoegensgegenstaende(); });
    OnCmd(steueranlage::kErster, [this] { GeheZu(0); });
    OnCmd(steueranlage::kVorheriger, [this] {
        if (auto* d = GetAnlageDocument(); d && d->m_nErwerber > 0) GeheZu(d->m_nErwerber - 1);
    });
    OnCmd(steueranlage::kNaechster, [this] {
        if (auto* d = GetAnlageDocument(); d && d->m_nErwerber < d->GetSchrittAnzahl() - 1) GeheZu(d->m_nErwerber + 1);
    });
    OnCmd(steueranlage::kLetzter, [this] {
        // With no acquirers this asks for position -1, which GeheZu turns down.
        if (auto* d = GetAnlageDocument()) GeheZu(d->GetSchrittAnzahl() - 1);
    });
}

bool CQuemAnlageFormView::OnInitialUpdate() {
    const bool ok = AnlageSeitenAnsicht::OnInitialUpdate();
    SetWindowText(m_Titel);
    return ok;
}

void CQuemAnlageFormView::OnFeldVerlassen(int id) {
    if (id == VM::Wohnflaeche) ChangeWohnFlaecheManuell();
}

void CQuemAnlageFormView::Zeige(CDataExchange* pDX, int id, const std::string& text) {
    // Display only: a save never reads the item back, and a form without this item is passed over.
    if (pDX->m_bSaveAndValidate || !FindItem(id)) return;
    PtString t(text.c_str());
    _TDX_Text(pDX, id, t, GetFormData(), this);
}

void CQuemAnlageFormView::ZeigeHingegeben(CQuemAnlageDocument* doc, const char* davon) {
    ERBSNKErwerber* e = doc ? doc->GetErwerber(false) : nullptr;
    steueranlage::HingegebenZeilen z;
    // Without an acquirer z keeps its initial lines. All four items are written either way, so no
    // amount of an acquirer shown earlier stays on the page.
    if (e) z = steueranlage::Hingegeben(e->*m_Felder.m_Hingegeben, e->*m_Felder.m_Beguenstigt, davon);
    SetFormItemText(VM::HingegebenText1, z.text1);
    SetFormItemText(VM::HingegebenWert1, z.wert1);
    SetFormItemText(VM::HingegebenText2, z.text2);
    SetFormItemText(VM::HingegebenWert2, z.wert2);
}

void CQuemAnlageFormView::ExchangeErbanteil(CDataExchange* pDX, ERBSNKErwerber* e, bool erbanfall) {
    const bool laden = !pDX->m_bSaveAndValidate;
    if (erbanfall) {
        _TDX_Mark(pDX, VM::ErbanteilJa, e->*m_Felder.m_Erbanteil, 1, GetFormData(), this);
        // The exchange above binds only the yes box to the field. The no box is derived from the
        // same field when loading, so that the two agree.
        if (laden) SetFormItemCheck(VM::ErbanteilNein, Bindung::OhneWort(e->*m_Felder.m_Erbanteil));
        _TDX_Betrag(pDX, VM::Erhalten, e->*m_Felder.m_Erhalten, GetFormData(), this);
        _TDX_Text(pDX, VM::ErhaltenArt, e->*m_Felder.m_Art, GetFormData(), this);
    } else if (laden) {
        // Not acquired by inheritance: no division of the estate to show.
        SetFormItemCheck(VM::ErbanteilJa, 0);
        SetFormItemCheck(VM::ErbanteilNein, 0);
        for (int id : {VM::Erhalten, VM::ErhaltenArt, VM::HingegebenWert1, VM::HingegebenWert2, VM::HingegebenText1, VM::HingegebenText2})
            SetFormItemText(id, "");
    }
}

bool CQuemAnlageFormView::Geteilt(const ERBSNKErwerber& e) const {
    return Bindung::Marken(CTJaNein::Eindeutig, e.*m_Felder.m_Erbanteil).ja;
}

void CQuemAnlageFormView::FreigebenTeilung(ERBSNKErwerber* e, bool an) {
    // What was received needs two conditions, inheritance and a ticked share; the other items need
    // only the first. The acquirer must not be null once `an` is true, because Geteilt reads it.
    EnableFormItem(VM::Erhalten, an && Geteilt(*e));
    for (int id : {VM::Hingegeben, VM::HingegebenAendern, VM::HingegebenText1, VM::HingegebenText2, VM::ErhaltenArt, VM::HingegebenWert1,
                   VM::HingegebenWert2, VM::ErbanteilJa, VM::ErbanteilNein})
        EnableFormItem(id, an);
}

void CQuemAnlageFormView::ChangeWohnFlaecheManuell() {
    auto* doc = dynamic_cast<CQuemGrundstueckDocument*>(GetDocument());
    ERBSNKBBW2* g = doc ? doc->GetERBSNKBBW2() : nullptr;
    // A read-only declaration is left before the plot is touched or marked as changed.
    if (!g || IsReadOnly()) return;
    steueranlage::WohnflaecheVerlassen(*this, VM::Wohnflaeche, *g);
    doc->UserModified(1);
}

void CQuemAnlageFormView::OnErbanteilJa() {
    auto* doc = GetAnlageDocument();
    if (IsReadOnly() || !doc) return;
    ERBSNKErwerber* e = doc->GetErwerber(false);
    // A click on the box already chosen changes no data. The tick is set again so that the box
    // stays on, and the document is not marked as modified.
    if (e && Geteilt(*e)) {
        SetFormItemCheck(VM::ErbanteilJa, 1);
        return;
    }
    if (e) (e->*m_Felder.m_Erbanteil).SetzeJa();
    EnableFormItem(VM::Erhalten, 1);
    SetFormItemCheck(VM::ErbanteilNein, 0);
    doc->UserModified(1);
}

void CQuemAnlageFormView::OnErbanteilNein() {
    auto* doc = GetAnlageDocument();
    if (IsReadOnly() || !doc) return;
    ERBSNKErwerber* e = doc->GetErwerber(false);
    // The mirror case of OnErbanteilJa: the answer is no already, so the fields below are not
    // cleared again.
    if (e && Bindung::OhneWort(e->*m_Felder.m_Erbanteil)) {
        SetFormItemCheck(VM::ErbanteilNein, 1);
        return;
    }
    if (e) {
        (e->*m_Felder.m_Erbanteil).SetzeNein();
        // Without an inherited share there is no division, so its amounts go too. If 50000 was
        // received and 20000 given away, both are 0 after this, and a later yes does not bring
        // them back.
        e->*m_Felder.m_Erhalten = 0;
        e->*m_Felder.m_Art = "";
        e->*m_Felder.m_Hingegeben = 0;
        e->*m_Felder.m_Beguenstigt = 0;
        e->*m_Felder.m_Schulden = 0;
    }
    EnableFormItem(VM::Erhalten, 0);
    SetFormItemCheck(VM::ErbanteilJa, 0);
    SetFormItemText(VM::Erhalten, "");
    SetFormItemText(VM::ErhaltenArt, "");
    // Reads the acquirer again, so it has to follow the clearing above.
    ZeigeHingegeben(doc, "davon begünst.");
    doc->UserModified(1);
}

void CQuemAnlageFormView::OnVermoegensgegenstaende() {
    auto* doc = GetAnlageDocument();
    if (IsReadOnly() || !doc) return;
    ERBSNKErwerber* e = doc->GetErwerber(false);
    if (!e) return;
    // The dialog works on this local copy, which must outlive DoModal because the dialog keeps
    // only a pointer to it.
    HingegebeneVG werte{e->*m_Felder.m_Hingegeben, e->*m_Felder.m_Beguenstigt, e->*m_Felder.m_Schulden};
    CQuemHingegebeneVGDialog dlg(this, &werte);
    if (dlg.DoModal() != IDOK) return;  // Cancel changes nothing
    e = doc->GetErwerber(false);        // the dialog saved the page: look the acquirer up again
    if (!e) return;
    e->*m_Felder.m_Hingegeben = werte.m_Gesamt;
    e->*m_Felder.m_Beguenstigt = werte.m_Beguenstigt;
    e->*m_Felder.m_Schulden = werte.m_Schulden;
    ZeigeHingegeben(doc, "davon begünst.");
    doc->UserModified(1);
}

void CQuemAnlageFormView::GeheZu(int position) {
    auto* doc = GetAnlageDocument();
    if (!doc || position < 0 || position >= doc->GetSchrittAnzahl()) return;
    // The page is saved while m_nErwerber still names the old acquirer; after the change below the
    // typed values would go to the new one. If the save fails, the position stays and the input
    // remains on the page.
    if (!IsReadOnly() && !UpdateData(TRUE)) return;
    doc->m_nErwerber = position;
    VorDemZeigen();
    UpdateData(FALSE);
    // Comes after the reload, since which items open depends on the acquirer now shown.
    EnableFormItemErwerber();
    MeldeErbeFehler();
}

void CQuemAnlageFormView::DoDataExchange(CDataExchange* pDX) {
    auto* doc = GetAnlageDocument();
    // Only saving is discarded. Loading goes on, so the page can still be drawn for a position
    // whose heir cannot be read. The mark has to be set before the base exchange runs.
    if (pDX->m_bSaveAndValidate && doc && !doc->GetErbeFehler().empty()) pDX->Verwerfen();
    CQuemFormView::DoDataExchange(pDX);
}

void CQuemAnlageFormView::MeldeErbeFehler() {
    auto* doc = GetAnlageDocument();
    if (!doc || doc->GetErbeFehler().empty()) return;
    // The key joins position and reason: the same reason at positions 0 and 1 gives two different
    // keys, while returning to position 0 repeats the first.
    if (!doc->Meldungen().Melden(std::to_string(doc->m_nErwerber) + "\n" + doc->GetErbeFehler(), doc->IsDruck())) return;
    AfxMessageBox(doc->GetErbeFehler(), MB_OK | MB_ICONWARNING);
}
