// The applications dialog and its § 27 dialog in their widgets on the offscreen platform, driven
// with the keyboard: a mark ticked with the space bar unlocks its field, an amount typed in
// German, the § 27 dialog opened from its button and confirmed, the applications dialog left
// with Escape (its own fields not written, the § 27 data kept), then confirmed with its OK
// button. Screenshots of both for review.
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "ErwerberFixture.h"
#include "GespeichertesWort.h"
#include "QuemFormIds.h"
#include "QuemSonstAntraegeDialog.h"
#include "SteuernFormIds.h"
#include "ambrel_qt/FormWidget.h"
#include "ambrel_qt/QtDialogs.h"

namespace {
namespace A = FormIds::F4E09;
namespace M = FormIds::F4e1;

class AntraegeFensterTest : public ErwerberFixture {
protected:
    static QWidget* Feld(CNQtDialog& f, int id) { return f.FormWidget()->ItemWidget(id); }
    static void Zeige(CNQtDialog& f) {
        f.show();
        QApplication::setActiveWindow(&f);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    }
    // The space bar on the item (a mark ticked, a button pressed).
    static void Leertaste(CNQtDialog& f, int id) {
        QWidget* w = Feld(f, id);
        ASSERT_NE(w, nullptr) << id;
        ASSERT_TRUE(w->isEnabled()) << id;
        w->setFocus();
        QTest::keyClick(w, Qt::Key_Space);
        QApplication::processEvents();
    }
    // The field selected and typed over; Tab leaves it.
    static void Tippe(CNQtDialog& f, int id, const char* text) {
        auto* e = qobject_cast<QLineEdit*>(Feld(f, id));
        ASSERT_NE(e, nullptr) << id;
        ASSERT_TRUE(e->isEnabled()) << id;
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, QString::fromUtf8(text));
        QTest::keyClick(e, Qt::Key_Tab);
        QApplication::processEvents();
    }
    static void Bild(CNQtDialog& f, const char* name) {
        QDir().mkpath(KV_ARTEFACTS_DIR "/erwerber");
        EXPECT_TRUE(f.grab().save(QString(KV_ARTEFACTS_DIR "/erwerber/") + name));
    }
};

TEST_F(AntraegeFensterTest, KeyboardTicksTypesOpensTheSubDialogAndCancels) {
    m_pAlt->m_Besteuerungszeitpunkt = PtDate(2017, 2, 1);
    Oeffne(2);
    {
        CQuemSonstAntraegeDialog d(m_pDoc.get(), m_pView.get());
        d.OnModalStart();
        ASSERT_TRUE(d.IsOpen()) << d.GetFormError();
        CNQtDialog fenster(d);
        Zeige(fenster);
        EXPECT_FALSE(Feld(fenster, A::ZuwendungUnterhaltWert)->isEnabled());
        Leertaste(fenster, A::ZuwendungUnterhalt);
        EXPECT_EQ(d.GetFormItemCheck(A::ZuwendungUnterhalt), 1);
        Tippe(fenster, A::ZuwendungUnterhaltWert, "2.500,50");
        EXPECT_FALSE(Feld(fenster, A::BtnMehrfacherwerb)->isEnabled());
        Leertaste(fenster, A::Mehrfacherwerb);
        // The § 27 dialog, opened with the space bar on its button, typed into and confirmed.
        s_User = [](CModalTarget& t) {
            auto& m = dynamic_cast<CQuemMehrfacherwerbDialog&>(t);
            CNQtDialog unter(m);
            Zeige(unter);
            Tippe(unter, M::Bezeichnung, "Wohnung Bonn");
            Tippe(unter, M::Datum, "01.03.2012");
            Tippe(unter, M::Steuerwert, "100.000");
            Tippe(unter, M::Steuer, "9.000");
            Bild(unter, "Mehrfacherwerb.png");
            Leertaste(unter, IDOK);
            EXPECT_EQ(m.GetEndCode(), IDOK);
        };
        Bild(fenster, "Antraege.png");
        Leertaste(fenster, A::BtnMehrfacherwerb);
        s_User = nullptr;
        EXPECT_TRUE(d.IsOpen());
        QTest::keyClick(&fenster, Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_EQ(d.GetEndCode(), IDCANCEL);
    }
    EXPECT_EQ(kvtest::Wort(m_pErbe->m_bZuwendungUnterhalt), 0);
    EXPECT_DOUBLE_EQ(m_pErbe->m_ZuwendungUnterhalt, 0);
    EXPECT_EQ(kvtest::Wort(m_pErbe->m_bMehrfacherwerb), 0);
    EXPECT_EQ(m_pErbe->m_MehrfacherwerbBezeichnung.Str(), "Wohnung Bonn");
    EXPECT_EQ(m_pErbe->m_MehrfacherwerbDatum, PtDate(2012, 3, 1));
    EXPECT_DOUBLE_EQ(m_pErbe->m_MehrfacherwerbSteuerwert, 100000);
    EXPECT_DOUBLE_EQ(m_pErbe->m_MehrfacherwerbERBSt, 9000);
    EXPECT_TRUE(m_pDoc->IsModified()) << "the § 27 data is stored with the form";

    // Once more, confirmed with the OK button.
    CQuemSonstAntraegeDialog d(m_pDoc.get(), m_pView.get());
    d.OnModalStart();
    CNQtDialog fenster(d);
    Zeige(fenster);
    Leertaste(fenster, A::ZuwendungUnterhalt);
    Tippe(fenster, A::ZuwendungUnterhaltWert, "2.500,50");
    Leertaste(fenster, A::Mehrfacherwerb);
    Leertaste(fenster, IDOK);
    EXPECT_EQ(d.GetEndCode(), IDOK);
    EXPECT_EQ(kvtest::Wort(m_pErbe->m_bZuwendungUnterhalt), 1);
    EXPECT_DOUBLE_EQ(m_pErbe->m_ZuwendungUnterhalt, 2500.5);
    EXPECT_EQ(kvtest::Wort(m_pErbe->m_bMehrfacherwerb), 1);
    EXPECT_EQ(m_pErbe->m_MehrfacherwerbDatum, PtDate(2012, 3, 1)) << "kept while the application is on";
}

}  // namespace
