// The one question every list of both modules asks before its "Löschen" takes a row away.
#pragma once
#include <string>

#include "mfc/Afx.h"
#include "mfc/UiService.h"

// True when the user answers "Ja"; Enter answers "Nein" and nothing is deleted.
inline bool SteuerLoeschenBestaetigt(const std::string& frage) {
    return AfxMessageBox(frage, MB_YESNO | MB_ICONQUESTION | MB_JA_ENDGUELTIG) == IDYES;
}

// The question for row `zeile` (from 1) of a list whose row reads `bezeichnung` in its first
// column (empty: a row with nothing typed yet).
inline std::string SteuerZeilenLoeschfrage(long zeile, const std::string& bezeichnung) {
    return "Soll die Zeile " + std::to_string(zeile) + (bezeichnung.empty() ? std::string() : " „" + bezeichnung + "“") +
           " wirklich gelöscht werden?";
}
