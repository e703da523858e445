// The sheet of one earlier gift, for the inheritance module's ERBVorschenk and the gift module's
// ERBSNKVorschenk (the same members): a binding table with the § 2 Abs. 3 ErbStG marks and the
// tax office by hand, written into its record only on OK.
#pragma once
#include <string>

#include "ERBSNKVorschenk.h"
#include "ERBVorschenk.h"
#include "SatzTabellenDialog.h"
#include "dervint/Bindung.h"

// The sheet of one earlier gift, for the inheritance module's ERBVorschenk and the gift module's
// ERBSNKVorschenk (the same members): the gift's sheet has no acquirer in its title.
template <class R>
class CSteuerVorschenkBlatt : public CTSatzTabellenDialog<R> {
public:
    CSteuerVorschenkBlatt(CWnd* parent, R* gift);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnFinanzamtSelection();
    void OnClickAntragP2abs3Ja();
    void OnClickAntragP2abs3Nein();
    // The form file; the list replaces it before the dialog runs.
    void SetFormular(const std::string& name) { m_Formular = name; }
    const std::string& GetFormular() const { return m_Formular; }
    // The tax-number mask shown (the chosen office's picture of its tax numbers).
    const std::string& GetMaske() const { return m_Maske; }

protected:
    R* Ziel() override { return m_pGift; }
    // The window title; a gift has one acquirer, the recipient of the declaration.
    virtual std::string Titel() const { return "Vorschenkung"; }
    R* Geschenk() const { return m_pGift; }
    bool CreateDialogItems() override;

private:
    R* m_pGift;  // not owned
    std::string m_Formular = "*A1_B.RRC";
    std::string m_Maske = "999 999 999 999";
    // The tax office chosen in the dialog: taken over with OK.
    bool m_bFAGewaehlt = false;
    PtString m_FAID, m_FAName;

    DECLARE_MESSAGE_MAP()
};
