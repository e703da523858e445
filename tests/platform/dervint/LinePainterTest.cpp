// The height of a sheet line against the wrapping measure it stands for: a label that fits on its
// line takes one line, a longer one as many as the wrapped text needs, right at the box's edge as
// well as far from it, with and without an amount, indented or not, in plain Latin or beyond.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetricsF>
#include <cstdlib>
#include <string>

#include "dervint_qt/TLinePainter.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The wrapping measure of the label: box from the indent to the right end of the line (a label
// alone) or to two characters before the amount (standard columns: the amount ends at 500 of
// 800), at least the first column's end less a character.
double Erwartet(const std::string& text, const std::string& betrag, int tiefe, double breite, const QFont& schrift) {
    QFontMetricsF fm(schrift);
    const double zeile = fm.lineSpacing() * 1.15, skala = breite / 800;
    const double einzug = tiefe * 3 * fm.averageCharWidth();
    double rechts = breite;
    if (!betrag.empty())
        rechts = std::max(400 * skala - fm.averageCharWidth(), 500 * skala - fm.horizontalAdvance(Q(betrag)) - 2 * fm.averageCharWidth());
    const QRectF box(einzug, 0, std::max(rechts - einzug, fm.averageCharWidth() * 4), 1e6);
    const double h = fm.boundingRect(box, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, Q(text)).height();
    return std::max(zeile, h + zeile - fm.height());
}

// Words added to `anfang` until the text is just narrower (`ueber` false) or just wider than `breite`.
std::string AmRand(const std::string& anfang, double breite, bool ueber, const QFont& schrift) {
    QFontMetricsF fm(schrift);
    std::string t = anfang;
    for (int i = 0; i < 400; ++i) {
        const std::string weiter = t + (i % 3 ? " Wert" : " i");
        if (fm.horizontalAdvance(Q(weiter)) >= breite) return ueber ? weiter : t;
        t = weiter;
    }
    return t;
}

TEST(LinePainter, LineHeightIsTheWrappingMeasureOfItsLabel) {
    const QFont schrift = QApplication::font();
    const double breite = 772;
    QFontMetricsF fm(schrift);
    struct Fall {
        const char* name;
        std::string text, betrag;
        int tiefe;
    };
    const Fall faelle[] = {
        {"kurz, ohne Betrag", "Erwerb von Todes wegen", "", 0},
        {"kurz, mit Betrag", "Bankguthaben", "1.017.310", 0},
        {"eingerückt", "Konto 4711", "2.000", 2},
        {"Umlaute und Eurozeichen", "Grundstück Müllerstraße 5 € – Anteil ½", "12.000", 1},
        {"lang, bricht um", std::string(60, 'x') + " " + std::string(90, 'y') + " Ende der Zeile", "", 0},
        {"lang mit Betrag", "Verbindlichkeiten aus der Übernahme der Schulden des Schenkers gegenüber der Bank", "300.000", 0},
        {"knapp vor dem Rand", AmRand("Rand", breite - 1.5, false, schrift), "", 0},
        {"knapp über dem Rand", AmRand("Rand", breite, true, schrift), "", 0},
        {"am Rand mit Einzug", AmRand("Rand", breite - 3 * 3 * fm.averageCharWidth(), true, schrift), "", 3},
        {"fremde Schrift", "Ωμέγα 中文", "1", 0},
    };
    for (const Fall& f : faelle) {
        TLineWithFormatter line;
        line << f.text;
        if (!f.betrag.empty()) line << f.betrag;
        dervint_qt::TLinienStil stil;
        stil.m_Schrift = schrift;
        stil.m_bUmbrechen = true;
        EXPECT_DOUBLE_EQ(dervint_qt::ZeilenHoehe(line, f.tiefe, breite, stil), Erwartet(f.text, f.betrag, f.tiefe, breite, schrift))
            << f.name;
    }
    // The long label takes more than one line.
    TLineWithFormatter lang;
    lang << faelle[4].text;
    dervint_qt::TLinienStil stil;
    stil.m_Schrift = schrift;
    EXPECT_GT(dervint_qt::ZeilenHoehe(lang, 0, breite, stil), fm.lineSpacing() * 1.15 * 1.5);
}

}  // namespace

int main(int argc, char** argv) {
    // Also when the test runner lists the tests, outside the test environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
