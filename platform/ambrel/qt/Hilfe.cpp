// The help window (with the search over all pages) and the F1 key.
#include "ambrel_qt/Hilfe.h"

#include <QApplication>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ambrel_qt/FormWidget.h"
#include "mfc/UiService.h"

namespace fs = std::filesystem;

namespace {
std::string& GesetzterOrdner() {
    static std::string ordner;
    return ordner;
}
// The desktop's viewer, when it names one for PDF (a desktop without one would otherwise say
// that it started something and show nothing).
// The query runs on the window's thread, so it gets two seconds, not Qt's thirty: a desktop
// whose query hangs counts as one without a viewer.
constexpr int kXdgFristMs = 2000;
bool DesktopPdf(const std::string& pfad) {
    QProcess frage;
    frage.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("application/pdf")});
    if (!frage.waitForStarted(kXdgFristMs)) return false;
    if (!frage.waitForFinished(kXdgFristMs)) {
        frage.kill();
        frage.waitForFinished(kXdgFristMs);
        return false;
    }
    if (frage.exitStatus() != QProcess::NormalExit || frage.exitCode() != 0 || frage.readAllStandardOutput().trimmed().isEmpty())
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(pfad)));
}
CNPdfBetrachter& PdfBetrachter() {
    static CNPdfBetrachter betrachter;
    return betrachter;
}
std::function<void()>& OhneSeite() {
    static std::function<void()> fn;
    return fn;
}

std::string Gross(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The page file of `seite` without its anchor.
std::string OhneAnker(const std::string& seite) { return seite.substr(0, seite.find('#')); }

// A page of the help folder as the search reads it: its file, its title and its text.
struct Seitentext {
    QString datei, titel, text;
};

// Every page of the help folder, read once per window (the folder does not change while it runs).
std::vector<Seitentext> LiesAlleSeiten(const std::string& ordner) {
    std::vector<Seitentext> seiten;
    std::error_code ec;
    for (fs::directory_iterator it(ordner, ec), ende; !ec && it != ende; it.increment(ec)) {
        if (it->path().extension() != ".html") continue;
        std::ifstream in(it->path(), std::ios::binary);
        std::stringstream roh;
        roh << in.rdbuf();
        if (!in && !in.eof()) continue;
        QTextDocument doc;
        doc.setHtml(QString::fromUtf8(roh.str()));
        QString titel = doc.metaInformation(QTextDocument::DocumentTitle);
        const QString datei = QString::fromStdString(it->path().filename().string());
        seiten.push_back({datei, titel.isEmpty() ? datei : titel, doc.toPlainText()});
    }
    std::sort(seiten.begin(), seiten.end(), [](const Seitentext& a, const Seitentext& b) {
        const int c = QString::localeAwareCompare(a.titel, b.titel);
        return c != 0 ? c < 0 : a.datei < b.datei;
    });
    return seiten;
}

class CNHilfeFenster : public QWidget {
public:
    CNHilfeFenster() : QWidget(nullptr, Qt::Window) {
        setObjectName(QStringLiteral("Hilfefenster"));
        setWindowTitle(QStringLiteral("Hilfe"));
        // Help beside the program never keeps it running, and goes when it is closed.
        setAttribute(Qt::WA_QuitOnClose, false);
        setAttribute(Qt::WA_DeleteOnClose);
        auto* layout = new QVBoxLayout(this);
        auto* leiste = new QHBoxLayout;
        auto knopf = [&](const char* text, const char* name) {
            auto* b = new QPushButton(QString::fromUtf8(text), this);
            b->setObjectName(QString::fromUtf8(name));
            b->setAutoDefault(false);
            leiste->addWidget(b);
            return b;
        };
        m_pZurueck = knopf("◀ &Zurück", "Zurueck");
        m_pVor = knopf("&Vorwärts ▶", "Vorwaerts");
        QPushButton* inhalt = knopf("&Inhalt", "Inhalt");
        leiste->addStretch(1);
        auto* suchText = new QLabel(QStringLiteral("&Suchen in der Hilfe:"), this);
        leiste->addWidget(suchText);
        m_pSuche = new QLineEdit(this);
        m_pSuche->setObjectName(QStringLiteral("Suche"));
        m_pSuche->setClearButtonEnabled(true);
        suchText->setBuddy(m_pSuche);
        leiste->addWidget(m_pSuche);
        m_pTreffer = new QLabel(this);
        m_pTreffer->setObjectName(QStringLiteral("Treffer"));
        leiste->addWidget(m_pTreffer);
        layout->addLayout(leiste);
        // The pages a search found, beside the page shown; hidden until the first search.
        auto* teilung = new QSplitter(Qt::Horizontal, this);
        m_pErgebnis = new QListWidget(teilung);
        m_pErgebnis->setObjectName(QStringLiteral("Suchergebnis"));
        m_pErgebnis->setAccessibleName(QStringLiteral("Seiten mit dem Suchwort"));
        m_pErgebnis->hide();
        m_pBrowser = new QTextBrowser(teilung);
        m_pBrowser->setObjectName(QStringLiteral("Seite"));
        teilung->setStretchFactor(1, 1);
        // Links are followed here: pages in this window, instructions (PDF) in the desktop's viewer.
        m_pBrowser->setOpenLinks(false);
        layout->addWidget(teilung, 1);
        m_pZurueck->setEnabled(false);
        m_pVor->setEnabled(false);
        connect(m_pZurueck, &QPushButton::clicked, m_pBrowser, &QTextBrowser::backward);
        connect(m_pVor, &QPushButton::clicked, m_pBrowser, &QTextBrowser::forward);
        connect(m_pBrowser, &QTextBrowser::backwardAvailable, m_pZurueck, &QWidget::setEnabled);
        connect(m_pBrowser, &QTextBrowser::forwardAvailable, m_pVor, &QWidget::setEnabled);
        connect(inhalt, &QPushButton::clicked, this, [this] { Zeige("index.html"); });
        connect(m_pBrowser, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) { Folge(url); });
        connect(m_pSuche, &QLineEdit::returnPressed, this, [this] { SucheUeberall(); });
        // Enter (or a click) on a page of the results shows it at the word's first place.
        connect(m_pErgebnis, &QListWidget::itemActivated, this, [this](QListWidgetItem* e) { ZeigeTreffer(e); });
        connect(m_pSuche, &QLineEdit::textChanged, this, [this] { m_pTreffer->clear(); });
        m_pSuche->installEventFilter(this);
        auto* weiter = new QShortcut(QKeySequence::FindNext, this);
        connect(weiter, &QShortcut::activated, this, [this] { Suche(); });
        auto* finden = new QShortcut(QKeySequence::Find, this);
        connect(finden, &QShortcut::activated, this, [this] {
            m_pSuche->setFocus();
            m_pSuche->selectAll();
        });
        QPushButton* schliessen = knopf("Schl&ießen", "Schliessen");
        connect(schliessen, &QPushButton::clicked, this, &QWidget::close);
        resize(820, 640);
    }

    // A dialog that waits for its answer blocks every window but its own. Help opened from it is
    // made one of its windows, so that it can be read, scrolled and closed beside the dialog; once
    // the dialog is gone it belongs to the program again (or to the dialog below, if one waits).
    void GehoertZu(QWidget* dialog) {
        if (dialog == this) dialog = nullptr;
        if (dialog == m_pDialog) return;
        if (m_pDialog) m_pDialog->removeEventFilter(this);
        m_pDialog = dialog;
        if (dialog) dialog->installEventFilter(this);
        const bool sichtbar = isVisible();
        const QRect ort = geometry();
        setParent(dialog, Qt::Window);  // hides the window
        if (sichtbar) {
            setGeometry(ort);
            show();
        }
    }

    void Zeige(const std::string& seite) {
        const std::string pfad = (fs::path(CNGetHilfeOrdner()) / OhneAnker(seite)).string();
        QUrl url = QUrl::fromLocalFile(QString::fromStdString(pfad));
        if (const size_t anker = seite.find('#'); anker != std::string::npos)
            url.setFragment(QString::fromStdString(seite.substr(anker + 1)));
        m_pBrowser->setSource(url);
    }
    QTextBrowser* Browser() const { return m_pBrowser; }
    QListWidget* Ergebnis() const { return m_pErgebnis; }
    QLineEdit* Suchfeld() const { return m_pSuche; }

private:
    // Pages are shown here; an instruction (PDF) goes to the PDF viewer, and without one its
    // page of the same text is shown here.
    void Folge(const QUrl& link) {
        const QUrl url = link.isRelative() ? m_pBrowser->source().resolved(link) : link;
        if (url.isLocalFile() && url.path().endsWith(QStringLiteral(".html"), Qt::CaseInsensitive)) {
            m_pBrowser->setSource(url);
            return;
        }
        if (url.isLocalFile() && CNZeigePdf(url.toLocalFile().toStdString())) return;
        const fs::path seite =
            url.isLocalFile() ? fs::path(url.toLocalFile().toStdString()).parent_path() / CNAnleitungsSeite(url.fileName().toStdString())
                              : fs::path();
        std::error_code ec;
        if (url.isLocalFile() && url.path().endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive) && fs::is_regular_file(seite, ec)) {
            m_pBrowser->setSource(QUrl::fromLocalFile(QString::fromStdString(seite.string())));
            return;
        }
        UiService::Get().MessageBox(
            "Fehler beim Starten des Verweises.\nMöglicherweise ist der Dateityp PDF keiner Anwendung zugeordnet oder die Datei "
            "wurde gelöscht.",
            "Hilfe", MB_OK | MB_ICONWARNING);
    }
    // The next place of the text on the page, from the top again after the last one; false when
    // the page does not hold it.
    bool Suche() {
        const QString text = m_pSuche->text();
        if (text.isEmpty()) return false;
        if (!m_pBrowser->find(text)) {
            QTextCursor anfang = m_pBrowser->textCursor();
            anfang.movePosition(QTextCursor::Start);
            m_pBrowser->setTextCursor(anfang);
            if (!m_pBrowser->find(text)) return false;
        }
        return true;
    }
    // Every page that holds the text, in the result list (title and number of places), and the
    // next place on the page shown. Down goes from the search field into the list.
    void SucheUeberall() {
        const QString text = m_pSuche->text().trimmed();
        if (text.isEmpty()) return;
        if (text != m_Gesucht) {
            m_Gesucht = text;
            if (m_Seiten.empty()) m_Seiten = LiesAlleSeiten(CNGetHilfeOrdner());
            m_pErgebnis->clear();
            for (const Seitentext& s : m_Seiten) {
                const int stellen = s.text.count(text, Qt::CaseInsensitive);
                if (stellen == 0) continue;
                auto* e = new QListWidgetItem(s.titel + QStringLiteral(" (%1)").arg(stellen), m_pErgebnis);
                e->setData(Qt::UserRole, s.datei);
            }
            m_pErgebnis->setVisible(m_pErgebnis->count() > 0);
            if (m_pErgebnis->count() > 0) m_pErgebnis->setCurrentRow(0);
        }
        const int seiten = m_pErgebnis->count();
        if (seiten == 0) {
            m_pTreffer->setText(QStringLiteral("nicht gefunden"));
            return;
        }
        const bool hier = Suche();
        m_pTreffer->setText(seiten == 1 ? QStringLiteral("auf 1 Seite") : QStringLiteral("auf %1 Seiten").arg(seiten));
        if (!hier) m_pTreffer->setText(m_pTreffer->text() + QStringLiteral(", nicht auf dieser"));
    }
    void ZeigeTreffer(QListWidgetItem* e) {
        if (!e) return;
        Zeige(e->data(Qt::UserRole).toString().toStdString());
        QTextCursor anfang = m_pBrowser->textCursor();
        anfang.movePosition(QTextCursor::Start);
        m_pBrowser->setTextCursor(anfang);
        m_pBrowser->find(m_Gesucht);
        m_pBrowser->setFocus();
    }

    // Escape closes the help as it closes a dialog (the page and the search field leave it).
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
            close();
            return;
        }
        QWidget::keyPressEvent(e);
    }
    bool eventFilter(QObject* ziel, QEvent* e) override {
        if (ziel == m_pSuche && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Down &&
            m_pErgebnis->isVisible()) {
            m_pErgebnis->setFocus();
            return true;
        }
        // Before the dialog's window goes (and its child windows with it).
        if (ziel == m_pDialog && (e->type() == QEvent::Hide || e->type() == QEvent::Destroy)) {
            GehoertZu(nullptr);
            QPointer<CNHilfeFenster> selbst(this);
            QTimer::singleShot(0, this, [selbst] {
                if (selbst && selbst->isVisible()) selbst->GehoertZu(QApplication::activeModalWidget());
            });
        }
        return false;
    }

    QPointer<QWidget> m_pDialog;
    QTextBrowser* m_pBrowser = nullptr;
    QLineEdit* m_pSuche = nullptr;
    QListWidget* m_pErgebnis = nullptr;
    std::vector<Seitentext> m_Seiten;
    QString m_Gesucht;
    QLabel* m_pTreffer = nullptr;
    QPushButton* m_pZurueck = nullptr;
    QPushButton* m_pVor = nullptr;
};

QPointer<CNHilfeFenster>& Fenster() {
    static QPointer<CNHilfeFenster> fenster;
    return fenster;
}

// The window shown in front inside a window area (the host's form windows), else none.
QWidget* VordereUnterfenster(QWidget* fenster) {
    auto* flaeche = fenster ? fenster->findChild<QMdiArea*>() : nullptr;
    QMdiSubWindow* sub = flaeche ? flaeche->activeSubWindow() : nullptr;
    return sub ? sub->widget() : nullptr;
}

// The page of `w` or of the first widget below it that names one.
std::string SeiteDarin(QWidget* w) {
    if (!w) return {};
    if (std::string s = CNHilfeseiteVon(w); !s.empty()) return s;
    for (QWidget* kind : w->findChildren<QWidget*>())
        if (kind->property("hilfeseite").isValid() || dynamic_cast<CNFormWidget*>(kind)) return CNHilfeseiteVon(kind);
    return {};
}

// The page for a key pressed in `w`: its own or its parents', else that of the window in front
// inside its window's area.
std::string SeiteFuer(QWidget* w) {
    if (!w || w->window() == Fenster().data()) return {};
    if (std::string s = CNHilfeseiteVon(w); !s.empty()) return s;
    return SeiteDarin(VordereUnterfenster(w->window()));
}

class CNHilfetaste : public QObject {
protected:
    bool eventFilter(QObject* ziel, QEvent* e) override {
        if (e->type() != QEvent::KeyPress || !ziel->isWidgetType()) return false;
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() != Qt::Key_F1 || k->modifiers() != Qt::NoModifier) return false;
        // The key goes to the widget with the focus, in the window in front.
        if (const std::string seite = SeiteFuer(static_cast<QWidget*>(ziel)); !seite.empty())
            CNZeigeHilfe(seite);
        else if (OhneSeite())
            OhneSeite()();
        else
            CNZeigeHilfe("index.html");
        return true;
    }
};
}  // namespace

void CNSetHilfeOrdner(const std::string& ordner) { GesetzterOrdner() = ordner; }

std::string CNGetHilfeOrdner() {
    if (const char* env = std::getenv("VARNEL_HILFE"); env && *env) return env;
    if (!GesetzterOrdner().empty()) return GesetzterOrdner();
    const std::string formulare = CNGetFormFolder();
    if (formulare.empty()) return {};
    return (fs::path(formulare).parent_path() / "Hilfe").string();
}

std::string CNHilfeseiteDesFormulars(const std::string& formFile) {
    std::string name = fs::path(formFile.empty() || formFile[0] != '*' ? formFile : formFile.substr(1)).filename().string();
    if (name.empty()) return {};
    const std::string g = Gross(name);
    if (g.size() > 4 && g.compare(g.size() - 4, 4, ".RRC") == 0) name.erase(name.size() - 4);
    return Gross(name) + ".html";
}

std::string CNHilfeseiteVon(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (const QVariant s = w->property("hilfeseite"); s.isValid() && !s.toString().isEmpty()) return s.toString().toStdString();
        if (const auto* form = dynamic_cast<const CNFormWidget*>(w); form && !form->Form().GetFormFile().empty())
            return CNHilfeseiteDesFormulars(form->Form().GetFormFile());
        if (w->isWindow()) break;
    }
    return {};
}

std::string CNHilfeseiteVorn() {
    QWidget* fenster = QApplication::activeModalWidget();
    if (!fenster) fenster = QApplication::activeWindow();
    if (!fenster) return {};
    QWidget* fokus = QApplication::focusWidget();
    return SeiteFuer(fokus && fokus->window() == fenster ? fokus : fenster);
}

bool CNZeigeHilfe(const std::string& seite, bool suchen) {
    const std::string name = seite.empty() ? std::string("index.html") : seite;
    const std::string ordner = CNGetHilfeOrdner();
    std::error_code ec;
    if (ordner.empty() || !fs::is_regular_file(fs::path(ordner) / OhneAnker(name), ec)) {
        UiService::Get().MessageBox("Die Hilfeseite \"" + OhneAnker(name) + "\" ist nicht installiert (Hilfeordner \"" + ordner + "\").",
                                    "Hilfe", MB_OK | MB_ICONWARNING);
        return false;
    }
    if (!Fenster()) Fenster() = new CNHilfeFenster;
    CNHilfeFenster* f = Fenster();
    f->GehoertZu(QApplication::activeModalWidget());
    f->Zeige(name);
    f->show();
    f->raise();
    f->activateWindow();
    // The keys read the page (arrows, page keys) until the user goes elsewhere.
    if (suchen)
        f->Suchfeld()->setFocus();
    else
        f->Browser()->setFocus();
    return true;
}

QWidget* CNHilfefenster() { return Fenster().data(); }
QTextBrowser* CNHilfeBrowser() { return Fenster() ? Fenster()->Browser() : nullptr; }

void CNRichteHilfetasteEin() {
    static QPointer<CNHilfetaste> taste;
    if (taste || !qApp) return;
    taste = new CNHilfetaste;
    taste->setParent(qApp);
    qApp->installEventFilter(taste);
}

std::string CNAnleitungsSeite(const std::string& pdf) {
    const fs::path p(pdf);
    return p.filename().empty() ? std::string() : p.stem().string() + ".html";
}

void CNSetPdfBetrachter(CNPdfBetrachter betrachter) { PdfBetrachter() = std::move(betrachter); }

bool CNZeigePdf(const std::string& pfad) { return PdfBetrachter() ? PdfBetrachter()(pfad) : DesktopPdf(pfad); }

void CNSetHilfeOhneSeite(std::function<void()> ohneSeite) { OhneSeite() = std::move(ohneSeite); }
