// The gift module's corrections of a client copy (a gift copied to another client becomes a new
// gift of the target client, within the same client it keeps its owner and number; a copied gift
// project is the target's and holds no links; the source stays as it was) and the lookup of a
// gift's declaration alternative by its whole name.
#include <gtest/gtest.h>

#include "PalvornExchange.h"
#include "PalvornKopf.h"
#include "SarvikMengen.h"
#include "SchenkungProjekt.h"
#include "TempDir.h"
#include "odb/PtBase.h"
#include "tolvane/SteuernStoreList.h"

namespace {

class PalvornExchangeTest : public ::testing::Test {
protected:
    void SetUp() override {
        GetGlobalStoreList()->Clear();
        ASSERT_TRUE(m_Db.Open(m_Dir.Path() + "/schenkung.kvdb").ok());
    }
    void TearDown() override {
        GetGlobalStoreList()->Clear();
        m_Db.Close();
    }
    // A gift project of client 10 with one gift (donor and recipient as given) and two links to
    // gifts of other clients.
    static void Fuelle(SchenkungProjekt& p, int schenker, int beschenkter) {
        p.m_MandantenNr = 10;
        MandantenSchenkung* s = p.m_odMandantenSchenkung.AddNew();
        s->m_MandantenNrEigentuemer = 10;
        s->m_SchenkungsNr = 1;
        s->m_MandantenNrSchenker = schenker;
        s->m_MandantenNrBeschenkter = beschenkter;
        s->m_SchenkerName = "Alt";
        s->m_SchenkerVorname = "Anna";
        s->m_BeschenkterName = "Kind";
        s->m_BeschenkterVorname = "Ben";
        for (int nr : {2, 3}) {
            LinkMandSchenk* l = p.m_objSetLinkMandSchenk.AddNew();
            l->m_MandantenNrEigentuemer = 30;
            l->m_SchenkungsNr = nr;
        }
    }
    static MandantenSchenkung* Schenkung(SchenkungProjekt& p) {
        MandantenSchenkung* s = nullptr;
        EXPECT_EQ(p.m_odMandantenSchenkung.Get(s, 0), 0);
        return s;
    }
    static int Links(SchenkungProjekt& p) {
        int n = 0;
        EXPECT_EQ(p.m_objSetLinkMandSchenk.ForEach([&](LinkMandSchenk&) { ++n; }), 0);
        return n;
    }

    kvtest::TempDir m_Dir{"kvtest"};
    PtBase m_Db;
};

struct ExchangeFall {
    const char* m_Name;
    int m_nZiel;                      // target client (source: 10, "Alt, Anna")
    int m_nSchenker, m_nBeschenkter;  // of the source's gift
    // the copy's gift afterwards
    int m_nEigentuemer, m_nNr, m_nKopieSchenker, m_nKopieBeschenkter;
    const char *m_Schenker, *m_Beschenkter;
    int m_nProjekt;  // the copy's project client
};

TEST_F(PalvornExchangeTest, CopiedGiftsAndProjectsBelongToTheTarget) {
    const ExchangeFall faelle[] = {
        {"derselbe Mandant", 10, 10, 0, 10, 1, 10, 0, "Alt", "Kind", 10},
        {"Schenker ist der Mandant", 20, 10, 0, 0, 0, 20, 0, "Neu", "Kind", 20},
        {"Beschenkter ist der Mandant", 20, 0, 10, 0, 0, 0, 20, "Alt", "Neu", 20},
        {"kein Beteiligter ist der Mandant", 20, 40, 50, 0, 0, 40, 50, "Alt", "Kind", 20},
    };
    for (const ExchangeFall& f : faelle) {
        SchenkungProjekt quelle(&m_Db), kopie(&m_Db);
        Fuelle(quelle, f.m_nSchenker, f.m_nBeschenkter);
        Fuelle(kopie, f.m_nSchenker, f.m_nBeschenkter);  // what the copy made of it
        Schenkung(kopie)->m_SchenkungsNr = 7;
        PalvornExchange ex(nullptr);
        ex.SetMandanten({10, "Alt", "Anna"}, {f.m_nZiel, "Neu", "Nina"});
        EXPECT_EQ(ex.Correct(&quelle, kopie), 0) << f.m_Name;
        EXPECT_EQ(ex.Correct(Schenkung(quelle), *Schenkung(kopie)), 0) << f.m_Name;
        const MandantenSchenkung& k = *Schenkung(kopie);
        EXPECT_EQ(k.m_MandantenNrEigentuemer, f.m_nEigentuemer) << f.m_Name;
        EXPECT_EQ(k.m_SchenkungsNr, f.m_nNr) << f.m_Name;
        EXPECT_EQ(k.m_MandantenNrSchenker, f.m_nKopieSchenker) << f.m_Name;
        EXPECT_EQ(k.m_MandantenNrBeschenkter, f.m_nKopieBeschenkter) << f.m_Name;
        EXPECT_EQ(k.m_SchenkerName.Str(), f.m_Schenker) << f.m_Name;
        EXPECT_EQ(k.m_BeschenkterName.Str(), f.m_Beschenkter) << f.m_Name;
        EXPECT_EQ(kopie.m_MandantenNr, f.m_nProjekt) << f.m_Name;
        EXPECT_EQ(Links(kopie), 0) << f.m_Name;
        // The source is as it was.
        const MandantenSchenkung& q = *Schenkung(quelle);
        EXPECT_EQ(quelle.m_MandantenNr, 10) << f.m_Name;
        EXPECT_EQ(Links(quelle), 2) << f.m_Name;
        EXPECT_EQ(q.m_MandantenNrEigentuemer, 10) << f.m_Name;
        EXPECT_EQ(q.m_SchenkungsNr, 1) << f.m_Name;
        EXPECT_EQ(q.m_MandantenNrSchenker, f.m_nSchenker) << f.m_Name;
        EXPECT_EQ(q.m_SchenkerName.Str(), "Alt") << f.m_Name;
    }
    // No source object: nothing changes.
    SchenkungProjekt kopie(&m_Db);
    Fuelle(kopie, 10, 0);
    PalvornExchange ex(nullptr);
    ex.SetMandanten({10, "Alt", "Anna"}, {20, "Neu", "Nina"});
    EXPECT_EQ(ex.Correct(static_cast<const SchenkungProjekt*>(nullptr), kopie), 0);
    EXPECT_EQ(kopie.m_MandantenNr, 10);
    EXPECT_EQ(Links(kopie), 2);
}

TEST_F(PalvornExchangeTest, ResolveMarksTheGiftClasses) {
    EXPECT_EQ(PalvornExchange::Resolve(1, PalvornExchange::kKlasseSchenkung), 3);
    EXPECT_EQ(PalvornExchange::Resolve(0, PalvornExchange::kKlasseSchenkungProjekt), 2);
    EXPECT_EQ(PalvornExchange::Resolve(1, 1758), 1);
}

TEST_F(PalvornExchangeTest, AlternativeByItsWholeName) {
    MandantenSchenkung schenkung(&m_Db);
    std::vector<std::unique_ptr<SchenkStErklAlternative>> alternativen;
    for (const char* name : {"Standard", "Variante 2"}) {
        alternativen.push_back(std::make_unique<SchenkStErklAlternative>(&m_Db));
        auto* obj = static_cast<StSteuerErklaerungsAlternative*>(alternativen.back()->GetObject());
        obj->SetAlternativenBez(name);
        ASSERT_EQ(sarvik::HaengeObjektAn(schenkung.m_objSetAlternativen, obj), 0);
    }
    SchenkStErklAlternative* aktuelle = alternativen[0].get();
    struct Fall {
        const char* m_Name;
        SchenkStErklAlternative* m_pAktuelle;
        const char* m_Gesucht;
        int m_nOwned;
        const char* m_Ergebnis;  // name of the alternative returned; null: none
        bool m_bAktuelle;        // the current one itself
    };
    const Fall faelle[] = {
        {"die aktuelle", aktuelle, "Standard", 0, "Standard", true},
        {"eine andere der Schenkung", aktuelle, "Variante 2", 1, "Variante 2", false},
        {"nur ein Teil des Namens", aktuelle, "Variante", 0, "Standard", true},
        {"ohne aktuelle und ohne Treffer", nullptr, "Variante 3", 0, nullptr, false},
    };
    for (const Fall& f : faelle) {
        int owned = -1;
        SchenkStErklAlternative* a = GetSchenkStErklAlternative(f.m_pAktuelle, &schenkung, PtString(f.m_Gesucht), owned);
        EXPECT_EQ(owned, f.m_nOwned) << f.m_Name;
        if (!f.m_Ergebnis) {
            EXPECT_EQ(a, nullptr) << f.m_Name;
            continue;
        }
        ASSERT_NE(a, nullptr) << f.m_Name;
        EXPECT_EQ(a->GetAlternativenBez().Str(), f.m_Ergebnis) << f.m_Name;
        EXPECT_EQ(a == aktuelle, f.m_bAktuelle) << f.m_Name;
        if (owned) delete a;
    }
}

}  // namespace
