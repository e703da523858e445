// The document of the gift's family-home annex ("Steuerbefreiung § 13 Abs. 1 ErbStG", § 13
// Abs. 1 Nr. 4a ErbStG): one plot marked as family home and one acquirer row of its
// determination, one form version only. Only spouses and registered partners may apply, so only
// their rows that applied are printed.
#pragma once
#include "PalvornGrundstueckAnlage.h"

class CPalvornP13_1_2009Document : public CPalvornGrundstueckAnlageDocument {
public:
    const char* GetRuntimeClassName() const override { return "CPalvornP13_1_2009Document"; }
    static constexpr const char* kTitel = "Anlage Steuerbefreiung Familienheim";

    void GetDocInfo(CNDocInfo& info) override;
    const char* GetSeitenName() const override { return "SNK_FAMILIENHEIM12"; }
    const char* GetFormFile() const override { return "*SNK_FAMILIENHEIM12_1.RRC"; }
    // Whether the recipient may apply: spouse (0) or registered partner (12), § 13 Abs. 1 Nr. 4a.
    bool DarfBeantragen() const;

protected:
    std::vector<uint32_t>& Druckliste() const override;
    bool NimmtGrundstueck(const ERBSNKBBW2& plot) const override;
    bool DrucktErwerber(const ERBSNKErwerber& e) override;
    std::string Anlagename() const override { return "Die Anlage Steuerbefreiung Familienheim"; }
    std::string Grundstuecksart() const override { return "Familienheim"; }
};
