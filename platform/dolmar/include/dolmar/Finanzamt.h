// Institutions of the master database; the tax office (`Finanzamt`) with its number, its names
// and addresses and the picture of its tax numbers.
#pragma once
#include "dolmar/Person.h"

class Institution : public DolmarObject {
public:
    // 0 and the institution's name (hold taken); -1 when it has none.
    int GetAdressName(AdressName*& out);
    // Makes the name when missing (in this object's database) and returns it with a hold.
    AdressName* GetOrCreateAdressName();
    // The two name lines, empty without name; 0, or -1 when the name record is stored but cannot
    // be read (the lines then empty: nothing is to be shown as an institution without a name).
    int getNamen(PtString& name1, PtString& name2);
    // The six texts of the address of the type (see Rolle::getAnschrift); 0 when found.
    int getAnschrift(int typ, PtString& strasse, PtString& postfach, PtString& plz, PtString& ort, PtString& land, PtString& zusatz);

    void CollectOwned(std::vector<PtOid>& out) const override;

protected:
    explicit Institution(uint16_t classId) : DolmarObject(classId) {}
    PtOnDemand m_AdressName;
};

class Finanzamt : public Institution {
public:
    Finanzamt();
    explicit Finanzamt(PtBase* db) : Finanzamt() { AdoptInto(db); }
    static PtObject* Factory() { return new Finanzamt(); }

    // The office's number (its id), e.g. "2166".
    const PtString& getFinanzamtsNummer() const { return m_FinanzamtsNummer; }
    void setFinanzamtsNummer(const PtString& nr) {
        m_FinanzamtsNummer = nr;
        MarkDirty();
    }
    // Input picture of the office's tax numbers ("999/999/99999"); empty: the general picture.
    const PtString& GetSteuerNrFormat() const { return m_SteuerNrFormat; }
    void SetSteuerNrFormat(const PtString& f) {
        m_SteuerNrFormat = f;
        MarkDirty();
    }

    void Save(OdbWriter& w) const override;
    bool Load(OdbReader& r) override;

private:
    PtString m_FinanzamtsNummer;
    PtString m_SteuerNrFormat;
};
