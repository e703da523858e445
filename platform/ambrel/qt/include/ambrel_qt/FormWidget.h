// Qt rendering of the form model: one widget per item at the position the form file gives,
// kept in step with the model both ways (the model's changes redraw the widgets; the user's
// typing, marking, choosing and clicking go into the model). Positions are dialog units of
// the widget's font, so the form grows with a larger font or screen scaling.
#pragma once
#include <QSizeF>
#include <QWidget>
#include <functional>
#include <map>

#include "ambrel/FormBase.h"

class CNFormWidget : public QWidget {
public:
    explicit CNFormWidget(CNFormBase& form, QWidget* parent = nullptr);
    ~CNFormWidget() override;

    // A mark or button clicked by the user; the dialog host routes it as a command. Without
    // a handler, marks simply toggle in the model.
    void SetClickHandler(std::function<void(int id)> handler) { m_OnClick = std::move(handler); }
    // Redraws one item (0: all) from the model.
    void Refresh(int id);

    // Makes the widget of what a dialog put in place of an item (CNItemBase::m_pWindow); a
    // factory answers null for windows it does not know. Layers above (the grid) add theirs;
    // tab sheets are known here.
    using ItemWindowFactory = std::function<QWidget*(CNItemWindow& window, QWidget* parent)>;
    static void AddItemWindowFactory(ItemWindowFactory factory);

    // Pixels of one horizontal and one vertical dialog unit of `font`: a quarter of the average
    // width of the letters A-Z and a-z, an eighth of the line height.
    static QSizeF DialogUnit(const QFont& font);

protected:
    void changeEvent(QEvent* event) override;

private:
    void Build();
    void Layout();
    void RefreshItem(CNItemBase& item, QWidget* w);

    CNFormBase& m_Form;
    std::map<CNItemBase*, QWidget*> m_Widgets;
    std::function<void(int)> m_OnClick;
    bool m_bUpdating = false;
};
