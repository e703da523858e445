// The view of the main return: the four pages of the form in the layout of the declaration's law
// and form version, the buttons of the estate dialogs, the yes/no pairs checked against the
// annexes, the counts and values the user may type over, the tax office, the funeral costs and
// the refresh on update hints. The bindings of the pages are in QuemSt1Seite12.cpp and
// QuemSt1Seite34.cpp.
#pragma once
#include <set>
#include <span>
#include <string>
#include <vector>

#include "QuemFormBasis.h"
#include "QuemSt1Document.h"

class ERBSt1;
class ERBErben;
class ERBAnteil;
class ERBVorschenk;
class ERBSNKAktie;
class ERBSNKKapFord;
class ERBSNKWkBezuege;
class ERBVermoegensgegenstand;
class ERBVermoegensgegenstandQOnDemand;
struct St1Folgewerte;
namespace st1zeilen {
template <class V, class Z>
struct Zeile;
}

class CQuemSt1FormView : public CQuemFormView {
public:
    explicit CQuemSt1FormView(const char* formFile = nullptr);
    const char* GetRuntimeClassName() const { return "CQuemSt1FormView"; }
    CQuemSt1Document* GetSt1Document() const { return dynamic_cast<CQuemSt1Document*>(GetDocument()); }

    bool OnInitialUpdate() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnUpdate(CNFormView* sender, long hint, void* object) override;
    void OnEditChange(int id) override;
    void OnFeldVerlassen(int id) override;
    unsigned Get_ID_CTRL_KANZLEISTEMPEL() override { return 11014; }
    void Init();

    // The command ids of the buttons that open the estate dialogs.
    static const std::vector<unsigned>& DialogButtons();

    // --- page exchanges (QuemSt1Seite12.cpp, QuemSt1Seite34.cpp) ---
    void ExchangeS1(CDataExchange* pDX, CQuemSt1Document* doc);
    // The deceased on page 1: date of death, euro flag of the older law, name and birth date.
    void ZeigeS1Erblasser(ERBStErklAlternative& alt, bool neu);
    // The acquirers' rows of page 1 (numbers and names; more than eight: the annex sheet).
    void ZeigeS1Erwerber(ERBStErklAlternative& alt, bool neu);
    void ExchangeS1Finanzamt(CDataExchange* pDX, CQuemSt1Document* doc);
    void ExchangeKanzleiangaben(CDataExchange* pDX, CQuemSt1Document* doc);
    void ExchangeS2(CDataExchange* pDX, CQuemSt1Document* doc);
    void ExchangeS3(CDataExchange* pDX, CQuemSt1Document* doc);
    void ExchangeS4(CDataExchange* pDX, CQuemSt1Document* doc);
    void ExchangeS4StaticFields(CDataExchange* pDX, CQuemSt1Document* doc);

    // --- page 2, the steps the shared exchange of the page calls (St1Seite2.h): the questions,
    // the lists, what only this return shows, a line abroad whose item cannot be read, and
    // saving (typed values, answers, what the page carries, estate items) ---
    void ZeigeS2Fragen(ERBStErklAlternative& alt, const St1Folgewerte& fw, St1Layout layout);
    void ZeigeS2Listen(ERBStErklAlternative& alt);
    void ZeigeS2Eigene(CDataExchange*, ERBStErklAlternative&) {}  // nothing of its own
    bool AuslandNichtLesbar(int text, int betrag);
    void ZeigeText(int id, const std::string& text);
    // A number of annexes counted, shown as a whole number ("2", not "2,00") and as shown.
    void ZeigeGezaehlt(int id, int anzahl);
    void SpeichereS2(CDataExchange* pDX, ERBStErklAlternative& alt, ERBSt1& st1, St1Layout layout);
    // An amount typed on the form becomes (or stays, or stops being) the estate item `od` called
    // `name`; an amount of 0 (or the typed zero) removes it with its shares, and the user is told.
    // An item that has a name keeps it unless `nameGetippt` (the name is the user's own entry).
    // 0, or -1 when the item could not be made, read or removed (the user is told why).
    int ExchangeVermoegensgegenstand(ERBStErklAlternative* alt, ERBVermoegensgegenstandQOnDemand& od, double value, const std::string& name,
                                     bool nameGetippt = false);
    // Term text of a recurring benefit.
    void GetLaufzeit(PtString& text, ERBSNKWkBezuege* benefit);

    // --- handlers ---
    // A click on a box of a yes/no pair: the categories of the estate (answers refused against
    // the annexes that exist) and the questions about the declaration.
    void OnYesNo(unsigned id);
    // A message of the module's string table; the project tree anew (the questions' clicks).
    void Melde(unsigned stringId);
    void Baum();
    void ChangeAnzahl(int id);
    void ChangeManuell(int id);
    void OnKFFinanzamt();
    void OnClickFinanzamt();
    // Adopts `fa` as the declaration's tax office (name and number into the alternative and the
    // field); the document counts as modified.
    void SetzeFinanzamt(Finanzamt* fa) override;
    void OnClickBetragInEuro();
    void UpdateSummeErbfallkosten();
    void UpdateYesNo(int amount, int yes, int no);
    void OnDialogButton(unsigned id);

    // Counts of the annexes, one rule each wherever they are shown.
    int ZaehleLaFoInland(ERBStErklAlternative* alt) const;
    int ZaehleBVInland(ERBStErklAlternative* alt) const;
    // The lists shown that met an entry they could not read (named in the header line).
    const std::set<std::string>& GetUnvollstaendigeListen() const { return m_Unvollstaendig; }

    bool m_bFAGeaendert = false;  // the text of the tax-office field changed since it was left

private:
    St1Layout Layout() const;
    bool Recht2009() const;
    ERBSt1* St1() const;
    ERBStErklAlternative* Alt() const;
    void Leere(int id) { SetFormItemText(id, ""); }
    void ZeigeBetrag(int id, double value);
    void Unvollstaendig(const std::string& liste) { m_Unvollstaendig.insert(liste); }
    void ZeigeHinweisUnvollstaendig();
    std::string Anlageblatt() const;

    // The questions about the declaration on pages 1 and 3 (QuemSt1Seite12.cpp): their rows
    // show them, and their clicks store the answers.
    static std::span<const st1zeilen::Zeile<CQuemSt1FormView, ERBSt1>> FragenS1();
    static std::span<const st1zeilen::Zeile<CQuemSt1FormView, ERBSt1>> FragenS3();
    // The yes/no clicks; true when the answer changed (the document is then modified).
    bool OnYesNoKategorie(unsigned id);
    bool OnYesNoErklaerung(unsigned id);
    // Page 2, what saving writes besides the typed values.
    void SpeichereS2Gegenstaende(ERBStErklAlternative& alt, ERBSt1& st1);
    void SpeichereS2Ausland(CDataExchange* pDX, ERBStErklAlternative& alt, ERBSt1& st1, bool neu);
    // Pages 3 and 4, what the rows of the pages' tables fill from the annexes (`neu`: the 2012
    // form), and the objects typed on page 3 (QuemSt1Seite34.cpp).
    void ZeigeS3Zinsen(ERBStErklAlternative& alt, bool neu);
    void ZeigeS3Versicherungen(ERBStErklAlternative& alt, bool neu);
    void ZeigeS3Bezuege(ERBStErklAlternative& alt, bool neu);
    void ZeigeS3Darlehen(ERBStErklAlternative& alt, bool neu);
    void ZeigeS3SonstVerb(ERBStErklAlternative& alt, bool neu);
    void ZeigeS3Steuerschulden(ERBStErklAlternative& alt, bool neu);
    void ZeigeS3Vertraege(ERBStErklAlternative& alt, bool neu);
    void ExchangeS3Gegenstaende(CDataExchange* pDX, CQuemSt1Document* doc, ERBSt1* st1);
    void ZeigeS4Vermaechtnisse(ERBStErklAlternative& alt, bool neu);
    void ZeigeS4Vorerwerbe(ERBStErklAlternative& alt, bool neu);

    std::set<std::string> m_Unvollstaendig;
};
