// Qt rendering of the form model: one widget per item at the position the form file gives,
// kept in step with the model both ways (the model's changes redraw the widgets; the user's
// typing, marking, choosing and clicking go into the model). Positions are dialog units of
// the widget's font, so the form grows with a larger font or screen scaling.
#pragma once
#include <QSizeF>
#include <QWidget>
#include <functional>
#include <map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "ambrel/FormBase.h"

class CNFormWidget : public QWidget {
public:
    explicit CNFormWidget(CNFormBase& form, QWidget* parent = nullptr);
    ~CNFormWidget() override;

    // A mark or button clicked by the user; the dialog host routes it as a command. Without
    // a handler, marks simply toggle in the model.
    void SetClickHandler(std::function<void(int id)> handler) { m_OnClick = std::move(handler); }
    // The user changed a field's text or a list's choice (after the model has it), and left an
    // edit he changed (Enter, Tab or a click elsewhere): the dialog host passes the change on as
    // the field-changed message; a form view recomputes what depends on the field.
    void SetEditHandler(std::function<void(int id)> handler) { m_OnEdit = std::move(handler); }
    void SetLeaveHandler(std::function<void(int id)> handler) { m_OnLeave = std::move(handler); }
    // The user moved the focus out of a one-line edit (Tab or a click elsewhere), typed or not;
    // after the leave handler when he typed. A message box or another window taking the focus
    // is no leaving.
    void SetFocusLostHandler(std::function<void(int id)> handler) { m_OnFocusLost = std::move(handler); }
    // The form model shown (its form file names its help page).
    const CNFormBase& Form() const { return m_Form; }
    // The widget that shows item `id` (none when the form has no such item).
    QWidget* ItemWidget(int id) const;
    // Redraws one item (0: all) from the model.
    void Refresh(int id);

    // Makes the widget of what a dialog put in place of an item (CNItemBase::m_pWindow); a
    // factory answers null for windows it does not know. Layers above (the grid) add theirs;
    // tab sheets are known here.
    // A factory from a library that may be unloaded is removed first (its number from the add).
    using ItemWindowFactory = std::function<QWidget*(CNItemWindow& window, QWidget* parent)>;
    static int AddItemWindowFactory(ItemWindowFactory factory);
    static void RemoveItemWindowFactory(int nummer);

    // Pixels of one horizontal and one vertical dialog unit of `font`: a quarter of the average
    // width of the letters A-Z and a-z, an eighth of the line height.
    static QSizeF DialogUnit(const QFont& font);

protected:
    void changeEvent(QEvent* event) override;
    // The cursor moved by the user: the model notes where it is.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build();
    void Layout();
    void RefreshItem(CNItemBase& item, QWidget* w);
    // Whether the item shows: its own state, its layer and its page against the form's.
    bool Sichtbar(const CNItemBase& item) const;
    void Edited(int id);
    QWidget* WidgetOf(int id) const;

    CNFormBase& m_Form;
    std::map<CNItemBase*, QWidget*> m_Widgets;
    // The widgets by their items' ids (sorted by id), for redrawing the items of one id.
    struct NachId {
        int id;
        CNItemBase* item;
        QWidget* widget;
    };
    std::vector<NachId> m_NachId;
    // The items of a page or a layer: the only ones another page or layer shows or hides.
    std::vector<std::pair<CNItemBase*, QWidget*>> m_Wechselnd;
    // What a dialog put in place of an item (a grid, a tab sheet): it draws itself.
    std::unordered_set<const QWidget*> m_Fremde;
    std::function<void(int)> m_OnClick, m_OnEdit, m_OnLeave, m_OnFocusLost;
    bool m_bUpdating = false;
};
