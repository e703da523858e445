// Split of a plot that carries dwellings of a farm (2009 law, § 167 BewG): slot [0] the dwellings
// of the business (operator and workers' dwellings), slot [1] the owner's dwelling part. Per slot
// the site-plan number, the close spatial connection with the farm, the slot's share of the plot,
// the built-up area and the liabilities. Every plot record embeds one split; the farm valuation
// reads the splits of its linked plots.
#pragma once
#include "engine/Antwort.h"
#include "engine/Record.h"

KV_DECLARE_COMPANIONS(ERBSNKLaFoGebaeude)

// Written to disk: the members are two-slot arrays, each element stored under its own typed
// index.
#define ERBSNKLaFoGebaeude_LAYOUT(F, R, E)                                       \
    E(STRING, m_LageplanNr, [_], 2, 0)                                           \
    E(JN16, m_RaeumlicheVerbindung, [_], 2, 0)                                   \
    F(INT32, m_nAntwortStand, 2) /* the stand of its answers (antwort::Stand) */ \
    E(LONG, m_AnteilZaehler, [_], 2, 0)                                          \
    E(LONG, m_AnteilNenner, [_], 2, 2)                                           \
    E(BETRAG, m_BebauteFlaeche, [_], 2, 0)                                       \
    E(BETRAG, m_Verbindlichkeiten, [_], 2, 2)
// Members the forms show that no computation, list, printout or job needs, each with its
// reason (scripts/check-felder.py).
#define ERBSNKLaFoGebaeude_NUR_INFORMATION(I) I(m_LageplanNr, "number in the site plan, for the tax office; printed on the form")

class ERBSNKLaFoGebaeude : public kordavel::Record<ERBSNKLaFoGebaeude, FormularDimensionMapBase, StFormularDimension> {
public:
    using Record::Record;

    // A new split stores the stand in which 0 is no answer (its holder sets it too: embedded,
    // it is never new on its own).
    void AfterExchange(StDataExchange* ctx);

    long m_AnteilZaehler[2]{};
    long m_AnteilNenner[2]{};
    // Close spatial connection with the farm (§ 167 Abs. 3 BewG), per slot: 1 ja, 16 nein; the
    // forms before the stand of its answers stored "nein" as 0.
    benvar::JaNein::Paar16 m_RaeumlicheVerbindung[2]{};
    PtString m_LageplanNr[2];
    double m_BebauteFlaeche[2]{};
    double m_Verbindlichkeiten[2]{};

    KV_MEMBERS(ERBSNKLaFoGebaeude_LAYOUT)
};

// The yes/no answers among the members: how their stored words are read and what an
// unanswered question counts as (db/engine/Antwort.h).
#define ERBSNKLaFoGebaeude_ANTWORTEN(A, K) A(K, m_RaeumlicheVerbindung, NullIstNein, Nein) /* per slot */
KV_ANTWORTEN(ERBSNKLaFoGebaeude, ERBSNKLaFoGebaeude_ANTWORTEN)
