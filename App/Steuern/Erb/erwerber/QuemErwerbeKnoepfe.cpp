// The acquirer form's buttons for the acquisitions dialog and the acquirer details sheet: their
// table of openers, which the module object sets with the others of the annex.
#include "QuemErwerbeDialog.h"
#include "QuemErwerberAngabenDialog.h"
#include "QuemErwerberDocument.h"
#include "QuemErwerberFormView.h"
#include "QuemErwerberKnoepfe.h"

namespace {
namespace K = QuemErwerberKnoepfe;

// The shares of the acquirer shown, in the alternative of the form's document.
int OeffneSonstigeErwerbe(const ErwerberKnopfAufruf& a) {
    CQuemErwerbeDialog dialog(&a.m_Doc, &a.m_View, &a.m_Erwerber);
    return dialog.DoModal();
}
// The details sheet of the acquirer shown; the form takes the new tax-number mask after OK.
int OeffneAllgemeineAngaben(const ErwerberKnopfAufruf& a) {
    CQuemErwerberAngabenDialog dialog(&a.m_Doc, &a.m_View, &a.m_Erwerber);
    return dialog.DoModal();
}
const K::Eintrag kErwerbeKnoepfe[] = {
    {K::SonstigeErwerbe, &OeffneSonstigeErwerbe},
    {K::AllgemeineAngaben, &OeffneAllgemeineAngaben},
};
}  // namespace

std::span<const QuemErwerberKnoepfe::Eintrag> QuemErwerberKnoepfe::ErwerbeKnoepfe() { return kErwerbeKnoepfe; }
