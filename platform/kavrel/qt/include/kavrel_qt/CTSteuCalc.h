// Bases of the tax modules' calculation windows with Qt: the MDI child frame (a tool bar over the
// client area) and the calculation view, and the command tree a view offers as its menu.
#pragma once
#include <QToolBar>
#include <QVBoxLayout>
#include <QWidget>
#include <string>
#include <vector>

// One item of a view's command tree: a popup with children or a command (id).
struct CTMenuTreeItem {
    std::string m_Text;
    unsigned m_nId = 0;
    std::vector<CTMenuTreeItem> m_Kinder;
};

// One entry of the command bars: image resource, command, whether a group begins with it.
struct CTToolbarEntry {
    unsigned m_nImage = 0;
    unsigned m_nId = 0;
    bool m_bBeginGroup = false;
};

class CTSteuCalcChildWndBase : public QWidget {
public:
    explicit CTSteuCalcChildWndBase(QWidget* parent = nullptr) : QWidget(parent) {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
    }
    // Routes a command of the frame's tool bar or menu; false when nobody handles it.
    virtual bool OnCommand(unsigned id) = 0;

protected:
    QVBoxLayout* Layout() const { return static_cast<QVBoxLayout*>(layout()); }
};

class CTSteuCalcViewBase : public QWidget {
public:
    explicit CTSteuCalcViewBase(QWidget* parent = nullptr) : QWidget(parent) {}
    virtual void OnGetMenuTree(CTMenuTreeItem& root) { (void)root; }
    virtual std::vector<CTToolbarEntry> OnGetToolbarIds() { return {}; }
    // Whether a group begins after the menu button of the command bar.
    static bool SetBeginGroupAfterMnuBtn() { return true; }
};
