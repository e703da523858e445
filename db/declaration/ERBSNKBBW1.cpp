// Head record of a separate determination and the update of its acquirers' shares.
#include "ERBSNKBBW1.h"

KV_DEFINE_RECORD(ERBSNKBBW1, 1, ERBSNKBBW1_LAYOUT)

namespace {

bool SamePerson(const ERBSNKErwerber& a, const ERBSNKErwerber& b) {
    if (b.m_MandantID != 0) return a.m_MandantID != 0 && a.m_MandantID == b.m_MandantID;
    return a.m_MandantID == 0 && a.m_Name == b.m_Name && a.m_Vorname == b.m_Vorname && a.m_Geburtstag == b.m_Geburtstag;
}

// The quotient first, then times 100: 1/3 gives 33.33333333333333, not 100/3.
void TakeShare(ERBSNKErwerber& to, const ERBSNKErwerber& from) {
    to.m_AnteilZaehler = from.m_AnteilZaehler;
    to.m_AnteilNenner = from.m_AnteilNenner;
    if (from.m_AnteilNenner != 0)
        to.m_AnteilProzent = static_cast<double>(from.m_AnteilZaehler) / static_cast<double>(from.m_AnteilNenner) * 100.0;
}

}  // namespace

void ERBSNKBBW1::UpdateErwerberanteil(const ERBSNKErwerber* erwerber) {
    if (!erwerber) return;
    for (int i = 0;; ++i) {
        ERBSNKErwerber* e = nullptr;
        if (m_objSetERBSNKErwerber.Get(e, i) != 0) break;
        if (!e) continue;  // a marked element yields no map
        const bool match = SamePerson(*e, *erwerber);
        if (match) {
            // The new quota must reach the file, not only this view of the acquirer.
            TakeShare(*e, *erwerber);
            e->StoreMap(1, 0);
        }
        m_objSetERBSNKErwerber.Unget(e);
        if (match) return;
    }
    PtBase* db = GetDatabase();
    if (!db) return;
    auto* neu = new ERBSNKErwerber(db);
    neu->m_MandantID = erwerber->m_MandantID;
    neu->m_Name = erwerber->m_Name;
    neu->m_Vorname = erwerber->m_Vorname;
    neu->m_Mandtyp = erwerber->m_Mandtyp;
    neu->m_Adresse = erwerber->m_Adresse;
    neu->m_PLZ = erwerber->m_PLZ;
    neu->m_Ort = erwerber->m_Ort;
    neu->m_Geburtstag = erwerber->m_Geburtstag;
    TakeShare(*neu, *erwerber);
    neu->StoreMap(1, 0);
    m_objSetERBSNKErwerber.Append(neu);
    m_objSetERBSNKErwerber.StoreSet();  // the head's set now lists the new acquirer
}
