// The choice of an acquirer when a per-acquirer list is printed without one (entry -1): the
// acquirers of the declaration alternative by name, one of them chosen in a modal dialog. This
// is the dialog's model; the window shows GetNamen() as rows and sets the selection.
#pragma once
#include <string>
#include <vector>

#include "mfc/UiService.h"

class ERBStErklAlternative;

class QuemErwerberWahl : public CModalTarget {
public:
    // Reads the acquirers' names; false (with GetFehler()) when one cannot be read.
    explicit QuemErwerberWahl(ERBStErklAlternative* alternative);

    const std::vector<std::string>& GetNamen() const { return m_Namen; }
    bool IstGelesen() const { return m_Fehler.empty(); }
    const std::string& GetFehler() const { return m_Fehler; }
    // The 0-based row selected; 0 when none was selected, as the acquirer dialog answers.
    int GetAuswahl() const { return m_nAuswahl; }
    void SetAuswahl(int zeile) { m_nAuswahl = zeile; }

private:
    std::vector<std::string> m_Namen;
    std::string m_Fehler;
    int m_nAuswahl = 0;
};

// Shows the choice modally through the UI service. The position of the acquirer chosen, or -1
// when the dialog was cancelled, the alternative has no acquirer or one cannot be read (then
// `fehler` says why).
int WaehleErwerber(ERBStErklAlternative* alternative, std::string& fehler);
