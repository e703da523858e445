// The 2016 relief annex view: page 1's business share, pages 2 and 3, their handlers and the
// check of the advance deduction.
#include "CQuemP13A2016FormView.h"

#include "ERBErben.h"
#include "ERBMainApp.h"
#include "ERBSNKBBW202009.h"
#include "ERBSNKBV2009.h"
#include "ERBSNKErwerber.h"
#include "Entlastung2016Felder.h"
#include "QuemFormIds.h"
#include "dervint/Format.h"

namespace {
namespace E16 = FormIds::ERB_ENTLASTUNG16_1;
constexpr int kP13A2016Leiste = 10031;
// § 13a Abs. 9 Satz 4 ErbStG: the advance deduction is at most 30 %.
constexpr double kVorwegabschlagMax = 30;
const entlastung2016::VerwaltungFelder kVerwaltung16 = {E16::Verwaltungsvermoegen, E16::JungesVerwaltungsvermoegen, E16::Finanzmittel,
                                                        E16::JungeFinanzmittel, E16::VerwvermSchulden};
const entlastung2016::GHVFelder kGHV16 = {E16::WertAnteilGHV,   E16::VerwaltungsvermoegenGHV, E16::JungesVerwaltungsvermoegenGHV,
                                          E16::FinanzmittelGHV, E16::JungeFinanzmittelGHV,    E16::SchuldenGHV};
}  // namespace

CQuemP13A2016FormView::CQuemP13A2016FormView(const char* formFile)
    : CQuemP13A2009FormView(formFile ? formFile : "*ERB_ENTLASTUNG16_1.RRC") {
    OnCmd(E16::Vorwegabschlag, [this] { OnClickVorwegabschlag(); });
    OnCmd(E16::Abzugsbetrag, [this] { OnClickAbzugsbetrag(); });
    OnCmd(E16::Schwellenwert, [this] { OnClickSchwellenwert(); });
    OnCmd(E16::ReinvestJa, [this] { OnClickVeraeussertReinvestJa(); });
    OnCmd(E16::ReinvestNein, [this] { OnClickVeraeussertReinvestNein(); });
}

void CQuemP13A2016FormView::InitFormularInfo() {
    SetFormularInfo({CQuemP13A2009Document::kSeite1, CQuemP13A2009Document::kSeite2, CQuemP13A2009Document::kSeite3});
}

void CQuemP13A2016FormView::OnFeldVerlassen(int id) {
    if (id == E16::HoeheVorwegabschlag) UpdateHoeheVorwegabschlag();
}

void CQuemP13A2016FormView::DoDataExchange(CDataExchange* pDX) {
    if (CNMDIChildWnd* frame = GetParentFrame()) frame->InvalidateChild(kP13A2016Leiste);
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
        Zeige(pDX, t.empty() ? E16::KapGFinanzamt : E16::KapGName, b->m_Firmenname.Str());
        if (!t.empty()) Zeige(pDX, E16::KapGFinanzamt, t);
        if (mitQuote) SetResultItem(E16::KapGProzent, prozent);
        ZeigeWert(pDX, E16::KapGAnteilwert, doc->GetAnteilwert());
        return;
    }
    Zeige(pDX, E16::Firmenname, b->m_Firmenname.Str());
    Zeige(pDX, E16::BVFinanzamt, b->m_Finanzamt.Str());
    Zeige(pDX, E16::BVSteuernummer, b->m_Steuernummer.Str());
    ZeigeWert(pDX, E16::BVAnteilwert, doc->GetAnteilwert());
    if (mitQuote) SetResultItem(E16::BVProzent, prozent);
}

void CQuemP13A2016FormView::ExchangeS2(CDataExchange* pDX, CQuemP13A2016Document* doc) {
    const bool laden = !pDX->m_bSaveAndValidate;
    if (ERBSNKErwerber* e = doc->GetErwerber(laden)) {
        entlastung2016::TauscheVerwaltung(pDX, *this, kVerwaltung16, *e);
        entlastung2016::TauscheVorwegabschlag(pDX, *this, E16::Vorwegabschlag, kGHV16, E16::HoeheVorwegabschlag, *e);
        if (laden) SetResultItem(E16::QuoteVerwaltungsvermoegen, entlastung2016::QuoteVerwaltungsvermoegen(*e, doc->GetAnteilwert()));
    }
    if (ERBErben* h = doc->GetErbe()) {
        _TDX_Mark(pDX, E16::Optionsverschonung, h->m_P13abOptionsverschonung, static_cast<unsigned short>(1), GetFormData(), this);
        _TDX_Mark(pDX, E16::Schwellenwert, h->m_P13abSchwellenwert, static_cast<unsigned short>(1), GetFormData(), this);
        _TDX_Mark(pDX, E16::Abschmelzung, h->m_P13cAbschmelzung, static_cast<unsigned short>(1), GetFormData(), this);
        _TDX_Datum(pDX, E16::SchwellenwertDatum, h->m_P13abSchwellenwertDatum, GetFormData(), this);
        _TDX_Betrag(pDX, E16::SchwellenwertWert, h->m_P13abSchwellenwertWert, GetFormData(), this);
    }
    if (ERBSNKBV2009* b = doc->GetERBSNKBV2009())
        _TDX_Mark(pDX, E16::Sockelbetrag, b->m_P13abSockelbetrag, static_cast<unsigned short>(1), GetFormData(), this);
}

void CQuemP13A2016FormView::ExchangeS3(CDataExchange* pDX, CQuemP13A2016Document* doc) {
    const bool laden = !pDX->m_bSaveAndValidate;
    doc->GetErwerber(laden);
    if (ERBErben* h = doc->GetErbe()) {
        _TDX_Mark(pDX, E16::Abzugsbetrag, h->m_P13abAbzugsbetrag, static_cast<unsigned short>(1), GetFormData(), this);
        _TDX_Mark(pDX, E16::Stundung, h->m_P13abStundung, static_cast<unsigned short>(1), GetFormData(), this);
        _TDX_Mark(pDX, E16::VeraeussertJa, h->m_P13abVeraeussert, static_cast<unsigned short>(1), GetFormData(), this);
        if (laden) SetFormItemCheck(E16::VeraeussertNein, h->m_P13abVeraeussert == 0 || h->m_P13abVeraeussert == 16);
        _TDX_Mark(pDX, E16::ReinvestJa, h->m_P13abVeraeussertReinvest, static_cast<unsigned short>(1), GetFormData(), this);
        if (laden) SetFormItemCheck(E16::ReinvestNein, h->m_P13abVeraeussertReinvest == 0 || h->m_P13abVeraeussertReinvest == 16);
        _TDX_Integer(pDX, E16::StundungDauer, h->m_P13abStundungDauer, GetFormData(), this);
        _TDX_Datum(pDX, E16::AbzugsbetragDatum, h->m_P13abAbzugsbetragDatum, GetFormData(), this);
        _TDX_Datum(pDX, E16::VeraeussertDatum, h->m_P13abVeraeussertDatum, GetFormData(), this);
        _TDX_Datum(pDX, E16::ReinvestDatum, h->m_P13abVeraeussertDatumReinvest, GetFormData(), this);
    }
    if (ERBSNKBV2009* b = doc->GetERBSNKBV2009()) {
        _TDX_Betrag(pDX, E16::Beschaeftigte, b->m_AnzahlBeschaeftigte, GetFormData(), this);
        _TDX_Betrag(pDX, E16::Ausgangslohnsumme, b->m_PersGLohnsummen, GetFormData(), this);
    }
    if (ERBSNKBBW202009* f = doc->GetERBSNKBBW202009()) {
        _TDX_Betrag(pDX, E16::Beschaeftigte, f->m_P13abAnzahlBeschaeftigte, GetFormData(), this);
        _TDX_Betrag(pDX, E16::Ausgangslohnsumme, f->m_P13abAusgangslohnsumme, GetFormData(), this);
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
            EnableFormItem(E16::SchwellenwertDatum, rw && h->m_P13abSchwellenwert != 0);
            EnableFormItem(E16::SchwellenwertWert, rw && h->m_P13abSchwellenwert != 0);
        }
        if (ERBSNKErwerber* e = doc->GetErwerber(false)) EnableFormItem(E16::HoeheVorwegabschlag, rw && e->m_P13abVorwegabschlag != 0);
        // A corporation has no jointly held figures of its own.
        if (ERBSNKBV2009* b = doc->GetERBSNKBV2009(); b && b->m_ArtDesUnternehmens == 4) entlastung2016::SperreGHV(*this, kGHV16);
    }
    if (doc->m_nAktSeite == 3 && h) {
        EnableFormItem(E16::AbzugsbetragDatum, rw && h->m_P13abAbzugsbetrag != 0);
        EnableFormItem(E16::ReinvestDatum, rw && h->m_P13abVeraeussertReinvest == 1);
        EnableFormItem(E16::StundungDauer, rw && h->m_P13abStundung != 0);
    }
}

void CQuemP13A2016FormView::OnClickVorwegabschlag() {
    if (IsReadOnly()) return;
    bool an = false;
    GetXItemMark(E16::Vorwegabschlag, an, 0);
    EnableFormItem(E16::HoeheVorwegabschlag, an);
    if (!an) SetFormItemText(E16::HoeheVorwegabschlag, "");
    if (auto* doc = GetQuemDocument()) doc->UserModified(1);
}

void CQuemP13A2016FormView::OnClickAbzugsbetrag() {
    if (IsReadOnly()) return;
    bool an = false;
    GetXItemMark(E16::Abzugsbetrag, an, 0);
    EnableFormItem(E16::AbzugsbetragDatum, an);
    if (!an) SetFormItemText(E16::AbzugsbetragDatum, "");
    if (auto* doc = GetQuemDocument()) doc->UserModified(1);
}

void CQuemP13A2016FormView::OnClickSchwellenwert() {
    if (IsReadOnly()) return;
    bool an = false;
    GetXItemMark(E16::Schwellenwert, an, 0);
    EnableFormItem(E16::SchwellenwertDatum, an);
    EnableFormItem(E16::SchwellenwertWert, an);
    if (!an) {
        SetFormItemText(E16::SchwellenwertDatum, "");
        SetFormItemText(E16::SchwellenwertWert, "");
    }
    if (auto* doc = GetQuemDocument()) doc->UserModified(1);
}

void CQuemP13A2016FormView::OnClickVeraeussertReinvestJa() {
    auto* doc = Get2016Document();
    if (IsReadOnly() || !doc) return;
    const bool ja = ToggleJaNein(E16::ReinvestJa, E16::ReinvestNein);
    if (ERBErben* h = doc->GetErbe()) h->m_P13abVeraeussertReinvest = CheckState(ja, 1);
    EnableFormItem(E16::ReinvestDatum, 1);
    doc->UserModified(1);
}

void CQuemP13A2016FormView::OnClickVeraeussertReinvestNein() {
    auto* doc = Get2016Document();
    if (IsReadOnly() || !doc) return;
    const bool nein = ToggleJaNein(E16::ReinvestNein, E16::ReinvestJa);
    if (ERBErben* h = doc->GetErbe()) h->m_P13abVeraeussertReinvest = CheckState(nein, 16);
    EnableFormItem(E16::ReinvestDatum, 0);
    SetFormItemText(E16::ReinvestDatum, "");
    doc->UserModified(1);
}

void CQuemP13A2016FormView::UpdateHoeheVorwegabschlag() {
    auto* doc = Get2016Document();
    ERBSNKErwerber* e = doc ? doc->GetErwerber(false) : nullptr;
    if (!e || IsReadOnly()) return;
    double wert = 0;
    const std::string text = GetFormItemText(E16::HoeheVorwegabschlag);
    if (!text.empty() && !dervint::ParseZahl(text, wert)) return;  // the page's check names the field when it is stored
    if (wert > kVorwegabschlagMax) {
        AfxMessageBox("Eine Erfassung über 30% ist nicht zulässig!", MB_OK | MB_ICONWARNING);
        wert = kVorwegabschlagMax;
        SetFormItemValue(E16::HoeheVorwegabschlag, wert);
    }
    e->m_P13abHoeheVorwegabschlag = wert;
    doc->UserModified(1);
}
