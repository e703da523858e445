// The earlier gifts of the acquirers (§ 14 ErbStG): the list of the gifts of all acquirers or of
// one, and the dialog of one gift. A new gift reaches the declaration only with the gift
// dialog's OK; the gift dialog writes into its record only on OK, so that Cancel leaves the
// gift as it was, and a tax office chosen in it is taken over only with OK as well.
#pragma once
#include <string>
#include <vector>

#include "ERBVorschenk.h"
#include "TextGrid.h"
#include "VorschenkBlatt.h"
#include "dervint/BGridCacheData.h"
#include "dervint/Bindung.h"
#include "gristel/GXGridCore.h"

class CDocument;
class CQuemDocument;
class ERBErben;
class ERBStErklAlternative;

// The form of the gift dialog for a declaration: "*A1_B16.RRC" under the forms from 1.7.2016,
// "*A1_B12.RRC" under the 2012 forms (an existing gift only when the declaration counts under
// the 2009 law: taxation date from 2009-01-01 or none), else "*A1_B.RRC".
// `match2012`, `match7_2016`: the declaration's version checks (0 or above: that version or newer).
std::string QuemVorschenkFormular(const ERBStErklAlternative* alt, int match2012, int match7_2016, bool neu);

class ERBVorschenkGrid : public CGXGridWnd {
public:
    void Initialize(int breite);
};

class CQuemVorschenkAuswahlDialog : public CTDialog {
public:
    // `erwerber`: list only this acquirer's gifts, and make new ones for him (null: all gifts,
    // a new gift asks for its acquirer). Not owned.
    CQuemVorschenkAuswahlDialog(CQuemDocument* doc, CWnd* parent, ERBErben* erwerber);
    ~CQuemVorschenkAuswahlDialog() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    // × and Escape: the list has no Abbrechen, only its close button ("Schließen"), and ends as
    // that does: what the sheets confirmed with OK stays.
    void OnCancel() override;
    void OnNew();
    void OnBearbeiten();
    void OnDelete();
    int CreateItem(CNItemBase& item) override;
    std::vector<int> GetGebundeneIds() const override;
    // Runs the exchange of the calling document's views (1 save, 0 load); 0.
    int UpdateDocViews(int save);

    ERBVorschenkGrid& Grid() { return m_Grid; }
    // Entry i: the position in the alternative's gift set of the gift shown in grid row i + 1.
    const std::vector<unsigned>& Zeilen() const { return m_Zeilen; }
    ERBStErklAlternative* Alternative() const;

private:
    int GewaehlteZeile() const;  // 1-based, 0 without selection
    void SetzeKnoepfe();
    void Zeige();
    // The gift of grid row `row` (held by the caller through the set); null when it cannot be
    // fetched.
    ERBVorschenk* Geschenk(int row);
    // The list's cells: the acquirer's name, what was given, the date, through the row map.
    bool Zelle(int zeile, int spalte, std::string& text);
    // Saves the project; false with the message shown.
    bool Speichere(const char* was);
    // Takes the gift of grid row `row` out of the set; false with the reason shown.
    bool Entferne(int row);

    CQuemDocument* m_pDoc;
    ERBErben* m_pErwerber;
    std::vector<unsigned> m_Zeilen;
    // The acquirers "Neu" in the acquirers' list made for new gifts, each held until the list
    // ends.
    std::vector<ERBErben*> m_NeueErwerber;
    void GibNeueErwerberFrei();
    ERBVorschenkGrid m_Grid;
    SteuerTextGridDaten* m_pData = nullptr;  // owned

    DECLARE_MESSAGE_MAP()
};

// The sheet of one earlier gift of an acquirer: its title names the acquirer.
class CQuemVorschenkDialog : public CSteuerVorschenkBlatt<ERBVorschenk> {
public:
    using CSteuerVorschenkBlatt<ERBVorschenk>::CSteuerVorschenkBlatt;

protected:
    std::string Titel() const override;
};
