// Writes the explanations document through the computation's document export, with an empty
// sheet: one writer for every client header the module puts into a document.
#include "QuemWWViewZusatz.h"

#include "QuemDokument.h"
#include "dervint/TDataList.h"

int CQuemWWViewZusatz::PrintKopfzeile(const MandAllgInfo& info) {
    SteuerDokumentKopf kopf;
    kopf.m_Titel = "Erläuterungen";
    kopf.m_Name1 = info.m_Projekt;
    kopf.m_Strasse = info.m_StrasseHausNr;
    kopf.m_PLZOrt = info.m_PLZOrt;
    kopf.m_Datum = info.m_FormularDatum;
    kopf.m_Finanzamt = info.m_Finanzamt;
    kopf.m_Steuernummer = info.m_Aktenzeichen;
    kopf.m_Mandantennummer = std::to_string(info.m_nMandantenNr);
    const TDataList leer;
    m_Fehler.clear();
    return SteuerSchreibeDokument(leer, false, kopf, m_Datei, &m_Fehler) == 0 ? 0 : 1;
}
