// The view of the gift's 2009 relief annex: page 1 shows the bound asset with the recipient's
// share value, the administrative-asset figures and their quota, binds the acquirer's debts and
// the recipient's answers on the option, the deduction amount and a disposal. The view of the
// annex from 7/2016 derives from it.
#pragma once
#include <string>

#include "CPalvornP13A2009Document.h"
#include "Entlastung2009Ansicht.h"
#include "PalvornEntlastungPerson.h"

// The recipient's annex on the shared annex view: the recipient is the gift's, his row among
// the acquirers is held by the document, and an emptied office field is looked up like any text
// typed.
struct PalvornEntlastung2009 : PalvornEntlastungPerson {
    using Basis = CPalvornFormView;
    using Dokument = CPalvornP13A2009Document;
    static SchenkPerson* PersonVon(Dokument& doc) { return doc.GetBeschenkter(); }
    static SchenkPerson* PersonFrisch(Dokument& doc) { return doc.GetBeschenkter(); }
    static ERBSNKErwerber* ErwerberFuer(Dokument& doc, bool) { return doc.GetERBSNKErwerber(); }
    static SchenkStErklAlternative* Alternative(Dokument& doc) { return doc.GetSchenkStErklAlternative(); }
    static bool HatErklaerung(Dokument& doc) { return doc.GetSchenkStErklAlternative() != nullptr; }
    static constexpr bool kLeerLoeschtFA = false;
    // A figure that is no number gets the field's message and counts as 0.
    static double LiesBetrag(CSteuerFormView& v, int id);
};

class CPalvornP13A2009FormView : public Entlastung2009Ansicht<PalvornEntlastung2009> {
public:
    using Seite = entlastung2009::Seite<CPalvornP13A2009FormView, PalvornEntlastung2009>;

    explicit CPalvornP13A2009FormView(const char* formFile = nullptr);
    const char* GetRuntimeClassName() const { return "CPalvornP13A2009FormView"; }

    bool OnInitialUpdate() override;
    void InitFormularInfo() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void Init() { m_SteuerNrFormat = "999 999 999 999"; }

    // Enabled states by the bound record and the recipient's answers.
    virtual void OnInitialPageUpdate();

protected:
    void Zeige(CDataExchange* pDX, int id, const std::string& text);
    void ZeigeProzent(CDataExchange* pDX, int id, double wert);
    // The pair of a yes/no answer (1 yes, 16 no, 0 not answered).
    void Paar(CDataExchange* pDX, int ja, int nein, benvar::JaNein::Paar16& antwort);

private:
    // Page 1 (page 2 binds nothing).
    static const Seite& Seite1();
};
