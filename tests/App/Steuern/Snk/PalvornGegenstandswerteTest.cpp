// The gift's calculation command keeps the fee-basis values of its run in the gift project and
// writes them at once: the value of the transferred assets under the gift's number of its month.
// A save of the new values that fails leaves the file's values as they were and is told in the
// hints; the next run replaces them whole.
#include <utility>
#include <vector>

#include "ERBSNKAktie.h"
#include "FaultyStorage.h"
#include "PalvornFixture.h"
#include "dolmar/ProjektGGW.h"
#include "kavrel/SteuJobHonorar.h"

namespace {

class PalvornGegenstandswerte : public PalvornTest {
protected:
    // The fee-basis values in the file: (number, value), in the order of their ids.
    std::vector<std::pair<int, double>> ImFile() {
        std::vector<std::pair<int, double>> r;
        PtBase leser;
        EXPECT_TRUE(leser.Open(m_Path, PtBase::kOpenExisting, true).ok());
        for (PtOid oid : leser.ListObjects(kClassProjektGGW)) {
            PtObject* o = nullptr;
            EXPECT_TRUE(leser.Fetch(oid, o).ok());
            if (auto* g = dynamic_cast<ProjektGGW*>(o)) r.push_back({g->m_nNummer, g->m_Wert});
        }
        leser.Close();
        return r;
    }
    // Runs the command; the text the user was shown (sheet and hints without a window).
    std::string Berechnung() {
        m_Ui.m_Shown.clear();
        EXPECT_EQ(m_pApp->BefehlBerechnung(TBefehlsAufruf{}), kBefehlAusgefuehrt);
        return m_Ui.m_Shown.empty() ? std::string() : m_Ui.m_Shown.back();
    }
};

TEST_F(PalvornGegenstandswerte, DerBefehlSchreibtSieUndEinFehlerLaesstDieAlten) {
    SchenkMainApp* app = Activated();
    SchenkStErklAlternative* alt = app->GetSchenkStErklAlternative();
    ASSERT_NE(alt, nullptr);
    // A gift with nothing transferred yet: its value is 0.
    alt->m_SchenkungsDatum = PtDate(2015, 6, 1);
    alt->m_VerwandVerhaeltnis = 1;
    alt->StoreMap(1, 0);
    Berechnung();
    EXPECT_EQ(ImFile(), (std::vector<std::pair<int, double>>{{100, 0}}));

    // A bank balance of 100.000 given, its form saved; then every write fails.
    CloseApp();
    CloseDb();
    kvtest::ScopedFaultyStorage faults;
    OpenDb();
    PalvornSkript::s_Aktion = Wahl::ErsteZeile;
    app = Activated();
    alt = app->GetSchenkStErklAlternative();
    ASSERT_NE(alt, nullptr);
    ERBSNKAktie* konto = alt->m_objSetBankguthaben.AddNew();
    ASSERT_NE(konto, nullptr);
    konto->m_Name = "Girokonto";
    konto->m_Wert = 100000;
    alt->StoreMap(1, 0);
    ASSERT_EQ(app->DoProjektSpeichern(true), 0);
    faults.Fail(kvtest::StorageOp::kWrite, kOdbDiskFull, 0, kvtest::StorageFaults::kAlways);
    const std::string gezeigt = Berechnung();
    EXPECT_NE(gezeigt.find("100.000"), std::string::npos) << gezeigt;
    EXPECT_NE(gezeigt.find("Die Gegenstandswerte der Schenkung konnten nicht gespeichert werden"), std::string::npos) << gezeigt;
    CloseApp();
    CloseDb();
    faults.Clear();
    EXPECT_EQ(ImFile(), (std::vector<std::pair<int, double>>{{100, 0}})) << "the old value, alone";

    // Written again: the new value takes the old one's place.
    OpenDb();
    app = Activated();
    ASSERT_NE(app->GetSchenkStErklAlternative(), nullptr);
    const std::string wieder = Berechnung();
    EXPECT_EQ(wieder.find("nicht gespeichert"), std::string::npos) << wieder;
    const std::vector<std::pair<int, double>> danach = ImFile();
    ASSERT_EQ(danach.size(), 1u);
    EXPECT_EQ(danach[0], (std::pair<int, double>{100, 100000}));
}

// The fee jobs hand the host the values of the current gift, the gift's own first; before any
// computation there are none, and the host is told why.
TEST_F(PalvornGegenstandswerte, DieHonorarjobsUebergebenDieWerteDerSchenkung) {
    SchenkMainApp* app = Activated();
    SchenkStErklAlternative* alt = app->GetSchenkStErklAlternative();
    ASSERT_NE(alt, nullptr);
    auto fabrik = app->GetJobFactory(app->BuildJobUrl(10053));
    ASSERT_NE(fabrik, nullptr);
    for (const char* job : {"uebergabe gegenstandswerte", "gebuehrenvorschlag"}) {
        BOXMLItem item("auswertung");
        item.SetParam("name", job);
        auto* manager = dynamic_cast<CTSteuJKHonorarPropManager*>(fabrik->getPropManager(&item));
        ASSERT_NE(manager, nullptr) << job;
        EXPECT_EQ(manager->GetStBVVNummer(), 13);
        std::vector<TGegenstandswert> werte;
        std::string fehler;
        EXPECT_EQ(manager->GetGegenstandswerte(werte, fehler), -1);
        EXPECT_EQ(fehler, "Es gibt noch keine Gegenstandswerte: bitte führen Sie zuerst die Berechnung aus.");
    }
    ERBSNKAktie* konto = alt->m_objSetBankguthaben.AddNew();
    ASSERT_NE(konto, nullptr);
    konto->m_Name = "Girokonto";
    konto->m_Wert = 100000;
    alt->m_SchenkungsDatum = PtDate(2015, 6, 1);
    alt->m_VerwandVerhaeltnis = 1;
    alt->StoreMap(1, 0);
    Berechnung();
    BOXMLItem item("auswertung");
    item.SetParam("name", "uebergabe gegenstandswerte");
    auto* manager = dynamic_cast<CTSteuJKHonorarPropManager*>(fabrik->getPropManager(&item));
    ASSERT_NE(manager, nullptr);
    std::vector<TGegenstandswert> werte;
    std::string fehler;
    ASSERT_EQ(manager->GetGegenstandswerte(werte, fehler), 0) << fehler;
    ASSERT_EQ(werte.size(), 1u);
    EXPECT_EQ(werte[0].art, 130);
    EXPECT_EQ(werte[0].nummer, 100);
    EXPECT_DOUBLE_EQ(werte[0].wert, 100000);
    EXPECT_TRUE(werte[0].euro);
}

}  // namespace
