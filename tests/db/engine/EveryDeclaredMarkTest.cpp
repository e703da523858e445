// Every single mark any record declares (found from the registered layouts, not from a list kept
// by hand): each word a file may hold there (0, 1, a pair's 16, 2, 17, 0xFFFF, and in a 32-bit
// slot 0x10001) stored, the file reopened, and the mark read through its declared reading, the
// one forms, computations, lists and jobs share. Its check box is ticked by 1 alone; so is the
// reading: a 16 or a 2 is no tick.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "db/DbTestSupport.h"
#include "engine/MapLayout.h"
#include "engine/Record.h"

namespace every_declared_mark {

using benvar::JaNein::Antwort;

const int kMarkenWorte[] = {0, 1, 2, 16, 17, 256, 0xFFFF, 0x10001};

// The marks the earlier forms kept as plain numbers: each must be among the declared marks found.
const char* const kFruehereMarken[] = {
    "ERBErben::m_P13abOptionsverschonung",
    "ERBErben::m_P13cAbschmelzung",
    "ERBErben::m_P13abStundung",
    "ERBErben::m_P13abSchwellenwert",
    "ERBSNKErwerber::m_P13_1_Beantragt",
    "ERBSNKBBW2::m_bGVFamilienheim",
    "ERBSNKBBW2::m_bGVVermietet",
    "ERBSNKBV2009::m_P13abSockelbetrag",
    "ERBSNKBV2009::m_KapGBeguenstigtOption",
    "ERBSNKBasiswert::m_bBasiswertregelung",
    "ERBSNKSt18::m_bHolding",
    "ERBSNKSt18::m_bAnteilEinflussGf",
    "ERBSNKGebaeude::m_Abbruchverpflichtung",
    "ERBSNKGebaeudeSonderfall::m_bEigennutzung",
    "ERBSNKBBW2::m_bCheckVergleichswertGebaeudeOnly",
    "SchenkPerson::m_P13abOptionsverschonung",
    "SchenkPerson::m_P13cAbschmelzung",
    "ERBSNKWkBezuege::m_bMindestlaufzeit",
    "ERBVersFb::m_bHoechstlaufzeit",
    "ERBSNKKapWAng::m_bAnnuitaet",
};

class EveryDeclaredMark : public TempDbTest {};

TEST_F(EveryDeclaredMark, TickedByOneAloneAsTheBoxShowsIt) {
    std::set<std::string> gefunden;
    for (const kordavel::LayoutEntry& e : kordavel::Layouts()) {
        if (!e.create || !e.wrap) continue;
        std::vector<const kordavel::MemberDef*> marken;
        for (const kordavel::MemberDef& d : e.layout().members)
            if (d.mark && d.antwort && d.wort) marken.push_back(&d);
        if (marken.empty()) continue;
        for (const kordavel::MemberDef* d : marken) gefunden.insert(std::string(e.name) + "::" + d->name);
        for (int wort : kMarkenWorte) {
            SCOPED_TRACE(std::string(e.name) + ", Wort " + std::to_string(wort));
            const std::string wurzel = std::string(e.name) + "_" + std::to_string(wort);
            {
                std::unique_ptr<MapBase> satz(e.create(&m_Db));
                ASSERT_NE(satz, nullptr);
                for (const kordavel::MemberDef* d : marken) {
                    void* ort = d->wort(*satz);
                    ASSERT_NE(ort, nullptr) << d->name;
                    if (d->kind == kordavel::MemberKind::kINT32)
                        *static_cast<std::int32_t*>(ort) = wort;
                    else
                        *static_cast<std::uint16_t*>(ort) = static_cast<std::uint16_t>(wort & 0xFFFF);
                }
                EXPECT_EQ(satz->StoreMap(1, 0), 0);
                m_Db.SetRoot(wurzel.c_str(), satz->GetObject());
                Save();
                satz->ChangeObject(nullptr);
            }
            Reopen();
            auto* obj = dynamic_cast<StFormularDimension*>(m_Db.GetRoot(wurzel.c_str()));
            ASSERT_NE(obj, nullptr);
            std::unique_ptr<MapBase> gelesen(e.wrap(obj));
            ASSERT_NE(gelesen, nullptr);
            for (const kordavel::MemberDef* d : marken) {
                const bool breit = d->kind == kordavel::MemberKind::kINT32;
                const long gehalten =
                    breit ? *static_cast<std::int32_t*>(d->wort(*gelesen)) : *static_cast<std::uint16_t*>(d->wort(*gelesen));
                EXPECT_EQ(gehalten, breit ? wort : (wort & 0xFFFF)) << d->name << ": the stored word changed";
                // The box shows a tick for 1 alone (ExchangeMark): the reading says "ja" for 1 alone.
                EXPECT_EQ(d->antwort(*gelesen), gehalten == 1 ? Antwort::Ja : Antwort::Nein) << d->name << " (gehalten " << gehalten << ")";
            }
            GetGlobalStoreList()->Clear();
        }
    }
    for (const char* name : kFruehereMarken) EXPECT_TRUE(gefunden.count(name)) << name << " is no declared mark of any record";
    EXPECT_GE(gefunden.size(), std::size(kFruehereMarken));
    std::string alle;
    for (const std::string& n : gefunden) alle += n + "\n";
    std::cout << gefunden.size() << " declared marks:\n" << alle;
}

}  // namespace every_declared_mark
