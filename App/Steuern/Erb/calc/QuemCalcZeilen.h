// Line building of the relief stages: list lines of a detail list and sub-lines under the
// current parent line, with amounts in the value cells 1 to 4 after the text. An append to a list
// the document does not have is left out; the computation goes on.
#pragma once
#include <string>
#include <vector>

#include "ERBSNKBBW1.h"
#include "ERBSNKErwerber.h"
#include "QuemCalcLauf.h"
#include "dervint/StrmFmt.h"

namespace quemcalc {

// An amount as the sheet writes it (no decimals).
inline std::string Betrag(double betrag) { return StrmFmt(betrag, 1, 0); }

// The cells 1 to n of a line whose only value is `betrag` in cell n.
inline std::vector<std::string> InZelle(int n, double betrag) {
    std::vector<std::string> z(static_cast<size_t>(n > 0 ? n - 1 : 0), std::string());
    z.push_back(Betrag(betrag));
    return z;
}

// A line appended to `liste` (nothing when the list is missing); it becomes the document's line
// cursor.
TLineWithFormatter* ListenZeile(CQuemCalcDocument& d, TDataList* liste, const std::string& text, const std::vector<std::string>& zellen,
                                const char* format);
// A list line of the detail list m_Details.
inline TLineWithFormatter* DetailZeile(CQuemCalcDocument& d, const std::string& text, const std::vector<std::string>& zellen,
                                       const char* format) {
    return ListenZeile(d, d.m_pDetails, text, zellen, format);
}
// A sub-line under the document's parent line m_pKopfzeile (a list line of m_Details when
// there is no parent line yet).
TLineWithFormatter* UnterZeile(CQuemCalcDocument& d, const std::string& text, const std::vector<std::string>& zellen,
                               const char* format = "Standard");

// The record a single reference names, held until the hold ends; none when the reference is
// empty. A record that cannot be read is never taken for an empty reference: it marks the run as
// failed (no result is presented from it) and also gives none.
template <class R, class Base>
kordavel::Hold<R, kordavel::RecordRef<R, Base>> Halte(CQuemCalcDocument& d, kordavel::RecordRef<R, Base>& ref) {
    R* rec = nullptr;
    const int rc = ref.GetReferenz(rec);
    if (rc != 0) {
        d.Lesefehler(rc);
        return {&ref, benvar::Status::Error(rc, "Ein Datensatz konnte nicht gelesen werden.")};
    }
    return {&ref, rec};
}

// The first record of a set, held; none when the set is empty. A read error marks the run as
// failed and gives none.
template <class R, class SetT>
kordavel::Hold<R, SetT> HalteErstes(CQuemCalcDocument& d, SetT& set) {
    R* rec = nullptr;
    const int rc = set.Get(rec, 0);
    if (rc == kMapSetEnde) return {&set, nullptr};
    if (rc != 0) {
        d.Lesefehler(rc);
        return {&set, benvar::Status::Error(rc, "Ein Datensatz konnte nicht gelesen werden.")};
    }
    return {&set, rec};
}

// The estate item a valuation record names, held, or none (see Halte).
template <class Rec>
auto ItemDes(CQuemCalcDocument& d, Rec& rec) {
    return Halte(d, rec.m_odERBVermoegensgegenstand);
}

// The acquirer's entry in the head record of a separate determination: the first whose name and
// first name are the acquirer's; later entries are not looked at. `fn(entry)` is called for it.
template <class Fn>
void MitEintrag(const Laufeingabe& ein, Hinweissenke& senke, ERBSNKBBW1* kopf, Fn fn) {
    if (!kopf) return;
    bool gefunden = false;
    senke.Walk<ERBSNKErwerber>(kopf->m_objSetERBSNKErwerber, [&](ERBSNKErwerber& w) {
        if (gefunden || w.m_Name != ein.erbe->m_Name || w.m_Vorname != ein.erbe->m_Vorname) return;
        gefunden = true;
        fn(w);
    });
}

}  // namespace quemcalc
