// Values no entry can hold end the run without a result, as an unreadable record does: an amount
// outside the amount range or no finite number, a date that is no calendar date, a negative
// quota. Such values come from older versions, tools or damage; computed with, they gave taxes
// of zero or beyond the amount range, or negative shares.
#include <cmath>
#include <cstdio>
#include <string>

#include "QuemCalcLauf.h"
#include "benvar/CTBetrag.h"
#include "dervint/Format.h"
#include "engine/Record.h"
#include "tolvane/MapBase.h"
#include "tolvane/StObjects.h"

namespace {

// The record class and member a value belongs to, where a record over the object is in memory.
std::string Beschreibung(PtBase& db, const StUngueltigesObjekt& u) {
    std::string klasse, feld, name;
    if (const auto* o = dynamic_cast<const StFormularDimension*>(db.FindInMemory(u.oid))) {
        o->ForEachShared([&](void* m) {
            auto* map = static_cast<MapBase*>(m);
            if (!klasse.empty() || !map) return;
            klasse = map->GetMapClassName().Str();
            if (auto* named = dynamic_cast<NamedMap*>(map)) name = named->GetDynamicBezeichnung().Str();
        });
    }
    using K = StFormularDimension;
    const kordavel::MemberKind art = u.wert.kind == K::kBetrag    ? kordavel::MemberKind::kBETRAG
                                     : u.wert.kind == K::kProzent ? kordavel::MemberKind::kPROZENT
                                                                  : kordavel::MemberKind::kDATE;
    if (const kordavel::LayoutEntry* e = klasse.empty() ? nullptr : kordavel::FindLayout(klasse.c_str()))
        for (const kordavel::MemberDef& m : e->layout().members)
            if (m.kind == art && m.index == u.wert.index) feld = m.name;
    if (klasse.empty()) {
        const PtMetaClass* meta = PtMetaClass::ById(u.classId);
        klasse = meta ? meta->GetName() : "unbekannt";
    }
    if (feld.empty())
        feld = std::string(u.wert.kind == K::kDate     ? "Datum"
                           : u.wert.kind == K::kBetrag ? "Betrag"
                                                       : "Prozentsatz") +
               " Nr. " + std::to_string(u.wert.index);
    std::string wert;
    if (u.wert.kind == K::kDate) {
        char datum[32];
        std::snprintf(datum, sizeof datum, "%02d.%02d.%d", u.wert.datum.GetDay(), u.wert.datum.GetMonth(), u.wert.datum.GetYear());
        wert = std::string("das Datum ") + datum + " ist kein Kalenderdatum";
    } else if (!std::isfinite(u.wert.zahl)) {
        wert = "der Wert ist keine Zahl";
    } else {
        wert = "der Wert " + dervint::FormatZahl(u.wert.zahl, 2) + " liegt außerhalb des Betragsbereichs von ±" +
               dervint::FormatZahl(kBetragMax, 2);
    }
    // A record without a name of its own answers with its class name, which says nothing more.
    if (name == klasse) name.clear();
    return "Datensatz " + klasse + " Nummer " + std::to_string(u.oid) + (name.empty() ? "" : " (\"" + name + "\")") + ", " + feld + ": " +
           wert;
}

}  // namespace

void CQuemCalcLauf::UngueltigerWert(const std::string& text) {
    d.m_UngueltigeWerte.push_back(text);
    d.Lesefehler(CQuemCalcDocument::kUngueltigerWert);
}

void CQuemCalcLauf::PruefeWerte() {
    PtBase* db = alt->GetDatabase();
    if (!db || !alt->GetObject()) return;
    for (const StUngueltigesObjekt& u : StUngueltigeWerte(*db, alt->GetObject())) UngueltigerWert(Beschreibung(*db, u));
}
