// Rows of a valuation form, rightly or with one fault chosen by KV_FAULT: a check box stands on a
// declared answer or choice and is made by BF_KAESTCHEN; a row that states the check box kind
// itself, or a BF_KAESTCHEN over a plain number, must stop the compiler, as must a row of any kind
// over a stored word whose words are not its values (the acquirer's application), which the form's
// exchange by layout would write raw.
// Built only by the tests of tests/App/Steuern/shared/compile/CMakeLists.txt.
#include "Bewertungsform.h"
#include "ERBErben.h"
#include "ERBSNKBBW2.h"

using bewertungsform::Art;
using bewertungsform::Feld;

const Feld kZeilen[] = {
    {BF_KAESTCHEN(ERBSNKBBW2, m_bGVFamilienheim, "Familienheim")},
    {BF_MITGLIED(ERBSNKBBW2, m_bBauland), "Bauland", Art::Zahl},
#if KV_FAULT == 1
    {BF_MITGLIED(ERBSNKBBW2, m_bBauland), "Bauland", Art::Ja},
#elif KV_FAULT == 2
    {BF_MITGLIED(ERBSNKBBW2, m_bGVFamilienheim), "Familienheim", Art::Ja},
#elif KV_FAULT == 3
    {BF_KAESTCHEN(ERBSNKBBW2, m_bBauland, "Bauland")},
#elif KV_FAULT == 4
    {BF_MITGLIED(ERBErben, m_bBeschraenkt), "Antrag nach § 2 Abs. 3 ErbStG", Art::Wahl, {{0x41, "gestellt"}, {0x4B, "nicht gestellt"}}},
#elif KV_FAULT == 5
    {BF_KAESTCHEN(ERBErben, m_bBeschraenkt, "Antrag nach § 2 Abs. 3 ErbStG")},
#endif
};
