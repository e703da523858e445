// The line-list display (see TMDataView.h): one list item per visible line, drawn by a delegate
// with the shared line painter.
#include "dervint_qt/TMDataView.h"

#include <QPainter>
#include <QResizeEvent>
#include <QStyledItemDelegate>
#include <algorithm>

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
        bool ok = false;
        const int i = index.data(kRolleZeile).toInt(&ok);
        const auto* z = Zeile(index);
        if (!z) return {m_pView->GetHorizontalExtent(), 0};
        // Each row is measured once for its width and font; the layout asks again on every pass.
        int h = m_pView->GespeicherteHoehe(i);
        if (h < 0) {
            h = static_cast<int>(dervint_qt::ZeilenHoehe(*z->m_pLine, z->m_nTiefe, m_pView->GetHorizontalExtent() - 8, Stil()) + 0.999);
            m_pView->SpeichereHoehe(i, h);
        }
        return {m_pView->GetHorizontalExtent(), h};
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

namespace {

// A row of the list box. Its text (the line's cells, for screen readers and copying) is made
// when asked for, not for every line when the list is filled.
class ZeilenItem : public QListWidgetItem {
public:
    ZeilenItem(const TMDataView* view, int zeile) : m_pView(view), m_nZeile(zeile) {}
    QVariant data(int role) const override {
        if (role == kRolleZeile) return m_nZeile;
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) return Text();
        return QListWidgetItem::data(role);
    }

private:
    QString Text() const {
        const auto& zeilen = m_pView->GetZeilen();
        if (m_nZeile < 0 || m_nZeile >= static_cast<int>(zeilen.size())) return {};
        const TLineWithFormatter* l = zeilen[static_cast<size_t>(m_nZeile)].m_pLine;
        QString text;
        for (int c = 0; c < l->GetColCount(); ++c) {
            const std::string& zelle = l->GetCol(c);
            if (zelle.empty()) continue;
            if (!text.isEmpty()) text += QLatin1String("  ");
            text += QString::fromUtf8(zelle.data(), static_cast<qsizetype>(zelle.size()));
        }
        return text;
    }
    const TMDataView* m_pView;
    int m_nZeile;
};

}  // namespace

void TMDataView::UpdateDataList(bool expanded) {
    // The rows point into the list, which a recompute may have emptied already: they go before
    // the items, whose removal still asks the delegate for the current row's size.
    m_Zeilen.clear();
    m_Hoehen.clear();
    m_bLang = expanded;
    clear();
    if (!m_pList) return;
    m_nStand = m_pList->GetStand();
    m_Zeilen = dervint_qt::SichtbareZeilen(*m_pList, expanded ? 10000 : 0);
    m_Hoehen.assign(m_Zeilen.size(), -1);
    // A sheet has thousands of rows: told of each one, the view starts its layout timer anew
    // every time. The rows go in unannounced, and the view then takes the list as new, once.
    const bool still = model()->blockSignals(true);
    for (size_t i = 0; i < m_Zeilen.size(); ++i) addItem(new ZeilenItem(this, static_cast<int>(i)));
    model()->blockSignals(still);
    reset();
}

bool TMDataView::Veraltet() const {
    if (!m_pList || m_Zeilen.empty() || m_pList->GetStand() == m_nStand) return false;
    if (!m_bNeuGeplant) {
        m_bNeuGeplant = true;
        auto* self = const_cast<TMDataView*>(this);
        QMetaObject::invokeMethod(
            self,
            [self] {
                self->m_bNeuGeplant = false;
                if (self->m_pList && self->m_pList->GetStand() != self->m_nStand) self->UpdateDataList(self->m_bLang);
            },
            Qt::QueuedConnection);
    }
    return true;
}

const std::vector<dervint_qt::TSichtbareZeile>& TMDataView::GetZeilen() const {
    static const std::vector<dervint_qt::TSichtbareZeile> keine;
    return Veraltet() ? keine : m_Zeilen;
}

int TMDataView::GespeicherteHoehe(int zeile) const {
    return zeile >= 0 && zeile < static_cast<int>(m_Hoehen.size()) ? m_Hoehen[static_cast<size_t>(zeile)] : -1;
}

void TMDataView::SpeichereHoehe(int zeile, int hoehe) const {
    if (zeile >= 0 && zeile < static_cast<int>(m_Hoehen.size())) m_Hoehen[static_cast<size_t>(zeile)] = hoehe;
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
    const int extent = pixels > 40 ? pixels : 40;
    if (extent == m_nExtent) return;
    m_nExtent = extent;
    // The heights were measured for the old width; the rows are laid out again when next shown
    // (or asked for), once, however often the width changes before.
    std::fill(m_Hoehen.begin(), m_Hoehen.end(), -1);
    scheduleDelayedItemsLayout();
}

void TMDataView::changeEvent(QEvent* e) {
    QListWidget::changeEvent(e);
    if (e->type() == QEvent::FontChange) {
        std::fill(m_Hoehen.begin(), m_Hoehen.end(), -1);
        scheduleDelayedItemsLayout();
    }
}
