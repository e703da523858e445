// The firm's stamp: name lines, address and telephone of the tax office firm that prepares the
// declarations, as the forms print it and as the recipient of a tax assessment takes it over.
#pragma once
#include <string>

struct TKanzleiStempel {
    std::string m_Zeile1, m_Zeile2;  // the firm's name in two lines
    std::string m_Strasse, m_PLZ, m_Ort, m_Telefon;

    // The name as a form's one name field takes it: both lines, two blanks apart.
    std::string Name() const { return m_Zeile2.empty() ? m_Zeile1 : m_Zeile1 + "  " + m_Zeile2; }
};

// What a form's stamp button says when the settings hold no stamp.
inline constexpr const char* kOhneKanzleiStempel =
    "Es ist kein Kanzleistempel hinterlegt: in den Einstellungen des Programms fehlt der Name der Kanzlei. Die Angaben zur "
    "Kanzlei bleiben, wie sie sind.";

class TKanzleiStempelKoordinator {
public:
    // The stamp for the module kind and client, from the firm's settings (app.ini of the
    // program, section "Kanzlei": Name, Name2, Strasse, PLZ, Ort, Telefon). 0 when read; -1 when
    // the firm has no name set (the stamp is then left as it was).
    static int GetStempel(int modulArt, unsigned mandant, TKanzleiStempel& stempel);
};
