// The plot's own view of its parts. Buildings, land parts and outdoor facilities are read from
// the plot's sets once those record classes belong to the library; until then a plot owns none,
// and the valuation sees a plot of no buildings, no land parts and no facilities.
#include "ERBSNKBBW2.h"

namespace {

class EigeneSets final : public ERBSNKBBW2Teile {
public:
    explicit EigeneSets(ERBSNKBBW2& plot) : m_Plot(plot) {}

    int GebaeudeAnzahl() override { return 0; }
    void GebaeudeBerechnen(int, const PtDate&, Recht) override {}
    double GetAvgJahresmiete2007(int) override { return 0; }
    int GetRestnutzungsdauer2009(int, const PtDate&) override { return 0; }
    int GetRestnutzungsdauer2016(int, const PtDate&) override { return 0; }
    long WohnFlaecheGesamt(int) override { return 0; }
    double GetGebaeudeWert(int, const PtDate&) override { return 0; }
    double GetGebaeudewertanteil(int, const PtDate&) override { return 0; }
    double GetGebaeudeSachwert2009(int, const PtDate&, const double&, const long&, const PtDate&) override { return 0; }
    double GetGebaeudeSachwert2016(int, const PtDate&, const double&, const long&) override { return 0; }
    double GetBaupreisindex(int, const PtDate&) override { return 0; }
    int ArtDerBebauung(int) override { return 0; }
    double Bodenrichtwert(int) override { return 0; }
    double WertzahlManuell(int) override { return 0; }
    PtDate Bezugsfertig(int) override { return {}; }
    long BebauteFlaeche(int) override { return 0; }
    std::vector<double> SonderfallWerte(int) override { return {}; }

    int GrundstueckAnzahl() override { return 0; }
    void GrundstueckBerechnen(int, const PtDate&) override {}
    double Bodenwert(int) override { return 0; }
    double BodenwertUngerundet(int) override { return 0; }
    int Korrektur(int) override { return 0; }
    long Grundstuecksflaeche(int) override { return 0; }

    int AussenanlagenAnzahl() override { return 0; }
    int AussenanlageArt(int) override { return 0; }
    int AussenanlageBaujahr(int) override { return 0; }
    double AussenanlageGroesse(int) override { return 0; }
    int AussenanlagePreis(int, bool) override { return 0; }

private:
    [[maybe_unused]] ERBSNKBBW2& m_Plot;
};

}  // namespace

ERBSNKBBW2Teile& ERBSNKBBW2::Teile() {
    if (m_pTeile) return *m_pTeile;
    if (!m_pEigeneTeile) m_pEigeneTeile = std::make_unique<EigeneSets>(*this);
    return *m_pEigeneTeile;
}
