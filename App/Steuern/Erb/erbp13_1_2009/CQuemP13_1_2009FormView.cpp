// The family-home annex view: bindings of page 1, the living area typed, the own-use and
// division handlers and the steps through the heirs.
#include "CQuemP13_1_2009FormView.h"

#include "CQuemHingegebeneVGDialog.h"
#include "ERBErben.h"
#include "ERBMainApp.h"
#include "ERBSNKBBW1.h"
#include "ERBSNKBBW2.h"
#include "ERBSNKErwerber.h"
#include "ERBStErklAlternative.h"
#include "QuemErwerberAuswahlDialog.h"
#include "QuemFormIds.h"
#include "dervint/StrmFmt.h"

namespace {
namespace F = FormIds::ERB_FAMILIENHEIM12_1;
constexpr int kLeiste = 10031;
constexpr const char* kNichtGefunden =
    "Der Erbe wurde nicht in der Liste der Erwerber des Grundvermögens gefunden. Bitte übernehmen sie die Erwerber in der Anlage "
    "'Feststellung des Bedarfswerts' (BBW1).";
}  // namespace

CQuemP13_1_2009FormView::CQuemP13_1_2009FormView(const char* formFile) : CQuemFormView(formFile ? formFile : "*FAMILIENHEIM_1.RRC") {
    OnCmd(F::SelbstGenutztJa, [this] { OnClickSelbstgenutzt(F::SelbstGenutztJa, F::SelbstGenutztNein, 1); });
    OnCmd(F::SelbstGenutztNein, [this] { OnClickSelbstgenutzt(F::SelbstGenutztNein, F::SelbstGenutztJa, 16); });
    OnCmd(F::ErbanteilJa, [this] { OnErbanteilJa(); });
    OnCmd(F::ErbanteilNein, [this] { OnErbanteilNein(); });
    OnCmd(F::Hingegeben, [this] { OnVermoegensgegenstaende(); });
    OnCmd(F::HingegebenAendern, [this] { OnVermoegensgegenstaende(); });
    OnCmd(quemanlage::kAuswaehlen, [this] { OnErben(); });
    OnCmd(quemanlage::kErster, [this] { GeheZu(0); });
    OnCmd(quemanlage::kVorheriger, [this] {
        if (auto* d = GetP13Document(); d && d->m_nErwerber > 0) GeheZu(d->m_nErwerber - 1);
    });
    OnCmd(quemanlage::kNaechster, [this] {
        if (auto* d = GetP13Document(); d && d->m_nErwerber < d->GetErbenAnzahl() - 1) GeheZu(d->m_nErwerber + 1);
    });
    OnCmd(quemanlage::kLetzter, [this] {
        if (auto* d = GetP13Document()) GeheZu(d->GetErbenAnzahl() - 1);
    });
    for (unsigned id : {CQuemP13_1_2009Document::kSeite1, CQuemP13_1_2009Document::kSeite2})
        OnCmd(id, [this, id] {
            if (auto* doc = GetP13Document()) {
                if (!IsReadOnly() && !UpdateData(TRUE)) return;
                doc->OnCommand(id);
                EnableFormItemErwerber();
            }
        });
}

bool CQuemP13_1_2009FormView::OnInitialUpdate() {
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

void CQuemP13_1_2009FormView::InitFormularInfo() { SetFormularInfo({CQuemP13_1_2009Document::kSeite1, CQuemP13_1_2009Document::kSeite2}); }

void CQuemP13_1_2009FormView::OnEditChange(int) {
    if (IsReadOnly()) return;
    if (CQuemDocument* doc = GetQuemDocument()) doc->UserModified(1);
}

void CQuemP13_1_2009FormView::OnFeldVerlassen(int id) {
    if (id == F::Wohnflaeche) ChangeWohnFlaecheManuell();
}

void CQuemP13_1_2009FormView::DoDataExchange(CDataExchange* pDX) {
    if (CNMDIChildWnd* frame = GetParentFrame()) frame->InvalidateChild(kLeiste);
    auto* doc = GetP13Document();
    if (doc && doc->m_nAktSeite == 1) ExchangeS1(pDX, doc);
    CQuemFormView::DoDataExchange(pDX);
}

void CQuemP13_1_2009FormView::Zeige(CDataExchange* pDX, int id, const std::string& text) {
    if (pDX->m_bSaveAndValidate || !FindItem(id)) return;
    PtString t(text.c_str());
    _TDX_Text(pDX, id, t, GetFormData(), this);
}

void CQuemP13_1_2009FormView::ZeigeHingegeben(CQuemP13_1_2009Document* doc, const char* davon) {
    ERBSNKErwerber* e = doc ? doc->GetErwerber(false) : nullptr;
    quemanlage::HingegebenZeilen z;
    if (e)
        z = quemanlage::Hingegeben(e->m_P13_1_NachlassteilungHingegebenesVermoegen,
                                   e->m_P13_1_NachlassteilungHingegebenesBeguenstigtesVermoegen, davon);
    SetFormItemText(F::HingegebenText1, z.text1);
    SetFormItemText(F::HingegebenWert1, z.wert1);
    SetFormItemText(F::HingegebenText2, z.text2);
    SetFormItemText(F::HingegebenWert2, z.wert2);
}

void CQuemP13_1_2009FormView::ExchangeS1(CDataExchange* pDX, CQuemP13_1_2009Document* doc) {
    const bool laden = !pDX->m_bSaveAndValidate;
    if (ERBStErklAlternative* alt = doc->GetERBStErklAlternative()) {
        _TDX_Text(pDX, F::Finanzamt, alt->m_Finanzamt, GetFormData(), this);
        _TDX_Text(pDX, F::Aktenzeichen, alt->m_Aktenzeichen, GetFormData(), this);
        _TDX_Datum(pDX, F::Besteuerungszeitpunkt, alt->m_Besteuerungszeitpunkt, GetFormData(), this);
    }
    if (ERBSNKBBW2* g = doc->GetERBSNKBBW2()) {
        if (laden) {
            std::string anschrift = g->m_Strasse.StrGet();
            if (!g->m_Hausnummer.IsEmpty()) anschrift += std::string(" ") + g->m_Hausnummer.StrGet();
            if (!anschrift.empty()) anschrift += ", ";
            anschrift += std::string(g->m_PLZ.StrGet()) + " " + g->m_Ort.StrGet();
            Zeige(pDX, F::Anschrift, anschrift);
            // The annex takes over the plot's total living area until the user types another.
            if (!g->m_bP13cWohnFlaecheManuell && g->m_WohnflaecheGesamt > 0) g->m_P13cWohnFlaeche = g->m_WohnflaecheGesamt;
        }
        _TDX_Betrag(pDX, F::Wohnflaeche, g->m_P13cWohnFlaeche, GetFormData(), this);
        _TDX_Betrag(pDX, F::WohnflaecheSelbstGenutzt, g->m_WohnflaecheSelbstGenutzt, GetFormData(), this);
        // The yes/no word: 1 yes, 0 no (a click stores 16 for no until the next save).
        unsigned short selbst = g->m_SelbstGenutzt == 16 ? 0 : g->m_SelbstGenutzt;
        if (laden) {
            SetFormItemCheck(F::SelbstGenutztJa, g->m_SelbstGenutzt == 1);
            SetFormItemCheck(F::SelbstGenutztNein, g->m_SelbstGenutzt == 0 || g->m_SelbstGenutzt == 16);
            for (int id : {F::Hinderung1, F::Hinderung2, F::Hinderung3, F::Hinderung4})
                EnableFormItem(id, g->m_SelbstGenutzt != 1 && !IsReadOnly());
        } else {
            const bool ja = GetFormItemCheck(F::SelbstGenutztJa) != 0, nein = GetFormItemCheck(F::SelbstGenutztNein) != 0;
            selbst = ja ? 1 : 0;
            if (ja || nein) pDX->Write([g, selbst] { g->m_SelbstGenutzt = selbst; });
        }
        _TDX_Text(pDX, F::Hinderung1, g->m_SelbstNutzung, GetFormData(), this);
        _TDX_Text(pDX, F::Hinderung2, g->m_SelbstNutzung2, GetFormData(), this);
        _TDX_Text(pDX, F::Hinderung3, g->m_SelbstNutzung3, GetFormData(), this);
        _TDX_Text(pDX, F::Hinderung4, g->m_SelbstNutzung4, GetFormData(), this);
    }
    ERBSNKErwerber* e = doc->GetErwerber(laden);
    ERBErben* erbe = doc->GetErbe();
    if (laden && erbe && !e && quemanlage::DarfFragen(doc->IsDruck()))
        AfxMessageBox(doc->GetHinweis().empty() ? std::string(kNichtGefunden) : std::string(kNichtGefunden) + "\n\n" + doc->GetHinweis(),
                      MB_OK | MB_ICONINFORMATION);
    if (e) _TDX_Mark(pDX, F::Beantragt, e->m_P13_1_Beantragt, static_cast<unsigned short>(1), GetFormData(), this);
    if (laden && erbe) {
        // Only the spouse, the partner, a child or a deceased child's descendant may apply.
        const bool darf = e && QuemFamilienheimBerechtigt(erbe->m_VerwandVerhaeltnis);
        EnableFormItem(F::Beantragt, darf && !IsReadOnly());
        if (!darf) SetFormItemCheck(F::Beantragt, 0);
    }
    if (!laden && e && erbe && !QuemFamilienheimBerechtigt(erbe->m_VerwandVerhaeltnis)) pDX->Write([e] { e->m_P13_1_Beantragt = 0; });
    bool erbanfall = doc->GetErbanfall();
    if (laden) {
        SetFormItemCheck(F::ErbanfallJa, erbanfall);
        SetFormItemCheck(F::ErbanfallNein, !erbanfall);
    }
    if (erbe && laden) {
        Zeige(pDX, F::Name, quemanlage::PersonName(erbe->m_Name, erbe->m_Vorname));
        Zeige(pDX, F::LfdNr, std::to_string(doc->m_nErwerber + 1));
        ZeigeHingegeben(doc, doc->MatchVersion() >= 0 ? "davon begünstigt" : "davon begünst.");
    }
    if (e) {
        _TDX_Betrag(pDX, F::WohnflaecheJetzt, e->m_P13_1_WohnflaecheJetztSelbstGenutzt, GetFormData(), this);
        _TDX_Datum(pDX, F::SelbstGenutztDatum, e->m_P13_1_SelbstGenutztDatum, GetFormData(), this);
        _TDX_Text(pDX, F::ErwerberHinderung1, e->m_P13_1_SelbstNutzung, GetFormData(), this);
        _TDX_Text(pDX, F::ErwerberHinderung2, e->m_P13_1_SelbstNutzung2, GetFormData(), this);
        _TDX_Text(pDX, F::ErwerberHinderung3, e->m_P13_1_SelbstNutzung3, GetFormData(), this);
        _TDX_Text(pDX, F::ErwerberHinderung4, e->m_P13_1_SelbstNutzung4, GetFormData(), this);
        _TDX_Text(pDX, F::ErwerberHinderung5, e->m_P13_1_SelbstNutzung5, GetFormData(), this);
        if (erbanfall) {
            _TDX_Mark(pDX, F::ErbanteilJa, e->m_P13_1_Erbanteil, static_cast<unsigned short>(1), GetFormData(), this);
            if (laden) SetFormItemCheck(F::ErbanteilNein, e->m_P13_1_Erbanteil == 0);
            _TDX_Betrag(pDX, F::Erhalten, e->m_P13_1_NachlassteilungErhaltenesVermoegen, GetFormData(), this);
            _TDX_Text(pDX, F::ErhaltenArt, e->m_P13_1_VermoegensgegenstaendeArt, GetFormData(), this);
        } else if (laden) {
            // Not acquired by inheritance: no division of the estate to show.
            SetFormItemCheck(F::ErbanteilJa, 0);
            SetFormItemCheck(F::ErbanteilNein, 0);
            for (int id : {F::Erhalten, F::ErhaltenArt, F::HingegebenWert1, F::HingegebenWert2, F::HingegebenText1, F::HingegebenText2})
                SetFormItemText(id, "");
        }
        _TDX_Text(pDX, F::SchuldenArt, e->m_P13_1_SchuldenArt, GetFormData(), this);
        _TDX_Betrag(pDX, F::Schulden, e->m_P13_1_Schulden, GetFormData(), this);
    }
    if (laden) Zeige(pDX, F::Anteilwert, StrmFmt(doc->GetAnteilwert(), 1, 0));
}

void CQuemP13_1_2009FormView::EnableFormItemErwerber() {
    auto* doc = GetP13Document();
    if (!doc || !doc->GetErbe()) return;
    ERBSNKErwerber* e = doc->GetErwerber(false);
    if (!e) return;
    const bool an = doc->GetErbanfall() && !IsReadOnly();
    EnableFormItem(F::Erhalten, an && e->m_P13_1_Erbanteil != 0);
    for (int id : {F::Hingegeben, F::HingegebenAendern, F::HingegebenText1, F::HingegebenText2, F::ErhaltenArt, F::HingegebenWert1,
                   F::HingegebenWert2})
        EnableFormItem(id, an);
    EnableFormItem(F::ErbanteilJa, an);
    EnableFormItem(F::ErbanteilNein, an);
}

void CQuemP13_1_2009FormView::ChangeWohnFlaecheManuell() {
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

void CQuemP13_1_2009FormView::OnClickSelbstgenutzt(unsigned first, unsigned second, unsigned short state) {
    auto* doc = GetP13Document();
    if (IsReadOnly() || !doc) return;
    bool marked = false;
    GetXItemMark(static_cast<int>(first), marked, 0);
    if (marked) SetXItemMark(static_cast<int>(second), 0, 0);
    if (ERBSNKBBW2* g = doc->GetERBSNKBBW2()) g->m_SelbstGenutzt = CheckState(marked, state);
    // Yes: the reasons of a hindrance go; no: they may be given.
    const bool ja = state == 1 && marked;
    for (int id : {F::Hinderung1, F::Hinderung2, F::Hinderung3, F::Hinderung4}) {
        EnableFormItem(id, !ja);
        if (ja) SetFormItemText(id, "");
    }
    doc->UserModified(1);
}

void CQuemP13_1_2009FormView::OnErbanteilJa() {
    auto* doc = GetP13Document();
    if (IsReadOnly() || !doc) return;
    ERBSNKErwerber* e = doc->GetErwerber(false);
    if (e && e->m_P13_1_Erbanteil == 1) {
        SetFormItemCheck(F::ErbanteilJa, 1);
        return;
    }
    if (e) e->m_P13_1_Erbanteil = 1;
    EnableFormItem(F::Erhalten, 1);
    SetFormItemCheck(F::ErbanteilNein, 0);
    doc->UserModified(1);
}

void CQuemP13_1_2009FormView::OnErbanteilNein() {
    auto* doc = GetP13Document();
    if (IsReadOnly() || !doc) return;
    ERBSNKErwerber* e = doc->GetErwerber(false);
    if (e && e->m_P13_1_Erbanteil == 0) {
        SetFormItemCheck(F::ErbanteilNein, 1);
        return;
    }
    if (e) {
        e->m_P13_1_Erbanteil = 0;
        e->m_P13_1_NachlassteilungErhaltenesVermoegen = 0;
        e->m_P13_1_VermoegensgegenstaendeArt = "";
        e->m_P13_1_NachlassteilungHingegebenesVermoegen = 0;
        e->m_P13_1_NachlassteilungHingegebenesBeguenstigtesVermoegen = 0;
        e->m_P13_1_NachlassteilungSchuldenHingegebenesBeguenstigtesVermoegen = 0;
    }
    EnableFormItem(F::Erhalten, 0);
    SetFormItemCheck(F::ErbanteilJa, 0);
    SetFormItemText(F::Erhalten, "");
    SetFormItemText(F::ErhaltenArt, "");
    ZeigeHingegeben(doc, "davon begünst.");
    doc->UserModified(1);
}

void CQuemP13_1_2009FormView::OnVermoegensgegenstaende() {
    auto* doc = GetP13Document();
    if (IsReadOnly() || !doc) return;
    ERBSNKErwerber* e = doc->GetErwerber(false);
    if (!e) return;
    HingegebeneVG werte{e->m_P13_1_NachlassteilungHingegebenesVermoegen, e->m_P13_1_NachlassteilungHingegebenesBeguenstigtesVermoegen,
                        e->m_P13_1_NachlassteilungSchuldenHingegebenesBeguenstigtesVermoegen};
    CQuemHingegebeneVGDialog dlg(this, &werte);
    if (dlg.DoModal() != IDOK) return;  // Cancel changes nothing
    e = doc->GetErwerber(false);        // the dialog saved the page: look the acquirer up again
    if (!e) return;
    e->m_P13_1_NachlassteilungHingegebenesVermoegen = werte.m_Gesamt;
    e->m_P13_1_NachlassteilungHingegebenesBeguenstigtesVermoegen = werte.m_Beguenstigt;
    e->m_P13_1_NachlassteilungSchuldenHingegebenesBeguenstigtesVermoegen = werte.m_Schulden;
    ZeigeHingegeben(doc, "davon begünst.");
    doc->UserModified(1);
}

void CQuemP13_1_2009FormView::GeheZu(int position) {
    auto* doc = GetP13Document();
    if (!doc || position < 0 || position >= doc->GetErbenAnzahl()) return;
    if (!IsReadOnly() && !UpdateData(TRUE)) return;
    doc->m_nErwerber = position;
    EnableFormItemErwerber();
    UpdateData(FALSE);
    EnableFormItemErwerber();
}

void CQuemP13_1_2009FormView::OnErben() {
    auto* doc = GetP13Document();
    if (!doc || !doc->GetERBStErklAlternative()) return;
    CQuemErwerberAuswahlDialog dlg(this, false, doc->GetApp());
    if (dlg.DoModal() != IDOK) return;
    GeheZu(dlg.GetAuswahlIndex());
}
