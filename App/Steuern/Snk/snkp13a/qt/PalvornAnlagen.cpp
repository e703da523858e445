// The list of the gift's annex windows and printouts.
#include "PalvornAnlagen.h"

#include "CPalvornP13A2009FormView.h"
#include "CPalvornP13A2016FormView.h"
#include "CPalvornP13AFormView.h"
#include "CPalvornP13C2009FormView.h"
#include "CPalvornP13_1_2009FormView.h"
#include "PalvornAnlageFenster.h"

namespace {

int ZeigeSteuerentlastungen(SchenkMainApp* app) {
    // One annex per gift: the open one, whatever record it shows.
    return PalvornZeigeAnlage<CPalvornP13ADocument, CPalvornP13AFormView>(app, CPalvornP13ADocument::kTitel,
                                                                          [](CPalvornP13ADocument&) { return true; });
}
int DruckeSteuerentlastungen(SchenkMainApp* app, const PrinterInfo& ziel, std::string* fehler) {
    return PalvornDruckeAnlage<CPalvornP13ADocument, CPalvornP13AFormView>(app, CPalvornP13ADocument::kTitel, ziel, fehler);
}

// From 2009 one annex per favoured record: the module's current relief record.
template <class D, class V>
int ZeigeEntlastung(SchenkMainApp* app) {
    return PalvornZeigeAnlage<D, V>(app, D::kTitel, [app](D& d) {
        return (d.GetERBSNKBBW202009() && d.GetERBSNKBBW202009() == app->m_pAktBBW202009) ||
               (d.GetERBSNKBV2009() && d.GetERBSNKBV2009() == app->m_pAktBV2009) ||
               (d.GetERBSNKAktie() && d.GetERBSNKAktie() == app->m_pAktAktie);
    });
}
template <class D, class V>
int DruckeEntlastung(SchenkMainApp* app, const PrinterInfo& ziel, std::string* fehler) {
    return PalvornDruckeAnlage<D, V>(app, D::kTitel, ziel, fehler);
}

// The exemption annexes of a plot: the module's current plot.
template <class D, class V>
int ZeigeBefreiung(SchenkMainApp* app) {
    return PalvornZeigeAnlage<D, V>(app, D::kTitel, [app](D& d) { return d.GetERBSNKBBW2() && d.GetERBSNKBBW2() == app->m_pAktBBW2; });
}

}  // namespace

const std::vector<PalvornAnlage>& PalvornAnlagen() {
    static const std::vector<PalvornAnlage> liste = {
        {CPalvornP13ADocument::kTitel, "CPalvornP13ADocument", &ZeigeSteuerentlastungen, &DruckeSteuerentlastungen},
        {CPalvornP13A2009Document::kTitel, "CPalvornP13A2009Document", &ZeigeEntlastung<CPalvornP13A2009Document, CPalvornP13A2009FormView>,
         &DruckeEntlastung<CPalvornP13A2009Document, CPalvornP13A2009FormView>},
        {CPalvornP13A2009Document::kTitel, "CPalvornP13A2016Document", &ZeigeEntlastung<CPalvornP13A2016Document, CPalvornP13A2016FormView>,
         &DruckeEntlastung<CPalvornP13A2016Document, CPalvornP13A2016FormView>},
        {CPalvornP13C2009Document::kTitel, "CPalvornP13C2009Document", &ZeigeBefreiung<CPalvornP13C2009Document, CPalvornP13C2009FormView>,
         &DruckeEntlastung<CPalvornP13C2009Document, CPalvornP13C2009FormView>},
        {CPalvornP13_1_2009Document::kTitel, "CPalvornP13_1_2009Document",
         &ZeigeBefreiung<CPalvornP13_1_2009Document, CPalvornP13_1_2009FormView>,
         &DruckeEntlastung<CPalvornP13_1_2009Document, CPalvornP13_1_2009FormView>},
    };
    return liste;
}

const PalvornAnlage* PalvornFindeAnlage(const std::string& dokument) {
    for (const PalvornAnlage& a : PalvornAnlagen())
        if (dokument == a.m_Dokument) return &a;
    return nullptr;
}
