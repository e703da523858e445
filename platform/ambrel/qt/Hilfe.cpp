// The help window and the F1 key.
#include "ambrel_qt/Hilfe.h"

#include <QApplication>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <cstdlib>
#include <filesystem>

#include "ambrel_qt/FormWidget.h"
#include "mfc/UiService.h"

namespace fs = std::filesystem;

namespace {
std::string& GesetzterOrdner() {
    static std::string ordner;
    return ordner;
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
        auto* suchText = new QLabel(QStringLiteral("&Suchen auf der Seite:"), this);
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
        m_pBrowser = new QTextBrowser(this);
        m_pBrowser->setObjectName(QStringLiteral("Seite"));
        // Links are followed here: pages in this window, instructions (PDF) in the desktop's viewer.
        m_pBrowser->setOpenLinks(false);
        layout->addWidget(m_pBrowser, 1);
        m_pZurueck->setEnabled(false);
        m_pVor->setEnabled(false);
        connect(m_pZurueck, &QPushButton::clicked, m_pBrowser, &QTextBrowser::backward);
        connect(m_pVor, &QPushButton::clicked, m_pBrowser, &QTextBrowser::forward);
        connect(m_pBrowser, &QTextBrowser::backwardAvailable, m_pZurueck, &QWidget::setEnabled);
        connect(m_pBrowser, &QTextBrowser::forwardAvailable, m_pVor, &QWidget::setEnabled);
        connect(inhalt, &QPushButton::clicked, this, [this] { Zeige("index.html"); });
        connect(m_pBrowser, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) { Folge(url); });
        connect(m_pSuche, &QLineEdit::returnPressed, this, [this] { Suche(); });
        connect(m_pSuche, &QLineEdit::textChanged, this, [this] { m_pTreffer->clear(); });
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
    QLineEdit* Suchfeld() const { return m_pSuche; }

private:
    void Folge(const QUrl& link) {
        const QUrl url = link.isRelative() ? m_pBrowser->source().resolved(link) : link;
        if (url.isLocalFile() && url.path().endsWith(QStringLiteral(".html"), Qt::CaseInsensitive)) {
            m_pBrowser->setSource(url);
            return;
        }
        if (!url.isLocalFile() || !QDesktopServices::openUrl(url))
            UiService::Get().MessageBox(
                "Fehler beim Starten des Verweises.\nMöglicherweise ist der Dateityp PDF keiner Anwendung zugeordnet oder die Datei "
                "wurde gelöscht.",
                "Hilfe", MB_OK | MB_ICONWARNING);
    }
    // The next place of the text on the page, from the top again after the last one.
    void Suche() {
        const QString text = m_pSuche->text();
        if (text.isEmpty()) return;
        if (!m_pBrowser->find(text)) {
            QTextCursor anfang = m_pBrowser->textCursor();
            anfang.movePosition(QTextCursor::Start);
            m_pBrowser->setTextCursor(anfang);
            if (!m_pBrowser->find(text)) {
                m_pTreffer->setText(QStringLiteral("nicht gefunden"));
                return;
            }
        }
        m_pTreffer->clear();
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

void CNSetHilfeOhneSeite(std::function<void()> ohneSeite) { OhneSeite() = std::move(ohneSeite); }
