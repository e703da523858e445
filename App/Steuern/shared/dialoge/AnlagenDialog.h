// The annex dialog of a main return, whichever module's: five marks on the alternative (land and
// forestry, business, real property with its family-home part, unlisted shares; written to disk
// as 1 marked, 16 not marked) and the numbers of annex sheets, shown, never typed. A mark that a
// record of the declaration decides is shown and cannot be cleared; what decides it, what is
// counted and what OK tells the module's frame are the module's. Opening writes nothing; OK
// writes the marks as the dialog shows them.
#pragma once
#include <cmath>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "FormWahlDialog.h"
#include "GespeicherteCodes.h"
#include "dervint/Bindung.h"
#include "mfc/UiService.h"

// The alternative's members of the five marks.
template <class A>
struct SteuerAnlagenMarken {
    benvar::JaNein::Paar32 A::*laFo;
    benvar::JaNein::Paar32 A::*betrieb;
    benvar::JaNein::Paar32 A::*grund;
    benvar::JaNein::Paar32 A::*familienheim;
    benvar::JaNein::Paar32 A::*anteile;
};

// The dialog over alternative A, with the counts Z the module made (`vollstaendig` false: a
// record could not be read and the counts are short).
template <class A, class Z>
class CSteuerAnlagenDialog : public CSteuerFormWahlDialog {
public:
    // The form's ids, the same on every annex form of both modules.
    static constexpr int kLaFo = 16270, kBetrieb = 16460, kGrund = 16400, kFamilienheim = 16458, kAnteile = 16512;
    static constexpr int kLaFoAnzahl = 16280, kBetriebAnzahl = 16475, kGrundAnzahl = 16415, kAnteileAnzahl = 16516;
    static constexpr int kGebaeude = 16012, kAufteilungen = 16014;

    // `alt`: the alternative the marks are on (none: the dialog shows nothing and writes nothing).
    // `familienheimNurMitGrund`: a family home is written unmarked whenever the real-property
    // mark is clear.
    CSteuerAnlagenDialog(const std::string& formular, CWnd* parent, std::string titel, A* alt, const SteuerAnlagenMarken<A>& marken,
                         bool familienheimNurMitGrund)
        : CSteuerFormWahlDialog(formular, parent),
          m_pAlt(alt),
          m_Titel(std::move(titel)),
          m_Marken{{kLaFo, marken.laFo},
                   {kBetrieb, marken.betrieb},
                   {kGrund, marken.grund},
                   {kAnteile, marken.anteile},
                   {kFamilienheim, marken.familienheim}},
          m_bFamilienheimNurMitGrund(familienheimNurMitGrund) {}

    BOOL OnInitDialog() override {
        const BOOL rc = CTDialog::OnInitDialog();
        SetWindowText(m_Titel);
        if (!m_pAlt) return rc;
        if (!m_Zaehler.vollstaendig)
            AfxMessageBox("Nicht alle Angaben der Erklärung konnten gelesen werden; die gezeigten Anzahlen sind unvollständig.",
                          MB_OK | MB_ICONWARNING);
        // A mark is the user's only while no record decides it.
        Sperre(*m_pAlt);
        if (Gesperrt())
            for (const Marke& m : m_Marken) EnableFormItem(m.id, 0);
        return rc;
    }

    void DoDataExchange(CDataExchange* pDX) override {
        A* alt = m_pAlt;
        if (!alt) return;
        if (pDX->m_bSaveAndValidate) {
            // Only what the dialog ends with is written: 1 for a mark set, 16 for one cleared. A
            // mark left as it was shown writes nothing: an unanswered question stays open.
            std::vector<std::pair<benvar::JaNein::Paar32 A::*, bool>> werte;
            for (const Marke& m : m_Marken) werte.emplace_back(m.member, GetFormItemCheck(m.id) != 0);
            if (m_bFamilienheimNurMitGrund && !GetFormItemCheck(kGrund)) werte.back().second = false;
            pDX->Write([alt, werte] {
                for (auto [member, ja] : werte) {
                    if (ja == Bindung::Marken(CTJaNein::Eindeutig, alt->*member).ja) continue;
                    if (ja)
                        (alt->*member).SetzeJa();
                    else
                        (alt->*member).SetzeNein();
                }
            });
            return;
        }
        // Ticked for a stored "ja" only, as the answer is read: a word no form writes (17 of
        // both boxes of a pair, damage) is no "ja" in the computation either.
        for (const Marke& m : m_Marken) SetFormItemCheck(m.id, Bindung::Marken(CTJaNein::Eindeutig, alt->*m.member).ja ? 1 : 0);
        if (!Bindung::Marken(CTJaNein::Eindeutig, alt->*m_Marken[2].member).ja) SetFormItemCheck(kFamilienheim, 0);
        Zeige(*alt);
    }

    // A read-only or ownerless dialog only closes; else the marks are written and the module told.
    void OnOK() override {
        if (!m_pAlt || Gesperrt()) {
            EndDialog(IDCANCEL);
            return;
        }
        if (!UpdateData(TRUE)) return;
        EndDialog(IDOK);
        Uebernommen();
    }

    std::vector<int> GetGebundeneIds() const override {
        return {kLaFo,          kBetrieb,     kGrund,         kAnteile,  kFamilienheim, kLaFoAnzahl,
                kBetriebAnzahl, kGrundAnzahl, kAnteileAnzahl, kGebaeude, kAufteilungen};
    }
    const Z& Zaehler() const { return m_Zaehler; }

protected:
    // Whether the dialog may write nothing (the project is open for reading only).
    virtual bool Gesperrt() const = 0;
    // The marks a record of the declaration decides, locked.
    virtual void Sperre(A& alt) = 0;
    // The numbers of annex sheets (and marks a record sets).
    virtual void Zeige(A& alt) = 0;
    // After OK wrote the marks: the document modified, the project tree shown again.
    virtual void Uebernommen() = 0;

    // The four annex numbers (rounded); `betrieb` as the module words it.
    void ZeigeAnzahlen(double laFo, const std::string& betrieb, double grund, double anteile) {
        SetFormItemText(kLaFoAnzahl, Ganzzahl(laFo));
        SetFormItemText(kBetriebAnzahl, betrieb);
        SetFormItemText(kGrundAnzahl, Ganzzahl(grund));
        SetFormItemText(kAnteileAnzahl, Ganzzahl(anteile));
    }
    // A count shown only when there is one.
    void ZeigeZahl(int id, int wert) {
        if (wert != 0) SetFormItemText(id, std::to_string(wert));
    }
    static std::string Ganzzahl(double wert) { return std::to_string(std::llround(wert)); }

    A* m_pAlt;
    Z m_Zaehler;

private:
    struct Marke {
        int id;
        benvar::JaNein::Paar32 A::*member;
    };
    std::string m_Titel;
    Marke m_Marken[5];
    bool m_bFamilienheimNurMitGrund;
};
