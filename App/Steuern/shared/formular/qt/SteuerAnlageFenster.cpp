// The window of an annex form and its showing in the host's MDI area.
#include "SteuerAnlageFenster.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QTabBar>
#include <QVBoxLayout>

#include "ambrel_qt/FormWidget.h"
#include "ambrel_qt/Hilfe.h"
#include "mfc/UiService.h"

// Puts a form document and its view into a Qt window with page tabs, a jump list, acquirer buttons
// and commands. The constructor only links frame, view and document; Oeffne initialises the view
// and then lets Anbinden build the widgets, so the other actions need a successful Oeffne first.
// Actions that turn the page, step to another acquirer, save or close first take the focus out of
// the form, so that the last field is handled as left. Afterwards tabs and buttons are set again
// from what the document and the button list say.
CSteuerAnlageFenster::CSteuerAnlageFenster(std::unique_ptr<CSteuerFormDocument> doc, std::unique_ptr<CNFormView> view, std::string name,
                                           QWidget* parent)
    : QWidget(parent),
      m_pDoc(std::move(doc)),
      m_pView(std::move(view)),
      m_pRahmen(std::make_unique<CSteuerAnlageRahmen>(name)),
      m_Name(std::move(name)) {
    // The way back from frame to window: SteuerAktiviereAnlageFenster finds an open form by going
    // through the frames and reading this pointer.
    m_pRahmen->m_pFenster = this;
    m_pRahmen->AddChildWindow(10031);  // the page bar
    m_pRahmen->SetView(m_pView.get());
    m_pView->SetDocument(m_pDoc.get());
    setWindowTitle(QString::fromStdString(m_Name));
}

CSteuerAnlageFenster::~CSteuerAnlageFenster() {
    // The widgets show the view's form: they go first. The frame lets go of its view as it goes,
    // so it goes before the view; then the view and its document.
    delete m_pFlaeche;
    // The form widget was a child of the scroll area and went with it, so both pointers are
    // cleared; LasseFeldLos tests m_pFormular before using it.
    m_pFlaeche = nullptr;
    m_pFormular = nullptr;
    if (m_pDoc) m_pDoc->OnCloseDocument();
    m_pRahmen.reset();
    m_pView.reset();
    m_pDoc.reset();
}

// Each failure has told the user its reason before false is returned. No widgets exist then,
// because Anbinden runs only after the view could be initialised.
bool CSteuerAnlageFenster::Oeffne() {
    if (const std::string fehler = OeffnenFehler(); !fehler.empty()) {
        AfxMessageBox(Subjekt() + " kann nicht geöffnet werden: " + fehler, MB_OK | MB_ICONWARNING);
        return false;
    }
    if (!m_pView->OnInitialUpdate()) {
        AfxMessageBox(Subjekt() + " kann nicht geöffnet werden: " + m_pView->GetFormError(), MB_OK | MB_ICONWARNING);
        return false;
    }
    ZeigeTitel();
    Anbinden();
    return true;
}

// Losing the focus triggers the leave handler set in Anbinden, which calls OnFeldVerlassen for the
// field. A focus outside this form, in another window or on the tab bar, is left where it is.
void CSteuerAnlageFenster::LasseFeldLos() {
    // The edit that has the focus has its text in the model already; leaving it counts.
    if (QWidget* f = QApplication::focusWidget(); f && m_pFormular && m_pFormular->isAncestorOf(f)) f->clearFocus();
}

// Runs once per window: Qt does not accept a second layout on a widget that already has one.
void CSteuerAnlageFenster::Anbinden() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* leiste = new QHBoxLayout;
    m_pSeiten = new QTabBar(this);
    m_pSeiten->setObjectName(QStringLiteral("Seiten"));
    const std::vector<Seite> seiten = Seiten();
    for (size_t i = 0; i < seiten.size(); ++i) {
        m_pSeiten->addTab(QString::fromUtf8(seiten[i].titel));
        m_pSeiten->setTabToolTip(static_cast<int>(i), QString::fromUtf8(seiten[i].tipp));
    }
    leiste->addWidget(m_pSeiten, 1);
    // The page-jump list: a caption per entry; choosing one turns the page and puts the cursor
    // in its field.
    if (const std::vector<std::string> titel = Sprungtitel(); !titel.empty()) {
        auto* sprungText = new QLabel(QStringLiteral("Springen zu:"), this);
        leiste->addWidget(sprungText);
        m_pSprung = new QComboBox(this);
        m_pSprung->setObjectName(QStringLiteral("Sprungliste"));
        for (const std::string& t : titel) m_pSprung->addItem(QString::fromStdString(t));
        // Qt selects the first entry when a list is filled; -1 undoes this, so no jump looks
        // chosen.
        m_pSprung->setCurrentIndex(-1);
        sprungText->setBuddy(m_pSprung);
        // `activated` comes only from the user, and also when the same entry is chosen again, so a
        // jump can be repeated.
        connect(m_pSprung, &QComboBox::activated, this, [this](int i) { Springe(i); });
        leiste->addWidget(m_pSprung);
    }
    // The acquirer buttons of the annexes that step through acquirers or heirs.
    for (const steueranlage::ErwerberKnopf& k : Erwerberknoepfe()) {
        const bool auswahl = k.m_nId == steueranlage::kAuswaehlen;
        auto* b = new QPushButton(auswahl ? QStringLiteral("&Auswählen ...") : QString::fromUtf8(k.m_Caption), this);
        b->setObjectName(QStringLiteral("Erwerber%1").arg(k.m_nId));
        b->setToolTip(QString::fromUtf8(k.m_Tooltip));
        // The handler outlives the list this loop walks, so it captures a copy of the id and not
        // the entry.
        const unsigned id = k.m_nId;
        connect(b, &QPushButton::clicked, this, [this, id] { Erwerberbefehl(id); });
        leiste->addWidget(b);
        m_Knoepfe.emplace_back(id, b);
    }
    // Returns the button so that a caller can go on with it, as the help button does for its
    // tooltip.
    auto knopf = [this, leiste](const char* text, const char* name, auto fn) {
        auto* b = new QPushButton(QString::fromUtf8(text), this);
        b->setObjectName(QString::fromUtf8(name));
        connect(b, &QPushButton::clicked, this, fn);
        leiste->addWidget(b);
        return b;
    };
    knopf("Speichern", "Speichern", [this] { Speichern(); });
    knopf("Drucken ...", "Drucken", [this] {
        PrinterInfo p;
        p.m_Art = PrinterInfo::Drucker;
        std::string fehler;
        // False with an empty reason shows no message; only a failure that has a text is reported.
        if (!Drucke(p, &fehler) && !fehler.empty()) AfxMessageBox("Der Druck ist fehlgeschlagen:\n" + fehler, MB_OK | MB_ICONWARNING);
    });
    knopf("Vorschau", "Vorschau", [this] {
        PrinterInfo p;
        p.m_Art = PrinterInfo::Vorschau;
        std::string fehler;
        if (!Drucke(p, &fehler) && !fehler.empty()) AfxMessageBox("Die Vorschau ist fehlgeschlagen:\n" + fehler, MB_OK | MB_ICONWARNING);
    });
    knopf("PDF ...", "Pdf", [this] {
        std::string vorschlag = m_Name + ".pdf";
        // Blanks in the suggested file name become underscores: "Anlage Haus" is offered as
        // "Anlage_Haus.pdf".
        for (char& c : vorschlag)
            if (c == ' ') c = '_';
        const std::string datei = UiService::Get().ChooseSaveFile(m_Name + " als PDF speichern", "PDF-Dokument (*.pdf)", vorschlag);
        // No file name means nothing was chosen, so no print is started and no error shown.
        if (datei.empty()) return;
        PrinterInfo p;
        p.m_Art = PrinterInfo::Pdf;
        p.m_PdfDatei = datei;
        std::string fehler;
        if (Drucke(p, &fehler))
            UiService::Get().Statusmeldung("Als PDF gespeichert: " + datei);
        else
            AfxMessageBox("Das Speichern als PDF ist fehlgeschlagen:\n" + fehler, MB_OK | MB_ICONWARNING);
    });
    // The form's help page: the button, and F1 anywhere in the window.
    const std::string seite = CNHilfeseiteDesFormulars(m_pView->GetFormFile());
    setProperty("hilfeseite", QString::fromStdString(seite));
    knopf("Hilfe", "Hilfe", [seite] { CNZeigeHilfe(seite); })->setToolTip(QStringLiteral("Erläuterungen zu diesem Formular (F1)"));
    layout->addLayout(leiste);
    m_pFlaeche = new QScrollArea(this);
    m_pFormular = new CNFormWidget(*m_pView);
    // The three handlers carry input from the widgets to the view by item id. The leave handler is
    // the one LasseFeldLos depends on.
    m_pFormular->SetClickHandler([this](int id) { m_pView->ClickItem(id); });
    m_pFormular->SetEditHandler([this](int id) { m_pView->OnEditChange(id); });
    m_pFormular->SetLeaveHandler([this](int id) { m_pView->OnFeldVerlassen(id); });
    // The scroll area takes ownership of the form widget, which is why the destructor deletes only
    // the area.
    m_pFlaeche->setWidget(m_pFormular);
    layout->addWidget(m_pFlaeche, 1);
    // Set before the signal is connected, so showing the starting tab does not run ZeigeSeite.
    // Pages count from 1, tabs from 0.
    m_pSeiten->setCurrentIndex(m_pDoc->m_nAktSeite - 1);
    connect(m_pSeiten, &QTabBar::currentChanged, this, [this](int i) { ZeigeSeite(i + 1); });
    // Keys of the form: Ctrl+S saves, Ctrl+PgDown / Ctrl+PgUp turn the page, Ctrl+J the jump list.
    auto* sichern = new QShortcut(QKeySequence::Save, this);
    connect(sichern, &QShortcut::activated, this, [this] { Speichern(); });
    auto* vor = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageDown), this);
    connect(vor, &QShortcut::activated, this, [this] {
        // Turning the tab and not the page directly sends the key through ZeigeSeite, with the
        // same storing and checking as a click.
        if (m_pSeiten->currentIndex() + 1 < m_pSeiten->count()) m_pSeiten->setCurrentIndex(m_pSeiten->currentIndex() + 1);
    });
    auto* zurueck = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageUp), this);
    connect(zurueck, &QShortcut::activated, this, [this] {
        if (m_pSeiten->currentIndex() > 0) m_pSeiten->setCurrentIndex(m_pSeiten->currentIndex() - 1);
    });
    const std::pair<QKeySequence, unsigned> schritte[] = {{QKeySequence(Qt::ALT | Qt::Key_Home), steueranlage::kErster},
                                                          {QKeySequence(Qt::ALT | Qt::Key_PageUp), steueranlage::kVorheriger},
                                                          {QKeySequence(Qt::ALT | Qt::Key_PageDown), steueranlage::kNaechster},
                                                          {QKeySequence(Qt::ALT | Qt::Key_End), steueranlage::kLetzter}};
    for (const auto& [taste, id] : schritte) {
        // A form without this acquirer button gets no key for it either.
        if (!Erwerberknopf(id)) continue;
        auto* s = new QShortcut(taste, this);
        // The key stays connected while its button is hidden or disabled; Erwerberbefehl checks
        // the button's state and then does nothing.
        connect(s, &QShortcut::activated, this, [this, id = id] { Erwerberbefehl(id); });
    }
    ZeigeErwerberknoepfe();
    if (m_pSprung) {
        auto* sprung = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_J), this);
        connect(sprung, &QShortcut::activated, this, [this] {
            m_pSprung->setFocus();
            m_pSprung->showPopup();
        });
    }
    resize(m_pFormular->width() + 40, 700);
}

void CSteuerAnlageFenster::ZeigeSeite(int seite) {
    if (seite == m_pDoc->m_nAktSeite) return;
    // The field must be left while its own page is still the current one, before Blaettere changes
    // it.
    LasseFeldLos();
    Blaettere(seite);
    // An entry that is no valid value keeps the page (the user was told).
    if (m_pDoc->m_nAktSeite != seite) {
        // The tab bar has already moved to the wanted tab and is put back to the document's page.
        // Signals are blocked because this only corrects the display and is no new request to turn
        // the page.
        const QSignalBlocker block(m_pSeiten);
        m_pSeiten->setCurrentIndex(m_pDoc->m_nAktSeite - 1);
        return;
    }
    ErstesFeld();
}

void CSteuerAnlageFenster::ErstesFeld() {
    // The keyboard goes on in the first field of the page shown.
    for (const auto& item : m_pView->Items()) {
        const CNItemKind k = item->GetKind();
        // Only enabled edits and check boxes of the current page qualify. An item without a widget
        // does not end the search; the next one is tried.
        if (item->GetPage() != m_pDoc->m_nAktSeite || !item->m_bEnabled || (k != CNItemKind::Edit && k != CNItemKind::Check)) continue;
        if (QWidget* w = m_pFormular->ItemWidget(item->GetItemID())) {
            w->setFocus();
            m_pFlaeche->ensureWidgetVisible(w);
            break;
        }
    }
}

void CSteuerAnlageFenster::Springe(int index) {
    // The titles are asked for again, so an index that no longer fits the list is dropped. The
    // test for negative values must come before the cast to an unsigned type.
    if (index < 0 || static_cast<size_t>(index) >= Sprungtitel().size()) return;
    LasseFeldLos();
    const int feld = SpringeZu(index);
    {
        const QSignalBlocker block(m_pSeiten);
        // Follows the page the document is on after the jump, whether or not a field was found. A
        // result of 0 from SpringeZu then leaves the focus alone.
        m_pSeiten->setCurrentIndex(m_pDoc->m_nAktSeite - 1);
    }
    if (!feld) return;
    if (QWidget* w = m_pFormular->ItemWidget(feld)) {
        w->setFocus();
        m_pFlaeche->ensureWidgetVisible(w);
    }
}

// Gives null for an id without a button in this window; callers rely on that to skip the command
// or its key.
QPushButton* CSteuerAnlageFenster::Erwerberknopf(unsigned id) const {
    for (const auto& [k, b] : m_Knoepfe)
        if (k == id) return b;
    return nullptr;
}

// Asks for the list afresh each time, since visibility and enabling depend on the current
// position. Entries for which Anbinden made no button are passed over.
void CSteuerAnlageFenster::ZeigeErwerberknoepfe() {
    for (const steueranlage::ErwerberKnopf& k : Erwerberknoepfe())
        if (QPushButton* b = Erwerberknopf(k.m_nId)) {
            b->setHidden(!k.m_bSichtbar);
            b->setEnabled(k.m_bAktiv);
        }
}

bool CSteuerAnlageFenster::Erwerberbefehl(unsigned id) {
    QPushButton* b = Erwerberknopf(id);
    // Guards calls that do not come from a click, such as the keys. isHidden looks at the button's
    // own setting, whereas isVisible would also be false while the window itself is not shown.
    if (!b || b->isHidden() || !b->isEnabled()) return false;
    // What was typed belongs to the acquirer shown; the view stores it before it steps on.
    LasseFeldLos();
    m_pView->OnCommand(id);
    // The step has changed the position: after going from the second to the last of three
    // acquirers, next and last must be disabled.
    ZeigeErwerberknoepfe();
    ErstesFeld();
    return true;
}

bool CSteuerAnlageFenster::Speichern() {
    if (m_pView->IsReadOnly()) {
        AfxMessageBox("Die Erklärung ist nur zum Lesen geöffnet; es wird nichts gespeichert.", MB_OK | MB_ICONINFORMATION);
        return false;
    }
    LasseFeldLos();
    // Takes the form's contents into the records before they are stored. If an entry is not
    // accepted, saving ends here and OnStoreObject is not reached.
    if (!m_pView->UpdateData(TRUE)) return false;
    if (m_pDoc->OnStoreObject()) {
        UiService::Get().Statusmeldung("Gespeichert.");
        return true;
    }
    AfxMessageBox(Subjekt() + " konnte nicht gespeichert werden: " + Speicherfehler() +
                      "\n\nIhre Eingaben bleiben erhalten; bitte speichern Sie später noch einmal.",
                  MB_OK | MB_ICONWARNING);
    return false;
}

void CSteuerAnlageFenster::ZeigeTitel() {
    const QString titel = QString::fromStdString(m_pDoc->GetTitle());
    setWindowTitle(titel);
    // Inside the MDI area the parent is the sub-window, which carries a title of its own;
    // elsewhere the cast gives null and only this window is named.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->setWindowTitle(titel);
}

void CSteuerAnlageFenster::closeEvent(QCloseEvent* event) {
    // Comes before SaveModified, so that a change in the field still being edited counts when the
    // document decides whether there is something to save. A read-only form closes without that
    // question.
    LasseFeldLos();
    if (!m_pView->IsReadOnly() && !m_pDoc->SaveModified()) {
        event->ignore();  // said why; the changes stay in the open form
        return;
    }
    event->accept();
}

// Brings the window already showing `doc` to the front, compared by address and not by content.
// False tells the caller that no open window shows it.
bool SteuerAktiviereAnlageFenster(const CNDocument* doc) {
    for (CNMDIChildWnd* f : NFxGetOpenFrameList()) {
        // The list holds frames of other kinds too, so both casts may give null and such frames
        // are skipped.
        auto* r = dynamic_cast<CSteuerAnlageRahmen*>(f);
        auto* fenster = r ? dynamic_cast<CSteuerAnlageFenster*>(r->m_pFenster) : nullptr;
        if (!fenster || &fenster->Basisdokument() != doc) continue;
        fenster->activateWindow();
        if (auto* sub = qobject_cast<QMdiSubWindow*>(fenster->parentWidget()); sub && sub->mdiArea())
            sub->mdiArea()->setActiveSubWindow(sub);
        return true;
    }
    return false;
}
