// A sale of favoured assets within the holding period and the reinvestment of its proceeds
// (§ 13a Abs. 6 Sätze 3, 4 ErbStG from 1.7.2016; Abs. 5 Sätze 3, 4 of the 2009 text): proceeds
// invested within six months of the sale in favoured assets of the same kind keep the relief,
// so the sale takes nothing back. Both modules read their answers into this input and take the
// sale as harmful only as the result says.
#pragma once
#include <string>

#include "Blatt.h"
#include "benvar/JaNein.h"
#include "law/Date.h"

namespace steuercalc {

struct VerkaufEingabe {
    law::Date datum;  // the taxation date: it decides the paragraph the sheet names
    bool veraeussert = false;
    law::Date verkauf;  // the sale date (empty: not typed)
    benvar::JaNein::Antwort reinvestiert = benvar::JaNein::Antwort::Offen;
    law::Date reinvestiertAm;  // the date the proceeds were invested (empty: not typed)
};

struct VerkaufErgebnis : Beitrag {
    // The sale takes relief back: sold, and the proceeds not shown reinvested in time.
    bool schaedlich = false;
    // A reinvestment answered "ja" whose time cannot be checked, or not answered at all (the
    // annexes of the 2009 and the 2016 law ask it after a sale): the entry the law needs, named;
    // the sale then counts as harmful and the result is provisional.
    std::string fehlendeAngabe;
};

// The last day of the six months after `verkauf` (§ 188 Abs. 2, 3 BGB: the day of the same number,
// or the month's last day when the month has none).
law::Date SechsMonateNach(const law::Date& verkauf);

VerkaufErgebnis Verkauf(const VerkaufEingabe& e);

// "6" from 1.7.2016, "5" before (the paragraph of § 13a that holds the holding rules); an
// undated declaration takes the newest law.
std::string VerkaufAbsatz(const law::Date& datum);

}  // namespace steuercalc
