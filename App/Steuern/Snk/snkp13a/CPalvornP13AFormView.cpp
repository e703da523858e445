// The older-law relief annex view of a gift: bindings of page 1, manual entry, renunciations,
// the allowance, the tax offices and the § 19a part.
#include "CPalvornP13AFormView.h"

#include <algorithm>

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
constexpr int kLeiste = 10031;
constexpr const char* kMaske = "999 999 999 999";

// The favoured items whose change the § 19a part follows.
constexpr int kBeguenstigt[] = {AE::BVWert, AE::BVWert85,       AE::LaFo,    AE::LaFoWert, AE::LaFoWert85,
                                AE::KapG,   AE::KapBeteiligung, AE::KapWert, AE::KapWert85};
// Left, these bring the § 19a copies up to date.
constexpr int kP19Quellen[] = {AE::LaFo, AE::LaFoWert, AE::KapG, AE::KapBeteiligung, AE::KapWert};
// The § 19a part: shown only for tax classes II and III.
constexpr int kP19[] = {AE::P19LaFo,
                        AE::P19LaFoWert,
                        AE::P19KapG,
                        AE::P19KapBeteiligung,
                        AE::P19KapWert,
                        AE::EntlastetJa,
                        AE::EntlastetNein,
                        AE::EntlastetFinanzamt,
                        AE::EntlastetSteuernummer,
                        AE::EntlastetFinanzamtWahl};
// The values typed in manual entry only; the 85 % values only from 2009 on.
constexpr int kManuellFelder[] = {AE::Firma,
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
                                  AE::P19KapWert};
constexpr int k85Felder[] = {AE::BVWert85, AE::LaFoWert85, AE::KapWert85};

bool Enthalten(const int* begin, const int* end, int id) { return std::find(begin, end, id) != end; }

using anlage::Art;
// The favoured assets: the share of the allowance, names and values (also of 85 %), the share of
// a corporation, the debts and the conditions.
const std::vector<anlage::Zeile<SchenkPerson>> kP13AWerte = {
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
}  // namespace

CPalvornP13AFormView::CPalvornP13AFormView(const char* formFile) : CPalvornFormView(formFile ? formFile : CPalvornP13ADocument::kFormFile) {
    OnCmd(AE::VerzichtJa, [this] { OnVerzichtJa(); });
    OnCmd(AE::VerzichtNein, [this] { OnVerzichtNein(); });
    OnCmd(AE::VerzichtLaFo, [this] { OnVerzicht(); });
    OnCmd(AE::VerzichtKapital, [this] { OnVerzicht(); });
    OnCmd(AE::P13FreibetragJa, [this] { OnP13FreibetragJa(); });
    OnCmd(AE::P13FreibetragNein, [this] { OnP13FreibetragNein(); });
    OnCmd(AE::FreibetragJa, [this] { OnFreibetrag(AE::FreibetragJa); });
    OnCmd(AE::FreibetragNein, [this] { OnFreibetrag(AE::FreibetragNein); });
    OnCmd(AE::MehrereErwerberJa, [this] { OnMehrereErwerber(AE::MehrereErwerberJa); });
    OnCmd(AE::MehrereErwerberNein, [this] { OnMehrereErwerber(AE::MehrereErwerberNein); });
    OnCmd(AE::FreibetragFinanzamtWahl, [this] { OnClickedAuswahlFA(); });
    OnCmd(AE::EntlastetFinanzamtWahl, [this] { OnClickedAuswahlFA3(); });
    OnCmd(kManuell, [this] { OnChangeAutoUpdate(); });
    for (unsigned id : {CPalvornP13ADocument::kSeite1, CPalvornP13ADocument::kSeite2})
        OnCmd(id, [this, id] {
            if (auto* doc = GetP13ADocument()) {
                if (!IsReadOnly() && !UpdateData(TRUE)) return;
                doc->OnCommand(id);
            }
        });
}

std::string CPalvornP13AFormView::Finanzamtsname(const PtString& id, std::string* format) const {
    PtBase* stamm = GetDolmarTools()->GetStammbase();
    Finanzamt* fa = nullptr;
    if (!stamm || id.IsEmpty() || GetDolmarTools()->GetFinanzamt(stamm, id, fa) != 0 || !fa) return {};
    PtString name1, name2;
    fa->getNamen(name1, name2);
    if (format) *format = fa->GetSteuerNrFormat().IsEmpty() ? kMaske : fa->GetSteuerNrFormat().Str();
    fa->Release(-1, -1);
    return name1.Str();
}

bool CPalvornP13AFormView::OnInitialUpdate() {
    auto* doc = GetP13ADocument();
    if (doc && doc->IsNurLesen()) SetReadOnly(true);
    SchenkPerson* p = doc ? doc->GetErwerber() : nullptr;
    if (p) {
        std::string format;
        const std::string name = Finanzamtsname(p->m_FreibetragFinanzamtID, &format);
        if (!name.empty()) {
            p->m_FreibetragFinanzamt = name;
            m_strSteuerNrFormat = format;
        }
        std::string titel = CPalvornP13ADocument::kTitel;
        if (MandantenSchenkung* s = doc->GetMandantenSchenkung())
            titel += " - " + steueranlage::PersonName(s->m_BeschenkterName, s->m_BeschenkterVorname);
        doc->SetTitle(titel);
        // From 2009 on the values are entered by hand only.
        if (p->m_bManuelleErfassung == 0 && doc->Recht2009() && !IsReadOnly()) {
            p->m_bManuelleErfassung = 1;
            doc->UserModified(1);
            AfxMessageBox(kNurManuell, MB_OK | MB_ICONINFORMATION);
        }
    }
    const bool ok = CPalvornFormView::OnInitialUpdate();
    if (ok && doc) {
        SetPage(doc->m_nAktSeite);
        SetFormItemMask(AE::FreibetragSteuernummer, m_strSteuerNrFormat);
        Paarschalter();
        Werteschalter();
        if (!doc->GetHinweis().empty()) AfxMessageBox(doc->GetHinweis(), MB_OK | MB_ICONWARNING);
    }
    SetWindowText(CPalvornP13ADocument::kTitel);
    return ok;
}

void CPalvornP13AFormView::OnEditChange(int id) {
    if (IsReadOnly()) return;
    if (auto* doc = GetP13ADocument()) doc->UserModified(1);
    if (id == AE::FreibetragFinanzamt) m_bFAGeaendert = true;
    if (id == AE::EntlastetFinanzamt) m_bFA3Geaendert = true;
    if (Enthalten(std::begin(kBeguenstigt), std::end(kBeguenstigt), id)) m_bP13Geaendert = true;
}

void CPalvornP13AFormView::OnFeldVerlassen(int id) {
    if (id == AE::FreibetragFinanzamt) OnKFFinanzamt();
    if (id == AE::EntlastetFinanzamt) OnKFFinanzamt3();
    if (Enthalten(std::begin(kP19Quellen), std::end(kP19Quellen), id)) OnP19BegVermoegen();
}

void CPalvornP13AFormView::DoDataExchange(CDataExchange* pDX) {
    if (CNMDIChildWnd* frame = GetParentFrame()) frame->InvalidateChild(kLeiste);
    if (auto* doc = GetP13ADocument()) {
        if (!pDX->m_bSaveAndValidate) doc->CalcAuto();
        if (doc->m_nAktSeite == 1) ExchangeS1(pDX, doc);
    }
    CPalvornFormView::DoDataExchange(pDX);
}

void CPalvornP13AFormView::ExchangeS1(CDataExchange* pDX, CPalvornP13ADocument* doc) {
    const bool laden = !pDX->m_bSaveAndValidate;
    SetFormItemPrompt(AE::FreibetragSteuernummer, ' ');
    SetFormItemPrompt(AE::EntlastetSteuernummer, ' ');
    SchenkStErklAlternative* alt = doc->GetSchenkStErklAlternative();
    if (alt) anlage::Tausche(pDX, *this, anlage::KopfZeilen<&SchenkStErklAlternative::m_SchenkungsDatum>(), *alt);
    if (laden)
        if (MandantenSchenkung* s = doc->GetMandantenSchenkung())
            SetFormItemText(AE::Name, steueranlage::PersonName(s->m_BeschenkterName, s->m_BeschenkterVorname));
    SchenkPerson* p = doc->GetErwerber();
    if (!p) return;
    auto paar = [&](int ja, int nein, unsigned short& flag) {
        _TDX_Mark(pDX, ja, flag, static_cast<unsigned short>(1), GetFormData(), this);
        if (laden) SetFormItemCheck(nein, flag == 0);
    };
    paar(AE::P13FreibetragJa, AE::P13FreibetragNein, p->m_bP13Freibetrag);
    _TDX_Text(pDX, AE::FreibetragSteuernummer, p->m_FreibetragSteuernummer, GetFormData(), this);
    _TDX_Text(pDX, AE::FreibetragFinanzamt, p->m_FreibetragFinanzamt, GetFormData(), this);
    paar(AE::VerzichtJa, AE::VerzichtNein, p->m_bVerzicht);
    _TDX_Mark(pDX, AE::VerzichtLaFo, p->m_bVerzichtLaFo, static_cast<unsigned short>(1), GetFormData(), this);
    _TDX_Mark(pDX, AE::VerzichtKapital, p->m_bVerzichtKapital, static_cast<unsigned short>(1), GetFormData(), this);
    paar(AE::FreibetragJa, AE::FreibetragNein, p->m_bFreibetrag);
    paar(AE::MehrereErwerberJa, AE::MehrereErwerberNein, p->m_bMehrereErwerber);
    anlage::Tausche(pDX, *this, kP13AWerte, *p);
    // § 19a ErbStG: the part shows for tax classes II and III only; its copies of the favoured
    // values are written when the page loads and never taken back.
    const bool p19 = doc->HatP19a();
    for (int id : kP19) ShowFormItem(id, p19);
    if (!p19) return;
    if (laden) {
        SetFormItemText(AE::P19LaFo, p->m_P13aLaFo.Str());
        SetResultItem(AE::P19LaFoWert, p->m_P13aLaFoWert);
        SetFormItemText(AE::P19KapG, p->m_P13aKapitalgesellschaft.Str());
        SetResultItem(AE::P19KapBeteiligung, p->m_P13aKapBeteiligung);
        SetResultItem(AE::P19KapWert, p->m_P13aKapitalwert);
        std::string format = kMaske;
        SetFormItemText(AE::EntlastetFinanzamt, Finanzamtsname(p->m_P13aEntlastetFinanzamtID, &format));
        SetFormItemMask(AE::EntlastetSteuernummer, format);
    }
    _TDX_Text(pDX, AE::EntlastetSteuernummer, p->m_P13aEntlastetSteuernummer, GetFormData(), this);
    paar(AE::EntlastetJa, AE::EntlastetNein, p->m_bP13aEntlastet);
}

void CPalvornP13AFormView::Paarschalter() {
    auto* doc = GetP13ADocument();
    SchenkPerson* p = doc ? doc->GetErwerber() : nullptr;
    if (!p) return;
    const bool rw = !IsReadOnly();
    EnableFormItem(AE::VerzichtJa, rw && p->m_bVerzicht == 0);
    for (int id : {AE::VerzichtNein, AE::VerzichtLaFo, AE::VerzichtKapital}) EnableFormItem(id, rw && p->m_bVerzicht != 0);
    EnableFormItem(AE::P13FreibetragJa, rw && p->m_bP13Freibetrag == 0);
    for (int id : {AE::P13FreibetragNein, AE::FreibetragFinanzamt, AE::FreibetragSteuernummer, AE::FreibetragFinanzamtWahl})
        EnableFormItem(id, rw && p->m_bP13Freibetrag != 0);
    EnableFormItem(AE::FreibetragJa, rw && p->m_bFreibetrag == 0);
    EnableFormItem(AE::FreibetragNein, rw && p->m_bFreibetrag != 0);
    EnableFormItem(AE::MehrereErwerberJa, rw && p->m_bMehrereErwerber == 0);
    for (int id : {AE::MehrereErwerberNein, AE::FreibetragAnteil}) EnableFormItem(id, rw && p->m_bMehrereErwerber != 0);
}

void CPalvornP13AFormView::Werteschalter() {
    auto* doc = GetP13ADocument();
    SchenkPerson* p = doc ? doc->GetErwerber() : nullptr;
    if (!p) return;
    const bool manuell = p->m_bManuelleErfassung != 0;
    const bool m = manuell && !IsReadOnly();
    for (int id : kManuellFelder) EnableFormItem(id, m);
    for (int id : k85Felder) EnableFormItem(id, m && doc->Recht2009());
    ShowFormItem(AE::HinweisAutomatisch, !manuell);
    ShowFormItem(AE::HinweisManuell, doc->Recht2009());
}

void CPalvornP13AFormView::OnChangeAutoUpdate() {
    auto* doc = GetP13ADocument();
    SchenkPerson* p = doc ? doc->GetErwerber() : nullptr;
    if (!p || IsReadOnly()) return;
    if (doc->Recht2009() && p->m_bManuelleErfassung == 1) {
        AfxMessageBox(kNurManuell, MB_OK | MB_ICONINFORMATION);
        return;
    }
    if (!UpdateData(TRUE)) return;
    p->m_bManuelleErfassung = p->m_bManuelleErfassung ? 0 : 1;
    doc->UserModified(1);
    UpdateData(FALSE);
    Werteschalter();
}

void CPalvornP13AFormView::Beantworte(const std::function<void(SchenkPerson&)>& setze, bool paare) {
    auto* doc = GetP13ADocument();
    SchenkPerson* p = doc ? doc->GetErwerber() : nullptr;
    if (!p || IsReadOnly() || !UpdateData(TRUE)) return;
    setze(*p);
    doc->UserModified(1);
    if (paare) Paarschalter();
    UpdateData(FALSE);
}

void CPalvornP13AFormView::OnVerzichtJa() {
    Beantworte([](SchenkPerson& p) { p.m_bVerzicht = 1; });
}

void CPalvornP13AFormView::OnVerzichtNein() {
    Beantworte([](SchenkPerson& p) { p.m_bVerzicht = p.m_bVerzichtLaFo = p.m_bVerzichtKapital = 0; });
}

void CPalvornP13AFormView::OnVerzicht() {
    Beantworte([](SchenkPerson&) {}, false);
}

void CPalvornP13AFormView::OnP13FreibetragJa() {
    Beantworte([](SchenkPerson& p) { p.m_bP13Freibetrag = 1; });
}

void CPalvornP13AFormView::OnP13FreibetragNein() {
    Beantworte([](SchenkPerson& p) {
        p.m_bP13Freibetrag = 0;
        p.m_FreibetragFinanzamt = "";
        p.m_FreibetragSteuernummer = "";
    });
}

void CPalvornP13AFormView::OnFreibetrag(unsigned id) {
    // Only the box of the other answer can be clicked: the click flips the answer.
    Beantworte([id](SchenkPerson& p) { p.m_bFreibetrag = id == AE::FreibetragJa ? 1 : 0; });
}

void CPalvornP13AFormView::OnMehrereErwerber(unsigned id) {
    Beantworte([id](SchenkPerson& p) {
        p.m_bMehrereErwerber = id == AE::MehrereErwerberJa ? 1 : 0;
        if (p.m_bMehrereErwerber == 0) p.m_P13aFreibetragAnteil = 0;
    });
}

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
    m_bFAGeaendert = false;
}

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

void CPalvornP13AFormView::WaehleFA(void (CPalvornP13AFormView::*setze)(Finanzamt*)) {
    if (m_bAuswahl || IsReadOnly()) return;
    m_bAuswahl = true;
    const int fokus = GetFocusItem();
    const std::string vorgabe = m_FAVorgabe;
    m_FAVorgabe.clear();
    Finanzamt* fa = nullptr;
    if (StarteFAmtAuswahl(this, GetDolmarTools()->GetStammbase(), fa, vorgabe) == kFAmtGewaehlt && fa) {
        (this->*setze)(fa);
        fa->Release(-1, -1);
    }
    m_bAuswahl = false;
    if (fokus) SetFocus(fokus);
}

void CPalvornP13AFormView::OnKFFinanzamt() {
    if (!m_bFAGeaendert || IsReadOnly()) return;
    m_bFAGeaendert = false;
    auto* doc = GetP13ADocument();
    if (!doc) return;
    const std::string text = GetFormItemText(AE::FreibetragFinanzamt);
    Finanzamt* fa = nullptr;
    const long treffer = IsNumeric(PtString(text)) ? FindFANumber(fa, PtString(text)) : FindFABezeichnung(fa, PtString(text));
    if (treffer == 1 && fa) {
        SetFA(fa);
    } else if (SchenkPerson* p = doc->GetErwerber()) {
        // None or several: the office kept so far comes back, and the list opens with what the
        // user typed as its search.
        SetFormItemText(AE::FreibetragSteuernummer, p->m_FreibetragSteuernummer.Str());
        SetFormItemText(AE::FreibetragFinanzamt, p->m_FreibetragFinanzamt.Str());
        m_FAVorgabe = text;
        OnCommand(AE::FreibetragFinanzamtWahl);
    }
    if (fa) fa->Release(-1, -1);
}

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
        SetFormItemText(AE::EntlastetFinanzamt, Finanzamtsname(p->m_P13aEntlastetFinanzamtID));
        m_FAVorgabe = text;
        OnCommand(AE::EntlastetFinanzamtWahl);
    }
    if (fa) fa->Release(-1, -1);
}

void CPalvornP13AFormView::OnP19BegVermoegen() {
    if (!m_bP13Geaendert) return;
    auto* doc = GetP13ADocument();
    if (!doc || !doc->HatP19a() || IsReadOnly()) return;
    m_bP13Geaendert = false;
    if (!UpdateData(TRUE)) return;
    SchenkPerson* p = doc->GetErwerber();
    if (!p) return;
    SetFormItemText(AE::P19LaFo, p->m_P13aLaFo.Str());
    SetResultItem(AE::P19LaFoWert, p->m_P13aLaFoWert);
    SetFormItemText(AE::P19KapG, p->m_P13aKapitalgesellschaft.Str());
    SetResultItem(AE::P19KapBeteiligung, p->m_P13aKapBeteiligung);
    SetResultItem(AE::P19KapWert, p->m_P13aKapitalwert);
}
