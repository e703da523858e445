// The early stages of an inheritance run as functions over plain values: the pre-pass over the
// acquirers, the plausibility hints of the main return, of the plots and of the farms, the
// acquirer's heading and the block of one estate item with the favoured parts of farms. The run
// reads the records and hands their values in; a stage gives amounts, flags, hints and lines.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "Blatt.h"
#include "Eingabehinweise.h"
#include "Verschonung.h"
#include "Wertpruefung.h"
#include "engine/GespeicherteCodes.h"

namespace quemcalc {

// ---- pre-pass over the acquirers ----------------------------------------------------------------
struct VorlaufErwerber {
    std::string name, vorname;
    unsigned long long oid = 0;  // the record number, to name a record that holds a bad value
    int zaehler = 0, nenner = 0;
    double pflichtteil = 0, anderer = 0;
    int verwandtschaft = -1;
};
struct VorlaufErgebnis {
    double summePflichtteil = 0, summeAnderer = 0;
    double anteilSumme = 0;  // the heirs' fractions in percent
    int ehegatten = 0, partner = 0;
    std::vector<std::string> ungueltig;  // a negative quota, named: no result is presented
};
VorlaufErgebnis Vorlauf(const std::vector<VorlaufErwerber>& erwerber);

// ---- plausibility of the main return ---------------------------------------------------------
struct PlausibilitaetEingabe {
    bool ohneTodestag = false;
    bool neuesRechtAlteFreibetraege = false;  // the option for the 2009 law with the old allowances
    bool schenkungGewaehlt = false;           // "Schenkung" chosen as the kind of acquisition
    double anteilSumme = 0;
    int ehegatten = 0, partner = 0;
    bool mitHauptvordruck = false;  // the main return exists; the values below are its entries
    bool testament = false, testamentgerichtLeer = false;
    bool vollstrecker = false, nachlasspfleger = false, nachlassverwalter = false, dritterAnschriftLeer = false;
    bool erbschein = false, erbscheingerichtLeer = false;
    bool erbengemeinschaft = false, guetergemeinschaft = false, vorerblasser1Leer = false;
    bool vorerbe = false, vorvermaechtnis = false, vorerblasser2Leer = false;
    bool schliessfach = false, geldinstitutLeer = false;
    // § 2 ErbStG: the deceased's residence or usual stay in Germany (general details) against the
    // liability chosen for the computation (none: its stored word is damaged, named apart).
    bool wohnsitzInland = false, aufenthaltInland = false;
    std::optional<gespeichert::Steuerpflicht> steuerpflicht = gespeichert::Steuerpflicht::Unbeschraenkt;
    // The deceased's share in an undivided estate or a community of property, as amounts with the
    // currency word (empty: none typed).
    std::string anteilVermoegen, anteilSchulden, anteilGesamtgut;
    // The deceased was a prior heir or prior legatee (§ 6 Abs. 2, 4 ErbStG): the assets bound to
    // the succession (with the currency word, empty: none typed), the application of § 6 Abs. 2
    // Satz 2 and the relationship to the earlier deceased (relationship code, -1 or an unknown
    // code: none chosen).
    std::string nacherbfolgevermoegen;
    bool antragP6Abs2 = false;
    int vorVerwandtschaft = -1;
};
steuercalc::Beitrag Plausibilitaet(const PlausibilitaetEingabe& e);
// The main return places the deceased's residence or usual stay in Germany, so the whole
// acquisition is liable without limit (§ 2 Abs. 1 Nr. 1 Satz 2 Buchst. a ErbStG), while the
// computation was asked for limited liability: the result rests on a contradiction.
bool SteuerpflichtWiderspruch(const PlausibilitaetEingabe& e);
// The deceased's prior inheritance passes to the reversionary heirs (§ 6 Abs. 2 ErbStG), which
// the computation does not take up.
bool NacherbfolgeOffen(const PlausibilitaetEingabe& e);
// A gift chosen as the kind of acquisition, which this computation does not treat as one.
bool SchenkungGewaehlt(const PlausibilitaetEingabe& e);

// ---- plausibility of the plots and farms: shared with the gift run (Eingabehinweise.h) ----------
using steuercalc::GrundstueckHinweise;
using steuercalc::GrundstueckHinweisEingabe;
using steuercalc::GrundstueckHinweisErgebnis;
using steuercalc::LaFo2009Hinweise;
using steuercalc::LaFo2009HinweisEingabe;
using steuercalc::LaFoAltHinweise;
using steuercalc::LaFoAltHinweisEingabe;
using steuercalc::LaFoAltHinweisErgebnis;
using steuercalc::LaFoAltNutzung;
using steuercalc::MischverfahrenHinweis;

// ---- the acquirer's heading ------------------------------------------------------------------
struct KopfEingabe {
    int ordinal = 0;
    std::string name, vorname;
    int verwandtschaft = -1;
    int klasse = 0;
    int zaehler = 0, nenner = 0;
};
struct KopfErgebnis : steuercalc::Beitrag {
    bool weiter = false;   // the acquirer is computed (a relationship is entered)
    size_t kopfzeile = 0;  // the line of `zeilen` the estate items are listed under
};
KopfErgebnis Kopf(const KopfEingabe& e);

// ---- one estate item of the acquisition ---------------------------------------------------------
// The acquirer's fraction value of the item and where his share goes: an heir by fraction gets
// the line with the fraction value; a share above it (B) or below it or of an other acquisition
// (A) goes to the later stages.
struct PostenEingabe {
    int zaehler = 0, nenner = 0;
    double wert = 0;        // the item's value
    double anteilwert = 0;  // the acquirer's share in it
    bool sonstigerErwerb = false;
    bool manuell = false;  // a value of the main return entered by hand counts as favoured
};
struct PostenErgebnis {
    enum class Liste { Keine, A, B };
    Liste liste = Liste::Keine;
    bool zeile = false;      // the item's line with `betrag` (the line text is the item's description)
    double betrag = 0;       // the fraction value, rounded down
    double beguenstigt = 0;  // favoured by the manual rule
    bool produktiv = false;  // ... and it counts as productive
};
PostenErgebnis Posten(const PostenEingabe& e);

// The favoured part of a share in a farm valued under the 2009 law (shared with the gift).
using steuercalc::LaFo2009Teil;
using steuercalc::LaFo2009TeilEingabe;
using steuercalc::LaFoTeil;
// The favoured part of a share in a farm of the older law: the farm part and the farm dwellings
// (cut to the favoured value where one is given) in proportion to the share.
double LaFoAltTeil(double betriebsteil, double betriebswohnungen, double beguenstigt, double itemWert, double anteilwert);
// A farm entered on the main return only: the favoured value in proportion, or the whole share.
double LaFoHauptvordruckTeil(double beguenstigt, double itemWert, double anteilwert);

// ---- value checks ------------------------------------------------------------------------------
// A value no entry can hold: one check for both modules (Wertpruefung.h).
using steuercalc::UngueltigerWertEingabe;
using steuercalc::UngueltigerWertText;

}  // namespace quemcalc
