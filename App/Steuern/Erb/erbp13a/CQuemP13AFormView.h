// The view of the older-law relief annex: page 1 binds the heir's renunciations, allowance,
// favoured assets by inheritance and otherwise, their debts and, for heirs of tax classes II
// and III, the tariff relief of § 19a ErbStG. The values are worked out anew on every load
// unless the user enters them by hand (command 32934); from 2009 on only by hand.
#pragma once
#include "CQuemP13ADocument.h"
#include "QuemFormBasis.h"

class CQuemP13AFormView : public CQuemFormView {
public:
    explicit CQuemP13AFormView(const char* formFile = nullptr);
    const char* GetRuntimeClassName() const { return "CQuemP13AFormView"; }
    CQuemP13ADocument* GetP13ADocument() const { return dynamic_cast<CQuemP13ADocument*>(GetDocument()); }

    bool OnInitialUpdate() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnEditChange(int id) override;
    void OnFeldVerlassen(int id) override;

    void ExchangeS1(CDataExchange* pDX, CQuemP13ADocument* doc);
    // Manual entry on or off; from 2009 on it stays on, with the message.
    void OnChangeAutoUpdate();
    void OnVerzichtJa();
    void OnVerzichtNein();
    void OnVerzicht();
    void OnFreibetrag();
    void OnSteuerentlastung();
    // The declaration's tax office chosen from the master data's list (10521).
    void OnClickFinanzamt();
    // The favoured values mirrored into the § 19a part when a favoured item is left.
    void OnP19BegVermoegen();
    static constexpr unsigned kManuell = 32934;
    static constexpr const char* kNurManuell =
        "Die Erfassung der Werte zur Steuerentlastung geschieht momentan ausschließlich manuell.\nDie entsprechende Option wurde "
        "automatisch "
        "gesetzt.";

private:
    void Werteschalter();
    bool m_bP13Geaendert = false;
};
