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
// A negative amount typed where no amount can be negative.
std::string NegativerBetragMeldung(const std::string& text);
// An amount outside the range of real estates (kBetragMax).
std::string BetragBereichMeldung();
// A field whose value the form keeps nowhere lasting: nothing is stored.
std::string KurzlebigesZielMeldung();

}  // namespace dervint
