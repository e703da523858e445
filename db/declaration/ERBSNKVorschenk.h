// Earlier acquisition (earlier gift) of the gift module: the same members, indices and label as
// the inheritance module's ERBVorschenk; only the class names differ. The gift module never sets
// the heir reference.
#pragma once
#include "ERBVorschenk.h"

KV_DECLARE_COMPANIONS(ERBSNKVorschenk)

// One design with ERBVorschenk: the member list is stated once, there.
#define ERBSNKVorschenk_LAYOUT(F, R, E) ERBVorschenk_LAYOUT(F, R, E)
// Members the forms show that no computation, list, printout or job needs, each with its
// reason (scripts/check-felder.py).
#define ERBSNKVorschenk_NUR_INFORMATION(I) I(m_AntragP2Abs3, "stated on the return; the earlier gift is added (§ 14 ErbStG) as entered")

class ERBSNKVorschenk : public kordavel::Record<ERBSNKVorschenk> {
public:
    using Record::Record;

    // Transient: name of the tax office m_FinanzamtID, filled by the dialogs; never stored.
    PtString m_FinanzamtName;

    KV_MEMBERS(ERBSNKVorschenk_LAYOUT)
};

// The same answers as the inheritance record, read alike.
KV_ANTWORTEN(ERBSNKVorschenk, ERBVorschenk_ANTWORTEN)
