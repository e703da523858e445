// Persons of the client database: the client's person record (`PersonenMandant`, a role), the
// `Person` behind it, the person's name (`AdressName`) and its addresses (`Anschrift`, type 1
// private, type 2 postal address of an institution).
#pragma once
#include <vector>

#include "dolmar/DolmarObject.h"

class Person;
class AdressName;

constexpr int kAnschriftPrivat = 1;
constexpr int kAnschriftPost = 2;

class Anschrift : public DolmarObject {
public:
    Anschrift();
    explicit Anschrift(PtBase* db) : Anschrift() { AdoptInto(db); }
    static PtObject* Factory() { return new Anschrift(); }

    int m_nTyp = 0;
    PtString m_Strasse;  // street and house number
    PtString m_Postfach;
    PtString m_PLZ;
    PtString m_Ort;
    PtString m_Land;
    PtString m_Zusatz;

    void Save(OdbWriter& w) const override;
    bool Load(OdbReader& r) override;
};

class AdressName : public DolmarObject {
public:
    AdressName();
    explicit AdressName(PtBase* db) : AdressName() { AdoptInto(db); }
    static PtObject* Factory() { return new AdressName(); }

    PtString m_Name1;  // surname, or the first name line of an institution
    PtString m_Name2;  // second name line of an institution
    PtString m_Vorname;
    PtString m_KurzName;  // short name (search key)

    void SetPerson(const Person* p);
    PtOid GetPersonOid() const { return m_Person.GetOid(); }
    PtObjectSet& GetAnschriftSet() { return m_Anschriften; }
    // 0 and the first address of the type (hold taken); -1 when there is none.
    int seekAnschrift(int typ, Anschrift*& out);
    // Appends a new address of the type in this name's database and returns it (hold taken).
    Anschrift* NewAnschrift(int typ);

    void Save(OdbWriter& w) const override;
    bool Load(OdbReader& r) override;
    void CollectOwned(std::vector<PtOid>& out) const override;

private:
    PtOnDemand m_Person;
    PtObjectSet m_Anschriften;
};

class Person : public DolmarObject {
public:
    Person();
    explicit Person(PtBase* db) : Person() { AdoptInto(db); }
    static PtObject* Factory() { return new Person(); }

    PtString m_Anrede;
    PtString m_Titel;
    PtString m_Beruf;
    PtDate m_Geburtsdatum;
    PtString m_SteuerID;  // tax identification number

    // 0 and the person's name (hold taken); -1 when it has none.
    int GetAdressName(AdressName*& out);
    void SetAdressName(AdressName* name);
    // The three texts: salutation, title, profession.
    void getTiteluBeruf(PtString& anrede, PtString& titel, PtString& beruf) const;

    void Save(OdbWriter& w) const override;
    bool Load(OdbReader& r) override;
    void CollectOwned(std::vector<PtOid>& out) const override;

private:
    PtOnDemand m_AdressName;
};

// A role of a person (the client's person part, a spouse).
class Rolle : public DolmarObject {
public:
    // 0 and the role's person (hold taken); -1 when it has none.
    int GetPerson(Person*& out);
    void SetPerson(Person* person);
    // Surname and first name; both empty without person or name.
    void getNamen(PtString& name, PtString& vorname);
    // Salutation, title, profession; empty without person.
    void getTiteluBeruf(PtString& anrede, PtString& titel, PtString& beruf);
    // The six texts of the address of the type: street, post box, postcode, town, country,
    // addition. 0 when found; -1 leaves them empty.
    int getAnschrift(int typ, PtString& strasse, PtString& postfach, PtString& plz, PtString& ort, PtString& land, PtString& zusatz);

protected:
    explicit Rolle(uint16_t classId) : DolmarObject(classId) {}
    void SaveRolle(OdbWriter& w) const;
    bool LoadRolle(OdbReader& r);
    PtOnDemand m_Person;
};

class PersonenMandant : public Rolle {
public:
    PersonenMandant();
    explicit PersonenMandant(PtBase* db) : PersonenMandant() { AdoptInto(db); }
    static PtObject* Factory() { return new PersonenMandant(); }

    // Marital status text ("ledig", "verheiratet", "geschieden", "verwitwet", as the client
    // database writes them) and the date since when it holds; a second date kept beside it.
    PtString m_Familienstand;
    PtDate m_FamilienstandDatum;
    PtDate m_FamilienstandDatum2;

    // The marriage: the spouse's role. 0 and the spouse (hold taken); -1 without one.
    int GetEhepartner(Rolle*& out);
    void SetEhepartner(Rolle* spouse);

    void Save(OdbWriter& w) const override;
    bool Load(OdbReader& r) override;
    void CollectOwned(std::vector<PtOid>& out) const override;
    void CollectReferenced(std::vector<PtOid>& out) const override;

private:
    PtOnDemand m_Ehepartner;
};
