// The tax-office selection and lookup of the master-data module.
#include "xelortool/FAmtAuswahl.h"

#include "dolmar/Queries.h"

namespace {
// Looks up tax offices in the master data and lets the user pick one through a replaceable dialog
// function. That function lives in one static object behind Fenster, shared by the setter, the
// getter and StarteFAmtAuswahl, so it must be set before a selection is started; without it the
// caller gets kFAmtNichtVerfuegbar. SucheFinanzamt needs no dialog.
xelortool::FAmtAuswahlFenster& Fenster() {
    static xelortool::FAmtAuswahlFenster fenster;
    return fenster;
}
}  // namespace

namespace xelortool {

void SetFAmtAuswahlFenster(FAmtAuswahlFenster fenster) { Fenster() = std::move(fenster); }
FAmtAuswahlFenster GetFAmtAuswahlFenster() { return Fenster(); }

// Returns -1 when a query fails, 0 for no hit or no base, else the number of hits; found is the
// first of them, so a result above 1 means the text was ambiguous.
long SucheFinanzamt(PtBase* stamm, const PtString& text, bool nummer, Finanzamt*& found) {
    found = nullptr;
    if (!stamm) return 0;
    FinanzamtIndirectCSet hits;
    FinanzamtQuery query;
    if (nummer) {
        query.Setm_FinanzamtsNummer(text, kQueryGleich);
        if (query.Run(stamm, hits) != 0) return -1;
    } else {
        AdressNameQuery kurz;
        kurz.Setm_KurzName(text, kQueryGleich);
        query.Setm_pobjAdressName(kurz);
        if (query.Run(stamm, hits) != 0) return -1;
        // Name1 is tried only when the short name has no hit at all.
        if (hits.GetNum() == 0) {
            FinanzamtQuery zweite;
            AdressNameQuery name1;
            name1.Setm_Name1(text, kQueryGleich);
            zweite.Setm_pobjAdressName(name1);
            if (zweite.Run(stamm, hits) != 0) return -1;
        }
    }
    if (hits.GetNum() == 0) return 0;
    hits.SetBase(stamm);
    if (hits.Get(found, 0) != 0) {
        found = nullptr;
        return 0;
    }
    return hits.GetNum();
}

}  // namespace xelortool

int StarteFAmtAuswahl(CWnd* parent, PtBase* stamm, Finanzamt*& out, const std::string& vorgabe) {
    out = nullptr;
    const xelortool::FAmtAuswahlFenster& fenster = Fenster();
    if (!stamm || !fenster) return kFAmtNichtVerfuegbar;
    Finanzamt* gewaehlt = nullptr;
    if (fenster(parent, stamm, vorgabe, gewaehlt) != 0 || !gewaehlt) return kFAmtAbgebrochen;
    out = gewaehlt;
    return kFAmtGewaehlt;
}
