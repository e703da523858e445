// The view of the main gift return: the four pages in the layout of the gift's law and form
// version, the page commands, the gift date whose change values the dated records anew at the
// next store, the tax bearer, the counts and values the user may type over the annexes', the
// profit share and the buttons of the gift entry dialogs. The bindings of the pages are in
// PalvornSt1Seite12.cpp and PalvornSt1Seite34.cpp.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "PalvornSt1Document.h"
#include "kavrel/KanzleiStempel.h"

class SchenkSt1;
class SchenkPerson;
class Finanzamt;
class ERBSNKAktie;
class ERBSNKKapFord;
class ERBSNKWkBezuege;
class ERBSNKVorschenk;
class ERBSNKVermoegensgegenstandQOnDemand;
class SchenkStErklAlternative;
struct St1Folgewerte;

class CPalvornSt1FormView : public CPalvornFormView {
public:
    explicit CPalvornSt1FormView(const char* formFile = nullptr);
    const char* GetRuntimeClassName() const { return "CPalvornSt1FormView"; }
    CPalvornSt1Document* GetSt1Document() const { return dynamic_cast<CPalvornSt1Document*>(GetDocument()); }

    bool OnInitialUpdate() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnEditChange(int id) override;
    void OnFeldVerlassen(int id) override;
    // Document messages (PalvornSt1Nachrichten.cpp): event 3 (client or firm data changed) shows
    // page 1 again when it is the page shown; 13 (a data-exchange context) is taken without
    // effect; 15 with parameter 1 shows the annex counts of page 2 anew, each only where the
    // user typed none; 15 with another parameter does nothing; anything else goes to the base.
    void OnUpdate(CNFormView* sender, long hint, void* object) override;
    unsigned Get_ID_CTRL_KANZLEISTEMPEL() override { return 11014; }

    // --- page exchanges (PalvornSt1Seite12.cpp, PalvornSt1Seite34.cpp) ---
    void ExchangeS1(CDataExchange* pDX, CPalvornSt1Document* doc);
    // Page 1, what its rows run of the view's own: the currency mark of the older law (both
    // directions), the bank account (`neu`: the 2012 form), who bears the tax (both directions).
    void TauscheS1Euro(CDataExchange* pDX, SchenkStErklAlternative& alt);
    void ZeigeS1Bank(SchenkSt1& st1, bool neu);
    void TauscheS1Traeger(CDataExchange* pDX, SchenkSt1& st1);
    // A person's block (twelve items: street, birth date, nationality, post-box postcode, post
    // box, postcode, town, telephone, tax office's postcode, tax office, tax number, id number);
    // shown only, the person dialog edits it.
    void ExchangeSchenkPerson(CDataExchange* pDX, const int ids[12], SchenkPerson* person);
    void ExchangeKanzleiangaben(CDataExchange* pDX, CPalvornSt1Document* doc);
    void ExchangeS2(CDataExchange* pDX, CPalvornSt1Document* doc);
    void ExchangeS3(CDataExchange* pDX, CPalvornSt1Document* doc);
    void ExchangeS4(CDataExchange* pDX, CPalvornSt1Document* doc);
    // Page 2 as the shared page-2 exchange asks it (St1Seite2.h); saving: typed values, answers,
    // what the page carries, asset lines. The gift shows its amounts typed and the profit share
    // of its own, and a line abroad whose item cannot be read says so.
    void ZeigeS2Fragen(SchenkStErklAlternative& alt, const St1Folgewerte& fw, SnkSt1Layout layout);
    void ZeigeS2Listen(SchenkStErklAlternative& alt);
    void ZeigeS2Eigene(CDataExchange* pDX, SchenkStErklAlternative& alt);
    bool AuslandNichtLesbar(int text, int betrag);
    void ZeigeText(int id, const std::string& text) { SetFormItemText(id, text); }
    void SpeichereS2(CDataExchange* pDX, SchenkStErklAlternative& alt, SchenkSt1& st1, SnkSt1Layout layout);
    // The older counter-performance list (before the 2012 forms): one line or "siehe
    // Anlageblatt", and the total.
    void ZeigeGegenleistungen(SchenkStErklAlternative* alt);
    // The smaller asset groups typed on page 3 (and the tax-advice costs where the form has them
    // there) with their yes/no pairs; each value is an asset line of the main return record.
    void ExchangeGruppen(CDataExchange* pDX, SchenkSt1* st1, bool mitBeratung);
    // The stored values of the five groups and the first tax-advice line, and which of them
    // could be read.
    void LiesGruppen(SchenkSt1& st1, std::array<double, 6>& werte, std::array<bool, 6>& lesbar);
    // A group's pair by its amount; a line that cannot be read says so and marks neither box.
    void ZeigeGruppenPaar(int betrag, int ja, int nein, bool lesbar);
    // The first tax-advice line follows `value` (0 removes it).
    int ExchangeSteuerberatung(SchenkSt1* st1, double value);
    // One earlier gift into its row: tax number, date, description, tax office, value.
    void ExchangeVorschenkung(const int ids[5], ERBSNKVorschenk& rec);
    // An amount typed on the form becomes (or stays, or stops being) the asset line `od` called
    // `name` in the project database (a line with a name keeps it unless `nameGetippt`: the name
    // is the user's own entry); 0 (or the typed zero) removes the line. 0, or -1 when the
    // line could not be made, read or removed (the user is told why).
    int ExchangeVermoegensgegenstand(ERBSNKVermoegensgegenstandQOnDemand& od, double value, const std::string& name,
                                     bool nameGetippt = false);
    // The term text of a benefit or burden (no fallback to its first person's name here).
    static std::string Ereignis(ERBSNKWkBezuege& rec);
    // The relationship text of m_VerwandVerhaeltnis (-1 and values outside the table: empty).
    static std::string VerwandtschaftText(int verhaeltnis);

    // --- handlers ---
    // The click on a box of the profit-share pair: the answer 1 yes, 16 no into the alternative.
    void OnGewinnbeteiligung(unsigned id);
    // A click on a box of a yes/no question of page 2: the answer 1 or 16 into the alternative,
    // the items of the answer enabled with yes and emptied with no; no is refused (with the
    // message why) while annexes or foreign values of its category exist.
    void OnYesNo(unsigned id);
    // A message of the module's string table; the project tree anew (the questions' clicks).
    void Melde(unsigned meldung);
    void Baum();
    // Leaving the tax-office item after typing: digits search the office by number, other text
    // by short name, then name; exactly one found is taken, else the item shows the office kept
    // and the choice opens with the typed text as its search.
    void OnKFFinanzamt();
    void OnClickFinanzamt();
    // Takes `fa` as the declaration's tax office (name and number); the document is modified.
    void SetzeFinanzamt(Finanzamt* fa) override;
    // The deferral pair under § 25 ErbStG: 1 with yes marked, 16 with no marked, else 0.
    void OnP25(unsigned id);
    // Leaving a count item: typed text sets its hand-typed flag, an empty item clears it and
    // shows the number of annexes.
    void ChangeAnzahl(int id);
    // The number of annexes count item `id` stands for (16280, 16415, 16475, 16516).
    int AnzahlAnlagen(int id) const;
    // Leaving a value item: the hand-typed flag follows whether it differs from the computed value.
    void ChangeManuell(int id);
    // The amount of an asset group decides its yes/no pair.
    void UpdateYesNo(int amount, int yes, int no);

    // The euro box of the older return (14170, page 1): each press turns the declaration's
    // currency over between euro ("1") and Deutsche Mark (empty), after the page's entries went
    // into the records; the form is then shown again. A gift from the euro's introduction on is
    // declared in euro: turning it to Deutsche Mark is refused with NurEuroText.
    void OnClickBetragInEuro();
    // The page's entries into the records and shown again.
    void UpdateSummeSchenkfallkosten();
    static std::string NurEuroText();
    // The firm's stamp (10106, page 1): the firm block of the page takes the stamp of the
    // program's settings (name lines, street, postcode, town, telephone; the post box emptied);
    // the records take it with the page's next store. Without a stamp the block stays and the
    // user is told why.
    void OnClickedEBVKanzlei();
    static constexpr const char* kOhneStempel = kOhneKanzleiStempel;

    // The buttons of the gift entry dialogs.
    static const std::vector<unsigned>& DialogButtons();
    void OnDialogButton(unsigned id);

    bool m_bFinanzamtGeaendert = false;  // the tax-office item was edited since it was left

private:
    SchenkStErklAlternative* Alt() const;
    SchenkSt1* St1() const;
    SnkSt1Layout Layout() const;
    // The 2012 form: a version match and the 2009 law.
    bool Form2012() const { return Layout() == SnkSt1Layout::Layout2012; }
    void Paar(int ja, int nein, bool voll);
    void ZeigePersonen(ERBSNKWkBezuege& rec, const int ids[6]);
    // Page 2, what saving writes besides the typed values.
    void SpeichereS2Gegenstaende(SchenkStErklAlternative& alt, SchenkSt1& st1);
    void SpeichereS2Ausland(CDataExchange* pDX, SchenkStErklAlternative& alt, SchenkSt1& st1, bool neu);
    void LeerePersonen(const int ids[6]);
    // Pages 3 and 4, what the rows of the pages' tables fill from the annexes (`neu`: the 2012
    // form), and the costs typed on page 4 of the 2012 form (PalvornSt1Seite34.cpp).
    void ZeigeS3Forderungen(SchenkStErklAlternative& alt, bool neu);
    void ZeigeS3Versicherungen(SchenkStErklAlternative& alt, bool neu);
    void ZeigeS3Bezuege(SchenkStErklAlternative& alt, bool neu);
    void ZeigeS3Verbindlichkeiten(SchenkStErklAlternative& alt, bool neu);
    void ZeigeS3Aeltere(SchenkStErklAlternative& alt, bool neu);
    void ZeigeS4Auflagen(SchenkStErklAlternative& alt, bool neu);
    void ZeigeS4Vorschenkungen(SchenkStErklAlternative& alt, bool neu);
    void ZeigeS4Befreiungen(SchenkStErklAlternative& alt, bool neu);
    void ZeigeS4Gegenleistungen(SchenkStErklAlternative& alt, bool neu);
    void ExchangeS4Kosten(CDataExchange* pDX, CPalvornSt1Document* doc, SchenkStErklAlternative& alt);
};
