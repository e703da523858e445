// The module object's messages to its open documents: the refresh after records changed and the
// document messages (event and parameter) that the views of the forms answer.
#include "PalvornFormBasis.h"
#include "SchenkMainApp.h"
#include "kavrel/CTDocument.h"

void SchenkMainApp::NotifyAllDocs(int event, int param) {
    CTDocMsg msg(event, param);
    NotifyAllDocuments(palvorn::kDocEventNachricht, &msg);
}

void SchenkMainApp::UpdateOpenViews() {
    // Event 15, parameter 1: the annex counts of the main return follow the annexes. Only the
    // counts move: what the user typed on the open forms stays.
    NotifyAllDocs(15, 1);
}
