// The main return view: form file by layout, page dispatch, commands, yes/no pairs against the
// annexes, counts and values typed over the computed ones, tax office, euro flag, funeral costs
// and update hints.
#include "QuemSt1FormView.h"

#include <cmath>
#include <map>

#include "ERBMainApp.h"
#include "ERBSt1.h"
#include "ERBStErklAlternative.h"
#include "FinanzamtAuswahl.h"
#include "QuemAllgAngabenDialog.h"
#include "QuemAnlagenDialoge.h"
#include "QuemAuswahllisten.h"
#include "QuemFormIds.h"
#include "QuemLaFoDialoge.h"
#include "QuemSt1Folgewerte.h"
#include "QuemVermoegenslisten.h"
#include "QuemVorschenkDialoge.h"
#include "St1Seite2.h"
#include "St1Zeilen.h"
#include "dervint/Format.h"
#include "dolmar/Dolmar.h"
#include "kavrel/CTMsgContextDataExchange.h"
#include "odb/PtBase.h"

namespace {
namespace F = FormIds::ERB_MB12_1;
namespace FA = FormIds::ERB_1;
using A = ERBStErklAlternative;

constexpr int kLeiste = 10031;  // the frame's bar that shows the page
// The constructor registers one command for each id from the first to the last of these, so the
// ids of the four pages must stay consecutive.
constexpr unsigned kFormSeite1 = CQuemSt1Document::kSeite1, kFormSeite4 = CQuemSt1Document::kSeite4;
// Messages of the module's string table.
constexpr unsigned kMsgBV = 31576, kMsgGV = 31577, kMsgKap = 31589, kMsgLaFo = 31591;

// The constructor ties each id in this list to OnDialogButton. A new dialog button needs its id
// here, or a click on it does not reach that method.
const std::vector<unsigned> kDialogButtons = {
    F::AllgemeineAngaben, F::Anlagen,          F::Schenkung,        F::LaFoVermoegen,  F::Aktien, F::Bankguthaben,
    F::Bausparguthaben,   F::Steuererstattung, F::KapitalForderung, F::SonstForderung, F::Zinsen, F::Versicherungen,
    F::Steuerschulden,    F::WkBezuege,        F::NachlassVerbind,  F::SonstigeVerbind};

}  // namespace

namespace {
// The category questions of page 2: with annexes, "ja" on farms is stored but leaves the value
// to them, "ja" on land leaves the answer to them, "ja" on business assets is taken but cannot
// be cleared again; any answer on business assets abroad and on shares is refused. Under the
// 2009 law the business records of that law are annexes as well.
using st1seite2::MitAnlagen;
// The two lists match by position: seven yes/no pairs, then seven rules for the case that annexes
// exist. The fifth pair, BVInland, thus gets the fifth rule, NurMarkiert. Inserting or moving a
// pair without its rule would shift the rules of the pairs after it.
const st1seite2::Kategorien<A> kKategorien = {
    {{F::LaFoInlandJa, F::LaFoInlandNein, {F::LaFoInlandWert}},
     {F::LaFoAuslandJa, F::LaFoAuslandNein, {F::LaFoAuslandText, F::LaFoAuslandWert}},
     {F::GVInlandJa, F::GVInlandNein, {F::GVInlandWert}},
     {F::GVAuslandJa, F::GVAuslandNein, {F::GVAuslandText, F::GVAuslandWert}},
     {F::BVInlandJa, F::BVInlandNein, {F::BVInlandWert}},
     {F::BVAuslandJa, F::BVAuslandNein, {F::BVAuslandText, F::BVAuslandWert}},
     {F::KapAnteilJa, F::KapAnteilNein, {F::KapAnteilWert}}},
    {MitAnlagen::NurWort, MitAnlagen::Frei, MitAnlagen::NurMarke, MitAnlagen::Frei, MitAnlagen::NurMarkiert, MitAnlagen::Gesperrt,
     MitAnlagen::Gesperrt},
    &A::m_BVInlandEUAnzahl,
    &A::m_KAPAnteilInlandEUAnzahl,
    [](const A& a) { return a.m_objSetERBBBW20.GetNum() > 0 || a.m_objSetERBSNKBBW202009.GetNum() > 0; },
    [](const A& a) { return a.m_objSetERBBBW2.GetNum() > 0; },
    [](const A& a) { return a.m_objSetERBSt12.GetNum() > 0; },
    [](const A& a, bool r2009) { return a.m_objSetERBSt12.GetNum() > 0 || (r2009 && a.m_objSetERBSNKBV2009.GetNum() > 0); },
    [](const A& a) { return a.m_objSetERBSt18.GetNum() > 0; },
    false};
// Both tables are built from kKategorien at program start. Objects of one source file are
// initialised in the order of their definition, so kKategorien has to stay above them.
const std::vector<st1seite2::Frage<A>> kFragenS2 = st1seite2::KategorieFragen(kKategorien);
const std::vector<st1seite2::Klickfrage<A>> kKlickfragen = st1seite2::KategorieKlicks(kKategorien);

// What the inheritance return does its own way on page 2: "nein" is marked only without "ja",
// and an unmarked box stays open; a refused answer leaves "ja" marked, "nein" always empties
// the items, the cursor stays where the box leaves it.
constexpr st1seite2::FragenArt kFragenArt{true, true};
constexpr st1seite2::KlickArt kKlickArt{true, false, false};
}  // namespace

// Without a file name the view starts with the form of the older law. OnInitialUpdate replaces the
// name by the one of the document's layout as soon as a document is there.
CQuemSt1FormView::CQuemSt1FormView(const char* formFile) : CQuemFormView(formFile ? formFile : "*erb_1.RRC") {
    Init();
    // The id is captured by value, because the loop variable is gone when the button is clicked.
    for (unsigned id : kDialogButtons) OnCmd(id, [this, id] { OnDialogButton(id); });
    // Both boxes of a pair are registered, and OnYesNo finds out which question they belong to.
    // The pairs for cash, precious metals, household goods and the like are absent here: their
    // marks follow the typed amount in UpdateYesNo.
    for (unsigned id : {F::LaFoInlandJa, F::LaFoInlandNein, F::LaFoAuslandJa,  F::LaFoAuslandNein,  F::GVInlandJa,  F::GVInlandNein,
                        F::GVAuslandJa,  F::GVAuslandNein,  F::BVInlandJa,     F::BVInlandNein,     F::BVAuslandJa, F::BVAuslandNein,
                        F::KapAnteilJa,  F::KapAnteilNein,  F::DritterJa,      F::DritterNein,      F::TestamentJa, F::TestamentNein,
                        F::ErbscheinJa,  F::ErbscheinNein,  F::SchliessfachJa, F::SchliessfachNein, F::VerzichtJa,  F::VerzichtNein,
                        F::BarwertJa,    F::BarwertNein,    F::VorerwerbJa,    F::VorerwerbNein})
        OnCmd(id, [this, id] { OnYesNo(id); });
    // Opens a text field while at least one of its two boxes is checked and the form can be
    // edited. The handlers below hold their own copy of this function, so it may outlive the
    // constructor.
    auto vorerblasser = [this](int text, int a, int b) {
        EnableFormItem(text, (GetFormItemCheck(a) || GetFormItemCheck(b)) && !IsReadOnly() ? 1 : 0);
    };
    // Two boxes share one text field, so the handler of either asks for both. Clearing
    // Erbengemeinschaft while Guetergemeinschaft is still checked leaves Vorerblasser1 open.
    OnCmd(F::Erbengemeinschaft, [=] { vorerblasser(F::Vorerblasser1, F::Erbengemeinschaft, F::Guetergemeinschaft); });
    OnCmd(F::Guetergemeinschaft, [=] { vorerblasser(F::Vorerblasser1, F::Erbengemeinschaft, F::Guetergemeinschaft); });
    OnCmd(F::Vorerbe, [=] { vorerblasser(F::Vorerblasser2, F::Vorerbe, F::Vorvermaechtnis); });
    OnCmd(F::Vorvermaechtnis, [=] { vorerblasser(F::Vorerblasser2, F::Vorerbe, F::Vorvermaechtnis); });
    OnCmd(F::FinanzamtWahl, [this] { OnClickFinanzamt(); });
    OnCmd(FA::BetragInEuro, [this] { OnClickBetragInEuro(); });
    // Works in two passes over the same fields: the first saves what was typed, the second shows
    // the records again. Showing first would replace entries that are not saved yet.
    OnCmd(F::Tagesdatum, [this] {
        if (CQuemSt1Document* doc = GetSt1Document()) {
            CDataExchange sichern(this, TRUE);
            ExchangeKanzleiangaben(&sichern, doc);
            sichern.Commit();
            CDataExchange zeigen(this, FALSE);
            ExchangeKanzleiangaben(&zeigen, doc);
        }
    });
    for (unsigned id = kFormSeite1; id <= kFormSeite4; ++id)
        OnCmd(id, [this, id] {
            // If the shown page cannot be saved, the handler stops and the user stays on that page
            // with his entries.
            if (CQuemSt1Document* doc = GetSt1Document()) {
                // The page shown goes into the records before the next one is shown.
                if (!UpdateData(TRUE)) return;
                doc->OnCommand(id);
            }
        });
}

// Sets the format of the tax number used until OnInitialUpdate finds one at the tax office in
// charge.
void CQuemSt1FormView::Init() {
    m_SteuerNrFormat = "999 999 999 999";
    m_bFAGeaendert = false;
}

const std::vector<unsigned>& CQuemSt1FormView::DialogButtons() { return kDialogButtons; }

// Without a document of the main return the older law's layout is assumed, so callers get a valid
// layout in any case.
St1Layout CQuemSt1FormView::Layout() const {
    CQuemSt1Document* doc = GetSt1Document();
    return doc ? doc->GetLayout() : St1Layout::Alt;
}
bool CQuemSt1FormView::Recht2009() const { return quem::Recht2009(Alt()); }
// May return null, with no document or with a document that has no main return record. The
// handlers check for this before they touch the record.
ERBSt1* CQuemSt1FormView::St1() const {
    CQuemSt1Document* doc = GetSt1Document();
    return doc ? doc->GetERBSt1() : nullptr;
}
ERBStErklAlternative* CQuemSt1FormView::Alt() const {
    CQuemDocument* doc = GetQuemDocument();
    return doc ? doc->GetERBStErklAlternative() : nullptr;
}

void CQuemSt1FormView::Melde(unsigned stringId) {
    CString text;
    {
        // The module's resources are selected only inside this block, while the string is loaded.
        // The scope ends before the message box opens, since the box keeps running messages until
        // the user closes it.
        CResourceScope res(GetQuemDocument() && GetQuemDocument()->GetApp() ? GetQuemDocument()->GetApp()->GetModulInstance() : nullptr);
        if (!text.LoadString(stringId)) text = TModulDll::FehlenderText(stringId);
    }
    AfxMessageBox(text, MB_OK);
}

std::string CQuemSt1FormView::Anlageblatt() const {
    CString text;
    CQuemDocument* doc = GetQuemDocument();
    CResourceScope res(doc && doc->GetApp() ? doc->GetApp()->GetModulInstance() : nullptr);
    if (!text.LoadString(31222)) text = "siehe Anlageblatt";
    return text;
}

// The forms of the layouts do not all have the same items, so an item the current form lacks is
// passed over.
void CQuemSt1FormView::ZeigeText(int id, const std::string& text) {
    if (FindItem(id)) SetFormItemText(id, text);
}

// Tells two zeros apart: a zero typed by the user is shown as a number with two decimals, a plain
// 0.0 as an empty field. The typed zero has to be tested first, or it could be taken for an
// ordinary amount.
void CQuemSt1FormView::ZeigeBetrag(int id, double value) {
    if (!FindItem(id)) return;
    if (dervint::IsGetippteNull(value))
        SetFormItemText(id, dervint::FormatZahl(0.0, 2));
    else
        SetFormItemText(id, value == 0.0 ? std::string() : dervint::FormatZahl(value, 2));
}

// Form file, tax number format and read-only state are set before the base class builds the form,
// and the page is chosen only once that has succeeded.
bool CQuemSt1FormView::OnInitialUpdate() {
    CQuemSt1Document* doc = GetSt1Document();
    if (doc) SetFormFileName(QuemSt1FormFile(doc->GetLayout()));
    // The tax number is typed in the format of the tax office in charge.
    if (doc && doc->GetMandantenProjektVj()) {
        Finanzamt* fa = nullptr;
        PtBase* stamm = GetDolmarTools()->GetStammbase();
        if (stamm && GetDolmarTools()->Getm_pobjFinanzamt(stamm, doc->GetMandantenProjektVj(), fa) == 0 && fa) {
            // The format is copied before the tax office object is released; an office without a
            // format leaves the default from Init in place.
            if (!fa->GetSteuerNrFormat().Str().empty()) m_SteuerNrFormat = fa->GetSteuerNrFormat().Str();
            fa->Release(-1, -1);
        }
    }
    if (doc && doc->IsNurLesen()) SetReadOnly(true);
    const bool ok = CQuemFormView::OnInitialUpdate();
    // The current page is kept in the document, so a newly opened view starts on the page the
    // document is at.
    if (ok && doc) SetPage(doc->m_nAktSeite);
    SetWindowText("Mantelbogen");
    return ok;
}

// Serves both directions: m_bSaveAndValidate is true when the form goes into the records and false
// when the records are shown. The base class gets its turn even without a document.
void CQuemSt1FormView::DoDataExchange(CDataExchange* pDX) {
    if (CNMDIChildWnd* frame = GetParentFrame()) frame->InvalidateChild(kLeiste);
    CQuemSt1Document* doc = GetSt1Document();
    if (doc) {
        // A page walks thousands of records not yet read (page 4 every share of every item):
        // their reads share one read transaction instead of a lock of the file each.
        PtBase::ReadScope lesen(doc->GetProjectBase());
        // Only showing rebuilds the list of unreadable entries, so it is emptied only then. A save
        // leaves the names of the last showing in place.
        if (!pDX->m_bSaveAndValidate) m_Unvollstaendig.clear();
        using V = CQuemSt1FormView;
        // The inner lists stand in page order: page 1 is made up of three exchanges, pages 2 to 4
        // of one each.
        steuern::TauscheSeite(
            *this, pDX, doc, doc->m_nAktSeite,
            {{&V::ExchangeS1, &V::ExchangeS1Finanzamt, &V::ExchangeKanzleiangaben}, {&V::ExchangeS2}, {&V::ExchangeS3}, {&V::ExchangeS4}});
        // Has to follow the exchange of the page, because the names it prints are collected there.
        if (!pDX->m_bSaveAndValidate) ZeigeHinweisUnvollstaendig();
    }
    CQuemFormView::DoDataExchange(pDX);
}

// The names come from a set, so a list that met several unreadable entries is named once, and the
// names are sorted. Two names A and B give "(A, B)". With nothing collected the header line is
// left as it is.
void CQuemSt1FormView::ZeigeHinweisUnvollstaendig() {
    if (m_Unvollstaendig.empty()) return;
    std::string listen;
    for (const std::string& l : m_Unvollstaendig) listen += (listen.empty() ? "" : ", ") + l;
    ZeigeText(quem::kKopfzeile, "Achtung: unvollständig, ein Eintrag kann nicht gelesen werden (" + listen + ")");
}

// Runs while the user types and only notes that something changed. The lookups and calculations
// wait until the field is left (OnFeldVerlassen).
void CQuemSt1FormView::OnEditChange(int id) {
    if (IsReadOnly()) return;
    CQuemDocument* doc = GetQuemDocument();
    if (doc && doc->GetApp()) {
        doc->UserModified(1);
        if (id == F::Steuernummer) doc->GetApp()->m_bFinanzamtGeaendert = 1;
    }
    // Lets OnKFFinanzamt tell a changed name from a field that was merely passed through.
    if (id == F::Finanzamt) m_bFAGeaendert = true;
}

// Sorts the fields by what must follow them: the tax office lookup, the flags for counts and
// values typed by hand, the yes/no pairs that follow an amount, and the sum of the funeral costs.
// Other fields need no action here.
void CQuemSt1FormView::OnFeldVerlassen(int id) {
    if (IsReadOnly()) return;
    switch (id) {
        case F::Finanzamt:
            OnKFFinanzamt();
            return;
        case F::LaFoInlandAnzahl:
        case F::GVInlandAnzahl:
        case F::BVInlandAnzahl:
        case F::KapAnteilAnzahl:
            ChangeAnzahl(id);
            return;
        case F::LaFoInlandWert:
        case F::GVInlandWert:
        case F::BVInlandWert:
        case F::KapAnteilWert:
        case F::BVAuslandWert:
            ChangeManuell(id);
            return;
        case F::ZahlungsmittelWert:
            UpdateYesNo(F::ZahlungsmittelWert, F::ZahlungsmittelJa, F::ZahlungsmittelNein);
            return;
        case F::EdelmetalleWert:
            UpdateYesNo(F::EdelmetalleWert, F::EdelmetalleJa, F::EdelmetalleNein);
            return;
        case F::HausratWert:
            UpdateYesNo(F::HausratWert, F::HausratJa, F::HausratNein);
            return;
        case F::AndereGegenstaendeWert:
            UpdateYesNo(F::AndereGegenstaendeWert, F::AndereGegenstaendeJa, F::AndereGegenstaendeNein);
            return;
        case F::SonstigeRechteWert:
            UpdateYesNo(F::SonstigeRechteWert, F::SonstigeRechteJa, F::SonstigeRechteNein);
            return;
        case F::Bestattungskosten:
        case F::Grabsteinkosten:
        case F::Grabpflegekosten:
        case F::Nachlassregelungskosten:
        case F::Kostenersatz:
            UpdateSummeErbfallkosten();
            return;
        default:
            return;
    }
}

void CQuemSt1FormView::OnDialogButton(unsigned id) {
    // The plain asset lists differ only in the description passed on, so a table serves them all.
    // An id added here must also stand in kDialogButtons to get its click handler.
    static const std::map<unsigned, const QuemListenArt*> kListen = {{F::Aktien, &kQuemAktien},
                                                                     {F::Bankguthaben, &kQuemBankguthaben},
                                                                     {F::Bausparguthaben, &kQuemBausparguthaben},
                                                                     {F::Zinsen, &kQuemZinsen},
                                                                     {F::Steuererstattung, &kQuemSteuererstattung},
                                                                     {F::SonstForderung, &kQuemSonstFord},
                                                                     {F::Versicherungen, &kQuemVersicherungen},
                                                                     {F::Steuerschulden, &kQuemSteuerschulden}};
    if (auto it = kListen.find(id); it != kListen.end()) {
        QuemZeigeVermoegensliste(*it->second, GetDocument(), this);
        return;
    }
    CQuemSt1Document* st1Doc = GetSt1Document();
    if (st1Doc && id == F::Schenkung) {
        CQuemVorschenkAuswahlDialog(st1Doc, this, nullptr).DoModal();
        return;
    }
    if (st1Doc && id == F::LaFoVermoegen) {
        CQuemLaFoAuswahlDialog(st1Doc, this).DoModal();
        return;
    }
    if (st1Doc && id == F::AllgemeineAngaben) {
        // The form's fields go into the records first; the dialog shows and changes those.
        if (!UpdateData(TRUE)) return;
        CQuemAllgAngabenDialog(st1Doc, this, m_SteuerNrFormat).DoModal();
        // The dialog changed the records, so the page is filled from them again. Without this the
        // old field contents would stay on the form and go back into the records with the next
        // save.
        UpdateData(FALSE);
        return;
    }
    if (st1Doc && id == F::Anlagen) {
        // As with the general details, a page that cannot be saved keeps the dialog from opening.
        if (!UpdateData(TRUE)) return;
        CQuemAnlagenDialog(st1Doc, this).DoModal();
        UpdateData(FALSE);
        return;
    }
    if (QuemZeigeAuswahlliste(id, GetDocument(), this)) return;
    // The other estate dialogs come with their own forms; until then the one "not available".
    if (id == F::Anlagen) UpdateData(TRUE);
    CQuemDocument* doc = GetQuemDocument();
    if (doc && doc->GetApp())
        doc->GetApp()->NichtVerfuegbar(TBefehlsAufruf{nullptr, nullptr, id, nullptr});
    else
        AfxMessageBox("Diese Funktion ist noch nicht verfügbar.", MB_OK | MB_ICONINFORMATION);
    if (id == F::Anlagen) UpdateData(FALSE);
}

// --- yes/no pairs ---

void CQuemSt1FormView::OnYesNo(unsigned id) {
    // An id found in the table of category clicks belongs to page 2; the others are questions
    // about the declaration. Both handlers return true only for a changed answer, and only then
    // does the document count as modified.
    const bool kategorie = st1seite2::KlickfrageZu<A>(std::span(kKlickfragen), static_cast<int>(id)) != nullptr;
    if (!(kategorie ? OnYesNoKategorie(id) : OnYesNoErklaerung(id))) return;
    if (CQuemDocument* doc = GetQuemDocument()) doc->UserModified(1);
}

void CQuemSt1FormView::Baum() {
    CQuemDocument* doc = GetQuemDocument();
    if (ERBMainApp* app = doc ? doc->GetApp() : nullptr) app->OnChangeProjektTreeEntries();
}

// Shows the answers first and the third-country shares after them. The older layouts end there, as
// their category values can be typed over.
void CQuemSt1FormView::ZeigeS2Fragen(ERBStErklAlternative& alt, const St1Folgewerte& fw, St1Layout layout) {
    const bool neu = layout == St1Layout::Layout2012, r2009 = quem::Recht2009(&alt);
    st1seite2::ZeigeFragen<A>(*this, kFragenArt, std::span(kFragenS2), alt, fw, neu, r2009);
    st1seite2::ZeigeKapDritt(*this, {F::KapDrittJa, F::KapDrittNein, F::KapDrittAnzahl, F::KapDrittWert}, r2009,
                             alt.m_KAPAnteilDrittstaatenAnzahl, st1seite2::kAnlageKap);
    if (!neu) return;
    // On the 2012 form these values come from the annexes alone, the same rule
    // QuemBerechneFolgewerte applies. The items are therefore closed, and a hint names the annex
    // to change instead.
    const std::pair<int, const char*> ausAnlagen[] = {
        {F::LaFoInlandWert, st1seite2::kAnlageLaFo},  {F::GVInlandWert, st1seite2::kAnlageGV},
        {F::BVInlandWert, st1seite2::kAnlageBV},      {F::KapAnteilWert, st1seite2::kAnlageKap},
        {F::LaFoAuslandText, st1seite2::kAnlageLaFo}, {F::LaFoAuslandWert, st1seite2::kAnlageLaFo},
        {F::GVAuslandText, st1seite2::kAnlageGV},     {F::GVAuslandWert, st1seite2::kAnlageGV}};
    for (const auto& [f, anlage] : ausAnlagen) {
        EnableFormItem(f, 0);
        SetFormItemHint(f, AusAnlagen(anlage));
    }
}

bool CQuemSt1FormView::OnYesNoKategorie(unsigned id) {
    ERBStErklAlternative* alt = Alt();
    const st1seite2::Klickfrage<A>* q = st1seite2::KlickfrageZu<A>(std::span(kKlickfragen), static_cast<int>(id));
    // The last argument is true for a click on "ja" and false for one on "nein". Without an
    // alternative or a matching question the result is false and nothing is changed.
    return alt && q && st1seite2::KlickeFrage(*this, kKlickArt, *q, *alt, Recht2009(), static_cast<int>(id) == q->ja);
}

bool CQuemSt1FormView::OnYesNoErklaerung(unsigned id) {
    // The pair of earlier acquisitions follows their list: its boxes change no answer.
    if (id == F::VorerwerbJa || id == F::VorerwerbNein) {
        if (id == F::VorerwerbJa)
            ToggleJaNein(F::VorerwerbJa, F::VorerwerbNein);
        else
            ToggleJaNein(F::VorerwerbNein, F::VorerwerbJa);
        // False keeps OnYesNo from marking the document as modified, since only the boxes changed.
        return false;
    }
    ERBSt1* st1 = St1();
    if (!st1) return false;
    const int box = static_cast<int>(id);
    // The questions of page 3 are tried only if those of page 1 report no change, so one click
    // leads to one changed answer at most.
    return st1zeilen::Klick<CQuemSt1FormView, ERBSt1>(*this, FragenS1(), *st1, box) ||
           st1zeilen::Klick<CQuemSt1FormView, ERBSt1>(*this, FragenS3(), *st1, box);
}

// --- counts and values typed over the computed ones ---

int CQuemSt1FormView::ZaehleLaFoInland(ERBStErklAlternative* alt) const {
    // One rule for the form, the handler, the update hint and the store.
    return alt ? QuemZaehleLaFoInland(*alt, Layout()) : 0;
}

int CQuemSt1FormView::ZaehleBVInland(ERBStErklAlternative* alt) const {
    if (!alt) return 0;
    return Recht2009() ? alt->m_objSetERBSNKBV2009.GetNum() : alt->m_objSetERBSt12.GetNum();
}

// Decides whether a count belongs to the user or to the annexes. With three annexes, an emptied
// field clears the flag and shows "3" again; a typed "5" sets the flag, and OnUpdate then leaves
// the field alone. Spaces count as empty. Only the flag is set here, the typed number itself is
// not stored.
void CQuemSt1FormView::ChangeAnzahl(int id) {
    ERBSt1* st1 = St1();
    ERBStErklAlternative* alt = Alt();
    if (!st1 || !alt) return;
    const bool leer = GetFormItemText(id).find_first_not_of(" ") == std::string::npos;
    int gezaehlt = 0;
    unsigned short* flag = nullptr;
    if (id == F::LaFoInlandAnzahl) {
        flag = &st1->m_bManuellLaFoInlandAnzahl;
        gezaehlt = ZaehleLaFoInland(alt);
    } else if (id == F::GVInlandAnzahl) {
        flag = &st1->m_bManuellGVInlandAnzahl;
        gezaehlt = alt->m_objSetERBBBW2.GetNum();
    } else if (id == F::BVInlandAnzahl) {
        flag = &st1->m_bManuellBVInlandAnzahl;
        gezaehlt = ZaehleBVInland(alt);
    } else {
        // KapAnteilAnzahl is what remains: OnFeldVerlassen passes on only four count fields, and
        // the other three are handled above.
        flag = &st1->m_bManuellKAPAnteilAnzahl;
        gezaehlt = alt->m_objSetERBSt18.GetNum();
    }
    *flag = leer ? 0 : 1;
    if (leer) ZeigeGezaehlt(id, gezaehlt);
    if (CQuemDocument* doc = GetQuemDocument()) doc->UserModified(1);
}

void CQuemSt1FormView::ZeigeGezaehlt(int id, int anzahl) {
    // The count fields are on page 2 only, but update hints arrive on any page, so a missing item
    // is normal here.
    CNItemBase* item = FindItem(id);
    if (!item) return;
    SetFormItemText(id, std::to_string(anzahl));
    // Counted, not typed: a later save does not take it for a count typed by hand.
    item->m_LoadedText = item->m_Text;
    item->m_bLoaded = true;
}

// The counterpart of ChangeAnzahl for values. An empty field returns to the computed value; a
// typed one is compared with it to decide whether it stands as the user's own. BVAuslandWert is
// the exception: any entry there counts as typed, without a comparison.
void CQuemSt1FormView::ChangeManuell(int id) {
    ERBSt1* st1 = St1();
    ERBStErklAlternative* alt = Alt();
    if (!st1 || !alt) return;
    const std::string text = GetFormItemText(id);
    const bool leer = text.find_first_not_of(" ") == std::string::npos;
    double berechnet = 0.0;
    unsigned short* flag = nullptr;
    if (id == F::LaFoInlandWert) {
        berechnet = alt->m_LaFoWertInland;
        flag = &st1->m_bManuellLaFoInlandWert;
    } else if (id == F::BVInlandWert) {
        berechnet = alt->m_BVWertInland;
        flag = &st1->m_bManuellBVInlandWert;
    } else if (id == F::KapAnteilWert) {
        berechnet = alt->m_KapAnteilwert;
        flag = &st1->m_bManuellKAPAnteilWert;
    } else if (id == F::GVInlandWert) {
        berechnet = alt->m_GVWertInland;
        flag = &st1->m_bManuellGVInlandWert;
    } else {
        // Reached for BVAuslandWert, the one remaining value field that OnFeldVerlassen sends
        // here.
        berechnet = alt->m_BVWertDrittstaaten;
        flag = &st1->m_bManuellBVWertDrittstaaten;
    }
    if (leer) {
        *flag = 0;
        // The flag is cleared, so the field shows the computed value again instead of staying
        // empty.
        ZeigeBetrag(id, berechnet);
        if (id == F::BVAuslandWert) ZeigeText(F::BVAuslandText, "siehe Anlage(n) Betriebsvermögen");
    } else if (id == F::BVAuslandWert) {
        *flag = 1;
    } else {
        double getippt = 0.0;
        // An entry that is not a number leaves the flag as it was and does not reach the line that
        // marks the document.
        if (!dervint::ParseZahl(text, getippt)) return;  // the save names the faulty entry
        // GVInlandWert differs from the other fields: its flag can be set here but not cleared.
        // With a computed 80000, typing 90000 sets it, and typing 80000 afterwards keeps it; only
        // emptying the field clears it. For the others, typing 80000 would clear the flag.
        if (id == F::GVInlandWert) {
            if (getippt != berechnet) *flag = 1;  // the computed value typed again leaves the flag
        } else {
            // A thousandth or more is a value of its own; the tolerance keeps 250000,001 against 250000
            // from falling short by the binary rounding of the difference.
            *flag = std::fabs(getippt - berechnet) >= 0.001 - 1e-9 ? 1 : 0;
        }
    }
    if (CQuemDocument* doc = GetQuemDocument()) doc->UserModified(1);
}

// Derives the pair from the amount: 500 marks "ja" and clears "nein", an empty field or a zero
// does the reverse. Text that is not a number leaves both boxes as they are.
void CQuemSt1FormView::UpdateYesNo(int amount, int yes, int no) {
    double v = 0.0;
    const std::string text = GetFormItemText(amount);
    if (!text.empty() && !dervint::ParseZahl(text, v)) return;
    // The typed zero is a special value that need not compare equal to 0.0, so it is turned into a
    // plain zero before the comparisons.
    if (dervint::IsGetippteNull(v)) v = 0.0;
    SetXItemMark(yes, v != 0.0 ? 1 : 0);
    SetFormItemCheck(no, v == 0.0 ? 1 : 0);
}

// --- tax office, euro flag, funeral costs ---

void CQuemSt1FormView::OnClickFinanzamt() {
    // The choice of a tax office needs an alternative to store it in and a form that may be
    // changed; otherwise the search text is dropped.
    if (Alt() && !IsReadOnly())
        FinanzamtWaehlen();
    else
        m_FinanzamtSuche.clear();
}

void CQuemSt1FormView::SetzeFinanzamt(Finanzamt* fa) {
    ERBStErklAlternative* alt = Alt();
    if (alt && fa) UebernimmFinanzamt(*fa, alt->m_Finanzamt, alt->m_FinanzamtID, F::Finanzamt);
    // The field now holds the chosen office, so leaving it must not start a lookup for that name.
    m_bFAGeaendert = false;
    CQuemDocument* doc = GetQuemDocument();
    if (doc) doc->UserModified(1);
    if (doc && doc->GetApp()) doc->GetApp()->m_bFinanzamtGeaendert = 1;
}

void CQuemSt1FormView::OnKFFinanzamt() {
    if (!m_bFAGeaendert) return;
    // Cleared before the lookup, so leaving the field again without another edit does not start a
    // second one.
    m_bFAGeaendert = false;
    if (ERBStErklAlternative* alt = Alt()) FinanzamtGetippt(F::Finanzamt, F::FinanzamtWahl, alt->m_Finanzamt.Str());
}

void CQuemSt1FormView::OnClickBetragInEuro() {
    ERBStErklAlternative* alt = Alt();
    if (!alt || !FindItem(FA::BetragInEuro)) return;
    // The item is a switch made from a text: "1" means on, empty means off. Text and stored flag
    // are changed together so that they agree.
    if (GetFormItemText(FA::BetragInEuro).empty()) {
        SetFormItemText(FA::BetragInEuro, "1");
        alt->m_BetragInEuro = 1;
    } else {
        SetFormItemText(FA::BetragInEuro, "");
        alt->m_BetragInEuro = 0;
    }
    if (CQuemDocument* doc = GetQuemDocument()) doc->UserModified(1);
    // Comes last, because the recalculation reads the euro flag that was just changed.
    UpdateSummeErbfallkosten();
}

void CQuemSt1FormView::UpdateSummeErbfallkosten() {
    ERBStErklAlternative* alt = Alt();
    ERBSt1* st1 = St1();
    if (!alt || !st1) return;
    // The calculation works on the records, so the typed costs have to be saved first. If that
    // fails, nothing is calculated and the entries stay on the form.
    if (!UpdateData(TRUE)) return;
    double abzug = 0.0;
    // The main return is recalculated only when the total of the funeral costs could be
    // determined. The page is shown anew in either case.
    if (alt->CalcGesErbfallkosten(abzug) == 0) {
        benvar::Status status;
        st1->Berechnen(alt->m_BetragInEuro, alt->m_Besteuerungszeitpunkt, abzug, status);
    }
    UpdateData(FALSE);
}

// --- update hints ---

void CQuemSt1FormView::OnUpdate(CNFormView* sender, long hint, void* object) {
    CQuemSt1Document* doc = GetSt1Document();
    auto* msg = static_cast<CTDocMsg*>(object);
    // Only a hint with a message, sent to a view of the main return document, is handled below;
    // the base class takes the rest.
    if (!hint || !msg || !doc) {
        CQuemFormView::OnUpdate(sender, hint, object);
        return;
    }
    switch (msg->m_nKind) {
        case 3:
            // Kind 3 redraws the page only if it is page 1, then goes on to the tax office
            // exchange it shares with kind 13.
            if (doc->m_nAktSeite == 1) UpdateData(FALSE);
            [[fallthrough]];
        case 13:
            if (auto* ctx = static_cast<CTMsgContextDataExchange*>(msg->m_pContext)) {
                if (!ctx->Any()) return;
                // The sender sets the direction: context 1 saves the tax office fields into the
                // records, another value shows them. The other fields of page 1 take no part in
                // this exchange.
                CDataExchange dx(this, ctx->m_nContext == 1);
                ExchangeS1Finanzamt(&dx, doc);
                dx.Commit();
            }
            return;
        case 15:
            if (msg->m_nSubKind == 1) {
                // Example: a third farm annex is added. With the flag at 0 the field changes from
                // "2" to "3"; if the user had typed 5, the flag is 1 and the 5 stays.
                ERBSt1* st1 = doc->GetERBSt1();
                ERBStErklAlternative* alt = doc->GetERBStErklAlternative();
                if (!st1 || !alt) return;
                // The counts follow the annexes only while the user has not typed his own.
                if (!st1->m_bManuellLaFoInlandAnzahl) ZeigeGezaehlt(F::LaFoInlandAnzahl, ZaehleLaFoInland(alt));
                if (!st1->m_bManuellBVInlandAnzahl) ZeigeGezaehlt(F::BVInlandAnzahl, ZaehleBVInland(alt));
                if (!st1->m_bManuellGVInlandAnzahl) ZeigeGezaehlt(F::GVInlandAnzahl, alt->m_objSetERBBBW2.GetNum());
            } else if (msg->m_nSubKind == 2 && doc->m_nAktSeite == 4) {
                PtBase::ReadScope lesen(doc->GetProjectBase());
                // FALSE makes this a pass that only shows, so nothing typed on page 4 is written
                // to the records by the refresh.
                CDataExchange dx(this, FALSE);
                ExchangeS4StaticFields(&dx, doc);
            }
            return;
        default:
            CQuemFormView::OnUpdate(sender, hint, object);
    }
}
