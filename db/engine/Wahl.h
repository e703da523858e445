// The one reading of a choice stored in one word (benvar::Gewaehlt): the value its word names,
// or none when the word is none of the choice's values (a damaged or foreign word), which every
// reader names as such and never reads as one of the values. Forms, computations, lists,
// printouts and jobs read a choice here.
//
//   if (auto art = wahl::Lies(kap.m_bTilgungsart)) ... *art == Tilgungsart::InEinerSumme ...
//   else ... name the entry as damaged ...
#pragma once
#include <optional>
#include <string>

#include "benvar/Wahl.h"

namespace wahl {

namespace detail {
struct Wortzugang {
    template <class T, class E>
    static constexpr int Wort(const benvar::Gewaehlt<T, E>& g) {
        return static_cast<int>(g.m_Wort);
    }
};
}  // namespace detail

// The value the stored word names; none when it names none of them.
template <class T, class E>
constexpr std::optional<E> Lies(const benvar::Gewaehlt<T, E>& g) {
    const int wort = detail::Wortzugang::Wort(g);
    for (E e : benvar::WahlWerte<E>::kWerte)
        if (static_cast<int>(e) == wort) return e;
    return std::nullopt;
}
// Whether the stored word names `e` (a damaged word names nothing).
template <class T, class E>
constexpr bool Ist(const benvar::Gewaehlt<T, E>& g, E e) {
    const std::optional<E> w = Lies(g);
    return w && *w == e;
}
// The value the stored word names, as its number, for a computation that compares numbers; `sonst`
// (no value) where the word names none of them. Such a word is named as damaged by the form and
// the declaration's check of stored choices, which make the result provisional.
template <class T, class E>
constexpr int Zahl(const benvar::Gewaehlt<T, E>& g, int sonst = 0) {
    const std::optional<E> w = Lies(g);
    return w ? static_cast<int>(*w) : sonst;
}
// For a choice whose values are single bits (a location: home 1, third country 2) and whose older
// words may combine them: whether the word carries the bit of `e`. A word that is no single value
// is still named as damaged by the checks of stored choices.
template <class T, class E>
constexpr bool MitBit(const benvar::Gewaehlt<T, E>& g, E e) {
    return (detail::Wortzugang::Wort(g) & static_cast<int>(e)) != 0;
}
// The stored word as a number, for the message that names a damaged word.
template <class T, class E>
std::string WortText(const benvar::Gewaehlt<T, E>& g) {
    return std::to_string(detail::Wortzugang::Wort(g));
}

}  // namespace wahl
