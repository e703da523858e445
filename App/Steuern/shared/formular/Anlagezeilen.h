// The binding rows of an annex page over one record of the shared or a module's own classes:
// control id, kind and member pointer (a wrong member does not compile). Yes/no pairs are a row
// kind of their own, with the items their answer enables and the texts a "no" clears; the
// exchange, the clicks and the enabled states of both modules' annexes come from the same rows.
#pragma once
#include <variant>
#include <vector>

#include "SteuerFormBasis.h"
#include "dervint/TDX.h"
#include "odb/PtDate.h"
#include "odb/PtString.h"

namespace anlage {

enum class Art : unsigned char {
    Text,
    Betrag,
    Datum,
    Prozent,
    Zahl,
    Anzahl,  // a count in an amount member (employees): no decimals when whole
    Ja,      // a mark that stores 1; the items that follow it can be used only with the mark
    // A yes/no pair, both boxes bound (1 yes, 16 no, 0 not answered). Unanswered, only "ja" can
    // be clicked; once answered, "nein" and the items that follow the answer can.
    JaNein,
    // A yes/no pair whose "nein" box also stands for not answered: only the "ja" box is bound,
    // and the items that follow the answer can be clicked only after a "ja".
    JaNeinOffen,
};

template <class S>
using Glied = std::variant<PtString S::*, double S::*, PtDate S::*, unsigned short S::*, int S::*>;

template <class S>
struct Zeile {
    Art art;
    int id;  // the item; of a pair the "ja" box
    Glied<S> glied;
    int nein = 0;               // of a pair: the "nein" box
    std::vector<int> folgen{};  // of a pair or a mark: the items enabled with the answer or mark
    std::vector<int> leeren{};  // of a pair or a mark: the texts a "nein" or a cleared mark clears
};

// Shows (load) or takes (save) the rows' members of `satz`.
template <class S>
void Tausche(CDataExchange* pDX, CNFormView& view, const std::vector<Zeile<S>>& zeilen, S& satz) {
    const bool laden = !pDX->m_bSaveAndValidate;
    for (const Zeile<S>& z : zeilen) {
        if (auto* m = std::get_if<PtString S::*>(&z.glied)) {
            _TDX_Text(pDX, z.id, satz.**m, view.GetFormData(), &view);
        } else if (auto* d = std::get_if<PtDate S::*>(&z.glied)) {
            _TDX_Datum(pDX, z.id, satz.**d, view.GetFormData(), &view);
        } else if (auto* w = std::get_if<double S::*>(&z.glied)) {
            if (z.art == Art::Prozent)
                _TDX_Prozent(pDX, z.id, satz.**w, view.GetFormData(), &view);
            else if (z.art == Art::Anzahl)
                _TDX_Anzahl(pDX, z.id, satz.**w, view.GetFormData(), &view);
            else
                _TDX_Betrag(pDX, z.id, satz.**w, view.GetFormData(), &view);
        } else if (auto* n = std::get_if<int S::*>(&z.glied)) {
            _TDX_Integer(pDX, z.id, satz.**n, view.GetFormData(), &view);
        } else if (auto* k = std::get_if<unsigned short S::*>(&z.glied)) {
            unsigned short& v = satz.**k;
            switch (z.art) {
                case Art::Zahl:
                    _TDX_Integer(pDX, z.id, v, view.GetFormData(), &view);
                    break;
                case Art::JaNein:
                    _TDX_Mark(pDX, z.id, v, static_cast<unsigned short>(1), view.GetFormData(), &view);
                    _TDX_Mark(pDX, z.nein, v, static_cast<unsigned short>(16), view.GetFormData(), &view);
                    break;
                case Art::JaNeinOffen:
                    // Only "ja" is bound: an unticked "ja" would store 0 over a stored "nein".
                    if (laden || v != 16 || view.GetFormItemCheck(z.id) == 1)
                        _TDX_Mark(pDX, z.id, v, static_cast<unsigned short>(1), view.GetFormData(), &view);
                    if (laden) view.SetFormItemCheck(z.nein, v == 0 || v == 16);
                    break;
                default:
                    _TDX_Mark(pDX, z.id, v, static_cast<unsigned short>(1), view.GetFormData(), &view);
                    break;
            }
        }
    }
}

// The answer of pair `z` stored in `satz`.
template <class S>
unsigned short Antwort(const Zeile<S>& z, const S& satz) {
    return satz.*std::get<unsigned short S::*>(z.glied);
}

// The enabled states of the pairs among `zeilen` by the answers in `satz` (`rw`: the form can
// be written): the states a click on the stored answer leaves, so that a stored "nein" keeps
// the items that follow "ja" closed, as the click on "nein" closed them.
template <class S>
void Freigeben(CNFormBase& view, const std::vector<Zeile<S>>& zeilen, const S& satz, bool rw) {
    for (const Zeile<S>& z : zeilen) {
        if (z.art != Art::JaNein && z.art != Art::JaNeinOffen) continue;
        const bool ja = Antwort(z, satz) == 1;
        view.EnableFormItem(z.id, rw && !ja);
        for (int id : z.folgen) view.EnableFormItem(id, rw && ja);
    }
}

// A click on the "ja" (`ja`) or "nein" box of pair `z`: the answer into `satz` (none: only the
// boxes), the items that follow it enabled or disabled, a "nein" clears their texts. The caller
// marks the document modified.
template <class S>
void Klick(CSteuerFormView& view, const Zeile<S>& z, S* satz, bool ja) {
    const bool marked = ja ? view.ToggleJaNein(z.id, z.nein) : view.ToggleJaNein(z.nein, z.id);
    if (satz) satz->*std::get<unsigned short S::*>(z.glied) = CSteuerFormView::CheckState(marked, ja ? 1 : 16);
    // A pair whose both boxes are bound: once answered the "ja" box is what changes the answer.
    if (z.art == Art::JaNein) view.EnableFormItem(z.id, ja ? 0 : 1);
    for (int id : z.folgen) view.EnableFormItem(id, ja ? 1 : 0);
    if (!ja)
        for (int id : z.leeren) view.SetFormItemText(id, "");
}

// The pair of `zeilen` whose "ja" or "nein" box is `id`; none.
template <class S>
const Zeile<S>* Paar(const std::vector<Zeile<S>>& zeilen, int id) {
    for (const Zeile<S>& z : zeilen)
        if ((z.art == Art::JaNein || z.art == Art::JaNeinOffen) && (z.id == id || z.nein == id)) return &z;
    return nullptr;
}

// The mark of `zeilen` whose box is `id` and that items follow; none.
template <class S>
const Zeile<S>* Marke(const std::vector<Zeile<S>>& zeilen, int id) {
    for (const Zeile<S>& z : zeilen)
        if (z.art == Art::Ja && z.id == id && !z.folgen.empty()) return &z;
    return nullptr;
}

// The enabled states of the items that follow the marks among `zeilen`, by the marks stored in
// `satz` (`rw`: the form can be written).
template <class S>
void FreigebenMarken(CNFormBase& view, const std::vector<Zeile<S>>& zeilen, const S& satz, bool rw) {
    for (const Zeile<S>& z : zeilen)
        if (z.art == Art::Ja)
            for (int id : z.folgen) view.EnableFormItem(id, rw && Antwort(z, satz) != 0);
}

// A click on the box of mark `z`: the items that follow it can be used with the mark and lose
// their texts without it. The caller checks that the form can be written and marks the document
// modified.
template <class S>
void MarkeKlick(CNFormBase& view, const Zeile<S>& z) {
    const bool an = view.GetFormItemCheck(z.id) != 0;
    for (int id : z.folgen) view.EnableFormItem(id, an);
    if (!an)
        for (int id : z.leeren) view.SetFormItemText(id, "");
}

}  // namespace anlage
