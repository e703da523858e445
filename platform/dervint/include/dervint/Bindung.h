// A dialog's or a form page's data exchange as a table: one row per control (control id, member,
// kind, format, whether it must be filled in and when it is enabled; of a yes/no pair or a mark
// also the items its answer opens and the texts a "nein" clears) and one generic controller that
// runs the rows in both directions, all or nothing, and tells the form which ids it binds so that
// a form lacking one refuses to open. A dialog class holds only what the table cannot say (its
// commands and checks across fields); a form page's own drivers run the same rows.
#pragma once
#include <any>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "benvar/JaNein.h"
#include "benvar/Wahl.h"
#include "dervint/TDX.h"
#include "dervint/TDialog.h"
#include "odb/PtDate.h"
#include "odb/PtString.h"

// Anzahl: a count held in an amount member (no decimals when whole). JaNeinOffen: a yes/no pair
// whose "nein" box also stands for not answered (see CTJaNein::Offen).
enum class CTBindArt { Text, Betrag, Prozent, Double, Integer, Anzahl, Datum, Mark, Combo, Liste, JaNein, JaNeinOffen };

// How the stored word of a yes/no pair (benvar::JaNein: 1 yes, 16 no, 0 not answered) is read
// from and written to its two boxes. Bindung::JaNeinWort is the one function that knows it.
enum class CTJaNein {
    Paar,         // each box its own bit of the word: both boxes ticked store both
    Eindeutig,    // 1 ticks "ja", 16 "nein", any other word neither; a ticked "nein" stores 16
    Offen,        // as Eindeutig, but "nein" also shows 0 and only "ja" is taken back: an unticked
                  // "ja" stores 0 and keeps a stored 16, which only a click on "nein" writes
    NullIstNein,  // 0 (and 16) is "nein", 1 "ja", any other word neither; a ticked "nein" stores 0,
                  // neither box ticked keeps the word
};

// How the pair `art` reads its word in the record `satz`: a pair whose older forms wrote "nein"
// as 0 (NullIstNein, and Offen, which shows 0 as "nein") reads so only in a record stored by
// those versions; in a record made since (benvar::JaNein::NullIstNeinIn) 0 is no answer and a
// "nein" is 16.
template <class R>
CTJaNein JaNeinIn(CTJaNein art, const R& satz) {
    if ((art == CTJaNein::NullIstNein || art == CTJaNein::Offen) && !benvar::JaNein::NullIstNeinIn(satz)) return CTJaNein::Eindeutig;
    return art;
}

// The marks of a pair's two boxes.
struct CTJaNeinMarken {
    bool ja = false;
    bool nein = false;
    bool operator==(const CTJaNeinMarken&) const = default;
};

template <class T>
class CTFormZustand;

// The form layer's hold of a stored answer's word (benvar::JaNein::Gespeichert): the boxes show
// the word and write it back as it is; everyone else reads the answer through its declaration.
struct CTJaNeinZugang {
    template <class W, benvar::JaNein::Frage F>
    static W& Wort(benvar::JaNein::Gespeichert<W, F>& g) {
        return g.m_Wort;
    }
    template <class W, benvar::JaNein::Frage F>
    static int Wort(const benvar::JaNein::Gespeichert<W, F>& g) {
        return static_cast<int>(g.m_Wort);
    }
};

// The form layer's hold of a stored choice's word (benvar::Gewaehlt): its radios tick the word's
// value and write the value of the radio ticked; a word that is none of its values ticks none
// and stays as it is until a radio is ticked.
struct CTWahlZugang {
    template <class W, class E>
    static W& Wort(benvar::Gewaehlt<W, E>& g) {
        return g.m_Wort;
    }
};

// A record's member (a class with a member list): its marks, pairs and choices are bound by
// their declared types, never as a plain word.
template <class T>
concept CTSatz = requires {
    T::Layout();
};

namespace Bindung {
// The one function that knows a pair's stored word: with `laden` it sets `marken` to the boxes
// the stored `wort` ticks; otherwise it sets `wort` (on entry the word stored) to what the ticked
// `marken` say. Showing, saving and clicking a pair all go through it.
void JaNeinWort(CTJaNein art, bool laden, int& wort, CTJaNeinMarken& marken);

// The boxes the stored `wort` ticks.
inline CTJaNeinMarken Marken(CTJaNein art, int wort) {
    CTJaNeinMarken m;
    JaNeinWort(art, true, wort, m);
    return m;
}
// The word the boxes `m` store over the stored `wort`.
inline int Wort(CTJaNein art, CTJaNeinMarken m, int wort) {
    JaNeinWort(art, false, wort, m);
    return wort;
}
// The word after a click on a pair's "ja" (`aufJa`) or "nein" box that left it `markiert`, the
// other box cleared: the clicked box is the answer, whatever the pair shows for not answered.
inline int KlickWort(CTJaNein art, bool aufJa, bool markiert, int wort) {
    return Wort(art == CTJaNein::Offen ? CTJaNein::Eindeutig : art, {aufJa && markiert, !aufJa && markiert}, wort);
}

// A pair's exchange: loading ticks the boxes of the word; saving writes the word of the marks,
// whatever the boxes' enabled state (a pair that follows other records is shown disabled and
// still says what it says). A form lacking either box leaves the word alone.
// It takes a stored answer or a dialog's own state (CTDialogWert), never a plain number: a word
// bound so would be read by the form apart from its declaration.
namespace detail {
void TauscheJaNeinWort(CDataExchange* pDX, CNFormBase& form, int ja, int nein, int& wort, CTJaNein art);
void TauscheJaNeinWort(CDataExchange* pDX, CNFormBase& form, int ja, int nein, unsigned short& wort, CTJaNein art);
}  // namespace detail
template <class V>
void TauscheJaNein(CDataExchange* pDX, CNFormBase& form, int ja, int nein, CTDialogWert<V>& wort, CTJaNein art = CTJaNein::Paar) {
    detail::TauscheJaNeinWort(pDX, form, ja, nein, wort.Wort(), art);
}
// The boxes a stored answer's word ticks, and the boxes' word stored into it (a dialog that runs
// a pair by hand).
template <class W, benvar::JaNein::Frage F>
CTJaNeinMarken Marken(CTJaNein art, const benvar::JaNein::Gespeichert<W, F>& g) {
    return Marken(art, CTJaNeinZugang::Wort(g));
}
template <class W, benvar::JaNein::Frage F>
void Speichere(CTJaNein art, CTJaNeinMarken m, benvar::JaNein::Gespeichert<W, F>& g) {
    W& wort = CTJaNeinZugang::Wort(g);
    wort = static_cast<W>(Wort(art, m, static_cast<int>(wort)));
}
// The click on a pair's box (KlickWort) stored into the answer.
template <class W, benvar::JaNein::Frage F>
void Klicke(CTJaNein art, bool aufJa, bool markiert, benvar::JaNein::Gespeichert<W, F>& g) {
    W& wort = CTJaNeinZugang::Wort(g);
    wort = static_cast<W>(KlickWort(art, aufJa, markiert, static_cast<int>(wort)));
}
// Whether the stored answer holds no word at all (0: never answered), as a form shows it.
template <class W, benvar::JaNein::Frage F>
bool OhneWort(const benvar::JaNein::Gespeichert<W, F>& g) {
    return CTJaNeinZugang::Wort(g) == 0;
}
// ... over a stored answer, which must be a pair.
template <class W, benvar::JaNein::Frage F>
void TauscheJaNein(CDataExchange* pDX, CNFormBase& form, int ja, int nein, benvar::JaNein::Gespeichert<W, F>& wort,
                   CTJaNein art = CTJaNein::Paar) {
    static_assert(F == benvar::JaNein::Frage::Paar, "a single mark is asked with one box, not a pair");
    detail::TauscheJaNeinWort(pDX, form, ja, nein, CTJaNeinZugang::Wort(wort), art);
}
}  // namespace Bindung

// A single check box over a stored answer declared as a mark: ticked stores 1.
template <class W, benvar::JaNein::Frage F>
void _TDX_Mark(CDataExchange* pDX, int id, benvar::JaNein::Gespeichert<W, F>& value, int markValue, CNFormData* data = nullptr,
               CNFormBase* form = nullptr) {
    static_assert(F == benvar::JaNein::Frage::Mark, "a yes/no pair is asked with its two boxes, not one mark");
    (void)markValue;  // a stored mark is ticked by 1, whatever the row says
    (void)data;
    dervint::detail::TauscheMarke(pDX, id, CTJaNeinZugang::Wort(value), static_cast<W>(benvar::JaNein::Ja), form);
}

// One radio of a stored choice: ticked for the word `wert`, ticking it stores `wert`. Not over a
// word whose words are not its values (benvar::NurUeberEigeneLeser): its own writer picks the word.
template <class W, class E>
void _TDX_Mark(CDataExchange* pDX, int id, benvar::Gewaehlt<W, E>& value, E wert, CNFormData* = nullptr, CNFormBase* form = nullptr) {
    static_assert(!benvar::kNurUeberEigeneLeser<benvar::Gewaehlt<W, E>>,
                  "this stored word is read and written only by its own declared reader and writer: a radio would store raw words");
    dervint::detail::TauscheMarke(pDX, id, CTWahlZugang::Wort(value), static_cast<W>(wert), form);
}

// One row: `austausch` runs the exchange helper of its kind on the member of the target. A
// yes/no pair is one row over two boxes and one word; a pair or a mark may open items with its
// answer (`folgen`) and clear texts with a "nein" (`leeren`), which a form page's driver does.
// Pflicht() and AktivWenn() add to a row: Bindung::Text<A>(id, &A::m_Name).Pflicht("Name").
// Tausche runs a table over a form that is no table dialog (a form view's page).
// The fields have the short names the annex tables have always used (z.id, z.nein).
template <class T>
struct CTBindung {
    using Bedingung = std::function<bool(const CTFormZustand<T>&)>;
    using Austausch = std::function<void(CDataExchange*, CNFormBase*, CNFormData*, T&)>;

    CTBindArt art;
    int id;      // the item; of a pair the "ja" box
    int format;  // marks: the value the mark stands for; otherwise 0
    Austausch austausch;
    std::any glied;                  // the bound member (M T::*), so that conditions find its marks
    const char* pflicht = nullptr;   // must be filled in: the field's name in the message
    Bedingung aktiv;                 // when the control is enabled; none: the form decides
    int nein = 0;                    // a yes/no pair: the id of its "nein" box
    std::vector<int> folgen{};       // a pair or a mark: the items enabled with the answer or mark
    std::vector<int> leeren{};       // a pair or a mark: the texts a "nein" or a cleared mark clears
    CTJaNein wort = CTJaNein::Paar;  // a pair: how its word is read from its boxes

    CTBindung(CTBindArt a, int i, int f, Austausch x, std::any g, const char* p = nullptr, Bedingung b = {})
        : art(a), id(i), format(f), austausch(std::move(x)), glied(std::move(g)), pflicht(p), aktiv(std::move(b)) {}

    // A row as the annex tables write it, {Art::Betrag, id, &S::m_Wert}: the member's type
    // chooses the exchange and the kind refines it (an amount as percent or count; a short word
    // as a number, a mark of 1 or a pair; an int member is a number).
    // A stored answer's row is asked as the member's type says: a mark by its one box, a pair by
    // its two (which show "not answered" as "nein" only where the row asks for that kind), or
    // where a form has only the pair's "ja" box by that box alone (ticked 1, cleared 0: not
    // answered, as the pair's reading takes it).
    template <class M>
    CTBindung(CTBindArt a, int i, M T::*member, int n = 0, std::vector<int> f = {}, std::vector<int> l = {})
        : art(Art(a, member)),
          id(i),
          format(art == CTBindArt::Mark ? 1 : 0),
          glied(member),
          nein(n),
          folgen(std::move(f)),
          leeren(std::move(l)) {
        static_assert(!CTSatz<T> || !std::is_same_v<M, unsigned short>,
                      "a record's short word is bound by its declared type: a mark MARK16, a pair JN16, a number with Bindung::Integer");
        static_assert(!benvar::kNurUeberEigeneLeser<M>,
                      "this stored word is read and written only by its own declared reader and writer: a table row would store raw words");
        a = art;
        if (a == CTBindArt::JaNein) wort = CTJaNein::Eindeutig;
        if (a == CTBindArt::JaNeinOffen) wort = CTJaNein::Offen;
        austausch = [a, i, n, member, art = wort](CDataExchange* dx, CNFormBase* f, CNFormData* d, T& t) {
            const CTJaNein w = JaNeinIn(art, t);
            auto& v = t.*member;
            if constexpr (benvar::JaNein::kIstGespeichert<M>) {
                if constexpr (M::kFrage == benvar::JaNein::Frage::Mark)
                    _TDX_Mark(dx, i, v, 1, d, f);
                else if (a == CTBindArt::Mark)
                    dervint::detail::TauscheMarke(dx, i, CTJaNeinZugang::Wort(v), static_cast<typename M::Wort>(benvar::JaNein::Ja), f);
                else
                    Bindung::TauscheJaNein(dx, *f, i, n, v, w);
            } else if constexpr (std::is_same_v<M, PtString>) {
                _TDX_Text(dx, i, v, d, f);
            } else if constexpr (std::is_same_v<M, PtDate>) {
                _TDX_Datum(dx, i, v, d, f);
            } else if constexpr (std::is_same_v<M, double>) {
                if (a == CTBindArt::Prozent)
                    _TDX_Prozent(dx, i, v, d, f);
                else if (a == CTBindArt::Anzahl)
                    _TDX_Anzahl(dx, i, v, d, f);
                else
                    _TDX_Betrag(dx, i, v, d, f);
            } else if constexpr (std::is_same_v<M, int>) {
                _TDX_Integer(dx, i, v, d, f);
            } else {
                static_assert(std::is_same_v<M, unsigned short>, "an annex row binds a text, date, amount, int or short word");
                if (a == CTBindArt::Integer)
                    _TDX_Integer(dx, i, v, d, f);
                else if (a == CTBindArt::JaNein || a == CTBindArt::JaNeinOffen)
                    Bindung::detail::TauscheJaNeinWort(dx, *f, i, n, v, w);  // a dialog's own word (records refused above)
                else
                    dervint::detail::TauscheMarke(dx, i, v, static_cast<unsigned short>(1), f);
            }
        };
    }

    template <class M>
    static CTBindArt Art(CTBindArt a, M T::*) {
        if constexpr (benvar::JaNein::kIstGespeichert<M>) {
            if constexpr (M::kFrage == benvar::JaNein::Frage::Mark)
                return CTBindArt::Mark;
            else
                return a == CTBindArt::JaNeinOffen || a == CTBindArt::Mark ? a : CTBindArt::JaNein;
        } else {
            return a;
        }
    }

    // A yes/no pair (either kind).
    bool IstPaar() const { return art == CTBindArt::JaNein || art == CTBindArt::JaNeinOffen; }

    // The field must be filled in (a mark of its group chosen) while it is enabled; OK then
    // names it and stores nothing.
    CTBindung Pflicht(const char* feldname) const {
        CTBindung b = *this;
        b.pflicht = feldname;
        return b;
    }
    // The control is enabled while `bedingung` holds, on what the dialog shows at the time.
    CTBindung AktivWenn(Bedingung bedingung) const {
        CTBindung b = *this;
        b.aktiv = std::move(bedingung);
        return b;
    }
    // ... while `member` has the value `wert` (as its marks in the dialog show it).
    template <class M>
    requires(!benvar::JaNein::kIstGespeichert<M>) CTBindung AktivWenn(M T::*member, std::type_identity_t<M> wert)
    const {
        return AktivWenn([member, wert](const CTFormZustand<T>& z) { return z.Wert(member) == wert; });
    }
    // ... while the boxes of the stored answer `member` show the answer `antwort`.
    template <class W, benvar::JaNein::Frage F>
    CTBindung AktivWenn(benvar::JaNein::Gespeichert<W, F> T::*member, benvar::JaNein::Antwort antwort) const {
        return AktivWenn([member, antwort](const CTFormZustand<T>& z) { return z.Antwort(member) == antwort; });
    }
    // ... while the mark `markId` is marked.
    CTBindung AktivWennMarkiert(int markId) const {
        return AktivWenn([markId](const CTFormZustand<T>& z) { return z.Markiert(markId); });
    }
    // The items the answer "ja" (a mark: the mark) opens, and the texts a "nein" clears.
    CTBindung Folgen(std::vector<int> ids, std::vector<int> leer = {}) const {
        CTBindung b = *this;
        b.folgen = std::move(ids);
        b.leeren = std::move(leer);
        return b;
    }

    // How the pair reads its word in `t` (JaNeinIn).
    CTJaNein WortIn(const T& t) const { return JaNeinIn(wort, t); }

    // The pair's answer in `t` (its word); 0 for a row that is no pair over a short word or int.
    int Antwort(const T& t) const {
        if (const auto* k = std::any_cast<unsigned short T::*>(&glied)) return t.**k;
        if (const auto* n = std::any_cast<int T::*>(&glied)) return t.**n;
        if (const auto* k = std::any_cast<benvar::JaNein::Paar16 T::*>(&glied)) return CTJaNeinZugang::Wort(t.**k);
        if (const auto* k = std::any_cast<benvar::JaNein::Paar32 T::*>(&glied)) return CTJaNeinZugang::Wort(t.**k);
        if (const auto* k = std::any_cast<benvar::JaNein::Mark16 T::*>(&glied)) return CTJaNeinZugang::Wort(t.**k);
        if (const auto* k = std::any_cast<benvar::JaNein::Mark32 T::*>(&glied)) return CTJaNeinZugang::Wort(t.**k);
        return 0;
    }
    // Sets the pair's word in `t`.
    void SetzeAntwort(T& t, int w) const {
        if (const auto* k = std::any_cast<unsigned short T::*>(&glied)) t.** k = static_cast<unsigned short>(w);
        if (const auto* n = std::any_cast<int T::*>(&glied)) t.** n = w;
        if (const auto* k = std::any_cast<benvar::JaNein::Paar16 T::*>(&glied))
            CTJaNeinZugang::Wort(t.**k) = static_cast<unsigned short>(w);
        if (const auto* k = std::any_cast<benvar::JaNein::Paar32 T::*>(&glied)) CTJaNeinZugang::Wort(t.**k) = w;
        if (const auto* k = std::any_cast<benvar::JaNein::Mark16 T::*>(&glied))
            CTJaNeinZugang::Wort(t.**k) = static_cast<unsigned short>(w);
        if (const auto* k = std::any_cast<benvar::JaNein::Mark32 T::*>(&glied)) CTJaNeinZugang::Wort(t.**k) = w;
    }
    // The member emptied (a text "", a number 0, no date).
    void Leere(T& t) const {
        if (const auto* m = std::any_cast<PtString T::*>(&glied)) t.** m = PtString();
        if (const auto* m = std::any_cast<PtDate T::*>(&glied)) t.** m = PtDate();
        if (const auto* m = std::any_cast<double T::*>(&glied)) t.** m = 0.0;
        if (const auto* m = std::any_cast<int T::*>(&glied)) t.** m = 0;
        if (const auto* m = std::any_cast<unsigned short T::*>(&glied)) t.** m = 0;
        if (const auto* m = std::any_cast<benvar::JaNein::Paar16 T::*>(&glied)) (t.**m).SetzeOffen();
        if (const auto* m = std::any_cast<benvar::JaNein::Paar32 T::*>(&glied)) (t.**m).SetzeOffen();
        if (const auto* m = std::any_cast<benvar::JaNein::Mark16 T::*>(&glied)) (t.**m).SetzeOffen();
        if (const auto* m = std::any_cast<benvar::JaNein::Mark32 T::*>(&glied)) (t.**m).SetzeOffen();
    }
};

// What an enabling condition sees: the marks of the form as the user left them, and the
// target's members. A member bound to marks has the value of its marked mark (0 for a check
// box of its own left clear); other members have their stored value until OK writes them.
template <class T>
class CTFormZustand {
public:
    CTFormZustand(const CNFormBase& form, const T& ziel, std::span<const CTBindung<T>> tabelle)
        : m_Form(form), m_Ziel(ziel), m_Tabelle(tabelle) {}

    bool Markiert(int id) const { return m_Form.GetFormItemCheck(id) == 1; }
    const T& Ziel() const { return m_Ziel; }
    const CNFormBase& Form() const { return m_Form; }

    // The word the boxes of a stored answer show (its stored word where the form shows it nowhere).
    template <class W, benvar::JaNein::Frage F>
    int Wert(benvar::JaNein::Gespeichert<W, F> T::*member) const {
        using M = benvar::JaNein::Gespeichert<W, F>;
        for (const CTBindung<T>& b : m_Tabelle) {
            const auto* m = std::any_cast<M T::*>(&b.glied);
            if (!m || *m != member || !m_Form.FindItem(b.id)) continue;
            if (b.IstPaar())
                return Bindung::Wort(b.WortIn(m_Ziel), {Markiert(b.id), Markiert(b.nein)}, CTJaNeinZugang::Wort(m_Ziel.*member));
            if (b.art == CTBindArt::Mark) return Markiert(b.id) ? 1 : 0;
        }
        return CTJaNeinZugang::Wort(m_Ziel.*member);
    }
    // ... as the answer its declaration's kind gives it: a mark ticked by 1 only, a pair by
    // its word (1 ja, 16 nein, anything else open).
    template <class W, benvar::JaNein::Frage F>
    benvar::JaNein::Antwort Antwort(benvar::JaNein::Gespeichert<W, F> T::*member) const {
        return benvar::JaNein::Lies(F == benvar::JaNein::Frage::Mark ? benvar::JaNein::Lesart::Mark : benvar::JaNein::Lesart::Wort,
                                    Wert(member));
    }

    // The value of a stored choice its radios show: the value of the radio ticked, else the
    // stored word's value; none for a word that is none of its values and no radio ticked.
    // Not of a word whose words are not its values (benvar::NurUeberEigeneLeser): no radio shows it,
    // and its value is what its own reader makes of the word.
    template <class W, class E>
    std::optional<E> Wahl(benvar::Gewaehlt<W, E> T::*member) const {
        using M = benvar::Gewaehlt<W, E>;
        static_assert(!benvar::kNurUeberEigeneLeser<M>,
                      "this stored word is read and written only by its own declared reader and writer: its raw word is no value");
        for (const CTBindung<T>& b : m_Tabelle) {
            const auto* m = std::any_cast<M T::*>(&b.glied);
            const CNItemBase* item = m && *m == member && b.art == CTBindArt::Mark ? m_Form.FindItem(b.id) : nullptr;
            if (item && item->m_nCheck) return static_cast<E>(b.format);
        }
        const int wort = static_cast<int>(CTWahlZugang::Wort(const_cast<M&>(m_Ziel.*member)));
        for (E e : benvar::WahlWerte<E>::kWerte)
            if (static_cast<int>(e) == wort) return e;
        return std::nullopt;
    }
    // A dialog's own state shown by marks: as a plain number of its kind below.
    // (a check box of its own left clear is 0).
    template <class V>
    V Wert(CTDialogWert<V> T::*member) const {
        bool allein = false;
        for (const CTBindung<T>& b : m_Tabelle) {
            if (b.art != CTBindArt::Mark) continue;
            const auto* m = std::any_cast<CTDialogWert<V> T::*>(&b.glied);
            const CNItemBase* item = m && *m == member ? m_Form.FindItem(b.id) : nullptr;
            if (!item) continue;
            if (item->m_nCheck) return static_cast<V>(b.format);
            if (item->GetKind() == CNItemKind::Check && b.format == 1) allein = true;
        }
        if (allein) return static_cast<V>(0);
        return m_Ziel.*member;
    }

    template <class M>
    requires(!benvar::JaNein::kIstGespeichert<M> && !benvar::kIstGewaehlt<M>) M Wert(M T::*member)
    const {
        if constexpr (std::is_arithmetic_v<M> || std::is_enum_v<M>) {
            bool allein = false;
            for (const CTBindung<T>& b : m_Tabelle) {
                if (b.IstPaar()) {
                    const auto* m = std::any_cast<M T::*>(&b.glied);
                    if (m && *m == member && m_Form.FindItem(b.id))
                        return static_cast<M>(
                            Bindung::Wort(b.WortIn(m_Ziel), {Markiert(b.id), Markiert(b.nein)}, static_cast<int>(m_Ziel.*member)));
                    continue;
                }
                if (b.art != CTBindArt::Mark) continue;
                const auto* m = std::any_cast<M T::*>(&b.glied);
                const CNItemBase* item = m && *m == member ? m_Form.FindItem(b.id) : nullptr;
                if (!item) continue;
                if (item->m_nCheck) return static_cast<M>(b.format);
                if (item->GetKind() == CNItemKind::Check && b.format == 1) allein = true;
            }
            if (allein) return static_cast<M>(0);
        }
        return m_Ziel.*member;
    }

private:
    const CNFormBase& m_Form;
    const T& m_Ziel;
    std::span<const CTBindung<T>> m_Tabelle;
};

// Rows, one function per kind; the member type decides the helper's overload.
namespace Bindung {

template <class T>
CTBindung<T> Text(int id, PtString T::*member) {
    return {CTBindArt::Text, id, 0,
            [id, member](CDataExchange* dx, CNFormBase* f, CNFormData* d, T& t) { _TDX_Text(dx, id, t.*member, d, f); }, member};
}
template <class T>
CTBindung<T> Betrag(int id, double T::*member) {
    return {CTBindArt::Betrag, id, 0,
            [id, member](CDataExchange* dx, CNFormBase* f, CNFormData* d, T& t) { _TDX_Betrag(dx, id, t.*member, d, f); }, member};
}
template <class T>
CTBindung<T> Prozent(int id, double T::*member) {
    return {CTBindArt::Prozent, id, 0,
            [id, member](CDataExchange* dx, CNFormBase* f, CNFormData* d, T& t) { _TDX_Prozent(dx, id, t.*member, d, f); }, member};
}
template <class T, class M>
CTBindung<T> Integer(int id, M T::*member) {
    static_assert(!benvar::kNurUeberEigeneLeser<M>,
                  "this stored word is read and written only by its own declared reader and writer: a number field would store raw words");
    return {CTBindArt::Integer, id, 0,
            [id, member](CDataExchange* dx, CNFormBase* f, CNFormData* d, T& t) { _TDX_Integer(dx, id, t.*member, d, f); }, member};
}
template <class T>
CTBindung<T> Datum(int id, PtDate T::*member) {
    return {CTBindArt::Datum, id, 0,
            [id, member](CDataExchange* dx, CNFormBase* f, CNFormData* d, T& t) { _TDX_Datum(dx, id, t.*member, d, f); }, member};
}
// A mark that stands for `value` of a dialog's own state (radios of one group share the member),
// which is never stored: a CTDialogWert. A record's mark is a stored answer, its radio group a
// stored choice; a plain number is neither and binds no mark.
template <class T, class V>
CTBindung<T> Mark(int id, CTDialogWert<V> T::*member, std::type_identity_t<V> value) {
    static_assert(!CTSatz<T>, "a record's mark is a stored answer (MARK16 in its member list), its radio group a stored choice");
    return {CTBindArt::Mark, id, static_cast<int>(value),
            [id, member, value](CDataExchange* dx, CNFormBase* f, CNFormData* d, T& t) { _TDX_Mark(dx, id, t.*member, value, d, f); },
            member};
}
template <class T, class M>
requires(std::is_arithmetic_v<M>) CTBindung<T> Mark(int, M T::*, std::type_identity_t<M>) {
    static_assert(!CTSatz<T>, "a record's mark is a stored answer (MARK16 in its member list), its radio group a stored choice");
    static_assert(CTSatz<T>, "a dialog's own mark is a CTDialogWert: a plain number binds no mark");
    return {CTBindArt::Mark, 0, 0, {}, {}};
}
// A single check box over a stored answer declared as a mark (ticked stores 1); a pair is no mark.
template <class T, class W, benvar::JaNein::Frage F>
CTBindung<T> Mark(int id, benvar::JaNein::Gespeichert<W, F> T::*member, int = 1) {
    static_assert(F == benvar::JaNein::Frage::Mark, "a yes/no pair is asked with Bindung::JaNein, not as one mark");
    return {CTBindArt::Mark, id, 1,
            [id, member](CDataExchange* dx, CNFormBase* f, CNFormData* d, T& t) { _TDX_Mark(dx, id, t.*member, 1, d, f); }, member};
}
// One radio of a stored choice (benvar::Gewaehlt): ticked for `wert`. A word whose words are not
// its values (benvar::NurUeberEigeneLeser) is bound by no radio: a dialog shows it and writes it
// through its own reader and writer.
template <class T, class W, class E>
CTBindung<T> Wahl(int id, benvar::Gewaehlt<W, E> T::*member, E wert) {
    static_assert(!benvar::kNurUeberEigeneLeser<benvar::Gewaehlt<W, E>>,
                  "this stored word is read and written only by its own declared reader and writer: a radio would store raw words");
    return {CTBindArt::Mark, id, static_cast<int>(wert),
            [id, member, wert](CDataExchange* dx, CNFormBase* f, CNFormData* d, T& t) { _TDX_Mark(dx, id, t.*member, wert, d, f); },
            member};
}
template <class T>
CTBindung<T> Combo(int id, int T::*member) {
    return {CTBindArt::Combo, id, 0,
            [id, member](CDataExchange* dx, CNFormBase* f, CNFormData* d, T& t) { _TDX_ComboBox(dx, id, t.*member, d, f); }, member};
}
// A yes/no pair: the boxes `ja` and `nein` over the word `member` (1 yes, 16 no, 0 open), read
// as `wort` says (a dialog's pair: each box its bit).
template <class T, class M>
CTBindung<T> JaNein(int ja, int nein, M T::*member, CTJaNein wort = CTJaNein::Paar) {
    static_assert(!CTSatz<T> || benvar::JaNein::kIstGespeichert<M>, "a record's yes/no pair is a stored answer (JN16 in its member list)");
    CTBindung<T> b{wort == CTJaNein::Offen ? CTBindArt::JaNeinOffen : CTBindArt::JaNein, ja, 0,
                   [ja, nein, member, wort](CDataExchange* dx, CNFormBase* f, CNFormData*, T& t) {
                       if constexpr (std::is_arithmetic_v<M>)
                           detail::TauscheJaNeinWort(dx, *f, ja, nein, t.*member, JaNeinIn(wort, t));  // a dialog's own word
                       else
                           TauscheJaNein(dx, *f, ja, nein, t.*member, JaNeinIn(wort, t));
                   },
                   member};
    b.nein = nein;
    b.wort = wort;
    return b;
}
// A list whose rows the target itself exchanges (it is a TNLListExchange).
template <class T>
CTBindung<T> Liste(int id) {
    return {CTBindArt::Liste, id, 0, [id](CDataExchange* dx, CNFormBase* f, CNFormData* d, T& t) { _TDX_ListBox(dx, id, &t, d, f); }, {}};
}

}  // namespace Bindung

namespace Bindung {

// Whether the item holds no entry: a blank text field, a combo box with no choice, a mark left
// clear (for a radio: no radio of its group marked).
bool IstLeer(const CNFormBase& form, const CNItemBase& item);
// The message for a required field left empty: names the field, says nothing was stored.
std::string PflichtMeldung(const char* feldname, const CNItemBase& item);

}  // namespace Bindung

namespace Bindung {

// Runs `tabelle` over `ziel` in the exchange's direction on `form`: a control the form shows
// disabled (read-only, or computed) is never written back; a yes/no pair always is.
template <class T, class Form, size_t N>
void Tausche(CDataExchange* pDX, Form& form, const CTBindung<T> (&tabelle)[N], T& ziel) {
    for (const CTBindung<T>& b : tabelle) {
        const CNItemBase* item = form.FindItem(b.id);
        if (pDX->m_bSaveAndValidate && item && !item->m_bEnabled && !b.IstPaar()) continue;
        b.austausch(pDX, &form, form.GetFormData(), ziel);
    }
}

}  // namespace Bindung

// The generic controller: a form-file dialog whose exchange is its binding table over the
// target that Ziel() names (none: nothing is exchanged). `weitereIds` are ids the dialog's
// code addresses by hand (hints, buttons); the form must hold them as well.
// Rows with an enabling condition are enabled after loading, after every click in the dialog
// and after every change of a field's text or choice; a disabled control is never written; a
// required enabled field left empty fails OK with a message naming it and the cursor in it, and
// then nothing is written at all (the exchange is all or nothing).
template <class T>
class CTTabellenDialog : public CTDialog {
public:
    CTTabellenDialog(const std::string& formFile, CWnd* parent, std::span<const CTBindung<T>> tabelle, std::vector<int> weitereIds = {})
        : CTDialog(formFile, parent), m_Tabelle(tabelle), m_WeitereIds(std::move(weitereIds)) {}

    void DoDataExchange(CDataExchange* pDX) override {
        T* ziel = Ziel();
        if (!ziel) return;
        if (!pDX->m_bSaveAndValidate) {
            for (const CTBindung<T>& b : m_Tabelle) b.austausch(pDX, this, GetFormData(), *ziel);
            AktualisiereAktiv();
            return;
        }
        AktualisiereAktiv();
        for (const CTBindung<T>& b : m_Tabelle) {
            const CNItemBase* item = FindItem(b.id);
            if (item && !item->m_bEnabled && !b.IstPaar()) continue;
            if (item && b.pflicht && Bindung::IstLeer(*this, *item)) {
                pDX->Fail(b.id, Bindung::PflichtMeldung(b.pflicht, *item));
                continue;
            }
            // An amount the target never holds below 0 refuses a negative entry.
            const auto* betrag = b.art == CTBindArt::Betrag ? std::any_cast<double T::*>(&b.glied) : nullptr;
            if (betrag && NieNegativ(*ziel, ziel->**betrag))
                _TDX_BetragAbNull(pDX, b.id, ziel->**betrag, GetFormData(), this);
            else
                b.austausch(pDX, this, GetFormData(), *ziel);
        }
        if (pDX->m_bFailed && pDX->m_idFailed) SetFocus(pDX->m_idFailed);
    }
    // Enables the rows that have a condition as it holds now.
    void AktualisiereAktiv() {
        const T* ziel = Ziel();
        if (!ziel) return;
        const CTFormZustand<T> zustand(*this, *ziel, m_Tabelle);
        for (const CTBindung<T>& b : m_Tabelle)
            if (b.aktiv && FindItem(b.id)) EnableFormItem(b.id, b.aktiv(zustand) ? 1 : 0);
    }
    void OnFormItemClicked(int) override { AktualisiereAktiv(); }
    void OnFormItemChanged(int) override { AktualisiereAktiv(); }
    std::vector<int> GetGebundeneIds() const override {
        std::vector<int> ids = m_WeitereIds;
        for (const CTBindung<T>& b : m_Tabelle) {
            ids.push_back(b.id);
            if (b.nein) ids.push_back(b.nein);
        }
        return ids;
    }

protected:
    virtual T* Ziel() = 0;
    // Whether the amount `betrag` of the target takes no negative entry (a dialog over records
    // asks what the record allows); here every amount may be negative.
    virtual bool NieNegativ(T&, const double&) { return false; }

private:
    std::span<const CTBindung<T>> m_Tabelle;
    std::vector<int> m_WeitereIds;
};
