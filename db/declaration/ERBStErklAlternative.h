// One declaration alternative of the inheritance tax: the root of every record of one variant
// of the declaration (the main return record, the form date and 25 owned sets) with its
// declaration-wide data, its category totals and the operations that keep heirs, items and
// shares consistent. The member list below is written to disk: order, typed indices and labels
// (typos and the label "ERBSNKAktienSet" included) never change.
#pragma once
#include <vector>

#include "ERBErben.h"
#include "ERBLaFo.h"
#include "ERBSNKAktie.h"
#include "ERBSNKBBW2.h"
#include "ERBSNKBBW20.h"
#include "ERBSNKBBW202009.h"
#include "ERBSNKBBW70.h"
#include "ERBSNKBV2009.h"
#include "ERBSNKKapFord.h"
#include "ERBSNKSt12.h"
#include "ERBSNKWkBezuege.h"
#include "ERBSt1.h"
#include "ERBVermoegensgegenstand.h"
#include "ERBVorschenk.h"
#include "engine/Record.h"
#include "tolvane/StFormularDatum.h"

KV_DECLARE_COMPANIONS(ERBStErklAlternative)

#define ERBStErklAlternative_LAYOUT(F, R, E)                                                              \
    F(WAHL16_ERWERBSART, m_bErbschaftSchenkung, 0)                                                        \
    F(WAHL32_STEUERPFLICHT, m_nSteuerpflicht, 1)                                                          \
    F(INT16, m_BetragInEuro, 2)                                                                           \
    F(JN32, m_LaFoInland, 3)                                                                              \
    F(JN32, m_LaFoAusland, 4)                                                                             \
    F(JN32, m_GVInland, 5)                                                                                \
    F(JN32, m_GVAusland, 6)                                                                               \
    F(JN32, m_BVInland, 7)                                                                                \
    F(JN32, m_BVAusland, 8)                                                                               \
    F(JN32, m_KapAnteil, 9)                                                                               \
    F(JN32, m_GVFamilienheim, 10)                                                                         \
    F(INT32, m_BVInlandEUAnzahl, 11)                                                                      \
    F(INT32, m_KAPAnteilInlandEUAnzahl, 12)                                                               \
    F(INT32, m_KAPAnteilDrittstaatenAnzahl, 13)                                                           \
    F(STRING, m_StrasseHausNr, 0)                                                                         \
    F(STRING, m_PLZ, 1)                                                                                   \
    F(STRING, m_Ort, 2)                                                                                   \
    F(STRING, m_Aktenzeichen, 3)                                                                          \
    F(STRING, m_FinanzamtID, 4)                                                                           \
    F(STRING, m_Finanzamt, 5)                                                                             \
    F(STRING, m_SteuerNummer, 6)                                                                          \
    F(STRING, m_Version, 7)                                                                               \
    F(BETRAG, m_LaFoWertInland, 0)                                                                        \
    F(BETRAG, m_GVWertInland, 1)                                                                          \
    F(BETRAG, m_BVWertInland, 2)                                                                          \
    F(BETRAG, m_SummeAktien, 3)                                                                           \
    F(BETRAG, m_SummeBankguthaben, 4)                                                                     \
    F(BETRAG, m_SummeBausparguthaben, 5)                                                                  \
    F(BETRAG, m_SummeSteuererstattung, 6)                                                                 \
    F(BETRAG, m_SummeKapitalforderung, 7)                                                                 \
    F(BETRAG, m_SummeZinsen, 8)                                                                           \
    F(BETRAG, m_SummeSonstForderung, 9)                                                                   \
    F(BETRAG, m_SummeSteuerschulden, 10)                                                                  \
    F(BETRAG, m_SummeVersicherungen, 11)                                                                  \
    F(BETRAG, m_KapAnteilwert, 12)                                                                        \
    F(BETRAG, m_SummeWkBezuege, 13)                                                                       \
    F(BETRAG, m_SummeVermoegenAusserh, 14)                                                                \
    F(BETRAG, m_SummeDarlehen, 15)                                                                        \
    F(BETRAG, m_SummeSonstSchulden, 16)                                                                   \
    F(BETRAG, m_GVWertVermietet, 17)                                                                      \
    F(BETRAG, m_LaFoWertInlandManuell, 18)                                                                \
    F(BETRAG, m_GVWertInlandManuell, 19)                                                                  \
    F(BETRAG, m_BVWertInlandManuell, 20)                                                                  \
    F(BETRAG, m_KapAnteilwertManuell, 21)                                                                 \
    F(BETRAG, m_KapAnteilwertDrittstaaten, 22)                                                            \
    F(BETRAG, m_KapAnteilwertDrittstaatenManuell, 23)                                                     \
    F(BETRAG, m_BVWertDrittstaaten, 24)                                                                   \
    F(BETRAG, m_LaFoWertDrittstaaten, 25)                                                                 \
    F(BETRAG, m_GVWertDrittstaaten, 26)                                                                   \
    F(DATE, m_Besteuerungszeitpunkt, 0)                                                                   \
    F(DATE, m_Geburtstag, 1)                                                                              \
    R(SUB, ERBSt1, m_pobjERBSt1, 0, "ERBSt1")                                                             \
    R(EMB, StFormularDatum, m_FormularDatum, 1, "StFormularDatum")                                        \
    R(SET, ERBLaFoSet, m_objSetERBLaFo, 0, "ERBLaFoSet")                                                  \
    R(SET, ERBSNKSt12Set, m_objSetERBSt12, 1, "ERBSNKSt12Set")                                            \
    R(SET, ERBSNKBBW2Set, m_objSetERBBBW2, 2, "ERBSNKBBW2Set")                                            \
    R(SET, ERBSNKBBW20Set, m_objSetERBBBW20, 3, "ERBSNKBBW20Set")                                         \
    R(SET, ERBSNKAktieSet, m_objSetERBAktien, 4, "ERBSNKAktienSet")                                       \
    R(SET, ERBSNKKapFordSet, m_objSetERBKapFord, 5, "ERBSNKKapFordSet")                                   \
    R(SET, ERBSNKWkBezuegeSet, m_objSetERBWkBezuege, 6, "ERBSNKWkBezuegeSet")                             \
    R(SET, ERBSNKKapFordSet, m_objSetERBDarlehen, 7, "ERBSNKKapFordSet")                                  \
    R(SET, ERBVorschenkSet, m_objSetERBVorschenk, 8, "ERBVorschenkSet")                                   \
    R(SET, ERBSNKSt18Set, m_objSetERBSt18, 9, "ERBSNKSt18Set")                                            \
    R(SET, ERBErbenSet, m_objSetERBErben, 10, "ERBErbenSet")                                              \
    R(SET, ERBVermoegensgegenstandSet, m_objSetERBVermoegensgegenstand, 11, "ERBVermoegensgegenstandSet") \
    R(SET, ERBSNKAktieSet, m_objSetERBBankguthaben, 12, "ERBSNKAktienSet")                                \
    R(SET, ERBSNKAktieSet, m_objSetERBBausparguthaben, 13, "ERBSNKAktienSet")                             \
    R(SET, ERBSNKAktieSet, m_objSetERBSteuererstattung, 14, "ERBSNKAktienSet")                            \
    R(SET, ERBSNKAktieSet, m_objSetERBZinsen, 15, "ERBSNKAktienSet")                                      \
    R(SET, ERBSNKAktieSet, m_objSetERBVermaechtnis, 16, "ERBSNKAktienSet")                                \
    R(SET, ERBSNKAktieSet, m_objSetERBPflichtteil, 17, "ERBSNKAktienSet")                                 \
    R(SET, ERBSNKAktieSet, m_objSetERBSonstFord, 18, "ERBSNKAktienSet")                                   \
    R(SET, ERBSNKAktieSet, m_objSetERBSteuerschulden, 19, "ERBSNKAktienSet")                              \
    R(SET, ERBSNKAktieSet, m_objSetERBVersicherungen, 20, "ERBSNKAktienSet")                              \
    R(SET, ERBSNKWkBezuegeSet, m_objSetERBSonstVerb, 21, "ERBSNKWkBezuegeSet")                            \
    R(SET, ERBSNKBV2009Set, m_objSetERBSNKBV2009, 22, "ERBSNKBV2009Set")                                  \
    R(SET, ERBSNKBBW202009Set, m_objSetERBSNKBBW202009, 23, "ERBSNKBBW202009Set")                         \
    R(SET, ERBSNKBBW70Set, m_objSetERBSNKBBW70, 24, "ERBSNKBBW70Set")
// Members the forms show that no computation, list, printout or job needs, each with its
// reason (scripts/check-felder.py).
#define ERBStErklAlternative_NUR_INFORMATION(I)                                                                                      \
    I(m_BVInlandEUAnzahl, "number of annexes, printed on the return")                                                                \
    I(m_LaFoWertInlandManuell, "value typed on page 2 of the older returns; the save writes it into its estate item, which is read") \
    I(m_GVWertInlandManuell, "value typed on page 2 of the older returns; the save writes it into its estate item, which is read")   \
    I(m_BVWertInlandManuell, "value typed on page 2 of the older returns; the save writes it into its estate item, which is read")   \
    I(m_KapAnteilwertManuell, "value typed on page 2 of the older returns; the save writes it into its estate item, which is read")  \
    I(m_KapAnteilwertDrittstaatenManuell, "carried from the annexes for page 2 at each save; the computation reads the annexes")     \
    I(m_GVFamilienheim, "which annexes go with the return; the exemption follows the plots marked as family home")                   \
    I(m_SummeSteuerschulden, "total of the tax-debt rows, shown and printed; the computation deducts the rows")                      \
    I(m_Geburtstag, "who, for the tax office; printed on the form")

class ERBVerteilungsLauf;

class ERBStErklAlternative : public kordavel::Record<ERBStErklAlternative, SteuerErklAlternativeMapBase, StSteuerErklaerungsAlternative> {
public:
    using Record::Record;

    // After an attach: defaults of a new alternative (with its main return record and funeral-cost item); the 2009-law switch off.
    void AfterExchange(StDataExchange* ctx);

    StFormularDatum* GetStFormularDatum() override { return &m_FormularDatum; }

    // Category totals; each first zeroes its targets, then sums the current records. 0.
    int CalcBVWertInland();
    int CalcKapAnteilwert();
    int CalcGVWertInland();
    int CalcLaFoWertInland();
    int CalcKapitalforderungen();
    int CalcDarlehensschulden();
    int CalcWkBezuege();
    int CalcSonstSchulden();
    // The estate-settlement costs that the heirs bear themselves; writes nothing.
    // 0 and the heirs' estate costs; the walk's error code when a record could not be read.
    int CalcGesErbfallkosten(double& sum);
    // Gross value of the whole acquisition; writes nothing. 0 and the value; kMapSetLesefehler
    // and why in `status` when an item it needs could not be read (the value is then 0 and
    // must not be used).
    int GetGesamterwerb(double& gesamt, benvar::Status& status);
    // The same as the computation divides it: the asset lines (securities, bank and building-
    // society balances, tax refunds, capital and other claims, interest, insurances, recurring
    // benefits) summed from the values of their estate items, not taken from the stored category
    // sums, which nothing in the system keeps up to date. The further asset sum
    // m_SummeVermoegenAusserh has no records behind it and is read by no computation: it is not
    // counted. Writes nothing; results as GetGesamterwerb.
    int GetGesamterwerbAusZeilen(double& gesamt, benvar::Status& status);
    // Appends the items whose values come from a separate determination, each once.
    void GetGGWsFeststellung(std::vector<ERBVermoegensgegenstand*>& items);
    // The same with its result: 0, or kMapSetLesefehler when a valuation record or its item
    // could not be read (`status` says why); the list is then incomplete and not to be used.
    int GetGGWsFeststellung(std::vector<ERBVermoegensgegenstand*>& items, benvar::Status& status);

    // Gives every heir its share in `item` and stores the heirs and the item. 0, or the first
    // read error: a heir or share that could not be read keeps what it had, none is made twice.
    // In the pass `lauf` over many items, or in one of its own: the heirs are stored once, at its
    // end.
    int DivideVGtoErben(ERBVermoegensgegenstand* item, ERBVerteilungsLauf* lauf = nullptr);
    // Deletes the heir's shares (unlinking them from their items), its earlier acquisitions and
    // the heir record. The caller then removes the heir from m_objSetERBErben. 0; or
    // kMapSetLesefehler when a share, its item or an earlier acquisition could not be read: then
    // nothing is changed and the heir is not to be removed.
    // Every item the heir had a share in is divided anew and every other heir of those items
    // recomputed: all of it runs in the pass `lauf`, or in one of its own, so that each heir is
    // recomputed once (item by item, a removal costs items² × heirs).
    int RemoveERBErben(ERBErben* heir, ERBVerteilungsLauf* lauf = nullptr);
    // Removes the item's shares and the item from m_objSetERBVermoegensgegenstand. 0 when
    // removed, -1 when the item is not in the set. In the pass `lauf`, or in one of its own.
    int RemoveERBVermoegensgegenstand(ERBVermoegensgegenstand* item, ERBVerteilungsLauf* lauf = nullptr);
    // After the heir's quota changed: the heir's share in every item follows the quota (made,
    // updated, or removed for a heir left without quota), and each item is stored. 0, or the
    // first read error (the items after it keep their shares). In the pass `lauf`, or in one
    // of its own.
    int UpdateErwerberanteile(ERBErben* heir, ERBVerteilungsLauf* lauf = nullptr);
    // -1, 0 or 1 as m_Version is older than, equal to or newer than `version`.
    int MatchVersion(const std::vector<int>& version);
    // Passes the heir's identity and quota to the acquirer lists of the 2009-law determinations.
    void UpdateBetriebsvermoegen2009(ERBErben* heir);

    // Transient: 1 while the module runs a computation under the 2009 law whatever the taxation
    // date; never stored.
    unsigned short m_bBerechnungRecht2009 = 0;

protected:
    void initMembers();

private:
    bool IstRecht2009() const;
    // The parts of the gross value that rest on the domestic totals (or the hand-entered items in
    // their place) and on the items of the main return record.
    int GesamterwerbTeile(double& inland, double& items, benvar::Status& status);

    KV_MEMBERS(ERBStErklAlternative_LAYOUT)
};

// The yes/no answers among the members: how their stored words are read and what an
// unanswered question counts as (db/engine/Antwort.h).
#define ERBStErklAlternative_ANTWORTEN(A, K)                                                         \
    A(K, m_LaFoInland, Wort, Nein) /* main return page 2: not answered in a new alternative: open */ \
    A(K, m_LaFoAusland, Wort, Nein)                                                                  \
    A(K, m_GVInland, Wort, Nein)                                                                     \
    A(K, m_GVAusland, Wort, Nein)                                                                    \
    A(K, m_BVInland, Wort, Nein)                                                                     \
    A(K, m_BVAusland, Wort, Nein)                                                                    \
    A(K, m_KapAnteil, Wort, Nein)                                                                    \
    A(K, m_GVFamilienheim, Wort, Nein) /* annex choice: family home */
KV_ANTWORTEN(ERBStErklAlternative, ERBStErklAlternative_ANTWORTEN)

namespace erbalt {
// The set's own walk, under its older name: prefer `set.ForEach(fn)`.
template <class Rec, class SetT, class Fn>
int ForEach(SetT& set, Fn fn) {
    return set.ForEach(fn);
}

// Adds up the item values of the records of `set` that `counts` accepts. 0 and the sum; else the
// code of the record or item that could not be read, and the sum is partial (never to be used).
template <class Rec, class SetT, class Pred>
int SumLinkedItems(SetT& set, double& sum, Pred counts) {
    sum = 0;
    int itemRc = 0;
    const int rc = MapSetWalk<Rec>(set, [&](Rec& rec) {
        if (itemRc != 0 || !counts(rec)) return;
        ERBVermoegensgegenstand* item = nullptr;
        const int r = rec.m_odERBVermoegensgegenstand.Get(item, 0);
        if (r == kMapSetLesefehler) {
            itemRc = r;
            return;
        }
        if (r != 0 || !item) return;  // a record without item adds nothing
        sum += item->m_Wert;
        rec.m_odERBVermoegensgegenstand.Unget(item);
    });
    return rc != 0 ? rc : itemRc;
}
}  // namespace erbalt
