// Every stored gift of the job's cases computed twice, through kvjob as a separate process and
// through the run the desktop module calls (CPalvornCalcDocument::DoCalc with the gift record
// it holds open): both for the recipient the gift names, with the same sheet and hints, line by
// line. The taxes are worked by hand in the table; the job used to count plots determined
// separately whole and lose the recipient's application for the family home.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ERBSNKAktie.h"
#include "ERBSNKBBW1.h"
#include "ERBSNKBBW2.h"
#include "ERBSNKErwerber.h"
#include "ERBSNKGebaeude.h"
#include "ERBSNKGrundstueck.h"
#include "ERBSNKRaum.h"
#include "ERBVermoegensgegenstand.h"
#include "MandantenSchenkung.h"
#include "PalvornCalcDocument.h"
#include "PalvornDemofall.h"
#include "Programmlauf.h"
#include "SarvikMengen.h"
#include "SchenkStErklAlternative.h"
#include "TempDir.h"
#include "dolmar/Datenbankart.h"
#include "odb/PtBase.h"
#include "tolvane/SteuernStoreList.h"

extern "C" int InitDBDLL();

namespace {

using Aufbau = std::function<void(SchenkStErklAlternative&, MandantenSchenkung&, PtBase&)>;

void Konto(SchenkStErklAlternative& alt, double wert) {
    ERBSNKAktie* k = alt.m_objSetBankguthaben.AddNew();
    k->m_Name = "Girokonto";
    k->m_Wert = wert;
}

// A plot whose value is typed (`wert`), with its estate item and its acquirers: name, first name,
// percent and whether each applied for the family home.
struct Erwerberzeile {
    const char* name;
    const char* vorname;
    double prozent;
    bool beantragt;
};
ERBSNKBBW2* Grundstueck(SchenkStErklAlternative& alt, PtBase& db, double wert, const std::vector<Erwerberzeile>& erwerber) {
    ERBSNKBBW2* p = alt.m_objSetERBSNKBBW2.AddNew();
    p->m_GrundstueckswertManuell = wert;
    p->m_Ort = "Kassel";
    p->m_Strasse = "Lindenweg";
    p->m_Hausnummer = "3";
    auto* item = new ERBVermoegensgegenstand(&db);
    item->m_Bezeichnung = "Grundstück Kassel";
    item->m_Wert = wert;
    p->m_odERBVermoegensgegenstand.SetReference(item);
    EXPECT_EQ(item->StoreMap(1, 0), 0);
    item->Forget();
    if (!p->m_pobjERBSNKBBW1) p->m_pobjERBSNKBBW1 = new ERBSNKBBW1(&db);
    for (const Erwerberzeile& z : erwerber) {
        auto* w = new ERBSNKErwerber(&db);
        w->m_Name = z.name;
        w->m_Vorname = z.vorname;
        w->m_AnteilProzent = z.prozent;
        w->m_P13_1_Beantragt = z.beantragt ? 1 : 0;
        EXPECT_EQ(p->m_pobjERBSNKBBW1->m_objSetERBSNKErwerber.Append(w), 0);
    }
    return p;
}

// The gift of 01.06.2023 from "Beispiel, Vater" to "Beispiel, `vorname`" of relationship `verwandt`.
void Grunddaten(SchenkStErklAlternative& alt, MandantenSchenkung& s, int verwandt, const char* vorname) {
    alt.m_SchenkungsDatum = PtDate(2023, 6, 1);
    alt.m_BetragInEuro = 1;
    alt.m_VerwandVerhaeltnis = verwandt;
    alt.m_nSteuerpflicht = 1;
    alt.m_pobjSchenkSt1->m_SteuerTraeger = 1;
    s.m_SchenkerName = "Beispiel";
    s.m_SchenkerVorname = "Vater";
    s.m_BeschenkterName = "Beispiel";
    s.m_BeschenkterVorname = vorname;
    s.m_Datum = alt.m_SchenkungsDatum;
}

struct Schenkungsfall {
    const char* name;
    Aufbau aufbau;
    double steuer;           // worked by hand, for the recipient the gift names
    const char* fehlt = "";  // the missing entry the result rests on, named in the job's hints
    friend void PrintTo(const Schenkungsfall& f, std::ostream* os) { *os << f.name; }
};

const Schenkungsfall kSchenkungsfaelle[] = {
    // Worked in PalvornDemofall.cpp: 90.000.
    {"Demonstration",
     [](SchenkStErklAlternative& a, MandantenSchenkung& s, PtBase&) { ASSERT_TRUE(palvorncalc::BaueSchenkungsDemo(a, s).ok()); }, 90000},
    // A child: account 500.000 and half of a plot of 200.000 (the brother holds the other half):
    // 600.000 less 400.000 (§ 16 Abs. 1 Nr. 2 ErbStG) = 200.000 at 11 % = 22.000. The whole plot
    // would give 300.000 at 11 % = 33.000.
    {"HalbesGrundstueckFuerDasKind",
     [](SchenkStErklAlternative& a, MandantenSchenkung& s, PtBase& db) {
         Grunddaten(a, s, 1, "Kind");
         Konto(a, 500000);
         Grundstueck(a, db, 200000, {{"Beispiel", "Bruder", 50, false}, {"Beispiel", "Kind", 50, false}});
     },
     22000},
    // The spouse: account 600.000 and the family home of 600.000 he applied for, all 150 m² used
    // by the spouses (§ 13 Abs. 1 Nr. 4a ErbStG): 1.200.000 less 600.000 less 500.000 (§ 16 Abs.
    // 1 Nr. 1) = 100.000 at 11 % = 11.000. Without the application: 700.000 at 19 % = 133.000.
    {"FamilienheimDesEhegatten",
     [](SchenkStErklAlternative& a, MandantenSchenkung& s, PtBase& db) {
         Grunddaten(a, s, 0, "Mutter");
         Konto(a, 600000);
         ERBSNKBBW2* p = Grundstueck(a, db, 600000, {{"Beispiel", "Mutter", 100, true}});
         p->m_bGVFamilienheim = 1;
         p->m_P13cWohnFlaeche = 150;
         p->m_WohnflaecheSelbstGenutzt = 150;
     },
     11000},
    // A child on 01.01.2016: account 400.000 and a house let at 960 a month whose date of
    // readiness for occupation is missing, valued as one past its life (ERBSNKBBW2RecordTest):
    // 178.042; 578.042 less 400.000 = 178.042, rounded down 178.000 at 11 % = 19.580, provisional.
    {"GebaeudeOhneBezugsfertigkeit",
     [](SchenkStErklAlternative& a, MandantenSchenkung& s, PtBase& db) {
         Grunddaten(a, s, 1, "Kind");
         a.m_SchenkungsDatum = s.m_Datum = PtDate(2016, 1, 1);
         Konto(a, 400000);
         ERBSNKBBW2* p = Grundstueck(a, db, 0, {{"Beispiel", "Kind", 100, false}});
         p->m_ArtDesGrundstuecks = 16;
         p->m_ArtDerBewertung = 1;
         p->m_Grundstuecksart = 1;
         ERBSNKGebaeude* g = nullptr;
         ASSERT_EQ(p->m_objSetERBSNKGebaeude.Get(g, 0), 0);
         ASSERT_NE(g, nullptr);
         g->m_ArtDerBebauung = 1;
         g->m_Gebaeudeart = 1;
         // A new building has no flat: the one let is added.
         MapBase* neu = nullptr;
         ASSERT_EQ(g->m_objSetERBSNKRaum.CreateNewMap(neu, true, true), 0);
         ERBSNKRaum* raum = nullptr;
         ASSERT_EQ(g->m_objSetERBSNKRaum.Get(raum, 0), 0);
         raum->m_WohnFlaeche = 120;
         raum->Jahr(1).m_MieteF = 8;
         raum->Jahr(1).m_MieteLEU = 960;
         raum->StoreMap(1, 0);
         g->m_objSetERBSNKRaum.Unget(raum);
         g->StoreMap(1, 0);
         p->m_objSetERBSNKGebaeude.Unget(g);
         auto* land = new ERBSNKGrundstueck(&db);
         land->m_Grundstuecksflaeche = 600;
         land->m_Bodenrichtwert = 150;
         land->StoreMap(1, 0);
         p->m_objSetERBSNKGrundstueck.Append(land);
     },
     19580, "Bezugsfertig am (Gebäude 1)"},
};

class KvjobBeschenkter : public ::testing::TestWithParam<Schenkungsfall> {
protected:
    // The case stored as the job keeps a gift: the declaration and, unless `ohneSchenkung`, the
    // gift that holds it beside it; `eintragAufErklaerung`: the gift's entry names the declaration;
    // `eintragAufAnderen`: it names another record of the forms (a gift that holds nothing).
    void Speichere(const Aufbau& aufbau, bool ohneSchenkung = false, bool eintragAufErklaerung = false, bool eintragAufAnderen = false) {
        InitDBDLL();
        GetGlobalStoreList()->Clear();
        PtBase db;
        ASSERT_TRUE(db.Open(m_Pfad, PtBase::kOpenOrCreate, false, dolmar::kArtErklaerung).ok());
        {
            SchenkStErklAlternative alt(&db);
            MandantenSchenkung schenkung(&db);
            aufbau(alt, schenkung, db);
            if (sarvik::Enthaelt(schenkung.m_objSetAlternativen, alt.GetObject()->GetOid()) == false)
                ASSERT_EQ(sarvik::HaengeObjektAn(schenkung.m_objSetAlternativen, alt.GetObject()), 0);
            ASSERT_EQ(alt.StoreMap(1, 0), 0);
            db.SetNewRoot(dolmar::kWurzelSchenkung, alt.GetObject());
            if (!ohneSchenkung) {
                ASSERT_EQ(schenkung.StoreMap(1, 0), 0);
                MandantenSchenkung anderer(&db);
                ASSERT_EQ(anderer.StoreMap(1, 0), 0);
                db.SetNewRoot(dolmar::kWurzelSchenkungsfall, eintragAufErklaerung ? alt.GetObject()
                                                             : eintragAufAnderen  ? anderer.GetObject()
                                                                                  : schenkung.GetObject());
            }
            ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
        }
        GetGlobalStoreList()->Clear();
        db.Close();
    }
    // The run of the desktop module over the stored gift: sheet, then hints.
    void Desktop(std::string& blatt, std::string& hinweise, double& steuer) {
        PtBase db;
        ASSERT_TRUE(db.Open(m_Pfad, PtBase::kOpenExisting, true).ok());
        {
            auto* obj = dynamic_cast<StSteuerErklaerungsAlternative*>(db.GetRoot(dolmar::kWurzelSchenkung));
            auto* gift = dynamic_cast<StFormularDimension*>(db.GetRoot(dolmar::kWurzelSchenkungsfall));
            ASSERT_NE(obj, nullptr);
            ASSERT_NE(gift, nullptr);
            SchenkStErklAlternative alt(obj);
            MandantenSchenkung schenkung(gift, 1);
            CPalvornCalcDocument doc;
            doc.DoCalc(&alt, &schenkung);
            ASSERT_FALSE(doc.HatLesefehler()) << doc.HinweisText();
            doc.m_listBerechnung.RenderText(true, blatt);
            doc.m_listHinweise.RenderText(true, hinweise);
            steuer = doc.Ergebnis().steuer;
        }
        GetGlobalStoreList()->Clear();
        db.Close();
    }
    static std::string Teil(const std::string& out, const char* von, const char* bis) {
        const size_t a = out.find(von);
        if (a == std::string::npos) return {};
        const size_t b = bis ? out.find(bis, a) : std::string::npos;
        return out.substr(a + std::string(von).size(), b == std::string::npos ? std::string::npos : b - a - std::string(von).size());
    }
    kvtest::TempDir m_Tmp{"kvjob"};
    std::string m_Pfad = m_Tmp.Path() + "/schenkung.kvdb";
};

TEST_P(KvjobBeschenkter, JobUndDesktopRechnenGleichFuerDenBeschenkten) {
    const Schenkungsfall& f = GetParam();
    Speichere(f.aufbau);
    std::string blatt, hinweise;
    double steuer = -1;
    Desktop(blatt, hinweise, steuer);
    EXPECT_DOUBLE_EQ(steuer, f.steuer) << blatt << hinweise;
    const kvtest::Programmlauf l = kvtest::Starte(KVJOB_PROGRAM, {m_Pfad}, m_Tmp.Path(), m_Tmp.Path());
    ASSERT_EQ(l.rc, 0) << l.err;
    EXPECT_NE(l.out.find("Beschenkter \"Beispiel, "), std::string::npos) << l.out;
    // Every line of the sheet and of the hints, figures included, as the desktop shows them.
    EXPECT_EQ(Teil(l.out, "\nBerechnung\n\n", "\nHinweise\n\n"), blatt);
    EXPECT_EQ(Teil(l.out, "\nHinweise\n\n", nullptr), hinweise);
    if (*f.fehlt) {
        EXPECT_NE(hinweise.find(f.fehlt), std::string::npos) << hinweise;
        EXPECT_NE(l.out.find("vorläufig"), std::string::npos) << l.out;
    }
}
INSTANTIATE_TEST_SUITE_P(Faelle, KvjobBeschenkter, ::testing::ValuesIn(kSchenkungsfaelle),
                         [](const auto& i) { return std::string(i.param.name); });

// A file that keeps the declaration without its gift (written before the gift was kept beside
// it) names no recipient: the job says so, computes the plot whole and calls the result
// provisional, never a firm tax for a recipient it does not know.
TEST_F(KvjobBeschenkter, OhneSchenkungFehltDerBeschenkteBenannt) {
    Speichere(kSchenkungsfaelle[1].aufbau, true);
    const kvtest::Programmlauf l = kvtest::Starte(KVJOB_PROGRAM, {m_Pfad}, m_Tmp.Path(), m_Tmp.Path());
    ASSERT_EQ(l.rc, 0) << l.err;
    EXPECT_NE(l.out.find("Fehlende Angabe: Beschenkter"), std::string::npos) << l.out;
    EXPECT_NE(l.out.find("vorläufig"), std::string::npos) << l.out;
}

// The gift's entry names a record of another kind (here the declaration itself): that is no gift
// and no gift missing either. The job says what the entry names and gives no result.
TEST_F(KvjobBeschenkter, EinEintragAufEinenAnderenDatensatzIstKeineSchenkung) {
    Speichere(kSchenkungsfaelle[1].aufbau, false, true);
    PtOid erklaerung = 0;
    {
        PtBase db;
        ASSERT_TRUE(db.Open(m_Pfad, PtBase::kOpenExisting, true).ok());
        PtObject* o = db.GetRoot(dolmar::kWurzelSchenkung);
        ASSERT_NE(o, nullptr);
        erklaerung = o->GetOid();
        ASSERT_EQ(db.GetRoot(dolmar::kWurzelSchenkungsfall), o);
        db.Close();
    }
    const kvtest::Programmlauf l = kvtest::Starte(KVJOB_PROGRAM, {m_Pfad}, m_Tmp.Path(), m_Tmp.Path());
    EXPECT_EQ(l.rc, 2) << l.err;
    EXPECT_NE(l.err.find("Die Erklärung ist nicht vollständig lesbar; es wird kein Ergebnis ausgewiesen: Der Eintrag der Schenkung "
                         "verweist auf Datensatz Nummer " +
                         std::to_string(erklaerung) + ", der keine Schenkung ist."),
              std::string::npos)
        << l.err;
    EXPECT_EQ(l.out.find("Fehlende Angabe: Beschenkter"), std::string::npos) << l.out;
    EXPECT_EQ(l.err.find("Klasse"), std::string::npos) << l.err;
}

// The gift's entry names another record of the kind every record of the forms is, one that lists
// no alternative of this declaration: refused as the declaration is, never computed without its
// parties.
TEST_F(KvjobBeschenkter, EinEintragAufEinenAnderenDatensatzDerFormulareIstKeineSchenkung) {
    Speichere(kSchenkungsfaelle[1].aufbau, false, false, true);
    PtOid anderer = 0;
    {
        PtBase db;
        ASSERT_TRUE(db.Open(m_Pfad, PtBase::kOpenExisting, true).ok());
        PtObject* o = db.GetRoot(dolmar::kWurzelSchenkungsfall);
        ASSERT_NE(o, nullptr);
        anderer = o->GetOid();
        db.Close();
    }
    const kvtest::Programmlauf l = kvtest::Starte(KVJOB_PROGRAM, {m_Pfad}, m_Tmp.Path(), m_Tmp.Path());
    EXPECT_EQ(l.rc, 2) << l.err;
    EXPECT_NE(l.err.find("Die Erklärung ist nicht vollständig lesbar; es wird kein Ergebnis ausgewiesen: Der Eintrag der Schenkung "
                         "verweist auf Datensatz Nummer " +
                         std::to_string(anderer) + ", der keine Schenkung dieser Erklärung ist."),
              std::string::npos)
        << l.err;
    EXPECT_EQ(l.out.find("Zu entrichtende Schenkungsteuer"), std::string::npos) << l.out;
}

}  // namespace
