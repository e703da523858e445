// The reinvested sale of favoured assets (see Reinvestition.h).
#include "Reinvestition.h"

#include <algorithm>
#include <cstdio>

#include "law/LawPeriod.h"

namespace steuercalc {
namespace {

bool Schaltjahr(int j) { return (j % 4 == 0 && j % 100 != 0) || j % 400 == 0; }

int Monatstage(int jahr, int monat) {
    static constexpr int kTage[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return monat == 2 && Schaltjahr(jahr) ? 29 : kTage[monat - 1];
}

std::string Datumstext(const law::Date& d) {
    char s[16];
    std::snprintf(s, sizeof s, "%02d.%02d.%04d", d.day, d.month, d.year);
    return s;
}

}  // namespace

law::Date SechsMonateNach(const law::Date& verkauf) {
    int monat = verkauf.month + 6, jahr = verkauf.year;
    if (monat > 12) {
        monat -= 12;
        ++jahr;
    }
    return {jahr, monat, std::min(verkauf.day, Monatstage(jahr, monat))};
}

std::string VerkaufAbsatz(const law::Date& datum) {
    return law::Ab(law::Periode::Verschonung2016, datum, law::LeeresDatum::NeuesRecht) ? "6" : "5";
}

VerkaufErgebnis Verkauf(const VerkaufEingabe& e) {
    VerkaufErgebnis r;
    if (!e.veraeussert) return r;
    r.schaedlich = true;
    const std::string absatz = VerkaufAbsatz(e.datum);
    // Whether the proceeds were reinvested, not answered: the law keeps the relief for proceeds
    // reinvested in time (§ 13a Abs. 6 Sätze 3, 4 from 1.7.2016, Abs. 5 Sätze 3, 4 of the 2009
    // text, for the sales of Satz 1 Nr. 1, 2 and 4 the annexes ask about), so the sheet names the
    // question and the sale is taken back only until it is answered.
    if (e.reinvestiert == benvar::JaNein::Antwort::Offen) {
        r.fehlendeAngabe = "Veräußerungserlös reinvestiert (§ 13a Abs. " + absatz +
                           " Sätze 3, 4 ErbStG) in der Anlage Steuerentlastung, "
                           "nachdem die Veräußerung begünstigten Vermögens mit ja beantwortet ist: nicht beantwortet; die "
                           "Nachversteuerung ist ohne die Reinvestition berechnet";
        return r;
    }
    if (e.reinvestiert != benvar::JaNein::Antwort::Ja) return r;
    // "ja" without the dates the six months are counted between: the condition of the law is not
    // shown, so the sale still takes the relief back, and the sheet names what is missing.
    if (e.reinvestiertAm.IsEmpty() || e.verkauf.IsEmpty()) {
        r.fehlendeAngabe = std::string(e.reinvestiertAm.IsEmpty() ? "Datum der Reinvestition" : "Datum der Veräußerung") +
                           " des reinvestierten Veräußerungserlöses (§ 13a Abs. " + absatz +
                           " Satz 4 ErbStG); die Nachversteuerung ist ohne die Reinvestition berechnet";
        return r;
    }
    const law::Date frist = SechsMonateNach(e.verkauf);
    if (e.reinvestiertAm < e.verkauf || frist < e.reinvestiertAm) {
        r.Hinweis(BlattText::VsReinvestitionNichtInFrist, {absatz, Datumstext(e.verkauf), Datumstext(e.reinvestiertAm)});
        return r;
    }
    r.schaedlich = false;
    r.Hinweis(BlattText::VsReinvestiert, {absatz, Datumstext(e.verkauf), Datumstext(e.reinvestiertAm)});
    return r;
}

}  // namespace steuercalc
