// The fee billing's rules without a window (see Honorar.h).
#include "Honorar.h"

#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

#include "dervint/Format.h"
#include "repalt/RepPdfSammlung.h"

namespace {

std::string StBVVErklaerung(int stbvvNummer) {
    return stbvvNummer == kStBVVErbschaftsteuer ? "Erbschaftsteuererklärung" : "Schenkungsteuererklärung";
}

}  // namespace

// Module item, number and text stay the same for one value.
std::string UebergabeHerkunft(int stbvvNummer, const TGegenstandswert& w) {
    return "StBVV " + std::to_string(stbvvNummer) + "|" + std::to_string(w.art) + "|" + std::to_string(w.nummer) + "|" + w.text;
}

HonorarUebernahme UebernimmGegenstandswerte(std::vector<dolmar::AbrechnungsWert>& liste, const std::vector<TGegenstandswert>& werte,
                                            int stbvvNummer, const PtDate& heute) {
    HonorarUebernahme u;
    for (size_t i = 0; i < werte.size(); ++i) {
        const TGegenstandswert& w = werte[i];
        const std::string herkunft = UebergabeHerkunft(stbvvNummer, w);
        const auto alt = std::find_if(liste.begin(), liste.end(), [&](const dolmar::AbrechnungsWert& a) { return a.herkunft == herkunft; });
        if (alt != liste.end()) {
            if (alt->gegenstandswert != w.wert) ++u.aktualisiert;
            alt->gegenstandswert = w.wert;
            continue;
        }
        dolmar::AbrechnungsWert p;
        p.datum = heute;
        p.gegenstandswert = w.wert;
        p.herkunft = herkunft;
        if (i == 0) {
            const Gebuehrenvorschlag g = BerechneGebuehrenvorschlag(stbvvNummer, w.wert, heute);
            p.taetigkeit = (g.ok ? g.taetigkeit : "Anfertigung der " + StBVVErklaerung(stbvvNummer)) + ": " + w.text;
            p.gebuehr = g.ok ? g.gebuehr : 0;
        } else {
            p.taetigkeit = "Gesondert ermittelter Wert: " + w.text;
        }
        liste.push_back(p);
        ++u.neu;
    }
    return u;
}

dolmar::AbrechnungsWert PositionAusVorschlag(const Gebuehrenvorschlag& g, int stbvvNummer, const TGegenstandswert& wert,
                                             const PtDate& tag) {
    dolmar::AbrechnungsWert p;
    p.datum = tag;
    p.taetigkeit = g.taetigkeit + (wert.text.empty() ? "" : ": " + wert.text) + " (" + std::to_string(g.zehntel) + "/10)";
    p.gegenstandswert = g.gegenstandswert;
    p.gebuehr = g.gebuehr;
    p.herkunft = UebergabeHerkunft(stbvvNummer, wert);
    return p;
}

bool UebernimmVorschlag(std::vector<dolmar::AbrechnungsWert>& liste, const Gebuehrenvorschlag& g, int stbvvNummer,
                        const TGegenstandswert& wert, const PtDate& tag) {
    const dolmar::AbrechnungsWert neu = PositionAusVorschlag(g, stbvvNummer, wert, tag);
    const auto alt = std::find_if(liste.begin(), liste.end(), [&](const dolmar::AbrechnungsWert& a) { return a.herkunft == neu.herkunft; });
    if (alt == liste.end()) {
        liste.push_back(neu);
        return false;
    }
    // Who did the work stays as typed; the rest is the proposal's.
    alt->datum = neu.datum;
    alt->taetigkeit = neu.taetigkeit;
    alt->gegenstandswert = neu.gegenstandswert;
    alt->gebuehr = neu.gebuehr;
    return true;
}

bool DruckeHonorarliste(const std::string& datei, const std::string& titel, const std::vector<std::vector<std::string>>& zeilen,
                        std::string& fehler) {
    RepPdfSammlung pdf(datei, titel);
    if (!pdf.Beginne(fehler)) return false;
    QPainter& p = *pdf.Painter();
    const int rand = 600, zeile = 180;  // 600 dots per inch: one inch margin, 0.3 inch per line
    const int breite = pdf.Writer()->width() - 2 * rand;
    QFont schrift("DejaVu Sans", 10);
    p.setFont(schrift);
    int y = rand;
    QFont fett = schrift;
    fett.setBold(true);
    p.setFont(fett);
    p.drawText(rand, y, QString::fromStdString(titel));
    p.setFont(schrift);
    y += 2 * zeile;
    for (const std::vector<std::string>& z : zeilen) {
        if (y > pdf.Writer()->height() - rand) {
            pdf.Writer()->newPage();
            pdf.SeitenGedruckt(1);
            y = rand;
        }
        // The first cell takes the left, the others share the right half, amounts to the right.
        const int spalten = static_cast<int>(z.size());
        for (int s = 0; s < spalten; ++s) {
            const int links = s == 0 ? rand : rand + breite / 2 + (s - 1) * (breite / 2) / std::max(1, spalten - 1);
            const int w = s == 0 ? breite / 2 : (breite / 2) / std::max(1, spalten - 1);
            p.drawText(QRect(links, y - zeile, w - 60, zeile), (s == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter,
                       QString::fromStdString(z[s]));
        }
        y += zeile;
    }
    pdf.SeitenGedruckt(1);
    return pdf.Abschliessen(fehler);
}
