// The acquirer annex's window and its opening from the module's acquirer command.
#include "QuemErwerberFenster.h"

#include <QApplication>
#include <QCloseEvent>

#include "ERBErben.h"
#include "ERBMainApp.h"
#include "ERBStErklAlternative.h"

// Hosts the two-page acquirer form as a window over one document and one view, both made here and
// handed to the base class. The base drives the window through the overrides below, which pass
// paging and jumps to the view and opening checks and store errors to the document. The document
// calls back through two handlers that capture this window, so the destructor has to unhook them.
CQuemErwerberFenster::CQuemErwerberFenster(ERBMainApp* app, QWidget* parent)
    : CSteuerAnlageFenster(QuemNeuesDokument<CQuemErwerberDocument>(app), std::make_unique<CQuemErwerberFormView>(), "Anlage Erwerber",
                           parent) {
    // The acquirer shown is being deleted: the window goes without storing, once the command
    // that deletes it has returned.
    Dokument().SetSchliessen([this] {
        // The enclosing widget goes too, since deleting only this one would leave its empty frame
        // behind.
        QWidget* sub = parentWidget();
        (sub ? sub : this)->deleteLater();
    });
    Dokument().SetTitelHandler([this] { ZeigeTitel(); });
}

CQuemErwerberFenster::~CQuemErwerberFenster() {
    // The handlers hold `this`; left set, a late call from the document would reach a window
    // already partly destroyed.
    if (m_pDoc) {
        Dokument().SetSchliessen(nullptr);
        Dokument().SetTitelHandler(nullptr);
    }
}

std::string CQuemErwerberFenster::OeffnenFehler() {
    // The order matters: the acquirer and the alternative are asked for only after OnNewDocument
    // has succeeded.
    if (!Dokument().OnNewDocument() || !Dokument().GetERBErben() || !Dokument().GetERBStErklAlternative())
        return "es ist kein Erwerber gewählt.";
    return {};
}

void CQuemErwerberFenster::closeEvent(QCloseEvent* event) {
    CSteuerAnlageFenster::closeEvent(event);
    // The base may refuse the close; the window then stays open and its acquirer must remain.
    if (!event->isAccepted()) return;
    if (ERBMainApp* app = Dokument().GetApp(); app && Dokument().GetERBErben()) app->NimmNeuenErwerberZurueck(Dokument().GetERBErben());
}

std::vector<CSteuerAnlageFenster::Seite> CQuemErwerberFenster::Seiten() const {
    return {{"Seite 1", "Erwerber, Erwerb durch Erbanfall, Lasten"},
            {"Seite 2", "Sonstige Erwerbe, Bekanntgabe, Bemerkungen, Schenkungen"}};
}

void CQuemErwerberFenster::Blaettere(int seite) {
    // Every number other than 1 leads to page 2.
    m_pView->OnCommand(seite == 1 ? CQuemErwerberDocument::kSeite1 : CQuemErwerberDocument::kSeite2);
}

std::vector<std::string> CQuemErwerberFenster::Sprungtitel() const {
    std::vector<std::string> titel;
    for (const ErwerberSprung& s : QuemErwerberSprungliste()) titel.emplace_back(s.m_Titel);
    return titel;
}

int CQuemErwerberFenster::SpringeZu(int index) {
    // `index` counts in the order of Sprungtitel, from 0, and is not range-checked here.
    const ErwerberSprung& s = QuemErwerberSprungliste()[static_cast<size_t>(index)];
    // 0 stands for a jump that failed, otherwise the field number reached.
    return Ansicht().Springe(s) ? s.m_nFeld : 0;
}

// Dokument() is not const, hence the cast of its own.
std::string CQuemErwerberFenster::Speicherfehler() const { return static_cast<const CQuemErwerberDocument&>(*m_pDoc).GetStoreError(); }

int CQuemErwerberFenster::Drucke(const PrinterInfo& ziel, std::string* fehler) {
    return QuemDruckeErwerber(Dokument(), Ansicht(), ziel, fehler);
}

// --- opening from the module ---

bool QuemAktiviereErwerberFenster(CQuemErwerberDocument* doc) { return SteuerAktiviereAnlageFenster(doc); }

int QuemOeffneErwerberFenster(ERBMainApp* app) {
    // m_Zeigt yields the acquirer a window shows, to be compared with m_pSatz.
    return SteuerZeigeAnlageFenster<CQuemErwerberFenster>(
        *app, {.m_pErklaerung = app->GetERBStErklAlternative(),
               .m_pSatz = app->GetAktErwerber(),
               .m_Zeigt = [](CQuemErwerberFenster& f) -> const MapBase* { return f.Dokument().GetERBErben(); },
               .m_Mache = [app] { return std::make_unique<CQuemErwerberFenster>(app); }});
}
