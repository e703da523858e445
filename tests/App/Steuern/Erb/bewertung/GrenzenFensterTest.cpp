// What the valuation forms refuse because no plot can be it: numbers outside their field's range
// and shares that cannot be, typed with the keyboard or found in the stored file; a computed value
// beyond the amount range; a computation resting on a record that cannot be read. And the value
// check of the computation over every number field of every valuation form.
#include <QComboBox>
#include <QPushButton>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>

#include "BewertungsFensterFixture.h"
#include "QuemBefehlIds.h"
#include "Tabellentest.h"
#include "Wertpruefung.h"
#include "benvar/CTBetrag.h"
#include "engine/Record.h"

namespace {
using bewertungsform::FeldId;

// A field typed and what OK does with it: refused (the message holds `meldung`, nothing stored)
// or taken.
struct Eingabe {
    const char* name;
    unsigned befehl;
    int seite;
    std::vector<std::pair<int, const char*>> felder;  // field of the page, text typed
    const char* meldung;                              // empty: OK takes it
};

// Feststellung (page 1): share 4 Zähler, 5 Nenner, 6 in %. Grundstückswert: page 1 share 8/9;
// page 4 (Werte) 3 Liegenschaftszinssatz, 7 Fertigstellungsgrad. The ranges: a share 0 < Zähler
// <= Nenner or none, a share in % 0 to 100, an interest rate 0 to 20 % (the law's rates are 2.5
// to 6.5 %, § 188 Abs. 2, § 203 BewG).
const Eingabe kEingaben[] = {
    {"ZaehlerNegativ", ERBSNKBefehl::Grundbesitzwert, 1, {{4, "-1"}, {5, "1"}}, "nur ganze Zahlen von 0 bis"},
    {"DreiHalbe", ERBSNKBefehl::Grundbesitzwert, 1, {{4, "3"}, {5, "2"}}, "Der Anteil „Anteil am Grundbesitz“ von 3/2 ist nicht möglich"},
    {"EinsDurchNull", ERBSNKBefehl::Grundbesitzwert, 1, {{4, "1"}, {5, "0"}}, "von 1/0 ist nicht möglich"},
    {"EinsDurchLeer", ERBSNKBefehl::Grundbesitzwert, 1, {{4, "1"}, {5, ""}}, "von 1/0 ist nicht möglich"},
    {"NullViertel", ERBSNKBefehl::Grundbesitzwert, 1, {{4, "0"}, {5, "4"}}, "von 0/4 ist nicht möglich"},
    {"MinusEinsDurchEins", ERBSNKBefehl::Grundstueckswert, 1, {{8, "-1"}, {9, "1"}}, "nur ganze Zahlen von 0 bis"},
    {"EinViertel", ERBSNKBefehl::Grundbesitzwert, 1, {{4, "1"}, {5, "4"}}, ""},
    {"BeideLeer", ERBSNKBefehl::Grundbesitzwert, 1, {{4, ""}, {5, ""}}, ""},
    {"GanzerAnteil", ERBSNKBefehl::Grundstueckswert, 1, {{8, "7"}, {9, "7"}}, ""},
    {"ProzentUeber100", ERBSNKBefehl::Grundbesitzwert, 1, {{6, "150"}}, "nur Prozentsätze von 0 bis 100"},
    {"ProzentNegativ", ERBSNKBefehl::Grundbesitzwert, 1, {{6, "-5"}}, "nur Prozentsätze von 0 bis 100"},
    {"Prozent100", ERBSNKBefehl::Grundbesitzwert, 1, {{6, "100"}}, ""},
    {"Zins1000", ERBSNKBefehl::Grundstueckswert, 4, {{5, "1000"}}, "nur Zinssätze (in %) von 0 bis 20"},
    {"ZinsNegativ", ERBSNKBefehl::Grundstueckswert, 4, {{5, "-1"}}, "nur Zinssätze (in %) von 0 bis 20"},
    {"Zins55", ERBSNKBefehl::Grundstueckswert, 4, {{5, "5,5"}}, ""},
    {"Fertigstellung101", ERBSNKBefehl::Grundstueckswert, 4, {{9, "101"}}, "nur Prozentsätze von 0 bis 100"},
};

class GrenzenFensterTest : public BewertungsFensterTest, public ::testing::WithParamInterface<Eingabe> {};

KV_TEST_P(GrenzenFensterTest, TypedOutsideTheRangeIsRefusedAndNothingStored) {
    const Eingabe& c = GetParam();
    GespeichertesGrundstueck();
    const std::string vorher = Dateiinhalt();
    CBewertungsFenster* f = Oeffne(c.befehl);
    ASSERT_NE(f, nullptr);
    Seite(f, c.seite);
    for (const auto& [feld, text] : c.felder) {
        if (text[0])
            Tippe(f->Formular(), FeldId(c.seite, feld), text);
        else
            Tippe(f->Formular(), FeldId(c.seite, feld), " ");
    }
    const size_t meldungen = m_Ui.m_Shown.size();
    Klicke(f, "OK");
    if (c.meldung[0]) {
        ASSERT_EQ(m_Ui.m_Shown.size(), meldungen + 1);
        EXPECT_NE(m_Ui.m_Shown.back().find(c.meldung), std::string::npos) << m_Ui.m_Shown.back();
        EXPECT_NE(m_Ui.m_Shown.back().find("Der gespeicherte Wert bleibt unverändert."), std::string::npos) << m_Ui.m_Shown.back();
        EXPECT_EQ(m_Mdi.m_Mdi.subWindowList().size(), 1u) << "the window stays open with what was typed";
        EXPECT_EQ(Dateiinhalt(), vorher);
    } else {
        EXPECT_EQ(m_Ui.m_Shown.size(), meldungen) << m_Ui.m_Shown.back();
        EXPECT_TRUE(m_Mdi.m_Mdi.subWindowList().empty());
    }
}

KV_INSTANTIATE_TEST_SUITE_P(Felder, GrenzenFensterTest, kvtest::ValuesIn(kEingaben),
                            [](const ::testing::TestParamInfo<Eingabe>& i) { return std::string(i.param.name); });

// Values a damaged or older file holds, stored behind the forms' back.
struct Schaden {
    const char* name;
    void (*setze)(ERBSNKBBW2& g);
    const char* zeile;  // what the value check says of it
};
const Schaden kSchaeden[] = {
    {"AnteilMinusEins", [](ERBSNKBBW2& g) { g.m_Zaehler = -1; },
     "Feld „Anteil am Grundstück“: der Wert -1 liegt außerhalb des erlaubten Bereichs, eingegeben werden können hier nur ganze Zahlen von "
     "0 bis "},
    {"AnteilDreiHalbe",
     [](ERBSNKBBW2& g) {
         g.m_Zaehler = 3;
         g.m_Nenner = 2;
     },
     "Feld „Anteil am Grundstück“: der Anteil 3/2 ist nicht möglich"},
    {"AnteilEinsDurchNull",
     [](ERBSNKBBW2& g) {
         g.m_Zaehler = 1;
         g.m_Nenner = 0;
     },
     "Feld „Anteil am Grundstück“: der Anteil 1/0 ist nicht möglich"},
    {"Zins1000", [](ERBSNKBBW2& g) { g.m_BodenwertzinssatzManuell = 1000; },
     "Feld „Liegenschaftszinssatz (%, statt des gesetzlichen)“: der Wert 1.000 liegt außerhalb des erlaubten Bereichs, eingegeben werden "
     "können hier nur Zinssätze (in %) von 0 bis 20"},
    {"FertigstellungNegativ", [](ERBSNKBBW2& g) { g.m_Fertigstellungsgrad = -10; },
     "Feld „Fertigstellungsgrad (%)“: der Wert -10 liegt außerhalb"},
    {"BewirtschaftungskostenNegativ", [](ERBSNKBBW2& g) { g.m_Bewirtschaftungskosten = -500; },
     "Feld „Bewirtschaftungskosten (EUR, statt der Pauschale)“: der Wert -500,00 ist negativ"},
};

class GespeicherteGrenzenTest : public BewertungsFensterTest, public ::testing::WithParamInterface<Schaden> {};

KV_TEST_P(GespeicherteGrenzenTest, TheValueCheckNamesThePlotAndTheFieldByTheFormsLabels) {
    const Schaden& c = GetParam();
    Erbe("Kind", "Anna", 1, 1, 1);
    ERBSNKBBW2* g = Grundstueck("Leipzig", "Hauptstraße", 300000, false, false);
    c.setze(*g);
    quemcalc::VerteileAlle(*m_pAlt);
    ASSERT_EQ(m_pAlt->StoreMap(1, 0), 0);
    ASSERT_EQ(m_pApp->DoProjektSpeichern(true), 0);

    // The form shows the stored value and does not store it again unseen: OK asks for it to be
    // corrected (the negative amount is the amount fields' own concern and is not checked here).
    if (std::string(c.name) != "BewirtschaftungskostenNegativ") {
        CBewertungsFenster* f = Oeffne(ERBSNKBefehl::Grundstueckswert);
        ASSERT_NE(f, nullptr);
        const std::string vorher = Dateiinhalt();
        const size_t meldungen = m_Ui.m_Shown.size();
        Klicke(f, "OK");
        ASSERT_EQ(m_Ui.m_Shown.size(), meldungen + 1);
        const std::string& m = m_Ui.m_Shown.back();
        EXPECT_TRUE(m.find("nicht möglich") != std::string::npos || m.find("Der gespeicherte Wert") != std::string::npos) << m;
        EXPECT_EQ(m_Mdi.m_Mdi.subWindowList().size(), 1u);
        EXPECT_EQ(Dateiinhalt(), vorher);

        Klicke(f, "Abbrechen");
    }

    // From the file: the plot read back as a computation reads it.
    ERBStErklAlternative* alt = WiederGeoeffnet();
    auto plot = alt->m_objSetERBBBW2.Fetch(0);
    ASSERT_TRUE(plot);
    const std::vector<std::string> zeilen =
        steuercalc::UngueltigeWerte(*alt->GetDatabase(), alt->GetObject(), bewertungsform::Wertfelder());
    ASSERT_EQ(zeilen.size(), 1u) << (zeilen.empty() ? "" : zeilen[0]);
    EXPECT_EQ(zeilen[0].rfind("Grundstück: 10115 Leipzig, Hauptstraße 1 (Nummer ", 0), 0u) << zeilen[0];
    EXPECT_NE(zeilen[0].find(c.zeile), std::string::npos) << zeilen[0];
    EXPECT_EQ(zeilen[0].find("m_"), std::string::npos) << "no member names: " << zeilen[0];
}

KV_INSTANTIATE_TEST_SUITE_P(Werte, GespeicherteGrenzenTest, kvtest::ValuesIn(kSchaeden),
                            [](const ::testing::TestParamInfo<Schaden>& i) { return std::string(i.param.name); });

// A land part of 2.000.000 m² at 999.999.999 EUR/m² gives a land value of about 2 × 10^15 EUR,
// beyond the amount range: OK refuses it in words the user knows and stores nothing.
TEST_F(BewertungsFensterTest, ComputedValueBeyondTheAmountRangeIsRefusedBeforeStoring) {
    GespeichertesGrundstueck();
    const std::string vorher = Dateiinhalt();
    CBewertungsFenster* f = Oeffne(ERBSNKBefehl::Grundstueckswert);
    ASSERT_NE(f, nullptr);
    Seite(f, 3);
    Klicke(f, "UnterNeu");
    Tippe(f->Formular(), FeldId(3, 0), "2000000");
    Tippe(f->Formular(), FeldId(3, 1), "999.999.999,00");
    const size_t meldungen = m_Ui.m_Shown.size();
    const std::string nachNeu = Dateiinhalt();
    Klicke(f, "OK");
    ASSERT_EQ(m_Ui.m_Shown.size(), meldungen + 1);
    const std::string& m = m_Ui.m_Shown.back();
    EXPECT_NE(m.find("liegt außerhalb des Betragsbereichs von ±999.999.999.999,99 EUR"), std::string::npos) << m;
    EXPECT_NE(m.find("wurde nicht gespeichert"), std::string::npos) << m;
    EXPECT_EQ(m.find("m_"), std::string::npos) << m;
    EXPECT_EQ(m_Mdi.m_Mdi.subWindowList().size(), 1u);
    EXPECT_EQ(Dateiinhalt(), nachNeu) << "nothing of the OK is stored";
    (void)vorher;
}

// Every number field of every valuation form has its range and is known to the value check; a
// value outside it, held by a record of the field's class, is named by the form's labels.
TEST_F(BewertungsFensterTest, TheValueCheckCoversEveryNumberFieldOfEveryForm) {
    using W = steuercalc::Wertfeld;
    const std::vector<W>& felder = bewertungsform::Wertfelder();
    size_t zahlen = 0;
    for (const bewertungsform::Form* form : bewertungsform::AlleFormen())
        for (const bewertungsform::Seite& s : form->seiten)
            for (const bewertungsform::Feld& feld : s.felder) {
                if (feld.art != bewertungsform::Art::Zahl && feld.art != bewertungsform::Art::Prozent &&
                    feld.art != bewertungsform::Art::Betrag && feld.art != bewertungsform::Art::Faktor)
                    continue;
                ++zahlen;
                bool bekannt = false;
                for (const W& w : felder) bekannt |= w.klasse == s.teil->klasse && w.feld == feld.member.name;
                EXPECT_TRUE(bekannt) << form->titel << ": " << feld.label;
            }
    EXPECT_GT(zahlen, 100u);
    // A factor of a valuation board is checked as the factor its field takes (0 to 100), not as an
    // amount: a stored 101 is named.
    size_t faktoren = 0;
    for (const W& w : felder) faktoren += w.bereich.was && std::string(w.bereich.was) == "Faktoren und Koeffizienten";
    EXPECT_GE(faktoren, 7u);
    for (const W& w : felder) {
        SCOPED_TRACE(w.klasse + "::" + w.feld);
        EXPECT_LE(w.bereich.max, w.art == W::Art::BetragAbNull ? kBetragMax : 2147483647.0);
        EXPECT_GE(w.bereich.min, 0.0);
        const kordavel::LayoutEntry* e = kordavel::FindLayout(w.klasse.c_str());
        ASSERT_NE(e, nullptr);
        std::unique_ptr<MapBase> satz(e->create(m_pApp->GetProjectBase()));
        ASSERT_TRUE(satz);
        EXPECT_TRUE(steuercalc::UngueltigeBewertungswerte(*satz, {w}).empty()) << "a new record holds nothing it cannot";
        const kordavel::MemberDef* m = nullptr;
        for (const kordavel::MemberDef& d : e->layout().members)
            if (kordavel::IsScalar(d.kind) && d.scalar && w.feld == d.name) m = &d;
        ASSERT_NE(m, nullptr);
        void* p = m->scalar(*satz);
        // Below the range: -1 (an amount -1,00; a 16-bit member cannot hold it and takes 65.535,
        // beyond its range too unless the range ends there: then it is skipped).
        switch (m->kind) {
            case kordavel::MemberKind::kBETRAG:
            case kordavel::MemberKind::kPROZENT:
                *static_cast<double*>(p) = w.art == W::Art::BetragAbNull ? -1.0 : w.bereich.max + 1;
                break;
            case kordavel::MemberKind::kINT16:
                *static_cast<unsigned short*>(p) = w.bereich.max >= 65535 ? 0 : 65535;
                break;
            case kordavel::MemberKind::kLONG:
                *static_cast<long*>(p) = -1;
                break;
            default:
                *static_cast<int*>(p) = -1;
                break;
        }
        if (m->kind == kordavel::MemberKind::kINT16 && w.bereich.max >= 65535) continue;
        const std::vector<std::string> zeilen = steuercalc::UngueltigeBewertungswerte(*satz, {w}, 7);
        ASSERT_EQ(zeilen.size(), 1u) << (zeilen.empty() ? "" : zeilen.front() + " / " + zeilen.back());
        EXPECT_NE(zeilen[0].find(w.satz), std::string::npos) << zeilen[0];
        EXPECT_NE(zeilen[0].find("Feld „" + w.bezeichnung + "“"), std::string::npos) << zeilen[0];
        EXPECT_EQ(zeilen[0].find("m_"), std::string::npos) << zeilen[0];
    }
}

}  // namespace

namespace {

// A computation resting on a record that could not be read shows no figure, only why.
TEST(BewertungsErgebnis, UnreadableRecordShowsNoFigure) {
    bewertungsform::Ergebnis e;
    e.wert = "300.000,00 EUR";
    e.schritte.emplace_back("Bodenwert", "200.000,00");
    e.hinweise.push_back("Der Vermögensgegenstand konnte nicht gelesen werden.");
    e.lesefehler = true;
    const std::string t = e.Text();
    EXPECT_EQ(t.find("300.000"), std::string::npos) << t;
    EXPECT_EQ(t.find("200.000"), std::string::npos) << t;
    EXPECT_NE(t.find("Kein Ergebnis"), std::string::npos) << t;
    EXPECT_NE(t.find("Hinweis: Der Vermögensgegenstand konnte nicht gelesen werden."), std::string::npos) << t;
}

}  // namespace

namespace {

// Two flats at the largest monthly rent an entry takes: each is an amount of the range, their
// sums in the building (999.999.999.999,99 x 2 a month, x 12 a year) are not. OK on the building
// sheet refuses, names the sum by what the user knows, and stores nothing; the declaration can
// be computed afterwards.
class GebaeudesummenTest : public BewertungsFensterTest {
protected:
    void T(int seite, int feld, const char* text) {
        Seite(m_pF, seite);
        Tippe(m_pF->Formular(), FeldId(seite, feld), text);
    }
    CBewertungsFenster* m_pF = nullptr;
};

TEST_F(GebaeudesummenTest, SumsOfTheBuildingBeyondTheRangeAreRefusedBeforeStoring) {
    Erbe("Kind", "Anna", 1, 1, 1);
    ASSERT_EQ(m_pApp->DoProjektSpeichern(true), 0);
    m_pF = Oeffne(ERBSNKBefehl::Grundstueckswert);
    ASSERT_NE(m_pF, nullptr);
    m_Ui.m_ModalResults.push_back(IDOK);  // the kind of plot as offered
    Klicke(m_pF, "Neu");
    T(1, 1, "Leipzig");
    Klicke(m_pF, "OK");
    m_pF = Oeffne(ERBSNKBefehl::EinlageblattGrundstueckswert);
    ASSERT_NE(m_pF, nullptr);
    for (const char* lage : {"EG", "1. OG"}) {
        Klicke(m_pF, "UnterNeu2");
        T(3, 0, lage);
        T(3, 2, "100");
        T(4, 1, "999.999.999.999,99");
    }
    ASSERT_FALSE(HasFatalFailure());
    const std::string vorher = Dateiinhalt();
    const size_t meldungen = m_Ui.m_Shown.size();
    Klicke(m_pF, "OK");
    ASSERT_EQ(m_Ui.m_Shown.size(), meldungen + 1) << "OK stored the building without a word";
    const std::string& m = m_Ui.m_Shown.back();
    EXPECT_NE(m.find("liegt außerhalb des Betragsbereichs von ±999.999.999.999,99 EUR"), std::string::npos) << m;
    EXPECT_NE(m.find("wurde nicht gespeichert"), std::string::npos) << m;
    EXPECT_EQ(m.find("m_"), std::string::npos) << m;
    EXPECT_EQ(m_Mdi.m_Mdi.subWindowList().size(), 1u) << "the sheet stays open with what was typed";
    EXPECT_EQ(Dateiinhalt(), vorher);
    // What is stored holds no value beyond the range: the value check of a computation finds none.
    ERBStErklAlternative* alt = WiederGeoeffnet();
    EXPECT_TRUE(steuercalc::UngueltigeWerte(*alt->GetDatabase(), alt->GetObject(), bewertungsform::Wertfelder()).empty());
}

}  // namespace

namespace {

// What a damaged stored value can be in: every amount, percentage and date member of every record
// class of both modules (the stored layouts, checked in beside the record library), and an object
// whose record is not in memory (the check has only its object class). The line names the record
// and the field as the user knows them, never by class or member.
TEST_F(BewertungsFensterTest, TheValueCheckNamesNoClassAndNoMember) {
    using A = steuercalc::UngueltigerWertEingabe::Art;
    const std::vector<steuercalc::Wertfeld>& felder = bewertungsform::Feldbezeichnungen();
    struct Mitglied {
        std::string klasse, feld, art;
        int index;
    };
    std::vector<Mitglied> mitglieder;
    std::vector<std::string> klassen = {"StFormularDimension", "StFormularVerweisDimension", "StFormularVerweisDimensionEx"};
    {
        std::ifstream in(KV_LAYOUTS_FILE);
        ASSERT_TRUE(in.is_open()) << KV_LAYOUTS_FILE;
        std::string zeile;
        while (std::getline(in, zeile)) {
            std::istringstream z(zeile);
            Mitglied m;
            z >> m.klasse >> m.feld >> m.art >> m.index;
            if (m.feld == "map-kind") klassen.push_back(m.klasse);
            if (m.art == "BETRAG" || m.art == "PROZENT" || m.art == "DATE") mitglieder.push_back(m);
        }
    }
    ASSERT_GT(klassen.size(), 60u);
    ASSERT_GT(mitglieder.size(), 1000u);
    const auto pruefe = [&](const steuercalc::UngueltigerWertEingabe& e) {
        for (const std::string& t : {steuercalc::UngueltigerWertText(e, felder), steuercalc::UngueltigerWertText(e)}) {
            EXPECT_EQ(t.find("m_"), std::string::npos) << t;
            EXPECT_EQ(t.find("Nr. "), std::string::npos) << "an index says nothing to the user: " << t;
            for (const std::string& k : klassen) EXPECT_EQ(t.find(k), std::string::npos) << k << ": " << t;
            EXPECT_EQ(t.find("unbekannt"), std::string::npos) << t;
        }
    };
    for (const Mitglied& m : mitglieder) {
        steuercalc::UngueltigerWertEingabe e;
        e.klasse = e.name = m.klasse;  // a record without a description of its own answers with its class
        e.feld = m.feld;
        e.oid = 18;
        e.index = m.index;
        e.art = m.art == "DATE" ? A::Datum : m.art == "PROZENT" ? A::Prozent : A::Betrag;
        e.zahl = 2e12;
        e.tag = 31, e.monat = 2, e.jahr = 2020;
        SCOPED_TRACE(m.klasse + "::" + m.feld);
        pruefe(e);
        e.art = A::Negativ;
        e.zahl = -5;
        pruefe(e);
    }
    for (const char* klasse : {"StFormularDimension", "StFormularVerweisDimension", "unbekannt"}) {
        steuercalc::UngueltigerWertEingabe e;
        e.klasse = klasse;
        e.oid = 5;
        e.zahl = 2e12;
        for (A art : {A::Betrag, A::Prozent, A::Datum}) {
            e.art = art;
            SCOPED_TRACE(klasse);
            pruefe(e);
        }
    }
}

// The values damaged runs met, named as the forms and lists show them.
TEST_F(BewertungsFensterTest, DamagedStoredValuesAreNamedAsTheUserSeesThem) {
    using A = steuercalc::UngueltigerWertEingabe::Art;
    const struct {
        const char* klasse;
        const char* name;
        const char* feld;
        A art;
        const char* zeile;
    } faelle[] = {
        // a sum the building computes from its rooms' rents, which no form shows
        {"ERBSNKGebaeude", "ERBSNKGebaeude", "m_SummeMieteLEU1", A::Betrag,
         "Gebäude (Nummer 18), Summe der Mieten (berechnet): der Wert 2.000.000.000.000,00 liegt außerhalb des Betragsbereichs"},
        {"ERBSNKGebaeude", "ERBSNKGebaeude", "m_Bezugsfertig", A::Datum,
         "Gebäude (Nummer 18), Feld „Bezugsfertig am“: das Datum 31.02.2020 ist kein Kalenderdatum"},
        // the rents are a part of the building's form
        {"ERBSNKMietermittlung", "ERBSNKMietermittlung", "m_MieteA", A::Betrag,
         "Gebäude (Nummer 18), Miete der an Angehörige oder Arbeitnehmer vermieteten Räume: der Wert 2.000.000.000.000,00"},
        {"ERBAnteil", "ERBAnteil", "m_Anteilwert", A::Betrag,
         "Anteil am Erwerb (Nummer 18), Wert des Anteils: der Wert 2.000.000.000.000,00"},
        {"ERBSNKBBW70", "ERBSNKBBW70", "m_SummeLasten", A::Betrag,
         "Vermögensaufstellung (Nummer 18), gespeicherte Summe (berechnet): der Wert 2.000.000.000.000,00"},
        {"ERBSNKSt18Wj", "ERBSNKSt18Wj", "m_Ruecklagen", A::Betrag,
         "(Nummer 18), ein gespeicherter Rechenwert: der Wert 2.000.000.000.000,00"},
        // an object whose record is not in memory: only its object class is known
        {"StFormularVerweisDimension", "", "", A::Betrag,
         "Datensatz (Nummer 18), ein gespeicherter Rechenwert: der Wert 2.000.000.000.000,00"},
        {"StFormularVerweisDimension", "", "", A::Datum, "Datensatz (Nummer 18), ein gespeichertes Datum: das Datum 31.02.2020"},
    };
    for (const auto& f : faelle) {
        steuercalc::UngueltigerWertEingabe e;
        e.klasse = f.klasse;
        e.name = f.name;
        e.feld = f.feld;
        e.oid = 18;
        e.art = f.art;
        e.zahl = 2e12;
        e.tag = 31, e.monat = 2, e.jahr = 2020;
        const std::string t = steuercalc::UngueltigerWertText(e, bewertungsform::Feldbezeichnungen());
        EXPECT_NE(t.find(f.zeile), std::string::npos) << t;
    }
}

}  // namespace

namespace {

// A computation's checks read the valuation fields a record class at a time
// (bewertungsform::Felder), each class's part made when a record of it is checked: every class's
// part holds that class's fields of the whole list, in its order and alike in every respect, and
// a finding is named from the whole list of names.
std::string Beschreibe(const steuercalc::Wertfeld& w) {
    std::ostringstream o;
    o << w.klasse << "|" << w.feld << "|" << w.satz << "|" << w.bezeichnung << "|" << static_cast<int>(w.art) << "|" << w.bereich.min << "|"
      << w.bereich.max << "|" << w.bereich.ganz << "|" << w.bereich.leerErlaubt << "|" << (w.bereich.was ? w.bereich.was : "") << "|"
      << w.nenner << "|" << static_cast<bool>(w.beschreibung);
    return o.str();
}

TEST(WertfelderJeKlasse, EachClassReadsItsPartOfTheWholeList) {
    const steuercalc::Feldverzeichnis& felder = bewertungsform::Felder();
    EXPECT_EQ(&felder.alle(), &bewertungsform::Feldbezeichnungen());
    std::set<std::string> klassen;
    for (const steuercalc::Wertfeld& w : bewertungsform::Feldbezeichnungen()) klassen.insert(w.klasse);
    klassen.insert("KeineKlasseDerFormen");
    ASSERT_GT(klassen.size(), 10u);
    size_t gesamt = 0;
    for (const std::string& k : klassen) {
        std::vector<std::string> erwartet, gelesen;
        for (const steuercalc::Wertfeld& w : bewertungsform::Wertfelder())
            if (w.klasse == k) erwartet.push_back(Beschreibe(w));
        for (const steuercalc::Wertfeld& w : felder.derKlasse(k)) gelesen.push_back(Beschreibe(w));
        EXPECT_EQ(gelesen, erwartet) << k;
        // Asked again, the same list.
        EXPECT_EQ(&felder.derKlasse(k), &felder.derKlasse(k)) << k;
        gesamt += gelesen.size();
    }
    EXPECT_EQ(gesamt, bewertungsform::Wertfelder().size());
}

}  // namespace
