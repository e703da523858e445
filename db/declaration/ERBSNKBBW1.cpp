// Head record of a separate determination and the update of its acquirers' shares.
#include "ERBSNKBBW1.h"

#include <vector>

// Matches persons to the acquirers of a separate determination and keeps the acquirers' shares
// current. Both methods walk the acquirer set by index, skip marked elements and release each
// acquirer they got. FindeErwerber only reads, and reports one position, no match, an ambiguity or
// a read error. UpdateErwerberanteil writes the share into the first match, or appends a new
// acquirer when the walk finds none.
KV_DEFINE_RECORD(ERBSNKBBW1, 1, ERBSNKBBW1_LAYOUT)

namespace {

// Not symmetric: b decides which key counts. If b has client number 7, an acquirer without a
// number does not match even under the same name; if b has none, an acquirer with a number is
// refused.
bool SamePerson(const ERBSNKErwerber& a, const ERBSNKErwerber& b) {
    if (b.m_MandantID != 0) return a.m_MandantID != 0 && a.m_MandantID == b.m_MandantID;
    return a.m_MandantID == 0 && a.m_Name == b.m_Name && a.m_Vorname == b.m_Vorname && a.m_Geburtstag == b.m_Geburtstag;
}

// The quotient first, then times 100: 1/3 gives 33.33333333333333, not 100/3.
void TakeShare(ERBSNKErwerber& to, const ERBSNKErwerber& from) {
    to.m_AnteilZaehler = from.m_AnteilZaehler;
    to.m_AnteilNenner = from.m_AnteilNenner;
    // The casts keep 1/3 from becoming 0 in integer division; a zero denominator leaves the
    // percentage unchanged.
    if (from.m_AnteilNenner != 0)
        to.m_AnteilProzent = static_cast<double>(from.m_AnteilZaehler) / static_cast<double>(from.m_AnteilNenner) * 100.0;
}

}  // namespace

ErwerberZuordnung ERBSNKBBW1::FindeErwerber(const ErwerberPerson& person) {
    ErwerberZuordnung out;
    std::vector<int> perNummer, perName;
    for (int i = 0;; ++i) {
        ERBSNKErwerber* e = nullptr;
        const int rc = m_objSetERBSNKErwerber.Get(e, i);
        if (rc == kMapSetEnde) break;
        if (rc != 0) {
            out.m_Art = ErwerberZuordnung::Lesefehler;
            out.m_nCode = rc;
            out.m_Hinweis = "Die Erwerber der Feststellung konnten nicht gelesen werden.";
            return out;
        }
        if (!e) continue;  // a marked element yields no map
        if (person.m_MandantID != 0 && e->m_MandantID == person.m_MandantID) perNummer.push_back(i);
        // An acquirer with a client number never counts by name, so a namesake from another client
        // is not taken.
        if (e->m_MandantID == 0 && e->m_Name == person.m_Name && e->m_Vorname == person.m_Vorname && e->m_Geburtstag == person.m_Geburtstag)
            perName.push_back(i);
        m_objSetERBSNKErwerber.Unget(e);
    }
    // Name matches count only when no number matched: perNummer {4} with perName {1, 2} gives
    // position 4, not an ambiguity. With both empty, the result stays Keiner and the index -1.
    const std::vector<int>& treffer = !perNummer.empty() ? perNummer : perName;
    if (treffer.size() == 1) {
        out.m_Art = ErwerberZuordnung::Gefunden;
        out.m_nIndex = treffer.front();
    } else if (treffer.size() > 1) {
        out.m_Art = ErwerberZuordnung::Mehrdeutig;
        std::string name = person.m_Name.Str();
        if (!person.m_Vorname.IsEmpty()) name += ", " + std::string(person.m_Vorname.Str());
        out.m_Hinweis = "Der Erwerber " + name +
                        " ist in der Feststellung mehrfach eingetragen und kann nicht eindeutig zugeordnet werden. "
                        "Bitte die doppelten Erwerber entfernen oder das Geburtsdatum ergänzen.";
    }
    return out;
}

void ERBSNKBBW1::UpdateErwerberanteil(const ERBSNKErwerber* erwerber) {
    if (!erwerber) return;
    for (int i = 0;; ++i) {
        ERBSNKErwerber* e = nullptr;
        if (m_objSetERBSNKErwerber.Get(e, i) != 0) break;
        if (!e) continue;  // a marked element yields no map
        // Kept in a local because e is released before the result is tested.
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
