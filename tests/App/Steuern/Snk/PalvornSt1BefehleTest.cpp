// The main gift return's own commands in its MDI window, pressed with the keyboard: the currency
// box of the older return, the firm's stamp, and the refresh of the annex counts when the gift's
// annexes change while the form is open.
#include <QPushButton>
#include <filesystem>
#include <fstream>

#include "ERBSNKBBW2.h"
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

// The firm's stamp with Space on its button: the firm block takes the stamp of the program's
// settings (the two name lines joined by two blanks), the post box typed before is emptied, and
// Ctrl+S stores the block. Without a firm name in the settings there is no stamp: the block
// stays as typed and the user is told why.
struct StempelFall {
    const char* name;
    const char* ini;  // the program's settings
    const char *firma, *strasse, *plz, *ort, *telefon, *postfach;
    bool meldung;
};
const StempelFall kStempel[] = {
    {"mit_Stempel",
     "[Kanzlei]\nName=Steuerkanzlei Sorgfalt\nName2=Partnerschaft\nStrasse=Ring 7\nPLZ=04109\nOrt=Leipzig\nTelefon=0341 1234\n",
     "Steuerkanzlei Sorgfalt  Partnerschaft", "Ring 7", "04109", "Leipzig", "0341 1234", "", false},
    {"ohne_Stempel", "[Kanzlei]\nStrasse=Ring 7\n", "Alte Kanzlei", "", "", "", "", "Fach 12", true},
};

TEST_F(PalvornSt1BefehleTest, FirmStampFillsTheFirmBlock) {
    Alt()->m_SchenkungsDatum = PtDate(2013, 3, 1);
    for (const StempelFall& c : kStempel) {
        SCOPED_TRACE(c.name);
        std::filesystem::create_directories(m_Dir + "/varnel");
        std::ofstream(m_Dir + "/varnel/app.ini") << c.ini;
        Alt()->m_EBVName = "Alte Kanzlei";
        for (PtString* feld : {&Alt()->m_EBVStrasse, &Alt()->m_EBVPLZ, &Alt()->m_EBVOrt, &Alt()->m_EBVTelefon, &Alt()->m_EBVPostfach,
                               &Alt()->m_EBVPLZPostfach})
            *feld = "";
        CPalvornSt1Fenster* f = Oeffne();
        ASSERT_NE(f, nullptr);
        Tippe(Feld<QLineEdit>(f, F::EBVPostfach), "Fach 12");
        auto* knopf = Feld<QPushButton>(f, F::KanzleiStempel);
        ASSERT_NE(knopf, nullptr);
        knopf->setFocus();
        m_Ui.m_Shown.clear();
        Taste(Qt::Key_Space);
        if (c.meldung) {
            ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
            EXPECT_EQ(m_Ui.m_Shown[0], CPalvornSt1FormView::kOhneStempel);
        } else {
            EXPECT_TRUE(m_Ui.m_Shown.empty()) << m_Ui.m_Shown.front();
        }
        const std::pair<int, const char*> felder[] = {{F::EBVName, c.firma},  {F::EBVStrasse, c.strasse}, {F::EBVPLZ, c.plz},
                                                      {F::EBVOrt, c.ort},     {F::EBVTelefon, c.telefon}, {F::EBVPostfach, c.postfach},
                                                      {F::EBVPLZPostfach, ""}};
        for (const auto& [id, text] : felder) EXPECT_EQ(Feld<QLineEdit>(f, id)->text().toStdString(), text) << id;
        Taste(Qt::Key_S, Qt::ControlModifier);
        EXPECT_FALSE(f->Dokument().IsModified()) << (m_Ui.m_Shown.empty() ? "" : m_Ui.m_Shown.back());
        EXPECT_EQ(Alt()->m_EBVName.Str(), c.firma);
        EXPECT_EQ(Alt()->m_EBVTelefon.Str(), c.telefon);
        EXPECT_EQ(Alt()->m_EBVPostfach.Str(), c.postfach);
        Schliesse();
    }
}

// Land annexes made and stored while the older return shows page 2 (as the valuation forms do
// through the module): the land count follows them at once, 1 then 2, while the value typed in
// another item of the page stays on the screen; a count typed by hand (5) stays as typed when a
// third annex comes, and the record's count with it.
TEST_F(PalvornSt1BefehleTest, LandCountFollowsAnnexesMadeWhileTheFormIsOpen) {
    Alt()->m_SchenkungsDatum = PtDate(2008, 6, 30);
    auto neuesGrundstueck = [&] {
        ERBSNKBBW2* g = nullptr;
        m_Ui.m_ModalResults.push_back(IDOK);
        ASSERT_EQ(m_pApp->OnNewBBW2(g), 0);
        ASSERT_NE(g, nullptr);
        g->m_Ort = "Leipzig";
        ASSERT_EQ(m_pApp->OnStoreBBW2(g), 0);
        QApplication::processEvents();
    };
    neuesGrundstueck();
    CPalvornSt1Fenster* f = Oeffne();
    ASSERT_NE(f, nullptr);
    f->Formular()->setFocus();
    Taste(Qt::Key_PageDown, Qt::ControlModifier);
    ASSERT_EQ(f->Dokument().m_nAktSeite, 2);
    auto* anzahl = Feld<QLineEdit>(f, F::GVAnzahl);
    auto* beteiligungen = Feld<QLineEdit>(f, FA::WesentlicheBeteiligungen);
    ASSERT_TRUE(anzahl && beteiligungen);
    EXPECT_EQ(anzahl->text().toStdString(), "1");
    beteiligungen->setFocus();
    QTest::keyClicks(beteiligungen, "123");
    neuesGrundstueck();
    EXPECT_EQ(anzahl->text().toStdString(), "2");
    EXPECT_EQ(St1()->m_GVAnlagenAnzahl, 2);
    EXPECT_EQ(beteiligungen->text().toStdString(), "123");
    Tippe(anzahl, "5");
    EXPECT_EQ(St1()->m_bManuellGVInlandAnzahl, 1);
    neuesGrundstueck();
    EXPECT_EQ(anzahl->text().toStdString(), "5");
    EXPECT_EQ(Alt()->m_objSetERBSNKBBW2.GetNum(), 3);
    // Taken with the page and stored as typed.
    Taste(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(f->Dokument().IsModified()) << (m_Ui.m_Shown.empty() ? "" : m_Ui.m_Shown.back());
    EXPECT_EQ(St1()->m_GVAnlagenAnzahl, 5);
}

// The numbers of annexes on page 2 take no negative number: "-1" typed into each and the page
// saved with Ctrl+S is refused with a message, the form stays with what was typed, and the record
// keeps its number.
TEST_F(PalvornSt1BefehleTest, CountsOfPage2RefuseANegativeNumber) {
    Alt()->m_SchenkungsDatum = PtDate(2008, 6, 30);
    CPalvornSt1Fenster* f = Oeffne();
    ASSERT_NE(f, nullptr);
    f->Formular()->setFocus();
    Taste(Qt::Key_PageDown, Qt::ControlModifier);
    ASSERT_EQ(f->Dokument().m_nAktSeite, 2);
    const double vorher[] = {St1()->m_LaFoAnlagenAnzahl, St1()->m_GVAnlagenAnzahl, St1()->m_BVAnlagenAnzahl, St1()->m_KAPAnlagenAnzahl};
    for (int id : {F::LaFoAnzahl, F::GVAnzahl, F::BVAnzahl, F::KapAnteilAnzahl}) {
        SCOPED_TRACE(id);
        auto* anzahl = Feld<QLineEdit>(f, id);
        ASSERT_NE(anzahl, nullptr);
        ASSERT_TRUE(anzahl->isEnabled());
        const std::string gezeigt = anzahl->text().toStdString();
        m_Ui.m_Shown.clear();
        Tippe(anzahl, "-1");
        ASSERT_EQ(anzahl->text().toStdString(), "-1");
        Taste(Qt::Key_S, Qt::ControlModifier);
        ASSERT_FALSE(m_Ui.m_Shown.empty());
        EXPECT_NE(m_Ui.m_Shown.front().find("ist negativ"), std::string::npos) << m_Ui.m_Shown.front();
        EXPECT_TRUE(f->Dokument().IsModified());
        EXPECT_EQ(anzahl->text().toStdString(), "-1");
        EXPECT_EQ(St1()->m_LaFoAnlagenAnzahl, vorher[0]);
        EXPECT_EQ(St1()->m_GVAnlagenAnzahl, vorher[1]);
        EXPECT_EQ(St1()->m_BVAnlagenAnzahl, vorher[2]);
        EXPECT_EQ(St1()->m_KAPAnlagenAnzahl, vorher[3]);
        // Emptied again: the field shows the annexes' number.
        anzahl->setFocus();
        anzahl->selectAll();
        QTest::keyClick(anzahl, Qt::Key_Delete);
        Tippe(anzahl, gezeigt.c_str());
        EXPECT_NE(anzahl->text().toStdString(), "-1");
    }
    // Closed without storing: nothing of it was written.
    m_Ui.m_Shown.clear();
    m_Ui.m_Answers = {IDNO};
    Mdi().m_Mdi.closeAllSubWindows();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Fenster(), nullptr) << (m_Ui.m_Shown.empty() ? "" : m_Ui.m_Shown.back());
    EXPECT_EQ(St1()->m_GVAnlagenAnzahl, vorher[1]);
}

// The module's document messages by event and parameter, sent while the form shows page 1 or 2
// and the records changed behind it (a free text on page 1, a land annex for page 2): event 3
// (client or firm data changed) shows page 1 again, and only page 1; 13 and 15 with parameter 3
// move nothing; 15 with parameter 1 moves the counts only.
struct NachrichtFall {
    const char* name;
    int ereignis, parameter, seite;
    const char* freitext;  // what page 1's free text shows afterwards
    bool zaehlt;           // page 2's land count follows the new annex
};
const NachrichtFall kNachrichten[] = {
    {"3_Seite1", 3, 0, 1, "Neu", false},       {"3_Seite2", 3, 0, 2, nullptr, false},    {"13_Seite1", 13, 0, 1, "Alt", false},
    {"15_3_Seite2", 15, 3, 2, nullptr, false}, {"15_1_Seite2", 15, 1, 2, nullptr, true},
};

TEST_F(PalvornSt1BefehleTest, DocumentMessagesByEventAndParameter) {
    Alt()->m_SchenkungsDatum = PtDate(2008, 6, 30);
    auto zahl = [](int n) { return std::to_string(n); };
    for (const NachrichtFall& c : kNachrichten) {
        SCOPED_TRACE(c.name);
        St1()->m_FreitextS1 = "Alt";
        CPalvornSt1Fenster* f = Oeffne();
        ASSERT_NE(f, nullptr);
        f->Formular()->setFocus();
        if (c.seite == 2) Taste(Qt::Key_PageDown, Qt::ControlModifier);
        ASSERT_EQ(f->Dokument().m_nAktSeite, c.seite);
        const int vorher = Alt()->m_objSetERBSNKBBW2.GetNum();
        St1()->m_FreitextS1 = "Neu";
        ASSERT_NE(Alt()->m_objSetERBSNKBBW2.AddNew(), nullptr);
        m_pApp->NotifyAllDocs(c.ereignis, c.parameter);
        QApplication::processEvents();
        if (c.freitext) {
            EXPECT_EQ(Feld<QLineEdit>(f, FA::Freitext)->text().toStdString(), c.freitext);
        }
        if (c.seite == 2) {
            EXPECT_EQ(Feld<QLineEdit>(f, F::GVAnzahl)->text().toStdString(), zahl(c.zaehlt ? vorher + 1 : vorher));
        }
        Schliesse();
    }
}

}  // namespace
