// The smoke run of the built program: `varnel --demo` started as a user starts it (module
// libraries and form files where the build lays them out, offscreen), its demonstration client
// given a gift project, then every menu entry, tool-bar button and project-tree row of both
// modules triggered once and every button of every window and dialog they open clicked once. A
// test aid preloaded into the process does the clicking (Rauchlauf.cpp) and logs what it did and
// saw; this test judges the log. Then the program is closed once with each kind of window open.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "Programmlauf.h"
#include "TempDir.h"

namespace {

struct Zeile {
    std::string art, pfad, text;
};

struct Lauf {
    kvtest::Programmlauf prozess;
    std::vector<Zeile> zeilen;
    bool Hat(const std::string& art) const {
        for (const Zeile& z : zeilen)
            if (z.art == art) return true;
        return false;
    }
    std::vector<const Zeile*> Alle(const std::string& art) const {
        std::vector<const Zeile*> out;
        for (const Zeile& z : zeilen)
            if (z.art == art) out.push_back(&z);
        return out;
    }
};

// The program's own process; the test aid writes its log beside the data. Nothing of the module
// folder or the forms folder is set: the program finds them as it does for a user.
Lauf Starte(const std::string& dir, const std::string& schliessen = {}) {
    const std::string log = dir + "/rauchlauf.log", ordner = dir + "/dateien";
    std::filesystem::create_directories(ordner);
    setenv("LD_PRELOAD", RAUCHLAUF_LIBRARY, 1);
    setenv("VARNEL_RAUCHLAUF", log.c_str(), 1);
    setenv("VARNEL_RAUCHLAUF_ORDNER", ordner.c_str(), 1);
    if (!schliessen.empty()) setenv("VARNEL_RAUCHLAUF_SCHLIESSEN", schliessen.c_str(), 1);
    setenv("XDG_CONFIG_HOME", dir.c_str(), 1);
    // The job chain's output folder is under the home folder unless one is typed: the run's own.
    const char* heim = getenv("HOME");
    const std::string heimVorher = heim ? heim : "";
    setenv("HOME", dir.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    unsetenv("VARNEL_MODULE_DIR");
    unsetenv("VARNEL_FORMS");
    Lauf l;
    l.prozess = kvtest::Starte(VARNEL_PROGRAM, {"--demo"}, dir, dir);
    for (const char* v : {"LD_PRELOAD", "VARNEL_RAUCHLAUF", "VARNEL_RAUCHLAUF_ORDNER", "VARNEL_RAUCHLAUF_SCHLIESSEN"}) unsetenv(v);
    if (heim) setenv("HOME", heimVorher.c_str(), 1);
    std::ifstream in(log);
    for (std::string s; std::getline(in, s);) {
        Zeile z;
        std::stringstream ss(s);
        std::getline(ss, z.art, '\t');
        std::getline(ss, z.pfad, '\t');
        std::getline(ss, z.text);
        l.zeilen.push_back(z);
    }
    return l;
}

// The warnings Qt's offscreen platform writes by itself: for every window that is shown, and for
// a window brought to the front (the help window), which it cannot stack.
bool VonDerPlattform(const std::string& text) {
    return text == "This plugin does not support propagateSizeHints()" || text == "This plugin does not support raise()";
}

// The commands that are not built yet: each answers "Diese Funktion ist noch nicht verfügbar."
std::set<std::string> NichtGebaut() {
    std::set<std::string> out;
    std::ifstream in(NICHT_GEBAUT);
    for (std::string s; std::getline(in, s);)
        if (!s.empty() && s[0] != '#') out.insert(s);
    return out;
}

std::string Liste(const std::vector<std::string>& zeilen) {
    std::string out;
    for (const std::string& z : zeilen) out += "  " + z + "\n";
    return out;
}

// Crash, hang, a quit that did not happen, and the program's own Qt warnings.
void PruefeLauf(const Lauf& l) {
    EXPECT_EQ(l.prozess.rc, 0) << "the program ended with status " << l.prozess.rc << " (-1: a signal)\n" << l.prozess.err;
    for (const Zeile* z : l.Alle("HAENGT")) ADD_FAILURE() << "no progress at step: " << z->pfad;
    EXPECT_TRUE(l.Hat("BEENDET")) << "the program did not reach its end\n" << l.prozess.err;
    std::vector<std::string> warnungen;
    for (const Zeile* z : l.Alle("WARNUNG"))
        if (!VonDerPlattform(z->text)) warnungen.push_back(z->pfad + ": " + z->text);
    EXPECT_TRUE(warnungen.empty()) << "Qt warnings:\n" << Liste(warnungen);
    std::vector<std::string> fehlt;
    for (const Zeile* z : l.Alle("FEHLT")) fehlt.push_back(z->pfad);
    EXPECT_TRUE(fehlt.empty()) << "not found:\n" << Liste(fehlt);
}

// The project tree's work-id rows of both modules: each was taken, and each showed something (a
// window, a dialog, a message, or the instruction handed to the desktop), never nothing.
struct Arbeitsschritt {
    const char* pfad;   // module › Projektbaum › group › row
    const char* datei;  // the instruction handed to the desktop; none for the others
};
const Arbeitsschritt kArbeitsschritte[] = {
    {"Erbschaft › Projektbaum › Weitere Anlagen › Steuerbefreiung vermietete Wohngrundstücke", nullptr},
    {"Erbschaft › Projektbaum › Weitere Anlagen › Steuerbefreiung Familienheim", nullptr},
    {"Erbschaft › Projektbaum › Weitere Auswertungen › Berechnung nach dem Recht ab 2009", nullptr},
    {"Erbschaft › Projektbaum › Weitere Auswertungen › Berechnung ausgeben", nullptr},
    {"Erbschaft › Projektbaum › Weitere Auswertungen › Jobkette", nullptr},
    {"Erbschaft › Projektbaum › Ausfüllanleitungen › Erbschaftsteuererklärung", "Anleitung_zur_Erbschaftsteuererklaerung_Erb_10.PDF"},
    {"Erbschaft › Projektbaum › Ausfüllanleitungen › Anlage Steuerentlastung",
     "Anleitung_zur_Anlage_Steuerentlastung_fuer_Unternehmensvermoegen_zur_Erbschaftsteuererklaerung_Erb_10a.PDF"},
    {"Erbschaft › Projektbaum › Ausfüllanleitungen › Feststellung des Grundbesitzwerts", "BBW_3_16_Anleitung_Anlage_Grundstueck.pdf"},
    {"Erbschaft › Projektbaum › Ausfüllanleitungen › Anlage Bedarfsbewertung", "Anleitung_zur_Anlage_Bedarfsbewertung_BBW_51.PDF"},
    {"Erbschaft › Projektbaum › Ausfüllanleitungen › Vereinfachtes Ertragswertverfahren",
     "Anleitung_zur_Anlage_Vereinfachtes_Ertragswertverfahren_BBW_53.PDF"},
    {"Erbschaft › Projektbaum › Ausfüllanleitungen › Ermittlung des Substanzwerts",
     "Anleitung_zur_Anlage_Ermittlung_Substanzwert_BBW_55.PDF"},
    {"Erbschaft › Projektbaum › Ausfüllanleitungen › Land- und Forstwirtschaft",
     "Anleitung_zur_Anlage_Land_und_Forstwirtschaft_BBW_30_10.pdf"},
    {"Schenkung › Projektbaum › Weitere Anlagen › Gegenleistungen und Auflagen", nullptr},
    {"Schenkung › Projektbaum › Weitere Anlagen › Steuerbefreiung vermietete Wohngrundstücke", nullptr},
    {"Schenkung › Projektbaum › Weitere Anlagen › Steuerbefreiung Familienheim", nullptr},
    {"Schenkung › Projektbaum › Weitere Auswertungen › Berechnung ausgeben", nullptr},
    {"Schenkung › Projektbaum › Weitere Auswertungen › Jobkette", nullptr},
    {"Schenkung › Projektbaum › Ausfüllanleitungen › Schenkungsteuererklärung", "Anleitung_zur_Schenkungsteuererklärung_Erb_15.PDF"},
    {"Schenkung › Projektbaum › Ausfüllanleitungen › Anlage Steuerentlastungen", "Anleitung_zur_Anlage_Steuerentlastungen_Erb_15a.PDF"},
    {"Schenkung › Projektbaum › Ausfüllanleitungen › Feststellung des Grundbesitzwerts", "BBW_3_16_Anleitung_Anlage_Grundstueck.pdf"},
    {"Schenkung › Projektbaum › Ausfüllanleitungen › Anlage Bedarfsbewertung", "Anleitung_zur_Anlage_Bedarfsbewertung_BBW_51.PDF"},
    {"Schenkung › Projektbaum › Ausfüllanleitungen › Vereinfachtes Ertragswertverfahren",
     "Anleitung_zur_Anlage_Vereinfachtes_Ertragswertverfahren_BBW_53.PDF"},
    {"Schenkung › Projektbaum › Ausfüllanleitungen › Ermittlung des Substanzwerts",
     "Anleitung_zur_Anlage_Ermittlung_Substanzwert_BBW_55.PDF"},
    {"Schenkung › Projektbaum › Ausfüllanleitungen › Land- und Forstwirtschaft",
     "Anleitung_zur_Anlage_Land_und_Forstwirtschaft_BBW_30_10.pdf"},
};

void PruefeArbeitsschritte(const Lauf& l) {
    for (const Arbeitsschritt& a : kArbeitsschritte) {
        bool getan = false, gezeigt = false, geoeffnet = false;
        for (const Zeile& z : l.zeilen) {
            if (z.art == "SCHRITT" && z.pfad == a.pfad) getan = true;
            // What the row showed is logged under its path or a step below it.
            if (z.pfad.rfind(a.pfad, 0) != 0) continue;
            if (z.art == "FENSTER" || z.art == "DIALOG" || z.art == "MELDUNG" || z.art == "ANLEITUNG") gezeigt = true;
            if (a.datei && z.art == "ANLEITUNG" && z.text == a.datei) geoeffnet = true;
        }
        EXPECT_TRUE(getan) << "not triggered: " << a.pfad;
        EXPECT_TRUE(gezeigt) << "showed nothing: " << a.pfad;
        if (a.datei) EXPECT_TRUE(geoeffnet) << a.pfad << " did not open " << a.datei;
    }
}

TEST(VarnelRauchlauf, EveryCommandAndButtonOfBothModulesRunsWithoutFault) {
    kvtest::TempDir tmp("varnel_rauch");
    const Lauf l = Starte(tmp.Path());
    // The whole log beside the other artefacts of the tests.
    std::error_code ec;
    std::filesystem::create_directories(ARTEFAKTE, ec);
    std::filesystem::copy_file(tmp.Path() + "/rauchlauf.log", std::string(ARTEFAKTE) + "/rauchlauf.log",
                               std::filesystem::copy_options::overwrite_existing, ec);

    // What was triggered, for the reader of the test's output.
    std::cout << "Triggered:\n";
    for (const Zeile* z : l.Alle("SCHRITT")) std::cout << "  " << z->pfad << "\n";
    for (const Zeile* z : l.Alle("GESPERRT")) std::cout << "  (disabled) " << z->pfad << "\n";
    for (const Zeile* z : l.Alle("MELDUNG")) std::cout << "  message at " << z->pfad << ": " << z->text << "\n";
    std::cout << std::flush;

    PruefeLauf(l);
    // Forms that do not load, and commands that say they are not built though the README does not
    // list them (or are listed but answer now).
    const std::string kNichtVerfuegbar = "Diese Funktion ist noch nicht verfügbar.";
    const std::set<std::string> liste = NichtGebaut();
    std::set<std::string> gesagt;
    std::vector<std::string> formulare;
    for (const Zeile* z : l.Alle("MELDUNG")) {
        if (z->text.find("konnte nicht geladen werden") != std::string::npos) formulare.push_back(z->pfad + ": " + z->text);
        if (z->text.find(kNichtVerfuegbar) != std::string::npos) gesagt.insert(z->pfad);
    }
    EXPECT_TRUE(formulare.empty()) << "forms that do not load:\n" << Liste(formulare);
    std::vector<std::string> ungelistet, gebaut;
    for (const std::string& p : gesagt)
        if (!liste.count(p)) ungelistet.push_back(p);
    std::set<std::string> getan;
    for (const Zeile* z : l.Alle("SCHRITT")) getan.insert(z->pfad);
    for (const std::string& p : liste)
        if (getan.count(p) && !gesagt.count(p)) gebaut.push_back(p);
    EXPECT_TRUE(ungelistet.empty()) << "\"" << kNichtVerfuegbar << "\" from commands not listed in nicht_gebaut.txt:\n"
                                    << Liste(ungelistet);
    EXPECT_TRUE(gebaut.empty()) << "listed in nicht_gebaut.txt but built now:\n" << Liste(gebaut);

    // The walk reached both modules: their menus, tool bars and project trees.
    for (const char* teil : {"Erbschaft › Menü ", "Erbschaft › Werkzeugleiste ", "Erbschaft › Projektbaum › ", "Schenkung › Menü ",
                             "Schenkung › Projektbaum › "}) {
        bool gefunden = false;
        for (const std::string& p : getan) gefunden = gefunden || p.rfind(teil, 0) == 0;
        EXPECT_TRUE(gefunden) << "nothing triggered under \"" << teil << "\"";
    }
    PruefeArbeitsschritte(l);
}

// The program closed by its window's close box with one window of each kind open.
struct Fenster {
    const char* name;
    const char* weg;  // "<modul>;<menu>/<entry>[;<button of the dialog that opens>]"
};

// Named by the window in the test's name.
void PrintTo(const Fenster& f, std::ostream* os) { *os << f.name; }

class VarnelRauchSchliessen : public ::testing::TestWithParam<Fenster> {};

TEST_P(VarnelRauchSchliessen, TheProgramEndsCleanlyWithTheWindowOpen) {
    kvtest::TempDir tmp("varnel_rauch_zu");
    const Lauf l = Starte(tmp.Path(), GetParam().weg);
    EXPECT_TRUE(l.Hat("FENSTER")) << "no window opened by " << GetParam().weg;
    PruefeLauf(l);
}

INSTANTIATE_TEST_SUITE_P(Fenster, VarnelRauchSchliessen,
                         ::testing::Values(Fenster{"Mantelbogen", "erb;Erfassung/Mantelbogen"},
                                           Fenster{"AnlageErwerber", "erb;Erfassung/Anlage Erwerber;Auswählen"},
                                           Fenster{"AnlageSteuerentlastung", "erb;Projektbaum/§§ 13a, 19a ErbStG;Öffnen"},
                                           Fenster{"Berechnung", "erb;Auswertung/Berechnung"},
                                           Fenster{"Schenkung", "snk;Erfassung/Mantelbogen"},
                                           Fenster{"SchenkungBerechnung", "snk;Auswertung/Berechnung"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Every command of a module triggered once with one kind of window in front (opened anew before
// each command): the calculation window, the main return, a valuation form (after a count of
// land annexes, field 16415 on page 2 of the inheritance main return, is typed and saved, or the
// gift's land annex, mark 16400, is set in its annex dialog, button 10412) and the help window.
struct Vorne {
    const char* name;
    // "<modul>;<menu>/<entry>[;<field of the main return>=<text typed there first>|<button of the
    // main return>><mark set in its dialog first>]"
    const char* weg;
};
void PrintTo(const Vorne& v, std::ostream* os) { *os << v.name; }

class VarnelRauchVorne : public ::testing::TestWithParam<Vorne> {};

TEST_P(VarnelRauchVorne, EveryCommandRunsWithTheWindowInFront) {
    kvtest::TempDir tmp("varnel_rauch_vorne");
    setenv("VARNEL_RAUCHLAUF_VORNE", GetParam().weg, 1);
    const Lauf l = Starte(tmp.Path());
    unsetenv("VARNEL_RAUCHLAUF_VORNE");
    PruefeLauf(l);
    // Each command found its window in front; the explanations (which once ended the program
    // with the calculation window in front) were among them.
    const auto vorne = l.Alle("VORNE");
    EXPECT_GE(vorne.size(), 15u) << "too few commands with " << GetParam().weg << " in front";
    std::set<std::string> befehle;
    for (const Zeile* z : vorne) befehle.insert(z->pfad);
    const std::string modul = std::string(GetParam().weg).rfind("snk", 0) == 0 ? "Schenkung" : "Erbschaft";
    for (const char* e : {"Erläuterungen (Winword)", "Erläuterungen (Excel)", "Berechnung", "Mantelbogen", "Inhalt"}) {
        bool gefunden = false;
        for (const std::string& b : befehle) gefunden = gefunden || std::string_view(b).ends_with(e);
        EXPECT_TRUE(gefunden) << e << " not triggered with " << GetParam().weg << " in front";
    }
    for (const Zeile* z : vorne) EXPECT_EQ(z->pfad.rfind(modul, 0), 0u) << z->pfad;
}

INSTANTIATE_TEST_SUITE_P(Fenster, VarnelRauchVorne,
                         ::testing::Values(Vorne{"ErbBerechnung", "erb;Auswertung/Berechnung"},
                                           Vorne{"ErbMantelbogen", "erb;Erfassung/Mantelbogen"},
                                           Vorne{"ErbBewertung", "erb;Erfassung/Feststellung des Grundbesitzwerts;16415=1"},
                                           Vorne{"ErbHilfe", "erb;Hilfe/Inhalt"}, Vorne{"SnkBerechnung", "snk;Auswertung/Berechnung"},
                                           Vorne{"SnkMantelbogen", "snk;Erfassung/Mantelbogen"},
                                           Vorne{"SnkBewertung", "snk;Erfassung/Feststellung des Grundbesitzwerts;10412>16400"},
                                           Vorne{"SnkHilfe", "snk;Hilfe/Inhalt"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
