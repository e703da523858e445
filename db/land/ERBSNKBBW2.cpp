// Plot-of-land record: construction with the defaults of a new plot, the reset of the valuation
// results, the derivation of the kind of built-up plot, and its companion sets.
#include "ERBSNKBBW2.h"

#include "ERBSNKGebaeudeTabellen.h"
#include "GespeicherteCodes.h"

KV_DEFINE_RECORD(ERBSNKBBW2, 1, ERBSNKBBW2_LAYOUT)

namespace {
// The building kinds 1 to 4 of the 2009 type table, which are kinds of built-up plot as well.
bool HatGrundstuecksart(int art) {
    return art >= gespeichert::ArtDerBebauung2009::EinUndZweifamilienhaus && art <= gespeichert::ArtDerBebauung2009::GemischtGenutzt;
}

// A building's stored type read in the list it was chosen from (`liste`, 2009 or 2016), as a type
// of the 2009 list: -1 where that list has none.
int Art2009(int gespeicherteArt, int liste) {
    return liste == 2016 ? Gebaeudeart2009Aus2016OhneUnterart(gespeicherteArt) : gespeicherteArt;
}
}  // namespace

void ERBSNKBBW2::initMembers() {
    m_ArtDesGrundstuecks.Setze(gespeichert::Grundstuecksfall::Unbebaut);
    m_ArtDerBewertung.Setze(gespeichert::ArtDerBewertung::Ertragswert);
    m_LageDesGrundstuecks.Setze(gespeichert::LageDesGrundstuecks::InlandEuEwr);
    m_Zaehler = 1;
    m_Nenner = 1;
    // The family-home annex's "nein" was once stored as 0; in a record made now 0 is no answer.
    m_nAntwortStand = antwort::kStandNullIstOffen;
    // So in its heritable building right (embedded: it is never new on its own).
    m_objERBSNKErbbaurecht.m_nAntwortStand = antwort::kStandNullIstOffen;
    // ... and in its split for a farm's dwellings.
    m_objERBSNKLaFoGebaeude.m_nAntwortStand = antwort::kStandNullIstOffen;
}

void ERBSNKBBW2::AfterExchange(StDataExchange* ctx) {
    if (ctx->m_Action != StDataExchange::ActionAttach) return;
    if (IsNew()) {
        initMembers();
        if (m_objSetERBSNKGebaeude.GetNum() < 1) {
            if (PtBase* db = GetDatabase()) {
                auto* gebaeude = new ERBSNKGebaeude(db);
                gebaeude->StoreMap(1, 0);
                m_objSetERBSNKGebaeude.Append(gebaeude);
            }
        }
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
    m_Ergebnis = {};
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
    // Only a kind not yet chosen is derived: a damaged word stays until the user picks a kind.
    if (!wahl::Ist(m_Grundstuecksart, gespeichert::Grundstuecksart::Offen) ||
        !wahl::Ist(m_ArtDesGrundstuecks, gespeichert::Grundstuecksfall::Bebaut))
        return;
    ERBSNKGebaeude* erstes = nullptr;
    const int rc = m_objSetERBSNKGebaeude.Get(erstes, 0);
    // A first building that cannot be read gives no kind: none is derived from the ownership
    // in its place, which the next store would write.
    if (rc == kMapSetLesefehler) return;
    if (rc == 0 && erstes) {
        const int art = Art2009(erstes->Gebaeudeart(), ErfassungsListe());
        if (HatGrundstuecksart(art)) m_Grundstuecksart.Setze(static_cast<gespeichert::Grundstuecksart::Code>(art));
        m_objSetERBSNKGebaeude.Unget(erstes);
    }
    if (wahl::Ist(m_Grundstuecksart, gespeichert::Grundstuecksart::Offen)) {
        if (m_Eigentum == gespeichert::Eigentum::Wohnungseigentum)
            m_Grundstuecksart.Setze(gespeichert::Grundstuecksart::Wohnungseigentum);
        else if (m_Eigentum == gespeichert::Eigentum::Teileigentum)
            m_Grundstuecksart.Setze(gespeichert::Grundstuecksart::Teileigentum);
    }
    m_bGrundstuecksartAbgeleitet = true;
}

int ERBSNKBBW2::StoreMap(int withChildren, int noStoreList, const StDataExchange* within) {
    // Conversions of a loaded plot reach the file with the plot, never by loading it.
    if (GetObject()) {
        GrundstuecksartAufGebaeude();
        SonderfaelleInErstesGebaeude();
    }
    return FormularDimensionMapBase::StoreMap(withChildren, noStoreList, within);
}

// The second and later buildings take the derived kind of built-up plot (1 to 4); with another
// kind a building of kind 1 to 4 loses it. Each is stored. The kind is a 2009 type: a building on
// the 2016 form gets the 2016 type of that meaning; where several say it (the houses), a house
// type already chosen stays, any other is left as entered rather than guessed.
void ERBSNKBBW2::GrundstuecksartAufGebaeude() {
    if (!m_bGrundstuecksartAbgeleitet) return;
    m_bGrundstuecksartAbgeleitet = false;
    const int liste = ErfassungsListe();
    const int grundstuecksart = wahl::Zahl(m_Grundstuecksart);
    for (int pos = 1;; ++pos) {
        ERBSNKGebaeude* g = nullptr;
        if (m_objSetERBSNKGebaeude.Get(g, pos) != 0 || !g) break;
        const int typ = g->Gebaeudeart();
        const int art = Art2009(typ, liste);
        // A damaged type stays as it is until the user picks one.
        if (typ == ERBSNKGebaeude::kArtBeschaedigt) {
        } else if (HatGrundstuecksart(grundstuecksart)) {
            if (liste != 2016) {
                g->SetzeGebaeudeart(grundstuecksart);
            } else if (art != grundstuecksart) {
                int unterart = 0;
                const int art2016 = Gebaeudeart2016Aus2009(grundstuecksart, 0, unterart);
                if (art2016 >= 0) g->SetzeGebaeudeart(art2016);
            }
        } else if (HatGrundstuecksart(art)) {
            g->SetzeGebaeudeart(gespeichert::ArtDerBebauung2009::Keine);
        }
        g->StoreMap(1, 0);
        m_objSetERBSNKGebaeude.Unget(g);
    }
}

// Special cases kept on the plot itself belong to its first building: each is copied there and
// removed from the plot. Without a building they stay on the plot.
void ERBSNKBBW2::SonderfaelleInErstesGebaeude() {
    PtBase* db = GetDatabase();
    while (db) {
        ERBSNKGebaeudeSonderfall* alt = nullptr;
        if (m_objSetERBSNKGebaeudeSonderfall.Get(alt, 0) != 0 || !alt) break;
        ERBSNKGebaeude* gebaeude = nullptr;
        if (m_objSetERBSNKGebaeude.Get(gebaeude, 0) != 0 || !gebaeude) {
            m_objSetERBSNKGebaeudeSonderfall.Unget(alt);
            break;
        }
        auto* neu = new ERBSNKGebaeudeSonderfall(db);
        neu->m_Lageplan = alt->m_Lageplan;
        neu->m_bEigennutzung = alt->m_bEigennutzung;
        neu->m_Gebaeudebezeichnung = alt->m_Gebaeudebezeichnung;
        neu->m_GebaeudewertAZP = alt->m_GebaeudewertAZP;
        neu->m_AnteiligeAfA = alt->m_AnteiligeAfA;
        neu->m_GebaeudewertBZP = alt->m_GebaeudewertBZP;
        neu->StoreMap(1, 0);
        gebaeude->m_objSetERBSNKGebaeudeSonderfall.Append(neu);
        gebaeude->StoreMap(1, 0);
        m_objSetERBSNKGebaeude.Unget(gebaeude);
        m_objSetERBSNKGebaeudeSonderfall.Unget(alt);
        m_objSetERBSNKGebaeudeSonderfall.Delete();  // the element fetched last: removed and deleted
    }
}
