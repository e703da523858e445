// IBAN check and the German IBAN by the standard rule.
#include "xelortool/Iban.h"

#include <cctype>
#include <map>

namespace xelortool {
namespace {
// Checks IBANs, builds German ones from bank code and account number, and reads the country out of
// a BIC. PruefeIban tests form, then length, then the check digits; it shares Rest97 with
// BildeIbanDE, which computes the digits with it. Failures come back as a status with a German
// text, and the functions with an output string clear it first, so it stays empty on failure.
benvar::Status Fehler(const std::string& text) { return benvar::Status::Error(-1, text); }

bool NurZiffern(const std::string& s) {
    for (unsigned char c : s)
        if (!std::isdigit(c)) return false;
    // An empty string is no number, though the loop finds nothing wrong in it.
    return !s.empty();
}

// The lengths of the IBAN of the countries our clients bank in most.
int Laenge(const std::string& land) {
    static const std::map<std::string, int> kLaengen = {{"DE", 22}, {"AT", 20}, {"CH", 21}, {"LI", 21}, {"LU", 20}, {"NL", 18},
                                                        {"BE", 16}, {"FR", 27}, {"IT", 27}, {"ES", 24}, {"DK", 18}, {"PL", 28},
                                                        {"CZ", 24}, {"GB", 22}, {"SE", 24}, {"NO", 15}, {"FI", 18}, {"PT", 25}};
    auto it = kLaengen.find(land);
    // 0 means a country without an entry, for which PruefeIban only asks for 15 to 34 characters.
    return it == kLaengen.end() ? 0 : it->second;
}

// ISO 7064 MOD 97-10 over the IBAN rearranged (country and check digits moved to the end,
// letters as 10 to 35), digit by digit so that no number grows beyond a few digits.
int Rest97(const std::string& umgestellt) {
    int rest = 0;
    for (unsigned char c : umgestellt) {
        if (std::isdigit(c)) {
            rest = (rest * 10 + (c - '0')) % 97;
        } else {
            const int wert = std::toupper(c) - 'A' + 10;
            // A letter stands for two digits, so the remainder moves up by 100 instead of 10.
            // "DE00" runs 13, then 1314 % 97 = 53, then 530 % 97 = 45, then 450 % 97 = 62.
            rest = (rest * 100 + wert) % 97;
        }
    }
    return rest;
}
}  // namespace

std::string IbanOhneLeerzeichen(const std::string& text) {
    std::string out;
    for (unsigned char c : text)
        if (!std::isspace(c)) out += static_cast<char>(std::toupper(c));
    return out;
}

std::string IbanGruppiert(const std::string& iban) {
    const std::string s = IbanOhneLeerzeichen(iban);
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (i && i % 4 == 0) out += ' ';
        out += s[i];
    }
    return out;
}

benvar::Status PruefeIban(const std::string& text) {
    const std::string iban = IbanOhneLeerzeichen(text);
    if (iban.size() < 4 || !std::isalpha(static_cast<unsigned char>(iban[0])) || !std::isalpha(static_cast<unsigned char>(iban[1])) ||
        !std::isdigit(static_cast<unsigned char>(iban[2])) || !std::isdigit(static_cast<unsigned char>(iban[3])))
        return Fehler("Die IBAN muss mit dem Länderkennzeichen und zwei Prüfziffern beginnen.");
    for (unsigned char c : iban)
        if (!std::isalnum(c)) return Fehler("Die IBAN darf nur Buchstaben und Ziffern enthalten.");
    const std::string land = iban.substr(0, 2);
    const int soll = Laenge(land);
    if (soll && static_cast<int>(iban.size()) != soll)
        return Fehler("Eine IBAN des Landes " + land + " hat " + std::to_string(soll) + " Stellen, nicht " + std::to_string(iban.size()) +
                      ".");
    if (!soll && (iban.size() < 15 || iban.size() > 34)) return Fehler("Eine IBAN hat 15 bis 34 Stellen.");
    if (Rest97(iban.substr(4) + iban.substr(0, 4)) != 1) return Fehler("Die Prüfziffern der IBAN stimmen nicht.");
    return benvar::Status();
}

benvar::Status BildeIbanDE(const std::string& blz, const std::string& konto, std::string& iban) {
    iban.clear();
    if (blz.size() != 8 || !NurZiffern(blz))
        return Fehler("Die Bankleitzahl muss aus genau acht Ziffern bestehen; „" + blz + "“ hat " + std::to_string(blz.size()) +
                      " Zeichen.");
    if (konto.empty() || konto.size() > 10 || !NurZiffern(konto))
        return Fehler("Die Kontonummer muss aus einer bis zehn Ziffern bestehen.");
    // Short account numbers are filled with zeros on the left, 12345 to 0000012345, so that bban
    // has 18 digits.
    const std::string bban = blz + std::string(10 - konto.size(), '0') + konto;
    // With 00 in place of the check digits the remainder is 0 to 96, so pruef lies between 2 and
    // 98; a remainder of 95 gives 3, written as 03.
    const int pruef = 98 - Rest97(bban + "DE00");
    iban = "DE" + std::string(pruef < 10 ? "0" : "") + std::to_string(pruef) + bban;
    return benvar::Status();
}

benvar::Status BicLand(const std::string& text, std::string& land) {
    land.clear();
    const std::string bic = IbanOhneLeerzeichen(text);
    if (bic.size() != 8 && bic.size() != 11) return Fehler("Ein BIC hat 8 oder 11 Stellen.");
    for (size_t i = 0; i < bic.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(bic[i]);
        // The first six places must be letters, the rest may also be digits; the fifth and sixth
        // are the country, so ABCDDEFF yields DE.
        if (i < 6 ? !std::isalpha(c) : !std::isalnum(c)) return Fehler("Der BIC „" + bic + "“ hat nicht die Form eines BIC.");
    }
    land = bic.substr(4, 2);
    return benvar::Status();
}

}  // namespace xelortool
