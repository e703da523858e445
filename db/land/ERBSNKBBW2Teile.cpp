// The plot's own view of its parts: its buildings, land parts and outdoor facilities, read from
// its sets by position; each element is fetched for one question and given back at once.
#include "ERBSNKBBW2.h"
#include "ERBSNKGebaeudeTabellen.h"

namespace {

// Answers the valuation's questions about a plot's buildings, land parts and outdoor facilities
// from the plot's own sets. A question by position goes through Gebaeude, Land or Anlage into Mit,
// which fetches the element, runs a small lambda on it and gives it back, so no pointer to a
// record leaves the class. Results travel as double; counts, flags, texts and dates are cast back
// or captured by the lambda. Failures do not reach the caller as such: it gets 0 or an empty
// value, while the reason is noted on the plot, whose error and message fields must be checked
// before a total is relied on.
class EigeneSets final : public ERBSNKBBW2Teile {
public:
    explicit EigeneSets(ERBSNKBBW2& plot) : m_Plot(plot) {}

    int GebaeudeAnzahl() override { return m_Plot.m_objSetERBSNKGebaeude.GetNum(); }
    // The comparisons run from the newest law down and rely on the periods being declared in
    // ascending order. A period after Recht2009 also takes the first branch, one from Recht2007 up
    // to but not including Recht2009 the second, and the rest the last.
    void GebaeudeBerechnen(int i, const PtDate& d, law::Periode recht) override {
        Gebaeude(i, [&](ERBSNKGebaeude& g) {
            if (recht >= law::Periode::Recht2009)
                g.Berechnen2009(d);
            else if (recht >= law::Periode::Recht2007)
                g.Berechnen2007(d);
            else
                g.Berechnen(d);
            return 0;
        });
    }
    double GetAvgJahresmiete2007(int i) override {
        return Gebaeude(i, [](ERBSNKGebaeude& g) { return g.GetAvgJahresmiete2007(); });
    }
    int GetRestnutzungsdauer2009(int i, const PtDate& d) override {
        // The helper returns double for whatever is asked, so whole years go through double and
        // back. Whole numbers of this size survive that exactly; a building that cannot be fetched
        // gives 0 years.
        return static_cast<int>(Gebaeude(i, [&](ERBSNKGebaeude& g) { return static_cast<double>(g.GetRestnutzungsdauer2009(d)); }));
    }
    int GetRestnutzungsdauer2016(int i, const PtDate& d) override {
        return static_cast<int>(Gebaeude(i, [&](ERBSNKGebaeude& g) { return static_cast<double>(g.GetRestnutzungsdauer2016(d)); }));
    }
    long WohnFlaecheGesamt(int i) override {
        return static_cast<long>(Gebaeude(i, [](ERBSNKGebaeude& g) { return static_cast<double>(g.m_WohnFlaecheGesamt); }));
    }
    long NichtwohnFlaeche(int i) override {
        return static_cast<long>(Gebaeude(i, [](ERBSNKGebaeude& g) { return static_cast<double>(g.m_NichtwohnFlaeche); }));
    }
    double NichtwohnJahresmiete(int i) override {
        // The building holds a monthly rent and the valuation reckons by the year: 500 a month
        // gives 6,000. Nothing is rounded here.
        return Gebaeude(i, [](ERBSNKGebaeude& g) { return g.m_NichtwohnMonatsmiete * 12; });
    }
    bool NutzungAngegeben(int i) override {
        // The flag travels as 1.0 or 0.0, so a building that cannot be fetched reads as one whose
        // rooms do not state their use.
        return Gebaeude(i, [](ERBSNKGebaeude& g) { return g.m_NutzungAngegeben ? 1.0 : 0.0; }) != 0;
    }
    std::vector<std::string> RaeumeOhneNutzungsangabe(int i) override {
        std::vector<std::string> namen;
        Gebaeude(i, [&](ERBSNKGebaeude& g) {
            // Positions count from 0 but the form counts from 1: building 1, room 0 without a
            // location becomes "2.1 Wohnung/Raum". The colon is added only when there is a
            // location to follow it.
            for (const ERBSNKGebaeude::RaumOhneAngabe& r : g.m_RaeumeOhneNutzungsangabe)
                namen.push_back(std::to_string(i + 1) + "." + std::to_string(r.position + 1) + " Wohnung/Raum" +
                                (r.lage.empty() ? "" : ": " + r.lage));
            return 0.0;
        });
        return namen;
    }
    long OhneNutzungsangabeFlaeche(int i) override {
        return static_cast<long>(Gebaeude(i, [](ERBSNKGebaeude& g) { return static_cast<double>(g.m_OhneNutzungsangabeFlaeche); }));
    }
    double GetGebaeudeWert(int i, const PtDate& d) override {
        return Gebaeude(i, [&](ERBSNKGebaeude& g) { return g.GetGebaeudeWert(d); });
    }
    double GetGebaeudewertanteil(int i, const PtDate& d) override {
        return Gebaeude(i, [&](ERBSNKGebaeude& g) { return g.GetGebaeudewertanteil(d); });
    }
    double GetGebaeudeSachwert2009(int i, const PtDate& d, const double& bw, const long& bf, const PtDate& d2) override {
        return Gebaeude(i, [&](ERBSNKGebaeude& g) { return g.GetGebaeudeSachwert2009(d, bw, bf, d2); });
    }
    double GetGebaeudeSachwert2016(int i, const PtDate& d, const double& bw, const long& bf, const PtDate& d2) override {
        return Gebaeude(i, [&](ERBSNKGebaeude& g) { return g.GetGebaeudeSachwert2016(d, bw, bf, d2); });
    }
    double GetBaupreisindex(int i, const PtDate& d) override {
        return Gebaeude(i, [&](ERBSNKGebaeude& g) { return g.GetBaupreisindex(d); });
    }
    int ArtDerBebauung(int i) override {
        return static_cast<int>(Gebaeude(i, [](ERBSNKGebaeude& g) { return static_cast<double>(g.Gebaeudeart()); }));
    }
    int ArtNachRegeln(int i, bool regeln2016) override {
        // Two lists are in play: the one the type was entered in, set on the building by the
        // Gebaeude helper, and the one of the rules asked for, chosen here by regeln2016.
        return static_cast<int>(
            Gebaeude(i, [&](ERBSNKGebaeude& g) { return static_cast<double>(regeln2016 ? g.Art2016() : g.Art2009()); }));
    }
    bool ArtZugeordnet(int i, bool regeln2016) override {
        return Gebaeude(i, [&](ERBSNKGebaeude& g) { return g.ArtZugeordnet(regeln2016) ? 1.0 : 0.0; }) != 0;
    }
    std::string ArtBezeichnung(int i) override {
        std::string text;
        Gebaeude(i, [&](ERBSNKGebaeude& g) {
            const int art = g.Gebaeudeart();
            // The caption comes from the list the type was entered in, not from the rules applied,
            // because the same number may stand for different types in the two lists. The bounds
            // check matters since the stored number indexes the table directly.
            if (g.m_ErfassungsListe == 2016 && art >= 0 && art < kAnzahlGebaeudearten2016) text = kGebaeudearten2016[art].bezeichnung;
            if (g.m_ErfassungsListe != 2016 && art >= 0 && art < kAnzahlGebaeudearten2009) text = kGebaeudearten2009[art].bezeichnung;
            // Reached when the number lies outside its table or has an empty caption there. The
            // code for a damaged entry gets the building's own wording; another number is shown as
            // it is, so 250 outside the table reads "Nr. 250".
            if (text.empty()) text = art == ERBSNKGebaeude::kArtBeschaedigt ? g.GebaeudeartText(art) : "Nr. " + std::to_string(art);
            return 0.0;
        });
        return text;
    }
    double Bodenrichtwert(int i) override {
        return Gebaeude(i, [](ERBSNKGebaeude& g) { return g.m_Bodenrichtwert; });
    }
    double WertzahlManuell(int i) override {
        return Gebaeude(i, [](ERBSNKGebaeude& g) { return g.m_WertzahlManuell; });
    }
    PtDate Bezugsfertig(int i) override {
        // Stays a default-constructed date when the building cannot be fetched.
        PtDate d;
        Gebaeude(i, [&](ERBSNKGebaeude& g) {
            d = g.m_Bezugsfertig;
            return 0.0;
        });
        return d;
    }
    long BebauteFlaeche(int i) override {
        return static_cast<long>(Gebaeude(i, [](ERBSNKGebaeude& g) { return static_cast<double>(g.m_BebauteFlaeche); }));
    }
    // An unread special case leaves no entry, so an index into the result need not be the position
    // in the building's set.
    std::vector<double> SonderfallWerte(int i) override {
        std::vector<double> werte;
        Gebaeude(i, [&](ERBSNKGebaeude& g) {
            // A part that cannot be read is no part worth 0, nor the end of the list: the plot
            // notes why, and the parts after it still count.
            MapSetWalkAll<ERBSNKGebaeudeSonderfall>(g.m_objSetERBSNKGebaeudeSonderfall, m_Plot.m_Lesefehler,
                                                    [&](ERBSNKGebaeudeSonderfall& s, int) { werte.push_back(s.m_GebaeudewertBZP); });
            return 0.0;
        });
        return werte;
    }

    int GrundstueckAnzahl() override { return m_Plot.m_objSetERBSNKGrundstueck.GetNum(); }
    void GrundstueckBerechnen(int i, const PtDate& d) override {
        // The computed figures stay on the land part; Bodenwert and BodenwertUngerundet fetch it
        // again later and read them from there.
        Land(i, [&](ERBSNKGrundstueck& l) { return static_cast<double>(l.Berechnen(d)); });
    }
    double Bodenwert(int i) override {
        return Land(i, [](ERBSNKGrundstueck& l) { return l.m_Bodenwert; });
    }
    double BodenwertUngerundet(int i) override {
        return Land(i, [](ERBSNKGrundstueck& l) { return l.m_BodenwertUngerundet; });
    }
    bool BodenwertVonHand(int i) override {
        return Land(i, [](ERBSNKGrundstueck& l) {
                   return wahl::Ist(l.m_wKorrektur, gespeichert::Bodenwertermittlung::VonHand) ? 1.0 : 0.0;
               }) != 0;
    }
    long Grundstuecksflaeche(int i) override {
        return static_cast<long>(Land(i, [](ERBSNKGrundstueck& l) { return static_cast<double>(l.m_Grundstuecksflaeche); }));
    }

    int AussenanlagenAnzahl() override { return m_Plot.m_objSetERBSNKAussenAnlagen.GetNum(); }
    int AussenanlageArt(int i) override {
        // A word that is none of the kinds gives -1, which the valuation names as no kind.
        return static_cast<int>(Anlage(i, [](ERBSNKAussenAnlagen& a) { return static_cast<double>(wahl::Zahl(a.m_Art, -1)); }));
    }
    int AussenanlageBaujahr(int i) override {
        return static_cast<int>(Anlage(i, [](ERBSNKAussenAnlagen& a) { return static_cast<double>(a.m_Baujahr); }));
    }
    double AussenanlageGroesse(int i) override {
        return Anlage(i, [](ERBSNKAussenAnlagen& a) { return a.m_Groesse; });
    }
    // Asks by kind, not by position: the price comes from the table without fetching a record, so
    // this call leaves no read error on the plot.
    int AussenanlagePreis(int art, bool regeln2016) override { return static_cast<int>(AussenanlagenEinheitspreis(art, regeln2016)); }

private:
    // Fetches element i of `set`, answers `fn` over it and gives it back; 0 without element. A
    // part that cannot be read is no part worth 0: the plot notes why, and its value is not
    // handed on.
    template <class Rec, class SetT, class Fn>
    double Mit(SetT& set, int i, Fn fn) {
        Rec* r = nullptr;
        if (const int rc = set.Get(r, i); rc != 0) {
            // Running past the end of the set is an ordinary answer of 0 and leaves no error. Of
            // several real failures the first is kept: if parts 2 and 5 fail, the plot reports
            // part 2.
            if (rc != kMapSetEnde && m_Plot.m_Lesefehler.ok()) m_Plot.m_Lesefehler = set.ReadErrorFor(rc);
            return 0;
        }
        if (!r) return 0;
        const double v = fn(*r);
        set.Unget(r);
        return v;
    }
    // Adds to Mit what buildings alone need: the entry list is set before the question is
    // answered, and messages raised while answering are carried over to the plot. If the fetch
    // fails, none of this runs and only the read error from Mit remains.
    template <class Fn>
    double Gebaeude(int i, Fn fn) {
        return Mit<ERBSNKGebaeude>(m_Plot.m_objSetERBSNKGebaeude, i, [&](ERBSNKGebaeude& g) {
            // The building's numbers belong to the list of the plot's form.
            g.m_ErfassungsListe = m_Plot.ErfassungsListe();
            // The counters are taken before the question so that only messages raised by this
            // answer are passed on. Comparing counts rather than texts also catches a message that
            // repeats the wording of an earlier one.
            const unsigned fehlt = g.m_FehltMeldung.anzahl, ungueltig = g.m_UngueltigMeldung.anzahl, lese = g.m_nLesefehler;
            // The cast lets a lambda return an int, as the one in GebaeudeBerechnen does.
            const double v = static_cast<double>(fn(g));
            // A room of the building that could not be read: the plot's value rests on its rent.
            if (g.m_nLesefehler != lese && m_Plot.m_Lesefehler.ok()) m_Plot.m_Lesefehler = g.m_Lesefehler;
            // A gap the building met in this answer is one of the plot's value too: the
            // building then counts nothing, or another year's figure.
            if (g.m_FehltMeldung.anzahl != fehlt && m_Plot.m_FehlenderTabellenwert.empty())
                m_Plot.m_FehlenderTabellenwert = g.m_FehltMeldung.text;
            // As with the other notes, the first text stays: a later building with invalid data
            // does not overwrite it.
            if (g.m_UngueltigMeldung.anzahl != ungueltig && m_Plot.m_UngueltigeGebaeudeangabe.empty())
                m_Plot.m_UngueltigeGebaeudeangabe = g.m_UngueltigMeldung.text;
            return v;
        });
    }
    template <class Fn>
    double Land(int i, Fn fn) {
        return Mit<ERBSNKGrundstueck>(m_Plot.m_objSetERBSNKGrundstueck, i, fn);
    }
    template <class Fn>
    double Anlage(int i, Fn fn) {
        return Mit<ERBSNKAussenAnlagen>(m_Plot.m_objSetERBSNKAussenAnlagen, i, fn);
    }

    // Not const, because answering fetches from the plot's sets and writes its error and message
    // fields.
    ERBSNKBBW2& m_Plot;
};

}  // namespace

// A view set in m_pTeile takes precedence over the plot's own sets. Otherwise the own view is
// built on first use, kept by the plot and reused. It holds a reference to this very plot, so it
// must not be handed over to another plot object or used after this one is gone.
ERBSNKBBW2Teile& ERBSNKBBW2::Teile() {
    if (m_pTeile) return *m_pTeile;
    if (!m_pEigeneTeile) m_pEigeneTeile = std::make_unique<EigeneSets>(*this);
    return *m_pEigeneTeile;
}
