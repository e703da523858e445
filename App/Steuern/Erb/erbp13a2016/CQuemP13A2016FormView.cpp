// The 2016 relief annex view: page 1's business share, pages 2 and 3, their handlers and the
// check of the advance deduction.
#include "CQuemP13A2016FormView.h"

#include "ERBErben.h"
#include "ERBMainApp.h"
#include "ERBSNKBBW202009.h"
#include "ERBSNKBV2009.h"
#include "ERBSNKErwerber.h"
#include "QuemFormIds.h"
#include "dervint/Format.h"

namespace {
namespace F = FormIds::ERB_ENTLASTUNG16_1;
constexpr int kLeiste = 10031;
// § 13a Abs. 9 Satz 4 ErbStG: the advance deduction is at most 30 %.
constexpr double kVorwegabschlagMax = 30;
}  // namespace

CQuemP13A2016FormView::CQuemP13A2016FormView(const char* formFile)
    : CQuemP13A2009FormView(formFile ? formFile : "*ERB_ENTLASTUNG16_1.RRC") {
    OnCmd(F::Vorwegabschlag, [this] { OnClickVorwegabschlag(); });
    OnCmd(F::Abzugsbetrag, [this] { OnClickAbzugsbetrag(); });
    OnCmd(F::Schwellenwert, [this] { OnClickSchwellenwert(); });
    OnCmd(F::ReinvestJa, [this] { OnClickVeraeussertReinvestJa(); });
    OnCmd(F::ReinvestNein, [this] { OnClickVeraeussertReinvestNein(); });
}

void CQuemP13A2016FormView::InitFormularInfo() {
    SetFormularInfo({CQuemP13A2009Document::kSeite1, CQuemP13A2009Document::kSeite2, CQuemP13A2009Document::kSeite3});
}

void CQuemP13A2016FormView::OnFeldVerlassen(int id) {
    if (id == F::HoeheVorwegabschlag) UpdateHoeheVorwegabschlag();
}

void CQuemP13A2016FormView::DoDataExchange(CDataExchange* pDX) {
    if (CNMDIChildWnd* frame = GetParentFrame()) frame->InvalidateChild(kLeiste);
    if (auto* doc = Get2016Document()) {
        if (doc->m_nAktSeite == 1) ExchangeS1(pDX, doc);
        if (doc->m_nAktSeite == 2) ExchangeS2(pDX, doc);
        if (doc->m_nAktSeite == 3) ExchangeS3(pDX, doc);
    }
    CQuemFormView::DoDataExchange(pDX);
}

void CQuemP13A2016FormView::ExchangeVermoegen(CDataExchange* pDX, CQuemP13A2009Document* doc, ERBSNKErwerber* e) {
    ERBSNKBV2009* b = doc->GetERBSNKBV2009();
    if (!b) return CQuemP13A2009FormView::ExchangeVermoegen(pDX, doc, e);
    // The acquirer's part of the holding, by his quota; nothing without a denominator.
    const bool mitQuote = e && e->m_AnteilNenner != 0;
    const double prozent = mitQuote ? e->m_AnteilZaehler * b->m_BeteiligungvH / e->m_AnteilNenner : 0.0;
    if (b->m_ArtDesUnternehmens == 4) {
        std::string t = b->m_Finanzamt.Str();
        if (!b->m_Steuernummer.IsEmpty()) t += std::string(", ") + b->m_Steuernummer.StrGet();
        Zeige(pDX, t.empty() ? F::KapGFinanzamt : F::KapGName, b->m_Firmenname.Str());
        if (!t.empty()) Zeige(pDX, F::KapGFinanzamt, t);
        if (mitQuote) SetResultItem(F::KapGProzent, prozent);
        ZeigeWert(pDX, F::KapGAnteilwert, doc->GetAnteilwert());
        return;
    }
    Zeige(pDX, F::Firmenname, b->m_Firmenname.Str());
    Zeige(pDX, F::BVFinanzamt, b->m_Finanzamt.Str());
    Zeige(pDX, F::BVSteuernummer, b->m_Steuernummer.Str());
    ZeigeWert(pDX, F::BVAnteilwert, doc->GetAnteilwert());
    if (mitQuote) SetResultItem(F::BVProzent, prozent);
}

void CQuemP13A2016FormView::ExchangeS2(CDataExchange* pDX, CQuemP13A2016Document* doc) {
    const bool laden = !pDX->m_bSaveAndValidate;
    if (ERBSNKErwerber* e = doc->GetErwerber(laden)) {
        _TDX_Mark(pDX, F::Vorwegabschlag, e->m_P13abVorwegabschlag, static_cast<unsigned short>(1), GetFormData(), this);
        _TDX_Betrag(pDX, F::Verwaltungsvermoegen, e->m_P13abVerwaltungsvermoegen, GetFormData(), this);
        _TDX_Betrag(pDX, F::JungesVerwaltungsvermoegen, e->m_P13abJungesVerwaltungsvermoegen, GetFormData(), this);
        _TDX_Betrag(pDX, F::Finanzmittel, e->m_P13abFinanzmittel, GetFormData(), this);
        _TDX_Betrag(pDX, F::JungeFinanzmittel, e->m_P13abJungeFinanzmittel, GetFormData(), this);
        _TDX_Betrag(pDX, F::VerwvermSchulden, e->m_P13abVerwvermSchulden, GetFormData(), this);
        _TDX_Betrag(pDX, F::WertAnteilGHV, e->m_P13abWertAnteilGHV, GetFormData(), this);
        _TDX_Betrag(pDX, F::VerwaltungsvermoegenGHV, e->m_P13abVerwaltungsvermoegenGHV, GetFormData(), this);
        _TDX_Betrag(pDX, F::JungesVerwaltungsvermoegenGHV, e->m_P13abJungesVerwaltungsvermoegenGHV, GetFormData(), this);
        _TDX_Betrag(pDX, F::FinanzmittelGHV, e->m_P13abFinanzmittelGHV, GetFormData(), this);
        _TDX_Betrag(pDX, F::JungeFinanzmittelGHV, e->m_P13abJungeFinanzmittelGHV, GetFormData(), this);
        _TDX_Betrag(pDX, F::SchuldenGHV, e->m_P13abSchuldenGHV, GetFormData(), this);
        _TDX_Prozent(pDX, F::HoeheVorwegabschlag, e->m_P13abHoeheVorwegabschlag, GetFormData(), this);
        if (laden) {
            const double w = doc->GetAnteilwert();
            SetResultItem(F::QuoteVerwaltungsvermoegen, w != 0 ? (e->m_P13abFinanzmittel + e->m_P13abVerwaltungsvermoegen) / w * 100 : 0.0);
        }
    }
    if (ERBErben* h = doc->GetErbe()) {
        _TDX_Mark(pDX, F::Optionsverschonung, h->m_P13abOptionsverschonung, static_cast<unsigned short>(1), GetFormData(), this);
        _TDX_Mark(pDX, F::Schwellenwert, h->m_P13abSchwellenwert, static_cast<unsigned short>(1), GetFormData(), this);
        _TDX_Mark(pDX, F::Abschmelzung, h->m_P13cAbschmelzung, static_cast<unsigned short>(1), GetFormData(), this);
        _TDX_Datum(pDX, F::SchwellenwertDatum, h->m_P13abSchwellenwertDatum, GetFormData(), this);
        _TDX_Betrag(pDX, F::SchwellenwertWert, h->m_P13abSchwellenwertWert, GetFormData(), this);
    }
    if (ERBSNKBV2009* b = doc->GetERBSNKBV2009())
        _TDX_Mark(pDX, F::Sockelbetrag, b->m_P13abSockelbetrag, static_cast<unsigned short>(1), GetFormData(), this);
}

void CQuemP13A2016FormView::ExchangeS3(CDataExchange* pDX, CQuemP13A2016Document* doc) {
    const bool laden = !pDX->m_bSaveAndValidate;
    doc->GetErwerber(laden);
    if (ERBErben* h = doc->GetErbe()) {
        _TDX_Mark(pDX, F::Abzugsbetrag, h->m_P13abAbzugsbetrag, static_cast<unsigned short>(1), GetFormData(), this);
        _TDX_Mark(pDX, F::Stundung, h->m_P13abStundung, static_cast<unsigned short>(1), GetFormData(), this);
        _TDX_Mark(pDX, F::VeraeussertJa, h->m_P13abVeraeussert, static_cast<unsigned short>(1), GetFormData(), this);
        if (laden) SetFormItemCheck(F::VeraeussertNein, h->m_P13abVeraeussert == 0 || h->m_P13abVeraeussert == 16);
        _TDX_Mark(pDX, F::ReinvestJa, h->m_P13abVeraeussertReinvest, static_cast<unsigned short>(1), GetFormData(), this);
        if (laden) SetFormItemCheck(F::ReinvestNein, h->m_P13abVeraeussertReinvest == 0 || h->m_P13abVeraeussertReinvest == 16);
        _TDX_Integer(pDX, F::StundungDauer, h->m_P13abStundungDauer, GetFormData(), this);
        _TDX_Datum(pDX, F::AbzugsbetragDatum, h->m_P13abAbzugsbetragDatum, GetFormData(), this);
        _TDX_Datum(pDX, F::VeraeussertDatum, h->m_P13abVeraeussertDatum, GetFormData(), this);
        _TDX_Datum(pDX, F::ReinvestDatum, h->m_P13abVeraeussertDatumReinvest, GetFormData(), this);
    }
    if (ERBSNKBV2009* b = doc->GetERBSNKBV2009()) {
        _TDX_Betrag(pDX, F::Beschaeftigte, b->m_AnzahlBeschaeftigte, GetFormData(), this);
        _TDX_Betrag(pDX, F::Ausgangslohnsumme, b->m_PersGLohnsummen, GetFormData(), this);
    }
    if (ERBSNKBBW202009* f = doc->GetERBSNKBBW202009()) {
        _TDX_Betrag(pDX, F::Beschaeftigte, f->m_P13abAnzahlBeschaeftigte, GetFormData(), this);
        _TDX_Betrag(pDX, F::Ausgangslohnsumme, f->m_P13abAusgangslohnsumme, GetFormData(), this);
    }
}

void CQuemP13A2016FormView::EnableFormItemErwerber() {
    CQuemP13A2009FormView::EnableFormItemErwerber();
    auto* doc = Get2016Document();
    if (!doc) return;
    const bool rw = !IsReadOnly();
    ERBErben* h = doc->GetErbe();
    if (doc->m_nAktSeite == 2) {
        if (h) {
            EnableFormItem(F::SchwellenwertDatum, rw && h->m_P13abSchwellenwert != 0);
            EnableFormItem(F::SchwellenwertWert, rw && h->m_P13abSchwellenwert != 0);
        }
        if (ERBSNKErwerber* e = doc->GetErwerber(false)) EnableFormItem(F::HoeheVorwegabschlag, rw && e->m_P13abVorwegabschlag != 0);
        // A corporation has no jointly held figures of its own.
        if (ERBSNKBV2009* b = doc->GetERBSNKBV2009(); b && b->m_ArtDesUnternehmens == 4)
            for (int id : {F::WertAnteilGHV, F::VerwaltungsvermoegenGHV, F::JungesVerwaltungsvermoegenGHV, F::FinanzmittelGHV,
                           F::JungeFinanzmittelGHV, F::SchuldenGHV})
                EnableFormItem(id, 0);
    }
    if (doc->m_nAktSeite == 3 && h) {
        EnableFormItem(F::AbzugsbetragDatum, rw && h->m_P13abAbzugsbetrag != 0);
        EnableFormItem(F::ReinvestDatum, rw && h->m_P13abVeraeussertReinvest == 1);
        EnableFormItem(F::StundungDauer, rw && h->m_P13abStundung != 0);
    }
}

void CQuemP13A2016FormView::OnClickVorwegabschlag() {
    if (IsReadOnly()) return;
    bool an = false;
    GetXItemMark(F::Vorwegabschlag, an, 0);
    EnableFormItem(F::HoeheVorwegabschlag, an);
    if (!an) SetFormItemText(F::HoeheVorwegabschlag, "");
    if (auto* doc = GetQuemDocument()) doc->UserModified(1);
}

void CQuemP13A2016FormView::OnClickAbzugsbetrag() {
    if (IsReadOnly()) return;
    bool an = false;
    GetXItemMark(F::Abzugsbetrag, an, 0);
    EnableFormItem(F::AbzugsbetragDatum, an);
    if (!an) SetFormItemText(F::AbzugsbetragDatum, "");
    if (auto* doc = GetQuemDocument()) doc->UserModified(1);
}

void CQuemP13A2016FormView::OnClickSchwellenwert() {
    if (IsReadOnly()) return;
    bool an = false;
    GetXItemMark(F::Schwellenwert, an, 0);
    EnableFormItem(F::SchwellenwertDatum, an);
    EnableFormItem(F::SchwellenwertWert, an);
    if (!an) {
        SetFormItemText(F::SchwellenwertDatum, "");
        SetFormItemText(F::SchwellenwertWert, "");
    }
    if (auto* doc = GetQuemDocument()) doc->UserModified(1);
}

void CQuemP13A2016FormView::OnClickVeraeussertReinvestJa() {
    auto* doc = Get2016Document();
    if (IsReadOnly() || !doc) return;
    const bool ja = ToggleJaNein(F::ReinvestJa, F::ReinvestNein);
    if (ERBErben* h = doc->GetErbe()) h->m_P13abVeraeussertReinvest = CheckState(ja, 1);
    EnableFormItem(F::ReinvestDatum, 1);
    doc->UserModified(1);
}

void CQuemP13A2016FormView::OnClickVeraeussertReinvestNein() {
    auto* doc = Get2016Document();
    if (IsReadOnly() || !doc) return;
    const bool nein = ToggleJaNein(F::ReinvestNein, F::ReinvestJa);
    if (ERBErben* h = doc->GetErbe()) h->m_P13abVeraeussertReinvest = CheckState(nein, 16);
    EnableFormItem(F::ReinvestDatum, 0);
    SetFormItemText(F::ReinvestDatum, "");
    doc->UserModified(1);
}

void CQuemP13A2016FormView::UpdateHoeheVorwegabschlag() {
    auto* doc = Get2016Document();
    ERBSNKErwerber* e = doc ? doc->GetErwerber(false) : nullptr;
    if (!e || IsReadOnly()) return;
    double wert = 0;
    const std::string text = GetFormItemText(F::HoeheVorwegabschlag);
    if (!text.empty() && !dervint::ParseZahl(text, wert)) return;  // the page's check names the field when it is stored
    if (wert > kVorwegabschlagMax) {
        AfxMessageBox("Eine Erfassung über 30% ist nicht zulässig!", MB_OK | MB_ICONWARNING);
        wert = kVorwegabschlagMax;
        SetFormItemValue(F::HoeheVorwegabschlag, wert);
    }
    e->m_P13abHoeheVorwegabschlag = wert;
    doc->UserModified(1);
}
