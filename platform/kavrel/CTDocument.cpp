// Document and form-view bases of the tax modules.
#include "kavrel/CTDocument.h"

#include <memory>

#include "dervint/Format.h"
#include "kavrel/KanzleiStempel.h"
#include "tolvane/MapBase.h"
#include "tolvane/StFormularDatum.h"

int CTDocument::ActivateChild(CWnd* window) {
    if (!window) return 1;
    for (CNFormView* v : GetViews())
        if (static_cast<CWnd*>(v->GetParentFrame()) == window) return 1;
    return 0;
}

void CTDocument::OnCloseDocument() {
    // The views go with their frames; the document no longer tells them anything.
    for (CNFormView* v : std::vector<CNFormView*>(GetViews())) RemoveView(v);
}

int CTDocument::ChangePage(const std::string& key, int flag) {
    m_LastPageKey = key;
    int result = 0;
    bool first = true;
    for (CNFormView* v : GetViews()) {
        const int r = v->ShowPageByKey(key);
        if (first) result = r;
        first = false;
        if (r && flag) v->UpdateData(FALSE);
    }
    return result;
}

int CTFormView::GetXItemText(int id, PtString& text) const {
    const CNItemBase* item = FindItem(id);
    if (!item) return -1;
    text = item->m_Text;
    return 0;
}

int CTFormView::SetXItemText(int id, const PtString& text) {
    if (!FindItem(id)) return -1;
    SetFormItemText(id, text.Str());
    return 0;
}

int CTFormView::SetXItemText(int id, int modulArt, unsigned mandant, int) {
    if (!FindItem(id)) return -1;
    SetFormItemText(id, KanzleiStempelZeile(modulArt, mandant));
    return 0;
}

std::string KanzleiStempelZeile(int modulArt, unsigned mandant) {
    TKanzleiStempel s;
    // Without the office's name there is no stamp; the line says where it is entered.
    if (TKanzleiStempelKoordinator::GetStempel(modulArt, mandant, s) != 0) return kKeineKanzleiZeile;
    const std::string plzOrt = s.m_PLZ + (!s.m_PLZ.empty() && !s.m_Ort.empty() ? " " : "") + s.m_Ort;
    std::string zeile = s.m_Zeile1 + (s.m_Zeile2.empty() ? "" : " " + s.m_Zeile2);
    if (!s.m_Strasse.empty()) zeile += ", " + s.m_Strasse;
    if (!plzOrt.empty()) zeile += ", " + plzOrt;
    return zeile;
}

int CTFormView::GetXItemMark(int id, bool& marked, int) const {
    const CNItemBase* item = FindItem(id);
    if (!item) return -1;
    marked = item->m_nCheck != 0;
    return 0;
}

int CTFormView::SetXItemMark(int id, int marked, int) {
    if (!FindItem(id)) return -1;
    SetFormItemCheck(id, marked);
    return 0;
}

int CTFormView::DoAction(const char*, const char*, CNActionKeyDesc* key) {
    if (!key) return 0;
    return OnCommand(static_cast<unsigned>(key->m_nID)) ? 1 : 0;
}

void CTSteuerFormView::ExchangeFormularDatum(CDataExchange* pDX, StFormularDatum& datum, int idHeute, int idDatum) {
    // The mark "today" prints the day of printing; otherwise the date typed is the form date.
    if (!pDX->m_bSaveAndValidate) {
        const bool heute = datum.m_Datum.IsEmpty();
        SetFormItemCheck(idHeute, heute ? 1 : 0);
        _TDX_Datum(pDX, idDatum, datum.m_Datum, GetFormData(), this);
        EnableFormItem(idDatum, heute ? 0 : 1);
        return;
    }
    if (GetFormItemCheck(idHeute)) {
        pDX->Write([d = &datum.m_Datum] { *d = PtDate(); });
        return;
    }
    _TDX_Datum(pDX, idDatum, datum.m_Datum, GetFormData(), this);
}

void MaskPictEdit(CNFormBase* form, int id, const std::string& mask) {
    if (form) form->SetFormItemMask(id, mask);
}

void SetInputPrompt(CNFormBase* form, int id, char prompt) {
    if (form) form->SetFormItemPrompt(id, prompt);
}

void _TDX_BetragNullMap(CDataExchange* pDX, int id, double& value, MapBase* record, CNFormData* data, CNFormBase* form, bool abNull) {
    // The flag lives in the record: the exchange works on a copy it holds, which a save writes
    // back after the value (both or, when any field fails, neither).
    unsigned short& flag = pDX->Halte<unsigned short>(record ? record->GetGetippteNullFlag(static_cast<const void*>(&value)) : 0);
    if (abNull)
        _TDX_BetragNullAbNull(pDX, id, value, flag, data, form);
    else
        _TDX_BetragNull(pDX, id, value, flag, data, form);
    if (!pDX->m_bSaveAndValidate || !record || !form || !form->FindItem(id)) return;
    // Written only when it changed: a field left as it was leaves the record as it was.
    pDX->Write([record, f = &flag, v = &value] {
        if (record->GetGetippteNullFlag(static_cast<const void*>(v)) != *f) record->SetGetippteNullFlag(static_cast<const void*>(v), *f);
    });
}
