// Every valuation form of every kind under each law period: each command has exactly one form that
// holds by the reference date, its pages are built with every field bound to a stored member of its
// page's record, and its window opens with those pages; every figure the farm and plot forms show
// after "Berechnen" is bound to its own field of the valuation's result.
#include <QMdiArea>
#include <QTabBar>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "BewertungsFensterFixture.h"
#include "BewertungsformenLaFo.h"
#include "ERBSNKBBW2.h"
#include "ERBSNKBBW202009.h"
#include "GespeichertesWort.h"
#include "KennzahlenGrundbesitz.h"
#include "ambrel/FormBase.h"
#include "engine/GespeicherteCodes.h"
#include "engine/Record.h"
#include "law/LawPeriod.h"

namespace {

// A reference date in each law period: the first day of each, and one before the first change.
std::vector<std::pair<std::string, PtDate>> Stichtage() {
    std::vector<std::pair<std::string, PtDate>> tage = {{"Vor1996", PtDate(1995, 6, 30)}};
    for (const law::Rechtswechsel& w : law::kRechtswechsel) tage.emplace_back(w.quelle, PtDate(w.ab.year, w.ab.month, w.ab.day));
    return tage;
}

// The stored member of class `klasse` named `name`; none when the class has no such scalar.
const kordavel::MemberDef* Gespeichert(const char* klasse, const char* name) {
    const kordavel::LayoutEntry* e = kordavel::FindLayout(klasse);
    if (!e) return nullptr;
    for (const kordavel::MemberDef& d : e->layout().members)
        if (kordavel::IsScalar(d.kind) && kordavel::HatSpeicherort(d) && std::string(d.name) == name) return &d;
    return nullptr;
}

}  // namespace

TEST_F(BewertungsFensterTest, EveryFieldOfEveryFormIsAStoredMemberOfItsPagesRecord) {
    ASSERT_GE(bewertungsform::AlleFormen().size(), 17u);
    size_t felder = 0, gebunden = 0;
    for (const bewertungsform::Form* form : bewertungsform::AlleFormen()) {
        SCOPED_TRACE(bewertungsform::Hilfeschluessel(*form));
        CNFormSpec spec;
        std::string fehler;
        EXPECT_TRUE(bewertungsform::Formularbeschreibung(*form, spec, fehler)) << fehler;
        for (const bewertungsform::Seite& s : form->seiten) {
            ASSERT_NE(s.teil, nullptr) << s.titel;
            const kordavel::LayoutEntry* e = kordavel::FindLayout(s.teil->klasse);
            ASSERT_NE(e, nullptr) << s.teil->klasse;
            std::unique_ptr<MapBase> satz(e->create(m_pApp->GetProjectBase()));
            ASSERT_TRUE(satz);
            for (const bewertungsform::Feld& f : s.felder) {
                ++felder;
                const kordavel::MemberDef* d = Gespeichert(s.teil->klasse, f.member.name);
                EXPECT_NE(d, nullptr) << s.titel << ": " << f.label << " (" << f.member.name << ")";
                ASSERT_NE(f.member.klasse, nullptr) << f.label;
                if (!d) continue;
                // Every field is bound by member: to a member of the page's record, the one of that name.
                ++gebunden;
                EXPECT_STREQ(f.member.klasse, s.teil->klasse) << f.label;
                EXPECT_EQ(f.member.zeiger(*satz), kordavel::Speicherort(*d, *satz)) << f.label;
            }
        }
    }
    EXPECT_GT(felder, 900u);
    EXPECT_EQ(gebunden, felder);
}

// A check box reads only a declared answer (a MARK or JN member): a row that would put one over a
// plain number does not compile (tests/App/Steuern/shared/compile); the same field as a number,
// and a check box over a declared mark, build their form.
TEST(BewertungsformKaestchen, ANumberAndACheckBoxOverAMarkBuildTheForm) {
    static const bewertungsform::Teil kTeil{"ERBSNKBBW2", nullptr};
    struct Fall {
        const char* name;
        bewertungsform::Feld feld;
    };
    const Fall faelle[] = {
        {"ZahlAlsZahl", {BF_MITGLIED(ERBSNKBBW2, m_bBauland), "Bauland", bewertungsform::Art::Zahl}},
        {"KaestchenUeberMarke", {BF_KAESTCHEN(ERBSNKBBW2, m_bGVFamilienheim, "Familienheim")}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        bewertungsform::Form form{9999, "Probe", nullptr, nullptr, {{"Seite", &kTeil, {f.feld}}}};
        CNFormSpec spec;
        std::string fehler;
        EXPECT_TRUE(bewertungsform::Formularbeschreibung(form, spec, fehler)) << fehler;
    }
}

TEST_F(BewertungsFensterTest, UnderEachLawPeriodEachCommandOpensTheOneFormThatHolds) {
    std::map<unsigned, int> befehle;
    for (const bewertungsform::Form* form : bewertungsform::AlleFormen()) ++befehle[form->befehl];
    for (const auto& [periode, tag] : Stichtage()) {
        SCOPED_TRACE(periode);
        m_pAlt->m_Besteuerungszeitpunkt = tag;
        ASSERT_EQ(m_pAlt->StoreMap(1, 0), 0);
        for (const auto& [befehl, anzahl] : befehle) {
            SCOPED_TRACE(befehl);
            int gelten = 0;
            for (const bewertungsform::Form* form : bewertungsform::AlleFormen())
                gelten += form->befehl == befehl && (!form->gilt || form->gilt(*m_pApp));
            EXPECT_EQ(gelten, 1) << anzahl << " forms";
            const bewertungsform::Form* form = bewertungsform::Finde(befehl, *m_pApp);
            ASSERT_NE(form, nullptr);
            CBewertungsFenster* f = Oeffne(befehl);
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(&f->Form(), form);
            EXPECT_EQ(static_cast<size_t>(f->findChild<QTabBar*>("Seiten")->count()), form->seiten.size());
            m_Mdi.m_Mdi.closeAllSubWindows();
            QApplication::processEvents();
            // The closed window goes now: left for later, every window closed so far stays in the
            // focus chain each next close walks.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

namespace {

// Each figure row of `zahlen` reads the fields it names and no other: each field set alone shows
// in its own row only, and no field is shown by two rows (`pfade` gathers those of one result).
template <class R>
void PruefeKennzahlen(const char* tabelle, const std::vector<bewertungsform::Kennzahl<R>>& zahlen, std::set<std::string>& pfade) {
    SCOPED_TRACE(tabelle);
    ASSERT_FALSE(zahlen.empty());
    std::set<std::string> texte;
    for (const bewertungsform::Kennzahl<R>& k : zahlen) {
        ASSERT_NE(k.text, nullptr);
        EXPECT_TRUE(texte.insert(k.text).second) << k.text;
        EXPECT_FALSE(k.felder.empty()) << k.text;
        for (const bewertungsform::Ergebnisfeld<R>& f : k.felder) {
            ASSERT_NE(f.pfad, nullptr) << k.text;
            EXPECT_TRUE(pfade.insert(f.pfad).second) << k.text << ": " << f.pfad << " zweimal gezeigt";
            R r{};
            f.setze(r, 1234.5);
            EXPECT_DOUBLE_EQ(f.lies(r), 1234.5) << f.pfad;
            for (const bewertungsform::Kennzahl<R>& andere : zahlen)
                EXPECT_DOUBLE_EQ(andere.Wert(r), &andere == &k ? 1234.5 : 0) << k.text << " / " << andere.text << ": " << f.pfad;
        }
    }
}

}  // namespace

TEST(FarmKennzahlen, EveryFigureRowOfTheFarmFormsNamesItsOwnResultField) {
    std::set<std::string> alt, neu;
    PruefeKennzahlen("HofAlt", bewertungsform::HofAltKennzahlen(), alt);
    PruefeKennzahlen("Hof09Vereinfacht", bewertungsform::Hof09VereinfachtKennzahlen(), neu);
    PruefeKennzahlen("Hof09Regel", bewertungsform::Hof09RegelKennzahlen(), neu);
    PruefeKennzahlen("Hof09Wert", bewertungsform::Hof09WertKennzahlen(), neu);
    // The simplified method shows 10 figures of 16 fields (horticulture sums 4 uses, the special
    // uses 3, quarry and poorest land 2); the regular one 20, the dwellings and the value by hand 5.
    EXPECT_EQ(alt.size(), 4u);
    EXPECT_EQ(neu.size(), 16u + 20u + 5u);
    EXPECT_TRUE(neu.count("regel.summen.mindestwert"));
    EXPECT_TRUE(neu.count("vereinfacht.obstplantage"));
    EXPECT_TRUE(alt.count("betriebswert.wert"));
}

// A farm valued by the regular method and then set to a kind without a farm part (codes 3 and
// 16, as stored files carry them): its second computation shows no figure of the first method.
// Forest, own area 10 ha, all of it other forest: earnings value 10 ha × 11 EUR × 18,6 = 2.046.
TEST_F(BewertungsFensterTest, FarmShowsOnlyTheFiguresOfTheMethodApplied) {
    const bewertungsform::Form* form = nullptr;
    for (const bewertungsform::Form* f : bewertungsform::AlleFormen())
        if (f->art->klasse && std::string(f->art->klasse) == "ERBSNKBBW202009") form = f;
    ASSERT_NE(form, nullptr);
    PtDate stichtag(2012, 6, 30);
    for (int ohne : {3, 16}) {
        SCOPED_TRACE(ohne);
        ERBSNKBBW202009 hof(m_pApp->GetProjectBase());
        hof.m_ArtDesBetriebs.Setze(gespeichert::ArtDesBetriebs::Regelverfahren);
        hof.m_ForstEigentumsflaecheErwerbsvorgang = 10;
        hof.m_ForstUebrigeFlaeche = 10;
        form->art->berechne(hof, stichtag);
        const std::string regel = form->art->ergebnis(hof).Text();
        EXPECT_NE(regel.find("Ertragswert Forstwirtschaftliche Nutzung: 2.046,00"), std::string::npos) << regel;
        hof.m_ArtDesBetriebs.SetzeGespeichertesWort(ohne);
        form->art->berechne(hof, stichtag);
        const std::string danach = form->art->ergebnis(hof).Text();
        EXPECT_EQ(danach.find("Ertragswert"), std::string::npos) << danach;
        EXPECT_EQ(danach.find("Wert des Wirtschaftsteils"), std::string::npos) << danach;
    }
}

// Every figure row of the plot forms reads its own field of the plot valuation's result: each
// method's table shown with the land rows before it and the value rows after it, no field twice.
TEST(PlotKennzahlen, EveryFigureRowOfThePlotFormsNamesItsOwnResultField) {
    using bewertungsform::PlotBodenKennzahlen;
    using bewertungsform::PlotWertKennzahlen;
    std::set<std::string> alle;
    const auto tabellen = bewertungsform::PlotAlleVerfahrensKennzahlen();
    for (const auto* t : tabellen) {
        std::set<std::string> pfade;
        PruefeKennzahlen("Boden", PlotBodenKennzahlen(), pfade);
        PruefeKennzahlen("Verfahren", *t, pfade);
        PruefeKennzahlen("Wert", PlotWertKennzahlen(), pfade);
        alle.insert(pfade.begin(), pfade.end());
    }
    // Land 2, value 2; income 2009 10, older income 4, asset value 7, comparison 1, special case
    // 2, mixed method 4, under construction 2 and 5.
    EXPECT_EQ(tabellen.size(), 8u);
    EXPECT_EQ(alle.size(), 2u + 2u + 10u + 4u + 7u + 1u + 2u + 4u + 2u + 5u);
    EXPECT_TRUE(alle.count("sachwert.aussenanlagen.restwert"));
    EXPECT_TRUE(alle.count("ertragswert.gebaeudeertragswert"));
    // Each method a plot is valued by itself has its table; the rights show their own figures.
    using V = bbw2::Verfahren;
    for (V v : {V::Ertragswert2009, V::ErtragswertAlt, V::Sachwert2009, V::Sachwert2016, V::Vergleichswert, V::Sonderfall,
                V::Mischverfahren, V::InBebauung2009, V::InBebauungAlt})
        EXPECT_FALSE(bewertungsform::PlotVerfahrensKennzahlen(v).empty()) << static_cast<int>(v);
    EXPECT_TRUE(bewertungsform::PlotVerfahrensKennzahlen(V::Unbebaut).empty());
}

// The figure rows of the rights on land read their own fields of the right's result, shown with
// the land rows before them and the value rows after them, no field twice; a method of a
// built-up plot shows none of them, as its steps are its own table.
TEST(PlotKennzahlen, EveryFigureRowOfTheRightsFormsNamesItsOwnResultField) {
    std::set<std::string> pfade;
    PruefeKennzahlen("Boden", bewertungsform::PlotBodenKennzahlen(), pfade);
    PruefeKennzahlen("Recht", bewertungsform::PlotRechtKennzahlen(), pfade);
    PruefeKennzahlen("Wert", bewertungsform::PlotWertKennzahlen(), pfade);
    // Rate, multiplier, discount factor, land share, unencumbered value, building share, the share
    // at the end, discounted and deducted, the owner's discounted land, capitalised rent and their
    // sum, the board's coefficient or factor, the value.
    EXPECT_EQ(bewertungsform::PlotRechtKennzahlen().size(), 14u);
    for (const auto& k : bewertungsform::PlotRechtKennzahlen())
        for (const auto& f : k.felder) EXPECT_EQ(std::string(f.pfad).rfind("recht.", 0), 0u) << k.text << ": " << f.pfad;
    for (const auto* t : bewertungsform::PlotAlleVerfahrensKennzahlen())
        for (const auto& k : *t)
            for (const auto& f : k.felder) EXPECT_EQ(pfade.count(f.pfad), 0u) << k.text << ": " << f.pfad;
}

// A plot valued by one method and then by another shows only the figures of the method applied,
// worked by hand: comparison value 300,000 (§ 183 BewG, no land part); under construction 2012
// (§ 196): costs 250,000 + land 0 = 250,000; under construction 2005 (§ 149 Abs. 2 a.F.): costs
// 100,000 of 200,000 = 50 %; 12.5 x 12,000 = 150,000, a house for one family 20 % more =
// 180,000; x 80 % x 50 % = 72,000 + land 0, below the completed 180,000: 72,000.
TEST_F(BewertungsFensterTest, PlotShowsOnlyTheFiguresOfTheMethodApplied) {
    const bewertungsform::Form* form = nullptr;
    for (const bewertungsform::Form* f : bewertungsform::AlleFormen())
        if (f->art->klasse && std::string(f->art->klasse) == "ERBSNKBBW2") form = f;
    ASSERT_NE(form, nullptr);
    ERBSNKBBW2 plot(m_pApp->GetProjectBase());
    kvtest::Setze(plot.m_ArtDesGrundstuecks, gespeichert::ArtDesGrundstuecks::Bebaut);
    kvtest::Setze(plot.m_ArtDerBewertung, gespeichert::ArtDerBewertung::Vergleichswert);
    plot.m_VergleichsGebäudepreis = 300000;
    PtDate stichtag(2012, 6, 30);
    form->art->berechne(plot, stichtag);
    const std::string vergleich = form->art->ergebnis(plot).Text();
    EXPECT_NE(vergleich.find("Vergleichswert: 300.000,00"), std::string::npos) << vergleich;

    kvtest::Setze(plot.m_ArtDesGrundstuecks, gespeichert::ArtDesGrundstuecks::ImZustandDerBebauung);
    plot.m_HerstellkostenBSP = 250000;
    form->art->berechne(plot, stichtag);
    const std::string imBau = form->art->ergebnis(plot).Text();
    EXPECT_NE(imBau.find("Herstellungskosten bis zum Bewertungsstichtag: 250.000,00"), std::string::npos) << imBau;
    EXPECT_NE(imBau.find("Wert im Zustand der Bebauung (§ 196 BewG): 250.000,00"), std::string::npos) << imBau;
    EXPECT_EQ(imBau.find("Vergleichswert"), std::string::npos) << imBau;

    stichtag = PtDate(2005, 3, 1);
    plot.m_HerstellkostenBSP = 100000;
    plot.m_HerstellkostenFertig = 200000;
    plot.m_Jahresmiete = 12000;
    kvtest::Setze(plot.m_Wohnzwecke, gespeichert::JaNein::Ja);
    kvtest::Setze(plot.m_MehrAls2Wohnungen, gespeichert::JaNein::Nein);
    form->art->berechne(plot, stichtag);
    const std::string alt = form->art->ergebnis(plot).Text();
    EXPECT_NE(alt.find("Fertigstellungsgrad (%): 50,00"), std::string::npos) << alt;
    EXPECT_NE(alt.find("Wert nach Fertigstellung mit Zuschlag (§ 146 Abs. 5 BewG): 180.000,00"), std::string::npos) << alt;
    EXPECT_NE(alt.find("Gebäudewert nach dem Fertigstellungsgrad: 72.000,00"), std::string::npos) << alt;
    EXPECT_EQ(alt.find("§ 196"), std::string::npos) << alt;
    EXPECT_DOUBLE_EQ(plot.m_Grundstueckswert, 72000);
}

// The valuation sheet of a plot lists, under "Berechnung", the steps of the method applied from
// the valuation's result, as the window shows them: under construction 2012 (§ 196 BewG), land
// 0 + costs 250,000 = 250,000, and no figure of another method.
TEST_F(BewertungsFensterTest, PlotSheetListsTheStepsOfTheMethodApplied) {
    ERBSNKBBW2 plot(m_pApp->GetProjectBase());
    kvtest::Setze(plot.m_ArtDesGrundstuecks, gespeichert::ArtDesGrundstuecks::ImZustandDerBebauung);
    plot.m_HerstellkostenBSP = 250000;
    plot.m_VergleichsGebäudepreis = 300000;  // entered, but not the method of this plot
    PtDate stichtag(2012, 6, 30);
    plot.Berechnen(stichtag);
    std::vector<bewertungsform::Blattzeile> zeilen;
    ASSERT_TRUE(bewertungsform::Bewertungsblatt(*m_pApp, "ERBSNKBBW2", plot, zeilen));
    std::vector<std::pair<std::string, std::string>> berechnung;
    bool drin = false;
    for (const bewertungsform::Blattzeile& z : zeilen) {
        if (z.objekt == "Abschnitt") drin = z.text == "Berechnung";
        if (drin && z.objekt == "Listzeile") berechnung.emplace_back(z.text, z.wert);
    }
    const std::vector<std::pair<std::string, std::string>> erwartet = {
        {"Ermittelter Wert", "250.000,00 EUR"},
        {"Herstellungskosten bis zum Bewertungsstichtag", "250.000,00"},
        {"Wert im Zustand der Bebauung (§ 196 BewG)", "250.000,00"},
        {"Errechneter Grundstückswert", "250.000,00"},
        {"Wert des Vermögensgegenstands (Anteil)", "0,00"},  // no estate item linked
    };
    EXPECT_EQ(berechnung, erwartet);
}
