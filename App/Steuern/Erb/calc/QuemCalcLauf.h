// One computation run of a calculation document: the values the run keeps for the whole run and
// for the current acquirer, and its stages in the order of the run. Internal to the computation.
#pragma once
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Entlastungspruefung.h"
#include "Erwerbereingabe.h"
#include "Mehrfacherwerb.h"
#include "QuemCalcDocument.h"
#include "QuemCalcSchuldenStufen.h"
#include "Rechtslage.h"
#include "Tarifstufe.h"
#include "Verschonung.h"
#include "Vorerwerb.h"
#include "law/ErbStBetraege.h"
#include "law/Rechtsperiode.h"

class ERBSNKBBW2;
class ERBSNKBV2009;

// The shares of a dependent working set, in set order.
inline std::vector<ERBAnteil*> Elemente(ERBAnteilDSet& set) {
    std::vector<ERBAnteil*> out;
    for (int i = 0; i < set.GetNum(); ++i) {
        ERBAnteil* a = nullptr;
        if (set.Get(a, i) == 0 && a) out.push_back(a);
    }
    return out;
}

namespace quemcalc {
using steuercalc::Mehrfacherwerbsprozent;
}  // namespace quemcalc

struct CQuemCalcLauf {
    explicit CQuemCalcLauf(CQuemCalcDocument& doc);
    void Run();

    // Walks a record set; a walk that cannot read a record marks the run as failed, so that no
    // result is presented from incomplete records.
    template <class Rec, class SetT, class Fn>
    void Walk(SetT& set, Fn fn) {
        const int rc = set.ForEach(fn);
        if (rc != 0) d.Lesefehler(rc);
    }

    // The record a single reference names, held until the hold ends (quemcalc::Halte): none when
    // the reference is empty, and none with the run marked as failed when it cannot be read.
    template <class R, class Base>
    kordavel::Hold<R, kordavel::RecordRef<R, Base>> Referenz(kordavel::RecordRef<R, Base>& ref) {
        R* rec = nullptr;
        const int rc = ref.GetReferenz(rec);
        if (rc != 0) {
            d.Lesefehler(rc);
            return {&ref, benvar::Status::Error(rc, "Ein Datensatz konnte nicht gelesen werden.")};
        }
        return {&ref, rec};
    }

    CQuemCalcDocument& d;
    ERBStErklAlternative* alt = nullptr;
    ERBSt1* st1 = nullptr;
    // The law of the taxation date, resolved once at the start of the run; no stage asks the
    // law-period service itself.
    steuercalc::Rechtslage recht;
    bool version2016 = false;  // the case's forms are at least of the 2016 version
    // The case's forms are at least of the July-2016 version: they say only in which layout the
    // business entries were typed.
    bool version7_2016 = false;
    std::vector<int> liste7_2016;

    // Pre-pass values.
    double summePflichtteil = 0, summeAnderer = 0, anteilSumme = 0;
    int produktivErwerber = 0, ehegatten = 0, partner = 0;
    bool alleAnteile = true;
    bool laufVorlaeufig = false;        // a value read by every acquirer rests on a missing figure
    bool bewertungAbgebrochen = false;  // ... or on a valuation whose computation stopped
    bool angabeFehlt = false;           // ... or on an entry a valuation needs that is missing
    bool nacherbschaftOffen = false;    // an acquirer's reversionary inheritance is not computed (§ 6 ErbStG)

    // Values of the current acquirer: his record (for the walks through his shares and entries)
    // and his entries as read once at his head.
    ERBErben* erbe = nullptr;
    int ordinal = 0;
    quemcalc::ErwerberEingabe erwerber;
    // Whether the acquirer stays under the declaration's limited liability: on older forms
    // unless he applied under § 2 Abs. 3 ErbStG (the record holds 0 then). The 2016 forms no
    // longer ask for that application, which the law dropped in 2017: there every acquirer of
    // a declaration under limited liability is limited, whatever an older form left.
    bool BleibtBeschraenkt(const ERBErben& e) const;
    bool erwerberVorlaeufig = false;
    // The acquirer's optional full relief as the law grants it: declared, and under the 2016 law
    // not lost by a quota beyond its limit (§ 13a Abs. 10 Satz 2 ErbStG).
    bool optionGewaehrt = false;
    double familienheimSchulden = 0;
    std::vector<ERBAnteil*> begrenzt;  // limited liability shares (by identity)
    // The estate items the acquisition stage counted for the acquirer, by identity, with their
    // descriptions.
    std::unordered_map<const void*, std::string> gezaehlt;
    double erbfallkostenAnteil = 0;
    double schuldenSumme = 0;
    quemcalc::ProduktivQuoteEingabe produktivQuoteEingabe;

    // Frame (QuemCalcLauf.cpp).
    void Vorlauf();
    void Produktivvermoegen();
    void P13aFreibetrag();
    // Plausibility hints and the recomputation of the annexes (QuemCalcPlausibilitaet.cpp).
    void Plausibilitaet();
    bool HatBetriebsvermoegen2009();
    void HinweiseBetriebsvermoegen2009Vorab();
    void HinweiseBetriebsvermoegen2009Fassung2016();
    void HinweisRechtsstand();
    void HinweiseBetriebsvermoegen2009();
    void BewerteGrundstuecke();
    void BewerteErbfallkosten();
    void BewerteVermoegensaufstellungen();
    void HinweiseGrundstuecke();
    void HinweiseLaFo2009();
    void HinweiseLaFoAlt();
    void FehlwertHinweis(const std::string& tabelle) const;
    // A hint of the run's own texts through the one renderer.
    void Hinweis(steuercalc::BlattText t, std::vector<std::string> argumente = {},
                 steuercalc::Zeilenformat f = steuercalc::Zeilenformat::Standard) const;
    void HinweisEinmal(steuercalc::BlattText t, const std::string& argument) const;
    // Values no entry can hold (QuemCalcWertpruefung.cpp): each is named, and the run presents
    // no result.
    void PruefeWerte();
    void UngueltigerWert(const std::string& text);
    // An entry a valuation needs is missing (`was` names it): its hint, and the result marked as
    // provisional.
    void AngabeFehltHinweis(const std::string& was);
    // A record's value rests on a missing published figure, or on a missing entry when `angabe`:
    // the hint names it and the record `bezeichnung`, and the result is provisional.
    void Bewertungsluecke(bool angabe, const std::string& was, const std::string& bezeichnung);
    // A valuation whose computation stopped: its hint, and the result marked as provisional.
    void BewertungAbgebrochen(steuercalc::BlattText t, std::vector<std::string> argumente);
    // A business statement or share valuation whose own computation stopped: a part that could
    // not be read fails the run; holdings in a loop leave the result provisional, with the reason.
    void BewertungGestoppt(const benvar::Status& status);
    // The acquirer's share in an estate item, or none: looked up in an index of the acquirer's
    // own shares made once per acquirer (the search through each item's shares would cost
    // acquirers × shares per item for every item).
    std::unordered_map<const void*, ERBAnteil*> anteilIndex;
    ERBErben* anteilErbe = nullptr;  // the acquirer whose shares the index holds
    void IndexiereAnteile();
    ERBAnteil* AnteilAn(ERBVermoegensgegenstand* item) const;

    // Acquisition by category (QuemCalcErwerb.cpp).
    bool Kopf();
    void Vermoegenswerte();
    void LaFo2009();
    void LaFoAlt();
    void Grundvermoegen();
    void BetriebsvermoegenAlt();
    void AnteileKapG();
    // The exemptions of land (QuemCalcGrundbesitzBefreiung.cpp): the favoured values of let land
    // and of the family home of one plot, and the two exemptions of the relief sequence.
    void GrundbesitzBefreiungen(ERBSNKBBW2& grundstueck, ERBAnteil& anteil);
    double BerechnenSteuerbefreiungP13c(ERBSNKBBW2& grundstueck, ERBAnteil& anteil);
    double BerechnenSteuerbefreiungP13_1(ERBSNKBBW2& grundstueck, ERBAnteil& anteil, double& schulden);
    void SteuerbefreiungenGrundbesitz();
    void GetSteuerbefreiungVermieteteGV();
    void GetSteuerbefreiungFamilienheimGV();
    // Earlier acquisitions within ten years, § 14 ErbStG (QuemCalcVorerwerb.cpp): the scan, the
    // addition with the fictitious tax, and the floor of § 14 Abs. 1 Satz 4 on the credit.
    void ErmittleVorerwerbe();
    void FruehereErwerbe();
    void BerechnenFiktiveErbSt();
    // The earlier acquisitions of the current acquirer as the scan found them, the creditable
    // tax on them as the stages of §§ 14, 19a ErbStG leave it, and the fictitious acquisition.
    steuercalc::VorerwerbErgebnis vorerwerb;
    double vorerwerbSteuer = 0, fiktiverErwerb = 0;
    // The acquirer's estate liabilities, the share values of the debts, and the factor of the
    // limited debt deduction of § 10 Abs. 6 Satz 5 ErbStG a.F.
    double nachlassverbindlichkeiten = 0, schuldenAnteilwerte = 0, schuldenFaktor = 1.0;
    // The favoured values of let land and of the family home the acquisition stage found.
    double vermietetWert = 0, familienheimWert = 0;
    // Relief stages: the sequence and § 19a (QuemCalcEntlastung.cpp), the check of the 2009
    // preconditions (QuemCalcEntlastungspruefung.cpp), the older-law productive assets and their
    // relief (QuemCalcProduktivvermoegen.cpp), the 2009 business relief and the limited debt
    // deduction (QuemCalcVerschonung.cpp).
    void CheckForSteuerentlastungen2009();
    void CheckGrundbesitzBefreiungen();
    void LeseGrundstuecke(quemcalc::EntlastungspruefungEingabe& in);
    void UebernimmGrundbesitz(const quemcalc::EntlastungspruefungErgebnis& r);
    // Business records of the 2009 law in the acquisition (QuemCalcBetriebsvermoegen.cpp).
    void Betriebsvermoegen2009();
    bool BetriebBeguenstigt(const ERBSNKBV2009& b) const;
    bool BetriebBeguenstigtQuote(const ERBSNKBV2009& b) const;
    void BetriebBeguenstigt2016(ERBSNKBV2009& b, ERBVermoegensgegenstand& item, double& v);
    void BetriebBeguenstigt2009(ERBSNKBV2009& b, ERBVermoegensgegenstand& item, double v);
    void BetriebZeile(ERBVermoegensgegenstand& item, ERBAnteil& share, double v);
    void HinweiseBetrieb2009(ERBSNKBV2009& b);
    // The hints on the business statements and share valuations of the acquisition stage.
    void HinweiseBetriebsanlagen();
    // The older-law productive assets of an acquirer (pre-pass): the favoured value and the part
    // of it entered by hand.
    struct Produktivwerte {
        double vermoegen = 0, manuell = 0;
    };
    Produktivwerte CheckForProduktivvermoegenOld(ERBErben& e);
    std::vector<double> vorlaufProduktiv, vorlaufFreibetragP13A;  // by acquirer in set order
    // The favoured productive assets of the current acquirer as the acquisition and relief
    // stages leave them, and his part of the § 13a allowance.
    double produktiv = 0, freibetragP13A = 0;
    // The debts of favoured assets of the current acquirer that § 10 Abs. 6 ErbStG limits: of
    // farms (older and 2009 law), of 2009 businesses, of holdings in corporations.
    // With them the division-of-estate sums of the acquirer's entries (§ 13a Abs. 3 ErbStG 2009,
    // Abs. 5 2016): favoured assets received, of them counted up to the assets given for them,
    // favoured assets and their debts given away.
    using Schulden13a = quemcalc::Schulden13a;
    Schulden13a schulden13a;
    // Working amounts of the 2009 business relief of the current acquirer: found by the business
    // records of the acquisition (QuemCalcBetriebsvermoegen.cpp) the advance deduction of § 13a
    // Abs. 9 ErbStG 2016 and the young administrative assets; granted by the relief stage the
    // relief deduction (standard or optional) and the deduction amount of § 13a Abs. 2.
    struct Verschonungswerte {
        double vorwegabschlag = 0, jungesVerwaltungsvermoegen = 0;
        double verschonungsabschlag = 0, optionsverschonungsabschlag = 0, abzugsbetrag = 0;
    } verschonung;
    // The administrative-asset limits of the law of the forms (2009 or July 2016), read once.
    const steuercalc::Verwaltungsgrenzen& Grenzen(bool fassung2016) const;
    mutable std::optional<steuercalc::Verwaltungsgrenzen> grenzen2009, grenzen2016;
    // Lines of a relief stage in the detail list: a line with sub-lines becomes the parent line
    // of the sub-lines the run adds after it; the stage's hints go to the hint list.
    void ZeigeDetails(const steuercalc::Beitrag& b);
    // A hint of the relief stages by its text id, "%1" replaced by `argument`.
    void Hinweis(steuercalc::BlattText t, const std::string& argument = std::string());
    void Entlastungen();
    void GetSteuerentlastungP13A();
    void GetVorwegabschlag();
    void GetVerschonungsabschlag();
    void GetBegrenzterSchuldenabzug();
    // Liabilities, legacies, other acquisitions (QuemCalcSchulden.cpp).
    void Nachlassverbindlichkeiten();
    // Under limited liability the counted items that are or may be no domestic property and the
    // debts not tied to a counted asset that can be (QuemCalcInlandsvermoegen.cpp).
    void HinweiseInlandsvermoegen();
    void Vermaechtnisse();
    void SonstigeErwerbe();
    // Closing stages (QuemCalcAbschluss.cpp): the compulsory-portion burden with the detail
    // lists joining the sheet, then the chain of ErwerberSteuer.h.
    void Pflichtteilslast();
    void Steuer();
    // The limits of § 13 Abs. 1 Nr. 1 ErbStG of the law at the date in the case's currency:
    // household goods of class I, and the other goods (for classes II and III all chattels).
    double HausratGrenze() const;
    // A figure of the law at `datum` in the case's currency; a missing one is reported (the
    // result is then provisional) and gives 0.
    double Gesetzesbetrag(law::Groesse g, const PtDate& datum) const;
    double AndereGrenze() const;

    // Working amounts of the current acquirer (case currency), reset by the acquisition stage:
    // whether he holds favoured assets, the favoured business, share and farm values, the relief
    // of § 19a, his household and other tangible goods, the running acquisition every stage adds
    // to or takes from, the sum of his asset sub-lines, and his shares sorted against his
    // fraction value (A: below it, other acquisitions, no fraction; B: above it).
    bool produktivVorhanden = false;
    double bvBeguenstigt = 0, kapGBeguenstigt = 0, lafoBeguenstigt = 0;
    double p19aEntlastung = 0, hausrat = 0, andereGegenstaende = 0;
    double laufenderErwerb = 0, vermoegenswerte = 0;
    ERBAnteilDSet anteileA, anteileB;
    // For the whole run: the § 13a allowance or deduction amount, and whether an
    // administrative-asset quota excluded a relief (1) and the tariff limitation was applied
    // nevertheless (2).
    double p13aBetrag = 0;
    int verwaltungsquote = 0;
    // The working amounts as the document shows them after the run (those of the last acquirer).
    void Veroeffentliche();
};
