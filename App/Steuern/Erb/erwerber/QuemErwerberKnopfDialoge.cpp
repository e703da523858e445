// The dialogs behind the buttons of the acquirer form, registered once where the module library
// is loaded. Each opens on the acquirer the form shows, on the sets of the page the button is on.
#include "QuemAuslaendischeERBStDialog.h"
#include "QuemErbfallkostenDialog.h"
#include "QuemErwerberDocument.h"
#include "QuemErwerberFormView.h"
#include "QuemErwerberKnoepfe.h"
#include "QuemErwerberListen.h"
#include "QuemErwerberWkBezuege.h"
#include "QuemNacherbschaftDialog.h"
#include "QuemVorschenkDialoge.h"

namespace {
namespace K = QuemErwerberKnoepfe;

// The lists work on the sets of the page the button is on; each change they make is stored at once.
const K::Anmeldung kVersorgung(K::VersorgungsFB, [](const ErwerberKnopfAufruf& a) {
    CQuemVersFbAuswahlDialog dialog(&a.m_Doc, &a.m_View, &a.m_Erwerber);
    return dialog.DoModal();
});
const K::Anmeldung kSchulden(K::NachlassVerbind, [](const ErwerberKnopfAufruf& a) {
    CQuemSchuldenAuswahlDialog dialog(&a.m_Doc, &a.m_View, &a.Schulden(), &a.m_Erwerber);
    return dialog.DoModal();
});
const K::Anmeldung kVermaechtnisse(K::Vermaechtnisse, [](const ErwerberKnopfAufruf& a) {
    CQuemErwerberWkBezuegeAuswahlDialog dialog(&a.m_Doc, &a.m_View, &a.Vermaechtnisse());
    return dialog.DoModal();
});
const K::Anmeldung kErbfallkosten(K::Erbfallkosten, [](const ErwerberKnopfAufruf& a) {
    CQuemErbfallkostenDialog dialog(&a.m_Doc, &a.m_View, &a.Erbfallkosten());
    return dialog.DoModal();
});
const K::Anmeldung kAnrechnung(K::Anrechnung, [](const ErwerberKnopfAufruf& a) {
    CQuemAuslaendischeERBStDialog dialog(&a.m_Doc, &a.m_View, &a.m_Erwerber);
    return dialog.DoModal();
});
const K::Anmeldung kNacherbschaft(K::Nacherbschaft, [](const ErwerberKnopfAufruf& a) {
    CQuemNacherbschaftDialog dialog(&a.m_Doc, &a.m_View, &a.m_Erwerber);
    return dialog.DoModal();
});
const K::Anmeldung kSchenkung(K::Schenkung, [](const ErwerberKnopfAufruf& a) {
    CQuemVorschenkAuswahlDialog dialog(&a.m_Doc, &a.m_View, &a.m_Erwerber);
    return dialog.DoModal();
});
}  // namespace
