// One heir's share in one estate item: its percentage and value and, for a share fixed apart
// from the heir's quota, the amount of that other acquisition. The heir owns its shares, the
// item only refers to them; the share names both through its extension record (ERBAnteilEx).
#pragma once
#include "engine/Record.h"

class ERBAnteilEx;
class ERBErben;
class ERBVermoegensgegenstand;
class ERBVerteilungsLauf;

KV_DECLARE_COMPANIONS(ERBAnteil)

// Written to disk: member order, typed indices and labels never change meaning.
#define ERBAnteil_LAYOUT(F, R, E)                                                         \
    F(BETRAG, m_Anteilwert, 0)                                                            \
    F(BETRAG, m_SonstigerErwerb, 1)                                                       \
    F(PROZENT, m_Anteilprozent, 0)                                                        \
    F(JN16, m_WertpapiereSelbst, 0) /* a legacy of securities: the holding itself (ja) */ \
    F(INT32, m_nAntwortStand, 1)    /* the stand of its answers (antwort::Stand) */       \
    R(SUB, ERBAnteilEx, m_pobjERBAnteilEx, 0, "ERBAnteilEx")

class ERBAnteil : public kordavel::Record<ERBAnteil, FormularDimensionMapBase, StFormularDimension> {
public:
    using Record::Record;

    // A new share gets a new extension record at once.
    void AfterExchange(StDataExchange* ctx);

    void Calc() {}

    // Fixed apart from the heir's quota (an other acquisition, or the contract share once
    // divided): m_SonstigerErwerb is not 0, and it is the fixed amount. While the item is worth 0
    // that amount is 0 as well; the typed-zero flag of m_SonstigerErwerb, stored with the share,
    // then keeps the share fixed (a fixed amount of 0, where an empty amount means "by quota").
    // Whoever returns a share to the quota sets m_SonstigerErwerb to 0 and clears that flag.
    bool IsFixed();
    // Sets or clears the flag that keeps a fixed share with an amount of 0 fixed.
    void MarkFixedAtZero(bool on);

    // A share holds nothing but its stored values: a heir's shares get maps only when walked.
    static constexpr bool kOpenOnDemand = true;

    // Links the share to the item and the heir: sets both references of the extension (the
    // caller stores them), appends the share to the heir's owned set and then to the item's
    // reference set. Returns the first non-zero result of the two appends, -1 without item
    // or heir.
    int Insert(ERBVermoegensgegenstand* item, ERBErben* heir);
    // Takes the share off its item and its heir (each recomputes) and deletes the share and its
    // extension. Returns 0; -1 only for a map without object, which stays untouched. After a
    // result of 0 the caller must not use the map again, not even to give it back to a set.
    // Within a pass (`lauf`) the heir is recomputed and stored at its end, and the item's other
    // heirs too.
    int Remove(ERBVerteilungsLauf* lauf = nullptr);

    KV_MEMBERS(ERBAnteil_LAYOUT)
};

// A legacy share in a securities holding leaves the legatee either the securities themselves, a
// legacy of a thing whose burden is tied to that holding (§ 10 Abs. 6 Satz 7 ErbStG, from 2025
// Abs. 6a Satz 5), or an amount of money paid out of them, a money legacy ("nein"). Shares stored
// before the question was asked hold 0 with the stand 0: they are not asked, and keep the reading
// they were computed with.
#define ERBAnteil_ANTWORTEN(A, K) A(K, m_WertpapiereSelbst, Wort, Nein) /* 1 the holding itself, 16 an amount from it, 0 open */
KV_ANTWORTEN(ERBAnteil, ERBAnteil_ANTWORTEN)

namespace erbanteil {
// What a legacy share in a securities holding leaves the legatee, as its answer says.
enum class Wertpapiervermaechtnis {
    Sache,         // the securities themselves
    Geldbetrag,    // an amount paid out of them
    Offen,         // asked and not answered
    NichtGefragt,  // stored before the question was asked
};
Wertpapiervermaechtnis Vermaechtnisart(const ERBAnteil& anteil);
}  // namespace erbanteil
