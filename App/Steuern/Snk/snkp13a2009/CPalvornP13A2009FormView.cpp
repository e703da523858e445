// The gift's 2009 relief annex view: the asset lines, the share value, the administrative-asset
// quota, the debts and the recipient's answers with the tax office of the deduction amount.
#include "CPalvornP13A2009FormView.h"

#include <cmath>

#include "ERBSNKAktie.h"
#include "ERBSNKBBW1.h"
#include "ERBSNKBBW202009.h"
#include "ERBSNKBV2009.h"
#include "ERBSNKErwerber.h"
#include "ERBVermoegensgegenstand.h"
#include "MandantenSchenkung.h"
#include "PalvornFormIds.h"
#include "SchenkMainApp.h"
#include "SchenkPerson.h"
#include "SchenkStErklAlternative.h"
#include "dervint/TDX.h"
#include "dolmar/Dolmar.h"
#include "dolmar/Finanzamt.h"
#include "xelortool/FAmtAuswahl.h"

namespace {
namespace F = FormIds::SNKENTLASTUNG_1;
constexpr int kLeiste = 10031;
constexpr int kSteuernummerKapG = 10175, kPrompt2 = 10092;
constexpr int kBVFinanzamt12 = 23218, kBVSteuernummer12 = 23219;

// a × b / c, or 0 when c is 0: a figure resting on a 0 where it divides is never infinite.
double Anteilig(double a, double b, double c) { return c != 0 ? a * b / c : 0.0; }
}  // namespace

CPalvornP13A2009FormView::CPalvornP13A2009FormView(const char* formFile) : CPalvornFormView(formFile ? formFile : "*SNKENTLASTUNG_1.RRC") {
    OnCmd(F::AbzugsbetragJa, [this] { OnClickAbzugsbetragJa(); });
    OnCmd(F::AbzugsbetragNein, [this] { OnClickAbzugsbetragNein(); });
    OnCmd(F::VeraeussertJa, [this] { OnClickVeraeussertJa(); });
    OnCmd(F::VeraeussertNein, [this] { OnClickVeraeussertNein(); });
    OnCmd(F::AbzugsbetragFinanzamtWahl, [this] { OnClickAbzugsbetragFinanzamt(); });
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

void CPalvornP13A2009FormView::OnEditChange(int id) {
    if (IsReadOnly()) return;
    if (auto* doc = GetP13Document()) doc->UserModified(1);
    if (id == F::AbzugsbetragFinanzamt) m_bFAGeaendert = true;
}

void CPalvornP13A2009FormView::OnFeldVerlassen(int id) {
    if (id == F::Verwaltungsvermoegen || id == F::VerwaltungsvermoegenEnthalten) UpdateQuoteVerwVerm();
    if (id == F::AbzugsbetragFinanzamt) OnKFAbzugsbetragFinanzamt();
}

void CPalvornP13A2009FormView::DoDataExchange(CDataExchange* pDX) {
    if (CNMDIChildWnd* frame = GetParentFrame()) frame->InvalidateChild(kLeiste);
    if (auto* doc = GetP13Document(); doc && doc->m_nAktSeite == 1) ExchangeS1(pDX, doc);
    CPalvornFormView::DoDataExchange(pDX);
}

void CPalvornP13A2009FormView::Zeige(CDataExchange* pDX, int id, const std::string& text) {
    if (pDX->m_bSaveAndValidate || !FindItem(id)) return;
    SetFormItemText(id, text);
}

void CPalvornP13A2009FormView::ZeigeWert(CDataExchange* pDX, int id, double wert) {
    if (pDX->m_bSaveAndValidate || !FindItem(id)) return;
    _TDX_Betrag(pDX, id, wert, GetFormData(), this);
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
    if (SchenkStErklAlternative* alt = doc->GetSchenkStErklAlternative()) {
        _TDX_Text(pDX, F::Finanzamt, alt->m_Finanzamt, GetFormData(), this);
        _TDX_Text(pDX, F::Aktenzeichen, alt->m_Aktenzeichen, GetFormData(), this);
        _TDX_Datum(pDX, F::SchenkungsDatum, alt->m_SchenkungsDatum, GetFormData(), this);
    }
    if (MandantenSchenkung* s = doc->GetMandantenSchenkung(); s && laden)
        Zeige(pDX, F::Name, s->m_BeschenkterName.Str() + (s->m_BeschenkterVorname.IsEmpty() ? "" : ", " + s->m_BeschenkterVorname.Str()));
    ERBSNKErwerber* e = doc->GetERBSNKErwerber();
    if (e) {
        _TDX_Betrag(pDX, F::SchuldenLaFo, e->m_P13aSchuldenBBW20, GetFormData(), this);
        _TDX_Betrag(pDX, F::SchuldenBV, e->m_P13aSchuldenBV2009, GetFormData(), this);
        _TDX_Betrag(pDX, F::SchuldenKapG, e->m_P13aKapSchulden, GetFormData(), this);
    }
    if (SchenkPerson* p = doc->GetBeschenkter()) {
        _TDX_Mark(pDX, F::Optionsverschonung, p->m_P13abOptionsverschonung, static_cast<unsigned short>(1), GetFormData(), this);
        Paar(pDX, F::AbzugsbetragJa, F::AbzugsbetragNein, p->m_P13abAbzugsbetrag);
        Paar(pDX, F::VeraeussertJa, F::VeraeussertNein, p->m_P13abVeraeussert);
        _TDX_Text(pDX, F::AbzugsbetragFinanzamt, p->m_P13abAbzugsbetragFinanzamt, GetFormData(), this);
        _TDX_Text(pDX, F::AbzugsbetragSteuernummer, p->m_P13abAbzugsbetragSteuernummer, GetFormData(), this);
        _TDX_Datum(pDX, F::AbzugsbetragDatum, p->m_P13abAbzugsbetragDatum, GetFormData(), this);
        _TDX_Datum(pDX, F::VeraeussertDatum, p->m_P13abVeraeussertDatum, GetFormData(), this);
        _TDX_Prozent(pDX, F::VeraeussertAnteil, p->m_P13abVeraeussertProzent, GetFormData(), this);
    }
    const double s = doc->GetAnteilwert();
    double a = 0, quotenNenner = s;
    bool quoteAusStatement = false;
    if (ERBSNKBBW202009* f = doc->GetERBSNKBBW202009()) {
        if (laden) {
            Zeige(pDX, F::LaFo, f->m_Ort.Str() + ", " + f->m_Strasse.Str() + " " + f->m_Hausnummer.Str() + " - ");
            Zeige(pDX, F::LaFoFinanzamt, f->m_objERBSNKBBW1.m_Wohnsitzfinanzamt.Str());
            Zeige(pDX, F::LaFoSteuernummer, f->m_objERBSNKBBW1.m_Steuernummer.Str());
            ZeigeWert(pDX, F::LaFoAnteilwert, s);
        }
        _TDX_Betrag(pDX, F::Beschaeftigte, f->m_P13abAnzahlBeschaeftigte, GetFormData(), this);
        _TDX_Betrag(pDX, F::Ausgangslohnsumme, f->m_P13abAusgangslohnsumme, GetFormData(), this);
        _TDX_Betrag(pDX, F::Verwaltungsvermoegen, f->m_P13abGemeinerWertEinzelwirtschaftsgueter, GetFormData(), this);
        _TDX_Betrag(pDX, F::VerwaltungsvermoegenEnthalten, f->m_P13abGemeinerWertEinzelwirtschaftsgueterEnthaltene, GetFormData(), this);
        a = f->m_P13abGemeinerWertEinzelwirtschaftsgueter;
    } else if (ERBSNKBV2009* b = doc->GetERBSNKBV2009()) {
        const ERBSNKBBW1& h = b->m_objERBSNKBBW1;
        if (laden) {
            std::string text = b->m_Firmenname.Str();
            if (b->m_ArtDesUnternehmens == 4) {
                // A corporation: the acquirer's participation through the holder's and the
                // determination's shares.
                double p = e ? e->m_AnteilProzent : 0;
                p = b->m_InhaberNenner > 0 ? Anteilig(p, b->m_InhaberZaehler, b->m_InhaberNenner) : p * b->m_InhaberBeteiligungvH / 100;
                p = h.m_Nenner != 0 ? Anteilig(p, static_cast<double>(h.m_Zaehler), static_cast<double>(h.m_Nenner))
                                    : p * h.m_AnteilProzent / 100;
                Zeige(pDX, F::KapGName, text);
                Zeige(pDX, F::KapGFinanzamt, b->m_Finanzamt.Str());
                Zeige(pDX, F::KapGSteuernummer, b->m_Steuernummer.Str());
                ZeigeProzent(pDX, F::KapGProzent, p);
                ZeigeWert(pDX, F::KapGAnteilwert, s);
            } else {
                if (!doc->Version2012()) {
                    if (!b->m_Finanzamt.IsEmpty()) text += ", " + b->m_Finanzamt.Str();
                    if (!b->m_Steuernummer.IsEmpty()) text += ", " + b->m_Steuernummer.Str();
                } else {
                    Zeige(pDX, kBVFinanzamt12, b->m_Finanzamt.Str());
                    Zeige(pDX, kBVSteuernummer12, b->m_Steuernummer.Str());
                }
                Zeige(pDX, F::Firmenname, text);
                ZeigeWert(pDX, F::BVAnteilwert, s);
                // The partner's share of a partnership; a denominator of 0 shows nothing.
                if (b->m_PersGNenner != 0)
                    ZeigeProzent(pDX, F::BVProzent, b->m_PersGZaehler * 100.0 / b->m_PersGNenner);
                else
                    Zeige(pDX, F::BVProzent, "");
            }
        }
        double r = 1.0;
        if (auto item = b->m_odERBVermoegensgegenstand.Fetch(); item && item->m_Wert != 0) r = s / item->m_Wert;
        b->BerechnenOhneWeitergabe();
        a = b->m_SummeVerwvermGesamt;
        double y = b->m_SummeJungesVerwverm;
        if (b->m_ArtDesUnternehmens == 1) {
            auto skaliere = [&](double f) {
                a *= f;
                y *= f;
            };
            if (!doc->Version2012())
                skaliere(b->m_InhaberNenner > 0 ? static_cast<double>(b->m_InhaberZaehler) / b->m_InhaberNenner
                                                : b->m_InhaberBeteiligungvH / 100);
            skaliere(h.m_Nenner != 0 ? static_cast<double>(h.m_Zaehler) / static_cast<double>(h.m_Nenner) : h.m_AnteilProzent / 100);
            skaliere(r);
        } else if (b->m_ArtDesUnternehmens != 2 && b->m_objERBSNKBasiswert.m_bBasiswertregelung == 0) {
            quotenNenner = b->m_AnzusGemeinerWert;
        }
        ZeigeWert(pDX, F::Verwaltungsvermoegen, a);
        ZeigeWert(pDX, F::VerwaltungsvermoegenEnthalten, y);
        ZeigeWert(pDX, F::Beschaeftigte, b->m_SummeAnzahlBeschaeftigte);
        _TDX_Betrag(pDX, F::Ausgangslohnsumme, b->m_Ausgangslohnsumme, GetFormData(), this);
        if (doc->Version2012()) {
            b->BerechnenQuoteVerwverm();
            quoteAusStatement = true;
            if (laden) SetResultItem(F::QuoteVerwaltungsvermoegen, std::isfinite(b->m_QuoteVerwverm) ? b->m_QuoteVerwverm * 100 : 0.0);
        }
    } else if (ERBSNKAktie* k = doc->GetERBSNKAktie(); k && laden) {
        Zeige(pDX, F::KapGName, k->m_Name.Str());
        ZeigeProzent(pDX, F::KapGProzent, k->m_Anteil);
        ZeigeWert(pDX, F::KapGAnteilwert, s);
    }
    if (!quoteAusStatement && laden) SetResultItem(F::QuoteVerwaltungsvermoegen, Anteilig(a, 100, quotenNenner));
}

void CPalvornP13A2009FormView::OnInitialPageUpdate() {
    auto* doc = GetP13Document();
    if (!doc || doc->m_nAktSeite != 1) return;
    const bool rw = !IsReadOnly();
    const bool farm = doc->GetERBSNKBBW202009() != nullptr;
    ERBSNKBV2009* b = doc->GetERBSNKBV2009();
    for (int id : {F::SchuldenLaFo, F::LaFoAnteilwert, F::Verwaltungsvermoegen, F::VerwaltungsvermoegenEnthalten, F::Ausgangslohnsumme})
        EnableFormItem(id, rw && farm);
    if (b) EnableFormItem(F::Ausgangslohnsumme, rw);
    EnableFormItem(F::SchuldenBV, rw && b && b->m_ArtDesUnternehmens != 4);
    EnableFormItem(F::SchuldenKapG, rw && ((b && b->m_ArtDesUnternehmens == 4) || (!b && doc->GetERBSNKAktie())));
    if (SchenkPerson* p = doc->GetBeschenkter()) {
        EnableFormItem(F::AbzugsbetragJa, rw && p->m_P13abAbzugsbetrag == 0);
        for (int id : {F::AbzugsbetragNein, F::AbzugsbetragFinanzamt, F::AbzugsbetragDatum, F::AbzugsbetragSteuernummer,
                       F::AbzugsbetragFinanzamtWahl})
            EnableFormItem(id, rw && p->m_P13abAbzugsbetrag != 0);
        EnableFormItem(F::VeraeussertJa, rw && p->m_P13abVeraeussert == 0);
        for (int id : {F::VeraeussertNein, F::VeraeussertDatum, F::VeraeussertAnteil}) EnableFormItem(id, rw && p->m_P13abVeraeussert != 0);
    }
}

void CPalvornP13A2009FormView::OnClickAbzugsbetragJa() {
    auto* doc = GetP13Document();
    if (IsReadOnly() || !doc) return;
    const bool ja = ToggleJaNein(F::AbzugsbetragJa, F::AbzugsbetragNein);
    if (SchenkPerson* p = doc->GetBeschenkter()) p->m_P13abAbzugsbetrag = CheckState(ja, 1);
    EnableFormItem(F::AbzugsbetragJa, 0);
    for (int id :
         {F::AbzugsbetragNein, F::AbzugsbetragFinanzamt, F::AbzugsbetragDatum, F::AbzugsbetragSteuernummer, F::AbzugsbetragFinanzamtWahl})
        EnableFormItem(id, 1);
    doc->UserModified(1);
}

void CPalvornP13A2009FormView::OnClickAbzugsbetragNein() {
    auto* doc = GetP13Document();
    if (IsReadOnly() || !doc) return;
    const bool nein = ToggleJaNein(F::AbzugsbetragNein, F::AbzugsbetragJa);
    if (SchenkPerson* p = doc->GetBeschenkter()) p->m_P13abAbzugsbetrag = CheckState(nein, 16);
    EnableFormItem(F::AbzugsbetragJa, 1);
    for (int id :
         {F::AbzugsbetragNein, F::AbzugsbetragFinanzamt, F::AbzugsbetragDatum, F::AbzugsbetragSteuernummer, F::AbzugsbetragFinanzamtWahl})
        EnableFormItem(id, 0);
    for (int id : {F::AbzugsbetragFinanzamt, F::AbzugsbetragDatum, F::AbzugsbetragSteuernummer}) SetFormItemText(id, "");
    doc->UserModified(1);
}

void CPalvornP13A2009FormView::OnClickVeraeussertJa() {
    auto* doc = GetP13Document();
    if (IsReadOnly() || !doc) return;
    const bool ja = ToggleJaNein(F::VeraeussertJa, F::VeraeussertNein);
    if (SchenkPerson* p = doc->GetBeschenkter()) p->m_P13abVeraeussert = CheckState(ja, 1);
    EnableFormItem(F::VeraeussertJa, 0);
    for (int id : {F::VeraeussertNein, F::VeraeussertDatum, F::VeraeussertAnteil}) EnableFormItem(id, 1);
    doc->UserModified(1);
}

void CPalvornP13A2009FormView::OnClickVeraeussertNein() {
    auto* doc = GetP13Document();
    if (IsReadOnly() || !doc) return;
    const bool nein = ToggleJaNein(F::VeraeussertNein, F::VeraeussertJa);
    if (SchenkPerson* p = doc->GetBeschenkter()) p->m_P13abVeraeussert = CheckState(nein, 16);
    EnableFormItem(F::VeraeussertJa, 1);
    for (int id : {F::VeraeussertNein, F::VeraeussertDatum, F::VeraeussertAnteil}) EnableFormItem(id, 0);
    for (int id : {F::VeraeussertDatum, F::VeraeussertAnteil}) SetFormItemText(id, "");
    doc->UserModified(1);
}

void CPalvornP13A2009FormView::UpdateQuoteVerwVerm() {
    auto* doc = GetP13Document();
    if (!doc || !doc->GetERBSNKBBW202009()) return;
    double wert = 0;
    CDataExchange nehmen(this, TRUE);
    _TDX_Betrag(&nehmen, F::Verwaltungsvermoegen, wert, GetFormData(), this);
    nehmen.Commit();
    SetResultItem(F::QuoteVerwaltungsvermoegen, Anteilig(wert, 100, doc->GetAnteilwert()));
}

void CPalvornP13A2009FormView::SetAbzugsbetragFA(Finanzamt* fa) {
    auto* doc = GetP13Document();
    if (!doc || !fa) return;
    PtString name1, name2;
    fa->getNamen(name1, name2);
    if (SchenkPerson* p = doc->GetBeschenkter()) {
        p->m_P13abAbzugsbetragFinanzamtID = fa->getFinanzamtsNummer();
        p->m_P13abAbzugsbetragFinanzamt = name1;
    }
    m_strSteuerNrFormat = fa->GetSteuerNrFormat().IsEmpty() ? "999 999 999 999" : fa->GetSteuerNrFormat().Str();
    SetFormItemMask(F::AbzugsbetragSteuernummer, m_strSteuerNrFormat);
    SetFormItemText(F::AbzugsbetragFinanzamt, name1.Str());
    m_bFAGeaendert = false;
    doc->UserModified(1);
}

void CPalvornP13A2009FormView::OnClickAbzugsbetragFinanzamt() {
    auto* doc = GetP13Document();
    const std::string vorgabe = m_FAVorgabe;
    m_FAVorgabe.clear();
    if (!doc || !doc->GetSchenkStErklAlternative() || IsReadOnly()) return;
    Finanzamt* fa = nullptr;
    if (StarteFAmtAuswahl(this, GetDolmarTools()->GetStammbase(), fa, vorgabe) != kFAmtGewaehlt || !fa) return;
    SetAbzugsbetragFA(fa);
    fa->Release(-1, -1);
}

void CPalvornP13A2009FormView::OnKFAbzugsbetragFinanzamt() {
    if (!m_bFAGeaendert || IsReadOnly()) return;
    m_bFAGeaendert = false;
    auto* doc = GetP13Document();
    if (!doc) return;
    const std::string text = GetFormItemText(F::AbzugsbetragFinanzamt);
    Finanzamt* fa = nullptr;
    const long treffer = IsNumeric(PtString(text)) ? FindFANumber(fa, PtString(text)) : FindFABezeichnung(fa, PtString(text));
    if (treffer == 1 && fa) {
        SetAbzugsbetragFA(fa);
    } else {
        // None or several: the office kept so far comes back (only when something was typed),
        // and the list opens with the text as its search.
        if (SchenkPerson* p = doc->GetBeschenkter(); p && !text.empty())
            SetFormItemText(F::AbzugsbetragFinanzamt, p->m_P13abAbzugsbetragFinanzamt.Str());
        m_FAVorgabe = text;
        OnCommand(F::AbzugsbetragFinanzamtWahl);
    }
    if (fa) fa->Release(-1, -1);
}
