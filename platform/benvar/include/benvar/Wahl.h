// A choice stored in one word (the radio group of a form): the word exactly as files hold it, of a
// type of its own that names its values (E, a code enum with its values listed in WahlWerte<E>).
// It neither converts to a number nor compares, so a raw read does not compile: it is read
// through wahl::Lies (db/engine/Wahl.h), which names a word that is none of the values as
// damaged instead of taking it for one of them; the form layer ticks the radio of its word.
#pragma once
#include <type_traits>

// The only places that handle the word itself: the one reading (db/engine/Wahl.h) and the form
// layer's radios (platform/dervint/include/dervint/Bindung.h).
namespace wahl::detail {
struct Wortzugang;
}
struct CTWahlZugang;
struct KvPruefWort;

namespace benvar {

// The values of a choice's code enum E, listed beside the enum: `static constexpr E kWerte[]`.
template <class E>
struct WahlWerte;

template <class T, class E>
class Gewaehlt {
public:
    using Wort = T;
    using Wert = E;

    constexpr Gewaehlt() = default;
    constexpr void Setze(E e) { m_Wort = static_cast<T>(e); }
    // A word as a file holds it, taken over unread (a copy, a test's damaged file).
    constexpr void SetzeGespeichertesWort(T wort) { m_Wort = wort; }

private:
    friend struct ::wahl::detail::Wortzugang;
    friend struct ::CTWahlZugang;
    friend struct ::KvPruefWort;
    T m_Wort{};
};

template <class M>
struct IstGewaehlt : std::false_type {};
template <class T, class E>
struct IstGewaehlt<Gewaehlt<T, E>> : std::true_type {};
template <class M>
inline constexpr bool kIstGewaehlt = IstGewaehlt<std::remove_cv_t<M>>::value;

// A stored word whose words are not its values: which word stands for an answer depends on more
// than the answer (the stand of the record that holds it), so only the reader and writer declared
// beside its record handle it. A radio, a form row or the exchange of a record's members by its
// layout, which all write a value as its raw word, would write an older record's words into a new
// one. False unless the word's codes say otherwise (a specialisation beside them, over the code
// enum: db/engine/GespeicherteCodes.h); a stored choice (Gewaehlt) is such a word when its code
// enum is, and so is an array of such words.
template <class T>
struct NurUeberEigeneLeser : std::false_type {};
template <class T, class E>
struct NurUeberEigeneLeser<Gewaehlt<T, E>> : NurUeberEigeneLeser<E> {};
template <class M>
inline constexpr bool kNurUeberEigeneLeser = NurUeberEigeneLeser<std::remove_cv_t<std::remove_all_extents_t<M>>>::value;

}  // namespace benvar
