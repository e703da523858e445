// The save step of the explanations (see ErlaeuterungenSpeichern.h).
#include "ErlaeuterungenSpeichern.h"

#include "FormularOrdner.h"
#include "KanzleiDialog.h"
#include "mfc/Afx.h"
#include "mfc/UiService.h"

int SteuerSpeichereErlaeuterungen(const ErlaeuterungInhalt& inhalt, bool tabelle, const std::string& vorschlag,
                                  const std::string& formularOrdner) {
    const std::string filter =
        tabelle ? "OpenDocument-Tabelle (*.ods);;Excel-Arbeitsmappe (*.xlsx)" : "OpenDocument-Text (*.odt);;Word-Dokument (*.docx)";
    const std::string datei = UiService::Get().ChooseSaveFile("Erläuterungen speichern", filter, vorschlag + (tabelle ? ".ods" : ".odt"));
    if (datei.empty()) return kBefehlAusgefuehrt;
    std::string fehler;
    // The office signs the letter with its data (Optionen, Kanzleiangaben).
    ErlaeuterungInhalt mitKanzlei = inhalt;
    Kanzleiangaben k;
    const bool gelesen = kanzlei::Lese(k, &fehler);
    mitKanzlei.m_Felder.insert(mitKanzlei.m_Felder.end(), {{"Kanzlei", k.m_Name},
                                                           {"Ansprechpartner", k.m_Ansprechpartner},
                                                           {"Telefon", k.m_Telefon},
                                                           {"EMail", k.m_EMail},
                                                           {"Beraternummer", k.m_Beraternummer}});
    const std::string ordner = gelesen ? SteuerVorlagenOrdner(formularOrdner, &fehler) : std::string();
    if (ordner.empty() || SchreibeErlaeuterungen(ordner, mitKanzlei, datei, &fehler) != 0) {
        AfxMessageBox("Die Erläuterungen wurden nicht geschrieben:\n" + (fehler.empty() ? "Der Vorlagenordner ist unbekannt." : fehler),
                      MB_OK | MB_ICONWARNING);
        return kBefehlFehlgeschlagen;
    }
    UiService::Get().Statusmeldung("Erläuterungen gespeichert: " + datei);
    return kBefehlAusgefuehrt;
}
