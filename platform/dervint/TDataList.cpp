// Line lists and their plain-text rendering (columns aligned by the formatter's positions; text
// widths counted in characters, not bytes, so that umlauts do not shift the amounts).
#include "dervint/TDataList.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "dervint/Format.h"
#include "dervint/StrmFmt.h"

namespace {

constexpr int kEinheitenJeZeichen = 8;  // horizontal positions per character of the text form
constexpr int kSeitenbreite = 100;

int Zeichen(std::string_view s) {
    int n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

std::string Leer(int n) { return n > 0 ? std::string(static_cast<size_t>(n), ' ') : std::string(); }

// Breaks `text` into pieces of at most `breite` characters at blanks (a longer word is cut).
std::vector<std::string> Umbrechen(const std::string& text, int breite) {
    std::vector<std::string> zeilen;
    if (breite < 8 || Zeichen(text) <= breite) {
        zeilen.push_back(text);
        return zeilen;
    }
    std::string rest = text, aktuell;
    size_t pos = 0;
    while (pos <= rest.size()) {
        size_t blank = rest.find(' ', pos);
        std::string wort = rest.substr(pos, blank == std::string::npos ? std::string::npos : blank - pos);
        std::string probe = aktuell.empty() ? wort : aktuell + " " + wort;
        if (Zeichen(probe) > breite && !aktuell.empty()) {
            zeilen.push_back(aktuell);
            aktuell = wort;
        } else {
            aktuell = probe;
        }
        if (blank == std::string::npos) break;
        pos = blank + 1;
    }
    if (!aktuell.empty() || zeilen.empty()) zeilen.push_back(aktuell);
    return zeilen;
}

}  // namespace

// ---- formatters -------------------------------------------------------------------------------

TLineFFormatter::TLineFFormatter(const char* name, int columns, const int* positions, int a, int b)
    : m_Name(name ? name : ""), m_nColumns(columns) {
    (void)a;
    (void)b;
    // The five-column formats pass six positions and the two-column format three.
    int n = columns <= 1 ? 1 : columns + 1;
    for (int i = 0; positions && i < n; ++i) m_Positions.push_back(positions[i]);
}

TLineFFormatter::~TLineFFormatter() = default;

std::string TLineFFormatter::GetMakroName() const {
    std::string s;
    for (char c : m_Name)
        if (c != ' ') s += c;
    return s;
}

int TLineFFormatter::TextBreite() const {
    int last = m_Positions.empty() ? 0 : m_Positions.back();
    return last > 0 ? last / kEinheitenJeZeichen : kSeitenbreite;
}

namespace {

// The text as it may reach a terminal: plain printable ASCII as it stands (the usual case, no
// copy), anything else through the visible form kept in `platz`.
std::string_view SichtbarOhneKopie(std::string_view text, std::string& platz) {
    for (unsigned char c : text)
        if (c < 0x20 || c >= 0x7F) return platz = dervint::Sichtbar(std::string(text));
    return text;
}

void LeerAnhaengen(std::string& out, int n) {
    if (n > 0) out.append(static_cast<size_t>(n), ' ');
}

}  // namespace

void TLineFFormatter::RenderText(const TLineWithFormatter& line, int indent, std::string& out) const {
    const int n = line.GetColCount();
    // Column ends in characters: column 1 ends at the first position, column k (2..) at
    // position k-1, the last column at the last position.
    auto ende = [&](int col) {
        if (m_Positions.empty()) return kSeitenbreite;
        int idx = col == m_nColumns ? static_cast<int>(m_Positions.size()) - 1 : col - 1;
        if (idx >= static_cast<int>(m_Positions.size())) idx = static_cast<int>(m_Positions.size()) - 1;
        return m_Positions[static_cast<size_t>(idx)] / kEinheitenJeZeichen;
    };
    // A rule above the chosen columns.
    if (!m_Oberstrich.empty()) {
        std::string regel;
        for (int index : m_Oberstrich) {
            const int col = index + 1;  // the rule columns are counted from 0
            if (col < 2 || col > m_nColumns) continue;
            int e = ende(col), a = ende(col - 1) + 1;
            regel += Leer(a - Zeichen(regel)) + std::string(static_cast<size_t>(e - a > 0 ? e - a : 0), '-');
        }
        if (!regel.empty()) out.append(regel).push_back('\n');
    }
    // Cell texts come from records: a control character in a name must neither reach a terminal
    // nor start a line of its own.
    std::string platz;
    const std::string_view text = n > 0 ? SichtbarOhneKopie(line.ColText(0), platz) : std::string_view();
    // A line with nothing beyond its text (headings, hints) may use the whole width; otherwise
    // the text runs on over the columns its line leaves empty up to two blanks before its first
    // amount, as the window draws it, and wraps only beyond that.
    bool nurText = true;
    for (int c = 1; c < n; ++c)
        if (!line.ColText(c).empty()) nurText = false;
    int rechts = m_nColumns <= 1 || nurText ? TextBreite() - 1 : ende(1) - 1;
    std::string spalte;
    if (m_nColumns > 1 && !nurText)
        for (int c = 1; c < n && c < m_nColumns; ++c)
            if (!line.ColText(c).empty()) {
                rechts = std::max(rechts, ende(c + 1) - Zeichen(SichtbarOhneKopie(line.ColText(c), spalte)) - 2);
                break;
            }
    const int breite1 = rechts - indent;
    const int textZeichen = Zeichen(text);
    // The row is written straight into the output; only a text that wraps is broken first.
    std::vector<std::string> teile;
    if (breite1 >= 8 && textZeichen > breite1) teile = Umbrechen(std::string(text), breite1);
    const std::string_view erstes = teile.empty() ? text : std::string_view(teile[0]);
    const size_t anfang = out.size();
    LeerAnhaengen(out, indent);
    out += erstes;
    int ist = std::max(indent, 0) + (teile.empty() ? textZeichen : Zeichen(erstes));
    for (int c = 1; c < n && c < m_nColumns; ++c) {
        const std::string_view roh = line.ColText(c);
        if (roh.empty()) continue;
        const std::string_view t = SichtbarOhneKopie(roh, spalte);
        const int breite = Zeichen(t);
        int start = ende(c + 1) - breite;
        if (start < ist + (ist > 0 ? 1 : 0)) start = ist + (ist > 0 ? 1 : 0);
        LeerAnhaengen(out, start - ist);
        out += t;
        ist = std::max(start, ist) + breite;
    }
    // Trailing blanks of a blank line are dropped.
    while (out.size() > anfang && out.back() == ' ') out.pop_back();
    out.push_back('\n');
    for (size_t i = 1; i < teile.size(); ++i) {
        LeerAnhaengen(out, indent + 2);
        out.append(teile[i]).push_back('\n');
    }
}

void TLineWithLine::RenderText(const TLineWithFormatter&, int indent, std::string& out) const {
    LeerAnhaengen(out, indent);
    for (int i = indent; i < kSeitenbreite; ++i) out += '-';
    out.push_back('\n');
}

bool IstSeitenumbruch(const TLineFFormatter* f) { return f && f->GetName() == "Seitenumbruch"; }

void SetOberstrichCols(TLineFFormatter* f, ...) {
    if (!f) return;
    std::vector<int> cols;
    va_list ap;
    va_start(ap, f);
    for (int c = va_arg(ap, int); c != -1; c = va_arg(ap, int)) cols.push_back(c);
    va_end(ap);
    f->SetOberstrich(std::move(cols));
}

TFormatList::TFormatList() = default;
TFormatList::~TFormatList() = default;

void TFormatList::SetFormat(const char* name, TLineFFormatter* formatter) {
    std::string key = name ? name : "";
    for (auto& [n, f] : m_Formate)
        if (n == key) {
            f.reset(formatter);
            return;
        }
    m_Formate.emplace_back(key, std::unique_ptr<TLineFFormatter>(formatter));
}

TLineFFormatter* TFormatList::GetFormat(const char* name) const {
    std::string key = name ? name : "";
    for (const auto& [n, f] : m_Formate)
        if (n == key) return f.get();
    return nullptr;
}

// ---- lines ------------------------------------------------------------------------------------

TLineWithFormatter::TLineWithFormatter() = default;
TLineWithFormatter::~TLineWithFormatter() = default;

void TLineWithFormatter::ReserveCols(size_t n) {
    if (n > static_cast<size_t>(kInnen)) Mehr().weitere.reserve(n - kInnen);
}

TLineWithFormatter::Rest& TLineWithFormatter::Mehr() {
    if (!m_Rest) m_Rest = std::make_unique<Rest>();
    return *m_Rest;
}

int TLineWithFormatter::InnenZahl() const {
    int n = 0;
    while (n < kInnen && m_InnenEnde[n] != kKeinEnde) ++n;
    return n;
}

int TLineWithFormatter::GetColCount() const {
    const int innen = InnenZahl();
    return innen < kInnen || !m_Rest ? innen : kInnen + static_cast<int>(m_Rest->weitere.size());
}

void TLineWithFormatter::Anhaengen(std::string_view text) {
    const int innen = InnenZahl();
    if (innen >= kInnen) {
        Mehr().weitere.emplace_back(text);
    } else {
        m_Innen.append(text);
        m_InnenEnde[innen] = static_cast<std::uint32_t>(m_Innen.size());
    }
}

TLineWithFormatter& TLineWithFormatter::operator<<(const char* text) {
    Anhaengen(text ? text : "");
    return *this;
}
TLineWithFormatter& TLineWithFormatter::operator<<(const std::string& text) {
    Anhaengen(text);
    return *this;
}
TLineWithFormatter& TLineWithFormatter::operator<<(const PtString& text) {
    Anhaengen(text.Str());
    return *this;
}
TLineWithFormatter& TLineWithFormatter::operator<<(double value) {
    Anhaengen(dervint::FormatZahlKurz(value, 0, 6));
    return *this;
}

void TLineWithFormatter::AppendSub(TLineWithFormatter* child) {
    if (!child) return;
    Mehr().subs.emplace_back(child);
}

void TLineWithFormatter::ReserveSubs(size_t n) {
    if (n > 0) Mehr().subs.reserve(n);
}

void TLineWithFormatter::SubsKnapp() {
    if (m_Rest) m_Rest->subs.shrink_to_fit();
}

std::string_view TLineWithFormatter::ColText(int i) const {
    if (i < 0 || i >= GetColCount()) return {};
    if (i >= kInnen) return m_Rest->weitere[static_cast<size_t>(i - kInnen)];
    const std::uint32_t anfang = i == 0 ? 0 : m_InnenEnde[i - 1];
    return std::string_view(m_Innen).substr(anfang, m_InnenEnde[i] - anfang);
}

std::string TLineWithFormatter::GetCol(int i) const { return std::string(ColText(i)); }

void TLineWithFormatter::SetCol(int i, const std::string& text) {
    if (i < 0) return;
    while (GetColCount() <= i) Anhaengen(std::string_view());
    if (i >= kInnen) {
        m_Rest->weitere[static_cast<size_t>(i - kInnen)] = text;
        return;
    }
    // The column is replaced in place; the ends of the columns behind it move by the difference.
    const std::uint32_t anfang = i == 0 ? 0 : m_InnenEnde[i - 1];
    const std::uint32_t alt = m_InnenEnde[i] - anfang;
    m_Innen.replace(anfang, alt, text);
    const std::uint32_t neu = static_cast<std::uint32_t>(text.size());
    for (int k = i; k < kInnen && m_InnenEnde[k] != kKeinEnde; ++k) m_InnenEnde[k] = m_InnenEnde[k] - alt + neu;
}

TLineWithFormatter* TLineWithFormatter::GetSub(int i) const {
    return i >= 0 && i < GetSubCount() ? m_Rest->subs[static_cast<size_t>(i)].get() : nullptr;
}

// ---- lists ------------------------------------------------------------------------------------

TDataList::TDataList() = default;
TDataList::~TDataList() { Clear(); }

void TDataList::Clear() {
    for (TLineWithFormatter* l : m_Lines) delete l;
    m_Lines.clear();
    ++m_nStand;
}

void TDataList::Add(TLineWithFormatter* line) {
    if (!line) return;
    m_Lines.push_back(line);
    ++m_nStand;
}

void TDataList::Insert(int index, TLineWithFormatter* line) {
    if (!line) return;
    ++m_nStand;
    if (index < 0) index = 0;
    if (index > GetCount()) index = GetCount();
    m_Lines.insert(m_Lines.begin() + index, line);
}

TLineWithFormatter* TDataList::Get(int index) const {
    return index >= 0 && index < GetCount() ? m_Lines[static_cast<size_t>(index)] : nullptr;
}

void TDataList::DetachAll() {
    m_Lines.clear();
    ++m_nStand;
}

namespace {
// The text handed out in parts of about this size.
constexpr size_t kTeil = size_t{1} << 20;

void RenderZeile(const TLineWithFormatter& l, int indent, bool expanded, std::string& out, const TDataList::Abgabe& abgeben) {
    const TLineFFormatter* f = l.GetFormatter();
    if (IstSeitenumbruch(f)) {
        out.append(static_cast<size_t>(kSeitenbreite), '=').push_back('\n');
    } else if (f) {
        f->RenderText(l, indent, out);
    } else {
        static const int pos[] = {400, 500, 600, 700, 750, 800};
        static const TLineFFormatter standard("", 5, pos);
        standard.RenderText(l, indent, out);
    }
    // A head line of the sheet holds a line for every item: its part goes out row by row.
    if (abgeben && out.size() >= kTeil) abgeben(out);
    if (!expanded || IstSeitenumbruch(f)) return;
    for (int i = 0; i < l.GetSubCount(); ++i)
        if (const TLineWithFormatter* s = l.GetSub(i)) RenderZeile(*s, indent + 2, expanded, out, abgeben);
}
}  // namespace

void TDataList::RenderText(bool expanded, std::string& out, const Abgabe& abgeben) const {
    // One part's room at once (rows are short), instead of the text doubling its room past it.
    if (abgeben) out.reserve(out.size() + kTeil + kTeil / 16);
    for (const TLineWithFormatter* l : m_Lines)
        if (l) RenderZeile(*l, 0, expanded, out, abgeben);
}

std::string TDataList::RenderText(bool expanded) const {
    std::string out;
    RenderText(expanded, out);
    return out;
}

// ---- number and date texts --------------------------------------------------------------------

std::string StrmFmt(double value, int art, int decimals) {
    (void)art;
    if (!std::isfinite(value)) return "n. v.";
    return dervint::FormatZahl(value, decimals < 0 ? 0 : decimals, true);
}

std::string StrmFmt(const PtDate& date, int art) {
    (void)art;
    return dervint::FormatDatum(date);
}
