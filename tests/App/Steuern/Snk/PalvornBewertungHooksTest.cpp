// The valuation hooks of the gift module, as the shared layer's valuation forms call them on the
// module object: every valuation kind is created, stored, linked into a business statement,
// taken out again and deleted on the gift alternative, with its estate item, the recipient's
// value, the link flags and the totals, also after the file is saved and opened again. The same
// hooks serve the inheritance module (QuemBewertungHooksTest.cpp); here the owner is the one
// recipient of the gift.
#include "BewertungsSets.h"
#include "ERBSNKBBW1.h"
#include "ERBSNKErwerber.h"
#include "ERBSNKSW2009.h"
#include "ERBSNKSt13.h"
#include "Faelle.h"
#include "GespeichertesWort.h"
#include "PalvornFixture.h"
#include "SchenkPerson.h"
#include "Tabellentest.h"

namespace {

enum class Art { Betrieb, Anteile, Grundstueck, Hof, Hof2009, Gesamthand, Betrieb2009 };

struct Fall {
    const char* m_Name;
    Art art;
    const char* gegenstand;                  // name of the record's estate item
    double wert;                             // the item's value after the store
    double SchenkStErklAlternative::*summe;  // the total of its kind: alone, linked, after the delete
    double summeAllein, summeVerknuepft, summeGeloescht;
    double halterAllein, halterVerknuepft;       // the holder's value without and with the record
    double bvAllein, bvVerknuepft, bvGeloescht;  // the business total (m_BVWertInland)
    bool verknuepfbar;
};

// Hand working. No acquirer of a head record names the recipient, so the recipient takes each
// whole value. The holder is "Halter", an older-law statement whose goods of 100.000 € are its
// net assets (§ 98a BewG a.F.), on a gift of 30.06.2008; for the 2009 business it is "H", a 2009
// business valued from sales at 600.000 € on a gift of 30.06.2012.
// - Betrieb: goods 80.000 € are the whole net assets: 80.000. Alone: business total 100.000 +
//   80.000. As a partnership holding of Halter: Halter = 180.000, only Halter counts: 180.000.
// - Anteile: 150 per 100 of a nominal capital of 40.000 € (§ 11 Abs. 2 BewG): 60.000. Held by
//   Halter: share total 0, Halter = 100.000 + 60.000.
// - Grundstück: plot value typed 250.000 € (whole 500 €, § 139 BewG). Held by Halter: land
//   total 0, Halter = 350.000.
// - Hof: typed 120.000 €; a farm held by a statement keeps its own item in the farm total, and
//   the statement does not take farms (100.000). Deleted: farm total 0.
// - Hof 2009: typed 180.000 €. Gesamthand: the joint-assets statement hands on no value: 0.
// - Betrieb 2009: valued from sales (§ 11 Abs. 2 Satz 2 BewG) at 400.000 €: alone 600.000 +
//   400.000; as a partnership holding of H only H counts (600.000).
const Fall kHookFaelle[] = {
    {"Betrieb", Art::Betrieb, "Betriebsvermögen", 80000, &SchenkStErklAlternative::m_BVWertInland, 180000, 180000, 100000, 100000, 180000,
     180000, 180000, 100000, true},
    {"Anteile", Art::Anteile, "Anteilsbewertung", 60000, &SchenkStErklAlternative::m_KapAnteilwert, 60000, 0, 0, 100000, 160000, 100000,
     160000, 100000, true},
    {"Grundstueck", Art::Grundstueck, "Grundvermögen", 250000, &SchenkStErklAlternative::m_GVWertInland, 250000, 0, 0, 100000, 350000,
     100000, 350000, 100000, true},
    {"Hof", Art::Hof, "Grundbesitzwert", 120000, &SchenkStErklAlternative::m_LaFoWertInland, 120000, 120000, 0, 100000, 100000, 100000,
     100000, 100000, true},
    {"Hof2009", Art::Hof2009, "Grundbesitzwert", 180000, &SchenkStErklAlternative::m_LaFoWertInland, 180000, 0, 0, 100000, 0, 100000, 0,
     100000, false},
    {"Gesamthand", Art::Gesamthand, "Vermögen und Schulden", 0, nullptr, 0, 0, 0, 100000, 0, 100000, 0, 100000, false},
    {"Betrieb2009", Art::Betrieb2009, "Betriebsvermögen", 400000, &SchenkStErklAlternative::m_BVWertInland, 1000000, 600000, 600000, 600000,
     600000, 1000000, 600000, 600000, true},
};

template <class R, class S>
R* Record(S& set, int pos) {
    R* rec = nullptr;
    if (set.Get(rec, pos) != 0 || !rec) return nullptr;
    set.Unget(rec);
    return rec;
}

class PalvornHooksTest : public PalvornTest {
protected:
    SchenkMainApp* Oeffne(Wahl wahl) {
        PalvornSkript::s_Aktion = wahl;
        SchenkMainApp* app = Activated();
        m_pAlt = app->GetSchenkStErklAlternative();
        return app;
    }
    void Beginne(const PtDate& datum = PtDate(2008, 6, 30)) {
        SchenkMainApp* app = Oeffne(Wahl::Neu);
        ASSERT_NE(m_pAlt, nullptr);
        ASSERT_NE(app->GetMandantenSchenkung(), nullptr);
        app->GetMandantenSchenkung()->m_BeschenkterName = "Kind";
        app->GetMandantenSchenkung()->m_BeschenkterVorname = "Eins";
        app->GetMandantenSchenkung()->m_MandantenNrBeschenkter = 12;
        m_pAlt->m_SchenkungsDatum = datum;
        m_pAlt->StoreMap(1, 0);
        ERBSNKSt12* halter = NeuerBetrieb("Halter", 100000);
        ASSERT_NE(halter, nullptr);
    }
    void Wiedereroeffnen() {
        ASSERT_EQ(m_pApp->DoProjektSpeichern(true), 0);
        CloseApp();
        CloseDb();
        OpenDb();
        Oeffne(Wahl::ErsteZeile);
        ASSERT_NE(m_pAlt, nullptr);
    }
    ERBSNKSt12* NeuerBetrieb(const char* name, double waren) {
        ERBSNKSt12* s = nullptr;
        if (m_pApp->OnNewSt12(s) != 0 || !s) return nullptr;
        s->m_Firmenname = name;
        s->m_WarenBewG = waren;
        m_pApp->OnStoreSt12(s);
        return s;
    }
    ERBSNKBV2009* NeuerBetrieb2009(const char* name, double verkauf) {
        PtBase* db = m_pApp->GetDatabase();
        auto* b = new ERBSNKBV2009(db);
        if (m_pApp->OnNewBetriebsvermoegen(b) != 0) return nullptr;
        b->m_Firmenname = name;
        b->m_ArtDesUnternehmens.Setze(gespeichert::ArtDesUnternehmens::Gewerbebetrieb);
        b->m_ArtDerErmittlung.SetzeGespeichertesWort(1);
        b->m_VerkaufGWGewerbebetrieb = verkauf;
        b->m_AnzusGemeinerWert = verkauf;
        b->m_pobjERBSNKSW2009 = new ERBSNKSW2009(db);
        if (m_pApp->OnNewSubstanzwert(b->m_pobjERBSNKSW2009) != 0) return nullptr;
        if (m_pApp->OnStoreBetriebsvermoegen(b) != 0) return nullptr;
        return b;
    }
    ERBSNKSt12* Halter() { return Record<ERBSNKSt12>(m_pAlt->m_objSetERBSNKSt12, 0); }
    ERBSNKBV2009* Betrieb(int pos) { return Record<ERBSNKBV2009>(m_pAlt->m_objSetERBSNKBV2009, pos); }
    MapBase* Datensatz(Art art) {
        switch (art) {
            case Art::Betrieb:
                return Record<ERBSNKSt12>(m_pAlt->m_objSetERBSNKSt12, 1);
            case Art::Anteile:
                return Record<ERBSNKSt18>(m_pAlt->m_objSetERBSNKSt18, 0);
            case Art::Grundstueck:
                return Record<ERBSNKBBW2>(m_pAlt->m_objSetERBSNKBBW2, 0);
            case Art::Hof:
                return Record<ERBSNKBBW20>(m_pAlt->m_objSetERBSNKBBW20, 0);
            case Art::Hof2009:
                return Record<ERBSNKBBW202009>(m_pAlt->m_objSetERBSNKBBW202009, 0);
            case Art::Gesamthand:
                return Record<ERBSNKBBW70>(m_pAlt->m_objSetERBSNKBBW70, 0);
            case Art::Betrieb2009:
                return Betrieb(1);
        }
        return nullptr;
    }
    static ERBVermoegensgegenstandQOnDemand& Od(Art art, MapBase* r) {
        switch (art) {
            case Art::Betrieb:
                return static_cast<ERBSNKSt12*>(r)->m_odERBVermoegensgegenstand;
            case Art::Anteile:
                return static_cast<ERBSNKSt18*>(r)->m_odERBVermoegensgegenstand;
            case Art::Grundstueck:
                return static_cast<ERBSNKBBW2*>(r)->m_odERBVermoegensgegenstand;
            case Art::Hof:
                return static_cast<ERBSNKBBW20*>(r)->m_odERBVermoegensgegenstand;
            case Art::Hof2009:
                return static_cast<ERBSNKBBW202009*>(r)->m_odERBVermoegensgegenstand;
            case Art::Betrieb2009:
                return static_cast<ERBSNKBV2009*>(r)->m_odERBVermoegensgegenstand;
            case Art::Gesamthand:
                break;
        }
        return static_cast<ERBSNKBBW70*>(r)->m_odERBVermoegensgegenstand;
    }
    static int Flag(Art art, MapBase* r) {
        switch (art) {
            case Art::Betrieb:
                return static_cast<ERBSNKSt12*>(r)->m_bIsLinkedToERBSNKSt12;
            case Art::Anteile:
                return static_cast<ERBSNKSt18*>(r)->m_bIsLinkedToERBSNKSt12;
            case Art::Grundstueck:
                return static_cast<ERBSNKBBW2*>(r)->m_bIsLinkedToERBSNKSt12;
            case Art::Betrieb2009:
                return static_cast<ERBSNKBV2009*>(r)->m_bIsLinkedToERBSNKSW2009;
            default:
                return 0;
        }
    }
    double HalterWert(Art art) {
        MapBase* h = art == Art::Betrieb2009 ? static_cast<MapBase*>(Betrieb(0)) : Halter();
        if (!h) return -1;
        auto item = Od(art == Art::Betrieb2009 ? Art::Betrieb2009 : Art::Betrieb, h).Fetch();
        return item ? item->m_Wert : -1;
    }
    // The id of the record's item (0 without one).
    PtOid ItemId(Art art) {
        MapBase* r = Datensatz(art);
        if (!r) return 0;
        auto item = Od(art, r).Fetch();
        return item && item->GetObject() ? item->GetObject()->GetOid() : 0;
    }
    void Pruefe(const Fall& f, const char* schritt, int flag, double summe, double halter, double bv) {
        SCOPED_TRACE(schritt);
        MapBase* r = Datensatz(f.art);
        ASSERT_NE(r, nullptr);
        {
            auto item = Od(f.art, r).Fetch();
            ASSERT_TRUE(item);
            EXPECT_EQ(item->m_Bezeichnung.Str(), f.gegenstand);
            EXPECT_DOUBLE_EQ(item->m_Wert, f.wert);
            // One item per record: the one the record had after its new hook.
            EXPECT_EQ(item->GetObject()->GetOid(), m_Item);
        }
        EXPECT_EQ(Flag(f.art, r), flag);
        if (f.summe) {
            EXPECT_DOUBLE_EQ(m_pAlt->*f.summe, summe);
        }
        EXPECT_DOUBLE_EQ(HalterWert(f.art), halter);
        EXPECT_DOUBLE_EQ(m_pAlt->m_BVWertInland, bv);
    }

    void Neu(Art art) {
        PtBase* db = m_pApp->GetDatabase();
        switch (art) {
            case Art::Betrieb: {
                ERBSNKSt12* s = nullptr;
                ASSERT_EQ(m_pApp->OnNewSt12(s), 0);
                break;
            }
            case Art::Anteile: {
                auto* k = new ERBSNKSt18(db);
                ASSERT_EQ(m_pApp->OnNewSt18(k), 0);
                break;
            }
            case Art::Grundstueck: {
                ERBSNKBBW2* p = nullptr;
                m_Ui.m_ModalResults.push_back(IDOK);
                ASSERT_EQ(m_pApp->OnNewBBW2(p), 0);
                break;
            }
            case Art::Hof: {
                ERBSNKBBW20* h = nullptr;
                m_Ui.m_ModalResults.push_back(IDOK);
                ASSERT_EQ(m_pApp->OnNewBBW20(h), 0);
                break;
            }
            case Art::Hof2009:
                ASSERT_EQ(m_pApp->OnNewBBW202009(new ERBSNKBBW202009(db)), 0);
                break;
            case Art::Gesamthand:
                ASSERT_EQ(m_pApp->OnNewBBW70(new ERBSNKBBW70(db)), 0);
                break;
            case Art::Betrieb2009: {
                auto* b = new ERBSNKBV2009(db);
                ASSERT_EQ(m_pApp->OnNewBetriebsvermoegen(b), 0);
                b->m_pobjERBSNKSW2009 = new ERBSNKSW2009(db);
                ASSERT_EQ(m_pApp->OnNewSubstanzwert(b->m_pobjERBSNKSW2009), 0);
                break;
            }
        }
    }
    void Speichere(Art art) {
        MapBase* r = Datensatz(art);
        ASSERT_NE(r, nullptr);
        int rc = -9;
        switch (art) {
            case Art::Betrieb:
                static_cast<ERBSNKSt12*>(r)->m_WarenBewG = 80000;
                rc = m_pApp->OnStoreSt12(static_cast<ERBSNKSt12*>(r));
                break;
            case Art::Anteile: {
                auto* k = static_cast<ERBSNKSt18*>(r);
                k->m_Nennkapital = 40000;
                k->m_GemeinerWertZ27 = 150;
                rc = m_pApp->OnStoreSt18(k);
                break;
            }
            case Art::Grundstueck: {
                auto* p = static_cast<ERBSNKBBW2*>(r);
                kvtest::Setze(p->m_ArtDesGrundstuecks, 1);
                p->m_Zaehler = p->m_Nenner = 1;
                p->m_GrundstueckswertManuell = 250000;
                rc = m_pApp->OnStoreBBW2(p);
                break;
            }
            case Art::Hof:
                static_cast<ERBSNKBBW20*>(r)->m_GrundbesitzwertManuell = 120000;
                rc = m_pApp->OnStoreBBW20(static_cast<ERBSNKBBW20*>(r));
                break;
            case Art::Hof2009:
                static_cast<ERBSNKBBW202009*>(r)->m_GrundbesitzwertManuell = 180000;
                rc = m_pApp->OnStoreBBW202009(static_cast<ERBSNKBBW202009*>(r));
                break;
            case Art::Gesamthand:
                rc = m_pApp->OnStoreBBW70(static_cast<ERBSNKBBW70*>(r));
                break;
            case Art::Betrieb2009: {
                auto* b = static_cast<ERBSNKBV2009*>(r);
                b->m_ArtDesUnternehmens.Setze(gespeichert::ArtDesUnternehmens::Gewerbebetrieb);
                b->m_ArtDerErmittlung.SetzeGespeichertesWort(1);
                b->m_VerkaufGWGewerbebetrieb = 400000;
                b->m_AnzusGemeinerWert = 400000;
                rc = m_pApp->OnStoreBetriebsvermoegen(b);
                break;
            }
        }
        EXPECT_EQ(rc, 0);
    }
    // The business form links the record into the holder (or takes it out) and tells the module.
    void Verknuepfe(Art art, bool an) {
        MapBase* r = Datensatz(art);
        ERBSNKSt12* h = Halter();
        ASSERT_NE(r, nullptr);
        switch (art) {
            case Art::Betrieb: {
                auto* s = static_cast<ERBSNKSt12*>(r);
                if (an) {
                    h->m_objSetERBSNKSt12PersG.Append(s);
                    s->m_bIsLinkedToERBSNKSt12 = 1;
                    EXPECT_EQ(m_pApp->OnConnectSt12(s), -1);
                } else {
                    erbbew::Entferne<ERBSNKSt12>(h->m_objSetERBSNKSt12PersG, s);
                    h->m_BeteiligungenBewG = 0;
                    s->m_bIsLinkedToERBSNKSt12 = 0;
                    EXPECT_EQ(m_pApp->OnDisconnectSt12(s), -1);  // it kept its item
                }
                break;
            }
            case Art::Anteile: {
                auto* k = static_cast<ERBSNKSt18*>(r);
                if (an) {
                    h->m_pobjERBSNKSt12Ex->m_objSetERBSNKSt18KapG.Append(k);
                    k->m_bIsLinkedToERBSNKSt12 = 1;
                    EXPECT_EQ(m_pApp->OnConnectSt18(k), 0);
                } else {
                    erbbew::Entferne<ERBSNKSt18>(h->m_pobjERBSNKSt12Ex->m_objSetERBSNKSt18KapG, k);
                    h->m_GenussscheineBewG = 0;
                    k->m_bIsLinkedToERBSNKSt12 = 0;
                }
                k->StoreMap(1, 0);
                break;
            }
            case Art::Grundstueck: {
                auto* p = static_cast<ERBSNKBBW2*>(r);
                if (an) {
                    h->m_objSetERBSNKBBW2.Append(p);
                    EXPECT_EQ(m_pApp->OnConnectBBW2(p), -1);
                } else {
                    erbbew::Entferne<ERBSNKBBW2>(h->m_objSetERBSNKBBW2, p);
                    EXPECT_EQ(m_pApp->OnDisconnectBBW2(p), -1);
                }
                break;
            }
            case Art::Hof: {
                auto* f = static_cast<ERBSNKBBW20*>(r);
                if (an)
                    h->m_objSetERBSNKBBW20.Append(f);
                else
                    erbbew::Entferne<ERBSNKBBW20>(h->m_objSetERBSNKBBW20, f);
                EXPECT_EQ(m_pApp->OnStoreBBW20(f), 0);
                break;
            }
            case Art::Betrieb2009: {
                auto* x = static_cast<ERBSNKBV2009*>(r);
                ERBSNKBV2009* h2009 = Betrieb(0);
                ASSERT_TRUE(h2009 && h2009->m_pobjERBSNKSW2009);
                if (an) {
                    h2009->m_pobjERBSNKSW2009->m_objSetERBSNKBV2009PersG.Append(x);
                    x->m_bIsLinkedToERBSNKSW2009 = 1;
                    EXPECT_EQ(m_pApp->OnConnectBetriebsvermoegen(x), 0);
                } else {
                    erbbew::Entferne<ERBSNKBV2009>(h2009->m_pobjERBSNKSW2009->m_objSetERBSNKBV2009PersG, x);
                    x->m_bIsLinkedToERBSNKSW2009 = 0;
                    EXPECT_EQ(m_pApp->OnStoreBetriebsvermoegen(x), 0);
                }
                EXPECT_EQ(m_pApp->OnStoreSubstanzwert(h2009), 0);
                return;
            }
            default:
                break;
        }
        EXPECT_EQ(m_pApp->OnStoreSt12(h), 0);
    }
    int Loesche(Art art) {
        CRuntimeClass kind{"ERBSNKDocument"};
        switch (art) {
            case Art::Betrieb:
                return m_pApp->OnDeleteSt12(1, &kind);
            case Art::Anteile:
                return m_pApp->OnDeleteSt18(0, &kind);
            case Art::Grundstueck:
                return m_pApp->OnDeleteBBW2(0, &kind);
            case Art::Hof:
                return m_pApp->OnDeleteBBW20(0, &kind);
            case Art::Hof2009:
                return m_pApp->OnDeleteBBW202009(0, &kind);
            case Art::Gesamthand:
                return m_pApp->OnDeleteBBW70(0, &kind);
            case Art::Betrieb2009:
                return m_pApp->OnDeleteBetriebsvermoegen(1, &kind);
        }
        return -9;
    }

    SchenkStErklAlternative* m_pAlt = nullptr;
    PtOid m_Item = 0;
};

class PalvornHooksFall : public PalvornHooksTest, public ::testing::WithParamInterface<Fall> {};

KV_TEST_P(PalvornHooksFall, NewStoreLinkUnlinkDelete) {
    const Fall& f = GetParam();
    if (f.art == Art::Betrieb2009) {
        Beginne(PtDate(2012, 6, 30));
        ASSERT_NE(NeuerBetrieb2009("H", 600000), nullptr);
    } else {
        Beginne();
    }

    Neu(f.art);
    m_Item = ItemId(f.art);
    ASSERT_NE(m_Item, 0);
    Speichere(f.art);
    Pruefe(f, "gespeichert", 0, f.summeAllein, f.halterAllein, f.bvAllein);
    Speichere(f.art);
    Pruefe(f, "zweimal gespeichert", 0, f.summeAllein, f.halterAllein, f.bvAllein);
    Wiedereroeffnen();
    Pruefe(f, "gespeichert, wieder geöffnet", 0, f.summeAllein, f.halterAllein, f.bvAllein);

    if (f.verknuepfbar) {
        Verknuepfe(f.art, true);
        const int flag = f.art == Art::Hof ? 0 : 1;
        Pruefe(f, "verknüpft", flag, f.summeVerknuepft, f.halterVerknuepft, f.bvVerknuepft);
        Wiedereroeffnen();
        Pruefe(f, "verknüpft, wieder geöffnet", flag, f.summeVerknuepft, f.halterVerknuepft, f.bvVerknuepft);
        Verknuepfe(f.art, false);
        Pruefe(f, "gelöst", 0, f.summeAllein, f.halterAllein, f.bvAllein);
        Wiedereroeffnen();
        Pruefe(f, "gelöst, wieder geöffnet", 0, f.summeAllein, f.halterAllein, f.bvAllein);
    }

    // Every delete hook answers as the others, and the record's item goes with it.
    EXPECT_EQ(Loesche(f.art), 0);
    auto pruefeGeloescht = [&](const char* schritt) {
        SCOPED_TRACE(schritt);
        EXPECT_EQ(Datensatz(f.art), nullptr);
        EXPECT_EQ(m_pDb->Get(m_Item), nullptr);
        if (f.summe) {
            EXPECT_DOUBLE_EQ(m_pAlt->*f.summe, f.summeGeloescht);
        }
        EXPECT_DOUBLE_EQ(m_pAlt->m_BVWertInland, f.bvGeloescht);
        EXPECT_DOUBLE_EQ(HalterWert(f.art), f.halterAllein);
    };
    pruefeGeloescht("gelöscht");
    Wiedereroeffnen();
    pruefeGeloescht("gelöscht, wieder geöffnet");
}

KV_INSTANTIATE_TEST_SUITE_P(Arten, PalvornHooksFall, kvtest::ValuesIn(kHookFaelle), FallName());

// The recipient's part of a plot determined for several acquirers: the first acquirer of the head
// record with the recipient's name and first name. Plot 250.000 € (typed):
// 50 % → 125.000; another acquirer only → the whole 250.000; the recipient with 25 % listed
// after a namesake with another first name → 62.500.
TEST_F(PalvornHooksTest, TheLandTotalTakesTheRecipientsPart) {
    struct Erwerber {
        const char* name;
        const char* vorname;
        double prozent;
    };
    const struct {
        std::vector<Erwerber> erwerber;
        double summe;
    } faelle[] = {
        {{{"Kind", "Eins", 50}}, 125000},
        {{{"Dritte", "X", 50}}, 250000},
        {{{"Kind", "Zwei", 75}, {"Kind", "Eins", 25}}, 62500},
    };
    Beginne();
    for (const auto& f : faelle) {
        ERBSNKBBW2* p = nullptr;
        m_Ui.m_ModalResults.push_back(IDOK);
        ASSERT_EQ(m_pApp->OnNewBBW2(p), 0);
        kvtest::Setze(p->m_ArtDesGrundstuecks, 1);
        p->m_Zaehler = p->m_Nenner = 1;
        p->m_GrundstueckswertManuell = 250000;
        ASSERT_NE(p->m_pobjERBSNKBBW1, nullptr);
        for (const Erwerber& e : f.erwerber) {
            auto* a = p->m_pobjERBSNKBBW1->m_objSetERBSNKErwerber.AddNew();
            a->m_Name = e.name;
            a->m_Vorname = e.vorname;
            a->m_AnteilProzent = e.prozent;
        }
        ASSERT_EQ(m_pApp->OnStoreBBW2(p), 0);
        EXPECT_DOUBLE_EQ(m_pAlt->m_GVWertInland, f.summe);
        CRuntimeClass kind{"ERBSNKDocument"};
        ASSERT_EQ(m_pApp->OnDeleteBBW2(0, &kind), 0);
        EXPECT_DOUBLE_EQ(m_pAlt->m_GVWertInland, 0);
    }
}

// A gift has exactly one acquirer, its recipient: position 0 only, and only with a current gift.
TEST_F(PalvornHooksTest, EnumErwerberGivesTheRecipientOnly) {
    Beginne();
    m_pAlt->m_pobjBeschenkter->m_Ort = "Musterstadt";
    m_pAlt->m_pobjBeschenkter->m_Steuernummer = "123/456/78901";
    ERBSNKErwerber* e = nullptr;
    EXPECT_FALSE(m_pApp->EnumErwerber(1, e));
    EXPECT_EQ(e, nullptr);
    ASSERT_TRUE(m_pApp->EnumErwerber(0, e));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->m_Name.Str(), "Kind");
    EXPECT_EQ(e->m_Vorname.Str(), "Eins");
    EXPECT_EQ(e->m_MandantID, 12);
    EXPECT_EQ(e->m_Ort.Str(), "Musterstadt");
    EXPECT_EQ(e->m_Steuernummer.Str(), "123/456/78901");
    EXPECT_DOUBLE_EQ(e->m_AnteilProzent, 100.0);
    e->Delete();

    // Without a current gift there is no recipient.
    NewApp();
    e = nullptr;
    EXPECT_FALSE(m_pApp->EnumErwerber(0, e));
    EXPECT_EQ(e, nullptr);
}

// A statement held two levels deep: storing it recomputes the top statement and stores it, so
// that the top value holds after the file is opened again. Bottom goods 50.000 €; middle goods
// 20.000 € + the bottom 50.000 = 70.000; Halter 100.000 + 70.000 = 170.000.
TEST_F(PalvornHooksTest, StoringADeepHoldingStoresTheTop) {
    Beginne();
    ERBSNKSt12* mitte = NeuerBetrieb("Mitte", 20000);
    ERBSNKSt12* unten = NeuerBetrieb("Unten", 10000);
    ASSERT_TRUE(mitte && unten);
    mitte->m_objSetERBSNKSt12PersG.Append(unten);
    unten->m_bIsLinkedToERBSNKSt12 = 1;
    ASSERT_EQ(m_pApp->OnConnectSt12(unten), -1);
    ASSERT_EQ(m_pApp->OnStoreSt12(mitte), 0);
    ERBSNKSt12* halter = Halter();
    halter->m_objSetERBSNKSt12PersG.Append(mitte);
    mitte->m_bIsLinkedToERBSNKSt12 = 1;
    ASSERT_EQ(m_pApp->OnConnectSt12(mitte), -1);
    ASSERT_EQ(m_pApp->OnStoreSt12(halter), 0);

    unten->m_WarenBewG = 50000;
    ASSERT_EQ(m_pApp->OnStoreSt12(unten), 0);
    Wiedereroeffnen();
    EXPECT_DOUBLE_EQ(HalterWert(Art::Betrieb), 170000);
    EXPECT_DOUBLE_EQ(m_pAlt->m_BVWertInland, 170000);
}

// Without a gift project or alternative the hooks change nothing; the set accessors give none.
TEST_F(PalvornHooksTest, WithoutAGiftTheHooksDoNothing) {
    SchenkMainApp* app = NewApp();
    ERBSNKSt12* s = nullptr;
    EXPECT_EQ(app->OnNewSt12(s), -1);
    EXPECT_EQ(s, nullptr);
    EXPECT_EQ(app->OnStoreSt12(nullptr), -1);
    CRuntimeClass kind{"ERBSNKDocument"};
    EXPECT_EQ(app->OnDeleteSt18(0, &kind), -1);
    EXPECT_EQ(app->GetERBSNKSt12Set(), nullptr);
    EXPECT_EQ(app->GetERBSNKAktieSet(), nullptr);
    EXPECT_EQ(app->GetERBSNKBBW70Set(), nullptr);
}

// The set accessors give the gift alternative's own sets.
TEST_F(PalvornHooksTest, TheSetAccessorsGiveTheGiftSets) {
    Beginne();
    EXPECT_EQ(m_pApp->GetERBSNKSt12Set(), &m_pAlt->m_objSetERBSNKSt12);
    EXPECT_EQ(m_pApp->GetERBSNKSt18Set(), &m_pAlt->m_objSetERBSNKSt18);
    EXPECT_EQ(m_pApp->GetERBSNKBBW2Set(), &m_pAlt->m_objSetERBSNKBBW2);
    EXPECT_EQ(m_pApp->GetERBSNKBBW20Set(), &m_pAlt->m_objSetERBSNKBBW20);
    EXPECT_EQ(m_pApp->GetERBSNKBV2009Set(), &m_pAlt->m_objSetERBSNKBV2009);
    EXPECT_EQ(m_pApp->GetERBSNKAktieSet(), &m_pAlt->m_objSetERBSNKAktie);
    EXPECT_EQ(m_pApp->GetERBSNKBBW202009Set(), &m_pAlt->m_objSetERBSNKBBW202009);
    EXPECT_EQ(m_pApp->GetERBSNKBBW70Set(), &m_pAlt->m_objSetERBSNKBBW70);
}

}  // namespace
