// Qt dialog windows over the form model; the desktop program's UI service (host) shows them.
#include "ambrel_qt/QtDialogs.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLibraryInfo>
#include <QListView>
#include <QLocale>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QTranslator>
#include <QTreeView>
#include <QVBoxLayout>

#include "ambrel_qt/FormWidget.h"
#include "ambrel_qt/Hilfe.h"

namespace {
QString Q(const std::string& s) { return QString::fromUtf8(s.c_str()); }

// The rows of lists and trees 5 pixels higher than their contents, which stay in the middle of
// the row. A style rather than a style sheet: an application-wide sheet makes Qt restyle every
// widget of a form again when the form moves into its window, which cost more than building the
// form.
class ZeilenStil : public QProxyStyle {
public:
    explicit ZeilenStil(QStyle* basis) : QProxyStyle(basis) {}

    QSize sizeFromContents(ContentsType typ, const QStyleOption* option, const QSize& groesse, const QWidget* widget) const override {
        QSize s = QProxyStyle::sizeFromContents(typ, option, groesse, widget);
        if (typ == CT_ItemViewItem && MitAbstand(widget)) s.rheight() += kZugabe;
        return s;
    }

private:
    static constexpr int kZugabe = 5;
    static bool MitAbstand(const QWidget* widget) {
        return qobject_cast<const QTreeView*>(widget) || qobject_cast<const QListView*>(widget);
    }
};
}  // namespace

CNQtDialog::CNQtDialog(CNDialog& dialog, QWidget* parent) : QDialog(parent), m_Dialog(dialog) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pForm = new CNFormWidget(dialog, this);
    m_pForm->SetClickHandler([this](int id) { m_Dialog.ClickItem(id); });
    m_pForm->SetEditHandler([this](int id) { m_Dialog.OnFormItemChanged(id); });
    m_pForm->SetLeaveHandler([this](int id) { m_Dialog.OnFormItemLeft(id); });
    m_pForm->SetFocusLostHandler([this](int id) { m_Dialog.OnFormItemFocusLost(id); });
    layout->addWidget(m_pForm);
    // Every dialog with a form file has its help page, behind a button under the form and F1.
    if (const std::string seite = CNHilfeseiteDesFormulars(dialog.GetFormFile()); !seite.empty()) {
        setProperty("hilfeseite", QString::fromStdString(seite));
        auto* leiste = new QHBoxLayout;
        leiste->setContentsMargins(6, 0, 6, 6);
        leiste->addStretch(1);
        auto* hilfe = new QPushButton(QStringLiteral("Hilfe"), this);
        hilfe->setObjectName(QStringLiteral("Hilfe"));
        hilfe->setAutoDefault(false);
        // F1 is its key: the Tab order stays the form's own.
        hilfe->setFocusPolicy(Qt::NoFocus);
        hilfe->setToolTip(QStringLiteral("Erläuterungen zu diesem Dialog (F1)"));
        connect(hilfe, &QPushButton::clicked, this, [seite] { CNZeigeHilfe(seite); });
        leiste->addWidget(hilfe);
        layout->addLayout(leiste);
    }
    CNRichteHilfetasteEin();
    // Abbrechen drops what the dialog holds: a cell being edited takes no text when the focus
    // moves there, so that no message about that text stops the click (the grid view asks).
    for (QWidget* b : m_pForm->findChildren<QWidget*>(QString::number(IDCANCEL)))
        if (b->parentWidget() == m_pForm) b->setProperty("verwirftEingaben", true);
    setWindowTitle(Q(dialog.GetWindowText()));
    m_Dialog.SetObserver(this);
}

CNQtDialog::~CNQtDialog() { m_Dialog.SetObserver(nullptr); }

void CNQtDialog::OnDialogEnded(int result) { done(result); }
void CNQtDialog::OnTitleChanged(const std::string& title) { setWindowTitle(Q(title)); }

void CNQtDialog::reject() {
    m_Dialog.OnCommand(IDCANCEL);  // the dialog decides whether it ends
}

void CNRichteOberflaecheEin(QApplication& app) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(QApplication::font().pointSizeF());
    font.setHintingPreference(QFont::PreferNoHinting);
    QApplication::setFont(font);
    QStyle* basis = QStyleFactory::create(app.style()->name());
    app.setStyle(new ZeilenStil(basis));
}

bool CNLadeQtUebersetzung(QCoreApplication& app) {
    auto* qt = new QTranslator(&app);
    if (!qt->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete qt;
        return false;
    }
    QCoreApplication::installTranslator(qt);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    return true;
}
