// Every declared yes/no answer and single mark of the inheritance module, worked through the
// forms the program opens in its MDI area (and the dialogs they open): each found on its form,
// ticked "ja", "nein" or nothing (a mark: ticked and cleared) with the keyboard, saved as the
// user saves, the file opened again and the field read through its declared reading, the form
// printed by its window; words of older files as the forms show them. The fields come from the
// records' declarations.
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QTest>
#include <cctype>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <typeinfo>

#include "../../AntwortFenster.h"
#include "../../FolgeZeilen.h"
#include "ERBAnteil.h"
#include "ERBErben.h"
#include "ERBMainApp.h"
#include "ERBSNKAnlageAuswahl.h"
#include "ERBSNKAuslBV.h"
#include "ERBSNKAuslLaFo.h"
#include "ERBSNKBBW1.h"
#include "ERBSNKBBW2.h"
#include "ERBSNKBBW20.h"
#include "ERBSNKBBW20b.h"
#include "ERBSNKBV2009.h"
#include "ERBSNKBasiswert.h"
#include "ERBSNKErbbaurecht.h"
#include "ERBSNKErwerber.h"
#include "ERBSNKGebaeude.h"
#include "ERBSNKGebaeudeSonderfall.h"
#include "ERBSNKKapFord.h"
#include "ERBSNKKapWAng.h"
#include "ERBSNKRaum.h"
#include "ERBSNKSt18.h"
#include "ERBSNKWkBezuege.h"
#include "ERBSt1.h"
#include "ERBStErklAlternative.h"
#include "ERBVersFb.h"
#include "ERBVorschenk.h"
#include "GespeichertesWort.h"
#include "HalvexBefehlIds.h"
#include "Programmlauf.h"
#include "QuemBefehlIds.h"
#include "QuemCalcAufbau.h"
#include "QuemCalcDocument.h"
#include "QuemErwerberAngabenDialog.h"
#include "QuemErwerberAuswahlDialog.h"
#include "QuemErwerberKnoepfe.h"
#include "QuemFixture.h"
#include "QuemFormIds.h"
#include "SteuerAnlageFenster.h"
#include "SteuernFormIds.h"
#include "ambrel/FormFile.h"
#include "ambrel/NDialog.h"
#include "ambrel/NFormView.h"
#include "ambrel_qt/FormWidget.h"
#include "ambrel_qt/QtDialogs.h"
#include "tolvane/SteuernStoreList.h"

namespace {
using antwortzeilen::Formular;

// Why a field is worked through no form of the table.
constexpr const char* kAnlageDesGrundstuecks = "asked on the annexes of a plot: worked in AcquirerOfThePlot";
constexpr const char* kWahlfeld = "asked on a valuation form as a choice field \"ja\"/\"nein\" (no pair, no box)";
constexpr const char* kKeinFormular = "asked by no form: the word of older files, read by the computation";
// The older law's questions of a plot: choice fields of its form for reference dates before 2009
// (the surcharge) or 2007 (the holder's ground rent), not on the form of 2021.
constexpr const char* kAelteresRecht =
    "asked on the plot's valuation form of the older law as a choice field \"ja\"/\"nein\" (before 2009, the ground rent before "
    "2007), not on the form of 2021: worked by keyboard, saved and read again at 2005 and 2008, and shown absent at 2010 and "
    "2021, in OffeneFragenFensterTest";
// A question asked in a grid column as a choice of two entries, not as a pair of boxes.
constexpr const char* kRasterwahl =
    "asked in the column \"Vermacht ist\" of the acquisitions dialog's grid, a choice of two entries: worked by keyboard, "
    "saved and read again in ErwerbeDialogTest (Erwerbe.LegacyOfSecuritiesSaysWhatItLeaves)";

// What each question opens on its form (FolgeZeilen.h): by the captions of the forms.
const std::vector<antwortzeilen::Folge> kFolgen = {
    {"Entlastung 2009", "ERBErben::m_P13abOptionsverschonung", "Optionsverschonung", {}, {}, {}},
    {"Entlastung 2016", "ERBErben::m_P13abOptionsverschonung", "Optionsverschonung", {}, {}, {}},
    {"Entlastung 2016", "ERBErben::m_P13abSchwellenwert", "Schwellenwert", {"SchwellenwertDatum", "SchwellenwertWert"}, {}, {}},
    {"Entlastung 2016", "ERBErben::m_P13abStundung", "Stundung", {}, {}, {}},
    {"Entlastung 2016", "ERBErben::m_P13cAbschmelzung", "Abschmelzung", {}, {}, {}},
    // The valuation forms' marks open nothing (their items go by their ids: page and row).
    {"Anteilsbewertung", "ERBSNKSt18::m_bAnteilEinflussGf", "20407", {}, {}, {}},
    {"Anteilsbewertung", "ERBSNKSt18::m_bHolding", "20608", {}, {}, {}},
    {"Betriebsvermögen", "ERBSNKBV2009::m_KapGBeguenstigtOption", "20610", {}, {}, {}},
    {"Betriebsvermögen", "ERBSNKBV2009::m_P13abSockelbetrag", "22004", {}, {}, {}},
    {"Betriebsvermögen", "ERBSNKBasiswert::m_bBasiswertregelung", "22200", {}, {}, {}},
    {"Einlageblatt", "ERBSNKGebaeude::m_Abbruchverpflichtung", "20208", {}, {}, {}},
    {"Einlageblatt, Sonderfall", "ERBSNKGebaeudeSonderfall::m_bEigennutzung", "21002", {}, {}, {}},
    {"Grundstückswert", "ERBSNKBBW2::m_bCheckVergleichswertGebaeudeOnly", "20801", {}, {}, {}},
    {"Grundstückswert", "ERBSNKBBW2::m_bGVFamilienheim", "20405", {}, {}, {}},
    {"Grundstückswert", "ERBSNKBBW2::m_bGVVermietet", "20404", {}, {}, {}},
    {"Entlastung 2016", "ERBSNKBV2009::m_P13abSockelbetrag", "Sockelbetrag", {}, {}, {}},
    {"Bezugsdauer", "ERBSNKWkBezuege::m_bMindestlaufzeit", "Mindestlaufzeit", {"MindestBis"}, {}, {}},
    {"Bezugsdauer", "ERBSNKWkBezuege::m_bHoechstlaufzeit", "Hoechstlaufzeit", {"HoechstBis"}, {}, {}},
    {"Versorgungsbezug, Bezugsdauer", "ERBVersFb::m_bMindestlaufzeit", "Mindestlaufzeit", {"MindestBis"}, {}, {}},
    {"Versorgungsbezug, Bezugsdauer", "ERBVersFb::m_bHoechstlaufzeit", "Hoechstlaufzeit", {"HoechstBis"}, {}, {}},
    // An annuity's last instalment follows from the others: its date is asked only without one.
    {"Weitere Angaben", "ERBSNKKapWAng::m_bAnnuitaet", "Annuitaet", {}, {"LetzteRate"}, {}},
    {"Familienheim", "ERBSNKErwerber::m_P13_1_Beantragt", "Beantragt", {}, {}, {}},
    {"Allgemeine Angaben", "ERBSt1::m_bAufenthalt", "Aufenthalt", {}, {}, {}},
    {"Allgemeine Angaben", "ERBSt1::m_bGesetzlGueterstand", "Gesetzlich", {}, {}, {}},
    {"Allgemeine Angaben", "ERBSt1::m_bGueterstand13FGB", "FGB", {}, {}, {}},
    {"Allgemeine Angaben", "ERBSt1::m_bGueterstandAusl", "Ausland", {}, {}, {}},
    {"Allgemeine Angaben", "ERBSt1::m_bVertraglGueterstand", "Vertraglich", {}, {}, {}},
    {"Allgemeine Angaben", "ERBSt1::m_bWohnsitzInDeutschland", "Wohnsitz", {}, {}, {}},
    {"Anlage Erwerber", "ERBErben::m_bZugewinngemeinschaft", "ZugewinnJa", {}, {}, {}},
    {"Anlagen", "ERBStErklAlternative::m_BVInland", "BVInland", {}, {}, {}},
    {"Anlagen", "ERBStErklAlternative::m_GVFamilienheim", "Familienheim", {}, {}, {}},
    {"Anlagen", "ERBStErklAlternative::m_GVInland", "GVInland", {}, {}, {}},
    {"Anlagen", "ERBStErklAlternative::m_KapAnteil", "KapAnteil", {}, {}, {}},
    {"Anlagen", "ERBStErklAlternative::m_LaFoInland", "LaFoInland", {}, {}, {}},
    {"Entlastung 2009",
     "ERBErben::m_P13abAbzugsbetrag",
     "AbzugsbetragJa",
     {"AbzugsbetragDatum", "AbzugsbetragFinanzamt", "AbzugsbetragSteuernummer"},
     {},
     {}},
    {"Entlastung 2009",
     "ERBErben::m_P13abVeraeussert",
     "VeraeussertJa",
     {"ReinvestJa", "ReinvestNein", "VeraeussertAnteil", "VeraeussertDatum"},
     {},
     {}},
    {"Entlastung 2009", "ERBErben::m_P13abVeraeussertReinvest", "ReinvestJa", {"ReinvestDatum"}, {}, {}},
    {"Entlastung 2016", "ERBErben::m_P13abAbzugsbetrag", "Abzugsbetrag", {"AbzugsbetragDatum"}, {}, {}},
    {"Entlastung 2016", "ERBErben::m_P13abVeraeussert", "VeraeussertJa", {"ReinvestJa", "ReinvestNein", "VeraeussertDatum"}, {}, {}},
    {"Entlastung 2016", "ERBErben::m_P13abVeraeussertReinvest", "ReinvestJa", {"ReinvestDatum"}, {}, {}},
    {"Entlastung 2016", "ERBSNKErwerber::m_P13abVorwegabschlag", "Vorwegabschlag", {"HoeheVorwegabschlag"}, {}, {}},
    {"Entlastung 2016", "ERBSNKErwerber::m_P13abErbanteil", "ErbanteilJa", {"Erhalten"}, {}, {}},
    {"Entlastung 2009", "ERBSNKErwerber::m_P13abErbanteil", "ErbanteilJa", {"Erhalten"}, {}, {}},
    {"Vermietet", "ERBSNKErwerber::m_P13cErbanteil", "ErbanteilJa", {"Erhalten"}, {}, {}},
    {"Familienheim", "ERBSNKErwerber::m_P13_1_Erbanteil", "ErbanteilJa", {"Erhalten"}, {}, {}},
    {"Entlastung vor 2009", "ERBErben::m_bFreibetrag", "FreibetragJa", {}, {}, {}},
    {"Entlastung vor 2009", "ERBErben::m_bVerzicht", "VerzichtJa", {"VerzichtKapital", "VerzichtLaFo"}, {}, {}},
    {"Entlastung vor 2009", "ERBErben::m_bVerzichtKapital", "VerzichtKapital", {}, {}, {}},
    {"Entlastung vor 2009", "ERBErben::m_bVerzichtLaFo", "VerzichtLaFo", {}, {}, {}},
    {"Entlastung vor 2009, § 19a", "ERBErben::m_P13abFruehererErwerbEntlastet", "FruehererErwerbJa", {}, {}, {}},
    {"Entlastung vor 2009, § 19a", "ERBErben::m_bFreibetrag", "FreibetragJa", {}, {}, {}},
    {"Entlastung vor 2009, § 19a", "ERBErben::m_bVerzicht", "VerzichtJa", {"VerzichtKapital", "VerzichtLaFo"}, {}, {}},
    {"Entlastung vor 2009, § 19a", "ERBErben::m_bVerzichtKapital", "VerzichtKapital", {}, {}, {}},
    {"Entlastung vor 2009, § 19a", "ERBErben::m_bVerzichtLaFo", "VerzichtLaFo", {}, {}, {}},
    {"Familienheim",
     "ERBSNKBBW2::m_SelbstGenutzt",
     "SelbstGenutztJa",
     {},
     {"Hinderung1", "Hinderung2", "Hinderung3", "Hinderung4"},
     {"Hinderung1", "Hinderung2", "Hinderung3", "Hinderung4"}},
    {"Freibetrag", "ERBErben::m_bFreibetrag", "VerteilungJa", {"Zugerechnet"}, {}, {}},
    {"Freibetrag", "ERBErben::m_bP13Freibetrag", "P13Freibetrag", {"FinanzamtWahl", "Steuernummer"}, {}, {}},
    {"Mantelbogen 2008", "ERBSt1::m_AbgezinsterBarwert", "BarwertJa", {}, {}, {}},
    {"Mantelbogen 2008", "ERBSt1::m_Erbengemeinschaft", "Erbengemeinschaft", {"Vorerblasser1"}, {}, {}},
    {"Mantelbogen 2008", "ERBSt1::m_Guetergemeinschaft", "Guetergemeinschaft", {"Vorerblasser1"}, {}, {}},
    {"Mantelbogen 2008", "ERBSt1::m_VerzichtSteuerfrei", "VerzichtJa", {}, {}, {}},
    {"Mantelbogen 2008", "ERBSt1::m_Vorerbe", "Vorerbe", {"Vorerblasser2"}, {}, {}},
    {"Mantelbogen 2008", "ERBSt1::m_Vorvermaechtnis", "Vorvermaechtnis", {"Vorerblasser2"}, {}, {}},
    {"Mantelbogen 2008", "ERBSt1::m_bDritter", "DritterJa", {"DritterAnschrift"}, {}, {}},
    {"Mantelbogen 2008", "ERBSt1::m_bErbschein", "ErbscheinJa", {"Erbscheingericht"}, {}, {}},
    {"Mantelbogen 2008", "ERBSt1::m_bNachlasspfleger", "Nachlasspfleger", {}, {}, {}},
    {"Mantelbogen 2008", "ERBSt1::m_bNachlassverwalter", "Nachlassverwalter", {}, {}, {}},
    {"Mantelbogen 2008", "ERBSt1::m_bSchliessfach", "SchliessfachJa", {"Geldinstitut", "Schliessfachwert"}, {}, {}},
    {"Mantelbogen 2008", "ERBSt1::m_bTestament", "TestamentJa", {"Testamentgericht"}, {}, {}},
    {"Mantelbogen 2008", "ERBSt1::m_bVollstrecker", "Vollstrecker", {}, {}, {}},
    {"Mantelbogen 2008", "ERBStErklAlternative::m_BVAusland", "BVAuslandJa", {"BVAuslandText", "BVAuslandWert"}, {}, {}},
    {"Mantelbogen 2008", "ERBStErklAlternative::m_BVInland", "BVInlandJa", {"BVInlandWert"}, {}, {}},
    {"Mantelbogen 2008", "ERBStErklAlternative::m_GVAusland", "GVAuslandJa", {"GVAuslandText", "GVAuslandWert"}, {}, {}},
    {"Mantelbogen 2008", "ERBStErklAlternative::m_GVInland", "GVInlandJa", {"GVInlandWert"}, {}, {}},
    {"Mantelbogen 2008", "ERBStErklAlternative::m_KapAnteil", "KapAnteilJa", {"KapAnteilWert"}, {}, {}},
    {"Mantelbogen 2008", "ERBStErklAlternative::m_LaFoAusland", "LaFoAuslandJa", {"LaFoAuslandText", "LaFoAuslandWert"}, {}, {}},
    {"Mantelbogen 2008", "ERBStErklAlternative::m_LaFoInland", "LaFoInlandJa", {"LaFoInlandWert"}, {}, {}},
    {"Mantelbogen 2017", "ERBSt1::m_AbgezinsterBarwert", "BarwertJa", {}, {}, {}},
    {"Mantelbogen 2017", "ERBSt1::m_Erbengemeinschaft", "Erbengemeinschaft", {"Vorerblasser1"}, {}, {}},
    {"Mantelbogen 2017", "ERBSt1::m_Guetergemeinschaft", "Guetergemeinschaft", {"Vorerblasser1"}, {}, {}},
    {"Mantelbogen 2017", "ERBSt1::m_VerzichtSteuerfrei", "VerzichtJa", {}, {}, {}},
    {"Mantelbogen 2017", "ERBSt1::m_Vorerbe", "Vorerbe", {"Vorerblasser2"}, {}, {}},
    {"Mantelbogen 2017", "ERBSt1::m_Vorvermaechtnis", "Vorvermaechtnis", {"Vorerblasser2"}, {}, {}},
    {"Mantelbogen 2017", "ERBSt1::m_bDritter", "DritterJa", {"DritterAnschrift"}, {}, {}},
    {"Mantelbogen 2017", "ERBSt1::m_bErbschein", "ErbscheinJa", {"Erbscheingericht"}, {}, {}},
    {"Mantelbogen 2017", "ERBSt1::m_bNachlasspfleger", "Nachlasspfleger", {}, {}, {}},
    {"Mantelbogen 2017", "ERBSt1::m_bNachlassverwalter", "Nachlassverwalter", {}, {}, {}},
    {"Mantelbogen 2017", "ERBSt1::m_bSchliessfach", "SchliessfachJa", {"Geldinstitut", "Schliessfachwert"}, {}, {}},
    {"Mantelbogen 2017", "ERBSt1::m_bTestament", "TestamentJa", {"Testamentgericht"}, {}, {}},
    {"Mantelbogen 2017", "ERBSt1::m_bVollstrecker", "Vollstrecker", {}, {}, {}},
    {"Nacherbschaft", "ERBErben::m_VersteuerungNach", "VersteuerungJa", {}, {}, {}},
    {"Sonstige Anträge", "ERBErben::m_bAnwendungP10Abs2", "AnwendungP10Abs2", {"BtnAnwendungP10Abs2"}, {}, {}},
    {"Sonstige Anträge", "ERBErben::m_bErwerbP1969BGB", "ErwerbP1969BGB", {"ErwerbP1969BGBWert"}, {}, {}},
    {"Sonstige Anträge", "ERBErben::m_bMehrfacherwerb", "Mehrfacherwerb", {"BtnMehrfacherwerb"}, {}, {}},
    {"Sonstige Anträge", "ERBErben::m_bProgressionsvorbehalt", "Progressionsvorbehalt", {"BtnProgressionsvorbehalt"}, {}, {}},
    {"Sonstige Anträge", "ERBErben::m_bRueckerwerb", "Rueckerwerb", {"RueckerwerbWert"}, {}, {}},
    {"Sonstige Anträge", "ERBErben::m_bSchuldenbefreiung", "Schuldenbefreiung", {"SchuldenbefreiungWert"}, {}, {}},
    {"Sonstige Anträge",
     "ERBErben::m_bSonstSteuerbefreiung",
     "SonstSteuerbefreiung",
     {"SonstText1", "SonstText2", "SonstWert1", "SonstWert2"},
     {},
     {}},
    {"Sonstige Anträge", "ERBErben::m_bVerzichtP13aP19a", "VerzichtP13aP19a", {}, {}, {}},
    {"Sonstige Anträge", "ERBErben::m_bVerzichtP13c", "VerzichtP13c", {}, {}, {}},
    {"Sonstige Anträge", "ERBErben::m_bZuwendungPflege", "ZuwendungPflege", {"ZuwendungPflegeWert"}, {}, {}},
    {"Sonstige Anträge", "ERBErben::m_bZuwendungUnterhalt", "ZuwendungUnterhalt", {"ZuwendungUnterhaltWert"}, {}, {}},
    {"Vorschenkung", "ERBVorschenk::m_AntragP2Abs3", "AntragJa", {}, {}, {}},
    {"§ 10 Abs. 2", "ERBErben::m_bAnwendungP10Abs2Komplett", "Komplett", {}, {"Teilwert"}, {}},
};

class AntwortTabelleTest : public antwortzeilen::Fenster<QuemTest> {
protected:
    // The answer table of R over `formulare`, then what each question found opens.
    template <class R>
    void Tabelle(const std::vector<antwortzeilen::Feld<R>>& felder, const antwortzeilen::Ziel<R>& ziel,
                 const std::vector<Formular>& formulare, const std::vector<antwortzeilen::Ausnahme>& ausnahmen) {
        const auto zeilen = antwortzeilen::Tabelle(felder, ziel, formulare, ausnahmen);
        antwortzeilen::Folgen(felder, ziel, formulare, zeilen, kFolgen);
    }

    void SetUp() override {
        QuemTest::SetUp();
        CNSetFormFolder(ERBMainApp::GetFormularOrdner());
        FensterAuf();
        Oeffne();
        ERBStErklAlternative* alt = Alt();
        ASSERT_NE(alt, nullptr);
        alt->m_Besteuerungszeitpunkt = PtDate(2017, 3, 1);
        alt->m_Version = "4.0.80.0";
        quemcalc::NeuerErwerber(*alt, "Kind", "Anna", 1, 1, 1);
        // A business whose relief annex the relief command opens for the heir.
        MapBase* m = nullptr;
        ASSERT_EQ(alt->m_objSetERBSNKBV2009.CreateNewMap(m, true, false), 0);
        auto* b = static_cast<ERBSNKBV2009*>(m);
        b->m_Firmenname = "Muster KG";
        b->m_Ort = "Hannover";
        b->m_Version = "4.0.80.0";
        b->m_odERBVermoegensgegenstand.SetReference(quemcalc::NeuerGegenstand(*alt, "Muster KG", 1000000));
        quemcalc::VerteileAlle(*alt);
        for (long pos = 0;; ++pos) {
            ERBSNKErwerber* e = nullptr;
            if (!m_pApp->EnumErwerber(pos, e) || !e) break;
            b->m_objERBSNKBBW1.m_objSetERBSNKErwerber.Append(e);
        }
        Speichere();
    }
    void TearDown() override {
        m_Ui.m_OnModal = nullptr;
        SchliesseFenster();
        QuemTest::TearDown();
    }
    void Oeffne() {
        Activated();
        Anbinden();
    }
    ERBStErklAlternative* Alt() { return m_pApp->GetERBStErklAlternative(); }
    ERBErben* Erbe() {
        ERBErben* e = nullptr;
        Alt()->m_objSetERBErben.Get(e, 0);
        if (e) Alt()->m_objSetERBErben.Unget(e);
        return e;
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

    // The choice a command asks first: the heir, the favoured record (the first of each).
    static void Waehle(CModalTarget& t) {
        if (auto* d = dynamic_cast<CQuemErwerberAuswahlDialog*>(&t)) {
            d->Grid().ClickCell(1, 1);
            d->ClickItem(FormIds::F4F::Auswaehlen);
        } else if (auto* a = dynamic_cast<ERBSNKAnlageAuswahlDialog*>(&t)) {
            a->ChooseItem(20010, 0);
            a->ClickItem(IDOK);
        } else {
            ADD_FAILURE() << "unexpected dialog " << typeid(t).name();
        }
    }
    Formular Mantelbogen(const char* name, PtDate datum, const char* version) {
        return Fensterformular(name, QuemBefehl::Mantelbogen, [this, datum, version] {
            Alt()->m_Besteuerungszeitpunkt = datum;
            Alt()->m_Version = version;
        });
    }
    // The relief annex the relief command opens for the business, under the law at `datum`.
    // (`verwandtschaft`: the heir's kinship; 13, a stranger of class III, shows the § 19a part
    // of the older annex).
    Formular Entlastung(const char* name, PtDate datum, const char* version, int verwandtschaft = 1) {
        return Fensterformular(
            name, QuemBefehl::Steuerentlastungen,
            [this, datum, version, verwandtschaft] {
                Alt()->m_Besteuerungszeitpunkt = datum;
                Alt()->m_Version = version;
                Erbe()->m_VerwandVerhaeltnis = verwandtschaft;
            },
            &Waehle);
    }
    // A plot of the declaration whose acquirers are the declaration's heirs; `familienheim`: the
    // user has marked it as the family home, which opens its family-home annex; `vermietet`: let
    // for housing, which opens the let-land annex.
    ERBSNKBBW2* LegeGrundstueckAn(bool familienheim, bool vermietet = false) {
        ERBStErklAlternative* alt = Alt();
        MapBase* m = nullptr;
        if (alt->m_objSetERBBBW2.CreateNewMap(m, true, false) != 0) return nullptr;
        auto* g = static_cast<ERBSNKBBW2*>(m);
        g->m_Ort = "Berlin";
        g->m_Strasse = "Hauptstraße";
        g->m_Hausnummer = "1";
        g->m_PLZ = "10115";
        g->m_GrundstueckswertManuell = 400000;
        g->m_odERBVermoegensgegenstand.SetReference(quemcalc::NeuerGegenstand(*alt, "Berlin", 400000));
        if (familienheim) g->m_bGVFamilienheim.SetzeJa();
        if (vermietet) g->m_bGVVermietet.SetzeJa();
        g->m_WohnflaecheGesamt = 120;
        quemcalc::VerteileAlle(*alt);
        for (long pos = 0;; ++pos) {
            ERBSNKErwerber* e = nullptr;
            if (!m_pApp->EnumErwerber(pos, e) || !e) break;
            g->m_pobjERBSNKBBW1->m_objSetERBSNKErwerber.Append(e);
        }
        return g;
    }
    ERBSNKBBW2* Grundstueck() {
        ERBSNKBBW2* p = nullptr;
        Alt()->m_objSetERBBBW2.Get(p, 0);
        if (p) Alt()->m_objSetERBBBW2.Unget(p);
        return p;
    }
    // The heir's entry in the first plot.
    ERBSNKErwerber* ErwerberDesGrundstuecks() {
        ERBSNKBBW2* g = Grundstueck();
        if (!g || !g->m_pobjERBSNKBBW1) return nullptr;
        ERBSNKErwerber* e = nullptr;
        g->m_pobjERBSNKBBW1->m_objSetERBSNKErwerber.Get(e, 0);
        if (e) g->m_pobjERBSNKBBW1->m_objSetERBSNKErwerber.Unget(e);
        return e;
    }
    ERBSNKBV2009* Betrieb() {
        ERBSNKBV2009* b = nullptr;
        Alt()->m_objSetERBSNKBV2009.Get(b, 0);
        if (b) Alt()->m_objSetERBSNKBV2009.Unget(b);
        return b;
    }
    // A new record of `set` named `name`, with its estate item divided among the heirs, as the
    // lists of the main return hold them.
    template <class R, class S>
    R* MitGegenstand(S& set, const char* name) {
        MapBase* m = nullptr;
        EXPECT_EQ(set.CreateNewMap(m, true, false), 0);
        auto* r = static_cast<R*>(m);
        r->m_Bezeichnung = name;
        r->m_odERBVermoegensgegenstand.SetReference(quemcalc::NeuerGegenstand(*Alt(), name, 0));
        quemcalc::VerteileAlle(*Alt());
        return r;
    }
    template <class R, class S>
    static R* Erster(S& set) {
        R* r = nullptr;
        set.Get(r, 0);
        if (r) set.Unget(r);
        return r;
    }
    // The family-home annex of the plot marked family home, for the heir; `beantragt`: the heir
    // claims the exemption, so that the annex prints (it prints one entry per claim).
    Formular Familienheimanlage(bool beantragt = false) {
        return Fensterformular(
            "Familienheim", QuemBefehl::SteuerbefreiungFamilienheim,
            [this, beantragt] {
                Alt()->m_Besteuerungszeitpunkt = PtDate(2021, 3, 1);
                Alt()->m_Version = "4.0.80.0";
                // The annex opens for a plot marked family home: the table's planted words in
                // that mark keep it.
                ERBSNKBBW2* p = Grundstueck();
                if (p) p->m_bGVFamilienheim.SetzeJa();
                if (beantragt && p && p->m_pobjERBSNKBBW1)
                    if (ERBSNKErwerber* e = Erster<ERBSNKErwerber>(p->m_pobjERBSNKBBW1->m_objSetERBSNKErwerber))
                        e->m_P13_1_Beantragt.SetzeJa();
            },
            &Waehle);
    }
    // A valuation form of the first record of its kind under the law of `datum`.
    Formular Bewertung(const char* name, unsigned befehl, PtDate datum, int unter = -1) {
        return Bewertungsformular(
            name, befehl,
            [this, datum] {
                Alt()->m_Besteuerungszeitpunkt = datum;
                Alt()->m_Version = "4.0.80.0";
            },
            unter);
    }
    // A plot's annex, opened by its command for the first plot and the heir.
    Formular Grundstuecksanlage(const char* name, unsigned befehl) {
        return Fensterformular(
            name, befehl,
            [this] {
                Alt()->m_Besteuerungszeitpunkt = PtDate(2021, 3, 1);
                Alt()->m_Version = "4.0.80.0";
            },
            &Waehle);
    }
    // A window the command `befehl` opens under the law of `datum` and the forms of `version`
    // (the heir chosen first where it asks for him, a child).
    Formular Gesetzesformular(const char* name, unsigned befehl, PtDate datum, const char* version) {
        return Fensterformular(
            name, befehl,
            [this, datum, version] {
                Alt()->m_Besteuerungszeitpunkt = datum;
                Alt()->m_Version = version;
                Erbe()->m_VerwandVerhaeltnis = 1;
            },
            &Waehle);
    }
    Formular Erwerberformular() {
        return Fensterformular(
            "Anlage Erwerber", QuemBefehl::Erwerber,
            [this] {
                Alt()->m_Besteuerungszeitpunkt = PtDate(2017, 3, 1);
                Alt()->m_Version = "4.0.80.0";
                Erbe()->m_VerwandVerhaeltnis = 1;
            },
            &Waehle);
    }
    // The acquirer form of a declaration under limited liability, death on 01.01.2016 (the law
    // has the application of § 2 Abs. 3 ErbStG), the forms before 2016: it shows the liability the
    // application gives.
    Formular ErwerberformularBeschraenkt() {
        return Fensterformular(
            "Anlage Erwerber, beschränkt", QuemBefehl::Erwerber,
            [this] {
                Alt()->m_Besteuerungszeitpunkt = PtDate(2016, 1, 1);
                Alt()->m_Version = "3.7.91.0";
                Alt()->m_nSteuerpflicht.Setze(gespeichert::Steuerpflicht::Beschraenkt);
                Erbe()->m_VerwandVerhaeltnis = 1;
            },
            &Waehle);
    }
    // Page 1 of the acquirer's details, which the button "Allgemeine Angaben" of `fenster` opens:
    // stored with the sheet's OK, then with the form.
    Formular Angabenseite(std::string name, Formular fenster) {
        Formular f;
        f.name = name;
        f.bearbeite = [this, fenster](const Formular::Tun& tun, bool speichern) {
            const Formular::Tun seite1 = [&tun](CNFormBase& form, CNFormWidget& widget) {
                auto* d = dynamic_cast<CQuemErwerberAngabenDialog*>(&form);
                ASSERT_NE(d, nullptr);
                auto* reiter = widget.findChild<QTabWidget*>();
                ASSERT_NE(reiter, nullptr);
                auto* seite = dynamic_cast<CNFormWidget*>(reiter->widget(0));
                ASSERT_NE(seite, nullptr);
                ASSERT_NE(d->Page(0), nullptr);
                tun(*d->Page(0), *seite);
            };
            fenster.bearbeite(
                [&](CNFormBase&, CNFormWidget& widget) {
                    bool geoeffnet = false;
                    s_Modal = ImDialog(seite1, speichern, geoeffnet);
                    EXPECT_TRUE(Leertaste(widget, QuemErwerberKnoepfe::AllgemeineAngaben));
                    EXPECT_TRUE(geoeffnet) << "the details opened no sheet";
                    s_Modal = nullptr;
                },
                speichern);
        };
        return f;
    }
};

// The acquirer's application of § 2 Abs. 3 ErbStG (ERBErben::m_bBeschraenkt), a stored choice
// read only by erben::LiesAntrag, as a pair: the application made its "ja", none its "nein" (the
// table's words 1 and 16 stored by erben::SetzeAntrag, in the words of the acquirer's stand), 0
// the question open in an acquirer made now; any other word is damaged and answers nothing.
antwortzeilen::Feld<ERBErben> AntragZeile() {
    return {"ERBErben::m_bBeschraenkt",
            antwortzeilen::Lesart::Wort,
            [](ERBErben& e, int w) {
                if (w == benvar::JaNein::Ja || w == benvar::JaNein::Nein)
                    erben::SetzeAntrag(e, w == benvar::JaNein::Ja);
                else
                    kvtest::Setze(e.m_bBeschraenkt, w);
            },
            [](const ERBErben& e) { return kvtest::Wort(e.m_bBeschraenkt); },
            [](const ERBErben& e) {
                const erben::Antrag a = erben::LiesAntrag(e);
                return a == erben::Antrag::Gestellt     ? antwortzeilen::Antwort::Ja
                       : a == erben::Antrag::KeinAntrag ? antwortzeilen::Antwort::Nein
                                                        : antwortzeilen::Antwort::Offen;
            },
            [](const ERBErben&) { return antwortzeilen::Lesart::Wort; }};
}

TEST_F(AntwortTabelleTest, MainReturn) {
    Tabelle(
        KV_ANTWORTZEILEN(ERBSt1, ERBSt1_ANTWORTEN), Ziel<ERBSt1>([this] { return m_pApp->GetERBSt1(); }),
        {Mantelbogen("Mantelbogen 2017", PtDate(2017, 3, 1), "4.0.80.0"), Mantelbogen("Mantelbogen 2008", PtDate(2008, 6, 1), "3.0.0.0"),
         Knopfdialog("Allgemeine Angaben", Mantelbogen("Mantelbogen 2017", PtDate(2017, 3, 1), "4.0.80.0"),
                     FormIds::ERB_MB12_1::AllgemeineAngaben),
         Befehlsdialog("Beteiligung des Erblassers", QuemBefehl::Beteiligung)},
        {{"ERBSt1::m_bVerwandschaftsgrad",
          "asked only in the deceased's holdings dialog, which the menu command opens on the module object of the running "
          "task; the test's module objects are made apart from it, so the dialog opens empty here"}});
}

TEST_F(AntwortTabelleTest, Declaration) {
    Tabelle(
        KV_ANTWORTZEILEN(ERBStErklAlternative, ERBStErklAlternative_ANTWORTEN), Ziel<ERBStErklAlternative>([this] { return Alt(); }),
        {Mantelbogen("Mantelbogen 2017", PtDate(2017, 3, 1), "4.0.80.0"), Mantelbogen("Mantelbogen 2008", PtDate(2008, 6, 1), "3.0.0.0"),
         // Under the 2012 layout page 2 answers from the annexes' count on every store.
         Knopfdialog("Anlagen", Mantelbogen("Mantelbogen 2008", PtDate(2008, 6, 1), "3.0.0.0"), FormIds::ERB_MB12_1::Anlagen)},
        {{"ERBStErklAlternative::m_GVFamilienheim",
          "the annexes dialog opens the family-home mark only for a declaration that holds a plot none of whose "
          "annexes is a family home: worked in DeclarationWithAPlot"}});
}

// The annexes dialog's family-home mark, which it opens for a declaration with a plot that is no
// family home yet (the plot answers the real-property question "ja"); the declaration's other
// answers are worked in Declaration.
TEST_F(AntwortTabelleTest, DeclarationWithAPlot) {
    ERBStErklAlternative* alt = Alt();
    MapBase* m = nullptr;
    ASSERT_EQ(alt->m_objSetERBBBW2.CreateNewMap(m, true, false), 0);
    auto* g = static_cast<ERBSNKBBW2*>(m);
    g->m_Ort = "Berlin";
    g->m_Strasse = "Hauptstraße";
    g->m_Hausnummer = "1";
    g->m_PLZ = "10115";
    g->m_GrundstueckswertManuell = 400000;
    g->m_odERBVermoegensgegenstand.SetReference(quemcalc::NeuerGegenstand(*alt, "Berlin", 400000));
    quemcalc::VerteileAlle(*alt);
    alt->m_GVInland.SetzeJa();
    Speichere();
    std::vector<antwortzeilen::Feld<ERBStErklAlternative>> familienheim;
    for (const auto& f : KV_ANTWORTZEILEN(ERBStErklAlternative, ERBStErklAlternative_ANTWORTEN))
        if (f.name == "ERBStErklAlternative::m_GVFamilienheim") familienheim.push_back(f);
    ASSERT_EQ(familienheim.size(), 1u);
    Tabelle(familienheim, Ziel<ERBStErklAlternative>([this] { return Alt(); }),
            {Knopfdialog("Anlagen", Mantelbogen("Mantelbogen 2017", PtDate(2017, 3, 1), "4.0.80.0"), FormIds::ERB_MB12_1::Anlagen)}, {});
}

TEST_F(AntwortTabelleTest, Heir) {
    Tabelle(
        KV_ANTWORTZEILEN(ERBErben, ERBErben_ANTWORTEN), Ziel<ERBErben>([this] { return Erbe(); }),
        {Erwerberformular(), Knopfdialog("Sonstige Anträge", Erwerberformular(), QuemErwerberKnoepfe::SonstigeAntraege),
         Knopfdialog("§ 10 Abs. 2", Knopfdialog("Sonstige Anträge", Erwerberformular(), QuemErwerberKnoepfe::SonstigeAntraege),
                     FormIds::F4E09::BtnAnwendungP10Abs2),
         Knopfdialog("Nacherbschaft", Erwerberformular(), QuemErwerberKnoepfe::Nacherbschaft),
         Entlastung("Entlastung 2016", PtDate(2017, 3, 1), "4.0.80.0"), Entlastung("Entlastung 2009", PtDate(2012, 3, 1), "3.7.91.0"),
         Entlastung("Entlastung vor 2009", PtDate(2005, 3, 1), "3.0.0.0"),
         Entlastung("Entlastung vor 2009, § 19a", PtDate(2005, 3, 1), "3.0.0.0", 13),
         Knopfdialog("Freibetrag", Entlastung("Entlastung vor 2009", PtDate(2005, 3, 1), "3.0.0.0"), FormIds::anlent_1::Steuerentlastung)},
        {});
}

// The application asked on page 1 of the acquirer's details where the law has it, shown (not
// asked) on the acquirer form as the liability it gives, printed there; a new acquirer's
// question open (ANewDeclarationAnswersNothing).
TEST_F(AntwortTabelleTest, ApplicationOfTheHeir) {
    const auto zeilen =
        antwortzeilen::Tabelle(std::vector<antwortzeilen::Feld<ERBErben>>{AntragZeile()}, Ziel<ERBErben>([this] { return Erbe(); }),
                               {ErwerberformularBeschraenkt(), Angabenseite("Angaben zum Erwerber", ErwerberformularBeschraenkt())}, {});
    bool gefragt = false;
    for (const auto& z : zeilen) gefragt = gefragt || (z.formular == "Angaben zum Erwerber" && !z.nurLesen && !z.mark);
    EXPECT_TRUE(gefragt) << "the details ask the application as a pair";
    // The acquirer form printed from the file as stored: "unbeschränkt" (10147) for the
    // application made, "beschränkt" (10148) for none, no box while it is open.
    const antwortzeilen::Feld<ERBErben> feld = AntragZeile();
    const Formular form = ErwerberformularBeschraenkt();
    for (const int wort : std::vector<int>{0, benvar::JaNein::Ja, benvar::JaNein::Nein}) {
        const std::string wo = "Wort " + std::to_string(wort);
        SCOPED_TRACE(wo);
        feld.setze(*Erbe(), wort);
        Speichere();
        Wieder();
        const std::map<int, int> druck = antwortzeilen::Gedruckt(form, {10147, 10148}, wo);
        ASSERT_FALSE(druck.empty()) << "the acquirer form printed no box";
        const auto gedruckt = [&druck](int id) { return druck.count(id) ? druck.at(id) : 0; };
        EXPECT_EQ(gedruckt(10147), wort == benvar::JaNein::Ja ? 1 : 0);
        EXPECT_EQ(gedruckt(10148), wort == benvar::JaNein::Nein ? 1 : 0);
    }
}

}  // namespace

// The plot's own answers: its family home in own use asked on the family-home annex (the plot a
// family home with the heir as its acquirer); its marks for the reliefs and the comparison value
// on its valuation form "Anlage Grundstückswert", whose other answers are choice fields.
TEST_F(AntwortTabelleTest, Plot) {
    LegeGrundstueckAn(true);
    Speichere();
    Tabelle(KV_ANTWORTZEILEN(ERBSNKBBW2, ERBSNKBBW2_ANTWORTEN), Ziel<ERBSNKBBW2>([this] { return Grundstueck(); }),
            {Familienheimanlage(true), Bewertung("Grundstückswert", ERBSNKBefehl::Grundstueckswert, PtDate(2021, 3, 1))},
            {{"ERBSNKBBW2::m_Wohnzwecke", kAelteresRecht},
             {"ERBSNKBBW2::m_MehrAls2Wohnungen", kAelteresRecht},
             {"ERBSNKBBW2::m_Erbbaurecht", kAelteresRecht},
             {"ERBSNKBBW2::m_Zivilschutz", kKeinFormular},
             {"ERBSNKBBW2::m_GemeinerWert", kWahlfeld},
             {"ERBSNKBBW2::m_DrittstaatAmtshilfe", kWahlfeld}});
}

// A building of the plot and a special case of it (a part valued apart), on the sheet
// "Einlageblatt Grundstückswert": the building chosen as the sheet opens, the special case chosen
// in its choice of buildings.
TEST_F(AntwortTabelleTest, BuildingAndSpecialCase) {
    LegeGrundstueckAn(false);
    ERBSNKBBW2* g = Grundstueck();
    ASSERT_NE(g, nullptr);
    // Special cases are chosen while the plot is valued in them.
    kvtest::Setze(g->m_ArtDerBewertung, gespeichert::ArtDerBewertung::Sonderfall);
    auto* b = new ERBSNKGebaeude(m_pApp->GetProjectBase());
    b->m_Bezeichnung = "Wohnhaus";
    ASSERT_EQ(g->m_objSetERBSNKGebaeude.Append(b), 0);
    auto* sf = new ERBSNKGebaeudeSonderfall(m_pApp->GetProjectBase());
    sf->m_Gebaeudebezeichnung = "Anbau";
    ASSERT_EQ(b->m_objSetERBSNKGebaeudeSonderfall.Append(sf), 0);
    Speichere();
    auto gebaeude = [this]() -> ERBSNKGebaeude* {
        ERBSNKBBW2* p = Grundstueck();
        ERBSNKGebaeude* x = nullptr;
        if (p) p->m_objSetERBSNKGebaeude.Get(x, 0);
        if (x) p->m_objSetERBSNKGebaeude.Unget(x);
        return x;
    };
    auto sonderfall = [gebaeude]() -> ERBSNKGebaeudeSonderfall* {
        ERBSNKGebaeude* p = gebaeude();
        ERBSNKGebaeudeSonderfall* x = nullptr;
        if (p) p->m_objSetERBSNKGebaeudeSonderfall.Get(x, 0);
        if (x) p->m_objSetERBSNKGebaeudeSonderfall.Unget(x);
        return x;
    };
    Tabelle(KV_ANTWORTZEILEN(ERBSNKGebaeude, ERBSNKGebaeude_ANTWORTEN), Ziel<ERBSNKGebaeude>(gebaeude),
            {Bewertung("Einlageblatt", ERBSNKBefehl::EinlageblattGrundstueckswert, PtDate(2021, 3, 1))}, {});
    // The rows of the choice: the building, then its special case.
    Tabelle(KV_ANTWORTZEILEN(ERBSNKGebaeudeSonderfall, ERBSNKGebaeudeSonderfall_ANTWORTEN), Ziel<ERBSNKGebaeudeSonderfall>(sonderfall),
            {Bewertung("Einlageblatt, Sonderfall", ERBSNKBefehl::EinlageblattGrundstueckswert, PtDate(2021, 3, 1), 1)}, {});
}

// The business of the declaration (made in SetUp): the base amount asked on its valuation form
// "Anlage Betriebsvermögen" and on the 2016 relief annex, the favoured holding on the valuation
// form; the base value embedded in it on the valuation form's page "Basiswert".
TEST_F(AntwortTabelleTest, Business) {
    Tabelle(KV_ANTWORTZEILEN(ERBSNKBV2009, ERBSNKBV2009_ANTWORTEN), Ziel<ERBSNKBV2009>([this] { return Betrieb(); }),
            {Bewertung("Betriebsvermögen", ERBSNKBefehl::Betriebsvermoegen, PtDate(2017, 3, 1)),
             Entlastung("Entlastung 2016", PtDate(2017, 3, 1), "4.0.80.0")},
            {});
    Tabelle(KV_ANTWORTZEILEN(ERBSNKBasiswert, ERBSNKBasiswert_ANTWORTEN), Ziel<ERBSNKBasiswert>([this]() -> ERBSNKBasiswert* {
                ERBSNKBV2009* b = Betrieb();
                return b ? &b->m_objERBSNKBasiswert : nullptr;
            }),
            {Bewertung("Betriebsvermögen", ERBSNKBefehl::Betriebsvermoegen, PtDate(2017, 3, 1))}, {});
}

// Unlisted shares valued on "Anlage Anteilsbewertung": the influence on the management and the
// holding company.
TEST_F(AntwortTabelleTest, Shares) {
    MapBase* m = nullptr;
    ASSERT_EQ(Alt()->m_objSetERBSt18.CreateNewMap(m, true, false), 0);
    static_cast<ERBSNKSt18*>(m)->m_Firmenname = "Muster GmbH";
    Speichere();
    auto anteil = [this]() -> ERBSNKSt18* {
        ERBSNKSt18* k = nullptr;
        Alt()->m_objSetERBSt18.Get(k, 0);
        if (k) Alt()->m_objSetERBSt18.Unget(k);
        return k;
    };
    Tabelle(KV_ANTWORTZEILEN(ERBSNKSt18, ERBSNKSt18_ANTWORTEN), Ziel<ERBSNKSt18>(anteil),
            {Bewertung("Anteilsbewertung", ERBSNKBefehl::Anteilsbewertung, PtDate(2017, 3, 1))}, {});
}

// The valuation records: each field with the reason no form of the table shows it. A field declared later
// fails until it is worked through its form or named.
TEST_F(AntwortTabelleTest, RecordsOfTheValuationForms) {
    Tabelle(KV_ANTWORTZEILEN(ERBSNKBBW20, ERBSNKBBW20_ANTWORTEN), antwortzeilen::Ziel<ERBSNKBBW20>{}, {},
            {{"ERBSNKBBW20::m_Verpachtet", kWahlfeld},
             {"ERBSNKBBW20::m_Einzelertragswert", kWahlfeld},
             {"ERBSNKBBW20::m_Hopfen", kWahlfeld},
             {"ERBSNKBBW20::m_Spargel", kWahlfeld},
             {"ERBSNKBBW20::m_Weinbau", kWahlfeld},
             {"ERBSNKBBW20::m_Gaertnerei", kWahlfeld},
             {"ERBSNKBBW20::m_ViehloserBetrieb", kWahlfeld},
             {"ERBSNKBBW20::m_GemeinTierhaltung", kWahlfeld},
             {"ERBSNKBBW20::m_GewerbTierhaltung", kWahlfeld},
             {"ERBSNKBBW20::m_GebaeudeAndereZwecke", kKeinFormular}});
    Tabelle(KV_ANTWORTZEILEN(ERBSNKBBW20b, ERBSNKBBW20b_ANTWORTEN), antwortzeilen::Ziel<ERBSNKBBW20b>{}, {},
            {{"ERBSNKBBW20b::m_RaeumlicheVerbindung", kWahlfeld},
             {"ERBSNKBBW20b::m_BaulicheVerbindung", kWahlfeld},
             {"ERBSNKBBW20b::m_Wohnzwecke", kWahlfeld},
             {"ERBSNKBBW20b::m_MehrAls2Wohnungen", kWahlfeld},
             {"ERBSNKBBW20b::m_Zivilschutz", kKeinFormular},
             {"ERBSNKBBW20b::m_GemeinerWert", kKeinFormular},
             {"ERBSNKBBW20b::m_Vermietet", kKeinFormular}});
    Tabelle(KV_ANTWORTZEILEN(ERBSNKLaFoGebaeude, ERBSNKLaFoGebaeude_ANTWORTEN), antwortzeilen::Ziel<ERBSNKLaFoGebaeude>{}, {},
            {{"ERBSNKLaFoGebaeude::m_RaeumlicheVerbindung", kWahlfeld}});
    Tabelle(KV_ANTWORTZEILEN(ERBSNKRaum, ERBSNKRaum_ANTWORTEN), antwortzeilen::Ziel<ERBSNKRaum>{}, {},
            {{"ERBSNKRaum::m_Wohnzwecke", kWahlfeld}});
    Tabelle(KV_ANTWORTZEILEN(ERBSNKErbbaurecht, ERBSNKErbbaurecht_ANTWORTEN), antwortzeilen::Ziel<ERBSNKErbbaurecht>{}, {},
            {{"ERBSNKErbbaurecht::m_Entschaedigung", kWahlfeld},
             {"ERBSNKErbbaurecht::m_Beseitigungspflicht", kWahlfeld},
             {"ERBSNKErbbaurecht::m_Immerwaehrend", kWahlfeld}});
}

// An acquirer's part of the business: the advance deduction claimed on the 2016 relief annex,
// which the relief command opens for the business and the heir.
TEST_F(AntwortTabelleTest, AcquirerOfTheBusiness) {
    auto erwerber = [this]() -> ERBSNKErwerber* {
        ERBSNKBV2009* b = nullptr;
        Alt()->m_objSetERBSNKBV2009.Get(b, 0);
        if (!b) return nullptr;
        Alt()->m_objSetERBSNKBV2009.Unget(b);
        ERBSNKErwerber* e = nullptr;
        b->m_objERBSNKBBW1.m_objSetERBSNKErwerber.Get(e, 0);
        if (e) b->m_objERBSNKBBW1.m_objSetERBSNKErwerber.Unget(e);
        return e;
    };
    Tabelle(KV_ANTWORTZEILEN(ERBSNKErwerber, ERBSNKErwerber_ANTWORTEN), Ziel<ERBSNKErwerber>(erwerber),
            {Entlastung("Entlastung 2016", PtDate(2017, 3, 1), "4.0.80.0"), Entlastung("Entlastung 2009", PtDate(2012, 3, 1), "3.7.91.0")},
            {{"ERBSNKErwerber::m_P13_1_Beantragt", kAnlageDesGrundstuecks},
             {"ERBSNKErwerber::m_P13cErbanteil", kAnlageDesGrundstuecks},
             {"ERBSNKErwerber::m_P13_1_Erbanteil", kAnlageDesGrundstuecks}});
}

// An acquirer's part of a plot marked family home: the exemption claimed on the family-home annex,
// which the exemption command opens for the plot and the heir.
TEST_F(AntwortTabelleTest, AcquirerOfThePlot) {
    ASSERT_NE(LegeGrundstueckAn(true, true), nullptr);
    Speichere();
    // The division of the estate on the plot's annexes is worked in
    // DivisionOfTheEstateOnThePlotsAnnexes, with the claim made so that the annex prints the entry.
    std::vector<antwortzeilen::Feld<ERBSNKErwerber>> felder;
    for (const auto& f : KV_ANTWORTZEILEN(ERBSNKErwerber, ERBSNKErwerber_ANTWORTEN))
        if (f.name != "ERBSNKErwerber::m_P13cErbanteil" && f.name != "ERBSNKErwerber::m_P13_1_Erbanteil") felder.push_back(f);
    Tabelle(felder, Ziel<ERBSNKErwerber>([this] { return ErwerberDesGrundstuecks(); }), {Familienheimanlage()},
            {{"ERBSNKErwerber::m_P13abVorwegabschlag", "asked on the relief annex of a business: worked in AcquirerOfTheBusiness"},
             {"ERBSNKErwerber::m_P13abErbanteil", "asked on the relief annexes of a business: worked in AcquirerOfTheBusiness"}});
}

// The division of the estate asked on the let-land annex and on the family-home annex of a plot let
// for housing and the family home, which their commands open for the plot and the heir (who
// inherits by his quota, so the question is open to him). The heir claims the exemption before the
// family-home annex opens: the annex prints an acquirer's entry only for a claim.
TEST_F(AntwortTabelleTest, DivisionOfTheEstateOnThePlotsAnnexes) {
    ASSERT_NE(LegeGrundstueckAn(true, true), nullptr);
    Speichere();
    std::vector<antwortzeilen::Feld<ERBSNKErwerber>> teilung;
    for (const auto& f : KV_ANTWORTZEILEN(ERBSNKErwerber, ERBSNKErwerber_ANTWORTEN))
        if (f.name == "ERBSNKErwerber::m_P13cErbanteil" || f.name == "ERBSNKErwerber::m_P13_1_Erbanteil") teilung.push_back(f);
    ASSERT_EQ(teilung.size(), 2u);
    Tabelle(teilung, Ziel<ERBSNKErwerber>([this] { return ErwerberDesGrundstuecks(); }),
            {Grundstuecksanlage("Vermietet", QuemBefehl::SteuerbefreiungVermietet), Familienheimanlage(true)}, {});
}

// A pension of the estate: its minimum and maximum term on the page "Bezugsdauer" of its sheet,
// which "Bearbeiten" opens from the list of pensions that the main return opens (its first row
// chosen as the list opens). A life-long pension asks for them.
TEST_F(AntwortTabelleTest, Pension) {
    auto* b = MitGegenstand<ERBSNKWkBezuege>(Alt()->m_objSetERBWkBezuege, "Rente");
    b->m_wLaufzeit.Setze(ERBSNKWkBezuege::kLebenslang);
    b->m_nAnzahlRaten = 12;
    b->m_HoeheDerRate = 100;
    Speichere();
    const Formular mantel17 = Mantelbogen("Mantelbogen 2017", PtDate(2017, 3, 1), "4.0.80.0");
    constexpr const char* kSchenkung = "asked only on the gift module's pension sheet: worked in its table";
    Tabelle(KV_ANTWORTZEILEN(ERBSNKWkBezuege, ERBSNKWkBezuege_ANTWORTEN),
            Ziel<ERBSNKWkBezuege>([this] { return Erster<ERBSNKWkBezuege>(Alt()->m_objSetERBWkBezuege); }),
            {Blattformular("Bezugsdauer", Knopfdialog("Wiederkehrende Bezüge", mantel17, FormIds::ERB_MB12_1::WkBezuege), 11200, 1)},
            {{"ERBSNKWkBezuege::m_bStundung", kSchenkung}, {"ERBSNKWkBezuege::m_bSchuldenzusammenhang2", kSchenkung}});
    // The kind of term (m_wLaufzeit), a stored choice of four radios read by wahl::Lies: worked as
    // two pairs of radios, "lebenslang" against "befristet" and "unbestimmt" against
    // "immerwährend", each also left open, saved, read again.
    using gespeichert::Laufzeit;
    antwortzeilen::Tabelle(
        std::vector<antwortzeilen::Feld<ERBSNKWkBezuege>>{
            antwortzeilen::WahlPaar<ERBSNKWkBezuege, &ERBSNKWkBezuege::m_wLaufzeit, Laufzeit::Lebenslang, Laufzeit::Befristet>(
                "ERBSNKWkBezuege::m_wLaufzeit (lebenslang/befristet)"),
            antwortzeilen::WahlPaar<ERBSNKWkBezuege, &ERBSNKWkBezuege::m_wLaufzeit, Laufzeit::Unbestimmt, Laufzeit::Immerwaehrend>(
                "ERBSNKWkBezuege::m_wLaufzeit (unbestimmt/immerwährend)")},
        Ziel<ERBSNKWkBezuege>([this] { return Erster<ERBSNKWkBezuege>(Alt()->m_objSetERBWkBezuege); }),
        {Blattformular("Bezugsdauer", Knopfdialog("Wiederkehrende Bezüge", mantel17, FormIds::ERB_MB12_1::WkBezuege), 11200, 1)}, {});
}

// A claim of the estate repaid in instalments: whether as an annuity, asked in "Weitere Angaben",
// which the first page of its sheet opens from the list of claims that the main return opens.
TEST_F(AntwortTabelleTest, ClaimInInstalments) {
    auto* k = MitGegenstand<ERBSNKKapFord>(Alt()->m_objSetERBKapFord, "Darlehen Bruder");
    k->m_Nennbetrag = 10000;
    k->m_bTilgungsart.Setze(gespeichert::Tilgungsart::InRaten);
    Speichere();
    const Formular mantel17 = Mantelbogen("Mantelbogen 2017", PtDate(2017, 3, 1), "4.0.80.0");
    Tabelle(KV_ANTWORTZEILEN(ERBSNKKapWAng, ERBSNKKapWAng_ANTWORTEN), Ziel<ERBSNKKapWAng>([this]() -> ERBSNKKapWAng* {
                ERBSNKKapFord* f = Erster<ERBSNKKapFord>(Alt()->m_objSetERBKapFord);
                return f ? &f->m_objERBSNKKapWAng : nullptr;
            }),
            {Knopfdialog("Weitere Angaben",
                         Blattformular("Kapitalforderung",
                                       Knopfdialog("Kapitalforderungen", mantel17, FormIds::ERB_MB12_1::KapitalForderung), 11200, 0),
                         11102)},
            {});
}

// The heir's pension allowance (§ 17 ErbStG): the minimum and maximum term of a pension on the
// page "Bezugsdauer" of its sheet, which "Bearbeiten" opens from the list the acquirer form opens.
TEST_F(AntwortTabelleTest, PensionOfTheAllowance) {
    MapBase* m = nullptr;
    ASSERT_EQ(Erbe()->m_objSetERBVersFb.CreateNewMap(m, true, false), 0);
    auto* v = static_cast<ERBVersFb*>(m);
    v->m_Zahlungsverpflichteter = "Versorgungswerk";
    v->m_wLaufzeit.Setze(ERBVersFb::kLebenslang);
    v->m_Jahreswert = 1200;
    v->m_nAnzahlRaten = 12;
    Speichere();
    Tabelle(KV_ANTWORTZEILEN(ERBVersFb, ERBVersFb_ANTWORTEN),
            Ziel<ERBVersFb>([this]() -> ERBVersFb* { return Erbe() ? Erster<ERBVersFb>(Erbe()->m_objSetERBVersFb) : nullptr; }),
            {Blattformular("Versorgungsbezug, Bezugsdauer",
                           Knopfdialog("Versorgungsfreibetrag", Erwerberformular(), QuemErwerberKnoepfe::VersorgungsFB), 11200, 1)},
            {});
    // Its kind of term, as the pension's above.
    using gespeichert::Laufzeit;
    antwortzeilen::Tabelle(
        std::vector<antwortzeilen::Feld<ERBVersFb>>{
            antwortzeilen::WahlPaar<ERBVersFb, &ERBVersFb::m_wLaufzeit, Laufzeit::Lebenslang, Laufzeit::Befristet>(
                "ERBVersFb::m_wLaufzeit (lebenslang/befristet)"),
            antwortzeilen::WahlPaar<ERBVersFb, &ERBVersFb::m_wLaufzeit, Laufzeit::Unbestimmt, Laufzeit::Immerwaehrend>(
                "ERBVersFb::m_wLaufzeit (unbestimmt/immerwährend)")},
        Ziel<ERBVersFb>([this]() -> ERBVersFb* { return Erbe() ? Erster<ERBVersFb>(Erbe()->m_objSetERBVersFb) : nullptr; }),
        {Blattformular("Versorgungsbezug, Bezugsdauer",
                       Knopfdialog("Versorgungsfreibetrag", Erwerberformular(), QuemErwerberKnoepfe::VersorgungsFB), 11200, 1)},
        {});
}

// The full relief chosen for foreign business and farm assets of a statement of jointly held
// assets: no form of either module asks it (the statement's records have no form); the
// statement's computation reads it and its valuation printout lists it.
TEST_F(AntwortTabelleTest, ForeignAssetsOfAJointStatement) {
    constexpr const char* kOhneFormular =
        "a record of a joint statement, which no form shows: read by its computation, listed by its printout";
    Tabelle(KV_ANTWORTZEILEN(ERBSNKAuslBV, ERBSNKAuslBV_ANTWORTEN), antwortzeilen::Ziel<ERBSNKAuslBV>{}, {},
            {{"ERBSNKAuslBV::m_P13abOptionsverschonung", kOhneFormular}});
    Tabelle(KV_ANTWORTZEILEN(ERBSNKAuslLaFo, ERBSNKAuslLaFo_ANTWORTEN), antwortzeilen::Ziel<ERBSNKAuslLaFo>{}, {},
            {{"ERBSNKAuslLaFo::m_P13abOptionsverschonung", kOhneFormular}});
}

// A legacy share's answer, asked in the acquisitions dialog's grid.
TEST_F(AntwortTabelleTest, LegacyShare) {
    Tabelle(KV_ANTWORTZEILEN(ERBAnteil, ERBAnteil_ANTWORTEN), antwortzeilen::Ziel<ERBAnteil>{}, {},
            {{"ERBAnteil::m_WertpapiereSelbst", kRasterwahl}});
}

// An earlier gift's answer, asked on its sheet, which "Bearbeiten" opens from the list of earlier
// gifts that page 1 of the main return opens (its first row chosen as the list opens).
TEST_F(AntwortTabelleTest, EarlierGift) {
    auto* g = new ERBVorschenk(m_pApp->GetProjectBase());
    g->m_Bezeichnung = "Wohnung Bonn";
    g->m_Erwerb = PtDate(2012, 3, 1);
    g->m_odERBErben.SetReference(Erbe());
    ASSERT_EQ(Alt()->m_objSetERBVorschenk.Append(g), 0);
    Speichere();
    auto geschenk = [this]() -> ERBVorschenk* {
        ERBVorschenk* v = nullptr;
        Alt()->m_objSetERBVorschenk.Get(v, 0);
        if (v) Alt()->m_objSetERBVorschenk.Unget(v);
        return v;
    };
    Tabelle(KV_ANTWORTZEILEN(ERBVorschenk, ERBVorschenk_ANTWORTEN), Ziel<ERBVorschenk>(geschenk),
            {Knopfdialog(
                "Vorschenkung",
                Knopfdialog("Schenkungen", Mantelbogen("Mantelbogen 2017", PtDate(2017, 3, 1), "4.0.80.0"), FormIds::ERB_MB12_1::Schenkung),
                FormIds::A1::Bearbeiten)},
            {});
}

// What a new declaration whose forms were all opened and saved untouched prints and computes.
namespace neue_erklaerung {

// Every form with a print of its own printed from the file: no box the user can tick prints "X"
// (a new record prints no answer). A box the form locks shows what it derives from other
// records (an asset line from its list, the annexes' count, the acquirer's role) and prints it;
// `ausser` names the other boxes that may, by id, with the reason.
inline void Gedruckt(const std::vector<Formular>& formulare, const std::map<int, const char*>& ausser) {
    for (const Formular& f : formulare) {
        if (!f.drucke) continue;
        SCOPED_TRACE(f.name + ", neu gedruckt");
        // The boxes it shows locked, read on each page of the form opened for the print.
        std::map<int, int> gezeigt;
        std::set<int> gesperrt;
        for (const auto& [id, mark] : antwortzeilen::Gedruckt(f, nullptr, f.name, &gezeigt, &gesperrt)) {
            if (!mark || gesperrt.count(id) || ausser.count(id)) continue;
            ADD_FAILURE() << f.name << ": the box " << id << " prints an answer nobody gave";
        }
    }
}

// The sheet of the desktop's computation and the calculation job's output on the same file: the
// result is provisional and names what is missing, the family home's application among it.
inline void Berechnet(ERBStErklAlternative* alt, const std::string& verzeichnis, const std::string& datei) {
    ASSERT_NE(alt, nullptr);
    std::string blatt, hinweise;
    bool vorlaeufig = false;
    {
        CQuemCalcAlternativeUmgebung umgebung(alt);
        CQuemCalcDocument doc(&umgebung);
        doc.DoCalc();
        doc.SheetTextAn(true, blatt);
        doc.HinweisTextAn(hinweise);
        vorlaeufig = doc.IstVorlaeufig();
    }
    auto eineZeile = [](const std::string& roh) {
        std::string text;
        for (char c : roh)
            if (!(std::isspace(static_cast<unsigned char>(c)) && (text.empty() || text.back() == ' ')))
                text += std::isspace(static_cast<unsigned char>(c)) ? ' ' : c;
        return text;
    };
    const std::string desktop = eineZeile(blatt + "\n" + hinweise);
    std::cout << "Neue Erklärung, Hinweise:\n" << hinweise << "\n";
    const char* const kAntrag = "Antrag auf Steuerbefreiung des Familienheims (§ 13 Abs. 1 Nr. 4b, 4c ErbStG)";
    EXPECT_TRUE(vorlaeufig) << desktop;
    EXPECT_NE(desktop.find("Fehlende Angabe"), std::string::npos) << desktop;
    EXPECT_NE(desktop.find(kAntrag), std::string::npos) << desktop;
    EXPECT_NE(desktop.find("(vorläufig)"), std::string::npos) << desktop;
#ifdef KVJOB_PROGRAM
    const std::string daten = verzeichnis + "/jobdaten", ausgabe = verzeichnis + "/neu.txt";
    std::filesystem::create_directories(daten);
    const kvtest::Programmlauf l = kvtest::Starte(KVJOB_PROGRAM, {"--ausgabe", ausgabe, "--mandant", "4711", datei}, daten, verzeichnis);
    ASSERT_EQ(l.rc, 0) << l.err;
    const std::string job = eineZeile(kvtest::LiesDatei(ausgabe));
    EXPECT_NE(job.find("Vorläufige Berechnung"), std::string::npos) << job;
    EXPECT_NE(job.find("Fehlende Angabe"), std::string::npos) << job;
    EXPECT_NE(job.find(kAntrag), std::string::npos) << job;
    EXPECT_NE(job.find("(vorläufig)"), std::string::npos) << job;
#endif
}

}  // namespace neue_erklaerung

// A new declaration whose every form and annex is opened as the program opens it and saved
// untouched answers nothing: the main return and the acquirer's form of every law period with
// their dialogs, the relief, family-home and let-land annexes of every layout (the plot marked
// family home and let by the user) and the valuation forms of the plot and the business. Read
// again from the file, every question is open, each window prints its boxes as it shows them
// and prints no answer, and the declaration computed on the desktop and by the calculation job
// is provisional with what is missing named.
TEST_F(AntwortTabelleTest, ANewDeclarationAnswersNothing) {
    ERBStErklAlternative* alt = Alt();
    MapBase* m = nullptr;
    ASSERT_EQ(alt->m_objSetERBBBW2.CreateNewMap(m, true, false), 0);
    auto* g = static_cast<ERBSNKBBW2*>(m);
    g->m_Ort = "Berlin";
    g->m_GrundstueckswertManuell = 400000;
    g->m_odERBVermoegensgegenstand.SetReference(quemcalc::NeuerGegenstand(*alt, "Berlin", 400000));
    kvtest::Setze(g->m_bGVFamilienheim, 1);  // the user's marks: the plot is the family home, let for housing too
    kvtest::Setze(g->m_bGVVermietet, 1);
    quemcalc::VerteileAlle(*alt);
    for (long pos = 0;; ++pos) {
        ERBSNKErwerber* e = nullptr;
        if (!m_pApp->EnumErwerber(pos, e) || !e) break;
        g->m_pobjERBSNKBBW1->m_objSetERBSNKErwerber.Append(e);
    }
    Speichere();
    auto grundstueck = [this]() -> ERBSNKBBW2* {
        ERBSNKBBW2* p = nullptr;
        Alt()->m_objSetERBBBW2.Get(p, 0);
        if (p) Alt()->m_objSetERBBBW2.Unget(p);
        return p;
    };
    const Formular mantel17 = Mantelbogen("Mantelbogen 2017", PtDate(2017, 3, 1), "4.0.80.0");
    const std::vector<Formular> formulare = {
        mantel17,
        Mantelbogen("Mantelbogen 2008", PtDate(2008, 6, 1), "3.0.0.0"),
        Knopfdialog("Allgemeine Angaben", mantel17, FormIds::ERB_MB12_1::AllgemeineAngaben),
        Knopfdialog("Anlagen", mantel17, FormIds::ERB_MB12_1::Anlagen),
        Erwerberformular(),
        Knopfdialog("Sonstige Anträge", Erwerberformular(), QuemErwerberKnoepfe::SonstigeAntraege),
        Knopfdialog("Nacherbschaft", Erwerberformular(), QuemErwerberKnoepfe::Nacherbschaft),
        Entlastung("Entlastung 2016", PtDate(2017, 3, 1), "4.0.80.0"),
        Entlastung("Entlastung 2009", PtDate(2012, 3, 1), "3.7.91.0"),
        Entlastung("Entlastung vor 2009", PtDate(2005, 3, 1), "3.0.0.0"),
        Knopfdialog("Freibetrag", Entlastung("Entlastung vor 2009", PtDate(2005, 3, 1), "3.0.0.0"), FormIds::anlent_1::Steuerentlastung),
        Fensterformular(
            "Familienheim", QuemBefehl::SteuerbefreiungFamilienheim,
            [this] {
                Alt()->m_Besteuerungszeitpunkt = PtDate(2021, 3, 1);
                Alt()->m_Version = "4.0.80.0";
            },
            &Waehle),
        Grundstuecksanlage("Vermietet", QuemBefehl::SteuerbefreiungVermietet),
        // The layouts of the other law periods and form versions: the 2009 law's main return,
        // acquirer form, relief, family-home and let-land annexes (versions before the 2012
        // forms), the 2012 acquirer form and let-land annex, the older law's acquirer form, and
        // the dialogs of § 10 Abs. 2 and of the older relief's § 19a part.
        Mantelbogen("Mantelbogen 2009", PtDate(2010, 6, 1), "3.0.0.0"),
        Gesetzesformular("Anlage Erwerber 2009", QuemBefehl::Erwerber, PtDate(2010, 6, 1), "3.0.0.0"),
        Gesetzesformular("Anlage Erwerber 2012", QuemBefehl::Erwerber, PtDate(2013, 6, 1), "3.7.91.0"),
        Gesetzesformular("Anlage Erwerber vor 2009", QuemBefehl::Erwerber, PtDate(2005, 3, 1), "3.0.0.0"),
        Knopfdialog("§ 10 Abs. 2", Knopfdialog("Sonstige Anträge", Erwerberformular(), QuemErwerberKnoepfe::SonstigeAntraege),
                    FormIds::F4E09::BtnAnwendungP10Abs2),
        Entlastung("Entlastung 2009, Formular 2009", PtDate(2010, 6, 1), "3.0.0.0"),
        Entlastung("Entlastung vor 2009, § 19a", PtDate(2005, 3, 1), "3.0.0.0", 13),
        Gesetzesformular("Familienheim 2009", QuemBefehl::SteuerbefreiungFamilienheim, PtDate(2010, 6, 1), "3.0.0.0"),
        Gesetzesformular("Vermietet 2009", QuemBefehl::SteuerbefreiungVermietet, PtDate(2010, 6, 1), "3.0.0.0"),
        Gesetzesformular("Vermietet 2012", QuemBefehl::SteuerbefreiungVermietet, PtDate(2013, 6, 1), "3.7.91.0"),
    };
    // The 2012 main return asks no question for land, farms and business at home: on every store
    // its answer follows the number of annexes (here none, "nein"), as the form shows it.
    constexpr const char* kNachAnlagen = "the 2012 main return stores the answer the annexes' count gives";
    antwortzeilen::OhneAntwort(KV_ANTWORTZEILEN(ERBStErklAlternative, ERBStErklAlternative_ANTWORTEN),
                               Ziel<ERBStErklAlternative>([this] { return Alt(); }), formulare,
                               {{"ERBStErklAlternative::m_LaFoInland", kNachAnlagen},
                                {"ERBStErklAlternative::m_GVInland", kNachAnlagen},
                                {"ERBStErklAlternative::m_BVInland", kNachAnlagen}});
    antwortzeilen::OhneAntwort(KV_ANTWORTZEILEN(ERBSt1, ERBSt1_ANTWORTEN), Ziel<ERBSt1>([this] { return m_pApp->GetERBSt1(); }), {}, {});
    antwortzeilen::OhneAntwort(KV_ANTWORTZEILEN(ERBErben, ERBErben_ANTWORTEN), Ziel<ERBErben>([this] { return Erbe(); }), {}, {});
    // The application of § 2 Abs. 3 ErbStG, a stored choice of the acquirer read by erben::LiesAntrag.
    EXPECT_EQ(erben::LiesAntrag(*Erbe()), erben::Antrag::Offen);
    antwortzeilen::OhneAntwort(std::vector<antwortzeilen::Feld<ERBErben>>{AntragZeile()}, Ziel<ERBErben>([this] { return Erbe(); }), {},
                               {});
    // The heir's share in the business, made by the division.
    antwortzeilen::OhneAntwort(KV_ANTWORTZEILEN(ERBAnteil, ERBAnteil_ANTWORTEN), Ziel<ERBAnteil>([this]() -> ERBAnteil* {
                                   ERBAnteil* a = nullptr;
                                   Erbe()->m_objSetERBAnteil.Get(a, 0);
                                   if (a) Erbe()->m_objSetERBAnteil.Unget(a);
                                   return a;
                               }),
                               {}, {});
    antwortzeilen::OhneAntwort(KV_ANTWORTZEILEN(ERBSNKBBW2, ERBSNKBBW2_ANTWORTEN), Ziel<ERBSNKBBW2>(grundstueck), {},
                               {{"ERBSNKBBW2::m_bGVFamilienheim", "ticked by the user to open the family-home annex"},
                                {"ERBSNKBBW2::m_bGVVermietet", "ticked by the user to open the let-land annex"}});
    // The heir's entries in the plot and in the business: the division of the estate open on
    // every annex that asks it.
    auto erwerberIn = [](ERBSNKBBW1* kopf) -> ERBSNKErwerber* {
        ERBSNKErwerber* e = nullptr;
        if (kopf) kopf->m_objSetERBSNKErwerber.Get(e, 0);
        if (e) kopf->m_objSetERBSNKErwerber.Unget(e);
        return e;
    };
    antwortzeilen::OhneAntwort(KV_ANTWORTZEILEN(ERBSNKErwerber, ERBSNKErwerber_ANTWORTEN), Ziel<ERBSNKErwerber>([&] {
                                   ERBSNKBBW2* p = grundstueck();
                                   return p ? erwerberIn(p->m_pobjERBSNKBBW1) : nullptr;
                               }),
                               {}, {});
    antwortzeilen::OhneAntwort(KV_ANTWORTZEILEN(ERBSNKErwerber, ERBSNKErwerber_ANTWORTEN), Ziel<ERBSNKErwerber>([&, this] {
                                   ERBSNKBV2009* b = nullptr;
                                   Alt()->m_objSetERBSNKBV2009.Get(b, 0);
                                   if (!b) return static_cast<ERBSNKErwerber*>(nullptr);
                                   Alt()->m_objSetERBSNKBV2009.Unget(b);
                                   return erwerberIn(&b->m_objERBSNKBBW1);
                               }),
                               {}, {});
    // The valuation forms of the plot and of the business, opened and stored untouched with OK.
    antwortzeilen::OhneAntwort(KV_ANTWORTZEILEN(ERBSNKBBW2, ERBSNKBBW2_ANTWORTEN), Ziel<ERBSNKBBW2>(grundstueck),
                               {Bewertung("Grundstückswert", ERBSNKBefehl::Grundstueckswert, PtDate(2021, 3, 1))},
                               {{"ERBSNKBBW2::m_bGVFamilienheim", "ticked by the user to open the family-home annex"},
                                {"ERBSNKBBW2::m_bGVVermietet", "ticked by the user to open the let-land annex"}});
    antwortzeilen::OhneAntwort(KV_ANTWORTZEILEN(ERBSNKBV2009, ERBSNKBV2009_ANTWORTEN), Ziel<ERBSNKBV2009>([this] { return Betrieb(); }),
                               {Bewertung("Betriebsvermögen", ERBSNKBefehl::Betriebsvermoegen, PtDate(2017, 3, 1))}, {});
    antwortzeilen::OhneAntwort(KV_ANTWORTZEILEN(ERBSNKBasiswert, ERBSNKBasiswert_ANTWORTEN),
                               Ziel<ERBSNKBasiswert>([this]() -> ERBSNKBasiswert* {
                                   ERBSNKBV2009* b = Betrieb();
                                   return b ? &b->m_objERBSNKBasiswert : nullptr;
                               }),
                               {}, {});
    neue_erklaerung::Gedruckt(formulare, {{FormIds::ERB_MB12_1::Tagesdatum, "which date the form prints (today's), no question"}});
    neue_erklaerung::Berechnet(Alt(), m_Dir, m_Path);
}

// Every record that declares answers has its table in this test or in the gift module's; a record
// declared later fails until it has.
TEST(AntwortTabellen, EveryRecordWithAnswersHasItsTable) {
    const std::set<std::string> tabellen = {// this test
                                            "ERBSt1", "ERBStErklAlternative", "ERBErben", "ERBSNKBBW2", "ERBSNKBBW20", "ERBSNKBBW20b",
                                            "ERBSNKRaum", "ERBSNKErbbaurecht", "ERBVorschenk", "ERBSNKErwerber", "ERBAnteil",
                                            // the gift module's
                                            "SchenkStErklAlternative", "SchenkPerson", "ERBSNKVorschenk",
                                            // this test: the valuation forms', the sheets' and the joint statements'
                                            "ERBSNKAuslBV", "ERBSNKAuslLaFo", "ERBSNKBV2009", "ERBSNKBasiswert", "ERBSNKGebaeude",
                                            "ERBSNKGebaeudeSonderfall", "ERBSNKKapWAng", "ERBSNKSt18", "ERBSNKWkBezuege", "ERBVersFb",
                                            // this test: a plot's split for a farm's dwellings
                                            "ERBSNKLaFoGebaeude"};
    const std::regex deklaration(R"(\nKV_ANTWORTEN\((\w+),)");
    std::set<std::string> gefunden;
    for (const auto& e : std::filesystem::recursive_directory_iterator(std::string(KV_SOURCE_DIR) + "/db")) {
        if (e.path().extension() != ".h") continue;
        std::ifstream in(e.path());
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (std::sregex_iterator i(text.begin(), text.end(), deklaration), ende; i != ende; ++i) gefunden.insert((*i)[1]);
    }
    EXPECT_FALSE(gefunden.empty());
    for (const std::string& satz : gefunden)
        EXPECT_TRUE(tabellen.count(satz)) << satz << " declares answers and is in no table of the answers through the forms";
    for (const std::string& satz : tabellen) EXPECT_TRUE(gefunden.count(satz)) << satz << " is in a table but declares no answers";
}
