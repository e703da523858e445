// The stages of a computation run written as functions of the run's parts (QuemCalcLaufteile.h):
// each reads the input and the results of the stages before it, leaves its own result and writes
// its lines and hints to the sink. The run (QuemCalcLauf.cpp) calls them in order. Internal to the
// computation.
// A new stage takes only the parts it needs (the input const), is declared here and called in its
// place in CQuemCalcLauf::Run or in the stage it belongs to. A value read from the declaration
// goes into Laufeingabe, a result later stages read into Erwerberergebnis (per acquirer) or
// Laufergebnis (whole run); its arithmetic is best a plain function of a small input struct with
// its lines as data (as QuemCalcSchuldenStufen.h), which the tests call without a declaration.
#pragma once
#include <cstdint>
#include <vector>

#include "QuemCalcLaufteile.h"
#include "law/ErbStBetraege.h"

class ERBSNKBBW2;
class ERBSNKBV2009;

namespace quemcalc {

// The pre-pass over the acquirers (QuemCalcLauf.cpp): the sums of compulsory portions, other
// acquisitions and quotas, the spouses and partners; the older-law productive assets of each
// acquirer; the § 13a allowance or deduction amount of the run and each acquirer's part of it.
void Vorlaufsummen(const Laufeingabe& ein, Laufergebnis& lauf, Hinweissenke& senke);
void ProduktivvermoegenVorlauf(const Laufeingabe& ein, Laufergebnis& lauf, Hinweissenke& senke);
void P13aFreibetrag(const Laufeingabe& ein, Laufergebnis& lauf, Hinweissenke& senke);
// The index of the acquirer's own shares (Laufeingabe::AnteilAn), made once per acquirer at his
// head; the share records of the acquirer before are let go with the lists that name them.
void IndexiereAnteile(Laufeingabe& ein, Erwerberergebnis& st, Hinweissenke& senke);
// Where the forms the entries were typed in belong to the other relief law than the taxation
// date, the contradiction for a case with favoured assets.
void HinweisRechtsstand(const Laufeingabe& ein, const Laufergebnis& lauf, Hinweissenke& senke);
// The working amounts as the document shows them after the run (those of the last acquirer).
void Veroeffentliche(const Laufergebnis& lauf, Erwerberergebnis& st, Hinweissenke& senke);

// The older-law productive assets of an acquirer (QuemCalcProduktivvermoegen.cpp): the favoured
// value and the part of it entered by hand.
struct Produktivwerte {
    double vermoegen = 0, manuell = 0;
};
// The older-law farms with the acquirer each of their item's shares names, read in one walk for
// all acquirers of the pre-pass (a walk through every farm, its item and its shares per acquirer
// cost as much again for each further acquirer). What a read could not do is kept in its place
// and reported when an acquirer's pass reaches it, as that pass reported it itself. Read on the
// first ask; where a share is open as a record (a form's, perhaps edited) or does not name its
// acquirer plainly in memory, each acquirer's pass reads the farms itself (`einzeln`).
struct HoefeVorab {
    struct Anteil {
        PtOid erbe = 0;
        double anteilwert = 0, sonstigerErwerb = 0;
    };
    struct Hof {
        double betriebsteil = 0, betriebswohnungen = 0, beguenstigt = 0, gegenstandWert = 0;
        int itemFehler = 0;         // the item could not be read
        bool mitItem = false;       // the farm names an item
        int anteilFehler = 0;       // a share after `anteile` could not be read
        uint32_t von = 0, bis = 0;  // its shares in `anteile`, in the item's order
    };
    bool gelesen = false;
    bool einzeln = false;
    int walkFehler = 0;  // the walk stopped at a farm it could not read
    std::vector<Hof> hoefe;
    std::vector<Anteil> anteile;
};
Produktivwerte ProduktivwerteAlt(const Laufeingabe& ein, ERBErben& e, Hinweissenke& senke, HoefeVorab* hoefe = nullptr);
// Farms the pre-pass has read since the program started: each once in all where HoefeVorab reads
// them, each once per acquirer where the acquirers' passes read them (tests count).
long long VorlaufHofLesungen();

// The check of the 2009 relief preconditions of an acquirer (QuemCalcEntlastungspruefung.cpp):
// his entries in the separate determinations summed, with the hints; and the land alone, for a
// death in 2007 or 2008 taxed under the 2009 law. Both return the land sums of his annex entries.
Grundbesitzanlagen CheckForSteuerentlastungen2009(const Laufeingabe& ein, Laufergebnis& lauf, Erwerberergebnis& st, Hinweissenke& senke);
Grundbesitzanlagen CheckGrundbesitzBefreiungen(const Laufeingabe& ein, Erwerberergebnis& st, Hinweissenke& senke);

// The head of an acquirer (QuemCalcErwerb.cpp): his entries read once, his heading, the relief
// checks and the index of his shares, and his working amounts anew; false when he is not computed.
// Then his acquisition by asset category, in it the plots of land with their annexes.
bool Kopf(Laufeingabe& ein, Laufergebnis& lauf, Erwerberergebnis& st, Hinweissenke& senke);
void Vermoegenswerte(const Laufeingabe& ein, const Laufergebnis& lauf, Erwerberergebnis& st, Hinweissenke& senke);
// An estate item the acquisition counted for the acquirer (Erwerberergebnis::gezaehlt).
void Gezaehlt(const Laufeingabe& ein, Erwerberergebnis& st, ERBVermoegensgegenstand& item);
void Grundvermoegen(const Laufeingabe& ein, Erwerberergebnis& st, Hinweissenke& senke);

// Categories of the acquisition (QuemCalcErwerb.cpp): farms of the 2009 law and of the older law,
// business statements of the older law, unlisted shares valued by statement.
void LaFo2009(const Laufeingabe& ein, Erwerberergebnis& st, Hinweissenke& senke);
void LaFoAlt(const Laufeingabe& ein, Erwerberergebnis& st, Hinweissenke& senke);
void BetriebsvermoegenAlt(const Laufeingabe& ein, Erwerberergebnis& st, Hinweissenke& senke);
void AnteileKapG(const Laufeingabe& ein, Erwerberergebnis& st, Hinweissenke& senke);

// Business records of the 2009 law in the acquisition, row 9 with the favoured part of the
// acquirer's share, and the hints on the business statements and share valuations
// (QuemCalcBetriebsvermoegen.cpp).
void Betriebsvermoegen2009(const Laufeingabe& ein, const Laufergebnis& lauf, Erwerberergebnis& st, Hinweissenke& senke);
void HinweiseBetriebsanlagen(const Laufeingabe& ein, Hinweissenke& senke);
// The relief rules of the date of the tax for a business record (§ 37 Abs. 8 and 12 ErbStG),
// whatever form it was typed on; the record is computed again in memory when they change.
void BetriebNachRecht(const Laufeingabe& ein, ERBSNKBV2009& b);

// Plausibility hints with the valuation anew at the date (QuemCalcPlausibilitaet.cpp): the hints
// before the first acquirer with the valuations anew; whether the alternative holds 2009 business annexes, the hints on them (before the
// first acquirer, on the 2016 amendment, and the annexes valued anew), the 2009 farms and the older-law farms.
void Plausibilitaet(const Laufeingabe& ein, const Laufergebnis& lauf, Hinweissenke& senke);
bool HatBetriebsvermoegen2009(const Laufeingabe& ein, Hinweissenke& senke);
void HinweiseBetriebsvermoegen2009Vorab(const Laufeingabe& ein, Hinweissenke& senke);
void HinweiseBetriebsvermoegen2009Fassung2016(const Laufeingabe& ein, Hinweissenke& senke);
void HinweiseBetriebsvermoegen2009(const Laufeingabe& ein, Hinweissenke& senke);
void HinweiseLaFo2009(const Laufeingabe& ein, Hinweissenke& senke);
void HinweiseLaFoAlt(const Laufeingabe& ein, Hinweissenke& senke);
// The valuations anew at the date in the plausibility stage: the estate costs, the plots, the
// older-law business statements; and the hints on the plots from their values.
void BewerteErbfallkosten(const Laufeingabe& ein, Hinweissenke& senke);
void BewerteGrundstuecke(const Laufeingabe& ein, Hinweissenke& senke);
void BewerteVermoegensaufstellungen(const Laufeingabe& ein, Hinweissenke& senke);
void HinweiseGrundstuecke(const Laufeingabe& ein, Hinweissenke& senke);

// Figures of the law at the taxation date in the case's currency; a missing one is reported to
// the sink (the result is then provisional) and gives 0 (QuemCalcAbschluss.cpp). The limits of
// § 13 Abs. 1 Nr. 1 ErbStG: household goods of class I, and the other goods (for classes II and
// III all chattels).
double Rechtsbetrag(const steuercalc::Rechtslage& recht, const Hinweissenke& senke, law::Groesse g, const PtDate& datum);
double GrenzeHausrat(const steuercalc::Rechtslage& recht, const Hinweissenke& senke);
double GrenzeAndere(const steuercalc::Rechtslage& recht, const Hinweissenke& senke);

// Closing stages (QuemCalcAbschluss.cpp): the compulsory-portion burden of the acquirer, less
// what the liabilities stage found of it not deductible (`kuerzung`), with the detail lists
// joining the sheet, and the chain of ErwerberSteuer.h over what the earlier stages left.
double Pflichtteilslast(const Laufeingabe& ein, const Laufergebnis& lauf, const PflichtteilsKuerzung& kuerzung, Hinweissenke& senke);
void Steuer(const Laufeingabe& ein, Laufergebnis& lauf, Erwerberergebnis& st, Hinweissenke& senke);

// Earlier acquisitions within ten years, § 14 ErbStG (QuemCalcVorerwerb.cpp): the scan of the
// acquirer's recorded earlier acquisitions, their addition with the fictitious tax; the floor of
// § 14 Abs. 1 Satz 4 on the credit is one of the closing stages.
void ErmittleVorerwerbe(const Laufeingabe& ein, Erwerberergebnis& st, Hinweissenke& senke);
void FruehereErwerbe(const Laufeingabe& ein, Erwerberergebnis& st, Hinweissenke& senke);
void BerechnenFiktiveErbSt(const Laufeingabe& ein, Erwerberergebnis& st, Hinweissenke& senke);

// The relief sequence of an acquirer (QuemCalcEntlastung.cpp), in the order of the law in force;
// in it the exemptions of let land and of the family home (QuemCalcGrundbesitzBefreiung.cpp),
// which take the land sums and the tied debts and return the let land's debts they deduct
// (Erwerberergebnis::vermietetSchuldenAbzug).
void Entlastungen(const Laufeingabe& ein, const Laufergebnis& lauf, Erwerberergebnis& st, Hinweissenke& senke);
double SteuerbefreiungenGrundbesitz(const Laufeingabe& ein, Erwerberergebnis& st, Hinweissenke& senke);
double GetSteuerbefreiungVermieteteGV(const Laufeingabe& ein, Erwerberergebnis& st, Hinweissenke& senke);
void GetSteuerbefreiungFamilienheimGV(const Laufeingabe& ein, Erwerberergebnis& st, Hinweissenke& senke);
// The favoured values of let land and of the family home of one plot and the acquirer's share in
// it (its value), added while the acquisition lists the plot (QuemCalcGrundbesitzBefreiung.cpp).
void GrundbesitzBefreiungen(const Laufeingabe& ein, Erwerberergebnis& st, Hinweissenke& senke, ERBSNKBBW2& grundstueck, double anteilwert);

// The relief stages of an acquirer: the older-law § 13a allowance and valuation deduction
// (QuemCalcProduktivvermoegen.cpp); the 2009 and 2016 advance deduction, relief deduction and
// deduction amount, and the limited deduction of the debts of favoured assets
// (QuemCalcVerschonung.cpp).
void GetSteuerentlastungP13A(const Laufeingabe& ein, Erwerberergebnis& st, Hinweissenke& senke);
void GetVorwegabschlag(Erwerberergebnis& st, Hinweissenke& senke);
void GetVerschonungsabschlag(const Laufeingabe& ein, const Laufergebnis& lauf, Erwerberergebnis& st, Hinweissenke& senke);
void GetBegrenzterSchuldenabzug(Erwerberergebnis& st, Hinweissenke& senke);

// The debts tied to his favoured and exempt assets: the typed connection of the estate
// liabilities and the annexes' debts made one, never more than the liabilities entered
// (QuemCalcSchuldenbindung.cpp). Before the relief stages, which read them: the debts of the
// business annexes are scaled in Erwerberergebnis::schulden13a, those of let land and the home
// are returned (Erwerberergebnis::grundschulden).
Grundschulden SchuldenBinden(const Laufeingabe& ein, Erwerberergebnis& st, Hinweissenke& senke);
// The asset a liability names as burdened, as the acquisition found it (QuemCalcSchuldenbindung.cpp):
// at his head the names the estate's liabilities give; then each asset counted for him under its
// own name and the name the sheet shows, with what it is for him.
void BelastbareNamen(const Laufeingabe& ein, Erwerberergebnis& st, Hinweissenke& senke);
void BelastbaresGut(Erwerberergebnis& st, const std::string& name, const std::string& blattname, Erwerberergebnis::Gutart art);
// The connection a liability of the estate counts with (forms from 2009): the typed code; with code
// 0 that of the asset it names as burdened (the family home exempt for him 3, let land favoured for
// him 2, favoured business assets 1, any other asset of the estate 0 but tied to it); a name that
// matches no asset of the estate, or assets of different kinds, ties nothing (`ohne`: tied to no
// single asset) and is named in the hints (`gemeldet` keeps each name once).
struct Belastung {
    int code = 0;
    bool ohne = true;
};
Belastung BelastungDerSchuld(const Laufeingabe& ein, const Erwerberergebnis& st, Hinweissenke& senke, int code, const PtString& belastet,
                             const std::string& schuld);

// The estate liabilities of the acquirer, with the estate costs and the compulsory portions
// (QuemCalcSchulden.cpp).
void Nachlassverbindlichkeiten(const Laufeingabe& ein, const Laufergebnis& lauf, Erwerberergebnis& st, Hinweissenke& senke);
// Legacies and the claims of legacies, the sub-legacies other acquirers owe him, and his other
// acquisitions with the debts, legacies and costs he bears himself (QuemCalcSchulden.cpp).
void Vermaechtnisse(const Laufeingabe& ein, Erwerberergebnis& st, Hinweissenke& senke);
void SonstigeErwerbe(const Laufeingabe& ein, Erwerberergebnis& st, Hinweissenke& senke);

// Under limited liability the counted items that are or may be no domestic property and the
// debts not tied to a counted asset that can be (QuemCalcInlandsvermoegen.cpp).
void HinweiseInlandsvermoegen(const Laufeingabe& ein, const Erwerberergebnis& st, Hinweissenke& senke);

// Stored choices that are none of their values (QuemCalcWertpruefung.cpp), of the records read so
// far: each named as a missing entry. Run once the annexes are valued and before the first
// acquirer, so that every acquirer's result says provisional, not only the head of the sheet.
void PruefeWahlen(const Laufeingabe& ein, Hinweissenke& senke);
// Values no entry can hold (QuemCalcWertpruefung.cpp): each is named, and the run presents no
// result. Damaged choices of records the acquirers' stages read first are named here.
void PruefeWerte(const Laufeingabe& ein, Hinweissenke& senke);

}  // namespace quemcalc
