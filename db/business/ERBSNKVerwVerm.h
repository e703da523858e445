// One column of administrative-asset lines of a business-asset record 2009 (§ 13b Abs. 2 and 4
// ErbStG): land let to third parties, shareholdings, securities, art and coins, young
// administrative assets and the two partnership lines, with the column total m_SummeVerwVerm
// (not stored). The business record embeds four columns.
#pragma once
#include "engine/Record.h"

KV_DECLARE_COMPANIONS(ERBSNKVerwVerm)

// Written to disk: amounts 0-8 without gaps. The total is not among them.
#define ERBSNKVerwVerm_LAYOUT(F, R, E)       \
    F(BETRAG, m_DrittenZurNutzungGrundst, 0) \
    F(BETRAG, m_AnteileKapG25, 1)            \
    F(BETRAG, m_AnteileKapG25_50, 2)         \
    F(BETRAG, m_AnteilePersG50, 3)           \
    F(BETRAG, m_Wertpapiere, 4)              \
    F(BETRAG, m_KunstMuenzen, 5)             \
    F(BETRAG, m_PersGErwAnteil, 6)           \
    F(BETRAG, m_JungesVerwVermoegen, 7)      \
    F(BETRAG, m_PersgGewinnvertSchluessel, 8)

// A column lives in a plain dimension of its business record.
class ERBSNKVerwVerm : public kordavel::Record<ERBSNKVerwVerm, FormularDimensionMapBase, StFormularDimension> {
public:
    using Record::Record;

    StFormularDimension* CreateObject(PtBase* db) override { return db ? new StFormularDimension(db) : nullptr; }
    // Attach, then the total (the owner calls it after binding the column).
    void InitEmbedded() { Init(); }

    // The column total from the lines as they stand; reads nothing from the database. Always 1.
    unsigned short Berechnen();

    // Attach hook: the total of the loaded lines. A refresh or load-all reloads the lines and
    // leaves the total.
    void AfterExchange(StDataExchange* ctx) {
        if (ctx->m_Action == StDataExchange::ActionAttach) Berechnen();
    }

    // Not stored: lines 0-5 and m_JungesVerwVermoegen; the two partnership lines stay out.
    double m_SummeVerwVerm = 0;

    KV_MEMBERS(ERBSNKVerwVerm_LAYOUT)
};
