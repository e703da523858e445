// The job's computation values every claim, loan and other liability anew at the date, once, and
// hands each value to its item, which is divided again among the heirs; the job's notes read what
// it valued and value nothing again. Its cost grows with the declaration, not with its square:
// every heir walks its shares a few times for all the items together, never once per item
// (ERBErben::AnteileNeuberechnet counts the walks), over two sizes of one shape, and the values
// are those worked by hand.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "ERBAnteilEx.h"
#include "ERBErben.h"
#include "ERBSNKKapFord.h"
#include "ERBSNKWkBezuege.h"
#include "ERBStErklAlternative.h"
#include "ERBVersFb.h"
#include "ERBVerteilungsLauf.h"
#include "GespeichertesWort.h"
#include "QuemCalcDocument.h"
#include "Rechtshinweise.h"
#include "Tabellentest.h"
#include "TempDir.h"
#include "odb/PtBase.h"
#include "tolvane/SteuernStoreList.h"

extern "C" int InitDBDLL();  // of the record library (its header clashes with the MFC task type)

namespace {

template <class Rec, class SetT>
Rec* Neu(SetT& set) {
    MapBase* m = nullptr;
    return set.CreateNewMap(m, true, false) == 0 ? static_cast<Rec*>(m) : nullptr;
}

class RechtshinweiseTest : public ::testing::TestWithParam<int> {
protected:
    static void SetUpTestSuite() { InitDBDLL(); }
    void SetUp() override {
        GetGlobalStoreList()->Clear();
        ASSERT_TRUE(m_Db.Open(m_Dir.Datei("erklaerung.kvdb")).ok());
        m_Alt = std::make_unique<ERBStErklAlternative>(&m_Db);
    }
    void TearDown() override {
        m_Alt.reset();
        GetGlobalStoreList()->Clear();
        m_Db.Close();
    }
    ERBVermoegensgegenstand* Gegenstand(const std::string& name, double wert) {
        auto* item = Neu<ERBVermoegensgegenstand>(m_Alt->m_objSetERBVermoegensgegenstand);
        if (item) {
            item->m_Bezeichnung = name;
            item->m_Wert = wert;
        }
        return item;
    }

    // The declaration below: n each of bank balances, claims, loans and other liabilities, each
    // its own item divided among `heirs` heirs.
    bool Erklaerung(int n, int heirs) {
        ERBStErklAlternative& alt = *m_Alt;
        alt.m_Besteuerungszeitpunkt = PtDate(2023, 9, 14);
        alt.m_BetragInEuro = 1;
        for (int h = 0; h < heirs; ++h) {
            auto* heir = Neu<ERBErben>(alt.m_objSetERBErben);
            if (!heir) return false;
            heir->m_Name = "Erbe " + std::to_string(h + 1);
            heir->m_nZaehler = 1;
            heir->m_nNenner = heirs;
            heir->m_VerwandVerhaeltnis = 1;
        }
        for (int i = 0; i < n; ++i) {
            const std::string nr = std::to_string(i + 1);
            auto* konto = Neu<ERBSNKAktie>(alt.m_objSetERBBankguthaben);
            ERBVermoegensgegenstand* kontoItem = Gegenstand("Konto " + nr, 1000);
            if (!konto || !kontoItem) return false;
            konto->m_Name = "Konto " + nr;
            konto->m_Wert = 1000;
            konto->m_odERBVermoegensgegenstand.SetReference(kontoItem);
            for (ERBSNKKapFordSet* set : {&alt.m_objSetERBKapFord, &alt.m_objSetERBDarlehen}) {
                const bool forderung = set == &alt.m_objSetERBKapFord;
                auto* k = Neu<ERBSNKKapFord>(*set);
                ERBVermoegensgegenstand* item = Gegenstand((forderung ? "Forderung " : "Darlehen ") + nr, 0);
                if (!k || !item) return false;
                k->m_Bezeichnung = item->m_Bezeichnung;
                kvtest::Setze(k->m_bTilgungsart, 1);
                k->m_Nennbetrag = forderung ? 1000 : 400;
                k->m_Zinssatz = forderung ? 0 : 5;
                k->m_Faelligkeit = forderung ? PtDate(2033, 9, 14) : PtDate(2030, 1, 1);
                k->m_odERBVermoegensgegenstand.SetReference(item);
            }
            auto* v = Neu<ERBSNKWkBezuege>(alt.m_objSetERBSonstVerb);
            ERBVermoegensgegenstand* item = Gegenstand("Verbindlichkeit " + nr, 0);
            if (!v || !item) return false;
            v->m_Bezeichnung = item->m_Bezeichnung;
            v->m_wLaufzeit.Setze(ERBSNKWkBezuege::kImmerwaehrend);
            v->m_KapitalwertManuell = 100;
            v->m_odERBVermoegensgegenstand.SetReference(item);
        }
        {
            ERBVerteilungsLauf lauf;
            alt.m_objSetERBVermoegensgegenstand.ForEach([&](ERBVermoegensgegenstand& item) {
                alt.DivideVGtoErben(&item, &lauf);
                item.Calc(&lauf);
            });
        }
        return true;
    }

    kvtest::TempDir m_Dir{"kvhinweise"};
    PtBase m_Db;
    std::unique_ptr<ERBStErklAlternative> m_Alt;
};

// Date of death 14.9.2023, 4 heirs of a quarter each; per index a bank balance of 1,000 and, saved
// with their items at 0:
//   a claim: nominal 1,000, no interest, repaid in one sum ten years after the date (§ 12 Abs. 3
//     BewG, Anlage Tabelle 1: 10 years 0.585): 585, a share 585 / 4 = 146.25, rounded down 146;
//   a loan tied to no single asset: nominal 400 at 5 % (between 3 and 9 %: the nominal amount,
//     § 12 Abs. 1 BewG): 400, a share 100;
//   an other liability, perpetual, its capital value entered as 100: a share 25.
KV_TEST_P(RechtshinweiseTest, ValuingEveryDebtAndClaimWalksEachHeirOnce) {
    const int n = GetParam(), heirs = 4;
    ERBStErklAlternative& alt = *m_Alt;
    ASSERT_TRUE(Erklaerung(n, heirs));
    const long anteile = 4L * n * heirs;

    CQuemCalcAlternativeUmgebung umgebung(m_Alt.get());
    CQuemCalcDocument doc(&umgebung);
    const long long vorher = ERBErben::AnteileNeuberechnet();
    const std::vector<std::string> hinweise = kvjob::HinweiseUndBerechnung(alt, doc);
    const long long walks = ERBErben::AnteileNeuberechnet() - vorher;
    EXPECT_TRUE(hinweise.empty()) << hinweise.front();
    // One pass for the values, one recompute of each heir of its own. Item by item it was every
    // heir's shares once per claim, loan and liability: 3 × n × shares (some 77,000 walks at 40,
    // 1.2 million at 160).
    EXPECT_LE(walks, 2 * (anteile + heirs)) << "share walks of the heirs' recomputes";
    // The notes read what the computation valued: they value nothing again.
    const long long nachher = ERBErben::AnteileNeuberechnet();
    EXPECT_TRUE(kvjob::Rechtshinweise(alt).empty());
    EXPECT_EQ(ERBErben::AnteileNeuberechnet(), nachher) << "share walks of the notes alone";

    std::map<std::string, std::pair<double, long>> art;  // share value and count by kind
    alt.m_objSetERBErben.ForEach([&](ERBErben& heir) {
        heir.m_objSetERBAnteil.ForEach([&](ERBAnteil& share) {
            auto item = share.m_pobjERBAnteilEx->m_odVermoegensgegenstand.Fetch();
            ASSERT_TRUE(item);
            const std::string name = item->m_Bezeichnung.Str();
            auto& [wert, zahl] = art[name.substr(0, name.find(' '))];
            if (zahl++ == 0) wert = share.m_Anteilwert;
            EXPECT_EQ(share.m_Anteilwert, wert) << name;
        });
    });
    const long jeArt = static_cast<long>(n) * heirs;
    EXPECT_EQ(art["Konto"], std::make_pair(250.0, jeArt));
    EXPECT_EQ(art["Forderung"], std::make_pair(146.0, jeArt));
    EXPECT_EQ(art["Darlehen"], std::make_pair(100.0, jeArt));
    EXPECT_EQ(art["Verbindlichkeit"], std::make_pair(25.0, jeArt));
}

// The job's computation and notes under one read: the declaration is loaded once, the claims,
// loans and liabilities are valued once, by the computation, and the job gives the sheet and
// hints of the calculation window's computation (PtBase::OwnedTreeLoads counts the loads,
// ERBErben::AnteileNeuberechnet the share walks).
KV_TEST_P(RechtshinweiseTest, HintsAndComputationReadAndValueOnce) {
    const int n = GetParam(), heirs = 4;
    ASSERT_TRUE(Erklaerung(n, heirs));
    const long anteile = 4L * n * heirs;
    auto blatt = [](const CQuemCalcDocument& doc) {
        std::string text;
        doc.SheetTextAn(true, text);
        text += "\nHinweise\n";
        doc.HinweisTextAn(text);
        return text;
    };
    std::string fuerSich;
    long long walksFuerSich = 0;
    {
        CQuemCalcAlternativeUmgebung umgebung(m_Alt.get());
        CQuemCalcDocument doc(&umgebung);
        const long long vorher = ERBErben::AnteileNeuberechnet();
        doc.DoCalc();
        walksFuerSich = ERBErben::AnteileNeuberechnet() - vorher;
        fuerSich = blatt(doc);
    }

    const long long ladenVorher = PtBase::OwnedTreeLoads(), walksVorher = ERBErben::AnteileNeuberechnet();
    CQuemCalcAlternativeUmgebung umgebung(m_Alt.get());
    CQuemCalcDocument doc(&umgebung);
    const std::vector<std::string> hinweise = kvjob::HinweiseUndBerechnung(*m_Alt, doc);
    const long long laden = PtBase::OwnedTreeLoads() - ladenVorher, walks = ERBErben::AnteileNeuberechnet() - walksVorher;
    EXPECT_TRUE(hinweise.empty()) << hinweise.front();
    EXPECT_EQ(laden, 1) << "loads of the declaration";
    // No more walks than the computation makes on its own (one pass for the values, one recompute
    // of each heir of its own); valued twice it was a pass more.
    EXPECT_EQ(walks, walksFuerSich) << "share walks of the heirs' recomputes";
    EXPECT_LE(walks, 2 * (anteile + heirs)) << "share walks of the heirs' recomputes";
    EXPECT_FALSE(doc.HatLesefehler());
    EXPECT_EQ(blatt(doc), fuerSich);
}

// The sheet and hints of a computation, as the job writes them.
std::string Blatt(const CQuemCalcDocument& doc) {
    std::string text;
    doc.SheetTextAn(true, text);
    text += "\nHinweise\n";
    doc.HinweisTextAn(text);
    return text;
}

// Two heirs without shares, date of death 1.1.2020: the widow (spouse) with a lifelong widow's
// pension of 12,000 a year, the widow 60 years old (§ 14 Abs. 1 BewG, table for 2020: 13.871):
// capital value 12,000 × 13.871 = 166,452, pension allowance 256,000 - 166,452 = 89,548
// (§ 17 Abs. 1 ErbStG); the child a pension valued the same way. The job's hints value each
// pension and allowance, and its computation takes them: each pension's persons are read as
// often as by a computation alone (ERBVersFb::PersonenGelesen), for the same sheet.
TEST_F(RechtshinweiseTest, PensionsAreValuedOnceForHintsAndComputation) {
    ERBStErklAlternative& alt = *m_Alt;
    alt.m_Besteuerungszeitpunkt = PtDate(2020, 1, 1);
    alt.m_BetragInEuro = 1;
    for (const unsigned short verwandt : {ERBErben::kEhegatte, ERBErben::kKind}) {
        auto* heir = Neu<ERBErben>(alt.m_objSetERBErben);
        ASSERT_TRUE(heir);
        heir->m_Name = verwandt == ERBErben::kEhegatte ? "Witwe" : "Kind";
        heir->m_VerwandVerhaeltnis = verwandt;
        heir->m_Geburtstag = verwandt == ERBErben::kEhegatte ? PtDate(1959, 6, 1) : PtDate(1990, 6, 1);
        auto* rente = Neu<ERBVersFb>(heir->m_objSetERBVersFb);
        ASSERT_TRUE(rente);
        rente->m_Anstalt = "Versorgungswerk";
        rente->m_wLaufzeit.Setze(ERBVersFb::kLebenslang);
        rente->m_nAnzahlRaten = 12;
        rente->m_Jahreswert = 12000;
        rente->m_NaechsteRate = PtDate(2020, 1, 1);
        auto* person = Neu<ERBSNKWkBezuegePerson>(rente->m_objSetERBSNKWkBezuegePerson);
        ASSERT_TRUE(person);
        person->m_bGeschlecht = 1;  // female
        person->m_Geburtstag = PtDate(1959, 6, 1);
    }

    std::string fuerSich;
    long long gelesenFuerSich = 0;
    {
        CQuemCalcAlternativeUmgebung umgebung(m_Alt.get());
        CQuemCalcDocument doc(&umgebung);
        const long long vorher = ERBVersFb::PersonenGelesen();
        doc.DoCalc();
        gelesenFuerSich = ERBVersFb::PersonenGelesen() - vorher;
        fuerSich = Blatt(doc);
    }
    EXPECT_GT(gelesenFuerSich, 0);

    CQuemCalcAlternativeUmgebung umgebung(m_Alt.get());
    CQuemCalcDocument doc(&umgebung);
    const long long vorher = ERBVersFb::PersonenGelesen();
    const std::vector<std::string> hinweise = kvjob::HinweiseUndBerechnung(alt, doc);
    EXPECT_EQ(ERBVersFb::PersonenGelesen() - vorher, gelesenFuerSich) << "persons of the pensions read";
    EXPECT_TRUE(hinweise.empty()) << hinweise.front();
    EXPECT_FALSE(doc.HatLesefehler());
    EXPECT_EQ(Blatt(doc), fuerSich);
    EXPECT_NE(fuerSich.find("89.548"), std::string::npos) << fuerSich;
    alt.m_objSetERBErben.ForEach([&](ERBErben& heir) {
        heir.m_objSetERBVersFb.ForEach([&](ERBVersFb& v) { EXPECT_DOUBLE_EQ(v.m_Kapitalwert, 166452) << heir.m_Name.Str(); });
        if (heir.m_VerwandVerhaeltnis == ERBErben::kEhegatte) EXPECT_DOUBLE_EQ(heir.m_Versorgungsfreibetrag, 89548);
    });
}

// A child, sole heir of a bank balance of 100,000 (date of death 14.9.2023), with a debt of his
// own and a legacy he has to pay, both stored with values of an earlier date:
//   the debt: nominal 1,000, no interest, repaid in one sum ten years after the date (§ 12 Abs. 3
//     BewG, Anlage Tabelle 1: 10 years 0.585): 585, stored as 1,000;
//   the legacy: perpetual, one instalment of 100 a year (§ 13 Abs. 2 BewG from 2009: 18.6):
//     1,860, stored as 900 (the 9 of the older law).
// The calculation window and the job value both at the date and give the same sheet: acquisition
// 100,000 - 585 - 1,860 = 97,555.
TEST_F(RechtshinweiseTest, HeirsOwnDebtsAndLegaciesAreValuedAtTheDateByWindowAndJobAlike) {
    ERBStErklAlternative& alt = *m_Alt;
    alt.m_Besteuerungszeitpunkt = PtDate(2023, 9, 14);
    alt.m_BetragInEuro = 1;
    auto* heir = Neu<ERBErben>(alt.m_objSetERBErben);
    ASSERT_TRUE(heir);
    heir->m_Name = "Kind";
    heir->m_nZaehler = heir->m_nNenner = 1;
    heir->m_VerwandVerhaeltnis = ERBErben::kKind;
    auto* konto = Neu<ERBSNKAktie>(alt.m_objSetERBBankguthaben);
    ERBVermoegensgegenstand* item = Gegenstand("Konto", 100000);
    ASSERT_TRUE(konto && item);
    konto->m_Name = "Konto";
    konto->m_Wert = 100000;
    konto->m_odERBVermoegensgegenstand.SetReference(item);
    {
        ERBVerteilungsLauf lauf;
        alt.DivideVGtoErben(item, &lauf);
        item->Calc(&lauf);
    }
    auto* schuld = Neu<ERBSNKKapFord>(heir->m_objSetERBSchulden);
    ASSERT_TRUE(schuld);
    schuld->m_Bezeichnung = "Darlehen des Erben";
    kvtest::Setze(schuld->m_bTilgungsart, 1);
    schuld->m_Nennbetrag = 1000;
    schuld->m_Faelligkeit = PtDate(2033, 9, 14);
    auto* last = Neu<ERBSNKWkBezuege>(heir->m_objSetERBErwerberWkBezuege);
    ASSERT_TRUE(last);
    last->m_Bezeichnung = "Rente an die Kirche";
    last->m_wLaufzeit.Setze(ERBSNKWkBezuege::kImmerwaehrend);
    last->m_nAnzahlRaten = 1;
    last->m_HoeheDerRate = 100;
    // What an earlier date left stored.
    auto veraltet = [&] {
        heir->m_objSetERBSchulden.ForEach([](ERBSNKKapFord& k) { k.m_Wert = 1000; });
        heir->m_objSetERBErwerberWkBezuege.ForEach([](ERBSNKWkBezuege& w) {
            w.m_Multiplikator = 9;
            w.m_Kapitalwert = 900;
        });
    };
    veraltet();

    std::string fenster;
    {
        CQuemCalcAlternativeUmgebung umgebung(m_Alt.get());
        CQuemCalcDocument doc(&umgebung);
        doc.DoCalc();
        EXPECT_FALSE(doc.HatLesefehler());
        fenster = Blatt(doc);
    }
    veraltet();
    CQuemCalcAlternativeUmgebung umgebung(m_Alt.get());
    CQuemCalcDocument doc(&umgebung);
    const std::vector<std::string> hinweise = kvjob::HinweiseUndBerechnung(alt, doc);
    EXPECT_TRUE(hinweise.empty()) << hinweise.front();
    EXPECT_FALSE(doc.HatLesefehler());
    EXPECT_EQ(Blatt(doc), fenster);
    for (const char* betrag : {"585", "1.860", "97.555"}) EXPECT_NE(fenster.find(betrag), std::string::npos) << betrag << "\n" << fenster;
    for (const char* veraltet : {"1.000", "900"}) EXPECT_EQ(fenster.find(veraltet), std::string::npos) << veraltet << "\n" << fenster;
}

KV_INSTANTIATE_TEST_SUITE_P(Groessen, RechtshinweiseTest, kvtest::Values(40, 160),
                            [](const auto& info) { return std::to_string(info.param) + "x4"; });

}  // namespace
