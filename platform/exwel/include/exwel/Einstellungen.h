// Every setting the programs read from app.ini, declared once: section, key, kind, default and the
// range a value must keep. Readers name a setting by its constant here (a misspelt one does not
// compile) and read it through exwel::Settings; what a value outside its range means is said by
// the reader that refuses it, with the range taken from here. The documentation check reads this
// table (tests/docs/check_docs.py).
#pragma once
#include <array>
#include <string_view>

namespace exwel {

enum class EinstellungArt {
    Text,      // free text
    Zahl,      // a whole number within [min, max]
    Schalter,  // 0 or 1
    Prozent,   // a percentage within [min, max], at most two decimals
    Pfad,      // a file or folder
    Befehl,    // a program with its arguments
    EMail,     // an e-mail address
};

struct Einstellung {
    std::string_view abschnitt;
    std::string_view schluessel;
    EinstellungArt art;
    std::string_view vorgabe;  // the value when the key is missing or empty
    int min = 0, max = 0;      // the range of a number or a percentage
    std::string_view bedeutung;
};

namespace einstellung {
// The office: its name, address and contacts on sheets, letters and stamps; its billing terms.
inline constexpr Einstellung KanzleiName{"Kanzlei", "Name", EinstellungArt::Text, "", 0, 0, "Name der Kanzlei"};
inline constexpr Einstellung KanzleiName2{"Kanzlei", "Name2", EinstellungArt::Text, "", 0, 0, "Namenszusatz"};
inline constexpr Einstellung KanzleiStrasse{"Kanzlei", "Strasse", EinstellungArt::Text, "", 0, 0, "Straße und Hausnummer"};
inline constexpr Einstellung KanzleiPLZ{"Kanzlei", "PLZ", EinstellungArt::Text, "", 0, 0, "Postleitzahl"};
inline constexpr Einstellung KanzleiOrt{"Kanzlei", "Ort", EinstellungArt::Text, "", 0, 0, "Ort"};
inline constexpr Einstellung KanzleiTelefon{"Kanzlei", "Telefon", EinstellungArt::Text, "", 0, 0, "Telefon"};
inline constexpr Einstellung KanzleiEMail{"Kanzlei", "EMail", EinstellungArt::EMail, "", 0, 0, "E-Mail-Adresse, Absender der Mails"};
inline constexpr Einstellung KanzleiAnsprechpartner{"Kanzlei", "Ansprechpartner", EinstellungArt::Text, "", 0, 0, "Ansprechpartner"};
inline constexpr Einstellung KanzleiBeraternummer{"Kanzlei", "Beraternummer", EinstellungArt::Text, "", 0, 0, "Beraternummer"};
inline constexpr Einstellung KanzleiUmsatzsteuersatz{
    "Kanzlei", "Umsatzsteuersatz", EinstellungArt::Prozent, "19", 0, 100, "Umsatzsteuersatz der Rechnungen in Prozent"};
inline constexpr Einstellung KanzleiKleinunternehmer{
    "Kanzlei", "Kleinunternehmer", EinstellungArt::Schalter, "0", 0, 1, "1: Kleinunternehmer, Rechnungen ohne Umsatzsteuer"};
// Mail: the program that sends, and how long a sending may take (seconds).
inline constexpr Einstellung EMailProgramm{"EMail", "Programm", EinstellungArt::Befehl, "", 0, 0, "E-Mail-Programm mit seinen Argumenten"};
inline constexpr Einstellung EMailZeitlimit{
    "EMail", "Zeitlimit", EinstellungArt::Zahl, "60", 1, 3600, "Zeitlimit des Versands in Sekunden"};
// Files and folders.
inline constexpr Einstellung DatenbankPfad{"Datenbank", "Pfad", EinstellungArt::Pfad, "", 0, 0, "Mandantendatenbank"};
inline constexpr Einstellung VorlagenOrdner{"Vorlagen", "Ordner", EinstellungArt::Pfad, "", 0, 0, "Ordner der Dokumentvorlagen"};
// Master data.
inline constexpr Einstellung StammdatenBasisdatenkopplung{
    "Stammdaten", "Basisdatenkopplung", EinstellungArt::Schalter, "1", 0, 1, "1: Stammdaten mit den Basisdaten gekoppelt"};
inline constexpr Einstellung SteuernKeinStammdatenaustausch{
    "STEUERN",
    "KeinSteuernXelorStammdatenaustausch",
    EinstellungArt::Schalter,
    "0",
    0,
    1,
    "1: die Anbindung an die Mandantenstammdaten (Optionen, Xelor-Anbindung) kann nicht geändert werden"};

// The whole table, for the documentation check and the tests.
inline constexpr std::array kAlle{&KanzleiName,
                                  &KanzleiName2,
                                  &KanzleiStrasse,
                                  &KanzleiPLZ,
                                  &KanzleiOrt,
                                  &KanzleiTelefon,
                                  &KanzleiEMail,
                                  &KanzleiAnsprechpartner,
                                  &KanzleiBeraternummer,
                                  &KanzleiUmsatzsteuersatz,
                                  &KanzleiKleinunternehmer,
                                  &EMailProgramm,
                                  &EMailZeitlimit,
                                  &DatenbankPfad,
                                  &VorlagenOrdner,
                                  &StammdatenBasisdatenkopplung,
                                  &SteuernKeinStammdatenaustausch};
}  // namespace einstellung

}  // namespace exwel
