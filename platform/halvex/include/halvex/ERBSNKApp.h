// The layer shared by the inheritance and gift modules: the module base with the valuation
// records that the valuation forms currently show, the print-entry lists of the relief and
// exemption annexes and the master-data record of the printouts.
#pragma once
#include <cstdint>
#include <vector>

#include "kavrel/SteuerModul.h"
#include "odb/PtDate.h"
#include "odb/PtString.h"

class ERBSNKBBW1;
class ERBSNKBBW2;
class ERBSNKAktie;
class ERBSNKBV2009;
class ERBSNKBBW202009;

// Initialises the shared layer once per process (called by every module's `_InitModul`).
int HalvexInit();

// Client and estate master data printed in the head of every valuation printout.
struct ERBSNKStamm {
    unsigned short m_wReserve = 0;
    unsigned m_nMandantenNr = 0;
    PtDate m_Besteuerungszeitpunkt;
    PtDate m_Geburtstag;
    PtString m_MandantName;
    PtString m_TitelVorname;
    PtString m_StrasseHausNr, m_PLZ, m_Ort;
    PtString m_Finanzamt, m_Aktenzeichen, m_FinanzamtID, m_SteuerNummer, m_SteuerID;
    PtString m_AlternativeName;
    PtString m_FormularDatumText;
    PtDate m_FormularDatum;
    PtString m_Version;
};

class ERBSNKApp : public SteuerModul {
public:
    ERBSNKApp(int modulArt, int, PtBase* database) : SteuerModul(modulArt, database) {}

    // Commands and work ids of the shared layer. The valuation forms are not part of this
    // program yet: their ids answer with a message. 1 for ids the shared layer does not know.
    int HandleMainMenu(Mandant*, CNMDIFrameWnd*, unsigned id) override;
    int HandleWorkId(Mandant*, CNMDIFrameWnd*, unsigned long workId, PtStringCSet&) override;
    // Registers the valuation forms of the shared layer with the module's form handler.
    void AddBaseClassFormulare();

    // Valuation records the valuation forms and annexes currently show (not owned).
    ERBSNKBBW202009* m_pAktBBW202009 = nullptr;
    ERBSNKBV2009* m_pAktBV2009 = nullptr;
    ERBSNKAktie* m_pAktAktie = nullptr;
    ERBSNKBBW2* m_pAktBBW2 = nullptr;
    ERBSNKBBW1* m_pAktBBW1 = nullptr;

    // The last work id that reached the shared layer (for traces and tests).
    unsigned long m_nLetzteBasisWorkId = 0;

    // Print entries of the relief and exemption annexes: the annex record's position in its set
    // in the high 16 bits, the acquirer's position in the low 16 bits.
    std::vector<uint32_t> m_PrtP13A2009, m_PrtP13A2016, m_PrtP13C2009, m_PrtP13_1_2009;
    static uint32_t PrtEntry(int record, int acquirer) {
        return (static_cast<uint32_t>(record) << 16) | (static_cast<uint32_t>(acquirer) & 0xFFFFu);
    }
};

// The message shown for commands whose forms are not available in this program yet.
extern const char* const kNochNichtVerfuegbar;
