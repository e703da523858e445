// The rows of the family-home and let-property annexes that both modules' forms bind alike. The
// areas are square metres: shown without decimals when whole ("150"), as typed otherwise.
#include "Familienheim.h"

#include "ERBSNKBBW2.h"
#include "ERBSNKErwerber.h"

namespace familienheim {
namespace {
using anlage::Art;
// Each row ties a kind of value, an item id and a record member; the page exchange passes the same
// table when showing and when saving.
const std::vector<anlage::Zeile<ERBSNKBBW2>> kFamilienheimFlaechen = {
    {Art::Anzahl, kWohnflaeche, &ERBSNKBBW2::m_P13cWohnFlaeche},
    {Art::Anzahl, kWohnflaecheSelbstGenutzt, &ERBSNKBBW2::m_WohnflaecheSelbstGenutzt},
};
// The first reason has id 23316 while the others run from 23307 to 23309, so the ids cannot be
// counted up from the first.
const std::vector<anlage::Zeile<ERBSNKBBW2>> kFamilienheimGruende = {
    {Art::Text, kHinderung1, &ERBSNKBBW2::m_SelbstNutzung},
    {Art::Text, kHinderung2, &ERBSNKBBW2::m_SelbstNutzung2},
    {Art::Text, kHinderung3, &ERBSNKBBW2::m_SelbstNutzung3},
    {Art::Text, kHinderung4, &ERBSNKBBW2::m_SelbstNutzung4},
};
const std::vector<anlage::Zeile<ERBSNKErwerber>> kFamilienheimNutzung = {
    {Art::Anzahl, kWohnflaecheJetzt, &ERBSNKErwerber::m_P13_1_WohnflaecheJetztSelbstGenutzt},
    {Art::Datum, kSelbstGenutztDatum, &ERBSNKErwerber::m_P13_1_SelbstGenutztDatum},
};
}  // namespace

// Codes 0 and 12 pass either way, 1 and 2 only on death: (1, true) gives true, (1, false) gives
// false, and so does any other code.
bool DarfBeantragen(int v, bool vonTodesWegen) { return v == 0 || v == 12 || (vonTodesWegen && (v == 1 || v == 2)); }

// The tables are built during static initialization, so no other file's static initializer may
// rely on them being filled.
const std::vector<anlage::Zeile<ERBSNKBBW2>>& FlaechenZeilen() { return kFamilienheimFlaechen; }
const std::vector<anlage::Zeile<ERBSNKBBW2>>& HinderungZeilen() { return kFamilienheimGruende; }
const std::vector<anlage::Zeile<ERBSNKErwerber>>& ErwerberZeilen() { return kFamilienheimNutzung; }

}  // namespace familienheim

namespace vermietet {
namespace {
// Item 22391 also stands in the family home's table, bound there to m_WohnflaecheSelbstGenutzt;
// exchanging the wrong table would store the let area as own use.
const std::vector<anlage::Zeile<ERBSNKBBW2>> kVermietetFlaechen = {
    {anlage::Art::Anzahl, kWohnflaeche, &ERBSNKBBW2::m_P13cWohnFlaeche},
    {anlage::Art::Anzahl, kWohnflaecheVermietet, &ERBSNKBBW2::m_WohnflaecheVermietet},
};
const std::vector<anlage::Zeile<ERBSNKErwerber>> kVermietetSchulden = {
    {anlage::Art::Text, kSchuldenArt, &ERBSNKErwerber::m_P13cSchuldenArt},
    {anlage::Art::Betrag, kSchulden, &ERBSNKErwerber::m_P13cSchulden},
};
}  // namespace

const std::vector<anlage::Zeile<ERBSNKBBW2>>& FlaechenZeilen() { return kVermietetFlaechen; }
const std::vector<anlage::Zeile<ERBSNKErwerber>>& ErwerberZeilen() { return kVermietetSchulden; }

}  // namespace vermietet
