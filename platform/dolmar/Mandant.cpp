// The client hierarchy's objects and their encoding.
#include "dolmar/Mandant.h"

#include "Codec.h"
#include "dolmar/Finanzamt.h"
#include "dolmar/Person.h"
#include "tolvane/StObjects.h"

using namespace dolmar;

// ---- Mandant ----

Mandant::Mandant() : DolmarObject(kClassMandant) {}

// Only the office's number is kept, not a reference to the object, so the client stays readable
// without the office. Passing null clears the number to an empty string.
void Mandant::SetAbwErbStFinanzamt(const Finanzamt* office) {
    m_AbwErbStFinanzamtID = office ? office->getFinanzamtsNummer() : PtString();
    MarkDirty();
}

// Returns 0 with a reference that the caller must release, or -1 with `out` null when no such
// person role can be fetched.
int Mandant::GetPersonenMandant(PersonenMandant*& out) {
    out = Fetch<PersonenMandant>(GetBase(), m_PersonenMandant.GetOid());
    return out ? 0 : -1;
}

void Mandant::SetPersonenMandant(PersonenMandant* person) {
    m_PersonenMandant.Set(person);
    MarkDirty();
}

// The fields carry no names or tags: Load must read them in exactly this order, so a change here
// needs the same change there.
void Mandant::Save(OdbWriter& w) const {
    w.U8(kFormat);
    w.I64(m_MandantenNr);
    Put(w, m_Name);
    w.I32(m_nArt);
    Put(w, m_SteuerNr);
    Put(w, m_HauptfinanzamtID);
    Put(w, m_AbwErbStFinanzamtID);
    Put(w, m_AbwFirmenfinanzamtID);
    m_MandantVjSet.Save(w);
    m_ProjektSet.Save(w);
    Put(w, m_PersonenMandant);
}

bool Mandant::Load(OdbReader& r) {
    if (!Begin(r)) return false;
    // The record holds 64 bits and the cast keeps the low 32. A number such as 3000000000, too
    // large for a signed 32-bit field, therefore comes back unchanged.
    m_MandantenNr = static_cast<unsigned int>(r.I64());
    Get(r, m_Name);
    m_nArt = r.I32();
    Get(r, m_SteuerNr);
    Get(r, m_HauptfinanzamtID);
    Get(r, m_AbwErbStFinanzamtID);
    Get(r, m_AbwFirmenfinanzamtID);
    // A set that fails to load ends the read at once, because the reader would no longer stand at
    // the start of the next field.
    if (!m_MandantVjSet.Load(r) || !m_ProjektSet.Load(r)) return false;
    Get(r, m_PersonenMandant);
    return !r.Failed();
}

// Years, projects and the person role belong to the client. The tax offices are held as numbers
// and so have no ids to report here.
void Mandant::CollectOwned(std::vector<PtOid>& out) const {
    Own(m_MandantVjSet, out);
    Own(m_ProjektSet, out);
    Own(m_PersonenMandant, out);
}

// ---- MandantVj ----

MandantVj::MandantVj() : DolmarObject(kClassMandantVj) {}

void MandantVj::Save(OdbWriter& w) const {
    w.U8(kFormat);
    w.I32(m_Vj);
    Put(w, m_Mandant);
}

bool MandantVj::Load(OdbReader& r) {
    if (!Begin(r)) return false;
    m_Vj = r.I32();
    Get(r, m_Mandant);
    return !r.Failed();
}

// ---- MandantenProjekt ----

MandantenProjekt::MandantenProjekt() : DolmarObject(kClassMandantenProjekt) {}

void MandantenProjekt::Save(OdbWriter& w) const {
    w.U8(kFormat);
    w.I32(m_Projekt);
    Put(w, m_Mandant);
    m_ProjektVjSet.Save(w);
}

// The set comes last in the record, and its own result counts along with the reader's failure
// flag.
bool MandantenProjekt::Load(OdbReader& r) {
    if (!Begin(r)) return false;
    m_Projekt = r.I32();
    Get(r, m_Mandant);
    return m_ProjektVjSet.Load(r) && !r.Failed();
}

// Only the project's years are owned. The link to the client is saved but not listed, so ownership
// runs downwards only.
void MandantenProjekt::CollectOwned(std::vector<PtOid>& out) const { Own(m_ProjektVjSet, out); }

// ---- MandantenProjektVj ----

MandantenProjektVj::MandantenProjektVj() : DolmarObject(kClassMandantenProjektVj) {}

// Changes the office number alone; m_FinanzamtName is a separate stored field and keeps its value.
void MandantenProjektVj::SetpobjFinanzamt(const Finanzamt* office) {
    m_FinanzamtID = office ? office->getFinanzamtsNummer() : PtString();
    MarkDirty();
}

// Folds a read error and an absent alternative into the same -1. Callers that must tell them apart
// use LeseAlternative.
int MandantenProjektVj::GetAlternative(StSteuerErklaerungsAlternative*& out, int i) { return LeseAlternative(i, out).ok() && out ? 0 : -1; }

// An error status means that the record could not be read. An index out of range, a missing
// database or an object of another class gives Ok with `out` null, so callers must check both.
benvar::Status MandantenProjektVj::LeseAlternative(int i, StSteuerErklaerungsAlternative*& out) {
    out = nullptr;
    PtBase* db = GetBase();
    // An index outside the list becomes id 0 and takes the same way out as an empty entry: with
    // two alternatives, -1 and 2 both end up there.
    const PtOid oid = i >= 0 && i < m_Alternativen.GetNum() ? m_Alternativen.GetOidAt(i) : 0;
    if (!db || oid <= 0) return benvar::Status::Ok();
    PtObject* o = nullptr;
    benvar::Status st = db->FetchNoting(oid, o);
    if (!st.ok()) return st;
    out = dynamic_cast<StSteuerErklaerungsAlternative*>(o);
    // The caller gets a reference of its own and has to release it.
    if (out) out->AddRef();
    return st;
}

namespace {
// Objects of another class, and null, are passed over. The comparison keeps an object that already
// bears the name from being set again.
void NameObject(PtObject* alternative, const PtString& name) {
    if (auto* a = dynamic_cast<StSteuerErklaerungsAlternative*>(alternative))
        if (a->GetAlternativenBez() != name) a->SetAlternativenBez(name);
}
}  // namespace

// m_Alternativen and m_AlternativenBez run in parallel: the name at index i belongs to the id at
// index i. Inserting a listed alternative again only renames it, so with A and B listed, inserting
// B as "X" changes name 1 and the list still holds two.
int MandantenProjektVj::InsertAlternative(PtObject* alternative, const PtString& name) {
    if (!alternative) return -1;
    if (m_Alternativen.Find(alternative) == 0) {
        // Find returned 0 and left the set's cursor on the match, which is where GetCurrent gets
        // the index.
        m_AlternativenBez[static_cast<size_t>(m_Alternativen.GetCurrent())] = name;
    } else {
        m_Alternativen.Append(alternative);
        m_AlternativenBez.push_back(name);
    }
    NameObject(alternative, name);
    MarkDirty();
    return 0;
}

int MandantenProjektVj::RemoveAlternative(const PtObject* alternative) {
    if (!alternative || m_Alternativen.Find(alternative) != 0) return -1;
    // The name goes first, while the cursor still gives the index of the entry; Remove then takes
    // out the id at that cursor. The alternative itself is not deleted.
    m_AlternativenBez.erase(m_AlternativenBez.begin() + m_Alternativen.GetCurrent());
    m_Alternativen.Remove();
    MarkDirty();
    return 0;
}

// Compares ids rather than pointers. An alternative that is not listed gives an empty string, just
// as null does.
PtString MandantenProjektVj::GetAlternativenBez(const PtObject* alternative) const {
    if (!alternative) return PtString();
    const auto& oids = m_Alternativen.Oids();
    for (size_t i = 0; i < oids.size(); ++i)
        if (oids[i] == alternative->GetOid()) return GetAlternativenBezAt(static_cast<int>(i));
    return PtString();
}

PtString MandantenProjektVj::GetAlternativenBezAt(int i) const {
    if (i < 0 || i >= m_Alternativen.GetNum()) return PtString();
    // An object renamed on its own (not through this list) still answers with its new name.
    if (PtBase* db = GetBase())
        if (auto* a = dynamic_cast<StSteuerErklaerungsAlternative*>(db->Get(m_Alternativen.GetOidAt(i))))
            if (!a->GetAlternativenBez().IsEmpty()) return a->GetAlternativenBez();
    // Reached when the object cannot be had, is of another class or has an empty name. The range
    // check above covers this index too, as both lists have the same length.
    return m_AlternativenBez[static_cast<size_t>(i)];
}

// Unlike InsertAlternative, this refuses an alternative that is not yet listed.
int MandantenProjektVj::SetAlternativenBez(PtObject* alternative, const PtString& name) {
    if (!alternative || m_Alternativen.Find(alternative) != 0) return -1;
    m_AlternativenBez[static_cast<size_t>(m_Alternativen.GetCurrent())] = name;
    NameObject(alternative, name);
    MarkDirty();
    return 0;
}

void MandantenProjektVj::Save(OdbWriter& w) const {
    w.U8(kFormat);
    Put(w, m_Vj);
    Put(w, m_Projekt);
    Put(w, m_MandantVj);
    Put(w, m_MandantenProjekt);
    Put(w, m_SteuerNr);
    Put(w, m_FinanzamtName);
    Put(w, m_MandantName);
    Put(w, m_TitelVorname);
    Put(w, m_FinanzamtID);
    w.U16(m_bStammdatenabgleich);
    m_Alternativen.Save(w);
    // No count is written for the names; on loading it is taken from the set before them.
    for (const PtString& s : m_AlternativenBez) Put(w, s);
}

bool MandantenProjektVj::Load(OdbReader& r) {
    if (!Begin(r)) return false;
    Get(r, m_Vj);
    Get(r, m_Projekt);
    Get(r, m_MandantVj);
    Get(r, m_MandantenProjekt);
    Get(r, m_SteuerNr);
    Get(r, m_FinanzamtName);
    Get(r, m_MandantName);
    Get(r, m_TitelVorname);
    Get(r, m_FinanzamtID);
    m_bStammdatenabgleich = r.U16();
    if (!m_Alternativen.Load(r)) return false;
    // The set tells how many names follow: three ids mean that exactly three strings are read.
    // This is why the set must be loaded first.
    m_AlternativenBez.assign(static_cast<size_t>(m_Alternativen.GetNum()), PtString());
    for (PtString& s : m_AlternativenBez) Get(r, s);
    return !r.Failed();
}

void MandantenProjektVj::CollectOwned(std::vector<PtOid>& out) const { Own(m_Alternativen, out); }

// A new alternative is not written with the project year: it stays "new" (without stored
// data) until its record is stored with the project save, which is how the module knows to
// give it its defaults.
void MandantenProjektVj::CollectReferenced(std::vector<PtOid>& out) const { Own(m_MandantVj, out); }

// Returns how many entries were dropped, and 0 without a database.
int MandantenProjektVj::PruneAlternativen() {
    PtBase* db = GetBase();
    if (!db) return 0;
    int removed = 0;
    // Runs backwards so that a removal shifts only entries already visited: when entry 1 of three
    // goes, old entry 2 has been checked and entry 0 is next.
    for (int i = m_Alternativen.GetNum() - 1; i >= 0; --i) {
        // Only an entry whose object is truly absent goes; one that cannot be read stays.
        PtObject* alt = nullptr;
        if (!db->Fetch(m_Alternativen.GetOidAt(i), alt).ok() || alt) continue;
        // Remove works on the cursor, so it has to be placed on i first. The name is erased at the
        // same i to keep the lists aligned.
        m_Alternativen.Seek(i);
        m_Alternativen.Remove();
        m_AlternativenBez.erase(m_AlternativenBez.begin() + i);
        ++removed;
    }
    // Without a removal the project year stays unmarked and needs no saving.
    if (removed) MarkDirty();
    return removed;
}
