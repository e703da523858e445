// Values no entry can hold end the run without a result, as an unreadable record does: an amount
// outside the amount range or no finite number, a date that is no calendar date, a negative
// quota. Such values come from older versions, tools or damage; computed with, they gave taxes
// of zero or beyond the amount range, or negative shares.
#include <cmath>
#include <cstdio>
#include <string>

#include "Fruehstufen.h"
#include "QuemCalcLauf.h"
#include "benvar/CTBetrag.h"
#include "dervint/Format.h"
#include "engine/Record.h"
#include "tolvane/MapBase.h"
#include "tolvane/StObjects.h"

namespace {

// The record class and member a value belongs to, where a record over the object is in memory.
quemcalc::UngueltigerWertEingabe Eingabe(PtBase& db, const StUngueltigesObjekt& u) {
    quemcalc::UngueltigerWertEingabe e;
    if (const auto* o = dynamic_cast<const StFormularDimension*>(db.FindInMemory(u.oid))) {
        o->ForEachShared([&](void* m) {
            auto* map = static_cast<MapBase*>(m);
            if (!e.klasse.empty() || !map) return;
            e.klasse = map->GetMapClassName().Str();
            if (auto* named = dynamic_cast<NamedMap*>(map)) e.name = named->GetDynamicBezeichnung().Str();
        });
    }
    using K = StFormularDimension;
    using A = quemcalc::UngueltigerWertEingabe::Art;
    e.art = u.wert.kind == K::kBetrag ? A::Betrag : u.wert.kind == K::kProzent ? A::Prozent : A::Datum;
    const kordavel::MemberKind art = e.art == A::Betrag    ? kordavel::MemberKind::kBETRAG
                                     : e.art == A::Prozent ? kordavel::MemberKind::kPROZENT
                                                           : kordavel::MemberKind::kDATE;
    if (const kordavel::LayoutEntry* l = e.klasse.empty() ? nullptr : kordavel::FindLayout(e.klasse.c_str()))
        for (const kordavel::MemberDef& m : l->layout().members)
            if (m.kind == art && m.index == u.wert.index) e.feld = m.name;
    if (e.klasse.empty()) {
        const PtMetaClass* meta = PtMetaClass::ById(u.classId);
        e.klasse = meta ? meta->GetName() : "unbekannt";
    }
    e.oid = u.oid;
    e.index = u.wert.index;
    e.zahl = u.wert.zahl;
    e.tag = u.wert.datum.GetDay();
    e.monat = u.wert.datum.GetMonth();
    e.jahr = u.wert.datum.GetYear();
    return e;
}

}  // namespace

void CQuemCalcLauf::UngueltigerWert(const std::string& text) {
    d.m_UngueltigeWerte.push_back(text);
    d.Lesefehler(CQuemCalcDocument::kUngueltigerWert);
}

void CQuemCalcLauf::PruefeWerte() {
    PtBase* db = alt->GetDatabase();
    if (!db || !alt->GetObject()) return;
    for (const StUngueltigesObjekt& u : StUngueltigeWerte(*db, alt->GetObject()))
        UngueltigerWert(quemcalc::UngueltigerWertText(Eingabe(*db, u)));
}
