// The client hierarchy: client (`Mandant`), client year (`MandantVj`), project of a kind
// (`MandantenProjekt`, kind 19 = inheritance tax) and project year (`MandantenProjektVj`), the
// level below which the declaration alternatives hang. All live in the project database.
#pragma once
#include <vector>

#include "dolmar/DolmarObject.h"

class PersonenMandant;
class Finanzamt;
class StSteuerErklaerungsAlternative;

class Mandant : public DolmarObject {
public:
    Mandant();
    explicit Mandant(PtBase* db) : Mandant() { AdoptInto(db); }
    static PtObject* Factory() { return new Mandant(); }

    unsigned int Getm_MandantenNr() const { return m_MandantenNr; }
    void Setm_MandantenNr(unsigned int nr) {
        m_MandantenNr = nr;
        MarkDirty();
    }
    const PtString& Getm_Name() const { return m_Name; }
    void Setm_Name(const PtString& name) {
        m_Name = name;
        MarkDirty();
    }
    // Client kind: 0 natural person, 1 company, 2 person with business (persons have a person
    // record).
    int Getm_nArt() const { return m_nArt; }
    void Setm_nArt(int art) {
        m_nArt = art;
        MarkDirty();
    }
    // The client's tax number at its main tax office.
    const PtString& Getm_SteuerNr() const { return m_SteuerNr; }
    void Setm_SteuerNr(const PtString& s) {
        m_SteuerNr = s;
        MarkDirty();
    }
    // Number of the main tax office (in the master database).
    const PtString& Getm_HauptfinanzamtID() const { return m_HauptfinanzamtID; }
    void Setm_HauptfinanzamtID(const PtString& id) {
        m_HauptfinanzamtID = id;
        MarkDirty();
    }
    // Number of the tax office that deviates for inheritance and gift tax; empty or "0": none.
    const PtString& GetAbwErbStFinanzamtID() const { return m_AbwErbStFinanzamtID; }
    void SetAbwErbStFinanzamt(const Finanzamt* office);
    void SetAbwErbStFinanzamtID(const PtString& id) {
        m_AbwErbStFinanzamtID = id;
        MarkDirty();
    }
    // Number of the deviating tax office for the business; empty: none.
    const PtString& Getm_AbwFirmenfinanzamtID() const { return m_AbwFirmenfinanzamtID; }
    void Setm_AbwFirmenfinanzamtID(const PtString& id) {
        m_AbwFirmenfinanzamtID = id;
        MarkDirty();
    }

    PtObjectSet& GetMandantVjSet() { return m_MandantVjSet; }
    PtObjectSet& GetProjektSet() { return m_ProjektSet; }

    // The client's person record: 0 and the record with a hold, -1 when there is none.
    int GetPersonenMandant(PersonenMandant*& out);
    void SetPersonenMandant(PersonenMandant* person);

    void Save(OdbWriter& w) const override;
    bool Load(OdbReader& r) override;
    void CollectOwned(std::vector<PtOid>& out) const override;

private:
    unsigned int m_MandantenNr = 0;
    PtString m_Name;
    int m_nArt = 0;
    PtString m_SteuerNr;
    PtString m_HauptfinanzamtID;
    PtString m_AbwErbStFinanzamtID;
    PtString m_AbwFirmenfinanzamtID;
    PtObjectSet m_MandantVjSet;
    PtObjectSet m_ProjektSet;
    PtOnDemand m_PersonenMandant;
};

class MandantVj : public DolmarObject {
public:
    MandantVj();
    explicit MandantVj(PtBase* db) : MandantVj() { AdoptInto(db); }
    static PtObject* Factory() { return new MandantVj(); }

    int Getm_Vj() const { return m_Vj; }
    void Setm_Vj(int vj) {
        m_Vj = vj;
        MarkDirty();
    }
    PtOid GetMandantOid() const { return m_Mandant.GetOid(); }
    void SetMandant(const Mandant* m) {
        m_Mandant.Set(m);
        MarkDirty();
    }

    void Save(OdbWriter& w) const override;
    bool Load(OdbReader& r) override;

private:
    int m_Vj = 0;
    PtOnDemand m_Mandant;
};

namespace dolmar {
// The project kinds (MandantenProjekt::m_Projekt), each also the kind of the module that keeps
// such projects (written to disk).
inline constexpr int kProjektartErbschaft = 19;
inline constexpr int kProjektartSchenkung = 24;
}  // namespace dolmar

class MandantenProjekt : public DolmarObject {
public:
    MandantenProjekt();
    explicit MandantenProjekt(PtBase* db) : MandantenProjekt() { AdoptInto(db); }
    static PtObject* Factory() { return new MandantenProjekt(); }

    // Project kind (the module kind: 19 inheritance tax, 24 gift tax).
    int Getm_Projekt() const { return m_Projekt; }
    void Setm_Projekt(int kind) {
        m_Projekt = kind;
        MarkDirty();
    }
    PtOid GetMandantOid() const { return m_Mandant.GetOid(); }
    void SetMandant(const Mandant* m) {
        m_Mandant.Set(m);
        MarkDirty();
    }
    PtObjectSet& GetProjektVjSet() { return m_ProjektVjSet; }

    void Save(OdbWriter& w) const override;
    bool Load(OdbReader& r) override;
    void CollectOwned(std::vector<PtOid>& out) const override;

private:
    int m_Projekt = 0;
    PtOnDemand m_Mandant;
    PtObjectSet m_ProjektVjSet;
};

// The project year: the year's copy of the client's identity and tax office used by the
// declaration, and the declaration alternatives with their names.
class MandantenProjektVj : public DolmarObject {
public:
    MandantenProjektVj();
    explicit MandantenProjektVj(PtBase* db) : MandantenProjektVj() { AdoptInto(db); }
    static PtObject* Factory() { return new MandantenProjektVj(); }

    // Year as text; empty for a project that is not tied to a year.
    const PtString& Getm_Vj() const { return m_Vj; }
    void Setm_Vj(const PtString& vj) {
        m_Vj = vj;
        MarkDirty();
    }
    // Project kind as text.
    const PtString& Getm_Projekt() const { return m_Projekt; }
    void Setm_Projekt(const PtString& kind) {
        m_Projekt = kind;
        MarkDirty();
    }
    PtOid GetMandantVjOid() const { return m_MandantVj.GetOid(); }
    void SetMandantVj(const MandantVj* vj) {
        m_MandantVj.Set(vj);
        MarkDirty();
    }
    PtOid GetProjektOid() const { return m_MandantenProjekt.GetOid(); }
    void SetProjekt(const MandantenProjekt* p) {
        m_MandantenProjekt.Set(p);
        MarkDirty();
    }

    const PtString& Getm_SteuerNr() const { return m_SteuerNr; }
    void Setm_SteuerNr(const PtString& s) {
        m_SteuerNr = s;
        MarkDirty();
    }
    const PtString& Getm_FinanzamtName() const { return m_FinanzamtName; }
    void Setm_FinanzamtName(const PtString& s) {
        m_FinanzamtName = s;
        MarkDirty();
    }
    const PtString& Getm_MandantName() const { return m_MandantName; }
    void Setm_MandantName(const PtString& s) {
        m_MandantName = s;
        MarkDirty();
    }
    // Title, one blank, first name.
    const PtString& Getm_TitelVorname() const { return m_TitelVorname; }
    void Setm_TitelVorname(const PtString& s) {
        m_TitelVorname = s;
        MarkDirty();
    }

    // The tax office by its number (the office lives in the master database); none clears it.
    void SetpobjFinanzamt(const Finanzamt* office);
    const PtString& GetpobjFinanzamtID() const { return m_FinanzamtID; }

    // Master-data sync flag (set from the online platform, cleared for a new project).
    unsigned short Getm_bStammdatenabgleich() const { return m_bStammdatenabgleich; }
    void Setm_bStammdatenabgleich(unsigned short on) {
        m_bStammdatenabgleich = on;
        MarkDirty();
    }

    // Declaration alternatives of the project year, in insertion order, with their names.
    int GetNumAlternativen() const { return m_Alternativen.GetNum(); }
    PtObjectSet& GetAlternativenSet() { return m_Alternativen; }
    // 0 and the alternative at position i (hold taken), -1 past the end, when its record is gone
    // and when it cannot be read (LeseAlternative tells these apart).
    int GetAlternative(StSteuerErklaerungsAlternative*& out, int i);
    // Ok and the alternative at position i (hold taken); Ok and none past the end or when its
    // record is gone; the storage's error when the record cannot be read.
    benvar::Status LeseAlternative(int i, StSteuerErklaerungsAlternative*& out);
    // Appends the alternative under `name` (or renames it when it is already there); the
    // alternative object carries the name as well. 0.
    int InsertAlternative(PtObject* alternative, const PtString& name);
    int RemoveAlternative(const PtObject* alternative);
    // The name: the alternative object's own when it has one, else the one filed here.
    PtString GetAlternativenBez(const PtObject* alternative) const;
    PtString GetAlternativenBezAt(int i) const;
    int SetAlternativenBez(PtObject* alternative, const PtString& name);
    // Drops the entries whose alternative was never written (a session that ended before its
    // project save). The count dropped.
    int PruneAlternativen();

    void Save(OdbWriter& w) const override;
    bool Load(OdbReader& r) override;
    void CollectOwned(std::vector<PtOid>& out) const override;
    void CollectReferenced(std::vector<PtOid>& out) const override;

private:
    PtString m_Vj;
    PtString m_Projekt;
    PtOnDemand m_MandantVj;
    PtOnDemand m_MandantenProjekt;
    PtString m_SteuerNr;
    PtString m_FinanzamtName;
    PtString m_MandantName;
    PtString m_TitelVorname;
    PtString m_FinanzamtID;
    unsigned short m_bStammdatenabgleich = 0;
    PtObjectSet m_Alternativen;
    std::vector<PtString> m_AlternativenBez;  // parallel to m_Alternativen
};
