// The sheet of one earlier gift (see VorschenkBlatt.h).
#include "VorschenkBlatt.h"

#include "GespeicherteCodes.h"
#include "SteuernFormIds.h"
#include "dervint/Bindung.h"
#include "dolmar/Dolmar.h"
#include "mfc/UiService.h"
#include "xelortool/FAmtAuswahl.h"

namespace {
namespace A1B = FormIds::A1_B12;  // the three gift forms share their ids

// The mask for a chosen tax office that has no tax-number format of its own. It equals the initial
// value of m_Maske in the class, so the two must change together.
constexpr const char* kMaske = "999 999 999 999";

// The members of a gift in the order the dialog exchanges them; the marks, the tax office and
// its mask are exchanged by hand (see DoDataExchange).
template <class V>
const CTBindung<V> kVorschenk[] = {
    Bindung::Text<V>(A1B::Zuwendung, &V::m_Bezeichnung),
    Bindung::Betrag<V>(A1B::Freibetrag, &V::m_Freibetrag),
    Bindung::Betrag<V>(A1B::ErbStBezahlt, &V::m_ErbStBezahlt),
    Bindung::Betrag<V>(A1B::Steuerwert, &V::m_Steuerwert),
    Bindung::Betrag<V>(A1B::AuslERBSt, &V::m_EnthAuslERBSt),
    Bindung::Betrag<V>(A1B::Hausrat, &V::m_EnthHausrat),
    Bindung::Betrag<V>(A1B::Andere, &V::m_EnthAndere),
    Bindung::Betrag<V>(A1B::Produktiv, &V::m_EnthProduktivVerm),
    Bindung::Betrag<V>(A1B::ProduktivStpfl, &V::m_EnthProdVermStpfl),
    Bindung::Betrag<V>(A1B::Tarifbeguenstigt, &V::m_EnthP19ASteuerbeg),
    Bindung::Betrag<V>(A1B::Korrektur, &V::m_Korrektur),
    Bindung::Betrag<V>(A1B::FreibetragVorerwerb, &V::m_FreibetragVorerwerb),
    Bindung::Datum<V>(A1B::Datum, &V::m_Erwerb),
    Bindung::Text<V>(A1B::Steuernummer, &V::m_Aktenzeichen),
};
}  // namespace

// The message map by hand: the macros name one class, the sheet is one per record type.
template <class R>
const AFX_MSGMAP* CSteuerVorschenkBlatt<R>::GetMessageMap() const {
    return GetThisMessageMap();
}

template <class R>
const AFX_MSGMAP* CSteuerVorschenkBlatt<R>::GetThisMessageMap() {
    using ThisClass = CSteuerVorschenkBlatt<R>;
    // The tables are static locals of a template member, so each record type gets its own. The
    // zero entry ends the list; a new handler goes above it.
    static const AFX_MSGMAP_ENTRY entries[] = {
        {static_cast<unsigned>(IDOK), static_cast<AFX_PMSG>(&ThisClass::OnOK)},
        {static_cast<unsigned>(A1B::FinanzamtWahl), static_cast<AFX_PMSG>(&ThisClass::OnFinanzamtSelection)},
        {static_cast<unsigned>(A1B::AntragJa), static_cast<AFX_PMSG>(&ThisClass::OnClickAntragP2abs3Ja)},
        {static_cast<unsigned>(A1B::AntragNein), static_cast<AFX_PMSG>(&ThisClass::OnClickAntragP2abs3Nein)},
        {0, nullptr}};
    // A command with no entry here is looked up next in the map of CTDialog.
    static const AFX_MSGMAP messageMap = {&CTDialog::GetThisMessageMap, &entries[0]};
    return &messageMap;
}

// The ids in braces are the controls the binding table leaves out because DoDataExchange and the
// click handlers serve them by hand.
template <class R>
CSteuerVorschenkBlatt<R>::CSteuerVorschenkBlatt(CWnd* parent, R* gift)
    : CTSatzTabellenDialog<R>(A1B::kFormFile, parent, kVorschenk<R>, {A1B::AntragJa, A1B::AntragNein, A1B::Finanzamt, A1B::FinanzamtWahl}),
      m_pGift(gift) {}

template <class R>
bool CSteuerVorschenkBlatt<R>::CreateDialogItems() {
    if (!this->LoadForm(m_Formular)) return false;
    // SetFormular can name another form file, so every bound id is looked up before the dialog
    // runs. A form without one of the fields is refused with an error that names the form and the
    // id.
    for (int id : this->GetGebundeneIds())
        if (!this->FindItem(id)) {
            this->SetFormError(m_Formular + ": das Formular hat kein Feld mit der Id " + std::to_string(id));
            return false;
        }
    return true;
}

template <class R>
BOOL CSteuerVorschenkBlatt<R>::OnInitDialog() {
    // The office is read before the base call because, as in MFC, that call runs the first data
    // exchange, which shows m_Maske and the office name. Read later, both would appear with their
    // old values.
    if (m_pGift) {
        Finanzamt* amt = nullptr;
        PtBase* stamm = GetDolmarTools()->GetStammbase();
        // The office counts as found only with return code 0 and a pointer. Otherwise the name
        // stored in the gift and the default mask stay.
        if (stamm && !m_pGift->m_FinanzamtID.IsEmpty() && GetDolmarTools()->GetFinanzamt(stamm, m_pGift->m_FinanzamtID, amt) == 0 && amt) {
            PtString name1, name2;
            amt->getNamen(name1, name2);
            m_pGift->m_FinanzamtName = name1;
            if (!amt->GetSteuerNrFormat().IsEmpty()) m_Maske = amt->GetSteuerNrFormat().Str();
            // Released only after its names and number format have been taken over.
            amt->Release(-1, -1);
        }
    }
    CTSatzTabellenDialog<R>::OnInitDialog();
    this->SetWindowText(Titel());
    return 1;
}

template <class R>
void CSteuerVorschenkBlatt<R>::DoDataExchange(CDataExchange* pDX) {
    if (!m_pGift) return;
    CTSatzTabellenDialog<R>::DoDataExchange(pDX);
    if (!pDX->m_bSaveAndValidate) {
        const CTJaNeinMarken m = Bindung::Marken(CTJaNein::Paar, m_pGift->m_AntragP2Abs3);
        this->SetFormItemCheck(A1B::AntragJa, m.ja ? 1 : 0);
        this->SetFormItemCheck(A1B::AntragNein, m.nein ? 1 : 0);
        this->SetFormItemMask(A1B::Steuernummer, m_Maske);
        this->SetFormItemText(A1B::Finanzamt, m_pGift->m_FinanzamtName.Str());
        return;
    }
    // The § 2 Abs. 3 ErbStG application is stored as a yes/no word.
    const CTJaNeinMarken antrag{this->GetFormItemCheck(A1B::AntragJa) != 0, this->GetFormItemCheck(A1B::AntragNein) != 0};
    // The marks are captured by value, so the lambda does not depend on the local variable of this
    // call.
    pDX->Write([this, antrag] {
        Bindung::Speichere(CTJaNein::Paar, antrag, m_pGift->m_AntragP2Abs3);
        // Without a new choice m_FAID and m_FAName are empty; writing them regardless would wipe
        // the office stored in the gift.
        if (m_bFAGewaehlt) {
            m_pGift->m_FinanzamtID = m_FAID;
            m_pGift->m_FinanzamtName = m_FAName;
        }
    });
}

template <class R>
void CSteuerVorschenkBlatt<R>::OnClickAntragP2abs3Ja() {
    // The two boxes exclude each other, but both may be off. Only a box that has just been ticked
    // clears its partner; unticking Ja leaves Nein as it is, so the question can stay unanswered.
    if (this->GetFormItemCheck(A1B::AntragJa)) this->SetFormItemCheck(A1B::AntragNein, 0);
}

template <class R>
void CSteuerVorschenkBlatt<R>::OnClickAntragP2abs3Nein() {
    if (this->GetFormItemCheck(A1B::AntragNein)) this->SetFormItemCheck(A1B::AntragJa, 0);
}

template <class R>
void CSteuerVorschenkBlatt<R>::OnFinanzamtSelection() {
    Finanzamt* amt = nullptr;
    // A cancelled selection, or one without an office, leaves the mask, the name and the flag
    // untouched.
    if (StarteFAmtAuswahl(this, GetDolmarTools()->GetStammbase(), amt) != kFAmtGewaehlt || !amt) return;
    PtString name1, name2;
    amt->getNamen(name1, name2);
    // Taken over with OK; until then only the dialog shows it.
    m_bFAGewaehlt = true;
    m_FAName = name1;
    m_FAID = amt->getFinanzamtsNummer();
    // Unlike on opening, an office without a format sets the default explicitly, since m_Maske may
    // still hold the picture of the office shown before.
    m_Maske = amt->GetSteuerNrFormat().IsEmpty() ? kMaske : amt->GetSteuerNrFormat().Str();
    amt->Release(-1, -1);
    this->SetFormItemMask(A1B::Steuernummer, m_Maske);
    this->SetFormItemText(A1B::Finanzamt, m_FAName.Str());
}

template <class R>
void CSteuerVorschenkBlatt<R>::OnOK() {
    // The text on screen is tested before the base class saves anything. An empty or blank date
    // keeps the dialog open with the cursor in that field; any other text is left to the data
    // exchange.
    if (this->GetFormItemText(A1B::Datum).find_first_not_of(' ') == std::string::npos) {
        AfxMessageBox("Sie müssen ein Datum eingeben", MB_OK);
        this->SetFocus(A1B::Datum);
        return;
    }
    CTSatzTabellenDialog<R>::OnOK();
}

// The member bodies stand in this source file, so each record type needs its instantiation here. A
// further type without one would fail at link time.
template class CSteuerVorschenkBlatt<ERBVorschenk>;
template class CSteuerVorschenkBlatt<ERBSNKVorschenk>;
