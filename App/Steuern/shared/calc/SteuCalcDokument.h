// What the calculation window, its printing and the document export need of a calculation
// document, whichever tax it computes: the computation sheet, the hint list and the run that
// writes both anew. The inheritance and the gift document are each seen through it, so that one
// window and one printing serve both modules.
#pragma once

class TDataList;

class CSteuCalcDokument {
public:
    virtual ~CSteuCalcDokument() = default;
    virtual TDataList& GetBerechnung() = 0;
    virtual TDataList& GetHinweise() = 0;
    // Computes anew from the records and rewrites sheet and hints.
    virtual void DoCalc() = 0;
};
