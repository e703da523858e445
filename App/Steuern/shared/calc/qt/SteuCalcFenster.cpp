// The calculation window: frame with tool bar, menu and splitter; the sheet and hint views over
// the document's lists (see SteuCalcFenster.h). Printing is in SteuCalcDruck.cpp.
#include "SteuCalcFenster.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QResizeEvent>
#include <QSplitter>
#include <QToolButton>

#include "ambrel_qt/Hilfe.h"
#include "dervint/TDataList.h"
#include "mfc/UiService.h"

namespace {

// Builds the calculation window and passes its commands on to the two panes. OnCreate first makes
// the panes through OnCreateClient, then the menu and the tool bar, whose actions all end in
// OnCommand. From there a command goes to the sheet or, for some ids, to the hint list when that
// has the focus. A recomputation runs in the sheet view and returns through the
// m_AlleAnsichtenAktualisieren callback, so that both panes reload from their documents.
// CSteuCalcFensterPlatz remembers the open window for the module and shares a rectangle with an
// event filter, so that the next window opens where the last one stood.
QString Q(const std::string& s) { return QString::fromStdString(s); }

// Gives the caption for a command id; the ampersand marks the shortcut letter. Menu and tool bar
// both take their texts from here, so a command reads the same in both. An id without a case gets
// an empty caption, which would show as a blank entry.
const char* Befehlstext(unsigned id) {
    switch (id) {
        case ID_STEUCALC_ANZEIGE:
            return "A&nzeige kurz/lang";
        case ID_STEUCALC_WORD_KURZ:
            return "Wordausgabe &kurz";
        case ID_STEUCALC_WORD_LANG:
            return "Wordausgabe &lang";
        case ID_STEUCALC_NEU_BERECHNEN:
            return "Neu &berechnen";
        case ID_STEUCALC_HINWEISDRUCK:
            return "&Hinweisdruck";
        case ID_STEUCALC_DRUCK:
            return "&Druck";
        case ID_STEUCALC_PDF:
            return "Als &PDF speichern...";
        case ID_STEUCALC_FILE_PRINT:
            return "Dr&ucken...";
        case ID_STEUCALC_FILE_PRINT_PREVIEW:
            return "Druck&vorschau";
        default:
            return "";
    }
}

}  // namespace

// ---- sheet view --------------------------------------------------------------------------------

CSteuCalcView::CSteuCalcView(std::unique_ptr<CSteuCalcDokument> doc, const CSteuCalcArt& art, CSteuCalcDienste* dienste, QWidget* parent)
    : CTSteuCalcViewBase(parent), m_pDoc(std::move(doc)), m_Art(art), m_pDienste(dienste), m_pAnzeige(new TMDataView(this)) {
    // The view keeps a reference to the CSteuCalcArt and a plain pointer to the services, so both
    // must outlive it. Only the document is its own.
    setObjectName("Berechnungsblatt");
    m_pAnzeige->setObjectName("Liste1026");
    m_pAnzeige->setAccessibleName("Berechnung");
}

// Only the direction from document to screen exists: with `speichern` set, or without a document,
// nothing happens. The list must be handed over before UpdateDataList, which fills the display in
// the long or short form that m_bLang selects.
void CSteuCalcView::DoDataExchange(bool speichern) {
    if (speichern || !m_pDoc) return;
    m_pAnzeige->ChangeDataList(&m_pDoc->GetBerechnung());
    m_pAnzeige->UpdateDataList(m_bLang);
    m_pAnzeige->SetHorizontalExtent(780);
    m_pAnzeige->setGeometry(rect());
}

void CSteuCalcView::resizeEvent(QResizeEvent* e) {
    CTSteuCalcViewBase::resizeEvent(e);
    // The list has no layout here and is sized by hand. Until OnInitialUpdate has set the flag,
    // resizing leaves it alone; DoDataExchange also fits it to the view.
    if (m_bInitialisiert && m_pAnzeige) m_pAnzeige->setGeometry(0, 0, e->size().width(), e->size().height());
}

void CSteuCalcView::OnUpdate() {
    if (m_pDoc) setWindowTitle("Berechnung");
    DoDataExchange(false);
}

void CSteuCalcView::OnCalc() {
    // The project's views first (their contents reach the records), then the run, then both panes.
    // When they could not be saved, the sheet stays as it was.
    if (m_pDienste && m_pDienste->m_AlleProjektansichtenAktualisieren && !m_pDienste->m_AlleProjektansichtenAktualisieren()) return;
    if (!m_pDoc) return;
    m_pDoc->DoCalc();
    // Inside the window the callback refreshes the hints too, since a run can change both lists. A
    // view used without the frame has no callback and refreshes only itself.
    if (m_AlleAnsichtenAktualisieren)
        m_AlleAnsichtenAktualisieren();
    else
        OnUpdate();
}

// Changes the form of display without computing anew. m_bLang starts as true, so the first call
// switches to the short sheet. The hint view keeps a flag of its own, and the two panes can
// differ.
void CSteuCalcView::OnExpand() {
    m_bLang = !m_bLang;
    DoDataExchange(false);
}

void CSteuCalcView::OnPrn() { OnPrn2(nullptr, 0, PtDate()); }

void CSteuCalcView::OnGetMenuTree(CTMenuTreeItem& root) {
    // Whatever the caller had in `root` is replaced. The order of the ids in the loop is the order
    // of the menu entries, as OnCreate walks the children from first to last.
    root = CTMenuTreeItem{m_Art.m_MenuTitel, 1, {}};
    for (unsigned id : {ID_STEUCALC_ANZEIGE, ID_STEUCALC_WORD_KURZ, ID_STEUCALC_WORD_LANG, ID_STEUCALC_DRUCK, ID_STEUCALC_HINWEISDRUCK,
                        ID_STEUCALC_NEU_BERECHNEN})
        root.m_Kinder.push_back({Befehlstext(id), id, {}});
}

std::vector<CTToolbarEntry> CSteuCalcView::OnGetToolbarIds() {
    // An embedded module gets other ids for the export and print buttons; without services the
    // view counts as not embedded. OnCreate does not read this list but fills its tool bar itself.
    const bool embedded = m_pDienste && m_pDienste->m_bEmbedded;
    const bool gruppe = SetBeginGroupAfterMnuBtn();
    return {{10097, ID_STEUCALC_NEU_BERECHNEN, gruppe},
            {embedded ? 1040u : 10042u, ID_STEUCALC_WORD_LANG, true},
            {embedded ? 1005u : 10005u, ID_STEUCALC_DRUCK, false},
            {10098, ID_STEUCALC_ANZEIGE, gruppe}};
}

// ---- hint view ---------------------------------------------------------------------------------

CSteuCalcErrorView::CSteuCalcErrorView(std::unique_ptr<CSteuCalcDokument> doc, const CSteuCalcArt& art, CSteuCalcDienste* dienste,
                                       QWidget* parent)
    : CTSteuCalcViewBase(parent), m_pDoc(std::move(doc)), m_Art(art), m_pDienste(dienste), m_pAnzeige(new TMDataView(this)) {
    setObjectName("Berechnungshinweise");
    m_pAnzeige->setObjectName("Liste1026");
    m_pAnzeige->setAccessibleName("Hinweise zur Berechnung");
    // A hint is a sentence or two: it wraps at the pane's width instead of running off to the right.
    m_pAnzeige->SetUmbrechen(true);
    // The layout keeps the list as large as the pane, so this view needs no resizeEvent as the
    // sheet view does.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pAnzeige);
}

void CSteuCalcErrorView::DoDataExchange(bool speichern) {
    if (!speichern && m_pDoc) {
        m_pAnzeige->ChangeDataList(&m_pDoc->GetHinweise());
        m_pAnzeige->UpdateDataList(m_bLang);
    }
    m_bInitialisiert = true;
}

void CSteuCalcErrorView::OnExpand() {
    m_bLang = !m_bLang;
    DoDataExchange(false);
}

void CSteuCalcErrorView::OnPrn() { OnPrn2(nullptr, PtDate()); }

// ---- frame -------------------------------------------------------------------------------------

CSteuCalcChildWnd::CSteuCalcChildWnd(const CSteuCalcArt& art, CSteuCalcDienste dienste, QWidget* parent)
    : CTSteuCalcChildWndBase(parent), m_Art(art), m_Dienste(std::move(dienste)) {
    setObjectName("Berechnungsfenster");
    setWindowTitle("Berechnung");
    // Closing destroys the window, so a pointer kept elsewhere must notice this, as the QPointer
    // in CSteuCalcFensterPlatz does.
    setAttribute(Qt::WA_DeleteOnClose);
}

int CSteuCalcChildWnd::OnCreate() {
    // The panes come first because the menu below is read from m_pSheet. They are made here and
    // not in the constructor because ErzeugeBlatt and ErzeugeHinweise are pure virtual and cannot
    // be reached before the derived class is built.
    if (!OnCreateClient()) return -1;
    m_pToolbar = new QToolBar("Berechnung", this);
    m_pToolbar->setObjectName("BerechnungToolbar");
    m_pToolbar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Each call makes a new action owned by the window. A command that is in both menu and tool
    // bar therefore has two actions, and disabling or renaming one leaves the other as it was.
    auto befehl = [this](unsigned id) {
        QString text = Q(Befehlstext(id));
        QAction* a = new QAction(text, this);
        a->setData(id);
        connect(a, &QAction::triggered, this, [this, id] { OnCommand(id); });
        return a;
    };
    // The command tree of the sheet view as the window's menu.
    CTMenuTreeItem baum;
    m_pSheet->OnGetMenuTree(baum);
    m_pMenu = new QMenu(Q(baum.m_Text), this);
    for (const CTMenuTreeItem& k : baum.m_Kinder) m_pMenu->addAction(befehl(k.m_nId));
    m_pMenu->addSeparator();
    m_pMenu->addAction(befehl(ID_STEUCALC_FILE_PRINT_PREVIEW));
    m_pMenu->addAction(befehl(ID_STEUCALC_PDF));
    auto* menuKnopf = new QToolButton(m_pToolbar);
    menuKnopf->setText("&Menü");
    menuKnopf->setMenu(m_pMenu);
    menuKnopf->setPopupMode(QToolButton::InstantPopup);
    m_pToolbar->addWidget(menuKnopf);
    m_pToolbar->addSeparator();
    // The tool bar: short/long, a separator, document export and print; then recompute,
    // preview and PDF.
    m_pToolbar->addAction(befehl(ID_STEUCALC_ANZEIGE));
    m_pToolbar->addSeparator();
    m_pToolbar->addAction(befehl(ID_STEUCALC_WORD_KURZ));
    m_pToolbar->addAction(befehl(ID_STEUCALC_FILE_PRINT));
    m_pToolbar->addSeparator();
    m_pToolbar->addAction(befehl(ID_STEUCALC_NEU_BERECHNEN));
    m_pToolbar->addAction(befehl(ID_STEUCALC_FILE_PRINT_PREVIEW));
    m_pToolbar->addAction(befehl(ID_STEUCALC_PDF));
    // Without a help page there is neither button nor property. The property makes the page name
    // readable on the window from outside.
    if (!m_Art.m_Hilfeseite.empty()) {
        setProperty("hilfeseite", Q(m_Art.m_Hilfeseite));
        m_pToolbar->addSeparator();
        QAction* hilfe = m_pToolbar->addAction(QStringLiteral("Hilfe"), this, [this] { CNZeigeHilfe(m_Art.m_Hilfeseite); });
        hilfe->setObjectName(QStringLiteral("Hilfe"));
        hilfe->setToolTip(QStringLiteral("Erläuterungen zur Berechnung (F1)"));
    }
    // Position 0 puts the tool bar above the splitter, which OnCreateClient has already added to
    // the same layout.
    Layout()->insertWidget(0, m_pToolbar);
    return 0;
}

bool CSteuCalcChildWnd::OnCreateClient() {
    m_pSplitter = new QSplitter(Qt::Vertical, this);
    // The panes receive the address of the window's own m_Dienste, not of the constructor's
    // argument, which has been moved from.
    m_pSheet = ErzeugeBlatt(&m_Dienste, m_pSplitter);
    m_pHints = ErzeugeHinweise(&m_Dienste, m_pSplitter);
    if (!m_pSheet || !m_pHints) return false;
    m_pSplitter->addWidget(m_pSheet);
    m_pSplitter->addWidget(m_pHints);
    // The splitter treats these heights as proportions when they do not fill it: 500 of 630 gives
    // the sheet about 79 percent and the hints the rest.
    m_pSplitter->setSizes({500, 130});
    m_pSplitter->setChildrenCollapsible(false);
    Layout()->addWidget(m_pSplitter);
    // The callback must be in place before the user can recompute, or OnCalc would refresh the
    // sheet alone. OnInitialUpdate comes before the resize below so that the list follows it.
    m_pSheet->m_AlleAnsichtenAktualisieren = [this] { UpdateAllViews(); };
    m_pSheet->OnInitialUpdate();
    UpdateAllViews();
    resize(820, 640);
    m_pSheet->Anzeige().setFocus();
    return true;
}

void CSteuCalcChildWnd::UpdateAllViews() {
    // Needs both panes. OnCreateClient calls this only after checking that they were made.
    m_pSheet->OnUpdate();
    m_pHints->OnUpdate();
}

// Returns true for an id it knows, even if the user then cancels or the command fails, and false
// for an unknown id or while a pane is missing.
bool CSteuCalcChildWnd::OnCommand(unsigned id) {
    if (!m_pSheet || !m_pHints) return false;
    // The hint view handles its own commands when it has the focus.
    const bool hinweise = m_pHints->isAncestorOf(QApplication::focusWidget());
    switch (id) {
        case ID_STEUCALC_ANZEIGE:
            if (hinweise)
                m_pHints->OnExpand();
            else
                m_pSheet->OnExpand();
            return true;
        case ID_STEUCALC_NEU_BERECHNEN:
            m_pSheet->OnCalc();
            return true;
        case ID_STEUCALC_WORD_KURZ:
        case ID_STEUCALC_WORD_LANG:
            // Both export commands share this call; the comparison yields false for
            // ID_STEUCALC_WORD_KURZ and true for ID_STEUCALC_WORD_LANG.
            m_pSheet->OnWordausgabe(id == ID_STEUCALC_WORD_LANG);
            return true;
        case ID_STEUCALC_FILE_PRINT:
            if (hinweise)
                m_pHints->OnPrn();
            else
                m_pSheet->OnPrn();
            return true;
        case ID_STEUCALC_DRUCK:
            m_pSheet->OnPrn2(nullptr, 1, PtDate());
            return true;
        case ID_STEUCALC_HINWEISDRUCK:
            m_pHints->OnPrn2(nullptr, PtDate());
            return true;
        case ID_STEUCALC_FILE_PRINT_PREVIEW:
            if (hinweise)
                m_pHints->OnPrintPreview();
            else
                m_pSheet->OnPrintPreview();
            return true;
        case ID_STEUCALC_PDF: {
            std::string datei =
                UiService::Get().ChooseSaveFile("Berechnung als PDF speichern", "PDF-Dateien (*.pdf)", m_Art.m_Dokumentname + ".pdf");
            // An empty name means that no file was chosen. The PDF is made from the sheet,
            // whichever pane has the focus.
            if (!datei.empty()) m_pSheet->OnPdf(datei);
            return true;
        }
        default:
            return false;
    }
}

namespace {
// Keeps the place of the calculation window's MDI sub-window as it is moved, sized and closed.
class OrtMerker : public QObject {
public:
    OrtMerker(QWidget* rahmen, std::shared_ptr<QRect> ort) : QObject(rahmen), m_pRahmen(rahmen), m_pOrt(std::move(ort)) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        const auto t = e->type();
        // Only the normal, visible state is recorded. Otherwise a window closed while maximized or
        // minimized would hand that size to the next one as its normal place.
        if (o == m_pRahmen && (t == QEvent::Move || t == QEvent::Resize || t == QEvent::Close) && m_pRahmen->isVisible() &&
            !m_pRahmen->isMinimized() && !m_pRahmen->isMaximized())
            *m_pOrt = m_pRahmen->geometry();
        // The event is only observed; returning true would keep the sub-window from handling its
        // own moves and closing.
        return false;
    }

private:
    QWidget* m_pRahmen;
    // Shared with CSteuCalcFensterPlatz, so the rectangle outlives the sub-window and this filter,
    // which is its child.
    std::shared_ptr<QRect> m_pOrt;
};
}  // namespace

void CSteuCalcFensterPlatz::Merke(CSteuCalcChildWnd* fenster) {
    m_pFenster = fenster;
    // A null window just clears the place. A window outside an MDI area is still remembered, but
    // its position is neither restored nor recorded.
    auto* sub = fenster ? qobject_cast<QMdiSubWindow*>(fenster->parentWidget()) : nullptr;
    if (!sub) return;
    // A fresh QRect is invalid, so the first window stays where the host put it.
    if (m_pOrt->isValid()) sub->setGeometry(*m_pOrt);
    sub->installEventFilter(new OrtMerker(sub, m_pOrt));
    if (sub->mdiArea()) sub->mdiArea()->setActiveSubWindow(sub);
}

bool CSteuCalcFensterPlatz::Hebe() {
    if (!m_pFenster) return false;
    m_pFenster->UpdateAllViews();
    // In front of the forms, so that the user sees what the command did.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(m_pFenster->parentWidget()); sub && sub->mdiArea())
        sub->mdiArea()->setActiveSubWindow(sub);
    m_pFenster->activateWindow();
    UiService::Get().Statusmeldung("Berechnung neu berechnet.");
    return true;
}

void CSteuCalcFensterPlatz::Schliesse() {
    if (!m_pFenster) return;
    QWidget* rahmen = m_pFenster->parentWidget();  // the MDI sub-window, if any
    // Deleting the sub-window takes the calculation window with it as its child, and the QPointer
    // then becomes null by itself. This sends no close event, but earlier moves and sizes have
    // already been recorded.
    delete (rahmen ? rahmen : static_cast<QWidget*>(m_pFenster.data()));
}
