// The client database's tools: the master database, tax-office lookups, the client directory
// and the find-or-create of each level of the client hierarchy with the locks that the
// modules take.
#pragma once
#include <vector>

#include "dolmar/ProjektVj.h"

class DolmarTools {
public:
    // The master database (tax offices, control data). The host sets it once; a database
    // closed later must be unset with SetStammbase(nullptr).
    void SetStammbase(PtBase* db) { m_pStammbase = db; }
    // Master database of a client number (one master database serves every client here).
    PtBase* GetStammbase(unsigned int mandantenNr = 0) const {
        (void)mandantenNr;
        return m_pStammbase;
    }

    // 0 and the client's main tax office in `db` (hold taken); -1 when not found.
    int Getm_objHauptfinanzamt(PtBase* db, Mandant* mandant, Finanzamt*& out);
    // 0 and the client's deviating business tax office in `db` (hold taken); -1 when none.
    int Getm_objAbweichendesFirmenfinanzamt(PtBase* db, Mandant* mandant, Finanzamt*& out);
    // 0 and the tax office with that number in `db` (hold taken); -1 when not found.
    int GetFinanzamt(PtBase* db, const PtString& nummer, Finanzamt*& out);
    // 0 and the project year's tax office in `db` (hold taken); -1 when not found.
    int Getm_pobjFinanzamt(PtBase* db, MandantenProjektVj* projektVj, Finanzamt*& out);
    // Makes `office` the client's main tax office. 0; -1 without client or office.
    int SteuSetobjHauptfinanzamt(Mandant* mandant, Finanzamt* office, int store);

private:
    PtBase* m_pStammbase = nullptr;
};

// The process's tools object.
DolmarTools* GetDolmarTools();

namespace dolmar {

// --- Client directory (project database) ---
// Ok and the ids of all clients, in id order; an error, and none, when the list cannot be read.
benvar::Status ListMandanten(PtBase* db, std::vector<PtOid>& out);
// Result of CreateMandant when the number belongs to a client already.
constexpr int kMandantVergeben = -2101;

// Ok and the client with that number (hold taken), or Ok and none when no client has it; an
// error when a client record cannot be read, as that one may hold the number.
benvar::Status FindMandant(PtBase* db, unsigned int mandantenNr, Mandant*& out);
// The same, none also when a client record cannot be read.
Mandant* FindMandant(PtBase* db, unsigned int mandantenNr);
// The same through the index of clients by number that CreateMandant writes: one read instead of
// a walk over every client. A client the index does not name (a file made before it) is found
// by the walk. For callers that look up many clients (the other parties of a client's gifts).
benvar::Status FindMandantNachNummer(PtBase* db, unsigned int mandantenNr, Mandant*& out);
Mandant* FindMandantNachNummer(PtBase* db, unsigned int mandantenNr);
// Ok and a new client, written at once (hold taken). kMandantVergeben when the number is taken;
// an error, and nothing made, when a client record cannot be read (it may hold the number) or
// the database cannot be written. Kinds 0 and 2 get an empty person record with a person and a
// name. Every error carries its German message. Check and write happen under the master-data
// lock, so two workstations never both make a client of one number.
benvar::Status CreateMandant(PtBase* db, unsigned int mandantenNr, const PtString& name, int art, Mandant*& out);
Mandant* CreateMandant(PtBase* db, unsigned int mandantenNr, const PtString& name, int art = 0);
// Ok and the number after the highest client number; an error when a client record cannot be
// read (its number is unknown).
benvar::Status NaechsteMandantenNr(PtBase* db, unsigned int& nummer);

// --- Levels of the client hierarchy ---
// The one find-or-create of each level, for the modules and the host alike. Each finds the
// child by its key; when there is none and `create` is set, it write-locks the parent, makes the
// child, inserts it, writes parent and child and gives the parent's lock back. The child, found
// or made, comes with a hold and with its lock (client year and project: read 1142; project year:
// write 4116). Results: 0 and the child; kNichtGefunden when there is none and `create` is 0; 1
// without parent or with a negative year; the lock code when a lock is refused (nothing handed
// out); a storage error code.
constexpr int kNichtGefunden = -1;
int FindOrCreateMandantVj(Mandant* mandant, int vj, int create, MandantVj*& out);
int FindOrCreateProjekt(Mandant* mandant, int kind, int create, MandantenProjekt*& out);
// Finds the project year whose year text is `vj` as text or empty (the found one's year text
// is then emptied, as the modules work year-free); a new one refers to `mandantVj` and carries
// the project's kind as text.
int FindOrCreateProjektVj(MandantenProjekt* projekt, MandantVj* mandantVj, int vj, int create, MandantenProjektVj*& out);
// The find half of the above with the lock asked for (none: nullptr), for showing a project year
// that somebody else edits; the year text is left as stored. Same results.
int FindProjektVj(MandantenProjekt* projekt, int vj, const PtLockSpec* lock, MandantenProjektVj*& out);
// Control data of the master database by kind and year, without lock; `created` tells
// whether they were made here.
int FindOrCreateProjektVjSteuerung(PtBase* stammBase, int kind, int vj, int create, ProjektVj*& out, bool& created);
// The project year's alternative of that name, without lock (hold taken). With create, a new
// tax-form alternative object in the project year's database is named and inserted and the
// project year is written; the alternative itself stays unwritten (its record reports IsNew
// and gets its defaults) until its record is stored with the project save. Entries of
// alternatives that were never written are dropped first.
int FindOrCreateAlternative(MandantenProjektVj* projektVj, const PtString& name, int create, StSteuerErklaerungsAlternative*& out);

}  // namespace dolmar
