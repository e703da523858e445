// The reversionary inheritance dialog: relationship choice, the exclusive taxation marks, and
// the item lines through the estate-cost list.
#include "QuemNacherbschaftDialog.h"

#include <algorithm>

#include "ERBErben.h"
#include "QuemErwerberAuswahlDialog.h"
#include "QuemErwerberDocument.h"
#include "dervint/Bindung.h"
#include "engine/GespeicherteCodes.h"

namespace {
// The form items: the relationship choice and the two marks of the exclusive taxation.
constexpr int kVerwandtschaft = 15105, kFeldJa = 19618, kFeldNein = 19619;

// Edits the relationship, the taxation marks and the items of one acquirer's reversionary
// inheritance. The constructor picks the acquirer given or the document's own and hands his item
// set to the estate-cost dialog, which handles the lines. OnInitDialog fills the three extra
// fields from the acquirer; OnOK writes them back first and undoes this if the base dialog stays
// open. List entries and codes are translated both ways through the one order in QuemNacherbCodes.
ERBErben* ErbeVon(CDocument* document, ERBErben* erbe) {
    if (erbe) return erbe;
    auto* doc = dynamic_cast<CQuemErwerberDocument*>(document);
    return doc ? doc->GetERBErben() : nullptr;
}
}  // namespace

// The choice list and both conversions read this one order, so a code moved or added here stays
// consistent in all three.
const std::vector<int>& QuemNacherbCodes() {
    static const std::vector<int> codes = {0, 12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 11};
    return codes;
}

// The added 1 skips the empty first row: code 0 is entry 1, code 12 is entry 2 and code 11, the
// last, is entry 14.
int QuemNacherbEintrag(int code) {
    const auto& c = QuemNacherbCodes();
    const auto at = std::find(c.begin(), c.end(), code);
    return at == c.end() ? -1 : static_cast<int>(at - c.begin()) + 1;
}

// Reverses QuemNacherbEintrag: entry 3 gives code 1. The range check comes before the index is
// used, so entry 0 or 15 cannot reach outside the table.
int QuemNacherbCode(int entry) {
    const auto& c = QuemNacherbCodes();
    return entry >= 1 && entry <= static_cast<int>(c.size()) ? c[static_cast<size_t>(entry - 1)] : -1;
}

benvar::JaNein::Paar32 QuemVersteuerungNach(int ja, int nein) {
    benvar::JaNein::Paar32 wort;
    Bindung::Speichere(CTJaNein::Paar, {ja != 0, nein != 0}, wort);
    return wort;
}

// ErbeVon is called again for the base class because m_pErbe is not yet initialised when the base
// is constructed. Without an acquirer the base gets no set.
CQuemNacherbschaftDialog::CQuemNacherbschaftDialog(CDocument* document, CWnd* parent, ERBErben* erbe)
    : CQuemErbfallkostenDialog("*NACHERBSCHAFT.RRC", document, parent,
                               ErbeVon(document, erbe) ? &ErbeVon(document, erbe)->m_objSetERBNacherbschaft : nullptr,
                               "Nacherbschaft/Nachvermächtnis", "Name des Vermögensgegenstands", "Wert "),
      m_pErbe(ErbeVon(document, erbe)) {
    if (m_pErbe) m_pDb = m_pErbe->GetDatabase();
    m_Liste = "Die Gegenstände der Nacherbschaft";
}

std::vector<int> CQuemNacherbschaftDialog::GetGebundeneIds() const {
    std::vector<int> ids = CQuemErbfallkostenDialog::GetGebundeneIds();
    ids.insert(ids.end(), {kVerwandtschaft, kFeldJa, kFeldNein});
    return ids;
}

BOOL CQuemNacherbschaftDialog::OnInitDialog() {
    CQuemErbfallkostenDialog::OnInitDialog();
    // The empty row keeps the row numbers in line with the 1-based entries.
    std::vector<std::string> namen = {""};
    for (int code : QuemNacherbCodes()) namen.emplace_back(VerwandtschaftText(code));
    SetListRows(kVerwandtschaft, namen);
    if (m_pErbe) {
        SetListSel(kVerwandtschaft, QuemNacherbEintrag(m_pErbe->m_VerwandVerhaeltnis2));
        const CTJaNeinMarken m = Bindung::Marken(CTJaNein::Paar, m_pErbe->m_VersteuerungNach);
        SetFormItemCheck(kFeldJa, m.ja ? 1 : 0);
        SetFormItemCheck(kFeldNein, m.nein ? 1 : 0);
    }
    // Read-only still shows the acquirer's values; only the editing is switched off.
    if (!m_pErbe || m_bNurLesen)
        for (int id : {kVerwandtschaft, kFeldJa, kFeldNein}) EnableFormItem(id, 0);
    return 1;
}

void CQuemNacherbschaftDialog::OnFormItemClicked(int id) {
    // The two ways of taxation exclude each other; both may be off.
    if (id == kFeldJa && GetFormItemCheck(kFeldJa)) SetFormItemCheck(kFeldNein, 0);
    if (id == kFeldNein && GetFormItemCheck(kFeldNein)) SetFormItemCheck(kFeldJa, 0);
}

void CQuemNacherbschaftDialog::OnOK() {
    if (m_pErbe && !m_bNurLesen) {
        const int vorherCode = m_pErbe->m_VerwandVerhaeltnis2;
        const benvar::JaNein::Paar32 vorherNach = m_pErbe->m_VersteuerungNach;  // the word unchanged, to put back
        m_pErbe->m_VerwandVerhaeltnis2 = QuemNacherbCode(GetListSel(kVerwandtschaft));
        m_pErbe->m_VersteuerungNach = QuemVersteuerungNach(GetFormItemCheck(kFeldJa), GetFormItemCheck(kFeldNein));
        // The members are already set when the base class handles the lines. Whether it ended the
        // dialog tells if OK went through; if not, both old values must return, or a later Cancel
        // would leave the acquirer changed.
        CQuemErbfallkostenDialog::OnOK();
        if (!IsEnded()) {  // the lines were not taken: the acquirer stays as it was
            m_pErbe->m_VerwandVerhaeltnis2 = vorherCode;
            m_pErbe->m_VersteuerungNach = vorherNach;
        }
        return;
    }
    // Without an acquirer, or read-only, the three fields are not written and the base class alone
    // handles OK.
    CQuemErbfallkostenDialog::OnOK();
}
