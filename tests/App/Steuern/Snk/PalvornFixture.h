// A temporary client database with three clients, a module object of the gift module over it, the
// recording host and scripted answers for every message box and dialog.
// The gift choice is scripted through m_Aktion: what the user does in it.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include "MandantenSchenkung.h"
#include "ModulTestBasis.h"
#include "PalvornAuswahlDialoge.h"
#include "SchenkMainApp.h"
#include "SchenkStErklAlternative.h"
#include "SchenkungProjekt.h"
#include "SteuernFormIds.h"
#include "benvar/MessageQueue.h"

extern "C" TModulDll* CreateSchenk(HTASK task, PtBase* database);

// What the user does in the gift choice.
enum class Wahl { Nichts, Neu, ErsteZeile, LetzteZeile };

struct PalvornSkript {
    static inline Wahl s_Aktion = Wahl::Neu;
    static inline int s_Schenker = 1;             // owner question: the client is the donor
    static inline int s_Versionsmarke = 0;        // version dialog: 0 keeps the preselection
    static inline int s_VorgeschlageneMarke = 0;  // the preselection the version dialog showed
    static inline bool s_NeuFrei = false;         // the gift choice offered "Neu"
    static void OnModal(CModalTarget& d) {
        if (auto* wahl = dynamic_cast<CPalvornAuswahlSchenkungDialog*>(&d)) {
            s_NeuFrei = wahl->IsFormItemEnabled(FormIds::SNKAW::Neu);
            switch (s_Aktion) {
                case Wahl::Neu:
                    wahl->ClickItem(FormIds::SNKAW::Neu);
                    break;
                case Wahl::ErsteZeile:
                    wahl->WaehleZeile(0);
                    wahl->ClickItem(FormIds::SNKAW::Auswaehlen);
                    break;
                case Wahl::LetzteZeile:
                    wahl->ClickItem(FormIds::SNKAW::Auswaehlen);  // the last row is selected at first
                    break;
                case Wahl::Nichts:
                    break;
            }
        } else if (auto* owner = dynamic_cast<CPalvornAuswahlOwnerDialog*>(&d)) {
            owner->ClickItem(s_Schenker ? FormIds::SNKAWOWN::Schenker : FormIds::SNKAWOWN::Beschenkter);
            owner->ClickItem(IDOK);  // Abbrechen would make no gift
        } else if (auto* version = dynamic_cast<CPalvornAuswahlVersionDlg*>(&d)) {
            s_VorgeschlageneMarke = 0;
            for (int m : {CPalvornAuswahlVersionDlg::kOhne, CPalvornAuswahlVersionDlg::kAb2009, CPalvornAuswahlVersionDlg::kAb2016,
                          CPalvornAuswahlVersionDlg::kAb7_2016})
                if (version->GetFormItemCheck(m) == 1) s_VorgeschlageneMarke = m;
            if (s_Versionsmarke) version->ClickItem(s_Versionsmarke);
            version->ClickItem(IDOK);  // Abbrechen after "Neu" would make no gift
        }
    }
};

class PalvornTest : public ModulTestBasis<SchenkMainApp, &CreateSchenk> {
protected:
    void SetUp() override {
        benvar::GetMessageQueue().Clear();
        PalvornSkript::s_Aktion = Wahl::Neu;
        PalvornSkript::s_Schenker = 1;
        PalvornSkript::s_Versionsmarke = 0;
        m_Ui.m_OnModal = &PalvornSkript::OnModal;
        ModulTestBasis::SetUp();
    }
    // The donor's client and two more to give to.
    std::vector<std::pair<unsigned, const char*>> Mandanten() const override { return {{4711u, "Muster"}, {12u, "Kind"}, {13u, "Dritte"}}; }
};
