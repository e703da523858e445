// The list view of the declarations (see Listenansicht.h).
#include "Listenansicht.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// The client tree keeps what opens a row in the roles from Qt::UserRole on; the list copies them.
constexpr int kRollen = 8;
// The first role behind the copied ones: copying fills Qt::UserRole + 0 to + 7, this is + 8, so
// the mark cannot be overwritten. If the tree ever uses a role from + 8 on, kRollen must grow, or
// the list loses that value.
constexpr int kRolleOeffnet = Qt::UserRole + kRollen;

// Down in the search field moves into the table, so the keyboard alone finds and opens a row.
class SucheNachUnten : public QObject {
public:
    SucheNachUnten(QTableWidget* tabelle, QObject* parent) : QObject(parent), m_pTabelle(tabelle) {}
    // Returning true swallows the key, so the search field does not see it; other events go on as
    // usual.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Down) {
            m_pTabelle->setFocus();
            return true;
        }
        return QObject::eventFilter(o, e);
    }

private:
    QTableWidget* m_pTabelle;
};
}  // namespace

// The tree is read only while the constructor runs, and no pointer to its items is kept. Its three
// levels (client, project, year or gift) become flat rows.
Listenansicht::Listenansicht(const QTreeWidget& baum, QWidget* parent) : QDialog(parent) {
    setWindowTitle("Listenansicht");
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel("&Suche:");
    m_pSuche = new QLineEdit;
    m_pSuche->setObjectName("Suche");
    m_pSuche->setPlaceholderText("Teil der Mandantennummer, des Namens oder der Erklärung");
    label->setBuddy(m_pSuche);
    m_pTabelle = new QTableWidget(0, 4);
    m_pTabelle->setObjectName("Liste");
    m_pTabelle->setHorizontalHeaderLabels({"Mandant", "Name", "Steuer", "Erklärung"});
    m_pTabelle->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTabelle->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pTabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTabelle->verticalHeader()->hide();
    m_pTabelle->horizontalHeader()->setStretchLastSection(true);
    auto* knoepfe = new QDialogButtonBox;
    QPushButton* oeffnen = knoepfe->addButton("Ö&ffnen", QDialogButtonBox::AcceptRole);
    knoepfe->addButton("Schließen", QDialogButtonBox::RejectRole);
    oeffnen->setDefault(true);
    layout->addWidget(label);
    layout->addWidget(m_pSuche);
    layout->addWidget(m_pTabelle);
    layout->addWidget(knoepfe);

    for (int i = 0; i < baum.topLevelItemCount(); ++i) {
        const QTreeWidgetItem* mandant = baum.topLevelItem(i);
        const QString text = mandant->text(0);
        // Splits at the first separator: "12 - Muster - Erben" gives position 2, the number "12"
        // and, from position 5 on, the name "Muster - Erben". A text without a separator goes
        // whole into the name column.
        const int strich = text.indexOf(" - ");
        const QString nr = strich < 0 ? QString() : text.left(strich), name = strich < 0 ? text : text.mid(strich + 3);
        if (mandant->childCount() == 0) Zeile({nr, name, QString(), strich < 0 ? QString() : "keine Erklärung"}, mandant);
        for (int p = 0; p < mandant->childCount(); ++p) {
            const QTreeWidgetItem* projekt = mandant->child(p);
            // A project row without children carries only its text, in the last column. The null
            // source leaves it unmarked, so Oeffne() ignores it.
            if (projekt->childCount() == 0) Zeile({nr, name, QString(), projekt->text(0)}, nullptr);
            for (int e = 0; e < projekt->childCount(); ++e)
                Zeile({nr, name, projekt->text(0), projekt->child(e)->text(0)}, projekt->child(e));
        }
    }
    m_pTabelle->resizeColumnsToContents();
    // With a row chosen from the start, Enter works before anything is typed.
    if (m_pTabelle->rowCount() > 0) m_pTabelle->selectRow(0);
    resize(760, 440);

    m_pSuche->installEventFilter(new SucheNachUnten(m_pTabelle, this));
    connect(m_pSuche, &QLineEdit::textChanged, this, [this](const QString& t) { Filtere(t); });
    connect(m_pTabelle, &QTableWidget::cellActivated, this, [this](int, int) { Oeffne(); });
    // Both ways of opening go through Oeffne() and not straight to accept(), because it has to
    // store the choice first and may refuse the row.
    connect(knoepfe, &QDialogButtonBox::accepted, this, [this] { Oeffne(); });
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    m_pSuche->setFocus();
}

// The chosen item sits in no tree, so no widget deletes it. What Gewaehlt() returned ends with the
// dialog; a caller that needs it longer must clone it.
Listenansicht::~Listenansicht() { delete m_pGewaehlt; }

// Appends one row. `spalten` needs at least one entry when `quelle` is given, since the roles are
// kept at the cell in column 0.
void Listenansicht::Zeile(const QStringList& spalten, const QTreeWidgetItem* quelle) {
    const int r = m_pTabelle->rowCount();
    m_pTabelle->insertRow(r);
    for (int c = 0; c < spalten.size(); ++c) m_pTabelle->setItem(r, c, new QTableWidgetItem(spalten[c]));
    // The tree's roles are copied: the tree may be filled anew while the list is open.
    if (!quelle) return;
    QTableWidgetItem* item = m_pTabelle->item(r, 0);
    for (int k = 0; k < kRollen; ++k) item->setData(Qt::UserRole + k, quelle->data(0, Qt::UserRole + k));
    item->setData(kRolleOeffnet, true);
}

// Each cell is compared by itself, ignoring case: for the client "12" named "Muster", "must" finds
// the row but "12 Muster" does not. An empty text shows all rows.
void Listenansicht::Filtere(const QString& text) {
    int erste = -1;
    for (int r = 0; r < m_pTabelle->rowCount(); ++r) {
        bool passt = text.isEmpty();
        for (int c = 0; !passt && c < m_pTabelle->columnCount(); ++c)
            passt = m_pTabelle->item(r, c) && m_pTabelle->item(r, c)->text().contains(text, Qt::CaseInsensitive);
        m_pTabelle->setRowHidden(r, !passt);
        if (passt && erste < 0) erste = r;
    }
    // The first match is selected so that Enter opens it. Without a match the selection is
    // cleared, because the table still keeps a current row, which Oeffne() would otherwise take.
    if (erste >= 0)
        m_pTabelle->selectRow(erste);
    else
        m_pTabelle->clearSelection();
}

// Opens the current row only if it is visible, selected and marked by Zeile(); otherwise the list
// simply stays open.
void Listenansicht::Oeffne() {
    const int r = m_pTabelle->currentRow();
    QTableWidgetItem* item =
        r >= 0 && !m_pTabelle->isRowHidden(r) && m_pTabelle->selectionModel()->hasSelection() ? m_pTabelle->item(r, 0) : nullptr;
    if (!item || !item->data(kRolleOeffnet).toBool()) return;  // a row that opens nothing: a record not read
    delete m_pGewaehlt;
    m_pGewaehlt = new QTreeWidgetItem;
    // Only the roles are carried over; the new item has neither text nor parent.
    for (int k = 0; k < kRollen; ++k) m_pGewaehlt->setData(0, Qt::UserRole + k, item->data(Qt::UserRole + k));
    accept();
}
