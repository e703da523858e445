// The counter-performances of a gift: what the recipient gives or takes over in return, one
// record each with its kind, the person entitled and its value, and their total in the gift
// alternative. The working-copy list on the form of the asset-line lists: only OK writes it back
// (by the records' identity, new rows become records only then), and Cancel leaves set, records
// and file as they were.
#pragma once
#include <vector>

#include "ArbeitskopieListe.h"
#include "SNKGegenleistung.h"

class CDocument;
class CWnd;
class PalvornDialogUmgebung;

// One row of the working copy: the record it shows (none for a new row) and its values.
struct PalvornGegenleistungZeile {
    SNKGegenleistung* eintrag = nullptr;
    PtString m_Bezeichnung, m_Empfaenger;
    double m_Wert = 0;
};

// The grid window and its cells over the working copy.
class SchenkGegenleistungenData : public ArbeitskopieData {
public:
    using ArbeitskopieData::ArbeitskopieData;
};
using SchenkGegenleistungenGrid = ArbeitskopieGrid;

class CPalvornGegenleistungenDialog : public CArbeitskopieSatzListe<PalvornGegenleistungZeile, SNKGegenleistung, SNKGegenleistungSet> {
public:
    // The current gift alternative of `umgebung`.
    CPalvornGegenleistungenDialog(PalvornDialogUmgebung& umgebung, CDocument* document, CWnd* parent);
    int DoListExchange(long row, TNLDataExchange& ex) override;

protected:
    SNKGegenleistungSet* EintragsSet() override;
    PtBase* Datenbank() override;
    bool EignerNurLesen() override;
    ArbeitskopieData* NeueDaten() override { return new SchenkGegenleistungenData(*this, m_nListe); }
    PalvornGegenleistungZeile ZeileAus(SNKGegenleistung& g) override { return {&g, g.m_Bezeichnung, g.m_Empfaenger, g.m_Wert}; }
    void Schreibe(const PalvornGegenleistungZeile& z, SNKGegenleistung& g) override;
    // The alternative's total of the values, in row order.
    void NachUebernahme() override;

private:
    PalvornDialogUmgebung& m_Umgebung;
};

void PalvornZeigeGegenleistungen(PalvornDialogUmgebung& umgebung, CDocument* document, CWnd* parent);
