// The gift module's command table (the frame builds menu, tool bar, enabling, project tree and
// the work-id dispatch from it), the handlers of the module's own commands, and the host's request
// 11000 about the client's gift. What the program does not have yet (the explanations, the office
// stamp) answers with the frame's one "not available" message and result.
#include <string>

#include "Bewertungsformen.h"
#include "GemeinsameBefehle.h"
#include "HalvexBefehlIds.h"
#include "MandantenSchenkung.h"
#include "PalvornAnleitungen.h"
#include "PalvornAuswahlDialoge.h"
#include "PalvornBefehlIds.h"
#include "PalvornJobs.h"
#include "PalvornStammdatenDialog.h"
#include "SchenkMainApp.h"
#include "SchenkStErklAlternative.h"
#include "SchenkungProjekt.h"
#include "dolmar/Dolmar.h"
#include "kavrel/CTMsgContextDataExchange.h"
#include "kavrel/SteuernHilfe.h"
#include "law/Rechtsperiode.h"
#include "morvane/TAppMessage.h"

namespace {
using App = SchenkMainApp;
using A = SchenkStErklAlternative;

// Annex choices of the gift alternative: whether the return's answer is "ja" (an unanswered
// choice is none).
template <auto Frage>
bool Ja(App& app) {
    A* a = app.GetSchenkStErklAlternative();
    return a && antwort::Ja<Frage>(*a);
}
bool Immer(App&) { return true; }
bool MitAlternative(App& a) { return a.GetSchenkStErklAlternative() != nullptr; }
bool BV(App& a) { return Ja<&A::m_AnlageBV>(a); }
bool Kap(App& a) { return Ja<&A::m_AnlageKapAnteil>(a); }
bool LaFo(App& a) { return Ja<&A::m_AnlageLaFo>(a); }
bool P13(App& a) { return BV(a) || Kap(a) || LaFo(a); }

// The valuation forms open whenever a gift is: the first plot, farm or business is made in its
// form (which marks its annex), so no annex has to be marked or counted first. The project tree
// shows a kind's forms once its annex is marked or it has records.
constexpr const char* kOhneSchenkung =
    "Erst verfügbar, wenn eine Schenkung geöffnet ist: wählen Sie im Mandantenbaum die Schenkung des Mandanten.";
// Why a greyed entry cannot run now (the host shows it as tool tip and in the status line).
std::string GrauOhneSchenkung(App&) { return kOhneSchenkung; }
std::string OhneBeguenstigtes(App& a) {
    if (!MitAlternative(a)) return kOhneSchenkung;
    return "Erst verfügbar, wenn im Mantelbogen unter „Anlagen ...“ Betriebsvermögen, Anteile an Kapitalgesellschaften oder land- "
           "und forstwirtschaftliches Vermögen angekreuzt oder ein solcher Gegenstand erfasst ist.";
}
bool Hat(App& app, int (*anzahl)(A&)) {
    A* a = app.GetSchenkStErklAlternative();
    return a && anzahl(*a) > 0;
}
bool BaumBV(App& a) {
    return Ja<&A::m_AnlageBV>(a) || Hat(a, [](A& alt) { return alt.m_objSetERBSNKSt12.GetNum() + alt.m_objSetERBSNKBV2009.GetNum(); });
}
bool BaumKap(App& a) {
    return Ja<&A::m_AnlageKapAnteil>(a) || Hat(a, [](A& alt) { return alt.m_objSetERBSNKSt18.GetNum(); });
}
bool BaumGV(App& a) {
    return Ja<&A::m_AnlageGV>(a) || Hat(a, [](A& alt) { return alt.m_objSetERBSNKBBW2.GetNum(); });
}
bool BaumLaFo(App& a) {
    return Ja<&A::m_AnlageLaFo>(a) ||
           Hat(a, [](A& alt) { return alt.m_objSetERBSNKBBW20.GetNum() + alt.m_objSetERBSNKBBW202009.GetNum(); });
}
bool BaumGVOderLaFo(App& a) { return BaumGV(a) || BaumLaFo(a); }

using namespace befehlsmenue;
using Gemeinsame = TGemeinsameBefehle<App>;
template <auto Methode>
constexpr TBefehlsFn<App> Mit = Gemeinsame::Mit<Methode>;
// The project tree shows only with a gift alternative.
constexpr Gemeinsame Beide(MitAlternative);
constexpr TBefehlsFn<App> Anleitung = Mit<&App::BefehlAnleitung>;
// A row of both modules with the reason its entry is greyed.
TBefehl<App> Grau(TBefehl<App> b, std::string (*warum)(App&)) {
    b.m_Warum = warum;
    return b;
}

// The module's commands, in the order of the project tree, then the others.
const TBefehl<App> kBefehle[] = {
    Grau(Beide(Gemeinsam::Mantelbogen, PalvornBefehl::Mantelbogen, MitAlternative, {1000, 1001}), GrauOhneSchenkung),
    Grau(Beide(Gemeinsam::Steuerentlastungen, PalvornBefehl::Steuerentlastungen, P13, {1002, 1036}, "§§ 13a, 19a ErbStG"),
         OhneBeguenstigtes),
    // The exemption annexes of a chosen plot and the counter-performances form: with a gift open
    // they are offered, and they say themselves why one cannot be opened (no plot, before 2009).
    {PalvornBefehl::SteuerbefreiungVermietet,
     kErfassung,
     "Anlage Steuer&befreiung vermietete Wohngrundstücke",
     "",
     MitAlternative,
     {},
     {1037, 1054},
     false,
     Mit<&App::BefehlSteuerbefreiungVermietet>,
     GrauOhneSchenkung},
    {PalvornBefehl::SteuerbefreiungFamilienheim,
     kErfassung,
     "Anlage Steuerbefreiung Familien&heim",
     "",
     MitAlternative,
     {},
     {1046},
     false,
     Mit<&App::BefehlSteuerbefreiungFamilienheim>,
     GrauOhneSchenkung},
    {PalvornBefehl::Gegenleistungen,
     kErfassung,
     "Gegenleistunge&n und Auflagen",
     "",
     MitAlternative,
     {},
     {1049},
     false,
     Mit<&App::BefehlGegenleistungen>,
     GrauOhneSchenkung},
    Bewertungszeile<App>(ERBSNKBefehl::Betriebsvermoegen, MitAlternative, GrauOhneSchenkung, BaumBV, 1003),
    Bewertungszeile<App>(ERBSNKBefehl::AUF, MitAlternative, GrauOhneSchenkung, BaumBV, 1004),
    Bewertungszeile<App>(ERBSNKBefehl::Anteilsbewertung, MitAlternative, GrauOhneSchenkung, BaumKap, 1005),
    Bewertungszeile<App>(ERBSNKBefehl::Grundbesitzwert, MitAlternative, GrauOhneSchenkung, BaumGVOderLaFo, 1006),
    Bewertungszeile<App>(ERBSNKBefehl::Grundstueckswert, MitAlternative, GrauOhneSchenkung, BaumGV, 1007),
    Bewertungszeile<App>(ERBSNKBefehl::EinlageblattGrundstueckswert, MitAlternative, GrauOhneSchenkung, BaumGV, 1008),
    Bewertungszeile<App>(ERBSNKBefehl::Ausstattungsbogen, MitAlternative, GrauOhneSchenkung, BaumGV, 1045, false),
    Bewertungszeile<App>(ERBSNKBefehl::AusstattungsbogenNichtwohnen, MitAlternative, GrauOhneSchenkung, BaumGV, 1051, false),
    Bewertungszeile<App>(ERBSNKBefehl::AusstattungsbogenSonstige, MitAlternative, GrauOhneSchenkung, BaumGV, 1052, false),
    // The farm forms have no keys in this module.
    Bewertungszeile<App>(ERBSNKBefehl::LaFoGrundbesitzwert, MitAlternative, GrauOhneSchenkung, BaumLaFo, 1009, false),
    Bewertungszeile<App>(ERBSNKBefehl::LaFoSondernutzungen, MitAlternative, GrauOhneSchenkung, BaumLaFo, 1010, false),
    Bewertungszeile<App>(ERBSNKBefehl::EinlageblattLaFo, MitAlternative, GrauOhneSchenkung, BaumLaFo, 1011, false),
    Grau(Beide(Gemeinsam::Berechnung, PalvornBefehl::Berechnung, MitAlternative, {1015, 1016}), GrauOhneSchenkung),
    Grau(Beide(Gemeinsam::Formulardruck, PalvornBefehl::Formulardruck, MitAlternative, {1020, 1021}), GrauOhneSchenkung),
    // Not in the tree.
    {PalvornBefehl::SchenkungAuswahl, kErfassung, "Auswahl &Schenkung", "", Immer, {}, {1028}, false, Mit<&App::BefehlSchenkungAuswahl>},
    Grau(Beide(Gemeinsam::Alternativen, PalvornBefehl::Alternativen, MitAlternative, {1012}), GrauOhneSchenkung),
    {PalvornBefehl::Steuerpflicht,
     kAuswertung,
     "Steuer&pflicht",
     "",
     MitAlternative,
     {},
     {1014},
     false,
     Mit<&App::BefehlSteuerpflicht>,
     GrauOhneSchenkung},
    Grau(Beide(Gemeinsam::ErlaeuterungenWord, PalvornBefehl::ErlaeuterungenWord, MitAlternative, {1017, 1018}), GrauOhneSchenkung),
    Grau(Beide(Gemeinsam::ErlaeuterungenExcel, PalvornBefehl::ErlaeuterungenExcel, MitAlternative, {1019}), GrauOhneSchenkung),
    Grau(Beide(Gemeinsam::Abrechnungspositionen, PalvornBefehl::Abrechnungspositionen, MitAlternative, {1026}), GrauOhneSchenkung),
    Beide(Gemeinsam::Gebuehrenvorschlag, PalvornBefehl::Gebuehrenvorschlag, nullptr, {1027}),
    // The calculation job: PDF, word-processor document or e-mail, by the file chosen.
    Grau(Beide(Gemeinsam::BerechnungAusgeben, PalvornBefehl::BerechnungAusgeben, MitAlternative, {}), GrauOhneSchenkung),
    {PalvornBefehl::Jobkette,
     kAuswertung,
     "&Jobkette...",
     "",
     MitAlternative,
     {},
     {1029},
     false,
     Mit<&App::BefehlJobkette>,
     GrauOhneSchenkung},
    Grau(Beide(Gemeinsam::Anlageblaetter, PalvornBefehl::Anlageblaetter, MitAlternative, {1022}), GrauOhneSchenkung),
    Beide(Gemeinsam::KanzleiMandant, PalvornBefehl::KanzleiMandant, nullptr, {1023, 1024}),
    Beide(Gemeinsam::KanzleiProjekt, PalvornBefehl::KanzleiProjekt, nullptr, {1025}),
    {PalvornBefehl::Stammdaten,
     kOptionen,
     "&Stammdaten...",
     "",
     MitAlternative,
     {},
     {},
     false,
     Mit<&App::BefehlStammdaten>,
     GrauOhneSchenkung},
    Grau(Beide(Gemeinsam::Hilfesuche, PalvornBefehl::Hilfesuche, MitAlternative, {}), GrauOhneSchenkung),
    Beide(Gemeinsam::Listenansicht, PalvornBefehl::Listenansicht, nullptr, {}),
    {PalvornBefehl::DokumenteSchliessen, nullptr, nullptr, "", nullptr, {}, {1013}, false, Mit<&App::BefehlDokumenteSchliessen>},
    Grau(Beide(Gemeinsam::HilfeInhalt, PalvornBefehl::HilfeInhalt, MitAlternative, {}), GrauOhneSchenkung),
    Beide(Gemeinsam::Hilfe, PalvornBefehl::Hilfe, nullptr, {}),
    // The instructions of the administration (PalvornAnleitungen.cpp), each by its menu entry and
    // its work id.
    {PalvornBefehl::AnleitungErklaerung, kHilfe, "Anleitung zur Schenkungsteuer&erklärung", "", nullptr, {}, {1039}, false, Anleitung},
    {PalvornBefehl::AnleitungEntlastung, kHilfe, "Anleitung zur Anlage S&teuerentlastungen", "", nullptr, {}, {1040}, false, Anleitung},
    {PalvornBefehl::AnleitungGrundbesitz,
     kHilfe,
     "Anleitung zur Feststellung des &Grundbesitzwerts",
     "",
     nullptr,
     {},
     {1041},
     false,
     Anleitung},
    {PalvornBefehl::AnleitungBedarfsbewertung, kHilfe, "Anleitung zur Anlage &Bedarfsbewertung", "", nullptr, {}, {1042}, false, Anleitung},
    {PalvornBefehl::AnleitungErtragswert,
     kHilfe,
     "Anleitung zum vereinfachten E&rtragswertverfahren",
     "",
     nullptr,
     {},
     {1043},
     false,
     Anleitung},
    {PalvornBefehl::AnleitungSubstanzwert,
     kHilfe,
     "Anleitung zur Ermittlung des &Substanzwerts",
     "",
     nullptr,
     {},
     {1044},
     false,
     Anleitung},
    {PalvornBefehl::AnleitungLaFo, kHilfe, "Anleitung zur Anlage &Land- und Forstwirtschaft", "", nullptr, {}, {1048}, false, Anleitung},
    // Work ids of their own.
    {0, nullptr, nullptr, "", nullptr, {}, {1030}, false, Mit<&App::BefehlAuftrag>},
    {0, nullptr, nullptr, "", nullptr, {}, {1053}, false, Mit<&App::BefehlRechtsstand>},
};
}  // namespace

const TBefehlstabelle<SchenkMainApp>& SchenkMainApp::Befehle() {
    static const TBefehlstabelle<SchenkMainApp> tabelle(kBefehle);
    return tabelle;
}

int SchenkMainApp::BefehlJobkette(const TBefehlsAufruf&) {
    // The chain starts from the open gift; without one nothing would happen, so it is said.
    if (!GetSchenkStErklAlternative()) {
        AfxMessageBox(
            "Die Jobkette kann nicht geöffnet werden: es ist keine Schenkung geöffnet. Bitte wählen Sie zuerst eine Schenkung "
            "(Erfassung, Auswahl Schenkung).",
            MB_OK | MB_ICONINFORMATION);
        return kBefehlFehlgeschlagen;
    }
    return HostErgebnis(StarteGlobalJobMenu(1029, 0));
}

int SchenkMainApp::BefehlSchenkungAuswahl(const TBefehlsAufruf&) {
    if (!m_pobjSchenkungProjekt) return kBefehlAusgefuehrt;
    return ChangeSchenkung() == 0 ? kBefehlAusgefuehrt : kBefehlFehlgeschlagen;
}

int SchenkMainApp::BefehlStammdaten(const TBefehlsAufruf&) {
    if (!GetSchenkStErklAlternative()) return kBefehlAusgefuehrt;
    BereiteDialogeVor();
    CPalvornStammdatenDialog dlg(this, GetActiveWindow());
    dlg.DoModal();
    return kBefehlAusgefuehrt;
}

int SchenkMainApp::BefehlSteuerpflicht(const TBefehlsAufruf&) {
    // The choice of a new gift, shown again for the open one: it stores what is marked.
    if (!GetSchenkStErklAlternative()) return kBefehlAusgefuehrt;
    BereiteDialogeVor();
    CPalvornAuswahlSteuerpflichtDlg dlg(this, GetActiveWindow());
    dlg.DoModal();
    return kBefehlAusgefuehrt;
}

int SchenkMainApp::BefehlRechtsstand(const TBefehlsAufruf& a) {
    BereiteDialogeVor();
    CPalvornRechtsstandDlg dlg(this);
    dlg.DoModal();
    PtStringCSet leer;
    return ERBSNKApp::HandleWorkId(a.m_pMandant, a.m_pFrame, a.m_nId, a.m_pParams ? *a.m_pParams : leer);
}

std::string SchenkMainApp::GetHilfeDateiName(SchenkStErklAlternative* a) const {
    if (a && law::Vor(law::Periode::Recht2009, a->m_SchenkungsDatum, law::LeeresDatum::NeuesRecht)) return "SchenkSt.HLP";
    return "SCHENK12.HLP";
}

int SchenkMainApp::BefehlHilfe(const TBefehlsAufruf& a) {
    // The contents of the module's help for the gift's law; the search opens them with the cursor
    // in the search field. F1 reaches here only when no window in front has a page.
    SetSteuHilfeDirectory(palvorn::HilfeOrdner());
    const unsigned befehl = a.m_nId == PalvornBefehl::Hilfesuche ? HELP_PARTIALKEY : HELP_CONTENTS;
    SteuernPDFHelp(GetActiveWindow(), GetHilfeDateiName(GetSchenkStErklAlternative()), befehl, befehl == HELP_PARTIALKEY ? "" : nullptr);
    return kBefehlAusgefuehrt;
}

std::string SchenkMainApp::GetJobIdViaMenuId(unsigned long menuId) {
    switch (menuId) {
        case 1030:
        case 44445:
        case PalvornBefehl::BerechnungAusgeben:
            return "berechnung";
        case 10053:
            return "uebergabe gegenstandswerte";
        case 10054:
            return "gebuehrenvorschlag";
        case 44444:
            return "formulardruck";
        case 45454:
            return "anlageblaetterauswahl";
        default:
            return {};
    }
}

// --- module messages ---

PtString SchenkMainApp::AndererBeteiligterName() const {
    if (!m_pProjekt || !m_pSchenkung) return PtString();
    const int nr = m_pProjekt->m_MandantenNr;
    if (nr == m_pSchenkung->m_MandantenNrSchenker) return m_pSchenkung->m_BeschenkterName;
    if (nr == m_pSchenkung->m_MandantenNrBeschenkter) return m_pSchenkung->m_SchenkerName;
    return PtString();
}

int SchenkMainApp::SetTBTextSchenkung() {
    if (!m_bToolbarSchenkung || !GetHost()) return -1;
    // The bar named after the gift takes the place of the plain gift bar and of the bar of the
    // gift shown before: the gift choice stands once in the tool bars.
    const std::string name = std::string(kToolbarSchenkung) + ":" + AndererBeteiligterName().Str();
    GetHost()->RemoveToolbar(kToolbarSchenkung);
    if (!m_TBTextSchenkung.empty() && m_TBTextSchenkung != name) GetHost()->RemoveToolbar(m_TBTextSchenkung);
    GetHost()->SetToolbar(name, {92, 94});
    m_TBTextSchenkung = name;
    return 0;
}

int SchenkMainApp::BeantworteAnfrage(TAppMessage* message) {
    if (!message) return -1;
    // Only a request of the host or another module about a client of the open client database,
    // and about the current client once one is open: the module's own broadcast is no request,
    // and an answer about the wrong client would show its gift's annexes for another.
    Mandant* mandant = message->m_pMandant;
    if (message->m_nSenderModulArt == kModulArt || !mandant || mandant->GetBase() != GetDatabase() ||
        (m_bInitialisiert && mandant != m_pobjMandant)) {
        message->m_pData = nullptr;
        return -1;
    }
    // A request only reads: it finds the client's levels as they are and never makes one, shows
    // no dialog and takes no gift's lock. A set-up that failed is tried again with the next
    // request (the cause may be gone).
    int rc = 0;
    const bool nurAnfrage = !m_bInitialisiert;
    if (nurAnfrage) rc = FindeMandantStructur(mandant);
    auto* info = static_cast<SchenkAnlagenInfo*>(message->m_pData);
    // A gift that could not be found for the answer is answered for by none.
    if (rc == 0 && message->m_nContext == 1 && info) {
        if (SchenkStErklAlternative* a = GetSchenkStErklAlternative()) {
            const bool ab2009 = law::Ab(law::Periode::Recht2009, a->m_SchenkungsDatum, law::LeeresDatum::NeuesRecht);
            const bool ab2007 = law::Ab(law::Periode::Recht2007, a->m_SchenkungsDatum, law::LeeresDatum::NeuesRecht);
            const bool form2012 = MatchVersion() >= 0 && ab2009;
            if (form2012) info->m_w[18] = 1;
            using S = SchenkStErklAlternative;
            const unsigned short bv = antwort::Ja<&S::m_AnlageBV>(*a), kap = antwort::Ja<&S::m_AnlageKapAnteil>(*a),
                                 gv = antwort::Ja<&S::m_AnlageGV>(*a), lafo = antwort::Ja<&S::m_AnlageLaFo>(*a);
            info->m_w[2] = info->m_w[3] = bv;
            info->m_w[4] = kap;
            info->m_w[5] = gv || lafo || (ab2007 && (bv || kap || a->m_objSetERBSNKBBW70.GetNum() > 0));
            if (form2012 && ab2007) info->m_w[19] = 1;
            for (int i = 6; i <= 10; ++i) info->m_w[i] = gv;
            for (int i = 11; i <= 13; ++i) info->m_w[i] = lafo;
            info->m_AlternativeName = m_pobjAlternative ? m_pobjAlternative->GetAlternativenBez() : PtString();
            info->m_SchenkungsDatum = a->m_SchenkungsDatum;
            info->m_Version = a->m_Version;
            const unsigned short bvDa = bv || a->m_objSetERBSNKBV2009.GetNum() > 0;
            for (int i = 14; i <= 16; ++i) info->m_w[i] = bvDa;
            info->m_w[20] = bvDa;
            info->m_w[17] = antwort::Ja<&S::m_AnlageFamilienheim>(*a);
            // A share above 25 % makes the relief relevant (§ 13b Abs. 1 Nr. 3 ErbStG).
            if (!info->m_w[20])
                a->m_objSetERBSNKAktie.ReadEach([&](ERBSNKAktie& aktie) {
                    if (aktie.m_Anteil > 25) info->m_w[20] = 1;
                });
        }
        if (m_pProjekt && m_pSchenkung) {
            const PtString name = AndererBeteiligterName();
            if (!name.IsEmpty()) info->m_AndererBeteiligter = name;
        }
    }
    message->m_pData = nullptr;
    // What was found for the answer is given back: the user's activation builds its own.
    if (nurAnfrage) DeInitProjekt();
    return rc;
}
