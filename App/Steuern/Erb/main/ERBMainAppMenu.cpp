// The module's command table (the frame builds menu, tool bar, enabling, project tree and the
// work-id dispatch from it) and the handlers of the module's own commands. Forms that are not
// part of the program yet answer with the frame's one "not available" message and result.
#include <iterator>
#include <string>

#include "Bewertungsformen.h"
#include "ERBAuswahlDialoge.h"
#include "ERBMainApp.h"
#include "ERBStErklAlternative.h"
#include "GemeinsameBefehle.h"
#include "HalvexBefehlIds.h"
#include "QuemAnlagenDialoge.h"
#include "QuemBefehlIds.h"
#include "QuemFormBasis.h"
#include "dolmar/Dolmar.h"
#include "law/Rechtsperiode.h"

namespace {
using App = ERBMainApp;
using A = ERBStErklAlternative;

// Conditions on the current declaration alternative: the return's answer is "ja" (an unanswered
// question is none); without an alternative record every condition fails.
template <auto Frage>
bool MenuJa(App& app) {
    A* a = app.m_pAlternative;
    return a && antwort::Ja<Frage>(*a);
}
bool Immer(App&) { return true; }
bool MitAlternative(App& a) { return a.m_pAlternative != nullptr; }
bool BV(App& a) { return MenuJa<&A::m_BVInland>(a); }
bool Kap(App& a) { return MenuJa<&A::m_KapAnteil>(a); }
bool GV(App& a) { return MenuJa<&A::m_GVInland>(a); }
bool LaFo(App& a) { return MenuJa<&A::m_LaFoInland>(a); }
bool P13(App& a) { return Kap(a) || BV(a) || LaFo(a); }
bool GVAbRecht2009(App& a) { return GV(a) && quem::Recht2009(a.m_pAlternative); }
bool Wahlrecht2009(App& a) { return quem::OhneWahlrecht2009(a.m_pAlternative).empty(); }

// Why a greyed entry cannot run now (the host shows it as tool tip and in the status line).
constexpr const char* kOhneErklaerung =
    "Erst verfügbar, wenn eine Erklärung geöffnet ist: wählen Sie im Mandantenbaum das Erbschaftsteuer-Projekt des Mandanten.";
std::string GrauOhneErklaerung(App&) { return kOhneErklaerung; }
std::string OhneBeguenstigtes(App& a) {
    if (!a.m_pAlternative) return kOhneErklaerung;
    return "Erst verfügbar, wenn im Mantelbogen unter „Anlagen ...“ Betriebsvermögen, Anteile an Kapitalgesellschaften oder land- "
           "und forstwirtschaftliches Vermögen angekreuzt oder ein solcher Gegenstand erfasst ist.";
}
std::string OhneBefreiung(App& a) {
    if (!a.m_pAlternative) return kOhneErklaerung;
    if (!quem::Recht2009(a.m_pAlternative))
        return "Nur für Erbfälle ab 01.01.2009: die Steuerbefreiung gibt es erst seit der Erbschaftsteuerreform 2009.";
    return "Erst verfügbar, wenn ein Grundstück erfasst ist (Erfassung › Anlage Grundstückswert) oder im Mantelbogen unter „Anlagen "
           "...“ Grundvermögen angekreuzt ist.";
}
std::string OhneWahlrecht2009(App& a) { return quem::OhneWahlrecht2009(a.m_pAlternative); }
std::string OhneMantelbogen(App&) { return "Nur im geöffneten Mantelbogen (Erfassung › Mantelbogen)."; }

// The valuation forms open whenever a declaration is: the first plot, farm or business is made
// in its form (which answers the main return's question with "ja"), so no count or answer has to
// be typed first. The project tree shows a kind's forms once it is answered or has records.
bool Hat(App& app, int (*anzahl)(A&)) { return app.m_pAlternative && anzahl(*app.m_pAlternative) > 0; }
bool BaumBV(App& a) {
    return BV(a) || Hat(a, [](A& alt) { return alt.m_objSetERBSt12.GetNum() + alt.m_objSetERBSNKBV2009.GetNum(); });
}
bool BaumKap(App& a) {
    return Kap(a) || Hat(a, [](A& alt) { return alt.m_objSetERBSt18.GetNum(); });
}
bool BaumGV(App& a) {
    return GV(a) || Hat(a, [](A& alt) { return alt.m_objSetERBBBW2.GetNum(); });
}
bool BaumLaFo(App& a) {
    return LaFo(a) || Hat(a, [](A& alt) { return alt.m_objSetERBBBW20.GetNum() + alt.m_objSetERBSNKBBW202009.GetNum(); });
}
bool BaumGVOderLaFo(App& a) { return BaumGV(a) || BaumLaFo(a); }

using namespace befehlsmenue;
bool MantelbogenOffen(App& a) { return a.IstMantelbogenOffen(); }
using Gemeinsame = TGemeinsameBefehle<App>;
template <auto Methode>
constexpr TBefehlsFn<App> Mit = Gemeinsame::Mit<Methode>;
template <class Dialog>
constexpr TBefehlsFn<App> Zeige = Gemeinsame::Zeige<Dialog>;
// The project tree shows whatever the declaration holds.
constexpr Gemeinsame Beide(Immer);
constexpr TBefehlsFn<App> Anleitung = Mit<&App::BefehlAnleitung>;
// A row of both modules with the reason its entry is greyed.
TBefehl<App> Grau(TBefehl<App> b, std::string (*warum)(App&)) {
    b.m_Warum = warum;
    return b;
}

// The module's commands, in the order of the project tree and, within each popup, of the menu.
// The valuation forms (no handler) go to the shared layer.
const TBefehl<App> kBefehle[] = {
    Beide(Gemeinsam::Mantelbogen, QuemBefehl::Mantelbogen, Immer, {1000, 1001}),
    // The pages of the open main return: commands of its own menu, not of the module menu.
    {QuemBefehl::Seite1, nullptr, "Seite &1", "", MantelbogenOffen, {}, {}, false, Mit<&App::BefehlSeite>, OhneMantelbogen},
    {QuemBefehl::Seite2, nullptr, "Seite &2", "", MantelbogenOffen, {}, {}, false, Mit<&App::BefehlSeite>, OhneMantelbogen},
    {QuemBefehl::Seite3, nullptr, "Seite &3", "", MantelbogenOffen, {}, {}, false, Mit<&App::BefehlSeite>, OhneMantelbogen},
    {QuemBefehl::Seite4, nullptr, "Seite &4", "", MantelbogenOffen, {}, {}, false, Mit<&App::BefehlSeite>, OhneMantelbogen},
    {QuemBefehl::Erwerber,
     kErfassung,
     "Anlage &Erwerber\tStrg+E",
     "Ctrl+E",
     Immer,
     {{"Erwerber", Immer}},
     {1002},
     true,
     Mit<&App::BefehlErwerber>},
    Grau(Beide(Gemeinsam::Steuerentlastungen, QuemBefehl::Steuerentlastungen, P13, {1003, 1036}, "§§ 13a, 19a ErbStG"), OhneBeguenstigtes),
    // The exemptions of a plot exist since 2009: let residential property and the family home.
    {QuemBefehl::SteuerbefreiungVermietet,
     kErfassung,
     "Anlage Steuer&befreiung vermietete Wohngrundstücke",
     "",
     GVAbRecht2009,
     {},
     {1037, 1054},
     false,
     Mit<&App::BefehlSteuerbefreiungVermietet>,
     OhneBefreiung},
    {QuemBefehl::SteuerbefreiungFamilienheim,
     kErfassung,
     "Anlage Steuerbefreiung Familien&heim",
     "",
     GVAbRecht2009,
     {},
     {1038},
     false,
     Mit<&App::BefehlSteuerbefreiungFamilienheim>,
     OhneBefreiung},
    Bewertungszeile<App>(ERBSNKBefehl::Betriebsvermoegen, MitAlternative, GrauOhneErklaerung, BaumBV, 1004),
    Bewertungszeile<App>(ERBSNKBefehl::AUF, MitAlternative, GrauOhneErklaerung, BaumBV, 1005),
    Bewertungszeile<App>(ERBSNKBefehl::Anteilsbewertung, MitAlternative, GrauOhneErklaerung, BaumKap, 1006),
    Bewertungszeile<App>(ERBSNKBefehl::Grundbesitzwert, MitAlternative, GrauOhneErklaerung, BaumGVOderLaFo, 1007),
    Bewertungszeile<App>(ERBSNKBefehl::Grundstueckswert, MitAlternative, GrauOhneErklaerung, BaumGV, 1008),
    Bewertungszeile<App>(ERBSNKBefehl::EinlageblattGrundstueckswert, MitAlternative, GrauOhneErklaerung, BaumGV, 1009),
    // Each of the three feature sheets opens its own form, from the menu and the tree alike.
    Bewertungszeile<App>(ERBSNKBefehl::Ausstattungsbogen, MitAlternative, GrauOhneErklaerung, BaumGV, 1046, false),
    Bewertungszeile<App>(ERBSNKBefehl::AusstattungsbogenNichtwohnen, MitAlternative, GrauOhneErklaerung, BaumGV, 1051, false),
    Bewertungszeile<App>(ERBSNKBefehl::AusstattungsbogenSonstige, MitAlternative, GrauOhneErklaerung, BaumGV, 1052, false),
    Bewertungszeile<App>(ERBSNKBefehl::LaFoGrundbesitzwert, MitAlternative, GrauOhneErklaerung, BaumLaFo, 1010),
    Bewertungszeile<App>(ERBSNKBefehl::LaFoSondernutzungen, MitAlternative, GrauOhneErklaerung, BaumLaFo, 1011),
    Bewertungszeile<App>(ERBSNKBefehl::EinlageblattLaFo, MitAlternative, GrauOhneErklaerung, BaumLaFo, 1012),
    Beide(Gemeinsam::Alternativen, QuemBefehl::Alternativen, Immer, {1013}),
    {QuemBefehl::Rechtsstand,
     kErfassung,
     "Rechts&stand ab 1.7.2016...",
     "",
     MitAlternative,
     {},
     {1053},
     false,
     Zeige<CQuemRechtsstandDlg>,
     GrauOhneErklaerung},
    {QuemBefehl::Beteiligung,
     kErfassung,
     "Beteili&gung des Erblassers...",
     "",
     MitAlternative,
     {},
     {},
     false,
     Zeige<CQuemBetErblasserDialog>,
     GrauOhneErklaerung},
    {QuemBefehl::Steuerpflicht, kAuswertung, "&Steuerpflicht", "", nullptr, {}, {1015}, false, Zeige<CQuemAuswahlSteuerpflichtDlg>},
    Beide(Gemeinsam::Berechnung, QuemBefehl::Berechnung, Immer, {1016, 1017}),
    Beide(Gemeinsam::ErlaeuterungenWord, QuemBefehl::ErlaeuterungenWord, Immer, {1020, 1021}),
    Beide(Gemeinsam::ErlaeuterungenExcel, QuemBefehl::ErlaeuterungenExcel, Immer, {1022}),
    Beide(Gemeinsam::Abrechnungspositionen, QuemBefehl::Abrechnungspositionen, nullptr, {1018}),
    Beide(Gemeinsam::Gebuehrenvorschlag, QuemBefehl::Gebuehrenvorschlag, nullptr, {1019}),
    // The calculation job: PDF, word-processor document or e-mail, by the file chosen.
    Grau(Beide(Gemeinsam::BerechnungAusgeben, QuemBefehl::BerechnungAusgeben, MitAlternative, {}), GrauOhneErklaerung),
    // A death of 2007 or 2008 computed under the 2009 law with the older allowances, for that one
    // run (Art. 3 ErbStRG); greyed with the reason for every other date.
    {QuemBefehl::BerechnungRecht2009,
     kAuswertung,
     "Berechnung nach dem &Recht ab 2009",
     "",
     Wahlrecht2009,
     {},
     {1032},
     false,
     Mit<&App::BefehlBerechnungRecht2009>,
     OhneWahlrecht2009},
    {QuemBefehl::Jobkette, kAuswertung, "&Jobkette...", "", nullptr, {}, {1030}, false, Mit<&App::BefehlJobkette>},
    Beide(Gemeinsam::Formulardruck, QuemBefehl::Formulardruck, Immer, {1023, 1024}),
    Beide(Gemeinsam::Anlageblaetter, QuemBefehl::Anlageblaetter, nullptr, {1025}),
    Beide(Gemeinsam::KanzleiMandant, QuemBefehl::KanzleiMandant, nullptr, {1026, 1027}),
    Beide(Gemeinsam::KanzleiProjekt, QuemBefehl::KanzleiProjekt, nullptr, {1028}),
    {QuemBefehl::Anbindung, kOptionen, "&Xelor-Anbindung", "", nullptr, {}, {1029}, false, Zeige<CQuemXelorAnbindungDialog>},
    Beide(Gemeinsam::HilfeInhalt, QuemBefehl::HilfeInhalt, Immer, {}),
    Beide(Gemeinsam::Hilfe, QuemBefehl::Hilfe, nullptr, {}),
    Beide(Gemeinsam::Hilfesuche, QuemBefehl::Hilfesuche, Immer, {}),
    {QuemBefehl::Stammdaten, nullptr, nullptr, "", Immer, {}, {}, false, nullptr},
    {QuemBefehl::StammdatenUebernehmen, nullptr, nullptr, "", Immer, {}, {1014}, false, Mit<&App::BefehlStammdatenUebernehmen>},
    Beide(Gemeinsam::Listenansicht, QuemBefehl::Listenansicht, nullptr, {}),
    // The PDF instructions (QuemAnleitungen.cpp), each by its menu entry and its work id.
    {QuemBefehl::AnleitungErklaerung, kHilfe, "Anleitung zur Erbschaftsteuer&erklärung", "", nullptr, {}, {1040}, false, Anleitung},
    {QuemBefehl::AnleitungEntlastung, kHilfe, "Anleitung zur Anlage S&teuerentlastung", "", nullptr, {}, {1041}, false, Anleitung},
    {QuemBefehl::AnleitungGrundbesitz,
     kHilfe,
     "Anleitung zur Feststellung des &Grundbesitzwerts",
     "",
     nullptr,
     {},
     {1042},
     false,
     Anleitung},
    {QuemBefehl::AnleitungBedarfsbewertung, kHilfe, "Anleitung zur Anlage &Bedarfsbewertung", "", nullptr, {}, {1043}, false, Anleitung},
    {QuemBefehl::AnleitungErtragswert,
     kHilfe,
     "Anleitung zum vereinfachten E&rtragswertverfahren",
     "",
     nullptr,
     {},
     {1044},
     false,
     Anleitung},
    {QuemBefehl::AnleitungSubstanzwert, kHilfe, "Anleitung zur Ermittlung des &Substanzwerts", "", nullptr, {}, {1045}, false, Anleitung},
    {QuemBefehl::AnleitungLaFo, kHilfe, "Anleitung zur Anlage &Land- und Forstwirtschaft", "", nullptr, {}, {1048}, false, Anleitung},
    // Work ids of their own: the calculation job.
    {0, nullptr, nullptr, "", nullptr, {}, {1031}, false, Mit<&App::BefehlAuftrag>},
};
}  // namespace

const TBefehlstabelle<ERBMainApp>& ERBMainApp::Befehle() {
    static const TBefehlstabelle<ERBMainApp> tabelle(kBefehle);
    return tabelle;
}

int ERBMainApp::BefehlStammdatenUebernehmen(const TBefehlsAufruf&) {
    CloseAllDocuments();
    CopyBasisToERBMandant();
    return kBefehlAusgefuehrt;
}

int ERBMainApp::BefehlAlternativen(const TBefehlsAufruf& a) {
    StarteWechselDialog(a.m_pFrame);
    return kBefehlAusgefuehrt;
}

// The calculation of a death of 2007 or 2008 under the 2009 law (menu entry or work id 1032);
// the work id then also reaches the shared layer. What the run did is its own result: the
// shared layer has nothing to add for this id.
int ERBMainApp::BefehlBerechnungRecht2009(const TBefehlsAufruf& a) {
    if (!m_pAlternative) {
        AfxMessageBox("Die Berechnung kann nicht gestartet werden: es ist keine Erklärung geöffnet.", MB_OK | MB_ICONINFORMATION);
        return kBefehlFehlgeschlagen;
    }
    // The project tree's row reaches here whatever the date: outside 2007 and 2008 the run
    // would call the sheet of the ordinary law one under the 2009 law with the old allowances.
    if (const std::string warum = quem::OhneWahlrecht2009(m_pAlternative); !warum.empty()) {
        AfxMessageBox("Die Berechnung nach dem Recht ab 2009 wird nicht gestartet. " + warum, MB_OK | MB_ICONINFORMATION);
        return kBefehlFehlgeschlagen;
    }
    m_pAlternative->m_bBerechnungRecht2009 = 1;
    const int rc = StarteBerechnung();
    if (m_pAlternative) m_pAlternative->m_bBerechnungRecht2009 = 0;
    if (rc == kNichtGespeichert) return kBefehlFehlgeschlagen;
    PtStringCSet leer;
    ERBSNKApp::HandleWorkId(a.m_pMandant, a.m_pFrame, 1032, a.m_pParams ? *a.m_pParams : leer);
    return kBefehlAusgefuehrt;
}

int ERBMainApp::BefehlJobkette(const TBefehlsAufruf&) { return HostErgebnis(StarteGlobalJobMenu(1030, 0)); }

std::string ERBMainApp::GetHilfeDatei() {
    if (m_pAlternative && law::Vor(law::Periode::Recht2009, m_pAlternative->m_Besteuerungszeitpunkt, law::LeeresDatum::NeuesRecht))
        return "ERB.HLP";
    return "ERB2012.HLP";
}
