// The valuation hooks of the module object, driven as the shared layer's valuation forms drive
// them (no window): a record of every kind is created, stored, linked into a business statement,
// unlinked and deleted; after each step the estate items, names, values, heirs' shares, link
// flags and the alternative's totals are checked, and again after the file was saved and opened.
//
// Every case works on a declaration of 30.06.2008 (older law, so that business statements and
// share valuations make the business and share totals) with two heirs of 1/4 and 3/4, and a
// business statement "Halter" with goods of 100.000 € (§ 98a BewG a.F.: its value is its net
// assets, 100.000 €) into which the record is linked.
#include "ERBAnteilEx.h"
#include "ERBBewertungSets.h"
#include "ERBErben.h"
#include "ERBSNKErwerber.h"
#include "ERBSNKSt13.h"
#include "ERBStErklAlternative.h"
#include "QuemCalcAufbau.h"
#include "QuemFixture.h"

namespace {

enum class Art { Betrieb, Anteile, Grundstueck, Hof, Hof2009, Gesamthand };

struct Fall {
    const char* name;
    Art art;
    const char* gegenstand;  // name of the record's estate item
    double wert;             // the item's value after the store
    double erbe1, erbe2;     // the heirs' shares of it: 1/4 and 3/4, rounded down
    double ERBStErklAlternative::*summe;
    double summeVerknuepft;   // the kind's total while the record is linked into "Halter"
    double halterVerknuepft;  // the value of "Halter" while it holds the record
    bool verknuepfbar;
};

// Hand working (each value of the item; heirs 1/4 and 3/4 of it, rounded down to whole euros):
// - Betrieb: goods 80.000 € are the whole net assets: 80.000. Linked as a partnership holding of
//   "Halter": Halter = 100.000 + 80.000 = 180.000, and only Halter counts: business total 180.000.
// - Anteile: common value 150 per 100 of a nominal capital of 40.000 € (§ 11 Abs. 2 BewG):
//   150 × 40.000 / 100 = 60.000. Held by Halter: share total 0, Halter = 100.000 + 60.000.
// - Grundstück: plot value typed 250.000 € (whole 500 €, § 139 BewG): 250.000. Held 1/1 by
//   Halter: land total 0, Halter = 100.000 + 250.000 = 350.000.
// - Hof (older law): property value typed 120.000 € (whole 500 €): 120.000. A farm held by a
//   statement keeps its own item in the farm total (farms carry no link flag); Halter's value does
//   not take farms (100.000).
// - Hof 2009: property value typed 180.000 €: 180.000.
// - Gesamthand: the joint-assets statement hands no value on yet: 0.
const Fall kFaelle[] = {
    {"Betrieb", Art::Betrieb, "Betriebsvermögen", 80000, 20000, 60000, &ERBStErklAlternative::m_BVWertInland, 180000, 180000, true},
    {"Anteile", Art::Anteile, "Anteilsbewertung", 60000, 15000, 45000, &ERBStErklAlternative::m_KapAnteilwert, 0, 160000, true},
    {"Grundstueck", Art::Grundstueck, "Grundvermögen", 250000, 62500, 187500, &ERBStErklAlternative::m_GVWertInland, 0, 350000, true},
    {"Hof", Art::Hof, "Grundbesitzwert", 120000, 30000, 90000, &ERBStErklAlternative::m_LaFoWertInland, 120000, 100000, true},
    {"Hof2009", Art::Hof2009, "Grundbesitzwert", 180000, 45000, 135000, &ERBStErklAlternative::m_LaFoWertInland, 0, 0, false},
    {"Gesamthand", Art::Gesamthand, "Vermögen und Schulden", 0, 0, 0, nullptr, 0, 0, false},
};

// A document of the module as the shared layer's forms register it.
class Formular : public CDocument {
public:
    explicit Formular(const char* cls) : m_Class(cls) {}
    const char* GetRuntimeClassName() const override { return m_Class; }
    void OnDocMessage(int event, void*) override {
        if (event == ERBMainApp::kDocEventAktualisieren) ++m_nAktualisiert;
    }
    void OnCloseDocument() override { m_bGeschlossen = true; }
    const char* m_Class;
    int m_nAktualisiert = 0;
    bool m_bGeschlossen = false;
};

class BewertungHooksTest : public QuemTest {
protected:
    ERBMainApp* Oeffne() {
        ERBMainApp* app = Activated();
        m_pAlt = app->GetERBStErklAlternative();
        return app;
    }
    void Beginne() {
        ERBMainApp* app = Oeffne();
        ASSERT_NE(m_pAlt, nullptr);
        m_pAlt->m_Besteuerungszeitpunkt = PtDate(2008, 6, 30);
        quemcalc::NeuerErwerber(*m_pAlt, "Kind", "Eins", 1, 4, 1);
        quemcalc::NeuerErwerber(*m_pAlt, "Kind", "Zwei", 3, 4, 1);
        m_pAlt->StoreMap(1, 0);
        ERBSNKSt12* halter = nullptr;
        ASSERT_EQ(app->OnNewSt12(halter), 0);
        ASSERT_NE(halter, nullptr);
        halter->m_Firmenname = "Halter";
        halter->m_WarenBewG = 100000;
        ASSERT_EQ(app->OnStoreSt12(halter), 0);
        m_nGrundItems = m_pAlt->m_objSetERBVermoegensgegenstand.GetNum();
        m_nGrundAnteile = Anteile(0);
    }
    // Saves the project, closes module and file, opens them again.
    void Wiedereroeffnen() {
        ASSERT_EQ(m_pApp->DoProjektSpeichern(true), 0);
        CloseApp();
        CloseDb();
        OpenDb();
        Oeffne();
        ASSERT_NE(m_pAlt, nullptr);
    }
    ERBSNKSt12* Halter() { return Record<ERBSNKSt12>(m_pAlt->m_objSetERBSt12, 0); }

    template <class R, class S>
    static R* Record(S& set, int pos) {
        R* rec = nullptr;
        if (set.Get(rec, pos) != 0 || !rec) return nullptr;
        set.Unget(rec);
        return rec;
    }
    // The record of the case: the second statement, else the first record of its kind.
    MapBase* Datensatz(Art art) {
        switch (art) {
            case Art::Betrieb:
                return Record<ERBSNKSt12>(m_pAlt->m_objSetERBSt12, 1);
            case Art::Anteile:
                return Record<ERBSNKSt18>(m_pAlt->m_objSetERBSt18, 0);
            case Art::Grundstueck:
                return Record<ERBSNKBBW2>(m_pAlt->m_objSetERBBBW2, 0);
            case Art::Hof:
                return Record<ERBSNKBBW20>(m_pAlt->m_objSetERBBBW20, 0);
            case Art::Hof2009:
                return Record<ERBSNKBBW202009>(m_pAlt->m_objSetERBSNKBBW202009, 0);
            case Art::Gesamthand:
                return Record<ERBSNKBBW70>(m_pAlt->m_objSetERBSNKBBW70, 0);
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
            default:
                return 0;
        }
    }
    int Anzahl(const char* name) {
        int n = 0;
        m_pAlt->m_objSetERBVermoegensgegenstand.ForEach([&](ERBVermoegensgegenstand& i) { n += i.m_Bezeichnung == name ? 1 : 0; });
        return n;
    }
    // The share of heir `erbe` in `item`: its value, or -1 without a share.
    double Anteil(int erbe, ERBVermoegensgegenstand* item) {
        double wert = -1;
        auto heir = m_pAlt->m_objSetERBErben.Fetch(erbe);
        if (!heir) return wert;
        heir->m_objSetERBAnteil.ForEach([&](ERBAnteil& a) {
            if (!a.m_pobjERBAnteilEx) return;
            if (auto i = a.m_pobjERBAnteilEx->m_odVermoegensgegenstand.Fetch(); i && erbbew::Gleich(i.get(), item)) wert = a.m_Anteilwert;
        });
        return wert;
    }
    int Anteile(int erbe) {
        auto heir = m_pAlt->m_objSetERBErben.Fetch(erbe);
        return heir ? heir->m_objSetERBAnteil.GetNum() : -1;
    }
    // Item, name, value, shares, flag and totals of the case's record.
    void Pruefe(const Fall& f, const char* schritt, int flag, double summe, double halter) {
        SCOPED_TRACE(schritt);
        MapBase* r = Datensatz(f.art);
        ASSERT_NE(r, nullptr);
        auto item = Od(f.art, r).Fetch();
        ASSERT_TRUE(item);
        EXPECT_EQ(item->m_Bezeichnung.Str(), f.gegenstand);
        EXPECT_DOUBLE_EQ(item->m_Wert, f.wert);
        EXPECT_DOUBLE_EQ(Anteil(0, item.get()), f.erbe1);
        EXPECT_DOUBLE_EQ(Anteil(1, item.get()), f.erbe2);
        // One item for the record (plus the holder's and the alternative's own).
        EXPECT_EQ(m_pAlt->m_objSetERBVermoegensgegenstand.GetNum(), m_nGrundItems + 1);
        EXPECT_EQ(Flag(f.art, r), flag);
        if (f.summe) EXPECT_DOUBLE_EQ(m_pAlt->*f.summe, summe);
        auto halterItem = Halter()->m_odERBVermoegensgegenstand.Fetch();
        ASSERT_TRUE(halterItem);
        EXPECT_DOUBLE_EQ(halterItem->m_Wert, halter);
        if (f.art != Art::Betrieb) EXPECT_DOUBLE_EQ(m_pAlt->m_BVWertInland, halter);
    }

    ERBStErklAlternative* m_pAlt = nullptr;
    int m_nGrundItems = 0;
    int m_nGrundAnteile = 0;  // each heir's shares before the case's record
};

class BewertungHooksFall : public BewertungHooksTest, public ::testing::WithParamInterface<Fall> {
protected:
    // The new hook of the kind, as the form calls it.
    void Neu(Art art) {
        ERBMainApp* app = m_pApp;
        PtBase* db = app->GetProjectBase();
        switch (art) {
            case Art::Betrieb: {
                ERBSNKSt12* s = nullptr;
                ASSERT_EQ(app->OnNewSt12(s), 0);
                break;
            }
            case Art::Anteile: {
                ERBSNKSt18* k = new ERBSNKSt18(db);
                ASSERT_EQ(app->OnNewSt18(k), 0);
                break;
            }
            case Art::Grundstueck: {
                ERBSNKBBW2* p = nullptr;
                m_Ui.m_ModalResults.push_back(IDOK);
                ASSERT_EQ(app->OnNewBBW2(p), 0);
                ASSERT_NE(p, nullptr);
                break;
            }
            case Art::Hof: {
                ERBSNKBBW20* h = nullptr;
                m_Ui.m_ModalResults.push_back(IDOK);
                ASSERT_EQ(app->OnNewBBW20(h), 0);
                ASSERT_NE(h, nullptr);
                break;
            }
            case Art::Hof2009:
                ASSERT_EQ(app->OnNewBBW202009(new ERBSNKBBW202009(db)), 0);
                break;
            case Art::Gesamthand:
                ASSERT_EQ(app->OnNewBBW70(new ERBSNKBBW70(db)), 0);
                break;
        }
    }
    // The form's entries and its store hook.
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
                p->m_ArtDesGrundstuecks = 1;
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
        }
        EXPECT_EQ(rc, 0);
    }
    // The business form links the record into Halter (or takes it out again) and tells the module.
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
                    h->m_BeteiligungenBewG = 0;  // without holdings the form's field is typed, and empty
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
                    h->m_GenussscheineBewG = 0;  // as for the partnership holdings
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
                    EXPECT_EQ(m_pApp->OnDisconnectBBW2(p), -1);  // it kept its item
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
            default:
                break;
        }
        // The business form stores the statement it changed.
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
        }
        return -9;
    }
};

TEST_P(BewertungHooksFall, NewStoreLinkUnlinkDelete) {
    const Fall& f = GetParam();
    Beginne();
    const double halter = 100000;
    const double allein = f.art == Art::Betrieb ? halter + f.wert : f.wert;  // the kind's total alone

    Neu(f.art);
    {
        MapBase* r = Datensatz(f.art);
        ASSERT_NE(r, nullptr);
        auto item = Od(f.art, r).Fetch();
        ASSERT_TRUE(item);
        EXPECT_EQ(item->m_Bezeichnung.Str(), f.gegenstand);
        EXPECT_DOUBLE_EQ(Anteil(0, item.get()), 0);  // each heir has a share of the new item
        EXPECT_DOUBLE_EQ(Anteil(1, item.get()), 0);
    }

    Speichere(f.art);
    Pruefe(f, "gespeichert", 0, allein, halter);
    Speichere(f.art);  // a second store makes no second item
    Pruefe(f, "zweimal gespeichert", 0, allein, halter);
    Wiedereroeffnen();
    Pruefe(f, "gespeichert, wieder geöffnet", 0, allein, halter);

    if (f.verknuepfbar) {
        Verknuepfe(f.art, true);
        const int flag = f.art == Art::Hof ? 0 : 1;
        Pruefe(f, "verknüpft", flag, f.summeVerknuepft, f.halterVerknuepft);
        Wiedereroeffnen();
        Pruefe(f, "verknüpft, wieder geöffnet", flag, f.summeVerknuepft, f.halterVerknuepft);

        Verknuepfe(f.art, false);
        Pruefe(f, "gelöst", 0, allein, halter);
        Wiedereroeffnen();
        Pruefe(f, "gelöst, wieder geöffnet", 0, allein, halter);
    }

    EXPECT_EQ(Loesche(f.art), 0);
    auto pruefeGeloescht = [&](const char* schritt) {
        SCOPED_TRACE(schritt);
        EXPECT_EQ(Datensatz(f.art), nullptr);
        EXPECT_EQ(Anzahl(f.gegenstand), f.art == Art::Betrieb ? 1 : 0);  // Halter's item stays
        EXPECT_EQ(m_pAlt->m_objSetERBVermoegensgegenstand.GetNum(), m_nGrundItems);
        // Each heir keeps the shares of the other items only.
        EXPECT_EQ(Anteile(0), m_nGrundAnteile);
        EXPECT_EQ(Anteile(1), m_nGrundAnteile);
        if (f.summe) EXPECT_DOUBLE_EQ(m_pAlt->*f.summe, f.art == Art::Betrieb ? halter : 0);
        EXPECT_DOUBLE_EQ(m_pAlt->m_BVWertInland, halter);
    };
    pruefeGeloescht("gelöscht");
    Wiedereroeffnen();
    pruefeGeloescht("gelöscht, wieder geöffnet");
}

INSTANTIATE_TEST_SUITE_P(Arten, BewertungHooksFall, ::testing::ValuesIn(kFaelle), FallName());

}  // namespace
