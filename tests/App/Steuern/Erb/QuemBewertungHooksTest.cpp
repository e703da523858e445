// The valuation hooks of the module object, driven as the shared layer's valuation forms drive
// them (no window): a record of every kind is created, stored, linked into a business statement,
// unlinked and deleted; after each step the estate items, names, values, heirs' shares, link
// flags and the alternative's totals are checked, and again after the file was saved and opened.
//
// Every case works on a declaration with two heirs of 1/4 and 3/4 and a business statement
// "Halter" with goods of 100.000 € (§ 98a BewG a.F.: its value is its net assets, 100.000 €); the
// older-law records are linked into it on a declaration of 30.06.2008, the 2009 business into a
// 2009 business on one of 30.06.2012.
//
// Longer than one idea's file on purpose: the table and the focused cases after it (records
// reached twice, circles, cancelled selections, deletes of held records, read failures) share one
// fixture that stands in for the shared layer's forms.
#include "ERBAnteilEx.h"
#include "ERBAuswahlDialoge.h"
#include "ERBBewertungSets.h"
#include "ERBErben.h"
#include "ERBSNKErwerber.h"
#include "ERBSNKSW2009.h"
#include "ERBSNKSt13.h"
#include "ERBStErklAlternative.h"
#include "FaultyStorage.h"
#include "GespeichertesWort.h"
#include "Programmlauf.h"
#include "QuemCalcAufbau.h"
#include "QuemCalcDocument.h"
#include "QuemFixture.h"
#include "Tabellentest.h"

namespace {

enum class Art { Betrieb, Anteile, Grundstueck, Hof, Hof2009, Gesamthand, Betrieb2009 };

struct Fall {
    const char* name;
    Art art;
    const char* gegenstand;               // name of the record's estate item
    double wert;                          // the item's value after the store
    double erbe1, erbe2;                  // the heirs' shares of it: 1/4 and 3/4, rounded down
    double ERBStErklAlternative::*summe;  // the total of its kind: alone, linked, after the delete
    double summeAllein, summeVerknuepft, summeGeloescht;
    double halterAllein, halterVerknuepft;       // the holder's value without and with the record
    double bvAllein, bvVerknuepft, bvGeloescht;  // the business total (m_BVWertInland)
    bool verknuepfbar;
};

// Hand working (each value of the item; heirs 1/4 and 3/4 of it, rounded down to whole euros).
// The holder is "Halter", an older-law statement whose goods of 100.000 € are its net assets
// (§ 98a BewG a.F.), on a declaration of 30.06.2008; for the 2009 business it is "H", a 2009
// business valued from sales at 600.000 € on a declaration of 30.06.2012.
// - Betrieb: goods 80.000 € are the whole net assets: 80.000. Alone: business total 100.000 +
//   80.000. Linked as a partnership holding of Halter: Halter = 100.000 + 80.000 = 180.000, and
//   only Halter counts: 180.000.
// - Anteile: common value 150 per 100 of a nominal capital of 40.000 € (§ 11 Abs. 2 BewG):
//   150 × 40.000 / 100 = 60.000. Held by Halter: share total 0, Halter = 100.000 + 60.000.
// - Grundstück: plot value typed 250.000 € (whole 500 €, § 139 BewG): 250.000. Held 1/1 by
//   Halter: land total 0, Halter = 100.000 + 250.000 = 350.000.
// - Hof (older law): property value typed 120.000 € (whole 500 €): 120.000. A farm held by a
//   statement keeps its own item in the farm total (farms carry no link flag); Halter's value does
//   not take farms (100.000).
// - Hof 2009: property value typed 180.000 €: 180.000.
// - Gesamthand: the joint-assets statement hands no value on yet: 0.
// - Betrieb 2009: a sole business valued from sales (§ 11 Abs. 2 Satz 2 BewG) at 400.000 €, head
//   share 1/1: 400.000. Alone: 600.000 + 400.000; as a partnership holding of H's net asset value
//   only H counts (600.000: a value from sales takes no minimum value from the net assets).
const Fall kFaelle[] = {
    {"Betrieb", Art::Betrieb, "Betriebsvermögen", 80000, 20000, 60000, &ERBStErklAlternative::m_BVWertInland, 180000, 180000, 100000,
     100000, 180000, 180000, 180000, 100000, true},
    {"Anteile", Art::Anteile, "Anteilsbewertung", 60000, 15000, 45000, &ERBStErklAlternative::m_KapAnteilwert, 60000, 0, 0, 100000, 160000,
     100000, 160000, 100000, true},
    {"Grundstueck", Art::Grundstueck, "Grundvermögen", 250000, 62500, 187500, &ERBStErklAlternative::m_GVWertInland, 250000, 0, 0, 100000,
     350000, 100000, 350000, 100000, true},
    {"Hof", Art::Hof, "Grundbesitzwert", 120000, 30000, 90000, &ERBStErklAlternative::m_LaFoWertInland, 120000, 120000, 0, 100000, 100000,
     100000, 100000, 100000, true},
    {"Hof2009", Art::Hof2009, "Grundbesitzwert", 180000, 45000, 135000, &ERBStErklAlternative::m_LaFoWertInland, 180000, 0, 0, 100000, 0,
     100000, 0, 100000, false},
    {"Gesamthand", Art::Gesamthand, "Vermögen und Schulden", 0, 0, 0, nullptr, 0, 0, 0, 100000, 0, 100000, 0, 100000, false},
    {"Betrieb2009", Art::Betrieb2009, "Betriebsvermögen", 400000, 100000, 300000, &ERBStErklAlternative::m_BVWertInland, 1000000, 600000,
     600000, 600000, 600000, 1000000, 600000, 600000, true},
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
    void Beginne(const PtDate& datum = PtDate(2008, 6, 30)) {
        ERBMainApp* app = Oeffne();
        ASSERT_NE(m_pAlt, nullptr);
        m_pAlt->m_Besteuerungszeitpunkt = datum;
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
    // The 2009 business record at `pos`.
    ERBSNKBV2009* Betrieb(int pos) { return Record<ERBSNKBV2009>(m_pAlt->m_objSetERBSNKBV2009, pos); }
    // A sole business of the 2009 law with its net asset value, valued from sales at `verkauf` €,
    // made and stored through the hooks as its form does. The record takes the declaration's
    // form version (July 2016 unless a test sets another), whose form asks for the fair value to
    // be entered: the sales value is entered there too.
    ERBSNKBV2009* NeuerBetrieb2009(const char* name, double verkauf) {
        auto* b = new ERBSNKBV2009(m_pApp->GetProjectBase());
        if (m_pApp->OnNewBetriebsvermoegen(b) != 0) return nullptr;
        b->m_Firmenname = name;
        b->m_ArtDesUnternehmens.Setze(gespeichert::ArtDesUnternehmens::Gewerbebetrieb);
        b->m_ArtDerErmittlung.SetzeGespeichertesWort(1);
        b->m_VerkaufGWGewerbebetrieb = verkauf;
        b->m_AnzusGemeinerWert = verkauf;
        b->m_pobjERBSNKSW2009 = new ERBSNKSW2009(m_pApp->GetProjectBase());
        if (m_pApp->OnNewSubstanzwert(b->m_pobjERBSNKSW2009) != 0) return nullptr;
        if (m_pApp->OnStoreBetriebsvermoegen(b) != 0) return nullptr;
        return b;
    }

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
    // The value of the case's holder: H for the 2009 business, else Halter.
    double HalterWert(Art art) {
        MapBase* h = art == Art::Betrieb2009 ? static_cast<MapBase*>(Betrieb(0)) : Halter();
        if (!h) return -1;
        auto item = Od(art == Art::Betrieb2009 ? Art::Betrieb2009 : Art::Betrieb, h).Fetch();
        return item ? item->m_Wert : -1;
    }
    // Item, name, value, shares, flag and totals of the case's record.
    void Pruefe(const Fall& f, const char* schritt, int flag, double summe, double halter, double bv) {
        SCOPED_TRACE(schritt);
        MapBase* r = Datensatz(f.art);
        ASSERT_NE(r, nullptr);
        {
            auto item = Od(f.art, r).Fetch();
            ASSERT_TRUE(item);
            EXPECT_EQ(item->m_Bezeichnung.Str(), f.gegenstand);
            EXPECT_DOUBLE_EQ(item->m_Wert, f.wert);
            EXPECT_DOUBLE_EQ(Anteil(0, item.get()), f.erbe1);
            EXPECT_DOUBLE_EQ(Anteil(1, item.get()), f.erbe2);
        }
        // One item for the record (plus the holders' and the alternative's own).
        EXPECT_EQ(m_pAlt->m_objSetERBVermoegensgegenstand.GetNum(), m_nGrundItems + 1);
        EXPECT_EQ(Flag(f.art, r), flag);
        if (f.summe) {
            EXPECT_DOUBLE_EQ(m_pAlt->*f.summe, summe);
        }
        EXPECT_DOUBLE_EQ(HalterWert(f.art), halter);
        EXPECT_DOUBLE_EQ(m_pAlt->m_BVWertInland, bv);
    }

    // A plot of 250.000 € (typed, undeveloped, held 1/1), made and stored through the hooks.
    ERBSNKBBW2* NeuesGrundstueck() {
        ERBSNKBBW2* p = nullptr;
        m_Ui.m_ModalResults.push_back(IDOK);
        if (m_pApp->OnNewBBW2(p) != 0 || !p) return nullptr;
        kvtest::Setze(p->m_ArtDesGrundstuecks, 1);
        p->m_Zaehler = p->m_Nenner = 1;
        p->m_GrundstueckswertManuell = 250000;
        m_pApp->OnStoreBBW2(p);
        return p;
    }
    // A business statement with goods of `waren` €, made and stored through the hooks.
    ERBSNKSt12* NeuerBetrieb(const char* name, double waren) {
        ERBSNKSt12* s = nullptr;
        if (m_pApp->OnNewSt12(s) != 0 || !s) return nullptr;
        s->m_Firmenname = name;
        s->m_WarenBewG = waren;
        m_pApp->OnStoreSt12(s);
        return s;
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
            case Art::Betrieb2009: {
                auto* b = new ERBSNKBV2009(db);
                ASSERT_EQ(app->OnNewBetriebsvermoegen(b), 0);
                b->m_pobjERBSNKSW2009 = new ERBSNKSW2009(db);
                ASSERT_EQ(app->OnNewSubstanzwert(b->m_pobjERBSNKSW2009), 0);
                break;
            }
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
                b->m_AnzusGemeinerWert = 400000;  // entered, as the July-2016 form of the declaration asks
                rc = m_pApp->OnStoreBetriebsvermoegen(b);
                break;
            }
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
                // The net-asset-value form stores the holder's net asset value.
                EXPECT_EQ(m_pApp->OnStoreSubstanzwert(h2009), 0);
                return;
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
            case Art::Betrieb2009:
                return m_pApp->OnDeleteBetriebsvermoegen(1, &kind);
        }
        return -9;
    }
};

KV_TEST_P(BewertungHooksFall, NewStoreLinkUnlinkDelete) {
    const Fall& f = GetParam();
    if (f.art == Art::Betrieb2009) {
        Beginne(PtDate(2012, 6, 30));
        ASSERT_NE(NeuerBetrieb2009("H", 600000), nullptr);
        m_nGrundItems = m_pAlt->m_objSetERBVermoegensgegenstand.GetNum();
        m_nGrundAnteile = Anteile(0);
    } else {
        Beginne();
    }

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
    Pruefe(f, "gespeichert", 0, f.summeAllein, f.halterAllein, f.bvAllein);
    Speichere(f.art);  // a second store makes no second item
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

    EXPECT_EQ(Loesche(f.art), 0);
    auto pruefeGeloescht = [&](const char* schritt) {
        SCOPED_TRACE(schritt);
        EXPECT_EQ(Datensatz(f.art), nullptr);
        EXPECT_EQ(m_pAlt->m_objSetERBVermoegensgegenstand.GetNum(), m_nGrundItems);
        // Each heir keeps the shares of the other items only.
        EXPECT_EQ(Anteile(0), m_nGrundAnteile);
        EXPECT_EQ(Anteile(1), m_nGrundAnteile);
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

KV_INSTANTIATE_TEST_SUITE_P(Arten, BewertungHooksFall, kvtest::ValuesIn(kFaelle), FallName());

TEST_F(BewertungHooksTest, ARecordReachedTwiceKeepsOneItem) {
    Beginne();
    PtBase* db = m_pApp->GetProjectBase();
    auto* hof = new ERBSNKBBW202009(db);
    auto* gesamthand = new ERBSNKBBW70(db);
    EXPECT_EQ(m_pApp->OnNewBBW202009(hof), 0);
    EXPECT_EQ(m_pApp->OnNewBBW202009(hof), 0);
    EXPECT_EQ(m_pApp->OnStoreBBW202009(hof), 0);
    EXPECT_EQ(m_pApp->OnNewBBW70(gesamthand), 0);
    EXPECT_EQ(m_pApp->OnNewBBW70(gesamthand), 0);
    EXPECT_EQ(m_pApp->OnStoreBBW70(gesamthand), 0);
    ERBSNKBBW2* p = NeuesGrundstueck();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(m_pApp->OnStoreBBW2(p), 0);
    EXPECT_EQ(m_pApp->OnConnectBBW2(p), -1);
    EXPECT_EQ(m_pApp->OnDisconnectBBW2(p), -1);  // it has its item: none made
    EXPECT_EQ(m_pAlt->m_objSetERBSNKBBW202009.GetNum(), 1);
    EXPECT_EQ(m_pAlt->m_objSetERBSNKBBW70.GetNum(), 1);
    EXPECT_EQ(m_pAlt->m_objSetERBVermoegensgegenstand.GetNum(), m_nGrundItems + 3);
    EXPECT_EQ(Anteile(0), m_nGrundAnteile + 3);
    EXPECT_EQ(p->m_bIsLinkedToERBSNKSt12, 0);
    EXPECT_DOUBLE_EQ(m_pAlt->m_GVWertInland, 250000);
}

// The form files the selection dialogs were shown with (the dialogs live only during the hook).
std::vector<std::string> g_Auswahl;

TEST_F(BewertungHooksTest, ACancelledSelectionLeavesNoRecord) {
    Beginne();
    g_Auswahl.clear();
    m_Ui.m_OnModal = [](CModalTarget& d) {
        if (auto* a = dynamic_cast<ERBSNKAuswahlDialog*>(&d)) g_Auswahl.push_back(a->m_Formular);
    };
    ERBSNKBBW2* p = reinterpret_cast<ERBSNKBBW2*>(this);
    m_Ui.m_ModalResults.push_back(IDCANCEL);
    EXPECT_EQ(m_pApp->OnNewBBW2(p), 1);
    EXPECT_EQ(p, nullptr);
    ERBSNKBBW20* h = reinterpret_cast<ERBSNKBBW20*>(this);
    m_Ui.m_ModalResults.push_back(IDCANCEL);
    EXPECT_EQ(m_pApp->OnNewBBW20(h), 1);
    EXPECT_EQ(h, nullptr);
    m_Ui.m_OnModal = nullptr;
    EXPECT_EQ(m_pAlt->m_objSetERBBBW2.GetNum(), 0);
    EXPECT_EQ(m_pAlt->m_objSetERBBBW20.GetNum(), 0);
    EXPECT_EQ(m_pAlt->m_objSetERBVermoegensgegenstand.GetNum(), m_nGrundItems);
    // The plot form of the 2012 forms opens when their version applies; before 2009 and under an
    // older version the older form.
    ASSERT_EQ(g_Auswahl.size(), 2u);
    EXPECT_EQ(g_Auswahl[0], m_pApp->MatchVersion() >= 0 ? "*GVSTAMM12.RRC" : "*BBWA.RRC");
}

TEST_F(BewertungHooksTest, WithoutAlternativeTheHooksDoNothing) {
    NewApp();  // no project activated
    ERBSNKSt12* s = nullptr;
    EXPECT_EQ(m_pApp->OnNewSt12(s), -1);
    EXPECT_EQ(s, nullptr);
    EXPECT_EQ(m_pApp->OnStoreBBW2(nullptr), -1);
    EXPECT_EQ(m_pApp->OnDeleteBBW2(0, nullptr), -1);
    EXPECT_EQ(m_pApp->GetERBSNKBBW2Set(), nullptr);
    ERBSNKErwerber* e = nullptr;
    EXPECT_FALSE(m_pApp->EnumErwerber(0, e));
    EXPECT_EQ(e, nullptr);
}

// The heirs as acquirers of a separate determination, in the heirs' order.
TEST_F(BewertungHooksTest, EnumErwerberListsTheHeirs) {
    Beginne();
    ERBErben* ohne = quemcalc::NeuerErwerber(*m_pAlt, "Vogt", "Maria", 0, 0, 11);
    ASSERT_NE(ohne, nullptr);
    ohne->m_Steuernummer = "123/456/78901";
    ohne->m_Ort = "Leipzig";
    struct Erwartet {
        const char* vorname;
        long zaehler, nenner;
        double prozent;  // 1/4 = 25 %, 3/4 = 75 %; without denominator the default 0
    };
    const Erwartet erwartet[] = {{"Eins", 1, 4, 25}, {"Zwei", 3, 4, 75}, {"Maria", 0, 0, 0}};
    for (long i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ERBSNKErwerber* e = nullptr;
        ASSERT_TRUE(m_pApp->EnumErwerber(i, e));
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->m_Vorname.Str(), erwartet[i].vorname);
        EXPECT_EQ(e->m_AnteilZaehler, erwartet[i].zaehler);
        EXPECT_EQ(e->m_AnteilNenner, erwartet[i].nenner);
        EXPECT_DOUBLE_EQ(e->m_AnteilProzent, erwartet[i].prozent);
        if (i == 2) {
            EXPECT_EQ(e->m_Steuernummer.Str(), "123/456/78901");
            EXPECT_EQ(e->m_Ort.Str(), "Leipzig");
        }
        e->Delete();  // the caller's view
    }
    ERBSNKErwerber* e = nullptr;
    EXPECT_FALSE(m_pApp->EnumErwerber(3, e));
    EXPECT_FALSE(m_pApp->EnumErwerber(-1, e));
    EXPECT_EQ(e, nullptr);
}

// A link that makes a record part of itself is taken back: the hook reports it, and the file
// never holds it.
struct Kreis {
    const char* name;
    int art;  // 0: A into A; 1: B holds A, then A into B; 2: shares of company A into A
};
class KreisTest : public BewertungHooksTest, public ::testing::WithParamInterface<Kreis> {};

KV_TEST_P(KreisTest, IsRefusedAndNotStored) {
    Beginne();
    ERBSNKSt12* a = NeuerBetrieb("A", 50000);
    ERBSNKSt12* b = NeuerBetrieb("B", 30000);
    ASSERT_TRUE(a && b);
    ERBSNKSt18* anteile = nullptr;
    int rc = 0;
    switch (GetParam().art) {
        case 0:
            a->m_objSetERBSNKSt12PersG.Append(a);
            a->m_bIsLinkedToERBSNKSt12 = 1;
            rc = m_pApp->OnConnectSt12(a);
            break;
        case 1:
            b->m_objSetERBSNKSt12PersG.Append(a);
            a->m_bIsLinkedToERBSNKSt12 = 1;
            ASSERT_EQ(m_pApp->OnConnectSt12(a), -1);  // no circle yet
            b->StoreMap(1, 0);
            a->m_objSetERBSNKSt12PersG.Append(b);
            b->m_bIsLinkedToERBSNKSt12 = 1;
            rc = m_pApp->OnConnectSt12(b);
            break;
        case 2: {
            anteile = new ERBSNKSt18(m_pApp->GetProjectBase());
            ASSERT_EQ(m_pApp->OnNewSt18(anteile), 0);
            anteile->m_odERBSNKSt12.SetReference(a);
            a->m_bIsLinkedToERBSNKSt18 = 1;
            a->m_pobjERBSNKSt12Ex->m_objSetERBSNKSt18KapG.Append(anteile);
            anteile->m_bIsLinkedToERBSNKSt12 = 1;
            rc = m_pApp->OnConnectSt18(anteile);
            break;
        }
    }
    EXPECT_EQ(rc, ERBSNKApp::kHookKreis);
    EXPECT_NE(m_pApp->GetHookStatus().message.find("kann nicht verknüpft werden"), std::string::npos);
    auto pruefe = [&](const char* schritt) {
        SCOPED_TRACE(schritt);
        ERBSNKSt12* a2 = Record<ERBSNKSt12>(m_pAlt->m_objSetERBSt12, 1);
        ERBSNKSt12* b2 = Record<ERBSNKSt12>(m_pAlt->m_objSetERBSt12, 2);
        ASSERT_TRUE(a2 && b2);
        int fehler = 0;
        EXPECT_FALSE(erbbew::Haelt<ERBSNKSt12>(a2->m_objSetERBSNKSt12PersG, a2, fehler));
        EXPECT_FALSE(erbbew::Haelt<ERBSNKSt12>(a2->m_objSetERBSNKSt12PersG, b2, fehler));
        EXPECT_EQ(fehler, 0);
        EXPECT_EQ(a2->m_pobjERBSNKSt12Ex->m_objSetERBSNKSt18KapG.GetNum(), 0);
        if (GetParam().art == 0) {
            EXPECT_EQ(a2->m_bIsLinkedToERBSNKSt12, 0);
        }
        if (GetParam().art == 1) {
            EXPECT_EQ(b2->m_bIsLinkedToERBSNKSt12, 0);
        }
        if (GetParam().art == 2) {
            ERBSNKSt18* k = Record<ERBSNKSt18>(m_pAlt->m_objSetERBSt18, 0);
            ASSERT_NE(k, nullptr);
            EXPECT_EQ(k->m_bIsLinkedToERBSNKSt12, 0);
        }
    };
    pruefe("abgewiesen");
    Wiedereroeffnen();
    pruefe("abgewiesen, wieder geöffnet");
}

const Kreis kKreise[] = {{"SichSelbst", 0}, {"UeberEineBeteiligung", 1}, {"UeberDieAnteile", 2}};
KV_INSTANTIATE_TEST_SUITE_P(Kreise, KreisTest, kvtest::ValuesIn(kKreise), FallName());

// Deleting a plot that a statement holds: the statement loses it and is computed anew; the form
// showing the plot is closed, the other open forms are refreshed.
TEST_F(BewertungHooksTest, DeletingAHeldPlotUpdatesItsHolder) {
    Beginne();
    ERBSNKBBW2* p = NeuesGrundstueck();
    ASSERT_NE(p, nullptr);
    ERBSNKSt12* h = Halter();
    h->m_objSetERBSNKBBW2.Append(p);
    EXPECT_EQ(m_pApp->OnConnectBBW2(p), -1);
    EXPECT_EQ(m_pApp->OnStoreSt12(h), 0);
    EXPECT_DOUBLE_EQ(m_pAlt->m_BVWertInland, 350000);  // 100.000 + 250.000
    Formular gezeigt("ERBSNKBBW2Document"), anderes("CQuemSt1Document");
    m_pApp->AddDocument(&gezeigt);
    m_pApp->AddDocument(&anderes);
    m_pApp->m_pAktBBW2 = p;
    CRuntimeClass kind{"ERBSNKBBW2Document"};

    EXPECT_EQ(m_pApp->OnDeleteBBW2(0, &kind), 0);
    EXPECT_TRUE(gezeigt.m_bGeschlossen);
    EXPECT_FALSE(anderes.m_bGeschlossen);
    EXPECT_GT(anderes.m_nAktualisiert, 0);
    EXPECT_EQ(m_pApp->GetDocuments().size(), 1u);
    m_pApp->RemoveDocument(&anderes);
    auto pruefe = [&](const char* schritt) {
        SCOPED_TRACE(schritt);
        EXPECT_EQ(m_pAlt->m_objSetERBBBW2.GetNum(), 0);
        EXPECT_EQ(Halter()->m_objSetERBSNKBBW2.GetNum(), 0);
        auto item = Halter()->m_odERBVermoegensgegenstand.Fetch();
        ASSERT_TRUE(item);
        EXPECT_DOUBLE_EQ(item->m_Wert, 100000);
        EXPECT_DOUBLE_EQ(m_pAlt->m_BVWertInland, 100000);
        EXPECT_DOUBLE_EQ(m_pAlt->m_GVWertInland, 0);
        EXPECT_EQ(m_pAlt->m_objSetERBVermoegensgegenstand.GetNum(), m_nGrundItems);
    };
    pruefe("gelöscht");
    Wiedereroeffnen();
    pruefe("gelöscht, wieder geöffnet");
}

// Storing a statement held three levels down recomputes the top statement, whose value takes
// the new value through the levels between.
TEST_F(BewertungHooksTest, StoringADeepHoldingRecomputesTheTop) {
    Beginne();
    ERBSNKSt12* b = NeuerBetrieb("B", 2000);
    ERBSNKSt12* c = NeuerBetrieb("C", 10000);
    ASSERT_TRUE(b && c);
    ERBSNKSt12* a = Halter();
    a->m_objSetERBSNKSt12PersG.Append(b);
    b->m_bIsLinkedToERBSNKSt12 = 1;
    ASSERT_EQ(m_pApp->OnConnectSt12(b), -1);
    b->m_objSetERBSNKSt12PersG.Append(c);
    c->m_bIsLinkedToERBSNKSt12 = 1;
    ASSERT_EQ(m_pApp->OnConnectSt12(c), -1);
    ASSERT_EQ(m_pApp->OnStoreSt12(a), 0);
    // Halter 100.000 + B (2.000 + C 10.000) = 112.000; B and C count only through Halter.
    EXPECT_DOUBLE_EQ(m_pAlt->m_BVWertInland, 112000);

    c->m_WarenBewG = 20000;
    ASSERT_EQ(m_pApp->OnStoreSt12(c), 0);
    // 100.000 + 2.000 + 20.000
    {
        auto item = a->m_odERBVermoegensgegenstand.Fetch();
        ASSERT_TRUE(item);
        EXPECT_DOUBLE_EQ(item->m_Wert, 122000);
    }
    EXPECT_DOUBLE_EQ(m_pAlt->m_BVWertInland, 122000);
    Wiedereroeffnen();
    EXPECT_DOUBLE_EQ(m_pAlt->m_BVWertInland, 122000);
}

// Deleting a statement that another one holds: the holder is computed without it.
TEST_F(BewertungHooksTest, DeletingAHeldStatementRecomputesItsHolder) {
    Beginne();
    ERBSNKSt12* b = NeuerBetrieb("B", 30000);
    ERBSNKSt12* c = NeuerBetrieb("C", 20000);
    ASSERT_TRUE(b && c);
    for (ERBSNKSt12* s : {b, c}) {
        Halter()->m_objSetERBSNKSt12PersG.Append(s);
        s->m_bIsLinkedToERBSNKSt12 = 1;
        ASSERT_EQ(m_pApp->OnConnectSt12(s), -1);
    }
    ASSERT_EQ(m_pApp->OnStoreSt12(Halter()), 0);
    EXPECT_DOUBLE_EQ(m_pAlt->m_BVWertInland, 150000);  // 100.000 + 30.000 + 20.000

    EXPECT_EQ(m_pApp->OnDeleteSt12(1, nullptr), 0);  // B
    EXPECT_EQ(Halter()->m_objSetERBSNKSt12PersG.GetNum(), 1);
    EXPECT_DOUBLE_EQ(m_pAlt->m_BVWertInland, 120000);  // 100.000 + 20.000
    Wiedereroeffnen();
    EXPECT_DOUBLE_EQ(m_pAlt->m_BVWertInland, 120000);
    EXPECT_EQ(m_pAlt->m_objSetERBSt12.GetNum(), 2);
    EXPECT_EQ(m_pApp->OnDeleteSt12(1, nullptr), 0);  // C, the last holding
    EXPECT_DOUBLE_EQ(m_pAlt->m_BVWertInland, 100000);
}

// Deleting a share valuation: its company's statement stands alone again, and the statement
// that held the shares is computed without them.
TEST_F(BewertungHooksTest, DeletingAShareValuationReleasesItsCompany) {
    Beginne();
    ERBSNKSt12* a = NeuerBetrieb("A", 50000);
    ASSERT_NE(a, nullptr);
    auto* v = new ERBSNKSt18(m_pApp->GetProjectBase());
    ASSERT_EQ(m_pApp->OnNewSt18(v), 0);
    v->m_Nennkapital = 40000;
    v->m_GemeinerWertZ27 = 150;
    v->m_odERBSNKSt12.SetReference(a);
    a->m_bIsLinkedToERBSNKSt18 = 1;
    EXPECT_EQ(m_pApp->OnConnectSt12(a), -1);
    EXPECT_EQ(m_pApp->OnStoreSt18(v), 0);
    ERBSNKSt12* h = Halter();
    h->m_pobjERBSNKSt12Ex->m_objSetERBSNKSt18KapG.Append(v);
    v->m_bIsLinkedToERBSNKSt12 = 1;
    EXPECT_EQ(m_pApp->OnConnectSt18(v), 0);
    EXPECT_EQ(m_pApp->OnStoreSt12(h), 0);
    // Halter 100.000 + shares 60.000; A counts through its shares only; the shares through Halter.
    EXPECT_DOUBLE_EQ(m_pAlt->m_BVWertInland, 160000);
    EXPECT_DOUBLE_EQ(m_pAlt->m_KapAnteilwert, 0);

    EXPECT_EQ(m_pApp->OnDeleteSt18(0, nullptr), 0);
    auto pruefe = [&](const char* schritt) {
        SCOPED_TRACE(schritt);
        EXPECT_EQ(m_pAlt->m_objSetERBSt18.GetNum(), 0);
        ERBSNKSt12* a2 = Record<ERBSNKSt12>(m_pAlt->m_objSetERBSt12, 1);
        ASSERT_NE(a2, nullptr);
        EXPECT_EQ(a2->m_bIsLinkedToERBSNKSt18, 0);
        EXPECT_EQ(Halter()->m_pobjERBSNKSt12Ex->m_objSetERBSNKSt18KapG.GetNum(), 0);
        // Halter 100.000 without the shares; A 50.000 stands alone.
        EXPECT_DOUBLE_EQ(m_pAlt->m_BVWertInland, 150000);
        EXPECT_DOUBLE_EQ(m_pAlt->m_KapAnteilwert, 0);
        EXPECT_EQ(m_pAlt->m_objSetERBVermoegensgegenstand.GetNum(), m_nGrundItems + 1);
    };
    pruefe("gelöscht");
    Wiedereroeffnen();
    pruefe("gelöscht, wieder geöffnet");
}

// A building's form closes only when it shows that plot's building at that position.
TEST_F(BewertungHooksTest, DeletingABuildingClosesOnlyItsOwnForm) {
    Beginne();
    ERBSNKBBW2* p = NeuesGrundstueck();
    ASSERT_NE(p, nullptr);
    while (p->m_objSetERBSNKGebaeude.GetNum() < 2) {  // a new plot comes with one building
        MapBase* m = nullptr;
        ASSERT_EQ(p->m_objSetERBSNKGebaeude.CreateNewMap(m, true, false), 0);
    }
    Formular form("ERBSNKBBW2aDocument");
    m_pApp->AddDocument(&form);
    m_pApp->m_pAktGebaeudeBBW2 = p;
    m_pApp->m_nAktGebaeude = 1;
    CRuntimeClass kind{"ERBSNKBBW2aDocument"};
    EXPECT_EQ(m_pApp->OnDeleteBBW2a(p, 0, &kind), 0);  // another position
    EXPECT_FALSE(form.m_bGeschlossen);
    EXPECT_EQ(p->m_objSetERBSNKGebaeude.GetNum(), 1);
    m_pApp->m_nAktGebaeude = 0;
    EXPECT_EQ(m_pApp->OnDeleteBBW2a(p, 0, &kind), 0);
    EXPECT_TRUE(form.m_bGeschlossen);
    EXPECT_EQ(p->m_objSetERBSNKGebaeude.GetNum(), 0);
    EXPECT_EQ(m_pApp->OnDeleteBBW2a(p, 0, &kind), 0);  // none left: nothing happens
    EXPECT_DOUBLE_EQ(m_pAlt->m_GVWertInland, 250000);
}

// Deleting a statement: what it held stands alone again, with its item and in its totals.
TEST_F(BewertungHooksTest, DeletingAStatementReleasesWhatItHeld) {
    Beginne();
    ERBSNKBBW2* p = NeuesGrundstueck();
    ERBSNKSt12* b = NeuerBetrieb("B", 30000);
    ASSERT_TRUE(p && b);
    ERBSNKSt12* h = Halter();
    h->m_objSetERBSNKBBW2.Append(p);
    EXPECT_EQ(m_pApp->OnConnectBBW2(p), -1);
    h->m_objSetERBSNKSt12PersG.Append(b);
    b->m_bIsLinkedToERBSNKSt12 = 1;
    EXPECT_EQ(m_pApp->OnConnectSt12(b), -1);
    EXPECT_EQ(m_pApp->OnStoreSt12(h), 0);
    // Halter = 100.000 + 250.000 (plot) + 30.000 (holding B); only Halter counts.
    EXPECT_DOUBLE_EQ(m_pAlt->m_BVWertInland, 380000);
    EXPECT_DOUBLE_EQ(m_pAlt->m_GVWertInland, 0);

    EXPECT_EQ(m_pApp->OnDeleteSt12(0, nullptr), 0);
    auto pruefe = [&](const char* schritt) {
        SCOPED_TRACE(schritt);
        ASSERT_EQ(m_pAlt->m_objSetERBSt12.GetNum(), 1);
        ERBSNKSt12* b2 = Record<ERBSNKSt12>(m_pAlt->m_objSetERBSt12, 0);
        ERBSNKBBW2* p2 = Record<ERBSNKBBW2>(m_pAlt->m_objSetERBBBW2, 0);
        ASSERT_TRUE(b2 && p2);
        EXPECT_EQ(b2->m_Firmenname.Str(), "B");
        EXPECT_EQ(b2->m_bIsLinkedToERBSNKSt12, 0);
        EXPECT_EQ(p2->m_bIsLinkedToERBSNKSt12, 0);
        // B 30.000 alone; the plot 250.000 in the land total.
        EXPECT_DOUBLE_EQ(m_pAlt->m_BVWertInland, 30000);
        EXPECT_DOUBLE_EQ(m_pAlt->m_GVWertInland, 250000);
        // Halter's item went with it; B and the plot keep theirs.
        EXPECT_EQ(m_pAlt->m_objSetERBVermoegensgegenstand.GetNum(), m_nGrundItems + 1);
        EXPECT_EQ(Anteile(0), m_nGrundAnteile + 1);
    };
    pruefe("gelöscht");
    Wiedereroeffnen();
    pruefe("gelöscht, wieder geöffnet");
}

// 2009-law business records on a declaration of 30.06.2012, valued from sales (§ 11 Abs. 2 Satz 2
// BewG, no minimum value from the net assets): X at 400.000 €, its holder H at 600.000 €.
class Betrieb2009Test : public BewertungHooksTest {
protected:
    ERBSNKBV2009* Neu(const char* name, double verkauf) { return NeuerBetrieb2009(name, verkauf); }
    double Wert(ERBSNKBV2009* b) {
        auto item = b->m_odERBVermoegensgegenstand.Fetch();
        return item ? item->m_Wert : -1;
    }
};

TEST_F(Betrieb2009Test, ACircleIsRefusedAndADeletedHolderReleasesItsHolding) {
    Beginne(PtDate(2012, 6, 30));
    ERBSNKBV2009* h = Neu("H", 600000);
    ERBSNKBV2009* x = Neu("X", 400000);
    ASSERT_TRUE(h && x);
    EXPECT_DOUBLE_EQ(m_pAlt->m_BVWertInland, 1000000);  // H and X stand alone

    // Linked as a partnership holding of H's net asset value: X counts through H only.
    h->m_pobjERBSNKSW2009->m_objSetERBSNKBV2009PersG.Append(x);
    x->m_bIsLinkedToERBSNKSW2009 = 1;
    EXPECT_EQ(m_pApp->OnConnectBetriebsvermoegen(x), 0);
    EXPECT_EQ(m_pApp->OnStoreSubstanzwert(h), 0);
    EXPECT_DOUBLE_EQ(m_pAlt->m_BVWertInland, 600000);
    Wiedereroeffnen();
    ASSERT_TRUE(Betrieb(0) && Betrieb(1));
    EXPECT_EQ(Betrieb(1)->m_bIsLinkedToERBSNKSW2009, 1);
    EXPECT_DOUBLE_EQ(m_pAlt->m_BVWertInland, 600000);
    EXPECT_EQ(m_pAlt->m_objSetERBVermoegensgegenstand.GetNum(), m_nGrundItems + 2);  // X keeps its item

    // A circle: H into X's net asset value while X is held by H.
    h = Betrieb(0);
    x = Betrieb(1);
    x->m_pobjERBSNKSW2009->m_objSetERBSNKBV2009KapG.Append(h);
    h->m_bIsLinkedToERBSNKSW2009 = 1;
    EXPECT_EQ(m_pApp->OnConnectBetriebsvermoegen(h), ERBSNKApp::kHookKreis);
    EXPECT_EQ(h->m_bIsLinkedToERBSNKSW2009, 0);
    EXPECT_EQ(x->m_pobjERBSNKSW2009->m_objSetERBSNKBV2009KapG.GetNum(), 0);

    // Deleting H gives X back its standing alone.
    EXPECT_EQ(m_pApp->OnDeleteBetriebsvermoegen(0, nullptr), 0);
    auto pruefe = [&](const char* schritt) {
        SCOPED_TRACE(schritt);
        ASSERT_EQ(m_pAlt->m_objSetERBSNKBV2009.GetNum(), 1);
        ERBSNKBV2009* rest = Betrieb(0);
        ASSERT_NE(rest, nullptr);
        EXPECT_EQ(rest->m_Firmenname.Str(), "X");
        EXPECT_EQ(rest->m_bIsLinkedToERBSNKSW2009, 0);
        EXPECT_DOUBLE_EQ(Wert(rest), 400000);
        EXPECT_DOUBLE_EQ(m_pAlt->m_BVWertInland, 400000);
        EXPECT_EQ(m_pAlt->m_objSetERBVermoegensgegenstand.GetNum(), m_nGrundItems + 1);
        EXPECT_EQ(Anteile(0), m_nGrundAnteile + 1);
    };
    pruefe("Halter gelöscht");
    Wiedereroeffnen();
    pruefe("Halter gelöscht, wieder geöffnet");
}

// A plot held by a 2009 net asset value and by an older statement leaves both when deleted.
TEST_F(Betrieb2009Test, DeletingAPlotLeavesTheNetAssetValue) {
    Beginne();
    ERBSNKBBW2* p = NeuesGrundstueck();
    ERBSNKBV2009* h = Neu("H", 600000);
    ASSERT_TRUE(p && h);
    h->m_pobjERBSNKSW2009->m_objSetERBSNKBBW2SBV.Append(p);
    Halter()->m_objSetERBSNKBBW2.Append(p);
    EXPECT_EQ(m_pApp->OnConnectBBW2(p), -1);
    EXPECT_EQ(m_pApp->OnStoreSubstanzwert(h), 0);
    EXPECT_EQ(m_pApp->OnDeleteBBW2(0, nullptr), 0);
    EXPECT_EQ(h->m_pobjERBSNKSW2009->m_objSetERBSNKBBW2SBV.GetNum(), 0);
    EXPECT_EQ(Halter()->m_objSetERBSNKBBW2.GetNum(), 0);
    Wiedereroeffnen();
    ERBSNKBV2009* h2 = Betrieb(0);
    ASSERT_TRUE(h2 && h2->m_pobjERBSNKSW2009);
    EXPECT_EQ(h2->m_pobjERBSNKSW2009->m_objSetERBSNKBBW2SBV.GetNum(), 0);
    EXPECT_EQ(m_pAlt->m_objSetERBBBW2.GetNum(), 0);
}

// A new 2009 business record is entered under the form version of its declaration and is valued
// by that form's rules. The business: a sole business from sales at 1.000.000 € (the value also
// entered, as the July-2016 form asks), means of payment 500.000 €, debts 100.000 €.
// - no version (older forms): no financial means are computed: 0, base amount 0, 0 count;
// - 2012 form (§ 13b Abs. 2 Satz 2 Nr. 4a ErbStG 2013): means 500.000 − 100.000 = 400.000, base
//   amount 20 % of 1.000.000 = 200.000, counted 400.000 − 200.000 = 200.000;
// - July-2016 form (§ 13b Abs. 4 Nr. 5 ErbStG): the means 500.000 count whole (the debts are set
//   off in the remaining value), no base amount;
// - a record that already carries a version (from its form) keeps it: the 2012 figures although
//   the declaration is of the July-2016 form.
// The item receives 1.000.000 in every case; the version is stored with the record.
struct HookVersionFall {
    const char* name;
    const char* erklaerung;  // the declaration's m_Version
    const char* vorher;      // the record's m_Version before the new hook
    const char* version;     // the record's m_Version afterwards
    double finanzmittel, sockel, finanzmittel2;
};

const HookVersionFall kVersionFaelle[] = {
    {"OhneVersion", "", "", "", 0, 0, 0},
    {"Formular2012", "3.7.91.0", "", "3.7.91.0", 400000, 200000, 200000},
    {"Formular7_2016", "4.0.80.0", "", "4.0.80.0", 500000, 0, 500000},
    {"EigeneVersionBleibt", "4.0.80.0", "3.7.91.0", "3.7.91.0", 400000, 200000, 200000},
};

class Betrieb2009Version : public Betrieb2009Test, public ::testing::WithParamInterface<HookVersionFall> {};

KV_TEST_P(Betrieb2009Version, ANewRecordTakesTheFormVersionOfItsDeclaration) {
    const HookVersionFall& f = GetParam();
    Beginne(PtDate(2016, 8, 31));
    m_pAlt->m_Version = f.erklaerung;
    auto* b = new ERBSNKBV2009(m_pApp->GetProjectBase());
    b->m_Version = f.vorher;
    ASSERT_EQ(m_pApp->OnNewBetriebsvermoegen(b), 0);
    EXPECT_EQ(b->m_Version.Str(), f.version);
    b->m_Firmenname = "V";
    b->m_VerkaufGWGewerbebetrieb = 1000000;
    b->m_AnzusGemeinerWert = 1000000;
    b->m_Zahlungsmittel = 500000;
    b->m_VerwvermSchulden = 100000;
    ASSERT_EQ(m_pApp->OnStoreBetriebsvermoegen(b), 0);
    EXPECT_DOUBLE_EQ(b->m_VerwvermFinanzmittel, f.finanzmittel);
    EXPECT_DOUBLE_EQ(b->m_FinanzmittelSockel, f.sockel);
    EXPECT_DOUBLE_EQ(b->m_VerwvermFinanzmittel2, f.finanzmittel2);
    EXPECT_DOUBLE_EQ(Wert(b), 1000000);
    Wiedereroeffnen();
    ERBSNKBV2009* wieder = Betrieb(0);
    ASSERT_NE(wieder, nullptr);
    EXPECT_EQ(wieder->m_Version.Str(), f.version);
    EXPECT_DOUBLE_EQ(wieder->m_VerwvermFinanzmittel2, f.finanzmittel2);
}

KV_INSTANTIATE_TEST_SUITE_P(Versionen, Betrieb2009Version, kvtest::ValuesIn(kVersionFaelle), FallName());

// A record that cannot be read stops a hook before it changes anything: the hook is run with
// the k-th read from the file failing, for every k, until it runs through.
TEST_F(BewertungHooksTest, AReadFailureChangesNothing) {
    Beginne();
    ERBSNKBBW2* p = NeuesGrundstueck();
    ASSERT_NE(p, nullptr);
    Halter()->m_objSetERBSNKBBW2.Append(p);
    ASSERT_EQ(m_pApp->OnConnectBBW2(p), -1);
    ASSERT_EQ(m_pApp->OnStoreSt12(Halter()), 0);
    ASSERT_EQ(m_pApp->DoProjektSpeichern(true), 0);
    CloseApp();
    CloseDb();
    kvtest::ScopedFaultyStorage faults;
    int fehlgeschlagen = 0;
    for (int k = 0;; ++k) {
        ASSERT_LT(k, 200) << "the hook never ran through";
        SCOPED_TRACE(k);
        faults.Clear();
        OpenDb();
        Oeffne();
        ASSERT_NE(m_pAlt, nullptr);
        const int items = m_pAlt->m_objSetERBVermoegensgegenstand.GetNum();
        faults.Fail(kvtest::StorageOp::kRead, kOdbIoError, k, kvtest::StorageFaults::kAlways);
        const int rc = m_pApp->OnDeleteBBW2(0, nullptr);
        faults.Clear();
        if (rc == 0) {
            // Only reads ahead failed, of objects the hook did not need: it did all of it.
            EXPECT_EQ(m_pAlt->m_objSetERBBBW2.GetNum(), 0);
            EXPECT_EQ(Halter()->m_objSetERBSNKBBW2.GetNum(), 0);
            EXPECT_EQ(m_pAlt->m_objSetERBVermoegensgegenstand.GetNum(), items - 1);
            EXPECT_DOUBLE_EQ(m_pAlt->m_BVWertInland, 100000);
            EXPECT_DOUBLE_EQ(m_pAlt->m_GVWertInland, 0);
            EXPECT_EQ(Anteile(0), m_nGrundAnteile);
            EXPECT_EQ(Anteile(1), m_nGrundAnteile);
            Wiedereroeffnen();
            EXPECT_EQ(m_pAlt->m_objSetERBBBW2.GetNum(), 0);
            EXPECT_DOUBLE_EQ(m_pAlt->m_BVWertInland, 100000);
            EXPECT_EQ(Anteile(0), m_nGrundAnteile);
            break;
        }
        ++fehlgeschlagen;
        EXPECT_EQ(rc, ERBSNKApp::kHookLesefehler);
        EXPECT_NE(m_pApp->GetHookStatus().message.find("konnte nicht gelesen werden"), std::string::npos);
        // Nothing changed: the plot, its item, its holder and the totals are as they were.
        EXPECT_EQ(m_pAlt->m_objSetERBBBW2.GetNum(), 1);
        EXPECT_EQ(m_pAlt->m_objSetERBVermoegensgegenstand.GetNum(), items);
        EXPECT_EQ(Halter()->m_objSetERBSNKBBW2.GetNum(), 1);
        EXPECT_DOUBLE_EQ(m_pAlt->m_BVWertInland, 350000);
        CloseApp();
        CloseDb();
        if (HasFailure()) break;
    }
    EXPECT_GT(fehlgeschlagen, 0);
}

// A holding that cannot be read deep in a chain of holdings. D holds X, X holds Y, Y holds B;
// X and Y are held only (no record of the alternative's own sets), so the hooks' walks of those
// sets never read Y, only the holding searches do. With Y unreadable, storing B cannot find the
// top statement that takes its value (D), and a link of D into B cannot be checked for a circle
// (D → X → Y → B → D): both hooks refuse with nothing changed, where the search used to answer
// "not there" and let both through. Once Y reads again, the same link is found to be a circle.
TEST_F(BewertungHooksTest, AnUnreadableHoldingInAChainIsNoPassForTheSearch) {
    Beginne();
    ERBSNKSt12* b = NeuerBetrieb("B", 30000);
    ERBSNKSt12* d = NeuerBetrieb("D", 20000);
    ASSERT_TRUE(b && d);
    auto gehalten = [&](const char* name) {
        auto* s = new ERBSNKSt12(m_pApp->GetProjectBase());
        s->m_Firmenname = name;
        s->m_bIsLinkedToERBSNKSt12 = 1;
        return s;
    };
    ERBSNKSt12* x = gehalten("X");
    ERBSNKSt12* y = gehalten("Y");
    d->m_objSetERBSNKSt12PersG.Append(x);
    x->m_objSetERBSNKSt12PersG.Append(y);
    y->m_objSetERBSNKSt12PersG.Append(b);
    b->m_bIsLinkedToERBSNKSt12 = 1;
    for (ERBSNKSt12* s : {y, x, b, d}) ASSERT_EQ(s->StoreMap(1, 0), 0);
    ASSERT_EQ(m_pApp->OnStoreSt12(b), 0);  // all readable: D is B's top statement
    const PtOid unlesbar = y->GetObject()->GetOid();
    for (ERBSNKSt12* s : {x, y}) s->Forget();  // stored; the maps made here are the test's own
    ASSERT_EQ(m_pApp->DoProjektSpeichern(true), 0);
    CloseApp();
    CloseDb();

    kvtest::ScopedFaultyStorage faults;
    faults.FailRecord(unlesbar, kOdbIoError);
    OpenDb();
    Oeffne();
    ASSERT_NE(m_pAlt, nullptr);
    b = Record<ERBSNKSt12>(m_pAlt->m_objSetERBSt12, 1);
    d = Record<ERBSNKSt12>(m_pAlt->m_objSetERBSt12, 2);
    ASSERT_TRUE(b && d);
    ASSERT_EQ(b->m_Firmenname.Str(), "B");
    ASSERT_EQ(d->m_Firmenname.Str(), "D");
    const double bvVorher = m_pAlt->m_BVWertInland;
    const double bVorher = b->m_WarenBewG;

    b->m_WarenBewG = 45000;  // typed in the form
    EXPECT_EQ(m_pApp->OnStoreSt12(b), ERBSNKApp::kHookLesefehler);
    EXPECT_NE(m_pApp->GetHookStatus().message.find("konnte nicht gelesen werden; es wurde nichts geändert."), std::string::npos)
        << m_pApp->GetHookStatus().message;
    // It is the search that met Y (the hook's own walks read no record of the chain).
    EXPECT_NE(m_pApp->GetHookStatus().message.find("die Prüfung der Beteiligungen blieb unvollständig"), std::string::npos)
        << m_pApp->GetHookStatus().message;
    EXPECT_DOUBLE_EQ(m_pAlt->m_BVWertInland, bvVorher);
    b->m_WarenBewG = bVorher;  // the form takes its entry back

    b->m_objSetERBSNKSt12PersG.Append(d);  // the form links D into B
    d->m_bIsLinkedToERBSNKSt12 = 1;
    EXPECT_EQ(m_pApp->OnConnectSt12(d), ERBSNKApp::kHookLesefehler);
    EXPECT_NE(m_pApp->GetHookStatus().message.find("ob die Verknüpfung einen Kreis bildet, ist nicht bekannt"), std::string::npos)
        << m_pApp->GetHookStatus().message;
    // Nothing changed by the hook: the link stands as the form made it, for the form to take back.
    EXPECT_EQ(b->m_objSetERBSNKSt12PersG.GetNum(), 1);
    EXPECT_EQ(d->m_bIsLinkedToERBSNKSt12, 1);
    EXPECT_DOUBLE_EQ(m_pAlt->m_BVWertInland, bvVorher);

    faults.Clear();
    EXPECT_EQ(m_pApp->OnConnectSt12(d), ERBSNKApp::kHookKreis);  // D → X → Y → B → D
    EXPECT_EQ(b->m_objSetERBSNKSt12PersG.GetNum(), 0);
    EXPECT_EQ(d->m_bIsLinkedToERBSNKSt12, 0);
    CloseApp();
    CloseDb();
}

// The same for 2009 businesses: Z's net asset value holds X, X's holds Y, Y's holds H; X and Y
// are held only. With Y unreadable, storing H cannot find its top business (Z), and a link of Z
// into H's net asset value cannot be checked for a circle.
TEST_F(Betrieb2009Test, AnUnreadableHoldingInAChainIsNoPassForTheSearch) {
    Beginne(PtDate(2012, 6, 30));
    ERBSNKBV2009* h = Neu("H", 600000);
    ERBSNKBV2009* z = Neu("Z", 400000);
    ASSERT_TRUE(h && z);
    auto gehalten = [&](const char* name) {
        auto* b = new ERBSNKBV2009(m_pApp->GetProjectBase());
        b->m_Firmenname = name;
        b->m_pobjERBSNKSW2009 = new ERBSNKSW2009(m_pApp->GetProjectBase());
        b->m_bIsLinkedToERBSNKSW2009 = 1;
        return b;
    };
    ERBSNKBV2009* x = gehalten("X");
    ERBSNKBV2009* y = gehalten("Y");
    z->m_pobjERBSNKSW2009->m_objSetERBSNKBV2009PersG.Append(x);
    x->m_pobjERBSNKSW2009->m_objSetERBSNKBV2009KapG.Append(y);
    y->m_pobjERBSNKSW2009->m_objSetERBSNKBV2009PersG.Append(h);
    h->m_bIsLinkedToERBSNKSW2009 = 1;
    for (ERBSNKBV2009* b : {y, x, h, z}) ASSERT_EQ(b->StoreMap(1, 0), 0);
    const PtOid unlesbar = y->GetObject()->GetOid();
    for (ERBSNKBV2009* b : {x, y}) b->Forget();  // stored; the maps made here are the test's own
    ASSERT_EQ(m_pApp->DoProjektSpeichern(true), 0);
    CloseApp();
    CloseDb();

    kvtest::ScopedFaultyStorage faults;
    faults.FailRecord(unlesbar, kOdbIoError);
    OpenDb();
    Oeffne();
    ASSERT_NE(m_pAlt, nullptr);
    h = Betrieb(0);
    z = Betrieb(1);
    ASSERT_TRUE(h && z && h->m_pobjERBSNKSW2009 && z->m_pobjERBSNKSW2009);
    const double bvVorher = m_pAlt->m_BVWertInland;

    EXPECT_EQ(m_pApp->OnStoreBetriebsvermoegen(h), ERBSNKApp::kHookLesefehler);
    EXPECT_NE(m_pApp->GetHookStatus().message.find("konnte nicht gelesen werden; es wurde nichts geändert."), std::string::npos)
        << m_pApp->GetHookStatus().message;
    // It is the search that met Y (the hook's own walks read no record of the chain).
    EXPECT_NE(m_pApp->GetHookStatus().message.find("die Prüfung der Beteiligungen blieb unvollständig"), std::string::npos)
        << m_pApp->GetHookStatus().message;
    EXPECT_DOUBLE_EQ(m_pAlt->m_BVWertInland, bvVorher);

    h->m_pobjERBSNKSW2009->m_objSetERBSNKBV2009PersG.Append(z);  // the form links Z into H
    z->m_bIsLinkedToERBSNKSW2009 = 1;
    EXPECT_EQ(m_pApp->OnConnectBetriebsvermoegen(z), ERBSNKApp::kHookLesefehler);
    EXPECT_NE(m_pApp->GetHookStatus().message.find("ob die Verknüpfung einen Kreis bildet, ist nicht bekannt"), std::string::npos)
        << m_pApp->GetHookStatus().message;
    EXPECT_EQ(h->m_pobjERBSNKSW2009->m_objSetERBSNKBV2009PersG.GetNum(), 1);
    EXPECT_EQ(z->m_bIsLinkedToERBSNKSW2009, 1);
    EXPECT_DOUBLE_EQ(m_pAlt->m_BVWertInland, bvVorher);

    faults.Clear();
    EXPECT_EQ(m_pApp->OnConnectBetriebsvermoegen(z), ERBSNKApp::kHookKreis);  // Z → X → Y → H → Z
    EXPECT_EQ(h->m_pobjERBSNKSW2009->m_objSetERBSNKBV2009PersG.GetNum(), 0);
    EXPECT_EQ(z->m_bIsLinkedToERBSNKSW2009, 0);
    CloseApp();
    CloseDb();
}

// Deleting a 2009 business reads first, as every delete hook does: here heir 0's share of
// another item (Halter's) cannot be read, and removing the business's item would have to take
// heir 0's share of it out of that heir's share list. The hook refuses with nothing changed;
// once the share reads again, the business goes with its item and both heirs' shares of it.
TEST_F(Betrieb2009Test, DeletingWithAnUnreadableShareOfTheHeirChangesNothing) {
    Beginne(PtDate(2012, 6, 30));
    ASSERT_NE(Neu("H", 600000), nullptr);
    PtOid fremd = 0;
    {
        auto halterItem = Halter()->m_odERBVermoegensgegenstand.Fetch();
        ASSERT_TRUE(halterItem);
        auto heir = m_pAlt->m_objSetERBErben.Fetch(0);
        heir->m_objSetERBAnteil.ForEach([&](ERBAnteil& a) {
            if (!a.m_pobjERBAnteilEx) return;
            if (auto i = a.m_pobjERBAnteilEx->m_odVermoegensgegenstand.Fetch(); i && erbbew::Gleich(i.get(), halterItem.get()))
                fremd = a.GetObject()->GetOid();
        });
    }
    ASSERT_NE(fremd, 0);
    const int items = m_pAlt->m_objSetERBVermoegensgegenstand.GetNum();
    const int anteile0 = Anteile(0), anteile1 = Anteile(1);
    ASSERT_EQ(m_pApp->DoProjektSpeichern(true), 0);
    CloseApp();
    CloseDb();

    kvtest::ScopedFaultyStorage faults;
    OpenDb();
    Oeffne();
    ASSERT_NE(m_pAlt, nullptr);
    const double bvVorher = m_pAlt->m_BVWertInland;
    faults.FailRecord(fremd, kOdbIoError);
    EXPECT_EQ(m_pApp->OnDeleteBetriebsvermoegen(0, nullptr), ERBSNKApp::kHookLesefehler);
    EXPECT_NE(m_pApp->GetHookStatus().message.find("konnte nicht gelesen werden; es wurde nichts geändert."), std::string::npos)
        << m_pApp->GetHookStatus().message;
    EXPECT_EQ(m_pAlt->m_objSetERBSNKBV2009.GetNum(), 1);
    EXPECT_EQ(m_pAlt->m_objSetERBVermoegensgegenstand.GetNum(), items);
    EXPECT_DOUBLE_EQ(m_pAlt->m_BVWertInland, bvVorher);
    faults.Clear();
    Wiedereroeffnen();
    EXPECT_EQ(m_pAlt->m_objSetERBSNKBV2009.GetNum(), 1);
    EXPECT_EQ(Anteile(0), anteile0);

    EXPECT_EQ(m_pApp->OnDeleteBetriebsvermoegen(0, nullptr), 0);
    Wiedereroeffnen();
    EXPECT_EQ(m_pAlt->m_objSetERBSNKBV2009.GetNum(), 0);
    EXPECT_EQ(m_pAlt->m_objSetERBVermoegensgegenstand.GetNum(), items - 1);
    EXPECT_EQ(Anteile(0), anteile0 - 1);
    EXPECT_EQ(Anteile(1), anteile1 - 1);
    CloseApp();
    CloseDb();
}

// The change of legal status to 1.7.2016 discards the 2009 businesses as their delete does: a
// plot that was linked into a business's net asset value stands alone again with its item, and
// the businesses' items leave the estate (Halter's stays). Plot 1.000.000 €, heirs 1/4 and 3/4,
// death 30.06.2012: Kind Zwei 750.000 − 400.000 (§ 16 Abs. 1 Nr. 2 ErbStG) = 350.000, at 15 %
// (§ 19 Abs. 1) = 52.500 (Halter's 75.000 are relieved by § 13a as in the case above).
TEST_F(Betrieb2009Test, TheLegalStatusChangeReleasesWhatTheBusinessesHeld) {
    Beginne(PtDate(2012, 6, 30));
    ERBSNKBBW2* p = NeuesGrundstueck();
    ASSERT_NE(p, nullptr);
    p->m_GrundstueckswertManuell = 1000000;
    ASSERT_EQ(m_pApp->OnStoreBBW2(p), 0);
    ERBSNKBV2009* h = Neu("H", 600000);
    ASSERT_NE(h, nullptr);
    h->m_pobjERBSNKSW2009->m_objSetERBSNKBBW2.Append(p);
    EXPECT_EQ(m_pApp->OnConnectBBW2(p), -1);
    EXPECT_EQ(m_pApp->OnStoreSubstanzwert(h), 0);
    ASSERT_EQ(p->m_bIsLinkedToERBSNKSt12, 1);

    EXPECT_EQ(LoescheBetriebsvermoegen2009(*m_pApp->GetDialogUmgebung(), m_pAlt), 0);
    Wiedereroeffnen();
    EXPECT_EQ(m_pAlt->m_objSetERBSNKBV2009.GetNum(), 0);
    p = Record<ERBSNKBBW2>(m_pAlt->m_objSetERBBBW2, 0);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->m_bIsLinkedToERBSNKSt12, 0);
    EXPECT_DOUBLE_EQ(m_pAlt->m_GVWertInland, 1000000);
    EXPECT_EQ(Anzahl("Betriebsvermögen"), 1);  // Halter's
    EXPECT_EQ(m_pApp->HandleMainMenu(Client(), nullptr, 44445u), kBefehlAusgefuehrt);
    ASSERT_NE(m_pApp->GetCalcDocument(), nullptr);
    EXPECT_NE(m_pApp->GetCalcDocument()->SheetText(true).find("52.500"), std::string::npos);
    CloseApp();
    CloseDb();
}

// The trace of the deletion names each business by class and number only: its firm name is the
// client's business, and the trace file is readable by its owner only.
TEST_F(Betrieb2009Test, TheDeletionTraceNamesNoBusiness) {
    const std::string trace = m_Dir + "/trace.txt";
    setenv("VARNEL_TRACE", trace.c_str(), 1);
    Beginne(PtDate(2012, 6, 30));
    ERBSNKBV2009* h = Neu("Bäckerei Muster GmbH", 600000);
    ASSERT_NE(h, nullptr);
    const PtOid oid = h->GetObject()->GetOid();
    EXPECT_EQ(LoescheBetriebsvermoegen2009(*m_pApp->GetDialogUmgebung(), m_pAlt), 0);
    unsetenv("VARNEL_TRACE");
    const std::string text = kvtest::LiesDatei(trace);
    EXPECT_EQ(text.find("Muster"), std::string::npos) << text;
    EXPECT_NE(text.find("Delete Betriebsvermögen 'ERBSNKBV2009 " + std::to_string(oid) + "' Fehler: 0"), std::string::npos) << text;
    struct stat sb {};
    ASSERT_EQ(stat(trace.c_str(), &sb), 0);
    EXPECT_EQ(sb.st_mode & 0777, 0600u);
    CloseApp();
    CloseDb();
}

// A new record while a heir cannot be read (a busy file, an I/O error): its item could not be
// divided, and nothing divides it later, so the hook refuses with the reason and makes nothing.
// Once the heir reads again, the record is made and its item divided 1/4 : 3/4.
// Plot of 1.000.000 €: Kind Eins 250.000, Kind Zwei 750.000. Tax of Kind Zwei (Steuerklasse I,
// death 30.06.2012): 750.000 − 400.000 (§ 16 Abs. 1 Nr. 2 ErbStG) = 350.000, at 15 % (§ 19 Abs. 1)
// = 52.500 (her 3/4 of Halter's 100.000 € is relieved in full by § 13a: 75.000 − 85 % = 11.250,
// under the deduction of 150.000 €). 2009 business valued at 400.000 €: 100.000 and 300.000.
struct NeuFall {
    const char* name;
    Art art;
    double wert, erbe1, erbe2;
    const char* steuer;  // the tax line the sheet must show, or none
};
const NeuFall kNeuFaelle[] = {
    {"Grundstueck", Art::Grundstueck, 1000000, 250000, 750000, "52.500"},
    {"Betrieb2009", Art::Betrieb2009, 400000, 100000, 300000, nullptr},
};
class NeuOhneErbenTest : public BewertungHooksTest, public ::testing::WithParamInterface<NeuFall> {
protected:
    // The form's new hook, then the values the user types and the store hook.
    int Neu(Art art, double wert, MapBase*& rec) {
        rec = nullptr;
        if (art == Art::Grundstueck) {
            ERBSNKBBW2* p = nullptr;
            m_Ui.m_ModalResults.push_back(IDOK);
            const int rc = m_pApp->OnNewBBW2(p);
            if (rc != 0) return rc;
            kvtest::Setze(p->m_ArtDesGrundstuecks, 1);
            p->m_Zaehler = p->m_Nenner = 1;
            p->m_GrundstueckswertManuell = wert;
            rec = p;
            return m_pApp->OnStoreBBW2(p);
        }
        auto* b = new ERBSNKBV2009(m_pApp->GetProjectBase());
        const int rc = m_pApp->OnNewBetriebsvermoegen(b);
        if (rc != 0) {
            delete b;
            return rc;
        }
        b->m_Firmenname = "X";
        b->m_ArtDesUnternehmens.Setze(gespeichert::ArtDesUnternehmens::Gewerbebetrieb);
        b->m_ArtDerErmittlung.SetzeGespeichertesWort(1);
        b->m_VerkaufGWGewerbebetrieb = wert;
        b->m_AnzusGemeinerWert = wert;
        b->m_pobjERBSNKSW2009 = new ERBSNKSW2009(m_pApp->GetProjectBase());
        if (const int sw = m_pApp->OnNewSubstanzwert(b->m_pobjERBSNKSW2009); sw != 0) return sw;
        rec = b;
        return m_pApp->OnStoreBetriebsvermoegen(b);
    }
    int Anzahl(Art art) { return art == Art::Grundstueck ? m_pAlt->m_objSetERBBBW2.GetNum() : m_pAlt->m_objSetERBSNKBV2009.GetNum(); }
};

KV_TEST_P(NeuOhneErbenTest, IsRefusedUntilTheItemCanBeDivided) {
    const NeuFall& f = GetParam();
    Beginne(PtDate(2012, 6, 30));
    PtOid erbe = 0;
    {
        auto heir = m_pAlt->m_objSetERBErben.Fetch(1);
        ASSERT_TRUE(heir);
        erbe = heir->GetObject()->GetOid();
    }
    ASSERT_EQ(m_pApp->DoProjektSpeichern(true), 0);
    CloseApp();
    CloseDb();
    kvtest::ScopedFaultyStorage faults;
    OpenDb();
    Oeffne();
    ASSERT_NE(m_pAlt, nullptr);
    const int items = m_pAlt->m_objSetERBVermoegensgegenstand.GetNum();
    faults.FailRecord(erbe, kOdbIoError);
    MapBase* rec = nullptr;
    EXPECT_EQ(Neu(f.art, f.wert, rec), ERBSNKApp::kHookLesefehler);
    EXPECT_NE(m_pApp->GetHookStatus().message.find("Ein Erbe konnte nicht gelesen werden"), std::string::npos)
        << m_pApp->GetHookStatus().message;
    EXPECT_EQ(rec, nullptr);
    EXPECT_EQ(Anzahl(f.art), 0);
    EXPECT_EQ(m_pAlt->m_objSetERBVermoegensgegenstand.GetNum(), items);
    faults.Clear();

    ASSERT_EQ(Neu(f.art, f.wert, rec), 0);
    Wiedereroeffnen();
    ASSERT_EQ(Anzahl(f.art), 1);
    rec = f.art == Art::Grundstueck ? Datensatz(f.art) : Betrieb(0);
    ASSERT_NE(rec, nullptr);
    {
        auto item = Od(f.art, rec).Fetch();
        ASSERT_TRUE(item);
        EXPECT_DOUBLE_EQ(item->m_Wert, f.wert);
        EXPECT_DOUBLE_EQ(Anteil(0, item.get()), f.erbe1);
        EXPECT_DOUBLE_EQ(Anteil(1, item.get()), f.erbe2);
    }
    if (f.steuer) {
        EXPECT_EQ(m_pApp->HandleMainMenu(Client(), nullptr, 44445u), kBefehlAusgefuehrt);
        ASSERT_NE(m_pApp->GetCalcDocument(), nullptr);
        EXPECT_NE(m_pApp->GetCalcDocument()->SheetText(true).find(f.steuer), std::string::npos);
    }
    CloseApp();
    CloseDb();
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, NeuOhneErbenTest, kvtest::ValuesIn(kNeuFaelle), FallName());

}  // namespace
