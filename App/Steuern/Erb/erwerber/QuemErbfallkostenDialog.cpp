// The acquirer's separately borne estate costs: the working-copy list over the acquirer's cost
// set, its columns and row exchange.
#include "QuemErbfallkostenDialog.h"

#include "QuemFormBasis.h"

namespace {
constexpr int kListe = 16100;
}  // namespace

void ERBErbfallkostenData::ZellenStil(ROWCOL row, ROWCOL col, CGXStyle& style) {
    ArbeitskopieData::ZellenStil(row, col, style);
    // Set after the base call, so that the left alignment of the title row wins over whatever the
    // base has chosen.
    if (row == 0) style.SetHorizontalAlignment(GXHAlign::Links);
}

CQuemErbfallkostenDialog::CQuemErbfallkostenDialog(CDocument* document, CWnd* parent, ERBSNKAktieSet* set)
    : CQuemErbfallkostenDialog("*WP1.RRC", document, parent, set, "Gesondert zu tragende Erbfallkosten", "Art", "Wert") {}

// The set is only pointed to, not owned, so it has to outlive the dialog.
CQuemErbfallkostenDialog::CQuemErbfallkostenDialog(const char* formFile, CDocument* document, CWnd* parent, ERBSNKAktieSet* set,
                                                   const char* titel, const char* spalte1, const char* spalte2)
    : CArbeitskopieSatzListe(formFile, kListe, titel, "Die Erbfallkosten", {{spalte1, 72, false}, {spalte2, 25, true}}, parent),
      m_pSet(set) {
    SetDocument(document);
}

PtBase* CQuemErbfallkostenDialog::Datenbank() {
    if (m_pDb) return m_pDb;
    // The set was read whole just before: its lines are where the new ones belong.
    for (int i = 0;; ++i) {
        ERBSNKAktie* line = nullptr;
        // A nonzero result ends the search; a set without lines thus falls through to the
        // document's database.
        if (m_pSet->Get(line, i) != 0) break;
        // An index that reads without error but gives no line is passed over.
        if (!line) continue;
        PtBase* db = line->GetDatabase();
        // The database pointer is taken before this, because the line is given back here and must
        // not be used afterwards.
        m_pSet->Unget(line);
        return db;
    }
    auto* doc = dynamic_cast<CQuemDocument*>(GetDocument());
    return doc ? doc->GetProjectBase() : nullptr;
}

bool CQuemErbfallkostenDialog::EignerNurLesen() {
    auto* doc = dynamic_cast<CQuemDocument*>(GetDocument());
    return doc && doc->IsNurLesen();
}

int CQuemErbfallkostenDialog::DoListExchange(long row, TNLDataExchange& ex) {
    // The member pointers stand in column order: name for column 1, amount for column 2.
    return TauscheZeile(row, ex, &QuemErbfallkostenZeile::m_Name, &QuemErbfallkostenZeile::m_Wert);
}

void CQuemErbfallkostenDialog::Schreibe(const QuemErbfallkostenZeile& z, ERBSNKAktie& k) {
    // Only the two edited fields go into the record; z.eintrag is the row's link to it, not data
    // to store.
    k.m_Name = z.m_Name;
    k.m_Wert = z.m_Wert;
}

void CQuemErbfallkostenDialog::NachUebernahme() {
    if (auto* doc = dynamic_cast<CQuemDocument*>(GetDocument())) doc->UserModified(1);
}
