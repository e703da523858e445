// Renders every form file of the inheritance module with widgets on the offscreen platform and
// saves a screenshot of each for review (build folder, artefacts/forms); checks that the
// widgets follow the model and the model follows the user.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <filesystem>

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

TEST(FormRender, EveryModuleFormRendersToAScreenshot) {
    App();
    CNSetFormFolder(KV_FORMS_DIR);
    const std::string out = std::string(KV_ARTEFACTS_DIR) + "/forms";
    std::filesystem::create_directories(out);
    int n = 0;
    for (const auto& entry : std::filesystem::directory_iterator(KV_FORMS_DIR)) {
        if (entry.path().extension() != ".RRC") continue;
        CNFormBase form;
        ASSERT_TRUE(form.LoadForm(entry.path().string())) << form.GetFormError();
        CNFormWidget w(form);
        w.setWindowTitle(QString::fromStdString(form.GetFormSpec().m_Caption));
        w.show();
        QApplication::processEvents();
        const QPixmap shot = w.grab();
        EXPECT_EQ(shot.width(), form.GetFormSpec().m_W);
        const std::string png = out + "/" + entry.path().stem().string() + ".png";
        EXPECT_TRUE(shot.save(QString::fromStdString(png))) << png;
        ++n;
    }
    EXPECT_EQ(n, 5);
    CNSetFormFolder("");
}

TEST(FormRender, WidgetsAndModelStayInStep) {
    App();
    CNSetFormFolder(KV_FORMS_DIR);
    CNFormBase form;
    ASSERT_TRUE(form.LoadForm("*AUSW_VERSION.RRC"));
    CNFormWidget w(form);
    auto* r2016 = w.findChild<QCheckBox*>("13230");
    ASSERT_EQ(r2016, nullptr);  // option marks are radio buttons, not check boxes
    auto* radio = w.findChild<QAbstractButton*>("13232");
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
