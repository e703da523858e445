// The layer shared by the inheritance and gift modules: the module base with the valuation
// records that the valuation forms currently show, the print-entry lists of the relief and
// exemption annexes and the master-data record of the printouts.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "benvar/Status.h"
#include "kavrel/SteuerModul.h"
#include "mfc/UiService.h"
#include "odb/PtDate.h"
#include "odb/PtString.h"

class ERBSNKBBW1;
class ERBSNKBBW2;
class ERBSNKAktie;
class ERBSNKBV2009;
class ERBSNKBBW202009;
class ERBSNKBBW20;
class ERBSNKBBW70;
class ERBSNKSt12;
class ERBSNKSt13;
class ERBSNKSt18;
class ERBSNKSW2009;
class ERBSNKErwerber;
class ERBSNKSt12Set;
class ERBSNKSt18Set;
class ERBSNKBBW2Set;
class ERBSNKBBW20Set;
class ERBSNKBV2009Set;
class ERBSNKAktieSet;
class ERBSNKBBW202009Set;
class ERBSNKBBW70Set;
class MapBase;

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

    // Commands and work ids of the shared layer. Every command reaching it is one the module's core
    // has no form or handler for: kBefehlNichtHier. The work ids of printouts not built yet answer
    // with the one message and kBefehlNichtVerfuegbar; kBefehlNichtHier for the others.
    int HandleMainMenu(Mandant*, CNMDIFrameWnd*, unsigned id) override;
    int HandleWorkId(Mandant*, CNMDIFrameWnd*, unsigned long workId, PtStringCSet&) override;

    // Valuation records the valuation forms and annexes currently show (not owned).
    ERBSNKBBW202009* m_pAktBBW202009 = nullptr;
    ERBSNKBV2009* m_pAktBV2009 = nullptr;
    ERBSNKAktie* m_pAktAktie = nullptr;
    ERBSNKBBW2* m_pAktBBW2 = nullptr;
    ERBSNKBBW1* m_pAktBBW1 = nullptr;
    ERBSNKSt12* m_pAktSt12 = nullptr;
    ERBSNKSt13* m_pAktSt13 = nullptr;
    ERBSNKSt18* m_pAktSt18 = nullptr;
    ERBSNKBBW20* m_pAktBBW20 = nullptr;
    ERBSNKBBW70* m_pAktBBW70 = nullptr;
    // The record of each kind a valuation form showed last (keyed by the kind's table): its
    // position and its row in the form's choice. The next form of that kind opens there, where
    // the user worked, while that row still stands at that position.
    std::map<const void*, std::pair<int, std::string>> m_LetzteBewertung;
    // The building and the farm part a form shows: the parent record and the 0-based position.
    ERBSNKBBW2* m_pAktGebaeudeBBW2 = nullptr;
    int m_nAktGebaeude = -1;
    ERBSNKBBW20* m_pAktBBW20bBBW20 = nullptr;
    int m_nAktBBW20b = -1;

    // --- valuation hooks: the valuation forms tell the module about their records ---
    // Results of the hooks.
    enum : int {
        kHookErledigt = 0,         // done
        kHookNichts = -1,          // nothing done (no record, project year or alternative)
        kHookAbgebrochen = 1,      // the user cancelled the selection of a new plot or farm
        kHookOhneGegenstand = -2,  // the record was added, but no estate item could be made
        kHookKreis = -3,           // the link would make a record part of itself: undone, nothing stored
        kHookLesefehler = -4,      // a record could not be read: nothing was changed
    };
    virtual int OnNewSt12(ERBSNKSt12*& statement) {
        statement = nullptr;
        return kHookNichts;
    }
    virtual int OnDeleteSt12(int, CRuntimeClass*) { return kHookNichts; }
    virtual int OnStoreSt12(ERBSNKSt12*) { return kHookNichts; }
    virtual int OnConnectSt12(ERBSNKSt12*) { return kHookNichts; }
    virtual int OnDisconnectSt12(ERBSNKSt12*) { return kHookNichts; }
    virtual int OnStoreSt13(ERBSNKSt12*) { return kHookNichts; }
    virtual int OnDeleteSt13(ERBSNKSt12*, CRuntimeClass*) { return kHookNichts; }
    virtual int OnNewSt18(ERBSNKSt18*&) { return kHookNichts; }
    virtual int OnDeleteSt18(int, CRuntimeClass*) { return kHookNichts; }
    virtual int OnStoreSt18(ERBSNKSt18*) { return kHookNichts; }
    virtual int OnConnectSt18(ERBSNKSt18*) { return kHookNichts; }
    virtual int OnNewBBW2(ERBSNKBBW2*& plot) {
        plot = nullptr;
        return kHookNichts;
    }
    virtual int OnDeleteBBW2(int, CRuntimeClass*) { return kHookNichts; }
    virtual int OnStoreBBW2(ERBSNKBBW2*) { return kHookNichts; }
    virtual int OnConnectBBW2(ERBSNKBBW2*) { return kHookNichts; }
    virtual int OnDisconnectBBW2(ERBSNKBBW2*) { return kHookNichts; }
    virtual int OnDeleteBBW2a(ERBSNKBBW2*, int, CRuntimeClass*) { return kHookNichts; }
    virtual int OnNewBBW20(ERBSNKBBW20*& farm) {
        farm = nullptr;
        return kHookNichts;
    }
    virtual int OnDeleteBBW20(int, CRuntimeClass*) { return kHookNichts; }
    virtual int OnStoreBBW20(ERBSNKBBW20*) { return kHookNichts; }
    virtual int OnDeleteBBW20b(ERBSNKBBW20*, int, CRuntimeClass*) { return kHookNichts; }
    virtual int OnNewBBW202009(ERBSNKBBW202009*) { return kHookNichts; }
    virtual int OnDeleteBBW202009(int, CRuntimeClass*) { return kHookNichts; }
    virtual int OnStoreBBW202009(ERBSNKBBW202009*) { return kHookNichts; }
    virtual int OnNewBetriebsvermoegen(ERBSNKBV2009*) { return kHookNichts; }
    virtual int OnDeleteBetriebsvermoegen(int, CRuntimeClass*) { return kHookNichts; }
    virtual int OnStoreBetriebsvermoegen(ERBSNKBV2009*) { return kHookNichts; }
    virtual int OnConnectBetriebsvermoegen(ERBSNKBV2009*) { return kHookNichts; }
    virtual int OnNewSubstanzwert(ERBSNKSW2009*) { return kHookNichts; }
    virtual int OnStoreSubstanzwert(ERBSNKBV2009*) { return kHookNichts; }
    virtual int OnNewBBW70(ERBSNKBBW70*) { return kHookNichts; }
    virtual int OnDeleteBBW70(int, CRuntimeClass*) { return kHookNichts; }
    virtual int OnStoreBBW70(ERBSNKBBW70*) { return kHookNichts; }
    // The reference date the valuation forms compute with (that of the current alternative; an
    // empty date is the newest law). False without a current alternative.
    virtual bool GetBewertungsstichtag(PtDate& stichtag) {
        stichtag = PtDate();
        return false;
    }
    // The declaration (alternative) the valuation forms work on now: with the module object, whose
    // a valuation window is. None without a current alternative.
    virtual const MapBase* GetBewertungsErklaerung() { return nullptr; }
    // The current declaration's record sets; none without one.
    virtual ERBSNKSt12Set* GetERBSNKSt12Set() { return nullptr; }
    virtual ERBSNKSt18Set* GetERBSNKSt18Set() { return nullptr; }
    virtual ERBSNKBBW2Set* GetERBSNKBBW2Set() { return nullptr; }
    virtual ERBSNKBBW20Set* GetERBSNKBBW20Set() { return nullptr; }
    virtual ERBSNKBV2009Set* GetERBSNKBV2009Set() { return nullptr; }
    virtual ERBSNKAktieSet* GetERBSNKAktieSet() { return nullptr; }
    virtual ERBSNKBBW202009Set* GetERBSNKBBW202009Set() { return nullptr; }
    virtual ERBSNKBBW70Set* GetERBSNKBBW70Set() { return nullptr; }
    // The acquirer of a separate determination made from heir `position`; the caller owns it.
    // False (and none) without such an heir.
    virtual bool EnumErwerber(long, ERBSNKErwerber*& erwerber) {
        erwerber = nullptr;
        return false;
    }
    virtual int OnDeleteSubstanzwert(int, CRuntimeClass*) { return kHookNichts; }
    // A record made by a form and taken out again before it was ever stored (its form's
    // "Abbrechen"), after its delete: the main return's answers its making set go back to what
    // they were. `record` is the deleted record's address, only compared.
    virtual void OnNeuVerworfen(const void*) {}
    // Why the last hook refused (kHookKreis, kHookLesefehler), in German; ok after the others.
    // The hooks show no message: the form that called them shows this one.
    const benvar::Status& GetHookStatus() const { return m_HookStatus; }

    // Closes the forms that show the 2009 business `business` (the shown record's forms).
    void CloseBetriebsvermoegenViews(ERBSNKBV2009* business);

    // The last work id that reached the shared layer (for traces and tests).
    unsigned long m_nLetzteBasisWorkId = 0;

    // Print entries of the relief and exemption annexes: the annex record's position in its set
    // in the high 16 bits, the acquirer's position in the low 16 bits.
    std::vector<uint32_t> m_PrtP13A2009, m_PrtP13A2016, m_PrtP13C2009, m_PrtP13_1_2009;
    static uint32_t PrtEntry(int record, int acquirer) {
        return (static_cast<uint32_t>(record) << 16) | (static_cast<uint32_t>(acquirer) & 0xFFFFu);
    }

protected:
    benvar::Status m_HookStatus;
};

// The selection dialogs of a new plot (older and 2016 forms) and of a new farm: the user picks
// the kind of the new record. Shown modally through the UI service; IDOK when chosen.
class ERBSNKAuswahlDialog : public CModalTarget {
public:
    ERBSNKAuswahlDialog(CWnd* parent, std::string formular) : m_pParent(parent), m_Formular(std::move(formular)) {}
    int DoModal() { return UiService::Get().RunModal(*this); }
    CWnd* m_pParent;
    std::string m_Formular;  // the form file the new record's form opens with
    PtDate m_Stichtag;       // the declaration's reference date: the window names the law it values by
};
class ERBSNKBBW2AuswahlGrundstueckDialog : public ERBSNKAuswahlDialog {
public:
    ERBSNKBBW2AuswahlGrundstueckDialog(ERBSNKBBW2* plot, CWnd* parent, const std::string& formular)
        : ERBSNKAuswahlDialog(parent, formular), m_pBBW2(plot) {}
    ERBSNKBBW2* m_pBBW2;
};
class ERBSNKBBW2AuswahlGrundstueck2016Dialog : public ERBSNKBBW2AuswahlGrundstueckDialog {
public:
    using ERBSNKBBW2AuswahlGrundstueckDialog::ERBSNKBBW2AuswahlGrundstueckDialog;
};
class ERBSNKBBW20AuswahlLaFoDialog : public ERBSNKAuswahlDialog {
public:
    ERBSNKBBW20AuswahlLaFoDialog(ERBSNKBBW20* farm, CWnd* parent) : ERBSNKAuswahlDialog(parent, ""), m_pBBW20(farm) {}
    ERBSNKBBW20* m_pBBW20;
};

// The message shown for commands whose forms are not available in this program yet.
extern const char* const kNochNichtVerfuegbar;
