// The bases of every form of the module: the document reaches the client, project year, estate
// master and declaration alternative through the module object and turns pages by name; the view
// adds the tax-office search, the yes/no pairs, result fields, the form header line and the keys
// shared by all forms.
#pragma once
#include <string>

#include "kavrel/CTDocument.h"

class ERBMainApp;
class ERBStErklAlternative;
class ERBStamm;
class Mandant;
class MandantenProjektVj;
class Finanzamt;
class PtBase;

class CQuemDocument : public CTSteuerDocument {
public:
    CQuemDocument();
    ~CQuemDocument() override;
    const char* GetRuntimeClassName() const override { return "CQuemDocument"; }

    // The module object the document works with (the running module's; tests may give another).
    ERBMainApp* GetApp() const { return m_pApp; }
    void SetApp(ERBMainApp* app) { m_pApp = app; }

    ERBStErklAlternative* GetERBStErklAlternative() const;
    ERBStamm* GetERBStamm() const;
    Mandant* GetMandant() const;
    MandantenProjektVj* GetMandantenProjektVj() const;
    PtBase* GetProjectBase() const;
    // The form-version match of the current alternative against the 2012 forms (below 0: an
    // older layout).
    int MatchVersion() const;
    // Whether the project is open only for reading (another user holds it).
    bool IsNurLesen() const;

    // Turns to page `page` of the form `name` ("anlent", 2 -> "ANLENT_2,2"); 0 and nothing done
    // when it is the current page.
    int GoToPage(const char* name, int page);
    // Closes the first open frame called `name` that has a document; 1 when one was closed.
    int CloseAnlage(const std::string& name);
    void UserModified(int modified) { SetModifiedFlag(modified); }

    int OnNewDocument() override;
    void OnCloseDocument() override;
    // The module's refresh of its open documents redisplays every view.
    void OnDocMessage(int event, void* context) override;

private:
    ERBMainApp* m_pApp;
    bool m_bAngemeldet = false;  // on the module's list of open documents
};

class CQuemFormView : public CTSteuerAccelFormView {
public:
    explicit CQuemFormView(const char* formFile = nullptr);
    unsigned Get_ID_CTRL_BERATERNR() override { return 10021; }
    CQuemDocument* GetQuemDocument() const { return dynamic_cast<CQuemDocument*>(GetDocument()); }
    int DoAction(const char* a, const char* b, CNActionKeyDesc* key) override;

    // Tax office by name (short name first, then the first name line) or by number, in the master
    // database, exact: the number of hits, the first one in `found` (the caller releases it).
    long FindFABezeichnung(Finanzamt*& found, const PtString& text);
    long FindFANumber(Finanzamt*& found, const PtString& number);

    // A computed number or a date into item `id` (nothing when the form lacks it).
    void SetResultItem(int id, const double& value);
    void SetResultItem(int id, const PtDate& date);
    // The header line (file reference, names of the project year) into the static 10433; 0 when
    // written or not in display mode, -1 without project year or header item.
    int ShowFormularHeader(CQuemDocument* doc);
    // A flag shown as the text "1" or empty.
    int TDX_CheckWithNumber(CDataExchange* pDX, unsigned id, unsigned short& flag);
    // The click on box `first` of a yes/no pair whose other box is `second`: true when `first`
    // is now marked (the other is cleared, `first` disabled, `second` enabled and focused).
    bool ToggleJaNein(unsigned first, unsigned second);
    // The word a box of a yes/no pair stores: 1 yes, 16 no, 0 when not marked.
    static unsigned short CheckState(bool marked, unsigned short state);

    // Save (10033): the view's values into the records, then the document stores them.
    void OnStore();
    void OnSelect();
    void OnActivateJumptoCombo();

    // The tax-number format of the tax office in charge.
    std::string m_SteuerNrFormat = "999 999 999 999";

protected:
    long SucheFinanzamt(Finanzamt*& found, const PtString& text, bool nummer);
};

// A form view that steps through the records of its document.
class CQuemFVBasis : public CTSteuerAccelFormView {
public:
    explicit CQuemFVBasis(const char* formFile = nullptr) : CTSteuerAccelFormView(formFile, 0) {}
    int DoAction(const char* a, const char* b, CNActionKeyDesc* key) override;
    void OnFirst() { Seek(0, 0); }
    void OnLast() { Seek(0, 2); }
    void OnNext() { Seek(1, 1); }
    void OnPrevious() { Seek(-1, 1); }
    void OnDelete();
    void OnStore();

private:
    void Seek(long offset, int mode);
};

// 1 when every character of `text` is a decimal digit (also for an empty text): the forms then
// search a typed tax office by its number, else by its name.
int IsNumeric(const PtString& text);

namespace quem {
// Module command and string ids of the forms.
inline constexpr unsigned kBefehlSpeichern = 10033, kBefehlAuswahl = 10462, kBefehlSprungliste = 32926;
inline constexpr int kKopfzeile = 10433;
// Whether the declaration counts under the 2009 law: taxation date on or after 2009-01-01, or
// none entered (an empty date is the new law). No alternative is the older law.
bool Recht2009(const ERBStErklAlternative* alt);
}  // namespace quem
