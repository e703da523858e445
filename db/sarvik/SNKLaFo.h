// One domestic agricultural and forestry holding of a gift as the farm list records it: where it
// lies, its tax office and file number, its value and the part of the value favoured under the
// business-asset relief (§§ 13a, 19a ErbStG). The member list below is written to disk: order,
// typed indices and labels never change.
#pragma once
#include "engine/Record.h"

KV_DECLARE_COMPANIONS(SNKLaFo)

#define SNKLaFo_LAYOUT(F, R, E)  \
    F(STRING, m_Bezeichnung, 0)  \
    F(STRING, m_Finanzamt, 1)    \
    F(STRING, m_Aktenzeichen, 2) \
    F(BETRAG, m_Wert, 0)         \
    F(BETRAG, m_WertBeguenstigt, 1)

class SNKLaFo : public kordavel::Record<SNKLaFo> {
public:
    using Record::Record;

    KV_MEMBERS(SNKLaFo_LAYOUT)
};
