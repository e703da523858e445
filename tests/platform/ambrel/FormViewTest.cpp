// The headless form view: page keys in any case, form files found whatever their case, the
// document's page change through its views, the open-frame list, read-only views and the
// typed-zero flag kept by a record.
#include <gtest/gtest.h>

#include <fstream>

#include "TempDir.h"
#include "ambrel/NFormView.h"
#include "kavrel/CTDocument.h"

namespace {

// Pages come from the `page=` attributes: items 10 and 11 lie on page 1, 20 on page 2 and 30 on
// page 3, so the view counts three pages. Item 99 names no page and is expected to show beside the
// items of page 2 as well.
const char* const kForm =
    "form \"Mantel\" 200 100\n"
    "item 10 edit 5 5 50 10 page=1 \"Eins\"\n"
    "item 11 check 5 20 50 10 page=1 \"Marke\"\n"
    "item 20 edit 5 5 50 10 page=2 \"Zwei\"\n"
    "item 30 static 5 5 50 10 page=3 \"Drei\"\n"
    "item 99 static 5 90 50 10 \"Immer\"\n";

class FormViewTest : public ::testing::Test {
protected:
    // The file name is upper case while one test asks for "*mantel_1.rrc". The temporary stream
    // closes the file at the end of its statement, so the text is complete before a view reads it.
    void SetUp() override {
        std::ofstream(m_Dir.Path() + "/MANTEL_1.RRC") << kForm;
        CNSetFormFolder(m_Dir.Path());
    }
    // The form folder is a setting outside the fixture, so it is reset before `m_Dir` is
    // destroyed.
    void TearDown() override { CNSetFormFolder(""); }
    kvtest::TempDir m_Dir{"formview"};
};

TEST(PageKeyTest, KeysAndStems) {
    // A key is accepted as name, underscore, page, comma and the same page again. The name may
    // hold underscores itself: "ERB_MB12_2,2" gives "ERB_MB12" and 2, while "erb_2,1" is refused
    // because its numbers differ.
    struct Fall {
        const char* key;
        bool ok;
        const char* name;
        int page;
    } faelle[] = {
        {"ERB_MB12_2,2", true, "ERB_MB12", 2},
        {"erb_1,1", true, "erb", 1},
        {"ANLENT_2,2", true, "ANLENT", 2},
        {"erb_2,1", false, "", 0},
        {"erb,1", false, "", 0},
        {"erb_1,", false, "", 0},
        {"erb_x,1", false, "", 0},
        {"", false, "", 0},
    };
    for (const Fall& f : faelle) {
        std::string name;
        int page = 0;
        EXPECT_EQ(CNParsePageKey(f.key, name, page), f.ok) << f.key;
        if (f.ok) {
            EXPECT_EQ(name, f.name);
            EXPECT_EQ(page, f.page);
        }
    }
    EXPECT_EQ(CNFormStem("*ERB_MB12_1.RRC"), "ERB_MB12");
    EXPECT_EQ(CNFormStem("*erb_1.RRC"), "erb");
    EXPECT_EQ(CNFormStem("*ERB09_1.rrc"), "ERB09");
}

TEST_F(FormViewTest, FormFileFoundWhateverItsCaseAndPagesByKey) {
    CTSteuerDocument doc;
    CTFormView view("*mantel_1.rrc");
    view.SetDocument(&doc);
    ASSERT_TRUE(view.OnInitialUpdate()) << view.GetFormError();
    EXPECT_EQ(view.GetPageCount(), 3);
    EXPECT_EQ(view.GetPage(), 1);
    EXPECT_TRUE(view.IsFormItemVisible(10));
    EXPECT_FALSE(view.IsFormItemVisible(20));
    // Keys in any case; a key of another form or a page the form lacks changes nothing.
    EXPECT_EQ(doc.ChangePage("mantel_2,2", 1), 1);
    EXPECT_TRUE(view.IsFormItemVisible(20));
    EXPECT_FALSE(view.IsFormItemVisible(10));
    EXPECT_TRUE(view.IsFormItemVisible(99));
    EXPECT_EQ(doc.ChangePage("ANDERS_3,3", 1), 0);
    EXPECT_EQ(doc.ChangePage("MANTEL_4,4", 1), 0);
    // Still page 2 from the "mantel_2,2" call: the two refused keys returned 0 and moved nothing.
    EXPECT_EQ(view.GetPage(), 2);
    EXPECT_EQ(doc.ChangePage("MANTEL_3,3", 0), 1);
    EXPECT_NE(dynamic_cast<CNStatic*>(view.FindItem(30)), nullptr);
    EXPECT_EQ(dynamic_cast<CNStatic*>(view.FindItem(10)), nullptr);
}

TEST_F(FormViewTest, ItemsByIdMarksAndReadOnly) {
    CTFormView view("*MANTEL_1.RRC");
    ASSERT_TRUE(view.OnInitialUpdate());
    EXPECT_EQ(view.SetXItemText(10, PtString("abc")), 0);
    PtString t;
    EXPECT_EQ(view.GetXItemText(10, t), 0);
    EXPECT_EQ(t.Str(), "abc");
    EXPECT_EQ(view.GetXItemText(12345, t), -1);
    // Starts as true so that the false below can only come from the call.
    bool m = true;
    EXPECT_EQ(view.GetXItemMark(11, m), 0);
    EXPECT_FALSE(m);
    int klicks = 0;
    view.OnCmd(11, [&] { ++klicks; });
    view.ClickItem(11);
    EXPECT_EQ(view.GetFormItemCheck(11), 1);
    EXPECT_EQ(klicks, 1);
    CNActionKeyDesc key{11, ""};
    EXPECT_EQ(view.DoAction(nullptr, nullptr, &key), 1);
    EXPECT_EQ(klicks, 2);
    // Read-only: inputs are disabled, a click does nothing.
    view.SetReadOnly(true);
    EXPECT_FALSE(view.IsFormItemEnabled(10));
    view.ClickItem(11);
    // Still 1 after `DoAction` and the read-only click: the action key ran the handler without
    // toggling the box.
    EXPECT_EQ(view.GetFormItemCheck(11), 1);
    EXPECT_EQ(klicks, 2);
    MaskPictEdit(&view, 10, "999 999");
    EXPECT_EQ(view.FindItem(10)->m_Maske, "999 999");
}

TEST(OpenFrameListTest, FramesListedWhileTheyLive) {
    // The list is shared by the whole process, so the test compares against its starting size
    // instead of zero.
    const size_t vorher = NFxGetOpenFrameList().size();
    {
        // `b` is constructed last and is therefore expected at the back of the list.
        CTMDIChildWnd a("eins"), b("zwei");
        ASSERT_EQ(NFxGetOpenFrameList().size(), vorher + 2);
        EXPECT_EQ(NFxGetOpenFrameList().back(), &b);
    }
    EXPECT_EQ(NFxGetOpenFrameList().size(), vorher);
}

}  // namespace
