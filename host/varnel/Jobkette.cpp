// The host's job-chain window (see Jobkette.h).
#include "Jobkette.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ambrel_qt/Hilfe.h"
#include "xelortool/Feinsteuerung.h"

namespace {
// Both lists keep in this role the row's index into m_JobListe or m_MandantenListe. Starte() reads
// the record back through it, so the captions can change freely.
constexpr int kRolleJobIndex = Qt::UserRole;
QString QJ(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

// The comparison is exact. A job whose id is not named here still appears in the window, but
// greyed and without a way to tick it, so a new job that can run in the chain has to be added here
// too.
bool JobketteKannAusfuehren(const std::string& jobId) {
    return jobId == "berechnung" || jobId == "formulardruck" || jobId == "anlageblaetterauswahl";
}

// The jobs and clients are copied into members because Starte() looks them up by index after the
// caller's vectors may be gone. `seite` may be null; otherwise it is released here and belongs to
// Qt once the form layout has taken it in.
JobketteDialog::JobketteDialog(const std::vector<JK_Job>& jobs, const std::vector<JobketteMandant>& mandanten, const std::string& ordner,
                               std::unique_ptr<VorgangFeinsteuerung_Jobkette> seite, Laeufer laeufer, QWidget* parent,
                               const std::string& hinweis)
    : QDialog(parent), m_JobListe(jobs), m_MandantenListe(mandanten), m_pSeite(seite.release()), m_Laeufer(std::move(laeufer)) {
    setObjectName("Jobkette");
    setWindowTitle("Jobkette");
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    m_pJobs = new QListWidget;
    m_pJobs->setObjectName("Jobs");
    for (size_t i = 0; i < jobs.size(); ++i) {
        const bool kann = JobketteKannAusfuehren(jobs[i].m_Id);
        auto* item = new QListWidgetItem(QJ(jobs[i].m_Caption) + (kann ? QString() : " (nur einzeln aus dem Menü)"), m_pJobs);
        item->setData(kRolleJobIndex, static_cast<int>(i));
        // Without flags the user cannot tick the row, which is what keeps such jobs out of the
        // choice: Starte() looks at the check state only and does not ask JobketteKannAusfuehren()
        // again.
        item->setFlags(kann ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable : Qt::NoItemFlags);
        // The state is set for greyed rows too. Only "berechnung" starts ticked, and it is one of
        // the jobs that can run, so no greyed row is ever ticked.
        item->setCheckState(jobs[i].m_Id == "berechnung" ? Qt::Checked : Qt::Unchecked);
    }
    form->addRow("&Jobs:", m_pJobs);
    m_pMandanten = new QListWidget;
    m_pMandanten->setObjectName("Mandanten");
    for (size_t i = 0; i < mandanten.size(); ++i) {
        const JobketteMandant& m = mandanten[i];
        auto* item =
            new QListWidgetItem(QString::number(m.m_nNummer) + " - " + QJ(m.m_Name) + (m.m_bAktuell ? " (aktuell)" : ""), m_pMandanten);
        item->setData(kRolleJobIndex, static_cast<int>(i));
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(m.m_bAktuell ? Qt::Checked : Qt::Unchecked);
    }
    form->addRow("&Mandanten:", m_pMandanten);
    m_pOrdner = new QLineEdit(QJ(ordner));
    m_pOrdner->setObjectName("Ausgabeordner");
    // Ordnerzeile() puts m_pOrdner into its row, so the field has to exist before this call.
    form->addRow("&Ausgabeordner:", Ordnerzeile());
    if (m_pSeite) form->addRow(m_pSeite);
    m_pFehler = new QLabel;
    m_pFehler->setObjectName("Fehler");
    m_pFehler->setWordWrap(true);
    m_pFehler->hide();
    layout->addWidget(m_pFehler);
    m_pErgebnis = new QTreeWidget;
    m_pErgebnis->setObjectName("Ergebnis");
    m_pErgebnis->setHeaderLabels({"Mandant", "Job", "Ergebnis"});
    m_pErgebnis->setRootIsDecorated(false);
    m_pErgebnis->hide();
    layout->addWidget(m_pErgebnis);
    // Without a hint m_pHinweis stays null, which Starte() checks before hiding it.
    if (!hinweis.empty()) {
        m_pHinweis = new QLabel(QJ(hinweis));
        m_pHinweis->setObjectName("Hinweis");
        m_pHinweis->setWordWrap(true);
        layout->addWidget(m_pHinweis);
    }
    auto* knoepfe = new QDialogButtonBox;
    m_pStarten = knoepfe->addButton("&Starten", QDialogButtonBox::AcceptRole);
    m_pAbbrechen = knoepfe->addButton("Abbrechen", QDialogButtonBox::RejectRole);
    // Its page, for the button and for F1.
    setProperty("hilfeseite", QStringLiteral("JOBKETTE.html"));
    QPushButton* hilfe = knoepfe->addButton("&Hilfe", QDialogButtonBox::HelpRole);
    hilfe->setObjectName("Hilfe");
    hilfe->setAutoDefault(false);
    connect(hilfe, &QPushButton::clicked, this, [] { CNZeigeHilfe("JOBKETTE.html"); });
    m_pStarten->setDefault(true);
    // The button is connected by its own click and not by the box's accepted signal: the window
    // must stay open to show the results. Nothing here calls accept(), so exec() ends as rejected
    // even after a finished run, and a caller has to look at Ergebnisse() instead.
    connect(m_pStarten, &QPushButton::clicked, this, [this] { Starte(); });
    connect(m_pAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(knoepfe);
    m_pJobs->setFocus();
    resize(640, 560);
}

JobketteDialog::~JobketteDialog() = default;

// Builds the folder field with its choice button. The returned widget has no parent yet; the form
// layout that takes it in becomes responsible for it.
QWidget* JobketteDialog::Ordnerzeile() {
    auto* zeile = new QWidget;
    auto* h = new QHBoxLayout(zeile);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(m_pOrdner);
    auto* waehlen = new QPushButton("&Wählen...");
    waehlen->setAutoDefault(false);  // Enter in the window starts the chain, never the folder choice
    connect(waehlen, &QPushButton::clicked, this, [this] {
        const QString d = QFileDialog::getExistingDirectory(this, "Ausgabeordner der Jobkette", m_pOrdner->text());
        // An empty answer means the choice was cancelled; the folder already entered then stays.
        if (!d.isEmpty()) m_pOrdner->setText(d);
    });
    h->addWidget(waehlen);
    return zeile;
}

// Collects the ticked rows, checks them, runs the chain and turns the window into a result list.
// When the check fails nothing has run and the user can correct the input and start again.
void JobketteDialog::Starte() {
    JobketteAuswahl auswahl;
    for (int i = 0; i < m_pJobs->count(); ++i)
        if (m_pJobs->item(i)->checkState() == Qt::Checked)
            auswahl.m_Jobs.push_back(m_JobListe[static_cast<size_t>(m_pJobs->item(i)->data(kRolleJobIndex).toInt())].m_Id);
    for (int i = 0; i < m_pMandanten->count(); ++i)
        if (m_pMandanten->item(i)->checkState() == Qt::Checked)
            auswahl.m_Mandanten.push_back(m_MandantenListe[static_cast<size_t>(m_pMandanten->item(i)->data(kRolleJobIndex).toInt())]);
    // Trimmed before the check, so a folder of blanks counts as empty.
    auswahl.m_Ordner = m_pOrdner->text().trimmed().toStdString();
    QString fehler;
    if (auswahl.m_Jobs.empty())
        fehler = "Bitte wählen Sie mindestens einen Job.";
    else if (auswahl.m_Mandanten.empty())
        fehler = "Bitte wählen Sie mindestens einen Mandanten.";
    else if (auswahl.m_Ordner.empty())
        fehler = "Bitte geben Sie einen Ausgabeordner an.";
    // Set on each start, so a message from an earlier attempt disappears once the input is
    // complete. Only the first fault is named: with neither job nor client ticked, the user reads
    // about the job.
    m_pFehler->setText(fehler);
    m_pFehler->setVisible(!fehler.isEmpty());
    if (!fehler.isEmpty()) return;
    // Runs in the window's own thread and returns only when the whole chain is over. The runner
    // must be set, since calling an empty std::function throws, and it has to accept a null page.
    m_Ergebnisse = m_Laeufer(auswahl, m_pSeite);
    m_pErgebnis->clear();
    for (const JobketteErgebnis& e : m_Ergebnisse)
        new QTreeWidgetItem(m_pErgebnis, {QString::number(e.m_nMandant) + " - " + QJ(e.m_MandantName), QJ(e.m_Job),
                                          (e.m_bErledigt ? "erledigt: " : "nicht erledigt: ") + QJ(e.m_Text)});
    m_pErgebnis->header()->resizeSections(QHeaderView::ResizeToContents);
    m_pErgebnis->show();
    // A run is over: the window only shows what it did (what a start would do is past).
    if (m_pHinweis) m_pHinweis->hide();
    // One window makes one run. The default moves to the closing button because a disabled
    // "Starten" would leave Enter without effect.
    m_pStarten->setEnabled(false);
    m_pAbbrechen->setText("Schließen");
    m_pAbbrechen->setDefault(true);
    m_pErgebnis->setFocus();
}
