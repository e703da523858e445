// The gift's family-home annex filled in as a new user fills it: the application ticked and the
// areas typed with the keyboard, saved with Ctrl+S. Whether the spouse uses the home for her own
// dwelling is then a question the annex shows open: the computation names it, is provisional and
// exempts nothing; once "ja" is ticked there with the keyboard, the home is exempt.
#include <QLineEdit>
#include <cctype>
#include <filesystem>

#include "CPalvornP13_1_2009FormView.h"
#include "ERBSNKAktie.h"
#include "ERBSNKBBW1.h"
#include "ERBSNKBBW2.h"
#include "ERBSNKErwerber.h"
#include "ERBSNKMatchVersion.h"
#include "ERBVermoegensgegenstand.h"
#include "GespeichertesWort.h"
#include "PalvornAnlageFixture.h"
#include "PalvornCalcDocument.h"
#include "PalvornFormIds.h"
#include "Programmlauf.h"
#include "SchenkSt1.h"

namespace palvorn_familienheim_neu {

namespace H = FormIds::SNK_FAMILIENHEIM12_1;
using HDoc = CPalvornP13_1_2009Document;
using HView = CPalvornP13_1_2009FormView;

// Gift of 15.05.2025: the husband gives his wife the family home (400.000, 150 m², the whole of
// it hers to live in, the exemption applied for) and an account of 600.000; she bears the tax.
// Worked by hand (§ 16 Abs. 1 Nr. 1 ErbStG: 500.000; § 19 Abs. 1, class I):
//   own dwelling "ja", § 13 Abs. 1 Nr. 4a ErbStG exempts the home: 1.000.000 − 400.000 − 500.000
//     = 100.000, up to 300.000 at 11 % = 11.000 (§ 19 Abs. 3 at 75.000: 5.250 + 25.000 / 2 =
//     17.750, higher).
//   not answered: nothing exempt, the question named, provisional: 1.000.000 − 500.000 = 500.000,
//     up to 600.000 at 15 % = 75.000 (§ 19 Abs. 3 at 300.000: 33.000 + 200.000 / 2 = 133.000,
//     higher).
struct Ergebnis {
    double steuer;
    bool offen;
};
constexpr Ergebnis kOffen{75000, true};
constexpr Ergebnis kJa{11000, false};
constexpr const char* kFrage = "zu eigenen Wohnzwecken";

class PalvornFamilienheimNeuTest : public PalvornAnlageTest {
protected:
    void SetUp() override {
        PalvornAnlageTest::SetUp();
        std::vector<int> liste;
        Alt()->m_SchenkungsDatum = PtDate(2025, 5, 15);
        Alt()->m_Version = ERBSNKMatchVersion::VersionText(ERBSNKMatchVersion::GetMatchVersion_7_2016(liste));
        Alt()->m_BetragInEuro = 1;
        Alt()->m_VerwandVerhaeltnis = 0;  // the spouse
        kvtest::Setze(Alt()->m_nSteuerpflicht, 1);
        Alt()->m_pobjSchenkSt1->m_SteuerTraeger.Setze(gespeichert::SteuerTraeger::Beschenkter);
        ERBSNKAktie* konto = Alt()->m_objSetBankguthaben.AddNew();
        ASSERT_NE(konto, nullptr);
        konto->m_Name = "Girokonto";
        konto->m_Wert = 600000;
        // The plot the user made and marked as family home, with the recipient as its acquirer.
        m_Ui.m_ModalResults.push_back(IDOK);
        ASSERT_EQ(m_pApp->OnNewBBW2(m_pHaus), 0);
        ASSERT_NE(m_pHaus, nullptr);
        m_pHaus->m_Ort = "Berlin";
        m_pHaus->m_Strasse = "Hauptstraße";
        m_pHaus->m_Hausnummer = "1";
        m_pHaus->m_PLZ = "10115";
        m_pHaus->m_bGVFamilienheim.SetzeJa();
        m_pHaus->m_GrundstueckswertManuell = 400000;  // the value the user typed on its valuation form
        if (!m_pHaus->m_pobjERBSNKBBW1) m_pHaus->m_pobjERBSNKBBW1 = new ERBSNKBBW1(m_pApp->GetDatabase());
        auto item = m_pHaus->m_odERBVermoegensgegenstand.Fetch();
        ASSERT_TRUE(item);
        item->m_Wert = 400000;
        auto* e = new ERBSNKErwerber(m_pApp->GetDatabase());
        e->m_Name = "Kind";
        e->m_Vorname = "Anna";
        e->m_AnteilProzent = 100;
        ASSERT_EQ(m_pHaus->m_pobjERBSNKBBW1->m_objSetERBSNKErwerber.Append(e), 0);
        ASSERT_EQ(Alt()->StoreMap(1, 0), 0);
        ASSERT_EQ(m_pApp->DoProjektSpeichern(true), 0);
    }
    QWidget* Feld(CPalvornAnlageFenster<HDoc, HView>* w, int id) { return w->Formular()->findChild<QWidget*>(QString::number(id)); }
    void Tippe(CPalvornAnlageFenster<HDoc, HView>* w, int id, const char* text) {
        auto* feld = w->Formular()->findChild<QLineEdit*>(QString::number(id));
        ASSERT_NE(feld, nullptr) << id;
        ASSERT_TRUE(feld->isEnabled()) << id;
        feld->setFocus();
        QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(feld, text);
        Taste(Qt::Key_Tab);
    }
    void PruefeRechnung(const Ergebnis& soll) {
        CPalvornCalcDocument doc;
        doc.DoCalc(Alt(), m_pApp->GetMandantenSchenkung());
        ASSERT_FALSE(doc.HatLesefehler()) << doc.HinweisText();
        std::string hinweise;
        for (char c : doc.HinweisText())
            if (!(std::isspace(static_cast<unsigned char>(c)) && (hinweise.empty() || hinweise.back() == ' ')))
                hinweise += std::isspace(static_cast<unsigned char>(c)) ? ' ' : c;
        EXPECT_DOUBLE_EQ(doc.Ergebnis().steuer, soll.steuer) << doc.SheetText(true) << hinweise;
        EXPECT_EQ(doc.IstVorlaeufig(), soll.offen) << hinweise;
        EXPECT_EQ(hinweise.find(kFrage) != std::string::npos, soll.offen) << hinweise;
#ifdef KVJOB_PROGRAM
        // The same file through the calculation job, while the desktop holds the gift.
        const std::string daten = m_Dir + "/jobdaten", ausgabe = m_Dir + "/ausgabe.txt";
        std::filesystem::create_directories(daten);
        std::filesystem::remove(ausgabe);
        const kvtest::Programmlauf l =
            kvtest::Starte(KVJOB_PROGRAM, {"--ausgabe", ausgabe, "--mandant", "4711", "--art", "schenkung", m_Path}, daten, m_Dir);
        ASSERT_EQ(l.rc, 0) << l.err << l.out;
        std::string job;
        for (char c : kvtest::LiesDatei(ausgabe))
            if (!(std::isspace(static_cast<unsigned char>(c)) && (job.empty() || job.back() == ' ')))
                job += std::isspace(static_cast<unsigned char>(c)) ? ' ' : c;
        EXPECT_NE(job.find(soll.offen ? "75.000" : "11.000"), std::string::npos) << job;
        EXPECT_EQ(job.find(kFrage) != std::string::npos, soll.offen) << job;
        EXPECT_EQ(job.find("Vorläufige Berechnung") != std::string::npos, soll.offen) << job;
#endif
    }
    ERBSNKBBW2* m_pHaus = nullptr;
};

TEST_F(PalvornFamilienheimNeuTest, TheExemptionFollowsOnlyTheOwnDwellingTheUserTicked) {
    m_pApp->m_pAktBBW2 = m_pHaus;
    auto* w = AnlageFenster<HDoc, HView>("CPalvornP13_1_2009Document");
    ASSERT_NE(w, nullptr);
    // A new annex shows the question open.
    EXPECT_EQ(w->Ansicht().GetFormItemCheck(H::SelbstGenutztJa), 0);
    EXPECT_EQ(w->Ansicht().GetFormItemCheck(H::SelbstGenutztNein), 0);
    Tippe(w, H::Wohnflaeche, "150");
    Tippe(w, H::WohnflaecheSelbstGenutzt, "150");
    QWidget* antrag = Feld(w, H::Beantragt);
    ASSERT_TRUE(antrag && antrag->isEnabled());
    antrag->setFocus();
    Taste(Qt::Key_Space);
    Tippe(w, H::WohnflaecheJetzt, "150");
    m_Ui.m_Shown.clear();
    Taste(Qt::Key_S, Qt::ControlModifier);
    ASSERT_FALSE(w->Dokument().IsModified());
    // Nothing says the user answered "nein".
    for (const std::string& s : m_Ui.m_Shown) EXPECT_EQ(s.find("nein"), std::string::npos) << s;
    EXPECT_EQ(antwort::Lies<&ERBSNKBBW2::m_SelbstGenutzt>(*m_pHaus), antwort::Antwort::Offen) << kvtest::Wort(m_pHaus->m_SelbstGenutzt);
    PruefeRechnung(kOffen);

    QWidget* ja = Feld(w, H::SelbstGenutztJa);
    ASSERT_TRUE(ja && ja->isEnabled());
    ja->setFocus();
    Taste(Qt::Key_Space);
    EXPECT_EQ(w->Ansicht().GetFormItemCheck(H::SelbstGenutztJa), 1);
    EXPECT_EQ(w->Ansicht().GetFormItemCheck(H::SelbstGenutztNein), 0);
    Taste(Qt::Key_S, Qt::ControlModifier);
    ASSERT_FALSE(w->Dokument().IsModified());
    EXPECT_EQ(antwort::Lies<&ERBSNKBBW2::m_SelbstGenutzt>(*m_pHaus), antwort::Antwort::Ja);
    PruefeRechnung(kJa);
    Schliesse();
}

}  // namespace palvorn_familienheim_neu
