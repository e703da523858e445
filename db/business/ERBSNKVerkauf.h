// One recorded sale of shares of a corporation (nominal value, price, share sold, date), kept with
// the valuation of its unlisted shares or of a business. No computation reads it.
#pragma once
#include "engine/Record.h"

KV_DECLARE_COMPANIONS(ERBSNKVerkauf)

// Written to disk: order and typed indices are the storage format.
#define ERBSNKVerkauf_LAYOUT(F, R, E) \
    F(BETRAG, m_Nennwert, 0)          \
    F(BETRAG, m_Preis, 1)             \
    F(BETRAG, m_AnteilVeraeussert, 2) \
    F(DATE, m_Zeitpunkt, 0)
// Members the forms show that no computation, list, printout or job needs, each with its
// reason (scripts/check-felder.py).
#define ERBSNKVerkauf_NUR_INFORMATION(I)                                                                 \
    I(m_Zeitpunkt, "a sale listed for the tax office; the value from sales (§ 11 Abs. 2 BewG) is typed") \
    I(m_AnteilVeraeussert, "a sale listed for the tax office; the value from sales (§ 11 Abs. 2 BewG) is typed")

class ERBSNKVerkauf : public kordavel::Record<ERBSNKVerkauf> {
public:
    using Record::Record;

    // Attach hook: the price percentage of what was loaded. A refresh or a full load reloads the
    // sale and leaves the percentage as it was.
    void AfterExchange(StDataExchange* ctx) {
        if (ctx->m_Action == StDataExchange::ActionAttach) Berechnen();
    }
    // m_PreisvH from the nominal value and the price the record holds.
    void Berechnen();

    // Price in percent of the nominal value, two decimals; 0 without a nominal value. Not stored.
    double m_PreisvH = 0;

    KV_MEMBERS(ERBSNKVerkauf_LAYOUT)
};
