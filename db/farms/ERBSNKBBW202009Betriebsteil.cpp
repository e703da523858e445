// The farm part of a farm under the 2009 law as the record runs it: its entries read into the
// stages' inputs (LaFoBetriebsteil.h), the stages run, their figures kept in the working members
// that the forms and the valuation sheet show; earnings and minimum value, or the simplified
// method of small farms.
#include "ERBSNKBBW202009.h"
#include "LaFoBetriebsteil.h"

namespace {

// The four targets are plain double references, so two swapped arguments compile unnoticed and
// file a figure under the wrong heading. The order is earnings, land value, stock capital, minimum
// value in each call.
void NutzungSpeichern(const lafo::Nutzungswert& n, double& ertrag, double& boden, double& besatz, double& mindest) {
    ertrag = n.ertrag;
    boden = n.boden;
    besatz = n.besatz;
    mindest = n.mindest;
}

}  // namespace

// Reads members only and changes none, so the stages work on a snapshot and their results cannot
// feed back into the entries. BerechnenIntern runs BerechnenFlaechen beforehand; a new caller has
// to do the same, or the areas gathered here may be out of date.
lafo::BetriebsteilEingabe ERBSNKBBW202009::BetriebsteilLesen() const {
    using law::LaFoNutzung;
    // Every entry as the valuation reads it: a typed zero is no area, no head and no amount.
    const auto E = [](double wert) { return Eingabe(wert); };
    lafo::BetriebsteilEingabe e;
    e.land = Land();
    e.region = m_Regierungsbezirk;
    // The position in this list is the only link between a crop and its slot in deckung.acker:
    // m_Weichweizen is 0, m_Tabak 18, m_Hopfen 19 and m_AndereHandelsgewaechse 28. Moving a line
    // gives a crop another crop's slot. A line left out still compiles; the later crops move up
    // and the last slot becomes 0.
    const double acker[29] = {m_Weichweizen,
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
    // Livestock is tied to its slot by position as well, read row by row in fours: m_Einhufer is
    // 0, m_mRinder1_2Jahre 4, m_Milchkuehe 8, m_Ziegen 12 and m_Mutterkaninchen 19.
    const double vieh[20] = {m_Einhufer,        m_Mastbullen,      m_Aufzuchtfaersen,    m_RinderUnter1Jahr,
                             m_mRinder1_2Jahre, m_wRinder1_2Jahre, m_mRinderUeber2Jahre, m_FaersenUeber2Jahre,
                             m_Milchkuehe,      m_SonstigeKuehe,   m_Mutterschafe,       m_SonstigeSchafe,
                             m_Ziegen,          m_Ferkel,          m_Zuchtsauen,         m_SonstigeSchweine,
                             m_Masthaehnchen,   m_Legehennen,      m_SonstigeGefluegel,  m_Mutterkaninchen};
    // The bound repeats the size of the list above, so a longer list needs a new bound here and
    // room in the target, or the added crop is never copied.
    for (size_t k = 0; k < 29; ++k) e.deckung.acker[k] = E(acker[k]);
    for (size_t k = 0; k < 20; ++k) e.deckung.vieh[k] = E(vieh[k]);
    e.deckung.gruenland = E(m_Gruenland);
    e.deckung.weideland = E(m_Weideland);
    e.deckung.spargel = E(m_Spargel);

    // Own area comes first, then the self-farmed area. Both go in as they stand in the record,
    // while the debts pass through Eingabe.
    e.landwirtschaft = {m_LandEigenflaeche, m_LandSelbstbewirtschaftet, E(m_VerbindlichkeitenLandnutzung)};

    e.forst.eigenflaeche = m_ForstEigenflaeche;
    e.forst.schulden = E(m_VerbindlichkeitenForstnutzung);
    e.forst.uebrigeEigen = E(m_ForstUebrigeFlaeche);
    e.forst.uebrigeSelbst = E(m_ForstUebrigeFlaeche2);
    // The group index follows this order: klassen[2][0][10] comes from m_FichteKlasse[0][10]. The
    // pointers carry the row length of 11 but not the number of rows, so the bound of 3 in the
    // loop below is all that keeps the reading inside each table.
    const double(*gruppen[4])[11] = {m_BucheKlasse, m_EicheKlasse, m_FichteKlasse, m_KieferKlasse};
    for (int gr = 0; gr < 4; ++gr)
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c <= 10; ++c) e.forst.klassen[gr][r][c] = E(gruppen[gr][r][c]);

    // Own areas for the earnings and lease prices, self-farmed areas for the stock capital.
    auto zeile = [&](LaFoNutzung satz, double eigen, double selbst) { return lafo::Flaechenzeile{satz, E(eigen), E(selbst)}; };
    // Each row carries its own LaFoNutzung key, so what matters is that key and members belong
    // together. The member without a suffix is the own area, the one ending in 2 the self-farmed
    // area.
    e.wein = {m_WeinbauEigenflaeche,
              E(m_VerbindlichkeitenWeinbaunutzung),
              {zeile(LaFoNutzung::WeinFlasche, m_NachhaltigeFlaschenweinerzeugung, m_NachhaltigeFlaschenweinerzeugung2),
               zeile(LaFoNutzung::WeinFass, m_NachhaltigeFassweinerzeugung, m_NachhaltigeFassweinerzeugung2),
               zeile(LaFoNutzung::WeinTrauben, m_NachhaltigeTraubenerzeugung, m_NachhaltigeTraubenerzeugung2)}};
    e.garten = {m_GaertnerEigenflaeche,
                E(m_VerbindlichkeitenGartennutzung),
                {zeile(LaFoNutzung::GemueseFreiland, m_GemuesebauFreiland, m_GemuesebauFreiland2),
                 zeile(LaFoNutzung::GemueseGlas, m_GemuesebauUnterGlas, m_GemuesebauUnterGlas2),
                 zeile(LaFoNutzung::BlumenFreiland, m_BlumenFreiland, m_BlumenFreiland2),
                 zeile(LaFoNutzung::BlumenGlas, m_BlumenUnterGlas, m_BlumenUnterGlas2), zeile(LaFoNutzung::Obstbau, m_Obstbau, m_Obstbau2),
                 zeile(LaFoNutzung::Baumschulen, m_Baumschulen, m_Baumschulen2)}};
    // Hops, tobacco and asparagus are entered twice in the record: m_Hopfen, m_Tabak and m_Spargel
    // went into e.deckung above, these members go into the special uses. Nothing here carries one
    // entry over to the other.
    e.sonder = {m_SondernutzungEigenflaeche,
                E(m_VerbindlichkeitenSondernutzung),
                {zeile(LaFoNutzung::Hopfen, m_SondernutzungHopfen, m_SondernutzungHopfen2),
                 zeile(LaFoNutzung::Tabak, m_SondernutzungTabak, m_SondernutzungTabak2),
                 zeile(LaFoNutzung::Spargel, m_SondernutzungSpargel, m_SondernutzungSpargel2)}};

    // Other uses: [0] net earnings, [1] area, [2] stock capital; ancillary businesses: [0] net
    // earnings, [1] stock capital.
    const double* sonstige[10] = {m_Binnenfischerei, m_Teichwirtschaft, m_Fischzucht, m_Imkerei,  m_Wanderschaeferei,
                                  m_Pilzanbau,       m_Weihnachtsbaum,  m_Saatzucht,  m_Besamung, m_Nuetzlinge};
    for (size_t i = 0; i < 10; ++i) e.sonstige.nutzungen[i] = {E(sonstige[i][0]), E(sonstige[i][1]), E(sonstige[i][2])};
    e.sonstige.schulden = E(m_VerbindlichkeitenSonstigenutzung);
    const double* neben[6] = {m_Brennerei, m_Forellenraeuch, m_Saegewerk, m_Kompostierung, m_Winzersekt, m_SonstNebenbetrieb};
    // Ancillary businesses have no area, so a 0 fills the middle place and the stock capital lands
    // third, as for the other uses. Entries of 5000 and 20000 arrive as {5000, 0, 20000}.
    for (size_t i = 0; i < 6; ++i) e.neben.betriebe[i] = {E(neben[i][0]), 0, E(neben[i][1])};
    e.neben.schulden = E(m_VerbindlichkeitenNebenbetriebe);
    e.uebrige = {E(m_Abbauland), E(m_Geringstland), E(m_VerbindlichkeitenSonstigeWG)};

    e.gemeinerWert = E(m_GemeinerwertWirtschaftsteil);
    lafo::GesellschafterEingabe& g = e.gesellschafter;
    // Fractions, percentages and ratios are handed over unconverted, so a denominator of 0 reaches
    // the stage as 0. Only the amounts below go through Eingabe.
    g.zaehler = m_GesellschafterZaehler;
    g.nenner = m_GesellschafterNenner;
    g.beteiligungvH = m_GesellschafterBeteiligungvH;
    g.gesamthand = E(m_Gesamthandseigentum);
    g.eigenes = E(m_Gesellschaftereigentum);
    g.uebrige = E(m_UebrigeGesellschaftereigentum);
    g.umfangUebertragen = m_UmfangUebertragenerGrund;
    g.verhaeltnisBesatz = m_VerhaeltnisBesatzkapital;
    g.verhaeltnisBesatz2 = m_VerhaeltnisBesatzkapital2;
    g.schuldenGesellschaft = E(m_VerbindlichkeitGesellschaft);
    g.schuldenUebertragen = E(m_VerbindlichkeitenUebertragen);
    return e;
}

// Takes the finished figures and calculates nothing itself, so a change to the valuation belongs
// in the stages. Totals are stored as the stage summed them, not added up again from the members.
void ERBSNKBBW202009::BetriebsteilSpeichern(const lafo::BetriebsteilErgebnis& r) {
    m_SummeStandarddeckungsbeitraege = r.deckung.summe;
    m_Betriebsform = r.klasse.form;
    m_Betriebsgroesse = r.klasse.groesse;
    const lafo::Nutzungen& n = r.nutzungen;
    NutzungSpeichern(n.land, m_ErtragswertLandnutzung, m_BodenwertLandnutzung, m_BesatzkapitalLandnutzung, m_MindestwertLandnutzung);
    NutzungSpeichern(n.forst, m_ErtragswertForstnutzung, m_BodenwertForstnutzung, m_BesatzkapitalForstnutzung, m_MindestwertForstnutzung);
    NutzungSpeichern(n.wein, m_ErtragswertWeinbaunutzung, m_BodenwertWeinbaunutzung, m_BesatzkapitalWeinbaunutzung,
                     m_MindestwertWeinbaunutzung);
    NutzungSpeichern(n.garten, m_ErtragswertGartennutzung, m_BodenwertGartennutzung, m_BesatzkapitalGartennutzung,
                     m_MindestwertGartennutzung);
    NutzungSpeichern(n.sonder, m_ErtragswertSondernutzung, m_BodenwertSondernutzung, m_BesatzkapitalSondernutzung,
                     m_MindestwertSondernutzung);
    NutzungSpeichern(n.sonstige, m_ErtragswertSonstigenutzung, m_BodenwertSonstigenutzung, m_BesatzkapitalSonstigenutzung,
                     m_MindestwertSonstigenutzung);
    NutzungSpeichern(n.neben, m_ErtragswertNebenbetriebe, m_BodenwertNebenbetriebe, m_BesatzkapitalNebenbetriebe,
                     m_MindestwertNebenbetriebe);
    // These two kinds of land yield only earnings and a land value, which is why they bypass
    // NutzungSpeichern.
    m_ErtragswertAbbauland = n.uebrige.ertragAbbau;
    m_BodenwertAbbauland = n.uebrige.bodenAbbau;
    m_ErtragswertGeringstland = n.uebrige.ertragGeringst;
    m_BodenwertGeringstland = n.uebrige.bodenGeringst;
    m_Wirtschaftswert = r.summen.wirtschaftswert;
    m_Mindestwert = r.summen.mindestwert;
    m_SummeBodenwert = r.summen.boden;
    m_SummeBesatzkapital = r.summen.besatz;
    const lafo::GesellschafterErgebnis& g = r.gesellschafter;
    m_GesellschaftFlaecheGesamt = g.flaecheGesamt;
    m_GesamthandBodenwertAnteil = g.gesamthandBodenwert;
    m_BodenwertGesellschafter = g.bodenwertGesellschafter;
    m_GesellschaftBesatzkapitalAnteil = g.besatzAnteil;
    m_BesatzkapitalGesellschafter = g.besatzGesellschafter;
    m_GesellschaftVerbindlichkeitenAnteil = g.schuldenAnteil;
    m_WertAnteilGesellschafter = g.wertAnteil;
    m_GesellschaftWertBasis = g.basis;
    // This is the figure BerechnenIntern goes on with: it enters the property value together with
    // the dwellings, and later the quota of the single assets.
    m_GrundbesitzwertBetriebsteil = r.wert;
    // The first missing figure is kept. BerechnenIntern clears the text at the start and reads the
    // dwellings afterwards, so a gap in the farm part takes precedence over one found there. While
    // the text is not empty, the estate item does not receive the value.
    if (m_FehlendeDaten.empty()) m_FehlendeDaten = r.fehlt;
    // Set field by field, because BerechnenIntern has already stored vieheinheiten in m_Ergebnis;
    // assigning a whole new object would lose it.
    m_Ergebnis.verfahren = lafo::Hof2009Ergebnis::Verfahren::Regel;
    m_Ergebnis.regel = r;
    m_Ergebnis.betriebsteil = r.wert;
}

// The return value is a constant 1 and says nothing about success. A missing figure shows only in
// m_FehlendeDaten.
unsigned short ERBSNKBBW202009::BerechnenBetriebsteil() {
    BetriebsteilSpeichern(lafo::Betriebsteil(BetriebsteilLesen()));
    return 1;
}

// Serves both simplified choices of m_ArtDesBetriebs without telling them apart. One call to
// lafo::Vereinfacht does the whole valuation. Some results go into members the standard method
// also writes, such as m_Betriebsform and m_SummeBodenwert, so these show whichever method ran
// last.
unsigned short ERBSNKBBW202009::VereinfachtesBewertungsverfahren() {
    // A typed zero is no area.
    lafo::VereinfachtEingabe e;
    e.land = Land();
    e.region = m_Regierungsbezirk;
    e.gruenland = Eingabe(m_Gruenlandflaeche);
    e.ackerland = Eingabe(m_Ackerlandflaeche);
    e.forst = Eingabe(m_Forstflaeche);
    e.weinbau = Eingabe(m_Weinbauflaeche);
    e.gartenland = Eingabe(m_Gartenland);
    e.unterGlas = Eingabe(m_UnterGlasflaeche);
    e.baumschule = Eingabe(m_Baumschuleflaeche);
    e.obstplantage = Eingabe(m_Obstplantage);
    e.spargel = Eingabe(m_Spargelflaeche);
    e.hopfenTabak = Eingabe(m_HopfenTabakflaeche);
    e.sonstige = Eingabe(m_SonstNutzungflaeche);
    e.abbauland = Eingabe(m_Abbaulandflaeche);
    e.geringstland = Eingabe(m_Geringstlandflaeche);
    // One amount covers the debts of the whole farm here, whereas the standard method takes them
    // separately for each use.
    e.schulden = Eingabe(m_VerbindlichkeitenNutzung);
    const lafo::VereinfachtErgebnis r = lafo::Vereinfacht(e);

    m_VBFlaeche = r.flaeche;
    m_VBDeckungsbeitragJeHa = r.deckungJeHa;
    m_VBDeckungsbeitrag = r.deckung;
    // The same figure is stored twice: m_VBDeckungsbeitrag belongs to this method, the sum is
    // shared with the standard method, so a reader of the sum need not know which one ran.
    m_SummeStandarddeckungsbeitraege = r.deckung;
    m_Betriebsform = r.klasse.form;
    m_Betriebsgroesse = r.klasse.groesse;
    m_VBWertJeHa = r.wertJeHa;
    m_VBWertLandwirtschaft = r.landwirtschaft;
    m_VBWertForst = r.forst;
    m_VBWertWeinbau = r.weinbau;
    m_VBWertGartenland = r.gartenland;
    m_VBWertUnterGlas = r.unterGlas;
    m_VBWertBaumschule = r.baumschule;
    m_VBWertObstplantage = r.obstplantage;
    m_VBWertSpargel = r.spargel;
    m_VBWertHopfenTabak = r.hopfenTabak;
    m_VBWertSonstNutzung = r.sonstige;
    m_VBWertAbbauland = r.abbauland;
    m_VBWertGeringstland = r.geringstland;
    // The sum and the total are separate results of the stage. Only the total, r.gesamt, becomes
    // the farm part.
    m_SummeBodenwert = r.summe;
    m_VBGesamtwert = r.gesamt;
    m_GrundbesitzwertBetriebsteil = r.gesamt;
    if (m_FehlendeDaten.empty()) m_FehlendeDaten = r.fehlt;
    // Tells readers of m_Ergebnis which branch is filled. The other one, regel, stays as the reset
    // in BerechnenIntern left it.
    m_Ergebnis.verfahren = lafo::Hof2009Ergebnis::Verfahren::Vereinfacht;
    m_Ergebnis.vereinfacht = r;
    m_Ergebnis.betriebsteil = r.gesamt;
    return 1;
}
