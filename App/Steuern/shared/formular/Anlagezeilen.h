// The binding rows of an annex page over one record of the shared or a module's own classes: the
// rows are the dialogs' binding rows (CTBindung), written as {Art::Betrag, id, &S::m_Wert} (a
// wrong member does not compile). A yes/no pair or a mark names the items its answer enables and
// the texts a "nein" clears; the exchange, the clicks and the enabled states of both modules'
// annexes come from the same rows, and the pair's stored word from Bindung::JaNeinWort alone.
#pragma once
#include <algorithm>
#include <vector>

#include "SteuerFormBasis.h"
#include "benvar/JaNein.h"
#include "dervint/Bindung.h"

namespace anlage {

// Text, Betrag, Datum, Prozent; Integer (a number), Anzahl (a count in an amount member: no
// decimals when whole); Mark (a mark that stores 1: the items that follow it can be used only with
// the mark); JaNein (both boxes bound; unanswered, only "ja" can be clicked, once answered "nein"
// and the items that follow the answer can); JaNeinOffen (the "nein" box also stands for not
// answered: only "ja" is taken back, and the items that follow can be clicked only after a "ja").
using Art = CTBindArt;
template <class S>
using Zeile = CTBindung<S>;

// Shows (load) or takes (save) the rows' members of `satz`, whatever the items' enabled state.
template <class S>
void Tausche(CDataExchange* pDX, CNFormView& view, const std::vector<Zeile<S>>& zeilen, S& satz) {
    for (const Zeile<S>& z : zeilen) z.austausch(pDX, &view, view.GetFormData(), satz);
}

// The items that follow the answer "ja" of the pair whose "ja" box is `frage`.
struct Folge {
    int frage;
    std::vector<int> ids;
};

// As Tausche, but a follow-up (the rows `ids` of a Folge) only while its question is answered
// "ja" (stored so when the page is shown, ticked so when it is taken back; a follow-up of a
// follow-up not shown is not shown either): a follow-up of a question not answered "ja" is
// neither shown, so not printed, nor taken back, and what is stored of it stays as it is.
template <class S>
void TauscheMitFolgen(CDataExchange* pDX, CNFormView& view, const std::vector<Zeile<S>>& zeilen, S& satz,
                      const std::vector<Folge>& folgen) {
    const bool laden = !pDX->m_bSaveAndValidate;
    auto ja = [&](int frage) {
        for (const Zeile<S>& z : zeilen)
            if (z.id == frage && z.IstPaar())
                return laden ? Bindung::Marken(z.WortIn(satz), z.Antwort(satz)).ja : view.GetFormItemCheck(frage) == 1;
        return true;
    };
    std::vector<int> aus;
    auto ist = [&aus](int id) { return std::find(aus.begin(), aus.end(), id) != aus.end(); };
    for (const Folge& f : folgen)
        if (ist(f.frage) || !ja(f.frage)) aus.insert(aus.end(), f.ids.begin(), f.ids.end());
    for (const Zeile<S>& z : zeilen) {
        if (!ist(z.id)) {
            z.austausch(pDX, &view, view.GetFormData(), satz);
        } else if (laden && z.IstPaar()) {
            view.SetFormItemCheck(z.id, 0);
            view.SetFormItemCheck(z.nein, 0);
        } else if (laden) {
            view.SetFormItemText(z.id, "");
        }
    }
}

// The enabled states of the pairs among `zeilen` by the answers in `satz` (`rw`: the form can
// be written): the states a click on the stored answer leaves, so that a stored "nein" keeps
// the items that follow "ja" closed, as the click on "nein" closed them.
template <class S>
void Freigeben(CNFormBase& view, const std::vector<Zeile<S>>& zeilen, const S& satz, bool rw) {
    for (const Zeile<S>& z : zeilen) {
        if (!z.IstPaar()) continue;
        const bool ja = Bindung::Marken(z.WortIn(satz), z.Antwort(satz)).ja;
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
    if (satz) z.SetzeAntwort(*satz, Bindung::KlickWort(z.WortIn(*satz), ja, marked, z.Antwort(*satz)));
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
        if (z.IstPaar() && (z.id == id || z.nein == id)) return &z;
    return nullptr;
}

// The mark of `zeilen` whose box is `id` and that items follow; none.
template <class S>
const Zeile<S>* Marke(const std::vector<Zeile<S>>& zeilen, int id) {
    for (const Zeile<S>& z : zeilen)
        if (z.art == Art::Mark && z.id == id && !z.folgen.empty()) return &z;
    return nullptr;
}

// Whether the mark row `z` is ticked in `satz`, read as a single box is read everywhere (only a
// stored 1 is ticked, as the box shows it; a 16 or a damaged word opens nothing).
template <class S>
bool Markiert(const Zeile<S>& z, const S& satz) {
    return benvar::JaNein::Lies(benvar::JaNein::Lesart::Mark, z.Antwort(satz)) == benvar::JaNein::Antwort::Ja;
}

// The enabled states of the items that follow the marks among `zeilen`, by the marks stored in
// `satz` (`rw`: the form can be written).
template <class S>
void FreigebenMarken(CNFormBase& view, const std::vector<Zeile<S>>& zeilen, const S& satz, bool rw) {
    for (const Zeile<S>& z : zeilen)
        if (z.art == Art::Mark)
            for (int id : z.folgen) view.EnableFormItem(id, rw && Markiert(z, satz));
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
