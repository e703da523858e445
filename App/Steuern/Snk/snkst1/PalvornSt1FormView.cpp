// The main gift return view: form file by layout, page dispatch and commands, the counts and
// values the user types over the annexes', the profit share and the § 25 pair.
#include "PalvornSt1FormView.h"

#include <cmath>
#include <optional>

#include "FinanzamtAuswahl.h"
#include "PalvornAuslaendischeSchenkStDialog.h"
#include "PalvornAuswahllisten.h"
#include "PalvornBankverbindungDialog.h"
#include "PalvornDialogUmgebung.h"
#include "PalvornEinzelDialoge.h"
#include "PalvornFormIds.h"
#include "PalvornGegenleistungenDialog.h"
#include "PalvornPersonAngabenDialog.h"
#include "PalvornSonstAntraegeDialog.h"
#include "PalvornVermoegenslisten.h"
#include "SchenkMainApp.h"
#include "SchenkSt1.h"
#include "SchenkStErklAlternative.h"
#include "St1Seite2.h"
#include "Wertpruefung.h"
#include "dervint/Bindung.h"
#include "dervint/Format.h"
#include "dervint/TDX.h"
#include "dolmar/Dolmar.h"
#include "dolmar/Finanzamt.h"

namespace {
namespace F = FormIds::SNK_MB12_1;

constexpr unsigned kSeite1 = CPalvornSt1Document::kSeite1, kSeite4 = CPalvornSt1Document::kSeite4;
// The buttons of the gift entry dialogs, page by page.
const std::vector<unsigned> kDialogButtons = {
    F::Schenker,     F::Beschenkter,        F::Bankverbindung, F::Anrechnung,      F::Ausscheiden,   F::LaFoVermoegen,
    F::Anlagen,      F::AktienDialog,       F::BankDialog,     F::BausparDialog,   F::KapFordDialog, F::SonstFordDialog,
    F::ZinsenDialog, F::VersicherungDialog, F::BezugDialog,    F::VerbDialog,      F::GegenDialog,   F::NebenkostenDialog,
    F::LeistDialog,  F::NutzDialog,         F::Vorschenkung,   F::SonstigeAntraege};

// Runs entry dialog `D` modally over the document with the view as its parent, in the
// environment of the document's module object.
template <class D, class Doc>
void Modal(PalvornDialogUmgebung& umgebung, Doc* doc, CWnd* parent) {
    D dlg(umgebung, doc, parent);
    dlg.DoModal();
}

// A count item and its hand-typed flag.
struct FormAnzahl {
    int id;
    unsigned short SchenkSt1::*flag;
};
const FormAnzahl kAnzahlen[] = {{F::LaFoAnzahl, &SchenkSt1::m_bManuellLaFoInlandAnzahl},
                                {F::GVAnzahl, &SchenkSt1::m_bManuellGVInlandAnzahl},
                                {F::BVAnzahl, &SchenkSt1::m_bManuellBVInlandAnzahl},
                                {F::KapAnteilAnzahl, &SchenkSt1::m_bManuellKAPAnteilAnzahl}};

// A value item, the value the annexes give and its hand-typed flag.
struct Manuell {
    int id;
    double SchenkStErklAlternative::*berechnet;
    unsigned short SchenkSt1::*flag;
};
const Manuell kManuell[] = {
    {F::LaFoWert, &SchenkStErklAlternative::m_LaFoWertInland, &SchenkSt1::m_bManuellLaFoInlandWert},
    {F::GVWert, &SchenkStErklAlternative::m_GVWertInland, &SchenkSt1::m_bManuellGVInlandWert},
    {F::BVWert, &SchenkStErklAlternative::m_BVWertInland, &SchenkSt1::m_bManuellBVInlandWert},
    {F::BVAuslandWert, &SchenkStErklAlternative::m_BVWertDrittstaaten, &SchenkSt1::m_bManuellBVWertDrittstaaten},
    {F::KapAnteilwert, &SchenkStErklAlternative::m_KapAnteilwert, &SchenkSt1::m_bManuellKAPAnteilWert},
};

// The asset groups whose amount decides their yes/no pair when the item is left.
const int kGruppen[][3] = {{F::ZahlungsmittelWert, F::ZahlungsmittelJa, F::ZahlungsmittelNein},
                           {F::EdelmetalleWert, F::EdelmetalleJa, F::EdelmetalleNein},
                           {F::HausratWert, F::HausratJa, F::HausratNein},
                           {F::AndereWert, F::AndereJa, F::AndereNein},
                           {F::RechteWert, F::RechteJa, F::RechteNein},
                           {F::Erwerbsnebenkosten, F::NebenkostenJa, F::NebenkostenNein},
                           {F::Steuerberatungskosten, F::BeratungJa, F::BeratungNein}};

// The category questions of page 2: with annexes (or values abroad under the 2009 law), "ja" is
// stored and the items stay as the annexes leave them; "nein" on shares keeps the value's text.
// The farm and land questions also show their market values.
using A = SchenkStErklAlternative;
using st1seite2::MitAnlagen;
const st1seite2::Kategorien<A> kKategorien = {
    {{F::LaFoInlandJa, F::LaFoInlandNein, {F::LaFoWert}, {FormIds::SNK_1::LaFoVerkehrswert}},
     {F::LaFoAuslandJa, F::LaFoAuslandNein, {F::LaFoAuslandText, F::LaFoAuslandWert}},
     {F::GVInlandJa, F::GVInlandNein, {F::GVWert, F::GVWertVermietet}, {FormIds::SNK_1::GVVerkehrswert}},
     {F::GVAuslandJa, F::GVAuslandNein, {F::GVAuslandText, F::GVAuslandWert}},
     {F::BVInlandJa, F::BVInlandNein, {F::BVWert}},
     {F::BVAuslandJa, F::BVAuslandNein, {F::BVAuslandText, F::BVAuslandWert}},
     {F::KapAnteilJa, F::KapAnteilNein, {F::KapAnteilwert}}},
    {MitAnlagen::NurWort, MitAnlagen::NurWort, MitAnlagen::NurWort, MitAnlagen::NurWort, MitAnlagen::NurWort, MitAnlagen::NurWort,
     MitAnlagen::NurWort},
    &A::m_BVInlandAnzahl,
    &A::m_KAPAnteilAnzahl,
    [](const A& a) { return a.m_objSetERBSNKBBW20.GetNum() > 0 || a.m_objSetERBSNKBBW202009.GetNum() > 0; },
    [](const A& a) { return a.m_objSetERBSNKBBW2.GetNum() > 0; },
    [](const A& a) { return a.m_objSetERBSNKSt12.GetNum() > 0; },
    [](const A& a, bool r2009) { return r2009 ? a.m_BVInlandAnzahl > 0 : a.m_objSetERBSNKSt12.GetNum() > 0; },
    [](const A& a) { return a.m_objSetERBSNKSt18.GetNum() > 0; },
    true};

// The gift's own questions on page 2: the book-value clause (shown and clicked here) and the
// profit share (shown here; its boxes have their own handler).
std::vector<st1seite2::Frage<A>> St1FragenS2() {
    std::vector<st1seite2::Frage<A>> f = st1seite2::KategorieFragen(kKategorien);
    f.push_back({F::BuchwertJa,
                 F::BuchwertNein,
                 st1seite2::Regel::Antwort,
                 &A::m_BuchwertklauselWert,
                 &A::m_Buchwertklausel,
                 nullptr,
                 nullptr,
                 {F::BuchwertklauselWert},
                 nullptr});
    f.push_back({F::GewinnJa,
                 F::GewinnNein,
                 st1seite2::Regel::Antwort,
                 &A::m_GewinnbeteiligungBetrag,
                 &A::m_Gewinnbeteiligung,
                 nullptr,
                 nullptr,
                 {F::GewinnBetrag},
                 nullptr});
    return f;
}
std::vector<st1seite2::Klickfrage<A>> St1Klickfragen() {
    std::vector<st1seite2::Klickfrage<A>> k = st1seite2::KategorieKlicks(kKategorien);
    k.push_back({F::BuchwertJa, F::BuchwertNein, &A::m_Buchwertklausel, {F::BuchwertklauselWert}, nullptr, MitAnlagen::Frei, 0, false});
    return k;
}
const std::vector<st1seite2::Frage<A>> kFragenS2 = St1FragenS2();
const std::vector<st1seite2::Klickfrage<A>> kKlickfragen = St1Klickfragen();

// What the gift return does its own way on page 2: a stored "nein" is marked beside a "ja" the
// annexes give; only a marked "nein" is refused and loses its mark, "nein" empties the items
// only when marked, and the cursor goes to the other box. A question not answered (a new
// declaration's) has both boxes open.
constexpr st1seite2::FragenArt kFragenArt{false, true};
constexpr st1seite2::KlickArt kKlickArt{false, true, true};

// A message of the module's string table (its resources made current for the lookup).
std::string St1Meldung(SchenkMainApp* app, unsigned id) {
    std::optional<CResourceScope> res;
    if (app) res.emplace(app->GetModulInstance());
    CString text;
    return text.LoadString(id) ? std::string(text) : std::string();
}

std::string Ohne(const std::string& text) {
    const auto a = text.find_first_not_of(" \t");
    if (a == std::string::npos) return {};
    return text.substr(a, text.find_last_not_of(" \t") - a + 1);
}
}  // namespace

CPalvornSt1FormView::CPalvornSt1FormView(const char* formFile) : CPalvornFormView(formFile ? formFile : "*SNK_1.RRC") {
    for (unsigned id : kDialogButtons) OnCmd(id, [this, id] { OnDialogButton(id); });
    for (unsigned id : {F::GewinnJa, F::GewinnNein}) OnCmd(id, [this, id] { OnGewinnbeteiligung(id); });
    for (unsigned id : {F::P25Ja, F::P25Nein}) OnCmd(id, [this, id] { OnP25(id); });
    OnCmd(F::FinanzamtWahl, [this] { OnClickFinanzamt(); });
    OnCmd(FormIds::SNK_1::BetragInEuro, [this] { OnClickBetragInEuro(); });
    OnCmd(F::KanzleiStempel, [this] { OnClickedEBVKanzlei(); });
    for (const st1seite2::Klickfrage<A>& q : kKlickfragen)
        for (int id : {q.ja, q.nein}) OnCmd(static_cast<unsigned>(id), [this, id] { OnYesNo(static_cast<unsigned>(id)); });
    for (unsigned id = kSeite1; id <= kSeite4; ++id)
        OnCmd(id, [this, id] {
            if (CPalvornSt1Document* doc = GetSt1Document()) {
                // The page shown goes into the records before the next one is shown.
                if (!UpdateData(TRUE)) return;
                doc->OnCommand(id);
            }
        });
}

const std::vector<unsigned>& CPalvornSt1FormView::DialogButtons() { return kDialogButtons; }

SchenkStErklAlternative* CPalvornSt1FormView::Alt() const {
    CPalvornDocument* doc = GetPalvornDocument();
    return doc ? doc->GetSchenkStErklAlternative() : nullptr;
}

SchenkSt1* CPalvornSt1FormView::St1() const {
    CPalvornSt1Document* doc = GetSt1Document();
    return doc ? doc->GetSchenkSt1() : nullptr;
}

SnkSt1Layout CPalvornSt1FormView::Layout() const {
    CPalvornSt1Document* doc = GetSt1Document();
    return doc ? doc->GetLayout() : SnkSt1Layout::Alt;
}

bool CPalvornSt1FormView::OnInitialUpdate() {
    CPalvornSt1Document* doc = GetSt1Document();
    if (doc) SetFormFileName(PalvornSt1FormFile(doc->GetLayout()));
    if (doc && doc->IsNurLesen()) SetReadOnly(true);
    const bool ok = CPalvornFormView::OnInitialUpdate();
    if (ok && doc) SetPage(doc->m_nAktSeite);
    SetWindowText("Mantelbogen");
    return ok;
}

void CPalvornSt1FormView::DoDataExchange(CDataExchange* pDX) {
    if (CPalvornSt1Document* doc = GetSt1Document()) {
        using V = CPalvornSt1FormView;
        steuern::TauscheSeite(*this, pDX, doc, doc->m_nAktSeite,
                              {{&V::ExchangeS1, &V::ExchangeKanzleiangaben}, {&V::ExchangeS2}, {&V::ExchangeS3}, {&V::ExchangeS4}});
        if (!pDX->m_bSaveAndValidate) ShowFormularHeader(doc);
    }
    CPalvornFormView::DoDataExchange(pDX);
}

void CPalvornSt1FormView::OnEditChange(int id) {
    if (IsReadOnly()) return;
    CPalvornSt1Document* doc = GetSt1Document();
    if (!doc) return;
    doc->UserModified(1);
    // A new gift date values the dated records anew before the next store.
    if (id == F::Schenkungsdatum) doc->OnChangeBSP();
    if (id == F::Finanzamt) m_bFinanzamtGeaendert = true;
}

void CPalvornSt1FormView::OnFeldVerlassen(int id) {
    if (IsReadOnly()) return;
    if (id == F::Finanzamt) return OnKFFinanzamt();
    for (const FormAnzahl& a : kAnzahlen)
        if (a.id == id) return ChangeAnzahl(id);
    for (const Manuell& m : kManuell)
        if (m.id == id) return ChangeManuell(id);
    for (const auto& g : kGruppen)
        if (g[0] == id) return UpdateYesNo(g[0], g[1], g[2]);
    if (id != F::GewinnBetrag) return;
    // The capital value follows the yearly amount at once (§ 13 Abs. 2 BewG at the gift date).
    SchenkStErklAlternative* alt = Alt();
    CDataExchange sichern(this, TRUE);
    if (!alt) return;
    _TDX_BetragNullMap(&sichern, F::GewinnBetrag, alt->m_GewinnbeteiligungBetrag, alt, GetFormData(), this,
                       steuercalc::NieNegativ(*alt, &alt->m_GewinnbeteiligungBetrag));
    if (!sichern.Commit()) return;
    if (alt->CalcKapitalwert() == 0) SetResultItem(F::GewinnKapitalwert, alt->m_GewinnbeteiligungKapitalwert);
}

void CPalvornSt1FormView::ChangeAnzahl(int id) {
    SchenkStErklAlternative* alt = Alt();
    SchenkSt1* st1 = St1();
    if (!alt || !st1) return;
    const FormAnzahl* a = nullptr;
    for (const FormAnzahl& x : kAnzahlen)
        if (x.id == id) a = &x;
    if (!a) return;
    const bool getippt = !Ohne(GetFormItemText(id)).empty();
    st1->*a->flag = getippt ? 1 : 0;
    if (getippt) return;
    // Empty: the number of the annexes again.
    SetFormItemText(id, std::to_string(AnzahlAnlagen(id)));
}

int CPalvornSt1FormView::AnzahlAnlagen(int id) const {
    SchenkStErklAlternative* alt = Alt();
    if (!alt) return 0;
    const bool r2009 = palvorn::Recht2009(alt);
    if (id == F::LaFoAnzahl) return alt->m_objSetERBSNKBBW202009.GetNum() + (Form2012() ? 0 : alt->m_objSetERBSNKBBW20.GetNum());
    if (id == F::GVAnzahl) return alt->m_objSetERBSNKBBW2.GetNum();
    if (id == F::BVAnzahl) return r2009 ? alt->m_BVInlandAnzahl : alt->m_objSetERBSNKSt12.GetNum();
    return r2009 ? alt->m_KAPAnteilAnzahl : alt->m_objSetERBSNKSt18.GetNum();
}

void CPalvornSt1FormView::ChangeManuell(int id) {
    SchenkStErklAlternative* alt = Alt();
    SchenkSt1* st1 = St1();
    if (!alt || !st1) return;
    const Manuell* m = nullptr;
    for (const Manuell& x : kManuell)
        if (x.id == id) m = &x;
    if (!m) return;
    const double berechnet = alt->*m->berechnet;
    const std::string text = Ohne(GetFormItemText(id));
    if (text.empty()) {
        // Empty: the annexes' value again.
        st1->*m->flag = 0;
        SetResultItem(id, berechnet);
        if (id == F::GVWert) SetFormItemText(F::GVWertVermietet, "");
        if (id == F::BVAuslandWert) SetFormItemText(F::BVAuslandText, "siehe Anlage(n) Betriebsvermögen");
        return;
    }
    double wert = 0.0;
    if (!dervint::ParseZahl(text, wert)) return;  // the store refuses it and says why
    if (id == F::BVAuslandWert)
        st1->*m->flag = 1;
    else if (id == F::GVWert) {
        // Land: a typed value other than the annexes' marks it; the same value keeps the mark.
        if (wert != berechnet) st1->*m->flag = 1;
    } else {
        st1->*m->flag = std::fabs(wert - berechnet) >= 0.001 ? 1 : 0;
    }
}

void CPalvornSt1FormView::OnGewinnbeteiligung(unsigned id) {
    SchenkStErklAlternative* alt = Alt();
    if (!alt || IsReadOnly()) return;
    const bool ja = id == F::GewinnJa;
    const unsigned andere = ja ? F::GewinnNein : F::GewinnJa;
    const bool markiert = ToggleJaNein(id, andere);
    // The cursor goes to the other box, where the user changes the answer.
    if (markiert) SetFocusItem(static_cast<int>(andere));
    Bindung::Klicke(CTJaNein::Eindeutig, ja, markiert, alt->m_Gewinnbeteiligung);
    // Amount and capital value belong to the answer yes; no clears them. Only the amount is
    // typed: the capital value follows it (§ 13 Abs. 2 BewG) and stays shown, as the page opens it.
    const bool werte = Bindung::Marken(CTJaNein::Eindeutig, alt->m_Gewinnbeteiligung).ja;
    EnableFormItem(F::GewinnBetrag, werte ? 1 : 0);
    if (!ja && markiert)
        for (int f : {F::GewinnBetrag, F::GewinnKapitalwert}) SetFormItemText(f, "");
    if (CPalvornDocument* doc = GetPalvornDocument()) doc->UserModified(1);
}

void CPalvornSt1FormView::ZeigeS2Fragen(SchenkStErklAlternative& alt, const St1Folgewerte& fw, SnkSt1Layout layout) {
    const bool neu = layout == SnkSt1Layout::Layout2012, r2009 = palvorn::Recht2009(&alt);
    st1seite2::ZeigeFragen<A>(*this, kFragenArt, std::span(kFragenS2), alt, fw, neu, r2009);
    SetResultItem(F::ErwerbAusscheiden, alt.m_ErwerbBeiAusscheiden);
    st1seite2::ZeigeKapDritt(*this, {F::KapDrittJa, F::KapDrittNein, F::KapDrittAnzahl, F::KapDrittWert}, r2009,
                             alt.m_KAPAnteilDrittstaatenAnzahl, st1seite2::kAnlageKap);
}

void CPalvornSt1FormView::OnYesNo(unsigned id) {
    const st1seite2::Klickfrage<A>* q = st1seite2::KlickfrageZu<A>(std::span(kKlickfragen), static_cast<int>(id));
    SchenkStErklAlternative* alt = Alt();
    if (!q || !alt || IsReadOnly()) return;
    if (!st1seite2::KlickeFrage(*this, kKlickArt, *q, *alt, palvorn::Recht2009(alt), static_cast<int>(id) == q->ja)) return;
    if (CPalvornDocument* doc = GetPalvornDocument()) doc->UserModified(1);
}

void CPalvornSt1FormView::Melde(unsigned meldung) {
    AfxMessageBox(St1Meldung(GetPalvornDocument() ? GetPalvornDocument()->GetApp() : nullptr, meldung), MB_OK);
}

void CPalvornSt1FormView::Baum() {
    if (SchenkMainApp* app = GetPalvornDocument() ? GetPalvornDocument()->GetApp() : nullptr) app->OnChangeProjektTreeEntries();
}

void CPalvornSt1FormView::OnKFFinanzamt() {
    if (!m_bFinanzamtGeaendert) return;
    m_bFinanzamtGeaendert = false;
    if (SchenkStErklAlternative* alt = Alt()) FinanzamtGetippt(F::Finanzamt, F::FinanzamtWahl, alt->m_Finanzamt.Str());
}

void CPalvornSt1FormView::OnClickFinanzamt() {
    if (Alt() && !IsReadOnly())
        FinanzamtWaehlen();
    else
        m_FinanzamtSuche.clear();
}

void CPalvornSt1FormView::SetzeFinanzamt(Finanzamt* fa) {
    SchenkStErklAlternative* alt = Alt();
    if (alt && fa) UebernimmFinanzamt(*fa, alt->m_Finanzamt, alt->m_FinanzamtID, F::Finanzamt);
    m_bFinanzamtGeaendert = false;
    if (CPalvornDocument* doc = GetPalvornDocument()) doc->UserModified(1);
}

void CPalvornSt1FormView::OnP25(unsigned id) {
    SchenkStErklAlternative* alt = Alt();
    if (!alt || IsReadOnly()) return;
    const bool ja = id == F::P25Ja;
    const bool markiert = GetFormItemCheck(id) != 0;
    if (markiert) SetFormItemCheck(ja ? F::P25Nein : F::P25Ja, 0);
    Bindung::Klicke(CTJaNein::Eindeutig, ja, markiert, alt->m_P25ErbStG);
    if (CPalvornDocument* doc = GetPalvornDocument()) doc->UserModified(1);
}

void CPalvornSt1FormView::OnDialogButton(unsigned id) {
    // Each entry dialog stores its records itself; the form uses no result of it.
    CDocument* doc = GetDocument();
    CPalvornSt1Document* st1 = GetSt1Document();
    // Without a module object there is no gift to enter: nothing opens.
    PalvornDialogUmgebung* u = st1 ? st1->GetDialogUmgebung() : nullptr;
    if (!u) return;
    switch (id) {
        case F::AktienDialog:
            return Modal<CPalvornAktienDialog>(*u, st1, this);
        case F::BankDialog:
            return Modal<CPalvornBankguthabenDialog>(*u, st1, this);
        case F::BausparDialog:
            return Modal<CPalvornBausparguthabenDialog>(*u, st1, this);
        case F::SonstFordDialog:
            return Modal<CPalvornSonstFordDialog>(*u, st1, this);
        case F::ZinsenDialog:
            return Modal<CPalvornZinsenDialog>(*u, st1, this);
        case F::VersicherungDialog:
            return Modal<CPalvornVersicherungenDialog>(*u, st1, this);
        case F::GegenDialog:
            return Modal<CPalvornGegenleistungenDialog>(*u, st1, this);
        case F::LaFoVermoegen:
            return Modal<CPalvornLaFoAuswahlDialog>(*u, st1, this);
        case F::BezugDialog:
            return Modal<CPalvornWkBezuegeAuswahlDialog>(*u, st1, this);
        case F::KapFordDialog:
            return Modal<CPalvornKapFordAuswahlDialog>(*u, doc, this);
        case F::VerbDialog: {
            SchenkStErklAlternative* alt = Alt();
            if (!alt) return;  // without a gift nothing opens
            CPalvornUebernVerbAuswahlDialog dlg(*u, doc, this, &alt->m_objSetUebernVerb);
            dlg.DoModal();
            return;
        }
        case F::LeistDialog:
            return Modal<CPalvornLeistAuflagenAuswahlDialog>(*u, doc, this);
        case F::NutzDialog:
            return Modal<CPalvornNutzAuflagenAuswahlDialog>(*u, doc, this);
        case F::Vorschenkung:
            return Modal<CPalvornVorschenkAuswahlDialog>(*u, doc, this);
        case F::SonstigeAntraege:
            return Modal<CPalvornSonstAntraegeDialog>(*u, doc, this);
        case F::Anrechnung:
            return Modal<CPalvornAuslaendischeSchenkStDialog>(*u, st1, this);
        case F::NebenkostenDialog:
            return Modal<CPalvornErwerbsnebenkostenDialog>(*u, st1, this);
        case F::Ausscheiden:
            return Modal<CPalvornErwerbBeiAusscheidenDialog>(*u, st1, this);
        case F::Bankverbindung:
            return Modal<CPalvornBankverbindungDialog>(*u, st1, this);
        case F::Anlagen: {
            // The dialog starts from the annex choices on the form, and the form shows what it chose.
            if (!IsReadOnly()) UpdateData(TRUE);
            Modal<CPalvornAnlagenDialog>(*u, st1, this);
            UpdateData(FALSE);
            return;
        }
        case F::Schenker: {
            CPalvornPersonAngabenDialog dlg(*u, st1, this, true);
            // The module's bar names the gift by its donor.
            if (dlg.DoModal() == IDOK && st1 && st1->GetApp()) st1->GetApp()->SetTBTextSchenkung();
            return;
        }
        case F::Beschenkter: {
            if (!IsReadOnly()) UpdateData(TRUE);
            CPalvornPersonAngabenDialog dlg(*u, st1, this, false);
            dlg.DoModal();
            return;
        }
        default:
            return;
    }
}
