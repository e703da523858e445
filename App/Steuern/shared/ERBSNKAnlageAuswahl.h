// The selection dialogs that open the relief and exemption annexes, for both tax modules: the
// records of the declaration that an annex can be about, listed by name, one of them chosen.
// The choice becomes the module's current record of that kind (the relief selection or the plot
// selection), which the annex document takes when it opens.
#pragma once
#include <string>
#include <vector>

#include "dervint/TDialog.h"

class ERBSNKApp;
class ERBSNKErwerberSet;

class ERBSNKAnlageAuswahlDialog : public CTDialog {
public:
    ERBSNKAnlageAuswahlDialog(ERBSNKApp* app, CWnd* parent, std::string titel);
    const char* GetRuntimeClassName() const { return "ERBSNKAnlageAuswahlDialog"; }

    // The rows offered; empty when there is nothing to choose (GetFehler: a record that could
    // not be read).
    const std::vector<std::string>& GetZeilen() const { return m_Zeilen; }
    const std::string& GetFehler() const { return m_Fehler; }
    // Shows the dialog: IDOK with a choice made current; IDCANCEL otherwise. With nothing to
    // choose it is not shown: the user is told why and the answer is IDCANCEL.
    int DoModal() override;
    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    // One row per record that may be chosen, with what makes it current.
    struct Zeile {
        std::string text;
        int art = 0;  // which kind of record (the subclass's own numbering)
        int position = 0;
    };
    virtual void Sammle(std::vector<Zeile>& zeilen) = 0;
    // Makes the chosen record current; false when it cannot be read (GetFehler says why).
    virtual bool Waehle(const Zeile& zeile) = 0;
    virtual const char* Leer() const = 0;  // the message when there is nothing to choose

    ERBSNKApp* m_pApp;
    std::string m_Fehler;

private:
    void Lies();
    std::vector<Zeile> m_Rows;
    std::vector<std::string> m_Zeilen;
    std::string m_Titel;

    DECLARE_MESSAGE_MAP()
};

// The relief annex of the 2009 and 2016 law: 2009 farms, businesses not linked into a net asset
// value, share holdings.
class ERBSNKP13aAuswahlDialog : public ERBSNKAnlageAuswahlDialog {
public:
    ERBSNKP13aAuswahlDialog(ERBSNKApp* app, CWnd* parent);

protected:
    void Sammle(std::vector<Zeile>& zeilen) override;
    bool Waehle(const Zeile& zeile) override;
    const char* Leer() const override;
};

// The let-property annex: plots let for residential purposes.
class ERBSNKBBW2P13cAuswahlDialog : public ERBSNKAnlageAuswahlDialog {
public:
    ERBSNKBBW2P13cAuswahlDialog(ERBSNKApp* app, CWnd* parent);

protected:
    void Sammle(std::vector<Zeile>& zeilen) override;
    bool Waehle(const Zeile& zeile) override;
    const char* Leer() const override;
};

// The family-home annex: plots that served as the family home.
class ERBSNKBBW2P13_1AuswahlDialog : public ERBSNKAnlageAuswahlDialog {
public:
    ERBSNKBBW2P13_1AuswahlDialog(ERBSNKApp* app, CWnd* parent);

protected:
    void Sammle(std::vector<Zeile>& zeilen) override;
    bool Waehle(const Zeile& zeile) override;
    const char* Leer() const override;
};

// The acquirer of a separate determination, for the annexes that step through them: one row
// per acquirer of the set ("Name, Vorname"), the one shown selected; GetPosition after OK.
class ESErwerberAuswahlDialog : public ERBSNKAnlageAuswahlDialog {
public:
    ESErwerberAuswahlDialog(CWnd* parent, ERBSNKErwerberSet* erwerber, int aktuell = 0);
    BOOL OnInitDialog() override;
    int GetPosition() const { return m_nPosition; }

protected:
    void Sammle(std::vector<Zeile>& zeilen) override;
    bool Waehle(const Zeile& zeile) override;
    const char* Leer() const override;

private:
    ERBSNKErwerberSet* m_pErwerber;
    int m_nPosition;
};
