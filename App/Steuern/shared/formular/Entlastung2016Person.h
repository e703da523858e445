// The acquirer's answers on the relief annex from 7/2016 that both modules' forms give alike: the
// option of full relief, the threshold of 26 million euros with the date and value of the
// earlier acquisitions counted in (§ 13a Abs. 1 Satz 2 ErbStG), the fade-out (§ 13c ErbStG) and
// the deduction amount with its date. The items have the same ids on both forms; the person
// record differs (the heir, the recipient of a gift) and names the threshold's value its own way.
// The module traits type states the contract PersonTraits below.
#pragma once
#include <initializer_list>
#include <vector>

#include "AnlageTraits.h"
#include "Anlagezeilen.h"
#include "Entlastung2016Felder.h"

namespace entlastung2016 {

// What the person's part of a module's traits type `T` gives:
//   using Person = ...;                                  the record holding the answers
//   using Ids = FormIds::<form>::Ids;                    the generated names of the form's items
//   static constexpr double Person::*kSchwellenwertWert;   the earlier acquisitions' value
//   static constexpr int kAbzugsbetrag, kAbzugsbetragNein;   the deduction amount's "ja" and
//                                                        "nein" boxes (the forms name them each
//                                                        their own way); no "nein" box (0): the
//                                                        page repeats a pair asked elsewhere on
//                                                        the form as its "ja" box alone
template <class T>
concept PersonTraits = requires {
    typename T::Person;
    requires anlage::FormNamen<typename T::Ids>;
    requires anlage::Konstante<decltype(T::kSchwellenwertWert), double T::Person::*>;
    requires anlage::Konstante<decltype(T::kAbzugsbetrag), int>;
    requires anlage::Konstante<decltype(T::kAbzugsbetragNein), int>;
};

// The option, the threshold with its date and value, and the fade-out.
template <PersonTraits T>
const std::vector<anlage::Zeile<typename T::Person>>& SchwellenwertZeilen() {
    using P = typename T::Person;
    using anlage::Art;
    static const std::vector<anlage::Zeile<P>> zeilen = {
        {Art::Mark, T::Ids::Optionsverschonung, &P::m_P13abOptionsverschonung},
        {Art::Mark,
         T::Ids::Schwellenwert,
         &P::m_P13abSchwellenwert,
         0,
         {T::Ids::SchwellenwertDatum, T::Ids::SchwellenwertWert},
         {T::Ids::SchwellenwertDatum, T::Ids::SchwellenwertWert}},
        {Art::Mark, T::Ids::Abschmelzung, &P::m_P13cAbschmelzung},
        {Art::Datum, T::Ids::SchwellenwertDatum, &P::m_P13abSchwellenwertDatum},
        {Art::Betrag, T::Ids::SchwellenwertWert, T::kSchwellenwertWert},
    };
    return zeilen;
}

// The deduction amount claimed before, asked "ja" / "nein", followed by the date it was granted.
// The older annex had only the "ja" box, its clear box stored as 0: an entry of those versions
// shows 0 as "nein", an entry made since shows neither box until the user answers.
template <PersonTraits T>
const std::vector<anlage::Zeile<typename T::Person>>& AbzugZeilen() {
    using P = typename T::Person;
    using anlage::Art;
    static const std::vector<anlage::Zeile<P>> zeilen = {
        T::kAbzugsbetragNein ? Bindung::JaNein<P>(T::kAbzugsbetrag, T::kAbzugsbetragNein, &P::m_P13abAbzugsbetrag, CTJaNein::NullIstNein)
                                   .Folgen({T::Ids::AbzugsbetragDatum}, {T::Ids::AbzugsbetragDatum})
                             : anlage::Zeile<P>{Art::Mark,
                                                T::kAbzugsbetrag,
                                                &P::m_P13abAbzugsbetrag,
                                                0,
                                                {T::Ids::AbzugsbetragDatum},
                                                {T::Ids::AbzugsbetragDatum}},
        {Art::Datum, T::Ids::AbzugsbetragDatum, &P::m_P13abAbzugsbetragDatum},
    };
    return zeilen;
}

// The sale within the holding period as the 2016 annexes ask it ("ja" box `ja`, "nein" box
// `nein`), read as the deduction amount's pair is: the older annex's 0 is "nein".
template <class P>
anlage::Zeile<P> VeraeussertZeile(int ja, int nein, std::vector<int> folgen, std::vector<int> leeren) {
    return Bindung::JaNein<P>(ja, nein, &P::m_P13abVeraeussert, CTJaNein::NullIstNein).Folgen(std::move(folgen), std::move(leeren));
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
