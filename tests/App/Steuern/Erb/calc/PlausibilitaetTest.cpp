// The plausibility hints written before the first acquirer: one case each with the least of a
// declaration that raises it (or, for the limits, that just does not), and the exact German text.
#include <fstream>
#include <functional>
#include <iterator>

#include "CalcTestSupport.h"
#include "ERBSNKBBW2.h"
#include "ERBSNKBBW20.h"
#include "ERBSNKBBW202009.h"
#include "ERBSNKBV2009.h"
#include "ERBSNKErbbaurecht.h"
#include "ERBSNKGebaeude.h"
#include "ERBSNKGrundstueck.h"
#include "ERBSNKLaFoGebaeude.h"
#include "ERBSNKMatchVersion.h"
#include "ERBSNKNutzungenPacht.h"
#include "ERBSNKRaum.h"
#include "Faelle.h"
#include "GespeichertesWort.h"
#include "Tabellentest.h"

namespace {

// Declared ahead because the two types need each other: HinweisFall names Plausi& in its function
// type, for which an incomplete type is enough, while Plausi takes HinweisFall as its test
// parameter.
class Plausi;

// One row of the table below. The test sets up a plain declaration first and runs aufbau on it
// afterwards, so a row only states what differs from that. The two lists are compared differently:
// erwartet by whole lines, nicht by parts of lines. An empty list checks nothing, so a row that
// expects no hint has to say in nicht which text must stay away.
struct HinweisFall {
    const char* name;
    // Gets the running fixture, so a row can be built at program start without touching a
    // database; nothing in it runs before the test calls it.
    std::function<void(Plausi&)> aufbau;
    // Compared with ==, so punctuation and spelling count to the last character. A hint that the
    // program writes as two lines needs two entries, as in H20 and H27.
    std::vector<std::string> erwartet;  // hint lines present, exactly
    // Searched in every hint of the sheet, including the expected ones. A part chosen here must
    // therefore not occur in the row's own erwartet, and an empty string would be found everywhere
    // and fail.
    std::vector<std::string> nicht;     // parts that no hint line may contain
};

// Creates a record in the given set and returns it with its real type. The cast is unchecked: Rec
// has to be the type that this set creates. The set hands the record out through a MapBase
// pointer, hence the detour over m.
template <class Rec, class SetT>
Rec* Neu(SetT& set) {
    MapBase* m = nullptr;
    // EXPECT and not ASSERT, because ASSERT returns without a value and does not compile in a
    // function that returns a pointer.
    EXPECT_EQ(set.CreateNewMap(m, true, false), 0);
    return static_cast<Rec*>(m);
}

// Fixture and toolbox of the table in one. The rows' lambdas are not members, so whatever they
// call has to be public here; the using declarations lift the needed names of the base into the
// public part. Each builder makes a record with just enough data for a hint to name it, and the
// addresses it enters reappear word for word in the expected texts.
class Plausi : public CalcTest, public ::testing::WithParamInterface<HinweisFall> {
public:
    using CalcTest::Alt;
    using CalcTest::Datum;
    using CalcTest::St1;

    // A plot "Köln Ringstraße" with its item, of the given kind and method of valuation.
    ERBSNKBBW2* Grundstueck(int art, int bewertung) {
        // A new plot with each call: a row that sets several fields keeps the returned pointer
        // instead of calling twice.
        auto* p = Neu<ERBSNKBBW2>(Alt().m_objSetERBBBW2);
        p->m_Ort = "Köln";
        p->m_Strasse = "Ringstraße";
        // Kind and method go in as stored numbers, so a row can plant exactly the word that a
        // saved file would hold.
        kvtest::Setze(p->m_ArtDesGrundstuecks, art);
        kvtest::Setze(p->m_ArtDerBewertung, bewertung);
        // Reset to 0, so that only the rows on the building lease, which plant 4096 or 8192
        // themselves, carry such an entry.
        kvtest::Setze(p->m_SonstigeAngaben, 0);
        p->m_Ansatz = 0;
        // Ties the plot to an item of the estate of its own, worth 200.000.
        p->m_odERBVermoegensgegenstand.SetReference(quemcalc::NeuerGegenstand(Alt(), "Grundstück Köln", 200000));
        return p;
    }
    // The plot's first building (a new plot comes with one), or a further one.
    ERBSNKGebaeude* Gebaeude(ERBSNKBBW2* p, int bebauung, bool weiteres = false) {
        // Get returns 0 when it has found a building. With weiteres set the condition ends before
        // Get is called, so nothing was fetched that would have to be given back; in the else
        // branch the fetched building is returned with Unget and stays usable through g.
        ERBSNKGebaeude* g = nullptr;
        if (weiteres || p->m_objSetERBSNKGebaeude.Get(g, 0) != 0 || !g)
            g = Neu<ERBSNKGebaeude>(p->m_objSetERBSNKGebaeude);
        else
            p->m_objSetERBSNKGebaeude.Unget(g);  // the set keeps the map
        // 0 stands for a type that was not entered; H21 uses it to raise its hint.
        kvtest::Setze(g->m_ArtDerBebauung, bebauung);
        // Every building starts with a completion date, so the hint on the missing date comes only
        // where a row clears it with an empty PtDate. The year 1998 also decides the
        // construction-year group named in GebaeudeOhneKostenzeile.
        g->m_Bezugsfertig = PtDate(1998, 4, 1);
        return g;
    }
    // Place and street together form the farm's name in the hints; the constant F and the texts of
    // H33 contain "Hofstadt Feldweg", so a change here has to be made there too.
    ERBSNKBBW202009* LaFo2009() {
        auto* f = Neu<ERBSNKBBW202009>(Alt().m_objSetERBSNKBBW202009);
        f->m_Ort = "Hofstadt";
        f->m_Strasse = "Feldweg";
        f->m_odERBVermoegensgegenstand.SetReference(quemcalc::NeuerGegenstand(Alt(), "Hof Feldweg", 300000));
        return f;
    }
    // An older-law farm whose form its user answered "nein" throughout; a case plants its own
    // answers over them.
    ERBSNKBBW20* LaFoAlt(const char* ort = "Altdorf") {
        // Each call adds another farm. The place is a parameter so that a row can have two farms
        // and tell them apart, as H39 does; AngabeFehlt expects the default "Altdorf".
        auto* f = Neu<ERBSNKBBW20>(Alt().m_objSetERBBBW20);
        f->m_Ort = ort;
        f->m_Strasse = "Auweg";
        // The list is deduced from its elements, so all four questions must have the same type.
        // Answered "nein", none of them is named as open, and a row that opens one gets the hint
        // for that one alone.
        for (auto* frage : {&f->m_Verpachtet, &f->m_Einzelertragswert, &f->m_GewerbTierhaltung, &f->m_GebaeudeAndereZwecke})
            frage->SetzeNein();
        // Taken by reference: a copy would be answered and thrown away. The structural connection,
        // m_BaulicheVerbindung, is not answered here, which is what H44_WohnteilZuschlagOffen
        // relies on.
        for (auto& verbindung : f->m_objERBSNKBBW20b.m_RaeumlicheVerbindung) verbindung.SetzeNein();
        f->m_odERBVermoegensgegenstand.SetReference(quemcalc::NeuerGegenstand(Alt(), "Hof Auweg", 100000));
        return f;
    }
    // The dwelling part of an older-law farm (its own dwelling record, building 1) built up and
    // let: one room of 100 m² at 10 EUR a month, first occupied 1.1.2008.
    void Mietwohnteil(ERBSNKBBW20* f) {
        // Call this before planting another kind of plot: it sets Bebaut and would overwrite the
        // kind that the rows on the compensation need.
        f->m_ArtDesGrundstuecks.Setze(gespeichert::WohnteilArt::Bebaut);
        ERBSNKBBW20b& d = f->m_objERBSNKBBW20b;
        // A room is added only if the dwelling has none, so the values below always go to room 0
        // and a second call does not double the rent.
        if (d.m_objSetERBSNKRaum.GetNum() == 0) Neu<ERBSNKRaum>(d.m_objSetERBSNKRaum);
        auto raum = d.m_objSetERBSNKRaum.Fetch(0);
        // ASSERT works here because the function returns nothing. It leaves only this helper; the
        // row goes on with the failure recorded.
        ASSERT_TRUE(raum);
        raum->m_WohnFlaeche = 100;
        // With the 100 m² above this makes 100 × 10 = 1.000 EUR a month, so the dwelling has a
        // value for the surcharge or the reduction to act on.
        raum->m_objERBSNKMietermittlungJahr1.m_MieteF = 10;
        // Index 0 is the building that the hints call "1. Gebäude". The date lies two months
        // before the death on 01.03.2008 used by the H44 rows.
        d.m_Bezugsfertig[0] = PtDate(2008, 1, 1);
    }
    // A plot of 300.000 whose operator dwellings (share 1/2) belong to the 2009-law farm `f`.
    ERBSNKLaFoGebaeude& Wohnplot(ERBSNKBBW202009* f) {
        // The plot is created in the set of the return and then appended to the farm's set as
        // well, so both lead to the same record. Returned is the embedded record with the answers
        // on the farm dwellings, which a row can fill in directly.
        auto* p = Neu<ERBSNKBBW2>(Alt().m_objSetERBBBW2);
        EXPECT_EQ(f->m_objSetERBSNKBBW2.Append(p), 0);
        // These three fields make up "Hofstadt, Feldweg 3" in the text of H45; the farm's own
        // hints write the address without comma and number.
        p->m_Ort = "Hofstadt";
        p->m_Strasse = "Feldweg";
        p->m_Hausnummer = "3";
        p->m_bIsLinkedToERBSNKSt12 = 1;
        p->m_GrundstueckswertManuell = 300000;
        p->m_odERBVermoegensgegenstand.SetReference(quemcalc::NeuerGegenstand(Alt(), "Wohnhaus Feldweg", 300000));
        ERBSNKLaFoGebaeude& g = p->m_objERBSNKLaFoGebaeude;
        // Index 0 again: 1/2 of the 300.000 is 150.000, so the part has a value on which the open
        // question bears.
        g.m_AnteilZaehler[0] = 1;
        g.m_AnteilNenner[0] = 2;
        return g;
    }
    // The fruit-growing line (use 13) of an older-law farm: a new farm has a line for every use.
    ERBSNKNutzungenPacht* Obstbau(ERBSNKBBW20* f, double eigen, double verpachtet, double zupacht) {
        // Walks through the farm's lines until it meets use 13. The loop ends in two ways: n is
        // set, or Get reports no further line. Each fetched line is given back before the next one
        // is read, the match included.
        ERBSNKNutzungenPacht* n = nullptr;
        for (int i = 0; !n; ++i) {
            ERBSNKNutzungenPacht* u = nullptr;
            if (f->m_objSetERBSNKNutzungenPacht.Get(u, i) != 0 || !u) break;
            if (u->m_nNutzungsart == 13) n = u;
            f->m_objSetERBSNKNutzungenPacht.Unget(u);  // the set keeps the map
        }
        // Says plainly that the farm has no line for use 13, should a new farm ever come without
        // one.
        EXPECT_NE(n, nullptr);
        // The three areas stay separate because the limit of 10 Ar is tested on their sum: 4 + 3 +
        // 2 = 9 in one row, 5 + 3 + 2 = 10 in another.
        n->m_FlaecheEigenSelbst = eigen;
        n->m_FlaecheVerpachtet = verpachtet;
        n->m_FlaecheZupacht = zupacht;
        return n;
    }
    // A business annex of the 2009 law.
    ERBSNKBV2009* Betrieb2009() {
        // The annex alone already raises the hint on the payroll rule, as H11 shows. The firm's
        // name is quoted in the text of H18.
        auto* b = Neu<ERBSNKBV2009>(Alt().m_objSetERBSNKBV2009);
        b->m_Firmenname = "Muster KG";
        return b;
    }
    // Makes the base's function public for this class. The qualification is needed: without it the
    // function would call itself without end.
    void Rechne() { CalcTest::Rechne(); }
    std::vector<std::string> Hinweise() const { return CalcTest::Hinweise(); }
};

// Common end of several hints, with its leading space, since it is joined directly to the full
// stop of the sentence before. This string and the ones below must stay above kFaelle: the table
// copies them while it is initialised, and within one source file that happens in the order of
// definition.
const std::string S = " Bitte prüfen Sie die Eingaben.";
// Place and street come from Plausi::Grundstueck. The program starts hints on the plot itself with
// these words too, as in H19 and H26.
const std::string G = "Für das Gebäude Köln Ringstraße";
const std::string L = "Grundstück Köln Ringstraße";
// Shared by H34, H35 and H36, which differ only in the missing entry and the line of the form they
// point to.
const std::string F =
    "Eine Aufteilung der gesellschaftsrechtlichen Beteiligung des land- und forstwirtschaftlicher Betriebs Hofstadt Feldweg";
// Has the name of the builder Plausi::Obstbau without a clash: t.Obstbau(...) finds the member,
// the bare name in the table finds this text.
const std::string Obstbau =
    "Die Flächen für Obstbau unterschreiten die maximale Größe von 10 Ar. Diese Bagatellflächen müssen dem Teil "
    "landwirtschaftliche Nutzung zugerechnet werden.";
// The comparison is exact, so the spelling has to agree with the program's text letter for letter;
// change both together or neither.
const std::string Einzelertragswert =
    "Sie haben einen Einzelertragswert für den gesammten Betriebsteil und zusätzlich Einzelertragswerte für weitere Nutzungen "
    "erfasst. Bitte überpruefen Sie Ihre Eintragungen";
// The hint on a question of the older-law farm Altdorf Auweg left open.
std::string AngabeFehlt(const std::string& frage, const std::string& folge) {
    // folge comes without its full stop, which is added here before the sentence on the
    // provisional result. The farm's name is fixed, so this fits only a farm made by LaFoAlt()
    // with its default place.
    return "Fehlende Angabe: " + frage + " in der Anlage Land- und Forstwirtschaft für den Betrieb Altdorf Auweg: nicht beantwortet; " +
           folge + ". Das Ergebnis ist vorläufig und nicht als endgültige Steuer anzusehen.";
}
// Used both ways: H40 expects the whole line, while H43_TierhaltungOffen forbids it, since an open
// question must not be treated like a "ja".
const std::string Tierhaltung =
    "Sie haben angegeben, dass gewerbliche Tierhaltung vorliegt. Bitte überprüfen Sie, ob eine Anlage Betriebsvermögen "
    "auszufüllen ist.";

// The names become test names, so they must be unique and hold only letters, digits and
// underscores. A row without Datum keeps the death on 30.06.2012; one that needs another date sets
// it first, before it creates records. Rows often come in pairs, one that raises a hint and one
// just beside it that does not.
const HinweisFall kFaelle[] = {
    {"H05_Testament",
     [](Plausi& t) { kvtest::Setze(t.St1().m_bTestament, 1); },
     {"Im Mantelbogen wurde angegeben, dass ein Testament/Erbvertrag vorhanden ist. Das Nachlassgericht neben „Testament / "
      "Erbvertrag vorhanden“ (Seite 1) wurde jedoch nicht eingetragen." +
      S},
     {}},
    {"H06_Nachlasspfleger",
     [](Plausi& t) { kvtest::Setze(t.St1().m_bNachlasspfleger, 1); },
     {"Im Mantelbogen wurde angegeben, dass ein Nachlasspfleger bestimmt wurde. Die Anschrift des Dritten neben „Erklärung "
      "durch einen Dritten“ (Seite 1) wurde jedoch nicht eingetragen." +
      S},
     {}},
    {"H07_Erbschein",
     [](Plausi& t) { kvtest::Setze(t.St1().m_bErbschein, 1); },
     {"Im Mantelbogen wurde angegeben, dass ein Erbschein beantragt worden ist. Das Nachlassgericht neben „Erbschein beantragt "
      "/ erteilt“ (Seite 1) wurde jedoch nicht eingetragen." +
      S},
     {}},
    {"H08_Guetergemeinschaft",
     [](Plausi& t) { kvtest::Setze(t.St1().m_Guetergemeinschaft, 1); },
     {"Im Mantelbogen wurde angegeben, dass der Erblasser an fortgesetzer Gütergemeinschaft beteiligt war. Der Name des "
      "früheren Erblassers unter „Erblasser war beteiligt an“ (Seite 1) wurde jedoch nicht eingetragen." +
      S},
     {}},
    {"H09_Vorvermaechtnis",
     [](Plausi& t) { kvtest::Setze(t.St1().m_Vorvermaechtnis, 1); },
     {"Im Mantelbogen wurde angegeben, dass der Erblasser ein Vorvermächtnisnehmer war. Der Name des früheren Erblassers unter "
      "„Erblasser war“ (Seite 1) wurde jedoch nicht eingetragen." +
      S},
     {}},
    {"H10_Schliessfach",
     [](Plausi& t) { kvtest::Setze(t.St1().m_bSchliessfach, 1); },
     {"Im Mantelbogen wurde angegeben, dass der Erblasser ein Schließfach unterhalten hat. Das Geldinstitut neben „Schließfach "
      "unterhalten“ (Seite 1) wurde jedoch nicht eingetragen." +
      S},
     {}},
    {"H11_Lohnsummenfrist",
     [](Plausi& t) { t.Betrieb2009(); },
     // In the user's words, not the program's state (it once read "Mit dem Programmstand besteht noch keine
     // Abprüfung der Lohnsummenfrist").
     {"Die Lohnsummenregelung des § 13a ErbStG wird nicht geprüft; bitte prüfen Sie die Mindestlohnsumme selbst."},
     {"Ländererlasses"}},
    {"H16_Fassung2016",
     [](Plausi& t) {
         // A death after 01.07.2016 together with the forms of that law: date and forms agree, so
         // no contradiction may be named.
         t.Datum(2017, 6, 30);
         std::vector<int> v;
         // The version is derived from ERBSNKMatchVersion instead of being typed in, so the row
         // follows that class if the version changes.
         t.Alt().m_Version = ERBSNKMatchVersion::VersionText(ERBSNKMatchVersion::GetMatchVersion_7_2016(v));
         t.Betrieb2009();
     },
     {"Die Änderungen im Rahmen des „Gesetz zur Anpassung der Erbschaftsteuer- und Schenkungsteuergesetzes an die Rechtsprechung "
      "des Bundesverfassungsgerichs“ (BGBl. I S. 2464; 2016) wurden eingearbeitet."},
     {"widerspricht", "Ländererlasses", "noch zu veröffentlichenden", "neuen Steuermodul"}},
    // The hints that the computation rests on the decree of 22.06.2017, that guidelines still to
    // come will be worked in and that the forms are in another module are not true of the program
    // (it holds the ErbStR 2019): no date gets them any more.
    {"H16_Fassung2016Bis31_8_2019",
     [](Plausi& t) {
         // Last day before 01.09.2019; the next row takes that day itself. Both expect the same
         // hints, so a text that depended on this date would be noticed on either side.
         t.Datum(2019, 8, 31);
         std::vector<int> v;
         t.Alt().m_Version = ERBSNKMatchVersion::VersionText(ERBSNKMatchVersion::GetMatchVersion_7_2016(v));
         t.Betrieb2009();
     },
     {"Die Änderungen im Rahmen des „Gesetz zur Anpassung der Erbschaftsteuer- und Schenkungsteuergesetzes an die Rechtsprechung "
      "des Bundesverfassungsgerichs“ (BGBl. I S. 2464; 2016) wurden eingearbeitet."},
     {"Ländererlasses", "noch zu veröffentlichenden", "neuen Steuermodul"}},
    {"H16_Fassung2016Ab1_9_2019",
     [](Plausi& t) {
         t.Datum(2019, 9, 1);
         std::vector<int> v;
         t.Alt().m_Version = ERBSNKMatchVersion::VersionText(ERBSNKMatchVersion::GetMatchVersion_7_2016(v));
         t.Betrieb2009();
     },
     {"Die Änderungen im Rahmen des „Gesetz zur Anpassung der Erbschaftsteuer- und Schenkungsteuergesetzes an die Rechtsprechung "
      "des Bundesverfassungsgerichs“ (BGBl. I S. 2464; 2016) wurden eingearbeitet."},
     {"Ländererlasses", "noch zu veröffentlichenden", "neuen Steuermodul"}},
    {"H16_Fassung2016Tod2025",
     [](Plausi& t) {
         // The same again for a much later death: the forbidden parts must not come back with a
         // newer date.
         t.Datum(2025, 3, 10);
         std::vector<int> v;
         t.Alt().m_Version = ERBSNKMatchVersion::VersionText(ERBSNKMatchVersion::GetMatchVersion_7_2016(v));
         t.Betrieb2009();
     },
     {"Die Änderungen im Rahmen des „Gesetz zur Anpassung der Erbschaftsteuer- und Schenkungsteuergesetzes an die Rechtsprechung "
      "des Bundesverfassungsgerichs“ (BGBl. I S. 2464; 2016) wurden eingearbeitet."},
     {"Ländererlasses", "noch zu veröffentlichenden", "neuen Steuermodul"}},
    // The relief law follows the date (§ 37 Abs. 12 ErbStG); the forms of the other law are named.
    {"H16_Formulare2016VorDemRecht",
     [](Plausi& t) {
         // No Datum here: the death stays on 30.06.2012, before the law of 01.07.2016, while the
         // forms are those of 2016. That is the contradiction the hint names.
         std::vector<int> v;
         t.Alt().m_Version = ERBSNKMatchVersion::VersionText(ERBSNKMatchVersion::GetMatchVersion_7_2016(v));
         t.Betrieb2009();
     },
     {"Der Rechtsstand der Erklärung (Formulare ab 01.07.2016) widerspricht dem Besteuerungszeitpunkt: Die Steuerbefreiungen für "
      "Betriebsvermögen, land- und forstwirtschaftliches Vermögen und Anteile an Kapitalgesellschaften richten sich nach dem Recht am "
      "Besteuerungszeitpunkt (§ 37 Abs. 12 ErbStG), hier das Recht vor dem 01.07.2016. Die Angaben wurden in den Formularen des "
      "Rechtsstands erfasst; bitte prüfen Sie sie nach diesem Recht."},
     {"wurden eingearbeitet"}},
    {"H16_AlteFormulareNachDemRecht",
     [](Plausi& t) {
         // The reverse case: the death lies after 01.07.2016 and the forms are older. A farm is
         // used in place of a business to show that it, too, counts as property to which the
         // relief applies.
         t.Datum(2018, 3, 1);
         t.Alt().m_Version = "3.7.91.0";
         t.LaFo2009();
     },
     {"Der Rechtsstand der Erklärung (Formulare vor dem 01.07.2016) widerspricht dem Besteuerungszeitpunkt: Die Steuerbefreiungen "
      "für Betriebsvermögen, land- und forstwirtschaftliches Vermögen und Anteile an Kapitalgesellschaften richten sich nach dem "
      "Recht am Besteuerungszeitpunkt (§ 37 Abs. 12 ErbStG), hier das Recht ab 01.07.2016. Die Angaben wurden in den Formularen des "
      "Rechtsstands erfasst; bitte prüfen Sie sie nach diesem Recht."},
     {}},
    {"H16_OhneBeguenstigtesVermoegenKeinWiderspruch",
     [](Plausi& t) {
         // Same date and version as in the row above but without a farm or business: there is no
         // relief to decide, so the contradiction has no consequence and is not named.
         t.Datum(2018, 3, 1);
         t.Alt().m_Version = "3.7.91.0";
     },
     {},
     {"widerspricht"}},
    {"H16_OhneBetriebKeinHinweis",
     [](Plausi& t) {
         // The forms of 2016 without any annex; neither the decree nor the payroll rule may be
         // mentioned.
         std::vector<int> v;
         t.Alt().m_Version = ERBSNKMatchVersion::VersionText(ERBSNKMatchVersion::GetMatchVersion_7_2016(v));
     },
     {},
     {"Ländererlasses", "Lohnsummenfrist"}},
    {"H17_Basiswertregelung",
     [](Plausi& t) { kvtest::Setze(t.Betrieb2009()->m_objERBSNKBasiswert.m_bBasiswertregelung, 1); },
     {"Die Anwendung der Basiswertregelung wurde ausgewählt. Der dort erfasste Wert wird für die Berechnung, unabhängig von "
      "weiteren Formulareingaben, zur Berechnung herangezogen. Lediglich das Verwaltungsvermögen wird berücksichtigt. Bitte prüfen "
      "und ergänzen Sie gegebenenfalls Ihre Eingabe."},
     {}},
    {"H18_NegativerErtragswert",
     [](Plausi& t) {
         // The pointer is kept because the annex is needed twice, as owner of the new record and
         // as the source of its database.
         ERBSNKBV2009* b = t.Betrieb2009();
         b->m_pobjERBSNKEW2009 = new ERBSNKEW2009(b->GetDatabase());  // the annex owns it
         b->m_pobjERBSNKEW2009->m_Ertragswert = -5000;
     },
     {"Der Ertragswert des Betriebsvermögens 'Muster KG' ist negativ. Dieser negative Wert kann nur unter engen Voraussetzungen "
      "berücksichtigungsfähig sein. Bitte prüfen Sie die Rechtslage und korrigieren Sie ggf. den Wert."},
     {}},
    {"H18_VorDemRecht2009NichtGeprueft",
     [](Plausi& t) {
         // Plants both triggers, the negative earnings value of the row above and the choice of
         // H17, in a death before 2009. Neither hint may come, so the date alone has to switch off
         // both checks.
         t.Datum(2008, 6, 30);
         ERBSNKBV2009* b = t.Betrieb2009();
         b->m_pobjERBSNKEW2009 = new ERBSNKEW2009(b->GetDatabase());
         b->m_pobjERBSNKEW2009->m_Ertragswert = -5000;
         kvtest::Setze(b->m_objERBSNKBasiswert.m_bBasiswertregelung, 1);
     },
     {},
     {"Ertragswert", "Basiswertregelung"}},
    {"H15_SonstigeVerbindlichkeitVonHand",
     [](Plausi& t) { quemcalc::NeueVerbindlichkeit(t.Alt(), "Darlehen Nachbar", 12000); },
     {"Selbstermittelter Kapitalwert/Nennwert - Darlehen Nachbar: 12.000 Euro"},
     {}},
    {"H19_NiedrigererGemeinerWertOhneWert",
     [](Plausi& t) {
         // 1 is the stored "ja": the lower value is asked for, but the amount is left at 0.
         auto* p = t.Grundstueck(16, 1);
         kvtest::Setze(p->m_GemeinerWert, 1);
         p->m_Verkehrswert = 0;
     },
     {G + " wurde der Ansatz des niedrigeren gemeinen Werts in Zeile 107 der beantragt, jedoch kein Wert erfasst. Bitte korrigieren "
          "Sie die Eingabe."},
     {}},
    // The plot's answer "nein" (16) asks for no lower value: no hint that a value is missing.
    {"H19_NiedrigererGemeinerWertNein",
     [](Plausi& t) {
         auto* p = t.Grundstueck(16, 1);
         kvtest::Setze(p->m_GemeinerWert, 16);
         p->m_Verkehrswert = 0;
     },
     {},
     {"Zeile 107"}},
    {"H20_GemeinerWertUeberGrundbesitzwert",
     [](Plausi& t) {
         // The typed 300.000 is above the 250.000 of the plot, so it is not a lower value. The
         // program answers with two separate hint lines, and both are expected.
         auto* p = t.Grundstueck(16, 1);
         p->m_Verkehrswert = 300000;
         p->m_GrundstueckswertCalc = 250000;
     },
     {G + " ist der niedrigere gemeine Wert lt. Zeile 107 größer als der Grundbesitzwert des Grundstücks, daher wird der "
          "Grundbesitzwert verwendet.",
      "Wenn Sie die Berücksichtigung des Wert lt. Zeile 107 wünschen, erfassen Sie diesen bitte zusätzlich in den Stammdaten zu "
      "diesem Objekt unter \"selbst ermittelter Grundstückswert\"."},
     {}},
    {"H21_ArtDerBebauungFehlt",
     [](Plausi& t) { t.Gebaeude(t.Grundstueck(16, 1), 0); },
     {G + " wurde die Art der Bebauung nicht erfaßt."},
     {"Bezugsfertigkeit"}},
    {"H22_BezugsfertigkeitFehlt",
     [](Plausi& t) { t.Gebaeude(t.Grundstueck(16, 1), 1)->m_Bezugsfertig = PtDate(); },
     {G + " wurde kein Datum der Bezugsfertigkeit erfaßt."},
     {"Art der Bebauung"}},
    // A flat valued by comparison (§ 183 BewG) has no age in its value: no hint on the date.
    {"H22_VergleichswertFragtNichtNachBezugsfertigkeit",
     [](Plausi& t) { t.Gebaeude(t.Grundstueck(16, 2), 1)->m_Bezugsfertig = PtDate(); },
     {},
     {"Bezugsfertigkeit"}},
    {"H22_UnbebautFragtNichtNachBezugsfertigkeit",
     [](Plausi& t) { t.Gebaeude(t.Grundstueck(256, 1), 1)->m_Bezugsfertig = PtDate(); },
     {},
     {"Bezugsfertigkeit"}},
    // A building the asset-value method cannot value: its gap is the plot's and the result's.
    {"GebaeudeOhneKostenzeile",
     [](Plausi& t) {
         // In June 2010 the cost table issued up to 2011 applies. The expected text names the
         // missing row by class and construction-year group, and forbids the other message that
         // the building cannot be valued.
         t.Datum(2010, 6, 15);
         // mixed use (3.11), completed 1998: cost row not held in the issue before 2012
         t.Gebaeude(t.Grundstueck(16, 4), 4)->m_BebauteFlaeche = 150;
     },
     {"Fehlender veröffentlichter Tabellenwert: Regelherstellungskosten (Anlage 24 BewG, Ausgabe bis 2011) für "
      "Gebäudeklasse 3.11, Baujahrgruppe 4 nicht verfügbar (Grundstück Köln Ringstraße). Das Ergebnis ist vorläufig und nicht "
      "als endgültige Steuer anzusehen."},
     {"kann nicht bewertet werden"}},
    {"GebaeudeartAusserhalbDerTabelle",
     [](Plausi& t) {
         // The plot is kept in p because the list of building types depends on the plot's version,
         // which is set before the building is added.
         auto* p = t.Grundstueck(16, 4);
         p->m_Version = "3.7.91.0";  // typed in the 2009 list, which has no type 40
         t.Gebaeude(p, 40)->m_BebauteFlaeche = 150;
     },
     {"Ein Gebäude kann nicht bewertet werden und zählt nicht mit: Gebäudeart 40 ist in der Tabelle der Gebäudearten (2009) "
      "nicht vorhanden. (Grundstück Köln Ringstraße). Bitte prüfen Sie die Eingaben."},
     {"Fehlender veröffentlichter Tabellenwert"}},
    {"H23_MietwohngrundstueckImSachwertverfahren",
     [](Plausi& t) { t.Gebaeude(t.Grundstueck(16, 4), 2); },
     {"Für Mietwohngrundstücke ist das Ertragswertverfahren zu verwenden."},
     {}},
    {"H24_Ausstattungsstandard2008",
     [](Plausi& t) {
         // Mid-2008 is still under the law before 2009, which asks for a standard level. The flat
         // exists, but its level is 0.
         t.Datum(2008, 6, 30);
         Neu<ERBSNKRaum>(t.Gebaeude(t.Grundstueck(16, 4), 1)->m_objSetERBSNKRaum)->m_Ausstattung = 0;
     },
     {G + " wurde kein Ausstattungsstandard festgelegt."},
     {}},
    {"H24_Ausstattungsstandard2008OhneWohnung",
     [](Plausi& t) {
         t.Datum(2008, 6, 30);
         t.Gebaeude(t.Grundstueck(16, 4), 1);  // a new building: no flat, no standard level
     },
     {G + " wurde kein Ausstattungsstandard festgelegt."},
     {}},
    {"H24_Ab2009KeinAusstattungsstandard",
     [](Plausi& t) {
         // The first day of the new law with the same flat as in the 2008 row: only the date
         // differs, and the hint is gone.
         t.Datum(2009, 1, 1);
         Neu<ERBSNKRaum>(t.Gebaeude(t.Grundstueck(16, 4), 1)->m_objSetERBSNKRaum)->m_Ausstattung = 0;
     },
     {},
     {"Ausstattungsstandard"}},
    {"H25_ErbbaurechtOhneEndeVor2009",
     [](Plausi& t) {
         t.Datum(2008, 12, 31);
         kvtest::Setze(t.Grundstueck(4096, 1)->m_SonstigeAngaben, 4096);
     },
     {"Sie haben ausgewählt, dass ein Erbbaurecht vorliegt (Stammdaten), jedoch keine Endzeitpunkt des Erbbaurechts (Zeile 89) in "
      "der 'Anlage Grundstück' angegeben." +
      S},
     {}},
    {"H25_ErbbaurechtOhneEndeAb2009",
     [](Plausi& t) { kvtest::Setze(t.Grundstueck(4096, 1)->m_SonstigeAngaben, 8192); },
     {"Sie haben ausgewählt, dass ein Erbbaurecht vorliegt (Stammdaten), jedoch keine Endzeitpunkt des Erbbaurechts (Zeile 93) in "
      "der 'Anlage Grundstück' angegeben." +
      S},
     {"Zeile 89"}},
    {"H26_ErbbaurechtEndetVorher",
     [](Plausi& t) { t.Grundstueck(4096, 1)->m_objERBSNKErbbaurecht.m_ErbbaurechtEndetAm = PtDate(2011, 12, 31); },
     {G + " endet das Erbbaurecht vor dem Besteuerungszeitpunkt."},
     {}},
    // The day before the death in the same year: ended before it, too.
    {"H26_ErbbaurechtEndetImSelbenJahrVorher",
     [](Plausi& t) { t.Grundstueck(4096, 1)->m_objERBSNKErbbaurecht.m_ErbbaurechtEndetAm = PtDate(2012, 6, 29); },
     {G + " endet das Erbbaurecht vor dem Besteuerungszeitpunkt."},
     {}},
    {"H26_ErbbaurechtEndetAmTodestag",
     [](Plausi& t) { t.Grundstueck(4096, 1)->m_objERBSNKErbbaurecht.m_ErbbaurechtEndetAm = PtDate(2012, 6, 30); },
     {},
     {"endet das Erbbaurecht"}},
    {"H27_GebaeudewertanteilBeimErbbaurecht",
     [](Plausi& t) {
         // A reference, since the lease record is part of the plot and a copy would lose the
         // entries. The end in 2060 keeps the hints on a missing or past end away.
         ERBSNKErbbaurecht& e = t.Grundstueck(4096, 1)->m_objERBSNKErbbaurecht;
         e.m_ErbbaurechtEndetAm = PtDate(2060, 1, 1);
         kvtest::Setze(e.m_Entschaedigung, 1);
         e.m_Erbbaurechtanteil = 50;
     },
     {"Mit dem aktuellen Programmstand wird der zu berücksichtigende Gebäudewertanteil (bzw. der vom Gebäudeertragswert am "
      "Bewertungsstichtag",
      "abgezinste entschädigungslos übergehende Teil des Gebäudeertragswerts beim Erbbaurecht) nicht in allen Fällen richtig "
      "berechnet. Bitte prüfen Sie die Berechnung."},
     {}},
    {"H28_GrundstueckswertVonHand",
     [](Plausi& t) { t.Grundstueck(1, 1)->m_GrundstueckswertManuell = 180000; },
     {"Selbst ermittelter Grundstückswert - Köln Ringstraße: 180.000 Euro"},
     {}},
    {"H29_BodenrichtwertVonHand",
     [](Plausi& t) {
         // The hand-typed land value belongs to a part of the plot, not to the plot, so a part has
         // to be created first. The correction word is stored along with the amount.
         auto* teil = Neu<ERBSNKGrundstueck>(t.Grundstueck(1, 1)->m_objSetERBSNKGrundstueck);
         teil->m_wKorrektur.SetzeGespeichertesWort(4);
         teil->m_BodenrichtwertManuell = 350;
     },
     {"Selbst ermittelter Bodenrichtwert - Köln Ringstraße: 350 Euro"},
     {}},
    {"H30_UnbebautMitHerstellungskosten",
     [](Plausi& t) { t.Grundstueck(1, 1)->m_HerstellkostenBSP = 1000; },
     {L + ": Die gewählte Grundstücksart stimmt nicht mit Ihren Eingaben in der Anlage Grundstückswert überein."},
     {}},
    {"H30_UnbebautMitBezugsfertigemGebaeude",
     [](Plausi& t) { t.Gebaeude(t.Grundstueck(1, 16), 1); },
     {L + ": Die gewählte Grundstücksart stimmt nicht mit Ihren Eingaben in der Anlage Grundstückswert überein."},
     {}},
    {"H30_ErbbaurechtPruefungUeberspringtSonstigeAngaben",
     [](Plausi& t) {
         // Kind and further details both name the lease, and the end lies far ahead, so what is
         // left to check is that the mismatch of kind and entries is not reported.
         auto* p = t.Grundstueck(4096, 1);
         kvtest::Setze(p->m_SonstigeAngaben, 4096);
         p->m_objERBSNKErbbaurecht.m_ErbbaurechtEndetAm = PtDate(2060, 1, 1);
     },
     {},
     {"Die gewählte Grundstücksart stimmt nicht"}},
    {"H31_Einlageblatt",
     [](Plausi& t) { t.Gebaeude(t.Grundstueck(16, 1), 1, true); },
     {L + ": Zur Anlage Grundstückswert ist ein Einlageblatt angelegt."},
     {}},
    {"H32_Sonderfaelle",
     [](Plausi& t) { t.Grundstueck(16, 256); },
     {"Aufgrund der Richtlinienänderung bei der Grundstücksbewertung wird das bisherige Mischverfahren durch die Bewertung in "
      "Sonderfällen ersetzt."},
     {}},
    {"H32_Mischverfahren2001",
     [](Plausi& t) {
         // Same plot as in H32_Sonderfaelle, but with a death at the end of 2001: the hint on the
         // replaced method must not come yet.
         t.Datum(2001, 12, 31, false);
         t.Grundstueck(16, 256);
     },
     {},
     {"Mischverfahren"}},
    {"H33_LaFo2009WertVonHand",
     [](Plausi& t) { t.LaFo2009()->m_GrundbesitzwertManuell = 90000; },
     {"Selbst ermittelter land- und forstwirtschaftlicher Grundbesitzwert - Hofstadt Feldweg: 90.000 Euro"},
     {"Aufteilung"}},
    {"H34_KeinAufteilungsmassstab",
     [](Plausi& t) { t.LaFo2009()->m_Gesamthandseigentum = 5000; },
     {F + " ist nicht möglich, weil kein Aufteilungsmaßstab erfasst wurde. Überprüfen Sie Ihre Angaben in Zeile 234"},
     {"Gesamthandseigentum erfasst", "Besatzkapitals"}},
    {"H35_KeinGesamthandseigentum",
     [](Plausi& t) { t.LaFo2009()->m_GesellschafterNenner = 2; },
     {F + " ist nicht möglich, weil kein Gesamthandseigentum erfasst wurde. Überprüfen Sie Ihre Angaben in Zeile 236"},
     {"Aufteilungsmaßstab", "Besatzkapitals"}},
    {"H36_KeinVerhaeltnisDesBesatzkapitals",
     [](Plausi& t) {
         // Two of the three entries needed for the division are given, the share of 50 % and the
         // joint property of 5.000. Only the ratio of the working capital is missing, so only that
         // may be named; H34 and H35 each leave out one of the others.
         auto* f = t.LaFo2009();
         f->m_GesellschafterBeteiligungvH = 50;
         f->m_Gesamthandseigentum = 5000;
     },
     {F + " ist nicht möglich, weil kein Verhältnis des Besatzkapitals erfasst wurde. Überprüfen Sie Ihre Angaben in Zeile 240"},
     {"Aufteilungsmaßstab"}},
    {"H37_LaFoAltWertVonHand",
     [](Plausi& t) {
         // A death in 2005 brings the farm under the older law, for which LaFoAlt makes the
         // record.
         t.Datum(2005, 5, 5);
         t.LaFoAlt()->m_GrundbesitzwertManuell = 40000;
     },
     {"Selbst ermittelter land- und forstwirtschaftlicher Grundbesitzwert - Altdorf Auweg: 40.000 Euro"},
     {}},
    {"H38_ObstbauUnter10Ar",
     [](Plausi& t) {
         // The areas add up to 4 + 3 + 2 = 9 Ar, one below the limit. The farm has a value of
         // 1.000, and the hint on individual earnings values must stay away.
         t.Datum(2005, 5, 5);
         auto* f = t.LaFoAlt();
         f->m_Betriebswert = 1000;
         t.Obstbau(f, 4, 3, 2);
     },
     {Obstbau},
     {"Einzelertragswert"}},
    // A farm without fruit growing (every new farm has an empty line for it) gets no hint.
    {"H38_OhneObstbauKeinHinweis",
     [](Plausi& t) {
         // The line for fruit growing exists but is empty: an area of 0 is below 10 Ar, yet means
         // that there is no fruit growing.
         t.Datum(2005, 5, 5);
         t.LaFoAlt()->m_Betriebswert = 1000;
     },
     {},
     {"Obstbau"}},
    {"H38_Obstbau10ArGenuegen",
     [](Plausi& t) {
         // 5 + 3 + 2 = 10 Ar is exactly the limit, which counts as reached.
         t.Datum(2005, 5, 5);
         auto* f = t.LaFoAlt();
         f->m_Betriebswert = 1000;
         t.Obstbau(f, 5, 3, 2);
     },
     {},
     {"Obstbau"}},
    {"H39_EinzelertragswerteGetippteNullBeendetDiePruefung",
     [](Plausi& t) {
         // The hint needs zeros that the user typed, which differ from fields left empty only by a
         // flag. The fruit area of 20 Ar keeps the hint on small areas out. The order of the farms
         // matters: Altdorf comes first and ends the examination, so the animal husbandry of
         // Zweitdorf goes unmentioned.
         t.Datum(2005, 5, 5);
         auto* f = t.LaFoAlt();
         f->m_Betriebswert = 0;
         // The flag is addressed by the field itself, so the pointer has to be that of the member
         // in this very record.
         f->SetGetippteNullFlag(&f->m_Betriebswert, 1);
         auto* n = t.Obstbau(f, 20, 0, 0);
         n->m_FlaecheZupachtEMZ = 0;
         n->SetGetippteNullFlag(&n->m_FlaecheZupachtEMZ, 1);
         kvtest::Setze(t.LaFoAlt("Zweitdorf")->m_GewerbTierhaltung, 1);  // not examined any more
     },
     {Einzelertragswert},
     {"Tierhaltung"}},
    {"H40_GewerblicheTierhaltung",
     [](Plausi& t) {
         t.Datum(2005, 5, 5);
         kvtest::Setze(t.LaFoAlt()->m_GewerbTierhaltung, 1);
     },
     {Tierhaltung},
     {}},
    {"H41_GebaeudeAndereZwecke",
     [](Plausi& t) {
         t.Datum(2005, 5, 5);
         kvtest::Setze(t.LaFoAlt()->m_GebaeudeAndereZwecke, 1);
     },
     {"Sie haben angegeben, dass Gebäude(-teile) zu anderen Zwecken genutzt werden. Bitte überprüfen Sie, ob eine Anlage "
      "Grundstückswert auszufüllen ist."},
     {}},
    {"H40_NichtUnterDemNeuenRecht",
     [](Plausi& t) {
         // The same farm and date as in H40_GewerblicheTierhaltung; only the switch to the law of
         // 2009 is added, and it silences the hint.
         t.Datum(2005, 5, 5);
         t.Alt().m_bBerechnungRecht2009 = 1;
         kvtest::Setze(t.LaFoAlt()->m_GewerbTierhaltung, 1);
     },
     {},
     {"Tierhaltung"}},
    // The farm's questions the value rests on, left open: each named, the result provisional; a
    // "ja" that decides the valuation leaves the other question of the pair without effect; a
    // value typed by hand makes none of them decide.
    {"H43_VerpachtetOffen",
     [](Plausi& t) {
         // LaFoAlt has answered all four questions "nein", so the one opened here is the only one
         // that can be named.
         t.Datum(2005, 5, 5);
         t.LaFoAlt()->m_Verpachtet.SetzeOffen();
     },
     {AngabeFehlt("Betrieb verpachtet", "der Betriebswert ist aus den Nutzungen berechnet")},
     {"Einzelertragswert"}},
    {"H43_EinzelertragswertOffen",
     [](Plausi& t) {
         t.Datum(2005, 5, 5);
         t.LaFoAlt()->m_Einzelertragswert.SetzeOffen();
     },
     {AngabeFehlt("Einzelertragswert für den Betriebsteil (§ 142 Abs. 3 BewG a.F.)", "der Betriebswert ist aus den Nutzungen berechnet")},
     {"Betrieb verpachtet"}},
    {"H43_VerpachtetJaEinzelertragswertOffen",
     [](Plausi& t) {
         // The "ja" to the letting decides the valuation, so the open question on the individual
         // value changes nothing. The farm's value is entered, too.
         t.Datum(2005, 5, 5);
         auto* f = t.LaFoAlt();
         f->m_Verpachtet.SetzeJa();
         f->m_Einzelertragswert.SetzeOffen();
         f->m_Betriebswert = 1000;
     },
     {},
     {"Fehlende Angabe"}},
    {"H43_TierhaltungOffen",
     [](Plausi& t) {
         // Open is not "ja": the gap is named, but the hint that asks for a business annex must
         // not appear.
         t.Datum(2005, 5, 5);
         t.LaFoAlt()->m_GewerbTierhaltung.SetzeOffen();
     },
     {AngabeFehlt("Gewerbliche Tierhaltung (§ 51 BewG)", "der Betrieb ist ohne sie bewertet")},
     {Tierhaltung}},
    {"H43_GebaeudeAndereZweckeOffen",
     [](Plausi& t) {
         t.Datum(2005, 5, 5);
         t.LaFoAlt()->m_GebaeudeAndereZwecke.SetzeOffen();
     },
     {AngabeFehlt("Gebäude(-teile) zu anderen Zwecken genutzt", "sie sind im Betrieb bewertet")},
     {}},
    {"H43_AllesOffenWertVonHand",
     [](Plausi& t) {
         // All four questions are open at once, yet the typed 50.000 replaces the calculation they
         // would have entered into, so none is named.
         t.Datum(2005, 5, 5);
         auto* f = t.LaFoAlt();
         for (auto* frage : {&f->m_Verpachtet, &f->m_Einzelertragswert, &f->m_GewerbTierhaltung, &f->m_GebaeudeAndereZwecke})
             frage->SetzeOffen();
         f->m_GrundbesitzwertManuell = 50000;
     },
     {},
     {"Fehlende Angabe"}},
    // The dwelling's surcharge (§ 146 Abs. 5 BewG a.F.) in a farm made now: the first question
    // open that decides a building with a value is named; answered, none is.
    {"H44_WohnteilZuschlagOffen",
     [](Plausi& t) {
         // The structural connection is the one question that LaFoAlt leaves unanswered, and the
         // let dwelling gives it a value to act on.
         t.Datum(2008, 3, 1);
         t.Mietwohnteil(t.LaFoAlt());
     },
     {AngabeFehlt("\"Baulich mit den Betriebsgebäuden verbunden\" (Einlageblatt land- und forstw. Grundbesitzwert, 1. Gebäude, Seite "
                  "\"Wohnteil\"; § 146 Abs. 5 BewG a.F.)",
                  "der Zuschlag von 20 % ist nicht angesetzt")},
     {}},
    {"H44_WohnteilZuschlagBeantwortet",
     [](Plausi& t) {
         t.Datum(2008, 3, 1);
         // Only the first building is answered, as only it has a value. The forbidden parts cover
         // the other questions on the surcharge as well: none of them may move up in place of the
         // answered one.
         auto* f = t.LaFoAlt();
         t.Mietwohnteil(f);
         f->m_objERBSNKBBW20b.m_BaulicheVerbindung[0].SetzeJa();
     },
     {},
     {"Baulich mit den", "Dient ausschließlich", "Mehr als zwei"}},
    // The dwelling's spatial connection with the farmstead (§ 143 Abs. 2 and 3 BewG a.F.) in a
    // farm made now, where the dwelling has a value to reduce: named while open; answered, not.
    {"H44_WohnteilVerbindungOffen",
     [](Plausi& t) {
         // The structural question is answered so that the surcharge is not named; the spatial
         // one, "nein" from LaFoAlt, is opened again. The forbidden part makes sure the gap is
         // reported for the dwelling and not also for the workers' flats.
         t.Datum(2008, 3, 1);
         auto* f = t.LaFoAlt();
         t.Mietwohnteil(f);
         f->m_objERBSNKBBW20b.m_BaulicheVerbindung[0].SetzeJa();
         f->m_objERBSNKBBW20b.m_RaeumlicheVerbindung[0].SetzeOffen();
     },
     {AngabeFehlt("\"Räumlich mit der Hofstelle verbunden\" (Einlageblatt land- und forstw. Grundbesitzwert, 1. Gebäude, Seite "
                  "\"Wohnteil\"; § 143 Abs. 2 und 3 BewG a.F.)",
                  "das Gebäude ist ohne Begrenzung auf das Fünffache der bebauten Fläche und ohne Ermäßigung um 15 % bewertet")},
     {"Seite \"Betriebswohnungen\"; § 143"}},
    {"H44_WohnteilVerbindungBeantwortet",
     [](Plausi& t) {
         // The same farm as before with both questions answered "ja".
         t.Datum(2008, 3, 1);
         auto* f = t.LaFoAlt();
         t.Mietwohnteil(f);
         f->m_objERBSNKBBW20b.m_BaulicheVerbindung[0].SetzeJa();
         f->m_objERBSNKBBW20b.m_RaeumlicheVerbindung[0].SetzeJa();
     },
     {},
     {"Räumlich mit der Hofstelle"}},
    // The compensation at the end of the farm's right (§ 148 Abs. 3 BewG a.F.), 22 years left.
    {"H44_EntschaedigungOffen",
     [](Plausi& t) {
         // Mietwohnteil has to run first, since it sets the kind that is replaced below. From
         // 01.03.2008 to 01.03.2030 are 22 years. The structural question is answered, so the
         // compensation, which no builder fills in, is what remains open.
         t.Datum(2008, 3, 1);
         auto* f = t.LaFoAlt();
         t.Mietwohnteil(f);
         f->m_ArtDesGrundstuecks.Setze(gespeichert::WohnteilArt::ErbbaurechtOderFremderGrund);
         f->m_objERBSNKBBW20b.m_SonstigeAngaben = gespeichert::SonstigeAngaben::Erbbaurecht;
         f->m_objERBSNKBBW20b.m_BaulicheVerbindung[0].SetzeJa();
         f->m_objERBSNKErbbaurecht.m_ErbbaurechtEndetAm = PtDate(2030, 3, 1);
     },
     {AngabeFehlt("\"Gebäude wird bei Ablauf entschädigt\" (Seite \"Erbbaurecht\"; § 148 Abs. 3 BewG a.F.)",
                  "das Gebäude ist als nicht entschädigt auf Erbbaurecht und belastetes Grundstück verteilt")},
     {}},
    {"H44_EntschaedigungBeantwortet",
     [](Plausi& t) {
         // Repeats the setup of the open case and adds the answer. "nein" leads to the same
         // division that is assumed without an answer, but it is an answer, so nothing is named.
         t.Datum(2008, 3, 1);
         auto* f = t.LaFoAlt();
         t.Mietwohnteil(f);
         f->m_ArtDesGrundstuecks.Setze(gespeichert::WohnteilArt::ErbbaurechtOderFremderGrund);
         f->m_objERBSNKBBW20b.m_SonstigeAngaben = gespeichert::SonstigeAngaben::Erbbaurecht;
         f->m_objERBSNKBBW20b.m_BaulicheVerbindung[0].SetzeJa();
         f->m_objERBSNKErbbaurecht.m_ErbbaurechtEndetAm = PtDate(2030, 3, 1);
         f->m_objERBSNKErbbaurecht.m_Entschaedigung.SetzeNein();
     },
     {},
     {"Gebäude wird bei Ablauf"}},
    // A dwelling plot of a 2009-law farm: its close connection (§ 167 Abs. 3 BewG) left open in a
    // plot made now is named; answered, it is not.
    {"H45_VerbindungOffen",
     [](Plausi& t) { t.Wohnplot(t.LaFo2009()); },
     {"Fehlende Angabe: \"Enger räumlicher Zusammenhang mit dem Betrieb\" des Grundstücks Hofstadt, Feldweg 3 (Einlageblatt land- und "
      "forstw. Grundbesitzwert, Seite \"Betriebswohnungen\"; § 167 Abs. 2 und 3 BewG); ohne Antwort ist der Teil ohne Begrenzung auf das "
      "Fünffache der bebauten Fläche und ohne Ermäßigung um 15 % bewertet. Das Ergebnis ist vorläufig und nicht als endgültige Steuer "
      "anzusehen."},
     {}},
    {"H45_VerbindungBeantwortet",
     [](Plausi& t) { t.Wohnplot(t.LaFo2009()).m_RaeumlicheVerbindung[0].SetzeNein(); },
     {},
     {"Enger räumlicher Zusammenhang"}},
};

// The captions a hint on the main return quotes („…“) stand on page 1 of every layout of the
// main return as the program loads them: the hint names the field by what the screen shows.
void PruefeBeschriftungen(const std::string& hinweis) {
    // Hints on the annexes do not quote captions of the main return, so they are passed over.
    if (hinweis.rfind("Im Mantelbogen", 0) != 0) return;
    // Both marks take several bytes in UTF-8, which is why the code below steps over them with
    // size() and not with 1.
    const std::string auf = "„", zu = "“";
    // Goes from one opening mark to the next, so a hint that quotes several captions has each of
    // them checked.
    for (size_t a = hinweis.find(auf); a != std::string::npos; a = hinweis.find(auf, a + 1)) {
        const size_t b = hinweis.find(zu, a);
        // Without a closing mark the caption has no end to cut at, so the check of this hint stops
        // here.
        ASSERT_NE(b, std::string::npos) << hinweis;
        // Builds the text as it stands in the layout file: „Testament / Erbvertrag vorhanden“
        // becomes page=1 "Testament / Erbvertrag vorhanden". The page is part of the search, so
        // the same caption on another page does not count.
        const std::string beschriftung = "page=1 \"" + hinweis.substr(a + auf.size(), b - a - auf.size()) + "\"";
        for (const char* layout : {"ERB_1.RRC", "ERB09_1.RRC", "ERB_MB12_1.RRC"}) {
            std::ifstream datei(std::string(KV_FORMS_DIR) + "/" + layout);
            // A layout that cannot be opened ends the check with its name, instead of reporting
            // each caption as missing.
            ASSERT_TRUE(datei) << layout;
            // The inner parentheses are needed: without them the line would declare a function
            // named text.
            const std::string text((std::istreambuf_iterator<char>(datei)), std::istreambuf_iterator<char>());
            // EXPECT lets the loop go on, so one run shows every layout in which the caption is
            // missing.
            EXPECT_NE(text.find(beschriftung), std::string::npos) << layout << ": " << beschriftung;
        }
    }
}

// Builds the plain declaration, lets the row change it, calculates once and checks the hints. The
// order is fixed: the defaults must come before aufbau so that a row can override them, and all
// entries must be in place before Rechne.
KV_TEST_P(Plausi, Hinweis) {
    const HinweisFall& fall = GetParam();
    Datum(2012, 6, 30);
    // One child, Eva, as sole heir: the hints are written before the first acquirer, so there has
    // to be one.
    quemcalc::NeuerErwerber(Alt(), "Kind", "Eva", 1, 1, 1);
    fall.aufbau(*this);
    Rechne();
    // Read once after the calculation, so all checks below look at the same list.
    const std::vector<std::string> hinweise = Hinweise();
    // EXPECT throughout, so that a changed text shows all missing lines of a row together.
    for (const std::string& soll : fall.erwartet) EXPECT_NE(std::find(hinweise.begin(), hinweise.end(), soll), hinweise.end()) << soll;
    // Runs on every hint, not only the expected ones, so a caption quoted in any other main-return
    // hint is checked against the forms as well.
    for (const std::string& h : hinweise) PruefeBeschriftungen(h);
    for (const std::string& teil : fall.nicht)
        for (const std::string& h : hinweise) EXPECT_EQ(h.find(teil), std::string::npos) << h;
    // Prints the hints actually written, but only after a failure: ADD_FAILURE would itself fail a
    // test that passed. The new text can then be compared with the table directly.
    if (HasFailure())
        for (const std::string& h : hinweise) ADD_FAILURE() << "Hinweis: " << h;
}

// Each row becomes a test of its own under its name, so a single hint can be run with a filter.
KV_INSTANTIATE_TEST_SUITE_P(Calc, Plausi, kvtest::ValuesIn(kFaelle), [](const auto& info) { return std::string(info.param.name); });

}  // namespace
