// What the gift's dialogs use of the module, for their tests: a gift declaration alternative in
// the temporary database, the read-only state and a log of the project-tree refreshes and of the
// moves of the gift between clients the dialogs ask for.
#pragma once
#include <memory>

#include "DialogTestBasis.h"
#include "MandantenSchenkung.h"
#include "PalvornDialogUmgebung.h"
#include "SchenkStErklAlternative.h"

class SchenkTestUmgebung : public PalvornDialogUmgebung {
public:
    explicit SchenkTestUmgebung(PtBase* db) : m_pDb(db) {}

    // A new gift alternative (with its main return record and persons), stored and current.
    void NeueSchenkung() {
        m_pSchenkung = std::make_unique<SchenkStErklAlternative>(m_pDb);
        m_pSchenkung->StoreMap(1, 0);
        m_pDb->SetRoot("schenkung", m_pSchenkung->GetObject());
    }
    // The gift alternative read again from the database's root (after a reopen).
    void LiesSchenkung() {
        m_pSchenkung.reset();
        if (auto* obj = dynamic_cast<StSteuerErklaerungsAlternative*>(m_pDb->GetRoot("schenkung")))
            m_pSchenkung = std::make_unique<SchenkStErklAlternative>(obj);
    }
    void KeineSchenkung() { m_pSchenkung.reset(); }

    SchenkStErklAlternative* GetSchenkStErklAlternative() override { return m_pSchenkung.get(); }
    bool IstNurLesen() override { return m_bNurLesen; }
    void OnChangeProjektTreeEntries() override { ++m_nBaumNeu; }
    MandantenSchenkung* GetMandantenSchenkung() override { return m_pMandSchenkung.get(); }
    bool IstEingebettet() override { return m_bEingebettet; }
    // The moves of the gift's link asked for ("alt>neu"); a set reason refuses them.
    int VerschiebeSchenkung(unsigned alt, unsigned neu, std::string& fehler) override {
        if (!m_VerschiebenFehler.empty()) {
            fehler = m_VerschiebenFehler;
            return -1;
        }
        m_Verschoben.push_back(std::to_string(alt) + ">" + std::to_string(neu));
        return 0;
    }

    PtBase* m_pDb;
    std::unique_ptr<SchenkStErklAlternative> m_pSchenkung;
    std::unique_ptr<MandantenSchenkung> m_pMandSchenkung;
    std::vector<std::string> m_Verschoben;
    std::string m_VerschiebenFehler;
    bool m_bNurLesen = false;
    bool m_bEingebettet = false;  // the module runs inside the online platform
    int m_nBaumNeu = 0;
};

// The running test's services, for the case tables that build the dialogs handed them.
inline SchenkTestUmgebung* g_pSchenkTestUmgebung = nullptr;
inline SchenkTestUmgebung& Umg() { return *g_pSchenkTestUmgebung; }

// The gift's dialogs over the temporary database, each built with the services above.
class SchenkDialogTest : public DialogTestBasis {
protected:
    void SetUp() override {
        DialogTestBasis::SetUp();
        m_pU = std::make_unique<SchenkTestUmgebung>(&m_Db);
        m_pS = m_pU.get();
        g_pSchenkTestUmgebung = m_pS;
        m_pS->NeueSchenkung();
        ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
    }
    void TearDown() override {
        g_pSchenkTestUmgebung = nullptr;
        m_pS = nullptr;
        m_pU.reset();
        DialogTestBasis::TearDown();
    }
    SchenkStErklAlternative& Schenkung() { return *m_pS->GetSchenkStErklAlternative(); }
    // Everything stored, the file closed and opened again, the gift read anew.
    void SpeichernUndNeuOeffnen() {
        Schenkung().StoreMap(1, 0);
        ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
        m_pS->KeineSchenkung();
        GetGlobalStoreList()->Clear();
        m_Db.Close();
        ASSERT_TRUE(m_Db.Open(m_Dir + "/erklaerung.kvdb", PtBase::kOpenExisting).ok());
        m_pS->LiesSchenkung();
        ASSERT_NE(m_pS->GetSchenkStErklAlternative(), nullptr);
    }

    std::unique_ptr<SchenkTestUmgebung> m_pU;
    SchenkTestUmgebung* m_pS = nullptr;
};
