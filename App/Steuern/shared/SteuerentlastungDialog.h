// The allowance dialog of the older-law relief annexes of both modules ("Steuerentlastung nach
// §13a ErbStG"): whether the allowance of § 13a ErbStG is claimed, the tax office and number under
// which it was claimed, and how much of it is attributed to this acquirer. It works on a copy of
// the owner's fields: only OK writes them, so Cancel changes nothing. Each module names the fields
// of its owner (the heir, the gift's recipient).
#pragma once
#include <functional>
#include <string>

#include "Antwort.h"
#include "dervint/TDialog.h"
#include "odb/PtString.h"

class CNFormView;

// The owner's fields the dialog edits; all null without an owner.
struct FreibetragFelder {
    benvar::JaNein::Paar16* m_pP13Freibetrag = nullptr;  // the allowance claimed before
    benvar::JaNein::Paar16* m_pFreibetrag = nullptr;     // the allowance distributed
    PtString* m_pFinanzamt = nullptr;
    PtString* m_pFinanzamtID = nullptr;
    PtString* m_pSteuernummer = nullptr;
    double* m_pAnteil = nullptr;  // the share attributed
    // The two answers as stored now, read as the record declares them.
    std::function<bool()> p13FreibetragJa, freibetragJa;
    // ... whether each is answered at all (a new record's are not).
    std::function<bool()> p13FreibetragBeantwortet, freibetragBeantwortet;
    // The record was stored by the versions that wrote "nein" as 0 here.
    bool m_bNullIstNein = false;
    bool Vorhanden() const { return m_pP13Freibetrag != nullptr; }
};

// The fields of an owner `p` whose records name them alike (the heir, the recipient), with the
// share attributed in `anteil`; none without an owner.
template <class P>
FreibetragFelder FreibetragFelderVon(P* p, double P::*anteil) {
    if (!p) return {};
    return {&p->m_bP13Freibetrag,
            &p->m_bFreibetrag,
            &p->m_FreibetragFinanzamt,
            &p->m_FreibetragFinanzamtID,
            &p->m_FreibetragSteuernummer,
            &(p->*anteil),
            [p] { return antwort::Ja<&P::m_bP13Freibetrag>(*p); },
            [p] { return antwort::Ja<&P::m_bFreibetrag>(*p); },
            [p] { return antwort::Beantwortet<&P::m_bP13Freibetrag>(*p); },
            [p] { return antwort::Beantwortet<&P::m_bFreibetrag>(*p); },
            antwort::NullIstNeinIn(*p)};
}

class CSteuerentlastungDialog : public CTDialog {
public:
    CSteuerentlastungDialog(const FreibetragFelder& felder, CNFormView* view);
    const char* GetRuntimeClassName() const { return "CSteuerentlastungDialog"; }

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnP13Freibetrag();
    // The pair of the attribution: the box clicked clears the other; then the amount follows.
    void OnVerteilungJa();
    void OnVerteilungNein();
    void OnVerteilungFB();
    // The office under which the allowance was claimed, chosen from the master data (10341); the
    // owner takes it with OK.
    void OnFinanzamtSelection();
    int UpdateDocViews(int save);

    std::string m_SteuerNrFormat = "999 999 999 999";
    static constexpr int kP13Freibetrag = 15125, kVerteilungJa = 15130, kVerteilungNein = 15135;
    static constexpr int kFinanzamt = 10091, kSteuernummer = 10092, kZugerechnet = 18540, kFinanzamtWahl = 10341;

protected:
    // The owner's values into the copy the dialog edits.
    void LiesFelder();
    // After the values are read, before the dialog shows them.
    virtual void VorAnzeige() {}

    FreibetragFelder m_Felder;
    CNFormView* m_pView;
    // The values edited, taken from the owner on opening and written back by OK: the two answers
    // as the dialog's marks (1 ticked; OK stores an unticked one as 0, "nein" in these fields).
    CTDialogWert<unsigned short> m_MarkeP13Freibetrag = 0, m_MarkeFreibetrag = 0;
    PtString m_FinanzamtName, m_FinanzamtID, m_Steuernummer;
    double m_Zugerechnet = 0;
    // Clearing the attribution sets the attributed share to 0 at once (in the copy OK writes).
    bool m_bAnteilSofortNull = false;

    DECLARE_MESSAGE_MAP()
};
