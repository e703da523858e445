// The word a yes/no pair stores (written to disk: the values never change): 1 yes, 16 no, 0 not
// answered; a pair whose two boxes are each a bit may hold 17 (both ticked). Defined once, at the
// bottom layer: the record library names it among its stored codes and declares with each
// answer field how its words are read (db/engine/Antwort.h); the form layer reads and writes the
// word from two boxes.
#pragma once
#include <type_traits>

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
// What a stored word is asked with on its form: a yes/no pair or a single check box.
enum class Frage { Paar, Mark };

// Whether the record `satz` holds its words as the versions that wrote "nein" as 0 stored them.
// A record whose fields were once written so stores the stand of its answers, m_nAntwortStand
// (db/engine/Antwort.h): 0 in the records of those versions, which stored no such member, 1 in a
// record made since, where 0 is no answer. A record without a stand keeps the reading its
// fields declare.
template <class R>
constexpr bool NullIstNeinIn(const R& satz) {
    if constexpr (requires { satz.m_nAntwortStand; })
        return satz.m_nAntwortStand == 0;
    else
        return true;
}

}  // namespace benvar::JaNein

// The only places that handle a stored answer's word itself: the one reading of the record
// library (db/engine/Antwort.h) and the form layer, which shows the word in its boxes and takes
// it back. Tests that look at the word a form stored use their own access
// (tests/support/GespeichertesWort.h).
namespace antwort::detail {
struct Wortzugang;
}
struct CTJaNeinZugang;
struct KvPruefWort;

namespace benvar::JaNein {

// A stored answer: the word exactly as files hold it (a record keeps its layout and its files
// read and write byte for byte as before), of a type of its own. It neither converts to a number
// or to bool nor compares, so a raw read does not compile; it is read through its field's
// declared reading (db/engine/Antwort.h), and its kind, pair or single mark, is what a form row
// over it asks. Writers set it by name.
template <class T, Frage F>
class Gespeichert {
public:
    using Wort = T;
    static constexpr Frage kFrage = F;

    constexpr Gespeichert() = default;

    // "ja": a pair's yes, a ticked mark.
    constexpr void SetzeJa() { m_Wort = static_cast<T>(Ja); }
    // "nein": a pair's no (16), a cleared mark (0).
    constexpr void SetzeNein() { m_Wort = static_cast<T>(F == Frage::Mark ? 0 : Nein); }
    // Not answered (0; a mark: cleared).
    constexpr void SetzeOffen() { m_Wort = 0; }
    // "nein" as the forms of a field read NullIstNein store it: 0.
    constexpr void SetzeNullNein() requires(F == Frage::Paar) { m_Wort = 0; }
    // A question whose older forms stored "nein" as 0, not yet answered in a new record.
    constexpr void SetzeNochOffen() requires(F == Frage::Paar) { m_Wort = static_cast<T>(kNochOffen); }
    constexpr void Setze(Antwort a) {
        if (a == Antwort::Ja)
            SetzeJa();
        else if (a == Antwort::Nein)
            SetzeNein();
        else
            SetzeOffen();
    }
    // A word as a file holds it, taken over unread (a copy between records, a file of an older
    // version rebuilt): whatever it says is read later through the field's reading.
    constexpr void SetzeGespeichertesWort(T wort) { m_Wort = wort; }

private:
    friend struct ::antwort::detail::Wortzugang;
    friend struct ::CTJaNeinZugang;
    friend struct ::KvPruefWort;
    T m_Wort{};
};

using Paar16 = Gespeichert<unsigned short, Frage::Paar>;
using Paar32 = Gespeichert<int, Frage::Paar>;
using Mark16 = Gespeichert<unsigned short, Frage::Mark>;
using Mark32 = Gespeichert<int, Frage::Mark>;
static_assert(sizeof(Paar16) == sizeof(unsigned short) && std::is_standard_layout_v<Paar16>);
static_assert(sizeof(Paar32) == sizeof(int) && std::is_standard_layout_v<Paar32>);
static_assert(sizeof(Mark16) == sizeof(unsigned short) && std::is_standard_layout_v<Mark16>);
static_assert(sizeof(Mark32) == sizeof(int) && std::is_standard_layout_v<Mark32>);

template <class M>
struct IstGespeichert : std::false_type {};
template <class T, Frage F>
struct IstGespeichert<Gespeichert<T, F>> : std::true_type {};
template <class M>
inline constexpr bool kIstGespeichert = IstGespeichert<std::remove_cv_t<M>>::value;
}  // namespace benvar::JaNein
