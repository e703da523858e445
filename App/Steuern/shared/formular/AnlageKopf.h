// The head of an annex to either module's declaration: tax office, file number and taxation
// date, the same items on every annex form. The declaration's record and its date differ by
// module, and the date's member names both: KopfZeilen<&ERBStErklAlternative::m_Besteuerungszeitpunkt>().
// A form without one of the items (the gift's let-property annex has no date) leaves that row out.
#pragma once
#include <vector>

#include "Anlagezeilen.h"

namespace anlage {

inline constexpr int kKopfFinanzamt = 10165, kKopfAktenzeichen = 16210, kKopfStichtag = 20948;

template <class M>
struct KlasseVon;
template <class S, class T>
struct KlasseVon<T S::*> {
    using Typ = S;
};

// The head's rows over the declaration record that holds `Stichtag`.
template <auto Stichtag>
const std::vector<Zeile<typename KlasseVon<decltype(Stichtag)>::Typ>>& KopfZeilen() {
    using A = typename KlasseVon<decltype(Stichtag)>::Typ;
    static const std::vector<Zeile<A>> zeilen = {
        {Art::Text, kKopfFinanzamt, &A::m_Finanzamt},
        {Art::Text, kKopfAktenzeichen, &A::m_Aktenzeichen},
        {Art::Datum, kKopfStichtag, Stichtag},
    };
    return zeilen;
}

}  // namespace anlage
