// Business records of the 2009 law in the run, worked by hand from the law: the advance deduction
// for family businesses (§ 13a Abs. 9 ErbStG) with the melting above 26 million euro (§ 13c), the
// stop at 90 % administrative assets (§ 13b Abs. 2 Satz 2), the young administrative assets of the
// forms before July 2016, and the hints on the records.
#include <gtest/gtest.h>

#include "CalcTestSupport.h"
#include "ERBSNKBV2009.h"
#include "ERBSNKErwerber.h"
#include "ERBSNKJungesVerwVermoegen.h"
#include "Faelle.h"
#include "GespeichertesWort.h"
#include "Tabellentest.h"

namespace {

class Betrieb2009 : public CalcTest {
protected:
    void PruefeBlatt(const std::vector<std::string>& soll) {
        const std::vector<std::string> ist = Blatt();
        for (size_t i = 0; i < std::max(ist.size(), soll.size()); ++i)
            EXPECT_EQ(i < ist.size() ? ist[i] : "<keine Zeile>", i < soll.size() ? soll[i] : "<keine Zeile>") << "Zeile " << i;
    }
    // A sole business valued by sales (method 1) at `wert`, with its estate item, under the form
    // version given (from the July-2016 form on the value is entered as the value to apply).
    ERBSNKBV2009* Betrieb(const char* name, double wert, const char* version) {
        MapBase* m = nullptr;
        if (Alt().m_objSetERBSNKBV2009.CreateNewMap(m, true, false) != 0 || !m) return nullptr;
        auto* b = static_cast<ERBSNKBV2009*>(m);
        b->m_Firmenname = name;
        b->m_Ort = "Hannover";
        b->m_Version = version;
        b->m_ArtDesUnternehmens.Setze(gespeichert::ArtDesUnternehmens::Gewerbebetrieb);
        b->m_ArtDerErmittlung.SetzeGespeichertesWort(1);
        b->m_VerkaufGWGewerbebetrieb = wert;
        b->m_AnzusGemeinerWert = wert;  // entered as such from the July-2016 form on
        b->m_odERBVermoegensgegenstand.SetReference(quemcalc::NeuerGegenstand(Alt(), name, wert));
        return b;
    }
    ERBSNKErwerber* Eintrag(ERBSNKBV2009& b, const char* name, const char* vorname) {
        MapBase* m = nullptr;
        if (b.m_objERBSNKBBW1.m_objSetERBSNKErwerber.CreateNewMap(m, true, false) != 0 || !m) return nullptr;
        auto* w = static_cast<ERBSNKErwerber*>(m);
        w->m_Name = name;
        w->m_Vorname = vorname;
        return w;
    }
};

// 1. July-2016 law, 01.03.2017; child sole heir of a family business worth 40.000.000 without
//    administrative assets; the entry claims an advance deduction of 40 %, which the law caps at
//    30 % (§ 13a Abs. 9 Satz 4 ErbStG); melting applied for.
//    Favoured value 40.000.000 (no administrative assets); advance deduction 30 % = 12.000.000;
//    favoured after it 28.000.000.
//    § 13c: 2.000.000 above 26 million = 2 full steps of 750.000 → 85 − 2 = 83 % of 28.000.000
//    = 23.240.000; rest 4.760.000: deduction amount 150.000 less half of 4.610.000 (at most
//    150.000) = 0.
//    40.000.000 − 12.000.000 − 23.240.000 − 10.300 = 4.749.700 − 400.000 = 4.349.700 at 19 %
//    (band 600.000-6.000.000; hardship: 90.000 + 50 % × 3.749.700 is more) = 826.443.
TEST_F(Betrieb2009, July2016AdvanceDeductionAndMelting) {
    Datum(2017, 3, 1);
    Alt().m_Version = "4.0.80.0";
    ERBErben* k = OhneVerkaufUndAbzug(Erbe("Kind", "Anna", 1, 1, 1));
    kvtest::Setze(k->m_P13cAbschmelzung, 1);
    ERBSNKBV2009* b = Betrieb("Muster Maschinenbau", 40000000, "4.0.80.0");
    ASSERT_NE(b, nullptr);
    ERBSNKErwerber* w = Eintrag(*b, "Kind", "Anna");
    ASSERT_NE(w, nullptr);
    w->m_P13abHoeheVorwegabschlag = 40;
    Rechne();
    PruefeBlatt({"1. Erwerber: Kind, Anna   Stkl. I | Erbanteil: 1 / 1",
                 "Erwerb durch Erbanfall",
                 "Hinterlassene Vermögenswerte",
                 "Muster Maschinenbau | 40.000.000",
                 "Anteiliger Wert der hinterlassenen Vermögenswerte | 40.000.000",
                 "Nachlassverbindlichkeiten",
                 "Erbfallkosten | 10.300",
                 "Anteiliger Wert der Nachlassverbindlichkeiten | -10.300",
                 "Vorwegabschlag nach §13a Abs.9 ErbStG",
                 "Betriebsvermögen | 40.000.000",
                 "Vorwegabschlag | -12.000.000",
                 "Verschonungsabschlag",
                 "Betriebsvermögen | 28.000.000",
                 "Land- und forstwirtschaftliches Vermögen | 0",
                 "Anteile an Kapitalgesellschaften | 0",
                 "Summe des begünstigten Vermögens | 28.000.000",
                 "Verschonungsabschlag 83% | -23.240.000",
                 "Abzugsbetrag",
                 "Nicht begünstigtes Vermögen | 4.760.000",
                 "Abzugsbetrag | -150.000 | 150.000",
                 "Übersteigender Betrag | 4.610.000",
                 "Hälftiger Betrag, max. 150.000 Euro | 150.000 | -150.000",
                 "Verbleibender Abzugsbetrag | 0 | 0",
                 "Erwerb insgesamt | 4.749.700",
                 "persönlicher Freibetrag | -400.000",
                 "Gerundet auf 100 Euro | 4.349.700",
                 "Steuerpflichtiger Erwerb | 4.349.700",
                 "Individueller Steuersatz | 19 %",
                 "Erbschaftsteuer auf Gesamterwerb | 826.443",
                 "Zu entrichtende Erbschaftsteuer | 826.443"});
}

// 2. The same business with administrative assets of 36.000.000 (quota 36/40 = 90 %): nothing is
//    favoured (§ 13b Abs. 2 Satz 2 ErbStG); the hint names the quota. The same under a later form
//    version (the July-2016 rules are kept), and a quota just below 90 % is favoured.
struct Neunzig {
    const char* name;
    const char* version;
    double verwaltungsvermoegen;
    bool beguenstigt;
};
const Neunzig kNeunzig[] = {{"Genau90Prozent", "4.0.80.0", 36000000, false},
                            {"SpaetereVersion90Prozent", "4.1.0.0", 36000000, false},
                            {"Knapp90Prozent", "4.0.80.0", 35999000, true}};
class NeunzigTest : public Betrieb2009, public ::testing::WithParamInterface<Neunzig> {};
KV_TEST_P(NeunzigTest, NoReliefFromNinetyPercent) {
    const Neunzig& c = GetParam();
    Datum(2017, 3, 1);
    Alt().m_Version = c.version;
    ERBErben* k = Erbe("Kind", "Anna", 1, 1, 1);
    kvtest::Setze(k->m_P13cAbschmelzung, 1);
    ERBSNKBV2009* b = Betrieb("Muster Maschinenbau", 40000000, c.version);
    ASSERT_NE(b, nullptr);
    b->m_objERBSNKVerwVerm[0].m_Wertpapiere = c.verwaltungsvermoegen;
    ASSERT_NE(Eintrag(*b, "Kind", "Anna"), nullptr);
    b->Berechnen();
    Rechne();
    EXPECT_EQ(HatZeile("Verschonungsabschlag"), c.beguenstigt);
    EXPECT_EQ(HatHinweis("Die Quote des Verwaltungsvermögens für das Betriebsvermögen 'Muster Maschinenbau, Hannover' beträgt "
                         "90,00 % und übersteigt die zulässige Grenze. Es kann keine Regelverschonung gewährt werden."),
              !c.beguenstigt);
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, NeunzigTest, kvtest::ValuesIn(kNeunzig),
                            [](const ::testing::TestParamInfo<Neunzig>& i) { return std::string(i.param.name); });

// 3. Corporation shares without the minimum holding or a pooling agreement: no relief; the line
//    stays and every acquirer who did not waive the relief gets the two hint lines.
TEST_F(Betrieb2009, CorporationSharesWithoutMinimumHoldingGetNoRelief) {
    Datum(2013, 6, 30);
    Erbe("Kind", "A", 1, 2, 1);
    ERBErben* b2 = Erbe("Kind", "B", 1, 2, 1);
    kvtest::Setze(b2->m_bVerzichtP13aP19a, 1);
    ERBSNKBV2009* b = Betrieb("Beispiel GmbH", 1000000, "3.7.91.0");
    ASSERT_NE(b, nullptr);
    b->m_ArtDesUnternehmens.Setze(gespeichert::ArtDesUnternehmens::Kapitalgesellschaft);
    b->m_VerkaufGWKapitalges = 1000000;
    // The whole nominal capital of 100.000 is held: the holding is worth the whole 1.000.000 when
    // the run values the record anew.
    b->m_Nennkapital = 100000;
    b->m_Beteiligung = 100000;
    kvtest::Setze(b->m_KapGBeguenstigtOption, 0);
    Rechne();
    EXPECT_TRUE(HatZeile("Beispiel GmbH | 500.000"));
    EXPECT_FALSE(HatZeile("Verschonungsabschlag"));
    const auto h = Hinweise();
    EXPECT_EQ(std::count(h.begin(), h.end(), "Anlage Betriebsvermögen - Beispiel GmbH:"), 1);
    EXPECT_TRUE(
        HatHinweis("Es kann keine Verschonung gewährt werden, da weder die Mindestbeteiligung gegeben noch die Voraussetzung "
                   "für eine Poolvereinbarung erfüllt sind."));
}

// 4. The 2012 forms (before July 2016), 30.06.2013: a sole business worth 1.000.000 with young
//    administrative assets of 100.000 (held less than two years, § 13b Abs. 2 Satz 3 ErbStG 2009)
//    and no other administrative assets (quota 0): the young administrative assets are not
//    favoured. 1.000.000 − 100.000 = 900.000 favoured, relief 85 % = 765.000; rest 135.000 is
//    the deduction amount.
TEST_F(Betrieb2009, YoungAdministrativeAssetsAreNotFavoured) {
    Datum(2013, 6, 30);
    Erbe("Kind", "Anna", 1, 1, 1);
    ERBSNKBV2009* b = Betrieb("Muster Tischlerei", 1000000, "3.7.91.0");
    ASSERT_NE(b, nullptr);
    b->m_objERBSNKVerwVerm[2].m_KunstMuenzen = 100000;
    b->Berechnen();
    Rechne();
    EXPECT_TRUE(HatZeile("Muster Tischlerei | 1.000.000"));
    EXPECT_TRUE(HatZeile("Junges Verwaltungsvermögen | -100.000"));
    EXPECT_TRUE(HatZeile("Summe des begünstigten Vermögens | 900.000"));
    EXPECT_TRUE(HatZeile("Verschonungsabschlag 85% | -765.000"));
    EXPECT_TRUE(HatZeile("Abzugsbetrag | -135.000"));
}

// 4a. The 2012 forms, 30.06.2014: a sole business worth 1.000.000 (form of 2012) holding shares
//     whose young administrative assets come to 80.000 (annex of the holdings: 50.000 + 30.000),
//     with securities of 100.000. The annex fills the line "young administrative assets from
//     holdings" of the administrative assets; that column gives the quota:
//     100.000 + 80.000 = 180.000 / 1.000.000 = 18 %, not above 50 %, the business stays
//     favoured (§ 13b Abs. 1 ErbStG as of 2 July 2012). What is not favoured is the young part
//     (§ 13b Abs. 2 ErbStG as of 2 July 2012), and the computation takes it from the column of the
//     young administrative assets, where the same 80.000 belong as well:
//     - entered there: 1.000.000 - 80.000 = 920.000 favoured; relief 85 % = 782.000
//       (§ 13b Abs. 4 ErbStG as of 2 July 2012); rest 138.000 within the deduction amount of 150.000
//       (§ 13a Abs. 2 ErbStG as of 2 July 2012), which takes all of it;
//     - left empty there: nothing is young for the computation, 1.000.000 favoured, relief
//       850.000, rest 150.000 within the deduction amount.
struct JungeBeteiligung {
    const char* name;
    double jungeSpalte;  // the holdings' young assets in the column of the young assets
    const char* junge;   // the line of the young assets, "" for none
    const char* summe;
    const char* abschlag;
    const char* abzug;
};
const JungeBeteiligung kJungeBeteiligungen[] = {
    {"AuchInDerSpalteDerJungen", 80000, "Junges Verwaltungsvermögen | -80.000", "Summe des begünstigten Vermögens | 920.000",
     "Verschonungsabschlag 85% | -782.000", "Abzugsbetrag | -138.000"},
    {"NurImVerwaltungsvermoegen", 0, "", "Summe des begünstigten Vermögens | 1.000.000", "Verschonungsabschlag 85% | -850.000",
     "Abzugsbetrag | -150.000"},
};
class JungeBeteiligungTest : public Betrieb2009, public ::testing::WithParamInterface<JungeBeteiligung> {};
KV_TEST_P(JungeBeteiligungTest, YoungAssetsOfHoldingsCountFromTheYoungColumn) {
    const JungeBeteiligung& c = GetParam();
    Datum(2014, 6, 30);
    Alt().m_Version = "3.7.91.0";
    Erbe("Kind", "Anna", 1, 1, 1);
    ERBSNKBV2009* b = Betrieb("Muster Handel", 1000000, "3.7.91.0");
    ASSERT_NE(b, nullptr);
    for (const auto& [firma, wert] : {std::pair{"Tochter GmbH", 50000.0}, std::pair{"Enkel KG", 30000.0}}) {
        MapBase* m = nullptr;
        ASSERT_EQ(b->m_objSetERBSNKJungesVerwVermoegen.CreateNewMap(m, true, false), 0);
        ASSERT_NE(m, nullptr);
        auto* j = static_cast<ERBSNKJungesVerwVermoegen*>(m);
        j->m_Gesellschaft = firma;
        j->m_Anteilwert = wert;
    }
    b->BerechnenJungesVerwVermoegen();  // as the form does: the annex into its line
    b->m_objERBSNKVerwVerm[0].m_Wertpapiere = 100000;
    b->m_objERBSNKVerwVerm[2].m_JungesVerwVermoegen = c.jungeSpalte;
    b->Berechnen();
    ASSERT_DOUBLE_EQ(b->m_objERBSNKVerwVerm[0].m_JungesVerwVermoegen, 80000);
    EXPECT_DOUBLE_EQ(b->m_QuoteVerwverm, 0.18);
    Rechne();
    EXPECT_TRUE(HatZeile("Muster Handel | 1.000.000"));
    if (*c.junge)
        EXPECT_TRUE(HatZeile(c.junge));
    else
        EXPECT_FALSE(HatZeile("Junges Verwaltungsvermögen"));
    EXPECT_TRUE(HatZeile(c.summe));
    EXPECT_TRUE(HatZeile(c.abschlag));
    EXPECT_TRUE(HatZeile(c.abzug));
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, JungeBeteiligungTest, kvtest::ValuesIn(kJungeBeteiligungen),
                            [](const ::testing::TestParamInfo<JungeBeteiligung>& i) { return std::string(i.param.name); });

// 5. The quota hints of the relief check for a sole business worth 1.000.000 (30.06.2017 on the
//    July-2016 forms, 30.06.2013 on the 2012 forms). July-2016 law: only 90 % excludes the
//    relief, 20 % the optional relief, the standard relief staying (§ 13a Abs. 10 Satz 2 ErbStG);
//    2012 law: 50 % and 10 %, the option beyond 10 % leaving nothing favoured as the law reads.
struct QuotenHinweis {
    const char* name;
    int jahr;
    const char* version;
    double verwaltungsvermoegen;
    bool option;
    const char* hinweis;  // "" for none
};
const QuotenHinweis kQuotenHinweise[] = {
    {"Juli2016Option25", 2017, "4.0.80.0", 250000, true,
     "Die Quote des Verwaltungsvermögens für das Betriebsvermögen 'Muster, Hannover' beträgt 25,00 % und übersteigt die Grenze der "
     "Optionsverschonung (§ 13a Abs. 10 Satz 2 ErbStG). Die Optionsverschonung wird nicht gewährt; die Regelverschonung bleibt, "
     "soweit ihre Voraussetzungen erfüllt sind."},
    {"Juli2016Standard60", 2017, "4.0.80.0", 600000, false, ""},
    {"Form2012Standard60", 2013, "3.7.91.0", 600000, false,
     "Die Quote des Verwaltungsvermögens für das Betriebsvermögen 'Muster, Hannover' beträgt 60,00 % und übersteigt die zulässige "
     "Grenze. Es kann keine Regelverschonung gewährt werden."},
    {"Form2012Option20", 2013, "3.7.91.0", 200000, true,
     "Die Quote des Verwaltungsvermögens für das Betriebsvermögen 'Muster, Hannover' beträgt 20,00 % und übersteigt die Grenze der "
     "Optionsverschonung (§ 13a Abs. 8 Nr. 3 ErbStG in der Fassung bis 30.06.2016). Nach dem Wortlaut ist das Vermögen damit nicht "
     "begünstigt: es wird keine Verschonung gewährt, auch keine Regelverschonung."},
    {"Form2012Standard20", 2013, "3.7.91.0", 200000, false, ""},
};
class QuotenHinweisTest : public Betrieb2009, public ::testing::WithParamInterface<QuotenHinweis> {};
KV_TEST_P(QuotenHinweisTest, HintOnTheQuota) {
    const QuotenHinweis& c = GetParam();
    Datum(c.jahr, 6, 30);
    Alt().m_Version = c.version;
    ERBErben* k = Erbe("Kind", "Anna", 1, 1, 1);
    kvtest::Setze(k->m_P13abOptionsverschonung, c.option ? 1 : 0);
    ERBSNKBV2009* b = Betrieb("Muster", 1000000, c.version);
    ASSERT_NE(b, nullptr);
    b->m_objERBSNKVerwVerm[0].m_Wertpapiere = c.verwaltungsvermoegen;
    ASSERT_NE(Eintrag(*b, "Kind", "Anna"), nullptr);
    b->Berechnen();
    Rechne();
    bool gefunden = false;
    for (const auto& h : Hinweise())
        if (h.rfind("Die Quote des Verwaltungsvermögens", 0) == 0) {
            EXPECT_EQ(h, c.hinweis);
            gefunden = true;
        }
    EXPECT_EQ(gefunden, std::string(c.hinweis) != "");
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, QuotenHinweisTest, kvtest::ValuesIn(kQuotenHinweise),
                            [](const ::testing::TestParamInfo<QuotenHinweis>& i) { return std::string(i.param.name); });

// 6. The run values the business records anew before the acquirers. "Muster" (2012 forms,
//    30.06.2013) was valued at its sales value of 1.000.000; the sales value was then cleared and
//    administrative assets of 35.999.000 entered without a new valuation. The run's valuation
//    finds a business worth 0: with nothing to relate the administrative assets to, the quota is
//    100 % (never 35.999.000 / 1 = 3.599.900.000 %), above 50 %: no relief (§ 13b Abs. 2 ErbStG
//    2009), and the line carries the new value 0, not the 1.000.000 of the last valuation.
TEST_F(Betrieb2009, TheRunValuesTheRecordsAnewAndAZeroValueGivesAQuotaOf100) {
    Datum(2013, 6, 30);
    Alt().m_Version = "3.7.91.0";
    Erbe("Kind", "Anna", 1, 1, 1);
    ERBSNKBV2009* b = Betrieb("Muster", 1000000, "3.7.91.0");
    ASSERT_NE(b, nullptr);
    ASSERT_NE(Eintrag(*b, "Kind", "Anna"), nullptr);
    b->Berechnen();
    b->m_VerkaufGWGewerbebetrieb = 0;
    b->m_objERBSNKVerwVerm[0].m_Wertpapiere = 35999000;
    Rechne();
    EXPECT_FALSE(HatZeile("Muster | 1.000.000"));
    EXPECT_FALSE(HatZeile("Verschonungsabschlag 85%"));
    EXPECT_TRUE(
        HatHinweis("Die Quote des Verwaltungsvermögens für das Betriebsvermögen 'Muster, Hannover' beträgt 100,00 % und übersteigt "
                   "die zulässige Grenze. Es kann keine Regelverschonung gewährt werden."));
    for (const auto& h : Hinweise()) EXPECT_EQ(h.find("3.599.900.000"), std::string::npos) << h;
}

// 7. July-2016 law, 30.06.2017: a sole business worth 10.000.000 holding securities of
//    2.500.000 (administrative assets, § 13b Abs. 4 Nr. 4 ErbStG); no financial means, no debts.
//    The acquirer bears the administrative assets in the part he acquires of the business
//    (§ 13b Abs. 2 Satz 1, Abs. 6, 7): the share his entry names, or, when the entry names none
//    or a share of 0, or there is no entry, his part of the estate item.
//    Child sole heir (part 1/1): net administrative assets 2.500.000; harmless 10 % of
//    (10.000.000 − 2.500.000) = 750.000; favoured 10.000.000 − 1.750.000 = 8.250.000; relief 85 %
//    = 7.012.500; rest 1.237.500: deduction amount 150.000 − ½ × 1.087.500 < 0 → 0.
//    10.000.000 − 7.012.500 − 10.300 − 400.000 = 2.577.200 at 19 % = 489.668 (the hardship
//    limit at 600.000, 90.000 + ½ × 1.977.200, would give more).
//    Two children 1/2 each: 5.000.000 each with administrative assets of 1.250.000; harmless
//    10 % × 3.750.000 = 375.000; favoured 5.000.000 − 875.000 = 4.125.000; relief 3.506.250; rest
//    618.750: no deduction amount. 5.000.000 − 3.506.250 − 5.150 − 400.000 = 1.088.600 at 19 % =
//    206.834 (hardship limit 90.000 + ½ × 488.600 = 334.300 is more).
enum class Eintragsart { Anteil, NullAnteil, OhneAnteil, KeinEintrag };
struct Verwaltungsanteil {
    const char* name;
    int erben;  // 1: sole heir; 2: two children 1/2 each
    Eintragsart eintrag;
    const char* beguenstigt;
    const char* abschlag;
    const char* steuer;  // of the first acquirer
    bool hinweis;        // the administrative assets were apportioned by the item share
};
const Verwaltungsanteil kVerwaltungsanteile[] = {
    {"EintragMitAnteil", 1, Eintragsart::Anteil, "8.250.000", "-7.012.500", "489.668", false},
    {"EintragOhneAnteil", 1, Eintragsart::OhneAnteil, "8.250.000", "-7.012.500", "489.668", true},
    {"EintragMitAnteilNull", 1, Eintragsart::NullAnteil, "8.250.000", "-7.012.500", "489.668", true},
    {"OhneEintrag", 1, Eintragsart::KeinEintrag, "8.250.000", "-7.012.500", "489.668", true},
    {"ZweiErbenOhneAnteil", 2, Eintragsart::OhneAnteil, "4.125.000", "-3.506.250", "206.834", true},
    {"ZweiErbenOhneEintrag", 2, Eintragsart::KeinEintrag, "4.125.000", "-3.506.250", "206.834", true},
};
class VerwaltungsanteilTest : public Betrieb2009, public ::testing::WithParamInterface<Verwaltungsanteil> {};
KV_TEST_P(VerwaltungsanteilTest, AdministrativeAssetsFollowTheAcquirersPart) {
    const Verwaltungsanteil& c = GetParam();
    Datum(2017, 6, 30);
    Alt().m_Version = "4.0.80.0";
    const char* vornamen[] = {"Anna", "Bernd"};
    for (int i = 0; i < c.erben; ++i) OhneVerkaufUndAbzug(Erbe("Kind", vornamen[i], 1, c.erben, 1));
    ERBSNKBV2009* b = Betrieb("Muster", 10000000, "4.0.80.0");
    ASSERT_NE(b, nullptr);
    b->m_objERBSNKVerwVerm[0].m_Wertpapiere = 2500000;
    for (int i = 0; i < c.erben && c.eintrag != Eintragsart::KeinEintrag; ++i) {
        ERBSNKErwerber* w = Eintrag(*b, "Kind", vornamen[i]);
        ASSERT_NE(w, nullptr);
        // Beside a co-heir the division of the estate decides: answered, nothing divided (an open
        // answer would leave the tax provisional).
        if (c.erben == 2) w->m_P13abErbanteil.SetzeNein();
        if (c.eintrag == Eintragsart::Anteil || c.eintrag == Eintragsart::NullAnteil) {
            w->m_AnteilZaehler = c.eintrag == Eintragsart::Anteil ? 1 : 0;
            w->m_AnteilNenner = c.erben;
        }
    }
    b->Berechnen();
    Rechne();
    EXPECT_EQ(Betrag("Summe des begünstigten Vermögens"), c.beguenstigt);
    EXPECT_EQ(Betrag("Verschonungsabschlag 85%"), c.abschlag);
    EXPECT_EQ(Betrag("Zu entrichtende Erbschaftsteuer"), c.steuer);
    const std::string anteil = c.erben == 1 ? "100,00 %" : "50,00 %";
    EXPECT_EQ(HatHinweis("Betriebsvermögen 'Muster, Hannover': Für den Erwerber Kind, Anna ist kein Anteil am Verwaltungsvermögen "
                         "erfasst; es wird ihm nach seinem Anteil am Vermögensgegenstand (" +
                         anteil + ") zugerechnet."),
              c.hinweis);
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, VerwaltungsanteilTest, kvtest::ValuesIn(kVerwaltungsanteile),
                            [](const ::testing::TestParamInfo<Verwaltungsanteil>& i) { return std::string(i.param.name); });

// 8. The optional full relief of the July-2016 law needs administrative assets of "nicht mehr als
//    20 Prozent" (§ 13a Abs. 10 Satz 2 ErbStG): exactly 20 % qualifies. 30.06.2017, child sole
//    heir (entry share 1/1) of a sole business worth 10.000.000, option chosen.
//    20,00 %: favoured 10.000.000 − (2.000.000 − 10 % × 8.000.000) = 8.800.000, relieved 100 %;
//    1.200.000 − 10.300 − 400.000 = 789.700 at 19 % = 150.043 (hardship limit 90.000 + ½ ×
//    189.700 is more).
//    19,99 %: favoured 10.000.000 − (1.999.000 − 800.100) = 8.801.100; 1.198.900 − 410.300 =
//    788.600 at 19 % = 149.834.
//    20,01 %: the option fails (§ 13a Abs. 10 Satz 2 ErbStG, ErbStG as of November 2018), the
//    standard relief stays: favoured 10.000.000 − (2.001.000 − 10 % × 7.999.000) = 8.798.900
//    (§ 13b Abs. 2, 7); 85 % = 7.479.065 (§ 13a Abs. 1); the deduction amount 150.000 less half
//    of (1.319.835 − 150.000) is 0 (§ 13a Abs. 2); 10.000.000 − 7.479.065 − 10.300 − 400.000 =
//    2.110.635, rounded down 2.110.600 at 19 % = 401.014; the quota hint is given.
struct Option20 {
    const char* name;
    double verwaltungsvermoegen;
    const char* zeile;     // the relief line's text
    const char* abschlag;  // its amount
    const char* steuer;
    bool hinweis;
};
const Option20 kOption20[] = {
    {"Genau20Prozent", 2000000, "Verschonungsabschlag 100%", "-8.800.000", "150.043", false},
    {"Knapp20Prozent", 1999000, "Verschonungsabschlag 100%", "-8.801.100", "149.834", false},
    {"Ueber20Prozent", 2001000, "Verschonungsabschlag 85%", "-7.479.065", "401.014", true},
};
class Option20Test : public Betrieb2009, public ::testing::WithParamInterface<Option20> {};
KV_TEST_P(Option20Test, OptionalReliefUpToTwentyPercent) {
    const Option20& c = GetParam();
    Datum(2017, 6, 30);
    Alt().m_Version = "4.0.80.0";
    ERBErben* k = OhneVerkaufUndAbzug(Erbe("Kind", "Anna", 1, 1, 1));
    kvtest::Setze(k->m_P13abOptionsverschonung, 1);
    ERBSNKBV2009* b = Betrieb("Muster", 10000000, "4.0.80.0");
    ASSERT_NE(b, nullptr);
    b->m_objERBSNKVerwVerm[0].m_Wertpapiere = c.verwaltungsvermoegen;
    ERBSNKErwerber* w = Eintrag(*b, "Kind", "Anna");
    ASSERT_NE(w, nullptr);
    w->m_AnteilZaehler = 1;
    w->m_AnteilNenner = 1;
    b->Berechnen();
    Rechne();
    EXPECT_EQ(Betrag(c.zeile), c.abschlag);
    EXPECT_EQ(Betrag("Zu entrichtende Erbschaftsteuer"), c.steuer);
    EXPECT_EQ(HatHinweis("Die Optionsverschonung wird nicht gewährt; die Regelverschonung bleibt"), c.hinweis);
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, Option20Test, kvtest::ValuesIn(kOption20),
                            [](const ::testing::TestParamInfo<Option20>& i) { return std::string(i.param.name); });

// 9. The relief rules follow the date of the death, whatever form the business was typed on
//    (§ 37 Abs. 8 and 12 ErbStG, ErbStG as of November 2018). Child sole
//    heir (entry 1/1) of a sole business worth 5.000.000 with cash and claims of 2.000.000 and
//    debts of 500.000 (15 % base marked), the same entries on the 2012 forms and on the July-2016
//    forms; allowance 400.000, estate costs 10.300; class I: 15 % up to 600.000, 19 % up to
//    6.000.000 (the hardship limit of § 19 Abs. 3 gives more in each case below).
//    10.05.2014 (2013 rules), securities 1.500.000: financial means 2.000.000 − 500.000 =
//      1.500.000, above 20 % of the value (1.000.000): 500.000; quota (1.500.000 + 500.000) /
//      5.000.000 = 40 %, not more than 50 % (§ 13b Abs. 2 ErbStG as of 2 July 2012): the whole
//      5.000.000 favoured; relief 85 % = 4.250.000 (§ 13b Abs. 4 ErbStG as of 2 July 2012); rest
//      750.000: deduction amount 150.000 − ½ × 600.000 < 0 → 0 (§ 13a Abs. 2 ErbStG as of 2 July 2012). 5.000.000 − 4.250.000 − 10.300 −
//      400.000 = 339.700 at 15 % = 50.955. On the July-2016 forms the gross quota (3.500.000 / 5.000.000 = 70 %) was compared with 50 %: no
//      relief, 4.589.700 at 19 % = 872.043.
//    15.03.2013 (2009 law, no financial means), securities 2.250.000: quota 2.250.000 / 5.000.000
//      = 45 % (§ 13b Abs. 2 ErbStG as of 2 July 2012): favoured, the same 50.955. The 2012 forms
//      counted the financial means above 20 % (500.000): 55 %, no relief.
//    01.03.2018 (2016 law), securities 1.500.000: gross quota 70 %, below 90 %
//      (§ 13b Abs. 2 ErbStG as of November 2018); financial means 2.000.000 less the debts 500.000
//      once, above 15 % of the value (750.000): 750.000 (§ 13b Abs. 4 ErbStG as of November 2018); net
//      administrative assets 1.500.000 + 750.000 = 2.250.000, no debts left to apportion
//      (§ 13b Abs. 6 ErbStG as of November 2018); harmless 10 % × 2.750.000 = 275.000
//      (§ 13b Abs. 7 ErbStG as of November 2018); favoured 5.000.000 − 1.975.000 = 3.025.000; relief
//      85 % = 2.571.250 (§ 13a Abs. 1 ErbStG as of November 2018); rest 453.750: no deduction amount.
//      5.000.000 − 2.571.250 − 10.300 − 400.000 = 2.018.450, rounded 2.018.400 at 19 % =
//      383.496. The 2012 forms set the debts off twice (favoured 3.850.000).
//    A record typed on the form of another law than that of the date is named.
struct RechtDesDatums {
    const char* name;
    int jahr, monat, tag;
    const char* version;
    double wertpapiere;
    const char* beguenstigt;
    const char* abschlag;
    const char* steuer;
    const char* hinweis;  // "" for none
};
constexpr const char* kForm2012 = "3.7.91.0";
constexpr const char* kForm7_2016 = "4.0.80.0";
const std::string kHinweisAnfang = "Betriebsvermögen 'Muster, Hannover': Die Angaben wurden im Formular für ";
const RechtDesDatums kRechtDesDatums[] = {
    {"Tod2014Formular2012", 2014, 5, 10, kForm2012, 1500000, "5.000.000", "-4.250.000", "50.955", ""},
    {"Tod2014FormularJuli2016", 2014, 5, 10, kForm7_2016, 1500000, "5.000.000", "-4.250.000", "50.955",
     "das Recht ab 01.07.2016 erfasst. Verwaltungsvermögen, Finanzmittel und Quoten sind nach dem Recht am Besteuerungszeitpunkt "
     "berechnet (§ 37 Abs. 8 und 12 ErbStG), hier das Recht vom 07.06.2013 bis 30.06.2016."},
    {"Tod2013Formular2012", 2013, 3, 15, kForm2012, 2250000, "5.000.000", "-4.250.000", "50.955",
     "das Recht vom 07.06.2013 bis 30.06.2016 erfasst. Verwaltungsvermögen, Finanzmittel und Quoten sind nach dem Recht am "
     "Besteuerungszeitpunkt berechnet (§ 37 Abs. 8 und 12 ErbStG), hier das Recht bis 06.06.2013."},
    {"Tod2013FormularJuli2016", 2013, 3, 15, kForm7_2016, 2250000, "5.000.000", "-4.250.000", "50.955",
     "das Recht ab 01.07.2016 erfasst. Verwaltungsvermögen, Finanzmittel und Quoten sind nach dem Recht am Besteuerungszeitpunkt "
     "berechnet (§ 37 Abs. 8 und 12 ErbStG), hier das Recht bis 06.06.2013."},
    {"Tod2018Formular2012", 2018, 3, 1, kForm2012, 1500000, "3.025.000", "-2.571.250", "383.496",
     "das Recht vom 07.06.2013 bis 30.06.2016 erfasst. Verwaltungsvermögen, Finanzmittel und Quoten sind nach dem Recht am "
     "Besteuerungszeitpunkt berechnet (§ 37 Abs. 8 und 12 ErbStG), hier das Recht ab 01.07.2016."},
    {"Tod2018FormularJuli2016", 2018, 3, 1, kForm7_2016, 1500000, "3.025.000", "-2.571.250", "383.496", ""},
};
class RechtDesDatumsTest : public Betrieb2009, public ::testing::WithParamInterface<RechtDesDatums> {};
KV_TEST_P(RechtDesDatumsTest, ReliefRulesFollowTheDateNotTheForm) {
    const RechtDesDatums& c = GetParam();
    Datum(c.jahr, c.monat, c.tag);
    Alt().m_Version = c.version;
    OhneVerkaufUndAbzug(Erbe("Kind", "Anna", 1, 1, 1));
    ERBSNKBV2009* b = Betrieb("Muster", 5000000, c.version);
    ASSERT_NE(b, nullptr);
    b->m_objERBSNKVerwVerm[0].m_Wertpapiere = c.wertpapiere;
    b->m_Zahlungsmittel = 2000000;
    b->m_VerwvermSchulden = 500000;
    kvtest::Setze(b->m_P13abSockelbetrag, 1);
    ERBSNKErwerber* w = Eintrag(*b, "Kind", "Anna");
    ASSERT_NE(w, nullptr);
    w->m_AnteilZaehler = 1;
    w->m_AnteilNenner = 1;
    b->Berechnen();  // by the rules of its form, as the form leaves it
    Rechne();
    EXPECT_EQ(Betrag("Summe des begünstigten Vermögens"), c.beguenstigt);
    EXPECT_EQ(Betrag("Verschonungsabschlag 85%"), c.abschlag);
    EXPECT_EQ(Betrag("Zu entrichtende Erbschaftsteuer"), c.steuer);
    EXPECT_FALSE(HatHinweis("übersteigt die zulässige Grenze"));
    std::string hinweis;
    for (const std::string& h : Hinweise())
        if (h.rfind(kHinweisAnfang, 0) == 0) hinweis = h.substr(kHinweisAnfang.size());
    EXPECT_EQ(hinweis, c.hinweis);
    // The entries stay as typed, and so does the form version.
    EXPECT_DOUBLE_EQ(b->m_Zahlungsmittel, 2000000);
    EXPECT_EQ(b->m_Version.Str(), c.version);
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, RechtDesDatumsTest, kvtest::ValuesIn(kRechtDesDatums),
                            [](const ::testing::TestParamInfo<RechtDesDatums>& i) { return std::string(i.param.name); });

}  // namespace
