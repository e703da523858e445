// The acquirer form's buttons for the acquisitions dialog and the acquirer details sheet,
// registered with the other openers of the annex when the module library is loaded.
#include "QuemErwerbeDialog.h"
#include "QuemErwerberAngabenDialog.h"
#include "QuemErwerberDocument.h"
#include "QuemErwerberFormView.h"
#include "QuemErwerberKnoepfe.h"

namespace {
namespace K = QuemErwerberKnoepfe;

// The shares of the acquirer shown, in the alternative of the form's document.
const K::Anmeldung kSonstigeErwerbe(K::SonstigeErwerbe, [](const ErwerberKnopfAufruf& a) {
    CQuemErwerbeDialog dialog(&a.m_Doc, &a.m_View, &a.m_Erwerber);
    return dialog.DoModal();
});
// The details sheet of the acquirer shown; the form takes the new tax-number mask after OK.
const K::Anmeldung kAllgemeineAngaben(K::AllgemeineAngaben, [](const ErwerberKnopfAufruf& a) {
    CQuemErwerberAngabenDialog dialog(&a.m_Doc, &a.m_View, &a.m_Erwerber);
    return dialog.DoModal();
});
}  // namespace
