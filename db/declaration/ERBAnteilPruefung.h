// The check of a share typed by the user for one acquirer in one estate item: as a percent or as
// an amount of the item, against what the other legacies left of it. A plain function of the
// figures, so that the grid, a batch import and the tests apply the same rule; the item's
// AnteilEingeben applies its result to the share and divides the item anew.
#pragma once
#include <string>

namespace erbanteil {

struct Eingabe {
    double wert = 0;              // V: the item's value (m_Wert)
    double nichtVerteilt = 0;     // N: the part of the item given as legacies (m_NichtVerteilt)
    double sonstiger = 0;         // S: this share's own legacy part (m_SonstigerErwerb)
    double anteilwert = 0;        // W: this share's current amount (m_Anteilwert)
    double anteilprozent = 0;     // this share's current percent (m_Anteilprozent)
    int zaehler = 0, nenner = 0;  // the acquirer's quota
    bool prozent = false;         // the input is a percent (else an amount)
    double eingabe = 0;           // what the user typed
};

// What becomes of the share. `geaendert` false: the share keeps its values (`meldung` says why).
struct Ergebnis {
    bool geaendert = false;
    double anteilprozent = 0;
    double anteilwert = 0;
    double sonstiger = 0;  // 0 and not `fest`: the share follows the acquirer's quota again
    bool fest = false;     // the share is fixed apart from the quota (also at an amount of 0)
    std::string meldung;   // shown to the user; empty when nothing is to be said
};

// The messages (German user texts).
inline constexpr const char* kGanzVerteilt = "Der gesamte Anteil ist schon verteilt.\nEs wird der alte Wert zurückgesetzt!";
inline constexpr const char* kUeberRest =
    "Der Anteil ist größer als der noch zu verteilende Restwert.\nEs wird der maximal mögliche Wert gesetzt!";
inline constexpr const char* kVorzeichen =
    "Der Anteil muss dasselbe Vorzeichen haben wie der Wert des Vermögensgegenstands.\nEs wird der alte Wert zurückgesetzt!";
inline constexpr const char* kOhneWert =
    "Der Vermögensgegenstand hat keinen Wert; ein Anteil als Betrag ist nicht möglich.\nEs wird der alte Wert zurückgesetzt!";

// The rest of the item open to this share is V - (N - S): the legacies of the others stay.
// An entry of 0 returns the share to the acquirer's quota. Never an infinite or NaN figure:
// an amount on an item worth 0, and an input that is not finite, are refused.
Ergebnis Pruefe(const Eingabe& e);

}  // namespace erbanteil
