// The options of kvjob as one table: name, value, the call lines it stands in, help text and the
// field of the job description each fills. Reading the command line, the call lines and the text
// of --help all walk it.
#include "Auftrag.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace kvjob {

namespace {

// Where an option stands in the call lines of the help and the usage error (a mask).
enum Aufrufform : unsigned {
    kBerechnung = 1,    // [option] in the call that computes a declaration
    kBeispiel = 2,      // [option] in the call of the gift demonstration
    kBeispielKopf = 4,  // the option that makes a call the gift demonstration
    kAuskunft = 8,      // a call of its own: the option alone
};

// One option: with `wert` it takes a value (as the next argument or after "="), without it is a
// switch. `text` gives the field a value fills, `schalter` the switch's flag; an option with
// neither ends the reading with its `aktion`.
struct Option {
    const char* name;
    const char* kurz;  // another name, or null
    const char* wert;  // the value's name in the help, or null for a switch
    std::string* (*text)(Auftrag&);
    bool* (*schalter)(Auftrag&);
    Auftrag::Aktion aktion;
    unsigned formen;    // Aufrufform
    const char* zu;     // the option it only goes with (in the call line inside its brackets), or null
    const char* hilfe;  // lines after the first indented in the help
    const char* fehlt = " braucht einen Dateinamen.";
};

const Option kOptionen[] = {
    {"--ausgabe", nullptr, "DATEI", [](Auftrag& a) { return &a.m_Ausgabe; }, nullptr, Auftrag::kRechnen, kBerechnung | kBeispiel, nullptr,
     "schreibt Berechnungsblatt und Hinweise in DATEI statt auf die Ausgabe"},
    {"--pdf", nullptr, "DATEI", [](Auftrag& a) { return &a.m_Ziele.m_Pdf; }, nullptr, Auftrag::kRechnen, kBerechnung | kBeispiel, nullptr,
     "schreibt das Berechnungsblatt als PDF in DATEI und die Hinweise\n"
     "daneben in DATEI-Hinweise.pdf (z. B. blatt.pdf und blatt-Hinweise.pdf)"},
    {"--odt", nullptr, "DATEI", [](Auftrag& a) { return &a.m_Ziele.m_Odt; }, nullptr, Auftrag::kRechnen, kBerechnung | kBeispiel, nullptr,
     "schreibt das Berechnungsblatt als OpenDocument-Text (.odt)"},
    {"--docx", nullptr, "DATEI", [](Auftrag& a) { return &a.m_Ziele.m_Docx; }, nullptr, Auftrag::kRechnen, kBerechnung | kBeispiel, nullptr,
     "schreibt das Berechnungsblatt als Word-Dokument (.docx)"},
    {"--email", nullptr, "ADRESSEN", [](Auftrag& a) { return &a.m_Ziele.m_EMail; }, nullptr, Auftrag::kRechnen, kBerechnung | kBeispiel,
     "--pdf",
     "sendet die PDF-Dateien von --pdf an die Adressen (durch ; getrennt):\n"
     "die Nachricht liegt als DATEI.eml neben dem PDF und geht an das\n"
     "E-Mail-Programm aus app.ini ([EMail] Programm), wenn eines eingestellt ist",
     " braucht eine E-Mail-Adresse."},
    {"--mandant", nullptr, "NUMMER", [](Auftrag& a) { return &a.m_Mandant; }, nullptr, Auftrag::kRechnen, kBerechnung, nullptr,
     "berechnet ein Projekt des Mandanten NUMMER aus der Mandantendatenbank\n"
     "DATENBANK des Programms, nur lesend, mit der Alternative \"Standard\":\n"
     "sein Erbschaftsteuerprojekt oder eine Schenkung seines\n"
     "Schenkungsteuerprojekts",
     " braucht eine Mandantennummer."},
    {"--art", nullptr, "ART", [](Auftrag& a) { return &a.m_Art; }, nullptr, Auftrag::kRechnen, kBerechnung, "--mandant",
     "erbschaft oder schenkung: welches Projekt des Mandanten berechnet wird;\n"
     "ohne --art das einzige, das er hat (hat er beide, wird nichts berechnet)",
     " braucht erbschaft oder schenkung."},
    {"--schenkung", nullptr, "NR", [](Auftrag& a) { return &a.m_Schenkung; }, nullptr, Auftrag::kRechnen, kBerechnung, "--mandant",
     "die Schenkung des Schenkungsteuerprojekts, gezählt wie in der Auswahl\n"
     "Schenkung des Programms (erst die eigenen, dann die anderer Mandanten,\n"
     "an denen er beteiligt ist); nötig, wenn es mehrere gibt: kvjob nennt\n"
     "sie dann mit ihren Nummern; --schenkung wählt zugleich --art schenkung",
     " braucht eine Schenkungsnummer."},
    {"--demo-schenkung", nullptr, nullptr, nullptr, [](Auftrag& a) { return &a.m_bDemoSchenkung; }, Auftrag::kRechnen, kBeispielKopf,
     nullptr,
     "berechnet das Schenkungsbeispiel in der Standarddatenbank für Schenkungen\n"
     "($XDG_DATA_HOME/kordavel/schenkung.kvdb; ist sie neu, wird es angelegt:\n"
     "Eltern an ihr Kind, Nießbrauch der Eltern, Vorschenkung)"},
    {"--help", "-h", nullptr, nullptr, nullptr, Auftrag::kHilfe, kAuskunft, nullptr, "zeigt diese Hilfe"},
    {"--version", nullptr, nullptr, nullptr, nullptr, Auftrag::kVersion, kAuskunft, nullptr, "zeigt die Programmversion"},
};

// The help between the call lines and the option lines, and its tail.
constexpr const char* kHilfeKopf =
    "\n"
    "Berechnet die Erbschaft- oder Schenkungsteuer der aktuellen Erklärungsalternative einer\n"
    "Erklärungsdatenbank und gibt das Berechnungsblatt und die Hinweise als Text aus.\n"
    "Ohne DATENBANK wird die Standarddatenbank verwendet\n"
    "($XDG_DATA_HOME/kordavel/erklaerung.kvdb); ist sie neu, wird zuerst ein Beispielfall angelegt\n"
    "(Ehegattin und zwei Kinder, Vermächtnis, Vorschenkung, Versorgungsbezug). Eine angegebene\n"
    "DATENBANK muss es geben und eine Erklärung enthalten, mit --mandant ist es die\n"
    "Mandantendatenbank.\n"
    "\n";
constexpr const char* kHilfeFuss =
    "\n"
    "Rückgabewert: 0 erfolgreich, 1 Datenbank nicht nutzbar, Mandant, Projekt oder Schenkung\n"
    "nicht vorhanden oder nicht eindeutig gewählt, oder Ergebnis nicht schreibbar,\n"
    "2 Aufruffehler, Erklärung nicht vollständig lesbar oder mit Werten, die keine gültige Eingabe\n"
    "sein können.\n";
constexpr size_t kHilfeSpalte = 20;    // where the help text of an option begins
constexpr size_t kAufrufBreite = 100;  // a call line longer than this goes on below "kvjob"

// "[--pdf DATEI [--email ADRESSEN]]": the option with its value and the options that go with it.
std::string InKlammern(const Option& o, unsigned form) {
    std::string text = std::string("[") + o.name + (o.wert ? std::string(" ") + o.wert : std::string());
    for (const Option& mit : kOptionen)
        if (mit.zu && std::string_view(mit.zu) == o.name && (mit.formen & form)) text += " " + InKlammern(mit, form);
    return text + "]";
}

// One call line: "kvjob" and its parts, wrapped under the first part.
std::string Aufrufzeile(const char* vorne, const std::vector<std::string>& teile) {
    std::string zeile = std::string(vorne) + "kvjob";
    const size_t einzug = zeile.size();
    size_t anfang = 0;  // where the current output line begins
    for (const std::string& t : teile) {
        if (zeile.size() - anfang + 1 + t.size() <= kAufrufBreite) {
            zeile += " " + t;
            continue;
        }
        zeile += "\n";
        anfang = zeile.size();
        zeile += std::string(einzug, ' ') + t;
    }
    return zeile + "\n";
}

// The bracketed options of a call form, in table order (those that go with another inside its
// brackets).
std::vector<std::string> Klammern(unsigned form) {
    std::vector<std::string> teile;
    for (const Option& o : kOptionen)
        if ((o.formen & form) && !o.zu) teile.push_back(InKlammern(o, form));
    return teile;
}

// The option `a` names, or null. `wert` gets the text after "=" of an option with a value.
const Option* Finde(std::string_view a, std::string_view& wert, bool& mitGleich) {
    for (const Option& o : kOptionen) {
        const std::string_view name = o.name;
        if (a == name || (o.kurz && a == o.kurz)) {
            mitGleich = false;
            return &o;
        }
        if (o.wert && a.size() > name.size() && a.substr(0, name.size()) == name && a[name.size()] == '=') {
            wert = a.substr(name.size() + 1);
            mitGleich = true;
            return &o;
        }
    }
    return nullptr;
}

// The option at argv[i] (i moved past its value). False with `fehler` on a usage error.
bool LeseOption(const Option& o, int argc, const char* const* argv, int& i, std::string_view wert, bool mitGleich, Auftrag& auftrag,
                std::string& fehler) {
    // An option given twice would leave one of the two files unwritten without a word.
    const bool schonDa = o.text ? !o.text(auftrag)->empty() : o.schalter && *o.schalter(auftrag);
    if (schonDa) {
        fehler = std::string(o.name) + " ist zweimal angegeben.";
        return false;
    }
    if (o.schalter) *o.schalter(auftrag) = true;
    if (!o.text) return true;
    if (!mitGleich) wert = i + 1 < argc ? std::string_view(argv[++i]) : std::string_view();
    // An empty name is no name: it would send the text to standard output unasked.
    if (wert.empty()) {
        fehler = std::string(o.name) + o.fehlt;
        return false;
    }
    *o.text(auftrag) = std::string(wert);
    return true;
}

// The database named by hand (after "--" too). False with `fehler` when one was named already.
bool LeseDatenbank(const char* name, Auftrag& auftrag, std::string& fehler) {
    if (auftrag.m_bDatenbankGenannt) {
        fehler = "Nur eine Datenbank kann angegeben werden.";
        return false;
    }
    auftrag.m_Datenbank = name;
    auftrag.m_bDatenbankGenannt = true;
    return true;
}

}  // namespace

bool LeseAuftrag(int argc, const char* const* argv, Auftrag& auftrag, std::string& fehler) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        std::string_view wert;
        bool mitGleich = false;
        if (const Option* o = Finde(a, wert, mitGleich)) {
            if (!o->text && !o->schalter) {
                auftrag.m_Aktion = o->aktion;
                return true;
            }
            if (!LeseOption(*o, argc, argv, i, wert, mitGleich, auftrag, fehler)) return false;
        } else if (a == "--") {
            // Everything after it is a name, even one that begins with "-".
            if (i + 1 < argc && !auftrag.m_bDatenbankGenannt) LeseDatenbank(argv[++i], auftrag, fehler);
            if (i + 1 < argc) {
                fehler = "Zu viele Angaben.";
                return false;
            }
        } else if (!a.empty() && a[0] == '-') {
            fehler = "Unbekannte Option " + std::string(a) + ".";
            return false;
        } else if (!LeseDatenbank(argv[i], auftrag, fehler)) {
            return false;
        }
    }
    return true;
}

std::string Aufrufzeilen() {
    std::vector<std::string> berechnung = Klammern(kBerechnung);
    berechnung.push_back("[DATENBANK]");
    std::string text = Aufrufzeile("Aufruf: ", berechnung);
    for (const Option& o : kOptionen) {
        if (!(o.formen & kBeispielKopf)) continue;
        std::vector<std::string> beispiel{o.name};
        for (std::string& k : Klammern(kBeispiel)) beispiel.push_back(std::move(k));
        text += Aufrufzeile("       ", beispiel);
    }
    std::vector<std::string> auskunft;
    for (const Option& o : kOptionen) {
        if (!(o.formen & kAuskunft)) continue;
        if (!auskunft.empty()) auskunft.push_back("|");
        auskunft.push_back(o.name);
    }
    return text + Aufrufzeile("       ", auskunft);
}

std::string Aufruffehlertext(const std::string& fehler) { return "kvjob: " + fehler + "\n" + Aufrufzeilen() + "Mehr dazu mit --help.\n"; }

std::vector<std::string> Optionsnamen() {
    std::vector<std::string> namen;
    for (const Option& o : kOptionen) {
        namen.emplace_back(o.name);
        if (o.kurz) namen.emplace_back(o.kurz);
    }
    return namen;
}

std::string Hilfetext() {
    std::string text = Aufrufzeilen() + kHilfeKopf;
    for (const Option& o : kOptionen) {
        std::string kopf = std::string("  ") + o.name + (o.wert ? std::string(" ") + o.wert : std::string());
        kopf.resize(std::max(kHilfeSpalte, kopf.size() + 2), ' ');
        text += kopf;
        for (const char* h = o.hilfe; *h; ++h) {
            text += *h;
            if (*h == '\n') text.append(kHilfeSpalte, ' ');
        }
        if (o.kurz) text += std::string(" (kurz: ") + o.kurz + ")";
        text += '\n';
    }
    return text + kHilfeFuss;
}

}  // namespace kvjob
