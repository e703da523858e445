// A new family-home annex filled in as a new user fills it: opened by its command for the plot the
// user marked as family home, the areas typed, the application ticked and the area the widow uses
// typed, saved with Ctrl+S. The deceased's own use is then a question the annex shows open: the
// computation (here and in the calculation job on the same file) names it, is provisional and
// grants no exemption; once "ja" is ticked there with the keyboard, the exemption is granted.
#include <cctype>
#include <filesystem>

#include "AnlageFensterFixture.h"
#include "ERBSNKAnlageAuswahl.h"
#include "GespeichertesWort.h"
#include "Programmlauf.h"
#include "QuemAnlageFormFenster.h"
#include "QuemBefehlIds.h"
#include "QuemCalcDocument.h"
#include "QuemFormIds.h"

namespace familienheim_neu {

namespace FH = FormIds::ERB_FAMILIENHEIM12_1;
using FamilienheimFenster = CQuemAnlageFormFenster<CQuemP13_1_2009Document, CQuemP13_1_2009FormView>;

void WaehleDasHaus(CModalTarget& t) {
    auto& d = dynamic_cast<ERBSNKAnlageAuswahlDialog&>(t);
    d.ChooseItem(20010, 0);
    d.ClickItem(IDOK);
}

// Death on 15.05.2025; the widow Erna is sole heir of the family home in Berlin (400.000, 150 m²,
// all of it used by the deceased and now by her, the exemption applied for) and of an account of
// 1.322.200. Worked by hand (§ 10 Abs. 1 S. 6 and Abs. 5 Nr. 3 ErbStG in the text from 2025:
// lump sum 15.000; § 16 Abs. 1 Nr. 1: 500.000; § 17 Abs. 1: 256.000; § 19 Abs. 1, class I):
//   own use "ja", § 13 Abs. 1 Nr. 4b ErbStG (a spouse: no limit of area) exempts the home in full:
//     1.722.200 − 400.000 − 15.000 − 500.000 − 256.000 = 551.200, up to 600.000 at 15 % = 82.680.
//   own use not answered: no exemption computed, the question named, provisional:
//     1.722.200 − 15.000 − 500.000 − 256.000 = 951.200, up to 6.000.000 at 19 % = 180.728
//     (§ 19 Abs. 3: 600.000 × 15 % = 90.000 + 351.200 / 2 = 265.600, higher).
struct Ergebnis {
    const char* steuerpflichtig;
    const char* steuer;
    bool befreit, offen;
};
constexpr Ergebnis kOffen{"951.200", "180.728", false, true};
constexpr Ergebnis kJa{"551.200", "82.680", true, false};
constexpr const char* kFrage = "Selbstnutzung durch den Erblasser (§ 13 Abs. 1 Nr. 4b, 4c ErbStG) in der Anlage Familienheim";

// The text with its blanks collapsed; `umbruch`: line breaks too (a long hint wraps).
std::string Zusammen(const std::string& text, bool umbruch = false) {
    std::string z;
    for (char c : text) {
        if (umbruch && c == '\n') c = ' ';
        if (!(c == ' ' && (z.empty() || z.back() == ' '))) z += c;
    }
    return z;
}

class FamilienheimNeuFensterTest : public AnlageFensterTest {
protected:
    void SetUp() override {
        AnlageFensterTest::SetUp();
        m_pAlt->m_Besteuerungszeitpunkt = PtDate(2025, 5, 15);
        m_pAlt->m_Version = "4.0.80.0";
        // The widow entered with her quota, then the account and the plot marked family home
        // on its valuation form.
        Erbe("Witwe", "Erna", 1, 1, 0);
        quemcalc::NeueZeile(*m_pAlt, m_pAlt->m_objSetERBBankguthaben, "Girokonto", 1322200);
        ASSERT_TRUE(quemcalc::SetzeBestattungskosten(*m_pAlt, m_pApp->GetERBSt1()->m_Bestattungskosten).ok());
        ASSERT_NE(Grundstueck("Berlin", "Hauptstraße", 400000, true, false), nullptr);
        quemcalc::VerteileAlle(*m_pAlt);
        ASSERT_EQ(m_pAlt->StoreMap(1, 0), 0);
        ASSERT_EQ(m_pApp->DoProjektSpeichern(true), 0);
    }
    FamilienheimFenster* Anlage() {
        m_Ui.m_OnModal = WaehleDasHaus;
        auto* fenster = Befehl<FamilienheimFenster>(QuemBefehl::SteuerbefreiungFamilienheim);
        m_Ui.m_OnModal = nullptr;
        return fenster;
    }
    // The sheet of the declaration as the forms left it, by the desktop's computation.
    std::string Blatt(bool& vorlaeufig) {
        CQuemCalcAlternativeUmgebung umgebung(m_pAlt);
        CQuemCalcDocument doc(&umgebung);
        doc.DoCalc();
        std::string blatt, hinweise;
        doc.SheetTextAn(true, blatt);
        doc.HinweisTextAn(hinweise);
        vorlaeufig = doc.IstVorlaeufig();
        return Zusammen(blatt + "\n" + hinweise);
    }
    // The line of `text` that starts with `zeile` holds `betrag`.
    static bool Zeile(const std::string& text, const std::string& zeile, const std::string& betrag) {
        for (size_t a = 0, e; a < text.size(); a = e + 1) {
            e = text.find('\n', a);
            if (e == std::string::npos) e = text.size();
            const std::string z = text.substr(a, e - a);
            const size_t anfang = z.find_first_not_of(' ');
            if (anfang != std::string::npos && z.compare(anfang, zeile.size(), zeile) == 0 && z.find(betrag) != std::string::npos)
                return true;
        }
        return false;
    }
    void PruefeBlatt(const Ergebnis& soll) {
        bool vorlaeufig = false;
        const std::string blatt = Blatt(vorlaeufig);
        EXPECT_TRUE(Zeile(blatt, "Steuerpflichtiger Erwerb", soll.steuerpflichtig)) << blatt;
        EXPECT_TRUE(Zeile(blatt, "Zu entrichtende Erbschaftsteuer", soll.steuer)) << blatt;
        EXPECT_EQ(Zeile(blatt, "Steuerbefreiung für Familienheim", "-400.000"), soll.befreit) << blatt;
        EXPECT_EQ(Zusammen(blatt, true).find(kFrage) != std::string::npos, soll.offen) << blatt;
        EXPECT_EQ(vorlaeufig, soll.offen) << blatt;
#ifdef KVJOB_PROGRAM
        // The same file through the calculation job, while the desktop holds the project.
        const std::string daten = m_Dir + "/jobdaten", ausgabe = m_Dir + "/ausgabe.txt";
        std::filesystem::create_directories(daten);
        std::filesystem::remove(ausgabe);
        const kvtest::Programmlauf l = kvtest::Starte(KVJOB_PROGRAM, {"--ausgabe", ausgabe, "--mandant", "4711", m_Path}, daten, m_Dir);
        ASSERT_EQ(l.rc, 0) << l.err;
        std::string text;
        for (char c : kvtest::LiesDatei(ausgabe))  // one line per hint: the job wraps long ones
            if (!(std::isspace(static_cast<unsigned char>(c)) && (text.empty() || text.back() == ' ')))
                text += std::isspace(static_cast<unsigned char>(c)) ? ' ' : c;
        EXPECT_NE(text.find(std::string("Steuerpflichtiger Erwerb")), std::string::npos) << text;
        EXPECT_NE(text.find(soll.steuerpflichtig), std::string::npos) << text;
        EXPECT_NE(text.find(soll.steuer), std::string::npos) << text;
        EXPECT_EQ(text.find(kFrage) != std::string::npos, soll.offen) << text;
        EXPECT_EQ(text.find("Vorläufige Berechnung") != std::string::npos, soll.offen) << text;
#endif
    }
};

TEST_F(FamilienheimNeuFensterTest, TheExemptionFollowsOnlyTheOwnUseTheUserTicked) {
    // The acquirers of the main return taken over into the plot on the annex's question.
    m_Ui.m_Answers.assign(1, IDYES);
    FamilienheimFenster* fenster = Anlage();
    ASSERT_NE(fenster, nullptr);
    CNFormWidget* form = fenster->Formular();
    // A new annex shows the deceased's own use open.
    EXPECT_EQ(fenster->Ansicht().GetFormItemCheck(FH::SelbstGenutztJa), 0);
    EXPECT_EQ(fenster->Ansicht().GetFormItemCheck(FH::SelbstGenutztNein), 0);
    Tippe(form, FH::Wohnflaeche, "150");
    Tippe(form, FH::WohnflaecheSelbstGenutzt, "150");
    QWidget* antrag = form->ItemWidget(FH::Beantragt);
    ASSERT_TRUE(antrag && antrag->isEnabled());
    antrag->setFocus();
    Taste(Qt::Key_Space);
    Tippe(form, FH::WohnflaecheJetzt, "150");
    antrag->setFocus();
    Taste(Qt::Key_S, Qt::ControlModifier);
    ASSERT_FALSE(fenster->Dokument().IsModified()) << fenster->Dokument().GetStoreError();
    {
        auto g = m_pAlt->m_objSetERBBBW2.Fetch(0);
        ASSERT_TRUE(g);
        EXPECT_EQ(antwort::Lies<&ERBSNKBBW2::m_SelbstGenutzt>(*g), antwort::Antwort::Offen) << kvtest::Wort(g->m_SelbstGenutzt);
        EXPECT_DOUBLE_EQ(g->m_P13cWohnFlaeche, 150);
        EXPECT_DOUBLE_EQ(g->m_WohnflaecheSelbstGenutzt, 150);
    }
    PruefeBlatt(kOffen);

    // "ja" ticked with the space key on the annex, saved.
    QWidget* ja = form->ItemWidget(FH::SelbstGenutztJa);
    ASSERT_TRUE(ja && ja->isEnabled());
    ja->setFocus();
    Taste(Qt::Key_Space);
    EXPECT_EQ(fenster->Ansicht().GetFormItemCheck(FH::SelbstGenutztJa), 1);
    EXPECT_EQ(fenster->Ansicht().GetFormItemCheck(FH::SelbstGenutztNein), 0);
    Taste(Qt::Key_S, Qt::ControlModifier);
    ASSERT_FALSE(fenster->Dokument().IsModified()) << fenster->Dokument().GetStoreError();
    PruefeBlatt(kJa);

    // Read again from the file, the annex shows "ja" and the computation gives the same.
    ERBStErklAlternative* alt = WiederGeoeffnet();
    ASSERT_NE(alt, nullptr);
    m_pAlt = alt;
    m_Mdi.m_pStamm = m_pDb.get();
    m_pApp->SetHost(&m_Mdi);
    {
        auto g = m_pAlt->m_objSetERBBBW2.Fetch(0);
        ASSERT_TRUE(g);
        EXPECT_EQ(antwort::Lies<&ERBSNKBBW2::m_SelbstGenutzt>(*g), antwort::Antwort::Ja);
    }
    FamilienheimFenster* wieder = Anlage();
    ASSERT_NE(wieder, nullptr);
    EXPECT_EQ(wieder->Ansicht().GetFormItemCheck(FH::SelbstGenutztJa), 1);
    EXPECT_EQ(wieder->Ansicht().GetFormItemCheck(FH::SelbstGenutztNein), 0);
    PruefeBlatt(kJa);
}

}  // namespace familienheim_neu
