// Value of the farm part of a farm under the 2009 law: the earnings value (net earnings per
// hectare capitalised with 18.6, § 163 BewG) and the minimum value (capitalised lease price plus
// capitalised stock capital less the use's liabilities, § 164 BewG) per use, the larger of the two
// totals (§ 165 Abs. 1 and 2 BewG), a proven lower fair market value (§ 165 Abs. 3 BewG), the
// partner's part in a farming partnership; and the simplified method of small farms.
#include <cmath>

#include "ERBSNKBBW202009.h"
#include "benvar/CTBetrag.h"
#include "law/LaFoTables.h"

namespace {

constexpr double kKapitalisierung = 18.6;          // § 163 Abs. 11 and § 164 Abs. 4 BewG
constexpr double kSpargelDeckungsbeitrag = 11111;  // asparagus, every Land
constexpr double kSonstigePachtpreis = 171;        // other uses, per hectare
constexpr double kAbbaulandReingewinn = 270, kAbbaulandPachtpreis = 136;
constexpr double kGeringstland = 5.4;     // poorest land, earnings and lease price
constexpr double kForstPachtpreis = 5.4;  // Anlage 15

// Down to whole euros through the amount class; never a non-finite amount.
double AbRunden(double x) { return std::isfinite(x) ? CTBetrag(x).dAbRunden(0) : 0.0; }

}  // namespace

unsigned short ERBSNKBBW202009::BerechnenBetriebsteil() {
    using law::LaFoNutzung;
    // 1.-2. Standard gross margins (§ 163 Abs. 3 BewG) of the region.
    const bool landOk = m_Bundesland >= 1 && m_Bundesland <= 16;
    const law::LaFoRegion region = law::LaFoRegionsdaten(m_Bundesland, m_Regierungsbezirk);
    const law::LaFoDeckungsbeitraege sdb = law::LaFoStandarddeckungsbeitraege(m_Bundesland, m_Regierungsbezirk);
    // Every input as the valuation reads it: a typed zero is no area, no head and no amount.
    const auto E = [](double wert) { return Eingabe(wert); };
    double acker[29] = {m_Weichweizen,
                        m_Hartweizen,
                        m_Roggen,
                        m_Gerste,
                        m_Hafer,
                        m_Koernermais,
                        m_SonstigeGetreide,
                        m_Eiweisspflanzen,
                        m_Kartoffeln,
                        m_Zuckerrueben,
                        m_Futterhackfruechte,
                        m_Ackerwiesen,
                        m_Gruenmais,
                        m_SonstigeFutterpflanzen,
                        m_Saemereien,
                        m_SonstigeAckerkulturen,
                        m_SchwarzbracheOhneBeihilfe,
                        m_SchwarzbracheMitBeihilfe,
                        m_Tabak,
                        m_Hopfen,
                        m_Raps,
                        m_Sonnenblumen,
                        m_Soja,
                        m_Leinsamen,
                        m_AndereOelfruechte,
                        m_Flachs,
                        m_Hanf,
                        m_AndereTextilpflanzen,
                        m_AndereHandelsgewaechse};
    double vieh[20] = {m_Einhufer,        m_Mastbullen,      m_Aufzuchtfaersen,    m_RinderUnter1Jahr,
                       m_mRinder1_2Jahre, m_wRinder1_2Jahre, m_mRinderUeber2Jahre, m_FaersenUeber2Jahre,
                       m_Milchkuehe,      m_SonstigeKuehe,   m_Mutterschafe,       m_SonstigeSchafe,
                       m_Ziegen,          m_Ferkel,          m_Zuchtsauen,         m_SonstigeSchweine,
                       m_Masthaehnchen,   m_Legehennen,      m_SonstigeGefluegel,  m_Mutterkaninchen};
    // Livestock groups: 0 grazing, 1 dairy, 2 granivores.
    static const int kGruppe[20] = {0, 0, 1, 1, 0, 1, 0, 0, 1, 0, 0, 0, 0, 2, 2, 2, 2, 2, 2, 2};
    for (double& x : acker) x = E(x);
    for (double& x : vieh) x = E(x);
    double a = kSpargelDeckungsbeitrag * E(m_Spargel), g = 0, d = 0, w = 0, v = 0;
    if (sdb.found) {
        for (int k = 0; k < 29; ++k) a += sdb.acker[static_cast<size_t>(k)] * acker[k];
        g = sdb.gruen[0] * E(m_Gruenland) + sdb.gruen[1] * E(m_Weideland);
        for (int k = 0; k < 20; ++k) {
            const double kopf = k >= 16 && k <= 18 ? vieh[k] / 100 : vieh[k];  // poultry per 100 head
            const double beitrag = sdb.vieh[static_cast<size_t>(k)] * kopf;
            (kGruppe[k] == 1 ? d : kGruppe[k] == 0 ? w : v) += beitrag;
        }
    }
    const double t = g + a + d + w + v;
    m_SummeStandarddeckungsbeitraege = t;

    // 3. Farm form (§ 163 Abs. 3 BewG, Anlage 14): the first rule that holds.
    const double zwei = 2.0 / 3.0, ein = 1.0 / 3.0;
    m_Betriebsform = 6;
    if (t != 0) {
        const double fa = a / t, ff = (d + g + w) / t, fd = d / t, fv = v / t;
        if (fa > zwei)
            m_Betriebsform = 0;
        else if (ff > zwei)
            m_Betriebsform = fd > zwei ? 1 : 2;
        else if (fv > zwei)
            m_Betriebsform = 3;
        else if (fa > ein && ff <= ein && fv <= ein)
            m_Betriebsform = 4;
        else if (fa <= ein && (ff > ein || fv > ein))
            m_Betriebsform = 5;
    }
    // 4. Size class by European size units of 1,200 euros of margin: above 100, from 40.
    const double ege = t / 1200;
    m_Betriebsgroesse = ege > 100 ? 2 : ege >= 40 ? 1 : 0;

    // 5. Agriculture (Anlage 14): only with the region's rates and, where the farm has anything
    // that the classification weighs, its gross margins; a figure we lack is reported.
    m_ErtragswertLandnutzung = m_BodenwertLandnutzung = m_BesatzkapitalLandnutzung = m_MindestwertLandnutzung = 0;
    bool landwirtschaft = m_LandEigenflaeche != 0 || m_LandSelbstbewirtschaftet != 0;
    if (landOk && m_Regierungsbezirk >= 0 && region.found) {
        if (!sdb.found && landwirtschaft) {
            if (m_FehlendeDaten.empty()) m_FehlendeDaten = sdb.missing;
        } else {
            const size_t i = static_cast<size_t>(m_Betriebsform * 3 + m_Betriebsgroesse);
            m_ErtragswertLandnutzung = AbRunden(region.reingewinn[i] * m_LandEigenflaeche * kKapitalisierung);
            m_BodenwertLandnutzung = AbRunden(region.pachtpreis[i] * m_LandEigenflaeche * kKapitalisierung);
            m_BesatzkapitalLandnutzung = AbRunden(region.besatzkapital[i] * m_LandSelbstbewirtschaftet * kKapitalisierung);
            m_MindestwertLandnutzung =
                std::max(0.0, m_BesatzkapitalLandnutzung + m_BodenwertLandnutzung - E(m_VerbindlichkeitenLandnutzung));
        }
    } else if (landwirtschaft && m_FehlendeDaten.empty()) {
        m_FehlendeDaten = region.missing;
    }

    // 6. Forestry (Anlagen 15 and 15a).
    m_ErtragswertForstnutzung = m_BodenwertForstnutzung = m_BesatzkapitalForstnutzung = m_MindestwertForstnutzung = 0;
    if (m_ForstEigenflaeche != 0) {
        const double(*gruppen[4])[11] = {m_BucheKlasse, m_EicheKlasse, m_FichteKlasse, m_KieferKlasse};
        const law::LaFoForstKlasse& uebrige = law::LaFoForstUebrige();
        double e = uebrige.reingewinn * E(m_ForstUebrigeFlaeche);
        double b = 0;
        // The other forest area farmed by the holder has no published stock capital: reported,
        // never guessed (the value then is not handed on).
        if (E(m_ForstUebrigeFlaeche2) != 0 && !uebrige.besatzkapitalMissing.empty()) {
            if (m_FehlendeDaten.empty()) m_FehlendeDaten = uebrige.besatzkapitalMissing;
        } else {
            b = uebrige.besatzkapital[0] * E(m_ForstUebrigeFlaeche2);
        }
        for (int gr = 0; gr < 4; ++gr)
            for (int r = 0; r < 3; ++r) {
                const law::LaFoForstKlasse& k = law::LaFoForst(gr, r);
                e += k.reingewinn * E(gruppen[gr][r][0]);
                for (int c = 1; c <= 10; ++c) b += k.besatzkapital[static_cast<size_t>(c - 1)] * E(gruppen[gr][r][c]);
            }
        m_ErtragswertForstnutzung = AbRunden(e * kKapitalisierung);
        m_BodenwertForstnutzung = AbRunden(m_ForstEigenflaeche * kForstPachtpreis * kKapitalisierung);
        m_BesatzkapitalForstnutzung = AbRunden(b * kKapitalisierung);
        m_MindestwertForstnutzung =
            std::max(0.0, m_BesatzkapitalForstnutzung + m_BodenwertForstnutzung - E(m_VerbindlichkeitenForstnutzung));
    }

    // 7. Wine growing, horticulture, special uses (Anlagen 16-18): own areas for the earnings and
    // lease prices, self-farmed areas for the stock capital.
    struct Zeile {
        LaFoNutzung satz;
        double eigen, selbst;
    };
    auto nutzung = [&](double eigenflaeche, std::initializer_list<Zeile> zeilen, double schulden, double& ertrag, double& boden,
                       double& besatz, double& mindest) {
        ertrag = boden = besatz = mindest = 0;
        if (eigenflaeche == 0) return;
        double e = 0, bo = 0, be = 0;
        for (const Zeile& z : zeilen) {
            const law::LaFoSatz& s = law::LaFoNutzungssatz(z.satz);
            e += s.reingewinn * E(z.eigen);
            bo += s.pachtpreis * E(z.eigen);
            be += s.besatzkapital * E(z.selbst);
        }
        ertrag = AbRunden(e * kKapitalisierung);
        boden = AbRunden(bo * kKapitalisierung);
        besatz = AbRunden(be * kKapitalisierung);
        mindest = std::max(0.0, besatz + boden - E(schulden));
    };
    nutzung(m_WeinbauEigenflaeche,
            {{LaFoNutzung::WeinFlasche, m_NachhaltigeFlaschenweinerzeugung, m_NachhaltigeFlaschenweinerzeugung2},
             {LaFoNutzung::WeinFass, m_NachhaltigeFassweinerzeugung, m_NachhaltigeFassweinerzeugung2},
             {LaFoNutzung::WeinTrauben, m_NachhaltigeTraubenerzeugung, m_NachhaltigeTraubenerzeugung2}},
            m_VerbindlichkeitenWeinbaunutzung, m_ErtragswertWeinbaunutzung, m_BodenwertWeinbaunutzung, m_BesatzkapitalWeinbaunutzung,
            m_MindestwertWeinbaunutzung);
    nutzung(m_GaertnerEigenflaeche,
            {{LaFoNutzung::GemueseFreiland, m_GemuesebauFreiland, m_GemuesebauFreiland2},
             {LaFoNutzung::GemueseGlas, m_GemuesebauUnterGlas, m_GemuesebauUnterGlas2},
             {LaFoNutzung::BlumenFreiland, m_BlumenFreiland, m_BlumenFreiland2},
             {LaFoNutzung::BlumenGlas, m_BlumenUnterGlas, m_BlumenUnterGlas2},
             {LaFoNutzung::Obstbau, m_Obstbau, m_Obstbau2},
             {LaFoNutzung::Baumschulen, m_Baumschulen, m_Baumschulen2}},
            m_VerbindlichkeitenGartennutzung, m_ErtragswertGartennutzung, m_BodenwertGartennutzung, m_BesatzkapitalGartennutzung,
            m_MindestwertGartennutzung);
    nutzung(m_SondernutzungEigenflaeche,
            {{LaFoNutzung::Hopfen, m_SondernutzungHopfen, m_SondernutzungHopfen2},
             {LaFoNutzung::Tabak, m_SondernutzungTabak, m_SondernutzungTabak2},
             {LaFoNutzung::Spargel, m_SondernutzungSpargel, m_SondernutzungSpargel2}},
            m_VerbindlichkeitenSondernutzung, m_ErtragswertSondernutzung, m_BodenwertSondernutzung, m_BesatzkapitalSondernutzung,
            m_MindestwertSondernutzung);

    // 8. Other uses (§ 160 Abs. 2 Nr. 2 BewG): earnings and stock capital as entered.
    const double* sonstige[10] = {m_Binnenfischerei, m_Teichwirtschaft, m_Fischzucht, m_Imkerei,  m_Wanderschaeferei,
                                  m_Pilzanbau,       m_Weihnachtsbaum,  m_Saatzucht,  m_Besamung, m_Nuetzlinge};
    double s0 = 0, s1 = 0, s2 = 0;
    for (const double* s : sonstige) {
        s0 += E(s[0]);
        s1 += E(s[1]);
        s2 += E(s[2]);
    }
    m_ErtragswertSonstigenutzung = AbRunden(s0 * kKapitalisierung);
    m_BodenwertSonstigenutzung = AbRunden(kSonstigePachtpreis * s1 * kKapitalisierung);
    m_BesatzkapitalSonstigenutzung = AbRunden(s2 * kKapitalisierung);
    m_MindestwertSonstigenutzung =
        std::max(0.0, m_BesatzkapitalSonstigenutzung + m_BodenwertSonstigenutzung - E(m_VerbindlichkeitenSonstigenutzung));

    // 9. Ancillary businesses (§ 160 Abs. 3 BewG): no land of their own.
    const double* neben[6] = {m_Brennerei, m_Forellenraeuch, m_Saegewerk, m_Kompostierung, m_Winzersekt, m_SonstNebenbetrieb};
    double n0 = 0, n1 = 0;
    for (const double* n : neben) {
        n0 += E(n[0]);
        n1 += E(n[1]);
    }
    m_ErtragswertNebenbetriebe = AbRunden(n0 * kKapitalisierung);
    m_BodenwertNebenbetriebe = 0;
    m_BesatzkapitalNebenbetriebe = AbRunden(n1 * kKapitalisierung);
    m_MindestwertNebenbetriebe = std::max(0.0, m_BesatzkapitalNebenbetriebe - E(m_VerbindlichkeitenNebenbetriebe));

    // 10. Quarry land and poorest land; wasteland is not valued (§ 160 Abs. 5 BewG).
    m_ErtragswertAbbauland = AbRunden(E(m_Abbauland) * kAbbaulandReingewinn * kKapitalisierung);
    m_BodenwertAbbauland = AbRunden(E(m_Abbauland) * kAbbaulandPachtpreis * kKapitalisierung);
    m_ErtragswertGeringstland = m_BodenwertGeringstland = AbRunden(E(m_Geringstland) * kGeringstland * kKapitalisierung);
    const double mindestUebrige = std::max(0.0, m_BodenwertAbbauland + m_BodenwertGeringstland - E(m_VerbindlichkeitenSonstigeWG));

    // 11. Totals.
    m_Wirtschaftswert = m_ErtragswertLandnutzung + m_ErtragswertForstnutzung + m_ErtragswertWeinbaunutzung + m_ErtragswertGartennutzung +
                        m_ErtragswertSondernutzung + m_ErtragswertSonstigenutzung + m_ErtragswertNebenbetriebe + m_ErtragswertAbbauland +
                        m_ErtragswertGeringstland;
    m_Mindestwert = m_MindestwertLandnutzung + m_MindestwertForstnutzung + m_MindestwertWeinbaunutzung + m_MindestwertGartennutzung +
                    m_MindestwertSondernutzung + m_MindestwertSonstigenutzung + m_MindestwertNebenbetriebe + mindestUebrige;
    m_SummeBodenwert = m_BodenwertLandnutzung + m_BodenwertForstnutzung + m_BodenwertWeinbaunutzung + m_BodenwertGartennutzung +
                       m_BodenwertSondernutzung + m_BodenwertSonstigenutzung + m_BodenwertAbbauland + m_BodenwertGeringstland;
    m_SummeBesatzkapital = m_BesatzkapitalLandnutzung + m_BesatzkapitalForstnutzung + m_BesatzkapitalWeinbaunutzung +
                           m_BesatzkapitalGartennutzung + m_BesatzkapitalSondernutzung + m_BesatzkapitalSonstigenutzung +
                           m_BesatzkapitalNebenbetriebe;

    // 12. The larger of earnings value and minimum value (§ 165 Abs. 1 and 2 BewG). A fair market
    // value replaces it only when it is lower (§ 165 Abs. 3 BewG): a higher entry is not taken.
    m_GrundbesitzwertBetriebsteil = m_Mindestwert > m_Wirtschaftswert ? m_Mindestwert : m_Wirtschaftswert;
    const double gemeiner = E(m_GemeinerwertWirtschaftsteil);
    if (gemeiner != 0 && gemeiner < m_GrundbesitzwertBetriebsteil) m_GrundbesitzwertBetriebsteil = gemeiner;

    // 13. Partner in a farming partnership (§ 168 Abs. 4 BewG).
    m_GesellschaftFlaecheGesamt = m_GesamthandBodenwertAnteil = m_BodenwertGesellschafter = 0;
    m_GesellschaftBesatzkapitalAnteil = m_BesatzkapitalGesellschafter = m_GesellschaftVerbindlichkeitenAnteil = 0;
    m_WertAnteilGesellschafter = m_GesellschaftWertBasis = 0;
    const double gesamthand = E(m_Gesamthandseigentum), eigenes = E(m_Gesellschaftereigentum);
    if ((m_GesellschafterNenner != 0 || m_GesellschafterBeteiligungvH != 0) && gesamthand != 0) {
        const double bw = m_SummeBodenwert, bk = m_SummeBesatzkapital;
        auto anteil = [&](double x) {
            return m_GesellschafterNenner != 0
                       ? x * static_cast<double>(m_GesellschafterZaehler) / static_cast<double>(m_GesellschafterNenner)
                       : x * m_GesellschafterBeteiligungvH / 100;
        };
        m_GesellschaftFlaecheGesamt = gesamthand + eigenes + E(m_UebrigeGesellschaftereigentum);
        if (m_GesellschaftFlaecheGesamt != 0) {
            m_GesamthandBodenwertAnteil = anteil(gesamthand * bw / m_GesellschaftFlaecheGesamt);
            m_BodenwertGesellschafter = bw * eigenes / m_GesellschaftFlaecheGesamt * m_UmfangUebertragenerGrund / 100;
        }
        m_GesellschaftBesatzkapitalAnteil = anteil(bk * m_VerhaeltnisBesatzkapital / 100);
        m_BesatzkapitalGesellschafter = bk * m_VerhaeltnisBesatzkapital2 / 100;
        m_GesellschaftVerbindlichkeitenAnteil = anteil(E(m_VerbindlichkeitGesellschaft));
        m_WertAnteilGesellschafter = m_BodenwertGesellschafter + m_GesamthandBodenwertAnteil + m_GesellschaftBesatzkapitalAnteil +
                                     m_BesatzkapitalGesellschafter - m_GesellschaftVerbindlichkeitenAnteil -
                                     E(m_VerbindlichkeitenUebertragen);
        // The value of the farm part as step 12 found it (earnings value or minimum value,
        // whichever decides, or the proven lower fair value) is divided, not only an earnings
        // value that decides: a partner never carries the whole farm.
        m_GesellschaftWertBasis = m_GrundbesitzwertBetriebsteil;
        // Without land values and stock capital there is nothing to divide by: the whole farm's
        // value stays.
        if (m_GesellschaftWertBasis != 0 && bw + bk != 0)
            m_GrundbesitzwertBetriebsteil = AbRunden(m_GesellschaftWertBasis * m_WertAnteilGesellschafter / (bw + bk));
    }
    return 1;
}

unsigned short ERBSNKBBW202009::VereinfachtesBewertungsverfahren() {
    // 1.-3. Gross margin of the agricultural use from the region's margin per hectare.
    const law::LaFoRegion region = law::LaFoRegionsdaten(m_Bundesland, m_Regierungsbezirk);
    m_VBDeckungsbeitragJeHa = 0;
    const double gruen = Eingabe(m_Gruenlandflaeche), acker = Eingabe(m_Ackerlandflaeche);
    m_VBFlaeche = gruen + acker;
    if (region.found) m_VBDeckungsbeitragJeHa = region.sdbJeHa;
    m_VBDeckungsbeitrag = m_VBFlaeche * m_VBDeckungsbeitragJeHa;
    m_SummeStandarddeckungsbeitraege = m_VBDeckungsbeitrag;
    const double ege = m_VBDeckungsbeitrag / 1200;
    m_Betriebsgroesse = ege > 100 ? 2 : ege >= 40 ? 1 : 0;
    // 4. Farm form from the shares of grassland and arable land: more than two thirds.
    m_Betriebsform = 4;
    if (m_VBFlaeche != 0) {
        if (gruen / m_VBFlaeche > 2.0 / 3.0)
            m_Betriebsform = 2;
        else if (acker / m_VBFlaeche > 2.0 / 3.0)
            m_Betriebsform = 0;
    }
    // 5. Agriculture: the lease price of the region, form and size class, × 18.6.
    m_VBWertLandwirtschaft = 0;
    if ((gruen != 0 || acker != 0) && m_Bundesland > 0 && m_Regierungsbezirk >= 0) {
        if (region.found) {
            m_VBWertJeHa = region.pachtpreis[static_cast<size_t>(m_Betriebsform * 3 + m_Betriebsgroesse)];
            m_VBWertLandwirtschaft = m_VBFlaeche * kKapitalisierung * m_VBWertJeHa;
        } else if (m_FehlendeDaten.empty()) {
            m_FehlendeDaten = region.missing;
        }
    }
    // 6. Every other use by its lease price per hectare, in every Land.
    using law::LaFoNutzung;
    // A typed zero is no area.
    auto wert = [](double flaeche, double satz) { return Eingabe(flaeche) * kKapitalisierung * satz; };
    m_VBWertForst = wert(m_Forstflaeche, kForstPachtpreis);
    m_VBWertWeinbau = wert(m_Weinbauflaeche, law::LaFoNutzungssatz(LaFoNutzung::WeinFass).pachtpreis);
    m_VBWertGartenland = wert(m_Gartenland, law::LaFoNutzungssatz(LaFoNutzung::GemueseFreiland).pachtpreis);
    m_VBWertUnterGlas = wert(m_UnterGlasflaeche, law::LaFoNutzungssatz(LaFoNutzung::GemueseGlas).pachtpreis);
    m_VBWertBaumschule = wert(m_Baumschuleflaeche, law::LaFoNutzungssatz(LaFoNutzung::Baumschulen).pachtpreis);
    m_VBWertObstplantage = wert(m_Obstplantage, law::LaFoNutzungssatz(LaFoNutzung::Obstbau).pachtpreis);
    m_VBWertSpargel = wert(m_Spargelflaeche, law::LaFoNutzungssatz(LaFoNutzung::Spargel).pachtpreis);
    m_VBWertHopfenTabak = wert(m_HopfenTabakflaeche, law::LaFoNutzungssatz(LaFoNutzung::Hopfen).pachtpreis);
    m_VBWertSonstNutzung = wert(m_SonstNutzungflaeche, kSonstigePachtpreis);
    m_VBWertAbbauland = wert(m_Abbaulandflaeche, kAbbaulandPachtpreis);
    m_VBWertGeringstland = wert(m_Geringstlandflaeche, kGeringstland);
    // 7. Total less the liabilities; not rounded, may be negative.
    const double summe = m_VBWertForst + m_VBWertLandwirtschaft + m_VBWertWeinbau + m_VBWertGartenland + m_VBWertUnterGlas +
                         m_VBWertBaumschule + m_VBWertObstplantage + m_VBWertSpargel + m_VBWertHopfenTabak + m_VBWertSonstNutzung +
                         m_VBWertAbbauland + m_VBWertGeringstland;
    m_SummeBodenwert = summe;
    m_VBGesamtwert = summe - Eingabe(m_VerbindlichkeitenNutzung);
    if (!std::isfinite(m_VBGesamtwert)) m_VBGesamtwert = 0;
    m_GrundbesitzwertBetriebsteil = m_VBGesamtwert;
    return 1;
}
