// Fixture of the computation tests: a declaration in a temporary database, built with the
// builder of the computation, computed by a calculation document; helpers to read the sheet.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "QuemCalcAufbau.h"
#include "QuemCalcDocument.h"
#include "TempDir.h"
extern "C" int InitDBDLL();  // of the record library (its header clashes with the MFC task type)
#include "odb/PtBase.h"
#include "tolvane/SteuernStoreList.h"

// The relief annex's sale and deduction-amount questions answered "nein" for the heir `e`
// (nothing sold within the holding period, no deduction amount claimed before): an heir made now
// leaves them open, and an open question the relief depends on makes the result provisional.
inline ERBErben* OhneVerkaufUndAbzug(ERBErben* e) {
    e->m_P13abVeraeussert.SetzeNein();
    e->m_P13abAbzugsbetrag.SetzeNein();
    return e;
}

class CalcTest : public ::testing::Test {
protected:
    void SetUp() override {
        InitDBDLL();
        m_Path = m_Dir + "/erklaerung.kvdb";
        GetGlobalStoreList()->Clear();
        ASSERT_TRUE(m_Db.Open(m_Path).ok());
        m_Alt = std::make_unique<ERBStErklAlternative>(&m_Db);
    }
    void TearDown() override {
        m_Doc.reset();
        m_Alt.reset();
        GetGlobalStoreList()->Clear();
        m_Db.Close();
    }

    ERBStErklAlternative& Alt() { return *m_Alt; }
    ERBSt1& St1() { return *m_Alt->m_pobjERBSt1; }
    void Datum(int y, int m, int d, bool euro = true) {
        m_Alt->m_Besteuerungszeitpunkt = y ? PtDate(y, m, d) : PtDate();
        m_Alt->m_BetragInEuro = euro ? 1 : 0;
    }
    ERBVermoegensgegenstand* Bank(const char* name, double wert) {
        return quemcalc::NeueZeile(*m_Alt, m_Alt->m_objSetERBBankguthaben, name, wert);
    }
    ERBErben* Erbe(const char* name, const char* vorname, int z, int n, int code) {
        return quemcalc::NeuerErwerber(*m_Alt, name, vorname, z, n, code);
    }

    // Divides all items, computes, and returns the sheet (expanded) as rows.
    void Rechne() {
        // The funeral costs follow the currency and date set by the test.
        quemcalc::SetzeBestattungskosten(*m_Alt, St1().m_Bestattungskosten);
        quemcalc::VerteileAlle(*m_Alt);
        m_Umgebung = std::make_unique<CQuemCalcAlternativeUmgebung>(m_Alt.get());
        m_Doc = std::make_unique<CQuemCalcDocument>(m_Umgebung.get());
        m_Doc->DoCalc();
    }
    CQuemCalcDocument& Doc() { return *m_Doc; }

    // Rows of the expanded sheet with their blanks collapsed: "label | col | col ..." is too
    // brittle; a row is given as its cells joined by " | " (empty cells dropped).
    std::vector<std::string> Zellen(const TDataList& liste, bool expanded = true) const {
        std::vector<std::string> out;
        for (int i = 0; i < liste.GetCount(); ++i) Sammle(liste.Get(i), expanded, out);
        return out;
    }
    std::vector<std::string> Blatt() const { return Zellen(m_Doc->m_Berechnung); }
    std::vector<std::string> Hinweise() const { return Zellen(m_Doc->m_Hinweise); }

    // The amount cell of the first sheet row whose label is `label` (searching from row `ab`).
    std::string Betrag(const std::string& label, int ab = 0) const {
        auto rows = Blatt();
        for (size_t i = static_cast<size_t>(ab); i < rows.size(); ++i)
            if (rows[i].rfind(label + " | ", 0) == 0) return rows[i].substr(rows[i].rfind(" | ") + 3);
        return "<fehlt: " + label + ">";
    }
    bool HatHinweis(const std::string& teil) const {
        for (const auto& h : Hinweise())
            if (h.find(teil) != std::string::npos) return true;
        return false;
    }
    bool HatZeile(const std::string& teil) const {
        for (const auto& h : Blatt())
            if (h.find(teil) != std::string::npos) return true;
        return false;
    }

    kvtest::TempDir m_Tmp{"kvcalc"};
    std::string m_Dir = m_Tmp.Path(), m_Path;
    PtBase m_Db;
    std::unique_ptr<ERBStErklAlternative> m_Alt;
    std::unique_ptr<CQuemCalcAlternativeUmgebung> m_Umgebung;
    std::unique_ptr<CQuemCalcDocument> m_Doc;

private:
    static void Sammle(const TLineWithFormatter* l, bool expanded, std::vector<std::string>& out) {
        if (!l) return;
        std::string row;
        for (int c = 0; c < l->GetColCount(); ++c) {
            const std::string& t = l->GetCol(c);
            if (t.empty() || t == " ") continue;
            row += (row.empty() ? "" : " | ") + t;
        }
        if (!row.empty()) out.push_back(row);
        if (expanded)
            for (int i = 0; i < l->GetSubCount(); ++i) Sammle(l->GetSub(i), expanded, out);
    }
};
