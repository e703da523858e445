// What the gift's two exemption annexes of a plot share (let residential property, § 13c
// ErbStG, § 13d since 2016; the family home, § 13 Abs. 1 Nr. 4a ErbStG): one plot of the gift
// and one acquirer row of its determination at a time, the recipient's acquirer row and share
// value worked out for the plot and row bound now, one print page per plot and acquirer, and the
// store of the whole gift in one step. Each annex says which plots and rows it prints, its form
// names and what it stores besides. Their view turns the document's pages and takes the living
// area typed.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "AnlageSeiten.h"
#include "PalvornFormBasis.h"
#include "SteuerAnlageTeile.h"

class ERBSNKBBW1;
class ERBSNKBBW2;
class ERBSNKErwerber;
class ERBVermoegensgegenstand;
class SchenkPerson;

class CPalvornGrundstueckAnlageDocument : public AnlageSeitenDokument<CPalvornDocument> {
public:
    CPalvornGrundstueckAnlageDocument();
    ~CPalvornGrundstueckAnlageDocument() override;

    int OnNewDocument() override;
    // Binds the module's current plot and sets the title "Anlage Steuerbefreiung - ..."; 0.
    int SetVermoegen();
    std::string OeffnenFehler() const;

    ERBSNKBBW2* GetERBSNKBBW2() const { return m_pBBW2; }
    ERBSNKBBW1* GetERBSNKBBW1() const;
    SchenkPerson* GetBeschenkter();
    // The recipient's row among the plot's acquirers; an empty set first gets the module's
    // acquirer, the recipient with 100 %, stored with the annex. None without a match.
    ERBSNKErwerber* GetERBSNKErwerber();
    // The recipient's share in the plot's value (the plot's first estate item at the
    // acquirer's share), worked out for the plot bound now.
    double GetAnteilwert();

    // Stores the gift project, the gift, the alternative, every acquirer of the plot, the plot
    // and the recipient in one transaction: 1 when all were stored, 0 when nothing was
    // (GetStoreError says why).
    int OnStoreObject() override;
    bool SaveModified() override;
    int StoreAllErwerber();

    // One page per plot the annex takes and acquirer row it prints, a note for such a plot
    // without acquirers; the module's list emptied first.
    void GetDocPageInfo(CNPageInfo& info) override;
    // Binds the plot and acquirer row of print entry m_nDruckInstanz and turns to its page;
    // 0 and GetDruckfehler for an entry outside the list.
    int PrtSetupPage() override;
    const std::string& GetDruckfehler() const { return m_Druckfehler; }
    bool IsDruck() const { return m_bDruck; }
    // A document made only for the form print tells the user nothing (its print notes do).
    void SetNurDruck(bool nurDruck) { m_Meldungen.SetNurDruck(nurDruck); }
    // The notes told while the annex is open: each once.
    steueranlage::Einmalmeldungen& Meldungen() { return m_Meldungen; }
    // The recipient is not among the acquirers of plot `g`: said once per plot, never in a print.
    void MeldeOhneErwerber(const ERBSNKBBW2& g);
    int m_nDruckInstanz = 0;
    unsigned short m_nErwerberIndex = 0;

    virtual const char* GetFormFile() const = 0;
    // "Straße Hausnummer, PLZ Ort" as the form shows the plot's address.
    static std::string Anschrift(const ERBSNKBBW2& plot);

protected:
    virtual std::vector<uint32_t>& Druckliste() const = 0;
    // Whether plot `plot` gets pages, and acquirer row `e` of it a page.
    virtual bool NimmtGrundstueck(const ERBSNKBBW2& plot) const = 0;
    virtual bool DrucktErwerber(const ERBSNKErwerber& e) = 0;
    virtual std::string Anlagename() const = 0;  // "Die Anlage Steuerbefreiung"
    // The plot's kind in print notes ("Vermietetes Grundstück").
    virtual std::string Grundstuecksart() const = 0;
    void SetzeGrundstueck(ERBSNKBBW2* plot);

    ERBSNKBBW2* m_pBBW2 = nullptr;          // held
    ERBSNKErwerber* m_pErwerber = nullptr;  // held
    double m_Anteilwert = 0;
    bool m_bAnteilwert = false;
    bool m_bDruck = false;  // a print page is being set up: the row of its entry
    std::string m_Druckfehler;
    steueranlage::Einmalmeldungen m_Meldungen;
};

// The view of the gift's annexes of a plot, with its two page commands: the living area typed
// into 22355 is taken when the item is left (emptied, the plot's total comes back).
class CPalvornGrundstueckAnlageAnsicht : public AnlageSeitenAnsicht<CPalvornFormView, CPalvornGrundstueckAnlageDocument> {
public:
    explicit CPalvornGrundstueckAnlageAnsicht(const char* formFile) : AnlageSeitenAnsicht(2u, formFile) {}

    void OnFeldVerlassen(int id) override;
    void ChangeWohnFlaecheManuell();
};
