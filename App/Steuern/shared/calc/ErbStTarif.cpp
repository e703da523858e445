// Tariff tables of the inheritance tax, read once from the embedded files erbst_steuerklassen.csv,
// erbst_freibetraege.csv and erbst_tarif.csv (data/law/), with range and order checks and the
// check of every hardship limit against § 19 Abs. 3 ErbStG.
#include "ErbStTarif.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>

#include "law/Rechtsperiode.h"
#include "law/internal/Csv.h"
#include "law/internal/EmbeddedData.h"

namespace erbst {
namespace {

constexpr int kCodes = 14;  // relationship codes 0-13
constexpr int kBaender = 7;

struct Tarif {
    std::array<double, 6> grenze{};                        // upper limits of bands 0-5, in units
    std::array<std::array<double, 3>, kBaender> satz{};    // percent by band and class
    std::array<std::array<double, 3>, kBaender> haerte{};  // hardship limits by band and class
    bool dm = false;
    bool geladen = false;
};

struct Tabellen {
    std::array<int, kCodes> klasse{}, klasseSchenkung{};
    std::array<std::string, kCodes> name;
    std::array<std::array<double, 3>, kCodes> freibetrag{};           // DM, euro, 2009
    std::array<std::array<double, 3>, kCodes> freibetragSchenkung{};  // the same for a gift
    std::map<std::string, Tarif> tarif;                               // "dm", "euro", "2009", "2010"
    Wertgrenzen wg[3] = {{Tabelle::DM, {}}, {Tabelle::Euro, {}}, {Tabelle::Recht2009, {}}};
    std::vector<std::string> fehler;
};

bool TarifZahl(std::string_view cell, double& out) {
    std::optional<double> v;
    if (!law::internal::ParseNumber(cell, v) || !v) return false;
    out = *v;
    return true;
}

bool Lese(const char* datei, law::internal::Csv& csv, std::vector<std::string>& fehler) {
    std::string err;
    std::string_view text = law::internal::EmbeddedFile(datei);
    if (text.empty()) {
        fehler.push_back(std::string(datei) + ": Tabelle fehlt");
        return false;
    }
    if (!law::internal::ParseCsv(text, csv, err)) {
        fehler.push_back(std::string(datei) + " " + err);
        return false;
    }
    return true;
}

void LeseKlassen(Tabellen& t) {
    law::internal::Csv csv;
    if (!Lese("erbst_steuerklassen.csv", csv, t.fehler)) return;
    int cCode = csv.Column("code"), cName = csv.Column("bezeichnung"), cKl = csv.Column("steuerklasse");
    int cKlS = csv.Column("steuerklasse_schenkung");
    std::array<bool, kCodes> gesehen{};
    for (size_t i = 0; i < csv.rows.size(); ++i) {
        const auto& r = csv.rows[i];
        double code = -1, kl = 0, klS = 0;
        if (cKlS < 0 || !TarifZahl(r[cCode], code) || !TarifZahl(r[cKl], kl) || !TarifZahl(r[cKlS], klS) || code < 0 || code >= kCodes ||
            kl < 1 || kl > 3 || klS < 1 || klS > 3) {
            t.fehler.push_back("erbst_steuerklassen.csv Zeile " + std::to_string(csv.lines[i]) + ": ungültig");
            continue;
        }
        int c = static_cast<int>(code);
        t.klasse[c] = static_cast<int>(kl);
        t.klasseSchenkung[c] = static_cast<int>(klS);
        t.name[c] = r[cName];
        gesehen[c] = true;
    }
    for (int c = 0; c < kCodes; ++c)
        if (!gesehen[c]) t.fehler.push_back("erbst_steuerklassen.csv: Code " + std::to_string(c) + " fehlt");
}

void LeseFreibetraege(Tabellen& t) {
    law::internal::Csv csv;
    if (!Lese("erbst_freibetraege.csv", csv, t.fehler)) return;
    int cCode = csv.Column("code");
    int spalten[3] = {csv.Column("dm"), csv.Column("euro"), csv.Column("recht2009")};
    // A gift's allowance differs only where its class does; an empty cell is the same figure.
    int schenkung[3] = {csv.Column("dm_schenkung"), csv.Column("euro_schenkung"), csv.Column("recht2009_schenkung")};
    std::array<bool, kCodes> gesehen{};
    for (size_t i = 0; i < csv.rows.size(); ++i) {
        const auto& r = csv.rows[i];
        double code = -1;
        bool ok = TarifZahl(r[cCode], code) && code >= 0 && code < kCodes;
        std::array<double, 3> fb{}, fbS{};
        for (int k = 0; ok && k < 3; ++k) ok = TarifZahl(r[spalten[k]], fb[k]) && fb[k] >= 0;
        for (int k = 0; ok && k < 3; ++k) {
            ok = schenkung[k] >= 0;
            if (ok && r[schenkung[k]].empty())
                fbS[k] = fb[k];
            else if (ok)
                ok = TarifZahl(r[schenkung[k]], fbS[k]) && fbS[k] >= 0;
        }
        if (!ok) {
            t.fehler.push_back("erbst_freibetraege.csv Zeile " + std::to_string(csv.lines[i]) + ": ungültig");
            continue;
        }
        t.freibetrag[static_cast<int>(code)] = fb;
        t.freibetragSchenkung[static_cast<int>(code)] = fbS;
        gesehen[static_cast<int>(code)] = true;
    }
    for (int c = 0; c < kCodes; ++c)
        if (!gesehen[c]) t.fehler.push_back("erbst_freibetraege.csv: Code " + std::to_string(c) + " fehlt");
}

// § 19 Abs. 3 ErbStG: above a band limit L the tax is at most the tax at L plus half (rate up to
// 30 %) or three quarters (above 30 %) of the excess. The relief ends where that equals the full
// tax: x = L · (f − p) / (f − r). The published limit is x cut to a multiple of 100 (never above x).
void PruefeHaerte(const std::string& name, const Tarif& ta, std::vector<std::string>& fehler) {
    for (int b = 1; b < kBaender; ++b)
        for (int k = 0; k < 3; ++k) {
            double L = ta.grenze[b - 1], p = ta.satz[b - 1][k] / 100, r = ta.satz[b][k] / 100;
            double f = r > 0.30 ? 0.75 : 0.5;
            double x = r > p ? L * (f - p) / (f - r) : 0.0;
            double h = ta.haerte[b][k];
            bool ok = x == 0.0 ? h == 0.0 : (h <= x + 1e-6 && x - h <= 100 + 1e-6);
            if (!ok)
                fehler.push_back("erbst_tarif.csv " + name + ": Härteausgleichsgrenze Band " + std::to_string(b) + " Klasse " +
                                 std::to_string(k + 1) + " passt nicht zu § 19 Abs. 3 ErbStG");
        }
}

void LeseTarif(Tabellen& t) {
    law::internal::Csv csv;
    if (!Lese("erbst_tarif.csv", csv, t.fehler)) return;
    int cTab = csv.Column("tabelle"), cW = csv.Column("waehrung"), cBand = csv.Column("band"), cBis = csv.Column("bis_einschliesslich");
    std::map<std::string, std::array<bool, kBaender>> gesehen;
    for (size_t i = 0; i < csv.rows.size(); ++i) {
        const auto& r = csv.rows[i];
        std::string zeile = "erbst_tarif.csv Zeile " + std::to_string(csv.lines[i]);
        double band = -1;
        if (!TarifZahl(r[cBand], band) || band < 0 || band >= kBaender) {
            t.fehler.push_back(zeile + ": Band ungültig");
            continue;
        }
        int b = static_cast<int>(band);
        Tarif& ta = t.tarif[std::string(r[cTab])];
        ta.dm = r[cW] == "DM";
        bool ok = true;
        if (b < 6)
            ok = TarifZahl(r[cBis], ta.grenze[b]) && ta.grenze[b] > 0;
        else
            ok = r[cBis].empty();
        for (int k = 0; ok && k < 3; ++k) {
            ok = TarifZahl(r[csv.Column("satz_" + std::to_string(k + 1))], ta.satz[b][k]) && ta.satz[b][k] > 0 && ta.satz[b][k] < 100 &&
                 TarifZahl(r[csv.Column("haerte_" + std::to_string(k + 1))], ta.haerte[b][k]) && ta.haerte[b][k] >= 0;
        }
        if (!ok)
            t.fehler.push_back(zeile + ": Wert ungültig");
        else
            gesehen[std::string(r[cTab])][b] = true;
    }
    for (auto& [name, ta] : t.tarif) {
        bool vollstaendig = true;
        for (int b = 0; b < kBaender; ++b) vollstaendig = vollstaendig && gesehen[name][b];
        for (int b = 1; vollstaendig && b < 6; ++b)
            if (ta.grenze[b] <= ta.grenze[b - 1]) vollstaendig = false;
        for (int b = 1; vollstaendig && b < kBaender; ++b)
            for (int k = 0; k < 3; ++k)
                if (ta.satz[b][k] < ta.satz[b - 1][k]) vollstaendig = false;
        if (!vollstaendig) {
            t.fehler.push_back("erbst_tarif.csv " + name + ": Bänder unvollständig oder nicht aufsteigend");
            continue;
        }
        size_t vorher = t.fehler.size();
        PruefeHaerte(name, ta, t.fehler);
        ta.geladen = t.fehler.size() == vorher;
    }
    const char* noetig[] = {"dm", "euro", "2009", "2010"};
    for (const char* n : noetig)
        if (!t.tarif[n].geladen) t.fehler.push_back(std::string("erbst_tarif.csv: Tabelle ") + n + " nicht verfügbar");
    const char* wg[] = {"dm", "euro", "2009"};
    for (int i = 0; i < 3; ++i)
        for (int b = 0; b < 6; ++b) t.wg[i].tausend[b] = t.tarif[wg[i]].grenze[b] / 1000.0;
}

const Tabellen& T() {
    static const Tabellen tab = [] {
        Tabellen t;
        LeseKlassen(t);
        LeseFreibetraege(t);
        LeseTarif(t);
        return t;
    }();
    return tab;
}

// A table that could not be loaded reads as an empty one; every run stops before it computes a
// tax when TarifFehler names a fault.
const Tarif& TarifVon(const char* name) {
    static const Tarif leer;
    const auto it = T().tarif.find(name);
    return it == T().tarif.end() ? leer : it->second;
}

// The empty taxation date is read as the newest law everywhere (the date law holds for it), so
// that every stage takes the same decision.
constexpr law::LeeresDatum kLeer = law::LeeresDatum::NeuesRecht;
bool Ab2009(const Stichtag& s) { return law::Ab(law::Periode::Recht2009, s.datum, kLeer); }
bool Ab2010(const Stichtag& s) { return law::Ab(law::Periode::Ab2010, s.datum, kLeer); }
bool BisEnde2001(const Stichtag& s) { return law::Vor(law::Periode::Euro, s.datum, kLeer); }

// The amount in the currency of a table: euro amounts of a case before 2002 go to DM, DM amounts
// of a later case to euro.
double InTabellenwaehrung(const Stichtag& s, bool tabelleDM, double betrag) {
    if (tabelleDM && s.euro) return betrag * kDMKurs;
    if (!tabelleDM && !s.euro) return betrag / kDMKurs;
    return betrag;
}

const char* Satzspalte(const Stichtag& s, int klasse) {
    if (!s.vorhanden) return "euro";
    if (klasse == 2 && Ab2010(s)) return "2010";
    if (Ab2009(s) || s.optionRecht2009 != 0) return "2009";
    return "euro";  // the old-law rates, the same in DM and euro
}

}  // namespace

const std::vector<std::string>& TarifFehler() { return T().fehler; }

const Wertgrenzen& GetWertgrenzenTabelle(Tabelle t) { return T().wg[static_cast<int>(t)]; }

const Wertgrenzen* WaehleWertgrenzen(const Stichtag& s) {
    if (!s.vorhanden) return nullptr;
    if (BisEnde2001(s)) return &GetWertgrenzenTabelle(Tabelle::DM);
    if (Ab2009(s) || s.optionRecht2009 != 0) return &GetWertgrenzenTabelle(Tabelle::Recht2009);
    return &GetWertgrenzenTabelle(Tabelle::Euro);
}

bool IstDatumsrecht(const PtDate& d) { return law::Ab(law::Periode::Recht2009, d, kLeer); }
bool IstOptionsrecht(const Stichtag& s) { return Ab2009(s) || s.optionRecht2009 != 0; }

int GetSteuerklasse(int v) {
    if (v < 0 || v >= kCodes) v = 13;
    return T().klasse[v];
}

int GetSteuerklasse(const Stichtag& s, int v) {
    if (v < 0 || v >= kCodes) v = 13;
    return s.schenkung ? T().klasseSchenkung[v] : T().klasse[v];
}

const char* GetVerwandtschaftsName(int v) { return v >= 0 && v < kCodes ? T().name[v].c_str() : ""; }

double Gesetzesbetrag(const Stichtag& s, double dm, double euro) {
    law::Date datum;
    if (!s.datum.IsEmpty()) datum = {s.datum.GetYear(), s.datum.GetMonth(), s.datum.GetDay()};
    return law::Gesetzesbetrag(datum, s.euro, dm, euro);
}

double GetFreibetrag(const Stichtag& s, int v) {
    if (v < 0 || v >= kCodes) v = 13;
    const auto& fb = s.schenkung ? T().freibetragSchenkung[v] : T().freibetrag[v];
    if (!s.vorhanden) return fb[0];
    // The figure of the law at the date, not of the currency the amounts are kept in: a
    // grandchild in 2015 has 200.000 euro, in a declaration kept in DM 391.166 DM.
    return Gesetzesbetrag(s, fb[0], Ab2009(s) ? fb[2] : fb[1]);
}

int GetWertgrenze(const Stichtag& s, const Wertgrenzen* tab, double betrag) {
    if (!tab) tab = s.vorhanden ? WaehleWertgrenzen(s) : &GetWertgrenzenTabelle(Tabelle::Euro);
    double b = s.vorhanden ? InTabellenwaehrung(s, tab->tabelle == Tabelle::DM, betrag) : betrag;
    for (int i = 0; i < 6; ++i)
        if (tab->tausend[i] * 1000.0 >= b) return i;
    return 6;
}

double GetSteuersatz(const Stichtag& s, const Wertgrenzen* tab, double betrag, int klasse) {
    if (klasse < 1 || klasse > 3) return 0.0;
    return TarifVon(Satzspalte(s, klasse)).satz[GetWertgrenze(s, tab, betrag)][klasse - 1];
}

double GetSteuersatzBand(const Stichtag& s, int band, int klasse) {
    if (klasse < 1 || klasse > 3 || band < 0 || band > 6) return 0.0;
    return TarifVon(Satzspalte(s, klasse)).satz[band][klasse - 1];
}

double AusTabellenwaehrung(const Stichtag& s, const Wertgrenzen* tab, double betrag) {
    if (!tab || !s.vorhanden) return betrag;
    const bool dm = tab->tabelle == Tabelle::DM;
    if (dm && s.euro) return betrag / kDMKurs;
    if (!dm && !s.euro) return betrag * kDMKurs;
    return betrag;
}

bool Haerteausgleich(const Stichtag& s, const Wertgrenzen* tab, double betrag, int klasse) {
    if (!s.vorhanden || klasse < 1 || klasse > 3) return false;
    const char* spalte = "dm";
    if (klasse == 2 && Ab2010(s))
        spalte = "2010";
    else if (Ab2009(s) || s.optionRecht2009 != 0)
        spalte = "2009";
    else if (!BisEnde2001(s))
        spalte = "euro";
    const Tarif& ta = TarifVon(spalte);
    double grenze = ta.haerte[GetWertgrenze(s, tab, betrag)][klasse - 1];
    // The limit is in the column's currency: the amount is compared in that currency.
    return grenze > 0 && InTabellenwaehrung(s, ta.dm, betrag) <= grenze;
}

int GetZeitraum(const Stichtag& s, const PtDate& bis) {
    // Without a taxation date no period can be counted.
    if (!s.vorhanden || bis.IsEmpty() || s.datum.IsEmpty()) return 0;
    const PtDate& von = s.datum;
    int jahre = bis.GetYear() - von.GetYear();
    if (bis.GetMonth() < von.GetMonth() || (bis.GetMonth() == von.GetMonth() && bis.GetDay() < von.GetDay())) --jahre;
    return jahre < 0 ? 0 : jahre;
}

double Kleinbetragsgrenze(const Stichtag& s, bool* dm) {
    const bool inDM = s.vorhanden && BisEnde2001(s);
    if (dm) *dm = inDM;
    if (!s.vorhanden) return 50.0;
    if (inDM) return s.euro ? 100.0 / kDMKurs : 100.0;
    return s.euro ? 50.0 : 50.0 * kDMKurs;
}

}  // namespace erbst
