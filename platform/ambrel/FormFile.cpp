// Reader of our form files (format in FORMFILES.md).
#include "ambrel/FormFile.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <unordered_map>

namespace {
std::string g_FormFolder;

struct KindName {
    CNItemKind kind;
    const char* name;
};
constexpr KindName kKinds[] = {
    {CNItemKind::Static, "static"}, {CNItemKind::Edit, "edit"}, {CNItemKind::Check, "check"}, {CNItemKind::Radio, "radio"},
    {CNItemKind::Button, "button"}, {CNItemKind::List, "list"}, {CNItemKind::Combo, "combo"}, {CNItemKind::Group, "group"},
};

// Splits a line into words; a double-quoted word may hold blanks, and \n in it is a line break.
bool SplitWords(const std::string& line, std::vector<std::string>& words, std::vector<bool>& quoted) {
    size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
            ++i;
            continue;
        }
        if (line[i] == '#') break;
        if (line[i] == '"') {
            std::string w;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                if (line[i] == '\\' && i + 1 < line.size()) {
                    const char c = line[i + 1];
                    w += c == 'n' ? '\n' : c;
                    i += 2;
                    continue;
                }
                if (line[i] == '"') {
                    closed = true;
                    ++i;
                    break;
                }
                w += line[i++];
            }
            if (!closed) return false;
            words.push_back(w);
            quoted.push_back(true);
            continue;
        }
        size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r') ++j;
        words.push_back(line.substr(i, j - i));
        quoted.push_back(false);
        i = j;
    }
    return true;
}

// A decimal number that fits an int; anything else (letters, a number beyond int) is refused.
bool ToInt(const std::string& s, int& out) {
    if (s.empty() || s.find_first_not_of("-0123456789") != std::string::npos) return false;
    errno = 0;
    char* end = nullptr;
    const long long v = std::strtoll(s.c_str(), &end, 10);
    if (*end != '\0' || errno == ERANGE || v < INT_MIN || v > INT_MAX) return false;
    out = static_cast<int>(v);
    return true;
}

bool IsName(const std::string& s) {
    if (s.empty() || !(std::isalpha(static_cast<unsigned char>(s[0])) || s[0] == '_')) return false;
    for (char c : s)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
    return true;
}

// Whether `s` is well-formed UTF-8 without a NUL: no stray continuation byte, no overlong form,
// no surrogate, nothing beyond U+10FFFF. A label of any other bytes would reach the screen as
// whatever the renderer makes of them, and a NUL would cut it short there.
const char* TextFault(const std::string& s) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const size_t n = s.size();
    for (size_t i = 0; i < n;) {
        const unsigned char c = p[i];
        if (c == 0) return "Nullzeichen im Text";
        if (c < 0x80) {
            ++i;
            continue;
        }
        size_t len = 0;
        unsigned char lo = 0x80, hi = 0xBF;  // the allowed range of the second byte
        if (c >= 0xC2 && c <= 0xDF) {
            len = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            len = 3;
            if (c == 0xE0) lo = 0xA0;  // overlong below U+0800
            if (c == 0xED) hi = 0x9F;  // surrogates
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4;
            if (c == 0xF0) lo = 0x90;  // overlong below U+10000
            if (c == 0xF4) hi = 0x8F;  // beyond U+10FFFF
        } else {
            return "kein gültiges UTF-8";
        }
        if (i + len > n || p[i + 1] < lo || p[i + 1] > hi) return "kein gültiges UTF-8";
        for (size_t k = 2; k < len; ++k)
            if ((p[i + k] & 0xC0) != 0x80) return "kein gültiges UTF-8";
        i += len;
    }
    return nullptr;
}

bool InRange(int v, int lo) { return v >= lo && v <= kCNMaxFormSize; }

bool ApplyOption(const std::string& word, CNItemSpec& item) {
    const size_t eq = word.find('=');
    if (eq == std::string::npos) return false;
    const std::string key = word.substr(0, eq), value = word.substr(eq + 1);
    if (key == "name") {
        if (!IsName(value) || !item.m_Name.empty()) return false;
        item.m_Name = value;
        return true;
    }
    if (key == "choices") {
        std::stringstream ss(value);
        std::string c;
        while (std::getline(ss, c, '|')) item.m_Choices.push_back(c);
        return true;
    }
    int v = 0;
    if (!ToInt(value, v) || v < 0) return false;
    if (key == "tab")
        item.m_nTab = v;
    else if (key == "layer")
        item.m_nLayer = v;
    else if (key == "page")
        item.m_nPage = v;
    else if (key == "group")
        item.m_nGroup = v;
    else if (key == "hidden")
        item.m_bHidden = v != 0;
    else if (key == "disabled")
        item.m_bDisabled = v != 0;
    else if (key == "editable")
        item.m_bEditable = v != 0;
    else if (key == "multiline")
        item.m_bMultiline = v != 0;
    else if (key == "default")
        item.m_bDefault = v != 0;
    else
        return false;
    return true;
}
}  // namespace

void CNSetFormFolder(const std::string& folder) { g_FormFolder = folder; }

std::string CNGetFormFolder() {
    if (const char* env = std::getenv("VARNEL_FORMS"); env && *env) return env;
    return g_FormFolder;
}

std::string CNResolveFormFile(const std::string& name) {
    if (name.empty() || name[0] != '*') return name;
    const std::string folder = CNGetFormFolder();
    const std::string path = folder.empty() ? name.substr(1) : folder + "/" + name.substr(1);
    // The modules name their form files in any case ("*erb_1.RRC" for ERB_1.RRC): when the name
    // as written is missing, the one file of the folder that matches it without case is meant.
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) return path;
    const std::filesystem::path p(path);
    const std::filesystem::path dir = p.has_parent_path() ? p.parent_path() : std::filesystem::path(".");
    auto gross = [](std::string s) {
        for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return s;
    };
    const std::string wanted = gross(p.filename().string());
    std::string hit;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        if (gross(entry.path().filename().string()) != wanted) continue;
        if (!hit.empty()) return path;  // two files differ only in case: none is guessed
        hit = entry.path().string();
    }
    return hit.empty() ? path : hit;
}

const char* CNItemKindName(CNItemKind kind) {
    for (const KindName& k : kKinds)
        if (k.kind == kind) return k.name;
    return "?";
}

bool CNParseForm(const std::string& text, CNFormSpec& out, std::string& error) {
    out = CNFormSpec();
    // A UTF-8 byte-order mark before the first line is allowed and ignored.
    const size_t start = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    std::stringstream in(text.substr(start));
    std::string line;
    int lineNo = 0;
    bool haveForm = false;
    while (std::getline(in, line)) {
        ++lineNo;
        std::vector<std::string> w;
        std::vector<bool> q;
        const std::string where = "Zeile " + std::to_string(lineNo) + ": ";
        if (const char* fault = TextFault(line)) {
            error = where + fault;
            return false;
        }
        if (!SplitWords(line, w, q)) {
            error = where + "Anführungszeichen nicht geschlossen";
            return false;
        }
        if (w.empty()) continue;
        if (w[0] == "form") {
            if (haveForm) {
                error = where + "zweite form-Zeile";
                return false;
            }
            if (w.size() != 4 || !q[1] || !ToInt(w[2], out.m_W) || !ToInt(w[3], out.m_H)) {
                error = where + "erwartet: form \"Titel\" Breite Höhe";
                return false;
            }
            if (!InRange(out.m_W, 1) || !InRange(out.m_H, 1)) {
                error = where + "Breite und Höhe müssen zwischen 1 und " + std::to_string(kCNMaxFormSize) + " liegen";
                return false;
            }
            out.m_Caption = w[1];
            haveForm = true;
            continue;
        }
        if (w[0] != "item") {
            error = where + "unbekanntes Schlüsselwort '" + w[0] + "'";
            return false;
        }
        if (!haveForm) {
            error = where + "item vor form";
            return false;
        }
        CNItemSpec item;
        bool kindOk = false;
        if (w.size() < 8 || !ToInt(w[1], item.m_nID) || !ToInt(w[3], item.m_X) || !ToInt(w[4], item.m_Y) || !ToInt(w[5], item.m_W) ||
            !ToInt(w[6], item.m_H) || !q.back()) {
            error = where + "erwartet: item Id Art x y Breite Höhe [Optionen] \"Text\"";
            return false;
        }
        if (item.m_nID < 0) {
            error = where + "negative Id " + std::to_string(item.m_nID);
            return false;
        }
        if (!InRange(item.m_X, 0) || !InRange(item.m_Y, 0) || !InRange(item.m_W, 0) || !InRange(item.m_H, 0)) {
            error = where + "Position und Größe müssen zwischen 0 und " + std::to_string(kCNMaxFormSize) + " liegen";
            return false;
        }
        for (const KindName& k : kKinds)
            if (w[2] == k.name) {
                item.m_Kind = k.kind;
                kindOk = true;
            }
        if (!kindOk) {
            error = where + "unbekannte Art '" + w[2] + "'";
            return false;
        }
        for (size_t i = 7; i + 1 < w.size(); ++i)
            if (q[i] || !ApplyOption(w[i], item)) {
                error = where + "unbekannte Option '" + w[i] + "'";
                return false;
            }
        if (!item.m_Name.empty() && item.m_nID == 0) {
            error = where + "ein Name braucht eine Id";
            return false;
        }
        item.m_Label = w.back();
        for (const CNItemSpec& other : out.m_Items) {
            // An id may come again on another page of a paged form (the same field of the
            // official form on both pages); on one page, and outside pages, it is unique.
            const bool andereSeite = other.m_nPage != 0 && item.m_nPage != 0 && other.m_nPage != item.m_nPage;
            if (other.m_nID == item.m_nID && item.m_nID != 0 && !andereSeite) {
                error = where + "Id " + std::to_string(item.m_nID) + " doppelt";
                return false;
            }
            if (!item.m_Name.empty() && other.m_Name == item.m_Name) {
                error = where + "Name '" + item.m_Name + "' doppelt";
                return false;
            }
        }
        out.m_Items.push_back(item);
    }
    if (!haveForm) {
        error = "keine form-Zeile";
        return false;
    }
    return true;
}

bool CNReadFormFile(const std::string& path, CNFormSpec& out, std::string& error) {
    std::ifstream f(path, std::ios::binary);
    if (!f) {
        error = "Formulardatei '" + path + "' nicht gefunden";
        return false;
    }
    std::stringstream ss;
    ss << f.rdbuf();
    std::string text = std::move(ss).str();
    // Every opening of a window reads its form file again, mostly unchanged: the file is read
    // each time and its description parsed again only when its bytes differ from the last
    // read of that path, so a changed file is never shown from an older reading.
    static std::mutex sperre;
    static std::unordered_map<std::string, std::pair<std::string, CNFormSpec>> gelesen;
    {
        const std::lock_guard<std::mutex> halt(sperre);
        const auto it = gelesen.find(path);
        if (it != gelesen.end() && it->second.first == text) {
            out = it->second.second;
            return true;
        }
    }
    if (!CNParseForm(text, out, error)) {
        error = path + ": " + error;
        return false;
    }
    const std::lock_guard<std::mutex> halt(sperre);
    gelesen[path] = {std::move(text), out};
    return true;
}
