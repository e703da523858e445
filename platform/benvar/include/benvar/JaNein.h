// The word a yes/no pair stores (written to disk: the values never change): 1 yes, 16 no, 0 not
// answered; a pair whose two boxes are each a bit may hold 17 (both ticked). Defined once, at the
// bottom layer: the record library names it among its stored codes and declares with each
// answer field how its words are read (db/engine/Antwort.h); the form layer reads and writes the
// word from two boxes.
#pragma once

namespace benvar::JaNein {
enum Code : int {
    Ja = 1,
    Nein = 16,
};

// What a stored word says.
enum class Antwort { Offen, Ja, Nein };

// How a field's stored words say their answer. Files written so far keep their meaning: the
// reading is declared per field, from the words its forms have ever written there.
enum class Lesart {
    // 1 ja, 16 nein, 0 not answered. Any other word (17: both boxes of a pair ticked, or a word
    // no form writes) answers nothing and is read as not answered.
    Wort,
    // Forms that wrote "nein" as 0 (a ticked "ja" as 1); later forms write 16 for "nein" into the
    // same field. 0 and 16 are "nein", 1 "ja"; any other word is not answered.
    NullIstNein,
    // A single check box, stored 1 when ticked. Any other word is not ticked: 0 cleared, 16 the
    // "nein" of files from versions that asked a pair there, and a damaged word ticks nothing
    // either, on the form and in the computation alike. It has no open state.
    Mark,
};

// The answer the stored `wort` gives under `lesart`.
constexpr Antwort Lies(Lesart lesart, int wort) {
    if (lesart == Lesart::Mark) return wort == Ja ? Antwort::Ja : Antwort::Nein;
    if (wort == Ja) return Antwort::Ja;
    if (wort == Nein) return Antwort::Nein;
    if (wort == 0) return lesart == Lesart::NullIstNein ? Antwort::Nein : Antwort::Offen;
    return Antwort::Offen;
}

// The word a new record stores in a question whose older forms wrote "nein" as 0: not answered
// (read so by every reading), so that a record nobody has shown yet does not say "nein".
constexpr int kNochOffen = 256;
}  // namespace benvar::JaNein
