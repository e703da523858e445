// A mixed-use plot typed into the real valuation forms with the keyboard, its shop on the page
// "Werte" of "Anlage Grundstückswert", in the rooms of "Einlageblatt Grundstückswert", in both or
// in a room that does not say whether it serves housing: one value whichever place holds the
// shop (worked by hand from the BewG), a disagreement named, a room without answer named and
// never counted as housing.
#include <QComboBox>

#include "BewertungsFensterFixture.h"
#include "QuemCalcAufbau.h"
#include "Tabellentest.h"

namespace {
using bewertungsform::FeldId;

// Where the shop is typed: on the page "Werte" (area and gross rent a year), as a room with its
// answer to "Dient Wohnzwecken", or both.
struct MischFall {
    const char* name;
    const char* flaecheWerte;  // "" none typed
    const char* mieteWerte;
    const char* ladenAntwort;  // nullptr: no shop room; "": a room left without answer
    double wert;
    bool vorlaeufig;
    const char* text;  // part of the result text; nullptr none asked
    const char* arbeit;
};

// 1.1.2024 (BewG as of June 2026). Land 800 m² × 250 = 200.000 (§ 179). The flat 100 m², 8 EUR/m²,
// 800 a month (9.600 a year); the shop 100 m², 12 EUR/m², 1.200 a month (14.400). Mixed-use
// building of 1991: Gesamtnutzungsdauer 80 (Anlage 22), age 33, 47 years left (§ 185
// Abs. 3). Anlage 23, amounts of 2024 (351 per dwelling, 13,80 per m²): housing 351 +
// 1.380 + 2 % of 9.600 = 192: 1.923; the shop 7 % of 14.400 = 1.008 + 100 × 13,80 = 1.380: 2.388.
// Share 100 of 200 m² = 50 %: rate 4,5 % (§ 188 Abs. 2 Satz 2 Nr. 2), Anlage 21 (47 years)
// 19,41.
constexpr const char* kMischArbeit =
    "Rohertrag 9.600 + 14.400 = 24.000; Kosten 1.923 + 2.388 = 4.311; Reinertrag 19.689; Bodenwertverzinsung 9.000; "
    "10.689 × 19,41 = 207.473,49; Ertragswert 407.473,49, Grundstückswert 407.473";

const MischFall kMischFenster[] = {
    {"NurRaeume", "", "", "nein", 407473, false, "Reinertrag: 19.689,00", kMischArbeit},
    // Before: the page's shop left out of the gross rent (9.600), its costs charged, "0 m² nicht
    // zu Wohnzwecken": the land alone, 200.000.
    {"NurWerte", "100", "14.400,00", nullptr, 407473, false, "Reinertrag: 19.689,00", kMischArbeit},
    {"BeideGleich", "100", "14.400,00", "nein", 407473, false, "Reinertrag: 19.689,00", kMischArbeit},
    {"BeideWiderspruch", "100", "12.000,00", "nein", 364150, true,
     "Rohertrag der Nichtwohnnutzung widersprüchlich: Seite \"Werte\" 12.000,00 EUR",
     "The page's 12.000 counts: Rohertrag 21.600, Kosten 1.923 + 840 + 1.380 = 4.143, Reinertrag 17.457 − 9.000 = 8.457 × "
     "19,41 = 164.150,37; 364.150, vorläufig"},
    // Before: the shop's room counted as housing (200 m², costs 3.591), 421.448.
    {"LadenOhneAntwort", "", "", "", 448234, true, "Wohnung/Raum: EG Laden",
     "The shop's room is neither living area nor area of other use: Kosten 351 + 100 × 13,80 + 2 % of 24.000 = 2.211, "
     "Reinertrag 21.789 − 9.000 = 12.789 × 19,41 = 248.234,49; 448.234, vorläufig"},
};

class MischnutzungFensterTest : public BewertungsFensterTest, public ::testing::WithParamInterface<MischFall> {
protected:
    void T(int seite, int feld, const char* text) {
        Seite(m_pF, seite);
        Tippe(m_pF->Formular(), FeldId(seite, feld), text);
    }
    void W(int seite, int feld, const char* text) {
        Seite(m_pF, seite);
        Waehle(m_pF, FeldId(seite, feld), text);
    }
    // A new room of the building ("Neue Wohnung") with its area, rents and answer (nullptr or
    // "": none chosen).
    void Raum(const char* lage, const char* flaeche, const char* jeQm, const char* monat, const char* antwort) {
        Klicke(m_pF, "UnterNeu2");
        T(3, 0, lage);
        T(3, 2, flaeche);
        if (antwort && *antwort) W(3, 3, antwort);
        T(4, 0, jeQm);
        T(4, 1, monat);
    }
    CBewertungsFenster* m_pF = nullptr;
};

KV_TEST_P(MischnutzungFensterTest, OneValueWhicheverPlaceHoldsTheShop) {
    const MischFall& f = GetParam();
    m_pAlt->m_Besteuerungszeitpunkt = PtDate(2024, 1, 1);
    Erbe("Kind", "Anna", 1, 1, 1);
    ASSERT_EQ(m_pApp->DoProjektSpeichern(true), 0);

    m_pF = Oeffne(ERBSNKBefehl::Grundstueckswert);
    ASSERT_NE(m_pF, nullptr);
    m_Ui.m_ModalResults.push_back(IDOK);  // the kind of plot: taken as offered, chosen on page 2
    Klicke(m_pF, "Neu");
    T(1, 0, "04109");
    T(1, 1, "Leipzig");
    T(1, 2, "Petersstraße");
    T(1, 3, "24");
    W(2, 0, "bebautes Grundstück");
    W(2, 1, "Ertragswertverfahren (§§ 184-188 BewG)");
    W(2, 2, "gemischt genutztes Grundstück");
    Klicke(m_pF, "UnterNeu");
    T(3, 0, "800");
    T(3, 1, "250");
    T(4, 3, "1");
    if (*f.flaecheWerte) T(4, 4, f.flaecheWerte);
    if (*f.mieteWerte) T(4, 5, f.mieteWerte);
    ASSERT_FALSE(HasFatalFailure());
    Klicke(m_pF, "OK");

    m_pF = Oeffne(ERBSNKBefehl::EinlageblattGrundstueckswert);
    ASSERT_NE(m_pF, nullptr);
    T(1, 0, "Wohnhaus mit Laden");
    W(1, 1, "7: Gemischt genutzte Grundstücke (Wohnhäuser mit Mischnutzung)");
    T(1, 3, "01.01.1991");
    Raum("1. OG", "100", "8,00", "800,00", "ja");
    if (f.ladenAntwort) Raum("EG Laden", "100", "12,00", "1.200,00", f.ladenAntwort);
    ASSERT_FALSE(HasFatalFailure());
    Klicke(m_pF, "Berechnen");

    ASSERT_NE(m_pF->Satz(), nullptr);
    auto& plot = static_cast<ERBSNKBBW2&>(*m_pF->Satz());
    const std::string text = m_pF->Ergebnistext();
    EXPECT_DOUBLE_EQ(plot.m_Grundstueckswert, f.wert) << f.arbeit << "\n" << text;
    EXPECT_EQ(text.find("(vorläufig)") != std::string::npos, f.vorlaeufig) << text;
    if (f.text) {
        EXPECT_NE(text.find(f.text), std::string::npos) << text;
    }
    // The shop's room is housing only where it says so.
    EXPECT_DOUBLE_EQ(plot.m_WohnflaecheGesamt, 100) << text;
    if (f.ladenAntwort && !*f.ladenAntwort) {
        EXPECT_NE(text.find("\"Dient Wohnzwecken\""), std::string::npos) << text;
        EXPECT_NE(text.find("weder als Wohnfläche"), std::string::npos) << text;
    }
    Klicke(m_pF, "OK");
    EXPECT_DOUBLE_EQ(Gegenstandswert(&plot), f.wert);
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, MischnutzungFensterTest, kvtest::ValuesIn(kMischFenster),
                            [](const ::testing::TestParamInfo<MischFall>& i) { return std::string(i.param.name); });

}  // namespace
