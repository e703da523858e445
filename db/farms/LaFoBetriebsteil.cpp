// The stages of the 2009-law farm part: margins and classification (§ 163 Abs. 3 BewG), the four
// figures of each use (§§ 163, 164 with Anlagen 14-18), the totals and the farm part (§ 165), the
// partner's part (§ 168 Abs. 4) and the simplified method of small farms.
#include "LaFoBetriebsteil.h"

#include <algorithm>
#include <cmath>

#include "benvar/CTBetrag.h"

namespace lafo {

namespace {

// Unlike the regional margins, this one is a constant, so asparagus still counts where the
// region's margins are not found.
constexpr double kSpargelDeckungsbeitrag = 11111;  // asparagus, every Land
constexpr double kSonstigePachtpreis = 171;        // other uses, per hectare
constexpr double kAbbaulandReingewinn = 270, kAbbaulandPachtpreis = 136;
constexpr double kGeringstlandSatz = 5.4;  // poorest land, earnings and lease price (§ 163 Abs. 9)
constexpr double kForstPachtpreis = 5.4;   // Anlage 15

// Livestock groups of the 20 kinds: 0 grazing, 1 dairy, 2 granivores.
constexpr int kViehGruppe[20] = {0, 0, 1, 1, 0, 1, 0, 0, 1, 0, 0, 0, 0, 2, 2, 2, 2, 2, 2, 2};

// Land value and stock capital less the liabilities, never below 0 (§ 164 Abs. 6 BewG).
double Mindest(double besatz, double boden, double schulden) { return std::max(0.0, besatz + boden - schulden); }

}  // namespace

// The check comes before CTBetrag is built. A NaN or infinite product becomes 0 here, so it cannot
// turn the totals of Summieren into NaN.
double AbRunden(double x) { return std::isfinite(x) ? CTBetrag(x).dAbRunden(0) : 0.0; }

Deckungsbeitraege Standarddeckungsbeitraege(const DeckungsbeitragEingabe& e, const law::LaFoDeckungsbeitraege& sdb) {
    Deckungsbeitraege d;
    // Set ahead of the lookup result on purpose: 2 hectares give 22222 even without regional
    // margins, and Klassifizieren then sees a purely arable farm.
    d.acker = kSpargelDeckungsbeitrag * e.spargel;
    if (sdb.found) {
        // Crop k is paired with margin column k by position alone, so both arrays must keep the
        // same order.
        for (size_t k = 0; k < e.acker.size(); ++k) d.acker += sdb.acker[k] * e.acker[k];
        d.gruen = sdb.gruen[0] * e.gruenland + sdb.gruen[1] * e.weideland;
        for (size_t k = 0; k < e.vieh.size(); ++k) {
            // The margins of slots 16 to 18 apply to 100 head: 250 head count as 2.5.
            const double kopf = k >= 16 && k <= 18 ? e.vieh[k] / 100 : e.vieh[k];  // poultry per 100 head
            const double beitrag = sdb.vieh[k] * kopf;
            (kViehGruppe[k] == 1 ? d.milch : kViehGruppe[k] == 0 ? d.weide : d.veredlung) += beitrag;
        }
    }
    // Dairy is kept apart from the other grazing livestock but belongs to the sum, as
    // Klassifizieren divides by it.
    d.summe = d.gruen + d.acker + d.milch + d.weide + d.veredlung;
    return d;
}

// The limits differ in kind: 48000 is exactly 40 units and already class 1, while 120000 is
// exactly 100 units and still class 1.
int Groessenklasse(double deckungsbeitrag) {
    const double ege = deckungsbeitrag / 1200;
    return ege > 100 ? 2 : ege >= 40 ? 1 : 0;
}

// Works on shares of the total margin; a total of 0 skips the division and leaves form 6. So does
// a mix that meets no rule: with arable 40 %, forage 40 % and granivores 20 %, form 4 fails on the
// forage share and form 5 on the arable share.
Klassifizierung Klassifizieren(const Deckungsbeitraege& d) {
    Klassifizierung k;
    const double t = d.summe;
    const double zwei = 2.0 / 3.0, ein = 1.0 / 3.0;
    if (t != 0) {
        // Dairy counts in ff and again alone in fd. With dairy 50 % and grassland 30 %, ff is 80 %
        // and the form is 2; only dairy above two thirds gives form 1.
        const double fa = d.acker / t, ff = (d.milch + d.gruen + d.weide) / t, fd = d.milch / t, fv = d.veredlung / t;
        if (fa > zwei)
            k.form = 0;
        else if (ff > zwei)
            k.form = fd > zwei ? 1 : 2;
        else if (fv > zwei)
            k.form = 3;
        else if (fa > ein && ff <= ein && fv <= ein)
            k.form = 4;
        else if (fa <= ein && (ff > ein || fv > ein))
            k.form = 5;
    }
    k.groesse = Groessenklasse(t);
    return k;
}

Nutzungswert Landnutzung(const LandEingabe& e, const law::LaFoRegion& region, Klassifizierung k) {
    // The region's rows are stored flat, three size classes per farm form: form 4 with class 1
    // reads entry 13. Forms 0 to 6 need 21 entries, so a new form or class changes the table
    // layout too.
    const size_t i = static_cast<size_t>(k.form * 3 + k.groesse);
    Nutzungswert n;
    n.ertrag = AbRunden(region.reingewinn[i] * e.eigenflaeche * kKapitalisierung);
    n.boden = AbRunden(region.pachtpreis[i] * e.eigenflaeche * kKapitalisierung);
    n.besatz = AbRunden(region.besatzkapital[i] * e.selbst * kKapitalisierung);
    // Built from the figures already rounded down, with the liabilities taken off afterwards, so
    // cents in the liabilities remain in the result.
    n.mindest = Mindest(n.besatz, n.boden, e.schulden);
    return n;
}

ForstErgebnis Forstnutzung(const ForstEingabe& e) {
    ForstErgebnis n;
    // Own area is the gate for the whole use: without it, self-farmed areas give no stock capital
    // and no missing figure is reported.
    if (e.eigenflaeche == 0) return n;
    const law::LaFoForstKlasse& uebrige = law::LaFoForstUebrige();
    double ertrag = uebrige.reingewinn * e.uebrigeEigen;
    double besatz = 0;
    // A missing rate matters only if such area is self-farmed. The stock capital then starts at 0
    // and the age classes below still add theirs.
    if (e.uebrigeSelbst != 0 && !uebrige.besatzkapitalMissing.empty())
        n.fehlt = uebrige.besatzkapitalMissing;
    else
        besatz = uebrige.besatzkapital[0] * e.uebrigeSelbst;
    for (int gr = 0; gr < 4; ++gr)
        for (int r = 0; r < 3; ++r) {
            const law::LaFoForstKlasse& k = law::LaFoForst(gr, r);
            ertrag += k.reingewinn * e.klassen[gr][r][0];
            // Slot 0 holds the own area, which went into the earnings above, so age class c sits
            // in slot c but its rate at c - 1.
            for (int c = 1; c <= 10; ++c) besatz += k.besatzkapital[static_cast<size_t>(c - 1)] * e.klassen[gr][r][c];
        }
    // Rounded once over the sum. Three classes earning 10.10 each give 563 (30.30 x 18.6 =
    // 563.58); rounding them singly would give 3 x 187 = 561.
    n.ertrag = AbRunden(ertrag * kKapitalisierung);
    // Uses the total own area, not the sum of the class areas, so the caller has to keep the two
    // in agreement.
    n.boden = AbRunden(e.eigenflaeche * kForstPachtpreis * kKapitalisierung);
    n.besatz = AbRunden(besatz * kKapitalisierung);
    n.mindest = Mindest(n.besatz, n.boden, e.schulden);
    return n;
}

// The total own area only decides whether the use counts; the amounts come from the rows. The
// caller guarantees n readable rows, which the template overload does by passing its array size.
Nutzungswert Tabellennutzung(double eigenflaeche, const Flaechenzeile* zeilen, size_t n, double schulden) {
    Nutzungswert w;
    if (eigenflaeche == 0) return w;
    double ertrag = 0, boden = 0, besatz = 0;
    for (size_t i = 0; i < n; ++i) {
        const law::LaFoSatz& s = law::LaFoNutzungssatz(zeilen[i].satz);
        ertrag += s.reingewinn * zeilen[i].eigen;
        boden += s.pachtpreis * zeilen[i].eigen;
        besatz += s.besatzkapital * zeilen[i].selbst;
    }
    w.ertrag = AbRunden(ertrag * kKapitalisierung);
    w.boden = AbRunden(boden * kKapitalisierung);
    w.besatz = AbRunden(besatz * kKapitalisierung);
    w.mindest = Mindest(w.besatz, w.boden, schulden);
    return w;
}

Nutzungswert SonstigeNutzungen(const SonstigeEingabe& e) {
    double ertrag = 0, flaeche = 0, besatz = 0;
    for (const Einzelertrag& s : e.nutzungen) {
        // Earnings and stock capital are amounts for the whole use, so they are not multiplied by
        // the area; only the land value needs it.
        ertrag += s.reingewinn;
        flaeche += s.flaeche;
        besatz += s.besatz;
    }
    Nutzungswert n;
    n.ertrag = AbRunden(ertrag * kKapitalisierung);
    n.boden = AbRunden(kSonstigePachtpreis * flaeche * kKapitalisierung);
    n.besatz = AbRunden(besatz * kKapitalisierung);
    n.mindest = Mindest(n.besatz, n.boden, e.schulden);
    return n;
}

Nutzungswert Nebenbetriebe(const NebenbetriebeEingabe& e) {
    double ertrag = 0, besatz = 0;
    for (const Einzelertrag& b : e.betriebe) {
        ertrag += b.reingewinn;
        besatz += b.besatz;
    }
    Nutzungswert n;
    n.ertrag = AbRunden(ertrag * kKapitalisierung);
    n.besatz = AbRunden(besatz * kKapitalisierung);
    // No land value enters here, and boden stays 0, which is why Summieren leaves this use out of
    // the land total.
    n.mindest = std::max(0.0, n.besatz - e.schulden);
    return n;
}

UebrigeFlaechen AbbauUndGeringstland(const UebrigeFlaechenEingabe& e) {
    UebrigeFlaechen u;
    u.ertragAbbau = AbRunden(e.abbauland * kAbbaulandReingewinn * kKapitalisierung);
    u.bodenAbbau = AbRunden(e.abbauland * kAbbaulandPachtpreis * kKapitalisierung);
    u.ertragGeringst = u.bodenGeringst = AbRunden(e.geringstland * kGeringstlandSatz * kKapitalisierung);
    // Both kinds of land share one liabilities figure, so debts beyond the value of one reduce the
    // other.
    u.mindest = std::max(0.0, u.bodenAbbau + u.bodenGeringst - e.schulden);
    return u;
}

Summen Summieren(const Nutzungen& n) {
    Summen s;
    s.wirtschaftswert = n.land.ertrag + n.forst.ertrag + n.wein.ertrag + n.garten.ertrag + n.sonder.ertrag + n.sonstige.ertrag +
                        n.neben.ertrag + n.uebrige.ertragAbbau + n.uebrige.ertragGeringst;
    // The uses were floored at 0 one by one, so excess debts of one do not reduce another: 1000
    // with debts of 3000 beside 2000 without debts gives 2000.
    s.mindestwert = n.land.mindest + n.forst.mindest + n.wein.mindest + n.garten.mindest + n.sonder.mindest + n.sonstige.mindest +
                    n.neben.mindest + n.uebrige.mindest;
    s.boden = n.land.boden + n.forst.boden + n.wein.boden + n.garten.boden + n.sonder.boden + n.sonstige.boden + n.uebrige.bodenAbbau +
              n.uebrige.bodenGeringst;
    s.besatz = n.land.besatz + n.forst.besatz + n.wein.besatz + n.garten.besatz + n.sonder.besatz + n.sonstige.besatz + n.neben.besatz;
    return s;
}

// With earnings of 50000 and a minimum of 80000, a proven value of 60000 gives 60000, but one of
// 90000 leaves 80000.
double Wirtschaftsteil(const Summen& s, double gemeinerWert) {
    const double wert = s.mindestwert > s.wirtschaftswert ? s.mindestwert : s.wirtschaftswert;
    return gemeinerWert != 0 && gemeinerWert < wert ? gemeinerWert : wert;
}

GesellschafterErgebnis Gesellschafteranteil(const GesellschafterEingabe& e, const Summen& s, double wirtschaftsteil) {
    GesellschafterErgebnis g;
    g.wirtschaftsteil = wirtschaftsteil;
    // The value passed in is already in the result, so the caller can use wirtschaftsteil whether
    // or not a partner's share applies.
    if ((e.nenner == 0 && e.beteiligungvH == 0) || e.gesamthand == 0) return g;
    g.angewandt = true;
    const double bw = s.boden, bk = s.besatz;
    // The fraction wins over the percentage once a denominator is given.
    auto anteil = [&](double x) {
        return e.nenner != 0 ? x * static_cast<double>(e.zaehler) / static_cast<double>(e.nenner) : x * e.beteiligungvH / 100;
    };
    g.flaecheGesamt = e.gesamthand + e.eigenes + e.uebrige;
    if (g.flaecheGesamt != 0) {
        // Land value is spread evenly by area. With 100000 over 60 joint, 20 own and 20 other
        // hectares, a half share gives 30000; the own land gives 20000, or 10000 if 50 % is
        // transferred.
        g.gesamthandBodenwert = anteil(e.gesamthand * bw / g.flaecheGesamt);
        g.bodenwertGesellschafter = bw * e.eigenes / g.flaecheGesamt * e.umfangUebertragen / 100;
    }
    g.besatzAnteil = anteil(bk * e.verhaeltnisBesatz / 100);
    g.besatzGesellschafter = bk * e.verhaeltnisBesatz2 / 100;
    g.schuldenAnteil = anteil(e.schuldenGesellschaft);
    // The partnership's debts enter by share, the transferred ones in full. There is no floor, so
    // the result can be negative.
    g.wertAnteil = g.bodenwertGesellschafter + g.gesamthandBodenwert + g.besatzAnteil + g.besatzGesellschafter - g.schuldenAnteil -
                   e.schuldenUebertragen;
    // The farm part as step 12 found it (earnings or minimum value, or the lower fair value) is
    // divided: a partner never carries the whole farm. Without land values and stock capital
    // there is nothing to divide by, and the whole farm's value stays.
    g.basis = wirtschaftsteil;
    // The partner's net value is set against the farm's land and stock capital before liabilities:
    // 40000 of 100000 applied to a basis of 150000 gives 60000.
    if (g.basis != 0 && bw + bk != 0) g.wirtschaftsteil = AbRunden(g.basis * g.wertAnteil / (bw + bk));
    return g;
}

BetriebsteilErgebnis Betriebsteil(const BetriebsteilEingabe& e) {
    BetriebsteilErgebnis r;
    // Keeps the first report only, so the order of the steps decides which missing figure is
    // named: agriculture before forestry.
    auto fehlt = [&r](const std::string& was) {
        if (r.fehlt.empty()) r.fehlt = was;
    };
    const law::LaFoRegion region = law::LaFoRegionsdaten(e.land, e.region);
    const law::LaFoDeckungsbeitraege sdb = law::LaFoStandarddeckungsbeitraege(e.land, e.region);
    r.deckung = Standarddeckungsbeitraege(e.deckung, sdb);
    r.klasse = Klassifizieren(r.deckung);

    // Agriculture only with the region's rates and, where the farm has anything that the
    // classification weighs, its gross margins; a figure we lack is named.
    Nutzungen& n = r.nutzungen;
    const bool landwirtschaft = e.landwirtschaft.eigenflaeche != 0 || e.landwirtschaft.selbst != 0;
    if (e.land >= 1 && e.land <= 16 && e.region >= 0 && region.found) {
        // Without the margins the classification would rest on asparagus alone and pick a wrong
        // row, so the agricultural figures stay 0.
        if (!sdb.found && landwirtschaft)
            fehlt(sdb.missing);
        else
            n.land = Landnutzung(e.landwirtschaft, region, r.klasse);
    } else if (landwirtschaft) {
        fehlt(region.missing);
    }
    const ForstErgebnis forst = Forstnutzung(e.forst);
    if (!forst.fehlt.empty()) fehlt(forst.fehlt);
    // Copies just the four figures; the missing-figure text is not part of Nutzungswert and has to
    // be reported before.
    n.forst = forst;
    n.wein = Tabellennutzung(e.wein);
    n.garten = Tabellennutzung(e.garten);
    n.sonder = Tabellennutzung(e.sonder);
    n.sonstige = SonstigeNutzungen(e.sonstige);
    n.neben = Nebenbetriebe(e.neben);
    n.uebrige = AbbauUndGeringstland(e.uebrige);

    r.summen = Summieren(n);
    r.gesellschafter = Gesellschafteranteil(e.gesellschafter, r.summen, Wirtschaftsteil(r.summen, e.gemeinerWert));
    r.wert = r.gesellschafter.wirtschaftsteil;
    return r;
}

VereinfachtErgebnis Vereinfacht(const VereinfachtEingabe& e) {
    VereinfachtErgebnis r;
    // Margin of the agricultural use from the region's margin per hectare.
    const law::LaFoRegion region = law::LaFoRegionsdaten(e.land, e.region);
    r.flaeche = e.gruenland + e.ackerland;
    if (region.found) r.deckungJeHa = region.sdbJeHa;
    r.deckung = r.flaeche * r.deckungJeHa;
    r.klasse.groesse = Groessenklasse(r.deckung);
    // Farm form from the shares of grassland and arable land: more than two thirds.
    if (r.flaeche != 0) {
        // Exactly two thirds is not enough: 30 of 40 hectares of grassland give form 2, but 20 of
        // 30 keep the preset form 4.
        if (e.gruenland / r.flaeche > 2.0 / 3.0)
            r.klasse.form = 2;
        else if (e.ackerland / r.flaeche > 2.0 / 3.0)
            r.klasse.form = 0;
    }
    // Agriculture: the lease price of the region, form and size class.
    if ((e.gruenland != 0 || e.ackerland != 0) && e.land > 0 && e.region >= 0) {
        if (region.found) {
            r.wertJeHa = region.pachtpreis[static_cast<size_t>(r.klasse.form * 3 + r.klasse.groesse)];
            r.landwirtschaft = r.flaeche * kKapitalisierung * r.wertJeHa;
        } else {
            r.fehlt = region.missing;
        }
    }
    // Every other use by its lease price per hectare, in every Land.
    using law::LaFoNutzung;
    // Amounts stay unrounded here, unlike in the full method: 2 hectares at 171 give 6361.20.
    auto wert = [](double flaeche, double satz) { return flaeche * kKapitalisierung * satz; };
    auto pacht = [](LaFoNutzung n) { return law::LaFoNutzungssatz(n).pachtpreis; };
    r.forst = wert(e.forst, kForstPachtpreis);
    r.weinbau = wert(e.weinbau, pacht(LaFoNutzung::WeinFass));
    r.gartenland = wert(e.gartenland, pacht(LaFoNutzung::GemueseFreiland));
    r.unterGlas = wert(e.unterGlas, pacht(LaFoNutzung::GemueseGlas));
    r.baumschule = wert(e.baumschule, pacht(LaFoNutzung::Baumschulen));
    r.obstplantage = wert(e.obstplantage, pacht(LaFoNutzung::Obstbau));
    r.spargel = wert(e.spargel, pacht(LaFoNutzung::Spargel));
    // Hops and tobacco are entered as one area, and the hops rate applies to all of it.
    r.hopfenTabak = wert(e.hopfenTabak, pacht(LaFoNutzung::Hopfen));
    r.sonstige = wert(e.sonstige, kSonstigePachtpreis);
    r.abbauland = wert(e.abbauland, kAbbaulandPachtpreis);
    r.geringstland = wert(e.geringstland, kGeringstlandSatz);
    r.summe = r.forst + r.landwirtschaft + r.weinbau + r.gartenland + r.unterGlas + r.baumschule + r.obstplantage + r.spargel +
              r.hopfenTabak + r.sonstige + r.abbauland + r.geringstland;
    r.gesamt = r.summe - e.schulden;
    // NaN and infinity carry through sums, so this one check catches them from any use.
    if (!std::isfinite(r.gesamt)) r.gesamt = 0;
    return r;
}

}  // namespace lafo
