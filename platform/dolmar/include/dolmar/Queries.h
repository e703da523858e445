// Queries of the client database: a query names the key values, a run walks a set (a parent's
// owned set or all objects of a class) and collects the hits, in set order, into a result set
// from which they are fetched, optionally with a lock.
#pragma once
#include <vector>

#include "dolmar/Finanzamt.h"
#include "dolmar/Mandant.h"
#include "tolvane/StObjects.h"

// Hits of a query: object ids in a database.
template <class T>
class PtIndirectCSet {
public:
    int GetNum() const { return static_cast<int>(m_Oids.size()); }
    PtOid GetOidAt(int i) const { return (i >= 0 && i < GetNum()) ? m_Oids[static_cast<size_t>(i)] : 0; }
    void Append(PtOid oid) { m_Oids.push_back(oid); }
    void Clear() { m_Oids.clear(); }
    void SetBase(PtBase* db) { m_pBase = db; }
    PtBase* GetBase() const { return m_pBase; }

    // Fetches hit i with a hold, locked with `spec` when given: 0 and the object; the lock
    // code when the lock is refused (then nothing is handed out); -1 without hit i or when it
    // cannot be read (a damaged object also sets the database's last error).
    int Get(T*& out, int i, const PtLockSpec* spec = nullptr) {
        out = nullptr;
        T* t = dolmar::Fetch<T>(m_pBase, GetOidAt(i));
        if (!t) return -1;
        if (spec) {
            int rc = PtLockObject(t, *spec);
            if (rc != 0) {
                t->Release(-1, -1);
                return rc;
            }
        }
        out = t;
        return 0;
    }

private:
    PtBase* m_pBase = nullptr;
    std::vector<PtOid> m_Oids;
};

using MandantVjIndirectCSet = PtIndirectCSet<MandantVj>;
using MandantenProjektIndirectCSet = PtIndirectCSet<MandantenProjekt>;
using MandantenProjektVjIndirectCSet = PtIndirectCSet<MandantenProjektVj>;
using StProjektVjIndirectCSet = PtIndirectCSet<StProjektVj>;
using SteuerErklaerungsAlternativeIndirectCSet = PtIndirectCSet<StSteuerErklaerungsAlternative>;
using FinanzamtIndirectCSet = PtIndirectCSet<Finanzamt>;
using MandantIndirectCSet = PtIndirectCSet<Mandant>;

// Comparison code of the text conditions: 1 equal (the only one the callers use).
constexpr int kQueryGleich = 1;

class MandantVjQuery {
public:
    void Setm_Vj(int vj) {
        m_bVj = true;
        m_Vj = vj;
    }
    bool Matches(const MandantVj& o) const { return !m_bVj || o.Getm_Vj() == m_Vj; }
    // The client's years that match, in set order. 0, -1 without client, or the storage's code
    // when a year cannot be read (then nothing is listed).
    int Run(Mandant* mandant, MandantVjIndirectCSet& out) const;

private:
    bool m_bVj = false;
    int m_Vj = 0;
};

class MandantenProjektQuery {
public:
    void Setm_Projekt(int kind) {
        m_bProjekt = true;
        m_Projekt = kind;
    }
    bool Matches(const MandantenProjekt& o) const { return !m_bProjekt || o.Getm_Projekt() == m_Projekt; }
    int Run(Mandant* mandant, MandantenProjektIndirectCSet& out) const;

private:
    bool m_bProjekt = false;
    int m_Projekt = 0;
};

// Each Setm_Vj adds one accepted year text; the year condition holds when any of them equals
// the project year's text (so "2009" or "" finds a year-bound as well as a year-free project).
class MandantenProjektVjQuery {
public:
    void Setm_Vj(const PtString& vj) { m_Vj.push_back(vj); }
    bool Matches(const MandantenProjektVj& o) const;
    int Run(MandantenProjekt* projekt, MandantenProjektVjIndirectCSet& out) const;

private:
    std::vector<PtString> m_Vj;
};

class SteuerErklaerungsAlternativeQuery {
public:
    void Setm_AlternativenBez(const PtString& name) {
        m_bBez = true;
        m_Bez = name;
    }
    // The project year's alternatives of that name, in set order. 0, or -1 without project
    // year.
    int Run(MandantenProjektVj* projektVj, SteuerErklaerungsAlternativeIndirectCSet& out) const;

private:
    bool m_bBez = false;
    PtString m_Bez;
};

// Control data of the project years (objects of the master database), by year and kind.
class ProjektVjQuery {
public:
    void Setm_Vj(int vj) {
        m_bVj = true;
        m_Vj = vj;
    }
    void Setm_Projekt(int kind) {
        m_bProjekt = true;
        m_Projekt = kind;
    }
    bool Matches(int vj, int kind) const { return (!m_bVj || vj == m_Vj) && (!m_bProjekt || kind == m_Projekt); }

private:
    bool m_bVj = false, m_bProjekt = false;
    int m_Vj = 0, m_Projekt = 0;
};

// All control-data objects of a master database.
class StProjektVjAllSet {
public:
    explicit StProjektVjAllSet(PtBase* stammBase) : m_pBase(stammBase) {}
    int Query(const ProjektVjQuery& q, StProjektVjIndirectCSet& out) const;

private:
    PtBase* m_pBase;
};

class AdressNameQuery {
public:
    void Setm_KurzName(const PtString& text, int code = kQueryGleich) {
        m_bKurz = true;
        m_Kurz = text;
        (void)code;
    }
    void Setm_Name1(const PtString& text, int code = kQueryGleich) {
        m_bName1 = true;
        m_Name1 = text;
        (void)code;
    }
    bool Matches(const AdressName& n) const { return (!m_bKurz || n.m_KurzName == m_Kurz) && (!m_bName1 || n.m_Name1 == m_Name1); }
    bool IsEmpty() const { return !m_bKurz && !m_bName1; }

private:
    bool m_bKurz = false, m_bName1 = false;
    PtString m_Kurz, m_Name1;
};

class InstitutionQuery {
public:
    void Setm_pobjAdressName(const AdressNameQuery& q) {
        m_Name = q;
        m_bName = true;
    }

protected:
    bool m_bName = false;
    AdressNameQuery m_Name;
};

class FinanzamtQuery : public InstitutionQuery {
public:
    void Setm_FinanzamtsNummer(const PtString& nr, int code = kQueryGleich) {
        m_bNr = true;
        m_Nr = nr;
        (void)code;
    }
    bool Matches(Finanzamt& f) const;
    // All tax offices of `db` that match, in id order. 0, or -1 without database.
    int Run(PtBase* db, FinanzamtIndirectCSet& out) const;

private:
    bool m_bNr = false;
    PtString m_Nr;
};
