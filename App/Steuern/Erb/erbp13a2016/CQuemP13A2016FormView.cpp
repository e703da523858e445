// The 2016 relief annex view: page 1's business share, pages 2 and 3, their handlers and the
// check of the advance deduction.
#include "CQuemP13A2016FormView.h"

#include "Anlagezeilen.h"
#include "ERBErben.h"
#include "ERBMainApp.h"
#include "ERBSNKBBW202009.h"
#include "ERBSNKBV2009.h"
#include "ERBSNKErwerber.h"
#include "Entlastung2016Person.h"
#include "QuemFormIds.h"
#include "dervint/Format.h"

namespace {
namespace E16 = FormIds::ERB_ENTLASTUNG16_1;
constexpr int kP13A2016Leiste = 10031;
using anlage::Art;
// The heir's answers on page 2 (option, threshold, fade-out) and page 3 (deduction amount,
// deferral, sale and reinvestment).
const std::vector<anlage::Zeile<ERBErben>>& kAntwortenS2 = entlastung2016::SchwellenwertZeilen<QuemEntlastung2016>();
// Kept apart from the deduction rows because OnClickVeraeussert looks up the pair of sale boxes in
// this table.
const std::vector<anlage::Zeile<ERBErben>> kStundungVeraeusserung = {
    {Art::Mark, E16::Stundung, &ERBErben::m_P13abStundung},
    // Not answered shows neither box; the day of the sale and the reinvestment are asked only after
    // a sale.
    entlastung2016::VeraeussertZeile<ERBErben>(E16::VeraeussertJa, E16::VeraeussertNein,
                                               {E16::VeraeussertDatum, E16::ReinvestJa, E16::ReinvestNein}, {E16::VeraeussertDatum}),
    {Art::JaNein, E16::ReinvestJa, &ERBErben::m_P13abVeraeussertReinvest, E16::ReinvestNein, {E16::ReinvestDatum}, {E16::ReinvestDatum}},
    {Art::Integer, E16::StundungDauer, &ERBErben::m_P13abStundungDauer},
    {Art::Datum, E16::VeraeussertDatum, &ERBErben::m_P13abVeraeussertDatum},
    {Art::Datum, E16::ReinvestDatum, &ERBErben::m_P13abVeraeussertDatumReinvest},
};
// Joined during static initialisation, so kStundungVeraeusserung has to stay defined above:
// objects of one source file are initialised in the order of their definition, and its rows would
// otherwise be read before they exist.
const std::vector<anlage::Zeile<ERBErben>> kAntwortenS3 =
    entlastung2016::Zusammen({&entlastung2016::AbzugZeilen<QuemEntlastung2016>(), &kStundungVeraeusserung});
}  // namespace

// Index 0 holds the answers of page 2, index 1 those of page 3. The entries point at the tables
// above, which live as long as the program, so callers may keep the pointers.
const std::vector<const std::vector<anlage::Zeile<ERBErben>>*>& QuemEntlastung2016::AntwortSeiten() {
    static const std::vector<const std::vector<anlage::Zeile<ERBErben>>*> seiten = {&kAntwortenS2, &kAntwortenS3};
    return seiten;
}

// An empty field returns true and leaves `wert` untouched, so the caller's starting value stands;
// text that does not parse as a number returns false.
bool QuemEntlastung2016::LiesHoehe(CSteuerFormView& v, const ERBSNKErwerber&, double& wert) {
    const std::string text = v.GetFormItemText(E16::HoeheVorwegabschlag);
    return text.empty() || dervint::ParseZahl(text, wert);  // the page's check names the field when it is stored
}

CQuemP13A2016FormView::CQuemP13A2016FormView(const char* formFile)
    : Entlastung2016Ansicht(formFile ? formFile : "*ERB_ENTLASTUNG16_1.RRC") {
    OnCmd(E16::VeraeussertJa, [this] { OnClickVeraeussert(true); });
    OnCmd(E16::VeraeussertNein, [this] { OnClickVeraeussert(false); });
}

void CQuemP13A2016FormView::OnClickVeraeussert(bool ja) {
    auto* doc = Get2016Document();
    if (IsReadOnly() || !doc) return;
    ERBErben* h = doc->GetErbe();
    if (const auto* paar = anlage::Paar(kStundungVeraeusserung, E16::VeraeussertJa)) anlage::Klick(*this, *paar, h, ja);
    // Follows the click because it reads the boxes and not the heir's answer to the sale. `h` may
    // be null, which keeps the reinvestment date closed, and true is enough for `rw` since a
    // read-only form has already returned.
    FreigebenReinvest(h, true);
    doc->UserModified(1);
}

void CQuemP13A2016FormView::FreigebenReinvest(const ERBErben* h, bool rw) {
    // What the boxes show counts: the answer is stored with the click, or with the page.
    const bool verkauft = GetFormItemCheck(E16::VeraeussertJa) == 1;
    EnableFormItem(E16::VeraeussertDatum, rw && verkauft);
    EnableFormItem(E16::ReinvestJa, rw && verkauft);
    EnableFormItem(E16::ReinvestNein, rw && verkauft);
    // The reinvestment answer comes from the heir's record, unlike the sale, which is read from
    // its box. With the sale ticked "ja" and the reinvestment stored as "nein", the day of the
    // sale and both reinvestment boxes are open while this date stays closed.
    EnableFormItem(E16::ReinvestDatum, rw && verkauft && h && antwort::Ja<&ERBErben::m_P13abVeraeussertReinvest>(*h));
}

void CQuemP13A2016FormView::InitFormularInfo() {
    SetFormularInfo({CQuemP13A2009Document::kSeite1, CQuemP13A2009Document::kSeite2, CQuemP13A2009Document::kSeite3});
}

void CQuemP13A2016FormView::DoDataExchange(CDataExchange* pDX) {
    if (CNMDIChildWnd* frame = GetParentFrame()) frame->InvalidateChild(kP13A2016Leiste);
    if (auto* doc = Get2016Document()) {
        if (doc->m_nAktSeite == 1) ExchangeS1(pDX, doc);
        if (doc->m_nAktSeite == 2) ExchangeS2(pDX, doc);
        if (doc->m_nAktSeite == 3) ExchangeS3(pDX, doc);
    }
    // Goes straight to the shared annex view: the 2009 view's own exchange would run its rows for
    // pages 1 and 2 on top of the ones above.
    CQuemAnlageFormView::DoDataExchange(pDX);
}

// Reached from page 1 through the 2009 rows, which call this virtual method only while loading. A
// farm or a share holding goes back to the 2009 lines; only a business is shown differently here.
void CQuemP13A2016FormView::ExchangeVermoegen(CDataExchange* pDX, CQuemP13A2009Document* doc, ERBSNKErwerber* e) {
    ERBSNKBV2009* b = doc->GetERBSNKBV2009();
    if (!b) return CQuemP13A2009FormView::ExchangeVermoegen(pDX, doc, e);
    // The acquirer's part of the holding, by his quota; nothing without a denominator.
    const bool mitQuote = e && e->m_AnteilNenner != 0;
    // A quota of 1/4 in a holding of 60 % gives 1 * 60 / 4 = 15 %.
    const double prozent = mitQuote ? e->m_AnteilZaehler * b->m_BeteiligungvH / e->m_AnteilNenner : 0.0;
    if (b->IstArt(gespeichert::ArtDesUnternehmens::Kapitalgesellschaft)) {
        std::string t = b->m_Finanzamt.Str();
        if (!b->m_Steuernummer.IsEmpty()) t += std::string(", ") + b->m_Steuernummer.StrGet();
        // Without office and tax number the company name takes the office field; otherwise it has
        // its own field and the office field shows `t`.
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
    // Only loading may ask the user to take over the acquirers; saving works with a row that
    // already exists and skips these fields without one.
    if (ERBSNKErwerber* e = doc->GetErwerber(laden)) {
        // Runs ahead of the two exchanges so that the fields show the row as it stands after this
        // call. It is left out when saving, where the row takes what the form holds.
        if (laden) entlastung2016::AusBewertung(*e, doc->GetERBSNKBV2009());
        TauscheVerwaltung(pDX, *e, doc->GetAnteilwert());
        TauscheVorwegabschlag(pDX, *e);
    }
    if (ERBErben* h = doc->GetErbe()) anlage::Tausche(pDX, *this, kAntwortenS2, *h);
    // The mark is stored in the business and not in the heir, so a change made while one heir is
    // shown holds for the others of the same business too.
    if (ERBSNKBV2009* b = doc->GetERBSNKBV2009()) _TDX_Mark(pDX, E16::Sockelbetrag, b->m_P13abSockelbetrag, 1, GetFormData(), this);
}

void CQuemP13A2016FormView::ExchangeS3(CDataExchange* pDX, CQuemP13A2016Document* doc) {
    const bool laden = !pDX->m_bSaveAndValidate;
    // Called for its effect, not its result: it looks up the heir at the current step, whom
    // GetErbe then returns.
    doc->GetErwerber(laden);
    // The sale's date and reinvestment follow its "ja", the reinvestment's date follows its own.
    if (ERBErben* h = doc->GetErbe())
        anlage::TauscheMitFolgen(pDX, *this, kAntwortenS3, *h,
                                 {{E16::Abzugsbetrag, {E16::AbzugsbetragDatum}},
                                  {E16::VeraeussertJa, {E16::VeraeussertDatum, E16::ReinvestJa, E16::ReinvestDatum}},
                                  {E16::ReinvestJa, {E16::ReinvestDatum}}});
    if (ERBSNKBV2009* b = doc->GetERBSNKBV2009()) {
        _TDX_Anzahl(pDX, E16::Beschaeftigte, b->m_AnzahlBeschaeftigte, GetFormData(), this);
        _TDX_Betrag(pDX, E16::Ausgangslohnsumme, b->m_PersGLohnsummen, GetFormData(), this);
    }
    // Farm and business use the same two fields, each with its own members. The item is one or the
    // other, so one block runs; for a share holding neither does.
    if (ERBSNKBBW202009* f = doc->GetERBSNKBBW202009()) {
        _TDX_Anzahl(pDX, E16::Beschaeftigte, f->m_P13abAnzahlBeschaeftigte, GetFormData(), this);
        _TDX_Betrag(pDX, E16::Ausgangslohnsumme, f->m_P13abAusgangslohnsumme, GetFormData(), this);
    }
}

void CQuemP13A2016FormView::EnableFormItemErwerber() {
    // The 2009 view goes first, using its page 1 rows on page 3 as well, so that the settings
    // below have the last word on fields both of them touch.
    CQuemP13A2009FormView::EnableFormItemErwerber();
    auto* doc = Get2016Document();
    if (!doc) return;
    const bool rw = !IsReadOnly();
    ERBErben* h = doc->GetErbe();
    if (doc->m_nAktSeite == 2) {
        if (h) anlage::FreigebenMarken(*this, kAntwortenS2, *h, rw);
        // Passes false because enabling fields must not open the question about taking over
        // acquirers.
        FreigebenVorwegabschlag(doc->GetErwerber(false), doc->GetERBSNKBV2009());
        FreigebenVerwaltung(doc->GetERBSNKBV2009());
    }
    if (doc->m_nAktSeite == 3 && h) {
        anlage::FreigebenMarken(*this, kAntwortenS3, *h, rw);
        anlage::Freigeben(*this, entlastung2016::AbzugZeilen<QuemEntlastung2016>(), *h, rw);
        // Comes after the general pass over the page's rows, so that the sale's dependent fields
        // end up following the box shown.
        FreigebenReinvest(h, rw);
        // The duration can be entered only once the heir's stored answer to the deferral is yes,
        // and never on a read-only form.
        EnableFormItem(E16::StundungDauer, rw && antwort::Ja<&ERBErben::m_P13abStundung>(*h));
    }
}
