// The rows of the family-home annex that both modules' forms bind alike.
#include "Familienheim.h"

#include "ERBSNKBBW2.h"
#include "ERBSNKErwerber.h"

namespace familienheim {

const std::vector<anlage::Zeile<ERBSNKBBW2>>& FlaechenZeilen() {
    using G = ERBSNKBBW2;
    static const std::vector<anlage::Zeile<G>> zeilen = {
        {anlage::Art::Betrag, kWohnflaeche, &G::m_P13cWohnFlaeche},
        {anlage::Art::Betrag, kWohnflaecheSelbstGenutzt, &G::m_WohnflaecheSelbstGenutzt},
    };
    return zeilen;
}

const std::vector<anlage::Zeile<ERBSNKBBW2>>& HinderungZeilen() {
    using G = ERBSNKBBW2;
    static const std::vector<anlage::Zeile<G>> zeilen = {
        {anlage::Art::Text, kHinderung1, &G::m_SelbstNutzung},
        {anlage::Art::Text, kHinderung2, &G::m_SelbstNutzung2},
        {anlage::Art::Text, kHinderung3, &G::m_SelbstNutzung3},
        {anlage::Art::Text, kHinderung4, &G::m_SelbstNutzung4},
    };
    return zeilen;
}

const std::vector<anlage::Zeile<ERBSNKErwerber>>& ErwerberZeilen() {
    using E = ERBSNKErwerber;
    static const std::vector<anlage::Zeile<E>> zeilen = {
        {anlage::Art::Betrag, kWohnflaecheJetzt, &E::m_P13_1_WohnflaecheJetztSelbstGenutzt},
        {anlage::Art::Datum, kSelbstGenutztDatum, &E::m_P13_1_SelbstGenutztDatum},
    };
    return zeilen;
}

}  // namespace familienheim
