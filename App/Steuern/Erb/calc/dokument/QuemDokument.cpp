// The header of the inheritance computation's documents (see QuemDokument.h).
#include "QuemDokument.h"

#include "ERBStErklAlternative.h"
#include "dervint/StrmFmt.h"
#include "dolmar/DolmarTools.h"
#include "dolmar/Finanzamt.h"
#include "dolmar/Mandant.h"

// Collects the header fields of a document from up to three records, each of which fills its own
// part. The client gives number and name, the project year gives the names and the tax office with
// the formatted tax number, and the alternative gives address and taxation date. A null record
// skips only its own part.
SteuerDokumentKopf QuemErmittleKopf(Mandant* mandant, MandantenProjektVj* projektVj, ERBStErklAlternative* standard,
                                    const std::string& datum) {
    SteuerDokumentKopf k;
    k.m_Titel = "Erbschaftsteuerberechnung";
    k.m_NamenLabel = "Erblasser";
    k.m_StichtagLabel = "Todestag";
    k.m_Datum = datum;
    if (mandant) {
        k.m_Mandantennummer = std::to_string(mandant->Getm_MandantenNr());
        k.m_Mandantenname = mandant->Getm_Name().Str();
    }
    if (projektVj) {
        k.m_Name1 = projektVj->Getm_MandantName().Str();
        k.m_Name2 = projektVj->Getm_TitelVorname().Str();
        Finanzamt* amt = nullptr;
        DolmarTools* tools = GetDolmarTools();
        PtBase* stamm = tools ? tools->GetStammbase(mandant ? mandant->Getm_MandantenNr() : 0) : nullptr;
        // The tax number is filled only when the office is found, because its format comes from
        // there. Names and format are copied into strings before the office is released.
        if (tools && stamm && tools->Getm_pobjFinanzamt(stamm, projektVj, amt) == 0 && amt) {
            PtString n1, n2;
            amt->getNamen(n1, n2);
            k.m_Finanzamt = n1.Str();
            k.m_Steuernummer = SteuerFormatiereSteuerNr(projektVj->Getm_SteuerNr().Str(), amt->GetSteuerNrFormat().Str());
            dolmar::Release(amt);
        }
    }
    if (standard) {
        k.m_Strasse = standard->m_StrasseHausNr.Str();
        const std::string plz = standard->m_PLZ.Str(), ort = standard->m_Ort.Str();
        // The blank is set only between two filled parts, so a postcode or a town alone has no
        // stray space.
        k.m_PLZOrt = plz + (!plz.empty() && !ort.empty() ? " " : "") + ort;
        if (!standard->m_Besteuerungszeitpunkt.IsEmpty()) k.m_Stichtag = StrmFmt(standard->m_Besteuerungszeitpunkt, 0);
    }
    return k;
}
