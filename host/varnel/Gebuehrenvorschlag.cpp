// The fee proposal over the StBVV tables of the law library: the fee basis raised to the least
// value, the full fee of Tabelle A, the frame in tenths and the bill over the fee chosen.
#include "Gebuehrenvorschlag.h"

#include <algorithm>
#include <cmath>

#include "benvar/CTBetrag.h"
#include "dervint/StrmFmt.h"
#include "law/StBVV.h"
#include "law/Waehrung.h"

namespace {

std::string Euro(double v) { return StrmFmt(v, 1, 2) + " Euro"; }

std::string Zehntel(int n) { return std::to_string(n) + "/10"; }

double Cent(double v) { return CTBetrag(v).dKaufmaennischRunden(2); }

}  // namespace

// The result is rounded to cents here, so 1000 DM at 1.95583 becomes 511.29 Euro, and the fee
// basis and the printed row show the same amount.
double DMInEuro(double dm) { return Cent(dm / law::kDMJeEuro); }

// Checks run first, and each failure returns early with fehler set and ok not yet set to true, so
// a caller must look at ok before using the amounts. The date of the order selects the version,
// the frame and the fee table alike.
Gebuehrenvorschlag BerechneGebuehrenvorschlag(const GebuehrenAuftrag& a) {
    Gebuehrenvorschlag g;
    g.nummer = a.nummer;
    g.wert = a.wert;
    g.inDM = a.inDM;
    const law::Date tag{a.auftrag.GetYear(), a.auftrag.GetMonth(), a.auftrag.GetDay()};
    // NaN compares false with 0, so the sign test alone would let it through. A value of 0 passes
    // and is raised to the least value below.
    if (!std::isfinite(a.wert) || a.wert < 0) {
        g.fehler = "Der Gegenstandswert ist keine gültige Zahl.";
        return g;
    }
    if (a.auslagen && (!std::isfinite(*a.auslagen) || *a.auslagen < 0)) {
        g.fehler = "Die tatsächlichen Entgelte für Post- und Telekommunikation sind kein Betrag von 0 oder mehr.";
        return g;
    }
    const law::StBVVFassung fassung = law::StBVVFassungAm(tag);
    if (!fassung.found) {
        g.fehler = fassung.missing;
        return g;
    }
    const law::Gebuehrenrahmen r = law::StBVVRahmen(a.nummer, tag);
    if (!r.found) {
        g.fehler = r.missing;
        return g;
    }
    // A value of a Deutsche Mark case is never read as euro: the fee table is in euro.
    g.wertEuro = a.inDM ? DMInEuro(a.wert) : a.wert;
    g.taetigkeit = r.taetigkeit;
    g.gegenstandswertText = r.gegenstandswert;
    // With a least value of 5000, a value of 3000 is billed as 5000 and sets the flag; exactly
    // 5000 leaves it unset.
    g.gegenstandswert = std::max(g.wertEuro, r.mindestwert);
    g.mindestwert = g.wertEuro < r.mindestwert;
    const law::TableValue voll = law::StBVVVolleGebuehr(g.gegenstandswert, tag);
    if (!voll.found) {
        g.fehler = voll.missing;
        return g;
    }
    g.quelle = fassung.bezeichnung;
    if (!r.hinweis.empty()) g.hinweise.push_back(r.hinweis);
    // Only a note on the frame makes the proposal provisional; notes of the version are listed
    // without that effect.
    g.vorlaeufig = !r.hinweis.empty();
    if (!fassung.hinweis.empty()) g.hinweise.push_back(fassung.hinweis);
    if (!fassung.dauervereinbarung.empty()) g.hinweise.push_back(fassung.dauervereinbarung);
    g.volleGebuehr = voll.value;
    g.zehntelVon = r.zehntelVon;
    g.zehntelBis = r.zehntelBis;
    // Zero asks for the middle of the frame, rounded down by integer division: 2 to 15 gives 8.
    // Another number is pulled into the frame, so 20 becomes 15.
    g.zehntel = a.zehntel == 0 ? (r.zehntelVon + r.zehntelBis) / 2 : std::clamp(a.zehntel, r.zehntelVon, r.zehntelBis);
    // The fee is a double and is multiplied first, so no tenths are lost to integer division. It
    // reads g.volleGebuehr by reference, which must be set before the first call.
    auto anteil = [&](int n) { return Cent(g.volleGebuehr * n / 10); };
    g.gebuehrVon = anteil(g.zehntelVon);
    g.gebuehrBis = anteil(g.zehntelBis);
    g.gebuehr = anteil(g.zehntel);
    g.rechnung = BerechneRechnung(g.gebuehr, a.auslagen, a.einstellungen);
    g.ok = true;
    const std::string vorschrift = "§ 24 Abs. 1 Nr. " + std::to_string(a.nummer) + " StBVV";
    g.zeilen = {{g.taetigkeit + " (" + vorschrift + ")", ""}};
    if (a.inDM) {
        g.zeilen.push_back({"Gegenstandswert: " + g.gegenstandswertText, StrmFmt(a.wert, 1, 2) + " DM"});
        g.zeilen.push_back({"in Euro umgerechnet (1,95583 DM = 1 Euro)", Euro(g.wertEuro)});
    } else {
        g.zeilen.push_back({"Gegenstandswert: " + g.gegenstandswertText, Euro(a.wert)});
    }
    // Without a raise the basis equals the value already shown.
    if (g.mindestwert) g.zeilen.push_back({"mindestens (" + vorschrift + ")", Euro(g.gegenstandswert)});
    g.zeilen.push_back({"volle Gebühr (10/10) nach Tabelle A", Euro(g.volleGebuehr)});
    g.zeilen.push_back(
        {"Rahmen " + Zehntel(g.zehntelVon) + " bis " + Zehntel(g.zehntelBis), Euro(g.gebuehrVon) + " bis " + Euro(g.gebuehrBis)});
    g.zeilen.push_back({"Gebühr " + Zehntel(g.zehntel), Euro(g.gebuehr)});
    for (auto& z : Rechnungszeilen(g.rechnung)) g.zeilen.push_back(std::move(z));
    g.zeilen.push_back({"Rechtsgrundlage: " + g.quelle, ""});
    for (const std::string& h : g.hinweise) g.zeilen.push_back({h, ""});
    return g;
}

// Currency, expenses and bill settings keep the defaults of GebuehrenAuftrag.
Gebuehrenvorschlag BerechneGebuehrenvorschlag(int nummer, double wert, const PtDate& auftrag, int zehntel) {
    GebuehrenAuftrag a;
    a.nummer = nummer;
    a.wert = wert;
    a.auftrag = auftrag;
    a.zehntel = zehntel;
    return BerechneGebuehrenvorschlag(a);
}
