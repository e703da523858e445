// The reading of a gift declaration (see PalvornCalcLesen.h): the chain of readers, then each
// reader in the order of the return's sections.
#include "PalvornCalcLesen.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "ERBSNKBBW2.h"
#include "ERBSNKBBW20.h"
#include "ERBSNKBBW202009.h"
#include "ERBSNKBV2009.h"
#include "ERBSNKEW2009.h"
#include "ERBSNKMatchVersion.h"
#include "ERBSNKSt12.h"
#include "ERBSNKSt12Rechnen.h"
#include "ERBSNKSt18.h"
#include "ERBSNKWkBezuegePerson.h"
#include "ERBVerteilungsLauf.h"
#include "Eingabehinweise.h"
#include "Familienheim.h"
#include "Inlaender.h"
#include "PalvornCalcBetrieb.h"
#include "Reinvestition.h"
#include "SNKLaFo.h"
#include "SchenkStErklAlternative.h"
#include "Vermoegenszeilen.h"
#include "Verschonung.h"
#include "Verschonung2016Hinweise.h"
#include "benvar/CTBetrag.h"
#include "dervint/StrmFmt.h"
#include "law/ErbStBetraege.h"
#include "law/Rechtsperiode.h"

namespace palvorncalc {

using steuercalc::BlattText;
using steuercalc::Zeilenformat;

namespace {

// A value typed by hand on page 2 of the main return is kept twice: in the alternative, where the
// return shows it, and as the item the computation takes (written from it at every save; the
// relief of let residential land is a line of its own, see LiesBefreiungen). The item counts; a
// shown value it does not match, or one without an item, is named. So is a "nein" to a category's
// question beside a value of that category, typed or from the annexes: the value counts.
void PruefeGetippteWerte(Lesung& l) {
    SchenkStErklAlternative& alt = l.alt;
    SchenkSt1* st1 = alt.m_pobjSchenkSt1;
    if (!st1) return;
    using A = SchenkStErklAlternative;
    struct Wert {
        unsigned short manuell;
        ERBSNKVermoegensgegenstandQOnDemand& posten;
        double gezeigt, ausAnlagen;
        antwort::Antwort frage;
        const char* was;
    };
    const antwort::Antwort keine = antwort::Antwort::Offen;
    // The 2012 form asks no question for farms, land and business: their answer follows the count.
    std::vector<int> liste;
    const bool formular2012 = l.recht2009 && alt.MatchVersion(ERBSNKMatchVersion::GetMatchVersion2012(liste)) >= 0;
    auto frage = [&](antwort::Antwort a) { return formular2012 ? keine : a; };
    Wert werte[] = {
        {st1->m_bManuellLaFoInlandWert, st1->m_odLaFoManuell, alt.m_LaFoWert, alt.m_LaFoWertInland,
         frage(antwort::Lies<&A::m_LaFoInland>(alt)), "Land- und forstwirtschaftliches Vermögen"},
        {st1->m_bManuellGVInlandWert, st1->m_odGVManuell, alt.m_GVWert, alt.m_GVWertInland, frage(antwort::Lies<&A::m_GVInland>(alt)),
         "Grundvermögen"},
        {st1->m_bManuellBVInlandWert, st1->m_odBVManuell, alt.m_BVWert, alt.m_BVWertInland, frage(antwort::Lies<&A::m_BVInland>(alt)),
         "Betriebsvermögen"},
        {st1->m_bManuellKAPAnteilWert, st1->m_odKapAnteilManuell, alt.m_KapWert, alt.m_KapAnteilwert, antwort::Lies<&A::m_KapAnteil>(alt),
         "Anteile an Kapitalgesellschaften"},
        {st1->m_bManuellBVWertDrittstaaten, st1->m_odBVAusland, alt.m_BVWertDrittstaaten, 0, keine, "Betriebsvermögen in Drittstaaten"},
    };
    for (Wert& w : werte) {
        double wert = w.ausAnlagen;
        if (w.manuell != 0) {
            auto item = w.posten.Fetch();
            l.Fehler(item.Code());
            if (item.Lesefehler()) continue;
            const std::string gezeigt = StrmFmt(w.gezeigt, 1, 2) + " " + l.waehrung;
            wert = !item ? 0.0 : &w.posten == &st1->m_odGVManuell ? GetippterGrundwert(alt, item->m_Wert, l.recht2009) : item->m_Wert;
            if (!item && w.gezeigt != 0) {
                l.Hinweis("Mantelbogen: " + std::string(w.was) + " ist von Hand mit " + gezeigt +
                          " erfaßt, aber nicht als Vermögensposten gespeichert; es ist nicht gerechnet. Bitte öffnen und speichern Sie "
                          "den Mantelbogen.");
                l.r.vorlaeufig = true;
            } else if (item && std::fabs(wert - w.gezeigt) >= 0.005) {
                l.Hinweis("Mantelbogen: " + std::string(w.was) + " ist von Hand mit " + gezeigt +
                          " erfaßt, gespeichert ist der Posten mit " + StrmFmt(item->m_Wert, 1, 2) + " " + l.waehrung +
                          "; gerechnet ist mit dem Posten. Bitte öffnen und speichern Sie den Mantelbogen.");
            }
        }
        if (w.frage == antwort::Antwort::Nein && std::fabs(wert) >= 0.005)
            l.Hinweis("Mantelbogen: die Frage nach " + std::string(w.was) + " im Inland ist mit nein beantwortet, erfaßt sind aber " +
                      StrmFmt(wert, 1, 2) + " " + l.waehrung + "; gerechnet ist mit diesem Wert.");
    }
}

// The amounts of page 2 that stand beside the categories ("davon ..."): each counts only where an
// item or a rule of the gift's law carries it. One that nothing carries is named on the sheet,
// never dropped without a word; "davon vermietet zu Wohnzwecken" from 2009 also leaves the result
// provisional, since which plots are let is what the relief of § 13c ErbStG 2009 (§ 13d from
// 2016) needs.
void PruefeSeite2Betraege(Lesung& l) {
    SchenkStErklAlternative& alt = l.alt;
    SchenkSt1* st1 = alt.m_pobjSchenkSt1;
    if (!st1) return;
    const bool vor2009 = !l.recht2009;
    // A gift before 2009 with a date: only then does the declaration's own total of an old gift count.
    const bool altesDatum = !alt.m_SchenkungsDatum.IsEmpty() && vor2009;
    auto betrag = [&](double v) { return StrmFmt(v, 1, 2) + " " + l.waehrung; };
    auto nenne = [&](const char* feld, double wert, const std::string& warum) {
        l.Hinweis("Mantelbogen, Seite 2: „" + std::string(feld) + "“ ist mit " + betrag(wert) + " eingetragen; " + warum);
    };
    if (alt.m_GVWertVermietet != 0 && !(l.recht2009 && st1->m_bManuellGVInlandWert != 0)) {
        if (vor2009)
            nenne("davon vermietet zu Wohnzwecken", alt.m_GVWertVermietet,
                  "die Befreiung zu Wohnzwecken vermieteter Grundstücke gilt erst für Erwerbe ab 2009 (§ 13c ErbStG 2009), der Betrag "
                  "ist nicht gerechnet.");
        else
            l.Angabe("Grundstück, das der Betrag „davon vermietet zu Wohnzwecken“ (Mantelbogen, Seite 2: " + betrag(alt.m_GVWertVermietet) +
                     ") betrifft: der Grundbesitz ist nicht von Hand erfaßt, die Befreiung folgt den Anlagen Grundstück, die als zu "
                     "Wohnzwecken vermietet gekennzeichnet sind; der Betrag ist nicht gerechnet");
    }
    if (alt.m_LaFoVerkehrswert != 0 && st1->m_bManuellLaFoInlandWert == 0)
        nenne("Verkehrswert (Land- und forstwirtschaftliches Vermögen)", alt.m_LaFoVerkehrswert,
              "er gehört zu einem von Hand erfaßten Wert, der fehlt, und ist nicht gerechnet.");
    if (alt.m_GVVerkehrswert != 0 && st1->m_bManuellGVInlandWert == 0)
        nenne("Verkehrswert (Grundbesitz)", alt.m_GVVerkehrswert,
              "er gehört zu einem von Hand erfaßten Wert, der fehlt, und ist nicht gerechnet.");
    const std::pair<const char*, double> vorher[] = {
        {"Land- und forstwirtschaftliches Vermögen, davon vor 2009 erworben", alt.m_LaFoWertVor2009},
        {"Grundbesitz, davon vor 2009 erworben", alt.m_GVWertVor2009},
        {"Betriebsvermögen, davon vor 2009 erworben", alt.m_BVWertVor2009}};
    for (const auto& [feld, wert] : vorher)
        if (wert != 0 && !altesDatum) nenne(feld, wert, "er gilt nur für eine Schenkung vor 2009 mit ihrem Datum und ist nicht gerechnet.");
    if (alt.m_WesentlicheBeteiligungenWert != 0 && l.recht2009)
        nenne("wesentliche Beteiligungen", alt.m_WesentlicheBeteiligungenWert,
              "er gilt nur für Schenkungen vor 2009 (§ 13a ErbStG a.F.), ab 2009 folgt die Mindestbeteiligung den Anlagen der Anteile; "
              "der Betrag ist nicht gerechnet.");
    // § 7 Abs. 5 Satz 1 ErbStG: a book-value clause is left out of the enrichment.
    if (alt.m_BuchwertklauselWert != 0)
        nenne("Buchwertklausel", alt.m_BuchwertklauselWert,
              "eine Buchwertklausel bleibt bei der Feststellung der Bereicherung unberücksichtigt (§ 7 Abs. 5 Satz 1 ErbStG), der "
              "Betrag ist nicht gerechnet.");
}

}  // namespace

namespace {
// The recipient's application of § 2 Abs. 3 ErbStG under limited liability: not answered where
// the law of the gift's date asks it (14.12.2011 to 24.06.2017), named and worked without it, the
// result provisional; one stored for a gift from 25.06.2017, when the law has none, is named as
// not taken.
void BenenneAntrag(Lesung& l) {
    const std::optional<gespeichert::Steuerpflicht> pflicht = wahl::Lies(l.alt.m_nSteuerpflicht);
    if (pflicht != gespeichert::Steuerpflicht::Beschraenkt && pflicht != gespeichert::Steuerpflicht::ErweitertBeschraenkt) return;
    const auto leer = law::LeeresDatum::NeuesRecht;
    const antwort::Antwort antrag = antwort::Lies<&SchenkStErklAlternative::m_nAntragUnbeschraenkt>(l.alt);
    if (antrag == antwort::Antwort::Offen && law::HatAntragUnbeschraenkt(l.e.datum, leer))
        l.Angabe(
            "Antrag auf Behandlung als unbeschränkt steuerpflichtig (§ 2 Abs. 3 ErbStG) des Beschenkten (Allgemeine Angaben zur "
            "Person); gerechnet ohne Antrag");
    else if (antrag == antwort::Antwort::Ja && !law::AntragUnbeschraenktMoeglich(l.e.datum, leer))
        l.Hinweis(
            "Der Antrag auf Behandlung als unbeschränkt steuerpflichtig (§ 2 Abs. 3 ErbStG) des Beschenkten ist nicht berücksichtigt: "
            "für Erwerbe nach dem 24.06.2017 sieht das Gesetz ihn nicht mehr vor (§ 37 Abs. 14 ErbStG); gerechnet mit beschränkter "
            "Steuerpflicht.");
}
}  // namespace

Leseergebnis LeseSchenkung(SchenkStErklAlternative& alt, const std::string& name, const std::string& vorname, SchenkungEingabe& e) {
    Leseergebnis r;
    LiesGrunddaten(alt, e);
    Lesung l(alt, name, vorname, e, r, false, e.euro ? "Euro" : "DM");
    if (!wahl::Lies(alt.m_nSteuerpflicht))
        l.Angabe("die Steuerpflicht nach § 2 ErbStG (gespeicherter Wert " + wahl::WortText(alt.m_nSteuerpflicht) +
                 " ist beschädigt: weder unbeschränkt noch beschränkt noch erweitert beschränkt)");
    BenenneAntrag(l);
    l.recht2009 = l.recht.Ab(law::Periode::Recht2009);
    PruefeEingaben(l);
    BewerteNeu(l);
    const LaFoGrundLesen lafoGrund = LiesLaFoUndGrund(l);
    const BetriebeLesen betriebe = LiesBetriebsvermoegen(l);
    PruefeLaFoQuoten(l);
    const KapitalLesen kapital = LiesKapitalUndSonstiges(l);
    PruefeGetippteWerte(l);
    PruefeSeite2Betraege(l);
    LiesAngabenZurSteuer(l);
    const Zusammenhang schulden = LiesVerbindlichkeiten(l);
    LiesBefreiungen(l, schulden);
    const Beguenstigt werte = BeguenstigteWerte(l, lafoGrund, betriebe, kapital);
    LiesEntlastungen(l, werte, betriebe, schulden);
    LiesVorerwerbe(l);
    return r;
}

Lesung::Lesung(SchenkStErklAlternative& a, std::string n, std::string v, SchenkungEingabe& eingabe, Leseergebnis& ergebnis, bool ab2009,
               std::string w)
    : alt(a), name(std::move(n)), vorname(std::move(v)), e(eingabe), r(ergebnis), recht2009(ab2009), waehrung(std::move(w)) {
    erbst::Stichtag s;
    s.datum = e.datum;
    s.euro = e.euro;
    s.schenkung = true;
    recht = steuercalc::RechtslageAm(s);
}

void Lesung::Hinweis(const std::string& text) {
    r.hinweise.push_back(steuercalc::Textzeile(BlattText::Freitext, Zeilenformat::Standard, text));
}
void Lesung::Fehler(int rc) {
    if (rc != 0 && r.status.ok()) r.status = benvar::Status::Error(rc, "Ein Datensatz der Schenkung konnte nicht gelesen werden.");
}
void Lesung::Zeige(const steuercalc::Beitrag& b) { Zeige(b.hinweise); }
void Lesung::Zeige(const std::vector<steuercalc::Blattzeile>& hinweise) {
    r.hinweise.insert(r.hinweise.end(), hinweise.begin(), hinweise.end());
}
void Lesung::Gestoppt(const benvar::Status& status) {
    if (status.ok()) return;
    if (status.code == bv::kBeteiligungLesefehler) {
        Fehler(kMapSetLesefehler);
        return;
    }
    steuercalc::Beitrag b;
    b.Hinweis(BlattText::WertZuletztGespeichert, {status.message});
    Zeige(b);
    r.vorlaeufig = true;
}
void Lesung::Fehlwert(const std::string& was) {
    r.hinweise.push_back(steuercalc::Textzeile(BlattText::FehlenderTabellenwert, Zeilenformat::Standard, was));
    r.vorlaeufig = true;
}
void Lesung::Angabe(const std::string& was) {
    r.hinweise.push_back(steuercalc::Textzeile(BlattText::FehlendeAngabe, Zeilenformat::Standard, was));
    r.vorlaeufig = true;
}

void LiesGrunddaten(const SchenkStErklAlternative& alt, SchenkungEingabe& e) {
    const auto leer = law::LeeresDatum::NeuesRecht;
    e.datum = alt.m_SchenkungsDatum;
    e.euro = alt.m_BetragInEuro != 0 || law::Ab(law::Periode::Euro, e.datum, leer);
    e.verwandtschaft = alt.m_VerwandVerhaeltnis;
    // A damaged liability word is none of the three (LeseSchenkung names it).
    const std::optional<gespeichert::Steuerpflicht> pflicht = wahl::Lies(alt.m_nSteuerpflicht);
    // The application of § 2 Abs. 3 ErbStG lifts it where the law of the gift's date takes one:
    // up to 24.06.2017 (before 14.12.2011 made under § 37 Abs. 7 Satz 2). Not answered, it is not
    // made (LeseSchenkung names it where the law asks it).
    const bool antrag = law::AntragUnbeschraenktMoeglich(e.datum, leer) &&
                        antwort::Lies<&SchenkStErklAlternative::m_nAntragUnbeschraenkt>(alt) == antwort::Antwort::Ja;
    e.beschraenkt =
        (pflicht == gespeichert::Steuerpflicht::Beschraenkt || pflicht == gespeichert::Steuerpflicht::ErweitertBeschraenkt) && !antrag;
    // § 16 Abs. 2 ErbStG 2017 reduces the allowance by the share of the assets not so liable.
    if (e.beschraenkt && law::Ab(law::Periode::Ab25_6_2017, e.datum, leer)) e.wertNichtBeschraenkt = alt.m_WertNichtBeschraenkt;
}

namespace {

std::string BetragText(const Lesung& l, double v) { return StrmFmt(v, 1, 0) + " " + l.waehrung; }

// The claims and benefits whose value was typed by hand, or could not be found.
void PruefeForderungenUndBezuege(Lesung& l) {
    SchenkStErklAlternative& alt = l.alt;
    l.Fehler(alt.CalcKapitalforderungen());
    l.Walk(alt.m_objSetKapForderungen, [&](ERBSNKKapFord& k) {
        if (k.m_WertManuell != 0)
            l.Hinweis("Selbst ermittelter Gegenwartswert - " + k.m_Bezeichnung.Str() + ": " + BetragText(l, k.m_WertManuell));
        // The instalment terms read against the claim: their own rate, a residual value not valued.
        const ERBSNKKapFord::Ratenangaben raten = k.PruefeRatenangaben();
        const ERBSNKKapWAng& w = k.m_objERBSNKKapWAng;
        if (raten.zinsAbweichend) {
            steuercalc::Blattzeile z =
                steuercalc::Textzeile(BlattText::TilgungszinsAbweichend, Zeilenformat::Standard, k.m_Bezeichnung.Str());
            z.weitere = {StrmFmt(w.m_Tilgungszins, 1, 2), StrmFmt(k.m_Zinssatz, 1, 2)};
            l.r.hinweise.push_back(std::move(z));
        }
        if (raten.restwertNichtBewertet) {
            steuercalc::Blattzeile z =
                steuercalc::Textzeile(BlattText::RestwertNichtBewertet, Zeilenformat::Standard, k.m_Bezeichnung.Str());
            z.weitere = {BetragText(l, w.m_Restwert)};
            l.r.hinweise.push_back(std::move(z));
            l.r.vorlaeufig = true;
        }
    });
    l.Fehler(alt.CalcWkBezuege());
    l.Walk(alt.m_objSetWkBezuege, [&](ERBSNKWkBezuege& w) {
        if (w.m_KapitalwertManuell != 0)
            l.Hinweis("Selbst ermittelter Kapitalwert/Nennwert - " + w.m_Bezeichnung.Str() + ": " + BetragText(l, w.m_KapitalwertManuell));
        else if (w.m_Multiplikator == 0)
            l.Hinweis(
                "Der Kapitalwert des sonstigen Verbindlichkeite konnte nicht ermittelt werden. Bitte vervollständigen Sie Ihre "
                "Angaben.");
    });
}

// The business annexes: the share valuations before 2009, the statements of the 2009 law.
void PruefeBetriebsanlagen(Lesung& l) {
    SchenkStErklAlternative& alt = l.alt;
    const PtDate datum = alt.m_SchenkungsDatum;
    // The values reach their items in one division pass: each heir is recomputed once at its end.
    ERBVerteilungsLauf verteilung;
    l.Walk(alt.m_objSetERBSNKSt18, [&](ERBSNKSt18& st18) {
        const erbvg::ImLauf<ERBSNKSt18> imLauf(st18, &verteilung);
        if (st18.Berechnen() == 0) l.Gestoppt(st18.GetStatus());
    });
    verteilung.Abschliessen();
    if (!l.recht2009) {
        l.Walk(alt.m_objSetERBSNKSt12, [&](ERBSNKSt12& st12) {
            const erbvg::ImLauf<ERBSNKSt12> imLauf(st12, &verteilung);
            if (st12.Berechnen(datum) == 0) l.Gestoppt(st12.GetStatus());
        });
        return;
    }
    const Verwaltungsregeln regeln = VerwaltungsregelnDerSchenkung(alt);
    l.Walk(alt.m_objSetERBSNKBV2009, [&](ERBSNKBV2009& bv) {
        const erbvg::ImLauf<ERBSNKBV2009> imLauf(bv, &verteilung);
        // The relief rules are those of the gift date, whatever form the record was typed on
        // (§ 37 Abs. 8 and 12 ErbStG).
        bv.SetzeRegeln(regeln);
        // An estate item or share that cannot be read fails the reading.
        if (bv.Berechnen() == 0) l.Fehler(bv.m_Lesefehler.code != 0 ? bv.m_Lesefehler.code : kMapSetLesefehler);
        steuercalc::Beitrag h;
        if (bv.RegelnDerForm() != regeln && bv.HatFinanzmittelAngaben())
            h.Hinweis(BlattText::BetriebRechtDesStichtags, {bv.m_Firmenname.Str() + ", " + bv.m_Ort.Str(),
                                                            ERBSNKBV2009::RechtText(bv.RegelnDerForm()), ERBSNKBV2009::RechtText(regeln)});
        if (antwort::Ja<&ERBSNKBasiswert::m_bBasiswertregelung>(bv.m_objERBSNKBasiswert)) h.Hinweis(BlattText::Basiswertregelung);
        if (bv.m_pobjERBSNKEW2009 && bv.m_pobjERBSNKEW2009->m_Ertragswert < 0)
            h.Hinweis(BlattText::ErtragswertNegativ, {bv.m_Firmenname.Str()});
        l.Zeige(h);
    });
}

// The plots: valued anew first, so that the hints judge the values at the gift date (the lower
// fair value is compared with this land value, not with one computed before).
void PruefeGrundstuecke(Lesung& l) {
    const PtDate datum = l.alt.m_SchenkungsDatum;
    bool mischverfahren = false;
    // The values reach their items in one division pass: each heir is recomputed once at its end.
    ERBVerteilungsLauf verteilung;
    l.Walk(l.alt.m_objSetERBSNKBBW2, [&](ERBSNKBBW2& p) {
        if (!l.r.status.ok()) return;
        PtDate stichtag = datum;
        {
            const erbvg::ImLauf<ERBSNKBBW2> imLauf(p, &verteilung);
            p.Berechnen(stichtag);
        }
        if (!p.m_Lesefehler.ok()) {
            l.Fehler(kMapSetLesefehler);
            return;
        }
        steuercalc::GrundstueckHinweisEingabe g;
        g.waehrung = l.waehrung;
        g.recht2009 = l.recht2009;
        g.sachwert2007 = law::PeriodeAm(datum, law::LeeresDatum::AltesRecht) == law::Periode::Recht2007;
        if (const benvar::Status st = steuercalc::LiesGrundstueckHinweisEingabe(p, datum, g); !st.ok()) {
            l.Fehler(kMapSetLesefehler);
            return;
        }
        const steuercalc::GrundstueckHinweisErgebnis h = steuercalc::GrundstueckHinweise(g);
        for (size_t i = 0; i < h.hinweise.size(); ++i) {
            if (i == h.fehlwertStelle && !h.fehlwert.empty()) l.Fehlwert(h.fehlwert);
            l.r.hinweise.push_back(h.hinweise[i]);
        }
        if (h.fehlwertStelle >= h.hinweise.size() && !h.fehlwert.empty()) l.Fehlwert(h.fehlwert);
        mischverfahren = mischverfahren || h.mischverfahren;
    });
    // Without a gift date the newest law applies, and so the special-case valuation.
    l.Zeige(steuercalc::MischverfahrenHinweis(mischverfahren, law::Ab(law::Periode::Euro, datum, law::LeeresDatum::NeuesRecht)));
}

// The farms of the 2009 law (the 2012 forms value partnership shares by their split), then those
// of the older law.
void PruefeBetriebeDerLaFo(Lesung& l) {
    SchenkStErklAlternative& alt = l.alt;
    const PtDate datum = alt.m_SchenkungsDatum;
    std::vector<int> liste;
    const bool ab2012 = alt.MatchVersion(ERBSNKMatchVersion::GetMatchVersion2012(liste)) >= 0;
    // The values reach their items in one division pass: each heir is recomputed once at its end.
    ERBVerteilungsLauf verteilung;
    l.Walk(alt.m_objSetERBSNKBBW202009, [&](ERBSNKBBW202009& f) {
        const erbvg::ImLauf<ERBSNKBBW202009> imLauf(f, &verteilung);
        PtDate stichtag = datum;
        f.Berechnen(stichtag, ab2012);
        steuercalc::LaFo2009HinweisEingabe g;
        steuercalc::LiesLaFo2009HinweisEingabe(f, g);
        g.waehrung = l.waehrung;
        if (!f.m_FehlendeDaten.empty()) l.Fehlwert(f.m_FehlendeDaten + " (Betrieb der Land- und Forstwirtschaft " + g.ortStrasse + ")");
        for (const std::string& frage : f.m_OffeneFragen) l.Angabe(frage);
        l.Zeige(steuercalc::LaFo2009Hinweise(g));
    });
    verteilung.Abschliessen();
    l.Walk(alt.m_objSetERBSNKBBW20, [&](ERBSNKBBW20& f) {
        const erbvg::ImLauf<ERBSNKBBW20> imLauf(f, &verteilung);
        PtDate stichtag = datum;
        f.Berechnen(stichtag);
        if (!f.m_Lesefehler.ok()) l.Fehler(kMapSetLesefehler);
        steuercalc::LaFoAltHinweisEingabe g;
        if (!steuercalc::LiesLaFoAltHinweisEingabe(f, g).ok()) l.Fehler(kMapSetLesefehler);
        g.waehrung = l.waehrung;
        const steuercalc::LaFoAltHinweisErgebnis r = steuercalc::LaFoAltHinweise(g);
        l.Zeige(r);
        for (const std::string& was : r.fehlendeAngaben) l.Angabe(was);
    });
}

}  // namespace

void PruefeEingaben(Lesung& l) {
    SchenkStErklAlternative& alt = l.alt;
    bool mitBV2009 = false;
    {
        auto bv = alt.m_objSetERBSNKBV2009.Fetch(0);
        l.Fehler(bv.Code());
        mitBV2009 = static_cast<bool>(bv);
    }
    steuercalc::Beitrag b;
    if (mitBV2009) b.Hinweis(BlattText::LohnsummeNichtGeprueft);
    l.Zeige(b);
    PruefeForderungenUndBezuege(l);
    std::vector<int> liste;
    if (mitBV2009 && alt.MatchVersion(ERBSNKMatchVersion::GetMatchVersion_7_2016(liste)) == 0) {
        steuercalc::Beitrag f;
        for (BlattText t : steuercalc::HinweiseVerschonung2016(LawDate(l.e.datum))) f.Hinweis(t);
        l.Zeige(f);
    }
    PruefeBetriebsanlagen(l);
    PruefeGrundstuecke(l);
    PruefeBetriebeDerLaFo(l);
}

void BewerteNeu(Lesung& l) {
    SchenkStErklAlternative& alt = l.alt;
    // The claims and benefits were valued by the checks.
    const PtString pn(l.name.c_str()), pv(l.vorname.c_str());
    l.Fehler(alt.CalcLaFoWertInland(pn, pv));
    l.Fehler(alt.CalcGVWertInland(pn, pv));
    l.Fehler(alt.CalcBVWertInland(pn, pv));
    l.Fehler(alt.CalcKapAnteilwert(pn, pv));
    l.Fehler(alt.CalcUebernVerb());
    l.Fehler(alt.CalcLeistAuflagen());
    l.Fehler(alt.CalcNutzAuflagen());
    // A missing multiple of § 13 Abs. 2 BewG is a missing table value, not a fault of the gift.
    if (std::string fehlt; alt.CalcKapitalwert(&fehlt) != 0 && alt.m_GewinnbeteiligungBetrag != 0) l.Fehlwert(fehlt);
}

LaFoGrundLesen LiesLaFoUndGrund(Lesung& l) {
    LaFoGrundLesen g = LiesLaFoUndGrundvermoegen(l.alt, l.name, l.vorname, l.e.beschraenkt);
    l.Fehler(g.rc);
    for (const std::string& fehlt : g.fehlendeAngaben) {
        l.r.hinweise.push_back(steuercalc::Textzeile(BlattText::FehlendeAngabe, Zeilenformat::Standard, fehlt));
        l.r.vorlaeufig = true;
    }
    l.e.vermoegen.insert(l.e.vermoegen.end(), g.zeilen.begin(), g.zeilen.end());
    return g;
}

BetriebeLesen LiesBetriebsvermoegen(Lesung& l) {
    BetriebeLesen b = LiesBetriebe(l.alt, l.name, l.vorname, l.e.beschraenkt, l.recht);
    if (!b.status.ok()) l.Fehler(b.status.code);
    l.Zeige(b.hinweise);
    if (!b.fehlt.empty()) l.Fehlwert(b.fehlt);
    if (!b.angabeFehlt.empty()) {
        l.r.hinweise.push_back(steuercalc::Textzeile(BlattText::FehlendeAngabe, Zeilenformat::Standard, b.angabeFehlt));
        l.r.vorlaeufig = true;
    }
    l.e.vermoegen.insert(l.e.vermoegen.end(), b.zeilen.begin(), b.zeilen.end());
    l.e.quotenflag = b.quotenflag;
    return b;
}

// The limits of § 13b Abs. 2 ErbStG 2009 for the relief (50 %) and the optional full relief
// (10 %), which held until the 2016 rules; only for farms listed for a recipient.
void PruefeLaFoQuoten(Lesung& l) {
    SchenkStErklAlternative& alt = l.alt;
    if (!l.recht2009 || l.recht.Ab(law::Periode::Verschonung2016) || !alt.m_pobjSchenkSt1 ||
        alt.m_pobjSchenkSt1->m_bManuellLaFoInlandWert != 0 || (l.name.empty() && l.vorname.empty()))
        return;
    const bool option = alt.m_pobjBeschenkter && antwort::Ja<&SchenkPerson::m_P13abOptionsverschonung>(*alt.m_pobjBeschenkter);
    l.Walk(alt.m_objSetERBSNKBBW202009, [&](ERBSNKBBW202009& f) {
        if (wahl::Ist(f.m_ArtDesBetriebs, gespeichert::ArtDesBetriebs::VereinfachtOhneBeguenstigung)) return;
        const double q = f.m_QuoteVerwverm;
        const std::string ort = f.m_Ort.Str() + ", " + f.m_Strasse.Str() + " " + f.m_Hausnummer.Str();
        const std::string quote =
            "Die Quote des Verwaltungsvermögens für das LuF-Vermögen '" + ort + "' beträgt " + StrmFmt(q * 100, 1, 2) + " % ";
        if (q > 0.5) {
            l.e.quotenflag = true;
            l.Hinweis(quote + "und übersteigt die zulässige Grenze. Es kann keine Regelverschonung gewährt werden.");
        } else if (q > 0.1) {
            l.e.quotenflag = true;
            // § 13a Abs. 8 Nr. 3 ErbStG a.F. as it stands: with the option declared the farm is
            // not favoured at all (the asset list leaves it out of the favoured value).
            if (option)
                l.Hinweis(quote +
                          "und übersteigt die Grenze der Optionsverschonung (§ 13a Abs. 8 Nr. 3 ErbStG in der Fassung bis "
                          "30.06.2016). Nach dem Wortlaut ist das Vermögen damit nicht begünstigt: es wird keine Verschonung "
                          "gewährt, auch keine Regelverschonung.");
        }
    });
}

namespace {

void Posten(SchenkungEingabe& e, const std::string& text, double wert, double verkehrswert = 0) {
    if (wert != 0 || verkehrswert != 0) e.vermoegen.push_back({text, wert, verkehrswert});
}

// The benefits, and of them those taxed by their annual value (§ 23 ErbStG).
void LiesBezuege(Lesung& l) {
    SchenkungEingabe& e = l.e;
    l.Walk(l.alt.m_objSetWkBezuege, [&](ERBSNKWkBezuege& w) {
        Posten(e, "Rente - " + w.m_Bezeichnung.Str(), w.m_Kapitalwert, w.m_Verkehrswert);
        const std::optional<gespeichert::JaehrlicheVersteuerung> art = wahl::Lies(w.m_nJaehrlicheVersteuerung);
        if (!art) {
            l.Angabe("die jährliche Versteuerung nach § 23 ErbStG des Bezugs '" + w.m_Bezeichnung.Str() + "' (gespeicherter Wert " +
                     wahl::WortText(w.m_nJaehrlicheVersteuerung) + " ist beschädigt); der Bezug ist mit seinem Kapitalwert angesetzt");
            return;
        }
        if (*art == gespeichert::JaehrlicheVersteuerung::Keine) return;
        double jahreswert = w.m_JahreswertManuell;
        if (w.m_Maximalwert != 0 && (w.m_Maximalwert < w.m_JahreswertManuell || w.m_JahreswertManuell == 0)) jahreswert = w.m_Maximalwert;
        // The form stores one method: the reduction or the consumption.
        SchenkungEingabe::Jahreswerte23& m = *art == gespeichert::JaehrlicheVersteuerung::Kuerzung ? e.kuerzung : e.aufzehrung;
        m.kapitalwert += w.m_Kapitalwert;
        m.jahreswert += jahreswert;
    });
}

// The single items of the main return; household goods and other movables are summed for the
// exemption of § 13 Abs. 1 Nr. 1 ErbStG.
void LiesEinzelposten(Lesung& l, SchenkSt1& st1) {
    SchenkungEingabe& e = l.e;
    auto einzel = [&](auto& ref, const char* text, double* summe) {
        auto h = ref.Fetch();
        l.Fehler(h.Code());
        if (!h) return;
        Posten(e, text, h->m_Wert, h->m_Wert);
        if (summe) *summe += h->m_Wert;
    };
    einzel(st1.m_odZahlungsmittel, "Bargeld", nullptr);
    einzel(st1.m_odEdelmetalle, "Münzen, Edelmetalle, Edelsteine, Perlen", nullptr);
    einzel(st1.m_odHausrat, "Hausrat", &e.hausrat);
    einzel(st1.m_odAndereGegenstaende, "Andere bewegliche körperliche Gegenstände", &e.andere);
    einzel(st1.m_odSonstigeRechte, "Sonstige Rechte", nullptr);
}

}  // namespace

KapitalLesen LiesKapitalUndSonstiges(Lesung& l) {
    SchenkStErklAlternative& alt = l.alt;
    SchenkungEingabe& e = l.e;
    KapitalLesen k;
    // Shares typed by hand on the main return take the place of the valuations; they are part of
    // the market value as of the tax value.
    k.manuell = alt.m_pobjSchenkSt1 && alt.m_pobjSchenkSt1->m_bManuellKAPAnteilWert != 0;
    if (k.manuell) {
        auto item = alt.m_pobjSchenkSt1->m_odKapAnteilManuell.Fetch();
        l.Fehler(item.Code());
        if (item) {
            k.getippt = item->m_Wert;
            Posten(e, item->m_Bezeichnung.Str(), item->m_Wert, item->m_Wert);
        }
    } else if (!l.recht2009) {
        Posten(e, "Anteile an Kapitalgesellschaften", alt.m_KapAnteilwert);
    }
    l.Walk(alt.m_objSetERBSNKAktie,
           [&](ERBSNKAktie& a) { Posten(e, Zeilenbezeichnung("Aktienvermögen - ", a), a.m_Wert, a.m_Verkehrswert); });
    const std::pair<ERBSNKAktieSet*, const char*> konten[] = {{&alt.m_objSetBankguthaben, "Bankguthaben - "},
                                                              {&alt.m_objSetBausparguthaben, "Bausparguthaben - "},
                                                              {&alt.m_objSetSonstForderungen, "Sonstige Forderung - "},
                                                              {&alt.m_objSetZinsen, "Zinsen - "},
                                                              {&alt.m_objSetVersicherungen, "Versicherung - "}};
    for (const auto& [set, text] : konten)
        l.Walk(*set, [&, text = text](ERBSNKAktie& a) { Posten(e, Zeilenbezeichnung(text, a), a.m_Wert, a.m_Verkehrswert); });
    l.Walk(alt.m_objSetKapForderungen,
           [&](ERBSNKKapFord& f) { Posten(e, "Kapitalforderung - " + f.m_Bezeichnung.Str(), f.m_Wert, f.m_Verkehrswert); });
    LiesBezuege(l);
    if (alt.m_pobjSchenkSt1) LiesEinzelposten(l, *alt.m_pobjSchenkSt1);
    return k;
}

void LiesAngabenZurSteuer(Lesung& l) {
    SchenkStErklAlternative& alt = l.alt;
    SchenkungEingabe& e = l.e;
    e.traeger = Steuertraeger::Unbeantwortet;
    if (SchenkSt1* st1 = alt.m_pobjSchenkSt1) {
        // Only the first record of the tax advisory costs counts.
        auto berater = st1->m_objSetSteuerberatung.Fetch(0);
        l.Fehler(berater.Code());
        // A cost is never below 0 (the return refuses one typed so); one stored negative by an
        // older version is named and not taken, which would add it to the enrichment.
        if (berater && berater->m_Wert < 0)
            l.Angabe("Steuerberatungskosten (Mantelbogen, Seite 4): gespeichert ist ein negativer Betrag von " +
                     StrmFmt(berater->m_Wert, 1, 2) + " " + l.waehrung + ", Kosten sind nie negativ; sie sind nicht abgezogen");
        else if (berater)
            e.steuerberatung = berater->m_Wert;
        l.Walk(st1->m_objSetAuslaendischeSteuer, [&](AuslaendischeERBSNKSt& a) { e.ausland.push_back({a.m_Wert, a.m_Steuer}); });
        // The recipient alone bears his tax; any box of the donor or a third party ticked makes
        // it the donor's (§ 10 Abs. 2 ErbStG). A damaged word is none of the boxes: named, and
        // the tax worked without the addition.
        using gespeichert::SteuerTraeger;
        if (const std::optional<SteuerTraeger> traeger = wahl::Lies(st1->m_SteuerTraeger); !traeger) {
            e.traeger = Steuertraeger::Beschaedigt;
            l.Angabe("wer die Schenkungsteuer trägt (Mantelbogen, Seite 1: gespeicherter Wert " + wahl::WortText(st1->m_SteuerTraeger) +
                     " ist beschädigt: kein Kästchen Erwerber, Schenker oder Dritter angekreuzt); die Steuer ist ohne Hinzurechnung "
                     "nach § 10 Abs. 2 ErbStG berechnet");
        } else if (*traeger == SteuerTraeger::Keiner) {
            e.traeger = Steuertraeger::Unbeantwortet;  // named by the tariff, which it decides
        } else {
            e.traeger = *traeger == SteuerTraeger::Beschenkter ? Steuertraeger::Beschenkter : Steuertraeger::Schenker;
        }
    }
    e.erwerbsnebenkosten = alt.m_Erwerbsnebenkosten;
    e.erwerbsnebenkostenLaFo = alt.m_ErwerbsnebenkostenLaFo;
    e.erwerbsnebenkostenKapG = alt.m_ErwerbsnebenkostenKapG;
    // § 19 Abs. 2 ErbStG: the tax-free foreign assets count for the rate with the progression
    // reserve claimed only; a value behind a cleared mark is named, not applied.
    if (antwort::Ja<&SchenkStErklAlternative::m_bProgressionsvorbehalt>(alt))
        e.steuerfreiProgression = alt.m_SteuerfreiProgression;
    else if (alt.m_SteuerfreiProgression != 0)
        l.Hinweis("Steuerfreies Auslandsvermögen von " + BetragText(l, alt.m_SteuerfreiProgression) +
                  " ist eingetragen, der Progressionsvorbehalt (§ 19 Abs. 2 ErbStG) aber nicht beantragt: der Steuersatz wird ohne "
                  "dieses Vermögen bemessen.");
    // § 27 ErbStG lowers only the tax on an acquisition on death, never a gift's.
    if (antwort::Ja<&SchenkStErklAlternative::m_bMehrfacherwerb>(alt))
        l.Hinweis(
            "Mehrfacher Erwerb desselben Vermögens: die Steuerermäßigung nach § 27 ErbStG gilt nur für Erwerbe von Todes wegen; "
            "die Schenkungsteuer wird nicht ermäßigt.");
    // § 2 Abs. 1 Nr. 1 Buchst. b ErbStG: a German donor or recipient abroad may count as resident.
    if (alt.m_pobjSchenker) l.Zeige(steuercalc::InlaenderHinweis("Der Schenker", alt.m_pobjSchenker->m_Nationalitaet.Str(), e.beschraenkt));
    if (alt.m_pobjBeschenkter)
        l.Zeige(steuercalc::InlaenderHinweis("Der Beschenkte", alt.m_pobjBeschenkter->m_Nationalitaet.Str(), e.beschraenkt));
}

namespace {

// Sorts an amount the recipient owes by the code of the assets it is tied to.
void Zuordnen(const SchenkStErklAlternative& alt, Zusammenhang& z, int code, double betrag) {
    if (code == 1 || code == 2 || code == 4) {
        if (!antwort::Ja<&SchenkStErklAlternative::m_bVerzichtP13aP19a>(alt)) z.produktiv += betrag;
    } else if (code == 5) {
        if (!antwort::Ja<&SchenkStErklAlternative::m_bVerzichtP13c>(alt)) z.vermietet += betrag;
    } else if (code == 6) {
        z.familienheim += betrag;
    } else if (code == 7) {
        z.anderes = true;
    }
}

// § 25 ErbStG a.F. (gifts before 2009): a burden with deferral for the donor (role 1) or his
// spouse (role 2) is not deducted; its parts for other persons (role 3) are, and that part is
// returned. Each of the first two persons bears his share of the annual value, and on two lives
// to the later death the one with the longer expectation the excess period.
double Stundungslasten(Lesung& l, ERBSNKWkBezuege& w, bool leistung) {
    double abziehbar = 0;
    int index = 0;
    l.Walk(w.m_objSetERBSNKWkBezuegePerson, [&](ERBSNKWkBezuegePerson& p) {
        if (++index > 2) return;
        const double anteil = index == 1 ? (100 - w.m_JahreswertAnteil) / 100 : w.m_JahreswertAnteil / 100;
        const double eigen = index == 1 ? w.m_MultiplikatorPerson1 : w.m_MultiplikatorPerson2;
        const double ander = index == 1 ? w.m_MultiplikatorPerson2 : w.m_MultiplikatorPerson1;
        const double ueber =
            wahl::Ist(w.m_bBezugsende, gespeichert::Bezugsende::LetzterTod) && eigen > ander ? (eigen - ander) * w.m_JahreswertUeber : 0;
        const double teil = anteil * w.m_KapitalwertBasis + ueber;
        if (p.m_nRolle != 1 && p.m_nRolle != 2) {
            if (p.m_nRolle == 3) abziehbar += teil;
            return;
        }
        Stundungslast s;
        const std::string wer = p.m_nRolle == 1 ? "' Schenker" : "' Ehegatte des Schenkers";
        s.text = leistung ? "Kapitalwert an '" + p.m_Name.Str() + wer : "Kapitalwert '" + w.m_Bezeichnung.Str() + wer;
        s.kapitalwert = teil;
        // The present value of an amount due when the burden ends (§ 12 Abs. 3 BewG), as a factor.
        double betrag = 1000000;
        s.barwertBekannt = w.GetBarwert(betrag, l.alt.m_SchenkungsDatum, &p) != 0;
        s.barwertfaktor = betrag / 1000000;
        l.e.stundungslasten.push_back(s);
    });
    // Only a burden on two lives has a multiplier per person; any other (a fixed term, one life)
    // has its one multiplier. A capital value typed by hand was not to be found.
    const bool zweiLeben = wahl::Ist(w.m_wLaufzeit, ERBSNKWkBezuege::kLebenslang) && index >= 2;
    const bool ohneWert =
        zweiLeben ? w.m_MultiplikatorPerson1 == 0 || w.m_MultiplikatorPerson2 == 0 : w.m_Multiplikator == 0 && w.m_KapitalwertManuell == 0;
    if (index > 0 && ohneWert)
        l.Hinweis(leistung ? "Der Kapitalwert der Leistungsauflage konnte nicht ermittelt werden. Bitte vervollständigen Sie Ihre Angaben."
                           : "Der Kapitalwert der Nutzungsauflage konnte nicht ermittelt werden. Bitte vervollständigen Sie Ihre Angaben.");
    return abziehbar;
}

// The assets of the gift as its lines of section 1 list them (a category's market-value total is
// none of its own).
int Gegenstaende(const SchenkungEingabe& e) {
    int n = 0;
    for (const Vermoegensposten& p : e.vermoegen)
        if (p.spalten != Spalten::Verkehrswert && p.steuerwert != 0) ++n;
    return n;
}

// What code 9 ties to the one asset of the gift, added to the group of that asset.
Zusammenhang MitEinzigem(Zusammenhang z, double Zusammenhang::*gruppe) {
    z.*gruppe += z.einziges;
    z.einziges = 0;
    return z;
}

}  // namespace

Zusammenhang LiesVerbindlichkeiten(Lesung& l) {
    SchenkStErklAlternative& alt = l.alt;
    SchenkungEingabe& e = l.e;
    Zusammenhang z;
    // Tied to no single asset (spread over the assets from 29.12.2020): a debt or counter-performance
    // without a connection code, a performance burden without one that names no asset. A
    // counter-performance of the older form holds no code: it is taken as tied to what it pays for.
    // Code 9, tied to all the assets of the gift, is tied to no single one where there are
    // several; with one asset it is that asset's own.
    const bool einziges = Gegenstaende(e) == 1;
    auto ohne = [&](int code, double betrag) {
        if (code == 0 || (code == 9 && !einziges)) e.schuldenOhneZusammenhang += betrag;
        if (code == 9 && einziges) z.einziges += betrag;
    };
    l.Walk(alt.m_objSetUebernVerb, [&](ERBSNKKapFord& k) {
        e.verbindlichkeiten += k.m_Wert;
        Zuordnen(alt, z, k.m_nSchuldenzusammenhang, k.m_Wert);
        ohne(k.m_nSchuldenzusammenhang, k.m_Wert);
    });
    l.Walk(alt.m_objSetGegenleistungen, [&](SNKGegenleistung& g) { e.gegenleistungen += g.m_Wert; });
    l.Walk(alt.m_objSetGegenleistung2012, [&](ERBSNKKapFord& k) {
        e.gegenleistungen += k.m_Wert;
        Zuordnen(alt, z, k.m_nSchuldenzusammenhang, k.m_Wert);
        ohne(k.m_nSchuldenzusammenhang, k.m_Wert);
    });
    e.ablosung = antwort::Lies<&SchenkStErklAlternative::m_P25ErbStG>(alt);
    l.Walk(alt.m_objSetLeistAuflagen, [&](ERBSNKWkBezuege& w) {
        // The box "Zusammenhang mit begünstigtem Vermögen" repeats what the connection's code says;
        // the code counts, and a box ticked beside a code of no favoured assets is named.
        const int code = w.m_nSchuldenzusammenhang;
        const bool beguenstigt = code == 1 || code == 2 || (code >= 4 && code <= 7);
        if (antwort::Ja<&ERBSNKWkBezuege::m_bSchuldenzusammenhang2>(w) && !beguenstigt)
            l.Hinweis("Leistungsauflage - " + w.m_Bezeichnung.Str() +
                      ": \"Zusammenhang mit begünstigtem Vermögen\" ist angekreuzt, der wirtschaftliche Zusammenhang nennt aber kein "
                      "begünstigtes Vermögen; gerechnet ist nach dem wirtschaftlichen Zusammenhang.");
        if (antwort::Ja<&ERBSNKWkBezuege::m_bStundung>(w) && !l.recht2009) {
            e.leistungsauflagen += Stundungslasten(l, w, true);
            return;
        }
        e.leistungsauflagen += w.m_Kapitalwert;
        Zuordnen(alt, z, w.m_nSchuldenzusammenhang, w.m_Kapitalwert);
        PtString belastet = w.m_WGBezeichnung;
        if (belastet.Trim().IsEmpty() || w.m_nSchuldenzusammenhang == 9) ohne(w.m_nSchuldenzusammenhang, w.m_Kapitalwert);
    });
    l.Walk(alt.m_objSetNutzAuflagen, [&](ERBSNKWkBezuege& w) {
        if (w.m_nSchuldenzusammenhang == 3) {
            l.Hinweis("Die Nutzungs-/Duldungsauflage \"" + w.m_Bezeichnung.Str() +
                      "\" ist nicht abzugsfähig, da sie in Zusammenhang mit steuerfreiem Vermögen steht.");
            return;
        }
        // § 25 ErbStG a.F.: a burden for the donor or his spouse with deferral is not deducted.
        if (antwort::Ja<&ERBSNKWkBezuege::m_bStundung>(w) && !l.recht2009) {
            e.duldungsauflagen += CTBetrag((Stundungslasten(l, w, false) - 0.49999999) / 100).dKaufmaennischRunden(0) * 100;
        } else {
            e.duldungsauflagen += w.m_Kapitalwert;
            Zuordnen(alt, z, w.m_nSchuldenzusammenhang, w.m_Kapitalwert);
            // A usage of all the assets burdens each of them by its value.
            if (w.m_nSchuldenzusammenhang == 9) ohne(9, w.m_Kapitalwert);
        }
    });
    return z;
}

void LiesBefreiungen(Lesung& l, const Zusammenhang& gelesen) {
    SchenkStErklAlternative& alt = l.alt;
    SchenkungEingabe& e = l.e;
    GrundbesitzLesen land = LiesGrundbesitz(alt, l.name, l.vorname);
    // Land typed by hand on the main return with its let residential part: that part gets the
    // relief as the plots of the annexes do, as a line of its own.
    if (l.recht2009 && alt.m_pobjSchenkSt1 && alt.m_pobjSchenkSt1->m_bManuellGVInlandWert != 0 && alt.m_GVWertVermietet > 0) {
        land.vermietet += alt.m_GVWertVermietet;
        land.vermietetZeilen.push_back(steuercalc::Betragszeile(BlattText::Freitext, 2, alt.m_GVWertVermietet, Zeilenformat::Standard,
                                                                "Grundvermögen laut Mantelbogen, zu Wohnzwecken vermietet"));
    }
    // The one asset of the gift is an exempt home or let land: what code 9 ties to it is its own.
    Zusammenhang schulden = gelesen;
    if (land.familienheim > 0)
        schulden = MitEinzigem(gelesen, &Zusammenhang::familienheim);
    else if (land.vermietet > 0 && !antwort::Ja<&SchenkStErklAlternative::m_bVerzichtP13c>(alt))
        schulden = MitEinzigem(gelesen, &Zusammenhang::vermietet);
    if (!land.status.ok()) l.Fehler(land.status.code);
    if (land.vorlaeufig) l.r.vorlaeufig = true;
    GrundbesitzBefreiungEingabe gb;
    gb.recht2009 = l.recht2009;
    gb.p13d = l.recht.Ab(law::Periode::Verschonung2016);
    gb.verzicht13c = antwort::Ja<&SchenkStErklAlternative::m_bVerzichtP13c>(alt);
    gb.land = land;
    gb.schulden = schulden;
    const GrundbesitzBefreiungErgebnis g = GrundbesitzBefreiungen(gb);
    l.Zeige(land.hinweise);
    l.Zeige(g);
    e.grundbesitz = g.befreiungen;
    // The exempt land for the spread of what is owed tied to no single asset: the homes at their
    // value with their debts, exempt in the part the exemption takes; the let part of let land with
    // its debts, 10 % exempt.
    if (l.recht2009) {
        if (land.familienheim > 0 && land.familienheimAnteil > 0)
            e.aufteilung.push_back({steuercalc::Schuldengruppe::Familienheim, land.familienheim / land.familienheimAnteil,
                                    schulden.familienheim, land.familienheimAnteil});
        if (land.vermietet > 0 && !antwort::Ja<&SchenkStErklAlternative::m_bVerzichtP13c>(alt))
            e.aufteilung.push_back({steuercalc::Schuldengruppe::Vermietet, land.vermietet, schulden.vermietet, 0.1});
    }

    // § 13 ErbStG, in the order of the declaration.
    auto befreiung = [&](bool gesetzt, const std::string& text, double betrag) {
        if (gesetzt) e.befreiungen.push_back({text, betrag, {}});
    };
    // From 2009 the family home is worked out from its plot (above); an amount typed as well is
    // not exempted twice.
    const bool heimBerechnet = std::any_of(e.grundbesitz.begin(), e.grundbesitz.end(),
                                           [](const Befreiung& b) { return b.text.find("Nr. 4a") != std::string::npos; });
    // § 13 Abs. 1 Nr. 4a ErbStG exempts a home given to the spouse or registered partner only: a
    // mark stored for another recipient (a child, say) is named and not applied.
    const bool heimBerechtigt = familienheim::DarfBeantragen(alt.m_VerwandVerhaeltnis, false);
    befreiung(antwort::Ja<&SchenkStErklAlternative::m_bFamilienwohnheim>(alt) && !heimBerechnet && heimBerechtigt,
              "Erwerb gem. § 13 Abs. 1 Nr. 4a ErbStG (Familienwohnheim)", alt.m_Familienwohnheim);
    if (antwort::Ja<&SchenkStErklAlternative::m_bFamilienwohnheim>(alt) && !heimBerechnet && !heimBerechtigt)
        l.Hinweis("Die Steuerbefreiung für das Familienwohnheim (§ 13 Abs. 1 Nr. 4a ErbStG) ist mit " +
                  StrmFmt(alt.m_Familienwohnheim, 1, 0) + " " + l.waehrung +
                  " angegeben, steht bei einer Schenkung aber nur dem Ehegatten oder eingetragenen Lebenspartner des Schenkers zu; "
                  "sie wird nicht abgezogen.");
    befreiung(antwort::Ja<&SchenkStErklAlternative::m_bUnterhaltAusbildung>(alt),
              "Zuwendung für Unterhalt/Ausbildung gem. § 13 Abs. 1 Nr. 12 ErbStG", alt.m_UnterhaltAusbildung);
    befreiung(antwort::Ja<&SchenkStErklAlternative::m_bPflege>(alt), "Geldzuwendung für Pflege gem. § 13 Abs. 1 Nr. 9a ErbStG",
              alt.m_Pflege);
    befreiung(antwort::Ja<&SchenkStErklAlternative::m_bGelegenheitsgeschenke>(alt), "Gelegenheitsgeschenke gem. § 13 Abs. 1 Nr. 14 ErbStG",
              alt.m_Gelegenheitsgeschenke);
    const bool sonstige = antwort::Ja<&SchenkStErklAlternative::m_bSonstigeBefreiungen>(alt);
    befreiung(sonstige && alt.m_SonstigeBefreiung1 != 0, "Sonstige Steuerbefreiungen - " + alt.m_SonstigeBefreiung1Text.Str(),
              alt.m_SonstigeBefreiung1);
    befreiung(sonstige && alt.m_SonstigeBefreiung2 != 0, "Sonstige Steuerbefreiungen - " + alt.m_SonstigeBefreiung2Text.Str(),
              alt.m_SonstigeBefreiung2);
}

Beguenstigt BeguenstigteWerte(Lesung& l, const LaFoGrundLesen& lafoGrund, const BetriebeLesen& betriebe, const KapitalLesen& kapital) {
    SchenkStErklAlternative& alt = l.alt;
    Beguenstigt w;
    // The business statements' favoured value is net of their administrative assets under the
    // 2016 rules.
    w.betriebsvermoegen = betriebe.beguenstigtBV;
    w.kapitalgesellschaften = betriebe.beguenstigtKapG + kapital.getippt + (l.recht2009 || kapital.manuell ? 0.0 : alt.m_KapAnteilwert);
    w.lafo = alt.m_LaFoWertInland - (l.recht2009 ? lafoGrund.lafoNichtBeguenstigt : 0.0);
    // Before 2009 the return names the part of its shares that are significant holdings (more than a
    // quarter of the capital, favoured by § 13a ErbStG in its older text); the rest is not favoured.
    // Without that part every share counts as before.
    if (!l.recht2009 && alt.m_WesentlicheBeteiligungenWert > 0) {
        const double anteile = kapital.getippt + (kapital.manuell ? 0.0 : alt.m_KapAnteilwert);
        if (alt.m_WesentlicheBeteiligungenWert > anteile + 0.005)
            l.Hinweis("Mantelbogen: die wesentlichen Beteiligungen (" + StrmFmt(alt.m_WesentlicheBeteiligungenWert, 1, 2) + " " +
                      l.waehrung + ") sind höher als die Anteile an Kapitalgesellschaften (" + StrmFmt(anteile, 1, 2) + " " + l.waehrung +
                      "); begünstigt sind die Anteile.");
        w.kapitalgesellschaften -= anteile - std::min(anteile, alt.m_WesentlicheBeteiligungenWert);
    }
    // A line of the farm list names the part of its value that is favoured (the rest, such as the
    // dwelling part, is not); a line that names none counts whole, and the hint says so. Not where
    // the relief is waived, nor where the farm value or the relief values were typed by hand.
    const SchenkPerson* b = alt.m_pobjBeschenkter;
    const bool ohneListe = antwort::Ja<&SchenkStErklAlternative::m_bVerzichtP13aP19a>(alt) ||
                           (b && antwort::Ja<&SchenkPerson::m_bVerzichtLaFo>(*b)) || (!l.recht2009 && b && b->m_bManuelleErfassung != 0) ||
                           (alt.m_pobjSchenkSt1 && alt.m_pobjSchenkSt1->m_bManuellLaFoInlandWert != 0);
    if (!ohneListe)
        l.Walk(alt.m_objSetLaFo, [&](SNKLaFo& f) {
            if (f.m_Wert <= 0) return;
            if (f.m_WertBeguenstigt <= 0) {
                l.r.hinweise.push_back(steuercalc::Textzeile(BlattText::FehlendeAngabe, Zeilenformat::Standard,
                                                             "LaFo-Vermögen - " + f.m_Bezeichnung.Str() +
                                                                 ": der begünstigte Teil des Werts; der ganze Wert ist als "
                                                                 "begünstigt gerechnet"));
                l.r.vorlaeufig = true;
                return;
            }
            w.lafo -= f.m_Wert - std::min(f.m_WertBeguenstigt, f.m_Wert);
        });
    if (l.recht2009 || !b || b->m_bManuelleErfassung == 0) return w;
    // The typed farm and share values (the business value: LiesBetriebe), those typed in the
    // column of 85 % with them; each counts once.
    const HandwertErgebnis lafo = Handwert13a({w.lafo, b->m_P13aLaFoWert + b->m_P13aLaFoWert85},
                                              "Das in der Zeile 10 der 'Anlage Steuerentlastungen §§ 13a, 19a ErbStG' manuell "
                                              "erfaßte land- und forstw. Vermögen ist höher als das in der Zeile 32 des Mantelbogens.");
    const HandwertErgebnis kap = Handwert13a({w.kapitalgesellschaften, b->m_P13aKapitalwert + b->m_P13aKapitalwert85},
                                             "Das in der Zeile 15 der 'Anlage Steuerentlastungen §§ 13a, 19a ErbStG' manuell erfaßte "
                                             "Kapitalvermögen ist höher als das in der Zeile 52 ff. des Mantelbogens.");
    l.Zeige(lafo);
    l.Zeige(kap);
    w.lafo = lafo.beguenstigt;
    w.kapitalgesellschaften = kap.beguenstigt;
    return w;
}

namespace {

// A shared stage's missing figure, or the law amount it rests on: the result is provisional.
void FehlwertOder(Lesung& l, const law::TableValue& betrag, const std::string& fehlt) {
    if (fehlt.empty() && betrag.found) return;
    l.r.vorlaeufig = true;
    l.r.hinweise.push_back(
        steuercalc::Textzeile(BlattText::FehlenderTabellenwert, Zeilenformat::Standard, betrag.found ? fehlt : betrag.missing));
}

// § 10 Abs. 6 Satz 4 ErbStG 2009 (Satz 5 from 2016): what the recipient owes for the favoured
// assets is deductible only in the part of them that is taxed; the rest is added back. The advance
// deduction of § 13a Abs. 9 is part of the relief.
void BegrenzterSchuldenabzug(Lesung& l, const steuercalc::VerschonungErgebnis& vr, bool option, double schulden, double vorweg) {
    steuercalc::SchuldenabzugEingabe sa;
    sa.produktiv = vr.produktiv;
    sa.verschonungsabschlag = option ? vr.optionsverschonungsabschlag : vr.verschonungsabschlag;
    sa.abzugsbetrag = option ? 0 : vr.abzugsbetrag;
    sa.schulden = schulden;
    sa.vorwegabschlag = vorweg;
    const steuercalc::SchuldenabzugErgebnis sr = steuercalc::BegrenzterSchuldenabzug(sa);
    l.e.schuldenProduktivAbzug = sr.abzug;
    if (schulden <= 0 || (!sr.angewandt && vr.produktiv == 0)) return;
    const double nicht = schulden - sr.abzug;
    if (nicht <= 0) return;
    Befreiung z{"nicht abzugsfähige Schulden und Lasten (§ 10 Abs. 6 ErbStG)", -nicht, {}};
    z.rechnung.push_back(steuercalc::Betragszeile(BlattText::Freitext, 2, schulden, Zeilenformat::Standard,
                                                  "Schulden und Lasten in Zusammenhang mit begünstigtem Vermögen"));
    z.rechnung.push_back(
        steuercalc::Textzeile(BlattText::Freitext, Zeilenformat::Standard, "davon abzugsfähig " + StrmFmt(sr.quote * 100, 1, 2) + " %"));
    l.e.schuldenabzug.push_back(std::move(z));
}

// The law from 2009: the advance deduction for family businesses (§ 13a Abs. 9 ErbStG 2016),
// the relief deduction and deduction amount, and the limited deduction of the debts.
void Entlastung2009(Lesung& l, const Beguenstigt& werte, const BetriebeLesen& betriebe, const Zusammenhang& gelesen) {
    // The one asset of the gift is the favoured one: what code 9 ties to it is its own.
    const Zusammenhang schulden = MitEinzigem(gelesen, &Zusammenhang::produktiv);
    SchenkungEingabe& e = l.e;
    const SchenkPerson& b = *l.alt.m_pobjBeschenkter;
    const law::Date datum = LawDate(e.datum);
    steuercalc::VorwegabschlagEingabe vw;
    vw.vorwegabschlag = betriebe.vorwegabschlag;
    vw.betriebsvermoegen = werte.betriebsvermoegen;
    const steuercalc::VorwegabschlagErgebnis vwr = steuercalc::Vorwegabschlag(vw);
    e.vorwegabschlag = vwr.abzug;

    steuercalc::VerschonungEingabe v;
    v.datum = datum;
    v.recht2016 = l.recht.Ab(law::Periode::Verschonung2016);
    v.produktiv = werte.Summe();
    v.betriebsvermoegen = werte.betriebsvermoegen;
    v.lafo = werte.lafo;
    v.kapitalgesellschaften = werte.kapitalgesellschaften;
    v.jungesVerwaltungsvermoegen = betriebe.jungesVerwaltungsvermoegen;
    v.teilungErhalten = betriebe.teilungErhalten;
    v.teilungAusgeglichen = betriebe.teilungAusgeglichen;
    v.verzichtLaFo = antwort::Ja<&SchenkPerson::m_bVerzichtLaFo>(b);
    v.verzichtKapital = antwort::Ja<&SchenkPerson::m_bVerzichtKapital>(b);
    v.vorerwerbe = b.m_P13abSchwellenwertBetrag;
    v.vorerwerbeDatum = LawDate(b.m_P13abSchwellenwertDatum);
    // The option as the law grants it: under the 2016 law a business beyond the option's limit
    // takes it away, the standard relief staying (§ 13a Abs. 10 Satz 2 ErbStG).
    v.option = antwort::Ja<&SchenkPerson::m_P13abOptionsverschonung>(b) && !betriebe.optionEntfaellt;
    v.abschmelzungBeantragt = antwort::Ja<&SchenkPerson::m_P13cAbschmelzung>(b);
    // A sale whose proceeds were reinvested in time takes nothing back; the sheet says which it is.
    // What follows the sale is read only after its "ja", the reinvestment's date only after the
    // reinvestment's: an answer left behind by an earlier "ja" says nothing.
    const bool verkauft = antwort::Ja<&SchenkPerson::m_P13abVeraeussert>(b);
    const antwort::Antwort reinvestiert = verkauft ? antwort::Lies<&SchenkPerson::m_P13abVeraeussertReinvest>(b) : antwort::Antwort::Offen;
    const steuercalc::VerkaufErgebnis verkauf =
        steuercalc::Verkauf({datum, verkauft, verkauft ? LawDate(b.m_P13abVeraeussertDatum) : law::Date{}, reinvestiert,
                             reinvestiert == antwort::Antwort::Ja ? LawDate(b.m_P13abReinvestDatum) : law::Date{}});
    if (v.produktiv > 0) {
        l.Zeige(verkauf);
        if (!verkauf.fehlendeAngabe.empty()) {
            l.r.hinweise.push_back(steuercalc::Textzeile(BlattText::FehlendeAngabe, Zeilenformat::Standard, verkauf.fehlendeAngabe));
            l.r.vorlaeufig = true;
        }
    }
    v.veraeussert = verkauf.schaedlich;
    v.jahre = erbst::GetZeitraum({e.datum, e.euro, 0, true, true}, b.m_P13abVeraeussertDatum);
    v.veraeussertProzent = b.m_P13abVeraeussertProzent;
    v.abzugsbetragInAnspruch = antwort::Ja<&SchenkPerson::m_P13abAbzugsbetrag>(b);
    // The date the earlier deduction amount was granted, read only after its "ja".
    if (v.abzugsbetragInAnspruch) v.abzugsbetragFrueher = LawDate(b.m_P13abAbzugsbetragDatum);
    v.veraeussertOffen = !antwort::Beantwortet<&SchenkPerson::m_P13abVeraeussert>(b);
    v.abzugsbetragOffen = !antwort::Beantwortet<&SchenkPerson::m_P13abAbzugsbetrag>(b);
    const law::TableValue betrag = law::Gesetzesbetrag(law::Groesse::P13aAbzugsbetrag, datum, true, law::LeeresDatum::NeuesRecht);
    v.abzugsbetrag = betrag.found ? betrag.value : 0;
    v.abzugsbetragAnteil = v.abzugsbetrag;
    const steuercalc::VerschonungErgebnis vr = steuercalc::Verschonungsabschlag(v);
    FehlwertOder(l, betrag, vr.fehlt);
    l.Zeige(vr.hinweise);
    if (!vr.fehlendeAngabe.empty()) {
        l.r.hinweise.push_back(steuercalc::Textzeile(BlattText::FehlendeAngabe, Zeilenformat::Standard, vr.fehlendeAngabe));
        l.r.vorlaeufig = true;
    }
    for (const std::string& frage : vr.offeneFragen) {
        l.r.hinweise.push_back(steuercalc::Textzeile(BlattText::FehlendeAngabe, Zeilenformat::Standard, frage));
        l.r.vorlaeufig = true;
    }
    e.abzug13a = vr.abzug;
    BegrenzterSchuldenabzug(l, vr, v.option, schulden.produktiv, vwr.abzug);
    // The favoured assets as one in the spread of what is owed tied to no single asset: the part
    // the relief takes, the advance deduction with it (their value before it).
    if (vr.produktiv > 0)
        e.aufteilung.push_back(
            {steuercalc::Schuldengruppe::Beguenstigt, vr.produktiv + vwr.abzug, schulden.produktiv,
             1 - steuercalc::Verschonungsverhaeltnis(vr.produktiv, v.option ? vr.optionsverschonungsabschlag : vr.verschonungsabschlag,
                                                     v.option ? 0 : vr.abzugsbetrag, vwr.abzug)});
}

// The law before 2009: the allowance and valuation deduction of § 13a a.F., with what the limited
// deduction of the acquisition costs needs (§ 10 Abs. 6 Satz 5 ErbStG a.F.).
void Entlastung13aAlt(Lesung& l, const Beguenstigt& werte) {
    SchenkungEingabe& e = l.e;
    const SchenkStErklAlternative& alt = l.alt;
    const SchenkPerson& b = *alt.m_pobjBeschenkter;
    const law::Date datum = LawDate(e.datum);
    steuercalc::Entlastung13aAltEingabe a;
    a.datum = datum;
    a.produktivVorhanden = true;
    a.produktiv = werte.Summe();
    a.betriebsvermoegen = werte.betriebsvermoegen;
    a.lafo = werte.lafo;
    a.kapitalgesellschaften = werte.kapitalgesellschaften;
    a.verzichtLaFo = antwort::Ja<&SchenkPerson::m_bVerzichtLaFo>(b);
    a.verzichtKapital = antwort::Ja<&SchenkPerson::m_bVerzichtKapital>(b);
    a.freibetragVerbraucht = antwort::Ja<&SchenkPerson::m_bP13Freibetrag>(b);
    const law::TableValue fb = law::Gesetzesbetrag(law::Groesse::P13aFreibetrag, datum, e.euro, law::LeeresDatum::NeuesRecht);
    a.freibetrag = antwort::Ja<&SchenkPerson::m_bMehrereErwerber>(b) ? b.m_P13aFreibetragAnteil : (fb.found ? fb.value : 0);
    const steuercalc::Entlastung13aAltErgebnis ar = steuercalc::Entlastung13aAlt(a);
    FehlwertOder(l, fb, ar.fehlt);
    l.Zeige(ar.hinweise);
    e.abzug13a = ar.abzug;
    SchenkungEingabe::Schulden13aAlt& sa = e.schulden13aAlt;
    sa.entlastet = ar.angewandt;
    sa.betriebsvermoegen = werte.betriebsvermoegen;
    sa.lafo = werte.lafo;
    sa.kapitalgesellschaften = werte.kapitalgesellschaften;
    sa.ausscheiden = alt.m_ErwerbAusscheidenPersG + (a.verzichtKapital ? 0.0 : alt.m_ErwerbAusscheidenKapG);
    sa.freibetrag = ar.freibetragAbzug;
    const law::TableValue abschlag = law::Gesetzeswert(law::Groesse::P13aBewertungsabschlag, datum, law::LeeresDatum::NeuesRecht);
    sa.rate = abschlag.found ? abschlag.value / 100 : 0;
    sa.verzichtLaFo = a.verzichtLaFo;
    sa.verzichtKapital = a.verzichtKapital;
    if (b.m_bManuelleErfassung != 0) {
        l.Hinweis("Die 'Anlage Steuerentlastungen §§ 13a, 19a ErbStG' wurde manuell erfaßt.");
        // The debts typed there beside the favoured farms and shares are the acquisition costs tied
        // to them, which the computation takes from the acquisition costs; a difference is named.
        auto pruefe = [&](double getippt, double kosten, bool verzicht, const char* was) {
            if (verzicht || std::fabs(getippt - kosten) < 0.005) return;
            l.Hinweis("Die in der 'Anlage Steuerentlastungen §§ 13a, 19a ErbStG' manuell erfaßten Schulden in Zusammenhang mit " +
                      std::string(was) + " (" + BetragText(l, getippt) + ") weichen von den Erwerbsnebenkosten für dieses Vermögen (" +
                      BetragText(l, kosten) + ") ab. Gerechnet ist mit den Erwerbsnebenkosten.");
        };
        pruefe(b.m_P13aSchuldenLaFo, alt.m_ErwerbsnebenkostenLaFo, a.verzichtLaFo, "begünstigtem land- und forstwirtschaftlichem Vermögen");
        pruefe(b.m_P13aKapSchulden, alt.m_ErwerbsnebenkostenKapG, a.verzichtKapital, "begünstigten Anteilen an Kapitalgesellschaften");
    }
}

}  // namespace

void LiesEntlastungen(Lesung& l, const Beguenstigt& werte, const BetriebeLesen& betriebe, const Zusammenhang& schulden) {
    SchenkungEingabe& e = l.e;
    e.verzicht13a19a = antwort::Ja<&SchenkStErklAlternative::m_bVerzichtP13aP19a>(l.alt);
    const SchenkPerson* b = l.alt.m_pobjBeschenkter;
    if (!b && e.verwandtschaft >= 0) l.Hinweis("Zur Schenkung ist kein Beschenkter erfasst.");
    if (werte.Summe() <= 0 || e.verzicht13a19a || !b) return;
    e.produktiv = werte.Summe();
    if (l.recht2009)
        Entlastung2009(l, werte, betriebe, schulden);
    else
        Entlastung13aAlt(l, werte);
}

void LiesVorerwerbe(Lesung& l) {
    l.Walk(l.alt.m_objSetERBSNKVorschenk, [&](ERBSNKVorschenk& v) { l.e.vorerwerbe.push_back(steuercalc::AlsFruehererErwerb(v)); });
}

}  // namespace palvorncalc
