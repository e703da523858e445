// The legal-status dialog both modules show (see Rechtsstand.h).
#include "Rechtsstand.h"

#include "SteuernFormIds.h"
#include "dervint/TDialog.h"
#include "mfc/UiService.h"

namespace steuerrechtsstand {

namespace AUSW_VERSION = FormIds::AUSW_VERSION;

void Zeige(CTDialog& dialog) {
    dialog.SetWindowText("Auswahl Rechtsstand");
    // OK is locked along with the other versions, so the dialog cannot be confirmed until Gewaehlt
    // opens it again.
    for (int id : {AUSW_VERSION::OhneVersion, AUSW_VERSION::Version2009, AUSW_VERSION::Version2016, static_cast<int>(IDOK)})
        dialog.EnableFormItem(id, 0);
    dialog.SetFormItemText(AUSW_VERSION::Hinweis,
                           "Der Rechtsstand bestimmt die Formulare. Die Betriebsvermögen bleiben \n"
                           "erhalten; ihre Befreiungen folgen dem Recht am Besteuerungszeitpunkt.");
}

void Gewaehlt(CTDialog& dialog) {
    dialog.SetFormItemCheck(AUSW_VERSION::Version2016, 0);
    dialog.EnableFormItem(IDOK, 1);
}

bool Bestaetigt(CTDialog& dialog, unsigned icon) {
    // The check is read while the dialog is still open; the question follows only after it has
    // closed.
    const bool neu = dialog.GetFormItemCheck(AUSW_VERSION::Version_7_2016) != 0;
    dialog.EndDialog(IDOK);
    // Without the check no question is asked. "Nein" and cancelling both give false, and since the
    // dialog has already closed, neither leads back to it.
    return neu && UiService::Get().MessageBox("Wollen sie den Rechtsstand unwiderruflich ändern?", "Auswahl Rechtsstand",
                                              MB_YESNOCANCEL | icon | MB_JA_ENDGUELTIG) == IDYES;
}

}  // namespace steuerrechtsstand
