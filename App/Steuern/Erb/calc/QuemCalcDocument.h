// The calculation document of the inheritance tax: the computation sheet, the hint list, the
// detail lists, the nine named line formats and the working amounts of a run. DoCalc computes the
// tax of every acquirer of the current declaration alternative stage by stage and writes the
// sheet and the hints; the window, the printer, the document export and the batch job render the
// same lines. The law of the taxation date is resolved once per run (Rechtslage.h) and each
// acquirer's entries are read once into a plain input (Erwerbereingabe.h). A run is made of three
// parts (QuemCalcLaufteile.h): the input read, the stage results of the run and of the current
// acquirer, and the sink of lines and hints; the stages written as functions of these parts are
// declared in QuemCalcStufen.h. The run's stages live
// in QuemCalcLauf.cpp (frame, pre-pass, hints), QuemCalcErwerb.cpp (acquisition by category),
// QuemCalcSchulden.cpp (liabilities, legacies, other acquisitions), QuemCalcEntlastung.cpp (the
// relief sequence), QuemCalcGrundbesitzBefreiung.cpp (let land and family home),
// QuemCalcVorerwerb.cpp (earlier acquisitions, § 14) and QuemCalcAbschluss.cpp (the compulsory
// portion, then the closing chain of ErwerberSteuer.h: allowances, tariff, § 19a, § 27, credits);
// the fee-basis values in QuemCalcGGW.cpp. The late stages take their inputs in structs and give
// their results with the sheet lines as data: QuemCalcSchuldenStufen.h (liabilities, legacies,
// exemptions), Entlastungspruefung.h (the 2009 relief check), ProduktivAlt.h (the older-law
// productive assets), QuemCalcGGW.h and the shared Freibetraege.h, Vorerwerb.h, Anrechnung.h.
#pragma once
#include <string>
#include <vector>

#include "Blatt.h"
#include "ERBStErklAlternative.h"
#include "ErbStTarif.h"
#include "SteuerBlattListen.h"
#include "dervint/TDataList.h"
#include "mfc/Afx.h"
#include "odb/PtString.h"

class PtBase;
class MandantenProjektVj;
namespace quemcalc {
struct Hinweissenke;
}  // namespace quemcalc

// What the run needs of the module object: the current alternative, the form-version match and,
// for the fee-basis values, the project database and year. The module object provides it; the
// batch job and the tests use CQuemCalcAlternativeUmgebung.
class CQuemCalcUmgebung {
public:
    virtual ~CQuemCalcUmgebung() = default;
    virtual ERBStErklAlternative* GetERBStErklAlternative() = 0;
    // -1 lower or empty, 0 equal, 1 higher; -1 without alternative.
    virtual int MatchVersion(const std::vector<int>& list);
    // With the 2012 version list.
    virtual int MatchVersion();
    virtual PtBase* GetProjectBase() { return nullptr; }
    virtual MandantenProjektVj* GetMandantenProjektVj() { return nullptr; }
    // Whether the declaration is open only for reading (another user holds it): the run then
    // leaves nothing to store.
    virtual bool NurGelesen() { return false; }
};

// A fixed alternative without module object (batch job, tests); fee-basis values go to the
// project year given, if any.
class CQuemCalcAlternativeUmgebung : public CQuemCalcUmgebung {
public:
    explicit CQuemCalcAlternativeUmgebung(ERBStErklAlternative* alt, PtBase* projectBase = nullptr, MandantenProjektVj* vj = nullptr)
        : m_pAlt(alt), m_pBase(projectBase), m_pVj(vj) {}
    ERBStErklAlternative* GetERBStErklAlternative() override { return m_pAlt; }
    PtBase* GetProjectBase() override { return m_pBase; }
    MandantenProjektVj* GetMandantenProjektVj() override { return m_pVj; }

private:
    ERBStErklAlternative* m_pAlt;
    PtBase* m_pBase;
    MandantenProjektVj* m_pVj;
};

class CQuemCalcDocument : public CDocument, public SteuerBlattListen {
public:
    explicit CQuemCalcDocument(CQuemCalcUmgebung* umgebung);
    ~CQuemCalcDocument() override;
    const char* GetRuntimeClassName() const override { return "CQuemCalcDocument"; }
    int OnNewDocument() { return 1; }

    void DoCalc();

    // The sheet and the hints as plain text (SheetText, HinweisText); the same appended to `out`
    // (a large sheet is not copied on its way into an output).
    void SheetTextAn(bool expanded, std::string& out, const TDataList::Abgabe& abgeben = {}) const {
        m_Berechnung.RenderText(expanded, out, abgeben);
    }
    void HinweisTextAn(std::string& out) const { m_Hinweise.RenderText(true, out); }
    // True when a value of the last run rests on a published figure that is missing.
    bool IstVorlaeufig() const { return m_bVorlaeufig; }
    // True when the last run could not read every record: its sheet is incomplete and holds no
    // result (the storage code is kept).
    bool HatLesefehler() const { return m_nLesefehler != 0; }
    int GetLesefehler() const { return m_nLesefehler; }
    void Lesefehler(int code) {
        if (m_nLesefehler == 0) m_nLesefehler = code;
    }
    // The run's failure code when a record holds a value no entry can hold (an amount outside
    // the amount range, a date that is no calendar date, a negative quota): no result either.
    static constexpr int kUngueltigerWert = -2090;
    // Why the last run presents no result, in one German sentence; empty when it does. The
    // records that hold such a value: UngueltigeWerte().
    std::string Fehlertext() const;

    // Tariff of the case (ErbStTarif.h, with the alternative bound at construction).
    int GetSteuerklasse(int verwandtschaft) const;
    double GetFreibetrag(int verwandtschaft) const;
    int GetWertgrenze(double betrag) const;
    double GetSteuersatz(double betrag, int klasse) const;
    bool Haerteausgleich(double betrag, int klasse) const;
    int GetZeitraum(const PtDate& datum) const;

    void CreateGGW();

    // Line building.
    void DruckeUeberschrift(int id);
    void AppendSubLine(TLineWithFormatter* parent, TLineWithFormatter* child);
    int SearchforErbanteil(ERBErben* erbe, ERBVermoegensgegenstand* item, ERBAnteil*& out);
    static double TAbrunden(double betrag);
    static double TAufrunden(double betrag);

    // The lists of the document's interface for views, export and job: the sheet and the hints
    // (with their pointers and the formats in SteuerBlattListen) and the detail lists.
    TDataList m_Berechnung;
    TDataList m_Hinweise;
    TDataList m_Details;
    TDataList* m_pDetails = &m_Details;
    TDataList m_Details2;
    TDataList* m_pDetails2 = &m_Details2;
    TDataList m_VorerwerbHinweise;
    TDataList* m_pVorerwerbHinweise = &m_VorerwerbHinweise;
    TLineWithFormatter* m_pKopfzeile = nullptr;
    TLineWithFormatter* m_pKopfzeileFiktiv = nullptr;  // document's interface; empty: no stage hangs lines under it
    TLineWithFormatter* m_pKopfzeile13c = nullptr;
    TLineWithFormatter* m_pKopfzeile13_1 = nullptr;
    TLineWithFormatter* m_pLine = nullptr;
    PtString m_strUeberschriftFett, m_strStandard, m_strUeberschrift2Fett;
    PtString m_strOberstrichS3, m_strOberstrichS4, m_strOberstrichS5, m_strFettOberstrichS5;
    PtString m_strLeer;
    PtString m_strText;

    // The working amounts of the run as the document's interface (case currency): the run
    // computes in its own values and leaves here those of the last acquirer computed (the § 13a
    // amount and the quota mark for the whole run). No stage reads them.
    unsigned char m_bProduktiv = 0;
    double m_BVBeguenstigt = 0, m_KapGBeguenstigt = 0, m_LaFoBeguenstigt = 0;
    double m_P19aEntlastung = 0, m_Hausrat = 0, m_AndereGegenstaende = 0;
    double m_Erwerb = 0, m_P13aFreibetrag = 0, m_Vermoegenswerte = 0;
    int m_nVerwaltungsquote = 0;
    ERBAnteilDSet m_AnteileA, m_AnteileB;
    const erbst::Wertgrenzen* m_pWertgrenzen = nullptr;
    PtString m_strWaehrung;

    // Line building of the stages.
    // Every sheet and hint line goes through the one renderer: a line as data appended to
    // `liste` (none: the line is made and kept by the caller), and a stage's lines and hints.
    TLineWithFormatter* Zeige(TDataList* liste, const steuercalc::Blattzeile& z);
    void Zeige(const steuercalc::Beitrag& b);
    // Adds a hint line (format "Standard" unless given) to the hint list.
    void Hinweis(const std::string& text, const char* format = nullptr);
    // A sheet line: text, `leer` blank columns, the amount (no decimals), with the format.
    TLineWithFormatter* Betragszeile(TDataList* liste, const std::string& text, int leer, double betrag, const char* format);
    TLineWithFormatter* Textzeile(TDataList* liste, const std::string& text, const char* format);
    TLineWithFormatter* SubBetragszeile(const std::string& text, double betrag);
    std::string Betragstext(double betrag) const;  // "1.234 Euro"
    erbst::Stichtag Stichtag() const;
    void Vorlaeufig(const std::string& was);

private:
    friend struct CQuemCalcLauf;
    friend struct quemcalc::Hinweissenke;

    CQuemCalcUmgebung* m_pUmgebung;
    ERBStErklAlternative* m_pAlt = nullptr;  // the alternative current when the document was made
    bool m_bVorlaeufig = false;
    int m_nLesefehler = 0;
    std::vector<std::string> m_Fehlwerte;  // missing published figures of the run
};
