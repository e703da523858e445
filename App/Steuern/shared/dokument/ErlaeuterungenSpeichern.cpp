// The save step of the explanations (see ErlaeuterungenSpeichern.h).
#include "ErlaeuterungenSpeichern.h"

#include "FormularOrdner.h"
#include "mfc/Afx.h"
#include "mfc/UiService.h"

int SteuerSpeichereErlaeuterungen(const ErlaeuterungInhalt& inhalt, bool tabelle, const std::string& vorschlag,
                                  const std::string& formularOrdner) {
    const std::string filter =
        tabelle ? "OpenDocument-Tabelle (*.ods);;Excel-Arbeitsmappe (*.xlsx)" : "OpenDocument-Text (*.odt);;Word-Dokument (*.docx)";
    const std::string datei = UiService::Get().ChooseSaveFile("Erläuterungen speichern", filter, vorschlag + (tabelle ? ".ods" : ".odt"));
    if (datei.empty()) return kBefehlAusgefuehrt;
    std::string fehler;
    const std::string ordner = SteuerVorlagenOrdner(formularOrdner, &fehler);
    if (ordner.empty() || SchreibeErlaeuterungen(ordner, inhalt, datei, &fehler) != 0) {
        AfxMessageBox("Die Erläuterungen wurden nicht geschrieben:\n" + (fehler.empty() ? "Der Vorlagenordner ist unbekannt." : fehler),
                      MB_OK | MB_ICONWARNING);
        return kBefehlFehlgeschlagen;
    }
    UiService::Get().Statusmeldung("Erläuterungen gespeichert: " + datei);
    return kBefehlAusgefuehrt;
}
