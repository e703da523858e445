// Deleting a client or his projects across workstations: the write locks a deletion holds on
// everything it removes until it is written, so that no other workstation opens, makes or saves
// anything below the client meanwhile; and the one save that writes the deletion whole or not at
// all.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "dolmar/Mandant.h"
#include "dolmar/PtLock.h"

// What PtLockObject gives for an object that the lock's reading of the newest state found
// deleted by another workstation (no lock is kept): nothing can be opened, made below it or
// written for it, not even for reading. Not a lock error (IsLockError is 0).
constexpr int kPtLockGone = -2049;

namespace dolmar {

// The message (TAppMessage::m_nId) the host gives each module after it wrote or gave up a
// deletion: what a module held for it (CanDeleteProjekt) goes back.
constexpr int kMsgLoeschungBeendet = 1090;

class LoeschSperre {
public:
    // Write-locks the client with his years and, of his projects those of `projektArt` (0: every
    // project), each project with its project years; the locks reach the file in one write. When
    // one is refused, none is held: Code() says why and Verweigert() names the object.
    LoeschSperre(Mandant* mandant, int projektArt);
    ~LoeschSperre();
    LoeschSperre(const LoeschSperre&) = delete;
    LoeschSperre& operator=(const LoeschSperre&) = delete;

    // 0 held; a lock code (IsLockError) when another workstation holds something; kPtLockGone
    // when the client or one of his records was deleted meanwhile; a read error's code.
    int Code() const { return m_nCode; }
    // The refused object (none after a read error or a round that could not be written), and the
    // project kind it belongs to (0: the client or one of his years).
    PtObject* Verweigert() const { return m_pVerweigert; }
    int VerweigertArt() const { return m_nVerweigertArt; }
    // What went wrong, in words.
    const std::string& Text() const { return m_Text; }

private:
    int Halte(PtObject* objekt, int art);
    void GibZurueck();

    PtBase* m_pBase = nullptr;
    std::vector<PtOid> m_Gehalten;  // by id: what the deletion frees is gone when they are given back
    int m_nCode = 0;
    PtObject* m_pVerweigert = nullptr;
    int m_nVerweigertArt = 0;
    std::string m_Text;
};

// Writes what the modules marked deleted (`markiert`) together with the client (`mitMandant`: he
// is deleted with everything he owns; else he is written with his changed project list) through
// `speichern`, the caller's one save. The records that name what goes without being owned by it
// (fee-basis values of a project year, the client's billing positions and e-mail addresses) go
// with it. When it fails, every deletion is taken back and his project list is as
// it was in `projekteVorher`: nothing went. Ok or the save's error.
benvar::Status SchreibeLoeschung(Mandant* mandant, bool mitMandant, const std::vector<PtObject*>& markiert,
                                 const PtObjectSet& projekteVorher, const std::function<benvar::Status()>& speichern);

// The record that `beiliegend`, a record kept beside a client or a project year without being
// owned by it, names: the project year of a fee-basis value, the client of a billing position
// or e-mail address; 0 for every other record.
PtOid GenannterDatensatz(const PtObject* beiliegend);

// What a deletion of the client's projects of `projektArt` (0: all) would take: every record of
// those projects. Ok, or the error of a record that cannot be read.
benvar::Status ProjektDatensaetze(Mandant* mandant, int projektArt, std::vector<PtObject*>& out);

}  // namespace dolmar
