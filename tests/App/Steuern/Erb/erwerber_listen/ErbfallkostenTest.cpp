// The acquirer's separately borne estate costs: one table of grid edits, each ended with OK
// (the lines are exactly the rows shown, in their order) or with Cancel (set and file as they
// were); German amounts.
#include "DialogTestUmgebung.h"
#include "ERBErben.h"
#include "Programmlauf.h"
#include "QuemErbfallkostenDialog.h"
#include "Tabellentest.h"

namespace {

constexpr int kKnopfNeu = 11201, kKnopfLoeschen = 11202;

// A step of the user: delete row `loeschen` (1-based), or add a row with `name` and `wert`.
struct Schritt {
    // Above 0, the row to delete, counted at the time of the step and not in the stored order:
    // "AlleWeg" deletes row 1 three times, as the next row moves up after each delete. 0 means
    // that a row is added.
    int loeschen;
    // Null in a deleting step, where Bearbeite reads neither text.
    const char* name;
    const char* wert;
};
struct KostenFall {
    const char* name;
    std::vector<Schritt> schritte;
    // Compared in order and with exact doubles, so an amount typed as "1.234,56" has to come back
    // as 1234.56.
    std::vector<std::pair<std::string, double>> danach;  // the set after OK
    friend void PrintTo(const KostenFall& f, std::ostream* os) { *os << f.name; }
};

using P = std::vector<std::pair<std::string, double>>;
// Stored: Grabstein 3.000, Bestattung 5.000, Notar 800.
const KostenFall kFaelle[] = {
    {"Neu", {{0, "Trauerfeier", "1.234,56"}}, P{{"Grabstein", 3000}, {"Bestattung", 5000}, {"Notar", 800}, {"Trauerfeier", 1234.56}}},
    {"ErsteWeg", {{1, nullptr, nullptr}}, P{{"Bestattung", 5000}, {"Notar", 800}}},
    {"MittlereWeg", {{2, nullptr, nullptr}}, P{{"Grabstein", 3000}, {"Notar", 800}}},
    {"LetzteWeg", {{3, nullptr, nullptr}}, P{{"Grabstein", 3000}, {"Bestattung", 5000}}},
    {"NeuNachLoeschen", {{2, nullptr, nullptr}, {0, "Erbschein", "150"}}, P{{"Grabstein", 3000}, {"Notar", 800}, {"Erbschein", 150}}},
    {"AlleWeg", {{1, nullptr, nullptr}, {1, nullptr, nullptr}, {1, nullptr, nullptr}}, P{}},
};

class Erbfallkosten : public DialogTest, public ::testing::WithParamInterface<KostenFall> {
protected:
    // Builds one acquirer with the three cost lines and stores them, so that the file read at the
    // start of a test already holds the state that Cancel must keep.
    void SetUp() override {
        DialogTest::SetUp();
        m_pU->Waehle(m_pU->Neu("Standard"));
        MapBase* m = nullptr;
        Alt().m_objSetERBErben.CreateNewMap(m, true, false);
        m_pErbe = static_cast<ERBErben*>(m);
        for (auto [name, wert] : P{{"Grabstein", 3000}, {"Bestattung", 5000}, {"Notar", 800}}) {
            m_pErbe->m_objSetERBErbfallkosten.CreateNewMap(m, true, false);
            auto* k = static_cast<ERBSNKAktie*>(m);
            k->m_Name = name;
            k->m_Wert = wert;
        }
        Alt().StoreMap(1, 0);
        ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
    }
    ERBStErklAlternative& Alt() { return *m_pU->GetERBStErklAlternative(); }
    // The set's lines in set order, as name and amount; an error while walking the set fails the
    // test but still returns what was collected.
    P Zeilen() {
        P out;
        EXPECT_EQ(m_pErbe->m_objSetERBErbfallkosten.ForEach([&](ERBSNKAktie& k) { out.emplace_back(k.m_Name.Str(), k.m_Wert); }), 0);
        return out;
    }
    // Plays the steps on an open dialog and leaves OK or Cancel to the caller. A failed ASSERT in
    // here ends only this helper; the test itself goes on.
    void Bearbeite(CQuemErbfallkostenDialog& d, const KostenFall& f) {
        for (const Schritt& s : f.schritte) {
            if (s.loeschen > 0) {
                d.Grid().SelectRange(CGXRange().SetRows(s.loeschen, s.loeschen), true);
                d.Grid().SetCurrentCell(s.loeschen, 1);
                // Queued before the click, because the question comes up while the click is being
                // handled.
                m_Ui.m_Answers.push_back(IDYES);  // "Löschen" asks first
                d.ClickItem(kKnopfLoeschen);
            } else {
                d.ClickItem(kKnopfNeu);
                // The new row is the last one, so its number is read after the click: 4 for "Neu"
                // (3 + 1), 3 for "NeuNachLoeschen" (3 - 1 + 1).
                const auto row = d.Grid().GetRowCount();
                ASSERT_TRUE(d.Grid().StoreEditText(row, 1, s.name));
                ASSERT_TRUE(d.Grid().StoreEditText(row, 2, s.wert));
            }
        }
    }
    ERBErben* m_pErbe = nullptr;
};

// Cancel runs first and OK second on the same set; the OK part therefore starts from the three
// stored lines only if Cancel really left them alone.
KV_TEST_P(Erbfallkosten, OkKeepsTheRowsShownCancelKeepsTheSet) {
    const KostenFall& f = GetParam();
    const P vorher = Zeilen();
    const auto datei = kvtest::LiesDatei(m_Dir + "/erklaerung.kvdb");
    {
        CQuemErbfallkostenDialog d(nullptr, nullptr, &m_pErbe->m_objSetERBErbfallkosten);
        d.OnModalStart();
        ASSERT_TRUE(d.IsOpen()) << d.GetFormError();
        Bearbeite(d, f);
        d.ClickItem(IDCANCEL);
        EXPECT_EQ(d.GetEndCode(), IDCANCEL);
    }
    EXPECT_EQ(Zeilen(), vorher);
    // Storing after Cancel would write out any change still pending, so the equal file shows that
    // nothing was left behind in memory either.
    ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
    EXPECT_EQ(kvtest::LiesDatei(m_Dir + "/erklaerung.kvdb"), datei);

    CQuemErbfallkostenDialog d(nullptr, nullptr, &m_pErbe->m_objSetERBErbfallkosten);
    d.OnModalStart();
    Bearbeite(d, f);
    d.ClickItem(IDOK);
    EXPECT_EQ(d.GetEndCode(), IDOK);
    EXPECT_EQ(Zeilen(), f.danach);
    EXPECT_EQ(m_pErbe->m_objSetERBErbfallkostenSonst.GetNum(), 0) << "only the set given";
    ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
    // Read once more after storing, which must neither drop, double nor reorder a line.
    EXPECT_EQ(Zeilen(), f.danach);
}
// The case name becomes part of the test name, so it has to be unique in the table and made of
// letters and digits.
KV_INSTANTIATE_TEST_SUITE_P(Schritte, Erbfallkosten, kvtest::ValuesIn(kFaelle), [](const auto& i) { return std::string(i.param.name); });

}  // namespace
