// The dialogs behind the buttons of the acquirer form, as a table of openers the module object
// sets. Each opens on the acquirer the form shows, on the sets of the page the button is on.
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
int OeffneVersorgung(const ErwerberKnopfAufruf& a) {
    CQuemVersFbAuswahlDialog dialog(&a.m_Doc, &a.m_View, &a.m_Erwerber);
    return dialog.DoModal();
}
int OeffneSchulden(const ErwerberKnopfAufruf& a) {
    CQuemSchuldenAuswahlDialog dialog(&a.m_Doc, &a.m_View, &a.Schulden(), &a.m_Erwerber);
    return dialog.DoModal();
}
int OeffneVermaechtnisse(const ErwerberKnopfAufruf& a) {
    CQuemErwerberWkBezuegeAuswahlDialog dialog(&a.m_Doc, &a.m_View, &a.Vermaechtnisse());
    return dialog.DoModal();
}
int OeffneErbfallkosten(const ErwerberKnopfAufruf& a) {
    CQuemErbfallkostenDialog dialog(&a.m_Doc, &a.m_View, &a.Erbfallkosten());
    return dialog.DoModal();
}
int OeffneAnrechnung(const ErwerberKnopfAufruf& a) {
    CQuemAuslaendischeERBStDialog dialog(&a.m_Doc, &a.m_View, &a.m_Erwerber);
    return dialog.DoModal();
}
int OeffneNacherbschaft(const ErwerberKnopfAufruf& a) {
    CQuemNacherbschaftDialog dialog(&a.m_Doc, &a.m_View, &a.m_Erwerber);
    return dialog.DoModal();
}
int OeffneSchenkung(const ErwerberKnopfAufruf& a) {
    CQuemVorschenkAuswahlDialog dialog(&a.m_Doc, &a.m_View, &a.m_Erwerber);
    return dialog.DoModal();
}
const K::Eintrag kListenKnoepfe[] = {
    {K::VersorgungsFB, &OeffneVersorgung},    {K::NachlassVerbind, &OeffneSchulden}, {K::Vermaechtnisse, &OeffneVermaechtnisse},
    {K::Erbfallkosten, &OeffneErbfallkosten}, {K::Anrechnung, &OeffneAnrechnung},    {K::Nacherbschaft, &OeffneNacherbschaft},
    {K::Schenkung, &OeffneSchenkung},
};
}  // namespace

std::span<const QuemErwerberKnoepfe::Eintrag> QuemErwerberKnoepfe::ListenKnoepfe() { return kListenKnoepfe; }
