// Reading report templates (format in TEMPLATES.md) and the built-in templates of the program.
#include "repalt/RepTemplate.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>

namespace {

// The header and footer every list of the program shares; the sheet and hint printouts use them.
const char* kStandardKopfFuss = R"(
objekt Kopf kopf 16
zelle Titel 0 0 120 6 links fett
zelle Untertitel 0 6 120 5 links
zelle Mandant 0 11 120 5 links
zelle Datum 120 0 55 5 rechts
objekt Fuss fuss 8
zelle Seite 0 3 175 5 mitte linie
)";

// The map is built at the first call, so RegisterBuiltin also works from the initialisers of other
// static objects, whatever their order. The reference is to the shared map itself: Parse, Load and
// RegisterBuiltin hold BuiltinsMutex while they use it.
std::map<std::string, std::string>& Builtins() {
    static std::map<std::string, std::string> m = {
        {"Liste", std::string("seite A4\nrand 15 15 12 20\nschrift \"DejaVu Sans\" 9\n") + kStandardKopfFuss},
        {"Berechnung", std::string("seite A4\nrand 15 15 12 20\nschrift \"DejaVu Sans\" 9\n") + kStandardKopfFuss},
        // The gift module's sheet and hint printouts: the page of "Berechnung" under their own name.
        {"SNKBerechnung", std::string("seite A4\nrand 15 15 12 20\nschrift \"DejaVu Sans\" 9\n") + kStandardKopfFuss},
    };
    return m;
}
std::mutex& BuiltinsMutex() {
    static std::mutex m;
    return m;
}

// Splits a line at spaces, tabs and carriage returns. Quotes and # count only where a word begins:
// a#b stays one word, and a default text with blanks is quoted as a whole, "text=a b", because
// text="a b" falls apart into two words. A pair of quotes with nothing between them gives an empty
// word.
std::vector<std::string> Woerter(const std::string& zeile, bool& ok) {
    std::vector<std::string> w;
    ok = true;
    size_t i = 0;
    while (i < zeile.size()) {
        char c = zeile[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        if (c == '#') break;
        if (c == '"') {
            std::string s;
            ++i;
            while (i < zeile.size() && zeile[i] != '"') {
                // A backslash takes the next character as it is, so \" puts a quote into the word
                // and \n just the letter n.
                if (zeile[i] == '\\' && i + 1 < zeile.size()) ++i;
                s += zeile[i++];
            }
            if (i >= zeile.size()) ok = false;
            ++i;
            w.push_back(s);
            continue;
        }
        size_t j = i;
        while (j < zeile.size() && zeile[j] != ' ' && zeile[j] != '\t' && zeile[j] != '\r') ++j;
        w.push_back(zeile.substr(i, j - i));
        i = j;
    }
    return w;
}

// Takes the string by value because it turns a decimal comma into a point: 12,5 is read as 12.5.
// The whole word must be the number, so 12mm fails, and values below 0 or above 2000 are refused.
// `out` may have been written even when the result is false.
bool Zahl(std::string s, double& out) {
    for (char& c : s)
        if (c == ',') c = '.';
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return end && *end == 0 && out >= 0 && out <= 2000;
}

// The folder of the running executable, independent of the working directory; empty when the link
// cannot be read.
std::string ProgrammOrdner() {
    std::error_code ec;
    auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : p.parent_path().string();
}

}  // namespace

RepZelleDef* RepObjDef::FindZelle(const std::string& name) {
    // A report fills a row's cells in the same order row after row: the cell after the one
    // found last is looked at first.
    const size_t n = m_Zellen.size();
    for (size_t k = 0; k < n; ++k) {
        // Wraps round to the first cell: with four cells and the last hit at index 3 the search
        // starts at (3 + 1 + 0) % 4 = 0. The start changes only the speed, since Parse refuses two
        // cells of one name in an object.
        const size_t i = (m_nGefunden + 1 + k) % n;
        if (m_Zellen[i].m_Name == name) {
            m_nGefunden = i;
            return &m_Zellen[i];
        }
    }
    return nullptr;
}

// The lower edge of the lowest cell marked `unten`, measured from the object's top: such a cell at
// Y 2 with height 5 gives 7. ToReport::Arrange keeps this much free below the list rows; without
// such cells it is 0.
double RepObjDef::HoeheUnten() const {
    double h = 0;
    for (const RepZelleDef& z : m_Zellen)
        if (z.m_bUnten && z.m_Y + z.m_Hoehe > h) h = z.m_Y + z.m_Hoehe;
    return h;
}

RepObjDef* RepTemplate::Find(const std::string& name) const {
    for (const auto& o : m_Objekte)
        if (o->m_Name == name) return o.get();
    return nullptr;
}

// The first object of the kind wins. Objects taken over by `basis` stand before the template's
// own, so a base's header is found before one the template adds.
RepObjDef* RepTemplate::FindArt(RepObjArt art) const {
    for (const auto& o : m_Objekte)
        if (o->m_Art == art) return o.get();
    return nullptr;
}

// Reads the text line by line into `out`, which is reset first, and stops at the first error with
// `fehler` set. `out` is then only partly filled and not to be used.
bool RepTemplate::Parse(const std::string& text, const std::string& name, RepTemplate& out, std::string& fehler) {
    out = RepTemplate();
    out.m_Name = name;
    std::istringstream in(text);
    std::string zeile;
    int nr = 0;
    // Returns false so that a check can report and leave Parse in one statement; `nr` is captured
    // by reference and names the line being read.
    auto Fehler = [&](const std::string& was) {
        fehler = "Vorlage \"" + name + "\", Zeile " + std::to_string(nr) + ": " + was;
        return false;
    };
    while (std::getline(in, zeile)) {
        ++nr;
        // Drops a UTF-8 byte order mark, which would otherwise become part of the first word.
        if (nr == 1 && zeile.rfind("\xEF\xBB\xBF", 0) == 0) zeile.erase(0, 3);
        bool ok = true;
        std::vector<std::string> w = Woerter(zeile, ok);
        if (!ok) return Fehler("Anführungszeichen nicht geschlossen.");
        if (w.empty()) continue;
        const std::string& k = w[0];
        if (k == "vorlage") continue;
        if (k == "basis") {
            // A built-in template as the base: its page, margins, font, header and footer; only
            // built-in ones, so that no file can pull in another.
            if (w.size() != 2 || !out.m_Objekte.empty()) return Fehler("basis steht als erste Angabe und nennt eine Vorlage.");
            // The text is copied out so that the lock is released before Parse calls itself: a
            // registered base may have a `basis` line of its own, and locking this mutex twice in
            // one thread would hang.
            std::string basis;
            {
                std::lock_guard<std::mutex> lock(BuiltinsMutex());
                auto it = Builtins().find(w[1]);
                if (it == Builtins().end()) return Fehler("die Basisvorlage \"" + w[1] + "\" gibt es nicht.");
                basis = it->second;
            }
            if (!Parse(basis, w[1], out, fehler)) return false;
            // The inner call named the result after the base.
            out.m_Name = name;
            continue;
        }
        if (k == "seite") {
            if (w.size() == 2 && w[1] == "A4") continue;
            double b = 0, h = 0;
            if (w.size() != 3 || !Zahl(w[1], b) || !Zahl(w[2], h) || b < 50 || h < 50) return Fehler("Seitengröße ungültig.");
            out.m_SeiteBreite = b;
            out.m_SeiteHoehe = h;
        } else if (k == "rand") {
            // With rand 15 15 12 20 on a page 210 mm wide, 210 - 20 - 15 = 175 mm remain, exactly
            // the width the shared header's cells fill.
            double r[4];
            if (w.size() != 5) return Fehler("rand braucht vier Werte (oben rechts unten links).");
            for (int i = 0; i < 4; ++i)
                if (!Zahl(w[static_cast<size_t>(i) + 1], r[i])) return Fehler("Randwert ungültig.");
            out.m_RandOben = r[0];
            out.m_RandRechts = r[1];
            out.m_RandUnten = r[2];
            out.m_RandLinks = r[3];
        } else if (k == "schrift") {
            double g = 0;
            if (w.size() != 3 || !Zahl(w[2], g) || g < 4 || g > 72) return Fehler("schrift braucht Name und Größe (4 bis 72 Punkt).");
            out.m_Schrift = w[1];
            out.m_SchriftGroesse = g;
        } else if (k == "objekt") {
            auto o = std::make_unique<RepObjDef>();
            if (w.size() != 4 || !Zahl(w[3], o->m_Hoehe)) return Fehler("objekt braucht Name, Art und Höhe.");
            o->m_Name = w[1];
            static const std::map<std::string, RepObjArt> arten = {{"kopf", RepObjArt::Kopf},
                                                                   {"fuss", RepObjArt::Fuss},
                                                                   {"bereich", RepObjArt::Bereich},
                                                                   {"zeile", RepObjArt::Zeile},
                                                                   {"abstand", RepObjArt::Abstand}};
            auto it = arten.find(w[2]);
            if (it == arten.end()) return Fehler("unbekannte Objektart \"" + w[2] + "\".");
            o->m_Art = it->second;
            // Checked against the base's objects too; Find would never reach a second object of
            // the same name.
            if (out.Find(o->m_Name)) return Fehler("Objekt \"" + o->m_Name + "\" doppelt.");
            out.m_Objekte.push_back(std::move(o));
        } else if (k == "zelle") {
            if (out.m_Objekte.empty()) return Fehler("zelle vor dem ersten objekt.");
            RepZelleDef z;
            if (w.size() < 6 || !Zahl(w[2], z.m_X) || !Zahl(w[3], z.m_Y) || !Zahl(w[4], z.m_Breite) || !Zahl(w[5], z.m_Hoehe))
                return Fehler("zelle braucht Name, X, Y, Breite und Höhe.");
            z.m_Name = w[1];
            // The options may come in any order; of several alignments the last one counts. The
            // text after text= is what ZeichneObjekt prints while the cell has no text of its own.
            for (size_t i = 6; i < w.size(); ++i) {
                if (w[i] == "links")
                    z.m_Ausrichtung = RepAusrichtung::Links;
                else if (w[i] == "rechts")
                    z.m_Ausrichtung = RepAusrichtung::Rechts;
                else if (w[i] == "mitte")
                    z.m_Ausrichtung = RepAusrichtung::Mitte;
                else if (w[i] == "fett")
                    z.m_bFett = true;
                else if (w[i] == "unten")
                    z.m_bUnten = true;
                else if (w[i] == "linie")
                    z.m_bLinieOben = true;
                else if (w[i].rfind("text=", 0) == 0)
                    z.m_Vorgabe = w[i].substr(5);
                else
                    return Fehler("unbekannte Angabe \"" + w[i] + "\".");
            }
            // A cell belongs to the object declared last. Its name need only be unique there:
            // header and footer may both have a Seite.
            RepObjDef& o = *out.m_Objekte.back();
            if (o.FindZelle(z.m_Name)) return Fehler("Zelle \"" + z.m_Name + "\" doppelt.");
            o.m_Zellen.push_back(z);
        } else {
            return Fehler("unbekanntes Wort \"" + k + "\".");
        }
    }
    // Checked after the last line because page size and margins may come in any order or from the
    // base. At least 40 mm must remain each way: margins of 30 and 31 on a height of 100 fail, as
    // 101 > 100.
    if (out.m_RandOben + out.m_RandUnten + 40 > out.m_SeiteHoehe || out.m_RandLinks + out.m_RandRechts + 40 > out.m_SeiteBreite)
        return Fehler("die Ränder lassen keinen Platz.");
    return true;
}

// Built-in templates come before files, so a file with a built-in's name is not read. Each call
// parses anew and hands the caller its own object, whose cell texts can be filled without touching
// another report's.
std::unique_ptr<RepTemplate> RepTemplate::Load(const std::string& name, std::string& fehler) {
    std::string text;
    bool gefunden = false;
    {
        // Held only for the lookup and the copy, since Parse may take the same mutex.
        std::lock_guard<std::mutex> lock(BuiltinsMutex());
        auto it = Builtins().find(name);
        if (it != Builtins().end()) {
            text = it->second;
            gefunden = true;
        }
    }
    if (!gefunden) {
        // Only plain names: a template never comes from a path the caller smuggles in.
        if (name.empty() || name.find('/') != std::string::npos || name.find("..") != std::string::npos) {
            fehler = "Ungültiger Vorlagenname \"" + name + "\".";
            return nullptr;
        }
        const char* env = std::getenv("VARNEL_REPALT_VORLAGEN");
        // The variable names the template folder itself; `repalt` is appended only to the
        // program's folder. An empty variable counts as unset.
        std::filesystem::path ordner = env && *env ? std::filesystem::path(env) : std::filesystem::path(ProgrammOrdner()) / "repalt";
        std::ifstream in(ordner / (name + ".rpt"), std::ios::binary);
        if (!in) {
            fehler = "Die Druckvorlage \"" + name + "\" fehlt.";
            return nullptr;
        }
        std::ostringstream s;
        s << in.rdbuf();
        text = s.str();
    }
    auto t = std::make_unique<RepTemplate>();
    if (!Parse(text, name, *t, fehler)) return nullptr;
    return t;
}

// Replaces a template of the same name. The text is not parsed here, so a mistake in it shows only
// when it is loaded or used as a base; templates already loaded stay as they are.
void RepTemplate::RegisterBuiltin(const std::string& name, const std::string& text) {
    std::lock_guard<std::mutex> lock(BuiltinsMutex());
    Builtins()[name] = text;
}
