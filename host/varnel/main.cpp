// The host program: opens the client database, loads the inheritance module and the gift module
// and shows the main window. "varnel --demo" opens a demonstration client with an inheritance
// project; "varnel DATEI" opens DATEI as the client database, as "--datenbank DATEI" does.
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

struct Optionen {
    QCommandLineOption demo{"demo", "Öffnet einen Demo-Mandanten mit einem Erbschaftsteuer-Projekt."};
    QCommandLineOption datenbank{"datenbank", "Die Mandanten-Datenbank (Datei).", "datei"};
    QCommandLineOption modul{"modul",
                             "Die Bibliothek des Erbschaftsteuer-Moduls statt libQuem.so; das Schenkungsteuer-Modul "
                             "(libPalvorn.so) kommt immer aus dem Modulordner und wird nicht zweimal geladen.",
                             "datei"};
    QCommandLineOption version{"version", "Zeigt die Programmversion."};
};

void RichteEin(QCommandLineParser& parser, const Optionen& o) {
    parser.setApplicationDescription(
        "Erbschaftsteuer- und Schenkungsteuer-Erklärungen. Geladen werden das Erbschaftsteuer-Modul (libQuem.so) und das "
        "Schenkungsteuer-Modul (libPalvorn.so) aus dem Modulordner.");
    parser.addHelpOption();
    parser.addOptions({o.demo, o.datenbank, o.modul, o.version});
    parser.addPositionalArgument("datei", "Die Mandanten-Datenbank (Datei), wie mit --datenbank.", "[datei]");
}

// The client database the command line names (empty: none); `fehler` says why a command line
// that names more than one is refused (nothing is opened then).
std::string DatenbankDesAufrufs(const QCommandLineParser& parser, const Optionen& o, std::string& fehler) {
    const QStringList dateien = parser.positionalArguments();
    const QString option = parser.isSet(o.datenbank) ? parser.value(o.datenbank) : QString();
    if (dateien.size() > 1) {
        fehler = "Es kann nur eine Mandanten-Datenbank geöffnet werden; angegeben sind: " + dateien.join(", ").toStdString() + ".";
        return {};
    }
    if (dateien.size() == 1 && !option.isEmpty() && dateien[0] != option) {
        fehler = "Es kann nur eine Mandanten-Datenbank geöffnet werden; angegeben sind " + dateien[0].toStdString() +
                 " und mit --datenbank " + option.toStdString() + ".";
        return {};
    }
    return (dateien.size() == 1 ? dateien[0] : option).toStdString();
}

// The help and the version are answered before the window system is asked for: they need no
// display, and without one the window system would end the program with its own message.
bool NurAuskunft(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        for (const char* a : {"--version", "--help", "-h", "-?", "--help-all"})
            if (std::strcmp(argv[i], a) == 0) return true;
    return false;
}
}  // namespace

int main(int argc, char** argv) {
    const Optionen optionen;
    {
        // A command line naming more than one database is refused before any window, with the
        // reason on the terminal: nothing is opened.
        QStringList args;
        for (int i = 0; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
        QCommandLineParser vorab;
        RichteEin(vorab, optionen);
        std::string fehler;
        if (vorab.parse(args)) DatenbankDesAufrufs(vorab, optionen, fehler);
        if (!fehler.empty()) {
            std::fprintf(stderr, "varnel: %s\n", fehler.c_str());
            return 2;
        }
    }
    if (NurAuskunft(argc, argv)) {
        QCoreApplication auskunft(argc, argv);
        QCoreApplication::setApplicationName("Varnel");
        CNLadeQtUebersetzung(auskunft);
        QCommandLineParser parser;
        RichteEin(parser, optionen);
        parser.process(auskunft);  // the help ends the program here, an unknown option too
        if (parser.isSet(optionen.version)) std::printf("%s\n", kVersion);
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
    RichteEin(parser, optionen);
    parser.process(app);
    const QCommandLineOption& demo = optionen.demo;
    const QCommandLineOption& modul = optionen.modul;

    exwel::Settings settings("varnel");
    std::string fehler;
    const std::string genannt = DatenbankDesAufrufs(parser, optionen, fehler);
    std::string pfad = !genannt.empty() ? genannt : parser.isSet(demo) ? DemoDatenbank() : settings.Text(exwel::einstellung::DatenbankPfad);
    // Only the program's own places are made without asking; a path the user gave (argument,
    // option or settings) only after a question.
    bool eigenerOrt = parser.isSet(demo) && genannt.empty();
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
