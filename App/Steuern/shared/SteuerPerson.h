// A person offered to the benefit dialogs of both modules (the client's spouse, the donor).
#pragma once
#include "odb/PtDate.h"
#include "odb/PtString.h"

// Person data offered to the benefit dialogs: name, address and date (of birth).
struct stPerson {
    PtString m_Name;
    PtString m_Anschrift;
    PtDate m_Datum;
};

// The text of a relationship code (-1 or an unknown code: empty).
const char* VerwandtschaftText(int code);
