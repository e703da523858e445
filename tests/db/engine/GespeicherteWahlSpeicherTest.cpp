// Every stored choice of every record (a WAHL line of a member list) through the layout's generic
// member access, for the words 0, each of its values, each value + 1, 16 and 0xFFFF: a store and a
// reload give back the word unchanged; the declared reading names the value of a word that is one
// and none for any other word; an import takes a value as it is and keeps any other word as it is,
// answering that it is damaged and naming the member; the data list (the export) hands out the
// same word; and the generic writer sets only the choice's values.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ERBErben.h"
#include "db/DbTestSupport.h"
#include "engine/Record.h"
#include "tolvane/DataList.h"
#include "tolvane/MapQuery.h"

namespace {

using kordavel::LayoutEntry;
using kordavel::MemberDef;
using kordavel::MemberKind;

// The words each choice is tried with.
std::vector<long> Worte(const MemberDef& d) {
    std::set<long> w = {0, 16, 0xFFFF};
    for (int v : d.wahl->werte) {
        w.insert(v);
        w.insert(v + 1);
    }
    return {w.begin(), w.end()};
}

long Gespeichert(const MemberDef& d, MapBase& m) {
    void* p = kordavel::Speicherort(d, m);
    return d.kind == MemberKind::kINT16 ? static_cast<long>(*static_cast<unsigned short*>(p)) : static_cast<long>(*static_cast<int*>(p));
}
void Setze(const MemberDef& d, MapBase& m, long wort) {
    void* p = kordavel::Speicherort(d, m);
    if (d.kind == MemberKind::kINT16)
        *static_cast<unsigned short*>(p) = static_cast<unsigned short>(wort);
    else
        *static_cast<int*>(p) = static_cast<int>(wort);
}
bool IstWert(const MemberDef& d, long wort) { return std::count(d.wahl->werte.begin(), d.wahl->werte.end(), wort) != 0; }

// The records with at least one stored choice, each with its choices.
struct WahlFall {
    const LayoutEntry* layout;
    std::vector<const MemberDef*> wahlen;
};
std::vector<WahlFall> Faelle() {
    std::vector<WahlFall> out;
    for (const LayoutEntry& e : kordavel::Layouts()) {
        // The registry's own entry: the list is a copy.
        WahlFall f{kordavel::FindLayout(e.name), {}};
        for (const MemberDef& d : f.layout->layout().members)
            if (d.wahl) f.wahlen.push_back(&d);
        if (!f.wahlen.empty()) out.push_back(f);
    }
    return out;
}

class GespeicherteWahlSpeicher : public TempDbTest {};

// The valuation records' choices are among them (a list that lost them would test nothing).
TEST_F(GespeicherteWahlSpeicher, TheValuationRecordsChoicesAreDeclared) {
    std::set<std::string> gefunden;
    for (const WahlFall& f : Faelle())
        for (const MemberDef* d : f.wahlen) gefunden.insert(std::string(f.layout->name) + "::" + d->name);
    for (const char* name : {"ERBSNKBBW202009::m_ArtDesBetriebs",
                             "ERBSNKBBW202009::m_LageDesBetriebs",
                             "ERBSNKBBW202009::m_Bundesland",
                             "ERBSNKBV2009::m_SitzDesUnternehmens",
                             "ERBSNKBV2009::m_ArtDerErmittlung",
                             "ERBSNKSt18::m_ArtDerErmittlung",
                             "ERBSNKSt18::m_bAnsatz",
                             "ERBSNKGrundstueck::m_wKorrektur",
                             "ERBSNKGebaeude::m_Gebaeudeart",
                             "ERBSNKBBW2::m_LageDesGrundstuecks",
                             "ERBSNKBBW2::m_ArtDesGrundstuecks",
                             "ERBSNKBBW2::m_ArtDerBewertung",
                             "ERBSNKBBW2::m_Grundstuecksart",
                             "ERBSNKBBW2::m_SonstigeAngaben",
                             "ERBSNKGebaeude::m_ArtDerBebauung",
                             "ERBSNKGebaeude::m_Ausstattung[0]",
                             "ERBSNKGebaeude::m_Ausstattung[11]",
                             "ERBSNKAussenAnlagen::m_Art",
                             "ERBSNKBV2009::m_ArtDesUnternehmens",
                             "ERBSNKBBW20::m_ArtDesGrundstuecks"})
        EXPECT_TRUE(gefunden.count(name)) << name;
}

TEST_F(GespeicherteWahlSpeicher, EveryWordSurvivesStoreReloadImportAndExport) {
    for (const WahlFall& f : Faelle()) {
        const LayoutEntry& e = *f.layout;
        for (const MemberDef* d : f.wahlen) {
            for (long wort : Worte(*d)) {
                if (d->kind == MemberKind::kINT16 && wort > 0xFFFF) continue;
                SCOPED_TRACE(std::string(e.name) + "::" + d->name + " = " + std::to_string(wort));
                // Store and reload: the word as it was, read as its value or as none.
                std::unique_ptr<MapBase> rec(e.create(&m_Db));
                ASSERT_NE(rec->GetObject(), nullptr);
                Setze(*d, *rec, wort);
                ASSERT_EQ(rec->StoreMap(1, 0), 0);
                EXPECT_EQ(static_cast<long>(rec->GetObject()->GetInt(d->index)), wort) << "the object holds the word";
                // A declaration alternative gives a new object its defaults whenever it is wrapped
                // (it is made with them): its word is read back from the record that stored it.
                const bool alternative = std::string(e.name).find("ErklAlternative") != std::string::npos;
                std::unique_ptr<MapBase> neuGelesen(alternative ? nullptr : e.wrap(rec->GetObject()));
                MapBase* back = alternative ? rec.get() : neuGelesen.get();
                ASSERT_NE(back, nullptr);
                EXPECT_EQ(Gespeichert(*d, *back), wort);
                const std::optional<int> gelesen = d->wahl->lies(*back);
                EXPECT_EQ(gelesen.has_value(), IstWert(*d, wort));
                if (gelesen) {
                    EXPECT_EQ(*gelesen, wort);
                } else {
                    EXPECT_EQ(d->wahl->wortText(*back), std::to_string(wort));
                }

                // Export: the data list hands out the word unchanged.
                SteuernDatenListe liste;
                back->GetDatenListe(&liste, false);
                bool exportiert = false;
                // The record's own members come first (its relations' after them).
                for (int i = 0; i < liste.GetCount() && !exportiert; ++i) {
                    auto* feld = dynamic_cast<SteuernDatenListFieldEntry*>(liste.Entry(i));
                    if (!feld || !(feld->m_Name == PtString(d->name)) || !feld->m_Data.m_pMember) continue;
                    const long w = feld->m_Data.m_Typ == FT_SHORT ? static_cast<long>(*static_cast<unsigned short*>(feld->m_Data.m_pMember))
                                                                  : static_cast<long>(*static_cast<int*>(feld->m_Data.m_pMember));
                    EXPECT_EQ(w, wort);
                    exportiert = true;
                }
                EXPECT_TRUE(exportiert);

                // Import into a record that holds another word: a value is taken, any other word
                // is kept as it is and named as damaged, never turned into a value.
                std::unique_ptr<MapBase> ziel(e.create(&m_Db));
                Setze(*d, *ziel, 7777);
                DExMapImport* import = nullptr;
                ASSERT_EQ(ziel->CreateMapImport(&import), 0);
                std::unique_ptr<DExMapImport> owned(import);
                const int rc = import->SetValue(PtString(d->name), PtString(std::to_string(wort).c_str()));
                EXPECT_EQ(rc, IstWert(*d, wort) ? 0 : DExMapImport::kImportBeschaedigt);
                EXPECT_EQ(Gespeichert(*d, *ziel), wort);
                EXPECT_EQ(import->Beschaedigt().size(), IstWert(*d, wort) ? 0u : 1u);
                if (!import->Beschaedigt().empty()) {
                    EXPECT_EQ(import->Beschaedigt().front(), PtString(d->name));
                }
                EXPECT_EQ(import->SetValue(PtString(d->name), PtString("1,5")), -1) << "no whole number: the word stays";
                EXPECT_EQ(Gespeichert(*d, *ziel), wort);

                // The generic writer sets a value by name, and nothing that is none; a word whose
                // words are not its values not even a value of its own: only its writer beside the
                // record knows which word a new record takes.
                std::unique_ptr<MapBase> neu(e.create(&m_Db));
                Setze(*d, *neu, 4242);
                const bool gesetzt = IstWert(*d, wort) && !d->wahl->nurEigeneLeser;
                EXPECT_EQ(d->wahl->setze(*neu, static_cast<int>(wort)), gesetzt);
                EXPECT_EQ(Gespeichert(*d, *neu), gesetzt ? wort : 4242);
            }
        }
    }
}

// The stored words whose words are not their values, read and written only by their own reader and
// writer beside the record: the acquirer's application of § 2 Abs. 3 ErbStG (erben::LiesAntrag,
// erben::SetzeAntrag), whose word for an answer depends on the acquirer's stand, and no other. The
// generic writer sets none of its words: writing 0 or 1 by value into a record of the current stand
// would turn "made" or "none" into "not answered" or a damaged word.
TEST_F(GespeicherteWahlSpeicher, OnlyTheApplicationIsWrittenByItsOwnWriterAlone) {
    std::set<std::string> eigene;
    for (const WahlFall& f : Faelle())
        for (const MemberDef* d : f.wahlen)
            if (d->wahl->nurEigeneLeser) eigene.insert(std::string(f.layout->name) + "::" + d->name);
    EXPECT_EQ(eigene, std::set<std::string>{"ERBErben::m_bBeschraenkt"});

    ERBErben erbe(&m_Db);
    ASSERT_EQ(erbe.m_nAntwortStand, ERBErben::kStandAntragOffen);
    const MemberDef* d = nullptr;
    for (const MemberDef& m : ERBErben::Layout().members)
        if (std::string(m.name) == "m_bBeschraenkt") d = &m;
    ASSERT_TRUE(d && d->wahl);
    erben::SetzeAntrag(erbe, true);  // the word 0x41 in a record of this stand
    for (int wert : d->wahl->werte) {
        SCOPED_TRACE(wert);
        EXPECT_FALSE(d->wahl->setze(erbe, wert));
        EXPECT_EQ(erben::LiesAntrag(erbe), erben::Antrag::Gestellt);
        EXPECT_EQ(Gespeichert(*d, erbe), 0x41);
    }
}

// A declared answer or choice gives the generic access no raw place of its own: only the
// storage's place of its word, besides its reading and writing.
TEST_F(GespeicherteWahlSpeicher, DeclaredMembersHaveNoRawAccess) {
    size_t erklaert = 0;
    for (const LayoutEntry& e : kordavel::Layouts())
        for (const MemberDef& d : e.layout().members) {
            if (!d.wahl && !d.antwort) continue;
            ++erklaert;
            EXPECT_EQ(d.scalar, nullptr) << e.name << "::" << d.name;
            EXPECT_NE(d.wort, nullptr) << e.name << "::" << d.name;
        }
    EXPECT_GT(erklaert, 50u);
}

}  // namespace
