// The form date embedded in a declaration alternative: the date of the form version in use and
// its text.
#pragma once
#include "tolvane/MapBase.h"

class StFormularDatum : public FormularDimensionMapBase {
public:
    StFormularDatum() = default;
    StFormularDatum(StFormularDimension* object, int created) : FormularDimensionMapBase(object, created) { InitEmbedded(); }

    PtDate m_Datum;
    PtString m_Text;

    void InitEmbedded();
    int MapDataExchange(StDataExchange* ctx) override;
    bool MatchesStored() override;
    PtString GetMapClassName() override { return "StFormularDatum"; }
    int GetMapKind() override { return 1; }
    StFormularDimension* CreateObject(PtBase* db) override { return new StFormularDatumObject(db); }
};
