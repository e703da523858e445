// One outdoor facility of a built-up plot (enclosing wall, path or yard surface, open-air stair,
// ramp, retaining wall, swimming pool): its kind (row of the outdoor-facility table), year of
// construction and size. The plot values the list in its asset-value method; the helpers below do
// the per-line arithmetic for it.
#pragma once
#include <string>

#include "engine/Record.h"

KV_DECLARE_COMPANIONS(ERBSNKAussenAnlagen)

// Written to disk: order and typed indices are the storage format.
#define ERBSNKAussenAnlagen_LAYOUT(F, R, E) \
    F(WAHL32_AUSSENANLAGE, m_Art, 0)        \
    F(INT32, m_Baujahr, 1)                  \
    F(BETRAG, m_Groesse, 0)

class ERBSNKAussenAnlagen : public kordavel::Record<ERBSNKAussenAnlagen> {
public:
    using Record::Record;

    KV_MEMBERS(ERBSNKAussenAnlagen_LAYOUT)
};

// Value of one outdoor facility after its age reduction (§ 190 Abs. 1 Satz 2 BewG with the costs of
// the valuation guidelines): cost per unit of row `art` times `groesse`, less the share age / life
// (40 years, swimming pools 30) capped at 0.6 (2009 rules) or 0.7 (2016 rules), not rounded.
// Under the 2016 rules the cost per unit is first multiplied by `preisindex`. A kind outside the
// table (-1: a stored word that is none of the kinds) is refused: 0, with `fehler` naming it. A year of construction after the valuation
// year counts as age 0 (the facility gains nothing).
struct AussenanlageWert {
    double wert = 0.0;       // value before the age reduction
    double minderung = 0.0;  // age reduction
    double restwert = 0.0;   // wert - minderung
    std::string fehler;      // empty when the kind is known
};
AussenanlageWert BerechneAussenanlage(int art, int baujahr, double groesse, int bewertungsjahr, bool regeln2016, double preisindex);
// The same with the cost per unit of row `art` given by the caller (the plot reads it through its
// parts), so that the plot and a single line share one formula.
AussenanlageWert BerechneAussenanlage(int art, int baujahr, double groesse, int bewertungsjahr, bool regeln2016, double preisindex,
                                      double einheitspreis);
