// Printing a line list through the engine: one row per visible line, measured and drawn with the
// window's line painter; the counter of the next row steps on only when its row was printed, so
// a row that did not fit is the first of the next page.
#include "repalt/TPrnVw.h"

#include <QPainter>

#include "dervint_qt/TLinePainter.h"

int TPrnVw::Init(const TDataList* list, int tiefe, const std::string& jobName, int x, int a, int b, int art, unsigned mandant,
                 const char* text, int y, const trListKopfFussInfo* kopf, int z) {
    (void)art;
    m_pList = list;
    m_nTiefe = tiefe < 0 ? 0 : tiefe;
    if (text) m_RepStr = text;
    return ToReport::Init(m_Vorlage, x, a, b, y, mandant, 0, kopf, z, jobName);
}

void TPrnVw::AddListInfo(const std::string& text) {
    if (!text.empty()) m_Infos.push_back(text);
}

int TPrnVw::Kinder(const TLineWithFormatter* eltern) const { return eltern ? eltern->GetSubCount() : m_pList ? m_pList->GetCount() : 0; }

const TLineWithFormatter* TPrnVw::Kind(const TLineWithFormatter* eltern, int i) const {
    return eltern ? eltern->GetSub(i) : m_pList->Get(i);
}

void TPrnVw::Anfang() {
    m_Weg.assign(1, {nullptr, -1});
    Weiter();
}

// The next visible row in the order of the list: the sub-lines of a row (down to the depth
// asked for) after it, then its next sibling, or the next of a line above it.
void TPrnVw::Weiter() {
    if (m_Weg.empty()) return;
    if (m_Weg.back().index >= 0) {
        const TLineWithFormatter* jetzt = Zeile();
        if (jetzt && static_cast<int>(m_Weg.size()) - 1 < m_nTiefe && jetzt->GetSubCount() > 0) m_Weg.push_back({jetzt, -1});
    }
    while (!m_Weg.empty()) {
        Stelle& s = m_Weg.back();
        if (++s.index < Kinder(s.eltern)) {
            if (Kind(s.eltern, s.index)) return;
            continue;  // an empty place is no row
        }
        m_Weg.pop_back();
    }
}

// Whether the format is the page break, told once for each format that follows another: a
// sheet's rows have a handful of formats, and a run changes none of them.
bool TPrnVw::Umbruch(const TLineFFormatter* f) {
    if (f != m_pLetztesFormat) {
        m_pLetztesFormat = f;
        m_bLetztesUmbruch = IstSeitenumbruch(f);
    }
    return m_bLetztesUmbruch;
}

int TPrnVw::PrePrint() {
    m_pLetztesFormat = nullptr;
    m_bLetztesUmbruch = false;
    m_SeitenAnfang.clear();
    m_nNaechste = 0;
    Anfang();
    // The real run after the count prints the rows the count laid out, with the heights it
    // measured: measuring a wrapped row is most of a page's cost, and the pages then match
    // the count exactly.
    const bool wieGezaehlt = !Zaehlt() && m_nHoehenLauf > 0 && m_nHoehenLauf == GetLauf() - 1;
    // A run without a count measures each row as it prints it and keeps nothing.
    if (!wieGezaehlt) {
        const size_t zeilen = Zaehlt() && m_pList ? dervint_qt::AnzahlSichtbareZeilen(*m_pList, m_nTiefe) : 0;
        m_Hoehen.assign(zeilen, -1);
        if (!Zaehlt()) m_Hoehen.shrink_to_fit();
        m_nHoehenLauf = Zaehlt() ? GetLauf() : 0;
    }
    return ToReport::PrePrint();
}

void TPrnVw::PostPrint() {
    m_nNaechste = 0;
    ToReport::PostPrint();
}

int TPrnVw::PgPaint() {
    PrintListKopf();
    PrintListFuss();
    QPainter* p = GetPainter();
    if (!p) return 0;
    const double s = MmZuPunkt();
    dervint_qt::TLinienStil stil;
    stil.m_Schrift = p->font();
    stil.m_bUmbrechen = true;
    stil.m_bDrucken = true;
    // Into the engine's own PDF a line's one-line texts go directly: laying out each text with
    // Qt costs more than the rest of the page. The lines are drawn in the style's font, which is
    // the engine's, plain or bold.
    stil.m_Text = [this](QPainter& maler, const QPointF& an, std::string_view text) {
        return TextDirekt(maler.font().bold(), an.x(), an.y(), text, maler.pen().color());
    };
    const double breite = GetBreiteMm() * s;
    double y = 0;
    // The list information lines under the header, on the first page.
    if (GetSeite() == 1)
        for (const std::string& info : m_Infos) {
            TLineWithFormatter l;
            l << info;
            const double h = dervint_qt::ZeilenHoehe(l, 0, breite, stil, p->device()) / s;
            if (!Reserviere(h, y)) break;
            if (!Zaehlt()) dervint_qt::ZeichneZeile(*p, QRectF(GetLinksMm() * s, y * s, breite, h * s), l, 0, stil);
        }
    m_SeitenAnfang.push_back(m_nNaechste);
    bool gedruckt = false;
    while (!m_Weg.empty()) {
        const TLineWithFormatter* const line = Zeile();
        const int tiefe = static_cast<int>(m_Weg.size()) - 1;
        if (Umbruch(line->GetFormatter())) {
            ++m_nNaechste;
            Weiter();
            // A page break on a page that holds rows ends it; at the top of a page it is void,
            // and so is one after the last row.
            if (gedruckt && !m_Weg.empty()) {
                PrintPage(1, 0);
                return 0;
            }
            continue;
        }
        const size_t i = static_cast<size_t>(m_nNaechste);
        double h = i < m_Hoehen.size() ? m_Hoehen[i] : -1;
        // A row measured here is drawn with what its measure found.
        dervint_qt::TZeilenMass mass;
        if (h < 0) h = dervint_qt::ZeilenHoehe(*line, tiefe, breite, stil, p->device(), &mass) / s;
        if (i < m_Hoehen.size()) m_Hoehen[i] = h;
        if (!Reserviere(h, y)) {
            PrintPage(0, 0);  // page full: this row begins the next page
            return 0;
        }
        if (!Zaehlt()) dervint_qt::ZeichneZeile(*p, QRectF(GetLinksMm() * s, y * s, breite, h * s), *line, tiefe, stil, &mass);
        gedruckt = true;
        ++m_nNaechste;
        Weiter();
    }
    PrintPage(0, 0);
    return 0;
}
