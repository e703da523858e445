// Land part of a plot: record and land value.
#include "ERBSNKGrundstueck.h"

#include <cmath>

#include "benvar/CTBetrag.h"
#include "law/Rechtsperiode.h"

KV_DEFINE_RECORD(ERBSNKGrundstueck, 1, ERBSNKGrundstueck_LAYOUT)

namespace {

// Umrechnungskoeffizient for a floor-area ratio (GFZ), as the valuation guidelines give it.
double Koeffizient(double gfz) { return 0.6 * std::sqrt(gfz) + 0.2 * gfz + 0.2; }

double Cent(double v) { return CTBetrag(v * 100.0).dKaufmaennischRunden(0) / 100.0; }

}  // namespace

unsigned short ERBSNKGrundstueck::Berechnen(const PtDate& stichtag) {
    // § 145 Abs. 3 BewG a.F.: before 2009 the land value is 80 % of the standard land value.
    const bool vor2009 = law::Vor(law::Periode::Recht2009, stichtag, law::LeeresDatum::NeuesRecht);
    const double flaeche = static_cast<double>(m_Grundstuecksflaeche);
    m_Fehler.clear();
    switch (m_wKorrektur) {
        case kKorrekturGFZ: {
            if (!m_bUmrechnungskoeff) {
                if (m_GFZBewertungsGrdst < 0 || m_GFZRichtwertGrdst < 0) {
                    m_Fehler = "Bodenwert: Die Geschossflächenzahl darf nicht negativ sein.";
                    break;
                }
                m_UKBewertungsGrdst = Koeffizient(m_GFZBewertungsGrdst);
                m_UKRichtwertGrdst = Koeffizient(m_GFZRichtwertGrdst);
            }
            m_UKBewertungsGrdst = Cent(m_UKBewertungsGrdst);
            m_UKRichtwertGrdst = Cent(m_UKRichtwertGrdst);
            if (m_UKRichtwertGrdst == 0.0) {
                m_Fehler = "Bodenwert: Der Umrechnungskoeffizient des Richtwertgrundstücks ist 0.";
                break;
            }
            const double umgerechnet = CTBetrag(m_Bodenrichtwert * m_UKBewertungsGrdst / m_UKRichtwertGrdst * 100.0).dAbRunden(0) / 100.0;
            m_BodenwertUngerundet = flaeche * umgerechnet;
            break;
        }
        case kKorrekturGroesse:
            m_BodenwertUngerundet = flaeche * (m_UKGrdstGroesse * m_Bodenrichtwert);
            break;
        case kKorrekturManuell:
            // divided by 0.8 so that the older-law factor gives the entered value back
            m_BodenwertUngerundet = vor2009 ? m_BodenrichtwertManuell / 0.8 : m_BodenrichtwertManuell;
            break;
        default:
            m_BodenwertUngerundet = flaeche * m_Bodenrichtwert;
            break;
    }
    if (!m_Fehler.empty() || !std::isfinite(m_BodenwertUngerundet)) {
        if (m_Fehler.empty()) m_Fehler = "Bodenwert: Die Angaben ergeben keinen endlichen Wert.";
        m_BodenwertUngerundet = 0.0;
        m_Bodenwert = 0.0;
        return 1;
    }
    m_Bodenwert = CTBetrag(vor2009 ? m_BodenwertUngerundet * 0.8 : m_BodenwertUngerundet).dAbRunden(0);
    return 1;
}
