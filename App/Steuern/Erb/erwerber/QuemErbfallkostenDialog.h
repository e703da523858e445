// The estate costs an acquirer bears separately ("Gesondert zu tragende Erbfallkosten"): a list
// of cost lines (kind and amount) of one of the acquirer's two cost sets. The dialog edits a
// working copy; OK writes it back by the lines' identity (new rows become lines only then),
// Cancel leaves set, records and file as they were. The acquirer form recomputes the estate
// costs of the declaration after the list has closed.
#pragma once
#include <string>
#include <vector>

#include "ArbeitskopieListe.h"
#include "ERBSNKAktie.h"

class CDocument;
class CWnd;

struct QuemErbfallkostenZeile {
    ERBSNKAktie* eintrag = nullptr;  // none for a new row
    PtString m_Name;
    double m_Wert = 0;
};

// The grid's cells, with the column titles left-aligned.
class ERBErbfallkostenData : public ArbeitskopieData {
public:
    using ArbeitskopieData::ArbeitskopieData;
    void ZellenStil(ROWCOL row, ROWCOL col, CGXStyle& style) override;
};
using ERBErbfallkostenGrid = ArbeitskopieGrid;

class CQuemErbfallkostenDialog : public CArbeitskopieSatzListe<QuemErbfallkostenZeile, ERBSNKAktie, ERBSNKAktieSet> {
public:
    // The acquirer document, the parent and the acquirer's set (page 1 or page 2 costs).
    CQuemErbfallkostenDialog(CDocument* document, CWnd* parent, ERBSNKAktieSet* set);
    // The same list of name and value lines under another form, title and column titles (the
    // reversionary inheritance dialog).
    CQuemErbfallkostenDialog(const char* formFile, CDocument* document, CWnd* parent, ERBSNKAktieSet* set, const char* titel,
                             const char* spalte1, const char* spalte2);

    int DoListExchange(long row, TNLDataExchange& ex) override;

protected:
    ERBSNKAktieSet* EintragsSet() override { return m_pSet; }
    // m_pDb, else the database of the set's first line, else the document's.
    PtBase* Datenbank() override;
    bool EignerNurLesen() override;
    ArbeitskopieData* NeueDaten() override { return new ERBErbfallkostenData(*this, m_nListe); }
    QuemErbfallkostenZeile ZeileAus(ERBSNKAktie& k) override { return {&k, k.m_Name, k.m_Wert}; }
    void Schreibe(const QuemErbfallkostenZeile& z, ERBSNKAktie& k) override;
    // The acquirer document is marked modified; its form views are left alone, the acquirer form
    // recomputes after the list has closed.
    void NachUebernahme() override;
    void UpdateDocViews(int) override {}
    std::string Inhalt() const override { return m_Liste; }

    PtBase* m_pDb = nullptr;                    // where new lines are made when the set holds none (else the document's)
    const char* m_Liste = "Die Erbfallkosten";  // what the list holds, in its messages

private:
    ERBSNKAktieSet* m_pSet;
};
