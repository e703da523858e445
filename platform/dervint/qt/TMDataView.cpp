// The line-list display (see TMDataView.h): one list item per visible line, drawn by a delegate
// with the shared line painter.
#include "dervint_qt/TMDataView.h"

#include <QPainter>
#include <QResizeEvent>
#include <QStyledItemDelegate>

namespace {

constexpr int kRolleZeile = Qt::UserRole + 7;

class ZeilenDelegate : public QStyledItemDelegate {
public:
    explicit ZeilenDelegate(TMDataView* view) : QStyledItemDelegate(view), m_pView(view) {}

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const auto* z = Zeile(index);
        if (!z) return;
        p->save();
        if (option.state & QStyle::State_Selected) p->fillRect(option.rect, option.palette.highlight());
        p->setPen(option.state & QStyle::State_Selected ? option.palette.highlightedText().color() : option.palette.text().color());
        QRectF r(option.rect.left() + 4, option.rect.top(), m_pView->GetHorizontalExtent() - 8, option.rect.height());
        dervint_qt::ZeichneZeile(*p, r, *z->m_pLine, z->m_nTiefe, Stil());
        p->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override {
        const auto* z = Zeile(index);
        if (!z) return {m_pView->GetHorizontalExtent(), 0};
        double h = dervint_qt::ZeilenHoehe(*z->m_pLine, z->m_nTiefe, m_pView->GetHorizontalExtent() - 8, Stil());
        return {m_pView->GetHorizontalExtent(), static_cast<int>(h + 0.999)};
    }

private:
    dervint_qt::TLinienStil Stil() const {
        dervint_qt::TLinienStil s;
        s.m_Schrift = m_pView->font();
        // Texts wrap inside their own box, so that a long label never runs over an amount.
        s.m_bUmbrechen = true;
        return s;
    }
    const dervint_qt::TSichtbareZeile* Zeile(const QModelIndex& index) const {
        bool ok = false;
        int i = index.data(kRolleZeile).toInt(&ok);
        const auto& z = m_pView->GetZeilen();
        return ok && i >= 0 && i < static_cast<int>(z.size()) ? &z[static_cast<size_t>(i)] : nullptr;
    }
    TMDataView* m_pView;
};

}  // namespace

TMDataView::TMDataView(QWidget* parent) : QListWidget(parent) {
    setItemDelegate(new ZeilenDelegate(this));
    setUniformItemSizes(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
}

void TMDataView::UpdateDataList(bool expanded) {
    // The rows point into the list, which a recompute may have emptied already: they go before
    // the items, whose removal still asks the delegate for the current row's size.
    m_Zeilen.clear();
    clear();
    if (!m_pList) return;
    m_Zeilen = dervint_qt::SichtbareZeilen(*m_pList, expanded ? 10000 : 0);
    for (size_t i = 0; i < m_Zeilen.size(); ++i) {
        const TLineWithFormatter* l = m_Zeilen[i].m_pLine;
        // The item's text is the line's cells, for screen readers and copying.
        QStringList zellen;
        for (int c = 0; c < l->GetColCount(); ++c)
            if (!l->GetCol(c).empty()) zellen << QString::fromStdString(l->GetCol(c));
        auto* item = new QListWidgetItem(zellen.join("  "));
        item->setData(kRolleZeile, static_cast<int>(i));
        addItem(item);
    }
}

void TMDataView::SetUmbrechen(bool umbrechen) {
    m_bUmbrechen = umbrechen;
    setHorizontalScrollBarPolicy(umbrechen ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    if (umbrechen) SetHorizontalExtent(viewport()->width());
}

void TMDataView::resizeEvent(QResizeEvent* e) {
    QListWidget::resizeEvent(e);
    if (m_bUmbrechen) SetHorizontalExtent(viewport()->width());
}

void TMDataView::SetHorizontalExtent(int pixels) {
    m_nExtent = pixels > 40 ? pixels : 40;
    doItemsLayout();
}
