// A module object with an activated project and its current declaration alternative, and the
// print of one list entry to a PDF file whose text the tests read.
#pragma once
#include <fstream>
#include <string>

#include "ERBErben.h"
#include "ERBStErklAlternative.h"
#include "ListenTabellePruefung.h"
#include "PdfText.h"
#include "QuemCalcAufbau.h"
#include "QuemDruck.h"
#include "QuemFixture.h"
#include "QuemListen.h"

class ListenTest : public QuemTest {
protected:
    void SetUp() override {
        QuemTest::SetUp();
        m_pApp = Activated();
        ASSERT_NE(m_pApp, nullptr);
        m_pAlt = m_pApp->GetERBStErklAlternative();
        ASSERT_NE(m_pAlt, nullptr);
    }

    // Prints entry `eintrag` of list `id`; the PDF's text, empty when nothing was printed.
    std::string Drucke(int id, int eintrag = 0, quemdruck::Druck* ergebnis = nullptr, std::string* fehler = nullptr) {
        CTSBSProtokollInfo info;
        info.m_nListId = id;
        info.m_nEintrag = eintrag;
        PrinterInfo p;
        p.m_PdfDatei = m_Dir + "/liste" + std::to_string(id) + "_" + std::to_string(eintrag) + "_" + std::to_string(++m_nDrucke) + ".pdf";
        std::string f;
        const quemdruck::Druck d = quemdruck::DruckeEintrag(m_pApp, info, p, f);
        if (ergebnis) *ergebnis = d;
        if (fehler) *fehler = f;
        m_LetztePdf = p.m_PdfDatei;
        return d == quemdruck::Druck::Gedruckt ? PdfText(p.m_PdfDatei) : std::string();
    }

    // The rows list `id` reads (all parts one after the other).
    ListenInhalt Lies(int id, int erwerber = -1) {
        ListenInhalt l;
        EXPECT_TRUE(SammleListe(id, m_pAlt, erwerber, l)) << l.m_Fehler;
        // Every cell the list filled is a column its table row declares.
        if (const auto* d = FindeListe(QuemListentabelle(), id))
            for (const std::string& b : listenpruefung::GegenZeile(*d, l)) ADD_FAILURE() << b;
        return l;
    }
    static std::string Zelle(const ListenZeile& z, const std::string& name) {
        for (const auto& c : z.m_Zellen)
            if (c.first == name) return c.second;
        return "<keine>";
    }
    static std::string Titel(const ListenTeil& t, const std::string& name) {
        for (const auto& c : t.m_Titel)
            if (c.first == name) return c.second;
        return "<keine>";
    }

    ERBStErklAlternative* m_pAlt = nullptr;
    std::string m_LetztePdf;
    int m_nDrucke = 0;
};

template <class Rec, class SetT>
Rec* Neu(SetT& set) {
    MapBase* m = nullptr;
    return set.CreateNewMap(m, true, false) == 0 ? static_cast<Rec*>(m) : nullptr;
}

// A printout's text with each run of blanks cut to one: pdftotext's layout puts the cells of a row
// apart by several blanks.
inline std::string Einzeilig(const std::string& s) {
    std::string out;
    for (char c : s)
        if (!(c == ' ' && !out.empty() && out.back() == ' ')) out += c;
    return out;
}
