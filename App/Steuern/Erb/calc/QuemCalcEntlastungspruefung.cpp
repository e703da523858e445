// The check of the 2009 relief preconditions for one acquirer: from his entries in the separate
// determinations of farms, businesses, company shares and land, what he received and gave in the
// division of the estate (§ 13a Abs. 3, § 13b Abs. 3 ErbStG a.F. / § 13a Abs. 5 n.F.) and the debts
// related to favoured assets (§ 10 Abs. 6 ErbStG), summed for the run (the land sums into working
// members of the acquirer);
// with hints on missing values and on administrative-asset quotas that exclude a relief.
#include <algorithm>

#include "ERBSNKAktie.h"
#include "ERBSNKBBW1.h"
#include "ERBSNKBBW2.h"
#include "ERBSNKBBW202009.h"
#include "ERBSNKErwerber.h"
#include "GespeicherteCodes.h"
#include "QuemCalcLauf.h"
#include "QuemCalcZeilen.h"
#include "dervint/StrmFmt.h"

namespace {

std::string Prozent(double quote) { return StrmFmt(quote * 100, 1, 2); }

}  // namespace

void CQuemCalcLauf::CheckForSteuerentlastungen2009() {
    ERBErben& e = *erbe;
    produktiv = 0;
    e.ClearEntlastungssummen();
    schulden13a = Schulden13a{};
    if (!alt) return;
    const bool option = e.m_P13abOptionsverschonung != 0;
    bool flag = false;

    // Farms and forests of the 2009 law.
    Walk<ERBSNKBBW202009>(alt->m_objSetERBSNKBBW202009, [&](ERBSNKBBW202009& f) {
        const std::string adresse = f.m_Ort.Str() + ", " + f.m_Strasse.Str() + " " + f.m_Hausnummer.Str();
        quemcalc::MitEintrag(*this, &f.m_objERBSNKBBW1, [&](ERBSNKErwerber& w) {
            flag = flag || option;
            if (f.m_LageDesBetriebs != gespeichert::Lage::Drittstaat) schulden13a.bbw20 += w.m_P13aSchuldenBBW20;
            quemcalc::SummenAB(schulden13a, w, w.m_P13abNachlassteilungErhaltenesVermoegen);
            if (w.m_P13abErbanteil != 0 && w.m_P13abNachlassteilungErhaltenesVermoegen == 0)
                quemcalc::KeinWertHinweis(d, "Steuerentlastung für Unternehmensvermögen - " + adresse,
                                          w.m_P13abNachlassteilungHingegebenesVermoegen);
        });
        // § 13b Abs. 2 ErbStG a.F.: above 50 % administrative assets nothing is favoured, above
        // 10 % the optional full relief is excluded. Only a quota that excludes the relief
        // chosen marks the run (its closing hints say that no favoured assets exist).
        const double q = f.m_QuoteVerwverm;
        const steuercalc::Verwaltungsgrenzen& g = Grenzen(false);
        if (q > g.grenze) {
            d.m_nVerwaltungsquote = 1;
            d.Hinweis("Die Quote des Verwaltungsvermögens übersteigt für das Unternehmensvermögen '" + adresse + "' beträgt " + Prozent(q) +
                      " %. Es kann keine Regelverschonung gewährt werden.");
        } else if (q > g.grenzeOption && flag) {
            d.m_nVerwaltungsquote = 1;
            d.Hinweis("Die Quote des Verwaltungsvermögens für das Unternehmensvermögen '" + adresse + "' beträgt " + Prozent(q) +
                      " %. Es kann keine vollständige Steuerbefreiung gewährt werden.");
        }
    });

    // Business assets of the 2009 law (QuemCalcBetriebsvermoegen.cpp).
    CheckBetriebsvermoegen2009(flag);

    // Holdings of more than a quarter in corporations (§ 13b Abs. 1 Nr. 3 ErbStG).
    Walk<ERBSNKAktie>(alt->m_objSetERBAktien, [&](ERBSNKAktie& z) {
        if (!(z.m_Anteil > 25)) return;
        auto item = quemcalc::ItemDes(d, z);
        if (!item) return;
        ERBAnteil* a = nullptr;
        if (d.SearchforErbanteil(&e, item.get(), a) == 1 && a && a->m_Anteilwert != 0) {
            quemcalc::MitEintrag(*this, &z.m_objERBSNKBBW1, [&](ERBSNKErwerber& w) {
                schulden13a.kap += w.m_P13aKapSchulden;
                quemcalc::SummenAB(schulden13a, w, w.m_P13abNachlassteilungHingegebenesVermoegen);
                if (w.m_P13abErbanteil != 0 && w.m_P13abNachlassteilungErhaltenesVermoegen == 0)
                    quemcalc::KeinWertHinweis(d, "Steuerentlastung für Unternehmensvermögen - " + z.m_Name.Str(),
                                              w.m_P13abNachlassteilungHingegebenesVermoegen);
            });
        }
    });

    CheckGrundbesitzBefreiungen();
}

// Land: let residential property (§ 13c a.F. / § 13d ErbStG) and the family home (§ 13 Abs. 1
// Nr. 4b/4c ErbStG): the related debts and the estate-division sums of the acquirer's entries.
void CQuemCalcLauf::CheckGrundbesitzBefreiungen() {
    ERBErben& e = *erbe;
    Walk<ERBSNKBBW2>(alt->m_objSetERBBBW2, [&](ERBSNKBBW2& g) {
        const std::string adresse = g.m_Ort.Str() + ", " + g.m_Strasse.Str() + " " + g.m_Hausnummer.Str();
        quemcalc::MitEintrag(*this, g.m_pobjERBSNKBBW1, [&](ERBSNKErwerber& w) {
            if (g.m_LageDesGrundstuecks != gespeichert::Lage::Drittstaat && e.m_bVerzichtP13c == 0)
                e.m_SummeP13cSchulden += w.m_P13cSchulden;
            e.m_SummeP13cErhalten += w.m_P13cNachlassteilungErhaltenesVermoegen;
            e.m_SummeP13cHingegeben += std::min(w.m_P13cNachlassteilungHingegebenesVermoegen, w.m_P13cNachlassteilungErhaltenesVermoegen);
            e.m_SummeP13cHingegebenBeguenstigt +=
                std::min(w.m_P13cNachlassteilungHingegebenesBeguenstigtesVermoegen, w.m_P13cNachlassteilungHingegebenesVermoegen);
            e.m_SummeP13cSchuldenHingegeben += w.m_P13cNachlassteilungSchuldenHingegebenesBeguenstigtesVermoegen;
            if (w.m_P13cErbanteil != 0 && w.m_P13cNachlassteilungErhaltenesVermoegen == 0)
                quemcalc::KeinWertHinweis(d, "Steuerbefreiung für vermietete Grundstücke - " + adresse,
                                          w.m_P13cNachlassteilungHingegebenesVermoegen);
            e.m_SummeP13_1_Erhalten += w.m_P13_1_NachlassteilungErhaltenesVermoegen;
            e.m_SummeP13_1_Hingegeben +=
                std::min(w.m_P13_1_NachlassteilungHingegebenesVermoegen, w.m_P13_1_NachlassteilungErhaltenesVermoegen);
            e.m_SummeP13_1_HingegebenBeguenstigt +=
                std::min(w.m_P13_1_NachlassteilungHingegebenesBeguenstigtesVermoegen, w.m_P13_1_NachlassteilungHingegebenesVermoegen);
            e.m_SummeP13_1_SchuldenHingegeben += w.m_P13_1_NachlassteilungSchuldenHingegebenesBeguenstigtesVermoegen;
            if (w.m_P13_1_Erbanteil != 0 && w.m_P13_1_NachlassteilungErhaltenesVermoegen == 0)
                quemcalc::KeinWertHinweis(d, "Steuerbefreiung Familienheim - " + adresse, w.m_P13_1_NachlassteilungHingegebenesVermoegen);
        });
    });
}
