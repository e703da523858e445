// The 2009 relief annex view: bindings of pages 1 and 2, the yes/no handlers, the division of
// the estate and the steps through the heirs.
#include "CQuemP13A2009FormView.h"

#include <cmath>

#include "AnlageKopf.h"
#include "ERBErben.h"
#include "ERBMainApp.h"
#include "ERBSNKAktie.h"
#include "ERBSNKBBW1.h"
#include "ERBSNKBBW202009.h"
#include "ERBSNKBV2009.h"
#include "ERBSNKErwerber.h"
#include "ERBStErklAlternative.h"
#include "Entlastung2009Person.h"
#include "Entlastung2009Seite1.h"
#include "QuemEntlastungPerson.h"
#include "QuemErwerberAuswahlDialog.h"
#include "QuemFormIds.h"
#include "dervint/Format.h"
#include "dervint/StrmFmt.h"
#include "dolmar/Dolmar.h"
#include "law/Rechtsperiode.h"

namespace {
namespace E12 = FormIds::ERB_ENTLASTUNG12_1;
constexpr int kP13A2009Leiste = 10031;
using entlastung2009::Anteilig;
}  // namespace

double QuemEntlastung2009::LiesBetrag(CSteuerFormView& v, int id) {
    double wert = 0;
    if (!dervint::ParseZahl(v.GetFormItemText(id), wert)) wert = 0;
    return wert;
}

CQuemP13A2009FormView::CQuemP13A2009FormView(const char* formFile)
    : Entlastung2009Ansicht(
          formFile ? formFile : "*ENTLASTUNG_1.RRC",
          quemanlage::Teilungsfelder{&ERBSNKErwerber::m_P13abErbanteil, &ERBSNKErwerber::m_P13abNachlassteilungErhaltenesVermoegen,
                                     &ERBSNKErwerber::m_P13abVermoegensgegenstaendeArt,
                                     &ERBSNKErwerber::m_P13abNachlassteilungHingegebenesVermoegen,
                                     &ERBSNKErwerber::m_P13abNachlassteilungHingegebenesBeguenstigtesVermoegen,
                                     &ERBSNKErwerber::m_P13abNachlassteilungSchuldenHingegebenesBeguenstigtesVermoegen},
          3u, "Anlage Steuerentlastung") {
    OnCmd(steueranlage::kAuswaehlen, [this] { OnErben(); });
}

void CQuemP13A2009FormView::InitFormularInfo() { SetFormularInfo({CQuemP13A2009Document::kSeite1, CQuemP13A2009Document::kSeite2}); }

void CQuemP13A2009FormView::DoDataExchange(CDataExchange* pDX) {
    if (CNMDIChildWnd* frame = GetParentFrame()) frame->InvalidateChild(kP13A2009Leiste);
    if (auto* doc = GetP13Document()) {
        if (doc->m_nAktSeite == 1) ExchangeS1(pDX, doc);
        if (doc->m_nAktSeite == 2) ExchangeS2(pDX, doc);
    }
    CQuemFormView::DoDataExchange(pDX);
}

void CQuemP13A2009FormView::ExchangeS1(CDataExchange* pDX, CQuemP13A2009Document* doc) {
    const bool laden = !pDX->m_bSaveAndValidate;
    SetFormItemPrompt(E12::LaFoSteuernummer, ' ');
    SetFormItemPrompt(E12::BVSteuernummer, ' ');
    if (ERBStErklAlternative* alt = doc->GetERBStErklAlternative())
        anlage::Tausche(pDX, *this, anlage::KopfZeilen<QuemEntlastungPerson::kStichtag>(), *alt);
    ERBSNKErwerber* e = doc->GetErwerber(laden);
    if (laden && e && doc->GetERBSNKBV2009()) {
        // The debts follow the kind of business: a corporation's (kind 4) are the share's.
        ERBSNKBV2009& b = *doc->GetERBSNKBV2009();
        if (e->m_P13aSchuldenBV2009 == 0 && e->m_P13aKapSchulden != 0 && b.m_ArtDesUnternehmens != 4) {
            e->m_P13aSchuldenBV2009 = e->m_P13aKapSchulden;
            e->m_P13aKapSchulden = 0;
        } else if (e->m_P13aKapSchulden == 0 && e->m_P13aSchuldenBV2009 != 0 && b.m_ArtDesUnternehmens == 4) {
            e->m_P13aKapSchulden = e->m_P13aSchuldenBV2009;
            e->m_P13aSchuldenBV2009 = 0;
        }
    }
    if (e) anlage::Tausche(pDX, *this, entlastung2009::SchuldenZeilen(), *e);
    if (laden) {
        SetFormItemCheck(E12::ErbanfallJa, doc->GetErbanfall());
        SetFormItemCheck(E12::ErbanfallNein, !doc->GetErbanfall());
    }
    ExchangeTeilung(pDX, doc, e);
    if (ERBErben* erbe = doc->GetErbe(); erbe && laden) {
        Zeige(pDX, E12::Name, steueranlage::PersonName(erbe->m_Name, erbe->m_Vorname));
        Zeige(pDX, E12::LfdNr, std::to_string(doc->m_nErwerber + 1));
    }
    if (laden) ExchangeVermoegen(pDX, doc, e);
}

void CQuemP13A2009FormView::ExchangeTeilung(CDataExchange* pDX, CQuemP13A2009Document* doc, ERBSNKErwerber* e) {
    const bool laden = !pDX->m_bSaveAndValidate;
    if (laden) ZeigeHingegeben(doc, doc->MatchVersion() >= 0 ? "davon begünstigt" : "davon begünst.");
    if (!e) return;
    ExchangeErbanteil(pDX, e, doc->GetErbanfall());
}

void CQuemP13A2009FormView::ExchangeVermoegen(CDataExchange* pDX, CQuemP13A2009Document* doc, ERBSNKErwerber* e) {
    if (ERBSNKBBW202009* f = doc->GetERBSNKBBW202009()) {
        Zeige(pDX, E12::LaFoOrt, f->m_Ort.Str());
        Zeige(pDX, E12::LaFoStrasse, std::string(f->m_Strasse.StrGet()) + " " + f->m_Hausnummer.StrGet());
        Zeige(pDX, E12::LaFoFinanzamt, f->m_objERBSNKBBW1.m_Finanzamt.Str());
        Zeige(pDX, E12::LaFoSteuernummer, f->m_objERBSNKBBW1.m_Steuernummer.Str());
        ZeigeWert(pDX, E12::LaFoAnteilwert, doc->GetAnteilwert());
    }
    if (ERBSNKBV2009* b = doc->GetERBSNKBV2009(); b && b->m_ArtDesUnternehmens != 4) {
        Zeige(pDX, E12::Firmenname, b->m_Firmenname.Str());
        Zeige(pDX, E12::BVFinanzamt, b->m_Finanzamt.Str());
        Zeige(pDX, E12::BVSteuernummer, b->m_Steuernummer.Str());
        ZeigeWert(pDX, E12::BVAnteilwert, doc->GetAnteilwert());
        // The partner's share of a partnership; a denominator of 0 shows 0, never infinity.
        SetResultItem(E12::BVProzent, Anteilig(b->m_PersGZaehler, 100, b->m_PersGNenner));
    } else if (b) {
        std::string t = b->m_Finanzamt.Str();
        if (!b->m_Steuernummer.IsEmpty()) t += std::string(", ") + b->m_Steuernummer.StrGet();
        if (!t.empty()) {
            Zeige(pDX, E12::KapGName, b->m_Firmenname.Str());
            Zeige(pDX, E12::KapGFinanzamt, t);
        } else {
            Zeige(pDX, E12::KapGFinanzamt, b->m_Firmenname.Str());
        }
        if (e) SetResultItem(E12::KapGProzent, entlastung2009::KapGProzent(*b, e->m_AnteilProzent));
        ZeigeWert(pDX, E12::KapGAnteilwert, doc->GetAnteilwert());
    }
    if (ERBSNKAktie* a = doc->GetERBSNKAktie()) {
        Zeige(pDX, E12::KapGFinanzamt, a->m_Name.Str());
        SetResultItem(E12::KapGProzent, e ? Anteilig(e->m_AnteilZaehler, a->m_Anteil, e->m_AnteilNenner) : 0.0);
        ZeigeWert(pDX, E12::KapGAnteilwert, doc->GetAnteilwert());
    }
}

void CQuemP13A2009FormView::ExchangeS2(CDataExchange* pDX, CQuemP13A2009Document* doc) {
    const bool laden = !pDX->m_bSaveAndValidate;
    doc->GetErwerber(laden);
    TauscheAntworten(pDX, doc->GetErbe());
    if (ERBSNKBBW202009* f = doc->GetERBSNKBBW202009()) {
        anlage::Tausche(pDX, *this, entlastung2009::LaFoZeilen(), *f);
        if (laden)
            SetResultItem(E12::QuoteVerwaltungsvermoegen,
                          Anteilig(f->m_P13abGemeinerWertEinzelwirtschaftsgueter, 100, doc->GetAnteilwert()));
    }
    if (ERBSNKBV2009* b = doc->GetERBSNKBV2009(); b && laden) {
        // The quota by the relief rules of the date of death, as the computation takes it (an
        // empty date reads as the newest law there too).
        if (ERBStErklAlternative* alt = doc->GetERBStErklAlternative())
            b->SetzeRegeln(ERBSNKBV2009::RegelnIn(law::PeriodeAm(alt->m_Besteuerungszeitpunkt, law::LeeresDatum::NeuesRecht)));
        b->BerechnenOhneWeitergabe();
        ZeigeWert(pDX, E12::Beschaeftigte, b->m_SummeAnzahlBeschaeftigte);
        ZeigeWert(pDX, E12::Ausgangslohnsumme, b->m_Ausgangslohnsumme);
        ZeigeWert(pDX, E12::Verwaltungsvermoegen, b->m_SummeVerwvermGesamt);
        ZeigeWert(pDX, E12::VerwaltungsvermoegenEnthalten, b->m_SummeJungesVerwverm);
        const double quote = b->m_QuoteVerwverm * 100;
        SetResultItem(E12::QuoteVerwaltungsvermoegen, std::isfinite(quote) ? quote : 0.0);
    }
}

void CQuemP13A2009FormView::EnableFormItemErwerber() {
    auto* doc = GetP13Document();
    if (!doc) return;
    const bool rw = !IsReadOnly();
    if (ERBSNKErwerber* e = doc->GetErwerber(false)) {
        FreigebenTeilung(e, doc->GetErbanfall() && rw);
    }
    entlastung2009::FreigebenSchulden(*this, doc->GetERBSNKBBW202009() != nullptr, doc->GetERBSNKBV2009(), doc->GetERBSNKAktie() != nullptr,
                                      rw);
    if (ERBErben* h = doc->GetErbe(); h && doc->m_nAktSeite == 2) anlage::Freigeben(*this, Antworten(), *h, rw);
}

void CQuemP13A2009FormView::OnErben() {
    auto* doc = GetP13Document();
    if (!doc || !doc->GetERBStErklAlternative()) return;
    CQuemErwerberAuswahlDialog dlg(this, false, doc->GetApp());
    if (dlg.DoModal() != IDOK) return;
    GeheZu(dlg.GetAuswahlIndex());
}
