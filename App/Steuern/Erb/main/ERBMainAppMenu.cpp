// Menu commands, their enabling, the work ids of the project tree and jobs, the tree entries and
// the job address. Forms that are not part of the program yet answer with a message.
#include <iterator>

#include "ERBAuswahlDialoge.h"
#include "ERBMainApp.h"
#include "ERBStErklAlternative.h"
#include "dolmar/Dolmar.h"
#include "morvane/CStTreeEntry.h"

namespace {
// Conditions on the current declaration alternative; a yes/no word counts as yes on bit 0.
enum class Wenn { Immer, BVInland, KapAnteil, GVInland, LaFoInland, GVOderLaFo, P13, Grundbesitz };

bool Ja(int flag) { return (flag & 1) != 0; }

bool Gilt(Wenn w, ERBStErklAlternative* a) {
    if (w == Wenn::Immer) return true;
    if (!a) return false;
    switch (w) {
    case Wenn::BVInland: return Ja(a->m_BVInland);
    case Wenn::KapAnteil: return Ja(a->m_KapAnteil);
    case Wenn::GVInland: return Ja(a->m_GVInland);
    case Wenn::LaFoInland: return Ja(a->m_LaFoInland);
    case Wenn::GVOderLaFo: return Ja(a->m_GVInland) || Ja(a->m_LaFoInland);
    case Wenn::P13: return Ja(a->m_KapAnteil) || Ja(a->m_BVInland) || Ja(a->m_LaFoInland);
    case Wenn::Grundbesitz: {
        if (Ja(a->m_GVInland) || Ja(a->m_LaFoInland)) return true;
        // Since 2007 the land value is also determined for business and share valuations.
        const PtDate& d = a->m_Besteuerungszeitpunkt;
        if (!(d.IsEmpty() || d > PtDate(2006, 12, 31))) return false;
        return Ja(a->m_KapAnteil) || Ja(a->m_BVInland) || a->m_objSetERBSNKBBW70.GetNum() > 0;
    }
    default: return true;
    }
}

struct UiRegel {
    unsigned m_nId;
    Wenn m_Wenn;
};
const UiRegel kUiRegeln[] = {
    {10201, Wenn::Immer},       {10257, Wenn::Immer},      {10441, Wenn::Immer},     {32918, Wenn::Immer},
    {44444, Wenn::Immer},       {44445, Wenn::Immer},      {44446, Wenn::Immer},     {44447, Wenn::Immer},
    {44448, Wenn::Immer},       {45451, Wenn::Immer},      {57666, Wenn::Immer},     {10259, Wenn::P13},
    {30221, Wenn::BVInland},    {30231, Wenn::BVInland},   {30241, Wenn::KapAnteil}, {30251, Wenn::Grundbesitz},
    {30253, Wenn::GVInland},    {30255, Wenn::GVInland},   {30262, Wenn::GVInland},  {30263, Wenn::GVInland},
    {30264, Wenn::GVInland},    {30256, Wenn::LaFoInland}, {30258, Wenn::LaFoInland}, {30260, Wenn::LaFoInland},
};

struct Baumeintrag {
    int m_nId;
    const char* m_Text;
    Wenn m_Wenn;
};
const Baumeintrag kBaum[] = {
    {10201, "Mantelbogen", Wenn::Immer},
    {10257, "Erwerber", Wenn::Immer},
    {10259, "§13A, §19A", Wenn::Immer},
    {30221, "Betriebsvermögen", Wenn::BVInland},
    {30231, "Anlage AUF", Wenn::BVInland},
    {30241, "Anteilsbewertung", Wenn::KapAnteil},
    {30251, "Feststellung Grundbesitzwert", Wenn::GVOderLaFo},
    {30253, "Grundstückswert", Wenn::GVInland},
    {30255, "Einlageblatt Grundstückswert", Wenn::GVInland},
    {30262, "Ausstattungsbogen", Wenn::GVInland},
    {30262, "Ausstattungsbogen Nichtwohnen", Wenn::GVInland},
    {30262, "Ausstattungsbogen Sonstige", Wenn::GVInland},
    {30256, "Land- und forstw. Grundbesitzwert", Wenn::LaFoInland},
    {30258, "Land- und forstw. Grundbesitzwert - Sondernutzungen", Wenn::LaFoInland},
    {30260, "Einlageblatt Land- und forstw. Grundbesitzwert", Wenn::LaFoInland},
    {44445, "Berechnung", Wenn::Immer},
    {44444, "Formulardruck", Wenn::Immer},
};

// Work ids that run a menu command.
struct WorkIdBefehl {
    unsigned long m_nWorkId;
    unsigned m_nBefehl;
};
const WorkIdBefehl kWorkIds[] = {
    {1000, 10201}, {1001, 10201}, {1002, 10257}, {1003, 10259}, {1004, 30221}, {1005, 30231}, {1006, 30241},
    {1007, 30251}, {1008, 30253}, {1009, 30255}, {1010, 30256}, {1011, 30258}, {1012, 30260}, {1013, 45451},
    {1014, 44448}, {1015, 10445}, {1016, 44445}, {1017, 44445}, {1018, 10053}, {1019, 10054}, {1020, 44447},
    {1021, 44447}, {1022, 44446}, {1023, 44444}, {1024, 44444}, {1025, 45454}, {1026, 32916}, {1027, 32916},
    {1028, 32932}, {1029, 32933}, {1046, 30262}, {1051, 30263}, {1052, 30264},
};
}  // namespace

TMenuResource ERBMainApp::GetMenuResource(int id) {
    if (id != 2) return {};
    return {
        {"&Erfassung", 10201, "&Mantelbogen\tStrg+M", ""},
        {"&Erfassung", 10257, "Anlage &Erwerber\tStrg+E", "Ctrl+E"},
        {"&Erfassung", 10259, "Anlage S&teuerentlastungen\tStrg+T", "Ctrl+T"},
        {"&Erfassung", 30221, "Anlage Betriebs&vermögen\tStrg+V", "Ctrl+V"},
        {"&Erfassung", 30231, "Anlage A&UF zu BV\tStrg+U", "Ctrl+U"},
        {"&Erfassung", 30241, "Anlage &Anteilsbewertung\tStrg+A", "Ctrl+A"},
        {"&Erfassung", 30251, "&Feststellung des Grundbesitzwerts\tStrg+F", "Ctrl+F"},
        {"&Erfassung", 30253, "Anlage &Grundstückswert\tStrg+G", "Ctrl+G"},
        {"&Erfassung", 30255, "Einlageblatt G&rundstückswert\tStrg+R", "Ctrl+R"},
        {"&Erfassung", 30256, "Anlage &land- und forstw. Grundbesitzwert\tStrg+W", "Ctrl+W"},
        {"&Erfassung", 30258, "Anlage land- und &forstw. Grundbesitzwert - Sondernutzungen\tStrg+X", "Ctrl+X"},
        {"&Erfassung", 30260, "Einlageblatt land- und forstw. Grundbesitz&wert\tStrg+Z", "Ctrl+Z"},
        {"&Erfassung", 45451, "A&lternativen", ""},
        {"A&uswertung", 10445, "&Steuerpflicht", ""},
        {"A&uswertung", 44445, "&Berechnung\tStrg+B", "Ctrl+B"},
        {"A&uswertung", 44447, "&Erläuterungen (Winword)", ""},
        {"A&uswertung", 44446, "Erläuterungen (Excel)", ""},
        {"A&uswertung", 10053, "&Erstellen Abrechnungspositionen", ""},
        {"A&uswertung", 10054, "&Gebührenvorschlag", ""},
        {"&Druck", 44444, "&Formulare\tStrg+D", "Ctrl+D"},
        {"&Druck", 45454, "&Anlageblätter...", ""},
        {"&Optionen", 32916, "Kanzleiangaben (&Mandant)", ""},
        {"&Optionen", 32933, "&Xelor-Anbindung", ""},
        {"&Hilfe", 57666, "&Inhalt", ""},
    };
}

int ERBMainApp::NotAvailable() {
    AfxMessageBox(kNochNichtVerfuegbar, MB_OK | MB_ICONINFORMATION);
    return 0;
}

std::string ERBMainApp::GetHilfeDatei() {
    if (m_pAlternative && !m_pAlternative->m_Besteuerungszeitpunkt.IsEmpty() &&
        m_pAlternative->m_Besteuerungszeitpunkt.GetYear() < 2009)
        return "ERB.HLP";
    return "ERB2012.HLP";
}

int ERBMainApp::HandleMainMenu(Mandant* mandant, CNMDIFrameWnd* frame, unsigned id) {
    CResourceScope resources(GetModulInstance());
    switch (id) {
    case 40945:
        if (GetHost()) GetHost()->StartLMView(GetDatabase());
        break;
    case 44444:
        DoProjektSpeichern(true);
        StarteGlobalJobMenu(44444, 0);
        break;
    case 10053:
    case 10054:
    case 45454:
        StarteGlobalJobMenu(id, 0);
        break;
    case 44448:
        CloseAllDocuments();
        CopyBasisToERBMandant();
        break;
    case 10445: {
        BereiteDialogeVor();
        CQuemAuswahlSteuerpflichtDlg dlg(GetActiveWindow());
        dlg.DoModal();
        break;
    }
    case 32933: {
        BereiteDialogeVor();
        CQuemXelorAnbindungDialog dlg(GetActiveWindow());
        dlg.DoModal();
        break;
    }
    case 45451:
        StarteWechselDialog(frame);
        break;
    // Forms, office-data dialogs, the calculation, explanations and help that join the module later.
    case 10201: case 10257: case 10259: case 32916: case 32932: case 32918:
    case 44445: case 44446: case 44447: case 57666: case 57670:
        NotAvailable();
        break;
    default:
        return ERBSNKApp::HandleMainMenu(mandant, frame, id);
    }
    return 0;
}

int ERBMainApp::HandleMainMenuUI(Mandant*, CNMDIFrameWnd*, unsigned id, CCmdUI* ui) {
    for (const UiRegel& r : kUiRegeln) {
        if (r.m_nId != id) continue;
        if (ui) ui->Enable(Gilt(r.m_Wenn, m_pAlternative) ? 1 : 0);
        return 0;
    }
    return 1;
}

int ERBMainApp::HandleWorkId(Mandant* mandant, CNMDIFrameWnd* frame, unsigned long workId, PtStringCSet& params) {
    if (workId < 1000 || workId > 1054) return ERBSNKApp::HandleWorkId(mandant, frame, workId, params);
    for (const WorkIdBefehl& w : kWorkIds)
        if (w.m_nWorkId == workId) return HandleMainMenu(mandant, frame, w.m_nBefehl);
    switch (workId) {
    case 1030:
        StarteGlobalJobMenu(1030, 0);
        return 0;
    case 1031:
        StarteGlobalJobMenu(1031, 0);
        return 0;
    case 1032:
        // The calculation for the job chain, under the 2009 law whatever the taxation date.
        if (m_pAlternative) m_pAlternative->m_bBerechnungRecht2009 = 1;
        NotAvailable();
        if (m_pAlternative) m_pAlternative->m_bBerechnungRecht2009 = 0;
        return ERBSNKApp::HandleWorkId(mandant, frame, workId, params);
    case 1036: case 1037: case 1038: case 1054:  // relief and exemption annexes
    case 1040: case 1041: case 1042: case 1043: case 1044: case 1045: case 1048:  // instructions
        return NotAvailable();
    case 1053: {  // legal status
        CResourceScope resources(GetModulInstance());
        BereiteDialogeVor();
        CQuemRechtsstandDlg dlg(GetActiveWindow());
        dlg.DoModal();
        return 0;
    }
    default:
        return ERBSNKApp::HandleWorkId(mandant, frame, workId, params);
    }
}

CStTreeEntry* ERBMainApp::GetTreeEntrys() {
    std::vector<const Baumeintrag*> gewaehlt;
    for (const Baumeintrag& e : kBaum)
        if (Gilt(e.m_Wenn, m_pAlternative)) gewaehlt.push_back(&e);
    // The host reads the array until the next call; the previous one is freed here.
    FreeTreeEntries();
    m_pTreeEntries = new CStTreeEntry[gewaehlt.size() + 1];
    for (size_t i = 0; i < gewaehlt.size(); ++i) {
        CStTreeEntry entry(gewaehlt[i]->m_nId, gewaehlt[i]->m_Text, 0);
        m_pTreeEntries[i].SetEntry(entry.GetEntryId(), entry.GetEntryText(), entry.GetEntryParam());
    }
    CStTreeEntry leer;
    m_pTreeEntries[gewaehlt.size()].SetEntry(leer.GetEntryId(), leer.GetEntryText(), leer.GetEntryParam());
    return m_pTreeEntries;
}
