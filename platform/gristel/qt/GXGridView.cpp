// The grid's Qt view: a table model over the grid model, a delegate with one editor per cell
// kind, and the keys and selection kept in step with the model.
#include "gristel_qt/GXGridView.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QResizeEvent>
#include <QStyledItemDelegate>

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
QColor Farbe(GXColor c) { return QColor(GXRot(c), GXGruen(c), GXBlau(c)); }

QFont Schrift(const CGXStyle& s, const QFont& basis) {
    QFont f = basis;
    if (const auto font = s.GetFont()) {
        // A size in points at the grid's normal 9 points: it grows with the widget's font.
        if (font->GetSize() > 0 && basis.pointSizeF() > 0)
            f.setPointSizeF(font->GetSize() * basis.pointSizeF() / 9.0);
        else if (font->GetSize() > 0 && basis.pixelSize() > 0)
            f.setPixelSize(std::max(1, static_cast<int>(font->GetSize() * basis.pixelSize() / 9.0 + 0.5)));
        if (!font->GetFaceName().empty()) f.setFamilies({Q(font->GetFaceName()), basis.family()});
        f.setBold(font->IsBold());
    }
    return f;
}

Qt::Alignment Ausrichtung(const CGXStyle& s) {
    Qt::Alignment a = Qt::AlignVCenter;
    switch (s.GetHorizontalAlignment()) {
        case GXHAlign::Links:
            a |= Qt::AlignLeft;
            break;
        case GXHAlign::Mitte:
            a |= Qt::AlignHCenter;
            break;
        case GXHAlign::Rechts:
            a |= Qt::AlignRight;
            break;
    }
    return a;
}

}  // namespace

// Rows and columns of the table are the grid's data rows and columns 1..n; the grid's row 0
// and column 0 are the table's headers.
class GXTableModel : public QAbstractTableModel {
public:
    // The view owns its model: it goes with the view.
    GXTableModel(CGXGridCore& grid, QWidget* view) : QAbstractTableModel(view), m_Grid(grid), m_pView(view) {}
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : static_cast<int>(m_Grid.GetRowCount()); }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : static_cast<int>(m_Grid.GetColCount()); }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) return {};
        return Rolle(index.row() + 1, index.column() + 1, role);
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override {
        if (role == Qt::FontRole) return {};  // the headers' own font (CGXGridView::ApplySizes)
        return o == Qt::Horizontal ? Rolle(0, section + 1, role) : Rolle(section + 1, 0, role);
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        if (!index.isValid()) return Qt::NoItemFlags;
        const CGXStyle s = m_Grid.ComposeStyleRowCol(index.row() + 1, index.column() + 1);
        Qt::ItemFlags f = Qt::ItemIsSelectable;
        if (s.GetEnabled()) f |= Qt::ItemIsEnabled;
        if (m_Grid.IsCellEditable(index.row() + 1, index.column() + 1)) f |= Qt::ItemIsEditable;
        return f;
    }
    bool setData(const QModelIndex& index, const QVariant& value, int role) override {
        if (!index.isValid() || role != Qt::EditRole) return false;
        const ROWCOL r = index.row() + 1, c = index.column() + 1;
        const bool ok = value.userType() == QMetaType::Int ? m_Grid.StoreChoice(r, c, value.toInt())
                                                           : m_Grid.StoreEditText(r, c, value.toString().toStdString());
        if (ok) emit dataChanged(index, index);
        return ok;
    }
    void Reset() {
        beginResetModel();
        endResetModel();
    }
    void AllChanged() {
        if (rowCount({}) > 0 && columnCount({}) > 0) emit dataChanged(index(0, 0), index(rowCount({}) - 1, columnCount({}) - 1));
        emit headerDataChanged(Qt::Horizontal, 0, std::max(0, columnCount({}) - 1));
    }

private:
    QVariant Rolle(ROWCOL r, ROWCOL c, int role) const {
        switch (role) {
            case Qt::DisplayRole:
            case Qt::EditRole:
                return Q(m_Grid.GetDisplayText(r, c));
            case Qt::TextAlignmentRole:
                return QVariant::fromValue(Ausrichtung(m_Grid.ComposeStyleRowCol(r, c)));
            case Qt::BackgroundRole:
                if (const auto i = m_Grid.ComposeStyleRowCol(r, c).GetInterior()) return QBrush(Farbe(*i));
                return {};
            case Qt::ForegroundRole: {
                const CGXStyle s = m_Grid.ComposeStyleRowCol(r, c);
                if (const auto t = s.GetTextColor()) return QBrush(Farbe(*t));
                return {};
            }
            case Qt::FontRole:
                return Schrift(m_Grid.ComposeStyleRowCol(r, c), m_pView->font());
            case Qt::ToolTipRole: {
                const std::string tip = m_Grid.ComposeStyleRowCol(r, c).GetToolTip();
                return tip.empty() ? QVariant() : QVariant(Q(tip));
            }
            default:
                return {};
        }
    }
    CGXGridCore& m_Grid;
    QWidget* m_pView;
};

namespace {

// Number fields: the decimal key of the number pad writes the German decimal comma.
class ZahlFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            if ((k->modifiers() & Qt::KeypadModifier) && (k->key() == Qt::Key_Period || k->key() == Qt::Key_Comma)) {
                if (auto* line = qobject_cast<QLineEdit*>(o)) line->insert(QStringLiteral(","));
                return true;
            }
        }
        return false;
    }
};

// One editor per cell kind: a drop-down for choices, a line for the rest.
class GXDelegate : public QStyledItemDelegate {
public:
    GXDelegate(CGXGridCore& grid, QObject* parent) : QStyledItemDelegate(parent), m_Grid(grid) {}
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override {
        const CGXStyle s = m_Grid.ComposeStyleRowCol(index.row() + 1, index.column() + 1);
        if (s.GetControl() == kGXCtrlAuswahl) {
            auto* combo = new QComboBox(parent);
            for (const std::string& entry : s.GetChoices()) combo->addItem(Q(entry));
            combo->setObjectName(QStringLiteral("auswahl"));
            return combo;
        }
        auto* line = new QLineEdit(parent);
        line->setAlignment(Ausrichtung(s));
        if (s.GetControl() == kGXCtrlZahl) {
            line->installEventFilter(new ZahlFilter(line));
            line->setObjectName(QStringLiteral("zahl"));
        } else if (s.GetControl() == kGXCtrlDatum) {
            line->setPlaceholderText(QStringLiteral("TT.MM.JJJJ"));
            line->setObjectName(QStringLiteral("datum"));
        }
        return line;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            const CGXStyle s = m_Grid.ComposeStyleRowCol(index.row() + 1, index.column() + 1);
            combo->setCurrentIndex(s.GetChoice());
        } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            line->setText(Q(m_Grid.GetEditText(index.row() + 1, index.column() + 1)));
            line->selectAll();
        }
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        // A refused text leaves the cell as it was; the model has told the user why.
        if (auto* combo = qobject_cast<QComboBox*>(editor))
            model->setData(index, QVariant(combo->currentIndex()), Qt::EditRole);
        else if (auto* line = qobject_cast<QLineEdit*>(editor))
            model->setData(index, QVariant(line->text()), Qt::EditRole);
    }

    // Enter takes the text at once and goes no further: the base leaves the key to the editor's
    // parents, and in a dialog the default button then closed it before the text arrived.
    // The focus moving to a button that drops the dialog's input (Abbrechen, the property
    // "verwirftEingaben") takes no text: a message about it would swallow the click.
    bool eventFilter(QObject* o, QEvent* e) override {
        auto* editor = qobject_cast<QWidget*>(o);
        if (editor && e->type() == QEvent::FocusOut) {
            const QWidget* ziel = QApplication::focusWidget();
            if (ziel && ziel != editor && !editor->isAncestorOf(ziel) && ziel->property("verwirftEingaben").toBool()) {
                emit closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
                return false;
            }
        }
        if (editor && e->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(e)->key();
            auto* combo = qobject_cast<QComboBox*>(editor);
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !(combo && combo->view()->isVisible())) {
                emit commitData(editor);
                emit closeEditor(editor, QAbstractItemDelegate::NoHint);
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(o, e);
    }

private:
    CGXGridCore& m_Grid;
};

}  // namespace

CGXGridView::CGXGridView(CGXGridCore& grid, QWidget* parent) : QTableView(parent), m_Grid(grid), m_pModel(new GXTableModel(grid, this)) {
    // A view built over a grid that already has its rows chosen (a dialog's set-up runs before
    // its window is made) shows that choice: the selection model set here must not clear it.
    m_bSync = true;
    setModel(m_pModel);
    m_bSync = false;
    setItemDelegate(new GXDelegate(grid, this));
    setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed);
    setTabKeyNavigation(false);  // Tab goes through the model's editable cells (keyPressEvent)
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsMovable(false);
    // A column is fitted to the entries in sight, not to the first thousand rows a view reads
    // by default: each fit would otherwise compose every cell of a long list anew.
    horizontalHeader()->setResizeContentsPrecision(0);
    m_Grid.SetChangeListener([this](GXAenderung what) { OnModelChanged(what); });
    connect(m_pModel, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& a, const QModelIndex& b) { FitColumns(a.column(), b.column()); });
    Refresh();
}

CGXGridView::~CGXGridView() { m_Grid.SetChangeListener(nullptr); }

void CGXGridView::Refresh() {
    m_bSync = true;
    m_pModel->Reset();
    m_bSync = false;
    ApplyModes();
    ApplySizes();
    ShowSelection();
}

void CGXGridView::OnModelChanged(GXAenderung what) {
    if (m_bSync) return;
    switch (what) {
        case GXAenderung::Alles:
            Refresh();
            break;
        case GXAenderung::Zellen:
            m_pModel->AllChanged();
            break;
        case GXAenderung::Auswahl:
            ShowSelection();
            break;
        case GXAenderung::Warnung:
            break;
    }
}

void CGXGridView::ApplyModes() {
    const bool keine = m_Grid.GetParam()->GetSelectionFlags() == 0 && m_Grid.GetParam()->GetSpecialMode() == 0;
    setSelectionBehavior(m_Grid.IsWholeRowMode() ? SelectRows : SelectItems);
    setSelectionMode(keine ? NoSelection : m_Grid.AllowsSeveralRows() ? ExtendedSelection : SingleSelection);
    horizontalHeader()->setSectionsMovable(m_Grid.GetParam()->IsEnableMoveCols() && false);
}

void CGXGridView::ApplySizes() {
    // The model's widths are pixels at the program's font; a larger font widens the columns by
    // as much, so that an amount that fits at the normal size fits at every size.
    const double faktor = QFontMetricsF(font()).height() / QFontMetricsF(QApplication::font()).height();
    auto breite = [faktor](int w) { return static_cast<int>(w * faktor + 0.5); };
    for (int c = 0; c < m_pModel->columnCount({}); ++c) {
        const int w = m_Grid.GetColWidth(c + 1);
        setColumnHidden(c, w == 0);
        if (w > 0) setColumnWidth(c, breite(w));
    }
    ApplyShares();
    // The header row in the column-header style's font (bold, its size grown with the grid's).
    horizontalHeader()->setFont(Schrift(m_Grid.ComposeStyleRowCol(0, 1), font()));
    const int rowHeader = m_Grid.GetColWidth(0);
    verticalHeader()->setVisible(rowHeader > 0);
    if (rowHeader > 0) verticalHeader()->setFixedWidth(breite(rowHeader));
    // Rows as high as the font asks: a larger font or screen scaling cuts no text.
    const QFontMetrics fm(font());
    verticalHeader()->setDefaultSectionSize(fm.height() + fm.height() / 2);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    FitColumns(0, m_pModel->columnCount({}) - 1);
}

void CGXGridView::FitColumns(int from, int to) {
    if (!isVisible()) return;
    for (int c = std::max(from, 0); c <= to && c < m_pModel->columnCount({}); ++c) {
        if (isColumnHidden(c)) continue;
        const int noetig = std::max(sizeHintForColumn(c), horizontalHeader()->sectionSizeHint(c));
        if (noetig > columnWidth(c)) setColumnWidth(c, noetig);
    }
}

void CGXGridView::showEvent(QShowEvent* event) {
    QTableView::showEvent(event);
    ApplyShares();
    FitColumns(0, m_pModel->columnCount({}) - 1);
}

void CGXGridView::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    if (m_Grid.GetColAnteile().empty()) return;
    ApplyShares();
    FitColumns(0, m_pModel->columnCount({}) - 1);
}

void CGXGridView::ApplyShares() {
    const std::vector<int>& anteile = m_Grid.GetColAnteile();
    const int breite = viewport()->width();
    if (anteile.empty() || breite <= 0) return;
    for (int c = 0; c < m_pModel->columnCount({}) && c < static_cast<int>(anteile.size()); ++c)
        if (!isColumnHidden(c) && anteile[c] > 0) setColumnWidth(c, anteile[c] * breite / 100);
}

void CGXGridView::ShowSelection() {
    m_bSync = true;
    std::vector<ROWCOL> rows;
    m_Grid.GetSelectedRows(rows, false, false);
    QItemSelection sel;
    const int last = m_pModel->columnCount({}) - 1;
    if (last >= 0)
        for (ROWCOL r : rows) sel.select(m_pModel->index(static_cast<int>(r - 1), 0), m_pModel->index(static_cast<int>(r - 1), last));
    selectionModel()->select(sel, QItemSelectionModel::ClearAndSelect);
    ROWCOL r = 0, c = 0;
    if (m_Grid.GetCurrentCell(r, c))
        selectionModel()->setCurrentIndex(m_pModel->index(static_cast<int>(r - 1), static_cast<int>(std::max<ROWCOL>(c, 1) - 1)),
                                          QItemSelectionModel::NoUpdate);
    m_bSync = false;
}

void CGXGridView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    if (m_bSync || !current.isValid()) return;
    m_bSync = true;
    m_Grid.SetCurrentCell(current.row() + 1, current.column() + 1);
    m_bSync = false;
}

void CGXGridView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
    QTableView::selectionChanged(selected, deselected);
    if (m_bSync) return;
    m_bSync = true;
    m_Grid.ClearSelection();
    for (const QModelIndex& i : selectionModel()->selectedRows()) m_Grid.SelectRange(CGXRange().SetRows(i.row() + 1, i.row() + 1));
    if (!m_Grid.IsWholeRowMode())
        for (const QModelIndex& i : selectionModel()->selectedIndexes()) m_Grid.SelectRange(CGXRange().SetRows(i.row() + 1, i.row() + 1));
    m_bSync = false;
}

void CGXGridView::keyPressEvent(QKeyEvent* event) {
    const QModelIndex cur = currentIndex();
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (state() != EditingState && cur.isValid() && (m_pModel->flags(cur) & Qt::ItemIsEditable)) {
                edit(cur);
                return;
            }
            event->ignore();  // the dialog's default button
            return;
        case Qt::Key_Delete:
            // Empties the current cell (a choice becomes "none"); the model checks it as typed.
            if (state() != EditingState && cur.isValid() && (m_pModel->flags(cur) & Qt::ItemIsEditable)) {
                const ROWCOL r = cur.row() + 1, c = cur.column() + 1;
                if (m_Grid.ComposeStyleRowCol(r, c).GetControl() == kGXCtrlAuswahl)
                    m_Grid.StoreChoice(r, c, -1);
                else
                    m_Grid.StoreEditText(r, c, "");
                return;
            }
            QTableView::keyPressEvent(event);
            return;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            if (m_Grid.MoveToNextCell(event->key() == Qt::Key_Backtab)) return;  // the model's current cell is shown
            event->ignore();
            QTableView::focusNextPrevChild(event->key() == Qt::Key_Tab);
            return;
        default:
            QTableView::keyPressEvent(event);
    }
}

void CGXGridView::mouseDoubleClickEvent(QMouseEvent* event) {
    const QModelIndex i = indexAt(event->position().toPoint());
    if (i.isValid() && !(m_pModel->flags(i) & Qt::ItemIsEditable)) {
        m_Grid.OnLButtonDblClkRowCol(i.row() + 1, i.column() + 1);
        return;
    }
    QTableView::mouseDoubleClickEvent(event);
}

void CGXGridView::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        m_pModel->AllChanged();
        ApplySizes();
    }
}

QWidget* GXMakeGridWidget(CNItemWindow& window, QWidget* parent) {
    auto* grid = dynamic_cast<CGXGridWnd*>(&window);
    return grid ? new CGXGridView(*grid, parent) : nullptr;
}
