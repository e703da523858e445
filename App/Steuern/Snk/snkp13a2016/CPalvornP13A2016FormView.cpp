// The gift's relief annex view for the law from 7/2016: both pages, their enabled states and the
// 30 % limit of the advance deduction.
#include "CPalvornP13A2016FormView.h"

#include "AnlageKopf.h"
#include "Anlagezeilen.h"
#include "ERBSNKAktie.h"
#include "ERBSNKBBW1.h"
#include "ERBSNKBBW202009.h"
#include "ERBSNKBV2009.h"
#include "ERBSNKErwerber.h"
#include "Entlastung2009Seite1.h"
#include "Entlastung2009Seiten.h"
#include "Entlastung2016Person.h"
#include "MandantenSchenkung.h"
#include "PalvornEntlastungPerson.h"
#include "PalvornFormIds.h"
#include "SchenkPerson.h"
#include "SchenkStErklAlternative.h"
#include "dervint/TDX.h"

namespace {
namespace E16 = FormIds::SNK_ENTLASTUNG16_1;
using anlage::Art;
// The recipient's answers on page 2: deduction amount, sale and reinvestment, option, threshold
// and fade-out.
const std::vector<anlage::Zeile<SchenkPerson>> kVeraeusserung16 = {
    entlastung2016::VeraeussertZeile<SchenkPerson>(E16::VeraeussertS2Ja, E16::VeraeussertS2Nein, {}, {}),
    {Art::JaNein,
     E16::ReinvestJa,
     &SchenkPerson::m_P13abVeraeussertReinvest,
     E16::ReinvestNein,
     {E16::ReinvestNein, E16::ReinvestDatum},
     {E16::ReinvestDatum}},
    {Art::Datum, E16::VeraeussertDatum, &SchenkPerson::m_P13abVeraeussertDatum},
    {Art::Prozent, E16::VeraeussertAnteil, &SchenkPerson::m_P13abVeraeussertProzent},
    {Art::Datum, E16::ReinvestDatum, &SchenkPerson::m_P13abReinvestDatum},
};
// Concatenates the three lists so that the exchange in ExchangeS2 and the enabling in
// OnInitialPageUpdate work on the same rows; a row added to one of them takes part in both.
// kVeraeusserung16 has to stay defined above this list, because objects at namespace scope in one
// source file are initialised in the order of their definition.
const std::vector<anlage::Zeile<SchenkPerson>> kAntwortenS2 =
    entlastung2016::Zusammen({&entlastung2016::AbzugZeilen<PalvornEntlastung2016>(), &kVeraeusserung16,
                              &entlastung2016::SchwellenwertZeilen<PalvornEntlastung2016>()});
}  // namespace

const std::vector<const std::vector<anlage::Zeile<SchenkPerson>>*>& PalvornEntlastung2016::AntwortSeiten() {
    // Holds the address of kAntwortenS2, not a copy, and is built on the first call. Page 2 is the
    // one entry, since page 1 binds its answers field by field in ExchangeS1.
    static const std::vector<const std::vector<anlage::Zeile<SchenkPerson>>*> seiten = {&kAntwortenS2};
    return seiten;
}

// Reads the typed rate through a small exchange of its own in the saving direction, without
// running the exchange of the whole page. The record is const here: wert starts as the stored
// rate, takes the field's content and goes back to the caller, who may use it when the result is
// true.
bool PalvornEntlastung2016::LiesHoehe(CSteuerFormView& v, const ERBSNKErwerber& e, double& wert) {
    wert = e.m_P13abHoeheVorwegabschlag;
    CDataExchange nehmen(&v, TRUE);
    _TDX_Prozent(&nehmen, E16::HoeheVorwegabschlag, wert, v.GetFormData(), &v);
    return nehmen.Commit();  // no valid number: the field's own message
}

CPalvornP13A2016FormView::CPalvornP13A2016FormView(const char* formFile)
    : Entlastung2016Ansicht(formFile ? formFile : "*SNK_ENTLASTUNG16_1.RRC") {
    // The sale's boxes carry the same ids on both pages: the pair's click as on the 2009 annex,
    // then the reinvestment opened or closed with it.
    for (int id : {E16::VeraeussertS2Ja, E16::VeraeussertS2Nein})
        OnCmd(id, [this, id] {
            // FreigebenReinvest looks at the "ja" box on the form, so the pair has to be settled
            // by the click handling before it is called.
            OnClickJaNein(id);
            auto* doc = GetP13A2016Document();
            // Without a document the recipient is passed as null, which keeps the reinvestment's
            // date closed.
            FreigebenReinvest(doc ? doc->GetBeschenkter() : nullptr, !IsReadOnly());
        });
}

void CPalvornP13A2016FormView::FreigebenReinvest(const SchenkPerson* p, bool rw) {
    // What the boxes show counts: the answer is stored with the click, or with the page.
    const bool verkauft = GetFormItemCheck(E16::VeraeussertS2Ja) == 1;
    EnableFormItem(E16::ReinvestJa, rw && verkauft);
    EnableFormItem(E16::ReinvestNein, rw && verkauft);
    // The date needs three things: a writable form, the sale ticked on the form and a reinvestment
    // stored as "ja" on the recipient. With the sale ticked and the reinvestment stored as "nein",
    // the two boxes open and the date stays closed. A null recipient closes the date as well.
    EnableFormItem(E16::ReinvestDatum, rw && verkauft && p && antwort::Ja<&SchenkPerson::m_P13abVeraeussertReinvest>(*p));
}

void CPalvornP13A2016FormView::DoDataExchange(CDataExchange* pDX) {
    if (CNMDIChildWnd* frame = GetParentFrame()) frame->InvalidateChild(10031);
    if (auto* doc = GetP13A2016Document()) {
        // Just the page on display is exchanged, because a save must not read fields that belong
        // to the other page.
        if (doc->m_nAktSeite == 1) ExchangeS1(pDX, doc);
        if (doc->m_nAktSeite == 2) ExchangeS2(pDX, doc);
    }
    // Names CPalvornFormView directly, so the exchange of the 2009 view does not run; ExchangeS1
    // binds page 1 for this form instead.
    CPalvornFormView::DoDataExchange(pDX);
}

// Runs in both directions: laden is true when records fill the form and false when the form is
// saved. Each block depends on its own record, so a missing acquirer row or valuation leaves the
// other blocks working. Names, percentages and share values that are for display are written on
// loading alone and never flow back.
void CPalvornP13A2016FormView::ExchangeS1(CDataExchange* pDX, CPalvornP13A2016Document* doc) {
    const bool laden = !pDX->m_bSaveAndValidate;
    const double s = doc->GetAnteilwert();
    if (SchenkStErklAlternative* alt = doc->GetSchenkStErklAlternative())
        anlage::Tausche(pDX, *this, anlage::KopfZeilen<PalvornEntlastungPerson::kStichtag>(), *alt);
    // The comma appears only with a first name: "Muster" and "Anna" give "Muster, Anna", while
    // "Muster" alone stays "Muster".
    if (MandantenSchenkung* g = doc->GetMandantenSchenkung(); g && laden)
        Zeige(pDX, E16::Name, g->m_BeschenkterName.Str() + (g->m_BeschenkterVorname.IsEmpty() ? "" : ", " + g->m_BeschenkterVorname.Str()));
    if (ERBSNKErwerber* e = doc->GetERBSNKErwerber()) {
        anlage::Tausche(pDX, *this, entlastung2009::SchuldenZeilen(), *e);
        // Has to come before TauscheVerwaltung, so that the figures shown include what the
        // valuation brings into the row. It is left out on saving, where the typed figures count.
        if (laden) entlastung2016::AusBewertung(*e, doc->GetERBSNKBV2009());
        TauscheVerwaltung(pDX, *e, s);
    }
    if (SchenkPerson* p = doc->GetBeschenkter()) {
        _TDX_Mark(pDX, E16::Optionsverschonung, p->m_P13abOptionsverschonung, 1, GetFormData(), this);
        // An entry of the versions that wrote "nein" as 0 shows 0 as "nein"; one made since shows
        // neither box until the user answers.
        Bindung::TauscheJaNein(pDX, *this, E16::AbzugsbetragJa, E16::AbzugsbetragNein, p->m_P13abAbzugsbetrag,
                               JaNeinIn(CTJaNein::NullIstNein, *p));
        Bindung::TauscheJaNein(pDX, *this, E16::VeraeussertJa, E16::VeraeussertNein, p->m_P13abVeraeussert,
                               JaNeinIn(CTJaNein::NullIstNein, *p));
        _TDX_Text(pDX, E16::AbzugsbetragFinanzamt, p->m_P13abAbzugsbetragFinanzamt, GetFormData(), this);
        _TDX_Text(pDX, E16::AbzugsbetragSteuernummer, p->m_P13abAbzugsbetragSteuernummer, GetFormData(), this);
    }
    if (ERBSNKBBW202009* f = doc->GetERBSNKBBW202009())
        entlastung2009::TauscheLaFo(pDX, *this, {E16::LaFo, E16::LaFoFinanzamt, E16::LaFoSteuernummer, E16::LaFoAnteilwert}, *f, s);
    // A business valuation takes precedence over shares held as ERBSNKAktie, which are looked at
    // only when there is none. On saving, both display branches fall away and the Sockelbetrag
    // mark is all that is read back into the valuation.
    if (ERBSNKBV2009* b = doc->GetERBSNKBV2009()) {
        if (laden && b->IstArt(gespeichert::ArtDesUnternehmens::Kapitalgesellschaft)) {
            Zeige(pDX, E16::KapGName, b->m_Firmenname.Str());
            Zeige(pDX, E16::KapGFinanzamt, b->m_Finanzamt.Str());
            Zeige(pDX, E16::KapGSteuernummer, b->m_Steuernummer.Str());
            ZeigeProzent(pDX, E16::KapGProzent, b->m_BeteiligungvH);
            ZeigeWert(pDX, E16::KapGAnteilwert, s);
        } else if (laden) {
            // This form field takes company, tax office and tax number in one line. An empty
            // office or number is left out with its comma, so a company with a number but no
            // office reads "company, number".
            std::string text = b->m_Firmenname.Str();
            if (!b->m_Finanzamt.IsEmpty()) text += ", " + b->m_Finanzamt.Str();
            if (!b->m_Steuernummer.IsEmpty()) text += ", " + b->m_Steuernummer.Str();
            Zeige(pDX, E16::Firmenname, text);
            ZeigeWert(pDX, E16::BVAnteilwert, s);
            ZeigeProzent(pDX, E16::BVProzent, b->m_BeteiligungvH);
        }
        _TDX_Mark(pDX, E16::Sockelbetrag, b->m_P13abSockelbetrag, 1, GetFormData(), this);
    } else if (ERBSNKAktie* k = doc->GetERBSNKAktie(); k && laden) {
        Zeige(pDX, E16::KapGName, k->m_Name.Str());
        ZeigeProzent(pDX, E16::KapGProzent, k->m_Anteil);
        ZeigeWert(pDX, E16::KapGAnteilwert, s);
    }
}

void CPalvornP13A2016FormView::ExchangeS2(CDataExchange* pDX, CPalvornP13A2016Document* doc) {
    if (ERBSNKErwerber* e = doc->GetERBSNKErwerber()) {
        // Repeats the step of page 1, because page 2 can be loaded without page 1 having been
        // exchanged before.
        if (!pDX->m_bSaveAndValidate) entlastung2016::AusBewertung(*e, doc->GetERBSNKBV2009());
        TauscheVorwegabschlag(pDX, *e);
    }
    // The sale's date, share and reinvestment follow its "ja", the reinvestment's date its own.
    if (SchenkPerson* p = doc->GetBeschenkter()) {
        // Page 2 repeats the deduction amount as its "ja" box alone: left clear it keeps the
        // "nein" page 1 took (a clear box alone is no answer).
        const bool nein = antwort::Lies<&SchenkPerson::m_P13abAbzugsbetrag>(*p) == antwort::Antwort::Nein;
        // Each entry names a box and the fields that hang on it. The reinvestment's date stands
        // under both boxes, because it depends on the sale as well as on the reinvestment.
        anlage::TauscheMitFolgen(
            pDX, *this, kAntwortenS2, *p,
            {{E16::VeraeussertS2Ja, {E16::VeraeussertDatum, E16::VeraeussertAnteil, E16::ReinvestJa, E16::ReinvestDatum}},
             {E16::ReinvestJa, {E16::ReinvestDatum}}});
        // The stored "nein" is read before the exchange above, which may replace it with the clear
        // box. Stored "nein" and a clear box: "nein" is written again. A ticked box: the new "ja"
        // stands. No answer stored and a clear box: nothing is written, so the question stays
        // open.
        if (pDX->m_bSaveAndValidate && nein && GetFormItemCheck(E16::AbzugsbetragS2) != 1)
            pDX->Write([p] { p->m_P13abAbzugsbetrag.SetzeNein(); });
    }
    if (ERBSNKBV2009* b = doc->GetERBSNKBV2009()) {
        _TDX_Anzahl(pDX, E16::BeschaeftigteS2, b->m_AnzahlBeschaeftigte, GetFormData(), this);
        _TDX_Betrag(pDX, E16::AusgangslohnsummeS2, b->m_PersGLohnsummen, GetFormData(), this);
    }
}

// The recipient's answers on page 1 and the debts the record bound allows: their enabled
// states, as the 2009 page sets them.
const CPalvornP13A2016FormView::Seite& CPalvornP13A2016FormView::Seite1Freigabe() {
    // Built for the 2009 view and its recipient type, because the Seite type inherited from that
    // view expects them; this is also why OnInitialPageUpdate casts the view before passing it on.
    static const Seite seite = {entlastung2009::SchuldenFrei<CPalvornP13A2009FormView, PalvornEntlastung2009>(),
                                entlastung2009::Angaben<CPalvornP13A2009FormView, PalvornEntlastung2009>()};
    return seite;
}

void CPalvornP13A2016FormView::OnInitialPageUpdate() {
    auto* doc = GetP13A2016Document();
    if (!doc) return;
    const bool rw = !IsReadOnly();
    if (doc->m_nAktSeite == 1) {
        entlastung2009::FreigebenSeite(static_cast<CPalvornP13A2009FormView&>(*this), *doc, Seite1Freigabe(), rw);
        FreigebenVerwaltung(doc->GetERBSNKBV2009());
    }
    // Everything below concerns items of page 2 only.
    if (doc->m_nAktSeite != 2) return;
    FreigebenVorwegabschlag(doc->GetERBSNKErwerber(), doc->GetERBSNKBV2009());
    if (SchenkPerson* p = doc->GetBeschenkter()) {
        anlage::FreigebenMarken(*this, kAntwortenS2, *p, rw);
        // Date and share follow the stored answer here, whereas FreigebenReinvest goes by the box
        // on the form.
        for (int id : {E16::VeraeussertDatum, E16::VeraeussertAnteil})
            EnableFormItem(id, rw && antwort::Ja<&SchenkPerson::m_P13abVeraeussert>(*p));
        // Must follow FreigebenMarken, whose rows include the reinvestment's boxes: the stricter
        // rule that they need a ticked sale has to be applied last. It reads the tick from the
        // form, so the page must already be filled.
        FreigebenReinvest(p, rw);
    }
}
