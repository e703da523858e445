// The relief list of an acquirer and the overviews of the estate: rows, parts and blocks as the
// law files them, figures as the records and the computation hold them, and every row once over
// pages with its page's running total.
#include <QRegularExpression>

#include "ERBAnteil.h"
#include "ERBSNKAktie.h"
#include "ERBSNKBV2009.h"
#include "ERBSNKKapFord.h"
#include "ERBSNKSt12.h"
#include "ERBSt1.h"
#include "GespeichertesWort.h"
#include "ListenFixture.h"
#include "Tabellentest.h"
#include "dervint/StrmFmt.h"

namespace {

// Ida Kern (quota 1/3) and Max Lang (2/3) share: a business under the older law (300,000) with a
// statement linked into it (90,000), a business under the 2009 law (300,000), shares of 25.0 %
// (30,000) and 25.01 % (60,000), a business loan (30,000, connected with the business); Ida
// bears a debt of her own of 5,000 connected with the shares.
struct Entlastung {
    const char* name;
    PtDate datum;
    int verwandtschaft;
    bool verzichtKapital, manuell;
    std::vector<std::string> text;  // in this order
    std::vector<std::string> ohne;  // not printed
};

const std::vector<Entlastung>& EntlastungsFaelle() {
    static const std::vector<Entlastung> t = {
        {"Geschwister2008",
         PtDate(2008, 6, 30),
         5,
         false,
         false,
         {"Steuerentlastungen nach § 13a ErbStG", "Erwerb durch Erbanfall", "Begünstigtes Betriebsvermögen", "Müller KG 100.000", "100.000",
          "Damit zusammenhängende Schulden", "Betriebsdarlehen 10.000", "Begünstigte Anteile an Kapitalgesellschaften",
          "Aktien B 25,01000 20.000", "Sonstiger Erwerb", "Damit zusammenhängende Schulden", "Eigenes Darlehen 5.000",
          "Steuerentlastungen nach § 19a ErbStG", "Erwerb durch Erbanfall", "Begünstigte Anteile an Kapitalgesellschaften", "Aktien B"},
         {"Aktien A", "Tochter KG", "Berger KG"}},
        // 1/3 of 300,000 = 100,000; of the loan 10,000; of the 25.01 % shares 20,000; 25.0 % is not
        // more than a quarter (§ 13a Abs. 4 Nr. 3 ErbStG a.F.); brothers are class II: § 19a.
        {"Eltern2009",
         PtDate(2009, 6, 30),
         4,
         false,
         false,
         {"Steuerentlastungen nach §§ 13a, 13b ErbStG", "Begünstigtes Betriebsvermögen", "Berger KG 100.000", "Aktien B 25,01000 20.000"},
         {"§ 19a", "Müller KG"}},
        // parents acquiring by inheritance are class I: no § 19a block; the 2009 business record
        {"Lebenspartner", PtDate(2009, 6, 30), 12, false, false, {"Berger KG 100.000"}, {"§ 19a"}},
        // registered partners are class I (code 12), although the code lies above 4
        {"VerzichtKapital",
         PtDate(2008, 6, 30),
         5,
         true,
         false,
         {"Müller KG 100.000", "Betriebsdarlehen 10.000"},
         {"Aktien B", "Eigenes Darlehen", "§ 19a"}},
        // waiving the share relief drops the shares and the debts connected with them
        {"Manuell",
         PtDate(2008, 6, 30),
         5,
         false,
         true,
         {"Erwerb durch Erbanfall", "Begünstigtes Betriebsvermögen", "Handfirma 0", "Sonstiger Erwerb", "Begünstigtes Betriebsvermögen",
          "Begünstigte Anteile an Kapitalgesellschaften", "Hand AG 30,00000 7.000"},
         {"Müller KG", "Aktien B"}},
        // manual entry: the typed firm with 0 in both parts, typed shares as other acquisition
    };
    return t;
}

class Entlastungsliste : public ListenTest, public ::testing::WithParamInterface<Entlastung> {};

KV_TEST_P(Entlastungsliste, FilesEachFavouredAssetOnce) {
    const Entlastung& f = GetParam();
    ERBStErklAlternative& a = *m_pAlt;
    a.m_Besteuerungszeitpunkt = f.datum;
    ERBErben* ida = quemcalc::NeuerErwerber(a, "Kern", "Ida", 1, 3, f.verwandtschaft);
    ASSERT_NE(quemcalc::NeuerErwerber(a, "Lang", "Max", 2, 3, 1), nullptr);
    kvtest::Setze(ida->m_bVerzichtKapital, f.verzichtKapital);
    auto* st12 = Neu<ERBSNKSt12>(a.m_objSetERBSt12);
    auto* tochter = Neu<ERBSNKSt12>(a.m_objSetERBSt12);
    auto* bv = Neu<ERBSNKBV2009>(a.m_objSetERBSNKBV2009);
    ASSERT_TRUE(st12 && tochter && bv);
    st12->m_Firmenname = "Müller KG";
    st12->m_odERBVermoegensgegenstand.SetReference(quemcalc::NeuerGegenstand(a, "Müller KG", 300000));
    tochter->m_Firmenname = "Tochter KG";
    tochter->m_bIsLinkedToERBSNKSt12 = 1;
    tochter->m_odERBVermoegensgegenstand.SetReference(quemcalc::NeuerGegenstand(a, "Tochter KG", 90000));
    bv->m_Firmenname = "Berger KG";
    bv->m_odERBVermoegensgegenstand.SetReference(quemcalc::NeuerGegenstand(a, "Berger KG", 300000));
    quemcalc::NeueZeile(a, a.m_objSetERBAktien, "Aktien A", 30000, 25.0);
    quemcalc::NeueZeile(a, a.m_objSetERBAktien, "Aktien B", 60000, 25.01);
    auto* darlehen = Neu<ERBSNKKapFord>(a.m_objSetERBDarlehen);
    ASSERT_NE(darlehen, nullptr);
    darlehen->m_Bezeichnung = "Betriebsdarlehen";
    darlehen->m_nSchuldenzusammenhang = 1;
    darlehen->m_odERBVermoegensgegenstand.SetReference(quemcalc::NeuerGegenstand(a, "Betriebsdarlehen", 30000));
    auto* eigen = Neu<ERBSNKKapFord>(ida->m_objSetERBSchulden);
    ASSERT_NE(eigen, nullptr);
    eigen->m_Bezeichnung = "Eigenes Darlehen";
    eigen->m_nSchuldenzusammenhang = 2;
    eigen->m_Wert = 5000;
    if (f.manuell) {
        ida->m_P13abManuelleErfassung = 1;
        ida->m_P13aFirmennameErbanfall = "Handfirma";
        ida->m_P13aFirmennameSonstige = "Handfirma";
        ida->m_P13aKapitalgesellschaftSonstige = "Hand AG";
        ida->m_P13aKapitalanteilSonstige = 30;
        ida->m_P13aKapitalwertSonstige = 7000;
    }
    quemcalc::VerteileAlle(a);
    const std::string text = Einzeilig(Drucke(32, 0));
    ASSERT_FALSE(text.empty());
    std::string fehlt;
    EXPECT_TRUE(InReihenfolge(text, f.text, &fehlt)) << fehlt << "\n" << text;
    for (const std::string& o : f.ohne) EXPECT_EQ(text.find(o), std::string::npos) << o << "\n" << text;
}

KV_INSTANTIATE_TEST_SUITE_P(Faelle, Entlastungsliste, kvtest::ValuesIn(EntlastungsFaelle()),
                            [](const auto& i) { return std::string(i.param.name); });

// The share percentage decides the part: equal to the quota (1/3 = 33.3333 %) within 0.001
// is inheritance, beyond it other acquisition.
TEST_F(ListenTest, ReliefListPartByQuotaWithinAThousandth) {
    m_pAlt->m_Besteuerungszeitpunkt = PtDate(2009, 6, 30);
    ERBErben* ida = quemcalc::NeuerErwerber(*m_pAlt, "Kern", "Ida", 1, 3, 1);
    quemcalc::NeuerErwerber(*m_pAlt, "Lang", "Max", 2, 3, 1);
    ERBVermoegensgegenstand* nah = quemcalc::NeueZeile(*m_pAlt, m_pAlt->m_objSetERBAktien, "Nah AG", 30000, 30);
    ERBVermoegensgegenstand* fern = quemcalc::NeueZeile(*m_pAlt, m_pAlt->m_objSetERBAktien, "Fern AG", 30000, 30);
    quemcalc::VerteileAlle(*m_pAlt);
    auto setze = [&](ERBVermoegensgegenstand* g, double prozent) {
        g->m_objSetERBAnteil.ForEach([&](ERBAnteil& an) {
            if (an.m_Anteilprozent < 50) an.m_Anteilprozent = prozent;
        });
    };
    setze(nah, 33.334);   // 0.00067 from 33.33333
    setze(fern, 33.335);  // 0.00167 from it
    ASSERT_NE(ida, nullptr);
    const std::string text = Einzeilig(Drucke(32, 0));
    std::string fehlt;
    EXPECT_TRUE(InReihenfolge(text, {"Erwerb durch Erbanfall", "Nah AG", "Sonstiger Erwerb", "Fern AG"}, &fehlt)) << fehlt << "\n" << text;
}

// Costs of the inheritance: burial 5,000, grave care 1,000 a year, settlement 2,000. The grave
// care is a burden of indefinite duration (§ 13 Abs. 2 BewG): 9 times before 2009, 9.3 times
// from 2009; the group's sum is the value of the costs' item, at least the lump sum of 10,300
// (§ 10 Abs. 5 Nr. 3 ErbStG).
TEST_F(ListenTest, CostsOfTheInheritanceAsTheComputationTakesThem) {
    struct Fall {
        PtDate datum;
        double bestattung, pflege, regelung;
        std::vector<std::pair<std::string, double>> zeilen;
        double summe;
    } faelle[] = {
        {PtDate(2009, 6, 30),
         5000,
         1000,
         2000,
         {{"Kosten der Bestattung des Erblassers", 5000},
          {"Kosten für die übliche Grabpflege (9,3-facher Jahreswert)", 9300},
          {"Kosten der Nachlassregelung", 2000}},
         16300},
        {PtDate(2008, 6, 30),
         5000,
         1000,
         2000,
         {{"Kosten der Bestattung des Erblassers", 5000},
          {"Kosten für die übliche Grabpflege (9-facher Jahreswert)", 9000},
          {"Kosten der Nachlassregelung", 2000}},
         16000},
        {PtDate(2009, 6, 30),
         3000,
         0,
         0,
         {{"Kosten der Bestattung des Erblassers", 3000}, {"Erhöhung auf den Pauschbetrag nach § 10 Abs. 5 Nr. 3 ErbStG", 7300}},
         10300},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.summe);
        m_pAlt->m_Besteuerungszeitpunkt = f.datum;
        ERBSt1* st1 = m_pAlt->m_pobjERBSt1;
        ASSERT_NE(st1, nullptr);
        st1->m_GrabpflegekostenJahr = f.pflege;
        st1->m_Nachlassregelungskosten = f.regelung;
        ASSERT_TRUE(quemcalc::SetzeBestattungskosten(*m_pAlt, f.bestattung).ok());
        const ListenInhalt l = Lies(59);
        std::vector<std::pair<std::string, double>> zeilen;
        for (const ListenZeile& z : l.m_Teile[0].m_Zeilen)
            if (z.m_Objekt == "Listzeile") zeilen.emplace_back(Zelle(z, "Spalte 1"), z.m_dWert);
        EXPECT_EQ(zeilen, f.zeilen);
        double item = 0;
        ASSERT_TRUE(erbvg::WertAusGegenstand(st1->m_odErbfallkosten, item).ok());
        EXPECT_EQ(item, f.summe);
        const std::string text = Einzeilig(Drucke(59));
        EXPECT_NE(text.find("Gesamtsumme " + StrmFmt(f.summe, 1, 0)), std::string::npos) << text;
    }
}

// The asset overview over three pages and more: every row once, each page's subtotal the sum
// of the rows printed up to it, the grand total the sum of all; a debt group that sums to 0 is
// left out of the liabilities, a group that does not is printed.
TEST_F(ListenTest, OverviewsPrintEveryRowOnceWithRunningTotals) {
    quemcalc::NeuerErwerber(*m_pAlt, "Kern", "Ida", 1, 1, 1);
    double gesamt = 0;
    for (int i = 1; i <= 160; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "Konto %03d", i);
        quemcalc::NeueZeile(*m_pAlt, m_pAlt->m_objSetERBBankguthaben, name, 100.0 * i);
        gesamt += 100.0 * i;
    }
    quemcalc::NeueZeile(*m_pAlt, m_pAlt->m_objSetERBSteuerschulden, "ESt 2020", 700);
    auto* null = Neu<ERBSNKKapFord>(m_pAlt->m_objSetERBDarlehen);
    ASSERT_NE(null, nullptr);
    null->m_Bezeichnung = "Nulldarlehen";
    null->m_odERBVermoegensgegenstand.SetReference(quemcalc::NeuerGegenstand(*m_pAlt, "Nulldarlehen", 0));
    quemcalc::VerteileAlle(*m_pAlt);
    ASSERT_FALSE(Drucke(58).empty());
    const std::string pdf = m_LetztePdf;
    const int seiten = PdfSeitenzahl(pdf);
    ASSERT_GE(seiten, 3);
    static const QRegularExpression zeile("Konto (\\d{3})\\s+([\\d.]+)"), summe("(Zwischensumme|Gesamtsumme)\\s+([\\d.]+)");
    std::vector<int> gesehen;
    double bisher = 0;
    for (int s = 1; s <= seiten; ++s) {
        SCOPED_TRACE(s);
        std::vector<std::pair<std::string, double>> summen;
        for (const QString& l : QString::fromStdString(PdfText(pdf, s)).split('\n')) {
            if (auto m = zeile.match(l); m.hasMatch()) {
                gesehen.push_back(m.captured(1).toInt());
                bisher += m.captured(2).remove('.').toDouble();
            }
            if (auto m = summe.match(l); m.hasMatch())
                summen.emplace_back(m.captured(1).toStdString(), m.captured(2).remove('.').toDouble());
        }
        ASSERT_EQ(summen.size(), 1u);
        EXPECT_EQ(summen[0].first, s == seiten ? "Gesamtsumme" : "Zwischensumme");
        EXPECT_EQ(summen[0].second, bisher);
    }
    ASSERT_EQ(gesehen.size(), 160u);
    for (int i = 0; i < 160; ++i) EXPECT_EQ(gesehen[static_cast<size_t>(i)], i + 1);
    EXPECT_EQ(bisher, gesamt);
    const std::string passiva = Einzeilig(Drucke(59));
    EXPECT_EQ(passiva.find("Darlehensschulden"), std::string::npos);
    EXPECT_NE(passiva.find("Steuerschulden"), std::string::npos);
    EXPECT_NE(passiva.find("ESt 2020"), std::string::npos);
}

}  // namespace

namespace {

// A sublist longer than a page continues on the next pages under its titles: every share line
// once, and its sum, printed after its last line, the sum of all of them.
TEST_F(ListenTest, ReliefSublistContinuesOverPages) {
    m_pAlt->m_Besteuerungszeitpunkt = PtDate(2009, 6, 30);
    quemcalc::NeuerErwerber(*m_pAlt, "Kern", "Ida", 1, 1, 1);
    double summe = 0;
    for (int i = 1; i <= 150; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "Anteil %03d", i);
        quemcalc::NeueZeile(*m_pAlt, m_pAlt->m_objSetERBAktien, name, 100.0 * i, 30);
        summe += 100.0 * i;
    }
    quemcalc::VerteileAlle(*m_pAlt);
    ASSERT_FALSE(Drucke(32, 0).empty());
    const std::string pdf = m_LetztePdf;
    const int seiten = PdfSeitenzahl(pdf);
    ASSERT_GE(seiten, 3);
    static const QRegularExpression zeile("Anteil (\\d{3})");
    std::vector<int> gesehen;
    for (int s = 1; s <= seiten; ++s) {
        const std::string text = PdfText(pdf, s);
        EXPECT_NE(text.find("Begünstigte Anteile an Kapitalgesellschaften"), std::string::npos) << s;
        for (const QString& l : QString::fromStdString(text).split('\n'))
            if (auto m = zeile.match(l); m.hasMatch()) gesehen.push_back(m.captured(1).toInt());
    }
    ASSERT_EQ(gesehen.size(), 150u);
    for (int i = 0; i < 150; ++i) EXPECT_EQ(gesehen[static_cast<size_t>(i)], i + 1);
    EXPECT_NE(Einzeilig(PdfText(pdf, seiten)).find(StrmFmt(summe, 1, 0)), std::string::npos);
}

}  // namespace
