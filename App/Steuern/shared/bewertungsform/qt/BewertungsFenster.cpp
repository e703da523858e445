// The window of a valuation form and its opening from the module commands.
#include "BewertungsFenster.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QTabBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "Bewertungsausdruck.h"
#include "SteuerDruckZiel.h"
#include "ambrel_qt/FormWidget.h"
#include "ambrel_qt/Hilfe.h"
#include "benvar/CTBetrag.h"
#include "dervint/Format.h"
#include "engine/Record.h"
#include "halvex/ERBSNKApp.h"
#include "kavrel/CTSBSProtokollInfo.h"
#include "law/Rechtsperiode.h"
#include "mfc/UiService.h"
#include "morvane/TModulHost.h"
#include "tolvane/MapBase.h"

using namespace bewertungsform;

namespace {
constexpr const char* kNurLesen = "Die Erklärung ist nur zum Lesen geöffnet; es wird nichts gespeichert.";

// The valuation windows open now (a closed one may wait for its deletion) of the module `modul`:
// those of the other module show another project's records.
std::vector<CBewertungsFenster*> OffeneFenster(const TModulDll& modul) {
    std::vector<CBewertungsFenster*> v;
    for (QWidget* w : QApplication::allWidgets())
        if (auto* f = dynamic_cast<CBewertungsFenster*>(w); f && !f->IstZu() && f->Eigner().m_pModul == &modul) v.push_back(f);
    return v;
}

// Why a hook refused, in German.
std::string HookFehler(ERBSNKApp& app, int rc) {
    if (!app.GetHookStatus().ok()) return app.GetHookStatus().message;
    if (rc == ERBSNKApp::kHookOhneGegenstand) return "der Vermögensgegenstand konnte nicht angelegt werden.";
    if (rc == ERBSNKApp::kHookLesefehler) return "ein Datensatz konnte nicht gelesen werden.";
    return "es ist keine Erklärung geöffnet.";
}

// A member as the user knows it: the label of the form's field that shows it, else its caption
// on the valuation printout.
std::string Feldname(const Form& form, const char* klasse, const char* member) {
    for (const Seite& s : form.seiten)
        for (const Feld& f : s.felder)
            if (s.teil && std::string(s.teil->klasse) == klasse && std::string(f.member.name) == member) return f.label;
    const std::string b = bewertung::Beschriftung(klasse, member);
    return b.empty() ? member : b;
}
}  // namespace

// --- document and view ---

CRuntimeClass* CBewertungsDokument::Klasse() {
    static CRuntimeClass klasse{kKlasse};
    return &klasse;
}

void CBewertungsDokument::OnCloseDocument() {
    CSteuerFormDocument::OnCloseDocument();
    if (auto f = std::move(m_Geschlossen)) f();
}

bool CBewertungsDokument::SaveModified() { return !m_Schliessen || m_Schliessen(); }
bool CBewertungsDokument::DoFileSave() { return !m_Uebernehmen || m_Uebernehmen(); }

bool CBewertungsAnsicht::OnInitialUpdate() {
    std::string fehler;
    if (!BaueFormular(m_Form, *this, fehler, m_App.GetModulArt())) {
        SetFormError(fehler);
        return false;
    }
    SetPage(1);
    UpdateData(FALSE);
    return true;
}

void CBewertungsAnsicht::DoDataExchange(CDataExchange* pDX) {
    PtDate stichtag;
    m_App.GetBewertungsstichtag(stichtag);
    const law::Periode periode = law::PeriodeAm(stichtag, law::LeeresDatum::NeuesRecht);
    for (size_t s = 0; s < m_Form.seiten.size(); ++s) {
        const Seite& seite = m_Form.seiten[s];
        const int nr = static_cast<int>(s) + 1;
        MapBase* teil = m_pSatz ? seite.teil->satz(*m_pSatz, Unter(UnterDerSeite(m_Form, nr))) : nullptr;
        for (size_t i = 0; i < seite.felder.size(); ++i) {
            const int id = FeldId(nr, static_cast<int>(i));
            if (pDX->m_bSaveAndValidate) continue;
            EnableFormItem(id, teil && seite.felder[i].art != Art::Ergebnis && !IsReadOnly());
            if (!teil) SetFormItemText(id, "");
        }
        if (teil) TauscheSeite(pDX, *this, m_Form, nr, *teil, *m_pSatz, periode);
    }
}

// --- window ---

CBewertungsFenster::CBewertungsFenster(ERBSNKApp& app, const bewertungsform::Form& form, QWidget* parent)
    : QWidget(parent),
      m_App(app),
      m_Form(form),
      m_Eigner(SteuerEigner(app, app.GetBewertungsErklaerung())),
      m_Ansicht(form, app),
      m_pRahmen(std::make_unique<CTMDIChildWnd>(form.titel)) {
    setObjectName(QStringLiteral("Bewertungsform"));
    m_pRahmen->SetView(&m_Ansicht);
    m_Ansicht.SetDocument(&m_Dok);
    m_Dok.SetTitle(form.titel);
    m_Dok.m_Geschlossen = [this] { Schliesse(); };
    m_Dok.m_Schliessen = [this] {
        if (m_bZu) return true;
        if (!DarfSchliessen()) return false;
        Abbrechen();  // what is left in memory after the answer is read back
        return true;
    };
    m_Dok.m_Uebernehmen = [this] {
        if (m_bZu || !Ungespeichert() || Speichere()) return true;
        // Refused (the user was told why): the form to correct is the one in front.
        activateWindow();
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()); sub && sub->mdiArea()) sub->mdiArea()->setActiveSubWindow(sub);
        return false;
    };
    setWindowTitle(QString::fromUtf8(form.titel));
}

CBewertungsFenster::~CBewertungsFenster() {
    m_Dok.m_Geschlossen = nullptr;
    m_Dok.m_Schliessen = m_Dok.m_Uebernehmen = nullptr;
    Loslassen();
    delete m_pFlaeche;  // the form widget shows the view: it goes first
    m_pFormular = nullptr;
    m_pRahmen.reset();
}

// The host's project tree shows the forms of the kinds the declaration has: it follows a record
// made or deleted at once.
void CBewertungsFenster::BaumFolgt() {
    if (TModulHost* host = m_App.GetHost()) host->ResetProjektTree();
}

std::string CBewertungsFenster::Subjekt() const { return std::string("Die Form „") + m_Form.titel + "“"; }

bool CBewertungsFenster::Oeffne() {
    PtDate stichtag;
    if (!m_App.GetBewertungsstichtag(stichtag)) {
        AfxMessageBox(std::string("„") + m_Form.titel + "“ kann nicht geöffnet werden: es ist keine Erklärung geöffnet.",
                      MB_OK | MB_ICONWARNING);
        return false;
    }
    if (!m_Ansicht.OnInitialUpdate()) {
        AfxMessageBox(std::string("„") + m_Form.titel + "“ kann nicht geöffnet werden: " + m_Ansicht.GetFormError(),
                      MB_OK | MB_ICONWARNING);
        return false;
    }
    m_Ansicht.SetReadOnly(m_App.IsProjektReadOnly());
    Baue();
    m_pStichtag->setText(
        QStringLiteral("Bewertungsstichtag: %1")
            .arg(stichtag.IsEmpty() ? QStringLiteral("(kein Datum)") : QString::fromStdString(dervint::FormatDatum(stichtag))));
    m_App.AddDocument(&m_Dok);
    FuelleAuswahl();
    // Where the user worked last on a record of this kind (a new plot, then its buildings), if
    // that record still stands there; else at the first.
    int start = 0;
    if (auto it = m_App.m_LetzteBewertung.find(m_Form.art); it != m_App.m_LetzteBewertung.end()) {
        const auto& [stelle, zeile] = it->second;
        if (stelle > 0 && stelle < m_pAuswahl->count() && m_pAuswahl->itemText(stelle).toStdString() == zeile) start = stelle;
    }
    if (m_pAuswahl->count() > 0) Waehle(start);
    ZeigeSatz();
    return true;
}

void CBewertungsFenster::MerkeStelle() {
    if (m_pSatz && m_nPos >= 0) m_App.m_LetzteBewertung[m_Form.art] = {m_nPos, m_Form.art->zeile(*m_pSatz, m_nPos)};
}

void CBewertungsFenster::Baue() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    auto knopf = [this](QHBoxLayout* zeile, const char* text, const char* name, auto fn) {
        auto* b = new QPushButton(QString::fromUtf8(text), this);
        b->setObjectName(QString::fromUtf8(name));
        connect(b, &QPushButton::clicked, this, fn);
        zeile->addWidget(b);
        return b;
    };
    auto* wahl = new QHBoxLayout;
    auto* text = new QLabel(QString::fromUtf8(m_Form.art->name) + QStringLiteral(":"), this);
    m_pAuswahl = new QComboBox(this);
    m_pAuswahl->setObjectName(QStringLiteral("Auswahl"));
    text->setBuddy(m_pAuswahl);
    wahl->addWidget(text);
    wahl->addWidget(m_pAuswahl, 1);
    connect(m_pAuswahl, &QComboBox::activated, this, [this](int i) { Waehle(i); });
    m_pNeu = knopf(wahl, "&Neu", "Neu", [this] { Neu(); });
    m_pLoeschen = knopf(wahl, "&Löschen", "Loeschen", [this] { Loesche(); });
    layout->addLayout(wahl);
    // The sub-choice row of the form and of the pages that have sub-records of their own; it
    // names the kind of the page shown.
    const Unterart* zweite = nullptr;
    const Unterart* verbindbar = nullptr;
    bool unterarten = false;
    for (int i = 0; i <= static_cast<int>(m_Form.seiten.size()); ++i) {
        const Unterart* u = i == 0 ? m_Form.unter : m_Form.seiten[static_cast<size_t>(i - 1)].unter;
        if (!u) continue;
        unterarten = true;
        if (u->neu2 && !zweite) zweite = u;
        if (u->verbinde && !verbindbar) verbindbar = u;
    }
    if (unterarten) {
        m_pUnterZeile = new QWidget(this);
        auto* unter = new QHBoxLayout(m_pUnterZeile);
        unter->setContentsMargins(0, 0, 0, 0);
        m_pUnterText = new QLabel(m_pUnterZeile);
        m_pUnter = new QComboBox(m_pUnterZeile);
        m_pUnter->setObjectName(QStringLiteral("Unterauswahl"));
        m_pUnterText->setBuddy(m_pUnter);
        unter->addWidget(m_pUnterText);
        unter->addWidget(m_pUnter, 1);
        connect(m_pUnter, &QComboBox::activated, this, [this](int i) { WaehleUnter(i); });
        m_pUnterNeu = knopf(unter, "N&eu", "UnterNeu", [this] { NeuUnter(false); });
        if (zweite) m_pUnterNeu2 = knopf(unter, zweite->name2, "UnterNeu2", [this] { NeuUnter(true); });
        m_pUnterLoeschen = knopf(unter, "Lösc&hen", "UnterLoeschen", [this] { LoescheUnter(); });
        layout->addWidget(m_pUnterZeile);
    }
    if (verbindbar) {
        // An existing record linked in as an entry (a business held by the one shown).
        m_pVerknuepfung = new QWidget(this);
        auto* zeile = new QHBoxLayout(m_pVerknuepfung);
        zeile->setContentsMargins(0, 0, 0, 0);
        auto* text = new QLabel(QStringLiteral("&Vorhandenen Datensatz verknüpfen:"), m_pVerknuepfung);
        m_pKandidaten = new QComboBox(m_pVerknuepfung);
        m_pKandidaten->setObjectName(QStringLiteral("Kandidaten"));
        text->setBuddy(m_pKandidaten);
        zeile->addWidget(text);
        zeile->addWidget(m_pKandidaten, 1);
        m_pVerknuepfen = knopf(zeile, "Verknü&pfen", "Verknuepfen", [this] { Verknuepfe(m_pKandidaten->currentIndex()); });
        layout->addWidget(m_pVerknuepfung);
    }
    m_pStichtag = new QLabel(this);
    m_pStichtag->setObjectName(QStringLiteral("Stichtag"));
    layout->addWidget(m_pStichtag);
    m_pSeiten = new QTabBar(this);
    m_pSeiten->setObjectName(QStringLiteral("Seiten"));
    for (const Seite& s : m_Form.seiten) m_pSeiten->addTab(QString::fromUtf8(s.titel));
    connect(m_pSeiten, &QTabBar::currentChanged, this, [this](int i) {
        ZeigeSeite(i + 1);
        ZeigeUnter();
    });
    layout->addWidget(m_pSeiten);
    m_pFlaeche = new QScrollArea(this);
    m_pFormular = new CNFormWidget(m_Ansicht);
    m_pFormular->SetClickHandler([this](int id) {
        m_Ansicht.ClickItem(id);
        m_bGeaendert = true;
    });
    m_pFormular->SetEditHandler([this](int) { m_bGeaendert = true; });
    m_pFlaeche->setWidget(m_pFormular);
    layout->addWidget(m_pFlaeche, 3);
    m_pErgebnis = new QPlainTextEdit(this);
    m_pErgebnis->setObjectName(QStringLiteral("Ergebnis"));
    m_pErgebnis->setReadOnly(true);
    m_pErgebnis->setPlaceholderText(QStringLiteral("„Berechnen“ zeigt hier den ermittelten Wert und seine Schritte."));
    layout->addWidget(m_pErgebnis, 1);
    auto* unten = new QHBoxLayout;
    unten->addStretch(1);
    m_pBerechnen = knopf(unten, "&Berechnen", "Berechnen", [this] { Berechne(); });
    m_pDrucken = knopf(unten, "&Drucken ...", "Drucken", [this] {
        // The printer is chosen first; cancelled, nothing is printed.
        QPrinter drucker;
        QPrintDialog dialog(&drucker, this);
        if (dialog.exec() != QDialog::Accepted) return;
        PrinterInfo p;
        p.m_Art = PrinterInfo::Drucker;
        p.m_pPrinter = &drucker;
        std::string fehler;
        if (!Drucke(p, fehler) && !fehler.empty()) AfxMessageBox("Der Druck ist fehlgeschlagen:\n" + fehler, MB_OK | MB_ICONWARNING);
    });
    m_pOk = knopf(unten, "OK", "OK", [this] { Ok(); });
    m_pAbbrechen = knopf(unten, "Abbrechen", "Abbrechen", [this] { Abbrechen(); });
    // The form's help page: the button, and F1 anywhere in the window.
    const std::string seite = Hilfeschluessel(m_Form) + ".html";
    setProperty("hilfeseite", QString::fromStdString(seite));
    QPushButton* hilfe = knopf(unten, "Hilfe", "Hilfe", [seite] { CNZeigeHilfe(seite); });
    hilfe->setToolTip(QStringLiteral("Erläuterungen zu diesem Formular (F1)"));
    hilfe->setAutoDefault(false);
    m_pOk->setDefault(true);
    layout->addLayout(unten);
    // Escape is no shortcut: a shortcut would take it from an open list (its popup belongs to the
    // window), so the list never saw it. The window takes the Escape that nothing inside took
    // (keyPressEvent).
    auto* vor = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageDown), this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(vor, &QShortcut::activated, this,
            [this] { m_pSeiten->setCurrentIndex(std::min(m_pSeiten->currentIndex() + 1, m_pSeiten->count() - 1)); });
    auto* zurueck = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageUp), this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(zurueck, &QShortcut::activated, this, [this] { m_pSeiten->setCurrentIndex(std::max(m_pSeiten->currentIndex() - 1, 0)); });
    resize(m_pFormular->width() + 60, 640);
}

void CBewertungsFenster::LasseFeldLos() {
    if (QWidget* f = QApplication::focusWidget(); f && m_pFormular && m_pFormular->isAncestorOf(f)) f->clearFocus();
}

void CBewertungsFenster::ZeigeSeite(int seite) {
    LasseFeldLos();
    m_Ansicht.SetPage(seite);
    // The keyboard goes on in the first field of the page.
    for (const auto& item : m_Ansicht.Items()) {
        if (item->GetPage() != seite || !item->m_bEnabled || item->GetKind() == CNItemKind::Static) continue;
        if (QWidget* w = m_pFormular->ItemWidget(item->GetItemID())) {
            w->setFocus();
            m_pFlaeche->ensureWidgetVisible(w);
        }
        break;
    }
}

void CBewertungsFenster::FuelleAuswahl() {
    const QSignalBlocker block(m_pAuswahl);
    m_pAuswahl->clear();
    const int n = m_Form.art->anzahl(m_App);
    for (int i = 0; i < n; ++i) {
        std::string fehler;
        MapBase* s = m_Form.art->hole(m_App, i, fehler);
        m_pAuswahl->addItem(
            QString::fromStdString(s ? m_Form.art->zeile(*s, i) : std::to_string(i + 1) + ". (nicht lesbar: " + fehler + ")"));
        if (s) m_Form.art->gib(m_App, s);
    }
    m_pAuswahl->setCurrentIndex(m_nPos);
}

const Unterart* CBewertungsFenster::AktUnter() const { return UnterDerSeite(m_Form, m_pSeiten ? m_pSeiten->currentIndex() + 1 : 1); }

int& CBewertungsFenster::UnterIndex() {
    auto [it, neu] = m_Unter.try_emplace(AktUnter(), -1);
    return it->second;
}

int CBewertungsFenster::Unterposition() const {
    auto it = m_Unter.find(AktUnter());
    return it == m_Unter.end() ? -1 : it->second;
}

void CBewertungsFenster::FuelleUnter() {
    // Every kind of sub-record keeps a valid entry, so that each page shows its own.
    for (int i = 0; i <= static_cast<int>(m_Form.seiten.size()); ++i) {
        const Unterart* u = i == 0 ? m_Form.unter : m_Form.seiten[static_cast<size_t>(i - 1)].unter;
        if (!u) continue;
        int& pos = m_Unter.try_emplace(u, -1).first->second;
        const int n = m_pSatz ? u->anzahl(*m_pSatz) : 0;
        if (pos >= n) pos = n - 1;
        if (pos < 0 && n > 0) pos = 0;
    }
    if (!m_pUnter) return;
    const Unterart* u = AktUnter();
    m_pUnterZeile->setVisible(u != nullptr);
    const QSignalBlocker block(m_pUnter);
    m_pUnter->clear();
    if (!u) return;
    m_pUnterText->setText(QString::fromUtf8(u->name) + QStringLiteral(":"));
    const int n = m_pSatz ? u->anzahl(*m_pSatz) : 0;
    for (int i = 0; i < n; ++i) m_pUnter->addItem(QString::fromStdString(u->zeile(*m_pSatz, i)));
    m_pUnter->setCurrentIndex(UnterIndex());
}

void CBewertungsFenster::FuelleKandidaten() {
    if (!m_pVerknuepfung) return;
    const Unterart* u = AktUnter();
    m_pVerknuepfung->setVisible(u && u->verbinde);
    const QSignalBlocker block(m_pKandidaten);
    m_pKandidaten->clear();
    m_Kandidaten.clear();
    if (!u || !u->kandidaten || !m_pSatz) return;
    for (const auto& [pos, zeile] : u->kandidaten(m_App, *m_pSatz)) {
        m_Kandidaten.push_back(pos);
        m_pKandidaten->addItem(QString::fromStdString(zeile));
    }
}

void CBewertungsFenster::ZeigeUnter() {
    FuelleUnter();
    FuelleKandidaten();
    const bool lesen = m_Ansicht.IsReadOnly();
    const Unterart* u = AktUnter();
    if (m_pUnter) {
        m_pUnterNeu->setEnabled(!lesen && m_pSatz && u && u->neu);
        const int pos = Unterposition();
        if (m_pUnterNeu2) m_pUnterNeu2->setEnabled(!lesen && m_pSatz && u && u->neu2 && (pos >= 0 || u->neu2Frei));
        const bool bleibt = m_pSatz && u && u->bleibt && pos >= 0 && u->bleibt(*m_pSatz, pos);
        m_pUnterLoeschen->setEnabled(!lesen && m_pSatz && pos >= 0 && !bleibt);
        m_pUnterLoeschen->setText(u && u->verknuepft ? QStringLiteral("Lösen") : QStringLiteral("Lösc&hen"));
    }
    if (m_pVerknuepfen) m_pVerknuepfen->setEnabled(!lesen && m_pSatz && !m_Kandidaten.empty());
}

void CBewertungsFenster::ZeigeSatz() {
    FuelleUnter();
    m_Ansicht.Zeige(m_pSatz, m_Unter);
    m_Form.art->zeige(m_App, m_pSatz);
    m_Dok.m_pSatz = m_pSatz;
    m_Ansicht.UpdateData(FALSE);
    const bool lesen = m_Ansicht.IsReadOnly();
    m_pNeu->setEnabled(!lesen);
    m_pLoeschen->setEnabled(!lesen && m_pSatz);
    ZeigeUnter();
    m_pErgebnis->setPlainText(QString());
    m_bUnlesbar = false;
    m_pOk->setEnabled(true);
}

void CBewertungsFenster::Merke(MapBase* satz) {
    if (satz && std::find(m_Beruehrt.begin(), m_Beruehrt.end(), satz) == m_Beruehrt.end()) m_Beruehrt.push_back(satz);
}

bool CBewertungsFenster::Uebernimm() {
    LasseFeldLos();
    if (!m_pSatz) return true;
    if (!m_Ansicht.UpdateData(TRUE)) return false;  // said why; the field keeps what was typed
    Merke(m_pSatz);
    // The rows of the choices name what was typed (street, building, flat).
    if (m_nPos >= 0) m_pAuswahl->setItemText(m_nPos, QString::fromStdString(m_Form.art->zeile(*m_pSatz, m_nPos)));
    if (const int u = Unterposition(); m_pUnter && AktUnter() && u >= 0 && u < m_pUnter->count())
        m_pUnter->setItemText(u, QString::fromStdString(AktUnter()->zeile(*m_pSatz, u)));
    return true;
}

bool CBewertungsFenster::Waehle(int position) {
    if (position == m_nPos && m_pSatz) return true;
    if (!Uebernimm()) {
        const QSignalBlocker block(m_pAuswahl);
        m_pAuswahl->setCurrentIndex(m_nPos);
        return false;
    }
    std::string fehler;
    MapBase* s = m_Form.art->hole(m_App, position, fehler);
    if (!s) {
        AfxMessageBox(std::string("Der Datensatz kann nicht angezeigt werden: ") + fehler, MB_OK | MB_ICONWARNING);
        const QSignalBlocker block(m_pAuswahl);
        m_pAuswahl->setCurrentIndex(m_nPos);
        return false;
    }
    if (std::find(m_Gehalten.begin(), m_Gehalten.end(), s) == m_Gehalten.end())
        m_Gehalten.push_back(s);
    else
        m_Form.art->gib(m_App, s);  // held already: one hold is enough
    m_pSatz = s;
    m_nPos = position;
    m_Unter.clear();
    {
        const QSignalBlocker block(m_pAuswahl);
        m_pAuswahl->setCurrentIndex(position);
    }
    MerkeStelle();
    ZeigeSatz();
    return true;
}

bool CBewertungsFenster::WaehleUnter(int position) {
    if (!Uebernimm()) {
        const QSignalBlocker block(m_pUnter);
        m_pUnter->setCurrentIndex(Unterposition());
        return false;
    }
    UnterIndex() = position;
    ZeigeSatz();
    return true;
}

bool CBewertungsFenster::SpeichereAlles() {
    for (MapBase* s : m_Beruehrt) {
        const int rc = m_Form.art->speichere(m_App, *s);
        if (rc != ERBSNKApp::kHookErledigt) {
            AfxMessageBox(Subjekt() + " konnte nicht gespeichert werden: " + HookFehler(m_App, rc), MB_OK | MB_ICONWARNING);
            return false;
        }
    }
    std::string fehler;
    if (!CBewertungsDokument::Speichere(m_App, fehler)) {
        AfxMessageBox(Subjekt() + " konnte nicht gespeichert werden: " + fehler +
                          "\n\nIhre Eingaben bleiben erhalten; bitte speichern Sie später noch einmal.",
                      MB_OK | MB_ICONWARNING);
        return false;
    }
    m_Beruehrt.clear();
    m_bGeaendert = false;
    return true;
}

bool CBewertungsFenster::Berechne() {
    if (!m_pSatz) return false;
    if (!Uebernimm()) return false;
    PtDate stichtag;
    m_App.GetBewertungsstichtag(stichtag);
    m_Form.art->berechne(*m_pSatz, stichtag);
    m_Ansicht.UpdateData(FALSE);
    bewertungsform::Ergebnis ergebnis = m_Form.art->ergebnis(*m_pSatz);
    if (!ergebnis.lesefehler && m_Form.art->klasse) bewertungsform::WahlenPruefen(m_Form.art->klasse, *m_pSatz, ergebnis);
    m_pErgebnis->setPlainText(QString::fromStdString(ergebnis.Text()));
    // A value resting on a record that could not be read is no value: nothing of it is stored.
    m_bUnlesbar = ergebnis.lesefehler;
    m_pOk->setEnabled(!m_bUnlesbar);
    return true;
}

namespace {

// An amount of `satz`, or of a record below it (a building's flats and rents are computed into
// the building as the plot is computed), that lies beyond the amount range: its class and member
// and the value. False when there is none.
bool BetragAusserhalb(MapBase& satz, std::string& klasse, const char*& member, double& wert, int tiefe = 0) {
    const char* name = satz.GetMapClassNameText();
    const kordavel::LayoutEntry* l = name ? kordavel::FindLayout(name) : nullptr;
    if (!l || tiefe > 8) return false;
    for (const kordavel::MemberDef& m : l->layout().members) {
        if (m.kind != kordavel::MemberKind::kBETRAG || !m.scalar) continue;
        const double v = *static_cast<double*>(m.scalar(satz));
        if (std::isfinite(v) && IstBetragImBereich(v)) continue;
        klasse = name;
        member = m.name;
        wert = v;
        return true;
    }
    for (const kordavel::MemberDef& m : l->layout().members) {
        MapSet* set = m.ownedSet ? m.ownedSet(satz) : nullptr;
        if (!set) continue;
        for (int i = 0; i < set->GetNum(); ++i) {
            MapBase* unter = nullptr;
            bool geoeffnet = false;
            if (set->baseGetToRead(unter, i, geoeffnet) != 0 || !unter) continue;  // what cannot be read holds nothing new
            const bool gefunden = BetragAusserhalb(*unter, klasse, member, wert, tiefe + 1);
            set->baseUngetRead(unter, geoeffnet);
            if (gefunden) return true;
        }
    }
    return false;
}

}  // namespace

// The computed amounts of every record the window changed and of the records below it, before
// any is stored: one beyond the amount range would make every computation of the declaration
// refuse it afterwards.
bool CBewertungsFenster::WerteImBereich() {
    PtDate stichtag;
    m_App.GetBewertungsstichtag(stichtag);
    for (MapBase* s : m_Beruehrt) {
        m_Form.art->berechne(*s, stichtag);
        std::string klasse;
        const char* member = nullptr;
        double v = 0;
        if (!BetragAusserhalb(*s, klasse, member, v)) continue;
        const std::string wert = std::isfinite(v) ? dervint::FormatZahl(v, 2) + " EUR" : "keine Zahl";
        std::string feld = Feldname(m_Form, klasse.c_str(), member);
        if (feld.rfind("m_", 0) == 0) feld = "berechneter Wert";  // a working figure no form shows
        AfxMessageBox("Der berechnete Wert „" + feld + "“ (" + wert + ") liegt außerhalb des Betragsbereichs von ±" +
                          dervint::FormatZahl(kBetragMax, 2) + " EUR. Bitte prüfen Sie die Eingaben (Flächen, Anteile und Beträge).\n\n" +
                          Subjekt() + " wurde nicht gespeichert; Ihre Eingaben bleiben erhalten.",
                      MB_OK | MB_ICONWARNING);
        return false;
    }
    return true;
}

bool CBewertungsFenster::Drucke(const PrinterInfo& ziel, std::string& fehler) {
    fehler.clear();
    if (!m_pSatz) {
        fehler = "Es ist kein Datensatz gewählt.";
        return false;
    }
    if (!Berechne()) return false;  // said why
    return m_Form.art->druckliste ? DruckeListe(ziel, fehler) : DruckeSeiten(ziel, fehler);
}

bool CBewertungsFenster::DruckeSeiten(const PrinterInfo& ziel, std::string& fehler) {
    // Every page with the values it shows, then the figures of the computation.
    const std::string titel = m_Form.titel;
    const std::string eintrag = m_pAuswahl->currentText().toStdString();
    const std::string ergebnis = Ergebnistext();
    const int seiten = static_cast<int>(m_Form.seiten.size()) + (ergebnis.empty() ? 0 : 1);
    const int gezeigt = m_Ansicht.GetPage();
    const int rc = SteuerDruckeAufZiel(
        ziel, QString::fromStdString(titel), QStringLiteral("Druckvorschau ") + QString::fromStdString(titel),
        [&](QPagedPaintDevice& device) {
            QPainter p;
            if (!p.begin(&device)) {
                fehler = "Das Ausgabegerät kann nicht beschrieben werden.";
                return false;
            }
            for (int i = 1; i <= static_cast<int>(m_Form.seiten.size()); ++i) {
                if (i > 1) device.newPage();
                m_Ansicht.SetPage(i);
                SteuerZeichneFormularseite(p, device, m_Ansicht,
                                           titel + " – " + eintrag + " – " + m_Form.seiten[static_cast<size_t>(i - 1)].titel, i, seiten);
            }
            if (!ergebnis.empty()) {
                device.newPage();
                SteuerZeichneTextseite(p, device, titel + " – " + eintrag + " – Berechnung", ergebnis, seiten, seiten);
            }
            p.end();
            return true;
        },
        &fehler);
    m_Ansicht.SetPage(gezeigt);
    if (rc < 0 && fehler.empty()) return false;  // the print was cancelled before it began
    return rc == 1;
}

bool CBewertungsFenster::DruckeListe(const PrinterInfo& ziel, std::string& fehler) {
    // The module's list of that caption, with the record shown as its entry.
    for (int id = 1; id <= 150; ++id) {
        CTSBSProtokollInfo info;
        info.m_nListId = id;
        info.m_nEintrag = m_nPos;
        m_App.GetCTSBSProtokollInfo(id, info);  // its answer says whether more entries follow
        if (info.m_Ueberschrift != m_Form.art->druckliste) continue;
        info.m_ListTitel = info.m_Ueberschrift;
        PrinterInfo p = ziel;
        if (m_App.PrintWindow(false, info, p) && info.m_Meldung.empty()) return true;
        fehler = info.m_Meldung.empty() ? "Die Liste konnte nicht gedruckt werden." : info.m_Meldung;
        return false;
    }
    fehler = std::string("Das Modul hat keine Liste „") + m_Form.art->druckliste + "“.";
    return false;
}

std::string CBewertungsFenster::Ergebnistext() const { return m_pErgebnis ? m_pErgebnis->toPlainText().toStdString() : std::string(); }

bool CBewertungsFenster::Ok() {
    if (!Speichere()) return false;
    Schliesse();
    return true;
}

bool CBewertungsFenster::Speichere() {
    if (m_Ansicht.IsReadOnly()) {
        AfxMessageBox(kNurLesen, MB_OK | MB_ICONINFORMATION);
        return false;
    }
    if (m_bUnlesbar) {
        AfxMessageBox(
            Subjekt() + " kann nicht gespeichert werden: Ein Datensatz, auf dem die Berechnung beruht, konnte nicht gelesen werden.",
            MB_OK | MB_ICONWARNING);
        return false;
    }
    if (!Uebernimm() || !WerteImBereich() || !SpeichereAlles()) return false;
    BehalteNeue();
    UiService::Get().Statusmeldung("Gespeichert.");
    return true;
}

bool CBewertungsFenster::DarfSchliessen() {
    if (!Ungespeichert()) return true;
    const int antwort = AfxMessageBox(std::string("In „") + m_Form.titel +
                                          "“ sind Eingaben noch nicht gespeichert. Sollen sie gespeichert werden?\n\n"
                                          "Ja speichert sie, Nein verwirft sie, Abbrechen lässt das Formular mit ihnen offen.",
                                      MB_YESNOCANCEL | MB_ICONQUESTION | MB_NEIN_VERWIRFT);
    if (antwort == IDYES) return Speichere();  // refused: the user was told why, the window stays
    if (antwort != IDNO) return false;
    LasseFeldLos();
    VerwirfAlles();
    VerwirfNeue();
    return true;
}

void CBewertungsFenster::SchliesseMitFrage() {
    if (m_bZu || !DarfSchliessen()) return;
    Abbrechen();  // what is left in memory after the answer is read back
}

void CBewertungsFenster::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        SchliesseMitFrage();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CBewertungsFenster::VerwirfAlles() {
    for (MapBase* s : m_Beruehrt) m_Form.art->verwirf(*s);
    m_Beruehrt.clear();
    m_bGeaendert = false;
}

void CBewertungsFenster::Abbrechen() {
    LasseFeldLos();
    VerwirfAlles();
    VerwirfNeue();
    Schliesse();
}

void CBewertungsFenster::Verlasse() {
    LasseFeldLos();
    VerwirfAlles();
    BehalteNeue();  // they stay: the window goes because another deleted its record
    Schliesse();
}

bool CBewertungsFenster::DarfVorherSpeichern(const char* knopf) {
    if (!m_bGeaendert || m_Ansicht.IsReadOnly()) return true;
    std::string name;
    for (const char* c = knopf; *c; ++c)
        if (*c != '&') name += *c;
    const std::string frage = "„" + name + "“ speichert „" + m_Form.titel +
                              "“ sofort, mit Ihren Eingaben; „Abbrechen“ im Formular nimmt sie danach nicht mehr zurück.\n\n"
                              "OK speichert sie und führt „" +
                              name + "“ aus, Abbrechen lässt alles, wie es ist.";
    return AfxMessageBox(frage, MB_OKCANCEL | MB_ICONQUESTION | MB_JA_ENDGUELTIG) == IDOK;
}

void CBewertungsFenster::BehalteNeue() {
    m_NeueSaetze.clear();
    m_NeueEintraege.clear();
}

void CBewertungsFenster::VerschiebeNeue(MapBase* satz, const Unterart* u, int ab, int um) {
    for (auto it = m_NeueEintraege.begin(); it != m_NeueEintraege.end();) {
        if (it->satz != satz || it->art != u || it->zeile < ab) {
            ++it;
        } else if (um < 0 && it->zeile < ab - um) {
            it = m_NeueEintraege.erase(it);  // deleted with the rows
        } else {
            it->zeile += um;
            ++it;
        }
    }
}

void CBewertungsFenster::VerwirfNeue() {
    if (m_NeueSaetze.empty() && m_NeueEintraege.empty()) return;
    std::string fehler;
    // The entries first, each at the row it stands on now; those of a record made here go with
    // their record.
    std::vector<MapBase*> geaendert;
    while (!m_NeueEintraege.empty()) {
        const NeuerEintrag e = m_NeueEintraege.back();
        m_NeueEintraege.pop_back();
        if (std::find(m_NeueSaetze.begin(), m_NeueSaetze.end(), e.satz) != m_NeueSaetze.end()) continue;
        const int vorher = e.art->anzahl(*e.satz);
        if (e.zeile < 0 || e.zeile >= vorher) continue;
        const int rc = e.art->loesche(m_App, *e.satz, e.zeile, nullptr);
        if (rc != ERBSNKApp::kHookErledigt) {
            fehler = HookFehler(m_App, rc);
            continue;
        }
        VerschiebeNeue(e.satz, e.art, e.zeile, e.art->anzahl(*e.satz) - vorher);
        if (std::find(geaendert.begin(), geaendert.end(), e.satz) == geaendert.end()) geaendert.push_back(e.satz);
    }
    for (MapBase* s : geaendert)
        if (const int rc = m_Form.art->speichere(m_App, *s); rc != ERBSNKApp::kHookErledigt) fehler = HookFehler(m_App, rc);
    // Then the records, by their positions found while the window still holds them, the last
    // first.
    std::vector<int> positionen;
    std::vector<MapBase*> saetze;  // the records at those positions
    for (int i = 0, n = m_NeueSaetze.empty() ? 0 : m_Form.art->anzahl(m_App); i < n; ++i) {
        std::string f;
        MapBase* s = m_Form.art->hole(m_App, i, f);
        if (!s) continue;
        m_Form.art->gib(m_App, s);  // the window's own hold keeps it open
        if (std::find(m_NeueSaetze.begin(), m_NeueSaetze.end(), s) != m_NeueSaetze.end()) {
            positionen.push_back(i);
            saetze.push_back(s);
        }
    }
    if (!positionen.empty()) {
        for (CBewertungsFenster* f : OffeneFenster(m_App))
            for (MapBase* s : m_NeueSaetze)
                if (f != this && f->Satz() == s) f->Verlasse();
        m_Form.art->zeige(m_App, nullptr);
        m_Ansicht.Zeige(nullptr, {});
        GibAlles();
        m_nPos = -1;
        // The last made first, so that the answers of the main return its making set go back to
        // what they were before the first.
        for (std::size_t k = positionen.size(); k-- > 0;) {
            if (const int rc = m_Form.art->loesche(m_App, positionen[k], CBewertungsDokument::Klasse()); rc != ERBSNKApp::kHookErledigt)
                fehler = HookFehler(m_App, rc);
            else
                m_App.OnNeuVerworfen(saetze[k]);
        }
    }
    m_NeueSaetze.clear();
    std::string gespeichert;
    if (!CBewertungsDokument::Speichere(m_App, gespeichert) && fehler.empty()) fehler = gespeichert;
    if (!fehler.empty())
        AfxMessageBox("Was in „" + std::string(m_Form.titel) + "“ neu angelegt wurde, konnte nicht ganz entfernt werden: " + fehler,
                      MB_OK | MB_ICONWARNING);
    BaumFolgt();
}

void CBewertungsFenster::GibAlles() {
    for (MapBase* s : m_Gehalten) m_Form.art->gib(m_App, s);
    m_Gehalten.clear();
    m_pSatz = nullptr;
}

void CBewertungsFenster::Loslassen() {
    // The records go back to their sets while the module and its declaration are there: the
    // window itself may go later (deferred).
    if (m_bLosgelassen) return;
    m_bLosgelassen = true;
    MerkeStelle();  // with the row as it reads now, after what was typed and stored
    m_App.RemoveDocument(&m_Dok);
    m_Form.art->zeige(m_App, nullptr);
    m_Ansicht.Zeige(nullptr, {});
    GibAlles();
}

void CBewertungsFenster::Schliesse() {
    if (m_bZu) return;
    m_bZu = true;
    Loslassen();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

void CBewertungsFenster::closeEvent(QCloseEvent* event) {
    // Closed by the window's own frame: with input not stored the user decides first; what was
    // changed and not stored then is read back.
    if (!m_bZu) {
        if (!DarfSchliessen()) {
            event->ignore();
            return;
        }
        LasseFeldLos();
        VerwirfAlles();
        VerwirfNeue();
        m_bZu = true;
    }
    Loslassen();
    event->accept();
}

bool CBewertungsFenster::Neu() {
    if (m_Ansicht.IsReadOnly()) return false;
    if (!Uebernimm() || !DarfVorherSpeichern("&Neu") || (!m_Beruehrt.empty() && !SpeichereAlles())) return false;
    MapBase* neu = nullptr;
    const int rc = m_Form.art->neu(m_App, neu);
    if (rc == ERBSNKApp::kHookAbgebrochen) return false;
    if (!neu) {
        AfxMessageBox(std::string("Es konnte kein neuer Datensatz angelegt werden: ") + HookFehler(m_App, rc), MB_OK | MB_ICONWARNING);
        return false;
    }
    std::string fehler;
    if (!CBewertungsDokument::Speichere(m_App, fehler)) {
        AfxMessageBox("Der neue Datensatz konnte nicht gespeichert werden: " + fehler, MB_OK | MB_ICONWARNING);
        return false;
    }
    if (rc == ERBSNKApp::kHookOhneGegenstand) AfxMessageBox("Hinweis: " + HookFehler(m_App, rc), MB_OK | MB_ICONINFORMATION);
    BaumFolgt();
    FuelleAuswahl();
    const int letzte = m_Form.art->anzahl(m_App) - 1;
    m_pSatz = nullptr;
    const bool gewaehlt = Waehle(letzte);
    // Until the user stores, "Abbrechen" takes the new record out again.
    if (gewaehlt && m_pSatz) m_NeueSaetze.push_back(m_pSatz);
    return gewaehlt;
}

bool CBewertungsFenster::Loesche() {
    if (m_Ansicht.IsReadOnly() || !m_pSatz) return false;
    const std::string frage = std::string("Soll ") + m_Form.art->artikel + " „" + m_pAuswahl->currentText().toStdString() +
                              "“ mit seinem Vermögensgegenstand gelöscht werden?";
    if (AfxMessageBox(frage, MB_YESNO | MB_ICONQUESTION | MB_JA_ENDGUELTIG) != IDYES) return false;
    if (!Uebernimm() || (!m_Beruehrt.empty() && !SpeichereAlles())) return false;
    // The record goes: this window lets go of it first, so that the hook closes only the other
    // forms that show it.
    const int pos = m_nPos;
    std::erase(m_NeueSaetze, m_pSatz);
    std::erase_if(m_NeueEintraege, [this](const NeuerEintrag& e) { return e.satz == m_pSatz; });
    for (CBewertungsFenster* f : OffeneFenster(m_App))
        if (f != this && f->Satz() == m_pSatz) f->Verlasse();
    m_Form.art->zeige(m_App, nullptr);
    m_Ansicht.Zeige(nullptr, {});
    GibAlles();
    m_nPos = -1;
    const int rc = m_Form.art->loesche(m_App, pos, CBewertungsDokument::Klasse());
    std::string fehler;
    const bool gespeichert = rc == ERBSNKApp::kHookErledigt && CBewertungsDokument::Speichere(m_App, fehler);
    if (rc != ERBSNKApp::kHookErledigt) fehler = HookFehler(m_App, rc);
    if (!gespeichert) AfxMessageBox("Der Datensatz konnte nicht gelöscht werden: " + fehler, MB_OK | MB_ICONWARNING);
    BaumFolgt();
    FuelleAuswahl();
    const int n = m_Form.art->anzahl(m_App);
    if (n > 0) return Waehle(std::min(pos, n - 1)) && gespeichert;
    ZeigeSatz();
    return gespeichert;
}

bool CBewertungsFenster::NeuUnter(bool zweite) {
    const Unterart* u = AktUnter();
    if (m_Ansicht.IsReadOnly() || !m_pSatz || !u) return false;
    auto neu = zweite ? u->neu2 : u->neu;
    if (!neu || !Uebernimm() || !DarfVorherSpeichern(zweite ? u->name2 : "N&eu")) return false;
    // Like a new record, a new entry is saved at once, with what was typed before; until the
    // user stores, "Abbrechen" takes it out again.
    const int vorher = u->anzahl(*m_pSatz);
    const int saetze = m_Form.art->anzahl(m_App);
    const int zeile = neu(m_App, *m_pSatz, Unterposition());
    if (zeile < 0) {
        AfxMessageBox("Es konnte kein neuer Eintrag angelegt werden.", MB_OK | MB_ICONWARNING);
        return false;
    }
    VerschiebeNeue(m_pSatz, u, zeile, u->anzahl(*m_pSatz) - vorher);
    m_NeueEintraege.push_back({m_pSatz, u, zeile});
    // An entry that is a record of the kind itself (a business held by the one shown) was made
    // with it: "Abbrechen" takes that record out as well, not only its link. The window holds it
    // until then.
    for (int i = saetze, n = m_Form.art->anzahl(m_App); i < n; ++i) {
        std::string fehler;
        if (MapBase* s = m_Form.art->hole(m_App, i, fehler)) {
            m_Gehalten.push_back(s);
            m_NeueSaetze.push_back(s);
        }
    }
    Merke(m_pSatz);
    if (!SpeichereAlles()) return false;
    UnterIndex() = zeile;
    FuelleAuswahl();  // an entry may be a record of the kind itself (a business held by another)
    ZeigeSatz();
    return true;
}

bool CBewertungsFenster::LoescheUnter() {
    const Unterart* u = AktUnter();
    if (m_Ansicht.IsReadOnly() || !m_pSatz || !u || Unterposition() < 0) return false;
    const std::string frage = std::string("Soll „") + m_pUnter->currentText().toStdString() +
                              (u->verknuepft ? "“ gelöst werden? Der verknüpfte Datensatz bleibt erhalten." : "“ gelöscht werden?");
    if (AfxMessageBox(frage, MB_YESNO | MB_ICONQUESTION | MB_JA_ENDGUELTIG) != IDYES) return false;
    if (!Uebernimm()) return false;
    const int vorher = u->anzahl(*m_pSatz);
    const int zeile = Unterposition();
    const int rc = u->loesche(m_App, *m_pSatz, zeile, nullptr);
    if (rc == ERBSNKApp::kHookErledigt) VerschiebeNeue(m_pSatz, u, zeile, u->anzahl(*m_pSatz) - vorher);
    Merke(m_pSatz);
    if (rc != ERBSNKApp::kHookErledigt || !SpeichereAlles()) {
        if (rc != ERBSNKApp::kHookErledigt)
            AfxMessageBox("Der Eintrag konnte nicht gelöscht werden: " + HookFehler(m_App, rc), MB_OK | MB_ICONWARNING);
        return false;
    }
    FuelleAuswahl();  // a record that was linked stands in the choice again
    ZeigeSatz();
    return true;
}

bool CBewertungsFenster::Verknuepfe(int zeile) {
    const Unterart* u = AktUnter();
    if (m_Ansicht.IsReadOnly() || !m_pSatz || !u || !u->verbinde || zeile < 0 || zeile >= static_cast<int>(m_Kandidaten.size()))
        return false;
    if (!Uebernimm() || !DarfVorherSpeichern("Verknü&pfen")) return false;
    // Like a new entry, the link is saved at once, with what was typed before; until the user
    // stores, "Abbrechen" takes it out again.
    const int vorher = u->anzahl(*m_pSatz);
    const int eintrag = u->verbinde(m_App, *m_pSatz, m_Kandidaten[static_cast<size_t>(zeile)]);
    if (eintrag < 0) {
        AfxMessageBox("Die Verknüpfung wurde nicht hergestellt: " + HookFehler(m_App, ERBSNKApp::kHookNichts), MB_OK | MB_ICONWARNING);
        return false;
    }
    VerschiebeNeue(m_pSatz, u, eintrag, u->anzahl(*m_pSatz) - vorher);
    m_NeueEintraege.push_back({m_pSatz, u, eintrag});
    Merke(m_pSatz);
    if (!SpeichereAlles()) return false;
    UnterIndex() = eintrag;
    FuelleAuswahl();
    ZeigeSatz();
    return true;
}

int BewertungsformOeffnen(ERBSNKApp& app, unsigned befehl) {
    const Form* form = Finde(befehl, app);
    if (!form) return kBefehlNichtHier;
    if (!app.GetHost() || !qobject_cast<QApplication*>(QCoreApplication::instance())) {
        AfxMessageBox(kNochNichtVerfuegbar, MB_OK | MB_ICONINFORMATION);
        return kBefehlNichtVerfuegbar;
    }
    // An open form of the command is brought to the front: the one opened for this module's
    // declaration now, never one of the other module or of another project.
    const SteuerFensterEigner eigner = SteuerEigner(app, app.GetBewertungsErklaerung());
    for (CBewertungsFenster* fenster : OffeneFenster(app)) {
        if (&fenster->Form() != form || !(fenster->Eigner() == eigner)) continue;
        fenster->activateWindow();
        if (auto* sub = qobject_cast<QMdiSubWindow*>(fenster->parentWidget()); sub && sub->mdiArea())
            sub->mdiArea()->setActiveSubWindow(sub);
        return kBefehlAusgefuehrt;
    }
    auto* fenster = new CBewertungsFenster(app, *form);
    if (!fenster->Oeffne()) {
        delete fenster;
        return kBefehlFehlgeschlagen;
    }
    if (!app.GetHost()->ShowMdiChild(fenster, form->titel)) {
        delete fenster;
        return kBefehlFehlgeschlagen;
    }
    return kBefehlAusgefuehrt;
}
