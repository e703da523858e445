// The copy of an inheritance alternative with its share cross-references, as the module object's
// environment makes it for the dialogs.
#include "ERBDialogUmgebung.h"

#include <vector>

#include "ERBAlternativenDialog.h"
#include "ERBStErklAlternative.h"
#include "ObjektbaumAdapter.h"

int ERBDialogUmgebung::KopiereAlternative(StSteuerErklaerungsAlternative* quelle, StSteuerErklaerungsAlternative*& neu) {
    neu = nullptr;
    ERBStErklAlternative* record = nullptr;
    ERBStErklAlternative* temporaer = nullptr;
    if (quelle == GetAktAlternative()) record = GetERBStErklAlternative();
    if (!record) record = temporaer = new ERBStErklAlternative(quelle);

    // The source gets back exactly what was cleared, from the list taken then, whatever else
    // fails: a restore that walked the sets again would stop at a record it cannot read and
    // leave the rest cleared.
    std::vector<AlternativeDialog::AnteilVerweise> geloest;
    int rc = AlternativeDialog::DeleteAllErbanteilEx(record, &geloest);
    PtObject* kopie = nullptr;
    if (rc == 0) rc = KopiereObjektbaum(quelle, kopie);
    AlternativeDialog::RestoreErbanteilEx(geloest);
    record->StoreMap(1, 0);
    delete temporaer;
    neu = rc == 0 ? dynamic_cast<StSteuerErklaerungsAlternative*>(kopie) : nullptr;
    if (!neu) return rc != 0 ? rc : 1;
    int verweise = 0;
    {
        ERBStErklAlternative kopieRecord(neu);
        verweise = AlternativeDialog::GenerateAllErbanteilEx(&kopieRecord);
        if (verweise == 0) kopieRecord.StoreMap(1, 0);
    }
    if (verweise != 0) {
        LoescheObjektbaum(neu);
        neu = nullptr;
        return verweise;
    }
    return 0;
}

void ERBDialogUmgebung::StandardGewechselt() {
    ERBStErklAlternative* standard = nullptr;
    int made = 0;
    GetStandardSteAl(standard, made);
    if (made) delete standard;
}
