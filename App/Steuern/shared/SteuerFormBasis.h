// What the form documents and views of both tax modules share: turning to a page by its form
// name, closing an open annex window, the tax-office search, result items, yes/no pairs and the
// views that step through records. Each module's bases add how they reach its module object.
#pragma once
#include <initializer_list>
#include <string>
#include <type_traits>

#include "kavrel/CTDocument.h"

class Finanzamt;
class TModulDll;

// What a form document says of its pages (its constructor sets them): the print title, the
// number of pages (printed as "Seite 1" ...), the form they are turned in (a document whose form
// changes turns them itself) and what the message of a store that fails at closing names ("Der
// Mantelbogen konnte"; none: closing stores nothing).
struct Seitenangaben {
    const char* titel = "";
    int anzahl = 0;
    const char* formular = "";
    const char* schliessen = "";
};

class CSteuerFormDocument : public CTSteuerDocument {
public:
    const char* GetRuntimeClassName() const override { return "CSteuerFormDocument"; }
    // The page commands of the document's menu: kSeite1 turns to page 1, each next id a page on.
    static constexpr unsigned kSeite1 = 10902, kSeite2 = 10903, kSeite3 = 10904, kSeite4 = 10905;
    // A page command of one of the document's pages turns to it; true when `id` is one.
    bool OnCommand(unsigned id);
    // Turns to page `page` of the form of the page details; nothing for a page beyond them.
    virtual void OnSeite(int page);
    // The print title and the pages of the page details.
    void GetDocInfo(CNDocInfo& info) override;
    // Asked when the document closes: a modified document stores its views' values; true when it
    // may close. A store that fails says why, keeps the changes and keeps the document open.
    bool SaveModified() override;
    // The German reason of the last store that failed (empty after a good one).
    const std::string& GetStoreError() const { return m_StoreError; }
    // The number of pages of the page details (0: none given).
    int GetSeitenzahl() const { return m_Seiten.anzahl; }
    // Turns to page `page` of the form `name` ("snk09", 1 -> "SNK09_1,1"); 0 and nothing done
    // when it is the current page.
    int GoToPage(const char* name, int page);
    // Closes the first open frame called `name` that has a document; 1 when one was closed.
    int CloseAnlage(const std::string& name);
    void UserModified(int modified) { SetModifiedFlag(modified); }

protected:
    // The form's values taken into its records and stored before it closes; when that fails the
    // window stays open with `was` ("Der Mantelbogen konnte") and the reason.
    bool SpeichereVorDemSchliessen(const std::string& was, const std::string& fehler);
    // Stores what the module has queued for its project in one transaction; false with the
    // database's reason in `fehler` (never empty) when it refused.
    static bool SpeichereProjekt(TModulDll& modul, std::string& fehler);

    Seitenangaben m_Seiten;
    std::string m_StoreError;
};

class CSteuerFormView : public CTSteuerAccelFormView {
public:
    explicit CSteuerFormView(const char* formFile = nullptr) : CTSteuerAccelFormView(formFile, 0) {}
    // The page commands of the document's pages (when its page details give them).
    void InitFormularInfo() override;

    // Tax office by name (short name first, then the first name line) or by number, in the master
    // database, exact: the number of hits, the first one in `found` (the caller releases it).
    long FindFABezeichnung(Finanzamt*& found, const PtString& text);
    long FindFANumber(Finanzamt*& found, const PtString& number);

    // A computed number (German format, two decimals) or a date into item `id` (nothing when the
    // form lacks it).
    void SetResultItem(int id, const double& value);
    void SetResultItem(int id, const PtDate& date);
    // A flag shown as the text "1" or empty.
    int TDX_CheckWithNumber(CDataExchange* pDX, unsigned id, unsigned short& flag);
    // The click on box `first` of a yes/no pair whose other box is `second`: true when `first`
    // is now marked (the other is cleared, `first` disabled, `second` enabled and focused).
    bool ToggleJaNein(unsigned first, unsigned second);
    // The word a box of a yes/no pair stores: 1 yes, 16 no, 0 when not marked.
    static unsigned short CheckState(bool marked, unsigned short state);
    // The hint of a field whose value comes from the annexes `anlagen` ("Grundstückswert"):
    // where it is entered instead.
    static std::string AusAnlagen(const char* anlagen);
    // ... of a yes/no pair whose answer follows those annexes or the number of them entered.
    static std::string AusAnlagenOderAnzahl(const char* anlagen);
    // The hint of a yes/no pair that follows a list of the form: where its entries are made.
    static constexpr const char* kAusListe = "Ergibt sich aus der Liste; Einträge über „Erfassen ...“.";
    // A yes/no pair that only shows what the records say: both boxes read-only, with `hinweis`
    // as their hint, so that no tick is taken that the next showing would undo.
    void NurAnzeige(int ja, int nein, const std::string& hinweis);

    // The tax-number format of the tax office in charge.
    std::string m_SteuerNrFormat = "999 999 999 999";

protected:
    long SucheFinanzamt(Finanzamt*& found, const PtString& text, bool nummer);

    // The tax office of a form, typed into its item or chosen in the list; the view takes the
    // office found into its records (SetzeFinanzamt).
    // Leaving item `feld` after typing: digits search the office by number, other text by short
    // name, then name; exactly one found is taken, else the item shows `bisher` again and the
    // choice (command `wahl`) opens with the typed text as its search.
    void FinanzamtGetippt(int feld, int wahl, const std::string& bisher);
    // The choice of the office, opening with the search typed before (if any); the office chosen
    // is taken.
    void FinanzamtWaehlen();
    virtual void SetzeFinanzamt(Finanzamt* /*fa*/) {}
    // `fa` into a record's office members (its name, its number) and its name into item `feld`.
    void UebernimmFinanzamt(Finanzamt& fa, PtString& name, PtString& nummer, int feld);
    std::string m_FinanzamtSuche;  // the search the next tax-office choice opens with
};

// A form view that steps through the records of its document: store (10033), select (10462),
// first, last, next, previous and delete.
class CSteuerFVBasis : public CTSteuerAccelFormView {
public:
    explicit CSteuerFVBasis(const char* formFile = nullptr) : CTSteuerAccelFormView(formFile, 0) {}
    int DoAction(const char* a, const char* b, CNActionKeyDesc* key) override;
    void OnFirst() { Seek(0, 0); }
    void OnLast() { Seek(0, 2); }
    void OnNext() { Seek(1, 1); }
    void OnPrevious() { Seek(-1, 1); }
    void OnDelete();
    void OnStore();

private:
    void Seek(long offset, int mode);
};

// 1 when every character of `text` is a decimal digit (also for an empty text): the forms then
// search a typed tax office by its number, else by its name.
int IsNumeric(const PtString& text);

namespace steuern {
// Command ids of the forms of both modules and the header line's static item.
inline constexpr unsigned kBefehlSpeichern = 10033, kBefehlAuswahl = 10462, kBefehlSprungliste = 32926;
inline constexpr int kKopfzeile = 10433;

// The exchanges of one page of view `V` over document `D`, in their order.
template <class V, class D>
using Seitentausch = std::initializer_list<void (V::*)(CDataExchange*, D*)>;
// Runs the exchanges of page `seite` (1-based): row n of `seiten` holds those of page n + 1; a
// page beyond the rows exchanges nothing.
template <class V, class D>
void TauscheSeite(V& view, CDataExchange* pDX, D* doc, int seite, std::initializer_list<std::type_identity_t<Seitentausch<V, D>>> seiten) {
    if (seite < 1 || seite > static_cast<int>(seiten.size())) return;
    for (auto tausch : seiten.begin()[seite - 1]) (view.*tausch)(pDX, doc);
}
}  // namespace steuern
