// The gift module's small selection dialogs as models run through the UI service: the gift
// choice (all gifts of the client, own and linked, with choose, new, copy and delete), the owner
// question of a new gift, the tax-liability choice and the legal-state choice of a new gift
// alternative. Each holds what its form shows and does what its buttons do; the window that shows
// it (form "*SNKAW.RRC", "*SNKAWOWN.RRC", "*AUSW_ERB.RRC", "*AUSW_VERSION.RRC") only renders it.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "mfc/UiService.h"
#include "odb/PtDate.h"
#include "odb/PtString.h"

class SchenkMainApp;
class MandantenSchenkung;
class StFormularDimension;
class SchenkStErklAlternative;

class CPalvornAuswahlSchenkungDialog : public CModalTarget {
public:
    explicit CPalvornAuswahlSchenkungDialog(SchenkMainApp* app);
    ~CPalvornAuswahlSchenkungDialog() override;

    // Fills the list and the initial selection (the last row); 0.
    int OnInitDialog();
    // The list: the own gifts first, then the gifts of other clients the client is linked to.
    int FillMandantenSchenkungSet();
    // Runs the dialog: the list is filled first; the end code (IDOK or IDCANCEL).
    int DoModal();

    // Row texts of the grid, 0-based row: donor, recipient, date (columns 1 to 3).
    int GetRowCount() const { return static_cast<int>(m_Zeilen.size()); }
    std::string GetText(int row, int column) const;
    // The row selected (-1 for none).
    int m_nAuswahl = -1;
    bool m_bBearbeitenAktiv = false, m_bLoeschenAktiv = false;
    std::string m_Titel;

    // Buttons: choose (ends with OK), new (ends with OK), copy and delete (the dialog stays).
    void OnBearbeiten();
    void OnNew();
    void OnCopy();
    void OnDelete();
    void OnOK();

    // The gift chosen or made, with a reference taken for the caller; none.
    StFormularDimension* GetCurrentSchenkung();
    int GetHoechsteNr() const { return m_nHoechsteNr; }

private:
    struct Zeile {
        StFormularDimension* m_pObjekt = nullptr;  // referenced
        std::unique_ptr<MandantenSchenkung> m_pSchenkung;
        bool m_bEigen = true;
    };
    void Beende(int code) { m_nEnde = code; }
    void Leeren();
    bool AddZeile(StFormularDimension* objekt, bool eigen);

    SchenkMainApp* m_pApp;
    std::vector<Zeile> m_Zeilen;
    StFormularDimension* m_pAktuell = nullptr;  // referenced
    int m_nHoechsteNr = 0;
    int m_nEigene = 0;
    int m_nEnde = 0;
};

// Whether the client is the donor (1) or the recipient (0) of a new gift; OK and Cancel both
// take the mark over.
class CPalvornAuswahlOwnerDialog : public CModalTarget {
public:
    int DoModal();
    int m_nSchenker = 1;
};

// The tax liability of the gift alternative: 1 unlimited, 2 and 4 limited; OK and Cancel both
// store it.
class CPalvornAuswahlSteuerpflichtDlg : public CModalTarget {
public:
    explicit CPalvornAuswahlSteuerpflichtDlg(SchenkStErklAlternative* alternative) : m_pAlternative(alternative) {}
    int DoModal();
    int m_nSteuerpflicht = 1;

private:
    SchenkStErklAlternative* m_pAlternative;
};

// The legal state of a new gift alternative: preselected by the gift date (the newest when the
// gift has no date); OK and Cancel both take the mark over into the form version.
class CPalvornAuswahlVersionDlg : public CModalTarget {
public:
    // Marks of the form: no version, the 2009 law, from 2016, from 1.7.2016.
    enum Marke { kOhne = 13226, kAb2009 = 13228, kAb2016 = 13230, kAb7_2016 = 13232 };
    CPalvornAuswahlVersionDlg(SchenkStErklAlternative* alternative, const PtDate& datum);
    int DoModal();
    int m_nMarke = kAb7_2016;
    std::string m_Titel = "Auswahl Rechtsstand";

private:
    SchenkStErklAlternative* m_pAlternative;
};

// The mark of the legal state that a gift date calls for.
int RechtsstandMarke(const PtDate& datum);

// The irreversible move of the gift alternative to the legal state from 1.7.2016: OK only once
// mark 13232 is set; after a Yes to the question the version changes and the 2009-law business
// records go, all or nothing.
class CPalvornRechtsstandDlg : public CModalTarget {
public:
    explicit CPalvornRechtsstandDlg(SchenkMainApp* app) : m_pApp(app) {}
    int DoModal();
    void OnVersion_7_2016() {
        m_bVersion_7_2016 = true;
        m_bOKAktiv = true;
    }
    bool m_bVersion_7_2016 = false;
    bool m_bOKAktiv = false;
    std::string m_Text =
        "Wenn der Rechtsstand auf 1.7.2016 geändert wird, werden alle \nBetriebsvermögen verworfen und müssen neu angelegt werden.";

private:
    SchenkMainApp* m_pApp;
};

// Moves the alternative to the legal state from 1.7.2016 and deletes its 2009-law business
// records: first every record is read whole, then all are deleted and the version set; when one
// cannot be read or deleted, nothing changes. 0, or the code (said to the user in German).
int WechsleRechtsstand7_2016(SchenkStErklAlternative& alternative, std::string& meldung);
