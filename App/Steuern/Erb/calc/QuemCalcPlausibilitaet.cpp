// The plausibility hints written before the first acquirer, and the recomputation of the claims,
// benefits and valuation annexes at the taxation date that goes with them: the main return's
// entries, claims and benefits valued by hand or not at all, the business statements, the plots
// of land, the farms under both laws. The run reads and values the records; the hints on the
// main return, the plots and the farms are stages over their plain values (Fruehstufen.h).
#include <functional>
#include <string>
#include <unordered_set>

#include "ERBErben.h"
#include "ERBSNKBBW2.h"
#include "ERBSNKBBW20.h"
#include "ERBSNKBBW202009.h"
#include "ERBSNKBV2009.h"
#include "ERBSNKEW2009.h"
#include "ERBSNKErbbaurecht.h"
#include "ERBSNKGebaeude.h"
#include "ERBSNKGrundstueck.h"
#include "ERBSNKKapFord.h"
#include "ERBSNKNutzungenPacht.h"
#include "ERBSNKRaum.h"
#include "ERBSNKSW2009.h"
#include "ERBSNKSt12.h"
#include "ERBSNKSt12Rechnen.h"
#include "ERBSNKSt18.h"
#include "ERBSNKWkBezuege.h"
#include "ERBSt1.h"
#include "ERBVerteilungsLauf.h"
#include "Erwerbereingabe.h"
#include "Fruehstufen.h"
#include "GespeicherteCodes.h"
#include "QuemCalcLauf.h"
#include "QuemCalcZeilen.h"
#include "Verschonung2016Hinweise.h"
#include "benvar/CTBetrag.h"
#include "dervint/StrmFmt.h"
#include "law/Rechtsperiode.h"

namespace {
using steuercalc::BlattText;
}  // namespace

namespace {

// The choices of the declaration and its main return stored in one word: a word that is none
// of a choice's values is named as damaged and leaves every acquirer's result provisional; it
// is read as none of them (not unlimited, no gift, no marital status).
void BeschaedigteWahlen(const quemcalc::Laufeingabe& ein, quemcalc::Hinweissenke& senke) {
    auto beschaedigt = [&](const std::string& was) { senke.AngabeFehltHinweis(was); };
    if (!wahl::Lies(ein.alt->m_nSteuerpflicht))
        beschaedigt("die Steuerpflicht nach § 2 ErbStG (gespeicherter Wert " + wahl::WortText(ein.alt->m_nSteuerpflicht) +
                    " ist beschädigt: weder unbeschränkt noch beschränkt noch erweitert beschränkt)");
    if (!wahl::Lies(ein.alt->m_bErbschaftSchenkung))
        beschaedigt("die Erwerbsart (gespeicherter Wert " + wahl::WortText(ein.alt->m_bErbschaftSchenkung) +
                    " ist beschädigt: weder Erbschaft noch Schenkung)");
    if (ein.st1 && !wahl::Lies(ein.st1->m_nFamilienstand))
        beschaedigt("der Familienstand des Erblassers (gespeicherter Wert " + wahl::WortText(ein.st1->m_nFamilienstand) +
                    " ist beschädigt: weder ledig, verheiratet, verwitwet noch geschieden)");
}

}  // namespace

void quemcalc::Plausibilitaet(const Laufeingabe& ein, const Laufergebnis& lauf, Hinweissenke& senke) {
    CQuemCalcDocument& d = senke.d;
    const steuercalc::Rechtslage& recht = ein.recht;
    ERBSt1* st1 = ein.st1;
    quemcalc::PlausibilitaetEingabe p;
    p.ohneTodestag = recht.Datum().IsEmpty();
    // Only a case before 2009 keeps its older allowances under the 2009 law; a later one has the
    // allowances of its own law whatever the option word says.
    p.neuesRechtAlteFreibetraege = recht.stichtag.optionRecht2009 == 1 && !recht.datumsrecht;
    p.anteilSumme = lauf.anteilSumme;
    p.ehegatten = lauf.ehegatten;
    p.partner = lauf.partner;
    // The kind of acquisition as the liability dialog stores it.
    p.schenkungGewaehlt = wahl::Ist(ein.alt->m_bErbschaftSchenkung, gespeichert::Erwerbsart::Schenkung);
    if (st1) {
        p.mitHauptvordruck = true;
        p.testament = antwort::Ja<&ERBSt1::m_bTestament>(*st1);
        p.testamentgerichtLeer = st1->m_Testamentgericht.IsEmpty();
        p.vollstrecker = antwort::Ja<&ERBSt1::m_bVollstrecker>(*st1);
        p.nachlasspfleger = antwort::Ja<&ERBSt1::m_bNachlasspfleger>(*st1);
        p.nachlassverwalter = antwort::Ja<&ERBSt1::m_bNachlassverwalter>(*st1);
        p.dritterAnschriftLeer = st1->m_DritterAnschrift.IsEmpty();
        p.erbschein = antwort::Ja<&ERBSt1::m_bErbschein>(*st1);
        p.erbscheingerichtLeer = st1->m_Erbscheingericht.IsEmpty();
        p.erbengemeinschaft = antwort::Ja<&ERBSt1::m_Erbengemeinschaft>(*st1);
        p.guetergemeinschaft = antwort::Ja<&ERBSt1::m_Guetergemeinschaft>(*st1);
        p.vorerblasser1Leer = st1->m_Vorerblasser1.IsEmpty();
        p.vorerbe = antwort::Ja<&ERBSt1::m_Vorerbe>(*st1);
        p.vorvermaechtnis = antwort::Ja<&ERBSt1::m_Vorvermaechtnis>(*st1);
        p.vorerblasser2Leer = st1->m_Vorerblasser2.IsEmpty();
        p.schliessfach = antwort::Ja<&ERBSt1::m_bSchliessfach>(*st1);
        p.geldinstitutLeer = st1->m_Geldinstitut.IsEmpty();
        p.wohnsitzInland = antwort::Ja<&ERBSt1::m_bWohnsitzInDeutschland>(*st1);
        p.aufenthaltInland = antwort::Ja<&ERBSt1::m_bAufenthalt>(*st1);
        p.steuerpflicht = wahl::Lies(ein.alt->m_nSteuerpflicht);
        // An amount is named when typed, a typed zero too.
        auto betrag = [&](double wert) { return wert != 0 ? d.Betragstext(wert) : std::string(); };
        p.anteilVermoegen = betrag(st1->m_AnteilVermoegen);
        p.anteilSchulden = betrag(st1->m_AnteilSchulden);
        p.anteilGesamtgut = betrag(st1->m_AnteilGesamt);
        p.nacherbfolgevermoegen = betrag(st1->m_Nacherbfolgevermoegen);
        p.antragP6Abs2 = antwort::Ja<&ERBSt1::m_bVerwandschaftsgrad>(*st1);
        p.vorVerwandtschaft = st1->m_VorVerwandschaft;
    }
    d.Zeige(quemcalc::Plausibilitaet(p));
    // The liability the computation was asked for contradicts the main return, and the deceased's
    // prior inheritance is not taken up: both leave every acquirer's result provisional, with
    // their reason.
    if (quemcalc::SteuerpflichtWiderspruch(p)) senke.SteuerpflichtWidersprochen();
    if (quemcalc::NacherbfolgeOffen(p)) senke.NacherbfolgeDesErblassersOffen();
    if (quemcalc::SchenkungGewaehlt(p)) senke.SchenkungGewaehlt();
    BeschaedigteWahlen(ein, senke);

    HinweiseBetriebsvermoegen2009Vorab(ein, senke);

    // Claims, loans, recurring benefits and other liabilities are valued anew at the date, all in
    // one pass: the heirs of their items are recomputed once, when the four lists are done, not
    // once for every item (each such recompute walks all of the heir's shares). This is the one
    // valuation of them for the calculation window and the job alike; the job's hints read what
    // it left.
    ERBVerteilungsLauf verteilung;
    auto kapFord = [&](ERBSNKKapFordSet& set) {
        senke.Walk<ERBSNKKapFord>(set, [&](ERBSNKKapFord& k) {
            k.Calc(recht.Datum(), &verteilung);
            if (!k.m_Lesefehler.ok()) d.Lesefehler(kMapSetLesefehler);  // its item could not be read
            if (k.m_WertManuell != 0)
                senke.Hinweis(BlattText::GegenwartswertManuell, {k.m_Bezeichnung.Str(), d.Betragstext(k.m_WertManuell)});
            const ERBSNKKapFord::Ratenangaben raten = k.PruefeRatenangaben();
            const ERBSNKKapWAng& w = k.m_objERBSNKKapWAng;
            if (raten.zinsAbweichend)
                senke.Hinweis(BlattText::TilgungszinsAbweichend,
                              {k.m_Bezeichnung.Str(), StrmFmt(w.m_Tilgungszins, 1, 2), StrmFmt(k.m_Zinssatz, 1, 2)});
            if (raten.restwertNichtBewertet)
                senke.TeilNichtBewertet(BlattText::RestwertNichtBewertet, {k.m_Bezeichnung.Str(), d.Betragstext(w.m_Restwert)});
            if (k.m_bTabellenwertFehlt) {
                senke.Bewertungsluecke(k.m_bAngabeFehlt, k.m_TabellenHinweis, k.m_Bezeichnung.Str());
                senke.laufVorlaeufig = true;
            }
        });
    };
    auto wkBezuege = [&](ERBSNKWkBezuegeSet& set, BlattText fehlt) {
        senke.Walk<ERBSNKWkBezuege>(set, [&](ERBSNKWkBezuege& w) {
            // A lifelong benefit under the declaration's choice of the 2009 law takes that
            // law's table; the flag is not stored with the benefit.
            w.m_nOptionRecht2009 = recht.stichtag.optionRecht2009 != 0 ? 1 : 0;
            w.Calc(recht.Datum(), &verteilung);
            if (!w.m_Lesefehler.ok()) d.Lesefehler(kMapSetLesefehler);  // its item could not be read
            if (w.m_KapitalwertManuell != 0)
                senke.Hinweis(BlattText::KapitalwertManuell, {w.m_Bezeichnung.Str(), d.Betragstext(w.m_KapitalwertManuell)});
            else if (w.m_Multiplikator == 0)
                senke.Hinweis(fehlt);
            if (w.m_bTabellenwertFehlt) {
                senke.Bewertungsluecke(w.m_bAngabeFehlt, w.m_TabellenHinweis, w.m_Bezeichnung.Str());
                senke.laufVorlaeufig = true;
            }
        });
    };
    kapFord(ein.alt->m_objSetERBKapFord);
    wkBezuege(ein.alt->m_objSetERBWkBezuege, BlattText::RenteOhneKapitalwert);
    kapFord(ein.alt->m_objSetERBDarlehen);
    wkBezuege(ein.alt->m_objSetERBSonstVerb, BlattText::SonstVerbOhneKapitalwert);
    // The heirs' own debts and the legacies they pay are valued at the date as well, in the same
    // pass: a value stored at an earlier date would be taken otherwise. Their hints come with the
    // heir's stages.
    {
        const bool option = recht.stichtag.optionRecht2009 != 0;
        senke.Walk<ERBErben>(ein.alt->m_objSetERBErben, [&](ERBErben& heir) {
            for (ERBSNKKapFordSet* set : {&heir.m_objSetERBSchulden, &heir.m_objSetERBSchuldenSonst})
                senke.Walk<ERBSNKKapFord>(*set, [&](ERBSNKKapFord& k) {
                    quemcalc::BewerteAmStichtag(k, recht.Datum(), &verteilung);
                    if (!k.m_Lesefehler.ok()) d.Lesefehler(kMapSetLesefehler);  // its item could not be read
                });
            for (ERBSNKWkBezuegeSet* set : {&heir.m_objSetERBErwerberWkBezuege, &heir.m_objSetERBErwerberWkBezuegeSonst})
                senke.Walk<ERBSNKWkBezuege>(*set, [&](ERBSNKWkBezuege& w) {
                    quemcalc::BewerteAmStichtag(w, recht.Datum(), option, &verteilung);
                    if (!w.m_Lesefehler.ok()) d.Lesefehler(kMapSetLesefehler);
                });
        });
    }
    // The heirs as the valuations below and the stages find them.
    verteilung.Abschliessen();
    BewerteErbfallkosten(ein, senke);

    HinweiseBetriebsvermoegen2009Fassung2016(ein, senke);

    // The annexes are valued anew at the date in the order in which they read each other: the
    // plots first, whose values the business statements and the 2009 business annexes take over;
    // then under the 2009 law the business annexes of that law, otherwise the older
    // business-asset statements; the share valuations, which read their company's statement,
    // after them; the farms last. The plots' hints keep their place after the business hints.
    BewerteGrundstuecke(ein, senke);
    if (recht.datumsrecht)
        HinweiseBetriebsvermoegen2009(ein, senke);
    else
        BewerteVermoegensaufstellungen(ein, senke);
    {
        ERBVerteilungsLauf verteilung;
        senke.Walk<ERBSNKSt18>(ein.alt->m_objSetERBSt18, [&](ERBSNKSt18& st18) {
            const erbvg::ImLauf<ERBSNKSt18> imLauf(st18, &verteilung);
            if (st18.Berechnen() == 0) senke.BewertungGestoppt(st18.GetStatus());
        });
    }

    HinweiseGrundstuecke(ein, senke);
    HinweiseLaFo2009(ein, senke);
    if (recht.stichtag.optionRecht2009 == 0) HinweiseLaFoAlt(ein, senke);
}

// Whether the alternative holds business annexes of the 2009 law.
bool quemcalc::HatBetriebsvermoegen2009(const Laufeingabe& ein, Hinweissenke& senke) {
    bool da = false;
    senke.Walk<ERBSNKBV2009>(ein.alt->m_objSetERBSNKBV2009, [&](ERBSNKBV2009&) { da = true; });
    return da;
}

// The payroll condition of the 2009 relief (§ 13a Abs. 1 ErbStG) is not checked.
void quemcalc::HinweiseBetriebsvermoegen2009Vorab(const Laufeingabe& ein, Hinweissenke& senke) {
    if (HatBetriebsvermoegen2009(ein, senke)) senke.Hinweis(BlattText::LohnsummeNichtGeprueft);
}

// The business relief follows the 2016 amendment for acquisitions after 30.6.2016, whatever the
// forms the entries were typed in (§ 37 Abs. 12 ErbStG).
void quemcalc::HinweiseBetriebsvermoegen2009Fassung2016(const Laufeingabe& ein, Hinweissenke& senke) {
    if (!ein.recht.recht2016 || !HatBetriebsvermoegen2009(ein, senke)) return;
    for (BlattText t : steuercalc::HinweiseVerschonung2016(LawDate(ein.recht.Datum()))) senke.Hinweis(t);
}

// The business annexes of the 2009 law, valued anew: the capitalised earnings value where the
// valuation reads it (with what its base rate rests on), the business, a net asset value whose
// computation stopped, the base-value rule and a negative capitalised earnings value.
void quemcalc::HinweiseBetriebsvermoegen2009(const Laufeingabe& ein, Hinweissenke& senke) {
    CQuemCalcDocument& d = senke.d;
    const bool ab2012 = ein.version2012;
    // The values reach their items in one division pass: each heir is recomputed once at its end.
    ERBVerteilungsLauf verteilung;
    senke.Walk<ERBSNKBV2009>(ein.alt->m_objSetERBSNKBV2009, [&](ERBSNKBV2009& b) {
        const erbvg::ImLauf<ERBSNKBV2009> imLauf(b, &verteilung);
        const std::string firma = b.m_Firmenname.Str();
        // Forms before July 2016 take the capitalised earnings value as the value of the
        // business (method 1024, or an appraisal by that method); later forms have it entered.
        const bool liestErtragswert =
            b.m_pobjERBSNKEW2009 && b.MatchFormular_7_2016() < 0 &&
            (wahl::Ist(b.m_ArtDerErmittlung, gespeichert::ErmittlungBetrieb::Ertragswertverfahren) ||
             (wahl::Ist(b.m_ArtDerErmittlung, gespeichert::ErmittlungBetrieb::Gutachten) && (b.m_GutachtenErmittlung & 1024) != 0));
        if (liestErtragswert) {
            ERBSNKEW2009& ew = *b.m_pobjERBSNKEW2009;
            // The base rate follows the valuation date. A record whose rate was never set holds
            // 0, which no year published: it takes the rate of its valuation year here. After
            // 31.12.2015 the factor 13.75 needs no rate.
            if (ew.m_Basiszins == 0 && !ein.recht.Ab(law::Periode::Bewertung2016)) {
                ew.SetBasiszins(ein.recht.Datum());
                if (!ew.m_HinweisBasiszins.empty()) senke.Hinweis(BlattText::BetriebsvermoegenHinweis, {firma, ew.m_HinweisBasiszins});
            }
            if (const std::string abweichung = ew.BasiszinsAbweichung(ein.recht.Datum()); !abweichung.empty())
                senke.Hinweis(BlattText::BetriebsvermoegenHinweis, {firma, abweichung});
            if (ew.Berechnen(ab2012, ein.recht.Datum()) == 0)
                senke.BewertungAbgebrochen(BlattText::ErtragswertAbgebrochen, {firma, ew.m_Hinweis});
            std::string fehlt, hinweis;
            ew.PruefeBasiszins(ein.recht.Datum(), fehlt, hinweis);
            if (!fehlt.empty()) {
                senke.FehlwertHinweis(fehlt + " (Betriebsvermögen " + firma + ")");
                senke.laufVorlaeufig = true;
            }
            if (!hinweis.empty()) senke.Hinweis(BlattText::BetriebsvermoegenHinweis, {firma, hinweis});
        }
        // The relief rules are those of the date, whatever form the record was typed on (§ 37
        // Abs. 8 and 12 ErbStG); a record with financial means on the form of another law is named.
        const Verwaltungsregeln regeln = ERBSNKBV2009::RegelnIn(ein.recht.periode);
        b.SetzeRegeln(regeln);
        if (b.RegelnDerForm() != regeln && b.HatFinanzmittelAngaben())
            senke.Hinweis(BlattText::BetriebRechtDesStichtags,
                          {firma + ", " + b.m_Ort.Str(), ERBSNKBV2009::RechtText(b.RegelnDerForm()), ERBSNKBV2009::RechtText(regeln)});
        // An estate item or share that cannot be read fails the run like every other read.
        if (b.Berechnen() == 0) d.Lesefehler(b.m_Lesefehler.code);
        // The valuation reads the last results of its net asset value: when that computation
        // stopped (holdings in a loop, a link that could not be read), they are not this
        // business's net asset value.
        if (b.m_pobjERBSNKSW2009 && !b.m_pobjERBSNKSW2009->GetBerechnungsStatus().ok())
            senke.BewertungAbgebrochen(BlattText::SubstanzwertUnvollstaendig,
                                       {firma, b.m_pobjERBSNKSW2009->GetBerechnungsStatus().message});
        if (antwort::Ja<&ERBSNKBasiswert::m_bBasiswertregelung>(b.m_objERBSNKBasiswert)) senke.Hinweis(BlattText::Basiswertregelung);
        if (b.m_pobjERBSNKEW2009 && b.m_pobjERBSNKEW2009->m_Ertragswert < 0)
            senke.Hinweis(BlattText::ErtragswertNegativ, {b.m_Firmenname.Str()});
    });
    verteilung.Abschliessen();
}

// The older-law business statements valued anew at the date. A statement values the statements
// and share valuations it holds itself, but a share valuation only reads its company's statement:
// the companies reached through a statement are valued before it. Each statement once; a circle
// of holdings is reported by the statements' own computation.
void quemcalc::BewerteVermoegensaufstellungen(const Laufeingabe& ein, Hinweissenke& senke) {
    std::unordered_set<const void*> gesehen;
    // The values reach their items in one division pass: each heir is recomputed once at its end.
    ERBVerteilungsLauf verteilung;
    std::function<void(ERBSNKSt12&)> bewerte = [&](ERBSNKSt12& st12) {
        const void* schluessel = st12.GetObject() ? static_cast<const void*>(st12.GetObject()) : &st12;
        if (!gesehen.insert(schluessel).second) return;
        const erbvg::ImLauf<ERBSNKSt12> imLauf(st12, &verteilung);
        senke.Walk<ERBSNKSt12>(st12.m_objSetERBSNKSt12PersG, [&](ERBSNKSt12& gehalten) { bewerte(gehalten); });
        if (st12.m_pobjERBSNKSt12Ex)
            senke.Walk<ERBSNKSt18>(st12.m_pobjERBSNKSt12Ex->m_objSetERBSNKSt18KapG, [&](ERBSNKSt18& anteil) {
                if (auto firma = senke.Referenz(anteil.m_odERBSNKSt12)) {
                    bewerte(*firma);
                }
            });
        if (st12.Berechnen(ein.recht.Datum()) == 0) senke.BewertungGestoppt(st12.GetStatus());
    };
    senke.Walk<ERBSNKSt12>(ein.alt->m_objSetERBSt12, [&](ERBSNKSt12& st12) { bewerte(st12); });
    verteilung.Abschliessen();
}

// The estate-cost item holds what it was worth when the main return was last stored: valued anew
// at the date, a later change of the date of death brings the lump sum and the grave-care multiple
// of the new date. The costs typed in stay as they are. Without the lump sum of the date the item
// keeps its stored value and the result is provisional.
void quemcalc::BewerteErbfallkosten(const Laufeingabe& ein, Hinweissenke& senke) {
    CQuemCalcDocument& d = senke.d;
    const steuercalc::Rechtslage& recht = ein.recht;
    ERBSt1* st1 = ein.st1;
    if (!st1) return;
    // A stored value no entry can hold is damage the run reports (with the record's number), not
    // a figure to value over.
    if (auto item = st1->m_odErbfallkosten.Fetch(); item && !IstBetragImBereich(item->m_Wert)) return;
    double pauschbetrag = 0;
    std::string fehlt;
    if (!erbst1::ErbfallkostenPauschbetrag(ein.alt->m_BetragInEuro, recht.Datum(), pauschbetrag, fehlt)) {
        senke.FehlwertHinweis(fehlt);
        senke.laufVorlaeufig = true;
        return;
    }
    double getragen = 0;
    if (const int rc = ein.alt->CalcGesErbfallkosten(getragen); rc != 0) {
        d.Lesefehler(rc);
        return;
    }
    st1->m_nOptionRecht2009 = recht.stichtag.optionRecht2009 != 0 ? 1 : 0;  // not stored with the main return
    benvar::Status status;
    if (st1->Berechnen(ein.alt->m_BetragInEuro, recht.Datum(), getragen, status) != 0) d.Lesefehler(kMapSetLesefehler);
}

// Every plot valued anew at the date; what could not be read fails the run.
void quemcalc::BewerteGrundstuecke(const Laufeingabe& ein, Hinweissenke& senke) {
    CQuemCalcDocument& d = senke.d;
    // The values reach their items in one division pass: each heir is recomputed once at its end.
    ERBVerteilungsLauf verteilung;
    senke.Walk<ERBSNKBBW2>(ein.alt->m_objSetERBBBW2, [&](ERBSNKBBW2& p) {
        const erbvg::ImLauf<ERBSNKBBW2> imLauf(p, &verteilung);
        PtDate datum = ein.recht.Datum();
        p.Berechnen(datum);
        if (!p.m_Lesefehler.ok()) d.Lesefehler(kMapSetLesefehler);  // a part or its item could not be read
    });
    verteilung.Abschliessen();
}

// The hints on the plots, from their entries and from the values BewerteGrundstuecke gave them.
void quemcalc::HinweiseGrundstuecke(const Laufeingabe& ein, Hinweissenke& senke) {
    CQuemCalcDocument& d = senke.d;
    const steuercalc::Rechtslage& recht = ein.recht;
    bool mischverfahren = false;
    senke.Walk<ERBSNKBBW2>(ein.alt->m_objSetERBBBW2, [&](ERBSNKBBW2& p) {
        if (d.HatLesefehler()) return;
        quemcalc::GrundstueckHinweisEingabe e;
        e.waehrung = d.m_strWaehrung.Str();
        e.recht2009 = recht.datumsrecht;
        e.sachwert2007 = recht.periodeLeerAlt == law::Periode::Recht2007;
        if (const benvar::Status st = steuercalc::LiesGrundstueckHinweisEingabe(p, recht.Datum(), e); !st.ok()) {
            d.Lesefehler(kMapSetLesefehler);
            return;
        }

        const quemcalc::GrundstueckHinweisErgebnis r = quemcalc::GrundstueckHinweise(e);
        for (size_t i = 0; i < r.hinweise.size(); ++i) {
            if (i == r.fehlwertStelle && !r.fehlwert.empty()) senke.FehlwertHinweis(r.fehlwert);
            d.Zeige(d.m_pHinweise, r.hinweise[i]);
        }
        if (r.fehlwertStelle >= r.hinweise.size() && !r.fehlwert.empty()) senke.FehlwertHinweis(r.fehlwert);
        if (!r.fehlwert.empty()) senke.laufVorlaeufig = true;
        mischverfahren = mischverfahren || r.mischverfahren;
    });
    // Without a date of death the newest law applies, and so the special-case valuation.
    d.Zeige(quemcalc::MischverfahrenHinweis(mischverfahren, recht.Ab(law::Periode::Euro)));
}

void quemcalc::HinweiseLaFo2009(const Laufeingabe& ein, Hinweissenke& senke) {
    CQuemCalcDocument& d = senke.d;
    const bool ab2012 = ein.version2012;
    // The values reach their items in one division pass: each heir is recomputed once at its end.
    ERBVerteilungsLauf verteilung;
    senke.Walk<ERBSNKBBW202009>(ein.alt->m_objSetERBSNKBBW202009, [&](ERBSNKBBW202009& f) {
        const erbvg::ImLauf<ERBSNKBBW202009> imLauf(f, &verteilung);
        PtDate datum = ein.recht.Datum();
        f.Berechnen(datum, ab2012);
        quemcalc::LaFo2009HinweisEingabe e;
        steuercalc::LiesLaFo2009HinweisEingabe(f, e);
        e.waehrung = d.m_strWaehrung.Str();
        if (!f.m_FehlendeDaten.empty()) {
            senke.FehlwertHinweis(f.m_FehlendeDaten + " (Betrieb der Land- und Forstwirtschaft " + e.ortStrasse + ")");
            senke.laufVorlaeufig = true;
        }
        for (const std::string& frage : f.m_OffeneFragen) senke.AngabeFehltHinweis(frage);
        d.Zeige(quemcalc::LaFo2009Hinweise(e));
    });
}

void quemcalc::HinweiseLaFoAlt(const Laufeingabe& ein, Hinweissenke& senke) {
    CQuemCalcDocument& d = senke.d;
    // After the hint on single yield values no later farm gets hints; each is still valued at
    // the date and its open questions named, or it would keep a value from another run.
    bool ende = false;
    // The values reach their items in one division pass: each heir is recomputed once at its end.
    ERBVerteilungsLauf verteilung;
    senke.Walk<ERBSNKBBW20>(ein.alt->m_objSetERBBBW20, [&](ERBSNKBBW20& f) {
        const erbvg::ImLauf<ERBSNKBBW20> imLauf(f, &verteilung);
        PtDate datum = ein.recht.Datum();
        f.Berechnen(datum);
        if (!f.m_Lesefehler.ok()) d.Lesefehler(kMapSetLesefehler);  // a part or its item could not be read
        quemcalc::LaFoAltHinweisEingabe e;
        if (!steuercalc::LiesLaFoAltHinweisEingabe(f, e).ok()) d.Lesefehler(kMapSetLesefehler);
        e.waehrung = d.m_strWaehrung.Str();
        const quemcalc::LaFoAltHinweisErgebnis r = quemcalc::LaFoAltHinweise(e);
        if (!ende) d.Zeige(r);
        for (const std::string& was : r.fehlendeAngaben) senke.AngabeFehltHinweis(was);
        ende = ende || r.ende;
    });
}
