// Fixture of the exemption-annex tests: a module object with the client's project, a
// declaration of 2021 (form version of the 7/2016 forms), heirs, plots with their estate items
// divided among the heirs, and the annex documents opened over them.
#pragma once
#include <memory>

#include "CQuemP13C2009FormView.h"
#include "CQuemP13_1_2009FormView.h"
#include "ERBSNKBBW1.h"
#include "ERBSNKBBW2.h"
#include "ERBSNKErwerber.h"
#include "GespeichertesWort.h"
#include "QuemCalcAufbau.h"
#include "QuemFixture.h"
#include "ambrel/FormFile.h"

// Sets up a declaration that tests fill through helpers and then view through an annex form. SetUp
// fixes the taxable date and form version, Erbe and Grundstueck add heirs and plots, and
// ErwerberUebernehmen copies the acquirers known so far into a plot, so it belongs after the
// heirs. Familienheim and Vermietet then build a document and its view over one plot, both owned
// by the fixture.
class GrundstueckAnlageTest : public QuemTest {
protected:
    void SetUp() override {
        QuemTest::SetUp();
        CNSetFormFolder(ERBMainApp::GetFormularOrdner());
        m_pAlt = Activated()->GetERBStErklAlternative();
        ASSERT_NE(m_pAlt, nullptr);
        m_pAlt->m_Besteuerungszeitpunkt = PtDate(2021, 3, 1);
        m_pAlt->m_Version = "4.0.80.0";
    }
    void TearDown() override {
        // Views go before the documents whose raw pointers they hold, and the documents before the
        // base fixture clears up, since they were given m_pApp.
        m_pFView.reset();
        m_pFDoc.reset();
        m_pVView.reset();
        m_pVDoc.reset();
        QuemTest::TearDown();
    }
    ERBErben* Erbe(const char* name, const char* vorname, int z, int n, int code) {
        return quemcalc::NeuerErwerber(*m_pAlt, name, vorname, z, n, code);
    }
    // A plot worth `wert` with its estate item; family home or let by the flags.
    ERBSNKBBW2* Grundstueck(const char* ort, const char* strasse, double wert, bool familienheim, bool vermietet, double flaeche = 0) {
        MapBase* m = nullptr;
        // EXPECT, because the ASSERT macros return without a value and do not compile in a method
        // that returns one.
        EXPECT_EQ(m_pAlt->m_objSetERBBBW2.CreateNewMap(m, true, false), 0);
        auto* g = static_cast<ERBSNKBBW2*>(m);
        g->m_Ort = ort;
        g->m_Strasse = strasse;
        // The street must not be null; an empty one leaves the house number empty too.
        g->m_Hausnummer = strasse[0] ? "1" : "";
        g->m_PLZ = "10115";
        g->m_GrundstueckswertManuell = wert;
        // The estate item gets the same value as the plot, but is not divided here; callers run
        // quemcalc::VerteileAlle afterwards.
        g->m_odERBVermoegensgegenstand.SetReference(quemcalc::NeuerGegenstand(*m_pAlt, ort, wert));
        kvtest::Setze(g->m_bGVFamilienheim, familienheim ? 1 : 0);
        kvtest::Setze(g->m_bGVVermietet, vermietet ? 1 : 0);
        g->m_WohnflaecheGesamt = flaeche;
        return g;
    }
    // The acquirers of the main return taken into the plot's determination (as "Ja" would).
    void ErwerberUebernehmen(ERBSNKBBW2* g) {
        for (long pos = 0;; ++pos) {
            ERBSNKErwerber* e = nullptr;
            if (!m_pApp->EnumErwerber(pos, e) || !e) break;
            g->m_pobjERBSNKBBW1->m_objSetERBSNKErwerber.Append(e);
        }
    }
    ERBSNKErwerber* Erwerber(ERBSNKBBW2* g, int i) {
        ERBSNKErwerber* e = nullptr;
        g->m_pobjERBSNKBBW1->m_objSetERBSNKErwerber.Get(e, i);
        // Gives back what Get took, so the caller gets a borrowed pointer, or null if Get set
        // none.
        if (e) g->m_pobjERBSNKBBW1->m_objSetERBSNKErwerber.Unget(e);
        return e;
    }
    CQuemP13_1_2009FormView& Familienheim(ERBSNKBBW2* g) {
        // Must precede OnNewDocument: the document is handed only the app, so this is how it
        // learns which plot is meant.
        m_pApp->m_pAktBBW2 = g;
        m_pFDoc = std::make_unique<CQuemP13_1_2009Document>();
        m_pFDoc->SetApp(m_pApp);
        EXPECT_EQ(m_pFDoc->OnNewDocument(), 1);
        m_pFView = std::make_unique<CQuemP13_1_2009FormView>();
        m_pFView->SetDocument(m_pFDoc.get());
        EXPECT_TRUE(m_pFView->OnInitialUpdate()) << m_pFView->GetFormError();
        return *m_pFView;
    }
    CQuemP13C2009FormView& Vermietet(ERBSNKBBW2* g) {
        m_pApp->m_pAktBBW2 = g;
        m_pVDoc = std::make_unique<CQuemP13C2009Document>();
        m_pVDoc->SetApp(m_pApp);
        EXPECT_EQ(m_pVDoc->OnNewDocument(), 1);
        m_pVView = std::make_unique<CQuemP13C2009FormView>();
        m_pVView->SetDocument(m_pVDoc.get());
        EXPECT_TRUE(m_pVView->OnInitialUpdate()) << m_pVView->GetFormError();
        return *m_pVView;
    }

    ERBStErklAlternative* m_pAlt = nullptr;
    std::unique_ptr<CQuemP13_1_2009Document> m_pFDoc;
    std::unique_ptr<CQuemP13_1_2009FormView> m_pFView;
    std::unique_ptr<CQuemP13C2009Document> m_pVDoc;
    std::unique_ptr<CQuemP13C2009FormView> m_pVView;
};
