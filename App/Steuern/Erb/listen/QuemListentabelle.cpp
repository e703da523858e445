// The module's list table: one row per print id with the list's name, template, kind, columns
// and reading function (QuemListen.cpp, QuemListenSammeln.h). The dispatch, the kind of report,
// the template names and the templates to register all derive from it.
#include <map>

#include "ERBMainApp.h"
#include "ERBStErklAlternative.h"
#include "QuemListen.h"
#include "QuemListenSammeln.h"
#include "QuemListenVorlagen.h"

namespace {

using namespace quemlisten;
using Definition = ListenDefinition<QuemSammler>;

// Builds the reader of an estate list: with no acquirer function set, SammleListe calls `f` on the
// whole alternative and ignores the acquirer index.
QuemSammler N(bool (*f)(ERBStErklAlternative&, ListenInhalt&)) { return {f, nullptr}; }
// Builds the reader of an acquirer's list. `ohne` settles what SammleListe does with the total
// when there is no acquirer; rows that don't name it get SummeNull. Of the rows below, only list
// 32 passes `nameRecht2009`, its caption under the 2009 law.
QuemSammler E(bool (*f)(ERBStErklAlternative&, ERBErben&, ListenInhalt&),
              QuemSammler::OhneErwerber ohne = QuemSammler::OhneErwerber::SummeNull, const char* nameRecht2009 = nullptr) {
    // The first member stays null on purpose: SammleListe tests it first, and a function there
    // would keep `f` from being called.
    return {nullptr, f, ohne, nameRecht2009};
}

constexpr ListenArt kEine = ListenArt::Eine;
constexpr ListenArt kZwei = ListenArt::ZweiListen;
constexpr ListenArt kErwerber = ListenArt::Erwerber;

// The columns of the asset lines of ERBAktien with list A and B: the beneficiary of a contract in
// favour of a third party in list B.
std::vector<ListenSpalte> AktienSpalten(const char* bezeichnung, const char* institut, const char* kennung) {
    // The column keys tie each caption to a place on the template, so they keep their numbers even
    // when a column is left out. List 3 passes "BIC" and gets the keys 1, 2a, 2b, 3 and 4; list 9
    // passes nullptr and gets 1, 2a, 3 and 4.
    std::vector<ListenSpalte> s = {{"Spalte 1", bezeichnung}, {"Spalte 2a", institut}};
    if (kennung) s.push_back({"Spalte 2b", kennung});
    s.push_back({"Spalte 3", "Name des Begünstigten"});
    s.push_back({"Spalte 4", "Wert"});
    return s;
}
std::vector<ListenSpalte> KapSpalten(const char* partner, bool mitBeguenstigtem) {
    // List 7 asks for the beneficiary and gets the keys 1, 1a, 1b, 2, 3 and 4. List 15, the loans,
    // gets the same without 3, and its value still goes under "Spalte 4".
    std::vector<ListenSpalte> s = {
        {"Spalte 1", "Bezeichnung"}, {"Spalte 1a", "Nennbetrag"}, {"Spalte 1b", "Zinssatz in %"}, {"Spalte 2", partner}};
    if (mitBeguenstigtem) s.push_back({"Spalte 3", "Name des Begünstigten"});
    s.push_back({"Spalte 4", "Wert"});
    return s;
}
std::vector<ListenSpalte> BezugSpalten(const char* partner, const char* wert) {
    // Lists 12 and 17 share a template and differ here in two captions: 12 has the debtor and
    // "Jahreswert", 17 the creditor and "Wert".
    return {{"Spalte 1", "Bezeichnung"}, {"Spalte 2", partner}, {"Spalte 3", "Laufzeit"}, {"Spalte 4", wert}};
}
// Shared by list 21 (the gifts of the estate) and list 31 (those to one acquirer), so a changed
// caption shows in both. Tabelle reads this at its first call, which therefore has to come after
// the namespace-scope objects of this file are initialised.
const std::vector<ListenSpalte> kVorschenkSpalten = {{"Spalte 1", "Name und Anschrift des Erwerbers"},
                                                     {"Spalte 2", "Gegenstand"},
                                                     {"Spalte 2a", "Datum der Zuwendung"},
                                                     {"Spalte 3", "Steuerwert"},
                                                     {"Spalte 4", "Finanzamt"},
                                                     {"Spalte 4a", "Steuernummer"}};
// Common to the six lists 25 to 30, which differ in name, template and reader.
const std::vector<ListenSpalte> kGesondertSpalten = {{"Spalte 1", "Art"}, {"Spalte 2", "Wert"}};

// One row per list of the module. The report of each is made by its kind: one list
// (CQuemAnlagenReport), list A and B (CQuemAnlagen2Report), one acquirer's
// (CQuemErwerberAnlagenReport). The relief list 32 prints the 2009 relief (with the 2009 law's
// caption) or, before 2009, the old one; the overviews 58 and 59 print on the relief list's template.
const std::vector<Definition>& Tabelle() {
    // Built at the first call and constant from then on, so pointers to its rows stay valid while
    // the program runs. Ids are keys, not positions: after 33 come 58, 59 and 82. The kind and the
    // reader of a row have to agree, kErwerber with E and the other kinds with N. The compiler
    // doesn't check this: the kind picks the report class, while SammleListe goes by whichever
    // function is set. Rows may share a template, since RegistriereListenvorlagen gathers the
    // names in a set.
    static const std::vector<Definition> t = {
        {1,
         "ERBBeteiligte",
         "ERBBeteiligte",
         kEine,
         {{"Spalte 0", "Nr."},
          {"Spalte 1", "Name und Anschrift"},
          {"Spalte 2", "Verwandtschaftsverhältnis"},
          {"Spalte 3", "Art des Erwerbs"},
          {"Spalte 4", "Erbquote in %"}},
         N(Beteiligte)},
        {2,
         "Land-/Forstwirt. Vermögen",
         "ERBAktien",
         kEine,
         {{"Spalte 1", "Lage des Betriebs"}, {"Spalte 2a", "Finanzamt"}, {"Spalte 2b", "Aktenzeichen"}, {"Spalte 4", "Wert"}},
         N(LaFo)},
        {3, "Wertpapiere", "ERBAktien", kZwei, AktienSpalten("Bezeichnung des Wertpapiers", "Geldinstitut", "BIC"), N(Wertpapiere)},
        {4, "Bankguthaben", "ERBAktien", kZwei, AktienSpalten("Kontonummer", "Geldinstitut", "Bankleitzahl"), N(Bankguthaben)},
        {5, "Bausparguthaben", "ERBAktien", kZwei, AktienSpalten("Bausparnummer", "Bausparkasse", "Bankleitzahl"), N(Bausparguthaben)},
        {6, "Steuererstattung", "ERBAktien", kZwei, AktienSpalten("Bezeichnung", "Finanzamt", "Steuernummer"), N(Steuererstattungen)},
        {7, "Kapitalforderungen", "ERBKap", kZwei, KapSpalten("Name des Schuldners", true), N(Kapitalforderungen)},
        {8, "Berechnung Kapitalforderungen", "ERBWKBBerechnung", kEine, BerechnungSpalten(), N(SammleKapitalforderungenBerechnung)},
        {9, "Sonstige Forderungen", "ERBAktien", kZwei, AktienSpalten("Bezeichnung", "Name des Schuldners", nullptr),
         N(SonstigeForderungen)},
        {10, "Zinsen", "ERBAktien", kZwei, AktienSpalten("Bezeichnung", "Name des Schuldners", nullptr), N(Zinsansprueche)},
        {11, "Versicherungen", "ERBAktien", kZwei, AktienSpalten("Versicherungsnummer", "Name des Schuldners", nullptr), N(Versicherungen)},
        {12, "Wiederkehrende Bezüge", "ERBWKBEZUEGE", kEine, BezugSpalten("Name des Schuldners", "Jahreswert"), N(Bezuege)},
        {13, "Berechnung Wiederkehrende Bezüge", "ERBWKBBerechnung", kEine, BerechnungSpalten(), N(SammleBezuegeBerechnung)},
        {14,
         "Verträge zugunsten Dritter",
         "ERBDritte",
         kEine,
         {{"Spalte 1", "Name des Begünstigten"}, {"Spalte 2", "Gegenstand"}, {"Spalte 3", "Wert"}},
         N(VertragZugDritter)},
        {15, "Darlehen", "ERBKap", kEine, KapSpalten("Name und Anschrift des Gläubigers", false), N(Darlehen)},
        {16,
         "Steuerschulden",
         "ERBAktien",
         kEine,
         {{"Spalte 1", "Finanzamt"}, {"Spalte 2a", "Steuernummer"}, {"Spalte 4", "Wert"}},
         N(Steuerschulden)},
        {17, "Sonstige Verbindlichkeiten", "ERBWKBEZUEGE", kEine, BezugSpalten("Name des Gläubigers", "Wert"),
         N(SonstigeVerbindlichkeiten)},
        {18, "Berechnung Sonstige Verbindlichkeiten", "ERBWKBBerechnung", kEine, BerechnungSpalten(), N(SammleSonstVerbBerechnung)},
        {19,
         "ERBVermächtnisse",
         "ERBVermaechtnisse",
         kEine,
         {{"Spalte 1", "Name des Erwerbers"}, {"Spalte 2", "Gegenstand"}, {"Spalte 3", "Wert"}},
         N(ListenVermaechtnisse)},
        {20,
         "Pflichtteilsansprüche",
         "ERBPflichtteil",
         kEine,
         {{"Spalte 1", "Name und Anschrift"}, {"Spalte 2", "Geltend gemacht am"}, {"Spalte 3", "Wert"}},
         N(Pflichtteile)},
        {21, "Schenkungen", "ERBSchenkungenAll", kEine, kVorschenkSpalten, N(Schenkungen)},
        {22,
         "Versorgungsbezüge",
         "ERBVersbez",
         kErwerber,
         {{"Spalte 1", "Zahlungsverpflichteter"}, {"Spalte 2", "Jahreswert"}, {"Spalte 3", "Einmalbetrag"}},
         E(Versorgungsbezuege, QuemSammler::OhneErwerber::NurSummentitel)},
        {23, "Berechnung Versorgungsbezüge", "ERBWKBBerechnung", kErwerber, BerechnungSpalten(), E(SammleVersbezBerechnung)},
        {24,
         "Ausländische ErbSt",
         "ERBAuslErbSt",
         kErwerber,
         {{"Spalte 1", "Bezeichnung des Auslandsvermögens"},
          {"Spalte 2", "Belegenheitsstaat"},
          {"Spalte 3", "Wert"},
          {"Spalte 4", "Ausländische Erbschaftsteuer"}},
         E(AuslaendischeSteuer)},
        {25, "Ges. zu tragende Schulden Erbanfall", "ERBGesondertSchulden", kErwerber, kGesondertSpalten, E(SchuldenErbanfall)},
        {26, "Ges. zu tragende Erbfallkosten Erbanfall", "ERBGesondertErbfallkosten", kErwerber, kGesondertSpalten,
         E(ErbfallkostenErbanfall)},
        {27, "Ges. zu tragende Vermächtnisse Erbanfall", "ERBGesondertVermaechtnis", kErwerber, kGesondertSpalten,
         E(VermaechtnisseErbanfall)},
        {28, "Ges. zu tragende Schulden Sonstige", "ERBGesondertSchulden", kErwerber, kGesondertSpalten, E(SchuldenSonstigerErwerb)},
        {29, "Ges. zu tragende Vermächtnisse Sonstige", "ERBGesondertVermaechtnis", kErwerber, kGesondertSpalten,
         E(VermaechtnisseSonstigerErwerb)},
        {30, "Ges. zu tragende Erbfallkosten Sonstige", "ERBGesondertErbfallkosten", kErwerber, kGesondertSpalten,
         E(ErbfallkostenSonstigerErwerb)},
        {31, "Schenkungen an den Erwerber", "ERBSchenkungen", kErwerber, kVorschenkSpalten, E(ErwerberSchenkungen)},
        {32, "Steuerentlastungen §§ 13a, 19a ErbStG", "ERBSteuerentlastung", kErwerber, EntlastungSpalten(),
         E(SammleEntlastung, QuemSammler::OhneErwerber::SummeNull, "Steuerentlastungen §§ 13a, 13b ErbStG")},
        {33,
         "Bemerkungen/Anträge",
         "ERBBemerkungen",
         kErwerber,
         {{"Spalte 1", "Antrag oder Bemerkung"}, {"Spalte 2", "Betrag"}},
         E(Bemerkungen, QuemSammler::OhneErwerber::SummeLeer)},
        {58, "Vermögensgegenstände", "ERBSteuerentlastung", kEine, EntlastungSpalten(), N(SammleVermoegensuebersicht)},
        {59, "Nachlassverbindlichkeiten", "ERBSteuerentlastung", kEine, EntlastungSpalten(), N(SammleVerbindlichkeiten)},
        {82,
         "Anlage Schulden § 13c",
         "ERBBemerkungen",
         kErwerber,
         {{"Spalte 1", "Grundstück"}, {"Spalte 2", "Wert in EUR"}},
         E(SchuldenP13c)},
    };
    return t;
}

// The report of a list: the base by the list's kind, the rows from SammleListe.
template <class Base>
class CQuemListe : public Base {
public:
    // The template name is looked up before the base is constructed, because the base takes it as
    // an argument. Of `info` only the entry number is kept here; it later serves as the index of
    // the acquirer.
    CQuemListe(int id, CWnd* parent, const CTSBSProtokollInfo& info, const PrinterInfo* printer, ERBMainApp* app)
        : Base(parent, ListenVorlage(id), info, printer, app), m_nId(id), m_nEintrag(info.m_nEintrag) {}

protected:
    // Without an application a null alternative is passed on, which SammleListe answers with an
    // empty list and success, not with an error. `this->` is needed because m_pApp comes from a
    // base that depends on the template parameter.
    bool Sammle(ListenInhalt& inhalt) override {
        return SammleListe(m_nId, this->m_pApp ? this->m_pApp->GetERBStErklAlternative() : nullptr, m_nEintrag, inhalt);
    }

private:
    int m_nId, m_nEintrag;
};

}  // namespace

// Hands out the same table the functions below search; RegistriereListenvorlagen takes its
// template names from it.
const std::vector<ListenDefinition<QuemSammler>>& QuemListentabelle() { return Tabelle(); }

// An unknown id gives an empty string. Several ids may give the same name: 25 and 28 both yield
// "ERBGesondertSchulden".
std::string ListenVorlage(int id) {
    const Definition* d = FindeListe(Tabelle(), id);
    return d ? d->m_Vorlage : std::string();
}

bool IstModulListe(int id) { return FindeListe(Tabelle(), id) != nullptr; }

// Goes by the kind in the row, so 31 is an acquirer's list and 21 is not, though both print gifts.
// An unknown id gives false.
bool IstErwerberListe(int id) {
    const Definition* d = FindeListe(Tabelle(), id);
    return d && d->m_Art == ListenArt::Erwerber;
}

// The caller owns the report; null means that the id is not in the table. The other two report
// classes are returned through CQuemAnlagenReport, so they have to stay derived from it.
std::unique_ptr<CQuemAnlagenReport> ErzeugeListe(int id, CWnd* parent, const CTSBSProtokollInfo& info, const PrinterInfo* printer,
                                                 ERBMainApp* app) {
    const Definition* d = FindeListe(Tabelle(), id);
    if (!d) return nullptr;
    // Comes before the report is constructed, so that its template is already known to the engine.
    // Repeated calls do no further work, as the registration runs under a once flag.
    RegistriereListenvorlagen();
    // Only the two special kinds return from within the switch. ListenArt::Eine leaves it for the
    // plain report below, which also gives every path a return value.
    switch (d->m_Art) {
        case ListenArt::ZweiListen:
            return std::make_unique<CQuemListe<CQuemAnlagen2Report>>(id, parent, info, printer, app);
        case ListenArt::Erwerber:
            return std::make_unique<CQuemListe<CQuemErwerberAnlagenReport>>(id, parent, info, printer, app);
        case ListenArt::Eine:
            break;
    }
    return std::make_unique<CQuemListe<CQuemAnlagenReport>>(id, parent, info, printer, app);
}

// Fills `out` for one list. True also covers the case that there is nothing to read; false from
// this function itself means that the acquirer could not be read, with the reason in m_Fehler.
// Otherwise the result is that of the row's reader.
bool SammleListe(int id, ERBStErklAlternative* alt, int erwerber, ListenInhalt& out) {
    const Definition* d = FindeListe(Tabelle(), id);
    // Sized before the first return, so that even an empty list has the parts its report prints:
    // two for list 3, one for list 2 and one for an unknown id.
    out.m_Teile.resize(d && d->m_Art == ListenArt::ZweiListen ? 2 : 1);
    if (!alt || !d) return true;
    ERBStErklAlternative& a = *alt;
    // Estate lists end here, before `erwerber` is looked at, so any index will do for them.
    if (d->m_Sammle.m_Nachlass) return d->m_Sammle.m_Nachlass(a, out);
    // A negative index, such as -1, means no acquirer and is never passed to Fetch. The decltype
    // only names the type of the holder, without calling Fetch, and yields an empty one.
    auto e = erwerber >= 0 ? a.m_objSetERBErben.Fetch(erwerber) : decltype(a.m_objSetERBErben.Fetch(0))();
    // Has to be asked before the test for an empty holder; otherwise a failed read could print as
    // a list without an acquirer.
    if (e.Lesefehler()) {
        out.m_Fehler = "Der Erwerber der Liste konnte nicht gelesen werden: " + e.GetStatus().message;
        return false;
    }
    // List 22 clears the total cell here and list 33 marks the total as empty. The other acquirer
    // lists use SummeNull, which has no branch: `out` keeps the total it came with.
    if (!e) {
        // No acquirer: the list's frame.
        if (d->m_Sammle.m_OhneErwerber == QuemSammler::OhneErwerber::NurSummentitel) out.m_SummeZelle.clear();
        if (d->m_Sammle.m_OhneErwerber == QuemSammler::OhneErwerber::SummeLeer) out.m_bSummeLeer = true;
        return true;
    }
    // The holder `e` lives until the reader has returned, so the acquirer stays held while its
    // rows are collected. The reader must be set here, which E sees to.
    return d->m_Sammle.m_Erwerber(a, *e, out);
}
