// The instructions of the tax administration for the gift tax return, opened from the installed
// help folder. They are documents of the administration, not of this program: the installation
// does not ship them, an office puts the files it has into the folder.
#include "PalvornAnleitungen.h"

#include <dlfcn.h>

#include <QDesktopServices>
#include <QString>
#include <QUrl>
#include <cstdlib>
#include <filesystem>

#include "ERBSNKMatchVersion.h"
#include "SchenkMainApp.h"

namespace {
// An address inside this library, for dladdr.
void ImModul() {}

bool Desktop(const std::string& pfad) { return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(pfad))); }
palvorn::Betrachter g_Betrachter = &Desktop;

struct Anleitung {
    unsigned long workId;
    const char* datei;
};
// The file names under which the administration publishes the instructions.
const Anleitung kAnleitungen[] = {
    {1039, "Anleitung_zur_Schenkungsteuererklärung_Erb_15.PDF"},
    {1040, "Anleitung_zur_Anlage_Steuerentlastungen_Erb_15a.PDF"},
    {1041, "Anleitung_zur_Feststellung_des_Grundbesitzwerts_BBW_3.PDF"},
    {1042, "Anleitung_zur_Anlage_Bedarfsbewertung_BBW_51.PDF"},
    {1043, "Anleitung_zur_Anlage_Vereinfachtes_Ertragswertverfahren_BBW_53.PDF"},
    {1044, "Anleitung_zur_Anlage_Ermittlung_Substanzwert_BBW_55.PDF"},
    {1048, "Anleitung_zur_Anlage_Land_und_Forstwirtschaft_BBW_30_10.pdf"},
};
constexpr const char* kGrundstueck2016 = "BBW_3_16_Anleitung_Anlage_Grundstueck.pdf";
}  // namespace

std::string palvorn::AnleitungDatei(unsigned long workId, bool bewertung2016) {
    if (workId == 1041 && bewertung2016) return kGrundstueck2016;
    for (const Anleitung& a : kAnleitungen)
        if (a.workId == workId) return a.datei;
    return {};
}

std::string palvorn::HilfeOrdner() {
    if (const char* env = std::getenv("VARNEL_HILFE"); env && *env) return env;
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&ImModul), &info) != 0 && info.dli_fname)
        return (std::filesystem::path(info.dli_fname).parent_path() / "Hilfe").string();
    return {};
}

void palvorn::SetzeBetrachter(Betrachter betrachter) { g_Betrachter = betrachter ? betrachter : &Desktop; }

bool palvorn::OeffneAnleitung(const std::string& datei, std::string& fehler) {
    namespace fs = std::filesystem;
    fehler.clear();
    const std::string ordner = HilfeOrdner();
    std::error_code ec;
    // Only a name of the table, as a plain file directly in the help folder: never a path.
    const fs::path pfad = fs::path(ordner) / datei;
    if (ordner.empty() || datei.empty() || fs::path(datei).has_parent_path() || !fs::is_regular_file(pfad, ec)) {
        fehler = "Die Anleitung \"" + datei +
                 "\" ist nicht installiert: die Anleitungen der Finanzverwaltung werden mit diesem Programm nicht "
                 "ausgeliefert. Legen Sie die Datei in den Hilfeordner \"" +
                 ordner + "\", um sie von hier aus zu öffnen.";
        return false;
    }
    if (!g_Betrachter(pfad.string())) {
        fehler =
            "Fehler beim Starten des Verweises.\nMöglicherweise ist der Dateityp PDF keiner Anwendung zugeordnet oder die Datei "
            "wurde gelöscht.";
        return false;
    }
    return true;
}

int SchenkMainApp::BefehlAnleitung(const TBefehlsAufruf& a) {
    // The land annex's instruction follows the valuation of the gift's form version.
    std::vector<int> liste;
    const bool bewertung2016 = MatchVersion(ERBSNKMatchVersion::GetMatchVersion2016(liste)) >= 0;
    std::string fehler;
    if (palvorn::OeffneAnleitung(palvorn::AnleitungDatei(a.m_nId, bewertung2016), fehler)) return kBefehlAusgefuehrt;
    AfxMessageBox(fehler, MB_OK | MB_ICONWARNING);
    return kBefehlFehlgeschlagen;
}
