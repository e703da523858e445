// The current client of the host and what the modules read of it: the tax identification number
// of the client and of the spouse. The client is named by its database and number; each reading
// goes to the client database, so that a client changed meanwhile is read as stored.
#pragma once
#include <string>

#include "benvar/Status.h"
#include "odb/PtBase.h"

class Mandant;

// One client of the client database, read when made.
class TMandant {
public:
    unsigned int GetMandantenNr() const { return m_nNr; }
    const std::string& GetName() const { return m_Name; }
    // The client's kind as the client database keeps it (0 person, 1 company, 2 person with a
    // business).
    int GetArt() const { return m_nArt; }
    // The tax identification number of the client's person; empty when none is recorded.
    const std::string& GetSteuerID() const { return m_SteuerID; }
    // The spouse's: empty without spouse or number.
    const std::string& GetEhegatteSteuerID() const { return m_EhegatteSteuerID; }
    bool HatEhegatte() const { return m_bEhegatte; }

    // Ok and the client's data; an error naming what could not be read (the client is then not
    // to be used: a number missing from it is unknown, not empty).
    static benvar::Status Lies(Mandant* mandant, TMandant& out);

private:
    unsigned int m_nNr = 0;
    std::string m_Name;
    int m_nArt = 0;
    std::string m_SteuerID, m_EhegatteSteuerID;
    bool m_bEhegatte = false;
};

class BOManager {
public:
    // The host names its current client (database and number; a database of 0 clears it).
    static void SetCurrentMandant(PtBase* db, unsigned int mandantenNr);
    // Ok and the current client; an error without one or when it cannot be read.
    static benvar::Status GetCurrentMandant(TMandant& out);
    // Ok and the client of that number in the current client's database (the only one looked
    // in); Ok and `gefunden` false when no client has it; an error when it cannot be read.
    static benvar::Status FindeMandant(unsigned int mandantenNr, TMandant& out, bool& gefunden);
};
