// Renders every form file of the inheritance module, of the shared dialogs and of the gift's
// dialogs with widgets on the offscreen platform at several font sizes and saves a screenshot of
// each for review (build folder, artefacts/forms); checks that the forms grow with the font, cut
// no label, and that the widgets follow the model and the model follows the user.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <filesystem>
#include <vector>

#include "Schriften.h"
#include "ambrel_qt/FormWidget.h"

namespace {

QApplication* App() {
    static int argc = 1;
    static char name[] = "test_ambrel";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* app = new QApplication(argc, argv);
    return app;
}

// Every form at the normal font, a larger one and twice the size: the form grows with the font
// (dialog units), and no label is cut off (each mark, button and text gets the room its widget
// asks for). A screenshot of each for review.
struct SchriftFall {
    const char* name;
    double faktor;  // of the default point size
};
const SchriftFall kSchriften[] = {{"normal", 1.0}, {"gross", 1.5}, {"doppelt", 2.0}};
void PrintTo(const SchriftFall& f, std::ostream* os) { *os << f.name; }
class FormSchriftTest : public ::testing::TestWithParam<SchriftFall> {};

TEST_P(FormSchriftTest, EveryModuleFormGrowsWithTheFontAndCutsNoLabel) {
    App();
    // What is measured does not depend on the fonts the machine happens to have.
    ASSERT_EQ(kvtest::PinneSchriften(), kvtest::kTestSchrift) << "the test font is installed by scripts/setup.sh";
    const SchriftFall& f = GetParam();
    CNSetFormFolder(KV_FORMS_DIR);
    const std::string out = std::string(KV_ARTEFACTS_DIR) + "/forms";
    std::filesystem::create_directories(out);
    std::vector<std::filesystem::path> dateien;
    for (const auto& entry : std::filesystem::directory_iterator(KV_FORMS_DIR))
        if (entry.path().extension() == ".RRC") dateien.push_back(entry.path());
    int n = 0;
    for (const std::filesystem::path& datei : dateien) {
        const std::filesystem::directory_entry entry(datei);
        CNFormBase form;
        ASSERT_TRUE(form.LoadForm(entry.path().string())) << form.GetFormError();
        CNFormWidget w(form);
        QFont font = w.font();
        font.setPointSizeF(font.pointSizeF() * f.faktor);
        w.setFont(font);
        w.show();
        QApplication::processEvents();
        const QSizeF u = CNFormWidget::DialogUnit(font);
        EXPECT_NEAR(w.width(), form.GetFormSpec().m_W * u.width(), 1.0) << entry.path();
        EXPECT_NEAR(w.height(), form.GetFormSpec().m_H * u.height(), 1.0) << entry.path();
        for (QWidget* item : w.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            const std::string was = entry.path().filename().string() + " Feld " + item->objectName().toStdString();
            if (auto* label = qobject_cast<QLabel*>(item); label && label->wordWrap()) {
                EXPECT_LE(label->heightForWidth(label->width()), label->height()) << was;
            } else if (qobject_cast<QAbstractButton*>(item) || qobject_cast<QLabel*>(item)) {
                EXPECT_LE(item->sizeHint().width(), item->width()) << was;
                EXPECT_LE(item->fontMetrics().height(), item->height()) << was;
            }
        }
        const std::string png = out + "/" + entry.path().stem().string() + "_" + f.name + ".png";
        EXPECT_TRUE(w.grab().save(QString::fromStdString(png))) << png;
        ++n;
    }
    // The main return in its three layouts, the acquirer annex in its four, sixteen dialogs, the
    // older relief annex with its allowance dialog, the relief annex in three layouts, the
    // exemption annexes in five, the dialog of the assets given away and the fifteen forms of the
    // claim, loan, benefit and acquirer lists and sheets, the foreign-tax list and the reversionary
    // inheritance dialog, the acquisitions dialog and the acquirer details sheet with its five page
    // forms and its account choice, the acquirer's applications in two layouts with the § 27,
    // § 10 Abs. 2 and prepayment dialogs; the selection of an annex's record and the kind of a
    // new plot or farm; the gift's
    // acquisition-cost and withdrawal dialogs and its annex dialog in three layouts, the main gift
    // return in its three layouts; the alternatives dialogs of both modules; the gift choice and
    // the owner question; the gift's counter-performances and burdens; the gift's older relief
    // annex, its relief annex of the 2009 law and its let-property annex in three layouts each,
    // and its family-home annex; the gift's benefit and burden pages in two layouts with their
    // usufruct pages in two, its claim page, its bank account, its applications in three layouts
    // and its person data in two; the gift's tax-liability choice.
    EXPECT_EQ(n, 100);
    CNSetFormFolder("");
}
INSTANTIATE_TEST_SUITE_P(Faelle, FormSchriftTest, ::testing::ValuesIn(kSchriften), [](const auto& i) { return std::string(i.param.name); });

TEST(FormRender, WidgetsAndModelStayInStep) {
    App();
    CNSetFormFolder(KV_FORMS_DIR);
    CNFormBase form;
    ASSERT_TRUE(form.LoadForm("*AUSW_VERSION.RRC"));
    CNFormWidget w(form);
    auto* r2016 = w.findChild<QCheckBox*>("13230");
    ASSERT_EQ(r2016, nullptr);                             // option marks are radio buttons, not check boxes
    auto* radio = w.findChild<QAbstractButton*>("13232");  // Version_7_2016
    auto* other = w.findChild<QAbstractButton*>("13230");
    ASSERT_NE(radio, nullptr);
    form.SetFormItemCheck(13230, 1);
    EXPECT_TRUE(other->isChecked());
    radio->click();  // the user: the model marks 13232 and clears 13230
    EXPECT_EQ(form.GetFormItemCheck(13232), 1);
    EXPECT_EQ(form.GetFormItemCheck(13230), 0);
    EXPECT_FALSE(other->isChecked());
    form.EnableFormItem(13226, 0);
    EXPECT_FALSE(w.findChild<QAbstractButton*>("13226")->isEnabled());

    CNSetFormFolder(KV_FORMS_DIR);
    CNFormBase name;
    ASSERT_TRUE(name.LoadForm("*ERBNALT.RRC"));
    CNFormWidget nw(name);
    auto* edit = nw.findChild<QLineEdit*>("10150");
    ASSERT_NE(edit, nullptr);
    name.SetFormItemText(10150, "Variante Ü");
    EXPECT_EQ(edit->text(), QString::fromUtf8("Variante Ü"));
    CNSetFormFolder("");
}

}  // namespace
