// Land part of a plot: record and land value.
#include "ERBSNKGrundstueck.h"

#include <cmath>

#include "benvar/CTBetrag.h"
#include "law/ErbStBetraege.h"
#include "law/Rechtsperiode.h"

KV_DEFINE_RECORD(ERBSNKGrundstueck, 1, ERBSNKGrundstueck_LAYOUT)

namespace {

double Cent(double v) { return CTBetrag(v * 100.0).dKaufmaennischRunden(0) / 100.0; }

}  // namespace

unsigned short ERBSNKGrundstueck::Berechnen(const PtDate& stichtag) {
    // § 145 Abs. 3 BewG a.F.: before 2009 the land value is 80 % of the standard land value.
    const bool vor2009 = law::Vor(law::Periode::Recht2009, stichtag, law::LeeresDatum::NeuesRecht);
    const double flaeche = static_cast<double>(m_Grundstuecksflaeche);
    m_Fehler.clear();
    law::TableValue anteil{true, 1.0, {}};
    if (vor2009) anteil = law::Gesetzesanteil(law::Groesse::BewGBodenwertAnteil, law::Date{}, law::LeeresDatum::AltesRecht);
    if (!anteil.found) {
        m_Fehler = "Bodenwert: " + anteil.missing;
        m_BodenwertUngerundet = 0.0;
        m_Bodenwert = 0.0;
        return 1;
    }
    using gespeichert::Bodenwertermittlung;
    // A word that is none of the methods takes the standard land value unchanged, as it always
    // has; the form and the declaration's check name it as damaged and the value as provisional.
    switch (wahl::Lies(m_wKorrektur).value_or(Bodenwertermittlung::RichtwertMalFlaeche)) {
        case Bodenwertermittlung::Geschossflaechenzahl: {
            if (!m_bUmrechnungskoeff) {
                if (m_GFZBewertungsGrdst < 0 || m_GFZRichtwertGrdst < 0) {
                    m_Fehler = "Bodenwert: Die Geschossflächenzahl darf nicht negativ sein.";
                    break;
                }
                // The conversion coefficient of the valuation guidelines, from the law data.
                const law::TableValue bewertung = law::GfzUmrechnungskoeffizient(m_GFZBewertungsGrdst, law::Date{});
                const law::TableValue richtwert = law::GfzUmrechnungskoeffizient(m_GFZRichtwertGrdst, law::Date{});
                if (!bewertung.found) {
                    m_Fehler = "Bodenwert: " + bewertung.missing;
                    break;
                }
                m_UKBewertungsGrdst = bewertung.value;
                m_UKRichtwertGrdst = richtwert.value;
            }
            m_UKBewertungsGrdst = Cent(m_UKBewertungsGrdst);
            m_UKRichtwertGrdst = Cent(m_UKRichtwertGrdst);
            if (m_UKRichtwertGrdst == 0.0) {
                m_Fehler = "Bodenwert: Der Umrechnungskoeffizient des Richtwertgrundstücks ist 0.";
                break;
            }
            // The coefficients keep the two places of their published table; the converted
            // standard land value is not cut (§ 179 BewG rounds nothing).
            m_BodenwertUngerundet = flaeche * (m_Bodenrichtwert * m_UKBewertungsGrdst / m_UKRichtwertGrdst);
            break;
        }
        case Bodenwertermittlung::Grundstuecksgroesse:
            m_BodenwertUngerundet = flaeche * (m_UKGrdstGroesse * m_Bodenrichtwert);
            break;
        case Bodenwertermittlung::VonHand:
            // divided by the older-law share so that applying it gives the entered value back
            m_BodenwertUngerundet = vor2009 ? m_BodenrichtwertManuell / anteil.value : m_BodenrichtwertManuell;
            break;
        case Bodenwertermittlung::RichtwertMalFlaeche:
            m_BodenwertUngerundet = flaeche * m_Bodenrichtwert;
            break;
    }
    if (!m_Fehler.empty() || !std::isfinite(m_BodenwertUngerundet)) {
        if (m_Fehler.empty()) m_Fehler = "Bodenwert: Die Angaben ergeben keinen endlichen Wert.";
        m_BodenwertUngerundet = 0.0;
        m_Bodenwert = 0.0;
        return 1;
    }
    // Area times standard land value (§ 179 BewG, before 2009 less 20 %, § 145 Abs. 3 a.F.), not cut
    // to whole euros: only the plot value is rounded, at its end.
    m_Bodenwert = vor2009 ? m_BodenwertUngerundet * anteil.value : m_BodenwertUngerundet;
    return 1;
}
