// Item-member exchange helpers.
#include "dervint/TDX.h"

#include <climits>
#include <cmath>
#include <string>

#include "benvar/CTBetrag.h"
#include "dervint/Format.h"
#include "dervint/Meldungen.h"
#include "mfc/Trace.h"

namespace {

// Looks up the control and, when the caller passed no form, fills `form` in from the exchange's
// window. Because `form` is a reference, callers may use it once they have got an item. The result
// is null when the window is no CNFormBase or has no such control; the exchanges then return
// without an error, and the member keeps its value.
CNItemBase* Item(CDataExchange* pDX, int id, CNFormBase*& form) {
    if (!form && pDX) form = dynamic_cast<CNFormBase*>(pDX->m_pDlgWnd);
    return form ? form->FindItem(id) : nullptr;
}

// Keeps a copy of the shown text, against which Touched compares when the form is saved. A field
// that is filled without this copy counts as touched.
void Show(CNFormBase* form, CNItemBase* item, const std::string& text) {
    item->m_LoadedText = text;
    item->m_bLoaded = true;
    form->SetFormItemText(item->GetItemID(), text);
}

// The text to save, or none when the user left the shown text as it was.
bool Touched(const CNItemBase* item) { return !item->m_bLoaded || item->m_Text != item->m_LoadedText; }

// Blank means the same spaces and tabs that ParseZahl trims, so a text that is not blank here has
// something left to parse.
bool IsBlank(const std::string& s) { return s.find_first_not_of(" \t") == std::string::npos; }

using dervint::BetragBereichMeldung;
using dervint::GanzzahlBereichMeldung;
using dervint::KeinDatumMeldung;
using dervint::KeineZahlMeldung;
using dervint::NegativerBetragMeldung;

// Shared body of the number exchanges: show with `format`; saving reads the text as a finite
// number, asks `accept` whether the member can hold it and queues `store` with it (the
// exchange writes only when every control was valid).
// `bereich` is the message for a number that `accept` refuses.
template <class Format, class Accept, class Store>
void ExchangeNumber(CDataExchange* pDX, int id, const void* ziel, CNFormBase* form, Format format, Accept accept, Store store,
                    const std::string& bereich = {}, bool abNull = false) {
    // `form` may still be null here; Item sets this local copy, which Show needs below.
    CNItemBase* item = Item(pDX, id, form);
    if (!item) return;
    if (!pDX->m_bSaveAndValidate) {
        Show(form, item, format());
        return;
    }
    // An untouched field queues no write, so the member keeps digits the display rounded away:
    // 2.346 shown as "2,35" stays 2.346. It also skips the checks below, which is why
    // ExchangeBereich looks at an untouched stored value itself.
    if (!Touched(item)) return;
    double v = 0.0;
    const bool blank = IsBlank(item->m_Text);
    bool ausserhalb = false;
    // ParseZahl returns false for a blank text, so blank has to be sorted out first. It goes on
    // with v = 0.0 and the `blank` flag, and `accept` and `store` decide what an empty field
    // means.
    if (!blank && !dervint::ParseZahl(item->m_Text, v, &ausserhalb)) {
        pDX->Fail(id, ausserhalb ? BetragBereichMeldung() : KeineZahlMeldung(item->m_Text));
        return;
    }
    // An empty `bereich` falls back to the message about an invalid number, so an `accept` that
    // can refuse a well-formed number should come with its own text.
    if (!accept(blank, v)) {
        pDX->Fail(id, bereich.empty() ? KeineZahlMeldung(item->m_Text) : bereich);
        return;
    }
    // An amount no entry of the field can hold below 0 (costs, values of assets) is refused.
    if (abNull && !blank && v < 0) {
        // A typed "-0" passes, since -0.0 is not less than 0; the amount stores then treat it as a
        // typed zero.
        pDX->Fail(id, NegativerBetragMeldung(item->m_Text));
        return;
    }
    if (!dervint::ZielHaltbar(pDX, id, ziel)) return;
    // The write runs after this function has returned, so everything is captured by value. `store`
    // itself must hold a pointer to the member and no reference to a local; `format` and `accept`
    // are called at once and may use references.
    pDX->Write([store, blank, v] { store(blank, v); });
}

// For fields without a range of their own; ParseZahl has already refused numbers beyond the range
// of amounts.
bool Immer(bool, double) { return true; }
// An amount beyond the range of real estates is refused, not stored and shown back wrong.
bool BetragImBereich(bool blank, double v) { return blank || IstBetragImBereich(v); }

// The bounds are checked on the double before the cast, so nothing wraps: 70000 for an unsigned
// short is refused, where a plain cast to 16 bits could leave 4464. "1,5" fails the floor test. A
// blank field arrives as 0 and is stored as 0, provided that lo to hi includes 0.
template <class T>
void ExchangeInteger(CDataExchange* pDX, int id, T& value, CNFormBase* form, long long lo, long long hi) {
    // The queued store needs the address of the caller's member, not of this reference parameter.
    T* target = &value;
    ExchangeNumber(
        pDX, id, target, form, [&] { return std::to_string(static_cast<long long>(value)); },
        [lo, hi](bool, double v) { return v == std::floor(v) && v >= static_cast<double>(lo) && v <= static_cast<double>(hi); },
        [target](bool, double v) { *target = static_cast<T>(v); }, GanzzahlBereichMeldung(lo, hi));
}

// A number within the field's range; the message names the range and what was typed.
template <class T>
void ExchangeBereich(CDataExchange* pDX, int id, T& value, const dervint::Zahlbereich& b, CNFormBase* form, bool prozent) {
    // Only `b.Nimmt` stands between a parsed number and the cast to T in the store below. The
    // range must therefore fit T and, for an integer member, refuse fractions, which the cast
    // would cut off.
    T* target = &value;
    CNItemBase* item = Item(pDX, id, form);
    if (!item) return;
    // A stored value the field cannot take (from damage or an older version) is not stored again
    // unseen: the user corrects it.
    if (pDX->m_bSaveAndValidate && !Touched(item) && item->m_bEnabled && !b.Nimmt(static_cast<double>(value))) {
        // Asked only of an enabled control, because the user could not correct a disabled one. A
        // touched field is left to ExchangeNumber, which judges the new text instead of the old
        // value.
        pDX->Fail(id, dervint::GespeicherterBereichMeldung(item->m_Text, b.was, b.min, b.max, b.leerErlaubt));
        return;
    }
    // Built before it is known whether the entry will be refused, because ExchangeNumber takes the
    // finished text. Loading never uses it.
    const std::string meldung =
        pDX->m_bSaveAndValidate ? dervint::ZahlbereichMeldung(item->m_Text, b.was, b.min, b.max, b.leerErlaubt) : std::string();
    ExchangeNumber(
        pDX, id, target, form,
        [&]() -> std::string {
            // A percentage has two to four decimals: 7 shows as "7,00", 5.125 as "5,125". Zero
            // shows as an empty field, and an empty field is judged and stored as 0.
            if (prozent) return value == 0 ? std::string() : dervint::FormatZahlKurz(static_cast<double>(value), 2, 4);
            return std::to_string(static_cast<long long>(value));
        },
        [b](bool blank, double v) { return b.Nimmt(blank ? 0.0 : v); }, [target](bool, double v) { *target = static_cast<T>(v); }, meldung);
}

// Marks: the item is marked when the member equals `markValue`. Saving a marked item stores
// `markValue`; an unmarked radio leaves the member to the marked one of its group; an unmarked
// check box of its own (`markValue` 1) stores 0, so a yes/no pair (1, 16) with neither box
// marked stores 0.
template <class T>
void ExchangeMark(CDataExchange* pDX, int id, T& value, T markValue, CNFormBase* form) {
    // For a pair of check boxes on one word, the write of the box for 1 must run before that of
    // the box for 16. With only "16" ticked, the first queues 0 and the second 16, which leaves
    // 16; the other way round the 0 would win.
    CNItemBase* item = Item(pDX, id, form);
    if (!item) return;
    if (!pDX->m_bSaveAndValidate) {
        form->SetFormItemCheck(id, value == markValue ? 1 : 0);
        return;
    }
    T* target = &value;
    // Asked before the mark is looked at, so a short-lived target fails the save even for an
    // unmarked radio that would write nothing.
    if (!dervint::ZielHaltbar(pDX, id, target)) return;
    // The mark is read now, and only the resulting value goes into the queue.
    if (item->m_nCheck)
        pDX->Write([target, markValue] { *target = markValue; });
    else if (item->GetKind() != CNItemKind::Radio && markValue == static_cast<T>(1))
        pDX->Write([target] { *target = static_cast<T>(0); });
}

// Amounts whose typed zero lives in a flag of the caller (bool or a 16-bit word).
template <class Flag>
void ExchangeBetragNull(CDataExchange* pDX, int id, double& value, Flag& typedZero, CNFormData* data, CNFormBase* form, bool abNull) {
    // There are two targets here: ExchangeNumber checks `value`, so the flag has to be checked
    // separately. This happens before the test for a touched text, so it also applies to a field
    // left as it was.
    if (pDX->m_bSaveAndValidate && !dervint::ZielHaltbar(pDX, id, &typedZero)) return;
    const int decimals = data ? data->m_nBetragStellen : 2;
    ExchangeNumber(
        pDX, id, &value, form,
        [&]() -> std::string {
            // Zero with the flag set shows as a number ("0,00" with two decimals), zero without it
            // as an empty field. Saving keeps the two apart in the same way: a typed 0 stores 0.0
            // and flag 1, a blank field 0.0 and flag 0. A kGetippteNull already in the member is
            // also shown as a typed zero.
            if ((value == 0.0 && typedZero) || dervint::IsGetippteNull(value)) return dervint::FormatZahl(0.0, decimals);
            return value == 0.0 ? std::string() : dervint::FormatZahl(value, decimals);
        },
        BetragImBereich,
        [target = &value, flag = &typedZero](bool blank, double v) {
            *target = blank ? 0.0 : v;
            *flag = static_cast<Flag>(!blank && v == 0.0);
        },
        BetragBereichMeldung(), abNull);
}

}  // namespace

// Guards every queued write: a target that ends before the exchange completes would leave the
// write with a dangling pointer. On false the field has already been failed, so the caller just
// returns without queuing. When loading it is true, since nothing is written later.
bool dervint::ZielHaltbar(CDataExchange* pDX, int id, const void* ziel) {
    if (!pDX->m_bSaveAndValidate || !pDX->Kurzlebig(ziel)) return true;
    // The trace names the control; the user's message does not.
    SteuTrace("Austausch: Feld " + std::to_string(id) + " nicht gespeichert, sein Ziel endet vor dem Abschluss");
    pDX->Fail(id, dervint::KurzlebigesZielMeldung());
    return false;
}

// Unlike the number fields, the text is queued even when the user left it unchanged, and blanks
// are stored as typed.
void _TDX_Text(CDataExchange* pDX, int id, PtString& value, CNFormData*, CNFormBase* form, int, int) {
    CNItemBase* item = Item(pDX, id, form);
    if (!item) return;
    if (!pDX->m_bSaveAndValidate) {
        Show(form, item, value.Str());
        return;
    }
    PtString* target = &value;
    if (!dervint::ZielHaltbar(pDX, id, target)) return;
    pDX->Write([target, text = item->m_Text] { *target = text; });
}

namespace {
// Declared ahead because the two public functions below call it before its definition.
void ExchangeBetrag(CDataExchange* pDX, int id, double& value, CNFormData* data, CNFormBase* form, bool abNull);
}  // namespace

void _TDX_Betrag(CDataExchange* pDX, int id, double& value, CNFormData* data, CNFormBase* form, int, int) {
    ExchangeBetrag(pDX, id, value, data, form, false);
}

void _TDX_BetragAbNull(CDataExchange* pDX, int id, double& value, CNFormData* data, CNFormBase* form) {
    ExchangeBetrag(pDX, id, value, data, form, true);
}

namespace {
// Keeps "no entry" and "typed zero" apart in one double: a blank field stores 0.0, a typed 0
// stores kGetippteNull. Loading reverses this, showing an empty field for the first and "0,00"
// (with two decimals) for the second.
void ExchangeBetrag(CDataExchange* pDX, int id, double& value, CNFormData* data, CNFormBase* form, bool abNull) {
    const int decimals = data ? data->m_nBetragStellen : 2;
    ExchangeNumber(
        pDX, id, &value, form,
        [&]() -> std::string {
            if (dervint::IsGetippteNull(value)) return dervint::FormatZahl(0.0, decimals);
            return value == 0.0 ? std::string() : dervint::FormatZahl(value, decimals);
        },
        BetragImBereich, [target = &value](bool blank, double v) { *target = blank ? 0.0 : (v == 0.0 ? dervint::kGetippteNull : v); },
        BetragBereichMeldung(), abNull);
}
}  // namespace

void _TDX_Anzahl(CDataExchange* pDX, int id, double& value, CNFormData*, CNFormBase* form, int, int) {
    // A count kept in an amount member: whole numbers without decimals ("12", not "12,00"), a
    // part of one (a part-time post) with at most two; never below 0. A typed 0 stays a typed 0.
    ExchangeNumber(
        pDX, id, &value, form,
        [&]() -> std::string {
            // The typed zero is tested first and shown without decimals, as other whole counts
            // are.
            if (dervint::IsGetippteNull(value)) return "0";
            // Two decimals limit the display only: an entry of 0,126 is stored as 0.126 and shown
            // as "0,13" on the next load.
            return value == 0.0 ? std::string() : dervint::FormatZahlKurz(value, 0, 2);
        },
        BetragImBereich, [target = &value](bool blank, double v) { *target = blank ? 0.0 : (v == 0.0 ? dervint::kGetippteNull : v); },
        BetragBereichMeldung(), true);
}

void _TDX_BetragNull(CDataExchange* pDX, int id, double& value, bool& typedZero, CNFormData* data, CNFormBase* form, int, int) {
    ExchangeBetragNull(pDX, id, value, typedZero, data, form, false);
}

// The whole word is overwritten with 1 or 0 when the field is stored; it cannot carry other bits.
void _TDX_BetragNull(CDataExchange* pDX, int id, double& value, unsigned short& typedZero, CNFormData* data, CNFormBase* form, int, int) {
    ExchangeBetragNull(pDX, id, value, typedZero, data, form, false);
}

void _TDX_BetragNullAbNull(CDataExchange* pDX, int id, double& value, unsigned short& typedZero, CNFormData* data, CNFormBase* form) {
    ExchangeBetragNull(pDX, id, value, typedZero, data, form, true);
}

// Zero and blank are one here: both store 0, so a typed 0 comes back as an empty field. Immer
// refuses nothing, so no range message is passed.
void _TDX_Prozent(CDataExchange* pDX, int id, double& value, CNFormData*, CNFormBase* form, int, int) {
    ExchangeNumber(
        pDX, id, &value, form, [&] { return value == 0.0 ? std::string() : dervint::FormatZahlKurz(value, 2, 4); }, Immer,
        [target = &value](bool, double v) { *target = v; });
}

// Unlike a percentage, zero is shown, as "0"; a blank field is still stored as 0.
void _TDX_Double(CDataExchange* pDX, int id, double& value, CNFormData*, CNFormBase* form, int, int) {
    ExchangeNumber(
        pDX, id, &value, form, [&] { return dervint::FormatZahlKurz(value, 0, 6); }, Immer,
        [target = &value](bool, double v) { *target = v; });
}

// The limits of the member's type are the field's range, here and in the overloads below, so the
// cast on storing always fits.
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

// With a Zahlbereich, saving also checks a stored value the user did not touch; the overloads
// without one leave such a value alone.
void _TDX_Integer(CDataExchange* pDX, int id, int& value, const dervint::Zahlbereich& bereich, CNFormBase* form) {
    ExchangeBereich(pDX, id, value, bereich, form, false);
}
void _TDX_Integer(CDataExchange* pDX, int id, unsigned short& value, const dervint::Zahlbereich& bereich, CNFormBase* form) {
    ExchangeBereich(pDX, id, value, bereich, form, false);
}
void _TDX_Long(CDataExchange* pDX, int id, long& value, const dervint::Zahlbereich& bereich, CNFormBase* form) {
    ExchangeBereich(pDX, id, value, bereich, form, false);
}
// `true` selects the percentage display; the member is judged by the range both as stored and as
// typed.
void _TDX_Prozent(CDataExchange* pDX, int id, double& value, const dervint::Zahlbereich& bereich, CNFormBase* form) {
    ExchangeBereich(pDX, id, value, bereich, form, true);
}

void _TDX_Datum(CDataExchange* pDX, int id, PtDate& value, CNFormData*, CNFormBase* form, int, int) {
    CNItemBase* item = Item(pDX, id, form);
    if (!item) return;
    if (!pDX->m_bSaveAndValidate) {
        Show(form, item, dervint::FormatDatum(value));
        return;
    }
    PtDate d;
    // The text is parsed on every save, touched or not. A blank text succeeds with an empty date,
    // so clearing the field clears the member; "31122008" and "31.12.2008" give the same date.
    if (!dervint::ParseDatum(item->m_Text, d)) {
        pDX->Fail(id, KeinDatumMeldung(item->m_Text));
        return;
    }
    if (!dervint::ZielHaltbar(pDX, id, &value)) return;
    // `d` is captured by value because this local is gone when the write runs.
    pDX->Write([target = &value, d] { *target = d; });
}

namespace dervint::detail {
// These overloads open ExchangeMark, which is local to this unit, to callers outside it for three
// word types.
void TauscheMarke(CDataExchange* pDX, int id, unsigned short& wort, unsigned short markValue, CNFormBase* form) {
    ExchangeMark(pDX, id, wort, markValue, form);
}
void TauscheMarke(CDataExchange* pDX, int id, int& wort, int markValue, CNFormBase* form) { ExchangeMark(pDX, id, wort, markValue, form); }
void TauscheMarke(CDataExchange* pDX, int id, bool& wort, bool markValue, CNFormBase* form) {
    ExchangeMark(pDX, id, wort, markValue, form);
}
}  // namespace dervint::detail

// The position is exchanged as a bare index with no range check; a negative one, meaning nothing
// selected, is stored as it is.
void _TDX_ComboBox(CDataExchange* pDX, int id, int& position, CNFormData*, CNFormBase* form, int, int) {
    CNItemBase* item = Item(pDX, id, form);
    if (!item) return;
    if (!pDX->m_bSaveAndValidate)
        form->SetListSel(id, position);
    else if (dervint::ZielHaltbar(pDX, id, &position))
        pDX->Write([target = &position, sel = item->m_nSel] { *target = sel; });
}

void _TDX_ListBox(CDataExchange* pDX, int id, TNLListExchange* rows, CNFormData*, CNFormBase* form, int, int) {
    CNItemBase* item = Item(pDX, id, form);
    if (!item || !rows) return;
    // The item keeps this pointer after the call, when loading as well as when saving.
    item->m_pListExchange = rows;
    if (!pDX->m_bSaveAndValidate) {
        std::vector<std::string> texts;
        // The number of rows is not known beforehand: rows are asked for from 0 up until
        // DoListExchange returns something other than 1. A source that never does so would keep
        // this loop running.
        for (long row = 0;; ++row) {
            TNLDataExchange ex(TNLDataExchange::kLoad);
            if (rows->DoListExchange(row, ex) != 1) break;
            texts.push_back(ex.GetText());
        }
        form->SetListRows(id, texts);
        return;
    }
    // The target is the exchange object itself, since the queued write calls it later.
    if (!dervint::ZielHaltbar(pDX, id, rows)) return;
    // The rows are copied now and handed over one by one under their current index. The result of
    // DoListExchange is not looked at, so a row it turns down does not stop those after it.
    pDX->Write([rows, texts = item->m_Rows] {
        for (size_t row = 0; row < texts.size(); ++row) {
            TNLDataExchange ex(TNLDataExchange::kStore, texts[row]);
            rows->DoListExchange(static_cast<long>(row), ex);
        }
    });
}
