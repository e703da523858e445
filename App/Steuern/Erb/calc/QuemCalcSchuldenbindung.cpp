// The debts of the acquirer tied to his favoured and exempt assets (§ 10 Abs. 6 ErbStG, from 2025
// § 10 Abs. 6a): the estate liabilities with their typed connection and the debts entered on the
// relief and family-home annexes are read into the stage (Schuldenbindung.h); its result, the
// debts tied to each kind, is what the relief stages, the liabilities and the spread of the debts
// tied to no single asset read instead of the annex amounts.
#include <algorithm>

#include "BelastetesGut.h"
#include "ERBSNKAktie.h"
#include "ERBSNKKapFord.h"
#include "ERBSNKWkBezuege.h"
#include "QuemCalcLauf.h"
#include "QuemCalcStufen.h"
#include "Schuldenbindung.h"
#include "benvar/CTBetrag.h"

namespace {

// The acquirer's share of the estate liabilities by their typed connection, counted as the
// liabilities stage counts them (his quota of the debt, down to full euro). The codes are those
// of the forms from 2009; an older form's code means something else and counts as none.
struct Verbindlichkeiten {
    double nachCode[quemcalc::kSchuldbindungen]{};
    double ohne = 0;
};
Verbindlichkeiten LiesVerbindlichkeiten(const quemcalc::Laufeingabe& ein, const quemcalc::Erwerberergebnis& st,
                                        quemcalc::Hinweissenke& senke) {
    Verbindlichkeiten v;
    const quemcalc::ErwerberEingabe& erwerber = ein.erwerber;
    auto zaehle = [&](const ERBVermoegensgegenstand* item, int code, bool ohne = true) {
        if (!item || !ein.HatAnteil(item)) return;
        const double betrag = CTBetrag(static_cast<double>(erwerber.zaehler) * item->m_Wert / erwerber.nenner).dAbRunden(0);
        if (ein.recht.datumsrecht && code >= 1 && code <= quemcalc::kSchuldbindungen)
            v.nachCode[code - 1] += betrag;
        else if (ohne)
            v.ohne += betrag;
    };
    senke.Walk<ERBSNKKapFord>(ein.alt->m_objSetERBDarlehen, [&](ERBSNKKapFord& k) {
        const quemcalc::Belastung b =
            quemcalc::BelastungDerSchuld(ein, st, senke, k.m_nSchuldenzusammenhang, k.m_WGBezeichnung, k.m_Bezeichnung.Str());
        if (auto item = senke.Referenz(k.m_odERBVermoegensgegenstand)) zaehle(item.get(), b.code, b.ohne);
    });
    senke.Walk<ERBSNKAktie>(ein.alt->m_objSetERBSteuerschulden, [&](ERBSNKAktie& a) {
        if (auto item = senke.Referenz(a.m_odERBVermoegensgegenstand)) zaehle(item.get(), 0);
    });
    senke.Walk<ERBSNKWkBezuege>(ein.alt->m_objSetERBSonstVerb, [&](ERBSNKWkBezuege& w) {
        const quemcalc::Belastung b =
            quemcalc::BelastungDerSchuld(ein, st, senke, w.m_nSchuldenzusammenhang, w.m_WGBezeichnung, w.m_Bezeichnung.Str());
        if (auto item = senke.Referenz(w.m_odERBVermoegensgegenstand)) zaehle(item.get(), b.code, b.ohne);
    });
    return v;
}

// The home's debts of each home, with the part deductible as far as the home is not exempt
// (§ 10 Abs. 6 Satz 3 ErbStG), into the tied debts `g`.
void HeimSchulden(const quemcalc::Erwerberergebnis& st, const quemcalc::Erwerberergebnis::Heim& h, double schulden,
                  quemcalc::Grundschulden& g) {
    g.familienheimAbziehbar += schulden * (1 - h.befreit);
    g.familienheim += schulden;
    if (h.grundstueck < 0) return;
    g.heimJeGrundstueck.resize(st.befreiteGrundstuecke.size(), 0.0);
    g.heimJeGrundstueck[static_cast<size_t>(h.grundstueck)] = schulden;
}

// The home's debts as tied: each home by its annex amount, or, where no home has one, by its
// value.
void HeimeBinden(const quemcalc::Erwerberergebnis& st, double gebunden, quemcalc::Grundschulden& g) {
    double anlagen = 0, werte = 0;
    for (const auto& h : st.heime) {
        anlagen += std::max(0.0, h.anlage);
        werte += std::max(0.0, h.wert);
    }
    for (const auto& h : st.heime) {
        const double anteil = anlagen > 0 ? std::max(0.0, h.anlage) / anlagen : werte > 0 ? std::max(0.0, h.wert) / werte : 0.0;
        HeimSchulden(st, h, gebunden * anteil, g);
    }
}

// Where the debts are not tied (no quota, or not the 2009 law): what the annexes hold.
quemcalc::Grundschulden Ungebunden(const quemcalc::Erwerberergebnis& st) {
    quemcalc::Grundschulden g;
    g.vermietet = st.grundAnlagen.vermietet.schulden;
    for (const auto& h : st.heime) HeimSchulden(st, h, h.anlage, g);
    return g;
}

// The business annexes' debts as tied, each part of them in its proportion; without any, the
// tied liabilities go with the business assets of the 2009 law.
void BetriebBinden(quemcalc::Schulden13a& s, double gebunden) {
    const double anlage = s.Summe();
    if (anlage > 0) {
        const double f = gebunden / anlage;
        s.bbw20 *= f;
        s.bv2009 *= f;
        s.kap *= f;
    } else {
        s.bbw20 = s.kap = 0;
        s.bv2009 = gebunden;
    }
}

}  // namespace

quemcalc::Grundschulden quemcalc::SchuldenBinden(const Laufeingabe& ein, Erwerberergebnis& st, Hinweissenke& senke) {
    // The annexes exist under the 2009 law only; without a quota the acquirer counts no estate
    // liabilities.
    if (!ein.recht.optionsrecht || !ein.erwerber.HatQuote() || !ein.alt) return Ungebunden(st);
    const Verbindlichkeiten v = LiesVerbindlichkeiten(ein, st, senke);

    SchuldbindungEingabe in;
    in.p13d = ein.recht.recht2016;
    in.waehrung = senke.d.m_strWaehrung.Str();
    in.ohneZusammenhang = v.ohne;
    auto& betrieb = in.arten[static_cast<size_t>(Schuldbindung::Betrieb)];
    betrieb.anlage = st.schulden13a.Summe();
    betrieb.verbindlichkeiten = v.nachCode[0];
    auto& vermietet = in.arten[static_cast<size_t>(Schuldbindung::Vermietet)];
    vermietet.anlage = st.grundAnlagen.vermietet.schulden;
    vermietet.verbindlichkeiten = v.nachCode[1];
    // Waived, the let-land relief limits no debt: they stay with the estate liabilities.
    vermietet.traeger = !ein.erwerber.verzichtVermietet;
    auto& heim = in.arten[static_cast<size_t>(Schuldbindung::Familienheim)];
    for (const auto& h : st.heime) heim.anlage += h.anlage;
    heim.verbindlichkeiten = v.nachCode[2];
    heim.traeger = !st.heime.empty();

    const SchuldbindungErgebnis r = Schuldbindung(in);
    for (const steuercalc::Blattzeile& h : r.hinweise) senke.d.Zeige(senke.d.m_pHinweise, h);
    BetriebBinden(st.schulden13a, r.gebunden[static_cast<size_t>(Schuldbindung::Betrieb)]);
    Grundschulden g;
    g.vermietet = r.gebunden[static_cast<size_t>(Schuldbindung::Vermietet)];
    HeimeBinden(st, r.gebunden[static_cast<size_t>(Schuldbindung::Familienheim)], g);
    return g;
}

void quemcalc::BelastbareNamen(const Laufeingabe& ein, Erwerberergebnis& st, Hinweissenke& senke) {
    st.belastetGesucht.clear();
    if (!ein.recht.datumsrecht || !ein.alt) return;
    auto merke = [&](const PtString& text) {
        const std::string name = steuercalc::BelastungsName(text.Str());
        if (!name.empty()) st.belastetGesucht.insert(name);
    };
    senke.Walk<ERBSNKKapFord>(ein.alt->m_objSetERBDarlehen, [&](ERBSNKKapFord& k) { merke(k.m_WGBezeichnung); });
    senke.Walk<ERBSNKWkBezuege>(ein.alt->m_objSetERBSonstVerb, [&](ERBSNKWkBezuege& w) { merke(w.m_WGBezeichnung); });
}

void quemcalc::BelastbaresGut(Erwerberergebnis& st, const std::string& name, const std::string& blattname, Erwerberergebnis::Gutart art) {
    auto trage = [&](const std::string& text) {
        const std::string n = steuercalc::BelastungsName(text);
        if (n.empty() || !st.belastetGesucht.count(n)) return;
        auto [it, neu] = st.belastet.emplace(n, art);
        if (!neu && it->second != art) it->second = Erwerberergebnis::Gutart::Mehrdeutig;
    };
    trage(name);
    if (steuercalc::BelastungsName(blattname) != steuercalc::BelastungsName(name)) trage(blattname);
}

quemcalc::Belastung quemcalc::BelastungDerSchuld(const Laufeingabe& ein, const Erwerberergebnis& st, Hinweissenke& senke, int code,
                                                 const PtString& belastet, const std::string& schuld) {
    const std::string name = steuercalc::BelastungsName(belastet.Str());
    if (code != 0 || !ein.recht.datumsrecht) return {code, code == 0 && name.empty()};
    if (name.empty()) return {0, true};
    using Art = Erwerberergebnis::Gutart;
    const auto it = st.belastet.find(name);
    if (it != st.belastet.end()) {
        switch (it->second) {
            case Art::Familienheim:
                return {3, false};
            case Art::Vermietet:
                return {2, false};
            case Art::Beguenstigt:
                return {1, false};
            case Art::Steuerpflichtig:
                return {0, false};
            case Art::Mehrdeutig:
                senke.HinweisEinmal(steuercalc::BlattText::Meldung,
                                    "Die Verbindlichkeit '" + schuld + "' nennt als belastetes Wirtschaftsgut '" + name +
                                        "'; so heißen mehrere Vermögensgegenstände verschiedener Art. Sie wird als Schuld ohne "
                                        "Zusammenhang mit einzelnen Vermögensgegenständen behandelt. Bitte wählen Sie das belastete "
                                        "Wirtschaftsgut eindeutig.");
                return {0, true};
        }
    }
    // Not his: an asset of the estate another acquirer received still carries it.
    std::vector<std::string> namen;
    if (steuercalc::BelastbareGueter(*ein.alt, namen) != 0) {
        senke.d.Lesefehler(kMapSetLesefehler);
        return {0, true};
    }
    for (const std::string& n : namen)
        if (n == name) return {0, false};
    senke.HinweisEinmal(steuercalc::BlattText::Meldung,
                        "Die Verbindlichkeit '" + schuld + "' nennt als belastetes Wirtschaftsgut '" + name +
                            "', das im Nachlass nicht erfasst ist. Sie wird als Schuld ohne Zusammenhang mit einzelnen "
                            "Vermögensgegenständen behandelt (§ 10 Abs. 6 ErbStG). Bitte wählen Sie das belastete Wirtschaftsgut "
                            "aus den Vermögensgegenständen des Nachlasses.");
    return {0, true};
}
