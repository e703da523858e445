// The heir's rows of the older-law relief annex, the allowance dialog and the declaration's
// tax office.
#include "CQuemP13AFormView.h"

#include "AnlageKopf.h"
#include "CQuemSteuerentlastungDialog.h"
#include "ERBErben.h"
#include "ERBMainApp.h"
#include "ERBStErklAlternative.h"
#include "QuemFormIds.h"
#include "SteuerAnlageTeile.h"
#include "dolmar/Dolmar.h"
#include "law/Rechtsperiode.h"
#include "xelortool/FAmtAuswahl.h"

namespace {
namespace AE = FormIds::anlent_1;
using anlage::Art;

// The favoured assets acquired by inheritance and otherwise: names, values (also of 85 %), the
// shares of corporations and the debts.
const std::vector<anlage::Zeile<ERBErben>> kQuemAltVermoegen = {
    {Art::Text, AE::FirmaErbanfall, &ERBErben::m_P13aFirmennameErbanfall},
    {Art::Text, AE::FirmaSonstige, &ERBErben::m_P13aFirmennameSonstige},
    {Art::Betrag, AE::BVWertErbanfall, &ERBErben::m_P13aBVWertErbanfall},
    {Art::Betrag, AE::BVWertErbanfall85, &ERBErben::m_P13aBVWertErbanfall85},
    {Art::Betrag, AE::BVWertSonstige, &ERBErben::m_P13aBVWertSonstige},
    {Art::Text, AE::LaFoErbanfall, &ERBErben::m_P13aLaFoErbanfall},
    {Art::Text, AE::LaFoSonstige, &ERBErben::m_P13aLaFoSonstige},
    {Art::Betrag, AE::LaFoWertErbanfall, &ERBErben::m_P13aLaFoWertErbanfall},
    {Art::Betrag, AE::LaFoWertErbanfall85, &ERBErben::m_P13aLaFoWertErbanfall85},
    {Art::Betrag, AE::LaFoWertSonstige, &ERBErben::m_P13aLaFoWertSonstige},
    {Art::Text, AE::KapGErbanfall, &ERBErben::m_P13aKapitalgesellschaftErbanfall},
    {Art::Text, AE::KapGSonstige, &ERBErben::m_P13aKapitalgesellschaftSonstige},
    {Art::Prozent, AE::KapAnteilErbanfall, &ERBErben::m_P13aKapitalanteilErbanfall},
    {Art::Prozent, AE::KapAnteilSonstige, &ERBErben::m_P13aKapitalanteilSonstige},
    {Art::Betrag, AE::KapWertErbanfall, &ERBErben::m_P13aKapitalwertErbanfall},
    {Art::Betrag, AE::KapWertErbanfall85, &ERBErben::m_P13aKapitalwertErbanfall85},
    {Art::Betrag, AE::KapWertSonstige, &ERBErben::m_P13aKapitalwertSonstige},
    {Art::Betrag, AE::SchuldenErbanfall, &ERBErben::m_P13aSchuldenErbanfall},
    {Art::Betrag, AE::SchuldenSonstige, &ERBErben::m_P13aSchuldenSonstige},
    {Art::Betrag, AE::KapSchuldenErbanfall, &ERBErben::m_P13aKapSchuldenErbanfall},
    {Art::Betrag, AE::KapSchuldenSonstige, &ERBErben::m_P13aKapSchuldenSonstige},
};
// The favoured items: typing into one makes the § 19a copies stale, leaving it brings them up to
// date.
const std::vector<int> kQuemAltBeguenstigt = {AE::LaFoErbanfall,     AE::LaFoWertErbanfall,  AE::LaFoSonstige,     AE::LaFoWertSonstige,
                                              AE::KapGErbanfall,     AE::KapAnteilErbanfall, AE::KapWertErbanfall, AE::KapGSonstige,
                                              AE::KapAnteilSonstige, AE::KapWertSonstige};

// The § 19a copies of the favoured values, shown.
const std::vector<anlage::Zeile<ERBErben>> kQuemAltSpiegel = {
    {Art::Text, AE::P19LaFoErbanfall, &ERBErben::m_P13aLaFoErbanfall},
    {Art::Text, AE::P19LaFoSonstige, &ERBErben::m_P13aLaFoSonstige},
    {Art::Integer, AE::P19LaFoWertErbanfall, &ERBErben::m_P13aLaFoWertErbanfall},
    {Art::Integer, AE::P19LaFoWertSonstige, &ERBErben::m_P13aLaFoWertSonstige},
    {Art::Text, AE::P19KapGErbanfall, &ERBErben::m_P13aKapitalgesellschaftErbanfall},
    {Art::Text, AE::P19KapGSonstige, &ERBErben::m_P13aKapitalgesellschaftSonstige},
    {Art::Integer, AE::P19KapAnteilErbanfall, &ERBErben::m_P13aKapitalanteilErbanfall},
    {Art::Integer, AE::P19KapAnteilSonstige, &ERBErben::m_P13aKapitalanteilSonstige},
    {Art::Integer, AE::P19KapWertErbanfall, &ERBErben::m_P13aKapitalwertErbanfall},
    {Art::Integer, AE::P19KapWertSonstige, &ERBErben::m_P13aKapitalwertSonstige},
};
// The earlier relieved acquisition: its answer and the tax number.
const std::vector<anlage::Zeile<ERBErben>> kQuemAltFrueher = {
    {Art::JaNeinOffen, AE::FruehererErwerbJa, &ERBErben::m_P13abFruehererErwerbEntlastet, AE::FruehererErwerbNein},
    {Art::Text, AE::EntlastetSteuernummer, &ERBErben::m_P13aEntlastetSteuernummer},
};

// The page over the heir: two columns (by inheritance, otherwise), the § 19a copies as plain
// numbers.
const entlastungalt::Seite<ERBErben> kQuemAltSeite = {
    // His number, the other acquisitions worked out under the 2009 law, the allowance as its
    // dialog left it.
    .anzeige = entlastungalt::Folge<ERBErben>(
        {{{Art::Integer, AE::LfdNr, &ERBErben::m_nErwerberNr}, {Art::Integer, AE::BVWert2009, &ERBErben::m_P13aSonstigeErwerbeAuto}},
         entlastungalt::FreibetragZeilen<QuemEntlastungAlt>()}),
    .werte = entlastungalt::Folge<ERBErben>({entlastungalt::VerzichtZeilen<QuemEntlastungAlt>(), kQuemAltVermoegen}),
    .spiegel = kQuemAltSpiegel,
    .p19Werte = kQuemAltFrueher,
    // The office of the earlier relieved acquisition is not among them: the heir record has no
    // member for its name (see CQuemP13AFormView::NachDemLaden).
    .manuell = {AE::FirmaErbanfall, AE::BVWertErbanfall, AE::LaFoErbanfall, AE::LaFoWertErbanfall, AE::KapGErbanfall,
                AE::KapAnteilErbanfall, AE::KapWertErbanfall, AE::EntlastetSteuernummer, AE::FirmaSonstige, AE::BVWertSonstige,
                AE::LaFoSonstige, AE::LaFoWertSonstige, AE::KapGSonstige, AE::KapAnteilSonstige, AE::KapWertSonstige, AE::SchuldenErbanfall,
                AE::SchuldenSonstige, AE::KapSchuldenErbanfall, AE::KapSchuldenSonstige},
    .p19 = {AE::P19LaFoErbanfall, AE::P19LaFoSonstige, AE::P19LaFoWertErbanfall, AE::P19LaFoWertSonstige, AE::P19KapGErbanfall,
            AE::P19KapGSonstige, AE::P19KapAnteilErbanfall, AE::P19KapAnteilSonstige, AE::P19KapWertErbanfall, AE::P19KapWertSonstige,
            AE::FruehererErwerbJa, AE::FruehererErwerbNein, AE::EntlastetFinanzamt, AE::EntlastetSteuernummer},
    .beguenstigt = kQuemAltBeguenstigt,
    .p19Quellen = kQuemAltBeguenstigt,
};

}  // namespace

unsigned short& QuemEntlastungAlt::Manuell(ERBErben& e) { return e.m_P13abManuelleErfassung; }
bool QuemEntlastungAlt::Recht2009(Dokument& doc) { return quem::Recht2009(doc.GetERBStErklAlternative()); }
// Taxation date on or after 2007-01-01, or none: the values of 85 % may be entered.
bool QuemEntlastungAlt::Mit85(Dokument& doc) {
    const ERBStErklAlternative* alt = doc.GetERBStErklAlternative();
    return !alt || law::Ab(law::Periode::Recht2007, alt->m_Besteuerungszeitpunkt, law::LeeresDatum::NeuesRecht);
}
bool QuemEntlastungAlt::Name(Dokument& doc, std::string& name) {
    const ERBErben* e = doc.GetErwerber();
    if (!e) return false;
    name = steueranlage::PersonName(e->m_Name, e->m_Vorname);
    return true;
}
void QuemEntlastungAlt::Kopf(CDataExchange* pDX, CSteuerFormView& v, Dokument& doc) {
    if (ERBStErklAlternative* alt = doc.GetERBStErklAlternative())
        anlage::Tausche(pDX, v, anlage::KopfZeilen<&ERBStErklAlternative::m_Besteuerungszeitpunkt>(), *alt);
}
const entlastungalt::Seite<ERBErben>& QuemEntlastungAlt::Seite1() { return kQuemAltSeite; }

CQuemP13AFormView::CQuemP13AFormView(const char* formFile) : EntlastungAltAnsicht(formFile) {
    OnCmd(AE::Steuerentlastung, [this] { OnSteuerentlastung(); });
    OnCmd(AE::FinanzamtWahl, [this] { OnClickFinanzamt(); });
}

void CQuemP13AFormView::NachDemLaden(Dokument&) {
    NurAnzeige(AE::P13FreibetragJa, AE::P13FreibetragNein, "Wird unter „Freibetrag ...“ eingetragen.");
    // The heir record keeps the tax number of the earlier relieved acquisition but no office
    // name: a name typed here would be lost, so the item takes none and says so.
    EnableFormItem(AE::EntlastetFinanzamt, 0);
    SetFormItemHint(AE::EntlastetFinanzamt, kEntlastetFinanzamtHinweis);
}

void CQuemP13AFormView::OnSteuerentlastung() {
    auto* doc = GetP13ADocument();
    ERBErben* e = doc ? doc->GetErwerber() : nullptr;
    if (!e || IsReadOnly()) return;
    CQuemSteuerentlastungDialog dlg(e, this);
    if (dlg.DoModal() != IDOK) return;
    doc->UserModified(1);
    entlastungalt::Zeige(*this, kQuemAltSeite.anzeige, *e);
}

void CQuemP13AFormView::OnClickFinanzamt() {
    auto* doc = GetP13ADocument();
    ERBStErklAlternative* alt = doc ? doc->GetERBStErklAlternative() : nullptr;
    if (!alt || IsReadOnly()) return;
    Finanzamt* fa = nullptr;
    if (StarteFAmtAuswahl(this, GetDolmarTools()->GetStammbase(), fa, GetFormItemText(AE::Finanzamt)) != kFAmtGewaehlt || !fa) return;
    PtString name1, name2;
    fa->getNamen(name1, name2);
    alt->m_Finanzamt = name1;
    alt->m_FinanzamtID = fa->getFinanzamtsNummer();
    fa->Release(-1, -1);
    SetFormItemText(AE::Finanzamt, name1.Str());
    doc->UserModified(1);
    if (doc->GetApp()) doc->GetApp()->m_bFinanzamtGeaendert = 1;
}
