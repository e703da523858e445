// The general details: three binding tables (project year by hand, alternative, main return
// record), marital status as one radio group, the tax office looked up exactly and taken over
// with OK, the notice for a date of death after the module's law, and the valuations made
// anew at a changed date of death.
#include "QuemAllgAngabenDialog.h"

#include <cstdio>
#include <string>

#include "ERBErben.h"
#include "ERBMainApp.h"
#include "ERBSNKBBW2.h"
#include "ERBSNKBV2009.h"
#include "ERBSNKEW2009.h"
#include "ERBSNKKapFord.h"
#include "ERBSNKSW2009.h"
#include "ERBSNKWkBezuege.h"
#include "ERBSt1.h"
#include "ERBStErklAlternative.h"
#include "ERBVerteilungsLauf.h"
#include "QuemFormBasis.h"
#include "QuemFormIds.h"
#include "QuemSt1Document.h"
#include "dervint/Bindung.h"
#include "dervint/Format.h"
#include "dolmar/Dolmar.h"
#include "law/Rechtsperiode.h"
#include "mfc/UiService.h"
#include "xelortool/FAmtAuswahl.h"

namespace {
namespace AL = FormIds::ER1_AL0;
using A = ERBStErklAlternative;
using S = ERBSt1;

// Edits the general details of an estate and carries a changed date of death through its
// valuations. Two binding tables move most fields between form and records, while name, tax office
// and tax number are handled by hand. A newly chosen office is held in m_pNeuesAmt, with its name
// and mask, and reaches the project year only in OnOK. OnOK remembers the old date, saves the
// fields, and calls QuemBewerteZumStichtag when the date differs, before the records are stored
// and the views reloaded.
constexpr const char* kMaske = "999 999 999 999";
using gespeichert::Familienstand;

// DoDataExchange and GetGebundeneIds both walk this table and the next, so a row added here is
// exchanged and also reported as bound.
const CTBindung<A> kAlternative[] = {
    Bindung::Text<A>(AL::Strasse, &A::m_StrasseHausNr),
    Bindung::Text<A>(AL::PLZ, &A::m_PLZ),
    Bindung::Text<A>(AL::Ort, &A::m_Ort),
    Bindung::Datum<A>(AL::Geburtstag, &A::m_Geburtstag),
    Bindung::Datum<A>(AL::Todestag, &A::m_Besteuerungszeitpunkt),
};

// The marital status shares one member among four radios, whereas each property-regime mark has a
// member of its own; nothing in this table keeps those marks from being set together.
const CTBindung<S> kSt1[] = {
    Bindung::Text<S>(AL::IdNr, &S::m_Identifikationsnummer),
    Bindung::Text<S>(AL::Nationalitaet, &S::m_Nationalitaet),
    Bindung::Text<S>(AL::SterbeortEhegatte, &S::m_SterbeortEhegatte),
    Bindung::Text<S>(AL::Standesamt, &S::m_Standesamt),
    Bindung::Datum<S>(AL::VerheiratetSeit, &S::m_VerheiratetSeit),
    Bindung::Datum<S>(AL::VerwitwetSeit, &S::m_VerwitwetSeit),
    Bindung::Datum<S>(AL::GeschiedenSeit, &S::m_GeschiedenSeit),
    // One choice, one mark: the four radios of one group stand for the values of the member.
    Bindung::Wahl<S>(AL::Ledig, &S::m_nFamilienstand, Familienstand::Ledig),
    Bindung::Wahl<S>(AL::Verheiratet, &S::m_nFamilienstand, Familienstand::Verheiratet),
    Bindung::Wahl<S>(AL::Verwitwet, &S::m_nFamilienstand, Familienstand::Verwitwet),
    Bindung::Wahl<S>(AL::Geschieden, &S::m_nFamilienstand, Familienstand::Geschieden),
    Bindung::Mark<S>(AL::Wohnsitz, &S::m_bWohnsitzInDeutschland, 1),
    Bindung::Mark<S>(AL::Aufenthalt, &S::m_bAufenthalt, 1),
    Bindung::Mark<S>(AL::Gesetzlich, &S::m_bGesetzlGueterstand, 1),
    Bindung::Mark<S>(AL::Vertraglich, &S::m_bVertraglGueterstand, 1),
    Bindung::Mark<S>(AL::FGB, &S::m_bGueterstand13FGB, 1),
    Bindung::Mark<S>(AL::Ausland, &S::m_bGueterstandAusl, 1),
    Bindung::Datum<S>(AL::ZugewinnSeit, &S::m_ZugewinngemeinschaftSeit),
};

// Every row, also of a greyed field: a date cleared by the marital status is stored empty.
template <class T, size_t N>
void Tausche(CDataExchange* pDX, CNDialog& dlg, const CTBindung<T> (&tabelle)[N], T& ziel) {
    for (const CTBindung<T>& b : tabelle) b.austausch(pDX, &dlg, dlg.GetFormData(), ziel);
}

// The first record of `set` that could not be read ends the walk with its reason.
template <class R, class Set, class Fn>
int Bewerte(Set& set, const char* was, std::string& fehler, Fn fn) {
    const int rc = set.ForEach([&](R& r) { fn(r); });
    // An earlier text is kept, so the message names the first kind that failed, while the code is
    // returned in any case.
    if (rc != 0 && fehler.empty()) fehler = std::string(was) + ": " + set.ReadErrorFor(rc).message;
    return rc;
}
}  // namespace

// Values everything that depends on the date anew, in the order acquirers, claims and benefits,
// plots, businesses, estate costs. A failure in one kind does not stop the others: the function
// goes on and returns the first code that was not 0, with the matching reason in `fehler`. Without
// an alternative there is nothing to do and the result is 0.
int QuemBewerteZumStichtag(ERBStErklAlternative* alt, const PtDate& datum, bool version2012, std::string& fehler) {
    if (!alt) return 0;
    int rc = 0;
    // Keeps the first failure: the results 0, 5, 3 leave rc at 5.
    auto merke = [&](int r) {
        if (rc == 0) rc = r;
    };
    merke(Bewerte<ERBErben>(alt->m_objSetERBErben, "Erwerber", fehler, [&](ERBErben& erbe) {
        // The inner walk reports through `merke` itself, because the outer walk ignores what its
        // function returns and would lose the error.
        merke(Bewerte<ERBVersFb>(erbe.m_objSetERBVersFb, "Versorgungsfreibetrag", fehler, [&](ERBVersFb& v) { v.Calc(datum, &erbe); }));
    }));
    {
        // The claims, loans and benefits hand their values to their items in one division pass:
        // each heir of the items is recomputed once when they are done, not once per item.
        ERBVerteilungsLauf lauf;
        // Claims and loans are two sets of the same record type and share the pass `lauf` with the
        // benefits below.
        for (ERBSNKKapFordSet* set : {&alt->m_objSetERBKapFord, &alt->m_objSetERBDarlehen})
            merke(Bewerte<ERBSNKKapFord>(*set, "Kapitalforderung", fehler, [&](ERBSNKKapFord& k) { k.Calc(datum, &lauf); }));
        for (ERBSNKWkBezuegeSet* set : {&alt->m_objSetERBWkBezuege, &alt->m_objSetERBSonstVerb})
            merke(Bewerte<ERBSNKWkBezuege>(*set, "Wiederkehrende Bezüge", fehler, [&](ERBSNKWkBezuege& w) { w.Calc(datum, &lauf); }));
    }
    // The plots and businesses likewise, each kind in one pass.
    ERBVerteilungsLauf grundbesitz;
    merke(Bewerte<ERBSNKBBW2>(alt->m_objSetERBBBW2, "Grundbesitz", fehler, [&](ERBSNKBBW2& p) {
        // Ties the plot to the shared pass until the end of this step, so it has to stand before
        // Berechnen.
        const erbvg::ImLauf<ERBSNKBBW2> imLauf(p, &grundbesitz);
        // A copy for each plot, so `datum` stays the same for the next ones whatever Berechnen
        // does with its argument.
        PtDate d = datum;
        p.Berechnen(d);
    }));
    // Ends the pass for the plots before the businesses open theirs.
    grundbesitz.Abschliessen();
    bool betrieb = false;
    ERBVerteilungsLauf betriebe;
    merke(Bewerte<ERBSNKBV2009>(alt->m_objSetERBSNKBV2009, "Betriebsvermögen", fehler, [&](ERBSNKBV2009& bv) {
        const erbvg::ImLauf<ERBSNKBV2009> imLauf(bv, &betriebe);
        // The order counts: first the base rate of the new date, then the income value that uses
        // it, then the business itself. A business valued by this method that also has a net-asset
        // record goes through the next branch too, and its own Berechnen runs again after that.
        if (wahl::Ist(bv.m_ArtDerErmittlung, gespeichert::ErmittlungBetrieb::Ertragswertverfahren) && bv.m_pobjERBSNKEW2009) {
            bv.m_pobjERBSNKEW2009->SetBasiszins(datum);
            bv.m_pobjERBSNKEW2009->Berechnen(version2012);
            bv.Berechnen();
            betrieb = true;
        }
        // Not from sales: the net asset value is the minimum value.
        if (!wahl::Ist(bv.m_ArtDerErmittlung, gespeichert::ErmittlungBetrieb::Verkaeufe) && bv.m_pobjERBSNKSW2009) {
            PtDate d = datum;
            bv.m_pobjERBSNKSW2009->Berechnen(d);
            bv.Berechnen();
            betrieb = true;
        }
    }));
    // The pass must be finished before CalcBVWertInland works on the alternative's businesses.
    betriebe.Abschliessen();
    // Needed only when at least one business was recomputed; if all are valued from sales, for
    // example, the flag stays false and the call is left out.
    if (betrieb) merke(alt->CalcBVWertInland());
    // The estate-cost item takes the lump sum and grave-care multiple of the new date; the costs
    // typed in stay as they are.
    if (ERBSt1* st1 = alt->m_pobjERBSt1) {
        double getragen = 0;
        benvar::Status status;
        // Brought into line with the alternative before Berechnen runs on this record; any value
        // other than 0 becomes 1.
        st1->m_nOptionRecht2009 = alt->m_bBerechnungRecht2009 != 0 ? 1 : 0;
        int r = alt->CalcGesErbfallkosten(getragen);
        // Runs only when the costs borne could be summed up; otherwise `getragen` would not be a
        // usable amount.
        if (r == 0) r = st1->Berechnen(alt->m_BetragInEuro, datum, getragen, status);
        // `status` is filled by Berechnen alone, so after a failed sum its message is empty and
        // the fallback text is used.
        if (r != 0 && fehler.empty()) fehler = "Erbfallkosten: " + (status.message.empty() ? std::string("nicht lesbar") : status.message);
        merke(r);
    }
    return rc;
}

BEGIN_MESSAGE_MAP(CQuemAllgAngabenDialog, CTDialog)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(AL::FinanzamtWahl, OnClickFinanzamt)
ON_COMMAND(AL::Ledig, OnLedig)
ON_COMMAND(AL::Verheiratet, OnVerheiratet)
ON_COMMAND(AL::Geschieden, OnGeschieden)
ON_COMMAND(AL::Verwitwet, OnVerwitwet)
END_MESSAGE_MAP()

CQuemAllgAngabenDialog::CQuemAllgAngabenDialog(CQuemSt1Document* doc, CWnd* parent, std::string& steuerNrFormat)
    : CTDialog(AL::kFormFile, parent), m_pDoc(doc), m_SteuerNrFormat(steuerNrFormat), m_Maske(steuerNrFormat) {
    SetDocument(doc);
    // The default goes into m_Maske alone; m_SteuerNrFormat is changed only when OnOK takes over a
    // newly chosen office.
    if (m_Maske.empty()) m_Maske = kMaske;
}

// Gives back the office this dialog still holds, whether it was closed with OK or cancelled.
CQuemAllgAngabenDialog::~CQuemAllgAngabenDialog() { UebernimmAmt(nullptr); }

// The six ids listed first are in neither table. A further field handled by hand in DoDataExchange
// has to be added here as well.
std::vector<int> CQuemAllgAngabenDialog::GetGebundeneIds() const {
    std::vector<int> ids = {AL::Name, AL::Vorname, AL::Finanzamt, AL::FinanzamtWahl, AL::Steuernummer, AL::KeinGueterstand};
    for (const auto& b : kAlternative) ids.push_back(b.id);
    for (const auto& b : kSt1) ids.push_back(b.id);
    return ids;
}

// Takes over the caller's hold on `amt` and releases the office held before, so at most one is
// held; null just lets go. Callers must not release an office after passing it in.
void CQuemAllgAngabenDialog::UebernimmAmt(Finanzamt* amt) {
    if (m_pNeuesAmt) m_pNeuesAmt->Release(-1, -1);
    m_pNeuesAmt = amt;
}

// Runs in both directions: records to form when m_bSaveAndValidate is false, form to records when
// it is true. The office name is only shown here, since OnOK writes it together with the office
// itself. The mark for no property regime is derived from the four stored answers on loading and
// is not saved.
void CQuemAllgAngabenDialog::DoDataExchange(CDataExchange* pDX) {
    if (!m_pDoc) return;
    const bool speichern = pDX->m_bSaveAndValidate;
    if (MandantenProjektVj* vj = m_pDoc->GetMandantenProjektVj()) {
        if (!speichern) {
            SetFormItemText(AL::Name, vj->Getm_MandantName().Str());
            SetFormItemText(AL::Vorname, vj->Getm_TitelVorname().Str());
            // Set before the number, so that the text goes into a field that already has its mask.
            SetFormItemMask(AL::Steuernummer, m_Maske);
            SetFormItemText(AL::Finanzamt, vj->Getm_FinanzamtName().Str());
            SetFormItemText(AL::Steuernummer, vj->Getm_SteuerNr().Str());
        } else {
            // The texts are captured by value, so the write does not depend on what the fields
            // hold when it runs.
            pDX->Write(
                [vj, name = GetFormItemText(AL::Name), vorname = GetFormItemText(AL::Vorname), nr = GetFormItemText(AL::Steuernummer)] {
                    vj->Setm_MandantName(name);
                    vj->Setm_TitelVorname(vorname);
                    vj->Setm_SteuerNr(nr);
                });
        }
    }
    if (ERBStErklAlternative* alt = m_pDoc->GetERBStErklAlternative()) Tausche(pDX, *this, kAlternative, *alt);
    ERBSt1* st1 = m_pDoc->GetERBSt1();
    if (!st1) return;
    // The identification number is the stored one: only the master-data link replaces it.
    Tausche(pDX, *this, kSt1, *st1);
    // No status ticked keeps the stored word (open, or a damaged word the sheet names).
    if (!speichern)
        SetFormItemCheck(AL::KeinGueterstand,
                         !antwort::Ja<&ERBSt1::m_bGesetzlGueterstand>(*st1) && !antwort::Ja<&ERBSt1::m_bVertraglGueterstand>(*st1) &&
                                 !antwort::Ja<&ERBSt1::m_bGueterstand13FGB>(*st1) && !antwort::Ja<&ERBSt1::m_bGueterstandAusl>(*st1)
                             ? 1
                             : 0);
}

BOOL CQuemAllgAngabenDialog::OnInitDialog() {
    CTDialog::OnInitDialog();
    SetWindowText("Allgemeine Angaben");
    if (ERBSt1* st1 = m_pDoc ? m_pDoc->GetERBSt1() : nullptr) {
        // A status given closes the dates of the others; open or damaged, every date stays open.
        using Stand = gespeichert::Familienstand;
        const std::optional<Stand> f = wahl::Lies(st1->m_nFamilienstand);
        // True only for a readable status that is neither open nor the field's own. Married closes
        // the divorce and widowhood fields; single closes all of them.
        auto anderer = [&f](Stand eigen) { return f && *f != Stand::Offen && *f != eigen; };
        // The fields are only disabled here and keep their stored text; emptying them is left to a
        // click on a radio, through Leere.
        if (anderer(Stand::Verheiratet)) EnableFormItem(AL::VerheiratetSeit, 0);
        if (anderer(Stand::Geschieden)) EnableFormItem(AL::GeschiedenSeit, 0);
        if (anderer(Stand::Verwitwet)) {
            EnableFormItem(AL::VerwitwetSeit, 0);
            EnableFormItem(AL::SterbeortEhegatte, 0);
        }
    }
    // OnOK tests for read-only again and then ends as cancelled, so the disabled button is not the
    // only guard.
    if (m_pDoc && m_pDoc->IsNurLesen()) EnableFormItem(IDOK, 0);
    return 1;
}

// Disabling also empties the field, and the exchange then stores it empty. Enabling it again does
// not bring the old text back.
void CQuemAllgAngabenDialog::Leere(int id, bool aktiv) {
    EnableFormItem(id, aktiv ? 1 : 0);
    if (!aktiv) SetFormItemText(id, "");
}

// Sets all four dependent fields at each click, so nothing of the previous choice remains. Widowed
// opens two of them, date and place of death of the spouse, and clears the marriage and divorce
// dates.
void CQuemAllgAngabenDialog::Familienstand(bool verheiratet, bool geschieden, bool verwitwet) {
    Leere(AL::VerheiratetSeit, verheiratet);
    Leere(AL::GeschiedenSeit, geschieden);
    Leere(AL::VerwitwetSeit, verwitwet);
    Leere(AL::SterbeortEhegatte, verwitwet);
}
void CQuemAllgAngabenDialog::OnLedig() { Familienstand(false, false, false); }
void CQuemAllgAngabenDialog::OnVerheiratet() { Familienstand(true, false, false); }
void CQuemAllgAngabenDialog::OnGeschieden() { Familienstand(false, true, false); }
void CQuemAllgAngabenDialog::OnVerwitwet() { Familienstand(false, false, true); }

void CQuemAllgAngabenDialog::OnFormItemLeft(int id) {
    if (id == AL::Finanzamt) OnValidateFANr();
    if (id == AL::Todestag) OnValidateTodestag();
}

// Called on leaving the field and again from OnOK, as OK can be pressed while the cursor is still
// in it.
void CQuemAllgAngabenDialog::OnValidateTodestag() {
    PtDate datum;
    if (!m_pDoc || !m_pDoc->GetERBStErklAlternative()) return;
    // Text that is no date, and a date within the known law, both return without a message.
    if (!dervint::ParseDatum(GetFormItemText(AL::Todestag), datum) || !law::NachRechtsstand(LawDate(datum))) return;
    // The last day of the law the program knows, from the one law-period table.
    char bis[16];
    // Padded to two, two and four digits: day 5, month 3, year 2030 gives 05.03.2030, ten
    // characters that fit the buffer with their terminator.
    std::snprintf(bis, sizeof bis, "%02d.%02d.%04d", law::kRechtsstandBis.day, law::kRechtsstandBis.month, law::kRechtsstandBis.year);
    AfxMessageBox((std::string("Mit diesem Modul können nur Steuererklärungen bis zum Stichtag ") + bis +
                   " erstellt werden. Das für spätere Todestage geltende Recht ist in diesem Modul noch nicht umgesetzt.")
                      .c_str(),
                  MB_OK | MB_ICONERROR);
    SetFocus(AL::Todestag);
}

// Opens the office selection with the typed text. A choice replaces the office held by the dialog
// and changes name and mask in the form, but the project year stays as it was until OK.
void CQuemAllgAngabenDialog::OnClickFinanzamt() {
    if (!m_pDoc || !m_pDoc->GetMandantenProjektVj()) return;
    Finanzamt* amt = nullptr;
    if (StarteFAmtAuswahl(this, GetDolmarTools()->GetStammbase(), amt, GetFormItemText(AL::Finanzamt)) != kFAmtGewaehlt || !amt) {
        // Nothing chosen: the field shows the office kept so far.
        SetFormItemText(AL::Finanzamt, m_pNeuesAmt ? m_NeuerAmtsname : m_pDoc->GetMandantenProjektVj()->Getm_FinanzamtName().Str());
        return;
    }
    UebernimmAmt(amt);
    PtString name1, name2;
    amt->getNamen(name1, name2);
    m_NeuerAmtsname = name1.Str();
    // An office without a number format of its own gets the default mask.
    m_Maske = amt->GetSteuerNrFormat().IsEmpty() ? kMaske : amt->GetSteuerNrFormat().Str();
    SetFormItemText(AL::Finanzamt, m_NeuerAmtsname);
    SetFormItemMask(AL::Steuernummer, m_Maske);
}

// Resolves a typed office number or name. Unchanged text ends early, so merely passing through the
// field neither searches nor replaces the office; an empty field leaves the office as it is.
void CQuemAllgAngabenDialog::OnValidateFANr() {
    MandantenProjektVj* vj = m_pDoc ? m_pDoc->GetMandantenProjektVj() : nullptr;
    if (!vj) return;
    const std::string text = GetFormItemText(AL::Finanzamt);
    if (text.empty()) return;
    PtBase* stamm = GetDolmarTools()->GetStammbase();
    // The office in charge so far: the one chosen in this dialog, else the project year's.
    Finanzamt* bisher = m_pNeuesAmt;
    Finanzamt* gespeichert = nullptr;
    // The stored office is fetched only when none was chosen in this dialog. It is needed for its
    // number, which the project year's name field cannot supply.
    if (!bisher && stamm && GetDolmarTools()->Getm_pobjFinanzamt(stamm, vj, gespeichert) == 0) bisher = gespeichert;
    // Decides what is compared: numeric text with the office number, anything else with the name
    // shown so far.
    const bool nummer = IsNumeric(PtString(text)) != 0;
    bool gleich = false;
    if (bisher) {
        gleich =
            nummer ? bisher->getFinanzamtsNummer().Str() == text : (m_pNeuesAmt ? m_NeuerAmtsname : vj->Getm_FinanzamtName().Str()) == text;
    }
    // Released only after the comparison, because `bisher` may point to this very object; it must
    // not be used from here on.
    if (gespeichert) gespeichert->Release(-1, -1);
    if (gleich) return;
    // The typed text is a value compared whole with the offices' numbers and names.
    Finanzamt* amt = nullptr;
    // No match, an error code or a missing object all lead to the selection window, which also
    // restores the field when nothing is chosen.
    if (xelortool::SucheFinanzamt(stamm, PtString(text), nummer, amt) <= 0 || !amt) {
        OnClickFinanzamt();
        return;
    }
    UebernimmAmt(amt);
    PtString name1, name2;
    amt->getNamen(name1, name2);
    m_NeuerAmtsname = name1.Str();
    m_Maske = amt->GetSteuerNrFormat().IsEmpty() ? kMaske : amt->GetSteuerNrFormat().Str();
    SetFormItemMask(AL::Steuernummer, m_Maske);
    SetFormItemText(AL::Finanzamt, m_NeuerAmtsname);
}

void CQuemAllgAngabenDialog::OnOK() {
    if (!m_pDoc || m_pDoc->IsNurLesen()) {
        EndDialog(IDCANCEL);
        return;
    }
    OnValidateTodestag();
    ERBStErklAlternative* alt = m_pDoc->GetERBStErklAlternative();
    // Must be read before UpdateData, which overwrites the member with the date from the form.
    const PtDate vorher = alt ? alt->m_Besteuerungszeitpunkt : PtDate();
    // If the exchange fails, the dialog stays open and none of the steps below happen.
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
    m_pDoc->UserModified(1);
    ERBMainApp* app = m_pDoc->GetApp();
    if (MandantenProjektVj* vj = m_pDoc->GetMandantenProjektVj()) {
        // Without a new choice, office, name and number format all stay as they were.
        if (m_pNeuesAmt) {
            vj->Setm_FinanzamtName(m_NeuerAmtsname);
            vj->SetpobjFinanzamt(m_pNeuesAmt);
            m_SteuerNrFormat = m_Maske;
            if (app) app->m_bFinanzamtGeaendert = 1;
        }
        // Stored even without a new office, since names and tax number may have been edited.
        vj->Store();
    }
    if (alt) {
        // An unchanged date skips the revaluation, so the existing values are not touched.
        if (!(alt->m_Besteuerungszeitpunkt == vorher)) {
            std::string fehler;
            // A failure only warns: what could be recomputed is kept, and the storing below still
            // takes place.
            if (QuemBewerteZumStichtag(alt, alt->m_Besteuerungszeitpunkt, m_pDoc->MatchVersion() >= 0, fehler) != 0)
                AfxMessageBox("Nicht alle Bewertungen konnten zum neuen Todestag neu berechnet werden.\n" + fehler, MB_OK | MB_ICONWARNING);
            m_bNeuBewertet = true;
            if (app) app->OnChangeProjektTreeEntries();
        }
        // Comes after the revaluation, so the alternative is stored with the new values.
        alt->CalcGVWertInland();
        alt->StoreMap(1, 0);
    }
    if (app) {
        app->m_bMandantGeaendert = 1;
        app->UpdateOpenViews();
    }
    // Reloads the document's views from the records, which by now hold the saved and recomputed
    // values.
    for (CNFormView* view : m_pDoc->GetViews()) view->UpdateData(FALSE);
}
