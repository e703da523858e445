// The three parts of a computation run, kept apart so that a stage names what it reads and what
// it leaves: the input read from the declaration (Laufeingabe), the results of the stages for the
// whole run and for the current acquirer (Laufergebnis, Erwerberergebnis), and the sink the
// stages' lines and hints go to (Hinweissenke). Internal to the computation.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Blatt.h"
#include "Entlastungspruefung.h"
#include "Erwerbereingabe.h"
#include "Jahressteuer23.h"
#include "QuemCalcDocument.h"
#include "QuemCalcSchuldenStufen.h"
#include "Rechtslage.h"
#include "Verschonung.h"
#include "Vorerwerb.h"
#include "benvar/Status.h"
#include "odb/OidMap.h"

namespace quemcalc {

struct Hinweissenke;

// An acquirer's share in an estate item as his index holds it: its map where one is open (it may
// hold what is not stored yet), else its stored object, whose amounts are read without a map;
// and where it stands in his set, from which a stage that needs the record fetches it.
struct Anteilstelle {
    ERBAnteil* karte = nullptr;
    const StFormularDimension* objekt = nullptr;
    PtOid oid = 0;
    int position = 0;
    double Anteilwert() const;
    double SonstigerErwerb() const;
    double Anteilprozent() const;
};

// An estate item a walk through a category set reached, by the id of the record that names it,
// kept open for the run.
struct GefundenesItem {
    PtOid satz = 0;
    ERBVermoegensgegenstand* item = nullptr;
    std::unique_ptr<kordavel::Pin> offen;
};

// What the run reads: the declaration alternative and its main return, the law of the taxation
// date resolved once, the version of the forms, and the current acquirer with his entries as read
// once at his head.
struct Laufeingabe {
    ERBStErklAlternative* alt = nullptr;
    ERBSt1* st1 = nullptr;
    // The law of the taxation date, resolved once at the start of the run; no stage asks the
    // law-period service itself.
    steuercalc::Rechtslage recht;
    bool version2016 = false;  // the case's forms are at least of the 2016 version
    // The case's forms are at least of the July-2016 version: they say only in which layout the
    // business entries were typed.
    bool version7_2016 = false;
    bool version2012 = false;  // the case's forms are at least of the 2012 version
    // A trace is on: asked once per run, its lines being made per business and acquirer.
    bool spur = false;
    // The current acquirer: his record (for the walks through his shares and entries) and his
    // entries as read once at his head.
    ERBErben* erbe = nullptr;
    int ordinal = 0;
    ErwerberEingabe erwerber;
    // The acquirer's share in an estate item, or none: looked up in an index of the acquirer's
    // own shares by item id, made once per acquirer (the search through each item's shares would
    // cost acquirers × shares per item for every item). The index reads each share's item id
    // from its reference: fetching every item through it cost as much as making the shares.
    // It makes no record of a share: most are only read (their amounts, from their objects), and
    // making and letting go of ten thousand records per acquirer cost more than the rest of his
    // acquisition.
    OidMap<Anteilstelle> anteilIndex;
    std::vector<Anteilstelle> anteilStellen;  // what the index points to (made once per acquirer)
    ERBErben* anteilErbe = nullptr;           // the acquirer whose shares the index holds
    // The items the category walks reached, by set and place in the walk, held until the end of
    // the run: the acquirers after the first take each item from here instead of asking its
    // record's reference again (ten thousand lookups per acquirer, each one far off in memory).
    // A record not in its place any more is asked again.
    mutable std::unordered_map<const void*, std::vector<GefundenesItem>> kategorieItems;
    // Whether the acquirer stays under the declaration's limited liability: on older forms
    // unless he applied under § 2 Abs. 3 ErbStG (erben::LiesAntrag). The 2016 forms no longer ask
    // for that application, and the law has none for tax arising from 25.06.2017: there every
    // acquirer of a declaration under limited liability is limited, whatever his record holds. An
    // open application is computed as the application made where the law asks it (as the program
    // always took the word a new acquirer held; named, AntragGefragt), as none before 14.12.2011,
    // where no form offers it. A damaged word is no application, as the program read every word
    // but 0 before (and named).
    bool BleibtBeschraenkt(const ERBErben& e) const;
    // Whether an application can count at all: forms before 2016, tax arising before 25.06.2017.
    bool AntragMoeglich() const;
    // Whether the application is asked of the acquirer: a declaration under limited liability,
    // under the law of the date of death, on the forms before 2016 (as the details dialog offers it).
    bool AntragGefragt() const;
    Anteilstelle* StelleAn(const ERBVermoegensgegenstand* item) const {
        const StFormularDimension* o = item ? item->GetObject() : nullptr;
        return o ? anteilIndex.Find(o->GetOid()) : nullptr;
    }
    bool HatAnteil(const ERBVermoegensgegenstand* item) const { return StelleAn(item) != nullptr; }
    // The record of the acquirer's share in the item, fetched from his set on first need (his set
    // keeps it open until the next acquirer's head); none without a share, and none with the run
    // marked as failed when it cannot be read.
    ERBAnteil* AnteilAn(const ERBVermoegensgegenstand* item, Hinweissenke& senke) const;
    ERBAnteil* Karte(Anteilstelle& stelle, Hinweissenke& senke) const;
};

// Results for the whole run: the sums of the pre-pass over the acquirers, the older-law
// productive assets and the part of the § 13a allowance of each acquirer (in set order), the
// § 13a allowance or deduction amount, and whether an administrative-asset quota excluded a
// relief (1) and the tariff limitation was applied nevertheless (2).
struct Laufergebnis {
    double summePflichtteil = 0, summeAnderer = 0, anteilSumme = 0;
    int produktivErwerber = 0, ehegatten = 0, partner = 0;
    bool alleAnteile = true;
    std::vector<double> vorlaufProduktiv, vorlaufFreibetragP13A;
    double p13aBetrag = 0;
    int verwaltungsquote = 0;
    // The administrative-asset limits of the law of the forms (2009 or July 2016), read once.
    const steuercalc::Verwaltungsgrenzen& Grenzen(bool fassung2016) const {
        std::optional<steuercalc::Verwaltungsgrenzen>& g = fassung2016 ? grenzen2016 : grenzen2009;
        if (!g) g = steuercalc::VerwaltungsgrenzenDesRechts(fassung2016);
        return *g;
    }
    mutable std::optional<steuercalc::Verwaltungsgrenzen> grenzen2009, grenzen2016;
};

// The working amounts of the 2009 business relief of an acquirer: found by the business records
// of the acquisition the advance deduction of § 13a Abs. 9 ErbStG 2016 and the young
// administrative assets; granted by the relief stage the relief deduction (standard or optional)
// and the deduction amount of § 13a Abs. 2.
struct Verschonungswerte {
    double vorwegabschlag = 0, jungesVerwaltungsvermoegen = 0;
    double verschonungsabschlag = 0, optionsverschonungsabschlag = 0, abzugsbetrag = 0;
    // Of the advance deduction what was taken off (none above the threshold without § 13c), and
    // the part of the debts tied to the favoured assets that stays deductible (§ 10 Abs. 6).
    double vorwegabschlagAbzug = 0, schuldenAbzug = 0;
};

// The sums of his entries on the let-land and family-home annexes, as the relief check at his
// head reads them: the division of the estate and the let land's annex debts.
struct Grundbesitzanlagen {
    GrundbesitzSummen vermietet, familienheim;
};

// The debts tied to let land and to the family home, as the tying of the debts hands them on
// (SchuldenBinden); where the tying does not run, what the annexes hold.
struct Grundschulden {
    double vermietet = 0;              // tied to the let land
    double familienheim = 0;           // tied to the homes applied for, in all
    double familienheimAbziehbar = 0;  // of them deductible, as far as the homes are not exempt
    // Of the home's debts those on each plot, in the order of Erwerberergebnis::befreiteGrundstuecke.
    std::vector<double> heimJeGrundstueck;
    double HeimAuf(size_t grundstueck) const { return grundstueck < heimJeGrundstueck.size() ? heimJeGrundstueck[grundstueck] : 0.0; }
};

// Results of the stages for the current acquirer, each left by one stage for the next ones.
struct Erwerberergebnis {
    bool erwerberVorlaeufig = false;
    // The acquirer's optional full relief as the law grants it: declared, and under the 2016 law
    // not lost by a quota beyond its limit (§ 13a Abs. 10 Satz 2 ErbStG).
    bool optionGewaehrt = false;
    // The land sums of his annex entries (the relief check at his head), the debts tied to let
    // land and the home (the tying of the debts), and of the let land's debts those the exemption
    // stage deducts at 90 % after the division of the estate, which leave the liabilities (none
    // where no let land is favoured: they stay with the liabilities). Each is written by its own
    // stage only.
    Grundbesitzanlagen grundAnlagen;
    Grundschulden grundschulden;
    double vermietetSchuldenAbzug = 0;
    // The legacies of money he bears by his quota (among the liabilities from legacies): tied to
    // no single asset, spread with the estate's debts.
    double geldvermaechtnisse = 0;
    // What he owes of the estate's things by legacy (the part of each item other than money below
    // his quota): tied to those things, it takes their value out of the spread.
    double sachvermaechtnisse = 0;
    // The assets the estate's liabilities name as burdened (by name, read at his head) and what
    // each of them is for him, as his acquisition found it: a name two assets of different kinds
    // bear is ambiguous.
    enum class Gutart { Steuerpflichtig, Beguenstigt, Vermietet, Familienheim, Mehrdeutig };
    std::unordered_set<std::string> belastetGesucht;
    bool postenBeguenstigt = false;  // set by a rule whose favoured part of the item is summed apart
    std::unordered_map<std::string, Gutart> belastet;
    // What the liabilities stage found of his compulsory-portion burden not deductible (the ratio
    // under limited liability from 2025, the part the spread took): the burden's own stage takes
    // it off.
    PflichtteilsKuerzung pflichtteilKuerzung;
    std::vector<ERBAnteil*> begrenzt;  // limited liability shares (by identity)
    // The estate items the acquisition stage counted for the acquirer, by identity, with their
    // descriptions; kept for an acquirer under limited liability only, whose stage reads them.
    std::unordered_map<const void*, std::string> gezaehlt;
    double erbfallkostenAnteil = 0;
    double schuldenSumme = 0;
    ProduktivQuoteEingabe produktivQuoteEingabe;
    // The earlier acquisitions as the scan found them, the creditable tax on them as the stages of
    // §§ 14, 19a ErbStG leave it, and the fictitious acquisition.
    steuercalc::VorerwerbErgebnis vorerwerb;
    double vorerwerbSteuer = 0, fiktiverErwerb = 0;
    // The estate liabilities, the share values of the debts, and the factor of the limited debt
    // deduction of § 10 Abs. 6 Satz 5 ErbStG a.F.
    double nachlassverbindlichkeiten = 0, schuldenAnteilwerte = 0, schuldenFaktor = 1.0;
    // The favoured values of let land and of the family home the acquisition stage found.
    double vermietetWert = 0, familienheimWert = 0;
    // Each plot with either, as the spread of the debts tied to no single asset takes it: the
    // acquirer's value of the plot, its exempt family-home value and its let value favoured (the
    // home's debts on it are the tying's, Grundschulden::heimJeGrundstueck).
    struct BefreitesGrundstueck {
        double wert = 0, familienheim = 0, vermietet = 0;
    };
    std::vector<BefreitesGrundstueck> befreiteGrundstuecke;
    // Each plot on which the acquirer applied for the family-home exemption: the debts its annex
    // row holds, the exempt fraction of the home, his value of it and where the plot stands in
    // befreiteGrundstuecke (-1: not there). The tying of the debts turns the annex amounts into
    // the home's debts.
    struct Heim {
        double anlage = 0, befreit = 0, wert = 0;
        int grundstueck = -1;
    };
    std::vector<Heim> heime;
    // The favoured productive assets as the acquisition and relief stages leave them, and his part
    // of the § 13a allowance.
    double produktiv = 0, freibetragP13A = 0;
    // The debts of favoured assets that § 10 Abs. 6 ErbStG limits, with the division-of-estate
    // sums of the acquirer's entries.
    Schulden13a schulden13a;
    Verschonungswerte verschonung;
    // Working amounts (case currency), reset by the acquisition stage: whether he holds favoured
    // assets, the favoured business, share and farm values, the relief of § 19a, his household
    // and other tangible goods, the running acquisition every stage adds to or takes from, the sum
    // of his asset sub-lines, and his shares sorted against his fraction value (A: below it, other
    // acquisitions, no fraction; B: above it).
    bool produktivVorhanden = false;
    double bvBeguenstigt = 0, kapGBeguenstigt = 0, lafoBeguenstigt = 0;
    double p19aEntlastung = 0, hausrat = 0, andereGegenstaende = 0;
    double laufenderErwerb = 0, vermoegenswerte = 0;
    steuercalc::Jahreswerte23 aufzehrung23, kuerzung23;  // § 23 ErbStG: his shares of the benefits taxed annually
    ERBAnteilDSet anteileA, anteileB;
};

// Where the stages' lines and hints go: the calculation document with its sheet and lists, and
// what the run has learned of its own standing (provisional, and why). A record a stage cannot
// read is reported here too, and the run then presents no result.
struct Hinweissenke {
    explicit Hinweissenke(CQuemCalcDocument& doc) : d(doc) {}

    CQuemCalcDocument& d;
    bool laufVorlaeufig = false;            // a value read by every acquirer rests on a missing figure
    bool bewertungAbgebrochen = false;      // ... or on a valuation whose computation stopped
    bool angabeFehlt = false;               // ... or on an entry a valuation needs that is missing
    bool nacherbschaftOffen = false;        // an acquirer's reversionary inheritance is not computed (§ 6 ErbStG)
    bool teilNichtBewertet = false;         // a part of a claim's value is not valued
    bool schenkungGewaehlt = false;         // a gift chosen as the kind of acquisition, computed as one by death
    bool steuerpflichtWiderspruch = false;  // the liability chosen contradicts the deceased's residence (§ 2 ErbStG)
    bool erwerberlauf = false;              // the walk over the acquirers has begun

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

    // A hint of the run's own texts through the one renderer.
    void Hinweis(steuercalc::BlattText t, std::vector<std::string> argumente = {},
                 steuercalc::Zeilenformat f = steuercalc::Zeilenformat::Standard) const;
    // A hint of the relief stages by its text id, "%1" replaced by `argument`.
    void Hinweis(steuercalc::BlattText t, const std::string& argument = std::string());
    void HinweisEinmal(steuercalc::BlattText t, const std::string& argument) const;
    void FehlwertHinweis(const std::string& tabelle) const;
    // A value no entry can hold: it is named, and the run presents no result.
    void UngueltigerWert(const std::string& text);
    // The stages of the acquirer `st` begin (his result starts provisional where the run's is),
    // or, with none, the walk over the acquirers has ended.
    void Erwerberstufen(Erwerberergebnis* st);
    // An entry a valuation needs is missing (`was` names it): its hint, and the result marked as
    // provisional: before the walk over the acquirers every acquirer's (within it the stage marks
    // its acquirer).
    void AngabeFehltHinweis(const std::string& was);
    // A record's value rests on a missing published figure, or on a missing entry when `angabe`:
    // the hint names it and the record `bezeichnung`, and the result is provisional.
    void Bewertungsluecke(bool angabe, const std::string& was, const std::string& bezeichnung);
    // An acquirer's reversionary inheritance (§ 6 ErbStG) is not computed: its hint, and the
    // result marked as provisional.
    void NacherbschaftOffen();
    // The main return's facts leave every acquirer's result provisional, with their reason (the
    // hint is the plausibility stage's): the liability chosen contradicts the deceased's residence
    // (§ 2 ErbStG), or the deceased's own prior inheritance passes on (§ 6 Abs. 2 ErbStG).
    void SteuerpflichtWidersprochen();
    void NacherbfolgeDesErblassersOffen();
    void SchenkungGewaehlt();
    // A part of a claim's or loan's value is not valued (its hint `t` with `argumente`): the
    // result is provisional, with that reason.
    void TeilNichtBewertet(steuercalc::BlattText t, std::vector<std::string> argumente);
    // The result rests on a valuation that could not be completed: marked as provisional, with
    // that reason (the hint is the caller's).
    void Abgebrochen();
    // A valuation whose computation stopped: its hint, and the result marked as provisional.
    void BewertungAbgebrochen(steuercalc::BlattText t, std::vector<std::string> argumente);
    // A business statement or share valuation whose own computation stopped: a part that could
    // not be read fails the run; holdings in a loop leave the result provisional, with the reason.
    void BewertungGestoppt(const benvar::Status& status);
    // Lines of a relief stage in the detail list: a line with sub-lines becomes the parent line
    // of the sub-lines the run adds after it; the stage's hints go to the hint list.
    void ZeigeDetails(const steuercalc::Beitrag& b);
};

}  // namespace quemcalc
