// The main return's window, its command handlers in the module and its printing.
#include "QuemSt1Fenster.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QTabBar>
#include <QVBoxLayout>

#include "ERBMainApp.h"
#include "ambrel_qt/FormWidget.h"
#include "mfc/UiService.h"

CQuemSt1Fenster::CQuemSt1Fenster(ERBMainApp* app, QWidget* parent)
    : QWidget(parent),
      m_pApp(app),
      m_pDoc(std::make_unique<CQuemSt1Document>()),
      m_pView(std::make_unique<CQuemSt1FormView>()),
      m_pRahmen(std::make_unique<CQuemSt1Rahmen>()) {
    m_pDoc->SetApp(app);
    m_pRahmen->m_pFenster = this;
    m_pRahmen->AddChildWindow(10031);  // the page bar
    m_pRahmen->SetView(m_pView.get());
    m_pView->SetDocument(m_pDoc.get());
    setWindowTitle(QStringLiteral("Mantelbogen"));
}

CQuemSt1Fenster::~CQuemSt1Fenster() {
    // The widgets show the view's form: they go first, then the view, its document and frame.
    delete m_pFlaeche;
    m_pFlaeche = nullptr;
    m_pFormular = nullptr;
    if (m_pDoc) m_pDoc->OnCloseDocument();
    m_pView.reset();
    m_pDoc.reset();
    m_pRahmen.reset();
}

bool CQuemSt1Fenster::Oeffne() {
    if (!m_pDoc->OnNewDocument() || !m_pDoc->GetERBSt1()) {
        AfxMessageBox("Der Mantelbogen kann nicht geöffnet werden: es ist keine Erklärung geöffnet.", MB_OK | MB_ICONWARNING);
        return false;
    }
    if (!m_pView->OnInitialUpdate()) {
        AfxMessageBox("Der Mantelbogen kann nicht geöffnet werden: " + m_pView->GetFormError(), MB_OK | MB_ICONWARNING);
        return false;
    }
    Anbinden();
    return true;
}

void CQuemSt1Fenster::Anbinden() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* leiste = new QHBoxLayout;
    m_pSeiten = new QTabBar(this);
    m_pSeiten->setObjectName(QStringLiteral("Seiten"));
    // The pages and their first fields as the form's navigation names them.
    const char* const titel[] = {"Allgemeine Angaben", "Nachlassgegenstände", "Nachlassverbindlichkeiten", "Erbfallkosten, Schenkungen"};
    for (int i = 0; i < 4; ++i) {
        m_pSeiten->addTab(QStringLiteral("Seite %1").arg(i + 1));
        m_pSeiten->setTabToolTip(i, QString::fromUtf8(titel[i]));
    }
    leiste->addWidget(m_pSeiten, 1);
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
        if (!Drucke(p, &fehler) && !fehler.empty()) AfxMessageBox("Der Druck ist fehlgeschlagen:\n" + fehler, MB_OK | MB_ICONWARNING);
    });
    knopf("Vorschau", "Vorschau", [this] {
        PrinterInfo p;
        p.m_Art = PrinterInfo::Vorschau;
        std::string fehler;
        if (!Drucke(p, &fehler) && !fehler.empty()) AfxMessageBox("Die Vorschau ist fehlgeschlagen:\n" + fehler, MB_OK | MB_ICONWARNING);
    });
    knopf("PDF ...", "Pdf", [this] {
        const std::string datei =
            UiService::Get().ChooseSaveFile("Mantelbogen als PDF speichern", "PDF-Dokument (*.pdf)", "Mantelbogen.pdf");
        if (datei.empty()) return;
        PrinterInfo p;
        p.m_Art = PrinterInfo::Pdf;
        p.m_PdfDatei = datei;
        std::string fehler;
        if (!Drucke(p, &fehler)) AfxMessageBox("Das Speichern als PDF ist fehlgeschlagen:\n" + fehler, MB_OK | MB_ICONWARNING);
    });
    layout->addLayout(leiste);
    m_pFlaeche = new QScrollArea(this);
    m_pFormular = new CNFormWidget(*m_pView);
    m_pFormular->SetClickHandler([this](int id) { m_pView->ClickItem(id); });
    m_pFormular->SetEditHandler([this](int id) { m_pView->OnEditChange(id); });
    m_pFormular->SetLeaveHandler([this](int id) { m_pView->OnFeldVerlassen(id); });
    m_pFlaeche->setWidget(m_pFormular);
    layout->addWidget(m_pFlaeche, 1);
    m_pSeiten->setCurrentIndex(m_pDoc->m_nAktSeite - 1);
    connect(m_pSeiten, &QTabBar::currentChanged, this, [this](int i) { ZeigeSeite(i + 1); });
    // Keys of the form: Ctrl+S saves, Ctrl+PgDown / Ctrl+PgUp turn the page.
    auto* sichern = new QShortcut(QKeySequence::Save, this);
    connect(sichern, &QShortcut::activated, this, [this] { Speichern(); });
    auto* vor = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageDown), this);
    connect(vor, &QShortcut::activated, this, [this] { m_pSeiten->setCurrentIndex(std::min(3, m_pSeiten->currentIndex() + 1)); });
    auto* zurueck = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageUp), this);
    connect(zurueck, &QShortcut::activated, this, [this] { m_pSeiten->setCurrentIndex(std::max(0, m_pSeiten->currentIndex() - 1)); });
    resize(m_pFormular->width() + 40, 600);
}

void CQuemSt1Fenster::ZeigeSeite(int seite) {
    if (seite == m_pDoc->m_nAktSeite) return;
    // The edit that has the focus has its text in the model already; leaving it counts.
    if (QWidget* f = QApplication::focusWidget(); f && m_pFormular && m_pFormular->isAncestorOf(f)) f->clearFocus();
    m_pView->OnCommand(CQuemSt1Document::kSeite1 + static_cast<unsigned>(seite) - 1);
    // An entry that is no valid value keeps the page (the user was told).
    if (m_pDoc->m_nAktSeite != seite) {
        const QSignalBlocker block(m_pSeiten);
        m_pSeiten->setCurrentIndex(m_pDoc->m_nAktSeite - 1);
        return;
    }
    // The keyboard goes on in the first field of the new page.
    for (const auto& item : m_pView->Items()) {
        const CNItemKind k = item->GetKind();
        if (item->GetPage() != seite || !item->m_bEnabled || (k != CNItemKind::Edit && k != CNItemKind::Check)) continue;
        if (QWidget* w = m_pFormular->ItemWidget(item->GetItemID())) {
            w->setFocus();
            m_pFlaeche->ensureWidgetVisible(w);
            break;
        }
    }
}

bool CQuemSt1Fenster::Speichern() {
    if (m_pView->IsReadOnly()) {
        AfxMessageBox("Die Erklärung ist nur zum Lesen geöffnet; es wird nichts gespeichert.", MB_OK | MB_ICONINFORMATION);
        return false;
    }
    if (!m_pView->UpdateData(TRUE)) return false;
    if (m_pDoc->OnStoreObject()) return true;
    AfxMessageBox("Der Mantelbogen konnte nicht gespeichert werden: " + m_pDoc->GetStoreError() +
                      "\n\nIhre Eingaben bleiben erhalten; bitte speichern Sie später noch einmal.",
                  MB_OK | MB_ICONWARNING);
    return false;
}

void CQuemSt1Fenster::closeEvent(QCloseEvent* event) {
    if (QWidget* f = QApplication::focusWidget(); f && m_pFormular && m_pFormular->isAncestorOf(f)) f->clearFocus();
    if (!m_pView->IsReadOnly() && !m_pDoc->SaveModified()) {
        event->ignore();  // said why; the changes stay in the open form
        return;
    }
    event->accept();
}

int CQuemSt1Fenster::Drucke(const PrinterInfo& ziel, std::string* fehler) { return QuemDruckeMantelbogen(*m_pDoc, *m_pView, ziel, fehler); }

// --- the module's commands ---

namespace {
CQuemSt1Rahmen* OffenerMantelbogen() {
    for (CNMDIChildWnd* f : NFxGetOpenFrameList())
        if (auto* r = dynamic_cast<CQuemSt1Rahmen*>(f)) return r;
    return nullptr;
}
}  // namespace

int ERBMainApp::BefehlMantelbogen(const TBefehlsAufruf&) {
    if (!GetERBSt1()) {
        AfxMessageBox("Der Mantelbogen kann nicht geöffnet werden: es ist keine Erklärung geöffnet.", MB_OK | MB_ICONWARNING);
        return kBefehlFehlgeschlagen;
    }
    if (CQuemSt1Rahmen* offen = OffenerMantelbogen()) {
        if (offen->m_pFenster) {
            offen->m_pFenster->activateWindow();
            if (QWidget* sub = offen->m_pFenster->parentWidget()) sub->setFocus();
        }
        return kBefehlAusgefuehrt;
    }
    if (!GetHost() || !qobject_cast<QApplication*>(QCoreApplication::instance())) return NichtVerfuegbar(TBefehlsAufruf{});
    CResourceScope res(GetModulInstance());
    auto* fenster = new CQuemSt1Fenster(this);
    if (!fenster->Oeffne()) {
        delete fenster;
        return kBefehlFehlgeschlagen;
    }
    if (!GetHost()->ShowMdiChild(fenster, "Mantelbogen")) {
        delete fenster;
        return NichtVerfuegbar(TBefehlsAufruf{});
    }
    return kBefehlAusgefuehrt;
}

int ERBMainApp::BefehlSeite(const TBefehlsAufruf& a) {
    CQuemSt1Rahmen* offen = OffenerMantelbogen();
    if (!offen || !offen->GetActiveView()) return kBefehlNichtHier;
    if (auto* fenster = dynamic_cast<CQuemSt1Fenster*>(offen->m_pFenster); fenster && fenster->Seitenleiste()) {
        fenster->Seitenleiste()->setCurrentIndex(static_cast<int>(a.m_nId - CQuemSt1Document::kSeite1));
        return kBefehlAusgefuehrt;
    }
    offen->GetActiveView()->OnCommand(static_cast<unsigned>(a.m_nId));
    return kBefehlAusgefuehrt;
}

bool ERBMainApp::IstMantelbogenOffen() { return OffenerMantelbogen() != nullptr; }

void ERBMainApp::SchliesseMantelbogen() {
    // The form shows the alternative's records: it does not outlive them. The store was asked
    // for already (the documents were closed).
    while (CQuemSt1Rahmen* offen = OffenerMantelbogen()) {
        QWidget* fenster = offen->m_pFenster;
        if (!fenster) break;  // a form without window is its owner's to close
        QWidget* sub = fenster->parentWidget();
        delete (sub ? sub : fenster);
    }
}
