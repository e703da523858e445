// The bill over a tax adviser's fees (StBVV): post and telecommunication costs (§ 16), VAT
// (§ 15) and the total, with the office's billing settings. Needs no fee table: the fee itself is
// worked out above the record library (the host's fee proposal).
#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The office's billing settings (app.ini of the program, section "Kanzlei": "Umsatzsteuersatz" in
// percent, 19 when not set; "Kleinunternehmer" 1 for an office under § 19 UStG, which bills no VAT).
struct Abrechnungseinstellungen {
    double ustSatz = 19;
    bool kleinunternehmer = false;
};
// Reads the settings; false with a German message naming the setting when one is no valid value.
bool LiesAbrechnungseinstellungen(Abrechnungseinstellungen& out, std::string& fehler);
// The same over a given settings file (tests).
bool LiesAbrechnungseinstellungen(const std::string& iniDatei, Abrechnungseinstellungen& out, std::string& fehler);

// The bill over the fees of one matter (Angelegenheit), in euro to the cent.
struct Rechnung {
    double gebuehr = 0;
    bool pauschale = true;  // § 16 lump sum; false: the actual costs
    double auslagen = 0;
    double netto = 0;
    bool kleinunternehmer = false;
    double ustSatz = 0;  // percent; 0 for an office under § 19 UStG
    double umsatzsteuer = 0;
    double brutto = 0;
};
// § 16 StBVV: the actual post and telecommunication costs, or (none given) 20 % of the fees, at
// most 20 euro; § 15 StBVV: VAT at the set rate, none under § 19 UStG.
Rechnung BerechneRechnung(double gebuehr, std::optional<double> tatsaechlicheAuslagen, const Abrechnungseinstellungen& e);
// The bill's lines after the fee: costs, net sum, VAT, total (text and amount, German form).
std::vector<std::pair<std::string, std::string>> Rechnungszeilen(const Rechnung& r);
// "19 %", "7,5 %".
std::string ProzentText(double prozent);
