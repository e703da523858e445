// The client-database classes' registration with the object database and the common store.
#include "dolmar/DolmarObject.h"

#include "dolmar/Finanzamt.h"
#include "dolmar/Mandant.h"
#include "dolmar/Person.h"
#include "dolmar/ProjektVj.h"

namespace {
// Every program that uses one client-database class links this unit, so all of them are known
// to the database before the first object is read.
const PtMetaClass kMetaMandant(kClassMandant, "Mandant", &Mandant::Factory);
const PtMetaClass kMetaMandantVj(kClassMandantVj, "MandantVj", &MandantVj::Factory);
const PtMetaClass kMetaProjekt(kClassMandantenProjekt, "MandantenProjekt", &MandantenProjekt::Factory);
const PtMetaClass kMetaProjektVj(kClassMandantenProjektVj, "MandantenProjektVj", &MandantenProjektVj::Factory);
const PtMetaClass kMetaSchluessel(kClassProjektVjSchluessel, "ProjektVjSchluessel", &ProjektVjSchluessel::Factory);
const PtMetaClass kMetaPersonenMandant(kClassPersonenMandant, "PersonenMandant", &PersonenMandant::Factory);
const PtMetaClass kMetaPerson(kClassPerson, "Person", &Person::Factory);
const PtMetaClass kMetaAdressName(kClassAdressName, "AdressName", &AdressName::Factory);
const PtMetaClass kMetaAnschrift(kClassAnschrift, "Anschrift", &Anschrift::Factory);
const PtMetaClass kMetaFinanzamt(kClassFinanzamt, "Finanzamt", &Finanzamt::Factory);
}  // namespace

DolmarObject::DolmarObject(uint16_t classId) : PtObject(classId) {}

void DolmarObject::AdoptInto(PtBase* db) {
    if (db) db->Adopt(this);
}

int DolmarObject::Store() {
    PtBase* db = GetBase();
    if (!db) return -1;
    benvar::Status st = db->Commit({this});
    return st.ok() ? 0 : st.code;
}
