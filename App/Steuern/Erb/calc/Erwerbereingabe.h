// An acquirer as the stages of the run read him: his entries taken once from his record at the
// head of his part of the run (the pension entitlements valued at the taxation date on the way),
// so that no stage reads the record itself.
#pragma once
#include <string>
#include <vector>

#include "Anrechnung.h"
#include "QuemCalcSchuldenStufen.h"
#include "Rechtslage.h"
#include "Reinvestition.h"
#include "odb/PtDate.h"

class ERBErben;
class ERBSNKKapFord;
class ERBSNKWkBezuege;
class ERBStErklAlternative;
class ERBVerteilungsLauf;

namespace quemcalc {

struct ErwerberEingabe {
    int ordinal = 0;  // 1 for the first acquirer of the declaration
    std::string name, vorname;
    int verwandtschaft = -1;  // relationship code; below 0: not entered
    int klasse = 0;           // tax class by the relationship (§ 15 ErbStG)
    int zaehler = 0, nenner = 0;
    // The acquirer's effective limited liability (the record is not changed), whether his
    // foreign assets and taxes count (unlimited liability of the declaration, or he is not
    // limited), and whether § 16 Abs. 2 ErbStG governs his allowance.
    bool beschraenkt = false;
    bool auslandZaehlt = true;
    bool beschraenkterFreibetrag = false;
    // The acquirer's and the deceased's nationality as typed (§ 2 Abs. 1 Nr. 1 Buchst. b ErbStG).
    std::string nationalitaet, nationalitaetErblasser;
    bool euroBetraege = true;  // the declaration's amounts are in euro (the record's word)
    // The foreign assets typed behind the button "Progressionsvorbehalt" and its mark: for the
    // rate (§ 19 Abs. 2, § 10 Abs. 2 ErbStG) they count under unlimited liability with the mark
    // only (Progressionswert); under limited liability they are the part § 16 Abs. 2 and § 10
    // Abs. 6 measure against.
    double auslandsvermoegen = 0;
    bool progressionsvorbehalt = false;
    double Progressionswert() const { return auslandZaehlt && progressionsvorbehalt ? auslandsvermoegen : 0.0; }
    bool nacherbschaft = false;  // a reversionary inheritance is entered (§ 6 ErbStG)
    bool HatQuote() const { return zaehler != 0 && nenner != 0; }

    // § 13 Abs. 1 ErbStG: the exemptions entered (the limit of Nr. 9 is the stage's).
    SteuerbefreiungenEingabe befreiungen;
    // § 10 Abs. 2 ErbStG: the tax borne by another.
    bool getragen = false, getragenKomplett = false;
    double getragenTeilwert = 0;
    // § 17 ErbStG: the pension entitlements valued at the taxation date, the maximum allowance,
    // the allowance left after their capital values, and the published figures they lacked.
    struct Versorgung {
        std::vector<double> kapitalwerte;
        int ohneKapitalwert = 0;
        double hoechstbetrag = 0, freibetrag = 0;
        std::vector<std::string> fehlt;
    } versorgung;
    // §§ 13a-13d, 19a ErbStG: the reliefs waived (all of §§ 13a, 19a, for farms, for holdings,
    // for let land), the optional full relief applied for, the share of the § 13a allowance
    // assigned to him and whether an earlier acquisition used it up, the relief annex filled in
    // by hand, the earlier favoured acquisitions of § 13a Abs. 1 Satz 2 with the melting applied
    // for, a sale of favoured assets and an earlier deduction amount.
    bool verzichtP13aP19a = false, verzichtLaFo = false, verzichtKapital = false, verzichtVermietet = false;
    bool option = false;
    bool freibetragZugeordnet = false;
    double freibetragZugerechnet = 0;
    bool p13aFreibetragVerbraucht = false;
    bool manuelleErfassung = false;
    double schwellenwert = 0;
    PtDate schwellenwertDatum;  // the date of the earlier acquisitions counted for the threshold (empty: none typed)
    bool abschmelzung = false;
    bool veraeussert = false;
    PtDate veraeussertDatum;
    double veraeussertAnteil = 0;
    benvar::JaNein::Antwort reinvestiert = benvar::JaNein::Antwort::Offen;  // the sale's proceeds reinvested
    PtDate reinvestiertDatum;
    bool abzugsbetragInAnspruch = false;
    // The sale and the deduction amount claimed before, not answered (a record made now).
    bool veraeussertOffen = false, abzugsbetragOffen = false;
    PtDate abzugsbetragDatum;
    // Other acquisitions (for a third person, the compulsory portion claimed and when, other
    // acquisitions) and what he bears by himself: the chattels acquired otherwise, the
    // equalisation claim.
    double zugDritter = 0, pflichtteil = 0, anderer = 0;
    bool pflichtteilOhneDatum = false;
    double hausratSonst = 0, andereSonst = 0, zugewinnausgleich = 0;
    // Whether he lived with the deceased in the community of accrued gains: only then is the
    // equalisation claim free (§ 5 Abs. 1 ErbStG).
    benvar::JaNein::Antwort zugewinngemeinschaft = benvar::JaNein::Antwort::Offen;
    // The totals typed on page 2 beside the debts, legacies and estate costs of the other
    // acquisitions: the entries are deducted, the totals only checked against them (0: nothing
    // typed).
    double schuldenSonstGetippt = 0, verbindlichkeitenSonstGetippt = 0, erbfallkostenSonstGetippt = 0;
    // § 27 ErbStG: the earlier acquisition of the same assets.
    struct Mehrfacherwerb {
        PtDate datum;
        double steuerwert = 0, schulden = 0, steuerbefreiung = 0, steuerwertVormals = 0, schuldenNichtBeguenstigt = 0, steuer = 0;
    } mehrfacherwerb;
    // § 21 ErbStG and the payments made in advance.
    std::vector<steuercalc::AuslaendischeSteuer> ausland;
    double vorauszahlung = 0;
};

// The entries of `e` held in his own record, `beschraenkt` his effective limited liability.
ErwerberEingabe LeseErwerber(ERBErben& e, const ERBStErklAlternative& alt, bool beschraenkt, int ordinal);
// The entries of `e` held in his sub-records: the pension entitlements valued anew at `recht`
// (with the maximum allowance stored with him, as the sheet has always done) and the foreign
// taxes. Gives the code of a record that could not be read (0: none); the input is then
// incomplete and the run presents no result.
int LeseBezuegeUndAuslandsteuern(ERBErben& e, ERBStErklAlternative& alt, const steuercalc::Rechtslage& recht, ErwerberEingabe& in);

// An acquirer's own debt, or a legacy he pays, valued at the taxation date `datum` (within the
// pass `lauf`), alike in the calculation window and in the job's hints: a value that would rest
// on a published figure we lack keeps the value stored (never 0); its flags name the figure,
// and the stage that deducts it makes the result provisional. `option2009`: the declaration's
// choice of the 2009 law.
void BewerteAmStichtag(ERBSNKKapFord& k, const PtDate& datum, ERBVerteilungsLauf* lauf);
void BewerteAmStichtag(ERBSNKWkBezuege& w, const PtDate& datum, bool option2009, ERBVerteilungsLauf* lauf);

// The acquirer's sale as the holding rules take it on the taxation date `stichtag`: harmful unless
// the proceeds were reinvested within six months.
steuercalc::VerkaufErgebnis VerkaufVon(const ErwerberEingabe& e, const PtDate& stichtag);

}  // namespace quemcalc
