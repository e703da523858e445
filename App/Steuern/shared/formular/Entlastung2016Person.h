// The acquirer's answers on the relief annex from 7/2016 that both modules' forms give alike: the
// option of full relief, the threshold of 26 million euros with the date and value of the
// earlier acquisitions counted in (§ 13a Abs. 1 Satz 2 ErbStG), the fade-out (§ 13c ErbStG) and
// the deduction amount with its date. The items have the same ids on both forms; the person
// record differs (the heir, the recipient of a gift) and names the threshold's value its own way.
// The module traits type names:
//   using Person = ...;                                  the record holding the answers
//   static constexpr double Person::*kSchwellenwertWert;   the earlier acquisitions' value
#pragma once
#include <initializer_list>
#include <vector>

#include "Anlagezeilen.h"
#include "Entlastung2016Felder.h"

namespace entlastung2016 {

inline constexpr int kOptionsverschonung = 20743, kAbschmelzung = 23436;

// The option, the threshold with its date and value, and the fade-out.
template <class T>
const std::vector<anlage::Zeile<typename T::Person>>& SchwellenwertZeilen() {
    using P = typename T::Person;
    using anlage::Art;
    static const std::vector<anlage::Zeile<P>> zeilen = {
        {Art::Mark, kOptionsverschonung, &P::m_P13abOptionsverschonung},
        {Art::Mark,
         kSchwellenwert,
         &P::m_P13abSchwellenwert,
         0,
         {kSchwellenwertDatum, kSchwellenwertWert},
         {kSchwellenwertDatum, kSchwellenwertWert}},
        {Art::Mark, kAbschmelzung, &P::m_P13cAbschmelzung},
        {Art::Datum, kSchwellenwertDatum, &P::m_P13abSchwellenwertDatum},
        {Art::Betrag, kSchwellenwertWert, T::kSchwellenwertWert},
    };
    return zeilen;
}

// The deduction amount's mark, followed by the date it was granted.
template <class T>
const std::vector<anlage::Zeile<typename T::Person>>& AbzugZeilen() {
    using P = typename T::Person;
    using anlage::Art;
    static const std::vector<anlage::Zeile<P>> zeilen = {
        {Art::Mark, kAbzugsbetrag, &P::m_P13abAbzugsbetrag, 0, {kAbzugsbetragDatum}, {kAbzugsbetragDatum}},
        {Art::Datum, kAbzugsbetragDatum, &P::m_P13abAbzugsbetragDatum},
    };
    return zeilen;
}

// The rows of `teile` one after the other: a page's table from the shared and the module's own
// parts.
template <class P>
std::vector<anlage::Zeile<P>> Zusammen(std::initializer_list<const std::vector<anlage::Zeile<P>>*> teile) {
    std::vector<anlage::Zeile<P>> alle;
    for (const auto* teil : teile) alle.insert(alle.end(), teil->begin(), teil->end());
    return alle;
}

}  // namespace entlastung2016
