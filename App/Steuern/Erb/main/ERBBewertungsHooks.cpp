// The valuation hooks of the inheritance module: what its owner adds to the shared hooks (the
// heirs' shares of every estate item), and the one instance of the shared hooks for it.
#include "ERBBewertungsHooks.h"

#include "BewertungsHooksImpl.h"
#include "ERBAnteilEx.h"
#include "ERBBewertungSets.h"
#include "ERBErben.h"
#include "ERBMainApp.h"
#include "ERBSNKErwerber.h"
#include "dolmar/Dolmar.h"

// Instantiates the shared hooks for the inheritance owner and supplies the owner functions they
// call. Two of these only read, walking heirs, shares and estate items to report whether a later
// change could meet an unreadable record. The others divide an item among the heirs, take it out
// of the estate, or copy an heir into a new acquirer record.
template class BewertungsHooks<ErbBewertungsEigner>;

ERBStErklAlternative* ErbBewertungsEigner::Alternative(ERBMainApp& app) { return app.m_pAlternative; }

PtObject* ErbBewertungsEigner::Projektstufe(ERBMainApp& app) { return static_cast<PtObject*>(app.GetMandantenProjektVj()); }

bool ErbBewertungsEigner::ErwerberLesbar(ERBStErklAlternative& alt) { return erbbew::ErbenLesbar(alt); }

bool ErbBewertungsEigner::Verteile(ERBStErklAlternative& alt, ERBVermoegensgegenstand& item) {
    // A nonzero code alone does not refuse the item: it fails only when no share was made either.
    // The append comes after this test, so a refused item never enters the estate set.
    if (alt.DivideVGtoErben(&item) != 0 && item.m_objSetERBAnteil.GetNum() == 0) return false;
    alt.m_objSetERBVermoegensgegenstand.Append(&item);
    return true;
}

bool ErbBewertungsEigner::GegenstandLesbar(ERBStErklAlternative& alt, ERBVermoegensgegenstandQOnDemand& od) {
    return erbbew::GegenstandLesbar(alt, od);
}

int ErbBewertungsEigner::EntferneGegenstand(ERBStErklAlternative& alt, ERBVermoegensgegenstand& item) {
    return alt.RemoveERBVermoegensgegenstand(&item);
}

bool ErbBewertungsEigner::EnumErwerber(ERBMainApp& app, ERBStErklAlternative& alt, int position, ERBSNKErwerber*& erwerber) {
    auto erbe = alt.m_objSetERBErben.Fetch(position);
    PtBase* db = app.GetProjectBase();
    if (!erbe || !db) return false;
    // On success the caller receives this new record through `erwerber`; on every false return
    // `erwerber` stays untouched.
    auto* neu = new ERBSNKErwerber(db);
    if (!neu->GetObject()) {
        delete neu;
        return false;
    }
    neu->m_MandantID = erbe->m_MandantID;
    neu->m_Name = erbe->m_Name;
    neu->m_Vorname = erbe->m_Vorname;
    neu->m_Mandtyp = erbe->m_Mandtyp;
    neu->m_Adresse = erbe->m_Strasse;
    neu->m_PLZ = erbe->m_PLZ;
    neu->m_Ort = erbe->m_Ort;
    neu->m_Geburtstag = erbe->m_Geburtstag;
    neu->m_AnteilZaehler = erbe->m_nZaehler;
    neu->m_AnteilNenner = erbe->m_nNenner;
    // The cast keeps the division from dropping the fraction: 1 of 4 gives 25.0. With a
    // denominator of 0 the percentage keeps its constructed value.
    if (erbe->m_nNenner != 0) neu->m_AnteilProzent = static_cast<double>(erbe->m_nZaehler) / erbe->m_nNenner * 100.0;
    neu->m_FinanzamtID = erbe->m_FinanzamtID;
    neu->m_Finanzamt = erbe->m_Finanzamt;
    neu->m_Steuernummer = erbe->m_Steuernummer;
    neu->m_Identifikationsnummer = erbe->m_Identifikationsnummer;
    erwerber = neu;
    return true;
}

namespace erbbew {
bool GegenstandLesbar(ERBStErklAlternative& alt, ERBVermoegensgegenstandQOnDemand& od) {
    const auto item = od.Fetch();
    if (item.Lesefehler()) return false;
    // An empty reference is no read error: there is no item whose removal could fail.
    if (!item) return true;
    bool ok = erbbew::Loeschbar(item.get());
    const int rc = item->m_objSetERBAnteil.ForEach([&](ERBAnteil& a) {
        // The callback cannot end the walk, so after a failure the remaining shares are skipped
        // here. A share without its extension has no heir to check.
        if (!ok || !a.m_pobjERBAnteilEx) return;
        const auto erbe = a.m_pobjERBAnteilEx->m_odErben.Fetch();
        if (erbe.Lesefehler()) {
            ok = false;
            return;
        }
        // The empty callback is deliberate: only the walk's return code matters.
        if (erbe && erbe->m_objSetERBAnteil.ReadEach([](ERBAnteil&) {}) != 0) ok = false;
    });
    // The estate set is walked last, and only if everything before it was readable.
    return ok && rc == 0 && alt.m_objSetERBVermoegensgegenstand.ForEach([](ERBVermoegensgegenstand&) {}) == 0;
}

bool ErbenLesbar(ERBStErklAlternative& alt) {
    return alt.m_objSetERBErben.ForEach([](ERBErben&) {}) == 0;
}
}  // namespace erbbew
