// The list of the 2012 counter-performances over the gift's selection list, and the claim sheet
// that enters each one.
#include "PalvornGegenleistungen2012Dialog.h"

#include "KapForderungDialog.h"
#include "PalvornFormBasis.h"
#include "SchenkStErklAlternative.h"

namespace {
// The calculation pages of the gift's claim sheet: the claim valued at the gift date each time
// the page is shown.
class CPalvornKapBerechnungSeite : public CSteuerKapForderungPage3 {
public:
    CPalvornKapBerechnungSeite(const char* form, CWnd* parent, ERBSNKKapFord* claim, SchenkStErklAlternative* alt)
        : CSteuerKapForderungPage3(form, parent, claim, static_cast<ERBStErklAlternative*>(nullptr)), m_pKapFord(claim), m_pAlt(alt) {}
    BOOL OnInitDialog() override {
        Berechne();
        return CSteuerKapForderungPage3::OnInitDialog();
    }
    BOOL OnSetActive() override {
        Berechne();
        return CSteuerKapForderungPage3::OnSetActive();
    }

private:
    void Berechne() {
        if (m_pKapFord && m_pAlt) m_pKapFord->Calc(m_pAlt->m_SchenkungsDatum);
    }
    ERBSNKKapFord* m_pKapFord;
    SchenkStErklAlternative* m_pAlt;
};
}  // namespace

// --- the claim sheet ---

BOOL CPalvornGegenleistungBlatt::OnInitDialog() {
    CSteuerBlattDialog::OnInitDialog();
    SetWindowText("Gegenleistung");
    // The data page of a debt without the list of its connection: the categories of the gift
    // are not those of an estate.
    auto* p1 = new CSteuerDarlehenPage1("*KAP.RRC", this, m_pKapFord, 1);
    p1->SetCaption("Gegenleistung");
    auto* p2 = new CPalvornKapBerechnungSeite("*KAPB.RRC", this, m_pKapFord, m_pAlt);
    p2->SetCaption("Berechnung");
    auto* p3 = new CPalvornKapBerechnungSeite("*KAPC.RRC", this, m_pKapFord, m_pAlt);
    p3->SetCaption("Berechnung Raten");
    AddPages({p1, p2, p3});
    return 0;
}

// --- the list ---

CPalvornGegenleistungen2012Dialog::CPalvornGegenleistungen2012Dialog(CPalvornDocument* document, CWnd* parent)
    : CPalvornSatzAuswahl("*C3_1.RRC", kGrid, "Auswahl Gegenleistungen",
                          {{"Bezeichnung", 45, false}, {"Empfänger", 35, false}, {"Wert", 20, true}}, IDOK, document, parent) {}

SchenkStErklAlternative* CPalvornGegenleistungen2012Dialog::SchenkAlternative() const {
    auto* doc = dynamic_cast<CPalvornDocument*>(GetDocument());
    return doc ? doc->GetSchenkStErklAlternative() : nullptr;
}

bool CPalvornGegenleistungen2012Dialog::EignerNurLesen() const {
    auto* doc = dynamic_cast<CPalvornDocument*>(GetDocument());
    return doc && doc->IsNurLesen();
}

ERBSNKKapFordSet* CPalvornGegenleistungen2012Dialog::Set() {
    SchenkStErklAlternative* alt = SchenkAlternative();
    return alt ? &alt->m_objSetGegenleistung2012 : nullptr;
}

bool CPalvornGegenleistungen2012Dialog::Zelle(int pos, int col, std::string& text, double& zahl) {
    ERBSNKKapFordSet* set = Set();
    if (!set) return false;
    auto k = set->Fetch(pos);
    if (k.Lesefehler()) {
        text = col == 0 ? "nicht lesbar" : "";
        return col != 2;
    }
    if (!k) return false;
    if (col == 0) text = k->m_Bezeichnung.Str();
    if (col == 1) text = k->m_Schuldnername.Str();
    if (col == 2) zahl = k->m_Wert;
    return true;
}

bool CPalvornGegenleistungen2012Dialog::Blatt(ERBSNKKapFord& record, bool) {
    CPalvornGegenleistungBlatt blatt(&record, SchenkAlternative(), this);
    return blatt.DoModal() == IDOK;
}

int CPalvornGegenleistungen2012Dialog::Summe() {
    SchenkStErklAlternative* alt = SchenkAlternative();
    return alt ? alt->CalcKapitalforderungen() : 0;
}

void PalvornZeigeGegenleistungen2012(CPalvornDocument* document, CWnd* parent) {
    CPalvornGegenleistungen2012Dialog dialog(document, parent);
    dialog.DoModal();
}
