// The height of a sheet line against the wrapping measure it stands for: a label that fits on its
// line takes one line, a longer one as many as the wrapped text needs, right at the box's edge as
// well as far from it, with and without an amount, indented or not, in plain Latin or beyond; and
// every amount ending exactly at its column's end as the text layout measures it, on screen and
// at the printer's resolution; a device's own text drawing given the same texts at the same places.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTest>
#include <QTextItem>
#include <cstdlib>
#include <string>

#include "dervint_qt/TLinePainter.h"
#include "dervint_qt/TMDataView.h"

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

// A device that keeps the texts drawn on it: where each begins and how wide the layout made it.
struct Gezeichnet {
    QString text;
    double x, breite;
};
class Aufzeichner final : public QPaintEngine {
public:
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    // Rules are not recorded (Qt's own drawing of them ends in this).
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF& p, const QTextItem& ti) override { m_Texte.push_back({ti.text(), p.x(), ti.width()}); }
    Type type() const override { return User; }
    std::vector<Gezeichnet> m_Texte;
};
class Aufzeichnung final : public QPaintDevice {
public:
    explicit Aufzeichnung(int dpi) : m_nDpi(dpi) {}
    QPaintEngine* paintEngine() const override { return &m_Engine; }
    std::vector<Gezeichnet>& Texte() { return m_Engine.m_Texte; }

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
            case PdmWidth:
            case PdmHeight:
                return 100 * m_nDpi;
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY:
                return m_nDpi;
            case PdmDepth:
                return 32;
            case PdmDevicePixelRatio:
                return 1;
            case PdmDevicePixelRatioScaled:
                return static_cast<int>(devicePixelRatioFScale());
            default:
                return 0;
        }
    }

private:
    int m_nDpi;
    mutable Aufzeichner m_Engine;
};

TEST(LinePainter, AmountsEndExactlyAtTheirColumnsEnd) {
    // Standard columns of a line 800 wide: the first amount ends at 500, the second at 600.
    const char* betraege[][2] = {{"1.017.310", "-400.000"}, {"12,50 %", "0"}, {"4.711,00 €", "(1)"}, {"77.777", "11.111.111"}};
    for (int dpi : {96, 600})
        for (bool fett : {false, true}) {
            QFont schrift("DejaVu Sans");
            schrift.setPointSizeF(9);
            schrift.setBold(fett);
            schrift.setStyleStrategy(QFont::PreferNoShaping);
            Aufzeichnung geraet(dpi);
            const double links = 10, breite = 8 * dpi;
            for (const auto& b : betraege) {
                TLineWithFormatter line;
                line << "Bankguthaben - Konto 17" << b[0] << b[1];
                dervint_qt::TLinienStil stil;
                stil.m_Schrift = schrift;
                geraet.Texte().clear();
                QPainter p(&geraet);
                p.setFont(schrift);
                dervint_qt::ZeichneZeile(p, QRectF(links, 0, breite, 100), line, 0, stil);
                p.end();
                ASSERT_EQ(geraet.Texte().size(), 3u) << b[0];
                for (int c = 1; c <= 2; ++c) {
                    const Gezeichnet& t = geraet.Texte()[static_cast<size_t>(c)];
                    EXPECT_EQ(t.text, QString::fromUtf8(b[c - 1]));
                    EXPECT_NEAR(t.x + t.breite, links + (c == 1 ? 500 : 600) * breite / 800, 1e-6) << b[c - 1] << " dpi " << dpi;
                }
            }
        }
}

// A device that places the glyphs itself gets each one-line text of the sheet line, in order, where
// the painter's layout puts it (to the layout's 1/64 unit), and the painter draws none of them.
TEST(LinePainter, OwnTextDrawingGetsTheTextsWhereTheLayoutPutsThem) {
    QFont schrift("DejaVu Sans");
    schrift.setPointSizeF(9);
    schrift.setStyleStrategy(QFont::PreferNoShaping);
    struct Fall {
        const char* name;
        std::vector<std::string> spalten;
        int tiefe;
    };
    const Fall faelle[] = {
        {"Konto", {"Bankguthaben - Konto 17", "1.017", "1.017"}, 0},
        {"eingerückt, Umlaute", {"Grundstück Müllerstraße", "", "12.000,50"}, 2},
        {"Eurozeichen", {"Wert in €", "4.711 €"}, 0},
        {"nur Text", {"Berechnung der Schenkungsteuer zum 01.06.2015"}, 0},
    };
    for (const Fall& f : faelle) {
        TLineWithFormatter line;
        for (const std::string& s : f.spalten) line << s;
        dervint_qt::TLinienStil stil;
        stil.m_Schrift = schrift;
        stil.m_bDrucken = true;
        const QRectF rect(10.3, 20.7, 4800, 100);
        Aufzeichnung geraet(600);
        {
            QPainter p(&geraet);
            p.setFont(schrift);
            dervint_qt::ZeichneZeile(p, rect, line, f.tiefe, stil);
        }
        std::vector<Gezeichnet> eigene;
        stil.m_Text = [&](QPainter& p, const QPointF& an, std::string_view text) {
            EXPECT_EQ(p.font().bold(), schrift.bold());
            eigene.push_back({QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), an.x(), 0});
            return true;
        };
        Aufzeichnung leer(600);
        {
            QPainter p(&leer);
            p.setFont(schrift);
            dervint_qt::ZeichneZeile(p, rect, line, f.tiefe, stil);
        }
        EXPECT_TRUE(leer.Texte().empty()) << f.name;
        ASSERT_EQ(eigene.size(), geraet.Texte().size()) << f.name;
        for (size_t i = 0; i < eigene.size(); ++i) {
            EXPECT_EQ(eigene[i].text, geraet.Texte()[i].text) << f.name;
            EXPECT_NEAR(eigene[i].x, geraet.Texte()[i].x, 1.0 / 64) << f.name << " " << i;
        }
    }
}

// A printed line is measured and then drawn with what its measure found: it draws the same texts
// at the same places as without, as a page break, a rule, a label on one line or wrapped,
// indented, under a rule above its amount; a measure of another line is not taken.
TEST(LinePainter, LineDrawnWithItsMeasureDrawsWhatItDrawsWithout) {
    QFont schrift("DejaVu Sans");
    schrift.setPointSizeF(9);
    schrift.setStyleStrategy(QFont::PreferNoShaping);
    const int pos[] = {400, 500, 600, 700, 750, 800}, null[] = {0};
    TLineFFormatter standard("Standard", 5, pos), umbruch("Seitenumbruch", 1, null);
    TLineWithLine linie("Einfache Linie", 1, null);
    TLineFFormatter oberstrich("OberstrichS5", 5, pos);
    SetOberstrichCols(&oberstrich, 1, -1);
    std::string lang;
    for (int i = 1; i <= 40; ++i) lang += "Wort" + std::to_string(i) + " ";
    struct Fall {
        const char* name;
        TLineFFormatter* format;
        std::vector<std::string> spalten;
        int tiefe;
    };
    const Fall faelle[] = {
        {"Konto", &standard, {"Bankguthaben - Konto 17", "1.017"}, 0},
        {"umbrochen", &standard, {lang, "", "12.000,50"}, 1},
        {"nur Text, eingerückt", &standard, {"Grundstück Müllerstraße"}, 3},
        {"Strich über dem Betrag", &oberstrich, {"Summe", "4.711 €"}, 0},
        {"Linie", &linie, {}, 0},
        {"Seitenumbruch", &umbruch, {}, 0},
    };
    TLineWithFormatter andere;
    andere << "Andere Zeile"
           << "1";
    for (const bool eigen : {false, true})
        for (const Fall& f : faelle) {
            TLineWithFormatter line;
            for (const std::string& t : f.spalten) line << t;
            line.SetFormatter(f.format);
            std::vector<Gezeichnet> eigene;
            dervint_qt::TLinienStil stil;
            stil.m_Schrift = schrift;
            stil.m_bDrucken = true;
            if (eigen)
                stil.m_Text = [&](QPainter&, const QPointF& an, std::string_view text) {
                    eigene.push_back({QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), an.x(), 0});
                    return true;
                };
            const double breite = 4800;
            // Without a measure, with the line's own and with another line's.
            std::vector<Gezeichnet> gezeichnet[3];
            for (int art = 0; art < 3; ++art) {
                Aufzeichnung geraet(600);
                QPainter p(&geraet);
                p.setFont(schrift);
                dervint_qt::TZeilenMass mass;
                const double h = dervint_qt::ZeilenHoehe(line, f.tiefe, breite, stil, &geraet);
                EXPECT_EQ(dervint_qt::ZeilenHoehe(art == 2 ? andere : line, f.tiefe, breite, stil, &geraet, &mass),
                          art == 2 ? dervint_qt::ZeilenHoehe(andere, f.tiefe, breite, stil, &geraet) : h)
                    << f.name;
                eigene.clear();
                dervint_qt::ZeichneZeile(p, QRectF(10.3, 20.7, breite, h), line, f.tiefe, stil, art == 0 ? nullptr : &mass);
                p.end();
                gezeichnet[art] = eigen ? eigene : geraet.Texte();
            }
            EXPECT_EQ(gezeichnet[0].empty(), f.spalten.empty()) << f.name;
            for (int art = 1; art < 3; ++art) {
                ASSERT_EQ(gezeichnet[art].size(), gezeichnet[0].size()) << f.name << " " << art;
                for (size_t i = 0; i < gezeichnet[0].size(); ++i) {
                    EXPECT_EQ(gezeichnet[art][i].text, gezeichnet[0][i].text) << f.name;
                    EXPECT_EQ(gezeichnet[art][i].x, gezeichnet[0][i].x) << f.name << " " << i;
                }
            }
        }
}

// The list view filled anew, short and long, and again short: every row is there with its text,
// the view lays out and scrolls to the last one, and the keys walk the rows.
TEST(DataView, RefilledListIsShownWholeAndWalkedByKeys) {
    TDataList liste;
    for (int i = 1; i <= 3000; ++i) {
        auto* l = new TLineWithFormatter;
        *l << "Konto " + std::to_string(i) << "" << std::to_string(1000 + i);
        auto* unter = new TLineWithFormatter;
        *unter << "Zinsen " + std::to_string(i) << ""
               << "1";
        l->AppendSub(unter);
        liste.Add(l);
    }
    TMDataView view;
    view.resize(400, 300);
    view.show();
    view.ChangeDataList(&liste);
    for (const auto& [lang, zeilen] : {std::pair{false, 3000}, {true, 6000}, {false, 3000}}) {
        view.UpdateDataList(lang);
        QApplication::processEvents();
        ASSERT_EQ(view.count(), zeilen) << lang;
        EXPECT_EQ(view.item(zeilen - 1)->text().toStdString(), lang ? "Zinsen 3000  1" : "Konto 3000  4000");
        view.setFocus();
        view.setCurrentRow(0);
        QTest::keyClick(&view, Qt::Key_Down);
        EXPECT_EQ(view.currentRow(), 1) << lang;
        QTest::keyClick(&view, Qt::Key_End);
        EXPECT_EQ(view.currentRow(), zeilen - 1) << lang;
        const QRect letzte = view.visualItemRect(view.item(zeilen - 1));
        EXPECT_TRUE(view.viewport()->rect().intersects(letzte)) << lang;
        EXPECT_GT(letzte.height(), 0) << lang;
    }
}

// The list recomputed under the view without the view being told (the sheet's window in front
// while a command computes anew): the freed lines are never drawn or read, and the view shows
// the new lines once the event loop has run.
TEST(DataView, ListRecomputedUnderTheViewIsNeverReadFreedAndShownAnew) {
    TDataList liste;
    const auto fuelle = [&liste](int n, const std::string& name) {
        liste.Clear();
        for (int i = 1; i <= n; ++i) {
            auto* l = new TLineWithFormatter;
            *l << name + " " + std::to_string(i) << "" << std::to_string(i);
            liste.Add(l);
        }
    };
    fuelle(50, "Alt");
    TMDataView view;
    view.resize(400, 300);
    view.show();
    view.ChangeDataList(&liste);
    view.UpdateDataList(false);
    QApplication::processEvents();
    ASSERT_EQ(view.count(), 50);
    fuelle(3, "Neu");
    // Before the event loop runs: the old rows show nothing (their lines are freed).
    EXPECT_EQ(view.item(0)->text().toStdString(), "");
    EXPECT_TRUE(view.GetZeilen().empty());
    view.grab();
    QApplication::processEvents();
    ASSERT_EQ(view.count(), 3);
    EXPECT_EQ(view.item(0)->text().toStdString(), "Neu 1  1");
    EXPECT_EQ(view.item(2)->text().toStdString(), "Neu 3  3");
    EXPECT_FALSE(view.grab().isNull());
}

}  // namespace

int main(int argc, char** argv) {
    // Also when the test runner lists the tests, outside the test environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
