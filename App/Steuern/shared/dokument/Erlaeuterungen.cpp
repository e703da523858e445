// The explanations documents: a template is read as the parts of its container, its bookmarks or
// named cells are filled in the XML, and the parts go out through the sheet export's container
// writer. The XML is changed only at the places named; everything else of the template (the
// office's letterhead, styles, pictures) passes through as it is.
#include "Erlaeuterungen.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <set>

#include "SteuerDokument.h"
#include "benvar/Systemfehler.h"
#include "dervint/TDataList.h"

namespace {

using erlaeuterung::Teile;

// Bounds of what a template may be: an office's letter fits well within them, a damaged or
// hostile file does not get the program to fill its memory.
constexpr off_t kMaxDatei = 16 * 1024 * 1024;
// Both limits apply to the unpacked sizes the container declares, one part at a time and added up,
// and LeseContainer tests them before it makes a buffer. A small packed file that would unpack to
// gigabytes therefore fails without the memory being taken.
constexpr zip_uint64_t kMaxTeil = 32 * 1024 * 1024, kMaxGesamt = 64 * 1024 * 1024;
constexpr zip_int64_t kMaxTeile = 2000;

// Returns false in every case, so a bool function can set the message and fail in one return
// statement. `fehler` may be null; the message is then dropped.
bool MeldeFehler(std::string* fehler, const std::string& text) {
    if (fehler) *fehler = text;
    return false;
}

// The same shortcut for functions that answer with a code: the message is set if wanted, and the
// result is -1.
int FehlerRc(std::string* fehler, const std::string& text) {
    MeldeFehler(fehler, text);
    return -1;
}

std::string KleineEndung(std::string s) {
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which the bytes of an umlaut have where char is signed.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Reads the file behind an open descriptor whole.
bool LeseAlles(int fd, off_t groesse, std::string& inhalt) {
    // The size comes from the caller's fstat, so the buffer is made once and no more than that is
    // read, even if the file has grown since. A file that has become shorter ends in n == 0 and
    // counts as a failure.
    inhalt.resize(static_cast<std::size_t>(groesse));
    std::size_t gelesen = 0;
    while (gelesen < inhalt.size()) {
        // read may deliver less than asked for, so the loop goes on behind what it has. A call
        // interrupted by a signal (EINTR) is simply repeated.
        const ssize_t n = read(fd, inhalt.data() + gelesen, inhalt.size() - gelesen);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        gelesen += static_cast<std::size_t>(n);
    }
    return true;
}

// A name in the container that stays inside it when unpacked.
bool SichererName(const std::string& name) {
    // A backslash is refused as well, because some systems take it for a folder separator. A ".."
    // is refused wherever it stands in the path, so "a/../b" fails too although it would stay
    // inside.
    if (name.empty() || name[0] == '/' || name.find('\\') != std::string::npos) return false;
    for (const auto& teil : std::filesystem::path(name))
        if (teil == "..") return false;
    return true;
}

// Unpacks the container in memory into pairs of name and content, in the container's order. On
// failure `teile` may already hold some parts, and the caller has to clear it.
bool LeseContainer(const std::string& daten, Teile& teile, std::string& grund) {
    zip_error_t fz;
    zip_error_init(&fz);
    // The 0 tells libzip not to free the buffer: `daten` stays the caller's and must live until
    // the archive is closed.
    zip_source_t* q = zip_source_buffer_create(daten.data(), daten.size(), 0, &fz);
    zip_t* z = q ? zip_open_from_source(q, ZIP_RDONLY | ZIP_CHECKCONS, &fz) : nullptr;
    zip_error_fini(&fz);
    if (!z) {
        // zip_open_from_source takes over the source only when it succeeds. After a failed open
        // the source is still ours and must be freed here; after a successful one zip_close does
        // it.
        if (q) zip_source_free(q);
        grund = "sie ist keine Dokumentdatei oder beschädigt";
        return false;
    }
    const zip_int64_t n = zip_get_num_entries(z, 0);
    // A container without entries is refused like one with too many. From here on `ok` carries the
    // first failure out of the loop, so that zip_close is reached on every way.
    bool ok = n > 0 && n <= kMaxTeile;
    zip_uint64_t gesamt = 0;
    for (zip_int64_t i = 0; ok && i < n; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        // libzip marks in `valid` which fields it could fill; name and size are used below, so
        // both must be there.
        ok = zip_stat_index(z, static_cast<zip_uint64_t>(i), 0, &st) == 0 && (st.valid & ZIP_STAT_NAME) && (st.valid & ZIP_STAT_SIZE);
        if (!ok) break;
        const std::string name = st.name;
        // Folder entries carry no content and are left out; the written document then has its
        // parts without them.
        if (!name.empty() && name.back() == '/') continue;
        // The sum is built before the test. A huge declared size could wrap it round, but such a
        // part already fails the limit for a single part in the next line.
        gesamt += st.size;
        ok = SichererName(name) && st.size <= kMaxTeil && gesamt <= kMaxGesamt;
        zip_file_t* f = ok ? zip_fopen_index(z, static_cast<zip_uint64_t>(i), 0) : nullptr;
        // This covers both cases at once: a part refused by the line before has no handle, and
        // neither has one that libzip could not open.
        ok = f != nullptr;
        if (!ok) break;
        std::string inhalt(static_cast<std::size_t>(st.size), '\0');
        // Fewer bytes than declared means a damaged part; it must not go on as a part padded with
        // zero bytes.
        ok = zip_fread(f, inhalt.data(), st.size) == static_cast<zip_int64_t>(st.size);
        zip_fclose(f);
        teile.emplace_back(name, std::move(inhalt));
    }
    zip_close(z);
    if (!ok) grund = "ihr Inhalt ist beschädigt oder zu groß";
    return ok;
}

// The parts checked for being whole XML. Pictures and other binary parts pass through unchecked.
bool IstXmlTeil(const std::string& name) { return name.ends_with(".xml") || name.ends_with(".rels"); }

// The document as filled is whole before it is written: a place of the template that the filling
// could not take leaves no broken file behind.
bool SchreibeGanz(const Teile& teile, bool ersterUngepackt, const std::string& vorlage, const std::string& datei, std::string* fehler) {
    // All parts are checked before the writer is called, so a failure here leaves the target file
    // untouched. The message names the template, the part and the place within it.
    for (const auto& [name, inhalt] : teile) {
        std::string wo;
        if (IstXmlTeil(name) && !erlaeuterung::XmlGanz(inhalt, &wo))
            return MeldeFehler(fehler, "Die Dokumentvorlage " + vorlage + " kann nicht gefüllt werden (Teil " + name + ", " + wo + ").");
    }
    return SteuerSchreibeContainer(teile, ersterUngepackt, datei, fehler) == 0;
}

// Gives a pointer into the vector, or null when there is no such part. It holds only while `teile`
// is neither extended nor reordered, so the callers finish their changes before they move
// "mimetype" to the front.
std::string* Teil(Teile& teile, const std::string& name) {
    for (auto& t : teile)
        if (t.first == name) return &t.second;
    return nullptr;
}

// --- word-processor documents ---

std::string Attribut(const std::string& element, const std::string& name) {
    // Plain text search in one start tag. The value comes back as it is written, with entities
    // such as &amp;amp; still encoded; a missing attribute and an empty one both give "".
    const std::string such = name + "=\"";
    const std::size_t a = element.find(such);
    if (a == std::string::npos) return {};
    const std::size_t e = element.find('"', a + such.size());
    return e == std::string::npos ? std::string() : element.substr(a + such.size(), e - a - such.size());
}

// The start and end (past the closing '>') of the bookmark element `name` from `ab`, or npos.
std::pair<std::size_t, std::size_t> FindeTextmarke(const std::string& xml, bool odt, const std::string& name, std::size_t ab) {
    const std::string attr = (odt ? "text:name=\"" : "w:name=\"") + name + "\"";
    // Other elements can carry the same name attribute, for instance a bookmark's end in
    // OpenDocument. Each hit is therefore traced back to its '<', and the search goes on when the
    // element is not a bookmark's start.
    for (std::size_t p = xml.find(attr, ab); p != std::string::npos; p = xml.find(attr, p + 1)) {
        const std::size_t a = xml.rfind('<', p);
        const std::size_t e = xml.find('>', p);
        if (a == std::string::npos || e == std::string::npos) break;
        const std::string kopf = xml.substr(a, p - a);
        // The blank at the end of each pattern matters: it keeps "<text:bookmark " from matching
        // "<text:bookmark-end " or "<text:bookmark-ref ". A point bookmark and the start of a
        // spanning one are both accepted.
        const bool ist = odt ? (kopf.rfind("<text:bookmark ", 0) == 0 || kopf.rfind("<text:bookmark-start ", 0) == 0)
                             : kopf.rfind("<w:bookmarkStart ", 0) == 0;
        if (ist) return {a, e + 1};
    }
    return {std::string::npos, std::string::npos};
}

// In OpenDocument, text may stand directly in a paragraph; Word needs it in a run with a text
// element. xml:space="preserve" keeps blanks at the start and end of the text, which Word would
// otherwise drop.
std::string Lauf(const std::string& text, bool odt) {
    if (odt) return SteuerXmlText(text);
    return "<w:r><w:t xml:space=\"preserve\">" + SteuerXmlText(text) + "</w:t></w:r>";
}

// The paragraph around `pos`: from its start tag to past its end tag, or npos.
std::pair<std::size_t, std::size_t> Absatz(const std::string& xml, bool odt, std::size_t pos) {
    // Looks backwards for the nearest start and forwards for the nearest end. Each tag is searched
    // in two forms, with '>' and with a blank, because the bare beginning "<w:p" would also hit
    // "<w:pPr>" and similar elements.
    std::size_t a = std::string::npos;
    const std::vector<std::string> starts =
        odt ? std::vector<std::string>{"<text:p>", "<text:p ", "<text:h>", "<text:h "} : std::vector<std::string>{"<w:p>", "<w:p "};
    for (const std::string& s : starts) {
        const std::size_t k = xml.rfind(s, pos);
        if (k != std::string::npos && (a == std::string::npos || k > a)) a = k;
    }
    std::size_t e = std::string::npos;
    for (const char* s : odt ? std::vector<const char*>{"</text:p>", "</text:h>"} : std::vector<const char*>{"</w:p>"}) {
        const std::size_t k = xml.find(s, pos);
        if (k != std::string::npos && (e == std::string::npos || k < e)) e = k + std::string(s).size();
    }
    if (a == std::string::npos || e == std::string::npos) return {std::string::npos, std::string::npos};
    return {a, e};
}

// Puts `block` (paragraphs, tables) in place of the paragraph that holds the bookmark `name`;
// false when the template has no such bookmark.
bool ErsetzeAbsatz(std::string& xml, bool odt, const std::string& name, const std::string& block) {
    // Finds the bookmark, then the paragraph around it, and swaps the whole paragraph: any other
    // text in it goes too. A bookmark that lies in no paragraph also gives false, with the XML
    // unchanged.
    const auto [m, me] = FindeTextmarke(xml, odt, name, 0);
    if (m == std::string::npos) return false;
    const auto [a, e] = Absatz(xml, odt, m);
    if (a == std::string::npos) return false;
    // The bookmark stays, in front of what takes its paragraph's place.
    const std::string marke = xml.substr(m, me - m);
    // In Word a bookmark is a pair tied together by w:id. The old end normally goes with the
    // paragraph, so a new one with the same id is put directly behind the start.
    const std::string ende = odt ? "" : "<w:bookmarkEnd w:id=\"" + Attribut(marke, "w:id") + "\"/>";
    // A bookmark that spans text keeps its place as a point: its end went with the paragraph.
    const std::string punkt = "<text:bookmark text:name=\"" + SteuerXmlText(name) + "\"/>";
    // The anchor is a paragraph of its own because the block may begin with a table, which cannot
    // stand inside a paragraph. The text stays findable under the bookmark's name afterwards.
    const std::string anker = odt ? "<text:p>" + punkt + "</text:p>" : "<w:p>" + marke + ende + "</w:p>";
    xml.replace(a, e - a, anker + block);
    return true;
}

// One paragraph for each line. Without lines the result is empty, and ErsetzeAbsatz then leaves
// just the anchor paragraph.
std::string Absaetze(const std::vector<std::string>& zeilen, bool odt) {
    std::string x;
    for (const std::string& z : zeilen) x += odt ? "<text:p>" + SteuerXmlText(z) + "</text:p>" : "<w:p>" + Lauf(z, false) + "</w:p>";
    return x;
}

// `start` is given without its '>', so the element is found with or without attributes; the
// content begins behind the '>' of that tag. A missing start or end gives "", the same as an empty
// element.
std::string Zwischen(const std::string& xml, const std::string& start, const std::string& ende) {
    std::size_t a = xml.find(start);
    if (a == std::string::npos) return {};
    a = xml.find('>', a);
    const std::size_t e = xml.find(ende, a);
    if (a == std::string::npos || e == std::string::npos) return {};
    return xml.substr(a + 1, e - a - 1);
}

// Removes from `start` to the end of `ende`, both included. If either is missing, the text stays
// as it is.
void Entferne(std::string& xml, const std::string& start, const std::string& ende) {
    const std::size_t a = xml.find(start);
    if (a == std::string::npos) return;
    const std::size_t e = xml.find(ende, a);
    if (e != std::string::npos) xml.erase(a, e + ende.size() - a);
}

// Adds automatic styles to an OpenDocument content part.
void StileDazu(std::string& content, const std::string& stile) {
    // Three forms of a content part are handled: a filled style section (the new styles go to its
    // end), a self-closing one (opened up) and none at all (made in front of the body, where the
    // format expects it).
    if (stile.empty()) return;
    if (const std::size_t e = content.find("</office:automatic-styles>"); e != std::string::npos) {
        content.insert(e, stile);
    } else if (const std::size_t l = content.find("<office:automatic-styles/>"); l != std::string::npos) {
        content.replace(l, std::string("<office:automatic-styles/>").size(),
                        "<office:automatic-styles>" + stile + "</office:automatic-styles>");
    } else if (const std::size_t b = content.find("<office:body"); b != std::string::npos) {
        content.insert(b, "<office:automatic-styles>" + stile + "</office:automatic-styles>");
    }
}

// The header template's body as a block for the explanations, with its automatic styles renamed
// so they cannot meet the styles of the explanations template.
std::string OdtKopfblock(std::string content, std::string& stile) {
    stile = Zwischen(content, "<office:automatic-styles", "</office:automatic-styles>");
    std::string body = Zwischen(content, "<office:text", "</office:text>");
    // Sequence declarations belong at the beginning of a text document. The block lands in the
    // middle of another one, so they cannot come along.
    Entferne(body, "<text:sequence-decls", "</text:sequence-decls>");
    Entferne(body, "<office:forms", "/>");
    std::set<std::string> namen;
    static const std::regex kName("style:name=\"([^\"]*)\"");
    // Collects the names the header template defines itself. Only these are renamed below; a
    // reference to a common style such as "Standard" keeps its name and meets the style of that
    // name in the explanations template.
    for (auto it = std::sregex_iterator(stile.begin(), stile.end(), kName); it != std::sregex_iterator(); ++it) namen.insert((*it)[1]);
    static const std::regex kBezug("(style-name|style:name)=\"([^\"]*)\"");
    // Copies the text between the matches unchanged and rewrites each match. The pattern also hits
    // the tail of longer attributes: with P1 among the names, text:style-name="P1" becomes
    // text:style-name="Kopf_P1", the "text:" being part of the copied text.
    const auto umbenennen = [&namen](const std::string& s) {
        std::string out;
        std::size_t pos = 0;
        for (auto it = std::sregex_iterator(s.begin(), s.end(), kBezug); it != std::sregex_iterator(); ++it) {
            const std::smatch& m = *it;
            out.append(s, pos, static_cast<std::size_t>(m.position(0)) - pos);
            out += m[1].str() + "=\"" + (namen.count(m[2]) ? "Kopf_" : "") + m[2].str() + "\"";
            pos = static_cast<std::size_t>(m.position(0) + m.length(0));
        }
        return out + s.substr(pos);
    };
    // Definitions and references go through the same renaming, so they still fit together. `namen`
    // was filled before and does not change here.
    stile = umbenennen(stile);
    return umbenennen(body);
}

// The header template's body without its section properties; its bookmark ids moved out of the
// way of the explanations template's.
std::string DocxKopfblock(const std::string& document) {
    std::string body = Zwischen(document, "<w:body", "</w:body>");
    // The body's section properties are its last element. In the middle of the letter they would
    // be out of place, and the page layout is to come from the explanations template.
    if (const std::size_t s = body.rfind("<w:sectPr"); s != std::string::npos) body.erase(s);
    static const std::regex kId("(<w:bookmark(?:Start|End)[^>]*w:id=\")([0-9]+)\"");
    std::string out;
    std::size_t pos = 0;
    for (auto it = std::sregex_iterator(body.begin(), body.end(), kId); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        out.append(body, pos, static_cast<std::size_t>(m.position(0)) - pos);
        // Start and end of a bookmark get the same shift, so the pairs stay together: id 3 becomes
        // 1003 in both. This keeps clear of the letter's own ids as long as those are below 1000.
        out += m[1].str() + std::to_string(1000 + std::stol(m[2].str())) + "\"";
        pos = static_cast<std::size_t>(m.position(0) + m.length(0));
    }
    return out + body.substr(pos);
}

const char* Hauptteil(bool odt) { return odt ? "content.xml" : "word/document.xml"; }

// Puts the letter together in a fixed order: header block, fields, calculation, hints, and the
// styles last. `stile` collects along the way what the inserted blocks need and is written in one
// go.
bool SchreibeText(const std::string& ordner, const ErlaeuterungInhalt& inhalt, bool odt, const std::string& datei, std::string* fehler) {
    const std::string endung = odt ? ".odt" : ".docx";
    Teile teile, kopf;
    if (erlaeuterung::LeseVorlage(ordner, std::string(erlaeuterung::kTextvorlage) + endung, teile, fehler) != 0 ||
        erlaeuterung::LeseVorlage(ordner, std::string(erlaeuterung::kKopfvorlage) + endung, kopf, fehler) != 0)
        return false;
    std::string* xml = Teil(teile, Hauptteil(odt));
    const std::string* kopfXml = Teil(kopf, Hauptteil(odt));
    if (!xml || !kopfXml)
        return MeldeFehler(fehler, "Die Dokumentvorlage " + std::string(erlaeuterung::kTextvorlage) + endung + " ist unvollständig.");
    std::string stile;
    const std::string block = odt ? OdtKopfblock(*kopfXml, stile) : DocxKopfblock(*kopfXml);
    // This must come before the fields are filled, because the header block brings bookmarks of
    // its own which the loops below can then find. A template without the bookmark "Kopfzeile" is
    // no error; the letter then has no header block.
    ErsetzeAbsatz(*xml, odt, "Kopfzeile", block);
    for (const ErlaeuterungFeld& f : inhalt.m_Kopf) erlaeuterung::FuelleTextmarke(*xml, odt, f.m_Name, f.m_Text);
    for (const ErlaeuterungFeld& f : inhalt.m_Felder) erlaeuterung::FuelleTextmarke(*xml, odt, f.m_Name, f.m_Text);
    if (inhalt.m_pBlatt) {
        const SteuerBlattXml blatt = SteuerBlattAlsXml(*inhalt.m_pBlatt, inhalt.m_bLang, inhalt.m_Waehrung, odt);
        // The sheet's styles are taken along only when its tables really went in. A template may
        // leave out the bookmark "Berechnung".
        if (ErsetzeAbsatz(*xml, odt, "Berechnung", blatt.m_Tabellen)) stile += blatt.m_Stile;
    }
    // Without hints this still runs, so the placeholder paragraph in the template is replaced by
    // an empty one.
    ErsetzeAbsatz(*xml, odt, "Hinweise", Absaetze(inhalt.m_Hinweise, odt));
    if (odt)
        StileDazu(*xml, stile);
    else
        erlaeuterung::TextmarkenEindeutig(*xml);  // the header block's bookmarks beside the letter's
    // The OpenDocument "mimetype" goes first, unpacked.
    std::stable_partition(teile.begin(), teile.end(), [](const auto& t) { return t.first == "mimetype"; });
    return SchreibeGanz(teile, odt && !teile.empty() && teile.front().first == "mimetype", std::string(erlaeuterung::kTextvorlage) + endung,
                        datei, fehler);
}

// --- spreadsheets ---

// A cell address of a named cell: sheet, row and column counted from 0.
struct Zelle {
    // The sheet's name in plain form, without quotes, '$' or XML entities; whoever searches the
    // XML for it has to encode it again.
    std::string m_Tabelle;
    int m_nZeile = 0, m_nSpalte = 0;
};

// "B12" (also "$B$12") from `s`: column and row from 0; false when it is no cell.
bool LeseZellbezug(const std::string& s, int& zeile, int& spalte) {
    // Example "$B$12": the letter gives sp = 2, the digits z = 12, so the result is row 11 and
    // column 1. What follows is ignored, so a range such as "B2:C3" yields its first cell. On
    // false the two outputs keep their values.
    std::size_t i = 0;
    int sp = 0, z = 0;
    if (i < s.size() && s[i] == '$') ++i;
    const std::size_t a = i;
    // Column letters count in base 26 with A as 1: "AB" gives 1 * 26 + 2 = 28, column 27 from 0.
    // The limit of three letters, like that of seven digits for the row, keeps the int from
    // overflowing.
    while (i < s.size() && std::isalpha(static_cast<unsigned char>(s[i])) && i - a < 3)
        sp = sp * 26 + (std::toupper(static_cast<unsigned char>(s[i++])) - 'A' + 1);
    if (i == a) return false;
    if (i < s.size() && s[i] == '$') ++i;
    const std::size_t b = i;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])) && i - b < 7) z = z * 10 + (s[i++] - '0');
    if (i == b || z < 1) return false;
    zeile = z - 1;
    spalte = sp - 1;
    return true;
}

std::string Spaltenname(int spalte) {
    std::string s;
    // The reverse of the column reading. There is no digit for zero, hence n - 1 in both places:
    // column 25 gives "Z"; column 26 starts with n = 27, gives 'A', goes on with n = 1 and gives
    // "AA".
    for (int n = spalte + 1; n > 0; n = (n - 1) / 26) s.insert(s.begin(), static_cast<char>('A' + (n - 1) % 26));
    return s;
}

// A sheet name of an address: quoted ('a ''b''') or plain.
std::string Tabellenname(std::string s) {
    if (!s.empty() && s[0] == '$') s.erase(0, 1);
    if (s.size() >= 2 && s.front() == '\'' && s.back() == '\'') {
        s = s.substr(1, s.size() - 2);
        // A quote inside a quoted name is written twice. The search goes on behind the quote that
        // stays, so four quotes in a row become two and not one.
        for (std::size_t p = s.find("''"); p != std::string::npos; p = s.find("''", p + 1)) s.erase(p, 1);
    }
    return s;
}

std::string XmlZurueck(std::string s) {
    // &amp;amp; has to come last. If it were replaced first, the text "&amp;amp;lt;" would turn
    // into "&amp;lt;" and then wrongly into "<".
    const std::pair<const char*, const char*> ersetzungen[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    for (const auto& [von, nach] : ersetzungen)
        for (std::size_t p = s.find(von); p != std::string::npos; p = s.find(von, p + 1)) s.replace(p, std::string(von).size(), nach);
    return s;
}

// "Tabelle.B2", "$'Tabelle 1'.$B$2:.$C$3" (OpenDocument) or "Tabelle!$B$2" (Excel).
bool LeseAdresse(const std::string& text, char trenner, Zelle& z) {
    const std::string s = XmlZurueck(text);
    // Takes the last separator before the first ':'. In "$'Tabelle 1'.$B$2:.$C$3" that is the dot
    // in front of $B$2, not the one in front of $C$3; and a dot within a sheet's name does no
    // harm, since the last one counts.
    const std::size_t p = s.rfind(trenner, s.find(':') == std::string::npos ? std::string::npos : s.find(':'));
    if (p == std::string::npos) return false;
    z.m_Tabelle = Tabellenname(s.substr(0, p));
    return LeseZellbezug(s.substr(p + 1), z.m_nZeile, z.m_nSpalte);
}

// A value of the sheet as a number ("1.234,56", "-12"), or false.
bool AlsZahl(const std::string& text, std::string& zahl) {
    // Turns the German notation into the one the file formats store: dots are dropped, the comma
    // becomes a point, so "1.234,56" gives "1234.56". A minus counts only in front. Any other
    // character makes the text no number, and `zahl` is then left alone.
    std::string s;
    for (char c : text) {
        if (c == '.') continue;
        if (c == ',') {
            s += '.';
        } else if ((c >= '0' && c <= '9') || (c == '-' && s.empty())) {
            s += c;
        } else {
            return false;
        }
    }
    if (s.empty() || s == "-" || s.back() == '.' || std::count(s.begin(), s.end(), '.') > 1) return false;
    zahl = s;
    return true;
}

// What goes into one cell.
struct Wert {
    // The text is what a reader sees. m_Zahl is its form with a decimal point and is valid only
    // while m_bZahl is set.
    std::string m_Text;
    bool m_bZahl = false;
    std::string m_Zahl;
};

// For fields and hints: they stay text even when they look like a number, so a leading zero is not
// lost.
Wert TextWert(const std::string& text) {
    Wert w;
    w.m_Text = text;
    return w;
}

// Only an amount column is tried as a number. If that fails, for instance with an empty cell or a
// word, the value stays text.
Wert AlsWert(const std::string& text, bool betrag) {
    Wert w = TextWert(text);
    if (betrag) w.m_bZahl = AlsZahl(text, w.m_Zahl);
    return w;
}

// The element at `a` (a start tag): the position past its end, self-closing or closed by `ende`.
std::size_t ElementEnde(const std::string& xml, std::size_t a, const std::string& ende) {
    const std::size_t t = xml.find('>', a);
    if (t == std::string::npos) return std::string::npos;
    // A '/' directly before the '>' marks a self-closing element, which ends right there.
    // Otherwise the first closing tag counts, so this fits elements that do not contain one of
    // their own kind.
    if (xml[t - 1] == '/') return t + 1;
    const std::size_t e = xml.find(ende, t);
    return e == std::string::npos ? std::string::npos : e + ende.size();
}

// The next start tag `<name` (followed by a blank, '>' or '/') in [ab, bis).
std::size_t NaechstesElement(const std::string& xml, const std::string& name, std::size_t ab, std::size_t bis) {
    for (std::size_t p = xml.find("<" + name, ab); p != std::string::npos && p < bis; p = xml.find("<" + name, p + 1)) {
        // The character behind the name decides: without this test, a search for "c" would stop at
        // "<col", and one for "row" at "<rowBreaks".
        const char c = xml[p + 1 + name.size()];
        if (c == ' ' || c == '>' || c == '/') return p;
    }
    return std::string::npos;
}

int Wiederholung(const std::string& element, const char* attr) {
    // Just the element's own start tag is searched, not its content. A missing, unreadable or zero
    // count is taken as 1, so the index in OdsElement moves on with each element.
    const std::string w = Attribut(element.substr(0, element.find('>')), attr);
    return w.empty() ? 1 : std::max(1, std::atoi(w.c_str()));
}

std::string MitWiederholung(const std::string& element, const char* attr, int n) {
    const std::size_t t = element.find('>');
    std::string kopf = element.substr(0, t), rest = element.substr(t);
    const std::string such = std::string(attr) + "=\"";
    // Takes out the attribute together with the blank before it and its closing quote. With n = 1
    // nothing is put back, since an element without the attribute stands for one.
    if (const std::size_t a = kopf.find(such); a != std::string::npos) kopf.erase(a - 1, kopf.find('"', a + such.size()) + 2 - a);
    if (n > 1) {
        // In a self-closing element the part before the '>' ends in '/'. The new attribute has to
        // go in front of it, so the '/' is taken off and put back afterwards.
        const bool zu = !kopf.empty() && kopf.back() == '/';
        if (zu) kopf.pop_back();
        kopf += " " + such + std::to_string(n) + "\"" + (zu ? "/" : "");
    }
    return kopf + rest;
}

// Of the elements `name` in [a, e) (an OpenDocument row or table), the one at index `ziel`, split
// out of a repeated run; missing ones are added before `e` as `leer`. Start and end of it.
std::pair<std::size_t, std::size_t> OdsElement(std::string& xml, std::size_t a, std::size_t& e, const std::vector<std::string>& namen,
                                               const std::string& ende, const char* attr, int ziel, const std::string& leer) {
    int index = 0;
    std::size_t p = a;
    while (true) {
        std::size_t n = std::string::npos, k = 0;
        // Several element names can count as one sequence, as normal and covered cells do. The one
        // that starts first is next in document order.
        for (std::size_t i = 0; i < namen.size(); ++i)
            if (const std::size_t q = NaechstesElement(xml, namen[i], p, e); q < n) n = q, k = i;
        if (n == std::string::npos) break;
        const std::size_t ne = ElementEnde(xml, n, k == 0 ? ende : "</" + namen[k] + ">");
        if (ne == std::string::npos || ne > e) break;
        const std::string el = xml.substr(n, ne - n);
        const int rep = Wiederholung(el, attr);
        if (ziel < index + rep) {
            // Example: a run at index 3 with 4 repeats covers 3 to 6. For ziel = 5 this gives vor
            // = 2 and nach = 1, so the run becomes a repeat of 2, the single element and one more.
            const int vor = ziel - index, nach = index + rep - ziel - 1;
            const std::string eins = MitWiederholung(el, attr, 1);
            const std::string neu = (vor ? MitWiederholung(el, attr, vor) : "") + eins + (nach ? MitWiederholung(el, attr, nach) : "");
            xml.replace(n, el.size(), neu);
            // `e` is the caller's end of the range and must follow the changed length. If the text
            // became shorter, the unsigned difference wraps round and the addition still comes out
            // right.
            e += neu.size() - el.size();
            const std::size_t s = n + (vor ? MitWiederholung(el, attr, vor).size() : 0);
            return {s, s + eins.size()};
        }
        index += rep;
        p = ne;
    }
    std::string dazu;
    // The sequence was too short. With 2 elements present and ziel = 4, two empty ones are added
    // for 2 and 3, then the wanted one; the positions returned are those of the last.
    for (; index < ziel; ++index) dazu += leer;
    const std::size_t s = e + dazu.size();
    xml.insert(e, dazu + leer);
    e += dazu.size() + leer.size();
    return {s, s + leer.size()};
}

void SetzeOdsZelle(std::string& xml, const Zelle& z, const Wert& w) {
    // The XML holds the sheet's name encoded, hence SteuerXmlText. From the attribute the search
    // goes back to the table's start tag. If the template has no such sheet, nothing is written.
    const std::size_t t = xml.find("table:name=\"" + SteuerXmlText(z.m_Tabelle) + "\"");
    const std::size_t ta = t == std::string::npos ? t : xml.rfind("<table:table ", t);
    if (ta == std::string::npos) return;
    std::size_t te = xml.find("</table:table>", ta);
    if (te == std::string::npos) return;
    // A template stores long stretches of equal rows as one repeated row. OdsElement splits off
    // the one row that is written to, so the value does not show up in the others.
    const auto [ra, re] = OdsElement(xml, ta, te, {"table:table-row"}, "</table:table-row>", "table:number-rows-repeated", z.m_nZeile,
                                     "<table:table-row><table:table-cell/></table:table-row>");
    std::size_t inhalt = xml.find('>', ra) + 1, rende = re - std::string("</table:table-row>").size();
    // A self-closing row has no closing tag, so the end computed above would not fit it; it is
    // left as it is.
    if (xml[inhalt - 2] == '/') return;
    // Cells covered by a merged one are counted too, because they take up a column. Skipping them
    // would move everything to their right.
    const auto [ca, ce] = OdsElement(xml, inhalt, rende, {"table:table-cell", "table:covered-table-cell"}, "</table:table-cell>",
                                     "table:number-columns-repeated", z.m_nSpalte, "<table:table-cell/>");
    const std::string alt = xml.substr(ca, ce - ca);
    const std::string stil = Attribut(alt.substr(0, alt.find('>')), "table:style-name");
    // The cell is built anew: its style is carried over, its former content, value type and
    // formula are not.
    std::string neu = "<table:table-cell" + (stil.empty() ? std::string() : " table:style-name=\"" + stil + "\"");
    neu += w.m_bZahl ? " office:value-type=\"float\" office:value=\"" + w.m_Zahl + "\"" : " office:value-type=\"string\"";
    neu += "><text:p>" + SteuerXmlText(w.m_Text) + "</text:p></table:table-cell>";
    xml.replace(ca, ce - ca, neu);
}

// The row `zeile` (from 0) of an Excel sheet part, made when missing: start and end of it.
std::pair<std::size_t, std::size_t> XlsxZeile(std::string& xml, int zeile) {
    // A sheet without cells has a self-closing sheetData (12 characters). It is opened first so
    // that the search below finds a start and an end.
    if (const std::size_t l = xml.find("<sheetData/>"); l != std::string::npos) xml.replace(l, 12, "<sheetData></sheetData>");
    const std::size_t a = xml.find("<sheetData>"), e = xml.find("</sheetData>");
    if (a == std::string::npos || e == std::string::npos) return {std::string::npos, std::string::npos};
    std::size_t p = a;
    for (std::size_t n = NaechstesElement(xml, "row", p, e); n != std::string::npos; n = NaechstesElement(xml, "row", p, e)) {
        const int r = std::atoi(Attribut(xml.substr(n, xml.find('>', n) - n), "r").c_str()) - 1;
        // Rows are stored in ascending order. The first larger number shows that the wanted row is
        // missing, and `p` then stands behind the last smaller one, where the new row belongs.
        if (r > zeile) break;
        std::size_t ne = ElementEnde(xml, n, "</row>");
        if (r == zeile) {
            if (xml[xml.find('>', n) - 1] == '/') {
                const std::size_t t = xml.find('>', n);
                // Replaces the "/>" by "></row>", so the row can take cells. That text is 7
                // characters long and begins at t - 1, so the row now ends at t + 6. The caller
                // relies on each row returned having a closing tag.
                xml.replace(t - 1, 2, "></row>");
                ne = t + 6;
            }
            return {n, ne};
        }
        p = ne;
    }
    const std::string neu = "<row r=\"" + std::to_string(zeile + 1) + "\"></row>";
    // The new row goes in front of the next larger one, or at the end of the data if there is
    // none. The number in `r` counts from 1.
    const std::size_t ort = NaechstesElement(xml, "row", p, xml.find("</sheetData>"));
    const std::size_t s = ort == std::string::npos ? xml.find("</sheetData>") : ort;
    xml.insert(s, neu);
    return {s, s + neu.size()};
}

// The style a column gives its new cells (<col min max style>), or none.
std::string XlsxSpaltenstil(const std::string& xml, int spalte) {
    for (std::size_t p = xml.find("<col "); p != std::string::npos; p = xml.find("<col ", p + 1)) {
        const std::string el = xml.substr(p, xml.find('>', p) - p);
        // min and max count from 1 and include both ends: a definition with min 2 and max 4
        // applies to column index 2, which is number 3.
        const int von = std::atoi(Attribut(el, "min").c_str()), bis = std::atoi(Attribut(el, "max").c_str());
        if (spalte + 1 >= von && spalte + 1 <= bis) return Attribut(el, "style");
    }
    return {};
}

void SetzeXlsxZelle(std::string& xml, const Zelle& z, const Wert& w) {
    const auto [ra, re] = XlsxZeile(xml, z.m_nZeile);
    if (ra == std::string::npos) return;
    // 6 is the length of "</row>", which XlsxZeile guarantees. New cells have to go in front of
    // it.
    const std::size_t rende = re - 6;
    std::size_t p = xml.find('>', ra) + 1, ort = rende, alt = std::string::npos, altEnde = 0;
    for (std::size_t n = NaechstesElement(xml, "c", p, rende); n != std::string::npos; n = NaechstesElement(xml, "c", p, rende)) {
        int zr = 0, sp = 0;
        LeseZellbezug(Attribut(xml.substr(n, xml.find('>', n) - n), "r"), zr, sp);
        const std::size_t ne = ElementEnde(xml, n, "</c>");
        // The cells of a row are in ascending order, so the first one at or beyond the wanted
        // column settles it: the same column is replaced, a later one marks the place to insert.
        // Without a hit the cell goes to the row's end.
        if (sp >= z.m_nSpalte) {
            ort = n;
            if (sp == z.m_nSpalte) alt = n, altEnde = ne;
            break;
        }
        p = ne;
    }
    // An existing cell keeps its own style. A new one takes the column's, as it would if typed in
    // the program.
    const std::string stil =
        alt == std::string::npos ? XlsxSpaltenstil(xml, z.m_nSpalte) : Attribut(xml.substr(alt, xml.find('>', alt) - alt), "s");
    std::string neu = "<c r=\"" + Spaltenname(z.m_nSpalte) + std::to_string(z.m_nZeile + 1) + "\"" +
                      (stil.empty() ? std::string() : " s=\"" + stil + "\"");
    // Text is stored in the cell itself (inlineStr), so the workbook's shared string table needs
    // no change. A number is stored without a type, which is the format's default.
    neu += w.m_bZahl ? "><v>" + w.m_Zahl + "</v></c>"
                     : " t=\"inlineStr\"><is><t xml:space=\"preserve\">" + SteuerXmlText(w.m_Text) + "</t></is></c>";
    if (alt != std::string::npos)
        xml.replace(alt, altEnde - alt, neu);
    else
        xml.insert(ort, neu);
}

// The named cells of a spreadsheet template.
std::map<std::string, Zelle> OdsNamen(const std::string& content) {
    std::map<std::string, Zelle> namen;
    for (std::size_t p = content.find("<table:named-range "); p != std::string::npos; p = content.find("<table:named-range ", p + 1)) {
        const std::string el = content.substr(p, content.find('>', p) - p);
        Zelle z;
        // A name whose address cannot be read as a cell is left out, and a field of that name is
        // then not written anywhere.
        if (LeseAdresse(Attribut(el, "table:cell-range-address"), '.', z)) namen[Attribut(el, "table:name")] = z;
    }
    return namen;
}

std::map<std::string, Zelle> XlsxNamen(const std::string& workbook) {
    std::map<std::string, Zelle> namen;
    // The blank in the pattern keeps the enclosing "<definedNames>" from matching.
    for (std::size_t p = workbook.find("<definedName "); p != std::string::npos; p = workbook.find("<definedName ", p + 1)) {
        const std::size_t t = workbook.find('>', p), e = workbook.find("</definedName>", p);
        if (t == std::string::npos || e == std::string::npos) break;
        Zelle z;
        if (LeseAdresse(workbook.substr(t + 1, e - t - 1), '!', z)) namen[XmlZurueck(Attribut(workbook.substr(p, t - p), "name"))] = z;
    }
    return namen;
}

// The part of an Excel workbook's sheet `name`.
std::string XlsxTabellenteil(Teile& teile, const std::string& name) {
    const std::string* wb = Teil(teile, "xl/workbook.xml");
    const std::string* rels = Teil(teile, "xl/_rels/workbook.xml.rels");
    if (!wb || !rels) return {};
    for (std::size_t p = wb->find("<sheet "); p != std::string::npos; p = wb->find("<sheet ", p + 1)) {
        const std::string el = wb->substr(p, wb->find('>', p) - p);
        if (XmlZurueck(Attribut(el, "name")) != name) continue;
        // The closing quote belongs to the pattern; otherwise rId1 would also find rId10.
        const std::size_t r = rels->find("Id=\"" + Attribut(el, "r:id") + "\"");
        if (r == std::string::npos) return {};
        const std::size_t a = rels->rfind('<', r);
        std::string ziel = Attribut(rels->substr(a, rels->find('>', r) - a), "Target");
        // A target with a leading '/' counts from the container's root, any other from the folder
        // xl: "worksheets/sheet1.xml" becomes "xl/worksheets/sheet1.xml".
        return ziel.rfind('/', 0) == 0 ? ziel.substr(1) : "xl/" + ziel;
    }
    return {};
}

// The sheet's rows as cells: the text, then the amounts aligned to the last columns.
void SammleZeilen(const TLineWithFormatter& z, int tiefe, bool lang, std::vector<std::vector<Wert>>& out) {
    // Walks the lines depth first, a line before its sub-lines. Page breaks and lines whose
    // formatter is a TLineWithLine give no row, but their sub-lines are still visited.
    const TLineFFormatter* f = z.GetFormatter();
    if (!IstSeitenumbruch(f) && !(f && dynamic_cast<const TLineWithLine*>(f))) {
        std::vector<Wert> zeile;
        // The depth is shown by two blanks per level in the text itself, so a line at depth 2
        // begins with four.
        zeile.push_back(AlsWert(std::string(static_cast<std::size_t>(2 * tiefe), ' ') + z.GetCol(0), false));
        // As many cells as the line's format has columns, so the amounts stand under each other.
        const int n = std::max(z.GetColCount(), f ? f->GetColumns() : 0);
        for (int i = 1; i < n; ++i) zeile.push_back(AlsWert(z.GetCol(i), true));
        out.push_back(std::move(zeile));
    }
    // The short form ends here, with the top lines alone.
    if (!lang) return;
    for (int i = 0; i < z.GetSubCount(); ++i)
        if (const TLineWithFormatter* sub = z.GetSub(i)) SammleZeilen(*sub, tiefe + 1, lang, out);
}

bool SchreibeTabelle(const std::string& ordner, const ErlaeuterungInhalt& inhalt, bool ods, const std::string& datei, std::string* fehler) {
    const std::string vorlage = std::string(erlaeuterung::kTabellenvorlage) + (ods ? ".ods" : ".xlsx");
    Teile teile;
    if (erlaeuterung::LeseVorlage(ordner, vorlage, teile, fehler) != 0) return false;
    // For OpenDocument this part holds the names and the cells; for Excel it holds the names, and
    // the cells lie in the sheets' own parts.
    std::string* namensteil = Teil(teile, ods ? "content.xml" : "xl/workbook.xml");
    if (!namensteil) return MeldeFehler(fehler, "Die Dokumentvorlage " + vorlage + " ist unvollständig.");
    // The names are read once, before any change. They hold row and column and not text positions,
    // so they stay right while the XML grows.
    const std::map<std::string, Zelle> namen = ods ? OdsNamen(*namensteil) : XlsxNamen(*namensteil);
    const auto setze = [&](const Zelle& z, const Wert& w) {
        if (ods) return SetzeOdsZelle(*namensteil, z, w);
        if (std::string* blatt = Teil(teile, XlsxTabellenteil(teile, z.m_Tabelle))) SetzeXlsxZelle(*blatt, z, w);
    };
    for (const auto* felder : {&inhalt.m_Kopf, &inhalt.m_Felder})
        for (const ErlaeuterungFeld& f : *felder)
            if (const auto it = namen.find(f.m_Name); it != namen.end()) setze(it->second, TextWert(f.m_Text));
    std::vector<std::vector<Wert>> zeilen;
    for (int i = 0; inhalt.m_pBlatt && i < inhalt.m_pBlatt->GetCount(); ++i)
        if (const TLineWithFormatter* z = inhalt.m_pBlatt->Get(i)) SammleZeilen(*z, 0, inhalt.m_bLang, zeilen);
    // The amounts are aligned to the right edge of the widest line, with at least six columns. A
    // line of 4 cells then puts its text in column 0 and its amounts in 6 - 3 = 3, 4 and 5.
    std::size_t spalten = 6;
    for (const auto& z : zeilen) spalten = std::max(spalten, z.size());
    if (const auto it = namen.find("Berechnung"); it != namen.end())
        for (std::size_t r = 0; r < zeilen.size(); ++r)
            for (std::size_t c = 0; c < zeilen[r].size(); ++c) {
                Zelle z = it->second;
                z.m_nZeile += static_cast<int>(r);
                z.m_nSpalte += static_cast<int>(c == 0 ? 0 : spalten - (zeilen[r].size() - c));
                // An empty value leaves the template's cell as it is. Rows are written over what
                // stands below the named cell and nothing is moved down, so the template needs
                // free room there.
                if (!zeilen[r][c].m_Text.empty()) setze(z, zeilen[r][c]);
            }
    if (const auto it = namen.find("Hinweise"); it != namen.end())
        for (std::size_t r = 0; r < inhalt.m_Hinweise.size(); ++r) {
            Zelle z = it->second;
            z.m_nZeile += static_cast<int>(r);
            setze(z, TextWert(inhalt.m_Hinweise[r]));
        }
    // Has to come after the last cell is set: `namensteil` points into `teile`, and moving the
    // parts would make it point at another one.
    std::stable_partition(teile.begin(), teile.end(), [](const auto& t) { return t.first == "mimetype"; });
    return SchreibeGanz(teile, ods && !teile.empty() && teile.front().first == "mimetype", vorlage, datei, fehler);
}

}  // namespace

// Reads a template in steps: open, check kind and size, read whole, unpack, check the XML. `teile`
// is filled on success and empty on any failure, so no caller works with half a template.
int erlaeuterung::LeseVorlage(const std::string& ordner, const std::string& datei, Teile& teile, std::string* fehler) {
    namespace fs = std::filesystem;
    teile.clear();
    const std::string pfad = (fs::path(ordner) / datei).string();
    const std::string was = "Die Dokumentvorlage " + pfad + " kann nicht gelesen werden: ";
    // An empty folder would make the path relative to the current directory, and a file name with
    // a folder part could lead out of the template folder. Both are refused before anything is
    // opened.
    if (ordner.empty() || fs::path(datei).has_parent_path()) return FehlerRc(fehler, was + "kein Vorlagenordner.");
    // Opened without following a link and without waiting on a pipe; only then looked at.
    const int fd = open(pfad.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    // With O_NOFOLLOW, opening a symbolic link fails with ELOOP, which gets a message of its own.
    if (fd < 0) return FehlerRc(fehler, was + (errno == ELOOP ? "sie ist eine Verknüpfung." : benvar::Systemfehler(errno)));
    struct stat st {};
    std::string daten, grund;
    // The check is made on the open descriptor and not on the path, so it applies to the very file
    // that is read afterwards.
    bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (!ok) {
        grund = "sie ist keine gewöhnliche Datei.";
    } else if (st.st_size > kMaxDatei) {
        ok = false;
        grund = "sie ist zu groß.";
    } else if (!LeseAlles(fd, st.st_size, daten)) {
        ok = false;
        grund = benvar::Systemfehler(errno ? errno : EIO);
    }
    close(fd);
    // The reasons from LeseContainer come without a full stop, which is added here to match the
    // others.
    if (ok && !LeseContainer(daten, teile, grund)) {
        ok = false;
        grund += ".";
    }
    // A part cut off or broken would pass into the document unseen.
    for (std::size_t i = 0; ok && i < teile.size(); ++i) {
        std::string wo;
        if (IstXmlTeil(teile[i].first) && !erlaeuterung::XmlGanz(teile[i].second, &wo)) {
            ok = false;
            grund = "sie ist beschädigt (Teil " + teile[i].first + ", " + wo + ").";
        }
    }
    if (!ok) {
        teile.clear();
        return FehlerRc(fehler, was + grund);
    }
    return 0;
}

int erlaeuterung::FuelleTextmarke(std::string& xml, bool odt, const std::string& name, const std::string& text) {
    // A bookmark's name is unique in a document: the first one of the name takes the text (an
    // office suite may save a second start of the same name, which stays empty).
    const auto [a, e] = FindeTextmarke(xml, odt, name, 0);
    if (a == std::string::npos) return 0;
    // The text goes directly behind the bookmark's start tag and the bookmark stays. Nothing
    // already there is removed, so a second call with the same name puts its text in front of the
    // first.
    xml.insert(e, Lauf(text, odt));
    return 1;
}

namespace {
// Makes one hint of each line, its non-empty columns joined by a blank, and then goes on to the
// sub-lines. A line that has no text gives no hint of its own.
void SammleHinweise(const TLineWithFormatter& z, std::vector<std::string>& out) {
    std::string text;
    for (int c = 0; c < z.GetColCount(); ++c) {
        const std::string teil = z.GetCol(c);
        if (!teil.empty()) text += (text.empty() ? "" : " ") + teil;
    }
    // A line break in a record's text would split the hint in a word processor as well.
    for (char& ch : text)
        if (ch == '\n' || ch == '\r' || ch == '\t') ch = ' ';
    while (!text.empty() && text.back() == ' ') text.pop_back();
    if (!text.empty()) out.push_back(text);
    for (int i = 0; i < z.GetSubCount(); ++i)
        if (const TLineWithFormatter* sub = z.GetSub(i)) SammleHinweise(*sub, out);
}
}  // namespace

std::vector<std::string> ErlaeuterungHinweise(const TDataList& hinweise) {
    std::vector<std::string> out;
    for (int i = 0; i < hinweise.GetCount(); ++i)
        if (const TLineWithFormatter* z = hinweise.Get(i)) SammleHinweise(*z, out);
    return out;
}

int SchreibeErlaeuterungen(const std::string& vorlagenOrdner, const ErlaeuterungInhalt& inhalt, const std::string& datei,
                           std::string* fehler) {
    namespace fs = std::filesystem;
    // The ending alone decides the kind of document and the template used; upper and lower case
    // make no difference.
    const std::string endung = KleineEndung(fs::path(datei).extension().string());
    bool ok = false;
    // The target is checked before any template is read. The reason for a refusal is left to
    // PruefeZiel, which gets `fehler`.
    if (erlaeuterung::PruefeZiel(vorlagenOrdner, datei, fehler) != 0) {
        ok = false;
    } else if (endung == ".odt" || endung == ".docx") {
        ok = SchreibeText(vorlagenOrdner, inhalt, endung == ".odt", datei, fehler);
    } else if (endung == ".ods" || endung == ".xlsx") {
        ok = SchreibeTabelle(vorlagenOrdner, inhalt, endung == ".ods", datei, fehler);
    } else {
        MeldeFehler(fehler, "Die Erläuterungen " + datei + " brauchen die Endung .odt, .docx, .ods oder .xlsx.");
    }
    return ok ? 0 : -1;
}

namespace {

// The title and the sheet after the header template's content: OpenDocument before the end of
// the text, Word before the body's closing section properties.
bool HaengeBlattAn(std::string& xml, bool odt, const ErlaeuterungInhalt& inhalt) {
    std::string titel;
    // The title comes from the field named "Titel"; if there are several, the last one counts.
    // Without it the sheet follows the header directly.
    for (const ErlaeuterungFeld& f : inhalt.m_Felder)
        if (f.m_Name == "Titel") titel = f.m_Text;
    std::string block;
    std::string stile;
    if (odt && !titel.empty())
        stile =
            "<style:style style:name=\"BlattTitel\" style:family=\"paragraph\"><style:paragraph-properties fo:margin-top=\"0.4cm\" "
            "fo:margin-bottom=\"0.2cm\"/><style:text-properties fo:font-size=\"14pt\" fo:font-weight=\"bold\"/></style:style>";
    if (!titel.empty())
        block = odt ? "<text:p text:style-name=\"BlattTitel\">" + SteuerXmlText(titel) + "</text:p>"
                    : "<w:p><w:r><w:rPr><w:b/><w:sz w:val=\"28\"/></w:rPr><w:t xml:space=\"preserve\">" + SteuerXmlText(titel) +
                          "</w:t></w:r></w:p>";
    if (inhalt.m_pBlatt) {
        const SteuerBlattXml blatt = SteuerBlattAlsXml(*inhalt.m_pBlatt, inhalt.m_bLang, inhalt.m_Waehrung, odt);
        block += blatt.m_Tabellen;
        stile += blatt.m_Stile;
    }
    std::size_t ort = std::string::npos;
    if (odt) {
        ort = xml.rfind("</office:text>");
    } else if (const std::size_t ende = xml.rfind("</w:body>"); ende != std::string::npos) {
        // Word expects the body's section properties as its last element, so the block goes in
        // front of them, or before the body's end if there are none.
        const std::size_t sect = xml.rfind("<w:sectPr", ende);
        ort = sect != std::string::npos ? sect : ende;
    }
    if (ort == std::string::npos) return false;
    xml.insert(ort, block);
    // The styles come second because they stand before the text in the part. Added first, they
    // would shift the position found in `ort`.
    if (odt) StileDazu(xml, stile);
    return true;
}

}  // namespace

// The result tells two kinds of failure apart: -2 when the header template cannot be read or is
// incomplete, -1 for a wrong ending, a refused target or a failed writing.
int SchreibeBlattMitKopfvorlage(const std::string& vorlagenOrdner, const ErlaeuterungInhalt& inhalt, const std::string& datei,
                                std::string* fehler) {
    namespace fs = std::filesystem;
    const std::string endung = KleineEndung(fs::path(datei).extension().string());
    if (endung != ".odt" && endung != ".docx") return FehlerRc(fehler, "Das Dokument " + datei + " braucht die Endung .odt oder .docx.");
    const bool odt = endung == ".odt";
    if (erlaeuterung::PruefeZiel(vorlagenOrdner, datei, fehler) != 0) return -1;
    const std::string vorlage = std::string(erlaeuterung::kKopfvorlage) + endung;
    Teile teile;
    if (erlaeuterung::LeseVorlage(vorlagenOrdner, vorlage, teile, fehler) != 0) return -2;
    std::string* xml = Teil(teile, Hauptteil(odt));
    if (!xml) {
        MeldeFehler(fehler, "Die Dokumentvorlage " + vorlage + " ist unvollständig.");
        return -2;
    }
    // The bookmarks are filled while the document still holds the template's content alone; the
    // sheet is appended after that.
    for (const ErlaeuterungFeld& f : inhalt.m_Kopf) erlaeuterung::FuelleTextmarke(*xml, odt, f.m_Name, f.m_Text);
    if (!HaengeBlattAn(*xml, odt, inhalt)) {
        MeldeFehler(fehler, "Die Dokumentvorlage " + vorlage + " ist unvollständig.");
        return -2;
    }
    if (!odt) erlaeuterung::TextmarkenEindeutig(*xml);
    std::stable_partition(teile.begin(), teile.end(), [](const auto& t) { return t.first == "mimetype"; });
    return SchreibeGanz(teile, odt && !teile.empty() && teile.front().first == "mimetype", vorlage, datei, fehler) ? 0 : -1;
}
