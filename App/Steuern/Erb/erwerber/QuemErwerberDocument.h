// The document of the acquirer annex ("Anlage Erwerber"): one per acquirer of the current
// declaration alternative, in the form version of the declaration's law and program version;
// it turns the two pages, names the pages for printing one instance per acquirer, and stores
// the project year, the alternative and the acquirer together.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "QuemFormBasis.h"

class ERBErben;

// The four versions of the annex.
enum class ErwerberForm { Alt, Erwerber09, Erwerber12, Erwerber16 };

// The version for an alternative: the older law (no alternative, or a taxation date before
// 2009-01-01) has the old form; under the 2009 law the version compares with the 2016 list
// (`match2016`, 0 or more: the 2016 form) and then the 2012 list (`match2012`). One rule for the
// document, its view and printing: all three name the same pages.
ErwerberForm QuemErwerberForm(const ERBStErklAlternative* alt, int match2016, int match2012);
// The form name of the page switch ("ERWERBER16", "erwerb"), the form file ("*ERWERBER16_1.RRC",
// "*erwerb_1.RRC") and the print page of page n ("ERWERBER16_2,2", "erwerb_1,1").
const char* QuemErwerberFormName(ErwerberForm form);
const char* QuemErwerberFormFile(ErwerberForm form);
std::string QuemErwerberDruckSeite(ErwerberForm form, int page);

// An entry of the page-jump list of the annex: its caption, the page command and the field that
// gets the cursor. The fields are on that page in every form version.
struct ErwerberSprung {
    const char* m_Titel;
    unsigned m_nSeite;
    int m_nFeld;
};
const std::vector<ErwerberSprung>& QuemErwerberSprungliste();

class CQuemErwerberDocument : public CQuemDocument {
public:
    CQuemErwerberDocument();
    ~CQuemErwerberDocument() override;
    const char* GetRuntimeClassName() const override { return "CQuemErwerberDocument"; }

    // The acquirer shown (held while shown); null without one.
    ERBErben* GetERBErben() const { return m_pERBErben; }
    // Shows the module's current acquirer, whatever `fetch` says; 0.
    int SetErwerber(int fetch = 1);
    ErwerberForm GetForm() const;

    int OnNewDocument() override;
    // Asked when the document closes: a modified document stores its views' values; true when it
    // may close. A store that fails says why, keeps the changes and keeps the document open.
    bool SaveModified() override;
    // One entry per acquirer of the alternative ("Name, Vorname"): the print instances.
    void GetDocPageInfo(CNPageInfo& info) override;
    // Page m_nDruckSeite of the acquirer at m_nDruckInstanz; 0 when there is none there. The
    // acquirer shown is the same afterwards.
    int PrtSetupPage() override;
    // Stores the project year, the alternative and the acquirer in one transaction: 1 when all
    // were stored, 0 when nothing was (GetStoreError says why, the document stays modified).
    int OnStoreObject() override;

    // The pages are those of the form version's form.
    void OnSeite(int page) override;
    int m_nDruckInstanz = 0;  // 0-based index of the acquirer printed

    // Closes the document without storing: the acquirer it shows is being deleted. The window
    // that shows the document hears of it through the close handler.
    void SchliesseOhneSpeichern();
    void SetSchliessen(std::function<void()> handler) { m_Schliessen = std::move(handler); }

    // The title names the acquirer shown: "Anlage Erwerber - " and "Name, Vorname". Set when the
    // form opens and again when the acquirer's details change (a new acquirer gets his name, an
    // acquirer is renamed); the window that shows the document hears of a change.
    void AktualisiereTitel();
    void SetTitelHandler(std::function<void()> handler) { m_TitelGeaendert = std::move(handler); }

    // Brings this acquirer's shares in every estate item of the alternative in line with its
    // quota (each item stored); 0, or the read error of the item where it stopped.
    int UpdateVermoegensgegenstaende();

private:
    void Zeige(ERBErben* erbe);

    ERBErben* m_pERBErben = nullptr;
    std::function<void()> m_Schliessen;
    std::function<void()> m_TitelGeaendert;
};
