// Amounts of a record in a form: one the record never holds below 0 (as the check of stored
// values knows it) refuses a negative entry with a German message, and the field keeps what was
// typed until it is corrected. For a binding-table dialog over a record, and for a form that
// exchanges a record's amount by hand.
#pragma once
#include "Wertpruefung.h"
#include "dervint/Bindung.h"
#include "tolvane/MapBase.h"

inline void TdxSatzBetrag(CDataExchange* pDX, int id, MapBase& satz, double& betrag, CNFormData* data, CNFormBase* form) {
    if (steuercalc::NieNegativ(satz, &betrag))
        _TDX_BetragAbNull(pDX, id, betrag, data, form);
    else
        _TDX_Betrag(pDX, id, betrag, data, form);
}

template <class R>
class CTSatzTabellenDialog : public CTTabellenDialog<R> {
public:
    using CTTabellenDialog<R>::CTTabellenDialog;

protected:
    bool NieNegativ(R& ziel, const double& betrag) override { return steuercalc::NieNegativ(static_cast<MapBase&>(ziel), &betrag); }
};
