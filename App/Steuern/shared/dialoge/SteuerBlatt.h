// What the estate item sheets share: the frame on "*PAGES.RRC" whose item 20000 holds the tab
// sheet (only the active page saves), the heir list with the contract in favour of a third party
// found by the heir's identity, amounts with their typed-zero flag, and the display helpers of
// the calculation pages.
#pragma once
#include <string>
#include <vector>

#include "ERBStErklAlternative.h"
#include "ERBVermoegensgegenstand.h"
#include "ambrel/PropertySheet.h"
#include "dervint/TDialog.h"

class CSteuerBlattDialog : public CTDialog {
public:
    explicit CSteuerBlattDialog(CWnd* parent) : CTDialog("*PAGES.RRC", parent), m_Sheet("", this, -1) {}

    int CreateItem(CNItemBase& item) override;
    // Saving goes through the active page alone; loading shows page 0 again.
    void DoDataExchange(CDataExchange* pDX) override;
    std::vector<int> GetGebundeneIds() const override { return {kBlatt, IDOK, IDCANCEL}; }

    CNPropertySheet& Sheet() { return m_Sheet; }
    CNPropertyPage* Page(int index) const { return m_Sheet.GetPage(index); }
    // OK went through: the active page saved and the dialog ended with IDOK.
    bool IstBestaetigt() const { return IsEnded() && GetEndCode() == IDOK; }

    static constexpr int kBlatt = 20000;

protected:
    // Adds the pages in their order (the sheet owns them) and shows page 0.
    void AddPages(std::initializer_list<CNPropertyPage*> pages);
    void AddPages(const std::vector<CNPropertyPage*>& pages);

    CNPropertySheet m_Sheet;
};

// The heirs of the alternative in set order: their objects (the identity) and list texts
// ("Name, Vorname").
struct SteuerErbenListe {
    std::vector<StFormularDimension*> objekte;
    std::vector<std::string> namen;
    // 0, or the read error's code (the list is then incomplete and offers nobody).
    int rc = 0;
};
SteuerErbenListe SteuerLiesErben(ERBStErklAlternative* alt);
// The position of the heir that the item's first share names when the item is under a contract
// in favour of a third party; -1 for none or an heir not in the list.
int SteuerDritterPosition(ERBVermoegensgegenstand* item, const SteuerErbenListe& erben);
// The contract as the sheet's OK applies it: heir `position` takes the whole item (an unchanged
// contract is left alone); -1 removes a contract and divides the item among the heirs again.
void SteuerWendeVertragAn(ERBVermoegensgegenstand& item, ERBStErklAlternative& alt, int position, const SteuerErbenListe& erben);

// An amount member exchanged with its typed-zero flag (stored under `name` in the record).
void SteuerTdxBetragNull(CDataExchange* pDX, int id, MapBase& record, double& value, const char* name, CNFormBase* form);
// Display of the calculation pages: an amount with two decimals (0 shows empty unless typed),
// a factor with up to four decimals (0 shows empty), a whole number.
void SteuerZeigeBetrag(CNFormBase& form, int id, double value, bool getippteNull = false);
void SteuerZeigeFaktor(CNFormBase& form, int id, double value);
void SteuerZeigeZahl(CNFormBase& form, int id, int value);
// The hint of a calculation page: a value resting on a missing figure or entry is provisional.
void SteuerZeigeHinweis(CNFormBase& form, int id, bool fehlt, bool angabe, const std::string& hinweis);
