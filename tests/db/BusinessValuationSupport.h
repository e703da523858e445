// Fixture of the older-law business valuation tests: statements, share valuations, plots and
// estate items as the declaration's sets share them (one map per record).
#pragma once
#include <vector>

#include "ERBSNKSt12.h"
#include "ERBSNKSt12Rechnen.h"
#include "db/DbTestSupport.h"

class BusinessDbTest : public TempDbTest {
protected:
    void TearDown() override {
        LoeseBeteiligungen();
        for (auto it = m_Pinned.rbegin(); it != m_Pinned.rend(); ++it) MapBase::ReleaseLayerRef(*it);
        m_Pinned.clear();
        TempDbTest::TearDown();
    }

    // Holdings that form a loop in memory keep each other's maps alive: the links of the pinned
    // records are cut before the pins go, and before a reopen leaves the maps without their file.
    void LoeseBeteiligungen() {
        for (MapBase* m : m_Pinned) {
            if (auto* st = dynamic_cast<ERBSNKSt12*>(m)) {
                st->m_objSetERBSNKSt12PersG.ChangeSetEintrag(nullptr);
                if (st->m_pobjERBSNKSt12Ex) st->m_pobjERBSNKSt12Ex->m_objSetERBSNKSt18KapG.ChangeSetEintrag(nullptr);
            } else if (auto* k = dynamic_cast<ERBSNKSt18*>(m)) {
                k->m_odERBSNKSt12.ChangeOnDemandEintrag(nullptr);
            }
        }
    }
    void Reopen() {
        LoeseBeteiligungen();
        TempDbTest::Reopen();
    }

    template <class T>
    T* Pin(T* map) {
        MapBase::AcquireLayerRef(map);
        m_Pinned.push_back(map);
        return map;
    }

    ERBVermoegensgegenstand* Item(const char* name, double wert = 0) {
        auto* v = Pin(new ERBVermoegensgegenstand(&m_Db));
        v->m_Bezeichnung = name;
        v->m_Wert = wert;
        return v;
    }

    // A statement feeding a new item "Betriebsvermögen".
    ERBSNKSt12* Statement(const char* firma) {
        auto* st = Pin(new ERBSNKSt12(&m_Db));
        st->m_Firmenname = firma;
        st->m_odERBVermoegensgegenstand.SetReference(Item("Betriebsvermögen"));
        return st;
    }

    // A share valuation feeding a new item "Anteilsbewertung".
    ERBSNKSt18* Share(const char* firma) {
        auto* k = Pin(new ERBSNKSt18(&m_Db));
        k->m_Firmenname = firma;
        k->m_odERBVermoegensgegenstand.SetReference(Item("Anteilsbewertung"));
        return k;
    }

    // The value of the item a record feeds, read through its own reference.
    template <class Rec>
    static double ItemWert(Rec& rec) {
        ERBVermoegensgegenstand* item = nullptr;
        if (rec.m_odERBVermoegensgegenstand.Get(item, 0) != 0 || !item) return -1;
        const double w = item->m_Wert;
        rec.m_odERBVermoegensgegenstand.Unget(item);
        return w;
    }

    static void Hold(ERBSNKSt12& holder, ERBSNKSt12& held) { holder.m_objSetERBSNKSt12PersG.Append(&held); }
    static void Hold(ERBSNKSt12& holder, ERBSNKSt18& share) { holder.m_pobjERBSNKSt12Ex->m_objSetERBSNKSt18KapG.Append(&share); }

    std::vector<MapBase*> m_Pinned;
};
