// The older-law relief annex view: bindings of page 1, manual entry, renunciations, the
// allowance dialog and the § 19a part.
#include "CQuemP13AFormView.h"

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
namespace F = FormIds::anlent_1;
constexpr int kLeiste = 10031;

// The favoured items whose change the § 19a part follows.
constexpr int kBeguenstigt[] = {F::LaFoErbanfall,      F::LaFoWertErbanfall, F::LaFoSonstige, F::LaFoWertSonstige,  F::KapGErbanfall,
                                F::KapAnteilErbanfall, F::KapWertErbanfall,  F::KapGSonstige, F::KapAnteilSonstige, F::KapWertSonstige};
// The § 19a part: shown only for tax classes II and III.
constexpr int kP19[] = {F::P19LaFoErbanfall,    F::P19LaFoSonstige,      F::P19LaFoWertErbanfall,  F::P19LaFoWertSonstige,
                        F::P19KapGErbanfall,    F::P19KapGSonstige,      F::P19KapAnteilErbanfall, F::P19KapAnteilSonstige,
                        F::P19KapWertErbanfall, F::P19KapWertSonstige,   F::FruehererErwerbJa,     F::FruehererErwerbNein,
                        F::EntlastetFinanzamt,  F::EntlastetSteuernummer};

// Taxation date on or after 2007-01-01, or none: the values of 85 % may be entered.
bool Ab2007(const ERBStErklAlternative* alt) {
    return !alt || law::Ab(law::Periode::Recht2007, alt->m_Besteuerungszeitpunkt, law::LeeresDatum::NeuesRecht);
}
}  // namespace

CQuemP13AFormView::CQuemP13AFormView(const char* formFile) : CQuemFormView(formFile ? formFile : "*anlent_1.RRC") {
    OnCmd(F::VerzichtJa, [this] { OnVerzichtJa(); });
    OnCmd(F::VerzichtNein, [this] { OnVerzichtNein(); });
    OnCmd(F::VerzichtLaFo, [this] { OnVerzicht(); });
    OnCmd(F::VerzichtKapital, [this] { OnVerzicht(); });
    OnCmd(F::FreibetragJa, [this] { OnFreibetrag(); });
    OnCmd(F::FreibetragNein, [this] { OnFreibetrag(); });
    OnCmd(F::Steuerentlastung, [this] { OnSteuerentlastung(); });
    OnCmd(F::FinanzamtWahl, [this] { OnClickFinanzamt(); });
    OnCmd(kManuell, [this] { OnChangeAutoUpdate(); });
    for (unsigned id : {CQuemP13ADocument::kSeite1, CQuemP13ADocument::kSeite2})
        OnCmd(id, [this, id] {
            if (auto* doc = GetP13ADocument()) {
                if (!IsReadOnly() && !UpdateData(TRUE)) return;
                doc->OnCommand(id);
            }
        });
}

bool CQuemP13AFormView::OnInitialUpdate() {
    auto* doc = GetP13ADocument();
    if (doc && doc->IsNurLesen()) SetReadOnly(true);
    ERBErben* e = doc ? doc->GetErwerber() : nullptr;
    if (e) {
        doc->SetTitle("Anlage Steuerentlastungen - " + steueranlage::PersonName(e->m_Name, e->m_Vorname));
        // From 2009 on the values are entered by hand only.
        if (e->m_P13abManuelleErfassung == 0 && quem::Recht2009(doc->GetERBStErklAlternative()) && !IsReadOnly()) {
            e->m_P13abManuelleErfassung = 1;
            doc->UserModified(1);
            AfxMessageBox(kNurManuell, MB_OK | MB_ICONINFORMATION);
        }
    }
    const bool ok = CQuemFormView::OnInitialUpdate();
    if (ok && doc) {
        SetPage(doc->m_nAktSeite);
        if (e) {
            EnableFormItem(F::VerzichtJa, !IsReadOnly() && e->m_bVerzicht == 0);
            for (int id : {F::VerzichtNein, F::VerzichtLaFo, F::VerzichtKapital}) EnableFormItem(id, !IsReadOnly() && e->m_bVerzicht != 0);
        }
        Werteschalter();
    }
    SetWindowText("Anlage Steuerentlastungen");
    return ok;
}

void CQuemP13AFormView::InitFormularInfo() { SetFormularInfo({CQuemP13ADocument::kSeite1, CQuemP13ADocument::kSeite2}); }

void CQuemP13AFormView::OnEditChange(int id) {
    if (IsReadOnly()) return;
    if (CQuemDocument* doc = GetQuemDocument()) doc->UserModified(1);
    for (int b : kBeguenstigt)
        if (b == id) m_bP13Geaendert = true;
}

void CQuemP13AFormView::OnFeldVerlassen(int id) {
    for (int b : kBeguenstigt)
        if (b == id) OnP19BegVermoegen();
}

void CQuemP13AFormView::DoDataExchange(CDataExchange* pDX) {
    if (CNMDIChildWnd* frame = GetParentFrame()) frame->InvalidateChild(kLeiste);
    if (auto* doc = GetP13ADocument()) {
        if (!pDX->m_bSaveAndValidate) doc->CalcAuto();
        if (doc->m_nAktSeite == 1) ExchangeS1(pDX, doc);
    }
    CQuemFormView::DoDataExchange(pDX);
}

void CQuemP13AFormView::ExchangeS1(CDataExchange* pDX, CQuemP13ADocument* doc) {
    const bool laden = !pDX->m_bSaveAndValidate;
    SetFormItemPrompt(F::FreibetragSteuernummer, ' ');
    SetFormItemPrompt(F::EntlastetSteuernummer, ' ');
    if (ERBStErklAlternative* alt = doc->GetERBStErklAlternative()) {
        _TDX_Text(pDX, F::Finanzamt, alt->m_Finanzamt, GetFormData(), this);
        _TDX_Text(pDX, F::Aktenzeichen, alt->m_Aktenzeichen, GetFormData(), this);
        _TDX_Datum(pDX, F::Besteuerungszeitpunkt, alt->m_Besteuerungszeitpunkt, GetFormData(), this);
    }
    ERBErben* e = doc->GetErwerber();
    if (!e) return;
    if (laden) {
        SetFormItemText(F::Name, steueranlage::PersonName(e->m_Name, e->m_Vorname));
        SetFormItemText(F::LfdNr, e->m_nErwerberNr > 0 ? std::to_string(e->m_nErwerberNr) : "");
        SetFormItemCheck(F::P13FreibetragJa, e->m_bP13Freibetrag == 1);
        SetFormItemCheck(F::P13FreibetragNein, e->m_bP13Freibetrag == 0);
        SetFormItemText(F::FreibetragSteuernummer, e->m_FreibetragSteuernummer.Str());
        SetFormItemText(F::FreibetragFinanzamt, e->m_FreibetragFinanzamt.Str());
    }
    _TDX_Mark(pDX, F::VerzichtJa, e->m_bVerzicht, static_cast<unsigned short>(1), GetFormData(), this);
    if (laden) SetFormItemCheck(F::VerzichtNein, e->m_bVerzicht == 0);
    _TDX_Mark(pDX, F::VerzichtLaFo, e->m_bVerzichtLaFo, static_cast<unsigned short>(1), GetFormData(), this);
    _TDX_Mark(pDX, F::VerzichtKapital, e->m_bVerzichtKapital, static_cast<unsigned short>(1), GetFormData(), this);
    _TDX_Mark(pDX, F::FreibetragJa, e->m_bFreibetrag, static_cast<unsigned short>(1), GetFormData(), this);
    if (laden) SetFormItemCheck(F::FreibetragNein, e->m_bFreibetrag == 0);
    _TDX_Text(pDX, F::FirmaErbanfall, e->m_P13aFirmennameErbanfall, GetFormData(), this);
    _TDX_Text(pDX, F::FirmaSonstige, e->m_P13aFirmennameSonstige, GetFormData(), this);
    _TDX_Betrag(pDX, F::BVWertErbanfall, e->m_P13aBVWertErbanfall, GetFormData(), this);
    _TDX_Betrag(pDX, F::BVWertErbanfall85, e->m_P13aBVWertErbanfall85, GetFormData(), this);
    _TDX_Betrag(pDX, F::BVWertSonstige, e->m_P13aBVWertSonstige, GetFormData(), this);
    if (laden) SetFormItemValue(F::BVWert2009, e->m_P13aSonstigeErwerbeAuto);
    _TDX_Text(pDX, F::LaFoErbanfall, e->m_P13aLaFoErbanfall, GetFormData(), this);
    _TDX_Text(pDX, F::LaFoSonstige, e->m_P13aLaFoSonstige, GetFormData(), this);
    _TDX_Betrag(pDX, F::LaFoWertErbanfall, e->m_P13aLaFoWertErbanfall, GetFormData(), this);
    _TDX_Betrag(pDX, F::LaFoWertErbanfall85, e->m_P13aLaFoWertErbanfall85, GetFormData(), this);
    _TDX_Betrag(pDX, F::LaFoWertSonstige, e->m_P13aLaFoWertSonstige, GetFormData(), this);
    _TDX_Text(pDX, F::KapGErbanfall, e->m_P13aKapitalgesellschaftErbanfall, GetFormData(), this);
    _TDX_Text(pDX, F::KapGSonstige, e->m_P13aKapitalgesellschaftSonstige, GetFormData(), this);
    _TDX_Prozent(pDX, F::KapAnteilErbanfall, e->m_P13aKapitalanteilErbanfall, GetFormData(), this);
    _TDX_Prozent(pDX, F::KapAnteilSonstige, e->m_P13aKapitalanteilSonstige, GetFormData(), this);
    _TDX_Betrag(pDX, F::KapWertErbanfall, e->m_P13aKapitalwertErbanfall, GetFormData(), this);
    _TDX_Betrag(pDX, F::KapWertErbanfall85, e->m_P13aKapitalwertErbanfall85, GetFormData(), this);
    _TDX_Betrag(pDX, F::KapWertSonstige, e->m_P13aKapitalwertSonstige, GetFormData(), this);
    _TDX_Betrag(pDX, F::SchuldenErbanfall, e->m_P13aSchuldenErbanfall, GetFormData(), this);
    _TDX_Betrag(pDX, F::SchuldenSonstige, e->m_P13aSchuldenSonstige, GetFormData(), this);
    _TDX_Betrag(pDX, F::KapSchuldenErbanfall, e->m_P13aKapSchuldenErbanfall, GetFormData(), this);
    _TDX_Betrag(pDX, F::KapSchuldenSonstige, e->m_P13aKapSchuldenSonstige, GetFormData(), this);
    // § 19a ErbStG: the part shows for tax classes II and III only (registered partners are
    // class I); its values mirror the favoured values above and are never stored from here.
    const bool p19 = doc->HatP19a();
    for (int id : kP19) ShowFormItem(id, p19);
    if (!p19) return;
    if (laden) {
        SetFormItemText(F::P19LaFoErbanfall, e->m_P13aLaFoErbanfall.Str());
        SetFormItemText(F::P19LaFoSonstige, e->m_P13aLaFoSonstige.Str());
        SetFormItemValue(F::P19LaFoWertErbanfall, e->m_P13aLaFoWertErbanfall);
        SetFormItemValue(F::P19LaFoWertSonstige, e->m_P13aLaFoWertSonstige);
        SetFormItemText(F::P19KapGErbanfall, e->m_P13aKapitalgesellschaftErbanfall.Str());
        SetFormItemText(F::P19KapGSonstige, e->m_P13aKapitalgesellschaftSonstige.Str());
        SetFormItemValue(F::P19KapAnteilErbanfall, e->m_P13aKapitalanteilErbanfall);
        SetFormItemValue(F::P19KapAnteilSonstige, e->m_P13aKapitalanteilSonstige);
        SetFormItemValue(F::P19KapWertErbanfall, e->m_P13aKapitalwertErbanfall);
        SetFormItemValue(F::P19KapWertSonstige, e->m_P13aKapitalwertSonstige);
        SetFormItemCheck(F::FruehererErwerbJa, e->m_P13abFruehererErwerbEntlastet == 1);
        SetFormItemCheck(F::FruehererErwerbNein, e->m_P13abFruehererErwerbEntlastet == 0);
        SetFormItemText(F::EntlastetSteuernummer, e->m_P13aEntlastetSteuernummer.Str());
    }
}

void CQuemP13AFormView::Werteschalter() {
    auto* doc = GetP13ADocument();
    ERBErben* e = doc ? doc->GetErwerber() : nullptr;
    if (!e) return;
    const bool m = e->m_P13abManuelleErfassung != 0 && !IsReadOnly();
    const bool ab2007 = Ab2007(doc->GetERBStErklAlternative());
    for (int id : {F::FirmaErbanfall,     F::BVWertErbanfall,   F::LaFoErbanfall,      F::LaFoWertErbanfall,     F::KapGErbanfall,
                   F::KapAnteilErbanfall, F::KapWertErbanfall,  F::EntlastetFinanzamt, F::EntlastetSteuernummer, F::FirmaSonstige,
                   F::BVWertSonstige,     F::LaFoSonstige,      F::LaFoWertSonstige,   F::KapGSonstige,          F::KapAnteilSonstige,
                   F::KapWertSonstige,    F::SchuldenErbanfall, F::SchuldenSonstige,   F::KapSchuldenErbanfall,  F::KapSchuldenSonstige})
        EnableFormItem(id, m);
    for (int id : {F::BVWertErbanfall85, F::LaFoWertErbanfall85, F::KapWertErbanfall85}) EnableFormItem(id, m && ab2007);
}

void CQuemP13AFormView::OnChangeAutoUpdate() {
    auto* doc = GetP13ADocument();
    ERBErben* e = doc ? doc->GetErwerber() : nullptr;
    if (!e || IsReadOnly()) return;
    if (e->m_P13abManuelleErfassung == 1 && quem::Recht2009(doc->GetERBStErklAlternative())) {
        AfxMessageBox(kNurManuell, MB_OK | MB_ICONINFORMATION);
        return;
    }
    if (!UpdateData(TRUE)) return;
    e->m_P13abManuelleErfassung = e->m_P13abManuelleErfassung ? 0 : 1;
    doc->SetModifiedFlag(1);
    UpdateData(FALSE);
    Werteschalter();
}

void CQuemP13AFormView::OnVerzichtJa() {
    auto* doc = GetP13ADocument();
    ERBErben* e = doc ? doc->GetErwerber() : nullptr;
    if (!e || IsReadOnly()) return;
    EnableFormItem(F::VerzichtJa, 0);
    for (int id : {F::VerzichtNein, F::VerzichtLaFo, F::VerzichtKapital}) EnableFormItem(id, 1);
    SetFormItemCheck(F::VerzichtNein, 0);
    e->m_bVerzicht = 1;
    doc->UserModified(1);
    UpdateData(FALSE);
}

void CQuemP13AFormView::OnVerzichtNein() {
    auto* doc = GetP13ADocument();
    ERBErben* e = doc ? doc->GetErwerber() : nullptr;
    if (!e || IsReadOnly()) return;
    EnableFormItem(F::VerzichtJa, 1);
    for (int id : {F::VerzichtNein, F::VerzichtLaFo, F::VerzichtKapital}) EnableFormItem(id, 0);
    e->m_bVerzicht = e->m_bVerzichtLaFo = e->m_bVerzichtKapital = 0;
    doc->UserModified(1);
    UpdateData(FALSE);
}

void CQuemP13AFormView::OnVerzicht() {
    auto* doc = GetP13ADocument();
    ERBErben* e = doc ? doc->GetErwerber() : nullptr;
    if (!e || IsReadOnly()) return;
    e->m_bVerzichtLaFo = GetFormItemCheck(F::VerzichtLaFo) ? 1 : 0;
    e->m_bVerzichtKapital = GetFormItemCheck(F::VerzichtKapital) ? 1 : 0;
    doc->UserModified(1);
    UpdateData(FALSE);
}

void CQuemP13AFormView::OnFreibetrag() {
    auto* doc = GetP13ADocument();
    ERBErben* e = doc ? doc->GetErwerber() : nullptr;
    if (!e || IsReadOnly()) return;
    e->m_bFreibetrag = e->m_bFreibetrag ? 0 : 1;
    EnableFormItem(F::FreibetragJa, e->m_bFreibetrag == 0);
    EnableFormItem(F::FreibetragNein, e->m_bFreibetrag != 0);
    doc->UserModified(1);
    UpdateData(FALSE);
}

void CQuemP13AFormView::OnSteuerentlastung() {
    auto* doc = GetP13ADocument();
    ERBErben* e = doc ? doc->GetErwerber() : nullptr;
    if (!e || IsReadOnly()) return;
    CQuemSteuerentlastungDialog dlg(e, this);
    if (dlg.DoModal() != IDOK) return;
    doc->UserModified(1);
    SetFormItemText(F::FreibetragFinanzamt, e->m_FreibetragFinanzamt.Str());
    SetFormItemCheck(F::P13FreibetragJa, e->m_bP13Freibetrag == 1);
    SetFormItemCheck(F::P13FreibetragNein, e->m_bP13Freibetrag == 0);
    SetFormItemText(F::FreibetragSteuernummer, e->m_FreibetragSteuernummer.Str());
}

void CQuemP13AFormView::OnP19BegVermoegen() {
    if (!m_bP13Geaendert) return;
    m_bP13Geaendert = false;
    auto* doc = GetP13ADocument();
    if (!doc || IsReadOnly() || !UpdateData(TRUE)) return;
    if (doc->HatP19a()) UpdateData(FALSE);
}

void CQuemP13AFormView::OnClickFinanzamt() {
    auto* doc = GetP13ADocument();
    ERBStErklAlternative* alt = doc ? doc->GetERBStErklAlternative() : nullptr;
    if (!alt || IsReadOnly()) return;
    Finanzamt* fa = nullptr;
    if (StarteFAmtAuswahl(this, GetDolmarTools()->GetStammbase(), fa, GetFormItemText(F::Finanzamt)) != kFAmtGewaehlt || !fa) return;
    PtString name1, name2;
    fa->getNamen(name1, name2);
    alt->m_Finanzamt = name1;
    alt->m_FinanzamtID = fa->getFinanzamtsNummer();
    fa->Release(-1, -1);
    SetFormItemText(F::Finanzamt, name1.Str());
    doc->UserModified(1);
    if (doc->GetApp()) doc->GetApp()->m_bFinanzamtGeaendert = 1;
}
