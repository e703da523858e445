/*
 * Puts together the German sentences shown when the entry or the stored value of a form field is
 * refused. Messages that repeat the user's text pass it through ZitatDerEingabe, so that a long
 * entry cannot swamp the sentence, and limits are written with FormatZahl, in German notation. The
 * functions only return text; the caller decides when a field fails and hands the sentence on.
 */
#include "dervint/Meldungen.h"

#include <regex>

#include "benvar/CTBetrag.h"
#include "dervint/Format.h"

namespace dervint {

// Starts with a space because it is appended directly to a finished sentence.
const char* const kWertUnveraendert = " Der gespeicherte Wert bleibt unverändert.";

std::string ZitatDerEingabe(const std::string& text) {
    if (text.size() <= 40) return text;
    // The limit counts bytes, not characters. If byte 40 continues a UTF-8 sequence, the cut moves
    // back to the byte that starts it: with an "ü" in bytes 39 and 40, 39 bytes are kept and no
    // half character reaches the message.
    size_t n = 40;
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    return text.substr(0, n) + "…";
}

std::string KeineZahlMeldung(const std::string& text) {
    return "Die Eingabe „" + ZitatDerEingabe(text) + "“ ist keine gültige Zahl. Bitte geben Sie eine Zahl ein, zum Beispiel 1.234,56." +
           kWertUnveraendert;
}

std::string KeinDatumMeldung(const std::string& text) {
    // "15.5.24": the century is never guessed; the message says what is missing.
    static const std::regex kZweistellig(R"(\s*\d{1,2}\.\d{1,2}\.\d{2}\s*)");
    // The match only picks the wording; day and month are not checked, so "45.13.24" also gets the
    // sentence about the year.
    if (std::regex_match(text, kZweistellig))
        return "Die Eingabe „" + ZitatDerEingabe(text) +
               "“ hat ein zweistelliges Jahr. Bitte geben Sie das Jahr vierstellig ein (TT.MM.JJJJ), zum Beispiel 31.12.2008." +
               kWertUnveraendert;
    return "Die Eingabe „" + ZitatDerEingabe(text) +
           "“ ist kein gültiges Datum. Bitte geben Sie das Datum als TT.MM.JJJJ ein, zum Beispiel 31.12.2008." + kWertUnveraendert;
}

std::string GanzzahlBereichMeldung(long long lo, long long hi) {
    return "In diesem Feld sind nur ganze Zahlen von " + FormatZahl(static_cast<double>(lo), 0) + " bis " +
           FormatZahl(static_cast<double>(hi), 0) + " erlaubt." + kWertUnveraendert;
}

std::string ZahlbereichMeldung(const std::string& text, const char* was, double min, double max, bool leerErlaubt) {
    // Whole limits lose their decimals: 100 gives "100", 0.5 gives "0,50". The limits must fit a
    // long long for this test.
    const auto zahl = [](double v) { return FormatZahl(v, v == static_cast<long long>(v) ? 0 : 2); };
    return "Die Eingabe „" + ZitatDerEingabe(text) + "“ liegt außerhalb des erlaubten Bereichs. In diesem Feld sind nur " + was + " von " +
           zahl(min) + " bis " + zahl(max) + " erlaubt" + (leerErlaubt ? " (leer: keine Angabe)." : ".") + kWertUnveraendert;
}

std::string GespeicherterBereichMeldung(const std::string& text, const char* was, double min, double max, bool leerErlaubt) {
    const auto zahl = [](double v) { return FormatZahl(v, v == static_cast<long long>(v) ? 0 : 2); };
    // Does not end with kWertUnveraendert: here the stored value itself is what has to change.
    return "Der gespeicherte Wert „" + ZitatDerEingabe(text) + "“ liegt außerhalb des erlaubten Bereichs. In diesem Feld sind nur " + was +
           " von " + zahl(min) + " bis " + zahl(max) + " erlaubt" + (leerErlaubt ? " (leer: keine Angabe)" : "") +
           ". Bitte korrigieren Sie die Eingabe.";
}

std::string NegativerBetragMeldung(const std::string& text) {
    return "Die Eingabe „" + ZitatDerEingabe(text) + "“ ist negativ. In diesem Feld sind nur Beträge ab 0 erlaubt." + kWertUnveraendert;
}

std::string BetragBereichMeldung() {
    const std::string grenze = FormatZahl(kBetragMax, 2);
    return "Der eingegebene Betrag liegt außerhalb des erlaubten Bereichs. In diesem Feld sind Beträge von -" + grenze + " bis " + grenze +
           " erlaubt." + kWertUnveraendert;
}

std::string KurzlebigesZielMeldung() {
    return "Interner Fehler: Die Eingabe in diesem Feld kann nicht übernommen werden. Es wurde nichts gespeichert.";
}

}  // namespace dervint
