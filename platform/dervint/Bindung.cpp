// What the binding table's controller asks of a required field (is it empty, and what the user
// is told when it is), and the exchange of a yes/no pair's word.
#include "dervint/Bindung.h"

#include "dervint/TDX.h"

namespace Bindung {

bool IstLeer(const CNFormBase& form, const CNItemBase& item) {
    switch (item.GetKind()) {
        case CNItemKind::Edit:
            return item.m_Text.find_first_not_of(" \t\r\n") == std::string::npos;
        case CNItemKind::Combo:
            return item.m_nSel < 0;
        case CNItemKind::Check:
            return item.m_nCheck == 0;
        case CNItemKind::Radio: {
            const int gruppe = item.Spec().m_nGroup;
            for (const auto& anderes : form.Items())
                if (anderes->GetKind() == CNItemKind::Radio && anderes->Spec().m_nGroup == gruppe && anderes->m_nCheck) return false;
            return true;
        }
        default:
            return false;
    }
}

std::string PflichtMeldung(const char* feldname, const CNItemBase& item) {
    const std::string feld = std::string("„") + feldname + "“";
    const bool auswahl = item.GetKind() == CNItemKind::Combo || item.GetKind() == CNItemKind::Radio || item.GetKind() == CNItemKind::Check;
    return (auswahl ? "Bitte treffen Sie im Pflichtfeld " + feld + " eine Auswahl."
                    : "Bitte füllen Sie das Pflichtfeld " + feld + " aus.") +
           " Es wurde nichts gespeichert.";
}

namespace {
template <class M>
void JaNeinWort(CDataExchange* pDX, CNFormBase& form, int ja, int nein, M& wort) {
    if (!form.FindItem(ja) || !form.FindItem(nein)) return;
    if (!pDX->m_bSaveAndValidate) {
        form.SetFormItemCheck(ja, (wort & benvar::JaNein::Ja) ? 1 : 0);
        form.SetFormItemCheck(nein, (wort & benvar::JaNein::Nein) ? 1 : 0);
        return;
    }
    const auto neu =
        static_cast<M>((form.GetFormItemCheck(ja) ? benvar::JaNein::Ja : 0) | (form.GetFormItemCheck(nein) ? benvar::JaNein::Nein : 0));
    if (!dervint::ZielHaltbar(pDX, ja, &wort)) return;
    pDX->Write([&wort, neu] { wort = neu; });
}
}  // namespace

void TauscheJaNein(CDataExchange* pDX, CNFormBase& form, int ja, int nein, int& wort) { JaNeinWort(pDX, form, ja, nein, wort); }
void TauscheJaNein(CDataExchange* pDX, CNFormBase& form, int ja, int nein, unsigned short& wort) { JaNeinWort(pDX, form, ja, nein, wort); }

}  // namespace Bindung
