// Member lists with array elements: records that keep per-building pairs or per-component rows
// store each element under its own name with the index in brackets ("m_Wert[0]"). Such a list
// takes a third entry kind E(kind, array, element, index); the arrays themselves are declared in
// the class (above KV_MEMBERS), the list's scalars and relations as usual.
#pragma once
#include "engine/Record.h"

namespace kordavel {

template <class C, auto M, int I>
void* ElementAddr(MapBase& m) {
    return &(static_cast<C&>(m).*M)[I];
}

template <class C, auto M, int I>
MemberDef Element(MemberKind kind, const char* name, int index) {
    MemberDef d{kind, name, index, ""};
    d.scalar = &ElementAddr<C, M, I>;
    return d;
}

}  // namespace kordavel

#define KV_DEF_E(kind, arr, i, idx) ::kordavel::Element<Self, &Self::arr, i>(::kordavel::MemberKind::k##kind, #arr "[" #i "]", idx),
#define KV_SKIP_E(kind, arr, i, idx)

// KV_DEFINE_RECORD for a list with array elements (LIST3 takes F, R, E).
#define KV_DEFINE_RECORD_E(R, KIND, LIST3) KV_DEFINE_RECORD_WITH(R, KIND, LIST3(KV_DEF_F, KV_DEF_R, KV_DEF_E))
