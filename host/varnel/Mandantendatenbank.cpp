// Opening the client database (see Mandantendatenbank.h).
#include "Mandantendatenbank.h"

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

#include "benvar/Systemfehler.h"
#include "dolmar/Datenbankart.h"

namespace {

// Opens the client database in stages: the path is examined on disk, the user is asked before a
// named path gets a new database, then the file is opened and its kind read. Failures carry code
// -1, which keeps them apart from the user's refusal with its own code. Once the open has
// succeeded, a refusal closes `db` before returning.
benvar::Status Fehler(const std::string& text) { return benvar::Status::Error(-1, text); }

}  // namespace

benvar::Status OeffneMandantendatenbank(PtBase& db, const std::string& pfad, bool benannt, UiService& ui) {
    struct stat sb {};
    const bool da = stat(pfad.c_str(), &sb) == 0;
    // ENOENT alone means missing and goes on; with any other error, such as EACCES, it stays
    // unknown whether a file is there.
    if (!da && errno != ENOENT)
        return Fehler("Die Datenbank " + pfad + " kann nicht geöffnet werden: " + benvar::Systemfehler(errno) + ".");
    // An empty file is what a program killed while making a database left behind; it holds
    // nothing and is made anew like a missing one.
    const bool leer = da && S_ISREG(sb.st_mode) && sb.st_size == 0;
    if (benannt && (!da || leer)) {
        const std::filesystem::path ordner = std::filesystem::path(pfad).parent_path();
        std::error_code ec;
        // A bare file name has an empty parent path and skips this check. With `ec`, a failed
        // query counts as no folder instead of throwing.
        if (!ordner.empty() && !std::filesystem::is_directory(ordner, ec))
            return Fehler("Den Ordner " + ordner.string() + " gibt es nicht.");
        const std::string frage = da ? "Die Datei " + pfad + " ist leer.\nSoll darin eine neue Mandantendatenbank angelegt werden?"
                                     : "Die Mandantendatenbank " + pfad + " gibt es nicht.\nSoll sie neu angelegt werden?";
        // Any answer but IDYES returns before the open, so nothing is created.
        if (ui.MessageBox(frage, "Varnel", MB_YESNO | MB_ICONQUESTION | MB_JA_ENDGUELTIG) != IDYES)
            return benvar::Status::Error(kMandantendatenbankNichtAngelegt, "Die Mandantendatenbank " + pfad + " wurde nicht angelegt.");
    }
    benvar::Status st = db.OpenWritableOrReadOnly(pfad, PtBase::kOpenOrCreate, dolmar::kArtMandanten);
    if (!st.ok()) return Fehler("Die Datenbank " + pfad + " konnte nicht geöffnet werden:\n" + st.message);
    dolmar::Datenbankart art = dolmar::Datenbankart::kOhneInhalt;
    st = dolmar::ErmittleArt(db, art);
    if (!st.ok()) {
        db.Close();
        return Fehler("Die Datei " + pfad + " kann nicht gelesen werden:\n" + st.message + "\nDie Datei wurde nicht verändert.");
    }
    // Only this kind is refused; kOhneInhalt, for one, passes as Ok.
    if (art == dolmar::Datenbankart::kErklaerung) {
        db.Close();
        return Fehler("Die Datei " + pfad +
                      " ist eine Erklärungsdatenbank des Berechnungsprogramms, keine Mandantendatenbank.\n"
                      "Die Datei wurde nicht verändert.");
    }
    return benvar::Status::Ok();
}
