// The declared answer fields of a record as a list the tests walk: each field's name, how its
// words are read, a way to store a word as a file holds it, and its declared reading. The list is
// made from the record's declaration (its ..._ANTWORTEN list, the one every reader uses), so a
// field declared later is in every table built from it. And the words older files hold, with
// what each reading gives for them.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "Antwort.h"
#include "GespeichertesWort.h"
#include "benvar/JaNein.h"
#include "engine/Wahl.h"

namespace antwortzeilen {

using benvar::JaNein::Antwort;
using benvar::JaNein::Lesart;

// One declared field of the record R.
template <class R>
struct Feld {
    std::string name;  // "Satz::m_Glied"
    Lesart lesart;
    void (*setze)(R&, int);     // stores a word as a file holds it
    int (*wort)(const R&);      // the stored word
    Antwort (*lies)(const R&);  // the declared reading
    // How the field reads its words in the record: its declared reading, but a field declared
    // NullIstNein reads as a plain pair in a record made now (antwort::LesartIn).
    Lesart (*lesartIn)(const R&);
};

namespace detail {
// The stored word, whatever type the member holds it in (a plain number or a stored answer); of
// an answer array (one answer per column of a form) every element alike, read at the first.
template <class M>
void SetzeWort(M& m, int wort) {
    if constexpr (std::is_array_v<M>) {
        for (auto& e : m) SetzeWort(e, wort);
    } else if constexpr (std::is_integral_v<M>) {
        m = static_cast<M>(wort);
    } else {
        kvtest::Setze(m, wort);
    }
}
template <class M>
int WortVon(const M& m) {
    if constexpr (std::is_array_v<M>)
        return WortVon(m[0]);
    else if constexpr (std::is_integral_v<M>)
        return static_cast<int>(m);
    else
        return kvtest::Wort(m);
}
template <auto G, class R>
void Setze(R& satz, int wort) {
    SetzeWort(satz.*G, wort);
}
template <auto G, class R>
int Wort(const R& satz) {
    return WortVon(satz.*G);
}
template <auto G, class R>
Lesart LesartIn(const R& satz) {
    return antwort::LesartIn<G>(satz);
}
template <auto G, class R>
Antwort Lies(const R& satz) {
    if constexpr (std::is_array_v<std::remove_cvref_t<decltype(satz.*G)>>)
        return antwort::Lies<G>(satz, 0);
    else
        return antwort::Lies<G>(satz);
}
}  // namespace detail

}  // namespace antwortzeilen

#define KV_ANTWORTZEILE_(K, glied, lesart, ohne)                        \
    antwortzeilen::Feld<K>{#K "::" #glied,                              \
                           benvar::JaNein::Lesart::lesart,              \
                           &antwortzeilen::detail::Setze<&K::glied, K>, \
                           &antwortzeilen::detail::Wort<&K::glied, K>,  \
                           &antwortzeilen::detail::Lies<&K::glied, K>,  \
                           &antwortzeilen::detail::LesartIn<&K::glied, K>},
// Every field the declaration list LISTE (the record's ..._ANTWORTEN) declares for the record K.
#define KV_ANTWORTZEILEN(K, LISTE) \
    std::vector<antwortzeilen::Feld<K>> { LISTE(KV_ANTWORTZEILE_, K) }

namespace antwortzeilen {

// Words that files hold in answer fields: the form's 0, 1, 16; 17 (both boxes of a pair), 256
// (a new question not shown yet); words no form writes (2, 257, 0x7fff, and -1 and 0x8000 as
// a short word holds them).
inline const std::vector<int>& AlteWorte() {
    static const std::vector<int> worte{0, 1, 16, 17, 256, 2, 257, -1, 0x7fff, 0x8000, 0xffff};
    return worte;
}

// What a stored word says under each reading (pair, pair whose older forms wrote "nein" as 0,
// single box), worked from the words the forms have written: 1 "ja", 16 "nein", 0 open (or "nein"
// where it was the older forms' "nein"); a single box is ticked by 1 only and has no open state;
// any other word (17 of both boxes of a pair, 256 of a question not shown yet, damage) answers
// nothing.
struct WortLesung {
    int wort;
    Antwort paar, nullIstNein, mark;
};
inline constexpr WortLesung kWortLesungen[] = {
    {0, Antwort::Offen, Antwort::Nein, Antwort::Nein},
    {1, Antwort::Ja, Antwort::Ja, Antwort::Ja},
    {16, Antwort::Nein, Antwort::Nein, Antwort::Nein},
};
inline constexpr WortLesung kAndereWorte{-1, Antwort::Offen, Antwort::Offen, Antwort::Nein};

inline Antwort Erwartet(Lesart lesart, int wort) {
    WortLesung l = kAndereWorte;
    for (const WortLesung& w : kWortLesungen)
        if (w.wort == wort) l = w;
    return lesart == Lesart::Mark ? l.mark : lesart == Lesart::NullIstNein ? l.nullIstNein : l.paar;
}

// Every declared field of `satz` with every old word: the declared reading gives what the table
// above says (as the field holds the word: -1 in a short word is 0xffff).
template <class R>
void PruefeWorte(const std::vector<Feld<R>>& felder, R& satz) {
    for (const Feld<R>& f : felder)
        for (int wort : AlteWorte()) {
            f.setze(satz, wort);
            const int gehalten = f.wort(satz);
            EXPECT_EQ(f.lies(satz), Erwartet(f.lesartIn(satz), gehalten))
                << f.name << ", Wort " << wort << " (gehalten " << gehalten << ")";
            f.setze(satz, 0);
        }
}

// A stored choice (benvar::Gewaehlt) as rows of the tables, read through its one reading
// (wahl::Lies): two of its values asked by two radios as a pair, `Ja` its "ja" and `Nein` its
// "nein" (the table's words 1 and 16 store them, 0 the choice's open word); any other word is
// stored as a file holds it and, naming neither value, answers nothing.
template <class R, auto G, auto Ja, auto Nein>
Feld<R> WahlPaar(const std::string& name) {
    return Feld<R>{name,
                   Lesart::Wort,
                   [](R& r, int w) {
                       if (w == benvar::JaNein::Ja)
                           (r.*G).Setze(Ja);
                       else if (w == benvar::JaNein::Nein)
                           (r.*G).Setze(Nein);
                       else
                           kvtest::Setze(r.*G, w);
                   },
                   [](const R& r) { return kvtest::Wort(r.*G); },
                   [](const R& r) {
                       const auto v = wahl::Lies(r.*G);
                       return v == Ja ? Antwort::Ja : v == Nein ? Antwort::Nein : Antwort::Offen;
                   },
                   [](const R&) { return Lesart::Wort; }};
}
// One box of a choice whose values are the combinations of its boxes (each box a bit): a mark,
// ticked where the value read holds the box's bit; the table's word 1 stores the box alone, any
// other word as a file holds it (a damaged word ticks no box).
template <class R, auto G, auto Box>
Feld<R> WahlKaestchen(const std::string& name) {
    return Feld<R>{name,
                   Lesart::Mark,
                   [](R& r, int w) {
                       if (w == benvar::JaNein::Ja)
                           (r.*G).Setze(Box);
                       else
                           kvtest::Setze(r.*G, w);
                   },
                   [](const R& r) { return kvtest::Wort(r.*G); },
                   [](const R& r) {
                       const auto v = wahl::Lies(r.*G);
                       return v && (static_cast<int>(*v) & static_cast<int>(Box)) != 0 ? Antwort::Ja : Antwort::Nein;
                   },
                   [](const R&) { return Lesart::Mark; }};
}

}  // namespace antwortzeilen
