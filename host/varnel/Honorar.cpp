// The fee billing's rules without a window (see Honorar.h).
#include "Honorar.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextLayout>
#include <algorithm>
#include <numeric>

#include "benvar/CTBetrag.h"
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
        // Billing positions are in euro: a Deutsche Mark value is converted, never read as euro.
        const double euro = w.euro ? w.wert : DMInEuro(w.wert);
        const std::string herkunft = UebergabeHerkunft(stbvvNummer, w);
        const auto alt = std::find_if(liste.begin(), liste.end(), [&](const dolmar::AbrechnungsWert& a) { return a.herkunft == herkunft; });
        if (alt != liste.end()) {
            if (alt->gegenstandswert != euro) ++u.aktualisiert;
            alt->gegenstandswert = euro;
            continue;
        }
        // A declaration with nothing yet to bill makes no position: the user adds one with "Neu".
        if (euro == 0) continue;
        dolmar::AbrechnungsWert p;
        p.datum = heute;
        p.gegenstandswert = euro;
        p.herkunft = herkunft;
        if (i == 0) {
            const Gebuehrenvorschlag g = BerechneGebuehrenvorschlag(stbvvNummer, euro, heute);
            p.taetigkeit = (g.ok ? g.taetigkeit : "Anfertigung der " + StBVVErklaerung(stbvvNummer)) + ": " + w.text;
            if (g.ok && g.vorlaeufig) p.taetigkeit += " (vorläufig)";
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
    p.taetigkeit = g.taetigkeit + (wert.text.empty() ? "" : ": " + wert.text) + " (" + std::to_string(g.zehntel) + "/10" +
                   (g.vorlaeufig ? ", vorläufig)" : ")");
    p.gegenstandswert = g.gegenstandswert;
    p.gebuehr = g.gebuehr;
    p.herkunft = UebergabeHerkunft(stbvvNummer, wert);
    // Actual costs typed in the proposal are billed with the position, not the lump sum.
    if (!g.rechnung.pauschale) p.entgelte = g.rechnung.auslagen;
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
    alt->entgelte = neu.entgelte;
    return true;
}

namespace {

// `text` broken into lines that fit `breite` dots: at word boundaries, a word wider than the
// column anywhere; an empty text is one empty line.
QStringList Umbrechen(const QString& text, const QFont& schrift, qreal breite, QPaintDevice* geraet) {
    QStringList zeilen;
    for (const QString& absatz : text.split('\n')) {
        QTextLayout layout(absatz, schrift, geraet);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine z = layout.createLine(); z.isValid(); z = layout.createLine()) {
            z.setLineWidth(breite);
            zeilen << absatz.mid(z.textStart(), z.textLength()).trimmed();
        }
        layout.endLayout();
        if (absatz.isEmpty()) zeilen << QString();
    }
    return zeilen;
}

// True when the row has text in its first cell only: it then spans the page.
bool NurText(const std::vector<std::string>& z) {
    return std::all_of(z.begin() + std::min<size_t>(1, z.size()), z.end(), [](const std::string& c) { return c.empty(); });
}

// The widths of the columns after the first: each as wide as its widest amount or word, so that
// no amount is ever broken; the first column takes the rest.
std::vector<int> Spaltenbreiten(const std::vector<std::vector<std::string>>& zeilen, const QFont& schrift, QPaintDevice* geraet,
                                int abstand) {
    const QFontMetrics m(schrift, geraet);
    std::vector<int> breiten;
    for (const std::vector<std::string>& z : zeilen) {
        if (NurText(z)) continue;
        if (breiten.size() < z.size()) breiten.resize(z.size(), 0);
        for (size_t s = 1; s < z.size(); ++s) {
            const QString zelle = QString::fromStdString(z[s]);
            // An amount ("1.940,40 Euro") stays on one line; the words of a heading may wrap.
            const bool betrag = zelle.contains(QRegularExpression("^[-0-9.,]+( (Euro|DM|%))?( bis [-0-9.,]+ Euro)?$"));
            for (const QString& wort : betrag ? QStringList{zelle} : zelle.split(' '))
                breiten[s] = std::max(breiten[s], m.horizontalAdvance(wort) + abstand);
        }
    }
    return breiten;
}

}  // namespace

bool DruckeHonorarliste(const std::string& datei, const std::string& titel, const std::vector<std::vector<std::string>>& zeilen,
                        std::string& fehler) {
    RepPdfSammlung pdf(datei, titel);
    if (!pdf.Beginne(fehler)) return false;
    QPainter& p = *pdf.Painter();
    QPdfWriter& writer = *pdf.Writer();
    const int rand = 600, abstand = 60;  // 600 dots per inch: one inch margin, a tenth between columns
    const int breite = writer.width() - 2 * rand, unten = writer.height() - rand;
    // The amounts keep their full width; the text column keeps at least a third of the page, the
    // type getting smaller (down to 7 points) when a list has many wide amount columns.
    QFont schrift("DejaVu Sans", 10);
    std::vector<int> breiten = Spaltenbreiten(zeilen, schrift, &writer, abstand);
    auto rest = [&] { return breite - std::accumulate(breiten.begin() + std::min<size_t>(1, breiten.size()), breiten.end(), 0); };
    while (rest() < breite / 3 && schrift.pointSize() > 7) {
        schrift.setPointSize(schrift.pointSize() - 1);
        breiten = Spaltenbreiten(zeilen, schrift, &writer, abstand);
    }
    if (rest() < breite / 3) {
        fehler = "die Spalten passen nicht auf die Seite";
        return false;
    }
    if (!breiten.empty()) breiten[0] = rest();
    QFont fett = schrift;
    fett.setBold(true);
    p.setFont(schrift);
    const int zeile = QFontMetrics(schrift, &writer).lineSpacing();
    int seiten = 1;
    int y = rand;
    auto platz = [&](int hoehe) {
        if (y + hoehe <= unten || y == rand) return;
        writer.newPage();
        ++seiten;
        y = rand;
    };
    // The title wraps as any text does.
    p.setFont(fett);
    for (const QString& t : Umbrechen(QString::fromStdString(titel), fett, breite, &writer)) {
        p.drawText(QRect(rand, y, breite, zeile), Qt::AlignLeft | Qt::AlignVCenter, t);
        y += zeile;
    }
    p.setFont(schrift);
    y += zeile;
    for (const std::vector<std::string>& z : zeilen) {
        std::vector<int> links, w;
        if (NurText(z)) {
            links = {rand};
            w = {breite};
        } else {
            int x = rand;
            for (size_t s = 0; s < z.size(); ++s) {
                links.push_back(x);
                w.push_back(breiten[s]);
                x += breiten[s];
            }
        }
        std::vector<QStringList> zellen;
        int hoehe = zeile;
        for (size_t s = 0; s < links.size(); ++s) {
            const int innen = s == 0 ? w[s] - abstand : w[s] - abstand / 2;
            zellen.push_back(Umbrechen(QString::fromStdString(z[s]), schrift, innen, &writer));
            hoehe = std::max(hoehe, static_cast<int>(zellen.back().size()) * zeile);
        }
        platz(hoehe);
        for (size_t s = 0; s < zellen.size(); ++s) {
            int zy = y;
            for (const QString& t : zellen[s]) {
                // Amounts to the right of their column, texts to the left.
                const QRect feld = s == 0 ? QRect(links[s], zy, w[s] - abstand, zeile) : QRect(links[s], zy, w[s], zeile);
                p.drawText(feld, (s == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter, t);
                zy += zeile;
            }
        }
        y += hoehe + zeile / 4;
    }
    pdf.SeitenGedruckt(seiten);
    return pdf.Abschliessen(fehler);
}

std::string PruefeRechnungssumme(const std::vector<dolmar::AbrechnungsWert>& liste, const Abrechnungseinstellungen& e) {
    double brutto = 0;
    for (const dolmar::AbrechnungsWert& w : liste) brutto += BerechneRechnung(w.gebuehr, w.entgelte, e).brutto;
    if (IstBetragImBereich(brutto)) return {};
    return "Die Positionen ergeben eine Rechnung über " + dervint::FormatZahl(brutto, 2) + " Euro brutto; der größte Betrag ist " +
           dervint::FormatZahl(kBetragMax, 2) + " Euro.";
}

std::string PruefeHonorarBetrag(const std::string& text, double& betrag) {
    if (!dervint::ParseZahl(text, betrag)) return "kein Betrag.";
    if (betrag < 0) return "negativ; ein Betrag ist 0 oder mehr.";
    const std::size_t komma = text.rfind(',');
    if (komma != std::string::npos && text.size() - komma - 1 > 2) return "kein Betrag in Euro und Cent (höchstens zwei Nachkommastellen).";
    return {};
}

std::vector<std::vector<std::string>> PositionenRechnung(const std::vector<dolmar::AbrechnungsWert>& liste,
                                                         const Abrechnungseinstellungen& e) {
    auto betrag = [](double v) { return dervint::FormatZahl(v, 2); };
    // No break inside "19 %" or "§ 19".
    const std::string ust =
        e.kleinunternehmer ? "USt keine (§\u00a019 UStG)" : "USt " + dervint::FormatZahlKurz(e.ustSatz, 0, 2) + "\u00a0%";
    std::vector<std::vector<std::string>> zeilen = {
        {"Datum, Tätigkeit, Bearbeiter", "Gegenstands- wert", "Gebühr", "Auslagen § 16", "Netto", ust, "Brutto"}};
    Rechnung summe;
    bool tatsaechlich = false;
    for (const dolmar::AbrechnungsWert& w : liste) {
        // Each position is a matter of its own: its lump sum is capped at 20 euro; actual costs
        // kept with it are billed instead.
        const Rechnung r = BerechneRechnung(w.gebuehr, w.entgelte, e);
        tatsaechlich = tatsaechlich || !r.pauschale;
        zeilen.push_back({dervint::FormatDatum(w.datum) + "  " + w.taetigkeit + (w.bearbeiter.empty() ? "" : " (" + w.bearbeiter + ")") +
                              (r.pauschale ? "" : "; Auslagen: tatsächliche Entgelte"),
                          betrag(w.gegenstandswert), betrag(r.gebuehr), betrag(r.auslagen), betrag(r.netto), betrag(r.umsatzsteuer),
                          betrag(r.brutto)});
        summe.gebuehr += r.gebuehr;
        summe.auslagen += r.auslagen;
        summe.netto += r.netto;
        summe.umsatzsteuer += r.umsatzsteuer;
        summe.brutto += r.brutto;
    }
    zeilen.push_back({"Summe", "", betrag(summe.gebuehr), betrag(summe.auslagen), betrag(summe.netto), betrag(summe.umsatzsteuer),
                      betrag(summe.brutto)});
    zeilen.push_back(
        {"Auslagen: Pauschale für Post- und Telekommunikation nach § 16 StBVV, je Position 20 % der Gebühr, höchstens 20 Euro" +
             std::string(tatsaechlich ? "; wo genannt, die tatsächlich entstandenen Entgelte. " : ". ") +
             std::string(e.kleinunternehmer ? "Keine Umsatzsteuer: Kleinunternehmer nach § 19 Abs. 1 UStG (§ 15 Satz 2 StBVV)."
                                            : "Umsatzsteuer nach § 15 StBVV."),
         "", "", "", "", "", ""});
    return zeilen;
}
