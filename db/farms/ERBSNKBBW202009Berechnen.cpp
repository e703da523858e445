// Valuation of a farm under the 2009 law (§ 168 BewG): the farm part, the operator dwellings and
// the dwelling part on the linked plots (§ 167 BewG: land capped at five times the built-up area,
// 15 % off for a close spatial connection with the farm), the relief for let residential property
// (§ 13c ErbStG), and the value handed to the estate item with the head's and the owner's share.
#include <cmath>
#include <string>
#include <vector>

#include "ERBSNKBBW202009.h"
#include "ERBSNKLaFoGebaeude.h"
#include "GespeicherteCodes.h"
#include "law/ErbStBetraege.h"

namespace {

// Values the linked plot for the date, so its total land area is current.
void PlotBewerten(ERBSNKBBW2& plot, PtDate& stichtag) { plot.Berechnen(stichtag); }

// The record's own linked plots.
class VerknuepfteGrundstuecke : public ERBSNKBBW202009Grundstuecke {
public:
    explicit VerknuepfteGrundstuecke(ERBSNKBBW2QSet& set) : m_Set(set) {}

    int Lesen(int i, ERBSNKBBW202009Wohnung& out) override {
        ERBSNKBBW2* p = nullptr;
        const int rc = m_Set.Get(p, i);
        if (rc != 0) return rc;
        if (!p) return 1;  // a plot marked for deletion
        out = ERBSNKBBW202009Wohnung{};
        ERBVermoegensgegenstand* item = nullptr;
        const int irc = p->m_odERBVermoegensgegenstand.Get(item, 0);
        if (irc == 0 && item) {
            out.wert = item->m_Wert;
            p->m_odERBVermoegensgegenstand.Unget(item);
        } else if (irc != 0 && irc != kMapSetEnde) {
            m_Set.Unget(p);
            return irc;  // the plot's value could not be read: never taken for 0
        }
        const ERBSNKLaFoGebaeude& g = p->m_objERBSNKLaFoGebaeude;
        for (int s = 0; s < 2; ++s) {
            out.zaehler[s] = g.m_AnteilZaehler[s];
            out.nenner[s] = g.m_AnteilNenner[s];
            out.verbindung[s] = antwort::Ja<&ERBSNKLaFoGebaeude::m_RaeumlicheVerbindung>(g, s);
            out.verbindungOffen[s] = antwort::Lies<&ERBSNKLaFoGebaeude::m_RaeumlicheVerbindung>(g, s) == antwort::Antwort::Offen;
            out.bebauteFlaeche[s] = g.m_BebauteFlaeche[s];
            out.verbindlichkeiten[s] = g.m_Verbindlichkeiten[s];
        }
        out.vermietet = antwort::Ja<&ERBSNKBBW2::m_bGVVermietet>(*p);
        out.lage = p->m_Ort.Str() + ", " + p->m_Strasse.Str() + " " + p->m_Hausnummer.Str();
        m_Set.Unget(p);
        return 0;
    }

    int Gesamtflaeche(int i, PtDate& stichtag, double& flaeche) override {
        flaeche = 0;
        ERBSNKBBW2* p = nullptr;
        if (const int rc = m_Set.Get(p, i); rc != 0) return rc;
        if (!p) return 0;  // a plot marked for deletion
        PlotBewerten(*p, stichtag);
        // A land part the plot could not read is missing from its area.
        const bool gelesen = p->m_Lesefehler.ok();
        flaeche = p->m_GrundstuecksflaecheGesamt;
        m_Set.Unget(p);
        return gelesen ? 0 : kMapSetLesefehler;
    }

private:
    ERBSNKBBW2QSet& m_Set;
};

// The dwellings of every plot the view gives, summed into `summe`: 0, or the code of the plot
// (or its land part) that could not be read; the sums then must not be used. The reduction for
// a close connection comes from the law data; a missing figure is named in `fehlend`.
// A slot with a share of a plot's value whose connection is not answered is named in `offen`.
int WohnteileLesen(ERBSNKBBW202009Grundstuecke& plots, PtDate& stichtag, lafo::Wohnteile& summe, std::string& fehlend,
                   std::vector<std::string>& offen) {
    static const char* const kSeite[2] = {"Betriebswohnungen", "Wohnteil"};
    for (int i = 0;; ++i) {
        lafo::WohnungEingabe e;
        const int rc = plots.Lesen(i, e.plot);
        if (rc == kMapSetEnde) return 0;
        if (rc == 1) continue;  // a plot marked for deletion
        if (rc != 0) return rc;
        for (int s = 0; s < 2; ++s)
            if (e.plot.verbindungOffen[s] && e.plot.nenner[s] != 0 && e.plot.zaehler[s] != 0 && e.plot.wert != 0)
                offen.push_back(std::string("\"Enger räumlicher Zusammenhang mit dem Betrieb\" des Grundstücks ") + e.plot.lage +
                                " (Einlageblatt land- und forstw. Grundbesitzwert, Seite \"" + kSeite[s] +
                                "\"; § 167 Abs. 2 und 3 BewG); ohne Antwort ist der Teil ohne Begrenzung auf das Fünffache der bebauten "
                                "Fläche und ohne Ermäßigung um 15 % bewertet");
        // The plot's whole land area is read only where the cap can apply.
        if (e.plot.verbindung[0] || e.plot.verbindung[1]) {
            if (const int frc = plots.Gesamtflaeche(i, stichtag, e.gesamtflaeche); frc != 0) return frc;
        }
        const law::TableValue abschlag = law::Gesetzesanteil(law::Groesse::BewGAbschlagRaeumlicheVerbindung, law::kBewertungsregeln2009);
        if (!abschlag.found && fehlend.empty()) fehlend = abschlag.missing;
        e.abschlag = abschlag.value;
        summe.Hinzu(lafo::Wohnung(e));
    }
}

}  // namespace

unsigned short ERBSNKBBW202009::Berechnen(PtDate& stichtag) {
    // The print path: the record's values only. The estate item keeps what the last store path
    // handed on (with the shares of the form version), so printing never changes the heirs' shares.
    return BerechnenIntern(stichtag, false, false);
}

unsigned short ERBSNKBBW202009::Berechnen(PtDate& stichtag, bool anteile) { return BerechnenIntern(stichtag, anteile, true); }

unsigned short ERBSNKBBW202009::BerechnenIntern(PtDate& stichtag, bool anteile, bool weitergeben) {
    // Stored results as they were: a valuation that cannot finish leaves them so.
    const double vorher[8] = {m_GrundbesitzwertBetriebsteil, m_GrundbesitzwertWohnteil, m_GrundbesitzwertBetriebswhg,
                              m_GrundbesitzwertAbschlag,     m_GrundbesitzwertP13c,     m_BetriebswohnungVerbindlichkeiten,
                              m_WohnteilVerbindlichkeiten,   m_Grundbesitzwert};
    const lafo::Hof2009Ergebnis ergebnisVorher = m_Ergebnis;
    m_FehlendeDaten.clear();
    m_OffeneFragen.clear();

    // 1. Reset. The areas are made current first: the farm part reads them.
    m_GrundbesitzwertBetriebsteil = m_GrundbesitzwertWohnteil = m_GrundbesitzwertBetriebswhg = 0;
    m_GrundbesitzwertAbschlag = m_GrundbesitzwertP13c = 0;
    m_BetriebswohnungVerbindlichkeiten = m_WohnteilVerbindlichkeiten = 0;
    m_Ergebnis = {};
    m_Ergebnis.vieheinheiten = m_VieheinheitenSumme;
    BerechnenFlaechen();

    // 2. Farm part.
    namespace B = gespeichert::ArtDesBetriebs;
    // A method not chosen, or a damaged word, values no farm part: the form names it.
    if (wahl::Ist(m_ArtDesBetriebs, B::Regelverfahren) || wahl::Ist(m_ArtDesBetriebs, B::Regelverfahren2))
        BerechnenBetriebsteil();
    else if (wahl::Ist(m_ArtDesBetriebs, B::VereinfachtesVerfahren) || wahl::Ist(m_ArtDesBetriebs, B::VereinfachtOhneBeguenstigung))
        VereinfachtesBewertungsverfahren();

    // 3. Dwellings on the linked plots (§ 167 BewG).
    VerknuepfteGrundstuecke eigene(m_objSetERBSNKBBW2);
    ERBSNKBBW202009Grundstuecke& plots = m_pGrundstuecke ? *m_pGrundstuecke : eigene;
    lafo::Wohnteile wohnteile;
    const int fehler = WohnteileLesen(plots, stichtag, wohnteile, m_FehlendeDaten, m_OffeneFragen);
    // A value typed by hand is the user's valuation: the splits' answers decide nothing then.
    if (m_GrundbesitzwertManuell != 0) m_OffeneFragen.clear();
    m_GrundbesitzwertBetriebswhg = wohnteile.betriebswohnungen;
    m_GrundbesitzwertWohnteil = wohnteile.wohnteil;
    m_GrundbesitzwertAbschlag = wohnteile.abschlag;
    m_GrundbesitzwertP13c = wohnteile.p13c;
    m_BetriebswohnungVerbindlichkeiten = wohnteile.schuldenBetriebswohnungen;
    m_WohnteilVerbindlichkeiten = wohnteile.schuldenWohnteil;

    // 4. Property value (§ 168 Abs. 1 BewG); a value entered by hand replaces it.
    m_Grundbesitzwert = lafo::Grundbesitzwert(wohnteile, m_GrundbesitzwertBetriebsteil, m_GrundbesitzwertManuell);
    m_Ergebnis.wohnteile = wohnteile;
    m_Ergebnis.manuell = m_GrundbesitzwertManuell;
    m_Ergebnis.grundbesitzwert = m_Grundbesitzwert;

    const double* nachher[8] = {&m_GrundbesitzwertBetriebsteil, &m_GrundbesitzwertWohnteil, &m_GrundbesitzwertBetriebswhg,
                                &m_GrundbesitzwertAbschlag,     &m_GrundbesitzwertP13c,     &m_BetriebswohnungVerbindlichkeiten,
                                &m_WohnteilVerbindlichkeiten,   &m_Grundbesitzwert};
    bool endlich = true;
    for (const double* v : nachher) endlich = endlich && std::isfinite(*v);
    if (fehler != 0 || !endlich) {
        double* ziel[8] = {&m_GrundbesitzwertBetriebsteil, &m_GrundbesitzwertWohnteil, &m_GrundbesitzwertBetriebswhg,
                           &m_GrundbesitzwertAbschlag,     &m_GrundbesitzwertP13c,     &m_BetriebswohnungVerbindlichkeiten,
                           &m_WohnteilVerbindlichkeiten,   &m_Grundbesitzwert};
        for (int k = 0; k < 8; ++k) *ziel[k] = vorher[k];
        m_Ergebnis = ergebnisVorher;
        m_FehlendeDaten = fehler != 0 ? "Ein verknüpftes Grundstück konnte nicht gelesen werden; der Grundbesitzwert wurde nicht ermittelt."
                                      : "Der Grundbesitzwert ist keine endliche Zahl; er wurde nicht übernommen.";
        return 1;
    }

    // 5.-6. Estate item and quota of the single assets (§ 13b ErbStG), before any share.
    m_QuoteVerwverm = 0;
    ERBVermoegensgegenstand* item = nullptr;
    if (m_odERBVermoegensgegenstand.GetReferenz(item) != 0) {
        m_FehlendeDaten = "Der Vermögensgegenstand des Betriebs konnte nicht gelesen werden (" +
                          m_odERBVermoegensgegenstand.GetReadError().message + "); der Grundbesitzwert wurde nicht übernommen.";
        return 1;
    }
    if (!item) return 1;
    m_QuoteVerwverm = lafo::QuoteEinzelwirtschaftsgueter(m_P13abGemeinerWertEinzelwirtschaftsgueter, m_GrundbesitzwertBeguenstigt,
                                                         m_GrundbesitzwertBetriebsteil, m_Grundbesitzwert);
    // A value that lacks a published figure is not handed on; the item keeps its value.
    if (!weitergeben || !m_FehlendeDaten.empty()) {
        m_odERBVermoegensgegenstand.Unget(item);
        return 1;
    }
    double wert = m_Grundbesitzwert;

    // 7. Shares: the declaration head's, then the owner's (not rounded).
    if (anteile) {
        if (m_objERBSNKBBW1.GetObject())
            wert = lafo::AnteilWert(wert, {m_objERBSNKBBW1.m_Zaehler, m_objERBSNKBBW1.m_Nenner, m_objERBSNKBBW1.m_AnteilProzent});
        wert = lafo::AnteilWert(wert, {m_InhaberZaehler, m_InhaberNenner, m_InhaberBeteiligungvH});
    }

    // 8. The heirs' shares follow the item.
    const benvar::Status st = erbvg::WertSetzen(*item, wert, m_pVerteilungsLauf);
    if (!st.ok()) m_FehlendeDaten = st.message;
    m_odERBVermoegensgegenstand.Unget(item);
    return 1;
}
