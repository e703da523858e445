// The let-property annex view: bindings of page 1, the living area typed, the division
// handlers and the steps through the acquirers.
#include "CQuemP13C2009FormView.h"

#include "CQuemHingegebeneVGDialog.h"
#include "ERBMainApp.h"
#include "ERBSNKAnlageAuswahl.h"
#include "ERBSNKBBW1.h"
#include "ERBSNKBBW2.h"
#include "ERBSNKErwerber.h"
#include "ERBStErklAlternative.h"
#include "QuemFormIds.h"
#include "dervint/StrmFmt.h"

namespace {
namespace F = FormIds::ERB_VERMIETET16_1;
constexpr int kLeiste = 10031;
}  // namespace

CQuemP13C2009FormView::CQuemP13C2009FormView(const char* formFile) : CQuemFormView(formFile ? formFile : "*VERMIETET_1.RRC") {
    OnCmd(F::ErbanteilJa, [this] { OnErbanteilJa(); });
    OnCmd(F::ErbanteilNein, [this] { OnErbanteilNein(); });
    OnCmd(F::Hingegeben, [this] { OnVermoegensgegenstaende(); });
    OnCmd(F::HingegebenAendern, [this] { OnVermoegensgegenstaende(); });
    OnCmd(quemanlage::kAuswaehlen, [this] { OnErwerber(); });
    OnCmd(quemanlage::kErster, [this] { GeheZu(0); });
    OnCmd(quemanlage::kVorheriger, [this] {
        if (auto* d = GetP13Document(); d && d->m_nErwerber > 0) GeheZu(d->m_nErwerber - 1);
    });
    OnCmd(quemanlage::kNaechster, [this] {
        if (auto* d = GetP13Document(); d && d->m_nErwerber < d->GetErwerberAnzahl() - 1) GeheZu(d->m_nErwerber + 1);
    });
    OnCmd(quemanlage::kLetzter, [this] {
        if (auto* d = GetP13Document()) GeheZu(d->GetErwerberAnzahl() - 1);
    });
    for (unsigned id : {CQuemP13C2009Document::kSeite1, CQuemP13C2009Document::kSeite2})
        OnCmd(id, [this, id] {
            if (auto* doc = GetP13Document()) {
                if (!IsReadOnly() && !UpdateData(TRUE)) return;
                doc->OnCommand(id);
                EnableFormItemErwerber();
            }
        });
}

bool CQuemP13C2009FormView::OnInitialUpdate() {
    auto* doc = GetP13Document();
    if (doc) {
        SetFormFileName(doc->GetFormFile());
        if (doc->IsNurLesen()) SetReadOnly(true);
    }
    const bool ok = CQuemFormView::OnInitialUpdate();
    if (ok && doc) {
        SetPage(doc->m_nAktSeite);
        EnableFormItemErwerber();
    }
    SetWindowText("Anlage Steuerbefreiung");
    return ok;
}

void CQuemP13C2009FormView::InitFormularInfo() { SetFormularInfo({CQuemP13C2009Document::kSeite1, CQuemP13C2009Document::kSeite2}); }

void CQuemP13C2009FormView::OnEditChange(int) {
    if (IsReadOnly()) return;
    if (CQuemDocument* doc = GetQuemDocument()) doc->UserModified(1);
}

void CQuemP13C2009FormView::OnFeldVerlassen(int id) {
    if (id == F::Wohnflaeche) ChangeWohnFlaecheManuell();
}

void CQuemP13C2009FormView::DoDataExchange(CDataExchange* pDX) {
    if (CNMDIChildWnd* frame = GetParentFrame()) frame->InvalidateChild(kLeiste);
    auto* doc = GetP13Document();
    if (doc && doc->m_nAktSeite == 1) ExchangeS1(pDX, doc);
    CQuemFormView::DoDataExchange(pDX);
}

void CQuemP13C2009FormView::Zeige(CDataExchange* pDX, int id, const std::string& text) {
    if (pDX->m_bSaveAndValidate || !FindItem(id)) return;
    PtString t(text.c_str());
    _TDX_Text(pDX, id, t, GetFormData(), this);
}

void CQuemP13C2009FormView::ZeigeHingegeben(CQuemP13C2009Document* doc, const char* davon) {
    ERBSNKErwerber* e = doc ? doc->GetErwerber(false) : nullptr;
    quemanlage::HingegebenZeilen z;
    if (e)
        z = quemanlage::Hingegeben(e->m_P13cNachlassteilungHingegebenesVermoegen,
                                   e->m_P13cNachlassteilungHingegebenesBeguenstigtesVermoegen, davon);
    SetFormItemText(F::HingegebenText1, z.text1);
    SetFormItemText(F::HingegebenWert1, z.wert1);
    SetFormItemText(F::HingegebenText2, z.text2);
    SetFormItemText(F::HingegebenWert2, z.wert2);
}

void CQuemP13C2009FormView::ExchangeS1(CDataExchange* pDX, CQuemP13C2009Document* doc) {
    const bool laden = !pDX->m_bSaveAndValidate;
    if (ERBStErklAlternative* alt = doc->GetERBStErklAlternative()) {
        _TDX_Text(pDX, F::Finanzamt, alt->m_Finanzamt, GetFormData(), this);
        _TDX_Text(pDX, F::Aktenzeichen, alt->m_Aktenzeichen, GetFormData(), this);
        _TDX_Datum(pDX, F::Besteuerungszeitpunkt, alt->m_Besteuerungszeitpunkt, GetFormData(), this);
    }
    ERBSNKErwerber* e = doc->GetErwerber(laden);
    if (e) {
        const bool erbanfall = doc->GetErbanfall();
        if (laden) {
            SetFormItemCheck(F::ErbanfallJa, erbanfall);
            SetFormItemCheck(F::ErbanfallNein, !erbanfall);
            Zeige(pDX, F::Name, quemanlage::PersonName(e->m_Name, e->m_Vorname));
            Zeige(pDX, F::LfdNr, std::to_string(doc->m_nErwerber + 1));
            ZeigeHingegeben(doc, doc->GetForm() == VermietetForm::Alt ? "davon begünst." : "davon begünstigt");
        }
        _TDX_Text(pDX, F::SchuldenArt, e->m_P13cSchuldenArt, GetFormData(), this);
        _TDX_Betrag(pDX, F::Schulden, e->m_P13cSchulden, GetFormData(), this);
        if (erbanfall) {
            _TDX_Mark(pDX, F::ErbanteilJa, e->m_P13cErbanteil, static_cast<unsigned short>(1), GetFormData(), this);
            if (laden) SetFormItemCheck(F::ErbanteilNein, e->m_P13cErbanteil == 0);
            _TDX_Betrag(pDX, F::Erhalten, e->m_P13cNachlassteilungErhaltenesVermoegen, GetFormData(), this);
            _TDX_Text(pDX, F::ErhaltenArt, e->m_P13cVermoegensgegenstaendeArt, GetFormData(), this);
        } else if (laden) {
            SetFormItemCheck(F::ErbanteilJa, 0);
            SetFormItemCheck(F::ErbanteilNein, 0);
            for (int id : {F::Erhalten, F::ErhaltenArt, F::HingegebenWert1, F::HingegebenWert2, F::HingegebenText1, F::HingegebenText2})
                SetFormItemText(id, "");
        }
    }
    if (ERBSNKBBW2* g = doc->GetERBSNKBBW2()) {
        if (laden) {
            std::string anschrift = g->m_Strasse.StrGet();
            if (!g->m_Hausnummer.IsEmpty()) anschrift += std::string(" ") + g->m_Hausnummer.StrGet();
            anschrift += std::string(", ") + g->m_PLZ.StrGet() + " " + g->m_Ort.StrGet();
            Zeige(pDX, F::Anschrift, anschrift);
            if (!g->m_bP13cWohnFlaecheManuell && g->m_WohnflaecheGesamt > 0) g->m_P13cWohnFlaeche = g->m_WohnflaecheGesamt;
        }
        _TDX_Betrag(pDX, F::Wohnflaeche, g->m_P13cWohnFlaeche, GetFormData(), this);
        _TDX_Betrag(pDX, F::WohnflaecheVermietet, g->m_WohnflaecheVermietet, GetFormData(), this);
    }
    if (laden) Zeige(pDX, F::Anteilwert, StrmFmt(doc->GetAnteilwert(), 1, 0));
}

void CQuemP13C2009FormView::EnableFormItemErwerber() {
    auto* doc = GetP13Document();
    ERBSNKErwerber* e = doc ? doc->GetErwerber(false) : nullptr;
    if (!e) return;
    const bool an = doc->GetErbanfall() && !IsReadOnly();
    EnableFormItem(F::Erhalten, an && e->m_P13cErbanteil != 0);
    for (int id : {F::Hingegeben, F::HingegebenAendern, F::HingegebenText1, F::HingegebenText2, F::ErhaltenArt, F::HingegebenWert1,
                   F::HingegebenWert2})
        EnableFormItem(id, an);
    EnableFormItem(F::ErbanteilJa, an);
    EnableFormItem(F::ErbanteilNein, an);
}

void CQuemP13C2009FormView::ChangeWohnFlaecheManuell() {
    auto* doc = GetP13Document();
    ERBSNKBBW2* g = doc ? doc->GetERBSNKBBW2() : nullptr;
    if (!g || IsReadOnly()) return;
    double wert = 0;
    const std::string text = GetFormItemText(F::Wohnflaeche);
    if (quemanlage::WohnflaecheGetippt(text, g->m_WohnflaecheGesamt, wert, g->m_bP13cWohnFlaecheManuell)) {
        g->m_P13cWohnFlaeche = wert;
    } else if (text.empty()) {
        g->m_P13cWohnFlaeche = g->m_WohnflaecheGesamt;
        SetFormItemValue(F::Wohnflaeche, g->m_WohnflaecheGesamt);
    }
    doc->UserModified(1);
}

void CQuemP13C2009FormView::OnErbanteilJa() {
    auto* doc = GetP13Document();
    if (IsReadOnly() || !doc) return;
    ERBSNKErwerber* e = doc->GetErwerber(false);
    if (e && e->m_P13cErbanteil == 1) {
        SetFormItemCheck(F::ErbanteilJa, 1);
        return;
    }
    if (e) e->m_P13cErbanteil = 1;
    EnableFormItem(F::Erhalten, 1);
    SetFormItemCheck(F::ErbanteilNein, 0);
    doc->UserModified(1);
}

void CQuemP13C2009FormView::OnErbanteilNein() {
    auto* doc = GetP13Document();
    if (IsReadOnly() || !doc) return;
    ERBSNKErwerber* e = doc->GetErwerber(false);
    if (e && e->m_P13cErbanteil == 0) {
        SetFormItemCheck(F::ErbanteilNein, 1);
        return;
    }
    if (e) {
        e->m_P13cErbanteil = 0;
        e->m_P13cNachlassteilungErhaltenesVermoegen = 0;
        e->m_P13cVermoegensgegenstaendeArt = "";
        e->m_P13cNachlassteilungHingegebenesVermoegen = 0;
        e->m_P13cNachlassteilungHingegebenesBeguenstigtesVermoegen = 0;
        e->m_P13cNachlassteilungSchuldenHingegebenesBeguenstigtesVermoegen = 0;
    }
    EnableFormItem(F::Erhalten, 0);
    SetFormItemCheck(F::ErbanteilJa, 0);
    SetFormItemText(F::Erhalten, "");
    SetFormItemText(F::ErhaltenArt, "");
    ZeigeHingegeben(doc, "davon begünst.");
    doc->UserModified(1);
}

void CQuemP13C2009FormView::OnVermoegensgegenstaende() {
    auto* doc = GetP13Document();
    if (IsReadOnly() || !doc) return;
    ERBSNKErwerber* e = doc->GetErwerber(false);
    if (!e) return;
    HingegebeneVG werte{e->m_P13cNachlassteilungHingegebenesVermoegen, e->m_P13cNachlassteilungHingegebenesBeguenstigtesVermoegen,
                        e->m_P13cNachlassteilungSchuldenHingegebenesBeguenstigtesVermoegen};
    CQuemHingegebeneVGDialog dlg(this, &werte);
    if (dlg.DoModal() != IDOK) return;  // Cancel changes nothing
    e = doc->GetErwerber(false);
    if (!e) return;
    e->m_P13cNachlassteilungHingegebenesVermoegen = werte.m_Gesamt;
    e->m_P13cNachlassteilungHingegebenesBeguenstigtesVermoegen = werte.m_Beguenstigt;
    e->m_P13cNachlassteilungSchuldenHingegebenesBeguenstigtesVermoegen = werte.m_Schulden;
    ZeigeHingegeben(doc, "davon begünst.");
    doc->UserModified(1);
}

void CQuemP13C2009FormView::GeheZu(int position) {
    auto* doc = GetP13Document();
    if (!doc || position < 0 || position >= doc->GetErwerberAnzahl()) return;
    if (!IsReadOnly() && !UpdateData(TRUE)) return;
    doc->m_nErwerber = position;
    UpdateData(FALSE);
    EnableFormItemErwerber();
}

void CQuemP13C2009FormView::OnErwerber() {
    auto* doc = GetP13Document();
    ERBSNKBBW1* head = doc ? doc->GetERBSNKBBW1() : nullptr;
    if (!head) return;
    ESErwerberAuswahlDialog dlg(this, &head->m_objSetERBSNKErwerber, doc->m_nErwerber);
    if (dlg.DoModal() != IDOK) return;
    GeheZu(dlg.GetPosition());
}
