// The checks of a gift's input before the first sheet line: each case changes the stored
// demonstration gift and names the hints it must give, in the order of the hint list (the date and
// the relationship first, then the claims, the benefits, the business annexes, the plots and the
// farms), and the hints it must not give.
#include <gtest/gtest.h>

#include <functional>

#include "ERBSNKBBW2.h"
#include "ERBSNKBBW20.h"
#include "ERBSNKBV2009.h"
#include "ERBSNKGebaeude.h"
#include "ERBSNKSt12.h"
#include "ERBSNKWkBezuege.h"
#include "ERBSNKWkBezuegePerson.h"
#include "GespeichertesWort.h"
#include "PalvornCalcDocument.h"
#include "PalvornDemofall.h"
#include "SchenkStErklAlternative.h"
#include "Tabellentest.h"
#include "TempDir.h"
#include "odb/PtBase.h"
#include "tolvane/SteuernStoreList.h"

namespace {

struct Eingabefall {
    const char* name;
    std::function<void(SchenkStErklAlternative&)> aendern;
    std::vector<std::string> erwartet;  // in this order in the hint list
    std::vector<std::string> nicht;     // nowhere in the hint list
    bool ergebnis = true;               // the run still presents a result
    friend void PrintTo(const Eingabefall& f, std::ostream* os) { *os << f.name; }
};

ERBSNKBBW2* Grundstueck(SchenkStErklAlternative& a) {
    ERBSNKBBW2* p = a.m_objSetERBSNKBBW2.AddNew();
    p->m_Ort = "Köln";
    p->m_Strasse = "Ringstraße";
    return p;
}

// A burden of use on the donor's behalf with deferral (§ 25 ErbStG a.F.): the donor holds it.
ERBSNKWkBezuege* NutzungsauflageFuerDenSchenker(SchenkStErklAlternative& a) {
    ERBSNKWkBezuege* w = a.m_objSetNutzAuflagen.AddNew();
    w->m_Bezeichnung = "Wohnrecht des Vaters";
    kvtest::Setze(w->m_bStundung, 1);
    ERBSNKWkBezuegePerson* p = w->m_objSetERBSNKWkBezuegePerson.AddNew();
    p->m_Name = "Vater";
    p->m_nRolle = 1;
    return w;
}

const std::string kOhneDatum = "Es wurde kein Zeitpunkt der Zuwendung eingegeben!";
// In the user's words (it once read "Mit dem Programmstand besteht noch keine Abprüfung der Lohnsummenfrist.").
const std::string kLohnsumme = "Die Lohnsummenregelung des § 13a ErbStG wird nicht geprüft; bitte prüfen Sie die Mindestlohnsumme selbst.";
const std::string kLaendererlass = "Die Berechnung erfolgt auf Grundlage des koordinierten Ländererlasses vom 22. Juni 2017.";

const Eingabefall kPruefFaelle[] = {
    {"OhneDatumVorDenForderungen",
     [](SchenkStErklAlternative& a) {
         a.m_SchenkungsDatum = PtDate();
         ERBSNKKapFord* k = a.m_objSetKapForderungen.AddNew();
         k->m_Bezeichnung = "Darlehen an den Sohn";
         k->m_WertManuell = 12345;
     },
     {kOhneDatum, "Selbst ermittelter Gegenwartswert - Darlehen an den Sohn: 12.345 Euro"},
     {}},
    {"RenteSelbstErmittelt",
     [](SchenkStErklAlternative& a) {
         ERBSNKWkBezuege* w = a.m_objSetWkBezuege.AddNew();
         w->m_Bezeichnung = "Leibrente";
         w->m_KapitalwertManuell = 5000;
     },
     {"Selbst ermittelter Kapitalwert/Nennwert - Leibrente: 5.000 Euro"},
     {"konnte nicht ermittelt werden"}},
    {"RenteOhneVervielfaeltiger",
     [](SchenkStErklAlternative& a) { a.m_objSetWkBezuege.AddNew()->m_Bezeichnung = "Leibrente"; },
     {"Der Kapitalwert des sonstigen Verbindlichkeite konnte nicht ermittelt werden. Bitte vervollständigen Sie Ihre Angaben."},
     {}},
    {"GrundstueckSelbstErmitteltMitEinlageblatt",
     [](SchenkStErklAlternative& a) {
         ERBSNKBBW2* p = Grundstueck(a);
         p->m_GrundstueckswertManuell = 250000;
         p->m_objSetERBSNKGebaeude.AddNew();
         p->m_objSetERBSNKGebaeude.AddNew();
     },
     {"Selbst ermittelter Grundstückswert - Köln Ringstraße: 250.000 Euro",
      "Grundstück Köln Ringstraße: Zur Anlage Grundstückswert ist ein Einlageblatt angelegt."},
     {}},
    // The end of a heritable building right is asked in line 93 of the 2009 forms, line 89 before.
    {"ErbbaurechtOhneEnde2015",
     [](SchenkStErklAlternative& a) {
         ERBSNKBBW2* p = Grundstueck(a);
         kvtest::Setze(p->m_ArtDesGrundstuecks, 4096);
         kvtest::Setze(p->m_SonstigeAngaben, 4096);
     },
     {"Endzeitpunkt des Erbbaurechts (Zeile 93)"},
     {"(Zeile 89)"}},
    {"ErbbaurechtOhneEnde2008",
     [](SchenkStErklAlternative& a) {
         a.m_SchenkungsDatum = PtDate(2008, 6, 1);
         ERBSNKBBW2* p = Grundstueck(a);
         kvtest::Setze(p->m_ArtDesGrundstuecks, 4096);
         kvtest::Setze(p->m_SonstigeAngaben, 4096);
     },
     {"Endzeitpunkt des Erbbaurechts (Zeile 89)"},
     {"(Zeile 93)"}},
    {"LaFoAltGewerblicheTierhaltung",
     [](SchenkStErklAlternative& a) {
         a.m_SchenkungsDatum = PtDate(2008, 6, 1);
         ERBSNKBBW20* f = a.m_objSetERBSNKBBW20.AddNew();
         kvtest::Setze(f->m_GewerbTierhaltung, 1);
     },
     {"Sie haben angegeben, dass gewerbliche Tierhaltung vorliegt."},
     {}},
    // A business annex of the 2009 law: the payroll condition is not checked; on the forms of
    // July 2016 the hint on the amended law follows the claims and benefits. No date gets the
    // hints that the computation rests on the decree of 22.06.2017, that guidelines still to come
    // will be worked in and that the forms are in another module: none of it is true of the
    // program, which holds the ErbStR 2019.
    {"Betriebsvermoegen2009",
     [](SchenkStErklAlternative& a) {
         a.m_objSetERBSNKBV2009.AddNew()->m_Firmenname = "Muster GmbH";
         a.m_objSetWkBezuege.AddNew()->m_Bezeichnung = "Leibrente";
     },
     {kLohnsumme, "konnte nicht ermittelt werden"},
     {kLaendererlass}},
    {"Betriebsvermoegen2009Formulare2016",
     [](SchenkStErklAlternative& a) {
         a.m_SchenkungsDatum = PtDate(2018, 4, 3);
         a.m_Version = "4.0.80.0";
         a.m_objSetERBSNKBV2009.AddNew()->m_Firmenname = "Muster GmbH";
         a.m_objSetWkBezuege.AddNew()->m_Bezeichnung = "Leibrente";
     },
     {kLohnsumme, "konnte nicht ermittelt werden", "Die Änderungen im Rahmen des"},
     {kLaendererlass, "Etwaige Anpassungen", "neuen Steuermodul"}},
    {"Betriebsvermoegen2009Formulare2016Schenkung2025",
     [](SchenkStErklAlternative& a) {
         a.m_SchenkungsDatum = PtDate(2025, 2, 14);
         a.m_Version = "4.0.80.0";
         a.m_objSetERBSNKBV2009.AddNew()->m_Firmenname = "Muster GmbH";
     },
     {kLohnsumme, "Die Änderungen im Rahmen des"},
     {kLaendererlass, "noch zu veröffentlichenden", "neuen Steuermodul"}},
    {"Betriebsvermoegen2009Formulare2016Ab1_9_2019",
     [](SchenkStErklAlternative& a) {
         a.m_SchenkungsDatum = PtDate(2019, 9, 1);
         a.m_Version = "4.0.80.0";
         a.m_objSetERBSNKBV2009.AddNew()->m_Firmenname = "Muster GmbH";
     },
     {kLohnsumme, "Die Änderungen im Rahmen des"},
     {kLaendererlass, "noch zu veröffentlichenden", "neuen Steuermodul"}},
    {"Betriebsvermoegen2009Formulare2016Bis31_8_2019",
     [](SchenkStErklAlternative& a) {
         a.m_SchenkungsDatum = PtDate(2019, 8, 31);
         a.m_Version = "4.0.80.0";
         a.m_objSetERBSNKBV2009.AddNew()->m_Firmenname = "Muster GmbH";
     },
     {kLohnsumme, "Die Änderungen im Rahmen des"},
     {kLaendererlass, "noch zu veröffentlichenden", "neuen Steuermodul"}},
    // A corporation share without minimum holding or pooling is never favoured (§ 13b Abs. 1
    // Nr. 3 ErbStG); its statement says why, also without a gift item of its own.
    {"KapitalgesellschaftOhneMindestbeteiligung",
     [](SchenkStErklAlternative& a) {
         ERBSNKBV2009* b = a.m_objSetERBSNKBV2009.AddNew();
         b->m_Firmenname = "Muster GmbH";
         b->m_ArtDesUnternehmens.Setze(gespeichert::ArtDesUnternehmens::Kapitalgesellschaft);
     },
     {kLohnsumme, "Anlage Betriebsvermögen - Muster GmbH:",
      "Es kann keine Verschonung gewährt werden, da weder die Mindestbeteiligung gegeben noch die Voraussetzung für eine "
      "Poolvereinbarung erfüllt sind."},
     {}},
    // The older law's statement names its missing closing date and profit-split key.
    {"BetriebAltOhneAbschlusszeitpunkt",
     [](SchenkStErklAlternative& a) {
         a.m_SchenkungsDatum = PtDate(2008, 6, 1);
         a.m_objSetERBSNKSt12.AddNew()->m_Firmenname = "Alt OHG";
     },
     {"Anlage Betriebsvermögen - Alt OHG: Es wurde kein Abschlusszeitpunkt eingetragen."},
     {kLohnsumme}},
    // Without a relationship the run presents no result, but the input is still checked.
    // § 25 ErbStG a.F.: a fixed-term burden for the donor has its one multiplier; its value was
    // found, so no hint says it was not (a burden on two lives needs both persons' multipliers).
    {"NutzungsauflageBefristetMitWert",
     [](SchenkStErklAlternative& a) {
         a.m_SchenkungsDatum = PtDate(2008, 6, 1);
         ERBSNKWkBezuege* w = NutzungsauflageFuerDenSchenker(a);
         w->m_wLaufzeit.Setze(ERBSNKWkBezuege::kBefristet);
         w->m_HoeheDerRate = 1000;
         w->m_nAnzahlRaten = 12;
         w->m_NaechsteRate = PtDate(2008, 7, 1);
         w->m_LetzteRate = PtDate(2018, 6, 1);
     },
     {},
     {"Kapitalwert der Nutzungsauflage konnte nicht ermittelt werden"}},
    {"NutzungsauflageBefristetOhneLaufzeit",
     [](SchenkStErklAlternative& a) {
         a.m_SchenkungsDatum = PtDate(2008, 6, 1);
         ERBSNKWkBezuege* w = NutzungsauflageFuerDenSchenker(a);
         w->m_wLaufzeit.Setze(ERBSNKWkBezuege::kBefristet);
         w->m_HoeheDerRate = 1000;
         w->m_nAnzahlRaten = 12;
     },
     {"Der Kapitalwert der Nutzungsauflage konnte nicht ermittelt werden. Bitte vervollständigen Sie Ihre Angaben."},
     {}},
    // A gift after the law held here: provisional, and a hint says why.
    {"NachDemRechtsstandMitGrund",
     [](SchenkStErklAlternative& a) { a.m_SchenkungsDatum = PtDate(2027, 3, 1); },
     {"Besteuerungszeitpunkt 01.03.2027 liegt nach dem 31.12.2026",
      "Vorläufige Berechnung: das Ergebnis beruht auf einem Besteuerungszeitpunkt nach dem hinterlegten Rechtsstand (siehe Hinweise)"},
     {"fehlenden Rechtsstand"}},
    // § 16 Abs. 2 ErbStG 2017: the part of earlier gifts not subject to limited liability cannot be
    // entered; where earlier gifts exist the sheet says so.
    {"BeschraenktMitVorschenkung",
     [](SchenkStErklAlternative& a) {
         a.m_SchenkungsDatum = PtDate(2019, 6, 1);
         kvtest::Setze(a.m_nSteuerpflicht, 2);
     },
     {"Bei beschränkter Steuerpflicht kann der nicht der beschränkten Steuerpflicht unterliegende Teil früherer Erwerbe nicht erfasst "
      "werden; die Minderung des Freibetrags nach § 16 Abs. 2 ErbStG berücksichtigt ihn daher nicht. Bitte prüfen Sie den "
      "Freibetrag."},
     {}},
    {"BeschraenktBis2017OhneDiesenHinweis",
     [](SchenkStErklAlternative& a) { kvtest::Setze(a.m_nSteuerpflicht, 2); },
     {},
     {"Teil früherer Erwerbe nicht erfasst"}},
    // A claim repaid in instalments whose terms hold a rate of their own (named; the claim's rate is
    // valued) and a residual value the valuation does not take (named; the result provisional).
    {"RatenangabenNebenDerBewertung",
     [](SchenkStErklAlternative& a) {
         a.m_SchenkungsDatum = PtDate(2023, 6, 30);
         ERBSNKKapFord* k = a.m_objSetKapForderungen.AddNew();
         k->m_Bezeichnung = "Darlehen an den Sohn";
         kvtest::Setze(k->m_bTilgungsart, 0);
         k->m_Nennbetrag = 24000;
         k->m_objERBSNKKapWAng.m_nAnzahlRaten = 12;
         k->m_objERBSNKKapWAng.m_HoeheDerRate = 1000;
         k->m_objERBSNKKapWAng.m_NaechsteRate = PtDate(2023, 7, 1);
         k->m_objERBSNKKapWAng.m_LetzteRate = PtDate(2025, 6, 1);
         k->m_objERBSNKKapWAng.m_Tilgungszins = 2;
         k->m_objERBSNKKapWAng.m_Restwert = 5000;
     },
     {"'Darlehen an den Sohn': Der Zinssatz der Angaben zur Tilgung in Raten (2,00 %) weicht vom Zinssatz der Forderung oder Schuld "
      "(0,00 %) ab.",
      "'Darlehen an den Sohn': Der Restwert der Angaben zur Tilgung in Raten (5.000 Euro) geht in die Bewertung in Raten nicht ein; der "
      "Wert ist vorläufig.",
      "Vorläufige Berechnung"},
     {}},
    {"OhneVerwandtschaftTrotzdemGeprueft",
     [](SchenkStErklAlternative& a) {
         a.m_VerwandVerhaeltnis = -1;
         ERBSNKKapFord* k = a.m_objSetKapForderungen.AddNew();
         k->m_Bezeichnung = "Darlehen";
         k->m_WertManuell = 1000;
     },
     {"kein Verwandschaftsverhältnis", "Selbst ermittelter Gegenwartswert - Darlehen: 1.000 Euro"},
     {},
     false},
};

class PalvornEingabepruefung : public ::testing::TestWithParam<Eingabefall> {
protected:
    void SetUp() override {
        GetGlobalStoreList()->Clear();
        ASSERT_TRUE(m_Db.Open(m_Dir.Path() + "/schenkung.kvdb").ok());
    }
    void TearDown() override {
        GetGlobalStoreList()->Clear();
        m_Db.Close();
    }
    kvtest::TempDir m_Dir{"kvtest"};
    PtBase m_Db;
};

KV_TEST_P(PalvornEingabepruefung, HinweiseInIhrerReihenfolge) {
    const Eingabefall& f = GetParam();
    PtOid oid = 0;
    {
        SchenkStErklAlternative alt(&m_Db);
        ASSERT_TRUE(palvorncalc::BaueSchenkungsDemo(alt).ok());
        f.aendern(alt);
        ASSERT_EQ(alt.StoreMap(1, 0), 0);
        m_Db.SetRoot("alternative", alt.GetObject());
        ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
        oid = alt.GetObject()->GetOid();
    }
    GetGlobalStoreList()->Clear();
    m_Db.Close();
    ASSERT_TRUE(m_Db.Open(m_Dir.Path() + "/schenkung.kvdb", PtBase::kOpenExisting).ok());
    SchenkStErklAlternative alt(dynamic_cast<StSteuerErklaerungsAlternative*>(m_Db.Get(oid)));
    CPalvornCalcDocument doc;
    doc.DoCalc(&alt);
    // The hint list wraps long hints; the test reads them as one line each.
    std::string hinweise = doc.HinweisText();
    for (size_t p = hinweise.find("\n  "); p != std::string::npos; p = hinweise.find("\n  ", p)) hinweise.replace(p, 3, " ");
    EXPECT_FALSE(doc.HatLesefehler()) << hinweise;
    size_t ab = 0;
    for (const std::string& h : f.erwartet) {
        const size_t pos = hinweise.find(h, ab);
        ASSERT_NE(pos, std::string::npos) << "\"" << h << "\" (in order) missing in:\n" << hinweise;
        ab = pos + h.size();
    }
    for (const std::string& h : f.nicht) EXPECT_EQ(hinweise.find(h), std::string::npos) << h << " in:\n" << hinweise;
    EXPECT_EQ(!doc.SheetText(true).empty(), f.ergebnis) << doc.SheetText(true);
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, PalvornEingabepruefung, kvtest::ValuesIn(kPruefFaelle),
                            [](const auto& i) { return std::string(i.param.name); });

}  // namespace
