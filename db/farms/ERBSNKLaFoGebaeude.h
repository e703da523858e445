// Split of a plot that carries dwellings of a farm (2009 law, § 167 BewG): slot [0] the dwellings
// of the business (operator and workers' dwellings), slot [1] the owner's dwelling part. Per slot
// the site-plan number, the close spatial connection with the farm, the slot's share of the plot,
// the built-up area and the liabilities. Every plot record embeds one split; the farm valuation
// reads the splits of its linked plots.
#pragma once
#include "engine/Record.h"

KV_DECLARE_COMPANIONS(ERBSNKLaFoGebaeude)

// The members are two-slot arrays, each element stored under its own typed index (the storage
// format): m_LageplanNr[0..1] text 0-1, m_RaeumlicheVerbindung[0..1] int 0-1 (16-bit),
// m_AnteilZaehler[0..1] long 0-1, m_AnteilNenner[0..1] long 2-3, m_BebauteFlaeche[0..1] amount
// 0-1, m_Verbindlichkeiten[0..1] amount 2-3. The list is built in ERBSNKLaFoGebaeude.cpp.
#define ERBSNKLaFoGebaeude_LAYOUT(F, R)

class ERBSNKLaFoGebaeude : public kordavel::Record<ERBSNKLaFoGebaeude, FormularDimensionMapBase, StFormularDimension> {
public:
    using Record::Record;

    long m_AnteilZaehler[2]{};
    long m_AnteilNenner[2]{};
    unsigned short m_RaeumlicheVerbindung[2]{};
    PtString m_LageplanNr[2];
    double m_BebauteFlaeche[2]{};
    double m_Verbindlichkeiten[2]{};

    KV_MEMBERS(ERBSNKLaFoGebaeude_LAYOUT)
};
