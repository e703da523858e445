// The counts and values page 2 of the main return carries from the annexes, computed once for
// the page that shows them and the store that writes them.
#include "QuemSt1Folgewerte.h"

#include "ERBSt1.h"
#include "ERBStErklAlternative.h"

int QuemZaehleLaFoInland(ERBStErklAlternative& alt, St1Layout layout) {
    const int n = alt.m_objSetERBSNKBBW202009.GetNum();
    return layout == St1Layout::Layout2012 ? n : n + alt.m_objSetERBBBW20.GetNum();
}

namespace {
// The members of each carried value.
const St1FolgeZiele<ERBSt1, ERBStErklAlternative, benvar::JaNein::Paar32> kSt1FolgeZiele = {
    {&ERBSt1::m_LaFoInlandAnzahl, &ERBSt1::m_GVInlandAnzahl, &ERBSt1::m_BVInlandAnzahl, &ERBSt1::m_KAPAnteilAnzahl,
     &ERBSt1::m_KAPAnteilDrittstaatenAnzahl},
    {&ERBStErklAlternative::m_LaFoWertInlandManuell, &ERBStErklAlternative::m_GVWertInlandManuell,
     &ERBStErklAlternative::m_BVWertInlandManuell, &ERBStErklAlternative::m_KapAnteilwertManuell,
     &ERBStErklAlternative::m_KapAnteilwertDrittstaatenManuell},
    {&ERBStErklAlternative::m_LaFoInland, &ERBStErklAlternative::m_GVInland, &ERBStErklAlternative::m_BVInland}};
}  // namespace

const St1FolgeZiele<ERBSt1, ERBStErklAlternative, benvar::JaNein::Paar32>& QuemSt1FolgeZiele() { return kSt1FolgeZiele; }

St1Folgewerte QuemBerechneFolgewerte(ERBSt1& st1, ERBStErklAlternative& alt, St1Layout layout) {
    const bool r2009 = quem::Recht2009(&alt);
    const St1Gezaehlt n{static_cast<double>(QuemZaehleLaFoInland(alt, layout)), static_cast<double>(alt.m_objSetERBBBW2.GetNum()),
                        static_cast<double>(r2009 ? alt.m_BVInlandEUAnzahl : alt.m_objSetERBSt12.GetNum()),
                        static_cast<double>(r2009 ? alt.m_KAPAnteilInlandEUAnzahl : alt.m_objSetERBSt18.GetNum())};
    // A value typed by hand stands, except on the 2012 form, which takes the annexes' values only.
    return St1BerechneFolgewerte(st1, alt, n, layout != St1Layout::Layout2012, kSt1FolgeZiele);
}

void QuemSchreibeFolgewerte(ERBSt1& st1, ERBStErklAlternative& alt, St1Layout layout) {
    St1SchreibeFolgewerte(QuemBerechneFolgewerte(st1, alt, layout), layout == St1Layout::Layout2012, st1, alt, kSt1FolgeZiele);
}
