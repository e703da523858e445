// Fixture of the valuation-form windows on the offscreen platform: the annex-window fixture
// (a module object over a declaration of 2021, an MDI area, the keys the user presses) with the
// valuation window's buttons and the bytes of the project file.
#pragma once
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <fstream>
#include <iterator>
#include <string>

#include "AnlageFensterFixture.h"
#include "BewertungsFenster.h"
#include "HalvexBefehlIds.h"

class BewertungsFensterTest : public AnlageFensterTest {
protected:
    CBewertungsFenster* Oeffne(unsigned befehl) { return Befehl<CBewertungsFenster>(befehl); }
    // A button of the window, as the user clicks it.
    void Klicke(CBewertungsFenster* f, const char* knopf) {
        auto* b = f->findChild<QPushButton*>(knopf);
        ASSERT_NE(b, nullptr) << knopf;
        ASSERT_TRUE(b->isEnabled()) << knopf;
        b->click();
        QApplication::processEvents();
    }
    std::string Text(CBewertungsFenster* f, int id) { return f->Ansicht().GetFormItemText(id); }
    // Turns to page `seite` with Ctrl+PgDown/PgUp, as the user does.
    void Seite(CBewertungsFenster* f, int seite) {
        auto* tabs = f->findChild<QTabBar*>("Seiten");
        for (int schritte = 0; tabs->currentIndex() + 1 != seite && schritte < tabs->count(); ++schritte) {
            // From a field; a choice field keeps Ctrl+PgUp/PgDown to itself, so from the page bar there.
            QWidget* ziel = QApplication::focusWidget() && f->isAncestorOf(QApplication::focusWidget()) ? QApplication::focusWidget() : f;
            if (ziel == f || qobject_cast<QComboBox*>(ziel)) {
                tabs->setFocus();
                ziel = tabs;
            }
            QTest::keyClick(ziel, tabs->currentIndex() + 1 < seite ? Qt::Key_PageDown : Qt::Key_PageUp, Qt::ControlModifier);
            QApplication::processEvents();
        }
        ASSERT_EQ(tabs->currentIndex() + 1, seite);
    }
    // Chooses the entry `text` of a choice field with the keyboard (arrow keys from the top).
    void Waehle(CBewertungsFenster* f, int id, const char* text) {
        auto* c = qobject_cast<QComboBox*>(f->Formular()->ItemWidget(id));
        ASSERT_NE(c, nullptr) << id;
        const int ziel = c->findText(QString::fromUtf8(text));
        ASSERT_GE(ziel, 0) << text;
        c->setFocus();
        QTest::keyClick(c, Qt::Key_Home);
        for (int i = c->currentIndex() < 0 ? -1 : 0; i < ziel; ++i) QTest::keyClick(c, Qt::Key_Down);
        QApplication::processEvents();
        ASSERT_EQ(c->currentIndex(), ziel) << text;
    }
    // Everything the project file (and its journal) holds now.
    std::string Dateiinhalt() const {
        std::string alles;
        for (const std::string& p : {m_Path, m_Path + "-wal", m_Path + "-journal"}) {
            std::ifstream in(p, std::ios::binary);
            alles += std::string(std::istreambuf_iterator<char>(in), {});
        }
        return alles;
    }
    // One heir and a plot whose value is given by hand, stored with the project.
    ERBSNKBBW2* GespeichertesGrundstueck(double wert = 300000) {
        Erbe("Kind", "Anna", 1, 1, 1);
        ERBSNKBBW2* g = Grundstueck("Leipzig", "Hauptstraße", wert, false, false);
        quemcalc::VerteileAlle(*m_pAlt);
        EXPECT_EQ(m_pAlt->StoreMap(1, 0), 0);
        EXPECT_EQ(m_pApp->DoProjektSpeichern(true), 0);
        return g;
    }
    double Gegenstandswert(ERBSNKBBW2* g) {
        double wert = -1;
        EXPECT_TRUE(erbvg::WertAusGegenstand(g->m_odERBVermoegensgegenstand, wert).ok());
        return wert;
    }
};
