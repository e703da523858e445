// One agricultural use of an older-law farm (ERBSNKBBW20): the areas farmed on own land, leased
// out and leased in, with their yield indexes, and which of the four components of the yield value
// count for the holder on the leased sides. Computes the split of the yield value into the four
// components by kind of use and farmed area.
#pragma once
#include "engine/Record.h"

KV_DECLARE_COMPANIONS(ERBSNKNutzungenPacht)

// Written to disk: order and typed indices are the storage format.
#define ERBSNKNutzungenPacht_LAYOUT(F, R, E)    \
    F(INT32, m_nNutzungsart, 0)                 \
    E(INT16, m_bZugepachtet, [_], 4, 1)         \
    E(INT16, m_bVerpachtet, [_], 4, 5)          \
    F(INT32, m_nWeinbau, 9)                     \
    F(BETRAG, m_FlaecheEigenSelbst, 0)          \
    F(BETRAG, m_FlaecheEigenSelbstEMZ, 1)       \
    F(BETRAG, m_FlaecheVerpachtet, 2)           \
    F(BETRAG, m_FlaecheVerpachtetEMZ, 3)        \
    F(BETRAG, m_FlaecheAndere, 4)               \
    F(BETRAG, m_FlaecheZupacht, 5)              \
    F(BETRAG, m_FlaecheZupachtEMZ, 6)           \
    E(PROZENT, m_ZugepachtetManuell, [_], 4, 0) \
    E(PROZENT, m_VerpachtetManuell, [_], 4, 4)

class ERBSNKNutzungenPacht : public kordavel::Record<ERBSNKNutzungenPacht, FormularDimensionMapBase, StFormularDimension> {
public:
    // A new line in `db` (a plain form dimension) or a stored one; both compute the split.
    explicit ERBSNKNutzungenPacht(PtBase* db) : Record(db) { Berechnen(); }
    ERBSNKNutzungenPacht(StFormularDimension* object, int created) : Record(object, created) { Berechnen(); }
    // A line bound to no object: a walk reads stored lines into it (LiesAus) instead of making a
    // map for each.
    ERBSNKNutzungenPacht() = default;

    // The line keeps its members' flags (typed zeros) in the member list.
    bool BeforeExchange(StDataExchange* ctx) {
        if (ctx->m_Action == StDataExchange::ActionAttach) SetUseMemberList(1);
        return true;
    }

    void Init() {
        Record::Init();
        Berechnen();
    }

    // Split of the yield value into its four components (percent) by kind of use and the farmed
    // area (own land farmed plus land leased in); a kind outside 0-13 leaves it. Returns 1; 0
    // when the table of shares is not available (m_AnteileFehlen says why; the split is left).
    unsigned short Berechnen();
    // This unbound line holds the stored values of `object` and their split, as a map made for
    // that object would after its construction. False when the object's values cannot be read
    // that way (its own map is to be opened then).
    bool LiesAus(const StFormularDimension& object);
    // Whether the stored line `object` holds no area and no yield index points at all (each is
    // stored as exactly 0 or not at all), with its kind in `art`. Such a line is worth
    // 0 whatever its split and leased parts, so a valuation needs nothing else of it. False when
    // it holds one, or when its values cannot be read that way.
    static bool OhneFlaechen(const StFormularDimension& object, int& art);

    unsigned short m_bZugepachtet[4] = {};
    unsigned short m_bVerpachtet[4] = {};
    double m_ZugepachtetManuell[4] = {};
    double m_VerpachtetManuell[4] = {};
    // Not stored: the split of the last Berechnen (component 0 first).
    double m_ProzentAnteil[4] = {};
    std::string m_AnteileFehlen;

    KV_MEMBERS(ERBSNKNutzungenPacht_LAYOUT)
};
