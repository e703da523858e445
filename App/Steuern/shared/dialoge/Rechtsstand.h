// The legal-status dialog of both modules (form AUSW_VERSION): the declaration's law is shown,
// only the change to the law from 1.7.2016 can be chosen, and it is asked for once more before it
// is made, since it cannot be undone. Each module's dialog makes the change on its own records.
#pragma once

class CTDialog;

namespace steuerrechtsstand {

// After the form is up: the other laws locked, OK only once the change is chosen, the hint.
void Zeige(CTDialog& dialog);
// The change to the law from 1.7.2016 was chosen: OK may close with it.
void Gewaehlt(CTDialog& dialog);
// OK: the dialog closes; true when the change was chosen and the user confirmed it ("Nein" is the
// default answer). `icon` is the message box's icon.
bool Bestaetigt(CTDialog& dialog, unsigned icon);

}  // namespace steuerrechtsstand
