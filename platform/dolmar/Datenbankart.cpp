// Which kind of database a file is (see Datenbankart.h).
#include "dolmar/Datenbankart.h"

#include <string>
#include <vector>

#include "dolmar/DolmarObject.h"

namespace dolmar {

benvar::Status ErmittleArt(PtBase& db, Datenbankart& art) {
    art = Datenbankart::kOhneInhalt;
    std::string kind;
    benvar::Status st = db.GetKind(kind);
    if (!st.ok()) return st;
    if (kind == kArtMandanten) {
        art = Datenbankart::kMandanten;
        return st;
    }
    if (kind == kArtErklaerung) {
        art = Datenbankart::kErklaerung;
        return st;
    }
    if (!kind.empty())
        return benvar::Status::Error(kOdbForeignDatabase, "Die Datei ist eine Datenbank unbekannter Art (\"" + kind + "\").");
    // A file from before: the declaration's entry point makes it a declaration database, any
    // record of the client database a client database.
    bool erklaerung = false;
    st = db.HasRoot(kWurzelErklaerung, erklaerung);
    if (!st.ok()) return st;
    if (erklaerung) {
        art = Datenbankart::kErklaerung;
        return st;
    }
    for (uint16_t cls : {kClassMandant, kClassMandantVj, kClassMandantenProjekt, kClassMandantenProjektVj, kClassPersonenMandant,
                         kClassPerson, kClassFinanzamt}) {
        std::vector<PtOid> ids;
        st = db.ListObjects(cls, ids);
        if (!st.ok()) return st;
        if (!ids.empty()) {
            art = Datenbankart::kMandanten;
            return st;
        }
    }
    return st;
}

const char* ArtName(Datenbankart art) {
    switch (art) {
        case Datenbankart::kMandanten:
            return "Mandantendatenbank";
        case Datenbankart::kErklaerung:
            return "Erklärungsdatenbank";
        case Datenbankart::kOhneInhalt:
            break;
    }
    return "leere Datenbank";
}

}  // namespace dolmar
