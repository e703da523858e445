// The earlier acquisitions of favoured assets from the same person that the 26-million threshold
// adds (§ 13a Abs. 1 Satz 2 ErbStG 2016), by the date typed beside their value: only those within
// the ten years before the acquisition count. Both modules hand the value and its date to the
// relief stage alike.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "StufenTestHilfe.h"
#include "Tabellentest.h"
#include "Verschonung.h"

using steuercalc::BlattText;

namespace {

// An acquisition on 01.01.2020 (the 2016 law) of 25 Mio favoured business assets, no application
// under § 13c; earlier acquisitions of 2 Mio from the same person.
//   counted: 25 Mio + 2 Mio = 27 Mio > 26 Mio: without the application no relief at all
//     (§ 13a Abs. 1 Satz 1);
//   not counted: 25 Mio ≤ 26 Mio: 85 % of 25 Mio = 21.250.000 relief; the rest 3.750.000 halves
//     the deduction amount away (150.000 − (3.750.000 − 150.000) / 2 < 0).
// The ten years reach back to 01.01.2010, that day left out (as the scan of § 14 counts them).
struct SchwellenVorerwerbFall {
    const char* name;
    double vorerwerbe;
    law::Date datum;
    bool gezaehlt;
    const char* hinweis;  // part of the hint expected; "" none
    friend void PrintTo(const SchwellenVorerwerbFall& f, std::ostream* os) { *os << f.name; }
};
const SchwellenVorerwerbFall kSchwellenVorerwerbFaelle[] = {
    {"Keine", 0, {}, false, ""},
    {"InnerhalbZehnJahren", 2000000, {2012, 6, 1}, true, ""},
    {"EinTagNachDerGrenze", 2000000, {2010, 1, 2}, true, ""},
    {"GenauZehnJahre", 2000000, {2010, 1, 1}, false, "vom 01.01.2010 liegt mehr als zehn Jahre vor diesem Erwerb"},
    {"Frueher", 2000000, {2005, 7, 31}, false, "vom 31.07.2005 liegt mehr als zehn Jahre vor diesem Erwerb"},
    {"OhneDatum", 2000000, {}, true, "sind ohne das Datum des Erwerbs erfasst"},
    {"NachDemErwerb", 2000000, {2020, 2, 1}, true, "vom 01.02.2020 liegt nach diesem Erwerb"},
};

class SchwellenVorerwerb : public ::testing::TestWithParam<SchwellenVorerwerbFall> {};

KV_TEST_P(SchwellenVorerwerb, CountedWithinTenYears) {
    const SchwellenVorerwerbFall& f = GetParam();
    steuercalc::VerschonungEingabe in;
    in.datum = {2020, 1, 1};
    in.recht2016 = true;
    in.produktiv = 25000000;
    in.betriebsvermoegen = 25000000;
    in.vorerwerbe = f.vorerwerbe;
    in.vorerwerbeDatum = f.datum;
    in.abzugsbetragAnteil = 150000;
    in.abzugsbetrag = 150000;
    const steuercalc::VerschonungErgebnis r = steuercalc::Verschonungsabschlag(in);
    EXPECT_EQ(r.fehlt, "");
    EXPECT_EQ(r.gewaehrt, !f.gezaehlt);
    EXPECT_DOUBLE_EQ(r.verschonungsabschlag, f.gezaehlt ? 0.0 : 21250000.0);
    EXPECT_DOUBLE_EQ(r.abzugsbetrag, 0.0);
    EXPECT_EQ(stufentest::HatHinweis(r, BlattText::VsOhneAbschmelzung), f.gezaehlt);
    std::string frei;
    for (const auto& h : r.hinweise)
        if (h.text == BlattText::Freitext) frei += h.argument + "\n";
    if (*f.hinweis)
        EXPECT_NE(frei.find(f.hinweis), std::string::npos) << frei;
    else
        EXPECT_EQ(frei, "");
}

KV_INSTANTIATE_TEST_SUITE_P(Faelle, SchwellenVorerwerb, kvtest::ValuesIn(kSchwellenVorerwerbFaelle),
                            [](const auto& i) { return std::string(i.param.name); });

}  // namespace
