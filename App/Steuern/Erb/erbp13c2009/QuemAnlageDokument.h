// What the documents of the relief and exemption annexes share: the acquirer or heir shown and
// the steps through them, the print entries and their pages, the store in one transaction and
// the message when it fails. The two annexes of a plot add the plot and their print entries per
// plot.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "QuemFormBasis.h"
#include "SteuerAnlageTeile.h"
#include "tolvane/MapBase.h"

class ERBErben;
class ERBSNKBBW1;
class ERBSNKBBW2;
class ERBSNKErwerber;

class CQuemAnlageDocument : public CQuemDocument {
public:
    ~CQuemAnlageDocument() override;

    // Takes the record of the module's selection and sets the title; 0.
    virtual int SetVermoegen() = 0;
    int OnNewDocument() override;

    ERBErben* GetErbe() const { return m_pErbe; }
    bool GetErbanfall() const { return m_bErbanfall; }
    double GetAnteilwert() const { return m_dAnteilwert; }
    // Why the last lookup found no acquirer, in German (empty when found).
    const std::string& GetHinweis() const { return m_Hinweis; }
    // Why the heir at the position shown could not be read, in German (empty when read or when
    // there is none): such a page shows no heir and takes nothing back.
    const std::string& GetErbeFehler() const { return m_ErbeFehler; }
    int GetErbenAnzahl() const;

    // Writes the changes; when the store fails the user is told why and the window stays open.
    bool SaveModified() override;

    // The title and one "Seite n" per page.
    void GetDocInfo(CNDocInfo& info) override;
    // The page of the print entry m_nDruckInstanz; 0 (nothing shown) for an index outside.
    virtual int DoSeitenwechsel();
    int m_nDruckInstanz = 0;
    bool IsDruck() const { return m_bDruck; }
    // A document made only for the form print tells the user nothing (its print notes do).
    void SetNurDruck(bool nurDruck) { m_Meldungen.SetNurDruck(nurDruck); }
    // The notes told while the annex is open: each once.
    steueranlage::Einmalmeldungen& Meldungen() { return m_Meldungen; }

    virtual const char* GetSeitenName() const = 0;
    virtual const char* GetFormFile() const = 0;
    virtual int GetSeitenAnzahl() const { return 2; }
    virtual void OnSeite(int page);
    bool OnCommand(unsigned id);

    // The acquirer buttons with their state for the one shown.
    std::vector<steueranlage::ErwerberKnopf> GetErwerberKnoepfe() const;
    void SetMenuToolbarButtonsVisible(std::vector<steueranlage::ErwerberKnopf>& knoepfe) const;

    int m_nErwerber = 0;  // 0-based position of the one shown among those stepped through
    // How many the acquirer buttons step through: the heirs of the declaration.
    virtual int GetSchrittAnzahl() const { return GetErbenAnzahl(); }
    // The acquirer record of the one at m_nErwerber (held until the next lookup); `fragen`: the
    // user may be asked to take over the acquirers of the main return.
    virtual ERBSNKErwerber* GetErwerber(bool fragen = true) = 0;

protected:
    // `anlage`: the annex in titles and messages ("Anlage Steuerbefreiung"); `titel`: the title
    // of its print.
    CQuemAnlageDocument(const char* anlage, const char* titel);

    // The module's list of print entries of this annex: the record's position in the upper,
    // the acquirer's or heir's in the lower 16 bits.
    virtual std::vector<uint32_t>& Druckliste() const = 0;
    // Project year, alternative and what `vormerken` puts on the store list go in one
    // transaction: 1 when all were stored, 0 when nothing was (m_StoreError says why;
    // `nichtOffen` when `offen` is false or there is no project, alternative or module).
    int Speichere(bool offen, const char* nichtOffen, const std::function<bool()>& vormerken);

    // Keeps `neu` alive in `halter` while the document holds it, and lets go of the one before.
    template <class R>
    static void Halte(R*& halter, R* neu) {
        if (neu == halter) return;
        if (neu) MapBase::AcquireLayerRef(neu);
        if (halter) MapBase::ReleaseLayerRef(halter);
        halter = neu;
    }
    void HalteErbe(ERBErben* erbe);
    // The heir at m_nErwerber held as the one shown; none (and none held) past the last heir or
    // without an alternative, and none with GetErbeFehler (also as the hint) when that heir
    // cannot be read.
    ERBErben* HalteErbeAnPosition();
    void HalteErwerber(ERBSNKErwerber* erwerber);

    ERBErben* m_pErbe = nullptr;
    ERBSNKErwerber* m_pErwerber = nullptr;
    double m_dAnteilwert = 0;
    bool m_bErbanfall = false;
    bool m_bDruck = false;
    std::string m_Hinweis;
    std::string m_ErbeFehler;

private:
    std::string m_Anlage, m_Titel;
    steueranlage::Einmalmeldungen m_Meldungen;
};

// The annexes of one plot of the declaration (let residential property, family home).
class CQuemGrundstueckDocument : public CQuemAnlageDocument {
public:
    ~CQuemGrundstueckDocument() override;

    // Takes the plot of the plot selection and sets the title; 0.
    int SetVermoegen() override;
    ERBSNKBBW2* GetERBSNKBBW2() const { return m_pBBW2; }
    ERBSNKBBW1* GetERBSNKBBW1() const;

    // The page of the print entry with the entry's plot; the plot, the one shown and the page
    // come back after it.
    int PrtSetupPage() override;

protected:
    using CQuemAnlageDocument::CQuemAnlageDocument;
    void HalteGrundstueck(ERBSNKBBW2* plot);

    // Empties the print entries, then calls `eintraege` for every plot of the alternative that
    // `gilt` takes and that has acquirers (the others get a note under `art`, "Familienheim");
    // stops at a read error (in info.m_Fehler) or when `eintraege` returns false.
    void GrundstueckEintraege(CNPageInfo& info, const std::function<bool(const ERBSNKBBW2&)>& gilt, const std::string& art,
                              const std::function<bool(ERBSNKBBW2&, int, const std::string&)>& eintraege);

    ERBSNKBBW2* m_pBBW2 = nullptr;
};
