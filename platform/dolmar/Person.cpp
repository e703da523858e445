// Persons, their names and addresses, and the roles they play.
#include "dolmar/Person.h"

#include "Codec.h"

using namespace dolmar;

// ---- Anschrift ----

Anschrift::Anschrift() : DolmarObject(kClassAnschrift) {}

void Anschrift::Save(OdbWriter& w) const {
    w.U8(kFormat);
    w.I32(m_nTyp);
    Put(w, m_Strasse);
    Put(w, m_Postfach);
    Put(w, m_PLZ);
    Put(w, m_Ort);
    Put(w, m_Land);
    Put(w, m_Zusatz);
}

bool Anschrift::Load(OdbReader& r) {
    if (!Begin(r)) return false;
    m_nTyp = r.I32();
    Get(r, m_Strasse);
    Get(r, m_Postfach);
    Get(r, m_PLZ);
    Get(r, m_Ort);
    Get(r, m_Land);
    Get(r, m_Zusatz);
    return !r.Failed();
}

// ---- AdressName ----

AdressName::AdressName() : DolmarObject(kClassAdressName) {}

// Points back to the person without owning it. The person owns this name, so owning in both
// directions would form a circle.
void AdressName::SetPerson(const Person* p) {
    m_Person.Set(p);
    MarkDirty();
}

// Returns the first address of the wanted type in list order. The caller must release it.
int AdressName::seekAnschrift(int typ, Anschrift*& out) {
    out = nullptr;
    for (PtOid oid : m_Anschriften.Oids()) {
        Anschrift* a = Fetch<Anschrift>(GetBase(), oid);
        if (a && a->m_nTyp == typ) {
            out = a;
            return 0;
        }
        // An address of another type gives back the reference that Fetch took; the match above
        // keeps its reference for the caller.
        dolmar::Release(a);
    }
    return -1;
}

// Adds an address without looking for one of the same type. Call seekAnschrift first: with two of
// a type it would go on finding the earlier one.
Anschrift* AdressName::NewAnschrift(int typ) {
    if (!GetBase()) return nullptr;
    auto* a = new Anschrift(GetBase());
    a->m_nTyp = typ;
    // This reference is for the caller, who releases the result just like one from seekAnschrift.
    a->AddRef();
    m_Anschriften.Append(a);
    // The list of ids is part of this record, so it must be saved along with the new address.
    MarkDirty();
    return a;
}

void AdressName::Save(OdbWriter& w) const {
    w.U8(kFormat);
    Put(w, m_Name1);
    Put(w, m_Name2);
    Put(w, m_Vorname);
    Put(w, m_KurzName);
    Put(w, m_Person);
    m_Anschriften.Save(w);
}

bool AdressName::Load(OdbReader& r) {
    if (!Begin(r)) return false;
    Get(r, m_Name1);
    Get(r, m_Name2);
    Get(r, m_Vorname);
    Get(r, m_KurzName);
    Get(r, m_Person);
    return m_Anschriften.Load(r) && !r.Failed();
}

void AdressName::CollectOwned(std::vector<PtOid>& out) const { Own(m_Anschriften, out); }

// ---- Person ----

Person::Person() : DolmarObject(kClassPerson) {}

// On success the caller holds a reference to the name and must release it.
int Person::GetAdressName(AdressName*& out) {
    out = Fetch<AdressName>(GetBase(), m_AdressName.GetOid());
    return out ? 0 : -1;
}

void Person::SetAdressName(AdressName* name) {
    m_AdressName.Set(name);
    MarkDirty();
}

void Person::getTiteluBeruf(PtString& anrede, PtString& titel, PtString& beruf) const {
    anrede = m_Anrede;
    titel = m_Titel;
    beruf = m_Beruf;
}

void Person::Save(OdbWriter& w) const {
    w.U8(kFormat);
    Put(w, m_Anrede);
    Put(w, m_Titel);
    Put(w, m_Beruf);
    Put(w, m_Geburtsdatum);
    Put(w, m_SteuerID);
    Put(w, m_AdressName);
}

bool Person::Load(OdbReader& r) {
    if (!Begin(r)) return false;
    Get(r, m_Anrede);
    Get(r, m_Titel);
    Get(r, m_Beruf);
    Get(r, m_Geburtsdatum);
    Get(r, m_SteuerID);
    Get(r, m_AdressName);
    return !r.Failed();
}

// The chain of ownership goes from the person to its name and from there to the addresses.
void Person::CollectOwned(std::vector<PtOid>& out) const { Own(m_AdressName, out); }

// ---- Rolle ----

int Rolle::GetPerson(Person*& out) {
    // The reference taken here passes to the caller; getNamen, getTiteluBeruf and getAnschrift
    // each release it before they return.
    out = Fetch<Person>(GetBase(), m_Person.GetOid());
    return out ? 0 : -1;
}

void Rolle::SetPerson(Person* person) {
    m_Person.Set(person);
    MarkDirty();
}

// Both strings are emptied first, so a role without a person, or a person without a name record,
// yields empty strings and nothing left over from the caller.
void Rolle::getNamen(PtString& name, PtString& vorname) {
    name = PtString();
    vorname = PtString();
    Person* p = nullptr;
    if (GetPerson(p) != 0) return;
    AdressName* n = nullptr;
    if (p->GetAdressName(n) == 0) {
        name = n->m_Name1;
        vorname = n->m_Vorname;
        dolmar::Release(n);
    }
    dolmar::Release(p);
}

void Rolle::getTiteluBeruf(PtString& anrede, PtString& titel, PtString& beruf) {
    anrede = titel = beruf = PtString();
    Person* p = nullptr;
    if (GetPerson(p) != 0) return;
    p->getTiteluBeruf(anrede, titel, beruf);
    dolmar::Release(p);
}

// Returns 0 only when person, name record and an address of type `typ` are all found. Otherwise it
// returns -1 with all six strings empty.
int Rolle::getAnschrift(int typ, PtString& strasse, PtString& postfach, PtString& plz, PtString& ort, PtString& land, PtString& zusatz) {
    strasse = postfach = plz = ort = land = zusatz = PtString();
    Person* p = nullptr;
    if (GetPerson(p) != 0) return -1;
    int rc = -1;
    AdressName* n = nullptr;
    if (p->GetAdressName(n) == 0) {
        Anschrift* a = nullptr;
        if (n->seekAnschrift(typ, a) == 0) {
            // The strings are copied before the release, since the address may not be used once
            // its reference is given back.
            strasse = a->m_Strasse;
            postfach = a->m_Postfach;
            plz = a->m_PLZ;
            ort = a->m_Ort;
            land = a->m_Land;
            zusatz = a->m_Zusatz;
            dolmar::Release(a);
            rc = 0;
        }
        // Released whether or not an address was found; each level gives back its own reference,
        // the innermost first.
        dolmar::Release(n);
    }
    dolmar::Release(p);
    return rc;
}

// Writes no format byte: the derived class writes that first and then calls this for the part all
// roles share.
void Rolle::SaveRolle(OdbWriter& w) const { Put(w, m_Person); }
bool Rolle::LoadRolle(OdbReader& r) {
    Get(r, m_Person);
    return !r.Failed();
}

// ---- PersonenMandant ----

PersonenMandant::PersonenMandant() : Rolle(kClassPersonenMandant) {}

// Fetched as a Rolle, so the spouse may be a role of any derived class. The caller releases it.
int PersonenMandant::GetEhepartner(Rolle*& out) {
    out = Fetch<Rolle>(GetBase(), m_Ehepartner.GetOid());
    return out ? 0 : -1;
}

// Sets this side only; the spouse's own record is not changed to point back.
void PersonenMandant::SetEhepartner(Rolle* spouse) {
    m_Ehepartner.Set(spouse);
    MarkDirty();
}

void PersonenMandant::Save(OdbWriter& w) const {
    w.U8(kFormat);
    SaveRolle(w);
    Put(w, m_Familienstand);
    Put(w, m_FamilienstandDatum);
    Put(w, m_FamilienstandDatum2);
    Put(w, m_Ehepartner);
}

bool PersonenMandant::Load(OdbReader& r) {
    // The role's part lies between the format byte and the fields below, in the order in which
    // Save writes them.
    if (!Begin(r) || !LoadRolle(r)) return false;
    Get(r, m_Familienstand);
    Get(r, m_FamilienstandDatum);
    Get(r, m_FamilienstandDatum2);
    Get(r, m_Ehepartner);
    return !r.Failed();
}

// The person is the role's own; the spouse is another client's role and only referred to.
void PersonenMandant::CollectOwned(std::vector<PtOid>& out) const { Own(m_Person, out); }

// Own merely adds ids to the list it is given. The spouse appears in this list but not among the
// owned, so deleting this role does not take the spouse along.
void PersonenMandant::CollectReferenced(std::vector<PtOid>& out) const {
    Own(m_Person, out);
    Own(m_Ehepartner, out);
}
