// International bank account numbers (ISO 13616): the check of an IBAN by its check digits
// (ISO 7064, MOD 97-10) and the German IBAN formed from a bank code and an account number.
// No bank directory is consulted: a bank code is checked for its form only.
#pragma once
#include <string>

#include "benvar/Status.h"

namespace xelortool {

// The IBAN without blanks, in capitals ("de89 3704 ..." -> "DE893704...").
std::string IbanOhneLeerzeichen(const std::string& text);
// In groups of four for display ("DE89 3704 0044 0532 0130 00").
std::string IbanGruppiert(const std::string& iban);

// Ok when `iban` (blanks allowed) has a country code, the length of its country where known
// (15 to 34 characters elsewhere), only letters and digits and check digits that hold; otherwise
// an error whose German message names the fault.
benvar::Status PruefeIban(const std::string& iban);

// The German IBAN of bank code `blz` (exactly eight digits) and account `konto` (one to ten
// digits, filled with leading zeros): "DE", the check digits, the bank code, the account
// number. Ok and the IBAN, or an error naming what is wrong (nothing in `iban`).
benvar::Status BildeIbanDE(const std::string& blz, const std::string& konto, std::string& iban);

// The country of a BIC (its fifth and sixth letters); an error when the BIC is not of the form
// of 8 or 11 letters and digits with a bank code of four letters and a country of two.
benvar::Status BicLand(const std::string& bic, std::string& land);

}  // namespace xelortool
