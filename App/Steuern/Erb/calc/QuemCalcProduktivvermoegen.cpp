// Productive assets under the law before 2009 (§§ 13a, 19a ErbStG a.F.): which favoured assets an
// acquirer holds (farms, business assets, holdings of more than 25 % in corporations), and their
// relief by the § 13a allowance and the valuation deduction of 35 % (40 % before 2004).
#include <algorithm>
#include <cmath>
#include <string>

#include "ERBLaFo.h"
#include "ERBSNKAktie.h"
#include "ERBSNKBBW20.h"
#include "ERBSNKSt12.h"
#include "ERBSNKSt18.h"
#include "QuemCalcLauf.h"
#include "QuemCalcTexte.h"
#include "QuemCalcZeilen.h"
#include "benvar/CTBetrag.h"
#include "law/ErbStBetraege.h"
#include "law/Rechtsperiode.h"

using quemcalc::InZelle;

namespace {
// The acquirer's share in the item of a record, looked up in the item's shares (the run's index
// of shares is made per acquirer in the loop, not yet in the pre-pass).
ERBAnteil* AnteilVon(CQuemCalcDocument& d, ERBErben& e, ERBVermoegensgegenstand* item) {
    ERBAnteil* a = nullptr;
    return item && d.SearchforErbanteil(&e, item, a) == 1 ? a : nullptr;
}
}  // namespace

CQuemCalcLauf::Produktivwerte CQuemCalcLauf::CheckForProduktivvermoegenOld(ERBErben& e) {
    double p = 0, m = 0;
    // Calls `fn(share, item)` for the acquirer's share in the record's item, if any.
    auto mitAnteil = [&](auto& rec, auto fn) {
        auto item = quemcalc::ItemDes(d, rec);
        if (!item) return;
        if (ERBAnteil* a = AnteilVon(d, e, item.get())) fn(*a, *item);
    };
    if (alt->m_objSetERBBBW20.GetNum() > 0) {
        Walk<ERBSNKBBW20>(alt->m_objSetERBBBW20, [&](ERBSNKBBW20& f) {
            mitAnteil(f, [&](ERBAnteil& a, ERBVermoegensgegenstand& item) {
                double teil = f.m_GrundbesitzwertBetriebsteil + f.m_GrundbesitzwertBetriebswhg;
                if (f.m_GrundbesitzwertBeguenstigt != 0 && item.m_Wert != 0) teil = teil * f.m_GrundbesitzwertBeguenstigt / item.m_Wert;
                if (item.m_Wert != 0) p += CQuemCalcDocument::TAbrunden(teil * a.m_Anteilwert / item.m_Wert);
            });
        });
    } else {
        Walk<ERBLaFo>(alt->m_objSetERBLaFo, [&](ERBLaFo& lafo) {
            mitAnteil(lafo, [&](ERBAnteil& a, ERBVermoegensgegenstand& item) {
                if (lafo.m_P13ABeguenstigt != 0 && item.m_Wert != 0)
                    p += lafo.m_P13ABeguenstigt * a.m_Anteilwert / item.m_Wert;
                else
                    p += a.m_Anteilwert;
            });
        });
    }
    Walk<ERBSNKSt12>(alt->m_objSetERBSt12, [&](ERBSNKSt12& b) {
        if (b.m_bIsLinkedToERBSNKSt12 != 0 || b.m_bIsLinkedToERBSNKSt18 != 0) return;
        mitAnteil(b, [&](ERBAnteil& a, ERBVermoegensgegenstand&) { p += a.m_Anteilwert; });
    });
    // § 13a Abs. 4 Nr. 3 ErbStG a.F.: holdings of more than a quarter.
    Walk<ERBSNKSt18>(alt->m_objSetERBSt18, [&](ERBSNKSt18& k) {
        if (k.m_bIsLinkedToERBSNKSt12 != 0 || !(k.m_BeteiligungvH > 25)) return;
        mitAnteil(k, [&](ERBAnteil& a, ERBVermoegensgegenstand&) { p += a.m_Anteilwert; });
    });
    Walk<ERBSNKAktie>(alt->m_objSetERBAktien, [&](ERBSNKAktie& z) {
        if (!(z.m_Anteil > 25)) return;
        mitAnteil(z, [&](ERBAnteil& a, ERBVermoegensgegenstand&) { p += a.m_Anteilwert; });
    });
    // The manual values of the main return count from 2007 on (an empty date is the newest law),
    // for an acquirer whose recorded share is exactly his fraction of the value.
    const bool beschraenktEff = BleibtBeschraenkt(e);
    if (st1 && law::Ab(law::Periode::Recht2007, s.datum, law::LeeresDatum::NeuesRecht) && (alt->m_nSteuerpflicht == 1 || !beschraenktEff)) {
        const std::pair<unsigned short, ERBVermoegensgegenstandQOnDemand*> paare[] = {{st1->m_bManuellLaFoInlandWert, &st1->m_odLaFoInland},
                                                                                      {st1->m_bManuellBVInlandWert, &st1->m_odBVInland},
                                                                                      {st1->m_bManuellKAPAnteilWert, &st1->m_odKAPAnteil}};
        for (const auto& [schalter, od] : paare) {
            if (schalter == 0) continue;
            auto item = quemcalc::Halte(d, *od);
            if (!item) continue;
            ERBAnteil* a = AnteilVon(d, e, item.get());
            if (a && e.m_nNenner != 0) {
                const double q = CQuemCalcDocument::TAbrunden(e.m_nZaehler * item->m_Wert / e.m_nNenner);
                if (a->m_SonstigerErwerb == 0 && a->m_Anteilwert == q) m += a->m_Anteilwert;
            }
        }
    }
    p += m;
    Produktivwerte w;
    w.vermoegen = std::isfinite(p) ? p : 0.0;
    w.manuell = std::isfinite(m) ? m : 0.0;
    return w;
}

// § 13a Abs. 1 and 2 ErbStG a.F.: the acquirer's part of the allowance (256.000 euro to 2003,
// 225.000 euro from 2004; 500.000 DM), then the valuation deduction on the rest (40 % to 2003,
// 35 % from 2004).
void CQuemCalcLauf::GetSteuerentlastungP13A() {
    ERBErben& e = *erbe;
    double pv = produktiv;
    if (!d.m_bProduktiv || pv == 0) return;
    // The deduction of § 13a Abs. 2 a.F. as the law table gives it for the date (40 % to 2003,
    // 35 % from 2004); a date the table does not cover gives none, reported.
    const law::TableValue abschlag = law::Gesetzeswert(law::Groesse::P13aBewertungsabschlag, LawDate(s.datum));
    if (!abschlag.found) FehlwertHinweis(abschlag.missing);
    const double r = abschlag.found ? abschlag.value / 100 : 0;

    // Debts connected with the favoured farm and share assets are deductible only in the
    // proportion in which those assets remain after allowance and deduction (§ 10 Abs. 6 Satz 5
    // ErbStG a.F.); business debts are part of the business value already.
    double x = pv - d.m_BVBeguenstigt;
    if (freibetragP13A - d.m_BVBeguenstigt > 0) x = pv - freibetragP13A;
    if (pv - d.m_BVBeguenstigt != 0) {
        const double f = std::max(0.0, (1 - r) * x) / (pv - d.m_BVBeguenstigt);
        if (std::isfinite(f)) schuldenFaktor = std::clamp(f, 0.0, 1.0);
    }

    quemcalc::DetailZeile(d, " ", {}, "Standard");
    if (TLineWithFormatter* k = quemcalc::DetailZeile(d, quemcalc::Text(31327), {}, "ÜberschriftFett")) d.m_pKopfzeile = k;
    quemcalc::UnterZeile(d, "Betriebsvermögen", InZelle(2, d.m_BVBeguenstigt));
    if (e.m_bVerzichtLaFo != 0) {
        pv -= d.m_LaFoBeguenstigt;
        d.Hinweis(quemcalc::Text(31347));
    } else {
        quemcalc::UnterZeile(d, "Land- und forstwirtschaftliches Vermögen", InZelle(2, d.m_LaFoBeguenstigt));
    }
    if (e.m_bVerzichtKapital != 0) {
        pv -= d.m_KapGBeguenstigt;
        d.Hinweis(quemcalc::Text(31349));
    } else {
        quemcalc::UnterZeile(d, "Anteile an Kapitalgesellschaften", InZelle(2, d.m_KapGBeguenstigt));
    }
    quemcalc::UnterZeile(d, "Summe Produktivvermögen", InZelle(3, pv), "ÜberschriftFett");
    if (pv < 0) pv = 0;

    if (e.m_bP13Freibetrag == 0) {
        if (pv < freibetragP13A) freibetragP13A = pv;
        freibetragP13A = CTBetrag(freibetragP13A).dKaufmaennischRunden(0);
        d.m_Erwerb -= freibetragP13A;
        quemcalc::DetailZeile(d, quemcalc::Text(31248), InZelle(4, -freibetragP13A), "ÜberschriftFett");
        pv -= freibetragP13A;
    }
    d.m_Bewertungsabschlag = CQuemCalcDocument::TAufrunden(pv * r);
    d.m_Erwerb -= d.m_Bewertungsabschlag;
    pv -= d.m_Bewertungsabschlag;
    std::string text = quemcalc::Text(31266);
    text.replace(text.find("40"), 2, std::to_string(static_cast<int>(std::lround(r * 100))));
    quemcalc::DetailZeile(d, text, InZelle(4, -d.m_Bewertungsabschlag), "ÜberschriftFett");
    quemcalc::DetailZeile(d, "Ansatz des Produktivvermögens", InZelle(2, pv), "Standard");
    quemcalc::DetailZeile(d, " ", {}, "Standard");
    produktiv = pv;
}
