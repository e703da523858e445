// The valuation forms of businesses and shares: the business records of the 2009 law (with the
// simplified capitalised-earnings method, the net asset value and the administrative assets), the
// business statements of the older law with the apportionment to the partner, and the
// valuations of unlisted shares in corporations.
//
// One file though long: the older-law statements link share valuations and the share valuations
// link the company's statement, so the kinds share this file's link and choice helpers.
#include <string>

#include "../bewertung/BewertungsSets.h"
#include "Bewertungsform.h"
#include "ERBSNKBV2009.h"
#include "ERBSNKSt12.h"
#include "ERBSNKSt18.h"
#include "HalvexBefehlIds.h"
#include "KapForderungDialog.h"
#include "Satzmenge.h"
#include "dervint/Format.h"
#include "engine/GespeicherteCodes.h"
#include "halvex/ERBSNKApp.h"
#include "law/Rechtsperiode.h"

namespace bewertungsform::betriebsformen {
namespace {

// --- what the kinds of record share: the set of the alternative and its rows ---

template <class R>
std::string FirmenZeile(MapBase& m, int i, const char* art) {
    // The cast is unchecked, so `m` has to be a record of class R; each row function below passes
    // the class of its own set. With i = 0 and "Betrieb", a firm "Muster KG" in "Köln" gives "1.
    // Betrieb: Muster KG, Köln"; a record with only the town gives "1. Betrieb: Köln", and an
    // empty one just "1. Betrieb".
    R& r = static_cast<R&>(m);
    std::string name = r.m_Firmenname.Str();
    if (!r.m_Ort.IsEmpty()) name += (name.empty() ? "" : ", ") + r.m_Ort.Str();
    return std::to_string(i + 1) + ". " + art + (name.empty() ? "" : ": " + name);
}

// A figure of 0 is left out, so the steps list only what the computation filled; a negative figure
// is shown. Callers can therefore pass each member without asking first whether it applies to the
// method or kind chosen.
void Figur(Ergebnis& e, const char* was, double wert, int stellen = 2) {
    if (wert != 0) e.schritte.emplace_back(was, dervint::FormatZahl(wert, stellen));
}
// The value comes from the linked estate item, not from the record. The line appears only when the
// item could be read, and then even for 0, unlike in Figur: a read value of 0 is a result, a
// failed read is not.
void Gegenstandswert(Ergebnis& e, ERBVermoegensgegenstandQOnDemand& od) {
    double wert = 0;
    if (erbvg::WertAusGegenstand(od, wert).ok()) e.schritte.emplace_back("Wert des Vermögensgegenstands", dervint::FormatZahl(wert, 2));
}
// Empty texts are dropped here, so the records' hint members can be passed without a check and the
// window gets no blank hint lines.
void Hinweis(Ergebnis& e, const std::string& text) {
    if (!text.empty()) e.hinweise.push_back(text);
}

// --- the business records of the 2009 law ---

ERBSNKBV2009& Betrieb(MapBase& m) { return static_cast<ERBSNKBV2009&>(m); }
using Betriebe = Satzmenge<ERBSNKBV2009, ERBSNKBV2009Set, &ERBSNKApp::GetERBSNKBV2009Set>;

std::string BetriebZeile(MapBase& m, int i) { return FirmenZeile<ERBSNKBV2009>(m, i, "Betrieb"); }

// A new business comes with its net asset value and its capitalised-earnings record, so that
// every page of the form has its record.
int BetriebNeu(ERBSNKApp& app, MapBase*& neu) {
    // Cleared before anything can fail, so that each early return leaves the caller without a
    // record. BeteiligungNeu tests for that as well as for the result code.
    neu = nullptr;
    PtBase* db = app.GetDatabase();
    if (!db) return ERBSNKApp::kHookNichts;
    auto* b = new ERBSNKBV2009(db);
    const int rc = app.OnNewBetriebsvermoegen(b);
    // Two results mean that the business was made: done, and done without an estate item. With any
    // other the record has not been taken over and is deleted here, before its parts exist.
    if (rc != ERBSNKApp::kHookErledigt && rc != ERBSNKApp::kHookOhneGegenstand) {
        delete b;
        return rc;
    }
    // The two parts are attached only once the hook has accepted the business, so a refused one
    // has none to clean up. The pages for net asset value, earnings and the three years reach
    // their records through these pointers and stay empty and read-only while a pointer is null.
    b->m_pobjERBSNKSW2009 = new ERBSNKSW2009(db);
    b->m_pobjERBSNKEW2009 = new ERBSNKEW2009(db);
    // The net asset value has a creating hook of its own. If that one does not report done, its
    // result is returned in place of `rc` and `neu` stays null, so the caller does not take the
    // business for made.
    if (const int sw = app.OnNewSubstanzwert(b->m_pobjERBSNKSW2009); sw != ERBSNKApp::kHookErledigt) return sw;
    neu = b;
    // The first hook's result is passed on as it came, so that the caller can still tell a
    // business without an estate item from one with it.
    return rc;
}

int BetriebLoeschen(ERBSNKApp& app, int i, CRuntimeClass* kind) { return app.OnDeleteBetriebsvermoegen(i, kind); }

// The capitalised earnings are the form's to compute (the business takes their value); the net
// asset value and the business follow in the hooks.
void Ertragswert(ERBSNKBV2009& b, const PtDate& stichtag) {
    // A business without an earnings record is left as it is; AnzusetzenderWert then counts its
    // earnings value as 0.
    ERBSNKEW2009* ew = b.m_pobjERBSNKEW2009;
    if (!ew) return;
    // The single years are computed before the record over them, because its average annual yield
    // rests on their operating results. In the other order it would work with the years' figures
    // from the last run.
    for (ERBSNKEW2009Wj& wj : ew->m_objERBSNKEW2009Wj) wj.Berechnen();
    // A base rate other than 0 is kept, which lets the user type a differing one; only an empty
    // field is filled for the reference date. A rate filled once therefore also stays when the
    // date changes later; BasiszinsAbweichung is asked for a hint on that when the steps are
    // shown.
    if (ew->m_Basiszins == 0) ew->SetBasiszins(stichtag);
    ew->Berechnen(true, stichtag);
}

// From the July-2016 form on the record takes the fair value to apply as entered: the form enters
// it from the method chosen, the net asset value as the minimum of an appraisal or the
// simplified method (§ 11 Abs. 2 Satz 3 BewG). Older forms leave it to the computation.
void AnzusetzenderWert(ERBSNKBV2009& b, PtDate stichtag) {
    // A negative match means a form older than July 2016. The function then leaves without
    // touching m_AnzusGemeinerWert, so whatever the record's own computation puts there stands.
    if (b.MatchFormular_7_2016() < 0) return;
    ERBSNKSW2009* sw = b.m_pobjERBSNKSW2009;
    // The net asset value must be up to date before the comparison at the end; without this the
    // minimum would be taken from the last computation, or be 0 for a new record.
    if (sw) sw->Berechnen(stichtag);
    double wert = 0;
    using gespeichert::ErmittlungBetrieb;
    // A method not chosen, or a damaged word, sets nothing: the form names it.
    switch (wahl::Lies(b.m_ArtDerErmittlung).value_or(ErmittlungBetrieb::Offen)) {
        // A value from sales is taken as it is and returns at once: the net asset value is no
        // minimum for it, even when it is higher.
        case ErmittlungBetrieb::Verkaeufe:
            b.m_AnzusGemeinerWert = b.m_VerkaufGWGewerbebetrieb;
            return;
        case ErmittlungBetrieb::Gutachten:
            wert = b.m_GutachtenGWGewerbebetrieb;
            break;
        // This reads the result of Ertragswert, so that function has to run first, as it does both
        // in BetriebBerechnen and in BetriebSpeichern. Called on its own, this would apply an
        // outdated earnings value.
        case ErmittlungBetrieb::Ertragswertverfahren:
            wert = b.m_pobjERBSNKEW2009 ? b.m_pobjERBSNKEW2009->m_Ertragswert : 0;
            break;
        // With no method read, the function returns before the assignment below, so the net asset
        // value alone is not put in as the value to apply and the member keeps what it had.
        default:
            return;
    }
    // The higher of the two counts. An appraisal of 400.000 with a net asset value of 450.000
    // gives 450.000; one of 500.000 stays 500.000. Without a net asset value record the method's
    // value stands alone.
    b.m_AnzusGemeinerWert = sw && sw->m_Substanzwert > wert ? sw->m_Substanzwert : wert;
}

// What the form computes before the record's valuation: the net asset value carries the
// business's name (the computation names it so), the holdings with young administrative assets
// go into their lines (forms before July 2016) and each sale gets its price per 100 of the
// nominal value. False when an entry of either could not be read: their sums stay as they were.
bool Vorbereiten(ERBSNKBV2009& b) {
    // Copied on each run, not once at creation, so that a firm renamed on the first page also
    // reaches the net asset value.
    if (ERBSNKSW2009* sw = b.m_pobjERBSNKSW2009) sw->m_Firmenname = b.m_Firmenname;
    // The result is kept in a variable so that the sales below are computed even when this sum
    // failed. Writing both calls into one condition with this one first would skip the sales after
    // a failure.
    const bool jung = b.BerechnenJungesVerwVermoegen() != 0;
    // ForEach gives 0 when it got through the whole set. The price per 100 that Verkaeufe later
    // lists (m_PreisvH) is brought up to date here, so a sale changed on its page shows its new
    // price only after this step.
    return b.m_objSetERBSNKVerkauf.ForEach([](ERBSNKVerkauf& v) { v.Berechnen(); }) == 0 && jung;
}

// The relief rules of the reference date (§ 37 Abs. 8 and 12 ErbStG), whatever form the record
// was typed on; without a date the form's own.
void RegelnDesStichtags(ERBSNKBV2009& b, const PtDate& stichtag) {
    // An empty date changes nothing, so the record keeps the rules it already has. Otherwise the
    // period of the date decides, and BetriebErgebnis names the difference when these are not the
    // rules of the form.
    if (!stichtag.IsEmpty()) b.SetzeRegeln(ERBSNKBV2009::RegelnIn(law::PeriodeAm(stichtag, law::LeeresDatum::NeuesRecht)));
}

void BetriebBerechnen(MapBase& m, PtDate& stichtag) {
    // The order matters: the rules come first because they govern the computation, then the
    // entries the sums rest on, then the earnings value, then the value to apply, which is chosen
    // from it, and last the business that uses them. BetriebSpeichern starts with the same four
    // steps.
    ERBSNKBV2009& b = Betrieb(m);
    RegelnDesStichtags(b, stichtag);
    // A failure here does not stop the computation, since the window should still be able to say
    // why there is no result. It is remembered and put into the record at the end.
    const bool vorbereitet = Vorbereiten(b);
    Ertragswert(b, stichtag);
    AnzusetzenderWert(b, stichtag);
    // AnzusetzenderWert computes the net asset value only for forms from July 2016 on. This call
    // covers the older ones too, so that the business below finds a current net asset value
    // whatever form it was typed on.
    if (b.m_pobjERBSNKSW2009) b.m_pobjERBSNKSW2009->Berechnen(stichtag);
    b.Berechnen();
    // The message is set only when the computation has not reported a read error itself, so that
    // the more precise reason is kept. BetriebErgebnis turns m_Lesefehler into the result's
    // `lesefehler`, which keeps the window from offering OK.
    if (!vorbereitet && b.m_Lesefehler.ok())
        b.m_Lesefehler = benvar::Status::Error(kMapSetLesefehler,
                                               "Ein Eintrag des jungen Verwaltungsvermögens oder der Verkäufe konnte nicht gelesen "
                                               "werden; ihre Summen sind nicht neu berechnet.");
}

// The net asset value's hook computes it with the business; a business held by another is then
// stored through the business hook, which computes its holder again.
int BetriebSpeichern(ERBSNKApp& app, MapBase& m) {
    ERBSNKBV2009& b = Betrieb(m);
    PtDate stichtag;
    // Storing does not rely on a previous "Berechnen": the date is fetched from the module and the
    // figures are computed again, so input changed since the last computation is not stored beside
    // old results.
    app.GetBewertungsstichtag(stichtag);
    RegelnDesStichtags(b, stichtag);
    // Sums from entries that could not be read are not stored as if computed.
    if (!Vorbereiten(b)) return ERBSNKApp::kHookLesefehler;
    Ertragswert(b, stichtag);
    AnzusetzenderWert(b, stichtag);
    // The hook for the net asset value takes the whole business, not only that part. Without such
    // a record there is nothing for it to do, and the result is set to done so that the business
    // hook below is reached.
    const int rc = b.m_pobjERBSNKSW2009 ? app.OnStoreSubstanzwert(&b) : ERBSNKApp::kHookErledigt;
    // A failed first hook ends the saving. A standalone business with a net asset value ends here
    // as well, since that hook has already dealt with it. The business hook is left for two cases:
    // a business held by another one, and a business without a net asset value.
    if (rc != ERBSNKApp::kHookErledigt || (b.m_pobjERBSNKSW2009 && b.m_bIsLinkedToERBSNKSW2009 == 0)) return rc;
    return app.OnStoreBetriebsvermoegen(&b);
}

void ErtragswertSchritte(Ergebnis& e, ERBSNKEW2009& ew, const PtDate& stichtag) {
    Figur(e, "Durchschnittsertrag", ew.m_Durchschnittsertrag);
    Figur(e, "Anzusetzender Jahresertrag", ew.m_AnsatzJahresertrag);
    Figur(e, "Basiszins (%)", ew.m_Basiszins);
    Figur(e, "Kapitalisierungszinssatz (%)", ew.m_Kapitalisierungszinssatz);
    // The factor is shown with four places instead of two because it multiplies the whole annual
    // yield: on a yield of 1.000.000, a difference of 0,005 in the factor already moves the value
    // by 5.000.
    Figur(e, "Kapitalisierungsfaktor", ew.m_Kapitalisierungsfaktor, 4);
    Figur(e, "Kapitalisierter Jahresertrag", ew.m_KapitalisierterJahresertrag);
    Figur(e, "Gesondert anzusetzende Werte", ew.m_GesondertAnzusetzendeWerte);
    Figur(e, "Ertragswert (§ 200 BewG)", ew.m_Ertragswert);
    Hinweis(e, ew.m_Hinweis);
    Hinweis(e, ew.m_HinweisBasiszins);
    Hinweis(e, ew.m_HinweisKapitalisierungsfaktor);
    // The only hint that needs the date: it compares the rate in the record with the reference
    // date, which matters because a typed or previously filled rate is not replaced by
    // Ertragswert.
    Hinweis(e, ew.BasiszinsAbweichung(stichtag));
    // A table value that is missing does not suppress the figures; they are shown, but the result
    // is marked provisional.
    if (!ew.m_FehlenderTabellenwert.empty()) e.vorlaeufig = true;
}

// Picks the one value that stands for the business in the result. The order is a rule: a
// determined base value counts before the kind of business is looked at, so while its box is
// marked the values of the three kinds are not used here, even if they are filled.
double BetriebWert(const ERBSNKBV2009& b) {
    if (antwort::Ja<&ERBSNKBasiswert::m_bBasiswertregelung>(b.m_objERBSNKBasiswert)) return b.m_objERBSNKBasiswert.m_Basiswert;
    if (b.IstArt(gespeichert::ArtDesUnternehmens::Personengesellschaft)) return b.m_PersGWertGesamt;
    if (b.IstArt(gespeichert::ArtDesUnternehmens::Kapitalgesellschaft)) return b.m_KapGWertGesamt;
    if (b.IstArt(gespeichert::ArtDesUnternehmens::Gewerbebetrieb)) return b.m_WertAnteilErwerber;
    return 0;  // a word that is none of the kinds has no value of its own; the form names it
}

// The holdings with young administrative assets: their sum in the line of the administrative
// assets (forms before July 2016), or a hint that the newer forms take them no more.
void JungesVerwaltungsvermoegen(Ergebnis& e, ERBSNKBV2009& b) {
    // An empty list gives neither a figure nor a hint, so businesses without such holdings do not
    // show the note on the newer form.
    if (b.m_objSetERBSNKJungesVerwVermoegen.GetNum() == 0) return;
    // The same limit as in AnzusetzenderWert, seen from the other side: from the July 2016 form on
    // the listed holdings have no effect, and the user is told where to enter the amount instead.
    if (b.MatchFormular_7_2016() >= 0) {
        e.hinweise.push_back(
            "Die Beteiligungen mit jungem Verwaltungsvermögen gehen nach dem Formular ab Juli 2016 nicht mehr in das "
            "Verwaltungsvermögen ein; das junge Verwaltungsvermögen ist auf der Seite „Finanzmittel“ anzugeben.");
        return;
    }
    // The two elements of the array hold the same figure for two sets of assets: the first for the
    // partnership's joint assets, the second for the partner's special business assets. Only the
    // first has a page of its own on the form, so the second can be seen only here.
    Figur(e, "Junges Verwaltungsvermögen aus Beteiligungen", b.m_objERBSNKVerwVerm[0].m_JungesVerwVermoegen);
    Figur(e, "Junges Verwaltungsvermögen aus Beteiligungen (Sonderbetriebsvermögen)", b.m_objERBSNKVerwVerm[1].m_JungesVerwVermoegen);
}

// Each recorded sale with its price per 100 of the nominal value.
void Verkaeufe(Ergebnis& e, ERBSNKVerkaufSet& set) {
    // The number is counted for each sale read, including those that give no line, so that it
    // matches the row in the sub-choice. With three sales of which the second has no nominal
    // value, the lines are "Verkauf 1" and "Verkauf 3".
    int i = 0;
    const int rc = set.ForEach([&](ERBSNKVerkauf& v) {
        ++i;
        // A price in percent of the nominal value has no meaning while that value is 0, so such a
        // sale is passed over and not shown with 0 %.
        if (v.m_Nennwert != 0)
            e.schritte.emplace_back("Verkauf " + std::to_string(i) + ": Kaufpreis in % des Nennwerts", dervint::FormatZahl(v.m_PreisvH, 2));
    });
    // A read failure does not discard the lines found so far; the hint tells that the list may be
    // incomplete.
    if (rc != 0) e.hinweise.push_back("Nicht alle Verkäufe konnten gelesen werden.");
}

Ergebnis BetriebErgebnis(MapBase& m) {
    ERBSNKBV2009& b = Betrieb(m);
    Ergebnis e;
    // Set first and unconditionally, so it reads "0,00 EUR" when the kind of business is not
    // chosen. On a read error the window goes by `lesefehler` and shows no figure.
    e.wert = dervint::FormatZahl(BetriebWert(b), 2) + " EUR";
    // The steps of the earnings method are listed only while that method is chosen; otherwise
    // figures left from an earlier choice would look like part of the result. The date is the one
    // kept in the earnings record, because this function is given none.
    if (ERBSNKEW2009* ew = b.m_pobjERBSNKEW2009;
        ew && wahl::Ist(b.m_ArtDerErmittlung, gespeichert::ErmittlungBetrieb::Ertragswertverfahren))
        ErtragswertSchritte(e, *ew, ew->m_Besteuerungszeitpunkt);
    if (b.m_pobjERBSNKSW2009) Figur(e, "Substanzwert (§ 11 Abs. 2 Satz 3 BewG)", b.m_pobjERBSNKSW2009->m_Substanzwert);
    Figur(e, "Anzusetzender gemeiner Wert", b.m_AnzusGemeinerWert);
    Figur(e, "Wert des Anteils am Gesellschaftsvermögen", b.m_PersGWertGesamt);
    Figur(e, "Wert der Beteiligung an der Kapitalgesellschaft", b.m_KapGWertGesamt);
    Figur(e, "Verwaltungsvermögen", b.m_SummeVerwvermGesamt);
    Figur(e, "Junges Verwaltungsvermögen", b.m_SummeJungesVerwverm);
    // The quota is stored as a fraction, so it is multiplied for the display: 0,35 becomes 35,00.
    // The administrative assets above it are amounts and go in as they are.
    Figur(e, "Quote des Verwaltungsvermögens (%)", b.m_QuoteVerwvermGesamt * 100, 2);
    Figur(e, "Verbleibender Wert der Finanzmittel", b.m_VerbleibenderWertFinanzmittel);
    // Compares the rules used for the computation with those of the form the record was typed on.
    // They differ when RegelnDesStichtags has replaced the form's rules, for instance for a record
    // copied to a date under later law, and the user should know why the quotas do not match the
    // form.
    if (b.Regeln() != b.RegelnDerForm())
        e.hinweise.push_back("Verwaltungsvermögen, Finanzmittel und Quoten sind nach dem Recht am Bewertungsstichtag berechnet (" +
                             ERBSNKBV2009::RechtText(b.Regeln()) + "), nicht nach dem Recht des Formulars (" +
                             ERBSNKBV2009::RechtText(b.RegelnDerForm()) + ").");
    JungesVerwaltungsvermoegen(e, b);
    Verkaeufe(e, b.m_objSetERBSNKVerkauf);
    Gegenstandswert(e, b.m_odERBVermoegensgegenstand);
    // Placed last, so the reason for the failure follows the other hints. The figures stay in `e`,
    // but the flag tells the window not to show them.
    if (!b.m_Lesefehler.ok()) {
        e.lesefehler = true;
        e.hinweise.push_back(b.m_Lesefehler.message);
    }
    return e;
}

// The module only points to the record shown and does not own it. Null clears the pointer, which
// is needed before the record is given back, or the module would keep pointing at it.
void BetriebZeigen(ERBSNKApp& app, MapBase* m) { app.m_pAktBV2009 = m ? &Betrieb(*m) : nullptr; }

// The entries are positional and must follow the order of the members of Satzart. The null before
// the class name is `druckliste`: this kind has no printout caption of its own. The class name is
// what the valuation sheet finds the forms by.
const Satzart kBetrieb2009 = {"Betrieb",       "der Betrieb", Betriebe::Anzahl,  Betriebe::Hole,   Betriebe::Gib,
                              BetriebZeile,    BetriebNeu,    BetriebLoeschen,   BetriebSpeichern, BetriebBerechnen,
                              BetriebErgebnis, BetriebZeigen, Betriebe::Verwirf, nullptr,          "ERBSNKBV2009"};

// --- the holdings of a business in other businesses (its net asset value holds them) ---

ERBSNKBV2009QSet* Beteiligungen(MapBase& w) {
    // The list of holdings hangs on the net asset value record, so a business without one cannot
    // hold others. Each caller below has to handle the null.
    ERBSNKSW2009* sw = Betrieb(w).m_pobjERBSNKSW2009;
    return sw ? &sw->m_objSetERBSNKBV2009PersG : nullptr;
}
int BeteiligungAnzahl(MapBase& w) {
    ERBSNKBV2009QSet* set = Beteiligungen(w);
    return set ? set->GetNum() : 0;
}
std::string BeteiligungZeile(MapBase& w, int i) {
    ERBSNKBV2009QSet* set = Beteiligungen(w);
    // When there is no set, the type of the Fetch result is used to make an empty handle, so one
    // test covers both a missing set and an unreadable entry. The expression inside decltype is
    // not evaluated, so the null pointer is not used there.
    const auto b = set ? set->Fetch(i) : decltype(set->Fetch(i)){};
    if (!b) return std::to_string(i + 1) + ". Beteiligung (nicht lesbar)";
    double wert = 0;
    // The amount is added only when the holding's estate item could be read, so that a failed read
    // is not shown as a value of 0.
    const bool bewertet = erbvg::WertAusGegenstand(b->m_odERBVermoegensgegenstand, wert).ok();
    return std::to_string(i + 1) + ". Beteiligung: " + (b->m_Firmenname.IsEmpty() ? "ohne Firma" : b->m_Firmenname.Str()) +
           (bewertet ? " (" + dervint::FormatZahl(wert, 2) + " EUR)" : "");
}
// A new business held by this one: made with its item, linked into the net asset value; the
// hook takes back a link that would close a ring of holdings.
int BeteiligungNeu(ERBSNKApp& app, MapBase& w, int) {
    ERBSNKBV2009QSet* set = Beteiligungen(w);
    MapBase* m = nullptr;
    // The set is asked for first: without a net asset value to link into, no business is made that
    // would then stand alone in the alternative without the user having asked for it.
    const int rc = set ? BetriebNeu(app, m) : ERBSNKApp::kHookNichts;
    if ((rc != ERBSNKApp::kHookErledigt && rc != ERBSNKApp::kHookOhneGegenstand) || !m) return -1;
    ERBSNKBV2009& x = Betrieb(*m);
    // Link first, then flag, then hook: the hook checks the finished link. The new entry goes to
    // the end whatever row was chosen, so its row is the number of entries less one, such as 2
    // when there are three.
    set->Append(&x);
    // The mark has two effects in this file: BeteiligungKandidaten no longer offers the business,
    // and BetriebSpeichern goes on to the business hook, which brings its holder up to date.
    x.m_bIsLinkedToERBSNKSW2009 = 1;
    if (app.OnConnectBetriebsvermoegen(&x) != ERBSNKApp::kHookErledigt) return -1;
    return set->GetNum() - 1;
}
// The holding is taken out: the business stands alone again.
int BeteiligungLoeschen(ERBSNKApp& app, MapBase& w, int i, CRuntimeClass*) {
    ERBSNKBV2009QSet* set = Beteiligungen(w);
    // The handle is kept until the end, because the business is still needed after it has left the
    // set: its mark is cleared and it is stored.
    const auto x = set ? set->Fetch(i) : decltype(set->Fetch(i)){};
    if (!x) return ERBSNKApp::kHookLesefehler;
    const bool weg = erbbew::Entferne<ERBSNKBV2009>(*set, x.get());
    x->m_bIsLinkedToERBSNKSW2009 = 0;
    // The line held the linked values: without a link left it holds nothing (the computation
    // keeps a line of an empty set as it stands).
    if (weg && set->GetNum() == 0) Betrieb(w).m_pobjERBSNKSW2009->m_BeteiligungenBewG = 0;
    // Storing comes after the link and the mark are gone, so that the hook deals with the business
    // as a standalone one. A business that could not be taken out is reported as a read failure.
    return weg ? app.OnStoreBetriebsvermoegen(x.get()) : ERBSNKApp::kHookLesefehler;
}
// The businesses of the alternative the chosen one may hold: not itself, not held already.
std::vector<std::pair<int, std::string>> BeteiligungKandidaten(ERBSNKApp& app, MapBase& w) {
    std::vector<std::pair<int, std::string>> v;
    ERBSNKBV2009Set* alle = app.GetERBSNKBV2009Set();
    ERBSNKBV2009QSet* set = Beteiligungen(w);
    // If either the alternative's set or the holdings list is missing, the count is 0 and the loop
    // does not run, so the pointers need no further check.
    const int n = alle && set ? alle->GetNum() : 0;
    for (int i = 0; i < n; ++i) {
        auto b = alle->Fetch(i);
        int pos = -1;
        // Position gives a result other than 0 when the list could not be searched. Such a
        // business is left out as well, since offering it could lead to holding it twice. A
        // business with its link mark set is held somewhere, perhaps by a third one, and so cannot
        // be taken.
        if (!b || erbbew::Gleich(b.get(), &w) || b->m_bIsLinkedToERBSNKSW2009 != 0 ||
            erbbew::Position<ERBSNKBV2009>(*set, b.get(), pos) != 0 || pos >= 0)
            continue;
        // The number stored is the position in the alternative's set, not the one in this list. If
        // business 0 is the chosen one, 1 is already held and 2 is free, the list has the single
        // entry 2 with the text "3. Betrieb", and BeteiligungVerbinden then fetches position 2.
        v.emplace_back(i, BetriebZeile(*b, i));
    }
    return v;
}
// An existing business linked in as a holding; the hook takes back a link that would close a
// ring of holdings and names the ring.
int BeteiligungVerbinden(ERBSNKApp& app, MapBase& w, int pos) {
    ERBSNKBV2009Set* alle = app.GetERBSNKBV2009Set();
    ERBSNKBV2009QSet* set = Beteiligungen(w);
    if (!alle || !set) return -1;
    auto x = alle->Fetch(pos);
    // Nothing has been marked yet at this point, so a failed fetch or append can simply end the
    // call. From the next line on, undoing the link is the hook's task.
    if (!x || set->Append(x.get()) != 0) return -1;
    x->m_bIsLinkedToERBSNKSW2009 = 1;
    if (app.OnConnectBetriebsvermoegen(x.get()) != ERBSNKApp::kHookErledigt) return -1;
    return set->GetNum() - 1;
}
Unterart Beteiligungsart() {
    // The first five members are given by position and the optional ones by name, which avoids
    // spelling out the unused members between them and keeps the list right if one is added there.
    Unterart u = {"Beteiligung", BeteiligungAnzahl, BeteiligungZeile, BeteiligungNeu, BeteiligungLoeschen};
    u.kandidaten = BeteiligungKandidaten;
    u.verbinde = BeteiligungVerbinden;
    // Tells the window that deleting an entry takes away only the link, which is what
    // BeteiligungLoeschen does.
    u.verknuepft = true;
    return u;
}
const Unterart kBeteiligungen = Beteiligungsart();

// The holdings with young administrative assets and the recorded sales of shares of the
// business, each on its page.
ERBSNKJungesVerwVermoegen* JungesVV(MapBase& w, int i) {
    // Gives null for a row that does not exist or cannot be read, including -1 for none chosen.
    // The page then has no record and is shown read-only.
    return Element<ERBSNKJungesVerwVermoegen>(Betrieb(w).m_objSetERBSNKJungesVerwVermoegen, i);
}
// The same record as a MapBase pointer, because a Teil takes a function with exactly this result
// type; a function returning the derived pointer would not convert.
MapBase* JungesVVTeil(MapBase& w, int i) { return JungesVV(w, i); }
int JungesVVAnzahl(MapBase& w) { return Betrieb(w).m_objSetERBSNKJungesVerwVermoegen.GetNum(); }
std::string JungesVVZeile(MapBase& w, int i) {
    ERBSNKJungesVerwVermoegen* j = JungesVV(w, i);
    // The company's name is used and, when that is empty, the entry's m_Name, which no page of
    // this form offers. An unreadable entry gives an empty name and so only "1. Beteiligung".
    const std::string name = j ? (j->m_Gesellschaft.IsEmpty() ? j->m_Name.Str() : j->m_Gesellschaft.Str()) : "";
    return std::to_string(i + 1) + ". Beteiligung" + (name.empty() ? "" : ": " + name);
}
int JungesVVNeu(ERBSNKApp&, MapBase& w, int) {
    ERBSNKJungesVerwVermoegenSet& set = Betrieb(w).m_objSetERBSNKJungesVerwVermoegen;
    MapBase* m = nullptr;
    // Both the result code and the pointer are tested: a new entry counts only if the set reported
    // success and handed it out. It is added at the end, so its row is the last one.
    if (set.CreateNewMap(m, true, false) != 0 || !m) return -1;
    return set.GetNum() - 1;
}
int JungesVVLoeschen(ERBSNKApp&, MapBase& w, int i, CRuntimeClass*) {
    // These entries belong to this business alone, so no hook is called: the set is changed in
    // memory, and the change is stored with the business or dropped with it.
    return erbbew::Entferne<ERBSNKJungesVerwVermoegen>(Betrieb(w).m_objSetERBSNKJungesVerwVermoegen, JungesVV(w, i))
               ? ERBSNKApp::kHookErledigt
               : ERBSNKApp::kHookLesefehler;
}
// Five members are enough here: the entries are no links, there is no second kind and each row can
// be deleted, so the defaults of the rest hold.
const Unterart kJungesVV = {"Beteiligung mit jungem Verwaltungsvermögen", JungesVVAnzahl, JungesVVZeile, JungesVVNeu, JungesVVLoeschen};
// The class name must be the one given in the BF_MITGLIED rows of the page, since the fields are
// looked up in that class's member list.
const Teil kJungesVVTeil = {"ERBSNKJungesVerwVermoegen", JungesVVTeil};

ERBSNKVerkauf* BetriebVerkauf(MapBase& w, int i) { return Element<ERBSNKVerkauf>(Betrieb(w).m_objSetERBSNKVerkauf, i); }
MapBase* BetriebVerkaufTeil(MapBase& w, int i) { return BetriebVerkauf(w, i); }
int BetriebVerkaufAnzahl(MapBase& w) { return Betrieb(w).m_objSetERBSNKVerkauf.GetNum(); }
std::string BetriebVerkaufZeile(MapBase& w, int i) {
    ERBSNKVerkauf* v = BetriebVerkauf(w, i);
    // A sale without a date, or one that cannot be read, is shown by its number only: "2. Verkauf"
    // instead of "2. Verkauf am 01.03.2015".
    return std::to_string(i + 1) + ". Verkauf" + (v && !v->m_Zeitpunkt.IsEmpty() ? " am " + dervint::FormatDatum(v->m_Zeitpunkt) : "");
}
// The price per 100 of a new sale is not computed here; Vorbereiten does that for the whole set at
// the next computation or store.
int BetriebVerkaufNeu(ERBSNKApp&, MapBase& w, int) {
    ERBSNKVerkaufSet& set = Betrieb(w).m_objSetERBSNKVerkauf;
    MapBase* m = nullptr;
    if (set.CreateNewMap(m, true, false) != 0 || !m) return -1;
    return set.GetNum() - 1;
}
int BetriebVerkaufLoeschen(ERBSNKApp&, MapBase& w, int i, CRuntimeClass*) {
    return erbbew::Entferne<ERBSNKVerkauf>(Betrieb(w).m_objSetERBSNKVerkauf, BetriebVerkauf(w, i)) ? ERBSNKApp::kHookErledigt
                                                                                                   : ERBSNKApp::kHookLesefehler;
}
const Unterart kBetriebVerkaeufe = {"Verkauf", BetriebVerkaufAnzahl, BetriebVerkaufZeile, BetriebVerkaufNeu, BetriebVerkaufLoeschen};
const Teil kBetriebVerkaufTeil = {"ERBSNKVerkauf", BetriebVerkaufTeil};

// Pages on the business itself ignore the sub-record chosen, so they stay the same whichever
// holding or sale is selected.
MapBase* BetriebSelbst(MapBase& w, int) { return &w; }
// This part is a member of the business itself, as are the administrative assets and the base
// value below, so its page has a record whenever a business is chosen. The earnings and net asset
// value parts are pointers and can be missing.
MapBase* BetriebKopf(MapBase& w, int) { return &Betrieb(w).m_objERBSNKBBW1; }
MapBase* BetriebErtrag(MapBase& w, int) { return Betrieb(w).m_pobjERBSNKEW2009; }
// The year is a template argument because a Teil holds a plain function pointer, which cannot
// carry an index. Each of the three pages gets its own function this way; J must stay within the
// array of years.
template <int J>
MapBase* BetriebJahr(MapBase& w, int) {
    ERBSNKEW2009* ew = Betrieb(w).m_pobjERBSNKEW2009;
    return ew ? &ew->m_objERBSNKEW2009Wj[J] : nullptr;
}
MapBase* BetriebSubstanz(MapBase& w, int) { return Betrieb(w).m_pobjERBSNKSW2009; }
// The page edits only the first of the two elements; its computed line for young administrative
// assets is the same figure that JungesVerwaltungsvermoegen shows first.
MapBase* BetriebVerwaltung(MapBase& w, int) { return &Betrieb(w).m_objERBSNKVerwVerm[0]; }
MapBase* BetriebBasiswert(MapBase& w, int) { return &Betrieb(w).m_objERBSNKBasiswert; }

const Teil kBetriebTeil = {"ERBSNKBV2009", BetriebSelbst};
const Teil kBetriebKopf = {"ERBSNKBBW1", BetriebKopf};
const Teil kBetriebErtrag = {"ERBSNKEW2009", BetriebErtrag};
// Three parts of the same class: the pages show identical fields and differ only in the year
// record the function returns.
const Teil kJahr1 = {"ERBSNKEW2009Wj", BetriebJahr<0>};
const Teil kJahr2 = {"ERBSNKEW2009Wj", BetriebJahr<1>};
const Teil kJahr3 = {"ERBSNKEW2009Wj", BetriebJahr<2>};
const Teil kBetriebSubstanz = {"ERBSNKSW2009", BetriebSubstanz};
const Teil kBetriebVerwaltung = {"ERBSNKVerwVerm", BetriebVerwaltung};
const Teil kBetriebBasiswert = {"ERBSNKBasiswert", BetriebBasiswert};

namespace GC = gespeichert;
// These codes turn into the int of Wahl without a cast, while those of the two lists below need
// one. No entry limits its law periods, so each is offered whatever the reference date.
const std::vector<Wahl> kUnternehmen = {{GC::ArtDesUnternehmens::Gewerbebetrieb, "Gewerbebetrieb (Einzelunternehmen)"},
                                        {GC::ArtDesUnternehmens::Personengesellschaft, "Beteiligung an einer Personengesellschaft"},
                                        {GC::ArtDesUnternehmens::Kapitalgesellschaft, "Anteile an einer Kapitalgesellschaft"}};
const std::vector<Wahl> kSitz = {{static_cast<int>(GC::SitzDesUnternehmens::InlandEuEwr), "Inland oder EU/EWR"},
                                 {static_cast<int>(GC::SitzDesUnternehmens::Drittstaat), "Drittstaat"}};
// The three methods are the ones AnzusetzenderWert distinguishes. A method added here without a
// case there would fall into its default branch and leave the value to apply unchanged.
const std::vector<Wahl> kErmittlung = {
    {static_cast<int>(GC::ErmittlungBetrieb::Verkaeufe), "aus Verkäufen (§ 11 Abs. 2 Satz 2 BewG)"},
    {static_cast<int>(GC::ErmittlungBetrieb::Gutachten), "Gutachten oder andere übliche Methode"},
    {static_cast<int>(GC::ErmittlungBetrieb::Ertragswertverfahren), "vereinfachtes Ertragswertverfahren (§§ 199-203 BewG)"}};

// A function rather than a shared table, because each of the three year pages holds its own copy
// of the rows. The profit is a BetragNull: it may be a loss, and a typed 0 must remain different
// from a year left empty. The last two rows are results and take no input.
std::vector<Feld> Wirtschaftsjahr() {
    return {
        {BF_MITGLIED(ERBSNKEW2009Wj, m_Jahr), "Wirtschaftsjahr", Art::Zahl},
        {BF_MITGLIED(ERBSNKEW2009Wj, m_Ausgangswert), "Gewinn bzw. Verlust (Ausgangswert)", Art::BetragNull},
        {BF_MITGLIED(ERBSNKEW2009Wj, m_Investitionsabzug), "Investitionsabzugsbeträge, Sonderabschreibungen", Art::Betrag},
        {BF_MITGLIED(ERBSNKEW2009Wj, m_AfA), "Absetzungen auf den Geschäfts- oder Firmenwert", Art::Betrag},
        {BF_MITGLIED(ERBSNKEW2009Wj, m_Veraeusserungsverluste), "Einmalige Veräußerungsverluste, außerordentliche Aufwendungen",
         Art::Betrag},
        {BF_MITGLIED(ERBSNKEW2009Wj, m_Ertragsteueraufwand), "Ertragsteueraufwand", Art::Betrag},
        {BF_MITGLIED(ERBSNKEW2009Wj, m_AufwNbetriebsVerm), "Aufwendungen für nicht betriebsnotwendiges Vermögen", Art::Betrag},
        {BF_MITGLIED(ERBSNKEW2009Wj, m_Veraeusserungsgewinn), "Einmalige Veräußerungsgewinne, außerordentliche Erträge", Art::Betrag},
        {BF_MITGLIED(ERBSNKEW2009Wj, m_Unternehmerlohn), "Angemessener Unternehmerlohn", Art::Betrag},
        {BF_MITGLIED(ERBSNKEW2009Wj, m_ErstattErtragsteuern), "Erstattete Ertragsteuern", Art::Betrag},
        {BF_MITGLIED(ERBSNKEW2009Wj, m_ErtrNBtriebsverm), "Erträge aus nicht betriebsnotwendigem Vermögen", Art::Betrag},
        {BF_MITGLIED(ERBSNKEW2009Wj, m_Hinzurechnungen), "Sonstige Hinzurechnungen", Art::Betrag},
        {BF_MITGLIED(ERBSNKEW2009Wj, m_Abzuege), "Sonstige Abrechnungen", Art::Betrag},
        {BF_MITGLIED(ERBSNKEW2009Wj, m_Zwischensumme), "Zwischensumme", Art::Ergebnis},
        {BF_MITGLIED(ERBSNKEW2009Wj, m_Betriebsergebnis), "Betriebsergebnis (nach Abzug von 30 % Ertragsteuern)", Art::Ergebnis},
    };
}

// --- the business statements of the older law ---

ERBSNKSt12& Statement(MapBase& m) { return static_cast<ERBSNKSt12&>(m); }
using Statements = Satzmenge<ERBSNKSt12, ERBSNKSt12Set, &ERBSNKApp::GetERBSNKSt12Set>;
std::string StatementZeile(MapBase& m, int i) { return FirmenZeile<ERBSNKSt12>(m, i, "Betrieb"); }
// Unlike BetriebNeu, this passes an empty pointer and lets the hook make the record. If the hook
// makes none, `neu` becomes null as well.
int StatementNeu(ERBSNKApp& app, MapBase*& neu) {
    ERBSNKSt12* s = nullptr;
    const int rc = app.OnNewSt12(s);
    neu = s;
    return rc;
}
int StatementLoeschen(ERBSNKApp& app, int i, CRuntimeClass* kind) { return app.OnDeleteSt12(i, kind); }
int StatementSpeichern(ERBSNKApp& app, MapBase& m) { return app.OnStoreSt12(&Statement(m)); }
// Stores the same statement as the function above, but through the apportionment's hook. This is
// the one difference between the two kinds of record kBetriebAlt and kBetriebAufteilung.
int AufteilungSpeichern(ERBSNKApp& app, MapBase& m) { return app.OnStoreSt13(&Statement(m)); }
void StatementBerechnen(MapBase& m, PtDate& stichtag) { Statement(m).Berechnen(stichtag); }
// Shows what StatementBerechnen left in the record and computes nothing itself, so it is
// meaningful only after it. The headline is the business assets at the reference date; the lines
// under it lead there from the balance sheet sums and the later changes.
Ergebnis StatementErgebnis(MapBase& m) {
    ERBSNKSt12& s = Statement(m);
    Ergebnis e;
    e.wert = dervint::FormatZahl(s.m_BetriebsvermoegenStichtag, 2) + " EUR";
    Figur(e, "Summe der Besitzposten", s.m_SummeVermoegenBewG);
    Figur(e, "Summe der Schulden", s.m_SummeSchuldenBewG);
    Figur(e, "Reinvermögen", s.m_ReinvermoegenBewG);
    Figur(e, "Betriebsgrundstücke", s.m_SummeInlGrundstBewG);
    Figur(e, "Korrigierter Gewinn bzw. Verlust", s.m_KorGewinnVerlust);
    Figur(e, "Vermögensveränderungen bis zum Stichtag", s.m_SummeVermveraenderung);
    // The partner's share appears only where an apportionment has been made; most of its input is
    // on the separate form, but the result is shown on both.
    if (ERBSNKSt13* a = s.m_pobjERBSNKSt13) {
        Figur(e, "Betriebsvermögen der Gesellschaft", a->m_Betriebsvermoegen);
        Figur(e, "Anteil des Gesellschafters", a->m_Anteilwert);
    }
    Gegenstandswert(e, s.m_odERBVermoegensgegenstand);
    // A bad status is passed on as a hint only; `lesefehler` is not set, so the figures stay
    // visible beside the message.
    if (!s.GetStatus().ok()) e.hinweise.push_back(s.GetStatus().message);
    return e;
}
void StatementZeigen(ERBSNKApp& app, MapBase* m) {
    // Both pointers are set together so that the apportionment the module sees belongs to the
    // statement it sees. With no record both become null; a statement without an apportionment
    // clears the second one, which would otherwise still point at that of the statement shown
    // before.
    app.m_pAktSt12 = m ? &Statement(*m) : nullptr;
    app.m_pAktSt13 = m ? Statement(*m).m_pobjERBSNKSt13 : nullptr;
}

const Satzart kBetriebAlt = {
    "Betrieb",           "der Betrieb",     Statements::Anzahl, Statements::Hole,   Statements::Gib,   StatementZeile,
    StatementNeu,        StatementLoeschen, StatementSpeichern, StatementBerechnen, StatementErgebnis, StatementZeigen,
    Statements::Verwirf, nullptr,           "ERBSNKSt12"};
// The same set, rows and computation as kBetriebAlt, so both forms offer the same statements under
// the same numbers; only the storing function differs.
const Satzart kBetriebAufteilung = {
    "Betrieb",           "der Betrieb",     Statements::Anzahl,  Statements::Hole,   Statements::Gib,   StatementZeile,
    StatementNeu,        StatementLoeschen, AufteilungSpeichern, StatementBerechnen, StatementErgebnis, StatementZeigen,
    Statements::Verwirf, nullptr,           "ERBSNKSt12"};

MapBase* StatementSelbst(MapBase& w, int) { return &w; }
// There is at most one apportionment, at row 0. With -1, none chosen, the page gets no record even
// if one exists.
MapBase* Aufteilung(MapBase& w, int unter) { return unter == 0 ? Statement(w).m_pobjERBSNKSt13 : nullptr; }
const Teil kStatement = {"ERBSNKSt12", StatementSelbst};
const Teil kAufteilung = {"ERBSNKSt13", Aufteilung};

// The apportionment is one sub-record or none: "Neu" makes it, "Löschen" takes it away again.
int AufteilungAnzahl(MapBase& w) { return Statement(w).m_pobjERBSNKSt13 ? 1 : 0; }
std::string AufteilungZeile(MapBase&, int) { return "Aufteilung des Betriebsvermögens (§ 97 Abs. 1a BewG)"; }
int AufteilungNeu(ERBSNKApp&, MapBase& w, int) {
    ERBSNKSt12& s = Statement(w);
    // An existing apportionment is kept, so pressing "Neu" a second time neither replaces it nor
    // loses its input. The row returned is 0 in both cases.
    if (!s.m_pobjERBSNKSt13) s.m_pobjERBSNKSt13 = new ERBSNKSt13(s.GetDatabase());
    return 0;
}
// Taking it away is left to the hook, which gets the whole statement because the pointer to the
// apportionment is a member of it. The row number is not needed, as there is just one.
int AufteilungLoeschen(ERBSNKApp& app, MapBase& w, int, CRuntimeClass* kind) { return app.OnDeleteSt13(&Statement(w), kind); }
const Unterart kAufteilungen = {"Aufteilung", AufteilungAnzahl, AufteilungZeile, AufteilungNeu, AufteilungLoeschen};

// A line of the statement: the value of the tax balance sheet and the one of the valuation law
// side by side (members m_<stamm>StBilanz and m_<stamm>BewG).
#define BF_BILANZZEILE(stamm, text)                                                        \
    {BF_MITGLIED(ERBSNKSt12, m_##stamm##StBilanz), text " (Steuerbilanz)", Art::Betrag}, { \
        BF_MITGLIED(ERBSNKSt12, m_##stamm##BewG), text " (Bewertungsgesetz)", Art::Betrag  \
    }

// --- the links of an older-law statement: the partnership statements and the share valuations it
// holds (their values go into its holdings lines), each chosen from those of the alternative ---

ERBSNKSt12QSet& GehalteneStatements(MapBase& w) { return Statement(w).m_objSetERBSNKSt12PersG; }
// The share valuations held are listed in the statement's extension record, which may be missing;
// then there is no list. The partnership statements above are in the statement itself, so that
// function can return a reference.
ERBSNKSt18QSet* GehalteneAnteile(MapBase& w) {
    ERBSNKSt12Ex* ex = Statement(w).m_pobjERBSNKSt12Ex;
    return ex ? &ex->m_objSetERBSNKSt18KapG : nullptr;
}
ERBSNKSt12* GehaltenesStatement(MapBase& w, int i) { return Element<ERBSNKSt12>(GehalteneStatements(w), i); }
// Missing extension, missing row and unreadable entry all end as null here, so the page and the
// row text need only one check.
ERBSNKSt18* GehaltenerAnteil(MapBase& w, int i) {
    ERBSNKSt18QSet* set = GehalteneAnteile(w);
    return set ? Element<ERBSNKSt18>(*set, i) : nullptr;
}
MapBase* GehaltenesStatementTeil(MapBase& w, int i) { return GehaltenesStatement(w, i); }
MapBase* GehaltenerAnteilTeil(MapBase& w, int i) { return GehaltenerAnteil(w, i); }
int GehalteneStatementsAnzahl(MapBase& w) { return GehalteneStatements(w).GetNum(); }
int GehalteneAnteileAnzahl(MapBase& w) {
    ERBSNKSt18QSet* set = GehalteneAnteile(w);
    return set ? set->GetNum() : 0;
}
// The row of a held record. For i = 0 and "Beteiligung" a firm "Muster KG" gives "1. Beteiligung:
// Muster KG", a record without a name "1. Beteiligung", and a null pointer "1. Beteiligung: (nicht
// lesbar)". The last case keeps a broken link visible so that it can be chosen.
template <class R>
std::string Gehalten(R* r, int i, const char* art) {
    const std::string name = r ? r->m_Firmenname.Str() : "(nicht lesbar)";
    return std::to_string(i + 1) + ". " + art + (name.empty() ? "" : ": " + name);
}
std::string GehaltenesStatementZeile(MapBase& w, int i) { return Gehalten(GehaltenesStatement(w, i), i, "Beteiligung"); }
std::string GehaltenerAnteilZeile(MapBase& w, int i) { return Gehalten(GehaltenerAnteil(w, i), i, "Anteile"); }

// The records of the alternative's set `S` that `w` may link into `set`: not linked elsewhere
// (`frei`), not itself, not held already.
template <class R, class S, class Q>
std::vector<std::pair<int, std::string>> Freie(S* alle, Q* set, MapBase& w, bool (*frei)(R&), const char* art) {
    // R is the class of the records, S the alternative's set and Q the set of links. Either set
    // may be null, which gives an empty list, as for a statement without an extension record.
    std::vector<std::pair<int, std::string>> v;
    const int n = alle && set ? alle->GetNum() : 0;
    for (int i = 0; i < n; ++i) {
        auto r = alle->Fetch(i);
        int pos = -1;
        // The tests run from cheap to costly: the link marks are read from the record itself, the
        // search through the links comes last. A search that fails also excludes the record, so a
        // doubtful one is not offered for a second link.
        if (!r || erbbew::Gleich(r.get(), &w) || !frei(*r) || erbbew::Position<R>(*set, r.get(), pos) != 0 || pos >= 0) continue;
        // The entry keeps the position `i` in the alternative's set, gaps included, because the
        // linking functions fetch by that number. The row text carries the same number plus one.
        v.emplace_back(i, FirmenZeile<R>(*r, i, art));
    }
    return v;
}
// A statement can be held in two ways, as a partnership holding of another statement or as the
// company behind a share valuation. Either mark rules it out for both, so its value does not enter
// two valuations.
bool StatementFrei(ERBSNKSt12& s) { return s.m_bIsLinkedToERBSNKSt12 == 0 && s.m_bIsLinkedToERBSNKSt18 == 0; }
// A share valuation is held only by statements, so one mark is enough here.
bool AnteilFrei(ERBSNKSt18& k) { return k.m_bIsLinkedToERBSNKSt12 == 0; }
std::vector<std::pair<int, std::string>> StatementKandidaten(ERBSNKApp& app, MapBase& w) {
    return Freie<ERBSNKSt12>(app.GetERBSNKSt12Set(), &GehalteneStatements(w), w, StatementFrei, "Betrieb");
}
std::vector<std::pair<int, std::string>> AnteilKandidaten(ERBSNKApp& app, MapBase& w) {
    return Freie<ERBSNKSt18>(app.GetERBSNKSt18Set(), GehalteneAnteile(w), w, AnteilFrei, "Gesellschaft");
}

// A link the hook refused (a ring of holdings) or could not check is taken back by the hook.
bool Verweigert(int rc) { return rc == ERBSNKApp::kHookKreis || rc == ERBSNKApp::kHookLesefehler; }

int StatementVerbinden(ERBSNKApp& app, MapBase& w, int pos) {
    ERBSNKSt12Set* alle = app.GetERBSNKSt12Set();
    if (!alle) return -1;
    auto x = alle->Fetch(pos);
    if (!x || GehalteneStatements(w).Append(x.get()) != 0) return -1;
    // The mark is set before the hook is called, so that the hook finds link and mark together, as
    // it will after loading.
    x->m_bIsLinkedToERBSNKSt12 = 1;
    // Only a ring or a read failure counts as refused; with any other result the link stands. The
    // holdings of the 2009 law and the share valuations below are stricter and accept nothing but
    // done.
    if (Verweigert(app.OnConnectSt12(x.get()))) return -1;
    return GehalteneStatements(w).GetNum() - 1;
}
int AnteilVerbinden(ERBSNKApp& app, MapBase& w, int pos) {
    ERBSNKSt18Set* alle = app.GetERBSNKSt18Set();
    ERBSNKSt18QSet* set = GehalteneAnteile(w);
    // Without an extension record there is no list to put the shares into, so linking is refused
    // before the valuation is fetched.
    if (!alle || !set) return -1;
    auto k = alle->Fetch(pos);
    if (!k || set->Append(k.get()) != 0) return -1;
    k->m_bIsLinkedToERBSNKSt12 = 1;
    if (app.OnConnectSt18(k.get()) != ERBSNKApp::kHookErledigt) return -1;
    return set->GetNum() - 1;
}

// Unlinked, the record stands alone again with its item; the holdings line held only the linked
// values, so it is emptied with the last link.
int StatementLoesen(ERBSNKApp& app, MapBase& w, int i, CRuntimeClass*) {
    // The record is looked up before it is taken out, because afterwards its row number belongs to
    // the next entry or to none.
    ERBSNKSt12* x = GehaltenesStatement(w, i);
    if (!x || !erbbew::Entferne<ERBSNKSt12>(GehalteneStatements(w), x)) return ERBSNKApp::kHookLesefehler;
    if (GehalteneStatements(w).GetNum() == 0) Statement(w).m_BeteiligungenBewG = 0;
    x->m_bIsLinkedToERBSNKSt12 = 0;
    // The mark is already cleared at this point, so the hook sees a statement that stands alone.
    // Only a read failure is handed on as a failure; the other results mean for the window that
    // the link is gone.
    const int rc = app.OnDisconnectSt12(x);
    return rc == ERBSNKApp::kHookLesefehler ? rc : ERBSNKApp::kHookErledigt;
}
int AnteilLoesen(ERBSNKApp& app, MapBase& w, int i, CRuntimeClass*) {
    ERBSNKSt18* k = GehaltenerAnteil(w, i);
    ERBSNKSt18QSet* set = GehalteneAnteile(w);
    if (!k || !set || !erbbew::Entferne<ERBSNKSt18>(*set, k)) return ERBSNKApp::kHookLesefehler;
    // The line m_GenussscheineBewG takes the values of the linked shares, just as
    // m_BeteiligungenBewG does those of the partnerships. It is cleared only with the last link;
    // while others remain, the computation adds up anew.
    if (set->GetNum() == 0) Statement(w).m_GenussscheineBewG = 0;
    k->m_bIsLinkedToERBSNKSt12 = 0;
    // There is no separate hook for unlinking shares: storing the valuation, now without its mark,
    // does it, and the result is passed on unchanged.
    return app.OnStoreSt18(k);
}

Unterart Verknuepfungen(const char* name, int (*anzahl)(MapBase&), std::string (*zeile)(MapBase&, int),
                        int (*loesen)(ERBSNKApp&, MapBase&, int, CRuntimeClass*),
                        std::vector<std::pair<int, std::string>> (*kandidaten)(ERBSNKApp&, MapBase&),
                        int (*verbinde)(ERBSNKApp&, MapBase&, int)) {
    // The null is the function for a new entry: within these lists nothing can be created, only an
    // existing record of the alternative linked. A new statement or share valuation is made on its
    // own form first.
    Unterart u = {name, anzahl, zeile, nullptr, loesen};
    u.kandidaten = kandidaten;
    u.verbinde = verbinde;
    u.verknuepft = true;
    return u;
}
const Unterart kGehalteneStatements = Verknuepfungen("Beteiligung an einer Personengesellschaft", GehalteneStatementsAnzahl,
                                                     GehaltenesStatementZeile, StatementLoesen, StatementKandidaten, StatementVerbinden);
const Unterart kGehalteneAnteile = Verknuepfungen("Anteile an einer Kapitalgesellschaft", GehalteneAnteileAnzahl, GehaltenerAnteilZeile,
                                                  AnteilLoesen, AnteilKandidaten, AnteilVerbinden);
// The same class as kStatement but another record: the held statement instead of the chosen one.
// Its rows on the page are results only, so the held record is not edited through its holder.
const Teil kGehaltenesStatementTeil = {"ERBSNKSt12", GehaltenesStatementTeil};
const Teil kGehaltenerAnteilTeil = {"ERBSNKSt18", GehaltenerAnteilTeil};

// The form has no sub-choice of its own; the two link pages bring theirs. Each balance line is
// made by the macro above as two fields: `Waren` stands for m_WarenStBilanz and m_WarenBewG, so
// both members must exist. AltesRecht at the end separates it from the 2009 form, which has the
// same command.
const Form kBetriebsvermoegenAlt = {
    ERBSNKBefehl::Betriebsvermoegen,
    "Anlage Betriebsvermögen",
    &kBetriebAlt,
    nullptr,
    {
        {"Unternehmen",
         &kStatement,
         {
             {BF_MITGLIED(ERBSNKSt12, m_Firmenname), "Firma", Art::Text},
             {BF_MITGLIED(ERBSNKSt12, m_Unternehmensgegenstand), "Gegenstand des Unternehmens", Art::Text},
             {BF_MITGLIED(ERBSNKSt12, m_StrasseHausnummer), "Straße, Hausnummer", Art::Text},
             {BF_MITGLIED(ERBSNKSt12, m_PLZ), "Postleitzahl", Art::Text},
             {BF_MITGLIED(ERBSNKSt12, m_Ort), "Ort", Art::Text},
             {BF_MITGLIED(ERBSNKSt12, m_Finanzamt), "Finanzamt", Art::Text},
             {BF_MITGLIED(ERBSNKSt12, m_Steuernummer), "Steuernummer", Art::Text},
             {BF_MITGLIED(ERBSNKSt12, m_Abschlusszeitpunkt), "Abschlusszeitpunkt", Art::Datum},
         }},
        {"Anlagevermögen",
         &kStatement,
         {BF_BILANZZEILE(Konzessionen, "Konzessionen, Schutzrechte"), BF_BILANZZEILE(Maschinen, "Technische Anlagen und Maschinen"),
          BF_BILANZZEILE(Inventar, "Betriebs- und Geschäftsausstattung"), BF_BILANZZEILE(Fahrzeuge, "Fahrzeuge"),
          BF_BILANZZEILE(Ausleihungen, "Ausleihungen")}},
        {"Umlaufvermögen",
         &kStatement,
         {BF_BILANZZEILE(RohHilfsBStoffe, "Roh-, Hilfs- und Betriebsstoffe"), BF_BILANZZEILE(Waren, "Fertige Erzeugnisse und Waren"),
          BF_BILANZZEILE(ForderungLuL, "Forderungen aus Lieferungen und Leistungen"),
          BF_BILANZZEILE(Schecks, "Schecks, Kassenbestand, Guthaben bei Kreditinstituten")}},
        {"Schulden",
         &kStatement,
         {BF_BILANZZEILE(Rueckstpens, "Pensionsrückstellungen"), BF_BILANZZEILE(Steuerrueckst, "Steuerrückstellungen"),
          BF_BILANZZEILE(Kapschulden, "Verbindlichkeiten gegenüber Kreditinstituten"),
          BF_BILANZZEILE(VerbindlLuL, "Verbindlichkeiten aus Lieferungen und Leistungen"),
          BF_BILANZZEILE(SonstVerbindl, "Sonstige Verbindlichkeiten")}},
        {"Vermögensveränderungen",
         &kStatement,
         {
             {BF_MITGLIED(ERBSNKSt12, m_GewinnVerlust), "Gewinn bzw. Verlust des Wirtschaftsjahres", Art::BetragNull},
             {BF_MITGLIED(ERBSNKSt12, m_Einlagen), "Einlagen", Art::Betrag},
             {BF_MITGLIED(ERBSNKSt12, m_Entnahmen), "Entnahmen", Art::Betrag},
             {BF_MITGLIED(ERBSNKSt12, m_Kapitalerhoehung), "Kapitalerhöhungen", Art::Betrag},
             {BF_MITGLIED(ERBSNKSt12, m_Gewinnausschuettungen), "Gewinnausschüttungen", Art::Betrag},
             {BF_MITGLIED(ERBSNKSt12, m_Kapitalherabsetzungen), "Kapitalherabsetzungen", Art::Betrag},
         }},
        {"Beteiligungen",
         &kGehaltenesStatementTeil,
         {
             {BF_MITGLIED(ERBSNKSt12, m_Firmenname), "Firma der Personengesellschaft", Art::Ergebnis},
             {BF_MITGLIED(ERBSNKSt12, m_Ort), "Ort", Art::Ergebnis},
         },
         &kGehalteneStatements},
        {"Anteile",
         &kGehaltenerAnteilTeil,
         {
             {BF_MITGLIED(ERBSNKSt18, m_Firmenname), "Firma der Kapitalgesellschaft", Art::Ergebnis},
             {BF_MITGLIED(ERBSNKSt18, m_BeteiligungvH), "Beteiligung in %", Art::Ergebnis},
         },
         &kGehalteneAnteile},
    },
    AltesRecht,
};
#undef BF_BILANZZEILE

// --- "Betriebsvermögen" of the 2009 law; the older law's statements before 2009 ---

const Form kBetriebsvermoegen2009 = {
    ERBSNKBefehl::Betriebsvermoegen,
    "Anlage Betriebsvermögen",
    &kBetrieb2009,
    &kBeteiligungen,
    {
        {"Unternehmen",
         &kBetriebTeil,
         {
             {BF_MITGLIED(ERBSNKBV2009, m_Firmenname), "Firma", Art::Text},
             {BF_MITGLIED(ERBSNKBV2009, m_StrasseHausnummer), "Straße, Hausnummer", Art::Text},
             {BF_MITGLIED(ERBSNKBV2009, m_PLZ), "Postleitzahl", Art::Text},
             {BF_MITGLIED(ERBSNKBV2009, m_Ort), "Ort", Art::Text},
             {BF_MITGLIED(ERBSNKBV2009, m_Finanzamt), "Finanzamt", Art::Text},
             {BF_MITGLIED(ERBSNKBV2009, m_Steuernummer), "Steuernummer", Art::Text},
             {BF_MITGLIED(ERBSNKBV2009, m_ArtDesUnternehmens), "Art des Unternehmens", Art::Wahl, kUnternehmen},
             {BF_MITGLIED(ERBSNKBV2009, m_SitzDesUnternehmens), "Sitz bzw. Geschäftsleitung", Art::Wahl, kSitz},
         }},
        {"Anteil",
         &kBetriebKopf,
         {
             {BF_MITGLIED(ERBSNKBBW1, m_Finanzamt), "Feststellungsfinanzamt", Art::Text},
             {BF_MITGLIED(ERBSNKBBW1, m_Aktenzeichen), "Aktenzeichen", Art::Text},
             {BF_MITGLIED(ERBSNKBBW1, m_Zaehler), "Anteil des Erwerbers: Zähler", Art::Zahl},
             {BF_MITGLIED(ERBSNKBBW1, m_Nenner), "Anteil des Erwerbers: Nenner", Art::Zahl},
             {BF_MITGLIED(ERBSNKBBW1, m_AnteilProzent), "Anteil des Erwerbers in %", Art::Prozent},
         }},
        {"Gemeiner Wert",
         &kBetriebTeil,
         {
             {BF_MITGLIED(ERBSNKBV2009, m_ArtDerErmittlung), "Ermittlung des gemeinen Werts", Art::Wahl, kErmittlung},
             {BF_MITGLIED(ERBSNKBV2009, m_VerkaufGWGewerbebetrieb), "Gemeiner Wert aus Verkäufen", Art::BetragNull},
             {BF_MITGLIED(ERBSNKBV2009, m_GutachtenGWGewerbebetrieb), "Gemeiner Wert nach Gutachten", Art::Betrag},
             {BF_MITGLIED(ERBSNKBV2009, m_Gutachter), "Gutachter", Art::Text},
             {BF_MITGLIED(ERBSNKBV2009, m_PersGZaehler), "Gewinnverteilungsschlüssel: Zähler", Art::Zahl},
             {BF_MITGLIED(ERBSNKBV2009, m_PersGNenner), "Gewinnverteilungsschlüssel: Nenner", Art::Zahl},
             {BF_MITGLIED(ERBSNKBV2009, m_PersGKapitalkonto), "Kapitalkonto des Gesellschafters", Art::BetragNull},
             {BF_MITGLIED(ERBSNKBV2009, m_PersGSumKapitalkonten), "Summe der Kapitalkonten", Art::BetragNull},
             {BF_MITGLIED(ERBSNKBV2009, m_Nennkapital), "Nennkapital der Kapitalgesellschaft", Art::Betrag},
             {BF_MITGLIED(ERBSNKBV2009, m_Beteiligung), "Nennbetrag der Beteiligung", Art::Betrag},
             {BF_KAESTCHEN(ERBSNKBV2009, m_KapGBeguenstigtOption, "Mindestbeteiligung über 25 % oder Poolvereinbarung")},
             {BF_MITGLIED(ERBSNKBV2009, m_AnzusGemeinerWert), "Anzusetzender gemeiner Wert", Art::Ergebnis},
         }},
        {"Ertragswert",
         &kBetriebErtrag,
         {
             {BF_MITGLIED(ERBSNKEW2009, m_Basiszins), "Basiszins (%, leer: der veröffentlichte)", Art::Prozent},
             {BF_MITGLIED(ERBSNKEW2009, m_ZukunftJahresertrag), "Abweichender künftiger Jahresertrag (§ 201 Abs. 3 BewG)", Art::BetragNull},
             {BF_MITGLIED(ERBSNKEW2009, m_NBetriebsnotwVermoegen), "Nicht betriebsnotwendiges Vermögen (§ 200 Abs. 2 BewG)", Art::Betrag},
             {BF_MITGLIED(ERBSNKEW2009, m_NBetriebsnotwVermoegenSchulden), "Damit zusammenhängende Schulden", Art::Betrag},
             {BF_MITGLIED(ERBSNKEW2009, m_BetriebsnotwBeteiligungen), "Beteiligungen (§ 200 Abs. 3 BewG)", Art::Betrag},
             {BF_MITGLIED(ERBSNKEW2009, m_Wirtschaftsgueter), "Junge Wirtschaftsgüter (§ 200 Abs. 4 BewG)", Art::Betrag},
             {BF_MITGLIED(ERBSNKEW2009, m_WirtschaftsgueterSchulden), "Damit zusammenhängende Schulden", Art::Betrag},
             {BF_MITGLIED(ERBSNKEW2009, m_Durchschnittsertrag), "Durchschnittsertrag", Art::Ergebnis},
             {BF_MITGLIED(ERBSNKEW2009, m_Ertragswert), "Ertragswert", Art::Ergebnis},
         }},
        {"1. Wirtschaftsjahr", &kJahr1, Wirtschaftsjahr()},
        {"2. Wirtschaftsjahr", &kJahr2, Wirtschaftsjahr()},
        {"3. Wirtschaftsjahr", &kJahr3, Wirtschaftsjahr()},
        {"Substanzwert",
         &kBetriebSubstanz,
         {
             {BF_MITGLIED(ERBSNKSW2009, m_MaschinenBewG), "Technische Anlagen und Maschinen", Art::Betrag},
             {BF_MITGLIED(ERBSNKSW2009, m_InventarBewG), "Betriebs- und Geschäftsausstattung", Art::Betrag},
             {BF_MITGLIED(ERBSNKSW2009, m_WarenBewG), "Fertige Erzeugnisse und Waren", Art::Betrag},
             {BF_MITGLIED(ERBSNKSW2009, m_ForderungLuLBewG), "Forderungen aus Lieferungen und Leistungen", Art::Betrag},
             {BF_MITGLIED(ERBSNKSW2009, m_SchecksBewG), "Kassenbestand, Guthaben bei Kreditinstituten", Art::Betrag},
             {BF_MITGLIED(ERBSNKSW2009, m_KapschuldenBewG), "Verbindlichkeiten gegenüber Kreditinstituten", Art::Betrag},
             {BF_MITGLIED(ERBSNKSW2009, m_VerbindlLuLBewG), "Verbindlichkeiten aus Lieferungen und Leistungen", Art::Betrag},
             {BF_MITGLIED(ERBSNKSW2009, m_SonstVerbindlBewG), "Sonstige Verbindlichkeiten", Art::Betrag},
         }},
        {"Verwaltungsvermögen",
         &kBetriebVerwaltung,
         {
             {BF_MITGLIED(ERBSNKVerwVerm, m_DrittenZurNutzungGrundst), "Dritten zur Nutzung überlassene Grundstücke", Art::Betrag},
             {BF_MITGLIED(ERBSNKVerwVerm, m_AnteileKapG25), "Anteile an Kapitalgesellschaften von 25 % oder weniger", Art::Betrag},
             {BF_MITGLIED(ERBSNKVerwVerm, m_Wertpapiere), "Wertpapiere und vergleichbare Forderungen", Art::Betrag},
             {BF_MITGLIED(ERBSNKVerwVerm, m_KunstMuenzen), "Kunstgegenstände, Münzen, Edelmetalle", Art::Betrag},
             {BF_MITGLIED(ERBSNKVerwVerm, m_JungesVerwVermoegen), "Junges Verwaltungsvermögen aus Beteiligungen", Art::Ergebnis},
         }},
        {"Finanzmittel",
         &kBetriebTeil,
         {
             {BF_MITGLIED(ERBSNKBV2009, m_Zahlungsmittel), "Zahlungsmittel, Geschäftsguthaben, Forderungen", Art::Betrag},
             {BF_MITGLIED(ERBSNKBV2009, m_VerwvermSchulden), "Schulden", Art::Betrag},
             {BF_MITGLIED(ERBSNKBV2009, m_JungesVerwvermoegen), "Junges Verwaltungsvermögen", Art::Betrag},
             {BF_MITGLIED(ERBSNKBV2009, m_JungesVerwvermoegen2), "Junge Finanzmittel", Art::Betrag},
             {BF_KAESTCHEN(ERBSNKBV2009, m_P13abSockelbetrag, "Sockelbetrag von 15 % (§ 13b Abs. 4 Nr. 5 ErbStG)")},
         }},
        {"Basiswert",
         &kBetriebBasiswert,
         {
             {BF_KAESTCHEN(ERBSNKBasiswert, m_bBasiswertregelung, "Wert aus einem festgestellten Basiswert (§ 151 Abs. 3 BewG)")},
             {BF_MITGLIED(ERBSNKBasiswert, m_Basiswert), "Basiswert", Art::Betrag},
         }},
        {"Junges Verwaltungsvermögen",
         &kJungesVVTeil,
         {
             {BF_MITGLIED(ERBSNKJungesVerwVermoegen, m_Gesellschaft), "Gesellschaft", Art::Text},
             {BF_MITGLIED(ERBSNKJungesVerwVermoegen, m_Anschrift), "Anschrift", Art::Text},
             {BF_MITGLIED(ERBSNKJungesVerwVermoegen, m_Finanzamt), "Finanzamt", Art::Text},
             {BF_MITGLIED(ERBSNKJungesVerwVermoegen, m_Steuernummer), "Steuernummer", Art::Text},
             {BF_MITGLIED(ERBSNKJungesVerwVermoegen, m_ArtDerWertermittlung), "Art der Wertermittlung", Art::Text},
             {BF_MITGLIED(ERBSNKJungesVerwVermoegen, m_Anteilwert), "Anteiliges junges Verwaltungsvermögen (Gesamthandsvermögen)",
              Art::Betrag},
             {BF_MITGLIED(ERBSNKJungesVerwVermoegen, m_AnteilwertSBV), "Anteiliges junges Verwaltungsvermögen (Sonderbetriebsvermögen)",
              Art::Betrag},
         },
         &kJungesVV},
        {"Verkäufe",
         &kBetriebVerkaufTeil,
         {
             {BF_MITGLIED(ERBSNKVerkauf, m_Zeitpunkt), "Tag des Verkaufs", Art::Datum},
             {BF_MITGLIED(ERBSNKVerkauf, m_Nennwert), "Nennwert der verkauften Anteile", Art::Betrag},
             {BF_MITGLIED(ERBSNKVerkauf, m_Preis), "Kaufpreis", Art::Betrag},
             {BF_MITGLIED(ERBSNKVerkauf, m_AnteilVeraeussert), "Veräußerter Anteil am Nennkapital", Art::Betrag},
         },
         &kBetriebVerkaeufe},
    },
    Recht2009,
};

// --- "Anlage AUF zu BV": the apportionment of a partnership's business assets ---

const Form kAufteilungForm = {
    ERBSNKBefehl::AUF,
    "Anlage AUF zu BV",
    &kBetriebAufteilung,
    &kAufteilungen,
    {
        {"Aufteilung",
         &kAufteilung,
         {
             {BF_MITGLIED(ERBSNKSt13, m_Zaehler), "Gewinnverteilungsschlüssel: Zähler", Art::Betrag},
             {BF_MITGLIED(ERBSNKSt13, m_Nenner), "Gewinnverteilungsschlüssel: Nenner", Art::Betrag},
             {BF_MITGLIED(ERBSNKSt13, m_Kapitalkonto), "Kapitalkonto des Gesellschafters", Art::BetragNull},
             {BF_MITGLIED(ERBSNKSt13, m_SummeKapitalkonten), "Summe der Kapitalkonten aller Gesellschafter", Art::BetragNull},
             {BF_MITGLIED(ERBSNKSt13, m_VorabSonderbilanz), "Wirtschaftsgüter der Sonderbilanz des Gesellschafters", Art::Betrag},
             {BF_MITGLIED(ERBSNKSt13, m_VorabSchulden), "Schulden der Sonderbilanz des Gesellschafters", Art::Betrag},
             {BF_MITGLIED(ERBSNKSt13, m_SummeSonderbilanz), "Sonderbilanzen aller Gesellschafter", Art::Betrag},
             {BF_MITGLIED(ERBSNKSt13, m_SummeVorabSchulden), "Schulden der Sonderbilanzen aller Gesellschafter", Art::Betrag},
             {BF_MITGLIED(ERBSNKSt13, m_Betriebsvermoegen), "Betriebsvermögen der Gesellschaft", Art::Ergebnis},
             {BF_MITGLIED(ERBSNKSt13, m_Anteilwert), "Wert des Anteils", Art::Ergebnis},
         }},
    },
};

// --- "Anteilsbewertung": unlisted shares in a corporation ---

ERBSNKSt18& Anteil(MapBase& m) { return static_cast<ERBSNKSt18&>(m); }
using Anteile = Satzmenge<ERBSNKSt18, ERBSNKSt18Set, &ERBSNKApp::GetERBSNKSt18Set>;
std::string AnteilZeile(MapBase& m, int i) { return FirmenZeile<ERBSNKSt18>(m, i, "Gesellschaft"); }
// Follows BetriebNeu, but there are no parts to attach: the three years are members of the record
// itself. `neu` is set only on success, and a refused record is deleted here.
int AnteilNeu(ERBSNKApp& app, MapBase*& neu) {
    neu = nullptr;
    PtBase* db = app.GetDatabase();
    if (!db) return ERBSNKApp::kHookNichts;
    auto* k = new ERBSNKSt18(db);
    const int rc = app.OnNewSt18(k);
    if (rc != ERBSNKApp::kHookErledigt && rc != ERBSNKApp::kHookOhneGegenstand) {
        delete k;
        return rc;
    }
    neu = k;
    return rc;
}
int AnteilLoeschen(ERBSNKApp& app, int i, CRuntimeClass* kind) { return app.OnDeleteSt18(i, kind); }
int AnteilSpeichern(ERBSNKApp& app, MapBase& m) {
    PtDate stichtag;
    app.GetBewertungsstichtag(stichtag);
    // The store hook is given the record only, without a date, so the reference date has to be
    // written into it first. Otherwise a changed date would be stored with a valuation still made
    // for the old one.
    Anteil(m).m_Besteuerungszeitpunkt = stichtag;
    return app.OnStoreSt18(&Anteil(m));
}
void AnteilBerechnen(MapBase& m, PtDate& stichtag) {
    // The record's computation takes no date argument and reads this member, so it must be set
    // before the call. AnteilErgebnis uses the same member for its hint on the law of 2009.
    Anteil(m).m_Besteuerungszeitpunkt = stichtag;
    Anteil(m).Berechnen();
}
Ergebnis AnteilErgebnis(MapBase& m) {
    ERBSNKSt18& k = Anteil(m);
    Ergebnis e;
    double wert = 0;
    // The result is the value of the estate item, not a figure of the record. If the item cannot
    // be read, the value stays empty, because "0,00 EUR" would look like a computed result.
    const bool gelesen = erbvg::WertAusGegenstand(k.m_odERBVermoegensgegenstand, wert).ok();
    e.wert = gelesen ? dervint::FormatZahl(wert, 2) + " EUR" : "";
    // These steps exist only for the method from assets and earnings prospects; with a stated
    // value or the capital amount there is nothing to derive. The values per 100 EUR keep four
    // places while they are intermediate, and the two final ones are shown without decimals.
    if (wahl::Ist(k.m_ArtDerErmittlung, gespeichert::ErmittlungAnteil::Stuttgart)) {
        Figur(e, "Vermögen", k.m_VermoegenGekuerzt);
        Figur(e, "Vermögenswert je 100 EUR", k.m_VermoegenswertZ38, 4);
        Figur(e, "Durchschnittlicher Jahresertrag", k.m_AvgBetriebsergebnis);
        Figur(e, "Ertragshundertsatz", k.m_Ertragshundertsatz, 4);
        Figur(e, "Vorläufiger gemeiner Wert je 100 EUR", k.m_VorlGemeinerWert, 4);
        Figur(e, "Abschlag (%)", k.m_AbschlagvH);
        Figur(e, "Gemeiner Wert je 100 EUR", k.m_GemeinerWertp100Ger, 0);
        Figur(e, "Gemeiner Wert je 100 EUR nach Abschlag von 10 %", k.m_GemeinerWertp100NKGer, 0);
    }
    // The method is still computed for a date from 2009 on, but the user is told that it no longer
    // applies. A reference date of 15.03.2010 gives the hint, one of 31.12.2008 does not. An empty
    // date is excluded, since it would otherwise count as new law.
    if (wahl::Ist(k.m_ArtDerErmittlung, gespeichert::ErmittlungAnteil::Stuttgart) && !k.m_Besteuerungszeitpunkt.IsEmpty() &&
        law::Ab(law::Periode::Recht2009, k.m_Besteuerungszeitpunkt, law::LeeresDatum::NeuesRecht))
        e.hinweise.push_back(
            "Ab 2009 gilt das Stuttgarter Verfahren nicht mehr; der gemeine Wert ist aus Verkäufen, im vereinfachten "
            "Ertragswertverfahren (Anlage Betriebsvermögen) oder nach einer anderen Methode anzugeben.");
    if (!k.GetStatus().ok()) e.hinweise.push_back(k.GetStatus().message);
    return e;
}
// As with the businesses, the module gets a pointer it does not own, and null when no valuation is
// shown.
void AnteilZeigen(ERBSNKApp& app, MapBase* m) { app.m_pAktSt18 = m ? &Anteil(*m) : nullptr; }

const Satzart kAnteil = {"Gesellschaft", "die Anteilsbewertung", Anteile::Anzahl, Anteile::Hole,  Anteile::Gib, AnteilZeile,      AnteilNeu,
                         AnteilLoeschen, AnteilSpeichern,        AnteilBerechnen, AnteilErgebnis, AnteilZeigen, Anteile::Verwirf, nullptr,
                         "ERBSNKSt18"};

MapBase* AnteilSelbst(MapBase& w, int) { return &w; }
// The three years are separate members and not an array, so they are put into a local table of
// pointers to be chosen by J. Only 0, 1 and 2 are valid; the pointers returned go to the record's
// own members, so they outlive the table.
template <int J>
MapBase* AnteilJahr(MapBase& w, int) {
    ERBSNKSt18& k = Anteil(w);
    ERBSNKSt18Wj* jahre[] = {&k.m_objERBSNKSt18Wj1, &k.m_objERBSNKSt18Wj2, &k.m_objERBSNKSt18Wj3};
    return jahre[J];
}
const Teil kAnteilTeil = {"ERBSNKSt18", AnteilSelbst};
const Teil kAnteilJahr1 = {"ERBSNKSt18Wj", AnteilJahr<0>};
const Teil kAnteilJahr2 = {"ERBSNKSt18Wj", AnteilJahr<1>};
const Teil kAnteilJahr3 = {"ERBSNKSt18Wj", AnteilJahr<2>};

// The recorded sales of shares of the company: the set keeps its open elements while the
// valuation is open, so a pointer of it stays valid.
ERBSNKVerkauf* Verkauf(MapBase& w, int i) { return Element<ERBSNKVerkauf>(Anteil(w).m_objSetERBSNKVerkauf, i); }
MapBase* VerkaufTeil(MapBase& w, int i) { return Verkauf(w, i); }
int VerkaufAnzahl(MapBase& w) { return Anteil(w).m_objSetERBSNKVerkauf.GetNum(); }
// The same row text as for the sales of a business, but over the list of the share valuation: each
// kind of record keeps its own sales.
std::string VerkaufZeile(MapBase& w, int i) {
    ERBSNKVerkauf* v = Verkauf(w, i);
    return std::to_string(i + 1) + ". Verkauf" + (v && !v->m_Zeitpunkt.IsEmpty() ? " am " + dervint::FormatDatum(v->m_Zeitpunkt) : "");
}
int VerkaufNeu(ERBSNKApp&, MapBase& w, int) {
    ERBSNKVerkaufSet& set = Anteil(w).m_objSetERBSNKVerkauf;
    MapBase* m = nullptr;
    // The new sale is empty and becomes the last row. Like the other lists within a record, it
    // needs no hook and is stored together with the valuation.
    if (set.CreateNewMap(m, true, false) != 0 || !m) return -1;
    return set.GetNum() - 1;
}
int VerkaufLoeschen(ERBSNKApp&, MapBase& w, int i, CRuntimeClass*) {
    return erbbew::Entferne<ERBSNKVerkauf>(Anteil(w).m_objSetERBSNKVerkauf, Verkauf(w, i)) ? ERBSNKApp::kHookErledigt
                                                                                           : ERBSNKApp::kHookLesefehler;
}
const Unterart kVerkaeufe = {"Verkauf", VerkaufAnzahl, VerkaufZeile, VerkaufNeu, VerkaufLoeschen};
const Teil kVerkaufTeil = {"ERBSNKVerkauf", VerkaufTeil};

// Only the third method leads to the steps listed by AnteilErgebnis. It stays on offer for each
// date, and the hint there, not this list, tells the user when the law no longer allows it.
const std::vector<Wahl> kAnteilErmittlung = {
    {static_cast<int>(GC::ErmittlungAnteil::GemeinerWert), "gemeiner Wert je 100 EUR angegeben (aus Verkäufen)"},
    {static_cast<int>(GC::ErmittlungAnteil::Kapitalbetrag), "Ansatz mit dem Kapitalbetrag"},
    {static_cast<int>(GC::ErmittlungAnteil::Stuttgart), "aus Vermögen und Ertragsaussichten (vor 2009)"}};
// This choice goes with the second method above: it says which capital is taken as the amount.
const std::vector<Wahl> kAnsatz = {{static_cast<int>(GC::AnsatzKapital::Eingezahlt), "eingezahltes Kapital"},
                                   {static_cast<int>(GC::AnsatzKapital::Nennkapital), "Nennkapital"}};

// Called once for each of the three year pages, so that each has its own rows. Income may be
// negative, so it is a BetragNull; the other inputs are amounts whose sign is given by their
// label, such as a loss entered as a positive figure.
std::vector<Feld> AnteilJahrFelder() {
    return {
        {BF_MITGLIED(ERBSNKSt18Wj, m_KStEinkommen), "Zu versteuerndes Einkommen", Art::BetragNull},
        {BF_MITGLIED(ERBSNKSt18Wj, m_SonderAfA), "Sonderabschreibungen", Art::Betrag},
        {BF_MITGLIED(ERBSNKSt18Wj, m_AfA), "Absetzungen auf den Firmenwert", Art::Betrag},
        {BF_MITGLIED(ERBSNKSt18Wj, m_Verlustabzug), "Verlustabzug", Art::Betrag},
        {BF_MITGLIED(ERBSNKSt18Wj, m_Veraeusserungsverluste), "Veräußerungsverluste", Art::Betrag},
        {BF_MITGLIED(ERBSNKSt18Wj, m_Investitionszulagen), "Investitionszulagen", Art::Betrag},
        {BF_MITGLIED(ERBSNKSt18Wj, m_Veraeusserungsgewinne), "Veräußerungsgewinne", Art::Betrag},
        {BF_MITGLIED(ERBSNKSt18Wj, m_KStTarifbelastung), "Körperschaftsteuer", Art::Betrag},
        {BF_MITGLIED(ERBSNKSt18Wj, m_SolZ), "Solidaritätszuschlag", Art::Betrag},
        {BF_MITGLIED(ERBSNKSt18Wj, m_Betriebsergebnis), "Betriebsergebnis", Art::Ergebnis},
    };
}

// The statement of the company itself (older law): its value at the reference date is the
// company's business value. One or none, chosen from the statements of the alternative.
ERBSNKSt12* Gesellschaft(MapBase& w) { return Anteil(w).m_odERBSNKSt12.Fetch().get(); }
// Only row 0 can have a record, so with -1, none chosen, the page stays empty although a statement
// may be linked.
MapBase* GesellschaftTeil(MapBase& w, int i) { return i == 0 ? Gesellschaft(w) : nullptr; }
// Counts the link without fetching the statement, so an unreadable one still gives a row, shown as
// "(nicht lesbar)", and can be unlinked.
int GesellschaftAnzahl(MapBase& w) { return Anteil(w).m_odERBSNKSt12.GetNum() > 0 ? 1 : 0; }
std::string GesellschaftZeile(MapBase& w, int i) { return Gehalten(Gesellschaft(w), i, "Betriebsvermögen der Gesellschaft"); }
std::vector<std::pair<int, std::string>> GesellschaftKandidaten(ERBSNKApp& app, MapBase& w) {
    // While a statement is linked no other is offered: the reference holds one, and a second would
    // replace it without clearing the first one's mark.
    if (GesellschaftAnzahl(w) > 0) return {};
    // An empty set stands for the links already held, because here there is a single reference and
    // no list. Passing null would not do, as Freie then returns nothing.
    ERBSNKSt12QSet keine;
    return Freie<ERBSNKSt12>(app.GetERBSNKSt12Set(), &keine, w, StatementFrei, "Betrieb");
}
int GesellschaftVerbinden(ERBSNKApp& app, MapBase& w, int pos) {
    ERBSNKSt12Set* alle = app.GetERBSNKSt12Set();
    if (!alle) return -1;
    auto x = alle->Fetch(pos);
    if (!x || Anteil(w).m_odERBSNKSt12.SetReference(x.get()) != 0) return -1;
    // This is the second of the two marks StatementFrei looks at; the one for statements held by
    // statements stays as it is. From here on the statement is offered neither to other share
    // valuations nor as a holding.
    x->m_bIsLinkedToERBSNKSt18 = 1;
    // A statement that already holds these shares through its holdings would hold itself.
    if (Verweigert(app.OnConnectSt12(x.get()))) return -1;
    // With one statement at most, the linked one is at row 0; there is no count to take it from as
    // in the lists.
    return 0;
}
int GesellschaftLoesen(ERBSNKApp& app, MapBase& w, int, CRuntimeClass*) {
    // Fetched before the reference is cleared, since afterwards the valuation no longer leads to
    // the statement whose mark has to be reset.
    ERBSNKSt12* x = Gesellschaft(w);
    if (!x || Anteil(w).m_odERBSNKSt12.SetReference(nullptr) != 0) return ERBSNKApp::kHookLesefehler;
    x->m_bIsLinkedToERBSNKSt18 = 0;
    // The same hook and the same reading of its result as in StatementLoesen: once the mark is
    // gone, only a read failure is reported.
    const int rc = app.OnDisconnectSt12(x);
    return rc == ERBSNKApp::kHookLesefehler ? rc : ERBSNKApp::kHookErledigt;
}
// Uses the same builder as the two link lists of the statement, so here too there is no "Neu" and
// deleting removes only the link.
const Unterart kGesellschaft = Verknuepfungen("Betriebsvermögen der Gesellschaft", GesellschaftAnzahl, GesellschaftZeile,
                                              GesellschaftLoesen, GesellschaftKandidaten, GesellschaftVerbinden);
const Teil kGesellschaftTeil = {"ERBSNKSt12", GesellschaftTeil};

// The recorded sales are the form's own sub-choice; the last page replaces it with the company's
// statement while it is shown. No condition is given at the end, so this is the form of its
// command for each law, with the hint in AnteilErgebnis covering dates from 2009 on.
const Form kAnteilsbewertung = {
    ERBSNKBefehl::Anteilsbewertung,
    "Anlage Anteilsbewertung",
    &kAnteil,
    &kVerkaeufe,
    {
        {"Gesellschaft",
         &kAnteilTeil,
         {
             {BF_MITGLIED(ERBSNKSt18, m_Firmenname), "Firma der Kapitalgesellschaft", Art::Text},
             {BF_MITGLIED(ERBSNKSt18, m_StrasseHausnummer), "Straße, Hausnummer", Art::Text},
             {BF_MITGLIED(ERBSNKSt18, m_PLZ), "Postleitzahl", Art::Text},
             {BF_MITGLIED(ERBSNKSt18, m_Ort), "Ort", Art::Text},
             {BF_MITGLIED(ERBSNKSt18, m_Finanzamt), "Finanzamt", Art::Text},
             {BF_MITGLIED(ERBSNKSt18, m_Steuernummer), "Steuernummer", Art::Text},
             {BF_MITGLIED(ERBSNKSt18, m_Abschlusszeitpunkt), "Letzter Abschlusszeitpunkt", Art::Datum},
         }},
        {"Kapital und Beteiligung",
         &kAnteilTeil,
         {
             {BF_MITGLIED(ERBSNKSt18, m_Nennkapital), "Nennkapital", Art::Betrag},
             {BF_MITGLIED(ERBSNKSt18, m_Eingezahlt), "Eingezahltes Kapital", Art::Betrag},
             {BF_MITGLIED(ERBSNKSt18, m_EigeneAnteile), "Eigene Anteile der Gesellschaft", Art::Betrag},
             {BF_MITGLIED(ERBSNKSt18, m_BeteiligungvH), "Beteiligung des Erwerbers in %", Art::Prozent},
             {BF_MITGLIED(ERBSNKSt18, m_ArtDerErmittlung), "Ermittlung des gemeinen Werts", Art::Wahl, kAnteilErmittlung},
             {BF_MITGLIED(ERBSNKSt18, m_GemeinerWertZ27), "Gemeiner Wert je 100 EUR des Nennkapitals", Art::Betrag},
             {BF_MITGLIED(ERBSNKSt18, m_bAnsatz), "Ansatz mit dem Kapitalbetrag", Art::Wahl, kAnsatz},
             {BF_KAESTCHEN(ERBSNKSt18, m_bAnteilEinflussGf, "Einfluss auf die Geschäftsführung (kein Abschlag von 10 %)")},
         }},
        {"Vermögen",
         &kAnteilTeil,
         {
             {BF_MITGLIED(ERBSNKSt18, m_WertBetriebsvermoegen), "Wert des Betriebsvermögens der Gesellschaft", Art::BetragNull},
             {BF_MITGLIED(ERBSNKSt18, m_Firmenwert), "Darin enthaltener Firmenwert", Art::Betrag},
             {BF_MITGLIED(ERBSNKSt18, m_WertBeteiligungen50vH), "Beteiligungen von mindestens 10 %", Art::Betrag},
             {BF_MITGLIED(ERBSNKSt18, m_AnteilSchulden), "Damit zusammenhängende Schulden", Art::Betrag},
             {BF_MITGLIED(ERBSNKSt18, m_AnteiligeKSt), "Anteilige Körperschaftsteuer (Organträger)", Art::Betrag},
             {BF_MITGLIED(ERBSNKSt18, m_AnteiligeGSt), "Anteilige Gewerbesteuer (Organträger)", Art::Betrag},
             {BF_MITGLIED(ERBSNKSt18, m_ZukunftJahresertrag), "Abweichender künftiger Jahresertrag", Art::BetragNull},
             {BF_MITGLIED(ERBSNKSt18, m_Vermoegen), "Vermögen", Art::Ergebnis},
             {BF_KAESTCHEN(ERBSNKSt18, m_bHolding, "Holdinggesellschaft")},
         }},
        {"1. Wirtschaftsjahr", &kAnteilJahr1, AnteilJahrFelder()},
        {"2. Wirtschaftsjahr", &kAnteilJahr2, AnteilJahrFelder()},
        {"3. Wirtschaftsjahr", &kAnteilJahr3, AnteilJahrFelder()},
        {"Verkäufe",
         &kVerkaufTeil,
         {
             {BF_MITGLIED(ERBSNKVerkauf, m_Zeitpunkt), "Tag des Verkaufs", Art::Datum},
             {BF_MITGLIED(ERBSNKVerkauf, m_Nennwert), "Nennwert der verkauften Anteile", Art::Betrag},
             {BF_MITGLIED(ERBSNKVerkauf, m_Preis), "Kaufpreis", Art::Betrag},
             {BF_MITGLIED(ERBSNKVerkauf, m_AnteilVeraeussert), "Veräußerter Anteil am Nennkapital", Art::Betrag},
         }},
        {"Betriebsvermögen der Gesellschaft",
         &kGesellschaftTeil,
         {
             {BF_MITGLIED(ERBSNKSt12, m_Firmenname), "Firma", Art::Ergebnis},
             {BF_MITGLIED(ERBSNKSt12, m_Ort), "Ort", Art::Ergebnis},
         },
         &kGesellschaft},
    },
};

}  // namespace
}  // namespace bewertungsform::betriebsformen

namespace bewertungsform {
const std::vector<const Form*>& BetriebFormen() {
    // The list is built at the first call and then kept, so the reference returned stays valid. It
    // holds pointers to the tables above, not copies. The first two entries share a command; the
    // condition at the end of each decides which one holds for the declaration, so asking by
    // command alone cannot tell them apart.
    static const std::vector<const Form*> formen = {&betriebsformen::kBetriebsvermoegen2009, &betriebsformen::kBetriebsvermoegenAlt,
                                                    &betriebsformen::kAufteilungForm, &betriebsformen::kAnteilsbewertung};
    return formen;
}
}  // namespace bewertungsform
