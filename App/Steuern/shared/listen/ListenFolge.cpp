// Number notation and row building of the lists made of sections.
#include "ListenFolge.h"

#include <cmath>

#include "dervint/StrmFmt.h"

namespace steuerlisten {

std::string Betrag(double v) { return StrmFmt(v, 1, 0); }

std::string Zahl(double v) { return std::fabs(v - std::round(v)) < 0.005 ? StrmFmt(std::round(v), 1, 0) : StrmFmt(v, 1, 2); }

std::string Dn(double v, int n) { return StrmFmt(v, 1, n); }

std::string Datum(const PtDate& d) { return StrmFmt(d, 0); }

std::string Vorlaeufig(const std::string& hinweis, bool angabe) {
    return std::string(angabe ? "Fehlende Angabe: " : "Fehlender veröffentlichter Tabellenwert: ") + hinweis + ". Der Wert ist vorläufig.";
}

int Folge::Kopf(const std::string& objekt, Zellen zellen, int ueber) {
    ListenZeile z;
    z.m_Objekt = objekt;
    z.m_nKopf = ueber;
    for (const auto& c : zellen) z.Zelle(c.first, c.second);
    m_Teil.m_Zeilen.push_back(std::move(z));
    return static_cast<int>(m_Teil.m_Zeilen.size()) - 1;
}

void Folge::Zeile(const std::string& objekt, Zellen zellen, int kopf, double wert) {
    ListenZeile z;
    z.m_Objekt = objekt;
    z.m_nKopf = kopf;
    z.m_dWert = wert;
    for (const auto& c : zellen) z.Zelle(c.first, c.second);
    m_Teil.m_Zeilen.push_back(std::move(z));
}

}  // namespace steuerlisten
