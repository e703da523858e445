// The view of the main gift return: the four pages in the layout of the gift's law and form
// version, the page commands, the gift date whose change values the dated records anew at the
// next store, the tax bearer, the costs of the 2009 form and the buttons of the gift entry
// dialogs.
#pragma once
#include <vector>

#include "PalvornSt1Document.h"

class SchenkSt1;

class CPalvornSt1FormView : public CPalvornFormView {
public:
    explicit CPalvornSt1FormView(const char* formFile = nullptr);
    const char* GetRuntimeClassName() const { return "CPalvornSt1FormView"; }
    CPalvornSt1Document* GetSt1Document() const { return dynamic_cast<CPalvornSt1Document*>(GetDocument()); }

    bool OnInitialUpdate() override;
    void InitFormularInfo() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnEditChange(int id) override;
    void OnFeldVerlassen(int id) override;
    unsigned Get_ID_CTRL_KANZLEISTEMPEL() override { return 11014; }

    void ExchangeS1(CDataExchange* pDX, CPalvornSt1Document* doc);
    void ExchangeKanzleiangaben(CDataExchange* pDX, CPalvornSt1Document* doc);
    void ExchangeS2(CDataExchange* pDX, CPalvornSt1Document* doc);
    void ExchangeS4(CDataExchange* pDX, CPalvornSt1Document* doc);
    // The click on a box of the profit-share pair: the answer 1 yes, 16 no into the alternative.
    void OnGewinnbeteiligung(unsigned id);

    // The buttons of the gift entry dialogs.
    static const std::vector<unsigned>& DialogButtons();
    void OnDialogButton(unsigned id);

private:
    SchenkStErklAlternative* Alt() const;
    SchenkSt1* St1() const;
};
