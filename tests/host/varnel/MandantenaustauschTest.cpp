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
#include "dolmar/DolmarTools.h"
#include "dolmar/Mandant.h"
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

// The client copy as the host's command runs it: the source client's gift project copied and hung
// under the target client's gift-tax project, in one go or not at all.
class KopieZumMandanten : public Mandantenaustausch {
protected:
    // Client `nr`; with `projekt` its gift-tax project holding that gift project.
    Mandant* Kunde(unsigned nr, const char* name, StFormularDimension* projekt = nullptr) {
        Mandant* m = dolmar::CreateMandant(&m_Db, nr, name);
        EXPECT_NE(m, nullptr);
        if (!projekt) return m;
        auto* p = new MandantenProjekt(&m_Db);
        p->Setm_Projekt(24);
        p->SetMandant(m);
        p->GetProjektVjSet().Append(projekt);
        m->GetProjektSet().Append(p);
        m->MarkDirty();
        EXPECT_TRUE(m_Db.Commit({m, p}).ok());
        return m;
    }
    // What the client holds: its gift projects' client numbers and donor names, in order.
    std::vector<std::string> Bestand(Mandant* m) {
        std::vector<std::string> out;
        StFormularDimension* o = nullptr;
        EXPECT_TRUE(LiesSchenkungProjekt(m, o).ok());
        if (!o) return out;
        const Stand s = Lies(o);
        out.push_back(std::to_string(s.projektMandant) + " " + s.schenkerName);
        o->Release(-1, -1);
        return out;
    }
};

TEST_F(KopieZumMandanten, TheCopyIsHungUnderTheTargetOrNothingIsLeft) {
    ModulLader lader;
    std::string fehler;
    ASSERT_TRUE(lader.Laden(PALVORN_LIBRARY, &m_Db, fehler)) << fehler;
    StFormularDimension* projekt = Projekt();
    const auto klasse = projekt->GetClassId();
    Mandant* quelle = Kunde(10, "Alt", projekt);
    Mandant* ziel = Kunde(20, "Neu");
    Mandant* belegt = Kunde(30, "Belegt", Projekt());

    struct Fall {
        const char* was;
        Mandant* ziel;
        bool scheitern;  // the module's correction fails half way
        const char* meldung;
    } faelle[] = {
        {"correction fails", ziel, true, "Die Kopie kann nicht angepasst werden"},
        {"target holds a gift project", belegt, false, "hat bereits ein Schenkungsteuer-Projekt"},
        {"source is the target", quelle, false, "derselbe Mandant"},
        {"copied", ziel, false, nullptr},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const std::vector<std::string> zielVorher = Bestand(f.ziel);
        const size_t vorher = m_Db.ListObjects(klasse).size();
        Protokollmodul scheiternd(&m_Db, true);
        std::vector<TModulDll*> module{lader.GetModul()};
        if (f.scheitern) module.push_back(&scheiternd);
        const benvar::Status st = KopiereSchenkungen(quelle, f.ziel, module);
        EXPECT_EQ(Bestand(quelle), (std::vector<std::string>{"10 Alt"}));
        if (f.meldung) {
            EXPECT_FALSE(st.ok());
            EXPECT_NE(st.message.find(f.meldung), std::string::npos) << st.message;
            EXPECT_EQ(Bestand(f.ziel), zielVorher);
            EXPECT_EQ(m_Db.ListObjects(klasse).size(), vorher);
        } else {
            ASSERT_TRUE(st.ok()) << st.message;
            // The copy is the target's: its number, the target as the donor.
            EXPECT_EQ(Bestand(f.ziel), (std::vector<std::string>{"20 Neu"}));
            EXPECT_GT(m_Db.ListObjects(klasse).size(), vorher);
        }
    }
    // A reopened file holds the same: the target lists its copy.
    GetGlobalStoreList()->Clear();
    const PtOid zielOid = ziel->GetOid();
    for (Mandant* m : {quelle, ziel, belegt}) m->Release(-1, -1);
    m_Db.Close();
    ASSERT_TRUE(m_Db.Open(m_Dir.Path() + "/mandanten.kvdb").ok());
    PtObject* o = nullptr;
    ASSERT_TRUE(m_Db.Fetch(zielOid, o).ok());
    EXPECT_EQ(Bestand(dynamic_cast<Mandant*>(o)), (std::vector<std::string>{"20 Neu"}));
    o->Release(-1, -1);
}

}  // namespace
