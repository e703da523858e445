// The view of the older-law relief annex: the shared annex view over the heir, who received the
// favoured assets by inheritance or otherwise; the values are worked out anew on every load
// unless the user enters them by hand (command 32934), from 2009 on only by hand. The heir's
// allowance is edited in its dialog, the declaration's tax office chosen from the list.
#pragma once
#include <string>

#include "CQuemP13ADocument.h"
#include "EntlastungAltAnsicht.h"
#include "QuemFormBasis.h"
#include "QuemFormIds.h"

// The heir's annex: two columns (by inheritance, otherwise), the plain numbers of the § 19a
// copies and the values of 85 % from 2007 on.
struct QuemEntlastungAlt {
    using Basis = CQuemFormView;
    using Dokument = CQuemP13ADocument;
    using Person = ERBErben;
    using Ids = FormIds::anlent_1::Ids;
    static constexpr const char* kFormFile = "*anlent_1.RRC";
    // The values of 85 % stand in the column of the inheritance.
    static constexpr int kBVWert85 = Ids::BVWertErbanfall85, kLaFoWert85 = Ids::LaFoWertErbanfall85, kKapWert85 = Ids::KapWertErbanfall85;
    static constexpr bool kHinweise = false;
    static ERBErben* PersonVon(Dokument& doc) { return doc.GetErwerber(); }
    static unsigned short& Manuell(ERBErben& e);
    static bool Recht2009(Dokument& doc);
    static bool Mit85(Dokument& doc);
    static bool Name(Dokument& doc, std::string& name);
    static void Kopf(CDataExchange* pDX, CSteuerFormView& v, Dokument& doc);
    static const entlastungalt::Seite<ERBErben>& Seite1();
};

class CQuemP13AFormView : public EntlastungAltAnsicht<QuemEntlastungAlt> {
public:
    explicit CQuemP13AFormView(const char* formFile = nullptr);
    const char* GetRuntimeClassName() const { return "CQuemP13AFormView"; }

    // The hint of the office item of the earlier relieved acquisition, which takes no text.
    static constexpr const char* kEntlastetFinanzamtHinweis =
        "Das Finanzamt des früheren Erwerbs wird in dieser Anlage nicht gespeichert. Maßgeblich ist die Steuernummer.";

    void OnSteuerentlastung();
    // The declaration's tax office chosen from the master data's list (10521).
    void OnClickFinanzamt();

protected:
    // The allowance claimed is only shown: its dialog is where it is entered. The office of the
    // earlier relieved acquisition takes no text.
    void NachDemLaden(Dokument& doc) override;
};
