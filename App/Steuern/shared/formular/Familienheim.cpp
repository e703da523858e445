// The rows of the family-home annex that both modules' forms bind alike.
#include "Familienheim.h"

#include "ERBSNKBBW2.h"
#include "ERBSNKErwerber.h"

namespace familienheim {
namespace {
using G = ERBSNKBBW2;
using E = ERBSNKErwerber;
using anlage::Art;
const std::vector<anlage::Zeile<G>> kFamilienheimFlaechen = {
    {Art::Betrag, kWohnflaeche, &G::m_P13cWohnFlaeche},
    {Art::Betrag, kWohnflaecheSelbstGenutzt, &G::m_WohnflaecheSelbstGenutzt},
};
const std::vector<anlage::Zeile<G>> kFamilienheimGruende = {
    {Art::Text, kHinderung1, &G::m_SelbstNutzung},
    {Art::Text, kHinderung2, &G::m_SelbstNutzung2},
    {Art::Text, kHinderung3, &G::m_SelbstNutzung3},
    {Art::Text, kHinderung4, &G::m_SelbstNutzung4},
};
const std::vector<anlage::Zeile<E>> kFamilienheimNutzung = {
    {Art::Betrag, kWohnflaecheJetzt, &E::m_P13_1_WohnflaecheJetztSelbstGenutzt},
    {Art::Datum, kSelbstGenutztDatum, &E::m_P13_1_SelbstGenutztDatum},
};
}  // namespace

const std::vector<anlage::Zeile<ERBSNKBBW2>>& FlaechenZeilen() { return kFamilienheimFlaechen; }
const std::vector<anlage::Zeile<ERBSNKBBW2>>& HinderungZeilen() { return kFamilienheimGruende; }
const std::vector<anlage::Zeile<ERBSNKErwerber>>& ErwerberZeilen() { return kFamilienheimNutzung; }

}  // namespace familienheim
