// The two kinds of database file: the desktop program's client database and the calculation
// job's declaration database. Both are files of the object database; each program refuses the
// other kind before it changes anything in it.
#pragma once
#include "benvar/Status.h"
#include "odb/PtBase.h"

namespace dolmar {

enum class Datenbankart {
    kOhneInhalt,  // made before files carried their kind, and holding nothing yet
    kMandanten,
    kErklaerung,
};

// The kinds as new files carry them (written to disk).
inline constexpr const char* kArtMandanten = "mandanten";
inline constexpr const char* kArtErklaerung = "erklaerung";
// The entry point under which a declaration database keeps its declaration (written to disk).
inline constexpr const char* kWurzelErklaerung = "alternative";
// The entry point under which a declaration database keeps a gift declaration (written to disk).
inline constexpr const char* kWurzelSchenkung = "schenkung";
// Beside it, the gift itself (donor, recipient and the alternatives it holds), by whose recipient
// the declaration is computed; a file without it names no recipient (written to disk).
inline constexpr const char* kWurzelSchenkungsfall = "schenkung-beteiligte";

// The kind of an open database: the kind it carries, or for a file made before files carried
// one, what it holds (a declaration's entry point; clients, their years or projects, persons).
// An error when the file cannot be read or carries a kind of no program of ours.
benvar::Status ErmittleArt(PtBase& db, Datenbankart& art);

// "Mandantendatenbank", "Erklärungsdatenbank"; "leere Datenbank" for a file without content.
const char* ArtName(Datenbankart art);

}  // namespace dolmar
