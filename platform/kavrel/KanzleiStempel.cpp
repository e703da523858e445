// The firm's stamp, read from the firm's settings of the program.
#include "kavrel/KanzleiStempel.h"

#include "exwel/Settings.h"

int TKanzleiStempelKoordinator::GetStempel(int, unsigned, TKanzleiStempel& stempel) {
    // One firm per installation: the same stamp for every module kind and client.
    const exwel::Settings s("varnel");
    TKanzleiStempel neu;
    neu.m_Zeile1 = s.GetString("Kanzlei", "Name");
    if (neu.m_Zeile1.empty()) return -1;
    neu.m_Zeile2 = s.GetString("Kanzlei", "Name2");
    neu.m_Strasse = s.GetString("Kanzlei", "Strasse");
    neu.m_PLZ = s.GetString("Kanzlei", "PLZ");
    neu.m_Ort = s.GetString("Kanzlei", "Ort");
    neu.m_Telefon = s.GetString("Kanzlei", "Telefon");
    stempel = neu;
    return 0;
}
