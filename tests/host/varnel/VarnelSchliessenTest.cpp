// Closing the desktop program with a window of either module open: the main window with both
// modules loaded as the program loads them, offscreen, one window of each kind opened through the
// program's commands, then Datei, Beenden. The program ends without a crash and without hanging,
// every window (and the document it owns) goes while its module is still there, and a form typed
// into is stored without a question. A dialog still open keeps the program open until it is done.
#include <dlfcn.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTreeWidget>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include "Durchgang.h"
#include "ModulLader.h"
#include "QuemFormIds.h"

namespace {

using namespace durchgang;
namespace MB = FormIds::ERB_MB12_1;
namespace F4F = FormIds::F4F;

// A close that never comes back ends the test run with a message, so that a hang fails instead
// of holding up every test after it. The wait is far beyond any close.
class Haengewaechter {
public:
    explicit Haengewaechter(std::string was) : m_Was(std::move(was)) {
        m_Thread = std::thread([this] {
            std::unique_lock<std::mutex> l(m_Mutex);
            if (!m_Bedingung.wait_for(l, std::chrono::minutes(5), [this] { return m_bFertig; })) {
                std::fprintf(stderr, "Das Programm hängt: %s\n", m_Was.c_str());
                std::fflush(stderr);
                std::_Exit(3);
            }
        });
    }
    ~Haengewaechter() {
        {
            const std::lock_guard<std::mutex> l(m_Mutex);
            m_bFertig = true;
        }
        m_Bedingung.notify_all();
        m_Thread.join();
    }

private:
    std::string m_Was;
    std::mutex m_Mutex;
    std::condition_variable m_Bedingung;
    bool m_bFertig = false;
    std::thread m_Thread;
};

// Whether the module library `bibliothek` is loaded and its module object exists (asked through
// its accessor `abfrage`, GetERBApp or GetSchenkApp). Takes no hold of the library.
bool ModulObjektDa(const std::string& bibliothek, const char* abfrage) {
    void* h = dlopen(bibliothek.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (!h) return false;
    auto* f = reinterpret_cast<void* (*)()>(dlsym(h, abfrage));
    const bool da = f && f();
    dlclose(h);
    return da;
}

std::string SchliessBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

const std::string kQuem = std::filesystem::canonical(QUEM_LIBRARY).string();
const std::string kPalvorn = std::filesystem::canonical(PALVORN_LIBRARY).string();

class VarnelSchliessenTest : public Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        m_pW = new MainWindow(&m_Db, &m_Ui);
        m_Ui.SetParent(m_pW);
        m_pW->resize(1280, 900);
        m_pW->show();
        // As the program loads them: the inheritance module, then the gift module beside it.
        ASSERT_TRUE(m_pW->LadeModul(QUEM_LIBRARY));
        ASSERT_TRUE(m_pW->LadeSchenkungsmodul(PALVORN_LIBRARY));
        m_pMandant = m_pW->NeuerMandant(4711, "Erbfall Berger");
        ASSERT_TRUE(m_pMandant && m_pW->NeuesProjekt(m_pMandant));
        m_Ui.m_Unerwartet.clear();  // the new project's questions, answered with their defaults
        QApplication::processEvents();
    }
    void TearDown() override {
        m_Ui.SetParent(nullptr);
        delete m_pW;  // a test that failed before the close leaves its window
        m_pW = nullptr;
        Fixture::TearDown();
    }

public:
    // The client's gift project in the gift module: a new gift, the client as its donor.
    void Schenkung() {
        for (int i = 0; i < 3; ++i)
            Dann([](QDialog& d) {
                if (auto* neu = d.findChild<QPushButton*>("11201"); neu && d.windowTitle() == "Auswahl Schenkung") {
                    neu->click();
                    return;
                }
                if (auto* schenker = d.findChild<QRadioButton*>("14303")) schenker->click();
                Klicke(&d, IDOK);
            });
        ASSERT_TRUE(m_pW->AktiviereSchenkung(m_pMandant));
        ASSERT_TRUE(m_pW->IstSchenkungAktiv());
        m_Ui.m_Schritte.clear();
    }
    // What the cases of the table open their window with.
    MainWindow& Fenster() { return *m_pW; }
    void Schritt(std::function<void(QDialog&)> fn) { Dann(std::move(fn)); }
    QWidget* Aktiv() {
        QApplication::processEvents();
        QMdiSubWindow* sub = m_pW->GetMdiArea()->activeSubWindow();
        return sub ? sub->widget() : nullptr;
    }
    QWidget* Menue(const char* menue, const char* eintrag) {
        QAction* a = Menueeintrag(*m_pW, menue, eintrag);
        EXPECT_NE(a, nullptr) << eintrag;
        if (!a) return nullptr;
        a->trigger();
        return Aktiv();
    }
    QWidget* Befehl(unsigned id) {
        m_pW->Befehl(id);
        return Aktiv();
    }

protected:
    // Notes, for every window open now, whether its module object was still there when it went.
    void BeobachteFenster() {
        for (QMdiSubWindow* sub : m_pW->GetMdiArea()->subWindowList()) {
            const std::string titel = sub->windowTitle().toStdString();
            m_Offen.push_back(titel);
            QObject::connect(sub->widget(), &QObject::destroyed, [this, titel] {
                m_Gegangen.push_back({titel, ModulObjektDa(kQuem, "GetERBApp"), ModulObjektDa(kPalvorn, "GetSchenkApp")});
            });
        }
    }
    // Datei, Beenden, then what the program does after its event loop: the window goes.
    void Beende() {
        Haengewaechter waechter("beim Schließen des Hauptfensters");
        Menueeintrag(*m_pW, "&Datei", "&Beenden")->trigger();
        QApplication::processEvents();
        EXPECT_FALSE(m_pW->isVisible()) << "the main window did not close";
        m_Ui.SetParent(nullptr);
        delete m_pW;
        m_pW = nullptr;
    }
    void PruefeGeschlossen() {
        EXPECT_FALSE(m_Offen.empty());
        ASSERT_EQ(m_Gegangen.size(), m_Offen.size()) << "not every window went";
        for (const Gegangen& g : m_Gegangen) {
            EXPECT_TRUE(g.erb) << g.titel << ": went after the inheritance module";
            EXPECT_TRUE(g.schenkung) << g.titel << ": went after the gift module";
        }
        // The libraries stay mapped (their unique symbols keep them), but their module objects end.
        EXPECT_FALSE(ModulObjektDa(kQuem, "GetERBApp")) << "the inheritance module did not end";
        EXPECT_FALSE(ModulObjektDa(kPalvorn, "GetSchenkApp")) << "the gift module did not end";
        for (const std::string& t : m_Ui.m_Shown) ADD_FAILURE() << "message at close: " << t;
        for (const std::string& t : m_Ui.m_Unerwartet) ADD_FAILURE() << "dialog not waited for: " << t;
    }

    struct Gegangen {
        std::string titel;
        bool erb, schenkung;
    };
    MainWindow* m_pW = nullptr;
    Mandant* m_pMandant = nullptr;
    std::vector<std::string> m_Offen;
    std::vector<Gegangen> m_Gegangen;
};

struct FensterFall {
    const char* name;
    bool schenkung;  // the gift project is active when the window opens
    std::function<QWidget*(VarnelSchliessenTest&)> oeffne;
    const char* titel;  // the window's title begins so
    friend void PrintTo(const FensterFall& f, std::ostream* os) { *os << f.name; }
};

class VarnelSchliessenFenster : public VarnelSchliessenTest, public ::testing::WithParamInterface<FensterFall> {};

const FensterFall kFenster[] = {
    {"ErbMantelbogen", false, [](VarnelSchliessenTest& t) { return t.Menue("&Erfassung", "&Mantelbogen"); }, "Mantelbogen"},
    {"ErbErwerber", false,
     [](VarnelSchliessenTest& t) {
         t.Schritt([](QDialog& d) { Klicke(&d, F4F::Neu); });
         return t.Menue("&Erfassung", "Anlage &Erwerber");
     },
     "Anlage Erwerber"},
    {"ErbBerechnung", false, [](VarnelSchliessenTest& t) { return t.Befehl(44445); }, "Berechnung"},
    {"SchenkungMantelbogen", true, [](VarnelSchliessenTest& t) { return t.Befehl(10201); }, "Mantelbogen Schenkungsteuer"},
    {"SchenkungGegenleistungen", true,
     [](VarnelSchliessenTest& t) {
         t.Fenster().WorkId(1049);
         return t.Aktiv();
     },
     "Gegenleistungen"},
    {"SchenkungBerechnung", true, [](VarnelSchliessenTest& t) { return t.Befehl(44445); }, "Berechnung"},
    // The inheritance module's main return left open while the gift project is worked on.
    {"BeideMantelboegen", false,
     [](VarnelSchliessenTest& t) -> QWidget* {
         if (!t.Menue("&Erfassung", "&Mantelbogen")) return nullptr;
         t.Schenkung();
         return t.Befehl(10201);
     },
     "Mantelbogen Schenkungsteuer"},
    // The relief annex of a gift before 2009 (one annex for the recipient): the date typed into
    // the main return and saved, the main return left open beside it.
    {"SchenkungEntlastung", true,
     [](VarnelSchliessenTest& t) -> QWidget* {
         QWidget* mb = t.Befehl(10201);
         if (!mb) return nullptr;
         Tippe(mb, 20948, "01.06.2005");
         mb->findChild<QPushButton*>("Speichern")->click();
         return t.Befehl(10259);
     },
     "Anlage Steuerentlastung"},
};

TEST_P(VarnelSchliessenFenster, ProgramClosesCleanlyWithTheWindowOpen) {
    const FensterFall& f = GetParam();
    if (f.schenkung) Schenkung();
    QWidget* fenster = f.oeffne(*this);
    ASSERT_NE(fenster, nullptr) << (m_Ui.m_Shown.empty() ? "" : m_Ui.m_Shown.back());
    QMdiSubWindow* sub = m_pW->GetMdiArea()->activeSubWindow();
    ASSERT_TRUE(sub && sub->windowTitle().startsWith(QString::fromUtf8(f.titel))) << (sub ? sub->windowTitle().toStdString() : "");
    BeobachteFenster();
    m_Ui.m_Shown.clear();
    Beende();
    PruefeGeschlossen();
}

INSTANTIATE_TEST_SUITE_P(Fenster, VarnelSchliessenFenster, ::testing::ValuesIn(kFenster),
                         [](const ::testing::TestParamInfo<FensterFall>& i) { return std::string(i.param.name); });

// Page `index` of the form window `form`, as the user clicks its tab.
void SchliessSeite(QWidget* form, int index) {
    auto* seiten = form->findChild<QTabBar*>();
    ASSERT_NE(seiten, nullptr);
    QTest::mouseClick(seiten, Qt::LeftButton, {}, seiten->tabRect(index).center());
    QApplication::processEvents();
}

// A form typed into and not saved: closing the program stores it without a question (the form
// takes its fields into its records as it closes), and the program opened again shows it.
struct FormFall {
    const char* name;
    bool schenkung;
    unsigned befehl;  // opens the form
    int seite;        // the tab of the field
    int feld;
    const char *getippt, *gezeigt;
    friend void PrintTo(const FormFall& f, std::ostream* os) { *os << f.name; }
};
const FormFall kFormen[] = {
    {"ErbMantelbogen", false, 10201, 3, MB::Bestattungskosten, "4.321", "4.321,00"},
    {"SchenkungMantelbogen", true, 10201, 0, 16210, "St 123/45", "St 123/45"},  // the file reference
};

class VarnelSchliessenForm : public VarnelSchliessenTest, public ::testing::WithParamInterface<FormFall> {};

TEST_P(VarnelSchliessenForm, TypedFormIsStoredWithoutAQuestion) {
    const FormFall& f = GetParam();
    if (f.schenkung) Schenkung();
    QWidget* form = Befehl(f.befehl);
    ASSERT_NE(form, nullptr);
    SchliessSeite(form, f.seite);
    Tippe(form, f.feld, f.getippt);
    BeobachteFenster();
    m_Ui.m_Shown.clear();
    const std::string vorher = SchliessBytes(m_Pfad);
    Beende();
    PruefeGeschlossen();
    EXPECT_FALSE(SchliessBytes(m_Pfad) == vorher) << "nothing was written";

    // The program opened again, on the same project and form.
    MainWindow w(&m_Db, &m_Ui);
    m_Ui.SetParent(&w);
    w.show();
    ASSERT_TRUE(w.LadeModul(QUEM_LIBRARY));
    ASSERT_TRUE(w.LadeSchenkungsmodul(PALVORN_LIBRARY));
    QTreeWidgetItem* mandant = w.GetMandantenbaum()->topLevelItem(0);
    ASSERT_NE(mandant, nullptr);
    QTreeWidgetItem* zeile = mandant;
    for (int i = 0; f.schenkung && i < mandant->childCount(); ++i)
        if (mandant->child(i)->text(0) == "Schenkungsteuer" && mandant->child(i)->childCount() > 0) zeile = mandant->child(i)->child(0);
    ASSERT_TRUE(!f.schenkung || zeile != mandant) << "the gift is not listed";
    emit w.GetMandantenbaum()->itemActivated(zeile, 0);
    QApplication::processEvents();
    ASSERT_EQ(w.IstSchenkungAktiv(), f.schenkung);
    w.Befehl(f.befehl);
    QApplication::processEvents();
    QMdiSubWindow* sub = w.GetMdiArea()->activeSubWindow();
    ASSERT_NE(sub, nullptr);
    SchliessSeite(sub->widget(), f.seite);
    QLineEdit* feld = Kind<QLineEdit>(sub->widget(), f.feld);
    ASSERT_NE(feld, nullptr);
    EXPECT_EQ(feld->text().toStdString(), f.gezeigt);
    w.BeendeModul();
    m_Ui.SetParent(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Formen, VarnelSchliessenForm, ::testing::ValuesIn(kFormen),
                         [](const ::testing::TestParamInfo<FormFall>& i) { return std::string(i.param.name); });

// A dialog of a form still open (a list of the main return, the print preview): the program is
// not ended under it, and once it is done the program closes cleanly. Before, the modules were
// unloaded while the dialog ran in the form window's code.
TEST_F(VarnelSchliessenTest, ProgramStaysOpenWhileAFormDialogRunsAndClosesAfter) {
    QWidget* mb = Menue("&Erfassung", "&Mantelbogen");
    ASSERT_NE(mb, nullptr);
    auto beendeUnterDialog = [this](QDialog& d) {
        Menueeintrag(*m_pW, "&Datei", "&Beenden")->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(m_pW->isVisible()) << d.windowTitle().toStdString();
        EXPECT_TRUE(d.isVisible()) << d.windowTitle().toStdString();
    };
    // The bank list (page 2), cancelled after the attempt.
    SchliessSeite(mb, 1);
    Dann([&](QDialog& d) {
        beendeUnterDialog(d);
        Klicke(&d, IDCANCEL);
    });
    Klicke(mb, MB::Bankguthaben);
    EXPECT_TRUE(m_Ui.m_Schritte.empty()) << "the list did not open";
    // The print preview, closed after the attempt.
    bool vorschau = false;
    BeiQtDialog([&](QDialog& d) {
        vorschau = qobject_cast<QPrintPreviewDialog*>(&d) != nullptr;
        beendeUnterDialog(d);
        d.reject();
    });
    mb->findChild<QPushButton*>("Vorschau")->click();
    QApplication::processEvents();
    EXPECT_TRUE(vorschau);
    ASSERT_TRUE(m_pW->isVisible());
    BeobachteFenster();
    m_Ui.m_Shown.clear();
    Beende();
    PruefeGeschlossen();
}

class VarnelSchliessenModul : public Fixture {
protected:
    void TearDown() override {
        unsetenv("VARNEL_MODULE_DIR");
        Fixture::TearDown();
    }
};

// "varnel --modul libPalvorn.so": the gift library named as the program's module is loaded once
// (the gift module's own load finds it loaded and says so), and the program closes cleanly.
// Before, the one library was started twice, and its one module object ended twice at close.
TEST_F(VarnelSchliessenModul, GiftLibraryNamedAsTheModuleIsLoadedOnceAndClosesCleanly) {
    setenv("VARNEL_MODULE_DIR", std::filesystem::path(kPalvorn).parent_path().c_str(), 1);
    auto* w = new MainWindow(&m_Db, &m_Ui);
    m_Ui.SetParent(w);
    w->show();
    ASSERT_TRUE(w->LadeModule("libPalvorn.so"));
    EXPECT_EQ(w->statusBar()->currentMessage().toStdString(),
              "Das Schenkungsteuer-Modul ist nicht geladen: Das Modul " + kPalvorn + " ist bereits geladen.");
    EXPECT_TRUE(ModulObjektDa(kPalvorn, "GetSchenkApp"));
    {
        Haengewaechter waechter("beim Schließen mit dem Schenkungsteuer-Modul als Programmmodul");
        Menueeintrag(*w, "&Datei", "&Beenden")->trigger();
        QApplication::processEvents();
        EXPECT_FALSE(w->isVisible());
        m_Ui.SetParent(nullptr);
        delete w;
    }
    EXPECT_FALSE(ModulObjektDa(kPalvorn, "GetSchenkApp"));
    for (const std::string& t : m_Ui.m_Shown) ADD_FAILURE() << "message: " << t;
}

}  // namespace
