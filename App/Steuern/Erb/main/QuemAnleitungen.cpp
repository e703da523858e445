// The filling-in instructions of the inheritance tax return and its annexes (work ids of the
// project tree) and the module's help commands: our own PDF files and pages, shipped in the help
// folder beside the module library.
#include "ERBMainApp.h"
#include "ERBSNKMatchVersion.h"
#include "QuemBefehlIds.h"
#include "SteuerAnleitung.h"
#include "kavrel/SteuernHilfe.h"

namespace {
// An address inside this library, for dladdr.
void ImQuem() {}

struct QuemAnleitung {
    unsigned long workId;
    const char* datei;
};
const QuemAnleitung kQuemAnleitungen[] = {
    {1040, "Anleitung_zur_Erbschaftsteuererklaerung_Erb_10.PDF"},
    {1041, "Anleitung_zur_Anlage_Steuerentlastung_fuer_Unternehmensvermoegen_zur_Erbschaftsteuererklaerung_Erb_10a.PDF"},
    {1042, "Anleitung_zur_Feststellung_des_Grundbesitzwerts_BBW_3.PDF"},
    {1043, "Anleitung_zur_Anlage_Bedarfsbewertung_BBW_51.PDF"},
    {1044, "Anleitung_zur_Anlage_Vereinfachtes_Ertragswertverfahren_BBW_53.PDF"},
    {1045, "Anleitung_zur_Anlage_Ermittlung_Substanzwert_BBW_55.PDF"},
    {1048, "Anleitung_zur_Anlage_Land_und_Forstwirtschaft_BBW_30_10.pdf"},
};
constexpr const char* kQuemGrundstueck2016 = "BBW_3_16_Anleitung_Anlage_Grundstueck.pdf";
}  // namespace

std::string ERBMainApp::AnleitungDatei(unsigned long workId, bool bewertung2016) {
    if (workId == 1042 && bewertung2016) return kQuemGrundstueck2016;
    for (const QuemAnleitung& a : kQuemAnleitungen)
        if (a.workId == workId) return a.datei;
    return {};
}

std::string ERBMainApp::GetHilfeOrdner() { return steueranleitung::HilfeOrdner(reinterpret_cast<const void*>(&ImQuem)); }

int ERBMainApp::BefehlAnleitung(const TBefehlsAufruf& a) {
    // The land annex's instruction follows the valuation of the declaration's form version.
    std::vector<int> liste;
    const bool bewertung2016 = MatchVersion(ERBSNKMatchVersion::GetMatchVersion2016(liste)) >= 0;
    // A menu entry stands for the work id of its row.
    unsigned long workId = a.m_nId;
    if (const TBefehl<ERBMainApp>* b = Befehle().Befehl(static_cast<unsigned>(a.m_nId)); b && !b->m_WorkIds.empty())
        workId = b->m_WorkIds.front();
    std::string fehler;
    if (steueranleitung::Oeffne(GetHilfeOrdner(), AnleitungDatei(workId, bewertung2016), fehler)) return kBefehlAusgefuehrt;
    AfxMessageBox(fehler, MB_OK | MB_ICONWARNING);
    return kBefehlFehlgeschlagen;
}

int ERBMainApp::BefehlHilfe(const TBefehlsAufruf& a) {
    // The contents of the module's help for the declaration's law; the search opens them with
    // the cursor in the search field. F1 reaches here only when no window in front has a page.
    SetSteuHilfeDirectory(GetHilfeOrdner());
    const unsigned befehl = a.m_nId == QuemBefehl::Hilfesuche ? HELP_PARTIALKEY : HELP_CONTENTS;
    SteuernPDFHelp(GetActiveWindow(), GetHilfeDatei(), befehl, befehl == HELP_PARTIALKEY ? "" : nullptr);
    return kBefehlAusgefuehrt;
}
