// Business assets and company shares in the run: the favoured part of an acquirer's share in a
// business of the 2009 law with the administrative-asset tests of § 13b ErbStG, the advance
// deduction for family businesses (§ 13a Abs. 9 ErbStG) and the young administrative assets;
// the checks of the 2009 business records for the relief preconditions; and the hints on the
// business statements and share valuations of the older law.
#include <algorithm>
#include <cmath>

#include "ERBSNKBV2009.h"
#include "ERBSNKErwerber.h"
#include "ERBSNKSW2009.h"
#include "ERBSNKSt12.h"
#include "ERBSNKSt13.h"
#include "ERBSNKSt18.h"
#include "GespeicherteCodes.h"
#include "QuemCalcStufen.h"
#include "QuemCalcZeilen.h"
#include "dervint/StrmFmt.h"
#include "mfc/Trace.h"

namespace quemcalc {

void HinweiseBetriebsanlagen(const Laufeingabe& ein, Hinweissenke& senke) {
    CQuemCalcDocument& d = senke.d;
    const bool erster = ein.ordinal == 1;
    // Business statements of the older law (also those linked into another statement).
    if (ein.st1 && !ein.recht.datumsrecht && ein.st1->m_bManuellBVInlandWert == 0 && erster) {
        senke.Walk<ERBSNKSt12>(ein.alt->m_objSetERBSt12, [&](ERBSNKSt12& b) {
            const std::string firma = b.m_Firmenname.Str();
            if (b.m_Abschlusszeitpunkt.IsEmpty())
                senke.Hinweis(steuercalc::BlattText::VsKeinAbschlusszeitpunktBV, firma);
            else if (ein.recht.Datum() < b.m_Abschlusszeitpunkt)
                senke.Hinweis(steuercalc::BlattText::VsAbschlussNachStichtagBV, firma);
            if (b.m_pobjERBSNKSt13 && (b.m_pobjERBSNKSt13->m_Zaehler == 0 || b.m_pobjERBSNKSt13->m_Nenner == 0))
                senke.Hinweis(steuercalc::BlattText::VsKeinGewinnverteilungsschluessel, firma);
        });
    }
    // Valuations of unlisted shares.
    if (!ein.st1 || ein.st1->m_bManuellKAPAnteilWert != 0) return;
    senke.Walk<ERBSNKSt18>(ein.alt->m_objSetERBSt18, [&](ERBSNKSt18& k) {
        if (k.m_bIsLinkedToERBSNKSt12 == 0 && k.m_bAusAnteile == 1) {
            if (auto item = quemcalc::ItemDes(d, k)) {
                senke.Hinweis(steuercalc::BlattText::VsAnteileUnterschiedlich, item->m_Bezeichnung.Str());
            }
        }
        if (!erster) return;
        const std::string firma = k.m_Firmenname.Str();
        if (k.m_objSetERBSNKErwerber.GetNum() == 0) senke.Hinweis(steuercalc::BlattText::VsKeineErwerber, firma);
        if (k.m_Nennkapital == 0) senke.Hinweis(steuercalc::BlattText::VsKeinNennkapital, firma);
        if (k.m_BeteiligungvH == 0 && k.m_Beteiligung == 0) senke.Hinweis(steuercalc::BlattText::VsKeinBeteiligungsverhaeltnis, firma);
    });
}

void BetriebNachRecht(const Laufeingabe& ein, ERBSNKBV2009& b) {
    if (b.SetzeRegeln(ERBSNKBV2009::RegelnIn(ein.recht.periode))) b.BerechnenOhneWeitergabe();
}

namespace {

// A fraction of a record: numerator / denominator, else percent / 100, else 1.
double Bruch(double zaehler, double nenner, double prozent) {
    if (nenner != 0) return zaehler / nenner;
    if (prozent != 0) return prozent / 100;
    return 1.0;
}

}  // namespace

// The steps of the business records, in the order of the stage.
bool BetriebBeguenstigt(const Laufeingabe& ein, const Laufergebnis& lauf, Erwerberergebnis& st, Hinweissenke& senke, const ERBSNKBV2009& b);
bool BetriebBeguenstigtQuote(const Laufeingabe& ein, const Laufergebnis& lauf, Erwerberergebnis& st, Hinweissenke& senke,
                             const ERBSNKBV2009& b);
void BetriebBeguenstigt2016(const Laufeingabe& ein, const Laufergebnis& lauf, Erwerberergebnis& st, Hinweissenke& senke, ERBSNKBV2009& b,
                            ERBVermoegensgegenstand& item, double& v);
void BetriebBeguenstigt2009(const Laufeingabe& ein, const Laufergebnis& lauf, Erwerberergebnis& st, Hinweissenke& senke, ERBSNKBV2009& b,
                            ERBVermoegensgegenstand& item, double v);
void BetriebZeile(const Laufeingabe& ein, Erwerberergebnis& st, Hinweissenke& senke, ERBVermoegensgegenstand& item, Anteilstelle& stelle,
                  double v);
void HinweiseBetrieb2009(const Laufeingabe& ein, Hinweissenke& senke, ERBSNKBV2009& b);

// Whether the 2009 business relief applies to the acquirer's share of a record (§ 13b ErbStG):
// not for corporation shares without the minimum holding or a pooling agreement, not for a seat
// in a third country, and within the administrative-asset quotas of the law of the case.
bool BetriebBeguenstigt(const Laufeingabe& ein, const Laufergebnis& lauf, Erwerberergebnis& st, Hinweissenke& senke,
                        const ERBSNKBV2009& b) {
    if (b.IstArt(gespeichert::ArtDesUnternehmens::Kapitalgesellschaft) && !antwort::Ja<&ERBSNKBV2009::m_KapGBeguenstigtOption>(b))
        return false;
    if (b.SitzImDrittstaat()) return false;
    return BetriebBeguenstigtQuote(ein, lauf, st, senke, b);
}

// The administrative-asset limits of § 13b Abs. 2 ErbStG of the law of the taxation date (2009 or
// July 2016) for the relief granted; a limit the law table lacks favours nothing and is reported.
bool BetriebBeguenstigtQuote(const Laufeingabe& ein, const Laufergebnis& lauf, Erwerberergebnis& st, Hinweissenke& senke,
                             const ERBSNKBV2009& b) {
    const steuercalc::Verwaltungsgrenzen& g = lauf.Grenzen(ein.recht.recht2016);
    if (!g.fehlt.empty()) {
        senke.FehlwertHinweis(g.fehlt);
        st.erwerberVorlaeufig = true;
    }
    return steuercalc::QuoteBeguenstigt(g, b.m_QuoteVerwverm, st.optionGewaehrt);
}

// Row 9 of the acquisition: every business record of the 2009 law, with the favoured part of the
// acquirer's share.
void Betriebsvermoegen2009(const Laufeingabe& ein, const Laufergebnis& lauf, Erwerberergebnis& st, Hinweissenke& senke) {
    CQuemCalcDocument& d = senke.d;
    senke.Walk<ERBSNKBV2009>(ein.alt->m_objSetERBSNKBV2009, [&](ERBSNKBV2009& b) {
        BetriebNachRecht(ein, b);
        // A business recorded by its manual value on the main return gives no line of its own.
        if (ein.st1) {
            const unsigned short manuell = b.IstArt(gespeichert::ArtDesUnternehmens::Kapitalgesellschaft) ? ein.st1->m_bManuellKAPAnteilWert
                                           : b.SitzImDrittstaat() ? ein.st1->m_bManuellBVWertDrittstaaten
                                                                  : ein.st1->m_bManuellBVInlandWert;
            if (manuell != 0) return;
        }
        d.m_strText = "";
        decltype(quemcalc::ItemDes(d, b)) item;
        if (b.m_bIsLinkedToERBSNKSW2009 == 0) item = quemcalc::ItemDes(d, b);
        // The share's amounts are read from its objects; its record is made only for the lists.
        Anteilstelle* stelle = item ? ein.StelleAn(item.get()) : nullptr;
        if (stelle) {
            double v = stelle->Anteilwert();
            const double vorher = st.bvBeguenstigt;
            if (ein.recht.recht2016)
                BetriebBeguenstigt2016(ein, lauf, st, senke, b, *item, v);
            else
                BetriebBeguenstigt2009(ein, lauf, st, senke, b, *item, v);
            BetriebZeile(ein, st, senke, *item, *stelle, v);
            if (!st.belastetGesucht.empty())
                BelastbaresGut(
                    st, item->m_Bezeichnung.Str(), std::string(),
                    st.bvBeguenstigt > vorher ? Erwerberergebnis::Gutart::Beguenstigt : Erwerberergebnis::Gutart::Steuerpflichtig);
        }
        HinweiseBetrieb2009(ein, senke, b);
    });
}

// § 13b ErbStG as amended for acquisitions after 30.6.2016: the favoured value of the share
// (§ 13b Abs. 2), the advance deduction for family businesses (§ 13a Abs. 9, at most 30 %). The
// acquirer bears the administrative assets, financial means and their debts in the part of the
// business he acquires (§ 13b Abs. 2 Satz 1, Abs. 6, 7): the share his entry names, or else his
// part of the estate item, which is what the record hands on.
void BetriebBeguenstigt2016(const Laufeingabe& ein, const Laufergebnis& lauf, Erwerberergebnis& st, Hinweissenke& senke, ERBSNKBV2009& b,
                            ERBVermoegensgegenstand& item, double& v) {
    double anteil = -1, prozent = 0;
    MitEintrag(ein, senke, &b.m_objERBSNKBBW1, [&](ERBSNKErwerber& w) {
        w.CalcVerwaltungsvermoegen_7_2016(&b);
        // A share of 0 for an acquirer who has a part of the item names no share either.
        if (w.HatAnteil() && w.Anteil() != 0) anteil = w.Anteil();
        // § 13a Abs. 9 Satz 4 ErbStG: at most 30 %; the mark and the rate are checked one
        // against the other.
        const steuercalc::Vorwegabschlagsangabe a =
            steuercalc::VorwegabschlagDerAnlage(antwort::Ja<&ERBSNKErwerber::m_P13abVorwegabschlag>(w), w.m_P13abHoeheVorwegabschlag);
        prozent = a.prozent;
        if (!a.fehlt.empty()) {
            senke.FehlwertHinweis(a.fehlt);
            st.erwerberVorlaeufig = true;
        }
        if (a.ohneKreuz) {
            const steuercalc::Blattzeile z =
                steuercalc::VorwegabschlagOhneKreuzHinweis(b.m_Firmenname.Str() + ", " + b.m_Ort.Str(), prozent);
            senke.Hinweis(z.text, {z.argument, z.weitere.front()});
        }
        if (a.ohneSatz) {
            senke.AngabeFehltHinweis(steuercalc::VorwegabschlagOhneSatz(b.m_Firmenname.Str() + ", " + b.m_Ort.Str()));
            st.erwerberVorlaeufig = true;
        }
    });
    if (ein.spur) TraceInformation("Quote Verwaltungsvermögen {0}%", StrmFmt(b.m_QuoteVerwvermGesamt * 100, 2, 1));
    if (!BetriebBeguenstigt(ein, lauf, st, senke, b)) {
        v = CQuemCalcDocument::TAbrunden(v);
        return;
    }
    const std::string name = b.m_Firmenname.Str() + ", " + b.m_Ort.Str();
    const std::string erwerberName = ein.erwerber.name + ", " + ein.erwerber.vorname;
    if (anteil < 0 && v == 0) anteil = 0;  // nothing acquired, nothing to bear
    if (anteil < 0) {
        const double teil = item.m_Wert != 0 ? v / item.m_Wert : std::nan("");
        if (!std::isfinite(teil)) {
            // Without a value of the item there is no part to take: the administrative assets
            // cannot be apportioned, and nothing is relieved rather than all of it.
            senke.Hinweis(steuercalc::BlattText::VvNichtZurechenbar, std::vector<std::string>{name, erwerberName});
            senke.Abgebrochen();
            st.erwerberVorlaeufig = true;
            v = CQuemCalcDocument::TAbrunden(v);
            return;
        }
        anteil = teil;
        senke.Hinweis(steuercalc::BlattText::VvNachGegenstand, std::vector<std::string>{name, erwerberName, StrmFmt(anteil * 100, 1, 2)});
    }
    const ERBSNKErwerber::Verwaltungsanteil f = ERBSNKErwerber::VerwaltungsvermoegenAnteil(b, anteil);
    const double vv = f.verwaltungsvermoegen, jvv = f.jungesVerwaltungsvermoegen, fm = f.finanzmittel, jfm = f.jungeFinanzmittel,
                 sd = f.schulden, rf = f.verbleibendeFinanzmittel;
    double wg = 0, vvg = 0, jvvg = 0, fmg = 0, jfmg = 0, sdg = 0;
    if (b.IstArt(gespeichert::ArtDesUnternehmens::Personengesellschaft)) {
        wg = f.wertAnteilGHV;
        vvg = f.verwaltungsvermoegenGHV;
        jvvg = f.jungesVerwaltungsvermoegenGHV;
        fmg = f.finanzmittelGHV;
        jfmg = f.jungeFinanzmittelGHV;
        sdg = f.schuldenGHV;
    }
    const double r = ERBSNKBV2009::BerechnenBeguenstigtesVermoegen(v, vv, fm, jvv, jfm, sd, rf);
    double basis = std::max(0.0, r);
    if (b.IstArt(gespeichert::ArtDesUnternehmens::Personengesellschaft)) {
        const double rf2 =
            ERBSNKBV2009::BerechnenVerbleibenderWertDerFinanzmittel(fmg, jfmg, sdg, wg, antwort::Ja<&ERBSNKBV2009::m_P13abSockelbetrag>(b));
        basis = ERBSNKBV2009::BerechnenBeguenstigtesVermoegen(wg, vvg, fmg, jvvg, jfmg, sdg, rf2);
    }
    // A partnership's advance deduction rests on its joint figures; it is never negative.
    const double abschlag = std::max(0.0, CQuemCalcDocument::TAufrunden(basis * prozent / 100));
    st.verschonung.vorwegabschlag += abschlag;
    st.bvBeguenstigt += std::max(0.0, r - abschlag);
    st.produktivVorhanden = true;
}

// § 13b ErbStG 2009 (acquisitions before 1.7.2016): the whole share is favoured within
// the quota limits; the young administrative assets (§ 13b Abs. 2 Satz 3 a.F.) are the
// acquirer's part of the business's.
void BetriebBeguenstigt2009(const Laufeingabe& ein, const Laufergebnis& lauf, Erwerberergebnis& st, Hinweissenke& senke, ERBSNKBV2009& b,
                            ERBVermoegensgegenstand& item, double v) {
    if (!BetriebBeguenstigtQuote(ein, lauf, st, senke, b)) return;
    const bool kapGOhne =
        b.IstArt(gespeichert::ArtDesUnternehmens::Kapitalgesellschaft) && !antwort::Ja<&ERBSNKBV2009::m_KapGBeguenstigtOption>(b);
    if (!kapGOhne && !b.SitzImDrittstaat()) {
        st.produktivVorhanden = true;
        st.bvBeguenstigt += v;
    }
    if (item.m_Wert == 0) return;
    double y = b.m_SummeJungesVerwverm;
    if (!b.IstArt(gespeichert::ArtDesUnternehmens::Personengesellschaft)) {
        y *= Bruch(b.m_InhaberZaehler, b.m_InhaberNenner, b.m_InhaberBeteiligungvH);
        y *= Bruch(b.m_objERBSNKBBW1.m_Zaehler, b.m_objERBSNKBBW1.m_Nenner, b.m_objERBSNKBBW1.m_AnteilProzent);
        if (kapGOhne) return;
    }
    if (!b.SitzImDrittstaat()) st.verschonung.jungesVerwaltungsvermoegen += CQuemCalcDocument::TAbrunden(y * v / item.m_Wert);
}

// Step 6 of the block pattern for a business record: the fraction value on the sheet, the share
// sorted by the value V as computed for the relief.
void BetriebZeile(const Laufeingabe& ein, Erwerberergebnis& st, Hinweissenke& senke, ERBVermoegensgegenstand& item, Anteilstelle& stelle,
                  double v) {
    CQuemCalcDocument& d = senke.d;
    Gezaehlt(ein, st, item);
    // The share's record, for the lists that hold it.
    auto liste = [&](ERBAnteilDSet& anteile) -> bool {
        ERBAnteil* share = ein.Karte(stelle, senke);
        if (share) anteile.Append(share);
        return share != nullptr;
    };
    if (ein.erwerber.nenner == 0) {
        liste(st.anteileA);
        return;
    }
    const double q = CQuemCalcDocument::TAbrunden(ein.erwerber.zaehler * item.m_Wert / ein.erwerber.nenner);
    const bool sonstigerErwerb = stelle.SonstigerErwerb() != 0;
    if ((sonstigerErwerb || v < q) && !liste(st.anteileA)) return;
    // What he owes of the business by legacy is tied to it (its net value for him is his share).
    if (!sonstigerErwerb && v >= 0 && v < q)
        st.sachvermaechtnisse += q - v;
    else if (v > q && !liste(st.anteileB))
        return;
    d.m_strText = item.m_Bezeichnung.Left(80);
    d.SubBetragszeile(d.m_strText.Str(), q);
    st.vermoegenswerte += q;
}

void HinweiseBetrieb2009(const Laufeingabe& ein, Hinweissenke& senke, ERBSNKBV2009& b) {
    const std::string firma = b.m_Firmenname.Str();
    if (ein.ordinal == 1 && b.IstArt(gespeichert::ArtDesUnternehmens::Personengesellschaft) && b.m_PersGNenner == 0) {
        senke.Hinweis(steuercalc::BlattText::VsAnlageBetriebsvermoegen, firma);
        senke.Hinweis(steuercalc::BlattText::VsGewinnverteilungPersG);
    }
    if (ein.ordinal == 1 && b.m_pobjERBSNKSW2009) {
        const PtDate& abschluss = b.m_pobjERBSNKSW2009->m_Abschlusszeitpunkt;
        if (abschluss.IsEmpty())
            senke.Hinweis(steuercalc::BlattText::VsKeinAbschlusszeitpunktSW, firma);
        else if (!ein.recht.Datum().IsEmpty() && ein.recht.Datum() < abschluss)
            senke.Hinweis(steuercalc::BlattText::VsAbschlussNachStichtagSW, firma);
    }
    if (!ein.erwerber.verzichtP13aP19a && b.IstArt(gespeichert::ArtDesUnternehmens::Kapitalgesellschaft) &&
        !antwort::Ja<&ERBSNKBV2009::m_KapGBeguenstigtOption>(b)) {
        senke.Hinweis(steuercalc::BlattText::VsAnlageBetriebsvermoegen, firma);
        senke.Hinweis(steuercalc::BlattText::VsKeineMindestbeteiligung);
    }
}

}  // namespace quemcalc
