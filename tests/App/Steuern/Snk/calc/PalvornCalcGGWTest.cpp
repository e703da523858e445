// The fee-basis values of a gift: numbers in the gift's range of its month, texts, the euro bit
// by the gift's date or euro mark for the gift and its assets alike, no values that would take
// the next gift's numbers; the base number from the gifts of the project.
#include <gtest/gtest.h>

#include "PalvornCalcGGW.h"
#include "SchenkGGW.h"
#include "SchenkungProjekt.h"
#include "TempDir.h"
#include "odb/PtBase.h"
#include "tolvane/SteuernStoreList.h"

namespace {

palvorncalc::SchenkungGGWEingabe Eingabe(PtDate datum, bool euro, int posten) {
    palvorncalc::SchenkungGGWEingabe e;
    e.basisnummer = 200;
    e.betrag = 500000;
    e.datum = datum;
    e.schenkungsDatum = datum;
    e.euroMarke = euro;
    e.gegenueber = "Muster, Anna";
    for (int i = 0; i < posten; ++i) e.posten.push_back({1000.0 * (i + 1), "Grundstück " + std::to_string(i + 1)});
    return e;
}

TEST(PalvornCalcGGW, NummernTexteUndEuro) {
    const palvorncalc::SchenkungGGWErgebnis r = palvorncalc::SchenkungGGWs(Eingabe(PtDate(2015, 6, 1), false, 2));
    ASSERT_EQ(r.werte.size(), 3u);
    EXPECT_EQ(r.werte[0].art, 130);
    EXPECT_EQ(r.werte[0].nummer, 200);
    EXPECT_EQ(r.werte[0].text, "Muster, Anna Stichtag: 01.06.2015");
    EXPECT_EQ(r.werte[0].flags, 2);
    EXPECT_EQ(r.werte[1].art, 71);
    EXPECT_EQ(r.werte[1].nummer, 201);
    EXPECT_EQ(r.werte[2].nummer, 202);
    EXPECT_EQ(r.werte[2].text, "Muster, Anna Stichtag: 01.06.2015 - Grundstück 2");
    // The assets of a gift after 2001 are euro amounts too, with or without the mark.
    EXPECT_EQ(r.werte[2].flags, 2);
}

TEST(PalvornCalcGGW, DMOhneEuroBit) {
    const palvorncalc::SchenkungGGWErgebnis dm = palvorncalc::SchenkungGGWs(Eingabe(PtDate(2001, 12, 31), false, 1));
    ASSERT_EQ(dm.werte.size(), 2u);
    EXPECT_EQ(dm.werte[0].flags, 0);
    EXPECT_EQ(dm.werte[1].flags, 0);
    const palvorncalc::SchenkungGGWErgebnis euro = palvorncalc::SchenkungGGWs(Eingabe(PtDate(2001, 12, 31), true, 1));
    EXPECT_EQ(euro.werte[1].flags, 2);
}

TEST(PalvornCalcGGW, Hoechstens99Posten) {
    EXPECT_EQ(palvorncalc::SchenkungGGWs(Eingabe(PtDate(2015, 6, 1), true, 99)).werte.back().nummer, 299);
    const palvorncalc::SchenkungGGWErgebnis r = palvorncalc::SchenkungGGWs(Eingabe(PtDate(2015, 6, 1), true, 100));
    EXPECT_TRUE(r.werte.empty());
    EXPECT_EQ(r.hinweise.size(), 1u);
}

// Three gifts of May 2020 stored first, second and third with one of May 2019 between: the
// third gives 300 (100 and two gifts of its month before it).
TEST(PalvornCalcGGW, NummerImMonat) {
    kvtest::TempDir dir{"kvtest"};
    PtBase db;
    GetGlobalStoreList()->Clear();
    ASSERT_TRUE(db.Open(dir.Path() + "/projekt.kvdb").ok());
    {
        SchenkungProjekt projekt(&db);
        const PtDate daten[] = {PtDate(2020, 5, 3), PtDate(2019, 5, 20), PtDate(2020, 5, 10), PtDate(2020, 5, 30)};
        int nr = 0;
        for (const PtDate& d : daten) {
            MandantenSchenkung* s = projekt.m_odMandantenSchenkung.AddNew();
            s->m_MandantenNrEigentuemer = 7;
            s->m_SchenkungsNr = ++nr;
            s->m_Datum = d;
        }
        MandantenSchenkung dritte(&db);
        dritte.m_MandantenNrEigentuemer = 7;
        dritte.m_SchenkungsNr = 4;
        dritte.m_Datum = PtDate(2020, 5, 30);
        int nummer = 0;
        ASSERT_EQ(palvorncalc::GetNumberOfSchenkungInMonth(projekt, dritte, nummer), 0);
        EXPECT_EQ(nummer, 300);
        dritte.m_SchenkungsNr = 1;
        dritte.m_Datum = PtDate(2020, 5, 3);
        ASSERT_EQ(palvorncalc::GetNumberOfSchenkungInMonth(projekt, dritte, nummer), 0);
        EXPECT_EQ(nummer, 100);
    }
    GetGlobalStoreList()->Clear();
    db.Close();
}

// A recomputed gift replaces its own values, found by its identity, and keeps the host's numbers;
// another gift's values stay. Nothing is written before the project's save, which writes all.
TEST(PalvornCalcGGW, ErsetzenUeberDieSpeicherliste) {
    kvtest::TempDir dir{"kvtest"};
    PtBase db;
    GetGlobalStoreList()->Clear();
    ASSERT_TRUE(db.Open(dir.Path() + "/projekt.kvdb").ok());
    auto wert = [](int art, double betrag, int nummer) {
        dolmar::GGWWert w;
        w.art = art;
        w.wert = betrag;
        w.nummer = nummer;
        w.flags = 2;
        w.text = "Kind, Anna Stichtag: 01.06.2015";
        return w;
    };
    {
        SchenkungProjekt projekt(&db);
        ASSERT_EQ(palvorncalc::ErsetzeSchenkungGGWs(projekt, 7, 1, {wert(130, 500000, 100), wert(71, 200000, 101)}), 0);
        ASSERT_EQ(palvorncalc::ErsetzeSchenkungGGWs(projekt, 7, 2, {wert(130, 80000, 200)}), 0);
        // The first gift computed again: one value fewer.
        ASSERT_EQ(palvorncalc::ErsetzeSchenkungGGWs(projekt, 7, 1, {wert(130, 550000, 100)}), 0);
        db.SetRoot("projekt", projekt.GetObject());
        ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
    }
    GetGlobalStoreList()->Clear();
    db.Close();
    ASSERT_TRUE(db.Open(dir.Path() + "/projekt.kvdb", PtBase::kOpenExisting).ok());
    SchenkungProjekt projekt(dynamic_cast<StFormularDimension*>(db.GetRoot("projekt")));
    std::vector<std::pair<int, double>> gelesen;
    ASSERT_EQ(projekt.m_odProjektGGW.ForEach([&](SchenkGGW& g) {
        PtObject* o = nullptr;
        ASSERT_TRUE(db.Fetch(static_cast<PtOid>(g.m_ProjektGGW), o).ok());
        auto* v = dynamic_cast<ProjektGGW*>(o);
        ASSERT_NE(v, nullptr);
        gelesen.push_back({v->m_nNummer, v->m_Wert});
        EXPECT_EQ(v->m_wFlags, 2);
    }),
              0);
    EXPECT_EQ(gelesen, (std::vector<std::pair<int, double>>{{200, 80000}, {100, 550000}}));
    db.Close();
}

// A replacement the fee-basis set does not take (a set that takes no new record) is taken back
// whole: the gift keeps its old owner records and values, and nothing waits on the store list.
TEST(PalvornCalcGGW, ErsetzenGanzOderGarNicht) {
    kvtest::TempDir dir{"kvtest"};
    PtBase db;
    GetGlobalStoreList()->Clear();
    ASSERT_TRUE(db.Open(dir.Path() + "/projekt.kvdb").ok());
    {
        SchenkungProjekt projekt(&db);
        dolmar::GGWWert gesamt;
        gesamt.art = 130, gesamt.wert = 500000, gesamt.nummer = 100;
        dolmar::GGWWert posten = gesamt;
        posten.art = 71, posten.wert = 200000, posten.nummer = 101;
        ASSERT_EQ(palvorncalc::ErsetzeSchenkungGGWs(projekt, 7, 1, {gesamt, posten}), 0);
        db.SetRoot("projekt", projekt.GetObject());
        ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
        const std::vector<PtOid> alte = db.ListObjects(kClassProjektGGW);
        ASSERT_EQ(alte.size(), 2u);

        gesamt.wert = 650000;
        projekt.m_odProjektGGW.m_bReadOnly = true;
        EXPECT_EQ(palvorncalc::ErsetzeSchenkungGGWs(projekt, 7, 1, {gesamt, posten, posten}), palvorncalc::kGGWNichtAngelegt);
        EXPECT_EQ(GetGlobalStoreList()->GetCount(), 0) << "nothing queued";
        EXPECT_FALSE(db.HasPendingChanges()) << "no old value deleted";
        std::vector<double> werte;
        ASSERT_EQ(projekt.m_odProjektGGW.ForEach([&](SchenkGGW& g) {
            PtObject* o = nullptr;
            ASSERT_TRUE(db.Fetch(static_cast<PtOid>(g.m_ProjektGGW), o).ok());
            ASSERT_NE(dynamic_cast<ProjektGGW*>(o), nullptr);
            EXPECT_FALSE(o->IsDeleted());
            werte.push_back(static_cast<ProjektGGW*>(o)->m_Wert);
        }),
                  0);
        EXPECT_EQ(werte, (std::vector<double>{500000, 200000}));
        ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
        EXPECT_EQ(db.ListObjects(kClassProjektGGW), alte);

        // Taken again, the whole replacement stands.
        projekt.m_odProjektGGW.m_bReadOnly = false;
        ASSERT_EQ(palvorncalc::ErsetzeSchenkungGGWs(projekt, 7, 1, {gesamt}), 0);
        ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
        ASSERT_EQ(db.ListObjects(kClassProjektGGW).size(), 1u);
        EXPECT_EQ(projekt.m_odProjektGGW.GetNum(), 1);
    }
    GetGlobalStoreList()->Clear();
    db.Close();
}

}  // namespace
