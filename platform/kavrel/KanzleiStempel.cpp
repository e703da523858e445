// The firm's stamp, read from the firm's settings of the program.
#include "kavrel/KanzleiStempel.h"

#include "exwel/Settings.h"

int TKanzleiStempelKoordinator::GetStempel(int, unsigned, TKanzleiStempel& stempel) {
    // One firm per installation: the same stamp for every module kind and client.
    const exwel::Settings s("varnel");
    TKanzleiStempel neu;
    neu.m_Zeile1 = s.Text(exwel::einstellung::KanzleiName);
    if (neu.m_Zeile1.empty()) return -1;
    neu.m_Zeile2 = s.Text(exwel::einstellung::KanzleiName2);
    neu.m_Strasse = s.Text(exwel::einstellung::KanzleiStrasse);
    neu.m_PLZ = s.Text(exwel::einstellung::KanzleiPLZ);
    neu.m_Ort = s.Text(exwel::einstellung::KanzleiOrt);
    neu.m_Telefon = s.Text(exwel::einstellung::KanzleiTelefon);
    stempel = neu;
    return 0;
}
