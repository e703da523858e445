// The view of the gift's let-property annex: the declaration's office and file number, the
// acquirer and its debts, the plot's address, the living area that counts for § 13c and the
// let living area, and the recipient's share value.
#pragma once
#include "CPalvornP13C2009Document.h"

class CPalvornP13C2009FormView : public CPalvornFormView {
public:
    explicit CPalvornP13C2009FormView(const char* formFile = nullptr);
    const char* GetRuntimeClassName() const { return "CPalvornP13C2009FormView"; }
    CPalvornGrundstueckAnlageDocument* GetAnlageDocument() const { return dynamic_cast<CPalvornGrundstueckAnlageDocument*>(GetDocument()); }

    bool OnInitialUpdate() override;
    void InitFormularInfo() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnEditChange(int id) override;
    void OnFeldVerlassen(int id) override;
    void Init() { m_strSteuerNrFormat = "999 999 999 999"; }
    // The living area typed into 22355: by hand when it differs from the plot's total by
    // 0.001 m² or more; emptied, the total comes back.
    void ChangeWohnFlaecheManuell();
    std::string m_strSteuerNrFormat = "999 999 999 999";

protected:
    virtual void ExchangeS1(CDataExchange* pDX, CPalvornGrundstueckAnlageDocument* doc);
};
