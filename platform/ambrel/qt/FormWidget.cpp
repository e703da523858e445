// Widgets of the form model.
#include "ambrel_qt/FormWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>

#include "ambrel/PropertySheet.h"
#include "ambrel_qt/Hilfe.h"

namespace {
QString Utf8(const std::string& s) { return QString::fromUtf8(s.c_str()); }

// A tool tip set only when it differs: setting one sends the widget an event even when the
// text stays, and a form sets the tips of all its items each time it is redrawn.
void SetzeTip(QWidget& w, const std::string& text) {
    const QString tip = Utf8(text);
    if (w.toolTip() != tip) w.setToolTip(tip);
}
std::string S(const QString& s) { return s.toUtf8().toStdString(); }

// Our mask ("999/999/99999": a digit per 9, every other character fixed) in Qt's terms: each 9 a
// digit the user may leave open (a tax number shorter than its picture stays typable, and Enter
// still leaves the field), the fixed characters escaped, then the prompt character.
QString QtMaske(const CNItemBase& item) {
    if (item.m_Maske.empty()) return {};
    QString m;
    for (QChar c : Utf8(item.m_Maske)) {
        if (c == QLatin1Char('9'))
            m += QLatin1Char('0');
        else if (QStringLiteral("AaNnXx90Dd#HhBb><!{}[]\\;").contains(c))
            m += QLatin1Char('\\') + c;
        else
            m += c;
    }
    return m + QLatin1Char(';') + QLatin1Char(item.m_cPrompt ? item.m_cPrompt : ' ');
}

// What a masked edit holds as the model's text: the fixed characters with the digits typed, up
// to the last one typed; nothing when no digit is typed (an empty tax number stays empty).
std::string MaskText(const QLineEdit& e, const CNItemBase& item) {
    const QString t = e.text();
    if (item.m_Maske.empty()) return S(t);
    int letzte = -1;
    for (int i = 0; i < t.size(); ++i)
        if (t[i].isDigit()) letzte = i;
    return letzte < 0 ? std::string() : S(t.left(letzte + 1));
}

struct Factory {
    int m_nNummer;
    CNFormWidget::ItemWindowFactory m_Make;
};
std::vector<Factory>& Factories() {
    static std::vector<Factory> factories;
    return factories;
}

// A page of a tab sheet: the user's clicks, typing and leaving reach the page as they reach a
// dialog.
CNFormWidget* PageWidget(CNPropertyPage& page) {
    auto* w = new CNFormWidget(page);
    w->SetClickHandler([&page](int id) { page.ClickItem(id); });
    w->SetEditHandler([&page](int id) { page.OnFormItemChanged(id); });
    w->SetLeaveHandler([&page](int id) { page.OnFormItemLeft(id); });
    w->SetFocusLostHandler([&page](int id) { page.OnFormItemFocusLost(id); });
    return w;
}

// A tab sheet: one tab per page, each page's form as a form widget; a tab the sheet refuses
// (greyed, or the page left holds an invalid entry) leaves the shown tab as it was.
QWidget* SheetWidget(CNItemWindow& window, QWidget* parent) {
    auto* sheet = dynamic_cast<CNPropertySheet*>(&window);
    if (!sheet) return nullptr;
    auto* tabs = new QTabWidget(parent);
    for (int i = 0; i < sheet->GetPageCount(); ++i) {
        CNPropertyPage* page = sheet->GetPage(i);
        tabs->addTab(page->IsCreated() ? static_cast<QWidget*>(PageWidget(*page)) : new QWidget, Utf8(page->GetCaption()));
        tabs->setTabEnabled(i, sheet->GetTabControl()->IsTabEnabled(i) || i == sheet->GetActiveIndex());
    }
    tabs->setCurrentIndex(std::max(0, sheet->GetActiveIndex()));
    QObject::connect(tabs, &QTabWidget::currentChanged, tabs, [sheet, tabs](int i) {
        if (i == sheet->GetActiveIndex() || i < 0) return;
        if (!sheet->SelectTab(i)) {
            const QSignalBlocker block(tabs);
            tabs->setCurrentIndex(sheet->GetActiveIndex());
            return;
        }
        if (!dynamic_cast<CNFormWidget*>(tabs->widget(i))) {
            const QSignalBlocker block(tabs);
            delete tabs->widget(i);
            tabs->insertTab(i, PageWidget(*sheet->GetPage(i)), Utf8(sheet->GetPage(i)->GetCaption()));
            tabs->setCurrentIndex(i);
        }
    });
    return tabs;
}

QWidget* MakeItemWindow(CNItemWindow& window, QWidget* parent) {
    if (QWidget* w = SheetWidget(window, parent)) return w;
    for (const Factory& factory : Factories())
        if (QWidget* w = factory.m_Make(window, parent)) return w;
    return nullptr;
}
}  // namespace

int CNFormWidget::AddItemWindowFactory(ItemWindowFactory factory) {
    static int naechste = 0;
    Factories().push_back({++naechste, std::move(factory)});
    return naechste;
}

void CNFormWidget::RemoveItemWindowFactory(int nummer) {
    std::erase_if(Factories(), [nummer](const Factory& f) { return f.m_nNummer == nummer; });
}

CNFormWidget::CNFormWidget(CNFormBase& form, QWidget* parent) : QWidget(parent), m_Form(form) {
    CNRichteHilfetasteEin();
    Build();
    m_Form.SetChangeListener([this](int id) { Refresh(id); });
    m_Form.SetFocusListener([this](int id) {
        if (QWidget* w = WidgetOf(id)) w->setFocus(Qt::OtherFocusReason);
    });
    // Where the form put the cursor before its window was built (a dialog's OnInitDialog runs
    // first): the window opens with it there, not on its first field.
    if (const int id = m_Form.GetFocusItem())
        if (QWidget* w = WidgetOf(id)) w->setFocus(Qt::OtherFocusReason);
}

CNFormWidget::~CNFormWidget() {
    m_Form.SetChangeListener(nullptr);
    m_Form.SetFocusListener(nullptr);
}

QWidget* CNFormWidget::WidgetOf(int id) const {
    // The model names the item of an id (on a paged form, the one of the page shown).
    const CNItemBase* item = m_Form.FindItem(id);
    const auto it = item ? m_Widgets.find(const_cast<CNItemBase*>(item)) : m_Widgets.end();
    return it != m_Widgets.end() ? it->second : nullptr;
}

void CNFormWidget::Edited(int id) {
    if (m_OnEdit) m_OnEdit(id);
}

bool CNFormWidget::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        for (const auto& [item, w] : m_Widgets)
            if (w == watched) m_Form.NoteFocusItem(item->GetItemID());
    }
    if (event->type() == QEvent::FocusOut && m_OnFocusLost && qobject_cast<QLineEdit*>(watched)) {
        const Qt::FocusReason why = static_cast<QFocusEvent*>(event)->reason();
        if (why != Qt::ActiveWindowFocusReason && why != Qt::PopupFocusReason) {
            for (const auto& [item, w] : m_Widgets)
                if (w == watched) {
                    // Queued: the edit hands over a changed text in its own focus-out handler,
                    // which runs after this filter.
                    const int id = item->GetItemID();
                    QTimer::singleShot(0, this, [this, id] {
                        if (m_OnFocusLost) m_OnFocusLost(id);
                    });
                }
        }
    }
    return QWidget::eventFilter(watched, event);
}

QSizeF CNFormWidget::DialogUnit(const QFont& font) {
    const QFontMetricsF fm(font);
    const double letters = fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return QSizeF(letters / 52.0 / 4.0, fm.height() / 8.0);
}

void CNFormWidget::Layout() {
    const QSizeF u = DialogUnit(font());
    const auto px = [](int units, double unit) { return static_cast<int>(units * unit + 0.5); };
    const CNFormSpec& spec = m_Form.GetFormSpec();
    setFixedSize(px(spec.m_W, u.width()), px(spec.m_H, u.height()));
    for (auto& [item, w] : m_Widgets) {
        const CNItemSpec& s = item->Spec();
        w->setGeometry(px(s.m_X, u.width()), px(s.m_Y, u.height()), px(s.m_W, u.width()), px(s.m_H, u.height()));
    }
}

void CNFormWidget::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) Layout();
}

void CNFormWidget::Build() {
    // Group frames first, so that the items inside them lie above.
    std::vector<CNItemBase*> order;
    for (auto& item : m_Form.Items())
        if (item->GetKind() == CNItemKind::Group) order.push_back(item.get());
    for (auto& item : m_Form.Items())
        if (item->GetKind() != CNItemKind::Group) order.push_back(item.get());
    QWidget* lastInTab = nullptr;
    std::vector<std::pair<int, QWidget*>> tabbed;
    for (CNItemBase* item : order) {
        const CNItemSpec& s = item->Spec();
        const int id = item->GetItemID();
        QWidget* w = nullptr;
        switch (item->GetKind()) {
            case CNItemKind::Static: {
                auto* l = new QLabel(this);
                l->setWordWrap(s.m_H > 12 || s.m_bMultiline);
                l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
                w = l;
                break;
            }
            case CNItemKind::Edit:
                if (s.m_bMultiline) {
                    auto* e = new QPlainTextEdit(this);
                    connect(e, &QPlainTextEdit::textChanged, this, [this, id, e] {
                        if (m_bUpdating) return;
                        m_Form.SetFormItemText(id, S(e->toPlainText()));
                        Edited(id);
                    });
                    w = e;
                } else {
                    auto* e = new QLineEdit(this);
                    connect(e, &QLineEdit::textEdited, this, [this, id, e, item](const QString&) {
                        if (m_bUpdating) return;
                        m_Form.SetFormItemText(id, MaskText(*e, *item));
                        e->setModified(true);
                        Edited(id);
                    });
                    connect(e, &QLineEdit::editingFinished, this, [this, id, e] {
                        if (m_bUpdating || !e->isModified()) return;
                        e->setModified(false);
                        if (m_OnLeave) m_OnLeave(id);
                    });
                    w = e;
                }
                break;
            case CNItemKind::Check:
            case CNItemKind::Radio: {
                QAbstractButton* b = item->GetKind() == CNItemKind::Check ? static_cast<QAbstractButton*>(new QCheckBox(this))
                                                                          : static_cast<QAbstractButton*>(new QRadioButton(this));
                b->setAutoExclusive(false);  // the model clears the other radios of a group
                connect(b, &QAbstractButton::clicked, this, [this, id, item](bool on) {
                    if (m_bUpdating) return;
                    if (m_OnClick)
                        m_OnClick(id);
                    else
                        m_Form.SetFormItemCheck(id, item->GetKind() == CNItemKind::Radio ? 1 : (on ? 1 : 0));
                    Refresh(id);
                });
                w = b;
                break;
            }
            case CNItemKind::Button: {
                auto* b = new QPushButton(this);
                b->setDefault(s.m_bDefault);
                b->setAutoDefault(s.m_bDefault);
                connect(b, &QPushButton::clicked, this, [this, id] {
                    if (m_OnClick) m_OnClick(id);
                });
                w = b;
                break;
            }
            case CNItemKind::List: {
                auto* l = new QListWidget(this);
                connect(l, &QListWidget::currentRowChanged, this, [this, id](int row) {
                    if (m_bUpdating) return;
                    m_Form.SetListSel(id, row);
                    Edited(id);
                });
                connect(l, &QListWidget::itemChanged, this, [this, id, l](QListWidgetItem* it) {
                    if (!m_bUpdating) m_Form.EditListRow(id, l->row(it), S(it->text()));
                });
                w = l;
                break;
            }
            case CNItemKind::Combo: {
                auto* c = new QComboBox(this);
                connect(c, &QComboBox::currentIndexChanged, this, [this, id](int i) {
                    if (m_bUpdating) return;
                    m_Form.SetListSel(id, i);
                    Edited(id);
                });
                w = c;
                break;
            }
            case CNItemKind::Group:
                w = new QGroupBox(this);
                break;
        }
        // What the dialog put in place of the item (a grid, a tab sheet) shows instead.
        bool fremd = false;
        if (QWidget* ersatz = item->m_pWindow ? MakeItemWindow(*item->m_pWindow, this) : nullptr) {
            delete w;
            w = ersatz;
            fremd = true;
            m_Fremde.insert(w);
        }
        w->setObjectName(QString::number(id));
        if ((item->GetKind() != CNItemKind::Static && item->GetKind() != CNItemKind::Group) || fremd) {
            tabbed.emplace_back(s.m_nTab ? s.m_nTab : 100000 + static_cast<int>(tabbed.size()), w);
            w->installEventFilter(this);
        }
        m_Widgets[item] = w;
        m_NachId.push_back({id, item, w});
        if (item->GetLayer() || item->GetPage()) m_Wechselnd.emplace_back(item, w);
    }
    std::stable_sort(m_NachId.begin(), m_NachId.end(), [](const NachId& a, const NachId& b) { return a.id < b.id; });
    Layout();
    std::stable_sort(tabbed.begin(), tabbed.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (auto& [tab, w] : tabbed) {
        if (lastInTab) setTabOrder(lastInTab, w);
        lastInTab = w;
    }
    Refresh(0);
}

QWidget* CNFormWidget::ItemWidget(int id) const { return WidgetOf(id); }

void CNFormWidget::Refresh(int id) {
    m_bUpdating = true;
    if (id == CNFormBase::kShownChanged) {
        // Another page or layer: only the items of a page or layer may show or hide.
        for (auto& [item, w] : m_Wechselnd) w->setVisible(Sichtbar(*item));
    } else if (id == 0) {
        for (auto& [item, w] : m_Widgets) RefreshItem(*item, w);
    } else {
        auto it = std::lower_bound(m_NachId.begin(), m_NachId.end(), id, [](const NachId& e, int wert) { return e.id < wert; });
        for (; it != m_NachId.end() && it->id == id; ++it) RefreshItem(*it->item, it->widget);
    }
    m_bUpdating = false;
}

bool CNFormWidget::Sichtbar(const CNItemBase& item) const {
    // Items without id (captions) show by their own layer and page, like every other item.
    bool sichtbar = item.m_bVisible;
    if (item.GetLayer() && item.GetLayer() != m_Form.GetLayer()) sichtbar = false;
    if (item.GetPage() && m_Form.GetPage() && item.GetPage() != m_Form.GetPage()) sichtbar = false;
    return sichtbar;
}

void CNFormWidget::RefreshItem(CNItemBase& item, QWidget* w) {
    w->setEnabled(item.m_bEnabled);
    w->setVisible(Sichtbar(item));
    if (m_Fremde.count(w)) return;  // a grid or sheet draws itself
    switch (item.GetKind()) {
        case CNItemKind::Static:
            static_cast<QLabel*>(w)->setText(Utf8(item.m_Text));
            break;
        case CNItemKind::Edit:
            if (auto* e = dynamic_cast<QLineEdit*>(w)) {
                const QString maske = QtMaske(item);
                if (e->property("kvMaske").toString() != maske) {
                    e->setProperty("kvMaske", maske);
                    e->setInputMask(maske);
                    e->setText(Utf8(item.m_Text));
                }
                if (MaskText(*e, item) != item.m_Text) e->setText(Utf8(item.m_Text));
            } else if (auto* p = dynamic_cast<QPlainTextEdit*>(w)) {
                if (S(p->toPlainText()) != item.m_Text) p->setPlainText(Utf8(item.m_Text));
            }
            SetzeTip(*w, item.m_Hinweis.empty() ? item.Spec().m_Label : item.m_Hinweis);
            break;
        case CNItemKind::Check:
        case CNItemKind::Radio:
        case CNItemKind::Button: {
            auto* b = static_cast<QAbstractButton*>(w);
            b->setText(Utf8(item.m_Text));
            SetzeTip(*b, item.m_Hinweis);
            if (item.GetKind() != CNItemKind::Button) b->setChecked(item.m_nCheck != 0);
            break;
        }
        case CNItemKind::List: {
            auto* l = static_cast<QListWidget*>(w);
            l->clear();
            for (const std::string& row : item.m_Rows) {
                auto* it = new QListWidgetItem(Utf8(row), l);
                if (item.Spec().m_bEditable) it->setFlags(it->flags() | Qt::ItemIsEditable);
            }
            l->setCurrentRow(item.m_nSel);
            break;
        }
        case CNItemKind::Combo: {
            auto* c = static_cast<QComboBox*>(w);
            c->clear();
            for (const std::string& row : item.m_Rows) c->addItem(Utf8(row));
            c->setCurrentIndex(item.m_nSel);
            break;
        }
        case CNItemKind::Group:
            static_cast<QGroupBox*>(w)->setTitle(Utf8(item.m_Text));
            break;
    }
}
