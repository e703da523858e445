// Stages of land under the law from 2009: let residential land, valued at 90 % (§ 13c ErbStG
// 2009, § 13d since 2016), the family home used by the spouse, the partner or a child (§ 13
// Abs. 1 Nr. 4b/4c ErbStG, for children up to 200 m²), the estate division of both and the debts
// of § 10 Abs. 6 ErbStG. One plot at a time gives its favoured value; the sums of the acquirer
// then give the exemption lines.
#pragma once
#include <string>
#include <vector>

#include "Blatt.h"
#include "law/LawPeriod.h"

namespace steuercalc {

// What a plot stage contributes: its favoured value, the lines under the section's heading and
// whether the plot opens the section (the heading is made once for all plots, by the caller, when
// the first plot gets that far: HeadingVermietet / HeadingFamilienheim).
struct GrundstueckErgebnis : Beitrag {
    bool abschnitt = false;  // the plot reached the section: its heading is needed
    double wert = 0;         // the favoured value
    // An entry the stage needs that the user has not made (the areas of a let plot): the
    // favoured value rests on it, and the caller marks the result provisional.
    std::string fehlendeAngabe;
};

// The heading lines of the two sections (a blank line, then the heading; the let-land heading
// carries its first sub-line). `p13d`: the let-land relief of acquisitions after 30.06.2016 is
// § 13d ErbStG, before it § 13c.
std::vector<Blattzeile> KopfVermietet(bool p13d);
std::vector<Blattzeile> KopfFamilienheim();

// A plot in a third country let for housing, from 2025: whether its state gives administrative
// assistance to the OECD standard decides the let-land relief (§ 13d Abs. 3 Nr. 2 ErbStG).
// `offen`: the question is not answered (a plot stored before it was asked reads its 0 as "nein").
// The missing entry as the sheet names it (the plot `grundstueck` is computed without the relief,
// the result provisional), or "" where the answer is given or decides nothing.
std::string AmtshilfeFehlt(bool drittstaat, bool vermietet, bool offen, const law::Date& datum, const std::string& grundstueck);

// One plot of let residential land: only the let part of the living area is favoured. Without the
// plot's living area the part cannot be worked out: the whole share is taken, the missing entry
// is named and the value is provisional.
struct VermietetEingabe {
    bool recht2009 = false;           // the 2009 law holds (also on application for 2007/2008)
    bool p13d = false;                // the relief is § 13d ErbStG (acquisitions after 30.06.2016)
    bool drittland = false;           // the plot lies in a third country (§ 13c Abs. 3 Nr. 2)
    bool vermietet = false;           // the plot is let for residential use
    double anteilwert = 0;            // the acquirer's share of the plot's value
    double wohnflaeche = 0;           // the plot's living area
    double wohnflaecheVermietet = 0;  // the part of it let
    std::string grundstueck;          // the plot's description, for lines and hints
};
GrundstueckErgebnis VermietetesGrundstueck(const VermietetEingabe& e);

// The name of a plot on the sheet: the name of its estate item, or, where that is only the name
// every new plot's item gets ("Grundvermögen") or empty, that name with the plot's location
// (postcode and place, street and number) or, without one, its number among the plots.
struct GrundstueckLage {
    std::string plz, ort, strasse, hausnummer;
};
std::string GrundstueckName(const std::string& bezeichnung, const GrundstueckLage& lage, int nummer);

// § 13d Abs. 3 Nr. 2 ErbStG for tax arising after 31.12.2024 (§ 37 Abs. 21): a plot in a third
// country is favoured as let residential land when that state gives administrative assistance to
// the OECD standard (`amtshilfe`: the plot's answer is "ja"; a record stored before the question
// holds none, and counts as no assistance). True when the third-country plot stays outside that relief on `datum` (empty: the
// newest law). The family home has no such rule: a third-country plot stays outside it.
bool VermietetDrittstaatAusgeschlossen(bool drittstaat, bool amtshilfe, const law::Date& datum);

// One plot as family home for the acquirer (§ 13 Abs. 1 Nr. 4b/4c ErbStG).
struct FamilienheimEingabe {
    bool recht2009 = false;
    bool drittland = false;
    bool erwerberEingetragen = false;  // the plot lists this acquirer
    bool angabenLeer = false;          // his row holds nothing of the family-home annex yet
    bool beantragt = false;            // the acquirer applied for the exemption
    bool familienheim = false;         // the plot is marked as family home
    bool selbstGenutzt = false;        // the deceased used it as own dwelling
    bool selbstGenutztOffen = false;   // ... not answered, nor a reason that kept him from it given
    double anteilwert = 0;
    double wohnflaeche = 0;   // the dwelling's living area
    double flaecheJetzt = 0;  // the area the acquirer now uses himself
    double schulden = 0;      // the acquirer's debts of the home
    int verwandtschaft = -1;  // relationship code: 0 spouse, 1/2 child, 12 partner
    std::string grundstueck;
};
struct FamilienheimErgebnis : GrundstueckErgebnis {
    double schuldenHeim = 0;       // the home's debts, out of the estate liabilities
    double schuldenAbziehbar = 0;  // the part of them deductible (§ 10 Abs. 6 Satz 3)
    bool beantragt = false;        // the exemption is applied for on a plot marked as family home
    double befreit = 0;            // the exempt fraction of the home, by which its debts are not deductible
    // The plot is marked as family home in the return, but its family-home annex holds no row of
    // the acquirer, who may have the exemption: the annex is missing.
    bool anlageFehlt = false;
    // The acquirer's row is there but empty (made when he was entered): the application is not
    // answered, so the exemption cannot be computed either.
    bool antragOffen = false;
    // Applied for, but whether the deceased used the home as his own dwelling is not answered:
    // the exemption waits for the answer.
    bool selbstNutzungOffen = false;
};
FamilienheimErgebnis FamilienheimGrundstueck(const FamilienheimEingabe& e);

// The sums of the acquirer: favoured value of all plots and the estate division (§ 13 Abs. 1
// Nr. 4b Satz 3 and 4, § 13c Abs. 2 Satz 2 and 3 ErbStG 2009).
struct GrundbesitzSummeEingabe {
    double wert = 0;                // the favoured value of the plots
    double erhalten = 0;            // favoured land received in the division
    double ausgeglichen = 0;        // of it, counted up to the value given for it
    double hingegeben = 0;          // favoured land given away in the division
    double schulden = 0;            // the debts: of the let land (§ 10 Abs. 6 Satz 5) or the home
    double schuldenHingegeben = 0;  // let land: debts given away in the division
};
struct GrundbesitzSummeErgebnis {
    std::vector<Blattzeile> abschnitt;  // lines under the section's heading
    std::vector<Blattzeile> zeilen;     // lines of the detail list
    std::vector<Blattzeile> hinweise;
    double befreiung = 0;      // taken off the acquisition
    double schuldenAbzug = 0;  // taken off the acquisition after it
    double schulden = 0;       // the debts after the division (let land)
};
// Let land: the exemption of 10 % and the debts at 90 %. No favoured value: no lines, and the
// debts are not limited (schulden 0 for the caller to store).
GrundbesitzSummeErgebnis VermietetSumme(const GrundbesitzSummeEingabe& e);
// The family home: exempt in full; its debts as far as they stay deductible.
GrundbesitzSummeErgebnis FamilienheimSumme(const GrundbesitzSummeEingabe& e);

}  // namespace steuercalc
