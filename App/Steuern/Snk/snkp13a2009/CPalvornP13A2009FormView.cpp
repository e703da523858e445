// The gift's 2009 relief annex view: the asset lines, the share value, the administrative-asset
// quota, the debts and the recipient's answers with the tax office of the deduction amount.
#include "CPalvornP13A2009FormView.h"

#include <cmath>

#include "AnlageKopf.h"
#include "ERBSNKAktie.h"
#include "ERBSNKBBW1.h"
#include "ERBSNKBBW202009.h"
#include "ERBSNKBV2009.h"
#include "ERBSNKErwerber.h"
#include "ERBVermoegensgegenstand.h"
#include "Entlastung2009Person.h"
#include "Entlastung2009Seite1.h"
#include "MandantenSchenkung.h"
#include "PalvornCalcBetrieb.h"
#include "PalvornEntlastungPerson.h"
#include "PalvornFormIds.h"
#include "SchenkMainApp.h"
#include "SchenkPerson.h"
#include "SchenkStErklAlternative.h"
#include "dervint/TDX.h"
#include "dolmar/Dolmar.h"
#include "dolmar/Finanzamt.h"

namespace {
namespace E9 = FormIds::SNKENTLASTUNG_1;
constexpr int kP13A2009Leiste = 10031;
constexpr int kSteuernummerKapG = 10175, kPrompt2 = 10092;
constexpr int kBVFinanzamt12 = 23218, kBVSteuernummer12 = 23219;
}  // namespace

double PalvornEntlastung2009::LiesBetrag(CSteuerFormView& v, int id) {
    double wert = 0;
    CDataExchange nehmen(&v, TRUE);
    _TDX_Betrag(&nehmen, id, wert, v.GetFormData(), &v);
    nehmen.Commit();
    return wert;
}

CPalvornP13A2009FormView::CPalvornP13A2009FormView(const char* formFile)
    : Entlastung2009Ansicht(formFile ? formFile : "*SNKENTLASTUNG_1.RRC") {
    for (unsigned id : {CPalvornP13A2009Document::kSeite1, CPalvornP13A2009Document::kSeite2})
        OnCmd(id, [this, id] {
            if (auto* doc = GetP13Document()) {
                if (!IsReadOnly() && !UpdateData(TRUE)) return;
                doc->OnCommand(id);
                OnInitialPageUpdate();
            }
        });
}

bool CPalvornP13A2009FormView::OnInitialUpdate() {
    auto* doc = GetP13Document();
    if (doc && doc->IsNurLesen()) SetReadOnly(true);
    // The form of the gift's version: the 2012 layout has one page.
    if (doc && GetFormFileName() == "*SNKENTLASTUNG_1.RRC" && doc->Version2012()) SetFormFileName(doc->GetFormFile());
    const bool ok = CPalvornFormView::OnInitialUpdate();
    if (ok && doc) {
        SetPage(doc->m_nAktSeite);
        OnInitialPageUpdate();
        if (!doc->GetHinweis().empty()) AfxMessageBox(doc->GetHinweis(), MB_OK | MB_ICONWARNING);
    }
    return ok;
}

void CPalvornP13A2009FormView::InitFormularInfo() {
    SetFormularInfo({CPalvornP13A2009Document::kSeite1, CPalvornP13A2009Document::kSeite2});
}

void CPalvornP13A2009FormView::DoDataExchange(CDataExchange* pDX) {
    if (CNMDIChildWnd* frame = GetParentFrame()) frame->InvalidateChild(kP13A2009Leiste);
    if (auto* doc = GetP13Document(); doc && doc->m_nAktSeite == 1) ExchangeS1(pDX, doc);
    CPalvornFormView::DoDataExchange(pDX);
}

void CPalvornP13A2009FormView::Zeige(CDataExchange* pDX, int id, const std::string& text) {
    if (pDX->m_bSaveAndValidate || !FindItem(id)) return;
    SetFormItemText(id, text);
}

void CPalvornP13A2009FormView::ZeigeProzent(CDataExchange* pDX, int id, double wert) {
    if (pDX->m_bSaveAndValidate || !FindItem(id)) return;
    SetResultItem(id, wert);
}

void CPalvornP13A2009FormView::Paar(CDataExchange* pDX, int ja, int nein, unsigned short& antwort) {
    _TDX_Mark(pDX, ja, antwort, static_cast<unsigned short>(1), GetFormData(), this);
    _TDX_Mark(pDX, nein, antwort, static_cast<unsigned short>(16), GetFormData(), this);
}

void CPalvornP13A2009FormView::ExchangeS1(CDataExchange* pDX, CPalvornP13A2009Document* doc) {
    const bool laden = !pDX->m_bSaveAndValidate;
    SetFormItemPrompt(kPrompt2, ' ');
    SetFormItemPrompt(kSteuernummerKapG, ' ');
    if (SchenkStErklAlternative* alt = doc->GetSchenkStErklAlternative())
        anlage::Tausche(pDX, *this, anlage::KopfZeilen<PalvornEntlastungPerson::kStichtag>(), *alt);
    if (MandantenSchenkung* s = doc->GetMandantenSchenkung(); s && laden)
        Zeige(pDX, E9::Name, s->m_BeschenkterName.Str() + (s->m_BeschenkterVorname.IsEmpty() ? "" : ", " + s->m_BeschenkterVorname.Str()));
    ERBSNKErwerber* e = doc->GetERBSNKErwerber();
    if (e) anlage::Tausche(pDX, *this, entlastung2009::SchuldenZeilen(), *e);
    TauscheAntworten(pDX, doc->GetBeschenkter());
    const double s = doc->GetAnteilwert();
    // The quota of administrative assets: the figure over the share value, unless the business
    // computes it itself.
    double a = 0, quotenNenner = s;
    bool quoteGezeigt = false;
    if (ERBSNKBBW202009* f = doc->GetERBSNKBBW202009()) {
        if (laden) {
            Zeige(pDX, E9::LaFo, f->m_Ort.Str() + ", " + f->m_Strasse.Str() + " " + f->m_Hausnummer.Str() + " - ");
            Zeige(pDX, E9::LaFoFinanzamt, f->m_objERBSNKBBW1.m_Wohnsitzfinanzamt.Str());
            Zeige(pDX, E9::LaFoSteuernummer, f->m_objERBSNKBBW1.m_Steuernummer.Str());
            ZeigeWert(pDX, E9::LaFoAnteilwert, s);
        }
        anlage::Tausche(pDX, *this, entlastung2009::LaFoZeilen(), *f);
        a = f->m_P13abGemeinerWertEinzelwirtschaftsgueter;
    } else if (ERBSNKBV2009* b = doc->GetERBSNKBV2009()) {
        if (laden) ZeigeBetrieb(pDX, doc, *b, e);
        quoteGezeigt = ExchangeBetriebZahlen(pDX, doc, *b, a, quotenNenner);
    } else if (ERBSNKAktie* k = doc->GetERBSNKAktie(); k && laden) {
        Zeige(pDX, E9::KapGName, k->m_Name.Str());
        ZeigeProzent(pDX, E9::KapGProzent, k->m_Anteil);
        ZeigeWert(pDX, E9::KapGAnteilwert, s);
    }
    if (!quoteGezeigt && laden) SetResultItem(E9::QuoteVerwaltungsvermoegen, entlastung2009::Anteilig(a, 100, quotenNenner));
}

void CPalvornP13A2009FormView::ZeigeBetrieb(CDataExchange* pDX, CPalvornP13A2009Document* doc, const ERBSNKBV2009& b,
                                            const ERBSNKErwerber* e) {
    const double s = doc->GetAnteilwert();
    std::string text = b.m_Firmenname.Str();
    if (b.m_ArtDesUnternehmens == 4) {
        // A corporation: the acquirer's participation through the holder's and the
        // determination's shares.
        Zeige(pDX, E9::KapGName, text);
        Zeige(pDX, E9::KapGFinanzamt, b.m_Finanzamt.Str());
        Zeige(pDX, E9::KapGSteuernummer, b.m_Steuernummer.Str());
        ZeigeProzent(pDX, E9::KapGProzent, entlastung2009::KapGProzent(b, e ? e->m_AnteilProzent : 0));
        ZeigeWert(pDX, E9::KapGAnteilwert, s);
        return;
    }
    if (!doc->Version2012()) {
        if (!b.m_Finanzamt.IsEmpty()) text += ", " + b.m_Finanzamt.Str();
        if (!b.m_Steuernummer.IsEmpty()) text += ", " + b.m_Steuernummer.Str();
    } else {
        Zeige(pDX, kBVFinanzamt12, b.m_Finanzamt.Str());
        Zeige(pDX, kBVSteuernummer12, b.m_Steuernummer.Str());
    }
    Zeige(pDX, E9::Firmenname, text);
    ZeigeWert(pDX, E9::BVAnteilwert, s);
    // The partner's share of a partnership; a denominator of 0 shows nothing.
    if (b.m_PersGNenner != 0)
        ZeigeProzent(pDX, E9::BVProzent, b.m_PersGZaehler * 100.0 / b.m_PersGNenner);
    else
        Zeige(pDX, E9::BVProzent, "");
}

bool CPalvornP13A2009FormView::ExchangeBetriebZahlen(CDataExchange* pDX, CPalvornP13A2009Document* doc, ERBSNKBV2009& b, double& a,
                                                     double& quotenNenner) {
    const double s = doc->GetAnteilwert();
    const ERBSNKBBW1& h = b.m_objERBSNKBBW1;
    double r = 1.0;
    if (auto item = b.m_odERBVermoegensgegenstand.Fetch(); item && item->m_Wert != 0) r = s / item->m_Wert;
    // The figures by the relief rules of the gift date, as the computation takes them.
    if (const SchenkStErklAlternative* alt = doc->GetSchenkStErklAlternative())
        b.SetzeRegeln(palvorncalc::VerwaltungsregelnDerSchenkung(*alt));
    b.BerechnenOhneWeitergabe();
    a = b.m_SummeVerwvermGesamt;
    double y = b.m_SummeJungesVerwverm;
    if (b.m_ArtDesUnternehmens == 1) {
        auto skaliere = [&](double f) {
            a *= f;
            y *= f;
        };
        if (!doc->Version2012())
            skaliere(b.m_InhaberNenner > 0 ? static_cast<double>(b.m_InhaberZaehler) / b.m_InhaberNenner : b.m_InhaberBeteiligungvH / 100);
        skaliere(h.m_Nenner != 0 ? static_cast<double>(h.m_Zaehler) / static_cast<double>(h.m_Nenner) : h.m_AnteilProzent / 100);
        skaliere(r);
    } else if (b.m_ArtDesUnternehmens != 2 && b.m_objERBSNKBasiswert.m_bBasiswertregelung == 0) {
        quotenNenner = b.m_AnzusGemeinerWert;
    }
    ZeigeWert(pDX, E9::Verwaltungsvermoegen, a);
    ZeigeWert(pDX, E9::VerwaltungsvermoegenEnthalten, y);
    ZeigeWert(pDX, E9::Beschaeftigte, b.m_SummeAnzahlBeschaeftigte);
    _TDX_Betrag(pDX, E9::Ausgangslohnsumme, b.m_Ausgangslohnsumme, GetFormData(), this);
    if (!doc->Version2012()) return false;
    b.BerechnenQuoteVerwverm();
    if (!pDX->m_bSaveAndValidate)
        SetResultItem(E9::QuoteVerwaltungsvermoegen, std::isfinite(b.m_QuoteVerwverm) ? b.m_QuoteVerwverm * 100 : 0.0);
    return true;
}

void CPalvornP13A2009FormView::OnInitialPageUpdate() {
    auto* doc = GetP13Document();
    if (!doc || doc->m_nAktSeite != 1) return;
    const bool rw = !IsReadOnly();
    const bool farm = doc->GetERBSNKBBW202009() != nullptr;
    ERBSNKBV2009* b = doc->GetERBSNKBV2009();
    for (int id : {E9::LaFoAnteilwert, E9::Verwaltungsvermoegen, E9::VerwaltungsvermoegenEnthalten, E9::Ausgangslohnsumme})
        EnableFormItem(id, rw && farm);
    if (b) EnableFormItem(E9::Ausgangslohnsumme, rw);
    entlastung2009::FreigebenSchulden(*this, farm, b, doc->GetERBSNKAktie() != nullptr, rw);
    if (SchenkPerson* p = doc->GetBeschenkter()) anlage::Freigeben(*this, Antworten(), *p, rw);
}
