// The general client information: the address and the client number come from the computation
// export's header (QuemErmittleKopf), the tax office and file reference from the declaration
// alternative as the client entered them for the declaration.
#include "QuemMandAllgInfo.h"

#include "ERBStErklAlternative.h"
#include "QuemDokument.h"
#include "dervint/StrmFmt.h"
#include "dolmar/Mandant.h"

int GetMandAllgInfo(MandAllgInfo* info, Mandant* client, ERBStErklAlternative* alternative, MandantenProjektVj* year) {
    if (!info || !client || !alternative || !year) return -1;
    const SteuerDokumentKopf kopf = QuemErmittleKopf(client, year, alternative, std::string());
    MandAllgInfo m;
    m.m_Steuerart = "Erbschaftsteuer";
    m.m_nSteuerartNr = 0;
    // Unlike the list header, an empty first designation gives no leading ", ".
    m.m_Projekt = kopf.m_Name1 + (!kopf.m_Name1.empty() && !kopf.m_Name2.empty() ? ", " : "") + kopf.m_Name2;
    m.m_StrasseHausNr = kopf.m_Strasse;
    m.m_PLZOrt = kopf.m_PLZOrt;
    const StFormularDatum& fd = alternative->m_FormularDatum;
    m.m_FormularDatum = !fd.m_Text.Str().empty() ? fd.m_Text.Str() : fd.m_Datum.IsEmpty() ? std::string() : StrmFmt(fd.m_Datum, 0);
    m.m_nMandantenNr = client->Getm_MandantenNr();
    m.m_Aktenzeichen = alternative->m_Aktenzeichen.Str();
    m.m_Finanzamt = alternative->m_Finanzamt.Str();
    m.m_Kennbuchstabe = 'R';
    m.m_nKennzahl = 8;
    *info = m;
    return 0;
}
