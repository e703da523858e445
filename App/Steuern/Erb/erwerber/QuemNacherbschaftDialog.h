// Reversionary inheritance or legacy of an acquirer ("Nacherbschaft/Nachvermächtnis"): the
// relationship used for the taxation, the two exclusive taxation marks and the items received,
// in the list of the estate-cost dialog. OK writes the acquirer's members and the lines and
// marks the acquirer document modified; Cancel changes nothing.
#pragma once
#include "QuemErbfallkostenDialog.h"

class ERBErben;

// The relationship codes in the order of the choice list (after its empty first entry); the
// same order whatever the date.
const std::vector<int>& QuemNacherbCodes();
// The choice list entry of a code (1 + its position; -1 for a code not in the list) and the
// code of an entry (-1 for the empty entry 0 or none).
int QuemNacherbEintrag(int code);
int QuemNacherbCode(int entry);
// The two marks in m_VersteuerungNach: 19618 in bit 0, 19619 in bit 4, no other bit.
benvar::JaNein::Paar32 QuemVersteuerungNach(int ja, int nein);

class CQuemNacherbschaftDialog : public CQuemErbfallkostenDialog {
public:
    // The acquirer of the acquirer document, or `erbe` when given.
    CQuemNacherbschaftDialog(CDocument* document, CWnd* parent, ERBErben* erbe = nullptr);
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnFormItemClicked(int id) override;
    std::vector<int> GetGebundeneIds() const override;

private:
    ERBErben* m_pErbe;
};
