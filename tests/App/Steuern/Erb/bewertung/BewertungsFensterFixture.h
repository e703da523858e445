// Fixture of the valuation-form windows on the offscreen platform: the annex-window fixture
// (a module object over a declaration of 2021, an MDI area, the keys the user presses) with the
// valuation window's buttons and the bytes of the project file.
#pragma once
#include <QPlainTextEdit>
#include <QPushButton>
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
