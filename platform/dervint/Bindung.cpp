// What the binding table's controller asks of a required field (is it empty, and what the user
// is told when it is), and the one function that knows a yes/no pair's stored word.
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

void JaNeinWort(CTJaNein art, bool laden, int& wort, CTJaNeinMarken& marken) {
    constexpr int ja = benvar::JaNein::Ja, nein = benvar::JaNein::Nein;
    switch (art) {
        case CTJaNein::Paar:
            // A word with other bits (256 of a question not shown yet, damage) ticks neither box:
            // every reading takes it as not answered.
            if (laden)
                marken = (wort & ~(ja | nein)) != 0 ? CTJaNeinMarken{} : CTJaNeinMarken{(wort & ja) != 0, (wort & nein) != 0};
            else
                wort = (marken.ja ? ja : 0) | (marken.nein ? nein : 0);
            return;
        case CTJaNein::Eindeutig:
            if (laden)
                marken = {wort == ja, wort == nein};
            else
                wort = marken.nein ? nein : marken.ja ? ja : 0;
            return;
        case CTJaNein::Offen:
            // Only "ja" is taken back: an unticked "ja" would otherwise store 0 over a stored "nein".
            // A word it does not show as "ja" stays as it is (a word no form writes would else
            // become 0, which fields whose older forms wrote "nein" as 0 read as "nein").
            if (laden)
                marken = {wort == ja, wort == 0 || wort == nein};
            else if (marken.ja)
                wort = ja;
            else if (wort == ja)
                wort = 0;
            return;
        case CTJaNein::NullIstNein:
            // Read as the computation reads such a field: 1 "ja", 0 and 16 "nein", any other word
            // neither (a later form may have written 16 into it).
            if (laden)
                marken = {benvar::JaNein::Lies(benvar::JaNein::Lesart::NullIstNein, wort) == benvar::JaNein::Antwort::Ja,
                          benvar::JaNein::Lies(benvar::JaNein::Lesart::NullIstNein, wort) == benvar::JaNein::Antwort::Nein};
            else if (marken.ja)
                wort = ja;
            else if (marken.nein && benvar::JaNein::Lies(benvar::JaNein::Lesart::NullIstNein, wort) != benvar::JaNein::Antwort::Nein)
                wort = 0;  // a stored "nein" (0 or 16) stays as it is
            return;
    }
}

namespace {
template <class M>
void Tausche(CDataExchange* pDX, CNFormBase& form, int ja, int nein, M& wort, CTJaNein art) {
    if (!form.FindItem(ja) || !form.FindItem(nein)) return;
    if (!pDX->m_bSaveAndValidate) {
        const CTJaNeinMarken m = Marken(art, wort);
        form.SetFormItemCheck(ja, m.ja ? 1 : 0);
        form.SetFormItemCheck(nein, m.nein ? 1 : 0);
        return;
    }
    const auto neu = static_cast<M>(Wort(art, {form.GetFormItemCheck(ja) != 0, form.GetFormItemCheck(nein) != 0}, wort));
    if (!dervint::ZielHaltbar(pDX, ja, &wort)) return;
    pDX->Write([&wort, neu] { wort = neu; });
}
}  // namespace

namespace detail {
void TauscheJaNeinWort(CDataExchange* pDX, CNFormBase& form, int ja, int nein, int& wort, CTJaNein art) {
    Tausche(pDX, form, ja, nein, wort, art);
}
void TauscheJaNeinWort(CDataExchange* pDX, CNFormBase& form, int ja, int nein, unsigned short& wort, CTJaNein art) {
    Tausche(pDX, form, ja, nein, wort, art);
}
}  // namespace detail

}  // namespace Bindung
