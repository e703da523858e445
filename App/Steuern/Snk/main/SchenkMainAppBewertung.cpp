// The valuation hooks of the gift module object: the frame hands each hook of the shared layer to
// the shared hooks over the gift alternative (one estate item per record that
// stands alone, link flags, totals for the recipient), and the owner's steps they call.
#include "SchenkMainAppBewertung.h"

#include "BewertungsHooksImpl.h"
#include "Bewertungsform.h"
#include "ERBSNKErwerber.h"
#include "MandantenSchenkung.h"
#include "SchenkMainApp.h"
#include "SchenkPerson.h"

// The valuation forms know the gift module by its kind.
static_assert(SchenkMainApp::kModulArt == bewertungsform::kModulArtSchenkung);

template class BewertungsHooks<SchenkBewertungsEigner>;

SchenkStErklAlternative* SchenkBewertungsEigner::Alternative(SchenkMainApp& app) {
    return app.GetAlternativeObject() ? app.GetSchenkStErklAlternative() : nullptr;
}

PtObject* SchenkBewertungsEigner::Projektstufe(SchenkMainApp& app) { return app.GetSchenkungProjektObjekt(); }

int SchenkBewertungsEigner::Summe(SchenkMainApp& app, SchenkStErklAlternative& alt, BewertungsSummeArt art) {
    const MandantenSchenkung* gift = app.GetMandantenSchenkung();
    if (!gift) return 0;
    const PtString& name = gift->m_BeschenkterName;
    const PtString& vorname = gift->m_BeschenkterVorname;
    switch (art) {
        case BewertungsSummeArt::BV:
            return alt.CalcBVWertInland(name, vorname);
        case BewertungsSummeArt::GV:
            return alt.CalcGVWertInland(name, vorname);
        case BewertungsSummeArt::KapAnteil:
            return alt.CalcKapAnteilwert(name, vorname);
        case BewertungsSummeArt::LaFo:
            break;
    }
    return alt.CalcLaFoWertInland(name, vorname);
}

bool SchenkBewertungsEigner::GegenstandLesbar(SchenkStErklAlternative&, ERBVermoegensgegenstandQOnDemand& od) {
    const auto item = od.Fetch();
    if (item.Lesefehler()) return false;
    return !item || erbbew::Loeschbar(item.get());
}

int SchenkBewertungsEigner::EntferneGegenstand(SchenkStErklAlternative&, ERBVermoegensgegenstand& item) {
    // The caller keeps the map pinned: Delete takes the object and what it owns, the pin the map.
    item.Delete();
    return 0;
}

bool SchenkBewertungsEigner::EnumErwerber(SchenkMainApp& app, SchenkStErklAlternative& alt, int position, ERBSNKErwerber*& erwerber) {
    // A gift has exactly one acquirer.
    const MandantenSchenkung* gift = app.GetMandantenSchenkung();
    SchenkPerson* person = alt.m_pobjBeschenkter;
    PtBase* db = app.GetDatabase();
    if (position != 0 || !gift || !person || !db) return false;
    auto* neu = new ERBSNKErwerber(db);
    if (!neu->GetObject()) {
        delete neu;
        return false;
    }
    neu->m_MandantID = gift->m_MandantenNrBeschenkter;
    neu->m_Name = gift->m_BeschenkterName;
    neu->m_Vorname = gift->m_BeschenkterVorname;
    neu->m_Adresse = person->m_Strasse;
    neu->m_PLZ = person->m_PLZ;
    neu->m_Ort = person->m_Ort;
    neu->m_Geburtstag = person->m_Geburtstag;
    neu->m_FinanzamtID = person->m_FinanzamtID;
    neu->m_Finanzamt = person->m_Finanzamt;
    neu->m_Steuernummer = person->m_Steuernummer;
    neu->m_Identifikationsnummer = person->m_Identifikationsnummer;
    neu->m_AnteilProzent = 100.0;
    erwerber = neu;
    return true;
}

// --- the module object's hooks: the frame hands each hook of the shared layer to these ---

SchenkBewertungsHooks& SchenkMainApp::BewertungsHooks() {
    if (!m_pBewertungsHooks) m_pBewertungsHooks = std::make_unique<SchenkBewertungsHooks>(*this, m_HookStatus);
    return *m_pBewertungsHooks;
}
