// The gift's acquisition-cost, withdrawal and annex dialogs.
#include "PalvornEinzelDialoge.h"

#include "ERBSNKMatchVersion.h"
#include "GespeicherteCodes.h"
#include "PalvornDialogFormIds.h"
#include "PalvornDialogUmgebung.h"
#include "ambrel/NFormView.h"
#include "law/Rechtsperiode.h"
#include "mfc/UiService.h"

namespace {
namespace ENK = FormIds::ENK;
namespace MZ50 = FormIds::SNKMZ50;
namespace ANL = FormIds::SNKMANL;
using A = SchenkStErklAlternative;

// Each row ties one amount field of the form to a member of the gift alternative. The constructor
// hands the table to the base class and OnInitDialog walks the same table to lock the fields, so a
// row added here is covered by the read-only case too.
const CTBindung<A> kNebenkosten[] = {
    Bindung::Betrag<A>(ENK::Gesamt, &A::m_Erwerbsnebenkosten),
    Bindung::Betrag<A>(ENK::LaFo, &A::m_ErwerbsnebenkostenLaFo),
    Bindung::Betrag<A>(ENK::KapG, &A::m_ErwerbsnebenkostenKapG),
};
const CTBindung<A> kAusscheiden[] = {
    Bindung::Betrag<A>(MZ50::Betriebsvermoegen, &A::m_ErwerbAusscheidenPersG),
    Bindung::Betrag<A>(MZ50::Betrag2, &A::m_dAusscheidenBetrag2),
    Bindung::Betrag<A>(MZ50::Anteile, &A::m_ErwerbAusscheidenKapG),
};

// The five annex marks (0: never set).
constexpr SteuerAnlagenMarken<A> kMarken{&A::m_AnlageLaFo, &A::m_AnlageBV, &A::m_AnlageGV, &A::m_AnlageFamilienheim, &A::m_AnlageKapAnteil};

// The law from 2009 holds for a gift on or after 2009-01-01, and for one not dated yet.
bool EinzelRecht2009(const SchenkStErklAlternative& alt) {
    return law::Ab(law::Periode::Recht2009, alt.m_SchenkungsDatum, law::LeeresDatum::NeuesRecht);
}

// A nonzero `direction` takes what is typed in the return's views into their records, 0 shows the
// records in the views again. A document that is null or no CNDocument is passed over silently.
void UpdateDocViews(CDocument* document, int direction) {
    if (auto* doc = dynamic_cast<CNDocument*>(document))
        for (CNFormView* view : doc->GetViews()) view->UpdateData(direction ? TRUE : FALSE);
}

}  // namespace

// --- acquisition costs ---

BEGIN_MESSAGE_MAP(CPalvornErwerbsnebenkostenDialog, CTDialog)
ON_COMMAND(IDOK, OnOK)
END_MESSAGE_MAP()

CPalvornErwerbsnebenkostenDialog::CPalvornErwerbsnebenkostenDialog(PalvornDialogUmgebung& umgebung, CDocument* document, CWnd* parent)
    : CTSatzTabellenDialog<A>(ENK::kFormFile, parent, kNebenkosten), m_Umgebung(umgebung) {
    SetDocument(document);
}

// The alternative is asked of the environment at each call instead of being kept, so it is null
// whenever no gift is open.
SchenkStErklAlternative* CPalvornErwerbsnebenkostenDialog::Ziel() { return m_Umgebung.GetSchenkStErklAlternative(); }

BOOL CPalvornErwerbsnebenkostenDialog::OnInitDialog() {
    // The views hand over their typed text before the base class sets up the dialog; in the other
    // order the dialog could show amounts older than those on the form.
    UpdateDocViews(GetDocument(), 1);
    CTSatzTabellenDialog<A>::OnInitDialog();
    SetWindowText("Erwerbsnebenkosten");
    if (m_Umgebung.IstNurLesen())
        for (const auto& b : kNebenkosten) EnableFormItem(b.id, 0);
    return 1;
}

void CPalvornErwerbsnebenkostenDialog::OnOK() {
    if (m_Umgebung.IstNurLesen()) {
        // A read-only gift ends as cancelled before UpdateData runs, so no field reaches the
        // alternative.
        EndDialog(IDCANCEL);
        return;
    }
    // An entry that UpdateData rejects keeps the dialog open, with the views not refreshed.
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
    // The views must show the new amounts, because text left over in them could overwrite the
    // alternative at their next UpdateData(TRUE).
    UpdateDocViews(GetDocument(), 0);
}

// --- acquisition on a partner's withdrawal ---

BEGIN_MESSAGE_MAP(CPalvornErwerbBeiAusscheidenDialog, CTDialog)
ON_COMMAND(IDOK, OnOK)
END_MESSAGE_MAP()

CPalvornErwerbBeiAusscheidenDialog::CPalvornErwerbBeiAusscheidenDialog(PalvornDialogUmgebung& umgebung, CDocument* document, CWnd* parent)
    : CTSatzTabellenDialog<A>(MZ50::kFormFile, parent, kAusscheiden), m_Umgebung(umgebung) {
    SetDocument(document);
}

SchenkStErklAlternative* CPalvornErwerbBeiAusscheidenDialog::Ziel() { return m_Umgebung.GetSchenkStErklAlternative(); }

BOOL CPalvornErwerbBeiAusscheidenDialog::OnInitDialog() {
    UpdateDocViews(GetDocument(), 1);
    CTSatzTabellenDialog<A>::OnInitDialog();
    SetWindowText("Erwerb bei Ausscheiden eines Gesellschafters");
    if (m_Umgebung.IstNurLesen())
        for (const auto& b : kAusscheiden) EnableFormItem(b.id, 0);
    return 0;
}

// UpdateData has to fill the three members first, since the total is formed from the members and
// not from the fields. Amounts of 10000, 5000 and 7000 give a total of 15000; the 7000 for the
// shares stays out of it.
void CPalvornErwerbBeiAusscheidenDialog::OnOK() {
    if (m_Umgebung.IstNurLesen()) {
        EndDialog(IDCANCEL);
        return;
    }
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
    // The total the computation uses: the share of the business assets and the other assets
    // of the company; the shares in corporations stand on their own line.
    if (A* alt = m_Umgebung.GetSchenkStErklAlternative())
        alt->m_ErwerbBeiAusscheiden = alt->m_ErwerbAusscheidenPersG + alt->m_dAusscheidenBetrag2;
    // This comes after the total is set, so that the views show the new total and not the previous
    // one.
    UpdateDocViews(GetDocument(), 0);
}

// --- annexes ---

PalvornAnlagenZaehler PalvornZaehleAnlagen(SchenkStErklAlternative& alt) {
    // Both counts start at 0 and grow record by record. Plot records with 3, 1 and 0 buildings add
    // 2, 0 and nothing, so `gebaeude` becomes 2; the test for n > 0 keeps an empty record from
    // subtracting one.
    PalvornAnlagenZaehler z;
    // One failed read clears the flag for good, and a later successful read does not set it again.
    // Counting still goes on with the next set.
    auto pruefe = [&](int rc) {
        if (rc != 0) z.vollstaendig = false;
    };
    pruefe(alt.m_objSetERBSNKBBW2.ReadEach([&](ERBSNKBBW2& bbw) {
        if (const int n = bbw.m_objSetERBSNKGebaeude.GetNum(); n > 0) z.gebaeude += n - 1;
    }));
    // Under the law from 2009 these statements are not read at all, and `gesamthand` stays 0.
    if (!EinzelRecht2009(alt))
        pruefe(alt.m_objSetERBSNKSt12.ReadEach([&](ERBSNKSt12& st12) {
            if (st12.m_pobjERBSNKSt13) ++z.gesamthand;
        }));
    return z;
}

// Abbrechen and Escape keep nothing, as in every dialog: the marks are written by OK only.
BEGIN_MESSAGE_MAP(CPalvornAnlagenDialog, CTDialog)
ON_COMMAND(IDOK, OnOK)
END_MESSAGE_MAP()

// A family home counts only with the real property annex.
CPalvornAnlagenDialog::CPalvornAnlagenDialog(PalvornDialogUmgebung& umgebung, CDocument* document, CWnd* parent)
    : CSteuerAnlagenDialog(ANL::kFormFile, parent, "Anlagen zur SchenkSt-Erklärung", umgebung.GetSchenkStErklAlternative(), kMarken, true),
      m_Umgebung(umgebung) {
    SetDocument(document);
    A* alt = m_pAlt;
    if (!alt) return;
    // The form handed to the base class stays in place for older law. From 2009 on the gift's
    // version decides: a negative MatchVersion result against the 2012 list selects the 2009 form,
    // zero or more the 2012 form.
    if (EinzelRecht2009(*alt)) {
        std::vector<int> liste;
        m_Formular = alt->MatchVersion(ERBSNKMatchVersion::GetMatchVersion2012(liste)) < 0 ? FormIds::SNKMANL09::kFormFile
                                                                                           : FormIds::SNKMANL12::kFormFile;
    }
    // The records are counted once, here; Zeige later shows these numbers without reading the sets
    // again.
    m_Zaehler = PalvornZaehleAnlagen(*alt);
}

// A mark is the user's only while no valuation record makes the annex necessary.
void CPalvornAnlagenDialog::Sperre(A& alt) {
    // Two record sets stand behind the farm mark, and a single record in either of them locks it.
    // The family home mark has no record set here and is left alone.
    EnableFormItem(ANL::LaFoInland, alt.m_objSetERBSNKBBW20.GetNum() == 0 && alt.m_objSetERBSNKBBW202009.GetNum() == 0 ? 1 : 0);
    EnableFormItem(ANL::BVInland, alt.m_objSetERBSNKBV2009.GetNum() == 0 ? 1 : 0);
    EnableFormItem(ANL::GVInland, alt.m_objSetERBSNKBBW2.GetNum() == 0 ? 1 : 0);
    EnableFormItem(ANL::KapAnteil, alt.m_objSetERBSNKSt18.GetNum() == 0 ? 1 : 0);
}

bool CPalvornAnlagenDialog::Gesperrt() const { return m_Umgebung.IstNurLesen(); }

void CPalvornAnlagenDialog::Zeige(A& alt) {
    const bool recht2009 = EinzelRecht2009(alt);
    // Sperre locks this mark as soon as such a record exists, so it is ticked here for the user.
    // It stands before the check for the main return record because it does not depend on that
    // record.
    if (recht2009 && alt.m_objSetERBSNKBV2009.GetNum() > 0) SetFormItemCheck(ANL::BVInland, 1);
    SchenkSt1* st1 = alt.m_pobjSchenkSt1;
    if (!st1) return;
    ZeigeZahl(ANL::Gebaeude, m_Zaehler.gebaeude);
    ZeigeZahl(ANL::Anteile, m_Zaehler.gesamthand);
    // From 2009 on the number of business asset sheets is the current size of the record set; for
    // older law it is the number held in the main return record, like the other three.
    ZeigeAnzahlen(st1->m_LaFoAnlagenAnzahl,
                  recht2009 ? std::to_string(alt.m_objSetERBSNKBV2009.GetNum()) : Ganzzahl(st1->m_BVAnlagenAnzahl), st1->m_GVAnlagenAnzahl,
                  st1->m_KAPAnlagenAnzahl);
}

void CPalvornAnlagenDialog::Uebernommen() {
    // The marks are changed in memory only, so the document has to be flagged as modified for the
    // return's save.
    if (auto* doc = dynamic_cast<CNDocument*>(GetDocument())) doc->SetModifiedFlag(1);
    // The project tree shows the valuation forms of the annexes marked.
    m_Umgebung.OnChangeProjektTreeEntries();
}
