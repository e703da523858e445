// Renders every form file of the inheritance module, of the shared dialogs and of the gift's
// dialogs with widgets on the offscreen platform at several font sizes and saves a screenshot of
// each for review (build folder, artefacts/forms); checks that the forms grow with the font, cut
// no label, and that the widgets follow the model and the model follows the user.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <filesystem>
#include <set>
#include <vector>

#include "QtApp.h"
#include "Schriften.h"
#include "Tabellentest.h"
#include "ambrel_qt/FormWidget.h"

namespace {

QApplication* App() { return kvtest::QtApp(); }

// Every form at the normal font, a larger one and twice the size: the form grows with the font
// (dialog units), and no label is cut off (each mark, button and text gets the room its widget
// asks for). A screenshot of each for review.
struct SchriftFall {
    const char* name;
    double faktor;  // of the default point size
    friend void PrintTo(const SchriftFall& f, std::ostream* os) { *os << f.name; }
};
const SchriftFall kSchriften[] = {{"normal", 1.0}, {"gross", 1.5}, {"doppelt", 2.0}};
class FormSchriftTest : public ::testing::TestWithParam<SchriftFall> {};

KV_TEST_P(FormSchriftTest, EveryModuleFormGrowsWithTheFontAndCutsNoLabel) {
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
    // and its person data in two; the gift's tax-liability choice; the office data and the gift's
    // master data; the new tax office of the master data.
    EXPECT_EQ(n, 103);
    CNSetFormFolder("");
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, FormSchriftTest, kvtest::ValuesIn(kSchriften), [](const auto& i) { return std::string(i.param.name); });

// Items that share a place on purpose: the dialog shows one of them at a time.
struct Platztausch {
    const char* datei;
    int a, b;
};
const Platztausch kPlatztausch[] = {
    // The bequest's page (layer 5) shows the choice of the obliged person and hides the free text.
    {"REN2A.RRC", 20010, 10190},
};
// An item in a failure message: its kind, id and text.
std::string Beschreibung(QWidget* w) {
    QString text;
    if (auto* l = qobject_cast<QLabel*>(w)) text = l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) text = b->text();
    return std::string(w->metaObject()->className()) + " " + w->objectName().toStdString() + " \"" + text.toStdString() + "\"";
}
bool Getauscht(const std::string& datei, int a, int b) {
    for (const Platztausch& t : kPlatztausch)
        if (datei == t.datei && ((a == t.a && b == t.b) || (a == t.b && b == t.a))) return true;
    return false;
}

// No item covers another on any page and layer of any form: a combo box drawn over a label, a
// field or a button hides it and takes its clicks. Frames hold other items and are left out.
TEST(FormRender, NoItemCoversAnother) {
    App();
    std::vector<std::filesystem::path> dateien;
    for (const auto& entry : std::filesystem::directory_iterator(KV_FORMS_DIR))
        if (entry.path().extension() == ".RRC") dateien.push_back(entry.path());
    ASSERT_FALSE(dateien.empty());
    for (const std::filesystem::path& datei : dateien) {
        CNFormBase form;
        ASSERT_TRUE(form.LoadForm(datei.string())) << form.GetFormError();
        CNFormWidget w(form);
        w.show();
        // The pages of a paged form, each shown alone (0: a form of one page).
        std::set<int> seiten, ebenen{0};
        for (const CNItemSpec& s : form.GetFormSpec().m_Items) {
            if (s.m_nPage) seiten.insert(s.m_nPage);
            ebenen.insert(s.m_nLayer);
        }
        if (seiten.empty()) seiten.insert(0);
        const std::string name = datei.filename().string();
        for (int seite : seiten)
            for (int ebene : ebenen) {
                if (seite) form.SetPage(seite);
                form.SetLayer(ebene);
                QApplication::processEvents();
                std::vector<QWidget*> gezeigt;
                for (QWidget* item : w.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
                    if (item->isVisibleTo(&w) && !qobject_cast<QGroupBox*>(item)) gezeigt.push_back(item);
                for (size_t i = 0; i < gezeigt.size(); ++i)
                    for (size_t j = i + 1; j < gezeigt.size(); ++j) {
                        // A pixel of rounding where two items meet is no overlap.
                        const QRect a = gezeigt[i]->geometry().adjusted(0, 0, -1, -1);
                        const QRect b = gezeigt[j]->geometry().adjusted(0, 0, -1, -1);
                        const int idA = gezeigt[i]->objectName().toInt(), idB = gezeigt[j]->objectName().toInt();
                        if (!a.intersects(b) || Getauscht(name, idA, idB)) continue;
                        ADD_FAILURE() << name << " Seite " << seite << " Ebene " << ebene << ": " << Beschreibung(gezeigt[i])
                                      << " überdeckt " << Beschreibung(gezeigt[j]);
                    }
            }
    }
}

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

// Another page or layer shows the items of that page and layer and hides the others; each item
// keeps what the model holds for it (its text, its lock, hidden by the dialog), and an id on two
// pages shows in each page's widget what the model holds for that page's item.
TEST(FormRender, APageOrLayerShownKeepsEveryItemAsTheModelHoldsIt) {
    App();
    CNFormSpec spec;
    std::string error;
    ASSERT_TRUE(
        CNParseForm("form \"f\" 200 100\n"
                    "item 1 edit 0 0 50 10 page=1 \"a\"\n"
                    "item 1 edit 0 20 50 10 page=2 \"a2\"\n"
                    "item 2 check 60 0 50 10 page=2 \"b\"\n"
                    "item 3 edit 60 20 50 10 page=2 \"c\"\n"
                    "item 4 static 120 0 50 10 \"immer\"\n"
                    "item 5 edit 120 20 50 10 layer=1 \"d\"\n"
                    "item 6 edit 120 40 50 10 page=2 layer=1 \"e\"\n",
                    spec, error))
        << error;
    CNFormBase form;
    ASSERT_TRUE(form.LoadFormSpec(spec));
    form.SetPage(1);
    CNFormWidget w(form);
    w.show();
    QApplication::processEvents();
    QList<QWidget*> eins = w.findChildren<QWidget*>(QStringLiteral("1"), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(eins.size(), 2u);
    if (eins[0]->y() > eins[1]->y()) std::swap(eins[0], eins[1]);  // the page-1 item above
    auto* seite1 = qobject_cast<QLineEdit*>(eins[0]);
    auto* seite2 = qobject_cast<QLineEdit*>(eins[1]);
    auto* b = w.findChild<QAbstractButton*>("2");
    auto* c = w.findChild<QLineEdit*>("3");
    auto* immer = w.findChild<QLabel*>("4");
    auto* d = w.findChild<QLineEdit*>("5");
    auto* e = w.findChild<QLineEdit*>("6");
    ASSERT_TRUE(seite1 && seite2 && b && c && immer && d && e);
    form.SetFormItemText(1, "erste Seite");
    form.ShowFormItem(3, 0);  // the dialog hides it
    form.EnableFormItem(2, 0);
    struct Soll {
        int seite, ebene;
        bool seite1, seite2, b, c, d, e;
    };
    for (const Soll& soll : {Soll{2, 0, false, true, true, false, false, false}, Soll{2, 1, false, true, true, false, true, true},
                             Soll{1, 1, true, false, false, false, true, false}, Soll{1, 0, true, false, false, false, false, false}}) {
        SCOPED_TRACE("Seite " + std::to_string(soll.seite) + ", Ebene " + std::to_string(soll.ebene));
        form.SetPage(soll.seite);
        form.SetLayer(soll.ebene);
        if (soll.seite == 2) form.SetFormItemText(1, "zweite Seite");
        QApplication::processEvents();
        EXPECT_EQ(seite1->isVisible(), soll.seite1);
        EXPECT_EQ(seite2->isVisible(), soll.seite2);
        EXPECT_EQ(b->isVisible(), soll.b);
        EXPECT_EQ(c->isVisible(), soll.c);
        EXPECT_EQ(d->isVisible(), soll.d);
        EXPECT_EQ(e->isVisible(), soll.e);
        EXPECT_TRUE(immer->isVisible());
        EXPECT_EQ(immer->text(), QStringLiteral("immer"));
        EXPECT_FALSE(b->isEnabled());
        EXPECT_EQ(seite1->text(), QStringLiteral("erste Seite"));
        EXPECT_EQ(seite2->text(), QStringLiteral("zweite Seite"));
    }
    // Shown again by the dialog, on its page.
    form.SetPage(2);
    form.ShowFormItem(3, 1);
    EXPECT_TRUE(c->isVisible());
}

}  // namespace
