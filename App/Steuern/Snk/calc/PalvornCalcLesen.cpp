// The reading of a gift declaration (see PalvornCalcLesen.h).
#include "PalvornCalcLesen.h"

#include <algorithm>

#include "SchenkStErklAlternative.h"
#include "Verschonung.h"
#include "dervint/StrmFmt.h"
#include "law/ErbStBetraege.h"
#include "law/Rechtsperiode.h"

namespace palvorncalc {
namespace {

using steuercalc::BlattText;
using steuercalc::Zeilenformat;

struct Leser {
    SchenkStErklAlternative& alt;
    SchenkungEingabe& e;
    Leseergebnis& r;
    std::string waehrung;

    void Hinweis(const std::string& text) {
        r.hinweise.push_back(steuercalc::Textzeile(BlattText::Freitext, Zeilenformat::Standard, text));
    }
    // A failed read or valuation: the first failure is kept.
    void Fehler(int rc) {
        if (rc != 0 && r.status.ok()) r.status = benvar::Status::Error(rc, "Ein Datensatz der Schenkung konnte nicht gelesen werden.");
    }
    template <class Set, class Fn>
    void Walk(Set& set, Fn fn) {
        Fehler(set.ForEach(fn));
    }
    std::string Betrag(double v) const { return StrmFmt(v, 1, 0) + " " + waehrung; }
};

}  // namespace

Leseergebnis LeseSchenkung(SchenkStErklAlternative& alt, const std::string& name, const std::string& vorname, SchenkungEingabe& e) {
    Leseergebnis r;
    const auto leer = law::LeeresDatum::NeuesRecht;
    e.datum = alt.m_SchenkungsDatum;
    e.euro = alt.m_BetragInEuro != 0 || law::Ab(law::Periode::Euro, e.datum, leer);
    Leser l{alt, e, r, e.euro ? "Euro" : "DM"};
    const bool recht2009 = law::Ab(law::Periode::Recht2009, e.datum, leer);
    e.verwandtschaft = alt.m_VerwandVerhaeltnis;
    e.beschraenkt = (alt.m_nSteuerpflicht == 2 || alt.m_nSteuerpflicht == 4) && alt.m_nAntragUnbeschraenkt != 1;
    if (e.beschraenkt && law::Ab(law::Periode::Ab25_6_2017, e.datum, leer)) {
        // § 16 Abs. 2 ErbStG 2017 reduces the allowance by the share of the assets not so liable;
        // the declaration does not hold their value.
        l.Hinweis(
            "Der Wert des nicht der beschränkten Steuerpflicht unterliegenden Vermögens ist nicht erfasst; der Freibetrag ist "
            "ungekürzt angesetzt (§ 16 Abs. 2 ErbStG).");
        r.vorlaeufig = true;
    }

    // The values every line rests on, at the gift date.
    const PtString pn(name.c_str()), pv(vorname.c_str());
    l.Fehler(alt.CalcLaFoWertInland(pn, pv));
    l.Fehler(alt.CalcGVWertInland(pn, pv));
    l.Fehler(alt.CalcBVWertInland(pn, pv));
    l.Fehler(alt.CalcKapAnteilwert(pn, pv));
    l.Fehler(alt.CalcKapitalforderungen());
    l.Fehler(alt.CalcWkBezuege());
    l.Fehler(alt.CalcUebernVerb());
    l.Fehler(alt.CalcLeistAuflagen());
    l.Fehler(alt.CalcNutzAuflagen());
    l.Fehler(alt.CalcKapitalwert());

    auto posten = [&](const std::string& text, double wert, double verkehrswert = 0) {
        if (wert != 0 || verkehrswert != 0) e.vermoegen.push_back({text, wert, verkehrswert});
    };
    posten("Land- und forstwirtschaftliches Vermögen", alt.m_LaFoWertInland);
    posten("Grundvermögen", alt.m_GVWertInland);
    posten("Betriebsvermögen", alt.m_BVWertInland);
    posten("Anteile an Kapitalgesellschaften", alt.m_KapAnteilwert);
    l.Walk(alt.m_objSetERBSNKAktie, [&](ERBSNKAktie& a) { posten("Aktienvermögen - " + a.m_Name.Str(), a.m_Wert, a.m_Verkehrswert); });
    const std::pair<ERBSNKAktieSet*, const char*> konten[] = {{&alt.m_objSetBankguthaben, "Bankguthaben - "},
                                                              {&alt.m_objSetBausparguthaben, "Bausparguthaben - "},
                                                              {&alt.m_objSetSonstForderungen, "Sonstige Forderung - "},
                                                              {&alt.m_objSetZinsen, "Zinsen - "},
                                                              {&alt.m_objSetVersicherungen, "Versicherung - "}};
    for (const auto& [set, text] : konten)
        l.Walk(*set, [&, text = text](ERBSNKAktie& a) { posten(text + a.m_Name.Str(), a.m_Wert, a.m_Verkehrswert); });
    l.Walk(alt.m_objSetKapForderungen, [&](ERBSNKKapFord& k) {
        if (k.m_WertManuell != 0)
            l.Hinweis("Selbst ermittelter Gegenwartswert - " + k.m_Bezeichnung.Str() + ": " + l.Betrag(k.m_WertManuell));
        posten("Kapitalforderung - " + k.m_Bezeichnung.Str(), k.m_Wert, k.m_Verkehrswert);
    });
    l.Walk(alt.m_objSetWkBezuege, [&](ERBSNKWkBezuege& w) {
        posten("Rente - " + w.m_Bezeichnung.Str(), w.m_Kapitalwert, w.m_Verkehrswert);
        // § 23 ErbStG chosen for the benefit: its capital value and annual value.
        if (w.m_nJaehrlicheVersteuerung & (1 | 16)) {
            double jahreswert = w.m_JahreswertManuell;
            if (w.m_Maximalwert != 0 && (w.m_Maximalwert < w.m_JahreswertManuell || w.m_JahreswertManuell == 0))
                jahreswert = w.m_Maximalwert;
            e.jaehrlich = true;
            e.kapitalwertJaehrlich += w.m_Kapitalwert;
            e.jahreswertJaehrlich += jahreswert;
        }
    });
    if (alt.m_pobjSchenkSt1) {
        SchenkSt1& st1 = *alt.m_pobjSchenkSt1;
        auto einzel = [&](auto& ref, const char* text, double* summe) {
            auto h = ref.Fetch();
            l.Fehler(h.Code());
            if (!h) return;
            posten(text, h->m_Wert, h->m_Wert);
            if (summe) *summe += h->m_Wert;
        };
        einzel(st1.m_odZahlungsmittel, "Bargeld", nullptr);
        einzel(st1.m_odEdelmetalle, "Münzen, Edelmetalle, Edelsteine, Perlen", nullptr);
        einzel(st1.m_odHausrat, "Hausrat", &e.hausrat);
        einzel(st1.m_odAndereGegenstaende, "Andere bewegliche körperliche Gegenstände", &e.andere);
        einzel(st1.m_odSonstigeRechte, "Sonstige Rechte", nullptr);
        // Only the first record of the tax advisory costs counts.
        auto berater = st1.m_objSetSteuerberatung.Fetch(0);
        l.Fehler(berater.Code());
        if (berater) e.steuerberatung = berater->m_Wert;
        l.Walk(st1.m_objSetAuslaendischeSteuer, [&](AuslaendischeERBSNKSt& a) { e.ausland.push_back({a.m_Wert, a.m_Steuer}); });
        e.traeger = st1.m_SteuerTraeger == 1   ? Steuertraeger::Beschenkter
                    : st1.m_SteuerTraeger == 0 ? Steuertraeger::Unbeantwortet
                                               : Steuertraeger::Schenker;
    } else {
        e.traeger = Steuertraeger::Unbeantwortet;
    }

    // What the recipient takes over or owes.
    l.Walk(alt.m_objSetUebernVerb, [&](ERBSNKKapFord& k) { e.verbindlichkeiten += k.m_Wert; });
    l.Walk(alt.m_objSetGegenleistungen, [&](SNKGegenleistung& g) { e.gegenleistungen += g.m_Wert; });
    l.Walk(alt.m_objSetGegenleistung2012, [&](ERBSNKKapFord& k) { e.gegenleistungen += k.m_Wert; });
    l.Walk(alt.m_objSetLeistAuflagen, [&](ERBSNKWkBezuege& w) { e.leistungsauflagen += w.m_Kapitalwert; });
    l.Walk(alt.m_objSetNutzAuflagen, [&](ERBSNKWkBezuege& w) {
        if (w.m_nSchuldenzusammenhang == 3) {
            l.Hinweis("Die Nutzungs-/Duldungsauflage \"" + w.m_Bezeichnung.Str() +
                      "\" ist nicht abzugsfähig, da sie in Zusammenhang mit steuerfreiem Vermögen steht.");
            return;
        }
        // § 25 ErbStG a.F.: a burden for the donor or his spouse with deferral is not deducted.
        if (w.m_bStundung != 0 && !recht2009)
            e.lastSchenker += w.m_Kapitalwert;
        else
            e.duldungsauflagen += w.m_Kapitalwert;
    });

    // Exemptions of § 13 ErbStG, in the order of the declaration.
    auto befreiung = [&](bool gesetzt, const std::string& text, double betrag) {
        if (gesetzt) e.befreiungen.push_back({text, betrag});
    };
    befreiung(alt.m_bFamilienwohnheim != 0, "Erwerb gem. § 13 Abs. 1 Nr. 4a ErbStG (Familienwohnheim)", alt.m_Familienwohnheim);
    befreiung(alt.m_bUnterhaltAusbildung != 0, "Zuwendung für Unterhalt/Ausbildung gem. § 13 Abs. 1 Nr. 12 ErbStG",
              alt.m_UnterhaltAusbildung);
    befreiung(alt.m_bPflege != 0, "Geldzuwendung für Pflege gem. § 13 Abs. 1 Nr. 9a ErbStG", alt.m_Pflege);
    befreiung(alt.m_bGelegenheitsgeschenke != 0, "Gelegenheitsgeschenke gem. § 13 Abs. 1 Nr. 14 ErbStG", alt.m_Gelegenheitsgeschenke);
    befreiung(alt.m_bSonstigeBefreiungen != 0 && alt.m_SonstigeBefreiung1 != 0,
              "Sonstige Steuerbefreiungen - " + alt.m_SonstigeBefreiung1Text.Str(), alt.m_SonstigeBefreiung1);
    befreiung(alt.m_bSonstigeBefreiungen != 0 && alt.m_SonstigeBefreiung2 != 0,
              "Sonstige Steuerbefreiungen - " + alt.m_SonstigeBefreiung2Text.Str(), alt.m_SonstigeBefreiung2);

    // The reliefs of favoured productive assets, by the shared stages of the law of the date.
    e.verzicht13a19a = alt.m_bVerzichtP13aP19a != 0;
    const double produktiv = alt.m_BVWertInland + alt.m_LaFoWertInland + alt.m_KapAnteilwert;
    SchenkPerson* b = alt.m_pobjBeschenkter;
    if (!b && e.verwandtschaft >= 0) l.Hinweis("Zur Schenkung ist kein Beschenkter erfasst.");
    if (produktiv > 0 && !e.verzicht13a19a && b) {
        e.produktiv = produktiv;
        const law::Date datum = LawDate(e.datum);
        const law::Date stand = datum.IsEmpty() ? law::Date{9999, 12, 31} : datum;
        if (recht2009) {
            steuercalc::VerschonungEingabe v;
            v.datum = datum;
            v.recht2016 = law::Ab(law::Periode::Verschonung2016, e.datum, leer);
            v.produktiv = produktiv;
            v.betriebsvermoegen = alt.m_BVWertInland;
            v.lafo = alt.m_LaFoWertInland;
            v.kapitalgesellschaften = alt.m_KapAnteilwert;
            v.verzichtLaFo = b->m_bVerzichtLaFo != 0;
            v.verzichtKapital = b->m_bVerzichtKapital != 0;
            v.vorerwerbe = b->m_P13abSchwellenwertBetrag;
            v.option = b->m_P13abOptionsverschonung != 0;
            v.abschmelzungBeantragt = b->m_P13cAbschmelzung != 0;
            v.veraeussert = b->m_P13abVeraeussert == 1;
            v.jahre = erbst::GetZeitraum({e.datum, e.euro, 0, true, true}, b->m_P13abVeraeussertDatum);
            v.veraeussertProzent = b->m_P13abVeraeussertProzent;
            v.abzugsbetragInAnspruch = b->m_P13abAbzugsbetrag == 1;
            v.abzugsbetragFrueher = LawDate(b->m_P13abAbzugsbetragDatum);
            const law::TableValue betrag = law::Gesetzesbetrag(law::Groesse::P13aAbzugsbetrag, stand, true);
            v.abzugsbetrag = betrag.found ? betrag.value : 0;
            v.abzugsbetragAnteil = v.abzugsbetrag;
            const steuercalc::VerschonungErgebnis vr = steuercalc::Verschonungsabschlag(v);
            if (!vr.fehlt.empty() || !betrag.found) {
                r.vorlaeufig = true;
                r.hinweise.push_back(steuercalc::Textzeile(BlattText::FehlenderTabellenwert, Zeilenformat::Standard,
                                                           betrag.found ? vr.fehlt : betrag.missing));
            }
            for (const auto& h : vr.hinweise) r.hinweise.push_back(h);
            e.abzug13a = vr.abzug;
        } else {
            steuercalc::Entlastung13aAltEingabe a;
            a.datum = datum;
            a.produktivVorhanden = true;
            a.produktiv = produktiv;
            a.betriebsvermoegen = alt.m_BVWertInland;
            a.lafo = alt.m_LaFoWertInland;
            a.kapitalgesellschaften = alt.m_KapAnteilwert;
            a.verzichtLaFo = b->m_bVerzichtLaFo != 0;
            a.verzichtKapital = b->m_bVerzichtKapital != 0;
            a.freibetragVerbraucht = b->m_bKeinFreibetragP13a != 0;
            const law::TableValue fb = law::Gesetzesbetrag(law::Groesse::P13aFreibetrag, stand, e.euro);
            a.freibetrag = b->m_bMehrereErwerber != 0 ? b->m_P13aFreibetragAnteil : (fb.found ? fb.value : 0);
            const steuercalc::Entlastung13aAltErgebnis ar = steuercalc::Entlastung13aAlt(a);
            if (!ar.fehlt.empty() || !fb.found) {
                r.vorlaeufig = true;
                r.hinweise.push_back(
                    steuercalc::Textzeile(BlattText::FehlenderTabellenwert, Zeilenformat::Standard, fb.found ? ar.fehlt : fb.missing));
            }
            for (const auto& h : ar.hinweise) r.hinweise.push_back(h);
            e.abzug13a = ar.abzug;
            if (b->m_bManuelleErfassung != 0) l.Hinweis("Die 'Anlage Steuerentlastungen §§ 13a, 19a ErbStG' wurde manuell erfaßt.");
        }
    }
    e.erwerbsnebenkosten = alt.m_Erwerbsnebenkosten;
    e.steuerfreiProgression = alt.m_SteuerfreiProgression;

    // The earlier gifts from the same donor.
    l.Walk(alt.m_objSetERBSNKVorschenk, [&](ERBSNKVorschenk& v) {
        steuercalc::FruehererErwerb f;
        f.datum = v.m_Erwerb;
        f.steuerwert = v.m_Steuerwert;
        f.freibetrag = v.m_Freibetrag;
        f.steuerBezahlt = v.m_ErbStBezahlt;
        f.auslSteuer = v.m_EnthAuslERBSt;
        f.hausrat = v.m_EnthHausrat;
        f.andere = v.m_EnthAndere;
        f.produktiv = v.m_EnthProduktivVerm;
        f.produktivStpfl = v.m_EnthProdVermStpfl;
        f.p19a = v.m_EnthP19ASteuerbeg;
        f.korrektur = v.m_Korrektur;
        f.freibetragAusserhalb = v.m_FreibetragVorerwerb;
        e.vorerwerbe.push_back(f);
    });
    return r;
}

}  // namespace palvorncalc
