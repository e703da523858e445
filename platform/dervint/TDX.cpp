// Item-member exchange helpers.
#include "dervint/TDX.h"

#include <climits>
#include <cmath>
#include <string>

#include "dervint/Format.h"

namespace {

CNItemBase* Item(CDataExchange* pDX, int id, CNFormBase*& form) {
    if (!form && pDX) form = dynamic_cast<CNFormBase*>(pDX->m_pDlgWnd);
    return form ? form->FindItem(id) : nullptr;
}

void Show(CNFormBase* form, CNItemBase* item, const std::string& text) {
    item->m_LoadedText = text;
    item->m_bLoaded = true;
    form->SetFormItemText(item->GetItemID(), text);
}

// The text to save, or none when the user left the shown text as it was.
bool Touched(const CNItemBase* item) { return !item->m_bLoaded || item->m_Text != item->m_LoadedText; }

bool IsBlank(const std::string& s) { return s.find_first_not_of(" \t") == std::string::npos; }

// Shared body of the number exchanges: show with `format`, read back as a finite number.
template <class Format, class Store>
void ExchangeNumber(CDataExchange* pDX, int id, CNFormBase* form, Format format, Store store) {
    CNItemBase* item = Item(pDX, id, form);
    if (!item) return;
    if (!pDX->m_bSaveAndValidate) {
        Show(form, item, format());
        return;
    }
    if (!Touched(item)) return;
    double v = 0.0;
    if (!IsBlank(item->m_Text) && !dervint::ParseZahl(item->m_Text, v)) {
        pDX->Fail(id);
        return;
    }
    if (!store(IsBlank(item->m_Text), v)) pDX->Fail(id);
}

template <class T>
void ExchangeInteger(CDataExchange* pDX, int id, T& value, CNFormBase* form, long long lo, long long hi) {
    ExchangeNumber(
        pDX, id, form, [&] { return std::to_string(static_cast<long long>(value)); },
        [&](bool, double v) {
            if (v != std::floor(v) || v < static_cast<double>(lo) || v > static_cast<double>(hi)) return false;
            value = static_cast<T>(v);
            return true;
        });
}

template <class T>
void ExchangeMark(CDataExchange* pDX, int id, T& value, T markValue, CNFormBase* form) {
    CNItemBase* item = Item(pDX, id, form);
    if (!item) return;
    if (!pDX->m_bSaveAndValidate) {
        form->SetFormItemCheck(id, value == markValue ? 1 : 0);
        return;
    }
    if (item->m_nCheck) value = markValue;
    else if (markValue == static_cast<T>(1)) value = static_cast<T>(0);
}

}  // namespace

void _TDX_Text(CDataExchange* pDX, int id, PtString& value, CNFormData*, CNFormBase* form, int, int) {
    CNItemBase* item = Item(pDX, id, form);
    if (!item) return;
    if (!pDX->m_bSaveAndValidate) Show(form, item, value.Str());
    else value = item->m_Text;
}

void _TDX_Betrag(CDataExchange* pDX, int id, double& value, CNFormData* data, CNFormBase* form, int, int) {
    const int decimals = data ? data->m_nBetragStellen : 2;
    ExchangeNumber(
        pDX, id, form,
        [&]() -> std::string {
            if (dervint::IsGetippteNull(value)) return dervint::FormatZahl(0.0, decimals);
            return value == 0.0 ? std::string() : dervint::FormatZahl(value, decimals);
        },
        [&](bool blank, double v) {
            value = blank ? 0.0 : (v == 0.0 ? dervint::kGetippteNull : v);
            return true;
        });
}

void _TDX_BetragNull(CDataExchange* pDX, int id, double& value, bool& typedZero, CNFormData* data, CNFormBase* form, int, int) {
    const int decimals = data ? data->m_nBetragStellen : 2;
    ExchangeNumber(
        pDX, id, form,
        [&]() -> std::string {
            if ((value == 0.0 && typedZero) || dervint::IsGetippteNull(value)) return dervint::FormatZahl(0.0, decimals);
            return value == 0.0 ? std::string() : dervint::FormatZahl(value, decimals);
        },
        [&](bool blank, double v) {
            value = blank ? 0.0 : v;
            typedZero = !blank && v == 0.0;
            return true;
        });
}

void _TDX_BetragNull(CDataExchange* pDX, int id, double& value, unsigned short& typedZero, CNFormData* data, CNFormBase* form, int a, int b) {
    bool flag = typedZero != 0;
    _TDX_BetragNull(pDX, id, value, flag, data, form, a, b);
    typedZero = flag ? 1 : 0;
}

void _TDX_Prozent(CDataExchange* pDX, int id, double& value, CNFormData*, CNFormBase* form, int, int) {
    ExchangeNumber(
        pDX, id, form, [&] { return value == 0.0 ? std::string() : dervint::FormatZahlKurz(value, 2, 4); },
        [&](bool, double v) {
            value = v;
            return true;
        });
}

void _TDX_Double(CDataExchange* pDX, int id, double& value, CNFormData*, CNFormBase* form, int, int) {
    ExchangeNumber(
        pDX, id, form, [&] { return dervint::FormatZahlKurz(value, 0, 6); },
        [&](bool, double v) {
            value = v;
            return true;
        });
}

void _TDX_Integer(CDataExchange* pDX, int id, short& value, CNFormData*, CNFormBase* form, int, int) {
    ExchangeInteger(pDX, id, value, form, SHRT_MIN, SHRT_MAX);
}
void _TDX_Integer(CDataExchange* pDX, int id, unsigned short& value, CNFormData*, CNFormBase* form, int, int) {
    ExchangeInteger(pDX, id, value, form, 0, USHRT_MAX);
}
void _TDX_Integer(CDataExchange* pDX, int id, int& value, CNFormData*, CNFormBase* form, int, int) {
    ExchangeInteger(pDX, id, value, form, INT_MIN, INT_MAX);
}
void _TDX_Long(CDataExchange* pDX, int id, long& value, CNFormData*, CNFormBase* form, int, int) {
    ExchangeInteger(pDX, id, value, form, INT_MIN, INT_MAX);  // 32 bits, as stored
}
void _TDX_Long(CDataExchange* pDX, int id, int& value, CNFormData*, CNFormBase* form, int, int) {
    ExchangeInteger(pDX, id, value, form, INT_MIN, INT_MAX);
}

void _TDX_Datum(CDataExchange* pDX, int id, PtDate& value, CNFormData*, CNFormBase* form, int, int) {
    CNItemBase* item = Item(pDX, id, form);
    if (!item) return;
    if (!pDX->m_bSaveAndValidate) {
        Show(form, item, dervint::FormatDatum(value));
        return;
    }
    PtDate d;
    if (!dervint::ParseDatum(item->m_Text, d)) {
        pDX->Fail(id);
        return;
    }
    value = d;
}

void _TDX_Mark(CDataExchange* pDX, int id, unsigned short& value, unsigned short markValue, CNFormData*, CNFormBase* form, int, int) {
    ExchangeMark(pDX, id, value, markValue, form);
}
void _TDX_Mark(CDataExchange* pDX, int id, int& value, int markValue, CNFormData*, CNFormBase* form, int, int) {
    ExchangeMark(pDX, id, value, markValue, form);
}
void _TDX_Mark(CDataExchange* pDX, int id, bool& value, bool markValue, CNFormData*, CNFormBase* form, int, int) {
    CNItemBase* item = Item(pDX, id, form);
    if (!item) return;
    if (!pDX->m_bSaveAndValidate) form->SetFormItemCheck(id, value == markValue ? 1 : 0);
    else if (item->m_nCheck) value = markValue;
    else if (markValue) value = false;
}

void _TDX_ComboBox(CDataExchange* pDX, int id, int& position, CNFormData*, CNFormBase* form, int, int) {
    CNItemBase* item = Item(pDX, id, form);
    if (!item) return;
    if (!pDX->m_bSaveAndValidate) form->SetListSel(id, position);
    else position = item->m_nSel;
}

void _TDX_ListBox(CDataExchange* pDX, int id, TNLListExchange* rows, CNFormData*, CNFormBase* form, int, int) {
    CNItemBase* item = Item(pDX, id, form);
    if (!item || !rows) return;
    item->m_pListExchange = rows;
    if (!pDX->m_bSaveAndValidate) {
        std::vector<std::string> texts;
        for (long row = 0;; ++row) {
            TNLDataExchange ex(TNLDataExchange::kLoad);
            if (rows->DoListExchange(row, ex) != 1) break;
            texts.push_back(ex.GetText());
        }
        form->SetListRows(id, texts);
        return;
    }
    for (size_t row = 0; row < item->m_Rows.size(); ++row) {
        TNLDataExchange ex(TNLDataExchange::kStore, item->m_Rows[row]);
        rows->DoListExchange(static_cast<long>(row), ex);
    }
}
