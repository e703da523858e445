// The fee proposal over the StBVV tables of the law library.
#include "kavrel/Gebuehrenvorschlag.h"

#include <algorithm>
#include <cmath>

#include "benvar/CTBetrag.h"
#include "dervint/StrmFmt.h"
#include "law/StBVV.h"

namespace {

// Computes a fee proposal from the matter's number, its value and the date of the order. The frame
// in tenths and the minimum value come from the law library, then the full fee for the value so
// raised, and from both the lowest, highest and proposed fee. The result also carries the finished
// text rows; when a step fails it returns early with fehler set and without reaching ok = true.
std::string Euro(double v) { return StrmFmt(v, 1, 2) + " Euro"; }

std::string Zehntel(int n) { return std::to_string(n) + "/10"; }

}  // namespace

Gebuehrenvorschlag BerechneGebuehrenvorschlag(int nummer, double wert, const PtDate& auftrag, int zehntel) {
    Gebuehrenvorschlag g;
    g.nummer = nummer;
    g.wert = wert;
    const law::Date tag{auftrag.GetYear(), auftrag.GetMonth(), auftrag.GetDay()};
    // The isfinite test is needed for NaN, which would pass the comparison with zero.
    if (!std::isfinite(wert) || wert < 0) {
        g.fehler = "Der Gegenstandswert ist keine gültige Zahl.";
        return g;
    }
    const law::Gebuehrenrahmen r = law::StBVVRahmen(nummer, tag);
    if (!r.found) {
        g.fehler = r.missing;
        return g;
    }
    g.taetigkeit = r.taetigkeit;
    g.gegenstandswertText = r.gegenstandswert;
    g.gegenstandswert = std::max(wert, r.mindestwert);
    g.mindestwert = wert < r.mindestwert;
    const law::TableValue voll = law::StBVVVolleGebuehr(g.gegenstandswert, tag);
    if (!voll.found) {
        g.fehler = voll.missing;
        return g;
    }
    g.quelle = law::StBVVQuelle(tag);
    g.volleGebuehr = voll.value;
    g.zehntelVon = r.zehntelVon;
    g.zehntelBis = r.zehntelBis;
    // Zero asks for the middle of the frame, rounded down: 1 to 6 tenths gives 7 / 2 = 3. Other
    // values are pulled into the frame, so 9 becomes 6. The clamp needs zehntelVon not above
    // zehntelBis.
    g.zehntel = zehntel == 0 ? (r.zehntelVon + r.zehntelBis) / 2 : std::clamp(zehntel, r.zehntelVon, r.zehntelBis);
    auto anteil = [&](int n) { return CTBetrag(g.volleGebuehr * n / 10).dKaufmaennischRunden(2); };
    g.gebuehrVon = anteil(g.zehntelVon);
    g.gebuehrBis = anteil(g.zehntelBis);
    g.gebuehr = anteil(g.zehntel);
    g.ok = true;
    g.zeilen = {
        {g.taetigkeit + " (§ 24 Abs. 1 Nr. " + std::to_string(nummer) + " StBVV)", ""},
        {"Gegenstandswert: " + g.gegenstandswertText, Euro(wert)},
    };
    // The row above shows the value as given; this one adds the raised value the fee was computed
    // from.
    if (g.mindestwert) g.zeilen.push_back({"mindestens (§ 24 Abs. 1 Nr. " + std::to_string(nummer) + " StBVV)", Euro(g.gegenstandswert)});
    g.zeilen.push_back({"volle Gebühr (10/10) nach Tabelle A", Euro(g.volleGebuehr)});
    g.zeilen.push_back(
        {"Rahmen " + Zehntel(g.zehntelVon) + " bis " + Zehntel(g.zehntelBis), Euro(g.gebuehrVon) + " bis " + Euro(g.gebuehrBis)});
    g.zeilen.push_back({"Gebühr " + Zehntel(g.zehntel), Euro(g.gebuehr)});
    return g;
}
