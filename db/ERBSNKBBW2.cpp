// Plot-of-land record: construction with the defaults of a new plot, the reset of the valuation
// results, the derivation of the kind of built-up plot, and its companion sets.
#include "ERBSNKBBW2.h"

KV_DEFINE_LAYOUT(ERBSNKBBW2, 1, ERBSNKBBW2_LAYOUT)
KV_DEFINE_COMPANIONS(ERBSNKBBW2)
// In the layout registry: the business-asset statement refers to plots, and the generic layout
// tests make one through the registry.
static const int kv_registered_ERBSNKBBW2 = ::kordavel::RegisterLayout(
    {"ERBSNKBBW2", 1, &ERBSNKBBW2::Layout, [](PtBase* db) -> MapBase* { return new ERBSNKBBW2(db); },
     [](StFormularDimension* o) -> MapBase* { return new ERBSNKBBW2(o, 1); }});

ERBSNKBBW2::ERBSNKBBW2(PtBase* db) : FormularDimensionMapBase(new StFormularVerweisDimension(db), 0) { Init(); }

ERBSNKBBW2::ERBSNKBBW2(StFormularDimension* object, int n) : FormularDimensionMapBase(object, n) { Init(); }

ERBSNKBBW2::~ERBSNKBBW2() {
    StDataExchange c(0, StDataExchange::ActionRelease);
    MapDataExchange(&c);
}

void ERBSNKBBW2::initMembers() {
    m_ArtDesGrundstuecks = 1;
    m_ArtDerBewertung = 1;
    m_LageDesGrundstuecks = 1;
    m_Zaehler = 1;
    m_Nenner = 1;
}

void ERBSNKBBW2::Init() {
    StDataExchange c(0, StDataExchange::ActionAttach);
    MapDataExchange(&c);
    if (IsNew()) {
        initMembers();
        // A new plot starts with one stored building once buildings are part of the plot.
        if (!m_pobjERBSNKBBW1) {
            if (PtBase* db = GetDatabase()) m_pobjERBSNKBBW1 = new ERBSNKBBW1(db);  // stored with the plot
        }
    }
    ResetErgebnisse();
    LeiteGrundstuecksartAb();
}

void ERBSNKBBW2::ResetErgebnisse() {
    // m_Gebaeudeanteil, m_Bodenwertverzinsung, the two capitalisation rates and the
    // management-cost percent keep the values of the last valuation.
    m_ZuschlagProzent = 20.0;
    m_BodenwertGesamt = m_Berechnungswert1 = m_Berechnungswert2 = m_Berechnungswert3 = 0;
    m_Berechnungswert4 = m_Berechnungswert5 = 0;
    m_GebaeudewertSonderfall = m_BodenrichtwertGebaeude = m_GebaeudewertanteilGesamt = 0;
    m_JahresmieteGesamt = m_Vervielfaeltiger = m_BodenwertanteilErbbaurecht = 0;
    m_GebaeudewertanteilEnde = m_BodenrichtwertMax = m_VervielfaeltigerErbbaurecht = 0;
    m_Aussenanlagenwert = m_WertzahlCalc = 0;
    m_BebauteFlaecheGesamt = m_GrundstuecksflaecheGesamt = m_Restnutzungsdauer = 0;
}

// A built-up plot (kind 16) without a kind of built-up plot takes the kind of its first building
// (1 to 4), else the one its ownership implies: sole ownership of a dwelling (16) is a
// condominium (3), partial ownership (32) stays 32.
void ERBSNKBBW2::LeiteGrundstuecksartAb() {
    m_bGrundstuecksartAbgeleitet = false;
    if (m_Grundstuecksart != 0 || m_ArtDesGrundstuecks != 16) return;
    // The first building's kind (1 to 4) is taken here once buildings are part of the plot.
    if (m_Grundstuecksart == 0) {
        if (m_Eigentum == 16)
            m_Grundstuecksart = 3;
        else if (m_Eigentum == 32)
            m_Grundstuecksart = 32;
    }
    m_bGrundstuecksartAbgeleitet = true;
}

int ERBSNKBBW2::StoreMap(int withChildren, int noStoreList) {
    // The second and later buildings follow a derived kind of built-up plot here, once buildings
    // are part of the plot; the derivation is then done.
    const int r = FormularDimensionMapBase::StoreMap(withChildren, noStoreList);
    if (r == 0) m_bGrundstuecksartAbgeleitet = false;
    return r;
}
