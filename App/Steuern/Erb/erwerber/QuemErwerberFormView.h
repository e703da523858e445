// The view of the acquirer annex: page 1 shows the acquirer's identity, tax office and bank
// details (edited in the details sheet, never written back from here), the quota, the community
// of accrued gains, the equalisation claim and the first entries of the acquirer's lists; page 2
// the other acquisitions, the reversionary inheritance, the deductions of other acquisitions,
// the recipient of the assessment, the remarks and applications and the earlier gifts. Its
// buttons open the annex's dialogs (QuemErwerberKnoepfe.h). Page 2 is in QuemErwerberSeite2.cpp.
#pragma once
#include <string>
#include <vector>

#include "QuemErwerberDocument.h"
#include "QuemFormBasis.h"

class ERBStErklAlternative;
class ERBVorschenk;

class CQuemErwerberFormView : public CQuemFormView {
public:
    explicit CQuemErwerberFormView(const char* formFile = nullptr);
    const char* GetRuntimeClassName() const { return "CQuemErwerberFormView"; }
    CQuemErwerberDocument* GetErwerberDocument() const { return dynamic_cast<CQuemErwerberDocument*>(GetDocument()); }

    bool OnInitialUpdate() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnEditChange(int id) override;
    void OnFeldVerlassen(int id) override;
    // The module's hints: event 3 reloads page 1; events 3 and 13 with a data-exchange context
    // exchange the declaration's tax office in the context's direction.
    void OnUpdate(CNFormView* sender, long hint, void* object) override;
    // The quota typed on page 1: stored into the acquirer, then its shares in the estate items
    // and the separate determinations follow it. Nothing when it is unchanged or not a number.
    void OnChangeErbanteil();

    void ExchangeS1(CDataExchange* pDX, CQuemErwerberDocument* doc);
    void ExchangeS2(CDataExchange* pDX, CQuemErwerberDocument* doc);
    // The compulsory portion and other acquisitions, with the computed legacies and contracts in
    // favour of third parties shown (page 1 of the older forms, page 2 of the newer).
    void ExchangeSonstigeErwerbe(CDataExchange* pDX, CQuemErwerberDocument* doc);
    // The community of accrued gains, yes (23144) and no (23143): one excludes the other.
    void OnClickZugewinnGemJa();
    void OnClickZugewinnGemNein();
    // The firm's stamp becomes the recipient of the assessment (page 2); stored with the page.
    // Without a stamp in the settings the recipient stays and the user is told why.
    void OnClickedEBVKanzlei();
    // The tax office of the declaration chosen from the master data.
    void OnClickFinanzamt();
    // A button of the annex's dialogs: the fields into the records, the dialog (or the one "not
    // available"), what follows its OK, the fields shown again.
    void OnKnopf(unsigned id);
    // An entry of the page-jump list: its page shown (the page left is stored first) and the
    // cursor in its field; false when the page could not be left or the field is missing.
    bool Springe(const ErwerberSprung& sprung);
    // The acquirer's legacies shown again (19580), after the legacies changed.
    void UpdateVermaechtnis();
    void Init() {}

    // The tax-number format of the acquirer's tax office (its mask on 10092).
    void BestimmeSteuerNrFormat();

    // The remark lines of page 2 (A5 step 3): the lines built and how many kinds counted.
    struct Bemerkungen {
        std::vector<std::string> m_Zeilen;
        int m_nGezaehlt = 0;
    };
    Bemerkungen BaueBemerkungen(const ERBErben& e, size_t platz) const;
    // `text` broken into lines of at most `zeichen` characters, at blanks where there is one; at
    // most `hoechstens` lines.
    static std::vector<std::string> BrichUm(const std::string& text, size_t zeichen, size_t hoechstens);

private:
    // A text shown only (loading); the page never writes it back.
    void Zeige(CDataExchange* pDX, int id, const std::string& text);
    void ZeigeBetrag(int id, double value);
    void ExchangeBank(CDataExchange* pDX, CQuemErwerberDocument* doc);
    void ExchangeS1Listen(CQuemErwerberDocument* doc);
    void ExchangeNacherbschaft(CQuemErwerberDocument* doc);
    void ExchangeS2Bemerkungen(CQuemErwerberDocument* doc);
    void ExchangeS2Schenkungen(CQuemErwerberDocument* doc);
    // The heir's earlier gifts counted (`m_nGaben`), whether one applies § 2 Abs. 3 ErbStG, and
    // whether every gift could be read.
    struct Vorerwerbe {
        int m_nGaben = 0;
        // m_bAntrag: an earlier gift answers the application "ja"; m_bOffen: one leaves it open
        // (or cannot be read); m_bGefragt: the form version asks it.
        bool m_bAntrag = false, m_bOffen = false, m_bGefragt = true, m_bGanz = true;
    };
    // The first `platz` of the heir's earlier gifts into the rows of page 2, with the numbers of
    // the rows applying § 2 Abs. 3 ErbStG; the rows left empty.
    Vorerwerbe ZeigeSchenkungszeilen(CQuemErwerberDocument* doc, ERBStErklAlternative& alt, size_t platz);
    void ExchangeVorschenkung(const std::vector<int>& reihe, ERBVorschenk* gabe);
    std::string Anlageblatt() const;
    // The rows of a short list: row 1 "siehe Anlageblatt" with `ueberlauf` when there are more
    // entries than rows (the other rows emptied), else the entries and empty rows.
    void ZeigeListe(const std::vector<std::vector<int>>& reihen, const std::vector<std::vector<std::string>>& eintraege,
                    const std::vector<std::string>& ueberlauf);
};
