// The view of the gift's older-law relief annex: page 1 binds the recipient's renunciations,
// allowance, favoured assets with their debts and burdens and, for tax classes II and III, the
// tariff relief of § 19a ErbStG with an earlier relieved acquisition. The values are worked out
// anew on every load unless the user enters them by hand (command 32934); from 2009 on only by
// hand.
#pragma once
#include <functional>
#include <string>

#include "CPalvornP13ADocument.h"

class Finanzamt;
class SchenkPerson;

class CPalvornP13AFormView : public CPalvornFormView {
public:
    explicit CPalvornP13AFormView(const char* formFile = nullptr);
    const char* GetRuntimeClassName() const { return "CPalvornP13AFormView"; }
    CPalvornP13ADocument* GetP13ADocument() const { return dynamic_cast<CPalvornP13ADocument*>(GetDocument()); }

    bool OnInitialUpdate() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnEditChange(int id) override;
    void OnFeldVerlassen(int id) override;

    void ExchangeS1(CDataExchange* pDX, CPalvornP13ADocument* doc);
    // Manual entry on or off; from 2009 on it stays on, with the message.
    void OnChangeAutoUpdate();
    void OnVerzichtJa();
    void OnVerzichtNein();
    void OnVerzicht();
    void OnP13FreibetragJa();
    void OnP13FreibetragNein();
    // The click on a box of the allowance distribution or several-acquirers pair.
    void OnFreibetrag(unsigned id);
    void OnMehrereErwerber(unsigned id);
    // The tax office of the allowance (10521) and of the earlier relieved acquisition (10522)
    // chosen from the master data's list.
    void OnClickedAuswahlFA();
    void OnClickedAuswahlFA3();
    void SetFA(Finanzamt* fa);
    void SetFA3(Finanzamt* fa);
    // A typed office is looked up when its field is left: one hit is taken, else the list opens.
    void OnKFFinanzamt();
    void OnKFFinanzamt3();
    // The favoured values mirrored into the § 19a part when a favoured item is left.
    void OnP19BegVermoegen();

    static constexpr unsigned kManuell = 32934;
    static constexpr const char* kNurManuell =
        "Die Erfassung der Werte zur Steuerentlastung geschieht momentan ausschließlich manuell.\nDie entsprechende Option wurde "
        "automatisch gesetzt.";
    std::string m_strSteuerNrFormat = "999 999 999 999";

private:
    // Enabled states of the values and the hints by manual entry and the gift date.
    void Werteschalter();
    void Paarschalter();
    // An answer clicked: the page taken, `setze` on the recipient, the document modified, the
    // pairs' enabled states anew (`paare`) and the page shown again. Nothing while read-only.
    void Beantworte(const std::function<void(SchenkPerson&)>& setze, bool paare = true);
    // The list of tax offices for the allowance or the earlier acquisition; `setze` takes the one chosen.
    void WaehleFA(void (CPalvornP13AFormView::*setze)(Finanzamt*));
    std::string Finanzamtsname(const PtString& id, std::string* format = nullptr) const;
    bool m_bFAGeaendert = false, m_bFA3Geaendert = false, m_bP13Geaendert = false, m_bAuswahl = false;
    std::string m_FAVorgabe;
};
