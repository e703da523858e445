// The filling-in instructions of the gift tax return and its annexes: our own PDF files,
// shipped in the help folder beside the module library.
#include "PalvornAnleitungen.h"

#include "ERBSNKMatchVersion.h"
#include "SchenkMainApp.h"
#include "SteuerAnleitung.h"

namespace {
// An address inside this library, for dladdr.
void ImPalvorn() {}

struct PalvornAnleitung {
    unsigned long workId;
    const char* datei;
};
// The file names under which the instructions are looked up.
const PalvornAnleitung kPalvornAnleitungen[] = {
    {1039, "Anleitung_zur_Schenkungsteuererklärung_Erb_15.PDF"},
    {1040, "Anleitung_zur_Anlage_Steuerentlastungen_Erb_15a.PDF"},
    {1041, "Anleitung_zur_Feststellung_des_Grundbesitzwerts_BBW_3.PDF"},
    {1042, "Anleitung_zur_Anlage_Bedarfsbewertung_BBW_51.PDF"},
    {1043, "Anleitung_zur_Anlage_Vereinfachtes_Ertragswertverfahren_BBW_53.PDF"},
    {1044, "Anleitung_zur_Anlage_Ermittlung_Substanzwert_BBW_55.PDF"},
    {1048, "Anleitung_zur_Anlage_Land_und_Forstwirtschaft_BBW_30_10.pdf"},
};
constexpr const char* kPalvornGrundstueck2016 = "BBW_3_16_Anleitung_Anlage_Grundstueck.pdf";
}  // namespace

std::string palvorn::AnleitungDatei(unsigned long workId, bool bewertung2016) {
    if (workId == 1041 && bewertung2016) return kPalvornGrundstueck2016;
    for (const PalvornAnleitung& a : kPalvornAnleitungen)
        if (a.workId == workId) return a.datei;
    return {};
}

std::string palvorn::HilfeOrdner() { return steueranleitung::HilfeOrdner(reinterpret_cast<const void*>(&ImPalvorn)); }

void palvorn::SetzeBetrachter(Betrachter betrachter) { steueranleitung::SetzeBetrachter(betrachter); }

bool palvorn::OeffneAnleitung(const std::string& datei, std::string& fehler) {
    return steueranleitung::Oeffne(HilfeOrdner(), datei, fehler);
}

int SchenkMainApp::BefehlAnleitung(const TBefehlsAufruf& a) {
    // The land annex's instruction follows the valuation of the gift's form version.
    std::vector<int> liste;
    const bool bewertung2016 = MatchVersion(ERBSNKMatchVersion::GetMatchVersion2016(liste)) >= 0;
    // A menu entry stands for the work id of its row.
    unsigned long workId = a.m_nId;
    if (const TBefehl<SchenkMainApp>* b = Befehle().Befehl(static_cast<unsigned>(a.m_nId)); b && !b->m_WorkIds.empty())
        workId = b->m_WorkIds.front();
    std::string fehler;
    if (palvorn::OeffneAnleitung(palvorn::AnleitungDatei(workId, bewertung2016), fehler)) return kBefehlAusgefuehrt;
    AfxMessageBox(fehler, MB_OK | MB_ICONWARNING);
    return kBefehlFehlgeschlagen;
}
