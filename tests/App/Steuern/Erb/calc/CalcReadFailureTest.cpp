// A computation whose declaration cannot be read completely presents no result: an estate item
// that cannot be read (busy file, I/O error, damaged record) is never taken for an item that is
// not there, whichever stage reaches it first.
#include <gtest/gtest.h>

#include "CalcTestSupport.h"
#include "ERBSNKBBW20.h"
#include "ERBSNKWkBezuegePerson.h"
#include "ERBVersFb.h"
#include "Faelle.h"
#include "FaultyStorage.h"
#include "Tabellentest.h"

namespace {

// A pension entitlement's person, or the second person of a benefit for life: the one that may
// end it, so the capital value cannot be made from the other; a use line of an older-law farm.
enum class Posten { Bank, Hausrat, Verbindlichkeit, Erbfallkosten, Hauptvordruck, RentenPerson, BezugPerson, Hofnutzung };

template <class Rec, class SetT>
Rec* NeuerLeseSatz(SetT& set) {
    MapBase* m = nullptr;
    return set.CreateNewMap(m, true, false) == 0 ? static_cast<Rec*>(m) : nullptr;
}
ERBSNKWkBezuegePerson* Person(ERBSNKWkBezuegePersonSet& set, unsigned short geschlecht, const PtDate& geburtstag) {
    auto* p = NeuerLeseSatz<ERBSNKWkBezuegePerson>(set);
    if (!p) return nullptr;
    p->m_bGeschlecht = geschlecht;
    p->m_Geburtstag = geburtstag;
    return p;
}

struct LeseFall {
    const char* name;
    Posten posten;
    OdbError code;
};

class CalcReadFailure : public CalcTest, public ::testing::WithParamInterface<LeseFall> {};

KV_TEST_P(CalcReadFailure, RunPresentsNoResult) {
    const LeseFall& f = GetParam();
    Datum(2023, 9, 14);
    ERBErben* anna = Erbe("Berger", "Anna", 1, 1, ERBErben::kKind);
    ERBVermoegensgegenstand* bank = Bank("Girokonto", 500000);
    ERBVermoegensgegenstand* hausrat = quemcalc::NeuesSt1Item(Alt(), St1().m_odHausrat, "Hausrat", 45000);
    ERBVermoegensgegenstand* schuld = quemcalc::NeueVerbindlichkeit(Alt(), "Privatdarlehen", 20000);
    ASSERT_TRUE(anna && bank && hausrat && schuld);
    anna->m_Geburtstag = PtDate(2003, 1, 1);  // 20: an age the 2023 table holds
    auto* rente = NeuerLeseSatz<ERBVersFb>(anna->m_objSetERBVersFb);
    ASSERT_NE(rente, nullptr);
    rente->m_wLaufzeit.Setze(ERBVersFb::kLebenslang);
    rente->m_Jahreswert = 6000;
    rente->m_nAnzahlRaten = 12;
    ERBSNKWkBezuegePerson* rentenPerson = Person(rente->m_objSetERBSNKWkBezuegePerson, 1, PtDate(2003, 1, 1));
    auto* bezug = NeuerLeseSatz<ERBSNKWkBezuege>(Alt().m_objSetERBWkBezuege);
    ASSERT_NE(bezug, nullptr);
    bezug->m_Bezeichnung = "Leibrente";
    bezug->m_wLaufzeit.Setze(ERBSNKWkBezuege::kLebenslang);
    bezug->m_HoeheDerRate = 1000;
    bezug->m_nAnzahlRaten = 12;
    ERBSNKWkBezuegePerson* erstePerson = Person(bezug->m_objSetERBSNKWkBezuegePerson, 1, PtDate(1983, 1, 1));   // 40
    ERBSNKWkBezuegePerson* zweitePerson = Person(bezug->m_objSetERBSNKWkBezuegePerson, 0, PtDate(1943, 1, 1));  // 80
    ASSERT_TRUE(rentenPerson && erstePerson && zweitePerson);
    ERBVermoegensgegenstand* bezugItem = quemcalc::NeuerGegenstand(Alt(), "Leibrente", 0);
    ASSERT_NE(bezugItem, nullptr);
    bezug->m_odERBVermoegensgegenstand.SetReference(bezugItem);
    auto* hof = NeuerLeseSatz<ERBSNKBBW20>(Alt().m_objSetERBBBW20);
    ASSERT_NE(hof, nullptr);
    ERBSNKNutzungenPacht* nutzung = nullptr;
    ASSERT_EQ(hof->m_objSetERBSNKNutzungenPacht.Get(nutzung, 0), 0);
    ASSERT_NE(nutzung, nullptr);
    const PtOid nutzungOid = nutzung->GetObject()->GetOid();
    hof->m_objSetERBSNKNutzungenPacht.Unget(nutzung);
    Rechne();
    ASSERT_FALSE(Doc().HatLesefehler());
    ASSERT_TRUE(HatZeile("Erbanteil: 1 / 1"));

    ERBVermoegensgegenstand* kosten = nullptr;
    ASSERT_EQ(St1().m_odErbfallkosten.GetReferenz(kosten), 0);
    ASSERT_NE(kosten, nullptr);
    PtOid ziel = 0;
    switch (f.posten) {
        case Posten::Hauptvordruck:
            ziel = St1().GetObject()->GetOid();
            break;
        case Posten::Bank:
            ziel = bank->GetObject()->GetOid();
            break;
        case Posten::Hausrat:
            ziel = hausrat->GetObject()->GetOid();
            break;
        case Posten::Verbindlichkeit:
            ziel = schuld->GetObject()->GetOid();
            break;
        case Posten::Erbfallkosten:
            ziel = kosten->GetObject()->GetOid();
            break;
        case Posten::RentenPerson:
            ziel = rentenPerson->GetObject()->GetOid();
            break;
        case Posten::BezugPerson:
            ziel = zweitePerson->GetObject()->GetOid();
            break;
        case Posten::Hofnutzung:
            ziel = nutzungOid;
            break;
    }
    const double bezugWert = bezugItem->m_Wert;
    ASSERT_GT(bezugWert, 0);
    St1().m_odErbfallkosten.Unget(kosten);
    ASSERT_EQ(Alt().StoreMap(1, 0), 0);
    ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
    const PtOid oid = Alt().GetObject()->GetOid();

    // The declaration as stored, read through a storage in which the one item cannot be read.
    kvtest::ScopedFaultyStorage faults;
    m_Doc.reset();
    m_Alt.reset();
    GetGlobalStoreList()->Clear();
    m_Db.Close();
    ASSERT_TRUE(m_Db.Open(m_Path, PtBase::kOpenExisting).ok());
    // The main return record is read as the alternative opens; the items only when reached.
    if (f.posten == Posten::Hauptvordruck) faults.FailRecord(ziel, f.code);
    m_Alt = std::make_unique<ERBStErklAlternative>(dynamic_cast<StSteuerErklaerungsAlternative*>(m_Db.Get(oid)));
    faults.FailRecord(ziel, f.code);
    m_Umgebung = std::make_unique<CQuemCalcAlternativeUmgebung>(m_Alt.get());
    m_Doc = std::make_unique<CQuemCalcDocument>(m_Umgebung.get());
    m_Doc->DoCalc();

    EXPECT_TRUE(Doc().HatLesefehler());
    EXPECT_EQ(Doc().GetLesefehler(), kMapSetLesefehler);
    const auto blatt = Blatt();
    ASSERT_EQ(blatt.size(), 1u) << "no line of a partial computation";
    EXPECT_NE(blatt[0].find("konnte nicht vollständig gelesen werden"), std::string::npos) << blatt[0];
    EXPECT_TRUE(HatHinweis("Es wird kein Ergebnis ausgewiesen."));
    if (f.posten == Posten::BezugPerson) {
        // The estate item keeps the value made from both persons.
        ERBVermoegensgegenstand* item = nullptr;
        ERBSNKWkBezuege* b = nullptr;
        ASSERT_EQ(m_Alt->m_objSetERBWkBezuege.Get(b, 0), 0);
        ASSERT_EQ(b->m_odERBVermoegensgegenstand.GetReferenz(item), 0);
        ASSERT_NE(item, nullptr);
        EXPECT_DOUBLE_EQ(item->m_Wert, bezugWert);
        b->m_odERBVermoegensgegenstand.Unget(item);
        m_Alt->m_objSetERBWkBezuege.Unget(b);
    }

    // Readable again: the same declaration computes in full (the alternative reads the part it
    // lacks when refreshed).
    faults.Clear();
    if (f.posten == Posten::Hauptvordruck) m_Alt->RefreshMap();
    m_Doc->DoCalc();
    EXPECT_FALSE(Doc().HatLesefehler());
    EXPECT_TRUE(HatZeile("Erbanteil: 1 / 1"));
}

KV_INSTANTIATE_TEST_SUITE_P(Faelle, CalcReadFailure,
                            kvtest::Values(LeseFall{"BankguthabenBelegt", Posten::Bank, kOdbBusy},
                                           LeseFall{"HausratEinAusgabefehler", Posten::Hausrat, kOdbIoError},
                                           LeseFall{"VerbindlichkeitBeschaedigt", Posten::Verbindlichkeit, kOdbDamaged},
                                           LeseFall{"ErbfallkostenBelegt", Posten::Erbfallkosten, kOdbBusy},
                                           LeseFall{"HauptvordruckEinAusgabefehler", Posten::Hauptvordruck, kOdbIoError},
                                           LeseFall{"PersonDesVersorgungsbezugsEinAusgabefehler", Posten::RentenPerson, kOdbIoError},
                                           LeseFall{"ZweitePersonDesBezugsBeschaedigt", Posten::BezugPerson, kOdbDamaged},
                                           LeseFall{"NutzungEinesHofsEinAusgabefehler", Posten::Hofnutzung, kOdbIoError}),
                            [](const auto& info) { return std::string(info.param.name); });

// The builder of a declaration says when the funeral-cost item cannot be read: the batch job and
// the desktop program stored their example as complete without its funeral costs.
TEST_F(CalcTest, BuilderReportsAnUnreadableFuneralCostItem) {
    Datum(2023, 9, 14);
    ERBVermoegensgegenstand* kosten = nullptr;
    ASSERT_EQ(St1().m_odErbfallkosten.GetReferenz(kosten), 0);
    ASSERT_NE(kosten, nullptr);
    const PtOid ziel = kosten->GetObject()->GetOid();
    St1().m_odErbfallkosten.Unget(kosten);
    ASSERT_EQ(Alt().StoreMap(1, 0), 0);
    ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
    const PtOid oid = Alt().GetObject()->GetOid();

    kvtest::ScopedFaultyStorage faults;
    m_Alt.reset();
    GetGlobalStoreList()->Clear();
    m_Db.Close();
    ASSERT_TRUE(m_Db.Open(m_Path, PtBase::kOpenExisting).ok());
    m_Alt = std::make_unique<ERBStErklAlternative>(dynamic_cast<StSteuerErklaerungsAlternative*>(m_Db.Get(oid)));
    faults.FailRecord(ziel, kOdbBusy);
    EXPECT_FALSE(quemcalc::SetzeBestattungskosten(Alt(), 11800).ok());
    EXPECT_FALSE(quemcalc::BaueDemofall(Alt()).ok());
}

}  // namespace
