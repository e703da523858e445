// The module's command table (the frame builds menu, tool bar, enabling, project tree and the
// work-id dispatch from it) and the handlers of the module's own commands. Forms that are not
// part of the program yet answer with the frame's one "not available" message and result.
#include <iterator>

#include "Bewertungsformen.h"
#include "ERBAuswahlDialoge.h"
#include "ERBMainApp.h"
#include "ERBStErklAlternative.h"
#include "HalvexBefehlIds.h"
#include "QuemAnlagenDialoge.h"
#include "QuemBefehlIds.h"
#include "QuemFormBasis.h"
#include "dolmar/Dolmar.h"
#include "law/Rechtsperiode.h"

namespace {
using App = ERBMainApp;
using A = ERBStErklAlternative;

// Conditions on the current declaration alternative; a yes/no word counts as yes on bit 0, and
// without an alternative record every condition fails.
bool MenuJa(App& app, int A::*flag) {
    A* a = app.m_pAlternative;
    return a && ((a->*flag) & 1) != 0;
}
bool Immer(App&) { return true; }
bool MitAlternative(App& a) { return a.m_pAlternative != nullptr; }
bool BV(App& a) { return MenuJa(a, &A::m_BVInland); }
bool Kap(App& a) { return MenuJa(a, &A::m_KapAnteil); }
bool GV(App& a) { return MenuJa(a, &A::m_GVInland); }
bool LaFo(App& a) { return MenuJa(a, &A::m_LaFoInland); }
bool GVOderLaFo(App& a) { return GV(a) || LaFo(a); }
bool P13(App& a) { return Kap(a) || BV(a) || LaFo(a); }
bool GVAbRecht2009(App& a) { return GV(a) && quem::Recht2009(a.m_pAlternative); }
// Since 2007 the land value is also determined for business and share valuations.
bool Grundbesitz(App& app) {
    if (GVOderLaFo(app)) return true;
    A* a = app.m_pAlternative;
    if (!a) return false;
    if (law::Vor(law::Periode::Recht2007, a->m_Besteuerungszeitpunkt, law::LeeresDatum::NeuesRecht)) return false;
    return Kap(app) || BV(app) || a->m_objSetERBSNKBBW70.GetNum() > 0;
}

using namespace befehlsmenue;
bool MantelbogenOffen(App&) { return App::IstMantelbogenOffen(); }
// Handlers: a member function of the module object, or a dialog the row shows.
template <auto Methode>
constexpr TBefehlsFn<App> Mit = &TBefehlsHandler<App>::Mit<Methode>;
template <class Dialog>
constexpr TBefehlsFn<App> Zeige = &TBefehlsHandler<App>::Zeige<Dialog>;
constexpr auto NV = Mit<&App::NichtVerfuegbar>;

// The module's commands, in the order of the project tree and, within each popup, of the menu.
// Forms and explanations that are not built yet answer with NichtVerfuegbar;
// the valuation forms (no handler) go to the shared layer.
const TBefehl<App> kBefehle[] = {
    {QuemBefehl::Mantelbogen,
     kErfassung,
     "&Mantelbogen\tStrg+M",
     "Ctrl+M",
     Immer,
     {{"Mantelbogen", Immer}},
     {1000, 1001},
     true,
     Mit<&App::BefehlMantelbogen>},
    // The pages of the open main return: commands of its own menu, not of the module menu.
    {QuemBefehl::Seite1, nullptr, "Seite &1", "", MantelbogenOffen, {}, {}, false, Mit<&App::BefehlSeite>},
    {QuemBefehl::Seite2, nullptr, "Seite &2", "", MantelbogenOffen, {}, {}, false, Mit<&App::BefehlSeite>},
    {QuemBefehl::Seite3, nullptr, "Seite &3", "", MantelbogenOffen, {}, {}, false, Mit<&App::BefehlSeite>},
    {QuemBefehl::Seite4, nullptr, "Seite &4", "", MantelbogenOffen, {}, {}, false, Mit<&App::BefehlSeite>},
    {QuemBefehl::Erwerber,
     kErfassung,
     "Anlage &Erwerber\tStrg+E",
     "Ctrl+E",
     Immer,
     {{"Erwerber", Immer}},
     {1002},
     true,
     Mit<&App::BefehlErwerber>},
    {QuemBefehl::Steuerentlastungen,
     kErfassung,
     "Anlage S&teuerentlastungen\tStrg+T",
     "Ctrl+T",
     P13,
     {{"§§ 13a, 19a ErbStG", Immer}},
     {1003, 1036},
     true,
     Mit<&App::BefehlSteuerentlastungen>},
    // The exemptions of a plot exist since 2009: let residential property and the family home.
    {QuemBefehl::SteuerbefreiungVermietet,
     kErfassung,
     "Anlage Steuer&befreiung vermietete Wohngrundstücke",
     "",
     GVAbRecht2009,
     {},
     {1037, 1054},
     false,
     Mit<&App::BefehlSteuerbefreiungVermietet>},
    {QuemBefehl::SteuerbefreiungFamilienheim,
     kErfassung,
     "Anlage Steuerbefreiung Familien&heim",
     "",
     GVAbRecht2009,
     {},
     {1038},
     false,
     Mit<&App::BefehlSteuerbefreiungFamilienheim>},
    Bewertungszeile<App>(ERBSNKBefehl::Betriebsvermoegen, BV, BV, 1004),
    Bewertungszeile<App>(ERBSNKBefehl::AUF, BV, BV, 1005),
    Bewertungszeile<App>(ERBSNKBefehl::Anteilsbewertung, Kap, Kap, 1006),
    Bewertungszeile<App>(ERBSNKBefehl::Grundbesitzwert, Grundbesitz, GVOderLaFo, 1007),
    Bewertungszeile<App>(ERBSNKBefehl::Grundstueckswert, GV, GV, 1008),
    Bewertungszeile<App>(ERBSNKBefehl::EinlageblattGrundstueckswert, GV, GV, 1009),
    {ERBSNKBefehl::Ausstattungsbogen,
     nullptr,
     nullptr,
     "",
     GV,
     {{"Ausstattungsbogen", GV}, {"Ausstattungsbogen Nichtwohnen", GV}, {"Ausstattungsbogen Sonstige", GV}},
     {1046}},
    {ERBSNKBefehl::AusstattungsbogenNichtwohnen, nullptr, nullptr, "", GV, {}, {1051}},
    {ERBSNKBefehl::AusstattungsbogenSonstige, nullptr, nullptr, "", GV, {}, {1052}},
    Bewertungszeile<App>(ERBSNKBefehl::LaFoGrundbesitzwert, LaFo, LaFo, 1010),
    Bewertungszeile<App>(ERBSNKBefehl::LaFoSondernutzungen, LaFo, LaFo, 1011),
    Bewertungszeile<App>(ERBSNKBefehl::EinlageblattLaFo, LaFo, LaFo, 1012),
    {QuemBefehl::Alternativen, kErfassung, "A&lternativen", "", Immer, {}, {1013}, false, Mit<&App::BefehlAlternativen>},
    {QuemBefehl::Rechtsstand, kErfassung, "Rechts&stand ab 1.7.2016...", "", MitAlternative, {}, {1053}, false, Zeige<CQuemRechtsstandDlg>},
    {QuemBefehl::Beteiligung,
     kErfassung,
     "Beteili&gung des Erblassers...",
     "",
     MitAlternative,
     {},
     {},
     false,
     Zeige<CQuemBetErblasserDialog>},
    {QuemBefehl::Steuerpflicht, kAuswertung, "&Steuerpflicht", "", nullptr, {}, {1015}, false, Zeige<CQuemAuswahlSteuerpflichtDlg>},
    {QuemBefehl::Berechnung,
     kAuswertung,
     "&Berechnung\tStrg+B",
     "Ctrl+B",
     Immer,
     {{"Berechnung", Immer}},
     {1016, 1017},
     false,
     Mit<&App::BefehlBerechnung>},
    {QuemBefehl::ErlaeuterungenWord,
     kAuswertung,
     "&Erläuterungen (Winword)",
     "",
     Immer,
     {},
     {1020, 1021},
     false,
     Mit<&App::BefehlErlaeuterungen>},
    {QuemBefehl::ErlaeuterungenExcel, kAuswertung, "Erläuterungen (Excel)", "", Immer, {}, {1022}, false, Mit<&App::BefehlErlaeuterungen>},
    {QuemBefehl::Abrechnungspositionen,
     kAuswertung,
     "&Erstellen Abrechnungspositionen",
     "",
     nullptr,
     {},
     {1018},
     false,
     Mit<&App::BefehlAuftrag>},
    {QuemBefehl::Gebuehrenvorschlag, kAuswertung, "&Gebührenvorschlag", "", nullptr, {}, {1019}, false, Mit<&App::BefehlAuftrag>},
    // The calculation job: PDF, word-processor document or e-mail, by the file chosen.
    {QuemBefehl::BerechnungAusgeben,
     kAuswertung,
     "Berechnung a&usgeben...",
     "",
     MitAlternative,
     {},
     {},
     false,
     Mit<&App::BefehlBerechnungAusgeben>},
    {QuemBefehl::Formulardruck,
     kDruck,
     "&Formulare\tStrg+D",
     "Ctrl+D",
     Immer,
     {{"Formulardruck", Immer}},
     {1023, 1024},
     false,
     Mit<&App::BefehlFormulardruck>},
    {QuemBefehl::Anlageblaetter, kDruck, "&Anlageblätter...", "", nullptr, {}, {1025}, false, Mit<&App::BefehlAuftrag>},
    {QuemBefehl::KanzleiMandant,
     kOptionen,
     "Kanzleiangaben (&Mandant)",
     "",
     nullptr,
     {},
     {1026, 1027},
     false,
     Mit<&App::BefehlKanzleiMandant>},
    // In the main return form's menu.
    {QuemBefehl::KanzleiProjekt, nullptr, nullptr, "", nullptr, {}, {1028}, false, Mit<&App::BefehlKanzleiProjekt>},
    {QuemBefehl::Anbindung, kOptionen, "&Xelor-Anbindung", "", nullptr, {}, {1029}, false, Zeige<CQuemXelorAnbindungDialog>},
    {QuemBefehl::HilfeInhalt, kHilfe, "&Inhalt", "", Immer, {}, {}, false, Mit<&App::BefehlHilfe>},
    {QuemBefehl::Hilfe, nullptr, nullptr, "", nullptr, {}, {}, false, Mit<&App::BefehlHilfe>},
    {QuemBefehl::Hilfesuche, nullptr, nullptr, "", Immer, {}, {}, false, Mit<&App::BefehlHilfe>},
    {QuemBefehl::Stammdaten, nullptr, nullptr, "", Immer, {}, {}, false, nullptr},
    {QuemBefehl::StammdatenUebernehmen, nullptr, nullptr, "", Immer, {}, {1014}, false, Mit<&App::BefehlStammdatenUebernehmen>},
    {QuemBefehl::Listenansicht, nullptr, nullptr, "", nullptr, {}, {}, false, Mit<&App::BefehlListenansicht>},
    // Work ids of their own.
    {0, nullptr, nullptr, "", nullptr, {}, {1030, 1031}, false, Mit<&App::BefehlAuftrag>},
    {0, nullptr, nullptr, "", nullptr, {}, {1032}, false, Mit<&App::BefehlBerechnungRecht2009>},
    // The PDF instructions (QuemAnleitungen.cpp).
    {0, nullptr, nullptr, "", nullptr, {}, {1040, 1041, 1042, 1043, 1044, 1045, 1048}, false, Mit<&App::BefehlAnleitung>},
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

// The calculation for the job chain, under the 2009 law whatever the taxation date; the work
// id then also reaches the shared layer.
int ERBMainApp::BefehlBerechnungRecht2009(const TBefehlsAufruf& a) {
    if (m_pAlternative) m_pAlternative->m_bBerechnungRecht2009 = 1;
    const int rc = StarteBerechnung();
    if (m_pAlternative) m_pAlternative->m_bBerechnungRecht2009 = 0;
    if (rc == kNichtGespeichert) return kBefehlFehlgeschlagen;
    PtStringCSet leer;
    return ERBSNKApp::HandleWorkId(a.m_pMandant, a.m_pFrame, a.m_nId, a.m_pParams ? *a.m_pParams : leer);
}

std::string ERBMainApp::GetHilfeDatei() {
    if (m_pAlternative && law::Vor(law::Periode::Recht2009, m_pAlternative->m_Besteuerungszeitpunkt, law::LeeresDatum::NeuesRecht))
        return "ERB.HLP";
    return "ERB2012.HLP";
}
