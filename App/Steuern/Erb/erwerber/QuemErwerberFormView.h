// The view of the acquirer annex: page 1 shows the acquirer's identity, tax office and bank
// details (edited in the details sheet, never written back from here), the quota, the community
// of accrued gains and the equalisation claim; page 2 the amounts of the other acquisitions.
#pragma once
#include <string>

#include "QuemErwerberDocument.h"
#include "QuemFormBasis.h"

class CQuemErwerberFormView : public CQuemFormView {
public:
    explicit CQuemErwerberFormView(const char* formFile = nullptr);
    const char* GetRuntimeClassName() const { return "CQuemErwerberFormView"; }
    CQuemErwerberDocument* GetErwerberDocument() const { return dynamic_cast<CQuemErwerberDocument*>(GetDocument()); }

    bool OnInitialUpdate() override;
    void InitFormularInfo() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnEditChange(int id) override;
    void OnFeldVerlassen(int id) override;
    // The quota typed on page 1: stored into the acquirer, then its shares in the estate items
    // and the separate determinations follow it. Nothing when it is unchanged or not a number.
    void OnChangeErbanteil();

    void ExchangeS1(CDataExchange* pDX, CQuemErwerberDocument* doc);
    void ExchangeS2(CDataExchange* pDX, CQuemErwerberDocument* doc);
    // The community of accrued gains, yes (23144) and no (23143): one excludes the other.
    void OnClickZugewinnGemJa();
    void OnClickZugewinnGemNein();
    void Init() {}

private:
    // A text shown only (loading); the page never writes it back.
    void Zeige(CDataExchange* pDX, int id, const std::string& text);
    void ExchangeBank(CDataExchange* pDX, CQuemErwerberDocument* doc);
};
