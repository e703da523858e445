// The recipient's rows of the gift's older-law relief annex and its two tax offices, typed or
// chosen from the list.
#include "CPalvornP13AFormView.h"

#include "AnlageKopf.h"
#include "MandantenSchenkung.h"
#include "PalvornFormIds.h"
#include "SchenkMainApp.h"
#include "SchenkPerson.h"
#include "SchenkStErklAlternative.h"
#include "SteuerAnlageTeile.h"
#include "dervint/TDX.h"
#include "dolmar/Dolmar.h"
#include "dolmar/Finanzamt.h"
#include "xelortool/FAmtAuswahl.h"

namespace {
namespace AE = FormIds::snkent_1;
// Stands in for an office whose master data gives no tax-number format, and for the earlier
// acquisition's number when its office is not found.
constexpr const char* kMaske = "999 999 999 999";
using anlage::Art;

// Several acquirers with the share of the allowance (a "nein" empties it), then the favoured
// assets: names and values (also of 85 %), the share of a corporation, the debts and the
// conditions.
const std::vector<anlage::Zeile<SchenkPerson>> kPalvornAltVermoegen = {
    {Art::JaNeinOffen,
     AE::MehrereErwerberJa,
     &SchenkPerson::m_bMehrereErwerber,
     AE::MehrereErwerberNein,
     {AE::MehrereErwerberNein, AE::FreibetragAnteil},
     {AE::FreibetragAnteil}},
    {Art::Betrag, AE::FreibetragAnteil, &SchenkPerson::m_P13aFreibetragAnteil},
    {Art::Text, AE::Firma, &SchenkPerson::m_P13aFirmenname},
    {Art::Betrag, AE::BVWert, &SchenkPerson::m_P13aBVWert},
    {Art::Betrag, AE::BVWert85, &SchenkPerson::m_P13aBVWert85},
    {Art::Text, AE::LaFo, &SchenkPerson::m_P13aLaFo},
    {Art::Betrag, AE::LaFoWert, &SchenkPerson::m_P13aLaFoWert},
    {Art::Betrag, AE::LaFoWert85, &SchenkPerson::m_P13aLaFoWert85},
    {Art::Betrag, AE::SchuldenLaFo, &SchenkPerson::m_P13aSchuldenLaFo},
    {Art::Betrag, AE::AuflagenLaFo, &SchenkPerson::m_P13aAuflagenLaFo},
    {Art::Betrag, AE::AuflagenLaFoP25, &SchenkPerson::m_P13aAuflagenLaFoP25},
    {Art::Text, AE::KapG, &SchenkPerson::m_P13aKapitalgesellschaft},
    {Art::Prozent, AE::KapBeteiligung, &SchenkPerson::m_P13aKapBeteiligung},
    {Art::Betrag, AE::KapWert, &SchenkPerson::m_P13aKapitalwert},
    {Art::Betrag, AE::KapWert85, &SchenkPerson::m_P13aKapitalwert85},
    {Art::Betrag, AE::KapSchulden, &SchenkPerson::m_P13aKapSchulden},
    {Art::Betrag, AE::AuflagenKapG, &SchenkPerson::m_P13aAuflagenKapG},
    {Art::Betrag, AE::AuflagenKapGP25, &SchenkPerson::m_P13aAuflagenKapGP25},
};

// The § 19a copies of the favoured values, shown.
const std::vector<anlage::Zeile<SchenkPerson>> kPalvornAltSpiegel = {
    {Art::Text, AE::P19LaFo, &SchenkPerson::m_P13aLaFo},
    {Art::Betrag, AE::P19LaFoWert, &SchenkPerson::m_P13aLaFoWert},
    {Art::Text, AE::P19KapG, &SchenkPerson::m_P13aKapitalgesellschaft},
    {Art::Betrag, AE::P19KapBeteiligung, &SchenkPerson::m_P13aKapBeteiligung},
    {Art::Betrag, AE::P19KapWert, &SchenkPerson::m_P13aKapitalwert},
};
// The earlier relieved acquisition: its answer and the tax number.
const std::vector<anlage::Zeile<SchenkPerson>> kPalvornAltFrueher = {
    {Art::Text, AE::EntlastetSteuernummer, &SchenkPerson::m_P13aEntlastetSteuernummer},
    {Art::JaNeinOffen, AE::EntlastetJa, &SchenkPerson::m_bP13aEntlastet, AE::EntlastetNein},
};

// The page over the recipient: one column, the § 19a copies as amounts.
const entlastungalt::Seite<SchenkPerson> kPalvornAltSeite = {
    .anzeige = {},
    // The allowance claimed with its office (a "nein" empties the office), the renunciations and
    // the division, then the assets.
    .werte = entlastungalt::Folge<SchenkPerson>(
        {entlastungalt::FreibetragZeilen<PalvornEntlastungAlt>(
             {AE::P13FreibetragNein, AE::FreibetragFinanzamt, AE::FreibetragSteuernummer, AE::FreibetragFinanzamtWahl},
             {AE::FreibetragFinanzamt, AE::FreibetragSteuernummer}),
         entlastungalt::VerzichtZeilen<PalvornEntlastungAlt>(), kPalvornAltVermoegen}),
    .spiegel = kPalvornAltSpiegel,
    .p19Werte = kPalvornAltFrueher,
    .manuell = {AE::Firma,
                AE::BVWert,
                AE::LaFo,
                AE::LaFoWert,
                AE::SchuldenLaFo,
                AE::AuflagenLaFo,
                AE::AuflagenLaFoP25,
                AE::KapG,
                AE::KapBeteiligung,
                AE::KapWert,
                AE::KapSchulden,
                AE::AuflagenKapG,
                AE::AuflagenKapGP25,
                AE::EntlastetFinanzamt,
                AE::EntlastetSteuernummer,
                AE::P19LaFo,
                AE::P19LaFoWert,
                AE::P19KapG,
                AE::P19KapBeteiligung,
                AE::P19KapWert},
    .p19 = {AE::P19LaFo, AE::P19LaFoWert, AE::P19KapG, AE::P19KapBeteiligung, AE::P19KapWert, AE::EntlastetJa, AE::EntlastetNein,
            AE::EntlastetFinanzamt, AE::EntlastetSteuernummer, AE::EntlastetFinanzamtWahl},
    .beguenstigt = {AE::BVWert, AE::BVWert85, AE::LaFo, AE::LaFoWert, AE::LaFoWert85, AE::KapG, AE::KapBeteiligung, AE::KapWert,
                    AE::KapWert85},
    // Only the items the copies show.
    .p19Quellen = {AE::LaFo, AE::LaFoWert, AE::KapG, AE::KapBeteiligung, AE::KapWert},
};

}  // namespace

// Hands out the recipient's flag by reference, so a caller can set it as well as read it.
unsigned short& PalvornEntlastungAlt::Manuell(SchenkPerson& p) { return p.m_bManuelleErfassung; }
// False without a gift, and `name` is then left untouched.
bool PalvornEntlastungAlt::Name(Dokument& doc, std::string& name) {
    MandantenSchenkung* s = doc.GetMandantenSchenkung();
    if (!s) return false;
    name = steueranlage::PersonName(s->m_BeschenkterName, s->m_BeschenkterVorname);
    return true;
}
// Exchanges just the gift date, with the alternative and not the recipient; without an alternative
// the heading is left alone.
void PalvornEntlastungAlt::Kopf(CDataExchange* pDX, CSteuerFormView& v, Dokument& doc) {
    if (SchenkStErklAlternative* alt = doc.GetSchenkStErklAlternative())
        anlage::Tausche(pDX, v, anlage::KopfZeilen<&SchenkStErklAlternative::m_SchenkungsDatum>(), *alt);
}
const entlastungalt::Seite<SchenkPerson>& PalvornEntlastungAlt::Seite1() { return kPalvornAltSeite; }

// The lookup of a typed office ends in these same two commands when it finds no single hit, so a
// click and a failed lookup share one path to the list.
CPalvornP13AFormView::CPalvornP13AFormView(const char* formFile) : EntlastungAltAnsicht(formFile) {
    OnCmd(AE::FreibetragFinanzamtWahl, [this] { OnClickedAuswahlFA(); });
    OnCmd(AE::EntlastetFinanzamtWahl, [this] { OnClickedAuswahlFA3(); });
}

// Returns the first of the office's two names, or an empty string when the master data, the id or
// the record is missing. `format` is written just when the office was found, so a caller's preset
// survives a failed lookup.
std::string CPalvornP13AFormView::Finanzamtsname(const PtString& id, std::string* format) const {
    PtBase* stamm = GetDolmarTools()->GetStammbase();
    Finanzamt* fa = nullptr;
    if (!stamm || id.IsEmpty() || GetDolmarTools()->GetFinanzamt(stamm, id, fa) != 0 || !fa) return {};
    PtString name1, name2;
    fa->getNamen(name1, name2);
    // An office without a format of its own gets the general mask, so a found office never leaves
    // `format` empty.
    if (format) *format = fa->GetSteuerNrFormat().IsEmpty() ? kMaske : fa->GetSteuerNrFormat().Str();
    // The lookup's hold on the office ends here, once the names and the format have been copied to
    // strings.
    fa->Release(-1, -1);
    return name1.Str();
}

// Refreshes the office name in the recipient from its id before the fields are filled. When the
// lookup gives no name, the stored name and the mask used so far both stay.
void CPalvornP13AFormView::VorDemLaden(Dokument&, SchenkPerson& p) {
    std::string format;
    const std::string name = Finanzamtsname(p.m_FreibetragFinanzamtID, &format);
    if (name.empty()) return;
    p.m_FreibetragFinanzamt = name;
    m_strSteuerNrFormat = format;
}

// Puts on the mask that VorDemLaden or an earlier SetFA left in m_strSteuerNrFormat.
void CPalvornP13AFormView::NachDemLaden(Dokument&) { SetFormItemMask(AE::FreibetragSteuernummer, m_strSteuerNrFormat); }

void CPalvornP13AFormView::Gezeigt(Dokument& doc) {
    if (!doc.GetHinweis().empty()) AfxMessageBox(doc.GetHinweis(), MB_OK | MB_ICONWARNING);
}

// Sets the field directly because the recipient keeps the id of this office and not its name. The
// preset mask matters: with an unknown office the name goes blank and the number still gets the
// general mask.
void CPalvornP13AFormView::P19Laden(SchenkPerson& p) {
    std::string format = kMaske;
    SetFormItemText(AE::EntlastetFinanzamt, Finanzamtsname(p.m_P13aEntlastetFinanzamtID, &format));
    SetFormItemMask(AE::EntlastetSteuernummer, format);
}

// Marks an office field as typed in, so that leaving it starts a lookup. Merely passing through
// the field leaves the flag unset and looks up nothing.
void CPalvornP13AFormView::OnEditChange(int id) {
    EntlastungAltAnsicht::OnEditChange(id);
    if (IsReadOnly()) return;
    if (id == AE::FreibetragFinanzamt) m_bFAGeaendert = true;
    if (id == AE::EntlastetFinanzamt) m_bFA3Geaendert = true;
}

// The lookup runs before the shared handling, which therefore already meets the office name and
// mask the lookup has set.
void CPalvornP13AFormView::OnFeldVerlassen(int id) {
    if (id == AE::FreibetragFinanzamt) OnKFFinanzamt();
    if (id == AE::EntlastetFinanzamt) OnKFFinanzamt3();
    EntlastungAltAnsicht::OnFeldVerlassen(id);
}

// Shows the mask and first name of a found or chosen office and keeps that name in the recipient.
// The caller still owns `fa` and must release it. Without a recipient the mask alone changes and
// the document is not marked as modified.
void CPalvornP13AFormView::SetFA(Finanzamt* fa) {
    auto* doc = GetP13ADocument();
    if (!doc || !fa) return;
    PtString name1, name2;
    fa->getNamen(name1, name2);
    m_strSteuerNrFormat = fa->GetSteuerNrFormat().IsEmpty() ? kMaske : fa->GetSteuerNrFormat().Str();
    SetFormItemMask(AE::FreibetragSteuernummer, m_strSteuerNrFormat);
    if (SchenkPerson* p = doc->GetErwerber()) {
        p->m_FreibetragFinanzamt = name1;
        SetFormItemText(AE::FreibetragFinanzamt, name1.Str());
        doc->UserModified(1);
    }
    // Cleared last, after the field has its new text, so that leaving the field does not look up
    // the name just put there.
    m_bFAGeaendert = false;
}

// Unlike SetFA this stores the office's number, from which P19Laden finds the name and mask again
// at the next load; the name itself goes to the field alone. Without a recipient nothing changes.
// `fa` stays the caller's to release.
void CPalvornP13AFormView::SetFA3(Finanzamt* fa) {
    auto* doc = GetP13ADocument();
    SchenkPerson* p = doc ? doc->GetErwerber() : nullptr;
    if (!p || !fa) return;
    PtString name1, name2;
    fa->getNamen(name1, name2);
    p->m_P13aEntlastetFinanzamtID = fa->getFinanzamtsNummer();
    SetFormItemMask(AE::EntlastetSteuernummer, fa->GetSteuerNrFormat().IsEmpty() ? kMaske : fa->GetSteuerNrFormat().Str());
    SetFormItemText(AE::EntlastetFinanzamt, name1.Str());
    doc->UserModified(1);
    m_bFA3Geaendert = false;
}

void CPalvornP13AFormView::OnClickedAuswahlFA() { WaehleFA(&CPalvornP13AFormView::SetFA); }

void CPalvornP13AFormView::OnClickedAuswahlFA3() { WaehleFA(&CPalvornP13AFormView::SetFA3); }

// Runs the list and passes the chosen office to `setze`; a cancelled list changes no office.
// m_bAuswahl turns away a second call while the list is open, for instance from an office field
// being left at that moment.
void CPalvornP13AFormView::WaehleFA(void (CPalvornP13AFormView::*setze)(Finanzamt*)) {
    if (m_bAuswahl || IsReadOnly()) return;
    m_bAuswahl = true;
    const int fokus = GetFocusItem();
    // The search text is taken out and cleared before the list opens, so it serves one opening: a
    // later click on the button starts without it.
    const std::string vorgabe = m_FAVorgabe;
    m_FAVorgabe.clear();
    Finanzamt* fa = nullptr;
    if (StarteFAmtAuswahl(this, GetDolmarTools()->GetStammbase(), fa, vorgabe) == kFAmtGewaehlt && fa) {
        (this->*setze)(fa);
        // The setter keeps no hold on the office, so the one obtained from the list is given up
        // here.
        fa->Release(-1, -1);
    }
    m_bAuswahl = false;
    // Returns the focus to the item that had it before the list opened; 0 means there was none.
    if (fokus) SetFocus(fokus);
}

// Does nothing unless the user has typed in the field since the last lookup.
void CPalvornP13AFormView::OnKFFinanzamt() {
    if (!m_bFAGeaendert || IsReadOnly()) return;
    // Cleared before the search, so that leaving the field again while the list is open does not
    // start a second lookup.
    m_bFAGeaendert = false;
    auto* doc = GetP13ADocument();
    if (!doc) return;
    const std::string text = GetFormItemText(AE::FreibetragFinanzamt);
    Finanzamt* fa = nullptr;
    // Digits are searched as an office number, other text as a name: "5111" goes to FindFANumber,
    // "Bonn" to FindFABezeichnung. One hit is taken at once; with three hits `treffer` is 3 and
    // the list opens with "Bonn" as its search.
    const long treffer = IsNumeric(PtString(text)) ? FindFANumber(fa, PtString(text)) : FindFABezeichnung(fa, PtString(text));
    if (treffer == 1 && fa) {
        SetFA(fa);
    } else if (SchenkPerson* p = doc->GetErwerber()) {
        // None or several: the office kept so far comes back, and the list opens with what the
        // user typed as its search.
        SetFormItemText(AE::FreibetragSteuernummer, p->m_FreibetragSteuernummer.Str());
        SetFormItemText(AE::FreibetragFinanzamt, p->m_FreibetragFinanzamt.Str());
        m_FAVorgabe = text;
        // m_FAVorgabe must be set before this command, since WaehleFA reads and clears it on the
        // way to the list.
        OnCommand(AE::FreibetragFinanzamtWahl);
    }
    // Released on both paths, as SetFA takes no ownership and a search without a single hit may
    // still have filled `fa`.
    if (fa) fa->Release(-1, -1);
}

// The counterpart of OnKFFinanzamt for the earlier acquisition. It needs the recipient from the
// start, because both the hit and the way back depend on the office id kept there.
void CPalvornP13AFormView::OnKFFinanzamt3() {
    if (!m_bFA3Geaendert || IsReadOnly()) return;
    m_bFA3Geaendert = false;
    auto* doc = GetP13ADocument();
    SchenkPerson* p = doc ? doc->GetErwerber() : nullptr;
    if (!p) return;
    const std::string text = GetFormItemText(AE::EntlastetFinanzamt);
    Finanzamt* fa = nullptr;
    const long treffer = IsNumeric(PtString(text)) ? FindFANumber(fa, PtString(text)) : FindFABezeichnung(fa, PtString(text));
    if (treffer == 1 && fa) {
        SetFA3(fa);
    } else {
        // The former name is looked up anew from the stored id, as the recipient holds no copy of
        // it. With no id, or an unknown one, the field turns blank.
        SetFormItemText(AE::EntlastetFinanzamt, Finanzamtsname(p->m_P13aEntlastetFinanzamtID));
        m_FAVorgabe = text;
        OnCommand(AE::EntlastetFinanzamtWahl);
    }
    if (fa) fa->Release(-1, -1);
}
