// The German messages for an entry a field or a grid cell refuses: what was typed, what the field
// takes, and that the stored value stays. Forms and grids word them alike.
#pragma once
#include <string>

namespace dervint {

// " Der gespeicherte Wert bleibt unverändert."
extern const char* const kWertUnveraendert;
// The typed text as a message quotes it: at most 40 bytes, cut before a UTF-8 continuation.
std::string ZitatDerEingabe(const std::string& text);
std::string KeineZahlMeldung(const std::string& text);
std::string KeinDatumMeldung(const std::string& text);
std::string GanzzahlBereichMeldung(long long lo, long long hi);
// The values a number field takes: from `min` to `max`, whole numbers only when `ganz`; 0 (the
// empty field) besides when `leerErlaubt` (a year not entered). `was` names them in the message
// ("ganze Zahlen", "Jahreszahlen", "Prozentsätze").
struct Zahlbereich {
    double min, max;
    bool ganz;
    bool leerErlaubt;
    const char* was;
    bool Nimmt(double v) const { return (leerErlaubt && v == 0) || (v >= min && v <= max && (!ganz || v == static_cast<long long>(v))); }
};
// A number outside the range of its field ("Jahreszahlen von 1.000 bis 2.100").
std::string ZahlbereichMeldung(const std::string& text, const char* was, double min, double max, bool leerErlaubt);
// The same for a stored value the user left as it was: it is to be corrected.
std::string GespeicherterBereichMeldung(const std::string& text, const char* was, double min, double max, bool leerErlaubt);
// A negative amount typed where no amount can be negative.
std::string NegativerBetragMeldung(const std::string& text);
// An amount outside the range of real estates (kBetragMax).
std::string BetragBereichMeldung();
// A field whose value the form keeps nowhere lasting: nothing is stored.
std::string KurzlebigesZielMeldung();

}  // namespace dervint
