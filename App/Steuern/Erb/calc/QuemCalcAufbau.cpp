// Building a declaration in code (see QuemCalcAufbau.h).
#include "QuemCalcAufbau.h"

#include "ERBSNKWkBezuege.h"

namespace quemcalc {
namespace {
template <class Rec, class SetT>
Rec* NewElement(SetT& set) {
    MapBase* m = nullptr;
    return set.CreateNewMap(m, true, false) == 0 ? static_cast<Rec*>(m) : nullptr;
}
}  // namespace

ERBErben* NeuerErwerber(ERBStErklAlternative& alt, const char* name, const char* vorname, int zaehler, int nenner, int verwandtschaft) {
    auto* h = NewElement<ERBErben>(alt.m_objSetERBErben);
    if (!h) return nullptr;
    h->m_Name = name;
    h->m_Vorname = vorname;
    h->m_nZaehler = zaehler;
    h->m_nNenner = nenner;
    h->m_VerwandVerhaeltnis = verwandtschaft;
    return h;
}

ERBVermoegensgegenstand* NeuerGegenstand(ERBStErklAlternative& alt, const char* name, double wert) {
    auto* item = NewElement<ERBVermoegensgegenstand>(alt.m_objSetERBVermoegensgegenstand);
    if (!item) return nullptr;
    item->m_Bezeichnung = name;
    item->m_Wert = wert;
    return item;
}

ERBVermoegensgegenstand* NeueZeile(ERBStErklAlternative& alt, ERBSNKAktieSet& set, const char* name, double wert, double anteilProzent) {
    auto* zeile = NewElement<ERBSNKAktie>(set);
    ERBVermoegensgegenstand* item = NeuerGegenstand(alt, name, wert);
    if (!zeile || !item) return nullptr;
    zeile->m_Name = name;
    zeile->m_Wert = wert;
    zeile->m_Anteil = anteilProzent;
    zeile->m_odERBVermoegensgegenstand.SetReference(item);
    return item;
}

ERBVermoegensgegenstand* NeuesSt1Item(ERBStErklAlternative& alt, ERBVermoegensgegenstandQOnDemand& od, const char* name, double wert) {
    ERBVermoegensgegenstand* item = NeuerGegenstand(alt, name, wert);
    if (item) od.SetReference(item);
    return item;
}

ERBVermoegensgegenstand* NeueVerbindlichkeit(ERBStErklAlternative& alt, const char* name, double wert) {
    auto* v = NewElement<ERBSNKWkBezuege>(alt.m_objSetERBSonstVerb);
    ERBVermoegensgegenstand* item = NeuerGegenstand(alt, name, wert);
    if (!v || !item) return nullptr;
    v->m_Bezeichnung = name;
    v->m_wLaufzeit = ERBSNKWkBezuege::kImmerwaehrend;
    v->m_KapitalwertManuell = wert;
    v->m_Kapitalwert = wert;
    v->m_odERBVermoegensgegenstand.SetReference(item);
    return item;
}

void SetzeBestattungskosten(ERBStErklAlternative& alt, double kosten) {
    if (ERBSt1* st1 = alt.m_pobjERBSt1) {
        st1->m_Bestattungskosten = kosten;
        double getragen = 0;
        alt.CalcGesErbfallkosten(getragen);
        st1->Berechnen(alt.m_BetragInEuro, getragen);
    }
}

void VerteileAlle(ERBStErklAlternative& alt) {
    erbalt::ForEach<ERBVermoegensgegenstand>(alt.m_objSetERBVermoegensgegenstand, [&](ERBVermoegensgegenstand& item) {
        alt.DivideVGtoErben(&item);
        item.Calc();
    });
}

}  // namespace quemcalc
