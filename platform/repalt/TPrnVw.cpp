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

int TPrnVw::PrePrint() {
    m_SeitenAnfang.clear();
    m_nNaechste = 0;
    // The real run after the count prints the rows the count laid out, with the heights it
    // measured: measuring a wrapped row is most of a page's cost, and the pages then match
    // the count exactly.
    const bool wieGezaehlt = !Zaehlt() && m_nHoehenLauf > 0 && m_nHoehenLauf == GetLauf() - 1;
    if (!wieGezaehlt) {
        // Taken straight into a vector of their exact number: a sheet has hundreds of
        // thousands of rows, and a copy or a growing vector would hold them twice.
        m_Zeilen.clear();
        if (m_pList) {
            m_Zeilen.reserve(dervint_qt::AnzahlSichtbareZeilen(*m_pList, m_nTiefe));
            dervint_qt::FuerSichtbareZeilen(*m_pList, m_nTiefe,
                                            [this](const TLineWithFormatter* l, int t) { m_Zeilen.emplace_back(l, t); });
        }
        m_Hoehen.assign(Zaehlt() ? m_Zeilen.size() : 0, -1);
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
    while (m_nNaechste < static_cast<int>(m_Zeilen.size())) {
        const auto& [line, tiefe] = m_Zeilen[static_cast<size_t>(m_nNaechste)];
        if (IstSeitenumbruch(line->GetFormatter())) {
            ++m_nNaechste;
            // A page break on a page that holds rows ends it; at the top of a page it is void,
            // and so is one after the last row.
            if (gedruckt && m_nNaechste < static_cast<int>(m_Zeilen.size())) {
                PrintPage(1, 0);
                return 0;
            }
            continue;
        }
        const size_t i = static_cast<size_t>(m_nNaechste);
        double h = i < m_Hoehen.size() ? m_Hoehen[i] : -1;
        if (h < 0) h = dervint_qt::ZeilenHoehe(*line, tiefe, breite, stil, p->device()) / s;
        if (i < m_Hoehen.size()) m_Hoehen[i] = h;
        if (!Reserviere(h, y)) {
            PrintPage(0, 0);  // page full: this row begins the next page
            return 0;
        }
        if (!Zaehlt()) dervint_qt::ZeichneZeile(*p, QRectF(GetLinksMm() * s, y * s, breite, h * s), *line, tiefe, stil);
        gedruckt = true;
        ++m_nNaechste;
    }
    PrintPage(0, 0);
    return 0;
}
