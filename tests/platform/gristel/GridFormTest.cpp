// A grid enters a dialog's form through the dialog's CreateItem: it takes over the item's id and
// shows in the item's place in the form's widgets, where the user's typing reaches the grid.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "QtApp.h"
#include "ambrel_qt/FormWidget.h"
#include "dervint/TDialog.h"
#include "gristel_qt/GXGridView.h"
#include "mfc/UiService.h"

namespace {

class ListenDialog : public CTDialog {
public:
    ListenDialog() : CTDialog("", nullptr) {
        CNFormSpec spec;
        std::string error;
        EXPECT_TRUE(
            CNParseForm("form \"Wertpapiere\" 200 120\nitem 16100 group 5 5 190 90 \"\"\nitem 1 button 5 100 40 12 \"OK\"\n", spec, error))
            << error;
        LoadFormSpec(spec);
    }
    int CreateItem(CNItemBase& item) override {
        if (item.GetItemID() != 16100) return 0;
        m_Grid.Create(0x900000, item);
        m_Grid.Initialize();
        m_Grid.SetColCount(1);
        m_Grid.SetRowCount(2);
        return 1;
    }
    CGXGridWnd m_Grid;
};

TEST(GridImFormular, TakesOverItsItemAndTakesTheUsersTyping) {
    kvtest::QtApp();
    ScriptedUi ui;
    UiService::Set(&ui);
    ListenDialog d;
    EXPECT_EQ(d.m_Grid.GetDlgCtrlID(), 16100);
    EXPECT_EQ(d.FindItem(16100)->m_pWindow, &d.m_Grid);
    const int nummer = CNFormWidget::AddItemWindowFactory(&GXMakeGridWidget);
    CNFormWidget w(d);
    w.show();
    QApplication::processEvents();
    auto* view = dynamic_cast<CGXGridView*>(w.findChild<QWidget*>("16100"));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(&view->Grid(), &d.m_Grid);
    const QSizeF u = CNFormWidget::DialogUnit(w.font());
    EXPECT_NEAR(view->x(), 5 * u.width(), 1.0);
    EXPECT_NEAR(view->width(), 190 * u.width(), 1.0);
    d.m_Grid.SetCurrentCell(2, 1);
    QTest::keyClick(view, Qt::Key_F2);
    QApplication::processEvents();
    QLineEdit* edit = nullptr;
    for (auto* e : view->viewport()->findChildren<QLineEdit*>())
        if (e->isVisible()) edit = e;
    ASSERT_NE(edit, nullptr);
    QTest::keyClicks(edit, "Sparbuch");
    QTest::keyClick(edit, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(d.m_Grid.GetDisplayText(2, 1), "Sparbuch");

    // Removed again (as a module does when it is unloaded), the factory is asked no more.
    CNFormWidget::RemoveItemWindowFactory(nummer);
    ListenDialog ohne;
    CNFormWidget w2(ohne);
    EXPECT_EQ(dynamic_cast<CGXGridView*>(w2.findChild<QWidget*>("16100")), nullptr);
    EXPECT_NE(ohne.FindItem(16100), nullptr);
    UiService::Set(nullptr);
}

}  // namespace
