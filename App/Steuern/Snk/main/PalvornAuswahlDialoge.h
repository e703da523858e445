// The gift module's small selection dialogs, each on its form file: the gift choice (all gifts of
// the client, own and linked, in a grid with choose, new, copy and delete; "*SNKAW.RRC"), the
// owner question of a new gift ("*SNKAWOWN.RRC"), the tax-liability choice ("*SNK_AUSW_ERB.RRC", the
// inheritance module's form with the gift's § 16 Abs. 2 value) and
// the legal-state choices of a gift alternative ("*AUSW_VERSION.RRC"). The dialogs hold what the
// form shows and do what its buttons do; the Qt window only renders them.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "SatzTabellenDialog.h"
#include "TextGrid.h"
#include "dervint/BGridCacheData.h"
#include "dervint/Bindung.h"
#include "gristel/GXGridCore.h"
#include "odb/OdbStorage.h"
#include "odb/PtDate.h"
#include "odb/PtString.h"

class SchenkMainApp;
class MandantenSchenkung;
class StFormularDimension;
class SchenkStErklAlternative;
class CPalvornAuswahlSchenkungDialog;

// Donor, recipient and date; the column shares are of the grid's client width.
class SchenkAuswahlGrid : public CGXGridWnd {
public:
    void Initialize() override;
    int m_nClientBreite = 720;
};

class CPalvornAuswahlSchenkungDialog : public CTDialog {
public:
    explicit CPalvornAuswahlSchenkungDialog(SchenkMainApp* app, CWnd* parent = nullptr);
    ~CPalvornAuswahlSchenkungDialog() override;

    BOOL OnInitDialog() override;
    int CreateItem(CNItemBase& item) override;
    std::vector<int> GetGebundeneIds() const override;
    // The list: the own gifts first, then the gifts of other clients the client is linked to.
    // -1 without module object or gift project, else 0.
    int FillMandantenSchenkungSet();

    // Row texts of the grid, 0-based row: donor, recipient, date (columns 1 to 3).
    int GetRowCount() const { return static_cast<int>(m_Zeilen.size()); }
    std::string GetText(int row, int column) const;
    // The selected row, 0-based (-1 for none); selecting a row as the user's click does.
    int GetAuswahl() const;
    void WaehleZeile(int row);
    SchenkAuswahlGrid& Grid() { return m_Grid; }

    // Buttons: choose (also Enter and a double click; ends with OK), new (ends with OK), copy
    // and delete (the dialog stays open), Cancel. In a project open only for reading, new, copy
    // and delete are not offered and do nothing.
    void OnBearbeiten();
    void OnNew();
    void OnCopy();
    void OnDelete();
    void OnOK() override;

    // Chooses the listed gift stored as `schenkung` without showing the dialog, as a choice and
    // OK would; false when the list holds no such gift (the caller then shows the dialog).
    bool WaehleOhneAnzeige(PtOid schenkung);

    // The gift chosen or made, with a reference taken for the caller; none.
    StFormularDimension* GetCurrentSchenkung();
    // The legal state chosen for the gift made with "Neu" (its first alternative takes it); empty
    // when no gift was made.
    const PtString& GetNeueVersion() const { return m_NeueVersion; }
    int GetHoechsteNr() const { return m_nHoechsteNr; }

private:
    bool NurLesen() const;
    PtString m_NeueVersion;
    struct Zeile {
        StFormularDimension* m_pObjekt = nullptr;  // referenced
        std::unique_ptr<MandantenSchenkung> m_pSchenkung;
        bool m_bEigen = true;
    };
    void Leeren();
    bool AddZeile(StFormularDimension* objekt, bool eigen);
    // The grid after the rows changed: `zeile` (0-based, -1 none) selected, buttons enabled.
    void Zeige(int zeile);

    SchenkMainApp* m_pApp;
    std::vector<Zeile> m_Zeilen;
    StFormularDimension* m_pAktuell = nullptr;  // referenced
    int m_nHoechsteNr = 0;
    int m_nEigene = 0;
    int m_nUnlesbar = 0;                    // own gifts that could not be read
    std::vector<std::string> m_Lesefehler;  // one line per gift left out, said when the list shows
    SchenkAuswahlGrid m_Grid;
    std::unique_ptr<SteuerTextGridDaten> m_pData;

    DECLARE_MESSAGE_MAP()
};

// Whether the client is the donor (1) or the recipient (0) of a new gift; OK takes the mark
// over, Cancel (Abbrechen, Escape) ends the question with no gift made.
class CPalvornAuswahlOwnerDialog : public CTTabellenDialog<CPalvornAuswahlOwnerDialog> {
public:
    explicit CPalvornAuswahlOwnerDialog(CWnd* parent = nullptr);
    BOOL OnInitDialog() override;
    void OnOK() override;
    CTDialogWert<int> m_nSchenker = 1;

protected:
    CPalvornAuswahlOwnerDialog* Ziel() override { return this; }

private:
    DECLARE_MESSAGE_MAP()
};

// The tax liability of the gift alternative: 1 unlimited, 2 limited, 4 extended limited, and under
// limited liability the value of the assets it does not reach (§ 16 Abs. 2 ErbStG); OK and Cancel
// both store them. The acquisition kind of the form shows the gift, greyed.
class CPalvornAuswahlSteuerpflichtDlg : public CTSatzTabellenDialog<SchenkStErklAlternative> {
public:
    explicit CPalvornAuswahlSteuerpflichtDlg(SchenkMainApp* app, CWnd* parent = nullptr);
    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    SchenkStErklAlternative* Ziel() override;

private:
    SchenkMainApp* m_pApp;
    DECLARE_MESSAGE_MAP()
};

// The legal state of a new gift alternative: preselected by the gift date (the newest when the
// gift has no date), which the alternative has unless OK takes another mark; Abbrechen and
// Escape keep it.
class CPalvornAuswahlVersionDlg : public CTTabellenDialog<CPalvornAuswahlVersionDlg> {
public:
    // Marks of the form: no version, the 2009 law, from 2016, from 1.7.2016.
    enum Marke { kOhne = 13226, kAb2009 = 13228, kAb2016 = 13230, kAb7_2016 = 13232 };
    CPalvornAuswahlVersionDlg(SchenkStErklAlternative* alternative, const PtDate& datum, CWnd* parent = nullptr);
    // The choice alone, for a gift not yet made: OK gives the version text, nothing is written.
    explicit CPalvornAuswahlVersionDlg(const PtDate& datum, CWnd* parent);
    BOOL OnInitDialog() override;
    void OnOK() override;
    PtString GewaehlteVersion() const;
    CTDialogWert<int> m_nMarke = kAb7_2016;

protected:
    CPalvornAuswahlVersionDlg* Ziel() override { return m_pAlternative || m_bWahlAllein ? this : nullptr; }

private:
    SchenkStErklAlternative* m_pAlternative;
    bool m_bWahlAllein = false;
    DECLARE_MESSAGE_MAP()
};

// The mark of the legal state that a gift date calls for.
int RechtsstandMarke(const PtDate& datum);

// The irreversible move of the gift alternative to the legal state from 1.7.2016: OK only once
// mark 13232 is set; after a Yes to the question the version changes and the 2009-law business
// records go, all or nothing. Cancel changes nothing.
class CPalvornRechtsstandDlg : public CTTabellenDialog<CPalvornRechtsstandDlg> {
public:
    explicit CPalvornRechtsstandDlg(SchenkMainApp* app, CWnd* parent = nullptr);
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    virtual void OnVersion_7_2016();
    CTDialogWert<int> m_nMarke = CPalvornAuswahlVersionDlg::kAb2016;

protected:
    CPalvornRechtsstandDlg* Ziel() override;

private:
    SchenkMainApp* m_pApp;
    DECLARE_MESSAGE_MAP()
};

// Moves the alternative to the legal state from 1.7.2016. Its 2009-law business records stay:
// the relief rules applied to them follow the gift date, not the forms. 0, or the code of a
// store that failed (said to the user in German in `meldung`).
int WechsleRechtsstand7_2016(SchenkStErklAlternative& alternative, std::string& meldung);
