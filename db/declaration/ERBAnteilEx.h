// Extension record of a share: the two on-demand references that name the share's estate item
// and its heir. They are bound by position and stored only by whoever sets them (StoreSet);
// the record itself exchanges nothing else and lists nothing.
#pragma once
#include "ERBErben.h"
#include "ERBVermoegensgegenstand.h"
#include "engine/Record.h"

KV_DECLARE_COMPANIONS(ERBAnteilEx)

// Written to disk: on-demand indices 0 and 1; the references carry no data-list label.
#define ERBAnteilEx_LAYOUT(F, R, E)                                          \
    R(OD, ERBVermoegensgegenstandQOnDemand, m_odVermoegensgegenstand, 0, "") \
    R(OD, ERBErbenQOnDemand, m_odErben, 1, "")

class ERBAnteilEx : public kordavel::Record<ERBAnteilEx> {
public:
    using Record::Record;

    // Attach binds both references; a load otherwise only keeps the status word, and no other
    // action touches the references: storing the extension never stores them.
    bool BeforeExchange(StDataExchange* ctx);
    // The id of the estate item the share belongs to, read from the reference without fetching
    // the item (a lookup per share); 0 when the reference is empty.
    PtOid GegenstandId() const {
        const StSubObjectMengeEintrag* e = m_odVermoegensgegenstand.GetEintrag();
        return e ? e->Elements().GetOidAt(0) : 0;
    }

    KV_MEMBERS(ERBAnteilEx_LAYOUT)
};
