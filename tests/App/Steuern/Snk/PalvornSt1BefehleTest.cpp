// The main gift return's own commands in its MDI window, pressed with the keyboard: the currency
// box of the older return, the firm's stamp, and the refresh of the annex counts when the gift's
// annexes change while the form is open.
#include <QPushButton>

#include "PalvornSt1Fixture.h"
#include "SchenkSt1.h"

namespace {
namespace F = FormIds::SNK_MB12_1;
namespace FA = FormIds::SNK_1;

class PalvornSt1BefehleTest : public PalvornSt1Test {
protected:
    std::string Text(CPalvornSt1Fenster* f, int id) { return f->Ansicht().GetFormItemText(id); }
    // Stores with Ctrl+S and reopens the gift in a new module object.
    CPalvornSt1Fenster* SpeichernUndNeuOeffnen(CPalvornSt1Fenster* f) {
        Taste(Qt::Key_S, Qt::ControlModifier);
        EXPECT_FALSE(f->Dokument().IsModified()) << (m_Ui.m_Shown.empty() ? "" : m_Ui.m_Shown.back());
        Mdi().m_Mdi.closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        CloseApp();
        PalvornSkript::s_Aktion = Wahl::ErsteZeile;
        Activated();
        m_pApp->SetHost(&Mdi());
        return Oeffne();
    }
    void Schliesse() {
        Mdi().m_Mdi.closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    SchenkSt1* St1() { return m_pApp->GetSchenkSt1(); }
};

// The currency box of the older return: "1" is a declaration in euro, empty one in Deutsche
// Mark. Space on the box turns it over, after the page's entries went into the records (the
// free text typed just before is in the record at once). From 1.1.2002 the Deutsche Mark is no
// longer legal tender (StEuglG vom 19.12.2000): a gift of 2005 stays in euro and the press says
// why; one of 2005 stored in Deutsche Mark may still be turned to euro.
struct EuroFall {
    const char* name;
    PtDate datum;
    int vorher, nachher;
    bool abgelehnt;
};
const EuroFall kEuro[] = {
    {"2001_DM_zu_Euro", PtDate(2001, 6, 30), 0, 1, false},
    {"2001_Euro_zu_DM", PtDate(2001, 6, 30), 1, 0, false},
    {"2005_Euro_bleibt", PtDate(2005, 3, 1), 1, 1, true},
    {"2005_DM_zu_Euro", PtDate(2005, 3, 1), 0, 1, false},
};

TEST_F(PalvornSt1BefehleTest, EuroBoxTogglesTheCurrencyAndRefusesDeutscheMarkFrom2002) {
    for (const EuroFall& c : kEuro) {
        SCOPED_TRACE(c.name);
        Alt()->m_SchenkungsDatum = c.datum;
        Alt()->m_BetragInEuro = static_cast<unsigned short>(c.vorher);
        CPalvornSt1Fenster* f = Oeffne();
        ASSERT_NE(f, nullptr);
        auto* knopf = Feld<QPushButton>(f, FA::BetragInEuro);
        ASSERT_NE(knopf, nullptr);
        EXPECT_EQ(knopf->text().toStdString(), c.vorher ? "1" : "");
        auto* freitext = Feld<QLineEdit>(f, FA::Freitext);
        ASSERT_NE(freitext, nullptr);
        freitext->setFocus();
        freitext->selectAll();
        QTest::keyClicks(freitext, "Notiz");
        knopf->setFocus();
        m_Ui.m_Shown.clear();
        Taste(Qt::Key_Space);
        EXPECT_EQ(Alt()->m_BetragInEuro, c.nachher);
        EXPECT_EQ(knopf->text().toStdString(), c.nachher ? "1" : "");
        EXPECT_EQ(St1()->m_FreitextS1.Str(), "Notiz");
        if (c.abgelehnt) {
            ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
            EXPECT_EQ(m_Ui.m_Shown[0],
                      "Für Schenkungen ab dem 01.01.2002 sind die Beträge in Euro anzugeben. Die Erklärung bleibt in Euro.");
        } else {
            EXPECT_TRUE(m_Ui.m_Shown.empty()) << m_Ui.m_Shown.front();
            EXPECT_TRUE(f->Dokument().IsModified());
        }
        f = SpeichernUndNeuOeffnen(f);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(Alt()->m_BetragInEuro, c.nachher);
        EXPECT_EQ(Feld<QPushButton>(f, FA::BetragInEuro)->text().toStdString(), c.nachher ? "1" : "");
        Schliesse();
    }
}

}  // namespace
