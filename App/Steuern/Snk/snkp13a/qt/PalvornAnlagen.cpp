// The list of the gift's annex windows and printouts.
#include "PalvornAnlagen.h"

#include "CPalvornP13A2009FormView.h"
#include "CPalvornP13A2016FormView.h"
#include "CPalvornP13AFormView.h"
#include "CPalvornP13C2009FormView.h"
#include "CPalvornP13_1_2009FormView.h"
#include "ERBSNKAktie.h"
#include "PalvornAnlageFenster.h"
#include "SchenkStErklAlternative.h"
#include "SteuerAnlageTeile.h"

namespace {

int ZeigeSteuerentlastungen(SchenkMainApp* app) {
    // One annex per gift: the open one, whatever record it shows.
    return PalvornZeigeAnlage<CPalvornP13ADocument, CPalvornP13AFormView>(app, CPalvornP13ADocument::kTitel, nullptr, nullptr);
}
int DruckeSteuerentlastungen(SchenkMainApp* app, const PrinterInfo& ziel, std::string* fehler) {
    return PalvornDruckeAnlage<CPalvornP13ADocument, CPalvornP13AFormView>(app, CPalvornP13ADocument::kTitel, ziel, fehler);
}

// From 2009 one annex per favoured record: the module's current relief record.
template <class D, class V>
int ZeigeEntlastung(SchenkMainApp* app) {
    // The record the document takes of those chosen (SetzeVermoegen).
    ERBSNKBBW202009* farm = app->m_pAktBBW202009;
    ERBSNKBV2009* business = app->m_pAktBV2009;
    ERBSNKAktie* aktie = app->m_pAktAktie;
    steueranlage::EinesVermoegen(farm, business, aktie);
    return PalvornZeigeAnlage<D, V>(app, D::kTitel, steueranlage::Vermoegen(farm, business, aktie), [](D& d) -> const MapBase* {
        return steueranlage::Vermoegen(d.GetERBSNKBBW202009(), d.GetERBSNKBV2009(), d.GetERBSNKAktie());
    });
}
template <class D, class V>
int DruckeEntlastung(SchenkMainApp* app, const PrinterInfo& ziel, std::string* fehler) {
    return PalvornDruckeAnlage<D, V>(app, D::kTitel, ziel, fehler);
}

// The exemption annexes of a plot: the module's current plot.
template <class D, class V>
int ZeigeBefreiung(SchenkMainApp* app) {
    return PalvornZeigeAnlage<D, V>(app, D::kTitel, app->m_pAktBBW2, [](D& d) -> const MapBase* { return d.GetERBSNKBBW2(); });
}

// The print entries the document of `D` names for the current gift, with its notes on what it
// leaves out (one a line) in `fehler`.
template <class D>
int ZaehleAnlage(SchenkMainApp* app, std::string* fehler) {
    D doc;
    doc.SetApp(app);
    CNPageInfo info;
    doc.GetDocPageInfo(info);
    if (!info.m_Fehler.empty()) {
        if (fehler) *fehler = info.m_Fehler;
        return -1;
    }
    if (fehler) {
        fehler->clear();
        for (const std::string& h : info.m_Hinweise) *fehler += (fehler->empty() ? "" : "\n") + h;
    }
    return static_cast<int>(info.m_Eintraege.size());
}
// Before 2009 the annex is one per recipient; it has a page only when the gift holds what the
// relief works on (a business, a farm, a share valued of its own, a holding of more than a
// quarter, § 13a Abs. 4 ErbStG a.F.) or the annex was chosen for it.
int ZaehleSteuerentlastungen(SchenkMainApp* app, std::string* fehler) {
    SchenkStErklAlternative* alt = app ? app->GetSchenkStErklAlternative() : nullptr;
    if (!alt) return 0;
    using S = SchenkStErklAlternative;
    bool beguenstigt = antwort::Ja<&S::m_AnlageBV>(*alt) || antwort::Ja<&S::m_AnlageKapAnteil>(*alt) ||
                       antwort::Ja<&S::m_AnlageLaFo>(*alt) || alt->m_objSetERBSNKSt12.GetNum() > 0 ||
                       alt->m_objSetERBSNKBV2009.GetNum() > 0 || alt->m_objSetERBSNKBBW20.GetNum() > 0 ||
                       alt->m_objSetERBSNKSt18.GetNum() > 0;
    if (!beguenstigt) {
        const int rc = alt->m_objSetERBSNKAktie.ForEach([&](ERBSNKAktie& a) { beguenstigt = beguenstigt || a.m_Anteil > 25.0; });
        if (rc != 0) {
            if (fehler) *fehler = alt->m_objSetERBSNKAktie.ReadErrorFor(rc).message;
            return -1;
        }
    }
    return beguenstigt ? ZaehleAnlage<CPalvornP13ADocument>(app, fehler) : 0;
}
// The relief annexes of a favoured record and the exemptions of a plot belong to the 2009 law
// (§§ 13a, 13b, 13c ErbStG as of 2009; the family home as the inheritance module's annex): a
// gift before it has none of their pages, whatever form version it is declared on; its relief
// is the older annex's.
template <class D>
int ZaehleAbRecht2009(SchenkMainApp* app, std::string* fehler) {
    if (!palvorn::Recht2009(app ? app->GetSchenkStErklAlternative() : nullptr)) return 0;
    return ZaehleAnlage<D>(app, fehler);
}

}  // namespace

const std::vector<PalvornAnlage>& PalvornAnlagen() {
    static const std::vector<PalvornAnlage> liste = {
        {CPalvornP13ADocument::kTitel, "CPalvornP13ADocument", &ZeigeSteuerentlastungen, &DruckeSteuerentlastungen,
         &ZaehleSteuerentlastungen},
        {CPalvornP13A2009Document::kTitel, "CPalvornP13A2009Document", &ZeigeEntlastung<CPalvornP13A2009Document, CPalvornP13A2009FormView>,
         &DruckeEntlastung<CPalvornP13A2009Document, CPalvornP13A2009FormView>, &ZaehleAbRecht2009<CPalvornP13A2009Document>},
        {CPalvornP13A2009Document::kTitel, "CPalvornP13A2016Document", &ZeigeEntlastung<CPalvornP13A2016Document, CPalvornP13A2016FormView>,
         &DruckeEntlastung<CPalvornP13A2016Document, CPalvornP13A2016FormView>, &ZaehleAbRecht2009<CPalvornP13A2016Document>},
        {CPalvornP13C2009Document::kTitel, "CPalvornP13C2009Document", &ZeigeBefreiung<CPalvornP13C2009Document, CPalvornP13C2009FormView>,
         &DruckeEntlastung<CPalvornP13C2009Document, CPalvornP13C2009FormView>, &ZaehleAbRecht2009<CPalvornP13C2009Document>},
        {CPalvornP13_1_2009Document::kTitel, "CPalvornP13_1_2009Document",
         &ZeigeBefreiung<CPalvornP13_1_2009Document, CPalvornP13_1_2009FormView>,
         &DruckeEntlastung<CPalvornP13_1_2009Document, CPalvornP13_1_2009FormView>, &ZaehleAbRecht2009<CPalvornP13_1_2009Document>},
    };
    return liste;
}

const PalvornAnlage* PalvornFindeAnlage(const std::string& dokument) {
    for (const PalvornAnlage& a : PalvornAnlagen())
        if (dokument == a.m_Dokument) return &a;
    return nullptr;
}
