// The declaration of the inheritance module's list dialogs (see QuemDialogEigner.h).
#include "QuemDialogEigner.h"

#include "ERBDialogUmgebung.h"
#include "ERBMainApp.h"
#include "QuemFormBasis.h"
#include "QuemSt1Document.h"

// A document of the module takes precedence: if it has no alternative the result is null, and the
// environment is not asked instead.
ERBStErklAlternative* QuemDialogAlternative(CDocument* doc, ERBDialogUmgebung* u) {
    if (auto* d = dynamic_cast<CQuemDocument*>(doc)) return d->GetERBStErklAlternative();
    return u ? u->GetERBStErklAlternative() : nullptr;
}

// With neither a module document nor an environment the answer is false, that is, not read only.
bool QuemDialogNurLesen(CDocument* doc, ERBDialogUmgebung* u) {
    if (auto* d = dynamic_cast<CQuemDocument*>(doc)) return d->IsNurLesen();
    return u && u->IstNurLesen();
}

// A direction other than 0 moves the views' input into the record, 0 shows the record in the
// views.
void QuemDialogAnsichten(CDocument* doc, int direction) {
    if (auto* d = dynamic_cast<CQuemSt1Document*>(doc))
        for (CNFormView* view : d->GetViews()) view->UpdateData(direction ? TRUE : FALSE);
}

// False leaves person untouched; true means the application was asked.
bool QuemDialogEhegatte(CDocument* doc, stPerson& person) {
    auto* d = dynamic_cast<CQuemDocument*>(doc);
    if (!d || !d->GetApp()) return false;
    d->GetApp()->GetEhegatte(person);
    return true;
}
