// The bill over a tax adviser's fees and the office's billing settings.
#include "kavrel/Rechnung.h"

#include <algorithm>
#include <cmath>

#include "benvar/CTBetrag.h"
#include "dervint/Format.h"
#include "dervint/StrmFmt.h"
#include "exwel/Settings.h"

namespace {

// Works out a bill from a fee: expenses, net sum, VAT and gross sum, and the text rows that show
// them. The rate and the small-business mark come from the office's settings, read either from the
// program's own or from a named file through one shared check. Those settings go into
// BerechneRechnung, whose result Rechnungszeilen turns into rows without computing anything again.
std::string Euro(double v) { return StrmFmt(v, 1, 2) + " Euro"; }

double Cent(double v) { return CTBetrag(v).dKaufmaennischRunden(2); }

// Works on a local copy and assigns out only at the end, so a rejected setting leaves the caller's
// values as they were. An empty rate keeps the default of Abrechnungseinstellungen.
bool LiesEinstellungen(const exwel::Settings& s, Abrechnungseinstellungen& out, std::string& fehler) {
    Abrechnungseinstellungen e;
    const exwel::Einstellung& satzE = exwel::einstellung::KanzleiUmsatzsteuersatz;
    const std::string satz = s.Text(satzE);
    // At most two places: the bill shows the rate so, and a rate it showed otherwise would not
    // be the one it computed with.
    const std::size_t komma = satz.rfind(',');
    // Counts the characters after the last comma: "19,125" has 6 - 2 - 1 = 3 and is refused,
    // "19,5" has one and passes.
    const bool zuGenau = komma != std::string::npos && satz.size() - komma - 1 > 2;
    if (!satz.empty() && (!dervint::ParseZahl(satz, e.ustSatz) || e.ustSatz < satzE.min || e.ustSatz > satzE.max || zuGenau)) {
        fehler = "Der Umsatzsteuersatz \"" + satz +
                 "\" in den Einstellungen ([Kanzlei] Umsatzsteuersatz in app.ini) ist kein Prozentsatz von " + std::to_string(satzE.min) +
                 " bis " + std::to_string(satzE.max) + " mit höchstens zwei Nachkommastellen.";
        return false;
    }
    const std::string klein = s.Text(exwel::einstellung::KanzleiKleinunternehmer);
    if (!klein.empty() && klein != "0" && klein != "1") {
        fehler = "Die Einstellung Kleinunternehmer \"" + klein + "\" ([Kanzlei] Kleinunternehmer in app.ini) ist weder 0 noch 1.";
        return false;
    }
    e.kleinunternehmer = klein == "1";
    out = e;
    return true;
}

}  // namespace

bool LiesAbrechnungseinstellungen(Abrechnungseinstellungen& out, std::string& fehler) {
    return LiesEinstellungen(exwel::Settings("varnel"), out, fehler);
}

bool LiesAbrechnungseinstellungen(const std::string& iniDatei, Abrechnungseinstellungen& out, std::string& fehler) {
    return LiesEinstellungen(exwel::Settings::FromFile(iniDatei), out, fehler);
}

std::string ProzentText(double prozent) { return dervint::FormatZahlKurz(prozent, 0, 2) + " %"; }

// Each amount is rounded to cents before the next is built on it, so the printed rows add up. A
// fee of 100 at 19 percent gives 20 expenses, 120 net, 22.80 tax and 142.80 gross.
Rechnung BerechneRechnung(double gebuehr, std::optional<double> tatsaechlicheAuslagen, const Abrechnungseinstellungen& e) {
    Rechnung r;
    r.gebuehr = Cent(gebuehr);
    // An absent value chooses the flat rate; a given 0 counts as actual expenses of nothing.
    r.pauschale = !tatsaechlicheAuslagen;
    // § 16 StBVV: 20 percent of the fees, in the same matter at most 20 euro.
    r.auslagen = r.pauschale ? std::min(Cent(r.gebuehr * 0.2), 20.0) : Cent(*tatsaechlicheAuslagen);
    r.netto = Cent(r.gebuehr + r.auslagen);
    r.kleinunternehmer = e.kleinunternehmer;
    // A zero rate makes the tax zero and the gross sum equal to the net sum, with no separate
    // branch below.
    r.ustSatz = e.kleinunternehmer ? 0 : e.ustSatz;
    r.umsatzsteuer = Cent(r.netto * r.ustSatz / 100);
    r.brutto = Cent(r.netto + r.umsatzsteuer);
    return r;
}

// The fee itself has no row here; the rows start with the expenses.
std::vector<std::pair<std::string, std::string>> Rechnungszeilen(const Rechnung& r) {
    std::vector<std::pair<std::string, std::string>> z;
    z.push_back({r.pauschale ? "Pauschale für Post- und Telekommunikation (§ 16 StBVV: 20 % der Gebühren, höchstens 20 Euro)"
                             : "Entgelte für Post- und Telekommunikation, tatsächlich entstanden (§ 16 StBVV)",
                 Euro(r.auslagen)});
    z.push_back({"Summe netto", Euro(r.netto)});
    if (r.kleinunternehmer)
        z.push_back({"Umsatzsteuer: keine, Kleinunternehmer nach § 19 Abs. 1 UStG (§ 15 Satz 2 StBVV)", Euro(0)});
    else
        z.push_back({"Umsatzsteuer " + ProzentText(r.ustSatz) + " (§ 15 StBVV)", Euro(r.umsatzsteuer)});
    z.push_back({"Gesamtbetrag brutto", Euro(r.brutto)});
    return z;
}
