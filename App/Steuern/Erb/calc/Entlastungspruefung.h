// The check of the 2009 relief preconditions for one acquirer as a stage over plain values: what
// he received and gave in the division of the estate (§ 13a Abs. 3, § 13b Abs. 3 ErbStG a.F. /
// § 13a Abs. 5 n.F.), the debts related to favoured assets (§ 10 Abs. 6 ErbStG) and the
// administrative-asset quotas that exclude a relief (§ 13b Abs. 2 ErbStG). The run reads the
// records into the input; the stage sums and gives the hints as lines.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "Blatt.h"
#include "Verschonung.h"

namespace quemcalc {

// The division-of-estate values of the acquirer's entry for one relief.
struct Teilungswerte {
    bool erbanteil = false;  // the entry applies for the relief by the division of the estate
    double erhalten = 0, hingegeben = 0, hingegebenBeguenstigt = 0, schuldenHingegeben = 0;
    // Whether the estate was divided is not answered where the relief depends on it: the acquirer
    // inherits the item by his quota beside co-heirs.
    bool offen = false;
};

// The acquirer's entry in a farm, business or holding determination.
struct UnternehmensEintrag {
    Teilungswerte teilung;
    double schulden = 0;     // debts of the farm (BBW 20) or of the business (BV 2009)
    double kapSchulden = 0;  // debts of holdings in corporations
};

// A farm of the 2009 law.
struct PruefungLaFo {
    std::string adresse;  // "Ort, Straße Hausnummer"
    bool drittstaat = false;
    double quote = 0;  // administrative-asset quota
    std::optional<UnternehmensEintrag> eintrag;
};

// A business of the 2009 law (statements linked into another are not given).
struct PruefungBetrieb {
    std::string firmaOrt;    // "Firma Ort" (missing-value hint)
    std::string firmaKomma;  // "Firma, Ort" (quota hints)
    bool sitzDrittstaat = false;
    double quote = 0, quoteGesamt = 0;
    std::optional<UnternehmensEintrag> eintrag;
};

// A holding of more than a quarter in which the acquirer has a share of a value.
struct PruefungAnteil {
    std::string name;
    std::optional<UnternehmensEintrag> eintrag;
};

// Land: let residential property and the family home.
struct PruefungGrundstueck {
    std::string adresse;
    bool drittstaat = false;
    struct Eintrag {
        Teilungswerte vermietet, familienheim;
        double vermietetSchulden = 0;
    };
    std::optional<Eintrag> eintrag;
    bool vermietet = false;     // let for housing: the let-land exemption applies
    bool familienheim = false;  // a family home whose exemption the acquirer applied for
};

struct EntlastungspruefungEingabe {
    bool option = false;             // the acquirer chose the optional full relief
    bool verzichtVermietet = false;  // he waived the exemption of let land
    bool rechtVor2016 = false;       // the relief law of the taxation date is that before July 2016
    // The limits of the 2009 and the 2016 law, and of the law of the taxation date.
    steuercalc::Verwaltungsgrenzen grenzen2009, grenzen2016, grenzenRecht;
    std::vector<PruefungLaFo> lafo;
    std::vector<PruefungBetrieb> betriebe;
    std::vector<PruefungAnteil> anteile;
    std::vector<PruefungGrundstueck> grundstuecke;
};

// The § 13a debts of the acquirer (farms, 2009 businesses, holdings) and the four division sums:
// favoured assets received, of them counted up to the assets given for them, favoured assets
// and their debts given away.
struct Schulden13a {
    double bbw20 = 0, bv2009 = 0, kap = 0;
    double Summe() const { return bbw20 + bv2009 + kap; }
    double teilungErhalten = 0, teilungAusgeglichen = 0, teilungHingegeben = 0, teilungSchulden = 0;
};

// The sums of the land exemptions (let land, family home).
struct GrundbesitzSummen {
    double schulden = 0, erhalten = 0, hingegeben = 0, hingegebenBeguenstigt = 0, schuldenHingegeben = 0;
};

struct EntlastungspruefungErgebnis {
    Schulden13a schulden13a;
    GrundbesitzSummen vermietet, familienheim;
    bool quoteSchliesstAus = false;  // a quota excludes the relief chosen
    // Under the 2016 law a quota beyond the limit of the optional relief takes the option away
    // (§ 13a Abs. 10 Satz 2 ErbStG); the standard relief stays where its own conditions hold.
    bool optionEntfaellt = false;
    std::string fehlt;  // a limit the law table lacks (the business relief)
    // The entries the law needs that are not answered (the division of the estate), each named.
    std::vector<std::string> fehlendeAngaben;
    steuercalc::Beitrag beitrag;  // the hints in the order of the records
};

EntlastungspruefungErgebnis Entlastungspruefung(const EntlastungspruefungEingabe& in);

}  // namespace quemcalc
