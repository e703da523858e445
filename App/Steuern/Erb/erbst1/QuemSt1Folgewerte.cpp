// The counts and values page 2 of the main return carries from the annexes, computed once for
// the page that shows them and the store that writes them.
#include "QuemSt1Folgewerte.h"

#include "ERBSt1.h"
#include "ERBStErklAlternative.h"

int QuemZaehleLaFoInland(ERBStErklAlternative& alt, St1Layout layout) {
    const int n = alt.m_objSetERBSNKBBW202009.GetNum();
    return layout == St1Layout::Layout2012 ? n : n + alt.m_objSetERBBBW20.GetNum();
}

St1Folgewerte QuemBerechneFolgewerte(ERBSt1& st1, ERBStErklAlternative& alt, St1Layout layout) {
    const bool neu = layout == St1Layout::Layout2012, r2009 = quem::Recht2009(&alt);
    // A value typed by hand stands, except on the 2012 form, which takes the annexes' values only.
    auto wert = [neu](unsigned short manuell, double gespeichert, double berechnet) { return manuell && !neu ? gespeichert : berechnet; };
    St1Folgewerte f;
    f.laFoAnzahl = Folgewert(st1.m_bManuellLaFoInlandAnzahl, st1.m_LaFoInlandAnzahl, QuemZaehleLaFoInland(alt, layout));
    f.bvAnzahl =
        Folgewert(st1.m_bManuellBVInlandAnzahl, st1.m_BVInlandAnzahl, r2009 ? alt.m_BVInlandEUAnzahl : alt.m_objSetERBSt12.GetNum());
    f.gvAnzahl = Folgewert(st1.m_bManuellGVInlandAnzahl, st1.m_GVInlandAnzahl, alt.m_objSetERBBBW2.GetNum());
    f.kapAnzahl = Folgewert(st1.m_bManuellKAPAnteilAnzahl, st1.m_KAPAnteilAnzahl,
                            r2009 ? alt.m_KAPAnteilInlandEUAnzahl : alt.m_objSetERBSt18.GetNum());
    f.kapDrittAnzahl = alt.m_KAPAnteilDrittstaatenAnzahl;
    f.laFoWert = wert(st1.m_bManuellLaFoInlandWert, alt.m_LaFoWertInlandManuell, alt.m_LaFoWertInland);
    f.gvWert = wert(st1.m_bManuellGVInlandWert, alt.m_GVWertInlandManuell, alt.m_GVWertInland);
    f.bvWert = wert(st1.m_bManuellBVInlandWert, alt.m_BVWertInlandManuell, alt.m_BVWertInland);
    f.kapWert = wert(st1.m_bManuellKAPAnteilWert, alt.m_KapAnteilwertManuell, alt.m_KapAnteilwert);
    f.kapDrittWert = alt.m_KapAnteilwertDrittstaaten;
    return f;
}

void QuemSchreibeFolgewerte(ERBSt1& st1, ERBStErklAlternative& alt, St1Layout layout) {
    const St1Folgewerte f = QuemBerechneFolgewerte(st1, alt, layout);
    st1.m_LaFoInlandAnzahl = f.laFoAnzahl;
    st1.m_BVInlandAnzahl = f.bvAnzahl;
    st1.m_GVInlandAnzahl = f.gvAnzahl;
    st1.m_KAPAnteilAnzahl = f.kapAnzahl;
    st1.m_KAPAnteilDrittstaatenAnzahl = f.kapDrittAnzahl;
    alt.m_LaFoWertInlandManuell = f.laFoWert;
    alt.m_GVWertInlandManuell = f.gvWert;
    alt.m_BVWertInlandManuell = f.bvWert;
    alt.m_KapAnteilwertManuell = f.kapWert;
    alt.m_KapAnteilwertDrittstaatenManuell = f.kapDrittWert;
    if (layout != St1Layout::Layout2012) return;
    // The 2012 form asks no question for these categories: the answer follows the count.
    alt.m_LaFoInland = f.laFoAnzahl == 0 ? 16 : 1;
    alt.m_GVInland = f.gvAnzahl == 0 ? 16 : 1;
    alt.m_BVInland = f.bvAnzahl == 0 ? 16 : 1;
}
