// The module's acquirer command: the selection dialog, the current acquirer and the acquirer
// forms that show it.
#include "ERBErben.h"
#include "ERBMainApp.h"
#include "ERBStErklAlternative.h"
#include "QuemErwerberAuswahlDialog.h"
#include "QuemErwerberDocument.h"
#include "qt/QuemErwerberFenster.h"

void ERBMainApp::SetAktErwerber(ERBErben* erwerber) {
    if (erwerber == m_pAktErwerber) return;
    // The current acquirer stays readable while it is current, even when no set holds it.
    if (erwerber) MapBase::AcquireLayerRef(erwerber);
    if (m_pAktErwerber) MapBase::ReleaseLayerRef(m_pAktErwerber);
    m_pAktErwerber = erwerber;
}

void ERBMainApp::SchliesseErwerberDokumente(ERBErben* erwerber) {
    // Each document leaves the module's list as it closes: the list is taken first.
    for (CDocument* d : GetOpenDocuments("CQuemErwerberDocument")) {
        auto* doc = dynamic_cast<CQuemErwerberDocument*>(d);
        if (doc && (!erwerber || doc->GetERBErben() == erwerber)) doc->SchliesseOhneSpeichern();
    }
}

void ERBMainApp::MerkeNeuenErwerber(ERBErben* erwerber) {
    if (erwerber == m_pNeuerErwerber) return;
    if (erwerber) MapBase::AcquireLayerRef(erwerber);
    if (m_pNeuerErwerber) MapBase::ReleaseLayerRef(m_pNeuerErwerber);
    m_pNeuerErwerber = erwerber;
}

void ERBMainApp::NimmNeuenErwerberZurueck(ERBErben* erwerber) {
    if (!erwerber || erwerber != m_pNeuerErwerber) return;
    MapBase::AcquireLayerRef(erwerber);
    MerkeNeuenErwerber(nullptr);
    EntferneNamenlosenErwerber(erwerber);
}

void ERBMainApp::EntferneNamenlosenErwerber(ERBErben* erwerber) {
    if (!erwerber) return;
    ERBStErklAlternative* alt = GetERBStErklAlternative();
    // A name given in his details is the user's work: he stays, as the form would store him.
    const bool namenlos = erwerber->m_Name.IsEmpty() && erwerber->m_Vorname.IsEmpty();
    static constexpr const char* kNichtEntfernt =
        "Der neue Erwerber ohne Namen konnte nicht wieder entfernt werden: ein Teil seiner Angaben ist nicht lesbar. "
        "Bitte löschen Sie ihn in der Auswahl der Erwerber.";
    int index = -1;
    bool lesefehler = false;
    if (alt && namenlos && !IsProjektReadOnly())
        for (int i = 0; i < alt->m_objSetERBErben.GetNum() && index < 0; ++i) {
            const auto e = alt->m_objSetERBErben.Fetch(i);
            // An acquirer that cannot be read is no sign that he is not there: he stays, and
            // the user is told.
            if (!e) {
                lesefehler = !e.GetStatus().ok();
                break;
            }
            if (e.get() == erwerber) index = i;
        }
    if (index < 0) {
        MapBase::ReleaseLayerRef(erwerber);
        if (lesefehler) AfxMessageBox(kNichtEntfernt, MB_OK | MB_ICONWARNING);
        return;
    }
    // His forms go without storing; then he goes as "Löschen" in the list takes an acquirer.
    SchliesseErwerberDokumente(erwerber);
    if (m_pAktErwerber == erwerber) SetAktErwerber(nullptr);
    // The set's current element is his: its delete takes him after his shares and links went.
    int rc = -1;
    if (const auto e = alt->m_objSetERBErben.Fetch(index); e && e.get() == erwerber) rc = 0;
    if (rc == 0) rc = alt->RemoveERBErben(erwerber);
    if (rc == 0) {
        MapBase::ReleaseLayerRef(erwerber);  // the set's delete takes the record
        erwerber = nullptr;
        rc = alt->m_objSetERBErben.Delete();
    }
    if (erwerber) MapBase::ReleaseLayerRef(erwerber);
    if (rc != 0) {
        AfxMessageBox(kNichtEntfernt, MB_OK | MB_ICONWARNING);
        return;
    }
    if (alt->StoreMap(1, 0) != 0 || DoProjektSpeichern(false) != 0)
        AfxMessageBox("Das Entfernen des neuen Erwerbers konnte nicht gespeichert werden: " + GetStoreErrorText(), MB_OK | MB_ICONWARNING);
}

int ERBMainApp::BefehlErwerber(const TBefehlsAufruf&) {
    if (!GetERBStErklAlternative()) {
        AfxMessageBox("Die Anlage Erwerber kann nicht geöffnet werden: es ist keine Erklärung geöffnet.", MB_OK | MB_ICONWARNING);
        return kBefehlFehlgeschlagen;
    }
    BereiteDialogeVor();
    QuemMeldeGridFensterAn();
    CQuemErwerberAuswahlDialog dlg(GetHost() ? GetHost()->GetActiveWindow() : nullptr, true, this);
    const int ergebnis = dlg.DoModal();
    if (ergebnis == -1) {
        AfxMessageBox("Die Auswahl der Erwerber kann nicht angezeigt werden: ihr Formular fehlt.", MB_OK | MB_ICONWARNING);
        return kBefehlFehlgeschlagen;
    }
    if (ergebnis != IDOK || !dlg.GetERBErwerber()) return kBefehlAusgefuehrt;  // nothing chosen
    SetAktErwerber(dlg.GetERBErwerber());
    // A new acquirer stays only once his form has stored him.
    MerkeNeuenErwerber(dlg.IstNeu() ? dlg.GetERBErwerber() : nullptr);
    for (CDocument* d : GetOpenDocuments("CQuemErwerberDocument")) {
        auto* doc = dynamic_cast<CQuemErwerberDocument*>(d);
        if (doc && doc->GetERBErben() == m_pAktErwerber) {
            doc->ActivateChild();
            QuemAktiviereErwerberFenster(doc);
            return kBefehlAusgefuehrt;
        }
    }
    // The acquirer is current; its form opens in a window of its own, or the window open for it
    // (its document put away by a command that left it open) comes up.
    return QuemOeffneErwerberFenster(this);
}
