// Limited tax liability (§ 2 Abs. 1 Nr. 3 ErbStG): the hints that name the counted items that are
// or may be no domestic property (§ 121 BewG) and the debts not tied to a counted asset that can
// be (§ 10 Abs. 6 Satz 2 ErbStG). One declaration with an item of every kind; the hints expected
// follow from § 121 BewG item by item (the reason stands beside each).
#include "CalcTestSupport.h"
#include "ERBAnteilEx.h"
#include "ERBSNKAktie.h"
#include "ERBSNKBBW2.h"
#include "ERBSNKKapFord.h"
#include "ERBSNKWkBezuege.h"
#include "Faelle.h"
#include "GespeichertesWort.h"
#include "Tabellentest.h"

namespace {

template <class Rec, class SetT>
Rec* NeuerInlandsSatz(SetT& set) {
    MapBase* m = nullptr;
    EXPECT_EQ(set.CreateNewMap(m, true, false), 0);
    return static_cast<Rec*>(m);
}

const char* const kPraefixe[] = {"Beschränkte Steuerpflicht (§ 2", "Bei erweitert beschränkter", "Kein Inlandsvermögen",
                                 "Inlandsvermögen prüfen",         "Schuld ohne Zusammenhang",   "Zusammenhang mit Inlandsvermögen prüfen"};

const char* const kEinleitung =
    "Beschränkte Steuerpflicht (§ 2 Abs. 1 Nr. 3 ErbStG): Besteuert wird nur das Inlandsvermögen (§ 121 BewG); abzugsfähig sind "
    "nur die damit in wirtschaftlichem Zusammenhang stehenden Schulden (§ 10 Abs. 6 Satz 2 ErbStG). Die folgenden Posten sind in "
    "der Berechnung enthalten. Bitte prüfen Sie die Eingaben.";
const char* const kErweitert =
    "Bei erweitert beschränkter Steuerpflicht (§ 4 AStG) kann auch Vermögen steuerpflichtig sein, das nicht zum Inlandsvermögen "
    "gehört.";

// In the order of the sheet. Not named: the plot in Köln (§ 121 Nr. 2, may be domestic), the
// 10 % holding (Nr. 4, may be domestic), the burdens on the plot in Köln (tied to it), and the
// holding of 30 % given away by a contract in favour of a third person (not counted).
const std::vector<std::string> kInlandsPosten = {
    // § 121 Nr. 2: only domestic land; the annex places it in a third country.
    "Kein Inlandsvermögen (§ 121 BewG) - Grundstück in einem Drittstaat: Ferienhaus Florida",
    // Nr. 4: no quota entered, the data cannot tell.
    "Inlandsvermögen prüfen (§ 121 BewG) - Wertpapiere/Anteile, Beteiligungsquote nicht angegeben (Nr. 4: mindestens 10 % an "
    "einer inländischen Kapitalgesellschaft): Aktiendepot",
    // Nr. 4: 5 % alone, but holdings of related persons count with it.
    "Inlandsvermögen prüfen (§ 121 BewG) - Wertpapiere/Anteile, Beteiligung unter 10 % (Nr. 4: Anteile nahestehender Personen "
    "zählen mit): Handels-GmbH 5 %",
    // Claims on a bank, a building society, the tax office and an insurer: none of Nr. 1-9.
    "Kein Inlandsvermögen (§ 121 BewG) - Bankguthaben: Girokonto",
    "Kein Inlandsvermögen (§ 121 BewG) - Bausparguthaben: Bausparvertrag",
    "Kein Inlandsvermögen (§ 121 BewG) - Steuererstattungsanspruch: Erstattung Einkommensteuer",
    // Nr. 7 / 8: whether a claim is secured on domestic land is not recorded.
    "Inlandsvermögen prüfen (§ 121 BewG) - Kapitalforderung (Nr. 7: durch inländischen Grundbesitz oder ein inländisches Schiff "
    "gesichert): Darlehen an Nachbarn",
    "Inlandsvermögen prüfen (§ 121 BewG) - sonstige Forderung (Nr. 7 und 8): Mietkaution",
    "Inlandsvermögen prüfen (§ 121 BewG) - Zinsanspruch (Nr. 7): Zinsen Sparbrief",
    "Kein Inlandsvermögen (§ 121 BewG) - Anspruch aus Versicherung: Lebensversicherung",
    // Nr. 7 / 9: a benefit can be secured on land or be a right of use.
    "Inlandsvermögen prüfen (§ 121 BewG) - wiederkehrende Bezüge (Nr. 7 und 9): Leibrente",
    // Cash and chattels: none of Nr. 1-9.
    "Kein Inlandsvermögen (§ 121 BewG) - Zahlungsmittel: Bargeld",
    "Kein Inlandsvermögen (§ 121 BewG) - Edelmetalle: Goldmünzen",
    "Kein Inlandsvermögen (§ 121 BewG) - Hausrat: Hausrat",
    "Kein Inlandsvermögen (§ 121 BewG) - andere bewegliche körperliche Gegenstände: Schmuck",
    // Nr. 5, 7-9: a registered right or a right of use can be domestic.
    "Inlandsvermögen prüfen (§ 121 BewG) - sonstige Rechte (Nr. 5, 7 bis 9): Urheberrechte",
    // § 10 Abs. 6 Satz 2: a loan of the estate in general names no asset; it may be the mortgage
    // on the house in Köln, so the tie is to be checked.
    "Zusammenhang mit Inlandsvermögen prüfen (§ 10 Abs. 6 Satz 2 ErbStG) - Darlehensschuld (Erbfall allgemein, keinem "
    "Vermögensgegenstand zugeordnet): Privatkredit",
    // A tax debt has no recorded connection.
    "Zusammenhang mit Inlandsvermögen prüfen (§ 10 Abs. 6 Satz 2 ErbStG) - Steuerschuld (kein Zusammenhang erfasst): "
    "Einkommensteuer",
    // It burdens the jewellery, which is no domestic property.
    "Schuld ohne Zusammenhang mit angesetztem Inlandsvermögen (§ 10 Abs. 6 Satz 2 ErbStG) - sonstige Verbindlichkeit (belastet: "
    "Schmuck, kein Inlandsvermögen): Verwahrung Schmuck",
    // What the acquirer bears by himself: a debt of the estate in general (no asset named, to be
    // checked), and estate costs, which are tied to no single asset. The legacy on the plot in
    // Köln is tied to it.
    "Zusammenhang mit Inlandsvermögen prüfen (§ 10 Abs. 6 Satz 2 ErbStG) - vom Erwerber getragene Schuld (Erbfall allgemein, "
    "keinem Vermögensgegenstand zugeordnet): Darlehen des Erben",
    "Schuld ohne Zusammenhang mit angesetztem Inlandsvermögen (§ 10 Abs. 6 Satz 2 ErbStG) - Erbfallkosten (§ 10 Abs. 5 Nr. 3 "
    "ErbStG): Grabpflege",
};

struct PflichtFall {
    const char* name;
    int steuerpflicht;  // the declaration's choice: 1 unlimited, 2 limited, 4 extended limited
    int beschraenkt;    // the acquirer's record: 0 after an application under § 2 Abs. 3
    bool hinweise;      // the hints of limited liability
};

class InlandsBasis : public CalcTest {
protected:
    // A plot valued by hand, placed by its annex (1 domestic or EU/EEA, 2 third country).
    ERBSNKBBW2* Grundstueck(const char* name, double wert, int lage) {
        auto* p = NeuerInlandsSatz<ERBSNKBBW2>(Alt().m_objSetERBBBW2);
        p->m_GrundstueckswertManuell = wert;
        kvtest::Setze(p->m_LageDesGrundstuecks, lage);
        p->m_odERBVermoegensgegenstand.SetReference(quemcalc::NeuerGegenstand(Alt(), name, wert));
        return p;
    }
    // A claim or debt at its value by hand; with an estate item unless the acquirer bears it.
    void Kapitalforderung(ERBSNKKapFordSet& set, const char* name, double wert, int zusammenhang, bool item = true) {
        auto* k = NeuerInlandsSatz<ERBSNKKapFord>(set);
        k->m_Bezeichnung = name;
        kvtest::Setze(k->m_bTilgungsart, 1);
        k->m_WertManuell = wert;
        k->m_Wert = wert;
        k->m_nSchuldenzusammenhang = zusammenhang;
        if (item) k->m_odERBVermoegensgegenstand.SetReference(quemcalc::NeuerGegenstand(Alt(), name, wert));
    }
    void Bezug(ERBSNKWkBezuegeSet& set, const char* name, double wert, const char* belastet, bool item = true) {
        auto* w = NeuerInlandsSatz<ERBSNKWkBezuege>(set);
        w->m_Bezeichnung = name;
        w->m_WGBezeichnung = belastet;
        w->m_wLaufzeit.Setze(ERBSNKWkBezuege::kImmerwaehrend);
        w->m_KapitalwertManuell = wert;
        w->m_Kapitalwert = wert;
        if (item) w->m_odERBVermoegensgegenstand.SetReference(quemcalc::NeuerGegenstand(Alt(), name, wert));
    }
    void BaueNachlass() {
        Grundstueck("Wohnhaus Köln", 250000, 1);
        Grundstueck("Ferienhaus Florida", 180000, 2);
        quemcalc::NeueZeile(Alt(), Alt().m_objSetERBAktien, "Aktiendepot", 40000);
        quemcalc::NeueZeile(Alt(), Alt().m_objSetERBAktien, "Handels-GmbH 5 %", 20000, 5);
        quemcalc::NeueZeile(Alt(), Alt().m_objSetERBAktien, "Bau-GmbH 10 %", 60000, 10);
        quemcalc::NeueZeile(Alt(), Alt().m_objSetERBAktien, "Verlag-GmbH 30 %", 90000, 30)->m_bVertragZugDritter = 1;
        quemcalc::NeueZeile(Alt(), Alt().m_objSetERBBankguthaben, "Girokonto", 12000);
        quemcalc::NeueZeile(Alt(), Alt().m_objSetERBBausparguthaben, "Bausparvertrag", 8000);
        quemcalc::NeueZeile(Alt(), Alt().m_objSetERBSteuererstattung, "Erstattung Einkommensteuer", 1500);
        Kapitalforderung(Alt().m_objSetERBKapFord, "Darlehen an Nachbarn", 10000, 0);
        quemcalc::NeueZeile(Alt(), Alt().m_objSetERBSonstFord, "Mietkaution", 2000);
        quemcalc::NeueZeile(Alt(), Alt().m_objSetERBZinsen, "Zinsen Sparbrief", 300);
        quemcalc::NeueZeile(Alt(), Alt().m_objSetERBVersicherungen, "Lebensversicherung", 30000);
        Bezug(Alt().m_objSetERBWkBezuege, "Leibrente", 25000, "");
        quemcalc::NeuesSt1Item(Alt(), St1().m_odZahlungsmittel, "Bargeld", 3000);
        quemcalc::NeuesSt1Item(Alt(), St1().m_odEdelmetalle, "Goldmünzen", 7000);
        quemcalc::NeuesSt1Item(Alt(), St1().m_odHausrat, "Hausrat", 20000);
        quemcalc::NeuesSt1Item(Alt(), St1().m_odAndereGegenstaende, "Schmuck", 9000);
        quemcalc::NeuesSt1Item(Alt(), St1().m_odSonstigeRechte, "Urheberrechte", 5000);
        Kapitalforderung(Alt().m_objSetERBDarlehen, "Privatkredit", 15000, 0);
        quemcalc::NeueZeile(Alt(), Alt().m_objSetERBSteuerschulden, "Einkommensteuer", 4000);
        Bezug(Alt().m_objSetERBSonstVerb, "Nießbrauchslast Wohnhaus", 30000, "Wohnhaus Köln");
        Bezug(Alt().m_objSetERBSonstVerb, "Verwahrung Schmuck", 500, " Schmuck ");
    }
    void BaueEigeneLasten(ERBErben& e) {
        Kapitalforderung(e.m_objSetERBSchulden, "Darlehen des Erben", 6000, 0, false);
        auto* kosten = NeuerInlandsSatz<ERBSNKAktie>(e.m_objSetERBErbfallkosten);
        kosten->m_Name = "Grabpflege";
        kosten->m_Wert = 2500;
        Bezug(e.m_objSetERBErwerberWkBezuege, "Wohnrecht Köln", 20000, "Wohnhaus Köln", false);
    }
    // The hints of limited liability, in their order.
    std::vector<std::string> Inlandshinweise() const {
        std::vector<std::string> out;
        for (const std::string& h : Hinweise())
            for (const char* p : kPraefixe)
                if (h.rfind(p, 0) == 0) {
                    out.push_back(h);
                    break;
                }
        return out;
    }
};

class Inlandsvermoegen : public InlandsBasis, public testing::WithParamInterface<PflichtFall> {};

KV_TEST_P(Inlandsvermoegen, NamesWhatIsNoDomesticPropertyOnlyUnderLimitedLiability) {
    const PflichtFall& f = GetParam();
    Datum(2012, 6, 30);
    kvtest::Setze(Alt().m_nSteuerpflicht, f.steuerpflicht);
    ERBErben* kind = Erbe("Kind", "", 1, 1, 1);
    kind->m_nAntwortStand = antwort::kStandNullIstNein;  // the words of the forms that kept the application inversely
    kvtest::Setze(kind->m_bBeschraenkt, f.beschraenkt);
    BaueNachlass();
    BaueEigeneLasten(*kind);
    Rechne();
    std::vector<std::string> soll;
    if (f.hinweise) {
        soll.push_back(kEinleitung);
        if (f.steuerpflicht == 4) soll.push_back(kErweitert);
        soll.insert(soll.end(), kInlandsPosten.begin(), kInlandsPosten.end());
    }
    EXPECT_EQ(Inlandshinweise(), soll) << f.name;
    EXPECT_EQ(
        HatHinweis("unbeschränkt steuerpflichtig (§ 2 Abs. 3 ErbStG) des Erwerbers 'Kind' (Angaben zum Erwerber: gespeicherter Wert " +
                   std::to_string(f.beschraenkt) + " ist beschädigt)"),
        f.beschraenkt > 1)
        << f.name;
    // Nothing is taken out: every item keeps its line.
    EXPECT_TRUE(HatZeile("Ferienhaus Florida | 180.000")) << f.name;
    EXPECT_TRUE(HatZeile("Girokonto | 12.000")) << f.name;
}
KV_INSTANTIATE_TEST_SUITE_P(Calc, Inlandsvermoegen,
                            kvtest::Values(PflichtFall{"Beschraenkt", 2, 1, true}, PflichtFall{"ErweitertBeschraenkt", 4, 1, true},
                                           PflichtFall{"Unbeschraenkt", 1, 1, false},
                                           PflichtFall{"AntragNachParagraph2Absatz3", 2, 0, false},
                                           // Any word but 0 and 1 is damaged (erben::LiesAntrag): named, and
                                           // no application is taken as made, as the program read it before.
                                           PflichtFall{"MarkeWort2", 2, 2, true}, PflichtFall{"MarkeWort16", 2, 16, true},
                                           PflichtFall{"MarkeWort17", 2, 17, true}, PflichtFall{"MarkeWort0xFFFF", 2, 0xFFFF, true}),
                            [](const testing::TestParamInfo<PflichtFall>& i) { return std::string(i.param.name); });

// Tax arising after 31.12.2024 under limited liability: debts tied to no single asset and the
// estate costs shown are deducted in the ratio of the net taxed assets to all net assets; the lump
// sum stays whole (ErbStG as of June 2026, § 10 Abs. 6 Sätze 3 bis 6, Abs. 5 Nr. 3
// Satz 2, 15.000 euro, § 37 Abs. 21). Before, only the debts tied to the taxed assets count
// (ErbStG as of November 2018, § 10 Abs. 6 Satz 2 a.F.): the costs of the estate as a whole are
// not deducted, and the run counts the other debts in full with a hint to check them.
// Child 1/1: the house in Köln 400.000 with a mortgage of 100.000 tied to it; a private loan of
// 40.000 and an income tax debt of 10.000 of the estate in general; funeral costs typed in; the
// acquirer's foreign assets (net of their debts) 300.000:
//   ratio = (400.000 − 100.000) / (400.000 − 100.000 + 300.000) = 300.000 / 600.000 = 50 %
//   loan 40.000 × 50 % = 20.000; tax 10.000 × 50 % = 5.000
//   costs 20.000 × 50 % = 10.000 below the lump sum 15.000: 15.000
//   costs 40.000 × 50 % = 20.000 above it: 20.000
// Without foreign assets the ratio is 100 %: everything in full.
struct AbzugFall {
    const char* name;
    PtDate datum;
    double ausland;
    double kosten;
    const char* kredit;         // the loan's line
    const char* steuer;         // the tax debt's line
    const char* erbfallkosten;  // the estate costs' line, "" none
    std::vector<std::string> hinweise;
};

class AnteiligerAbzug : public InlandsBasis, public testing::WithParamInterface<AbzugFall> {};

KV_TEST_P(AnteiligerAbzug, DebtsTiedToNoAssetByTheRatioTheLumpSumWhole) {
    const AbzugFall& f = GetParam();
    Alt().m_Besteuerungszeitpunkt = f.datum;
    Alt().m_BetragInEuro = 1;
    kvtest::Setze(Alt().m_nSteuerpflicht, 2);
    ERBErben* kind = Erbe("Kind", "", 1, 1, 1);
    erben::SetzeAntrag(*kind, false);  // no application: stays limited
    kind->m_AuslVermoegenSteuerwert = f.ausland;
    Grundstueck("Wohnhaus Köln", 400000, 1);
    Bezug(Alt().m_objSetERBSonstVerb, "Hypothek", 100000, "Wohnhaus Köln");
    Kapitalforderung(Alt().m_objSetERBDarlehen, "Privatkredit", 40000, 0);
    quemcalc::NeueZeile(Alt(), Alt().m_objSetERBSteuerschulden, "Einkommensteuer", 10000);
    St1().m_Bestattungskosten = f.kosten;
    Rechne();
    EXPECT_TRUE(HatZeile("Hypothek | 100.000")) << f.name;
    EXPECT_TRUE(HatZeile(f.kredit)) << f.name;
    EXPECT_TRUE(HatZeile(f.steuer)) << f.name;
    if (*f.erbfallkosten) {
        EXPECT_TRUE(HatZeile(f.erbfallkosten)) << f.name;
    } else {
        EXPECT_FALSE(HatZeile("Erbfallkosten |")) << f.name;
    }
    for (const std::string& h : f.hinweise) EXPECT_TRUE(HatHinweis(h)) << f.name << ": " << h;
    if (f.hinweise.empty()) {
        EXPECT_FALSE(HatHinweis("Anteiliger Schuldenabzug")) << f.name;
    }
}

const char* const kKreditHaelfte = "Anteiliger Schuldenabzug 50,00 % nach § 10 Abs. 6 Satz 3 ErbStG für: Privatkredit";
const char* const kSteuerHaelfte = "Anteiliger Schuldenabzug 50,00 % nach § 10 Abs. 6 Satz 3 ErbStG für: Einkommensteuer";
KV_INSTANTIATE_TEST_SUITE_P(
    Calc, AnteiligerAbzug,
    kvtest::Values(
        AbzugFall{"PauschbetragUngekuerzt",
                  PtDate(2025, 3, 1),
                  300000,
                  20000,
                  "Privatkredit | 20.000",
                  "Einkommensteuer | 5.000",
                  "Erbfallkosten | 15.000",
                  {kKreditHaelfte, kSteuerHaelfte,
                   "Erbfallkosten bei beschränkter Steuerpflicht (§ 10 Abs. 6 Sätze 5 und 6 ErbStG): nachgewiesen 20.000 Euro × 50,00 % "
                   "= 10.000 Euro, Pauschbetrag 15.000 Euro ungekürzt; abzugsfähig 15.000 Euro von 20.000 Euro"}},
        AbzugFall{"NachgewieseneKostenAnteilig",
                  PtDate(2025, 3, 1),
                  300000,
                  40000,
                  "Privatkredit | 20.000",
                  "Einkommensteuer | 5.000",
                  "Erbfallkosten | 20.000",
                  {kKreditHaelfte, kSteuerHaelfte,
                   "Erbfallkosten bei beschränkter Steuerpflicht (§ 10 Abs. 6 Sätze 5 und 6 ErbStG): nachgewiesen 40.000 Euro × 50,00 % "
                   "= 20.000 Euro, Pauschbetrag 15.000 Euro ungekürzt; abzugsfähig 20.000 Euro von 40.000 Euro"}},
        AbzugFall{"OhneAuslandsvermoegen",
                  PtDate(2025, 3, 1),
                  0,
                  20000,
                  "Privatkredit | 40.000",
                  "Einkommensteuer | 10.000",
                  "Erbfallkosten | 20.000",
                  {}},
        AbzugFall{"Bis2024",
                  PtDate(2024, 12, 31),
                  300000,
                  20000,
                  "Privatkredit | 40.000",
                  "Einkommensteuer | 10.000",
                  "",
                  {"Bei beschränkter Steuerpflicht sind Erbfallkosten nicht abzugsfähig"}}),
    [](const testing::TestParamInfo<AbzugFall>& i) { return std::string(i.param.name); });

// § 10 Abs. 6b ErbStG (ErbStG as of June 2026, tax arising after 31.12.2024 by § 37 Abs. 21): a
// burden on land that lowered the value of the land is not deducted again. A usufruct of 80.000
// burdens the house in Köln; whether the proven lower value (§ 198 BewG) took it in is not
// recorded, so the hint names it where such a value is proven, from 2025 on; the debt stays in.
struct BelastungsFall {
    const char* name;
    PtDate datum;
    int gemeinerWert;  // the plot's mark of a proven lower value (1 yes, 16 no)
    bool hinweis;
};
class Grundstuecksbelastung : public InlandsBasis, public testing::WithParamInterface<BelastungsFall> {};
KV_TEST_P(Grundstuecksbelastung, NamedWhereTheProvenValueMayHoldIt) {
    const BelastungsFall& f = GetParam();
    Alt().m_Besteuerungszeitpunkt = f.datum;
    Alt().m_BetragInEuro = 1;
    kvtest::Setze(Alt().m_nSteuerpflicht, 1);
    Erbe("Kind", "", 1, 1, 1);
    ERBSNKBBW2* p = Grundstueck("Wohnhaus Köln", 400000, 1);
    kvtest::Setze(p->m_GemeinerWert, f.gemeinerWert);
    Bezug(Alt().m_objSetERBSonstVerb, "Nießbrauch Mutter", 80000, "Wohnhaus Köln");
    Rechne();
    EXPECT_EQ(HatHinweis("Die Verbindlichkeit 'Nießbrauch Mutter' belastet das Grundstück 'Wohnhaus Köln', für das ein niedrigerer "
                         "gemeiner Wert nachgewiesen ist (§ 198 BewG). Hat sie sich darin ausgewirkt, ist ihr Abzug ausgeschlossen "
                         "(§ 10 Abs. 6b ErbStG); die Berechnung zieht sie ab. Bitte prüfen Sie den Abzug."),
              f.hinweis)
        << f.name;
    EXPECT_TRUE(HatZeile("Nießbrauch Mutter | 80.000")) << f.name;
}
KV_INSTANTIATE_TEST_SUITE_P(Calc, Grundstuecksbelastung,
                            kvtest::Values(BelastungsFall{"Nachgewiesen2025", PtDate(2025, 3, 1), 1, true},
                                           BelastungsFall{"OhneNachweis2025", PtDate(2025, 3, 1), 16, false},
                                           BelastungsFall{"Nachgewiesen2024", PtDate(2024, 12, 31), 1, false}),
                            [](const testing::TestParamInfo<BelastungsFall>& i) { return std::string(i.param.name); });

// Tax arising after 31.12.2024 under limited liability: the compulsory portions the heir bears and
// the money legacies among his liabilities are debts tied to no single asset (§ 10 Abs. 5 Nr. 2
// ErbStG), cut by the same ratio as the estate's loan (§ 10 Abs. 6 Sätze 3, 4,
// ErbStG as of June 2026); the estate costs by the ratio with the lump sum whole (Sätze 5, 6),
// so no hint says they are not deductible.
// Child 1/1: the house in Köln 400.000 with a mortgage of 100.000 tied to it, a bank balance of
// 200.000 of which a friend takes half = 100.000 as a legacy, a private loan of 40.000 of the
// estate in general; his brother claims his compulsory portion of 100.000; the child's foreign
// assets (net) 500.000:
//   ratio = (600.000 − 100.000) / (500.000 + 500.000) = 50 %
//   loan 40.000 → 20.000; legacy 100.000 → 50.000 (50.000 not deductible); compulsory portion
//   100.000 → 50.000; estate costs: lump sum 15.000 whole
//   liabilities 100.000 + 20.000 + 15.000 + 100.000 − 50.000 = 185.000
//   acquisition 600.000 − 185.000 − 50.000 = 365.000
// Without foreign assets the ratio is 100 %: 255.000 and 100.000, acquisition 245.000. Before 2025
// nothing is cut and the estate costs are not deducted: 240.000 and 100.000, acquisition 260.000.
// The same legacy typed as the friend's "Andere Erwerbe" (the child keeps the whole balance and
// bears the 100.000 by his quota 1/1): the same ratio, the same 50.000 not deductible, the same
// liabilities and acquisition.
struct BeschraenktLastenFall {
    const char* name;
    PtDate datum;
    double ausland;
    const char *verbindlichkeiten, *pflichtteilslast, *erwerb;
    bool anteilig;               // the hints of the cut name each debt with 50 %
    bool andereErwerbe = false;  // the legacy typed as the friend's "Andere Erwerbe"
};
class BeschraenktLasten : public InlandsBasis, public testing::WithParamInterface<BeschraenktLastenFall> {};

KV_TEST_P(BeschraenktLasten, CompulsoryPortionAndMoneyLegacyByTheSameRatio) {
    const BeschraenktLastenFall& f = GetParam();
    Alt().m_Besteuerungszeitpunkt = f.datum;
    Alt().m_BetragInEuro = 1;
    kvtest::Setze(Alt().m_nSteuerpflicht, 2);
    ERBErben* kind = Erbe("Kind", "Anna", 1, 1, 1);
    erben::SetzeAntrag(*kind, false);  // no application: stays limited
    kind->m_AuslVermoegenSteuerwert = f.ausland;
    // The friend's legacy: his fixed share of the bank balance, no quota.
    ERBErben* freund = Erbe("Freund", "Max", 1, 1, 13);
    const PtOid konto = Bank("Girokonto", 200000)->GetObject()->GetOid();
    quemcalc::VerteileAlle(Alt());
    if (f.andereErwerbe) {
        freund->m_ErwerbAnderer = 100000;
    } else {
        bool gefunden = false;
        freund->m_objSetERBAnteil.ForEach([&](ERBAnteil& anteil) {
            if (!anteil.m_pobjERBAnteilEx || anteil.m_pobjERBAnteilEx->GegenstandId() != konto) return;
            anteil.m_Anteilprozent = 50;
            anteil.m_SonstigerErwerb = 100000;
            gefunden = true;
        });
        ASSERT_TRUE(gefunden);
    }
    freund->m_nZaehler = 0;
    freund->m_nNenner = 0;
    // Limited too, he bears none of the estate costs: no hint of his may deny their deduction.
    erben::SetzeAntrag(*freund, false);  // no application: stays limited
    ERBErben* bruder = Erbe("Kind", "Ben", 0, 0, 1);
    bruder->m_ErwerbPflichtteil = 100000;
    bruder->m_PflichtteilGeltend = f.datum;
    Grundstueck("Wohnhaus Köln", 400000, 1);
    Bezug(Alt().m_objSetERBSonstVerb, "Hypothek", 100000, "Wohnhaus Köln");
    Kapitalforderung(Alt().m_objSetERBDarlehen, "Privatkredit", 40000, 0);
    Rechne();
    EXPECT_EQ(Betrag("Anteiliger Wert der Nachlassverbindlichkeiten"), f.verbindlichkeiten) << f.name;
    EXPECT_EQ(Betrag("Abzugsfähige Pflichtteilslast"), f.pflichtteilslast) << f.name;
    EXPECT_EQ(Betrag("Erwerb insgesamt"), f.erwerb) << f.name;
    for (const char* wofuer : {"Privatkredit", "Pflichtteilslast", f.andereErwerbe ? "Andere Erwerbe" : "Geldvermächtnisse"})
        EXPECT_EQ(HatHinweis(std::string("Anteiliger Schuldenabzug 50,00 % nach § 10 Abs. 6 Satz 3 ErbStG für: ") + wofuer), f.anteilig)
            << f.name << ": " << wofuer;
    const bool vor2025 = f.datum.GetYear() < 2025;
    EXPECT_EQ(HatHinweis("Bei beschränkter Steuerpflicht sind Erbfallkosten nicht abzugsfähig"), vor2025) << f.name;
    EXPECT_EQ(HatZeile("Erbfallkosten | 15.000"), !vor2025) << f.name;
}
KV_INSTANTIATE_TEST_SUITE_P(
    Calc, BeschraenktLasten,
    kvtest::Values(BeschraenktLastenFall{"Verhaeltnis", PtDate(2025, 3, 1), 500000, "-185.000", "-50.000", "365.000", true},
                   BeschraenktLastenFall{"OhneAuslandsvermoegen", PtDate(2025, 3, 1), 0, "-255.000", "-100.000", "245.000", false},
                   BeschraenktLastenFall{"Bis2024", PtDate(2024, 12, 31), 500000, "-240.000", "-100.000", "260.000", false},
                   BeschraenktLastenFall{"AndereErwerbe", PtDate(2025, 3, 1), 500000, "-185.000", "-50.000", "365.000", true, true}),
    [](const testing::TestParamInfo<BeschraenktLastenFall>& i) { return std::string(i.param.name); });

}  // namespace
