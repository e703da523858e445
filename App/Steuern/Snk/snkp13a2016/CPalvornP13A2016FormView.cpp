// The gift's relief annex view for the law from 7/2016: both pages, their enabled states and the
// 30 % limit of the advance deduction.
#include "CPalvornP13A2016FormView.h"

#include "ERBSNKAktie.h"
#include "ERBSNKBBW1.h"
#include "ERBSNKBBW202009.h"
#include "ERBSNKBV2009.h"
#include "ERBSNKErwerber.h"
#include "MandantenSchenkung.h"
#include "PalvornFormIds.h"
#include "SchenkPerson.h"
#include "SchenkStErklAlternative.h"
#include "dervint/TDX.h"

namespace {
namespace F = FormIds::SNK_ENTLASTUNG16_1;
constexpr double kHoechstVorwegabschlag = 30;  // § 13a Abs. 9 Satz 4 ErbStG
}  // namespace

CPalvornP13A2016FormView::CPalvornP13A2016FormView(const char* formFile)
    : CPalvornP13A2009FormView(formFile ? formFile : "*SNK_ENTLASTUNG16_1.RRC") {
    OnCmd(F::Vorwegabschlag, [this] { OnClickVorwegabschlag(); });
    OnCmd(F::AbzugsbetragS2, [this] { OnClickAbzugsbetrag(); });
    OnCmd(F::Schwellenwert, [this] { OnClickSchwellenwert(); });
    OnCmd(F::ReinvestJa, [this] { OnClickVeraeussertReinvestJa(); });
    OnCmd(F::ReinvestNein, [this] { OnClickVeraeussertReinvestNein(); });
}

bool CPalvornP13A2016FormView::OnInitialUpdate() {
    auto* doc = GetP13Document();
    if (doc && doc->IsNurLesen()) SetReadOnly(true);
    const bool ok = CPalvornFormView::OnInitialUpdate();
    if (ok && doc) {
        SetPage(doc->m_nAktSeite);
        OnInitialPageUpdate();
        if (!doc->GetHinweis().empty()) AfxMessageBox(doc->GetHinweis(), MB_OK | MB_ICONWARNING);
    }
    return ok;
}

void CPalvornP13A2016FormView::OnFeldVerlassen(int id) {
    if (id == F::HoeheVorwegabschlag) UpdateHoeheVorwegabschlag();
}

void CPalvornP13A2016FormView::DoDataExchange(CDataExchange* pDX) {
    if (CNMDIChildWnd* frame = GetParentFrame()) frame->InvalidateChild(10031);
    if (auto* doc = GetP13A2016Document()) {
        if (doc->m_nAktSeite == 1) ExchangeS1(pDX, doc);
        if (doc->m_nAktSeite == 2) ExchangeS2(pDX, doc);
    }
    CPalvornFormView::DoDataExchange(pDX);
}

void CPalvornP13A2016FormView::ExchangeS1(CDataExchange* pDX, CPalvornP13A2016Document* doc) {
    const bool laden = !pDX->m_bSaveAndValidate;
    const double s = doc->GetAnteilwert();
    if (SchenkStErklAlternative* alt = doc->GetSchenkStErklAlternative()) {
        _TDX_Text(pDX, F::Finanzamt, alt->m_Finanzamt, GetFormData(), this);
        _TDX_Text(pDX, F::Aktenzeichen, alt->m_Aktenzeichen, GetFormData(), this);
        _TDX_Datum(pDX, F::SchenkungsDatum, alt->m_SchenkungsDatum, GetFormData(), this);
    }
    if (MandantenSchenkung* g = doc->GetMandantenSchenkung(); g && laden)
        Zeige(pDX, F::Name, g->m_BeschenkterName.Str() + (g->m_BeschenkterVorname.IsEmpty() ? "" : ", " + g->m_BeschenkterVorname.Str()));
    if (ERBSNKErwerber* e = doc->GetERBSNKErwerber()) {
        _TDX_Betrag(pDX, F::SchuldenLaFo, e->m_P13aSchuldenBBW20, GetFormData(), this);
        _TDX_Betrag(pDX, F::SchuldenBV, e->m_P13aSchuldenBV2009, GetFormData(), this);
        _TDX_Betrag(pDX, F::SchuldenKapG, e->m_P13aKapSchulden, GetFormData(), this);
        _TDX_Betrag(pDX, F::Verwaltungsvermoegen, e->m_P13abVerwaltungsvermoegen, GetFormData(), this);
        _TDX_Betrag(pDX, F::JungesVerwaltungsvermoegen, e->m_P13abJungesVerwaltungsvermoegen, GetFormData(), this);
        _TDX_Betrag(pDX, F::Finanzmittel, e->m_P13abFinanzmittel, GetFormData(), this);
        _TDX_Betrag(pDX, F::JungeFinanzmittel, e->m_P13abJungeFinanzmittel, GetFormData(), this);
        _TDX_Betrag(pDX, F::VerwvermSchulden, e->m_P13abVerwvermSchulden, GetFormData(), this);
        // The quota of administrative assets and financial means in the share value; a share
        // value of 0 gives no quota, never an infinite one.
        if (laden)
            SetResultItem(F::QuoteVerwaltungsvermoegen, s != 0 ? (e->m_P13abFinanzmittel + e->m_P13abVerwaltungsvermoegen) / s * 100 : 0.0);
    }
    if (SchenkPerson* p = doc->GetBeschenkter()) {
        _TDX_Mark(pDX, F::Optionsverschonung, p->m_P13abOptionsverschonung, static_cast<unsigned short>(1), GetFormData(), this);
        Paar(pDX, F::AbzugsbetragJa, F::AbzugsbetragNein, p->m_P13abAbzugsbetrag);
        Paar(pDX, F::VeraeussertJa, F::VeraeussertNein, p->m_P13abVeraeussert);
        _TDX_Text(pDX, F::AbzugsbetragFinanzamt, p->m_P13abAbzugsbetragFinanzamt, GetFormData(), this);
        _TDX_Text(pDX, F::AbzugsbetragSteuernummer, p->m_P13abAbzugsbetragSteuernummer, GetFormData(), this);
    }
    if (ERBSNKBBW202009* f = doc->GetERBSNKBBW202009()) {
        if (laden) {
            Zeige(pDX, F::LaFo, f->m_Ort.Str() + ", " + f->m_Strasse.Str() + " " + f->m_Hausnummer.Str() + " - ");
            Zeige(pDX, F::LaFoFinanzamt, f->m_objERBSNKBBW1.m_Wohnsitzfinanzamt.Str());
            Zeige(pDX, F::LaFoSteuernummer, f->m_objERBSNKBBW1.m_Steuernummer.Str());
            ZeigeWert(pDX, F::LaFoAnteilwert, s);
        }
        _TDX_Betrag(pDX, F::Beschaeftigte, f->m_P13abAnzahlBeschaeftigte, GetFormData(), this);
        _TDX_Betrag(pDX, F::Ausgangslohnsumme, f->m_P13abAusgangslohnsumme, GetFormData(), this);
        _TDX_Betrag(pDX, F::VerwaltungsvermoegenLaFo, f->m_P13abGemeinerWertEinzelwirtschaftsgueter, GetFormData(), this);
        _TDX_Betrag(pDX, F::VerwaltungsvermoegenLaFoEnthalten, f->m_P13abGemeinerWertEinzelwirtschaftsgueterEnthaltene, GetFormData(),
                    this);
    }
    if (ERBSNKBV2009* b = doc->GetERBSNKBV2009()) {
        if (laden && b->m_ArtDesUnternehmens == 4) {
            Zeige(pDX, F::KapGName, b->m_Firmenname.Str());
            Zeige(pDX, F::KapGFinanzamt, b->m_Finanzamt.Str());
            Zeige(pDX, F::KapGSteuernummer, b->m_Steuernummer.Str());
            ZeigeProzent(pDX, F::KapGProzent, b->m_BeteiligungvH);
            ZeigeWert(pDX, F::KapGAnteilwert, s);
        } else if (laden) {
            std::string text = b->m_Firmenname.Str();
            if (!b->m_Finanzamt.IsEmpty()) text += ", " + b->m_Finanzamt.Str();
            if (!b->m_Steuernummer.IsEmpty()) text += ", " + b->m_Steuernummer.Str();
            Zeige(pDX, F::Firmenname, text);
            ZeigeWert(pDX, F::BVAnteilwert, s);
            ZeigeProzent(pDX, F::BVProzent, b->m_BeteiligungvH);
        }
        _TDX_Mark(pDX, F::Sockelbetrag, b->m_P13abSockelbetrag, static_cast<unsigned short>(1), GetFormData(), this);
    } else if (ERBSNKAktie* k = doc->GetERBSNKAktie(); k && laden) {
        Zeige(pDX, F::KapGName, k->m_Name.Str());
        ZeigeProzent(pDX, F::KapGProzent, k->m_Anteil);
        ZeigeWert(pDX, F::KapGAnteilwert, s);
    }
}

void CPalvornP13A2016FormView::ExchangeS2(CDataExchange* pDX, CPalvornP13A2016Document* doc) {
    if (ERBSNKErwerber* e = doc->GetERBSNKErwerber()) {
        _TDX_Mark(pDX, F::Vorwegabschlag, e->m_P13abVorwegabschlag, static_cast<unsigned short>(1), GetFormData(), this);
        _TDX_Betrag(pDX, F::WertAnteilGHV, e->m_P13abWertAnteilGHV, GetFormData(), this);
        _TDX_Betrag(pDX, F::VerwaltungsvermoegenGHV, e->m_P13abVerwaltungsvermoegenGHV, GetFormData(), this);
        _TDX_Betrag(pDX, F::JungesVerwaltungsvermoegenGHV, e->m_P13abJungesVerwaltungsvermoegenGHV, GetFormData(), this);
        _TDX_Betrag(pDX, F::FinanzmittelGHV, e->m_P13abFinanzmittelGHV, GetFormData(), this);
        _TDX_Betrag(pDX, F::JungeFinanzmittelGHV, e->m_P13abJungeFinanzmittelGHV, GetFormData(), this);
        _TDX_Betrag(pDX, F::SchuldenGHV, e->m_P13abSchuldenGHV, GetFormData(), this);
        _TDX_Prozent(pDX, F::HoeheVorwegabschlag, e->m_P13abHoeheVorwegabschlag, GetFormData(), this);
    }
    if (SchenkPerson* p = doc->GetBeschenkter()) {
        _TDX_Mark(pDX, F::AbzugsbetragS2, p->m_P13abAbzugsbetrag, static_cast<unsigned short>(1), GetFormData(), this);
        Paar(pDX, F::VeraeussertS2Ja, F::VeraeussertS2Nein, p->m_P13abVeraeussert);
        Paar(pDX, F::ReinvestJa, F::ReinvestNein, p->m_P13abVeraeussertReinvest);
        _TDX_Mark(pDX, F::OptionsverschonungS2, p->m_P13abOptionsverschonung, static_cast<unsigned short>(1), GetFormData(), this);
        _TDX_Mark(pDX, F::Schwellenwert, p->m_P13abSchwellenwert, static_cast<unsigned short>(1), GetFormData(), this);
        _TDX_Mark(pDX, F::Abschmelzung, p->m_P13cAbschmelzung, static_cast<unsigned short>(1), GetFormData(), this);
        _TDX_Betrag(pDX, F::SchwellenwertWert, p->m_P13abSchwellenwertBetrag, GetFormData(), this);
        _TDX_Datum(pDX, F::AbzugsbetragDatum, p->m_P13abAbzugsbetragDatum, GetFormData(), this);
        _TDX_Datum(pDX, F::VeraeussertDatum, p->m_P13abVeraeussertDatum, GetFormData(), this);
        _TDX_Prozent(pDX, F::VeraeussertAnteil, p->m_P13abVeraeussertProzent, GetFormData(), this);
        _TDX_Datum(pDX, F::ReinvestDatum, p->m_P13abReinvestDatum, GetFormData(), this);
        _TDX_Datum(pDX, F::SchwellenwertDatum, p->m_P13abSchwellenwertDatum, GetFormData(), this);
    }
    if (ERBSNKBV2009* b = doc->GetERBSNKBV2009()) {
        _TDX_Betrag(pDX, F::BeschaeftigteS2, b->m_AnzahlBeschaeftigte, GetFormData(), this);
        _TDX_Betrag(pDX, F::AusgangslohnsummeS2, b->m_PersGLohnsummen, GetFormData(), this);
    }
}

void CPalvornP13A2016FormView::OnInitialPageUpdate() {
    auto* doc = GetP13A2016Document();
    if (!doc || doc->m_nAktSeite != 2) return;
    const bool rw = !IsReadOnly();
    ERBSNKErwerber* e = doc->GetERBSNKErwerber();
    EnableFormItem(F::HoeheVorwegabschlag, rw && e && e->m_P13abVorwegabschlag != 0);
    if (SchenkPerson* p = doc->GetBeschenkter()) {
        EnableFormItem(F::AbzugsbetragDatum, rw && p->m_P13abAbzugsbetrag != 0);
        for (int id : {F::VeraeussertDatum, F::VeraeussertAnteil}) EnableFormItem(id, rw && p->m_P13abVeraeussert != 0);
        EnableFormItem(F::ReinvestDatum, rw && p->m_P13abVeraeussertReinvest != 0);
        for (int id : {F::SchwellenwertDatum, F::SchwellenwertWert}) EnableFormItem(id, rw && p->m_P13abSchwellenwert != 0);
    }
    if (ERBSNKBV2009* b = doc->GetERBSNKBV2009(); b && b->m_ArtDesUnternehmens == 4)
        for (int id : {F::WertAnteilGHV, F::VerwaltungsvermoegenGHV, F::JungesVerwaltungsvermoegenGHV, F::FinanzmittelGHV,
                       F::JungeFinanzmittelGHV, F::SchuldenGHV})
            EnableFormItem(id, 0);
}

void CPalvornP13A2016FormView::OnClickAbzugsbetrag() {
    const bool an = GetFormItemCheck(F::AbzugsbetragS2) != 0;
    if (!an) SetFormItemText(F::AbzugsbetragDatum, "");
    EnableFormItem(F::AbzugsbetragDatum, an && !IsReadOnly());
    if (auto* doc = GetP13Document()) doc->UserModified(1);
}

void CPalvornP13A2016FormView::OnClickSchwellenwert() {
    const bool an = GetFormItemCheck(F::Schwellenwert) != 0;
    for (int id : {F::SchwellenwertDatum, F::SchwellenwertWert}) {
        if (!an) SetFormItemText(id, "");
        EnableFormItem(id, an && !IsReadOnly());
    }
    if (auto* doc = GetP13Document()) doc->UserModified(1);
}

void CPalvornP13A2016FormView::OnClickVorwegabschlag() {
    const bool an = GetFormItemCheck(F::Vorwegabschlag) != 0;
    if (!an) SetFormItemText(F::HoeheVorwegabschlag, "");
    EnableFormItem(F::HoeheVorwegabschlag, an && !IsReadOnly());
    if (auto* doc = GetP13Document()) doc->UserModified(1);
}

void CPalvornP13A2016FormView::OnClickVeraeussertReinvestJa() {
    auto* doc = GetP13Document();
    if (IsReadOnly() || !doc) return;
    const bool ja = ToggleJaNein(F::ReinvestJa, F::ReinvestNein);
    if (SchenkPerson* p = doc->GetBeschenkter()) p->m_P13abVeraeussertReinvest = CheckState(ja, 1);
    EnableFormItem(F::ReinvestJa, 0);
    for (int id : {F::ReinvestNein, F::ReinvestDatum}) EnableFormItem(id, 1);
    doc->UserModified(1);
}

void CPalvornP13A2016FormView::OnClickVeraeussertReinvestNein() {
    auto* doc = GetP13Document();
    if (IsReadOnly() || !doc) return;
    const bool nein = ToggleJaNein(F::ReinvestNein, F::ReinvestJa);
    if (SchenkPerson* p = doc->GetBeschenkter()) p->m_P13abVeraeussertReinvest = CheckState(nein, 16);
    EnableFormItem(F::ReinvestJa, 1);
    for (int id : {F::ReinvestNein, F::ReinvestDatum}) EnableFormItem(id, 0);
    SetFormItemText(F::ReinvestDatum, "");
    doc->UserModified(1);
}

void CPalvornP13A2016FormView::UpdateHoeheVorwegabschlag() {
    auto* doc = GetP13A2016Document();
    ERBSNKErwerber* e = doc ? doc->GetERBSNKErwerber() : nullptr;
    if (!e || IsReadOnly()) return;
    double hoehe = e->m_P13abHoeheVorwegabschlag;
    CDataExchange nehmen(this, TRUE);
    _TDX_Prozent(&nehmen, F::HoeheVorwegabschlag, hoehe, GetFormData(), this);
    if (!nehmen.Commit()) return;  // no valid number: the field's own message
    if (hoehe > kHoechstVorwegabschlag) {
        AfxMessageBox(kUeber30, MB_OK | MB_ICONWARNING);
        hoehe = kHoechstVorwegabschlag;
        SetResultItem(F::HoeheVorwegabschlag, hoehe);
    }
    e->m_P13abHoeheVorwegabschlag = hoehe;
}
