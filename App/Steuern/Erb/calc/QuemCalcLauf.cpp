// The frame of a computation run: the pre-pass over the acquirers, the business-asset allowance
// of the run, the plausibility hints with the recomputation of claims and benefits, the loop over
// the acquirers through the stages, the closing hints and the fee-basis values.
#include "QuemCalcLauf.h"

#include <cmath>
#include <cstdio>

#include "ERBAnteilEx.h"
#include "ERBSNKBBW202009.h"
#include "ERBSNKMatchVersion.h"
#include "Fruehstufen.h"
#include "QuemCalcStufen.h"
#include "QuemCalcVerteilung.h"
#include "QuemCalcZeilen.h"
#include "dervint/StrmFmt.h"
#include "engine/MapLayout.h"
#include "law/IncompleteTables.h"
#include "law/LawPeriod.h"
#include "law/Rechtsperiode.h"
#include "mfc/Trace.h"

CQuemCalcLauf::CQuemCalcLauf(CQuemCalcDocument& doc) : senke(doc) {}

void CQuemCalcLauf::Run() {
    CQuemCalcDocument& d = senke.d;
    d.m_Berechnung.Clear();
    d.m_Hinweise.Clear();
    d.m_Details.Clear();
    d.m_Details2.Clear();
    d.m_VorerwerbHinweise.Clear();
    d.m_pKopfzeile = d.m_pKopfzeileFiktiv = d.m_pKopfzeile13c = d.m_pKopfzeile13_1 = d.m_pLine = nullptr;
    lauf.verwaltungsquote = 0;
    d.m_nVerwaltungsquote = 0;
    d.m_bVorlaeufig = false;
    d.m_nLesefehler = 0;
    d.m_UngueltigeWerte.clear();
    d.m_Fehlwerte.clear();

    ein.alt = d.m_pUmgebung ? d.m_pUmgebung->GetERBStErklAlternative() : nullptr;
    if (!ein.alt) {
        d.CreateGGW();
        return;
    }
    // The stages walk every share of every acquirer: the declaration is read in one ordered scan
    // first, and the run reads under one read transaction.
    const OwnedTreeRead lesen(ein.alt);
    // The band table and the currency word follow the alternative as it is now, so that a
    // changed taxation date never meets the table of an earlier run.
    d.m_pAlt = ein.alt;
    // A part of the alternative itself that could not be read (its main return record) would
    // leave the computation without it.
    if (ein.alt->HasUnreadablePart()) d.Lesefehler(kMapSetLesefehler);
    // The law of the taxation date, once for the whole run.
    ein.recht = steuercalc::RechtslageAm(d.Stichtag());
    d.m_pWertgrenzen = ein.recht.wertgrenzen;
    d.m_strWaehrung = ein.recht.waehrung;
    ein.st1 = ein.alt->m_pobjERBSt1;
    std::vector<int> liste2016;
    ein.version2016 = d.m_pUmgebung->MatchVersion(ERBSNKMatchVersion::GetMatchVersion2016(liste2016)) >= 0;
    std::vector<int> liste7_2016;
    ERBSNKMatchVersion::GetMatchVersion_7_2016(liste7_2016);
    ein.version7_2016 = d.m_pUmgebung->MatchVersion(liste7_2016) >= 0;
    ein.version2012 = d.m_pUmgebung->MatchVersion() >= 0;
    ein.spur = SteuTraceOn();

    for (const std::string& f : erbst::TarifFehler()) senke.FehlwertHinweis(f);
    for (const std::string& f : law::LoadErrors()) senke.FehlwertHinweis(f);
    // A taxation date after the law this system knows: the result cannot be final.
    if (!ein.recht.rechtsstandHinweis.empty()) {
        senke.Hinweis(steuercalc::BlattText::Meldung, {ein.recht.rechtsstandHinweis});
        d.Vorlaeufig(ein.recht.rechtsstandHinweis);
        senke.laufVorlaeufig = true;
    }

    quemcalc::Vorlaufsummen(ein, lauf, senke);
    // The pre-pass hints come first; the productive assets that divide the allowance are summed
    // only after the plausibility stage has valued the annexes anew at the date.
    quemcalc::Plausibilitaet(ein, lauf, senke);
    quemcalc::ProduktivvermoegenVorlauf(ein, lauf, senke);
    quemcalc::HinweisRechtsstand(ein, lauf, senke);
    quemcalc::P13aFreibetrag(ein, lauf, senke);
    // The annexes valued above are in memory: a stored choice of theirs that is none of its values
    // leaves every acquirer's result provisional, so it is found before the first acquirer.
    quemcalc::PruefeWahlen(ein, senke);

    int index = 0;
    senke.Walk<ERBErben>(ein.alt->m_objSetERBErben, [&](ERBErben& e) {
        if (d.HatLesefehler()) return;
        ein.erbe = &e;
        ein.ordinal = ++index;
        // The relief values of the acquirer start from the pre-pass and flow through the stages.
        const size_t i = static_cast<size_t>(ein.ordinal - 1);
        st.produktiv = i < lauf.vorlaufProduktiv.size() ? lauf.vorlaufProduktiv[i] : 0.0;
        st.freibetragP13A = i < lauf.vorlaufFreibetragP13A.size() ? lauf.vorlaufFreibetragP13A[i] : 0.0;
        st.schulden13a = quemcalc::Schulden13a{};
        senke.Erwerberstufen(&st);
        if (quemcalc::Kopf(ein, lauf, st, senke)) {
            quemcalc::Vermoegenswerte(ein, lauf, st, senke);
            // The item lines of the acquirer are made: their list keeps no spare room on the sheet.
            if (d.m_pKopfzeile) d.m_pKopfzeile->SubsKnapp();
            st.grundschulden = quemcalc::SchuldenBinden(ein, st, senke);
            quemcalc::Entlastungen(ein, lauf, st, senke);
            quemcalc::Nachlassverbindlichkeiten(ein, lauf, st, senke);
            quemcalc::HinweiseInlandsvermoegen(ein, st, senke);
            quemcalc::Vermaechtnisse(ein, st, senke);
            quemcalc::SonstigeErwerbe(ein, st, senke);
            st.laufenderErwerb -= quemcalc::Pflichtteilslast(ein, lauf, st.pflichtteilKuerzung, senke);
            quemcalc::Steuer(ein, lauf, st, senke);
        }
        // Results of the run stored with the acquirer (members 44 and 43 of its data exchange,
        // shown and exported with it): the favoured assets and the part of the § 13a allowance
        // the run took. The run itself reads only its own values (produktiv, freibetragP13A).
        e.m_ProduktivVermoegen = st.produktiv;
        e.m_AnteilFreibetragP13A = st.freibetragP13A;
        quemcalc::Veroeffentliche(lauf, st, senke);
        ein.erbe = nullptr;
    });
    senke.Erwerberstufen(nullptr);
    ein.kategorieItems.clear();  // the items are given back while the run's read lasts
    d.m_nVerwaltungsquote = lauf.verwaltungsquote;

    if (lauf.verwaltungsquote == 2) {
        senke.Hinweis(steuercalc::BlattText::Verwaltungsvermoegen19a);
        senke.Hinweis(steuercalc::BlattText::Verwaltungsvermoegen19a2);
    }
    // Everything the run read is in memory now: a value no entry can hold fails it.
    quemcalc::PruefeWerte(ein, senke);
    // A run that could not read every record presents no result at all.
    if (d.HatLesefehler()) {
        d.m_Berechnung.Clear();
        const steuercalc::Blattzeile kein =
            steuercalc::Textzeile(steuercalc::BlattText::KeinErgebnis, steuercalc::Zeilenformat::UeberschriftFett, d.Fehlertext());
        d.Zeige(d.m_pBerechnung, kein);
        d.Zeige(d.m_pHinweise, kein);
        for (const std::string& u : d.m_UngueltigeWerte) senke.Hinweis(steuercalc::BlattText::Meldung, {u});
        return;  // nothing is written from incomplete records, not even the fee-basis values
    }
    // A result that rests on a missing published figure, a missing entry or a stopped valuation
    // is marked as provisional at the top, with what it rests on.
    if (d.m_bVorlaeufig) {
        std::string grund;
        auto und = [&](const char* teil) { grund += (grund.empty() ? "" : " und auf ") + std::string(teil); };
        if (!d.m_Fehlwerte.empty() || (!senke.bewertungAbgebrochen && !senke.angabeFehlt && !senke.nacherbschaftOffen &&
                                       !senke.steuerpflichtWiderspruch && !senke.schenkungGewaehlt && !senke.teilNichtBewertet))
            und("fehlenden Tabellenwerten oder einem späteren Rechtsstand");
        if (senke.angabeFehlt) und("fehlenden Angaben");
        if (senke.bewertungAbgebrochen) und("einer abgebrochenen Bewertung");
        if (senke.nacherbschaftOffen) und("einer nicht berechneten Vor- und Nacherbschaft nach § 6 ErbStG");
        if (senke.steuerpflichtWiderspruch) und("widersprüchlichen Angaben zur Steuerpflicht nach § 2 ErbStG");
        if (senke.schenkungGewaehlt) und("der als Schenkung gewählten Erwerbsart");
        if (senke.teilNichtBewertet) und("einem nicht bewerteten Teil einer Forderung oder Schuld");
        d.m_Berechnung.Insert(0, d.Zeige(nullptr, steuercalc::Textzeile(steuercalc::BlattText::VorlaeufigeBerechnung,
                                                                        steuercalc::Zeilenformat::UeberschriftFett, grund)));
    }
    d.CreateGGW();
}

void quemcalc::Veroeffentliche(const Laufergebnis& lauf, Erwerberergebnis& st, Hinweissenke& senke) {
    CQuemCalcDocument& d = senke.d;
    d.m_bProduktiv = st.produktivVorhanden ? 1 : 0;
    d.m_BVBeguenstigt = st.bvBeguenstigt;
    d.m_KapGBeguenstigt = st.kapGBeguenstigt;
    d.m_LaFoBeguenstigt = st.lafoBeguenstigt;
    d.m_P19aEntlastung = st.p19aEntlastung;
    d.m_Hausrat = st.hausrat;
    d.m_AndereGegenstaende = st.andereGegenstaende;
    d.m_Erwerb = st.laufenderErwerb;
    d.m_P13aFreibetrag = lauf.p13aBetrag;
    d.m_Vermoegenswerte = st.vermoegenswerte;
    d.m_nVerwaltungsquote = lauf.verwaltungsquote;
    d.m_AnteileA.Clear();
    d.m_AnteileB.Clear();
    for (ERBAnteil* a : Elemente(st.anteileA)) d.m_AnteileA.Append(a);
    for (ERBAnteil* a : Elemente(st.anteileB)) d.m_AnteileB.Append(a);
}

namespace {

// The amounts of a share as its objects keep them.
int ShareBetrag(const char* name) { return kordavel::BetragIndex(ERBAnteil::Layout(), name); }

// The item a share names, read from its objects: the extension (its sub-object of dimension 0)
// and that one's first reference. -1 where the objects do not tell it plainly (the extension not
// in memory, or not where the record finds it): then the share's record is fetched to say.
PtOid GegenstandOhneKarte(const StFormularDimension& anteil) {
    const PtOid exId = anteil.FirstChildOid();
    if (!exId) return 0;
    PtBase* db = anteil.GetBase();
    const StFormularDimension* ex = db ? AsDimension(db->FindInMemory(exId)) : nullptr;
    if (!ex || ex->IsDeleted() || ex->GetDimensionIndex() != 0) return -1;
    return ex->FirstOnDemandOid(0);
}

}  // namespace

double quemcalc::Anteilstelle::Anteilwert() const {
    static const int index = ShareBetrag("m_Anteilwert");
    return karte ? karte->m_Anteilwert : objekt ? objekt->GetBetrag(index) : 0.0;
}

double quemcalc::Anteilstelle::SonstigerErwerb() const {
    static const int index = ShareBetrag("m_SonstigerErwerb");
    return karte ? karte->m_SonstigerErwerb : objekt ? objekt->GetBetrag(index) : 0.0;
}

double quemcalc::Anteilstelle::Anteilprozent() const {
    static const int index = kordavel::MemberIndex(ERBAnteil::Layout(), kordavel::MemberKind::kPROZENT, "m_Anteilprozent");
    return karte ? karte->m_Anteilprozent : objekt ? objekt->GetProzent(index) : 0.0;
}

ERBAnteil* quemcalc::Laufeingabe::AnteilAn(const ERBVermoegensgegenstand* item, Hinweissenke& senke) const {
    Anteilstelle* stelle = StelleAn(item);
    return stelle ? Karte(*stelle, senke) : nullptr;
}

ERBAnteil* quemcalc::Laufeingabe::Karte(Anteilstelle& stelle, Hinweissenke& senke) const {
    if (stelle.karte || !anteilErbe) return stelle.karte;
    ERBAnteilSet& set = anteilErbe->m_objSetERBAnteil;
    // Where the index found it, unless the set changed since.
    const StSubObjectMengeEintrag* eintrag = set.GetEintrag();
    int position = stelle.position;
    if (eintrag && eintrag->Elements().GetOidAt(position) != stelle.oid) {
        position = -1;
        for (int k = 0; eintrag && k < eintrag->Elements().GetNum() && position < 0; ++k)
            if (eintrag->Elements().GetOidAt(k) == stelle.oid) position = k;
    }
    ERBAnteil* anteil = nullptr;
    const int rc = position < 0 ? kMapSetLesefehler : set.Get(anteil, position);
    if (rc != 0 && rc != kMapSetEnde) senke.d.Lesefehler(rc);
    if (rc != 0 || !anteil) return nullptr;
    set.Unget(anteil);  // the set keeps it open until the next acquirer's head
    stelle.karte = anteil;
    return anteil;
}

void quemcalc::IndexiereAnteile(Laufeingabe& ein, Erwerberergebnis& st, Hinweissenke& senke) {
    CQuemCalcDocument& d = senke.d;
    ein.anteilIndex.ClearKeepingRoom();
    ein.anteilStellen.clear();
    // The run holds the share records of one acquirer at a time: those of the one before go
    // again (with the lists that name them), so that its memory serves this one's shares.
    if (ein.anteilErbe && ein.anteilErbe != ein.erbe) {
        st.anteileA.Clear();
        st.anteileB.Clear();
        d.m_AnteileA.Clear();
        d.m_AnteileB.Clear();
        st.begrenzt.clear();
        ein.anteilErbe->m_objSetERBAnteil.LetGoUnchanged();
    }
    ein.anteilErbe = ein.erbe;
    ERBAnteilSet& set = ein.erbe->m_objSetERBAnteil;
    const int n = set.GetNum();
    // Never more places than elements: the index's pointers into them stay valid.
    ein.anteilStellen.reserve(static_cast<size_t>(n));
    ein.anteilIndex.Reserve(static_cast<size_t>(n));
    for (int k = 0; k < n && k < set.GetNum(); ++k) {
        MapBase* map = nullptr;
        const StFormularDimension* objekt = nullptr;
        if (const int rc = set.PeekElement(k, map, objekt); rc != 0) {
            if (rc == kMapSetEnde) break;
            d.Lesefehler(rc);
            continue;
        }
        Anteilstelle stelle;
        stelle.position = k;
        stelle.objekt = map ? map->GetObject() : objekt;
        if (!stelle.objekt) continue;  // a marked element
        stelle.oid = stelle.objekt->GetOid();
        // A record open already (perhaps edited and not stored yet) is the share: fetched
        // through this set, as a walk would.
        PtOid item = map ? -1 : GegenstandOhneKarte(*stelle.objekt);
        if (item < 0 && !ein.Karte(stelle, senke)) continue;
        if (stelle.karte) item = stelle.karte->m_pobjERBAnteilEx ? stelle.karte->m_pobjERBAnteilEx->GegenstandId() : 0;
        if (!item) continue;
        ein.anteilStellen.push_back(stelle);
        ein.anteilIndex.Insert(item, &ein.anteilStellen.back());
    }
}

void quemcalc::Vorlaufsummen(const Laufeingabe& ein, Laufergebnis& lauf, Hinweissenke& senke) {
    std::vector<VorlaufErwerber> erwerber;
    const int rc = ein.alt->m_objSetERBErben.ForEach([&](ERBErben& e) {
        erwerber.push_back({e.m_Name.Str(), e.m_Vorname.Str(), static_cast<unsigned long long>(e.GetObject() ? e.GetObject()->GetOid() : 0),
                            e.m_nZaehler, e.m_nNenner, e.m_ErwerbPflichtteil, e.m_ErwerbAnderer, e.m_VerwandVerhaeltnis});
    });
    const VorlaufErgebnis v = Vorlauf(erwerber);
    // The walk stops at a record it cannot read: the bad quotas before it are named first.
    for (const std::string& u : v.ungueltig) senke.UngueltigerWert(u);
    if (rc != 0) senke.d.Lesefehler(rc);
    lauf.summePflichtteil = v.summePflichtteil;
    lauf.summeAnderer = v.summeAnderer;
    lauf.anteilSumme = v.anteilSumme;
    lauf.ehegatten = v.ehegatten;
    lauf.partner = v.partner;
}

// The older-law productive assets of each acquirer, from the item shares as the annexes' values
// at the date left them.
void quemcalc::ProduktivvermoegenVorlauf(const Laufeingabe& ein, Laufergebnis& lauf, Hinweissenke& senke) {
    lauf.vorlaufProduktiv.clear();
    HoefeVorab hoefe;
    senke.Walk<ERBErben>(ein.alt->m_objSetERBErben, [&](ERBErben& e) {
        const Produktivwerte w = ProduktivwerteAlt(ein, e, senke, &hoefe);
        lauf.vorlaufProduktiv.push_back(w.vermoegen);
        if (w.vermoegen != 0 || w.manuell != 0) {
            ++lauf.produktivErwerber;
            if (e.m_nZaehler == 0 && e.m_nNenner == 0) lauf.alleAnteile = false;
        }
    });
}

// The legal status of the declaration says only in which forms the entries were typed: where it
// belongs to the other relief law than the taxation date, the sheet names the contradiction for a
// case with favoured assets (business, farm or holding records, or favoured values found).
void quemcalc::HinweisRechtsstand(const Laufeingabe& ein, const Laufergebnis& lauf, Hinweissenke& senke) {
    if (!ein.recht.datumsrecht || ein.recht.Datum().IsEmpty() || ein.version7_2016 == ein.recht.recht2016) return;
    bool beguenstigt = lauf.produktivErwerber > 0 || HatBetriebsvermoegen2009(ein, senke);
    senke.Walk<ERBSNKBBW202009>(ein.alt->m_objSetERBSNKBBW202009, [&](ERBSNKBBW202009&) { beguenstigt = true; });
    if (!beguenstigt) return;
    const law::Date ab = law::ErsterTag(law::Periode::Verschonung2016);
    char tag[16];
    std::snprintf(tag, sizeof tag, "%02d.%02d.%04d", ab.day, ab.month, ab.year);
    const std::string formulare = std::string(ein.version7_2016 ? "Formulare ab " : "Formulare vor dem ") + tag;
    const std::string rechtDesDatums = std::string(ein.recht.recht2016 ? "das Recht ab " : "das Recht vor dem ") + tag;
    senke.Hinweis(steuercalc::BlattText::RechtsstandWiderspruch, std::vector<std::string>{formulare, rechtDesDatums});
}

void quemcalc::P13aFreibetrag(const Laufeingabe& ein, Laufergebnis& lauf, Hinweissenke& senke) {
    // The amount of the law at the taxation date, in the declaration's currency: § 13a Abs. 1
    // ErbStG 500.000 DM up to 2001, 256.000 euro from 2002, 225.000 euro from 2004; the deduction
    // amount of § 13a Abs. 2 ErbStG 2009 is 150.000 euro. An empty date is the newest law here as
    // everywhere in the run (datumsrecht).
    // The deduction amount under the 2009 law chosen for an earlier acquisition (Art. 3 ErbStRG)
    // is that of the 2009 law; an empty date reads the allowance as euro law of 2002.
    double betrag = 0;
    if (ein.recht.datumsrecht || (ein.recht.stichtag.optionRecht2009 != 0 && lauf.produktivErwerber > 0)) {
        const bool option = ein.recht.Vor(law::Periode::Recht2009) && ein.recht.Ab(law::Periode::Euro);
        betrag = quemcalc::Rechtsbetrag(ein.recht, senke, law::Groesse::P13aAbzugsbetrag,
                                        option ? AlsPtDate(law::ErsterTag(law::Periode::Recht2009)) : ein.recht.Datum());
    } else {
        betrag = quemcalc::Rechtsbetrag(ein.recht, senke, law::Groesse::P13aFreibetrag,
                                        ein.recht.Datum().IsEmpty() ? AlsPtDate(law::ErsterTag(law::Periode::Euro)) : ein.recht.Datum());
    }
    lauf.p13aBetrag = betrag;

    std::vector<quemcalc::P13aTeil> teile;
    senke.Walk<ERBErben>(ein.alt->m_objSetERBErben, [&](ERBErben& e) {
        const size_t i = teile.size();
        teile.push_back({i < lauf.vorlaufProduktiv.size() ? lauf.vorlaufProduktiv[i] : 0.0, antwort::Ja<&ERBErben::m_bVerzichtP13aP19a>(e),
                         antwort::Ja<&ERBErben::m_bFreibetrag>(e), e.m_FreibetragZugerechnet, e.m_nZaehler, e.m_nNenner, 0.0});
    });
    if (quemcalc::VerteileP13aFreibetrag(betrag, lauf.alleAnteile, lauf.produktivErwerber, teile))
        senke.Hinweis(steuercalc::BlattText::Freitext,
                      "Die vom Erblasser zugeordneten Freibeträge nach § 13a ErbStG übersteigen zusammen den Freibetrag von " +
                          quemcalc::Betrag(betrag) + "; sie werden im Verhältnis gekürzt. Bitte prüfen Sie die Zuordnung.");
    lauf.vorlaufFreibetragP13A.clear();
    for (const quemcalc::P13aTeil& t : teile) lauf.vorlaufFreibetragP13A.push_back(t.anteil);
}
