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
#include "Entlastung2009Seiten.h"
#include "QuemErwerberAuswahlDialog.h"
#include "QuemFormIds.h"
#include "dervint/Format.h"
#include "law/Rechtsperiode.h"

namespace {
namespace E12 = FormIds::ERB_ENTLASTUNG12_1;
constexpr int kP13A2009Leiste = 10031;
using QuemKontext09 = entlastung2009::Kontext<QuemEntlastung2009>;
using entlastung2009::Anteilig;

// The debts follow the kind of business when the page loads: a corporation's (kind 4) are the
// share's, any other's the business's.
void QuemSchuldenNachArt(CDataExchange*, CQuemP13A2009FormView&, QuemKontext09& k) {
    ERBSNKErwerber* e = k.erwerber;
    const ERBSNKBV2009* b = k.doc.GetERBSNKBV2009();
    if (!k.laden || !e || !b) return;
    const bool kapG = entlastung2009::IstKapitalgesellschaft(*b);
    if (e->m_P13aSchuldenBV2009 == 0 && e->m_P13aKapSchulden != 0 && !kapG) {
        e->m_P13aSchuldenBV2009 = e->m_P13aKapSchulden;
        e->m_P13aKapSchulden = 0;
    } else if (e->m_P13aKapSchulden == 0 && e->m_P13aSchuldenBV2009 != 0 && kapG) {
        e->m_P13aKapSchulden = e->m_P13aSchuldenBV2009;
        e->m_P13aSchuldenBV2009 = 0;
    }
}

// The business's figures when the page loads, as the computation takes them: by the relief
// rules of the date of death (an empty date reads as the newest law there too).
void QuemBetriebZahlen(CDataExchange* pDX, CQuemP13A2009FormView& v, QuemKontext09& k) {
    ERBSNKBV2009* b = k.doc.GetERBSNKBV2009();
    if (!b || !k.laden) return;
    if (ERBStErklAlternative* alt = k.doc.GetERBStErklAlternative())
        b->SetzeRegeln(ERBSNKBV2009::RegelnIn(law::PeriodeAm(alt->m_Besteuerungszeitpunkt, law::LeeresDatum::NeuesRecht)));
    b->BerechnenOhneWeitergabe();
    using entlastung2009::Zeigt;
    entlastung2009::ZeigeWert(pDX, v, E12::Beschaeftigte, Zeigt::Anzahl, b->m_SummeAnzahlBeschaeftigte);
    entlastung2009::ZeigeWert(pDX, v, E12::Ausgangslohnsumme, Zeigt::Betrag, b->m_Ausgangslohnsumme);
    entlastung2009::ZeigeWert(pDX, v, E12::Verwaltungsvermoegen, Zeigt::Betrag, b->m_SummeVerwvermGesamt);
    entlastung2009::ZeigeWert(pDX, v, E12::VerwaltungsvermoegenEnthalten, Zeigt::Betrag, b->m_SummeJungesVerwverm);
    const double quote = b->m_QuoteVerwverm * 100;
    v.SetResultItem(E12::QuoteVerwaltungsvermoegen, std::isfinite(quote) ? quote : 0.0);
}

// The tax office of a corporation with its tax number; empty without either.
std::string QuemKapGAmt(const ERBSNKBV2009& b) {
    std::string t = b.m_Finanzamt.Str();
    if (!b.m_Steuernummer.IsEmpty()) t += std::string(", ") + b.m_Steuernummer.StrGet();
    return t;
}
}  // namespace

double QuemEntlastung2009::LiesBetrag(CSteuerFormView& v, int id) {
    double wert = 0;
    if (!dervint::ParseZahl(v.GetFormItemText(id), wert)) wert = 0;
    return wert;
}

// Page 1: the head, the acquirer's debts, the division of the estate, the heir and the record;
// page 2: the heir's answers, the farm's figures and the business's as the computation takes
// them. The division of the estate and the debts can be entered on either page's terms.
const std::vector<CQuemP13A2009FormView::Seite>& CQuemP13A2009FormView::Seiten() {
    using T = QuemEntlastung2009;
    using V = CQuemP13A2009FormView;
    using namespace entlastung2009;
    using Z = Anzeige<T, CQuemP13A2009Document>;
    using H = Anzeige<T, ERBErben>;
    const Teil<V, T> teilungFrei = {{}, [](V& v, QuemKontext09& k, bool rw) {
                                        if (k.erwerber) v.FreigebenTeilung(k.erwerber, k.doc.GetErbanfall() && rw);
                                    }};
    static const std::vector<Seite> seiten = {
        {
            OhnePrompt<V, T>({E12::LaFoSteuernummer, E12::BVSteuernummer}),
            Kopf<V, T>(),
            Suche<V, T>(),
            {QuemSchuldenNachArt},
            Schulden<V, T>(),
            Zeigen<V, T>(&DasDokument<T>,
                         {Z{E12::ErbanfallJa, Zeigt::Marke,
                            [](QuemKontext09&, CQuemP13A2009Document& d) -> Anzeigewert { return d.GetErbanfall() ? 1.0 : 0.0; }},
                          Z{E12::ErbanfallNein, Zeigt::Marke,
                            [](QuemKontext09&, CQuemP13A2009Document& d) -> Anzeigewert { return d.GetErbanfall() ? 0.0 : 1.0; }}}),
            {[](CDataExchange* pDX, V& v, QuemKontext09& k) {
                if (k.laden) v.ZeigeHingegeben(&k.doc, k.doc.MatchVersion() >= 0 ? "davon begünstigt" : "davon begünst.");
                if (k.erwerber) v.ExchangeErbanteil(pDX, k.erwerber, k.doc.GetErbanfall());
            }},
            Zeigen<V, T>(&Antwortender<T>,
                         {H{E12::Name, Zeigt::Text,
                            [](QuemKontext09&, ERBErben& h) -> Anzeigewert { return steueranlage::PersonName(h.m_Name, h.m_Vorname); }},
                          H{E12::LfdNr, Zeigt::Text,
                            [](QuemKontext09& k, ERBErben&) -> Anzeigewert { return std::to_string(k.doc.m_nErwerber + 1); }}}),
            // A heir that cannot be read: his place says so, never the name of the one before.
            {[](CDataExchange*, V& v, QuemKontext09& k) {
                if (!k.laden || k.person || k.doc.GetErbeFehler().empty()) return;
                v.SetFormItemText(E12::Name, k.doc.GetErbeFehler());
                v.SetFormItemText(E12::LfdNr, std::to_string(k.doc.m_nErwerber + 1));
            }},
            {[](CDataExchange* pDX, V& v, QuemKontext09& k) {
                if (k.laden) v.ExchangeVermoegen(pDX, &k.doc, k.erwerber);
            }},
            teilungFrei,
            SchuldenFrei<V, T>(),
        },
        {
            Suche<V, T>(),
            teilungFrei,
            SchuldenFrei<V, T>(),
            Angaben<V, T>(),
            LaFo<V, T>(),
            Zeigen<V, T>(&Hof<T>, {Anzeige<T, ERBSNKBBW202009>{E12::QuoteVerwaltungsvermoegen, Zeigt::Zahl,
                                                               [](QuemKontext09& k, ERBSNKBBW202009& f) -> Anzeigewert {
                                                                   return Anteilig(f.m_P13abGemeinerWertEinzelwirtschaftsgueter, 100,
                                                                                   k.doc.GetAnteilwert());
                                                               }}}),
            {QuemBetriebZahlen},
        },
    };
    return seiten;
}

// The record's lines of page 1: the farm, the business by its kind, the share holding, each
// with the acquirer's share value.
const CQuemP13A2009FormView::Seite& CQuemP13A2009FormView::Vermoegen() {
    using T = QuemEntlastung2009;
    using V = CQuemP13A2009FormView;
    using namespace entlastung2009;
    using L = Anzeige<T, ERBSNKBBW202009>;
    using B = Anzeige<T, ERBSNKBV2009>;
    using A = Anzeige<T, ERBSNKAktie>;
    static const Seite teile = {
        Zeigen<V, T>(&Hof<T>,
                     {L::Text(E12::LaFoOrt, &ERBSNKBBW202009::m_Ort),
                      L{E12::LaFoStrasse, Zeigt::Text,
                        [](QuemKontext09&, ERBSNKBBW202009& f) -> Anzeigewert { return std::string(f.m_Strasse.StrGet()) + " " + f.m_Hausnummer.StrGet(); }},
                      L{E12::LaFoFinanzamt, Zeigt::Text, [](QuemKontext09&, ERBSNKBBW202009& f) -> Anzeigewert { return f.m_objERBSNKBBW1.m_Finanzamt.Str(); }},
                      L{E12::LaFoSteuernummer, Zeigt::Text,
                        [](QuemKontext09&, ERBSNKBBW202009& f) -> Anzeigewert { return f.m_objERBSNKBBW1.m_Steuernummer.Str(); }},
                      L::Anteilwert(E12::LaFoAnteilwert)}),
        // The partner's share of a partnership; a denominator of 0 shows 0, never infinity.
        Zeigen<V, T>(&OhneKapG<T>, {B::Text(E12::Firmenname, &ERBSNKBV2009::m_Firmenname),
                                    B::Text(E12::BVFinanzamt, &ERBSNKBV2009::m_Finanzamt),
                                    B::Text(E12::BVSteuernummer, &ERBSNKBV2009::m_Steuernummer),
                                    B::Anteilwert(E12::BVAnteilwert),
                                    B{E12::BVProzent, Zeigt::Zahl,
                                      [](QuemKontext09&, ERBSNKBV2009& b) -> Anzeigewert { return Anteilig(b.m_PersGZaehler, 100, b.m_PersGNenner); }}}),
        // A corporation: its name beside its office and tax number, or in their place without them.
        Zeigen<V, T>(&KapG<T>, {B{E12::KapGName, Zeigt::Text,
                                  [](QuemKontext09&, ERBSNKBV2009& b) -> Anzeigewert {
                                      if (QuemKapGAmt(b).empty()) return std::nullopt;
                                      return b.m_Firmenname.Str();
                                  }},
                                B{E12::KapGFinanzamt, Zeigt::Text,
                                  [](QuemKontext09&, ERBSNKBV2009& b) -> Anzeigewert {
                                      const std::string amt = QuemKapGAmt(b);
                                      return amt.empty() ? b.m_Firmenname.Str() : amt;
                                  }},
                                B{E12::KapGProzent, Zeigt::Zahl,
                                  [](QuemKontext09& k, ERBSNKBV2009& b) -> Anzeigewert {
                                      if (!k.erwerber) return std::nullopt;
                                      return KapGProzent(b, k.erwerber->m_AnteilProzent);
                                  }},
                                B::Anteilwert(E12::KapGAnteilwert)}),
        Zeigen<V, T>(&Aktie<T>, {A::Text(E12::KapGFinanzamt, &ERBSNKAktie::m_Name),
                                 A{E12::KapGProzent, Zeigt::Zahl,
                                   [](QuemKontext09& k, ERBSNKAktie& a) -> Anzeigewert {
                                       const ERBSNKErwerber* e = k.erwerber;
                                       return e ? Anteilig(e->m_AnteilZaehler, a.m_Anteil, e->m_AnteilNenner) : 0.0;
                                   }},
                                 A::Anteilwert(E12::KapGAnteilwert)}),
    };
    return teile;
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
    auto* doc = GetP13Document();
    if (doc && doc->m_nAktSeite >= 1 && doc->m_nAktSeite <= 2)
        entlastung2009::TauscheSeite(pDX, *this, *doc, Seiten()[doc->m_nAktSeite - 1]);
    CQuemAnlageFormView::DoDataExchange(pDX);
}

void CQuemP13A2009FormView::ExchangeS1(CDataExchange* pDX, CQuemP13A2009Document* doc) {
    entlastung2009::TauscheSeite(pDX, *this, *doc, Seiten()[0]);
}

void CQuemP13A2009FormView::ExchangeVermoegen(CDataExchange* pDX, CQuemP13A2009Document* doc, ERBSNKErwerber* e) {
    QuemKontext09 k{*doc, true, e, doc->GetErbe()};
    entlastung2009::TauscheTeile(pDX, *this, k, Vermoegen());
}

void CQuemP13A2009FormView::EnableFormItemErwerber() {
    // The division of the estate and the debts on every page (also the pages of the 2016 view),
    // the heir's answers with them on page 2.
    if (auto* doc = GetP13Document()) entlastung2009::FreigebenSeite(*this, *doc, Seiten()[doc->m_nAktSeite == 2 ? 1 : 0], !IsReadOnly());
}

void CQuemP13A2009FormView::OnErben() {
    auto* doc = GetP13Document();
    if (!doc || !doc->GetERBStErklAlternative()) return;
    CQuemErwerberAuswahlDialog dlg(this, false, doc->GetApp());
    if (dlg.DoModal() != IDOK) return;
    GeheZu(dlg.GetAuswahlIndex());
}
