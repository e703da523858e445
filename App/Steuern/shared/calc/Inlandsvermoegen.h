// Limited tax liability (§ 2 Abs. 1 Nr. 3 ErbStG) as a stage: only domestic property in the sense
// of § 121 BewG is taxed, and only the debts economically tied to it are deducted (§ 10 Abs. 6
// Satz 2 ErbStG). The records do not say where an asset lies and the stage does not guess: from
// the counted items as the run classed them by their kind, and from the debts the acquirer
// bears, it names in hints each item that is or may be no domestic property and each debt not
// tied to a counted asset that can be. Inheritance and gift alike.
#pragma once
#include <string>
#include <vector>

#include "Blatt.h"

namespace steuercalc {

// How a counted item stands to § 121 BewG. Kann: of a kind that can be domestic property.
enum class Inland { Kann, Nein, Pruefen };

// A holding in a corporation: domestic property only at 10 % or more, counted together with
// related persons (§ 121 Nr. 4 BewG); the seat of the company is not recorded.
struct InlandEinstufung {
    Inland inland = Inland::Kann;
    std::string art;  // the kind, as the hint names it
};
InlandEinstufung BeteiligungNachQuote(bool angegeben, double prozent);

struct InlandPosten {
    Inland inland = Inland::Kann;
    std::string art;          // the kind (for an item named in a hint)
    std::string bezeichnung;  // the item's description as entered
};

// A debt the acquirer bears and how it is tied to an asset.
struct InlandSchuld {
    enum class Bindung {
        Code,       // by its connection code only (0: the estate in general; no asset named, to be checked)
        Belastung,  // by the asset it burdens, named as the estate item is named (else by code)
        Ohne,       // tied to no asset (estate costs)
        Pruefen,    // no connection recorded
    };
    Bindung bindung = Bindung::Code;
    std::string art;          // the kind of debt
    std::string bezeichnung;  // as entered
    int code = 0;
    std::string belastet;  // the burdened asset's description, trimmed (Belastung)
};

struct InlandsvermoegenEingabe {
    bool erweitert = false;  // extended limited liability (§ 4 AStG)
    // Tax arising after 31.12.2024 (§ 37 Abs. 21 ErbStG): debts and estate costs tied to no single
    // asset are deductible in proportion (§ 10 Abs. 6 Satz 3 ErbStG as of the JStG 2024).
    bool anteiligerAbzug = false;
    // The counted items of other than a possible domestic kind, in the order of the sheet.
    std::vector<InlandPosten> genannt;
    // Every counted item with its class, its description trimmed: the debts find the asset they
    // burden among them.
    std::vector<InlandPosten> angesetzt;
    std::vector<InlandSchuld> schulden;  // in the order of the sheet
};
// The hints: none when nothing is to be named.
Beitrag Inlandsvermoegen(const InlandsvermoegenEingabe& e);

}  // namespace steuercalc
