// The client master-data exchange of the inheritance module, both ways: person, private
// address, marital status, tax identification number and tax offices between the client
// database and the declaration (project year, declaration alternative, main return record).
// Plain functions over the records and the client-database objects the module object holds,
// so that they run and are tested without the host.
#pragma once
#include <functional>

#include "ERBStErklAlternative.h"
#include "dolmar/Dolmar.h"

// What the module object holds, handed to the exchange.
struct ERBStammdatenKontext {
    Mandant* m_pMandant = nullptr;                   // current client
    PersonenMandant* m_pPersonenMandant = nullptr;   // the client's person record
    MandantenProjektVj* m_pProjektVj = nullptr;      // project year
    ERBStErklAlternative* m_pAlternative = nullptr;  // current alternative record
    PtBase* m_pStammBase = nullptr;                  // master database (tax offices)
    // The module's object list, written with the project save. Unset: each object is written
    // at once.
    std::function<void(PtObject*)> m_AppendObjectList;
};

namespace ErbStammdaten {

// Marital status of ERBSt1::m_nFamilienstand.
using gespeichert::Familienstand;
constexpr Familienstand kLedig = Familienstand::Ledig, kVerheiratet = Familienstand::Verheiratet, kGeschieden = Familienstand::Geschieden,
                        kVerwitwet = Familienstand::Verwitwet;

// Result of a person exchange when the client's person, its name or one of its addresses could
// not be read: nothing was changed on either side (`fehler`, when given, says why).
constexpr int kLesefehler = -4;

// Master data into the declaration: names into the project year, tax id and birth date, the
// private address and the marital status into the alternative and its main return; the
// alternative is stored. 0; nothing happens without person record, project year or
// alternative; kLesefehler.
int CopyBasisToERBPersonenMandant(const ERBStammdatenKontext& k, benvar::Status* fehler = nullptr);
// The client's main tax office into the project year and the declaration; a deviating
// inheritance and gift tax office wins in the declaration. 1 without client or project
// year, else 0.
int CopyBasisToERBFinanzamt(const ERBStammdatenKontext& k);

// The declaration back into the master data: the person's names, private address, birth date,
// tax id and marital status. 0; kLesefehler.
int CopyERBToBasisPersonenMandant(const ERBStammdatenKontext& k, benvar::Status* fehler = nullptr);
// The declaration's tax offices back to the client. 0.
int CopyERBToBasisFinanzamt(const ERBStammdatenKontext& k);

// Marital status text and date for the master data, from the main return's dates: "ledig";
// a set marriage date gives "verheiratet", then divorce "geschieden", then widowhood
// "verwitwet" (the later wins). -1 without alternative, else 0.
int GetFamStand(ERBStErklAlternative* alternative, PtString& text, PtDate& date);

// The client's spouse for the benefit dialogs: name ("Name, Vorname"), private address
// ("Straße, PLZ Ort") and birth date. Leaves the outputs alone when there is no spouse. True
// when a spouse was found.
bool GetEhegatte(Mandant* mandant, PtString& name, PtString& anschrift, PtDate& geburtsdatum);

// The first name without the title: the title's first occurrence and one blank beside it
// (the one after it, else the one before it); unchanged when the title is empty or does not
// occur.
PtString VornameOhneTitel(const PtString& titelVorname, const PtString& titel);

// The placeholder date (year, month and day all -1) that stands for "date unknown".
bool IstPlatzhalterDatum(const PtDate& d);

}  // namespace ErbStammdaten
