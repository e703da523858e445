// The view of the gift's older-law relief annex: the shared annex view over the recipient, with
// one column of favoured assets, their debts and burdens, the share of the allowance among
// several acquirers and an earlier relieved acquisition. The values are worked out anew on every
// load unless the user enters them by hand (command 32934), from 2009 on only by hand. The tax
// offices of the allowance and of the earlier acquisition are typed or chosen from the list.
#pragma once
#include <string>

#include "CPalvornP13ADocument.h"
#include "EntlastungAltAnsicht.h"
#include "PalvornFormIds.h"

class Finanzamt;
class SchenkPerson;

// The recipient's annex: the allowance pair answered on the page, amounts with thousands points
// in the § 19a copies, the values of 85 % and the notes on the values only from 2009 on.
struct PalvornEntlastungAlt {
    using Basis = CPalvornFormView;
    using Dokument = CPalvornP13ADocument;
    using Person = SchenkPerson;
    using Ids = FormIds::snkent_1::Ids;
    static constexpr const char* kFormFile = CPalvornP13ADocument::kFormFile;
    static constexpr int kBVWert85 = Ids::BVWert85, kLaFoWert85 = Ids::LaFoWert85, kKapWert85 = Ids::KapWert85;
    static constexpr bool kHinweise = true;
    static SchenkPerson* PersonVon(Dokument& doc) { return doc.GetErwerber(); }
    static unsigned short& Manuell(SchenkPerson& p);
    static bool Recht2009(Dokument& doc) { return doc.Recht2009(); }
    static bool Mit85(Dokument& doc) { return doc.Recht2009(); }
    static bool Name(Dokument& doc, std::string& name);
    static void Kopf(CDataExchange* pDX, CSteuerFormView& v, Dokument& doc);
    static const entlastungalt::Seite<SchenkPerson>& Seite1();
};

class CPalvornP13AFormView : public EntlastungAltAnsicht<PalvornEntlastungAlt> {
public:
    explicit CPalvornP13AFormView(const char* formFile = nullptr);
    const char* GetRuntimeClassName() const { return "CPalvornP13AFormView"; }

    void OnEditChange(int id) override;
    void OnFeldVerlassen(int id) override;

    // The tax office of the allowance (10521) and of the earlier relieved acquisition (10522)
    // chosen from the master data's list.
    void OnClickedAuswahlFA();
    void OnClickedAuswahlFA3();
    void SetFA(Finanzamt* fa);
    void SetFA3(Finanzamt* fa);
    // A typed office is looked up when its field is left: one hit is taken, else the list opens.
    void OnKFFinanzamt();
    void OnKFFinanzamt3();

    std::string m_strSteuerNrFormat = "999 999 999 999";

protected:
    // The allowance's office named by its number in the master data, with its tax-number mask.
    void VorDemLaden(Dokument& doc, SchenkPerson& p) override;
    void NachDemLaden(Dokument& doc) override;
    // Why the values could not be worked out, once the page shows.
    void Gezeigt(Dokument& doc) override;
    // The earlier acquisition's office by its number, with its tax-number mask.
    void P19Laden(SchenkPerson& p) override;

private:
    // The list of tax offices for the allowance or the earlier acquisition; `setze` takes the one chosen.
    void WaehleFA(void (CPalvornP13AFormView::*setze)(Finanzamt*));
    std::string Finanzamtsname(const PtString& id, std::string* format = nullptr) const;
    bool m_bFAGeaendert = false, m_bFA3Geaendert = false, m_bAuswahl = false;
    std::string m_FAVorgabe;
};
