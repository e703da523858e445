// The business assets of a gift in its asset list: one line per business statement with the
// recipient's part, the favoured value of § 13b ErbStG under the rules the gift's forms carry,
// the advance deduction for family businesses (§ 13a Abs. 9 ErbStG 2016) and the hints on each
// statement; the hand-typed relief values of a gift before 2009. The quota limits and the
// favoured value are those of the inheritance run (Verschonung.h, ERBSNKBV2009).
#pragma once
#include <string>
#include <vector>

#include "Blatt.h"
#include "ERBSNKBV2009.h"
#include "ERBSNKErwerber.h"
#include "PalvornCalcStufen.h"
#include "Rechtslage.h"
#include "Verschonung.h"
#include "benvar/Status.h"

class SchenkStErklAlternative;

namespace palvorncalc {

// The rules of the gift's forms for the 2009-law statements: those of July 2016 (favoured value
// net of the administrative assets, limits 90 % and 20 %), the older rules with the newer hint
// limits, or the older rules throughout (limits 50 % and 10 %).
enum class Betriebsregeln { Juli2016, Aelter2016Grenzen, Aelter };

// One business statement of the 2009 law, as the reading found it.
struct BetriebAngabe {
    std::string firma, ort;
    bool kapitalgesellschaft = false, personengesellschaft = false;
    bool drittstaat = false;            // seat in a third country
    bool kapGOption = false;            // a corporation share with minimum holding or pooling
    bool mitZeile = false;              // a gift item of its own (not listed through a net-asset annex)
    std::string text;                   // the line text
    double wert = 0;                    // the recipient's part, package premium included, not rounded
    double postenwert = 0;              // the value of the gift item
    double quote = 0, quoteGesamt = 0;  // administrative-asset quota of the business and of the group
    // Older rules: the young administrative assets of the statement, scaled by the holder's and
    // the head's shares for a sole business or corporation (§ 13b Abs. 2 Satz 3 ErbStG 2009).
    double jungesVerwaltungsvermoegen = 0;
    // July-2016 rules: the recipient's part of the administrative figures, the base amount of the
    // financial means (§ 13b Abs. 4 Nr. 5 ErbStG) and the advance-deduction percentage.
    ERBSNKErwerber::Verwaltungsanteil verwaltung;
    bool sockel = false;
    double vorwegProzent = 0;
    // Hints of the statement's annexes.
    bool ohneGewinnverteilung = false;  // partnership without the profit-split key
    bool mitSubstanzwert = false;
    PtDate abschluss;  // the net-asset annex's closing date
};

struct BetriebErgebnis : steuercalc::Beitrag {
    bool zeile = false;
    Vermoegensposten posten;       // the line: text cut to 80 characters, value rounded down
    bool beguenstigt = false;      // the statement is favoured
    double beguenstigtWert = 0;    // its favoured value (after the advance deduction)
    double vorwegabschlag = 0;     // § 13a Abs. 9 ErbStG 2016
    double jungesVerwaltung = 0;   // older rules: the young administrative assets of the part
    bool quotenflag = false;       // the quota exceeded a limit of the hints
    bool optionEntfaellt = false;  // 2016 law: the declared option fails for this business
};

// `regel` are the limits that decide the favoured value, `hinweis` those of the hints; `datum`
// the gift date (empty: none); `option` the recipient's optional full relief; `verzicht` the
// waiver of §§ 13a, 19a ErbStG.
BetriebErgebnis Betrieb2009(const BetriebAngabe& a, Betriebsregeln regeln, const steuercalc::Verwaltungsgrenzen& regel,
                            const steuercalc::Verwaltungsgrenzen& hinweis, const PtDate& datum, bool option, bool verzicht);

// Relief values of § 13a ErbStG a.F. typed by hand on the relief annex (gifts before 2009): they
// replace the favoured value the asset list found and count once in the productive assets.
struct Handwert {
    double berechnet = 0;  // the favoured value of the asset list
    double getippt = 0;    // the typed value
};
struct HandwertErgebnis : steuercalc::Beitrag {
    double beguenstigt = 0;
};
// `hinweis` is the text when the typed value exceeds the one found.
HandwertErgebnis Handwert13a(const Handwert& h, const std::string& hinweis);

// The acquisition on withdrawal from a company (§ 7 Abs. 7 ErbStG) as its dialog records it: the
// share of a partnership's business assets, the company's other assets, the shares in
// corporations, and the total the main return shows (the first two; written by the dialog).
struct AusscheidenAngabe {
    double betriebsvermoegen = 0, uebriges = 0, anteile = 0;
    double gezeigt = 0;
};
struct AusscheidenErgebnis : steuercalc::Beitrag {
    std::vector<Vermoegensposten> zeilen;
};
// The lines come from the amounts: the partnership's parts on one line, the shares in
// corporations on their own; a shown total that differs from the parts is named.
AusscheidenErgebnis Ausscheiden(const AusscheidenAngabe& a);

// The business part of the gift's asset list, read from its records (see the steps in the .cpp).
struct BetriebeLesen {
    std::vector<Vermoegensposten> zeilen;
    std::vector<steuercalc::Blattzeile> hinweise;
    double beguenstigtBV = 0, beguenstigtKapG = 0;  // favoured values: businesses, corporations
    double vorwegabschlag = 0, jungesVerwaltungsvermoegen = 0;
    double schuldenProduktiv = 0;  // the recipient's debts of the favoured businesses
    double teilungErhalten = 0, teilungAusgeglichen = 0;
    bool quotenflag = false;
    bool optionEntfaellt = false;  // the declared option fails (§ 13a Abs. 10 Satz 2 ErbStG 2016)
    bool produktivVorhanden = false;
    std::string fehlt;        // a law figure missing
    std::string angabeFehlt;  // an entry missing: the result is provisional
    benvar::Status status;
};
// `name`/`vorname`: the recipient (empty: none current, no share is taken).
// The rules for the gift's 2009-law statements: those of July 2016 for a gift under the relief
// law of 4.11.2016 (§ 37 Abs. 12 ErbStG: tax arising after 30.06.2016), whatever form version it
// is declared on; the older rules throughout for one before; a gift without a date goes by its
// form version (the forms of 7/2016 July 2016, later ones the older rules with the newer hint
// limits, earlier ones the older rules).
Betriebsregeln RegelnDerSchenkung(const SchenkStErklAlternative& alt);
// The relief rules that the gift's 2009-law business records apply to their entries (§ 37 Abs. 8
// and 12 ErbStG): those of the gift date, whatever form a record was typed on; a gift without a
// date under the July-2016 rules takes those, else the newest older ones (the financial means of
// 2013).
Verwaltungsregeln VerwaltungsregelnDerSchenkung(const SchenkStErklAlternative& alt);

// `recht`: the law of the gift date as the reading resolved it.
BetriebeLesen LiesBetriebe(SchenkStErklAlternative& alt, const std::string& name, const std::string& vorname, bool beschraenkt,
                           const steuercalc::Rechtslage& recht);

}  // namespace palvorncalc
