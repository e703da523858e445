// The host's client data exchange over a gift project: the gift module, loaded as the host loads
// it, hands out its handler, and the copy of the project and its gift belongs to the target
// client while the source stays as it was; the handlers are driven in the order of one exchange;
// a failed correction leaves no copy behind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Mandantenaustausch.h"
#include "ModulLader.h"
#include "SchenkungProjekt.h"
#include "TempDir.h"
#include "morvane/TModulDll.h"
#include "odb/PtBase.h"
#include "tolvane/SteuernStoreList.h"

namespace {

class Mandantenaustausch : public ::testing::Test {
protected:
    void SetUp() override {
        GetGlobalStoreList()->Clear();
        ASSERT_TRUE(m_Db.Open(m_Dir.Path() + "/mandanten.kvdb").ok());
    }
    void TearDown() override {
        GetGlobalStoreList()->Clear();
        m_Db.Close();
    }
    // The gift project of client 10 ("Alt, Anna"), saved: one gift in which the client is the
    // donor, and two links to gifts of client 30.
    StFormularDimension* Projekt() {
        auto p = std::make_unique<SchenkungProjekt>(&m_Db);
        p->m_MandantenNr = 10;
        MandantenSchenkung* s = p->m_odMandantenSchenkung.AddNew();
        s->m_MandantenNrEigentuemer = 10;
        s->m_SchenkungsNr = 4;
        s->m_MandantenNrSchenker = 10;
        s->m_SchenkerName = "Alt";
        s->m_SchenkerVorname = "Anna";
        s->m_BeschenkterName = "Kind";
        for (int nr : {2, 3}) {
            LinkMandSchenk* l = p->m_objSetLinkMandSchenk.AddNew();
            l->m_MandantenNrEigentuemer = 30;
            l->m_SchenkungsNr = nr;
        }
        p->StoreMap(1, 0);
        EXPECT_TRUE(GetGlobalStoreList()->Store().ok());
        StFormularDimension* o = p->GetObject();
        m_Gehalten.push_back(std::move(p));
        return o;
    }
    struct Stand {
        int projektMandant, links, eigentuemer, nr, schenker;
        std::string schenkerName;
    };
    static Stand Lies(StFormularDimension* o) {
        SchenkungProjekt p(o, 1);
        Stand st{p.m_MandantenNr, 0, -1, -1, -1, ""};
        EXPECT_EQ(p.m_objSetLinkMandSchenk.ForEach([&](LinkMandSchenk&) { ++st.links; }), 0);
        MandantenSchenkung* s = nullptr;
        if (p.m_odMandantenSchenkung.Get(s, 0) == 0 && s) {
            st.eigentuemer = s->m_MandantenNrEigentuemer;
            st.nr = s->m_SchenkungsNr;
            st.schenker = s->m_MandantenNrSchenker;
            st.schenkerName = s->m_SchenkerName.Str();
        }
        return st;
    }

    kvtest::TempDir m_Dir{"kvtest"};
    PtBase m_Db;
    std::vector<std::unique_ptr<SchenkungProjekt>> m_Gehalten;
};

TEST_F(Mandantenaustausch, TheGiftModuleMakesTheCopiedProjectAndGiftsTheTargets) {
    ModulLader lader;
    std::string fehler;
    ASSERT_TRUE(lader.Laden(PALVORN_LIBRARY, &m_Db, fehler)) << fehler;
    StFormularDimension* quelle = Projekt();
    PtObject* kopie = nullptr;
    const benvar::Status st = KopiereSchenkungProjekt(quelle, {10, "Alt", "Anna"}, {20, "Neu", "Nina"}, {lader.GetModul()}, kopie);
    ASSERT_TRUE(st.ok()) << st.message;
    ASSERT_NE(kopie, nullptr);
    ASSERT_NE(kopie, quelle);
    // The copy: the target's project without the source's links; its gift a new gift of the
    // target (no owner, no number), the target as the donor under the target's name.
    const Stand k = Lies(dynamic_cast<StFormularDimension*>(kopie));
    EXPECT_EQ(k.projektMandant, 20);
    EXPECT_EQ(k.links, 0);
    EXPECT_EQ(k.eigentuemer, 0);
    EXPECT_EQ(k.nr, 0);
    EXPECT_EQ(k.schenker, 20);
    EXPECT_EQ(k.schenkerName, "Neu");
    // The source as it was.
    const Stand q = Lies(quelle);
    EXPECT_EQ(q.projektMandant, 10);
    EXPECT_EQ(q.links, 2);
    EXPECT_EQ(q.eigentuemer, 10);
    EXPECT_EQ(q.nr, 4);
    EXPECT_EQ(q.schenker, 10);
    EXPECT_EQ(q.schenkerName, "Alt");
}

// A module whose handler writes down what the exchange asks of it, and fails a correction when
// told to.
class Protokollmodul : public TModulDll {
public:
    Protokollmodul(PtBase* db, bool scheitern) : TModulDll(99, db), m_bScheitern(scheitern) {}
    int GetExchangeHdl(TExchangeHandler*& out) override {
        out = new Handler(this);
        m_Protokoll.push_back("Get");
        return 0;
    }
    int UngetExchangeHdl(TExchangeHandler*& h) override {
        delete h;
        h = nullptr;
        m_Protokoll.push_back("Unget");
        return 0;
    }
    std::vector<std::string> m_Protokoll;
    bool m_bScheitern;

private:
    class Handler : public TExchangeHandler {
    public:
        explicit Handler(Protokollmodul* m) : TExchangeHandler(m), m_pM(m) {}
        int BeginExchange(const TExchangeMandant& q, const TExchangeMandant& z) override {
            m_pM->m_Protokoll.push_back("Begin " + std::to_string(q.m_nMandantenNr) + ">" + std::to_string(z.m_nMandantenNr));
            return TExchangeHandler::BeginExchange(q, z);
        }
        int Prepare(TExchangeCopy* c) override {
            m_pM->m_Protokoll.push_back("Prepare " + std::to_string(c->m_Objekte.size()));
            return 0;
        }
        int Resolve(PtBase*, const TExchangeObjekt& o) override {
            m_pM->m_Protokoll.push_back("Resolve " + std::to_string(o.m_nKlasse));
            return 1 | (o.m_nKlasse == kAustauschKlasseSchenkung ? kKorrigiert : 0);
        }
        int Correct(PtBase*, TExchangeObjekt& o) override {
            m_pM->m_Protokoll.push_back("Correct " + std::to_string(o.m_nKlasse));
            return m_pM->m_bScheitern ? 7 : 0;
        }
        int FreeObject(TExchangeObjekt& o) override {
            m_pM->m_Protokoll.push_back("Free " + std::to_string(o.m_nKlasse));
            return 0;
        }
        int EndExchange() override {
            m_pM->m_Protokoll.push_back("End");
            return 0;
        }
        Protokollmodul* m_pM;
    };
};

TEST_F(Mandantenaustausch, HandlersAreDrivenThroughOneExchangeAndAFailureLeavesNoCopy) {
    struct Fall {
        bool scheitern;
        std::vector<std::string> protokoll;
    } faelle[] = {
        {false,
         {"Get", "Begin 10>20", "Prepare 2", "Resolve 1759", "Resolve 1757", "Correct 1757", "Free 1759", "Free 1757", "End", "Unget"}},
        // The failed correction ends the corrections; the handler still frees, ends and goes back.
        {true,
         {"Get", "Begin 10>20", "Prepare 2", "Resolve 1759", "Resolve 1757", "Correct 1757", "Free 1759", "Free 1757", "End", "Unget"}},
    };
    for (const Fall& f : faelle) {
        StFormularDimension* quelle = Projekt();
        const size_t vorher = m_Db.ListObjects(quelle->GetClassId()).size();
        Protokollmodul modul(&m_Db, f.scheitern);
        PtObject* kopie = nullptr;
        const benvar::Status st = KopiereSchenkungProjekt(quelle, {10, "Alt", "Anna"}, {20, "Neu", "Nina"}, {&modul}, kopie);
        EXPECT_EQ(modul.m_Protokoll, f.protokoll) << f.scheitern;
        EXPECT_EQ(st.ok(), !f.scheitern) << st.message;
        if (f.scheitern) {
            EXPECT_EQ(kopie, nullptr);
            EXPECT_NE(st.message.find("Die Kopie kann nicht angepasst werden"), std::string::npos) << st.message;
            // No copied object is left in the file.
            EXPECT_EQ(m_Db.ListObjects(quelle->GetClassId()).size(), vorher);
        } else {
            EXPECT_NE(kopie, nullptr);
            EXPECT_GT(m_Db.ListObjects(quelle->GetClassId()).size(), vorher);
        }
        EXPECT_EQ(Lies(quelle).links, 2);
    }
}

}  // namespace
