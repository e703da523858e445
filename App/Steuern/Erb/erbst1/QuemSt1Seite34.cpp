// Pages 3 and 4 of the main return: interest, insurance, benefits, contracts in favour of third
// parties, the five objects typed here, loans and other debts; the funeral costs, notes,
// legacies, compulsory portions and earlier gifts.
#include "ERBAnteil.h"
#include "ERBAnteilEx.h"
#include "ERBErben.h"
#include "ERBMainApp.h"
#include "ERBSNKAktie.h"
#include "ERBSNKKapFord.h"
#include "ERBSNKWkBezuege.h"
#include "ERBSt1.h"
#include "ERBStErklAlternative.h"
#include "ERBVermoegensgegenstand.h"
#include "ERBVersFb.h"
#include "ERBVorschenk.h"
#include "QuemFormIds.h"
#include "QuemSt1FormView.h"
#include "St1Gegenstand.h"
#include "St1Listen.h"
#include "St1Zeilen.h"
#include "dervint/Bindung.h"
#include "dervint/StrmFmt.h"
#include "dolmar/Dolmar.h"

namespace {
namespace F = FormIds::ERB_MB12_1;
using A = ERBStErklAlternative;
using st1liste::Eintrag;
using Seite34Zeilen = std::vector<std::vector<int>>;

// The five objects of the main return record, typed on page 3.
const auto kObjekte = st1gegenstand::Gruppen<ERBSt1>({{F::ZahlungsmittelWert, F::ZahlungsmittelJa, F::ZahlungsmittelNein},
                                                      {F::EdelmetalleWert, F::EdelmetalleJa, F::EdelmetalleNein},
                                                      {F::HausratWert, F::HausratJa, F::HausratNein},
                                                      {F::AndereGegenstaendeWert, F::AndereGegenstaendeJa, F::AndereGegenstaendeNein},
                                                      {F::SonstigeRechteWert, F::SonstigeRechteJa, F::SonstigeRechteNein}});

// Builds "Muster, Max" from name and first name. An empty first name adds no comma, so a firm
// entered by name alone reads "Muster GmbH".
std::string NameVorname(const ERBErben& e) {
    std::string t = e.m_Name.Str();
    if (!e.m_Vorname.Str().empty()) t += ", " + e.m_Vorname.Str();
    return t;
}

// The acquirer as pages 3 and 4 name him: name, first name, street, postcode and town.
std::string ErwerberText(const ERBErben& e) {
    // The parts are set off by three spaces, and a missing part drops its separator too. A record
    // with name, street and town gives "Muster, Max   Hauptstr. 1   12345 Ort"; one without
    // address fields gives just the name.
    std::string t = NameVorname(e);
    if (!e.m_Strasse.Str().empty()) t += "   " + e.m_Strasse.Str();
    if (!e.m_PLZ.Str().empty() || !e.m_Ort.Str().empty()) t += "   " + e.m_PLZ.Str() + " " + e.m_Ort.Str();
    return t;
}

// Debts among the estate items are known by their names.
bool IstSchuld(const std::string& bez) {
    // rfind with position 0 tests the start of the name only. "Steuerschulden 2010" counts as a
    // debt, "Alte Steuerschulden" does not. SammleAnteilErwerbe takes the sign of a legacy from
    // this, so renaming such an item changes the page's total.
    for (const char* s : {"Darlehensschuld", "Steuerschulden", "Sonstige Verbindlichkeit", "Erbfallkosten"})
        if (bez.rfind(s, 0) == 0) return true;
    return false;
}

// Calls `fn` with each record of `set` that can be read; false when one could not be read or
// `fn` says its entries are incomplete.
template <class Set, class Fn>
bool JedesLesbare(Set& set, Fn fn) {
    // One bad record does not end the walk: the readable ones still reach the page, and the result
    // only tells the caller to mark the page incomplete.
    bool ganz = true;
    for (int i = 0; i < set.GetNum(); ++i) {
        auto rec = set.Fetch(i);
        // A read error is kept apart from a fetch that yields no record; the latter is skipped
        // below without making the list incomplete.
        if (rec.Lesefehler()) {
            ganz = false;
            continue;
        }
        // `fn` stands directly in the condition and not behind `ganz`, so it still runs for later
        // records after an earlier failure.
        if (rec && !fn(*rec)) ganz = false;
    }
    return ganz;
}

// A pair that shows whether a list has entries: shown only, the list is where they are made.
void Seite34Marke(CSteuerFormView& f, int ja, int nein, bool voll, const char* hinweis = CSteuerFormView::kAusListe) {
    // Both boxes are written on each call, so that exactly one of the pair is checked and an
    // earlier state cannot linger.
    f.SetFormItemCheck(ja, voll ? 1 : 0);
    f.SetFormItemCheck(nein, voll ? 0 : 1);
    f.NurAnzeige(ja, nein, hinweis);
}

// Hint for the pairs of page 4 that are derived from the acquirers: legacies and compulsory
// portions.
constexpr const char* kAusErwerbern = "Ergibt sich aus den Angaben der Erwerber; Einträge in der Anlage Erwerber (Strg+E).";
// Hint for the pairs beside the five objects of page 3, which UpdateYesNo sets from the amount.
constexpr const char* kFolgtBetrag = "Folgt dem Betrag daneben: ein Betrag ergibt „ja“, kein Betrag „nein“.";

}  // namespace

// Puts the term of a recurring benefit into words for the debtor column on page 3. `text` is
// cleared first, so a null record or a term without details gives an empty string, and the callers
// then append nothing.
void CQuemSt1FormView::GetLaufzeit(PtString& text, ERBSNKWkBezuege* b) {
    text = PtString();
    if (!b) return;
    std::string t;
    const std::optional<gespeichert::Laufzeit> laufzeit = wahl::Lies(b->m_wLaufzeit);
    // A stored word that is no known term is shown with its raw value instead of being hidden. The
    // text must be set before the switch: value_or then picks Offen, which lands in the default
    // branch and leaves it as it is.
    if (!laufzeit) t = "Laufzeit beschädigt (gespeicherter Wert " + wahl::WortText(b->m_wLaufzeit) + ")";
    switch (laufzeit.value_or(gespeichert::Laufzeit::Offen)) {
        case gespeichert::Laufzeit::Lebenslang:
            // The parts add up in this order: "Tod von Muster", then ", mindestens bis" with its
            // date, then ", maximal bis" with its date. The two limits appear only when their
            // question is answered yes and a date is entered.
            if (!b->m_NamePersonLebensdauer.Str().empty()) t = "Tod von " + b->m_NamePersonLebensdauer.Str();
            if (antwort::Ja<&ERBSNKWkBezuege::m_bMindestlaufzeit>(*b) && !b->m_MindestlaufzeitBis.IsEmpty())
                t += ", mindestens bis " + StrmFmt(b->m_MindestlaufzeitBis, 0);
            if (antwort::Ja<&ERBSNKWkBezuege::m_bHoechstlaufzeit>(*b) && !b->m_HoechstlaufzeitBis.IsEmpty())
                t += ", maximal bis " + StrmFmt(b->m_HoechstlaufzeitBis, 0);
            break;
        case gespeichert::Laufzeit::Befristet:
            // A fixed term is shown as the bare date of the last instalment; without that date the
            // text stays empty.
            if (!b->m_LetzteRate.IsEmpty()) t = StrmFmt(b->m_LetzteRate, 0);
            break;
        case gespeichert::Laufzeit::Unbestimmt:
            t = "unbestimmt";
            break;
        case gespeichert::Laufzeit::Immerwaehrend:
            t = "immer während";
            break;
        default:
            break;
    }
    text = t;
}

namespace {

using Sicht34 = CQuemSt1FormView;

// Page 4, typed over the main return record; notes 4 to 7 are on the 2012 form only.
const st1zeilen::Zeile<Sicht34, ERBSt1> kSeite4[] = {
    st1zeilen::Betrag<Sicht34, ERBSt1>(F::Bestattungskosten, &ERBSt1::m_Bestattungskosten),
    st1zeilen::Betrag<Sicht34, ERBSt1>(F::Grabsteinkosten, &ERBSt1::m_Grabsteinkosten),
    st1zeilen::Betrag<Sicht34, ERBSt1>(F::Grabpflegekosten, &ERBSt1::m_GrabpflegekostenJahr),
    st1zeilen::Betrag<Sicht34, ERBSt1>(F::Nachlassregelungskosten, &ERBSt1::m_Nachlassregelungskosten),
    st1zeilen::Betrag<Sicht34, ERBSt1>(F::Kostenersatz, &ERBSt1::m_KostenersatzKrankenkasse),
    st1zeilen::Text<Sicht34, ERBSt1>(F::Notiz, &ERBSt1::m_Notiz),
    st1zeilen::Text<Sicht34, ERBSt1>(F::Notiz2, &ERBSt1::m_Notiz2),
    st1zeilen::Text<Sicht34, ERBSt1>(F::Notiz3, &ERBSt1::m_Notiz3),
    st1zeilen::Text<Sicht34, ERBSt1>(F::Notiz4, &ERBSt1::m_Notiz4).NurNeu(),
    st1zeilen::Text<Sicht34, ERBSt1>(F::Notiz5, &ERBSt1::m_Notiz5).NurNeu(),
    st1zeilen::Text<Sicht34, ERBSt1>(F::Notiz6, &ERBSt1::m_Notiz6).NurNeu(),
    st1zeilen::Text<Sicht34, ERBSt1>(F::Notiz7, &ERBSt1::m_Notiz7).NurNeu(),
};

// The entries of an annex list; `ganz` turns false when one could not be read.
template <class Set, class Fn>
std::vector<Eintrag> Liste(Set& set, bool ohneDritte, bool& ganz, Fn zeile) {
    // `ganz` is only ever lowered here, never set to true. The caller must start it as true and
    // can then pass the same flag through several lists.
    std::vector<Eintrag> e;
    using Rec = std::remove_pointer_t<decltype(set.Fetch(0).get())>;
    if (!st1liste::Sammle<Rec>(set, ohneDritte, e, zeile)) ganz = false;
    return e;
}

// Two texts and the value, in the order of the three-item rows of page 3 (name, institute, value).
// The order of the texts has to match the order of the field ids handed to Zeige.
Eintrag AktieEintrag(ERBSNKAktie& a) { return Eintrag{{a.m_Name.Str(), a.m_Geldinstitut.Str()}, a.m_Wert}; }

// Legacies among the shares of the estate items (shares taken as other acquisitions); false
// when one could not be read. Of the thousands of shares few are taken as other acquisitions:
// their amounts are read from the shares' objects, all in one pass, and only those shares are
// fetched whole.
bool SammleAnteilErwerbe(A& alt, std::vector<Eintrag>& vermaechtnisse) {
    // Works in two passes: the first picks the estate items and gathers their share sets, the
    // second looks at the shares. This lets the amounts of all items be read in one go between the
    // passes.
    bool ganz = true;
    using Gegenstand = decltype(alt.m_objSetERBVermoegensgegenstand.Fetch(0));
    // Both vectors belong together: `anteilSets` holds plain pointers to sets inside the records,
    // and `items` keeps the handles to those records for the second pass.
    std::vector<Gegenstand> items;
    std::vector<MapSetCore*> anteilSets;
    for (int i = 0; i < alt.m_objSetERBVermoegensgegenstand.GetNum(); ++i) {
        auto item = alt.m_objSetERBVermoegensgegenstand.Fetch(i);
        if (item.Lesefehler()) {
            ganz = false;
            continue;
        }
        // Contracts in favour of third parties are left out because ZeigeS3Vertraege lists them on
        // page 3; here they would appear a second time.
        if (!item || item->m_bVertragZugDritter) continue;
        anteilSets.push_back(&item->m_objSetERBAnteil);
        items.push_back(std::move(item));
    }
    // Has to run before the loop below, which peeks at the shares one by one and relies on their
    // amounts having been read together.
    MapSetCore::ReadElementObjects(anteilSets);
    // The position of the amount is looked up by name once and kept, since it is needed for each
    // share that is read from its object. Renaming the field in the layout means changing the
    // string here as well.
    static const int kSonstigerErwerb = kordavel::BetragIndex(ERBAnteil::Layout(), "m_SonstigerErwerb");
    for (Gegenstand& item : items) {
        const bool schuld = IstSchuld(item->m_Bezeichnung.Str());
        for (int k = 0; k < item->m_objSetERBAnteil.GetNum(); ++k) {
            MapBase* map = nullptr;
            const StFormularDimension* objekt = nullptr;
            // A peek yields the share as a record, as its stored object, or as neither. A non-zero
            // result means it could not be read, which marks the page incomplete but lets the
            // other shares go on.
            if (item->m_objSetERBAnteil.PeekElement(k, map, objekt) != 0) {
                ganz = false;
                continue;
            }
            // The record is asked first and the stored object only when there is no record. With
            // neither, the amount counts as 0 and the share is skipped.
            const double sonstig = map      ? static_cast<ERBAnteil*>(map)->m_SonstigerErwerb
                                   : objekt ? objekt->GetBetrag(kSonstigerErwerb)
                                            : 0.0;
            // This test keeps the pass quick: a share without such an amount never reaches the
            // full fetch below.
            if (sonstig == 0.0) continue;
            auto anteil = item->m_objSetERBAnteil.Fetch(k);
            if (anteil.Lesefehler()) {
                ganz = false;
                continue;
            }
            // The amount is tested again on the fetched record, because that record and not the
            // peeked value supplies the entry.
            if (!anteil || anteil->m_SonstigerErwerb == 0.0) continue;
            std::string erwerber;
            // A share without a link to an acquirer, or with one that cannot be read, still gets
            // its entry with an empty name. Its amount therefore stays in the total.
            if (anteil->m_pobjERBAnteilEx) {
                auto erbe = anteil->m_pobjERBAnteilEx->m_odErben.Fetch();
                if (erbe.Lesefehler()) ganz = false;
                if (erbe) erwerber = ErwerberText(*erbe);
            }
            // A debt passed on lowers what the legacies are worth. A share of 5,000 in
            // "Darlehensschuld Bank" is listed as -5,000, and next to a legacy of 20,000 the total
            // is 15,000.
            vermaechtnisse.push_back(
                {{erwerber, item->m_Bezeichnung.Str()}, schuld ? -anteil->m_SonstigerErwerb : anteil->m_SonstigerErwerb});
        }
    }
    return ganz;
}

// What the acquirers' own records give page 4: other acquisitions, compulsory portions and
// (older forms) legacies paid as recurring benefits.
struct ErwerberErwerbe {
    // `andere` and `renten` are appended to the legacies by ZeigeS4Vermaechtnisse; `pflichtteile`
    // fills rows and a total of its own.
    std::vector<Eintrag> andere, renten, pflichtteile;
};

// Fills all three lists in a single walk over the acquirers. False means that an acquirer or one
// of his recurring benefits could not be read; what was read is in `out` all the same.
bool SammleErwerberErwerbe(A& alt, bool neu, CQuemDocument* doc, ErwerberErwerbe& out) {
    return JedesLesbare(alt.m_objSetERBErben, [&](ERBErben& erbe) {
        const std::string text = ErwerberText(erbe);
        if (erbe.m_ErwerbAnderer != 0.0) {
            CString andereText;
            {
                // The string is looked up in the module's own resources, and the braces end that
                // scope as soon as it is loaded. Without a document or application the scope gets
                // a null instance, and a failed load falls back to the fixed wording.
                CResourceScope res(doc && doc->GetApp() ? doc->GetApp()->GetModulInstance() : nullptr);
                if (!andereText.LoadString(31294)) andereText = "Andere sonstige Erwerbe";
            }
            out.andere.push_back({{text, andereText}, erbe.m_ErwerbAnderer});
        }
        // The middle text is the date on which the portion was claimed, because the rows for
        // compulsory portions have a date where the legacy rows name the object.
        if (erbe.m_ErwerbPflichtteil != 0.0)
            out.pflichtteile.push_back({{text, dervint::FormatDatum(erbe.m_PflichtteilGeltend)}, erbe.m_ErwerbPflichtteil});
        // On the 2012 form `neu` ends the expression at once, so `renten` stays empty and the
        // acquirer counts as completely read. The older forms collect the benefits with their
        // capital value, not the yearly one.
        return neu || st1liste::Sammle<ERBSNKWkBezuege>(erbe.m_objSetERBErwerberWkBezuege, false, out.renten, [](ERBSNKWkBezuege& b) {
                   return Eintrag{{b.m_Schuldner.Str(), b.m_Bezeichnung.Str()}, b.m_Kapitalwert};
               });
    });
}

// The acquirer of an earlier gift as its row names him: name, first name, postcode and town.
std::string VorerwerbErwerber(const ERBErben& e) {
    // Gives "Muster, Max   12345 Ort". Unlike ErwerberText it leaves out the street.
    std::string erwerber = NameVorname(e);
    if (!e.m_PLZ.Str().empty()) erwerber += "   " + e.m_PLZ.Str();
    if (!e.m_Ort.Str().empty()) erwerber += " " + e.m_Ort.Str();
    return erwerber;
}

// Earlier gifts: six items a row (acquirer, date, description, tax office, value, file number),
// four rows on the older forms, six on the 2012 form.
Seite34Zeilen VorerwerbZeilen(bool neu) {
    // The order inside a row is fixed: ZeigeS4Vorerwerbe addresses the items by index, 0 for the
    // acquirer up to 4 for the value and 5 for the file number.
    Seite34Zeilen gz = {{F::Vorerwerb1Erwerber, F::Vorerwerb1Datum, F::Vorerwerb1Text, F::Vorerwerb1Finanzamt, F::Vorerwerb1Wert,
                         F::Vorerwerb1Aktenzeichen},
                        {F::Vorerwerb2Erwerber, F::Vorerwerb2Datum, F::Vorerwerb2Text, F::Vorerwerb2Finanzamt, F::Vorerwerb2Wert,
                         F::Vorerwerb2Aktenzeichen},
                        {F::Vorerwerb3Erwerber, F::Vorerwerb3Datum, F::Vorerwerb3Text, F::Vorerwerb3Finanzamt, F::Vorerwerb3Wert,
                         F::Vorerwerb3Aktenzeichen},
                        {F::Vorerwerb4Erwerber, F::Vorerwerb4Datum, F::Vorerwerb4Text, F::Vorerwerb4Finanzamt, F::Vorerwerb4Wert,
                         F::Vorerwerb4Aktenzeichen}};
    // The number of rows also decides when the gifts move to the annex sheet: five gifts fit on
    // the 2012 form, but overflow the four rows of the older ones.
    if (neu) {
        gz.push_back({F::Vorerwerb5Erwerber, F::Vorerwerb5Datum, F::Vorerwerb5Text, F::Vorerwerb5Finanzamt, F::Vorerwerb5Wert,
                      F::Vorerwerb5Aktenzeichen});
        gz.push_back({F::Vorerwerb6Erwerber, F::Vorerwerb6Datum, F::Vorerwerb6Text, F::Vorerwerb6Finanzamt, F::Vorerwerb6Wert,
                      F::Vorerwerb6Aktenzeichen});
    }
    return gz;
}

}  // namespace

// --- page 3 ---

void CQuemSt1FormView::ExchangeS3(CDataExchange* pDX, CQuemSt1Document* doc) {
    // Shown only: whether each list has entries, and its rows.
    static const st1zeilen::Zeile<Sicht34, A> kSeite3[] = {
        st1zeilen::Anzahl<Sicht34, A>(F::ZinsenJa, F::ZinsenNein, &A::m_objSetERBZinsen, kAusListe),
        st1zeilen::Anzahl<Sicht34, A>(F::VersicherungJa, F::VersicherungNein, &A::m_objSetERBVersicherungen, kAusListe),
        st1zeilen::Anzahl<Sicht34, A>(F::WkBezuegeJa, F::WkBezuegeNein, &A::m_objSetERBWkBezuege, kAusListe),
        st1zeilen::Anzahl<Sicht34, A>(F::DarlehenJa, F::DarlehenNein, &A::m_objSetERBDarlehen, kAusListe),
        st1zeilen::Anzahl<Sicht34, A>(F::SteuerschuldJa, F::SteuerschuldNein, &A::m_objSetERBSteuerschulden, kAusListe),
        st1zeilen::Anzahl<Sicht34, A>(F::SonstVerbJa, F::SonstVerbNein, &A::m_objSetERBSonstVerb, kAusListe),
        st1zeilen::AusAnlage<Sicht34, A>(&Sicht34::ZeigeS3Zinsen),
        st1zeilen::AusAnlage<Sicht34, A>(&Sicht34::ZeigeS3Versicherungen),
        st1zeilen::AusAnlage<Sicht34, A>(&Sicht34::ZeigeS3Bezuege),
        st1zeilen::AusAnlage<Sicht34, A>(&Sicht34::ZeigeS3Darlehen),
        st1zeilen::AusAnlage<Sicht34, A>(&Sicht34::ZeigeS3SonstVerb),
        st1zeilen::AusAnlage<Sicht34, A>(&Sicht34::ZeigeS3Steuerschulden),
        st1zeilen::AusAnlage<Sicht34, A>(&Sicht34::ZeigeS3Vertraege),
    };
    if (!pDX->m_bSaveAndValidate) ShowFormularHeader(doc);
    if (ERBStErklAlternative* alt = doc->GetERBStErklAlternative())
        st1zeilen::Tausche<Sicht34, A>(pDX, *this, kSeite3, *alt, doc->GetLayout() == St1Layout::Layout2012);
    // The table above only displays; the part called here also stores, so it runs in both
    // directions of the exchange.
    if (ERBSt1* st1 = doc->GetERBSt1()) ExchangeS3Gegenstaende(pDX, doc, st1);
}

// The page has a single row for interest and no field for its total, so the sum is handed to Zeige
// for the case that the entries do not fit.
void CQuemSt1FormView::ZeigeS3Zinsen(ERBStErklAlternative& alt, bool) {
    bool ganz = true;
    // The asset lists of this page pass true for `ohneDritte`, the debt lists pass false. A new
    // list has to choose its side deliberately.
    auto zinsen = Liste(alt.m_objSetERBZinsen, true, ganz, AktieEintrag);
    if (!ganz) Unvollstaendig("Zinsen");
    st1liste::Zeige(*this, {{F::Zins1Name, F::Zins1Institut, F::Zins1Wert}}, zinsen, Anlageblatt(), st1liste::Summe(zinsen));
}

// Two rows and a separate total field. As the total is always written there, Zeige gets 0.0 as its
// overflow amount.
void CQuemSt1FormView::ZeigeS3Versicherungen(ERBStErklAlternative& alt, bool) {
    bool ganz = true;
    auto vers = Liste(alt.m_objSetERBVersicherungen, true, ganz, AktieEintrag);
    if (!ganz) Unvollstaendig("Versicherungen");
    st1liste::Zeige(*this,
                    {{F::Versicherung1Name, F::Versicherung1Institut, F::Versicherung1Wert},
                     {F::Versicherung2Name, F::Versicherung2Institut, F::Versicherung2Wert}},
                    vers, Anlageblatt(), 0.0);
    // The sum runs over all entries read, not just those that fit the two rows: three policies of
    // 10,000 give 30,000. A policy that could not be read is missing from it.
    ZeigeText(F::VersicherungSumme, st1liste::Betrag(st1liste::Summe(vers)));
}

// Shows two rows with the yearly value, not the capital value. There is no total on the page for
// these benefits, and the overflow amount is 0.0.
void CQuemSt1FormView::ZeigeS3Bezuege(ERBStErklAlternative& alt, bool) {
    bool ganz = true;
    auto bezuege = Liste(alt.m_objSetERBWkBezuege, true, ganz, [this](ERBSNKWkBezuege& b) {
        // The yearly value: rate × instalments, or the value typed, capped by the maximum.
        double jahr = b.m_nAnzahlRaten * b.m_HoeheDerRate;
        // A typed yearly value replaces the product: 12 instalments of 500 give 6,000, a typed
        // 5,000 wins over that. The flag tells a typed 0 from a field left empty.
        if (b.m_JahreswertManuell != 0.0 || b.GetGetippteNullFlag("m_JahreswertManuell")) jahr = b.m_JahreswertManuell;
        // A maximum of 0 means that there is none. With a maximum of 4,800 the 6,000 above becomes
        // 4,800, and the maximum also stands in when the yearly value is 0.
        if (b.m_Maximalwert != 0.0 && (jahr > b.m_Maximalwert || jahr == 0.0)) jahr = b.m_Maximalwert;
        PtString lauf;
        GetLaufzeit(lauf, &b);
        std::string schuldner = b.m_Schuldner.Str();
        if (!lauf.Str().empty()) schuldner += ", " + lauf.Str();
        return Eintrag{{b.m_Bezeichnung.Str(), schuldner}, jahr};
    });
    if (!ganz) Unvollstaendig("Wiederkehrende Bezüge");
    st1liste::Zeige(*this,
                    {{F::Bezug1Name, F::Bezug1Schuldner, F::Bezug1Jahreswert}, {F::Bezug2Name, F::Bezug2Schuldner, F::Bezug2Jahreswert}},
                    bezuege, Anlageblatt(), 0.0);
}

// Loans need four columns: creditor with address, nominal amount, interest rate and value. The
// three texts of each entry must follow the order of the ids in `dz`.
void CQuemSt1FormView::ZeigeS3Darlehen(ERBStErklAlternative& alt, bool) {
    bool ganz = true;
    auto darlehen = Liste(alt.m_objSetERBDarlehen, false, ganz, [](ERBSNKKapFord& k) {
        std::string text = k.m_Schuldnername.Str();
        if (!k.m_Anschrift.Str().empty()) text += "  " + k.m_Anschrift.Str();
        // A rate of 0 is left blank in the row instead of being printed as a number.
        return Eintrag{{text, st1liste::Betrag(k.m_Nennbetrag), k.m_Zinssatz == 0.0 ? "" : dervint::FormatZahlKurz(k.m_Zinssatz, 2, 4)},
                       k.m_Wert};
    });
    if (!ganz) Unvollstaendig("Darlehensschulden");
    const Seite34Zeilen dz = {{F::Darlehen1Glaeubiger, F::Darlehen1Nennbetrag, F::Darlehen1Zins, F::Darlehen1Wert},
                              {F::Darlehen2Glaeubiger, F::Darlehen2Nennbetrag, F::Darlehen2Zins, F::Darlehen2Wert}};
    st1liste::Zeige(*this, dz, darlehen, Anlageblatt(), 0.0);
    // With three or more loans the single rows give way to the annex sheet, and the nominal amount
    // and rate of the first row are set to zero. This must come after Zeige, which fills the same
    // fields.
    if (darlehen.size() > dz.size()) {
        ZeigeText(F::Darlehen1Nennbetrag, dervint::FormatZahl(0.0, 2));
        ZeigeText(F::Darlehen1Zins, dervint::FormatZahl(0.0, 2));
    }
    // The total comes from the sum kept in the return, not from the entries just collected, so it
    // does not depend on which rows could be read here.
    ZeigeText(F::DarlehenSumme, st1liste::Betrag(alt.m_SummeDarlehen));
}

void CQuemSt1FormView::ZeigeS3SonstVerb(ERBStErklAlternative& alt, bool) {
    bool ganz = true;
    auto sonst = Liste(alt.m_objSetERBSonstVerb, false, ganz, [this](ERBSNKWkBezuege& b) {
        // A typed capital value goes before the calculated one; 0 counts as not typed.
        const double wert = b.m_KapitalwertManuell != 0.0 ? b.m_KapitalwertManuell : b.m_Kapitalwert;
        PtString lauf;
        GetLaufzeit(lauf, &b);
        std::string schuldner = b.m_Schuldner.Str();
        if (!lauf.Str().empty()) schuldner += ", Laufzeit: " + lauf.Str();
        return Eintrag{{b.m_Bezeichnung.Str(), schuldner}, wert};
    });
    if (!ganz) Unvollstaendig("Sonstige Verbindlichkeiten");
    st1liste::Zeige(
        *this,
        {{F::SonstVerb1Name, F::SonstVerb1Glaeubiger, F::SonstVerb1Wert}, {F::SonstVerb2Name, F::SonstVerb2Glaeubiger, F::SonstVerb2Wert}},
        sonst, Anlageblatt(), 0.0);
    // As with the loans, the total is the sum kept in the return and not one formed from the rows.
    ZeigeText(F::SonstVerbSumme, st1liste::Betrag(alt.m_SummeSonstSchulden));
}

void CQuemSt1FormView::ZeigeS3Steuerschulden(ERBStErklAlternative& alt, bool) {
    bool ganz = true;
    // The middle column takes the text in m_Bankleitzahl, so AktieEintrag, which puts the
    // institute there, cannot be used for this list.
    auto steuer = Liste(alt.m_objSetERBSteuerschulden, false, ganz, [](ERBSNKAktie& a) {
        return Eintrag{{a.m_Name.Str(), a.m_Bankleitzahl.Str()}, a.m_Wert};
    });
    if (!ganz) Unvollstaendig("Steuerschulden");
    // One row and no total field: the sum kept in the return is passed for the overflow case.
    st1liste::Zeige(*this, {{F::Steuerschuld1Name, F::Steuerschuld1Text, F::Steuerschuld1Wert}}, steuer, Anlageblatt(),
                    alt.m_SummeSteuerschulden);
}

void CQuemSt1FormView::ZeigeS3Vertraege(ERBStErklAlternative& alt, bool) {
    // Contracts in favour of third parties, then the tax-free pensions of the acquirers.
    std::vector<Eintrag> vertraege;
    // Picks exactly the items that SammleAnteilErwerbe leaves out, so a change to one test has to
    // be made in the other as well.
    bool ganz = JedesLesbare(alt.m_objSetERBVermoegensgegenstand, [&vertraege](ERBVermoegensgegenstand& item) {
        if (!item.m_bVertragZugDritter) return true;
        bool gelesen = true;
        std::string erwerber;
        // The name comes from the first share alone, even if the contract has further ones.
        auto anteil = item.m_objSetERBAnteil.Fetch(0);
        if (anteil.Lesefehler()) gelesen = false;
        if (anteil && anteil->m_pobjERBAnteilEx) {
            auto erbe = anteil->m_pobjERBAnteilEx->m_odErben.Fetch();
            if (erbe.Lesefehler()) gelesen = false;
            if (erbe) erwerber = NameVorname(*erbe);
        }
        // The entry carries the full value of the item and is added even if its share or acquirer
        // could not be read. The name is then empty, and the false result marks the page
        // incomplete.
        vertraege.push_back({{erwerber, item.m_Bezeichnung.Str()}, item.m_Wert});
        return gelesen;
    });
    // The pensions go into the same list and so follow the contracts, sharing their three rows and
    // their sum. Two contracts and two pensions already make four entries and overflow.
    if (!JedesLesbare(alt.m_objSetERBErben, [&vertraege](ERBErben& erbe) {
            const std::string name = NameVorname(erbe);
            return st1liste::Sammle<ERBVersFb>(erbe.m_objSetERBVersFb, false, vertraege, [&name](ERBVersFb& v) {
                return Eintrag{{name, "steuerfreie Versorgungsbezüge"}, v.m_Kapitalwert};
            });
        }))
        ganz = false;
    if (!ganz) Unvollstaendig("Verträge zugunsten Dritter");
    st1liste::Zeige(*this,
                    {{F::Vertrag1Erwerber, F::Vertrag1Text, F::Vertrag1Wert},
                     {F::Vertrag2Erwerber, F::Vertrag2Text, F::Vertrag2Wert},
                     {F::Vertrag3Erwerber, F::Vertrag3Text, F::Vertrag3Wert}},
                    vertraege, Anlageblatt(), st1liste::Summe(vertraege));
}

// Loading fills the fields at once. Saving only queues writes on the exchange, so the estate items
// do not change until it commits.
void CQuemSt1FormView::ExchangeS3Gegenstaende(CDataExchange* pDX, CQuemSt1Document* doc, ERBSt1* st1) {
    // The five objects typed on this page.
    if (!pDX->m_bSaveAndValidate) {
        // The two questions of this page go through their table only when loading; the saving
        // branch below stores the waiver itself.
        st1zeilen::Tausche<Sicht34, ERBSt1>(pDX, *this, FragenS3(), *st1, doc->GetLayout() == St1Layout::Layout2012);
        for (const auto& o : kObjekte) {
            auto item = (st1->*o.od).Fetch();
            // An object that cannot be read leaves its amount empty, and the page names it as
            // incomplete.
            if (item.Lesefehler()) Unvollstaendig(o.name);
            ZeigeText(o.betrag, item ? st1liste::Betrag(item->m_Wert) : std::string());
            // What is shown counts as loaded: a save leaves the item of a field not typed in alone.
            if (CNItemBase* feld = FindItem(o.betrag)) {
                // Has to follow ZeigeText, as it copies the text just shown. The saving branch
                // compares the field with this copy to tell whether anything was typed.
                feld->m_LoadedText = feld->m_Text;
                feld->m_bLoaded = true;
            }
            // Runs after the amount is in its field, because the pair is set from that field.
            UpdateYesNo(o.betrag, o.ja, o.nein);
            NurAnzeige(o.ja, o.nein, kFolgtBetrag);
        }
        return;
    }
    // From here on everything writes to the records, so a read-only project stops here, after the
    // display but before the first write is queued.
    if (IsReadOnly()) return;
    // The boxes are read now and captured by value, so the write at commit stores the state they
    // had when the save began.
    const CTJaNeinMarken verzicht{GetFormItemCheck(F::VerzichtJa) != 0, GetFormItemCheck(F::VerzichtNein) != 0};
    pDX->Write([st1, verzicht] { Bindung::Speichere(CTJaNein::Eindeutig, verzicht, st1->m_VerzichtSteuerfrei); });
    for (const auto& o : kObjekte) {
        const CNItemBase* feld = FindItem(o.betrag);
        // The comparison goes by text: an amount that was changed and then typed back exactly as
        // loaded also counts as untouched. A field that is not found is skipped.
        if (!feld || (feld->m_bLoaded && feld->m_Text == feld->m_LoadedText)) continue;  // untouched: the item stays as it is
        // Read as every amount field reads: no object's value is below 0, and a number beyond
        // the amounts' range is refused; the exchange holds the value until it commits.
        double& wert = pDX->Halte(0.0);
        // The value lives in the exchange and not on the stack, since the write queued below uses
        // it after this loop has moved on.
        _TDX_BetragAbNull(pDX, o.betrag, wert, GetFormData(), this);
        // `o` is copied into the write while the amount is passed by pointer to the held value.
        // The item is created, changed or removed by ExchangeVermoegensgegenstand, and only then
        // is the pair brought into line with the amount.
        pDX->Write([this, st1, doc, o, w = &wert] {
            ExchangeVermoegensgegenstand(doc->GetERBStErklAlternative(), st1->*o.od, *w, o.name);
            UpdateYesNo(o.betrag, o.ja, o.nein);
        });
    }
}

// --- page 4 ---

void CQuemSt1FormView::ExchangeS4(CDataExchange* pDX, CQuemSt1Document* doc) {
    // File numbers of earlier acquisitions are typed without a character in the places still open.
    for (int id : {F::Vorerwerb1Aktenzeichen, F::Vorerwerb2Aktenzeichen, F::Vorerwerb3Aktenzeichen, F::Vorerwerb4Aktenzeichen,
                   F::Vorerwerb5Aktenzeichen, F::Vorerwerb6Aktenzeichen})
        SetInputPrompt(this, id, ' ');
    // The layout flag decides whether notes 4 to 7 take part; they are marked NurNeu in the table.
    if (ERBSt1* st1 = doc->GetERBSt1())
        st1zeilen::Tausche<Sicht34, ERBSt1>(pDX, *this, kSeite4, *st1, doc->GetLayout() == St1Layout::Layout2012);
    // The annex rows are only ever displayed, so a saving exchange has nothing to do for them.
    if (!pDX->m_bSaveAndValidate) ExchangeS4StaticFields(pDX, doc);
}

void CQuemSt1FormView::ExchangeS4StaticFields(CDataExchange* pDX, CQuemSt1Document* doc) {
    // Shown only, from the acquirers' records and the earlier acquisitions.
    static const st1zeilen::Zeile<Sicht34, A> kSeite4Anlagen[] = {
        st1zeilen::AusAnlage<Sicht34, A>(&Sicht34::ZeigeS4Vermaechtnisse),
        st1zeilen::AusAnlage<Sicht34, A>(&Sicht34::ZeigeS4Vorerwerbe),
    };
    // The layout flag passed here arrives in both methods as `neu` and sets how many rows they
    // use.
    if (ERBStErklAlternative* alt = doc->GetERBStErklAlternative())
        st1zeilen::Tausche<Sicht34, A>(pDX, *this, kSeite4Anlagen, *alt, doc->GetLayout() == St1Layout::Layout2012);
}

// Collects first and displays afterwards, because the yes/no pairs, the choice between rows and
// annex sheet, and the totals all depend on the finished lists.
void CQuemSt1FormView::ZeigeS4Vermaechtnisse(ERBStErklAlternative& alt, bool neu) {
    const std::string blatt = Anlageblatt();
    // Legacies: shares of estate items taken as other acquisitions, other acquisitions of the
    // acquirers, and (older forms) legacies paid as recurring benefits.
    std::vector<Eintrag> vermaechtnisse;
    ErwerberErwerbe erwerber;
    bool ganz = SammleAnteilErwerbe(alt, vermaechtnisse);
    // Called whatever the first collection returned: an unreadable share must not keep the
    // acquirers' own acquisitions off the page.
    if (!SammleErwerberErwerbe(alt, neu, GetQuemDocument(), erwerber)) ganz = false;
    // The order here is the order on the form: shares of estate items, then other acquisitions,
    // then recurring benefits.
    vermaechtnisse.insert(vermaechtnisse.end(), erwerber.andere.begin(), erwerber.andere.end());
    vermaechtnisse.insert(vermaechtnisse.end(), erwerber.renten.begin(), erwerber.renten.end());
    Seite34Marke(*this, F::VermaechtnisJa, F::VermaechtnisNein, !vermaechtnisse.empty(), kAusErwerbern);
    Seite34Zeilen vz = {{F::Vermaechtnis1Erwerber, F::Vermaechtnis1Gegenstand, F::Vermaechtnis1Wert},
                        {F::Vermaechtnis2Erwerber, F::Vermaechtnis2Gegenstand, F::Vermaechtnis2Wert}};
    // Three legacies therefore fit on the 2012 form with its four rows, but go to the annex sheet
    // on the older forms with two.
    if (neu) {
        vz.push_back({F::Vermaechtnis3Erwerber, F::Vermaechtnis3Gegenstand, F::Vermaechtnis3Wert});
        vz.push_back({F::Vermaechtnis4Erwerber, F::Vermaechtnis4Gegenstand, F::Vermaechtnis4Wert});
    }
    st1liste::Zeige(*this, vz, vermaechtnisse, blatt, 0.0);
    // The total is the sum of what the rows show (a debt given as a legacy counts negative), so
    // that the form adds up.
    ZeigeText(F::VermaechtnisSumme, st1liste::Betrag(st1liste::Summe(vermaechtnisse)));
    // Filled by the same walk over the acquirers as the legacies above, so no second reading is
    // needed.
    const std::vector<Eintrag>& pflichtteile = erwerber.pflichtteile;
    Seite34Marke(*this, F::PflichtteilJa, F::PflichtteilNein, !pflichtteile.empty(), kAusErwerbern);
    st1liste::Zeige(*this,
                    {{F::Pflichtteil1Erwerber, F::Pflichtteil1Datum, F::Pflichtteil1Wert},
                     {F::Pflichtteil2Erwerber, F::Pflichtteil2Datum, F::Pflichtteil2Wert}},
                    pflichtteile, blatt, 0.0);
    ZeigeText(F::PflichtteilSumme, st1liste::Betrag(st1liste::Summe(pflichtteile)));
    // One notice covers legacies and compulsory portions alike, since `ganz` does not record which
    // of them had the failure.
    if (!ganz) Unvollstaendig("Seite 4");
}

// Writes its fields directly instead of using Zeige, because each row has six items and a file
// number mask that depends on the tax office.
void CQuemSt1FormView::ZeigeS4Vorerwerbe(ERBStErklAlternative& alt, bool neu) {
    const Seite34Zeilen gz = VorerwerbZeilen(neu);
    const int n = alt.m_objSetERBVorschenk.GetNum();
    Seite34Marke(*this, F::VorerwerbJa, F::VorerwerbNein, n > 0, "Ergibt sich aus den früheren Erwerben; Einträge über „Erfassen ...“.");
    // The fields are emptied first because the loop below passes over gifts it cannot read and
    // values of 0; without this the text of an earlier display would remain there.
    for (const auto& z : gz)
        for (int id : z) ZeigeText(id, "");
    // Too many gifts show none singly: the first row refers to the annex sheet and the value
    // fields get "0". On the older forms this starts with the fifth gift, on the 2012 form with
    // the seventh.
    if (n > static_cast<int>(gz.size())) {
        ZeigeText(gz[0][0], Anlageblatt());
        for (const auto& z : gz) ZeigeText(z[4], "0");
        return;
    }
    bool ganz = true;
    // Without the master data the gifts are still shown, only with an empty tax office and the
    // preset mask.
    PtBase* stamm = GetDolmarTools()->GetStammbase();
    for (int i = 0; i < n; ++i) {
        auto g = alt.m_objSetERBVorschenk.Fetch(i);
        if (g.Lesefehler()) {
            ganz = false;
            continue;
        }
        if (!g) continue;
        // The row follows the position of the gift in its set. If the second of three cannot be
        // read, row 2 stays empty and the third gift still stands in row 3. The index is in range
        // because larger sets have returned above.
        const auto& z = gz[static_cast<size_t>(i)];
        std::string erwerber;
        auto erbe = g->m_odERBErben.Fetch();
        // An unreadable acquirer costs only the name; the rest of the row is still shown.
        if (erbe.Lesefehler()) ganz = false;
        if (erbe) erwerber = VorerwerbErwerber(*erbe);
        // This mask applies unless the office is found and has a format of its own.
        std::string maske = "999 999 999 999", finanzamt;
        Finanzamt* fa = nullptr;
        // The tests run from left to right: the lookup is made only with master data and an office
        // id, and its result is used only if it reports 0 and has set `fa`.
        if (stamm && !g->m_FinanzamtID.Str().empty() && GetDolmarTools()->GetFinanzamt(stamm, g->m_FinanzamtID, fa) == 0 && fa) {
            if (!fa->GetSteuerNrFormat().Str().empty()) maske = fa->GetSteuerNrFormat().Str();
            PtString n1, n2;
            fa->getNamen(n1, n2);
            finanzamt = n1.Str();
            // The office is released only after its format and name have been copied into local
            // strings; `fa` must not be used beyond this point.
            fa->Release(-1, -1);
        }
        // Set anew for each row and ahead of the file number written below, since neighbouring
        // rows can belong to offices with different number formats.
        MaskPictEdit(this, z[5], maske);
        ZeigeText(z[0], dervint::Sichtbar(erwerber));
        ZeigeText(z[1], dervint::FormatDatum(g->m_Erwerb));
        ZeigeText(z[2], dervint::Sichtbar(g->m_Bezeichnung.Str()));
        ZeigeText(z[3], dervint::Sichtbar(finanzamt));
        // A value of 0 leaves the cleared field blank. The amount is printed without decimals.
        if (g->m_Steuerwert != 0.0) ZeigeText(z[4], StrmFmt(g->m_Steuerwert, 1, 0) + " €");
        ZeigeText(z[5], g->m_Aktenzeichen.Str());
    }
    if (!ganz) Unvollstaendig("Seite 4");
}
