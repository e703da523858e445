// The host's own rows of the project tree: what a module opens by work id only (annexes of a
// chosen record, evaluations, the filling-in instructions), grouped below the module's own rows.
// The work ids are the modules' dispatch (each module keeps its own numbers).
#pragma once
#include <vector>

struct Arbeitsschritt {
    const char* m_Gruppe;     // caption of the group row
    const char* m_Text;       // caption of the row
    unsigned long m_nWorkId;  // sent to the active module
};

// The rows for the module of project kind `projektArt` (19 inheritance, 24 gift), in tree order;
// none for another kind.
const std::vector<Arbeitsschritt>& Arbeitsschritte(int projektArt);
