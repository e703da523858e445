// Every declared yes/no answer and single mark of the gift module, worked through the forms the
// program opens in its MDI area (and the dialogs they open): each found on its form, ticked
// "ja", "nein" or nothing (a mark: ticked and cleared) with the keyboard, saved as the user
// saves, the file opened again and the field read through its declared reading, the form
// printed by its window; words of older files as the forms show them. The fields come from the
// records' declarations.
#include <gtest/gtest-spi.h>

#include <QApplication>
#include <cctype>
#include <filesystem>
#include <typeinfo>

#include "../../AntwortFenster.h"
#include "../../FolgeZeilen.h"
#include "ERBSNKAktie.h"
#include "ERBSNKAnlageAuswahl.h"
#include "ERBSNKBBW1.h"
#include "ERBSNKBBW2.h"
#include "ERBSNKBV2009.h"
#include "ERBSNKBasiswert.h"
#include "ERBSNKErwerber.h"
#include "ERBSNKMatchVersion.h"
#include "ERBSNKVorschenk.h"
#include "ERBSNKWkBezuege.h"
#include "GespeichertesWort.h"
#include "HalvexBefehlIds.h"
#include "PalvornBefehlIds.h"
#include "PalvornCalcDocument.h"
#include "PalvornFixture.h"
#include "PalvornFormIds.h"
#include "Programmlauf.h"
#include "SchenkPerson.h"
#include "SchenkSt1.h"
#include "SchenkStErklAlternative.h"
#include "SteuernFormIds.h"
#include "ambrel/FormFile.h"
#include "tolvane/SteuernStoreList.h"

namespace {
using antwortzeilen::Formular;
namespace F = FormIds::SNK_MB12_1;

// What each question opens on its form (FolgeZeilen.h): by the captions of the forms.
const std::vector<antwortzeilen::Folge> kFolgen = {
    {"Entlastung 2009", "SchenkPerson::m_P13abOptionsverschonung", "Optionsverschonung", {}, {}, {}},
    {"Entlastung 2016", "SchenkPerson::m_P13abOptionsverschonung", "Optionsverschonung", {}, {}, {}},
    {"Entlastung 2016", "SchenkPerson::m_P13abSchwellenwert", "Schwellenwert", {"SchwellenwertDatum", "SchwellenwertWert"}, {}, {}},
    {"Entlastung 2016", "SchenkPerson::m_P13cAbschmelzung", "Abschmelzung", {}, {}, {}},
    {"Anlagen", "SchenkStErklAlternative::m_AnlageBV", "BVInland", {}, {}, {}},
    {"Anlagen", "SchenkStErklAlternative::m_AnlageFamilienheim", "Familienheim", {}, {}, {}},
    {"Anlagen", "SchenkStErklAlternative::m_AnlageGV", "GVInland", {}, {}, {}},
    {"Anlagen", "SchenkStErklAlternative::m_AnlageKapAnteil", "KapAnteil", {}, {}, {}},
    {"Anlagen", "SchenkStErklAlternative::m_AnlageLaFo", "LaFoInland", {}, {}, {}},
    {"Beschenkter", "SchenkStErklAlternative::m_nAntragUnbeschraenkt", "AntragJa", {}, {}, {}},
    {"Entlastung 2009",
     "SchenkPerson::m_P13abAbzugsbetrag",
     "AbzugsbetragJa",
     {"AbzugsbetragDatum", "AbzugsbetragFinanzamt", "AbzugsbetragFinanzamtWahl", "AbzugsbetragSteuernummer"},
     {},
     {}},
    {"Entlastung 2009",
     "SchenkPerson::m_P13abVeraeussert",
     "VeraeussertJa",
     {"ReinvestJa", "ReinvestNein", "VeraeussertAnteil", "VeraeussertDatum"},
     {},
     {}},
    {"Entlastung 2009", "SchenkPerson::m_P13abVeraeussertReinvest", "ReinvestJa", {"ReinvestDatum"}, {}, {}},
    {"Entlastung 2016",
     "SchenkPerson::m_P13abAbzugsbetrag",
     "AbzugsbetragJa",
     {"AbzugsbetragDatum", "AbzugsbetragFinanzamt", "AbzugsbetragFinanzamtWahl", "AbzugsbetragSteuernummer"},
     {},
     {}},
    {"Entlastung 2016", "SchenkPerson::m_P13abAbzugsbetrag", "AbzugsbetragS2", {"AbzugsbetragDatum"}, {}, {}},
    {"Entlastung 2016",
     "SchenkPerson::m_P13abVeraeussert",
     "VeraeussertJa",
     {"ReinvestJa", "ReinvestNein", "VeraeussertAnteil", "VeraeussertDatum"},
     {},
     {}},
    {"Entlastung 2016", "SchenkPerson::m_P13abVeraeussertReinvest", "ReinvestJa", {"ReinvestDatum"}, {}, {}},
    {"Entlastung vor 2009", "SchenkPerson::m_bFreibetrag", "FreibetragJa", {}, {}, {}},
    {"Entlastung vor 2009", "SchenkPerson::m_bMehrereErwerber", "MehrereErwerberJa", {"FreibetragAnteil"}, {}, {}},
    {"Entlastung vor 2009",
     "SchenkPerson::m_bP13Freibetrag",
     "P13FreibetragJa",
     {"FreibetragFinanzamt", "FreibetragFinanzamtWahl", "FreibetragSteuernummer"},
     {},
     {}},
    {"Entlastung vor 2009", "SchenkPerson::m_bVerzicht", "VerzichtJa", {"VerzichtKapital", "VerzichtLaFo"}, {}, {}},
    {"Entlastung vor 2009", "SchenkPerson::m_bVerzichtKapital", "VerzichtKapital", {}, {}, {}},
    {"Entlastung vor 2009", "SchenkPerson::m_bVerzichtLaFo", "VerzichtLaFo", {}, {}, {}},
    {"Entlastung vor 2009, § 19a", "SchenkPerson::m_bFreibetrag", "FreibetragJa", {}, {}, {}},
    {"Entlastung vor 2009, § 19a", "SchenkPerson::m_bMehrereErwerber", "MehrereErwerberJa", {"FreibetragAnteil"}, {}, {}},
    {"Entlastung vor 2009, § 19a",
     "SchenkPerson::m_bP13Freibetrag",
     "P13FreibetragJa",
     {"FreibetragFinanzamt", "FreibetragFinanzamtWahl", "FreibetragSteuernummer"},
     {},
     {}},
    {"Entlastung vor 2009, § 19a", "SchenkPerson::m_bP13aEntlastet", "EntlastetJa", {}, {}, {}},
    {"Entlastung vor 2009, § 19a", "SchenkPerson::m_bVerzicht", "VerzichtJa", {"VerzichtKapital", "VerzichtLaFo"}, {}, {}},
    {"Entlastung vor 2009, § 19a", "SchenkPerson::m_bVerzichtKapital", "VerzichtKapital", {}, {}, {}},
    {"Entlastung vor 2009, § 19a", "SchenkPerson::m_bVerzichtLaFo", "VerzichtLaFo", {}, {}, {}},
    {"Familienheim", "ERBSNKBBW2::m_SelbstGenutzt", "SelbstGenutztJa", {}, {}, {}},
    {"Familienheim", "ERBSNKErwerber::m_P13_1_Beantragt", "Beantragt", {}, {}, {}},
    {"Leistungsauflage, Bezugsdauer", "ERBSNKWkBezuege::m_bMindestlaufzeit", "Mindestlaufzeit", {"MindestBis"}, {}, {}},
    {"Leistungsauflage, Bezugsdauer", "ERBSNKWkBezuege::m_bHoechstlaufzeit", "Hoechstlaufzeit", {"HoechstBis"}, {}, {}},
    {"Leistungsauflage, allgemein", "ERBSNKWkBezuege::m_bStundung", "Stundung", {}, {}, {}},
    {"Leistungsauflage, allgemein", "ERBSNKWkBezuege::m_bSchuldenzusammenhang2", "Schuldenzusammenhang2", {}, {}, {}},
    {"Nutzungsauflage, Bezugsdauer", "ERBSNKWkBezuege::m_bMindestlaufzeit", "Mindestlaufzeit", {"MindestBis"}, {}, {}},
    {"Nutzungsauflage, Bezugsdauer", "ERBSNKWkBezuege::m_bHoechstlaufzeit", "Hoechstlaufzeit", {"HoechstBis"}, {}, {}},
    {"Nutzungsauflage, allgemein", "ERBSNKWkBezuege::m_bStundung", "Stundung", {}, {}, {}},
    {"Entlastung 2016", "ERBSNKBV2009::m_P13abSockelbetrag", "Sockelbetrag", {}, {}, {}},
    // The valuation forms' marks open nothing (their items go by their ids: page and row).
    {"Betriebsvermögen", "ERBSNKBV2009::m_KapGBeguenstigtOption", "20610", {}, {}, {}},
    {"Betriebsvermögen", "ERBSNKBV2009::m_P13abSockelbetrag", "22004", {}, {}, {}},
    {"Grundstückswert", "ERBSNKBBW2::m_bCheckVergleichswertGebaeudeOnly", "20801", {}, {}, {}},
    {"Grundstückswert", "ERBSNKBBW2::m_bGVFamilienheim", "20405", {}, {}, {}},
    {"Grundstückswert", "ERBSNKBBW2::m_bGVVermietet", "20404", {}, {}, {}},
    {"Mantelbogen 2008", "SchenkStErklAlternative::m_BVAusland", "BVAuslandJa", {"BVAuslandText", "BVAuslandWert"}, {}, {}},
    {"Mantelbogen 2008", "SchenkStErklAlternative::m_BVInland", "BVInlandJa", {"BVWert"}, {}, {}},
    {"Mantelbogen 2008", "SchenkStErklAlternative::m_Buchwertklausel", "BuchwertJa", {"BuchwertklauselWert"}, {}, {}},
    {"Mantelbogen 2008", "SchenkStErklAlternative::m_GVAusland", "GVAuslandJa", {"GVAuslandText", "GVAuslandWert"}, {}, {}},
    {"Mantelbogen 2008", "SchenkStErklAlternative::m_GVInland", "GVInlandJa", {"GVWert", "GVWertVermietet"}, {}, {}},
    {"Mantelbogen 2008", "SchenkStErklAlternative::m_Gewinnbeteiligung", "GewinnJa", {"GewinnBetrag"}, {}, {}},
    {"Mantelbogen 2008", "SchenkStErklAlternative::m_KapAnteil", "KapAnteilJa", {"KapAnteilwert"}, {}, {}},
    {"Mantelbogen 2008", "SchenkStErklAlternative::m_LaFoAusland", "LaFoAuslandJa", {"LaFoAuslandText", "LaFoAuslandWert"}, {}, {}},
    {"Mantelbogen 2008", "SchenkStErklAlternative::m_LaFoInland", "LaFoInlandJa", {"LaFoWert"}, {}, {}},
    {"Mantelbogen 2008", "SchenkStErklAlternative::m_P25ErbStG", "P25Ja", {}, {}, {}},
    {"Mantelbogen 2017", "SchenkStErklAlternative::m_Buchwertklausel", "BuchwertJa", {"BuchwertklauselWert"}, {}, {}},
    {"Mantelbogen 2017", "SchenkStErklAlternative::m_Gewinnbeteiligung", "GewinnJa", {"GewinnBetrag"}, {}, {}},
    {"Mantelbogen 2017", "SchenkStErklAlternative::m_P25ErbStG", "P25Ja", {}, {}, {}},
    {"Sonstige Anträge",
     "SchenkStErklAlternative::m_bGelegenheitsgeschenke",
     "Gelegenheitsgeschenke",
     {"GelegenheitsgeschenkeWert"},
     {},
     {}},
    {"Sonstige Anträge", "SchenkStErklAlternative::m_bMehrfacherwerb", "Mehrfacherwerb", {"BtnMehrfacherwerb"}, {}, {}},
    {"Sonstige Anträge", "SchenkStErklAlternative::m_bPflege", "ZuwendungPflege", {"ZuwendungPflegeWert"}, {}, {}},
    {"Sonstige Anträge",
     "SchenkStErklAlternative::m_bProgressionsvorbehalt",
     "Progressionsvorbehalt",
     {"BtnProgressionsvorbehalt"},
     {},
     {}},
    {"Sonstige Anträge",
     "SchenkStErklAlternative::m_bSonstigeBefreiungen",
     "SonstSteuerbefreiung",
     {"SonstText1", "SonstText2", "SonstWert1", "SonstWert2"},
     {},
     {}},
    {"Sonstige Anträge", "SchenkStErklAlternative::m_bUnterhaltAusbildung", "ZuwendungUnterhalt", {"ZuwendungUnterhaltWert"}, {}, {}},
    {"Sonstige Anträge", "SchenkStErklAlternative::m_bVerzichtP13aP19a", "VerzichtP13aP19a", {}, {}, {}},
    {"Sonstige Anträge", "SchenkStErklAlternative::m_bVerzichtP13c", "VerzichtP13c", {}, {}, {}},
    {"Sonstige Anträge, Ehegatte", "SchenkStErklAlternative::m_bFamilienwohnheim", "Familienwohnheim", {"FamilienwohnheimWert"}, {}, {}},
    {"Sonstige Anträge, Ehegatte",
     "SchenkStErklAlternative::m_bGelegenheitsgeschenke",
     "Gelegenheitsgeschenke",
     {"GelegenheitsgeschenkeWert"},
     {},
     {}},
    {"Sonstige Anträge, Ehegatte", "SchenkStErklAlternative::m_bMehrfacherwerb", "Mehrfacherwerb", {"BtnMehrfacherwerb"}, {}, {}},
    {"Sonstige Anträge, Ehegatte", "SchenkStErklAlternative::m_bPflege", "ZuwendungPflege", {"ZuwendungPflegeWert"}, {}, {}},
    {"Sonstige Anträge, Ehegatte",
     "SchenkStErklAlternative::m_bProgressionsvorbehalt",
     "Progressionsvorbehalt",
     {"BtnProgressionsvorbehalt"},
     {},
     {}},
    {"Sonstige Anträge, Ehegatte",
     "SchenkStErklAlternative::m_bSonstigeBefreiungen",
     "SonstSteuerbefreiung",
     {"SonstText1", "SonstText2", "SonstWert1", "SonstWert2"},
     {},
     {}},
    {"Sonstige Anträge, Ehegatte",
     "SchenkStErklAlternative::m_bUnterhaltAusbildung",
     "ZuwendungUnterhalt",
     {"ZuwendungUnterhaltWert"},
     {},
     {}},
    {"Sonstige Anträge, Ehegatte", "SchenkStErklAlternative::m_bVerzichtP13aP19a", "VerzichtP13aP19a", {}, {}, {}},
    {"Sonstige Anträge, Ehegatte", "SchenkStErklAlternative::m_bVerzichtP13c", "VerzichtP13c", {}, {}, {}},
    {"Vorschenkung", "ERBSNKVorschenk::m_AntragP2Abs3", "AntragJa", {}, {}, {}},
};

class AntwortTabelleTest : public antwortzeilen::Fenster<PalvornTest> {
protected:
    // The answer table of R over `formulare`, then what each question found opens.
    template <class R>
    void Tabelle(const std::vector<antwortzeilen::Feld<R>>& felder, const antwortzeilen::Ziel<R>& ziel,
                 const std::vector<Formular>& formulare, const std::vector<antwortzeilen::Ausnahme>& ausnahmen) {
        const auto zeilen = antwortzeilen::Tabelle(felder, ziel, formulare, ausnahmen);
        antwortzeilen::Folgen(felder, ziel, formulare, zeilen, kFolgen);
    }

    void SetUp() override {
        PalvornTest::SetUp();
        CNSetFormFolder(KV_FORMS_DIR);
        FensterAuf();
        s_Vorgabe = &Waehle;
        Oeffne();
        ASSERT_NE(Alt(), nullptr);
        ASSERT_NE(Person(), nullptr);
        m_pApp->GetMandantenSchenkung()->m_BeschenkterName = "Kind";
        m_pApp->GetMandantenSchenkung()->m_BeschenkterVorname = "Anna";
        // A favoured share holding whose relief annex the relief command opens.
        ERBSNKAktie* a = Alt()->m_objSetERBSNKAktie.AddNew();
        ASSERT_NE(a, nullptr);
        a->m_Name = "Mehr AG";
        a->m_Anteil = 30;
        a->m_Wert = 30000;
        Gesetz(PtDate(2017, 3, 1), true);
        Speichere();
        // From now on the gift made here is the one chosen.
        PalvornSkript::s_Aktion = Wahl::LetzteZeile;
    }
    void TearDown() override {
        s_Vorgabe = nullptr;
        m_Ui.m_OnModal = nullptr;
        SchliesseFenster();
        CNSetFormFolder("");
        PalvornTest::TearDown();
    }
    void Oeffne() {
        Activated();
        Anbinden();
    }
    // A gift of `datum` whose forms have no version (the 2009 law's forms before those of 2012).
    void OhneVersion(PtDate datum) {
        Alt()->m_SchenkungsDatum = datum;
        Alt()->m_Version = PtString("");
        Alt()->m_VerwandVerhaeltnis = 1;
    }
    void NeuGedruckt(const std::vector<Formular>& formulare);
    void NeuBerechnet();
    SchenkStErklAlternative* Alt() { return m_pApp->GetSchenkStErklAlternative(); }
    SchenkPerson* Person() { return Alt() ? Alt()->m_pobjBeschenkter : nullptr; }
    // The gift's date and its forms' version (those of 7/2016, or of 2012).
    void Gesetz(PtDate datum, bool formulare7_2016) {
        std::vector<int> liste;
        Alt()->m_SchenkungsDatum = datum;
        Alt()->m_Version = ERBSNKMatchVersion::VersionText(formulare7_2016 ? ERBSNKMatchVersion::GetMatchVersion_7_2016(liste)
                                                                           : ERBSNKMatchVersion::GetMatchVersion2012(liste));
    }
    void Speichere() {
        ASSERT_EQ(Alt()->StoreMap(1, 0), 0);
        ASSERT_EQ(m_pApp->DoProjektSpeichern(true), 0);
    }
    // The project closed, the file opened again by a new module object.
    void Wieder() {
        SchliesseFenster();
        GetGlobalStoreList()->Clear();
        CloseApp();
        CloseDb();
        OpenDb();
        Oeffne();
    }
    template <class R>
    antwortzeilen::Ziel<R> Ziel(std::function<R*()> satz) {
        return {satz, [this] { Speichere(); },
                [this, satz] {
                    Wieder();
                    return satz();
                }};
    }
    // The choices a command asks first: the gift (the module's script), the favoured record.
    static void Waehle(CModalTarget& t) {
        if (auto* a = dynamic_cast<ERBSNKAnlageAuswahlDialog*>(&t)) {
            a->ClickItem(IDOK);
            return;
        }
        PalvornSkript::OnModal(t);
    }
    // (`verwandtschaft`: the acquirer's kinship; 0, the spouse, may claim the family home).
    Formular Mantelbogen(const char* name, PtDate datum, bool formulare7_2016, int verwandtschaft = 1) {
        return Fensterformular(name, PalvornBefehl::Mantelbogen, [this, datum, formulare7_2016, verwandtschaft] {
            Gesetz(datum, formulare7_2016);
            Alt()->m_VerwandVerhaeltnis = verwandtschaft;
        });
    }
    // (`verwandtschaft`: the acquirer's kinship; 13, a stranger of class III, shows the § 19a
    // part of the older annex).
    Formular Entlastung(const char* name, PtDate datum, bool formulare7_2016, int verwandtschaft = 1) {
        return Fensterformular(name, PalvornBefehl::Steuerentlastungen, [this, datum, formulare7_2016, verwandtschaft] {
            Gesetz(datum, formulare7_2016);
            Alt()->m_VerwandVerhaeltnis = verwandtschaft;
        });
    }
};

TEST_F(AntwortTabelleTest, Gift) {
    const Formular mantelbogen = Mantelbogen("Mantelbogen 2017", PtDate(2017, 3, 1), true);
    const Formular anlagen = Knopfdialog("Anlagen", mantelbogen, F::Anlagen);
    Tabelle(KV_ANTWORTZEILEN(SchenkStErklAlternative, SchenkStErklAlternative_ANTWORTEN),
            Ziel<SchenkStErklAlternative>([this] { return Alt(); }),
            {mantelbogen, Mantelbogen("Mantelbogen 2008", PtDate(2008, 6, 1), false),
             Knopfdialog("Sonstige Anträge", mantelbogen, F::SonstigeAntraege),
             Knopfdialog("Sonstige Anträge, Ehegatte", Mantelbogen("Mantelbogen 2017, Ehegatte", PtDate(2017, 3, 1), true, 0),
                         F::SonstigeAntraege),
             anlagen, Knopfdialog("Schenker", mantelbogen, F::Schenker), Knopfdialog("Beschenkter", mantelbogen, F::Beschenkter)},
            {});
}

// Rows of one form worked together fail as each fails alone: two marks of "Sonstige Anträge"
// found as the table finds them, one of them read wrongly here (as "ja" whatever it holds).
// Worked as a group and worked alone, the same failures, and only the wrong one's: ticked it
// reads "ja" as it should; cleared it still reads "ja", which fails twice (it must not read
// "ja", and the form showed it clear). The other row of the group fails nothing.
TEST_F(AntwortTabelleTest, GroupedRowsFailAsEachRowAlone) {
    using antwortzeilen::Arbeit;
    using antwortzeilen::Feld;
    std::vector<Feld<SchenkStErklAlternative>> felder;
    for (const auto& f : KV_ANTWORTZEILEN(SchenkStErklAlternative, SchenkStErklAlternative_ANTWORTEN))
        if (f.name == "SchenkStErklAlternative::m_bPflege" || f.name == "SchenkStErklAlternative::m_bUnterhaltAusbildung")
            felder.push_back(f);
    ASSERT_EQ(felder.size(), 2u);
    Feld<SchenkStErklAlternative>& falsch = felder[0].name == "SchenkStErklAlternative::m_bPflege" ? felder[0] : felder[1];
    falsch.lies = [](const SchenkStErklAlternative&) { return antwortzeilen::Antwort::Ja; };
    const auto ziel = Ziel<SchenkStErklAlternative>([this] { return Alt(); });
    const Formular form = Knopfdialog("Sonstige Anträge", Mantelbogen("Mantelbogen 2017", PtDate(2017, 3, 1), true), F::SonstigeAntraege);
    std::vector<antwortzeilen::Zeile> zeilen;
    antwortzeilen::Suche suche;
    for (const auto& f : felder)
        for (const auto& z : antwortzeilen::Finde(felder, f, ziel, form, suche)) zeilen.push_back(z);
    ASSERT_EQ(zeilen.size(), 2u);
    std::vector<Arbeit<SchenkStErklAlternative>> gruppe;
    for (const auto& z : zeilen) {
        ASSERT_TRUE(z.mark && !z.nurLesen && !z.andereJa) << antwortzeilen::Name(z);
        for (const auto& f : felder)
            if (f.name == z.feld) gruppe.push_back({&f, &z});
    }
    // The failures' messages (without the traces, which name the lines they were set on).
    auto fehler = [](const std::function<void()>& tun) {
        ::testing::TestPartResultArray ergebnisse;
        {
            const ::testing::ScopedFakeTestPartResultReporter abfangen(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &ergebnisse);
            tun();
        }
        std::multiset<std::string> texte;
        for (int i = 0; i < ergebnisse.size(); ++i) {
            const std::string t = ergebnisse.GetTestPartResult(i).message();
            texte.insert(t.substr(0, t.find("\nGoogle Test trace:")));
        }
        return texte;
    };
    testing::internal::CaptureStdout();
    const auto zusammen = fehler([&] { antwortzeilen::PruefeFormular(felder, gruppe, ziel, form); });
    const std::string ausgabe = testing::internal::GetCapturedStdout();
    EXPECT_EQ(ausgabe.find("hängen"), std::string::npos) << "the two rows were not worked as a group: " << ausgabe;
    std::multiset<std::string> allein;
    for (const auto& a : gruppe)
        for (const std::string& t : fehler([&] { antwortzeilen::Pruefe(felder, *a.feld, *a.zeile, ziel, form); })) allein.insert(t);
    EXPECT_EQ(zusammen, allein);
    EXPECT_EQ(zusammen.size(), 2u);
    for (const std::string& t : zusammen)
        EXPECT_NE(t.find("SchenkStErklAlternative::m_bPflege auf Sonstige Anträge, nicht angekreuzt (gespeichert "), std::string::npos)
            << t;
}

// Who bears the gift tax (SchenkSt1::m_SteuerTraeger), on page 1 of the main return: three boxes,
// each its bit of one stored choice read by wahl::Lies, each worked as a mark (ticked, cleared,
// saved, read again, printed); older words as the form shows them. The questions open nothing.
TEST_F(AntwortTabelleTest, TaxBearer) {
    using gespeichert::SteuerTraeger;
    const std::vector<antwortzeilen::Feld<SchenkSt1>> felder = {
        antwortzeilen::WahlKaestchen<SchenkSt1, &SchenkSt1::m_SteuerTraeger, SteuerTraeger::Beschenkter>(
            "SchenkSt1::m_SteuerTraeger (Erwerber)"),
        antwortzeilen::WahlKaestchen<SchenkSt1, &SchenkSt1::m_SteuerTraeger, SteuerTraeger::Schenker>(
            "SchenkSt1::m_SteuerTraeger (Schenker)"),
        antwortzeilen::WahlKaestchen<SchenkSt1, &SchenkSt1::m_SteuerTraeger, SteuerTraeger::Dritter>(
            "SchenkSt1::m_SteuerTraeger (Dritter)"),
    };
    const auto zeilen = antwortzeilen::Tabelle(felder, Ziel<SchenkSt1>([this] { return Alt() ? Alt()->m_pobjSchenkSt1 : nullptr; }),
                                               {Mantelbogen("Mantelbogen 2017", PtDate(2017, 3, 1), true)}, {});
    EXPECT_EQ(zeilen.size(), 3u);
}

TEST_F(AntwortTabelleTest, Acquirer) {
    Tabelle(KV_ANTWORTZEILEN(SchenkPerson, SchenkPerson_ANTWORTEN), Ziel<SchenkPerson>([this] { return Person(); }),
            {Entlastung("Entlastung 2016", PtDate(2017, 3, 1), true), Entlastung("Entlastung 2009", PtDate(2012, 3, 1), false),
             Entlastung("Entlastung vor 2009", PtDate(2005, 3, 1), false),
             Entlastung("Entlastung vor 2009, § 19a", PtDate(2005, 3, 1), false, 13)},
            {});
}

// The plot's family home in own use, asked on the family-home annex of a plot given to the
// spouse; its marks for the reliefs and the comparison value on its valuation form "Anlage
// Grundstückswert" (shared with the inheritance module, whose table names the fields its forms
// ask as choice fields or not at all). The plot's acquirer claims the exemption on the annex.
TEST_F(AntwortTabelleTest, Plot) {
    ERBSNKBBW2* g = nullptr;
    m_Ui.m_ModalResults.push_back(IDOK);
    ASSERT_EQ(m_pApp->OnNewBBW2(g), 0);
    ASSERT_NE(g, nullptr);
    g->m_Ort = "Berlin";
    g->m_Strasse = "Hauptstr";
    g->m_Hausnummer = "1";
    g->m_PLZ = "10115";
    kvtest::Setze(g->m_bGVFamilienheim, 1);
    if (!g->m_pobjERBSNKBBW1) g->m_pobjERBSNKBBW1 = new ERBSNKBBW1(m_pApp->GetDatabase());
    auto* e = new ERBSNKErwerber(m_pApp->GetDatabase());
    e->m_Name = "Kind";
    e->m_Vorname = "Anna";
    e->m_AnteilProzent = 100;
    ASSERT_EQ(g->m_pobjERBSNKBBW1->m_objSetERBSNKErwerber.Append(e), 0);
    Speichere();
    auto grundstueck = [this]() -> ERBSNKBBW2* {
        ERBSNKBBW2* p = nullptr;
        Alt()->m_objSetERBSNKBBW2.Get(p, 0);
        if (p) Alt()->m_objSetERBSNKBBW2.Unget(p);
        return p;
    };
    auto erwerber = [grundstueck]() -> ERBSNKErwerber* {
        ERBSNKBBW2* p = grundstueck();
        if (!p || !p->m_pobjERBSNKBBW1) return nullptr;
        ERBSNKErwerber* x = nullptr;
        p->m_pobjERBSNKBBW1->m_objSetERBSNKErwerber.Get(x, 0);
        if (x) p->m_pobjERBSNKBBW1->m_objSetERBSNKErwerber.Unget(x);
        return x;
    };
    // `beantragt`: the acquirer claims the exemption, so that the annex prints (one entry per
    // claim).
    auto familienheim = [this, grundstueck, erwerber](bool beantragt) {
        return Fensterformular("Familienheim", PalvornBefehl::SteuerbefreiungFamilienheim, [this, grundstueck, erwerber, beantragt] {
            Gesetz(PtDate(2017, 3, 1), true);
            Alt()->m_VerwandVerhaeltnis = 0;
            // The annex opens for a plot marked family home.
            if (ERBSNKBBW2* p = grundstueck()) p->m_bGVFamilienheim.SetzeJa();
            if (ERBSNKErwerber* e = erwerber(); beantragt && e) e->m_P13_1_Beantragt.SetzeJa();
        });
    };
    const char* anderswo = "a valuation form's field, named in the inheritance module's table";
    Tabelle(KV_ANTWORTZEILEN(ERBSNKBBW2, ERBSNKBBW2_ANTWORTEN), Ziel<ERBSNKBBW2>(grundstueck),
            {familienheim(true),
             Bewertungsformular("Grundstückswert", ERBSNKBefehl::Grundstueckswert, [this] { Gesetz(PtDate(2017, 3, 1), true); })},
            {{"ERBSNKBBW2::m_Wohnzwecke", anderswo},
             {"ERBSNKBBW2::m_MehrAls2Wohnungen", anderswo},
             {"ERBSNKBBW2::m_Erbbaurecht", anderswo},
             {"ERBSNKBBW2::m_Zivilschutz", anderswo},
             {"ERBSNKBBW2::m_GemeinerWert", anderswo},
             {"ERBSNKBBW2::m_DrittstaatAmtshilfe", anderswo}});
    // A gift divides no estate: only the inheritance module's annexes ask it.
    constexpr const char* kTeilungNurErbschaft =
        "the division of an estate, asked only on the inheritance module's annexes: worked in its table";
    Tabelle(KV_ANTWORTZEILEN(ERBSNKErwerber, ERBSNKErwerber_ANTWORTEN), Ziel<ERBSNKErwerber>(erwerber), {familienheim(false)},
            {{"ERBSNKErwerber::m_P13abVorwegabschlag",
              "claimed on the 2016 relief annex for an acquirer of a business, not of a plot: worked through the inheritance "
              "module's annex in its table"},
             {"ERBSNKErwerber::m_P13abErbanteil", kTeilungNurErbschaft},
             {"ERBSNKErwerber::m_P13cErbanteil", kTeilungNurErbschaft},
             {"ERBSNKErwerber::m_P13_1_Erbanteil", kTeilungNurErbschaft}});
}

// The burdens of the gift with their recurring payments (performance burdens) and uses (usage
// burdens): the deferral of § 25 ErbStG and the tie to favoured assets on the first page of
// their sheet, the minimum and maximum term on its page "Bezugsdauer"; each sheet opened by
// "Bearbeiten" from its list, which its button on the form "Gegenleistungen und Auflagen" opens.
TEST_F(AntwortTabelleTest, Burdens) {
    namespace G = FormIds::SNK_GEGEN12_1;
    const Formular gegen =
        Fensterformular("Gegenleistungen und Auflagen", PalvornBefehl::Gegenleistungen, [this] { Gesetz(PtDate(2008, 6, 1), false); });
    struct Liste {
        const char* name;
        ERBSNKWkBezuegeSet SchenkStErklAlternative::*set;
        int knopf;
        int bezugsdauer;  // the tab of the term
    };
    for (const Liste& l : {Liste{"Leistungsauflage", &SchenkStErklAlternative::m_objSetLeistAuflagen, G::Leistungsauflagen, 1},
                           Liste{"Nutzungsauflage", &SchenkStErklAlternative::m_objSetNutzAuflagen, G::Nutzungsauflagen, 2}}) {
        SCOPED_TRACE(l.name);
        ERBSNKWkBezuege* b = (Alt()->*l.set).AddNew();
        ASSERT_NE(b, nullptr);
        b->m_Bezeichnung = "Pflege";
        b->m_JahreswertManuell = 1200;
        b->m_wLaufzeit.Setze(ERBSNKWkBezuege::kLebenslang);
        Speichere();
        const auto set = l.set;
        const Formular liste = Knopfdialog(std::string(l.name) + "en", gegen, l.knopf);
        std::vector<antwortzeilen::Ausnahme> ausnahmen;
        if (l.knopf != G::Leistungsauflagen)
            ausnahmen.push_back({"ERBSNKWkBezuege::m_bSchuldenzusammenhang2", "asked for performance burdens only: worked on their sheet"});
        Tabelle(KV_ANTWORTZEILEN(ERBSNKWkBezuege, ERBSNKWkBezuege_ANTWORTEN), Ziel<ERBSNKWkBezuege>([this, set]() -> ERBSNKWkBezuege* {
                    ERBSNKWkBezuege* r = nullptr;
                    (Alt()->*set).Get(r, 0);
                    if (r) (Alt()->*set).Unget(r);
                    return r;
                }),
                {Blattformular(std::string(l.name) + ", allgemein", liste, 11200, 0),
                 Blattformular(std::string(l.name) + ", Bezugsdauer", liste, 11200, l.bezugsdauer)},
                ausnahmen);
        // The kind of term (m_wLaufzeit), a stored choice of four radios read by wahl::Lies: worked
        // as two pairs of radios, "lebenslang" against "befristet" and "unbestimmt" against
        // "immerwährend", each left open, saved, read again.
        using gespeichert::Laufzeit;
        antwortzeilen::Tabelle(
            std::vector<antwortzeilen::Feld<ERBSNKWkBezuege>>{
                antwortzeilen::WahlPaar<ERBSNKWkBezuege, &ERBSNKWkBezuege::m_wLaufzeit, Laufzeit::Lebenslang, Laufzeit::Befristet>(
                    "ERBSNKWkBezuege::m_wLaufzeit (lebenslang/befristet)"),
                antwortzeilen::WahlPaar<ERBSNKWkBezuege, &ERBSNKWkBezuege::m_wLaufzeit, Laufzeit::Unbestimmt, Laufzeit::Immerwaehrend>(
                    "ERBSNKWkBezuege::m_wLaufzeit (unbestimmt/immerwährend)")},
            Ziel<ERBSNKWkBezuege>([this, set]() -> ERBSNKWkBezuege* {
                ERBSNKWkBezuege* r = nullptr;
                (Alt()->*set).Get(r, 0);
                if (r) (Alt()->*set).Unget(r);
                return r;
            }),
            {Blattformular(std::string(l.name) + ", allgemein", liste, 11200, 0),
             Blattformular(std::string(l.name) + ", Bezugsdauer", liste, 11200, l.bezugsdauer)},
            {});
    }
}

// A business given: the base amount asked on the gift module's 2016 relief annex, which the
// relief command opens for the business (the first row of its choice, before the share), and on
// the valuation form "Anlage Betriebsvermögen" with the favoured holding (shared with the
// inheritance module, whose table works its base value).
TEST_F(AntwortTabelleTest, Business) {
    ERBSNKBV2009* b = Alt()->m_objSetERBSNKBV2009.AddNew();
    ASSERT_NE(b, nullptr);
    b->m_Firmenname = "Muster KG";
    b->m_Ort = "Hannover";
    Speichere();
    Tabelle(KV_ANTWORTZEILEN(ERBSNKBV2009, ERBSNKBV2009_ANTWORTEN), Ziel<ERBSNKBV2009>([this]() -> ERBSNKBV2009* {
                ERBSNKBV2009* x = nullptr;
                Alt()->m_objSetERBSNKBV2009.Get(x, 0);
                if (x) Alt()->m_objSetERBSNKBV2009.Unget(x);
                return x;
            }),
            {Entlastung("Entlastung 2016", PtDate(2017, 3, 1), true),
             Bewertungsformular("Betriebsvermögen", ERBSNKBefehl::Betriebsvermoegen, [this] { Gesetz(PtDate(2017, 3, 1), true); })},
            {});
}

// An earlier gift's answer, asked on its sheet, which "Bearbeiten" opens from the list of earlier
// gifts that the main return opens (its first row chosen as the list opens).
TEST_F(AntwortTabelleTest, EarlierGift) {
    auto* g = new ERBSNKVorschenk(m_pApp->GetDatabase());
    g->m_Bezeichnung = "Wohnung Bonn";
    g->m_Erwerb = PtDate(2012, 3, 1);
    ASSERT_EQ(Alt()->m_objSetERBSNKVorschenk.Append(g), 0);
    Speichere();
    auto geschenk = [this]() -> ERBSNKVorschenk* {
        ERBSNKVorschenk* v = nullptr;
        Alt()->m_objSetERBSNKVorschenk.Get(v, 0);
        if (v) Alt()->m_objSetERBSNKVorschenk.Unget(v);
        return v;
    };
    Tabelle(
        KV_ANTWORTZEILEN(ERBSNKVorschenk, ERBVorschenk_ANTWORTEN), Ziel<ERBSNKVorschenk>(geschenk),
        {Knopfdialog("Vorschenkung", Knopfdialog("Schenkungen", Mantelbogen("Mantelbogen 2017", PtDate(2017, 3, 1), true), F::Vorschenkung),
                     FormIds::A1::Bearbeiten)},
        {});
}

// A new gift declaration whose every form and annex is opened as the program opens it and saved
// untouched answers nothing: the main return (the layouts of every law period) with its dialogs,
// the relief and let-land annexes of every layout, the family-home annex of a plot given to the
// spouse, which the user marked as family home and let for housing, and the valuation forms of
// the plot and of a business. Read again from the file, every question is open, each window
// prints its boxes as it shows them and prints no answer, and the gift computed on the desktop
// and by the calculation job is provisional with what is missing named.
TEST_F(AntwortTabelleTest, ANewDeclarationAnswersNothing) {
    ERBSNKBBW2* g = nullptr;
    m_Ui.m_ModalResults.push_back(IDOK);
    ASSERT_EQ(m_pApp->OnNewBBW2(g), 0);
    ASSERT_NE(g, nullptr);
    g->m_Ort = "Berlin";
    kvtest::Setze(g->m_bGVFamilienheim, 1);  // the user's marks: the plot is the family home, let for housing too
    kvtest::Setze(g->m_bGVVermietet, 1);
    if (!g->m_pobjERBSNKBBW1) g->m_pobjERBSNKBBW1 = new ERBSNKBBW1(m_pApp->GetDatabase());
    auto* e = new ERBSNKErwerber(m_pApp->GetDatabase());
    e->m_Name = "Kind";
    e->m_Vorname = "Anna";
    e->m_AnteilProzent = 100;
    ASSERT_EQ(g->m_pobjERBSNKBBW1->m_objSetERBSNKErwerber.Append(e), 0);
    Speichere();
    auto grundstueck = [this]() -> ERBSNKBBW2* {
        ERBSNKBBW2* p = nullptr;
        Alt()->m_objSetERBSNKBBW2.Get(p, 0);
        if (p) Alt()->m_objSetERBSNKBBW2.Unget(p);
        return p;
    };
    const Formular mantelbogen = Mantelbogen("Mantelbogen 2017", PtDate(2017, 3, 1), true);
    const std::vector<Formular> formulare = {
        mantelbogen,
        Mantelbogen("Mantelbogen 2008", PtDate(2008, 6, 1), false),
        Knopfdialog("Sonstige Anträge", mantelbogen, F::SonstigeAntraege),
        Knopfdialog("Anlagen", mantelbogen, F::Anlagen),
        Knopfdialog("Schenker", mantelbogen, F::Schenker),
        Knopfdialog("Beschenkter", mantelbogen, F::Beschenkter),
        Entlastung("Entlastung 2016", PtDate(2017, 3, 1), true),
        Entlastung("Entlastung 2009", PtDate(2012, 3, 1), false),
        Entlastung("Entlastung vor 2009", PtDate(2005, 3, 1), false),
        Entlastung("Entlastung vor 2009, § 19a", PtDate(2005, 3, 1), false, 13),
        Fensterformular("Familienheim", PalvornBefehl::SteuerbefreiungFamilienheim,
                        [this] {
                            Gesetz(PtDate(2017, 3, 1), true);
                            Alt()->m_VerwandVerhaeltnis = 0;
                        }),
        // The let-land annex of every form version, and the layouts of the 2009 law's forms
        // before the 2012 ones (no version: older than every list): main return and relief.
        Fensterformular("Vermietet 2016", PalvornBefehl::SteuerbefreiungVermietet, [this] { Gesetz(PtDate(2017, 3, 1), true); }),
        Fensterformular("Vermietet 2012", PalvornBefehl::SteuerbefreiungVermietet, [this] { Gesetz(PtDate(2013, 6, 1), false); }),
        Fensterformular("Vermietet 2009", PalvornBefehl::SteuerbefreiungVermietet, [this] { OhneVersion(PtDate(2010, 6, 1)); }),
        Fensterformular("Mantelbogen 2009", PalvornBefehl::Mantelbogen, [this] { OhneVersion(PtDate(2010, 6, 1)); }),
        Fensterformular("Entlastung 2009, Formular 2009", PalvornBefehl::Steuerentlastungen, [this] { OhneVersion(PtDate(2010, 6, 1)); }),
    };
    // The 2012 main return asks no question for land, farms and business at home: on every store
    // its answer follows the number of annexes (here none but the plot).
    constexpr const char* kNachAnlagen = "the 2012 main return stores the answer the annexes' count gives";
    antwortzeilen::OhneAntwort(KV_ANTWORTZEILEN(SchenkStErklAlternative, SchenkStErklAlternative_ANTWORTEN),
                               Ziel<SchenkStErklAlternative>([this] { return Alt(); }), formulare,
                               {{"SchenkStErklAlternative::m_LaFoInland", kNachAnlagen},
                                {"SchenkStErklAlternative::m_GVInland", kNachAnlagen},
                                {"SchenkStErklAlternative::m_BVInland", kNachAnlagen},
                                {"SchenkStErklAlternative::m_AnlageGV", "the user made the plot, which answers the land annex choice"}});
    antwortzeilen::OhneAntwort(KV_ANTWORTZEILEN(SchenkPerson, SchenkPerson_ANTWORTEN), Ziel<SchenkPerson>([this] { return Person(); }), {},
                               {});
    // Who bears the tax: no box ticked (the choice's open word).
    using gespeichert::SteuerTraeger;
    antwortzeilen::OhneAntwort(
        std::vector<antwortzeilen::Feld<SchenkSt1>>{
            antwortzeilen::WahlKaestchen<SchenkSt1, &SchenkSt1::m_SteuerTraeger, SteuerTraeger::Beschenkter>(
                "SchenkSt1::m_SteuerTraeger (Erwerber)"),
            antwortzeilen::WahlKaestchen<SchenkSt1, &SchenkSt1::m_SteuerTraeger, SteuerTraeger::Schenker>(
                "SchenkSt1::m_SteuerTraeger (Schenker)"),
            antwortzeilen::WahlKaestchen<SchenkSt1, &SchenkSt1::m_SteuerTraeger, SteuerTraeger::Dritter>(
                "SchenkSt1::m_SteuerTraeger (Dritter)")},
        Ziel<SchenkSt1>([this] { return Alt() ? Alt()->m_pobjSchenkSt1 : nullptr; }), {}, {});
    EXPECT_EQ(kvtest::Wort(Alt()->m_pobjSchenkSt1->m_SteuerTraeger), 0);
    antwortzeilen::OhneAntwort(KV_ANTWORTZEILEN(ERBSNKBBW2, ERBSNKBBW2_ANTWORTEN), Ziel<ERBSNKBBW2>(grundstueck), {},
                               {{"ERBSNKBBW2::m_bGVFamilienheim", "ticked by the user to open the family-home annex"},
                                {"ERBSNKBBW2::m_bGVVermietet", "ticked by the user to open the let-land annex"}});
    antwortzeilen::OhneAntwort(KV_ANTWORTZEILEN(ERBSNKErwerber, ERBSNKErwerber_ANTWORTEN),
                               Ziel<ERBSNKErwerber>([grundstueck]() -> ERBSNKErwerber* {
                                   ERBSNKBBW2* p = grundstueck();
                                   if (!p || !p->m_pobjERBSNKBBW1) return nullptr;
                                   ERBSNKErwerber* x = nullptr;
                                   p->m_pobjERBSNKBBW1->m_objSetERBSNKErwerber.Get(x, 0);
                                   if (x) p->m_pobjERBSNKBBW1->m_objSetERBSNKErwerber.Unget(x);
                                   return x;
                               }),
                               {}, {});
    // The plot's valuation form, opened and stored untouched with OK.
    antwortzeilen::OhneAntwort(
        KV_ANTWORTZEILEN(ERBSNKBBW2, ERBSNKBBW2_ANTWORTEN), Ziel<ERBSNKBBW2>(grundstueck),
        {Bewertungsformular("Grundstückswert", ERBSNKBefehl::Grundstueckswert, [this] { Gesetz(PtDate(2017, 3, 1), true); })},
        {{"ERBSNKBBW2::m_bGVFamilienheim", "ticked by the user to open the family-home annex"},
         {"ERBSNKBBW2::m_bGVVermietet", "ticked by the user to open the let-land annex"}});
    // A business the user made, valued on "Anlage Betriebsvermögen", opened and stored untouched
    // with OK: its own answers and those of its base value open.
    ERBSNKBV2009* b = Alt()->m_objSetERBSNKBV2009.AddNew();
    ASSERT_NE(b, nullptr);
    b->m_Firmenname = "Muster KG";
    b->m_Ort = "Hannover";
    Speichere();
    auto betrieb = [this]() -> ERBSNKBV2009* {
        ERBSNKBV2009* x = nullptr;
        Alt()->m_objSetERBSNKBV2009.Get(x, 0);
        if (x) Alt()->m_objSetERBSNKBV2009.Unget(x);
        return x;
    };
    const Formular bewertung =
        Bewertungsformular("Betriebsvermögen", ERBSNKBefehl::Betriebsvermoegen, [this] { Gesetz(PtDate(2017, 3, 1), true); });
    antwortzeilen::OhneAntwort(KV_ANTWORTZEILEN(ERBSNKBV2009, ERBSNKBV2009_ANTWORTEN), Ziel<ERBSNKBV2009>(betrieb), {bewertung}, {});
    antwortzeilen::OhneAntwort(KV_ANTWORTZEILEN(ERBSNKBasiswert, ERBSNKBasiswert_ANTWORTEN),
                               Ziel<ERBSNKBasiswert>([betrieb]() -> ERBSNKBasiswert* {
                                   ERBSNKBV2009* x = betrieb();
                                   return x ? &x->m_objERBSNKBasiswert : nullptr;
                               }),
                               {}, {});
    NeuGedruckt(formulare);
    NeuBerechnet();
}

// Every form of a new declaration with a print of its own printed from the file: no box the user
// can tick prints "X" (a new record prints no answer). A box the form locks shows what it derives
// from other records (an asset line from its list, the annexes' count) and prints it; so does the
// choice of the date printed (today's), which is no question.
void AntwortTabelleTest::NeuGedruckt(const std::vector<Formular>& formulare) {
    for (const Formular& f : formulare) {
        if (!f.drucke) continue;
        SCOPED_TRACE(f.name + ", neu gedruckt");
        // The boxes it shows locked, read on each page of the form opened for the print.
        std::map<int, int> gezeigt;
        std::set<int> gesperrt;
        for (const auto& [id, mark] : antwortzeilen::Gedruckt(f, nullptr, f.name, &gezeigt, &gesperrt)) {
            if (!mark || gesperrt.count(id) || id == F::Tagesdatum) continue;
            ADD_FAILURE() << f.name << ": the box " << id << " prints an answer nobody gave";
        }
    }
}

// The new declaration computed by the desktop's computation and by the calculation job on the
// same file: provisional, with what is missing named.
void AntwortTabelleTest::NeuBerechnet() {
    ASSERT_NE(Alt(), nullptr);
    auto eineZeile = [](const std::string& roh) {
        std::string text;
        for (char c : roh)
            if (!(std::isspace(static_cast<unsigned char>(c)) && (text.empty() || text.back() == ' ')))
                text += std::isspace(static_cast<unsigned char>(c)) ? ' ' : c;
        return text;
    };
    CPalvornCalcDocument doc;
    doc.DoCalc(Alt(), m_pApp->GetMandantenSchenkung());
    EXPECT_FALSE(doc.HatLesefehler()) << doc.HinweisText();
    const std::string desktop = eineZeile(doc.SheetText(true) + "\n" + doc.HinweisText());
    std::cout << "Neue Schenkung, Hinweise:\n" << doc.HinweisText() << "\n";
    EXPECT_TRUE(doc.IstVorlaeufig()) << desktop;
    EXPECT_NE(desktop.find("Fehlende Angabe"), std::string::npos) << desktop;
#ifdef KVJOB_PROGRAM
    const std::string daten = m_Dir + "/jobdaten", ausgabe = m_Dir + "/neu.txt";
    std::filesystem::create_directories(daten);
    const kvtest::Programmlauf l =
        kvtest::Starte(KVJOB_PROGRAM, {"--ausgabe", ausgabe, "--mandant", "4711", "--art", "schenkung", m_Path}, daten, m_Dir);
    ASSERT_EQ(l.rc, 0) << l.err << l.out;
    const std::string job = eineZeile(kvtest::LiesDatei(ausgabe));
    EXPECT_NE(job.find("Vorläufige Berechnung"), std::string::npos) << job;
    EXPECT_NE(job.find("Fehlende Angabe"), std::string::npos) << job;
#endif
}

}  // namespace
