// The counts and values page 2 of the main gift return carries from the annexes, computed once
// for the page that shows them and the store that writes them.
#include "PalvornSt1Folgewerte.h"

#include "SchenkSt1.h"
#include "SchenkStErklAlternative.h"

namespace {
// The members of each carried value.
const St1FolgeZiele<SchenkSt1, SchenkStErklAlternative, benvar::JaNein::Paar32> kSt1FolgeZiele = {
    {&SchenkSt1::m_LaFoAnlagenAnzahl, &SchenkSt1::m_GVAnlagenAnzahl, &SchenkSt1::m_BVAnlagenAnzahl, &SchenkSt1::m_KAPAnlagenAnzahl,
     &SchenkSt1::m_KAPDrittstaatenAnlagenAnzahl},
    {&SchenkStErklAlternative::m_LaFoWert, &SchenkStErklAlternative::m_GVWert, &SchenkStErklAlternative::m_BVWert,
     &SchenkStErklAlternative::m_KapWert, &SchenkStErklAlternative::m_KapWertDrittstaaten},
    {&SchenkStErklAlternative::m_LaFoInland, &SchenkStErklAlternative::m_GVInland, &SchenkStErklAlternative::m_BVInland}};
}  // namespace

const St1FolgeZiele<SchenkSt1, SchenkStErklAlternative, benvar::JaNein::Paar32>& PalvornSt1FolgeZiele() { return kSt1FolgeZiele; }

St1Folgewerte PalvornBerechneFolgewerte(SchenkSt1& st1, SchenkStErklAlternative& alt, SnkSt1Layout layout) {
    const bool neu = layout == SnkSt1Layout::Layout2012, r2009 = palvorn::Recht2009(&alt);
    // Farms: the 2009 records always, the older ones in the older layouts (where they can still
    // be recorded).
    const St1Gezaehlt n{static_cast<double>(alt.m_objSetERBSNKBBW202009.GetNum() + (neu ? 0 : alt.m_objSetERBSNKBBW20.GetNum())),
                        static_cast<double>(alt.m_objSetERBSNKBBW2.GetNum()),
                        static_cast<double>(r2009 ? alt.m_BVInlandAnzahl : alt.m_objSetERBSNKSt12.GetNum()),
                        static_cast<double>(r2009 ? alt.m_KAPAnteilAnzahl : alt.m_objSetERBSNKSt18.GetNum())};
    return St1BerechneFolgewerte(st1, alt, n, true, kSt1FolgeZiele);
}

void PalvornSchreibeFolgewerte(SchenkSt1& st1, SchenkStErklAlternative& alt, SnkSt1Layout layout) {
    St1SchreibeFolgewerte(PalvornBerechneFolgewerte(st1, alt, layout), layout == SnkSt1Layout::Layout2012, st1, alt, kSt1FolgeZiele);
}
