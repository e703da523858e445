// The checks around the explanations documents: a template part that is no whole XML (cut off by
// a crash, broken by an edit) makes the template damaged, a Word document gets each bookmark id
// once (its format allows no id twice), and a file that must not be replaced (the template
// itself, a read-only file) is refused before anything is written. No Qt.
#include <expat.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <vector>

#include "Erlaeuterungen.h"

namespace {

// A document part never declares a document type; one that does is no part of ours.
void XMLCALL KeinDoctype(void* daten, const XML_Char*, const XML_Char*, const XML_Char*, int) {
    XML_StopParser(static_cast<XML_Parser>(daten), XML_FALSE);
}

// The element `el` (a start tag) with the id `id`.
std::string MitId(const std::string& el, long id) {
    const std::string such = "w:id=\"";
    const std::size_t a = el.find(such);
    if (a == std::string::npos) {
        const std::size_t name = el.find_first_of(" />");
        return el.substr(0, name) + " w:id=\"" + std::to_string(id) + "\"" + el.substr(name);
    }
    const std::size_t e = el.find('"', a + such.size());
    return el.substr(0, a + such.size()) + std::to_string(id) + el.substr(e);
}

std::string IdVon(const std::string& el) {
    const std::string such = "w:id=\"";
    const std::size_t a = el.find(such);
    if (a == std::string::npos) return {};
    const std::size_t e = el.find('"', a + such.size());
    return e == std::string::npos ? std::string() : el.substr(a + such.size(), e - a - such.size());
}

bool IstElement(const std::string& el, const std::string& name) {
    return el.rfind(name, 0) == 0 && el.size() > name.size() &&
           (el[name.size()] == ' ' || el[name.size()] == '/' || el[name.size()] == '>');
}

}  // namespace

bool erlaeuterung::XmlGanz(const std::string& xml, std::string* grund) {
    XML_Parser p = XML_ParserCreate(nullptr);
    if (!p) {
        if (grund) *grund = "kein Speicher";
        return false;
    }
    XML_SetUserData(p, p);
    XML_SetStartDoctypeDeclHandler(p, KeinDoctype);
    bool ok = true;
    // In pieces: a part may be larger than one call of the parser takes.
    constexpr std::size_t kStueck = 1 << 24;
    std::size_t pos = 0;
    do {
        const std::size_t n = std::min(kStueck, xml.size() - pos);
        ok = XML_Parse(p, xml.data() + pos, static_cast<int>(n), pos + n == xml.size()) == XML_STATUS_OK;
        pos += n;
    } while (ok && pos < xml.size());
    if (!ok && grund) *grund = "Zeile " + std::to_string(XML_GetCurrentLineNumber(p));
    XML_ParserFree(p);
    return ok;
}

void erlaeuterung::TextmarkenEindeutig(std::string& xml) {
    // Numbered anew in the order of the starts; an end belongs to the last start of its old id
    // still open (a start and its end are written next to each other), an end without start goes.
    std::map<std::string, std::vector<long>> offen;
    long naechste = 1;
    std::string out;
    out.reserve(xml.size());
    std::size_t pos = 0;
    for (std::size_t p = xml.find("<w:bookmark"); p != std::string::npos; p = xml.find("<w:bookmark", pos)) {
        const std::size_t e = xml.find('>', p);
        if (e == std::string::npos) break;
        const std::string el = xml.substr(p, e + 1 - p);
        out.append(xml, pos, p - pos);
        pos = e + 1;
        if (IstElement(el, "<w:bookmarkStart")) {
            const long neu = naechste++;
            offen[IdVon(el)].push_back(neu);
            out += MitId(el, neu);
        } else if (IstElement(el, "<w:bookmarkEnd")) {
            const auto it = offen.find(IdVon(el));
            if (it == offen.end() || it->second.empty()) continue;
            out += MitId(el, it->second.back());
            it->second.pop_back();
        } else {
            out += el;
        }
    }
    out.append(xml, pos, std::string::npos);
    xml.swap(out);
}

int erlaeuterung::PruefeZiel(const std::string& ordner, const std::string& datei, std::string* fehler) {
    const auto melde = [fehler](const std::string& text) {
        if (fehler) *fehler = text;
        return -1;
    };
    struct stat ziel {};
    if (stat(datei.c_str(), &ziel) != 0) return 0;  // a new file
    // The templates of the folder, by the file they are, however the target is spelled.
    for (const char* name : {kTextvorlage, kKopfvorlage, kTabellenvorlage})
        for (const char* endung : {".odt", ".docx", ".ods", ".xlsx"}) {
            const std::string vorlage = (std::filesystem::path(ordner) / (std::string(name) + endung)).string();
            struct stat v {};
            if (stat(vorlage.c_str(), &v) == 0 && v.st_dev == ziel.st_dev && v.st_ino == ziel.st_ino)
                return melde("Die Datei " + datei + " ist die Dokumentvorlage " + vorlage +
                             "; die Erläuterungen werden nicht über ihre Vorlage gespeichert. Bitte einen anderen Dateinamen wählen.");
        }
    // Write permission as the file shows it: also the administrator, whom the system lets write,
    // does not replace what the user protected.
    if (S_ISREG(ziel.st_mode) && ((ziel.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || access(datei.c_str(), W_OK) != 0))
        return melde("Die Datei " + datei + " ist schreibgeschützt; sie wird nicht ersetzt.");
    return 0;
}
