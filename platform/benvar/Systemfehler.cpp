// Causes of system errors in the user's words (see Systemfehler.h).
#include "benvar/Systemfehler.h"

#include <cerrno>

namespace benvar {

namespace {

struct Ursache {
    int errnum;
    const char* text;
};

// The causes a user can do something about are named; the rest are named by their number,
// which is what a support person asks for.
constexpr Ursache kUrsachen[] = {
    {EACCES, "Keine Berechtigung"},
    {EPERM, "Keine Berechtigung"},
    {ENOENT, "Die Datei oder der Ordner existiert nicht"},
    {ENOTDIR, "Ein Teil des Pfades ist kein Ordner"},
    {EISDIR, "Das ist ein Ordner, keine Datei"},
    {EEXIST, "Die Datei gibt es schon"},
    {ENOSPC, "Der Datenträger ist voll oder die Dateigrößengrenze ist erreicht"},
    {EFBIG, "Der Datenträger ist voll oder die Dateigrößengrenze ist erreicht"},
    {EDQUOT, "Der Datenträger ist voll oder die Dateigrößengrenze ist erreicht"},
    {EROFS, "Der Datenträger ist schreibgeschützt"},
    {EIO, "Lese- oder Schreibfehler des Datenträgers"},
    {EBUSY, "Die Datei wird gerade von einem anderen Programm benutzt"},
    {ETXTBSY, "Die Datei wird gerade von einem anderen Programm benutzt"},
    {EMFILE, "Zu viele offene Dateien"},
    {ENFILE, "Zu viele offene Dateien"},
    {ENOMEM, "Nicht genug Arbeitsspeicher"},
    {ENAMETOOLONG, "Der Dateiname ist zu lang"},
    {ELOOP, "Zu viele symbolische Verknüpfungen im Pfad"},
    {ENOEXEC, "Die Datei ist keine Modulbibliothek"},
    {EXDEV, "Die Datei kann nicht auf einen anderen Datenträger verschoben werden"},
    {ENXIO, "Das Gerät ist nicht vorhanden"},
    {ENODEV, "Das Gerät ist nicht vorhanden"},
    {EINVAL, "Ungültige Angabe an das System"},
};

// What the module loader says, by the words it uses, as an error number or a cause of its own.
struct LadeText {
    std::string_view english;
    int errnum;        // the cause as an error number, or 0
    const char* text;  // else this cause
};
constexpr LadeText kLadeTexte[] = {
    {"invalid ELF header", ENOEXEC, nullptr},
    {"file too short", ENOEXEC, nullptr},
    {"not an ELF file", ENOEXEC, nullptr},
    {"only ET_DYN and ET_EXEC can be loaded", ENOEXEC, nullptr},
    {"wrong ELF class", 0, "Die Modulbibliothek ist für ein anderes System gebaut"},
    {"ELF file OS ABI invalid", 0, "Die Modulbibliothek ist für ein anderes System gebaut"},
    {"undefined symbol", 0, "Die Modulbibliothek passt nicht zu diesem Programm (ein benötigter Name fehlt)"},
    {"version `", 0, "Die Modulbibliothek braucht eine neuere Version einer Systembibliothek"},
    {"Permission denied", EACCES, nullptr},
    {"No such file or directory", ENOENT, nullptr},
    {"Not a directory", ENOTDIR, nullptr},
    {"Is a directory", EISDIR, nullptr},
    {"Cannot allocate memory", ENOMEM, nullptr},
    {"File name too long", ENAMETOOLONG, nullptr},
    {"Too many levels of symbolic links", ELOOP, nullptr},
    {"Input/output error", EIO, nullptr},
};

}  // namespace

std::string Systemfehler(int errnum, std::string_view systemText) {
    if (!systemText.empty()) {
        for (const LadeText& t : kLadeTexte)
            if (systemText.find(t.english) != std::string_view::npos) {
                if (t.text) return t.text;
                errnum = t.errnum;
                break;
            }
        if (errnum == 0) return "Die Datei kann nicht als Modulbibliothek geladen werden";
    }
    for (const Ursache& u : kUrsachen)
        if (u.errnum == errnum) return u.text;
    if (errnum == 0) return "Unbekannter Fehler";
    return "Systemfehler Nr. " + std::to_string(errnum);
}

}  // namespace benvar
