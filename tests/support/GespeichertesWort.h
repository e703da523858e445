// What a test sees of a stored answer's word: the word a form or a writer left there, and an
// old or damaged word planted to see how it is read. The program itself reads an answer only
// through its declaration (db/engine/Antwort.h) and sets it by name.
#pragma once
#include <type_traits>

#include "benvar/JaNein.h"
#include "benvar/Wahl.h"

struct KvPruefWort {
    template <class T, benvar::JaNein::Frage F>
    static int Wort(const benvar::JaNein::Gespeichert<T, F>& g) {
        return static_cast<int>(g.m_Wort);
    }
    template <class T, class E>
    static int Wort(const benvar::Gewaehlt<T, E>& g) {
        return static_cast<int>(g.m_Wort);
    }
};

namespace kvtest {
// The stored word of `g`.
template <class T, benvar::JaNein::Frage F>
int Wort(const benvar::JaNein::Gespeichert<T, F>& g) {
    return KvPruefWort::Wort(g);
}
// An answer holding `wort` as a file would.
template <class G>
G MitWort(int wort) {
    G g;
    g.SetzeGespeichertesWort(static_cast<typename G::Wort>(wort));
    return g;
}
}  // namespace kvtest

namespace kvtest {
// Plants the word `wort` in the answer `g` (an old or damaged word, or a form's word set up).
template <class T, benvar::JaNein::Frage F>
void Setze(benvar::JaNein::Gespeichert<T, F>& g, int wort) {
    g.SetzeGespeichertesWort(static_cast<T>(wort));
}
// ... and a plain number beside it (a chain of assignments in a case's setup).
template <class T>
requires std::is_arithmetic_v<T>
void Setze(T& zahl, int wert) { zahl = static_cast<T>(wert); }
}  // namespace kvtest

namespace kvtest {
// The stored word of a choice (benvar::Gewaehlt), and a word planted in it.
template <class T, class E>
int Wort(const benvar::Gewaehlt<T, E>& g) {
    return KvPruefWort::Wort(g);
}
template <class T, class E>
void Setze(benvar::Gewaehlt<T, E>& g, int wort) {
    g.SetzeGespeichertesWort(static_cast<T>(wort));
}
}  // namespace kvtest
