// The module's services for the dialog tests: a temporary database with a project year of
// named declaration alternatives, the current alternative and logs of what the dialogs asked
// the module to do; a scripted UI that lets each test act as the user of a modal dialog.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "DialogTestBasis.h"
#include "ERBDialogUmgebung.h"
#include "ERBStErklAlternative.h"
#include "Faelle.h"
#include "TempDir.h"
#include "ambrel/FormFile.h"
#include "mfc/UiService.h"
#include "odb/PtBase.h"
#include "tolvane/SteuernStoreList.h"

// Answers the dialogs from plain members that a test sets beforehand and reads afterwards. Neu
// puts an object into the list and names it in a map, and Waehle makes one object current by
// building a record on it. GetERBStErklAlternative lends that record out, and LoescheBetrieb2009
// and GetStandardSteAl work on it too. Switches such as m_bSchliessenVerweigert or m_bQueryFehler
// make a service fail on demand, while counters and logs keep what was asked. DialogTest builds a
// new instance for each test, so nothing carries over.
class TestUmgebung : public ERBDialogUmgebung {
public:
    explicit TestUmgebung(PtBase* db) : m_pDb(db) {}

    StSteuerErklaerungsAlternative* Neu(const char* name) {
        auto* obj = new StSteuerErklaerungsAlternative(m_pDb);
        {
            // This record lives only for the block; the object stays, and Waehle later builds its
            // own record on it. Neu doesn't select the new object.
            ERBStErklAlternative rec(obj);
            rec.StoreMap(1, 0);
        }
        m_Alternativen.push_back(obj);
        m_Namen[obj] = name;
        return obj;
    }
    std::vector<std::string> Namen() const {
        std::vector<std::string> out;
        // at() throws for an object without a name, so one added by AppendAlternative needs
        // SetAlternativenBez before this is called.
        for (auto* a : m_Alternativen) out.push_back(m_Namen.at(a).Str());
        return out;
    }
    void Waehle(StSteuerErklaerungsAlternative* obj) {
        // The old record is destroyed before the new one is built, even when the same object is
        // chosen again. Pointers obtained earlier from GetERBStErklAlternative are then dangling.
        m_pRecord.reset();
        m_pAkt = obj;
        if (obj) m_pRecord = std::make_unique<ERBStErklAlternative>(obj);
    }

    // No alternative chosen any more, while the caller keeps its record (and the records in it
    // that a dialog still shows) until that dialog is gone.
    std::unique_ptr<ERBStErklAlternative> Abwaehlen() {
        m_pAkt = nullptr;
        // Moving leaves m_pRecord null, so GetERBStErklAlternative answers null at once while raw
        // pointers into the record stay valid as long as the caller holds it.
        return std::move(m_pRecord);
    }

    ERBStErklAlternative* GetERBStErklAlternative() override { return m_pRecord.get(); }
    bool IstNurLesen() override { return m_bNurLesen; }
    void SetzeNurLesen(const std::string& grund) override {
        m_bNurLesen = true;
        m_NurLesenGrund = grund;
    }
    // The record alone (the dialogs' tests hold no valuation links).
    int LoescheBetrieb2009(int position) override {
        if (!m_pRecord) return -1;
        // The preset error returns before the set is touched, so the business record stays.
        if (m_nLoeschenFehler != 0) return m_nLoeschenFehler;
        ERBSNKBV2009* bv = nullptr;
        if (const int rc = m_pRecord->m_objSetERBSNKBV2009.Get(bv, position); rc != 0) return rc;
        // The record fetched by Get is given back before Delete, which takes no position and so
        // relies on the Get above.
        if (bv) m_pRecord->m_objSetERBSNKBV2009.Unget(bv);
        return m_pRecord->m_objSetERBSNKBV2009.Delete();
    }
    StSteuerErklaerungsAlternative* GetAktAlternative() override { return m_pAkt; }
    int ChangeAlternative(const PtString& name, int force) override {
        // Logged before any check, so refused and needless changes appear too; a forced change to
        // "Standard" reads "Standard!".
        m_Wechsel.push_back(name.Str() + (force ? "!" : ""));
        // Without force, choosing the current name again succeeds without closing anything or
        // rebuilding the record.
        if (m_pAkt && m_Namen[m_pAkt] == name && !force) return 0;
        if (m_bSchliessenVerweigert) return -1;
        ++m_nSchliessen;
        for (auto* a : m_Alternativen)
            if (m_Namen[a] == name) {
                Waehle(a);
                return 0;
            }
        // An unknown name ends with no alternative selected, and the close has already been
        // counted.
        Waehle(nullptr);
        return -1;
    }
    int GetStandardSteAl(ERBStErklAlternative*& record, int& made) override {
        record = nullptr;
        made = 0;
        if (!m_pRecord) return -1;
        if (m_Namen[m_pAkt] == PtString("Standard")) {
            record = m_pRecord.get();
            return 0;
        }
        // made tells who owns the record: 0 means it is lent from m_pRecord, 1 that the caller
        // must delete it. When no "Standard" exists, -2 comes with made 1 and a null record.
        made = 1;
        for (auto* a : m_Alternativen)
            if (m_Namen[a] == PtString("Standard")) {
                record = new ERBStErklAlternative(a);
                return 0;
            }
        return -2;
    }
    void AlternativeWirdGewechselt() override { ++m_nHinweiseWechsel; }
    int CloseAllDocuments() override {
        // Counts the attempt even when closing is refused, whereas ChangeAlternative returns
        // before counting.
        ++m_nSchliessen;
        return m_bSchliessenVerweigert ? -1 : 0;
    }
    void TraceInformation(const std::string& line) override { m_Trace.push_back(line); }
    int GetKonfigurationsWert(const exwel::Einstellung& e) override {
        auto it = m_Einstellungen.find(std::string(e.abschnitt) + "/" + std::string(e.schluessel));
        // Keys are section/key, as in "STEUERN/KeinSteuernXelorStammdatenaustausch"; without an
        // entry the default text is converted, and text that is no number gives 0.
        return it == m_Einstellungen.end() ? std::atoi(std::string(e.vorgabe).c_str()) : it->second;
    }
    bool HatProjektVj() override { return m_bProjektVj; }
    unsigned short GetStammdatenabgleich() override { return m_wAbgleich; }
    int SetStammdatenabgleich(unsigned short flag) override {
        m_wAbgleich = flag;
        // Shares its counter with StoreProjektVj, so an expected 1 means one call of either.
        ++m_nProjektVjGespeichert;
        return 0;
    }
    int StoreProjektVj() override {
        ++m_nProjektVjGespeichert;
        return 0;
    }
    int GetAlternative(long row, StSteuerErklaerungsAlternative*& out) override {
        out = nullptr;
        if (row < 0 || row >= static_cast<long>(m_Alternativen.size())) return -1;
        out = m_Alternativen[static_cast<size_t>(row)];
        // Each successful fetch, here or in QueryAlternative, needs one ReleaseAlternative; a
        // balanced dialog leaves m_nGehalten at 0.
        ++m_nGehalten;
        return 0;
    }
    void ReleaseAlternative(StSteuerErklaerungsAlternative*) override { --m_nGehalten; }
    PtString GetAlternativenBez(StSteuerErklaerungsAlternative* a) override { return m_Namen[a]; }
    int SetAlternativenBez(StSteuerErklaerungsAlternative* a, const PtString& name) override {
        m_Namen[a] = name;
        return 0;
    }
    int QueryAlternative(const PtString& name, StSteuerErklaerungsAlternative*& hit) override {
        hit = nullptr;
        if (m_bQueryFehler) return -1;
        for (auto* a : m_Alternativen)
            if (m_Namen[a] == name) {
                hit = a;
                ++m_nGehalten;
                return 1;
            }
        return 0;
    }
    // Stores the whole global list, whichever alternative is passed.
    int StoreAlternative(StSteuerErklaerungsAlternative*) override { return GetGlobalStoreList()->Store().ok() ? 0 : -1; }
    int AppendAlternative(StSteuerErklaerungsAlternative* a) override {
        m_Alternativen.push_back(a);
        return 0;
    }
    int RemoveAlternative(StSteuerErklaerungsAlternative* a) override {
        // Only the list entry and the name go: the object isn't deleted, and m_pAkt and m_pRecord
        // stay even if it was the current one.
        std::erase(m_Alternativen, a);
        m_Namen.erase(a);
        return 0;
    }

    PtBase* m_pDb;
    std::vector<StSteuerErklaerungsAlternative*> m_Alternativen;
    std::map<StSteuerErklaerungsAlternative*, PtString> m_Namen;
    StSteuerErklaerungsAlternative* m_pAkt = nullptr;
    std::unique_ptr<ERBStErklAlternative> m_pRecord;
    std::map<std::string, int> m_Einstellungen;
    bool m_bProjektVj = true, m_bQueryFehler = false, m_bSchliessenVerweigert = false;
    bool m_bNurLesen = false;
    std::string m_NurLesenGrund;  // why a dialog made the declaration read-only
    int m_nLoeschenFehler = 0;    // what deleting a business answers (0: it deletes)
    unsigned short m_wAbgleich = 0;
    int m_nSchliessen = 0, m_nHinweiseWechsel = 0, m_nProjektVjGespeichert = 0, m_nGehalten = 0;
    std::vector<std::string> m_Wechsel;
    std::vector<std::string> m_Trace;
};

// The inheritance module's dialogs over the temporary database, each built with the services
// above. Each modal dialog the code under test opens is handed to `user` (Als).
class DialogTest : public DialogTestBasis {
protected:
    void SetUp() override {
        DialogTestBasis::SetUp();
        m_pU = std::make_unique<TestUmgebung>(&m_Db);
    }
    void TearDown() override {
        // Destroys the held record while the base fixture is still set up.
        m_pU.reset();
        DialogTestBasis::TearDown();
    }

    std::unique_ptr<TestUmgebung> m_pU;
};
