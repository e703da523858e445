// Program settings from "app.ini" in the user's configuration folder
// ($XDG_CONFIG_HOME or ~/.config, subfolder of the program): sections, keys and values as text.
#pragma once
#include <map>
#include <string>

#include "benvar/Status.h"
#include "exwel/Einstellungen.h"

namespace exwel {

// How a save puts the settings into their file (after following links), by what the user may do:
// a file that is there and that the user may not write is never replaced, even where its folder
// would let a new file take its place; a writable file in a folder the user may not write is
// written where it is.
enum class Schreibweise {
    Ersetzen,    // a new file beside it, put in place whole, with the old file's owner and mode
    AmOrt,       // the same file written over (its owner, mode and links stay)
    Verweigert,  // refused; nothing changes
};
Schreibweise WaehleSchreibweise(bool dateiDa, bool dateiSchreibbar, bool ordnerSchreibbar);

class Settings {
public:
    // The settings of `program`: reads <config>/<program>/app.ini when it exists.
    explicit Settings(const std::string& program);
    // The settings held in one given file (tests, other programs).
    static Settings FromFile(const std::string& path);

    static std::string ConfigFolder(const std::string& program);
    const std::string& GetPath() const { return m_Path; }
    // Empty when the file was read or is not there; otherwise why it could not be read (the
    // values are then the defaults, and Save refuses).
    const std::string& LeseFehler() const { return m_LeseFehler; }

    // A setting of the table (exwel/Einstellungen.h): its text, its default when the key is
    // missing or empty.
    std::string Text(const Einstellung& e) const;
    // ... as a whole number; the default when missing, empty or no whole number.
    int Zahl(const Einstellung& e) const;
    void Setze(const Einstellung& e, const std::string& value);

    // Writes the file (creating the folder); the old file is replaced only once the new one
    // is complete, and keeps its owner and mode. Where the user may not write the folder, or a
    // new file could not have the old one's owner, the file is written where it is. Refused,
    // with the file and the reason, when the file was there but could not be read, or the user
    // may not write it (or, without one, its folder).
    benvar::Status Save() const;

private:
    // By section and key strings: only through the table above, so that a misspelt key does not
    // compile.
    std::string GetString(const std::string& section, const std::string& key, const std::string& def = {}) const;
    int GetInt(const std::string& section, const std::string& key, int def = 0) const;
    void SetString(const std::string& section, const std::string& key, const std::string& value);

    Settings() = default;
    void Load();
    std::string m_Path;
    std::string m_LeseFehler;
    std::map<std::string, std::map<std::string, std::string>> m_Values;
};

}  // namespace exwel
