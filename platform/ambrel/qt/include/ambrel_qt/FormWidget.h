// Qt rendering of the form model: one widget per item at the position the form file gives,
// kept in step with the model both ways (the model's changes redraw the widgets; the user's
// typing, marking, choosing and clicking go into the model).
#pragma once
#include <functional>
#include <map>

#include <QWidget>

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

private:
    void Build();
    void RefreshItem(CNItemBase& item, QWidget* w);

    CNFormBase& m_Form;
    std::map<CNItemBase*, QWidget*> m_Widgets;
    std::function<void(int)> m_OnClick;
    bool m_bUpdating = false;
};
