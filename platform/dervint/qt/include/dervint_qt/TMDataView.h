// The line-list display of the window: a list box showing the lines of a TDataList with their
// formats, sub-lines indented and shown only when the display is expanded.
#pragma once
#include <QListWidget>
#include <cstdint>
#include <vector>

#include "dervint_qt/TLinePainter.h"

class TMDataView : public QListWidget {
public:
    explicit TMDataView(QWidget* parent = nullptr);

    // Shows `list` (not owned; the document keeps it). The list may change at any time (a
    // recompute the window is not told of): the rows built from it are then no longer used, and
    // are built anew once the event loop runs.
    void ChangeDataList(const TDataList* list) { m_pList = list; }
    const TDataList* GetDataList() const { return m_pList; }
    // Rebuilds the rows from the list: with sub-lines when `expanded`.
    void UpdateDataList(bool expanded);
    // Width of the drawn lines in pixels (the list box's horizontal extent).
    void SetHorizontalExtent(int pixels);
    int GetHorizontalExtent() const { return m_nExtent; }
    // Wrapping: the lines take the visible width and long texts go on over further lines (the
    // hints); otherwise the lines keep their extent and the list scrolls sideways (the sheet),
    // a label wrapping only inside its own column.
    void SetUmbrechen(bool umbrechen);
    bool IsUmbrechen() const { return m_bUmbrechen; }
    // The rows shown; none while the list has changed since they were built.
    const std::vector<dervint_qt::TSichtbareZeile>& GetZeilen() const;
    // The measured height of a row in pixels at the current width and font; -1 while unmeasured.
    int GespeicherteHoehe(int zeile) const;
    void SpeichereHoehe(int zeile, int hoehe) const;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    // Whether the list changed since the rows were built from it; then a rebuild is planned.
    bool Veraltet() const;

    const TDataList* m_pList = nullptr;
    std::uint64_t m_nStand = 0;  // the list's change count the rows were built at
    bool m_bLang = false;        // the rows were built with sub-lines
    mutable bool m_bNeuGeplant = false;
    bool m_bUmbrechen = false;
    std::vector<dervint_qt::TSichtbareZeile> m_Zeilen;
    mutable std::vector<int> m_Hoehen;  // per row, see GespeicherteHoehe
    int m_nExtent = 780;
};
