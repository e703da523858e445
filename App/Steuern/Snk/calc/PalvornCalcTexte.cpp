// The gift's wording of the shared stages' lines (see PalvornCalcTexte.h).
#include "PalvornCalcTexte.h"

namespace palvorncalc {
namespace {
using steuercalc::BlattText;

// Pairs the text identifier of a shared line with the wording that replaces it. The wording points
// to a string literal, so an entry owns nothing.
struct Wortlaut {
    BlattText text;
    const char* schenkung;
};
// The texts of the gift module's string table and of its computation where they differ from
// the inheritance wording.
constexpr Wortlaut kWortlaut[] = {
    {BlattText::ZuEntrichtendeSteuer, "festzusetzende Schenkungsteuer"},
    {BlattText::ZuEntrichtendeSteuerVorlaeufig, "festzusetzende Schenkungsteuer (vorläufig)"},
    {BlattText::SteuerInEuroNachrichtlich, "Schenkungsteuer in EUR (nachrichtlich)"},
    {BlattText::SteuerAufGesamterwerb, "Schenkungsteuer auf Gesamterwerb"},
    {BlattText::AnrechenbareAuslErbSt, "anrechenbare ausländische SchenkSt"},
    {BlattText::AnrechenbareSchenkSt, "anrechenbare SchenkSt"},
    {BlattText::FiktiveErbSt, "fiktive Schenkungsteuer"},
    {BlattText::VorlaeufigeFiktiveErbSt, "vorläufige fiktive Schenkungsteuer"},
    {BlattText::FruehereErwerbeP14, "frühere Erwerbe § 14 ErbStG"},
    {BlattText::FiktiverStpflErwerb, "fiktiver steuerpflichtiger Erwerb"},
    {BlattText::FiktiverSteuersatz, "fiktiver Steuersatz"},
    {BlattText::FreibetragMaxVorerwerb, "persönlicher Freibetrag (max. beim Vorerwerb verbr. FB)"},
    {BlattText::SteuerpflichtigerErwerb, "steuerpflichtiger Erwerb"},
    {BlattText::PersoenlicherFreibetrag, "persönlicher Freibetrag"},
    {BlattText::ProduktivSteuerKlasseII, "Auf Produktivvermögen entfallende SchenkSt Stkl. II (III)"},
    {BlattText::ProduktivSteuerKlasseI, "Auf Produktivvermögen entfallende SchenkSt Stkl. I"},
    {BlattText::Kleinbetrag,
     "Die festzusetzende Steuer beträgt nicht mehr als 50,00 Euro. Daher ist von Seiten der Finanzverwaltung auf eine Festsetzung "
     "der Schenkungsteuer abzusehen (§ 22 ErbStG)."},
    {BlattText::KleinbetragDM,
     "Die festzusetzende Steuer beträgt nicht mehr als 100 DM. Daher ist von Seiten der Finanzverwaltung auf eine Festsetzung der "
     "Schenkungsteuer abzusehen (§ 22 ErbStG)."},
};
}  // namespace

// Works on a copy and looks up the text of `z`, not of the copy, so a replacement cannot trigger a
// second match. `Freitext` is no key of the table, which means a line already reworded passes
// through unchanged.
steuercalc::Blattzeile Schenkungswortlaut(const steuercalc::Blattzeile& z) {
    steuercalc::Blattzeile out = z;
    for (const Wortlaut& w : kWortlaut)
        if (w.text == z.text) {
            // The wording travels as the argument of a free text. What `argument` and `weitere`
            // held before is dropped, so a table entry suits only lines that can do without those
            // values.
            out.text = BlattText::Freitext;
            out.argument = w.schenkung;
            out.weitere.clear();
        }
    // Runs whether or not the line itself matched, because a sub-line may need the gift's wording
    // under a parent that keeps its own. The recursion ends at lines without sub-lines.
    for (steuercalc::Blattzeile& u : out.unter) u = Schenkungswortlaut(u);
    return out;
}

}  // namespace palvorncalc
