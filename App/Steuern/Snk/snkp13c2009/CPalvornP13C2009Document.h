// The document of the gift's annex for let residential property ("Steuerbefreiung § 13c
// ErbStG", § 13d since 2016): one let plot of the gift and the recipient's row among its
// acquirers, in the form of the gift's version.
#pragma once
#include "Familienheim.h"
#include "PalvornGrundstueckAnlage.h"

// The three layouts of the annex.
using PalvornVermietetForm = vermietet::Form;

class CPalvornP13C2009Document : public CPalvornGrundstueckAnlageDocument {
public:
    CPalvornP13C2009Document();
    const char* GetRuntimeClassName() const override { return "CPalvornP13C2009Document"; }
    static constexpr const char* kTitel = "Anlage Steuerbefreiung vermietete Wohngrundstücke";

    void GetDocInfo(CNDocInfo& info) override;
    PalvornVermietetForm GetForm() const;
    const char* GetSeitenName() const override;
    const char* GetFormFile() const override;

protected:
    std::vector<uint32_t>& Druckliste() const override;
    bool NimmtGrundstueck(const ERBSNKBBW2& plot) const override;
    // The recipient's rows only.
    bool DrucktErwerber(const ERBSNKErwerber& e) override;
    std::string Anlagename() const override { return "Die Anlage Steuerbefreiung"; }
    std::string Grundstuecksart() const override { return "Vermietetes Grundstück"; }
};
