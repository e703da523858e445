// The valuation forms of both modules (plots, buildings, businesses, shares, farms): one window
// over one valuation record of the current declaration alternative, with pages of fields bound to
// the record's stored members, a choice of the records of its kind (choose, new, delete through
// the module's valuation hooks, which keep one estate item per record), "Berechnen" with the
// alternative's reference date, OK (store through the hooks and save the project, all or nothing)
// and Abbrechen (nothing of the window's input stays), read-only when the declaration is.
//
// How a new form is added (mostly data, no window code):
//  1. A field table per page: { member, German label, kind }. The member is bound with
//     BF_MITGLIED(Class, m_Name), BF_ELEMENT(Class, m_Array, i) or BF_ELEMENT2(Class, m_Array, i,
//     j), so a name the record does not have does not compile (the class must be the page's
//     Teil's; BF_MITGLIED_VON names it where the class is a template's); a row that holds only in some
//     law periods is wrapped in Ab()/Bis(), and a form takes its rows with SeitenIn(period, pages).
//     The kind says how it is typed: Text, Betrag (amount, never negative), Prozent, Datum, Zahl
//     (whole number), Ja (a mark that stores `wert`, 1 unless given), Wahl (a choice among the
//     codes of `wahl`), Ergebnis (shown, never typed) or BetragNull (an amount, also below 0, whose
//     typed 0 the record keeps in the member's typed-zero flag, as figures do that count once
//     entered). The label is the law's own term.
//  2. The record a page belongs to: a Teil (the class name of its member list and how to reach
//     it from the chosen record and the chosen sub-record, such as a plot's head or building).
//  3. A Form row: the command id, the title, the kind of record chosen (a Satzart: its set in the
//     alternative, its hooks, its computation and the figures it shows), optionally a Unterart
//     (the sub-records chosen within the record, such as the buildings of a plot), and the pages.
//     Register it with the forms of its kind (Formen() in the kind's source file, see
//     BewertungsformenGrundbesitz.cpp); the commands and work ids of the module tables reach it.
// The window, the exchange with the members, the choice, the hooks, the computation, the save and
// the read-only state are the frame's.
#pragma once
#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "benvar/JaNein.h"
#include "benvar/Wahl.h"
#include "dervint/Meldungen.h"
#include "law/LawPeriod.h"
#include "odb/PtDate.h"

class CDataExchange;
class CNFormBase;
struct CNFormSpec;
struct CRuntimeClass;
class ERBSNKApp;
class MapBase;

namespace steuercalc {
struct Wertfeld;
struct Feldverzeichnis;
}  // namespace steuercalc

namespace bewertungsform {

// Faktor: a coefficient or factor of the valuation board, typed and kept with up to four places.
enum class Art : unsigned char { Text, Betrag, Prozent, Datum, Zahl, Ja, Wahl, Ergebnis, BetragNull, Faktor };

// One choice of a Wahl field: the stored code and its German text, shown after its code
// ("3: Wohnungseigentum") when `mitCode`.
struct Wahl {
    int code;
    const char* text;
    bool mitCode = false;
    // The law periods the choice is offered in: from `ab` up to the one before `bis`
    // (NachRechtsstand: without end); `angeboten` false: never offered, only shown where stored.
    law::Periode ab = law::Periode::Vor1996;
    law::Periode bis = law::Periode::NachRechtsstand;
    bool angeboten = true;
    std::string Text() const { return mitCode ? std::to_string(code) + ": " + text : text; }
    bool AngebotenIn(law::Periode p) const { return angeboten && ab <= p && (bis == law::Periode::NachRechtsstand || p < bis); }
};

// The stored member a field shows: its name in the record's member list, the record class and
// where the member lies in a record of it. Made only by BF_MITGLIED, BF_MITGLIED_VON, BF_ELEMENT
// and BF_ELEMENT2, so a name the class does not have does not compile.
struct Mitglied {
    const char* name;
    const char* klasse;
    void* (*zeiger)(MapBase&);
    constexpr Mitglied(const char* n, const char* k, void* (*z)(MapBase&)) : name(n), klasse(k), zeiger(z) {}
};
// A field exchanges its member by the record's layout, which writes a value as its raw word: a
// stored word whose words are not its values (benvar::NurUeberEigeneLeser) is on no valuation form.
template <class K, auto M>
void* Zeiger(MapBase& satz) {
    static_assert(!benvar::kNurUeberEigeneLeser<std::remove_reference_t<decltype(std::declval<K&>().*M)>>,
                  "this stored word is read and written only by its own declared reader and writer: a form row would store raw words");
    return &(static_cast<K&>(satz).*M);
}
template <class K, auto M, int I>
void* ZeigerIn(MapBase& satz) {
    static_assert(!benvar::kNurUeberEigeneLeser<std::remove_reference_t<decltype(std::declval<K&>().*M)>>,
                  "this stored word is read and written only by its own declared reader and writer: a form row would store raw words");
    return &(static_cast<K&>(satz).*M)[I];
}
template <class K, auto M, int I, int J>
void* ZeigerIn2(MapBase& satz) {
    static_assert(!benvar::kNurUeberEigeneLeser<std::remove_reference_t<decltype(std::declval<K&>().*M)>>,
                  "this stored word is read and written only by its own declared reader and writer: a form row would store raw words");
    return &(static_cast<K&>(satz).*M)[I][J];
}

// A member a check box may stand on: a declared answer or choice, read one way everywhere.
template <class T>
inline constexpr bool kKaestchenTraeger = false;
template <class T, benvar::JaNein::Frage F>
inline constexpr bool kKaestchenTraeger<benvar::JaNein::Gespeichert<T, F>> = true;
template <class T, class E>
inline constexpr bool kKaestchenTraeger<benvar::Gewaehlt<T, E>> = true;

// Not constexpr: a table row that names Art::Ja itself calls it while it is compiled and so does
// not compile. A check box row is made by BF_KAESTCHEN. (Defined: a compiler that emits the
// consteval constructor's body still links.)
inline void KaestchenNurMitBF_KAESTCHEN() {}

// The kind of a row as a form's table states it. A check box cannot be stated as a kind: it is
// made by BF_KAESTCHEN, which does not compile over a member that is no declared answer or choice
// (a box over a plain number would read the word its own way, beside the record's one reading).
class ZeilenArt {
public:
    consteval ZeilenArt(Art a) : m_art(a) {
        if (a == Art::Ja) KaestchenNurMitBF_KAESTCHEN();
    }
    constexpr operator Art() const { return m_art; }
    template <class T>
    static constexpr ZeilenArt Kaestchen() {
        static_assert(kKaestchenTraeger<T>, "a check box stands on a declared answer or choice, never on a plain number");
        static_assert(!benvar::kNurUeberEigeneLeser<T>,
                      "this stored word is read and written only by its own declared reader and writer: a form row would store raw words");
        return ZeilenArt(Art::Ja, 0);
    }

private:
    constexpr ZeilenArt(Art a, int) : m_art(a) {}
    Art m_art;
};

struct Feld {
    Mitglied member;
    const char* label;
    ZeilenArt art;
    std::vector<Wahl> wahl = {};  // the choices of a Wahl field
    int wert = 1;                 // what a marked Ja field stores
    // Choices that follow the chosen record (the building types of the rules it was entered
    // by); they replace `wahl` when given.
    const std::vector<Wahl>& (*liste)(MapBase& wurzel) = nullptr;
    // The law periods the row holds in: from `ab` up to the one before `bis` (NachRechtsstand:
    // without end). A form of one period takes the rows that hold in it.
    law::Periode ab = law::Periode::Vor1996;
    law::Periode bis = law::Periode::NachRechtsstand;
    // The label on the gift module's form where the gift's law names another paragraph (the
    // family home: § 13 Abs. 1 Nr. 4a for a gift, Nr. 4b, 4c on death); none: `label`.
    const char* labelSchenkung = nullptr;
};

// The kind of the gift module (SchenkMainApp::kModulArt; a static_assert there holds the two
// together): its forms show a field's gift label.
inline constexpr int kModulArtSchenkung = 24;
// Row `f` labelled `label` on the gift's form.
inline Feld InSchenkung(const char* label, Feld f) {
    f.labelSchenkung = label;
    return f;
}
// The label of row `f` on the form of the module of kind `modulArt`.
inline const char* Beschriftung(const Feld& f, int modulArt) {
    return modulArt == kModulArtSchenkung && f.labelSchenkung ? f.labelSchenkung : f.label;
}

// Row `f` holding from period `p` on, or up to the one before `p`.
inline Feld Ab(law::Periode p, Feld f) {
    f.ab = p;
    return f;
}
inline Feld Bis(law::Periode p, Feld f) {
    f.bis = p;
    return f;
}
inline bool Gilt(const Feld& f, law::Periode p) { return f.ab <= p && (f.bis == law::Periode::NachRechtsstand || p < f.bis); }

// The record the fields of a page belong to: its class (the member list) and how it is reached
// from the chosen record and the chosen sub-record (-1: none chosen). None: the page is shown
// empty and read-only.
struct Teil {
    const char* klasse;
    MapBase* (*satz)(MapBase& wurzel, int unter);
    // The same record only where it exists, for what must change nothing (the valuation sheet):
    // none when `satz` makes nothing.
    MapBase* (*vorhanden)(MapBase& wurzel, int unter) = nullptr;
};

struct Unterart;

struct Seite {
    const char* titel;
    const Teil* teil;
    std::vector<Feld> felder;
    // The page's own sub-records (the sales of a business), chosen in the sub-choice while the
    // page is shown; none: the form's.
    const Unterart* unter = nullptr;
};

// What a computation shows: the value found, the figures of its steps and its hints;
// `vorlaeufig` when a published figure was missing; `lesefehler` when a record it rests on could
// not be read: then it shows no figure, only why (and the window offers no OK).
struct Ergebnis {
    std::string wert;
    std::vector<std::pair<std::string, std::string>> schritte;
    std::vector<std::string> hinweise;
    bool vorlaeufig = false;
    bool lesefehler = false;
    std::string Text() const;
};

// The records of one kind in the current alternative and what the module does with them. Results
// of neu, loesche and speichere are those of the valuation hooks (ERBSNKApp::kHook...).
struct Satzart {
    const char* name;     // "Grundstück": the choice's caption and the messages' noun
    const char* artikel;  // "das Grundstück"
    int (*anzahl)(ERBSNKApp&);
    // Fetches record `i` (the caller gives it back with gib); none when it cannot be read, with
    // the reason in `fehler`.
    MapBase* (*hole)(ERBSNKApp&, int i, std::string& fehler);
    void (*gib)(ERBSNKApp&, MapBase*);
    std::string (*zeile)(MapBase&, int i);  // the choice's row of record i
    int (*neu)(ERBSNKApp&, MapBase*&);
    int (*loesche)(ERBSNKApp&, int i, CRuntimeClass*);
    int (*speichere)(ERBSNKApp&, MapBase&);
    void (*berechne)(MapBase&, PtDate&);
    Ergebnis (*ergebnis)(MapBase&);
    void (*zeige)(ERBSNKApp&, MapBase*);  // tells the module which record the forms show (none: 0)
    void (*verwirf)(MapBase&);            // reads the record back from what is stored
    // The caption of the module's valuation printout of such a record ("Berechnung
    // Grundbesitzwert"); none: the form prints nothing of its own.
    const char* druckliste = nullptr;
    // The class of the records (their member list's name): the module's printout finds the
    // forms of a record by it for its valuation sheet. None: no sheet of its own.
    const char* klasse = nullptr;
};

// The sub-records chosen within a record (the buildings of a plot).
struct Unterart {
    const char* name;  // "Gebäude"
    int (*anzahl)(MapBase&);
    std::string (*zeile)(MapBase&, int i);
    // A new sub-record after row `i` (-1: none chosen); its row, or -1 when none could be made.
    int (*neu)(ERBSNKApp&, MapBase&, int i);
    int (*loesche)(ERBSNKApp&, MapBase&, int i, CRuntimeClass*);
    // A second kind of sub-record within the row's one (the rooms of a building): its button's
    // text, none without.
    const char* name2 = nullptr;
    int (*neu2)(ERBSNKApp&, MapBase&, int i) = nullptr;
    // Rows that cannot be deleted (a list's own row, a sheet's own record): their delete button
    // is off. None: every row can be.
    bool (*bleibt)(MapBase&, int i) = nullptr;
    // The second kind stands beside the first (the outdoor facilities beside the land parts):
    // its button needs no chosen row.
    bool neu2Frei = false;
    // Records of the alternative that can be linked in as an entry (a business the chosen one
    // holds): their positions in their set with their rows; the link of the record at `pos`, its
    // row, or -1 when refused (the reason in the hooks' status).
    std::vector<std::pair<int, std::string>> (*kandidaten)(ERBSNKApp&, MapBase&) = nullptr;
    int (*verbinde)(ERBSNKApp&, MapBase&, int pos) = nullptr;
    // The entries are links: "Löschen" takes the link away and leaves the record.
    bool verknuepft = false;
};

// The pages with the rows that hold in period `p`.
std::vector<Seite> SeitenIn(law::Periode p, std::vector<Seite> seiten);

struct Form {
    unsigned befehl;
    const char* titel;
    const Satzart* art;
    const Unterart* unter;  // none: the form has no sub-choice
    std::vector<Seite> seiten;
    // When a command has a form for each law: whether this one is the declaration's (by its
    // reference date); none: the only form of its command.
    bool (*gilt)(ERBSNKApp&) = nullptr;
};

// The forms of each kind (one function per kind's source file) and of all kinds.
const std::vector<const Form*>& GrundbesitzFormen();
const std::vector<const Form*>& LaFoFormen();
const std::vector<const Form*>& BetriebFormen();
// The forms of every kind; the one of command `befehl`, none when that command has no form.
const std::vector<const Form*>& AlleFormen();

// The sub-records shown with page `seite` (1-based): the page's own or the form's; none.
const Unterart* UnterDerSeite(const Form& form, int seite);

// Which law the alternative's reference date falls under (a date from 2009 on, or none: the
// 2009 law), for the forms of a command that has one for each law.
bool Recht2009(ERBSNKApp& app);
bool AltesRecht(ERBSNKApp& app);
// The valuation of built plots from 2023 (the valuation board's data, Anlage 23 by dwellings and
// areas, the coefficients and factors of heritable building rights) or before.
bool Recht2023(ERBSNKApp& app);
bool VorRecht2023(ERBSNKApp& app);
// The plot's valuation before 2023 by the law the date falls under, as its form asks: the older
// law before 2007 (the holder's ground rent of § 148 BewG a.F.), the law of 2007 and 2008 (JStG
// 2007: the surcharge of § 146 Abs. 5 BewG a.F. still, the holder's question no longer) and the
// 2009 law up to 2022 (neither).
bool VorRecht2007(ERBSNKApp& app);
bool Recht2007Bis2008(ERBSNKApp& app);
bool Recht2009Bis2022(ERBSNKApp& app);
const Form* Finde(unsigned befehl);
// The form of command `befehl` that holds for the module's declaration.
const Form* Finde(unsigned befehl, ERBSNKApp& app);

// Names in `e` every stored choice of the forms over records of class `klasse` (the record
// `wurzel` and the parts and sub-records its forms show) whose word is none of its values, by the
// field's label, and marks the result provisional: such a word is no answer.
void WahlenPruefen(const std::string& klasse, MapBase& wurzel, Ergebnis& e);

// One line of a record's valuation sheet: a heading ("Abschnitt"), a caption with its value
// ("Listzeile") or a note ("Hinweis"), as the module's valuation printout lays them out.
struct Blattzeile {
    std::string objekt;
    std::string text;
    std::string wert;
};
// The valuation sheet of `satz`, a record of class `klasse`, after its computation: the pages of
// every form over records of its kind that holds for the declaration, each with the fields that
// hold a value under their labels (chosen codes as their texts, a sub-record's pages once per
// sub-record), then the steps of the computation as "Berechnen" shows them, with its hints. False
// when no form is over records of that class.
bool Bewertungsblatt(ERBSNKApp& app, const std::string& klasse, MapBase& satz, std::vector<Blattzeile>& zeilen);

// The control id of field `feld` of page `seite` (1-based) and the page and field of an id.
constexpr int kErsteFeldId = 20000, kFelderJeSeite = 200;
constexpr int FeldId(int seite, int feld) { return kErsteFeldId + seite * kFelderJeSeite + feld; }

// What a number field takes (a Zahl or Prozent field, or another kind over a whole-number or
// percentage member), from its kind and its member's name: a year ("...jahr") 1000 to 2100 or
// none; a share's Zähler or Nenner ("...Zaehler", "...Nenner") from 0, the pair checked together
// (IstZaehler); an interest rate ("...zins...") 0 to 20 %; any other percentage a share of 0 to
// 100 %; any other whole number (areas, counts, numbers in a list) from 0. A 16-bit member
// ends at 65.535, every other at the 32 bits it is stored in.
dervint::Zahlbereich Grenze(const Feld& f, bool prozent, bool kurz = false);
// What a factor or coefficient of a valuation board takes (a Faktor field): 0 to 100.
inline constexpr dervint::Zahlbereich kFaktoren{0, 100, false, true, "Faktoren und Koeffizienten"};
// Whether field `f` is the Zähler of a share whose Nenner is the next field of its page; the
// pair takes both empty (no share entered) or 0 < Zähler <= Nenner.
bool IstZaehler(const Feld& f);
bool IstNenner(const Feld& f);
// Whether a share given as Zähler/Nenner can be: both 0 (none entered) or 0 < Zähler <= Nenner.
inline bool AnteilMoeglich(double zaehler, double nenner) { return (zaehler == 0 && nenner == 0) || (zaehler > 0 && zaehler <= nenner); }
// The share's name in messages: the Zähler field's label without its ": Zähler".
std::string Anteilsname(const Feld& zaehler);

// Every number field of every form (amounts that cannot be negative, whole numbers, percentages,
// shares as Zähler and Nenner) as the value check of the computation knows it: by record class
// and member, with the form's labels and what the field takes. Once per member.
const std::vector<steuercalc::Wertfeld>& Wertfelder();
// The same followed by every other field of the forms that stores a value (dates, amounts also
// below 0, computed figures), as NurName: what the value check names a stored value by.
const std::vector<steuercalc::Wertfeld>& Feldbezeichnungen();
// Both for the checks of a computation (steuercalc::UngueltigeWerte, BeschaedigteWahlen): the
// fields of one class made when a record of it is checked, Feldbezeichnungen() only to name a
// finding.
const steuercalc::Feldverzeichnis& Felder();

// The form of the window: a label and an item per field, pages as the table has them.
bool BaueFormular(const Form& form, CNFormBase& ziel, std::string& fehler, int modulArt = 0);
// The same form as a description (the help is made from it); false with `fehler` when a field
// has no member in its record.
bool Formularbeschreibung(const Form& form, CNFormSpec& spec, std::string& fehler, int modulArt = 0);
// The key of the form's help page ("BEW30253", a form of the older law "BEW30221_ALT", of the
// valuation from 2023 "BEW30253_2023", the plot's of the law before 2007 "BEW30253_VOR2007" and
// of 2007 and 2008 "BEW30253_2007"): its page is "<key>.html" in the help folder.
std::string Hilfeschluessel(const Form& form);
// Shows (save false) or takes (save true) the fields of `seite` of `form` from record `satz`.
// A member the class does not have fails the exchange with its name (a fault of the table).
void TauscheSeite(CDataExchange* pDX, CNFormBase& view, const Form& form, int seite, MapBase& satz, MapBase& wurzel,
                  law::Periode periode = law::Periode::NachRechtsstand);
// The rows of a choice field in the law period of the reference date: the choices offered in it,
// and a stored code they do not hold as its own row, named with why it is not offered, so that it
// is shown and kept rather than silently changed.
std::vector<Wahl> WahlIn(const std::vector<Wahl>& wahl, law::Periode periode, int gespeichert);

// What a choice field holds while no value of its choice is read (not yet answered, or a stored
// word that is none of its values): no row of any table has it.
inline constexpr int kKeinWert = INT_MIN;
// How a form, its sheet and the hints name a stored choice word that is none of its values.
std::string WahlBeschaedigt(const std::string& wort);

}  // namespace bewertungsform

// Binds a field to member `m` (element `i`, or `i`, `j`, of array member `m`) of record class `K`.
#define BF_MITGLIED(K, m) ::bewertungsform::Mitglied(#m, #K, &::bewertungsform::Zeiger<K, &K::m>)
#define BF_ELEMENT(K, m, i) ::bewertungsform::Mitglied(#m "[" #i "]", #K, &::bewertungsform::ZeigerIn<K, &K::m, i>)
#define BF_ELEMENT2(K, m, i, j) ::bewertungsform::Mitglied(#m "[" #i "][" #j "]", #K, &::bewertungsform::ZeigerIn2<K, &K::m, i, j>)
// The same where `K` is a template's class: `klasse` names its member list.
// A check box row over the declared answer or choice `m` of `K`, labelled `label`:
// {BF_KAESTCHEN(K, m, "label")}.
#define BF_KAESTCHEN(K, m, label) BF_MITGLIED(K, m), label, ::bewertungsform::ZeilenArt::Kaestchen<decltype(K::m)>()
#define BF_MITGLIED_VON(K, klasse, m) ::bewertungsform::Mitglied(#m, klasse, &::bewertungsform::Zeiger<K, &K::m>)

// The command `befehl` of a module: opens its valuation form in the host's MDI area.
// kBefehlNichtHier when no form has that command (the shared layer answers it then).
int BewertungsformOeffnen(ERBSNKApp& app, unsigned befehl);
