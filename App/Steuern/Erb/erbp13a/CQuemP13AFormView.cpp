// The older-law relief annex view: bindings of page 1, manual entry, renunciations, the
// allowance dialog and the § 19a part.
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
constexpr int kP13ALeiste = 10031;

// The favoured items whose change the § 19a part follows.
constexpr int kBeguenstigt[] = {AE::LaFoErbanfall,     AE::LaFoWertErbanfall,  AE::LaFoSonstige,     AE::LaFoWertSonstige,
                                AE::KapGErbanfall,     AE::KapAnteilErbanfall, AE::KapWertErbanfall, AE::KapGSonstige,
                                AE::KapAnteilSonstige, AE::KapWertSonstige};
// The § 19a part: shown only for tax classes II and III.
constexpr int kP19[] = {AE::P19LaFoErbanfall,    AE::P19LaFoSonstige,      AE::P19LaFoWertErbanfall,  AE::P19LaFoWertSonstige,
                        AE::P19KapGErbanfall,    AE::P19KapGSonstige,      AE::P19KapAnteilErbanfall, AE::P19KapAnteilSonstige,
                        AE::P19KapWertErbanfall, AE::P19KapWertSonstige,   AE::FruehererErwerbJa,     AE::FruehererErwerbNein,
                        AE::EntlastetFinanzamt,  AE::EntlastetSteuernummer};

// Taxation date on or after 2007-01-01, or none: the values of 85 % may be entered.
bool Ab2007(const ERBStErklAlternative* alt) {
    return !alt || law::Ab(law::Periode::Recht2007, alt->m_Besteuerungszeitpunkt, law::LeeresDatum::NeuesRecht);
}
using anlage::Art;
// The favoured assets acquired by inheritance and otherwise: names, values (also of 85 %), the
// shares of corporations and the debts.
const std::vector<anlage::Zeile<ERBErben>> kP13AWerte = {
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
}  // namespace

CQuemP13AFormView::CQuemP13AFormView(const char* formFile) : CQuemFormView(formFile ? formFile : "*anlent_1.RRC") {
    OnCmd(AE::VerzichtJa, [this] { OnVerzichtJa(); });
    OnCmd(AE::VerzichtNein, [this] { OnVerzichtNein(); });
    OnCmd(AE::VerzichtLaFo, [this] { OnVerzicht(); });
    OnCmd(AE::VerzichtKapital, [this] { OnVerzicht(); });
    OnCmd(AE::FreibetragJa, [this] { OnFreibetrag(); });
    OnCmd(AE::FreibetragNein, [this] { OnFreibetrag(); });
    OnCmd(AE::Steuerentlastung, [this] { OnSteuerentlastung(); });
    OnCmd(AE::FinanzamtWahl, [this] { OnClickFinanzamt(); });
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
            EnableFormItem(AE::VerzichtJa, !IsReadOnly() && e->m_bVerzicht == 0);
            for (int id : {AE::VerzichtNein, AE::VerzichtLaFo, AE::VerzichtKapital})
                EnableFormItem(id, !IsReadOnly() && e->m_bVerzicht != 0);
        }
        Werteschalter();
    }
    SetWindowText("Anlage Steuerentlastungen");
    return ok;
}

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
    if (CNMDIChildWnd* frame = GetParentFrame()) frame->InvalidateChild(kP13ALeiste);
    if (auto* doc = GetP13ADocument()) {
        if (!pDX->m_bSaveAndValidate) doc->CalcAuto();
        if (doc->m_nAktSeite == 1) ExchangeS1(pDX, doc);
    }
    CQuemFormView::DoDataExchange(pDX);
}

void CQuemP13AFormView::ExchangeS1(CDataExchange* pDX, CQuemP13ADocument* doc) {
    const bool laden = !pDX->m_bSaveAndValidate;
    SetFormItemPrompt(AE::FreibetragSteuernummer, ' ');
    SetFormItemPrompt(AE::EntlastetSteuernummer, ' ');
    if (ERBStErklAlternative* alt = doc->GetERBStErklAlternative())
        anlage::Tausche(pDX, *this, anlage::KopfZeilen<&ERBStErklAlternative::m_Besteuerungszeitpunkt>(), *alt);
    ERBErben* e = doc->GetErwerber();
    if (!e) return;
    if (laden) {
        SetFormItemText(AE::Name, steueranlage::PersonName(e->m_Name, e->m_Vorname));
        SetFormItemText(AE::LfdNr, e->m_nErwerberNr > 0 ? std::to_string(e->m_nErwerberNr) : "");
        SetFormItemCheck(AE::P13FreibetragJa, e->m_bP13Freibetrag == 1);
        SetFormItemCheck(AE::P13FreibetragNein, e->m_bP13Freibetrag == 0);
        SetFormItemText(AE::FreibetragSteuernummer, e->m_FreibetragSteuernummer.Str());
        SetFormItemText(AE::FreibetragFinanzamt, e->m_FreibetragFinanzamt.Str());
    }
    _TDX_Mark(pDX, AE::VerzichtJa, e->m_bVerzicht, static_cast<unsigned short>(1), GetFormData(), this);
    if (laden) SetFormItemCheck(AE::VerzichtNein, e->m_bVerzicht == 0);
    _TDX_Mark(pDX, AE::VerzichtLaFo, e->m_bVerzichtLaFo, static_cast<unsigned short>(1), GetFormData(), this);
    _TDX_Mark(pDX, AE::VerzichtKapital, e->m_bVerzichtKapital, static_cast<unsigned short>(1), GetFormData(), this);
    _TDX_Mark(pDX, AE::FreibetragJa, e->m_bFreibetrag, static_cast<unsigned short>(1), GetFormData(), this);
    if (laden) SetFormItemCheck(AE::FreibetragNein, e->m_bFreibetrag == 0);
    anlage::Tausche(pDX, *this, kP13AWerte, *e);
    if (laden) SetFormItemValue(AE::BVWert2009, e->m_P13aSonstigeErwerbeAuto);
    // § 19a ErbStG: the part shows for tax classes II and III only (registered partners are
    // class I); its values mirror the favoured values above and are never stored from here.
    const bool p19 = doc->HatP19a();
    for (int id : kP19) ShowFormItem(id, p19);
    if (!p19) return;
    if (laden) {
        SetFormItemText(AE::P19LaFoErbanfall, e->m_P13aLaFoErbanfall.Str());
        SetFormItemText(AE::P19LaFoSonstige, e->m_P13aLaFoSonstige.Str());
        SetFormItemValue(AE::P19LaFoWertErbanfall, e->m_P13aLaFoWertErbanfall);
        SetFormItemValue(AE::P19LaFoWertSonstige, e->m_P13aLaFoWertSonstige);
        SetFormItemText(AE::P19KapGErbanfall, e->m_P13aKapitalgesellschaftErbanfall.Str());
        SetFormItemText(AE::P19KapGSonstige, e->m_P13aKapitalgesellschaftSonstige.Str());
        SetFormItemValue(AE::P19KapAnteilErbanfall, e->m_P13aKapitalanteilErbanfall);
        SetFormItemValue(AE::P19KapAnteilSonstige, e->m_P13aKapitalanteilSonstige);
        SetFormItemValue(AE::P19KapWertErbanfall, e->m_P13aKapitalwertErbanfall);
        SetFormItemValue(AE::P19KapWertSonstige, e->m_P13aKapitalwertSonstige);
        SetFormItemCheck(AE::FruehererErwerbJa, e->m_P13abFruehererErwerbEntlastet == 1);
        SetFormItemCheck(AE::FruehererErwerbNein, e->m_P13abFruehererErwerbEntlastet == 0);
        SetFormItemText(AE::EntlastetSteuernummer, e->m_P13aEntlastetSteuernummer.Str());
    }
}

void CQuemP13AFormView::Werteschalter() {
    auto* doc = GetP13ADocument();
    ERBErben* e = doc ? doc->GetErwerber() : nullptr;
    if (!e) return;
    const bool m = e->m_P13abManuelleErfassung != 0 && !IsReadOnly();
    const bool ab2007 = Ab2007(doc->GetERBStErklAlternative());
    for (int id :
         {AE::FirmaErbanfall,     AE::BVWertErbanfall,   AE::LaFoErbanfall,      AE::LaFoWertErbanfall,     AE::KapGErbanfall,
          AE::KapAnteilErbanfall, AE::KapWertErbanfall,  AE::EntlastetFinanzamt, AE::EntlastetSteuernummer, AE::FirmaSonstige,
          AE::BVWertSonstige,     AE::LaFoSonstige,      AE::LaFoWertSonstige,   AE::KapGSonstige,          AE::KapAnteilSonstige,
          AE::KapWertSonstige,    AE::SchuldenErbanfall, AE::SchuldenSonstige,   AE::KapSchuldenErbanfall,  AE::KapSchuldenSonstige})
        EnableFormItem(id, m);
    for (int id : {AE::BVWertErbanfall85, AE::LaFoWertErbanfall85, AE::KapWertErbanfall85}) EnableFormItem(id, m && ab2007);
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
    EnableFormItem(AE::VerzichtJa, 0);
    for (int id : {AE::VerzichtNein, AE::VerzichtLaFo, AE::VerzichtKapital}) EnableFormItem(id, 1);
    SetFormItemCheck(AE::VerzichtNein, 0);
    e->m_bVerzicht = 1;
    doc->UserModified(1);
    UpdateData(FALSE);
}

void CQuemP13AFormView::OnVerzichtNein() {
    auto* doc = GetP13ADocument();
    ERBErben* e = doc ? doc->GetErwerber() : nullptr;
    if (!e || IsReadOnly()) return;
    EnableFormItem(AE::VerzichtJa, 1);
    for (int id : {AE::VerzichtNein, AE::VerzichtLaFo, AE::VerzichtKapital}) EnableFormItem(id, 0);
    e->m_bVerzicht = e->m_bVerzichtLaFo = e->m_bVerzichtKapital = 0;
    doc->UserModified(1);
    UpdateData(FALSE);
}

void CQuemP13AFormView::OnVerzicht() {
    auto* doc = GetP13ADocument();
    ERBErben* e = doc ? doc->GetErwerber() : nullptr;
    if (!e || IsReadOnly()) return;
    e->m_bVerzichtLaFo = GetFormItemCheck(AE::VerzichtLaFo) ? 1 : 0;
    e->m_bVerzichtKapital = GetFormItemCheck(AE::VerzichtKapital) ? 1 : 0;
    doc->UserModified(1);
    UpdateData(FALSE);
}

void CQuemP13AFormView::OnFreibetrag() {
    auto* doc = GetP13ADocument();
    ERBErben* e = doc ? doc->GetErwerber() : nullptr;
    if (!e || IsReadOnly()) return;
    e->m_bFreibetrag = e->m_bFreibetrag ? 0 : 1;
    EnableFormItem(AE::FreibetragJa, e->m_bFreibetrag == 0);
    EnableFormItem(AE::FreibetragNein, e->m_bFreibetrag != 0);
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
    SetFormItemText(AE::FreibetragFinanzamt, e->m_FreibetragFinanzamt.Str());
    SetFormItemCheck(AE::P13FreibetragJa, e->m_bP13Freibetrag == 1);
    SetFormItemCheck(AE::P13FreibetragNein, e->m_bP13Freibetrag == 0);
    SetFormItemText(AE::FreibetragSteuernummer, e->m_FreibetragSteuernummer.Str());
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
