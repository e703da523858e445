// The debts tied to favoured or exempt assets (see Schuldenbindung.h).
#include "Schuldenbindung.h"

#include <algorithm>

#include "dervint/StrmFmt.h"

namespace quemcalc {

namespace {

// Decides for one acquirer how much debt counts as tied to each of the three kinds of asset, and
// explains each disagreement in a hint. Schuldbindung walks the kinds in a fixed order, compares
// the annex's debts with the liabilities typed for that kind, and fills a shortfall from one
// shared pot of liabilities without connection. NameDerArt supplies the two wordings the hints
// need. The result starts at zero, so a kind that is skipped ties nothing.
struct Artname {
    const char* anlage;     // the annex, as the hint names it
    const char* vermoegen;  // the connection typed on the liabilities
};
// `art` follows the order of the Schuldbindung enum; whatever is not 0 or 1 gets the family-home
// wording, and p13d changes only kind 1.
Artname NameDerArt(int art, bool p13d) {
    switch (art) {
        case 0:
            return {"Anlage begünstigtes Vermögen (§§ 13a, 13b ErbStG)", "begünstigtem Vermögen gemäß §§ 13a, 13b ErbStG"};
        case 1:
            return p13d ? Artname{"Anlage vermietete Wohngrundstücke (§ 13d ErbStG)", "begünstigtem Vermögen gemäß § 13d ErbStG"}
                        : Artname{"Anlage vermietete Wohngrundstücke (§ 13c ErbStG)", "begünstigtem Vermögen gemäß § 13c ErbStG"};
        default:
            return {"Anlage Familienheim (§ 13 Abs. 1 Nr. 4b, 4c ErbStG)", "steuerfreiem Vermögen gemäß § 13 Abs. 1 ErbStG"};
    }
}

}  // namespace

SchuldbindungErgebnis Schuldbindung(const SchuldbindungEingabe& e) {
    SchuldbindungErgebnis r;
    auto betrag = [&](double v) { return StrmFmt(v, 1, 0) + " " + e.waehrung; };
    auto hinweis = [&](const std::string& text) { r.Hinweis(steuercalc::BlattText::Meldung, text); };
    // What the annexes may take of the liabilities typed with no connection, in the order of the
    // kinds.
    double frei = std::max(0.0, e.ohneZusammenhang);
    // The order matters, since earlier kinds draw on `frei` first: with 100 free and shortfalls of
    // 80 and 50, the first kind gets 80 and the second only the remaining 20.
    for (int k = 0; k < kSchuldbindungen; ++k) {
        const SchuldbindungEingabe::Art& a = e.arten[static_cast<size_t>(k)];
        const Artname n = NameDerArt(k, e.p13d);
        const double verbindlichkeiten = std::max(0.0, a.verbindlichkeiten);
        double anlage = a.anlage;
        // The hint comes before the reset, so it still shows the amount as entered.
        if (anlage < 0) {
            hinweis(std::string(n.anlage) + ": Die Schulden und Lasten von " + betrag(anlage) +
                    " sind negativ und bleiben unberücksichtigt.");
            anlage = 0;
        }
        // Leaving here keeps this kind at zero and `frei` untouched for the later kinds.
        if (!a.traeger) {
            if (verbindlichkeiten > 0 && k == static_cast<int>(Schuldbindung::Familienheim))
                hinweis("Verbindlichkeiten in Zusammenhang mit " + std::string(n.vermoegen) + " (" + betrag(verbindlichkeiten) +
                        "): Der Erwerber erhält kein nach § 13 Abs. 1 Nr. 4b, 4c ErbStG befreites Familienheim, sie werden voll "
                        "abgezogen. Bitte prüfen Sie den Abzug (§ 10 Abs. 6 ErbStG).");
            continue;
        }
        double gebunden = verbindlichkeiten;
        if (anlage > verbindlichkeiten) {
            // Annex 100, liabilities 60: with 30 free, 30 are added and 90 count, which gives the
            // first hint; with 50 free, only 40 are taken, 100 count and the second hint follows.
            const double mehr = std::min(anlage - verbindlichkeiten, frei);
            frei -= mehr;
            gebunden += mehr;
            if (gebunden < anlage)
                hinweis(std::string(n.anlage) + ": Die Schulden und Lasten von " + betrag(anlage) +
                        " übersteigen die erfassten Nachlassverbindlichkeiten (in Zusammenhang mit " + n.vermoegen + " " +
                        betrag(verbindlichkeiten) + ", ohne Zusammenhang verfügbar " + betrag(mehr) + "). Berücksichtigt werden " +
                        betrag(gebunden) + ".");
            else
                hinweis(std::string(n.anlage) + ": Schulden und Lasten " + betrag(anlage) + ", als Verbindlichkeiten in Zusammenhang mit " +
                        n.vermoegen + " erfasst " + betrag(verbindlichkeiten) + ". Die übrigen " + betrag(mehr) +
                        " werden den Verbindlichkeiten ohne Zusammenhang entnommen; bitte prüfen Sie den Zusammenhang der "
                        "Verbindlichkeiten.");
        } else if (anlage > 0 && anlage < verbindlichkeiten) {
            // Annex 40 against liabilities of 60 leaves 60 tied. An annex of zero, also one reset
            // from a negative amount, gets no hint here.
            hinweis(std::string(n.anlage) + ": Schulden und Lasten " + betrag(anlage) + ", als Verbindlichkeiten in Zusammenhang mit " +
                    n.vermoegen + " erfasst " + betrag(verbindlichkeiten) +
                    ". Es gilt der Zusammenhang der Verbindlichkeiten: " + betrag(verbindlichkeiten) + ".");
        }
        r.gebunden[static_cast<size_t>(k)] = gebunden;
    }
    return r;
}

}  // namespace quemcalc
