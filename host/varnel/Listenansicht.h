// The host's list view: every declaration of the client database in one table, one row per
// inheritance year and per gift, with the client's number and name, searchable by any part of a
// row. "Öffnen" (Enter, a double click) opens the declaration of the row as the client tree does.
// The rows are those of the client tree, so a record that cannot be read is a row that says so.
#pragma once
#include <QDialog>
#include <QVariant>

class QLineEdit;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;

class Listenansicht : public QDialog {
public:
    Listenansicht(const QTreeWidget& mandantenbaum, QWidget* parent);
    // The data of the client-tree row chosen (its roles as the tree holds them); none before
    // "Öffnen" or for a row that opens nothing.
    const QTreeWidgetItem* Gewaehlt() const { return m_pGewaehlt; }
    ~Listenansicht() override;

private:
    void Filtere(const QString& text);
    void Oeffne();
    void Zeile(const QStringList& spalten, const QTreeWidgetItem* quelle);

    QLineEdit* m_pSuche;
    QTableWidget* m_pTabelle;
    QTreeWidgetItem* m_pGewaehlt = nullptr;
};
