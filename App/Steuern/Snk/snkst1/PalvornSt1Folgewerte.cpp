// The counts and values page 2 of the main gift return carries from the annexes, computed once
// for the page that shows them and the store that writes them.
#include "PalvornSt1Folgewerte.h"

#include "SchenkSt1.h"
#include "SchenkStErklAlternative.h"

St1Folgewerte PalvornBerechneFolgewerte(SchenkSt1& st1, SchenkStErklAlternative& alt, SnkSt1Layout layout) {
    const bool neu = layout == SnkSt1Layout::Layout2012, r2009 = palvorn::Recht2009(&alt);
    St1Folgewerte f;
    // Farms: the 2009 records always, the older ones in the older layouts (where they can still
    // be recorded).
    f.laFoAnzahl = Folgewert(st1.m_bManuellLaFoInlandAnzahl, st1.m_LaFoAnlagenAnzahl,
                             alt.m_objSetERBSNKBBW202009.GetNum() + (neu ? 0 : alt.m_objSetERBSNKBBW20.GetNum()));
    f.bvAnzahl =
        Folgewert(st1.m_bManuellBVInlandAnzahl, st1.m_BVAnlagenAnzahl, r2009 ? alt.m_BVInlandAnzahl : alt.m_objSetERBSNKSt12.GetNum());
    f.gvAnzahl = Folgewert(st1.m_bManuellGVInlandAnzahl, st1.m_GVAnlagenAnzahl, alt.m_objSetERBSNKBBW2.GetNum());
    f.kapAnzahl =
        Folgewert(st1.m_bManuellKAPAnteilAnzahl, st1.m_KAPAnlagenAnzahl, r2009 ? alt.m_KAPAnteilAnzahl : alt.m_objSetERBSNKSt18.GetNum());
    f.kapDrittAnzahl = alt.m_KAPAnteilDrittstaatenAnzahl;
    f.laFoWert = Folgewert(st1.m_bManuellLaFoInlandWert, alt.m_LaFoWert, alt.m_LaFoWertInland);
    f.gvWert = Folgewert(st1.m_bManuellGVInlandWert, alt.m_GVWert, alt.m_GVWertInland);
    f.bvWert = Folgewert(st1.m_bManuellBVInlandWert, alt.m_BVWert, alt.m_BVWertInland);
    f.kapWert = Folgewert(st1.m_bManuellKAPAnteilWert, alt.m_KapWert, alt.m_KapAnteilwert);
    f.kapDrittWert = alt.m_KapAnteilwertDrittstaaten;
    return f;
}

void PalvornSchreibeFolgewerte(SchenkSt1& st1, SchenkStErklAlternative& alt, SnkSt1Layout layout) {
    const St1Folgewerte f = PalvornBerechneFolgewerte(st1, alt, layout);
    st1.m_LaFoAnlagenAnzahl = f.laFoAnzahl;
    st1.m_BVAnlagenAnzahl = f.bvAnzahl;
    st1.m_GVAnlagenAnzahl = f.gvAnzahl;
    st1.m_KAPAnlagenAnzahl = f.kapAnzahl;
    st1.m_KAPDrittstaatenAnlagenAnzahl = f.kapDrittAnzahl;
    alt.m_LaFoWert = f.laFoWert;
    alt.m_GVWert = f.gvWert;
    alt.m_BVWert = f.bvWert;
    alt.m_KapWert = f.kapWert;
    alt.m_KapWertDrittstaaten = f.kapDrittWert;
    if (layout != SnkSt1Layout::Layout2012) return;
    // The 2012 form asks no question for these categories: the answer follows the count.
    alt.m_LaFoInland = f.laFoAnzahl != 0 ? 1 : 16;
    alt.m_GVInland = f.gvAnzahl != 0 ? 1 : 16;
    alt.m_BVInland = f.bvAnzahl != 0 ? 1 : 16;
}
