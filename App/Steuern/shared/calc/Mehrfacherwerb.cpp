// § 27 ErbStG (see Mehrfacherwerb.h).
#include "Mehrfacherwerb.h"

#include <algorithm>
#include <cmath>

#include "benvar/CTBetrag.h"
#include "law/ErbStBetraege.h"

namespace steuercalc {

// The law's steps are "not more than 1 year", "more than 1 and not more than 2 years" ... "more
// than 8 and not more than 10 years": a time of exactly n whole years lies in the step that ends
// at n.
int Mehrfacherwerbsprozent(const PtDate& frueher, const PtDate& stichtag, std::string* fehlt) {
    if (stichtag.IsEmpty() || frueher.IsEmpty()) return -1;
    if (frueher < PtDate(stichtag.GetYear() - 10, stichtag.GetMonth(), stichtag.GetDay())) return -1;
    int jahre = stichtag.GetYear() - frueher.GetYear();
    const bool frueherTagImJahr =
        stichtag.GetMonth() < frueher.GetMonth() || (stichtag.GetMonth() == frueher.GetMonth() && stichtag.GetDay() < frueher.GetDay());
    if (frueherTagImJahr) --jahre;
    if (jahre < 0) jahre = 0;
    const bool genau = stichtag.GetMonth() == frueher.GetMonth() && stichtag.GetDay() == frueher.GetDay();
    if (genau && jahre >= 1) --jahre;  // exactly n years: the step "not more than n years"
    // `jahre` whole years past: the step "more than jahre, not more than jahre + 1".
    const law::TableValue v = law::MehrfacherwerbProzent(std::clamp(jahre, 0, 9) + 1);
    if (!v.found) {
        if (fehlt) *fehlt = v.missing;
        return kMehrfacherwerbFehlt;
    }
    return static_cast<int>(v.value);
}

namespace {
double Ab(double v) { return CTBetrag(v).dAbRunden(0); }
double Auf(double v) { return CTBetrag(v).dAufRunden(0); }
}  // namespace

MehrfacherwerbErgebnis Mehrfacherwerb(const MehrfacherwerbEingabe& e) {
    MehrfacherwerbErgebnis r;
    r.steuer = e.steuer;
    if (e.klasse != 1 || e.frueher.IsEmpty()) return r;
    if (e.stichtag.IsEmpty()) {
        r.Hinweis(BlattText::MehrfachOhneTodestag);
        return r;
    }
    const int prozent = Mehrfacherwerbsprozent(e.frueher, e.stichtag, &r.fehlt);
    if (prozent == kMehrfacherwerbFehlt) return r;  // no reduction; the caller reports the figure
    if (prozent < 0) {
        r.Hinweis(BlattText::MehrfachAusserhalb);
        return r;
    }

    using Z = Zelle;
    r.zeilen.push_back(Textzeile(BlattText::Leer, Zeilenformat::UeberschriftFett));
    Blattzeile titel = Textzeile(BlattText::MehrfachTitel, Zeilenformat::UeberschriftFett);
    // A sub-line: the text, `leer` blank cells and the given cells.
    auto unter = [&](BlattText t, int leer, std::vector<Zelle> zellen) {
        std::vector<Zelle> alle(static_cast<size_t>(leer), Z::Nichts());
        alle.insert(alle.end(), zellen.begin(), zellen.end());
        titel.unter.push_back(Zeile(t, std::move(alle)));
    };

    // The part acquired again.
    const double sw = e.steuerwert;
    const double sd = e.schulden;
    const double sb = e.steuerbefreiung;
    const double vormals = e.steuerwertVormals;
    double netto = sw - sd - sb;
    unter(BlattText::BegVermoegen, 0, {Z::Geld(sw)});
    if (sd != 0) unter(BlattText::DamitSchulden, 0, {Z::Geld(-sd)});
    if (sb != 0) unter(BlattText::DamitSteuerbefreiungen, 0, {Z::Geld(-sb)});
    unter(BlattText::NettowertBeg, 1, {Z::Geld(netto)});
    // A value grown since then is favoured only up to the value then; the growth is taxed fully.
    double steigerung = 0;
    if (netto > vormals && vormals != 0) {
        steigerung = netto - vormals;
        netto = vormals;
        unter(BlattText::MaximalDamaligerWert, 1, {Z::Geld(netto)});
    }

    // The other part of the acquisition.
    const double andereBefreiungen = e.befreiungen - sb;
    const double offeneSchulden = e.schuldenSumme - e.schuldenNichtBeguenstigt - sd;
    const double andereNetto = e.vermoegenswerte - sw - e.schuldenNichtBeguenstigt - andereBefreiungen + steigerung;
    unter(BlattText::Leer, 0, {});
    unter(BlattText::NichtBegVermoegen, 0, {Z::Geld(e.vermoegenswerte - sw)});
    if (e.schuldenNichtBeguenstigt != 0) unter(BlattText::DamitSchulden, 0, {Z::Geld(-e.schuldenNichtBeguenstigt)});
    if (andereBefreiungen != 0) unter(BlattText::DamitSteuerbefreiungen, 0, {Z::Geld(-andereBefreiungen)});
    if (steigerung != 0) unter(BlattText::WertsteigerungBeg, 0, {Z::Geld(steigerung)});
    unter(BlattText::NettowertNichtBeg, 1, {Z::Geld(andereNetto)});
    unter(BlattText::Leer, 0, {});
    unter(BlattText::NichtZuordenbareSchulden, 0, {Z::Geld(offeneSchulden)});

    // The debts that belong to neither part are spread by the net values. Net values that add
    // up to nothing (or less) give no ratio: the debts then stay with the other part.
    const double summe1 = andereNetto + netto;
    double anteil = summe1 > 0 ? Ab(netto / summe1 * 10000) / 10000 : 0.0;
    anteil = std::isfinite(anteil) ? std::clamp(anteil, 0.0, 1.0) : 0.0;
    const double schuldenTeil = Ab(offeneSchulden * anteil);
    const double gemindert = netto - schuldenTeil;
    const double andereGemindert = andereNetto - (offeneSchulden - schuldenTeil);
    unter(BlattText::BegVermoegen, 1, {Z::Geld(netto)});
    unter(BlattText::SchuldenanteilBeg, 0, {Z::Prozent(anteil * 100, 4), Z::Geld(schuldenTeil)});
    unter(BlattText::GeminderterNettowertBeg, 2, {Z::Geld(gemindert)});
    unter(BlattText::NichtBegVermoegen, 1, {Z::Geld(andereNetto)});
    unter(BlattText::SchuldenanteilNichtBeg, 0, {Z::Prozent((1 - anteil) * 100, 4), Z::Geld(Ab(offeneSchulden - schuldenTeil))});
    unter(BlattText::GeminderterNettowertNichtBeg, 2, {Z::Geld(andereGemindert)});

    unter(BlattText::Leer, 0, {});
    unter(BlattText::SteuerAufGesamterwerb, 1, {Z::Geld(e.steuer)});
    // § 27 Abs. 2 ErbStG: the tax is divided in the ratio of the two reduced net values.
    const double summe2 = andereGemindert + gemindert;
    double anteil2 = summe2 > 0 ? Auf(gemindert / summe2 * 10000) / 10000 : 0.0;
    anteil2 = std::isfinite(anteil2) ? std::clamp(anteil2, 0.0, 1.0) : 0.0;
    if (!(summe2 > 0)) r.Hinweis(BlattText::MehrfachKeinPositiverWert);
    unter(BlattText::AnteilBegGemindert, 1, {Z::Prozent(anteil2 * 100, 2)});
    const double steuerTeil = Auf(e.steuer * anteil2);
    unter(BlattText::SteuerAufBegGemindert, 2, {Z::Geld(steuerTeil)});
    // § 27 Abs. 3 ErbStG: at most the percentage of the tax paid then.
    double basis = steuerTeil;
    if (basis > e.steuerDamals) {
        basis = e.steuerDamals;
        unter(BlattText::MaximalDamalsGezahlt, 2, {Z::Geld(basis)});
    }
    r.prozent = prozent;
    r.ermaessigung = std::max(0.0, Auf(prozent * basis / 100));
    r.steuer = e.steuer - r.ermaessigung;
    r.zeilen.push_back(std::move(titel));
    r.zeilen.push_back(Zeile(BlattText::Mehrfacherwerb27, {Z::Nichts(), Z::Nichts(), Z::Prozent(prozent, 0), Z::Geld(-r.ermaessigung)},
                             Zeilenformat::UeberschriftFett));
    return r;
}

}  // namespace steuercalc
