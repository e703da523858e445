// The gift's six selection lists (recurring benefits, capital claims, obligations taken over,
// earlier gifts, performance burdens, usage burdens): the inheritance module's selection list over
// the gift alternative. Each row is one record; New, Edit (also a double click) and Delete run the
// record's sheet, and every change is stored and totalled at once. A new record reaches the set
// only with the sheet's OK; Cancel of the sheet deletes it again. OK and Cancel of the list end it
// alike: whatever the sheets changed is stored already.
#pragma once
#include <string>
#include <vector>

#include "AuswahlDialog.h"
#include "ERBSNKKapFord.h"
#include "ERBSNKVorschenk.h"
#include "ERBSNKWkBezuege.h"
#include "SNKLaFo.h"
#include "SatzTabellenDialog.h"
#include "SchenkStErklAlternative.h"
#include "dervint/Bindung.h"

// The owner part of every gift list: the gift alternative of the dialog environment, its
// database and store, the gift date the records are valued at, the gift's form views.
template <class R, class S>
class CPalvornSatzAuswahl : public CSteuerSatzAuswahl<R, S> {
public:
    using CSteuerSatzAuswahl<R, S>::CSteuerSatzAuswahl;
    // The gift alternative of the dialog environment; a list opened from a gift form takes its
    // document's.
    virtual SchenkStErklAlternative* SchenkAlternative() const;
    bool HatEigner() const override { return SchenkAlternative() != nullptr; }
    PtBase* Datenbank() const override;
    int SpeichereEigner() override;
    bool EignerNurLesen() const override;
    int UpdateDocViews(int direction) override;

protected:
    bool MitGegenstand() const override { return false; }
    bool Teilen(const ERBVermoegensgegenstand&) const override { return false; }
    void Bewerte(R& record) override;
};

// The lists of ERBSNKWkBezuege records: benefits, performance and usage burdens.
enum class PalvornRentenListe { WkBezuege, LeistAuflagen, NutzAuflagen };

class CPalvornRentenAuswahlDialog : public CPalvornSatzAuswahl<ERBSNKWkBezuege, ERBSNKWkBezuegeSet> {
public:
    CPalvornRentenAuswahlDialog(PalvornRentenListe liste, CDocument* doc, CWnd* parent);
    bool Zelle(int pos, int col, std::string& text, double& zahl) override;

protected:
    ERBAuswahlData* NeueDaten() override { return new ERBWkBezuegeData(*this); }
    ERBSNKWkBezuegeSet* Set() override;
    void Vorbereite(ERBSNKWkBezuege& record) override { record.m_wLaufzeit = ERBSNKWkBezuege::kLebenslang; }
    bool Blatt(ERBSNKWkBezuege& record, bool neu) override;
    const char* Frage() const override;
    int Summe() override;

private:
    PalvornRentenListe m_Liste;
};

class CPalvornWkBezuegeAuswahlDialog : public CPalvornRentenAuswahlDialog {
public:
    CPalvornWkBezuegeAuswahlDialog(CDocument* doc, CWnd* parent)
        : CPalvornRentenAuswahlDialog(PalvornRentenListe::WkBezuege, doc, parent) {}
};
class CPalvornLeistAuflagenAuswahlDialog : public CPalvornRentenAuswahlDialog {
public:
    CPalvornLeistAuflagenAuswahlDialog(CDocument* doc, CWnd* parent)
        : CPalvornRentenAuswahlDialog(PalvornRentenListe::LeistAuflagen, doc, parent) {}
};
class CPalvornNutzAuflagenAuswahlDialog : public CPalvornRentenAuswahlDialog {
public:
    CPalvornNutzAuflagenAuswahlDialog(CDocument* doc, CWnd* parent)
        : CPalvornRentenAuswahlDialog(PalvornRentenListe::NutzAuflagen, doc, parent) {}
};

// Capital claims, and obligations taken over (the set the caller gives; none: the gift's).
class CPalvornKapFordAuswahlDialog : public CPalvornSatzAuswahl<ERBSNKKapFord, ERBSNKKapFordSet> {
public:
    CPalvornKapFordAuswahlDialog(CDocument* doc, CWnd* parent);
    bool Zelle(int pos, int col, std::string& text, double& zahl) override;

protected:
    CPalvornKapFordAuswahlDialog(const char* titel, int breite, CDocument* doc, CWnd* parent);
    ERBAuswahlData* NeueDaten() override { return new ERBKapFordData(*this); }
    ERBSNKKapFordSet* Set() override;
    bool Blatt(ERBSNKKapFord& record, bool neu) override;
    bool Rechnen() const override { return false; }  // the sheet's OK valued it
    const char* Frage() const override { return "Soll die Forderung wirklich gelöscht werden?"; }
    int Summe() override;
};

class CPalvornUebernVerbAuswahlDialog : public CPalvornKapFordAuswahlDialog {
public:
    CPalvornUebernVerbAuswahlDialog(CDocument* doc, CWnd* parent, ERBSNKKapFordSet* set = nullptr);

protected:
    ERBSNKKapFordSet* Set() override;
    bool Blatt(ERBSNKKapFord& record, bool neu) override;
    const char* Frage() const override { return "Soll die Schuld wirklich gelöscht werden?"; }
    int Summe() override;

private:
    ERBSNKKapFordSet* m_pObjSet;
};

// Earlier gifts from the same donor (§ 14 ErbStG): no total of their own.
class CPalvornVorschenkAuswahlDialog : public CPalvornSatzAuswahl<ERBSNKVorschenk, ERBSNKVorschenkSet> {
public:
    CPalvornVorschenkAuswahlDialog(CDocument* doc, CWnd* parent);
    bool Zelle(int pos, int col, std::string& text, double& zahl) override;

protected:
    ERBAuswahlData* NeueDaten() override { return new ERBAuswahlData(*this); }
    ERBSNKVorschenkSet* Set() override;
    bool Blatt(ERBSNKVorschenk& record, bool neu) override;
    bool Rechnen() const override { return false; }
    const char* Frage() const override { return "Soll die Schenkung wirklich gelöscht werden?"; }
    int Summe() override { return 0; }
};

// One domestic farm of the gift: location, tax office, file number, the value the user determined
// and its part favoured under § 13a ErbStG. Changes the record only with OK.
class CPalvornLaFoVermoegenDialog : public CTSatzTabellenDialog<SNKLaFo> {
public:
    CPalvornLaFoVermoegenDialog(SNKLaFo* farm, CWnd* parent);
    BOOL OnInitDialog() override;

protected:
    SNKLaFo* Ziel() override { return m_pLaFo; }

private:
    SNKLaFo* m_pLaFo;  // not owned
};

// The gift's domestic farms. Every change recomputes the farm values (with the recipient's name,
// which finds the recipient's relief) and is stored at once; closing the list, by OK or by Cancel
// alike, sets the farm annex mark (1 with farms, 16 without) and stores it.
class CPalvornLaFoAuswahlDialog : public CPalvornSatzAuswahl<SNKLaFo, SNKLaFoSet> {
public:
    CPalvornLaFoAuswahlDialog(CDocument* doc, CWnd* parent);
    bool Zelle(int pos, int col, std::string& text, double& zahl) override;
    void OnOK() override;
    void OnCancel() override;

protected:
    ERBAuswahlData* NeueDaten() override { return new ERBAuswahlData(*this); }
    SNKLaFoSet* Set() override;
    bool Blatt(SNKLaFo& record, bool neu) override;
    bool Rechnen() const override { return false; }
    const char* Frage() const override { return "Soll das Vermögen wirklich gelöscht werden?"; }
    int Summe() override;

private:
    void Schliesse(int code);
};

// Opens the list; the result is not used.
void PalvornZeigeAuswahlliste(PalvornRentenListe liste, CDocument* document, CWnd* parent);
