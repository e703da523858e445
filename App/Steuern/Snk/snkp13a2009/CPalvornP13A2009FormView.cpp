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
#include "Entlastung2009Seiten.h"
#include "MandantenSchenkung.h"
#include "PalvornCalcBetrieb.h"
#include "PalvornEntlastungPerson.h"
#include "PalvornFormIds.h"
#include "SchenkMainApp.h"
#include "SchenkPerson.h"
#include "SchenkStErklAlternative.h"
#include "dervint/Bindung.h"
#include "dervint/TDX.h"

namespace {
namespace E9 = FormIds::SNKENTLASTUNG_1;
constexpr int kP13A2009Leiste = 10031;
constexpr int kSteuernummerKapG = 10175, kPrompt2 = 10092;
constexpr int kBVFinanzamt12 = 23218, kBVSteuernummer12 = 23219;
using PalvornKontext09 = entlastung2009::Kontext<PalvornEntlastung2009>;

// The business's administrative assets (`a`) and the young part of them (`y`) as the
// computation takes them, by the relief rules of the gift date; of a sole proprietorship the
// acquirer's part of them. `quotenNenner`: what their quota divides by, the share value or, for a
// business neither a sole proprietorship nor a partnership and without the base value rule, the
// business's own value.
struct PalvornVerwaltung {
    double a, y, quotenNenner;
};
PalvornVerwaltung PalvornVerwaltungDesErwerbers(CPalvornP13A2009Document& doc, ERBSNKBV2009& b) {
    const double s = doc.GetAnteilwert();
    const ERBSNKBBW1& h = b.m_objERBSNKBBW1;
    double r = 1.0;
    if (auto item = b.m_odERBVermoegensgegenstand.Fetch(); item && item->m_Wert != 0) r = s / item->m_Wert;
    if (const SchenkStErklAlternative* alt = doc.GetSchenkStErklAlternative())
        b.SetzeRegeln(palvorncalc::VerwaltungsregelnDerSchenkung(*alt));
    b.BerechnenOhneWeitergabe();
    PalvornVerwaltung w{b.m_SummeVerwvermGesamt, b.m_SummeJungesVerwverm, s};
    if (b.IstArt(gespeichert::ArtDesUnternehmens::Gewerbebetrieb)) {
        auto skaliere = [&](double f) {
            w.a *= f;
            w.y *= f;
        };
        if (!doc.Version2012())
            skaliere(b.m_InhaberNenner > 0 ? static_cast<double>(b.m_InhaberZaehler) / b.m_InhaberNenner : b.m_InhaberBeteiligungvH / 100);
        skaliere(h.m_Nenner != 0 ? static_cast<double>(h.m_Zaehler) / static_cast<double>(h.m_Nenner) : h.m_AnteilProzent / 100);
        skaliere(r);
    } else if (!b.IstArt(gespeichert::ArtDesUnternehmens::Personengesellschaft) &&
               !antwort::Ja<&ERBSNKBasiswert::m_bBasiswertregelung>(b.m_objERBSNKBasiswert)) {
        w.quotenNenner = b.m_AnzusGemeinerWert;
    }
    return w;
}

// The business's figures of administrative assets and payroll (the initial payroll both ways)
// and their quota: of the 2012 layout the business's own, else the figure over its denominator.
void PalvornBetriebZahlen(CDataExchange* pDX, CPalvornP13A2009FormView& v, PalvornKontext09& k) {
    ERBSNKBV2009* b = k.doc.GetERBSNKBV2009();
    if (!b) return;
    CPalvornP13A2009Document& doc = k.doc;
    const auto [a, y, quotenNenner] = PalvornVerwaltungDesErwerbers(doc, *b);
    const bool laden = !pDX->m_bSaveAndValidate;
    using entlastung2009::Zeigt;
    if (laden) {
        entlastung2009::ZeigeWert(pDX, v, E9::Verwaltungsvermoegen, Zeigt::Betrag, a);
        entlastung2009::ZeigeWert(pDX, v, E9::VerwaltungsvermoegenEnthalten, Zeigt::Betrag, y);
        entlastung2009::ZeigeWert(pDX, v, E9::Beschaeftigte, Zeigt::Anzahl, b->m_SummeAnzahlBeschaeftigte);
    }
    _TDX_Betrag(pDX, E9::Ausgangslohnsumme, b->m_Ausgangslohnsumme, v.GetFormData(), &v);
    if (!doc.Version2012()) {
        if (laden) v.SetResultItem(E9::QuoteVerwaltungsvermoegen, entlastung2009::Anteilig(a, 100, quotenNenner));
        return;
    }
    b->BerechnenQuoteVerwverm();
    if (laden) v.SetResultItem(E9::QuoteVerwaltungsvermoegen, std::isfinite(b->m_QuoteVerwverm) ? b->m_QuoteVerwverm * 100 : 0.0);
}

// The name of a business, in the older layout with its office and tax number behind it.
std::string PalvornFirmentext(CPalvornP13A2009Document& doc, const ERBSNKBV2009& b) {
    std::string text = b.m_Firmenname.Str();
    if (doc.Version2012()) return text;
    if (!b.m_Finanzamt.IsEmpty()) text += ", " + b.m_Finanzamt.Str();
    if (!b.m_Steuernummer.IsEmpty()) text += ", " + b.m_Steuernummer.Str();
    return text;
}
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
    if (auto* doc = GetP13Document(); doc && doc->m_nAktSeite == 1) entlastung2009::TauscheSeite(pDX, *this, *doc, Seite1());
    CPalvornFormView::DoDataExchange(pDX);
}

// Page 1: the head, the recipient, the acquirer's debts, the recipient's answers and the record
// with the share value, the figures of administrative assets and payroll and their quota. A
// share holding has no administrative assets: its quota is 0.
const CPalvornP13A2009FormView::Seite& CPalvornP13A2009FormView::Seite1() {
    using T = PalvornEntlastung2009;
    using V = CPalvornP13A2009FormView;
    using namespace entlastung2009;
    using L = Anzeige<T, ERBSNKBBW202009>;
    using B = Anzeige<T, ERBSNKBV2009>;
    using A = Anzeige<T, ERBSNKAktie>;
    auto schenkung = [](PalvornKontext09& k) { return k.doc.GetMandantenSchenkung(); };
    static const Seite seite = {
        OhnePrompt<V, T>({kPrompt2, kSteuernummerKapG}),
        Kopf<V, T>(),
        Zeigen<V, T>(+schenkung, {Anzeige<T, MandantenSchenkung>{E9::Name, Zeigt::Text,
                                                                 [](PalvornKontext09&, MandantenSchenkung& g) -> Anzeigewert {
                                                                     return g.m_BeschenkterName.Str() +
                                                                            (g.m_BeschenkterVorname.IsEmpty() ? "" : ", " + g.m_BeschenkterVorname.Str());
                                                                 }}}),
        Suche<V, T>(),
        Schulden<V, T>(),
        SchuldenFrei<V, T>(),
        Angaben<V, T>(),
        Zeigen<V, T>(&Hof<T>,
                     {L{E9::LaFo, Zeigt::Text,
                        [](PalvornKontext09&, ERBSNKBBW202009& f) -> Anzeigewert {
                            return f.m_Ort.Str() + ", " + f.m_Strasse.Str() + " " + f.m_Hausnummer.Str() + " - ";
                        }},
                      L{E9::LaFoFinanzamt, Zeigt::Text,
                        [](PalvornKontext09&, ERBSNKBBW202009& f) -> Anzeigewert { return f.m_objERBSNKBBW1.m_Wohnsitzfinanzamt.Str(); }},
                      L{E9::LaFoSteuernummer, Zeigt::Text,
                        [](PalvornKontext09&, ERBSNKBBW202009& f) -> Anzeigewert { return f.m_objERBSNKBBW1.m_Steuernummer.Str(); }},
                      L::Anteilwert(E9::LaFoAnteilwert)}),
        LaFo<V, T>(),
        // The farm's figures can be entered; of a business only the initial payroll.
        {{},
         [](V& v, PalvornKontext09& k, bool rw) {
             const bool farm = Hof(k) != nullptr;
             for (int id : {E9::LaFoAnteilwert, E9::Verwaltungsvermoegen, E9::VerwaltungsvermoegenEnthalten, E9::Ausgangslohnsumme})
                 v.EnableFormItem(id, rw && farm);
             if (Betrieb(k)) v.EnableFormItem(E9::Ausgangslohnsumme, rw);
         }},
        // A corporation: the acquirer's participation through the holder's and the
        // determination's shares.
        Zeigen<V, T>(&KapG<T>, {B::Text(E9::KapGName, &ERBSNKBV2009::m_Firmenname),
                                B::Text(E9::KapGFinanzamt, &ERBSNKBV2009::m_Finanzamt),
                                B::Text(E9::KapGSteuernummer, &ERBSNKBV2009::m_Steuernummer),
                                B{E9::KapGProzent, Zeigt::Zahl,
                                  [](PalvornKontext09& k, ERBSNKBV2009& b) -> Anzeigewert {
                                      return KapGProzent(b, k.erwerber ? k.erwerber->m_AnteilProzent : 0);
                                  }},
                                B::Anteilwert(E9::KapGAnteilwert)}),
        // Any other business; the partner's share of a partnership, nothing for a denominator of 0.
        Zeigen<V, T>(&OhneKapG<T>,
                     {B{kBVFinanzamt12, Zeigt::Text,
                        [](PalvornKontext09& k, ERBSNKBV2009& b) -> Anzeigewert {
                            if (!k.doc.Version2012()) return std::nullopt;
                            return b.m_Finanzamt.Str();
                        }},
                      B{kBVSteuernummer12, Zeigt::Text,
                        [](PalvornKontext09& k, ERBSNKBV2009& b) -> Anzeigewert {
                            if (!k.doc.Version2012()) return std::nullopt;
                            return b.m_Steuernummer.Str();
                        }},
                      B{E9::Firmenname, Zeigt::Text, [](PalvornKontext09& k, ERBSNKBV2009& b) -> Anzeigewert { return PalvornFirmentext(k.doc, b); }},
                      B::Anteilwert(E9::BVAnteilwert),
                      B{E9::BVProzent, Zeigt::Zahl,
                        [](PalvornKontext09&, ERBSNKBV2009& b) -> Anzeigewert {
                            if (b.m_PersGNenner == 0) return std::string();
                            return b.m_PersGZaehler * 100.0 / b.m_PersGNenner;
                        }}}),
        {PalvornBetriebZahlen},
        Zeigen<V, T>(&Aktie<T>, {A::Text(E9::KapGName, &ERBSNKAktie::m_Name),
                                 A{E9::KapGProzent, Zeigt::Zahl, [](PalvornKontext09&, ERBSNKAktie& a) -> Anzeigewert { return a.m_Anteil; }},
                                 A::Anteilwert(E9::KapGAnteilwert)}),
        // The quota of a farm over the share value; without administrative assets (a share
        // holding, nothing bound) 0. A business shows its own.
        Zeigen<V, T>(&DasDokument<T>, {Anzeige<T, CPalvornP13A2009Document>{
                                          E9::QuoteVerwaltungsvermoegen, Zeigt::Zahl, [](PalvornKontext09& k, CPalvornP13A2009Document& d) -> Anzeigewert {
                                              if (d.GetERBSNKBV2009()) return std::nullopt;
                                              const ERBSNKBBW202009* f = Hof(k);
                                              return f ? Anteilig(f->m_P13abGemeinerWertEinzelwirtschaftsgueter, 100, d.GetAnteilwert()) : 0.0;
                                          }}}),
    };
    return seite;
}

void CPalvornP13A2009FormView::Zeige(CDataExchange* pDX, int id, const std::string& text) {
    if (pDX->m_bSaveAndValidate || !FindItem(id)) return;
    SetFormItemText(id, text);
}

void CPalvornP13A2009FormView::ZeigeProzent(CDataExchange* pDX, int id, double wert) {
    if (pDX->m_bSaveAndValidate || !FindItem(id)) return;
    SetResultItem(id, wert);
}

void CPalvornP13A2009FormView::Paar(CDataExchange* pDX, int ja, int nein, benvar::JaNein::Paar16& antwort) {
    Bindung::TauscheJaNein(pDX, *this, ja, nein, antwort, CTJaNein::Eindeutig);
}

void CPalvornP13A2009FormView::OnInitialPageUpdate() {
    if (auto* doc = GetP13Document(); doc && doc->m_nAktSeite == 1) entlastung2009::FreigebenSeite(*this, *doc, Seite1(), !IsReadOnly());
}
