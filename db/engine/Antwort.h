// The one reading of a stored yes/no answer. A record declares each of its answer fields once,
// beside its member list, with how the field's words are read (benvar::JaNein::Lesart) and what
// an unanswered question counts as where the answer decides something (what its form shows for
// no answer). Everyone who acts on an answer (the computations, lists, printouts, menus, jobs and
// explanations) reads it here. The member is a stored answer (benvar::JaNein::Gespeichert,
// declared JN16/JN32 for a pair, MARK16/MARK32 for a single box in the member list): it does not
// convert to a number or to bool, so a raw read anywhere else does not compile; writers set it by
// name (SetzeJa, SetzeNein, SetzeOffen, Setze).
//
//   ERBNeu.h, the member list:
//       F(JN16, m_Verkauft, 3)
//       F(JN16, m_Testament, 4)
//   after the class:
//       #define ERBNeu_ANTWORTEN(A, K)
//           A(K, m_Verkauft, Wort, Nein)            /* 1 ja, 16 nein, 0 open = not sold */
//           A(K, m_Testament, NullIstNein, Nein)    /* older forms wrote "nein" as 0 */
//       KV_ANTWORTEN(ERBNeu, ERBNeu_ANTWORTEN)
//
//   a reader:
//       if (antwort::Ja<&ERBNeu::m_Verkauft>(satz)) ...           // "ja", or open counted as "ja"
//       switch (antwort::Lies<&ERBNeu::m_Verkauft>(satz)) ...     // ja, nein or open, to show
//       antwort::Text<&ERBNeu::m_Verkauft>(satz)                  // "ja", "nein" or ""
//
// A record with a field read NullIstNein carries the stand of its answers (m_nAntwortStand, see
// Stand below): 0 only for records stored by the versions that wrote "nein" as 0; a record made
// now reads 0 as not answered in every field.
//
// A member that is not declared does not compile with these functions.
#pragma once
#include <cstddef>
#include <type_traits>

#include "benvar/JaNein.h"

namespace antwort {

using Antwort = benvar::JaNein::Antwort;
using Lesart = benvar::JaNein::Lesart;

// What an unanswered question counts as where the answer decides something.
enum class Ohne { Nein, Ja };

// The stand of a record's answers, stored with the record in its member m_nAntwortStand. The
// versions that wrote "nein" as 0 into some fields stored no such member, so their records read
// 0 (kStandNullIstNein): there 0 is "nein" in those fields. A record made now stores
// kStandNullIstOffen: 0 is no answer in every field, and its forms write "nein" as 16. The stand
// goes with the record's other members wherever they go (a copy keeps the meaning of the words
// it copies).
enum Stand : int { kStandNullIstNein = 0, kStandNullIstOffen = 1 };

// The declaration of one answer field, made by KV_ANTWORTEN; undeclared members have none.
template <auto Glied>
struct Feld;

namespace detail {
template <class T>
struct Glied;
template <class R, class M>
struct Glied<M R::*> {
    using Satz = R;
    using Typ = M;
};
// The one reader of a stored answer's word.
struct Wortzugang {
    template <class T, benvar::JaNein::Frage F>
    static constexpr int Wort(const benvar::JaNein::Gespeichert<T, F>& g) {
        return static_cast<int>(g.m_Wort);
    }
};
template <class M>
constexpr int Wort(const M& m) {
    static_assert(benvar::JaNein::kIstGespeichert<M>, "an answer field is a stored answer (JN16, JN32, MARK16 in its member list)");
    return Wortzugang::Wort(m);
}
// A record that stores the stand of its answers.
template <class R>
concept MitStand = requires(const R& r) {
    r.m_nAntwortStand;
};
template <class M>
struct Element {
    using type = M;
};
template <class M, std::size_t N>
struct Element<M[N]> {
    using type = M;
};
template <class M, std::size_t N>
constexpr int Wort(const M (&m)[N], std::size_t i) {
    return i < N ? Wort(m[i]) : 0;
}
}  // namespace detail

// Whether the record `satz` was stored by the versions that wrote "nein" as 0 (its stand 0; a
// field read NullIstNein is declared only on a record that stores its stand).
template <class R>
constexpr bool NullIstNeinIn(const R& satz) {
    return benvar::JaNein::NullIstNeinIn(satz);
}

// The stand of its record from which the field `Glied` declared NullIstNein reads 0 as no
// answer: kStandNullIstOffen for the fields its record asked with an open start from then on. A
// question a record's forms came to ask only later (stored 0 by every form before, and so read
// "nein") names its record's later stand here; the records stored before it keep their 0.
template <auto Glied>
inline constexpr int kNullOffenAbStand = kStandNullIstOffen;

// How the field `Glied` of `satz` reads its words: its declared reading, but a field declared
// NullIstNein reads 0 as "nein" only in a record stored by the versions that wrote it so.
template <auto Glied>
constexpr Lesart LesartIn(const typename detail::Glied<decltype(Glied)>::Satz& satz) {
    constexpr Lesart l = Feld<Glied>::kLesart;
    if constexpr (l == Lesart::NullIstNein) {
        if constexpr (kNullOffenAbStand<Glied> == kStandNullIstOffen)
            return NullIstNeinIn(satz) ? l : Lesart::Wort;
        else
            return satz.m_nAntwortStand >= 0 && satz.m_nAntwortStand < kNullOffenAbStand<Glied> ? l : Lesart::Wort;
    } else {
        return l;
    }
}

// The answer the stored word of `satz` gives.
template <auto Glied>
Antwort Lies(const typename detail::Glied<decltype(Glied)>::Satz& satz) {
    return benvar::JaNein::Lies(LesartIn<Glied>(satz), detail::Wort(satz.*Glied));
}
// ... of the element `i` of an answer array.
template <auto Glied>
Antwort Lies(const typename detail::Glied<decltype(Glied)>::Satz& satz, std::size_t i) {
    return benvar::JaNein::Lies(LesartIn<Glied>(satz), detail::Wort(satz.*Glied, i));
}
// ... of one element `element` of the answer member `Glied` of `satz`, however its array is laid
// out (what the record machinery hands over by an E line's pattern).
template <auto Glied, class T, benvar::JaNein::Frage F>
Antwort LiesElement(const typename detail::Glied<decltype(Glied)>::Satz& satz, const benvar::JaNein::Gespeichert<T, F>& element) {
    return benvar::JaNein::Lies(LesartIn<Glied>(satz), detail::Wort(element));
}

// Whether the answer decides as "ja": a "ja", or no answer where the field counts none as "ja".
template <auto Glied>
constexpr bool Gilt(Antwort a) {
    return a == Antwort::Ja || (a == Antwort::Offen && Feld<Glied>::kOhne == Ohne::Ja);
}
template <auto Glied>
bool Ja(const typename detail::Glied<decltype(Glied)>::Satz& satz) {
    return Gilt<Glied>(Lies<Glied>(satz));
}
template <auto Glied>
bool Ja(const typename detail::Glied<decltype(Glied)>::Satz& satz, std::size_t i) {
    return Gilt<Glied>(Lies<Glied>(satz, i));
}
// Whether the question is answered at all.
template <auto Glied>
bool Beantwortet(const typename detail::Glied<decltype(Glied)>::Satz& satz) {
    return Lies<Glied>(satz) != Antwort::Offen;
}

// The answer as a list or printout shows it: "ja", "nein", or nothing when not answered.
constexpr const char* Text(Antwort a) { return a == Antwort::Ja ? "ja" : a == Antwort::Nein ? "nein" : ""; }
template <auto Glied>
const char* Text(const typename detail::Glied<decltype(Glied)>::Satz& satz) {
    return Text(Lies<Glied>(satz));
}

}  // namespace antwort

// The declaration and the member's type say the same: a single mark is read as a mark, a pair
// by one of the pair readings.
#define KV_ANTWORT_FELD_(Klasse, glied, lesart, ohne)                                                                     \
    template <>                                                                                                           \
    struct Feld<&Klasse::glied> {                                                                                         \
        static constexpr Lesart kLesart = Lesart::lesart;                                                                 \
        static constexpr Ohne kOhne = Ohne::ohne;                                                                         \
        static constexpr const char* kName = #Klasse "::" #glied;                                                         \
        using Typ = detail::Element<decltype(Klasse::glied)>::type;                                                       \
        static_assert(benvar::JaNein::kIstGespeichert<Typ>, #Klasse "::" #glied " is no stored answer");                  \
        static_assert((Typ::kFrage == benvar::JaNein::Frage::Mark) == (kLesart == Lesart::Mark),                          \
                      #Klasse "::" #glied ": a single mark is read as a mark, a pair by a pair reading");                 \
        static_assert(kLesart != Lesart::NullIstNein || detail::MitStand<Klasse>,                                         \
                      #Klasse "::" #glied ": a record whose older forms wrote \"nein\" as 0 stores its m_nAntwortStand"); \
    };

// Declares the answer fields of `Klasse` that `LISTE(A, K)` lists, each line A(K, member, Lesart,
// Ohne), beside the record's member list.
#define KV_ANTWORTEN(Klasse, LISTE) \
    namespace antwort {             \
    LISTE(KV_ANTWORT_FELD_, Klasse) \
    }
