// Line lists of formatted text lines: the computation sheet, the hint list and the detail lists
// of a calculation. A line holds text columns, a formatter found by name and sub-lines that show
// only when the list is expanded. Every output (window, print, document export, the batch job)
// renders the same lines; RenderText gives the plain-text form with aligned columns.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "odb/PtString.h"

class TLineWithFormatter;

// Places the columns of a line: `positions` are horizontal positions (tenths of a character in
// the text form); column 1 is left-aligned up to the first position, every further column is
// right-aligned and ends at the next position, the last column at the last position.
class TLineFFormatter {
public:
    TLineFFormatter(const char* name, int columns, const int* positions, int a = 0, int b = 0);
    virtual ~TLineFFormatter();
    // The drawing operations of the window; the text form calls RenderText.
    virtual void DrawLine() {}
    virtual void MeasureItem() {}
    // Appends the text rows of `line` (without its sub-lines), indented by `indent` characters,
    // each ended by a line feed.
    virtual void RenderText(const TLineWithFormatter& line, int indent, std::string& out) const;

    const std::string& GetName() const { return m_Name; }
    int GetColumns() const { return m_nColumns; }
    const std::vector<int>& GetPositions() const { return m_Positions; }
    // Columns (counted from 0) that get a rule above their text.
    const std::vector<int>& GetOberstrichCols() const { return m_Oberstrich; }
    void SetOberstrich(std::vector<int> cols) { m_Oberstrich = std::move(cols); }
    bool IsFett() const { return m_bFett; }
    // Word-processor macro name of the format: the format name without blanks.
    std::string GetMakroName() const;
    // Width of the text form in characters.
    int TextBreite() const;

protected:
    bool m_bFett = false;

private:
    std::string m_Name;
    int m_nColumns;
    std::vector<int> m_Positions;
    std::vector<int> m_Oberstrich;
};

// A line drawn as one horizontal rule (format "Einfache Linie").
class TLineWithLine : public TLineFFormatter {
public:
    using TLineFFormatter::TLineFFormatter;
    void RenderText(const TLineWithFormatter& line, int indent, std::string& out) const override;
};

// The formatter registered as page break renders as an empty row followed by a form of its own
// in the text output; `IstSeitenumbruch` tells the renderers.
bool IstSeitenumbruch(const TLineFFormatter* f);

// Column indices (from 0) ended by -1: the columns that get a rule above.
void SetOberstrichCols(TLineFFormatter* f, ...);

// Named formats; the list owns its formatters.
class TFormatList {
public:
    TFormatList();
    ~TFormatList();
    void SetFormat(const char* name, TLineFFormatter* formatter);
    TLineFFormatter* GetFormat(const char* name) const;
    TLineFFormatter* GetFormat(const std::string& name) const { return GetFormat(name.c_str()); }

private:
    std::vector<std::pair<std::string, std::unique_ptr<TLineFFormatter>>> m_Formate;
};

class TLineWithFormatter {
public:
    TLineWithFormatter();
    ~TLineWithFormatter();
    TLineWithFormatter(const TLineWithFormatter&) = delete;
    TLineWithFormatter& operator=(const TLineWithFormatter&) = delete;

    // Appends the next column (column 1 first). A double is written with its shortest form;
    // callers pass amounts as StrmFmt text.
    TLineWithFormatter& operator<<(const char* text);
    TLineWithFormatter& operator<<(const std::string& text);
    TLineWithFormatter& operator<<(const PtString& text);
    TLineWithFormatter& operator<<(double value);

    // Room for `n` columns before they are appended.
    void ReserveCols(size_t n);
    void SetFormatter(TLineFFormatter* f) { m_pFormatter = f; }
    TLineFFormatter* GetFormatter() const { return m_pFormatter; }
    // The child becomes a sub-line (owned by this line); callers set its parent first.
    void AppendSub(TLineWithFormatter* child);
    // Room for `n` sub-lines before they are appended (a head line over an acquirer's item lines
    // grows in one step instead of by doubling).
    void ReserveSubs(size_t n);
    // Gives back the room the list of sub-lines holds beyond them, once no more are to come soon
    // (a head line over thousands of item lines holds up to as much again).
    void SubsKnapp();
    void SetParent(TLineWithFormatter* parent) { m_pParent = parent; }
    TLineWithFormatter* GetParent() const { return m_pParent; }
    std::string GetMakroName() const { return m_pFormatter ? m_pFormatter->GetMakroName() : std::string(); }

    int GetColCount() const;
    std::string GetCol(int i) const;  // 0-based; "" outside
    // The same without a copy, valid until the line changes.
    std::string_view ColText(int i) const;
    void SetCol(int i, const std::string& text);
    int GetSubCount() const { return m_Rest ? static_cast<int>(m_Rest->subs.size()) : 0; }
    TLineWithFormatter* GetSub(int i) const;

private:
    // A sheet holds a line per item and acquirer: the first columns are kept in the line itself,
    // one after another in one text (an item's line, its name and amount, mostly fits the
    // string's own room), further columns and the sub-lines (most lines have neither) in one
    // part of their own. The count of columns is not kept: an end not yet set is kKeinEnde.
    static constexpr int kInnen = 4;
    static constexpr std::uint32_t kKeinEnde = UINT32_MAX;
    struct Rest {
        std::vector<std::string> weitere;  // the columns behind the first kInnen
        std::vector<std::unique_ptr<TLineWithFormatter>> subs;
    };
    void Anhaengen(std::string_view text);
    int InnenZahl() const;
    Rest& Mehr();

    std::string m_Innen;                                                            // the first columns, one after another
    std::uint32_t m_InnenEnde[kInnen]{kKeinEnde, kKeinEnde, kKeinEnde, kKeinEnde};  // where each of them ends in m_Innen
    std::unique_ptr<Rest> m_Rest;
    TLineFFormatter* m_pFormatter = nullptr;
    TLineWithFormatter* m_pParent = nullptr;
};

class TDataList {
public:
    TDataList();
    ~TDataList();
    TDataList(const TDataList&) = delete;
    TDataList& operator=(const TDataList&) = delete;

    void Clear();
    void Add(TLineWithFormatter* line);
    // Inserts before `index` (at the end when the index is past it).
    void Insert(int index, TLineWithFormatter* line);
    TLineWithFormatter* Get(int index) const;
    int GetCount() const { return static_cast<int>(m_Lines.size()); }
    // Empties the list without freeing its lines (they were moved into another list).
    void DetachAll();
    // Counts the changes of the list: a display that keeps pointers to its lines compares it
    // with the count it built from before it uses them (a recompute may have freed them).
    std::uint64_t GetStand() const { return m_nStand; }

    // Plain text: one row per line, columns aligned; sub-lines (indented) only when `expanded`.
    std::string RenderText(bool expanded) const;
    // Takes the text rendered so far (and may empty it), so that a long list goes out in parts.
    using Abgabe = std::function<void(std::string&)>;
    // The same appended to `out`, without a copy of the whole text on the way; with `abgeben`,
    // `out` is handed to it whenever it has grown past a part's size, after a whole row.
    void RenderText(bool expanded, std::string& out, const Abgabe& abgeben = {}) const;

private:
    std::vector<TLineWithFormatter*> m_Lines;
    std::uint64_t m_nStand = 0;
};
