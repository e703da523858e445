// The asset a debt names as burdened (see BelastetesGut.h).
#include "BelastetesGut.h"

#include <unordered_map>
#include <unordered_set>

#include "ERBSNKAktie.h"
#include "ERBSNKBBW2.h"
#include "ERBSNKKapFord.h"
#include "ERBSNKWkBezuege.h"
#include "ERBSt1.h"
#include "ERBStErklAlternative.h"
#include "Grundbesitz.h"

namespace steuercalc {

// Builds the list of names by which a debt can point to an estate asset. BelastungsName cuts the
// blanks around a name, so that they do not make two names of one. BelastbareGueter walks the
// records in a fixed order: first the debts, for the object ids of their own items, then the
// plots, for their sheet names by id, and last the estate's items, which are checked against both
// tables. A walk that fails skips the later ones, and the list comes back empty with the error
// code.
std::string BelastungsName(const std::string& text) {
    size_t a = 0, e = text.size();
    auto leer = [&](size_t i, bool vorn) -> size_t {  // the length of the blank at i (vorn) or ending at i
        if (vorn) {
            if (i < e && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r' || text[i] == '\n')) return 1;
            if (i + 1 < e && static_cast<unsigned char>(text[i]) == 0xC2 && static_cast<unsigned char>(text[i + 1]) == 0xA0) return 2;
            return 0;
        }
        // A no-break space is two bytes, C2 A0; the lower bound `a` keeps the look back from
        // reaching into what was already cut in front.
        if (i > a && (text[i - 1] == ' ' || text[i - 1] == '\t' || text[i - 1] == '\r' || text[i - 1] == '\n')) return 1;
        if (i >= a + 2 && static_cast<unsigned char>(text[i - 2]) == 0xC2 && static_cast<unsigned char>(text[i - 1]) == 0xA0) return 2;
        return 0;
    };
    while (size_t n = leer(a, true)) a += n;
    while (size_t n = leer(e, false)) e -= n;
    return text.substr(a, e - a);
}

int BelastbareGueter(ERBStErklAlternative& alt, std::vector<std::string>& namen) {
    namen.clear();
    using Id = unsigned long long;
    // A reference without an object returns 0 and leaves `id` untouched, so only a read error
    // gives a code.
    auto idVon = [](ERBVermoegensgegenstandQOnDemand& ref, Id& id) -> int {
        auto item = ref.Fetch();
        if (item.Lesefehler()) return item.Code();
        if (item && item->GetObject()) id = static_cast<Id>(item->GetObject()->GetOid());
        return 0;
    };
    std::unordered_set<Id> schulden;
    int fehler = 0;
    auto merke = [&](ERBVermoegensgegenstandQOnDemand& ref) {
        Id id = 0;
        // The walk goes on after an item that cannot be read; the first such error is kept and
        // decides the result once all walks are done.
        if (const int rc = idVon(ref, id); rc != 0 && !fehler) fehler = rc;
        if (id) schulden.insert(id);
    };
    int rc = alt.m_objSetERBDarlehen.ForEach([&](ERBSNKKapFord& k) { merke(k.m_odERBVermoegensgegenstand); });
    for (ERBSNKAktieSet* set : {&alt.m_objSetERBSteuerschulden, &alt.m_objSetERBVermaechtnis, &alt.m_objSetERBPflichtteil})
        if (rc == 0) rc = set->ForEach([&](ERBSNKAktie& a) { merke(a.m_odERBVermoegensgegenstand); });
    if (rc == 0) rc = alt.m_objSetERBSonstVerb.ForEach([&](ERBSNKWkBezuege& w) { merke(w.m_odERBVermoegensgegenstand); });
    if (ERBSt1* st1 = alt.m_pobjERBSt1) merke(st1->m_odErbfallkosten);
    // The plots by their sheet names, numbered as the computation numbers them.
    std::unordered_map<Id, std::string> grundstuecke;
    int nummer = 0;
    if (rc == 0)
        rc = alt.m_objSetERBBBW2.ForEach([&](ERBSNKBBW2& p) {
            // Counted before the item is fetched, so a plot without an item still uses up its
            // number and the next ones keep theirs.
            ++nummer;
            auto item = p.m_odERBVermoegensgegenstand.Fetch();
            if (item.Lesefehler()) {
                if (!fehler) fehler = item.Code();
                return;
            }
            if (!item || !item->GetObject()) return;
            grundstuecke[static_cast<Id>(item->GetObject()->GetOid())] =
                GrundstueckName(item->m_Bezeichnung.Str(), {p.m_PLZ.Str(), p.m_Ort.Str(), p.m_Strasse.Str(), p.m_Hausnummer.Str()}, nummer);
        });
    std::unordered_set<std::string> gesehen;
    if (rc == 0)
        rc = alt.m_objSetERBVermoegensgegenstand.ForEach([&](ERBVermoegensgegenstand& g) {
            const Id id = g.GetObject() ? static_cast<Id>(g.GetObject()->GetOid()) : 0;
            // An item without an object has id 0, which `schulden` never holds, so it stays in the
            // list.
            if (schulden.count(id)) return;
            const auto p = grundstuecke.find(id);
            const std::string name = BelastungsName(p != grundstuecke.end() ? p->second : g.m_Bezeichnung.Str());
            // The insert tells whether the name is new: of two items named "Depot" only the first
            // is offered.
            if (!name.empty() && gesehen.insert(name).second) namen.push_back(name);
        });
    if (rc == 0) rc = fehler;
    // A list cut short would look complete to the caller, so nothing of it is handed out with an
    // error.
    if (rc != 0) namen.clear();
    return rc;
}

}  // namespace steuercalc
