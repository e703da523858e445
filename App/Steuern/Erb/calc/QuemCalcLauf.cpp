// The frame of a computation run: the pre-pass over the acquirers, the business-asset allowance
// of the run, the plausibility hints with the recomputation of claims and benefits, the loop over
// the acquirers through the stages, the closing hints and the fee-basis values.
#include "QuemCalcLauf.h"

#include <cmath>

#include "ERBAnteilEx.h"
#include "ERBSNKMatchVersion.h"
#include "QuemCalcVerteilung.h"
#include "dervint/StrmFmt.h"
#include "law/IncompleteTables.h"
#include "law/LawPeriod.h"

CQuemCalcLauf::CQuemCalcLauf(CQuemCalcDocument& doc) : d(doc) {}

void CQuemCalcLauf::FehlwertHinweis(const std::string& tabelle) const {
    std::string text =
        "Fehlender veröffentlichter Tabellenwert: " + tabelle + ". Das Ergebnis ist vorläufig und nicht als endgültige Steuer anzusehen.";
    bool neu = true;
    for (int i = 0; i < d.m_Hinweise.GetCount(); ++i)
        if (d.m_Hinweise.Get(i) && d.m_Hinweise.Get(i)->GetCol(0) == text) neu = false;
    if (neu) d.Hinweis(text);
    d.Vorlaeufig(tabelle);
}

void CQuemCalcLauf::AngabeFehltHinweis(const std::string& was) {
    std::string text = "Fehlende Angabe: " + was + ". Das Ergebnis ist vorläufig und nicht als endgültige Steuer anzusehen.";
    bool neu = true;
    for (int i = 0; i < d.m_Hinweise.GetCount(); ++i)
        if (d.m_Hinweise.Get(i) && d.m_Hinweise.Get(i)->GetCol(0) == text) neu = false;
    if (neu) d.Hinweis(text);
    d.m_bVorlaeufig = true;
    angabeFehlt = true;
}

void CQuemCalcLauf::Bewertungsluecke(bool angabe, const std::string& was, const std::string& bezeichnung) {
    const std::string text = was + " (" + bezeichnung + ")";
    if (angabe)
        AngabeFehltHinweis(text);
    else
        FehlwertHinweis(text);
}

void CQuemCalcLauf::BewertungAbgebrochen(const std::string& text) {
    d.Hinweis(text);
    d.m_bVorlaeufig = true;
    laufVorlaeufig = true;
    bewertungAbgebrochen = true;
}

void CQuemCalcLauf::Run() {
    d.m_Berechnung.Clear();
    d.m_Hinweise.Clear();
    d.m_Details.Clear();
    d.m_Details2.Clear();
    d.m_VorerwerbHinweise.Clear();
    d.m_pKopfzeile = d.m_pKopfzeileFiktiv = d.m_pKopfzeile13c = d.m_pKopfzeile13_1 = d.m_pLine = nullptr;
    d.m_nVerwaltungsquote = 0;
    d.m_bVorlaeufig = false;
    d.m_nLesefehler = 0;
    d.m_UngueltigeWerte.clear();
    d.m_Fehlwerte.clear();

    alt = d.m_pUmgebung ? d.m_pUmgebung->GetERBStErklAlternative() : nullptr;
    if (!alt) {
        d.CreateGGW();
        return;
    }
    // The stages walk every share of every acquirer: the declaration is read in one ordered scan
    // first, and the run reads under one read transaction.
    const OwnedTreeRead lesen(alt);
    // The band table and the currency word follow the alternative as it is now, so that a
    // changed taxation date never meets the table of an earlier run.
    d.m_pAlt = alt;
    // A part of the alternative itself that could not be read (its main return record) would
    // leave the computation without it.
    if (alt->HasUnreadablePart()) d.Lesefehler(kMapSetLesefehler);
    s = d.Stichtag();
    d.m_pWertgrenzen = erbst::WaehleWertgrenzen(s);
    d.m_strWaehrung = d.m_pWertgrenzen && d.m_pWertgrenzen->tabelle == erbst::Tabelle::DM ? "DM" : "Euro";
    st1 = alt->m_pobjERBSt1;
    datumsrecht = erbst::IstDatumsrecht(s.datum);
    optionsrecht = erbst::IstOptionsrecht(s);
    std::vector<int> liste2016;
    version2016 = d.m_pUmgebung->MatchVersion(ERBSNKMatchVersion::GetMatchVersion2016(liste2016)) >= 0;
    ERBSNKMatchVersion::GetMatchVersion_7_2016(liste7_2016);
    version7_2016 = d.m_pUmgebung->MatchVersion(liste7_2016) >= 0;

    for (const std::string& f : erbst::TarifFehler()) FehlwertHinweis(f);
    for (const std::string& f : law::LoadErrors()) FehlwertHinweis(f);
    // A taxation date after the law this system knows: the result cannot be final.
    const std::string rechtsstand = law::RechtsstandHinweis({s.datum.GetYear(), s.datum.GetMonth(), s.datum.GetDay()});
    if (!rechtsstand.empty()) {
        d.Hinweis(rechtsstand);
        d.Vorlaeufig(rechtsstand);
        laufVorlaeufig = true;
    }

    Vorlauf();
    // The pre-pass hints come first; the productive assets that divide the allowance are summed
    // only after the plausibility stage has valued the annexes anew at the date.
    Plausibilitaet();
    Produktivvermoegen();
    P13aFreibetrag();

    int index = 0;
    Walk<ERBErben>(alt->m_objSetERBErben, [&](ERBErben& e) {
        if (d.HatLesefehler()) return;
        erbe = &e;
        ordinal = ++index;
        // The relief values of the acquirer start from the pre-pass and flow through the stages.
        const size_t i = static_cast<size_t>(ordinal - 1);
        produktiv = i < vorlaufProduktiv.size() ? vorlaufProduktiv[i] : 0.0;
        freibetragP13A = i < vorlaufFreibetragP13A.size() ? vorlaufFreibetragP13A[i] : 0.0;
        schulden13a = Schulden13a{};
        if (Kopf()) {
            Vermoegenswerte();
            Entlastungen();
            Nachlassverbindlichkeiten();
            HinweiseInlandsvermoegen();
            Vermaechtnisse();
            SonstigeErwerbe();
            Pflichtteilslast();
            Freibetraege();
            Tarif();
            MindeststeuerLetzterErwerb();
            Tarifbegrenzung19a();
            Mehrfacherwerb27();
            Anrechnung();
            Ende();
        }
        // Stored with the acquirer: the favoured assets and the part of the § 13a allowance the
        // run took.
        e.m_ProduktivVermoegen = produktiv;
        e.m_AnteilFreibetragP13A = freibetragP13A;
        erbe = nullptr;
    });

    if (d.m_nVerwaltungsquote == 2) {
        d.Hinweis(
            "Mit dem aktuellen Programmstand wird die Tarifbegrenzung beim Erwerb von Betriebsvermögen, von "
            "Betrieben der Land- und Forstwirtschaft und von Anteilen an Kapitalgesellschaften gerechnet und "
            "berücksichtigt, ");
        d.Hinweis(
            "obwohl kein begünstigtes Vermögen (§§ 13a Abs. 1, 19a Abs. 2 ErbStG) vorliegt, da laut Eingabe die "
            "zulässige Grenze des Verwaltungsvermögens (§ 13b Abs. 2 ErbStG) überschritten wurde. Bitte "
            "berücksichtigen Sie dies.");
    }
    // Everything the run read is in memory now: a value no entry can hold fails it.
    PruefeWerte();
    // A run that could not read every record presents no result at all.
    if (d.HatLesefehler()) {
        d.m_Berechnung.Clear();
        auto* l = new TLineWithFormatter;
        *l << (d.Fehlertext() + " Es wird kein Ergebnis ausgewiesen.");
        l->SetFormatter(d.m_Formate.GetFormat("ÜberschriftFett"));
        d.m_Berechnung.Add(l);
        d.Hinweis(l->GetCol(0), "ÜberschriftFett");
        for (const std::string& u : d.m_UngueltigeWerte) d.Hinweis(u);
        return;  // nothing is written from incomplete records, not even the fee-basis values
    }
    // A result that rests on a missing published figure, a missing entry or a stopped valuation
    // is marked as provisional at the top, with what it rests on.
    if (d.m_bVorlaeufig) {
        auto* l = new TLineWithFormatter;
        std::string grund;
        auto und = [&](const char* teil) { grund += (grund.empty() ? "" : " und auf ") + std::string(teil); };
        if (!d.m_Fehlwerte.empty() || (!bewertungAbgebrochen && !angabeFehlt && !nacherbschaftOffen))
            und("fehlenden Tabellenwerten oder einem späteren Rechtsstand");
        if (angabeFehlt) und("fehlenden Angaben");
        if (bewertungAbgebrochen) und("einer abgebrochenen Bewertung");
        if (nacherbschaftOffen) und("einer nicht berechneten Vor- und Nacherbschaft nach § 6 ErbStG");
        *l << ("Vorläufige Berechnung: das Ergebnis beruht auf " + grund + " (siehe Hinweise)");
        l->SetFormatter(d.m_Formate.GetFormat("ÜberschriftFett"));
        d.m_Berechnung.Insert(0, l);
    }
    d.CreateGGW();
}

void CQuemCalcLauf::IndexiereAnteile() {
    anteilIndex.clear();
    // The run holds the share records of one acquirer at a time: those of the one before go
    // again (with the lists that name them), so that its memory serves this one's shares.
    if (anteilErbe && anteilErbe != erbe) {
        d.m_AnteileA.Clear();
        d.m_AnteileB.Clear();
        begrenzt.clear();
        anteilErbe->m_objSetERBAnteil.LetGoUnchanged();
    }
    anteilErbe = erbe;
    Walk<ERBAnteil>(erbe->m_objSetERBAnteil, [&](ERBAnteil& a) {
        if (!a.m_pobjERBAnteilEx) return;
        auto item = Referenz(a.m_pobjERBAnteilEx->m_odVermoegensgegenstand);
        if (!item) return;
        anteilIndex.emplace(item->GetObject(), &a);
    });
}

ERBAnteil* CQuemCalcLauf::AnteilAn(ERBVermoegensgegenstand* item) const {
    if (!item) return nullptr;
    auto it = anteilIndex.find(item->GetObject());
    return it == anteilIndex.end() ? nullptr : it->second;
}

void CQuemCalcLauf::Vorlauf() {
    Walk<ERBErben>(alt->m_objSetERBErben, [&](ERBErben& e) {
        // A negative quota would give a negative share of every item.
        if (e.m_nZaehler < 0 || e.m_nNenner < 0)
            UngueltigerWert("Erwerber " + e.m_Name.Str() + (e.m_Vorname.Str().empty() ? "" : ", " + e.m_Vorname.Str()) +
                            " (Datensatz Nummer " + std::to_string(e.GetObject() ? e.GetObject()->GetOid() : 0) + "): die Erbquote " +
                            std::to_string(e.m_nZaehler) + "/" + std::to_string(e.m_nNenner) + " ist negativ");
        summePflichtteil += e.m_ErwerbPflichtteil;
        summeAnderer += e.m_ErwerbAnderer;
        if (e.m_nNenner >= 1) anteilSumme += 100.0 * e.m_nZaehler / e.m_nNenner;
        if (e.m_VerwandVerhaeltnis == ERBErben::kEhegatte) ++ehegatten;
        if (e.m_VerwandVerhaeltnis == ERBErben::kLebenspartner) ++partner;
    });
}

// The older-law productive assets of each acquirer, from the item shares as the annexes' values
// at the date left them.
void CQuemCalcLauf::Produktivvermoegen() {
    vorlaufProduktiv.clear();
    Walk<ERBErben>(alt->m_objSetERBErben, [&](ERBErben& e) {
        const Produktivwerte w = CheckForProduktivvermoegenOld(e);
        vorlaufProduktiv.push_back(w.vermoegen);
        if (w.vermoegen != 0 || w.manuell != 0) {
            ++produktivErwerber;
            if (e.m_nZaehler == 0 && e.m_nNenner == 0) alleAnteile = false;
        }
    });
}

void CQuemCalcLauf::P13aFreibetrag() {
    // The amount of the law at the taxation date, in the declaration's currency: § 13a Abs. 1
    // ErbStG 500.000 DM up to 2001, 256.000 euro from 2002, 225.000 euro from 2004; the deduction
    // amount of § 13a Abs. 2 ErbStG 2009 is 150.000 euro. An empty date is the newest law here as
    // everywhere in the run (datumsrecht).
    // The deduction amount under the 2009 law chosen for an earlier acquisition (Art. 3 ErbStRG)
    // is that of the 2009 law; an empty date reads the allowance as euro law of 2002.
    double betrag = 0;
    if (datumsrecht || (s.optionRecht2009 != 0 && produktivErwerber > 0)) {
        const bool option = law::Vor(law::Periode::Recht2009, s.datum, law::LeeresDatum::NeuesRecht) &&
                            law::Ab(law::Periode::Euro, s.datum, law::LeeresDatum::NeuesRecht);
        betrag = Gesetzesbetrag(law::Groesse::P13aAbzugsbetrag, option ? AlsPtDate(law::ErsterTag(law::Periode::Recht2009)) : s.datum);
    } else {
        betrag = Gesetzesbetrag(law::Groesse::P13aFreibetrag, s.datum.IsEmpty() ? AlsPtDate(law::ErsterTag(law::Periode::Euro)) : s.datum);
    }
    d.m_P13aFreibetrag = betrag;

    std::vector<quemcalc::P13aTeil> teile;
    std::vector<ERBErben*> erben;
    Walk<ERBErben>(alt->m_objSetERBErben, [&](ERBErben& e) {
        const size_t i = erben.size();
        teile.push_back({i < vorlaufProduktiv.size() ? vorlaufProduktiv[i] : 0.0, e.m_bVerzichtP13aP19a != 0, e.m_bFreibetrag != 0,
                         e.m_FreibetragZugerechnet, e.m_nZaehler, e.m_nNenner, 0.0});
        erben.push_back(&e);
    });
    quemcalc::VerteileP13aFreibetrag(betrag, alleAnteile, produktivErwerber, teile);
    vorlaufFreibetragP13A.clear();
    for (size_t i = 0; i < erben.size(); ++i) {
        vorlaufFreibetragP13A.push_back(teile[i].anteil);
        // Stored with the acquirer (shown and exported with it); the run reads its own values.
        erben[i]->m_ProduktivVermoegen = i < vorlaufProduktiv.size() ? vorlaufProduktiv[i] : 0.0;
        erben[i]->m_AnteilFreibetragP13A = teile[i].anteil;
    }
}
