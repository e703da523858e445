// Captions from the table, the members of a record as printed lines, and the page loop of the
// valuation printout.
#include "Bewertungsausdruck.h"

#include <cmath>
#include <map>
#include <sstream>

#include "dervint/StrmFmt.h"
#include "halvex/ERBSNKApp.h"

namespace bewertung {

// One text of lines "class, tab, member, tab, caption". Array members stand in it once, without an
// index, since the lookup strips the index first.
extern const char* const kBeschriftungen;

namespace {

using Tabelle = std::map<std::pair<std::string, std::string>, std::string>;

// Parsed on the first call and kept for the rest of the run, so each later lookup is only a map
// search. If two lines name the same class and member, the later one wins.
const Tabelle& Beschriftungen() {
    static const Tabelle t = [] {
        Tabelle out;
        std::istringstream in(kBeschriftungen);
        std::string zeile;
        while (std::getline(in, zeile)) {
            if (zeile.empty() || zeile[0] == '#') continue;
            // Without a first tab, `b` takes npos from `a`, so one test drops lines with fewer
            // than two tabs. For "ERBSNKSt12", tab, "m_X", tab, a is 10 and b is 14, and the
            // member is the 3 characters from 11. Further tabs stay in the caption.
            const size_t a = zeile.find('\t'), b = a == std::string::npos ? a : zeile.find('\t', a + 1);
            if (b == std::string::npos) continue;
            out[{zeile.substr(0, a), zeile.substr(a + 1, b - a - 1)}] = zeile.substr(b + 1);
        }
        return out;
    }();
    return t;
}

// "m_X[2]" is element 2 of m_X.
std::string Grundname(const std::string& member, int& element) {
    // -1 marks a name without an index, because 0 is a valid element.
    element = -1;
    const size_t k = member.find('[');
    if (k == std::string::npos) return member;
    // atoi stops at the closing bracket: "m_X[2]" has k = 3, and "2]" gives 2.
    element = std::atoi(member.c_str() + k + 1);
    return member.substr(0, k);
}

}  // namespace

// The tolerance of half a cent keeps rounding noise from showing as cents: 1200.004 prints as
// whole euros, 1200.01 with two decimals.
std::string Betrag(double v) { return std::fabs(v - std::round(v)) < 0.005 ? StrmFmt(std::round(v), 1, 0) : StrmFmt(v, 1, 2); }

std::string Beschriftung(const std::string& klasse, const std::string& member) {
    int element = -1;
    const std::string name = Grundname(member, element);
    const auto it = Beschriftungen().find({klasse, name});
    if (it == Beschriftungen().end()) return {};
    // Elements count from 0 in the member list but from 1 in print: "m_X[2]" gets the caption of
    // m_X followed by " (3)".
    return element < 0 ? it->second : it->second + " (" + std::to_string(element + 1) + ")";
}

// `ohne` is added to, not cleared, and the result looks at the whole vector: pass it in empty, or
// old entries make the answer false.
bool AlleBeschriftet(const kordavel::MapLayout& layout, std::vector<std::string>& ohne) {
    for (const kordavel::MemberDef& d : layout.members)
        if (kordavel::IsScalar(d.kind) && Beschriftung(layout.className, d.name).empty()) ohne.push_back(d.name);
    return ohne.empty();
}

// Appends to `out`, so a caller can put headings or other lines before the members. An answer or
// choice is read through its own declaration first; only the other members are read by their kind.
void Mitglieder(MapBase& record, const kordavel::MapLayout& layout, std::vector<Zeile>& out) {
    using kordavel::MemberKind;
    for (const kordavel::MemberDef& d : layout.members) {
        if (!kordavel::IsScalar(d.kind) || !kordavel::HatSpeicherort(d)) continue;
        std::string wert;
        // A stored answer as its declaration reads it: "ja", "nein", or nothing when open; a
        // stored choice its value (nothing when not yet answered), a word that is none of its
        // values named as damaged.
        if (d.antwort) {
            wert = antwort::Text(d.antwort(record));
        } else if (d.wahl) {
            // No value means the stored word is none of the choice's values, and it is printed so
            // that the damage shows. The open value and 0 leave `wert` empty and so give no line.
            const std::optional<int> w = d.wahl->lies(record);
            if (!w)
                wert = "beschädigter Wert " + d.wahl->wortText(record);
            else if (*w != d.wahl->offen && *w != 0)
                wert = std::to_string(*w);
        } else if (void* p = d.scalar(record))
            switch (d.kind) {
                // `p` is untyped, so each cast must match the type the member is stored with; a
                // new kind needs its own case here, or its members drop out of the printout.
                case MemberKind::kINT32:
                    if (*static_cast<int*>(p) != 0) wert = std::to_string(*static_cast<int*>(p));
                    break;
                case MemberKind::kINT16:
                    if (*static_cast<unsigned short*>(p) != 0) wert = std::to_string(*static_cast<unsigned short*>(p));
                    break;
                case MemberKind::kLONG:
                    if (*static_cast<long*>(p) != 0) wert = std::to_string(*static_cast<long*>(p));
                    break;
                case MemberKind::kSTRING:
                    wert = static_cast<PtString*>(p)->Str();
                    break;
                case MemberKind::kDATE:
                    if (!static_cast<PtDate*>(p)->IsEmpty()) wert = StrmFmt(*static_cast<PtDate*>(p), 0);
                    break;
                case MemberKind::kBETRAG:
                    if (*static_cast<double*>(p) != 0) wert = Betrag(*static_cast<double*>(p));
                    break;
                case MemberKind::kPROZENT:
                    // The stored number is already the percentage and is not scaled: 12.5 prints
                    // as 12.50 %.
                    if (*static_cast<double*>(p) != 0) wert = StrmFmt(*static_cast<double*>(p), 1, 2) + " %";
                    break;
                default:
                    break;
            }
        // The stand of the record's answers says how its words are read, no value of the asset.
        if (wert.empty() || std::string(d.name) == "m_nAntwortStand") continue;
        std::string text = Beschriftung(layout.className, d.name);
        if (text.empty()) text = d.name;  // never left out: the table test names the gap
        out.push_back({"Listzeile", text, wert});
    }
}

std::vector<std::string> StammZeilen(const ERBSNKStamm& s) {
    std::vector<std::string> z;
    // The title and first name appear only behind a name; without one the whole line is left out.
    if (!s.m_MandantName.IsEmpty())
        z.push_back("Erblasser: " + s.m_MandantName.Str() + (s.m_TitelVorname.IsEmpty() ? "" : ", " + s.m_TitelVorname.Str()));
    if (!s.m_Besteuerungszeitpunkt.IsEmpty()) z.push_back("Besteuerungszeitpunkt: " + StrmFmt(s.m_Besteuerungszeitpunkt, 0));
    if (!s.m_Finanzamt.IsEmpty()) z.push_back("Finanzamt: " + s.m_Finanzamt.Str());
    if (!s.m_SteuerNummer.IsEmpty()) z.push_back("Steuernummer: " + s.m_SteuerNummer.Str());
    if (!s.m_AlternativeName.IsEmpty()) z.push_back("Alternative: " + s.m_AlternativeName.Str());
    return z;
}

CBewertungsReport::CBewertungsReport(CWnd* parent, const std::string& vorlage, const PrinterInfo* printer, const trListKopfFussInfo& kopf,
                                     unsigned mandant, const std::string& titel, std::vector<Zeile> zeilen, const std::string& text2)
    : ToReport(parent, printer, 0), m_Titel(titel), m_Zeilen(std::move(zeilen)) {
    Init(vorlage, 0, 0, 0, 0, mandant, 3, &kopf, 1, titel);
    m_RepStr = text2;
}

int CBewertungsReport::PrePrint() {
    // A further run of the same report would otherwise start behind the last line and print an
    // empty list.
    m_nNaechste = 0;
    return ToReport::PrePrint();
}

// Paints one page and continues at m_nNaechste, which carries the position from page to page.
int CBewertungsReport::PgPaint() {
    PrintListKopf();
    PrintListFuss();
    for (const char* name : {"Abstand_Kopf", "Abstand_Fuss"})
        if (RepObjDef* o = FindObj(name)) {
            PrintObj(o, 0);
            // Index 8 is the first letter after "Abstand_": K for the head spacing, F for the
            // foot.
            Arrange(o, name[8] == 'K' ? 0 : 2);
        }
    RepObjDef* liste = FindObj("Liste");
    if (liste) {
        Arrange(liste, 1);
        ClearObj(liste);
        Set(liste, "Titel 1", m_Titel, 1);
        Set(liste, "Titel", m_Titel, 1);
        Set(liste, "Summe Sp 1", " ", 1);  // a list template's sum line stays empty here
    }
    RepObjDef* zeile = FindObj("Listzeile");
    for (; m_nNaechste < m_Zeilen.size(); ++m_nNaechste) {
        const Zeile& z = m_Zeilen[m_nNaechste];
        RepObjDef* obj = FindObj(z.m_Objekt);
        // A template without an object for headings or notes prints them as ordinary list lines;
        // if that object is missing too, no lines are printed.
        if (!obj) obj = zeile;
        if (!obj) break;
        ClearObj(obj);
        Set(obj, "Spalte 1", z.m_Text, 1);
        // The value into the template's value column: the last column of the lists' templates.
        if (!z.m_Wert.empty() && !Set(obj, "Spalte 4", z.m_Wert, 1)) Set(obj, "Spalte 2", z.m_Wert, 1);
        // When the line does not fit, the break skips the increment: if index 40 is refused,
        // m_nNaechste stays 40 and the next page begins with it.
        const int passt = PrintObj(obj, 1);
        // Cleared before the break as well, so that no text of this line stays in an object the
        // next lines share.
        ClearObj(obj);
        if (!passt) break;  // the line comes first on the next page
    }
    if (liste) PrintObj(liste, 1);
    PrintPage(0, 0);
    return 0;
}

}  // namespace bewertung
