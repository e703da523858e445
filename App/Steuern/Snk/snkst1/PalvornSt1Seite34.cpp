// Pages 3 and 4 of the main gift return: savings, claims, interest, insurances, recurring
// benefits, debts taken over and counter-performances, the smaller asset groups typed here; the
// burdens, the earlier gifts from the same donor, the exemptions claimed, the costs and the
// deferral under § 25 ErbStG. The lists are shown only (their dialogs edit them): one line each,
// or "siehe Anlageblatt" with the total when there are several.
#include <array>
#include <memory>

#include "ERBSNKAktie.h"
#include "ERBSNKKapFord.h"
#include "ERBSNKVorschenk.h"
#include "ERBSNKWkBezuege.h"
#include "ERBSNKWkBezuegePerson.h"
#include "PalvornFormIds.h"
#include "PalvornSt1FormView.h"
#include "SNKGegenleistung.h"
#include "SchenkMainApp.h"
#include "SchenkSt1.h"
#include "SchenkStErklAlternative.h"
#include "St1Gegenstand.h"
#include "St1Listen.h"
#include "St1Zeilen.h"
#include "Wertpruefung.h"
#include "dervint/Format.h"
#include "dervint/StrmFmt.h"
#include "dervint/TDX.h"
#include "dolmar/Finanzamt.h"
#include "tolvane/MapSets.h"

namespace {
namespace F = FormIds::SNK_MB12_1;
using A = SchenkStErklAlternative;
// Takes the place of an amount or total when a stored record could not be read, so that a partial
// sum does not pass for the whole.
constexpr const char* kNichtLesbar = "nicht lesbar";

// The note is loaded from the string resources; the literal is the fallback when the resource
// cannot be loaded, so the row that points to the annex sheet does not stay blank.
std::string SieheAnlageblatt() {
    CString text;
    if (!text.LoadString(31222)) return "siehe Anlageblatt";
    return text;
}

// A typed zero is kept as a marker of its own, apart from a field never filled. The marker must be
// turned into 0.0 before an amount is added up or printed, otherwise it would enter the sum as if
// it were money.
double Wert(double v) { return dervint::IsGetippteNull(v) ? 0.0 : v; }

// A default-constructed date counts as "not entered"; only a date after it is worth printing.
bool NachLeer(const PtDate& d) { return d > PtDate(); }

// One line of a list: its texts and its amount.
struct Zeile {
    // In the order of the item ids handed to ZeigeEine: text i goes into the item ids[i].
    std::vector<std::string> texte;
    // As stored, so it may still hold the typed-zero marker; whoever adds it up passes it through
    // Wert first.
    double betrag = 0.0;
};

// The annual value of a benefit or burden: the one typed (a typed zero included), else the
// number of instalments times the instalment; at most the cap, which also stands for a value
// of 0.
double Jahreswert(ERBSNKWkBezuege& b, bool getippt) {
    // The flag tells a typed zero from a value never typed. Example: 12 instalments of 500 give
    // 6000; a typed value of 4000 wins over that when getippt is set. Page 3's benefits pass true;
    // page 4's burdens pass false and so always use the product.
    double jahr = getippt && (b.m_JahreswertManuell != 0.0 || b.GetGetippteNullFlag("m_JahreswertManuell"))
                      ? b.m_JahreswertManuell
                      : b.m_nAnzahlRaten * b.m_HoeheDerRate;
    // A cap of 0 means that there is none. With a cap of 5000, a value of 6000 becomes 5000, a
    // value of 0 also becomes 5000, and 4000 stays.
    if (b.m_Maximalwert != 0.0 && (jahr > b.m_Maximalwert || jahr == 0.0)) jahr = b.m_Maximalwert;
    return jahr;
}

using Sicht34 = CPalvornSt1FormView;

// One line per list: the first record, or "siehe Anlageblatt" with the total.
void ZeigeEine(Sicht34& v, const std::vector<int>& ids, int betrag, const std::vector<Zeile>& z, bool ganz) {
    // Expects z to hold the records that could be read, and ganz to say whether that was all of
    // them. An empty list gives blank texts and a total of 0; with ganz false the texts are still
    // shown, but the total is not.
    double summe = 0.0;
    for (const Zeile& e : z) summe += Wert(e.betrag);
    // Fills the texts for exactly one record and blanks them for none or several, so nothing from
    // an earlier display remains. The second bound covers a record with fewer texts than there are
    // items.
    for (size_t i = 0; i < ids.size(); ++i) v.ZeigeText(ids[i], z.size() == 1 && i < z[0].texte.size() ? z[0].texte[i] : std::string());
    // Must follow the loop, which has just blanked this item.
    if (z.size() >= 2) v.ZeigeText(ids[0], SieheAnlageblatt());
    if (ganz)
        v.SetResultItem(betrag, summe);
    else
        v.ZeigeText(betrag, kNichtLesbar);
}

// The smaller asset groups typed on page 3.
const auto kSeite3Gruppen = st1gegenstand::Gruppen<SchenkSt1>({{F::ZahlungsmittelWert, F::ZahlungsmittelJa, F::ZahlungsmittelNein},
                                                               {F::EdelmetalleWert, F::EdelmetalleJa, F::EdelmetalleNein},
                                                               {F::HausratWert, F::HausratJa, F::HausratNein},
                                                               {F::AndereWert, F::AndereJa, F::AndereNein},
                                                               {F::RechteWert, F::RechteJa, F::RechteNein}});

// The rows of the earlier gifts on page 4: tax number, date, description, tax office, value.
const int kVorRows[6][5] = {{F::Vor1Steuernummer, F::Vor1Datum, F::Vor1Bezeichnung, F::Vor1Finanzamt, F::Vor1Wert},
                            {F::Vor2Steuernummer, F::Vor2Datum, F::Vor2Bezeichnung, F::Vor2Finanzamt, F::Vor2Wert},
                            {F::Vor3Steuernummer, F::Vor3Datum, F::Vor3Bezeichnung, F::Vor3Finanzamt, F::Vor3Wert},
                            {F::Vor4Steuernummer, F::Vor4Datum, F::Vor4Bezeichnung, F::Vor4Finanzamt, F::Vor4Wert},
                            {F::Vor5Steuernummer, F::Vor5Datum, F::Vor5Bezeichnung, F::Vor5Finanzamt, F::Vor5Wert},
                            {F::Vor6Steuernummer, F::Vor6Datum, F::Vor6Bezeichnung, F::Vor6Finanzamt, F::Vor6Wert}};

// The exemptions and reductions claimed on page 4, one text each.
std::vector<std::string> BefreiungsZeilen(const A& alt) {
    // The order of the checks is the order on the form. Seven answers can each add one entry, so
    // even the six lines of the 2012 form may not hold them all; ZeigeS4Befreiungen decides by the
    // size of this vector.
    std::vector<std::string> zeilenText;
    // Goes through Wert so that a typed zero prints as 0 and not as its marker.
    auto betrag = [](double v) { return StrmFmt(Wert(v), 1, 0); };
    if (antwort::Ja<&SchenkStErklAlternative::m_bFamilienwohnheim>(alt))
        zeilenText.push_back("Erwerb gem. § 13 Abs. 1 Nr. 4a ErbStG (Familienwohnheim)  Wert: " + betrag(alt.m_Familienwohnheim));
    if (antwort::Ja<&SchenkStErklAlternative::m_bPflege>(alt))
        zeilenText.push_back("Geldzuwendung für Pflege gem. § 13 Abs. 1 Nr. 9a ErbStG  Wert: " + betrag(alt.m_Pflege));
    if (antwort::Ja<&SchenkStErklAlternative::m_bUnterhaltAusbildung>(alt))
        zeilenText.push_back("Zuwendung für Unterhalt/Ausbildung gem. § 13 Abs. 1 Nr. 12 ErbStG  Wert: " +
                             betrag(alt.m_UnterhaltAusbildung));
    if (antwort::Ja<&SchenkStErklAlternative::m_bGelegenheitsgeschenke>(alt))
        zeilenText.push_back("Gelegenheitsgeschenke gem. § 13 Abs. 1 Nr. 14 ErbStG  Wert: " + betrag(alt.m_Gelegenheitsgeschenke));
    if (antwort::Ja<&SchenkStErklAlternative::m_bSonstigeBefreiungen>(alt)) {
        // Both free-text exemptions share one entry and therefore take one line on the form; the
        // second is appended only when it has an amount.
        std::string t = alt.m_SonstigeBefreiung1Text.Str() + "  Wert: " + betrag(alt.m_SonstigeBefreiung1);
        if (alt.m_SonstigeBefreiung2 != 0.0) t += "  " + alt.m_SonstigeBefreiung2Text.Str() + "  Wert: " + betrag(alt.m_SonstigeBefreiung2);
        zeilenText.push_back(t);
    }
    // The line break lies inside one entry: heading and details go into the same form item and
    // count once against the available lines.
    if (antwort::Ja<&SchenkStErklAlternative::m_bProgressionsvorbehalt>(alt))
        zeilenText.push_back("Progressionsvorbehalt bei steuerfreiem Auslandsvermögen (§ 19(2) ErbStG) \n" +
                             alt.m_ProgressionsvorbehaltBezeichnung.Str() + "  Staat: " + alt.m_ProgressionsvorbehaltStaat.Str() +
                             "  Wert: " + betrag(alt.m_SteuerfreiProgression));
    if (antwort::Ja<&SchenkStErklAlternative::m_bMehrfacherwerb>(alt))
        zeilenText.push_back("Steuerermäßigung bei mehrf. Erwerb desselben Vermögens (§ 27 ErbStG) \n" +
                             alt.m_MehrfacherwerbBezeichnung.Str() + "  Datum: " + dervint::FormatDatum(alt.m_MehrfacherwerbDatum) +
                             "  Steuerwert: " + betrag(alt.m_MehrfacherwerbSteuerwert) + "  ErbSt: " + betrag(alt.m_MehrfacherwerbERBSt));
    return zeilenText;
}

}  // namespace

// Describes the event that ends the payments, for the term item of benefits (page 3) and burdens
// (page 4). A stored word that is no valid term is named with its raw value instead of being shown
// as some other term.
std::string CPalvornSt1FormView::Ereignis(ERBSNKWkBezuege& r) {
    const std::optional<gespeichert::Laufzeit> laufzeit = wahl::Lies(r.m_wLaufzeit);
    if (!laufzeit) return "Laufzeit beschädigt (gespeicherter Wert " + wahl::WortText(r.m_wLaufzeit) + ")";
    switch (*laufzeit) {
        case gespeichert::Laufzeit::Lebenslang: {
            std::string text;
            if (!r.m_NamePersonLebensdauer.IsEmpty()) text = "Tod von " + r.m_NamePersonLebensdauer.Str();
            // A minimum term needs both the answer "ja" and a date; a date left over under another
            // answer is not printed. The maximum term below follows the same rule.
            if (antwort::Ja<&ERBSNKWkBezuege::m_bMindestlaufzeit>(r) && NachLeer(r.m_MindestlaufzeitBis))
                text += ", mindestens bis " + StrmFmt(r.m_MindestlaufzeitBis, 0);
            if (antwort::Ja<&ERBSNKWkBezuege::m_bHoechstlaufzeit>(r) && NachLeer(r.m_HoechstlaufzeitBis))
                text += ", maximal bis " + StrmFmt(r.m_HoechstlaufzeitBis, 0);
            return text;
        }
        case gespeichert::Laufzeit::Befristet:
            // A limited term without a last instalment date gives an empty text, not an empty
            // date.
            return NachLeer(r.m_LetzteRate) ? StrmFmt(r.m_LetzteRate, 0) : std::string();
        case gespeichert::Laufzeit::Unbestimmt:
            return "unbestimmt";
        case gespeichert::Laufzeit::Immerwaehrend:
            return "immer während";
        default:
            return {};
    }
}

// ZeigePersonen writes only the persons it finds, so its callers clear the six items first;
// otherwise the persons of an earlier display would remain.
void CPalvornSt1FormView::LeerePersonen(const int ids[6]) {
    for (int i = 0; i < 6; ++i) ZeigeText(ids[i], "");
}

void CPalvornSt1FormView::ZeigePersonen(ERBSNKWkBezuege& rec, const int ids[6]) {
    // ids: name, sex, birth date of person 1, then of person 2.
    int i = 0;
    // Person i fills the ids from 3 * i on: the first uses 0 to 2, the second 3 to 5. The form has
    // room for two, so further records are passed over; without the check the index would run past
    // the six ids.
    MapSetWalk<ERBSNKWkBezuegePerson>(rec.m_objSetERBSNKWkBezuegePerson, [&](ERBSNKWkBezuegePerson& p) {
        if (i >= 2) return;
        ZeigeText(ids[3 * i], p.m_Name.Str() + (p.m_Anschrift.IsEmpty() ? "" : ", " + p.m_Anschrift.Str()));
        // The value 0 reads as "männlich" only when the person has a name, so a record without a
        // name does not show a sex nobody entered. 1 is shown with or without a name, any other
        // value as blank.
        const char* geschlecht = !p.m_Name.IsEmpty() && p.m_bGeschlecht == 0 ? "männlich" : p.m_bGeschlecht == 1 ? "weiblich" : "";
        ZeigeText(ids[3 * i + 1], geschlecht);
        ZeigeText(ids[3 * i + 2], dervint::FormatDatum(p.m_Geburtstag));
        ++i;
    });
}

// --- page 3 ---

void CPalvornSt1FormView::ExchangeS3(CDataExchange* pDX, CPalvornSt1Document* doc) {
    // Shown only: whether each list has entries, and its line.
    static const st1zeilen::Zeile<Sicht34, A> kSeite3[] = {
        st1zeilen::Anzahl<Sicht34, A>(F::BausparJa, F::BausparNein, &A::m_objSetBausparguthaben),
        st1zeilen::Anzahl<Sicht34, A>(F::KapFordJa, F::KapFordNein, &A::m_objSetKapForderungen),
        st1zeilen::Anzahl<Sicht34, A>(F::SonstFordJa, F::SonstFordNein, &A::m_objSetSonstForderungen),
        st1zeilen::Anzahl<Sicht34, A>(F::ZinsenJa, F::ZinsenNein, &A::m_objSetZinsen),
        st1zeilen::Anzahl<Sicht34, A>(F::VersicherungJa, F::VersicherungNein, &A::m_objSetVersicherungen),
        st1zeilen::Anzahl<Sicht34, A>(F::BezugJa, F::BezugNein, &A::m_objSetWkBezuege),
        st1zeilen::Anzahl<Sicht34, A>(F::VerbJa, F::VerbNein, &A::m_objSetUebernVerb),
        st1zeilen::Anzahl<Sicht34, A>(F::GegenJa, F::GegenNein, &A::m_objSetGegenleistungen),
        st1zeilen::AusAnlage<Sicht34, A>(&Sicht34::ZeigeS3Forderungen),
        st1zeilen::AusAnlage<Sicht34, A>(&Sicht34::ZeigeS3Versicherungen),
        st1zeilen::AusAnlage<Sicht34, A>(&Sicht34::ZeigeS3Bezuege),
        st1zeilen::AusAnlage<Sicht34, A>(&Sicht34::ZeigeS3Verbindlichkeiten),
        st1zeilen::AusAnlage<Sicht34, A>(&Sicht34::ZeigeS3Aeltere),
    };
    // Decides which rows the page has and, further down, whether the tax-advice costs are
    // exchanged here.
    const bool neu = Form2012();
    if (SchenkStErklAlternative* alt = doc->GetSchenkStErklAlternative()) st1zeilen::Tausche<Sicht34, A>(pDX, *this, kSeite3, *alt, neu);
    SchenkSt1* st1 = doc->GetSchenkSt1();
    // Without the return record only the asset groups are left out; the lists above come from the
    // other record and are already shown.
    if (!st1) return;
    // The tax-advice costs belong to this page on the older forms only. On the 2012 form
    // ExchangeS4Kosten handles them on page 4, so each form exchanges the field in one place.
    ExchangeGruppen(pDX, st1, !neu);
}

void CPalvornSt1FormView::ZeigeS3Forderungen(SchenkStErklAlternative& alt, bool) {
    // Shared by the three lists made of the same record type. A result of 0 from ReadEach means
    // that the whole list was read; anything else makes ZeigeEine withhold the total.
    auto aktien = [&](ERBSNKAktieSet& set, const std::vector<int>& ids, int betrag) {
        std::vector<Zeile> z;
        const bool ganz = set.ReadEach([&](ERBSNKAktie& a) { z.push_back({{a.m_Name.Str(), a.m_Geldinstitut.Str()}, a.m_Wert}); }) == 0;
        ZeigeEine(*this, ids, betrag, z, ganz);
    };
    aktien(alt.m_objSetBausparguthaben, {F::BausparName, F::BausparInstitut}, F::BausparWert);
    std::vector<Zeile> z;
    // The form has two text items for a claim, so debtor, nominal amount and interest rate are
    // joined in the second one.
    const bool ganz = alt.m_objSetKapForderungen.ReadEach([&](ERBSNKKapFord& k) {
        z.push_back({{k.m_Bezeichnung.Str(),
                      k.m_Schuldnername.Str() + ", " + StrmFmt(k.m_Nennbetrag, 1, 0) + ", " + StrmFmt(k.m_Zinssatz, 1, 2) + "%"},
                     k.m_Wert});
    }) == 0;
    ZeigeEine(*this, {F::KapFordName, F::KapFordInstitut}, F::KapFordWert, z, ganz);
    aktien(alt.m_objSetSonstForderungen, {F::SonstFordName, F::SonstFordInstitut}, F::SonstFordWert);
    aktien(alt.m_objSetZinsen, {F::ZinsenName, F::ZinsenInstitut}, F::ZinsenWert);
}

void CPalvornSt1FormView::ZeigeS3Versicherungen(SchenkStErklAlternative& alt, bool) {
    // Insurances: no record leaves the row empty; the total stands below in any case.
    std::vector<Zeile> z;
    // The same read serves two amounts: the one in the row and the separate total below it.
    const bool ganz = alt.m_objSetVersicherungen.ReadEach([&](ERBSNKAktie& a) {
        z.push_back({{a.m_Name.Str(), a.m_Geldinstitut.Str()}, a.m_Wert});
    }) == 0;
    ZeigeEine(*this, {F::VersicherungName, F::VersicherungInstitut}, F::VersicherungWert, z, ganz);
    // ZeigeEine has just put 0 or the unreadable note there. Without a record to show, the row
    // stays blank and only the total below speaks.
    if (z.empty()) ZeigeText(F::VersicherungWert, "");
    // Added up again because ZeigeEine does not hand its sum back; Wert must be applied here too,
    // so that both amounts agree.
    double summe = 0.0;
    for (const Zeile& e : z) summe += Wert(e.betrag);
    if (ganz)
        SetResultItem(F::VersicherungSumme, summe);
    else
        ZeigeText(F::VersicherungSumme, kNichtLesbar);
}

void CPalvornSt1FormView::ZeigeS3Bezuege(SchenkStErklAlternative& alt, bool) {
    // Recurring benefits: the first one with its burdened asset and persons, the total of the
    // capital values of all.
    static const int personen[6] = {F::BezugPerson1, F::BezugGeschlecht1, F::BezugGeburt1,
                                    F::BezugPerson2, F::BezugGeschlecht2, F::BezugGeburt2};
    // The walk adds up every record but fills the items from the first only. Whether it was the
    // only one is known just after the walk, so the block for n != 1 then overwrites what the
    // first record left.
    double summe = 0.0;
    int n = 0;
    // Needed before the walk because ZeigePersonen runs only for a lifelong term; a benefit with
    // another term must not keep the persons shown before.
    LeerePersonen(personen);
    const int rc = MapSetWalk<ERBSNKWkBezuege>(alt.m_objSetWkBezuege, [&](ERBSNKWkBezuege& b) {
        summe += Wert(b.m_Kapitalwert);
        // n is tested before it is raised: the first record sees 0 and goes on, the second sees 1
        // and contributes its capital value only.
        if (n++ > 0) return;
        ZeigeText(F::BezugName, b.m_Bezeichnung.Str());
        ZeigeText(F::BezugSchuldner, b.m_Schuldner.Str());
        ZeigeText(F::BezugLetzteRate, dervint::FormatDatum(b.m_LetzteRate));
        // Passes true: an annual value typed by hand counts for the benefits.
        SetResultItem(F::BezugJahreswert, Jahreswert(b, true));
        ZeigeText(F::BezugLaufzeit, Ereignis(b));
        ZeigeText(F::BezugWG, b.m_WGBezeichnung.Str());
        ZeigeText(F::BezugWGLage, b.m_WGLage.Str() + (b.m_WGFirmaUndAnteile.IsEmpty() ? "" : ", " + b.m_WGFirmaUndAnteile.Str()));
        SetResultItem(F::BezugVerkehrswert, b.m_Verkehrswert);
        SetResultItem(F::BezugWGWert, b.m_WGSteuerwert);
        SetResultItem(F::BezugFlaeche, b.m_FlaecheBelastet);
        SetResultItem(F::BezugGesamtflaeche, b.m_Gesamtflaeche);
        const std::optional<gespeichert::Laufzeit> laufzeit = wahl::Lies(b.m_wLaufzeit);
        // An empty optional compares unequal to every term, so a damaged word gives false here and
        // needs the separate check after Paar.
        const bool leben = laufzeit == gespeichert::Laufzeit::Lebenslang;
        // Paar always ticks one of the two boxes. For a damaged term that would be "nein", an
        // answer nobody gave, hence the correction in the next statement.
        Paar(F::BezugLebenJa, F::BezugLebenNein, leben);
        if (!laufzeit) SetFormItemCheck(F::BezugLebenNein, 0);  // a damaged term ticks neither box
        if (leben) ZeigePersonen(b, personen);
    });
    // With no record everything is emptied; with two or more the name item points to the annex
    // sheet and the rest is emptied, since the details of the first record would read as those of
    // all. Both term boxes are cleared because no single answer applies.
    if (n != 1) {
        ZeigeText(F::BezugName, n >= 2 ? SieheAnlageblatt() : "");
        for (int id : {F::BezugSchuldner, F::BezugWG, F::BezugWGLage, F::BezugLaufzeit, F::BezugLetzteRate}) ZeigeText(id, "");
        for (int id : {F::BezugJahreswert, F::BezugVerkehrswert, F::BezugWGWert, F::BezugFlaeche, F::BezugGesamtflaeche})
            SetResultItem(id, 0.0);
        SetFormItemCheck(F::BezugLebenJa, 0);
        SetFormItemCheck(F::BezugLebenNein, 0);
        LeerePersonen(personen);
    }
    // Any result other than 0 means that the walk did not read the whole list, so the sum may lack
    // records.
    if (rc == 0)
        SetResultItem(F::BezugSumme, summe);
    else
        ZeigeText(F::BezugSumme, kNichtLesbar);
}

void CPalvornSt1FormView::ZeigeS3Verbindlichkeiten(SchenkStErklAlternative& alt, bool) {
    // Debts of the donor taken over.
    double summe = 0.0;
    // Same pattern as in ZeigeS3Bezuege: all records are added up, the first fills the items, and
    // the check on n afterwards takes them back unless it was the only one.
    int n = 0;
    const int rc = MapSetWalk<ERBSNKKapFord>(alt.m_objSetUebernVerb, [&](ERBSNKKapFord& k) {
        summe += Wert(k.m_Wert);
        if (n++ > 0) return;
        ZeigeText(F::VerbBezeichnung, k.m_Bezeichnung.Str());
        // The record type is shared with the claims, so the creditor of a debt taken over stands
        // in the member for the debtor's name; the address follows only when there is one.
        ZeigeText(F::VerbGlaeubiger, k.m_Schuldnername.Str() + (k.m_Anschrift.IsEmpty() ? "" : "  " + k.m_Anschrift.Str()));
        ZeigeText(F::VerbZinssatz, dervint::FormatZahl(k.m_Zinssatz, 2));
        SetResultItem(F::VerbNennbetrag, k.m_Nennbetrag);
    });
    // The amount item is left out here because it is set below in any case: it carries the total,
    // which for a single debt is that debt's own value.
    if (n != 1) {
        ZeigeText(F::VerbBezeichnung, n >= 2 ? SieheAnlageblatt() : "");
        ZeigeText(F::VerbGlaeubiger, "");
        ZeigeText(F::VerbZinssatz, dervint::FormatZahl(0.0, 2));
        SetResultItem(F::VerbNennbetrag, 0.0);
    }
    if (rc == 0)
        SetResultItem(F::VerbWert, summe);
    else
        ZeigeText(F::VerbWert, kNichtLesbar);
}

void CPalvornSt1FormView::ZeigeS3Aeltere(SchenkStErklAlternative& alt, bool neu) {
    // The older counter-performance list belongs to page 3 before 2009.
    if (!palvorn::Recht2009(&alt)) ZeigeGegenleistungen(&alt);
    // On the 2012 form these costs are typed on page 4 (ExchangeS4Kosten); here the older forms
    // only show them, with the answer taken from the stored amount.
    if (!neu) {
        Paar(F::NebenkostenJa, F::NebenkostenNein, alt.m_Erwerbsnebenkosten != 0.0);
        SetResultItem(F::Erwerbsnebenkosten, alt.m_Erwerbsnebenkosten);
    }
}

// Called from page 3 before the 2009 law and from page 4 under it. Both callers test the same
// condition with opposite sense, so only one of the two pages fills these items for a given gift.
void CPalvornSt1FormView::ZeigeGegenleistungen(SchenkStErklAlternative* alt) {
    double summe = 0.0;
    int n = 0;
    const int rc = MapSetWalk<SNKGegenleistung>(alt->m_objSetGegenleistungen, [&](SNKGegenleistung& g) {
        summe += Wert(g.m_Wert);
        if (n++ > 0) return;
        ZeigeText(F::GegenBezeichnung, g.m_Bezeichnung.Str());
        ZeigeText(F::GegenEmpfaenger, g.m_Empfaenger.Str());
    });
    // After the walk, so that it can take back the texts of the first record when there are
    // several; the total below stands whatever the count.
    if (n != 1) {
        ZeigeText(F::GegenBezeichnung, n >= 2 ? SieheAnlageblatt() : "");
        ZeigeText(F::GegenEmpfaenger, "");
    }
    if (rc == 0)
        SetResultItem(F::GegenWert, summe);
    else
        ZeigeText(F::GegenWert, kNichtLesbar);
}

void CPalvornSt1FormView::ExchangeGruppen(CDataExchange* pDX, SchenkSt1* st1, bool mitBeratung) {
    // The smaller asset groups typed on the form: one asset line each; a value of 0 removes it.
    // The values are the exchange's own: a saving exchange writes the fields into them when it
    // commits, also when the gift is read-only and they go nowhere. They start from the stored
    // lines in both directions: a field left as it was shown keeps its line, it never counts as
    // emptied. A line that cannot be read is named so and never exchanged.
    std::array<double, 6>& werte = pDX->Halte(std::array<double, 6>{});
    // Slots 0 to 4 are the groups in the order of kSeite3Gruppen, slot 5 is the tax-advice costs.
    // This array is only needed during the call and may be local; the other two are read by the
    // deferred write and must live in the exchange.
    std::array<bool, 6> lesbar{};
    // Has to come before the fields are exchanged, because the stored values are the starting
    // point they are exchanged against.
    LiesGruppen(*st1, werte, lesbar);
    // Which fields the user changed: only their lines follow.
    std::array<bool, 6>& getippt = pDX->Halte(std::array<bool, 6>{});
    for (size_t i = 0; i < 6; ++i) {
        // Indices 0 to 4 take the group's amount item, index 5 the tax-advice costs.
        const int id = i < kSeite3Gruppen.size() ? kSeite3Gruppen[i].betrag : F::Steuerberatungskosten;
        const CNItemBase* feld = FindItem(id);
        // A field counts as changed when it was never loaded or its text differs from the loaded
        // one. An unreadable line is never marked as changed, so the write below cannot replace or
        // delete it.
        getippt[i] = lesbar[i] && feld && (!feld->m_bLoaded || feld->m_Text != feld->m_LoadedText);
        // No value of these objects and no tax-advice cost is below 0.
        if (lesbar[i] && (i < kSeite3Gruppen.size() || mitBeratung)) _TDX_BetragAbNull(pDX, id, werte[i], GetFormData(), this);
    }
    // The boxes follow the text of the amount items (UpdateYesNo reads it), so they are set after
    // the loop has shown the amounts.
    if (!pDX->m_bSaveAndValidate) {
        for (size_t i = 0; i < kSeite3Gruppen.size(); ++i)
            ZeigeGruppenPaar(kSeite3Gruppen[i].betrag, kSeite3Gruppen[i].ja, kSeite3Gruppen[i].nein, lesbar[i]);
        if (mitBeratung) ZeigeGruppenPaar(F::Steuerberatungskosten, F::BeratungJa, F::BeratungNein, lesbar[5]);
        return;
    }
    // A read-only gift takes part in the exchange up to this point, but no write to its lines is
    // queued.
    if (IsReadOnly()) return;
    // Runs when the exchange commits, after the field writes queued in the loop, so that werte
    // holds what was typed by then. It works through pointers into values the exchange keeps;
    // references to locals would be dead at that time.
    pDX->Write([this, st1, w = &werte, g = &getippt, mitBeratung] {
        // Example: with only the second group changed to 300, just that line is stored and the
        // other four keep their records untouched.
        for (size_t i = 0; i < kSeite3Gruppen.size(); ++i)
            if ((*g)[i]) ExchangeVermoegensgegenstand(st1->*kSeite3Gruppen[i].od, (*w)[i], kSeite3Gruppen[i].name);
        // Both conditions are needed: slot 5 of getippt is worked out even where this page does
        // not exchange the tax-advice costs.
        if (mitBeratung && (*g)[5]) ExchangeSteuerberatung(st1, (*w)[5]);
    });
}

void CPalvornSt1FormView::LiesGruppen(SchenkSt1& st1, std::array<double, 6>& werte, std::array<bool, 6>& lesbar) {
    // A missing line is a normal case and counts as readable with the value 0; only a read error
    // clears the flag. Mixing the two up would let an unreadable line be overwritten as if it did
    // not exist.
    for (size_t i = 0; i < kSeite3Gruppen.size(); ++i) {
        auto item = (st1.*kSeite3Gruppen[i].od).Fetch();
        lesbar[i] = !item.Lesefehler();
        werte[i] = item ? item->m_Wert : 0.0;
    }
    // Reads the first line only, the same one ExchangeSteuerberatung changes, so the value shown
    // and the value written belong together.
    auto beratung = st1.m_objSetSteuerberatung.Fetch(0);
    lesbar[5] = !beratung.Lesefehler();
    werte[5] = beratung ? beratung->m_Wert : 0.0;
}

void CPalvornSt1FormView::ZeigeGruppenPaar(int betrag, int ja, int nein, bool lesbar) {
    // A readable amount takes its answer from the text just shown; otherwise the note replaces it
    // and both boxes are cleared below.
    if (lesbar) return UpdateYesNo(betrag, ja, nein);
    // Neither yes nor no: the line is there, its value unknown.
    ZeigeText(betrag, kNichtLesbar);
    SetFormItemCheck(ja, 0);
    SetFormItemCheck(nein, 0);
}

// Works from what the item shows, not from the record, so it must run after the amount was put
// there. "250" ticks yes; "0" and an empty item tick no.
void CPalvornSt1FormView::UpdateYesNo(int amount, int yes, int no) {
    double wert = 0.0;
    const std::string text = GetFormItemText(amount);
    // An item the form does not have, or a text that is no number, leaves the boxes as they are
    // instead of guessing an answer.
    if (!FindItem(amount) || (!text.empty() && !dervint::ParseZahl(text, wert))) return;
    SetFormItemCheck(yes, wert != 0.0 ? 1 : 0);
    SetFormItemCheck(no, wert != 0.0 ? 0 : 1);
}

// Keeps one referenced asset line in step with a value. The function supplies the two actions,
// removing a line and setting one, and leaves the choice between them to Folge, which gets the
// reference, the value and the name. Results are 0 for success and -1 for failure.
int CPalvornSt1FormView::ExchangeVermoegensgegenstand(ERBSNKVermoegensgegenstandQOnDemand& od, double value, const std::string& name,
                                                      bool nameGetippt) {
    auto entferne = [](ERBSNKVermoegensgegenstand& item) {
        item.Delete();
        return 0;
    };
    // The captures by reference refer to this call's parameters, so the action must not outlive
    // the call.
    auto setze = [this, &od, &name, nameGetippt](ERBSNKVermoegensgegenstand* item, double wert) {
        // An existing line is changed in place. Its name is replaced only when the caller says the
        // name was typed, as the foreign lines of page 2 do, or when it has none yet.
        if (item) {
            item->m_Wert = wert;
            // A new value keeps the item's own name.
            if (nameGetippt || item->m_Bezeichnung.Str().empty()) item->m_Bezeichnung = name;
            return item->StoreMap(1, 0) == 0 ? 0 : -1;
        }
        // No line yet: a new one needs the project base. If it cannot be created, the action ends
        // with -1 before the reference is touched.
        CPalvornDocument* doc = GetPalvornDocument();
        auto* neu = st1gegenstand::Neu<ERBSNKVermoegensgegenstand>(doc ? doc->GetProjectBase() : nullptr, name);
        if (!neu) return -1;
        neu->m_Wert = wert;
        neu->m_Bezeichnung = name;
        // The order matters: the reference is set and the object stored while this function still
        // holds it; Forget comes last, and neu is not used after it. That is why the result of the
        // store is kept in rc.
        od.SetReference(neu);
        const int rc = neu->StoreMap(1, 0);
        neu->Forget();  // the store list holds its object, the reference names it
        return rc == 0 ? 0 : -1;
    };
    return st1gegenstand::Folge(od, value, name, entferne, setze);
}

// Works on a set where the asset groups use a single reference, hence its own way of removing,
// changing and creating. A typed zero is first turned into a plain 0, so it removes the line like
// any other zero.
int CPalvornSt1FormView::ExchangeSteuerberatung(SchenkSt1* st1, double value) {
    // Only the first line of the tax-advice costs counts.
    if (dervint::IsGetippteNull(value)) value = 0.0;
    auto vorhanden = st1->m_objSetSteuerberatung.Fetch(0);
    // Must be checked before the line is taken as missing: otherwise a value would append a second
    // line next to the unreadable one, and a 0 would report success without removing anything.
    if (vorhanden.Lesefehler()) {
        AfxMessageBox("Die Steuerberatungskosten können nicht gelesen werden; sie wurden nicht geändert.", MB_OK | MB_ICONWARNING);
        return -1;
    }
    // Zero means that no line should exist; when there is none, that is already a success.
    if (value == 0.0) {
        if (!vorhanden) return 0;
        ERBSNKVermoegensgegenstand* item = vorhanden.get();
        // Taken before vorhanden lets go of the line, because item is still used after the set has
        // dropped its entry.
        kordavel::Pin pin(item);
        vorhanden.Reset();
        st1->m_objSetSteuerberatung.Delete();
        item->Delete();
        return 0;
    }
    // Only the amount changes; the description stored with the line stays.
    if (ERBSNKVermoegensgegenstand* item = vorhanden.get()) {
        item->m_Wert = value;
        return item->StoreMap(1, 0) == 0 ? 0 : -1;
    }
    CPalvornDocument* doc = GetPalvornDocument();
    PtBase* db = doc ? doc->GetProjectBase() : nullptr;
    auto* neu = db ? new ERBSNKVermoegensgegenstand(db) : nullptr;
    // Covers three failures at once: no document or base, no object, and an object without its
    // data. Deleting a null pointer does nothing, and an object that does exist is not yet in the
    // set, so it must be freed here.
    if (!neu || !neu->GetObject()) {
        delete neu;
        AfxMessageBox("Die Steuerberatungskosten konnten nicht angelegt werden.", MB_OK | MB_ICONWARNING);
        return -1;
    }
    neu->m_Wert = value;
    neu->m_Bezeichnung = "Steuerberatungskosten";
    // Appended before it is stored and given up only at the end, as in
    // ExchangeVermoegensgegenstand; neu must not be used after Forget.
    st1->m_objSetSteuerberatung.Append(neu);
    const int rc = neu->StoreMap(1, 0);
    neu->Forget();
    return rc == 0 ? 0 : -1;
}

// --- page 4 ---

void CPalvornSt1FormView::ExchangeVorschenkung(const int ids[5], ERBSNKVorschenk& r) {
    // The usual format of a tax number; it stays when the office is not given, not found or has no
    // format of its own.
    std::string maske = "999 999 999 999";
    double nummer = 0.0;
    // The office id must be a number other than 0 before the lookup is tried; an empty,
    // non-numeric or zero id keeps the stored office name.
    if (!r.m_FinanzamtID.IsEmpty() && dervint::ParseZahl(r.m_FinanzamtID.Str(), nummer) && nummer != 0.0) {
        Finanzamt* fa = nullptr;
        if (FindFANumber(fa, r.m_FinanzamtID) >= 1 && fa) {
            if (!fa->GetSteuerNrFormat().IsEmpty()) maske = fa->GetSteuerNrFormat().Str();
            PtString name1, name2;
            fa->getNamen(name1, name2);
            // Changes the record in memory so that the name shown below is the current one;
            // nothing is stored here.
            r.m_FinanzamtName = name1;
        }
        // Outside the inner check on purpose: an office handed out is released even when the
        // lookup's result was below 1.
        if (fa) fa->Release(-1, -1);
    }
    MaskPictEdit(this, ids[0], maske);
    ZeigeText(ids[0], r.m_Aktenzeichen.Str());
    ZeigeText(ids[1], dervint::FormatDatum(r.m_Erwerb));
    ZeigeText(ids[2], r.m_Bezeichnung.Str());
    ZeigeText(ids[3], r.m_FinanzamtName.Str());
    // A value of 0 leaves the item blank instead of showing "0 €".
    ZeigeText(ids[4], r.m_Steuerwert != 0.0 ? StrmFmt(Wert(r.m_Steuerwert), 1, 0) + " €" : std::string());
}

void CPalvornSt1FormView::ExchangeS4(CDataExchange* pDX, CPalvornSt1Document* doc) {
    // Shown only but for the costs: the burdens, the earlier gifts, the exemptions claimed, the
    // counter-performances of the 2009 law and the § 25 answer (its boxes change it).
    static const st1zeilen::Zeile<Sicht34, A> kSeite4[] = {
        st1zeilen::Anzahl<Sicht34, A>(F::LeistJa, F::LeistNein, &A::m_objSetLeistAuflagen),
        st1zeilen::Anzahl<Sicht34, A>(F::NutzJa, F::NutzNein, &A::m_objSetNutzAuflagen),
        st1zeilen::AusAnlage<Sicht34, A>(&Sicht34::ZeigeS4Auflagen),
        st1zeilen::AusAnlage<Sicht34, A>(&Sicht34::ZeigeS4Vorschenkungen),
        st1zeilen::AusAnlage<Sicht34, A>(&Sicht34::ZeigeS4Befreiungen),
        st1zeilen::AusAnlage<Sicht34, A>(&Sicht34::ZeigeS4Gegenleistungen),
        st1zeilen::JaNeinZeigen<Sicht34, A>(F::P25Ja, F::P25Nein, &A::m_P25ErbStG),
    };
    // Tax numbers are typed without a character in the places still open.
    for (const auto& row : kVorRows) SetInputPrompt(this, row[0], ' ');
    SchenkStErklAlternative* alt = doc->GetSchenkStErklAlternative();
    if (!alt) return;
    const bool neu = Form2012();
    st1zeilen::Tausche<Sicht34, A>(pDX, *this, kSeite4, *alt, neu);
    // On the older forms these costs are on page 3 (ExchangeGruppen and ZeigeS3Aeltere), so page 4
    // exchanges them for the 2012 form only.
    if (neu) ExchangeS4Kosten(pDX, doc, *alt);
}

void CPalvornSt1FormView::ZeigeS4Auflagen(SchenkStErklAlternative& alt, bool) {
    // The burdens: the single one, else "siehe Anlageblatt" (this page shows no totals).
    struct Auflage {
        // The list of the record this entry stands for; together with the item ids below it lets
        // one loop serve both kinds of burden.
        ERBSNKWkBezuegeSet A::*set;
        // Description, beneficiary, annual value and term, in this order; the loop addresses them
        // by index.
        int ids[4];
        int lebenJa, lebenNein;
        // Laid out as ZeigePersonen expects it: name, sex and birth date of the first person, then
        // of the second.
        int personen[6];
        // Whether the form also has items for the burdened asset; only the rights of use have
        // them.
        bool wg;
    };
    static const Auflage auflagen[] = {
        {&A::m_objSetLeistAuflagen,
         {F::LeistBezeichnung, F::LeistBerechtigter, F::LeistJahreswert, F::LeistLaufzeit},
         F::LeistLebenJa,
         F::LeistLebenNein,
         {F::LeistPerson1, F::LeistGeschlecht1, F::LeistGeburt1, F::LeistPerson2, F::LeistGeschlecht2, F::LeistGeburt2},
         false},
        {&A::m_objSetNutzAuflagen,
         {F::NutzBezeichnung, F::NutzBerechtigter, F::NutzJahreswert, F::NutzLaufzeit},
         F::NutzLebenJa,
         F::NutzLebenNein,
         {F::NutzPerson1, F::NutzGeschlecht1, F::NutzGeburt1, F::NutzPerson2, F::NutzGeschlecht2, F::NutzGeburt2},
         true},
    };
    for (const Auflage& a : auflagen) {
        ERBSNKWkBezuegeSet& set = alt.*a.set;
        // The count is asked first, so a list with several burdens is not read at all: its row
        // shows nothing but the note.
        const int n = set.GetNum();
        LeerePersonen(a.personen);
        // For any other count a default-constructed, empty result takes the place of the fetched
        // one, so the code below can test erste in the same way in every case.
        auto erste = n == 1 ? set.Fetch(0) : decltype(set.Fetch(0))();
        if (erste) {
            ERBSNKWkBezuege& b = *erste;
            ZeigeText(a.ids[0], b.m_Bezeichnung.Str());
            ZeigeText(a.ids[1], b.m_Schuldner.Str());
            // Passes false: for burdens the annual value comes from number and amount of the
            // instalments, subject to the cap.
            SetResultItem(a.ids[2], Jahreswert(b, false));
            ZeigeText(a.ids[3], Ereignis(b));
            if (a.wg) {
                ZeigeText(F::NutzWG, b.m_WGBezeichnung.Str());
                SetResultItem(F::NutzWGWert, b.m_WGSteuerwert);
                SetResultItem(F::NutzFlaeche, b.m_FlaecheBelastet);
                SetResultItem(F::NutzGesamtflaeche, b.m_Gesamtflaeche);
            }
            const std::optional<gespeichert::Laufzeit> laufzeit = wahl::Lies(b.m_wLaufzeit);
            const bool leben = laufzeit == gespeichert::Laufzeit::Lebenslang;
            Paar(a.lebenJa, a.lebenNein, leben);
            if (!laufzeit) SetFormItemCheck(a.lebenNein, 0);  // a damaged term ticks neither box
            if (leben) ZeigePersonen(b, a.personen);
            // The row is complete; what follows empties it for a list that has no single readable
            // burden.
            continue;
        }
        // Three cases remain: several burdens, one that could not be read, and none. The count is
        // checked first because with two or more nothing was fetched, so there is no read error to
        // report.
        ZeigeText(a.ids[0], n >= 2 ? SieheAnlageblatt() : erste.Lesefehler() ? kNichtLesbar : "");
        ZeigeText(a.ids[1], "");
        SetResultItem(a.ids[2], 0.0);
        ZeigeText(a.ids[3], "");
        if (a.wg) {
            ZeigeText(F::NutzWG, "");
            for (int id : {F::NutzWGWert, F::NutzFlaeche, F::NutzGesamtflaeche}) SetResultItem(id, 0.0);
        }
        SetFormItemCheck(a.lebenJa, 0);
        SetFormItemCheck(a.lebenNein, 0);
    }
}

void CPalvornSt1FormView::ZeigeS4Vorschenkungen(SchenkStErklAlternative& alt, bool neu) {
    // The earlier gifts: three rows on the older forms, six on the 2012 form; the election
    // under § 2 Abs. 3 ErbStG marked per row ("94" + row index).
    const int marken[6] = {F::Antragsmarke1, F::Antragsmarke2, F::Antragsmarke3, F::Antragsmarke4, F::Antragsmarke5, F::Antragsmarke6};
    // Marks are written only for gifts with the election, so all six are cleared first.
    for (int m : marken) ZeigeText(m, "");
    const int zeilen = neu ? 6 : 3;
    const int n = alt.m_objSetERBSNKVorschenk.GetNum();
    // Two separate counters: zeile is the row, marke the next free mark item. If rows 0 and 2
    // carry the election, the first mark shows 94 and the second 96. On the annex record,
    // min(marke, 5) keeps the index inside the six items when all six rows are already marked.
    int marke = 0, zeile = 0;
    bool antrag = false, offen = false;
    MapSetWalk<ERBSNKVorschenk>(alt.m_objSetERBSNKVorschenk, [&](ERBSNKVorschenk& v) {
        const antwort::Antwort a = antwort::Lies<&ERBSNKVorschenk::m_AntragP2Abs3>(v);
        // Any answer other than "ja" or "nein" leaves the question open, which keeps the "nein"
        // box unticked below.
        if (a != antwort::Antwort::Ja && a != antwort::Antwort::Nein) offen = true;
        if (zeile < zeilen) {
            ExchangeVorschenkung(kVorRows[zeile], v);
            if (antwort::Ja<&ERBSNKVorschenk::m_AntragP2Abs3>(v)) {
                ZeigeText(marken[marke++], std::to_string(94 + zeile));
                antrag = true;
            }
        } else if (zeile == zeilen && antwort::Ja<&ERBSNKVorschenk::m_AntragP2Abs3>(v)) {
            // The record after the last row stands for those on the annex sheet.
            ZeigeText(marken[std::min(marke++, 5)], std::to_string(50 + zeilen));
            antrag = true;
        }
        ++zeile;
    });
    // The rows were filled during the walk and are taken back here when the gifts do not all fit:
    // with four gifts on an older form all three rows are emptied and the first description points
    // to the annex sheet. The marks stay.
    if (n > zeilen) {
        for (int r = 0; r < zeilen; ++r)
            for (int c = 0; c < 5; ++c) ZeigeText(kVorRows[r][c], "");
        ZeigeText(kVorRows[0][2], SieheAnlageblatt());
    }
    // Clears the rows without a gift: two gifts on an older form leave row index 2 to clear. With
    // more gifts than rows the start equals the limit and the loop does nothing.
    for (int r = std::min(n, zeilen); r < zeilen; ++r)
        for (int c = 0; c < 5; ++c) ZeigeText(kVorRows[r][c], "");
    // "nein" only when every earlier gift answers it "nein": without earlier gifts the question
    // does not arise, and one left open leaves it open here too.
    SetFormItemCheck(F::AntragJa, antrag ? 1 : 0);
    SetFormItemCheck(F::AntragNein, !antrag && !offen && n > 0 ? 1 : 0);
}

void CPalvornSt1FormView::ZeigeS4Befreiungen(SchenkStErklAlternative& alt, bool neu) {
    // The exemptions and reductions claimed, one line each.
    const std::vector<std::string> zeilenText = BefreiungsZeilen(alt);
    const int befreiung[6] = {F::Befreiung1, F::Befreiung2, F::Befreiung3, F::Befreiung4, F::Befreiung5, F::Befreiung6};
    // The entries are shown all or not at all: four of them on an older form leave every line
    // blank, and the first then gets the note. Items beyond the limit are blanked too.
    const size_t platz = neu ? 6 : 3;
    for (size_t i = 0; i < 6; ++i) ZeigeText(befreiung[i], zeilenText.size() <= platz && i < zeilenText.size() ? zeilenText[i] : "");
    // After the loop, which has just blanked the first line.
    if (zeilenText.size() > platz) ZeigeText(befreiung[0], SieheAnlageblatt());
}

void CPalvornSt1FormView::ZeigeS4Gegenleistungen(SchenkStErklAlternative& alt, bool) {
    // Under the 2009 law the counter-performances are on page 4.
    if (palvorn::Recht2009(&alt)) ZeigeGegenleistungen(&alt);
}

void CPalvornSt1FormView::ExchangeS4Kosten(CDataExchange* pDX, CPalvornSt1Document* doc, SchenkStErklAlternative& alt) {
    // May be null: the incidental costs are still exchanged, since they belong to the other
    // record.
    SchenkSt1* st1 = doc->GetSchenkSt1();
    _TDX_BetragNullMap(pDX, F::Erwerbsnebenkosten, alt.m_Erwerbsnebenkosten, &alt, GetFormData(), this,
                       steuercalc::NieNegativ(alt, &alt.m_Erwerbsnebenkosten));
    // A tax-advice line that cannot be read is named so and never exchanged.
    bool lesbar = true;
    if (st1) {
        // The exchange's own value: written when it commits, also on a read-only gift.
        double& beratung = pDX->Halte(0.0);
        // Fetched to find out whether the line is readable and, when showing, what it holds. The
        // hold is given up again before the exchange; ExchangeSteuerberatung fetches the line
        // itself when it writes.
        auto b = st1->m_objSetSteuerberatung.Fetch(0);
        lesbar = !b.Lesefehler();
        if (!pDX->m_bSaveAndValidate) beratung = b ? b->m_Wert : 0.0;
        b.Reset();
        // No cost is below 0: a negative amount is refused as on every amount field of the return.
        if (lesbar) _TDX_BetragAbNull(pDX, F::Steuerberatungskosten, beratung, GetFormData(), this);
        // Queued after the field's own exchange, so that at commit the held value already contains
        // what was typed. It is passed as a pointer into the exchange because this function has
        // returned by then.
        if (lesbar && pDX->m_bSaveAndValidate && !IsReadOnly()) pDX->Write([this, st1, w = &beratung] { ExchangeSteuerberatung(st1, *w); });
    } else if (!pDX->m_bSaveAndValidate) {
        // Without a return record there is no line to read; 0 is shown, and as lesbar stays true,
        // the answer becomes "nein".
        SetResultItem(F::Steuerberatungskosten, 0.0);
    }
    if (!pDX->m_bSaveAndValidate) {
        // Both pairs of boxes are derived from the amounts shown, so this has to follow the
        // exchanges above. When saving, the boxes are left alone.
        UpdateYesNo(F::Erwerbsnebenkosten, F::NebenkostenJa, F::NebenkostenNein);
        ZeigeGruppenPaar(F::Steuerberatungskosten, F::BeratungJa, F::BeratungNein, lesbar);
    }
}
