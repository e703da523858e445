// The host program: opens the client database, loads the inheritance module and the gift module
// and shows the main window. "varnel --demo" opens a demonstration client with an inheritance
// project.
#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QSocketNotifier>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "Demo.h"
#include "MainWindow.h"
#include "Mandantendatenbank.h"
#include "QtUi.h"
#include "ambrel_qt/FormWidget.h"
#include "ambrel_qt/QtDialogs.h"
#include "dolmar/Dolmar.h"
#include "exwel/Settings.h"
#include "gristel_qt/GXGridView.h"
#include "mfc/Afx.h"
#include "odb/PtBase.h"

namespace {
constexpr const char* kVersion = "varnel 1.1 (Erbschaftsteuer-Erklärungen)";

// SIGTERM (the session ending, another program asking the desktop program to end) closes the
// main window as its close button does: the open forms are asked about, and the program ends
// through its orderly path instead of dying with the records and locks it holds. The signal
// only writes a byte; the window is closed from the event loop.
int g_SignalPipe[2] = {-1, -1};

void BeiSignal(int) {
    const char c = 1;
    [[maybe_unused]] const ssize_t n = write(g_SignalPipe[1], &c, 1);
}

void SchliesseBeiSignal(QWidget& fenster) {
    if (pipe2(g_SignalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    auto* melder = new QSocketNotifier(g_SignalPipe[0], QSocketNotifier::Read, &fenster);
    QObject::connect(melder, &QSocketNotifier::activated, &fenster, [&fenster] {
        char puffer[16];
        while (read(g_SignalPipe[0], puffer, sizeof puffer) > 0) {
        }
        fenster.close();
    });
    struct sigaction sa {};
    sa.sa_handler = &BeiSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &sa, nullptr);
}
}  // namespace

int main(int argc, char** argv) {
    // Answered before the window system is asked for: the version needs no display.
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("%s\n", kVersion);
            return 0;
        }
    QApplication app(argc, argv);
    QApplication::setApplicationName("Varnel");
    // Qt's own texts in German, the look for German text, before anything is shown.
    CNLadeQtUebersetzung(app);
    CNRichteOberflaecheEin(app);
    // The modules' dialogs show their grids through the grid layer's view.
    CNFormWidget::AddItemWindowFactory(&GXMakeGridWidget);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Erbschaftsteuer- und Schenkungsteuer-Erklärungen. Geladen werden das Erbschaftsteuer-Modul (libQuem.so) und das "
        "Schenkungsteuer-Modul (libPalvorn.so) aus dem Modulordner.");
    parser.addHelpOption();
    QCommandLineOption demo("demo", "Öffnet einen Demo-Mandanten mit einem Erbschaftsteuer-Projekt.");
    QCommandLineOption datenbank("datenbank", "Die Mandanten-Datenbank (Datei).", "datei");
    QCommandLineOption modul("modul",
                             "Die Bibliothek des Erbschaftsteuer-Moduls statt libQuem.so; das Schenkungsteuer-Modul "
                             "(libPalvorn.so) kommt immer aus dem Modulordner und wird nicht zweimal geladen.",
                             "datei");
    QCommandLineOption version("version", "Zeigt die Programmversion.");
    parser.addOptions({demo, datenbank, modul, version});
    parser.process(app);

    exwel::Settings settings("varnel");
    std::string pfad = parser.isSet(datenbank) ? parser.value(datenbank).toStdString()
                       : parser.isSet(demo)    ? DemoDatenbank()
                                               : settings.GetString("Datenbank", "Pfad");
    // Only the program's own places are made without asking; a path the user gave (option or
    // settings) only after a question.
    bool eigenerOrt = parser.isSet(demo) && !parser.isSet(datenbank);
    if (pfad.empty()) {
        pfad = DatenOrdner() + "/mandanten.kvdb";  // data, not settings
        eigenerOrt = true;
    }
    std::error_code ec;
    if (eigenerOrt) std::filesystem::create_directories(std::filesystem::path(pfad).parent_path(), ec);

    QtUi ui;
    UiService::Set(&ui);
    CWinApp winApp;
    AfxSetApp(&winApp);

    // A database this user may not write opens for reading; the window's title says so.
    // Settings that are there but unreadable are not the defaults: say so before another
    // database than the configured one opens.
    if (!settings.LeseFehler().empty())
        ui.MessageBox(settings.LeseFehler() + " Das Programm arbeitet mit den Voreinstellungen (Datenbank " + pfad + ").", "Varnel",
                      MB_OK | MB_ICONWARNING);

    PtBase db;
    benvar::Status st = OeffneMandantendatenbank(db, pfad, !eigenerOrt, ui);
    if (!st.ok()) {
        if (st.code != kMandantendatenbankNichtAngelegt) ui.MessageBox(st.message, "Varnel", MB_OK | MB_ICONERROR);
        return 1;
    }
    GetDolmarTools()->SetStammbase(&db);

    int rc = 0;
    {
        MainWindow window(&db, &ui);
        ui.SetParent(&window);
        window.show();
        SchliesseBeiSignal(window);
        std::string modulPfad = parser.isSet(modul) ? parser.value(modul).toStdString() : ModulLader::StandardPfad("Quem");
        const bool geladen = window.LadeModule(modulPfad);
        if (geladen && parser.isSet(demo)) OeffneDemo(window);
        rc = app.exec();
        window.BeendeModul();
    }
    std::signal(SIGTERM, SIG_DFL);
    UiService::Set(nullptr);
    AfxSetApp(nullptr);
    GetDolmarTools()->SetStammbase(nullptr);
    PtUnlockAll(&db);
    db.Close();
    return rc;
}
