// Qt view of a grid model: a table whose cells show the model's texts, colours, fonts and tool
// tips, and whose editors hand the typed text to the model, which reads it by the cell's kind
// (German numbers, dd.MM.yyyy dates, drop-down choices) and refuses what the cell does not take.
// Keys: F2 or Enter starts editing, Enter takes the text, Escape drops it, Tab takes it and goes
// to the next cell that can be edited; Delete empties the current cell; in a drop-down, Alt+Down
// or F4 opens the list.
#pragma once
#include <QTableView>

#include "gristel/GXGridCore.h"

class GXTableModel;

class CGXGridView : public QTableView {
public:
    explicit CGXGridView(CGXGridCore& grid, QWidget* parent = nullptr);
    ~CGXGridView() override;
    CGXGridCore& Grid() { return m_Grid; }
    // Counts, widths, modes and every cell anew from the model.
    void Refresh();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void OnModelChanged(GXAenderung what);
    void ApplyModes();
    void ApplySizes();
    // Widens the columns `from`..`to` whose header or shown cells need more than their width:
    // the model's width is the least a column gets, its content is never cut. Only while shown
    // (the rows in sight are measured, however many the grid has).
    void FitColumns(int from, int to);
    // The columns the grid gives as shares of its width, over the width shown now.
    void ApplyShares();
    void ShowSelection();

    CGXGridCore& m_Grid;
    GXTableModel* m_pModel;
    bool m_bSync = false;
};

// The view of a grid that a dialog put in place of a form item (CGXGridWnd::Create); null for
// any other item window. The program gives it to the form widgets once at start
// (CNFormWidget::AddItemWindowFactory), so that a dialog's grid shows in its form.
QWidget* GXMakeGridWidget(CNItemWindow& window, QWidget* parent);
